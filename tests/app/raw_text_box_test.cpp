#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fake_shell_comm_control.h"
#include "orbalin_window.h"
#include "support/case_name.h"
#include "support/data_files.h"

namespace {

// The raw-text box's widget shows the model's echo exactly, however the
// echo changed: cut at the front, appended to, replaced, edited by the
// user, or holding bytes the document treats as line breaks of their own:
// as a box given the model's text afresh shows it.
struct RawTextBoxWindow : WindowOverFakeComm {
    QPlainTextEdit* box = window.findChild<QPlainTextEdit*>(QStringLiteral("tbIncoming"));
    mainForm& form = window.form();

    std::string modelText() {
        const std::string& text = form.tbIncoming.text();
        reference.setPlainText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        return reference.toPlainText().toLatin1().toStdString();
    }
    std::string widgetText() const { return box->toPlainText().toLatin1().toStdString(); }

    // As the data page shows it; the user can then click into it and type.
    void showBox() {
        window.dispatch([](mainForm& f) { f.tbIncoming.visible = true; });
        box->setFocus();
    }

    // The user's own edit: a click puts the caret, then a digit, a line
    // break, and a backspace over the three characters after them.
    void userEdits(std::size_t where) {
        QTextCursor caret = box->textCursor();
        caret.setPosition(static_cast<int>(where % static_cast<std::size_t>(box->document()->characterCount())));
        box->setTextCursor(caret);
        key(Qt::Key_7, QStringLiteral("7"));
        key(Qt::Key_Return, QStringLiteral("\r"));
        caret = box->textCursor();
        caret.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 3);
        box->setTextCursor(caret);
        key(Qt::Key_Backspace, {});
    }

private:
    // To the widget with the focus, as the platform sends keys.
    void key(int code, const QString& text) {
        QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : box;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, code, Qt::NoModifier, text);
            QCoreApplication::sendEvent(target, &event);
        }
    }
    QTextDocument reference;
};

class RawTextBox : public ::testing::Test, protected RawTextBoxWindow {};

const std::string kSentence = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
const int kShownSentence = static_cast<int>(kSentence.size()) - 1;  // its CR LF is one line break

// One change of the widget's document: at position, characters removed and added.
struct Change {
    int position;
    int removed;
    int added;
    bool operator==(const Change&) const = default;
};

// The widget takes the edit the model tells, and only that: a cut at the
// front and an append at the end, each touching only its own lines; the
// deliveries handled before one update of the widget come as one of each.
TEST_F(RawTextBox, TakesTheEchosCutAndAppendAsTheyAre) {
    const std::string x2047(2047, 'x');
    const int kSentenceLength = static_cast<int>(kSentence.size());
    const struct {
        const char* legend;
        std::string box;  // as the Send action leaves it
        std::vector<std::string> deliveries;
        std::vector<Change> changes;
    } cases[] = {
        {"below the cut: an append", "> start\r\n", {kSentence + "$"}, {{8, 0, kShownSentence}}},
        {"past the cut: a character off the front", "y" + x2047 + "x", {kSentence + "$"},
         {{0, 1, 0}, {2048, 0, kShownSentence}}},
        {"a cut that splits a CR LF leaves its line break to the LF", "\r\n" + x2047, {kSentence + "$"},
         {{2048, 0, kShownSentence}}},
        {"a cut through a whole CR LF", "\r\n" + x2047 + "x", {kSentence + "$"},
         {{0, 1, 0}, {2048, 0, kShownSentence}}},
        {"a lone CR is a line break", "> start\r\n", {"$GPTXT,\rA\r\n$"}, {{8, 0, 10}}},
        {"the LF of a CR LF after its CR adds none", "> start\r", {"\n" + kSentence + "$"}, {{8, 0, kShownSentence}}},
        {"a CR alone before a CR LF", "> start\r\n", {"$GPTXT,\r\r\n$"}, {{8, 0, 9}}},
        {"three deliveries, two sentences, two cuts", "y" + x2047 + "x", {kSentence, kSentence, kSentence},
         {{0, 1 + kSentenceLength, 0}, {2048 - kSentenceLength, 0, 2 * kShownSentence}}},
    };
    for (const auto& c : cases) {
        RawTextBoxWindow w;
        w.showBox();
        w.window.dispatch([&](mainForm& f) { f.tbIncoming.setText(c.box); });
        std::vector<Change> changes;
        QObject::connect(w.box->document(), &QTextDocument::contentsChange,
                         [&](int position, int removed, int added) { changes.push_back({position, removed, added}); });
        w.window.dispatch([&](mainForm& f) {
            for (const std::string& delivery : c.deliveries) {
                w.comm.pending = delivery;
                f.MSComm1_OnComm();
            }
        });
        EXPECT_EQ(w.widgetText(), w.modelText()) << c.legend;
        EXPECT_EQ(changes, c.changes) << c.legend;
    }
}

