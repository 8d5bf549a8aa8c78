/*
 * Drives the settings-files dialog with mouse clicks against ini files under the fixture's root,
 * then checks its labels, its state and what ended up on disk. A dialog test lays out the files
 * first, since the dialog takes its starting state from them on opening. It then queues the
 * answers that the folder dialog, choice windows and questions will give, and clicks. Choices stay
 * pending inside the dialog until OK, which is why several tests look at the disk both before and
 * after that click. Two tests skip the dialog and call the link-writing function and the program
 * scan directly.
 */
#include "mainwindow/dialogen/DlgIniInstellingen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>

#include "foundation/Starten.h"
#include "foundation/VitSHFolder.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"

namespace {

namespace fs = std::filesystem;

// The fixture owns the dialog, so a test can still read its fields and visibility after OK or
// Cancel has closed it.
struct IniInstellingen : HoofdFormTest {
    std::unique_ptr<TdlgIniInstellingen> Dlg;
    // Counts the calls of the end-of-program hook; the tests expect 0 or 1, so a double call would
    // show as well.
    int Beeindigd = 0;
    // Answers are taken from the front, so they stand in the order in which the dialog will ask.
    std::deque<AnsiString> Mappen;  // answers of the folder dialog; none left cancels
    // Goes up before the answer is looked up, so a cancelled folder dialog counts too.
    int MapVragen = 0;

    void SetUp() override {
        HoofdFormTest::SetUp();
        // The all-users file exists and may be written: the changing controls are enabled.
        schrijf(admin(), "[Algemeen]\r\nTaal=NL\r\n");
    }
    void TearDown() override {
        // The dialog goes first: its hooks hold a pointer to this fixture, and the base class has
        // yet to clear away what the dialog works on.
        Dlg.reset();
        // The chooser lives outside the fixture, and a test may have installed one that refers to
        // its own local variables. The empty one replaces it before a later test could call it.
        ZetBestandKiezer({});
        HoofdFormTest::TearDown();
    }
    // Opens the dialog as the main window's action does, with the folder dialog and the end of the program
    // answered by the test.
    TdlgIniInstellingen& Open() {
        // The hooks are put in place before the dialog is shown, so no click can reach a real
        // folder dialog or end the test program.
        Dlg = std::make_unique<TdlgIniInstellingen>();
        Dlg->Diensten.KiesMap = [this](const AnsiString&, AnsiString& Map, const AnsiString&) {
            ++MapVragen;
            // A cancel leaves Map as the dialog passed it in.
            if (Mappen.empty()) return false;
            Map = Mappen.front();
            Mappen.pop_front();
            return true;
        };
        Dlg->Diensten.Beeindig = [this] { ++Beeindigd; };
        // Shown without a modal loop, so control returns here and the test can click step by step.
        Dlg->show();
        vq::processMessages();
        return *Dlg;
    }
    // A central file named by the per-user file.
    fs::path MaakCentraal(const char* Map, const std::string& Inhoud = "[Algemeen]\r\nDir_DitJaar=/x\r\n") {
        // Only the folder varies; the file name is fixed. A test can therefore hand the same
        // folder to the folder dialog and have the dialog find this file in it.
        const fs::path P = root / Map / "KorvalinNetwerk.ini";
        schrijf(P, Inhoud);
        return P;
    }
    // Replaces the whole per-user file, so call it before Open(). Extra follows directly after the
    // pointer line: "dbAuthentication=3" still falls under [Algemeen], while text that starts with
    // its own header, such as "[ZelWin2021Classic]", opens a new section.
    void WijsNaar(const fs::path& Centraal, const std::string& Extra = "") {
        schrijf(lokaal(), "[Algemeen]\r\nKorvalinNetwerk.ini=" + Centraal.string() + "\r\n" + Extra);
        VergeetNetwerkIni();
    }
    // Asks for the widget's own hidden state rather than isVisible(), which would also be false
    // for a shown control whose parent is hidden.
    static bool Zichtbaar(const QWidget* W) { return !W->isHidden(); }
    static AnsiString Tekst(const QLabel* L) { return vq::ansi(L->text()); }
    // A disabled button would swallow the click silently, hence the check first. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    static void Klik(QAbstractButton* B) {
        ASSERT_TRUE(B->isEnabled());
        QTest::mouseClick(B, Qt::LeftButton);
        vq::processMessages();
    }
};

