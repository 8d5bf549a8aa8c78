// The main form's construction, start-up (BouwVit) with its trace and failure handling, the command line,
// the window events and messages it handles, and its destruction with the news reader's worker.
#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/Hooks.h"
#include "foundation/UsrData.h"
#include "framework/EbiWait.h"
#include "framework/HoofdFormHooks.h"
#include "framework/InfoBar.h"
#include "framework/VitActionToolBar.h"
#include "framework/VitComps.h"
#include "framework/VitHeader.h"
#include "framework/VitImages.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Component.h"
#include "returndata/AangifteHooks.h"
#include "returndata/JaarstukHooks.h"

namespace {

using Opstart = HoofdFormTest;

// ---- construction

TEST_F(Opstart, ConstructionSetsTheFieldsOfTheTable) {
    TTestHoofdForm& H = Start();
    EXPECT_EQ(H.WachtendePagina, -1);
    EXPECT_EQ(H.HuidigeToc, -1);
    EXPECT_FALSE(H.BezigMetSchalen);
    EXPECT_EQ(H.FontGrootte, 9);
    EXPECT_EQ(H.HuidigeDialoog, nullptr);
    EXPECT_EQ(H.NormaalKleurSchema, 'W');  // the preference's default letter became the scheme to return to
    EXPECT_FALSE(H.Afsluiten);
    EXPECT_EQ(H.VorigDocumentID, 0);
    EXPECT_FALSE(H.DocumentModus);
    EXPECT_FALSE(H.AndereExtensie);
    EXPECT_FALSE(H.RSSUit);
    // Both intervals are in milliseconds: the autosave ticks every five minutes, the news timer
    // after a tenth of a second once it is started.
    EXPECT_EQ(H.OpslaanTimer->interval(), 300000);
    EXPECT_EQ(H.RSSTimer->interval(), 100);
    EXPECT_FALSE(H.RSSTimer->isActive());
    EXPECT_TRUE(H.OpslaanTimer->isActive());  // armed at the end of the start, not in slave mode
    EXPECT_TRUE(H.ActivatieActief);
    EXPECT_FALSE(H.BezigMetConversie());
    EXPECT_EQ(VitHoofdform, &H);
    EXPECT_FALSE(H.GetDatabaseMode());
}

TEST_F(Opstart, DatabaseModeAndTheSettingsObjectRaiseBeforeTheStartSetsThem) {
    // Counts the catch blocks that were reached. Without it the test would also pass if BijOpbouw
    // were never called.
    int Gecontroleerd = 0;
    TTestInstellingen I;
    // BijOpbouw runs while the form is still being constructed, before BouwVit: that is the only
    // moment at which both getters can be seen without their values.
    I.BijOpbouw = [&](TTestHoofdForm& H) {
        try {
            (void)H.GetDatabaseMode();
            // ADD_FAILURE lets the lambda go on to the second getter; FAIL would return from it
            // here.
            ADD_FAILURE();
        } catch (const EVitFouten& E) {
            EXPECT_STREQ(E.what(), "DatabaseMode is nog niet geset!");
            ++Gecontroleerd;
        }
        try {
            (void)H.Inibestand();
            ADD_FAILURE();
        } catch (const EVitFouten& E) {
            EXPECT_STREQ(E.what(), "Inibestand nog niet gecreeerd");
            ++Gecontroleerd;
        }
        EXPECT_EQ(VitHoofdform, nullptr);  // set only when BouwVit begins
        EXPECT_EQ(H.Opstartresultaten.count(), 1);
        EXPECT_EQ(H.Opstartresultaten[0], "TVitHoofdForm.create");
    };
    Start(I);
    EXPECT_EQ(Gecontroleerd, 2);
}

// ---- the start-up trace

TEST_F(Opstart, WithLogTimeOnTheTraceLinesCarryTheirStepsMilliseconds) {
    // The settings have to be on disk before Start, which reads LogTime from them.
    SchrijfLokaal("[ZelWin2021Classic]\r\nLogTime=1\r\n");
    StapMs = 7;  // every reading of the clock moves it on by 7 ms
    Start();
    ASSERT_EQ(Resultaten.size(), 1u);
    EXPECT_EQ(Resultaten[0].first, "Opstartresultaten");
    const auto& Regels = Resultaten[0].second;
    ASSERT_GE(Regels.size(), 5u);
    EXPECT_EQ(Regels.back(), "");  // the closing empty line carries no time of its own
    for (std::size_t I = 0; I + 1 < Regels.size(); ++I) {
        const AnsiString& R = Regels[I];
        // An ASSERT, because the column checks below are meaningless on a line shorter than its
        // ten-character prefix.
        ASSERT_GE(R.size(), 10u) << R;
        // 8 characters of right-aligned digits, then two blanks
        const AnsiString Getal = R.substr(0, 8);
        EXPECT_EQ(R.substr(8, 2), "  ") << R;
        EXPECT_NE(Getal.back(), ' ') << R;
        // After the leading blanks only digits may follow up to column 8. For "      14" the first
        // digit is at index 6, and "14" is what gets checked.
        const std::size_t Eerste = Getal.find_first_not_of(' ');
        ASSERT_NE(Eerste, AnsiString::npos) << R;
        EXPECT_EQ(Getal.substr(Eerste).find_first_not_of("0123456789"), AnsiString::npos) << R;
        // The step name starts exactly at index 10; a third blank here would mean that the columns
        // have shifted.
        EXPECT_NE(R[10], ' ') << R;
    }
    EXPECT_EQ(Regels[0].substr(10), "TVitHoofdForm.create");
    EXPECT_EQ(Regels[1].substr(10), "TVitHoofdForm.BouwVit");
    // The first step: from construction to BouwVit, two readings of the clock apart (7 ms each).
    EXPECT_EQ(Regels[0], "      14  TVitHoofdForm.create");
    // Compares the whole text after the prefix, so a step whose name merely starts the same does
    // not count. The length test also skips the closing empty line, on which substr(10) would
    // throw.
    auto Bevat = [&](const AnsiString& Stap) {
        for (const auto& R : Regels)
            if (R.size() > 10 && R.substr(10) == Stap) return true;
        return false;
    };
    for (const char* Stap :
         {"TVitHoofdForm.CreateIniBestanden", "TVitHoofdForm.VerwerkIniBestand", "TVitDbHoofdForm.VerwerkIniBestand",
          "TVitHoofdForm.HaalBestandsNamen", "TVitHoofdForm.HaalPersoonlijkeInstellingen",
          "TVitHoofdForm.SetOpslagPrinter", "TTestHoofdForm.InitInfoBalk", "TVitHoofdForm.VulCaption",
          "TTestHoofdForm.WijzigBestandsMenu", "TVitHoofdForm.StartHetProgramma"})
        EXPECT_TRUE(Bevat(Stap)) << Stap;
    // The trace is switched off again once it has been shown, so steps logged later in the run add
    // nothing to it.
    EXPECT_FALSE(Hoofdform->LogOpstart);
}

TEST_F(Opstart, WithLogTimeOffOnlyTheLinesBeforeTheSettingsAndNothingShown) {
    Start();
    EXPECT_TRUE(Resultaten.empty());
    const rt::StringList& T = Hoofdform->Opstartresultaten;
    // These steps come before LogTime is known, so they are recorded whatever the setting turns
    // out to be; after that the trace stops growing.
    ASSERT_EQ(T.count(), 4);
    // A step gets its time only when the next one begins. The first three lines therefore have the
    // ten-character prefix and are compared from index 10.
    EXPECT_EQ(T[0].substr(10), "TVitHoofdForm.create");
    EXPECT_EQ(T[1].substr(10), "TVitHoofdForm.BouwVit");
    EXPECT_EQ(T[2].substr(10), "TVitHoofdForm.CreateTabSet");
    EXPECT_EQ(T[3], "TVitHoofdForm.CreateIniBestanden");  // the last step is closed by nothing
}

TEST_F(Opstart, TraceLineOfAVeryLongStepIsNotCut) {
    TTestHoofdForm& Los = Start();
    // The start leaves the trace switched off, so it is switched on by hand, with a last step time
    // far enough back to outgrow the column.
    Los.LogOpstart = true;
    Los.LaatsteStapTijd = Nu - 2.0;  // two days ago: 172800000 ms, nine digits
    Los.Opstartresultaten.clear();
    Los.Opstartresultaten.add("stap");
    // Beginning a step closes the one before it: "stap" gets its elapsed time in front, and
    // "volgende" is added without one.
    Los.LogOpstartStap("volgende");
    // Eight characters is the least width of the number, not the most: nine digits push the text
    // one place to the right, and the two blanks still follow.
    EXPECT_EQ(Los.Opstartresultaten[0], "172800000  stap");
    // With the trace off a step neither closes the last line nor adds one, so the count stays at
    // the two lines of the call above.
    Los.LogOpstart = false;
    Los.LogOpstartStap("niets");
    EXPECT_EQ(Los.Opstartresultaten.count(), 2);
}

TEST_F(Opstart, AFailingSettingsStepIsShownAndLoggedAndTheStartGoesOn) {
    TTestInstellingen I;
    // The exception leaves the settings step halfway through the start. BouwVit has to catch it
    // itself, since Start must still return a usable form.
    I.BijVerwerkIniBestand = [](TTestHoofdForm&) { throw EVitFouten("kapot"); };
    TTestHoofdForm& H = Start(I);
    ASSERT_TRUE(Getoond("Fout bij opstarten:\r\nkapot"));
    EXPECT_EQ(Meldingen.back().Soort, mtError);
    EXPECT_NE(lees(root / "local" / "Korvalin" / "Instellingen" / "zelwin.log").find("Fout bij opstarten:"),
              std::string::npos);
    // Steps 22-25 still ran: default cursor, activation on, the trace closed.
    EXPECT_EQ(vq::cursor(), vq::Cursor::Default);
    EXPECT_TRUE(H.ActivatieActief);
    EXPECT_FALSE(H.OpslaanTimer->isActive());  // step 21 was skipped with the rest
    EXPECT_EQ(H.EersteSchermGetoond, 0);
}

TEST_F(Opstart, TerminatingInTheSettingsStepEndsTheBuildSilently) {
    TTestInstellingen I;
    // Unlike the failing step in the test above, a requested end shows no message and leaves
    // activation off. The wait cursor is taken away in both cases.
    I.BijVerwerkIniBestand = [](TTestHoofdForm&) { vq::terminate(); };
    TTestHoofdForm& H = Start(I);
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(H.EersteSchermGetoond, 0);
    EXPECT_FALSE(H.ActivatieActief);
    EXPECT_EQ(vq::cursor(), vq::Cursor::Default);
}

TEST_F(Opstart, MissingWaitCursorEndsTheConstructionWithItsMessage) {
    // Must happen before Start, because the start loads the cursor from this resource.
    vq::unregisterCursorResource(EbiWaitBron);
    try {
        Start();
        FAIL();
    } catch (const EVitFouten& E) {
        EXPECT_STREQ(E.what(), "EbiWait.res is niet in het pad gevonden.");
    }
    // A construction that ends in an exception may leave no global state behind: no wait cursor,
    // no pointer to a form that no longer exists, no registered main window.
    EXPECT_EQ(vq::cursor(), vq::Cursor::Default);
    EXPECT_EQ(VitHoofdform, nullptr);
    EXPECT_FALSE(HeeftHoofdvenster());
}

TEST_F(Opstart, TheWaitCursorIsTheProgramsOwnImage) {
    TTestHoofdForm& Los = Start();
    Los.LaadWachtCursor();
    EXPECT_EQ(vq::cursor(), vq::Cursor::Wait);
    EXPECT_EQ(vq::cursorImage(vq::Cursor::Wait).size(), QSize(32, 32));
    // The cursor belongs to the application and not to this form, so it is put back by hand.
    vq::setCursor(vq::Cursor::Default);
}

TEST_F(Opstart, ProgramOnTheDesktopIsWarnedAbout) {
    // The program's own location is taken from this variable, so it has to point into the desktop
    // folder before the start checks it.
    zet("VIT_PROGRAM_PATH", root / "desktop" / "zelwin");
    schrijf(root / "desktop" / "ZelWin2021Help" / "a.htm", "");
    Start();
    ASSERT_FALSE(Meldingen.empty());
    // 49 is the length of the expected opening, with the blank after the full stop and the line
    // end included.
    EXPECT_EQ(Meldingen.front().Tekst.substr(0, 49), "Het programma-bestand staat op het bureaublad. \r\n");
    // \xEF is the single Windows-1252 byte of the i with diaeresis, so the message is held in that
    // encoding and not in UTF-8. The escape ends by itself, as the n after it is no hexadecimal
    // digit.
    EXPECT_NE(Meldingen.front().Tekst.find("update opnieuw moet worden ge\xEFnstalleerd."), AnsiString::npos);
}

TEST_F(Opstart, ScreensAreRegisteredCreatedAndTheTreeDocked) {
    // A global factory for the tree: it is set before Start, which calls it, and cleared
    // afterwards so that later forms are built without a tree.
    TreeViewKlasse = [](TVitHoofdForm& E) -> vq::Form* { return new vq::Form(&E); };
    TTestInstellingen I;
    // The second name mixes an underscore and a blank on purpose. In the list of screens both
    // become blanks, in the object name both become underscores.
    I.Schermen = {"Persoon", "Volgend_jaar 2021"};
    TTestHoofdForm& H = Start(I);
    TreeViewKlasse = nullptr;
    ASSERT_EQ(H.SubForms.count(), 2);
    EXPECT_EQ(H.SubForms[1], "Volgend jaar 2021");
    EXPECT_EQ(H.TestScherm(1)->objectName(), "Volgend_jaar_2021");
    // Parent and owner differ: the screen is drawn inside the container Scherm, but the main form
    // is its owner.
    EXPECT_EQ(H.TestScherm(0)->parentWidget(), H.Scherm);
    EXPECT_EQ(vq::owner(H.TestScherm(0)), &H);
    ASSERT_TRUE(H.TreeView);
    EXPECT_EQ(H.TreeView->parentWidget(), H.Boom);
    EXPECT_EQ(H.TreeView->size(), H.Boom->size());
    EXPECT_EQ(H.EersteSchermGetoond, 1);
}

// ---- the command line

struct Opdrachtregel : HoofdFormTest {};

TEST_F(Opdrachtregel, SwitchesAreLeftToTheAutomaticOpen) {
    // MaakAangifte returns the path without its extension. HuidigBestand and Geopend hold that
    // form, while the command line and the recent files use the full name.
    const AnsiString X = MaakAangifte("data", "x");
    for (const std::vector<AnsiString>& P :
         {std::vector<AnsiString>{"/s", X + ".A21a"}, {"/S", X + ".A21a"}, {"/g"}, {" /G "}}) {
        // Each round is a complete start within one test, so what the previous round left in the
        // messages and the current file is cleared first.
        Meldingen.clear();
        HuidigBestand.clear();
        Parameters(P);
        Start();
        EXPECT_TRUE(Meldingen.empty()) << P[0] << (Meldingen.empty() ? "" : " " + Meldingen[0].Tekst);
        // The parameter step opens nothing; "/s" with a file is the automatic open's, once, at the end.
        const bool Automatisch = P.size() == 2;
        EXPECT_EQ(Hoofdform->Geopend, Automatisch ? std::vector<AnsiString>{X} : std::vector<AnsiString>{}) << P[0];
        EXPECT_EQ(HuidigBestand, Automatisch ? X : AnsiString());
        // The list has an entry even when nothing was opened, an empty one. The ASSERT guards the
        // index on the next line.
        ASSERT_GE(Hoofdform->RecenteBestanden.count(), 1) << P[0] << " " << Meldingen.size();
        EXPECT_EQ(Hoofdform->RecenteBestanden[0], Automatisch ? X + ".A21a" : AnsiString()) << P[0];
        Stop();
        omgeving::fs::remove(lokaal());  // the next start is not a crash recovery
    }
}

TEST_F(Opdrachtregel, AnAbsolutePathIsNotCutAtItsSlashes) {
    const AnsiString A = MaakAangifte("home/sjaak", "a");
    // An absolute path can itself begin with a slash, the mark of a switch, and contains more of
    // them. It still has to be taken whole, as a file.
    Parameters({A + ".A21a"});
    TTestHoofdForm& H = Start();
    ASSERT_EQ(H.Geopend.size(), 1u);
    EXPECT_EQ(H.Geopend[0], A);
    EXPECT_EQ(HuidigBestand, A);
    // The folder of the opened return becomes the storage folder, with a closing slash. The
    // current file is written to the settings without extension, which is where a reopen after a
    // crash finds it.
    EXPECT_EQ(Opslaggebied, pad("home/sjaak") + "/");
    EXPECT_EQ(H.RecenteBestanden[0], A + ".A21a");
    EXPECT_EQ(Lees("Huidige_Bestand"), A);
}

TEST_F(Opdrachtregel, ANameWithBlanksSplitOverParametersOpens) {
    const AnsiString A = MaakAangifte("klanten", "Jan de Vries");
    const AnsiString Map = pad("klanten");
    // The shell has split one name at its blanks. Each part is trimmed, the empty one dropped and
    // the rest joined by single blanks, which gives "Jan de Vries.A21a" in the folder klanten.
    Parameters({Map + "/Jan", "de ", "", "  Vries.A21a"});
    TTestHoofdForm& H = Start();
    ASSERT_EQ(H.Geopend.size(), 1u);
    EXPECT_EQ(H.Geopend[0], A);
}

TEST_F(Opdrachtregel, WithoutAFileOfTheJoinedNameTheFirstParameterAloneIsTaken) {
    const AnsiString A = MaakAangifte("d", "eerste");
    // Joined, the parameters would name "eerste.A21a /extra", which does not exist; only then is
    // the first parameter tried by itself.
    Parameters({A + ".A21a", "/extra"});
    TTestHoofdForm& H = Start();
    ASSERT_EQ(H.Geopend.size(), 1u);
    EXPECT_EQ(H.Geopend[0], A);
}

TEST_F(Opdrachtregel, AMissingReturnIsReportedOnce) {
    Parameters({pad("d/weg.A21a")});
    TTestHoofdForm& H = Start();
    EXPECT_TRUE(H.Geopend.empty());
    // The count catches a second report from another step of the start that tries the same name;
    // the next line checks the full text.
    EXPECT_EQ(Aantal("niet gevonden"), 1);
    EXPECT_TRUE(Getoond("Bestand " + pad("d/weg.A21a") + " niet gevonden"));
}

// A return named with the return extension whose file spells it in other letters (a folder copied from
// Windows) is that file.
TEST_F(Opdrachtregel, AReturnWhoseFileSpellsTheExtensionOtherwiseIsOpened) {
    const AnsiString A = MaakAangifte("d", "k", "a21a");
    Parameters({pad("d/k.A21a")});
    TTestHoofdForm& H = Start();
    ASSERT_EQ(H.Geopend.size(), 1u);
    EXPECT_EQ(H.Geopend[0], A);
    // The spelling on disk wins over the one on the command line, so the program goes on working
    // with the file that is really there.
    EXPECT_EQ(H.AangifteBestand(), A + ".a21a");
    EXPECT_FALSE(Getoond("Bestand " + pad("d/k.A21a") + " niet gevonden"));
}

TEST_F(Opdrachtregel, InSlaveModeNothingIsOpenedAndTheAutosaveStaysOff) {
    const AnsiString A = MaakAangifte("d", "k");
    // The tool's command line, then a return that an ordinary start would open.
    const AnsiString Slave = AnsiString(MigratieSignatuur) + ";002;" + pad(root / "zip" / "m.zip") + ";a;b;";
    Parameters({Slave, A + ".A21a"});
    TTestHoofdForm& H = Start();
    ASSERT_TRUE(H.IsMigrationSlave());
    EXPECT_TRUE(H.Geopend.empty());
    EXPECT_FALSE(H.OpslaanTimer->isActive());
    EXPECT_TRUE(H.RSSUit);
    EXPECT_EQ(H.MigrationSlave->ZipFile, pad(root / "zip" / "m.zip"));
    EXPECT_TRUE(vq::helpFile().empty());  // no help in slave mode
}

TEST_F(Opdrachtregel, AfterAnImproperEndTheLastReturnIsReopenedAndNotTheCommandLine) {
    const AnsiString Vorig = MaakAangifte("d", "vorig");
    const AnsiString Ander = MaakAangifte("d", "ander");
    // This is what a run leaves behind when it does not end normally: the mark is 0 while the
    // program runs and becomes 1 only when it is closed.
    SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + Vorig + "\r\n");
    Parameters({Ander + ".A21a"});
    TTestHoofdForm& H = Start();
    ASSERT_TRUE(Getoond("Korvalin ZelWin ####Classic werd niet correct afgesloten.\r\nHet desbetreffende bestand "
                        "wordt nu heropend: \r\n" +
                        Vorig + "\r\nControleer of er gegevens verloren zijn gegaan."));
    // Exactly one return is opened, the one from the settings; Ander exists and could have been
    // opened, so it was passed over on purpose.
    ASSERT_EQ(H.Geopend.size(), 1u);
    EXPECT_EQ(H.Geopend[0], Vorig);
    ASSERT_EQ(H.Vrijgegeven.size(), 1u);  // the lock of the last run is released first
    EXPECT_EQ(H.Vrijgegeven[0], Vorig);
}

