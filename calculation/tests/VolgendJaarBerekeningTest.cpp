#include "calculation/VolgendJaarBerekening.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class VolgendJaarBerekeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        FiscDatInitialisatie();
        InitFiscDat2021();
        WisIndicatieVolgendJaar();
        IndDatums[0] = "01011980";
        IndDatums[1] = "01011982";
    }
    static Int32& P(int p, int n) { return IndPersoon[p][n]; }
    static int G(int i) { return TIndGezamenlijk::Index(i); }
};

}  // namespace

TEST_F(VolgendJaarBerekeningTest, PartnerFlagAndLowerEarner) {
    BerekenIndicatieVolgendJaar();
    EXPECT_FALSE(IndPartnerVlag);
    EXPECT_TRUE(MinstVerdienende[0] && MinstVerdienende[1]);
    IndDatums[IndDatumGetrouwd] = "j";
    P(0, 11) = 30000;
    P(1, 11) = 30000;  // equal working incomes: the partner is the lower earner
    BerekenIndicatieVolgendJaar();
    EXPECT_TRUE(IndPartnerVlag);
    EXPECT_FALSE(MinstVerdienende[0]);
    EXPECT_TRUE(MinstVerdienende[1]);
    P(1, 11) = 40000;
    BerekenIndicatieVolgendJaar();
    EXPECT_TRUE(MinstVerdienende[0]);
    EXPECT_FALSE(MinstVerdienende[1]);
}

TEST_F(VolgendJaarBerekeningTest, ChildFlags) {
    struct Geval {
        const char* datum;
        bool onder6, onder12, onder16, onder18;
    };
    const Geval gevallen[] = {{"15032021", true, true, true, true},   // born in 2021: age -1
                              {"", false, false, false, false},        // no valid date
                              {"31022021", false, false, false, false},  // a date that does not exist
                              {"01012022", false, false, false, false},  // after 2021
                              {"01012010", false, true, true, true},
                              {"01012004", false, false, false, true}};
    for (const auto& g : gevallen) {
        IndDatums[2] = g.datum;
        BerekenIndicatieVolgendJaar();
        EXPECT_EQ(KindOnder6, g.onder6) << g.datum;
        EXPECT_EQ(KindOnder12, g.onder12) << g.datum;
        EXPECT_EQ(KindOnder16, g.onder16) << g.datum;
        EXPECT_EQ(KindOnder18, g.onder18) << g.datum;
    }
}

// A birth date that is missing or cannot be gives no age: the person is worked as one below state-pension age
// (no elderly credits, the premiums of a younger person), where the state-pension test took him for ages past
// it; the indication names the date.
TEST_F(VolgendJaarBerekeningTest, ABirthDateThatCannotBeGivesNoAge) {
    struct Geval {
        const char* Datum;
        const char* Melding;
    };
    const Geval Gevallen[] = {
        {"", "Geboortedatum aangever ontbreekt"},
        {"01019999", "Geboortedatum aangever 01-01-9999 is onjuist"},
        {"31021950", "Geboortedatum aangever 31-02-1950 is onjuist"},
        {"15032021", "Geboortedatum aangever 15-03-2021 is onjuist"},
    };
    P(0, 12) = 30000;
    for (const Geval& G : Gevallen) {
        IndDatums[0] = G.Datum;
        BerekenIndicatieVolgendJaar();
        EXPECT_LT(P(0, 80), 64) << G.Datum;
        EXPECT_EQ(P(0, 81), 0) << G.Datum;
        EXPECT_EQ(IndKortingsdelen[0][7].Totaal, 0) << G.Datum;
        EXPECT_EQ(IndGeboortedatumMelding(0), G.Melding);
    }
    IndDatums[0] = "01021950";
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(P(0, 80), 70);
    EXPECT_EQ(IndKortingsdelen[0][7].Totaal, 1703);
    EXPECT_EQ(IndGeboortedatumMelding(0), "");
    // The partner's date counts only with the indication's partner.
    IndDatums[1] = "";
    EXPECT_EQ(IndGeboortedatumMelding(1), "");
    IndDatums[IndDatumGetrouwd] = "j";
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(IndGeboortedatumMelding(1), "Geboortedatum partner ontbreekt");
}

// The single elderly credit of 2021, 443, is asked as the return asks it: a single person at the state-pension age
// has it when he claims it, none without the claim, none with a partner.
TEST_F(VolgendJaarBerekeningTest, TheSingleElderlyCreditIsClaimed) {
    IndDatums[0] = "01011950";
    P(0, 11) = 20000;
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(IndKortingsdelen[0][8].Totaal, 0);
    IndCodes[0][IndCodeAlleenstaandeOuderen] = "j";
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(IndKortingsdelen[0][8].Totaal, 443);
    IndDatums[IndDatumGetrouwd] = "j";
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(IndKortingsdelen[0][8].Totaal, 0);
}

TEST_F(VolgendJaarBerekeningTest, PremiumExemptions) {
    IndCodes[0][2] = "j";
    IndCodes[0][3] = "j";
    IndCodes[1][2] = "j";
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(IndPeriodes[0].VrijstellingSoort, 1);
    EXPECT_EQ(IndPeriodes[0].Perioden[0], "");
    EXPECT_EQ(IndPeriodes[0].Perioden[1], "");
    EXPECT_EQ(IndPeriodes[0].Perioden[2], "0101-3112");
    EXPECT_EQ(IndPeriodes[1].VrijstellingSoort, 2);
    EXPECT_EQ(IndPeriodes[1].Perioden[0], "0101-3112");
}

