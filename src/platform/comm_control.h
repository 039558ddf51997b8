#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Why a port could not be opened, or why an open port stopped working.
struct CommFailure {
    std::string device;  // the device path, or the port as given when it names none
    std::string reason;  // the system's words
    bool permissionDenied = false;
};

/// The serial control: a port chosen by number, opened with a settings text
/// such as "4800,N,8,1". The shell raises the form's receive handler with
/// CommEvent 2 whenever characters have arrived, and reports a device that
/// fails while open to the form's failure handler.
class CommControl {
public:
    static constexpr int16_t kEvReceive = 2;

    virtual ~CommControl() = default;

    virtual void CommPort(int16_t port) = 0;
    virtual int16_t CommPort() const = 0;

    virtual void Settings(const std::string& settings) = 0;
    virtual std::string Settings() const = 0;

    /// Characters that raise one receive event.
    virtual void RThreshold(int16_t count) = 0;
    virtual int16_t RThreshold() const = 0;

    /// true opens the port with CommPort and Settings, false closes it.
    /// Opening can fail: the port then stays closed and the failure says why.
    virtual std::optional<CommFailure> PortOpen(bool open) = 0;
    virtual bool PortOpen() const = 0;

    /// What the last open could not set as the settings ask, as one line for
    /// the user; empty when the port is open as asked, or closed.
    virtual std::string openNote() const { return {}; }

    /// 0: received characters are handed over as text.
    virtual void InputMode(int16_t mode) = 0;
    virtual int16_t InputMode() const = 0;

    /// Every character received since the last read; reading empties the buffer.
    virtual std::string Input() = 0;
    /// As Input, into a string the caller keeps (its old text replaced), so
    /// that a delivery can reuse the memory of the one before.
    virtual void readInput(std::string& into) { into = Input(); }

    /// Sends the text as it stands, adding nothing.
    virtual void Output(std::string_view text) = 0;

    /// The code of the event being raised.
    virtual int16_t CommEvent() const = 0;
};
