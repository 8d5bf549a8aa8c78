// A new user's walk over the main window: every menu item and tool-bar button that can be chosen with a
// return open is chosen once, and each one answers: it opens a window, shows a message or does its work
// where the user sees it (another screen or page, the help, the clipboard). None stays silent.
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>
#include <set>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/VitActionPanel.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "print/AfdrukEngine.h"
#include "print/capture/NepApparaten.h"
#include "returndata/Persoonsgegevens.h"
#include "tools/qt/KwoRSSReader.h"

namespace {

// What one choice showed or did.
struct TMenurondgangAntwoord {
    int Vensters = 0;       // modal windows
    int Losse = 0;          // windows of their own
    int Meldingen = 0;      // message boxes, results, choices and file dialogs
    int Help = 0;           // help requests
    bool Scherm = false;    // another screen or page
    bool Bewerkt = false;   // the clipboard or the field with the cursor changed
    bool Opgeslagen = false;
    bool Vergrendeld = false;  // the return became read-only, or editable again
    bool Iets() const {
        return Vensters + Losse + Meldingen + Help > 0 || Scherm || Bewerkt || Opgeslagen || Vergrendeld;
    }
};

struct MenuRondgangTest : ZelHoofdFormTest {
    int Vensters = 0;
    int HelpVragen = 0;
    vq::HelpViewer VorigeHelp;

    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        RegistreerHoofdActies();
        // The program's news reader, as the program block registers it (the fixture clears it after each test).
        RegistreerNieuws();
        // Every modal window is closed as the user would close it without choosing: Cancel, or its frame.
        BijModaal([this](QWidget* M) {
            if (qobject_cast<QMessageBox*>(M)) return false;
            ++Vensters;
            QTimer::singleShot(20, M, [M] {
                if (auto* F = dynamic_cast<vq::Form*>(M); F && F->inModalRun()) F->setModalResult(vq::mr::Cancel);
                else M->close();
            });
            return true;
        });
        AfdrukEngine().Printer = std::make_unique<TNepPrinter>();
    }
    void TearDown() override {
        vq::setHelpViewer(VorigeHelp);
        ZelHoofdFormTest::TearDown();
        WisDialoogRegister();
        WisActieHandlers();
        ZelActieHooks() = {};
    }
    int MeldingenNu() const {
        return static_cast<int>(Meldingen.size() + Resultaten.size() + Keuzevensters.size() + Bestandsdialogen.size() +
                                Platformmeldingen.size());
    }
    static QString VeldTekst() {
        auto* E = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return E ? E->text() : QString();
    }
    // Chooses the action and lets everything it started run out; windows of its own are closed again.
    TMenurondgangAntwoord Kies(TZelHoofdForm& H, QAction* A) {
        std::set<QWidget*> Open;
        for (QWidget* W : QApplication::topLevelWidgets())
            if (W->isVisible()) Open.insert(W);
        const int V0 = Vensters + NieuwGetoond, M0 = MeldingenNu(), H0 = HelpVragen;
        const TVitSubForm* Scherm0 = H.HuidigeSubForm;
        const Int32 Pagina0 = Scherm0 ? Scherm0->HuidigePagina : -1;
        const QString Klembord0 = QApplication::clipboard()->text(), Veld0 = VeldTekst();
        const bool Gewijzigd0 = Gewijzigd, AlleenLezen0 = H.AlleenLezen;
        A->trigger();
        TMenurondgangAntwoord R;
        const auto Meet = [&] {
            R.Vensters = Vensters + NieuwGetoond - V0;
            R.Meldingen = MeldingenNu() - M0;
            R.Help = HelpVragen - H0;
            R.Scherm = H.HuidigeSubForm != Scherm0 || (H.HuidigeSubForm && H.HuidigeSubForm->HuidigePagina != Pagina0);
            R.Bewerkt = QApplication::clipboard()->text() != Klembord0 || VeldTekst() != Veld0;
            R.Opgeslagen = Gewijzigd0 && !Gewijzigd;
            R.Vergrendeld = H.AlleenLezen != AlleenLezen0;
            R.Losse = 0;
            for (QWidget* W : QApplication::topLevelWidgets())
                R.Losse += W->isVisible() && !Open.count(W) && !qobject_cast<QMenu*>(W);
            return R.Iets();
        };
        // Work handed to a helper program or thread answers a little later: its answer is waited for.
        // Only waited for: the measurement below judges.
        (void)QTest::qWaitFor(Meet, 5000);
        vq::processMessages();
        Meet();
        for (QWidget* W : QApplication::topLevelWidgets())
            if (W->isVisible() && !Open.count(W) && !qobject_cast<QMenu*>(W)) W->close();
        vq::processMessages();
        return R;
    }
    void Toon(const char* Naam, const TMenurondgangAntwoord& R) {
        std::printf("KEUZE %s: vensters %d losse %d meldingen %d help %d scherm %d bewerkt %d opgeslagen %d vergrendeld %d\n",
                    Naam, R.Vensters, R.Losse, R.Meldingen, R.Help, R.Scherm, R.Bewerkt, R.Opgeslagen, R.Vergrendeld);
    }
};

