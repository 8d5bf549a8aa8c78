// The report's box-3 sections, each printed alone from figures set as the recalculation leaves them: the
// lines worked out by hand from the sections' description (blanks run together, empty lines left out).
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "calculation/Namenkaart.h"
#include "calculation/Rekentabbladen.h"
#include "documents/Documentafdrukken.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/RapportFixture.h"
#include "documents/tests/KorteRegels.h"
#include "print/state/AfdrukStatus.h"

namespace {

using namespace aangiftefixtures;
using SparenRegels = std::vector<std::string>;

// Fixture for the tests of the box-3 routines. The tests write amounts straight into the item
// table and set the global flags themselves, so no calculation runs first. Each expected figure
// comes either from the test's own input or from a line the routine prints for a missing value.
class RapportSparen : public RapportFixture {
protected:
    void SetUp() override {
        RapportFixture::SetUp();
        Persoon(0, "J.", "Jansen", "01021970", "123456782");
        for (int p = 0; p < 2; ++p) {
            // The third value runs 0, 4, 8, the same numbers the tests use as entity in Zet and as
            // the kind they pass to the print routines. For person 0 and k = 2 the row is {0, 0,
            // 8}, and the foreign-period amounts are stored with Zet(0, 8, ...).
            for (size_t k = 0; k < 3; ++k) Periodetabel[static_cast<size_t>(p)][k] = {0, p, static_cast<Int32>(4 * k)};
        }
    }
    // The tests leave these globals as they last set them; without this reset an M flag or a
    // variant of 1 would carry over into the next test. A test that sets another global of this
    // kind needs its reset here too.
    void TearDown() override {
        for (int p = 0; p < 2; ++p) {
            IsCBiljet[static_cast<size_t>(p)] = IsMBiljet[static_cast<size_t>(p)] = false;
            IsCofMBiljet[static_cast<size_t>(p)] = false;
            Persoonsvariant[static_cast<size_t>(p)] = 0;
            for (auto& r : Periodetabel[static_cast<size_t>(p)]) r = {};
        }
        GezamenlijkeBronbelasting = false;
        FactorItem193Gezet = false;
        PartnerAanwezig = 0;
        RapportFixture::TearDown();
    }
    static SparenRegels Rapport(const std::function<void()>& Routine) { return Als(2, Routine); }
    // Compares whole lines, not parts of them: "10.000" matches a total line that holds nothing
    // else, but not the bank line ending in the same amount.
    static bool Heeft(const SparenRegels& R, const std::string& Regel) {
        return std::find(R.begin(), R.end(), Regel) != R.end();
    }
};

// ---- the overview

TEST_F(RapportSparen, OverviewWithTheThirtyFirstDecemberColumn) {
    // The totals are items of their own and must agree with the parts: 293 is 10.000 + 5.000 =
    // 15.000, and 294 is the 12.000 of item 249 alone. Item 232 gets no end-of-year counterpart,
    // which is why the shares line expects a 0 in the second column.
    Zet(0, 0, {{229, 10000}, {249, 12000}, {232, 5000}, {293, 15000}, {294, 12000}, {864, 2000}, {874, 1500},
               {240, 2000}, {260, 1500}});
    const SparenRegels verwacht = {
        "Inkomen uit sparen en beleggen",
        "Bezittingen",
        "Waarde op Waarde op",
        "1 januari 31 december",
        "Bank- en spaartegoeden, premiedepots in Nederland 10.000 12.000",
        "Andere aandelen, obligaties e.d. 5.000 0",
        "+ --------- + ---------",
        "15.000 12.000",
        "~~~~~~~~~~~ ~~~~~~~~~~~",
        "Schulden",
        "Waarde op Waarde op",
        "1 januari 31 december",
        "Andere schulden 2.000 1.500",
        "+ --------- + ---------",
        "2.000 1.500",
        "~~~~~~~~~~~ ~~~~~~~~~~~",
    };
    EXPECT_EQ(Rapport([] { DrukBox3Overzicht(0, 0, false); }), verwacht);
    // Code 12090 "j" of the filer and a list of the person apart keep one column, whatever the values.
    const SparenRegels eenKolom = {
        "Inkomen uit sparen en beleggen",
        "Bezittingen",
        "Waarde op",
        "1 januari",
        "Bank- en spaartegoeden, premiedepots in Nederland 10.000",
        "Andere aandelen, obligaties e.d. 5.000",
        "+ ---------",
        "15.000",
        "~~~~~~~~~~~",
        "Schulden",
        "Waarde op",
        "1 januari",
        "Andere schulden 2.000",
        "+ ---------",
        "2.000",
        "~~~~~~~~~~~",
    };
    // The two reasons for a single column are tried separately: first the argument, before the
    // code is set, then the code with the argument back at false.
    EXPECT_EQ(Rapport([] { DrukBox3Overzicht(0, 0, true); }), eenKolom);
    PersoonsCode(0, 12090) = "j";
    EXPECT_EQ(Rapport([] { DrukBox3Overzicht(0, 0, false); }), eenKolom);
}

// The steps build on each other, because Zet leaves the items it does not name as they were. The
// 500 in item 294 from the first step is what the last step prints.
TEST_F(RapportSparen, OverviewEdges) {
    // Nothing without assets or debts on 1 January; the debts alone without the assets' heading.
    Zet(0, 0, {{294, 500}, {260, 0}});
    // With one column the 500 at the end of the year does not count, so the list is empty although
    // an amount is set.
    PersoonsCode(0, 12090) = "j";
    EXPECT_TRUE(Rapport([] { DrukBox3Overzicht(0, 0, false); }).empty());
    Zet(0, 0, {{240, 700}, {861, 700}});
    EXPECT_EQ(Rapport([] { DrukBox3Overzicht(0, 0, false); }),
              (SparenRegels{"Inkomen uit sparen en beleggen", "Schulden", "Waarde op", "1 januari",
                            "Schulden voor onroerende zaken in Nederland 700", "+ ---------", "700", "~~~~~~~~~~~"}));
    // Only an end-of-year value: the list with two columns shows it.
    PersoonsCode(0, 12090) = "";
    const SparenRegels r = Rapport([] { DrukBox3Overzicht(0, 0, false); });
    EXPECT_TRUE(Heeft(r, "Bezittingen")) << ::testing::PrintToString(r);
    // This is the total line: a total of zero reads NIHIL, whereas an asset line shows a plain 0.
    EXPECT_TRUE(Heeft(r, "NIHIL 500")) << ::testing::PrintToString(r);
}

TEST_F(RapportSparen, OverviewOfThePairInTheQualifyingVariant) {
    Zet(1, 2, {{229, 30000}, {293, 30000}});
    // The person's own amount differs from the pair's 30.000, so the printed figure tells which of
    // the two records was read.
    Zet(1, 0, {{229, 10000}, {293, 10000}});
    const SparenRegels paar = Rapport([] { DrukBox3Overzicht(1, 0, false); });
    EXPECT_EQ(paar, (SparenRegels{"Inkomen uit sparen en beleggen", "Bezittingen", "Van u en uw fiscale partner",
                                  "Waarde op", "1 januari", "Bank- en spaartegoeden, premiedepots in Nederland 30.000",
                                  "+ ---------", "30.000", "~~~~~~~~~~~"}));
    // This code switches the overview from the pair's record, entity 2, to the person's own,
    // entity 0; the call itself stays the same.
    PersoonsCode(0, 12091) = "j";
    const SparenRegels zelf = Rapport([] { DrukBox3Overzicht(1, 0, false); });
    EXPECT_EQ(zelf.at(2), "Van uzelf");
    EXPECT_TRUE(Heeft(zelf, "10.000"));
}

// ---- per period

TEST_F(RapportSparen, PeriodListsOfAnMReturn) {
    // Both flags are set by hand, as the tests do not rely on one following from the other.
    IsMBiljet[0] = IsCofMBiljet[0] = true;
    Zet(0, 4, {{229, 8000}, {293, 8000}});
    Zet(0, 8, {{230, 6000}, {875, 400}, {293, 6400}, {864, 1000}, {878, 300}, {240, 1300}});
    const SparenRegels verwacht = {
        "Inkomen uit sparen en beleggen",
        "Bezittingen",
        "Voor de periode dat u in Nederland woonde Waarde op",
        "1 januari",
        "Bank- en spaartegoeden, premiedepots in Nederland 8.000",
        "+ ---------",
        "8.000",
        "~~~~~~~~~~~",
        "Inkomen uit sparen en beleggen",
        "Bezittingen",
        "Voor de periode dat u in het buitenland woonde Waarde op",
        "1 januari",
        "Bank- en spaartegoeden, premiedepots in het buitenland 6.000",
        "Winstrechten 400",
        "+ ---------",
        "6.400",
        "~~~~~~~~~~~",
        "Schulden",
        "Voor de periode dat u in het buitenland woonde Waarde op",
        "1 januari",
        "Andere schulden 1.000",
        "Schulden voor winstrechten 300",
        "+ ---------",
        "1.300",
        "~~~~~~~~~~~",
    };
    // Both periods are printed in one capture, which also fixes that the second repeats the title
    // and that a period without debts gets no debts heading.
    EXPECT_EQ(Rapport([] {
                  DrukBox3Periode(0, 0, 4, false);
                  DrukBox3Periode(0, 0, 8, false);
              }),
              verwacht);
}

// As soon as either person files a C or M return, the overview of the other has one column.
TEST_F(RapportSparen, OneColumnWhenEitherPersonFilesCOrM) {
    Zet(0, 0, {{229, 10000}, {249, 12000}, {293, 10000}, {294, 12000}});
    EXPECT_TRUE(Heeft(Rapport([] { DrukSparenEnBeleggen(0, 0); }), "10.000 12.000"));
    // The flags are set for person 1 while the overview printed is that of person 0.
    IsCBiljet[1] = IsCofMBiljet[1] = true;
    const SparenRegels r = Rapport([] { DrukSparenEnBeleggen(0, 0); });
    // As the whole line must match, an end-of-year amount after the 10.000 would make this fail.
    EXPECT_TRUE(Heeft(r, "Bank- en spaartegoeden, premiedepots in Nederland 10.000")) << ::testing::PrintToString(r);
    EXPECT_FALSE(Heeft(r, "31 december"));
}

// ---- the benefit

TEST_F(RapportSparen, BenefitOfTheDutchPeriod) {
    IsMBiljet[0] = IsCofMBiljet[0] = true;
    // The figures follow one calculation: 8.000 - 5.000 = 3.000, split into 2.010 (67%) and 990
    // (33%); 0,07% of 2.010 is 1,4 and 5,28% of 990 is 52,3, so 1 + 52 = 53. The 500 for the
    // period is a free figure. Item 228 is filled to show that the sale correction stays out here.
    // With no debts, the threshold of 3.100 gives deductible debts of 0, not a negative amount.
    Zet(0, 4, {{293, 8000}, {244, 3100}, {273, 8000}, {274, 5000}, {279, 3000}, {844, 3000}, {847, 2010},
               {851, 1}, {848, 990}, {852, 52}, {278, 53}, {280, 500}, {228, 900}});
    const SparenRegels verwacht = {
        "Voordeel uit sparen en beleggen",
        "Alleen voor de periode dat u in Nederland woonde",
        "Waarde van de bezittingen op 1 januari 8.000",
        "Waarde van de schulden op 1 januari 0",
        "Drempel schulden 3.100",
        "- ---------",
        "Aftrekbare schulden 0",
        "- ---------",
        "Rendementsgrondslag 8.000",
        "Heffingvrij vermogen 5.000",
        "- ---------",
        "Grondslag sparen en beleggen 3.000",
        "67% van schijf 1 a 0,07% 3.000 2.010 1",
        "33% van schijf 1 a 5,28% 3.000 990 52",
        "+ ---------",
        "Voordeel uit sparen en beleggen 53",
        "Het voordeel uit sparen en beleggen voor deze periode 500",
        "~~~~~~~~~~~",
    };
    EXPECT_EQ(Rapport([] { DrukVoordeelSparenBeleggen(0, 0, 4); }), verwacht);
    // The other items keep their values, so it is the missing assets that suppress the section,
    // even with a benefit of 53 still stored.
    Zet(0, 4, {{293, 0}});
    EXPECT_TRUE(Rapport([] { DrukVoordeelSparenBeleggen(0, 0, 4); }).empty());
}

TEST_F(RapportSparen, BracketLines) {
    // Bracket 3 has no split: item 846 alone fills both amount columns, 10.000 and 10.000. In the
    // last case item 854 brings up the 79% line without the 21% line, so the two lines of bracket
    // 2 are decided separately.
    const struct {
        const char* Geval;
        std::initializer_list<std::pair<int, Int32>> Items;
        SparenRegels Verwacht;
    } gevallen[] = {
        {"bracket 1 always, even at 0", {},
         {"67% van schijf 1 a 0,07% 0 0 0", "33% van schijf 1 a 5,28% 0 0 0", "+ ---------"}},
        {"all three",
         {{844, 72797}, {847, 48774}, {848, 24023}, {851, 34}, {852, 1268}, {845, 5000}, {849, 1050}, {850, 3950},
          {853, 1}, {854, 209}, {846, 10000}, {855, 528}},
         {"67% van schijf 1 a 0,07% 72.797 48.774 34", "33% van schijf 1 a 5,28% 72.797 24.023 1.268",
          "21% van schijf 2 a 0,07% 5.000 1.050 1", "79% van schijf 2 a 5,28% 5.000 3.950 209",
          "100% van schijf 3 a 5,28% 10.000 10.000 528", "+ ---------"}},
        {"bracket 2 with its return only",
         {{854, 5}},
         {"67% van schijf 1 a 0,07% 0 0 0", "33% van schijf 1 a 5,28% 0 0 0", "79% van schijf 2 a 5,28% 0 0 5",
          "+ ---------"}},
    };
    for (const auto& g : gevallen) {
        // Clears the twelve bracket items first, since a case names just those it needs and would
        // otherwise print amounts of the case before.
        for (int n = 844; n <= 855; ++n) T(2, 5, n) = 0;
        for (const auto& [n, w] : g.Items) T(2, 5, n) = w;
        EXPECT_EQ(Rapport([] { DrukRendementPerSchijf(2, 5); }), g.Verwacht) << g.Geval;
    }
}

// The sale correction applies to the foreign period and to C returns only.
TEST_F(RapportSparen, SaleCorrection) {
    const struct {
        bool C;
        int Soort;
        bool Correctie;
    } gevallen[] = {{false, 0, false}, {true, 0, true}, {false, 4, false}, {false, 8, true}};
    // The amounts are the same in each case; the outcome depends on the C flag and the kind alone.
    // The M flags stay off, so kind 8 brings the correction by itself.
    for (const auto& g : gevallen) {
        IsCBiljet[0] = g.C;
        Zet(0, g.Soort, {{293, 1000}, {228, 2000}, {269, 4000}, {284, 100}, {268, 200}});
        const SparenRegels r = Rapport([&] { DrukVoordeelSparenBeleggen(0, 0, g.Soort); });
        const SparenRegels correctie = {"Correctie bezit wegens verkoop 2.000", "Bezittingen minus schulden 4.000",
                                        "Vermindering voordeel 100", "- ---------",
                                        "Het voordeel uit sparen en beleggen na correctie 200"};
        // Looks for the five lines as one unbroken run, in this order.
        const auto waar = std::search(r.begin(), r.end(), correctie.begin(), correctie.end());
        EXPECT_EQ(waar != r.end(), g.Correctie) << g.C << " " << g.Soort << ::testing::PrintToString(r);
    }
}

// With the pair's record the shares of the base are shown.
TEST_F(RapportSparen, BenefitOfThePair) {
    // Points the first period of person 0 at variant 1, entity 2, where the pair's amounts are put
    // below, instead of the person's own record from SetUp.
    Periodetabel[0][0] = {1, 2, 0};
    Zet(1, 2, {{293, 50000}, {273, 50000}, {274, 40000}, {279, 10000}});
    Zet(1, 1, {{279, 4000}});
    // The person's own share, 10.000 - 4.000 = 6.000. The bracket lines and the benefit of 250
    // come from this record and not from the pair's; items 847 and 851 are not set, hence the two
    // zeros after 6.000.
    Zet(1, 0, {{279, 6000}, {844, 6000}, {278, 250}});
    const SparenRegels r = Rapport([] { DrukVoordeelSparenBeleggen(1, 0, 0); });
    // Stops the test on a short list, where size() - 2 further down would wrap round.
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r.at(1), "Van u en uw fiscale partner");
    const SparenRegels deel = {"Grondslag sparen en beleggen 10.000", "Aandeel van uw fiscale partner in de grondslag 4.000",
                               "- ---------", "Uw aandeel in de grondslag 6.000", "67% van schijf 1 a 0,07% 6.000 0 0"};
    EXPECT_NE(std::search(r.begin(), r.end(), deel.begin(), deel.end()), r.end()) << ::testing::PrintToString(r);
    // The last line is the closing rule, so the benefit stands one before it.
    EXPECT_EQ(r.at(r.size() - 2), "Voordeel uit sparen en beleggen 250");
}

