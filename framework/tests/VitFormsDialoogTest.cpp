// The main form's dialog runner and the dialog base, with real dialogs on the test main form: dialogs run
// modally or kept, chains of dialogs, field changes inside them, the waiting page, activations that are
// refused, and the dialog's own keys.
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include "foundation/JaarCodes.h"
#include "framework/InfoBar.h"
#include "framework/VitCombo.h"
#include "framework/VitComps.h"
#include "framework/tests/SchermHulp.h"
#include "platform/qt/Component.h"
#include "platform/qt/Help.h"
#include "platform/qt/Printer.h"
#include "platform/rt/Files.h"

namespace {

// A dialog with one grid cell bound to its value; the cell refuses what is typed while Weiger is set. It
// counts its recalculations and keeps the start parameter it was shown with.
class TProefDialoog : public TVitDlgForm {
public:
    explicit TProefDialoog(QWidget* Ouder = nullptr) : TVitDlgForm(Ouder) {
        resize(300, 200);
        Grid = vq::create<ProefGrid>(this, this);
        Grid->setObjectName("Grid");
        Grid->setGeometry(10, 10, 200, 60);
        Kolommen(*Grid, 1, 1);
        Grid->OnExitField = [this](TKolomGrid&, const AnsiString&, bool& Mag) {
            if (Weiger) Mag = false;
        };
        Vink = vq::create<TVitCheckBox>(this, this);
        Vink->setText("Aftrek ####");
        Vink->setGeometry(10, 100, 200, 20);
    }
    ProefGrid* Grid = nullptr;
    TVitCheckBox* Vink = nullptr;
    Int32 Getal = 0;
    bool Weiger = false;
    int Berekend = 0;
    std::intptr_t Ontvangen = -1;

    void RegistreerControls() override {
        TVitDlgForm::RegistreerControls();
        KoppelGridCelGetal(0, 0, *Grid, Getal);
    }
    void Bereken() override { ++Berekend; }
    void EersteKeerTonen(std::intptr_t Parameter) override {
        Ontvangen = Parameter;
        TVitDlgForm::EersteKeerTonen(Parameter);
    }
};

// A dialog with a pick-one list bound to its text.
class TKeuzeDialoog : public TVitDlgForm {
public:
    explicit TKeuzeDialoog(QWidget* Ouder = nullptr) : TVitDlgForm(Ouder) {
        resize(300, 200);
        Keuze = vq::create<TVitComboBox>(this, this);
        Keuze->setGeometry(10, 10, 200, 22);
        Keuze->addItems({"Amsterdam", "Delft"});
    }
    TVitComboBox* Keuze = nullptr;
    AnsiString Tekst = "Delft";
    void RegistreerControls() override {
        TVitDlgForm::RegistreerControls();
        KoppelComboBoxTekst(*Keuze, 40, Tekst);
    }
};

// The child dialog, with the same bound cell.
class TKindDialoog : public TProefDialoog {
public:
    using TProefDialoog::TProefDialoog;
};

// A dialog that cannot be made.
inline vq::Cursor CursorBijMaken = vq::Cursor::Default;
class TKapotDialoog : public TVitDlgForm {
public:
    explicit TKapotDialoog(QWidget* Ouder = nullptr) : TVitDlgForm(Ouder) {
        CursorBijMaken = vq::cursor();
        throw EVitFouten("Dialoog kapot");
    }
};

// The test whose waits may act; a wait of a test that is over never acts in the next.
int DialoogRonde = 0;

// Runs Actie on the next modal dialog of class T once it is up and active; a run Actie leaves going ends
// with OK.
template <class T>
void Tijdens(std::function<void(T&)> Actie, int Pogingen = 1000, int R = -1) {
    if (R < 0) R = DialoogRonde;
    QTimer::singleShot(5, [Actie = std::move(Actie), Pogingen, R]() mutable {
        if (R != DialoogRonde) return;
        QPointer<T> D = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!D || !D->inModalRun()) {
            if (Pogingen > 0) Tijdens<T>(std::move(Actie), Pogingen - 1, R);
            else if (auto* F = dynamic_cast<vq::Form*>(QApplication::activeModalWidget())) F->setModalResult(vq::mr::Cancel);
            return;
        }
        D->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(D));
        // The activation's rebuild and refocus have run before the test puts the cursor anywhere.
        QTest::qWait(20);
        vq::processMessages();
        if (D) Actie(*D);
        if (D && D->inModalRun() && D->modalResult() == 0) D->setModalResult(vq::mr::Ok);
    });
}

