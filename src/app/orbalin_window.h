#pragma once

#include <QWidget>

#include <memory>
#include <vector>

#include "form_painter.h"
#include "main_window/main_form.h"
#include "model_timer.h"
#include "picture_store.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

/// The program's one window: owns the form model, paints it, and hosts the
/// real widgets that stand for its text boxes, push buttons and frame.
class OrbalinWindow : public QWidget {
    Q_OBJECT

public:
    explicit OrbalinWindow(const QString& programFolder, QWidget* parent = nullptr);
    ~OrbalinWindow() override;

    mainForm& form() { return *m_form; }

    /// Brings the widgets, the timers and the screen in step with the model
    /// after an event was fed into it; repaints only what changed.
    void afterEvent();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createWidgets();
    void syncWidgets();

    std::unique_ptr<mainForm> m_form;
    PictureStore m_pictures;
    FormPainter m_painter{m_pictures};
    std::vector<DrawItem> m_painted;

    QPlainTextEdit* m_tbIncoming = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QPlainTextEdit* m_tbSend = nullptr;
    QPushButton* m_bSend = nullptr;
    QPushButton* m_bStart = nullptr;
    QPushButton* m_bStop = nullptr;
    bool m_syncing = false;  // widget updates made by syncWidgets, not by the user

    /// A text box's widget and the model text it shows.
    struct TextBinding {
        QPlainTextEdit* edit = nullptr;
        std::string shown;
        bool show(const std::string& text);
    };
    TextBinding m_incomingText;
    TextBinding m_sendText;

    ModelTimer* m_pointerBlink = nullptr;
};
