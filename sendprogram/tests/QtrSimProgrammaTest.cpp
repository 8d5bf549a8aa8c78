#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/tests/TestFolder.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"
#include "sending/tests/QtrGolden.h"
#include "sendprogram/QtrSimProgramma.h"
#include "sendprogram/tests/QtrSimPaden.h"

namespace {

// Reads in binary, so that bytes are compared unchanged. A file that cannot be opened gives an
// empty string.
std::string progBytes(const std::string& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

class QtrSimProgrammaTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::setenv(V, Thuis.path().c_str(), 1);
        Bapi_DIR.clear();
        Uit_dir.clear();
    }
    // The storage areas are process-wide variables, and a run of the main routine may set them;
    // the next test must not inherit them.
    void TearDown() override {
        Bapi_DIR.clear();
        Uit_dir.clear();
    }
    rt::testing::TempFolder Thuis, Prog, Data;
};

TEST_F(QtrSimProgrammaTest, InstallLaysOutBothAreas) {
    AnsiString Uitvoer;
    // The second argument is the path of the running program, which is the file the installation
    // copies from. Here it is the built executable and not the test itself.
    ASSERT_EQ(QtrSimHoofdprogramma({"--install", Prog.path(), Data.path()}, qtrsimtest::Programma(), Uitvoer), 0) << Uitvoer;
    EXPECT_NE(Uitvoer.find(QtrSimSimulatieRegel), AnsiString::npos);
    for (const char* Map : {"Verzenden/EDIfact", "EKA", "Verzendverslagen", "Status"})
        EXPECT_TRUE(std::filesystem::is_directory(Data / Map)) << Map;
    ASSERT_TRUE(rt::files::fileExists(Data / "Status/Params.bpi"));
    EXPECT_EQ(std::filesystem::file_size(Data / "Status/Params.bpi"), 0u);
    // The executable is copied byte for byte under its installed name.
    EXPECT_EQ(progBytes(Prog / "QtrClassic.exe"), progBytes(qtrsimtest::Programma()));
    rt::IniFile Ini(Prog / "QTR.INI");
    EXPECT_EQ(Ini.readString("QTR", "Versie", ""), "13.0");
    EXPECT_EQ(Ini.readString("QTR", "QtrMode", ""), "Classic");
    EXPECT_EQ(Ini.readString("Bapi", "Bapi_DIR", ""), Data.path());
    // The program's own reading of the version accepts it (12.7 is the least it asks).
    EXPECT_GE(QTRVersieAlsGetal(Ini.readString("QTR", "Versie", "")), 127);
}

TEST_F(QtrSimProgrammaTest, SettingsFileWithoutDataAreaStopsWithAMessage) {
    // The [QTR] section is complete, so the missing data area is the only thing left to complain
    // about.
    Prog.write("QTR.INI", "[QTR]\r\nVersie=13.0\r\nQtrMode=Classic\r\n");
    AnsiString Uitvoer;
    // A settings error ends with code 1, an unknown argument in the next test with 2.
    EXPECT_EQ(QtrSimHoofdprogramma({"--once", "--ini", Prog / "QTR.INI"}, qtrsimtest::Programma(), Uitvoer), 1);
    EXPECT_EQ(Uitvoer, "Sleutel \"Bapi_DIR\" in sectie \"Bapi\" ontbreekt in " + Prog / "QTR.INI" + "\n");
}

TEST_F(QtrSimProgrammaTest, UnknownArgumentShowsTheHelpText) {
    AnsiString Uitvoer;
    EXPECT_EQ(QtrSimHoofdprogramma({"--vreemd"}, qtrsimtest::Programma(), Uitvoer), 2);
    EXPECT_NE(Uitvoer.find(QtrSimSimulatieRegel), AnsiString::npos);
    EXPECT_NE(Uitvoer.find("--install"), AnsiString::npos);
}

// Installed, then started as its own process from the program-files area: the settings beside it lead it
// to the data area, where it delivers a handed-over file.
TEST_F(QtrSimProgrammaTest, InstalledProgramProcessesTheWaitingListOnce) {
    // The first run uses the built executable, since nothing is installed yet. Paths are quoted
    // for the shell.
    const std::string Start = std::string("\"") + qtrsimtest::Programma() + "\" --install \"" + Prog.path() + "\" \"" +
                              Data.path() + "\" > /dev/null";
    ASSERT_EQ(std::system(Start.c_str()), 0);
    TStatusRec Rec;
    const std::string G = qtrgolden::VerwerktIB2020();
    std::copy(G.begin(), G.end(), Rec.Bytes.begin());
    // The golden record is a processed one; these two changes make it waiting again.
    Rec.ZetStatus(1);
    Rec.ZetTekst(TStatusIndeling::VerwerkDatum, "");
    Data.write("Status/Waiting.bpi", std::string(Rec.Bytes.begin(), Rec.Bytes.end()));
    Data.write("Verzenden/EDIfact/100000009I03-20.xbrl", "<xbrl xmlns=\"http://www.xbrl.org/2003/instance\"></xbrl>");
    // No "--ini" is given, so the copy has to find "QTR.INI" beside itself.
    const std::string Ronde = "\"" + Prog / "QtrClassic.exe" + "\" --once > \"" + Thuis / "uit.txt" + "\"";
    const int Status = std::system(Ronde.c_str());
    // std::system returns a wait status and not the exit code. WEXITSTATUS means something only
    // after a normal exit, so that is checked first.
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 0) << progBytes(Thuis / "uit.txt");
    const std::string Verwerkt = progBytes(Data / "Status/Processing.bpi");
    // Exactly one record long, which also rules out a record added twice.
    ASSERT_EQ(Verwerkt.size(), static_cast<size_t>(StatusRecGrootte));
    // The status is read straight from its place in the file. The cast is needed because char may
    // be signed.
    EXPECT_EQ(static_cast<uint8_t>(Verwerkt[TStatusIndeling::Status.Plaats]), 8);
    EXPECT_EQ(std::filesystem::file_size(Data / "Status/Waiting.bpi"), 0u);
    EXPECT_TRUE(rt::files::fileExists(Data / "Afgeleverd/100000009I03-20.xbrl"));
    EXPECT_NE(progBytes(Thuis / "uit.txt").find("1 wachtend, 1 verwerkt"), std::string::npos);
}

}  // namespace
