/*
 * Tests the card box TDoos against the shared card table: which cards it keeps, which rows and
 * columns its grid gets, and which totals and texts it shows. Apart from the compaction tests,
 * which use a bare TDoos, a test puts its cards in the table, builds the box on a form from a
 * TCode definition with Bouw, and often drives the grid with keys. It then checks the cards, the
 * variables and the recorded messages. Table, variables and messages are shared state, so a test
 * that loops over cases clears what the previous round left.
 */
#include "framework/DoosBase.h"

#include <QApplication>

#include "framework/tests/DoosHulp.h"
#include "framework/VitEtiket.h"
#include "platform/qt/Application.h"
#include "platform/rt/Bytes.h"

namespace {

using Kaartbox = DoosTest;

// Returns the captions in grid order, so that one comparison checks both the texts and the order
// of the columns.
std::vector<AnsiString> Koppen(const TDoos& D) {
    std::vector<AnsiString> K;
    for (Int32 I = 0; I < D.Grid->KolomCount(); ++I) K.push_back(D.Grid->Kol(I).KopRegel());
    return K;
}

// ---- compaction

TEST_F(Kaartbox, CompactionKeepsTheFilledCardsInOrderAndFreesTheEmptyNewOnes) {
    // Writes straight to a numbered position, which makes it possible to leave gaps in the table.
    auto Zet = [](Int32 N, std::int16_t Status, const char* Code, const AnsiString& Tekst) {
        TKaartPositie& P = KaartOp(N);
        P.Status = Status;
        P.Kaart.KaartCode = Code;
        P.Kaart.Persoonsletter = "A";
        P.Kaart.Omschrijving = Tekst;
    };
    Zet(3, KaartInGebruik, "0110.00", "drie");
    Zet(5, KaartNieuw, "0110.00", "");  // new but empty
    Zet(7, KaartInGebruik, "0110.00", "zeven");
    Zet(9, KaartInGebruik, "0110.00", "negen");
    // The counter is the next position to fill, one past the last card at 9.
    KaartVulteller = 10;
    TDoos Doos;
    Doos.KoppelGegevens(Kaartenbak, KaartVulteller, [](const AnsiString& C, TCode& D) { GeefCode(C, D); });
    // The cards at 3, 7 and 9 move to 1, 2 and 3; the empty new card at 5 disappears.
    Doos.RuimKaartenbakOp();
    EXPECT_EQ(KaartOp(1).Kaart.Omschrijving, "drie");
    EXPECT_EQ(KaartOp(2).Kaart.Omschrijving, "zeven");
    EXPECT_EQ(KaartOp(3).Kaart.Omschrijving, "negen");
    for (Int32 N = 1; N <= 3; ++N) EXPECT_EQ(KaartOp(N).Status, KaartInGebruik);
    // Comparing the whole record shows that a moved card leaves nothing behind at its old
    // position.
    for (Int32 N = 4; N <= KaartenbakCapaciteit; ++N) ASSERT_EQ(KaartOp(N), TKaartPositie{}) << N;
    EXPECT_EQ(KaartVulteller, 4);
}

TEST_F(Kaartbox, ANewCardIsTestedUnderItsOwnDefinition) {
    // A new card of another rubric, filled only in a column of that rubric (0220.00 has amount column 1).
    TKaartPositie& P = KaartOp(1);
    P.Status = KaartNieuw;
    P.Kaart.KaartCode = "0220.00";
    P.Kaart.Persoonsletter = "A";
    P.Kaart.Bedrag[1] = 3;
    // The second card starts as a copy, so it is new as well and differs only in its code and
    // amounts.
    TKaartPositie Q = P;
    Q.Kaart.KaartCode = "0110.00";  // amount 1 of 0110.00 is a column too; amount 5 is not
    Q.Kaart.Bedrag[1] = 0;
    Q.Kaart.Bedrag[5] = 8;
    KaartOp(2) = Q;
    KaartVulteller = 3;
    TDoos Doos;
    Doos.KoppelGegevens(Kaartenbak, KaartVulteller, [](const AnsiString& C, TCode& D) { GeefCode(C, D); });
    // Amount 1 is a column of 0220.00, so the first card counts as filled. Amount 5 is no column
    // of 0110.00, so the second counts as empty although it holds 8.
    Doos.RuimKaartenbakOp();
    EXPECT_EQ(KaartOp(1).Kaart.KaartCode, "0220.00");
    EXPECT_EQ(KaartOp(1).Status, KaartInGebruik);
    EXPECT_EQ(KaartOp(2).Status, KaartVrij);
    EXPECT_EQ(KaartVulteller, 2);
    // Without a lookup a card is tested as under a definition without code: every amount counts.
    KaartOp(2) = Q;
    // The previous pass lowered the counter to 2, so it is raised again to take in position 2.
    KaartVulteller = 3;
    TDoos Zonder;
    Zonder.KoppelGegevens(Kaartenbak, KaartVulteller, {});
    Zonder.RuimKaartenbakOp();
    EXPECT_EQ(KaartOp(2).Status, KaartInGebruik);
}

// ---- rows and new cards

TEST_F(Kaartbox, WithoutCardsTheGridShowsMaxRijCountNewCardsAndIsLeftAfterTheLastRow) {
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}));
    TDsGrid& G = *doos->Grid;
    EXPECT_EQ(G.RijCount(), 4);
    ASSERT_EQ(doos->Lijst().size(), 4u);
    for (const TKaartPositie* P : doos->Lijst()) {
        EXPECT_EQ(P->Status, KaartNieuw);
        EXPECT_EQ(P->Kaart.KaartCode, "0110.00");
        EXPECT_EQ(P->Kaart.Persoonsletter, "A");
    }
    // The four new cards take positions 1 to 4 of the table.
    EXPECT_EQ(KaartVulteller, 5);
    doos->SetFocus();
    vq::processMessages();
    EXPECT_EQ(Cel(G), std::make_pair(0, 0));
    // Column 1, row 3 is the last cell, so Tab has nowhere to go within the grid.
    G.GaNaarCel(1, 3);
    Toets(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Na);
    // No row is added, because none of the cards is filled.
    EXPECT_EQ(G.RijCount(), 4);
}

