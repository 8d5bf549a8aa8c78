// The conversion of last year's returns in bulk: a writer-made return with one enterprise converted at
// level 2 and saved with its annual accounts (aim: under 20 ms a return). And the import of a bookkeeping
// export of 10,000 code lines (aim: under 100 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "foundation/Meldingen.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Ondernemingen.h"
#include "returndata/ZelStream.h"
#include "returns/Converteerbedragen.h"
#include "returns/JaarstukImport.h"
#include "returns/tests/VorigJaarSchrijver.h"

namespace {

struct ConversieBenchHooks : TJaarstukHooks {
    AnsiString aangifte;
    AnsiString AangifteBestand() override { return aangifte; }
};

std::string ConversieBenchMap() {
    const std::filesystem::path basis = std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                                                  : std::filesystem::temp_directory_path();
    const auto map = basis / ("vitbench-conversie-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    return map.string();
}

void BM_ConversieNiveau2(benchmark::State& state) {
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    ConversieBenchHooks hooks;
    RegistreerJaarstukHooks(&hooks);
    RegistreerOndernemingenHooks(&OndernemingenRecords());
    if (KaartAantal == 0) MaakKaartenbak();
    const std::string map = ConversieBenchMap();
    vorigjaar::TAangifte a;
    a.Kop = {"Jansen", "", "", "2", "de Vries", ""};
    for (int i = 0; i < 200; ++i) {
        vorigjaar::TKaart k;
        k.Code = i % 2 ? "0410.00" : "1160.00";
        k.Letter = "A";
        k.Omschrijving = "Kaart " + std::to_string(i);
        k.Bedrag[2] = k.Bedrag[3] = 100 + i;
        a.Kaarten.push_back(k);
    }
    vorigjaar::TOnderneming o;
    o.Bestandsnaam = "*";
    a.Ondernemingen = {o};
    vorigjaar::TJaarstukken j;
    j.Teksten[2] = "31122019";
    for (int i = 0; i < 300; ++i) {
        vorigjaar::TKaart k;
        k.Code = "500.00";
        k.Omschrijving = "Post " + std::to_string(i);
        k.Bedrag[1] = i;
        j.Kaarten.push_back(k);
    }
    const std::string aangifte = a.Bytes(), jaarstukken = j.Bytes();
    int n = 0;
    for (auto _ : state) {
        const std::string naam = map + "/R" + std::to_string(n++ % 200);
        state.PauseTiming();
        vorigjaar::SchrijfBytes(naam + ".A20A", aangifte);
        vorigjaar::SchrijfBytes(naam + ".a20w", jaarstukken);
        state.ResumeTiming();
        hooks.aangifte = naam + ".A20A";
        LeegKaartenbak();
        NieuweAangifte();
        LeesAangifte(naam + ".A20A", true);
        ConverteerVorigJaar(2);
        hooks.aangifte = naam + ".A21a";
        benchmark::DoNotOptimize(SlaAangifteOp(naam + ".A21a"));
    }
    Ondernemingen.WisAlles();
    RegistreerOndernemingenHooks(nullptr);
    RegistreerJaarstukHooks(nullptr);
    ZetMeldingPresenter(nullptr);
    std::filesystem::remove_all(map);
}
BENCHMARK(BM_ConversieNiveau2)->Unit(benchmark::kMillisecond);

void BM_ImportCodebestand(benchmark::State& state) {
    std::string bestand = "WA2020;\r\nBakkerij\r\n2020\r\n";
    for (int i = 0; i < 10000; ++i)
        bestand += std::to_string(100 + i % 500) + ";1.234,56;(" + std::to_string(i) + ");Regel " + std::to_string(i) + "\r\n";
    for (auto _ : state) {
        TJaarstukImport imp;
        for (int c = 0; c < 500; ++c) imp.VoegCodeToe("500.00", std::to_string(100 + c), "Code", 0);
        imp.Sorteer();
        benchmark::DoNotOptimize(imp.LeesCodetekst(bestand, "bench.txt"));
    }
}
BENCHMARK(BM_ImportCodebestand)->Unit(benchmark::kMillisecond);

}  // namespace
