// The two action lists: captions, shortcuts and hints, the keys, the states after an update cycle, the
// hidden actions' menu items, and the registry of dialogs by class name.
#include "mainwindow/tests/HoofdActiesTest.h"


#include <cerrno>
#include <fstream>
#include <functional>
#include <iterator>

#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "foundation/ExtFunc.h"
#include "foundation/ui/bbResults.h"
#include "foundation/UsrData.h"
#include "framework/Notitie.h"
#include "platform/rt/Files.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Opslaggebieden.h"
#include "returndata/Persoonsgegevens.h"
#include "mainwindow/VitActionPanel.h"
#include "platform/qt/Application.h"
#include "returns/qt/Zoeken.h"
#include "sending/UitstelClient.h"

namespace fs = std::filesystem;

TEST_F(HoofdActiesTest, ActionsCarryTheirCaptionShortcutAndHint) {
    TZelHoofdForm& H = Start();
    struct Geval {
        const char* Actie;
        const char* Caption;
        QKeySequence Toets;
        const char* Hint;
    };
    const Geval Gevallen[] = {
        {"axNieuw", "Nieuw", QKeySequence(Qt::CTRL | Qt::Key_N), nullptr},
        {"axKopieren", "Kopi\xEBren", QKeySequence(Qt::CTRL | Qt::Key_C), nullptr},
        {"axVolgende", "Volgende", QKeySequence(Qt::Key_PageDown), nullptr},
        {"axAktiveerTree", "AktiveerTree", QKeySequence(Qt::ALT | Qt::Key_Return), nullptr},
        {"axShowErrorLog", "Lijst met foutmeldingen", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7), nullptr},
        {"axOverzichtAangifte", "&Overzicht aangifte", QKeySequence(Qt::ALT | Qt::Key_F1), "Overzicht aangifte"},
        {"axVerzendMeerCert", "Meerdere verzendbestanden maken (certificaten)...",
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B), nullptr},
        {"axAnnuiteitenCalculator", "Annu\xEFteitencalculator", QKeySequence(), "Bereken vereiste aflossing hypotheek "},
        {"axVrijgevenAangiften", "Vrijgeven aangiften en jaarstukken...", QKeySequence(),
         "Bestanden die ten onrechte (na een crash) gemarkeerd zijn als \"in gebruik\" vrijgeven  "},
    };
    for (const Geval& G : Gevallen) {
        QAction* A = H.Actie(G.Actie);
        ASSERT_TRUE(A) << G.Actie;
        EXPECT_EQ(vq::ansi(A->text()), G.Caption) << G.Actie;
        EXPECT_EQ(TActieLijst::Toets(A), G.Toets) << G.Actie;
        if (G.Hint) { EXPECT_EQ(vq::ansi(A->toolTip()), G.Hint) << G.Actie; }
        // Every action is the window's, so that the keys of actions in no menu work.
        EXPECT_TRUE(H.actions().contains(A)) << G.Actie;
    }
    EXPECT_EQ(FrameActieDefs().size(), 64u);
    EXPECT_EQ(ZelActieDefs().size(), 51u);
}

