// The element-table generator on small lists: one bad list per build error (each names file and line),
// and an extract-shaped list in which no rule fires.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/rt/TestPaths.h"
#include "xbrl/generator/XbrlGenerator.h"

namespace {

std::string typesTekstGenTest() {
    std::ifstream in(std::string(rt::testpaths::SourceDir()) + "/xbrl/taxonomy/types.tsv", std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

const char* const kKoppenGenTest =
    "name\tsubstitutionGroup\ttype\tperiodType\tlabel\tparent\torder\tminOccurs\tmaxOccurs\tcubes\tsource\n";

xbrlgen::Uitvoer genereerGenTest(const std::string& rijen) {
    return xbrlgen::Genereer({"types.tsv", typesTekstGenTest()}, {{"lijst.tsv", std::string(kKoppenGenTest) + rijen}});
}

std::string foutGenTest(const std::string& rijen) {
    try {
        genereerGenTest(rijen);
    } catch (const xbrlgen::EGeneratorFout& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace

TEST(XbrlGenerator, EveryFaultInAListNamesFileAndLine) {
    struct Geval {
        const char* wat;
        std::string rijen;
        const char* melding;
    };
    const Geval gevallen[] = {
        {"unknown type", "bd-i:A\titem\tnoSuchItemType\t\t\t\t\t\t\ta\tamount\n",
         "lijst.tsv:2: unknown type \"noSuchItemType\""},
        {"parent that is not a tuple",
         "bd-i:A\titem\t\t\t\t\t\t\t\ta\tamount\nbd-i:B\titem\t\t\t\tbd-i:A\t1\t\t\ta\tamount\n",
         "lijst.tsv:3: parent \"bd-i:A\" is not a tuple"},
        {"duplicate row", "bd-i:A\titem\t\t\t\t\t\t\t\ta\tamount\nbd-i:A\titem\t\t\t\t\t\t\t\ta\tjn\n",
         "lijst.tsv:3: duplicate row: \"bd-i:A\" under \"\""},
        {"gap in order",
         "bd-t:T\ttuple\t\t\t\t\t\t\t\ta\t\nbd-i:A\titem\t\t\t\tbd-t:T\t1\t\t\ta\tamount\n"
         "bd-i:B\titem\t\t\t\tbd-t:T\t3\t\t\ta\tamount\n",
         "lijst.tsv:4: order 3 under \"bd-t:T\" leaves a gap (expected 2)"},
        {"bad prefix", "bd-x:A\titem\t\t\t\t\t\t\t\ta\tamount\n",
         "lijst.tsv:2: name \"bd-x:A\" is not bd-i:, bd-t: or nl-cd: followed by an NCName"},
        {"no NCName", "bd-i:1A\titem\t\t\t\t\t\t\t\ta\tamount\n",
         "lijst.tsv:2: name \"bd-i:1A\" is not bd-i:, bd-t: or nl-cd: followed by an NCName"},
        {"no prefix", "AccommodationCostsFiscal\titem\t\t\t\t\t\t\t\ta\tamount\n",
         "lijst.tsv:2: name \"AccommodationCostsFiscal\" is not bd-i:, bd-t: or nl-cd: followed by an NCName"},
        {"instant while a duration-only cube writes it", "bd-i:A\titem\t\t\t\t\t\t\t\taX\tamount vj\n",
         "lijst.tsv:2: \"bd-i:A\" would be instant but a duration-only cube (aX) writes it"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        EXPECT_EQ(foutGenTest(g.rijen), g.melding);
    }
}

TEST(XbrlGenerator, ExtractShapedListFiresNoRule) {
    const auto uit = genereerGenTest(
        "bd-i:B\titem\tbd-types:nonNegativeInteger3VItemType\tinstant\tLabel B\t\t\t0\t1\ta\tnt15\n"
        "bd-t:T\ttuple\t\t\tTuple T\t\t\t0\tunbounded\ta\tnt15\n"
        "bd-i:A\titem\tmonetaryNoDecimals20ItemType\tduration\tLabel A\tbd-t:T\t1\t1\t2\ta\tnt15\n");
    // Every field of every record comes from the extract.
    EXPECT_EQ(uit.lijst.find("rule"), std::string::npos) << uit.lijst;
    EXPECT_NE(uit.lijst.find("2001\tbd-i:B\tparent 0"), std::string::npos) << uit.lijst;
    EXPECT_NE(uit.lijst.find("2002\tbd-t:T\tparent 0"), std::string::npos) << uit.lijst;
    EXPECT_NE(uit.lijst.find("2003\tbd-i:A\tparent 2002\tdepth 2\ttype monetaryNoDecimals20ItemType (nt15)\t"
                             "periodType duration (nt15)\tlabel (nt15)\tminOccurs 1 (nt15)\tmaxOccurs 2 (nt15)"),
              std::string::npos)
        << uit.lijst;
    EXPECT_NE(uit.header.find("T_A = 2003;"), std::string::npos);
    // An nt15 row may not leave a field to the rules.
    EXPECT_EQ(foutGenTest("bd-i:B\titem\t\tinstant\tLabel B\t\t\t0\t1\ta\tnt15\n"),
              "lijst.tsv:2: an nt15 row leaves type empty");
}

TEST(XbrlGenerator, RulesNameThemselvesInTheListing) {
    const auto uit = genereerGenTest(
        "bd-i:TravelledDistance\titem\t\t\t\t\t\t\t\ta\tamount\n"
        "bd-i:IncomeRatioX\titem\t\t\t\t\t\t\t\ta\tamount\n"
        "bd-i:RentPercentage\titem\t\t\t\t\t\t\t\ta\tamount\n"
        "bd-i:IncomeRatioY\titem\t\t\t\t\t\t\t\ta\tdecimal\n"
        "bd-i:LoanInterestRate\titem\t\t\t\t\t\t\t\ta\tdecimal\n"
        "bd-i:Rent\titem\t\t\t\t\t\t\t\tE\tamount vj\n"
        "bd-i:Stock\titem\t\t\t\t\t\t\t\tE\tamount balans\n");
    const std::string& l = uit.lijst;
    EXPECT_NE(l.find("bd-i:IncomeRatioX\tparent 0\tdepth 1\ttype integerItemType (rule amount)\t"
                     "periodType duration (rule default duration)\tlabel (rule local name)\tminOccurs 0 (rule "
                     "required list)\tmaxOccurs 1 (rule default)"),
              std::string::npos)
        << l;
    EXPECT_NE(l.find("bd-i:Rent\tparent 0\tdepth 1\ttype monetaryNoDecimals20ItemType (rule amount)\t"
                     "periodType instant (rule previous year)\tlabel (rule local name)\tminOccurs 0 (rule required "
                     "list)\tmaxOccurs 2 (rule both years)"),
              std::string::npos)
        << l;
    EXPECT_NE(l.find("bd-i:RentPercentage\tparent 0\tdepth 1\ttype perc3ItemType"), std::string::npos) << l;
    // An income ratio written with decimals reaches 100 (all income Dutch); a rate stays below 100.
    EXPECT_NE(l.find("bd-i:IncomeRatioY\tparent 0\tdepth 1\ttype decimalItemType (rule decimal)"), std::string::npos)
        << l;
    EXPECT_NE(l.find("bd-i:LoanInterestRate\tparent 0\tdepth 1\ttype perc2_3VItemType (rule decimal)"),
              std::string::npos)
        << l;
    EXPECT_NE(l.find("bd-i:Stock\tparent 0\tdepth 1\ttype monetaryNoDecimals20ItemType (rule amount)\t"
                     "periodType instant (rule balance sheet)"),
              std::string::npos)
        << l;
    EXPECT_NE(l.find("bd-i:TravelledDistance\tparent 0\tdepth 1\ttype integerItemType"), std::string::npos) << l;
    EXPECT_NE(l.find("records 7: bd-i items 7, bd-t tuples 0, nl-cd items 0"), std::string::npos) << l;
}

TEST(XbrlGenerator, NumberingFollowsTheShapeOfTheDictionary) {
    // Rows in no particular order: report items by name ignoring case; each top-level tuple followed by
    // its items in order, then its nested tuples, each followed by its members (listed once, repeated under
    // every parent).
    const auto uit = genereerGenTest(
        "bd-t:Sub\ttuple\t\t\t\tbd-t:Top\t3\t\t\ta\t\n"
        "bd-i:zeta\titem\t\t\t\t\t\t\t\ta\tamount\n"
        "bd-i:M2\titem\t\t\t\tbd-t:Sub\t2\t\t\ta\ttext\n"
        "bd-i:B\titem\t\t\t\tbd-t:Top\t2\t\t\ta\tamount\n"
        "bd-t:Top\ttuple\t\t\t\t\t\t\t\ta\t\n"
        "bd-t:Other\ttuple\t\t\t\t\t\t\t\ta\t\n"
        "bd-t:Sub\ttuple\t\t\t\tbd-t:Other\t1\t\t\ta\t\n"
        "bd-i:M1\titem\t\t\t\tbd-t:Sub\t1\t\t\ta\ttext\n"
        "bd-i:A\titem\t\t\t\tbd-t:Top\t1\t\t\ta\tamount\n"
        "bd-i:Alpha\titem\t\t\t\t\t\t\t\ta\tamount\n");
    const char* const verwacht[] = {
        "Alpha = 2001;", "zeta = 2002;", "Other = 2003;", "Other_Sub = 2004;", "Other_Sub_M1 = 2005;",
        "Other_Sub_M2 = 2006;", "Top = 2007;", "Top_A = 2008;", "Top_B = 2009;", "Top_Sub = 2010;",
        "Top_Sub_M1 = 2011;", "Top_Sub_M2 = 2012;", "XbrlLaatsteElement = 2012;",
    };
    for (const char* v : verwacht) EXPECT_NE(uit.header.find(v), std::string::npos) << v << "\n" << uit.header;
    // Parents, depths and ordinals: members of a nested tuple have ordinal 0.
    EXPECT_NE(uit.bron.find("{2010, 2007, 0, 3, \"bd-t:Sub\""), std::string::npos) << uit.bron;
    EXPECT_NE(uit.bron.find("{2011, 2010, 112, 0, \"bd-i:M1\""), std::string::npos) << uit.bron;
    EXPECT_NE(uit.bron.find("{2008, 2007, 80, 1, \"bd-i:A\""), std::string::npos) << uit.bron;
    EXPECT_NE(uit.lijst.find("2011\tbd-i:M1\tparent 2010\tdepth 3"), std::string::npos) << uit.lijst;
}

TEST(XbrlGenerator, BuildStepFailsNamingFileAndLine) {
    // The generator as the build runs it: a bad list ends it with a non-zero status and the list's line.
    const std::string map = std::string(rt::testpaths::BuildDir()) + "/xbrl/gentest";
    std::filesystem::create_directories(map);
    {
        std::ofstream(map + "/fout.tsv", std::ios::binary)
            << kKoppenGenTest << "bd-i:A\titem\tnoSuchItemType\t\t\t\t\t\t\ta\tamount\n";
    }
    const std::string cmd = std::string(rt::testpaths::BuildDir()) + "/xbrl/xbrl_genereer " + map + "/x.h " + map +
                            "/x.cpp " + map + "/x.txt " + rt::testpaths::SourceDir() + "/xbrl/taxonomy/types.tsv " +
                            map + "/fout.tsv 2>" + map + "/stderr.txt";
    const int status = std::system(cmd.c_str());
    EXPECT_NE(status, 0);
    std::ifstream in(map + "/stderr.txt");
    std::string melding;
    std::getline(in, melding);
    EXPECT_EQ(melding, "xbrl/taxonomy/fout.tsv:2: unknown type \"noSuchItemType\"");
    EXPECT_FALSE(std::filesystem::exists(map + "/x.h"));
    std::filesystem::remove_all(map);
}
