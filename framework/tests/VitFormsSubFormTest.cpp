// The entry-screen base: pages with and without a notebook, the valid-page rules, the page-leave state
// machine, page moves and contents steps, the keys of a screen (held keys, Ctrl+Tab, F1, the function
// keys and the main-form operations they call), read-only state, the activation of the application,
// page notes, the label-binding answer, screen locking and the printed screen image.
#include <QFile>
#include <QKeyEvent>
#include <QTest>

#include "foundation/ui/VitScherm.h"
#include "framework/Kleurtabel.h"
#include "framework/LabelKoppeling.h"
#include "framework/VitLabel.h"
#include "framework/tests/SchermHulp.h"
#include "platform/qt/Help.h"
#include "platform/qt/Printer.h"

namespace {

using Scherm = SchermTest;

constexpr Int32 Laatste = 2147483647;

// Puts the focus in a cell of the book screen's grid.
void FocusInCel(TBoekScherm& S, Int32 Kolom, Int32 Rij) {
    vq::processMessages();
    S.Grid->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    S.Grid->GaNaarCel(Kolom, Rij);
    vq::processMessages();
}

// Puts the focus in a control once the screen's pending refocus has run.
void Focus(QWidget* W) {
    vq::processMessages();
    W->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    ASSERT_EQ(QApplication::focusWidget(), W);
}

// The grid has the focus: itself or its in-place editor.
bool FocusInGrid(const TKolomGrid& G) {
    QWidget* F = QApplication::focusWidget();
    return F && (F == &G || F == G.InplaceEditor());
}

// ---- pages

TEST_F(Scherm, AScreenWithANotebookHasItsPagesAndOneWithoutHasOnePageNamedAfterIt) {
    StartSchermen();
    EXPECT_EQ(Boek().PaginaBoek, Boek().Boek);
    EXPECT_EQ(Boek().Paginas.toVector(), (std::vector<AnsiString>{"Algemeen", "Pagina_2", "Verborgen", "Slot"}));
    EXPECT_EQ(Boek().PaginaOmschrijvingen.toVector(), std::vector<AnsiString>(4, ""));
    EXPECT_EQ(Boek().PaginaIndex("slot"), 3);
    EXPECT_EQ(Boek().GeefKopParent(), Boek().Boek->currentWidget());
    EXPECT_EQ(Los().PaginaBoek, nullptr);
    EXPECT_EQ(Los().Paginas.toVector(), std::vector<AnsiString>{"Los"});
    EXPECT_EQ(Los().PaginaOmschrijvingen.count(), 1);
    EXPECT_EQ(Los().HuidigePaginaNaam(), "");  // not started
    EXPECT_EQ(Los().GeefKopParent(), &Los());
    Los().HuidigePagina = 0;
    Los().ToonPagina();  // nothing to show
    EXPECT_EQ(Los().HuidigePaginaNaam(), "Los");
}

TEST_F(Scherm, GeldigePaginaResolvesTheRequest) {
    TTestHoofdForm& H = StartSchermen();
    H.ZetPagina(1);
    struct Geval {
        Int32 Verzoek, Pagina;
    };
    const Geval Gevallen[] = {{-1, 0}, {Laatste, 3}, {-2, 1}, {2, 0}, {3, 3}, {99, 0}, {-5, 0}, {4, 0}};
    for (const Geval& G : Gevallen) EXPECT_EQ(Boek().GeldigePagina(G.Verzoek), G.Pagina) << G.Verzoek;
    Boek().ToonVerborgen = true;
    EXPECT_EQ(Boek().GeldigePagina(2), 2);
    EXPECT_TRUE(Meldingen.empty());
    // An error on the way is shown and gives no page.
    Los().BijGeldig = [](Int32) -> bool { throw EVitFouten("kapot"); };
    EXPECT_EQ(Los().GeldigePagina(-1), -1);
    EXPECT_TRUE(Getoond("Fout in GeldigePagina: \r\nkapot"));
}

TEST_F(Scherm, VerlaatPagOkFollowsTheStateMachine) {
    StartSchermen();
    struct Geval {
        std::uint8_t Bij;
        bool Weiger;
        bool Antwoord;
        std::uint8_t Na;
    };
    const Geval Gevallen[] = {
        {0, false, true, 2},  {0, true, false, 0},  // refused: status 3, then the update cycle ends idle
        {1, false, true, 0},  {3, false, true, 0},  {6, false, true, 0},
        {2, true, true, 2},   {4, false, true, 4},  {5, false, true, 5}, {7, false, true, 7},
        {9, false, true, 0},
    };
    for (const Geval& G : Gevallen) {
        Boek().Weiger = G.Weiger;
        Boek().UpdateStatus = G.Bij;
        const int Berekend = Boek().Berekeningen;
        const int Geweigerd = Boek().Geweigerd;
        EXPECT_EQ(Boek().VerlaatPagOk(), G.Antwoord) << int(G.Bij) << G.Weiger;
        EXPECT_EQ(Boek().UpdateStatus, G.Na) << int(G.Bij) << G.Weiger;
        // Only the idle state asks the page, and a refusal refreshes it.
        EXPECT_EQ(Boek().Geweigerd - Geweigerd, G.Bij == 0 && G.Weiger ? 1 : 0) << int(G.Bij);
        EXPECT_EQ(Boek().Berekeningen - Berekend, G.Antwoord ? 0 : 1) << int(G.Bij);
    }
}

TEST_F(Scherm, LeavingAPageSendsTheActiveGridToItsFirstCell) {
    StartSchermen();
    FocusInCel(Boek(), 1, 5);
    ASSERT_EQ(Cel(*Boek().Grid), (std::pair<Int32, Int32>{1, 5}));
    Boek().UpdateStatus = 0;
    EXPECT_TRUE(Boek().VerlaatPagOk());
    EXPECT_EQ(Cel(*Boek().Grid), (std::pair<Int32, Int32>{0, 0}));
}

TEST_F(Scherm, GaNaarPaginaActsOnlyAfterASuccessfulLeaveOrAtCreation) {
    StartSchermen();
    struct Geval {
        std::uint8_t Bij;
        Int32 Pagina;
        int Wissels;
    };
    const Geval Gevallen[] = {{0, 0, 0}, {5, 0, 0}, {2, 3, 1}, {7, 1, 0}};
    for (const Geval& G : Gevallen) {
        const int Wissels = Boek().Wissels;
        Boek().UpdateStatus = G.Bij;
        Boek().GaNaarPagina(G.Pagina == 0 ? 3 : G.Pagina);
        EXPECT_EQ(Boek().HuidigePagina, G.Pagina == 0 ? 0 : G.Pagina) << int(G.Bij);
        EXPECT_EQ(Boek().Wissels - Wissels, G.Wissels) << int(G.Bij);
        if (G.Pagina != 0) {
            EXPECT_EQ(Boek().UpdateStatus, 0);  // rebuilt
        }
    }
}

TEST_F(Scherm, AFieldLeftWithAChangeRefreshesKeepingTheActiveControl) {
    StartSchermen();
    FocusInCel(Boek(), 1, 4);
    const int Berekend = Boek().Berekeningen;
    Boek().UpdateStatus = 2;
    Boek().HerstelStatus();
    vq::processMessages();
    EXPECT_EQ(Boek().Berekeningen, Berekend + 1);
    EXPECT_EQ(Boek().UpdateStatus, 0);
    EXPECT_TRUE(FocusInGrid(*Boek().Grid));
}

// ---- page moves and contents steps by keys

TEST_F(Scherm, PageKeysWalkThroughValidPagesAndScreens) {
    TTestHoofdForm& H = StartSchermen();
    struct Stap {
        Qt::Key Toets;
        const TVitSubForm* Scherm;
        Int32 Pagina;
    };
    const Stap Stappen[] = {
        {Qt::Key_PageDown, &Boek(), 1}, {Qt::Key_PageDown, &Boek(), 3},  // the hidden page is passed over
        {Qt::Key_PageDown, &Los(), 0},  {Qt::Key_PageDown, &Fout(), 0},
        {Qt::Key_PageDown, &Fout(), 0},  // the last page of the last screen: stays
        {Qt::Key_PageUp, &Los(), 0},    {Qt::Key_PageUp, &Boek(), 3},    // the previous screen at its last page
        {Qt::Key_PageUp, &Boek(), 1},   {Qt::Key_PageUp, &Boek(), 0},
        {Qt::Key_PageUp, &Boek(), 0},   // the first page of the first screen: stays
    };
    for (const Stap& S : Stappen) {
        Toets(S.Toets);
        EXPECT_EQ(H.HuidigeSubForm, S.Scherm) << S.Scherm->objectName().toStdString() << S.Pagina;
        EXPECT_EQ(H.HuidigePagina(), S.Pagina);
        EXPECT_EQ(H.HuidigeSubForm->UpdateStatus, 0);
    }
    // The grid does not move with the page keys: it starts at its first cell again.
    EXPECT_EQ(Cel(*Boek().Grid), (std::pair<Int32, Int32>{0, 0}));
}

TEST_F(Scherm, ContentsAndScreenStepsByKeys) {
    TTestHoofdForm& H = StartSchermen();
    struct Stap {
        Qt::Key Toets;
        Qt::KeyboardModifiers Shift;
        Int32 Toc;
    };
    const Stap Stappen[] = {
        {Qt::Key_PageDown, Qt::ControlModifier, 2},  // the next page record
        {Qt::Key_PageDown, Qt::ControlModifier, 4},  // a page its screen does not offer now is passed over
        {Qt::Key_PageDown, Qt::ControlModifier, 7},  // deeper records and screen records are passed over
        {Qt::Key_PageUp, Qt::ControlModifier, 4},
        {Qt::Key_PageDown, Qt::AltModifier, 7},      // the next screen
        {Qt::Key_PageDown, Qt::AltModifier, 9},
        {Qt::Key_PageDown, Qt::AltModifier, 9},      // no next screen
        {Qt::Key_PageUp, Qt::AltModifier, 7},
        {Qt::Key_Left, Qt::AltModifier, 9},          // back in the history
        {Qt::Key_Left, Qt::AltModifier, 7},
        {Qt::Key_Right, Qt::AltModifier, 9},         // forward
        {Qt::Key_Tab, Qt::ControlModifier, 9},       // the last entry: nothing further
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 7},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, 4},
    };
    for (const Stap& S : Stappen) {
        Toets(S.Toets, S.Shift);
        EXPECT_EQ(H.HuidigeToc, S.Toc) << S.Toets << " " << S.Shift;
    }
}

