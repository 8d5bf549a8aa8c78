// The box-3 redress optimiser: ten thousand shares of a couple's base tried in steps of 0.01 %, each a full
// fixed-mix and savings-variant calculation of the chosen year, as the dialog's button runs them.
#include <benchmark/benchmark.h>

#include "tools/Box3Rechtsherstel.h"

namespace {

void BM_Box3Optimaliseer(benchmark::State& State) {
    TBox3Invoer I;
    I.Jaar = 2020;
    I.Spaargeld = 400000;
    I.OverigBezit = 600000;
    I.Schulden = 50000;
    I.MetPartner = "j";
    for (auto _ : State) {
        OptimaliseerBox3(I);
        benchmark::DoNotOptimize(I.EindBelasting);
    }
}
BENCHMARK(BM_Box3Optimaliseer)->Unit(benchmark::kMillisecond);

}  // namespace
