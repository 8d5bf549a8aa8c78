// The full recalculation from the card table that follows every field change: filer and partner, a
// full card table of the common rubrics, two enterprises, an own home and savings.
//
// Profile (perf -g, Release with frame pointers, one pinned core): of RekenAllesDoor, TelKaartenOp is
// 37 % (its own pass over the 1,599 cards 14 %, the card calculation 12 %, the rubric look-up 6 %, the
// filled test 5 %), HerberekenAangifte 59 % and flat: the box-3 split 10 %, the credits 6 %, the card
// totals spread over the variants 5 %, item clearing 4 %, the loan and holding slots 6 %, the one walk
// for the 1110.00 cards 2 %. Since then (about 245 / 150 us to 234 / 140 us under load): an item
// cleared with one index check instead of three per place, the loan and holding rows' entered texts
// read in place instead of copied out, the card passes fetching the card two positions on (the pass
// waited mostly on each card's first lines), and a date's two- and four-digit parts read in line. Left
// on top of HerberekenAangifte: clearing the value table (memset, 3 %), the credits 4 %, the card totals
// spread over the variants 4 %, the 1110.00 walk 3 %. Gone from the top: the owner-letter test through a list of texts (a
// comparison call per letter), a rubric looked up in the code index per card (now once per pass and
// code), record integers read and written a byte at a time, the named-amount rows decoded into texts
// and written back, a walk over the cards per person for 1110.00, and the item lambdas of the steps
// called out of line; before those: the value table's access out of line, the rubric's binary search,
// the x87 rounding-mode switch per truncation, a division per parsed digit, all 19 amount slots of
// every card added up, and texts joined or copied only to be tested.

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
