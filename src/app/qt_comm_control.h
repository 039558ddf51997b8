#pragma once

#include <QSerialPort>

#include <optional>
#include <string>

#include "shell_comm_control.h"

/// What an error of an open port tells the user, the same words for every
/// error that ends the port's use; none for an error that leaves it working.
std::optional<std::string> lostDeviceReason(QSerialPort::SerialPortError error);

/// The serial control over a QSerialPort. Port N is the entry COM<N> in the
/// program's folder (a link opens the device it points to) or
/// /dev/ttyS<N-1>; the settings text is applied when the port opens.
class QtCommControl : public ShellCommControl {
    Q_OBJECT

public:
    explicit QtCommControl(std::string programFolder, QObject* parent = nullptr);

    void CommPort(int16_t port) override { m_commPort = port; }
    int16_t CommPort() const override { return m_commPort; }
    void Settings(const std::string& settings) override { m_settings = settings; }
    std::string Settings() const override { return m_settings; }
    void RThreshold(int16_t count) override { m_threshold = count; }
    int16_t RThreshold() const override { return m_threshold; }
    std::optional<CommFailure> PortOpen(bool open) override;
    bool PortOpen() const override { return m_port.isOpen(); }
    std::string openNote() const override { return m_openNote; }
    void InputMode(int16_t mode) override { m_inputMode = mode; }
    int16_t InputMode() const override { return m_inputMode; }
    std::string Input() override;
    void readInput(std::string& into) override;
    void Output(std::string_view text) override;
    int16_t CommEvent() const override { return m_event; }

    /// The device the open port reads, empty while closed.
    const std::string& device() const { return m_device; }

private:
    std::optional<CommFailure> openPort();
    void onReadyRead();
    void onError(QSerialPort::SerialPortError error);

    std::string m_programFolder;
    QSerialPort m_port;
    std::string m_device;
    std::string m_deviceLabel;  // what the lines name it by
    std::string m_openNote;
    int16_t m_commPort = 1;
    std::string m_settings;
    int16_t m_threshold = 0;
    int16_t m_inputMode = 0;
    int16_t m_event = 0;
    bool m_opening = false;  // errors now are the open's own, not a lost device
};
