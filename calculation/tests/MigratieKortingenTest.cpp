// A migrant's tax credits as the recalculation writes them, on whole returns entered as the program enters
// them (calculation/tests/MigratieAangiften.h).
#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/tests/MigratieAangiften.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

using namespace migratieaangiften;

class MigratieKortingen : public ::testing::Test {
protected:
    void TearDown() override {
        proefaangiften::NieuweLegeAangifte();
        RekenAllesDoor();
    }
};

// A migrant who does not qualify has the tax part of the general credit for his Dutch period alone, also when he
// was liable to Dutch tax in his foreign period (code 12076 "j", which the check before sending asks of whoever
// had wages there): a foreign taxpayer who does not qualify has no tax part of it abroad. His premium parts stay
// those of the whole year he was insured, and his earned-income credit the year's: he lived in the EU.
//
// By hand from the 2020 rules: the general credit is 2.711 less 5,672 % of the income above 20.711 (the
// reduction rounded down); its tax part is 9,70 / 37,35 of it, its premium parts 27,65 / 37,35 (AOW 17,90, Anw
// 0,10, Wlz 9,65). The Dutch period is counted in days of 30 a month. A credit split over part of the year has
// each part rounded up to a whole euro, as every credit split over the year is: the tax part apart from the
// premium parts together, in the taxpayer's favour, not their sum to the nearest euro (which would give 1.305,
// 1.832, 1.626 and 1.612 below). The same migrant without Dutch income abroad got 1.306 already:
//   left 29 February, Dutch period 1-1 to 28-2 = 58 days, wages 9.000 + 30.084 = 39.084: 2.711 - 1.042 = 1.669;
//     tax part 433,45 x 58/360 = 69,83 -> 70, premium parts 1.235,55 -> 1.236: 1.306 (was 1.669);
//   came 30 September, 30-9 to 31-12 = 91 days, wages 20.000 + 8.440 = 28.440: 2.711 - 438 = 2.273;
//     590,31 x 91/360 = 149,22 -> 150, 1.682,69 -> 1.683: 1.833 (was 2.273);
//   left 1 January, no Dutch day, wages 29.780 abroad: 2.711 - 514 = 2.197; 0 + 1.626,43 -> 1.627 (was 2.197);
//   came 31 December, one day, wages 150 + 30.000 = 30.150: 2.711 - 535 = 2.176;
//     565,12 x 1/360 = 1,57 -> 2, 1.610,88 -> 1.611: 1.613 (was 2.176).
// The earned-income credit of 39.084: the maximum 3.819 less 6 % of 4.130 above 34.954 (247): 3.572.
TEST_F(MigratieKortingen, AMigrantWhoDoesNotQualifyHasTheGeneralCreditsTaxPartForHisDutchPeriodAlone) {
    struct Geval {
        const char *Richting, *Datum;
        Int32 Loon, LoonBuitenland;
        const char* Belastingplichtig;  // code 12076
        Int32 Dagen, Algemeen;
    };
    const Geval Gevallen[] = {
        {"e", "29022020", 9000, 30084, "j", 58, 1306},
        {"i", "30092020", 20000, 8440, "j", 91, 1833},
        {"e", "01012020", 0, 29780, "j", 0, 1627},
        {"i", "31122020", 150, 30000, "j", 1, 1613},
        // Without the answer the credit was worked so already.
        {"e", "29022020", 9000, 30084, "", 58, 1306},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Richting) + " " + G.Datum + " " + G.Belastingplichtig);
        BelastingplichtigeMigrant(G.Richting, G.Datum, G.Loon, G.LoonBuitenland);
        PersoonsCode(0, 12076) = G.Belastingplichtig;
        RekenAllesDoor();
        ASSERT_EQ(BerekeningsVariant[0], 2);
        EXPECT_EQ(T(2, 0, 802), G.Dagen);
        EXPECT_EQ(T(2, 0, 803), G.Dagen);
        EXPECT_EQ(T(2, 0, 481), G.Algemeen);
        EXPECT_EQ(T(0, 0, 481), G.Algemeen);
    }
    BelastingplichtigeMigrant("e", "29022020", 9000, 30084);
    RekenAllesDoor();
    EXPECT_EQ(T(2, 0, 806), 360);
    EXPECT_EQ(T(2, 0, 482), 3572);
}

