/*
 * Checks the interest calculation: its day counts, its rate table, the cut to whole cents and the
 * totals. Input and results pass through globals of the Rente namespace. InitRenteTabel comes
 * first, then BeginDatum, EindDatum and Bedrag, then BerekenRente, after which RenteDagen,
 * RenteBedragen, RenteTotaal and RenteTot2008 can be read. Those globals outlive a test, so a
 * calculation here starts from InitRenteTabel again.
 */
#include "calculation/Rente.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Rente;

namespace {

long double Bereken(const char* van, const char* tot, long double bedrag) {
    InitRenteTabel();
    BeginDatum = van;
    EindDatum = tot;
    Bedrag = bedrag;
    BerekenRente();
    return RenteTotaal;
}

}  // namespace

// The two day counts meet at a row boundary: an end on 31-03-2008 gives 28 x 360 + 2 x 30 + 30 =
// 10170, a begin on 01-04-2008 gives 10171.
TEST(Rente, TableHas59RatesAndEmptyTail) {
    InitRenteTabel();
    EXPECT_EQ(RentePeriodes[0].Van, "01041987");
    EXPECT_EQ(RentePeriodes[0].Percentage, 8.0L);
    EXPECT_EQ(RentePeriodes[43].Tot, "31032008");
    EXPECT_EQ(RentePeriodes[58].Tot, "31122025");
    EXPECT_EQ(RentePeriodes[58].Percentage, 4.0L);
    for (int k = 59; k < AantalRentePeriodes; ++k) EXPECT_TRUE(RentePeriodes[k].Van.empty());
    // Each row starts the day after the previous one ends.
    for (int k = 1; k <= 58; ++k)
        EXPECT_EQ(DagnummerBegin(RentePeriodes[k].Van), DagnummerEinde(RentePeriodes[k - 1].Tot) + 1) << k;
}

// Years count 360 days and months 30, from 1980. A missing begin gives 30000, past the last row's
// end (45 x 360 + 360 = 16560), and a missing end gives 0, so neither overlaps the table.
TEST(Rente, DayNumbers) {
    struct Case { const char* datum; bool begin; int dagnummer; } cases[] = {
        {"", true, 30000},
        {"", false, 0},
        {"01012020", true, 40 * 360 + 1},
        {"31122020", true, 40 * 360 + 12 * 30 + 1},  // month 13: the first day of 2021
        {"31122020", false, 40 * 360 + 11 * 30 + 30},
        {"29022020", true, 40 * 360 + 2 * 30 + 1},   // starts on 1 March
        {"29022020", false, 40 * 360 + 30 + 28},     // ends on 28 February
        {"15061970", true, 5 * 30 + 15},             // before 1980 counts as 1980
        {"15001990", false, 10 * 360 + 15},          // month 0 counts as 1
        {"0101202099", false, 40 * 360 + 1},         // only the first 8 characters
        {"xx0120ab", false, 0},                      // not numeric: 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.begin ? DagnummerBegin(c.datum) : DagnummerEinde(c.datum), c.dagnummer) << c.datum;
}

TEST(Rente, WholeYearCountsTheExtraDayOfThe31st) {
    // 361 x 4 x 1000 / 360 = 4011.11 cents, cut to 40.11; 360 days would give 40.00.
    EXPECT_DOUBLE_EQ(static_cast<double>(Bereken("01012020", "31122020", 1000)), 40.11);
    EXPECT_EQ(RenteDagen[58], 361);
    EXPECT_EQ(RenteTot2008, 0);
}

TEST(Rente, AcrossARateChange) {
    const long double totaal = Bereken("15031993", "14041993", 10000);
    // The row boundary on 31 March adds no day: 15 through 30 March is 16.
    EXPECT_EQ(RenteDagen[5], 16);
    EXPECT_EQ(RenteDagen[6], 14);
    // Int(16 x 7.1 x 10000 / 360 + 0.0001) / 100 = 31.55; Int(14 x 6.65 x 10000 / 360 + 0.0001) / 100 = 25.86
    EXPECT_NEAR(static_cast<double>(RenteBedragen[5]), 31.55, 1e-9);
    EXPECT_NEAR(static_cast<double>(RenteBedragen[6]), 25.86, 1e-9);
    EXPECT_NEAR(static_cast<double>(totaal), 57.41, 1e-9);
    EXPECT_NEAR(static_cast<double>(RenteTot2008), 57.41, 1e-9);
}

TEST(Rente, NoInterestWithoutAPeriod) {
    EXPECT_EQ(Bereken("", "31122020", 1000), 0);
    EXPECT_EQ(Bereken("01012020", "", 1000), 0);
    EXPECT_EQ(Bereken("01011970", "31031987", 1000), 0);  // before the first rate
}

TEST(Rente, StartAfterEndKeepsTheTotals) {
    InitRenteTabel();
    RenteTotaal = 12.5L;
    BeginDatum = "01062020";
    EindDatum = "01012020";
    Bedrag = 1000;
    BerekenRente();
    EXPECT_EQ(RenteTotaal, 12.5L);
    for (long double d : RenteDagen) EXPECT_EQ(d, 0);
}

TEST(Rente, TotalUpTo2008) {
    Bereken("01012008", "30062008", 1000);
    EXPECT_EQ(RenteDagen[43], 90);
    EXPECT_EQ(RenteDagen[44], 90);
    // Row 43 ends on 31 March 2008, so the second quarter's interest stays out of RenteTot2008.
    EXPECT_NEAR(static_cast<double>(RenteTot2008), 13.25, 1e-9);  // 90 x 5.3 x 1000 / 360 = 1325 cents
    // The half cent is dropped, not rounded up: 1187.5 becomes 11.87.
    EXPECT_NEAR(static_cast<double>(RenteTotaal), 13.25 + 11.87, 1e-9);  // 90 x 4.75 x 1000 / 360 = 1187.5
}
