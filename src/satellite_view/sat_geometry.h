#pragma once

#include <cstdint>

#include "shared/global_vars.h"

// Where the satellite displays put things. Products, differences and
// negations of the integer inputs are formed in 64 bits and saturated to 32,
// so a malformed sentence field cannot overflow them.

/// satStrength x maxBarWidth / 99 twips; 0 where that would be negative.
float barWidth_twips(int32_t satStrength, int32_t maxBarWidth);

/// The azimuth less 90, the form in which the sky plot hands it on.
int32_t azimuthLess90(int32_t satAzi);

/// A point of the window's client area, in whole twips.
struct SkyPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const SkyPoint&) const = default;
};

/// The sky-plot point of a satellite; a is its azimuth less 90. North is up
/// and the azimuth runs clockwise; nothing is clamped to the horizon.
SkyPoint skyPlotPoint(int32_t satEle, int32_t a, int32_t skyRadius, int32_t skyCenterX, int32_t skyCenterY);

/// The angle at the satellite between the Earth's centre and the receiver
/// (nadir), and the angle at the Earth's centre between the receiver and the
/// sub-satellite point (central), in degrees.
struct ViewAngles {
    double nadir_deg = 0.0;
    double central_deg = 0.0;
};

ViewAngles viewAngles(int32_t satEle);

/// A place in signed decimal degrees, north and east positive.
struct GeoPoint {
    double latitude = 0.0;
    double longitude = 0.0;
};

/// The point straight below a satellite seen from (latitude, longitude);
/// satAzi is the azimuth less 90. A plain offset of the central angle in
/// degrees, neither folded over a pole nor wrapped round the date line.
GeoPoint subSatellitePoint(double latitude, double longitude, int32_t satEle, int32_t satAzi);

/// Whether the point lies on the map, its edges included.
bool isOnMap(const MapInfo& map, const GeoPoint& point);
