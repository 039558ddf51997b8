#pragma once

#include "platform/clock.h"

/// A clock the test sets.
class FakeClock : public Clock {
public:
    int32_t secondsOfDay() const override { return now; }

    void set(int32_t hours, int32_t minutes, int32_t seconds) { now = (hours * 60 + minutes) * 60 + seconds; }

    int32_t now = 0;
};
