#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "form_painter.h"
#include "key_path.h"
#include "main_window/main_form.h"
#include "model_timer.h"
#include "picture_store.h"
#include "qt_clock.h"
#include "qt_window_host.h"
#include "shell_comm_control.h"
#include "text_box_mirror.h"
#include "widget_binding.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

/// The program's one window: owns the form model, paints it, and hosts the
/// real widgets that stand for its text boxes, push buttons and frame.
class OrbalinWindow : public QWidget {
    Q_OBJECT

public:
    /// Starts the form (its load handler runs here) over the given serial
    /// control, which must not be null.
    OrbalinWindow(const QString& programFolder, std::unique_ptr<ShellCommControl> comm, QWidget* parent = nullptr);
    ~OrbalinWindow() override;

    mainForm& form() { return *m_form; }

    /// The one way into the model: runs the handler, then brings the widgets,
    /// the timers and the screen in step with the model, repainting only what
    /// changed. Handlers may nest (a pass of pending events inside one); an
    /// exception is shown as a line of the raw-text box, and an unload
    /// requested by a handler closes the window once the outermost returns.
    /// A serial delivery passes shownChanged, which tells afterwards whether
    /// it changed anything the window shows; the window is then brought in
    /// step only at the end of the event loop's pass (or at flush), so a
    /// burst of deliveries costs one update.
    void dispatch(const std::function<void(mainForm&)>& handler,
                  const std::function<bool()>& shownChanged = nullptr);

    /// Brings the window in step now where a delivery left it for the end of
    /// the pass. User input does this before it reaches any widget; a test
    /// that reads the widgets right after serial text arrived calls it.
    void flush();

signals:
    /// The form unloaded the window; the program ends.
    void unloaded();

protected:
    void paintEvent(QPaintEvent* event) override;

    // The mouse on the picture buttons and the strip: the control under the
    // press keeps the mouse until the last button is released.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    /// Key preview: the form sees every key before the focused widget,
    /// which still gets it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using MouseHandler = void (mainForm::*)(int16_t, int16_t, float, float);
    /// A control with mouse handlers of the form's own; move may be none.
    struct MouseTarget {
        const ControlBase* control;
        MouseHandler down;
        MouseHandler move;
        MouseHandler up;
    };
    const MouseTarget* mouseTargetAt(QPointF position) const;
    void deliverMouse(const MouseTarget& target, MouseHandler handler, const QMouseEvent& event,
                      Qt::MouseButtons buttons);

    void createWidgets();
    void connectEvents();
    void syncWidgets();
    void afterEvent();

    PictureStore m_pictures;
    QtClock m_clock;
    QtWindowHost m_host;
    std::unique_ptr<ShellCommControl> m_comm;
    std::unique_ptr<mainForm> m_form;
    FormPainter m_painter{m_pictures};
    int m_handlerDepth = 0;
    bool m_unloadRequested = false;
    bool m_stale = false;  // a delivery changed what the window shows since it was last in step
    std::vector<DrawItem> m_painted;

    QPlainTextEdit* m_tbIncoming = nullptr;
    QGroupBox* m_frame3 = nullptr;
    QPlainTextEdit* m_tbSend = nullptr;
    QPushButton* m_bSend = nullptr;
    QPushButton* m_bStart = nullptr;
    QPushButton* m_bStop = nullptr;
    WidgetBinding m_incomingWidget;
    WidgetBinding m_frame3Widget;
    WidgetBinding m_sendWidget;
    WidgetBinding m_bSendWidget;
    WidgetBinding m_bStartWidget;
    WidgetBinding m_bStopWidget;
    std::unique_ptr<TextBoxMirror> m_incomingText;
    std::unique_ptr<TextBoxMirror> m_sendText;

    KeyPath m_keyPath;

    std::vector<MouseTarget> m_mouseTargets;
    const MouseTarget* m_mouseOwner = nullptr;

    ModelTimer* m_pointerBlink = nullptr;
    ModelTimer* m_timer1 = nullptr;
};
