/*
 * Checks how annual accounts figures are read from a delimited text or an XML file into a table of
 * known codes. The first tests feed the helpers for amounts, separators and text encoding with
 * tables of cases. The rest share a fixture whose importer knows three codes: a test passes a
 * whole file as a string, then compares totals, description lines and the exact warnings. Message
 * boxes go to a presenter that stores the text and returns a preset answer, so nothing waits for a
 * user. Totals and warnings stay in the importer, so tests call Reset before a read whose results
 * they compare anew.
 */
#include "returns/JaarstukImport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/Meldingen.h"
#include "platform/rt/tests/TestFolder.h"

namespace jaarstukimporttest {

// A mark followed by one or two digits is read as the decimal mark, one followed by three as a
// thousands mark: "12,5" is 12.5 but "12,345" is 12345. Halves round away from zero, so "12,5"
// gives 13 and "-0,50" gives -1, while "-0,49" gives 0. Blanks and a lone minus count as a good 0.
TEST(JaarstukImportBedragTest, MarksDecimalsRoundingAndSigns) {
    struct Geval {
        const char* veld;
        bool goed;
        int64_t bedrag;
    } gevallen[] = {
        {"", true, 0},           {"  ", true, 0},          {"-", true, 0},
        {"1000", true, 1000},    {"1.000", true, 1000},    {"(500)", true, -500},
        {"(1.234)", true, -1234}, {"1.234,56", true, 1235}, {"1,234.56", true, 1235},
        {"12,5", true, 13},      {"12,49", true, 12},      {"-0,50", true, -1},
        {"-0,49", true, 0},      {"12,345", true, 12345},  {" -7 ", true, -7},
        {"EUR 1.250,00", true, 1250}, {",5", true, 1},
        {"abc", false, 0},       {"1-2", false, 0},        {"99999999999999999999", false, 0},
        {".", false, 0},
        // A bracket after blanks is still a negative amount; one that does not enclose the amount, or a
        // minus inside brackets, leaves the sign unknown.
        {" (500)", true, -500},  {"  (1.234,56) ", true, -1235}, {"( 500 )", true, -500},
        {"(500", false, 0},      {"500)", false, 0},        {"(-500)", false, 0},
        {"(5(00))", false, 0},   {"()", false, 0},          {"(", false, 0},
    };
    for (const Geval& g : gevallen) {
        // The start value 77 occurs in no case, so a refused amount that left the output untouched
        // would fail the second check: a refusal has to write 0 as well.
        int64_t b = 77;
        EXPECT_EQ(LeesImportBedrag(g.veld, b), g.goed) << g.veld;
        EXPECT_EQ(b, g.bedrag) << g.veld;
    }
}

// The mark that occurs most wins. A tie with the semicolon goes to the other mark ("WA2020;,"
// gives a comma), a tie between comma and tab falls back to the semicolon, and so does a line
// without marks.
TEST(JaarstukImportBedragTest, TheFirstLineChoosesTheSeparator) {
    struct Geval {
        const char* regel;
        char teken;
    } gevallen[] = {
        {"WA2020", ';'},   {"WA2020;;", ';'}, {"WA2020,,", ','},   {"WA2020;,", ','},
        {"WA2020,\t", ';'}, {"WA2020\t\t;", '\t'}, {"WA2020;\t", '\t'}, {"WA2020;;,", ';'},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(KiesScheidingsteken(g.regel), g.teken) << g.regel;
}

TEST(JaarstukImportBedragTest, TextsAreUtf8OnlyWhenValidThroughout) {
    EXPECT_EQ(ImportTekstNaarCp1252("caf\xC3\xA9"), "caf\xE9");
    // The literal is cut after the byte order mark because "caf" consists of hex digits, which the
    // escape \xBF would otherwise take in. The mark itself must not end up in the text.
    EXPECT_EQ(ImportTekstNaarCp1252("\xEF\xBB\xBF" "caf\xC3\xA9"), "caf\xE9");
    EXPECT_EQ(ImportTekstNaarCp1252("caf\xE9"), "caf\xE9");
    // One byte that is no UTF-8 makes the whole text count as Windows-1252, so the valid pair C3
    // A9 at the start stays two characters instead of being converted on its own.
    EXPECT_EQ(ImportTekstNaarCp1252("\xC3\xA9 en caf\xE9"), "\xC3\xA9 en caf\xE9");
}

class JaarstukImportTest : public ::testing::Test {
protected:
    // The codes go in unsorted, and Sorteer runs after the last one, before a test looks anything
    // up. The presenter returns the value antwoord has when the question comes, so a test can
    // still change it after this.
    void SetUp() override {
        imp.VoegCodeToe("1110.00", "0110", "Gebouwen", 0);
        imp.VoegCodeToe("500.00", "0500", "Omzet", 0);
        imp.VoegCodeToe("023.00", "0023", "Kas", 0);
        imp.Sorteer();
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            meldingen.push_back(T);
            return antwoord;
        });
    }
    // The presenter holds a pointer to this fixture and is kept outside it, so it has to go before
    // the fixture is destroyed.
    void TearDown() override { ZetMeldingPresenter(nullptr); }
    // Precondition: c is one of the three codes of SetUp, because the result of Zoek is
    // dereferenced without a check.
    const TWinstMap& Code(const char* c) { return *imp.Zoek(c); }

