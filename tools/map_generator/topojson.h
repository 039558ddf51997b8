#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

// Just enough of TopoJSON for the world atlas: quantized, delta-encoded
// arcs, and polygons whose rings are lists of arc indices.

/// A position in degrees.
struct LonLat {
    double lon = 0.0;
    double lat = 0.0;
};

using Ring = std::vector<LonLat>;

/// One polygon: its outer ring, then its holes.
using Polygon = std::vector<Ring>;

class Topology {
public:
    /// Nothing when the text is not a quantized topology.
    static std::optional<Topology> parse(const QByteArray& json);

    /// Every polygon of the named object's Polygon and MultiPolygon geometries.
    std::vector<Polygon> polygons(const QString& object) const;

    /// The arcs that the named object's geometries share pairwise: the
    /// borders between its features.
    std::vector<Ring> sharedArcs(const QString& object) const;

private:
    // An arc reference: i for arc i, ~i for arc i reversed.
    const Ring& arc(int index) const;
    Ring ring(const QJsonArray& arcIndices) const;

    QJsonObject m_objects;
    std::vector<Ring> m_arcs;
};
