#include <cstdio>

#include "support/started_form.h"

// Reads a capture on standard input through the receive path, in reads of
// 4096 bytes, and prints what the form ended with: a whole-process measure
// to set beside other decoders on the same input.
int main() {
    StartedForm fx;
    static char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        fx.comm.pending.assign(buffer, n);
        fx.form.MSComm1_OnComm();
    }
    const GlobalVars& vars = fx.form.vars;
    std::printf("in view %d, fix %d, latitude %.6f, longitude %.6f\n", vars.satsInView, vars.hasFix ? 1 : 0,
                vars.curLat, vars.curLong);
    return 0;
}
