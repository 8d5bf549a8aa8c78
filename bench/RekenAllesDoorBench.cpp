// The full recalculation from the card table that follows every field change: filer and partner, a
// full card table of the common rubrics, two enterprises, an own home and savings.
#include <benchmark/benchmark.h>

#include <array>

#include "calculation/tests/Proefaangiften.h"

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

using namespace proefaangiften;

void BM_RekenAllesDoor(benchmark::State& state) {
    VulVolleAangifte();
    RekenAllesDoor();
    for (auto _ : state) {
        RekenAllesDoor();
        benchmark::DoNotOptimize(Waardetabel->w.data());
    }
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_RekenAllesDoor)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

void BM_HerberekenAangifte(benchmark::State& state) {
    VulVolleAangifte();
    RekenAllesDoor();
    for (auto _ : state) {
        HerberekenAangifte();
        benchmark::DoNotOptimize(Waardetabel->w.data());
    }
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_HerberekenAangifte)->Unit(benchmark::kMicrosecond);

void BM_TelKaartenOp(benchmark::State& state) {
    VulVolleAangifte();
    for (auto _ : state) {
        TelKaartenOp();
        benchmark::DoNotOptimize(Totaaltabel.data());
    }
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_TelKaartenOp)->Unit(benchmark::kMicrosecond);

}  // namespace
