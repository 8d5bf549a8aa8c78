// The main frame: the fixed form width, the frame's hooks on the main form's events, the recent files,
// the sending program's link at the start, the read-me file and the search.
#include "mainwindow/tests/HoofdActiesTest.h"

#include <QMenuBar>
#include <cstdlib>
#include <fstream>
#include <QMouseEvent>
#include <QSplitter>
#include <QToolButton>

#include "framework/InfoBar.h"
#include "mainwindow/VitActionPanel.h"
#include "mainwindow/VitTreeView.h"
#include "platform/rt/TestPaths.h"
#include "returns/qt/Zoeken.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/qt/BapiOpslaggebieden.h"
#include "tools/qt/AlmElaDlg.h"
#include "tools/qt/AlmanakVenstersQt.h"

namespace fs = std::filesystem;

namespace {

// The sending program's module, loaded in the version given.
struct TestQtr : TQtrFormDLL {
    long double Versie;
    int* Getoond;
    TestQtr(long double V, int* G) : Versie(V), Getoond(G) {}
    bool LaadQTRModuleDll() override { return true; }
    long double GeefVersie() override { return Versie; }
    void ToonQTR() override { ++*Getoond; }
};

}  // namespace

using FrameTest = HoofdActiesTest;

// A wider window gives the entry screens the room: the contents panel keeps its width.
TEST_F(FrameTest, TheContentsPanelKeepsItsWidthAndTheFormPanelTakesTheRoomWhenTheWindowWidens) {
    TZelHoofdForm& H = Start();
    TVitHoofdFrame& F = *H.VitHoofdFrame1;
    F.ZetTreeZichtbaar(false);
    H.resize(900, 600);
    QApplication::processEvents();
    const int Formulier = F.pFormulier->width();
    const int Boom = F.pTreeList->width();
    H.resize(1100, 600);
    QApplication::processEvents();
    EXPECT_EQ(F.pFormulier->width(), Formulier + 200);
    EXPECT_EQ(F.pTreeList->width(), Boom);
    EXPECT_EQ(H.FormulierContainer, F.pFormulier);
    EXPECT_EQ(H.TreeContainer, F.pTreeList);
}

// The splitter is divided again once it has its width: the contents panel gets its default width, room for
// a title of forty characters beside both status columns, and the form panel the rest, not the few pixels
// left over while the window was still being laid out. In a wide window nothing limits the default.
TEST_F(FrameTest, AtStartUpTheContentsPanelHasItsDefaultWidthAndTheFormPanelTheRest) {
    TZelHoofdForm& H = Start();
    TVitHoofdFrame& F = *H.VitHoofdFrame1;
    H.resize(1100, 700);
    QApplication::processEvents();
    const int Standaard = TVitHoofdFrame::StandaardBoomWijdte();
    // 40 characters of Arial 8 are more than 200 pixels, the status columns 2 x 24.
    EXPECT_GT(Standaard, 200 + 2 * TfrmVitTreeView::StatusKolomBreedte);
    ASSERT_GT(H.FormulierWijdte, 100);
    ASSERT_GT(F.cxSplitter1->width(), H.FormulierWijdte + Standaard + F.cxSplitter1->handleWidth());
    EXPECT_EQ(F.pTreeList->width(), Standaard);
    EXPECT_EQ(F.pFormulier->width(), F.cxSplitter1->width() - F.cxSplitter1->handleWidth() - Standaard);
    ASSERT_NE(H.HuidigeSubForm, nullptr);
    EXPECT_TRUE(H.HuidigeSubForm->isVisible());
    EXPECT_EQ(H.HuidigeSubForm->width(), F.pFormulier->width());
}

// A window narrower than the contents panel and the form panel's minimum together: the contents panel
// gives way, down to its minimum, so that the form panel keeps four fifths of the form width of the font
// size (9 points: 666, of which 532).
TEST_F(FrameTest, ANarrowWindowNarrowsTheContentsPanelBeforeTheFormPanel) {
    TZelHoofdForm& H = Start();
    TVitHoofdFrame& F = *H.VitHoofdFrame1;
    F.ZetTreeZichtbaar(false);
    ASSERT_EQ(H.FontGrootte, 9);
    EXPECT_EQ(F.FormulierMinimum(), 532);
    for (int Breedte : {760, 640}) {
        H.resize(H.minimumWidth() > 0 ? std::max(H.minimumWidth(), Breedte) : Breedte, 600);
        QApplication::processEvents();
        const int Beschikbaar = F.cxSplitter1->width() - F.cxSplitter1->handleWidth();
        ASSERT_LT(Beschikbaar - 532, TVitHoofdFrame::StandaardBoomWijdte());
        EXPECT_EQ(F.pTreeList->width(), std::max(F.pTreeList->minimumWidth(), Beschikbaar - 532)) << Breedte;
    }
}

