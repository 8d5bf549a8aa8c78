// Settings at start-up: the settings objects, the version check, the keys written at every start, the
// help folder, the printer and the print settings' place, the preferences and the recent files; bad and
// missing settings files.
#include <QLabel>
#include <QTimer>
#include <chrono>
#include <filesystem>

#include "foundation/Afdrukinstellingen.h"
#include "foundation/UsrData.h"
#include "foundation/VitSHFolder.h"
#include "framework/KolSGrid32.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Component.h"
#include "platform/qt/Help.h"
#include "platform/qt/Printer.h"
#include "platform/rt/Files.h"
#include "platform/qt/MessageBox.h"
#include "platform/qt/tests/ModalDriver.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/Process.h"

namespace {

struct Starten : HoofdFormTest {};

TEST_F(Starten, EveryStartWritesWhereAndHowTheProgramRuns) {
    TTestHoofdForm& H = Start();
    EXPECT_EQ(Lees("Versie"), "21.1.0");
    EXPECT_EQ(Lees("Naam"), "Korvalin ZelWin ####Classic");
    EXPECT_EQ(Lees("Programma_naam"), pad("bin/zelwin"));
    EXPECT_EQ(Lees("SchermPPI"), "96");
    EXPECT_EQ(Lees("SchermAfmeting"), "1920x1080");
    EXPECT_EQ(Lees("Correct_afgesloten"), "0");
    EXPECT_EQ(H.Inibestand().IniConstante, 100);
    EXPECT_EQ(H.Toepassing, "ZelWin2021");
    EXPECT_TRUE(Meldingen.empty());
}

// The local settings as an editor saved them: the program's writes at every start keep what the file holds. In a
// UTF-8 file with its mark, "\xC5\x81\xC3\xB3" "d\xC5\xBA" ("Lodz" with its Polish letters, read by the program as
// "?\xF3" "d?") stays in its value and in the comment, and the version the program writes is a line of the same
// file; behind a mark, Windows-1252 text keeps its folder "C:\Cli\xEBnten\M\xFCller" (read as such).
TEST_F(Starten, TheStartKeepsWhatTheSettingsFileHolds) {
    const std::string Lodz = "\xC5\x81\xC3\xB3" "d\xC5\xBA";
    const struct Geval {
        const char* naam;
        std::string kop;    // the comment above the program's section
        std::string regel;  // a key the program does not write
        AnsiString gelezen;
    } Gevallen[] = {
        {"utf-8", "\xEF\xBB\xBF; Kantoor " + Lodz + "\r\n", "Plaats=" + Lodz, "?\xF3" "d?"},
        {"mark before windows-1252", "\xEF\xBB\xBF; Kantoor\r\n", "Map=C:\\Cli\xEBnten\\M\xFCller",
         "C:\\Cli\xEBnten\\M\xFCller"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        SchrijfLokaal(G.kop + "[ZelWin2021Classic]\r\n" + G.regel + "\r\nVersie=21.0.0\r\n");
        Start();
        Stop();
        EXPECT_EQ(lees(lokaal()).rfind(G.kop + "[ZelWin2021Classic]\r\n" + G.regel + "\r\nVersie=21.1.0\r\n", 0), 0u);
        EXPECT_EQ(Lees(G.regel.substr(0, G.regel.find('=')).c_str()), G.gelezen);
        EXPECT_EQ(Lees("Correct_afgesloten"), "0");  // a key the start adds
    }
    EXPECT_TRUE(Meldingen.empty());
}

// The running copies on these settings, after an improper end with a return open. An entry that cannot be read
// (damaged, or of a kind this version does not know) goes instead of counting as a running copy for ever, which
// kept crash recovery off for good. A copy this machine cannot look at, of another start of this machine id (this
// machine before its last start, or a clone of it that runs now, under a name of its own or the image's, in either
// form of the tag: the older one without the host name), or of another machine whose entry has an empty host name,
// is asked after, by the name of its machine or else its machine id: "Ja", it is no longer open, and it goes
// and the return is reopened; "Nee" (or Enter, or Escape), and it stays, and the improper end is not taken for a
// crash of ours. The entries that stay keep the time they were entered; one seen first now counts from now.
TEST_F(Starten, TheRunningCopiesAreReadAndWhatCannotBeReadGoes) {
    const TDezeMachine Machine;
    const std::string Id = TDezeMachine::Id;
    const AnsiString Kloon = Id + ":pc-achterkamer:opstart-3:12:34";
    const AnsiString ZelfdeNaam = Id + ":pc-balie:opstart-1:12:34";
    struct Geval {
        const char* naam;
        AnsiString lijst;
        Int32 antwoord;     // to the question (0: not asked)
        bool herstel;       // the return is reopened
        AnsiString blijft;  // what stays beside this copy
        AnsiString plaats;  // where the question says it runs
    } const Gevallen[] = {
        {"an entry that is no tag", "kapot", 0, true, "", ""},
        {"a tag cut short", Id + ":pc-balie:opstart-2:12:", 0, true, "", ""},
        {"another start under this name, no longer open", ZelfdeNaam, mrYes, true, "", "computer pc-balie"},
        {"another start under this name, still open", ZelfdeNaam, mrNo, false, ZelfdeNaam, "computer pc-balie"},
        {"the same in the older form, no longer open", Id + ":opstart-1:12:34", mrYes, true, "",
         "een computer zonder naam (" + Id + ")"},
        {"the same in the older form, still open", Id + ":opstart-1:12:34", mrNo, false, Id + ":opstart-1:12:34", ""},
        {"a clone under a name of its own, still open", Kloon, mrNo, false, Kloon, "computer pc-achterkamer"},
        {"the clone's beside a damaged one, still open", "kapot ; " + Kloon, mrNo, false, Kloon, ""},
        {"another machine with an empty name, no longer open", "9d1e7c00aa5b4f3e8c2d1b0a99887766::opstart-9:1:2", mrYes,
         true, "", "een computer zonder naam (9d1e7c00aa5b4f3e8c2d1b0a99887766)"},
    };
    const AnsiString Vorig = MaakAangifte("d", "vorig");
    const std::string Nu = std::to_string(rt::toUnixTime(this->Nu));
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        Meldingen.clear();
        if (G.antwoord) Antwoorden = {G.antwoord};
        SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Vorig +
                      "\r\nLopende_exemplaren=" + G.lijst + "\r\n");
        TTestHoofdForm& H = Start();
        EXPECT_EQ(Getoond("ook geopend op:"), G.antwoord != 0);
        if (!G.plaats.empty()) {
            EXPECT_TRUE(Getoond("ook geopend op:\r\n\r\n    " + G.plaats + ", sinds "));
        }
        EXPECT_EQ(Getoond("werd niet correct afgesloten."), G.herstel);
        EXPECT_EQ(H.Geopend, G.herstel ? std::vector<AnsiString>{Vorig} : std::vector<AnsiString>{});
        const AnsiString Eigen = rt::process::instanceTag();
        EXPECT_EQ(Lees("Lopende_exemplaren"), G.blijft + (G.blijft.empty() ? "" : ";") + Eigen);
        EXPECT_EQ(Lees("Lopende_exemplaren_sinds"),
                  (G.blijft.empty() ? "" : G.blijft + "=" + Nu + ";") + Eigen + "=" + Nu);
        Stop();
    }
}

