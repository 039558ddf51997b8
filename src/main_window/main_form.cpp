#include "main_window/main_form.h"

#include <utility>

mainForm::mainForm(std::string programFolder) : m_programFolder(std::move(programFolder)) {
    while (m_programFolder.size() > 1 && m_programFolder.back() == '/') {
        m_programFolder.pop_back();
    }
    describeWindow();
}

void mainForm::Form_Load() {
    readMapIndex();
    readConfigFile();
    vars.curMap = 1;
}
