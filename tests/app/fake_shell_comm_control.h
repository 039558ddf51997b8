#pragma once

#include <memory>
#include <string>

#include "orbalin_window.h"
#include "shell_comm_control.h"
#include "support/fake_comm_control.h"
#include "support/temp_folder.h"

/// The core's fake serial control as the window sees a serial control: what
/// the test feeds arrives when it calls deliver().
class FakeShellCommControl : public ShellCommControl {
    Q_OBJECT

public:
    explicit FakeShellCommControl(FakeCommControl& fake) : m_fake(fake) {}
    /// Over a fake of its own that nothing feeds: a window that must not open a real port.
    FakeShellCommControl() : m_owned(std::make_unique<FakeCommControl>()), m_fake(*m_owned) {}

    void CommPort(int16_t port) override { m_fake.CommPort(port); }
    int16_t CommPort() const override { return m_fake.CommPort(); }
    void Settings(const std::string& settings) override { m_fake.Settings(settings); }
    std::string Settings() const override { return m_fake.Settings(); }
    void RThreshold(int16_t count) override { m_fake.RThreshold(count); }
    int16_t RThreshold() const override { return m_fake.RThreshold(); }
    std::optional<CommFailure> PortOpen(bool open) override { return m_fake.PortOpen(open); }
    bool PortOpen() const override { return m_fake.PortOpen(); }
    std::string openNote() const override { return m_fake.openNote(); }
    void InputMode(int16_t mode) override { m_fake.InputMode(mode); }
    int16_t InputMode() const override { return m_fake.InputMode(); }
    std::string Input() override { return m_fake.Input(); }
    void Output(std::string_view text) override { m_fake.Output(text); }
    int16_t CommEvent() const override { return m_fake.CommEvent(); }

    void deliver(const std::string& text) {
        m_fake.pending += text;
        emit received();
    }

private:
    std::unique_ptr<FakeCommControl> m_owned;
    FakeCommControl& m_fake;
};

/// The program's window started in a folder of its own over the fake serial control.
struct WindowOverFakeComm {
    TempFolder folder;
    FakeCommControl comm;
    FakeShellCommControl* shellComm = new FakeShellCommControl(comm);  // owned by the window
    OrbalinWindow window{QString::fromStdString(folder.path().string()), std::unique_ptr<ShellCommControl>(shellComm)};

    /// Serial text arrives, and the window is brought in step as at the end
    /// of the event loop's pass.
    void arrive(const std::string& text) {
        shellComm->deliver(text);
        window.flush();
    }
};
