// The return form of a W return with a partner, both persons, to a text file: a home with a WOZ value,
// a bank debt, private loans and wages (the aim: under 10 ms on one core).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchLegeAangifte.h"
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

}  // namespace