TEST_F(HoofdActiesTest, KeysReachTheirActionsOnceAndTheFirstOfTwoOnOneKey) {
    TZelHoofdForm& H = Start();
    int Boom = 0;
    H.OnAktiveerTree = [&] { ++Boom; };
    Neem("TdlgWaarschuwingen");
    auto Waarschuwingen = Teller(H.Actie("axWaarschuwingen"));
    auto Lokaal = Teller(H.Actie("axWarningLocaal"));
    auto Notitie = Teller(H.Actie("axNotitie"));
    auto NotitieBewerken = Teller(H.Actie("axNotitieBewerken"));
    auto MeerCert = Teller(H.Actie("axVerzendMeerCert"));
    auto Foutlog = Teller(H.Actie("axShowErrorLog"));
    // The note dialog of F8 is closed at once.
    int Notities = 0;
    BijModaal([&](QWidget* M) {
        auto* N = dynamic_cast<TfrmNotitie*>(M);
        if (!N) return false;
        ++Notities;
        QTimer::singleShot(0, N, [N] { N->setModalResult(vq::mr::Cancel); });
        return true;
    });
    QTest::keyClick(Doel(H), Qt::Key_F7);
    QTest::keyClick(Doel(H), Qt::Key_F8);
    QTest::keyClick(Doel(H), Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(Doel(H), Qt::Key_Return, Qt::AltModifier);
    QTest::keyClick(Doel(H), Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(*Waarschuwingen, 1);
    EXPECT_EQ(*Lokaal, 0);
    EXPECT_EQ(Gestart("TdlgWaarschuwingen"), 1);
    EXPECT_EQ(*Notitie, 1);
    EXPECT_EQ(*NotitieBewerken, 0);
    EXPECT_LE(Notities, 1);
    EXPECT_EQ(*MeerCert, 1);
    EXPECT_EQ(Boom, 1);
    EXPECT_EQ(*Foutlog, 1);
}

TEST_F(HoofdActiesTest, CtrlNWithItsMenuProxyRunsOnce) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    auto N = Teller(H.Actie("axNieuw"));
    QTest::keyClick(Doel(H), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(*N, 1);
    EXPECT_EQ(NieuwGetoond, 1);
    // The menu's item shows the key but holds no shortcut of its own.
    QAction* Item = nullptr;
    for (QAction* A : H.VitActionPanel1->ActionMainMenuBar()->actions().front()->menu()->actions())
        if (A->objectName() == "axNieuwItem") Item = A;
    ASSERT_TRUE(Item);
    EXPECT_EQ(Item->text(), vq::qs("&Nieuw") + "\t" + QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText));
    EXPECT_TRUE(Item->shortcuts().isEmpty());
    Item->trigger();
    EXPECT_EQ(*N, 2);
}

TEST_F(HoofdActiesTest, AHiddenActionsKeyDoesNothingUntilItShowsAgain) {
    TZelHoofdForm& H = Start();
    QAction* Algemeen = H.Actie("axAlgemeen");
    QAction* Onderwerpen = H.Actie("axHelpOnderwerpen");
    ASSERT_FALSE(Algemeen->isVisible());
    ASSERT_FALSE(Onderwerpen->isVisible());
    auto A = Teller(Algemeen);
    auto O = Teller(Onderwerpen);
    QTest::keyClick(Doel(H), Qt::Key_F6, Qt::ControlModifier);
    QTest::keyClick(Doel(H), Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(*A, 0);
    EXPECT_EQ(*O, 0);
    Algemeen->setVisible(true);
    QTest::keyClick(Doel(H), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(*A, 1);
}

TEST_F(HoofdActiesTest, WithAModalDialogOpenF2RunsNothing) {
    TZelHoofdForm& H = Start();
    auto Beheer = Teller(H.Actie("axBestandsbeheer"));
    bool Getest = false;
    BijModaal([&](QWidget* M) {
        auto* Z = dynamic_cast<TdlgZoeken*>(M);
        if (!Z) return false;
        QTimer::singleShot(0, Z, [&, Z] {
            QTest::keyClick(Z->SearchKey1, Qt::Key_F2);
            Getest = true;
            Z->bbAnnuleren->click();
        });
        return true;
    });
    QTest::keyClick(Doel(H), Qt::Key_F3);
    EXPECT_TRUE(Getest);
    EXPECT_EQ(*Beheer, 0);
}

TEST_F(HoofdActiesTest, PageDownInTheScreenTurnsThePage) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    ASSERT_TRUE(H.HuidigeSubForm);
    ASSERT_GT(H.HuidigeSubForm->PaginaAantal(), 1);
    const Int32 Voor = H.HuidigePagina();
    H.VitHoofdFrame1->ZetActieStatus();
    ASSERT_TRUE(H.Actie("axVolgende")->isEnabled());
    auto Volgende = Teller(H.Actie("axVolgende"));
    QApplication::setActiveWindow(&H);
    QTest::keyClick(Doel(H), Qt::Key_PageDown);
    EXPECT_EQ(*Volgende, 1);
    EXPECT_TRUE(H.isActiveWindow());
    EXPECT_GT(H.HuidigePagina(), Voor) << vq::ansi(Doel(H)->objectName());
}

TEST_F(HoofdActiesTest, StatesFollowTheUpdateCycle) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    // No return: nothing to print or save.
    H.VitHoofdFrame1->ZetActieStatus();
    EXPECT_FALSE(H.Actie("axAfdrukken")->isEnabled());
    EXPECT_FALSE(H.Actie("axOpslaan")->isEnabled());
    EXPECT_TRUE(H.Actie("axNieuw")->isEnabled());
    NieuweAangifte(H, "Jansen");
    H.HuidigeSubForm->HerstelStatus();
    EXPECT_TRUE(H.Actie("axAfdrukken")->isEnabled());
    EXPECT_TRUE(H.Actie("axOpslaan")->isEnabled());
    // Read-only: no save.
    H.HuidigeSubForm->ZetAlleenLezen(true);
    H.HuidigeSubForm->HerstelStatus();
    EXPECT_FALSE(H.Actie("axOpslaan")->isEnabled());
    H.HuidigeSubForm->ZetAlleenLezen(false);
    // Paste only with text on the clipboard.
    QApplication::clipboard()->clear();
    QApplication::processEvents();
    H.HuidigeSubForm->HerstelStatus();
    EXPECT_FALSE(H.Actie("axPlakken")->isEnabled());
    QApplication::clipboard()->setText("123");
    QApplication::processEvents();
    H.HuidigeSubForm->HerstelStatus();
    EXPECT_TRUE(H.Actie("axPlakken")->isEnabled());
}

TEST_F(HoofdActiesTest, NoHiddenActionShowsAMenuItemAfterTheStart) {
    TZelHoofdForm& H = Start();
    // Hidden by the start-up, the loading and the help actions.
    for (const char* Naam : {"axImporteren", "axSyncHalvertAangifte", "axMigratieManager", "axMigratie", "axAlgemeen",
                             "axVrijgevenAangiften", "axHerstelVerbinding", "axDocumentEigenschappen", "axOntdubbelen",
                             "axLogIn", "axAlmanakLinkEditor", "axInspec", "axShowTocList", "axDatabaseInfo",
                             "axGebruiker", "axInstellingenPlanning", "axEKAalert", "axEkaAlertInst",
                             "axHelpOnderwerpen"})
        EXPECT_FALSE(H.Actie(Naam)->isVisible()) << Naam;
    int Items = 0;
    std::function<void(QMenu*)> Loop = [&](QMenu* M) {
        for (QAction* A : M->actions()) {
            if (A->menu()) {
                Loop(A->menu());
                continue;
            }
            if (A->isSeparator()) continue;
            ++Items;
            QString Naam = A->objectName();
            if (Naam.endsWith("Item")) Naam.chop(4);
            QAction* Bron = H.Actie(Naam.toStdString().c_str());
            ASSERT_TRUE(Bron) << Naam.toStdString();
            EXPECT_EQ(A->isVisible(), Bron->isVisible()) << Naam.toStdString();
            EXPECT_TRUE(A->shortcuts().isEmpty() || A == Bron) << Naam.toStdString();
        }
    };
    for (QAction* Menu : H.VitActionPanel1->ActionMainMenuBar()->actions()) Loop(Menu->menu());
    EXPECT_GT(Items, 100);
}

TEST(NietBeschikbaar, TheLineNamesTheCaptionWithoutAcceleratorKeyTextOrTrailingDots) {
    struct Geval {
        const char* Caption;
        const char* Tekst;
    };
    const Geval Gevallen[] = {
        {"&Overzicht aangifte", "Overzicht aangifte is nog niet beschikbaar."},
        {"Aangifte (ex-)partner afsplitsen... ", "Aangifte (ex-)partner afsplitsen is nog niet beschikbaar."},
        {"Deze aangifte opnieuw converteren..", "Deze aangifte opnieuw converteren is nog niet beschikbaar."},
        {"Sc&hermafdruk\tAlt+F12", "Schermafdruk is nog niet beschikbaar."},
        {"Kosten && baten", "Kosten & baten is nog niet beschikbaar."},
        {"", "Dit onderdeel is nog niet beschikbaar."},
    };
    for (const Geval& G : Gevallen) EXPECT_EQ(NietBeschikbaarTekst(G.Caption), G.Tekst) << G.Caption;
}

namespace {

// A command whose work is not built yet, how it is chosen, and the one line it shows.
struct TOnbebouwd {
    const char* Actie;
    const char* MenuItem;  // the menu item's own caption that chooses it; nullptr: the action itself
    const char* Melding;
    const char* Dialoog;   // the dialog that builds it, registered as a stand-in; nullptr: a handler or a service
};

const TOnbebouwd OnbebouwdeActies[] = {
    {"axWWWRombelnet", nullptr, "Rombelnet - Professional is nog niet beschikbaar.", nullptr},
    {"axOnlineUpdateCheck", nullptr, "Online updatecheck is nog niet beschikbaar.", nullptr},
    {"axEmailAlertService", nullptr, "E-mail alertservice is nog niet beschikbaar.", nullptr},
    {"axWWWkorvalinFiscaal", nullptr, "Website is nog niet beschikbaar.", nullptr},
};

}  // namespace

// Each command says once that it is not available, before any save question or file choice, and the open
// return stays as it was (changed, open, locked by us).
TEST_F(HoofdActiesTest, EveryUnbuiltCommandSaysSoOnceBeforeItAsksAnything) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    for (const TOnbebouwd& O : OnbebouwdeActies) {
        Meldingen.clear();
        Bestandsdialogen.clear();
        Gewijzigd = true;
        // Whether the screen allows the action is the screens' rule: here it is allowed.
        H.Actie(O.Actie)->setEnabled(true);
        QAction* A = O.MenuItem ? H.findChild<QAction*>(O.MenuItem) : H.Actie(O.Actie);
        ASSERT_NE(A, nullptr) << O.Actie;
        A->trigger();
        vq::processMessages();
        ASSERT_EQ(Meldingen.size(), 1u) << O.Actie;
        EXPECT_EQ(Meldingen.front().Tekst, O.Melding) << O.Actie;
        EXPECT_EQ(Meldingen.front().Soort, mtInformation) << O.Actie;
        EXPECT_TRUE(Bestandsdialogen.empty()) << O.Actie;
        EXPECT_TRUE(Gewijzigd) << O.Actie;
        EXPECT_EQ(HuidigBestand, Naam) << O.Actie;
        EXPECT_TRUE(H.LockGehouden()) << O.Actie;
    }
    Gewijzigd = false;
}

