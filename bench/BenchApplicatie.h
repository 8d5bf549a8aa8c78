#pragma once
// The widgets of the benchmarks need the application object; the benchmarks run without a screen.
#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

#include "foundation/KorvalinIni.h"
#include "platform/qt/Application.h"

inline void ZorgVoorApplicatie() {
    static vq::Application* App = nullptr;  // lives until the process ends
    if (App || QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VIT_TESTING", "1");
    static int Argc = 1;
    static char Naam[] = "vit_bench";
    static char* Argv[] = {Naam, nullptr};
    App = new vq::Application(Argc, Argv);
}

// The widgets need the application object of the Qt layer, not another kind that an earlier benchmark made.
inline bool HeeftWidgetApplicatie() {
    ZorgVoorApplicatie();
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

// Every settings file and folder in a temporary folder that lives as long as the process.
inline void ZorgVoorInstellingen() {
    static QTemporaryDir Map;
    static bool Gedaan = false;
    if (Gedaan) return;
    Gedaan = true;
    const QByteArray Basis = Map.path().toLocal8Bit();
    for (const char* Naam : {"VIT_DIR_DOCUMENTS", "VIT_DIR_DESKTOP", "VIT_DIR_APPDATA", "VIT_DIR_LOCAL_APPDATA",
                             "VIT_DIR_COMMON_APPDATA", "VIT_WINDOWS_DIR"})
        qputenv(Naam, Basis + "/" + Naam);
    qputenv("VIT_PROGRAM_PATH", Basis + "/bin/zelwin");
    VergeetNetwerkIni();
}