TEST_F(IniInstellingen, GroupsShowTheFilesAndMissingOnesAsAbsent) {
    // SetUp() has just made this file, so the absent case has to be created by removing it before
    // the dialog opens.
    fs::remove(admin());
    TdlgIniInstellingen& D = Open();
    EXPECT_EQ(vq::ansi(D.windowTitle()), "Instellingenbestanden");
    EXPECT_EQ(vq::ansi(D.gbLokaleIni->title()), " A - Lokaal instellingenbestand voor huidige gebruiker ");
    EXPECT_EQ(vq::ansi(D.gbAllUsersIni->title()), " B - Lokaal instellingenbestand voor alle gebruikers ");
    EXPECT_EQ(vq::ansi(D.gbOudeInis->title()),
              " C - Aanwezige instellingenbestanden ten behoeve van oudere Korvalin software");
    EXPECT_EQ(vq::ansi(D.gbKorvalinNetwerk->title()), " D - Centraal instellingenbestand (KorvalinNetwerk.ini) ");
    EXPECT_EQ(Tekst(D.LNetwerkinfo), "Instelling in het centrale instellingenbestand hebben voorrang");
    EXPECT_FALSE(Zichtbaar(D.LLogin));
    // The settings folder is made when the settings object opens: the per-user file's folder exists, the
    // file itself not yet.
    EXPECT_EQ(Tekst(D.lblINiAdmin), "Niet aanwezig");
    EXPECT_EQ(Tekst(D.eeIniOld), "Niet aanwezig");
    EXPECT_FALSE(Zichtbaar(D.sbIniOldBijwerken));
    EXPECT_FALSE(Zichtbaar(D.lblLokaalINIAlleenLezen));
}

// The update gathers settings from the all-users and per-user files into the old Windows file. The
// NL expected for Taal comes from the all-users file that SetUp() wrote.
TEST_F(IniInstellingen, TheOldWindowsFileIsListedAndCanBeBroughtUpToDate) {
    schrijf(windows(), "[Oud]\r\nA=1\r\n");
    schrijf(lokaal(), "[ZelWin2021Classic]\r\nKleur=N\r\nLeeg=\r\n");
    TdlgIniInstellingen& D = Open();
    EXPECT_EQ(Tekst(D.eeIniOld), DisplayPath(pad(windows())));
    EXPECT_EQ(Tekst(D.lblINiAdmin), DisplayPath(pad(admin())));
    ASSERT_TRUE(Zichtbaar(D.sbIniOldBijwerken));
    Klik(D.sbIniOldBijwerken);
    // Every key with a value of the three files: A (Oud), Taal (Algemeen) and Kleur; "Leeg" has none.
    ASSERT_FALSE(getoond.empty());
    EXPECT_EQ(getoond.back(), "Het instellingenbestand " + pad(windows()) + " is bijgewerkt. (3 instellingen)");
    // Opened only after the click, so the checks read what really reached the disk.
    const rt::IniFile W(pad(windows()));
    EXPECT_EQ(W.readString("ZelWin2021Classic", "Kleur", ""), "N");
    EXPECT_EQ(W.readString("Algemeen", "Taal", ""), "NL");
    // A key without a value is neither copied nor counted.
    EXPECT_FALSE(W.valueExists("ZelWin2021Classic", "Leeg"));
}

