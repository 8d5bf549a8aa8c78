/*
 * Covers the state behind the next-year indication and the double names of the main calculation.
 * The first two tests write straight into the shared Ind variables and rely on
 * WisIndicatieVolgendJaar to bring back the defaults; the last compares addresses and needs no
 * calculation.
 */
#include "calculation/VolgendJaar.h"

#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"

TEST(VolgendJaar, ResetSetsTheDefaults) {
    IndPersoon[1][5] = 7;
    IndGezamenlijk.T[3] = 9;
    IndPartnerVlag = true;
    WisIndicatieVolgendJaar();
    EXPECT_EQ(IndPersoon[1][5], 0);
    EXPECT_EQ(IndGezamenlijk.T[3], 0);
    EXPECT_EQ(IndPersoon[0][91], 100);
    for (Int32 p : IndGezamenlijk.Pct) EXPECT_EQ(p, 100);
    EXPECT_FALSE(IndPartnerVlag);
}

TEST(VolgendJaar, VerdeelGezamenlijkePost) {
    struct Geval {
        bool partner;
        Int32 totaal, pct, a, b;
    };
    // A gets the percentage cut towards zero and B the remainder, so the two add up to the total:
    // 40 % of 1001 is 400.4, giving 400 and 601. A percentage of 150 works as 100, and without a
    // partner A gets everything.
    const Geval gevallen[] = {
        {false, 1001, 40, 1001, 0}, {true, 1001, 40, 400, 601}, {true, 1001, 100, 1001, 0},
        {true, 1001, 150, 1001, 0}, {true, -1001, 40, -400, -601}, {true, 1000, 0, 0, 1000},
    };
    for (const auto& g : gevallen) {
        // The reset also clears the partner flag and the percentages, so it has to precede the
        // case's own values.
        WisIndicatieVolgendJaar();
        IndPartnerVlag = g.partner;
        const int k = TIndGezamenlijk::Index(507);
        IndGezamenlijk.T[k] = g.totaal;
        IndGezamenlijk.Pct[k] = g.pct;
        VerdeelGezamenlijkePost(507);
        EXPECT_EQ(IndGezamenlijk.A[k], g.a) << g.totaal << " " << g.pct;
        EXPECT_EQ(IndGezamenlijk.B[k], g.b) << g.totaal << " " << g.pct;
    }
    EXPECT_THROW(VerdeelGezamenlijkePost(516), rt::ERangeError);
    EXPECT_EQ(AndereIndicatiePersoon(0), 1);
}

TEST(Namenkaart, AliasesShareOneRoutineAndOneState) {
    EXPECT_EQ(&TelEntiteitenOp, &SomGroepen);
    EXPECT_EQ(&CombineerBox3, &VoorbereidingBelasting);
    EXPECT_EQ(&BepaalRubriekVlaggen, &BepaalBiljetOnderdelen);
    EXPECT_EQ(&MBiljet, &IsMBiljet);
    EXPECT_EQ(&FiscaalPartner, &PartnerAanwezig);
    EXPECT_EQ(&GekozenVariant, &BerekeningsVariant);
    EXPECT_EQ(&NLDPeriodeSamen, &ZelfdeNLDPeriode);
    // The qualifying figures, counted from 1 over the three columns of items 101..170.
    EXPECT_EQ(&KwalificatietoetsRecord(1, 1), &K(1, 0, 101));
    // Each column holds 70 items: 76 is 70 + 6, so item 106 of column 1.
    EXPECT_EQ(&KwalificatietoetsRecord(1, 21), &K(1, 0, 121));
    EXPECT_EQ(&KwalificatietoetsRecord(1, 76), &K(1, 1, 106));
    EXPECT_EQ(&KwalificatietoetsRecord(0, 161), &K(0, 2, 121));
    EXPECT_EQ(&KwalificatietoetsRecord(0, 210), &K(0, 2, 170));
    EXPECT_THROW(KwalificatietoetsRecord(0, 211), rt::ERangeError);
}
