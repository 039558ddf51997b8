#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

/// Runs a QTimer at the interval a model timer asks for and calls back on
/// each tick. The model only stores intervals; sync() after every event fed
/// into the model brings the QTimer in step.
class ModelTimer : public QObject {
    Q_OBJECT

public:
    ModelTimer(std::function<int32_t()> interval_ms, std::function<void()> onTick, QObject* parent = nullptr);

    enum class Step { stopped, started, kept };

    /// Interval 0 stops the timer; a new non-zero interval starts it afresh;
    /// the interval it already runs at leaves the running count alone.
    /// Says which of the three it did.
    Step sync();

    const QTimer& timer() const { return m_timer; }

private:
    void tick();

    std::function<int32_t()> m_interval_ms;
    std::function<void()> m_onTick;
    QTimer m_timer;
};
