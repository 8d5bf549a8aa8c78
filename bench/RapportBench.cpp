// The report "Rapport" of a full return to a text file: 1599 cards over the card-list rubrics, a partner
// and two enterprises with their annual accounts loaded (the aim: under 50 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "documents/Prrappor.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

void VulRapportAangifte() {
    FiscDatInitialisatie();
    RegistreerRekenstaat();
    RegistreerHerberekening();
    NieuweAangifte();
    MaakKaartenbak();
    LeegKaartenbak();
    KaartVulteller = 1;
    BouwCodeTabel();
    AlgemeneCode(11036) = "1";
    const char* geboren[] = {"15031970", "02021972"};
    for (int p = 0; p <= 1; ++p) {
        PersoonsTekst(p, 10021) = p == 0 ? "Jansen" : "de Vries";
        PersoonsTekst(p, 10027) = geboren[p];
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
    std::vector<const TCode*> lijsten;
    for (Int32 slot = 1; slot <= CodeAantal; ++slot) {
        const TCode& c = CodeOp(slot);
        if (c.Paginasoort != 100 || c.ToonCode != c.Code || c.OmschrijvingLengte == 0) continue;
        lijsten.push_back(&c);
    }
    const char* letters[] = {"A", "E"};
    // At most 99 cards of one rubric: the report's collections take no more.
    for (Int32 n = 1; n < KaartenbakCapaciteit; ++n) {
        const TCode& c = *lijsten[static_cast<size_t>(n) % lijsten.size()];
        TKaartPositie& pos = KaartOp(KaartVulteller++);
        pos.Status = KaartInGebruik;
        pos.Kaart = {};
        pos.Kaart.KaartCode = c.Code;
        pos.Kaart.Persoonsletter = letters[n % 2];
        pos.Kaart.Omschrijving = "Omschrijving van kaart " + std::to_string(n);
        for (int k = 1; k <= 18; ++k)
            if (c.Kolomwijdtes[static_cast<size_t>(k)] != 0) pos.Kaart.Bedrag[static_cast<size_t>(k)] = 100 + n % 997;
    }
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