void Activeer(QWidget& W) {
    W.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&W));
    vq::processMessages();
}

struct Dialogen : SchermTest {
    TInfoBar* Balk = nullptr;
    void TearDown() override {
        ++DialoogRonde;
        ZetRekenmachineFabriek({});
        SchermTest::TearDown();
    }
    TTestHoofdForm& StartDlg() {
        return StartSchermen([this](TTestHoofdForm& H) {
            H.Instellingen.Echt = true;
            // The window's information bar, which the main form finds when it builds the window.
            Balk = vq::create<TInfoBar>(&H, H.Frame);
            Balk->setGeometry(184, 610, 716, 30);
        });
    }
    // Types into the dialog's cell; Verlaten leaves the cell with Tab.
    static void Typ(TProefDialoog& D, const char* Tekst, bool Verlaten = true) {
        D.Grid->setFocus();
        D.Grid->GaNaarCel(0, 0);
        vq::processMessages();
        GridTest::Typ(Tekst);
        if (Verlaten) Toets(Qt::Key_Tab);
    }
    int Geposte = 0;
    void TelDialoogEinde(TTestHoofdForm& H) {
        vq::component(&H).hooks.onMessage = [this](vq::Message& M) {
            Geposte += M.msg == vq::msg::DialogEnded;
            return false;
        };
    }
};

// ---- the modal runner

TEST_F(Dialogen, TheModalRunnerMarksRunsAndDestroysTheDialogAndTheScreenBindsAgain) {
    ZetJaarTekstenBron([] { return TJaarTeksten{"2020", "2021", "2019", "2022"}; });
    TTestHoofdForm& H = StartDlg();
    TVitDlgForm* Variabele = nullptr;
    QPointer<TProefDialoog> Levend;
    int Binnen = 0;
    Tijdens<TProefDialoog>([&](TProefDialoog& D) {
        ++Binnen;
        Levend = &D;
        EXPECT_EQ(Variabele, &D);
        EXPECT_EQ(vq::owner(&D), &H);
        EXPECT_TRUE(D.isWindow());
        EXPECT_TRUE(D.CorrectGestart);
        EXPECT_TRUE(D.Modaal);
        EXPECT_EQ(D.Aanroeper, &H);
        EXPECT_EQ(D.Ontvangen, 77);
        EXPECT_EQ(H.HuidigeDialoog, &D);
        EXPECT_EQ(Balk->Speciaal(), "Esc - sluit venster");
        EXPECT_EQ(vq::cursor(), vq::Cursor::Default);
        // The dialog's controls hold the binding list while it runs.
        EXPECT_TRUE(AlleBindingenIn(D));
        // The year codes of its captions are replaced.
        EXPECT_EQ(vq::ansi(D.Vink->text()), "Aftrek 2020");
        D.setModalResult(6);
    });
    EXPECT_EQ(H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>(), 77), 6);
    EXPECT_EQ(Binnen, 1);
    EXPECT_EQ(Variabele, nullptr);
    EXPECT_TRUE(Levend.isNull());
    EXPECT_EQ(H.HuidigeDialoog, nullptr);
    EXPECT_EQ(Balk->Speciaal(), "");
    // The screen bound its own controls again.
    EXPECT_TRUE(AlleBindingenIn(H));
    EXPECT_EQ(HuidigForm, &H);
    ZetJaarTekstenBron({});
}

