// The print engine's Qt devices: a PDF of 100 pages (the aim: under 500 ms) and drawing one collected
// page on the preview image at 100 % (under 10 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "bench/BenchApplicatie.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/Regelbouwers.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/QtSchermBeeld.h"

namespace {

void Pagina(int p) {
    SchrijfKop1("Berekening " + std::to_string(p));
    for (int i = 0; i < 50; ++i) {
        if (i % 5 == 4) SchrijfPlusStreep(31);
        else SchrijfLabel2Bedragen("Inkomsten uit werk en woning", 31, 1234567 + i, i * 1000);
    }
    EindeBlok();
    EindePagina();
}

void BM_Pdf100Paginas(benchmark::State& state) {
    ZorgVoorApplicatie();
    const auto bestand = std::filesystem::temp_directory_path() / "vitbench-100.pdf";
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(bestand);
        TAfdrukEngine& e = NieuweAfdrukEngine();
        RegistreerQtAfdrukApparaten();
        e.Uitvoersoort = usPdf;
        e.Uitvoerbestand = bestand.string();
        state.ResumeTiming();
        VoerAfdrukUit([] {
            for (int p = 1; p <= 100; ++p) Pagina(p);
        });
    }
    ZetMeldingPresenter(nullptr);
    std::filesystem::remove(bestand);
}
BENCHMARK(BM_Pdf100Paginas)->Unit(benchmark::kMillisecond);

void BM_VoorbeeldPagina(benchmark::State& state) {
    ZorgVoorApplicatie();
    TAfdrukEngine& e = NieuweAfdrukEngine();
    RegistreerQtAfdrukApparaten();
    TQtSchermBeeld beeld;
    int venster = 0;
    e.SchermBeeld = &beeld;
    e.SchermVenster = &venster;
    // Collect one page, then draw it as the preview does: open, every line of the page, close.
    e.Uitvoersoort = usScherm;
    e.NaarSchermLijst = true;
    e.NieuwScherm = true;
    VoerAfdrukUit([] { Pagina(1); });
    const std::vector<AnsiString> regels(e.SchermRegels.begin() + 1, e.SchermRegels.end());
    e.NaarSchermLijst = false;
    for (auto _ : state) {
        if (!e.OpenUitvoer()) state.SkipWithError("preview does not open");
        for (const AnsiString& r : regels) e.StuurRegel(r);
        e.SluitUitvoer();
        benchmark::DoNotOptimize(beeld.Beeld().constBits());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(regels.size()));
}
BENCHMARK(BM_VoorbeeldPagina)->Unit(benchmark::kMillisecond);

}  // namespace
