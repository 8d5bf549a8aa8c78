// The report "Rapport" of a full return to a text file: 1599 cards over the card-list rubrics, a partner
// and two enterprises with their annual accounts loaded (the aim: under 50 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/BenchVolleAangifte.h"
#include "calculation/RekenAllesDoor.h"
#include "documents/Prrappor.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

void VulRapportAangifte() {
    NieuweAangifteMetPartner();
    for (int p = 0; p <= 1; ++p) {
        PersoonsCode(p, 12010) = "w";
        PersoonsCode(p, 12018) = "j";
        PersoonsCode(p, 12019) = "j";
    }
    // Two enterprises: the filer's own and a partnership of both.
    Ondernemingen.WisAlles();
    for (const auto& [eigenaar, naam] : {std::pair{0, "Eigen zaak"}, std::pair{2, "Maatschap"}}) {
        TOndernemingsrecord r;
        r.ZetNaam(naam);
        r.ZetEigenaar(eigenaar);
        r.ZetEigenaarLetter(eigenaar == 2 ? "b" : "a");
        for (int p = 0; p < 2; ++p) {
            r.ZetEindvermogen(p, 50000);
            r.ZetBeginvermogen(p, 40000);
            r.ZetWinstaandeel(p, 10000);
        }
        Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r)).Bestandsstatus = BestandGeladen;
    }
    const std::vector<const TCode*> lijsten = Kaartlijstrubrieken();
    const char* letters[] = {"A", "E"};
    // At most 99 cards of one rubric: the report's collections take no more.
    VulKaartenbak([&](Int32 n) -> const TCode& { return *lijsten[static_cast<size_t>(n) % lijsten.size()]; },
                  [&](Int32 n) { return letters[n % 2]; });
    RekenAllesDoor();
}

void BM_RapportNaarTekstbestand(benchmark::State& state) {
    VulRapportAangifte();
    const auto bestand = std::filesystem::temp_directory_path() / "vitbench-rapport.txt";
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    for (auto _ : state) {
        TAfdrukEngine& e = NieuweAfdrukEngine();
        e.Uitvoersoort = usTekst;
        e.Uitvoerbestand = bestand.string();
        AfdrukPersoon = 0;
        VoerAfdrukUit(RapportInhoud);
    }
    ZetMeldingPresenter(nullptr);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bestand));
    std::filesystem::remove(bestand);
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_RapportNaarTekstbestand)->Unit(benchmark::kMillisecond);

}  // namespace