TEST_F(VolgendJaarBerekeningTest, PensionMonthTextIsTheFilersMonth) {
    IndDatums[0] = "15011955";  // reaches state-pension age in 2021
    IndDatums[1] = "01011990";
    BerekenIndicatieVolgendJaar();
    ASSERT_NE(P(0, 81), 0);
    EXPECT_EQ(P(1, 81), 0);
    EXPECT_EQ(PensioenmaandTekst, "Pensioenmaand: " + IntNaarStr(P(0, 81)));
}

TEST_F(VolgendJaarBerekeningTest, SelfEmployedDeductionChoices) {
    P(0, 0) = 50000;
    P(0, 8) = 1000;
    for (const char* keuze : {"3", ""}) {
        IndCodes[0][1] = keuze;
        BerekenIndicatieVolgendJaar();
        EXPECT_EQ(P(0, 3), 0) << keuze;
    }
    IndCodes[0][1] = "1";
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(P(0, 3), Zelfstandigenaftrek2021(true) + 1000);
    EXPECT_EQ(P(0, 28), 0);
    P(0, 0) = 2000;
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(P(0, 28), P(0, 3) - 2000);
    IndCodes[0][1] = "2";
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(P(0, 3), Startersaftrek2021(1, "j", true) + Zelfstandigenaftrek2021(true) + 1000);
    EXPECT_EQ(P(0, 28), 0);
}

// The pension accrual is factor A (times 6.27); the reserve increase is subtracted as it stands.
TEST_F(VolgendJaarBerekeningTest, AnnualRoomFactorA) {
    P(0, 77) = 60000;
    BerekenIndicatieVolgendJaar();
    const Int32 zonder = P(0, 76);
    ASSERT_GT(zonder, 6270);  // 13.3% of 60000 less the franchise
    P(0, 73) = 1000;
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(P(0, 76), zonder - 6270);
    P(0, 73) = 0;
    P(0, 75) = 1000;
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(P(0, 76), zonder - 1000);
}

// A pension accrual typed below zero on an older screen, or kept so in the next-year file, counts as none (it would
// make the room larger); one at either 32-bit limit computes without a range error, the largest taking all room.
TEST_F(VolgendJaarBerekeningTest, AnAccrualBelowZeroCountsAsNoneAndOneAtTheLimitTakesAllRoom) {
    P(0, 77) = 60000;
    BerekenIndicatieVolgendJaar();
    const Int32 zonder = P(0, 76);
    ASSERT_GT(zonder, 0);
    for (const Int32 Aangroei : {-1000, std::numeric_limits<Int32>::min()}) {
        P(0, 73) = Aangroei;
        BerekenIndicatieVolgendJaar();
        EXPECT_EQ(P(0, 76), zonder) << Aangroei;
    }
    P(0, 73) = std::numeric_limits<Int32>::max();
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(P(0, 76), 0);
}

TEST_F(VolgendJaarBerekeningTest, GreenExemptionOnEqualIncomesGoesToTheOlderPerson) {
    IndDatums[IndDatumGetrouwd] = "j";
    IndGezamenlijk.T[G(503)] = 10000;
    IndDatums[0] = "01011980";
    IndDatums[1] = "01011970";  // the partner is older
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(IndGezamenlijk.Pct[G(503)], 0);
    EXPECT_EQ(IndGezamenlijk.B[G(503)], 10000);
    IndDatums[1] = "01011990";
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(IndGezamenlijk.Pct[G(503)], 100);
    EXPECT_EQ(IndGezamenlijk.A[G(503)], 10000);
}

TEST_F(VolgendJaarBerekeningTest, BalanceAndAllowance) {
    P(0, 11) = 20000;
    P(0, 15) = 5000;   // other work: the only part with an own contribution
    P(0, 107) = 500;
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(P(0, 29), 25000);
    EXPECT_EQ(P(0, 59), 25000);
    EXPECT_EQ(P(0, 104), P(0, 121));
    EXPECT_EQ(P(0, 122), P(0, 103) - P(0, 104));
    EXPECT_EQ(P(0, 109), P(0, 122) - 500);
    EXPECT_EQ(P(0, 110), P(0, 109));
    EXPECT_EQ(P(1, 103), 0);
    EXPECT_EQ(P(1, 121), 0);
    EXPECT_GT(P(0, 25), 0);
    EXPECT_EQ(P(0, 174), 5000);
    EXPECT_EQ(P(0, 176), 58311 - 20000);
    EXPECT_EQ(P(0, 133), 5000);
    EXPECT_EQ(P(0, 134), BijdrageZvwPercentage2021(5000));
    // Box 3 base above the allowance limit: no allowance.
    P(0, 70) = 200000;
    BerekenIndicatieVolgendJaar();
    EXPECT_GT(IndGezamenlijk.T[G(510)], Grensbedrag2021(false));
    EXPECT_EQ(P(0, 25), 0);
    EXPECT_GT(P(0, 102), 0);
}
