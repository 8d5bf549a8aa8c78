#include "calculation/Lijfrente.h"

#include <limits>

#include "calculation/tests/PersoonTestHulp.h"

using namespace persoonshulp;

class LijfrenteTest : public PersoonTest {
protected:
    void SetUp() override {
        PersoonTest::SetUp();
        Inhaalruimtetabel = {};
        LijfrentePremieRecord = {};
        Tekst(0, 10027) = "01011980";
        // Income 52472: premium base 40000, gross room 5320; pension accrual 500 gives factor A 3135.
        LijfrentePremieRecord[0][0] = 52472;
        LijfrentePremieRecord[0][1] = 500;
    }
    void RuimteIn2015(Int32 bedrag) {
        TJaarruimteRij r = LeesJaarruimte(0, 3);
        r.IngevuldeBeschikbareRuimte = bedrag;
        SchrijfJaarruimte(0, 3, r);
    }
};

TEST_F(LijfrenteTest, AnnualRoomWithPensionAccrualAsFactorA) {
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(Code(0, 12036), "j");
    EXPECT_EQ(P(0, 6145), 40000);
    EXPECT_EQ(P(0, 6141), 5320);
    EXPECT_EQ(P(0, 6143), 3135);
    EXPECT_EQ(P(0, 6381), 2185);
    EXPECT_EQ(P(0, 6386), 2185);
}

// "Jaarruimte met gegevens van dit jaar?" "Ja": the room is worked on this year's premium income (40,000: base
// 27,528, 13.3 % = 3,661.22, rounded up 3,662) with no accrual or reserve increase; the typed 52,472 and 500 stay in
// the record, and "Nee" again works the room on them (2,185, as above).
TEST_F(LijfrenteTest, ThisYearsFiguresLeaveTheTypedOnesInTheRecord) {
    P(0, 6365) = 40000;
    Code(0, 12053) = "j";
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(P(0, 6144), 40000);
    EXPECT_EQ(P(0, 6378), 0);
    EXPECT_EQ(P(0, 6386), 3662);
    EXPECT_EQ(LijfrentePremieRecord[0][0], 52472);
    EXPECT_EQ(LijfrentePremieRecord[0][1], 500);
    Code(0, 12053) = "n";
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(P(0, 6144), 52472);
    EXPECT_EQ(P(0, 6378), 500);
    EXPECT_EQ(P(0, 6386), 2185);
}

// Net pension contributions 400 count as 400 / 0.505 = 792.08, truncated to 792 gross: the room is
// 5320 - 3135 - 792 = 1393, and the printout shows the 792 beside "Gedeeld door netto pensioenfactor".
TEST_F(LijfrenteTest, NetContributionsAsGrossReachItem6016) {
    LijfrentePremieRecord[0][17] = 400;
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(P(0, 6035), 400);
    EXPECT_EQ(P(0, 6016), 792);
    EXPECT_EQ(P(0, 6140), 3135 + 792);
    EXPECT_EQ(P(0, 6381), 1393);
}

// 2021: base 52472 - 12672 = 39800, 13.3 % is 5293; the accrual 500 x 6.27 = 3135 and the reserve
// increase 300 - 100 = 200 come off: 1958.
TEST_F(LijfrenteTest, NextYearRoomTreatsTheAccrualAsFactorA) {
    P(0, 6365) = 52472;
    P(0, 6385) = 500;
    P(0, 6085) = 300;
    P(0, 6087) = 100;
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(P(0, 6314), 3135);
    EXPECT_EQ(P(0, 6313), 5293);
    EXPECT_EQ(P(0, 6312), 3335);
    EXPECT_EQ(P(0, 6315), 1958);
    EXPECT_EQ(P(0, 6316), 12672);
    EXPECT_EQ(P(0, 6317), 39800);
    P(0, 6385) = 0;  // no accrual: no 2021 room is computed
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(P(0, 6315), 0);
}

