#include <cstddef>

#include "main_window/main_form.h"
#include "satellite_view/sat_geometry.h"
#include "satellite_view/sat_state.h"

void mainForm::dispsatellite(int32_t satIndex, int32_t satNum, int32_t satEle, int32_t& satAzi, int32_t satSig) {
    // The caller hands this shifted azimuth on to the map discs, whatever the slot.
    satAzi = azimuthLess90(satAzi);
    if (!isSatSlot(satIndex)) {
        return;
    }
    ::Satellite& disc = Satellite[static_cast<std::size_t>(satIndex)];
    disc.Caption(decimalText(satNum));
    dispSatStrength(satIndex, satNum, satSig);

    const SkyPoint p = skyPlotPoint(satEle, satAzi, vars.skyRadius, vars.skyCenterX, vars.skyCenterY);
    disc.left = static_cast<float>(p.x - disc.width / 2.0);
    disc.top = static_cast<float>(p.y - disc.height / 2.0);

    const SatColours& colours = satColours(satState(satSig, satNum, vars.usedSats));
    disc.FillColor(colours.discFill);
    disc.BorderColor(colours.discBorder);
    disc.TextColor(colours.discText);
    disc.visible = true;
}
