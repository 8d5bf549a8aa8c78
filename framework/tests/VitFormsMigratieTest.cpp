// The migration link on the test main form, driven the way the migration tool drives it: the command line
// at start-up, then commands through the command server's socket (with the test client), and the zip,
// its log and the files left in the zip folder afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <thread>

#include "foundation/VitUtils.h"
#include "framework/VitDbForms.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/LocalSocket.h"
#include "platform/qt/tests/CommandClient.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/Process.h"
#include "platform/rt/tests/WriteCounter.h"

namespace {

namespace fs = std::filesystem;
using commandclient::Connection;
using commandclient::whileWindowsRun;

// Held as an AnsiString so that SlaveRegel and the refused cases below can build a command line
// from it with plain "+".
const AnsiString Signatuur = MigratieSignatuur;

// Runs a command through the shell and returns its output. Standard error is folded in, so a
// failing 7-Zip explains itself in the test's message. Rc receives the raw wait status from
// pclose, not the exit code: 0 is success, but an exit code of 2 arrives as 512, so compare it
// with 0 and nothing else. Callers must quote paths themselves.
std::string Uitvoer(const std::string& Opdracht, int& Rc) {
    std::string Uit;
    FILE* P = popen((Opdracht + " 2>&1").c_str(), "r");
    char Buf[4096];
    while (std::size_t N = fread(Buf, 1, sizeof Buf, P)) Uit.append(Buf, N);
    Rc = pclose(P);
    return Uit;
}

// Tries the known program names in order and gives the first that the shell can find. The empty
// result when there is none becomes a test failure in ZipInhoud, not a skipped test.
std::string ZevenZip() {
    for (const char* Naam : {"7z", "7zz", "7za"})
        if (std::system((std::string("command -v ") + Naam + " >/dev/null 2>&1").c_str()) == 0) return Naam;
    return {};
}

struct Migratie : HoofdFormTest {
    fs::path ZipMap;
    // The log is expected beside the zip under the same base name: export.zip gives export.log.
    AnsiString Zip, Log;
    // The test writer: every return it was asked for (file and flat name); a name with "fout" fails.
    std::vector<std::pair<AnsiString, AnsiString>> Geschreven;
    // Called inside the writer with the zero-based number of the return, after it was recorded and
    // before it succeeds or fails. A test uses this moment to send a second command while the
    // first run is still busy.
    std::function<void(std::size_t Index)> BijSchrijven;
    // What reached the application's exception handler.
    std::vector<std::string> Fouten;

    // The base goes first because the zip folder is made under its root. Both wait functions
    // become no-ops, so code that retries with pauses runs through its attempts without costing
    // the tests real time.
    void SetUp() override {
        HoofdFormTest::SetUp();
        ZetWachtFunctie([](Int32) {});
        rt::files::setPollWaitForTesting([](std::chrono::milliseconds) {});
        ZipMap = root / "uit";
        fs::create_directories(ZipMap);
        Zip = pad(ZipMap / "export.zip");
        Log = pad(ZipMap / "export.log");
        // The handler stores into this fixture, so the previous one is kept and put back in
        // TearDown.
        vorige_ = vq::setExceptionHandler([this](std::exception_ptr E) { Fouten.push_back(FoutTekst(E)); });
    }
    // The form stops first, while the fixture's handler and wait functions are still in place, so
    // an error during the stop is still caught here. The handler holds a pointer to this fixture
    // and must be replaced before the fixture goes.
    void TearDown() override {
        Stop();
        vq::setExceptionHandler(vorige_);
        ZetWachtFunctie(nullptr);
        rt::files::setPollWaitForTesting(nullptr);
        HoofdFormTest::TearDown();
    }

    // The migration tool's command line for a zip file (blanks written as "~").
    static AnsiString SlaveRegel(AnsiString ZipPad, const char* Versie = "002") {
        // ZipPad is a copy, so the caller's path keeps its blanks.
        for (char& C : ZipPad)
            if (C == ' ') C = '~';
        // The last semicolon counts: with four separators instead of these five the line is
        // refused, as the "four items" case below shows.
        return Signatuur + ";" + Versie + ";" + ZipPad + ";a;b;";
    }

    // Gives the form a writer that follows the contract the run relies on: true after a file named
    // Basisnaam plus ".SaaS.xml" was put in Map, or false with the reason in Reden. The lambda
    // refers to the fixture, so the form must not use it after the test.
    void ZetSchrijver(TTestHoofdForm& H) {
        H.MigratieXML = [this](const AnsiString& Bestand, const AnsiString& Map, AnsiString& Reden,
                               const AnsiString& Basisnaam) {
            // Recorded before the outcome is known, so Geschreven counts failed returns too and
            // its size minus one is the number of the current return.
            Geschreven.emplace_back(Bestand, Basisnaam);
            if (BijSchrijven) BijSchrijven(Geschreven.size() - 1);
            if (Bestand.find("fout") != AnsiString::npos) {
                Reden = "Kon te migreren bestand niet openen";
                return false;
            }
            // Map and Basisnaam are joined without a separator, so Map must already end in one.
            // The text is Windows-1252 and the file system path UTF-8, hence the conversion. The
            // return's own path goes into the file, so an unpacked entry can be traced to its
            // source.
            schrijf(fs::path(rt::cp1252::toUtf8(Map + Basisnaam + ".SaaS.xml")), "<aangifte>" + Bestand + "</aangifte>");
            return true;
        };
    }

