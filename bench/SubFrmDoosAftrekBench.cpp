// The heaviest pages of the own home, the deductions and box 3 on the "Aangifte" screen: a page change
// from "0100.00" with the binding, the full recalculation and the page rules, with a partner and twenty
// filled loans.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchApplicatie.h"
#include "calculation/Herberekening.h"
#include "calculation/LeningRegel.h"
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
        std::filesystem::create_directories(Programma.parent_path() / "aftrekrun");
        std::filesystem::permissions(Programma.parent_path() / "aftrekrun", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        vq::SingleInstanceOptions O;
        O.folder = (Programma.parent_path() / "aftrekrun").string();
        O.name = "BenchAftrek";
        vq::setSingleInstanceOptions(O);
    }
    ZorgVoorCodeTabel();
    InitAangifteGegevens();
    return true;
}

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

// A page change on the screen shown in the main form, from "0100.00" to the page asked for and back.
void Paginawissel(benchmark::State& State, const char* Code) {
    if (!Voorbereid()) {
        State.SkipWithError("geen widgets");
        return;
    }
    auto Hoofdform = CreeerForm<TZelHoofdForm>();
    Hoofdform->show();
    vq::processMessages();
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
    if (S->HuidigePagina != Doel) State.SkipWithError("the page is missing");
    Hoofdform.reset();
    vq::processMessages();
}

void Pagina(benchmark::State& State, const char* Code) {
    PartnerAanwezig = 1;
    PartnerSoort = 2;
    VulLeningen();
    Paginawissel(State, Code);
    PartnerAanwezig = 0;
    PartnerSoort = 0;
    Leningenlijst = {};
}

void BM_PaginaBox3(benchmark::State& State) { Pagina(State, "3000.00"); }
BENCHMARK(BM_PaginaBox3)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaginaZorgkosten(benchmark::State& State) { Pagina(State, "1430.00"); }
BENCHMARK(BM_PaginaZorgkosten)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaginaLeningen(benchmark::State& State) { Pagina(State, "1180.00"); }
BENCHMARK(BM_PaginaLeningen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