// The controls are enabled only when the all-users file exists, can be written, and
// dbAuthentication is absent, 0 or 2. The values 3 and 4 disable them even with a writable file,
// and a missing or read-only file disables them without any dbAuthentication.
TEST_F(IniInstellingen, TheChangingControlsFollowTheEnableRule) {
    // One row of the rule: the state of the all-users file, the authentication value, and whether
    // the controls should be enabled.
    struct Geval {
        bool AdminAanwezig;
        bool AdminAlleenLezen;
        const char* Authenticatie;  // "dbAuthentication" of "Algemeen"; nullptr for none
        bool Ingeschakeld;
    };
    const Geval Gevallen[] = {
        {true, false, nullptr, true}, {true, false, "0", true},  {true, false, "2", true},
        {true, false, "3", false},    {true, false, "4", false}, {false, false, nullptr, false},
        {true, true, nullptr, false},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Authenticatie ? G.Authenticatie : "-") + (G.AdminAanwezig ? " admin" : "") +
                     (G.AdminAlleenLezen ? " read-only" : ""));
        if (G.AdminAanwezig) {
            // An earlier row may have left the file read-only; without the write permission the
            // rewrite on the next line could not be relied on.
            if (fs::exists(admin())) fs::permissions(admin(), fs::perms::owner_write, fs::perm_options::add);
            schrijf(admin(), "[Algemeen]\r\nTaal=NL\r\n");
            if (G.AdminAlleenLezen)
                fs::permissions(admin(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                                fs::perm_options::remove);
        } else {
            // Taking away the folder as well leaves no place in which opening the dialog could
            // make the file again, so the row really tests absence.
            fs::remove_all(admin().parent_path());  // the pointer's write-back needs the folder
        }
        const fs::path C = MaakCentraal("net");
        // The value goes into the per-user file, directly under the pointer, and so into section
        // Algemeen.
        WijsNaar(C, G.Authenticatie ? std::string("dbAuthentication=") + G.Authenticatie + "\r\n" : "");
        TdlgIniInstellingen& D = Open();
        EXPECT_TRUE(Zichtbaar(D.LIniCentraal));
        EXPECT_EQ(Tekst(D.LIniCentraal), DisplayPath(pad(C)));
        // The controls have different classes; the casts give the list one element type.
        for (QWidget* W : {static_cast<QWidget*>(D.cbxXS4All), static_cast<QWidget*>(D.sbCentraalINI),
                           static_cast<QWidget*>(D.sbNieuw), static_cast<QWidget*>(D.sbWijzigIniLokaal)})
            EXPECT_EQ(W->isEnabled(), G.Ingeschakeld) << W->objectName().toStdString();
        // The program-root row only with the box checked, and only while the controls may be used.
        EXPECT_FALSE(Zichtbaar(D.LprogDir));
        // Klik() demands an enabled control, so the checkbox can be tried only in the rows that
        // allow it.
        if (G.Ingeschakeld) {
            Klik(D.cbxXS4All);
            EXPECT_TRUE(Zichtbaar(D.LinfProgDir));
            EXPECT_TRUE(Zichtbaar(D.LprogDir));
            EXPECT_TRUE(Zichtbaar(D.sbWijzigProgDir));
            EXPECT_EQ(Tekst(D.LinfProgDir), "De Halvert desktop programma's zijn geinstalleerd onder:");
            // The program's own ini sits in root/bin, so the program root shown is the folder
            // above it.
            EXPECT_EQ(Tekst(D.LprogDir), DisplayPath(pad(root)));
            // The second click clears the box again, and the row has to disappear with it.
            Klik(D.cbxXS4All);
            EXPECT_FALSE(Zichtbaar(D.LprogDir));
        }
        // The dialog is gone before the next row rewrites the files it was opened on.
        Dlg.reset();
    }
}