TEST_F(Opdrachtregel, AReopenOfAVanishedReturnReportsItOnce) {
    // No return is made at this path, so the reopen must fail, and the rest of the start may not
    // report the same file again.
    SchrijfLokaal("[ZelWin2021Classic]\r\nCorrect_afgesloten=0\r\nHuidige_Bestand=" + pad("d/weg") + "\r\n");
    TTestHoofdForm& H = Start();
    EXPECT_TRUE(H.Geopend.empty());
    EXPECT_EQ(Aantal("niet gevonden"), 1);
}

// ---- activation, messages and the window

struct Venster : HoofdFormTest {};

TEST_F(Venster, EveryActivationRunsHeractiveerOnce) {
    TTestHoofdForm& H = Start();
    // The start may already have activated the form, so only the increase is checked. sendEvent
    // delivers at once, which makes the count exact after each event.
    const int Voor = H.Heractiveringen;
    for (int I = 1; I <= 3; ++I) {
        QEvent E(QEvent::WindowActivate);
        QApplication::sendEvent(&H, &E);
        EXPECT_EQ(H.Heractiveringen, Voor + I);
    }
}

TEST_F(Venster, AnActiveSlavePostsOneMessagePerActivationUntilItIsStarted) {
    Parameters({AnsiString(MigratieSignatuur) + ";002;" + pad(root / "m.zip") + ";a;b;"});
    TTestHoofdForm& H = Start();
    ASSERT_TRUE(H.IsMigrationSlave());
    // Drains what the start itself has posted, so that the pending count further on covers only
    // the activations of this test.
    vq::processMessages();
    // Puts the slave back to not yet started; the posted message is what sets Ready again.
    H.MigrationSlave->Ready = false;
    int Geteld = 0;
    vq::component(&H).hooks.onMessage = [&](vq::Message& M) {
        if (M.msg == vq::msg::SlaveFirstActivation) ++Geteld;
        return false;  // the form still handles it
    };
    QEvent E(QEvent::WindowActivate);
    QApplication::sendEvent(&H, &E);
    QApplication::sendEvent(&H, &E);
    // Both activations post, because Ready changes only when a message is handled and not when it
    // is posted.
    EXPECT_EQ(vq::pendingMessageCount(), 2);
    vq::processMessages();
    EXPECT_EQ(Geteld, 2);
    EXPECT_TRUE(H.MigrationSlave->Ready);
    QApplication::sendEvent(&H, &E);  // started: no more
    EXPECT_EQ(vq::pendingMessageCount(), 0);
    // The hook refers to the local Geteld, while the form lives on until the fixture takes it
    // down, so the hook has to go before this function returns.
    vq::component(&H).hooks.onMessage = nullptr;
}

