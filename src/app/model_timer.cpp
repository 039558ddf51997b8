#include "model_timer.h"

#include <utility>

ModelTimer::ModelTimer(std::function<int32_t()> interval_ms, std::function<void()> onTick, QObject* parent)
    : QObject(parent), m_interval_ms(std::move(interval_ms)), m_onTick(std::move(onTick)) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ModelTimer::tick);
}

ModelTimer::Step ModelTimer::sync() {
    const int32_t interval_ms = m_interval_ms();
    if (interval_ms <= 0) {
        m_timer.stop();
        return Step::stopped;
    }
    if (!m_timer.isActive() || m_timer.interval() != interval_ms) {
        m_timer.start(interval_ms);
        return Step::started;
    }
    return Step::kept;
}

void ModelTimer::tick() {
    m_onTick();
    // The tick is an event fed into the model like any other.
    sync();
}
