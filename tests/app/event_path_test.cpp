#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <stdexcept>

#include "fake_shell_comm_control.h"
#include "orbalin_window.h"
#include "support/temp_folder.h"

namespace {

class EventPath : public ::testing::Test, protected WindowOverFakeComm {
protected:
    // The raw-text box as the data page shows it.
    void SetUp() override {
        window.dispatch([](mainForm& f) { f.tbIncoming.visible = true; });
    }

    QString rawText() { return window.findChild<QPlainTextEdit*>(QStringLiteral("tbIncoming"))->toPlainText(); }
    QPushButton* button(const char* name) { return window.findChild<QPushButton*>(QString::fromLatin1(name)); }
};

TEST_F(EventPath, ArrivingTextReachesTheReceiveHandlerAndTheScreen) {
    const int readsBefore = comm.reads;
    arrive("$GPTXT,01*00\r\n$GPZDA,");
    EXPECT_EQ(comm.reads, readsBefore + 1);
    EXPECT_EQ(window.form().vars.rxBuffer.text(), "$GPZDA,");
    EXPECT_TRUE(rawText().endsWith(QStringLiteral("$GPTXT,01*00\n"))) << rawText().toStdString();
}

TEST_F(EventPath, ABurstOfDeliveriesIsShownOnceThePassEnds) {
    shellComm->deliver("$GPTXT,01*00\r\n$");
    shellComm->deliver("GPTXT,02*00\r\n$");
    EXPECT_FALSE(rawText().contains(QStringLiteral("GPTXT,01"))) << "in step at the end of the pass, not before";
    QEventLoop pass;
    QTimer::singleShot(0, &pass, &QEventLoop::quit);
    pass.exec();
    EXPECT_TRUE(rawText().endsWith(QStringLiteral("$GPTXT,01*00\n$GPTXT,02*00\n"))) << rawText().toStdString();
}

TEST_F(EventPath, UserInputMeetsWidgetsInStepWithTheModel) {
    // A digit is no key of the form's, so only the widget handles it: typed
    // at the caret of a box that lagged the echo, it would drop the sentence
    // from the model's text.
    shellComm->deliver("$GPTXT,01*00\r\n$");
    auto* box = window.findChild<QPlainTextEdit*>(QStringLiteral("tbIncoming"));
    QKeyEvent seven(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(box, &seven);
    const std::string& text = window.form().tbIncoming.text();
    EXPECT_TRUE(text.ends_with("$GPTXT,01*00\r\n7")) << text;
}

TEST_F(EventPath, ADeviceFailureIsWrittenWhereTheUserSeesIt) {
    emit shellComm->failed(CommFailure{"/dev/ttyUSB0", "the device can no longer be read", false});
    EXPECT_TRUE(rawText().contains(QStringLiteral("/dev/ttyUSB0"))) << rawText().toStdString();
    EXPECT_FALSE(button("bStop")->isEnabled());
    EXPECT_TRUE(button("bStart")->isEnabled());
}

TEST_F(EventPath, PushButtonsWorkTheSerialLink) {
    window.dispatch([](mainForm& f) { f.bStop_Click(); });
    comm.calls.clear();
    button("bStart")->click();
    EXPECT_EQ(comm.calls, (std::vector<std::string>{"CommPort=1", "Settings=4800,N,8,1", "RThreshold=1",
                                                    "PortOpen=true", "InputMode=0"}));
    EXPECT_TRUE(button("bStop")->isEnabled()) << "the widget follows the model";
    EXPECT_FALSE(button("bStart")->isEnabled());

    window.form().tbSend.setText("  pmtk101 ");
    button("bSend")->click();
    EXPECT_EQ(comm.written.back(), "PMTK101\r\n");

    button("bStop")->click();
    EXPECT_FALSE(comm.PortOpen());
}

TEST_F(EventPath, ATimerTickReachesTheModel) {
    window.dispatch([](mainForm& f) {
        f.GPSPointer1.visible = true;
        f.GPSPointer1.AnimStart();
    });
    const bool phase = window.form().GPSPointer1.blinkOn();
    QElapsedTimer waited;
    waited.start();
    while (window.form().GPSPointer1.blinkOn() == phase && waited.elapsed() < 10000) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    EXPECT_NE(window.form().GPSPointer1.blinkOn(), phase) << "a blink tick arrived";
}

TEST_F(EventPath, AnExceptionInAHandlerBecomesOneLineAndTheProgramGoesOn) {
    window.dispatch([](mainForm& f) { f.tbIncoming.setText("before\r\n"); });
    window.dispatch([](mainForm& f) {
        f.imgAUTO.visible = true;
        throw std::out_of_range("array::at: __n (which is 12) >= _Nm (which is 12)");
    });
    EXPECT_EQ(window.form().tbIncoming.text(),
              "before\r\n> internal error: array::at: __n (which is 12) >= _Nm (which is 12)\r\n");
    EXPECT_TRUE(window.form().imgAUTO.visible) << "what the handler did before it failed stands";

    window.dispatch([](mainForm& f) { f.imgAUTO.visible = false; });
    EXPECT_FALSE(window.form().imgAUTO.visible);
}

}  // namespace