    // Starts the main form as the tool's slave; ready means the window was activated once.
    TTestHoofdForm& StartSlave(bool Klaar = true, const AnsiString& ZipPad = {}) {
        // An empty ZipPad stands for the fixture's own zip; AMissingZipFolder passes another.
        Parameters({SlaveRegel(ZipPad.empty() ? Zip : ZipPad)});
        TTestHoofdForm& H = Start();
        // The writer must be in place before the first run command arrives, and no command can
        // come before the caller sends one.
        ZetSchrijver(H);
        if (Klaar) Activeer(H);
        return H;
    }
    // Sends the activation straight to the form, so the test does not depend on a window manager
    // giving it focus. The message round afterwards lets work that was queued by the activation
    // finish before the caller goes on.
    static void Activeer(TTestHoofdForm& H) {
        QEvent E(QEvent::WindowActivate);
        QApplication::sendEvent(&H, &E);
        vq::processMessages();
    }

    // Needs a started form with an active slave, as it goes through the MigrationSlave pointer
    // unchecked.
    std::string Pad() const { return Hoofdform->MigrationSlave->ServerPad(); }
    // Sends one command and waits for its answer while the windows keep running; the server lives
    // in this same process and could not answer otherwise. The path is read beforehand and
    // everything is captured by value, so the client side does not touch the form. An empty result
    // equals no number, so a missing answer fails a comparison with 1 as well as with -1.
    std::optional<std::int32_t> Opdracht(std::int32_t Modus, const std::string& Tekst = {}) {
        const std::string P = Pad();
        return whileWindowsRun([P, Modus, Tekst] { return commandclient::command(P, Modus, Tekst); });
    }
    // Ends every line with CR LF, the last one included: two names a and b give "a\r\nb\r\n", and
    // an empty list gives an empty text.
    static std::string Lijst(const std::vector<AnsiString>& Regels) {
        std::string L;
        for (const AnsiString& R : Regels) L += R + "\r\n";
        return L;
    }

