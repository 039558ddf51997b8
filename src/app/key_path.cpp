#include "key_path.h"

#include <QKeyEvent>

#include <utility>

#include "key_codes.h"

namespace {

bool isLetter(int16_t keyCode) { return keyCode >= 'A' && keyCode <= 'Z'; }

}  // namespace

KeyPath::KeyPath(Deliver deliver, QObject* parent) : QObject(parent), m_deliver(std::move(deliver)) {
    m_holdBack.setSingleShot(true);
    m_holdBack.setInterval(kReleaseHoldBack);
    connect(&m_holdBack, &QTimer::timeout, this, &KeyPath::holdBackEnded);
}

// Without detectable auto-repeat, X reports a held key as pairs of release
// and press of one timestamp; Qt marks them only when the press is queued
// already, which on a busy machine it often is not yet. So a release waits
// for the next key event: a press of the same key and time makes it a repeat.
void KeyPath::key(const QKeyEvent& event, bool inSendBox) {
    const bool press = event.type() == QEvent::KeyPress;
    const std::optional<int16_t> code = virtualKeyCode(event.key());
    if (m_held) {
        const HeldRelease held = *m_held;
        m_held.reset();
        m_holdBack.stop();
        if (!(press && code == held.keyCode && event.timestamp() == held.timestamp)) {
            release(held.keyCode, held.shift);
        }
    }
    if (!code) {
        return;
    }
    const int16_t shift = shiftCode(event.modifiers());
    if (press) {
        // Receiver commands are typed into the send box; its letters are no shortcuts.
        if (inSendBox && isLetter(*code)) {
            return;
        }
        m_pressed.insert(*code);
        m_deliver(true, *code, shift);
        return;
    }
    if (event.isAutoRepeat()) {
        return;  // Qt has paired it with its press already
    }
    // A letter pressed elsewhere is released to the form, or its key stays pressed.
    if (inSendBox && isLetter(*code) && !m_pressed.contains(*code)) {
        return;
    }
    if (m_releasesAreReal) {
        release(*code, shift);
        return;
    }
    m_held = HeldRelease{*code, shift, event.timestamp()};
    m_holdBack.start();
}

void KeyPath::holdBackEnded() {
    if (m_held) {
        const HeldRelease held = *m_held;
        m_held.reset();
        m_holdBack.stop();
        release(held.keyCode, held.shift);
    }
}

void KeyPath::release(int16_t keyCode, int16_t shift) {
    m_pressed.erase(keyCode);
    m_deliver(false, keyCode, shift);
}