// An entry of a copy on another machine, from a colleague's machine that crashed on a shared home or from a
// settings file made up: the real question names the machine and the time the entry was made (a week ago less a
// minute: 45000.5 is 15-03-2023 12:00, so 08-03-2023 12:01), and asks once. Enter, the default, keeps it:
// no recovery, and the proper end leaves "Correct_afgesloten" cleared for that copy. "Ja" at the next start
// ends it: the return is reopened, the next start asks nothing, and a proper end sets the flag again.
TEST_F(Starten, ACopyOnAnotherMachineIsAskedAfterOnceAndThenRecoveryWorks) {
    ZetVraagPresenter([](const AnsiString& Tekst, const AnsiString& Titel, TMsgDlgType Soort, TMsgDlgButtons Knoppen,
                         Int32 Standaard) {
        return vq::showMessageBox(Tekst, static_cast<vq::MessageKind>(Soort), Knoppen, Titel, 0, Standaard);
    });
    struct Terug {
        ~Terug() { ZetVraagPresenter(nullptr); }
    } Terug;
    PlatformmeldingenSluiten = false;
    const AnsiString Ander = AndereMachineTag;
    const long long Toen = rt::toUnixTime(Nu) - 7 * 24 * 3600 + 60;
    const AnsiString Vorig = MaakAangifte("d", "vorig");
    SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Vorig + "\r\nLopende_exemplaren=" +
                  Ander + "\r\nLopende_exemplaren_sinds=" + Ander + "=" + std::to_string(Toen) + "\r\n");
    struct Vraag {
        QString titel, tekst;
    };
    std::vector<Vraag> Vragen;
    const auto Beantwoord = [&](std::function<void(QWidget*)> Antwoord) {
        vqtest::onNextModal([&Vragen, Antwoord](QWidget* W) {
            Vragen.push_back({W->windowTitle(), W->findChild<QLabel*>("Message")->text()});
            Antwoord(W);
        });
    };
    const QString Verwacht = "Volgens de instellingen is Korvalin ZelWin ####Classic ook geopend op:\r\n\r\n"
                             "    computer pc-achterkamer, sinds 08-03-2023 12:01\r\n\r\n"
                             "Is het programma daar afgesloten, of is die computer vastgelopen of uitgezet?\r\n\r\n"
                             "Kies Ja als het daar niet meer geopend is: dan telt het niet meer mee en kan wat bij\r\n"
                             "een vastloper open stond worden hersteld.\r\nKies Nee als het daar nog geopend is.";
    // Enter: the default button, "Nee".
    Beantwoord([](QWidget* W) { QTest::keyClick(W->focusWidget() ? W->focusWidget() : W, Qt::Key_Return); });
    TTestHoofdForm& H = Start();
    ASSERT_EQ(Vragen.size(), 1u);
    EXPECT_EQ(Vragen[0].titel, "Programma elders geopend");
    EXPECT_EQ(Vragen[0].tekst, Verwacht);
    EXPECT_FALSE(Getoond("werd niet correct afgesloten."));
    EXPECT_TRUE(H.Geopend.empty());
    H.SluitAf();
    Stop();
    EXPECT_EQ(Lees("Correct_afgesloten"), "0");
    EXPECT_EQ(Lees("Lopende_exemplaren"), Ander);
    EXPECT_EQ(Lees("Lopende_exemplaren_sinds"), Ander + "=" + std::to_string(Toen));
    // "Ja": it is no longer open.
    Beantwoord([](QWidget* W) { vqtest::button(W, "Ja")->click(); });
    TTestHoofdForm& Tweede = Start();
    ASSERT_EQ(Vragen.size(), 2u);
    EXPECT_EQ(Vragen[1].tekst, Verwacht);
    EXPECT_TRUE(Getoond("werd niet correct afgesloten."));
    EXPECT_EQ(Tweede.Geopend, std::vector<AnsiString>{Vorig});
    EXPECT_EQ(Lees("Lopende_exemplaren"), rt::process::instanceTag());
    Tweede.SluitAf();
    Stop();
    EXPECT_EQ(Lees("Correct_afgesloten"), "1");
    EXPECT_EQ(Lees("Lopende_exemplaren"), "");
    Meldingen.clear();
    Start();
    EXPECT_EQ(Vragen.size(), 2u);
    EXPECT_TRUE(Meldingen.empty());
}

