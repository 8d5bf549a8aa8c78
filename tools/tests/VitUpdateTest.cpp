/*
 * Checks the update helpers by their results: service addresses built from a product record, the
 * version as sent, tilde groups filled in texts, the website setting and the stored notice number.
 * The first three tests work on literals and fixed texts. The website test swaps a global and puts
 * it back, and the last one runs on the shared environment fixture because it writes settings.
 */
#include "tools/VitUpdate.h"

#include <gtest/gtest.h>

#include <utility>

#include "foundation/KorvalinIni.h"
#include "foundation/Meldingen.h"
#include "foundation/tests/Omgeving.h"

namespace {

TEST(VitUpdate, AddressesOfTheTwoServices) {
    // The program's own settings: text id DI21, numeric id 0, module 1.
    TVitUpdateProduct P{"https://www.maker.example", 0, "DI21", 1, "2021.3.0", "ZelWin2021 Classic"};
    EXPECT_EQ(UpdateCheckAdres(P), "https://www.maker.example/Default.asp?pagetype=service&doc=/service/"
                                   "SoftwareUpdate.asp&ProdID=DI21&Versie=2021.3.0&ModuleID=1");
    EXPECT_EQ(EmailAlertAdres(P),
              "https://www.maker.example/Default.asp?pagetype=service&doc=/service/EmailAlert.asp&ProdID=0");
    // No text id: the numeric one; module 0: no module part.
    P.ProdIDStr.clear();
    P.ProdID = 17;
    P.ModuleID = 0;
    EXPECT_EQ(UpdateCheckAdres(P), "https://www.maker.example/Default.asp?pagetype=service&doc=/service/"
                                   "SoftwareUpdate.asp&ProdID=17&Versie=2021.3.0");
}

TEST(VitUpdate, VersionAsSent) {
    struct Geval {
        const char* Instelling;
        const char* Verzonden;
    };
    // A fourth part is dropped, a version without dots stays whole, and a leading letter goes.
    const Geval Gevallen[] = {{"2021.3.0.12", "2021.3.0"}, {"2021", "2021"}, {"V2021", "2021"}};
    for (const Geval& G : Gevallen) EXPECT_EQ(NormaliseerVersie(G.Instelling), G.Verzonden) << G.Instelling;
}

TEST(VitUpdate, TildeGroups) {
    struct Geval {
        const char* In;
        const char* Uit;
    };
    // The digits pick the replacement: 01 the program name passed in, 02 the year, 03 nothing, so
    // "a~03b" closes up to "ab".
    const Geval Gevallen[] = {
        {"nieuws over ~01?", "nieuws over ZelWin?"},
        {"eindigt op 31-12-~02.", "eindigt op 31-12-2021."},
        {"a~03b", "ab"},
        {"einde~0", "einde"},  // a group cut short by the end of the text
        {"geen groep", "geen groep"},
    };
    for (const Geval& G : Gevallen) EXPECT_EQ(VervangTildeGroepen(G.In, "ZelWin"), G.Uit) << G.In;
    // Neither text keeps a group once replaced.
    EXPECT_EQ(VervangTildeGroepen(EmailAlertTekst(), "P").find('~'), AnsiString::npos);
    EXPECT_NE(VervangTildeGroepen(EmailAlertTekst(), "P").find("31-12-2021"), AnsiString::npos);
}

TEST(VitUpdate, BlankWebsiteRestoresTheMakersAddress) {
    // The old address is kept because other code shares this global; the checks are EXPECTs, so a
    // failing one still reaches the restore.
    const AnsiString Vorig = std::exchange(VitWebsiteAdres, "https://www.maker.example");
    EXPECT_EQ(ZetWebsite("   "), "https://www.maker.example");
    EXPECT_EQ(ZetWebsite("https://elders.example"), "https://elders.example");
    VitWebsiteAdres = Vorig;
}

struct UpdateMelding : omgeving::Omgeving {};

TEST_F(UpdateMelding, AbsentMeansShowAndZeroIsWrittenToTheSectionReadLast) {
    EXPECT_EQ(LeesUpdateMelding("ZelWin2021"), -1);
    // The call names no section, so the read of ZelWin2021 has to come first.
    SchrijfUpdateMelding(0);
    EXPECT_EQ(LeesUpdateMelding("Ander"), -1);
    EXPECT_EQ(LeesUpdateMelding("ZelWin2021"), 0);
    TKorvalinINI Ini;
    // The default 5 differs from 0, so a 0 here must come from the stored key.
    EXPECT_EQ(Ini.readInteger("ZelWin2021", "UpdateMelding", 5), 0);
}

}  // namespace
