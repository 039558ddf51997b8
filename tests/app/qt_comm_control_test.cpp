#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QMetaEnum>
#include <QSerialPort>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "orbalin_window.h"
#include "pseudo_terminal.h"
#include "qt_comm_control.h"
#include "support/temp_folder.h"

namespace {

// Runs the event loop until done() holds. The bound only ends a test that
// would never pass; a busy machine makes one slower, not failed.
template <class Done>
bool waitFor(Done done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 30000) {
            return false;
        }
        QCoreApplication::processEvents();
        usleep(1000);
    }
    return true;
}

// A program folder whose COM1 is a link to the slave of a pseudo-terminal.
class PtyPort : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        std::filesystem::create_symlink(pty.slavePath(), folder.path() / "COM1");
    }

    std::string com1() const { return (folder.path() / "COM1").string(); }
    // How the lines name the port: the link as set up, and the device it points to.
    std::string com1Label() const { return com1() + " (a link to " + pty.slavePath() + ")"; }

    TempFolder folder;
    PseudoTerminal pty;
};

TEST_F(PtyPort, OpensTheLinkedDeviceWithTheSettingsApplied) {
    // A pseudo-terminal always reports 8 data bits and keeps no parity
    // enable bit; the rest of what was set shows on the line.
    const struct {
        const char* settings;
        speed_t speed;
        bool twoStopBits;
        bool oddOrMark;  // PARODD
        bool markOrSpace;  // CMSPAR
        bool oneStopForOneAndHalf = false;  // and says so
    } cases[] = {
        {"4800,N,8,1", B4800, false, false, false},
        {"9600,E,7,2", B9600, true, false, false},
        {"19200,O,8,1", B19200, false, true, false},
        {"38400,M,8,2", B38400, true, true, true},
        {"115200,S,8,1", B115200, false, false, true},
        {"1200,N,8,1.5", B1200, false, false, false, true},  // the line knows no 1.5 stop bits: one is sent
    };
    for (const auto& c : cases) {
        QtCommControl comm(folder.path().string());
        comm.CommPort(1);
        comm.Settings(c.settings);
        const auto failure = comm.PortOpen(true);
        ASSERT_FALSE(failure) << c.settings << ": " << failure->reason;
        EXPECT_TRUE(comm.PortOpen()) << c.settings;
        EXPECT_EQ(comm.device(), pty.slavePath()) << c.settings;
        const termios line = pty.settings();
        EXPECT_EQ(cfgetospeed(&line), c.speed) << c.settings;
        EXPECT_EQ((line.c_cflag & CSTOPB) != 0, c.twoStopBits) << c.settings;
        EXPECT_EQ((line.c_cflag & PARODD) != 0, c.oddOrMark) << c.settings;
        EXPECT_EQ((line.c_cflag & CMSPAR) != 0, c.markOrSpace) << c.settings;
        EXPECT_EQ(comm.openNote(), c.oneStopForOneAndHalf
                                       ? com1Label() + ": 1.5 stop bits are not available, so the port uses 1 stop bit"
                                       : "")
            << c.settings;
        EXPECT_FALSE(comm.PortOpen(false));
        EXPECT_FALSE(comm.PortOpen()) << c.settings;
        EXPECT_EQ(comm.device(), "") << c.settings;
        EXPECT_EQ(comm.openNote(), "") << c.settings << ": closed";
    }
}

TEST_F(PtyPort, RaisesTheReceiveEventWithCode2ForEveryArrivalInOrder) {
    QtCommControl comm(folder.path().string());
    comm.CommPort(1);
    comm.Settings("4800,N,8,1");
    comm.RThreshold(1);
    ASSERT_FALSE(comm.PortOpen(true));

    std::vector<int16_t> codes;
    std::string received;
    // Both ways of reading, in turn; the kept buffer holds stale text each time.
    std::string kept;
    QObject::connect(&comm, &ShellCommControl::received, [&] {
        codes.push_back(comm.CommEvent());
        if (codes.size() % 2 == 0) {
            received += comm.Input();
        } else {
            kept = "stale text of an earlier delivery";
            comm.readInput(kept);
            received += kept;
        }
    });
    const std::vector<std::string> chunks = {"$GPGGA,123519,4807.0", "38,N,01131.000,E,1*47\r\n$GP",
                                             std::string("GSA,A,3\r\n\0\xFF$", 12)};
    std::string sent;
    for (const std::string& chunk : chunks) {
        ASSERT_TRUE(pty.write(chunk));
        sent += chunk;
        ASSERT_TRUE(waitFor([&] { return received.size() >= sent.size(); })) << received;
    }
    EXPECT_EQ(received, sent);
    EXPECT_FALSE(codes.empty());
    EXPECT_EQ(codes, std::vector<int16_t>(codes.size(), CommControl::kEvReceive));
    EXPECT_EQ(comm.CommEvent(), 0);  // only while the handler runs
}

