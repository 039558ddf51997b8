#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "fake_shell_comm_control.h"
#include "orbalin_window.h"
#include "support/temp_folder.h"

namespace {

// The raw-text box's widget shows the model's echo exactly, however the
// echo changed: cut at the front, appended to, replaced, or holding bytes
// the document treats as line breaks of their own: as a box given that
// text afresh shows it.
class RawTextBox : public ::testing::Test, protected WindowOverFakeComm {
protected:
    QPlainTextEdit* box = window.findChild<QPlainTextEdit*>(QStringLiteral("tbIncoming"));
    const mainForm* m_form = &window.form();

    // What the model's text shows as when a box is given it afresh.
    std::string modelText() {
        const std::string& text = m_form->tbIncoming.text();
        QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        reference.setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return reference.toPlainText().toLatin1().toStdString();
    }
    QPlainTextEdit reference;
    std::string widgetText() const { return box->toPlainText().toLatin1().toStdString(); }
};

TEST_F(RawTextBox, FollowsTheEchoThroughARealCapture) {
    const std::filesystem::path path = ORBALIN_SOURCE_DIR "/tests/data/nmea/ublox-8.log";
    std::string capture(std::filesystem::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(capture.data(), static_cast<std::streamsize>(capture.size()));
    ASSERT_GT(capture.size(), 50000u);
    const std::size_t sizes[] = {1, 90, 7, 300, 64, 2048, 13, 5000};
    std::size_t at = 0;
    for (std::size_t k = 0; at < capture.size(); ++k) {
        const std::size_t size = std::min(sizes[k % std::size(sizes)], capture.size() - at);
        shellComm->deliver(capture.substr(at, size));
        at += size;
        ASSERT_EQ(widgetText(), modelText()) << "after " << at;
    }
    EXPECT_FALSE(box->document()->isUndoAvailable()) << "the echo leaves nothing to undo";
}

TEST_F(RawTextBox, FollowsEveryOtherChangeOfTheText) {
    const std::string sentence = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    const struct {
        const char* legend;
        std::string arriving;
        std::string replaced;  // a whole new text, as the Send action writes it
    } steps[] = {
        {"sentences past the cut", std::string(40, '\0') + sentence + sentence + "$", ""},
        {"a lone CR", "GPTXT,\rA\r" + sentence + "$", ""},
        {"CR before the next CR LF", "GPTXT,\r\r\n$", ""},
        {"replaced by a command", "", "PMTK101\r\n"},
        {"echo after the command", "GPZDA,1*00\r\n$", ""},
        {"high bytes", "GP\xE9\xFF\x80,\r\n$", ""},
    };
    for (int round = 0; round < 40; ++round) {
        for (const auto& s : steps) {
            if (!s.replaced.empty()) {
                window.dispatch([&](mainForm& f) { f.tbIncoming.setText(s.replaced); });
            } else {
                shellComm->deliver(s.arriving);
            }
            ASSERT_EQ(widgetText(), modelText()) << s.legend << ", round " << round;
        }
    }
}

TEST_F(RawTextBox, AHiddenBoxPlacesItsCaretWhenItShows) {
    ASSERT_FALSE(box->isVisibleTo(&window)) << "the map page comes first";
    for (int i = 0; i < 100; ++i) {
        shellComm->deliver("GPGSV,3,1,11,03,03,111,00*74\r\n$");
    }
    window.dispatch([](mainForm& f) { f.tbIncoming.visible = true; });  // as the data page shows it
    EXPECT_EQ(widgetText(), modelText());
    EXPECT_EQ(box->textCursor().position(), box->document()->characterCount() - 1) << "at the end";
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect())) << "the newest line shows";
}

}  // namespace