// Born 15 March 1955: the state-pension age of 2021 (66 years and 4 months) is reached in month
// 4 + 3 = 7, which the 2021 room takes as a third income: base 52479 - 12672 = 39807, 13.3 % is 5294.33,
// rounded 5294, less 3335: 1959 (one more than without the month).
TEST_F(LijfrenteTest, NextYearRoomTakesTheMonthOfTheStatePensionTest) {
    Tekst(0, 10027) = "15031955";
    P(0, 6365) = 52472;
    P(0, 6385) = 500;
    P(0, 6085) = 300;
    P(0, 6087) = 100;
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(P(0, 6313), 5294);
    EXPECT_EQ(P(0, 6315), 1959);
}

// This year's pension accrual as a file may hold it, under "Jaarruimte met gegevens van dit jaar?" "Ja": below zero
// it counts as none in both rooms, at either 32-bit limit the step ends without a range error. By hand, with this
// year's premium income 52,472 and a reserve increase of 300 - 100 = 200:
//   2020: base 52,472 - 12,472 = 40,000; 13.3 % = 5,320; less 200: 5,120.
//   2021: base 52,472 - 12,672 = 39,800; 13.3 % = 5,293.4, rounded 5,293; less 200: 5,093.
//   an accrual of 3,000 takes 6.27 x 3,000 = 18,810 off either room, the largest one all of it: 0 and 0.
TEST_F(LijfrenteTest, AnAccrualBelowZeroCountsAsNoneAndOneAtTheLimitTakesTheWholeRoom) {
    struct Geval {
        Int32 Aangroei, Ruimte2020, Ruimte2021;
    } Gevallen[] = {{-50000, 5120, 5093},
                    {std::numeric_limits<Int32>::min(), 5120, 5093},
                    {3000, 0, 0},
                    {std::numeric_limits<Int32>::max(), 0, 0}};
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Aangroei);
        Code(0, 12053) = "j";
        P(0, 6365) = 52472;
        P(0, 6085) = 300;
        P(0, 6087) = 100;
        P(0, 6385) = G.Aangroei;
        BerekenLijfrenteruimte(0);
        EXPECT_EQ(P(0, 6386), G.Ruimte2020);
        EXPECT_EQ(P(0, 6315), G.Ruimte2021);
        EXPECT_EQ(P(0, 6385), G.Aangroei);  // kept as the file holds it, for the check to name
    }
}

// A person's records with every figure at a 32-bit limit, as only a file holds them (an absent partner's, left
// from an earlier situation): the room step ends without a range error, within bounds. At the upper limit the
// income gives the largest premium base (110,111 - 12,472 = 97,639; 13.3 % = 12,985.99, rounded up 12,986) and the
// accrual, reserve increase and net contributions take all of it; at the lower limit there is no base at all. The
// year rows' room typed over the calculated one, at the limit in every year, sums to the limit and is capped as the
// carry-forward room is: at 17 % of the base (none at the lower limit, status 1) and at the statutory maximum of
// 7,371 (status 2).
TEST_F(LijfrenteTest, RecordsAtTheLimitsOfTheirTypeGiveRoomsWithinBounds) {
    for (const Int32 Grens : {std::numeric_limits<Int32>::max(), std::numeric_limits<Int32>::min()}) {
        SCOPED_TRACE(Grens);
        for (std::size_t n : {0u, 1u, 2u, 17u}) LijfrentePremieRecord[1][n] = Grens;
        P(1, 6385) = Grens;
        P(1, 6365) = Grens;
        for (int r = 1; r <= 7; ++r) {
            TJaarruimteRij Rij = LeesJaarruimte(1, r);
            Rij.Inkomen = Rij.FactorA = Rij.Vermindering1 = Rij.NettoBijdrage = Grens;
            Rij.IngevuldeBeschikbareRuimte = std::numeric_limits<Int32>::max();
            SchrijfJaarruimte(1, r, Rij);
        }
        Tekst(1, 10027) = "01011980";
        BerekenLijfrenteruimte(1);
        EXPECT_EQ(P(1, 6145), Grens > 0 ? 97639 : 0);
        EXPECT_EQ(P(1, 6381), 0);
        EXPECT_EQ(P(1, 6315), 0);
        EXPECT_EQ(P(1, 6371), std::numeric_limits<Int32>::max());
        EXPECT_EQ(P(1, 6372), Grens > 0 ? 7371 : 0);
        EXPECT_EQ(P(1, 6380), Grens > 0 ? 2 : 1);
    }
}

