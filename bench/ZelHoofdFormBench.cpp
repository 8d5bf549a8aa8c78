// The program block up to the first screen, offscreen, with the seven placeholder screens: the splash, the
// guard, the product's main form with its storage areas and settings in a temporary folder, and the
// "Persoon" screen shown. The guard alone, as the first instance of a user: the probe of the socket, the
// take-over lock and the listener. And the reset of the open return that every read, conversion and row of a
// series runs once: the screens' data cleared and every bound control of every screen emptied.
#include <benchmark/benchmark.h>

#include <QDir>
#include <filesystem>

#include "bench/BenchApplicatie.h"
#include "bench/BenchProgramma.h"
#include "foundation/Meldingen.h"
#include "mainwindow/Programma.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/SingleInstance.h"

namespace {

bool ProgrammaVoorbereid() { return BereidProgrammaVoor(); }

vq::SingleInstanceOptions GuardOpties() { return BenchGuard("run", "BenchZelWin"); }

void BM_ProgrammaTotEersteScherm(benchmark::State& State) {
    if (!ProgrammaVoorbereid()) {
        State.SkipWithError("geen widgets");
        return;
    }
    for (auto _ : State) {
        vq::setSingleInstanceOptions(GuardOpties());  // every round is a new process's first instance
        auto Hoofdform = StartHoofdvenster();
        if (!Hoofdform || !Hoofdform->HuidigeSubForm) State.SkipWithError("geen eerste scherm");
        benchmark::DoNotOptimize(Hoofdform.get());
        State.PauseTiming();
        Hoofdform.reset();
        vq::releaseSingleInstance();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_ProgrammaTotEersteScherm)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_EersteInstantieGuard(benchmark::State& State) {
    if (!ProgrammaVoorbereid()) {
        State.SkipWithError("geen widgets");
        return;
    }
    for (auto _ : State) {
        vq::setSingleInstanceOptions(GuardOpties());
        benchmark::DoNotOptimize(vq::checkSingleInstance("ZelWin2021"));
        State.PauseTiming();
        vq::releaseSingleInstance();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_EersteInstantieGuard)->Unit(benchmark::kMicrosecond);

void BM_ResetAlles(benchmark::State& State) {
    if (!ProgrammaVoorbereid()) {
        State.SkipWithError("geen widgets");
        return;
    }
    vq::setSingleInstanceOptions(GuardOpties());
    auto Hoofdform = StartHoofdvenster();
    if (!Hoofdform || !Hoofdform->HuidigeSubForm) {
        State.SkipWithError("geen eerste scherm");
        return;
    }
    for (auto _ : State) Hoofdform->ResetAlles();
    Hoofdform.reset();
    vq::releaseSingleInstance();
}
BENCHMARK(BM_ResetAlles)->Unit(benchmark::kMicrosecond);

}  // namespace
