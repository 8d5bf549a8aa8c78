#include "calculation/Kaarttotalen.h"

#include "calculation/tests/SituatieTestHulp.h"

using KaarttotalenTest = SituatieTest;

TEST(Kaarttotalen, TransferTableLengthAndSampleRows) {
    ASSERT_EQ(KaartOverdrachten.size(), 90u);
    const auto& eerste = KaartOverdrachten.front();
    EXPECT_EQ(eerste.Item, 41);
    EXPECT_EQ(eerste.Totalen[0], 1001);
    EXPECT_EQ(eerste.Soort, 0);
    const auto& laatste = KaartOverdrachten.back();
    EXPECT_EQ(laatste.Item, 117);
    EXPECT_EQ(laatste.Totalen[0], 1238);
    EXPECT_EQ(laatste.Soort, 1);

    auto zoek = [](int item) -> const TKaartOverdracht& {
        for (const auto& r : KaartOverdrachten)
            if (r.Item == item) return r;
        throw std::runtime_error("ontbreekt");
    };
    EXPECT_EQ(zoek(71).Soort, 4);
    EXPECT_FALSE(zoek(71).Samentellen);
    EXPECT_EQ(zoek(76).Totalen[0], 1409);
    EXPECT_TRUE(zoek(133).NietNegatief);
    EXPECT_EQ(zoek(885).Totalen[0], 1108);
    EXPECT_EQ(zoek(165).Totalen[0], 1498);
    const std::array<int16_t, 6> item101 = {1102, 1103, 1104, 1105, 1109, 1106};
    EXPECT_EQ(zoek(101).Totalen, item101);
    EXPECT_EQ(zoek(318).Totalen[0], 1109);
    EXPECT_EQ(zoek(84).Totalen[2], 1055);
    // Every row but 71-76 adds the periods up into the whole year.
    int zonderSom = 0;
    for (const auto& r : KaartOverdrachten) zonderSom += r.Samentellen ? 0 : 1;
    EXPECT_EQ(zonderSom, 6);
}

// Own row 1, foreign row 10, Dutch row 100 for the filer; item 1001 into value item 41.
TEST_F(KaarttotalenTest, TransferRulePerSoort) {
    struct Geval {
        bool m, c;
        int soort;
        bool samentellen;
        std::array<Int32, 3> heelJaar, nl, buitenland;  // entities 0, 4, 8 per variant
        Int32 resultaat;
    };
    const Geval gevallen[] = {
        {false, false, 0, true, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}, 1},
        {false, false, 1, true, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}, 1},
        {true, false, 0, true, {111, 111, 101}, {100, 100, 100}, {11, 11, 1}, 111},
        {true, false, 1, true, {110, 110, 100}, {100, 100, 100}, {10, 10, 0}, 110},
        {true, false, 2, true, {100, 100, 100}, {100, 100, 100}, {0, 0, 0}, 110},
        {true, false, 0, false, {0, 0, 0}, {100, 100, 100}, {11, 11, 1}, 111},
        {true, false, 4, false, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}, 1},
        {false, true, 0, true, {11, 11, 1}, {0, 0, 0}, {0, 0, 0}, 11},
        {false, true, 1, true, {10, 10, 0}, {0, 0, 0}, {0, 0, 0}, 10},
        {false, true, 2, true, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 10},
        {false, true, 4, true, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}, 1},
    };
    for (const auto& g : gevallen) {
        SetUp();
        IsMBiljet[0] = g.m;
        IsCBiljet[0] = g.c;
        TotaalItem(0, 1001) = 1;
        TotaalItem(2, 1001) = 10;
        TotaalItem(4, 1001) = 100;
        VerdeelKaarttotalen(41, {1001}, g.soort, g.samentellen);
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(T(v, 0, 41), g.heelJaar[v]) << g.m << g.c << g.soort << " v" << v;
            EXPECT_EQ(T(v, 4, 41), g.nl[v]) << g.m << g.c << g.soort << " v" << v;
            EXPECT_EQ(T(v, 8, 41), g.buitenland[v]) << g.m << g.c << g.soort << " v" << v;
            // Without a partner the joint entities are the filer's.
            EXPECT_EQ(T(v, 2, 41), T(v, 0, 41));
            EXPECT_EQ(T(v, 1, 41), 0);
        }
        EXPECT_EQ(TotaalItem(6, 1001), g.resultaat) << g.m << g.c << g.soort;
        EXPECT_EQ(TotaalItem(7, 1001), 0);
    }
}

TEST_F(KaarttotalenTest, WholeYearIsDutchPlusForeignPeriodForMigrationForm) {
    PartnerAanwezig = 1;
    IsMBiljet = {true, true, true};
    for (int rij = 0; rij < 6; ++rij)
        for (int item = 1001; item <= 1500; ++item) TotaalItem(rij, item) = (rij + 1) * 7 + item % 13;
    KaarttotalenNaarWaarden();
    for (const auto& r : KaartOverdrachten) {
        if (!r.Samentellen) continue;
        for (int v = 0; v < 3; ++v)
            for (int p = 0; p <= 1; ++p)
                ASSERT_EQ(T(v, p, r.Item), T(v, p + 4, r.Item) + T(v, p + 8, r.Item)) << r.Item << " v" << v;
    }
    // The joint entities are the persons' sums.
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(T(v, 2, 41), T(v, 0, 41) + T(v, 1, 41));
        EXPECT_EQ(T(v, 6, 41), T(v, 4, 41) + T(v, 5, 41));
    }
}

