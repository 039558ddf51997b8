#include "orbalin_window.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>

#include <algorithm>
#include <exception>

#include "qt_comm_control.h"
#include "qt_colour.h"
#include "qt_font.h"
#include "twips.h"

namespace {

void placeWidget(QWidget& widget, const ControlBase& control, QPoint origin) {
    widget.setGeometry(pixelRect(control).translated(origin));
    widget.setVisible(control.visible);
}

void setColours(QWidget& widget, Colour back, Colour fore) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, toQColor(back));
    palette.setColor(QPalette::Text, toQColor(fore));
    widget.setPalette(palette);
}

// The model keeps text as 8-bit bytes with CR LF line ends.
QString toDisplayText(const std::string& text) {
    QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// Where a position in the model's text falls in the shown text; a
// position beyond the end is the end.
int displayPosition(const std::string& text, std::size_t position) {
    position = std::min(position, text.size());
    std::size_t lineEnds = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos && at + 1 < position;
         at = text.find("\r\n", at + 2)) {
        ++lineEnds;
    }
    return static_cast<int>(position - lineEnds);
}

std::string fromDisplayText(QString shown) {
    shown.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return shown.toLatin1().toStdString();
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
      m_comm(comm ? std::move(comm) : std::make_unique<QtCommControl>(programFolder.toStdString())),
      m_form(std::make_unique<mainForm>(FormServices{*m_comm, m_clock, m_pictures, m_host},
                                        programFolder.toStdString())) {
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
}

OrbalinWindow::~OrbalinWindow() = default;

void OrbalinWindow::TextBinding::show(const TextBox& box) {
    // Only a real change replaces the widget's text or moves its caret, so
    // what the user does in the box survives events that did not touch it.
    const bool newText = box.text != shown;
    if (newText) {
        shown = box.text;
        edit->setPlainText(toDisplayText(box.text));
    }
    if (newText || box.selStart != shownSelStart) {
        shownSelStart = box.selStart;
        QTextCursor caret = edit->textCursor();
        caret.setPosition(displayPosition(box.text, box.selStart));
        edit->setTextCursor(caret);
        edit->ensureCursorVisible();
    }
}

void OrbalinWindow::createWidgets() {
    mainForm& f = *m_form;

    m_tbIncoming = new QPlainTextEdit(this);
    m_tbIncoming->setObjectName(QStringLiteral("tbIncoming"));
    m_tbIncoming->setFrameShape(QFrame::NoFrame);
    m_tbIncoming->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_tbIncoming->setFont(toQFont(f.tbIncoming.font));

    m_frame3 = new QGroupBox(QString::fromStdString(f.Frame3.caption), this);
    m_frame3->setFont(toQFont(f.Frame3.font));
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    m_tbSend = new QPlainTextEdit(m_frame3);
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

    // What the user types is the model's text.
    auto bindText = [this](TextBinding& binding, QPlainTextEdit* edit, TextBox& box) {
        binding.edit = edit;
        connect(edit, &QPlainTextEdit::textChanged, this, [this, &binding, &box] {
            if (!m_syncing) {
                box.text = fromDisplayText(binding.edit->toPlainText());
                binding.shown = box.text;
            }
        });
    };
    bindText(m_incomingText, m_tbIncoming, f.tbIncoming);
    bindText(m_sendText, m_tbSend, f.tbSend);

    // The tab order of the description: Send, the send box, then the rest.
    setTabOrder(m_bSend, m_tbSend);
    setTabOrder(m_tbSend, m_tbIncoming);
    setTabOrder(m_tbIncoming, m_bStart);
    setTabOrder(m_bStart, m_bStop);
    m_bSend->setFocus();
}

void OrbalinWindow::syncWidgets() {
    const mainForm& f = *m_form;
    m_syncing = true;

    const QPoint pMapOrigin = pixelRect(f.pMap).topLeft();
    placeWidget(*m_tbIncoming, f.tbIncoming, pMapOrigin);
    m_tbIncoming->setVisible(f.pMap.visible && f.tbIncoming.visible);
    setColours(*m_tbIncoming, f.tbIncoming.backColor, f.tbIncoming.foreColor);
    m_incomingText.show(f.tbIncoming);

    placeWidget(*m_frame3, f.Frame3, QPoint(0, 0));
    placeWidget(*m_tbSend, f.tbSend, QPoint(0, 0));
    setColours(*m_tbSend, f.tbSend.backColor, f.tbSend.foreColor);
    m_sendText.show(f.tbSend);
    placeWidget(*m_bSend, f.bSend, QPoint(0, 0));
    m_bSend->setEnabled(f.bSend.enabled);

    placeWidget(*m_bStart, f.bStart, QPoint(0, 0));
    m_bStart->setEnabled(f.bStart.enabled);
    placeWidget(*m_bStop, f.bStop, QPoint(0, 0));
    m_bStop->setEnabled(f.bStop.enabled);

    m_syncing = false;
}

void OrbalinWindow::connectEvents() {
    m_pointerBlink = new ModelTimer([this] { return m_form->GPSPointer1.Timer1().interval_ms; },
                                    [this] { dispatch([](mainForm& f) { f.GPSPointer1.Timer1_Timer(); }); }, this);
    m_timer1 = new ModelTimer([this] { return m_form->Timer1.interval_ms; },
                              [this] { dispatch([](mainForm& f) { f.Timer1_Timer(); }); }, this);

    connect(m_bStart, &QPushButton::clicked, this, [this] { dispatch([](mainForm& f) { f.bStart_Click(); }); });
    connect(m_bStop, &QPushButton::clicked, this, [this] { dispatch([](mainForm& f) { f.bStop_Click(); }); });
    connect(m_bSend, &QPushButton::clicked, this, [this] { dispatch([](mainForm& f) { f.bSend_Click(); }); });

    connect(m_comm.get(), &ShellCommControl::received, this,
            [this] { dispatch([](mainForm& f) { f.MSComm1_OnComm(); }); });
    connect(m_comm.get(), &ShellCommControl::failed, this, [this](const CommFailure& failure) {
        dispatch([failure](mainForm& f) { f.MSComm1_OnFailure(failure); });
    });
}

void OrbalinWindow::dispatch(const std::function<void(mainForm&)>& handler) {
    ++m_handlerDepth;
    try {
        handler(*m_form);
    } catch (const std::exception& e) {
        m_form->writeMessage(std::string("internal error: ") + e.what());
    } catch (...) {
        m_form->writeMessage("internal error: unknown exception");
    }
    --m_handlerDepth;
    afterEvent();
    if (m_handlerDepth == 0 && m_unloadRequested) {
        m_unloadRequested = false;
        close();
        emit unloaded();
    }
}

void OrbalinWindow::afterEvent() {
    syncWidgets();
    m_pointerBlink->sync();
    m_timer1->sync();
    std::vector<DrawItem> now = m_painter.drawList(*m_form);
    const QRegion changed = FormPainter::changedRegion(m_painted, now);
    m_painted = std::move(now);
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void OrbalinWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    m_painter.paint(painter, *m_form);
}