TEST_F(Kaartbox, FiveFilledCardsGiveSixRowsOfWhichFourShowAndLeavingForwardAddsARow) {
    for (int I = 0; I < 5; ++I) Kaart("0110.00", "A", "kaart " + std::to_string(I + 1));
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}));
    TDsGrid& G = *doos->Grid;
    // Five filled cards plus one new card.
    EXPECT_EQ(G.RijCount(), 6);
    EXPECT_EQ(G.RijCountShow(), 4);
    // Rows count from 0, so the fifth card is row 4 and the new card below it is row 5.
    EXPECT_EQ(doos->LaatsteGevuld(), 4);
    EXPECT_EQ(doos->Lijst()[5]->Status, KaartNieuw);
    doos->SetFocus();
    vq::processMessages();
    EXPECT_EQ(Cel(G), std::make_pair(0, 5));  // the row after the last filled card
    Toets(Qt::Key_Tab);
    Toets(Qt::Key_Tab);  // past the last cell: a filled card stands among the last three rows

    // Rows 3 and 4 of the six are filled and fall within the last three, so leaving the grid
    // forward adds a row instead.
    EXPECT_EQ(G.RijCount(), 7);
    EXPECT_EQ(doos->Lijst().size(), 7u);
    EXPECT_EQ(Cel(G), std::make_pair(0, 6));
    // While a cell is edited the focus may lie on a child of the grid.
    EXPECT_TRUE(G.hasFocus() || G.isAncestorOf(QApplication::focusWidget()));
    EXPECT_TRUE(meldingen.empty());
}

// The table counts as full when the counter reaches its last position, so the test fills one card
// less than the capacity. Part of those cards belong to the rubric of the box, the rest to
// another.
TEST_F(Kaartbox, AFullTableWhileTheListIsFilledGivesOneMessageAndOnlyRowsWithACard) {
    struct Geval {
        int vanRubriek;
        Int32 rijen;
    };
    // Without own cards the grid keeps one row that has no card behind it; with five it shows
    // exactly those five.
    for (const Geval& G : {Geval{0, 1}, Geval{5, 5}}) {
        LeegKaartenbak();
        meldingen.clear();
        // With a capacity of 1600 and five own cards this puts 1594 others first, 1599 cards
        // together.
        for (int I = 0; I < KaartenbakCapaciteit - 1 - G.vanRubriek; ++I) Kaart("0116.00", "A", "ander");
        for (int I = 0; I < G.vanRubriek; ++I) Kaart("0110.00", "A", "eigen");
        Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}), "A", {}, {}, false);
        EXPECT_EQ(KaartVulteller, KaartenbakCapaciteit);
        EXPECT_EQ(Meldingen(KaartenbakVol), 1) << G.vanRubriek;
        EXPECT_EQ(doos->Grid->RijCount(), G.rijen);
        EXPECT_EQ(static_cast<int>(doos->Lijst().size()), G.vanRubriek);
        // Position 1600 stays free.
        EXPECT_EQ(KaartOp(KaartenbakCapaciteit).Status, KaartVrij);
        // An unbound row reports item numbers that are never looked up.
        if (G.vanRubriek == 0) { EXPECT_GE(doos->Grid->ItemNummer(0, 0), GeenItemOpzoeken); }
        // The form goes before the next round empties the table its box was built on.
        form.reset();
    }
}