// Once later work registers the dialog, handler or service, the same actions reach it without a word of their own.
TEST_F(HoofdActiesTest, TheSameActionsReachTheirWorkOnceItIsRegistered) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    std::map<AnsiString, int> Handlers;
    for (const TOnbebouwd& O : OnbebouwdeActies) {
        if (O.Dialoog) Neem(O.Dialoog);
        else RegistreerActieHandler(O.Actie, [&Handlers, Naam = AnsiString(O.Actie)](TVitHoofdForm&) { ++Handlers[Naam]; });
    }
    for (const char* Naam : {"axTerugkoppelingKlant", "axVerzendverslag",
                             "axAfmeldenUitstelAang", "axAfmeldenUitstelPart"}) {
        RegistreerActieHandler(Naam, [&Handlers, Naam = AnsiString(Naam)](TVitHoofdForm&) { ++Handlers[Naam]; });
        Meldingen.clear();
        H.Actie(Naam)->setEnabled(true);
        H.Actie(Naam)->trigger();
        EXPECT_EQ(Handlers[Naam], 1) << Naam;
        EXPECT_TRUE(Meldingen.empty()) << Naam;
    }
    for (const TOnbebouwd& O : OnbebouwdeActies) {
        if (!O.Dialoog) continue;
        Meldingen.clear();
        Dialogen.clear();
        H.Actie(O.Actie)->setEnabled(true);
        QAction* A = O.MenuItem ? H.findChild<QAction*>(O.MenuItem) : H.Actie(O.Actie);
        A->trigger();
        vq::processMessages();
        EXPECT_EQ(Gestart(O.Dialoog), 1) << O.Actie;
        EXPECT_EQ(Aantal("is nog niet beschikbaar."), 0) << O.Actie;
    }
    // The RTF documents shown: "Eigen tekst" writes its file and hands it to the text window.
    int Getoond = 0;
    ZelActieHooks().ToonRtfDocumenten = [&Getoond](int Modus, bool) { Getoond += Modus == 1; };
    Meldingen.clear();
    H.Actie("axEigenTekst")->trigger();
    EXPECT_EQ(Getoond, 1);
    EXPECT_EQ(Aantal("is nog niet beschikbaar."), 0);
}

