// The search for the cheapest split of the next-year indication's joint items, with a fake calculation
// whose measure is a function of the four percentages.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "calculation/VolgendJaar.h"
#include "mainwindow/IndOptimalisatie.h"

namespace {

// Each test fills the joint items, sets a starting split and runs the search with a fake
// calculation instead of the real one. The fake notes the split it is called on and writes a
// measure where the search picks it up, so a test can check the walk through Gezien and the winner
// through HuidigeIndVerdeling. Amounts, percentages and measure live in globals shared by the
// tests, hence the wipe before and after each one.
struct IndOptimalisatieTest : ::testing::Test {
    std::vector<TIndVerdeling> Gezien;  // the split of every calculation, in order
    std::function<std::int64_t(const TIndVerdeling&)> Maat = [](const TIndVerdeling&) { return 0; };
    int GooitBij = 0;  // the calculation that throws (counted from 1), 0 for none

    void SetUp() override { WisIndicatieVolgendJaar(); }
    void TearDown() override { WisIndicatieVolgendJaar(); }

    // The items that decide which percentages are varied: box 2, box 3, the home, the deductions.
    static void Vul(bool Box2, bool Box3, bool Woning, bool Aftrek) {
        // Zero or not is what the tests vary here. A negative amount counts as filled too: the
        // home's -3000 gives its own factor of eleven. The two persons' deductions, 700 and -200,
        // do not cancel out.
        IndGezamenlijk.T[TIndGezamenlijk::Index(509)] = Box2 ? 10000 : 0;
        IndGezamenlijk.T[TIndGezamenlijk::Index(502)] = Box3 ? 20000 : 0;
        IndGezamenlijk.T[TIndGezamenlijk::Index(501)] = Woning ? -3000 : 0;
        IndPersoon[0][54] = Aftrek ? 700 : 0;
        IndPersoon[1][54] = Aftrek ? -200 : 0;
    }
    // The split is noted before the throw, so the failing calculation is counted in Gezien as
    // well, and a Maat that reads Gezien.size() sees the current call included. With GooitBij at 0
    // nothing throws, since the size is at least 1 by then. The whole measure goes to the first
    // person and the second's is set to 0, so no earlier value mixes in; it must fit an Int32.
    std::function<void()> Nep() {
        return [this] {
            Gezien.push_back(HuidigeIndVerdeling());
            if (static_cast<int>(Gezien.size()) == GooitBij) throw rt::EIntOverflow();
            const std::int64_t M = Maat(HuidigeIndVerdeling());
            IndPersoon[0][122] = static_cast<Int32>(M);
            IndPersoon[1][122] = 0;
        };
    }
};

}  // namespace

TEST_F(IndOptimalisatieTest, OneFirstCalculationThenElevenToTheKCombinations) {
    struct Geval {
        std::array<bool, 4> Gevuld;
        Int32 Combinaties;
    };
    // Every filled item multiplies the walk by its eleven percentages: box 2, box 3 and the home
    // give 11 * 11 * 11 = 1331 combinations, and the calculation on the current split makes 1332.
    const Geval Gevallen[] = {{{false, false, false, false}, 1}, {{true, false, false, false}, 11},
                              {{false, false, true, true}, 121}, {{true, true, true, false}, 1331},
                              {{true, true, true, true}, 14641}, {{false, true, false, false}, 11}};
    for (const Geval& G : Gevallen) {
        WisIndicatieVolgendJaar();
        // Without this the calls of the earlier cases would be counted along.
        Gezien.clear();
        Vul(G.Gevuld[0], G.Gevuld[1], G.Gevuld[2], G.Gevuld[3]);
        const TIndOptimalisatieResultaat R = OptimaliseerIndVerdeling(Nep());
        EXPECT_EQ(R.Berekeningen, 1 + G.Combinaties);
        EXPECT_EQ(static_cast<Int32>(Gezien.size()), 1 + G.Combinaties);
    }
}

TEST_F(IndOptimalisatieTest, TheWalkTurnsBox2FastestInTheTablesOrderAndKeepsUnvariedItemsAt100) {
    Vul(true, false, true, true);
    // None of these four is a multiple of ten, so the starting split can't be mistaken for a
    // combination of the walk.
    ZetIndVerdeling({55, 45, 35, 25});
    OptimaliseerIndVerdeling(Nep());
    ASSERT_EQ(Gezien.size(), 1u + 11 * 11 * 11);
    EXPECT_EQ(Gezien[0], (TIndVerdeling{55, 45, 35, 25}));  // the first calculation, on the current split
    const std::vector<TIndVerdeling> Begin{
        {100, 100, 100, 100}, {50, 100, 100, 100}, {0, 100, 100, 100},  {30, 100, 100, 100}, {70, 100, 100, 100},
        {40, 100, 100, 100},  {60, 100, 100, 100}, {20, 100, 100, 100}, {80, 100, 100, 100}, {10, 100, 100, 100},
        {90, 100, 100, 100},  {100, 100, 50, 100}, {50, 100, 50, 100}};
    for (std::size_t I = 0; I < Begin.size(); ++I) EXPECT_EQ(Gezien[I + 1], Begin[I]) << I;
    // After the home's digit has run round the deductions' digit turns.
    EXPECT_EQ(Gezien[1 + 121], (TIndVerdeling{100, 100, 100, 50}));
    // The last combination has each varied item at 90, the end of the order 100, 50, 0, 30, 70,
    // 40, 60, 20, 80, 10, 90; box 3 has no amount and stays at 100.
    EXPECT_EQ(Gezien.back(), (TIndVerdeling{90, 100, 90, 90}));
}