// The five own cards are the whole grid here, since there was no room for the usual new card below
// them.
TEST_F(Kaartbox, AddingARowToAFullTableShowsBothMessagesAndLeavesTheGrid) {
    for (int I = 0; I < KaartenbakCapaciteit - 1 - 5; ++I) Kaart("0116.00", "A", "ander");
    for (int I = 0; I < 5; ++I) Kaart("0110.00", "A", "eigen");
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}));
    TDsGrid& G = *doos->Grid;
    // Building the box on a full table has already given a message, which must not count below.
    meldingen.clear();
    G.setFocus();
    G.GaNaarCel(1, 4);
    vq::processMessages();
    Toets(Qt::Key_Tab);
    // The first message reports the full table, the second that the grid could not get its row.
    ASSERT_EQ(meldingen.size(), 2u);
    EXPECT_EQ(meldingen[0].tekst, KaartenbakVol);
    EXPECT_EQ(meldingen[1].tekst, KaartenbakVolRij);
    EXPECT_EQ(meldingen[1].soort, mtWarning);
    EXPECT_EQ(G.RijCount(), 5);
    EXPECT_EQ(QApplication::focusWidget(), form->Na);
    // The grid's own row hook (as pasting beyond the last row uses it) behaves the same.
    meldingen.clear();
    G.RijToevoegen();
    // The list was cleared before this call, so both messages come from the hook itself.
    EXPECT_EQ(meldingen.size(), 2u);
    EXPECT_EQ(G.RijCount(), 5);
}

TEST_F(Kaartbox, PastingPastTheLastRowOfAFullTableShowsBothMessagesOnce) {
    for (int I = 0; I < KaartenbakCapaciteit - 1 - 5; ++I) Kaart("0116.00", "A", "ander");
    for (int I = 0; I < 5; ++I) Kaart("0110.00", "A", "eigen");
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}));
    TDsGrid& G = *doos->Grid;
    ASSERT_EQ(G.RijCount(), 5);
    meldingen.clear();
    G.setFocus();
    // Pasting starts in the last row, so just the first of the three pasted lines has a row to
    // land in.
    G.GaNaarCel(0, 4);
    vq::processMessages();
    // Three rows of two cells from the last row on: the second row asks for a row, the third lies beyond.
    G.PlakBlok(G.Kolom(), G.Rij(), "nieuw\t100\r\nmeer\t200\r\nnog\t300\r\n");
    vq::processMessages();
    // Two messages and not four: after the refusal for the second line, the third does not ask
    // again.
    ASSERT_EQ(meldingen.size(), 2u);
    EXPECT_EQ(meldingen[0].tekst, KaartenbakVol);
    EXPECT_EQ(meldingen[1].tekst, KaartenbakVolRij);
    EXPECT_EQ(G.RijCount(), 5);
    // The line that did fit is kept although the rest of the block was refused.
    EXPECT_EQ(doos->Lijst()[4]->Kaart.Omschrijving, "nieuw");
}

