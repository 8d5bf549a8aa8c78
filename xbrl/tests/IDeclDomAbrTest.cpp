// The domestic liability abroad: property rows abroad with their foreign address, also for a row without
// a foreign country.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xbrl/IDeclDomAbr.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlFixtures.h"
#include "xbrl/tests/XbrlSetHulp.h"

namespace {

// Checks the complete fact list of the set for two properties abroad that differ in street, house
// number and country. Pand fills one card per property, and Feiten builds the message from the
// cards present at that moment, so the cards have to be filled first. The lists are compared whole
// and in order, so a missing, extra or swapped fact fails the test.
class IDeclDomAbrTest : public xbrlfixtures::XbrlFixture {
protected:
    std::vector<std::string> Feiten() {
        xbrlfixtures::XbrlSetBouw s(false);
        s.b.AddTuple(std::make_unique<TIDeclDomAbr>(), "", -1);
        EXPECT_TRUE(s.Bouw());
        return xbrlfixtures::XbrlSetFeiten(s.b, {.alleenEerste = true});
    }
    // House number and addition are stored apart but come out as one fact: "5" and "b" give 5b. An
    // empty land makes the row without a country.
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
    // The first ">" closes the address, the second the property row, so the three interest and
    // value facts stand outside the address.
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
    // Rows are expected in the order in which the cards were added.
    verwacht.insert(verwacht.end(), zonder.begin(), zonder.end());
    EXPECT_EQ(Feiten(), verwacht);
}

}  // namespace
