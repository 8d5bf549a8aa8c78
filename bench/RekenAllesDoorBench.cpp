// The full recalculation from the card table that follows every field change: filer and partner, a
// full card table of the common rubrics, two enterprises, an own home and savings.
#include <benchmark/benchmark.h>

#include <array>

#include "bench/BenchLegeAangifte.h"

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

void VulVolleAangifte() {
    NieuweLegeAangifte();
    AlgemeneCode(11036) = "1";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    PersoonsTekst(0, 10001) = "Jansen";
    PersoonsTekst(1, 10001) = "Pietersen";
    PersoonsCode(0, 12050) = "j";
    PersoonsItem(0, 6051) = 1400;
    // Wages, savings, gifts, debts and the rest of the common rubrics, spread over both persons.
    constexpr std::array<const char*, 6> Rubrieken = {"0110.00", "0410.00", "0340.00",
                                                      "0111.00", "0116.00", "0111.10"};
    for (Int32 n = 1; n < KaartAantal; ++n) {
        TKaartPositie& pos = KaartOp(n);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = Rubrieken[static_cast<std::size_t>(n) % Rubrieken.size()];
        pos.Kaart.Persoonsletter = n % 2 ? "A" : "E";
        pos.Kaart.Omschrijving = "Kaart " + std::to_string(n);
        for (int k = 1; k <= 3; ++k) pos.Kaart.Bedrag[static_cast<std::size_t>(k)] = 10 + n % 50;
    }
    KaartVulteller = KaartAantal;
    Ondernemingen.WisAlles();
    for (int i = 0; i < 2; ++i) {
        TOndernemingsrecord r;
        r.ZetEigenaar(i);
        r.ZetEigenaarLetter(i == 0 ? "a" : "p");
        r.ZetNaam(i == 0 ? "Bakkerij" : "Kapsalon");
        for (int k = 0; k < 64; ++k) r.ZetResultaat(k, 100 * (k + 1));
        const Int32 index = Ondernemingen.VoegToe(r);
        Ondernemingen.GetOnderneming(index).Bestandsstatus = BestandGeladen;
    }
}

void BM_RekenAllesDoor(benchmark::State& state) {
    VulVolleAangifte();
    RekenAllesDoor();
    for (auto _ : state) {
        RekenAllesDoor();
        benchmark::DoNotOptimize(Waardetabel->w.data());
    }
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_RekenAllesDoor)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

void BM_HerberekenAangifte(benchmark::State& state) {
    VulVolleAangifte();
    RekenAllesDoor();
    for (auto _ : state) {
        HerberekenAangifte();
        benchmark::DoNotOptimize(Waardetabel->w.data());
    }
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_HerberekenAangifte)->Unit(benchmark::kMicrosecond);

void BM_TelKaartenOp(benchmark::State& state) {
    VulVolleAangifte();
    for (auto _ : state) {
        TelKaartenOp();
        benchmark::DoNotOptimize(Totaaltabel.data());
    }
    Ondernemingen.WisAlles();
}
BENCHMARK(BM_TelKaartenOp)->Unit(benchmark::kMicrosecond);

}  // namespace