TEST_F(Dialogen, ADialogThatRaisesWhileMadeLeavesNoVariableAndTheDefaultCursor) {
    TTestHoofdForm& H = StartDlg();
    auto Ander = CreeerForm<TVitDlgForm>();
    TVitDlgForm* Variabele = Ander.get();  // whatever it held
    try {
        H.DoeModaleDialoog(Variabele, DlgKlasse<TKapotDialoog>());
        FAIL() << "no error";
    } catch (const EVitFouten& E) {
        EXPECT_STREQ(E.what(), "Dialoog kapot");
    }
    EXPECT_EQ(CursorBijMaken, vq::Cursor::Wait);
    EXPECT_EQ(Variabele, nullptr);
    EXPECT_EQ(vq::cursor(), vq::Cursor::Default);
    EXPECT_EQ(H.HuidigeDialoog, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Dialogen, APageThatMayNotBeLeftStartsNoDialog) {
    TTestHoofdForm& H = StartDlg();
    Boek().Weiger = true;
    int Gemaakt = 0;
    const TDlgKlasse Klasse = [&](QWidget* E) -> TVitDlgForm* {
        ++Gemaakt;
        return CreeerForm<TProefDialoog>(E).release();
    };
    TVitDlgForm* Variabele = nullptr;
    EXPECT_EQ(H.DoeModaleDialoog(Variabele, Klasse), 0);
    EXPECT_FALSE(H.StartDialoog(Variabele, Klasse, false));
    EXPECT_EQ(Gemaakt, 0);
    EXPECT_EQ(Variabele, nullptr);
}

TEST_F(Dialogen, StartDialoogShowsAKeptDialogAgain) {
    TTestHoofdForm& H = StartDlg();
    TVitDlgForm* Variabele = nullptr;
    ASSERT_TRUE(H.StartDialoogMetData(Variabele, DlgKlasse<TProefDialoog>(), 5, false));
    QPointer<TVitDlgForm> Eerste = Variabele;
    auto& D = *dynamic_cast<TProefDialoog*>(Variabele);
    EXPECT_TRUE(D.isVisible());
    EXPECT_FALSE(D.Modaal);
    EXPECT_EQ(D.Ontvangen, 5);
    EXPECT_EQ(vq::owner(&D), &H);
    Activeer(D);
    EXPECT_EQ(H.HuidigeDialoog, &D);
    // Escape closes it; it is kept.
    Typ(D, "1");
    Toets(Qt::Key_Escape);
    EXPECT_FALSE(D.isVisible());
    EXPECT_EQ(H.HuidigeDialoog, nullptr);
    ASSERT_TRUE(H.StartDialoog(Variabele, DlgKlasse<TProefDialoog>(), false));
    EXPECT_EQ(Variabele, Eerste.data());
    EXPECT_TRUE(D.isVisible());
    D.close();
}

// ---- changes inside dialogs

TEST_F(Dialogen, AChangeInADialogRecalculatesThatDialogAndNotTheScreen) {
    TTestHoofdForm& H = StartDlg();
    TVitDlgForm* Variabele = nullptr;
    ASSERT_TRUE(H.StartDialoog(Variabele, DlgKlasse<TProefDialoog>(), false));
    auto& D = *dynamic_cast<TProefDialoog*>(Variabele);
    Activeer(D);
    const int Scherm = Boek().Berekeningen;
    const int Voor = D.Berekend;
    Typ(D, "12");
    EXPECT_EQ(D.Getal, 12);
    EXPECT_EQ(D.Berekend, Voor + 1);
    EXPECT_EQ(Boek().Berekeningen, Scherm);
    // Its child, with the same cell: the child recalculates, not the dialog nor the screen.
    TVitDlgForm* KindVariabele = nullptr;
    ASSERT_TRUE(D.Activeerdialoog(KindVariabele, DlgKlasse<TKindDialoog>(), false));
    auto& K = *dynamic_cast<TKindDialoog*>(KindVariabele);
    EXPECT_EQ(vq::owner(&K), &H);
    EXPECT_EQ(K.Aanroeper, &D);
    EXPECT_FALSE(K.Modaal);
    Activeer(K);
    EXPECT_EQ(D.KindDialoog, &K);
    EXPECT_EQ(H.HuidigeDialoog, &D);  // the outermost of the chain
    const int Dialoog = D.Berekend, Kind = K.Berekend;
    Typ(K, "34");
    EXPECT_EQ(K.Getal, 34);
    EXPECT_EQ(K.Berekend, Kind + 1);
    EXPECT_EQ(D.Berekend, Dialoog);
    EXPECT_EQ(Boek().Berekeningen, Scherm);
    // A change that reaches the main form goes down the chain to the active dialog.
    vq::sendMessage(&H, vq::msg::FieldChanged, 0, vq::makeHighWord(1));
    EXPECT_EQ(K.Berekend, Kind + 2);
    EXPECT_EQ(D.Berekend, Dialoog);
    K.close();
    D.close();
}

// ---- activations that are refused

TEST_F(Dialogen, ARefusedDeactivationLeavesTheRefusingDialogActive) {
    TTestHoofdForm& H = StartDlg();
    TVitDlgForm* Variabele = nullptr;
    ASSERT_TRUE(H.StartDialoog(Variabele, DlgKlasse<TProefDialoog>(), false));
    auto& D = *dynamic_cast<TProefDialoog*>(Variabele);
    Activeer(D);
    D.Weiger = true;
    Typ(D, "9", false);
    H.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(D.isActiveWindow(), 2000);
    EXPECT_TRUE(D.isVisible());
    EXPECT_EQ(D.Getal, 0);
    // Accepted, the main window may have the activation.
    D.Weiger = false;
    H.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(H.isActiveWindow(), 2000);
    EXPECT_EQ(D.Getal, 9);
    D.close();
}

TEST_F(Dialogen, ReturningToAParentHidesAndUnlinksItsChildUnlessTheChildRefuses) {
    struct Geval {
        bool Verbergen;
        bool Weiger;
    };
    for (const Geval G : {Geval{true, false}, Geval{false, false}, Geval{true, true}}) {
        SCOPED_TRACE(std::to_string(G.Verbergen) + std::to_string(G.Weiger));
        TTestHoofdForm& H = StartDlg();
        TVitDlgForm* Variabele = nullptr;
        ASSERT_TRUE(H.StartDialoog(Variabele, DlgKlasse<TProefDialoog>(), false));
        auto& D = *dynamic_cast<TProefDialoog*>(Variabele);
        Activeer(D);
        TVitDlgForm* KindVariabele = nullptr;
        ASSERT_TRUE(D.Activeerdialoog(KindVariabele, DlgKlasse<TKindDialoog>(), false));
        auto& K = *dynamic_cast<TKindDialoog*>(KindVariabele);
        K.VerbergBijTerugkeer = G.Verbergen;
        Activeer(K);
        ASSERT_EQ(D.KindDialoog, &K);
        // One child at a time.
        TVitDlgForm* Tweede = nullptr;
        EXPECT_FALSE(D.Activeerdialoog(Tweede, DlgKlasse<TKindDialoog>(), false));
        EXPECT_EQ(D.DoeModaleDialoog(Tweede, DlgKlasse<TKindDialoog>()), 0);
        EXPECT_EQ(Tweede, nullptr);
        K.Weiger = G.Weiger;
        Typ(K, "4", false);
        D.activateWindow();
        if (G.Weiger) {
            // The child keeps the activation and the parent stays inactive.
            QTRY_VERIFY_WITH_TIMEOUT(K.isActiveWindow(), 2000);
            EXPECT_FALSE(D.isActiveWindow());
            EXPECT_EQ(D.KindDialoog, &K);
            EXPECT_TRUE(K.isVisible());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(D.isActiveWindow(), 2000);
            EXPECT_EQ(D.KindDialoog, nullptr);
            EXPECT_EQ(K.isVisible(), !G.Verbergen);
            EXPECT_EQ(K.Getal, 4);
            // The parent is built again: the binding list is its own.
            EXPECT_TRUE(AlleBindingenIn(D));
        }
        K.Weiger = false;
        Stop();
    }
}

TEST_F(Dialogen, AModalChildLeavesItsParentWithItsOwnBindings) {
    TTestHoofdForm& H = StartDlg();
    int KindKlaar = 0;
    Tijdens<TProefDialoog>([&](TProefDialoog& D) {
        Tijdens<TKindDialoog>([&](TKindDialoog& K) {
            EXPECT_EQ(K.Aanroeper, &D);
            EXPECT_EQ(vq::owner(&K), &D);
            EXPECT_EQ(D.KindDialoog, &K);
            EXPECT_EQ(H.HuidigeDialoog, &D);
            Typ(K, "8");
            ++KindKlaar;
        });
        TVitDlgForm* Kind = nullptr;
        EXPECT_EQ(D.DoeModaleDialoog(Kind, DlgKlasse<TKindDialoog>()), vq::mr::Ok);
        EXPECT_EQ(Kind, nullptr);
        vq::processMessages();
        EXPECT_EQ(D.KindDialoog, nullptr);
        EXPECT_TRUE(AlleBindingenIn(D));
        EXPECT_EQ(H.HuidigeDialoog, &D);
    });
    TVitDlgForm* Variabele = nullptr;
    H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>());
    EXPECT_EQ(KindKlaar, 1);
}