// A command started outside an action (a button of a dialog) says the same with its own name; a missing
// dialog there names no action.
TEST_F(HoofdActiesTest, OutsideAnActionTheLineNamesWhatTheCodeRuns) {
    TZelHoofdForm& H = Start();
    EXPECT_EQ(DoeModaleDialoog(H, "TfrmNogNietGebouwd"), 0);
    {
        const TLopendeOpdracht Opdracht(nullptr, "Openen in de editor");
        EXPECT_FALSE(Beschikbaar(false));
    }
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[0].Tekst, "Dit onderdeel is nog niet beschikbaar.");
    EXPECT_EQ(Meldingen[1].Tekst, "Openen in de editor is nog niet beschikbaar.");
    EXPECT_EQ(LopendeOpdracht(), "Dit onderdeel");
}

TEST_F(HoofdActiesTest, NewOpenSaveAndCloseWorkFromTheirActions) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    const AnsiString Naam = NieuweAangifte(H, "Jansen");
    PersoonsTekst(0, 10021) = "Jansen";
    Gewijzigd = true;
    H.Actie("axOpslaan")->trigger();
    EXPECT_FALSE(Gewijzigd);
    // Openen: the open dialog with the return filter (cancelled here).
    H.Actie("axOpenen")->trigger();
    ASSERT_EQ(Bestandsdialogen.size(), 1u);
    EXPECT_FALSE(Bestandsdialogen.front().Opslaan);
    EXPECT_EQ(HuidigBestand, Naam);
    // Afsluiten closes the window after the current event.
    H.Actie("axAfsluiten")->trigger();
    EXPECT_TRUE(H.isVisible());
    QTest::qWait(20);
    EXPECT_FALSE(H.isVisible());
    EXPECT_FALSE(fs::exists(Lockbestand(Naam)));
}

