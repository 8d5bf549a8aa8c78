#include "framework/VitRBgrp.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <stdexcept>

#include "foundation/ExtFunc.h"
#include "framework/Kleurtabel.h"
#include "framework/tests/InvoerHulp.h"
#include "platform/qt/Canvas.h"
#include "platform/rt/Exceptions.h"

namespace {

// A test form with one radio group bound to a one-character text or to an integer.
struct RadioGroep : InvoerTest {
    FormPtr<TTestForm> form;
    TVitRadioGroup* g = nullptr;
    AnsiString tekst;
    Int32 getal = 0;
    bool alsGetal = false;

    void Bouw(const std::function<void(TVitRadioGroup&)>& Maak, bool Tonen = true) {
        form = CreeerForm<TTestForm>(
            [&](TTestForm& F) {
                g = F.Nieuw<TVitRadioGroup>();
                g->setObjectName("Groep");
                g->move(10, 10);
                if (Maak) Maak(*g);
            },
            [this](TTestForm&) {
                if (alsGetal) KoppelRadioGroupGetal(*g, getal);
                else KoppelRadioGroupTekst(*g, tekst);
            });
        if (Tonen) ToonActief(*form);
    }
    void TearDown() override {
        form.reset();
        InvoerTest::TearDown();
    }
    // Puts the focus on the group's tab stop as the user would: from the control before it.
    // The focus reports are counted from here.
    void NaarGroep() {
        form->Voor->setFocus();
        vq::processMessages();
        form->Berichten.clear();
        Toets(Qt::Key_Tab);
    }
    bool Aan(Int32 I) const { return !g->Knop(I)->testAttribute(Qt::WA_ForceDisabled); }
};

std::vector<AnsiString> Items(std::initializer_list<const char*> L) { return {L.begin(), L.end()}; }

// ---- key characters

TEST_F(RadioGroep, KeyCharactersComeAfterTheFirstAmpersandOrAreTheFirstCharacterFolded) {
    Bouw([](TVitRadioGroup& G) { G.SetItems(Items({"&X(leeg)", "&Bezit", "II", "III", "a&&b", "Ja"})); }, false);
    EXPECT_EQ(g->EnabledChars(), "xbii&j");
    struct Geval {
        char teken;
        Int32 item;
    };
    for (const Geval G : {Geval{'x', 0}, Geval{'X', 0}, Geval{'b', 1}, Geval{'i', 3}, Geval{'I', 3}, Geval{'&', 4},
                          Geval{'J', 5}, Geval{'q', -1}, Geval{'\0', -1}})
        EXPECT_EQ(g->ZoekKeuzeTeken(G.teken), G.item) << G.teken;
}

TEST_F(RadioGroep, TypingTheCharacterOfTwoItemsSelectsTheLastOne) {
    Bouw([](TVitRadioGroup& G) { G.SetItems(Items({"Cat I", "II", "III", "Energie"})); });
    NaarGroep();
    Typ("i");
    EXPECT_EQ(g->ItemIndex(), 2);
    EXPECT_EQ(Focus(), g->Knop(2));  // the selected button takes the focus
    EXPECT_EQ(tekst, "i");
}

// ---- values through the binding list

TEST_F(RadioGroep, NeeJaGroupShowsStoresAndClearsItsJNVariable) {
    tekst = "j";
    Bouw([](TVitRadioGroup& G) { G.SetSoortgroep(sgNeeJa); });
    EXPECT_EQ(g->Items(), Items({"Nee", "Ja"}));
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_TRUE(g->Knop(1)->isChecked());
    form->Berekeningen = 0;
    NaarGroep();
    Typ("n");
    EXPECT_EQ(g->ItemIndex(), 0);
    EXPECT_EQ(tekst, "n");
    EXPECT_EQ(g->GetWaarde().Soort, valJN);
    EXPECT_EQ(form->Berekeningen, 1);
    Toets(Qt::Key_Backspace);
    EXPECT_EQ(g->ItemIndex(), -1);
    EXPECT_EQ(tekst, "");
    EXPECT_EQ(form->Berekeningen, 2);
    EXPECT_EQ(Focus(), g);  // the group takes the focus
}

TEST_F(RadioGroep, AKindOfGroupGivesItsItemsAndWidth) {
    struct Geval {
        TSoortGroep soort;
        std::vector<AnsiString> items;
    };
    for (const Geval& G : {Geval{sgJaNee, Items({"Ja", "Nee"})}, Geval{NeeJa, Items({"Nee", "Ja"})},
                           Geval{sgManVrouw, Items({"Man", "Vrouw"})}}) {
        TVitRadioGroup R;
        vq::loaded(&R);
        R.SetItems(Items({"Een", "Twee", "Drie"}));
        R.SetSoortgroep(G.soort);
        EXPECT_EQ(R.Items(), G.items);
        EXPECT_EQ(R.width(), 120);
        EXPECT_EQ(R.Soortgroep(), G.soort);
    }
    TVitRadioGroup R;
    vq::loaded(&R);
    R.SetItems(Items({"Een"}));
    R.SetSoortgroep(geen);  // nothing else happens
    EXPECT_EQ(R.Items(), Items({"Een"}));
}

TEST_F(RadioGroep, ReturnedCharsStandForTheItems) {
    Bouw([](TVitRadioGroup& G) {
        G.SetItems(Items({"Cat I", "II", "III", "Energie", "Geen"}));
        G.SetReturnedChars("12345");
    });
    g->Knop(2)->click();
    EXPECT_EQ(tekst, "3");
    TVeldWaarde W;
    W.Tekst = "1";
    g->SetWaarde(W);
    EXPECT_EQ(g->ItemIndex(), 0);
    W.Tekst = "3";
    g->SetWaarde(W);  // a stored "3" selects it again, although its key character is "i"
    EXPECT_EQ(g->ItemIndex(), 2);
    W.Tekst = "i";
    g->SetWaarde(W);  // not one of ReturnedChars: nothing
    EXPECT_EQ(g->ItemIndex(), -1);
}

TEST_F(RadioGroep, AnItemBeyondAShortReturnedCharsStandsForItsKeyCharacter) {
    Bouw([](TVitRadioGroup& G) {
        G.SetItems(Items({"Een", "Twee", "&Overig"}));
        G.SetReturnedChars("12");
    });
    g->Knop(2)->click();
    EXPECT_EQ(g->SelectedCh(), "o");
    EXPECT_EQ(tekst, "o");
    g->Knop(0)->click();
    EXPECT_EQ(tekst, "1");
    TVeldWaarde W;
    W.Tekst = "o";
    g->SetWaarde(W);
    EXPECT_EQ(g->ItemIndex(), 2);
    W.Tekst = "t";  // the key character of an item that has a character of its own selects nothing
    g->SetWaarde(W);
    EXPECT_EQ(g->ItemIndex(), -1);
}

TEST_F(RadioGroep, MustBeSelectedTurnsAClearIntoTheFirstItem) {
    tekst = "n";
    Bouw([](TVitRadioGroup& G) {
        G.SetSoortgroep(sgJaNee);
        G.MustBeSelected = true;
    });
    NaarGroep();
    Toets(Qt::Key_Backspace);
    EXPECT_EQ(g->ItemIndex(), 0);
    EXPECT_EQ(tekst, "j");
}

TEST_F(RadioGroep, AnIntegerGroupStoresTheIndexPlusTheOffset) {
    alsGetal = true;
    getal = 2;  // 2 - offset 1: the second item
    Bouw([](TVitRadioGroup& G) {
        G.SetItems(Items({"Een", "Twee", "Drie"}));
        G.ZerobasedOffset = 1;
    });
    EXPECT_EQ(g->ItemIndex(), 1);
    g->Knop(0)->click();
    EXPECT_EQ(getal, 1);
    NaarGroep();
    Toets(Qt::Key_Delete);
    EXPECT_EQ(g->ItemIndex(), -1);
    EXPECT_EQ(getal, 0);  // -1 + 1
    TVeldWaarde W;
    W.Soort = valInt;
    W.IntWaarde = std::numeric_limits<Int32>::min();
    g->SetWaarde(W);  // no overflow: below -1 is nothing
    EXPECT_EQ(g->ItemIndex(), -1);
}

TEST_F(RadioGroep, EnabledCharsGreyTheOtherChoicesAndClearThemWithoutAReport) {
    tekst = "j";
    Bouw([](TVitRadioGroup& G) { G.SetSoortgroep(sgJaNee); });
    int Klikken = 0;
    g->OnClick = [&] { ++Klikken; };
    form->Berekeningen = 0;
    g->SetEnabledChars("N");  // stored in lower case
    EXPECT_EQ(g->EnabledChars(), "n");
    EXPECT_FALSE(Aan(0));
    EXPECT_TRUE(Aan(1));
    EXPECT_EQ(g->ItemIndex(), -1);
    EXPECT_EQ(tekst, "j");  // cleared without a report
    EXPECT_EQ(form->Berekeningen, 0);
    NaarGroep();
    Typ("j");
    EXPECT_EQ(g->ItemIndex(), -1);
    QTest::mouseClick(g->Knop(0), Qt::LeftButton);
    EXPECT_EQ(g->ItemIndex(), -1);
    Typ("n");
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(tekst, "n");
    EXPECT_EQ(Klikken, 1);
}

TEST_F(RadioGroep, AValueWhoseChoiceMayNotBeChosenEndsWithNoSelection) {
    TVitRadioGroup G;
    G.SetSoortgroep(sgJaNee);
    vq::loaded(&G);
    G.SetEnabledChars("n");
    TVeldWaarde W;
    W.Tekst = "j";
    G.SetWaarde(W);
    EXPECT_EQ(G.ItemIndex(), -1);
    EXPECT_TRUE(G.Knop(0)->testAttribute(Qt::WA_ForceDisabled));
    W.Tekst = "N";
    G.SetWaarde(W);
    EXPECT_EQ(G.ItemIndex(), 1);
}

TEST_F(RadioGroep, EnabledCharsAreIgnoredWhileTheGroupIsDisabled) {
    Bouw([](TVitRadioGroup& G) { G.SetSoortgroep(sgJaNee); }, false);
    g->setEnabled(false);
    EXPECT_FALSE(Aan(0));
    g->SetEnabledChars("n");
    EXPECT_EQ(g->EnabledChars(), "jn");
    g->setEnabled(true);
    EXPECT_TRUE(Aan(0));
    EXPECT_TRUE(Aan(1));
}

TEST_F(RadioGroep, ReadOnlyGreysEveryButtonKeepsTheChoiceAndDrawsNoFrame) {
    tekst = "j";
    Bouw([](TVitRadioGroup& G) { G.SetSoortgroep(sgJaNee); });
    g->ZetAlleenLezen(true);
    EXPECT_TRUE(g->isEnabled());  // the group itself stays enabled
    EXPECT_FALSE(Aan(0));
    EXPECT_FALSE(Aan(1));
    EXPECT_EQ(g->ItemIndex(), 0);
    // New values are still shown.
    TVeldWaarde W;
    W.Tekst = "n";
    g->SetWaarde(W);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_FALSE(Aan(1));
    tekst = "n";
    // The group can still take the focus by the mouse, but its keys change nothing.
    g->setFocus();
    vq::processMessages();
    ASSERT_EQ(Focus(), g);
    EXPECT_TRUE(g->FocusKader());
    const QImage Beeld = g->grab().toImage();
    EXPECT_NE(Beeld.pixelColor(0, 0), vq::toQColor(g->BorderColor));  // no focus frame when read-only
    Toets(Qt::Key_Backspace);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(tekst, "n");
    Typ("j");
    EXPECT_EQ(g->ItemIndex(), 1);
    g->ZetAlleenLezen(false);
    EXPECT_TRUE(Aan(0));
    g->SetNegeerAlleenLezen(true);
    g->ZetAlleenLezen(true);
    EXPECT_FALSE(g->AlleenLezen());
    EXPECT_TRUE(Aan(0));
}

TEST_F(RadioGroep, TheFocusFrameIsDrawnInTheBorderColour) {
    Bouw([](TVitRadioGroup& G) { G.SetSoortgroep(sgJaNee); });
    g->BorderColor = 0x0000FF;  // red
    NaarGroep();
    ASSERT_EQ(Focus(), g);
    const QImage Beeld = g->grab().toImage();
    EXPECT_EQ(Beeld.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(Beeld.pixelColor(g->width() - 1, g->height() - 1), QColor(255, 0, 0));
}

// ---- keys

TEST_F(RadioGroep, EnteringWithNothingChosenStopsOnTheGroupThenTheArrowsChoose) {
    Bouw([](TVitRadioGroup& G) { G.SetItems(Items({"Een", "Twee", "Drie"})); });
    NaarGroep();
    EXPECT_EQ(Focus(), g);
    EXPECT_EQ(form->Aantal(vq::msg::InputControlFocused), 1);
    Toets(Qt::Key_Right);  // nothing chosen: the first item
    EXPECT_EQ(g->ItemIndex(), 0);
    EXPECT_EQ(Focus(), g->Knop(0));
    Toets(Qt::Key_Right);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(Focus(), g->Knop(1));
    Toets(Qt::Key_Left);
    Toets(Qt::Key_Left);  // round to the last
    EXPECT_EQ(g->ItemIndex(), 2);
    EXPECT_EQ(tekst, "d");
    EXPECT_EQ(form->Aantal(vq::msg::InputControlFocused), 1);  // moves inside the group are no new entry
    // Entering again lands on the chosen button, the group's tab stop.
    Toets(Qt::Key_Down);
    EXPECT_EQ(Focus(), form->Na);
    EXPECT_EQ(LaatsteVerlaatRichting, 1);
}

TEST_F(RadioGroep, ArrivingOnTheGroupByKeyboardGoesOnToTheChosenButton) {
    tekst = "n";
    Bouw([](TVitRadioGroup& G) { G.SetSoortgroep(sgJaNee); });
    form->Voor->setFocus();
    vq::processMessages();
    LaatsteVerlaatRichting = 1;
    g->setFocus();  // as the refocus after a cycle does
    vq::processMessages();
    EXPECT_EQ(Focus(), g->Knop(1));
    EXPECT_EQ(LaatsteVerlaatRichting, 0);
    form->Voor->setFocus();
    vq::processMessages();
    g->setFocus();  // without a direction of travel the group keeps it
    vq::processMessages();
    EXPECT_EQ(Focus(), g);
}

TEST_F(RadioGroep, AGroupMadeAfterItsFormWasBuiltLoadsWhenItFirstShows) {
    Bouw({});
    auto* Laat = new TVitRadioGroup(form->Paneel);
    Laat->SetItems(Items({"Een", "Twee"}));
    EXPECT_EQ(Laat->AantalKnoppen(), 0);
    Laat->show();
    EXPECT_EQ(Laat->AantalKnoppen(), 2);
    EXPECT_TRUE(Laat->Knop(1)->isVisible());
}

TEST_F(RadioGroep, LeftWithNothingChosenTakesTheLastChoiceThatMayBeChosen) {
    Bouw([](TVitRadioGroup& G) { G.SetItems(Items({"Een", "Twee", "Drie"})); });
    g->SetEnabledChars("et");
    NaarGroep();
    Toets(Qt::Key_Left);
    EXPECT_EQ(g->ItemIndex(), 1);
}

TEST_F(RadioGroep, TabEnterAndTheVerticalArrowsLeaveTheGroup) {
    struct Geval {
        Qt::Key toets;
        Qt::KeyboardModifiers mods;
        bool vooruit;
    };
    for (const Geval G : {Geval{Qt::Key_Tab, Qt::NoModifier, true}, Geval{Qt::Key_Return, Qt::NoModifier, true},
                          Geval{Qt::Key_Down, Qt::NoModifier, true}, Geval{Qt::Key_Up, Qt::NoModifier, false}}) {
        tekst = "j";
        Bouw([](TVitRadioGroup& R) { R.SetSoortgroep(sgJaNee); });
        NaarGroep();
        ASSERT_EQ(Focus(), g->Knop(0));
        LaatsteVerlaatRichting = 0;
        Toets(G.toets, G.mods);
        EXPECT_EQ(Focus(), G.vooruit ? static_cast<QWidget*>(form->Na) : form->Voor) << G.toets;
        EXPECT_EQ(LaatsteVerlaatRichting, G.vooruit ? 1 : 2);
        EXPECT_EQ(g->ItemIndex(), 0);
    }
}

TEST_F(RadioGroep, AHorizontalGroupIgnoresKeysWithModifiers) {
    tekst = "j";
    Bouw([](TVitRadioGroup& G) { G.SetSoortgroep(sgJaNee); });
    NaarGroep();
    for (auto [K, M] : {std::pair{Qt::Key_Backtab, Qt::ShiftModifier}, std::pair{Qt::Key_Right, Qt::ControlModifier},
                        std::pair{Qt::Key_Down, Qt::AltModifier}}) {
        Toets(K, M);
        EXPECT_TRUE(Focus() == g || Focus() == g->Knop(0)) << K;
        EXPECT_EQ(g->ItemIndex(), 0);
        EXPECT_EQ(LaatsteVerlaatRichting, 0);
    }
}

TEST_F(RadioGroep, AVerticalGroupWithShiftKeyMovesBetweenItsChoicesWithCtrlAndTheArrows) {
    tekst = "j";
    Bouw([](TVitRadioGroup& G) {
        G.SetSoortgroep(sgJaNee);
        G.SetArrangement(baVertical);
        G.WithShiftKey = true;
    });
    NaarGroep();
    Toets(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(Focus(), g->Knop(1));
    Toets(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(g->ItemIndex(), 0);
    Toets(Qt::Key_Backtab, Qt::ShiftModifier);  // vertical: Shift+Tab leaves backwards
    EXPECT_EQ(Focus(), form->Voor);
}

// ---- the selection and its reports

TEST_F(RadioGroep, OnClickFollowsEveryChangeButNotARebuild) {
    tekst = "n";
    Bouw([](TVitRadioGroup& G) { G.SetSoortgroep(sgJaNee); });
    int Klikken = 0;
    g->OnClick = [&] { ++Klikken; };
    g->SetItemIndex(0);
    g->SetItemIndexStil(1);
    EXPECT_EQ(Klikken, 2);
    g->ZetItem(0, "Jawel");  // the items change: the choice is kept by its character
    EXPECT_EQ(g->ItemIndex(), 1);
    EXPECT_EQ(g->Knop(0)->text(), "Jawel");
    EXPECT_EQ(Klikken, 3);  // selecting again after the rebuild is a change; the rebuild itself is not
}

TEST_F(RadioGroep, AnUnboundGroupFillsItsVariableAndRaisesOnDataModify) {
    TVitRadioGroup G;
    G.SetItems(Items({"Man", "Vrouw"}));
    vq::loaded(&G);
    AnsiString Geslacht = "v";
    int Meldingen = 0;
    G.OnDataModify = [&](QObject* Afzender) {
        EXPECT_EQ(Afzender, &G);
        ++Meldingen;
    };
    G.KoppelVariabele(Geslacht);
    EXPECT_EQ(G.ItemIndex(), 1);
    G.SetItemIndex(0);
    EXPECT_EQ(Geslacht, "m");
    G.OntkoppelVariabele();
    G.SetItemIndex(1);
    EXPECT_EQ(Geslacht, "m");
    EXPECT_EQ(Meldingen, 3);
}

TEST_F(RadioGroep, SelectedIndexesAreKeptInRange) {
    TVitRadioGroup G;
    G.SetItems(Items({"Een", "Twee"}));
    vq::loaded(&G);
    G.SetItemIndex(7);
    EXPECT_EQ(G.ItemIndex(), 1);
    G.SetItemIndex(-5);
    EXPECT_EQ(G.ItemIndex(), -1);
    EXPECT_TRUE(vq::tabStop(&G));  // nothing chosen: the group is the tab stop
    G.SetItemIndex(0);
    EXPECT_FALSE(vq::tabStop(&G));
    EXPECT_TRUE(vq::tabStop(G.Knop(0)));
    EXPECT_FALSE(vq::tabStop(G.Knop(1)));
}

TEST_F(RadioGroep, BeforeLoadingTheIndexIsOnlyRecorded) {
    TVitRadioGroup G;
    G.SetItems(Items({"Een", "Twee"}));
    G.SetItemIndex(1);
    EXPECT_EQ(G.AantalKnoppen(), 0);
    EXPECT_FALSE(vq::tabStop(&G));
    vq::loaded(&G);
    ASSERT_EQ(G.AantalKnoppen(), 2);
    EXPECT_TRUE(G.Knop(1)->isChecked());
    EXPECT_EQ(G.SelectedCh(), "t");
}

// ---- bad item lists and texts

TEST_F(RadioGroep, ABadItemListStopsTheRebuildWithARangeError) {
    struct Geval {
        std::vector<AnsiString> items;
        Int32 tekens;  // key characters set before the error
    };
    std::vector<AnsiString> Zeventien;
    for (char C = 'a'; C < 'a' + 17; ++C) Zeventien.emplace_back(1, C);
    for (const Geval& G : {Geval{Zeventien, 16}, Geval{Items({"Een", ""}), 1}, Geval{Items({"Een", "Twee&"}), 1}}) {
        TVitRadioGroup R;
        vq::loaded(&R);
        EXPECT_THROW(R.SetItems(G.items), rt::ERangeError);
        EXPECT_EQ(static_cast<Int32>(R.EnabledChars().size()), G.tekens);
        for (Int32 I = 0; I < G.tekens; ++I) EXPECT_EQ(R.KeuzeTeken(I), Kleineletters(G.items[I].substr(0, 1))[0]);
        EXPECT_EQ(R.KeuzeTeken(16), 0);  // nothing beyond the table
        EXPECT_EQ(R.ZoekKeuzeTeken('q'), -1);  // the 17th item has no key character
        R.SetItemIndex(20);  // nothing is written outside the table
        EXPECT_LE(R.ItemIndex(), static_cast<Int32>(G.items.size()) - 1);
        (void)R.SelectedCh();
    }
}

TEST_F(RadioGroep, CharacterSetsAreCutAt255) {
    TVitRadioGroup G;
    G.SetReturnedChars(AnsiString(300, '1'));
    G.SetEnabledChars(AnsiString(300, 'A'));
    EXPECT_EQ(G.ReturnedChars().size(), 255u);
    EXPECT_EQ(G.EnabledChars(), AnsiString(255, 'a'));
}

// ---- layout

TEST_F(RadioGroep, TheArrangementFollowsTheItemCount) {
    // Three items in three columns stand side by side; four give columns of two and two.
    TVitRadioGroup G;
    vq::loaded(&G);
    G.SetArrangement(baThreeCols);
    G.SetItems(Items({"A", "B", "C"}));
    EXPECT_EQ(G.Knop(0)->y(), G.Knop(2)->y());
    EXPECT_LT(G.Knop(0)->x(), G.Knop(1)->x());
    G.SetItems(Items({"A", "B", "C", "D"}));
    EXPECT_EQ(G.Knop(0)->x(), G.Knop(1)->x());
    EXPECT_EQ(G.Knop(2)->x(), G.Knop(3)->x());
    EXPECT_LT(G.Knop(0)->x(), G.Knop(2)->x());
    EXPECT_LT(G.Knop(0)->y(), G.Knop(1)->y());
    EXPECT_EQ(G.Knop(0)->y(), G.Knop(2)->y());
}

TEST_F(RadioGroep, FittingMeasuresTheButtonsWithTheGroupsFont) {
    TVitRadioGroup G;
    vq::loaded(&G);
    G.SetGapHorz(3);
    G.SetGapVert(2);
    G.SetItems(Items({"Ja", "Nee"}));
    const QFontMetrics FM(G.font());
    const int X = FM.horizontalAdvance("X"), H = FM.height();
    // A button is never narrower than the style asks for its indicator and caption (its size hint), else the
    // caption is cut.
    const auto Hint = [&](int I) { return G.Knop(I)->sizeHint().width(); };
    const int Ja = std::max(FM.horizontalAdvance("Ja") + 2 * X + 12, Hint(0) + X) + 3;
    const int Nee = std::max(FM.horizontalAdvance("Nee") + X + 12, Hint(1));
    // Horizontal: from x = GapHorz, the last button without the gap; width = running x + 1, height = H + 2 +
    // GapVert.
    EXPECT_EQ(G.Knop(0)->geometry(), QRect(3, G.Knop(0)->y(), Ja, H));
    EXPECT_EQ(G.Knop(1)->x(), 3 + Ja);
    EXPECT_EQ(G.width(), 3 + Ja + Nee + 1);
    EXPECT_EQ(G.height(), H + 2 + 2);
    // Vertical: each at y + GapVert / 2, y stepping by H + GapVert; width GapHorz + widest + 1, height final y
    // + 1 + GapVert.
    G.SetArrangement(baVertical);
    const int NeeV = std::max(FM.horizontalAdvance("Nee") + 2 * X + 12, Hint(1) + X) + 3;
    EXPECT_EQ(G.Knop(0)->geometry(), QRect(3, 1 + 1, Ja, H));
    EXPECT_EQ(G.Knop(1)->geometry(), QRect(3, 1 + H + 2 + 1, NeeV, H));
    EXPECT_EQ(G.width(), 3 + std::max(Ja, NeeV) + 1);
    EXPECT_EQ(G.height(), 1 + 2 * (H + 2) + 1 + 2);
    // Two columns of four: the second column stands at the widest width of the first.
    G.SetArrangement(baTwoCols);
    G.SetItems(Items({"A", "Bbbbbb", "C", "D"}));
    const int B1 = std::max(FM.horizontalAdvance("Bbbbbb") + 2 * X + 12, Hint(1) + X) + 3;
    EXPECT_EQ(G.Knop(2)->x(), B1);
    EXPECT_EQ(G.Knop(2)->y(), G.Knop(0)->y());
}

// The form scaled to a smaller font (size 7 of 9, as on a screen of 960 x 540): the buttons' places scale by 7/9, but
// not their indicators, so in the scaled places the captions were cut ("Vrouv"). Each button keeps the room its
// caption needs, inside the group.
TEST_F(RadioGroep, AfterTheFormIsScaledEveryCaptionHasItsRoom) {
    QWidget Vorm;
    auto* G = new TVitRadioGroup(&Vorm);
    G->setFont(vq::makeFont("Arial", 9));
    vq::loaded(G);
    G->SetItems(Items({"Man", "Vrouw"}));
    vq::scaleBy(&Vorm, 7, 9);
    EXPECT_EQ(G->font().pointSize(), 7);
    for (int I = 0; I < 2; ++I) {
        EXPECT_GE(G->Knop(I)->width(), G->Knop(I)->sizeHint().width()) << I;
        EXPECT_LE(G->Knop(I)->geometry().right(), G->width() - 1) << I;
    }
}

TEST_F(RadioGroep, ItemTabsPlaceTheItemsOfAHorizontalExtendedGroup) {
    TVitRadioGroupExt G;
    vq::loaded(&G);
    G.SetItems(Items({"Een", "Twee", "Drie"}));
    G.SetItemTabs(Items({"", " 150 ", "2x"}));
    G.SetItemTabbed(true);
    EXPECT_EQ(G.Knop(0)->x(), 1);  // empty: the running x
    EXPECT_EQ(G.Knop(1)->x(), 150);
    EXPECT_EQ(G.Knop(2)->x(), 150 + G.Knop(1)->width());  // not only digits: the running x
}

TEST_F(RadioGroep, OldHorzSizingMethodGivesEqualWidthsWithoutResizing) {
    TVitRadioGroup G;
    G.resize(210, 30);
    vq::loaded(&G);
    G.OldHorzSizingMethod = true;
    G.SetItems(Items({"A", "Bbbbbbbbbbbb"}));
    EXPECT_EQ(G.width(), 210);
    EXPECT_EQ(G.Knop(0)->width(), 100);  // (210 - 10) / 2
    EXPECT_EQ(G.Knop(1)->x(), 108);
}

TEST_F(RadioGroep, WritingBestFitFitsTheGroupAndReadsFalse) {
    TVitRadioGroup G;
    vq::loaded(&G);
    G.SetItems(Items({"Ja", "Nee"}));
    const QSize Past = G.size();
    G.resize(400, 60);
    G.SetBestFit(false);
    EXPECT_EQ(G.size(), Past);
    EXPECT_FALSE(G.BestFit());
}

TEST_F(RadioGroep, OnAColouredSurfaceTheGroupTakesTheSurfaceColour) {
    TVitRadioGroup G;
    EXPECT_FALSE(G.autoFillBackground());
    G.SetStaatOpVitVlak(true);
    EXPECT_TRUE(G.autoFillBackground());
    EXPECT_EQ(G.palette().color(QPalette::Window), vq::toQColor(KleurVlak));
    G.SetStaatOpVitVlak(false);
    EXPECT_FALSE(G.autoFillBackground());
}

}  // namespace
