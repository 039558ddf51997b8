#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "fake_shell_comm_control.h"
#include "key_path.h"
#include "orbalin_window.h"
#include "support/key_pictures.h"
#include "support/temp_folder.h"
#include "twips.h"

namespace {

class MouseAndKeys : public ::testing::Test, protected WindowOverFakeComm {
protected:
    mainForm& form = window.form();

    static QPoint centreOf(const ControlBase& c) {
        return QPoint(toPx(c.left + c.width / 2), toPx(c.top + c.height / 2));
    }

    // As the platform delivers them: to the window, which has the mouse
    // from a press on it until the release, wherever the pointer goes.
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(window.mapToGlobal(at)), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }

    // To the widget with the keyboard focus, as the platform sends keys,
    // each well apart from the next: a release no longer waits for a repeat.
    void key(QEvent::Type type, int code, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false) {
        QWidget* focus = window.focusWidget() != nullptr ? window.focusWidget() : &window;
        QKeyEvent event(type, code, modifiers, text, autoRepeat);
        QCoreApplication::sendEvent(focus, &event);
        keyPath->holdBackEnded();
    }
    KeyPath* keyPath = window.findChild<KeyPath*>();
};

TEST_F(MouseAndKeys, APressOnAKeyAndItsReleaseElsewhereActOnce) {
    const struct {
        const char* legend;
        Qt::MouseButton button;
        QPoint releaseAt;
    } cases[] = {
        {"left button, released over the data key", Qt::LeftButton, centreOf(form.ibData)},
        {"right button, released outside the window", Qt::RightButton, QPoint(-60, 900)},
        {"middle button, released over the sky plot", Qt::MiddleButton, QPoint(100, 100)},
    };
    for (const auto& c : cases) {
        WindowOverFakeComm other;
        OrbalinWindow& w = other.window;
        const mainForm& f = w.form();
        const QPoint press = centreOf(f.ibSatP);
        QMouseEvent down(QEvent::MouseButtonPress, QPointF(press), QPointF(w.mapToGlobal(press)), c.button, c.button,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &down);
        EXPECT_EQ(pictureKeyOf(f, f.ibSatP), "SatPDwn") << c.legend;
        EXPECT_FALSE(f.vars.showSatProj) << c.legend;

        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(c.releaseAt), QPointF(w.mapToGlobal(c.releaseAt)), c.button,
                       Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &up);
        EXPECT_TRUE(f.vars.showSatProj) << c.legend << ": toggled once";
        EXPECT_EQ(pictureKeyOf(f, f.ibSatP), "SatPOn") << c.legend;
        EXPECT_EQ(f.vars.curPage, 0) << c.legend << ": the key under the release does not act";
        EXPECT_EQ(pictureKeyOf(f, f.ibData), "DataOff") << c.legend;
    }
}

