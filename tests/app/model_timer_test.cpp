#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <cstdint>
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

TEST(ModelTimer, TheSameIntervalKeepsTheRunningCountAndANewOneRestarts) {
    using Step = ModelTimer::Step;
    const struct {
        const char* legend;
        std::vector<int32_t> intervals_ms;  // the model's interval at each sync
        Step last;                          // what the last sync did
    } cases[] = {
        {"the first interval starts it", {300}, Step::started},
        {"the same interval keeps the running count", {300, 300}, Step::kept},
        {"and keeps it on every sync", {300, 300, 300}, Step::kept},
        {"a new interval restarts it", {300, 1000}, Step::started},
        {"zero stops it", {300, 0}, Step::stopped},
        {"the interval of before a stop starts it afresh", {300, 0, 300}, Step::started},
    };
    for (const auto& c : cases) {
        int32_t interval_ms = 0;
        ModelTimer timer([&] { return interval_ms; }, [] {});
        Step last = Step::stopped;
        for (const int32_t step_ms : c.intervals_ms) {
            interval_ms = step_ms;
            last = timer.sync();
        }
        EXPECT_EQ(last, c.last) << c.legend;
    }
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
