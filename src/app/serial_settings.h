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