    std::string LeesLog() const { return lees(ZipMap / "export.log"); }
    // Looks at the top level only and lists folders as well as files. A set makes the comparison
    // independent of the order in which the directory is read.
    std::set<std::string> InDeMap() const {
        std::set<std::string> Namen;
        for (const auto& E : fs::directory_iterator(ZipMap)) Namen.insert(E.path().filename().string());
        return Namen;
    }
    // The entries of the zip in their order, read by 7-Zip with the password.
    std::vector<std::string> ZipInhoud() const {
        // Without 7-Zip the test is marked as failed here, and the command that follows fails as
        // well.
        const std::string Z7 = ZevenZip();
        EXPECT_FALSE(Z7.empty()) << "7-Zip (7z, 7zz or 7za) is not on PATH; scripts/setup installs it";
        int Rc = 0;
        const std::string L = Uitvoer(Z7 + " l -slt '-p" + MigratieWachtwoord + "' '" + (ZipMap / "export.zip").string() + "'", Rc);
        EXPECT_EQ(Rc, 0) << L;
        std::vector<std::string> Namen;
        // The detailed listing also gives a "Path = " for the archive itself, above the dashed
        // line. Searching from the dashes leaves that one out.
        const std::size_t Start = L.find("----------");
        // "\nPath = " is 8 characters, so the name starts at P + 8 and runs to the next line end.
        // For meta.txt that line end is at P + 16, which gives a length of 8. Without the dashed
        // line Start is npos and the list stays empty.
        for (std::size_t P = L.find("\nPath = ", Start); P != std::string::npos; P = L.find("\nPath = ", P + 1))
            Namen.push_back(L.substr(P + 8, L.find('\n', P + 1) - P - 8));
        EXPECT_NE(L.find("AES-256"), std::string::npos) << L;
        return Namen;
    }
    // Unpacks the zip with the password and gives one entry's bytes.
    std::string Uitgepakt(const std::string& Naam) const {
        // Unpacks into a folder outside ZipMap, so a later InDeMap does not see the unpacked
        // files. The -y lets a second call overwrite the files of the first without a question
        // that nobody would answer.
        int Rc = 0;
        const fs::path Doel = root / "terug";
        const std::string U = Uitvoer(ZevenZip() + " x -y '-p" + MigratieWachtwoord + "' -o'" + Doel.string() + "' '" +
                                          (ZipMap / "export.zip").string() + "'",
                                      Rc);
        EXPECT_EQ(Rc, 0) << U;
        return lees(Doel / Naam);
    }

private:
    // The handler in force before SetUp, restored by TearDown.
    vq::ExceptionHandler vorige_;
};

// ---- the link

TEST_F(Migratie, AnActiveSlaveOpensNothingRunsNoAutosaveFetchesNoNewsAndListens) {
    const AnsiString A = MaakAangifte("d", "k");
    SchrijfLokaal("[ZelWin2021Classic]\r\nLogTime=1\r\n");
    // The return given as second parameter would be opened by an ordinary start; the checks below
    // show that a slave leaves it alone.
    Parameters({SlaveRegel(Zip), A + ".A21a"});
    TTestHoofdForm& H = Start();
    ASSERT_TRUE(H.IsMigrationSlave());
    EXPECT_FALSE(ParameterOpenen);
    EXPECT_TRUE(H.Geopend.empty());
    EXPECT_FALSE(H.OpslaanTimer->isActive());
    EXPECT_TRUE(H.RSSUit);
    EXPECT_FALSE(H.RSSTimer->isActive());
    // The socket's name is derived from the process id, so the tool can work it out from the
    // process it started.
    EXPECT_EQ(Pad(), vq::localSocketPath(MigratieServerNaam(::getpid())));
    EXPECT_TRUE(rt::files::fileExists(Pad()));
    EXPECT_FALSE(Getoond("MigrationSlave"));
    // The start-up trace names the step.
    ASSERT_EQ(Resultaten.size(), 1u);
    bool Getraceerd = false;
    // The step's name follows ten leading characters. The size test keeps substr from throwing on
    // a shorter line.
    for (const AnsiString& R : Resultaten[0].second)
        Getraceerd |= R.size() > 10 && R.substr(10) == "TVitHoofdForm.CreateMigrationSlave";
    EXPECT_TRUE(Getraceerd);
}

// The tool's slave has no user to ask whether a copy on another machine is still open: it asks nothing, and the
// copy counts (for the week its entry may count without an answer).
TEST_F(Migratie, ASlaveAsksNothingAboutACopyElsewhere) {
    SchrijfLokaal("[ZelWin2021Classic]\r\nLopende_exemplaren=" + AndereMachineTag + "\r\n");
    TTestHoofdForm& H = StartSlave(false);
    ASSERT_TRUE(H.IsMigrationSlave());
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_TRUE(H.AnderExemplaarActief);
    // The other machine's entry stays and this run's tag is added behind it, separated by a
    // semicolon.
    EXPECT_EQ(Lees("Lopende_exemplaren"), AndereMachineTag + ";" + rt::process::instanceTag());
}

// Every refused line must leave a normal run: no socket file, nobody answering at its path,
// autosave on and news not switched off. The lower-case signature shows that the comparison is
// case-sensitive. Each case starts its own form in the same process, so messages are cleared at
// the start of the loop and the form is stopped at its end.
TEST_F(Migratie, ARefusedCommandLineStartsAnOrdinaryRunWithoutASocket) {
    struct Geval {
        const char* naam;
        AnsiString parameter;
        std::optional<AnsiString> reden;  // the refusal shown; none when nothing is reported
    };
    // An empty reason and no reason differ: the first still expects the message, with an empty
    // line where the reason would be, and the second expects no message.
    const Geval Gevallen[] = {
        {"version 003", SlaveRegel(Zip, "003"), "MigrationVersion verwacht is 002 in plaats van 003"},
        {"signature in lower case", rt::lowerCase(SlaveRegel(Zip)),
         "SignatureGuid verwacht is {3C9E5F20-7B14-4D86-A0F2-95E1B7C34D6A} in plaats van "
         "{3c9e5f20-7b14-4d86-a0f2-95e1b7c34d6a}"},
        {"four items: no reason, still reported", Signatuur + ";002;" + Zip + ";a;b", AnsiString()},
        {"no signature: nothing reported", "/g", std::nullopt},
    };
    const std::string Plek = vq::localSocketPath(MigratieServerNaam(::getpid()));
    for (const Geval& G : Gevallen) {
        Meldingen.clear();
        Parameters({G.parameter});
        TTestHoofdForm& H = Start();
        EXPECT_FALSE(H.IsMigrationSlave()) << G.naam;
        EXPECT_FALSE(rt::files::fileExists(Plek)) << G.naam;
        EXPECT_FALSE(Connection(Plek).connected()) << G.naam;
        EXPECT_TRUE(H.OpslaanTimer->isActive()) << G.naam;  // an ordinary run
        EXPECT_FALSE(H.RSSUit) << G.naam;
        if (G.reden)
            EXPECT_TRUE(Getoond("MigrationSlave is NIET geactiveerd:\r\n" + *G.reden + "\r\n" + G.parameter + "\r\n"))
                << G.naam;
        else
            EXPECT_FALSE(Getoond("MigrationSlave")) << G.naam;
        Stop();
    }
}

// The name depends only on the process id, so a server opened here takes exactly the one the slave
// wants. Bezet must live until the form has started. The form then falls back to an ordinary run
// and the message names the occupied path.
TEST_F(Migratie, ASlaveThatCannotListenIsNotActiveAndSaysWhy) {
    // Another server already answers under the name of this process.
    vq::LocalServer Bezet;
    std::string Reden;
    ASSERT_TRUE(Bezet.listen(MigratieServerNaam(::getpid()), Reden)) << Reden;
    Parameters({SlaveRegel(Zip)});
    TTestHoofdForm& H = Start();
    EXPECT_FALSE(H.IsMigrationSlave());
    EXPECT_TRUE(H.OpslaanTimer->isActive());
    EXPECT_TRUE(Getoond("MigrationSlave is NIET geactiveerd:\r\nOpdrachten van het migratieprogramma kunnen niet "
                        "worden ontvangen: " +
                        Bezet.path() + " is in gebruik\r\n" + SlaveRegel(Zip) + "\r\n"));
}

TEST_F(Migratie, NieuwsUitSwitchesTheNewsOffForTheRun) {
    TTestHoofdForm& H = Start();
    EXPECT_FALSE(H.RSSUit);
    // Started by hand, so that the inactive timer below proves that NieuwsUit stopped it.
    H.RSSTimer->start();
    H.NieuwsUit();
    EXPECT_TRUE(H.RSSUit);
    EXPECT_FALSE(H.RSSTimer->isActive());
}

TEST_F(Migratie, ReadinessIsAnsweredOnlyAfterTheFirstActivation) {
    TTestHoofdForm& H = StartSlave(false);
    vq::processMessages();
    // Set back by hand so that the first question surely meets a form that is not ready, whatever
    // the message round above did. The -1 here means "not yet", and the same question gives 1
    // after the activation.
    H.MigrationSlave->Ready = false;
    EXPECT_EQ(Opdracht(1010), -1);
    Activeer(H);
    EXPECT_TRUE(H.MigrationSlave->Ready);
    EXPECT_EQ(Opdracht(1010), 1);
}

// ---- the zip

TEST_F(Migratie, TwoReturnsAndAnEmptyLinePackTwoXmlFilesThenMetaTxt) {
    StartSlave();
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\Aangiften\\IB2020\\Jansen.A21a", "  ", " D:\\Aangiften\\IB2020\\Pieters.A21a "})), 1);
    ASSERT_EQ(Geschreven.size(), 2u);  // nothing for the empty line
    EXPECT_EQ(Geschreven[0], std::make_pair(AnsiString("D:\\Aangiften\\IB2020\\Jansen.A21a"),
                                            AnsiString("D#~Aangiften~IB2020~Jansen")));
    EXPECT_EQ(Geschreven[1].second, "D#~Aangiften~IB2020~Pieters");
    EXPECT_EQ(Hoofdform->MigrationSlave->Progress, 2);  // the last line's index
    EXPECT_EQ(LeesLog(), "O zipbestand " + Zip + " is aangemaakt.\r\n");
    EXPECT_EQ(ZipInhoud(), (std::vector<std::string>{"D#~Aangiften~IB2020~Jansen.SaaS.xml",
                                                      "D#~Aangiften~IB2020~Pieters.SaaS.xml", "meta.txt"}));
    EXPECT_EQ(Uitgepakt("D#~Aangiften~IB2020~Jansen.SaaS.xml"), "<aangifte>D:\\Aangiften\\IB2020\\Jansen.A21a</aangifte>");
    const std::string Meta = Uitgepakt("meta.txt");
    EXPECT_NE(Meta.find("<programma>Korvalin ZelWin ####Classic</programma>\r\n<versienummer>21.1.0</versienummer>\r\n"
                        "<migrationtype>zel</migrationtype>\r\n"),
              std::string::npos)
        << Meta;
    // Neither the XML files nor meta.txt are left beside the zip.
    EXPECT_EQ(InDeMap(), (std::set<std::string>{"export.log", "export.zip"}));
    EXPECT_TRUE(Meldingen.empty());
}

// A writer that reads each return as the product's does: opened the way the user opens one, its lock claimed,
// and released and cleared again. The returns are not the user's: the recent returns, this year's folder and
// the record of the open return and its lock stay as the user's own run left them, and the settings file is
// not written at all.
TEST_F(Migratie, ReturnsTheRunOpensLeaveTheUsersSettingsUnwritten) {
    const AnsiString Eigen = MaakAangifte("eigen", "klant");
    const AnsiString EigenMap = pad(root / "eigen") + "/";
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + EigenMap + "\r\nBestandsnaam0=" + Eigen +
                  "\r\nHuidige_Bestand=\r\nHuidig_DocumentID=0\r\n");
    Parameters({SlaveRegel(Zip)});
    TTestInstellingen Echt;
    Echt.Echt = true;
    TTestHoofdForm& H = Start(Echt);
    // Replaces the fixture's recording writer, so Geschreven stays empty here and the form's own
    // Geopend and Vrijgegeven show what happened.
    H.MigratieXML = [&H](const AnsiString& Bestand, const AnsiString& Map, AnsiString& Reden,
                         const AnsiString& Basisnaam) {
        if (!H.Leesgegevens(Bestand)) {
            Reden = "Kon te migreren bestand niet openen";
            return false;
        }
        const bool Gelukt = rt::files::atomicSave(Map + Basisnaam + ".SaaS.xml", "<aangifte/>");
        // Releasing comes before clearing, while HuidigBestand still names the return that was
        // just read.
        H.BestandVrijgeven(HuidigBestand);
        H.ResetAlles();
        return Gelukt;
    };
    Activeer(H);
    const AnsiString Een = MaakAangifte("d", "een"), Twee = MaakAangifte("d", "twee");
    // Created after the start and the activation, so settings written by those do not count; what
    // is measured is the run alone.
    rt::testing::WriteCounter Teller(lokaal());
    EXPECT_EQ(Opdracht(1020, Lijst({Een + ".A21a", Twee + ".A21a"})), 1);
    EXPECT_EQ(H.Geopend, (std::vector<AnsiString>{Een, Twee}));
    EXPECT_EQ(H.Vrijgegeven, (std::vector<AnsiString>{Een, Twee}));
    EXPECT_FALSE(fs::exists(rt::cp1252::toUtf8(Twee + ".A21$")));
    // Checked first, because a count of zero from a counter that does not work would prove
    // nothing.
    ASSERT_TRUE(Teller.ok());
    EXPECT_EQ(Teller.count(), 0);
    EXPECT_EQ(Lees("Bestandsnaam0"), Eigen);
    EXPECT_EQ(Lees("Bestandsnaam1"), "");
    EXPECT_EQ(Lees("Dir_DitJaar"), EigenMap);
    EXPECT_EQ(Lees("Huidige_Bestand"), "");
    EXPECT_EQ(Lees(LockIdentiteitSleutel), "");
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Migratie, AFailingReturnGivesItsLineAndTheOthersArePacked) {
    StartSlave();
    // One failure does not turn the answer into -1: two returns were packed, so the run counts as
    // done and the failed one is found in the log under its flat name.
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\een.A21a", "D:\\a\\fout.A21a", "D:\\a\\drie.A21a"})), 1);
    EXPECT_EQ(LeesLog(), "X D#~a~fout: Kon te migreren bestand niet openen\r\nO zipbestand " + Zip + " is aangemaakt.\r\n");
    EXPECT_EQ(ZipInhoud(), (std::vector<std::string>{"D#~a~een.SaaS.xml", "D#~a~drie.SaaS.xml", "meta.txt"}));
}