    TJaarstukImport imp;
    std::vector<AnsiString> meldingen;
    Int32 antwoord = mrOk;
};

TEST_F(JaarstukImportTest, ACodeFileFillsTheCodes) {
    const std::string bestand =
        "WA2020;;\r\n"
        "Bakkerij de Korenschoof; BV\r\n"
        "  Boekjaar 2020 \r\n"
        "0110;1.000;(500);Pand, Dorpsstraat\r\n"
        "\r\n"
        "0110;250;0;Verbouwing;extra;meer\r\n"
        "9999;0;0;Onbekend zonder bedragen\r\n"
        "9998;5;0;Onbekend\r\n"
        "0500;1-2;3;Omzet\r\n"
        "0023;0;0;Nul\r\n";
    ASSERT_TRUE(imp.LeesCodetekst(bestand, "x.txt"));
    EXPECT_EQ(imp.Kopteksten[0], "Bakkerij de Korenschoof");
    EXPECT_EQ(imp.Kopteksten[1], "Boekjaar 2020");
    const TWinstMap& pand = Code("0110");
    EXPECT_TRUE(pand.Gebruikt);
    // Both lines of 0110 add up: 1000 + 250 = 1250, and for the previous year -500 + 0 = -500.
    EXPECT_EQ(pand.Totaal, 1250);
    EXPECT_EQ(pand.TotaalVJ, -500);
    ASSERT_EQ(pand.Regels.size(), 2u);
    // The comma stays in the text because ";;" on the first line made the semicolon the separator.
    // Fields after the description ("extra", "meer") are dropped.
    EXPECT_EQ(pand.Regels[0].Omschrijving, "Pand, Dorpsstraat");
    EXPECT_EQ(pand.Regels[1].Omschrijving, "Verbouwing");
    // An amount that cannot be read counts as 0 without losing the rest of its line: the 3 of the
    // previous year still arrives.
    EXPECT_EQ(Code("0500").Totaal, 0);
    EXPECT_EQ(Code("0500").TotaalVJ, 3);
    EXPECT_FALSE(Code("0023").Gebruikt);
    // The unknown code 9999 gives no warning because both its amounts are 0; 9998 has a 5 that
    // would get lost, so it is reported.
    EXPECT_EQ(imp.Waarschuwingen, (std::vector<AnsiString>{"Onbekende code op regel 8. \"9998\"",
                                                           "Fout op regel 9: ongeldig waarde [\"1-2]"}));
}

// Fields separated by a semicolon and a blank, as spreadsheets write them: the bracket still gives the
// sign; a half bracket is reported and counts as 0 instead of importing as positive.
TEST_F(JaarstukImportTest, BlanksBeforeABracketKeepTheSign) {
    const std::string bestand =
        "WA2020;;\r\n"
        "Bakkerij de Korenschoof\r\n"
        "Boekjaar 2020\r\n"
        "0110; 1.234,56; (500); Pand\r\n"
        "0500; (750 ; 20; Omzet\r\n";
    ASSERT_TRUE(imp.LeesCodetekst(bestand, "x.txt"));
    // 1.234,56 rounds to 1235; (500) is -500.
    EXPECT_EQ(Code("0110").Totaal, 1235);
    EXPECT_EQ(Code("0110").TotaalVJ, -500);
    // "(750" lacks its closing bracket and counts as 0, while the 20 behind it is kept. The
    // warning quotes the field with its blanks.
    EXPECT_EQ(Code("0500").Totaal, 0);
    EXPECT_EQ(Code("0500").TotaalVJ, 20);
    EXPECT_EQ(imp.Waarschuwingen, (std::vector<AnsiString>{"Fout op regel 5: ongeldig waarde [\" (750 ]"}));
}