// The earned-income credit's tax part of a foreign taxpayer who does not qualify is given abroad only to one who
// lives in a member state of the EU or the EEA, in Switzerland or on the BES islands (his country code among
// those of code 12004). A migrant living elsewhere has it for his Dutch period alone, where he lived here; his
// premium parts stay those of the whole year he was insured.
//
// By hand from the 2020 rules (the credit 2,812 % of the income up to 279, plus 28,812 % above 9.921 up to
// 3.595, plus 1,656 % above 21.430 up to 3.819, each step rounded up; less 6 % above 34.954): its tax part is
// 9,70 / 37,35 of it, its premium parts 27,65 / 37,35, each part of a part-year credit rounded up:
//   left 29 February, 58 days, earned income 39.084: 3.819 - 247 = 3.572; tax part 927,66, premium parts
//     2.644,34 -> 2.645; abroad only in the EU etc. the whole tax part (928, the sum limited to 3.572),
//     elsewhere 927,66 x 58/360 = 149,45 -> 150: 2.795;
//   came 30 September, 91 days, 28.440: 279 + 3.316 (to 3.595) + 116,09 -> 117 = 3.712; tax part 964,02,
//     premium parts 2.747,98 -> 2.748; whole 3.712, elsewhere 964,02 x 91/360 = 243,68 -> 244: 2.992;
//   left 1 January, no Dutch day, 29.780 abroad: 3.595 + 138,28 -> 139 = 3.734; premium parts 2.764,27 ->
//     2.765; whole 3.734, elsewhere no tax part: 2.765.
TEST_F(MigratieKortingen, AMigrantWhoDoesNotQualifyHasTheEarnedIncomeCreditsTaxPartAbroadOnlyWhereHeLivesInTheEu) {
    struct Geval {
        const char *Richting, *Datum;
        Int32 Loon, LoonBuitenland;
        const char* Woonland;  // text item 10151
        Int32 Dagen, Arbeidskorting;
        const char* NonDiscriminatie = "";  // code 12077
    };
    const Geval Gevallen[] = {
        {"e", "29022020", 9000, 30084, "USA", 58, 2795},
        {"e", "29022020", 9000, 30084, "DEU", 360, 3572},
        {"e", "29022020", 9000, 30084, "CHE", 360, 3572},
        {"e", "29022020", 9000, 30084, "BES", 360, 3572},
        {"e", "29022020", 9000, 30084, "usa", 58, 2795},
        {"i", "30092020", 20000, 8440, "USA", 91, 2992},
        {"i", "30092020", 20000, 8440, "NOR", 360, 3712},
        {"e", "01012020", 0, 29780, "CAN", 0, 2765},
        {"e", "01012020", 0, 29780, "BEL", 360, 3734},
        // No country entered yet, which the check before sending asks for: the credit stays whole. So it does
        // for one who claims the non-discrimination rule of Suriname or Aruba, which the check asks him to.
        {"e", "29022020", 9000, 30084, "", 360, 3572},
        {"e", "29022020", 9000, 30084, "SUR", 360, 3572, "j"},
        {"e", "29022020", 9000, 30084, "SUR", 58, 2795, "n"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Richting) + " " + G.Datum + " " + G.Woonland);
        BelastingplichtigeMigrant(G.Richting, G.Datum, G.Loon, G.LoonBuitenland);
        PersoonsTekst(0, 10151) = G.Woonland;
        PersoonsCode(0, 12077) = G.NonDiscriminatie;
        RekenAllesDoor();
        ASSERT_EQ(BerekeningsVariant[0], 2);
        EXPECT_EQ(T(2, 0, 806), G.Dagen);
        EXPECT_EQ(T(2, 0, 482), G.Arbeidskorting);
    }
    // The combination credit of a child born in 2015 follows the same days: 11,45 % of 39.084 above 5.072,
    // at most 2.881; its tax part 748,22, its premium parts 2.132,78 -> 2.133. Elsewhere 748,22 x 58/360 =
    // 120,55 -> 121: 2.254.
    for (const char* Woonland : {"USA", "DEU"}) {
        SCOPED_TRACE(Woonland);
        BelastingplichtigeMigrant("e", "29022020", 9000, 30084);
        PersoonsTekst(0, 10151) = Woonland;
        PersoonsTekst(0, 10038) = "01062015";
        RekenAllesDoor();
        EXPECT_EQ(T(2, 0, 484), AnsiString(Woonland) == "USA" ? 2254 : 2881);
    }
    // One who qualifies has it whole, wherever the check sends him to mend his country.
    BelastingplichtigeMigrant("e", "29022020", 9000, 30084);
    PersoonsTekst(0, 10151) = "USA";
    PersoonsCode(0, 12079) = "j";
    RekenAllesDoor();
    ASSERT_EQ(BerekeningsVariant[0], 0);
    EXPECT_EQ(T(0, 0, 806), 360);
    EXPECT_EQ(T(0, 0, 482), 3572);
}

}  // namespace
