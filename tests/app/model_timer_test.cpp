#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "model_timer.h"

namespace {

TEST(ModelTimer, RunsAtTheIntervalTheModelAsksFor) {
    const struct {
        const char* legend;
        std::vector<int32_t> intervals_ms;  // the model's interval at each sync
        bool active;
        int expectedInterval_ms;
    } cases[] = {
        {"starts at the model's interval", {300}, true, 300},
        {"zero never starts it", {0}, false, 0},
        {"zero stops it", {300, 0}, false, 0},
        {"a negative interval stops it", {300, -5}, false, 0},
        {"starts again after a stop", {300, 0, 300}, true, 300},
        {"takes a new interval", {300, 1000}, true, 1000},
    };
    for (const auto& c : cases) {
        int32_t interval_ms = 0;
        ModelTimer timer([&] { return interval_ms; }, [] {});
        for (const int32_t step_ms : c.intervals_ms) {
            interval_ms = step_ms;
            timer.sync();
        }
        EXPECT_EQ(timer.timer().isActive(), c.active) << c.legend;
        if (c.active) {
            EXPECT_EQ(timer.timer().interval(), c.expectedInterval_ms) << c.legend;
        }
    }
}

// Long intervals, so no tick comes during the test; a busy machine can only
// make the remaining times smaller.
TEST(ModelTimer, TheSameIntervalKeepsTheRunningCountAndANewOneRestarts) {
    constexpr int kFirst_ms = 600'000;
    constexpr int kSecond_ms = 900'000;
    constexpr int kPause_ms = 50;
    int32_t interval_ms = kFirst_ms;
    ModelTimer timer([&] { return interval_ms; }, [] {});
    timer.sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(kPause_ms));
    timer.sync();
    EXPECT_EQ(timer.timer().interval(), kFirst_ms);
    EXPECT_LE(timer.timer().remainingTime(), kFirst_ms - kPause_ms + 1) << "kept, not restarted";

    interval_ms = kSecond_ms;
    timer.sync();
    EXPECT_EQ(timer.timer().interval(), kSecond_ms);
    EXPECT_GT(timer.timer().remainingTime(), kFirst_ms) << "restarted at the new interval";
}

TEST(ModelTimer, ATickCallsTheModelAndSyncsAChangeItMade) {
    int32_t interval_ms = 10;
    int ticks = 0;
    QEventLoop loop;
    ModelTimer timer([&] { return interval_ms; },
                     [&] {
                         ++ticks;
                         interval_ms = 0;  // as a stop on the tick would
                         loop.quit();
                     });
    timer.sync();
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);  // only if the tick never comes
    loop.exec();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.timer().isActive()) << "the tick synced the new interval";
}

}  // namespace
