#pragma once
// Helpers of the print dialogs' tests: the framework tests' main form with a fresh print engine on the
// fake printer, the settings record and switches back at their defaults, and a step that runs while a
// modal dialog of a class is open.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "foundation/Starten.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Uitvoernamen.h"
#include "print/WinPrinterCalc.h"
#include "print/capture/NepApparaten.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/tests/ModaalHulp.h"

// The parts, their letters and the dialogs' choice as at program start.
inline void WisOnderdelen() {
    WisAfdrukOnderdelen();
    RegistreerAfdrukOnderdeelHooks({});
    AfdrukKeuze = {};
    Dir_Teksten.clear();
}

// Every test is a new round: a step of an earlier test that is still waiting gives up.
inline int& DialoogRonde = modaaltest::Ronde;

// Runs Actie once the modal dialog of class T is open and active; ends the run with OK when Actie left
// it open.
template <class T>
void Tijdens(std::function<void(T&)> Actie, int Pogingen = 400) {
    modaaltest::Tijdens<T>(std::move(Actie), vq::mr::Ok, Pogingen);
}

struct AfdrukDialoogTest : HoofdFormTest {
    TNepPrinter* Printer = nullptr;
    // The open-file dialog's answers, in order (none left: cancelled); the start folders it was given.
    std::deque<AnsiString> Bestandskeuze;
    std::vector<AnsiString> BestandStartmappen;

    void SetUp() override {
        HoofdFormTest::SetUp();
        TAfdrukEngine& E = NieuweAfdrukEngine();
        auto P = std::make_unique<TNepPrinter>();
        Printer = P.get();
        E.Printer = std::move(P);
        Afdrukinstellingen = {};
        AfdrukGroepen = {};
        ZetBestandKiezer([this](const TOpenDialoog& D, AnsiString& Gekozen) {
            BestandStartmappen.push_back(D.StartMap);
            if (Bestandskeuze.empty()) return false;
            Gekozen = Bestandskeuze.front();
            Bestandskeuze.pop_front();
            return !Gekozen.empty();
        });
    }
    // The engine as the print dialog uses it: no registered parts, the Qt devices, a fresh fake printer,
    // no wait between messages, and a folder for the text files.
    void ZetAfdrukOmgeving() {
        WisOnderdelen();
        TAfdrukEngine& E = AfdrukEngine();
        RegistreerQtAfdrukApparaten();
        auto P = std::make_unique<TNepPrinter>();
        Printer = P.get();
        E.Printer = std::move(P);
        E.BerichtenInterval = std::chrono::milliseconds(0);
        omgeving::fs::create_directories(root / "teksten");
        Dir_Teksten = pad("teksten") + "/";
    }
    void TearDown() override {
        ++DialoogRonde;
        ZetBestandKiezer({});
        HoofdFormTest::TearDown();
        Afdrukinstellingen = {};
        AfdrukGroepen = {};
        ZetPrinterOpslag({}, "printer.prs");
        NieuweAfdrukEngine();
    }
};