TEST_F(Migratie, FlatNamesOfTheReturns) {
    StartSlave();
    // Forward and backward slashes both become "~", so /home/k/C:x\P.A21a gives ~home~k~C#x~P. The
    // writer is called four times, but the first two calls share a name and so the zip holds three
    // XML files.
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\Jansen", "D:\\a\\Jansen.A21a", "/home/k/C:x\\P.A21a", "D:\\a\\J.Jansen"})), 1);
    std::vector<AnsiString> Namen;
    for (const auto& [Bestand, Basisnaam] : Geschreven) Namen.push_back(Basisnaam);
    // With or without its extension one return has one name; a point in a name listed without the
    // extension is part of the name.
    EXPECT_EQ(Namen, (std::vector<AnsiString>{"D#~a~Jansen", "D#~a~Jansen", "~home~k~C#x~P", "D#~a~J.Jansen"}));
    // A return listed twice is one file in the zip.
    EXPECT_EQ(ZipInhoud(), (std::vector<std::string>{"D#~a~Jansen.SaaS.xml", "~home~k~C#x~P.SaaS.xml",
                                                      "D#~a~J.Jansen.SaaS.xml", "meta.txt"}));
}

// The cancel is accepted although nothing runs, and it is remembered: the next run ends before its
// first return. The older zip goes too, so the tool cannot take it for the result of this run.
TEST_F(Migratie, ACancelBeforeTheRunWritesNothingAndRemovesAnOlderZip) {
    StartSlave();
    schrijf(ZipMap / "export.zip", "oude zip");
    EXPECT_EQ(Opdracht(1040), 1);
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\een.A21a"})), -1);
    EXPECT_TRUE(Geschreven.empty());
    EXPECT_EQ(LeesLog(), "X Proces is geannuleerd.\r\n");
    EXPECT_EQ(InDeMap(), std::set<std::string>{"export.log"});
    EXPECT_EQ(Hoofdform->MigrationSlave->ErrorText, "X Proces is geannuleerd.\r\n");
    EXPECT_TRUE(Getoond("Fout bij aanmaken migratiebestand: \r\nX Proces is geannuleerd.\r\n"));
}

