// The document "Specificaties" of a full return to a text file: 1599 cards over the card-list rubrics, a
// partner, 20 loans from private lenders and two enterprises with their annual accounts loaded (the aim:
// under 50 ms on one core).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/BenchVolleAangifte.h"
#include "calculation/LeningRegel.h"
#include "calculation/RekenAllesDoor.h"
#include "documents/Prrappor.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

void VulSpecificatiesAangifte() {
    NieuweAangifteMetPartner();
    for (int p = 0; p <= 1; ++p) {
        PersoonsCode(p, 12010) = "w";
        PersoonsCode(p, 12018) = "j";
        PersoonsCode(p, 12019) = "j";
    }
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
    VulKaartenbak([&](Int32 n) -> const TCode& { return *lijsten[static_cast<size_t>(n) % lijsten.size()]; },
                  [&](Int32 n) { return letters[n % 2]; });
    // Twenty complete loans of the filer, one in another currency.
    for (int n = 1; n <= 20; ++n) {
        TLening& slot = Leningenlijst[0][static_cast<size_t>(n - 1)];
        TLeningRegel L{slot};
        using R = TLeningRegel;
        L.ZetTekst(R::Omschrijving, R::OmschrijvingLengte, "Lening familie");
        L.ZetTekst(R::Naam, R::NaamLengte, "Pietersen");
        L.ZetTekst(R::Adres, R::AdresLengte, "Kerkstraat 1");
        L.ZetTekst(R::Plaats, R::PlaatsLengte, "Utrecht");
        L.ZetTekst(R::Postcode, R::PostcodeLengte, "3511AB");
        L.ZetTekst(R::Bsn, R::BsnLengte, "100000009");
        L.ZetTekst(R::Begindatum, R::DatumLengte, "01022020");
        L.ZetTekst(R::Einddatum, R::DatumLengte, "01022050");
        L.ZetTekst(R::Vorm, 1, "a");
        L.ZetTekst(R::Munt, R::CodeLengte, n == 1 ? "USD" : "EUR");
        for (int k : {R::Hoofdsom, R::StandEinde, R::Eigenwoningschuld}) L.ZetBedrag(k, 10000 * n);
        L.ZetBedrag(R::BetaaldeRente, 200 * n);
        slot.ZetPersoon(0);
        slot.ZetGevuld(true);
    }
    RekenAllesDoor();
}

void BM_SpecificatiesNaarTekstbestand(benchmark::State& state) {
    VulSpecificatiesAangifte();
    const auto bestand = std::filesystem::temp_directory_path() / "vitbench-specificaties.txt";
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    for (auto _ : state) {
        TAfdrukEngine& e = NieuweAfdrukEngine();
        e.Uitvoersoort = usTekst;
        e.Uitvoerbestand = bestand.string();
        AfdrukPersoon = 0;
        VoerAfdrukUit(SpecificatiesInhoud);
    }
    ZetMeldingPresenter(nullptr);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(bestand));
    std::filesystem::remove(bestand);
    for (auto& p : Leningenlijst) p.fill({});
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_SpecificatiesNaarTekstbestand)->Unit(benchmark::kMillisecond);

}  // namespace