TEST_F(Venster, WithoutAnActiveSlaveActivationPostsNothing) {
    TTestHoofdForm& H = Start();
    vq::processMessages();
    QEvent E(QEvent::WindowActivate);
    QApplication::sendEvent(&H, &E);
    EXPECT_EQ(vq::pendingMessageCount(), 0);
}

TEST_F(Venster, CloseIsRefusedWhenAnyScreenRefusesAndEveryScreenIsAsked) {
    TTestInstellingen I;
    I.Schermen = {"Een", "Twee", "Drie"};
    TTestHoofdForm& H = Start(I);
    // The middle screen refuses. That the third one is asked as well shows that the round does not
    // stop at the first refusal.
    H.TestScherm(1)->Weiger = true;
    H.show();
    EXPECT_FALSE(H.close());
    for (int S = 0; S < 3; ++S) EXPECT_EQ(H.TestScherm(S)->Gevraagd, 1) << S;
    EXPECT_FALSE(H.Afsluiten);
    // After a refused close the program is still running, so the mark must stay 0; otherwise a
    // crash later in the run would go unnoticed at the next start.
    EXPECT_EQ(Lees("Correct_afgesloten"), "0");
    H.TestScherm(1)->Weiger = false;
    EXPECT_TRUE(H.close());
    EXPECT_TRUE(H.Afsluiten);
    // Closing does not destroy the form or its screens, so they can still be looked at here.
    for (int S = 0; S < 3; ++S) EXPECT_TRUE(H.TestScherm(S)->Sluitend);
    EXPECT_EQ(Lees("Correct_afgesloten"), "1");
    EXPECT_TRUE(H.CorrectAfgesloten);
}