TEST_F(Scherm, EscapeStepsUpInTheContents) {
    TTestHoofdForm& H = StartSchermen();
    Toets(Qt::Key_Escape);  // the first page record of the screen: its overview
    EXPECT_EQ(Boek().Overzichten, 1);
    EXPECT_EQ(H.HuidigeToc, 1);
    H.ZetPagina(3);
    Toets(Qt::Key_Escape);  // another page: the screen's first record
    EXPECT_EQ(H.HuidigeToc, 1);
    EXPECT_TRUE(H.GaNaarPad("\\Kaart A"));
    ASSERT_EQ(H.HuidigeToc, 5);
    Toets(Qt::Key_Escape);  // a deeper record: its page
    EXPECT_EQ(H.HuidigeToc, 4);
    EXPECT_EQ(Boek().SubItem, 0);
    EXPECT_EQ(Boek().Overzichten, 1);
}

TEST_F(Scherm, AHeldKeyActsOnce) {
    TTestHoofdForm& H = StartSchermen();
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
    Focus(Los().Veld);
    QWidget* W = Los().Veld;
    auto Zend = [W](QEvent::Type Soort, Qt::Key K, bool Herhaling) {
        QKeyEvent E(Soort, K, Qt::NoModifier, QString(), Herhaling);
        QApplication::sendEvent(W, &E);
        vq::processMessages();
    };
    // Qt's auto-repeat: release and press pairs marked as repeats, then the real release.
    Zend(QEvent::KeyPress, Qt::Key_F2, false);
    for (int I = 0; I < 3; ++I) {
        Zend(QEvent::KeyRelease, Qt::Key_F2, true);
        Zend(QEvent::KeyPress, Qt::Key_F2, true);
    }
    Zend(QEvent::KeyRelease, Qt::Key_F2, false);
    EXPECT_EQ(Los().Hooks, std::vector<std::string>{"F2"});
    // A repeat that is not marked is the same key pressed again before its release.
    Zend(QEvent::KeyPress, Qt::Key_F3, false);
    Zend(QEvent::KeyPress, Qt::Key_F3, false);
    Zend(QEvent::KeyRelease, Qt::Key_F3, false);
    Zend(QEvent::KeyPress, Qt::Key_F3, false);
    Zend(QEvent::KeyRelease, Qt::Key_F3, false);
    EXPECT_EQ(Los().Hooks, (std::vector<std::string>{"F2", "F3", "F3"}));
    // A key whose release went to another window does not hold the screen.
    Zend(QEvent::KeyPress, Qt::Key_F4, false);
    Los().LaatToetsLos();
    Zend(QEvent::KeyPress, Qt::Key_F4, false);
    EXPECT_EQ(Los().Hooks.back(), "F4");
    EXPECT_EQ(Los().Hooks.size(), 5u);
}