// ---- the attributions

TEST_F(RapportSparen, AttributionsOnlyInTheQualifyingVariantWithTheirFlags) {
    Zet(1, 0, {{557, 1200}, {543, 180}, {556, 0}, {542, 75}});
    EXPECT_TRUE(Rapport([] {
                    DrukToerekeningBronbelasting(0);
                    DrukToerekeningBox2EldersBelast(0);
                }).empty());
    GezamenlijkeBronbelasting = true;
    // The pair's box-2 income taxed elsewhere is split by the ratio of item 193.
    PartnerAanwezig = 2;
    FactorItem193Gezet = true;
    // The partner's 500 gives the pair an amount to divide while the person's own item 556 stays
    // 0; his line then reads NIHIL and the 500 does not appear.
    Zet(1, 1, {{556, 500}});
    // The flag for the withheld tax is on by now, but the person is still in variant 0, and that
    // alone keeps the section away.
    EXPECT_TRUE(Rapport([] { DrukToerekeningBronbelasting(0); }).empty());
    Persoonsvariant[0] = 1;
    EXPECT_EQ(Rapport([] {
                  DrukToerekeningBronbelasting(0);
                  DrukToerekeningBox2EldersBelast(0);
              }),
              (SparenRegels{"Toerekening bronbelasting", "In verband met verdeling van de rendementsgrondslag",
                            "Toegerekend inkomen 1.200", "Toegerekende bronbelasting 180",
                            "Toerekening box 2 elders belast", "In verband met verdeling van het inkomen van box 2",
                            "Toegerekend inkomen NIHIL", "Toegerekende bronbelasting 75"}));
}

}  // namespace
