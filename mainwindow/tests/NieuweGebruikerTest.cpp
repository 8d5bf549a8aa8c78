// What a new user meets on the main window: every entry screen's pages fill the room the window gives
// them, and every glyph button of the tool bar tells what it does.
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

#include "framework/VitActionToolBar.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/VitActionPanel.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/ZelSchermen.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"

namespace {

struct NieuweGebruikerTest : ZelHoofdFormTest {};

TEST_F(NieuweGebruikerTest, EveryScreensPagesGrowAndShrinkWithTheMainWindow) {
    TZelHoofdForm& H = StartMetAangifte();
    int Schermen = 0;
    for (const auto& [Scherm, Klasse] : ZelSchermKlassen()) {
        if (!H.ActiveerSubForm(Scherm, "", 0) || !H.HuidigeSubForm) continue;
        ++Schermen;
        SCOPED_TRACE(Scherm);
        TVitSubForm& S = *H.HuidigeSubForm;
        for (const QSize Maat : {QSize(1000, 700), QSize(1200, 900), QSize(900, 640)}) {
            H.resize(Maat);
            vq::processMessages();
            ASSERT_TRUE(S.PaginaBoek);
            // The notebook reaches the screen's right and bottom edges, and the screen its panel's.
            const QRect Boek = S.PaginaBoek->geometry();
            EXPECT_EQ(S.size(), H.FormulierContainer->size());
            EXPECT_EQ(Boek.right(), S.width() - 1) << Maat.width();
            EXPECT_EQ(Boek.bottom(), S.height() - 1) << Maat.height();
        }
    }
    EXPECT_GE(Schermen, 4);
}

// A window that changes size while hidden (maximised before it shows, restored at a saved maximised
// size) lays its panels out only when it shows: the screen follows its panel all the same.
TEST_F(NieuweGebruikerTest, TheScreenFillsItsPanelAfterTheWindowChangedSizeWhileHidden) {
    TZelHoofdForm& H = StartMetAangifte();
    ASSERT_TRUE(H.HuidigeSubForm);
    for (bool Gemaximaliseerd : {false, true}) {
        SCOPED_TRACE(Gemaximaliseerd);
        H.hide();
        vq::processMessages();
        if (Gemaximaliseerd) {
            H.showMaximized();
        } else {
            H.resize(H.width() + 300, H.height() + 250);
            H.show();
        }
        vq::processMessages();
        EXPECT_EQ(H.HuidigeSubForm->size(), H.FormulierContainer->size());
        H.showNormal();
        vq::processMessages();
    }
}

}  // namespace

namespace {

// Each glyph button of the tool bar shows its action's hint when the mouse rests on it.
TEST_F(NieuweGebruikerTest, EveryGlyphButtonOfTheToolBarShowsItsActionsHint) {
    struct Geval {
        const char* Actie;
        const char* Hint;
    };
    const Geval Gevallen[] = {
        {"axNieuw", "Nieuwe aangifte"},       {"axOpenen", "Aangifte openen"},
        {"axBestandsbeheer", "Bestandsbeheer"}, {"axOpslaan", "Aangifte opslaan"},
        {"axAfdrukken", "Afdrukken"},         {"axWaarschuwingen", "Waarschuwingen"},
        {"axRekenmachine", "Rekenmachine"},   {"axZoeken", "Zoeken"},
        {"axNotitie", "Notitie"},             {"axAlmanak", "Almanak"},
        {"axHelp", "Help bij dit scherm"},    {"axOverzichtJaarstukken", "Overzicht jaarstukken"},
        {"axWWWRombelnet", "Rombelnet - Professional"},
        {"axVerzendbestandMaken", "Verzendbestand maken, daarna verzenden of wachten met verzenden op akkoord klant"},
    };
    TZelHoofdForm& H = StartMetAangifte();
    auto* Balk = H.findChild<TVitActionToolBar*>("VitActionToolBar1");
    ASSERT_NE(Balk, nullptr);
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Actie);
        QToolButton* Knop = nullptr;
        for (QAction* A : Balk->actions())
            if (A->objectName() == G.Actie) Knop = qobject_cast<QToolButton*>(Balk->widgetForAction(A));
        ASSERT_NE(Knop, nullptr);
        ASSERT_TRUE(Knop->isVisible());
        QToolTip::hideText();
        const QPoint Midden(Knop->width() / 2, Knop->height() / 2);
        QHelpEvent Vraag(QEvent::ToolTip, Midden, Knop->mapToGlobal(Midden));
        QApplication::sendEvent(Knop, &Vraag);
        vq::processMessages();
        EXPECT_EQ(vq::ansi(QToolTip::text()), G.Hint);
    }
}

}  // namespace

namespace {

// The window's title names the return on every screen, also on the Jaarstukken screen of an enterprise that
// has no annual accounts yet.
TEST_F(NieuweGebruikerTest, TheTitleNamesTheReturnOnEveryScreen) {
    TZelHoofdForm& H = StartMetAangifte();
    const AnsiString Naam = HuidigBestand;
    ASSERT_FALSE(Naam.empty());
    int Schermen = 0;
    for (const auto& [Scherm, Klasse] : ZelSchermKlassen()) {
        if (!H.ActiveerSubForm(Scherm, "", 0)) continue;
        ++Schermen;
        const AnsiString Titel = vq::ansi(H.windowTitle());
        EXPECT_EQ(Titel.substr(Titel.size() - std::min(Titel.size(), Naam.size())), Naam) << Scherm;
    }
    EXPECT_GE(Schermen, 4);
}

}  // namespace
