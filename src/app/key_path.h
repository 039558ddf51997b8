#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>

class QKeyEvent;

/// Which key events reach the form's key handlers, and when. A held key
/// reaches them as repeated presses and one release, on the real release.
/// While the send box has the focus, letters are the box's only.
class KeyPath : public QObject {
    Q_OBJECT

public:
    /// Runs the form's key-down (down true) or key-up handler.
    using Deliver = std::function<void(bool down, int16_t keyCode, int16_t shift)>;

    /// The longest a release waits for the press an automatic repeat pairs it with.
    static constexpr std::chrono::milliseconds kReleaseHoldBack{50};

    explicit KeyPath(Deliver deliver, QObject* parent = nullptr);

    /// The window system sends a release only when a key is let go, so no
    /// release needs holding back.
    void setReleasesAreReal(bool real) { m_releasesAreReal = real; }

    /// A key press or release as the widget with the focus gets it.
    void key(const QKeyEvent& event, bool inSendBox);

    /// The wait for a held-back release's repeat ran out: the release acts.
    void holdBackEnded();
    const QTimer& holdBackTimer() const { return m_holdBack; }

private:
    struct HeldRelease {
        int16_t keyCode;
        int16_t shift;
        quint64 timestamp;
    };
    void release(int16_t keyCode, int16_t shift);

    Deliver m_deliver;
    QTimer m_holdBack;
    bool m_releasesAreReal = false;
    std::optional<HeldRelease> m_held;
    std::set<int16_t> m_pressed;  // keys whose press reached the form and whose release has not
};
