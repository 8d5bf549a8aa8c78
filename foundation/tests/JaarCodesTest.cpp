/*
 * Replaces year codes of three # signs and a fourth character by year texts from a registered
 * source, or else from a form's callback.
 */
#include "foundation/JaarCodes.h"

#include <gtest/gtest.h>

namespace {

struct Jaren : ::testing::Test {
    // In order: the texts for ####, ###+, ###- and ###2.
    void SetUp() override { ZetJaarTekstenBron([] { return TJaarTeksten{"2020", "2021", "2019", "2022"}; }); }
    // The source is global; JarenZonderBron needs it gone.
    void TearDown() override { ZetJaarTekstenBron({}); }
};

TEST_F(Jaren, CodesBecomeTheYears) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"Aangifte ####", "Aangifte 2020"},
        {"###+ en ###-", "2021 en 2019"},
        {"tot ###2.", "tot 2022."},
        {"eind###", "eind###"},          // three at the very end stay
        {"####x", "2020x"},
        {"#####", "2020#"},              // the scan moves on inside the inserted text
        {"###?", "###?"},                // no form to ask
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(VervangJaarCodes(c.in), c.out) << c.in;
}

TEST_F(Jaren, AnUnknownCodeGoesToTheFormAndStaysWhenTheFormDoesNotKnowIt) {
    // Answering with the code itself means unknown, so ###B stays while ###A becomes 2018.
    auto Form = [](char T) -> AnsiString { return T == 'A' ? "2018" : AnsiString("###") + T; };
    EXPECT_EQ(VervangJaarCodes("###A/###B", Form), "2018/###B");
}

TEST(JarenZonderBron, CodesStayWithoutTheFiscalSource) { EXPECT_EQ(VervangJaarCodes("####"), "####"); }

}  // namespace
