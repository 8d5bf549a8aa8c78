#include "tools/Spaarcalc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TSpaarToestand SpaarVoorbeeld(Int32 Begin, Int32 Storting, long double Rente, Int32 Looptijd, Int32 Eind,
                              std::uint8_t Item) {
    TSpaarToestand T;
    T.Beginkapitaal = Begin;
    T.Spaarbedrag = Storting;
    T.Rente = Rente;
    T.Looptijd = Looptijd;
    T.Eindkapitaal = Eind;
    T.TeBerekenen = Item;
    return T;
}

}  // namespace

TEST(SpaarcalcTest, MaandFactorOfANegativePercentageIsTheReciprocal) {
    EXPECT_NEAR(static_cast<double>(MaandFactor(6)), std::pow(1.06, 1.0 / 12), 1e-15);
    EXPECT_NEAR(static_cast<double>(MaandFactor(-6)), 1 / std::pow(1.06, 1.0 / 12), 1e-15);
    // Not the factor of 94 %.
    EXPECT_GT(std::fabs(static_cast<double>(MaandFactor(-6)) - std::pow(0.94, 1.0 / 12)), 1e-4);
    EXPECT_EQ(MaandFactor(0), 1);
}

TEST(SpaarcalcTest, TheStartStateComputesTheEndCapital) {
    const TSpaarToestand T;
    EXPECT_EQ(T.TeBerekenen, 1);
    EXPECT_FALSE(T.Bezig);
}

TEST(SpaarcalcTest, WorkedExamplesOfEachItem) {
    struct Geval {
        const char* Naam;
        TSpaarToestand T;
        Int32 TSpaarToestand::*Veld;
        Int32 Verwacht;
        bool Getoond;
    };
    const Geval Gevallen[] = {
        // 1000 + 12 x 100 without interest.
        {"eind zonder rente", SpaarVoorbeeld(1000, 100, 0, 12, 0, 1), &TSpaarToestand::Eindkapitaal, 2200, true},
        // 10,000 x 1.05^10 = 16,288.95.
        {"eind 5%", SpaarVoorbeeld(10000, 0, 5, 120, 0, 1), &TSpaarToestand::Eindkapitaal, 16289, true},
        // 16,289 / 1.05^10 = 10,000.03.
        {"begin 5%", SpaarVoorbeeld(0, 0, 5, 120, 16289, 0), &TSpaarToestand::Beginkapitaal, 10000, true},
        // 2,200 - 12 x 100 = 1,000 without interest.
        {"begin zonder rente", SpaarVoorbeeld(0, 100, 0, 12, 2200, 0), &TSpaarToestand::Beginkapitaal, 1000, true},
        // (2,200 - 1,000) / 12 = 100 within the solver's half euro.
        {"storting", SpaarVoorbeeld(1000, 0, 0, 12, 2200, 2), &TSpaarToestand::Spaarbedrag, 100, true},
        // 1000 + n x 100 reaches 2,200 after 12 months.
        {"looptijd", SpaarVoorbeeld(1000, 100, 0, 0, 2200, 4), &TSpaarToestand::Looptijd, 12, true},
        // The end capital at most the start plus 0.5: no month needed.
        {"looptijd nul", SpaarVoorbeeld(1000, 100, 0, 7, 1000, 4), &TSpaarToestand::Looptijd, 0, true},
        // A withdrawal of 100 a month from 2,200 down to 1,000.
        {"opname", SpaarVoorbeeld(2200, -100, 0, 0, 1000, 4), &TSpaarToestand::Looptijd, 12, true},
        // Without a deposit the duration cannot be computed, also when interest alone would reach the end.
        {"looptijd zonder storting", SpaarVoorbeeld(1000, 0, 10, 5, 2000, 4), &TSpaarToestand::Looptijd, 0, false},
        // 1000 months are not enough: 1 a month from 0 to 5,000.
        {"looptijd te lang", SpaarVoorbeeld(0, 1, 0, 0, 5000, 4), &TSpaarToestand::Looptijd, 0, false},
        // Duration 0: the deposit is 0 and not shown, without the notice.
        {"storting zonder looptijd", SpaarVoorbeeld(0, 55, 0, 0, 2200, 2), &TSpaarToestand::Spaarbedrag, 0, false},
        // An end capital that needs more than 100,000 a month: no bracket.
        {"storting buiten bereik", SpaarVoorbeeld(0, 0, 0, 1, 150000, 2), &TSpaarToestand::Spaarbedrag, 0, false},
    };
    for (const Geval& G : Gevallen) {
        TSpaarToestand T = G.T;
        const TSpaarUitkomst U = BerekenSpaaritem(T);
        EXPECT_EQ(T.*G.Veld, G.Verwacht) << G.Naam;
        EXPECT_EQ(U.Getoond, G.Getoond) << G.Naam;
    }
}

