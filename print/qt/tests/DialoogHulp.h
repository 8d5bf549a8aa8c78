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
#include "print/Afdrukinstellingen.h"
#include "print/Uitvoernamen.h"
#include "print/capture/NepApparaten.h"

// The parts, their letters and the dialogs' choice as at program start.
inline void WisOnderdelen() {
    WisAfdrukOnderdelen();
    RegistreerAfdrukOnderdeelHooks({});
    AfdrukKeuze = {};
    Dir_Teksten.clear();
}

// Every test is a new round: a step of an earlier test that is still waiting gives up.
inline int DialoogRonde = 0;

// Runs Actie once the modal dialog of class T is open and active; ends the run with OK when Actie left
// it open.
template <class T>
void Tijdens(std::function<void(T&)> Actie, int Pogingen = 400, int Ronde = -1) {
    if (Ronde < 0) Ronde = DialoogRonde;
    QTimer::singleShot(5, [Actie = std::move(Actie), Pogingen, Ronde]() mutable {
        if (Ronde != DialoogRonde) return;
        QPointer<T> D = dynamic_cast<T*>(QApplication::activeModalWidget());
        bool Klaar = D && D->inModalRun();
        // A preview is ready once its parts ran and its first page is shown.
        if constexpr (requires(T& F) { F.Klaar(); })
            Klaar = Klaar && D->Klaar();
        if (!Klaar) {
            if (Pogingen > 0) Tijdens<T>(std::move(Actie), Pogingen - 1, Ronde);
            return;
        }
        D->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(D));
        QTest::qWait(20);
        vq::processMessages();
        if (D) Actie(*D);
        if (D && D->inModalRun() && D->modalResult() == 0) D->setModalResult(vq::mr::Ok);
    });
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
