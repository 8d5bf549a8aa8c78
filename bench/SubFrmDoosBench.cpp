// The "Aangifte" screen with the full code table and 1,599 cards: the rubric statuses that every update
// cycle determines, the contents list, and a page change to "1000.00" and to a card page of 300 cards.
#include "bench/BenchAangifte.h"
#include "framework/DoosBase.h"

namespace {

bool Voorbereid() { return BereidAangifteVoor("doosrun", "BenchDoos"); }

// Cards spread over the rubrics (every fifth card of "0110.00" when Kaarten110 asks for it), person letters
// alternating, every card active.
void VulKaarten(Int32 Aantal, Int32 Kaarten110 = 0) {
    LeegKaartenbak();
    for (Int32 I = 0; I < Aantal; ++I) {
        const bool Loon = I < Kaarten110;
        const TCode& C = CodeOp(Loon ? 3 : 1 + I % CodeAantal);
        TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, Loon ? AnsiString("0110.00") : C.Code,
                                       (I % 2 && !Loon) ? "E" : "A");
        if (!K) break;
        K->Status = KaartInGebruik;
        K->Kaart.Conversiemerk = "*";
        K->Kaart.Omschrijving = "Kaart";
        K->Kaart.Bedrag[3] = I + 1;
    }
}

void BM_BepaalRubriekStatus(benchmark::State& State) {
    if (!Voorbereid()) {
        State.SkipWithError("geen widgets");
        return;
    }
    auto Scherm = CreeerForm<TSubFrmDoos>();
    PartnerAanwezig = 2;
    VulKaarten(1599);
    for (auto _ : State) Scherm->BepaalRubriekStatus();
    PartnerAanwezig = 0;
}
BENCHMARK(BM_BepaalRubriekStatus)->Unit(benchmark::kMicrosecond);

void BM_VulInhoudslijst(benchmark::State& State) {
    if (!Voorbereid()) {
        State.SkipWithError("geen widgets");
        return;
    }
    auto Scherm = CreeerForm<TSubFrmDoos>();
    VulKaarten(1599);
    for (auto _ : State) Scherm->VulInhoudslijst();
}
BENCHMARK(BM_VulInhoudslijst)->Unit(benchmark::kMicrosecond);

// A page change on the screen shown in the main form, from "0100.00" to the page asked for.
void Paginawissel(benchmark::State& State, const char* Code, Int32 Kaarten110) {
    if (!Voorbereid()) {
        State.SkipWithError("geen widgets");
        return;
    }
    MeetPaginawissel(
        State, Code, [Kaarten110] { VulKaarten(Kaarten110, Kaarten110); }, {},
        [Kaarten110](TSubFrmDoos& S) { return static_cast<Int32>(S.Doos->Lijst().size()) >= Kaarten110; });
    LeegKaartenbak();
}

void BM_PaginaGezamenlijkePosten(benchmark::State& State) { Paginawissel(State, "1000.00", 0); }
BENCHMARK(BM_PaginaGezamenlijkePosten)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaginaDoos300Kaarten(benchmark::State& State) { Paginawissel(State, "0110.00", 300); }
BENCHMARK(BM_PaginaDoos300Kaarten)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