TEST_F(PtyPort, TheDeviceGoingAwayClosesThePortAndReportsIt) {
    QtCommControl comm(folder.path().string());
    comm.CommPort(1);
    comm.Settings("4800,N,8,1");
    comm.RThreshold(1);
    ASSERT_FALSE(comm.PortOpen(true));
    std::vector<CommFailure> failures;
    QObject::connect(&comm, &ShellCommControl::failed, [&](const CommFailure& f) {
        EXPECT_FALSE(comm.PortOpen());  // closed by the time it is reported
        failures.push_back(f);
    });
    pty.hangUp();
    ASSERT_TRUE(waitFor([&] { return !failures.empty(); }));
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].device, com1Label());
    EXPECT_EQ(failures[0].reason, "the device can no longer be read");
    EXPECT_FALSE(failures[0].permissionDenied);
    EXPECT_FALSE(comm.PortOpen());
}

// Another serial program opens the device by its own name: its lock and ours
// are one, whichever takes it first.
TEST_F(PtyPort, TheLockNamesTheDeviceNotTheLink) {
    const std::string locked = "Permission error while locking the device";
    {
        QSerialPort other(QString::fromStdString(pty.slavePath()));
        ASSERT_TRUE(other.open(QIODevice::ReadWrite))
            << other.errorString().toStdString() << "; " << deviceLock(pty.slavePath()).value_or("no lock");
        QtCommControl comm(folder.path().string());
        comm.CommPort(1);
        comm.Settings("4800,N,8,1");
        const auto failure = comm.PortOpen(true);
        ASSERT_TRUE(failure) << "opened a device another program holds";
        EXPECT_EQ(failure->device, com1Label());
        EXPECT_EQ(failure->reason, locked);
    }
    QtCommControl comm(folder.path().string());
    comm.CommPort(1);
    comm.Settings("4800,N,8,1");
    ASSERT_FALSE(comm.PortOpen(true));
    QSerialPort other(QString::fromStdString(pty.slavePath()));
    EXPECT_FALSE(other.open(QIODevice::ReadWrite)) << "the other program opened the device ours holds";
    EXPECT_EQ(other.errorString().toStdString(), locked);
}

// A pseudo-terminal's number comes free before its last user's lock is
// gone; the tests' own terminal must not be one some lock still names.
TEST(PseudoTerminalPick, PassesOverANumberThatALockNames) {
    if (::access("/var/lock", W_OK) != 0) {
        GTEST_SKIP() << "/var/lock is not writable here";
    }
    std::string next;
    {
        const PseudoTerminal probe;  // the number the next one gets, unless another process is faster
        ASSERT_TRUE(probe.ok());
        next = probe.slavePath();
    }
    ASSERT_EQ(next.rfind("/dev/pts/", 0), 0u) << next;
    QLockFile held(QString::fromStdString("/var/lock/LCK..pts_" + next.substr(9)));
    if (!deviceLock(next)) {  // one a program that was killed left will do
        ASSERT_TRUE(held.tryLock());
    }
    const PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    EXPECT_NE(pty.slavePath(), next);
    QSerialPort port(QString::fromStdString(pty.slavePath()));
    EXPECT_TRUE(port.open(QIODevice::ReadWrite))
        << pty.slavePath() << ": " << port.errorString().toStdString() << "; "
        << deviceLock(pty.slavePath()).value_or("no lock");
}

// Qt gives the loss of a device on several paths, with leftover system words;
// the user reads the same line whichever it was.
TEST(LostDevice, EveryErrorThatEndsThePortIsToldAlike) {
    const QMetaEnum errors = QMetaEnum::fromType<QSerialPort::SerialPortError>();
    ASSERT_GT(errors.keyCount(), 2);
    for (int i = 0; i < errors.keyCount(); ++i) {
        const auto error = static_cast<QSerialPort::SerialPortError>(errors.value(i));
        const bool portStillWorks = error == QSerialPort::NoError || error == QSerialPort::TimeoutError;
        EXPECT_EQ(lostDeviceReason(error),
                  portStillWorks ? std::nullopt : std::optional<std::string>("the device can no longer be read"))
            << errors.key(i);
    }
}

// The same through the window and the form.
class PtyWindow : public PtyPort {
protected:
    void SetUp() override {
        PtyPort::SetUp();
        window = std::make_unique<OrbalinWindow>(QString::fromStdString(folder.path().string()),
                                                 std::make_unique<QtCommControl>(folder.path().string()));
    }

    mainForm& form() { return window->form(); }

    std::unique_ptr<OrbalinWindow> window;
};

TEST_F(PtyWindow, SendWritesTheExactLine) {
    window->dispatch([](mainForm& f) { f.bStart_Click(); });
    ASSERT_TRUE(form().bStop.enabled) << form().tbIncoming.text();
    form().tbSend.setText("  $pmtk 101*32 ");
    window->dispatch([](mainForm& f) { f.bSend_Click(); });
    std::string written;
    EXPECT_TRUE(waitFor([&] {
        written += pty.readAvailable();
        return written.size() >= 14;
    }));
    EXPECT_EQ(written, "$PMTK 101*32\r\n");
    EXPECT_EQ(form().tbIncoming.text(), "$PMTK 101*32\r\n");
}

