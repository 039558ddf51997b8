#pragma once

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The lock file that names the device, in any directory a serial layer
/// keeps them in, with what it says of its holder; nothing when there is
/// none. A pseudo-terminal's number is handed out again as soon as its last
/// user lets go, which can be before that user's lock is gone.
inline std::optional<std::string> deviceLock(const std::string& device) {
    std::string name = device.substr(device.rfind("/dev/", 0) == 0 ? 5 : 0);
    std::replace(name.begin(), name.end(), '/', '_');
    for (const char* folder : {"/var/lock", "/run/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp", "/tmp",
                               "/var/tmp", "/var/lock/lockdev"}) {
        const std::filesystem::path lock = std::filesystem::path(folder) / ("LCK.." + name);
        std::error_code ec;
        if (std::filesystem::exists(lock, ec)) {
            std::ifstream in(lock);
            std::string pid, program;
            std::getline(in, pid);
            std::getline(in, program);
            return lock.string() + " (process " + pid + ", " + program + ")";
        }
    }
    return std::nullopt;
}

/// A pseudo-terminal pair. The slave is left closed in raw mode, for the
/// program to open (a serial port is opened exclusively); the test works
/// the master. A pair whose slave some lock already names is passed over,
/// so that no other process's lock can make the port look busy.
class PseudoTerminal {
public:
    PseudoTerminal() {
        int slave = -1;
        char name[256] = {};
        std::vector<int> passedOver;  // kept open while looking, so no number comes twice
        for (int tries = 0; tries < 64; ++tries) {
            if (openpty(&m_master, &slave, name, nullptr, nullptr) != 0) {
                m_master = -1;
                break;
            }
            if (!deviceLock(name)) {
                break;
            }
            close(slave);
            passedOver.push_back(std::exchange(m_master, -1));
        }
        for (int fd : passedOver) {
            close(fd);
        }
        if (m_master < 0) {
            return;
        }
        termios raw{};
        tcgetattr(slave, &raw);
        cfmakeraw(&raw);
        raw.c_cflag |= CLOCAL | CREAD;
        tcsetattr(slave, TCSANOW, &raw);
        close(slave);
        fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
        m_slavePath = name;
    }
    ~PseudoTerminal() { hangUp(); }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return m_master >= 0 && !m_slavePath.empty(); }
    const std::string& slavePath() const { return m_slavePath; }

    bool write(std::string_view bytes) const {
        return ::write(m_master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    /// What the other end has sent so far.
    std::string readAvailable() const {
        std::string bytes;
        char chunk[256];
        for (ssize_t n; (n = ::read(m_master, chunk, sizeof chunk)) > 0;) {
            bytes.append(chunk, static_cast<std::size_t>(n));
        }
        return bytes;
    }

    /// The line settings the other end has set.
    termios settings() const {
        termios t{};
        tcgetattr(m_master, &t);
        return t;
    }

    /// Closes the master: the other end sees the line go away.
    void hangUp() {
        if (m_master >= 0) {
            close(m_master);
            m_master = -1;
        }
    }

private:
    int m_master = -1;
    std::string m_slavePath;
};