TEST_F(Migratie, AnEmptyListMakesNoZipAndTheLogIsTheResultText) {
    StartSlave();
    // No packed return means a failed run, and the same text ends up in both the log and
    // ErrorText.
    EXPECT_EQ(Opdracht(1020, ""), -1);
    EXPECT_EQ(LeesLog(), "X Geen migratiebestanden aangemaakt\r\n");
    EXPECT_EQ(Hoofdform->MigrationSlave->ErrorText, "X Geen migratiebestanden aangemaakt\r\n");
    EXPECT_EQ(InDeMap(), std::set<std::string>{"export.log"});
}

TEST_F(Migratie, AnOldXmlFileThatCannotBeRemovedIsLoggedAndTheRunGoesOn) {
    StartSlave();
    // The file inside makes the folder non-empty, so a plain delete of that name fails.
    schrijf(ZipMap / "D#~a~een.SaaS.xml" / "bezet", "x");  // a folder in the file's place
    schrijf(ZipMap / "D#~a~twee.SaaS.xml", "oud");         // an old file simply goes
    // Deleting a file on POSIX needs write permission on its folder, not on the file, so read-only
    // does not keep it there.
    rt::files::setReadOnly(pad(ZipMap / "D#~a~twee.SaaS.xml"), true);
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\een.A21a", "D:\\a\\twee.A21a"})), 1);
    EXPECT_EQ(LeesLog(), "X Kan bestand " + pad(ZipMap) + "/D#~a~een.SaaS.xml niet overschrijven.\r\nO zipbestand " + Zip +
                             " is aangemaakt.\r\n");
    // The writer is not called for a return whose old file could not be removed.
    ASSERT_EQ(Geschreven.size(), 1u);
    EXPECT_EQ(ZipInhoud(), (std::vector<std::string>{"D#~a~twee.SaaS.xml", "meta.txt"}));
}

