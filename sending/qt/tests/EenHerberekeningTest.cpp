// One recalculation is final, and the report fits its page: every return of the builders' register (the input printout's and the
// documents' returns, the return message's, the check before sending's couple, the benchmarks' returns and
// the migrants with personal deductions), entered as its builder enters it and recalculated as its builder
// does, gives the same picture (HerberekenBeeld.h) when it is recalculated once more. The returns' builders
// live in the folders below this one; this is the lowest whose tests see all of them.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculation/RekenAllesDoor.h"
#include "calculation/tests/HerberekenBeeld.h"
#include "calculation/tests/Proefregister.h"
#include "documents/Documentafdrukken.h"
#include "documents/Prrappor.h"
#include "print/capture/AfdrukOpvang.h"
#include "sending/qt/tests/ProefaangifteOmgeving.h"

namespace {

using proefregister::TProefaangifte;

class EenHerberekeningTest : public TProefaangifteOmgeving, public ::testing::WithParamInterface<TProefaangifte> {};

TEST_P(EenHerberekeningTest, ASecondRecalculationChangesNothing) {
    const TProefaangifte& Proef = GetParam();
    Proef.Bouw(*this);
    if (!Proef.Herberekend) RekenAllesDoor();
    const THerberekenBeeld Eerste = HerberekenBeeld();
    RekenAllesDoor();
    VergelijkHerberekenBeelden(Eerste, HerberekenBeeld(), Proef.Naam);
}

// The report of each person of every return of the register fits its page: the capture fails a line wider
// than the page's 77 columns (the report prints every rubric that holds cards, so full card tables reach the
// tables of rubrics that no other test prints).
TEST_P(EenHerberekeningTest, TheReportOfEachPersonFitsItsPage) {
    const TProefaangifte& Proef = GetParam();
    Proef.Bouw(*this);
    if (!Proef.Herberekend) RekenAllesDoor();
    RegistreerDocumentAfdrukken();
    for (int p = 0; p <= 1; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(VangInhoud([p] { DrukRapport(p, 2); }).TeBreed.empty());
    }
}

// Every builder of the register: the input printout's, the documents', the message's, the check before
// sending's and the benchmarks' returns.
INSTANTIATE_TEST_SUITE_P(Proefaangiften, EenHerberekeningTest, ::testing::ValuesIn(proefregister::Proefaangiften()),
                         [](const ::testing::TestParamInfo<TProefaangifte>& Info) { return Info.param.Naam; });

// The register holds the builders of every folder whose returns this test takes.
TEST(Proefregister, HoldsTheBuildersOfEveryFolder) {
    std::vector<std::string> namen;
    for (const TProefaangifte& p : proefregister::Proefaangiften()) namen.push_back(p.Naam);
    for (const char* naam : {"AangifteA", "AangifteB", "BouwP", "BouwWJaarstukken", "BouwBuitenlandsInkomen",
                             "XbrlBouwOndernemers", "Stel", "VulVolleAangifte", "VulVerzendcontroleAangifte",
                             "BouwEchtpaarBeideGeemigreerd"})
        EXPECT_EQ(std::count(namen.begin(), namen.end(), naam), 1) << naam;
}

}  // namespace
