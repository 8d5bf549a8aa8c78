// The box-3 calculator's figures taken from the open return: the first assessment computation's variant and
// entity, and each person's box-3 base at the entity of the person's Dutch period. The calculation state is
// set as the recalculation leaves it (its own tests cover how it gets there).
#include "calculation/Belastingplicht.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/tests/RekenTestHulp.h"
#include "tools/Box3Rechtsherstel.h"

namespace {

struct Box3OphalenTest : RekenTest {
    static Int32& W(int v, int e, int i) { return (*Waardetabel)(v, e, i); }
    // The assessment items of one variant and entity.
    static void VulBox3(int v, int e) {
        W(v, e, 229) = 10000;
        W(v, e, 230) = 5000;
        for (int i = 231; i <= 239; ++i) W(v, e, i) = 1000;
        W(v, e, 242) = 500;
        W(v, e, 240) = 7000;
    }
};

}  // namespace

TEST_F(Box3OphalenTest, ACoupleWithDutchPeriodsTakesTheJointComputationAndThePeriodsBases) {
    // Both with a migration form, assessed jointly: the first tab is "Samen" of the Dutch period, variant 1,
    // entity 2 + 4; the persons' own Dutch periods are entities 4 and 5.
    PartnerAanwezig = 2;
    IsMBiljet = {true, true, true};
    IsBuitenlands = {true, true, true};
    BerekeningsVariant = {1, 1};
    BepaalRekentabbladen();
    ASSERT_EQ(Rekentabbladen[0].Kop, "Samen");
    ASSERT_TRUE(HeeftNLDPeriode(0) && HeeftNLDPeriode(1));
    VulBox3(1, 6);
    W(1, 4, 279) = 30000;
    W(1, 5, 279) = 10000;
    // The whole-year entities hold other figures, which are not read.
    W(1, 0, 279) = 1;
    W(1, 1, 279) = 99999;
    TBox3Invoer I;
    I.PercNaarPartner = 50;
    HaalBox3UitAangifte(I);
    EXPECT_EQ(I.MetPartner, "j");
    EXPECT_EQ(I.Spaargeld, 15000);
    // 9 x 1,000 less 500.
    EXPECT_EQ(I.OverigBezit, 8500);
    EXPECT_EQ(I.Schulden, 7000);
    // 10,000 of 40,000.
    EXPECT_NEAR(static_cast<double>(I.PercNaarPartner), 25.0, 1e-12);
    EXPECT_EQ(I.BedragNaarPartner, 10000);
}

TEST_F(Box3OphalenTest, WithoutAPartnerNothingGoesToThePartner) {
    BepaalRekentabbladen();
    ASSERT_EQ(Rekentabbladen[0].Kop, "Aangever");
    VulBox3(0, 0);
    W(0, 1, 279) = 5000;
    TBox3Invoer I;
    I.MetPartner = "j";
    I.BedragNaarPartner = 7;
    HaalBox3UitAangifte(I);
    EXPECT_EQ(I.MetPartner, "n");
    EXPECT_EQ(I.Spaargeld, 15000);
    EXPECT_EQ(I.PercNaarPartner, 0);
    EXPECT_EQ(I.BedragNaarPartner, 0);
}

TEST_F(Box3OphalenTest, APartnerWithoutBasesGetsNoShare) {
    PartnerAanwezig = 2;
    BerekeningsVariant = {1, 1};
    BepaalRekentabbladen();
    ASSERT_EQ(Rekentabbladen[0].Kop, "Samen");
    VulBox3(1, 2);
    TBox3Invoer I;
    HaalBox3UitAangifte(I);
    EXPECT_EQ(I.MetPartner, "j");
    EXPECT_EQ(I.PercNaarPartner, 0);
    EXPECT_EQ(I.BedragNaarPartner, 0);
}
