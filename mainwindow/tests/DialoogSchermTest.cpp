// Every dialog of the program on the screens an office has: 1920 by 1080 and 1366 by 768, at the scale the desktop
// sets (1, 1.5 or 2; the program then works on a screen of 960 by 540 points at twice the scale on the first, of
// 910 by 512 at one and a half times on the second). Each dialog stands with its frame inside the screen, the
// buttons that end it in view without scrolling, and whatever else it holds in view or on a surface that scrolls
// to it.
#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/HoofdActies.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Form.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/capture/NepApparaten.h"
#include "print/qt/DlgKlantRapportage.h"
#include "print/qt/PrIns.h"
#include "print/qt/SchermPrtStrList.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// A screen as the program sees it: its size in points at the desktop's scale.
struct TScherm {
    const char* Naam;
    QSize Punten;
};
constexpr TScherm Schermen[] = {
    {"1920x1080 bij 2", {960, 540}},
    {"1366x768 bij 1,5", {910, 512}},
    {"1366x768", {1366, 768}},
    {"1920x1080", {1920, 1080}},
};

// A widget's rectangle on the screen, as far as its parents show it (a scroll area's surface shows only what
// stands in its viewport).
QRect ZichtbaarDeel(const QWidget& W) {
    QRect Deel(W.mapToGlobal(QPoint(0, 0)), W.size());
    for (const QWidget* O = W.parentWidget(); O; O = O->isWindow() ? nullptr : O->parentWidget())
        Deel &= QRect(O->mapToGlobal(QPoint(0, 0)), O->size());
    return Deel;
}

// Whether a widget that does not show now can be scrolled into view: it stands on the surface of a scroll area.
bool TeBereiken(const QWidget& W) {
    for (const QWidget* O = W.parentWidget(); O && !O->isWindow(); O = O->parentWidget())
        if (auto* Gebied = qobject_cast<const QScrollArea*>(O->parentWidget() ? O->parentWidget()->parentWidget() : nullptr);
            Gebied && Gebied->widget() == O) {
            const QRect Op(W.mapTo(O, QPoint(0, 0)), W.size());
            return QRect(QPoint(0, 0), O->size()).contains(Op);
        }
    return false;
}

// The buttons that end a dialog or ask its help: in view without scrolling, wherever the dialog's content scrolls.
bool IsSluitknop(const QPushButton& Knop) {
    QString Tekst = Knop.text();
    Tekst.remove('&');
    static const QStringList Sluitend = {"OK", "Ok", "Annuleren", "Sluiten", "Help", "Doorgaan", "Terug", "Afbreken",
                                         "Ja", "Nee", "Opslaan"};
    return Sluitend.contains(Tekst.trimmed());
}

// What of a dialog does not fit the screen Scherm: its frame outside, a button that ends it out of view, another
// control neither in view nor on a surface that scrolls.
std::vector<std::string> Fouten(QWidget& Venster, const QRect& Scherm) {
    std::vector<std::string> F;
    const QRect Frame = Venster.frameGeometry();
    if (!Scherm.contains(Frame))
        F.push_back("the frame " + std::to_string(Frame.x()) + "," + std::to_string(Frame.y()) + " " +
                    std::to_string(Frame.width()) + "x" + std::to_string(Frame.height()) + " lies outside the screen");
    for (QWidget* W : Venster.findChildren<QWidget*>()) {
        if (!W->isVisible() || W->width() <= 0 || W->height() <= 0) continue;
        // The controls on the window itself and on its surfaces: what a control holds is its own.
        const QWidget* Ouder = W->parentWidget();
        const bool Los = Ouder == &Venster || (Ouder && Ouder->parentWidget() &&
                                               qobject_cast<QScrollArea*>(Ouder->parentWidget()->parentWidget()));
        if (!Los) continue;
        const QRect Deel = ZichtbaarDeel(*W);
        const QRect Geheel(W->mapToGlobal(QPoint(0, 0)), W->size());
        const bool InBeeld = Deel == Geheel && Scherm.contains(Geheel);
        const std::string Naam = W->objectName().isEmpty() ? std::string(typeid(*W).name()) : W->objectName().toStdString();
        if (auto* Knop = qobject_cast<QPushButton*>(W); Knop && IsSluitknop(*Knop)) {
            if (!InBeeld) F.push_back("the button " + Naam + " (" + vq::ansi(Knop->text()) + ") is not in view");
        } else if (!InBeeld && !TeBereiken(*W)) {
            F.push_back(Naam + " is neither in view nor on a surface that scrolls");
        }
    }
    return F;
}

struct DialoogSchermTest : ZelHoofdFormTest {
    std::vector<std::string> Gevonden;
    std::vector<std::string> Gecontroleerd;
    std::string Huidig;
    QRect Scherm;
    int Gezien = 0;

    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        RegistreerHoofdActies();
        // Every modal window is checked once it stands, and closed with Cancel.
        BijModaal([this](QWidget* M) {
            if (Huidig.empty() || qobject_cast<QMessageBox*>(M)) return false;
            ++Gezien;
            Controleer(M, 200);
            return true;
        });
    }
    void TearDown() override {
        vq::setScreenSize({});
        ZelHoofdFormTest::TearDown();
        WisDialoogRegister();
        WisActieHandlers();
        ZelActieHooks() = {};
    }
    void Controleer(QPointer<QWidget> W, int Pogingen) {
        QTimer::singleShot(20, [this, W, Pogingen] {
            if (!W) return;
            if (auto* V = dynamic_cast<TfrmSchermPrtStrList*>(W.data()); V && !V->Klaar() && Pogingen > 0) {
                Controleer(W, Pogingen - 1);
                return;
            }
            Gecontroleerd.push_back(Huidig);
            for (const std::string& F : Fouten(*W, Scherm)) Gevonden.push_back(Huidig + ": " + F);
            if (auto* Form = dynamic_cast<vq::Form*>(W.data()); Form && Form->inModalRun())
                Form->setModalResult(vq::mr::Cancel);
            else
                W->close();
        });
    }
    void Open(const std::string& Naam, const std::function<void()>& Stap) {
        Huidig = Naam;
        Gezien = 0;
        Stap();
        vq::processMessages();
        if (Gezien == 0) Gevonden.push_back(Naam + ": no window opened");
        Huidig.clear();
    }
};

