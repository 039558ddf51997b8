#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "shared/global_funcs.h"
#include "support/started_form.h"

/// A started form, with a map record of the test's own at hand.
struct SatelliteViewFixture : StartedForm {
    /// Makes a map record current: map 1 with the given edges, linear.
    void useMap(double west, double east, double south, double north) {
        form.vars.maps.assign(2, MapInfo{});
        form.vars.maps[1] = MapInfo{"", "", 0, south, north, west, east};
        form.vars.mapCount = 1;
        form.vars.curMap = 1;
    }
};

/// Everything the satellite displays show, to compare before and after.
struct DiscLook {
    float left, top;
    bool visible;
    std::string caption;
    Colour fill, border, text;
    bool operator==(const DiscLook&) const = default;
};

struct RowLook {
    std::string prn;
    Colour prnColour;
    float barWidth;
    Colour barFill, barBorder;
    std::string snr;
    Colour snrColour;
    bool operator==(const RowLook&) const = default;
};

struct ViewLook {
    std::vector<RowLook> rows;
    std::vector<DiscLook> sky;
    std::vector<DiscLook> map;
    bool operator==(const ViewLook&) const = default;
};

inline DiscLook lookOf(const Satellite& d) {
    return {d.left, d.top, d.visible, d.Caption(), d.FillColor(), d.BorderColor(), d.TextColor()};
}

inline ViewLook lookOf(const mainForm& f) {
    ViewLook look;
    for (std::size_t i = 0; i < 12; ++i) {
        const Shape& bar = f.barSignalStrength[i];
        look.rows.push_back({f.lblSatNum[i].caption, f.lblSatNum[i].foreColor, bar.width, bar.fillColor,
                             bar.borderColor, f.lblSigStrength[i].caption, f.lblSigStrength[i].foreColor});
        look.sky.push_back(lookOf(f.Satellite[i]));
        look.map.push_back(lookOf(f.projSatellite[i]));
    }
    return look;
}

// The colours of the table, as RGB.
constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kDarkGreen = rgb(0, 180, 0);
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kBlack = rgb(0, 0, 0);
