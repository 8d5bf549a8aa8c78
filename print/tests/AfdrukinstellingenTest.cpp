// The print settings: reading the ".prs" file with its defaults and bounds, writing the groups that are
// switched on, and the engine variables derived from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/rt/IniFile.h"
#include "print/tests/KaderTestHulp.h"

namespace {

using namespace kadertest;
namespace fs = std::filesystem;

// Points the settings storage at ZelWin2021.prs in a folder under the test's own map, so that
// WinPrinterLees and WinPrinterSchrijf work on a file whose exact content the test decides.
class Instellingen : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        fs::create_directories(map / "prs");
        ZetPrinterOpslag(Pad("prs"), "ZelWin2021.prs");
    }
    // Replaces the whole file on each call. Binary mode keeps the line ends and odd bytes as
    // given, and the temporary stream closes at the end of the statement, so the content is on
    // disk before the next read.
    void Bestand(const std::string& Inhoud) {
        std::ofstream(map / "prs" / "ZelWin2021.prs", std::ios::binary) << Inhoud;
    }
    fs::path PrsFile() const { return map / "prs" / "ZelWin2021.prs"; }
};

TEST_F(Instellingen, WithoutAFileEveryFieldHasItsDefault) {
    // Two fields are moved off their defaults first, to prove that reading without a file resets
    // the record instead of leaving it alone.
    Afdrukinstellingen.LinkerM = 3;
    Afdrukinstellingen.HetFont = "Courier";
    WinPrinterLees();
    EXPECT_EQ(Afdrukinstellingen, TAfdrukinstellingen{});
    EXPECT_EQ(Afdrukinstellingen.LinkerM, 8);
    EXPECT_EQ(Afdrukinstellingen.RKopIB, "Toelichting inkomen 2020");
    // In code page 1252 byte 0x80 is the euro sign and 0x83 the florin sign.
    EXPECT_EQ(Afdrukinstellingen.EuroSymbool, "\x80");
    EXPECT_EQ(Afdrukinstellingen.GuldenSymbool, "\x83");
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Instellingen, TheStoredDefaultIsTheDefaultOfTheReportTitle) {
    // The file has defRKopIB but no RKopIB, so the title below can only come from the stored
    // default and not from the built-in "Toelichting inkomen 2020".
    Bestand("[Printer]\r\ndefRKopIB=Toelichting\r\nLinkerM=5\r\n");
    WinPrinterLees();
    EXPECT_EQ(Afdrukinstellingen.defRKopIB, "Toelichting");
    EXPECT_EQ(Afdrukinstellingen.RKopIB, "Toelichting");
    EXPECT_EQ(Afdrukinstellingen.LinkerM, 5);
    // Missing keys keep their defaults.
    EXPECT_EQ(Afdrukinstellingen.StandaardGr, 10);
    EXPECT_EQ(Afdrukinstellingen.SubKopGr, 12);
}

