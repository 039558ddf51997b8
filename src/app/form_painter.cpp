#include "form_painter.h"

#include <QHash>
#include <QRect>

#include <algorithm>
#include <variant>

#include "control_painters.h"
#include "twips.h"

namespace {

// Paints one look with the painter at the control's top-left pixel.
struct LookPainter {
    QPainter& painter;
    PictureStore& pictures;

    void operator()(std::monostate) const {}
    void operator()(const LabelLook& look) const { paintLabel(painter, look); }
    void operator()(const ShapeLook& look) const { paintShape(painter, look); }
    void operator()(const PictureLook& look) const { painter.drawPixmap(0, 0, pictures.pixmap(look.picture)); }
    void operator()(const PanelLook& look) const { paintPanel(painter, look); }
    void operator()(const SatelliteLook& look) const { paintSatellite(painter, look); }
    void operator()(const MatrixDisplayLook& look) const { paintMatrixDisplay(painter, look); }
    void operator()(const GPSPointerLook& look) const { paintGPSPointer(painter, look); }
};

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

QRect windowRect(const mainForm& form) {
    return QRect(0, 0, toPx(form.clientWidth_twips), toPx(form.clientHeight_twips));
}

DrawItem windowItem(const mainForm& form) {
    return {nullptr, windowRect(form), QPoint(0, 0), PictureLook{form.formPicture}};
}

// Where the control stands is part of what it shows: a map scrolled within
// its viewport keeps the same clipped rectangle.
DrawItem controlItem(const ControlRef& ref, QRect rect, QRect clip) {
    return {ref.control, rect.intersected(clip), rect.topLeft(), lookOf(ref)};
}

}  // namespace

bool isPaintedKind(ControlKind kind) {
    return kind != ControlKind::textBox && kind != ControlKind::pushButton && kind != ControlKind::frame;
}

QRect pixelRect(const ControlBase& control) {
    return QRect(toPx(control.left), toPx(control.top), toPx(control.width), toPx(control.height));
}

void FormPainter::paint(QPainter& painter, const mainForm& form) { paint(painter, drawList(form)); }

void FormPainter::paint(QPainter& painter, const std::vector<DrawItem>& items) {
    if (items.empty()) {
        return;
    }
    const QRect dirty = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : items.front().rect;
    for (const DrawItem& item : items) {
        if (!item.rect.intersects(dirty)) {
            continue;
        }
        painter.save();
        painter.setClipRect(item.rect, Qt::IntersectClip);
        painter.translate(item.origin);
        std::visit(LookPainter{painter, m_pictures}, item.look);
        painter.restore();
    }
}

std::vector<DrawItem> FormPainter::drawList(const mainForm& form) const {
    std::vector<DrawItem> items{windowItem(form)};
    const QRect window = windowRect(form);
    forEachPainted(form, form.windowControls, QPoint(0, 0), window, [&](const ControlRef& ref, QRect rect, QRect clip) {
        items.push_back(controlItem(ref, rect, clip));
    });
    return items;
}

QRegion FormPainter::update(std::vector<DrawItem>& painted, const mainForm& form) const {
    QRegion region;
    const auto rewrite = [&region](DrawItem& item, DrawItem&& now) {
        if (item != now) {
            region += item.rect;
            region += now.rect;
            item = std::move(now);
        }
    };
    if (painted.empty() || painted.front().control != nullptr) {
        std::vector<DrawItem> now = drawList(form);
        region = changedRegion(painted, now);
        painted = std::move(now);
        return region;
    }
    rewrite(painted.front(), windowItem(form));
    std::size_t next = 1;
    bool sameControls = true;
    const QRect window = windowRect(form);
    forEachPainted(form, form.windowControls, QPoint(0, 0), window, [&](const ControlRef& ref, QRect rect, QRect clip) {
        if (!sameControls || next == painted.size() || painted[next].control != ref.control) {
            sameControls = false;
            return;
        }
        rewrite(painted[next++], controlItem(ref, rect, clip));
    });
    if (sameControls && next == painted.size()) {
        return region;
    }
    // A control shown, hidden or restacked: the whole list again, against
    // the one before this update.
    std::vector<DrawItem> now = drawList(form);
    region += changedRegion(painted, now);
    painted = std::move(now);
    return region;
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
