// One recalculation is final: every return the tests and the benchmarks build (the input printout's and
// the documents' returns, the return message's, the check before sending's couple and the benchmarks'
// returns), entered as its builder enters it and recalculated as its builder does, gives the same value
// table, person blocks and card totals when it is recalculated once more. The returns' builders live in
// the folders below this one; this is the lowest whose tests see all of them.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculation/RekenAllesDoor.h"
#include "calculation/tests/HerberekenBeeld.h"
#include "calculation/tests/Proefaangiften.h"
#include "documents/tests/AangifteFixtures.h"
#include "returndata/Kantoor.h"
#include "sending/tests/VerzendcontroleHulp.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

namespace {

class EenHerberekeningTest;

struct TProefaangifte {
    const char* Naam;
    std::function<void(EenHerberekeningTest&)> Bouw;
    // False for a builder that leaves its last entry without a recalculation; the test then makes the one
    // recalculation that the program makes after an entry.
    bool Herberekend = true;
};

void PrintTo(const TProefaangifte& P, std::ostream* Uit) { *Uit << P.Naam; }

class EenHerberekeningTest : public aangiftefixtures::AangifteFixture,
                             public ::testing::WithParamInterface<TProefaangifte> {
public:
    static std::vector<TProefaangifte> Proeven();

protected:
    void SetUp() override {
        AangifteFixture::SetUp();
        kantoor_ = Kantoorgegevens;
    }
    void TearDown() override {
        if (!map_.empty()) xbrlfixtures::XbrlRuimAangifteEnMapOp(map_);
        Kantoorgegevens = kantoor_;
        AndereTariefpercentages = {};
        for (auto& c : AlgemeneCodes) c.clear();
        AangifteFixture::TearDown();
    }

    // A return of the message's tests: begun in a folder of its own for its annual-accounts files.
    void XbrlAangifte(const std::function<void(const std::filesystem::path&)>& Bouw) {
        map_ = std::filesystem::temp_directory_path() / ("eenherberekening-" + std::to_string(::getpid()));
        xbrlfixtures::XbrlBeginAangifte(map_, stub_, meldingen_);
        Bouw(map_);
    }

private:
    TKantoorgegevens kantoor_;
    std::filesystem::path map_;
    xbrlfixtures::XbrlJaarstukStub stub_;
    std::vector<rt::AnsiString> meldingen_;
};

std::vector<TProefaangifte> EenHerberekeningTest::Proeven() {
    using F = EenHerberekeningTest;
    using namespace proefaangiften;
    return {
        // The input printout's returns.
        {"InvoerA", [](F& t) { t.AangifteA(); }},
        // B links its enterprise to its annual accounts after its recalculation.
        {"InvoerB", [](F& t) { t.AangifteB(); }, false},
        // The documents' returns.
        {"P", [](F& t) { t.BouwP(); }},
        {"W", [](F& t) { t.BouwW(); }},
        {"F", [](F& t) { t.BouwF(); }},
        {"C", [](F& t) { t.BouwC(); }},
        {"M", [](F& t) { t.BouwM(); }},
        {"PVolledig", [](F& t) { t.BouwPVolledig(); }},
        {"WVolledig", [](F& t) { t.BouwWVolledig(); }},
        {"FVolledig", [](F& t) { t.BouwFVolledig(); }},
        {"CVolledig", [](F& t) { t.BouwCVolledig(); }},
        {"MVolledig", [](F& t) { t.BouwMVolledig(); }},
        {"PBox3", [](F& t) { t.BouwPBox3(); }},
        {"WRapport", [](F& t) { t.BouwWRapport(); }},
        {"CProRata", [](F& t) { t.BouwCProRata(); }},
        {"AanslagVervolg", [](F& t) { t.BouwAanslagVervolg(); }},
        {"WSpecificaties", [](F& t) { t.BouwWSpecificaties(); }},
        {"CSpecificaties", [](F& t) { t.BouwCSpecificaties(); }},
        {"MSpecificaties", [](F& t) { t.BouwMSpecificaties(); }},
        // The return message's returns.
        {"XbrlAlleenstaande", [](F& t) { t.XbrlAangifte([](const auto&) { xbrlfixtures::XbrlBouwAlleenstaande(); }); }},
        {"XbrlPartners", [](F& t) { t.XbrlAangifte([](const auto&) { xbrlfixtures::XbrlBouwPartners(); }); }},
        {"XbrlOndernemers", [](F& t) { t.XbrlAangifte([](const auto& map) { xbrlfixtures::XbrlBouwOndernemers(map); }); }},
        {"XbrlMigrant", [](F& t) { t.XbrlAangifte([](const auto&) { xbrlfixtures::XbrlBouwMigrant(); }); }},
        // The check before sending's couple.
        {"Verzendcontrole",
         [](F&) {
             VerzendcontroleTest::Stel();
             RekenAllesDoor();
         }},
        // The benchmarks' returns.
        {"BenchVolle", [](F&) { VulVolleAangifte(); }, false},
        {"BenchW", [](F&) { VulWAangifte(); }},
        {"BenchM", [](F&) { VulMAangifte(); }},
        {"BenchC", [](F&) { VulCAangifte(); }},
        {"BenchAanslagenPaar", [](F&) { BouwAanslagenPaar(); }},
        {"BenchGroteRubrieken", [](F&) { VulPartnersMetGroteRubrieken(); }},
        {"BenchMigranten", [](F&) { VulMigrantenMetVolleKaartenbak(); }},
        {"BenchWOndernemingen", [](F&) { NieuweWAangifteMetOndernemingen(); }, false},
        {"BenchSpecificaties", [](F&) { VulSpecificatiesAangifte(); }},
        {"BenchPartner", [](F&) { VulPartnerAangifte(); }},
        {"BenchVerzendcontrole", [](F&) { VulVerzendcontroleAangifte(); }, false},
    };
}

TEST_P(EenHerberekeningTest, ASecondRecalculationChangesNothing) {
    const TProefaangifte& Proef = GetParam();
    Proef.Bouw(*this);
    if (!Proef.Herberekend) RekenAllesDoor();
    const THerberekenBeeld Eerste = HerberekenBeeld();
    RekenAllesDoor();
    VergelijkHerberekenBeelden(Eerste, HerberekenBeeld(), Proef.Naam);
}

INSTANTIATE_TEST_SUITE_P(Proefaangiften, EenHerberekeningTest, ::testing::ValuesIn(EenHerberekeningTest::Proeven()),
                         [](const ::testing::TestParamInfo<TProefaangifte>& Info) { return std::string(Info.param.Naam); });

}  // namespace