// Uses enough cards that the grid has to scroll, and checks both where the cursor starts and where
// it returns after a refused text.
TEST_F(Kaartbox, ThreeHundredCardsFocusTheNewRowAndARefusedValueBringsTheCursorBack) {
    for (int I = 0; I < 300; ++I) Kaart("0110.00", "A", "kaart");
    TCode Def = Definitie("0110.00", 1, {{3, {9, 1001}}});
    Def.VeldASoort = 2;  // a period column: a text that is no period is refused
    Bouw(Def, "A", {{1001, 0}});
    TDsGrid& G = *doos->Grid;
    EXPECT_EQ(G.RijCount(), 301);
    doos->SetFocus();
    vq::processMessages();
    // Row 300, counted from 0, is the new card below the 300 filled ones.
    EXPECT_EQ(Cel(G), std::make_pair(0, 300));
    G.GaNaarCel(0, 280);
    vq::processMessages();
    Toets(Qt::Key_Tab);  // into the period cell, which shows its clean form while edited
    Typ("9999-9999");
    // Leaving the cell is what makes the grid check the typed text.
    Toets(Qt::Key_Down);
    ASSERT_FALSE(meldingen.empty());
    EXPECT_EQ(meldingen.back().soort, mtWarning);
    // The cursor is back in the period cell and not in row 281, where the Down key would have
    // taken it.
    EXPECT_EQ(Cel(G), std::make_pair(1, 280));
    // Rows count from 0 and table positions from 1, so row 280 is card 281. The refused text never
    // reached it.
    EXPECT_EQ(KaartOp(281).Kaart.VeldA, "");
}

// ---- columns

TEST_F(Kaartbox, ColumnsFollowTheDefinition) {
    // An amount is given as its number, then its width and the item its total feeds; item 0 feeds
    // nothing. Amount 4 is thus 7 wide and feeds item 1004.
    TCode Def = Definitie("0110.00", 1, {{1, {9, 0}}, {4, {7, 1004}}, {9, {9, 0}}});
    Def.TekstBLengte = 12;
    Def.TekstBKop = "Land";
    Def.VeldASoort = 1;
    Def.VeldCSoort = 4;
    Def.VeldCKop = "Lang";
    Def.Extra2Lengte() = 25;
    Def.Koppen[4].zet("Vier");
    Def.AlleenPositief[4] = 1;
    Def.AlleenLezen[9] = 1;
    Def.Valuta[1] = 1;
    Def.CodeTekens = "JN";
    Def.CodeKop = "j/n";
    Bouw(Def);
    // Amounts in the list order 4, 1, 9; the second extra text is 9 wide in the list whatever its length.
    EXPECT_EQ(Koppen(*doos), (std::vector<AnsiString>{"Omschrijving", "Land", "dd/mm/jjjj", "Lang", "Vier", "Bedrag",
                                                       "Bedrag", "j/n"}));
    // Columns 0 to 3 are the texts, 4 to 6 the amounts 4, 1 and 9, and 7 the code. The checks
    // below pair each setting of the definition with its column, such as AlleenLezen[9] with
    // column 6.
    const TDsGrid& G = *doos->Grid;
    EXPECT_EQ(G.GetValidatie(2), valDatumEE);
    EXPECT_EQ(G.GetValidatie(3), valTekst);
    EXPECT_EQ(G.Kol(3).MaxKars(), 9);
    EXPECT_EQ(G.GetValidatie(4), valPosInt);
    EXPECT_EQ(G.Kol(4).MaxKars(), 7);
    EXPECT_EQ(G.Kol(5).ValutaDisp(), vdNormaal);
    EXPECT_TRUE(G.Kol(6).Readonly());
    EXPECT_EQ(G.GetValidatie(7), val1KarStr);
    EXPECT_EQ(G.Kol(7).SpecStr(), "JN");
    // Only amount 4 feeds an item: its total and line sit under column 4.
    EXPECT_EQ(doos->Totalen[4]->KolomGrid(), doos->Grid);
    // KolomNr is the grid column, not the amount number. They are equal here because four text
    // columns come before amount 4.
    EXPECT_EQ(doos->Totalen[4]->KolomNr(), 4);
    EXPECT_FALSE(doos->Totalen[4]->isHidden());
    EXPECT_FALSE(doos->Lijnen[4]->isHidden());
    EXPECT_TRUE(doos->Totalen[1]->isHidden());
    EXPECT_EQ(doos->Totalen[1]->KolomGrid(), nullptr);
}