TEST_F(PtyWindow, ReceivedSentencesReachTheModelInOrder) {
    window->dispatch([](mainForm& f) { f.bStart_Click(); });
    ASSERT_TRUE(form().bStop.enabled) << form().tbIncoming.text();
    form().tbIncoming.setText("");
    const std::string gga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    const std::string gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39\r\n";
    ASSERT_TRUE(pty.write(gga.substr(0, 20)));
    ASSERT_TRUE(waitFor([&] { return form().vars.rxBuffer.text().size() == 20; }));
    ASSERT_TRUE(pty.write(gga.substr(20) + gsa + "$GPRMC,1"));
    ASSERT_TRUE(waitFor([&] { return form().tbIncoming.text().size() == gga.size() + gsa.size(); }));
    EXPECT_EQ(form().tbIncoming.text(), gga + gsa);
    EXPECT_EQ(form().vars.rxBuffer.text(), "$GPRMC,1");
    EXPECT_TRUE(form().vars.hasFix);
    EXPECT_EQ(form().vars.usedSats, "|4||5||9||12||24|");
    EXPECT_TRUE(form().img3D.visible);
}

TEST_F(PtyPort, StartingWithOneAndAHalfStopBitsSaysOneIsUsed) {
    folder.write("Orbalin.cfg", "COMSETTING=4800,N,8,1.5\r\n");
    OrbalinWindow w(QString::fromStdString(folder.path().string()),
                    std::make_unique<QtCommControl>(folder.path().string()));
    ASSERT_TRUE(w.form().bStop.enabled) << w.form().tbIncoming.text();
    EXPECT_EQ((pty.settings().c_cflag & CSTOPB), 0u);
    const std::string line = "> " + com1Label() + ": 1.5 stop bits are not available, so the port uses 1 stop bit\r\n";
    const std::string& text = w.form().tbIncoming.text();
    ASSERT_GE(text.size(), line.size()) << text;
    EXPECT_EQ(text.substr(text.size() - line.size()), line) << text;
    EXPECT_EQ(text.find(line), text.size() - line.size()) << "once";
}

TEST_F(PtyPort, AFailedOpenWritesOneLine) {
    TempFolder other;
    std::filesystem::create_symlink("/nonexistent/ttyUSB7", other.path() / "COM1");
    const std::string otherCom1 = (other.path() / "COM1").string();

    // The first control holds the pseudo-terminal: the port is busy.
    QtCommControl holder(folder.path().string());
    holder.CommPort(1);
    holder.Settings("4800,N,8,1");
    ASSERT_FALSE(holder.PortOpen(true));

    const struct {
        const char* legend;
        std::string folder;
        int16_t port;
        std::string settings;
        std::string line;
    } cases[] = {
        {"missing device", other.path().string(), 1, "4800,N,8,1",
         "> " + otherCom1 + " (a link to /nonexistent/ttyUSB7): No such file or directory\r\n"},
        {"port 0", folder.path().string(), 0, "4800,N,8,1", "> COM0: port 0 names no serial device\r\n"},
        {"negative port", folder.path().string(), -2, "4800,N,8,1", "> COM-2: port -2 names no serial device\r\n"},
        {"busy device", folder.path().string(), 1, "4800,N,8,1",
         "> " + com1Label() + ": Permission error while locking the device\r\n"},
        {"unusable settings", folder.path().string(), 1, "4800,N,8,3",
         "> " + com1Label() + ": cannot use the line settings \"4800,N,8,3\": the stop bits are not 1, 1.5 or 2\r\n"},
    };
    for (const auto& c : cases) {
        OrbalinWindow w(QString::fromStdString(c.folder), std::make_unique<QtCommControl>(c.folder));
        w.form().vars.comPort = c.port;
        w.form().vars.comSettings = c.settings;
        const std::string before = w.form().tbIncoming.text();
        w.dispatch([](mainForm& f) { f.bStart_Click(); });
        EXPECT_EQ(w.form().tbIncoming.text(), before + c.line) << c.legend;
        EXPECT_TRUE(w.form().bStart.enabled) << c.legend;
        EXPECT_FALSE(w.form().bStop.enabled) << c.legend;
    }
}

TEST_F(PtyWindow, TheOtherEndHangingUpWritesOneLineAndClosesThePort) {
    window->dispatch([](mainForm& f) { f.bStart_Click(); });
    ASSERT_TRUE(form().bStop.enabled) << form().tbIncoming.text();
    const std::string before = form().tbIncoming.text();
    pty.hangUp();
    ASSERT_TRUE(waitFor([&] { return form().tbIncoming.text() != before; }));
    const std::string line = "> " + com1Label() + ": the device can no longer be read; the port is closed\r\n";
    EXPECT_EQ(form().tbIncoming.text(), before + line);
    EXPECT_TRUE(form().bStart.enabled);
    EXPECT_FALSE(form().bStop.enabled);
    // Nothing more comes of it.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        usleep(1000);
    }
    EXPECT_EQ(form().tbIncoming.text(), before + line);
}

}  // namespace
