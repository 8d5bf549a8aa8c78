// The domestic liability abroad: property rows abroad with their foreign address, also for a row without
// a foreign country.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xbrl/IDeclDomAbr.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlFixtures.h"
#include "xbrl/tests/XbrlInstantieControle.h"

namespace {

class IDeclDomAbrTest : public xbrlfixtures::XbrlFixture {
protected:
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
        b.AddTuple(std::make_unique<TIDeclDomAbr>(), "", -1);
        EXPECT_TRUE(b.Build());
        std::string doc;
        for (int i = 0; i < regels.count(); ++i) doc += (i ? "\r\n" : "") + regels[i];
        xbrltest::InstantieInstellingen inst;
        inst.namespaces = xbrltest::InstantieNamespaces("http://www.nltaxonomie.nl");
        const auto uitslag = xbrltest::ControleerInstantie(doc, inst);
        EXPECT_TRUE(uitslag.goed()) << uitslag.tekst();
        rt::StringList feiten;
        b.Holders.front()->TaxData()->WriteXML(feiten);
        std::vector<std::string> r;
        for (int i = 0; i < feiten.count(); ++i) {
            std::string l = feiten[i];
            l.erase(0, l.find_first_not_of(' '));
            if (l.rfind("</", 0) == 0) {
                r.push_back(">");
                continue;
            }
            const auto eind = l.find_first_of(" >");
            if (l[eind] == '>' && l.find("</", eind) == std::string::npos) {
                r.push_back("<" + l.substr(1, eind - 1));
                continue;
            }
            const auto w = l.find('>') + 1;
            r.push_back(l.substr(1, eind - 1) + " " + l.substr(w, l.rfind("</") - w));
        }
        return r;
    }
    static void Pand(const char* straat, const char* nummer, const char* land) {
        TKaart& k = xbrlfixtures::XbrlKaart("3050.00", "A", {{6, 100000}, {8, 50000}}, "");
        k.Straat = straat;
        k.Huisnummer = nummer;
        k.Toevoeging = "b";
        k.Postcode = "1000";
        k.Plaats = "Brussel";
        k.TekstB = land;
    }
};

TEST_F(IDeclDomAbrTest, PandenBuitenlandMetEnZonderLand) {
    BouwAlleenstaande();
    Pand("Rue Haute", "5", "BEL");
    Pand("Dorpsweg", "12", "");
    const auto rij = [](std::vector<std::string> adres) {
        std::vector<std::string> r = {"<bd-t:ImmovablePropertyAbroadSpecification", "<bd-t:AddressAbroadPresentation"};
        r.insert(r.end(), adres.begin(), adres.end());
        for (const char* l : {">", "bd-i:ImmovablePropertyInterest 050.00", "bd-i:ImmovablePropertyValue 100000",
                              "bd-i:ImmovablePropertyValueInterest 50000", ">"})
            r.push_back(l);
        return r;
    };
    std::vector<std::string> verwacht = rij({"nl-cd:CountryCodeISO BEL", "bd-i:HouseNumberAbroad 5b",
                                             "bd-i:PlaceOfResidenceAbroad Brussel", "bd-i:PostalCodeAbroad 1000",
                                             "bd-i:StreetNameAbroad Rue Haute"});
    // Without a foreign country the row's own address, without a country code.
    const auto zonder = rij({"bd-i:HouseNumberAbroad 12b", "bd-i:PlaceOfResidenceAbroad Brussel",
                             "bd-i:PostalCodeAbroad 1000", "bd-i:StreetNameAbroad Dorpsweg"});
    verwacht.insert(verwacht.end(), zonder.begin(), zonder.end());
    EXPECT_EQ(Feiten(), verwacht);
}

}  // namespace