// The first run shows that the log is started afresh, not appended to. The second has a non-empty
// folder in the log's place and must stop before any return is written, since its result could not
// be logged.
TEST_F(Migratie, AnOldRunLogIsReplacedAndOneThatCannotBeRemovedEndsTheRun) {
    StartSlave();
    schrijf(ZipMap / "export.log", "X oud\r\n");
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\een.A21a"})), 1);
    EXPECT_EQ(LeesLog(), "O zipbestand " + Zip + " is aangemaakt.\r\n");
    fs::remove(ZipMap / "export.log");
    schrijf(ZipMap / "export.log" / "bezet", "x");
    Geschreven.clear();
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\een.A21a"})), -1);
    EXPECT_TRUE(Geschreven.empty());
    const AnsiString& Tekst = Hoofdform->MigrationSlave->ErrorText;
    // rfind with position 0 matches at the very start or not at all, so this is a "starts with"
    // test. What follows the prefix is not compared.
    EXPECT_EQ(Tekst.rfind("TVitHoofdForm.MaakMigratieBestand: \r\nKon Logfile niet verwijderen:\n\r", 0), 0u) << Tekst;
}

// A zip that was not written is a failed run: the packer's reason is logged, no "O" line, and the packed
// files are deleted all the same.
TEST_F(Migratie, AFolderInTheZipsPlaceFailsThePackingAndTheFilesAreStillDeleted) {
    StartSlave();
    schrijf(ZipMap / "export.zip" / "bezet", "x");
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\een.A21a", "D:\\a\\twee.A21a"})), -1);
    const std::string L = LeesLog();
    const std::string Kop = "X Fout bij comprimeren: ";
    ASSERT_EQ(L.rfind(Kop, 0), 0u) << L;
    // The 2 is the closing CR LF; anything longer means that a reason was really given.
    EXPECT_GT(L.size(), Kop.size() + 2) << "the packer's reason follows";
    EXPECT_NE(L.find("TCompressie.AppendFiles()"), std::string::npos) << L;
    EXPECT_EQ(L.find("O zipbestand"), std::string::npos);
    EXPECT_EQ(L.substr(L.size() - 2), "\r\n");
    EXPECT_EQ(InDeMap(), (std::set<std::string>{"export.log", "export.zip"}));
    EXPECT_TRUE(fs::is_directory(ZipMap / "export.zip"));
    EXPECT_EQ(Hoofdform->MigrationSlave->ErrorText, L);
}

// ---- commands during a run

TEST_F(Migratie, ProgressIsAnsweredToASecondClientDuringTheRun) {
    StartSlave();
    std::vector<std::optional<std::int32_t>> Antwoorden;
    // The question is sent while the run command is still being handled, so the server has to
    // accept and answer a second client from within the first one's command.
    BijSchrijven = [&](std::size_t) { Antwoorden.push_back(Opdracht(1030)); };
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\0.A21a", "", "D:\\a\\2.A21a", "D:\\a\\3.A21a"})), 1);
    EXPECT_EQ(Antwoorden, (std::vector<std::optional<std::int32_t>>{0, 2, 3}));
}

// The cancel gets its own answer, 1, at once, while the run it stops answers -1. The run looks at
// the cancel between returns, so the one in progress is completed first. The zip of an earlier run
// is removed as well.
TEST_F(Migratie, ACancelFromASecondClientDuringTheThirdReturnEndsTheRunWithoutAZip) {
    StartSlave();
    schrijf(ZipMap / "export.zip", "oude zip");
    std::optional<std::int32_t> Antwoord;
    BijSchrijven = [&](std::size_t I) {
        if (I == 2) Antwoord = Opdracht(1040);
    };
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\0.A21a", "D:\\a\\1.A21a", "D:\\a\\2.A21a", "D:\\a\\3.A21a"})), -1);
    EXPECT_EQ(Antwoord, 1);
    EXPECT_EQ(Geschreven.size(), 3u);  // the third return was finished, the fourth not begun
    EXPECT_EQ(LeesLog(), "X Proces is geannuleerd.\r\n");
    EXPECT_FALSE(fs::exists(ZipMap / "export.zip"));
}