TEST_F(Venster, CorrectAfgeslotenIsFalseDuringTheRunAndTrueAfterANormalEnd) {
    Start();
    EXPECT_EQ(Lees("Correct_afgesloten"), "0");
    Hoofdform->show();
    ASSERT_TRUE(Hoofdform->close());
    EXPECT_EQ(Lees("Correct_afgesloten"), "1");
    EXPECT_EQ(Lees("WindowsState"), "Normaal");
}

TEST_F(Venster, KeysReachTheActiveScreenFirst) {
    TTestInstellingen I;
    I.Schermen = {"Een"};
    TTestHoofdForm& H = Start(I);
    H.HuidigeSubForm = H.TestScherm(0);
    // The field lies in the container and not in the screen, so its key can reach the screen only
    // by way of the main form.
    auto* Veld = vq::create<QLineEdit>(&H, H.Scherm);
    // Shown first, because Qt gives the focus to a widget only once it is visible.
    H.show();
    Veld->setFocus();
    EXPECT_FALSE(H.ToetsGebruikt);
    QTest::keyClick(Veld, Qt::Key_F7);
    EXPECT_TRUE(H.ToetsGebruikt);
    ASSERT_FALSE(H.TestScherm(0)->Toetsen.empty());
    EXPECT_EQ(H.TestScherm(0)->Toetsen.back(), vq::vk::F7);
}

