// The annual-accounts recalculation that runs on every save and every page recalculation: the cards
// added up into the items (each card looked up in the rubric table and calculated by its code), then
// the totals. A full card table: 1599 cards over every card-box rubric.
#include <benchmark/benchmark.h>

#include "bench/BenchJaarstukKaarten.h"
#include "foundation/Meldingen.h"
#include "jaarstukken/JaarstukTotalen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

// The full card table with every message answered at once.
void VulKaartenZonderMeldingen() {
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrOk; });
    VulJaarstukKaarten();
}

void BM_TelWbKaartenOpEnBerekenJaarstukken(benchmark::State& state) {
    VulKaartenZonderMeldingen();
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
    VulKaartenZonderMeldingen();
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
    VulKaartenZonderMeldingen();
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
