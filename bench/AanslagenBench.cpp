// The tax computation in Dutch, English and German for both persons of a couple's return, to a text file
// (the aim: the six together under 15 ms on one core).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <initializer_list>
#include <utility>

#include "bench/BenchLegeAangifte.h"
#include "calculation/RekenAllesDoor.h"
#include "documents/PrAanslag.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

void AanslagPersoon(int p, const char* Voorletters, const char* Naam, const char* Geboren, const char* Bsn) {
    PersoonsTekst(p, 10114) = Voorletters;
    PersoonsTekst(p, 10021) = Naam;
    PersoonsTekst(p, 10027) = Geboren;
    PersoonsTekst(p, 10028) = Bsn;
    PersoonsTekst(p, 10023) = "Utrecht";
    PersoonsCode(p, 12007) = p == 0 ? "m" : "v";
    PersoonsCode(p, 12008) = "t";
}

// A couple all year on a W return: the filer's own business, the partner's wages, a home with its loan.
void BouwAanslagenPaar() {
    NieuweLegeAangifte();
    KaartVulteller = 1;
    AanslagPersoon(0, "J.", "Jansen", "01021970", "123456782");
    AanslagPersoon(1, "M.", "de Vries", "05051972", "111222333");
    PersoonsCode(0, 12010) = "w";
    PersoonsCode(1, 12010) = "p";
    AlgemeneCode(11036) = "1";
    PersoonsCode(0, 12050) = "j";
    TWbStream& o = Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(TOndernemingsrecord{}));
    o.Bestandsstatus = BestandGeladen;
    o.Ondernemingsrecord.ZetEigenaarLetter("a");
    o.Ondernemingsrecord.ZetSoortcode("1");
    o.Ondernemingsrecord.ZetNaam("Jansen Advies");
    o.Ondernemingsrecord.ZetEindvermogen(0, 50000);
    o.Ondernemingsrecord.ZetBeginvermogen(0, 40000);
    o.Ondernemingsrecord.ZetWinstaandeel(0, 10000);
    BenchKaart("0110.00", "E", {{3, 25000}, {2, 7000}}, "Gemeente Utrecht");
    BenchKaart("1110.00", "A", {{1, 300000}, {2, 50}}, "Dorpsstraat 12");
    BenchKaart("1150.00", "A", {{1, 200000}, {3, 5000}}, "Hypotheek");
    BenchKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
    RekenAllesDoor();
}

void BM_AanslagenDrieTalenTweePersonen(benchmark::State& state) {
    BouwAanslagenPaar();
    const auto bestand = std::filesystem::temp_directory_path() / "vitbench-aanslagen.txt";
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    for (auto _ : state) {
        for (uint8_t p : {0, 1})
            for (void (*inhoud)() : {DrukAanslagen, DrukAanslagenEngels, DrukAanslagenDuits}) {
                TAfdrukEngine& e = NieuweAfdrukEngine();
                e.Uitvoersoort = usTekst;
                e.Uitvoerbestand = bestand.string();
                AfdrukPersoon = p;
                VoerAfdrukUit(inhoud);
            }
    }
    ZetMeldingPresenter(nullptr);
    AfdrukPersoon = 0;
    // The last job, the partner's German computation, must have printed.
    if (!std::filesystem::exists(bestand) || std::filesystem::file_size(bestand) < 500)
        state.SkipWithError("geen berekening afgedrukt");
    std::filesystem::remove(bestand);
    Ondernemingen.WisAlles();
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_AanslagenDrieTalenTweePersonen)->Unit(benchmark::kMillisecond);

}  // namespace
