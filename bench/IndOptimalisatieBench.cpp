// The next-year optimiser's worst case: all four joint items hold amounts, so every one of the 11^4
// splits is calculated with the real indication, on the calling thread without message processing.
#include <benchmark/benchmark.h>

#include "calculation/VolgendJaar.h"
#include "calculation/VolgendJaarBerekening.h"
#include "mainwindow/IndOptimalisatie.h"
#include "returndata/FiscDat.h"

namespace {

void VulIndicatie() {
    FiscDatInitialisatie();
    InitFiscDat2021();
    WisIndicatieVolgendJaar();
    IndDatums[0] = "12041968";
    IndDatums[1] = "03091971";
    IndDatums[2] = "20052012";
    IndDatums[IndDatumGetrouwd] = "j";
    IndPersoon[0][11] = 62000;
    IndPersoon[1][11] = 24000;
    IndPersoon[0][0] = 18000;
    IndCodes[0][1] = "1";
    IndPersoon[0][31] = 410000;  // the home
    IndPersoon[0][33] = 9800;
    IndPersoon[0][70] = 260000;  // box 3
    IndPersoon[0][72] = 15000;
    IndPersoon[0][50] = 2400;  // gifts and maintenance: the joint deductions
    IndGezamenlijk.T[TIndGezamenlijk::Index(512)] = 3600;
    IndGezamenlijk.T[TIndGezamenlijk::Index(509)] = 45000;  // box 2
}

void BM_IndOptimalisatieAlleVier(benchmark::State& State) {
    VulIndicatie();
    const TIndVerdeling Begin = HuidigeIndVerdeling();
    Int32 Berekeningen = 0;
    for (auto _ : State) {
        ZetIndVerdeling(Begin);
        const TIndOptimalisatieResultaat R = OptimaliseerIndVerdeling();
        Berekeningen = R.Berekeningen;
        benchmark::DoNotOptimize(R.Maatstaf);
    }
    State.counters["berekeningen"] = Berekeningen;
    if (Berekeningen != 1 + 11 * 11 * 11 * 11) State.SkipWithError("not the worst case");
}
BENCHMARK(BM_IndOptimalisatieAlleVier)->Unit(benchmark::kMillisecond);

}  // namespace
