#include "main_window/main_form.h"
#include "shared/global_funcs.h"

// The serial link's handlers; the push buttons and the receive path reach
// the form through these.

namespace {

// The device, the system's reason, and what to do where the user can.
std::string failureText(const CommFailure& failure) {
    std::string text = failure.device + ": " + failure.reason;
    if (failure.permissionDenied) {
        text += " (the user needs read and write access to the device, for example membership of the dialout group)";
    }
    return text;
}

}  // namespace

void mainForm::bStart_Click() {
    CommControl& comm = m_services.comm;
    comm.CommPort(vars.comPort);
    comm.Settings(vars.comSettings);
    comm.RThreshold(1);
    if (const auto failure = comm.PortOpen(true)) {
        // The port stays closed, and Listen stays the one button to press.
        writeMessage(failureText(*failure));
        return;
    }
    comm.InputMode(0);
    bStop.enabled = true;
    bStart.enabled = false;
}

void mainForm::bStop_Click() {
    if (!m_services.comm.PortOpen()) {
        return;
    }
    m_services.comm.PortOpen(false);
    bStop.enabled = false;
    bStart.enabled = true;
}

void mainForm::bSend_Click() {
    const std::string line = GlobalFuncs::toUpperAscii(GlobalFuncs::trimBlanks(tbSend.text)) + "\r\n";
    tbIncoming.text = line;
    if (!m_services.comm.PortOpen()) {
        writeMessage("the port is closed; nothing was sent");
        return;
    }
    m_services.comm.Output(line);
}

void mainForm::MSComm1_OnComm() {}

void mainForm::MSComm1_OnFailure(const CommFailure& failure) {
    // Closed as Stop closes it; the shell has closed the device already.
    if (m_services.comm.PortOpen()) {
        m_services.comm.PortOpen(false);
    }
    bStop.enabled = false;
    bStart.enabled = true;
    writeMessage(failureText(failure) + "; the port is closed");
}