TEST_F(IniInstellingen, AReadOnlyPerUserFileIsMarked) {
    schrijf(lokaal(), "[Algemeen]\r\nTaal=EN\r\n");
    fs::permissions(lokaal(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    TdlgIniInstellingen& D = Open();
    EXPECT_EQ(Tekst(D.lblLokaalIni), DisplayPath(pad(lokaal())));
    ASSERT_TRUE(Zichtbaar(D.lblLokaalINIAlleenLezen));
    EXPECT_EQ(Tekst(D.lblLokaalINIAlleenLezen), "Alleen lezen");
    // The mark follows the end of the path, whose width varies: with the path label at x 10 and
    // 200 wide, it stands at 230.
    EXPECT_EQ(D.lblLokaalINIAlleenLezen->x(), D.lblLokaalIni->x() + D.lblLokaalIni->width() + 20);
    // Gives the write permission back, so that what follows does not meet a read-only file.
    fs::permissions(lokaal(), fs::perms::owner_write, fs::perm_options::add);
}

// F1 and the Help button must lead to the same topic, hence two equal entries. The key is sent to
// the Cancel button, so the request has to work from a child control and not just from the dialog
// itself.
TEST_F(IniInstellingen, F1ShowsTheHelpTopic) {
    std::vector<std::string> Onderwerpen;
    vq::setHelpViewer([&](const vq::HelpRequest& H) { Onderwerpen.push_back(H.topic); });
    TdlgIniInstellingen& D = Open();
    D.activateWindow();
    QTest::keyClick(D.bbCancel, Qt::Key_F1);
    Klik(D.bbHelp);
    EXPECT_EQ(Onderwerpen, (std::vector<std::string>{"Instellingenbestanden", "Instellingenbestanden"}));
}

// The folder "weg" is never made, so the pointer names a file that does not exist. The dialog then
// behaves as if none were named: CentraalBijOpenen is empty and only the button for a new file is
// offered.
TEST_F(IniInstellingen, ACentralFileRemovedSinceTheLastStartOffersANewOne) {
    WijsNaar(root / "weg" / "KorvalinNetwerk.ini");
    TdlgIniInstellingen& D = Open();
    EXPECT_TRUE(D.CentraalBijOpenen.empty());
    EXPECT_TRUE(Zichtbaar(D.sbNieuw));
    EXPECT_EQ(vq::ansi(D.sbNieuw->text()), "nieuw...");
    EXPECT_FALSE(Zichtbaar(D.LIniCentraal));
    EXPECT_FALSE(Zichtbaar(D.sbCentraalINI));
    EXPECT_FALSE(Zichtbaar(D.cbxXS4All));
    // OK without any central file closes and changes nothing.
    Klik(D.bbOk);
    EXPECT_FALSE(D.isVisible());
    EXPECT_EQ(Beeindigd, 0);
}

TEST_F(IniInstellingen, ANewCentralFileIsShownAsToBeMadeAndMadeAtOk) {
    TdlgIniInstellingen& D = Open();
    fs::create_directories(root / "kantoor");
    Mappen = {pad(root / "kantoor")};
    Klik(D.sbNieuw);
    // The user picks just the folder; the dialog adds the fixed file name.
    const fs::path C = root / "kantoor" / "KorvalinNetwerk.ini";
    EXPECT_EQ(Tekst(D.LIniCentraal), DisplayPath(pad(C)) + " (Nieuw aan te maken)");
    EXPECT_TRUE(Zichtbaar(D.LNieuwINInetwerk));
    EXPECT_EQ(Tekst(D.LNieuwINInetwerk), "Nieuw centraal instellingenbestand ");
    // Choosing announces the file but does not make it, so a Cancel at this point would have
    // nothing to undo.
    EXPECT_FALSE(fs::exists(C));
    Klik(D.bbOk);
    ASSERT_TRUE(fs::exists(C));
    const rt::IniFile Centraal(pad(C));
    // The new file starts out with existing settings: NL comes from the all-users file of SetUp().
    // The pointer key must not be among them, because this is the file pointed at.
    EXPECT_EQ(Centraal.readString("Algemeen", "Taal", ""), "NL");
    EXPECT_TRUE(Centraal.readBool("Algemeen", "UNCpaden", false));
    EXPECT_FALSE(Centraal.valueExists("Algemeen", "KorvalinNetwerk.ini"));
    // The program's own ini names it; a first central file is no change of one named before: no end.
    EXPECT_EQ(rt::IniFile(pad(root / "bin" / "zelwin.ini")).readString("Algemeen", "KorvalinNetwerk.ini", ""),
              pad(C));
    EXPECT_EQ(Beeindigd, 0);
}

TEST_F(IniInstellingen, ReplaceThenCancelKeepsTheOfficesCentralFile) {
    const fs::path C = MaakCentraal("kantoor", "[Algemeen]\r\nDir_DitJaar=/oud\r\n");
    TdlgIniInstellingen& D = Open();
    Mappen = {pad(root / "kantoor")};
    // Choices count from 0 in the order of Items: 0 uses the file, 1 replaces it, 2 asks for
    // another folder.
    Keuzes = {1};  // "Het aanwezige inibestand vervangen door een nieuw inibestand"
    Klik(D.sbNieuw);
    ASSERT_EQ(Keuzevensters.size(), 1u);
    EXPECT_EQ(Keuzevensters[0].Titel, "Wat wilt u doen?");
    EXPECT_EQ(Keuzevensters[0].Toelichting,
              "In het gekozen opslaggebied is al een centraal instellingenbestand aanwezig:\r\n" + pad(C));
    EXPECT_EQ(Keuzevensters[0].Items,
              (std::vector<AnsiString>{"De instellingen in dit inibestand gaan gebruiken",
                                       "Het aanwezige inibestand vervangen door een nieuw inibestand",
                                       "Ander opslaggebied kiezen"}));
    // Choosing to replace must not delete anything yet, or Cancel could not bring the office's
    // file back.
    EXPECT_TRUE(fs::exists(C));
    Klik(D.bbCancel);
    // Compares the full text, so a rewrite with the same keys but another layout would also fail.
    EXPECT_EQ(lees(C), "[Algemeen]\r\nDir_DitJaar=/oud\r\n");
}

TEST_F(IniInstellingen, ReplaceThenOkReplacesTheFileAndEndsTheProgramAfterAChange) {
    const fs::path Oud = MaakCentraal("oud");
    WijsNaar(Oud);
    const fs::path C = MaakCentraal("kantoor", "[Algemeen]\r\nDir_DitJaar=/oud\r\n");
    TdlgIniInstellingen& D = Open();
    // The end of the program depends on this: one central file was named at opening and another is
    // named after OK. With an empty name here, as in the test of a first central file, the program
    // would go on.
    ASSERT_EQ(D.CentraalBijOpenen, pad(Oud));
    Mappen = {pad(root / "kantoor")};
    Keuzes = {1};
    Klik(D.sbNieuw);
    Klik(D.bbOk);
    const rt::IniFile Centraal(pad(C));
    // The old key is gone, so the file was made anew and not merged with what stood there.
    EXPECT_FALSE(Centraal.valueExists("Algemeen", "Dir_DitJaar"));
    EXPECT_TRUE(Centraal.readBool("Algemeen", "UNCpaden", false));
    // 28 is written when the per-user file stays where it is; the test that moves it to the
    // roaming profile gets 26.
    EXPECT_EQ(Centraal.readInteger("Algemeen", "CSIDL", 0), 28);
    EXPECT_EQ(GetKorvalinNetwerkIniNaam(), pad(C));
    ASSERT_FALSE(getoond.empty());
    EXPECT_EQ(getoond.back(),
              "Na een verandering van het centrale of lokale instellingenbestand\r\nwordt het programma afgesloten.");
    EXPECT_EQ(Beeindigd, 1);
    EXPECT_FALSE(D.isVisible());
}

TEST_F(IniInstellingen, AnotherFolderAsksForAFolderAgainAndUseTakesTheFile) {
    MaakCentraal("a");
    const fs::path B = MaakCentraal("b");
    TdlgIniInstellingen& D = Open();
    // Folders and choices are used up in step: folder a gets answer 2, which brings back the
    // folder dialog, and folder b gets answer 0, which takes its file.
    Mappen = {pad(root / "a"), pad(root / "b")};
    Keuzes = {2, 0};  // another folder, then use the file there
    Klik(D.sbNieuw);
    EXPECT_EQ(MapVragen, 2);
    EXPECT_EQ(D.GekozenCentraal, pad(B));
    // Taking over an existing file sets Bestaat and leaves Nieuw off, so OK has no file to make.
    EXPECT_FALSE(D.Nieuw);
    EXPECT_TRUE(D.Bestaat);
    EXPECT_EQ(Tekst(D.LIniCentraal), DisplayPath(pad(B)));
}

TEST_F(IniInstellingen, ChoosingAFileThatIsGoneReportsIt) {
    const fs::path C = MaakCentraal("net");
    WijsNaar(C);
    TdlgIniInstellingen& E = Open();
    const AnsiString Weg = pad(root / "weg" / "KorvalinNetwerk.ini");
    // Answers true, as if the user had confirmed, with a path where no file stands.
    ZetBestandKiezer([&](const TOpenDialoog&, AnsiString& Gekozen) {
        Gekozen = Weg;
        return true;
    });
    Klik(E.sbCentraalINI);
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen.back().Tekst, "Bestand niet gevonden:\r\n" + Weg);
    // The rejected choice leaves the earlier one in force.
    EXPECT_EQ(E.GekozenCentraal, pad(C));
}

// The link function returns true only when it wrote. A link that differs just in upper and lower
// case counts as the same. A different one is replaced and kept under "Old.KorvalinNetwerk.ini";
// an absent or empty one leaves nothing to keep, so that key reads as empty.
TEST_F(IniInstellingen, ALinkThatAlreadyStandsIsNotWrittenAgain) {
    const AnsiString Ini = pad(root / "x" / "prog.ini");
    const AnsiString Centraal = "/kantoor/KorvalinNetwerk.ini";
    fs::create_directories(root / "x");
    struct Geval {
        const char* Inhoud;  // nullptr: no file
        bool Bijgewerkt;
        const char* Oud;     // "Old.KorvalinNetwerk.ini" afterwards
    };
    const Geval Gevallen[] = {
        {nullptr, true, ""},
        {"[Algemeen]\r\nKorvalinNetwerk.ini=/KANTOOR/korvalinnetwerk.INI\r\n", false, ""},
        {"[Algemeen]\r\nKorvalinNetwerk.ini=/ander/KorvalinNetwerk.ini\r\n", true, "/ander/KorvalinNetwerk.ini"},
        {"[Algemeen]\r\nKorvalinNetwerk.ini=\r\n", true, ""},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Inhoud ? G.Inhoud : "none");
        // Each row starts without the file; the nullptr row depends on that.
        fs::remove(root / "x" / "prog.ini");
        if (G.Inhoud) schrijf(root / "x" / "prog.ini", G.Inhoud);
        const std::string Voor = G.Inhoud ? G.Inhoud : "";
        rt::StringList Resultaat;
        EXPECT_EQ(ZetNetwerkIniVerwijzing(Ini, Centraal, &Resultaat), G.Bijgewerkt);
        if (!G.Bijgewerkt) {
            // The unchanged text shows that the file was left alone, and the empty result list
            // that no update was reported.
            EXPECT_EQ(lees(root / "x" / "prog.ini"), Voor);
            EXPECT_EQ(Resultaat.count(), 0);
            continue;
        }
        const rt::IniFile I(Ini);
        EXPECT_EQ(I.readString("Algemeen", "KorvalinNetwerk.ini", ""), Centraal);
        EXPECT_EQ(I.readString("Algemeen", "Old.KorvalinNetwerk.ini", ""), G.Oud);
        ASSERT_EQ(Resultaat.count(), 1);
        EXPECT_EQ(Resultaat[0], "Bijgewerkt: " + Ini);
    }
}

