#include "orbalin_window.h"

#include <QAbstractEventDispatcher>
#include <QGroupBox>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdint>
#include <exception>

#include "detectable_auto_repeat.h"
#include "key_codes.h"
#include "qt_font.h"
#include "text_box_edit.h"
#include "twips.h"

namespace {

// What the user does: it must meet widgets that show the model as it is.
bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

QIcon globeIcon() {
    QIcon icon;
    icon.addFile(PictureStore::resourcePath("icon/globe_16"), QSize(16, 16));
    icon.addFile(PictureStore::resourcePath("icon/globe_32"), QSize(32, 32));
    return icon;
}

}  // namespace

OrbalinWindow::OrbalinWindow(const QString& programFolder, std::unique_ptr<ShellCommControl> comm, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint),
      m_host(*this, [this] { m_unloadRequested = true; }),
      m_comm(std::move(comm)),
      m_form(std::make_unique<mainForm>(FormServices{*m_comm, m_clock, m_pictures, m_host},
                                        programFolder.toStdString())),
      m_keyPath(
          [this](bool down, int16_t keyCode, int16_t shift) {
              if (down) {
                  dispatch([=](mainForm& f) { f.Form_KeyDown(keyCode, shift); });
              } else {
                  dispatch([=](mainForm& f) { f.Form_KeyUp(keyCode, shift); });
              }
          },
          this) {
    setWindowTitle(QString::fromStdString(m_form->Caption));
    setWindowIcon(globeIcon());
    setFixedSize(toPx(m_form->clientWidth_twips), toPx(m_form->clientHeight_twips));
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    createWidgets();
    connectEvents();
    dispatch([](mainForm& f) { f.Form_Load(); });
    if (m_form->KeyPreview) {
        m_keyPath.setReleasesAreReal(requestDetectableAutoRepeat());
    }
    // Every event passes here: user input first brings the widgets in step.
    qApp->installEventFilter(this);
    // The end of a pass: the loop is about to wait for more events.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &OrbalinWindow::flush);
}

OrbalinWindow::~OrbalinWindow() = default;

void OrbalinWindow::createWidgets() {
    mainForm& f = *m_form;

    m_tbIncoming = new TextBoxEdit(this);
    m_tbIncoming->setObjectName(QStringLiteral("tbIncoming"));
    m_tbIncoming->setFrameShape(QFrame::NoFrame);
    m_tbIncoming->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_tbIncoming->setFont(toQFont(f.tbIncoming.font));
    // The echo changes with every sentence and is nothing of the user's to
    // undo; without undo the document also lets go of the text it drops.
    m_tbIncoming->setUndoRedoEnabled(false);

    m_frame3 = new QGroupBox(QString::fromStdString(f.Frame3.caption), this);
    m_frame3->setFont(toQFont(f.Frame3.font));
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_tbSend = new TextBoxEdit(m_frame3);
    m_tbSend->setObjectName(QStringLiteral("tbSend"));
    m_tbSend->setFont(toQFont(f.tbSend.font));
    m_tbSend->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_bSend = new QPushButton(QString::fromStdString(f.bSend.caption), m_frame3);
    m_bSend->setFont(toQFont(f.bSend.font));
    m_bSend->setObjectName(QStringLiteral("bSend"));

    m_bStart = new QPushButton(QString::fromStdString(f.bStart.caption), this);
    m_bStart->setFont(toQFont(f.bStart.font));
    m_bStart->setObjectName(QStringLiteral("bStart"));
    m_bStop = new QPushButton(QString::fromStdString(f.bStop.caption), this);
    m_bStop->setFont(toQFont(f.bStop.font));
    m_bStop->setObjectName(QStringLiteral("bStop"));

    m_incomingWidget = WidgetBinding(*m_tbIncoming);
    m_frame3Widget = WidgetBinding(*m_frame3);
    m_sendWidget = WidgetBinding(*m_tbSend);
    m_bSendWidget = WidgetBinding(*m_bSend);
    m_bStartWidget = WidgetBinding(*m_bStart);
    m_bStopWidget = WidgetBinding(*m_bStop);
    m_incomingText = std::make_unique<TextBoxMirror>(*m_tbIncoming, f.tbIncoming);
    m_sendText = std::make_unique<TextBoxMirror>(*m_tbSend, f.tbSend);

    // The tab order of the description: Send, the send box, then the rest.
    setTabOrder(m_bSend, m_tbSend);
    setTabOrder(m_tbSend, m_tbIncoming);
    setTabOrder(m_tbIncoming, m_bStart);
    setTabOrder(m_bStart, m_bStop);
    m_bSend->setFocus();
}