// The width the user drags the contents panel to is written when the drag ends and comes back at the next
// start, and stays when another return is opened; the splitter goes no further than the form panel's
// minimum allows, so that the width fits again in a window of the same size.
TEST_F(FrameTest, TheDraggedContentsWidthIsKeptAcrossARestartAndAReopen) {
    const auto Sleep = [](TVitHoofdFrame& F, int Dx) {
        QWidget* Greep = F.cxSplitter1->handle(1);
        const QPoint Midden = Greep->rect().center();
        QTest::mousePress(Greep, Qt::LeftButton, {}, Midden);
        const QPoint Naar = Midden + QPoint(Dx, 0);
        QMouseEvent Schuif(QEvent::MouseMove, Naar, Greep->mapToGlobal(Naar), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(Greep, &Schuif);
        QTest::mouseRelease(Greep, Qt::LeftButton, {}, Naar);
        QApplication::processEvents();
    };
    int Gesleept = 0;
    {
        TZelHoofdForm& H = Start();
        TVitHoofdFrame& F = *H.VitHoofdFrame1;
        H.resize(1000, 650);
        QApplication::processEvents();
        const int Voor = F.pTreeList->width();
        Sleep(F, -60);
        Gesleept = F.pTreeList->width();
        EXPECT_EQ(Gesleept, Voor - 60);
        EXPECT_EQ(Lees("BoomWijdte"), std::to_string(Gesleept));
        // Far to the right: the form panel keeps its minimum.
        Sleep(F, 600);
        const int Beschikbaar = F.cxSplitter1->width() - F.cxSplitter1->handleWidth();
        EXPECT_EQ(F.pFormulier->width(), F.FormulierMinimum());
        EXPECT_EQ(Lees("BoomWijdte"), std::to_string(Beschikbaar - F.FormulierMinimum()));
        Sleep(F, Gesleept - F.pTreeList->width());
        EXPECT_EQ(Lees("BoomWijdte"), std::to_string(Gesleept));
        H.close();
        QApplication::processEvents();
        StopZel();
    }
    TZelHoofdForm& H = Start();
    TVitHoofdFrame& F = *H.VitHoofdFrame1;
    H.resize(1000, 650);
    QApplication::processEvents();
    EXPECT_EQ(F.pTreeList->width(), Gesleept);
    // Another return opened: the contents keep the width.
    H.Leesgegevens(SchrijfAangifte("IB2020", "Anders", "Anders"));
    QApplication::processEvents();
    EXPECT_EQ(F.pTreeList->width(), Gesleept);
}

TEST_F(FrameTest, AMovedSplitterSetsTheFormWidthAndTheContentsPanelKeepsItsNewWidth) {
    TZelHoofdForm& H = Start();
    TVitHoofdFrame& F = *H.VitHoofdFrame1;
    F.ZetTreeZichtbaar(false);
    H.resize(1000, 600);
    QApplication::processEvents();
    const int Voor = F.pFormulier->width();
    const int Boom = F.pTreeList->width();
    QWidget* Greep = F.cxSplitter1->handle(1);
    const QPoint Midden = Greep->rect().center();
    // The handle is dragged 40 pixels to the right: the press, a move with the button held, the release.
    QTest::mousePress(Greep, Qt::LeftButton, {}, Midden);
    const QPoint Naar = Midden + QPoint(40, 0);
    QMouseEvent Schuif(QEvent::MouseMove, Naar, Greep->mapToGlobal(Naar), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Greep, &Schuif);
    QTest::mouseRelease(Greep, Qt::LeftButton, {}, Naar);
    QApplication::processEvents();
    EXPECT_EQ(F.pFormulier->width(), Voor - 40);
    EXPECT_EQ(H.FormulierWijdte, Voor - 40);
    EXPECT_EQ(F.pTreeList->width(), Boom + 40);
    // The next resize keeps the contents panel's new width; the form panel takes the 50 pixels.
    H.resize(1050, 600);
    QApplication::processEvents();
    EXPECT_EQ(F.pTreeList->width(), Boom + 40);
    EXPECT_EQ(F.pFormulier->width(), Voor - 40 + 50);
}

TEST_F(FrameTest, TheColourSchemeReachesTheColourMapAndTheMenus) {
    TZelHoofdForm& H = Start();
    TVitHoofdFrame& F = *H.VitHoofdFrame1;
    H.ZetKleurSchema('Z');
    EXPECT_EQ(F.VitColorMap1.Kleurschema(), 'Z');
    EXPECT_EQ(F.VitColorMap1.Color, 0u);
    EXPECT_TRUE(H.VitActionPanel1->ActionMainMenuBar()->styleSheet().contains("QMenuBar { background: #000000; color: #ffffff"));
    EXPECT_EQ(F.InfoBar->Color(), 0u);
    H.ZetKleurSchema('W');
    EXPECT_EQ(F.VitColorMap1.Kleurschema(), 'W');
    EXPECT_EQ(F.VitColorMap1.BtnFrameColor, 0xC66931u);
    EXPECT_FALSE(H.VitActionPanel1->ActionMainMenuBar()->styleSheet().contains("background: #000000"));
}

TEST_F(FrameTest, RecentFilesShowNineAtMostCutBeforeD) {
    TZelHoofdForm& H = Start();
    rt::StringList Lijst;
    Lijst.add("open");
    Lijst.add("/a/Jansen/d12");
    Lijst.add("/dVoorop");
    Lijst.add(AnsiString(300, 'x'));
    for (int I = 0; I < 10; ++I) Lijst.add("/r/" + std::to_string(I));
    H.OnBestandsMenu(Lijst);
    EXPECT_EQ(vq::ansi(H.Actie("axReopen1")->text()), "&1. /a/Jansen");
    EXPECT_EQ(vq::ansi(H.Actie("axReopen2")->text()), "&2. /dVoorop");
    EXPECT_EQ(vq::ansi(H.Actie("axReopen3")->text()), "&3. " + AnsiString(300, 'x'));
    EXPECT_TRUE(H.Actie("axReopen9")->isVisible());
    rt::StringList Kort;
    Kort.add("open");
    Kort.add("/r/een");
    H.OnBestandsMenu(Kort);
    EXPECT_TRUE(H.Actie("axReopen1")->isVisible());
    for (const char* Naam : {"axReopen2", "axReopen5", "axReopen9"}) EXPECT_FALSE(H.Actie(Naam)->isVisible()) << Naam;
}

TEST_F(FrameTest, ReadOnlyAndThePageStatusReachTheirButtons) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    H.HuidigeSubForm->HerstelStatus();
    ASSERT_TRUE(H.Actie("axOpslaan")->isEnabled());
    H.OnAlleenLezen(true);
    EXPECT_FALSE(H.Actie("axOpslaan")->isEnabled());
    H.OnPaginaStatus(7, "Let op: geen BSN");
    EXPECT_EQ(H.VitHoofdFrame1->WaarschuwingHint, "Let op: geen BSN");
    EXPECT_EQ(H.VitHoofdFrame1->sbWarningLocaal->toolTip(), "Let op: geen BSN");
    EXPECT_FALSE(H.VitHoofdFrame1->sbWarningLocaal->icon().isNull());
    EXPECT_EQ(H.PaginaStatusControl, H.VitHoofdFrame1->sbWarningLocaal);
    EXPECT_EQ(H.NotitieControl, H.VitHoofdFrame1->sbNotitie);
}

