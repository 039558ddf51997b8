#include "text_box_mirror.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <string_view>

namespace {

// The model keeps text as 8-bit bytes with CR LF line ends. The widget's
// document breaks the line at a CR or an LF alone too, so each of the
// three is one line break.
QString toDisplayText(std::string_view text) {
    QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

std::string fromDisplayText(QString shown) {
    shown.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return shown.toLatin1().toStdString();
}

// How many characters of the shown text the first count characters of text
// are. A CR LF is one line break, which a CR cut from its LF leaves to the
// LF; a count beyond the end is the whole text.
int displayLength(const std::string& text, std::size_t count) {
    count = std::min(count, text.size());
    std::size_t lineEnds = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos && at < count; at = text.find("\r\n", at + 2)) {
        ++lineEnds;
    }
    return static_cast<int>(count - lineEnds);
}

}  // namespace

TextBoxMirror::TextBoxMirror(QPlainTextEdit& edit, TextBox& box) : m_edit(edit), m_box(box) {
    connect(&m_edit, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_showing) {
            m_box.textEdited(fromDisplayText(m_edit.toPlainText()));
            m_shown = m_box.text();
        }
    });
}

void TextBoxMirror::show() {
    // Laying out text nobody sees costs more than all else an echoed
    // sentence does: a hidden box takes the edit told meanwhile, and its
    // caret, once it shows. Nothing can edit it before.
    if (!m_edit.isVisibleTo(m_edit.window())) {
        m_shownSelStart = std::numeric_limits<std::size_t>::max();
        return;
    }
    // Only a real change replaces the widget's text or moves its caret, so
    // what the user does in the box survives events that did not touch it.
    const TextEdit edit = m_box.takeEdit();
    const bool changed = edit != TextEdit{};
    if (changed) {
        m_showing = true;
        if (edit.newText) {
            m_edit.setPlainText(toDisplayText(m_box.text()));
        } else {
            cutAndAppend(edit);
        }
        m_showing = false;
        m_shown = m_box.text();
    }
    if (changed || m_box.selStart != m_shownSelStart) {
        placeCaret();
    }
}

// The widget lays out only the lines that change, not the whole text.
void TextBoxMirror::cutAndAppend(const TextEdit& edit) {
    const std::string& text = m_box.text();
    Q_ASSERT(edit.cut <= m_shown.size() && m_shown.size() - edit.cut + edit.appended == text.size());
    QTextDocument& document = *m_edit.document();
    // Two edits of their own: in one edit block the document reports a
    // single change from the cut to the end, all of whose lines are laid out again.
    QTextCursor cursor(&document);
    if (const int cut = displayLength(m_shown, edit.cut); cut > 0) {
        cursor.setPosition(cut, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    std::string_view appended = std::string_view(text).substr(text.size() - edit.appended);
    // The LF of a CR LF whose CR shows already adds no line break.
    if (edit.cut < m_shown.size() && m_shown.back() == '\r' && appended.starts_with('\n')) {
        appended.remove_prefix(1);
    }
    if (!appended.empty()) {
        // Moving to the end by position: moving by QTextCursor::End lays the text out.
        cursor.setPosition(document.characterCount() - 1);
        cursor.insertText(toDisplayText(appended));
    }
}

void TextBoxMirror::placeCaret() {
    m_shownSelStart = m_box.selStart;
    QTextCursor caret = m_edit.textCursor();
    caret.setPosition(displayLength(m_box.text(), m_box.selStart));
    m_edit.setTextCursor(caret);
    m_edit.ensureCursorVisible();
}
