#include "main_window/main_form.h"

#include <utility>

mainForm::mainForm(FormServices services, std::string programFolder)
    : m_services(services), m_programFolder(std::move(programFolder)) {
    while (m_programFolder.size() > 1 && m_programFolder.back() == '/') {
        m_programFolder.pop_back();
    }
    describeWindow();
}

void mainForm::writeMessage(const std::string& text) {
    tbIncoming.append("> " + text + "\r\n");
    tbIncoming.selStart = tbIncoming.text().size();  // the line shows
}