// A file counts as a program when its name starts with a known prefix and it is either executable
// or ends in .exe, in any case. The scan returns the path of the ini beside it, whether or not
// that ini exists: PumWin/pumwin2021 gives PumWin/pumwin2021.ini.
TEST_F(IniInstellingen, TheProgramScanFindsTheMakersProgramsOnly) {
    const auto Maak = [&](const char* Rel, bool Uitvoerbaar) {
        schrijf(root / "prog" / Rel, "x");
        if (Uitvoerbaar)
            fs::permissions(root / "prog" / Rel, fs::perms::owner_exec | fs::perms::group_exec, fs::perm_options::add);
    };
    Maak("ZelWin2021/zelwin2021", true);
    Maak("ZelWin2021/zelwin2021.ini", false);
    // Has no execute permission; the extension alone qualifies it, and the ini name keeps the
    // capitals.
    Maak("ZelWin2021/ZELWIN2020.EXE", false);
    Maak("PumWin/pumwin2021", true);
    Maak("QarWin/QarWin2021.exe", false);
    Maak("Ander/notepad", true);
    Maak("Ander/zelwi", true);       // the prefix itself is a name of five characters
    Maak("Ander/zel", true);         // too short
    Maak("Ander/zelwinlees.txt", false);
    // A folder with a fitting name must not be taken for a program.
    fs::create_directories(root / "prog" / "ZelWinMap");
    rt::StringList Lijst;
    ZoekProgrammaInis(pad(root / "prog"), Lijst);
    std::vector<AnsiString> Namen;
    for (int I = 0; I < Lijst.count(); ++I) Namen.push_back(Lijst[I]);
    // The order of a folder listing is not fixed, so the names are sorted. Capitals sort before
    // small letters, which puts ZELWIN2020 ahead of zelwin2021.
    std::sort(Namen.begin(), Namen.end());
    EXPECT_EQ(Namen, (std::vector<AnsiString>{pad(root / "prog/Ander/zelwi.ini"), pad(root / "prog/PumWin/pumwin2021.ini"),
                                              pad(root / "prog/QarWin/QarWin2021.ini"),
                                              pad(root / "prog/ZelWin2021/ZELWIN2020.ini"),
                                              pad(root / "prog/ZelWin2021/zelwin2021.ini")}));
}

