/*
 * Loads, shows and closes the communication library through TQtrFormBibliotheek, with small test
 * libraries copied into place as "QTR2002.dll", and reads the version from QTR.INI. SetUp lays out
 * the folders and the settings pointing to them; a test installs a library before it loads.
 * Results are read from two places: the log of library calls, whose path goes through
 * QTR_TEST_LOG, and getoond, which collects the messages shown.
 */
#include "sending/QtrFormDLL.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "foundation/VitSHFolder.h"
#include "foundation/tests/Omgeving.h"
#include "platform/rt/TestPaths.h"
#include "platform/rt/tests/DutchNumbers.h"
#include "sending/QtrOpslaggebieden.h"

namespace {

std::string qtrTestBibliotheek(const std::string& Vorm) {
    return std::string(rt::testpaths::BuildDir()) + "/sending/libqtr_test_" + Vorm + ".so";
}

// A program-files area with one of the test libraries as "QTR2002.dll"; every call of the library is a line
// in the log.
struct QtrFormDLLTest : omgeving::Omgeving {
    void SetUp() override {
        Omgeving::SetUp();
        schrijf(root / "qtr/prog/QtrClassic.exe", "");
        schrijf(root / "qtr/prog/QTR.INI", "[QTR]\r\nVersie=13.0\r\nQtrMode=Classic\r\n");
        omgeving::fs::create_directories(root / "qtr/data");
        schrijf(lokaal(), "[Bapi]\r\nBapi_DIR=" + std::string(pad("qtr/data")) + "\r\nBapi_DIR_PROG=" +
                              std::string(pad("qtr/prog")) + "\r\n");
        ::setenv("QTR_TEST_LOG", (root / "qtr.log").c_str(), 1);
        // Loading must leave the current directory as it was, also when it fails; the tests
        // compare with this value afterwards.
        Huidig = GetHuidigeMap();
    }
    // The environment belongs to the whole process, so the variable is removed to keep this log
    // path from reaching later tests.
    void TearDown() override {
        ::unsetenv("QTR_TEST_LOG");
        Omgeving::TearDown();
    }
    void Installeer(const std::string& Vorm) {
        omgeving::fs::copy_file(qtrTestBibliotheek(Vorm), root / "qtr/prog/QTR2002.dll",
                                omgeving::fs::copy_options::overwrite_existing);
    }
    std::string Log() const { return lees(root / "qtr.log"); }
    AnsiString Huidig;
};

TEST_F(QtrFormDLLTest, TheCompleteLibraryIsLoadedShownAndClosed) {
    Installeer("compleet");
    TQtrFormBibliotheek Q;
    ASSERT_TRUE(Q.LaadQTRModuleDll()) << (getoond.empty() ? "" : getoond.back());
    // The same 7 must come back in the ShowQTR and CloseQTR lines of the log below.
    EXPECT_EQ(Q.Instantie, 7);
    EXPECT_EQ(GetHuidigeMap(), Huidig);
    Q.ToonQTR();
    EXPECT_EQ(Q.GeefVersie(), 13.0L);
    EXPECT_EQ(Q.QtrMode, "Classic");
    Q.SluitQTR();
    EXPECT_FALSE(Q.Geladen());
    Q.ToonQTR();  // no longer bound: nothing
    // Created with the main window's token in the program-files area, the processing procedure empty.
    EXPECT_EQ(Log(), "CreateQTR 1 " + (root / "qtr/prog").string() + "\nSetVerwerkProcQTR null\nShowQTR 7\nCloseQTR 7\n");
    EXPECT_TRUE(getoond.empty());
}

TEST_F(QtrFormDLLTest, LibrariesThatFail) {
    struct Geval {
        const char* Vorm;  // empty: none installed
        std::string Melding;
        std::string Log;
    } const Gevallen[] = {
        {"zonder_update", "Fout bij opstarten communicatie module.\n\rKan procedure UpdateQTR niet vinden in DLL:\n\r",
         ""},
        {"create_nul", "Fout bij opstarten communicatie module.\n\rFout bij creeren communicatiemodule", "CreateQTR"},
        {"", "Fout bij opstarten communicatie module.\n\rKan programma-bestand niet vinden:\r\n", ""},
    };
    for (const Geval& G : Gevallen) {
        // The previous round's library and log go first: the last case needs the library to be
        // absent, and an old log line could pass for a new one. Removing a file that does not
        // exist is no error.
        omgeving::fs::remove(root / "qtr/prog/QTR2002.dll");
        omgeving::fs::remove(root / "qtr.log");
        getoond.clear();
        if (*G.Vorm) Installeer(G.Vorm);
        TQtrFormBibliotheek Q;
        EXPECT_FALSE(Q.LaadQTRModuleDll()) << G.Vorm;
        ASSERT_EQ(getoond.size(), 1u) << G.Vorm;
        // Message and log are compared only over the length of the expected text, so "CreateQTR"
        // matches whatever arguments follow it.
        EXPECT_EQ(getoond[0].substr(0, G.Melding.size()), G.Melding) << G.Vorm;
        EXPECT_EQ(Log().substr(0, G.Log.size()), G.Log) << G.Vorm;
        EXPECT_EQ(GetHuidigeMap(), Huidig) << G.Vorm;
    }
    // getoond is cleared each round and now holds the last case's message, so the case without a
    // library must stay last.
    EXPECT_NE(getoond.back().find(pad("qtr/prog") + "/QTR2002.dll"), std::string::npos);
}

// Loading succeeds without a close procedure, whereas a missing UpdateQTR makes it fail in
// LibrariesThatFail.
TEST_F(QtrFormDLLTest, ALibraryWithoutCloseIsOnlyReleased) {
    Installeer("zonder_close");
    TQtrFormBibliotheek Q;
    ASSERT_TRUE(Q.LaadQTRModuleDll());
    Q.SluitQTR();
    EXPECT_FALSE(Q.Geladen());
    EXPECT_EQ(Log().find("CloseQTR"), std::string::npos);
}

// The file exists, so the failure must come from the loader and not from the missing-file check.
// The error number varies by system, so only the fixed text around it is compared.
TEST_F(QtrFormDLLTest, AFileThatIsNoLibrary) {
    schrijf(root / "qtr/prog/QTR2002.dll", "MZ geen bibliotheek");
    TQtrFormBibliotheek Q;
    EXPECT_FALSE(Q.LaadQTRModuleDll());
    ASSERT_EQ(getoond.size(), 1u);
    // "Fout " + the error number + " bij laden DLL", then the loader's own words.
    const std::string Begin = "Fout bij opstarten communicatie module.\n\rFout ";
    EXPECT_EQ(getoond[0].substr(0, Begin.size()), Begin);
    EXPECT_NE(getoond[0].find(" bij laden DLL\r\n"), std::string::npos);
    EXPECT_EQ(GetHuidigeMap(), Huidig);
}

// "912.7" must come back as 12.7, which is 900 lower; text that is no number gives 0, as does a
// missing QTR.INI at the end.
TEST_F(QtrFormDLLTest, Versions) {
    struct Geval {
        const char* Versie;
        long double Verwacht;
    } const Gevallen[] = {{"912.7", 12.7L}, {"13.0", 13.0L}, {"abc", 0.0L}};
    for (const Geval& G : Gevallen) {
        schrijf(root / "qtr/prog/QTR.INI", std::string("[QTR]\r\nVersie=") + G.Versie + "\r\n");
        Bapi_DIR_PROG = pad("qtr/prog");
        TQtrFormBibliotheek Q;
        // 12.7 has no exact binary form, hence the margin; 13.0 and 13.5 do, so other tests
        // compare them exactly.
        EXPECT_NEAR(static_cast<double>(Q.GeefVersie()), static_cast<double>(G.Verwacht), 1e-9) << G.Versie;
    }
    omgeving::fs::remove(root / "qtr/prog/QTR.INI");
    TQtrFormBibliotheek Q;
    EXPECT_EQ(Q.GeefVersie(), 0.0L);
}

// Under the number format of a Dutch desktop the version keeps its point: 13.5 is 13.5, not 0 (which every link
// would call an outdated version).
TEST_F(QtrFormDLLTest, UnderADutchLocaleTheVersionIsReadWithItsPoint) {
    rt::testing::DutchNumbers Nederlands;
    // Without the Dutch number format in force the version check below would prove nothing, so the
    // test stops here.
    ASSERT_TRUE(Nederlands.ok());
    schrijf(root / "qtr/prog/QTR.INI", "[QTR]\r\nVersie=13.5\r\n");
    Bapi_DIR_PROG = pad("qtr/prog");
    TQtrFormBibliotheek Q;
    EXPECT_EQ(Q.GeefVersie(), 13.5L);
    EXPECT_TRUE(getoond.empty());
}

}  // namespace
