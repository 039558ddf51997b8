#pragma once

#include <cstdint>

/// The time of day.
class Clock {
public:
    static constexpr int32_t kSecondsPerDay = 86400;

    virtual ~Clock() = default;

    /// Whole seconds since midnight, 0 to 86399.
    virtual int32_t secondsOfDay() const = 0;
};
