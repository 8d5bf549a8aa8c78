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

void XbrlFixture::BouwAlleenstaande() { XbrlBouwAlleenstaande(); }

void XbrlFixture::BouwPartners() { XbrlBouwPartners(); }

void XbrlFixture::BouwOndernemers() { XbrlBouwOndernemers(map_); }

void XbrlFixture::BouwMigrant() { XbrlBouwMigrant(); }

}  // namespace xbrlfixtures
