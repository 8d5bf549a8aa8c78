// The frame's action states over both lists, as they are set after every update cycle (every field
// change): the product's main form after its start, on its first screen.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/BenchApplicatie.h"
#include "foundation/Meldingen.h"
#include "mainwindow/Programma.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/SingleInstance.h"

namespace {

void BM_ZetActieStatus(benchmark::State& State) {
    if (!HeeftWidgetApplicatie()) {
        State.SkipWithError("geen widgets");
        return;
    }
    ZorgVoorInstellingen();
    RegistreerDiensten();
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons Knoppen, Int32) {
        return (Knoppen & mbNo) ? mrNo : mrOk;
    });
    const std::filesystem::path Programma(qgetenv("VIT_PROGRAM_PATH").toStdString());
    std::filesystem::create_directories(Programma.parent_path() / "run-acties");
    std::filesystem::permissions(Programma.parent_path() / "run-acties", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    vq::SingleInstanceOptions O;
    O.folder = (Programma.parent_path() / "run-acties").string();
    O.name = "BenchZelWinActies";
    vq::setSingleInstanceOptions(O);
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