TEST_F(IniInstellingen, ConnectingAllProgramsWritesTheLinkIntoEachAndListsThem) {
    const fs::path C = MaakCentraal("net");
    WijsNaar(C);
    schrijf(root / "PumWin" / "pumwin2021", "x");
    // Without the execute permission the scan would pass over this file, as it has no .exe
    // extension.
    fs::permissions(root / "PumWin" / "pumwin2021", fs::perms::owner_exec, fs::perm_options::add);
    TdlgIniInstellingen& D = Open();
    Klik(D.cbxXS4All);
    Klik(D.bbOk);
    const AnsiString Pum = pad(root / "PumWin" / "pumwin2021.ini");
    // This ini did not exist before; the link step made it.
    EXPECT_EQ(rt::IniFile(Pum).readString("Algemeen", "KorvalinNetwerk.ini", ""), pad(C));
    EXPECT_EQ(rt::IniFile(pad(admin())).readString("Algemeen", "KorvalinNetwerk.ini", ""), pad(C));
    ASSERT_EQ(Resultaten.size(), 1u);
    EXPECT_EQ(Resultaten[0].first, "Bijgewerkte instellingenbestanden");
    const auto& Regels = Resultaten[0].second;
    // Searches for the one line instead of comparing the whole list, since the same step links
    // other files too.
    EXPECT_NE(std::find(Regels.begin(), Regels.end(), "Bijgewerkt: " + Pum), Regels.end());
    // The same central file as at the start: nothing changed, the program goes on.
    EXPECT_EQ(Beeindigd, 0);
}