TEST_F(FrameTest, AFreshStartAsksForTheSendingProgramOnceAndNoSwitchesItOff) {
    VerzendKoppelingDiensten() = {};
    Neem("TfrmBapiOpslaggebieden");
    StartZel();
    EXPECT_EQ(Aantal("Opslaggebied Quatrellon niet gevonden.\r\nWilt u dit opslaggebied nu instellen?"), 1);
    EXPECT_EQ(Lees("StartQTR"), "0");
    StopZel();
    Meldingen.clear();
    StartZel();
    EXPECT_EQ(Aantal("Opslaggebied Quatrellon niet gevonden."), 0);
}

// Until the storage-areas dialog exists the question is not asked (it could only come back at every start), and
// the setting stays on for the start at which it can be answered.
TEST_F(FrameTest, WithoutItsStorageAreasDialogTheStartAsksNothingAndKeepsTheSetting) {
    VerzendKoppelingDiensten() = {};
    WisDialoogRegister();
    for (int Start = 0; Start < 2; ++Start) {
        StartZel();
        StopZel();
    }
    EXPECT_EQ(Aantal("Opslaggebied Quatrellon niet gevonden."), 0);
    EXPECT_EQ(Aantal("is nog niet beschikbaar."), 0);
    EXPECT_EQ(Lees("StartQTR"), "");
    Neem("TfrmBapiOpslaggebieden");
    StartZel();
    EXPECT_EQ(Aantal("Opslaggebied Quatrellon niet gevonden.\r\nWilt u dit opslaggebied nu instellen?"), 1);
}

