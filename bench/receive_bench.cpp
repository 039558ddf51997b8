#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "captures.h"
#include "support/started_form.h"

namespace {

// Real captures through framing, interpretation and the form model, no
// drawing, in reads of the given size as the serial control hands them over.
void BM_ReceiveCaptures(benchmark::State& state) {
    const std::string captures = allCaptures();
    const auto sentences = std::count(captures.begin(), captures.end(), '$');
    const auto chunk = static_cast<std::size_t>(state.range(0));
    StartedForm fx;
    for (auto _ : state) {
        for (std::size_t at = 0; at < captures.size(); at += chunk) {
            fx.comm.pending = captures.substr(at, chunk);
            fx.form.MSComm1_OnComm();
        }
    }
    benchmark::DoNotOptimize(fx.form.vars.satsInView);
    state.SetItemsProcessed(state.iterations() * sentences);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(captures.size()));
}
BENCHMARK(BM_ReceiveCaptures)->Arg(16)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
