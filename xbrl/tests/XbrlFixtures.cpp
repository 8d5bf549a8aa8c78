#include "xbrl/tests/XbrlFixtures.h"

#include <unistd.h>

#include "calculation/AangeverPartner.h"
#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Meldingen.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/tests/XbrlSetHulp.h"

namespace xbrlfixtures {

namespace {

int xbrlFixtureTeller = 0;

}  // namespace

void XbrlFixture::SetUp() {
    map_ = std::filesystem::temp_directory_path() /
           ("xbrlfixture-" + std::to_string(::getpid()) + "-" + std::to_string(++xbrlFixtureTeller));
    XbrlBeginAangifte(map_, stub_, meldingen);
}

void XbrlFixture::TearDown() { XbrlRuimAangifteEnMapOp(map_); }

std::string XbrlFixture::JaarstukkenPad(int i) const {
    const auto& r = Ondernemingen.GetOnderneming(i).Ondernemingsrecord;
    return (map_ / r.Bestandsnaam()).string();
}

Int32 XbrlFixture::W(int p, int n) { return T(BerekeningsVariant[Pers(p)], p, n); }

void XbrlFixture::BouwAlleenstaande() {
    XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    AlgemeneCode(11036) = "4";
    XbrlKaart("0110.00", "A", {{3, 40000}, {2, 9000}}, "Bouwbedrijf De Vries");
    XbrlKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
    RekenAllesDoor();
}

void XbrlFixture::BouwPartners() {
    XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    XbrlPersoon(1, "A.", Celik, "01011972", "111222333");
    AlgemeneCode(11036) = "1";
    XbrlKaart("0110.00", "A", {{3, 60000}}, "Gemeente Utrecht");
    XbrlKaart("0110.00", "E", {{3, 20000}}, "Stichting Zorg");
    TKaart& woning = XbrlKaart("1110.00", "A", {{1, 250000}, {2, 100}}, "Dorpsstraat 12");
    woning.VeldA = "0101-3112";
    TKaart& lening = XbrlKaart("1150.00", "A", {{3, 9000}}, "Bank");
    lening.TekstB = "L-1";
    XbrlKaart("3010.00", "A", {{2, 80000}}, "Spaarrekening");
    XbrlKaart("3010.00", "E", {{2, 40000}}, "Spaarrekening partner");
    RekenAllesDoor();
}

void XbrlFixture::BouwOndernemers() { XbrlBouwOndernemers(map_); }

void XbrlFixture::BouwMigrant() {
    XbrlPersoon(0, "E.", Celik, "01011985", "123456782");
    PersoonsCode(0, 12010) = "m";
    AlgemeneCode(11036) = "4";
    // Emigrated on 15 March 2020.
    PersoonsCode(0, 12080) = "e";
    PersoonsTekst(0, 10155) = "15032020";
    PersoonsTekst(0, 10151) = "DEU";
    PersoonsTekst(0, 10159) = "1603-3112";
    PersoonsTekst(0, 10156) = "NLD";
    // Wages of the Dutch period.
    XbrlKaart("0110.00", "C", {{3, 12000}}, "Bakkerij Jansen & Zn");
    RekenAllesDoor();
}

}  // namespace xbrlfixtures
