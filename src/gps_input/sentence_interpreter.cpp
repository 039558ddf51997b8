#include <algorithm>
#include <string>

#include "gps_input/nmea_field.h"
#include "main_window/main_form.h"
#include "shared/global_funcs.h"

namespace {

constexpr int32_t kSlots = 12;

int32_t integerField(std::string& fields, int32_t fieldNum) {
    return GlobalFuncs::toInt32(GlobalFuncs::textToNumber(getNMEAField(fields, fieldNum)));
}

// The fix icons and the crosshair as they stand without a fix.
void showNoFix(mainForm& form) {
    form.imgNOFIX.visible = true;
    form.imgDGPSFix.visible = false;
    form.imgGPSFIX.visible = false;
    form.img2D.visible = false;
    form.img3D.visible = false;
    form.GPSPointer1.visible = false;
    form.GPSPointer1.AnimStop();
}

// $GPGSV,3,1,11,03,03,111,00,04,15,270,00,06,01,010,00,13,06,292,00*74
void satellitesInView(mainForm& form, std::string& fields, int32_t now_s) {
    GlobalVars& vars = form.vars;
    vars.lastGSVTime = now_s;
    vars.satsInView = integerField(fields, 3);
    // A negative count empties every slot.
    for (int32_t i = std::max(vars.satsInView, 0); i < kSlots; ++i) {
        form.dispSatStrength(i, 0, 0);
        form.Satellite[static_cast<std::size_t>(i)].visible = false;
        form.projSatellite[static_cast<std::size_t>(i)].visible = false;
    }
    for (int32_t j = 1; j <= 4; ++j) {
        const double message = GlobalFuncs::textToNumber(getNMEAField(fields, 2));
        const int32_t slot = GlobalFuncs::toInt32((message - 1) * 4 + j - 1);
        // Only twelve slots have display elements (more in view, or a
        // message number of 0 or none).
        if (slot >= vars.satsInView || slot < 0 || slot >= kSlots) {
            continue;
        }
        const int32_t prn = integerField(fields, 4 * j);
        const int32_t elevation = integerField(fields, 4 * j + 1);
        int32_t azimuth = integerField(fields, 4 * j + 2);
        const int32_t snr = integerField(fields, 4 * j + 3);
        form.dispsatellite(slot, prn, elevation, azimuth, snr);
        if (vars.showSatProj && vars.curPage == 0) {
            // azimuth now holds what dispsatellite left in it, less 90.
            form.dispProjSat(slot, prn, vars.curLat, vars.curLong, elevation, azimuth, snr);
        }
    }
}

// $GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47
void fixData(mainForm& form, std::string& fields) {
    const std::string quality = getNMEAField(fields, 6);
    if (quality != "1" && quality != "2") {
        showNoFix(form);
        form.vars.hasFix = false;
        form.hideProjSats();
        return;
    }
    form.imgNOFIX.visible = false;
    form.imgDGPSFix.visible = quality == "2";
    form.imgGPSFIX.visible = quality == "1";
    // Without a map to plot on the crosshair would mark nothing.
    if (form.plottableMap() != nullptr) {
        form.GPSPointer1.visible = true;
        form.GPSPointer1.AnimStart();
    } else {
        form.GPSPointer1.visible = false;
        form.GPSPointer1.AnimStop();
    }
    form.vars.hasFix = true;

    const std::string latitude = getNMEAField(fields, 2);
    const std::string north = getNMEAField(fields, 3);
    const std::string longitude = getNMEAField(fields, 4);
    const std::string east = getNMEAField(fields, 5);
    form.dispLatitude(north + latitude);
    form.dispLongitude(east + longitude);
    form.plotPosition(GlobalFuncs::nmeaToDegrees(north, latitude), GlobalFuncs::nmeaToDegrees(east, longitude), true);
}

// $GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39
void fixModeAndSatellitesUsed(mainForm& form, std::string& fields) {
    std::string& used = form.vars.usedSats;
    used.clear();
    for (int32_t i = 3; i <= 14; ++i) {
        if (const int32_t prn = integerField(fields, i); prn != 0) {
            used += '|';
            used += std::to_string(prn);
            used += '|';
        }
    }
    form.imgAUTO.visible = getNMEAField(fields, 1) == "A";
    const std::string mode = getNMEAField(fields, 2);
    if (mode == "2" || mode == "3") {
        form.img2D.visible = mode == "2";
        form.img3D.visible = mode == "3";
    } else {
        // hasFix and the map's satellites follow $GPGGA only.
        showNoFix(form);
    }
}

}  // namespace

void mainForm::parseNMEA(const std::string& sentence) {
    const std::size_t comma = sentence.find(',');
    if (comma == std::string::npos) {
        return;
    }
    const std::string id = sentence.substr(0, comma);
    std::string fields = sentence.substr(comma + 1);
    if (id == "$GPGSV") {
        satellitesInView(*this, fields, m_services.clock.secondsOfDay());
    } else if (id == "$GPGGA") {
        fixData(*this, fields);
    } else if (id == "$GPGSA") {
        fixModeAndSatellitesUsed(*this, fields);
    }
}