TEST_F(Venster, FocusReportsReachTheScreenOnlyForANewControl) {
    TTestInstellingen I;
    I.Schermen = {"Een"};
    TTestHoofdForm& H = Start(I);
    H.HuidigeSubForm = H.TestScherm(0);
    QWidget A, B;
    // The second A repeats the last reported control and is dropped. The final A counts again
    // because B came in between, so four messages give A, B, A.
    for (QWidget* C : {&A, &A, &B, &A}) {
        QWidget* Ref = C;
        // The message carries the address of a pointer variable, not the widget itself. A local is
        // enough, as sendMessage has handled the message before it returns.
        vq::sendMessage(&H, vq::msg::InputControlFocused, reinterpret_cast<std::uintptr_t>(&Ref));
    }
    EXPECT_EQ(H.TestScherm(0)->Gefocust, (std::vector<QWidget*>{&A, &B, &A}));
    EXPECT_EQ(H.LaatsteFocusControl, &A);
}

TEST_F(Venster, AFieldChangeGoesToTheDialogElseToTheActiveScreen) {
    TTestInstellingen I;
    I.Schermen = {"Een"};
    TTestHoofdForm& H = Start(I);
    H.HuidigeSubForm = H.TestScherm(0);
    vq::sendMessage(&H, vq::msg::FieldChanged, 0, vq::makeHighWord(12));
    EXPECT_EQ(H.TestScherm(0)->Herstel, 1);
    struct Dialoog : TVitDlgForm {
        int Verwerkt = 0;
        void VerwerkWijziging() override { ++Verwerkt; }
    };
    auto D = CreeerForm<Dialoog>();
    // A borrowed pointer: D owns the dialog. As long as it is set, the change goes to the dialog
    // alone, so the screen's count stays at 1.
    H.HuidigeDialoog = D.get();
    vq::sendMessage(&H, vq::msg::FieldChanged, 0, vq::makeHighWord(12));
    EXPECT_EQ(D->Verwerkt, 1);
    EXPECT_EQ(H.TestScherm(0)->Herstel, 1);
    // D is destroyed at the end of this function, before the form, which may not keep pointing to
    // it.
    H.HuidigeDialoog = nullptr;
}

