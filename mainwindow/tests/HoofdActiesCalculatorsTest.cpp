// The calculators reached from the main window: each action (and the savings calculator's key) opens its
// real dialog, which is closed at once.
#include <QPushButton>

#include "calculation/Herberekening.h"
#include "framework/VitForms.h"
#include "mainwindow/tests/HoofdActiesTest.h"

namespace {

// An action, how it is chosen (a key, else the action itself), and the caption of the dialog it opens.
struct TCalculatorActie {
    const char* Actie;
    Qt::Key Toets;
    Qt::KeyboardModifiers Modifiers;
    const char* Titel;
};

const TCalculatorActie CalculatorActies[] = {
    {"axSpaarCalculator", Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier, "Halvert Spaarcalculator"},
    {"axVruchtgebruik", Qt::Key_F5, Qt::AltModifier, "Vruchtgebruik"},
    {"axAnnuiteitenCalculator", Qt::Key_unknown, {}, "Annu\xEFteitenberekening"},
    {"axBelastingplan2019", Qt::Key_unknown, {}, "Rechtsherstel box 3 n.a.v. uitspraak HR 24 december 2021"},
};

}  // namespace

TEST_F(HoofdActiesTest, EveryCalculatorOpensFromItsAction) {
    TZelHoofdForm& H = Start();
    std::vector<AnsiString> Titels;
    BijModaal([&](QWidget* M) {
        auto* D = dynamic_cast<TVitDlgForm*>(M);
        if (!D) return false;
        Titels.push_back(vq::ansi(D->windowTitle()));
        QTimer::singleShot(0, D, [D] { D->setModalResult(vq::mr::Ok); });
        return true;
    });
    for (const TCalculatorActie& C : CalculatorActies) {
        Titels.clear();
        Meldingen.clear();
        H.Actie(C.Actie)->setEnabled(true);
        if (C.Toets != Qt::Key_unknown)
            QTest::keyClick(Doel(H), C.Toets, C.Modifiers);
        else
            H.Actie(C.Actie)->trigger();
        vq::processMessages();
        ASSERT_EQ(Titels.size(), 1u) << C.Actie;
        EXPECT_EQ(Titels.front(), C.Titel) << C.Actie;
        EXPECT_TRUE(Meldingen.empty()) << C.Actie;
    }
}

// The screens' buttons: "Rechtsherstel" on the Aanslagen screen, and on the next-year screen the box-3
// redress and the tax plan.
TEST_F(HoofdActiesTest, TheScreensButtonsOpenTheirCalculators) {
    TZelHoofdForm& H = Start();
    std::vector<AnsiString> Titels;
    BijModaal([&](QWidget* M) {
        auto* D = dynamic_cast<TVitDlgForm*>(M);
        if (!D) return false;
        Titels.push_back(vq::ansi(D->windowTitle()));
        QTimer::singleShot(0, D, [D] { D->setModalResult(vq::mr::Ok); });
        return true;
    });
    struct TKnop {
        const char* Scherm;
        Int32 Pagina;
        const char* Knop;
        const char* Titel;
    };
    const TKnop Knoppen[] = {
        {SchermAanslagen, 5, "esbPlanBox3", "Rechtsherstel box 3 n.a.v. uitspraak HR 24 december 2021"},
        {SchermVolgendJaar, 6, "sbPlanBox3", "Rechtsherstel box 3 n.a.v. uitspraak HR 24 december 2021"},
        {SchermVolgendJaar, 6, "sbBelastingplan", "Belastingplan 2019 / 2020"},
    };
    for (const TKnop& K : Knoppen) {
        PersoonsgegevensCompleet = true;
        ASSERT_TRUE(H.ActiveerSubForm(K.Scherm, "", K.Pagina)) << K.Knop;
        vq::processMessages();
        auto* B = H.findChild<QPushButton*>(K.Knop);
        ASSERT_NE(B, nullptr) << K.Knop;
        ASSERT_TRUE(B->isVisible()) << K.Knop;
        Titels.clear();
        Meldingen.clear();
        QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(B->width() / 2, B->height() / 2));
        vq::processMessages();
        ASSERT_EQ(Titels.size(), 1u) << K.Knop;
        EXPECT_EQ(Titels.front(), K.Titel) << K.Knop;
        EXPECT_TRUE(Meldingen.empty()) << K.Knop;
    }
}
