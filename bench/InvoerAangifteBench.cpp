// The whole-return input printout ("Invoer aangifte") of a full return to a text file: 1599 cards over
// the card-list rubrics, a partner, both persons with a migration so that the period tables are listed
// too (the aim: under 100 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/BenchVolleAangifte.h"
#include "calculation/RekenAllesDoor.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/InvoerAangifte.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// The card-list rubrics that take cards of the period tables ("C" among their marks) and the others.
void VulAangifte() {
    NieuweAangifteMetPartner();
    for (int p = 0; p <= 1; ++p) {
        PersoonsCode(p, 12010) = "m";
        PersoonsTekst(p, 10155) = "01072020";
    }
    PersoonsCode(0, 12080) = "e";
    const std::vector<const TCode*> lijsten = Kaartlijstrubrieken();
    std::vector<const TCode*> periodes;
    for (const TCode* c : lijsten)
        if (c->Kenmerken.find('C') != AnsiString::npos) periodes.push_back(c);
    const char* letters[] = {"A", "E", "C", "G"};
    const auto periode = [&](Int32 n) { return n % 5 == 0 && !periodes.empty(); };
    VulKaartenbak(
        [&](Int32 n) -> const TCode& {
            return periode(n) ? *periodes[static_cast<size_t>(n) % periodes.size()]
                              : *lijsten[static_cast<size_t>(n) % lijsten.size()];
        },
        [&](Int32 n) { return periode(n) ? (n % 2 ? "B" : "F") : letters[n % 4]; });
    RekenAllesDoor();
    RegistreerInvoerAfdrukken();
}

void BM_InvoerAangifteNaarTekstbestand(benchmark::State& state) {
    VulAangifte();
    const auto bestand = std::filesystem::temp_directory_path() / "vitbench-invoer.txt";
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    for (auto _ : state) {
        TAfdrukEngine& e = NieuweAfdrukEngine();
        e.Uitvoersoort = usTekst;
        e.Uitvoerbestand = bestand.string();
        VoerAfdrukUit(PrintWholeReturn);
    }
    ZetMeldingPresenter(nullptr);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bestand));
    std::filesystem::remove(bestand);
}
BENCHMARK(BM_InvoerAangifteNaarTekstbestand)->Unit(benchmark::kMillisecond);

}  // namespace