TEST_F(KaarttotalenTest, ItemsSeventyOneToSeventySixAsResidentThenVariantTwo) {
    IsMBiljet = {true, false, false};
    IsCBiljet[1] = true;
    PartnerAanwezig = 2;
    for (int t = 1404; t <= 1409; ++t) {
        TotaalItem(0, t) = t - 1400;
        TotaalItem(1, t) = t - 1390;
        TotaalItem(2, t) = 500;  // a period row is not taken with this kind
        TotaalItem(4, t) = 600;
    }
    KaarttotalenNaarWaarden();
    const int items[] = {71, 74, 72, 75, 73, 76};
    for (int k = 0; k < 6; ++k)
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(T(v, 0, items[k]), 4 + k) << items[k];
            EXPECT_EQ(T(v, 1, items[k]), 14 + k) << items[k];
            EXPECT_EQ(T(v, 4, items[k]), 0);
        }
}

TEST_F(KaarttotalenTest, ItemOneThirtyThreeNeverNegativeAndAnswerFlags) {
    PartnerAanwezig = 1;
    IsMBiljet[1] = true;
    TotaalItem(0, 1041) = -50;
    TotaalItem(3, 1041) = -70;
    TotaalItem(5, 1041) = 30;
    Code(0, 12070) = "j";
    Code(1, 12086) = "j";
    Code(0, 12118) = "j";
    KaarttotalenNaarWaarden();
    for (int v = 0; v < 3; ++v)
        for (int e = 0; e <= 10; ++e) EXPECT_GE(T(v, e, 133), 0) << v << " " << e;
    EXPECT_EQ(T(0, 5, 133), 30);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(T(v, 0, 77), 1);
        EXPECT_EQ(T(v, 8, 77), 1);
        EXPECT_EQ(T(v, 1, 77), 0);
        EXPECT_EQ(T(v, 5, 77), 1);
        EXPECT_EQ(T(v, 4, 77), 0);
    }
    EXPECT_TRUE(Vraag12118[0]);
    EXPECT_TRUE(Vraag12118[1]);
}

TEST_F(KaarttotalenTest, PersonItemsPerFormAndSmallSteps) {
    PartnerAanwezig = 1;
    IsMBiljet[0] = true;
    IsCBiljet[1] = true;
    PersoonsItem(0, 6100) = 10;
    PersoonsItem(0, 6004) = 3;
    PersoonsItem(1, 6100) = 20;
    NeemPersoonsitemOverMetSom(300, 6100, 6004, false);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(T(v, 4, 300), 3);
        EXPECT_EQ(T(v, 8, 300), 10);
        EXPECT_EQ(T(v, 0, 300), 13);
        EXPECT_EQ(T(v, 1, 300), 20);
        EXPECT_EQ(T(v, 2, 300), 33);
    }
    NeemPersoonsitemOver(300, 6100, 6004, true);
    EXPECT_EQ(T(0, 8, 300), 0);
    EXPECT_EQ(T(0, 0, 300), 3);
    EXPECT_EQ(T(0, 1, 300), 0);  // the non-resident form keeps the item out

    PersoonsItem(0, 6124) = 77;
    ZetItem650();
    EXPECT_EQ(T(2, 1, 650), 77);
    Code(1, 12070) = "n";
    ZetCode12070Marker(1);
    ZetCode12070Marker(0);
    EXPECT_EQ(TotaalItem(1, 1252), 1);
    EXPECT_EQ(TotaalItem(0, 1252), 0);
    NeemAlgemeenItemOver(310, 6124);
    EXPECT_EQ(T(0, 3, 310), 77);
}

// The transfer sets all 36 places of its item: what a last run left in a place it does not fill is
// gone, and the items beside it keep theirs.
TEST_F(KaarttotalenTest, TransferClearsEveryPlaceOfItsItemOnly) {
    PartnerAanwezig = 1;
    IsMBiljet[1] = true;
    for (int v = 0; v < 3; ++v)
        for (int e = 0; e < 12; ++e)
            for (int i : {40, 41, 42}) T(v, e, i) = 1000 * v + 10 * e + i;
    TotaalItem(0, 1001) = 5;  // filer, own row
    TotaalItem(5, 1001) = 7;  // partner, Dutch period
    VerdeelKaarttotalen(41, {1001}, 0, true);
    for (int v = 0; v < 3; ++v)
        for (int e = 0; e < 12; ++e) {
            // The filer's 5 in variants 0 and 1; the partner's Dutch 7 in every variant, in entity 5 and
            // its whole year 1; the groups 2, 6 and 10 the persons' sums.
            const Int32 filer = v < 2 ? 5 : 0;
            Int32 verwacht = 0;
            if (e == 0) verwacht = filer;
            if (e == 1 || e == 5 || e == 6) verwacht = 7;
            if (e == 2) verwacht = filer + 7;
            EXPECT_EQ(T(v, e, 41), verwacht) << v << " " << e;
            EXPECT_EQ(T(v, e, 40), 1000 * v + 10 * e + 40) << v << " " << e;
            EXPECT_EQ(T(v, e, 42), 1000 * v + 10 * e + 42) << v << " " << e;
        }
}

// An overflow stops the transfer with the item as the additions up to it made it: the filer's first
// total in variants 0 and 1, every other place cleared.
TEST_F(KaarttotalenTest, OverflowStopsTheTransfer) {
    for (int v = 0; v < 3; ++v)
        for (int e = 0; e < 12; ++e) T(v, e, 47) = 99;
    TotaalItem(0, 1007) = 2147483647;
    TotaalItem(0, 1020) = 1;
    EXPECT_THROW(VerdeelKaarttotalen(47, {1007, 1020}, 0, true), rt::EIntOverflow);
    for (int v = 0; v < 3; ++v)
        for (int e = 0; e < 12; ++e) EXPECT_EQ(T(v, e, 47), v < 2 && e == 0 ? 2147483647 : 0) << v << " " << e;
}