TEST_F(Venster, ALeftPressEndsTheFieldOrReportsToTheRunnersDialog) {
    TTestInstellingen I;
    I.Schermen = {"Een"};
    TTestHoofdForm& H = Start(I);
    H.show();
    H.HuidigeSubForm = H.TestScherm(0);
    auto* Knop = vq::create<QWidget>(&H, H.Frame);
    Knop->setGeometry(300, 300, 40, 20);
    Knop->show();
    int Einde = 0;
    vq::component(&H).hooks.onMessage = [&](vq::Message& M) {
        Einde += M.msg == vq::msg::DialogEnded;
        return false;
    };
    // Without a dialog a left press reports no DialogEnded. The queue is emptied before the check,
    // because a posted message would not have been counted yet.
    QTest::mouseClick(Knop, Qt::LeftButton);
    vq::processMessages();
    EXPECT_EQ(Einde, 0);
    struct Dialoog : TVitDlgForm {};
    auto D = CreeerForm<Dialoog>();
    H.HuidigeDialoog = D.get();
    const int Voor = H.Heractiveringen;
    QTest::mouseClick(Knop, Qt::LeftButton);
    QTest::mouseClick(Knop, Qt::RightButton);  // only the left button notifies
    vq::processMessages();
    EXPECT_EQ(Einde, 1);
    // At least one more, not exactly one: the clicks may bring activations of their own.
    EXPECT_GE(H.Heractiveringen, Voor + 1);  // 0x5A0 runs the activation handling again
    H.HuidigeDialoog = nullptr;
    // The hook refers to the local Einde and would otherwise outlive it, since the form stays
    // until the fixture ends.
    vq::component(&H).hooks.onMessage = nullptr;
}

TEST_F(Venster, AutosaveTimerTickPostsTheMessageAndTheMessageSaves) {
    struct Opslaand : TTestHoofdForm {
        using TTestHoofdForm::TTestHoofdForm;
        int Opgeslagen = 0;
        // Replaces the real save by a counter, so the test can tell at which moment the save is
        // called without writing a return.
        bool AutomatischOpslaan() override {
            ++Opgeslagen;
            return false;
        }
    };
    auto H = CreeerForm<Opslaand>();
    // Raises the timer's signal directly, so the test need not wait five minutes; the connected
    // handler has finished when this call returns.
    QMetaObject::invokeMethod(H->OpslaanTimer, "timeout", Qt::DirectConnection);
    EXPECT_EQ(H->Opgeslagen, 0);  // the save never runs inside the timer event
    EXPECT_EQ(vq::pendingMessageCount(), 1);
    vq::processMessages();
    EXPECT_EQ(H->Opgeslagen, 1);
}

