#include "topojson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <map>

namespace {

// Calls visit with the rings (arrays of arc indices) of every polygon of the
// geometries.
template <class Visit>
void forEachPolygon(const QJsonArray& geometries, Visit&& visit) {
    for (const QJsonValue& g : geometries) {
        const QJsonObject geometry = g.toObject();
        const QString type = geometry.value(QStringLiteral("type")).toString();
        const QJsonArray arcs = geometry.value(QStringLiteral("arcs")).toArray();
        if (type == QLatin1String("Polygon")) {
            visit(arcs);
        } else if (type == QLatin1String("MultiPolygon")) {
            for (const QJsonValue& polygon : arcs) {
                visit(polygon.toArray());
            }
        }
    }
}

}  // namespace

std::optional<Topology> Topology::parse(const QByteArray& json) {
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonObject transform = root.value(QStringLiteral("transform")).toObject();
    const QJsonArray scale = transform.value(QStringLiteral("scale")).toArray();
    const QJsonArray translate = transform.value(QStringLiteral("translate")).toArray();
    if (root.value(QStringLiteral("type")).toString() != QLatin1String("Topology") || scale.size() != 2 ||
        translate.size() != 2) {
        return std::nullopt;
    }
    Topology topology;
    topology.m_objects = root.value(QStringLiteral("objects")).toObject();
    for (const QJsonValue& a : root.value(QStringLiteral("arcs")).toArray()) {
        Ring arc;
        long x = 0;
        long y = 0;
        for (const QJsonValue& p : a.toArray()) {
            const QJsonArray delta = p.toArray();
            x += delta.at(0).toInteger();
            y += delta.at(1).toInteger();
            arc.push_back({static_cast<double>(x) * scale.at(0).toDouble() + translate.at(0).toDouble(),
                           static_cast<double>(y) * scale.at(1).toDouble() + translate.at(1).toDouble()});
        }
        topology.m_arcs.push_back(std::move(arc));
    }
    return topology;
}

const Ring& Topology::arc(int index) const {
    static const Ring none;
    const int i = index < 0 ? ~index : index;
    return i < static_cast<int>(m_arcs.size()) ? m_arcs[static_cast<std::size_t>(i)] : none;
}

Ring Topology::ring(const QJsonArray& arcIndices) const {
    Ring points;
    for (const QJsonValue& v : arcIndices) {
        const int index = v.toInt();
        Ring part = arc(index);
        if (index < 0) {
            std::reverse(part.begin(), part.end());
        }
        // Each arc starts where the one before it ended.
        points.insert(points.end(), points.empty() || part.empty() ? part.begin() : part.begin() + 1, part.end());
    }
    return points;
}

std::vector<Polygon> Topology::polygons(const QString& object) const {
    std::vector<Polygon> result;
    const QJsonArray geometries = m_objects.value(object).toObject().value(QStringLiteral("geometries")).toArray();
    forEachPolygon(geometries, [&](const QJsonArray& rings) {
        Polygon polygon;
        for (const QJsonValue& r : rings) {
            polygon.push_back(ring(r.toArray()));
        }
        result.push_back(std::move(polygon));
    });
    return result;
}

std::vector<Ring> Topology::sharedArcs(const QString& object) const {
    // An arc on the edge between two features belongs to both.
    std::map<int, int> users;
    const QJsonArray geometries = m_objects.value(object).toObject().value(QStringLiteral("geometries")).toArray();
    forEachPolygon(geometries, [&](const QJsonArray& rings) {
        for (const QJsonValue& r : rings) {
            for (const QJsonValue& v : r.toArray()) {
                const int index = v.toInt();
                ++users[index < 0 ? ~index : index];
            }
        }
    });
    std::vector<Ring> shared;
    for (const auto& [index, count] : users) {
        if (count >= 2) {
            shared.push_back(arc(index));
        }
    }
    return shared;
}
