/*
 * Tests the averaging of a person's income over three years: tax and premiums of a year, the
 * choice of period, the refund and the source of each year's amounts. The tests fill global
 * tables, among them MiddelingsElement by year, person and slot, run a calculation and read the
 * results from those tables. BeginLeeg empties them around each test, since they outlive the
 * fixture.
 */
#include <gtest/gtest.h>

#include "TestAangifte.h"
#include "returndata/Middeling.h"

using namespace testaangifte;

namespace {

class MiddelingTest : public ::testing::Test {
protected:
    void SetUp() override { BeginLeeg(); }
    void TearDown() override { BeginLeeg(); }
};

TEST_F(MiddelingTest, TaxAndPremiumsOfAYear) {
    EXPECT_EQ(MiddelingsBelasting(30000, 2015, false), 1655 + 1409);
    EXPECT_EQ(MiddelingsBelasting(-5, 2018, false), 0);
    EXPECT_EQ(MiddelingsBelasting(0, 2020, true), 0);
    // 2020: one combined first bracket, then rates 3 and 4.
    EXPECT_EQ(MiddelingsBelasting(34712, 2020, false), 3367);
    // Premium is due on no more than 34712 of the 50000: 34712 x 27.65% = 9597.87, cut to 9597.
    EXPECT_EQ(MiddelingsPremie(50000, 2020, false, false), 9597);
    EXPECT_EQ(MiddelingsPremie(50000, 2020, false, true), 3384);  // 34712 x 9.75%
    EXPECT_EQ(MiddelingsPremie(-1, 2020, false, false), 0);
}

// A known letter decides the first year, even against item 6428: b with 2019 becomes 2016.
// Otherwise the year in 6428 picks the letter, and without a year the period falls to d, 2018.
TEST_F(MiddelingTest, ZetMiddelingsperiode) {
    struct Geval { const char* code; Int32 item6428; const char* nieuweCode; Int32 jaar; };
    for (const Geval& g : {Geval{"x", 2018, "d", 2018}, Geval{"x", 0, "d", 2018}, Geval{"", 2015, "a", 2015},
                           Geval{"b", 2019, "b", 2016}, Geval{"x", 2019, "e", 2019}}) {
        PersoonsCode(1, 12075) = g.code;
        PersoonsItem(1, 6428) = g.item6428;
        ZetMiddelingsperiode(1);
        EXPECT_EQ(PersoonsCode(1, 12075), g.nieuweCode) << g.code << g.item6428;
        EXPECT_EQ(PersoonsItem(1, 6428), g.jaar);
        EXPECT_EQ(PersoonsItem(1, 6429), 3);
    }
}

TEST_F(MiddelingTest, TheRefundIsNeverNegativeAndThePeriodIsMarked) {
    WisMiddelingsjaren();
    EXPECT_EQ(MiddelingsElement(2019, 1, 0), 2019);
    for (int j = 2016; j <= 2018; ++j) {
        MiddelingsElement(j, 0, 1) = 10000;
        MiddelingsElement(j, 0, 2) = 10;
    }
    PersoonsCode(0, 12075) = "b";
    MiddelingsJaarkeuze[0][1] = "j";
    BerekenMiddeling(0);
    EXPECT_EQ(PersoonsItem(0, 6428), 2016);
    EXPECT_EQ(PersoonsItem(0, 6420), 10000);
    // Tax on the average of 10000 is well above the 10 paid per year, so the difference is
    // negative and the refund stops at 0.
    EXPECT_EQ(PersoonsItem(0, 6421), 0);
    EXPECT_EQ(PersoonsItem(0, 6419), 545);
    // Choice "j" puts 2 in slot 29 for the period's years; the later run without that choice sets
    // them back to 0.
    EXPECT_EQ(MiddelingsElement(2017, 0, 29), 2);

    // Uneven incomes: tax paid above the tax on the average comes back, less the threshold.
    for (int j = 2016; j <= 2018; ++j) MiddelingsElement(j, 0, 1) = 0;
    // One year of 150000 and two of nothing average 50000, taxed at lower rates than the single
    // high income was.
    MiddelingsElement(2016, 0, 1) = 150000;
    MiddelingsElement(2016, 0, 2) = MiddelingsBelasting(150000, 2016, false) + MiddelingsPremie(150000, 2016, false, false);
    MiddelingsElement(2016, 0, 3) = 1000;
    MiddelingsJaarkeuze[0][1].clear();
    BerekenMiddeling(0);
    EXPECT_GT(PersoonsItem(0, 6421), 0);
    EXPECT_EQ(PersoonsItem(0, 6421),
              PersoonsItem(0, 6423) - PersoonsItem(0, 6427) - 545);
    // No longer chosen in the file: the marks of the period go.
    EXPECT_EQ(MiddelingsElement(2016, 0, 29), 0);
    EXPECT_EQ(MiddelingsElement(2018, 0, 29), 0);
}

TEST_F(MiddelingTest, APersonPastStatePensionAgePaysNoPremiumAOnTheAverage) {
    WisMiddelingsjaren();
    PersoonsTekst(1, 10027) = "01011940";
    // Equal incomes make the average 30000 as well, so the expected amounts come straight from the
    // functions for one year. Born in 1940, the person is past 65 in 2015; born in 1980, not.
    for (int j = 2015; j <= 2017; ++j) MiddelingsElement(j, 1, 1) = 30000;
    PersoonsCode(1, 12075) = "a";
    BerekenMiddeling(1);
    EXPECT_GE(MiddelingsElement(2015, 1, 7), 65);
    EXPECT_EQ(MiddelingsElement(2015, 1, 4), MiddelingsBelasting(30000, 2015, true));
    EXPECT_EQ(MiddelingsElement(2016, 1, 5), MiddelingsPremie(30000, 2016, true, true));
    PersoonsTekst(1, 10027) = "01011980";
    BerekenMiddeling(1);
    EXPECT_LT(MiddelingsElement(2015, 1, 7), 65);
    EXPECT_EQ(MiddelingsElement(2016, 1, 5), MiddelingsPremie(30000, 2016, false, false));
}

// Each year has its own source: 2019 the person's items, 2020 Waardetabel, 2021 IndPersoon; 2016
// has none here and gives false. Slot 2 is a difference: 10 - 3 = 7 and 50 - 8 = 42.
TEST_F(MiddelingTest, SourcesOfTheYears) {
    PersoonsItem(1, 6400) = 1;
    PersoonsItem(1, 6401) = 10;
    PersoonsItem(1, 6408) = 3;
    PersoonsItem(1, 6399) = 4;
    EXPECT_TRUE(HaalMiddelingsjaar(1, 2019));
    EXPECT_EQ(MiddelingsElement(2019, 1, 1), 1);
    EXPECT_EQ(MiddelingsElement(2019, 1, 2), 7);
    EXPECT_EQ(MiddelingsElement(2019, 1, 3), 4);
    IndPersoon[0][59] = 5;
    IndPersoon[0][100] = 50;
    IndPersoon[0][106] = 8;
    EXPECT_TRUE(HaalMiddelingsjaar(0, 2021));
    EXPECT_EQ(MiddelingsElement(2021, 0, 2), 42);
    (*Waardetabel)(0, 1, 430) = 321;
    EXPECT_TRUE(HaalMiddelingsjaar(1, 2020));
    EXPECT_EQ(MiddelingsElement(2020, 1, 1), 321);
    EXPECT_FALSE(HaalMiddelingsjaar(0, 2016));
    AnsiString t;
    MiddelingsBronTekst(0, 2021, t);
    EXPECT_EQ(t, "De bedragen zijn overgenomen uit de indicatie 2021");
    MiddelingsBronTekst(0, 2016, t);
    EXPECT_EQ(t, "Middelingsgegevens over 2016 niet beschikbaar.");
}

}  // namespace
