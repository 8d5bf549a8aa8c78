/*
 * Checks how box 3 card totals reach the items of the return, and how the kind of form decides
 * which entities receive them. The first test pins the transfer and sum tables; the others set
 * form flags, card totals and items, run one step and read the results per variant and entity.
 * Entities 0, 1 and 2 are filer, partner and joint for the whole year; 4 to 6 are the same three
 * for the Dutch period and 8 to 10 for the foreign period.
 */
#include "calculation/Box3Overname.h"

#include "calculation/tests/PersoonTestHulp.h"

using namespace persoonshulp;

class Box3OvernameTest : public PersoonTest {};

TEST(Box3Overdrachten, TableAsTranscribed) {
    // The checks go by position, so inserting or moving a transfer breaks them even when its
    // contents are right.
    ASSERT_EQ(Box3Overdrachten.size(), 20u);
    const auto& eerste = Box3Overdrachten.front();
    EXPECT_EQ(eerste.Item, 229);
    EXPECT_EQ(eerste.Kaarttotaal, 1429);
    EXPECT_FALSE(eerste.Buitenland);
    EXPECT_TRUE(eerste.Binnenland);
    EXPECT_EQ(Box3Overdrachten[6].Item, 235);
    EXPECT_TRUE(Box3Overdrachten[6].Buitenland && Box3Overdrachten[6].Binnenland);
    EXPECT_EQ(Box3Overdrachten[7].Item, 247);
    EXPECT_EQ(Box3Overdrachten[7].Kaarttotaal, 1505);
    EXPECT_TRUE(Box3Overdrachten[7].Buitenland && !Box3Overdrachten[7].Binnenland);
    EXPECT_EQ(Box3Overdrachten[14].Item, 861);
    EXPECT_EQ(Box3Overdrachten[14].Kaarttotaal, 1466);
    const auto& laatste = Box3Overdrachten.back();
    EXPECT_EQ(laatste.Item, 878);
    EXPECT_EQ(laatste.Kaarttotaal, 1519);
    EXPECT_TRUE(laatste.Buitenland && !laatste.Binnenland);
    int beide = 0, alleenBuitenland = 0;
    for (const auto& o : Box3Overdrachten) {
        // Each condition adds 0 or 1, so these count the transfers for both periods and those for
        // the foreign period only.
        beide += o.Buitenland && o.Binnenland;
        alleenBuitenland += o.Buitenland && !o.Binnenland;
    }
    EXPECT_EQ(beide, 2);
    EXPECT_EQ(alleenBuitenland, 4);

    const auto& sommen = Box3Sommen();
    ASSERT_EQ(sommen.size(), 43u);
    EXPECT_EQ(sommen[0].Item, 296);
    EXPECT_EQ(sommen[0].Kaarttotalen.size(), 12u);
    EXPECT_EQ(sommen[0].Kaarttotalen.back(), 1516);
    EXPECT_EQ(sommen[2].Item, 223);
    // Comparing vectors checks the order of the card totals as well as their numbers.
    EXPECT_EQ(sommen[2].Kaarttotalen, (std::vector<int>{1428, 1501, 1436, 1444, 1449}));
    EXPECT_EQ(sommen.back().Item, 880);
    EXPECT_EQ(sommen.back().Kaarttotalen, std::vector<int>{1519});
}

TEST_F(Box3OvernameTest, TransferByFormKind) {
    struct Geval {
        bool c, m;
        // Expected for card total 1453 (foreign and Dutch) and 1429 (Dutch only), entities 0, 4, 8.
        std::array<Int32, 3> t1453, t1429;
    } gevallen[] = {
        {false, false, {70, 0, 0}, {30, 0, 0}},
        {true, false, {70, 0, 0}, {0, 0, 0}},   // non-resident form: 1453 everywhere, 1429 nowhere
        {false, true, {0, 70, 70}, {0, 30, 0}}, // migration form: the whole year is not summed
    };
    // Nothing is cleared between the cases, so their order matters: the 70 and 30 that the first
    // case leaves in entity 0 must be overwritten with 0 where a later form gives nothing.
    for (const auto& g : gevallen) {
        IsCBiljet[0] = g.c;
        IsMBiljet[0] = g.m;
        IsBuitenlands[0] = g.c || g.m;
        Kt(0, 1453) = 70;
        Kt(0, 1429) = 30;
        // The two flags stand for foreign and Dutch, as in the transfer table. For a migration
        // form a total with both goes in full to entities 4 and 8, 70 each; it is not divided
        // between them.
        VerdeelBox3Kaarttotaal(235, 1453, true, true);
        VerdeelBox3Kaarttotaal(229, 1429, false, true);
        for (int v = 0; v < 3; ++v) {
            const int ent[] = {0, 4, 8};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(T(v, ent[i], 235), g.t1453[i]) << g.c << g.m << " v" << v;
                EXPECT_EQ(T(v, ent[i], 229), g.t1429[i]) << g.c << g.m << " v" << v;
            }
            // Without a partner the joint entities follow the filer's.
            EXPECT_EQ(T(v, 2, 235), T(v, 0, 235));
            EXPECT_EQ(T(v, 6, 235), T(v, 4, 235));
            EXPECT_EQ(T(v, 10, 235), T(v, 8, 235));
        }
        // The card total itself still reads 70, also where two entities received it.
        EXPECT_EQ(KResultaat(0, 1453), 70);
    }
}