// Once send files are placed the main form is asked to show the list of returns ready to send. An action the user
// chooses while that request waits (a key or a click is delivered after the waiting requests) runs, and the list
// does not stand in the middle of it: "Nieuw" (Ctrl+N) opens its dialog first and the list follows when the dialog
// is closed; "Afsluiten" from its menu closes the program, with no list over its end.
TEST_F(HoofdActiesTest, TheListOfReturnsReadyToSendNeverSwallowsTheActionChosenWhileItWaits) {
    struct Client : TUitstelClient {
        std::vector<std::string>* Volgorde = nullptr;
        rt::StringList KlaarstaandeAangiften() override {
            Volgorde->push_back("lijst");
            rt::StringList L;
            L.add("IB 2020    J. Jansen");
            return L;
        }
    };
    struct Geval {
        const char* Actie;
        std::vector<std::string> Volgorde;
        bool Open;  // the program still open afterwards
    };
    const Geval Gevallen[] = {{"axNieuw", {"nieuw", "lijst"}, true}, {"axAfsluiten", {"afsluiten"}, false}};
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Actie);
        ZetDitJaar("IB2020");
        TZelHoofdForm& H = Start();
        std::vector<std::string> Volgorde;
        Client C;
        C.Volgorde = &Volgorde;
        RegistreerUitstelClient(&C);
        Nieuw.push_back([&Volgorde](TfrmNieuw& D) {
            Volgorde.push_back("nieuw");
            D.bbAnnuleren->click();
        });
        vq::postMessage(&H, vq::msg::SendFilesPlaced);
        if (std::string_view(G.Actie) == "axNieuw") {
            QTest::keyClick(Doel(H), Qt::Key_N, Qt::ControlModifier);
        } else {
            QAction* Item = H.findChild<QAction*>("axAfsluitenItem");
            ASSERT_NE(Item, nullptr);
            Volgorde.push_back("afsluiten");
            Item->trigger();
        }
        // The dialogs and the list close themselves, each on its own timer.
        const auto Klaar = [&] { return Volgorde.size() >= G.Volgorde.size() && !QApplication::activeModalWidget(); };
        EXPECT_TRUE(QTest::qWaitFor(Klaar, 5000));
        for (int I = 0; I < 5; ++I) vq::processMessages();
        EXPECT_EQ(Volgorde, G.Volgorde);
        EXPECT_EQ(H.isVisible(), G.Open);
        RegistreerUitstelClient(nullptr);
        Nieuw.clear();
        StopZel();
    }
}

