#pragma once
// Small builders of the screens whose controls are placed in code: a named control at a position, a
// caption, and a column grid of one value kind.
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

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

}  // namespace schermbouw