TEST_F(Box3OvernameTest, MigratingFilerWithResidentPartner) {
    PartnerAanwezig = 2;
    IsMBiljet[0] = IsBuitenlands[0] = true;
    Kt(0, 1429) = 30;
    Kt(1, 1429) = 400;
    // The filer's 30 lands in entity 4 and the partner's 400 in entity 1. A plain joint sum of
    // entities 0 and 1 is 0 + 400 and misses the 30, so variant 1 has to bring both together, in
    // entity 2 and in entity 6.
    VerdeelBox3Kaarttotaal(229, 1429, false, true);
    EXPECT_EQ(T(1, 2, 229), 430);  // the partner's whole year and the filer's Dutch period
    EXPECT_EQ(T(1, 6, 229), 430);
    EXPECT_EQ(T(0, 2, 229), 400);  // variant 0 keeps the plain joint sum
}

TEST_F(Box3OvernameTest, Item586ByFormKind) {
    PartnerAanwezig = 2;
    IsCBiljet[0] = IsBuitenlands[0] = true;
    IsMBiljet[1] = IsBuitenlands[1] = true;
    T(0, 0, 586) = 900;
    T(0, 1, 586) = 800;
    P(1, 6545) = 300;
    // The filer's non-resident form moves his 900 to item 6546 and leaves 0. The partner's
    // migration form takes off item 6545: 800 - 300 = 500, placed in the Dutch period and, unlike
    // the transfers above, in the whole year too. The joint figure is 0 + 500. Input stands in
    // variant 0 only, but all three variants get the result.
    BerekenItem586();
    EXPECT_EQ(P(0, 6546), 900);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(T(v, 0, 586), 0);
        EXPECT_EQ(T(v, 5, 586), 500);
        EXPECT_EQ(T(v, 9, 586), 0);
        EXPECT_EQ(T(v, 1, 586), 500);
        EXPECT_EQ(T(v, 2, 586), 500);
    }
}

// Box 1's dividend tax (582) stays as the card totals gave it; boxes 2 (585) and 3 (586) make item 583.
TEST_F(Box3OvernameTest, DividendTaxItemsAndCardGroups) {
    T(0, 0, 582) = 10;
    T(0, 0, 585) = 5;
    T(0, 0, 586) = 20;
    T(2, 9, 586) = 7;
    TelPosten582();
    EXPECT_EQ(T(0, 0, 582), 10);
    EXPECT_EQ(T(0, 0, 583), 5 + 20);
    EXPECT_EQ(T(2, 9, 583), 7);
    TelPosten582();  // a second run (the box-2 and the box-3 step both make it) adds nothing
    EXPECT_EQ(T(0, 0, 582), 10);
    EXPECT_EQ(T(0, 0, 583), 25);
    // Ones, tens and hundreds keep the groups apart in the grand total: 4 x 1, 10 and 100 make
    // 114, so a missing or doubled group shows in its own digit.
    for (int n : {1532, 1535, 1538, 1411}) Kt(1, n) = 1;
    Kt(1, 1533) = 10;
    Kt(1, 1540) = 100;
    TelKaartGroepen();
    EXPECT_EQ(Kt(1, 1541), 4);
    EXPECT_EQ(Kt(1, 1542), 10);
    EXPECT_EQ(Kt(1, 1543), 100);
    EXPECT_EQ(P(1, 6761), 114);
}

TEST_F(Box3OvernameTest, WholeStepRunsWithTheTransfers) {
    Kt(0, 1447) = 3;
    Kt(0, 1450) = 4;
    P(0, 6327) = 11;
    // Card total 1515 must be summed within the step itself: 3 + 4 = 7. Item 233 takes the 3 of
    // 1447 alone, and the typed 11 of item 6327 goes to entity 3.
    BerekenBox3Stap();
    EXPECT_EQ(Kt(0, 1515), 7);
    EXPECT_EQ(T(0, 3, 279), 11);
    EXPECT_EQ(T(0, 0, 233), 3);
    EXPECT_EQ(T(0, 0, 296), 7);
}
