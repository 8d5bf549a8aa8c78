// The return form of a W return with a partner, both persons, to a text file: a home with a WOZ value,
// a bank debt, private loans and wages; the M form of a filer who emigrated and the C form of a filer
// with a partner, each with the foreign sections filled (the aim: under 10 ms on one core each).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchLegeAangifte.h"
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

TKaart& AangifteKaart(const char* code, const char* letter, const char* omschrijving) {
    TKaartPositie& pos = KaartOp(KaartVulteller++);
    pos.Status = KaartInGebruik;
    pos.Kaart = {};
    pos.Kaart.KaartCode = code;
    pos.Kaart.Persoonsletter = letter;
    pos.Kaart.Omschrijving = omschrijving;
    return pos.Kaart;
}

void VulWAangifte() {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "1";
    const char* namen[] = {"Jansen", "de Vries"};
    const char* geboren[] = {"01021970", "05051972"};
    for (int p = 0; p <= 1; ++p) {
        PersoonsTekst(p, 10114) = "J.";
        PersoonsTekst(p, 10021) = namen[p];
        PersoonsTekst(p, 10027) = geboren[p];
        PersoonsTekst(p, 10028) = p == 0 ? "123456782" : "111222333";
        PersoonsCode(p, 12010) = p == 0 ? "w" : "p";
    }
    for (int i = 0; i < 8; ++i) {
        auto& k = AangifteKaart("0110.00", i % 2 ? "E" : "A", "Werkgever");
        k.Bedrag[3] = 10000 + i;
        k.Bedrag[2] = 3000;
    }
    auto& woz = AangifteKaart("1110.00", "A", "Dorpsstraat 12");
    woz.Bedrag[1] = 300000;
    woz.Bedrag[2] = 50;
    woz.VeldA = "0102-3112";
    woz.TekstB = "034400012345";
    auto& schuld = AangifteKaart("1150.00", "A", "Hypotheek");
    schuld.Bedrag[1] = 200000;
    schuld.Bedrag[3] = 5000;
    for (int n = 1; n <= 3; ++n) {
        TLening& slot = Leningenlijst[0][static_cast<size_t>(n - 1)];
        TLeningRegel L{slot};
        L.ZetTekst(TLeningRegel::Omschrijving, TLeningRegel::OmschrijvingLengte, "Lening");
        L.ZetBedrag(TLeningRegel::Eigenwoningschuld, 10000 * n);
        L.ZetBedrag(TLeningRegel::BetaaldeRente, 200 * n);
        slot.ZetGevuld(true);
    }
    RekenAllesDoor();
}

void BM_AangifteWNaarTekstbestand(benchmark::State& state) {
    VulWAangifte();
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

// A person of the foreign forms with wages, savings, preserved income and treaty entries.
void VulBuitenlandsePersoon(int p, const char* Soort, const char* Naam) {
    PersoonsTekst(p, 10114) = "J.";
    PersoonsTekst(p, 10021) = Naam;
    PersoonsTekst(p, 10027) = p == 0 ? "01021970" : "05051972";
    PersoonsTekst(p, 10028) = p == 0 ? "123456782" : "111222333";
    PersoonsCode(p, 12010) = Soort;
}

void VulMAangifte() {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "4";
    VulBuitenlandsePersoon(0, "m", "Jansen");
    PersoonsCode(0, 12080) = "e";
    PersoonsTekst(0, 10155) = "010820";
    for (int i = 0; i < 4; ++i) {
        auto& k = AangifteKaart("0110.00", "C", "Werkgever");
        k.Bedrag[3] = 20000 + i;
        k.Bedrag[2] = 6000;
    }
    AangifteKaart("3010.00", "C", "Spaarrekening").Bedrag[2] = 90000;
    AangifteKaart("3010.00", "B", "Spaarrekening").Bedrag[2] = 120000;
    auto& claim = AangifteKaart("4580.00", "A", "Pensioenfonds");
    claim.Bedrag[1] = 30000;
    claim.Bedrag[3] = 1;
    claim.Codeteken = "a";
    auto& ab = AangifteKaart("4590.00", "A", "Holding BV");
    ab.Bedrag[1] = 8000;
    ab.Codeteken = "g";
    auto& saldo = AangifteKaart("0505.00", "C", "Saldolijfrente");
    saldo.Bedrag[4] = 20000;
    saldo.Bedrag[1] = 15000;
    RekenAllesDoor();
}

void VulCAangifte() {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AlgemeneCode(11036) = "1";
    VulBuitenlandsePersoon(0, "c", "Jansen");
    VulBuitenlandsePersoon(1, "c", "de Vries");
    for (int p = 0; p <= 1; ++p) {
        PersoonsTekst(p, 10151) = "BEL";
        PersoonsTekst(p, 10159) = "0101-3112";
        PersoonsCode(p, 12077) = "j";
        PersoonsTekst(p, 10163) = "Pensioen";
        PersoonsTekst(p, 10165) = "CUW";
        PersoonsItem(p, 6045) = 2500;
        AndereTariefpercentages[static_cast<size_t>(p)] = {5.5L, 0};
    }
    for (int i = 0; i < 4; ++i) {
        auto& k = AangifteKaart("0110.00", i % 2 ? "E" : "A", "Transport Nederland BV");
        k.Bedrag[3] = 40000 + i;
        k.Bedrag[2] = 12000;
    }
    AangifteKaart("4560.00", "A", "Huur Frankrijk").Bedrag[3] = 4000;
    auto& conserveren = AangifteKaart("4200.00", "A", "Pensioenclaim");
    conserveren.Bedrag[1] = 6000;
    conserveren.Bedrag[2] = 1500;
    RekenAllesDoor();
}

// The form of one person, printed state.iterations() times to a text file.
void DrukFormulierNaarTekst(benchmark::State& state, uint8_t Persoon, const char* Naam) {
    TijdAfdrukNaarTekstbestand(state, Naam, DrukAangifte, [Persoon] { AfdrukPersoon = Persoon; });
    AfdrukPersoon = 0;
}

void BM_AangifteMNaarTekstbestand(benchmark::State& state) {
    VulMAangifte();
    DrukFormulierNaarTekst(state, 0, "vitbench-aangifte-m.txt");
}
BENCHMARK(BM_AangifteMNaarTekstbestand)->Unit(benchmark::kMillisecond);

void BM_AangifteCMetPartnerNaarTekstbestand(benchmark::State& state) {
    VulCAangifte();
    DrukFormulierNaarTekst(state, 0, "vitbench-aangifte-c.txt");
}
BENCHMARK(BM_AangifteCMetPartnerNaarTekstbestand)->Unit(benchmark::kMillisecond);

}  // namespace
