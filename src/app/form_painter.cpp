#include "form_painter.h"

#include <QHash>
#include <QRect>

#include <algorithm>
#include <string>
#include <type_traits>

#include "control_painters.h"
#include "qt_colour.h"
#include "qt_font.h"
#include "twips.h"

namespace {

template <class T>
const T& as(const ControlRef& ref) {
    return static_cast<const T&>(*ref.control);
}

// Appends the bytes of plain values, so two looks are equal exactly when
// their values were; the draw list is built after every event, so this is
// kept to plain copies.
class LookWriter {
public:
    explicit LookWriter(QByteArray& bytes) : m_bytes(bytes) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    LookWriter& operator<<(T value) {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    LookWriter& operator<<(const std::string& s) {
        *this << s.size();
        m_bytes.append(s.data(), static_cast<qsizetype>(s.size()));
        return *this;
    }
    LookWriter& operator<<(const Font& f) { return *this << f.name << f.size_pt << f.bold; }
    LookWriter& operator<<(const LineElement& l) {
        return *this << l.x1_twips << l.y1_twips << l.x2_twips << l.y2_twips << l.BorderColor << l.Visible;
    }
    LookWriter& operator<<(const QRect& r) { return *this << r.x() << r.y() << r.width() << r.height(); }

private:
    QByteArray& m_bytes;
};

// Everything a control's pixels depend on, besides its place.
QByteArray lookOf(const ControlRef& ref) {
    QByteArray look;
    look.reserve(64);
    LookWriter out(look);
    out << static_cast<int>(ref.kind);
    switch (ref.kind) {
        case ControlKind::label: {
            const auto& l = as<Label>(ref);
            out << l.caption << l.foreColor << static_cast<int>(l.alignment) << l.transparent << l.font;
            break;
        }
        case ControlKind::shape: {
            const auto& s = as<Shape>(ref);
            out << s.borderColor << s.fillColor << s.solidFill;
            break;
        }
        case ControlKind::picture:
        case ControlKind::pictureButton:
            out << as<PictureControl>(ref).picture().id;
            break;
        case ControlKind::picturePanel:
            out << as<PicturePanel>(ref).backColor;
            break;
        case ControlKind::satellite: {
            const auto& s = as<Satellite>(ref);
            out << s.BorderColor() << s.FillColor() << s.TextColor() << s.Caption();
            for (const LineElement& line : s.lines()) {
                out << line;
            }
            break;
        }
        case ControlKind::matrixDisplay:
            out << as<MatrixDisplay>(ref).Image1().id;
            break;
        case ControlKind::gpsPointer:
            for (const LineElement& line : GPSPointer::of(*ref.control).lines()) {
                out << line;
            }
            break;
        case ControlKind::textBox:
        case ControlKind::pushButton:
        case ControlKind::frame:
            break;
    }
    return look;
}

void paintLabel(QPainter& painter, const Label& label) {
    // Every label of the window has a transparent background.
    const QRect box(0, 0, toPx(label.width), toPx(label.height));
    painter.setFont(toQFont(label.font));
    painter.setPen(toQColor(label.foreColor));
    const int align = (label.alignment == Alignment::centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    painter.drawText(box, align | Qt::TextSingleLine, QString::fromStdString(label.caption));
}

void paintShape(QPainter& painter, const Shape& shape) {
    const int w = toPx(shape.width);
    const int h = toPx(shape.height);
    if (w <= 0 || h <= 0) {
        return;
    }
    if (shape.solidFill) {
        painter.fillRect(QRect(0, 0, w, h), toQColor(shape.fillColor));
    }
    // A one-pixel border inside the shape's rectangle.
    const QColor border = toQColor(shape.borderColor);
    painter.fillRect(QRect(0, 0, w, 1), border);
    painter.fillRect(QRect(0, h - 1, w, 1), border);
    painter.fillRect(QRect(0, 0, 1, h), border);
    painter.fillRect(QRect(w - 1, 0, 1, h), border);
}

// A signal bar above full scale is longer than its row: the model keeps its
// width, and it is drawn no further than the sky panel's right edge.
QRect drawnArea(const mainForm& form, const ControlRef& ref, QRect clip) {
    if (ref.name != "barSignalStrength") {
        return clip;
    }
    const int skyPanelEnd = toPx(form.Image1.left + form.Image1.width);
    return clip.intersected(QRect(QPoint(clip.left(), clip.top()), QPoint(skyPanelEnd - 1, clip.bottom())));
}

template <class Visit>
void forEachPainted(const mainForm& form, const ZOrder& controls, QPoint origin, QRect clip, Visit&& visit) {
    const auto& entries = controls.frontToBack();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const ControlBase& c = *it->control;
        if (!c.visible || !isPaintedKind(it->kind)) {
            continue;
        }
        const QRect rect = pixelRect(c).translated(origin);
        visit(*it, rect, drawnArea(form, *it, clip));
        if (const ZOrder* children = form.childrenOf(&c)) {
            forEachPainted(form, *children, rect.topLeft(), clip.intersected(rect), visit);
        }
    }
}

}  // namespace

bool isPaintedKind(ControlKind kind) {
    return kind != ControlKind::textBox && kind != ControlKind::pushButton && kind != ControlKind::frame;
}

QRect pixelRect(const ControlBase& control) {
    return QRect(toPx(control.left), toPx(control.top), toPx(control.width), toPx(control.height));
}

void FormPainter::paint(QPainter& painter, const mainForm& form) {
    painter.drawPixmap(0, 0, m_pictures.pixmap(form.formPicture));
    const QRect window(0, 0, toPx(form.clientWidth_twips), toPx(form.clientHeight_twips));
    const QRect dirty = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : window;
    forEachPainted(form, form.windowControls, QPoint(0, 0), window, [&](const ControlRef& ref, QRect rect, QRect clip) {
        const QRect visible = rect.intersected(clip);
        if (!visible.intersects(dirty)) {
            return;
        }
        painter.save();
        painter.setClipRect(visible, Qt::IntersectClip);
        painter.translate(rect.topLeft());
        paintControl(painter, ref);
        painter.restore();
    });
}

void FormPainter::paintControl(QPainter& painter, const ControlRef& ref) {
    switch (ref.kind) {
        case ControlKind::label:
            paintLabel(painter, as<Label>(ref));
            break;
        case ControlKind::shape:
            paintShape(painter, as<Shape>(ref));
            break;
        case ControlKind::picture:
        case ControlKind::pictureButton:
            painter.drawPixmap(0, 0, m_pictures.pixmap(as<PictureControl>(ref).picture()));
            break;
        case ControlKind::picturePanel: {
            const auto& panel = as<PicturePanel>(ref);
            painter.fillRect(QRect(0, 0, toPx(panel.width), toPx(panel.height)), toQColor(panel.backColor));
            break;
        }
        case ControlKind::satellite:
            paintSatellite(painter, as<Satellite>(ref));
            break;
        case ControlKind::matrixDisplay:
            paintMatrixDisplay(painter, as<MatrixDisplay>(ref));
            break;
        case ControlKind::gpsPointer:
            paintGPSPointer(painter, GPSPointer::of(*ref.control));
            break;
        case ControlKind::textBox:
        case ControlKind::pushButton:
        case ControlKind::frame:
            break;
    }
}

std::vector<DrawItem> FormPainter::drawList(const mainForm& form) const {
    std::vector<DrawItem> items;
    const QRect window(0, 0, toPx(form.clientWidth_twips), toPx(form.clientHeight_twips));
    items.push_back({nullptr, window, QByteArray::fromStdString(form.formPicture.id)});
    forEachPainted(form, form.windowControls, QPoint(0, 0), window, [&](const ControlRef& ref, QRect rect, QRect clip) {
        // Where the control stands is part of its look: a map scrolled
        // within its viewport keeps the same clipped rectangle.
        QByteArray look = lookOf(ref);
        LookWriter(look) << rect;
        items.push_back({ref.control, rect.intersected(clip), look});
    });
    return items;
}

QRegion FormPainter::changedRegion(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
    QHash<const ControlBase*, const DrawItem*> old;
    for (const DrawItem& item : before) {
        old.insert(item.control, &item);
    }
    QRegion region;
    std::vector<const DrawItem*> commonAfter;
    for (const DrawItem& item : after) {
        const auto it = old.constFind(item.control);
        if (it == old.cend()) {
            region += item.rect;  // newly shown
            continue;
        }
        if (**it != item) {
            region += (*it)->rect;
            region += item.rect;
        }
        commonAfter.push_back(&item);
        old.erase(it);
    }
    for (const DrawItem* hidden : old) {
        region += hidden->rect;
    }
    // A control restacked among the others repaints where it is.
    size_t k = 0;
    for (const DrawItem& item : before) {
        if (k < commonAfter.size() && commonAfter[k]->control == item.control) {
            ++k;
        } else if (std::any_of(commonAfter.begin(), commonAfter.end(),
                               [&](const DrawItem* a) { return a->control == item.control; })) {
            region += item.rect;
        }
    }
    return region;
}