TEST_F(LijfrenteTest, PremiumSplitOverBothRooms) {
    struct Geval {
        Int32 premie, reservering, jaar;
    } gevallen[] = {
        {10000, 1000, 2185},  // above both rooms: each room is full
        {1500, 1000, 500},    // the carry-forward room is filled first
        {600, 600, 0},
    };
    for (const auto& g : gevallen) {
        Inhaalruimtetabel = {};
        RuimteIn2015(1000);
        Code(0, 12025) = Code(0, 12103) = "";
        KResultaat(0, 1183) = g.premie;
        BerekenLijfrenteruimte(0);
        EXPECT_EQ(P(0, 6372), 1000) << g.premie;
        EXPECT_EQ(P(0, 6363), g.reservering) << g.premie;
        EXPECT_EQ(P(0, 6362), g.jaar) << g.premie;
        EXPECT_EQ(P(0, 6130), g.reservering + g.jaar);
        EXPECT_EQ(P(0, 6375), g.reservering);
        EXPECT_EQ(P(0, 6387), 3185);
        EXPECT_EQ(Code(0, 12103), "j");
        EXPECT_EQ(Code(0, 12025), g.jaar ? "j" : "");
    }
}

TEST_F(LijfrenteTest, CodeXGivesNoRoom) {
    RuimteIn2015(1000);
    Code(0, 12036) = "x";
    KResultaat(0, 1183) = 5000;
    P(0, 6361) = 700;
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(P(0, 6381), 0);
    EXPECT_EQ(P(0, 6372), 0);
    EXPECT_EQ(P(0, 6371), 0);
    EXPECT_EQ(P(0, 6380), 0);
    EXPECT_EQ(Code(0, 12025), "n");
    EXPECT_EQ(Code(0, 12103), "n");
    EXPECT_EQ(P(0, 6363), 700);  // the entered amounts stand
    EXPECT_EQ(ReserveringsruimteTekst[0], "");
    EXPECT_EQ(Kt(0, 1200), 1);
}

TEST_F(LijfrenteTest, NoRoomForAYearAfterStatePensionAge) {
    Tekst(0, 10027) = "01011945";
    RuimteIn2015(1000);
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(P(0, 6371), 0);
    EXPECT_EQ(LeesJaarruimte(0, 3).BeschikbareRuimte, 0);
    EXPECT_EQ(LeesJaarruimte(0, 3).Ongebruikt16, 1);
}

TEST_F(LijfrenteTest, CapStatusTexts) {
    LijfrentePremieRecord[0][0] = 13472;  // base 1000: 17 % is 170, below the room of 1000
    LijfrentePremieRecord[0][1] = 0;
    RuimteIn2015(1000);
    BerekenLijfrenteruimte(0);
    EXPECT_EQ(P(0, 6380), 1);
    EXPECT_EQ(P(0, 6372), 170);
    EXPECT_EQ(ReserveringsruimteTekst[0], "Reserveringsruimte = maximaal 17% van premiegrondslag (1000) voor 2020");
    P(0, 6380) = 2;
    EXPECT_EQ(ReserveringsruimteTekstMaken(0), 2);
    EXPECT_EQ(ReserveringsruimteTekst[0], "Reserveringsruimte = wettelijk maximum");
    P(0, 6380) = 3;
    ReserveringsruimteTekstMaken(0);
    EXPECT_EQ(ReserveringsruimteTekst[0], "Reserveringsruimte = wettelijk leeftijdsmaximum");
}

TEST_F(LijfrenteTest, DeductiblePremiumOfAPersonWhoMoved) {
    IsMBiljet[0] = true;
    P(0, 6362) = 800;
    P(0, 6363) = 300;
    KNederland(0, 1183) = 500;
    NeemLijfrenteAftrekOver();
    EXPECT_EQ(T(0, 4, 119), 300);
    EXPECT_EQ(T(0, 4, 118), 200);
    EXPECT_EQ(T(0, 8, 119), 0);
    EXPECT_EQ(T(0, 8, 118), 600);
    EXPECT_EQ(T(1, 0, 118), 800);
    EXPECT_EQ(T(2, 4, 118), 200);
    EXPECT_EQ(T(2, 0, 118), 200);
}
