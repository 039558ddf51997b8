#pragma once

#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/comm_control.h"

/// A serial control that tests feed and read. Every member the form sets is
/// logged in order ("CommPort=1", "PortOpen=true" ...).
class FakeCommControl : public CommControl {
public:
    void CommPort(int16_t port) override { m_port = port; log("CommPort=" + std::to_string(port)); }
    int16_t CommPort() const override { return m_port; }
    void Settings(const std::string& settings) override { m_settings = settings; log("Settings=" + settings); }
    std::string Settings() const override { return m_settings; }
    void RThreshold(int16_t count) override { m_threshold = count; log("RThreshold=" + std::to_string(count)); }
    int16_t RThreshold() const override { return m_threshold; }
    std::optional<CommFailure> PortOpen(bool open) override {
        log(open ? "PortOpen=true" : "PortOpen=false");
        if (open && openFailure) {
            return openFailure;
        }
        m_open = open;
        return std::nullopt;
    }
    bool PortOpen() const override { return m_open; }
    std::string openNote() const override { return m_open ? note : std::string(); }
    void InputMode(int16_t mode) override { m_inputMode = mode; log("InputMode=" + std::to_string(mode)); }
    int16_t InputMode() const override { return m_inputMode; }
    std::string Input() override {
        ++reads;
        return std::exchange(pending, {});
    }
    void Output(std::string_view text) override { written.emplace_back(text); }
    int16_t CommEvent() const override { return event; }

    // What the test sets.
    std::string pending;                     // what the next Input returns
    int16_t event = CommControl::kEvReceive;  // the code CommEvent reports
    std::optional<CommFailure> openFailure;  // every open fails with this
    std::string note;                        // what an open port's openNote says

    // What the test reads.
    std::vector<std::string> calls;
    std::vector<std::string> written;
    int reads = 0;

private:
    void log(std::string entry) { calls.push_back(std::move(entry)); }

    int16_t m_port = 0;
    std::string m_settings;
    int16_t m_threshold = 0;
    int16_t m_inputMode = 0;
    bool m_open = false;
};
