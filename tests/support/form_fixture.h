#pragma once

#include <string>

#include "main_window/main_form.h"
#include "support/fake_clock.h"
#include "support/fake_comm_control.h"
#include "support/fake_picture_loader.h"
#include "support/fake_window_host.h"

/// A form over fakes of every platform service.
struct FormFixture {
    explicit FormFixture(std::string programFolder = "/nowhere")
        : form(FormServices{comm, clock, pictures, window}, std::move(programFolder)) {}

    FakeCommControl comm;
    FakeClock clock;
    FakePictureLoader pictures;
    FakeWindowHost window;
    mainForm form;
};
