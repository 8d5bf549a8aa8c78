/*
 * Checks the second calculation round, which runs on request. VraagTweedeRonde raises
 * HerberekenVlag, and BerekenBox3Verdeling does so as well; HerberekenTweedeRonde then does its
 * work and lowers the flag, so a further call changes nothing. Care costs must be present, which
 * VulZorgkosten arranges.
 */
#include "calculation/Herberekening.h"

#include "calculation/Aanslagstappen.h"
#include "calculation/tests/RekenTestHulp.h"

namespace {

using TweedeRondeTest = RekenTest;

void VulZorgkosten() {
    for (int v = 0; v <= 2; ++v) {
        T(v, 0, 430) = 30000;
        T(v, 0, 444) = 30000;
    }
    Periodeblok[0].Periode1 = Periodeblok[0].Periode2 = "0101-3112";
    for (int v = 0; v <= 1; ++v) {
        T(v, 0, 363) = 2000;
        T(v, 0, 502) = 3000;
        T(v, 0, 503) = 0;
    }
}

TEST_F(TweedeRondeTest, RunsOnlyWhenAskedAndCareCostsAreThere) {
    VulZorgkosten();
    // 55 serves as a marker: as long as it stands, no round has written item 773.
    T(0, 0, 773) = 55;
    HerberekenTweedeRonde();  // not asked for
    EXPECT_EQ(T(0, 0, 773), 55);

    VraagTweedeRonde();
    EXPECT_TRUE(HerberekenVlag);
    HerberekenTweedeRonde();
    EXPECT_FALSE(HerberekenVlag);
    EXPECT_EQ(T(0, 3, 773), 0);
    EXPECT_EQ(T(1, 3, 773), 1);
    for (int v = 0; v <= 1; ++v) {
        // The lambda reads entity 0 in the loop's variant, so the identities are checked within
        // one variant at a time.
        auto I = [&](int n) { return T(v, 0, n); };
        // The divided difference reaches the assessment.
        EXPECT_EQ(I(658), I(657) + I(798) - I(773) - I(652)) << v;
        EXPECT_EQ(I(774), I(625));
        EXPECT_TRUE(I(773) == 0 || I(773) > 15);
    }
}

TEST_F(TweedeRondeTest, TheBoxSectionsTaxSequenceAsksForIt) {
    VulZorgkosten();
    EXPECT_FALSE(HerberekenVlag);
    BerekenBox3Verdeling();  // ends with the assessment figures of the first round
    EXPECT_TRUE(HerberekenVlag);
    HerberekenTweedeRonde();
    EXPECT_FALSE(HerberekenVlag);
    T(0, 0, 773) = 55;
    HerberekenTweedeRonde();  // not asked again
    EXPECT_EQ(T(0, 0, 773), 55);
}

TEST_F(TweedeRondeTest, NoCareCostsNoRound) {
    for (int v = 0; v <= 2; ++v) T(v, 0, 430) = 30000;
    T(0, 0, 773) = 55;
    VraagTweedeRonde();
    HerberekenTweedeRonde();
    EXPECT_EQ(T(0, 0, 773), 55);
    // Wiping the return's values must leave no request standing for the next return.
    WisAangifteWaarden();
    EXPECT_FALSE(HerberekenVlag);
}

}  // namespace
