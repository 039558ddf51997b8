#pragma once

#include <string>

#include "shared/global_vars.h"

/// The main window: its controls, its handlers and the shared state.
class mainForm {
public:
    /// programFolder is the folder that holds the program's file.
    explicit mainForm(std::string programFolder);

    // --- Start-up
    void Form_Load();

    // --- Configuration file and map index
    std::string programFolder() const { return m_programFolder; }
    std::string mapFolder() const;
    std::string mapIndexPath() const;
    std::string configFilePath() const;
    void readMapIndex();
    void readConfigFile();

    // --- Shared state
    GlobalVars vars;

private:
    std::string m_programFolder;
};
