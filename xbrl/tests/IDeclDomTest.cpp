// The domestic and foreign liability sets: preserved incomes routed by their part of the year, the months
// of foreign liability only when asked, dividend-tax rows suppressed by a negative amount and the incomes
// taxed elsewhere at a limited rate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "returndata/AangifteTabellen.h"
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

// The two limited-rate incomes of the person's record: a row per non-zero amount, only on a C or M return.
// The recalculation puts the country codes in upper case.
TEST_F(IDeclDomTest, BeperktTariefRijen) {
    enum class Aangifte { Binnenland, Migrant, CBiljet };
    const std::vector<std::string> tweedeRij = {
        "IDeclFor <bd-t:TaxationElsewhereLimitedRateForeignTaxpayerSpecification",
        "IDeclFor bd-i:TaxationElsewhereLimitedRateCountryCode BEL",
        "IDeclFor bd-i:TaxationElsewhereLimitedRateIncomeAmount 1200",
        "IDeclFor bd-i:TaxationElsewhereLimitedRateIncomeDescription Royalty",
        "IDeclFor bd-i:TaxationElsewhereLimitedRatePercentage 0.00"};
    std::vector<std::string> beide = {
        "IDeclFor <bd-t:TaxationElsewhereLimitedRateForeignTaxpayerSpecification",
        "IDeclFor bd-i:TaxationElsewhereLimitedRateCountryCode DEU",
        "IDeclFor bd-i:TaxationElsewhereLimitedRateIncomeAmount 2500",
        "IDeclFor bd-i:TaxationElsewhereLimitedRateIncomeDescription Dividend Duitsland",
        "IDeclFor bd-i:TaxationElsewhereLimitedRatePercentage 12.50"};
    beide.insert(beide.end(), tweedeRij.begin(), tweedeRij.end());
    struct Geval {
        const char* naam;
        Aangifte aangifte;
        Int32 bedrag1, bedrag2;
        const char* land2;
        std::vector<std::string> verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"M: beide rijen", Aangifte::Migrant, 2500, 1200, "BEL", beide},
        {"M: alleen de tweede, kleine letters", Aangifte::Migrant, 0, 1200, "bel", tweedeRij},
        {"M: geen bedragen", Aangifte::Migrant, 0, 0, "BEL", {}},
        {"C: beide rijen", Aangifte::CBiljet, 2500, 1200, "BEL", beide},
        {"binnenlands belastingplichtige", Aangifte::Binnenland, 2500, 1200, "BEL", {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TearDown();
        SetUp();
        PersoonsTekst(0, 10163) = "Dividend Duitsland";
        PersoonsTekst(0, 10165) = "DEU";
        PersoonsItem(0, 6045) = g.bedrag1;
        PersoonsTekst(0, 10164) = "Royalty";
        PersoonsTekst(0, 10166) = g.land2;
        PersoonsItem(0, 6046) = g.bedrag2;
        AndereTariefpercentages[0] = {12.5L, 0};
        if (g.aangifte == Aangifte::Migrant) {
            BouwMigrant();
        } else {
            BouwAlleenstaande();
            // A foreign taxpayer's return, as the recalculation marks it.
            if (g.aangifte == Aangifte::CBiljet) IsBuitenlands[0] = IsCBiljet[0] = IsCofMBiljet[0] = true;
        }
        EXPECT_EQ(Met(Feiten(), "TaxationElsewhereLimitedRate"), g.verwacht);
        AndereTariefpercentages = {};
    }
}

}  // namespace
