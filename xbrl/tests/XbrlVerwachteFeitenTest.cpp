// The messages of the four fixture returns, compared set by set with the facts worked out by hand in
// xbrl/tests/data/ (one file per fixture, person and tuple set), and each checked as an instance.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "calculation/tests/MigratieAangiften.h"
#include "calculation/tests/Proefaangiften.h"
#include "platform/rt/TestPaths.h"
#include "platform/rt/tests/TurkishLetters.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlFixtures.h"
#include "xbrl/tests/XbrlSetHulp.h"

namespace {

// One set's document lines as listing lines: "<bd-t:Name" and ">" around a tuple's members, and per fact
// its name, context, unit ("-" without) and value, separated by tabs.
std::vector<std::string> lijstVerwachtTest(const rt::StringList& regels) {
    std::vector<std::string> r;
    for (int i = 0; i < regels.count(); ++i) {
        const auto l = xbrlfixtures::XbrlLeesRegel(regels[i]);
        if (l.soort == xbrlfixtures::XbrlRegel::Soort::Sluit) r.push_back(">");
        if (l.soort == xbrlfixtures::XbrlRegel::Soort::Open) r.push_back("<" + l.naam);
        if (l.soort == xbrlfixtures::XbrlRegel::Soort::Feit)
            r.push_back(l.naam + "\t" + l.Attribuut("contextRef") + "\t" + l.Attribuut("unitRef") + "\t" + l.waarde);
    }
    return r;
}

std::vector<std::string> leesVerwachtTest(const std::string& naam) {
    const std::filesystem::path pad = std::filesystem::path(rt::testpaths::SourceDir()) / "xbrl" / "tests" / "data" / naam;
    std::ifstream in(pad);
    EXPECT_TRUE(in.good()) << pad;
    std::vector<std::string> r;
    std::string l;
    while (std::getline(in, l)) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.empty() || l[0] == '#') continue;
        r.push_back(l);
    }
    return r;
}

class XbrlVerwachteFeitenTest : public xbrlfixtures::XbrlFixture {
protected:
    // Person p's message built as the assembly builds it; the instance passes the checker. Returns the
    // listing of each set that has facts, by its context prefix.
    std::vector<std::pair<std::string, std::vector<std::string>>> Bouw(int p) {
        xbrlfixtures::XbrlSetBouw s(static_cast<std::uint8_t>(p), PersoonsTekst(p, 10028),
                                    XbrlHeeftPartner(p) ? PersoonsTekst(1 - p, 10028) : rt::AnsiString());
        TZelXBuilder& b = s.b;
        VoegAangifteSetsToe(b, p);
        EXPECT_TRUE(s.Bouw());
        std::vector<std::pair<std::string, std::vector<std::string>>> r;
        for (const auto& h : b.Holders) {
            if (h->TaxData()->IsEmpty()) continue;
            rt::StringList feiten;
            h->TaxData()->WriteXML(feiten);
            // An enterprise set is known by its serial number too, as its contexts are.
            std::string naam = h->TaxData()->GetContextPrefix();
            if (const auto n = h->SerialNumber(); n > 0) naam += (n < 10 ? "0" : "") + std::to_string(n);
            r.emplace_back(naam, lijstVerwachtTest(feiten));
        }
        return r;
    }
    // Compares the sets with the files "<fixture>-<person>-<prefix>.txt": every file's set must be built
    // and equal to it, and every set built must have a file.
    void Vergelijk(const std::string& Fixture, int p) {
        const std::string begin = Fixture + "-" + std::to_string(p) + "-";
        std::map<std::string, std::vector<std::string>> gebouwd;
        for (auto& [prefix, lijst] : Bouw(p)) gebouwd[begin + prefix + ".txt"] = std::move(lijst);
        std::set<std::string> bestanden;
        const auto map = std::filesystem::path(rt::testpaths::SourceDir()) / "xbrl" / "tests" / "data";
        for (const auto& f : std::filesystem::directory_iterator(map)) {
            const std::string naam = f.path().filename().string();
            if (naam.rfind(begin, 0) == 0) bestanden.insert(naam);
        }
        EXPECT_FALSE(bestanden.empty()) << begin;
        for (const std::string& naam : bestanden) {
            const auto it = gebouwd.find(naam);
            if (it == gebouwd.end()) {
                ADD_FAILURE() << "no set built for " << naam;
                continue;
            }
            EXPECT_EQ(it->second, leesVerwachtTest(naam)) << naam;
        }
        for (const auto& [naam, lijst] : gebouwd) EXPECT_TRUE(bestanden.count(naam)) << "no file for the set of " << naam;
    }
};

