// The send report as a file: RTF and PDF, the file named after the return reference and kept inside the
// send-report folder, the shading left out for a signature service and given back afterwards, and the
// temporary PDF in a folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "foundation/Hooks.h"
#include "foundation/VitUtils.h"
#include "print/Regelbouwers.h"
#include "print/Verzendverslagbestanden.h"
#include "print/tests/KaderTestHulp.h"

namespace {

using namespace kadertest;
namespace fs = std::filesystem;

// A PDF device that writes its file when the document ends.
class SchrijvendePdf : public TNepPrinter {
public:
    // The base class ends the document first; then a fixed text goes to the path in Bestand,
    // converted from cp1252 to UTF-8 for the file system. The PDF tests compare stream and file
    // with exactly this text.
    void EindeDocument() override {
        TNepPrinter::EindeDocument();
        std::ofstream(rt::cp1252::toUtf8(Bestand), std::ios::binary) << "%PDF verslag";
    }
};

// The registered hooks capture this fixture and read verslagMap and akkoord at the moment they are
// called, so a test can change either one between two reports without registering again.
class Verzendverslag : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        // Only the temp folder is made here. The folder "verslagen" does not exist yet, which lets
        // tests conclude from its absence that a report stopped before anything was stored.
        fs::create_directories(map / "temp");
        ::setenv("VIT_DIR_TEMP", (map / "temp").c_str(), 1);
        e->PdfApparaat = std::make_unique<SchrijvendePdf>();
        verslagMap = Pad("verslagen");
        HoofdvensterHooks h;
        h.LeesDirectory = [this](const AnsiString&, const AnsiString& Sleutel, const AnsiString&) {
            return Sleutel == "Dir_Verzendverslag" ? verslagMap : AnsiString();
        };
        RegistreerHoofdvenster(std::move(h));
        RegistreerVerzendverslagHooks({[this] { return akkoord; }});
        // The return form in the send report: one shaded field.
        RegistreerAfdrukOnderdeel(4, [] {
            // The shaded field makes the shading visible in the RTF as a \highlight code, and the
            // name gives the tests a text to search for.
            SchrijfRegel("Aangifte " + GearceerdVeld("Jansen", 10));
            EindeBlok();
        });
        HoeBiljetPrint() = "n";
        PersoonsTekst(0, 10031) = "IB-2020-001";
    }
    void TearDown() override {
        // The hooks hold a pointer to this fixture, so they are replaced before it is destroyed; a
        // later call would otherwise use a dead object.
        RegistreerVerzendverslagHooks({});
        VerwijderHoofdvenster();
        ::unsetenv("VIT_DIR_TEMP");
        KaderTest::TearDown();
    }
    static std::string Tekst(const rt::MemoryStream& s) { return {s.bytes().begin(), s.bytes().end()}; }
    std::vector<std::string> Namen(const fs::path& m) const {
        std::vector<std::string> n;
        for (const auto& d : fs::directory_iterator(m)) n.push_back(d.path().filename().string());
        // A directory iterator gives no fixed order, so the names are sorted before they are
        // compared with a list.
        std::sort(n.begin(), n.end());
        return n;
    }
    // Returns the message of an EVitFouten, or an empty string when nothing was thrown. Any other
    // exception passes through and fails the test.
    template <class F>
    std::string Fout(F f) {
        try {
            f();
        } catch (const EVitFouten& fout) {
            return fout.what();
        }
        return {};
    }
    AnsiString verslagMap;
    AnsiString akkoord = "e";
    rt::MemoryStream stroom;
    AnsiString bestand;
};

