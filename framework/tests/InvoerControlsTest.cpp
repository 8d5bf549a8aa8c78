// The radio group, the combo box, the check box and the memo together on one screen: bound through the
// binding list, switched read-only by the screens' walk, and carrying the cursor through the form.
#include <QLineEdit>

#include "foundation/ui/VitControlBoom.h"
#include "framework/VitCombo.h"
#include "framework/VitComps.h"
#include "framework/VitRBgrp.h"
#include "framework/tests/InvoerHulp.h"
#include "platform/qt/Tekst.h"

namespace {

struct InvoerControls : InvoerTest {
    FormPtr<TTestForm> form;
    TVitRadioGroup* groep = nullptr;
    QLineEdit* tussen = nullptr;  // a plain control, which leaves the direction of travel alone
    TVitComboBox* combo = nullptr;
    TVitCheckBox* vink = nullptr;
    TVitMemo* memo = nullptr;
    AnsiString jaNee = "j";
    Int32 keuze = 1;
    Int32 aftrek = 1;

    void SetUp() override {
        InvoerTest::SetUp();
        form = CreeerForm<TTestForm>(
            [this](TTestForm& F) {
                groep = F.Nieuw<TVitRadioGroup>();
                groep->move(10, 10);
                groep->SetSoortgroep(sgJaNee);
                tussen = F.Nieuw<QLineEdit>();
                tussen->setGeometry(10, 40, 100, 22);
                combo = F.Nieuw<TVitComboBox>();
                combo->setGeometry(10, 70, 200, 20);
                combo->SetHetType(valInt);
                combo->addItems({"Appel", "Geel", "Zwart"});
                memo = F.Nieuw<TVitMemo>();
                memo->setGeometry(10, 100, 200, 60);
                vink = F.Nieuw<TVitCheckBox>();
                vink->move(10, 170);
            },
            [this](TTestForm&) {
                KoppelRadioGroupTekst(*groep, jaNee);
                KoppelComboBoxGetal(*combo, keuze);
                KoppelCheckBoxGetal(*vink, aftrek);
            });
        ToonActief(*form);
        form->Voor->setFocus();
        vq::processMessages();
        form->Berekeningen = 0;
        form->Berichten.clear();
        Gewijzigd = false;
    }
    void TearDown() override {
        if (combo && combo->LijstOpen()) combo->hidePopup();
        vq::processMessages();
        form.reset();
        InvoerTest::TearDown();
    }
    void Naar(QWidget* W) {
        W->setFocus();
        vq::processMessages();
    }
};

TEST_F(InvoerControls, BoundControlsShowTheirVariablesAndStoreAUserChangeOnce) {
    EXPECT_EQ(groep->ItemIndex(), 0);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(vink->isChecked());
    // The bound controls come first in the tab order, in binding order.
    // The radio group: typing its character.
    Toets(Qt::Key_Tab);
    ASSERT_EQ(Focus(), groep->Knop(0));
    Typ("n");
    EXPECT_EQ(jaNee, "n");
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(form->Berekeningen, 1);
    Toets(Qt::Key_Tab);
    EXPECT_EQ(form->Berekeningen, 1);
    // The combo box: a choice from the list, then on.
    ASSERT_EQ(Focus(), combo);
    Typ("z");
    Toets(Qt::Key_Return);
    EXPECT_EQ(keuze, 2);
    EXPECT_EQ(form->Berekeningen, 2);
    // The check box: the space bar, then on.
    ASSERT_EQ(Focus(), vink);
    Toets(Qt::Key_Space);
    EXPECT_EQ(aftrek, 0);
    EXPECT_EQ(form->Berekeningen, 3);
    Toets(Qt::Key_Tab);
    EXPECT_EQ(Focus(), tussen);
    EXPECT_EQ(form->Berekeningen, 3);
    // Through all of them again without a change: nothing is stored.
    Gewijzigd = false;
    Naar(form->Voor);
    for (int I = 0; I < 6; ++I) Toets(Qt::Key_Tab);
    EXPECT_EQ(Focus(), form->Na);
    EXPECT_EQ(form->Berekeningen, 3);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_EQ(jaNee, "n");
    EXPECT_EQ(keuze, 2);
    EXPECT_EQ(aftrek, 0);
}

TEST_F(InvoerControls, TheReadOnlyWalkGreysTheControlsButOneExemptAndLeavesTheMemoAlone) {
    ZetControlsAlleenLezen(form.get(), true);
    vink->SetNegeerAlleenLezen(true);
    for (Int32 I = 0; I < groep->AantalKnoppen(); ++I) EXPECT_FALSE(groep->Knop(I)->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_TRUE(vink->isEnabled());
    EXPECT_TRUE(memo->isEnabled());
    EXPECT_FALSE(memo->isReadOnly());
    // Values are still shown ...
    jaNee = "n";
    keuze = 0;
    aftrek = 0;
    ToonWaarden();
    EXPECT_EQ(groep->ItemIndex(), 1);
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(vink->isChecked());
    // ... but not read back.
    combo->setCurrentIndex(2);
    WaardeGewijzigd(combo->ItemNr(), combo);
    EXPECT_EQ(keuze, 0);
    Naar(groep);
    Toets(Qt::Key_Backspace);
    Typ("j");
    EXPECT_EQ(jaNee, "n");
    EXPECT_EQ(form->Berekeningen, 0);
    // The exempt check box stays usable.
    Naar(vink);
    Toets(Qt::Key_Space);
    EXPECT_EQ(aftrek, 1);
    EXPECT_EQ(form->Berekeningen, 1);
    ZetControlsAlleenLezen(form.get(), false);
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(groep->Knop(0)->isEnabled());
}

TEST_F(InvoerControls, TheArrowsAndEnterCarryTheCursorThroughTheForm) {
    // The direction each control finds on arriving, before it clears it.
    std::vector<std::pair<QWidget*, int>> Aankomst;
    for (QWidget* W : {static_cast<QWidget*>(groep), static_cast<QWidget*>(combo), static_cast<QWidget*>(vink),
                       static_cast<QWidget*>(tussen)}) {
        auto Eigen = vq::component(W).hooks.onEnter;
        vq::component(W).hooks.onEnter = [&Aankomst, W, Eigen] {
            Aankomst.emplace_back(W, LaatsteVerlaatRichting);
            if (Eigen) Eigen();
        };
    }
    Toets(Qt::Key_Tab);
    ASSERT_EQ(Focus(), groep->Knop(0));
    Toets(Qt::Key_Down);
    EXPECT_EQ(Focus(), combo);
    Toets(Qt::Key_Up);
    EXPECT_EQ(Focus(), groep);  // the group that was left is its own tab stop
    Naar(vink);
    Toets(Qt::Key_Return);
    EXPECT_EQ(Focus(), tussen);
    EXPECT_EQ(LaatsteVerlaatRichting, 1);
    using A = std::pair<QWidget*, int>;
    EXPECT_EQ(Aankomst, (std::vector<A>{{groep, 0}, {combo, 1}, {groep, 2}, {vink, 0}, {tussen, 1}}));
    // One focus report per entry, each naming its control.
    ASSERT_EQ(form->Aantal(vq::msg::InputControlFocused), 4);
    EXPECT_EQ(form->Berichten[0].Control, groep);
    EXPECT_EQ(form->Berichten[1].Control, combo);
    EXPECT_EQ(form->Berichten[2].Control, groep);
    EXPECT_EQ(form->Berichten[3].Control, vink);
    EXPECT_EQ(groep->ItemIndex(), 0);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(vink->isChecked());
}

}  // namespace
