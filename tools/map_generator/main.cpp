// Draws the picture of the first map of a map index from Natural Earth data:
//   orbalin_map_generator <world-atlas countries-50m.json> <Maps folder>
// The map's edges and projection come from its index line, and every point
// goes through the program's own projection, so a plotted position and the
// picture agree to the pixel.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "controls/control.h"
#include "main_window/map_record.h"
#include "position_map/map_projection.h"
#include "shared/global_funcs.h"
#include "shared/text_file.h"
#include "topojson.h"

namespace {

constexpr int kWidthPx = 2160;  // 6 pixels to a degree of longitude on a world map
constexpr double kGraticule_deg = 15.0;

const QColor kSea(12, 33, 52);
const QColor kLand(62, 84, 48);
const QColor kCoast(150, 190, 120);
const QColor kBorder(118, 138, 96);
const QColor kGraticule(80, 130, 150, 110);

// The first map record of the index, read as the program reads it.
std::optional<MapInfo> firstMap(const std::string& mapFolder) {
    std::optional<MapInfo> first;
    forEachTextLine(mapFolder + "/maps.all", kMaxLineBytes, kMaxFileBytes, [&](std::string_view raw) {
        const std::string line(GlobalFuncs::trimBlanks(raw));
        if (isSkippedLine(line)) {
            return LineVisit::more;
        }
        first = mapRecord(line, mapFolder);
        return LineVisit::stop;
    });
    return first;
}

// The picture's height for its width: the same scale across and down.
int heightPxFor(const MapInfo& map, int widthPx) {
    const double across = map.east - map.west;
    const double down = map.projType == 1 ? GlobalFuncs::miller(map.north) - GlobalFuncs::miller(map.south)
                                          : map.north - map.south;
    return static_cast<int>(std::lround(widthPx * down / across));
}

class MapCanvas {
public:
    MapCanvas(const MapInfo& map, int widthPx, int heightPx)
        : m_map(map),
          m_width_twips(static_cast<float>(widthPx * kTwipsPerPixel)),
          m_height_twips(static_cast<float>(heightPx * kTwipsPerPixel)) {}

    /// The point in picture pixels, through the program's projection.
    QPointF at(double lat, double lon) const {
        const auto p = projectToMap(m_map, m_width_twips, m_height_twips, lat, lon);
        return p ? QPointF(p->x, p->y) / kTwipsPerPixel : QPointF();
    }

    /// The ring as a line; closed, as an area, run round the pole it
    /// encloses when it goes once round the Earth. Longitudes are made
    /// continuous, so a ring across the 180th meridian may reach past the
    /// picture's edge: see wrapped().
    QPainterPath path(const Ring& ring, bool closed) const {
        Ring points = ring;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const double step = points[i].lon - points[i - 1].lon;
            points[i].lon -= 360.0 * std::round(step / 360.0);
        }
        if (closed && !points.empty() && std::abs(points.back().lon - points.front().lon) > 180.0) {
            double latSum = 0.0;
            for (const LonLat& p : points) {
                latSum += p.lat;
            }
            const double pole = latSum < 0 ? -90.0 : 90.0;
            points.push_back({points.back().lon, pole});
            points.push_back({points.front().lon, pole});
        }
        QPainterPath path;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPointF p = at(points[i].lat, points[i].lon);
            if (i == 0) {
                path.moveTo(p);
            } else {
                path.lineTo(p);
            }
        }
        if (closed) {
            path.closeSubpath();
        }
        return path;
    }

    /// The path with its copies a turn of the Earth to the west and east.
    QPainterPath wrapped(const QPainterPath& path) const {
        const double turn = m_width_twips / kTwipsPerPixel * 360.0 / (m_map.east - m_map.west);
        QPainterPath all = path;
        all.addPath(path.translated(-turn, 0));
        all.addPath(path.translated(turn, 0));
        return all;
    }

    QPainterPath area(const std::vector<Polygon>& polygons) const {
        QPainterPath all;
        all.setFillRule(Qt::OddEvenFill);
        for (const Polygon& polygon : polygons) {
            for (const Ring& ring : polygon) {
                all.addPath(wrapped(path(ring, true)));
            }
        }
        return all;
    }

    QPainterPath lines(const std::vector<Ring>& rings) const {
        QPainterPath all;
        for (const Ring& ring : rings) {
            all.addPath(wrapped(path(ring, false)));
        }
        return all;
    }

private:
    MapInfo m_map;
    float m_width_twips;
    float m_height_twips;
};

QImage drawMap(const MapInfo& map, const Topology& world) {
    const int heightPx = heightPxFor(map, kWidthPx);
    const MapCanvas canvas(map, kWidthPx, heightPx);
    QImage image(kWidthPx, heightPx, QImage::Format_RGB32);
    image.fill(kSea);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const std::vector<Polygon> land = world.polygons(QStringLiteral("land"));
    painter.fillPath(canvas.area(land), kLand);

    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kBorder, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(canvas.lines(world.sharedArcs(QStringLiteral("countries"))));
    // The coast is stroked without the seams that close a ring round a pole.
    std::vector<Ring> coasts;
    for (const Polygon& polygon : land) {
        for (const Ring& ring : polygon) {
            coasts.push_back(ring);
        }
    }
    painter.setPen(QPen(kCoast, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(canvas.lines(coasts));

    // Meridians and parallels every 15 degrees, over land and sea alike.
    painter.setPen(QPen(kGraticule, 1.0));
    for (double lon = std::ceil(map.west / kGraticule_deg) * kGraticule_deg; lon <= map.east; lon += kGraticule_deg) {
        painter.drawLine(canvas.at(map.north, lon), canvas.at(map.south, lon));
    }
    for (double lat = std::ceil(map.south / kGraticule_deg) * kGraticule_deg; lat <= map.north;
         lat += kGraticule_deg) {
        painter.drawLine(canvas.at(lat, map.west), canvas.at(lat, map.east));
    }
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <countries-50m.json> <Maps folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[2];
    const auto map = firstMap(folder);
    if (!map || !isPlottable(*map)) {
        std::fprintf(stderr, "%s/maps.all names no map that can be drawn\n", folder.c_str());
        return 1;
    }
    QFile data(QString::fromLocal8Bit(argv[1]));
    if (!data.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const auto world = Topology::parse(data.readAll());
    if (!world) {
        std::fprintf(stderr, "%s is no quantized TopoJSON topology\n", argv[1]);
        return 1;
    }
    const QString out = QString::fromStdString(map->fileName);
    if (!drawMap(*map, *world).save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
