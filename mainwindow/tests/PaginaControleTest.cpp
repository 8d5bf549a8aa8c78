// The page check itself, on a page of one caption and the cell beside it: a page that binds nothing that
// shows on it fails, as does a page named as having nothing to enter that takes input after all, and a page
// the walk cannot show is named; the counts tell a walk how much it checked.
#include <gtest/gtest.h>

#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/KolSGrid32.h"
#include "framework/SchermBouw.h"
#include "framework/VitLabel.h"
#include "mainwindow/tests/PaginaControle.h"
#include "platform/qt/Application.h"

namespace {

using paginacontrole::TInvoer;
using paginacontrole::TPaginaControle;

// The page "Bedrag": the caption "Bedrag" level with the one cell of kgBedrag.
struct TBladBedrag {
    std::unique_ptr<QWidget> Blad = std::make_unique<QWidget>();
    TKolomGrid* G = nullptr;
    TNewLabel* Kop = nullptr;
    Int32 Bedrag = 0;

    TBladBedrag() {
        Blad->resize(400, 100);
        G = schermbouw::Grid(Blad.get(), Blad.get(), "kgBedrag", 200, 20, valInt, 9);
        const std::array<schermbouw::TRijKop, 1> Koppen{{{"LBedrag", "Bedrag"}}};
        Kop = schermbouw::RijKoppen(Blad.get(), *G, 10, Koppen).front();
        Blad->show();
        vq::processMessages();
    }
};

// How the page stands, and what the check says of it.
struct TGeval {
    const char* Wat;
    bool Gebonden;     // the cell is bound with its caption
    bool Invoer;       // the cell takes input (not read-only)
    bool Getoond;      // the cell shows on the page
    TInvoer Soort;     // what the walk says of the page
    int TelGebonden;   // bindings counted as checked
    std::vector<std::string> Fouten;
};

TEST(PaginaControleTest, APageThatChecksNothingFails) {
    const TGeval Gevallen[] = {
        {"a bound cell", true, true, true, TInvoer::Verwacht, 1, {}},
        {"its binding removed", false, true, true, TInvoer::Verwacht, 0,
         {"Bedrag (aangever): records no binding, so nothing on it was checked, though kgBedrag takes input"}},
        {"bound, but the cell hidden", true, true, false, TInvoer::Verwacht, 0,
         {"Bedrag (aangever): records no binding, so nothing on it was checked"}},
        {"results only, named so", false, false, true, TInvoer::Geen, 0, {}},
        {"named so, yet the cell takes input", false, true, true, TInvoer::Geen, 0,
         {"Bedrag (aangever): has nothing to enter, yet kgBedrag takes input"}},
        {"named so, yet the cell is bound", true, false, true, TInvoer::Geen, 1,
         {"Bedrag (aangever): has nothing to enter, yet binds kgBedrag"}},
    };
    for (const TGeval& V : Gevallen) {
        SCOPED_TRACE(V.Wat);
        TBladBedrag B;
        B.G->ZetAlleenLezen(!V.Invoer);
        if (V.Gebonden) schermbouw::KoppelGetal(B.Kop, *B.G, 0, 0, B.Bedrag);
        B.G->setVisible(V.Getoond);
        vq::processMessages();
        TPaginaControle C;
        C.Controleer(B.Blad.get(), schermbouw::Definitie(B.Blad.get()), {}, "Bedrag (aangever)", V.Soort);
        EXPECT_EQ(C.Fouten, V.Fouten) << C.Verslag();
        EXPECT_EQ(C.Paginas, 1);
        EXPECT_EQ(C.Gebonden, V.TelGebonden);
    }
}

// A walk counts the pages it checked, and a page it cannot show is a fault that names it.
TEST(PaginaControleTest, AWalkCountsItsPagesAndNamesThePageItCannotShow) {
    TBladBedrag B;
    schermbouw::KoppelGetal(B.Kop, *B.G, 0, 0, B.Bedrag);
    TPaginaControle C;
    C.Controleer(B.Blad.get(), schermbouw::Definitie(B.Blad.get()), {}, "Bedrag (aangever)");
    C.NietGetoond("Zorgtoeslag (echtpaar)");
    C.Controleer(B.Blad.get(), schermbouw::Definitie(B.Blad.get()), {}, "Bedrag (echtpaar)");
    EXPECT_EQ(C.Paginas, 2);
    EXPECT_EQ(C.Gebonden, 2);
    EXPECT_EQ(C.Fouten, std::vector<std::string>{"Zorgtoeslag (echtpaar): cannot be shown"}) << C.Verslag();
}

}  // namespace