TEST_F(JaarstukImportTest, AnotherYearAsksWhetherToGoOn) {
    const std::string bestand = "WA2019\r\nA\r\nB\r\n0110;10;0;x\r\n";
    antwoord = mrOk;
    EXPECT_TRUE(imp.LeesCodetekst(bestand, "x.txt"));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "Importbestand geeft op 1e regel onjuist jaar aan: WA2019\r\n(moet zijn: WA2020)\r\nWilt u doorgaan?");
    EXPECT_EQ(Code("0110").Totaal, 10);
    // Reset drops the totals and warnings but keeps the codes, as later lookups after a Reset
    // show.
    imp.Reset();
    antwoord = mrAbort;
    EXPECT_FALSE(imp.LeesCodetekst(bestand, "x.txt"));
    EXPECT_EQ(imp.Waarschuwingen, (std::vector<AnsiString>{"Exportbestand van onjuist jaar (WA2019), moet WA2020 zijn."}));
}

TEST_F(JaarstukImportTest, FilesThatAreNoExport) {
    struct Geval {
        std::string bytes;
        const char* waarschuwing;
    } gevallen[] = {
        {"", "Bestand x.txt is leeg."},
        {"WA2020\r\nA\r\nB\r\n", "Bestand x.txt bevat geen jaarstuk-gegevens."},
        {"XX\r\n1\r\n2\r\n3\r\n", "Fout op regel 1. Onbekend formaat.\r\nEerste regel moet WAjjjj bevatten. Zie de help."},
        {"code;bedrag\r\n1\r\n2\r\n3\r\n",
         "Fout op regel 1. Onbekend formaat.\r\nEerste regel moet WAjjjj bevatten. Zie de help.\r\nInhoud lijkt op "
         "xls-formaat (Excel jaarstuk). Zie de help"},
    };
    // A case compares the full list of warnings, so what the previous case left behind has to be
    // cleared first.
    for (const Geval& g : gevallen) {
        imp.Reset();
        EXPECT_FALSE(imp.LeesCodetekst(g.bytes, "x.txt"));
        EXPECT_EQ(imp.Waarschuwingen, (std::vector<AnsiString>{g.waarschuwing}));
    }
    imp.Reset();
    EXPECT_FALSE(imp.LeesBestand("/nergens/x.txt"));
    EXPECT_EQ(imp.Waarschuwingen, (std::vector<AnsiString>{"Kan bestand /nergens/x.txt niet vinden."}));
}

// The two spellings of the same word must both end as the single byte E9. These files also end
// their lines with a bare line feed.
TEST_F(JaarstukImportTest, Utf8AndWindows1252GiveTheSameText) {
    for (const std::string& omschrijving : {std::string("Caf\xC3\xA9"), std::string("Caf\xE9")}) {
        imp.Reset();
        ASSERT_TRUE(imp.LeesCodetekst("WA2020\nA\nB\n0110;1;0;" + omschrijving + "\n", "x.txt"));
        EXPECT_EQ(Code("0110").Regels.at(0).Omschrijving, "Caf\xE9");
    }
}

