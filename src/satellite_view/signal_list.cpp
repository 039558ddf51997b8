#include <cstddef>

#include "main_window/main_form.h"
#include "satellite_view/sat_geometry.h"
#include "satellite_view/sat_state.h"

void mainForm::dispSatStrength(int32_t satIndex, int32_t satNum, int32_t satStrength) {
    if (!isSatSlot(satIndex)) {
        return;
    }
    const auto i = static_cast<std::size_t>(satIndex);
    Label& prn = lblSatNum[i];
    Shape& bar = barSignalStrength[i];
    Label& snr = lblSigStrength[i];

    prn.caption = satNum <= 0 ? std::string() : decimalText(satNum);
    bar.width = barWidth_twips(satStrength, vars.maxBarWidth);
    snr.caption = decimalText(satStrength);

    const SatColours& colours = satColours(satState(satStrength, satNum, vars.usedSats));
    prn.foreColor = colours.prnText;
    snr.foreColor = colours.snrText;
    bar.fillColor = colours.barFill;
    bar.borderColor = colours.barBorder;
}

void mainForm::clearSignalBars() {
    for (std::size_t i = 0; i < 12; ++i) {
        lblSatNum[i].caption.clear();
        barSignalStrength[i].width = 0;
        barSignalStrength[i].borderColor = rgb(0, 0, 0);
        barSignalStrength[i].fillColor = rgb(0, 0, 0);
        lblSigStrength[i].foreColor = rgb(0, 0, 0);
    }
}

void mainForm::clearSatellites() {
    for (int32_t i = 0; i < 12; ++i) {
        dispSatStrength(i, 0, 0);
        Satellite[static_cast<std::size_t>(i)].visible = false;
    }
}
