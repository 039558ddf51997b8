#include "qt_comm_control.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "serial_settings.h"

std::optional<std::string> lostDeviceReason(QSerialPort::SerialPortError error) {
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError) {
        return std::nullopt;
    }
    // Qt reports the end of input (the other end hung up) on several paths,
    // with whatever system error was left over ("Resource temporarily
    // unavailable" from a read that found nothing), so its words are no
    // guide: every loss is told alike.
    return "the device can no longer be read";
}

QtCommControl::QtCommControl(std::string programFolder, QObject* parent)
    : ShellCommControl(parent), m_programFolder(std::move(programFolder)) {
    connect(&m_port, &QSerialPort::readyRead, this, &QtCommControl::onReadyRead);
    connect(&m_port, &QSerialPort::errorOccurred, this, &QtCommControl::onError);
}

std::optional<CommFailure> QtCommControl::PortOpen(bool open) {
    if (open) {
        return m_port.isOpen() ? std::nullopt : openPort();
    }
    m_port.close();
    m_device.clear();
    m_deviceLabel.clear();
    m_openNote.clear();
    return std::nullopt;
}

std::optional<CommFailure> QtCommControl::openPort() {
    const std::optional<std::string> entry = commDevicePath(m_programFolder, m_commPort);
    if (!entry) {
        const std::string port = std::to_string(m_commPort);
        return CommFailure{"COM" + port, "port " + port + " names no serial device", false};
    }
    const CommDevice device = resolveCommDevice(*entry);
    if (!device.gone.empty()) {
        return CommFailure{device.label, device.gone, false};
    }
    const auto settings = parseCommSettings(m_settings);
    if (const auto* reason = std::get_if<std::string>(&settings)) {
        return CommFailure{device.label, *reason, false};
    }
    const auto& line = std::get<SerialLineSettings>(settings);
    m_port.setPortName(QString::fromStdString(device.path));
    m_port.setBaudRate(line.baudRate);
    m_port.setParity(line.parity);
    m_port.setDataBits(line.dataBits);
    // A serial line here has one or two stop bits, none between.
    const bool oneAndHalf = line.stopBits == QSerialPort::OneAndHalfStop;
    m_port.setStopBits(oneAndHalf ? QSerialPort::OneStop : line.stopBits);

    m_opening = true;
    const bool opened = m_port.open(QIODevice::ReadWrite);
    m_opening = false;
    if (!opened) {
        // Qt reports a busy device as a permission error too; only the
        // device's own access rights call for the dialout hint.
        const bool denied = m_port.error() == QSerialPort::PermissionError &&
                            ::access(device.path.c_str(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM);
        CommFailure failure{device.label, m_port.errorString().toStdString(), denied};
        m_port.clearError();
        return failure;
    }
    m_device = device.path;
    m_deviceLabel = device.label;
    if (oneAndHalf) {
        m_openNote = device.label + ": 1.5 stop bits are not available, so the port uses 1 stop bit";
    }
    return std::nullopt;
}

std::string QtCommControl::Input() {
    std::string text;
    readInput(text);
    return text;
}

void QtCommControl::readInput(std::string& into) {
    into.resize(static_cast<std::size_t>(std::max<qint64>(m_port.bytesAvailable(), 0)));
    const qint64 read = m_port.read(into.data(), static_cast<qint64>(into.size()));
    into.resize(static_cast<std::size_t>(std::max<qint64>(read, 0)));
}

void QtCommControl::Output(std::string_view text) {
    m_port.write(text.data(), static_cast<qint64>(text.size()));
}

void QtCommControl::onReadyRead() {
    if (m_threshold <= 0 || m_port.bytesAvailable() < m_threshold) {
        return;
    }
    const int16_t outer = std::exchange(m_event, kEvReceive);
    emit received();
    m_event = outer;
}

void QtCommControl::onError(QSerialPort::SerialPortError error) {
    const std::optional<std::string> reason = lostDeviceReason(error);
    if (m_opening || !m_port.isOpen() || !reason) {
        return;
    }
    // The device went away or stopped working: nothing more will come.
    CommFailure failure{m_deviceLabel, *reason, false};
    m_port.close();
    m_port.clearError();
    m_device.clear();
    m_deviceLabel.clear();
    m_openNote.clear();
    emit failed(failure);
}