// Answered "Ja", the start-up question opens the storage areas; set there with the start box ticked, the
// sending program is linked at once and "Start Quatrellon" shows it.
TEST_F(FrameTest, TheStartQuestionAnsweredYesOpensTheStorageAreasAndTheirStartBoxLinksTheProgram) {
    fs::create_directories(root / "qtr" / "data" / "Status");
    schrijf(root / "qtr" / "prog" / "QtrClassic.exe", "");
    schrijf(root / "qtr" / "prog" / "QTR.INI", "[QTR]\r\nVersie=13.0\r\nQtrMode=Classic\r\n");
    int Getoond = 0;
    VerzendKoppelingDiensten().HaalQTRdirsUitINI = [] {
        AnsiString Fout;
        return HaalQTRdirsUitINI(Fout);
    };
    VerzendKoppelingDiensten().MaakQtrFormDLL = [&] { return std::make_unique<TestQtr>(13.0L, &Getoond); };
    Antwoorden.push_back(mrYes);
    AnsiString Titel;
    bool StartVakBijOpenen = true;
    BijModaal([&](QWidget* M) {
        auto* D = dynamic_cast<TfrmBapiOpslaggebieden*>(M);
        if (!D) return false;
        QTimer::singleShot(0, D, [&, D] {
            Titel = vq::ansi(D->windowTitle());
            StartVakBijOpenen = D->GetStartQTR();
            D->ZetGebied(TfrmBapiOpslaggebieden::gGegevens, pad(root / "qtr" / "data"));
            D->ZetGebied(TfrmBapiOpslaggebieden::gProgramma, pad(root / "qtr" / "prog"));
            D->SetStartQTR(true);
            D->bbOK->click();
        });
        return true;
    });
    TZelHoofdForm& H = StartZel();
    EXPECT_EQ(Aantal("Opslaggebied Quatrellon niet gevonden.\r\nWilt u dit opslaggebied nu instellen?"), 1);
    EXPECT_EQ(Titel, "Opslaggebieden Quatrellon");
    // Not linked yet when the dialog opened.
    EXPECT_FALSE(StartVakBijOpenen);
    EXPECT_EQ(Aantal("Quatrellon is geactiveerd"), 1);
    EXPECT_TRUE(H.VitHoofdFrame1->QTRGekoppeld);
    EXPECT_EQ(Lees("StartQTR"), "1");
    H.Actie("axStartQTR")->trigger();
    EXPECT_EQ(Getoond, 1);
    // Set up, the next start asks nothing.
    StopZel();
    Meldingen.clear();
    StartZel();
    EXPECT_EQ(Aantal("Opslaggebied Quatrellon niet gevonden."), 0);
}

// The menu item opens the dialog itself; Annuleren leaves the link as it was.
TEST_F(FrameTest, TheStorageAreasMenuItemOpensTheDialog) {
    TZelHoofdForm& H = Start();
    AnsiString Titel;
    BijModaal([&](QWidget* M) {
        auto* D = dynamic_cast<TfrmBapiOpslaggebieden*>(M);
        if (!D) return false;
        QTimer::singleShot(0, D, [&, D] {
            Titel = vq::ansi(D->windowTitle());
            D->bbAnnuleren->click();
        });
        return true;
    });
    Meldingen.clear();
    QAction* Item = H.findChild<QAction*>("axOpslagQTRItem");
    ASSERT_NE(Item, nullptr);
    Item->trigger();
    vq::processMessages();
    EXPECT_EQ(Titel, "Opslaggebieden Quatrellon");
    EXPECT_EQ(Aantal("is nog niet beschikbaar."), 0);
    EXPECT_EQ(Aantal("Quatrellon is geactiveerd"), 0);
    EXPECT_FALSE(H.VitHoofdFrame1->QTRGekoppeld);
}

