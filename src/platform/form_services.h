#pragma once

#include "platform/clock.h"
#include "platform/comm_control.h"
#include "platform/picture_loader.h"
#include "platform/window_host.h"

/// Everything of the platform the form reaches, handed to it at construction.
struct FormServices {
    CommControl& comm;
    Clock& clock;
    PictureLoader& pictures;
    WindowHost& window;
};
