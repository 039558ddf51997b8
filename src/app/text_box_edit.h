#pragma once

#include <QPlainTextEdit>

/// The widget of a text box: a plain text edit that takes from a paste or a
/// drop only data that carries text.
class TextBoxEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
