// The calculator: its key sequences in one table, the memory, the start from a cell, the paste, the
// setting, and the paste into the grid from the cell popup and from an operator key.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "foundation/tests/Omgeving.h"
#include "framework/Rekmach.h"
#include "framework/tests/GridHulp.h"
#include "platform/qt/Component.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

// Keys typed into the calculator: every character as its key; '\b' is Backspace, '~' the Delete key.
void TypIn(TRekenMachine& R, std::string_view Toetsen) {
    for (const char C : Toetsen) {
        if (C == '\b') QTest::keyClick(R.Panel1, Qt::Key_Backspace);
        else if (C == '~') QTest::keyClick(R.Panel1, Qt::Key_Delete);
        else QTest::keyClick(R.Panel1, C);
    }
}

struct Rekenmachine : ::testing::Test {
    std::unique_ptr<omgeving::TijdelijkeOmgeving> mappen;
    void SetUp() override { mappen = std::make_unique<omgeving::TijdelijkeOmgeving>(); }
    void TearDown() override { mappen.reset(); }
};

TEST_F(Rekenmachine, KeySequences) {
    struct Geval {
        bool wetenschappelijk;
        const char* toetsen;
        const char* uitkomst;
        int beeps;
    };
    const Geval Gevallen[] = {
        {false, "7/2=", "3,5", 0},
        {false, "8/2=", "4", 0},  // whole numbers
        {false, "1/3=", "0,33333333", 0},
        {false, "2+3x4=", "20", 0},
        {true, "2+3x4=", "14", 0},  // multiplication first
        {true, "2+3x4x5=", "62", 0},
        {true, "2+3x4+5=", "19", 0},
        {false, "200+10%", "220", 0},
        {false, "200-10%", "180", 0},
        {false, "200x10%", "20", 0},
        {false, "50/200%", "25", 0},
        {false, "5/0=", "Deling door nul", 0},
        {false, "99999x99999=", "Getal te groot", 0},
        {false, "123456x10000=", "Getal te groot", 0},  // 1234560000 has ten digits
        {false, "2,4H", "3", 0},
        {false, "2,4L", "2", 0},
        {false, "4H", "4", 0},  // a whole number is not rounded
        {false, "100F", "220,371", 0},
        {false, "100g", "220,371", 0},
        {false, "2,20371E", "1", 0},
        {false, "1234567890", "123456789", 1},  // a tenth digit is refused
        {false, "M123456789", "-123456789", 0},  // a minus sign and nine digits
        {false, "5+0x3=", "15", 0},  // the 0 counts as no second operand: x replaces +
        {false, "1,,2", "1,2", 1},
        {false, "123\b", "12", 0},
        {false, "12+3C", "0", 0},
        {false, "12+3~=", "12", 0},  // Delete clears the operand being typed
        {false, "12-20=", "-8", 0},
        {false, "1,5+1,5=", "3", 0},
        {false, "2+3=+4=", "9", 0},  // going on with the result
        {false, "9=5", "5", 0},      // a digit after a result starts again
        {false, "7/2=\b", "3,", 0},  // Backspace on a result drops its trailing zeros first
        {false, "12:4=", "3", 0},
        {false, "12\\4=", "3", 0},
    };
    for (const auto& G : Gevallen) {
        TRekenMachine R;
        R.Wetenschappelijk1->setChecked(G.wetenschappelijk);
        const int Voor = vq::beepCount();
        TypIn(R, G.toetsen);
        EXPECT_EQ(R.Uitkomst(), G.uitkomst) << G.toetsen;
        EXPECT_EQ(vq::beepCount() - Voor, G.beeps) << G.toetsen;
    }
}

