#pragma once

#include <QWidget>

#include <memory>

#include "main_window/main_form.h"

/// The program's one window: owns the form model and shows it.
class OrbalinWindow : public QWidget {
    Q_OBJECT

public:
    explicit OrbalinWindow(const QString& programFolder, QWidget* parent = nullptr);

    mainForm& form() { return *m_form; }

private:
    std::unique_ptr<mainForm> m_form;
};
