// A letter template as a word processor writes it: LibreOffice makes the RTF from a small document
// whose field codes are partly bold, the merge fills it, and LibreOffice reads the letter back as text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "calculation/Rekenstaat.h"
#include "platform/rt/tests/TestLibreOffice.h"
#include "print/Briefveldcodes.h"
#include "print/tests/KaderTestHulp.h"
#include "print/tests/BriefToetsHulp.h"

namespace {

using namespace kadertest;
namespace fs = std::filesystem;

class Tekstverwerker : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        // The registered hooks live outside this fixture object, so TearDown registers an empty
        // set again; otherwise they would still be there for the next test in the process.
        RegistreerBriefToetsHooks(GeenToeslagToetsen());
    }
    void TearDown() override {
        RegistreerBriefToetsHooks({});
        Waardetabel.reset();
        KaderTest::TearDown();
    }
    // Runs LibreOffice with its state in this test's folder (platform/rt/tests/TestLibreOffice.h says why).
    void Converteer(const std::string& naar, const std::string& bestand, const std::string& filter = {}) {
        // The shell changes to the test's folder first, so `bestand` is a bare file name there;
        // the result lands in `uit` under the same base name with the new extension.
        const std::string opdracht = "cd '" + map.string() + "' && libreoffice" +
                                     rt::testing::libreOfficeOwnStateForShell(map.string()) + " --headless " +
                                     filter + " --convert-to '" + naar + "' --outdir '" + (map / "uit").string() +
                                     "' '" + bestand + "' >/dev/null 2>&1";
        // ASSERT_EQ leaves only this helper, not the test that called it, which is why the test
        // checks for brief.rtf itself.
        ASSERT_EQ(std::system(opdracht.c_str()), 0) << opdracht;
    }
};

TEST_F(Tekstverwerker, ALetterFromAWordProcessorsTemplate) {
    // The tags cut through the codes, so the RTF can have control words between the letters of one
    // code: [NA<b>AM</b>] must still be read as NAAM.
    std::ofstream(map / "brief.html")
        << "<html><body><p>Geachte [heer/mevr] [NA<b>AM</b>],</p>"
           "<p>[adres]<br>[pc-<b>plaats</b>]</p>"
           "<p>[indien <b>Zvw</b>]Bijdrage Zvw: [E][bed<i>zvw</i>][einde indien]"
           "[indien <b>voorl</b>]Voorlopig: [bVoorl][einde indien]</p>"
           "<p>Te betalen: [bed<b>ib</b>]</p></body></html>";
    Converteer("rtf", "brief.html", "--infilter='HTML (StarWriter)'");
    ASSERT_TRUE(fs::exists(map / "uit" / "brief.rtf"));

    PersoonsTekst(0, 10114) = "J.";
    // \xFC is the u-umlaut in code page 1252 and returns as the UTF-8 bytes C3 BC. Braces group
    // text in RTF, so they survive only if the merge escapes them.
    PersoonsTekst(0, 10021) = "M\xFCller{x}";
    PersoonsTekst(0, 10022) = "Kerkstraat";
    PersoonsTekst(0, 10119) = "12";
    PersoonsTekst(0, 10026) = "1234 AB";
    PersoonsTekst(0, 10023) = "Utrecht";
    T(0, 0, 746) = 321;
    T(0, 0, 658) = 4567;
    ASSERT_EQ(VoegBriefSamen(0, Pad("uit/brief.rtf"), Pad("letter.rtf")), 0);
    EXPECT_TRUE(meldingen.empty()) << meldingen[0].Tekst;

    Converteer("txt:Text (encoded):UTF8", "letter.rtf");
    const std::string tekst = Lees(map / "uit" / "letter.txt");
    EXPECT_NE(tekst.find("Geachte heer J. M\xC3\xBCller{x},"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Kerkstraat 12"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("1234 AB Utrecht"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Bijdrage Zvw: e 321"), std::string::npos) << tekst;
    // Nothing is set here for the `voorl` condition, so its label must go along with its amount.
    EXPECT_EQ(tekst.find("Voorlopig"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Te betalen: 4.567"), std::string::npos) << tekst;
    // None of the values holds a bracket, so one found here comes from a field that was not
    // merged.
    EXPECT_EQ(tekst.find('['), std::string::npos) << tekst;
    EXPECT_EQ(tekst.find(']'), std::string::npos) << tekst;
}

}  // namespace
