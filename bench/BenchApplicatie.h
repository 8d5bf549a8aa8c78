#pragma once
// The widgets of the benchmarks need the application object; the benchmarks run without a screen.
#include <QByteArray>
#include <QtGlobal>

#include "platform/qt/Application.h"

inline void ZorgVoorApplicatie() {
    static vq::Application* App = nullptr;  // lives until the process ends
    if (App) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VIT_TESTING", "1");
    static int Argc = 1;
    static char Naam[] = "vit_bench";
    static char* Argv[] = {Naam, nullptr};
    App = new vq::Application(Argc, Argv);
}
