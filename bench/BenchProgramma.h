#pragma once
// The benchmarks that run the program's own main form: the services registered once, every question given
// its safe answer (no window may wait), and the single-instance guard in a folder of the benchmark's own
// beside the program, so that each benchmark is the first instance there.
#include <QByteArray>
#include <filesystem>

#include "bench/BenchApplicatie.h"
#include "foundation/Meldingen.h"
#include "mainwindow/Programma.h"
#include "platform/qt/SingleInstance.h"

// False when there is no widget application to run in.
inline bool BereidProgrammaVoor() {
    if (!HeeftWidgetApplicatie()) return false;
    ZorgVoorInstellingen();
    RegistreerDiensten();
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons Knoppen, Int32) {
        return (Knoppen & mbNo) ? mrNo : mrOk;
    });
    const std::filesystem::path Programma(qgetenv("VIT_PROGRAM_PATH").toStdString());
    std::filesystem::create_directories(Programma.parent_path() / "ZelWin2021Help");
    return true;
}

// The guard's options for a folder "Map" beside the program, made private to the user, and the name.
inline vq::SingleInstanceOptions BenchGuard(const char* Map, const char* Naam) {
    const std::filesystem::path Programma(qgetenv("VIT_PROGRAM_PATH").toStdString());
    const std::filesystem::path Folder = Programma.parent_path() / Map;
    std::filesystem::create_directories(Folder);
    std::filesystem::permissions(Folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    vq::SingleInstanceOptions O;
    O.folder = Folder.string();
    O.name = Naam;
    return O;
}
