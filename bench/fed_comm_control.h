#pragma once

#include <string>
#include <utility>

#include "shell_comm_control.h"

/// A serial control that is always open and hands over what the benchmark
/// delivers.
class FedCommControl : public ShellCommControl {
    Q_OBJECT

public:
    void CommPort(int16_t) override {}
    int16_t CommPort() const override { return 1; }
    void Settings(const std::string&) override {}
    std::string Settings() const override { return "4800,N,8,1"; }
    void RThreshold(int16_t) override {}
    int16_t RThreshold() const override { return 1; }
    std::optional<CommFailure> PortOpen(bool) override { return std::nullopt; }
    bool PortOpen() const override { return true; }
    void InputMode(int16_t) override {}
    int16_t InputMode() const override { return 0; }
    std::string Input() override { return std::exchange(pending, {}); }
    void Output(std::string_view) override {}
    int16_t CommEvent() const override { return kEvReceive; }

    /// Characters arrive, as the serial port signals them.
    void deliver(std::string text) {
        pending += text;
        emit received();
    }

    std::string pending;
};
