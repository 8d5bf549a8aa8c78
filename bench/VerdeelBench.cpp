// The partner-split optimiser: the narrow box-1 step after the split and the evaluation the optimiser
// repeats (the return computed again for a split) on a couple's return, and a whole run at "snel" with three allowed items, with the message processing
// after every try as the dialog does it.
#include <benchmark/benchmark.h>

#include <QSlider>
#include <algorithm>
#include <array>

#include "calculation/tests/Proefaangiften.h"

#include "bench/BenchApplicatie.h"
#include "calculation/Aanslagstappen.h"
#include "calculation/Diensten.h"
#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "mainwindow/FrmVerdeel.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

void BM_HerberekenNaVerdeling(benchmark::State& State) {
    proefaangiften::VulPartnerAangifte();
    for (auto _ : State) {
        HerberekenNaVerdeling();
        benchmark::DoNotOptimize(Waardetabel->w.data());
    }
    State.counters["evaluaties"] = benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HerberekenNaVerdeling)->Unit(benchmark::kMicrosecond);

// The optimiser's evaluation as the program registers it: the split applied and the return computed
// again, so that the couple's tax to pay is current.
void BM_HerberekenAanslagNaVerdeling(benchmark::State& State) {
    proefaangiften::VulPartnerAangifte();
    AlgemeneCode(11042) = "j";
    AlgemeneCode(11045) = "j";
    Int32 Deel = 0;
    for (auto _ : State) {
        PersoonsItem(0, 6335) = PersoonsItem(0, 6338) = Deel;
        Deel = (Deel + 37) % 1001;
        PasVerdelingToe();
        HerberekenAanslagNaVerdeling();
        benchmark::DoNotOptimize(Waardetabel->w.data());
    }
    State.counters["evaluaties"] = benchmark::Counter(static_cast<double>(State.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HerberekenAanslagNaVerdeling)->Unit(benchmark::kMicrosecond);

void BM_OptimaliseerSnelDrieItems(benchmark::State& State) {
    if (!HeeftWidgetApplicatie()) {
        State.SkipWithError("no widget application");
        return;
    }
    proefaangiften::VulPartnerAangifte();
    Int32 Evaluaties = 0;
    int Gewogen = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto D = CreeerForm<TfrmVerdeel>();
        D->show();
        vq::processMessages();
        // The three items with the most tax at stake.
        const auto G = TfrmVerdeel::Gewichten();
        std::array<int, 6> Volgorde{0, 1, 2, 3, 4, 5};
        std::stable_sort(Volgorde.begin(), Volgorde.end(), [&G](int a, int b) { return G[a] > G[b]; });
        for (int i = 0; i < 3; ++i) AlgemeneCode(11041 + Volgorde[static_cast<std::size_t>(i)]) = "j";
        Gewogen = 0;
        for (int i = 0; i < 3; ++i) Gewogen += G[static_cast<std::size_t>(Volgorde[static_cast<std::size_t>(i)])] > 0 ? 1 : 0;
        D->TrackBar1->setValue(0);
        State.ResumeTiming();
        D->btnVerdeelClick();
        Evaluaties = D->Evaluaties;
    }
    State.counters["evaluaties"] = Evaluaties;
    State.counters["met gewicht"] = Gewogen;
}
BENCHMARK(BM_OptimaliseerSnelDrieItems)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
