// The screen preview's page turn at 100 %: the next page redrawn from the preview lists on the preview
// image (the aim: under 20 ms).
#include <benchmark/benchmark.h>

#include "bench/BenchApplicatie.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/SchermPrtStrList.h"

namespace {

void VolleBladen() {
    for (int p = 1; p <= 2; ++p) {
        // A heading, then amount lines with shaded fields as the printouts write them.
        SchrijfRegel("\x07" "Berekening " + std::to_string(p));
        for (int i = 0; i < 50; ++i)
            SchrijfRegel("Inkomsten uit werk en woning\x10\x04\x0e" + std::to_string(1234567 + i) +
                         "\x0f\x11 \x04\x0e" + std::to_string(i * 1000) + "\x0f");
        EindeBlok();
        EindePagina();
    }
}

void BM_VoorbeeldBladeren(benchmark::State& state) {
    if (!HeeftWidgetApplicatie()) {
        state.SkipWithError("another benchmark made a non-widget application first");
        return;
    }
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrOk; });
    TAfdrukEngine& e = NieuweAfdrukEngine();
    RegistreerQtAfdrukApparaten();
    e.Zoom = 100;
    {
        FormPtr<TfrmSchermPrtStrList> Voorbeeld = CreeerForm<TfrmSchermPrtStrList>(nullptr);
        e.SchermVenster = AfdrukVenster(Voorbeeld.get());
        e.Uitvoersoort = usScherm;
        e.NaarSchermLijst = true;
        e.NieuwScherm = true;
        VoerAfdrukUit(VolleBladen);
        Voorbeeld->show();
        vq::processMessages();
        for (auto _ : state) {
            if (Voorbeeld->HuidigePagina < Voorbeeld->LaatstePagina) Voorbeeld->VolgendePagina();
            else Voorbeeld->VorigePagina();
        }
    }
    NieuweAfdrukEngine();
    ZetMeldingPresenter(nullptr);
}
BENCHMARK(BM_VoorbeeldBladeren)->Unit(benchmark::kMillisecond);

}  // namespace