TEST_F(Verzendverslag, TheRtfReportGoesIntoTheStreamAndIntoTheFileOfTheReference) {
    MaakVerzendverslagBestand(0, stroom, bestand, false);
    EXPECT_EQ(bestand, Pad("verslagen/IB-2020-001.RTF"));
    const std::string rtf = Tekst(stroom);
    EXPECT_EQ(rtf.rfind("{\\rtf1", 0), 0u);
    EXPECT_NE(rtf.find("Jansen"), std::string::npos);
    // The stream is handed back at its start, so a caller can read the report without rewinding.
    EXPECT_EQ(stroom.position(), 0);
    EXPECT_EQ(Lees(map / "verslagen" / "IB-2020-001.RTF"), rtf);
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Verzendverslag, ASignatureServiceGetsNoShadingAndTheShadingComesBackAfterwards) {
    akkoord = "h";
    MaakVerzendverslagBestand(0, stroom, bestand, true);
    EXPECT_EQ(Tekst(stroom).find("\\highlight"), std::string::npos);
    // The shading is held in two places, the print settings and the RTF writer's own settings;
    // both must have their value back.
    EXPECT_EQ(Afdrukinstellingen.RasterZ, 2);
    EXPECT_EQ(WinRtf().Instellingen().RasterZ, 2);
    // The next printout is shaded as the user set it: RasterZ 2 gives colour 3.
    akkoord = "e";
    MaakVerzendverslagBestand(0, stroom, bestand, true);
    EXPECT_NE(Tekst(stroom).find("{\\highlight3\\cb3 "), std::string::npos);
}

TEST_F(Verzendverslag, TheShadingComesBackAlsoWhenTheReportFails) {
    akkoord = "d";
    // Replaces the part registered in SetUp, so the exception comes from the middle of building
    // the report.
    RegistreerAfdrukOnderdeel(4, [] { throw std::runtime_error("kapot"); });
    EXPECT_THROW(MaakVerzendverslagBestand(0, stroom, bestand, false), std::runtime_error);
    EXPECT_EQ(Afdrukinstellingen.RasterZ, 2);
    EXPECT_EQ(WinRtf().Instellingen().RasterZ, 2);
    EXPECT_TRUE(WinRtf().NaarBestand());
    EXPECT_FALSE(fs::exists(map / "verslagen"));
}

TEST_F(Verzendverslag, TheReferenceIsKeptToFileNameCharactersInsideTheFolder) {
    struct Geval {
        // In "../x" the dots and the slash drop out and "x" remains; " IB 7 " loses its outer
        // spaces but keeps the inner one; the byte E9 is dropped, not replaced by a plain e.
        const char* kenmerk;
        const char* naam;
    } gevallen[] = {{"../x", "x.RTF"}, {"a/b\\c:d", "abcd.RTF"}, {" IB 7 ", "IB 7.RTF"}, {"Caf\xE9", "Caf.RTF"}};
    for (const auto& g : gevallen) {
        PersoonsTekst(0, 10031) = g.kenmerk;
        MaakVerzendverslagBestand(0, stroom, bestand, false);
        EXPECT_EQ(bestand, Pad("verslagen/") + g.naam) << g.kenmerk;
    }
    EXPECT_EQ(Namen(map / "verslagen"), (std::vector<std::string>{"Caf.RTF", "IB 7.RTF", "abcd.RTF", "x.RTF"}));
    EXPECT_FALSE(fs::exists(map / "x.RTF"));
}

TEST_F(Verzendverslag, AnEmptyReferenceIsRefused) {
    // Each of these has no character left after the filtering, so there would be no file name:
    // "../" loses everything, just as the two accented letters do.
    for (const char* kenmerk : {"", "  ", "../", "\xE9\xE8"}) {
        PersoonsTekst(0, 10031) = kenmerk;
        EXPECT_EQ(Fout([&] { MaakVerzendverslagBestand(0, stroom, bestand, false); }),
                  "Verzendverslag niet gemaakt: de aangifte heeft geen kenmerk voor de bestandsnaam")
            << kenmerk;
    }
    EXPECT_FALSE(fs::exists(map / "verslagen"));
}