// The dialogs of the registry, the print dialogs outside it and the file management, on each screen.
TEST_F(DialoogSchermTest, EveryDialogStandsInsideTheScreenWithItsButtonsInView) {
    TZelHoofdForm& H = StartMetCompletePersoon();
    SchrijfAangifte("IB2020", "Pietersen", "Pietersen", "111222333");
    // The main window on the return's overview, which has nothing to enter: every dialog may open over it.
    ASSERT_TRUE(H.ActiveerSubForm(SchermAangifte, "", 0));
    for (const TScherm& S : Schermen) {
        vq::setScreenSize(S.Punten);
        Scherm = QRect(QPoint(0, 0), S.Punten);
        const std::string Bij = std::string(" (") + S.Naam + ")";
        // The dialog of the send files last: opened without the send action's steps before it, it leaves the
        // main window's page unable to be left until another screen starts.
        std::vector<AnsiString> Namen = GeregistreerdeDialogen();
        std::stable_partition(Namen.begin(), Namen.end(), [](const AnsiString& N) { return N != "TdlgMaakVerzending"; });
        for (const AnsiString& Naam : Namen) Open(Naam + Bij, [&] { DoeModaleDialoog(H, Naam, 0); });
        Open("Bestandsbeheer" + Bij, [&] { H.Bestandsbeheer(); });
        // The dialogs the menu's actions open outside the registry.
        for (const char* Actie : {"axVoorkeuren", "axInfo", "axConverteren", "axSerieAfdrukken", "axRekenmachine"})
            Open(Actie + Bij, [&] { H.Actie(Actie)->trigger(); });
        Open("Afdrukinstellingen" + Bij, [&] { ToonAfdrukinstellingenDialoog(H); });
        Open("TdlgKlantRapportage" + Bij, [&] {
            TVitDlgForm* D = nullptr;
            H.DoeModaleDialoog(D, DlgKlasse<TdlgKlantRapportage>());
        });
        Open("TfrmZelSchermAf" + Bij, [&] {
            TAfdrukEngine& E = AfdrukEngine();
            E.Printer = std::make_unique<TNepPrinter>();
            AfdrukKeuze = {1u, 0u};
            E.NaarSchermLijst = true;
            E.NieuwScherm = true;
            E.Uitvoersoort = usScherm;
            TVitDlgForm* D = nullptr;
            H.DoeModaleDialoog(D, DlgKlasse<TfrmZelSchermAf>());
        });
    }
    std::string Verslag;
    for (const std::string& F : Gevonden) Verslag += "\n  " + F;
    EXPECT_EQ(Verslag, "");
    for (const char* Naam : {"TdlgKantoor (1920x1080 bij 2)", "TdlgKantoor (1366x768 bij 1,5)", "TfrmAfdruk (1920x1080 bij 2)",
                             "Bestandsbeheer (1366x768 bij 1,5)", "TfrmZelSchermAf (1920x1080 bij 2)",
                             "axVoorkeuren (1920x1080 bij 2)", "axConverteren (1366x768 bij 1,5)"})
        EXPECT_NE(std::find(Gecontroleerd.begin(), Gecontroleerd.end(), Naam), Gecontroleerd.end()) << Naam;
}

// The main window on a screen of 910 by 512 points (1366 by 768 pixels at one and a half times the scale) and of
// 960 by 540 (1920 by 1080 at twice): it can be made low enough for the screen with a window system's frame, it
// stands inside the screen with its frame, and its information bar along the bottom ("F7 = waarschuwingen")
// whole inside it.
TEST_F(DialoogSchermTest, TheMainWindowStandsInsideTheScreenWithItsInformationBarWhole) {
    for (const QSize Punten : {QSize(910, 512), QSize(960, 540)}) {
        SCOPED_TRACE(Punten.width());
        vq::setScreenSize(Punten);
        TZelHoofdForm& H = StartZelActief();
        vq::processMessages();
        const QRect Scherm(QPoint(0, 0), Punten);
        // The window can be made as low as the screen less a window system's frame: a title bar of 20 pixels at
        // one and a half times is 13 points, with the borders well within 30.
        EXPECT_LE(std::max(H.minimumHeight(), H.minimumSizeHint().height()) + 30, Punten.height());
        EXPECT_TRUE(Scherm.contains(H.frameGeometry()))
            << H.frameGeometry().y() << " + " << H.frameGeometry().height() << " in " << Punten.height();
        ASSERT_NE(H.InfoBalk.data(), nullptr);
        const QWidget& Balk = *H.InfoBalk;
        ASSERT_TRUE(Balk.isVisible());
        const QRect Op(Balk.mapTo(&H, QPoint(0, 0)), Balk.size());
        EXPECT_TRUE(QRect(QPoint(0, 0), H.size()).contains(Op))
            << Op.y() << " + " << Op.height() << " in a window of " << H.height();
        StopZel();
    }
}

}  // namespace