TEST_F(Instellingen, ValuesOutsideTheirRangeAreHeldAtTheBound) {
    struct Geval {
        const char* sleutel;
        const char* waarde;
        // A pointer to member, so that one loop can check a different field for each row.
        rt::Int32 TAfdrukinstellingen::*veld;
        rt::Int32 verwacht;
    };
    // Most rows lie just past a bound, for example LinkerM 16 is held at 15. LijnSoort has -1 as
    // its lowest valid value, so -1 and -2 both end at -1. The largest Int32 for PaginaKopGr must
    // be held at 14 as well.
    const Geval gevallen[] = {
        {"BovenM", "-3", &TAfdrukinstellingen::BovenM, 0},
        {"BovenM", "11", &TAfdrukinstellingen::BovenM, 10},
        {"OnderM", "-1", &TAfdrukinstellingen::OnderM, 0},
        {"StandaardGr", "0", &TAfdrukinstellingen::StandaardGr, 6},
        {"Kop1Gr", "99", &TAfdrukinstellingen::Kop1Gr, 14},
        {"PaginaKopGr", "2147483647", &TAfdrukinstellingen::PaginaKopGr, 14},
        {"LinkerM", "-5", &TAfdrukinstellingen::LinkerM, 0},
        {"LinkerM", "16", &TAfdrukinstellingen::LinkerM, 15},
        {"LijnSoort", "-1", &TAfdrukinstellingen::LijnSoort, -1},
        {"LijnSoort", "-2", &TAfdrukinstellingen::LijnSoort, -1},
        {"LijnSoort", "7", &TAfdrukinstellingen::LijnSoort, 2},
        {"LijnOnderGetal", "3", &TAfdrukinstellingen::LijnOnderGetal, 2},
        {"RasterZ", "4", &TAfdrukinstellingen::RasterZ, 3},
        {"ValSymAfdruk", "-1", &TAfdrukinstellingen::ValSymAfdruk, 0},
        {"Kop2Vet", "5", &TAfdrukinstellingen::Kop2Vet, 1},
        {"NulAfdruk", "-1", &TAfdrukinstellingen::NulAfdruk, 0},
        {"Wysiwyg", "2", &TAfdrukinstellingen::Wysiwyg, 1},
        // Not a number: the default.
        {"StandaardGr", "groot", &TAfdrukinstellingen::StandaardGr, 10},
    };
    for (const auto& g : gevallen) {
        Bestand(std::string("[Printer]\r\n") + g.sleutel + "=" + g.waarde + "\r\n");
        // Clears what the former row left, so that a value from an earlier round cannot pass for
        // the result of this one.
        Afdrukinstellingen = TAfdrukinstellingen{};
        WinPrinterLees();
        EXPECT_EQ(Afdrukinstellingen.*g.veld, g.verwacht) << g.sleutel << "=" << g.waarde;
    }
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Instellingen, ClampedValuesKeepThePageInShape) {
    Bestand("[Printer]\r\nBovenM=-3\r\nStandaardGr=0\r\nKop1Gr=99\r\nLinkerM=-5\r\nLijnSoort=-1\r\n");
    WinPrinterLees();
    // With this flag off WinPrinterCalc ignores the BovenM of the record and takes 2 lines, so the
    // clamped 0 would not show in BovenMarge.
    MargesGebruiken = true;
    WinPrinterCalc();
    EXPECT_EQ(e->BovenMarge, 0);
    EXPECT_EQ(e->LinkerMarge, 0);
    EXPECT_EQ(e->MargeTekst, "");
    EXPECT_EQ(e->NormaalFont.Grootte, 6);
    EXPECT_EQ(e->Kop1Font.Grootte, 14);
    // -1 is a blank rule.
    EXPECT_EQ(e->OnderstreepTeken, ' ');
    // WinPrinterCalc hands the settings on to the RTF side too, which must see the clamped margin
    // and not the -5 from the file.
    EXPECT_EQ(WinRtf().Instellingen().LinkerM, 0);
}

TEST_F(Instellingen, ADamagedFileGivesDefaultsWithoutAMessage) {
    // The length is passed because the first byte is zero: without it the string would end there
    // and the file would be empty.
    Bestand(std::string("\x00\x01\xFF\xFE[Prin\x00ter]\n=\n\x80\x81 garbage = = =\n[Printer\nHetFont", 45));
    WinPrinterLees();
    EXPECT_EQ(Afdrukinstellingen, TAfdrukinstellingen{});
    // The section appears twice, and LinkerM is present only without an equals sign and as a
    // comment line. Neither supplies a value, so it keeps 8, while HetFont is still read.
    Bestand("[Printer]\r\nHetFont=Courier New\r\n[Printer]\r\nLinkerM\r\n;LinkerM=3\r\n");
    WinPrinterLees();
    EXPECT_EQ(Afdrukinstellingen.HetFont, "Courier New");
    EXPECT_EQ(Afdrukinstellingen.LinkerM, 8);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Instellingen, LongTextsAreCutToTheirLength) {
    // The typeface and the title are cut to 40 characters, from 50 and 45, and the euro symbol to
    // a single one.
    Bestand("[Printer]\r\nHetFont=" + std::string(50, 'F') + "\r\nEuroSymbool=EUR\r\nRKopVB=" + std::string(45, 'R') +
            "\r\n");
    WinPrinterLees();
    EXPECT_EQ(Afdrukinstellingen.HetFont, std::string(40, 'F'));
    EXPECT_EQ(Afdrukinstellingen.EuroSymbool, "E");
    EXPECT_EQ(Afdrukinstellingen.RKopVB, std::string(40, 'R'));
}

