// The messages of the four fixture returns, compared set by set with the facts worked out by hand in
// xbrl/tests/data/ (one file per fixture, person and tuple set), and each checked as an instance.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/TestPaths.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlFixtures.h"
#include "xbrl/tests/XbrlInstantieControle.h"

namespace {

// One set's document lines as listing lines: "<bd-t:Name" and ">" around a tuple's members, and per fact
// its name, context, unit ("-" without) and value, separated by tabs.
std::vector<std::string> lijstVerwachtTest(const rt::StringList& regels) {
    std::vector<std::string> r;
    for (int i = 0; i < regels.count(); ++i) {
        std::string l = regels[i];
        l.erase(0, l.find_first_not_of(' '));
        if (l.empty()) continue;
        if (l.rfind("</", 0) == 0) {
            r.push_back(">");
            continue;
        }
        const auto eindNaam = l.find_first_of(" >");
        const std::string naam = l.substr(1, eindNaam - 1);
        if (l[eindNaam] == '>' && l.find("</", eindNaam) == std::string::npos) {
            r.push_back("<" + naam);
            continue;
        }
        const auto attribuut = [&l](const std::string& a) {
            const auto p = l.find(a + "=\"");
            if (p == std::string::npos) return std::string("-");
            const auto b = p + a.size() + 2;
            return l.substr(b, l.find('"', b) - b);
        };
        const auto begin = l.find('>') + 1;
        const std::string waarde = l.substr(begin, l.rfind("</") - begin);
        r.push_back(naam + "\t" + attribuut("contextRef") + "\t" + attribuut("unitRef") + "\t" + waarde);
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
        TZelXBuilder b(static_cast<std::uint8_t>(p), TXbrlInstellingen{});
        TXParams params(2);
        params.DeclarantNummer = PersoonsTekst(p, 10028);
        if (XbrlHeeftPartner(p)) params.PartnerNummer = PersoonsTekst(1 - p, 10028);
        params.Start = params.VorigStart = "2020-01-01";
        params.Eind = params.VorigEind = "2020-12-31";
        params.DitJaar = "2020";
        params.VolgJaar = "2021";
        rt::StringList regels;
        b.Start(regels, params);
        VoegAangifteSetsToe(b, p);
        EXPECT_TRUE(b.Build());
        std::string doc;
        for (int i = 0; i < regels.count(); ++i) doc += (i ? "\r\n" : "") + regels[i];
        xbrltest::InstantieInstellingen inst;
        inst.namespaces = xbrltest::InstantieNamespaces("http://www.nltaxonomie.nl");
        const auto uitslag = xbrltest::ControleerInstantie(doc, inst);
        EXPECT_TRUE(uitslag.goed()) << uitslag.tekst();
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
    // Compares every set with its file "<fixture>-<person>-<prefix>.txt"; a set without a file fails.
    void Vergelijk(const std::string& Fixture, int p) {
        for (const auto& [prefix, lijst] : Bouw(p)) {
            const std::string naam = Fixture + "-" + std::to_string(p) + "-" + prefix + ".txt";
            EXPECT_EQ(lijst, leesVerwachtTest(naam)) << naam;
        }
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

TEST_F(XbrlVerwachteFeitenTest, Ondernemers) {
    BouwOndernemers();
    Vergelijk("ondernemers", 0);
    Vergelijk("ondernemers", 1);
}

TEST_F(XbrlVerwachteFeitenTest, Migrant) {
    BouwMigrant();
    Vergelijk("migrant", 0);
}

}  // namespace
