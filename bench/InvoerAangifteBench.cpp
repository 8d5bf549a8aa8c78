// The whole-return input printout ("Invoer aangifte") of a full return to a text file: 1599 cards over
// the card-list rubrics, a partner, both persons with a migration so that the period tables are listed
// too (the aim: under 100 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/InvoerAangifte.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// The card-list rubrics that take cards of the period tables ("C" among their marks) and the others.
void VulAangifte() {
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
        PersoonsCode(p, 12010) = "m";
        PersoonsTekst(p, 10155) = "01072020";
    }
    PersoonsCode(0, 12080) = "e";
    std::vector<const TCode*> lijsten, periodes;
    for (Int32 slot = 1; slot <= CodeAantal; ++slot) {
        const TCode& c = CodeOp(slot);
        if (c.Paginasoort != 100 || c.ToonCode != c.Code || c.OmschrijvingLengte == 0) continue;
        lijsten.push_back(&c);
        if (c.Kenmerken.find('C') != AnsiString::npos) periodes.push_back(&c);
    }
    const char* letters[] = {"A", "E", "C", "G"};
    for (Int32 n = 1; n < KaartenbakCapaciteit; ++n) {
        const bool periode = n % 5 == 0 && !periodes.empty();
        const TCode& c = periode ? *periodes[static_cast<size_t>(n) % periodes.size()]
                                 : *lijsten[static_cast<size_t>(n) % lijsten.size()];
        TKaartPositie& pos = KaartOp(KaartVulteller++);
        pos.Status = KaartInGebruik;
        pos.Kaart = {};
        pos.Kaart.KaartCode = c.Code;
        pos.Kaart.Persoonsletter = periode ? (n % 2 ? "B" : "F") : letters[n % 4];
        pos.Kaart.Omschrijving = "Omschrijving van kaart " + std::to_string(n);
        for (int k = 1; k <= 18; ++k)
            if (c.Kolomwijdtes[static_cast<size_t>(k)] != 0) pos.Kaart.Bedrag[static_cast<size_t>(k)] = 100 + n % 997;
    }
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
