/*
 * Builds a box with a card-view definition on a test form and checks the tabbed card view it then
 * shows in place of its grid. Cards a test needs beforehand go into the card store first; Bouw
 * then binds them, and KaartView() gives the view whose tabs stand for the cards and whose field
 * grids show the card of the selected tab. The tests drive the view with mouse and keys, or change
 * a card or the form and recalculate or rebuild, and then compare the widgets with the stored
 * cards. Messages are processed after a focus change or click, so that its effects have arrived
 * before the next step.
 */
#include "framework/DoosFrame.h"

#include <QApplication>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QToolButton>

#include "framework/tests/DoosHulp.h"
#include "platform/qt/Application.h"

namespace {

using Kaartview = DoosTest;

// A card-view definition: box kind 3 with a first text and the amounts given.
TCode ViewDefinitie(std::map<int, std::pair<int, std::uint16_t>> Bedragen = {{1, {9, 1001}}}) {
    // The second number of a pair is the item number the amount's total is bound under, 1001 by
    // default; tests that need no bound total give 0.
    return Definitie("3150.00", 3, std::move(Bedragen));
}

std::vector<AnsiString> Tabs(const TFrameDoos& V) {
    std::vector<AnsiString> T;
    for (int I = 0; I < V.TabControl1->count(); ++I) T.push_back(vq::ansi(V.TabControl1->tabText(I)));
    return T;
}

std::vector<AnsiString> Labels(const TFrameDoos& V) {
    std::vector<AnsiString> T;
    // isHidden() reports whether the label itself was hidden, whatever the state of its parents,
    // so unused slots drop out while an empty caption on a used slot stays in the result.
    for (const TNewLabel* L : V.NewLabels)
        if (!L->isHidden()) T.push_back(L->Caption());
    return T;
}

TEST_F(Kaartview, ThreeFilledCardsShowFourTabsTheLastAnEmptyCard) {
    for (const char* T : {"een", "twee", "drie"}) Kaart("3150.00", "A", T);
    // A card of another person must not count: three cards of A plus one empty card give four
    // tabs, not five.
    Kaart("3150.00", "E", "partner");
    Bouw(ViewDefinitie());
    TFrameDoos* V = doos->KaartView();
    ASSERT_NE(V, nullptr);
    EXPECT_FALSE(V->isHidden());
    EXPECT_TRUE(doos->Grid->isHidden());
    EXPECT_EQ(Tabs(*V), (std::vector<AnsiString>{"1", "2", "3", "4"}));
    // Every tab, the selected one and the others, shows its number whole: at least 25 pixels, never cut.
    EXPECT_EQ(V->TabControl1->elideMode(), Qt::ElideNone);
    for (int I = 0; I < V->TabControl1->count(); ++I) {
        const QRect Tab = V->TabControl1->tabRect(I);
        EXPECT_GE(Tab.width(), 25) << I;
        // The font decides as well as the fixed minimum: the tab needs the width of its own number
        // plus 8 pixels, which can exceed 25 with a large font.
        EXPECT_GE(Tab.width(), V->TabControl1->fontMetrics().horizontalAdvance(V->TabControl1->tabText(I)) + 8) << I;
        // The room the style leaves for the number inside the tab's padding: a fixed tab width of 25 pixels
        // left it one pixel, and the number showed as its first column of pixels, a ":".
        QStyleOptionTab Optie;
        // initFrom also fills in the rectangle and state of the whole tab bar, so it has to come
        // before the tab's own rectangle and selected state are set.
        Optie.initFrom(V->TabControl1);
        Optie.rect = Tab;
        Optie.text = V->TabControl1->tabText(I);
        Optie.shape = V->TabControl1->shape();
        if (I == V->TabControl1->currentIndex()) Optie.state |= QStyle::State_Selected;
        const QRect Tekst = V->TabControl1->style()->subElementRect(QStyle::SE_TabBarTabText, &Optie, V->TabControl1);
        EXPECT_GE(Tekst.width(), V->TabControl1->fontMetrics().horizontalAdvance(Optie.text)) << I;
        EXPECT_GE(Tekst.left(), Tab.left()) << I;
        EXPECT_LE(Tekst.right(), Tab.right()) << I;
    }
    ASSERT_EQ(doos->Lijst().size(), 4u);
    EXPECT_EQ(doos->Lijst()[3]->Status, KaartNieuw);
    EXPECT_EQ(V->TabIndex(), 0);
    // The first card is bound.
    EXPECT_EQ(rt::trim(V->KolomGrids[0]->GetCel(0, 0)), "een");
}

TEST_F(Kaartview, FillingTheLastCardAndRecalculatingOpensTheNextTab) {
    for (const char* T : {"een", "twee", "drie"}) Kaart("3150.00", "A", T);
    Bouw(ViewDefinitie());
    TFrameDoos& V = *doos->KaartView();
    ASSERT_EQ(V.TabCount(), 4);
    // Written straight into the card, past the fields, so no commit takes place and the view
    // learns of it only through the recalculation below.
    doos->Lijst()[3]->Kaart.Omschrijving = "vier";
    // The callback calculates nothing, so the new tab comes from the box's own pass over its
    // cards: the card at index 3 is now filled and goes from new to in use, and a fresh empty card
    // follows at index 4.
    doos->CalcDoosLokaal([] {});
    EXPECT_EQ(V.TabCount(), 5);
    EXPECT_EQ(doos->Lijst()[3]->Status, KaartInGebruik);
    EXPECT_EQ(doos->Lijst()[4]->Status, KaartNieuw);
    // The card view does not write the totals.
    EXPECT_TRUE(doos->Totalen[1]->isHidden());
}

TEST_F(Kaartview, ChangingTabsCommitsTheFieldAndBindsTheCardOfTheNewTab) {
    for (const char* T : {"een", "twee"}) Kaart("3150.00", "A", T);
    Bouw(ViewDefinitie());
    TFrameDoos& V = *doos->KaartView();
    V.KolomGrids[0]->SetFocus();
    vq::processMessages();
    Typ("X");  // appended to "een", not yet committed
    // tabRect is in the tab bar's own coordinates, the same ones mouseClick expects for that
    // widget.
    const QRect Tab = V.TabControl1->tabRect(1);
    QTest::mouseClick(V.TabControl1, Qt::LeftButton, Qt::NoModifier, Tab.center());
    vq::processMessages();
    // No Tab or Enter was typed: the click on the other tab alone has to write the pending text to
    // card 1 before the fields are bound to card 2.
    EXPECT_EQ(KaartOp(1).Kaart.Omschrijving, "eenX");
    EXPECT_EQ(V.TabIndex(), 1);
    EXPECT_EQ(rt::trim(V.KolomGrids[0]->GetCel(0, 0)), "twee");
}

TEST_F(Kaartview, ARefusedFieldKeepsTheTab) {
    Kaart("3150.00", "A", "een");
    TCode Def = ViewDefinitie();
    Def.VeldASoort = 2;  // a period: a text that is no period is refused
    Bouw(Def);
    TFrameDoos& V = *doos->KaartView();
    V.KolomGrids[1]->SetFocus();
    vq::processMessages();
    Typ("9999-9999");
    const QRect Tab = V.TabControl1->tabRect(1);
    QTest::mouseClick(V.TabControl1, Qt::LeftButton, Qt::NoModifier, Tab.center());
    vq::processMessages();
    EXPECT_EQ(V.TabIndex(), 0);
    // Asserted rather than expected, because back() on an empty list is undefined.
    ASSERT_FALSE(meldingen.empty());
    EXPECT_EQ(meldingen.back().soort, mtWarning);
}

TEST_F(Kaartview, FieldsInSlotOrderWithTheirKinds) {
    TCode Def = ViewDefinitie({{1, {9, 1001}}, {4, {7, 0}}, {9, {9, 0}}});
    Def.Koppen[1].zet("Een");
    Def.Koppen[4].zet("Vier");
    Def.VeldASoort = 4;
    Def.VeldAKop = "Kenmerk";
    Def.VeldCSoort = 3;
    Def.AlleenPositief[4] = 1;
    Def.CodeTekens = "JN";
    Def.CodeKop = "j/n";
    Bouw(Def);
    TFrameDoos& V = *doos->KaartView();
    // Amounts 1, 4 and 9 in natural order; an amount without caption keeps an empty one.
    EXPECT_EQ(Labels(V), (std::vector<AnsiString>{"Omschrijving", "Kenmerk", "Jaar", "Een", "Vier", "", "j/n"}));
    // A grid's index is its slot, not its amount number. Here 0 is the description, 1 and 2 the
    // extra columns, 3 to 5 the amounts 1, 4 and 9, and 6 the code character. So grid 4 holds
    // amount 4, the one marked positive only, and slot 7 is the first unused one.
    EXPECT_EQ(V.KolomGrids[1]->GetValidatie(0), valTekst);
    EXPECT_EQ(V.KolomGrids[1]->Kol(0).MaxKars(), 9);  // a text extra column without length is 9
    EXPECT_EQ(V.KolomGrids[2]->GetValidatie(0), valJaarStr);
    EXPECT_EQ(V.KolomGrids[4]->GetValidatie(0), valPosInt);
    EXPECT_EQ(V.KolomGrids[6]->GetValidatie(0), val1KarStr);
    EXPECT_TRUE(V.KolomGrids[7]->isHidden());
    EXPECT_TRUE(V.NewLabels[17]->isHidden());
}

TEST_F(Kaartview, TheAddressWidgetsFollowTheDefinition) {
    struct Geval {
        std::uint8_t adres, plaats;
        bool adresZichtbaar, plaatsZichtbaar, landZichtbaar;
    };
    for (const Geval& G : {Geval{0, 0, false, false, false}, Geval{1, 1, true, true, false},
                           Geval{0, 2, false, true, true}}) {
        TCode Def = ViewDefinitie();
        Def.AdresRegel = G.adres;
        Def.PostcodeRegel = G.plaats;
        Bouw(Def);
        TFrameDoos& V = *doos->KaartView();
        EXPECT_EQ(!V.AdresGrid->isHidden(), G.adresZichtbaar);
        EXPECT_EQ(!V.NlAdres->isHidden(), G.adresZichtbaar);
        EXPECT_EQ(!V.PlaatsGrid->isHidden(), G.plaatsZichtbaar);
        EXPECT_EQ(!V.NlPlaats->isHidden(), G.plaatsZichtbaar);
        EXPECT_EQ(!V.KgLandCode->isHidden(), G.landZichtbaar);
        EXPECT_EQ(!V.NlLandcode->isHidden(), G.landZichtbaar);
        // The form goes before the cards are emptied, while its fields may still be bound to them.
        // V refers into that form, so each pass has to fetch the view again after Bouw.
        form.reset();
        LeegKaartenbak();
    }
}

TEST_F(Kaartview, AddressFieldsBindToTheCard) {
    TCode Def = ViewDefinitie();
    Def.AdresRegel = 1;
    Def.PostcodeRegel = 2;
    Bouw(Def);
    TFrameDoos& V = *doos->KaartView();
    V.PlaatsGrid->SetFocus();
    vq::processMessages();
    Typ("2514EA");
    Toets(Qt::Key_Tab);  // the separator is read-only: on to the place
    Typ("Den Haag");
    Toets(Qt::Key_Tab);
    // No card was made beforehand: card 1 is the empty card the box offers, and typing in the
    // place line alone is enough to put it in use.
    EXPECT_EQ(KaartOp(1).Kaart.Postcode, "2514EA");
    EXPECT_EQ(KaartOp(1).Kaart.Plaats, "Den Haag");
    EXPECT_EQ(KaartOp(1).Status, KaartInGebruik);
}

TEST_F(Kaartview, EachPersonKeepsTheTabThatWasSelected) {
    for (const char* T : {"a1", "a2", "a3"}) Kaart("3150.00", "A", T);
    for (const char* T : {"e1", "e2"}) Kaart("3150.00", "E", T);
    Bouw(ViewDefinitie(), "A");
    TFrameDoos& V = *doos->KaartView();
    ASSERT_TRUE(V.KiesTab(2));
    EXPECT_EQ(V.TabIndex(), 2);
    // Switches person by rebuilding the same form; V stays valid because the box keeps its view
    // across a rebuild.
    auto Persoon = [&](const char* P) {
        form->Persoon = P;
        form->Herbouw();
    };
    Persoon("E");
    EXPECT_EQ(V.TabIndex(), 0);
    // Two cards of E plus the empty one.
    EXPECT_EQ(V.TabCount(), 3);
    ASSERT_TRUE(V.KiesTab(1));
    Persoon("A");
    EXPECT_EQ(V.TabIndex(), 2);
    EXPECT_EQ(rt::trim(V.KolomGrids[0]->GetCel(0, 0)), "a3");
    Persoon("E");
    EXPECT_EQ(V.TabIndex(), 1);
    EXPECT_EQ(rt::trim(V.KolomGrids[0]->GetCel(0, 0)), "e2");
    // Another code starts at the first tab.
    form->Definitie = Definitie("3140.00", 3, {{1, {9, 0}}});
    form->Herbouw();
    // E had tab 1 selected under the previous code, so the remembered tab does not carry over to a
    // different code.
    EXPECT_EQ(V.TabIndex(), 0);
}

TEST_F(Kaartview, ALongSecondExtraTextLivesInThePlaceFieldAndKeepsTheCardFilled) {
    TCode Def;
    GeefCode("3805.00", Def);
    Bouw(Def);
    TFrameDoos& V = *doos->KaartView();
    // Slots: description, the first extra column, the activity.
    ASSERT_EQ(V.NewLabels[2]->Caption(), Def.VeldCKop);
    EXPECT_EQ(V.KolomGrids[2]->Kol(0).MaxKars(), Def.Extra2Lengte());
    V.KolomGrids[2]->SetFocus();
    vq::processMessages();
    const std::string Activiteit = "Beleggen in vastgoed NL.";  // 24 characters
    Typ((Activiteit + "X").c_str());
    Toets(Qt::Key_Tab);
    // All 25 characters must arrive, in the place field and not in VeldC, which is where the short
    // form of this column is kept.
    EXPECT_EQ(KaartOp(1).Kaart.Plaats, Activiteit + "X");
    EXPECT_EQ(KaartOp(1).Kaart.VeldC, "");
    // The recalculation after the commit kept the card filled and kind 46 marked the activity; the next
    // compaction keeps it.
    EXPECT_EQ(KaartOp(1).Status, KaartInGebruik);
    EXPECT_EQ(KaartOp(1).Kaart.Bedrag[10], 1);
    form->Herbouw();
    EXPECT_EQ(KaartOp(1).Kaart.Plaats, Activiteit + "X");
    EXPECT_EQ(KaartOp(1).Status, KaartInGebruik);
}

TEST_F(Kaartview, ColoursOfTheBoxReachTheLinesTotalsAndTheCardView) {
    Bouw(ViewDefinitie());
    doos->SetTekstKleur(0x112233);
    for (const TDsLijn* L : doos->Lijnen) EXPECT_EQ(L->Color(), 0x112233u);
    // For the total the layout is checked, not a colour: it still has to be that of a number.
    EXPECT_EQ(doos->Totalen[1]->LabelOpmaak(), loGetal);
    doos->SetAchtergrondKleur(0xEEEEEE);
    EXPECT_EQ(doos->AchtergrondKleur(), 0xEEEEEEu);
    EXPECT_EQ(doos->KaartView()->AchtergrondKleur(), 0xEEEEEEu);
}

TEST_F(Kaartview, TheRemarkStandsThirtyPixelsHigherAndTheFocusGoesToTheFirstField) {
    TNewLabel* Opmerking = nullptr;
    TCode Def = ViewDefinitie();
    Def.Melding = "Let op";
    // The callback receives the box during Bouw, and Opmerking is set only there, so it must have
    // run before the check below reads the label.
    Bouw(Def, "A", {}, [&](TDoos& D) {
        Opmerking = vq::create<TNewLabel>(nullptr, D.parentWidget());
        Opmerking->SetAlignment(taRightJustify);
        D.KoppelLabels(nullptr, nullptr, nullptr, Opmerking);
    });
    // The label's bottom edge is compared, so its height does not matter: with the grid at y 100
    // it has to end at 70.
    EXPECT_EQ(Opmerking->y() + Opmerking->height(), doos->Grid->y() - 30);
    doos->SetFocus();
    vq::processMessages();
    TKolomGrid* Eerste = doos->KaartView()->KolomGrids[0];
    // The focus may rest on the grid itself or on an editor inside it; both count.
    EXPECT_TRUE(Eerste->hasFocus() || Eerste->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(Kaartview, TheListButtonOpensTheCardDialog) {
    Kaart("3150.00", "A", "een");
    Bouw(ViewDefinitie());
    int Geopend = 0;
    // Has to be set up before the click, since the click returns only once the dialog has closed.
    // D.Doos() is the box that opened the dialog, not the list inside it.
    TijdensKaartdialoog([&](TfrmDoos& D) {
        ++Geopend;
        EXPECT_EQ(D.Doos(), doos);
    });
    doos->KaartView()->sbVertikaal->click();
    EXPECT_EQ(Geopend, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(vq::ansi(doos->KaartView()->sbVertikaal->toolTip()), "Weergeven als lijst");
}

}  // namespace

// A caption twice as high as its field's row (the captions' size is the user's): each caption stands level with
// its field's row, those of the address and the place too, when the view lays its fields out again.
TEST_F(Kaartview, EachCaptionStaysLevelWithItsFieldWhateverItsSize) {
    TCode Def = ViewDefinitie({{1, {9, 1001}}, {4, {7, 0}}});
    Def.Koppen[1].zet("Een");
    Def.Koppen[4].zet("Vier");
    Def.AdresRegel = 1;
    Def.PostcodeRegel = 2;
    Bouw(Def);
    TFrameDoos& V = *doos->KaartView();
    // The row's rectangle is relative to its grid, so the grid's y is added to compare it with the
    // caption, which assumes both share a parent. Only the caption's middle must fall within the
    // first row below the fixed ones: for a row at 100 to 119, a caption from 88 to 131 has its
    // middle at 109 and passes.
    const auto Level = [&V](const TNewLabel* L, TKolomGrid* G) {
        const QRect Rij = G->RijVak(G->FixedRows());
        const int Midden = L->geometry().center().y();
        return Midden >= G->y() + Rij.top() && Midden <= G->y() + Rij.bottom();
    };
    // The captions grow first and BouwVelden runs after, because it is the new layout that has to
    // take their height into account.
    for (TNewLabel* L : V.NewLabels) L->PasOpmaakToe(loNormaal, 28, L->FontNaam());
    for (TNewLabel* L : {V.NlAdres, V.NlPlaats, V.NlLandcode}) L->PasOpmaakToe(loNormaal, 28, L->FontNaam());
    V.BouwVelden();
    vq::processMessages();
    std::vector<std::pair<TNewLabel*, TKolomGrid*>> Velden{
        {V.NlAdres, V.AdresGrid}, {V.NlPlaats, V.PlaatsGrid}, {V.NlLandcode, V.KgLandCode}};
    // Caption and grid with the same index belong to one slot; the address widgets stand outside
    // these arrays and were added by hand.
    for (std::size_t I = 0; I < V.KolomGrids.size(); ++I) Velden.emplace_back(V.NewLabels[I], V.KolomGrids[I]);
    int Getoond = 0;
    for (const auto& [L, G] : Velden) {
        // Unused slots are skipped, and the count at the end makes sure the loop did not pass by
        // checking too few fields.
        if (G->isHidden()) continue;
        ++Getoond;
        // Guards the test itself: a caption no higher than its row could look level without being
        // centred, so it must be more than twice as high, at least 41 for a row of 20.
        ASSERT_GT(L->height(), 2 * G->RijVak(G->FixedRows()).height()) << L->Caption();
        EXPECT_TRUE(Level(L, G)) << L->Caption() << ": y " << L->y() << "-" << L->y() + L->height() - 1 << ", row at "
                                 << G->y() + G->RijVak(G->FixedRows()).top();
    }
    // The first text, the two amounts, the address, the country code and the place.
    EXPECT_EQ(Getoond, 6);
}
