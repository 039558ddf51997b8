#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// Every letter of the Latin-1 text upper-cased. A small letter of Latin-1
// lies 0x20 above its capital, but the division sign is no letter, and
// sharp s, y with diaeresis, micro sign and the ordinal indicators have no
// capital in Latin-1.
std::string toUpperLatin1(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)) {
            c = static_cast<char>(byte - 0x20);
        }
    }
    return upper;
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
    if (const std::string note = comm.openNote(); !note.empty()) {
        writeMessage(note);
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
    const std::string line = toUpperLatin1(GlobalFuncs::trimBlanks(tbSend.text())) + "\r\n";
    tbIncoming.setText(line);
    if (!m_services.comm.PortOpen()) {
        writeMessage("the port is closed; nothing was sent");
        return;
    }
    m_services.comm.Output(line);
}

void mainForm::MSComm1_OnComm() {
    CommControl& comm = m_services.comm;
    if (comm.CommEvent() != CommControl::kEvReceive) {
        return;
    }
    comm.readInput(vars.rxArrived);
    vars.rxBuffer.append(vars.rxArrived);
    while (std::optional<std::string> sentence = vars.rxBuffer.nextSentence()) {
        vars.nmeaSentence = std::move(*sentence);
        // The echo: the box is cut to its newest 2048 characters before the
        // sentence goes on its end, where the caret follows it.
        constexpr std::size_t kEchoKept = 2048;
        if (tbIncoming.text().size() > kEchoKept) {
            tbIncoming.cutFront(tbIncoming.text().size() - kEchoKept);
        }
        tbIncoming.append(vars.nmeaSentence);
        tbIncoming.selStart = tbIncoming.text().size();
        parseNMEA(vars.nmeaSentence);
    }
}

void mainForm::MSComm1_OnFailure(const CommFailure& failure) {
    // Closed as Stop closes it; the shell has closed the device already.
    if (m_services.comm.PortOpen()) {
        m_services.comm.PortOpen(false);
    }
    bStop.enabled = false;
    bStart.enabled = true;
    writeMessage(failureText(failure) + "; the port is closed");
}
