// The RTF output: a part of 100 pages into a document in memory (the aim: under 200 ms on one core).
#include <benchmark/benchmark.h>

#include "bench/BenchRtfDeel.h"

namespace {

void BM_Rtf100Paginas(benchmark::State& state) {
    int paginas = 0, regels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        NieuweRtfEngine();
        state.ResumeTiming();
        DrukRtfBenchDeel(40, 8);
        state.PauseTiming();
        const rt::StringList& r = WinRtf().HuidigDocument().Regels;
        regels = r.count();
        paginas = 0;
        for (int i = 0; i < r.count(); ++i) paginas += r[i] == "\\page";
        state.ResumeTiming();
    }
    state.counters["regels"] = regels;
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_Rtf100Paginas)->Unit(benchmark::kMillisecond);

}  // namespace
