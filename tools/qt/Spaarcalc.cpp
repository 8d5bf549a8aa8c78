/*
 * Lets the user choose which of five savings values is computed from the others, and lays the
 * window out around that choice. The inputs are bound to one shared state, whose TeBerekenen holds
 * the item number of the computed value; SpaarItemVanRij and RijVanItem translate between item
 * numbers and screen rows. A button click moves the read-only, bold row to the new choice, places
 * the rows again and recalculates. Bereken passes the state to BerekenSpaaritem and shows from its
 * result what could be computed.
 */
#include "tools/qt/Spaarcalc.h"

#include "foundation/VarList.h"
#include "framework/GraphBtn.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "tools/Spaarcalc.h"
#include "tools/qt/Calculatorhulp.h"

namespace {

constexpr int SpaarGridX = 170;
// The label top of the computed row, apart from the four input rows above it.
constexpr int SpaarBerekendTop = 114;
// The label tops of the four input rows, handed out from top to bottom by PlaatsRijen.
constexpr std::array<int, 4> SpaarAndereTops{12, 30, 48, 66};
// Per screen row: the item it holds.
constexpr std::array<std::uint8_t, TfrmSparen::AantalRijen> SpaarItemVanRij{0, 2, 3, 4, 1};

void SpaarVet(TNewLabel* L, bool Vet) { L->SetFontStijl(Vet ? fsBold : 0); }

}  // namespace

// Searches the row table backwards: item 1 is found in row 4, item 2 in row 1. An unknown number
// also gives row 4, so the result can be used as an index without a check.
int TfrmSparen::RijVanItem(int Item) {
    for (int r = 0; r < AantalRijen; ++r)
        if (SpaarItemVanRij[static_cast<std::size_t>(r)] == Item) return r;
    return 4;
}

