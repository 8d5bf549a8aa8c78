// The calculators reached from the main window: each action (and the savings calculator's key) opens its
// real dialog, which is closed at once.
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
