// The declarant's tuple set of the partners' return (wages, own home, savings of both) with 99 cards in
// each of its large rubrics, those of box 1 and the own-home loans, stocks and maintenance of the later
// stretches: the fill alone, from the message type to its last fact.
// Aim: under 20 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "calculation/tests/Proefaangiften.h"

#include "calculation/RekenAllesDoor.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/IDeclDJ.h"
#include "xbrl/XBuilder2021.h"
#include "xbrl/tests/XbrlProefParams.h"

namespace {

void BM_IDeclDJVulling(benchmark::State& state) {
    proefaangiften::VulPartnersMetGroteRubrieken();
    const TXParams p = XbrlProefParams(true);
    std::size_t knopen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TZelXBuilder b(0, TXbrlInstellingen{});
        rt::StringList regels;
        b.Start(regels, p);
        auto set = std::make_unique<TIDeclDJ>();
        TIDeclDJ& s = *set;
        b.AddTuple(std::move(set), "", -1);
        state.ResumeTiming();
        benchmark::DoNotOptimize(s.Fill());
        knopen = s.TaxData()->Root->Kinderen.size();
    }
    // The facts and row tuples directly in the set: a check that the rows were written.
    state.counters["knopen"] = static_cast<double>(knopen);
    LeegKaartenbak();
    KaartVulteller = 1;
}
BENCHMARK(BM_IDeclDJVulling)->Unit(benchmark::kMillisecond);

}  // namespace
