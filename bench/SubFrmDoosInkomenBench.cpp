// The Aangifte screen's heaviest pages of income and profit: a page change to "0970.00" and to "0800.00",
// each with the binding of its table, the page's own calculation steps and its rules.
#include "bench/BenchAangifte.h"

namespace {

bool InkomenVoorbereid() { return BereidAangifteVoor("inkomenrun", "BenchInkomen"); }

// From "0100.00" to the page asked for, with a fiscal partner so that both persons' steps run.
void InkomenPaginawissel(benchmark::State& State, const char* Code) {
    if (!InkomenVoorbereid()) {
        State.SkipWithError("geen widgets");
        return;
    }
    MeetPaginawissel(State, Code, {}, [] {
        PartnerAanwezig = 2;
        PersoonsCode(0, 12050) = "j";
        PersoonsItem(0, 6266) = 60000;
    });
    PartnerAanwezig = 0;
    PersoonsCode(0, 12050).clear();
    PersoonsItem(0, 6266) = 0;
}

void BM_PaginaOndernemersaftrek(benchmark::State& State) { InkomenPaginawissel(State, "0970.00"); }
BENCHMARK(BM_PaginaOndernemersaftrek)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaginaWinstOverzicht(benchmark::State& State) { InkomenPaginawissel(State, "0800.00"); }
BENCHMARK(BM_PaginaWinstOverzicht)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
