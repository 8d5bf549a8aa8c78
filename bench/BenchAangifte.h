#pragma once
// The Aangifte screen's page-change benchmarks: the program prepared with a guard of the benchmark's own,
// the product's main form with the screen shown, and the timed change from "0100.00" to a page.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/BenchProgramma.h"
#include "calculation/Herberekening.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "returndata/CodeTabel.h"

// The program prepared with the guard in folder Map under Naam, the code table made and the return empty.
// False when there is no widget application to run in.
inline bool BereidAangifteVoor(const char* Map, const char* Naam) {
    if (!BereidProgrammaVoor()) return false;
    vq::setSingleInstanceOptions(BenchGuard(Map, Naam));
    ZorgVoorCodeTabel();
    InitAangifteGegevens();
    return true;
}

// Times the change from "0100.00" to the page Code on the screen shown in the main form. VoorScherm runs
// before the screen is activated, NaScherm once it is (the activation recalculates the return); Getoond
// checks what the last change showed besides the page itself. The main form is gone afterwards.
inline void MeetPaginawissel(benchmark::State& State, const char* Code, const std::function<void()>& VoorScherm = {},
                             const std::function<void()>& NaScherm = {},
                             const std::function<bool(TSubFrmDoos&)>& Getoond = {}) {
    auto Hoofdform = CreeerForm<TZelHoofdForm>();
    Hoofdform->show();
    vq::processMessages();
    if (VoorScherm) VoorScherm();
    PersoonsgegevensCompleet = true;
    if (!Hoofdform->ActiveerSubForm(SchermAangifte, "", 0)) {
        State.SkipWithError("geen scherm");
        return;
    }
    if (NaScherm) NaScherm();
    auto* S = dynamic_cast<TSubFrmDoos*>(Hoofdform->ZoekSubForm(SchermAangifte));
    const Int32 Doel = S->Paginas.indexOf(Code), Start = S->Paginas.indexOf("0100.00");
    for (auto _ : State) {
        State.PauseTiming();
        if (S->VerlaatPagOk()) S->GaNaarPagina(Start);
        vq::processMessages();
        State.ResumeTiming();
        if (S->VerlaatPagOk()) S->GaNaarPagina(Doel);
    }
    if (S->HuidigePagina != Doel || (Getoond && !Getoond(*S))) State.SkipWithError("the page is missing");
    Hoofdform.reset();
    vq::processMessages();
}
