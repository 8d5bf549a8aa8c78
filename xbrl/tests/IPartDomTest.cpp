// The liability sets in the Netherlands of the person and the partner's five liability sets: conditions on
// the person's flags and the fiscal partnership, values from the partner's period record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "xbrl/IDeclDomNL.h"
#include "xbrl/IDeclForNL.h"
#include "xbrl/IPartDom.h"
#include "xbrl/IPartDomAbr.h"
#include "xbrl/IPartDomNL.h"
#include "xbrl/IPartFor.h"
#include "xbrl/IPartForNL.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlFixtures.h"
#include "xbrl/tests/XbrlSetHulp.h"

namespace {

class IPartDomTest : public xbrlfixtures::XbrlFixture {
protected:
    void TearDown() override {
        IsMBiljet = IsCBiljet = IsCofMBiljet = {false, false, false};
        IsKwalificerend = {false, false};
        KorteWaardetabel = {};
        XbrlFixture::TearDown();
    }
    // Every set with facts by its context prefix, each fact as "name value".
    std::vector<std::string> Feiten() {
        xbrlfixtures::XbrlSetBouw s(true);
        s.b.AddTuple(std::make_unique<TIDeclDomNL>(), "", -1);
        s.b.AddTuple(std::make_unique<TIDeclForNL>(), "", -1);
        s.b.AddTuple(std::make_unique<TIPartDom>(), "", -1);
        s.b.AddTuple(std::make_unique<TIPartDomNL>(), "", -1);
        s.b.AddTuple(std::make_unique<TIPartDomAbr>(), "", -1);
        s.b.AddTuple(std::make_unique<TIPartFor>(), "", -1);
        s.b.AddTuple(std::make_unique<TIPartForNL>(), "", -1);
        EXPECT_TRUE(s.Bouw());
        return xbrlfixtures::XbrlSetFeiten(s.b, {.prefix = true});
    }
    // Int32 number n of person p's period record.
    static void Getal(int p, int n, Int32 w) {
        KorteWaardetabel[static_cast<std::size_t>(p)][static_cast<std::size_t>(n / 70)][static_cast<std::size_t>(n % 70)] = w;
    }
};

TEST_F(IPartDomTest, PartnerschapEnBiljet) {
    BouwPartners();
    KorteWaardetabel = {};
    // The partner's entries (entry e is number e + 39) and word 32.
    Getal(1, 22 + 39, 220);
    Getal(1, 12 + 39, 120);
    Getal(1, 92 + 39, 920);
    Getal(1, 82 + 39, 820);
    Getal(1, 123 + 39, 1230);
    Getal(1, 32, 32);
    T(0, 1, 533) = 5330;
    // The person's own entries for the qualifying sets.
    Getal(0, 12 + 39, 12);
    Getal(0, 82 + 39, 82);
    IsMBiljet[0] = IsCofMBiljet[0] = true;
    IsKwalificerend[0] = true;
    struct Geval {
        Int32 status;
        std::vector<std::string> verwacht;
    };
    const std::vector<std::string> eigen = {"IDeclDomNL bd-i:SavingsAndInvestmentsAssets 12",
                                            "IDeclForNL bd-i:SavingsAndInvestmentsAssets 82"};
    auto met = [&](std::vector<std::string> partner) {
        std::vector<std::string> r = eigen;
        r.insert(r.end(), partner.begin(), partner.end());
        return r;
    };
    const std::vector<Geval> gevallen = {
        {0, met({})},
        {1, met({"IPartDom bd-i:SavingsAndInvestmentsBenefitsMigrationYear 220",
                 "IPartDomNL bd-i:SavingsAndInvestmentsAssets 120"})},
        {2, met({"IPartDom bd-i:SavingsAndInvestmentsBenefitsMigrationYear 220",
                 "IPartDomNL bd-i:SavingsAndInvestmentsAssets 120", "IPartDomAbr bd-i:ImmovablePropertyValueBox3 5330",
                 "IPartDomAbr bd-i:YieldForfaitYieldTaxBase 32", "IPartFor bd-i:IncomeProvisionExpensesNegative 1230",
                 "IPartFor bd-i:SavingsAndInvestmentsBenefitsMigrationYear 920",
                 "IPartForNL bd-i:SavingsAndInvestmentsAssets 820"})},
    };
    for (const Geval& g : gevallen) {
        PartnerStatus = g.status;
        EXPECT_EQ(Feiten(), g.verwacht) << g.status;
    }
    // A C return: no M-return facts, the foreign ones stay.
    PartnerStatus = 2;
    IsMBiljet[0] = false;
    IsCBiljet[0] = true;
    EXPECT_EQ(Feiten(), (std::vector<std::string>{"IDeclForNL bd-i:SavingsAndInvestmentsAssets 82",
                                                  "IPartFor bd-i:IncomeProvisionExpensesNegative 1230",
                                                  "IPartForNL bd-i:SavingsAndInvestmentsAssets 820"}));
}

}  // namespace
