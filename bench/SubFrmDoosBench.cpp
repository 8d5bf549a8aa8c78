// The "Aangifte" screen with the full code table and 1,599 cards: the rubric statuses that every update
// cycle determines, the contents list, and a page change to "1000.00" and to a card page of 300 cards.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchApplicatie.h"
#include "calculation/Herberekening.h"
#include "foundation/Meldingen.h"
#include "framework/DoosBase.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/Programma.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/SingleInstance.h"
#include "returndata/CodeTabel.h"

namespace {

bool Voorbereid() {
    if (!HeeftWidgetApplicatie()) return false;
    ZorgVoorInstellingen();
    static bool Gedaan = false;
    if (!Gedaan) {
        Gedaan = true;
        RegistreerDiensten();
        ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons Knoppen, Int32) {
            return (Knoppen & mbNo) ? mrNo : mrOk;
        });
        const std::filesystem::path Programma(qgetenv("VIT_PROGRAM_PATH").toStdString());
        std::filesystem::create_directories(Programma.parent_path() / "ZelWin2021Help");
        std::filesystem::create_directories(Programma.parent_path() / "doosrun");
        std::filesystem::permissions(Programma.parent_path() / "doosrun", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        vq::SingleInstanceOptions O;
        O.folder = (Programma.parent_path() / "doosrun").string();
        O.name = "BenchDoos";
        vq::setSingleInstanceOptions(O);
    }
    ZorgVoorCodeTabel();
    InitAangifteGegevens();
    return true;
}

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

// A page change on the screen shown in the main form, from "0100.00" to the page asked for and back.
void Paginawissel(benchmark::State& State, const char* Code, Int32 Kaarten110) {
    if (!Voorbereid()) {
        State.SkipWithError("geen widgets");
        return;
    }
    auto Hoofdform = CreeerForm<TZelHoofdForm>();
    Hoofdform->show();
    vq::processMessages();
    VulKaarten(Kaarten110, Kaarten110);
    PersoonsgegevensCompleet = true;
    if (!Hoofdform->ActiveerSubForm(SchermAangifte, "", 0)) {
        State.SkipWithError("geen scherm");
        return;
    }
    auto* S = dynamic_cast<TSubFrmDoos*>(Hoofdform->ZoekSubForm(SchermAangifte));
    const Int32 Doel = S->Paginas.indexOf(Code), Start = S->Paginas.indexOf("0100.00");
    for (auto _ : State) {
        State.PauseTiming();
        if (S->VerlaatPagOk()) S->GaNaarPagina(Start);
        vq::processMessages();
        State.ResumeTiming();
        if (S->VerlaatPagOk()) S->GaNaarPagina(Doel);
    }
    if (S->HuidigePagina != Doel || static_cast<Int32>(S->Doos->Lijst().size()) < Kaarten110)
        State.SkipWithError("the page or its cards are missing");
    Hoofdform.reset();
    vq::processMessages();
    LeegKaartenbak();
}

void BM_PaginaGezamenlijkePosten(benchmark::State& State) { Paginawissel(State, "1000.00", 0); }
BENCHMARK(BM_PaginaGezamenlijkePosten)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaginaDoos300Kaarten(benchmark::State& State) { Paginawissel(State, "0110.00", 300); }
BENCHMARK(BM_PaginaDoos300Kaarten)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