void OrbalinWindow::syncWidgets() {
    const mainForm& f = *m_form;

    const QPoint pMapOrigin = pixelRect(f.pMap).topLeft();
    m_incomingWidget.place(pixelRect(f.tbIncoming).translated(pMapOrigin), f.pMap.visible && f.tbIncoming.visible);
    m_incomingWidget.colour(f.tbIncoming.backColor, f.tbIncoming.foreColor);
    m_incomingText->show();

    m_frame3Widget.place(pixelRect(f.Frame3), f.Frame3.visible);
    m_sendWidget.place(pixelRect(f.tbSend), f.tbSend.visible);
    m_sendWidget.colour(f.tbSend.backColor, f.tbSend.foreColor);
    m_sendText->show();
    m_bSendWidget.place(pixelRect(f.bSend), f.bSend.visible);
    m_bSendWidget.enable(f.bSend.enabled);

    m_bStartWidget.place(pixelRect(f.bStart), f.bStart.visible);
    m_bStartWidget.enable(f.bStart.enabled);
    m_bStopWidget.place(pixelRect(f.bStop), f.bStop.visible);
    m_bStopWidget.enable(f.bStop.enabled);
}

void OrbalinWindow::connectEvents() {
    mainForm& model = *m_form;
    m_mouseTargets = {
        {&model.ibMap1, &mainForm::ibMap1_MouseDown, nullptr, &mainForm::ibMap1_MouseUp},
        {&model.ibData, &mainForm::ibData_MouseDown, nullptr, &mainForm::ibData_MouseUp},
        {&model.ibSatP, &mainForm::ibSatP_MouseDown, nullptr, &mainForm::ibSatP_MouseUp},
        {&model.ibOnOff, &mainForm::ibOnOff_MouseDown, nullptr, &mainForm::ibOnOff_MouseUp},
        {&model.ibLeft, &mainForm::ibLeft_MouseDown, nullptr, &mainForm::ibLeft_MouseUp},
        {&model.ibUp, &mainForm::ibUp_MouseDown, nullptr, &mainForm::ibUp_MouseUp},
        {&model.ibDwn, &mainForm::ibDwn_MouseDown, nullptr, &mainForm::ibDwn_MouseUp},
        {&model.ibRight, &mainForm::ibRight_MouseDown, nullptr, &mainForm::ibRight_MouseUp},
        {&model.Image4, &mainForm::Image4_MouseDown, &mainForm::Image4_MouseMove, &mainForm::Image4_MouseUp},
    };
    // Moves over the strip reach it also while no button is held.
    setMouseTracking(true);

    m_pointerBlink = new ModelTimer([this] { return m_form->GPSPointer1.Timer1().interval_ms; },
                                    [this] { dispatch([](mainForm& f) { f.GPSPointer1.Timer1_Timer(); }); }, this);
    m_timer1 = new ModelTimer([this] { return m_form->Timer1.interval_ms; },
                              [this] { dispatch([](mainForm& f) { f.Timer1_Timer(); }); }, this);

    connect(m_bStart, &QPushButton::clicked, this, [this] { dispatch([](mainForm& f) { f.bStart_Click(); }); });
    connect(m_bStop, &QPushButton::clicked, this, [this] { dispatch([](mainForm& f) { f.bStop_Click(); }); });
    connect(m_bSend, &QPushButton::clicked, this, [this] { dispatch([](mainForm& f) { f.bSend_Click(); }); });

    connect(m_comm.get(), &ShellCommControl::received, this, [this] {
        // Text that completes no sentence changes only the receive buffer,
        // which nothing shows; most deliveries at 4800 baud are such text.
        const std::uint64_t cut = m_form->vars.rxBuffer.sentencesCut();
        dispatch([](mainForm& f) { f.MSComm1_OnComm(); },
                 [this, cut] { return m_form->vars.rxBuffer.sentencesCut() != cut; });
    });
    connect(m_comm.get(), &ShellCommControl::failed, this, [this](const CommFailure& failure) {
        dispatch([failure](mainForm& f) { f.MSComm1_OnFailure(failure); });
    });
}