// Where nobody says whether a copy this machine cannot look at is still open, it counts a week from when its entry
// was made, and no longer: one entered a week and a second ago goes without a question, at the start (the return
// is reopened) as at the end (the flag is set). One a week old to the second still counts. So does one whose
// time lies ahead of this machine's clock, counted from now instead.
TEST_F(Starten, ACopyNobodyCanLookAtCountsAWeekAtMost) {
    const AnsiString Ander = AndereMachineTag;
    const long long Week = 7 * 24 * 3600, Nu = rt::toUnixTime(this->Nu);
    const AnsiString Vorig = MaakAangifte("d", "vorig");
    struct Geval {
        const char* naam;
        long long sinds;
        bool telt;
        long long blijftSinds;
    } const Gevallen[] = {
        {"a week and a second", Nu - Week - 1, false, 0},
        {"a week", Nu - Week, true, Nu - Week},
        {"an hour ahead", Nu + 3600, true, Nu},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        Meldingen.clear();
        SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Vorig + "\r\nLopende_exemplaren=" +
                      Ander + "\r\nLopende_exemplaren_sinds=" + Ander + "=" + std::to_string(G.sinds) + "\r\n");
        TTestHoofdForm& H = Start();
        EXPECT_EQ(Getoond("ook geopend op:"), G.telt);
        EXPECT_EQ(Getoond("werd niet correct afgesloten."), !G.telt);
        EXPECT_EQ(Lees("Lopende_exemplaren_sinds"),
                  (G.telt ? Ander + "=" + std::to_string(G.blijftSinds) + ";" : AnsiString()) + rt::process::instanceTag() +
                      "=" + std::to_string(Nu));
        // At the end: entered anew a week and a second ago, while this copy ran.
        SchrijfLokaal("[ZelWin2021Classic]\r\nLopende_exemplaren=" + Ander + ";" + rt::process::instanceTag() +
                      "\r\nLopende_exemplaren_sinds=" + Ander + "=" + std::to_string(Nu - Week - 1) + "\r\n");
        H.SluitAf();
        EXPECT_EQ(Lees("Correct_afgesloten"), "1");
        EXPECT_EQ(Lees("Lopende_exemplaren"), "");
        Stop();
    }
}

TEST_F(Starten, AHigherVersionInTheSettingsIsWarnedAbout) {
    struct Geval {
        const char* Versie;
        bool Waarschuwing;
    } Gevallen[] = {{"21.1.1", true}, {"21.2", true}, {"22", true}, {"21.1.0", false},
                    {"21.0.9", false}, {"20.9.9", false}, {"", false}, {"onzin", false}};
    for (const auto& G : Gevallen) {
        SchrijfLokaal(std::string("[ZelWin2021Classic]\r\nVersie=") + G.Versie + "\r\n");
        Meldingen.clear();
        Start();
        EXPECT_EQ(Getoond("Het versienummer is lager dan dat van de laatst gebruikte of \r\nge\xEFnstalleerde versie van "
                          "dit programma. "),
                  G.Waarschuwing)
            << G.Versie;
        EXPECT_EQ(Lees("Versie"), "21.1.0") << G.Versie;  // the own version in all cases
        Stop();
    }
}

TEST_F(Starten, GarbageMissingOrUnreadableSettingsGiveTheDefaults) {
    const std::string Rommel("\x00\xFF[ZelWin2021Classic\r\n=\r\n[]\r\nKleur\r\nFormGrootte==12\r\n\x01\x02", 43);
    for (int Geval = 0; Geval < 3; ++Geval) {
        if (Geval == 0) SchrijfLokaal(Rommel);
        if (Geval == 1) omgeving::fs::remove(lokaal());
        if (Geval == 2) {
            omgeving::fs::remove(lokaal());
            omgeving::fs::create_directories(lokaal());  // a folder where the file should be
        }
        Meldingen.clear();
        TTestHoofdForm& H = Start();
        EXPECT_EQ(H.FontGrootte, 9) << Geval;
        EXPECT_EQ(H.KleurSchema, 'W') << Geval;
        EXPECT_TRUE(H.CorrectAfgesloten == false) << Geval;  // false from now until a normal end
        EXPECT_EQ(H.VorigBestand, "") << Geval;
        EXPECT_TRUE(H.ActivatieActief) << Geval;
        Stop();
        if (Geval == 2) omgeving::fs::remove_all(lokaal());
    }
}

TEST_F(Starten, AFailedWriteAtStartIsReportedAndTheStartGoesOn) {
    SchrijfLokaal("[ZelWin2021Classic]\r\nVersie=21.1.0\r\n");
    rt::files::setReadOnly(pad(lokaal()), true);
    TTestHoofdForm& H = Start();
    EXPECT_TRUE(Getoond("Fout bij schrijven naar " + pad(lokaal()) + "\n\rIs het bestand soms Alleen-lezen (Read-only)?"));
    EXPECT_TRUE(H.ActivatieActief);
    rt::files::setReadOnly(pad(lokaal()), false);
}

