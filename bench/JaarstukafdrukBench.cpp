// The annual-accounts printouts: parts 19 to 23 of one enterprise with a full card table (1599 cards
// over every card-box rubric, added up into the items and posts) as one text job to a file (the aim:
// together under 50 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchJaarstukKaarten.h"
#include "documents/WBprint.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/Rapportageinstellingen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

void JaarstukafdrukKaarten() {
    VulJaarstukKaarten();
    TelWbKaartenOp();
    JaarstukTekst(wbtekst::Rechtsvorm) = "1";
    JaarstukTekst(wbtekst::Naam) = "Jansen Advies";
    RapportageInstellingen = {1, 0, 1, 1, 0};
}

void BM_JaarstukafdrukDelen19Tot23(benchmark::State& state) {
    const auto bestand = std::filesystem::temp_directory_path() / "vitbench-jaarstukken.txt";
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    NieuweAfdrukEngine();
    JaarstukafdrukKaarten();
    for (auto _ : state) {
        TAfdrukEngine& e = AfdrukEngine();
        e.Uitvoersoort = usTekst;
        e.Uitvoerbestand = bestand.string();
        VoerAfdrukUit([] {
            JaarstukkenBijAangifteInhoud();
            InvoerJaarstukkenInhoud();
            BtwBerekeningInhoud();
            JaarstukkenInhoud();
            JaarrapportInhoud();
        });
    }
    state.counters["kaarten"] = JaarstukKaartVulteller - 1;
    std::filesystem::remove(bestand);
    RapportageInstellingen = {};
    Ondernemingen.WisAlles();
    RegistreerJaarstukHooks(nullptr);
    ZetMeldingPresenter(nullptr);
}
BENCHMARK(BM_JaarstukafdrukDelen19Tot23)->Unit(benchmark::kMillisecond);

}  // namespace