TEST_F(MouseAndKeys, ThePowerKeyUnloadsTheWindow) {
    int unloaded = 0;
    QObject::connect(&window, &OrbalinWindow::unloaded, [&] { ++unloaded; });
    window.show();
    mouse(QEvent::MouseButtonPress, centreOf(form.ibOnOff), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(unloaded, 0);
    EXPECT_TRUE(window.isVisible());
    mouse(QEvent::MouseButtonRelease, centreOf(form.ibOnOff), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(unloaded, 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MouseAndKeys, AKeyTheFocusedButtonLeavesReachesTheFormOnce) {
    // The Send button has the focus and passes P on to its parents.
    ASSERT_EQ(window.focusWidget()->objectName(), QStringLiteral("bSend"));
    int unloaded = 0;
    QObject::connect(&window, &OrbalinWindow::unloaded, [&] { ++unloaded; });
    key(QEvent::KeyPress, Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(pictureKeyOf(form, form.ibOnOff), "PowerDwn");
    EXPECT_EQ(unloaded, 0) << "holding P only shows the pressed power key";
    key(QEvent::KeyRelease, Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(unloaded, 1);
}

TEST_F(MouseAndKeys, AHeldKeyPressesManyTimesAndReleasesOnce) {
    int presses = 0;
    key(QEvent::KeyPress, Qt::Key_S, QStringLiteral("s"));
    for (int i = 0; i < 5; ++i) {
        presses += pictureKeyOf(form, form.ibSatP) == "SatPDwn" ? 1 : 0;
        form.ibSatP.setPicture(form.ilButtons.byKey("SatPOff").value());
        key(QEvent::KeyRelease, Qt::Key_S, QStringLiteral("s"), Qt::NoModifier, true);
        EXPECT_FALSE(form.vars.showSatProj) << "repeated release " << i << " does not act";
        key(QEvent::KeyPress, Qt::Key_S, QStringLiteral("s"), Qt::NoModifier, true);
    }
    presses += pictureKeyOf(form, form.ibSatP) == "SatPDwn" ? 1 : 0;
    EXPECT_EQ(presses, 6);
    key(QEvent::KeyRelease, Qt::Key_S, QStringLiteral("s"));
    EXPECT_TRUE(form.vars.showSatProj) << "toggled once, on the real release";
    EXPECT_EQ(pictureKeyOf(form, form.ibSatP), "SatPOn");
}

// Receiver commands are typed into the send box: there the letters are the
// box's only, while the arrows still work their hidden keys. Elsewhere,
// also in the raw-text box, a letter goes to the form and on to the box.
TEST_F(MouseAndKeys, InTheSendBoxOnlyTheArrowsReachTheForm) {
    int unloaded = 0;
    QObject::connect(&window, &OrbalinWindow::unloaded, [&] { ++unloaded; });
    auto* send = window.findChild<QPlainTextEdit*>(QStringLiteral("tbSend"));
    ASSERT_NE(send, nullptr);
    send->setFocus();
    ASSERT_EQ(window.focusWidget(), send);
    auto keyPictures = [&] {
        return std::vector<std::string>{pictureKeyOf(form, form.ibSatP), pictureKeyOf(form, form.ibData),
                                        pictureKeyOf(form, form.ibOnOff), pictureKeyOf(form, form.ibMap1)};
    };
    const std::vector<std::string> resting = keyPictures();
    for (const QString& letter : {QStringLiteral("s"), QStringLiteral("d"), QStringLiteral("P"), QStringLiteral("m")}) {
        const int code = letter.toUpper().at(0).unicode();
        key(QEvent::KeyPress, code, letter);
        EXPECT_EQ(keyPictures(), resting) << letter.toStdString() << " pressed";
        key(QEvent::KeyRelease, code, letter);
    }
    EXPECT_EQ(send->toPlainText(), QStringLiteral("sdPm"));
    EXPECT_EQ(form.tbSend.text(), "sdPm");
    EXPECT_EQ(unloaded, 0);
    EXPECT_EQ(form.vars.curPage, 0);
    EXPECT_FALSE(form.vars.showSatProj);

    key(QEvent::KeyPress, Qt::Key_Left);
    EXPECT_EQ(pictureKeyOf(form, form.ibLeft), "LeftDwn");
    key(QEvent::KeyRelease, Qt::Key_Left);
    EXPECT_EQ(send->textCursor().position(), 3) << "the arrow moves the caret too";
    EXPECT_EQ(pictureKeyOf(form, form.ibLeft), "LeftOn");

    key(QEvent::KeyPress, Qt::Key_D, QStringLiteral("d"));
    key(QEvent::KeyRelease, Qt::Key_D, QStringLiteral("d"));
    ASSERT_EQ(form.vars.curPage, 0);
    auto* raw = window.findChild<QPlainTextEdit*>(QStringLiteral("tbIncoming"));
    ASSERT_NE(raw, nullptr);
    send->clearFocus();
    key(QEvent::KeyPress, Qt::Key_D, QStringLiteral("d"));
    key(QEvent::KeyRelease, Qt::Key_D, QStringLiteral("d"));
    ASSERT_EQ(form.vars.curPage, 1) << "outside the send box, D shows the data page";
    raw->setFocus();
    ASSERT_EQ(window.focusWidget(), raw);
    key(QEvent::KeyPress, Qt::Key_M, QStringLiteral("m"));
    key(QEvent::KeyRelease, Qt::Key_M, QStringLiteral("m"));
    EXPECT_EQ(form.vars.curPage, 0) << "M works in the raw-text box";
    EXPECT_TRUE(raw->toPlainText().endsWith(u'm')) << "and goes on to the box";
}

// A letter pressed elsewhere and released in the send box is released to
// the form, so its key does not stay pressed.
TEST_F(MouseAndKeys, ALetterPressedElsewhereIsReleasedInTheSendBox) {
    auto* send = window.findChild<QPlainTextEdit*>(QStringLiteral("tbSend"));
    ASSERT_NE(send, nullptr);
    key(QEvent::KeyPress, Qt::Key_D, QStringLiteral("d"));
    ASSERT_EQ(pictureKeyOf(form, form.ibData), "DataDwn");
    send->setFocus();
    ASSERT_EQ(window.focusWidget(), send);
    key(QEvent::KeyRelease, Qt::Key_D, QStringLiteral("d"));
    EXPECT_EQ(pictureKeyOf(form, form.ibData), "DataOn");
    EXPECT_EQ(form.vars.curPage, 1);
}

// Without a later key event, the window's own timer lets a waiting release act.
TEST_F(MouseAndKeys, AWaitingReleaseActsWithoutAnotherKey) {
    int unloaded = 0;
    QObject::connect(&window, &OrbalinWindow::unloaded, [&] { ++unloaded; });
    QKeyEvent down(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    QCoreApplication::sendEvent(window.focusWidget(), &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
    QCoreApplication::sendEvent(window.focusWidget(), &up);
    ASSERT_EQ(unloaded, 0) << "the release waits for a repeat's press";
    // However slow the machine: the wait is bounded, so it ends.
    QDeadlineTimer patience(10000);
    while (unloaded == 0 && !patience.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    EXPECT_EQ(unloaded, 1);
}

TEST_F(MouseAndKeys, ALetterWorksWhateverTheCaseOrModifiers) {
    const struct {
        const char* legend;
        QString text;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"m", QStringLiteral("m"), Qt::NoModifier},
        {"Shift+M", QStringLiteral("M"), Qt::ShiftModifier},
        {"Ctrl+M", QString(QChar(13)), Qt::ControlModifier},
        {"Alt+M", QStringLiteral("m"), Qt::AltModifier},
    };
    for (const auto& c : cases) {
        key(QEvent::KeyPress, Qt::Key_D, QStringLiteral("d"));
        key(QEvent::KeyRelease, Qt::Key_D, QStringLiteral("d"));
        ASSERT_EQ(form.vars.curPage, 1) << c.legend;
        key(QEvent::KeyPress, Qt::Key_M, c.text, c.modifiers);
        EXPECT_EQ(pictureKeyOf(form, form.ibMap1), "MapDwn") << c.legend;
        key(QEvent::KeyRelease, Qt::Key_M, c.text, c.modifiers);
        EXPECT_EQ(form.vars.curPage, 0) << c.legend;
    }
}

TEST_F(MouseAndKeys, TheStripDragsTheWindowByThePointersTravel) {
    window.move(300, 200);
    const QPoint start = window.pos();
    const QPoint grab(600, 400);  // on the strip, clear of the power key
    const QPoint grabOnScreen = start + grab;
    // Where the platform reports the pointer: relative to the window as it now stands.
    auto at = [&](QPoint travel) { return grabOnScreen + travel - window.pos(); };

    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    const struct {
        const char* legend;
        QPoint travel;
    } path[] = {
        {"a small move on the strip", {25, -10}},
        {"off the strip, over the map", {-40, -250}},
        {"far outside the window", {900, 700}},
        {"back", {3, 4}},
    };
    for (const auto& p : path) {
        mouse(QEvent::MouseMove, at(p.travel), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(window.pos(), start + p.travel) << p.legend;
    }
    mouse(QEvent::MouseButtonRelease, at({3, 4}), Qt::LeftButton, Qt::NoButton);
    mouse(QEvent::MouseMove, grab + QPoint(30, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(window.pos(), start + QPoint(3, 4)) << "after the release the window stays";
}

// In a fast drag the moves are queued before the window has followed the
// earlier ones: their positions in the window are relative to where it stood
// then. Only where the pointer is on the screen is current.
TEST_F(MouseAndKeys, AFastDragKeepsTheGrabPointUnderThePointer) {
    window.move(300, 200);
    const QPoint grab(600, 400);
    const QPoint queuedAt = window.pos();
    QPoint pointer = queuedAt + grab;
    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    for (int i = 1; i <= 50; ++i) {
        pointer += QPoint(6, 3);
        QMouseEvent move(QEvent::MouseMove, QPointF(pointer - queuedAt), QPointF(pointer), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        ASSERT_EQ(window.pos() + grab, pointer) << "move " << i;
    }
}

}  // namespace