TEST_F(JaarstukImportTest, XmlElementsOfTheRoot) {
    // An entry is recognised by the code inside it, not by its own name, and upper or lower case
    // in the names makes no difference. Unknown 9999 has no amounts and stays unreported, the
    // element without a code and the loose text are passed over, and 9998 with a 3 gives the one
    // warning.
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
        "<XML><root>\n"
        "  <regel><Code>0110</Code><Bedrag>1.234,56</Bedrag><Bedrag_VJ>(10)</Bedrag_VJ>"
        "<Omschrijving>Caf\xE9 &amp; zo</Omschrijving></regel>\n"
        "  <x><code>0110</code><bedrag>0</bedrag></x>\n"
        "  <y><code>9999</code></y>\n"
        "  <z><code>9998</code><Bedrag>3</Bedrag></z>\n"
        "  <zonder><Bedrag>3</Bedrag></zonder>\n"
        "  tekst\n"
        "</root></XML>\n";
    int berichten = 0;
    imp.VerwerkBerichten = [&berichten] { ++berichten; };
    ASSERT_TRUE(imp.LeesXmlTekst(xml));
    const TWinstMap& pand = Code("0110");
    // A later element without amounts leaves the code used: its totals stay visible.
    EXPECT_TRUE(pand.Gebruikt);
    EXPECT_EQ(pand.Totaal, 1235);
    EXPECT_EQ(pand.TotaalVJ, -10);
    ASSERT_EQ(pand.Regels.size(), 2u);
    EXPECT_EQ(pand.Regels[0].Omschrijving, "Caf\xE9 & zo");
    EXPECT_EQ(imp.Waarschuwingen, (std::vector<AnsiString>{"Onbekende code gevonden: \"9998\""}));
    // The root has five child elements, and the message hook has to run at least that often.
    EXPECT_GE(berichten, 5);

    imp.Reset();
    ASSERT_TRUE(imp.LeesXmlTekst("<?xml version=\"1.0\" encoding=\"UTF-8\"?><xml><Root><a><code>0110</code>"
                                 "<Bedrag>1</Bedrag><Omschrijving>Caf\xC3\xA9</Omschrijving></a></Root></xml>"));
    EXPECT_EQ(Code("0110").Regels.at(0).Omschrijving, "Caf\xE9");
    imp.Reset();
    // Refused are a document without the expected Root element and one that breaks off before its
    // end tags.
    EXPECT_FALSE(imp.LeesXmlTekst("<xml><Wortel/></xml>"));
    EXPECT_FALSE(imp.LeesXmlTekst("<xml><Root>"));
}

TEST_F(JaarstukImportTest, DeclaredEntitiesAreNeverExpanded) {
    std::string xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        xml += "<!ENTITY lol" + std::to_string(i) + " \"";
        // Ten references to the level below at nine levels: written out, lol9 would be a billion
        // times "lol", some 3 GB of text.
        for (int k = 0; k < 10; ++k) xml += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
        xml += "\">\n";
    }
    xml += "<!ENTITY ext SYSTEM \"file:///etc/passwd\">\n]>\n<xml><Root><a><code>0110</code><Bedrag>1</Bedrag>"
           "<Omschrijving>&lol9;&ext;</Omschrijving></a></Root></xml>";
    ASSERT_TRUE(imp.LeesXmlTekst(xml));
    const AnsiString tekst = Code("0110").Regels.at(0).Omschrijving;
    // The read succeeds and the description stays short, so neither the nested entity nor the
    // external file was put in its place.
    EXPECT_LT(tekst.size(), 20u);
    EXPECT_EQ(tekst.find("root"), AnsiString::npos);
}

TEST_F(JaarstukImportTest, HostileInputDoesNotCrash) {
    std::string binair(4096, '\0');
    // 37 is odd, so the pattern runs through all 256 byte values before it repeats. The two reads
    // of it have no expected result; they just have to return.
    for (std::size_t i = 0; i < binair.size(); ++i) binair[i] = static_cast<char>(i * 37);
    imp.LeesCodetekst(binair, "b");
    imp.LeesXmlTekst(binair);
    imp.Reset();
    // Ten million nines fit no amount: the line gives one warning and the file is still accepted.
    EXPECT_TRUE(imp.LeesCodetekst("WA2020\nA\nB\n0110;" + std::string(10 * 1024 * 1024, '9') + "\n", "g"));
    EXPECT_EQ(imp.Waarschuwingen.size(), 1u);
    std::string velden = "WA2020\nA\nB\n0110";
    for (int i = 0; i < 100000; ++i) velden += ";1";
    imp.Reset();
    EXPECT_TRUE(imp.LeesCodetekst(velden + "\n", "v"));
    // Of the 100,000 fields behind the code the first is the amount, so the total is 1 and not a
    // sum.
    EXPECT_EQ(Code("0110").Totaal, 1);
    imp.Reset();
    EXPECT_TRUE(imp.LeesCodetekst("WA2020\n\xFF\xFE\nB\n0110;1;0;\xC3\x28\n", "u"));
    std::string diep = "<xml><Root>";
    for (int i = 0; i < 10000; ++i) diep += "<a>";
    for (int i = 0; i < 10000; ++i) diep += "</a>";
    diep += "</Root></xml>";
    imp.Reset();
    EXPECT_TRUE(imp.LeesXmlTekst(diep));
}