TEST_F(FrameTest, AnOutdatedSendingProgramWarnsButStaysLinked) {
    int Getoond = 0;
    VerzendKoppelingDiensten().MaakQtrFormDLL = [&] { return std::make_unique<TestQtr>(12.6L, &Getoond); };
    TZelHoofdForm& H = StartZel();
    EXPECT_EQ(Aantal("U heeft een verouderde versie van de Quatrellon ("), 1);
    EXPECT_TRUE(H.VitHoofdFrame1->QTRGekoppeld);
    EXPECT_EQ(H.VitHoofdFrame1->QTRVersie, 12.6L);
    H.Actie("axStartQTR")->trigger();
    EXPECT_EQ(Getoond, 1);
}

// The real library wrapper with the test form of the sending program's library, version 13.0 in "QTR.INI".
TEST_F(FrameTest, TheSendingProgramsLibraryIsLinkedWithItsVersion) {
    fs::create_directories(root / "qtr" / "data" / "Status");
    schrijf(root / "qtr" / "prog" / "QtrClassic.exe", "");
    schrijf(root / "qtr" / "prog" / "QTR.INI", "[QTR]\r\nVersie=13.0\r\nQtrMode=Classic\r\n");
    fs::copy_file(std::string(rt::testpaths::BuildDir()) + "/sending/libqtr_test_compleet.so",
                  root / "qtr" / "prog" / "QTR2002.dll");
    SchrijfLokaal("[Bapi]\r\nBapi_DIR=" + std::string(pad(root / "qtr" / "data")) + "\r\nBapi_DIR_PROG=" +
                  std::string(pad(root / "qtr" / "prog")) + "\r\n");
    VerzendKoppelingDiensten().HaalQTRdirsUitINI = [] {
        AnsiString Fout;
        return HaalQTRdirsUitINI(Fout);
    };
    VerzendKoppelingDiensten().MaakQtrFormDLL = [] { return std::make_unique<TQtrFormBibliotheek>(); };
    TZelHoofdForm& H = StartZel();
    EXPECT_TRUE(H.VitHoofdFrame1->QTRGekoppeld);
    EXPECT_EQ(H.VitHoofdFrame1->QTRVersie, 13.0L);
    EXPECT_EQ(Aantal("verouderde versie"), 0);
    EXPECT_EQ(Aantal("Fout bij opstarten"), 0);
    H.VitHoofdFrame1->OntkoppelQTR();
    EXPECT_FALSE(H.VitHoofdFrame1->QTRGekoppeld);
}

TEST_F(FrameTest, TheReadMeFileIsShownOrReportedMissing) {
    TVitHoofdFrame::ProgrammaMap() = pad(root / "prog");
    fs::create_directories(root / "prog");
    TZelHoofdForm& H = Start();
    const AnsiString Pad = pad(root / "prog") + "/LeesMij.Txt";
    const AnsiString Mist = AnsiString("LeesMij.Txt niet gevonden:\n\r") + Pad;
    H.Actie("axLeesMij")->trigger();
    EXPECT_EQ(Aantal(Mist), 1);
    fs::create_directories(root / "prog" / "LeesMij.Txt");
    H.Actie("axLeesMij")->trigger();
    EXPECT_EQ(Aantal(Mist), 2);
    fs::remove(root / "prog" / "LeesMij.Txt");
    for (const std::string& Inhoud : {std::string(), std::string("\x00\x01\xFF\xFE binair", 11), std::string("Lees dit\r\n")}) {
        schrijf(root / "prog" / "LeesMij.Txt", Inhoud);
        Resultaten.clear();
        H.Actie("axLeesMij")->trigger();
        QTest::qWait(50);
        ASSERT_EQ(Resultaten.size(), 1u);
        EXPECT_EQ(Resultaten.front().first, "LeesMij.Txt");
    }
    TVitHoofdFrame::ProgrammaMap().clear();
}

