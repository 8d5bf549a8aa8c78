/*
 * Pins how the shared tables of a return behave: totals over columns, packing of reals into
 * integer items, the partner description, what a new return resets, the card table and the limits
 * of the accessors. The tests write straight into the global tables, call one routine and compare
 * the tables afterwards.
 */
#include <gtest/gtest.h>

#include <limits>

#include "TestAangifte.h"
#include "platform/rt/Exceptions.h"
#include "returndata/AangifteTabellen.h"

using namespace testaangifte;

namespace {

// The tables are global and outlive a test, so they are emptied on both sides: before, against
// what other tests left, and after, for those that follow.
class AangifteTabellenTest : public ::testing::Test {
protected:
    void SetUp() override { BeginLeeg(); }
    void TearDown() override { BeginLeeg(); }
};

TEST_F(AangifteTabellenTest, TotalsByColumnLetters) {
    // Each column gets its own power of two, so a sum shows exactly which columns were added: 3
    // can only be columns 0 and 1.
    for (int k = 0; k < 8; ++k) TotaalItem(k, 1001) = 1 << k;
    TotaalItem(0, 1000) = 5;
    EXPECT_EQ(TotaalVanKolommen("AE", 1001), cTotS(2, 1001));
    EXPECT_EQ(cTotS(2, 1001), 3);
    // Column 0 of item 1000 holds 5, yet the total is 0: items up to 1000 do not count here. Item
    // 1801 below gives 0 as well, while 1800 still takes part.
    EXPECT_EQ(TotaalVanKolommen("A", 1000), 0);
    EXPECT_EQ(TotaalVanKolommen("", 1500), 0);
    // The letters do not follow the column order: G, F, C and B together are columns 2 to 5, and
    // the order in the text does not matter to the sum.
    EXPECT_EQ(TotaalVanKolommen("GFCB", 1001), 4 + 8 + 16 + 32);
    EXPECT_EQ(TotaalVanKolommen("A", 1801), 0);
    // The largest Int32 plus 1 has to throw instead of wrapping to a negative total.
    TotaalItem(0, 1800) = std::numeric_limits<Int32>::max();
    TotaalItem(1, 1800) = 1;
    EXPECT_THROW(TotaalVanKolommen("AE", 1800), rt::EIntOverflow);
    // Caught by hand because the message is checked too; EXPECT_THROW sees only the type.
    try {
        cTotS(3, 1001);
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_EQ(e.message(), "Foutieve waarde voor wie in cTotS");
    }
    EXPECT_THROW(cTotS(0, 999), rt::ERangeError);
}

TEST_F(AangifteTabellenTest, PackingRealsIntoItems) {
    // The packed integer is x times schaal without its remaining fraction, and terug is what
    // unpacking gives back. 12.345 at scale 100 is 1234.5, packs to 1234 and returns as 12.34, so
    // the third decimal is lost.
    struct Geval { long double x, schaal; Int32 gepakt; long double terug; };
    const Geval gevallen[] = {
        {12.345L, 100, 1234, 12.34L},
        {0.1L * 3, 100, 30, 0.3L},
        {0.1 * 3, 100, 30, 0.3L},  // the 64-bit 0.30000000000000004
        {-1.5L, 100, -150, -1.5L},
        {-12.345L, 100, -1234, -12.34L},
        {0.0375L, 10000, 375, 0.0375L},
    };
    for (const Geval& g : gevallen) {
        PercentageReeks[1][4] = g.x;
        PakBedragenIn();
        EXPECT_EQ(PakReeel(g.x, g.schaal), g.gepakt);
        // The table is packed at scale 100, so the case with scale 10000 can only be checked
        // through PakReeel itself.
        if (g.schaal == 100) {
            EXPECT_EQ(PersoonsItem(1, 6640), g.gepakt);
            PakBedragenUit();
            EXPECT_EQ(PercentageReeks[1][4], g.terug);
        }
    }
    // One row is spread over three places: the integer to item 6650, the real times 100 to item
    // 6655 (2.5 becomes 250) and the text to code 11013. Person 1 is not touched by row 4.
    Vijfregels[4] = TVijfregel{7, 2.5L, "q"};
    PakBedragenIn();
    EXPECT_EQ(PersoonsItem(0, 6650), 7);
    EXPECT_EQ(PersoonsItem(0, 6655), 250);
    EXPECT_EQ(AlgemeneCode(11013), "q");
    EXPECT_EQ(PersoonsItem(1, 6650), 0);
}

TEST_F(AangifteTabellenTest, PartnerOmschrijving) {
    AnsiString t = "vorige";
    // Kind 3 leaves the text as it was, which is why it starts filled; kind 0 at the end does
    // empty it.
    PartnerSoort = 3;
    PartnerOmschrijving(t);
    EXPECT_EQ(t, "vorige");
    PartnerSoort = 1;
    PartnerOmschrijving(t);
    EXPECT_EQ(t, "Huisgenoot");
    PartnerSoort = 2;
    PartnerOmschrijving(t);
    EXPECT_EQ(t, "Echtgenoot");
    PartnerSoort = 0;
    PartnerOmschrijving(t);
    EXPECT_EQ(t, "");
}

TEST_F(AangifteTabellenTest, NieuweAangifteGivesTheNewReturnValuesAndLeavesTheCards) {
    VulAangifte(12);
    PartnerSoort = 2;
    AndereTariefpercentages[0][0] = 3;
    HuidigPerceel = {7, 8};
    Uitstelvlag1 = 1;
    Herrekenstand = 9;
    RekenHooks().MaakAangifteWaarden();
    if (!VorigeWaardetabel) VorigeWaardetabel = std::make_unique<TWaardetabel>();
    VorigeWaardetabel->w[17] = 5;
    NieuweAangifte();
    // In a new return item 1000 holds the largest Int32, not 0.
    EXPECT_EQ(cTotS(0, 1000), 2147483647);
    EXPECT_EQ(cTotS(1, 1000), 2147483647);
    EXPECT_EQ(PersoonsItem(0, 6579), 12);
    EXPECT_EQ(PersoonsItem(1, 6579), 12);
    EXPECT_EQ(Herrekenstand, 1);
    // The counter stays one past the last of the 12 cards, as the cards are not part of this
    // reset; LeegKaartenbak below clears them separately.
    EXPECT_EQ(KaartVulteller, 13);
    EXPECT_EQ(KaartOp(12).Status, KaartInGebruik);
    EXPECT_EQ(HuidigPerceel, (std::array<Int32, 2>{1, 1}));
    EXPECT_EQ(Uitstelvlag1, 0);
    EXPECT_TRUE(PersoonsTekst(0, 10001).empty());
    EXPECT_FALSE(Percelenlijst[1][49].Gevuld());
    EXPECT_EQ(PartnerAanwezig, 0);
    EXPECT_EQ(VorigeWaardetabel->w[17], 0);
    EXPECT_EQ(Waardetabel->w[17], 0);
    // The rates of the deduction abroad belong to the return that was open: a new return has none.
    EXPECT_EQ(AndereTariefpercentages[0][0], 0);
    // Left as they were.
    EXPECT_EQ(PartnerSoort, 2);
    LeegKaartenbak();
    EXPECT_EQ(KaartVulteller, 1);
    EXPECT_EQ(KaartOp(12).Status, KaartVrij);
}

TEST_F(AangifteTabellenTest, EmptyingTheCardTableClearsEveryCardHandedOut) {
    // The first position, one in the middle and the last, so that clearing only part of the table
    // would show.
    for (Int32 n : {1, 700, 1600}) {
        KaartOp(n).Status = KaartInGebruik;
        KaartOp(n).Kaart.KaartCode = "0110.00";
        KaartOp(n).Kaart.Bedrag[3] = n;
    }
    KaartVulteller = 1601;
    Present_Kaart = KaartOp(700).Kaart;  // the current card of the last pass over the table
    LeegKaartenbak();
    EXPECT_EQ(KaartVulteller, 1);
    for (const TKaartPositie& k : Kaartenbak) EXPECT_EQ(k, TKaartPositie{});
    EXPECT_EQ(Present_Kaart, TKaart{});
    // Handed out, emptied, and a lower card used afterwards: still every card clear.
    KaartOp(1200).Kaart.Omschrijving = "hoog";
    LeegKaartenbak();
    KaartOp(3).Kaart.Omschrijving = "laag";
    LeegKaartenbak();
    for (const TKaartPositie& k : Kaartenbak) EXPECT_EQ(k, TKaartPositie{});
    // Freed from a card on: the status goes, the content stays.
    for (Int32 n : {5, 9}) {
        KaartOp(n).Status = KaartInGebruik;
        KaartOp(n).Kaart.Omschrijving = "kaart";
    }
    // Position 6 lies between the two used cards. Reading a return calls this with the first
    // position after the last card read.
    KaartenVrijVanaf(6);
    EXPECT_EQ(KaartOp(5).Status, KaartInGebruik);
    EXPECT_EQ(KaartOp(9).Status, KaartVrij);
    EXPECT_EQ(KaartOp(9).Kaart.Omschrijving, "kaart");
}

TEST_F(AangifteTabellenTest, ItemAccessorsAndTheValueTableLayout) {
    RekenHooks().MaakAangifteWaarden();
    (*Waardetabel)(2, 11, 1000) = 4;
    // The index is the first argument * 12000 + the second * 1000 + item - 1, as items count from
    // 1. This one is 24000 + 11000 + 999 = 35999.
    EXPECT_EQ(Waardetabel->w[2 * 12000 + 11 * 1000 + 999], 4);
    (*Waardetabel)(1, 3, 1) = 6;
    EXPECT_EQ(Waardetabel->w[12000 + 3000], 6);
    // Each call below goes just past a limit: the first index ends at 2, items start at 1, persons
    // are 0 and 1, and card positions run from 1 to 1600.
    EXPECT_THROW((*Waardetabel)(3, 0, 1), rt::ERangeError);
    EXPECT_THROW((*Waardetabel)(0, 0, 0), rt::ERangeError);
    EXPECT_THROW(PersoonsItem(2, 6001), rt::ERangeError);
    EXPECT_THROW(PersoonsCode(0, 12126), rt::ERangeError);
    EXPECT_THROW(KaartOp(1601), rt::ERangeError);
    EXPECT_THROW(KaartOp(0), rt::ERangeError);
}

}  // namespace
