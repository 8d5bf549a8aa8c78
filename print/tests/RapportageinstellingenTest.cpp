// The office's report settings: the five integers of section "RapportageInstellingen" read with their
// default 0 and written back beside the section's other keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rt/IniFile.h"
#include "print/Rapportageinstellingen.h"
#include "print/tests/AfdrukTestHulp.h"

namespace {

namespace fs = std::filesystem;

class Rapportage : public afdruktest::AfdrukTest {
protected:
    void SetUp() override {
        AfdrukTest::SetUp();
        RapportageInstellingen = {};
    }
    void TearDown() override {
        RapportageInstellingen = {};
        AfdrukTest::TearDown();
    }
    void Bestand(const std::string& Inhoud) { std::ofstream(map / "zel.ini", std::ios::binary) << Inhoud; }
    std::string Inhoud() const {
        std::ifstream f(map / "zel.ini", std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(Rapportage, AMissingSectionReadsAsZeroes) {
    RapportageInstellingen = {1, 1, 1, 1, 2};
    rt::IniFile ini(Pad("zel.ini"));
    LeesRapportageInstellingen(ini);
    EXPECT_EQ(RapportageInstellingen, TRapportageInstellingen{});
}

TEST_F(Rapportage, TheFiveKeysAreReadAndAnUnreadableOneIsZero) {
    Bestand("[RapportageInstellingen]\r\nMetVoorblad=1\r\nmetfor=1\r\nMetSpecs=x\r\nMetBtw=1\r\nWelkeVorm=2\r\n"
            "[Andere]\r\nMetSpecs=1\r\n");
    rt::IniFile ini(Pad("zel.ini"));
    LeesRapportageInstellingen(ini);
    EXPECT_EQ(RapportageInstellingen, (TRapportageInstellingen{1, 1, 0, 1, 2}));
}

TEST_F(Rapportage, WritingKeepsTheSectionsOtherKeys) {
    Bestand("[RapportageInstellingen]\r\nNultoerekening=j\r\nWelkeVorm=0\r\n");
    RapportageInstellingen = {0, 1, 0, 1, 1};
    rt::IniFile ini(Pad("zel.ini"));
    EXPECT_TRUE(SchrijfRapportageInstellingen(ini));
    EXPECT_EQ(Inhoud(), "[RapportageInstellingen]\r\nNultoerekening=j\r\nWelkeVorm=1\r\nMetVoorblad=0\r\nMetFor=1\r\n"
                        "MetSpecs=0\r\nMetBtw=1\r\n");
    RapportageInstellingen = {};
    LeesRapportageInstellingen(ini);
    EXPECT_EQ(RapportageInstellingen, (TRapportageInstellingen{0, 1, 0, 1, 1}));
}

TEST_F(Rapportage, AFileThatCannotBeWrittenIsReported) {
    rt::IniFile ini(Pad("ontbrekend/zel.ini"));
    EXPECT_FALSE(SchrijfRapportageInstellingen(ini));
    EXPECT_FALSE(fs::exists(map / "ontbrekend"));
}

}  // namespace
