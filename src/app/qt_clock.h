#pragma once

#include "platform/clock.h"

/// The local time of day.
class QtClock : public Clock {
public:
    int32_t secondsOfDay() const override;
};