// Each kind of extra field brings its own validation, width and caption. A caption in the
// definition replaces the default one, and kind 4 has no default caption and is 9 wide when no
// length is given.
TEST_F(Kaartbox, ExtraColumnKindsAndTheirDefaultCaptions) {
    struct Geval {
        std::uint8_t soort;
        const char* kop;
        Int32 lengte;
        TvalType kind;
        Int32 breedte;
        const char* kopregel;
    };
    const Geval Gevallen[] = {
        {1, "", 0, valDatumEE, 8, "dd/mm/jjjj"}, {2, "", 0, valPeriode, 9, "dd/mm-dd/mm"},
        {3, "", 0, valJaarStr, 4, "Jaar"},       {3, "Boekjaar", 0, valJaarStr, 4, "Boekjaar"},
        {4, "", 0, valTekst, 9, ""},             {4, "Kenmerk", 6, valTekst, 6, "Kenmerk"},
    };
    for (const Geval& G : Gevallen) {
        TCode Def = Definitie("0110.00", 1, {});
        Def.VeldASoort = G.soort;
        Def.VeldAKop = G.kop;
        Def.VeldALengte = G.lengte;
        Bouw(Def, "A", {}, {}, false);
        // The definition has no amounts, so the columns are the description and the extra field
        // under test.
        ASSERT_EQ(doos->Kolommen().size(), 2u);
        EXPECT_EQ(doos->Kolommen()[1].Soort, G.kind);
        EXPECT_EQ(doos->Kolommen()[1].Breedte, G.breedte);
        EXPECT_EQ(doos->Kolommen()[1].Kop, G.kopregel);
        // The box is dropped before its table is emptied, so that the next kind starts with
        // neither cards nor a form.
        form.reset();
        LeegKaartenbak();
    }
}

// The definition does have an amount, but for this kind of box it gives no column.
TEST_F(Kaartbox, BoxKindTwoShowsOnlyTheFirstText) {
    Bouw(Definitie("0110.00", 2, {{3, {9, 1001}}}));
    EXPECT_EQ(doos->Grid->KolomCount(), 1);
    EXPECT_EQ(doos->Grid->GetValidatie(0), valTekst);
}

// ---- the per-card recalculation and the totals

TEST_F(Kaartbox, TotalsAreBoundThroughTheFormAndWrittenAfterEveryRecalculation) {
    Kaart("0110.00", "A", "een", {{3, 100}, {2, 7}});
    Kaart("0110.00", "A", "twee", {{3, 250}});
    Kaart("0110.00", "E", "partner", {{3, 999}});
    // The variables start at -1, so that a total that was never written shows up as a wrong value.
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}, {2, {9, 1002}}}), "A", {{1001, -1}, {1002, -1}});
    // The bind messages carried the labels, their items and kinds.
    ASSERT_EQ(form->Aantal(vq::msg::BindCardLabel), 2);
    // Amount 2 stands before amount 3 in the list, so its label is bound first although the
    // definition names 3 first.
    EXPECT_EQ(form->Berichten[0].Control, doos->Totalen[2]);
    EXPECT_EQ(form->Berichten[0].ItemNr, 1002);
    EXPECT_EQ(form->Berichten[1].ItemNr, 1001);
    EXPECT_EQ(doos->Totalen[3]->Variabele, &Variabele(1001));
    // 100 + 250 from the cards with letter A; the 999 stands on a card with letter E and is left
    // out.
    EXPECT_EQ(Variabele(1001), 350);
    EXPECT_EQ(Variabele(1002), 7);
    // The labels show their variables.
    EXPECT_EQ(rt::trim(doos->Totalen[3]->Caption()), "350");
    // A value typed in a row changes the card and the total.
    TDsGrid& G = *doos->Grid;
    G.setFocus();
    G.GaNaarCel(0, 1);
    vq::processMessages();
    Toets(Qt::Key_Tab);  // column 1 is amount 2 (list order 4..8, 1, 2, 3)
    // The typing below relies on this column order, so the test stops here when it differs.
    ASSERT_EQ(doos->Kolommen()[1].BedragNr, 2);
    Typ("5");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(KaartOp(2).Kaart.Bedrag[2], 5);
    // The 7 of the first card plus the 5 just typed in the second.
    EXPECT_EQ(Variabele(1002), 12);
}