TEST_F(Venster, TheContainerKeepsItsMinimumWidthUnlessScalingOrMaximised) {
    TTestHoofdForm& H = Start();
    H.show();
    // 184 + 716 = 900: the container takes all of the window's width to the right of the first 184
    // pixels.
    H.Scherm->setGeometry(184, 0, 716, 640);
    // Qt sends no resize event for an unchanged size. The detour by way of 950 makes sure that the
    // step to 900 is handled.
    H.resize(950, 640);
    H.resize(900, 640);
    // 900 - 716 + 400: the window can shrink until the screen container reaches its minimum of 400
    EXPECT_EQ(H.minimumWidth(), 584);
    H.resize(500, 640);
    EXPECT_EQ(H.width(), 584);
    H.BezigMetSchalen = true;
    // 583 is one below the limit just found. While scaling is in progress the limit is lifted, so
    // the width is taken as asked.
    H.resize(583, 640);
    EXPECT_EQ(H.minimumWidth(), 0);
    EXPECT_EQ(H.width(), 583);
    H.BezigMetSchalen = false;
}

TEST_F(Venster, SystemColourChangeIsBroadcastToTheOtherWindows) {
    TTestHoofdForm& H = Start();
    vq::Form Ander;
    int Ontvangen = 0;
    vq::component(&Ander).hooks.onMessage = [&](vq::Message& M) {
        Ontvangen += M.msg == vq::msg::SysColorsChanged;
        return true;
    };
    // Starts from the current palette and changes one colour, which is enough for Qt to report a
    // palette change to the application.
    QPalette P = QApplication::palette();
    P.setColor(QPalette::Base, QColor(1, 2, 3));
    QApplication::setPalette(P);
    vq::processMessages();
    // At least one, because a single change of the palette may be reported more than once.
    EXPECT_GE(Ontvangen, 1);
    (void)H;
}

TEST_F(Venster, ShowingTheWindowRefocusesTheActiveScreenAndResizingIsReported) {
    TTestInstellingen I;
    I.Schermen = {"Een"};
    TTestHoofdForm& H = Start(I);
    H.HuidigeSubForm = H.TestScherm(0);
    int Herfocus = 0;
    vq::component(H.TestScherm(0)).hooks.onMessage = [&](vq::Message& M) {
        Herfocus += M.msg == vq::msg::Refocus;
        return true;
    };
    std::vector<Qt::WindowStates> Toestanden;
    H.OnResizing = [&](Qt::WindowStates T) { Toestanden.push_back(T); };
    H.show();
    // No messages are processed before this check, so the refocus has to arrive within show
    // itself.
    EXPECT_EQ(Herfocus, 1);
    H.resize(950, 700);
    ASSERT_FALSE(Toestanden.empty());
    EXPECT_EQ(Toestanden.back(), Qt::WindowNoState);
    vq::component(H.TestScherm(0)).hooks.onMessage = nullptr;
}

TEST(ProductNaam, TheMakersNameIsLeftOutAtTheStartOnly) {
    struct Geval {
        const char* Naam;
        const char* Verwacht;
    } Gevallen[] = {{"Korvalin ZelWin2021 Classic", "ZelWin2021 Classic"},
                    {"Halvert Desktop ZelWin", "ZelWin"},
                    {"ZelWin Korvalin ", "ZelWin Korvalin "},
                    {"korvalin ZelWin", "korvalin ZelWin"},
                    {"Korvalin", "Korvalin"},
                    {"", ""}};
    // The name goes only when it stands at the very start, in the same letter case, with a product
    // name after it. A maker's name on its own stays, so the result is empty only for an empty
    // input.
    for (const auto& G : Gevallen) EXPECT_EQ(ProductNaamZonderMaker(G.Naam), G.Verwacht) << G.Naam;
}

// ---- destruction and the news reader

