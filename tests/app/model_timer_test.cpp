#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdint>

#include "model_timer.h"

namespace {

// Runs the event loop for ms milliseconds, or until stop() is called.
class Spin {
public:
    void run(int ms) {
        QTimer::singleShot(ms, &m_loop, &QEventLoop::quit);
        m_loop.exec();
    }
    void stop() { m_loop.quit(); }

private:
    QEventLoop m_loop;
};

TEST(ModelTimer, IntervalZeroGivesNoTicks) {
    int32_t interval_ms = 300;
    int ticks = 0;
    ModelTimer timer([&] { return interval_ms; }, [&] { ++ticks; });
    timer.sync();
    interval_ms = 0;
    timer.sync();
    EXPECT_FALSE(timer.timer().isActive());
    Spin().run(400);
    EXPECT_EQ(ticks, 0);
}

TEST(ModelTimer, TicksAtTheModelIntervalAndFollowsAChangeMadeOnATick) {
    int32_t interval_ms = 300;
    int ticks = 0;
    Spin spin;
    ModelTimer timer([&] { return interval_ms; },
                     [&] {
                         ++ticks;
                         interval_ms = 0;  // as a stop on the tick would
                         spin.stop();
                     });
    QElapsedTimer clock;
    clock.start();
    timer.sync();
    spin.run(2000);
    EXPECT_EQ(ticks, 1);
    EXPECT_GE(clock.elapsed(), 290);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(timer.timer().isActive()) << "the tick synced the new interval";
}

TEST(ModelTimer, TheSameIntervalKeepsTheRunningCountAndANewOneRestarts) {
    int32_t interval_ms = 300;
    ModelTimer timer([&] { return interval_ms; }, [] {});
    timer.sync();
    Spin().run(150);
    timer.sync();
    EXPECT_EQ(timer.timer().interval(), 300);
    EXPECT_LT(timer.timer().remainingTime(), 200) << "not restarted";

    interval_ms = 1000;
    timer.sync();
    EXPECT_EQ(timer.timer().interval(), 1000);
    EXPECT_GT(timer.timer().remainingTime(), 900);
}

}  // namespace