// A settings file the program cannot write is named once at the start, with the cause, and the start goes on: not a
// box for each setting the start writes. A UTF-16 file that ends in the middle of a character is read as far as it
// goes and never written (its lines would be read out of step after a write).
TEST_F(Starten, ASettingsFileThatCannotBeWrittenIsNamedOnceAtTheStart) {
    struct Geval {
        const char* naam;
        std::string Inhoud;
        bool AlleenLezen;
        const char* Oorzaak;
    } const Gevallen[] = {
        {"read-only", "[ZelWin2021Classic]\r\nVersie=21.1.0\r\n", true, "Toegang geweigerd"},
        {"UTF-16 of an odd length", std::string("\xFF\xFE[\0Z\0e\0l\0]\0\r\0\n\0x", 19), false,
         "Het is een UTF-16-bestand dat midden in een teken ophoudt (een oneven aantal bytes)."},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.naam);
        SchrijfLokaal(G.Inhoud);
        if (G.AlleenLezen) rt::files::setReadOnly(pad(lokaal()), true);
        Meldingen.clear();
        TTestHoofdForm& H = Start();
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst.substr(0, Meldingen[0].Tekst.find("\n\rOorzaak: ")),
                  "Fout bij schrijven naar " + pad(lokaal()) + "\n\rIs het bestand soms Alleen-lezen (Read-only)?");
        EXPECT_NE(Meldingen[0].Tekst.find(G.Oorzaak), AnsiString::npos) << Meldingen[0].Tekst;
        EXPECT_TRUE(H.ActivatieActief);
        Stop();
        EXPECT_EQ(lees(lokaal()), G.Inhoud);
        rt::files::setReadOnly(pad(lokaal()), false);
    }
}

TEST_F(Starten, TemporaryFilesOfInterruptedSavesGoAtStartUpUnlessStillInUse) {
    const AnsiString Klant = MaakAangifte("recent", "klant");
    MaakAangifte("opslag", "ander");
    SchrijfLokaal("[ZelWin2021Classic]\r\nBestandsnaam0=" + Klant + "\r\nDir_DitJaar=" + pad("opslag") + "/\r\n");
    const auto Oud = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    auto Maak = [&](const omgeving::fs::path& P, bool IsOud) {
        schrijf(P, "half");
        if (IsOud) omgeving::fs::last_write_time(P, Oud);
        return P;
    };
    // Left by saves that were cut off: the return and its annual accounts, a file of the storage area
    // and a settings file.
    const omgeving::fs::path Weg[] = {Maak(root / "recent" / ".klant.A21a.0123abcd.tmp", true),
                                      Maak(root / "recent" / ".klant.a21w.89abcdef.tmp", true),
                                      Maak(root / "opslag" / ".ander.A21a.00000001.tmp", true),
                                      Maak(lokaal().parent_path() / ".KorvalinLokaal.ini.fedcba98.tmp", true)};
    // Changed within the hour (a save on another machine may still write it), or not a name a save gives.
    const omgeving::fs::path Blijft[] = {Maak(root / "recent" / ".klant.A21a.76543210.tmp", false),
                                         Maak(root / "recent" / ".klant.A21a.tmp", true),
                                         Maak(root / "opslag" / "ander.A21a.0123abcd.tmp", true)};
    Start();
    for (const auto& P : Weg) EXPECT_FALSE(omgeving::fs::exists(P)) << P;
    for (const auto& P : Blijft) EXPECT_TRUE(omgeving::fs::exists(P)) << P;
    EXPECT_TRUE(omgeving::fs::exists(root / "recent" / "klant.A21a"));
}

TEST_F(Starten, AnEmptyToepassingIsReportedAfterTheConstants) {
    struct Zonder : TTestHoofdForm {
        using TTestHoofdForm::TTestHoofdForm;
        void InitIniConst() override {
            TTestHoofdForm::InitIniConst();
            Toepassing.clear();
            Inibestand().pc_Versienummer.clear();
        }
    };
    auto H = CreeerForm<Zonder>();
    EXPECT_TRUE(Getoond("De variabele Toepassing heeft geen waarde gekregen in InitIniConst"));
    EXPECT_TRUE(Getoond("De variabele Inibestand.pc_Versienummer heeft geen waarde gekregen in InitIniConst"));
}

// ---- preferences

TEST_F(Starten, DefaultPreferencesCentreTheWindow) {
    TTestHoofdForm& H = Start();
    TVoorkeuren V;
    H.StandaardVoorkeuren(V);
    // 855 wide, 9 x 71 = 639 high on 1920 x 1080 at 96 pixels per inch: (1920 - 855) / 2 = 532,
    // (1080 - 639) / 2 = 220.
    EXPECT_EQ(V.Breedte, 855);
    EXPECT_EQ(V.Hoogte, 639);
    EXPECT_EQ(V.PosX, 532);
    EXPECT_EQ(V.PosY, 220);
    EXPECT_EQ(V.FormGrootte, 9);
    EXPECT_EQ(V.Hintpauze, 100);
    EXPECT_EQ(V.RSSProductserviceMode, 1);
    EXPECT_EQ(V.Kleur, "W");
    EXPECT_EQ(V.Font, "Arial");
    EXPECT_EQ(V.WindowsState, "Normaal");
    EXPECT_TRUE(V.Hints);
    EXPECT_TRUE(V.MetPDF);
    EXPECT_EQ(H.geometry(), QRect(532, 220, 855, 639));
    vq::setScreenSize(QSize(800, 600));
    H.StandaardVoorkeuren(V);
    EXPECT_EQ(V.Breedte, 800);
    EXPECT_EQ(V.Hoogte, 600);
    EXPECT_EQ(V.PosX, 0);
}

