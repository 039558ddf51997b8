#include "satellite_view/sat_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "shared/global_funcs.h"

using GlobalFuncs::arcSin;
using GlobalFuncs::degToRad;
using GlobalFuncs::kPi;
using GlobalFuncs::radToDeg;
using GlobalFuncs::toInt32;

namespace {

constexpr double kEarthRadius_km = 6371.0;
constexpr double kOrbitRadius_km = 26551.0;

int32_t saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

float barWidth_twips(int32_t satStrength, int32_t maxBarWidth) {
    const int32_t product = saturated(int64_t{satStrength} * maxBarWidth);
    return product > 0 ? static_cast<float>(static_cast<double>(product) / 99) : 0.0f;
}

int32_t azimuthLess90(int32_t satAzi) { return saturated(int64_t{satAzi} - 90); }

SkyPoint skyPlotPoint(int32_t satEle, int32_t a, int32_t skyRadius, int32_t skyCenterX, int32_t skyCenterY) {
    const double angle = (kPi / 180) * a;
    const int32_t product = saturated(int64_t{satEle} * skyRadius);
    const int32_t r = toInt32(skyRadius - static_cast<double>(product) / 90);
    return SkyPoint{toInt32(std::cos(angle) * r + skyCenterX), toInt32(std::sin(angle) * r + skyCenterY)};
}

ViewAngles viewAngles(int32_t satEle) {
    const double E = static_cast<double>(satEle) + 90;
    const double eta = radToDeg(arcSin(std::sin(degToRad(E)) * kEarthRadius_km / kOrbitRadius_km));
    return ViewAngles{eta, (180 - eta) - E};
}

GeoPoint subSatellitePoint(double latitude, double longitude, int32_t satEle, int32_t satAzi) {
    // satAzi is the azimuth less 90, so A is 90 less the azimuth.
    const double A = saturated(-int64_t{satAzi});
    const double lambda = viewAngles(satEle).central_deg;
    return GeoPoint{std::sin(degToRad(A)) * lambda + latitude, std::cos(degToRad(A)) * lambda + longitude};
}

bool isOnMap(const MapInfo& map, const GeoPoint& point) {
    return point.latitude <= map.north && point.latitude >= map.south && point.longitude <= map.east &&
           point.longitude >= map.west;
}
