#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "fake_shell_comm_control.h"

namespace {

// Pasting what holds no text, as an empty clipboard gives it, leaves either
// text box as it was; pasting text still inserts it.
TEST(TextBoxEdit, APasteWithoutTextLeavesTheBoxAsItWas) {
    WindowOverFakeComm w;
    for (const char* name : {"tbSend", "tbIncoming"}) {
        auto* box = w.window.findChild<QPlainTextEdit*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        box->setPlainText(QStringLiteral("ab"));
        box->moveCursor(QTextCursor::End);
        box->setFocus();
        auto paste = [&] {
            QKeyEvent ctrlV(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            QCoreApplication::sendEvent(box, &ctrlV);
        };

        QGuiApplication::clipboard()->setMimeData(new QMimeData);
        paste();
        EXPECT_EQ(box->toPlainText(), QStringLiteral("ab")) << name << ": empty clipboard";

        auto* image = new QMimeData;
        image->setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
        QGuiApplication::clipboard()->setMimeData(image);
        paste();
        EXPECT_EQ(box->toPlainText(), QStringLiteral("ab")) << name << ": no text on the clipboard";

        QGuiApplication::clipboard()->setText(QStringLiteral("$PSRF"));
        paste();
        EXPECT_EQ(box->toPlainText(), QStringLiteral("ab$PSRF")) << name << ": text";
    }
}

}  // namespace
