#pragma once

#include <QObject>

#include <cstddef>
#include <string>

#include "main_window/form_controls.h"

class QPlainTextEdit;

/// A text box of the model shown in its widget: the widget takes the edit
/// the box tells, shows each CR LF as one line break, and puts its caret
/// where the box has it; what the user types becomes the box's text.
class TextBoxMirror : public QObject {
public:
    TextBoxMirror(QPlainTextEdit& edit, TextBox& box);

    /// Brings the widget in step with the box.
    void show();

private:
    void cutAndAppend(const TextEdit& edit);
    void placeCaret();

    QPlainTextEdit& m_edit;
    TextBox& m_box;
    std::string m_shown;  // the box's text as the widget shows it
    std::size_t m_shownSelStart = 0;
    bool m_showing = false;  // the widget changes because the box did, not the user
};
