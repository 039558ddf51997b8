#include "text_box_edit.h"

#include <QMimeData>

// Qt 6.4 reads the first format of what is pasted without checking there is
// one, so an empty clipboard or selection would crash the program.
bool TextBoxEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source != nullptr && source->hasText() && QPlainTextEdit::canInsertFromMimeData(source);
}

void TextBoxEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText()) {
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}
