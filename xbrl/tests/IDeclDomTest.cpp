// The domestic and foreign liability sets: preserved incomes routed by their part of the year, the months
// of foreign liability only when asked, and dividend-tax rows suppressed by a negative amount.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/IDeclDom.h"
#include "xbrl/IDeclFor.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlFixtures.h"
#include "xbrl/tests/XbrlSetHulp.h"

namespace {

class IDeclDomTest : public xbrlfixtures::XbrlFixture {
protected:
    // Both liability sets of person 0 as "prefix name value", tuples as "prefix <name"; the builder's
    // messages in Meldingen.
    std::vector<std::string> Feiten() {
        xbrlfixtures::XbrlSetBouw s(false);
        s.b.AddTuple(std::make_unique<TIDeclDom>(), "", -1);
        s.b.AddTuple(std::make_unique<TIDeclFor>(), "", -1);
        EXPECT_TRUE(s.Bouw());
        Meldingen = s.Meldingen();
        return xbrlfixtures::XbrlSetFeiten(s.b, {.prefix = true, .sluiten = false});
    }
    static std::vector<std::string> Met(const std::vector<std::string>& f, const std::string& deel) {
        return xbrlfixtures::XbrlMet(f, deel);
    }
    std::vector<std::string> Meldingen;
};

TEST_F(IDeclDomTest, MigrantDelenVanHetJaar) {
    BouwMigrant();
    ASSERT_TRUE(IsMBiljet[0]);
    for (const char* soort : {"e", "f", "a", "x"}) {
        TKaart& k = xbrlfixtures::XbrlKaart("4580.00", "A", {{1, 1000}}, (std::string("Lijfrente ") + soort).c_str());
        k.Codeteken = soort;
    }
    for (const char* soort : {"g", "h"}) {
        TKaart& k = xbrlfixtures::XbrlKaart("4590.00", "A", {{1, 500}}, (std::string("Belang ") + soort).c_str());
        k.Codeteken = soort;
    }
    auto f = Feiten();
    EXPECT_EQ(Met(f, "InsuranceCompanyName"),
              (std::vector<std::string>{"IDeclDom bd-i:PreservedIncomeAnnuityClaimInsuranceCompanyName Lijfrente e",
                                        "IDeclFor bd-i:PreservedIncomeAnnuityClaimInsuranceCompanyName Lijfrente f"}));
    EXPECT_EQ(Met(f, "SubstantialInterestDescription"),
              (std::vector<std::string>{"IDeclDom bd-i:PreservedIncomeFromSubstantialInterestDescription Belang g",
                                        "IDeclFor bd-i:PreservedIncomeFromSubstantialInterestDescription Belang h"}));
    // The months: always in the domestic set, in the foreign set only with code 12081 "j". No profit: no
    // taxable profit of the migration year.
    EXPECT_EQ(Met(f, "TaxLiabilityNumberOfMonths").size(), 1u);
    EXPECT_TRUE(Met(f, "TaxableProfitMigrationYear").empty());
    PersoonsCode(0, 12081) = "j";
    f = Feiten();
    EXPECT_EQ(Met(f, "TaxLiabilityNumberOfMonths").size(), 2u);
    EXPECT_EQ(Met(f, "IDeclFor bd-i:TaxLiabilityNumberOfMonths").size(), 1u);
}

TEST_F(IDeclDomTest, NegatieveDividendbelastingGeeftWaarschuwing) {
    BouwAlleenstaande();
    const int v = BerekeningsVariant[0];
    T(v, 0, 584) = 75;
    xbrlfixtures::XbrlKaart("0980.00", "A", {{3, -50}}, "Dividend A");
    const auto f = Feiten();
    EXPECT_EQ(Met(f, "AdvanceLeviedGamblingTaxAndDividendTaxPartyShare"),
              std::vector<std::string>{"IDeclDom bd-i:AdvanceLeviedGamblingTaxAndDividendTaxPartyShare 75"});
    EXPECT_TRUE(Met(f, "<bd-t:AdvanceLeviedGamblingTaxAndDividendTaxDomesticTaxpayerSpecification").empty());
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_NE(Meldingen[0].find(" bevat negatief bedrag (en wordt niet verstuurd). Het totaalbedrag wordt wel verstuurd."),
              std::string::npos);
}

}  // namespace
