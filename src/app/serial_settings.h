#pragma once

#include <QSerialPort>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The serial control's settings text, "4800,N,8,1", taken apart.
struct SerialLineSettings {
    qint32 baudRate = 0;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    bool operator==(const SerialLineSettings&) const = default;
};

/// Baud rate, parity N/E/O/M/S, data bits 5 to 8 and stop bits 1, 1.5 or 2,
/// separated by commas; or why the text cannot be used.
std::variant<SerialLineSettings, std::string> parseCommSettings(std::string_view text);

/// The device that port number port opens: the entry COM<port> in the
/// program's folder when there is one (a link to the real device),
/// otherwise /dev/ttyS<port-1>. A port of 0 or below names none.
std::optional<std::string> commDevicePath(const std::string& programFolder, int16_t port);

/// What opening a port's entry opens, and how the lines name it. A link is
/// followed to the device it points to, so that the port's lock file names
/// that device, as every other serial program's lock does.
struct CommDevice {
    std::string path;   // what is opened
    std::string label;  // the entry as set up, with the device a link points to
    std::string gone;   // why the device a link points to is not there; empty when it is
    bool operator==(const CommDevice&) const = default;
};
CommDevice resolveCommDevice(const std::string& entry);
