#include "no_serial_comm_control.h"

std::optional<CommFailure> NoSerialCommControl::PortOpen(bool open) {
    if (!open) {
        return std::nullopt;
    }
    return CommFailure{"COM" + std::to_string(m_port), "no serial layer is built into this program", false};
}