TEST_F(Rekenmachine, TheMemory) {
    TRekenMachine R;
    R.MS1->click();  // on a display of 0
    EXPECT_FALSE(R.MR1->isEnabled());
    TypIn(R, "12");
    R.MS1->click();
    EXPECT_TRUE(R.MR1->isEnabled());
    EXPECT_EQ(R.Geheugen(), "12");
    TypIn(R, "C");
    R.MR1->click();
    EXPECT_EQ(R.Uitkomst(), "12");
    R.MP1->click();
    EXPECT_EQ(R.Uitkomst(), "12");  // M+ leaves the display
    EXPECT_EQ(R.Geheugen(), "24");
    TypIn(R, "+1=");
    EXPECT_EQ(R.Uitkomst(), "13");  // the calculation went on undisturbed
    TypIn(R, "M");
    R.MS1->click();
    TypIn(R, "C");
    R.MR1->click();
    EXPECT_EQ(R.Uitkomst(), "-13");  // a negative memory comes back with its sign
    R.MC1->click();
    EXPECT_FALSE(R.MR1->isEnabled());
    EXPECT_EQ(R.Geheugen(), "");
}

TEST_F(Rekenmachine, StartedFromACellWithAnOperator) {
    struct Geval {
        char toets;
        std::string tekst;
        const char* daarna;
        const char* uitkomst;
    };
    const Geval Gevallen[] = {
        {'*', " 1250 ", "2=", "2500"}, {'x', "", "2=", "0"},      {':', "-", "2=", "0"},
        {'\\', "9", "3=", "3"},        {'-', "-5", "5=", "-10"},
        {'+', "abc", "1=", "Fout onbekend"},                     // an unreadable operand
        {'+', std::string(255, '9'), "1=", "Fout onbekend"},     // an operand of 255 digits
    };
    for (const auto& G : Gevallen) {
        TRekenMachine R;
        R.StartMetWaarde(G.toets, G.tekst);
        TypIn(R, G.daarna);
        EXPECT_EQ(R.Uitkomst(), G.uitkomst) << G.toets << G.tekst;
    }
    TRekenMachine R;
    R.StartMetWaarde('*', "1250");
    EXPECT_EQ(R.Uitkomst(), "1250");
    EXPECT_TRUE(R.ButtonMul->isChecked());
    TRekenMachine Zonder;
    Zonder.StartMetWaarde(0, "1250");  // no operator: nothing happens
    EXPECT_EQ(Zonder.Uitkomst(), "0");
}

TEST_F(Rekenmachine, ThePasteHandsTheResultToItsTarget) {
    QWidget Doel;
    int Ontvangen = 0;
    vq::component(&Doel).hooks.onMessage = [&](vq::Message& M) {
        if (M.msg != vq::msg::CalculatorResult) return false;
        ++Ontvangen;
        return true;
    };
    struct Geval {
        const char* toetsen;
        bool doel;
        const char* resultaat;  // Rekenresultaat afterwards
        int berichten;
    };
    const Geval Gevallen[] = {
        {"1250*2P", true, "2500", 1},  // the pending operation first
        {"5/0=P", true, "oud", 0},     // no paste while an error shows
        {"0P", true, "0", 0},          // a result of 0 is not sent
        {"7P", false, "7", 0},         // no paste target
    };
    for (const auto& G : Gevallen) {
        Rekenresultaat = "oud";
        Ontvangen = 0;
        TRekenMachine R;
        EXPECT_FALSE(R.ButtonKopie->isEnabled());
        if (G.doel) R.ZetPlakDoel(&Doel);
        EXPECT_EQ(R.ButtonKopie->isEnabled(), G.doel);
        TypIn(R, G.toetsen);
        vq::processMessages();
        EXPECT_EQ(Rekenresultaat, G.resultaat) << G.toetsen;
        EXPECT_EQ(Ontvangen, G.berichten) << G.toetsen;
        EXPECT_EQ(R.modalResult(), vq::mr::Ok) << G.toetsen;
    }
    Rekenresultaat.clear();
}

