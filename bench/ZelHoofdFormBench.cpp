// The program block up to the first screen, offscreen, with the seven placeholder screens: the splash, the
// guard, the product's main form with its storage areas and settings in a temporary folder, and the
// "Persoon" screen shown. And the guard alone, as the first instance of a user: the probe of the socket,
// the take-over lock and the listener.
#include <benchmark/benchmark.h>

#include <QDir>
#include <filesystem>

#include "bench/BenchApplicatie.h"
#include "foundation/Meldingen.h"
#include "mainwindow/Programma.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/SingleInstance.h"

namespace {

bool Voorbereid() {
    if (!HeeftWidgetApplicatie()) return false;
    ZorgVoorInstellingen();
    RegistreerDiensten();
    // No window may wait for an answer: every question takes its safe answer.
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons Knoppen, Int32) {
        return (Knoppen & mbNo) ? mrNo : mrOk;
    });
    const std::filesystem::path Programma(qgetenv("VIT_PROGRAM_PATH").toStdString());
    std::filesystem::create_directories(Programma.parent_path() / "ZelWin2021Help");
    std::filesystem::create_directories(Programma.parent_path() / "run");
    std::filesystem::permissions(Programma.parent_path() / "run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    return true;
}

vq::SingleInstanceOptions GuardOpties() {
    const std::filesystem::path Programma(qgetenv("VIT_PROGRAM_PATH").toStdString());
    vq::SingleInstanceOptions O;
    O.folder = (Programma.parent_path() / "run").string();
    O.name = "BenchZelWin";
    return O;
}

void BM_ProgrammaTotEersteScherm(benchmark::State& State) {
    if (!Voorbereid()) {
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
    if (!Voorbereid()) {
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

}  // namespace