TEST_F(IniInstellingen, MovingThePerUserFileCopiesItsSettingsAndDeletesTheOldOne) {
    const fs::path C = MaakCentraal("net");
    // Kleur=Z is the setting to follow: it must turn up in the file at the new place.
    WijsNaar(C, "[ZelWin2021Classic]\r\nKleur=Z\r\n");
    TdlgIniInstellingen& D = Open();
    Antwoorden = {mrYes, mrOk, mrOk};
    Keuzes = {1};  // roaming profile
    Klik(D.sbWijzigIniLokaal);
    ASSERT_EQ(Keuzevensters.size(), 1u);
    EXPECT_EQ(Keuzevensters[0].Titel, "Positie lokale instellingenbestand");
    // The new place is held in the dialog as 26 and goes into the central file only at OK.
    EXPECT_EQ(D.CSIDL, 26);
    const fs::path Nieuw = root / "roaming" / "Korvalin" / "Instellingen" / "KorvalinLokaal.ini";
    EXPECT_EQ(Tekst(D.lblLokaalIni), DisplayPath(pad(Nieuw)));
    EXPECT_FALSE(fs::exists(Nieuw));  // nothing is written before OK
    Klik(D.bbOk);
    EXPECT_EQ(rt::IniFile(pad(C)).readInteger("Algemeen", "CSIDL", 0), 26);
    ASSERT_TRUE(fs::exists(Nieuw));
    EXPECT_EQ(rt::IniFile(pad(Nieuw)).readString("ZelWin2021Classic", "Kleur", ""), "Z");
    EXPECT_FALSE(fs::exists(lokaal()));
    // The central file is the same as at the start, but moving the per-user file is a change too
    // and ends the program.
    EXPECT_EQ(Beeindigd, 1);
}