TEST_F(XbrlVerwachteFeitenTest, Alleenstaande) {
    BouwAlleenstaande();
    Vergelijk("alleenstaande", 0);
}

TEST_F(XbrlVerwachteFeitenTest, Partners) {
    BouwPartners();
    Vergelijk("partners", 0);
    Vergelijk("partners", 1);
}

// On a Turkish desktop, whose case rules keep "I" from "i", the messages are the same and pass the check: the
// builder and the check order the members of a tuple by one rule, free of the locale (the own home's debt
// "OwnHouseDebtInterestDeductible" among its siblings).
TEST_F(XbrlVerwachteFeitenTest, PartnersOnATurkishDesktop) {
    rt::testing::TurkishLetters Turks;
    ASSERT_TRUE(Turks.ok());
    BouwPartners();
    Vergelijk("partners", 0);
    Vergelijk("partners", 1);
}

TEST_F(XbrlVerwachteFeitenTest, Ondernemers) {
    BouwOndernemers();
    Vergelijk("ondernemers", 0);
    Vergelijk("ondernemers", 1);
}

TEST_F(XbrlVerwachteFeitenTest, Migrant) {
    BouwMigrant();
    Vergelijk("migrant", 0);
}

// The whole messages of migrants computed over the Dutch period, a single emigrant and a couple who confirmed
// one Dutch period (whose particulars and joint parts the message writes for the pair), are built and pass
// the instance checker.
TEST_F(XbrlVerwachteFeitenTest, MigrantsOverTheDutchPeriodAreValidInstances) {
    migratieaangiften::BouwEmigrantMetGift();
    EXPECT_FALSE(Bouw(0).empty());
    migratieaangiften::BouwEchtpaarBeideGeemigreerd();
    for (int p = 0; p <= 1; ++p) EXPECT_FALSE(Bouw(p).empty()) << p;
}

// A couple living in Belgium on C forms, entered as the program enters them: wages of 40.000 + 40.002 = 80.002
// of the filer and 40.001 + 40.003 = 80.004 of the partner, and her savings of 200.000 at the start of the
// year, which are not taxed in the Netherlands. Her threshold income is her world threshold income, the one her
// thresholds and the pair's are worked against: her Dutch 80.004 plus the yield of her savings as a resident's
// in 2020 (exempt 30.846, base 169.154: of the first 72.797 the 67 % savings part 48.773 at 0,07 % = 34 and the
// rest 24.024 at 5,28 % = 1.268; of the 96.357 above it the 21 % savings part 20.234 at 0,07 % = 14 and the rest
// 76.123 at 5,28 % = 4.019; together 5.335), 85.339. Her own message and the filer's, which describes her as
// his partner, send that one figure, which the parts he sends of it add up to (80.004 wages and 5.335 savings);
// the filer's is 80.002 in both. Both qualify (code 12079 "j"), so they are fiscal partners all year.
TEST_F(XbrlVerwachteFeitenTest, ACCouplesThresholdIncomesAreOneFigurePerPerson) {
    proefaangiften::VulCAangifte();
    for (int p = 0; p <= 1; ++p) PersoonsCode(p, 12079) = "j";
    proefaangiften::ProefKaart("3010.00", "E", {{2, 200000}, {3, 200000}}, "Spaarrekening");
    RekenAllesDoor();
    ASSERT_TRUE(Kwalificeert[0] && Kwalificeert[1]);
    const auto waarde = [this](int p, const std::string& Set, const std::string& Element) {
        std::vector<std::string> r;
        for (const auto& [prefix, lijst] : Bouw(p))
            if (prefix == Set)
                for (const std::string& l : lijst)
                    if (l.rfind(Element + "\t", 0) == 0) r.push_back(l.substr(l.rfind('\t') + 1));
        return r;
    };
    EXPECT_EQ(waarde(1, "IDecl", "bd-i:IncomeThresholdTaxpayer"), std::vector<std::string>{"85339"});
    EXPECT_EQ(waarde(0, "IPart", "bd-i:IncomeThreshold"), std::vector<std::string>{"85339"});
    EXPECT_EQ(waarde(0, "IDecl", "bd-i:IncomeThresholdTaxpayer"), std::vector<std::string>{"80002"});
    EXPECT_EQ(waarde(1, "IPart", "bd-i:IncomeThreshold"), std::vector<std::string>{"80002"});
}

