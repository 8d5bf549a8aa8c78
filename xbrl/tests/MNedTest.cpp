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
#include "xbrl/tests/XbrlInstantieControle.h"

namespace {

class MNedTest : public xbrlfixtures::XbrlFixture {
protected:
    void TearDown() override {
        IsMBiljet = IsCBiljet = IsCofMBiljet = {false, false, false};
        XbrlFixture::TearDown();
    }
    // Both period sets of person 0 as "prefix name value"; the whole instance as Doc.
    std::vector<std::string> Feiten() {
        TZelXBuilder b(0, TXbrlInstellingen{});
        TXParams p(2);
        p.DeclarantNummer = "123456782";
        p.Start = p.VorigStart = "2020-01-01";
        p.Eind = p.VorigEind = "2020-12-31";
        p.DitJaar = "2020";
        p.VolgJaar = "2021";
        rt::StringList regels;
        b.Start(regels, p);
        b.AddTuple(std::make_unique<TMNed>(), "", -1);
        b.AddTuple(std::make_unique<TMAbroad>(), "", -1);
        EXPECT_TRUE(b.Build());
        Doc.clear();
        for (int i = 0; i < regels.count(); ++i) Doc += (i ? "\r\n" : "") + regels[i];
        xbrltest::InstantieInstellingen inst;
        inst.namespaces = xbrltest::InstantieNamespaces("http://www.nltaxonomie.nl");
        const auto uitslag = xbrltest::ControleerInstantie(Doc, inst);
        EXPECT_TRUE(uitslag.goed()) << uitslag.tekst();
        std::vector<std::string> r;
        for (const auto& h : b.Holders) {
            rt::StringList feiten;
            h->TaxData()->WriteXML(feiten);
            for (int i = 0; i < feiten.count(); ++i) {
                std::string l = feiten[i];
                l.erase(0, l.find_first_not_of(' '));
                if (l.rfind("</", 0) == 0) {
                    r.push_back(">");
                    continue;
                }
                const auto eind = l.find_first_of(" >");
                if (l[eind] == '>' && l.find("</", eind) == std::string::npos) {
                    r.push_back(h->TaxData()->GetContextPrefix() + " <" + l.substr(1, eind - 1));
                    continue;
                }
                const auto w = l.find('>') + 1;
                r.push_back(h->TaxData()->GetContextPrefix() + " " + l.substr(1, eind - 1) + " " +
                            l.substr(w, l.rfind("</") - w));
            }
        }
        return r;
    }
    std::string Doc;
};

TEST_F(MNedTest, PensioenaansprakenPerPeriode) {
    BouwAlleenstaande();
    // An M return after the recalculation: no box-3 question for its period entities.
    IsMBiljet[0] = true;
    TKaart& a = xbrlfixtures::XbrlKaart("4580.00", "A", {{1, 1000}, {3, 2}}, "Verzekeraar NL");
    a.TekstB = "P-1";
    a.Codeteken = "a";
    TKaart& c = xbrlfixtures::XbrlKaart("4580.00", "A", {{1, 2000}, {3, 1}}, "Verzekeraar DE");
    c.Codeteken = "c";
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
    xbrlfixtures::XbrlKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
    const auto f = Feiten();
    std::vector<std::string> nummers;
    for (const auto& l : f)
        if (l.find("AccountnumberBox3") != std::string::npos) nummers.push_back(l);
    EXPECT_EQ(nummers, (std::vector<std::string>{"IDeclNed bd-i:AssetBankAccountSavingsAccountnumberBox3 1 Spaarrekening",
                                                 "IDeclNed bd-i:AssetBankAccountSavingsAccountnumberBox3 2 Spaarrekening"}));
}

}  // namespace