TEST_F(Dialogen, AKeptChildOfAModalDialogTakesInput) {
    TTestHoofdForm& H = StartDlg();
    TVitDlgForm* KindVariabele = nullptr;
    bool Klaar = false;
    Tijdens<TProefDialoog>([&](TProefDialoog& D) {
        ASSERT_TRUE(D.Activeerdialoog(KindVariabele, DlgKlasse<TKindDialoog>(), false));
        auto& K = *dynamic_cast<TKindDialoog*>(KindVariabele);
        // Owned by the main form, it outlives the modal dialog; its window belongs to the modal dialog's, so
        // that the modal run does not block it.
        EXPECT_EQ(vq::owner(&K), &H);
        ASSERT_NE(K.windowHandle(), nullptr);
        EXPECT_EQ(K.windowHandle()->transientParent(), D.windowHandle());
        Activeer(K);
        EXPECT_EQ(K.windowHandle()->transientParent(), D.windowHandle());
        EXPECT_TRUE(K.isActiveWindow());
        Typ(K, "2");
        EXPECT_EQ(K.Getal, 2);
        K.close();
        Activeer(D);
        Klaar = true;
    });
    TVitDlgForm* Variabele = nullptr;
    H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>());
    EXPECT_TRUE(Klaar);
    ASSERT_NE(KindVariabele, nullptr);
    delete KindVariabele;
}