// A sum that is too large must not stop the recalculation, since the other totals of the same pass
// still have to be stored.
TEST_F(Kaartbox, ATotalBeyondWhatACellHoldsTakesThatBoundAndTheOtherTotalsAreWritten) {
    Kaart("0110.00", "A", "een", {{1, 1}, {2, 2}, {3, 3}});
    Kaart("0110.00", "A", "twee", {{1, 10}, {2, 20}, {3, 30}});
    Bouw(Definitie("0110.00", 1, {{1, {9, 1001}}, {2, {9, 1002}}, {3, {9, 1003}}}), "A",
         {{1001, 0}, {1002, 0}, {1003, 0}}, {}, false);
    // 1 + 10 for amount 1; the two checks below follow the same pattern.
    EXPECT_EQ(Variabele(1001), 11);
    EXPECT_EQ(Variabele(1002), 22);
    EXPECT_EQ(Variabele(1003), 33);
    KaartOp(1).Kaart.Bedrag[1] = 5;
    KaartOp(1).Kaart.Bedrag[2] = 2147483647;  // 2147483647 + 20 does not fit in 32 bits
    // Written as a subtraction because 2147483648 does not fit in an int. Adding the 3 of the
    // first card gives -2147483645, which fits in 32 bits but lies below what a cell holds, so the
    // bound is not just for overflow.
    KaartOp(2).Kaart.Bedrag[3] = -2147483647 - 1;
    EXPECT_NO_THROW(doos->CalcDoosLokaal([] {}));
    // 5 + 10, correct although the totals of amounts 2 and 3 hit their bounds in the same pass.
    EXPECT_EQ(Variabele(1001), 15);
    EXPECT_EQ(Variabele(1002), 999999999);  // the most a cell holds
    EXPECT_EQ(Variabele(1003), -999999999);
}

TEST_F(Kaartbox, ATotalWithoutVariableIsComputedButNotStored) {
    Kaart("0110.00", "A", "een", {{3, 100}});
    // Item 25 lies outside the totals; the form has no variable for it.
    Bouw(Definitie("0110.00", 1, {{3, {9, 25}}}), "A", {}, {}, false);
    // The box still asks the form to bind the label; the form just has no variable to give.
    EXPECT_EQ(form->Aantal(vq::msg::BindCardLabel), 1);
    EXPECT_EQ(doos->Totalen[3]->Variabele, nullptr);
    // With Variabele null the recalculation has to skip the store.
    EXPECT_NO_THROW(doos->CalcDoosLokaal([] {}));
}

// The callback runs during the recalculation and can reach the global current card and definition.
// When either has changed, the pass ends with an error message and stores no totals.
TEST_F(Kaartbox, ACallbackThatChangesTheCardOrTheDefinitionStopsThePass) {
    Kaart("0110.00", "A", "een", {{3, 5}});
    Kaart("0110.00", "A", "twee", {{3, 7}});
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}), "A", {{1001, 0}}, {}, false);
    ASSERT_EQ(Variabele(1001), 12);
    // A pass that ran to its end would now store 5 + 100 = 105, so a total of 12 shows that it was
    // broken off.
    KaartOp(2).Kaart.Bedrag[3] = 100;
    struct Geval {
        std::function<void()> terugroep;
        const char* melding;
    };
    const Geval Gevallen[] = {
        {[] { Present_Kaart.KaartCode = "9999.00"; }, "CalcDoosLokaal: Present_Kaart <> HeapKaart"},
        {[] { HuidigeCode.Code = "9999.00"; }, "CalcDoosLokaal: Present_Code <> HuidigeCode"},
    };
    for (const Geval& G : Gevallen) {
        meldingen.clear();
        doos->CalcDoosLokaal(G.terugroep);
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, G.melding);
        EXPECT_EQ(meldingen[0].soort, mtError);
        EXPECT_EQ(Variabele(1001), 12);  // the totals as they were
        // The altered current card was not written back over the card in the table.
        EXPECT_EQ(KaartOp(1).Kaart.KaartCode, "0110.00");
    }
}

TEST_F(Kaartbox, APeriodCardGetsItsDaysOnTheThreeHundredSixtyDayBasisAsAmountZero) {
    // Every month 30 days: the whole year 360; 15 to 31 March 30 - 15 + 1 = 16 (the 31st counts as the
    // 30th); an end on 29 February counts as 30 February: 30 - 1 + 1 = 30.
    struct Geval {
        const char* periode;
        Int32 dagen;
    };
    // The last two cases, a period that is no valid date range and an empty one, give 0 days
    // instead of an error.
    const Geval Gevallen[] = {{"0101-3112", 360}, {"1503-3103", 16}, {"0102-2902", 30}, {"3213-0000", 0}, {"", 0}};
    for (const Geval& G : Gevallen) Kaart("0110.00", "A", "periode").Kaart.VeldA = G.periode;
    TCode Def = Definitie("0110.00", 1, {{3, {9, 1001}}});
    Def.VeldASoort = 2;
    // Nothing is typed or recalculated after this, so building the box is what computes the days.
    Bouw(Def, "A", {}, {}, false);
    for (std::size_t I = 0; I < std::size(Gevallen); ++I)
        EXPECT_EQ(KaartOp(static_cast<Int32>(I) + 1).Kaart.Bedrag[0], Gevallen[I].dagen) << Gevallen[I].periode;
}