TfrmSparen::TfrmSparen(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("frmSparen");
    setWindowTitle(vq::qs("Halvert Spaarcalculator"));
    resize(397, 184);
    ZetVlakKleur(this, 0xE0F0F0);  // RGB (240, 240, 224)
    OuderKleur = false;
    setFont(vq::makeFont("Arial", 10));
    using calculator::Grid;
    using calculator::Label;
    struct Rij {
        const char* Opschrift;
        const char* Grid;
        TvalType Soort;
        std::int16_t Lengte;
        const char* Hint;
        const char* Knop;
        const char* KnopTekst;
    };
    // The order must match SpaarItemVanRij and the named pointers set after the loop, because rows
    // are found by index everywhere else.
    static constexpr Rij Rijen[AantalRijen] = {
        {"Beginkapitaal", "kgBeginkapitaal", valInt, 10, "Het kapitaal waarmee u begint te sparen ",
         "spbbeginkapitaal", "beginkapitaal"},
        {"Spaarbedrag per maand", "kgSpaarbedrag", valInt, 5,
         "Het bedrag dat u elke maand aan uw startkapitaal toevoegt", "spbSpaarbedrag", "spaarbedrag"},
        {"Effectieve rente per jaar", "kgRente", valExt, 2, "De rente die u bij uw bank voor uw spaargeld ontvangt",
         "spbRente", "rente"},
        {"Looptijd ", "kgLooptijd", valPosInt, 3, "Het aantal maanden dat u spaart", "spbLooptijd", "looptijd"},
        {"Eindkapitaal", "kgEindkapitaal", valInt, 10, "Het bedrag dat u bereikt door te sparen", "spbEindkapitaal",
         "eindkapitaal"},
    };
    for (int r = 0; r < AantalRijen; ++r) {
        const Rij& R = Rijen[r];
        Opschriften[r] = Label(this, "", R.Opschrift, 8, 12 + 18 * r);
        Grids[r] = Grid(this, R.Grid, SpaarGridX, 9 + 18 * r, R.Soort, R.Lengte);
        // Rows 18 pixels apart: the grids are no higher.
        Grids[r]->SetDefaultRowHeight(15);
        Grids[r]->setToolTip(vq::qs(R.Hint));
        if (R.Soort == valExt) Grids[r]->Kol(0).SetDecs(1);
        Knoppen[r] = vq::create<TSpecBtn>(this, this);
        Knoppen[r]->setObjectName(R.Knop);
        Knoppen[r]->SetCaption(R.KnopTekst);
        Knoppen[r]->SetGroupIndex(1);
        Knoppen[r]->SetButtoncolor(0xC0C0C0);
        Knoppen[r]->SetButtonDownColor(0xFFFFFF);
        // The buttons stand 20 pixels apart and stay where they are; PlaatsRijen moves only labels
        // and grids, so a button need not be level with its row.
        Knoppen[r]->setGeometry(300, 8 + 20 * r, 90, 18);
        // The button is captured by value, since r has moved on by the time of a click; it is
        // passed as Sender to tell which row was chosen.
        Knoppen[r]->OnClick = [this, K = Knoppen[r]] { sbBeginkapitaalClick(K); };
    }
    // Second names for the same widgets, in table order, for code that needs one particular value.
    kgBeginkapitaal = Grids[0];
    kgSpaarbedrag = Grids[1];
    kgRente = Grids[2];
    kgLooptijd = Grids[3];
    kgEindkapitaal = Grids[4];
    spbbeginkapitaal = Knoppen[0];
    spbSpaarbedrag = Knoppen[1];
    spbRente = Knoppen[2];
    spbLooptijd = Knoppen[3];
    spbEindkapitaal = Knoppen[4];
    // The heights of this label and the next are provisional: PlaatsRijen puts them level with the
    // interest and duration rows.
    LProcent = Label(this, "LProcent", "%", SpaarGridX + 50, 0);
    LMaanden = Label(this, "LMaanden", "maanden", SpaarGridX + 45, 0);
    Label(this, "LInflatie", "Inflatie (per jaar)", 8, 138);
    kgInflatie = Grid(this, "kgInflatie", SpaarGridX, 135, valExt, 2);
    kgInflatie->SetDefaultRowHeight(15);
    kgInflatie->Kol(0).SetDecs(1);
    kgInflatie->setToolTip(vq::qs("Het percentage geldontwaarding per jaar "));
    Label(this, "LInflatieProcent", "%", SpaarGridX + 50, 138);
    Label(this, "LEindKapCorr", "Eindkapitaal, gecorrigeerd", 8, 160);
    clEindKapCorr = calculator::Uitkomst(this, "clEindKapCorr", SpaarGridX, 160, valInt);
    clEindKapCorr->setToolTip(vq::qs("Het eindkapitaal gecorrigeerd voor de inflatie"));
    LKlikOpHet = Label(this, "LKlikOpHet", "Klik op het\nitem dat u \nwilt berekenen", 300, 112);
    LKlikOpHet->SetFontStijl(fsItalic);
    LKAnNiet = Label(this, "LKAnNiet", "kan niet worden berekend ", 8, 94);
    LKAnNiet->SetFontKleur(0x000080);  // maroon
    LKAnNiet->SetFontStijl(fsItalic);
    LKAnNiet->hide();
    // Must come last, as it moves the row widgets and both unit labels.
    PlaatsRijen();
}

void TfrmSparen::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    TSpaarToestand& T = Spaartoestand();
    KoppelGridCelGetal(0, 0, *kgBeginkapitaal, T.Beginkapitaal);
    KoppelGridCelGetal(0, 0, *kgSpaarbedrag, T.Spaarbedrag);
    KoppelGridCelExtended(0, 0, *kgRente, T.Rente);
    KoppelGridCelGetal(0, 0, *kgLooptijd, T.Looptijd);
    KoppelGridCelGetal(0, 0, *kgEindkapitaal, T.Eindkapitaal);
    KoppelGridCelExtended(0, 0, *kgInflatie, T.Inflatie);
    KoppelCalcLabelGetal(*clEindKapCorr, T.EindkapitaalGecorrigeerd);
    T.EindkapitaalGecorrigeerd = 0;
    spbEindkapitaal->SetDown(true);
    LKlikOpHet->ZetFont("Arial", 8);
    LKlikOpHet->setAutoFillBackground(false);
    LKlikOpHet->setGeometry(300, 112, 92, 45);
}