TEST_F(Starten, PreferencesAreCutToTheScreen) {
    // 1024 / 95 = 10, 768 / 71 = 10: size 20 becomes 10; the window at least 10 x 95 = 950 wide and at most
    // the screen's 768 high; the position keeps it on the screen.
    vq::setScreenSize(QSize(1024, 768));
    SchrijfLokaal("[ZelWin2021Classic]\r\nFormGrootte=20\r\nBreedte=300\r\nHoogte=5000\r\nPosX=900\r\nPosY=-20\r\n");
    TTestHoofdForm& H = Start();
    EXPECT_EQ(H.Voorkeuren().FormGrootte, 10);
    EXPECT_EQ(H.FontGrootte, 10);
    EXPECT_EQ(H.Voorkeuren().Breedte, 950);
    EXPECT_EQ(H.Voorkeuren().Hoogte, 768);
    EXPECT_EQ(H.Voorkeuren().PosX, 74);  // 1024 - 950
    EXPECT_EQ(H.Voorkeuren().PosY, 0);
}

TEST_F(Starten, BadPreferenceValuesGiveSoundOnes) {
    SchrijfLokaal("[ZelWin2021Classic]\r\nFormGrootte=0\r\nKleur=q\r\nWindowsState=Half\r\nHintpauze=x\r\n");
    TTestHoofdForm& H = Start();
    EXPECT_EQ(H.FontGrootte, 9);  // 0 would scale the window to nothing
    EXPECT_EQ(H.KleurSchema, ' ');  // an unknown scheme changes nothing
    EXPECT_EQ(H.Voorkeuren().Hintpauze, 100);
    EXPECT_FALSE(H.isMaximized());
    EXPECT_EQ(H.geometry(), QRect(532, 220, 855, 639));  // an unknown window state is the normal one
}

// The window state of the last run: a window closed maximised opens maximised when first shown, and goes
// back to the normal bounds of the settings; closed normal, it opens normal there.
TEST_F(Starten, AWindowClosedMaximisedOpensMaximised) {
    SchrijfLokaal("[ZelWin2021Classic]\r\nWindowsState=Maximaal\r\nBreedte=900\r\nHoogte=650\r\nPosX=40\r\nPosY=30\r\n");
    {
        TTestHoofdForm& H = Start();
        H.show();
        vq::processMessages();
        EXPECT_TRUE(H.isMaximized());
        EXPECT_EQ(H.normalGeometry(), QRect(40, 30, 900, 650));
        // Closed maximised: only the state is written, the normal bounds stay.
        H.close();
        vq::processMessages();
        EXPECT_EQ(Lees("WindowsState"), "Maximaal");
        EXPECT_EQ(Lees("Breedte"), "900");
        Hoofdform.reset();
    }
    TTestHoofdForm& H = Start();
    H.show();
    vq::processMessages();
    EXPECT_TRUE(H.isMaximized());
    H.showNormal();
    vq::processMessages();
    EXPECT_FALSE(H.isMaximized());
    EXPECT_EQ(H.geometry(), QRect(40, 30, 900, 650));
    H.close();
    vq::processMessages();
    EXPECT_EQ(Lees("WindowsState"), "Normaal");
    Hoofdform.reset();
    TTestHoofdForm& Weer = Start();
    Weer.show();
    vq::processMessages();
    EXPECT_FALSE(Weer.isMaximized());
    EXPECT_EQ(Weer.geometry(), QRect(40, 30, 900, 650));
}

TEST_F(Starten, TheNetworkFilesPreferencesWin) {
    schrijf(root / "kantoor" / "net.ini", "[Voorkeuren]\r\nKleur=z\r\nHints=0\r\n");
    schrijf(root / "bin" / "zelwin.ini", "[Algemeen]\r\nKorvalinNetwerk.ini=" + (root / "kantoor" / "net.ini").string() + "\r\n");
    SchrijfLokaal("[ZelWin2021Classic]\r\nKleur=G\r\nHints=1\r\nAutomatische_opslag=1\r\n");
    TTestHoofdForm& H = Start();
    EXPECT_EQ(H.KleurSchema, 'Z');
    EXPECT_FALSE(H.GetHints());
    EXPECT_TRUE(H.AutomatischOpslaanAan);
}

TEST_F(Starten, PreferencesAreAppliedWithTheirSideEffects) {
    SchrijfLokaal(
        "[ZelWin2021Classic]\r\nHintpauze=250\r\nGebruikEenvoudigValutaSymbool=1\r\nOverstrikemode=1\r\n"
        "RSS Productservice mode=2\r\nAfdrukwijze=3\r\nGebruikWord=1\r\nMetPDF=0\r\nDisplayPathMode=1\r\n");
    TTestInstellingen I;
    I.Schermen = {"Een"};
    I.BijOpbouw = [](TTestHoofdForm&) {};
    TTestHoofdForm& H = Start(I);
    EXPECT_EQ(vq::hintPause(), 250);
    EXPECT_EQ(Valutasymbool, " ");
    EXPECT_TRUE(H.EenvoudigValutaSymbool);
    EXPECT_TRUE(H.OverwriteMode);
    EXPECT_EQ(H.RSSModus, 2);
    EXPECT_EQ(H.Afdrukwijze, 3);
    EXPECT_TRUE(H.GebruikWord);
    EXPECT_FALSE(H.GetMetPDF());
    EXPECT_EQ(MapWeergaveModus, 2);
    struct Geval {
        Int32 Voorkeur;
        uint8_t Modus;
    } Gevallen[] = {{0, 1}, {1, 2}, {2, 0}, {-1, 0}};
    for (const auto& G : Gevallen) {
        TVoorkeuren V = H.Voorkeuren();
        V.DisplayPathMode = G.Voorkeur;
        H.VerwerkVoorkeuren(V);
        EXPECT_EQ(MapWeergaveModus, G.Modus) << G.Voorkeur;
    }
    MapWeergaveModus = 1;
}