TEST_F(MenuRondgangTest, EveryMenuItemAndToolBarButtonAnswers) {
    // The personal data complete, so that every screen can be reached.
    TZelHoofdForm& H = StartMetCompletePersoon();
    ASSERT_TRUE(PersoonsgegevensCompleet);
    H.ActiveerSubForm("Aangifte", "", 0);
    vq::processMessages();
    // The program's own help viewer is set at the start.
    VorigeHelp = vq::setHelpViewer([this](const vq::HelpRequest&) { ++HelpVragen; });

    // The return saved as entered, so that no choice asks to save it and a new or opened return that is
    // cancelled leaves it as it is.
    ASSERT_TRUE(H.Opslaan());
    ASSERT_FALSE(Gewijzigd);

    std::vector<QAction*> Keuzes;
    std::function<void(QMenu*)> Loop = [&](QMenu* M) {
        for (QAction* A : M->actions()) {
            if (A->menu()) Loop(A->menu());
            else if (!A->isSeparator()) Keuzes.push_back(A);
        }
    };
    for (QAction* Menu : H.VitActionPanel1->ActionMainMenuBar()->actions()) Loop(Menu->menu());
    auto* Balk = H.findChild<QToolBar*>("VitActionToolBar1");
    ASSERT_NE(Balk, nullptr);
    for (QAction* A : Balk->actions())
        if (!A->isSeparator() && !A->objectName().isEmpty()) Keuzes.push_back(A);

    // The editing commands work on the field with the cursor: the surname, its text selected.
    std::set<std::string> Gedaan;
    ASSERT_TRUE(H.ActiveerSubForm("Persoon", "", 0));
    vq::processMessages();
    auto* Achternaam = H.HuidigeSubForm->findChild<QWidget*>("kgAchternaam");
    ASSERT_NE(Achternaam, nullptr);
    H.activateWindow();
    QApplication::setActiveWindow(&H);
    vq::processMessages();
    Achternaam->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    auto* Veld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(Veld, nullptr);
    Veld->selectAll();
    QApplication::clipboard()->clear();
    // The last paste puts back what the undo took away.
    for (const char* Naam : {"axKopierenItem", "axKnippenItem", "axPlakkenItem", "axOngedaanMakenItem", "axPlakkenItem"}) {
        QAction* A = H.findChild<QAction*>(Naam);
        ASSERT_NE(A, nullptr) << Naam;
        Gedaan.insert(Naam);
        // Each is offered as soon as it can do something: paste once there is text, undo once there was an edit.
        ASSERT_TRUE(A->isEnabled()) << Naam;
        const TMenurondgangAntwoord R = Kies(H, A);
        Toon(Naam, R);
        EXPECT_TRUE(R.Bewerkt) << Naam;
    }
    // Escape leaves the field as it was stored.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    vq::processMessages();
    EXPECT_EQ(PersoonsTekst(0, 10021), "Jansen");

    int Gekozen = 0;
    for (QAction* A : Keuzes) {
        const std::string Naam = A->objectName().toStdString();
        // Closing the window ends the walk: it is chosen last.
        if (Gedaan.count(Naam) || Naam == "axAfsluitenItem") continue;
        // Each choice starts from the Aangifte screen (the Aangifte action from the Persoon screen), unchanged;
        // a save from a changed return.
        H.ActiveerSubForm(Naam.rfind("axAangifte", 0) == 0 ? "Persoon" : "Aangifte", "", 0);
        vq::processMessages();
        Gewijzigd = Naam.rfind("axOpslaan", 0) == 0;
        if (!A->isVisible() || !A->isEnabled()) continue;
        ++Gekozen;
        const TMenurondgangAntwoord R = Kies(H, A);
        Toon(Naam.c_str(), R);
        EXPECT_TRUE(R.Iets()) << Naam;
        ASSERT_EQ(HuidigBestand, pad(root / "IB2020" / "Jansen")) << Naam;
        // Locked, the return is unlocked again by its own menu item before the walk goes on.
        if (H.AlleenLezen) {
            QAction* Ontgrendel = H.findChild<QAction*>("axOntgrendelItem");
            ASSERT_TRUE(Ontgrendel && Ontgrendel->isVisible() && Ontgrendel->isEnabled()) << Naam;
            const TMenurondgangAntwoord O = Kies(H, Ontgrendel);
            Toon("axOntgrendelItem", O);
            EXPECT_TRUE(O.Vergrendeld);
            ++Gekozen;
        }
    }
    EXPECT_GE(Gekozen, 75);
    // No command reports work done that it did not do: the walk's return was not converted, sent or printed.
    for (const auto& M : Meldingen)
        for (const char* Succes : {"gelukt", "succesvol", "geconverteerd", "verzonden naar", "naar de printer"})
            EXPECT_EQ(rt::lowerCase(M.Tekst).find(Succes), AnsiString::npos) << M.Tekst;
    // Closing the window with changes asks first; Cancel keeps it open.
    QAction* Afsluiten = H.findChild<QAction*>("axAfsluitenItem");
    ASSERT_TRUE(Afsluiten && Afsluiten->isVisible() && Afsluiten->isEnabled());
    Gewijzigd = true;
    Antwoorden.push_back(mrCancel);
    const TMenurondgangAntwoord R = Kies(H, Afsluiten);
    Toon("axAfsluitenItem", R);
    EXPECT_EQ(R.Meldingen, 1);
    EXPECT_TRUE(H.isVisible());
    Gewijzigd = false;
}

}  // namespace
