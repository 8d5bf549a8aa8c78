// A page change on the Persoon screen with its recalculation: the filer's page to the situation page and
// back, on the product's main form offscreen, each change leaving the page (its checks), recalculating the
// return and registering and showing the new page.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchApplicatie.h"
#include "bench/BenchProgramma.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "mainwindow/Programma.h"
#include "mainwindow/SubFrmPersoon.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/SingleInstance.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

void BM_PersoonPaginaWissel(benchmark::State& State) {
    if (!BereidProgrammaVoor()) {
        State.SkipWithError("geen widgets");
        return;
    }
    vq::setSingleInstanceOptions(BenchGuard("run2", "BenchPersoon"));
    auto Hoofdform = StartHoofdvenster();
    auto* Scherm = Hoofdform ? dynamic_cast<TsubFrmPersoon*>(Hoofdform->ZoekSubForm("Persoon")) : nullptr;
    if (!Scherm) {
        State.SkipWithError("geen Persoon-scherm");
        return;
    }
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10027) = "15061970";
    PersoonsCode(0, 12007) = "m";
    AlgemeneCode(11036) = "4";
    Scherm->Herbouw();
    vq::processMessages();
    Int32 Pagina = 0;
    for (auto _ : State) {
        Gewijzigd = false;
        Pagina = 1 - Pagina;
        if (!Hoofdform->ActiveerSubForm("Persoon", "", Pagina) || Scherm->HuidigePagina != Pagina) {
            State.SkipWithError("de pagina wisselt niet");
            break;
        }
    }
    Hoofdform.reset();
    vq::releaseSingleInstance();
}
BENCHMARK(BM_PersoonPaginaWissel)->Unit(benchmark::kMillisecond);

}  // namespace