// ---- the waiting page, the screen switch, the end of a dialog

TEST_F(Dialogen, APageAskedForWhileADialogIsOpenIsShownWhenItEnds) {
    struct Geval {
        Int32 Gevraagd;
        Int32 Pagina;
    };
    // Page 2 is hidden: the screen stays where it was.
    for (const Geval G : {Geval{3, 3}, Geval{0, 0}, Geval{2, 0}}) {
        SCOPED_TRACE(G.Gevraagd);
        TTestHoofdForm& H = StartDlg();
        ASSERT_EQ(H.HuidigePagina(), 0);
        const int Herstel = Boek().Berekeningen;
        Tijdens<TProefDialoog>([&](TProefDialoog&) {
            H.ZetPagina(G.Gevraagd);
            EXPECT_EQ(H.WachtendePagina, G.Gevraagd);
            EXPECT_EQ(H.HuidigePagina(), 0);
        });
        TVitDlgForm* Variabele = nullptr;
        H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>());
        EXPECT_EQ(H.HuidigePagina(), G.Pagina);
        EXPECT_EQ(H.WachtendePagina, -1);
        EXPECT_GT(Boek().Berekeningen, Herstel);  // the screen was restored
        EXPECT_TRUE(AlleBindingenIn(H));
        Stop();
    }
}

TEST_F(Dialogen, ASuccessfulScreenSwitchClosesTheModalDialogWithOk) {
    TTestHoofdForm& H = StartDlg();
    bool Gewisseld = false;
    Tijdens<TProefDialoog>([&](TProefDialoog& D) {
        Gewisseld = H.ActiveerSubForm("Los", "", -1);
        EXPECT_EQ(D.modalResult(), vq::mr::Ok);
    });
    TVitDlgForm* Variabele = nullptr;
    EXPECT_EQ(H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>()), vq::mr::Ok);
    EXPECT_TRUE(Gewisseld);
    EXPECT_EQ(H.HuidigeSubForm, &Los());
    EXPECT_EQ(H.HuidigeDialoog, nullptr);
}