// The mark is a one-time signal: the first build reports it and wipes it from the card, so a
// rebuild finds nothing.
TEST_F(Kaartbox, TheConversionMarkIsReportedOnce) {
    Kaart("0110.00", "A", "oud").Kaart.Conversiemerk = "*";
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}), "A", {}, {}, false);
    EXPECT_TRUE(doos->Conversie());
    EXPECT_EQ(KaartOp(1).Kaart.Conversiemerk, "");
    form->Herbouw();
    EXPECT_FALSE(doos->Conversie());
}

// ---- texts and capacities

TEST_F(Kaartbox, TextsOfTheDefinition) {
    TNewLabel* Titel = nullptr;
    TNewLabel* Opmerking = nullptr;
    TVitEtiket* Uitleg = nullptr;
    TCode Def = Definitie("0110.00", 1, {{3, {9, 1001}}});
    Def.ToonCode = "0110";
    Def.Titel = "Loon";
    Def.Melding = "Naam werkgever verplicht";
    Def.Toelichting = "Regel een\r\nRegel twee";
    // The labels are made on the parent of the box and handed over before the checks; the pointers
    // live outside the lambda so that they can be inspected afterwards.
    Bouw(Def, "A", {}, [&](TDoos& D) {
        Titel = vq::create<TNewLabel>(nullptr, D.parentWidget());
        Opmerking = vq::create<TNewLabel>(nullptr, D.parentWidget());
        Opmerking->SetAlignment(taRightJustify);  // as the screens have it: the right edge stays
        Uitleg = vq::create<TVitEtiket>(nullptr, D.parentWidget());
        D.KoppelLabels(Titel, nullptr, Uitleg, Opmerking);
    });
    // The shown code and the title are joined with five spaces.
    EXPECT_EQ(Titel->Caption(), "0110     Loon");
    // The explanation is split into lines at the CR LF.
    EXPECT_EQ(Uitleg->Lines().count(), 2);
    EXPECT_EQ(Uitleg->Lines()[1], "Regel twee");
    // The remark was created beside the box, and the box has taken it over as its own child.
    EXPECT_EQ(Opmerking->parentWidget(), doos);
    EXPECT_EQ(Opmerking->Caption(), "Naam werkgever verplicht");  // the recalculation sets it without the blank
    EXPECT_FALSE(Opmerking->isHidden());
    // The remark ends exactly where the grid begins and, by the next check, lines up with its
    // right edge.
    EXPECT_EQ(Opmerking->y() + Opmerking->height(), doos->Grid->y());
    EXPECT_EQ(Opmerking->Eind(), doos->Grid->x() + doos->Grid->width());
    // Without a remark in the definition, a rebuild hides the label instead of leaving the old
    // text.
    form->Definitie.Melding.clear();
    form->Herbouw();
    EXPECT_TRUE(Opmerking->isHidden());
}

// The width of a column and the room in the card field are separate limits. The column may accept
// more than the field holds, and what is stored is cut to the field.
TEST_F(Kaartbox, TextsBindAtTheCapacityOfTheirCardField) {
    TCode Def = Definitie("0110.00", 1, {}, 200);  // wider than the field
    Def.VeldASoort = 4;
    Def.VeldALengte = 300;
    Bouw(Def);
    EXPECT_EQ(doos->Grid->Kol(0).MaxKars(), 200);
    // The definition asks for 300, but the column stops at 255.
    EXPECT_EQ(doos->Grid->Kol(1).MaxKars(), 255);
    TDsGrid& G = *doos->Grid;
    G.setFocus();
    G.GaNaarCel(0, 0);
    vq::processMessages();
    // Of the 45 characters typed, 40 reach the card.
    Typ(std::string(45, 'a').c_str());
    Toets(Qt::Key_Tab);
    Typ("0123456789AB");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(KaartOp(1).Kaart.Omschrijving, std::string(40, 'a'));
    EXPECT_EQ(KaartOp(1).Kaart.VeldA, "012345678");  // the first extra field holds 9
}

