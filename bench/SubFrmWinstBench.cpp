// The "Jaarstukken" screen with the full annual-accounts rubric table and 1,599 cards: the rubric statuses
// and the rubric list that every start of the screen and every search in the contents determine.
#include <benchmark/benchmark.h>

#include "bench/BenchApplicatie.h"
#include "jaarstukken/JaarstukBerekening.h"
#include "jaarstukken/JaarstukCodes.h"
#include "mainwindow/SubFrmWinst.h"
#include "returndata/Jaarstukken.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Ondernemingen.h"

namespace {

// The annual-accounts calculation and code table, and one new enterprise whose file counts as read.
void EenGeladenOnderneming() {
    ZorgVoorInstellingen();
    RegistreerJaarstukBerekening();
    InitJaarstukCodes();
    Ondernemingen.WisAlles();
    Ondernemingen.NieuweOnderneming();
    Ondernemingen.HuidigeOnderneming().Bestandsstatus = BestandGeladen;
}

void BM_WinstRubriekStatusEnLijst(benchmark::State& State) {
    if (!HeeftWidgetApplicatie()) {
        State.SkipWithError("geen widgets");
        return;
    }
    EenGeladenOnderneming();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    // Every card active and marked, spread over the rubrics; an amount on every third rubric's items.
    LeegWbKaartenbak();
    for (Int32 K = 1; K <= 1599; ++K) {
        TKaartPositie& P = JaarstukKaartOp(K);
        P.Status = KaartInGebruik;
        P.Kaart.KaartCode = JaarstukCodeOp(1 + (K - 1) % AantalJaarstukCodes).Code;
        P.Kaart.Conversiemerk = "*";
        P.Kaart.Bedrag[1] = K;
    }
    JaarstukKaartVulteller = 1600;
    for (Int32 N = 1; N <= AantalJaarstukCodes; N += 3) {
        const Int32 Item = JaarstukCodeOp(N).Items[1];
        if (Item >= EersteJaarstukItem && Item <= LaatsteJaarstukItem) JaarstukItem(Item) = N;
    }
    auto Scherm = CreeerForm<TSubFrmWinst>();
    for (auto _ : State) {
        Scherm->BepaalRubriekStatus();
        Scherm->VulRubriekLijst();
        benchmark::DoNotOptimize(Scherm->RubriekLijst.count());
    }
    if (Scherm->RubriekLijst.count() != AantalJaarstukCodes + 1) State.SkipWithError("the list is incomplete");
    Scherm.reset();
    LeegWbKaartenbak();
    Ondernemingen.WisAlles();
    RegistreerJaarstukHooks(nullptr);
}
BENCHMARK(BM_WinstRubriekStatusEnLijst)->Unit(benchmark::kMicrosecond);

// Binding a page's controls, as every page change does: the largest line grid (2050.00, 13 lines) and
// the VAT page with its eight lines, twelve periods and copies of the VAT reconciliation.
void BM_WinstPaginaKoppelen(benchmark::State& State, const char* Code) {
    if (!HeeftWidgetApplicatie()) {
        State.SkipWithError("geen widgets");
        return;
    }
    EenGeladenOnderneming();
    auto Scherm = CreeerForm<TSubFrmWinst>();
    // The rubric pages' controls come when the screen is first shown; the binding reaches them directly.
    Scherm->ZorgVoorControls();
    Scherm->HuidigePagina = ZoekJaarstukCode(Code);
    HaalJaarstukCode(Code, Scherm->Present_Code);
    for (auto _ : State) {
        Scherm->KoppelPaginaInvoer();
        Scherm->LaadBlokWaarden();
        benchmark::DoNotOptimize(Scherm->BlokWaarden.size());
    }
    Scherm.reset();
    Ondernemingen.WisAlles();
    RegistreerJaarstukHooks(nullptr);
}
BENCHMARK_CAPTURE(BM_WinstPaginaKoppelen, Financieel, "2050.00")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WinstPaginaKoppelen, Btw, "2800.00")->Unit(benchmark::kMicrosecond);

}  // namespace