// A crafted code file of 12.6 million lines "Z;1" (48 MB) is refused before it is copied, as is one
// under the size limit with more lines than any chart of accounts; the largest file taken keeps the
// first 100 warnings and counts the rest.
TEST_F(JaarstukImportTest, ACodeFileIsBoundedInSizeLinesAndWarnings) {
    // Builds a heading of three lines and N lines of 4 bytes with an unknown code. The reserve
    // keeps the 48 MB text from being copied again and again while it grows.
    const auto Regels = [](std::size_t N) {
        std::string S = "WA2020\nA\nB\n";
        S.reserve(S.size() + 4 * N);
        for (std::size_t I = 0; I < N; ++I) S += "Z;1\n";
        return S;
    };
    const std::string Groot = Regels(12600000);
    EXPECT_FALSE(imp.LeesCodetekst(Groot, "groot.txt"));
    // One message covers both limits, so the file that is too big and the one with too many lines
    // give the same text.
    const std::string TeGroot = "Bestand groot.txt is te groot voor een export van een jaarstuk (meer dan 100000 regels of 16 MB).";
    EXPECT_EQ(imp.Waarschuwingen, std::vector<AnsiString>{TeGroot});
    // 3 lines of heading and 99,998 lines: 100,001 line breaks.
    imp.Reset();
    EXPECT_FALSE(imp.LeesCodetekst(Regels(ImportMaxRegels - 2), "groot.txt"));
    EXPECT_EQ(imp.Waarschuwingen, std::vector<AnsiString>{TeGroot});
    // 100,000 line breaks: 99,997 lines of an unknown code, 100 warnings kept and 99,897 counted.
    imp.Reset();
    EXPECT_TRUE(imp.LeesCodetekst(Regels(ImportMaxRegels - 3), "groot.txt"));
    ASSERT_EQ(imp.Waarschuwingen.size(), ImportMaxWaarschuwingen + 1);
    EXPECT_EQ(imp.Waarschuwingen[0], "Onbekende code op regel 4. \"Z\"");
    EXPECT_EQ(imp.Waarschuwingen[99], "Onbekende code op regel 103. \"Z\"");
    EXPECT_EQ(imp.Waarschuwingen[100], "En nog 99897 waarschuwingen.");
    // A file on disk beyond the limit is not read at all. It lies in a folder of this run's own.
    const rt::testing::TempFolder Map;
    const std::string Pad = Map / "jaarstukimport-groot.txt";
    {
        std::FILE* F = std::fopen(Pad.c_str(), "wb");
        ASSERT_TRUE(F);
        std::fwrite(Groot.data(), 1, Groot.size(), F);
        // Closing writes out what is still buffered, so the file has its full size when the
        // importer looks at it.
        std::fclose(F);
    }
    imp.Reset();
    EXPECT_FALSE(imp.LeesCodebestand(Pad));
    EXPECT_EQ(imp.Waarschuwingen.size(), 1u);
    EXPECT_NE(imp.Waarschuwingen[0].find("te groot"), AnsiString::npos);
}

TEST_F(JaarstukImportTest, AnXmlExportKeepsTheFirstHundredWarningsAndCountsTheRest) {
    std::string Xml = "<xml><Root>";
    for (int I = 0; I < 5000; ++I) Xml += "<a><code>9998</code><Bedrag>1</Bedrag></a>";
    Xml += "</Root></xml>";
    ASSERT_TRUE(imp.LeesXmlTekst(Xml));
    ASSERT_EQ(imp.Waarschuwingen.size(), 101u);
    EXPECT_EQ(imp.Waarschuwingen[0], "Onbekende code gevonden: \"9998\"");
    // All 5000 elements give a warning: 100 are kept and 5000 - 100 = 4900 are counted in the last
    // entry.
    EXPECT_EQ(imp.Waarschuwingen[100], "En nog 4900 waarschuwingen.");
}

}  // namespace jaarstukimporttest