TEST_F(Dialogen, ClosingADialogOfTheMainFormPostsOneEndMessage) {
    TTestHoofdForm& H = StartDlg();
    TelDialoogEinde(H);
    Tijdens<TProefDialoog>([&](TProefDialoog& D) {
        Typ(D, "5");
        Toets(Qt::Key_Escape);
    });
    TVitDlgForm* Variabele = nullptr;
    EXPECT_EQ(H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>()), vq::mr::Cancel);
    vq::processMessages();
    EXPECT_EQ(Geposte, 1);
    // A kept dialog the same way.
    Geposte = 0;
    ASSERT_TRUE(H.StartDialoog(Variabele, DlgKlasse<TProefDialoog>(), false));
    Activeer(*Variabele);
    Toets(Qt::Key_Escape);
    vq::processMessages();
    EXPECT_EQ(Geposte, 1);
    EXPECT_FALSE(Variabele->isVisible());
    // A dialog that a dialog started posts nothing to the main form.
    Geposte = 0;
    ASSERT_TRUE(H.StartDialoog(Variabele, DlgKlasse<TProefDialoog>(), false));
    Activeer(*Variabele);
    TVitDlgForm* Kind = nullptr;
    ASSERT_TRUE(Variabele->Activeerdialoog(Kind, DlgKlasse<TKindDialoog>(), false));
    Activeer(*Kind);
    Kind->close();
    vq::processMessages();
    EXPECT_EQ(Geposte, 0);
    vq::component(&H).hooks.onMessage = nullptr;
    Variabele->close();
}

TEST_F(Dialogen, EscapeWithARefusedValueKeepsTheDialogOpen) {
    TTestHoofdForm& H = StartDlg();
    int Stappen = 0;
    Tijdens<TProefDialoog>([&](TProefDialoog& D) {
        ++Stappen;
        D.Weiger = true;
        Typ(D, "7", false);
        Toets(Qt::Key_Escape);
        EXPECT_EQ(D.modalResult(), 0);
        EXPECT_TRUE(D.inModalRun());
        EXPECT_TRUE(Getoond(D.Grid->Foutmelding));
        D.Weiger = false;
        Toets(Qt::Key_Escape);
        EXPECT_EQ(D.modalResult(), vq::mr::Cancel);
        EXPECT_EQ(D.Getal, 7);
    });
    TVitDlgForm* Variabele = nullptr;
    EXPECT_EQ(H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>()), vq::mr::Cancel);
    EXPECT_EQ(Stappen, 1);
}

// Every way out of a dialog first commits the field in use, a list box as a grid cell: Escape takes what
// the box shows.
TEST_F(Dialogen, EscapeTakesWhatTheListBoxInUseShows) {
    TTestHoofdForm& H = StartDlg();
    int Stappen = 0;
    Tijdens<TKeuzeDialoog>([&](TKeuzeDialoog& D) {
        ++Stappen;
        D.Keuze->setFocus();
        vq::processMessages();
        Toets(Qt::Key_Delete);
        ASSERT_EQ(D.Tekst, "Delft");
        Toets(Qt::Key_Escape);
        EXPECT_EQ(D.modalResult(), vq::mr::Cancel);
        EXPECT_EQ(D.Tekst, "");
    });
    TVitDlgForm* Variabele = nullptr;
    EXPECT_EQ(H.DoeModaleDialoog(Variabele, DlgKlasse<TKeuzeDialoog>()), vq::mr::Cancel);
    EXPECT_EQ(Stappen, 1);
}