void TfrmSparen::Bereken() {
    TSpaarToestand& T = Spaartoestand();
    // A call that arrives while a calculation is still showing its values returns here instead of
    // starting another.
    if (T.Bezig) return;
    T.Bezig = true;
    // The destructor clears the flag on every way out, an exception included; a flag left set
    // would block all later calculations.
    struct Klaar {
        TSpaarToestand& T;
        ~Klaar() { T.Bezig = false; }
    } Tenslotte{T};
    const TSpaarUitkomst U = BerekenSpaaritem(T);
    const int r = RijVanItem(T.TeBerekenen);
    Grids[r]->ZetDisplayNul(0, U.Getoond);
    Opschriften[r]->setEnabled(U.Getoond);
    LKAnNiet->setVisible(U.KanNiet);
    clEindKapCorr->setVisible(U.CorrectieZichtbaar);
    ToonWaarden();
}

// Restores the old computed row to an ordinary input, then makes the chosen one read-only and
// bold. The old row has to be looked up before TeBerekenen changes, or its grid would stay
// read-only.
void TfrmSparen::sbBeginkapitaalClick(TSpecBtn* Sender) {
    InvoerAkkoord();
    TSpaarToestand& T = Spaartoestand();
    const int Oud = RijVanItem(T.TeBerekenen);
    SpaarVet(Opschriften[Oud], false);
    Grids[Oud]->ZetKolomReadonly(0, false);
    Grids[Oud]->ZetDisplayNul(0, true);
    Opschriften[Oud]->setEnabled(true);
    kgBeginkapitaal->setFocus();
    // A Sender that is none of the five buttons leaves the choice as it was.
    for (int r = 0; r < AantalRijen; ++r)
        if (Knoppen[r] == Sender) T.TeBerekenen = SpaarItemVanRij[static_cast<std::size_t>(r)];
    const int Nieuw = RijVanItem(T.TeBerekenen);
    if (!Knoppen[Nieuw]->Down()) Knoppen[Nieuw]->SetDown(true);
    Grids[Nieuw]->ZetKolomReadonly(0, true);
    SpaarVet(Opschriften[Nieuw], true);
    // With item 0 chosen the start capital has just become read-only, so the focus goes on to the
    // deposit.
    if (T.TeBerekenen == 0) kgSpaarbedrag->setFocus();
    PlaatsRijen();
    Bereken();
}

// The computed row goes to the bottom and the others close up in order. With the interest computed
// (item 3, row 2), rows 0, 1, 3 and 4 get tops 12, 30, 48 and 66 and row 2 gets 114. One row
// always skips the table, so Volgende stays within its four entries.
void TfrmSparen::PlaatsRijen() {
    const int Berekend = RijVanItem(Spaartoestand().TeBerekenen);
    std::size_t Volgende = 0;
    for (int r = 0; r < AantalRijen; ++r) {
        const int Top = r == Berekend ? SpaarBerekendTop : SpaarAndereTops[Volgende++];
        Opschriften[r]->move(Opschriften[r]->x(), Top);
        // A grid sits 3 pixels above its label, as in the constructor: label 114, grid 111.
        Grids[r]->move(Grids[r]->x(), Top - 3);
    }
    LProcent->move(LProcent->x(), Opschriften[2]->y());
    LMaanden->move(LMaanden->x(), Opschriften[3]->y());
}

void TfrmSparen::activate() {
    TVitDlgForm::activate();
    // The activation paints the window in the program's colours; the calculator keeps its own.
    ZetVlakKleur(this, 0xE0F0F0);
    // This click also places the rows and calculates, so nothing more is needed here.
    sbBeginkapitaalClick(spbEindkapitaal);
}
