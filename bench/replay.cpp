#include <cstdio>
#include <string_view>

#include "support/receiving_form.h"

// Reads a capture on standard input through the receive path, in reads of
// 4096 bytes, and prints what the form ended with: a whole-process measure
// to set beside other decoders on the same input.
int main() {
    ReceivingForm fx;
    static char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        fx.receive(std::string_view(buffer, n));
    }
    const GlobalVars& vars = fx.form.vars;
    std::printf("in view %d, fix %d, latitude %.6f, longitude %.6f\n", vars.satsInView, vars.hasFix ? 1 : 0,
                vars.curLat, vars.curLong);
    return 0;
}