// The read-me that the build puts beside the program: "Leesmij" shows it, and it says what the program is,
// where its files go and where the help is.
TEST_F(FrameTest, TheReadMeBesideTheBuiltProgramIsShown) {
    const fs::path Map = fs::path(rt::testpaths::BuildDir()) / "app";
    ASSERT_TRUE(fs::is_regular_file(Map / "ZelWin2021Help" / "index.htm"));
    ASSERT_TRUE(fs::is_regular_file(Map / "LeesMij.Txt"));
    TVitHoofdFrame::ProgrammaMap() = pad(Map);
    TZelHoofdForm& H = Start();
    Resultaten.clear();
    H.Actie("axLeesMij")->trigger();
    QTest::qWait(50);
    TVitHoofdFrame::ProgrammaMap().clear();
    ASSERT_EQ(Resultaten.size(), 1u);
    EXPECT_EQ(Resultaten.front().first, "LeesMij.Txt");
    EXPECT_EQ(Aantal("niet gevonden"), 0);
    const std::string Tekst = lees(Map / "LeesMij.Txt");
    for (const char* Deel : {"ZelWin2021 Classic", "KorvalinLokaal.ini", "A21a", "ZelWin2021Help", "F1"})
        EXPECT_NE(Tekst.find(Deel), std::string::npos) << Deel;
    // Plain single-byte text with the line ends the program's viewer expects.
    for (const char C : Tekst) EXPECT_TRUE(C == '\r' || C == '\n' || (C >= ' ' && C <= '~')) << static_cast<int>(C);
}

TEST_F(FrameTest, F3OpensTheSearchAndCancelChangesNothing) {
    TZelHoofdForm& H = Start();
    int Getoond = 0;
    BijModaal([&](QWidget* M) {
        auto* Z = dynamic_cast<TdlgZoeken*>(M);
        if (!Z) return false;
        ++Getoond;
        QTimer::singleShot(0, Z, [Z] {
            QTest::keyClicks(Z->SearchKey1, "persoon");
            Z->bbAnnuleren->click();
        });
        return true;
    });
    const Int32 Toc = H.HuidigeToc;
    QTest::keyClick(Doel(H), Qt::Key_F3);
    EXPECT_EQ(Getoond, 1);
    EXPECT_EQ(H.HuidigeToc, Toc);
}

// "Helpdesk e-mailen" composes the help-desk mail and hands it to the desktop's opener.
TEST_F(FrameTest, TheHelpDeskActionOpensTheMail) {
    const fs::path Bin = root / "bin";
    fs::create_directories(Bin);
    {
        std::ofstream(Bin / "xdg-open") << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (root / "geopend").string() << "'\n";
    }
    fs::permissions(Bin / "xdg-open", fs::perms::owner_all);
    const std::string OudPad = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (Bin.string() + ":" + OudPad).c_str(), 1);
    TZelHoofdForm& H = Start();
    QAction* A = H.Actie("axEmailHelpDesk");
    ASSERT_NE(A, nullptr);
    A->trigger();
    for (int I = 0; I < 100 && !fs::exists(root / "geopend"); ++I) QTest::qWait(20);
    ::setenv("PATH", OudPad.c_str(), 1);
    ASSERT_TRUE(fs::exists(root / "geopend"));
    std::ifstream In(root / "geopend");
    const std::string Link((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    EXPECT_EQ(Link.rfind("mailto:", 0), 0u) << Link;
}

TEST_F(FrameTest, TheAlmanacTopicDialogStartsNonModallyBesideTheMainWindowOnce) {
    TZelHoofdForm& H = Start();
    H.HuidigeSubForm = nullptr;
    ZetAlmanakOnderwerp();
    EXPECT_EQ(AlmanakOnderwerp(), "*");
    auto Vensters = std::make_shared<TQtAlmanakVensters>();
    TVitAlmanak Almanak(Vensters, pad(root / "ZelWin2021Classic.exe"));
    Vensters->ToonOnderwerpen(Almanak, "Persoon");
    QPointer<TAlmanakSelectDlg> D = Vensters->Dialoog();
    ASSERT_TRUE(D);
    EXPECT_TRUE(D->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(D->Onderwerp, "persoon");
    EXPECT_EQ(D->parentWidget(), &H);
    // A start while it is open is ignored; after closing it the same dialog comes back with the new topic.
    Vensters->ToonOnderwerpen(Almanak, "Auto");
    EXPECT_EQ(D->Onderwerp, "persoon");
    D->bbTerug->click();
    EXPECT_FALSE(D->isVisible());
    Vensters->ToonOnderwerpen(Almanak, "Auto");
    EXPECT_EQ(Vensters->Dialoog(), D.data());
    EXPECT_EQ(D->Onderwerp, "auto");
    D->close();
}
