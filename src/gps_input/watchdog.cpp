#include "main_window/main_form.h"

// Satellites are only as fresh as the last $GPGSV: more than 5 seconds
// without one empties their displays.
void mainForm::Timer1_Timer() {
    // No $GPGSV yet counts as midnight; one from before midnight is
    // yesterday's, so a silence across midnight still counts.
    int32_t silent_s = m_services.clock.secondsOfDay() - vars.lastGSVTime.value_or(0);
    if (silent_s < 0) {
        silent_s += Clock::kSecondsPerDay;
    }
    if (silent_s > 5) {
        vars.satsInView = 0;
        hideProjSats();
        clearSatellites();
    }
}
