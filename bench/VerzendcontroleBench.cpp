// The check before sending in review mode, as every warnings refresh of the main window runs it: filer and
// partner, a full card table with the last card converted and not yet seen, two enterprises. And the check
// in sending mode, as the send dialog runs it, on the couple on W forms with two enterprises.
#include <benchmark/benchmark.h>

#include "bench/BenchLegeAangifte.h"
#include "bench/BenchVolleAangifte.h"

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/Verzendcontrole.h"

namespace {

void VulVerzendcontroleAangifte() {
    NieuweLegeAangifte();
    AlgemeneCode(11036) = "1";
    const char* Naam[] = {"Jansen", "de Vries"};
    const char* Geboren[] = {"15031970", "20081972"};
    const char* Bsn[] = {"111222333", "123456782"};
    for (int p = 0; p <= 1; ++p) {
        PersoonsTekst(p, 10021) = Naam[p];
        PersoonsTekst(p, 10027) = Geboren[p];
        PersoonsTekst(p, 10028) = Bsn[p];
        PersoonsTekst(p, 10114) = "J.";
        PersoonsTekst(p, 10022) = "Dorpsstraat";
        PersoonsTekst(p, 10119) = "12";
        PersoonsTekst(p, 10026) = "3511 AB";
        PersoonsTekst(p, 10023) = "Utrecht";
        PersoonsCode(p, 12031) = "d";
    }
    constexpr const char* Rubrieken[] = {"0110.00", "0410.00", "0340.00", "0111.00", "0116.00", "0111.10"};
    for (Int32 n = 1; n < KaartAantal; ++n) {
        TKaartPositie& pos = KaartOp(n);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = Rubrieken[n % 6];
        pos.Kaart.Persoonsletter = n % 2 ? "A" : "E";
        pos.Kaart.Omschrijving = "Kaart " + std::to_string(n);
        for (int k = 1; k <= 3; ++k) pos.Kaart.Bedrag[static_cast<std::size_t>(k)] = 10 + n % 50;
    }
    KaartVulteller = KaartAantal;
    KaartOp(KaartAantal - 1).Kaart.Conversiemerk = "*";
    Ondernemingen.WisAlles();
    for (int i = 0; i < 2; ++i) {
        TOndernemingsrecord r;
        r.ZetEigenaar(i);
        r.ZetEigenaarLetter(i == 0 ? "a" : "p");
        r.ZetNaam(i == 0 ? "Bakkerij" : "Kapsalon");
        const Int32 index = Ondernemingen.VoegToe(r);
        Ondernemingen.GetOnderneming(index).Bestandsstatus = BestandGeladen;
    }
}

void BM_ControleerVoorVerzending(benchmark::State& state) {
    VulVerzendcontroleAangifte();
    RekenAllesDoor();
    TWarningList Lijst;
    TVerzendControleBron Bron = StandaardVerzendControleBron("Jansen", nullptr);
    for (auto _ : state) {
        ControleerVoorVerzending(Lijst, false, Bron);
        benchmark::DoNotOptimize(Lijst.Count());
    }
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_ControleerVoorVerzending)->Unit(benchmark::kMicrosecond);

void BM_ControleerVoorVerzendingBijVerzenden(benchmark::State& state) {
    NieuweWAangifteMetOndernemingen();
    RekenAllesDoor();
    TWarningList Lijst;
    const TVerzendControleBron Bron = StandaardVerzendControleBron("Jansen", nullptr);
    for (auto _ : state) {
        ControleerVoorVerzending(Lijst, true, Bron);
        benchmark::DoNotOptimize(Lijst.Count());
    }
    state.counters["bevindingen"] = Lijst.Count();
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_ControleerVoorVerzendingBijVerzenden)->Unit(benchmark::kMicrosecond);

}  // namespace
