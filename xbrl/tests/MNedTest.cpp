// The Dutch-period and foreign-period sets: pension claims by period, numbered identical savings rows and
// the residence member of each set's contexts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calculation/Namenkaart.h"
#include "xbrl/MAbroad.h"
#include "xbrl/MNed.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlFixtures.h"
#include "xbrl/tests/XbrlSetHulp.h"

namespace {

// Builds both period sets in one message and checks which set each card ends up in and how equal
// descriptions are told apart. The tests fill cards, then call Feiten, which returns the facts of
// both sets with their prefix and leaves the message text in Doc for checks the fact list cannot
// make.
class MNedTest : public xbrlfixtures::XbrlFixture {
protected:
    // The return flags outlive a test, so the M flag set in a test is cleared here before the next
    // one runs.
    void TearDown() override {
        IsMBiljet = IsCBiljet = IsCofMBiljet = {false, false, false};
        XbrlFixture::TearDown();
    }
    // Both period sets of person 0 as "prefix name value"; the whole instance as Doc.
    std::vector<std::string> Feiten() {
        xbrlfixtures::XbrlSetBouw s(false);
        s.b.AddTuple(std::make_unique<TMNed>(), "", -1);
        s.b.AddTuple(std::make_unique<TMAbroad>(), "", -1);
        EXPECT_TRUE(s.Bouw());
        // The builder is local to this method, so the text is kept in the fixture for use after
        // the return.
        Doc = s.doc;
        return xbrlfixtures::XbrlSetFeiten(s.b, {.prefix = true});
    }
    std::string Doc;
};

TEST_F(MNedTest, PensioenaansprakenPerPeriode) {
    BouwAlleenstaande();
    // An M return after the recalculation: no box-3 question for its period entities.
    IsMBiljet[0] = true;
    // The code letter picks the set: a goes to IDeclNed, c to IDeclBuit. Entry 3 picks the flag: 2
    // makes FairValue true, 1 makes InOwnManagement true.
    TKaart& a = xbrlfixtures::XbrlKaart("4580.00", "A", {{1, 1000}, {3, 2}}, "Verzekeraar NL");
    a.TekstB = "P-1";
    a.Codeteken = "a";
    TKaart& c = xbrlfixtures::XbrlKaart("4580.00", "A", {{1, 2000}, {3, 1}}, "Verzekeraar DE");
    c.Codeteken = "c";
    // Code x belongs to neither set. The comparison of the whole list below proves that this card
    // yields no facts.
    TKaart& x = xbrlfixtures::XbrlKaart("4580.00", "A", {{1, 3000}}, "Elders");
    x.Codeteken = "x";
    const std::vector<std::string> nl = {
        "IDeclNed <bd-t:PreservedIncomePensionClaimSpecification",
        "IDeclNed bd-i:PreservedIncomePensionClaim 1000",
        "IDeclNed bd-i:PreservedIncomePensionClaimFairValue true",
        "IDeclNed bd-i:PreservedIncomePensionClaimInOwnManagement false",
        "IDeclNed bd-i:PreservedIncomePensionClaimInsuranceCompanyName Verzekeraar NL",
        "IDeclNed bd-i:PreservedIncomePensionClaimPolicyNumber P-1",
        "IDeclNed bd-i:PreservedIncomePensionClaimPremiumsPaid false",
        ">",
    };
    // No policy number is expected here, because this card's TekstB is not filled.
    const std::vector<std::string> buit = {
        "IDeclBuit <bd-t:PreservedIncomePensionClaimSpecification",
        "IDeclBuit bd-i:PreservedIncomePensionClaim 2000",
        "IDeclBuit bd-i:PreservedIncomePensionClaimFairValue false",
        "IDeclBuit bd-i:PreservedIncomePensionClaimInOwnManagement true",
        "IDeclBuit bd-i:PreservedIncomePensionClaimInsuranceCompanyName Verzekeraar DE",
        "IDeclBuit bd-i:PreservedIncomePensionClaimPremiumsPaid false",
        ">",
    };
    std::vector<std::string> verwacht = nl;
    verwacht.insert(verwacht.end(), buit.begin(), buit.end());
    EXPECT_EQ(Feiten(), verwacht);
    // Each set's facts carry its own residence member.
    EXPECT_NE(Doc.find("bd-dim-mem:Netherlands"), std::string::npos);
    EXPECT_NE(Doc.find("bd-dim-mem:Abroad"), std::string::npos);
}

TEST_F(MNedTest, GelijkeSpaarrekeningenGenummerd) {
    BouwAlleenstaande();
    // One card is added while two numbered facts are expected, so the outcome also depends on what
    // BouwAlleenstaande sets up.
    xbrlfixtures::XbrlKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
    const auto f = Feiten();
    std::vector<std::string> nummers;
    // The filter runs over both sets, so an account number under IDeclBuit would fail the
    // comparison too.
    for (const auto& l : f)
        if (l.find("AccountnumberBox3") != std::string::npos) nummers.push_back(l);
    EXPECT_EQ(nummers, (std::vector<std::string>{"IDeclNed bd-i:AssetBankAccountSavingsAccountnumberBox3 1 Spaarrekening",
                                                 "IDeclNed bd-i:AssetBankAccountSavingsAccountnumberBox3 2 Spaarrekening"}));
}

}  // namespace