TEST(SpaarcalcTest, TheNoticeShowsForAFailureButNotForADurationOfZero) {
    TSpaarToestand T = SpaarVoorbeeld(0, 55, 0, 0, 2200, 2);
    EXPECT_FALSE(BerekenSpaaritem(T).KanNiet);
    T = SpaarVoorbeeld(0, 0, 0, 1, 150000, 2);
    EXPECT_TRUE(BerekenSpaaritem(T).KanNiet);
    T = SpaarVoorbeeld(1000, 0, 10, 5, 2000, 4);
    EXPECT_TRUE(BerekenSpaaritem(T).KanNiet);
    // Interest with duration 0: 0 without the notice.
    T = SpaarVoorbeeld(1000, 0, 7, 0, 2000, 3);
    const TSpaarUitkomst U = BerekenSpaaritem(T);
    EXPECT_EQ(T.Rente, 0);
    EXPECT_FALSE(U.KanNiet);
    EXPECT_FALSE(U.Getoond);
}

TEST(SpaarcalcTest, TheInterestSolvedBackIsFivePercent) {
    TSpaarToestand T = SpaarVoorbeeld(10000, 0, 0, 120, 16289, 3);
    const TSpaarUitkomst U = BerekenSpaaritem(T);
    EXPECT_TRUE(U.Getoond);
    EXPECT_NEAR(static_cast<double>(T.Rente), 5.0, 0.05);
}

TEST(SpaarcalcTest, AnEndCapitalOutside32BitsShowsTheNotice) {
    // 2,000,000,000 at 10 % over 12 months leaves 32 bits: 0 and the notice.
    TSpaarToestand T = SpaarVoorbeeld(2000000000, 0, 10, 12, 5, 1);
    const TSpaarUitkomst U = BerekenSpaaritem(T);
    EXPECT_EQ(T.Eindkapitaal, 0);
    EXPECT_FALSE(U.Getoond);
    EXPECT_TRUE(U.KanNiet);
}

TEST(SpaarcalcTest, GrowthStopsAt1e100) {
    // 99 % interest over 10,000 months would pass 1e100: the loop stops just above it.
    TSpaarToestand T = SpaarVoorbeeld(2000000000, 0, 99, 10000, 0, 1);
    T.Start = T.Beginkapitaal;
    const long double X = BerekenEindkapitaal(T);
    EXPECT_GT(X, 1e100L);
    EXPECT_LT(X, 1e100L * MaandFactor(99) * 1.0001L);
}

TEST(SpaarcalcTest, TheInflationCorrection) {
    // Inflation 0: the corrected end capital equals the end capital.
    TSpaarToestand T = SpaarVoorbeeld(10000, 0, 5, 120, 0, 1);
    EXPECT_TRUE(BerekenSpaaritem(T).CorrectieZichtbaar);
    EXPECT_EQ(T.EindkapitaalGecorrigeerd, 16289);
    // 2 % a year over ten years: 16,288.95 / 1.02^10 = 13,362.74.
    T = SpaarVoorbeeld(10000, 0, 5, 120, 0, 1);
    T.Inflatie = 2;
    BerekenSpaaritem(T);
    EXPECT_EQ(T.EindkapitaalGecorrigeerd, 13363);
}