TEST_F(RawTextBox, MoreSentencesThanItKeepsAreANewText) {
    showBox();
    window.dispatch([](mainForm& f) { f.tbIncoming.setText(std::string(2049, 'x')); });
    std::vector<Change> changes;
    QObject::connect(box->document(), &QTextDocument::contentsChange,
                     [&](int position, int removed, int added) { changes.push_back({position, removed, added}); });
    std::string arriving;
    for (int i = 0; i < 40; ++i) {
        arriving += kSentence;
    }
    arrive(arriving + "$");
    EXPECT_EQ(widgetText(), modelText());
    // The whole text goes, and the new one comes, each with the document's closing paragraph mark.
    const int shown = static_cast<int>(widgetText().size());
    EXPECT_EQ(changes, (std::vector<Change>{{0, 2049 + 1, 0}, {0, 0, shown + 1}}));
}

TEST_F(RawTextBox, FollowsEveryOtherChangeOfTheText) {
    const struct {
        const char* legend;
        std::string arriving;
        std::string replaced;  // a whole new text, as the Send action writes it
    } steps[] = {
        {"sentences past the cut", std::string(40, '\0') + kSentence + kSentence + "$", ""},
        {"a lone CR", "GPTXT,\rA\r" + kSentence + "$", ""},
        {"CR before the next CR LF", "GPTXT,\r\r\n$", ""},
        {"replaced by a command", "", "PMTK101\r\n"},
        {"echo after the command", "GPZDA,1*00\r\n$", ""},
        {"high bytes", "GP\xE9\xFF\x80,\r\n$", ""},
    };
    showBox();
    for (int round = 0; round < 40; ++round) {
        for (const auto& s : steps) {
            if (!s.replaced.empty()) {
                window.dispatch([&](mainForm& f) { f.tbIncoming.setText(s.replaced); });
            } else {
                arrive(s.arriving);
            }
            ASSERT_EQ(widgetText(), modelText()) << s.legend << ", round " << round;
        }
    }
}

TEST_F(RawTextBox, AHiddenBoxPlacesItsCaretWhenItShows) {
    ASSERT_FALSE(box->isVisibleTo(&window)) << "the map page comes first";
    for (int i = 0; i < 100; ++i) {
        arrive("GPGSV,3,1,11,03,03,111,00*74\r\n$");
    }
    window.dispatch([](mainForm& f) { f.tbIncoming.visible = true; });  // as the data page shows it
    EXPECT_EQ(widgetText(), modelText());
    EXPECT_EQ(box->textCursor().position(), box->document()->characterCount() - 1) << "at the end";
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect())) << "the newest line shows";
}

TEST_F(RawTextBox, WhatTheUserTypesIsTheModelsText) {
    showBox();
    ASSERT_EQ(window.focusWidget(), box);
    arrive(kSentence + "$");
    const std::string before = form.tbIncoming.text();
    userEdits(3);
    EXPECT_EQ(form.tbIncoming.text(), "> N7\r\n" + before.substr(6));
    EXPECT_EQ(widgetText(), modelText());
}

class EveryCapture : public ::testing::TestWithParam<std::filesystem::path> {};

// Whatever the delivery sizes; while the box is below the cut (a Send
// starts it afresh) and past it; and with the user's own edits between
// deliveries.
TEST_P(EveryCapture, LeavesTheRawTextBoxShowingTheModelsText) {
    const std::string capture = contentsOf(GetParam());
    const struct {
        const char* legend;
        std::vector<std::size_t> sizes;
    } deliveries[] = {
        {"whole", {capture.size()}},
        {"by the character", {1}},
        {"uneven", {1, 90, 7, 300, 64, 2048, 13, 5000}},
    };
    enum class Between { nothing, sendBeforeTheCut, userEdits };
    const struct {
        const char* legend;
        Between between;
    } modes[] = {
        {"echo only", Between::nothing},
        {"a Send whenever the box nears the cut", Between::sendBeforeTheCut},
        {"the user edits the box", Between::userEdits},
    };
    for (const auto& d : deliveries) {
        for (const auto& m : modes) {
            RawTextBoxWindow w;
            w.showBox();
            std::string checked;
            std::size_t at = 0;
            for (std::size_t k = 0; at < capture.size(); ++k) {
                const std::size_t size = std::min(d.sizes[k % d.sizes.size()], capture.size() - at);
                w.arrive(capture.substr(at, size));
                at += size;
                if (m.between == Between::sendBeforeTheCut && w.form.tbIncoming.text().size() > 1500) {
                    w.window.findChild<QPushButton*>(QStringLiteral("bSend"))->click();
                } else if (m.between == Between::userEdits && k % 7 == 3) {
                    w.userEdits(at);
                }
                if (w.form.tbIncoming.text() != checked) {
                    checked = w.form.tbIncoming.text();
                    ASSERT_EQ(w.widgetText(), w.modelText()) << d.legend << ", " << m.legend << ", after " << at;
                }
            }
            EXPECT_FALSE(w.box->document()->isUndoAvailable()) << "the echo leaves nothing to undo";
        }
    }
}

// Each capture's test is named for its file.
std::string nameOf(const ::testing::TestParamInfo<std::filesystem::path>& capture) {
    return caseName(capture.param.stem().string());
}

INSTANTIATE_TEST_SUITE_P(RawTextBox, EveryCapture,
                         ::testing::ValuesIn(filesIn(ORBALIN_SOURCE_DIR "/tests/data/nmea", ".log")), nameOf);

}  // namespace
