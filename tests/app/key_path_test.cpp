#include <gtest/gtest.h>

#include <QKeyEvent>

#include <string>

#include "key_path.h"

namespace {

// What reaches the form, as "+S" for a key-down of S and "-S" for a key-up.
class KeyPathTest : public ::testing::Test {
protected:
    std::string delivered;
    KeyPath path{[this](bool down, int16_t keyCode, int16_t) {
        delivered += down ? '+' : '-';
        delivered += static_cast<char>(keyCode);
    }};

    // A key event as X reports it, timestamped in milliseconds; never marked
    // as a repeat, as Qt leaves it when the paired press is not yet queued.
    void key(QEvent::Type type, int qtKey, quint64 timestamp) {
        QKeyEvent event(type, qtKey, Qt::NoModifier);
        event.setTimestamp(timestamp);
        path.key(event, false);
    }
    void press(int qtKey, quint64 timestamp) { key(QEvent::KeyPress, qtKey, timestamp); }
    void release(int qtKey, quint64 timestamp) { key(QEvent::KeyRelease, qtKey, timestamp); }
};

// Each pair is delivered on its own, as under load: the release waits, and
// the press of its timestamp that comes after makes it a repeat.
TEST_F(KeyPathTest, AHeldKeyRepeatsItsPressAndReleasesOnceOnTheRealRelease) {
    press(Qt::Key_P, 1000);
    for (quint64 t = 1660; t < 2000; t += 40) {
        release(Qt::Key_P, t);
        EXPECT_EQ(delivered.find('-'), std::string::npos) << "a repeat's release at " << t;
        press(Qt::Key_P, t);
    }
    EXPECT_EQ(delivered, "+P+P+P+P+P+P+P+P+P+P");
    release(Qt::Key_P, 2500);
    EXPECT_EQ(delivered.find('-'), std::string::npos) << "the real release waits";
    ASSERT_TRUE(path.holdBackTimer().isActive());
    EXPECT_TRUE(path.holdBackTimer().isSingleShot());
    EXPECT_LE(path.holdBackTimer().intervalAsDuration(), std::chrono::milliseconds(50));
    path.holdBackEnded();
    EXPECT_EQ(delivered, "+P+P+P+P+P+P+P+P+P+P-P");
    EXPECT_FALSE(path.holdBackTimer().isActive());
    path.holdBackEnded();
    EXPECT_EQ(delivered, "+P+P+P+P+P+P+P+P+P+P-P") << "once";
}

// A waiting release acts before the next key event that is no repeat of it.
TEST_F(KeyPathTest, AWaitingReleaseActsAtTheNextKeyEvent) {
    const struct {
        const char* legend;
        QEvent::Type type;
        int qtKey;
        quint64 timestamp;
        std::string delivered;
    } cases[] = {
        {"a press of the same key later", QEvent::KeyPress, Qt::Key_S, 501, "+S-S+S"},
        {"a press of another key at the same time", QEvent::KeyPress, Qt::Key_D, 500, "+S-S+D"},
        {"a release of another key", QEvent::KeyRelease, Qt::Key_M, 500, "+S-S"},
        {"a key the form has no code for", QEvent::KeyPress, Qt::Key_Shift, 500, "+S-S"},
    };
    for (const auto& c : cases) {
        delivered.clear();
        press(Qt::Key_S, 100);
        release(Qt::Key_S, 500);
        key(c.type, c.qtKey, c.timestamp);
        EXPECT_EQ(delivered.substr(0, c.delivered.size()), c.delivered) << c.legend;
        path.holdBackEnded();
    }
}

TEST_F(KeyPathTest, WhereTheServerSendsOnlyRealReleasesTheyActAtOnce) {
    path.setReleasesAreReal(true);
    press(Qt::Key_M, 100);
    press(Qt::Key_M, 760);
    release(Qt::Key_M, 900);
    EXPECT_EQ(delivered, "+M+M-M");
    EXPECT_FALSE(path.holdBackTimer().isActive());
}

}  // namespace
