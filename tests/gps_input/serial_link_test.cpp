#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/form_fixture.h"

namespace {

using Calls = std::vector<std::string>;

class SerialLink : public ::testing::Test {
protected:
    FormFixture fx;
    mainForm& form = fx.form;

    void expectButtons(bool open) {
        EXPECT_EQ(form.bStart.enabled, !open) << "Listen";
        EXPECT_EQ(form.bStop.enabled, open) << "Stop";
    }
};

TEST_F(SerialLink, ListenOpensTheConfiguredPortInOrder) {
    form.bStart_Click();
    EXPECT_EQ(fx.comm.calls, (Calls{"CommPort=1", "Settings=4800,N,8,1", "RThreshold=1", "PortOpen=true", "InputMode=0"}));
    EXPECT_TRUE(fx.comm.PortOpen());
    expectButtons(true);
    EXPECT_EQ(form.tbIncoming.text(), "");

    FormFixture other;
    other.form.vars.comPort = 3;
    other.form.vars.comSettings = "9600,E,7,2";
    other.form.bStart_Click();
    EXPECT_EQ(other.comm.CommPort(), 3);
    EXPECT_EQ(other.comm.Settings(), "9600,E,7,2");
}

TEST_F(SerialLink, AFailedOpenLeavesThePortClosedAndSaysWhy) {
    const struct {
        const char* legend;
        CommFailure failure;
        std::string line;
    } cases[] = {
        {"no such device", {"/dev/ttyS0", "No such file or directory", false}, "> /dev/ttyS0: No such file or directory\r\n"},
        {"permission denied",
         {"/dev/ttyUSB0", "Permission denied", true},
         "> /dev/ttyUSB0: Permission denied (the user needs read and write access to the device, for example "
         "membership of the dialout group)\r\n"},
        {"no device for the port", {"COM0", "port 0 names no serial device", false}, "> COM0: port 0 names no serial device\r\n"},
    };
    for (const auto& c : cases) {
        FormFixture f;
        f.form.tbIncoming.setText("> start\r\n");
        f.comm.openFailure = c.failure;
        f.form.bStart_Click();
        EXPECT_EQ(f.comm.calls, (Calls{"CommPort=1", "Settings=4800,N,8,1", "RThreshold=1", "PortOpen=true"}))
            << c.legend;
        EXPECT_FALSE(f.comm.PortOpen()) << c.legend;
        EXPECT_TRUE(f.form.bStart.enabled) << c.legend;
        EXPECT_FALSE(f.form.bStop.enabled) << c.legend;
        EXPECT_EQ(f.form.tbIncoming.text(), "> start\r\n" + c.line) << c.legend;
        EXPECT_EQ(f.form.tbIncoming.selStart, f.form.tbIncoming.text().size()) << c.legend;
    }
}

TEST_F(SerialLink, AnOpenThatCannotSetEverythingSaysSo) {
    fx.comm.note = "/dev/ttyS0: 1.5 stop bits are not available, so the port uses 1 stop bit";
    form.tbIncoming.setText("> start\r\n");
    form.bStart_Click();
    expectButtons(true);
    EXPECT_EQ(fx.comm.calls.back(), "InputMode=0");
    EXPECT_EQ(form.tbIncoming.text(), "> start\r\n> " + fx.comm.note + "\r\n");
    EXPECT_EQ(form.tbIncoming.selStart, form.tbIncoming.text().size());
}

TEST_F(SerialLink, StopClosesAnOpenPortOnly) {
    form.bStop_Click();  // closed: nothing happens
    EXPECT_TRUE(fx.comm.calls.empty());
    expectButtons(false);

    form.bStart_Click();
    fx.comm.calls.clear();
    form.bStop_Click();
    EXPECT_EQ(fx.comm.calls, Calls{"PortOpen=false"});
    EXPECT_FALSE(fx.comm.PortOpen());
    expectButtons(false);
}

TEST_F(SerialLink, SendWritesTheTrimmedUpperCasedLine) {
    const struct {
        const char* legend;
        std::string box;
        std::string line;
    } cases[] = {
        {"spaces at both ends", "  abc ", "ABC\r\n"},
        {"empty box", "", "\r\n"},
        {"only spaces", "   ", "\r\n"},
        {"tabs are kept", "\tabc\t", "\tABC\t\r\n"},
        {"inner spaces are kept", " $pmtk 101*32 ", "$PMTK 101*32\r\n"},
        // The text is Latin-1.
        {"Latin-1 small letters", "\xE0\xE9\xF6\xF8\xFE", "\xC0\xC9\xD6\xD8\xDE\r\n"},
        {"division sign is no letter", "\xF7", "\xF7\r\n"},
        {"no upper case in Latin-1", "\xDF\xFF\xB5\xAA\xBA", "\xDF\xFF\xB5\xAA\xBA\r\n"},
        {"capitals and multiplication sign stay", "\xC0\xDE\xD7", "\xC0\xDE\xD7\r\n"},
    };
    form.bStart_Click();
    for (const auto& c : cases) {
        fx.comm.written.clear();
        form.tbIncoming.setText("$GPGGA,1\r\n$GPGSA,2\r\n");
        form.tbSend.setText(c.box);
        form.bSend_Click();
        EXPECT_EQ(fx.comm.written, Calls{c.line}) << c.legend;
        EXPECT_EQ(form.tbIncoming.text(), c.line) << c.legend;
        EXPECT_TRUE(form.tbIncoming.takeEdit().newText) << c.legend;
        EXPECT_EQ(form.tbSend.text(), c.box) << c.legend;
    }
}

TEST_F(SerialLink, SendOnAClosedPortWritesNothingAndSaysSo) {
    form.tbIncoming.setText("$GPGGA,1\r\n");
    form.tbSend.setText(" pmtk101");
    form.bSend_Click();
    EXPECT_TRUE(fx.comm.written.empty());
    EXPECT_EQ(form.tbIncoming.text(), "PMTK101\r\n> the port is closed; nothing was sent\r\n");
}

TEST_F(SerialLink, ADeviceThatFailsWhileOpenIsClosedAsByStop) {
    form.bStart_Click();
    form.tbIncoming.setText("$GPGGA,1\r\n");
    form.vars.satsInView = 7;
    form.vars.hasFix = true;
    form.imgGPSFIX.visible = true;
    fx.comm.calls.clear();

    form.MSComm1_OnFailure({"/dev/ttyUSB0", "Input/output error", false});
    EXPECT_EQ(fx.comm.calls, Calls{"PortOpen=false"});
    expectButtons(false);
    EXPECT_EQ(form.tbIncoming.text(), "$GPGGA,1\r\n> /dev/ttyUSB0: Input/output error; the port is closed\r\n");
    EXPECT_EQ(form.vars.satsInView, 7);
    EXPECT_TRUE(form.vars.hasFix);
    EXPECT_TRUE(form.imgGPSFIX.visible);

    // The shell has closed the device before it reports: nothing more to close.
    form.bStart_Click();
    fx.comm.PortOpen(false);
    fx.comm.calls.clear();
    form.MSComm1_OnFailure({"/dev/ttyUSB0", "Input/output error", false});
    EXPECT_TRUE(fx.comm.calls.empty());
    expectButtons(false);

    form.bStart_Click();  // Listen opens it again
    expectButtons(true);
}

}  // namespace
