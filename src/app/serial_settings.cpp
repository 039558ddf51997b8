#include "serial_settings.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

std::vector<std::string_view> splitAtCommas(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return fields;
        }
        text.remove_prefix(comma + 1);
    }
}

std::optional<qint32> positiveNumber(std::string_view text) {
    qint32 value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// A whole number, only too large for the port's 32-bit rate.
bool digitsAbove32Bits(std::string_view text) {
    qint32 value = 0;
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range;
}

}  // namespace

std::variant<SerialLineSettings, std::string> parseCommSettings(std::string_view text) {
    const std::string prefix = "cannot use the line settings \"" + std::string(text) + "\": ";
    const std::vector<std::string_view> fields = splitAtCommas(text);
    if (fields.size() != 4) {
        return prefix + "they are not baud rate, parity, data bits and stop bits separated by commas";
    }
    SerialLineSettings settings;

    const auto baud = positiveNumber(fields[0]);
    if (!baud) {
        return prefix + (digitsAbove32Bits(fields[0]) ? "the baud rate is above 2147483647"
                                                      : "the baud rate is not a whole number above 0");
    }
    settings.baudRate = *baud;

    if (fields[1] == "N") {
        settings.parity = QSerialPort::NoParity;
    } else if (fields[1] == "E") {
        settings.parity = QSerialPort::EvenParity;
    } else if (fields[1] == "O") {
        settings.parity = QSerialPort::OddParity;
    } else if (fields[1] == "M") {
        settings.parity = QSerialPort::MarkParity;
    } else if (fields[1] == "S") {
        settings.parity = QSerialPort::SpaceParity;
    } else {
        return prefix + "the parity is not N, E, O, M or S";
    }

    const auto bits = positiveNumber(fields[2]);
    if (!bits || *bits < 5 || *bits > 8) {
        return prefix + "the data bits are not 5, 6, 7 or 8";
    }
    settings.dataBits = static_cast<QSerialPort::DataBits>(*bits);

    if (fields[3] == "1") {
        settings.stopBits = QSerialPort::OneStop;
    } else if (fields[3] == "1.5") {
        settings.stopBits = QSerialPort::OneAndHalfStop;
    } else if (fields[3] == "2") {
        settings.stopBits = QSerialPort::TwoStop;
    } else {
        return prefix + "the stop bits are not 1, 1.5 or 2";
    }
    return settings;
}

std::optional<std::string> commDevicePath(const std::string& programFolder, int16_t port) {
    if (port <= 0) {
        return std::nullopt;
    }
    const std::filesystem::path entry = std::filesystem::path(programFolder) / ("COM" + std::to_string(port));
    std::error_code ec;
    // The entry itself counts, even a link whose device is gone: opening it
    // then says so.
    if (std::filesystem::symlink_status(entry, ec).type() != std::filesystem::file_type::not_found && !ec) {
        return entry.string();
    }
    return "/dev/ttyS" + std::to_string(port - 1);
}

CommDevice resolveCommDevice(const std::string& entry) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(entry, ec)) {
        return {entry, entry, {}};
    }
    const std::filesystem::path device = std::filesystem::canonical(entry, ec);
    if (ec) {
        std::error_code unread;
        const std::filesystem::path target = std::filesystem::read_symlink(entry, unread);
        return {entry, unread ? entry : entry + " (a link to " + target.string() + ")", ec.message()};
    }
    return {device.string(), entry + " (a link to " + device.string() + ")", {}};
}