void OrbalinWindow::mousePressEvent(QMouseEvent* event) {
    if (m_mouseOwner == nullptr) {
        m_mouseOwner = mouseTargetAt(event->position());
    }
    if (m_mouseOwner != nullptr) {
        deliverMouse(*m_mouseOwner, m_mouseOwner->down, *event, event->button());
    }
}

void OrbalinWindow::mouseMoveEvent(QMouseEvent* event) {
    const MouseTarget* target = m_mouseOwner != nullptr ? m_mouseOwner : mouseTargetAt(event->position());
    if (target != nullptr && target->move != nullptr) {
        deliverMouse(*target, target->move, *event, event->buttons());
    }
}

void OrbalinWindow::mouseReleaseEvent(QMouseEvent* event) {
    const MouseTarget* owner = m_mouseOwner;
    if (event->buttons() == Qt::NoButton) {
        m_mouseOwner = nullptr;
    }
    if (owner != nullptr) {
        deliverMouse(*owner, owner->up, *event, event->button());
    }
}

const OrbalinWindow::MouseTarget* OrbalinWindow::mouseTargetAt(QPointF position) const {
    const ControlRef* hit = m_form->controlAt(static_cast<float>(position.x() * kTwipsPerPixel),
                                              static_cast<float>(position.y() * kTwipsPerPixel));
    if (hit == nullptr) {
        return nullptr;
    }
    for (const MouseTarget& target : m_mouseTargets) {
        if (target.control == hit->control) {
            return &target;
        }
    }
    return nullptr;
}

// X and Y are relative to the control that has the mouse, in twips; the
// targets lie directly on the window. They are worked out when the handler
// runs, from the pointer on the screen less the window's place as the handler
// reads it: the event's own position is relative to where the window stood
// when the event was queued, and in a fast drag the window has moved since.
void OrbalinWindow::deliverMouse(const MouseTarget& target, MouseHandler handler, const QMouseEvent& event,
                                 Qt::MouseButtons buttons) {
    const int16_t button = buttonCode(buttons);
    const int16_t shift = shiftCode(event.modifiers());
    const QPointF onScreen = event.globalPosition();
    const ControlBase* control = target.control;
    dispatch([=, this](mainForm& f) {
        const float x = static_cast<float>(onScreen.x() * kTwipsPerPixel) - m_host.Left() - control->left;
        const float y = static_cast<float>(onScreen.y() * kTwipsPerPixel) - m_host.Top() - control->top;
        (f.*handler)(button, shift, x, y);
    });
}

bool OrbalinWindow::eventFilter(QObject* watched, QEvent* event) {
    if (m_stale && isUserInput(event->type())) {
        flush();
    }
    if (!m_form->KeyPreview) {
        return QWidget::eventFilter(watched, event);
    }
    // A key goes first to the focused widget, or to the window when none
    // has the focus; what a child leaves goes on to its parents, and is
    // not seen again here.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        watched == (focusWidget() != nullptr ? focusWidget() : this)) {
        m_keyPath.key(*static_cast<QKeyEvent*>(event), watched == m_tbSend);
    }
    return QWidget::eventFilter(watched, event);
}

void OrbalinWindow::dispatch(const std::function<void(mainForm&)>& handler,
                             const std::function<bool()>& shownChanged) {
    ++m_handlerDepth;
    bool threw = true;
    try {
        handler(*m_form);
        threw = false;
    } catch (const std::exception& e) {
        m_form->writeMessage(std::string("internal error: ") + e.what());
    } catch (...) {
        m_form->writeMessage("internal error: unknown exception");
    }
    --m_handlerDepth;
    if (!shownChanged) {
        afterEvent();
    } else if (threw || shownChanged()) {
        m_stale = true;
    }
    if (m_handlerDepth == 0 && m_unloadRequested) {
        m_unloadRequested = false;
        close();
        emit unloaded();
    }
}

void OrbalinWindow::flush() {
    if (m_stale) {
        afterEvent();
    }
}

void OrbalinWindow::afterEvent() {
    m_stale = false;
    syncWidgets();
    m_pointerBlink->sync();
    m_timer1->sync();
    const QRegion changed = m_painter.update(m_painted, *m_form);
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void OrbalinWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    // The draw list kept in step with the model: building it afresh for each
    // paint would do the update's work twice.
    m_painter.paint(painter, m_painted);
}