TEST_F(Instellingen, ReadingTracesItsStartUpStep) {
    std::vector<AnsiString> stappen;
    RegistreerWinPrinterHooks({[&](const AnsiString& s) { stappen.push_back(s); }});
    WinPrinterLees();
    EXPECT_EQ(stappen, std::vector<AnsiString>{"WinPrinterLees"});
}

TEST_F(Instellingen, WrittenAndReadBack) {
    TAfdrukinstellingen a;
    a.HetFont = "Times New Roman";
    a.LinkerM = 3;
    a.BovenM = 6;
    a.OnderM = 1;
    a.LijnSoort = 2;
    a.LijnOnderGetal = 0;
    a.RasterZ = 3;
    a.StandaardGr = 9;
    a.Kop1Gr = 13;
    a.Kop1Cursief = 1;
    a.Kop2Onderstreept = 0;
    a.SubKopRechts = 0;
    a.PaginaKopVet = 1;
    a.ValSymAfdruk = 1;
    a.NulAfdruk = 0;
    a.Nihilprint = 0;
    a.KantNaamErboven = 0;
    a.RKopIB = "Rapport";
    a.RKopVB = "Jaarrapport";
    a.Wysiwyg = 0;
    Afdrukinstellingen = a;
    WinPrinterSchrijf();
    EXPECT_TRUE(meldingen.empty());
    // The record goes back to its defaults between writing and reading, so the comparison below
    // can only succeed with values that came from the file.
    Afdrukinstellingen = TAfdrukinstellingen{};
    WinPrinterLees();
    EXPECT_EQ(Afdrukinstellingen, a);
    // Wysiwyg first, then the groups in their order.
    rt::StringList sleutels;
    // Opens the file separately and lists its keys in file order, so the indexes below show the
    // order in which WinPrinterSchrijf wrote them.
    rt::IniFile(rt::cp1252::fromUtf8(PrsFile().string())).readSection("Printer", sleutels);
    EXPECT_EQ(sleutels[0], "Wysiwyg");
    EXPECT_EQ(sleutels[1], "HetFont");
    EXPECT_EQ(sleutels[sleutels.count() - 1], "PaginaKopOnderstreept");
    // 1 + 1 + 3 margins + 3 currency + 3 switches + 2 lines + 3 titles + 2 + 4 + 4 + 6 + 4 = 36.
    EXPECT_EQ(sleutels.count(), 36);
}