// A description longer than the usual 40 characters must survive viewing, editing and the byte
// form of the card.
TEST_F(Kaartbox, AConvertedLongDescriptionKeepsItsSeventyNineCharacters) {
    TKaartPositie& P = Kaart("0801.00", "A", std::string(79, 'x'));
    P.Kaart.Conversiemerk = "*";
    TCode Def;
    GeefCode("0801.00", Def);
    Bouw(Def);
    TDsGrid& G = *doos->Grid;
    EXPECT_EQ(doos->Kolommen().size(), 1u);
    // Entering and leaving the description, then editing its end.
    G.setFocus();
    G.GaNaarCel(0, 0);
    vq::processMessages();
    // Moving down and up again passes through the cell without typing, which must not cut the
    // text.
    Toets(Qt::Key_Down);
    Toets(Qt::Key_Up);
    EXPECT_EQ(KaartOp(1).Kaart.Omschrijving, std::string(79, 'x'));
    Toets(Qt::Key_Backspace);  // the caret stands at the end of the text
    Typ("z");
    Toets(Qt::Key_Down);
    EXPECT_EQ(KaartOp(1).Kaart.Omschrijving, std::string(78, 'x') + "z");
    // Writes the card to its record bytes and reads it back, to show that the record has room for
    // all 79 characters.
    std::array<uint8_t, KaartGrootte> B{};
    SchrijfKaart(KaartOp(1).Kaart, B.data());
    EXPECT_EQ(LeesKaart(B.data()).Omschrijving.size(), 79u);
    // Another rubric's first text keeps 40.
    EXPECT_EQ(EersteTekstCapaciteit(Kaartenbak, "0110.00"), 40);
    EXPECT_EQ(EersteTekstCapaciteit(Kaartenbak, "0801.00"), 79);
}

// ---- keys, cursor, read-only

TEST_F(Kaartbox, ShiftF1BeepsAndIsSwallowed) {
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}));
    doos->SetFocus();
    vq::processMessages();
    Toets(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(NieuweBeeps(), 1);
}

// The test starts from a cursor that is not the default, so that a box that simply set the default
// afterwards would fail.
TEST_F(Kaartbox, TheCursorComesBackAfterInstalling) {
    vq::setCursor(vq::Cursor::HandPoint);
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}), "A", {}, {}, false);
    EXPECT_EQ(vq::cursor(), vq::Cursor::HandPoint);
    // The cursor applies to the whole application, so it is put back for the tests that follow.
    vq::setCursor(vq::Cursor::Default);
}

// This kind of box has a card view with grids of its own, so setting the form read-only has to
// reach those as well as the main grid.
TEST_F(Kaartbox, TheScreensReadOnlyWalkReachesTheBoxAndItsCardView) {
    TCode Def = Definitie("3150.00", 3, {{6, {9, 0}}});
    Bouw(Def);
    ZetControlsAlleenLezen(form.get(), true);
    EXPECT_TRUE(doos->Grid->AlleenLezen());
    // Stops the test before the null pointer would be used below.
    ASSERT_NE(doos->KaartView(), nullptr);
    EXPECT_TRUE(doos->KaartView()->AlleenLezen());
    EXPECT_TRUE(doos->KaartView()->KolomGrids[0]->AlleenLezen());
    // The same walk has to lift the read-only state again, down to the inner grid.
    ZetControlsAlleenLezen(form.get(), false);
    EXPECT_FALSE(doos->KaartView()->KolomGrids[0]->AlleenLezen());
}

TEST_F(Kaartbox, TheBoxSizesItselfToItsGridAndPutsTheTotalsUnderIt) {
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}), "A", {{1001, 0}});
    const TDsGrid& G = *doos->Grid;
    // The left margin is counted twice, so the grid has equal space on both sides.
    EXPECT_EQ(doos->width(), 2 * doos->LeftMargin() + G.width());
    // Three row heights are kept free below the grid for the lines and the totals.
    EXPECT_EQ(doos->height(), doos->TopMargin() + G.height() + 3 * G.DefaultRowHeight());
    EXPECT_EQ(doos->Lijnen[3]->y(), G.y() + G.height() + 1);
    EXPECT_EQ(doos->Totalen[3]->y(), G.y() + G.height() + doos->Lijnen[3]->height() + 2);
    // Under column 1, right edge at the column's right edge.
    const Int32 Links = G.x() + G.GridLineWidth() + G.ColWidth(0) + G.GridLineWidth();
    EXPECT_EQ(doos->Totalen[3]->Eind(), Links + G.ColWidth(1));
    // The line begins at the text margin of the column, not at its edge.
    EXPECT_EQ(doos->Lijnen[3]->x(), Links + G.TextMarge);
}

}  // namespace