// Reading the list of returns ready to send can take a while (the sending program may be rewriting it), and it comes
// up of its own accord a moment after the send's OK. A key the user gives while it is read ("Nieuw", Ctrl+N, delivered
// once the program takes input again), or a moment after it was read, just as it would come up, is not swallowed by
// the list: the list waits for the user's next pause in input, so the dialog of "Nieuw" opens first and the list
// shows when it is closed.
TEST_F(HoofdActiesTest, AKeyGivenWhileTheListIsReadOrAsItComesUpRunsBeforeTheListShows) {
    constexpr const char* Titel = "Voor verzending gereedstaande aangiften";
    struct Client : TUitstelClient {
        std::function<void()> Tijdens;
        rt::StringList KlaarstaandeAangiften() override {
            Tijdens();
            rt::StringList L;
            L.add("IB 2020    J. Jansen");
            return L;
        }
    };
    // Notes the list when its window shows.
    struct Kijker : QObject {
        std::vector<std::string>* Volgorde = nullptr;
        bool eventFilter(QObject* O, QEvent* E) override {
            auto* W = qobject_cast<QWidget*>(O);
            if (E->type() == QEvent::Show && W && W->isWindow() && vq::ansi(W->windowTitle()) == Titel)
                Volgorde->push_back("lijst");
            return false;
        }
    };
    const struct {
        const char* Wanneer;
        int NaLezenMs;  // the key after the list was read (0: while it is read)
    } Gevallen[] = {{"while the list is read", 0}, {"as the list would come up", 100}};
    for (const auto& G : Gevallen) {
        SCOPED_TRACE(G.Wanneer);
        std::vector<std::string> Volgorde;
        Kijker K;
        K.Volgorde = &Volgorde;
        qApp->installEventFilter(&K);
        ZetDitJaar("IB2020");
        TZelHoofdForm& H = Start();
        Client C;
        C.Tijdens = [&] {
            Volgorde.push_back("gelezen");
            QTimer::singleShot(G.NaLezenMs, &H, [&] { QTest::keyClick(Doel(H), Qt::Key_N, Qt::ControlModifier); });
        };
        RegistreerUitstelClient(&C);
        Nieuw.push_back([&Volgorde](TfrmNieuw& D) {
            Volgorde.push_back("nieuw");
            D.bbAnnuleren->click();
        });
        vq::postMessage(&H, vq::msg::SendFilesPlaced);
        const auto Klaar = [&] { return Volgorde.size() >= 3 && !QApplication::activeModalWidget(); };
        EXPECT_TRUE(QTest::qWaitFor(Klaar, 5000));
        for (int I = 0; I < 5; ++I) vq::processMessages();
        EXPECT_EQ(Volgorde, (std::vector<std::string>{"gelezen", "nieuw", "lijst"}));
        qApp->removeEventFilter(&K);
        RegistreerUitstelClient(nullptr);
        Nieuw.clear();
        StopZel();
    }
}
