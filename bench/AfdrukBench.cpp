// The print engine without a window system: building lines into the block buffer, and a text job of
// 10,000 lines to a file (the aim: under 30 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/Regelbouwers.h"

namespace {

// A label and an amount, a rule, two amounts: the lines of a tax computation.
void Bouw(int i) {
    switch (i % 4) {
    case 0: SchrijfLabelBedrag("Inkomsten uit werk en woning", 31, 1234567 + i); break;
    case 1: SchrijfLabel2Bedragen("Belastbaar_inkomen", 31, i, 98765); break;
    case 2: SchrijfPlusStreep(31); break;
    default: SchrijfLabelTekst("Naam", "J. de Vries", 20); break;
    }
}

void BM_RegelsBouwen(benchmark::State& state) {
    NieuweAfdrukEngine();
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            Bouw(i);
            if (HeapTeller() >= 90) WisHeap();
        }
        WisHeap();
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_RegelsBouwen)->Unit(benchmark::kMillisecond);

void BM_Tekstafdruk10000Regels(benchmark::State& state) {
    const auto bestand = std::filesystem::temp_directory_path() / "vitbench-tekst.txt";
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    for (auto _ : state) {
        TAfdrukEngine& e = NieuweAfdrukEngine();
        e.Uitvoersoort = usTekst;
        e.Uitvoerbestand = bestand.string();
        VoerAfdrukUit([] {
            for (int i = 0; i < 10000; ++i) {
                Bouw(i);
                if (i % 10 == 9) EindeBlok();
            }
            EindeBlok();
        });
    }
    ZetMeldingPresenter(nullptr);
    std::filesystem::remove(bestand);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Tekstafdruk10000Regels)->Unit(benchmark::kMillisecond);

}  // namespace
