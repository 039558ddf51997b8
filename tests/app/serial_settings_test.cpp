#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "serial_settings.h"
#include "support/temp_folder.h"

namespace {

TEST(CommSettings, UsableTexts) {
    const struct {
        const char* text;
        SerialLineSettings expected;
    } cases[] = {
        {"4800,N,8,1", {4800, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::OneStop}},
        {"9600,E,7,2", {9600, QSerialPort::EvenParity, QSerialPort::Data7, QSerialPort::TwoStop}},
        {"19200,O,6,1.5", {19200, QSerialPort::OddParity, QSerialPort::Data6, QSerialPort::OneAndHalfStop}},
        {"115200,M,5,1", {115200, QSerialPort::MarkParity, QSerialPort::Data5, QSerialPort::OneStop}},
        {"110,S,8,2", {110, QSerialPort::SpaceParity, QSerialPort::Data8, QSerialPort::TwoStop}},
        {"31250,N,8,1", {31250, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::OneStop}},
        {"2147483647,N,8,1", {2147483647, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::OneStop}},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommSettings(c.text);
        ASSERT_TRUE(std::holds_alternative<SerialLineSettings>(parsed)) << c.text;
        EXPECT_EQ(std::get<SerialLineSettings>(parsed), c.expected) << c.text;
    }
}

TEST(CommSettings, TextsItCannotUseSayWhy) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "they are not baud rate, parity, data bits and stop bits separated by commas"},
        {"4800,N,8", "they are not baud rate, parity, data bits and stop bits separated by commas"},
        {"4800,N,8,1,1", "they are not baud rate, parity, data bits and stop bits separated by commas"},
        {"fast,N,8,1", "the baud rate is not a whole number above 0"},
        {"0,N,8,1", "the baud rate is not a whole number above 0"},
        {"-4800,N,8,1", "the baud rate is not a whole number above 0"},
        {"4800.5,N,8,1", "the baud rate is not a whole number above 0"},
        {" 4800,N,8,1", "the baud rate is not a whole number above 0"},
        {"99999999999,N,8,1", "the baud rate is above 2147483647"},
        {"4294967296,N,8,1", "the baud rate is above 2147483647"},
        {"2147483648,N,8,1", "the baud rate is above 2147483647"},
        {"0000000000002147483648,N,8,1", "the baud rate is above 2147483647"},
        {"-2147483649,N,8,1", "the baud rate is not a whole number above 0"},
        {"2147483648.5,N,8,1", "the baud rate is not a whole number above 0"},
        {"00000000000,N,8,1", "the baud rate is not a whole number above 0"},
        {"4800,X,8,1", "the parity is not N, E, O, M or S"},
        {"4800,n,8,1", "the parity is not N, E, O, M or S"},
        {"4800,,8,1", "the parity is not N, E, O, M or S"},
        {"4800,N,4,1", "the data bits are not 5, 6, 7 or 8"},
        {"4800,N,9,1", "the data bits are not 5, 6, 7 or 8"},
        {"4800,N,8,3", "the stop bits are not 1, 1.5 or 2"},
        {"4800,N,8,1 ", "the stop bits are not 1, 1.5 or 2"},
        {"4800,N,8,", "the stop bits are not 1, 1.5 or 2"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseCommSettings(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << '"' << c.text << '"';
        EXPECT_EQ(std::get<std::string>(parsed),
                  "cannot use the line settings \"" + std::string(c.text) + "\": " + c.reason);
    }
}

TEST(CommDevicePath, AnEntryInTheProgramFolderOrTheSerialPortOfThatNumber) {
    TempFolder folder;
    const std::filesystem::path root = folder.path();
    std::filesystem::create_symlink("/dev/ttyUSB0", root / "COM1");    // a link, to a device that need not exist
    std::filesystem::create_symlink("/nowhere/at/all", root / "COM2"); // a link to nothing still counts
    folder.write("COM3", "");                                          // any entry counts
    std::filesystem::create_directory(root / "COM10");

    const struct {
        int16_t port;
        std::optional<std::string> device;
    } cases[] = {
        {1, (root / "COM1").string()},
        {2, (root / "COM2").string()},
        {3, (root / "COM3").string()},
        {10, (root / "COM10").string()},
        {4, "/dev/ttyS3"},
        {11, "/dev/ttyS10"},
        {32767, "/dev/ttyS32766"},
        {0, std::nullopt},
        {-1, std::nullopt},
        {-32768, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(commDevicePath(root.string(), c.port), c.device) << "port " << c.port;
    }
    EXPECT_EQ(commDevicePath("/no/such/folder", 1), "/dev/ttyS0");
}

TEST(CommDevicePath, ALinkOpensTheDeviceItPointsToAndLinesNameBoth) {
    TempFolder folder;
    const std::filesystem::path root = folder.path();
    ASSERT_EQ(std::filesystem::canonical(root), root);
    folder.write("ttyGPS", "");  // stands in for the device
    const std::string device = (root / "ttyGPS").string();
    std::filesystem::create_symlink(device, root / "COM1");
    std::filesystem::create_symlink("ttyGPS", root / "COM2");           // relative to its folder
    std::filesystem::create_symlink(root / "COM1", root / "COM3");      // a link to a link
    std::filesystem::create_symlink("/nonexistent/ttyUSB7", root / "COM4");
    std::filesystem::create_symlink(root / "COM5", root / "COM5");      // a loop
    folder.write("COM6", "");

    const auto entry = [&](const char* name) { return (root / name).string(); };
    const struct {
        const char* legend;
        std::string entry;
        CommDevice expected;
    } cases[] = {
        {"link", entry("COM1"), {device, entry("COM1") + " (a link to " + device + ")", ""}},
        {"relative link", entry("COM2"), {device, entry("COM2") + " (a link to " + device + ")", ""}},
        {"link to a link", entry("COM3"), {device, entry("COM3") + " (a link to " + device + ")", ""}},
        {"device gone", entry("COM4"),
         {entry("COM4"), entry("COM4") + " (a link to /nonexistent/ttyUSB7)", "No such file or directory"}},
        {"loop", entry("COM5"),
         {entry("COM5"), entry("COM5") + " (a link to " + entry("COM5") + ")", "Too many levels of symbolic links"}},
        {"no link", entry("COM6"), {entry("COM6"), entry("COM6"), ""}},
        {"nothing there", entry("COM7"), {entry("COM7"), entry("COM7"), ""}},
    };
    for (const auto& c : cases) {
        const CommDevice resolved = resolveCommDevice(c.entry);
        EXPECT_EQ(resolved.path, c.expected.path) << c.legend;
        EXPECT_EQ(resolved.label, c.expected.label) << c.legend;
        EXPECT_EQ(resolved.gone, c.expected.gone) << c.legend;
    }
}

}  // namespace
