// The heaviest pages of the own home, the deductions and box 3 on the "Aangifte" screen: a page change
// from "0100.00" with the binding, the full recalculation and the page rules, with a partner and twenty
// filled loans.
#include "bench/BenchAangifte.h"
#include "calculation/LeningRegel.h"

namespace {

bool AftrekVoorbereid() { return BereidAangifteVoor("aftrekrun", "BenchAftrek"); }

void VulLeningen() {
    for (auto& Persoon : Leningenlijst)
        for (TLening& Slot : Persoon) {
            TLeningVelden V;
            V.Omschrijving = "Lening";
            V.Naam = "Jansen";
            V.Munt = "USD";
            V.Bedragen = {1000, 900, 800, 700, 0, 600, 50};
            V.Schrijf(Slot);
        }
}

void AftrekPagina(benchmark::State& State, const char* Code) {
    PartnerAanwezig = 1;
    PartnerSoort = 2;
    VulLeningen();
    if (AftrekVoorbereid()) MeetPaginawissel(State, Code);
    else State.SkipWithError("geen widgets");
    PartnerAanwezig = 0;
    PartnerSoort = 0;
    Leningenlijst = {};
}

void BM_PaginaBox3(benchmark::State& State) { AftrekPagina(State, "3000.00"); }
BENCHMARK(BM_PaginaBox3)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaginaZorgkosten(benchmark::State& State) { AftrekPagina(State, "1430.00"); }
BENCHMARK(BM_PaginaZorgkosten)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaginaLeningen(benchmark::State& State) { AftrekPagina(State, "1180.00"); }
BENCHMARK(BM_PaginaLeningen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