TEST_F(Scherm, CtrlTabInATextCellMovesToTheNextContentsEntryAndTheCellKeepsItsText) {
    TTestHoofdForm& H = StartSchermen();
    FocusInCel(Boek(), 0, 0);
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    vq::processMessages();
    Toets(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(H.HuidigeToc, 2);
    EXPECT_EQ(H.HuidigePagina(), 1);
    EXPECT_EQ(Boek().Teksten[0], "abc");
    EXPECT_EQ(Boek().Grid->Tekst(0, 0), "abc");
    // Back, and the cell still holds only its text.
    Toets(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(H.HuidigePagina(), 0);
    EXPECT_EQ(Boek().Teksten[0], "abc");
    EXPECT_EQ(Boek().Grid->Tekst(0, 0).find('\t'), AnsiString::npos);
}

TEST_F(Scherm, CtrlTabInAnEditNeitherTypesNorMovesTheFocusChain) {
    TTestHoofdForm& H = StartSchermen();
    H.ZetPagina(1);
    Focus(Boek().Veld);
    QTest::keyClicks(Boek().Veld, "xy");
    Toets(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(H.HuidigeToc, 4);
    EXPECT_EQ(Boek().Veld->text(), "xy");
}

TEST_F(Scherm, F1ReachesNoInheritedHandler) {
    TTestHoofdForm& H = StartSchermen();
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
    Focus(Los().Veld);
    std::vector<int> Bij;
    vq::component(Los().Veld).hooks.onKeyDown = [&Bij](vq::KeyInfo& K) { Bij.push_back(K.key); };
    vq::component(Los().Veld).helpContext = 12;
    int Hulp = 0;
    vq::setHelpViewer([&Hulp](const vq::HelpRequest&) { ++Hulp; });
    Toets(Qt::Key_F1);
    EXPECT_TRUE(Bij.empty());
    EXPECT_EQ(Hulp, 0);
    Toets(Qt::Key_F2);
    EXPECT_EQ(Bij, std::vector<int>{vq::vk::F2});
    EXPECT_EQ(Los().Hooks, std::vector<std::string>{"F2"});
}

TEST_F(Scherm, AFunctionKeyFirstCommitsTheField) {
    StartSchermen();
    FocusInCel(Boek(), 1, 3);
    QTest::keyClicks(QApplication::focusWidget(), "12");
    Toets(Qt::Key_F7);
    EXPECT_EQ(Boek().Getallen[3], 12);
    EXPECT_EQ(Boek().Hooks, std::vector<std::string>{"F7"});
}

TEST_F(Scherm, FunctionKeysCallTheScreensHooksAndTheMainFormsOperations) {
    TTestHoofdForm& H = StartSchermen();
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
    Focus(Los().Veld);
    struct Geval {
        Qt::Key Toets;
        Qt::KeyboardModifiers Shift;
        const char* Hook;         // of the screen, or ""
        const char* Hoofdform;    // of the main form, or ""
    };
    const Geval Gevallen[] = {
        {Qt::Key_F2, Qt::NoModifier, "F2", ""},     {Qt::Key_F3, Qt::NoModifier, "F3", ""},
        {Qt::Key_F4, Qt::NoModifier, "F4", ""},     {Qt::Key_F6, Qt::NoModifier, "F6", ""},
        {Qt::Key_F7, Qt::NoModifier, "F7", ""},     {Qt::Key_F9, Qt::NoModifier, "F9", ""},
        {Qt::Key_F11, Qt::NoModifier, "F11", ""},   {Qt::Key_F5, Qt::ShiftModifier, "Diagnose", ""},
        {Qt::Key_F2, Qt::ShiftModifier, "", ""},    // the shift state must match exactly
        {Qt::Key_F8, Qt::NoModifier, "", ""},       // no open return: no note editor
        {Qt::Key_F12, Qt::NoModifier, "", "OpslaanAls"},
        {Qt::Key_F12, Qt::ShiftModifier, "", "Opslaan"},
        {Qt::Key_F12, Qt::ControlModifier, "", "KiesBestand"},
        {Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier, "", "Afdrukken"},
    };
    for (const Geval& G : Gevallen) {
        Los().Hooks.clear();
        H.Aanroepen.clear();
        Toets(G.Toets, G.Shift);
        EXPECT_EQ(Los().Hooks, *G.Hook ? std::vector<std::string>{G.Hook} : std::vector<std::string>{})
            << G.Toets << " " << G.Shift;
        EXPECT_EQ(H.Aanroepen, *G.Hoofdform ? std::vector<std::string>{G.Hoofdform} : std::vector<std::string>{})
            << G.Toets << " " << G.Shift;
    }
    HuidigBestand = "/tmp/klant";
    H.Aanroepen.clear();
    Toets(Qt::Key_F8);
    EXPECT_EQ(H.Aanroepen, std::vector<std::string>{"BewerkPaginaNotitie"});
    HuidigBestand.clear();
}

TEST_F(Scherm, ThePrintKeyPrintsTheActiveScreensImage) {
    TTestHoofdForm& H = StartSchermen();
    H.AfdrukkenDoorgeven = true;
    const std::string Pdf = pad(root / "scherm.pdf");
    vq::printer::setPdfFile(Pdf);
    Toets(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    vq::printer::setPdfFile("");
    QFile Bestand(QString::fromStdString(Pdf));
    ASSERT_TRUE(Bestand.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Bestand.read(5) == "%PDF-");
    EXPECT_EQ(vq::cursor(), vq::Cursor::Default);
}

// ---- read-only state

TEST_F(Scherm, ReadOnlySwitchesTheSchemeOnlyForTheActiveScreen) {
    TTestHoofdForm& H = StartSchermen();
    const char Normaal = H.NormaalKleurSchema;
    Boek().ZetAlleenLezen(true);
    EXPECT_TRUE(Boek().Grid->AlleenLezen());
    EXPECT_EQ(H.KleurSchema, 'R');
    Boek().ZetAlleenLezen(false);
    EXPECT_FALSE(Boek().Grid->AlleenLezen());
    EXPECT_EQ(H.KleurSchema, Normaal);
    ASSERT_TRUE(H.ActiveerSubForm("Los", "", -1));
    Boek().ZetAlleenLezen(true);
    EXPECT_TRUE(Boek().Grid->AlleenLezen());
    EXPECT_TRUE(Boek().IsAlleenLezen());
    EXPECT_EQ(H.KleurSchema, Normaal);
    // Shown again, the screen's update cycle applies its read-only scheme.
    ASSERT_TRUE(H.ActiveerSubForm("Mijn Scherm", "", -1));
    EXPECT_EQ(H.KleurSchema, 'R');
}

// ---- activation of the application

TEST_F(Scherm, ActivationRebuildsTheScreenAndGivesTheRememberedCellTheFocusBack) {
    StartSchermen();
    FocusInCel(Boek(), 1, 280);  // a row beyond one byte
    ASSERT_TRUE(FocusInGrid(*Boek().Grid));
    const int Berekend = Boek().Berekeningen;
    Boek().DoApplicationActivate();
    vq::processMessages();
    EXPECT_EQ(Boek().Berekeningen, Berekend + 1);
    EXPECT_TRUE(FocusInGrid(*Boek().Grid));
    EXPECT_EQ(Cel(*Boek().Grid), (std::pair<Int32, Int32>{1, 280}));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(Scherm, AnActivationStepThatRaisesShowsItsTextAndTheNextStepRuns) {
    StartSchermen();
    FocusInCel(Boek(), 1, 7);
    Boek().BijBereken = [] { throw EVitFouten("kapot"); };
    Boek().DoApplicationActivate();
    Boek().BijBereken = {};
    vq::processMessages();
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Fout in DoApplicationActivate - initzelfstandig: \r\nkapot");
    EXPECT_TRUE(FocusInGrid(*Boek().Grid));
    EXPECT_EQ(Cel(*Boek().Grid), (std::pair<Int32, Int32>{1, 7}));
}

TEST_F(Scherm, ActivationShowsAHiddenWindowAndLeavesASlaveAlone) {
    TTestHoofdForm& H = StartSchermen();
    H.hide();
    Boek().DoApplicationActivate();
    EXPECT_TRUE(H.isVisible());
    EXPECT_TRUE(Boek().isVisible());
    ASSERT_TRUE(H.MigrationSlave);
    H.MigrationSlave->Active = true;
    const int Berekend = Boek().Berekeningen;
    Boek().DoApplicationActivate();
    EXPECT_EQ(Boek().Berekeningen, Berekend);
    H.MigrationSlave->Active = false;
}

TEST_F(Scherm, DeactivationCommitsTheField) {
    StartSchermen();
    FocusInCel(Boek(), 1, 2);
    QTest::keyClicks(QApplication::focusWidget(), "34");
    Boek().ApplicationDeactivate();
    EXPECT_EQ(Boek().Getallen[2], 34);
}

// ---- page notes

TEST_F(Scherm, APageNoteIsSetChangedAndTakenAway) {
    TTestHoofdForm& H = StartSchermen();
    H.ZetPagina(1);
    rt::StringList Regels;
    Regels.add("eerste");
    Regels.add("tweede");
    rt::StringList Leeg;
    Leeg.add("   ");
    Leeg.add("");
    struct Stap {
        const rt::StringList* Invoer;
        bool Notitie, Gewijzigd;
    };
    const Stap Stappen[] = {
        {&Regels, true, true}, {&Regels, true, false},  // the same text changes nothing
        {&Leeg, false, true}, {&Leeg, false, false},    // blank lines take the note away
    };
    for (const Stap& S : Stappen) {
        Gewijzigd = false;
        Boek().ZetPaginaNotitie(*S.Invoer);
        rt::StringList* N = nullptr;
        EXPECT_EQ(Boek().GeefPaginaNotitie(1, N), S.Notitie);
        EXPECT_EQ(Gewijzigd, S.Gewijzigd);
        EXPECT_EQ(NotitieKnop->isVisible(), S.Notitie);
        if (S.Notitie) {
            EXPECT_EQ(NotitieKnop->parentWidget(), Boek().Boek->currentWidget());
        }
    }
    rt::StringList* N = nullptr;
    EXPECT_FALSE(Boek().GeefPaginaNotitie(-1, N));
    EXPECT_FALSE(Boek().GeefPaginaNotitie(9, N));
}

// ---- messages

TEST_F(Scherm, ALabelOfACardBoxIsBoundByTheScreensAnswer) {
    StartSchermen();
    auto* Label = vq::create<TCalcLabel>(&Los(), &Los());
    TLabelKoppeling Vraag{Label, 1001, valInt};
    auto Vragen = [&] {
        return vq::sendMessage(&Los(), vq::msg::BindCardLabel, 0, reinterpret_cast<std::intptr_t>(&Vraag));
    };
    EXPECT_EQ(Vragen(), 0);  // the base binds nothing
    Int32 Variabele = 0;
    Los().LabelAntwoord = &Variabele;
    EXPECT_EQ(Vragen(), reinterpret_cast<std::intptr_t>(&Variabele));
    QWidget Geen;
    Vraag.Label = &Geen;  // not a value label
    EXPECT_EQ(Vragen(), 0);
}

TEST_F(Scherm, TheUnlockMessageEndsOneLevelOfScreenLocking) {
    StartSchermen();
    LockScherm(&Boek());
    EXPECT_FALSE(Boek().updatesEnabled());
    vq::sendMessage(&Boek(), vq::msg::UnlockOneLevel);
    EXPECT_TRUE(Boek().updatesEnabled());
}

TEST_F(Scherm, SetFocusLetsTheRefocusChooseWhenNoControlOfTheScreenHasIt) {
    TTestHoofdForm& H = StartSchermen();
    ASSERT_TRUE(H.ActiveerSubForm("Open Fout", "", -1));
    Fout().SetFocus();
    vq::processMessages();
    EXPECT_EQ(QApplication::focusWidget(), Fout().DummyKnop);
    EXPECT_FALSE(Fout().RefocusNodig);
}

TEST_F(Scherm, TheTabDirectionIsForwardsOnlyForAPart) {
    StartSchermen();
    LaatsteVerlaatRichting = 0;
    Boek().ZetTabRichting();
    EXPECT_EQ(LaatsteVerlaatRichting, 0);
    Boek().SubItem = 1;
    Boek().ZetTabRichting();
    EXPECT_EQ(LaatsteVerlaatRichting, 1);
    LaatsteVerlaatRichting = 0;
}

}  // namespace