TEST_F(Migratie, ASecondRunDuringARunIsRefusedAndTheFirstRunsZipAndLogAreIntact) {
    StartSlave();
    std::optional<std::int32_t> Antwoord;
    BijSchrijven = [&](std::size_t I) {
        // Limited to the first return. The refusal must leave the running list, its zip and its
        // log untouched, and it shows the user no message.
        if (I == 0) Antwoord = Opdracht(1020, Lijst({"D:\\a\\ander.A21a"}));
    };
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\een.A21a", "D:\\a\\twee.A21a"})), 1);
    EXPECT_EQ(Antwoord, -1);
    ASSERT_EQ(Geschreven.size(), 2u);
    EXPECT_EQ(Geschreven[1].second, "D#~a~twee");
    EXPECT_EQ(LeesLog(), "O zipbestand " + Zip + " is aangemaakt.\r\n");
    EXPECT_EQ(ZipInhoud(), (std::vector<std::string>{"D#~a~een.SaaS.xml", "D#~a~twee.SaaS.xml", "meta.txt"}));
    EXPECT_TRUE(Meldingen.empty());
}

// ---- frames

TEST_F(Migratie, AHalfFrameThenSilenceKeepsTheWindowWorkingAndOthersServed) {
    // The header promises 500 bytes and 5 follow, after which the connection stays open and
    // silent. In the 100 ms pause the 5 ms timer could tick about twenty times; more than 3 leaves
    // room for a slow machine and still shows that the event loop was not blocked.
    StartSlave();
    int Tikken = 0;
    QTimer Klok;
    QObject::connect(&Klok, &QTimer::timeout, [&] { ++Tikken; });
    Klok.start(5);
    Connection Half(Pad());
    ASSERT_TRUE(Half.send(Connection::header(1020, 500) + "D:\\a\\"));
    const std::string P = Pad();
    const auto Antwoord = whileWindowsRun([P] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return commandclient::command(P, 1010, "");
    });
    EXPECT_EQ(Antwoord, 1);
    EXPECT_GT(Tikken, 3);
    EXPECT_TRUE(Geschreven.empty());
}

TEST_F(Migratie, ALengthAboveTheLimitIsRefusedAndClosedAndTheSocketIsTheUsersAlone) {
    StartSlave();
    const std::string P = Pad();
    const auto Uitkomst = whileWindowsRun([P] {
        Connection C(P);
        // One byte above 64 MiB, or 67108865. No text follows, so the server has to refuse on the
        // header alone, with -1 and then a closed connection.
        C.sendHeader(1020, 64u * 1024u * 1024u + 1u);
        const auto A = C.readAnswer();
        return std::make_pair(A, C.closedByServer());
    });
    EXPECT_EQ(Uitkomst.first, -1);
    EXPECT_TRUE(Uitkomst.second);
    EXPECT_TRUE(Geschreven.empty());
    struct stat St {};
    ASSERT_EQ(::stat(P.c_str(), &St), 0);
    EXPECT_EQ(St.st_uid, ::geteuid());
    // The mask 077 covers the group's and others' bits, so only the owner may have access.
    EXPECT_EQ(St.st_mode & 077, 0u);
}

TEST_F(Migratie, AZeroByteInsideTheTextEndsIt) {
    StartSlave();
    // The length is given because a plain literal would stop at the zero byte. It counts 13 + 2
    // for the first line, 1 for the zero and 14 + 2 for the second line, together 32.
    EXPECT_EQ(Opdracht(1020, std::string("D:\\a\\een.A21a\r\n\0D:\\a\\twee.A21a\r\n", 32)), 1);
    ASSERT_EQ(Geschreven.size(), 1u);
    EXPECT_EQ(Geschreven[0].second, "D#~a~een");
}

// Each bad mode must raise exactly one error in the application's handler and still give the
// client an answer. Negative modes fail on the range check before the mode is looked up; 0 and
// 1060 are in range but unknown.
TEST_F(Migratie, BadModesAnswerMinusOneAndTheErrorReachesTheApplicationHandler) {
    StartSlave();
    const std::pair<std::int32_t, const char*> Gevallen[] = {
        {-1, "Range check error"},
        {-2147483647 - 1, "Range check error"},
        {1060, "TMigrationSlave.Received: Onbekend mode."},
        {0, "TMigrationSlave.Received: Onbekend mode."},
    };
    for (const auto& [Modus, Fout] : Gevallen) {
        Fouten.clear();
        EXPECT_EQ(Opdracht(Modus, "x"), -1) << Modus;
        ASSERT_EQ(Fouten.size(), 1u) << Modus;
        EXPECT_EQ(Fouten[0], Fout) << Modus;
    }
    EXPECT_EQ(Opdracht(1010), 1);  // the link still works
}

