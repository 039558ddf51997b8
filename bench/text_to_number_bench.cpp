#include <benchmark/benchmark.h>

#include <string>

#include "gps_input/nmea_field.h"
#include "shared/global_funcs.h"

namespace {

// The receive path reads every numeric field of every sentence this way.
void BM_FieldsOfGga(benchmark::State& state) {
    const std::string sentence = "123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
    for (auto _ : state) {
        std::string text = sentence;
        double sum = 0;
        for (int32_t n = 1; n <= 14; ++n) {
            sum += GlobalFuncs::textToNumber(getNMEAField(text, n));
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FieldsOfGga);

void BM_NmeaToDegrees(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(GlobalFuncs::nmeaToDegrees("W", "01131.000"));
    }
}
BENCHMARK(BM_NmeaToDegrees);

}  // namespace