// The old file may be deleted only after its settings have been copied; otherwise Kleur=Z would be
// lost here.
TEST_F(IniInstellingen, AFailedCopyKeepsTheOldPerUserFile) {
    const fs::path C = MaakCentraal("net");
    WijsNaar(C, "[ZelWin2021Classic]\r\nKleur=Z\r\n");
    // The new settings folder cannot be made: a file stands in its place.
    schrijf(root / "roaming" / "Korvalin", "geen map");
    TdlgIniInstellingen& D = Open();
    Antwoorden = {mrYes};
    Keuzes = {1};
    Klik(D.sbWijzigIniLokaal);
    Klik(D.bbOk);
    EXPECT_TRUE(fs::exists(lokaal()));
    EXPECT_EQ(rt::IniFile(pad(lokaal())).readString("ZelWin2021Classic", "Kleur", ""), "Z");
    const AnsiString Doel = pad(root / "roaming" / "Korvalin" / "Instellingen" / "KorvalinLokaal.ini");
    EXPECT_TRUE(Getoond("Fout bij bijwerken  " + Doel + ":\r\n"));
    // The step still counts as success: the program ends so that it starts on the new place.
    EXPECT_EQ(Beeindigd, 1);
}

TEST_F(IniInstellingen, ACentralFileThatCannotBeMadeKeepsTheDialogOpen) {
    TdlgIniInstellingen& D = Open();
    // A folder stands where the new file should come.
    fs::create_directories(root / "kantoor" / "KorvalinNetwerk.ini");
    Mappen = {pad(root / "kantoor")};
    Klik(D.sbNieuw);
    // A folder of that name is not an existing central file, so no choice window comes up and the
    // dialog plans a new file. The failure appears only at OK.
    ASSERT_TRUE(D.Nieuw);
    Klik(D.bbOk);
    EXPECT_TRUE(Getoond("Fout bij aanmaken " + pad(root / "kantoor" / "KorvalinNetwerk.ini") + "\r\n"));
    // The dialog stays open, so the user can still pick another folder or cancel.
    EXPECT_TRUE(D.isVisible());
    EXPECT_EQ(Beeindigd, 0);
}

TEST_F(IniInstellingen, GarbageSettingsFilesOpenWithoutHarm) {
    static const char Rommel[] = "\x01\xff[[Algemeen\r\n=\r\nKorvalinNetwerk.ini\r\n[]\r\n\0\0x";
    // The explicit length keeps the zero bytes in the middle of the text, where a plain C string
    // would end, and drops only the closing one.
    schrijf(lokaal(), std::string(Rommel, sizeof Rommel - 1));
    schrijf(admin(), "]]]\r\n;;\r\n[Algemeen]\r\ndbAuthentication=zeven\r\n");
    VergeetNetwerkIni();
    TdlgIniInstellingen& D = Open();
    EXPECT_TRUE(D.CentraalBijOpenen.empty());
    // A dbAuthentication that is no number must not lock the controls the way 3 or 4 does.
    EXPECT_TRUE(D.sbNieuw->isEnabled());
}

// The name fits and something exists there, but it is a folder. The check has to ask for a file,
// not merely whether the path exists.
TEST_F(IniInstellingen, ACentralFileNameThatIsAFolderCountsAsMissing) {
    fs::create_directories(root / "net" / "KorvalinNetwerk.ini");
    WijsNaar(root / "net" / "KorvalinNetwerk.ini");
    TdlgIniInstellingen& D = Open();
    EXPECT_TRUE(D.CentraalBijOpenen.empty());
    EXPECT_FALSE(D.Bestaat);
    EXPECT_TRUE(Zichtbaar(D.sbNieuw));
    EXPECT_FALSE(Zichtbaar(D.LIniCentraal));
}

}  // namespace