TEST_F(Migratie, AListOfMoreThan65535LinesIsRefusedBeforeTheRun) {
    StartSlave();
    std::string L;
    // One line more than the limit. The list is refused before a run starts, so there is no log
    // and the reason is found in ErrorText.
    for (int I = 0; I < 65536; ++I) L += "x\r\n";
    EXPECT_EQ(Opdracht(1020, L), -1);
    EXPECT_TRUE(Geschreven.empty());
    EXPECT_FALSE(fs::exists(ZipMap / "export.log"));  // no run
    EXPECT_EQ(Hoofdform->MigrationSlave->ErrorText,
              "De lijst bevat 65536 regels; er kunnen er hoogstens 65535 worden gemigreerd.");
}

// ---- failure texts

TEST_F(Migratie, AMissingZipFolderGivesMinusOneAndATextNamingTheRun) {
    // The folder "weg" does not exist and must not be made by the run. With nowhere to write a
    // log, the reason reaches the user through ErrorText and the message.
    StartSlave(true, pad(root / "weg" / "export.zip"));
    EXPECT_EQ(Opdracht(1020, Lijst({"D:\\a\\een.A21a"})), -1);
    EXPECT_TRUE(Geschreven.empty());
    const AnsiString& Tekst = Hoofdform->MigrationSlave->ErrorText;
    EXPECT_EQ(Tekst.rfind("TVitHoofdForm.MaakMigratieBestand: \r\nOpslaggebied ZIPdir:\r\n", 0), 0u) << Tekst;
    EXPECT_TRUE(Getoond("Fout bij aanmaken migratiebestand: \r\n" + Tekst));
    EXPECT_FALSE(fs::exists(root / "weg"));
}

// A main form whose run leaves no log.
class TZonderLogHoofdForm : public TTestHoofdForm {
public:
    // Returns without writing a log, which leaves MaakMigratieBestand looking for a file that does
    // not come.
    bool MaakMigratieZip(TZipInfo&) override { return false; }
};

TEST_F(Migratie, ARunLogThatNeverAppearsGivesTheUnknownError) {
    Parameters({SlaveRegel(Zip)});
    Hoofdform = CreeerForm<TZonderLogHoofdForm>();
    std::vector<Int32> Wachten;
    // Replaces the fixture's no-op wait with one that records the pauses; none of them is really
    // waited out.
    ZetWachtFunctie([&](Int32 Ms) { Wachten.push_back(Ms); });
    std::uint16_t Voortgang = 0;
    std::uint8_t Annuleren = 0;
    AnsiString Resultaat;
    EXPECT_FALSE(Hoofdform->MaakMigratieBestand(Zip, "D:\\a\\een.A21a\r\n", Resultaat, Voortgang, Annuleren));
    EXPECT_EQ(Resultaat, "Onbekende fout bij aanmaken migratiebestand\r\nBestand niet gevonden: \r\n" + Log);
    // Nine pauses of 300 ms lie between the ten looks, 2.7 seconds in real use.
    EXPECT_EQ(Wachten, std::vector<Int32>(9, 300));  // ten looks
}

// ---- hide and end

TEST_F(Migratie, HideAndEndThroughTheSocket) {
    TTestHoofdForm& H = StartSlave();
    // Shown first, otherwise the hidden state after 1050 would prove nothing. Hiding leaves the
    // program running; 1100 is what ends it.
    H.show();
    EXPECT_EQ(Opdracht(1050), 1);
    EXPECT_FALSE(H.isVisible());
    EXPECT_FALSE(vq::isTerminated());
    EXPECT_EQ(Opdracht(1100), 1);
    EXPECT_TRUE(vq::isTerminated());
}

TEST_F(Migratie, TheEndCommandEndsProperlySoTheNextInteractiveStartReopensNothing) {
    // The last interactive run ended properly with a return open.
    const AnsiString Vorig = MaakAangifte("d", "vorig");
    SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=1\r\nHuidige_Bestand=" + Vorig + "\r\n");
    // The tool's start: hidden, then ended.
    {
        TTestHoofdForm& H = StartSlave();
        H.show();
        // A running slave marks the settings as not properly ended, like any run. The end command
        // has to set the mark back to 1, or the user's next start would report an improper end.
        EXPECT_EQ(Lees("Correct_afgesloten"), "0");
        EXPECT_EQ(Opdracht(1050), 1);
        EXPECT_EQ(Opdracht(1100), 1);
        EXPECT_TRUE(vq::isTerminated());
        EXPECT_EQ(Lees("Correct_afgesloten"), "1");
        EXPECT_TRUE(H.CorrectAfgesloten);
        Stop();
    }
    // The terminated state outlives the form, so it is cleared before a second start in the same
    // process.
    vq::resetTerminated();
    // The user's own start after it: no improper end, nothing reopened or released.
    Parameters({});
    Meldingen.clear();
    TTestHoofdForm& H = Start();
    EXPECT_FALSE(H.IsMigrationSlave());
    EXPECT_FALSE(Getoond("werd niet correct afgesloten"));
    EXPECT_TRUE(H.Geopend.empty());
    EXPECT_TRUE(H.Vrijgegeven.empty());
    EXPECT_EQ(Lees("Correct_afgesloten"), "0");  // this run's own
}

}  // namespace
