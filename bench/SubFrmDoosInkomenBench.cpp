// The Aangifte screen's heaviest pages of income and profit: a page change to "0970.00" and to "0800.00",
// each with the binding of its table, the page's own calculation steps and its rules.
#include <benchmark/benchmark.h>

#include "bench/BenchProgramma.h"
#include "calculation/Herberekening.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "returndata/CodeTabel.h"

namespace {

bool Voorbereid() {
    if (!BereidProgrammaVoor()) return false;
    static bool Gedaan = false;
    if (!Gedaan) {
        Gedaan = true;
        vq::setSingleInstanceOptions(BenchGuard("inkomenrun", "BenchInkomen"));
    }
    ZorgVoorCodeTabel();
    InitAangifteGegevens();
    return true;
}

// From "0100.00" to the page asked for, with a fiscal partner so that both persons' steps run.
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
    PartnerAanwezig = 2;
    PersoonsCode(0, 12050) = "j";
    PersoonsItem(0, 6266) = 60000;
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
    PartnerAanwezig = 0;
    PersoonsCode(0, 12050).clear();
    PersoonsItem(0, 6266) = 0;
}

void BM_PaginaOndernemersaftrek(benchmark::State& State) { Paginawissel(State, "0970.00"); }
BENCHMARK(BM_PaginaOndernemersaftrek)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_PaginaWinstOverzicht(benchmark::State& State) { Paginawissel(State, "0800.00"); }
BENCHMARK(BM_PaginaWinstOverzicht)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