TEST_F(Verzendverslag, AnUnusableFolderStopsTheFileButNotTheStreamOnly) {
    std::ofstream(map / "bezet") << "een bestand";
    // "bezet" is an ordinary file, so no folder can be created beneath it.
    verslagMap = Pad("bezet/verslagen");
    MaakVerzendverslagBestand(0, stroom, bestand, true);
    EXPECT_NE(Tekst(stroom).find("Jansen"), std::string::npos);
    const std::string fout = Fout([&] { MaakVerzendverslagBestand(0, stroom, bestand, false); });
    // Only the start of the message is compared; what follows the line break is left open.
    EXPECT_EQ(fout.rfind("Probleem opslaggebied verzendverslagen:\r\n", 0), 0u) << fout;
}

TEST_F(Verzendverslag, APdfReportOnRequest) {
    VVbestandsformaat() = "p";
    MaakVerzendverslagBestand(0, stroom, bestand, false);
    EXPECT_EQ(bestand, Pad("verslagen/IB-2020-001.pdf"));
    EXPECT_EQ(Tekst(stroom), "%PDF verslag");
    EXPECT_EQ(Lees(map / "verslagen" / "IB-2020-001.pdf"), "%PDF verslag");
    // Only for the stream: the file goes afterwards.
    MaakVerzendverslagBestand(0, stroom, bestand, true);
    EXPECT_EQ(Tekst(stroom), "%PDF verslag");
    // The second report uses the same name as the first, so removing it afterwards also takes away
    // the file the first call left.
    EXPECT_TRUE(Namen(map / "verslagen").empty());
}

TEST_F(Verzendverslag, ATemporaryPdfLiesInAFolderOfItsOwnAndLeavesNothing) {
    VVbestandsformaat() = "p";
    std::ofstream(map / "bezet") << "een bestand";
    verslagMap = Pad("bezet/verslagen");
    // Someone else's file under the old fixed name, and a link under it.
    std::ofstream(map / "temp" / "~0001.pdf") << "van een ander";
    // Writing through this link would change "bezet", which is why its content is checked at the
    // end.
    fs::create_symlink(map / "bezet", map / "temp" / "~0001.rtf");
    MaakVerzendverslagBestand(0, stroom, bestand, true);
    EXPECT_EQ(Tekst(stroom), "%PDF verslag");
    const AnsiString temp = Pad("temp/");
    EXPECT_EQ(bestand.rfind(temp + "~verslag-", 0), 0u) << bestand;
    EXPECT_EQ(NaamVanPad(bestand), "~0001.pdf");
    // The listing holds just the two entries placed here, so the report's own "~verslag-" folder
    // is gone too, although bestand still names the path in it.
    EXPECT_EQ(Namen(map / "temp"), (std::vector<std::string>{"~0001.pdf", "~0001.rtf"}));
    EXPECT_EQ(Lees(map / "temp" / "~0001.pdf"), "van een ander");
    EXPECT_EQ(Lees(map / "bezet"), "een bestand");
    // Without Tijdelijk the folder must be usable.
    const std::string fout = Fout([&] { MaakVerzendverslagBestand(0, stroom, bestand, false); });
    EXPECT_EQ(fout.rfind("Probleem opslaggebied verzendverslagen:\r\n", 0), 0u) << fout;
}

TEST_F(Verzendverslag, WithoutThePdfDeviceTheReportIsRtf) {
    VVbestandsformaat() = "p";
    // The format still asks for PDF; the absent device alone makes the report fall back to RTF, in
    // name and in content.
    VitPdfWriter().ZetPdfPrinterAanwezig(false);
    MaakVerzendverslagBestand(0, stroom, bestand, false);
    EXPECT_EQ(bestand, Pad("verslagen/IB-2020-001.RTF"));
    EXPECT_EQ(Tekst(stroom).rfind("{\\rtf1", 0), 0u);
}

TEST_F(Verzendverslag, TheStandInReadsTheApprovalKindOfTheReturn) {
    // With an empty hook the approval kind comes from general code 11028 instead of the fixture's
    // akkoord, which is still "e" here.
    RegistreerVerzendverslagHooks({});
    AlgemeneCode(11028) = "h";
    EXPECT_EQ(HoeAkkoordKlant(), "h");
}

}  // namespace