TEST_F(IndOptimalisatieTest, OnlyAStrictlyLowerMeasureWins) {
    struct Geval {
        const char* Wat;
        std::function<std::int64_t(const TIndVerdeling&)> Maat;
        TIndVerdeling Verwacht;
    };
    const Geval Gevallen[] = {
        {"all equal: the current split stays", [](const TIndVerdeling&) { return 5; }, {55, 45, 35, 25}},
        {"a combination equal to the current one does not replace it",
         [](const TIndVerdeling& V) {
             // The comparison and the test on box 2 together choose between 1 and 9, so the
             // current split and all combinations with box 2 at 0 tie at 1.
             return V == TIndVerdeling{55, 45, 35, 25} || V[0] == 0 ? 1 : 9;
         },
         {55, 45, 35, 25}},
        {"of two equal combinations the first met stays (30 before 70)",
         [](const TIndVerdeling& V) { return V[0] == 30 || V[0] == 70 ? 1 : 9; },
         {30, 100, 100, 100}},
        {"the lowest of a smooth measure",
         [](const TIndVerdeling& V) { return std::abs(V[0] - 40) + std::abs(V[2] - 60) + 3; },
         {40, 100, 60, 100}},
    };
    for (const Geval& G : Gevallen) {
        WisIndicatieVolgendJaar();
        Vul(true, false, true, false);
        ZetIndVerdeling({55, 45, 35, 25});
        Maat = G.Maat;
        OptimaliseerIndVerdeling(Nep());
        EXPECT_EQ(HuidigeIndVerdeling(), G.Verwacht) << G.Wat;
    }
}

TEST_F(IndOptimalisatieTest, WithAllItemsZeroOneCombinationAllAt100AndTheCurrentSplitUnlessBetter) {
    Vul(false, false, false, false);
    ZetIndVerdeling({60, 60, 60, 60});
    Maat = [](const TIndVerdeling& V) { return V[0] == 100 ? 4 : 4; };
    OptimaliseerIndVerdeling(Nep());
    ASSERT_EQ(Gezien.size(), 2u);
    EXPECT_EQ(Gezien[1], (TIndVerdeling{100, 100, 100, 100}));
    EXPECT_EQ(HuidigeIndVerdeling(), (TIndVerdeling{60, 60, 60, 60}));
    // The split is not set again: the second run starts from the 60s that the first left in place,
    // measured at 4, and loses to the 100s at 3.
    Gezien.clear();
    Maat = [](const TIndVerdeling& V) { return V[0] == 100 ? 3 : 4; };
    OptimaliseerIndVerdeling(Nep());
    EXPECT_EQ(HuidigeIndVerdeling(), (TIndVerdeling{100, 100, 100, 100}));
}

TEST_F(IndOptimalisatieTest, ACalculationThatThrowsPutsBackTheSplitOfBeforeTheRun) {
    Vul(true, true, true, true);
    ZetIndVerdeling({55, 45, 35, 25});
    // The measure falls with every combination, so a candidate would be the best so far when it throws.
    Maat = [this](const TIndVerdeling&) { return 1000 - static_cast<std::int64_t>(Gezien.size()); };
    // Calculation 1 is the current split, so combination seven is calculation 8. By then the
    // measure has dropped from 999 to 993, and a better split than the starting one has been met.
    GooitBij = 1 + 7;  // the seventh combination
    EXPECT_THROW(OptimaliseerIndVerdeling(Nep()), rt::EIntOverflow);
    EXPECT_EQ(Gezien.size(), 8u);
    EXPECT_EQ(HuidigeIndVerdeling(), (TIndVerdeling{55, 45, 35, 25}));
    // The stored percentages are checked one by one as well. Box 3's is read at 510, while its
    // amount is filled at 502.
    EXPECT_EQ(IndGezamenlijk.Pct[TIndGezamenlijk::Index(509)], 55);
    EXPECT_EQ(IndGezamenlijk.Pct[TIndGezamenlijk::Index(510)], 45);
    EXPECT_EQ(IndGezamenlijk.Pct[TIndGezamenlijk::Index(501)], 35);
    EXPECT_EQ(IndPersoon[0][91], 25);
}