TEST_F(Starten, ThePlainCurrencySymbolIsResetAtEveryLoad) {
    Valutasymbool = "e";  // before the first load
    Start();
    EXPECT_EQ(Valutasymbool, "\x80");
}

TEST_F(Starten, ZetVoorkeurenWritesThePersonalPreferences) {
    TTestHoofdForm& H = Start();
    TVoorkeuren V = H.Voorkeuren();
    V.Kleur = "N";
    V.FormGrootte = 10;
    V.Font = "Verdana";
    V.Hints = false;
    V.Automatische_opslag = true;
    H.ZetVoorkeuren(V);
    EXPECT_EQ(H.KleurSchema, 'N');
    EXPECT_EQ(H.FontGrootte, 10);
    EXPECT_EQ(Lees("Kleur"), "N");
    EXPECT_EQ(Lees("FormGrootte"), "10");
    EXPECT_EQ(Lees("Font"), "Verdana");
    EXPECT_EQ(Lees("Hints"), "0");
    EXPECT_EQ(Lees("Automatische_opslag"), "1");
    EXPECT_EQ(Lees("Hintpauze"), "100");
    EXPECT_EQ(Lees("RSS Productservice mode"), "1");
    EXPECT_EQ(Lees("DisplayPathMode"), "0");
    EXPECT_EQ(Lees("MetPDF"), "1");
    EXPECT_EQ(Lees("PosX"), "");  // the window's place is written at the end of the program
}

// ---- recent files

struct Recent : HoofdFormTest {
    void Bestanden(const std::vector<AnsiString>& Namen) {
        std::string Inhoud = "[ZelWin2021Classic]\r\n";
        for (std::size_t I = 0; I < Namen.size(); ++I)
            Inhoud += "Bestandsnaam" + std::to_string(I) + "=" + Namen[I] + "\r\n";
        SchrijfLokaal(Inhoud);
    }
    static std::vector<AnsiString> Lijst(const rt::StringList& L) {
        std::vector<AnsiString> V;
        for (int I = 0; I < L.count(); ++I) V.push_back(L[I]);
        return V;
    }
};

TEST_F(Recent, AnEntryOnAMissingDriveStaysAMissingFileOnAPresentOneGoes) {
    const AnsiString Er = MaakAangifte("d", "er");
    const AnsiString Weg = pad("d/weg");
    const AnsiString Schijf = "/media/geen-schijf-" + std::to_string(::getpid()) + "/klant";
    Bestanden({Er, Weg, Schijf, "", Er + "x"});
    TTestHoofdForm& H = Start();
    // The read keeps the non-empty keys in order; the start opened nothing and put an empty entry first.
    EXPECT_EQ(Lijst(H.RecenteBestanden), (std::vector<AnsiString>{"", Er, Schijf}));
}

TEST_F(Recent, OpeningPutsTheReturnFirstOnceAndWritesTenAtMost) {
    std::vector<AnsiString> Namen;
    for (int I = 0; I < 10; ++I) Namen.push_back(MaakAangifte("d", "k" + std::to_string(I)));
    Bestanden(Namen);
    TTestHoofdForm& H = Start();
    ASSERT_EQ(H.RecenteBestanden.count(), 11);  // with the empty entry of a start without a return
    const AnsiString Nieuw = MaakAangifte("d", "nieuw");
    ASSERT_TRUE(H.Leesgegevens(Nieuw));
    // The file opened, with its extension.
    EXPECT_EQ(H.RecenteBestanden[0], Nieuw + ".A21a");  // written into the empty first entry
    EXPECT_EQ(H.RecenteBestanden[1], Namen[0]);
    EXPECT_EQ(Lees("Bestandsnaam0"), Nieuw + ".A21a");
    EXPECT_EQ(Lees("Bestandsnaam9"), Namen[8]);  // eleven entries: the first ten are kept in the settings
    EXPECT_EQ(Lees("Huidige_Bestand"), Nieuw);
    EXPECT_EQ(Lees("Huidig_DocumentID"), "0");
    EXPECT_EQ(Lees("Dir_DitJaar"), pad("d") + "/");
    // Opening one that is in the list already moves it to the front, once: its older entry without the extension
    // names the same file.
    ASSERT_TRUE(H.Leesgegevens(Namen[4]));
    EXPECT_EQ(H.RecenteBestanden[0], Namen[4] + ".A21a");
    EXPECT_EQ(H.RecenteBestanden[1], Nieuw + ".A21a");
    int Keer = 0;
    for (const auto& N : Lijst(H.RecenteBestanden)) Keer += N == Namen[4] || N == Namen[4] + ".A21a";
    EXPECT_EQ(Keer, 1);
    // Names compare exactly.
    const AnsiString Hoofd = MaakAangifte("d", "K4");
    ASSERT_TRUE(H.Leesgegevens(Hoofd));
    EXPECT_EQ(H.RecenteBestanden[0], Hoofd + ".A21a");
    EXPECT_EQ(H.RecenteBestanden[1], Namen[4] + ".A21a");
}

