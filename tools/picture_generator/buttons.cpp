#include <QLinearGradient>
#include <QPainter>


#include "metal.h"
#include "pictures.h"
#include "pixel_font.h"

namespace {

enum class State { Off, On, Dwn };

const QColor kUnlit(100, 0, 0);
const QColor kLit(255, 24, 24);
const QColor kLitCore(255, 140, 130);

struct KeyLook {
    QColor faceTop;
    QColor faceBottom;
    double radius;
};

// The key's body on the plate colour; a pressed key has a darker rim and
// its shading turned round, as if pushed in.
QImage keyBody(int width, int height, const KeyLook& look, bool pressed) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(metal::plateColour().darker(115));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF outer(0.5, 0.5, width - 1.0, height - 1.0);
    QLinearGradient face(0, 0, 0, height);
    face.setColorAt(0.0, pressed ? look.faceBottom.darker(115) : look.faceTop);
    face.setColorAt(1.0, pressed ? look.faceTop.darker(125) : look.faceBottom);
    painter.setPen(QPen(pressed ? QColor(6, 6, 7) : QColor(22, 23, 25), 1.0));
    painter.setBrush(face);
    painter.drawRoundedRect(outer, look.radius, look.radius);
    // Highlight along the top edge, or a shadow when pressed.
    painter.setPen(QPen(pressed ? QColor(20, 20, 22, 200) : QColor(255, 255, 255, 70), 1.0));
    painter.drawLine(QPointF(look.radius, 1.5), QPointF(width - look.radius, 1.5));
    painter.end();
    return image;
}

void indicatorBar(QPainter& painter, const QRect& rect, State state) {
    if (state == State::Off) {
        painter.fillRect(rect, kUnlit);
        return;
    }
    painter.fillRect(rect, kLit);
    painter.fillRect(rect.left() + 1, rect.top() + rect.height() / 2, rect.width() - 2, 1, kLitCore);
}

QImage pageKey(const QSize& size, const QString& label, State state) {
    const bool pressed = state == State::Dwn;
    QImage image = keyBody(size.width(), size.height(), {QColor(104, 106, 112), QColor(52, 54, 58), 4.0}, pressed);
    QPainter painter(&image);
    const int drop = pressed ? 1 : 0;
    pixel_font::drawText(painter, (image.width() - pixel_font::textWidth(label)) / 2, 5 + drop, label,
                         QColor(206, 208, 212));
    indicatorBar(painter, QRect(9, 13 + drop, 17, 3), state);
    painter.end();
    return image;
}

enum class Points { Left, Right, Up, Down };

// A pixel-exact triangle of the given depth; its base is twice as long.
void triangle(QPainter& painter, int baseX, int baseY, int depth, Points points, const QColor& colour) {
    for (int i = 0; i < depth; ++i) {
        const int half = i + 1;
        switch (points) {
            case Points::Left: painter.fillRect(baseX + i, baseY - half, 1, 2 * half, colour); break;
            case Points::Right: painter.fillRect(baseX + depth - 1 - i, baseY - half, 1, 2 * half, colour); break;
            case Points::Up: painter.fillRect(baseX - half, baseY + i, 2 * half, 1, colour); break;
            case Points::Down: painter.fillRect(baseX - half, baseY + depth - 1 - i, 2 * half, 1, colour); break;
        }
    }
}

QImage arrowKey(const QSize& size, Points points, State state) {
    const int width = size.width();
    const int height = size.height();
    const bool pressed = state == State::Dwn;
    QImage image = keyBody(width, height, {QColor(78, 80, 86), QColor(40, 41, 45), 2.5}, pressed);
    QPainter painter(&image);
    const int depth = 4;
    const bool sideways = points == Points::Left || points == Points::Right;
    // Left of the triangle's box and its middle across the pointing axis.
    const int x = sideways ? (width - depth) / 2 : width / 2;
    const int y = sideways ? height / 2 : (height - depth) / 2;
    const int drop = pressed ? 1 : 0;
    triangle(painter, x, y + drop, depth, points, state == State::Off ? kUnlit : kLit);
    painter.end();
    return image;
}