TEST_F(Instellingen, GroupsSwitchedOffAreNotWritten) {
    // As after the dialog was opened in plain-text mode.
    AfdrukGroepen.Lettertype = AfdrukGroepen.Raster = AfdrukGroepen.Lijnen = AfdrukGroepen.StandaardGr = false;
    AfdrukGroepen.Kop1 = AfdrukGroepen.Kop2 = AfdrukGroepen.SubKop = AfdrukGroepen.PaginaKop = false;
    WinPrinterSchrijf();
    const rt::IniFile ini(rt::cp1252::fromUtf8(PrsFile().string()));
    for (const char* k : {"HetFont", "RasterZ", "LijnSoort", "StandaardGr", "Kop1Gr", "Kop2Vet", "SubKopRechts",
                          "SubKopKapitaal", "PaginaKopGr"})
        EXPECT_FALSE(ini.valueExists("Printer", k)) << k;
    // LijnOnderGetal must be written although Lijnen is off, while LijnSoort above must not: the
    // switch covers only the latter of the two.
    for (const char* k : {"Wysiwyg", "LinkerM", "BovenM", "OnderM", "ValSymAfdruk", "EuroSymbool", "NulAfdruk",
                          "LijnOnderGetal", "RKopIB", "defRKopIB"})
        EXPECT_TRUE(ini.valueExists("Printer", k)) << k;
}

TEST_F(Instellingen, AFolderThatCannotBeMadeIsReported) {
    { std::ofstream(map / "bestand") << "x"; }
    // "bestand" is an ordinary file, so no folder can be made below it and the write has to fail.
    ZetPrinterOpslag(Pad("bestand/sub"), "x.prs");
    WinPrinterSchrijf();
    ASSERT_EQ(meldingen.size(), 1u);
    // 37 is the length of this first line with its line end. The reason that follows is left
    // unchecked.
    EXPECT_EQ(meldingen[0].Tekst.substr(0, 37), "Fout bij opslag afdrukinstellingen:\r\n");
    EXPECT_EQ(meldingen[0].Soort, mtError);
}

TEST_F(Instellingen, EngineVariablesFromTheRecord) {
    struct Geval {
        rt::Int32 raster;
        int arcering;
        rt::Int32 lijn;
        char onderstreep;
    };
    // A higher RasterZ gives a lower Arcering, from 255 down to 192. LijnSoort -1 and 0 both give
    // a blank rule, 1 gives a dash and 2 an equals sign.
    const Geval gevallen[] = {{0, 255, -1, ' '}, {1, 240, 0, ' '}, {2, 224, 1, '-'}, {3, 192, 2, '='}};
    for (const auto& g : gevallen) {
        Afdrukinstellingen.RasterZ = g.raster;
        Afdrukinstellingen.LijnSoort = g.lijn;
        WinPrinterCalc();
        EXPECT_EQ(e->Arcering, g.arcering) << g.raster;
        EXPECT_EQ(e->OnderstreepTeken, g.onderstreep) << g.lijn;
    }
    TAfdrukinstellingen& a = Afdrukinstellingen;
    a.HetFont = "Verdana";
    a.StandaardGr = 9;
    a.SubKopGr = 11;
    a.Kop2Gr = 8;
    a.LinkerM = 6;
    a.BovenM = 7;
    a.OnderM = 5;
    a.Wysiwyg = 0;
    a.NulAfdruk = 0;
    a.Nihilprint = 0;
    a.KantNaamErboven = 0;
    a.SubKopKapitaal = 1;
    a.SubKopRechts = 0;
    a.LijnOnderGetal = 2;
    a.RKopIB = "\\Eigen titel";
    WinPrinterCalc();
    // The fonts share the typeface of HetFont. The sizes 9, 8 and 11 are the ones set above for
    // the normal text, Kop2 and SubKop.
    EXPECT_EQ(e->NormaalFont, (TLettertype{"Verdana", 9}));
    EXPECT_EQ(e->TitelFont, (TLettertype{"Verdana", 13, true}));
    EXPECT_EQ(e->Kop2Font, (TLettertype{"Verdana", 8, true, false, true}));
    EXPECT_EQ(e->SubKopFont, (TLettertype{"Verdana", 11, true, true, false}));
    EXPECT_EQ(e->PaginaKopFont, (TLettertype{"Verdana", 10, false, true, false}));
    EXPECT_EQ(e->MargeTekst, AnsiString(6, ' '));
    // Without the user's margins: 2 lines above, none below.
    EXPECT_EQ(e->BovenMarge, 2);
    EXPECT_EQ(e->OnderMarge, 0);
    // The record is unchanged, so the 7 and 5 below show that the flag alone decides whether
    // BovenM and OnderM count.
    MargesGebruiken = true;
    WinPrinterCalc();
    EXPECT_EQ(e->BovenMarge, 7);
    EXPECT_EQ(e->OnderMarge, 5);
    EXPECT_FALSE(e->PrinterPapierGebruiken);
    // The sense is reversed here: NulAfdruk 0 makes NulBlanco true.
    EXPECT_TRUE(e->NulBlanco);
    EXPECT_EQ(NihilTekst, "0");
    EXPECT_EQ(KantNaamErboven, 'n');
    EXPECT_EQ(RKopIB, "\\Eigen titel");
    EXPECT_TRUE(e->SubKopKapitaal);
    EXPECT_FALSE(e->SubKopRechts);
    EXPECT_EQ(e->GetalLijnStijl, 2);
    EXPECT_EQ(e->GetalStreepTeken, '~');
    EXPECT_EQ(WinRtf().Instellingen().HetFont, "Verdana");
}

