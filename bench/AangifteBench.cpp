// The return form of a W return with a partner, both persons, to a text file: a home with a WOZ value,
// a bank debt, private loans and wages; the M form of a filer who emigrated and the C form of a filer
// with a partner, each with the foreign sections filled (the aim: under 10 ms on one core each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "calculation/tests/Proefaangiften.h"
#include "bench/BenchTekstafdruk.h"
#include "calculation/Herberekening.h"
#include "calculation/LeningRegel.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "documents/PrBiljet.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"

namespace {

void BM_AangifteWNaarTekstbestand(benchmark::State& state) {
    proefaangiften::VulWAangifte();
    const auto bestand = std::filesystem::temp_directory_path() / "vitbench-aangifte.txt";
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    for (auto _ : state) {
        for (uint8_t p = 0; p <= 1; ++p) {
            TAfdrukEngine& e = NieuweAfdrukEngine();
            e.Uitvoersoort = usTekst;
            e.Uitvoerbestand = bestand.string();
            AfdrukPersoon = p;
            VoerAfdrukUit(DrukAangifte);
        }
    }
    AfdrukPersoon = 0;
    ZetMeldingPresenter(nullptr);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bestand));
    std::filesystem::remove(bestand);
}
BENCHMARK(BM_AangifteWNaarTekstbestand)->Unit(benchmark::kMillisecond);

// The form of one person, printed state.iterations() times to a text file.
void DrukFormulierNaarTekst(benchmark::State& state, uint8_t Persoon, const char* Naam) {
    TijdAfdrukNaarTekstbestand(state, Naam, DrukAangifte, [Persoon] { AfdrukPersoon = Persoon; });
    AfdrukPersoon = 0;
}

void BM_AangifteMNaarTekstbestand(benchmark::State& state) {
    proefaangiften::VulMAangifte();
    DrukFormulierNaarTekst(state, 0, "vitbench-aangifte-m.txt");
}
BENCHMARK(BM_AangifteMNaarTekstbestand)->Unit(benchmark::kMillisecond);

void BM_AangifteCMetPartnerNaarTekstbestand(benchmark::State& state) {
    proefaangiften::VulCAangifte();
    DrukFormulierNaarTekst(state, 0, "vitbench-aangifte-c.txt");
}
BENCHMARK(BM_AangifteCMetPartnerNaarTekstbestand)->Unit(benchmark::kMillisecond);

}  // namespace
