/*
 * Checks that each message shown to the user also becomes an entry in the program's log, and that
 * TLogFile opens, appends and fails as expected. An entry is a header line, the cleaned text lines
 * and an empty line. The fixture replaces the presenter by one that records, so a test can compare
 * what was shown with what was written.
 */
#include "foundation/LogFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "foundation/Hooks.h"
#include "foundation/Starten.h"
#include "foundation/KorvalinIni.h"
#include "Omgeving.h"

namespace fs = std::filesystem;

namespace {

// A data folder of its own, with the settings folder present, and a presenter that records.
struct Log : omgeving::Omgeving {
    std::vector<AnsiString>& shown = getoond;
    // The base set-up comes first because it provides root. The folder must be made by hand:
    // logging does not create it.
    void SetUp() override {
        Omgeving::SetUp();
        fs::create_directories(root / "local" / "Korvalin" / "Instellingen");
        ZetMeldingPresenter([this](const AnsiString& t, TMsgDlgType, TMsgDlgButtons k, Int32) {
            shown.push_back(t);
            // Answers Yes whenever that button is offered, which separates a shown question from
            // one that was only logged.
            return (k & mbYes) ? mrYes : mrOk;
        });
    }
    void TearDown() override {
        Omgeving::TearDown();
    }
    std::string logText() {
        // The name is in code page 1252 and the file system wants UTF-8. Binary mode keeps the CR
        // LF pairs visible.
        std::ifstream in(rt::cp1252::toUtf8(LogBestandsNaam()), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::vector<std::string> logLines() {
        std::vector<std::string> lines;
        const std::string t = logText();
        size_t start = 0;
        // A rest without CR LF is not collected but makes the check below fail: "a", CR LF, "b"
        // ends with start at 3 and a size of 4.
        for (size_t p; (p = t.find("\r\n", start)) != std::string::npos; start = p + 2) lines.push_back(t.substr(start, p - start));
        EXPECT_EQ(start, t.size()) << "every line ends in CR LF";
        return lines;
    }
};

TEST_F(Log, NameAndPlace) {
    EXPECT_EQ(LogBestandsNaam(), pad("local") + "/Korvalin/Instellingen/zelwin.log");
    EXPECT_EQ(ProgrammaNaam(), "zelwin");
}

// The presenter gets the text unchanged, while the log drops the accented letter, trims each line
// and leaves out empty lines at the end. Double spaces inside a line stay.
TEST_F(Log, EntryLayout) {
    const AnsiString melding = "Caf\xe9 dicht\n   twee  woorden   \n\n";
    EXPECT_EQ(ErrorMessage(melding, mtError, mbYesNo, 0, false), mrYes);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], melding);
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 4u);
    // "dd-mm-yyyy hh:nn:ss name version"
    ASSERT_GE(lines[0].size(), 20u);
    EXPECT_EQ(lines[0][2], '-');
    EXPECT_EQ(lines[0][5], '-');
    EXPECT_EQ(lines[0][13], ':');
    // Date and time take 19 characters, so the name starts at position 19.
    EXPECT_EQ(lines[0].substr(19), " zelwin " + GetBestandsVersie());
    EXPECT_EQ(lines[1], "Caf dicht");
    EXPECT_EQ(lines[2], "twee  woorden");
    EXPECT_EQ(lines[3], "");
}

TEST_F(Log, OnlyLoggingShowsNothingAndAnswersOk) {
    // The last argument means log only: the answer is mrOk although only Yes and No were offered.
    EXPECT_EQ(ErrorMessage("stil", mtError, mbYesNo, 0, true), mrOk);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(logLines().size(), 3u);
}

TEST_F(Log, BlankMessageGivesHeaderAndSeparator) {
    ToonFout("  \r\n \t \n ");
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "");
}

TEST_F(Log, TwoMessagesTwoEntries) {
    ToonFout("een");
    ToonFout("twee\r\nregels");
    const auto lines = logLines();
    // Three lines for the first entry and four for the second.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "een");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[4], "twee");
    EXPECT_EQ(lines[5], "regels");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(Log, MissingFolderLosesTheEntryButStillShows) {
    fs::remove_all(root / "local" / "Korvalin");
    EXPECT_EQ(ToonFout("weg"), mrOk);
    EXPECT_EQ(shown.size(), 1u);
    // The folder is not recreated just for logging.
    EXPECT_FALSE(fs::exists(rt::cp1252::toUtf8(LogBestandsNaam())));
}

TEST_F(Log, WithoutPresenterTheTraceGetsTheTextNotTheLogTwice) {
    ZetMeldingPresenter(nullptr);
    EXPECT_EQ(ErrorMessage("vraag", mtConfirmation, mbYesNoCancel, 0, false), mrCancel);
    // Three lines are one entry, so the fallback to the trace does not log a second time.
    EXPECT_EQ(logLines().size(), 3u);
}

TEST_F(Log, LogFileObject) {
    const AnsiString name = rt::cp1252::fromUtf8((root / "x.log").string());
    {
        TLogFile log(name, false);
        EXPECT_TRUE(log.IsOpen());
        log.Schrijf("a");
    }
    {
        TLogFile log(name, false);
        log.Schrijf("b");
    }
    {
        // True starts the file afresh, so a and b disappear. It applies to the first opening only:
        // the reopening for d keeps c.
        TLogFile log(name, true);
        log.Schrijf("c");
        log.Sluit();
        log.Schrijf("d");  // reopens, appending
    }
    std::ifstream in((root / "x.log").string(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "c\r\nd\r\n");

    TLogFile bad(rt::cp1252::fromUtf8((root / "nope" / "x.log").string()), false);
    EXPECT_TRUE(bad.Mislukt());
    // Writing after a failed opening is allowed and does nothing.
    bad.Schrijf("x");
    EXPECT_FALSE(bad.IsOpen());
}

}  // namespace