TEST_F(Dialogen, ADialogThatGoesWhileTheMainFormKnowsItEndsTheChain) {
    TTestHoofdForm& H = StartDlg();
    TVitDlgForm* Variabele = nullptr;
    ASSERT_TRUE(H.StartDialoog(Variabele, DlgKlasse<TProefDialoog>(), false));
    Activeer(*Variabele);
    ASSERT_EQ(H.HuidigeDialoog, Variabele);
    delete Variabele;
    EXPECT_EQ(H.HuidigeDialoog, nullptr);
    EXPECT_EQ(Balk->Speciaal(), "");
    EXPECT_TRUE(AlleBindingenIn(H));
}

// ---- creation and keys

TEST_F(Dialogen, ADialogMadeAtFontSizeTwelveIsScaledFromNine) {
    TTestHoofdForm& H = StartDlg();
    TVoorkeuren V = H.Voorkeuren();
    V.FormGrootte = 12;
    H.VerwerkFont(V);
    ASSERT_EQ(H.FontGrootte, 12);
    Tijdens<TProefDialoog>([&](TProefDialoog& D) {
        // 300 x 12 / 9 = 400; 200 x 12 / 9 = 266.7, rounded as the class library does: 267.
        EXPECT_EQ(D.width(), 400);
        EXPECT_EQ(D.height(), 267);
        EXPECT_EQ(D.Vink->y(), 133);  // 100 x 12 / 9 = 133.3
    });
    TVitDlgForm* Variabele = nullptr;
    H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>());
    // At size nine nothing is scaled.
    V.FormGrootte = 9;
    H.VerwerkFont(V);
    Tijdens<TProefDialoog>([&](TProefDialoog& D) {
        EXPECT_EQ(D.width(), 300);
        EXPECT_EQ(D.height(), 200);
    });
    H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>());
}

class Rekenaar : public vq::Form {
public:
    using vq::Form::Form;
    static inline int Getoond = 0;
};

TEST_F(Dialogen, TheDialogsKeys) {
    TTestHoofdForm& H = StartDlg();
    Rekenaar::Getoond = 0;
    ZetRekenmachineFabriek([](QWidget* E) {
        ++Rekenaar::Getoond;
        auto R = std::make_unique<Rekenaar>(E);
        QTimer::singleShot(0, R.get(), [F = R.get()] { F->setModalResult(vq::mr::Cancel); });
        return R;
    });
    std::vector<vq::HelpRequest> Hulp;
    auto VorigeHulp = vq::setHelpViewer([&](const vq::HelpRequest& R) { Hulp.push_back(R); });
    Tijdens<TProefDialoog>([&](TProefDialoog& D) {
        // F5 outside the grid (the grid has its own): the field in use is committed, then the main form's
        // calculator.
        Typ(D, "3");
        D.Vink->setFocus();
        vq::processMessages();
        ASSERT_EQ(QApplication::focusWidget(), D.Vink);
        Toets(Qt::Key_F5);
        EXPECT_EQ(Rekenaar::Getoond, 1);
        EXPECT_EQ(D.Getal, 3);
        Activeer(D);
        D.Vink->setFocus();
        vq::processMessages();
        // Shift+F5: the diagnosis.
        Toets(Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_TRUE(Spoor("U heeft Shift+F5 ingedrukt !!!"));
        // F1: the dialog's help, once.
        HelpOnderwerp = "dialoog";
        Toets(Qt::Key_F1);
        ASSERT_EQ(Hulp.size(), 1u);
        EXPECT_EQ(Hulp[0].topic, "dialoog");
        // Alt+F12: a picture of the dialog, after the question (here to a PDF file, cancelled).
        const AnsiString Pdf = pad(root / "scherm.pdf");
        vq::printer::setPdfFile(Pdf);
        Meldingen.clear();
        Antwoorden = {mrCancel};
        Toets(Qt::Key_F12, Qt::AltModifier);
        EXPECT_TRUE(Getoond("Afdruk scherm naar " + Pdf + "?"));
        EXPECT_FALSE(rt::files::fileExists(Pdf));
        vq::printer::setPdfFile({});
        EXPECT_TRUE(D.inModalRun());
    });
    TVitDlgForm* Variabele = nullptr;
    H.DoeModaleDialoog(Variabele, DlgKlasse<TProefDialoog>());
    vq::setHelpViewer(VorigeHulp);
    HelpOnderwerp.clear();
}

}  // namespace
