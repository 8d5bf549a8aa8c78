// The full recalculation from the card table that follows every field change: filer and partner, a
// full card table of the common rubrics, two enterprises, an own home and savings.
//
// Profile (perf -g, Release with frame pointers, one pinned core): of RekenAllesDoor, TelKaartenOp is
// 30 % (its own pass over the 1,599 cards 10 %, the card calculation 9 %, the rubric look-up 7 %, the
// filled test 2 %), HerberekenAangifte 66 % and flat: the walks for the 1110.00 cards 4 %, the slot
// records decoded and written back (name-amount lines, loans) 7 %, the x87 credit split 3 %, dates 2 %.
// Gone from the top: the value table's access called out of line, the rubric's binary search, the x87
// rounding-mode switch around every truncation (now SSE3's fisttp), a division per parsed digit, all 19
// amount slots of every card added up, and texts joined or copied only to be tested.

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
