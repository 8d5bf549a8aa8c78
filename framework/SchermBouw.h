#pragma once
// Small builders of the screens whose controls are placed in code: a named control at a position, a
// caption, and a column grid of one value kind, its column headings and the captions of its rows.
//
// A grid and what stands beside its rows take their places from one source, the grid's own rows: a grid
// with headings gets the heading row that shows them, and a caption beside a row is kept level with that
// row whenever the grid is laid out again or moves, so that a caption never stands beside another row's
// cell.
//
// The page's definition. As a builder makes a caption that takes a value and the cell beside it, it records
// the pair with the variable that cell stores; whoever checks the page reads back what it was built from:
//   Definieer(Kop, Control, Kol, Rij, Variabele)  records a caption (or nullptr: a cell under headings) with
//                                                 a grid cell (Kol, Rij: a data row) or a control (-1, -1)
//                                                 and the variable it stores; a cell recorded again is
//                                                 replaced, so that a binding that follows the person or
//                                                 the card may record the variable of the moment
//   Definitie(Blad)                               the rows of the controls on Blad or under it, in the
//                                                 order they were first recorded
//   KoppelGetal, KoppelTekst, KoppelKeuze         bind a grid cell or a choice to its variable and record
//                                                 it with its caption in one step
// The record lives with the control and goes with it.
#include <QPointer>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

class TVitCustomRadioGroup;

namespace schermbouw {

// A control of class T owned by Eigenaar on Ouder, named and placed.
template <class T>
T* Maak(QWidget* Eigenaar, QWidget* Ouder, const AnsiString& Naam, int X, int Y) {
    auto* C = vq::create<T>(Eigenaar, Ouder);
    C->setObjectName(vq::qs(Naam));
    C->move(X, Y);
    return C;
}

inline TNewLabel* Label(QWidget* E, QWidget* O, const AnsiString& Naam, const AnsiString& Tekst, int X, int Y) {
    auto* L = Maak<TNewLabel>(E, O, Naam, X, Y);
    L->SetCaption(Tekst);
    return L;
}

// A caption with its look; placed once the look is set, as the look keeps the label's anchor.
inline TNewLabel* Label(QWidget* E, QWidget* O, const AnsiString& Naam, const AnsiString& Tekst, TLabelOpmaak Opmaak,
                        int X, int Y) {
    auto* L = vq::create<TNewLabel>(E, O);
    L->setObjectName(vq::qs(Naam));
    L->SetCaption(Tekst);
    L->SetLabelOpmaak(Opmaak);
    L->move(X, Y);
    return L;
}

// A grid of Kolommen columns and RijAantal rows, every column of kind Soort and at most Lengte characters.
// With headings (Koppen, Kolommen) its top is the heading row's.
inline TKolomGrid* Grid(QWidget* E, QWidget* O, const AnsiString& Naam, int X, int Y, TvalType Soort,
                        std::int16_t Lengte, Int32 Kolommen = 1, Int32 RijAantal = 1) {
    auto* G = Maak<TKolomGrid>(E, O, Naam, X, Y);
    G->ZetAfmetingen(Kolommen, RijAantal, Kolommen, RijAantal);
    for (Int32 K = 0; K < Kolommen; ++K) {
        G->ZetValidatie(K, Soort);
        G->ZetMaxKars(K, Lengte);
    }
    return G;
}

// The headings of a grid's columns (TKolomGrid::ZetKoppen), the grid laid out again.
void Koppen(TKolomGrid& G, std::span<const AnsiString> Koppen);
inline void Koppen(TKolomGrid& G, std::initializer_list<AnsiString> Lijst) {
    Koppen(G, std::span<const AnsiString>(Lijst.begin(), Lijst.size()));
}

// A grid's columns from a table of their headings, kinds and widths; a column whose entry says it is no input
// (Invoer false) is read-only.
template <class TKolom, std::size_t N>
void Kolommen(TKolomGrid& G, const std::array<TKolom, N>& Tabel) {
    std::vector<AnsiString> Tekst;
    for (Int32 K = 0; K < static_cast<Int32>(N); ++K) {
        const TKolom& B = Tabel[static_cast<std::size_t>(K)];
        G.ZetValidatie(K, B.Soort);
        G.ZetMaxKars(K, B.Kars);
        if constexpr (requires { B.Invoer; }) G.ZetKolomReadonly(K, !B.Invoer);
        Tekst.emplace_back(B.Kop);
    }
    Koppen(G, Tekst);
}

// The top of what comes below a control, Afstand pixels under it.
inline int Onder(const QWidget& W, int Afstand = 0) { return W.y() + W.height() + Afstand; }

// A column's heading over its top control (a value label, a grid): made on the control's parent, its right
// edge on the control's, Afstand pixels above it.
TNewLabel* KopBoven(QWidget* Eigenaar, const AnsiString& Naam, const AnsiString& Tekst, const QWidget& Kolom,
                    int Afstand = 2);

// A question's caption and its controls (one, or one per person side by side): the caption level with them;
// when its text would run under the first control, the controls move right to stand clear of it. Returns the
// bottom of the lowest.
int Vraag(TNewLabel& Kop, std::initializer_list<QWidget*> Controls);

// Keeps each control level with its row of the grid (a data row: 0 is the first row under the headings), on
// every move and new layout of the grid and every new size of the control. The controls stand on the grid's
// parent; they keep their left edge.
void HoudLevel(TKolomGrid& G, std::vector<std::pair<QWidget*, Int32>> Naast);

// The caption of a row: its label's name and text.
struct TRijKop {
    const char* Naam;
    AnsiString Tekst;
};
// The captions of the grid's rows, from its first data row on, made at X on the grid's parent and kept level
// with their rows and shown and hidden with the grid; a caption without a name is left out (its row has none).
std::vector<TNewLabel*> RijKoppen(QWidget* Eigenaar, TKolomGrid& G, int X, std::span<const TRijKop> Koppen);

// ---- the page's definition

// A caption that takes a value, the control or grid cell beside it and the variable that cell stores.
struct TDefinitieRij {
    QPointer<QWidget> Kop;      // the caption; none for a cell under column headings
    QPointer<QWidget> Control;  // the grid or other control beside it
    Int32 Kol = -1;             // the grid cell: its column and data row; -1 for a control that is no grid
    Int32 Rij = -1;
    TVariabele Variabele;
    // Typed by the user and written again by the screen's own calculation (a cap, a default).
    bool OokBerekend = false;
};

void Definieer(QWidget* Kop, QWidget* Control, Int32 Kol, Int32 Rij, TVariabele Variabele, bool OokBerekend = false);
std::vector<TDefinitieRij> Definitie(const QWidget* Blad);

// A grid cell bound to a number or a text of Lengte characters, a choice to its one-character answer, each
// recorded with its caption.
void KoppelGetal(QWidget* Kop, TKolomGrid& G, Int32 Kol, Int32 Rij, Int32& Getal, bool OokBerekend = false);
void KoppelTekst(QWidget* Kop, TKolomGrid& G, Int32 Kol, Int32 Rij, Int32 Lengte, AnsiString& Tekst);
void KoppelKeuze(QWidget* Kop, TVitCustomRadioGroup& Keuze, AnsiString& Tekst);

}  // namespace schermbouw
