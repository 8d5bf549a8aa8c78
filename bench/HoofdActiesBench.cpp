// The frame's action states over both lists, as they are set after every update cycle (every field
// change): the product's main form after its start, on its first screen.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchApplicatie.h"
#include "bench/BenchProgramma.h"
#include "foundation/Meldingen.h"
#include "mainwindow/Programma.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/SingleInstance.h"

namespace {

void BM_ZetActieStatus(benchmark::State& State) {
    if (!BereidProgrammaVoor()) {
        State.SkipWithError("geen widgets");
        return;
    }
    vq::setSingleInstanceOptions(BenchGuard("run-acties", "BenchZelWinActies"));
    auto Hoofdform = StartHoofdvenster();
    if (!Hoofdform || !Hoofdform->VitHoofdFrame1) {
        State.SkipWithError("geen hoofdvenster");
        return;
    }
    TVitHoofdFrame& Frame = *Hoofdform->VitHoofdFrame1;
    for (auto _ : State) Frame.ZetActieStatus();
    Hoofdform.reset();
    vq::releaseSingleInstance();
}
BENCHMARK(BM_ZetActieStatus)->Unit(benchmark::kMicrosecond);

}  // namespace
