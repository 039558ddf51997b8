#pragma once

#include <string>

#include "shell_comm_control.h"

/// The serial control of a program built without a serial layer: every open
/// fails, saying so.
class NoSerialCommControl : public ShellCommControl {
    Q_OBJECT

public:
    using ShellCommControl::ShellCommControl;

    void CommPort(int16_t port) override { m_port = port; }
    int16_t CommPort() const override { return m_port; }
    void Settings(const std::string& settings) override { m_settings = settings; }
    std::string Settings() const override { return m_settings; }
    void RThreshold(int16_t count) override { m_threshold = count; }
    int16_t RThreshold() const override { return m_threshold; }
    std::optional<CommFailure> PortOpen(bool open) override;
    bool PortOpen() const override { return false; }
    void InputMode(int16_t mode) override { m_inputMode = mode; }
    int16_t InputMode() const override { return m_inputMode; }
    std::string Input() override { return {}; }
    void Output(std::string_view) override {}
    int16_t CommEvent() const override { return 0; }

private:
    int16_t m_port = 1;
    std::string m_settings;
    int16_t m_threshold = 0;
    int16_t m_inputMode = 0;
};