// The migrant with two incomes taxed elsewhere at a limited rate: the foreign-liability set against its file.
TEST_F(XbrlVerwachteFeitenTest, MigrantBeperktTarief) {
    PersoonsTekst(0, 10163) = "Dividend Duitsland";
    PersoonsTekst(0, 10165) = "deu";
    PersoonsItem(0, 6045) = 2500;
    PersoonsTekst(0, 10164) = "Royalty";
    PersoonsTekst(0, 10166) = "BEL";
    PersoonsItem(0, 6046) = 1200;
    AndereTariefpercentages[0] = {12.5L, 0};
    BouwMigrant();
    bool gevonden = false;
    for (const auto& [prefix, lijst] : Bouw(0))
        if (prefix == "IDeclFor") {
            gevonden = true;
            EXPECT_EQ(lijst, leesVerwachtTest("migrant-beperkt-0-IDeclFor.txt"));
        }
    EXPECT_TRUE(gevonden);
    AndereTariefpercentages = {};
}

// The entrepreneurs' return with the filer meeting the hours criterion and adding to his old-age reserve:
// his profit 12.000 (10.000 of his own business, 2.000 of the partnership), 9,44 % of it 1.132,80, rounded
// up 1.133, within the room of his own business's capital of 50.000 at the end of the year. The profit
// before the entrepreneur's deduction 12.000 - 1.133 = 10.867; less the self-employed deduction 7.030:
// 3.837; the SME exemption 14 % = 537,18, rounded up 538; taxable 3.299. The reserves' change is the
// addition alone.
TEST_F(XbrlVerwachteFeitenTest, OndernemersMetOudedagsreserve) {
    PersoonsCode(0, 12050) = "j";
    PersoonsCode(0, 12023) = "j";
    BouwOndernemers();
    const std::vector<std::string> namen = {"bd-i:OldAgeTaxAllowanceAddition", "bd-i:ReservesAdditionTotal",
                                            "bd-i:ReservesBalanceChange", "bd-i:SelfEmployedPersonsAllowanceAmount",
                                            "bd-i:ProfitExemptionAmountSmallMediumSizedCompanies", "bd-i:TaxableProfit"};
    std::vector<std::string> feiten;
    for (const auto& [prefix, lijst] : Bouw(0))
        if (prefix == "IDecl")
            for (const std::string& f : lijst)
                for (const std::string& n : namen)
                    if (f.rfind(n + "\t", 0) == 0) feiten.push_back(f);
    std::sort(feiten.begin(), feiten.end());
    EXPECT_EQ(feiten, (std::vector<std::string>{
                          "bd-i:OldAgeTaxAllowanceAddition\tIDecl\tEUR\t1133",
                          "bd-i:ProfitExemptionAmountSmallMediumSizedCompanies\tIDecl\tEUR\t538",
                          "bd-i:ReservesAdditionTotal\tIDecl\tEUR\t1133",
                          "bd-i:ReservesBalanceChange\tIDecl\tEUR\t-1133",
                          "bd-i:SelfEmployedPersonsAllowanceAmount\tIDecl\tEUR\t7030",
                          "bd-i:TaxableProfit\tIDecl\tEUR\t3299",
                      }));
}

}  // namespace