QImage powerKey(const QSize& size, State state) {
    const bool pressed = state == State::Dwn;
    QImage image = keyBody(size.width(), size.height(), {QColor(168, 170, 176), QColor(98, 100, 106), 6.0}, pressed);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double drop = pressed ? 1.0 : 0.0;
    if (pressed) {
        painter.fillRect(QRectF(5, 1, 54, 2), QColor(40, 41, 44));
    }
    // The power symbol: a circle broken at the top with a stroke through
    // the gap.
    const QPointF centre(32.0, 19.0 + drop);
    const double r = 8.5;
    painter.setPen(QPen(QColor(36, 37, 40), 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), 125 * 16, 290 * 16);
    painter.drawLine(centre + QPointF(0, -r - 2.0), centre + QPointF(0, -1.5));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(21, 33 + (pressed ? 1 : 0), 22, 4), QColor(30, 0, 0));
    indicatorBar(painter, QRect(22, 34 + (pressed ? 1 : 0), 20, 2), State::On);
    painter.end();
    return image;
}

}  // namespace

std::vector<NamedPicture> drawButtons(const layout::Layout& l) {
    std::vector<NamedPicture> pictures;
    const auto id = [](const QString& key) { return QStringLiteral("buttons/") + key; };
    const auto add = [&](const QString& key, const QImage& image) {
        pictures.push_back({id(key) + QStringLiteral(".png"), image});
    };
    const auto size = [&](const QString& key) { return l.pictureSize(id(key).toStdString()); };
    const struct {
        const char* name;
        State state;
    } states[] = {{"Off", State::Off}, {"On", State::On}, {"Dwn", State::Dwn}};
    const struct {
        const char* key;
        const char* label;
    } pageKeys[] = {{"Map", "MAP"}, {"SatP", "SAT P"}, {"Data", "DATA"}};
    for (const auto& k : pageKeys) {
        for (const auto& s : states) {
            const QString key = QLatin1String(k.key) + QLatin1String(s.name);
            add(key, pageKey(size(key), QLatin1String(k.label), s.state));
        }
    }
    const struct {
        const char* name;
        Points points;
    } arrows[] = {
        {"Left", Points::Left},
        {"Right", Points::Right},
        {"Up", Points::Up},
        {"Dwn", Points::Down},
    };
    for (const auto& a : arrows) {
        for (const auto& s : states) {
            const QString key = QLatin1String(a.name) + QLatin1String(s.name);
            add(key, arrowKey(size(key), a.points, s.state));
        }
    }
    add(QStringLiteral("PowerOn"), powerKey(size(QStringLiteral("PowerOn")), State::On));
    add(QStringLiteral("PowerDwn"), powerKey(size(QStringLiteral("PowerDwn")), State::Dwn));
    return pictures;
}

std::vector<NamedPicture> drawDesignKeys(const std::vector<NamedPicture>& buttons, const layout::Layout& l) {
    // The keys as the window is designed, before start-up gives them their
    // first pictures: the unlit look, cut to the designed picture's size.
    const struct {
        const char* control;
        const char* key;
    } keys[] = {
        {"ibMap1", "MapOff"}, {"ibData", "DataOff"}, {"ibSatP", "SatPOff"}, {"ibLeft", "LeftOff"},
        {"ibRight", "RightOff"}, {"ibUp", "UpOff"}, {"ibDwn", "DwnOff"},
    };
    std::vector<NamedPicture> pictures;
    for (const auto& k : keys) {
        const QString id = QStringLiteral("design/") + QLatin1String(k.control);
        const QSize size = l.pictureSize(id.toStdString());
        const QString source = QStringLiteral("buttons/") + QLatin1String(k.key) + QStringLiteral(".png");
        for (const NamedPicture& b : buttons) {
            if (b.fileName == source) {
                pictures.push_back({id + QStringLiteral(".png"), b.image.copy(0, 0, size.width(), size.height())});
            }
        }
    }
    return pictures;
}
