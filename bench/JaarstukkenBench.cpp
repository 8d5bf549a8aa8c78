// The annual-accounts recalculation that runs on every save and every page recalculation: the cards
// added up into the items (each card looked up in the rubric table and calculated by its code), then
// the totals. A full card table: 1599 cards over every card-box rubric.
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/Meldingen.h"
#include "mainwindow/jaarstukken/JaarstukBerekening.h"
#include "mainwindow/jaarstukken/JaarstukCodes.h"
#include "mainwindow/jaarstukken/JaarstukTotalen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

void VulKaarten() {
    RegistreerJaarstukBerekening();
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrOk; });
    Ondernemingen.WisAlles();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    LeegWbKaartenbak();
    WisJaarstukken();
    Ondernemingen.NieuweOnderneming();
    std::vector<const TCode*> rubrieken;
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n)
        if (JaarstukCodeOp(n).Paginasoort == 100) rubrieken.push_back(&JaarstukCodeOp(n));
    // Cards of one rubric stand together, as the card box adds them.
    const Int32 aantal = JaarstukKaartAantal - 1;
    for (Int32 n = 1; n <= aantal; ++n) {
        const TCode& c = *rubrieken[static_cast<std::size_t>((n - 1) * static_cast<Int32>(rubrieken.size()) / aantal)];
        TKaartPositie& k = JaarstukKaartOp(n);
        k.Status = KaartInGebruik;
        k.Kaart.KaartCode = c.Code;
        k.Kaart.Persoonsletter = "A";
        k.Kaart.Omschrijving = "Regel " + std::to_string(n);
        for (int kolom = 1; kolom <= 15; ++kolom) k.Kaart.Bedrag[static_cast<std::size_t>(kolom)] = (n * 7 + kolom * 13) % 1000;
    }
    JaarstukKaartVulteller = aantal + 1;
}

void BM_TelWbKaartenOpEnBerekenJaarstukken(benchmark::State& state) {
    VulKaarten();
    for (auto _ : state) {
        TelWbKaartenOp();  // ends with BerekenJaarstukken
        benchmark::DoNotOptimize(Post(21022, 3));
    }
    state.counters["kaarten"] = JaarstukKaartVulteller - 1;
    RegistreerJaarstukHooks(nullptr);
    ZetMeldingPresenter(nullptr);
}
BENCHMARK(BM_TelWbKaartenOpEnBerekenJaarstukken)->Unit(benchmark::kMicrosecond);

// The enterprise's own recalculation: the cards, the totals once more and the record.
void BM_RekenJaarstukkenDoor(benchmark::State& state) {
    VulKaarten();
    TWbStream& w = Ondernemingen.HuidigeOnderneming();
    for (auto _ : state) {
        w.RekenJaarstukkenDoor();
        benchmark::DoNotOptimize(w.Ondernemingsrecord.Resultaat(21));
    }
    RegistreerJaarstukHooks(nullptr);
    ZetMeldingPresenter(nullptr);
}
BENCHMARK(BM_RekenJaarstukkenDoor)->Unit(benchmark::kMicrosecond);

void BM_BerekenJaarstukken(benchmark::State& state) {
    VulKaarten();
    TelWbKaartenOp();
    for (auto _ : state) {
        BerekenJaarstukken();
        benchmark::DoNotOptimize(Post(21022, 3));
    }
    RegistreerJaarstukHooks(nullptr);
    ZetMeldingPresenter(nullptr);
}
BENCHMARK(BM_BerekenJaarstukken)->Unit(benchmark::kMicrosecond);

}  // namespace