TEST_F(Rekenmachine, TheScientificSettingIsKept) {
    {
        TRekenMachine R;
        EXPECT_FALSE(R.Wetenschappelijk1->isChecked());
        TypIn(R, "12+");
        R.Wetenschappelijk1->click();
        EXPECT_EQ(R.Uitkomst(), "0");  // a click starts again
    }
    KorvalinIniRef Ini = GeefKorvalinINI();
    EXPECT_EQ(Ini->readInteger("RekenMachine", "Wetenschappelijk", 0), 1);
    TRekenMachine R;
    EXPECT_TRUE(R.Wetenschappelijk1->isChecked());
}

TEST_F(Rekenmachine, TheEuroHintsAndTheHelpButton) {
    TRekenMachine R;
    EXPECT_EQ(KoersTekst(), "2,20371");
    EXPECT_EQ(R.ButFtoE->toolTip(), "Converteert huidig bedrag in Guldens naar Euro's (E)\nKoers = 1 / 2,20371");
    EXPECT_EQ(R.ButEtoF->toolTip(), "Converteert huidig bedrag in Euro's naar Guldens (F)\nKoers = 2,20371");
    auto* Help = dynamic_cast<IHelpKnop*>(R.bbhelp);
    ASSERT_NE(Help, nullptr);
    EXPECT_EQ(Help->HelpContext(), 102);
    int Context = 0;
    auto Vorige = vq::setHelpViewer([&](const vq::HelpRequest& H) { Context = H.context; });
    R.bbhelp->click();
    vq::setHelpViewer(Vorige);
    EXPECT_EQ(Context, 102);
    EXPECT_EQ(R.size(), QSize(188, 241));
}

// ---- into the grid

struct RekenenInCel : GridTest, FormMetGrid {
    std::unique_ptr<omgeving::TijdelijkeOmgeving> mappen;
    void SetUp() override {
        GridTest::SetUp();
        mappen = std::make_unique<omgeving::TijdelijkeOmgeving>();
        RegistreerRekenmachine();
    }
    void TearDown() override {
        ZetRekenmachineFabriek({});
        GridTest::TearDown();
        mappen.reset();
    }
    // The keys typed into the calculator once it is up.
    static void InRekenmachine(std::string Toetsen) {
        vqtest::onNextModal([Toetsen](QWidget* W) {
            if (auto* R = dynamic_cast<TRekenMachine*>(W)) TypIn(*R, Toetsen);
            else W->close();
        });
    }
};

TEST_F(RekenenInCel, ThePastePutsTheResultInTheCellByKind) {
    struct Geval {
        TvalType soort;
        const char* cel;
        const char* na;  // stored
    };
    const Geval Gevallen[] = {
        {valDatumEE, "01012020", "01012020"},  // a date keeps its date
        {valTekst, "abc", "abc5"},             // a text gets the result appended
        {valInt, "12", "5"},                   // a number is replaced
    };
    for (const auto& G : Gevallen) {
        Bouw(1, 1, G.soort, [](ProefGrid& P) { P.ZetMaxKars(0, 20); });
        if (G.soort == valInt) getallen[0] = 12;
        else teksten[0] = G.cel;
        form->Herbouw();
        vq::processMessages();
        Toets(Qt::Key_F10, Qt::ShiftModifier);  // the cell popup
        ASSERT_TRUE(g->Popup()->isVisible());
        InRekenmachine("5P");
        QTest::keyClick(g->Popup(), Qt::Key_R);  // "&Rekenmachine"
        vq::processMessages();
        if (G.soort == valInt) EXPECT_EQ(getallen[0], 5);
        else EXPECT_EQ(teksten[0], G.na) << G.cel;
    }
}

TEST_F(RekenenInCel, AnOperatorKeyStartsWithTheCellAndThePasteReplacesIt) {
    Bouw(1, 1);
    getallen[0] = 1250;
    form->Herbouw();
    vq::processMessages();
    InRekenmachine("2=P");
    Typ("*");
    EXPECT_EQ(getallen[0], 2500);
    EXPECT_EQ(g->Tekst(0, 0), "2500");
}

}  // namespace