// A folder copied from Windows may hold a return's name twice, its extension in both letter cases ("jansen.A21a"
// beside "jansen.a21a"). The list keeps the file that was worked on, its extension as it is spelt, so that the
// file menu opens that file again, not its namesake. An entry that an older version kept without the extension
// still opens the file it names, and is one entry with the file's own.
TEST_F(Recent, TheListOpensAgainTheFileThatWasWorkedOn) {
    const AnsiString Jansen = MaakAangifte("d", "jansen");
    MaakAangifte("d", "jansen", "a21a");
    const AnsiString Ander = MaakAangifte("d", "ander");
    Bestanden({Ander});
    TTestHoofdForm& H = Start();
    ASSERT_TRUE(H.Leesgegevens(Jansen + ".a21a"));
    EXPECT_EQ(Lees("Bestandsnaam0"), Jansen + ".a21a");
    EXPECT_EQ(Lees("Bestandsnaam1"), Ander);
    ASSERT_TRUE(H.SluitBestand());
    EXPECT_EQ(Lijst(H.RecenteBestanden), (std::vector<AnsiString>{"", Jansen + ".a21a", Ander}));
    ASSERT_TRUE(H.OpenRecentBestand(1));
    EXPECT_EQ(H.AangifteBestand(), Jansen + ".a21a");
    EXPECT_EQ(Lijst(H.RecenteBestanden), (std::vector<AnsiString>{Jansen + ".a21a", Ander}));
    ASSERT_TRUE(H.OpenRecentBestand(1));
    EXPECT_EQ(H.AangifteBestand(), Ander + ".A21a");
    EXPECT_EQ(Lijst(H.RecenteBestanden), (std::vector<AnsiString>{Ander + ".A21a", Jansen + ".a21a"}));
    // Its namesake opened by the plain name is the other file, and the list holds both.
    ASSERT_TRUE(H.Leesgegevens(Jansen));
    EXPECT_EQ(H.AangifteBestand(), Jansen + ".A21a");
    EXPECT_EQ(Lijst(H.RecenteBestanden),
              (std::vector<AnsiString>{Jansen + ".A21a", Ander + ".A21a", Jansen + ".a21a"}));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Recent, ClosingInsertsAnEmptyFirstEntryOnce) {
    TTestHoofdForm& H = Start();
    H.RecenteBestanden.clear();
    H.RegistreerHuidigBestand();
    EXPECT_EQ(H.RecenteBestanden.count(), 0);  // an empty list stays empty
    H.RecenteBestanden.add("/x/a");
    H.RegistreerHuidigBestand();
    H.RegistreerHuidigBestand();
    EXPECT_EQ(Lijst(H.RecenteBestanden), (std::vector<AnsiString>{"", "/x/a"}));
    H.FoutenDoorgeven = true;  // unattended conversion: the list is left alone
    H.RecenteBestanden.insert(0, "/y");
    H.RegistreerHuidigBestand();
    EXPECT_EQ(H.RecenteBestanden[0], "/y");
}

TEST_F(Recent, TheFileMenuIsRebuiltWithTheList) {
    TTestHoofdForm& H = Start();
    int Keer = 0;
    H.OnBestandsMenu = [&](rt::StringList& L) {
        ++Keer;
        EXPECT_EQ(&L, &H.RecenteBestanden);
    };
    H.WijzigBestandsMenu();
    EXPECT_EQ(Keer, 1);
}

TEST_F(Recent, ARecentEntryNamingNothingIsReportedOnce) {
    TTestHoofdForm& H = Start();
    H.RecenteBestanden.clear();
    H.RecenteBestanden.add("");
    H.RecenteBestanden.add(pad("d/weg"));
    EXPECT_FALSE(H.OpenRecentBestand(1));
    EXPECT_EQ(Aantal("niet gevonden"), 1);
    EXPECT_FALSE(H.OpenRecentBestand(7));  // no such entry: reported, no crash
    EXPECT_EQ(Meldingen.back().Soort, mtError);
    const AnsiString A = MaakAangifte("d", "a");
    H.RecenteBestanden.add(A);
    EXPECT_TRUE(H.OpenRecentBestand(2));
    EXPECT_EQ(HuidigBestand, A);
}

// ---- help

TEST_F(Starten, TheHelpFolderBesideTheProgramIsTheHelp) {
    Start();
    EXPECT_EQ(vq::helpFile(), pad("bin/ZelWin2021Help"));
    std::vector<QUrl> Geopend;
    auto Vorige = vq::setUrlOpener([&](const QUrl& U) {
        Geopend.push_back(U);
        return true;
    });
    vq::helpContext(12);
    ASSERT_EQ(Geopend.size(), 1u);
    EXPECT_EQ(Geopend[0].fileName(), "inkomen.htm");
    EXPECT_EQ(Geopend[0].fragment(), "box1");
    EXPECT_FALSE(Getoond("Geen help beschikbaar"));
    vq::helpContext(13);  // not mapped: nothing opens, and the user is told
    EXPECT_EQ(Geopend.size(), 1u);
    EXPECT_TRUE(Getoond("Geen help beschikbaar"));
    vq::setUrlOpener(Vorige);
}

// A page that exists but no browser to show it (the opener fails): the user is told as well.
TEST_F(Starten, HelpWithoutABrowserSaysNoHelpIsAvailable) {
    Start();
    Meldingen.clear();
    auto Vorige = vq::setUrlOpener([](const QUrl&) { return false; });
    vq::helpContext(12);
    vq::setUrlOpener(Vorige);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Geen help beschikbaar");
    EXPECT_EQ(Meldingen[0].Soort, mtInformation);
}