TEST_F(Instellingen, CurrencySymbolsBySetting) {
    using S = std::array<char, 7>;
    // The three settings give blanks, plain letters and real currency signs. The first element
    // stays a blank in each of them.
    Afdrukinstellingen.ValSymAfdruk = 0;
    WinPrinterCalc();
    EXPECT_FALSE(e->ValutaAfdruk);
    EXPECT_EQ(e->ValutaSymbolen, (S{' ', ' ', ' ', ' ', ' ', ' ', ' '}));
    Afdrukinstellingen.ValSymAfdruk = 1;
    WinPrinterCalc();
    EXPECT_TRUE(e->ValutaAfdruk);
    EXPECT_EQ(e->ValutaSymbolen, (S{' ', 'E', 'f', '$', 'L', 'Y', 'o'}));
    Afdrukinstellingen.ValSymAfdruk = 2;
    WinPrinterCalc();
    // In code page 1252 these bytes are the euro, florin, dollar, pound, yen and general currency
    // signs.
    EXPECT_EQ(e->ValutaSymbolen, (S{' ', '\x80', '\x83', '$', '\xA3', '\xA5', '\xA4'}));
    EXPECT_EQ(e->AfdrukValutasymbool, '\x80');
}

TEST_F(Instellingen, PlainTextModeOneFontAndCharacterRules) {
    // Plain-text mode overrides the record: each font becomes Courier New 10 without styles, and
    // the margin is 9 blanks instead of the default LinkerM of 8. The printer has to offer the
    // typeface, hence the font list below.
    e->TekstModus = true;
    printer->Fonts = {"Courier New"};
    WinPrinterCalc();
    EXPECT_EQ(e->GetalStreepTeken, '=');
    EXPECT_EQ(e->OnderstreepTeken, '=');
    EXPECT_EQ(e->GetalLijnStijl, 1);
    EXPECT_EQ(e->Arcering, 255);
    for (const TLettertype* f : {&e->NormaalFont, &e->TitelFont, &e->Kop1Font, &e->Kop2Font, &e->SubKopFont,
                                 &e->PaginaKopFont})
        EXPECT_EQ(*f, (TLettertype{"Courier New", 10}));
    EXPECT_EQ(e->MargeTekst, AnsiString(9, ' '));
}

TEST_F(Instellingen, AnEmptyTypefaceReadsTheFileFirst) {
    Bestand("[Printer]\r\nHetFont=Tahoma\r\n");
    // An empty typeface makes WinPrinterCalc read the file itself. WinPrinterLees is deliberately
    // not called here, so Tahoma can only arrive that way.
    Afdrukinstellingen.HetFont.clear();
    WinPrinterCalc();
    EXPECT_EQ(e->NormaalFont.Naam, "Tahoma");
}

}  // namespace
