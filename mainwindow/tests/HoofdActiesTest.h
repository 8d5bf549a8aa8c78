#pragma once
// The main form with its frame, menus and actions: the product's services registered, the dialogs of the
// actions recorded by class name (a starter per name answers with a scripted result), and counters of the
// actions' triggers.
#include <QAction>
#include <QTest>
#include <map>

#include "mainwindow/HoofdActies.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/ZelSchermen.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"

struct HoofdActiesTest : ZelHoofdFormTest {
    // The dialogs started by class name, in order, with their start parameter.
    std::vector<std::pair<AnsiString, std::intptr_t>> Dialogen;
    // The answer of each dialog by class name (none: Cancel); a step that runs inside the dialog.
    std::map<AnsiString, int> Antwoord;
    std::map<AnsiString, std::function<void(std::intptr_t)>> Binnen;

    // The frame and the actions are tested on the placeholder of the Persoon screen: the real screen's page
    // rules (which page may be left, which actions it enables) are its own tests' subject.
    TSubFormKlasse EchtPersoon;
    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        RegistreerHoofdActies();
        EchtPersoon = ZelSchermKlassen().front().second;
        VervangSchermKlasse(SchermPersoon, [](TVitHoofdForm& E) -> TVitSubForm* {
            return CreeerForm<TPersoonPlaatshouder>(&E).release();
        });
    }
    void TearDown() override {
        ZelHoofdFormTest::TearDown();
        VervangSchermKlasse(SchermPersoon, EchtPersoon);
        WisDialoogRegister();
        WisActieHandlers();
        ZelActieHooks() = {};
    }
    // Records the dialog of that class name instead of showing it.
    void Neem(const AnsiString& Naam) {
        RegistreerDialoog(Naam, [this, Naam](TVitHoofdForm&, std::intptr_t Data) {
            Dialogen.emplace_back(Naam, Data);
            if (auto I = Binnen.find(Naam); I != Binnen.end()) I->second(Data);
            auto I = Antwoord.find(Naam);
            return I == Antwoord.end() ? vq::mr::Cancel : I->second;
        });
    }
    int Gestart(const AnsiString& Naam) const {
        int N = 0;
        for (const auto& D : Dialogen) N += D.first == Naam;
        return N;
    }
    // The main form started, shown and active.
    TZelHoofdForm& Start() { return StartZelActief(); }
    // Counts the triggers of an action.
    std::shared_ptr<int> Teller(QAction* A) {
        auto N = std::make_shared<int>(0);
        QObject::connect(A, &QAction::triggered, A, [N] { ++*N; });
        return N;
    }
    // The widget that gets the keys of the main form.
    QWidget* Doel(TZelHoofdForm& H) {
        QWidget* F = QApplication::focusWidget();
        return F && F->window() == &H ? F : &H;
    }
    // A new return "Naam" in this year's folder "IB2020".
    AnsiString NieuweAangifte(TZelHoofdForm& H, const char* Naam) {
        Nieuw.push_back([Naam](TfrmNieuw& D) { TypNaam(D, Naam); });
        EXPECT_TRUE(H.NieuwBestand());
        return HuidigBestand;
    }
};
