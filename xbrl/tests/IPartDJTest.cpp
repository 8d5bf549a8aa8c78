// The partner set of the return message: particulars, thresholds income by the fiscal partnership and the
// partner's form, the income ratio, the training expenses with the partner's study years, the tax-free
// allowance.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/StudieRegel.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/IPartDJ.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlFixtures.h"
#include "xbrl/tests/XbrlSetHulp.h"

namespace {

class IPartDJTest : public xbrlfixtures::XbrlFixture {
protected:
    void TearDown() override {
        for (int i = 0; i < StudiePeriodenPerPersoon; ++i) ZetStudiePeriode(1, i, TStudieRij{});
        for (int g = 0; g < StudieJarenPerPersoon; ++g) ZetStudieJaar(1, g, TStudiejaarTotaal{});
        IsCofMBiljet = {false, false, false};
        IsKwalificerend = {false, false};
        XbrlFixture::TearDown();
    }
    // The filer's partner set as "name value", tuples as "<name" and ">"; the instance passes the checker.
    std::vector<std::string> Feiten() {
        xbrlfixtures::XbrlSetBouw s(true);
        s.b.AddTuple(std::make_unique<TIPartDJ>(), "", -1);
        EXPECT_TRUE(s.Bouw());
        return xbrlfixtures::XbrlSetFeiten(s.b, {.alleenEerste = true});
    }
    static std::vector<std::string> Met(const std::vector<std::string>& f, const std::string& deel) {
        return xbrlfixtures::XbrlMet(f, deel);
    }
    // The partner's training expenses in the first variant, with the filer's deduction in the joint one.
    static void Studiekosten() {
        T(1, 0, 384) = 1;
        T(0, 1, 384) = 500;
        T(0, 1, 385) = 100;
        T(0, 1, 382) = 750;
    }
};

TEST_F(IPartDJTest, PartnerschapBepaaltDrempelsStudiekostenEnVerhouding) {
    BouwPartners();
    Studiekosten();
    IsCofMBiljet[0] = true;
    IsKwalificerend[0] = true;
    K(1, 2, 136) = 80;
    struct Geval {
        Int32 status;
        bool drempels, verhouding;
    };
    for (const Geval& g : {Geval{0, false, false}, Geval{1, false, true}, Geval{2, true, true}, Geval{3, true, true}}) {
        PartnerStatus = g.status;
        const auto f = Feiten();
        EXPECT_EQ(Met(f, "bd-i:IncomeThreshold ").size(), g.drempels ? 1u : 0u) << g.status;
        EXPECT_EQ(Met(f, "TrainingExpensesDeductibleAmount").size(), g.drempels ? 1u : 0u) << g.status;
        EXPECT_EQ(Met(f, "IncomeRatioNetherlandsWorld"),
                  g.verhouding ? std::vector<std::string>{"bd-i:IncomeRatioNetherlandsWorld 80"} : std::vector<std::string>{})
            << g.status;
    }
    // A threshold entry of 100 is raised to the legal threshold of 250.
    PartnerStatus = 2;
    EXPECT_EQ(Met(Feiten(), "TrainingExpenses"),
              (std::vector<std::string>{"bd-i:TrainingExpensesDeductibleAmount 500", "bd-i:TrainingExpensesThreshold 250",
                                        "bd-i:TrainingExpensesTotal 750"}));
}

// A partner all of whose income lies in the Netherlands: 100 percent goes as it is, as 95 does.
TEST_F(IPartDJTest, AllOfThePartnersIncomeInTheNetherlandsGoesAsAHundredPercent) {
    BouwPartners();
    IsCofMBiljet[0] = true;
    IsKwalificerend[0] = true;
    PartnerStatus = 1;
    for (const auto& [Aandeel, Feit] : {std::pair{100, "100"}, std::pair{95, "95"}}) {
        K(1, 2, 136) = Aandeel;
        EXPECT_EQ(Met(Feiten(), "IncomeRatioNetherlandsWorld"),
                  std::vector<std::string>{std::string("bd-i:IncomeRatioNetherlandsWorld ") + Feit});
    }
}

// The parts of a C or M partner's threshold income come from her short table; the threshold income itself is
// her own whatever her form (the one her own message sends), not the short table's world entry 138.
TEST_F(IPartDJTest, CofMPartnerUitDeKorteTabel) {
    BouwPartners();
    ASSERT_EQ(FiscaalPartnerschapStatus(), 2);
    K(1, 2, 138) = 111;
    K(1, 2, 102) = 222;
    K(1, 2, 130) = 333;
    auto f = Feiten();
    EXPECT_EQ(Met(f, "RelatedToThreshold"), (std::vector<std::string>{"bd-i:WagesPresentWorkRelatedToThreshold 20000"}));
    EXPECT_EQ(Met(f, "bd-i:IncomeThreshold "), (std::vector<std::string>{"bd-i:IncomeThreshold 20000"}));
    IsCofMBiljet[1] = true;
    f = Feiten();
    EXPECT_EQ(Met(f, "Threshold "), (std::vector<std::string>{"bd-i:IncomeThreshold 20000",
                                                              "bd-i:WagesPresentWorkRelatedToThreshold 222",
                                                              "bd-i:SavingsAndInvestmentsBenefitsRelatedToThreshold 333"}));
}

TEST_F(IPartDJTest, StudiejarenVanDePartner) {
    BouwPartners();
    Studiekosten();
    T(0, 1, 809) = 900;
    T(0, 1, 811) = 1200;
    // Year 1 without a deduction: an empty tuple, pruned. Year 3 with two periods of its own and one of
    // another year.
    TStudiejaarTotaal leeg;
    leeg.Jaar = 2017;
    ZetStudieJaar(1, 0, leeg);
    TStudiejaarTotaal j;
    j.JaarTekst = "2019/2020";
    j.Jaar = 2019;
    j.SomBedragen = 1200;
    j.SomIngevuld = 900;
    j.Kleinste = 900;
    ZetStudieJaar(1, 2, j);
    TStudieRij a;
    a.Code = "m";
    a.Studiejaar = 2019;
    a.Begindatum = "01092019";
    a.Einddatum = "31122019";
    a.Bedrag = 400;
    ZetStudiePeriode(1, 1, a);
    TStudieRij b = a;
    b.Studiejaar = 2018;
    ZetStudiePeriode(1, 2, b);
    TStudieRij c = a;
    c.Code = "h";
    c.Begindatum = "01012020";
    c.Einddatum = "31082020";
    c.Bedrag = 800;
    ZetStudiePeriode(1, 4, c);
    const auto f = Feiten();
    const auto begin = std::find(f.begin(), f.end(), "bd-i:LoanFinalStudyYearDeductableAmountTotal 900");
    ASSERT_NE(begin, f.end());
    EXPECT_EQ(std::vector<std::string>(begin, begin + 21),
              (std::vector<std::string>{"bd-i:LoanFinalStudyYearDeductableAmountTotal 900",
                                        "<bd-t:LoanFinalStudyYearDataSpecification",
                                        "bd-i:LoanFinalStudyYearDataDeductableAmount 900",
                                        "bd-i:LoanFinalStudyYearDataForfaitAmountTotal 1200",
                                        "bd-i:LoanFinalStudyYearDataLoanFinalAmount 900",
                                        "bd-i:LoanFinalStudyYearDataStudyYear 2019/2020",
                                        "<bd-t:LoanFinalStudyYearPeriodSpecification",
                                        "bd-i:LoanFinalStudyYearPeriodEndDate 2019-12-31",
                                        "bd-i:LoanFinalStudyYearPeriodForfaitAmount 400",
                                        "bd-i:LoanFinalStudyYearPeriodStartDate 2019-09-01",
                                        "bd-i:LoanFinalStudyYearPeriodTrainingType MBO",
                                        ">",
                                        "<bd-t:LoanFinalStudyYearPeriodSpecification",
                                        "bd-i:LoanFinalStudyYearPeriodEndDate 2020-08-31",
                                        "bd-i:LoanFinalStudyYearPeriodForfaitAmount 800",
                                        "bd-i:LoanFinalStudyYearPeriodStartDate 2020-01-01",
                                        "bd-i:LoanFinalStudyYearPeriodTrainingType HBO/WO",
                                        ">",
                                        ">",
                                        "bd-i:LoanFinalStudyYearForfaitAmountTotal 1200",
                                        "bd-i:AssetsAndLiabilitiesPrivateTaxFreeAllowance 30846"}));
    EXPECT_EQ(Met(f, "<bd-t:LoanFinalStudyYearDataSpecification").size(), 1u);
}

TEST_F(IPartDJTest, GeenOverlijdensdatumEnGeenWoonlandBinnenland) {
    BouwPartners();
    const auto f = Feiten();
    EXPECT_TRUE(Met(f, "DeceasedDate").empty());
    EXPECT_TRUE(Met(f, "CountryCodeOtherCountryPartnerTaxPurposes").empty());
    EXPECT_EQ(Met(f, "DateOfBirth"), (std::vector<std::string>{"bd-i:DateOfBirth 1972-01-01"}));
}

}  // namespace