TEST_F(Starten, ScreenHelpGoesThroughTheActiveScreen) {
    TTestInstellingen I;
    I.Schermen = {"Een"};
    TTestHoofdForm& H = Start(I);
    H.HuidigeSubForm = H.TestScherm(0);
    HelpOnderwerp = "inkomen#box1";
    std::vector<QUrl> Geopend;
    auto Vorige = vq::setUrlOpener([&](const QUrl& U) {
        Geopend.push_back(U);
        return true;
    });
    H.ToonHelp();
    ASSERT_EQ(Geopend.size(), 1u);
    EXPECT_EQ(Geopend[0].fileName(), "inkomen.htm");
    EXPECT_EQ(Geopend[0].fragment(), "box1");
    vq::setHelpFile("");
    H.ToonHelp();
    EXPECT_TRUE(Getoond("Geen help beschikbaar"));
    EXPECT_EQ(Geopend.size(), 1u);
    vq::setUrlOpener(Vorige);
    HelpOnderwerp.clear();
}

TEST_F(Starten, WithoutAHelpFolderTheUserIsAskedAndNoHelpIsSet) {
    omgeving::fs::remove_all(root / "bin" / "ZelWin2021Help");
    Start();
    EXPECT_TRUE(Getoond("Kan het helpbestand niet vinden. \r\nWilt u het helpbestand zelf zoeken? "));
    EXPECT_EQ(vq::helpFile(), "");
}

TEST_F(Starten, TheHelpSettingIsUsedWhenNothingLiesBesideTheProgram) {
    omgeving::fs::remove_all(root / "bin" / "ZelWin2021Help");
    schrijf(root / "elders" / "ZelWin2021Help" / "a.htm", "");
    SchrijfLokaal("[ZelWin2021Classic]\r\nHelpbestand=" + (root / "elders" / "ZelWin2021Help").string() + "\r\n");
    Start();
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(vq::helpFile(), pad("elders/ZelWin2021Help"));
}

// ---- printer and print settings

TEST_F(Starten, ThePrinterOfTheSettingsIsSelectedElseTheDefault) {
    vq::printer::setPrinterSource([] { return std::vector<std::string>{"Kantoor", "Thuis"}; },
                                  [] { return std::string("Kantoor"); });
    SchrijfLokaal("[ZelWin2021Classic]\r\nHuidigePrinter=Thuis\r\n");
    TTestHoofdForm& H = Start();
    EXPECT_EQ(H.GeefHuidigePrinter(), "Thuis");
    H.SelecteerPrinter("Weg");
    EXPECT_EQ(H.GeefHuidigePrinter(), "Kantoor");
    // The set-up dialog's choice is written, also after Cancel.
    auto Vorige = vq::printer::setSetupDialogRunner([](QWidget*) { return vq::printer::select("Thuis"); });
    H.PrinterInstellen();
    EXPECT_EQ(Lees("HuidigePrinter"), "Thuis");
    vq::printer::setSetupDialogRunner([](QWidget*) { return false; });
    H.SelecteerPrinter("Kantoor");
    H.PrinterInstellen();
    EXPECT_EQ(Lees("HuidigePrinter"), "Kantoor");
    vq::printer::setSetupDialogRunner(Vorige);
    vq::printer::setPrinterSource({}, {});
    vq::printer::selectDefault();
}

TEST_F(Starten, ThePrintSettingsLiveInTheirFolderOrTheSettingsFolder) {
    TAfdrukInstellingenHooks Hooks;
    int Getoond = 0;
    Hooks.ToonAfdrukinstellingen = [&](TVitHoofdForm&) {
        ++Getoond;
        Gewijzigd = true;
    };
    RegistreerAfdrukInstellingenHooks(Hooks);
    SchrijfLokaal("[ZelWin2021Classic]\r\nLogTime=1\r\n");
    TTestHoofdForm& H = Start();
    EXPECT_EQ(PrsMap, pad("docs") + "/Korvalin/2021/Afdrukinstellingen/");
    EXPECT_EQ(PrsBestand, "ZelWin2021.prs");
    // The reader's step is in the start-up trace.
    ASSERT_EQ(Resultaten.size(), 1u);
    bool Gelezen = false;
    for (const auto& R : Resultaten[0].second) Gelezen = Gelezen || (R.size() > 10 && R.substr(10) == "WinPrinterLees");
    EXPECT_TRUE(Gelezen);
    omgeving::fs::create_directories(root / "kantoor");
    H.SchrijfDirectory(Sectie(), "Dir_Kantoor", pad("kantoor"));
    H.SetOpslagPrinter();
    EXPECT_EQ(PrsMap, pad("kantoor") + "/");
    // The settings are read again before the dialog; the return's modified flag is what it was after it.
    schrijf(root / "prs" / "ZelWin2021.prs", "[Printer]\r\nHetFont=Courier New\r\n");
    H.SchrijfDirectory(Sectie(), "Afdrukinstellingen", pad("prs"));
    Gewijzigd = false;
    H.Afdrukinstellingen();
    EXPECT_EQ(PrsMap, pad("prs") + "/");
    EXPECT_EQ(::Afdrukinstellingen.HetFont, "Courier New");
    EXPECT_EQ(Getoond, 1);
    EXPECT_FALSE(Gewijzigd);
    ::Afdrukinstellingen = TAfdrukinstellingen{};
}

}  // namespace