TEST_F(Opstart, NoNewsWorkerOutlivesTheMainForm) {
    std::atomic<bool> Gestopt{false};
    std::atomic<int> Rondes{0};
    struct Lezer : TRSSReader {
        std::atomic<bool>* Gestopt;
        std::atomic<int>* Rondes;
        Lezer(StopVlag S, Terugmelding M, QObject* E, std::atomic<bool>* G, std::atomic<int>* R)
            : TRSSReader(std::move(S), std::move(M), E), Gestopt(G), Rondes(R) {}
        void Start() override {
            // The flags are taken by value: the last check runs while the reader is being destroyed,
            // when the members of this class are already gone.
            StartWerker([this, G = Gestopt, R = Rondes](const std::atomic<bool>& Stop) {
                while (!Stop.load()) {
                    ++*R;
                    Meld("nieuws", 1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a slow last check
                G->store(true);
            });
        }
    };
    // The factory has to be in place before Start, where the form makes its reader with it.
    ZetRSSReaderFabriek([&](TRSSReader::StopVlag S, TRSSReader::Terugmelding M, QObject* E) {
        return std::make_unique<Lezer>(std::move(S), std::move(M), E, &Gestopt, &Rondes);
    });
    TTestHoofdForm& H = Start();
    // A copy of the shared flag, so that it can still be read after the form has gone.
    auto Stop = H.RSSStop;
    H.RSSLezer->Start();
    while (Rondes.load() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(RSSDownloadBezig());
    // Destroys the form, after which H may no longer be used. The destructor has to set the stop
    // flag and then wait for the worker.
    Hoofdform.reset();
    // The worker sets this only 20 ms after it has seen the stop flag. A destructor that set the
    // flag without waiting would find it still false here.
    EXPECT_TRUE(Gestopt.load());  // the reader waited for its worker
    EXPECT_TRUE(Stop->load());
    EXPECT_FALSE(RSSDownloadBezig());
    vq::processMessages();  // reports still queued reach nothing
}

TEST_F(Opstart, DestructionWithdrawsTheMainFormFromTheLowerLayers) {
    TTestHoofdForm& H = Start();
    EXPECT_TRUE(HeeftHoofdvenster());
    // Both sides are compared as the same base type, because a base within a larger object can
    // have another address than the object itself.
    EXPECT_EQ(&JaarstukHooks(), static_cast<TJaarstukHooks*>(&H.JaarstukHooksObject()));
    Stop();
    EXPECT_EQ(VitHoofdform, nullptr);
    EXPECT_FALSE(HeeftHoofdvenster());
    // After the form has gone the hooks still answer, with an empty name and false, instead of
    // calling into a destroyed object.
    EXPECT_EQ(JaarstukHooks().AangifteBestand(), "");
    EXPECT_FALSE(NotitieHooks().BezigMetConversie());
}

TEST_F(Opstart, TheApplicationHandlersFoundAtConstructionAreChained) {
    int Oud = 0;
    // setOnActivate returns the handler that was in force. It is kept, to be put back once the
    // form has been tested.
    auto Vorige = vq::setOnActivate([&] { ++Oud; });
    {
        TTestHoofdForm& H = Start();
        // The form has put its own handler in place of the counter; that one must still call the
        // handler it replaced.
        H.OnApplicationActivate();
        EXPECT_EQ(Oud, 1);
        Stop();
    }
    // Putting the first handler back also hands over the one in force now. It must be the counter
    // again, which the call below proves by raising Oud from 1 to 2.
    auto Terug = vq::setOnActivate(std::move(Vorige));
    ASSERT_TRUE(Terug);
    Terug();
    EXPECT_EQ(Oud, 2);  // after destruction the old handler is in force again
}

// ---- the bars of the window

struct Balken : HoofdFormTest {};

TEST_F(Balken, TheMainFormFindsTheRealBarsAndHeaderAndBindsTheHeader) {
    TVitActionToolBar* Balk = nullptr;
    TInfoBar* Info = nullptr;
    TVitHeader* Kop = nullptr;
    TTestInstellingen I;
    // The bars have to exist before BouwVit looks for them, hence during construction. A second
    // header and a second information bar show that the first one found is kept.
    I.BijOpbouw = [&](TTestHoofdForm& H) {
        // Depth first: the header in a panel before a second one on the frame itself.
        auto* Boven = new QWidget(H.Frame);
        Kop = new TVitHeader(Boven);
        new TVitHeader(H.Frame);
        Balk = new TVitActionToolBar(H.Frame);
        Info = new TInfoBar(H.Frame);
        new TInfoBar(H.Frame);
    };
    TTestHoofdForm& H = Start(I);
    EXPECT_EQ(H.ActieBalk.data(), Balk);
    EXPECT_EQ(H.InfoBalk.data(), Info);
    EXPECT_EQ(H.Header.data(), Kop);
    EXPECT_EQ(AlsKop(H.Header), static_cast<IVitHeader*>(Kop));
    EXPECT_NE(dmVitImages, nullptr);  // the image lists are there from the start
    // The information bar shows what the program reports.
    ZetInfoMelding("Esc - sluit venster");
    EXPECT_EQ(Info->Melding(), "Esc - sluit venster");
    // The message panel covers the whole bar while there is a message and shrinks to width 0 when
    // the message is empty.
    EXPECT_EQ(Info->MeldingPaneel()->geometry(), Info->rect());
    ZetInfoMelding("");
    EXPECT_EQ(Info->MeldingPaneel()->width(), 0);
    // The header: a breadcrumb is a link when a contents record's key contains its address.
    ASSERT_TRUE(Kop->OnTabClick);
    ASSERT_TRUE(Kop->OnKruimelClick);
    ASSERT_TRUE(Kop->OnCheckAdress);
    TTocRec Scherm, Pagina;
    Scherm.Sleutel = "\\Persoon";
    Pagina.Sleutel = "\\Persoon\\Pagina 2";
    H.VoegTocRecToe(Scherm, 0);
    H.VoegTocRecToe(Pagina, 1);
    // Starts at a value that is no index, so that the checks below can see that the callback has
    // filled it in.
    Int32 Nr = -1;
    EXPECT_TRUE(Kop->OnCheckAdress("Persoon\\Pagina 2", Nr));
    EXPECT_EQ(Nr, 1);
    // "Persoon" occurs in both keys, so the first record, 0, is the answer; the longer address
    // above occurs only in record 1.
    EXPECT_TRUE(Kop->OnCheckAdress("Persoon", Nr));
    EXPECT_EQ(Nr, 0);
    EXPECT_FALSE(Kop->OnCheckAdress("persoon", Nr));  // case counts
    H.TocList.Clear();
    // A scheme change gives the tool bar its gradient and the header the scheme's tab colours.
    H.ZetKleurSchema('Z');
    EXPECT_TRUE(Balk->Gradient());
    EXPECT_EQ(Balk->ColorHigh(), 0x404040u);
    EXPECT_EQ(Balk->ColorLow(), 0x000000u);
    EXPECT_EQ(Kop->ColorTab(), 0x404040u);
    EXPECT_EQ(Kop->ColorTabSelected(), 0x505050u);
}

TEST_F(Balken, WithoutBarsTheMessagesGoNowhere) {
    TTestHoofdForm& H = Start();
    EXPECT_FALSE(H.InfoBalk);
    EXPECT_FALSE(H.Header);
    EXPECT_FALSE(H.ActieBalk);
    // There is nothing to check afterwards: the test passes when both calls get by without the
    // bars they would otherwise address.
    ZetInfoMelding("niets");
    H.ZetKleurSchema('Z');
}

}  // namespace
