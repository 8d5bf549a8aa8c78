#pragma once
// Screen and window helpers: nested suppression of repainting, screen size and colour depth, scaling for
// the screen's pixel density, positions on a form, component names and searches, and text measuring.
#include <QWidget>
#include <functional>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

using rt::AnsiString;
using rt::Int32;

// Only one window at a time can hold the lock; matched pairs nest.
void LockScherm(QWidget* Form);
void UnlockScherm(QWidget* Form);

AnsiString SchermResolutie();
bool MeerDan256Kleuren();
Int32 BasisFontGrootte();
Int32 SchaalDPI(Int32 Maat);
Int32 SchermEenheid();
void PositieOpForm(const QWidget* Control, Int32& X, Int32& Y);

AnsiString UniekeComponentNaam(const AnsiString& Prefix, const QObject* Eigenaar);

// The first control of class T (or derived) under Ouder, depth first in control order.
template <class T>
T* ZoekControlVanKlasse(const QWidget* Ouder) {
    if (!Ouder) return nullptr;
    for (QObject* O : Ouder->children()) {
        auto* W = qobject_cast<QWidget*>(O);
        if (!W || W->isWindow()) continue;
        if (auto* Gevonden = dynamic_cast<T*>(W)) return Gevonden;
        if (T* Dieper = ZoekControlVanKlasse<T>(W)) return Dieper;
    }
    return nullptr;
}

Int32 MaxTextWidth(const rt::StringList& Regels, const QFont& Font);
void TekstMaatVerschil(Int32& GroeiVert, Int32& GroeiHor, const rt::StringList& Oud, Int32 Regelhoogte,
                       const QFont& Font, const rt::StringList& Nieuw);

namespace vq {
class Canvas;
}

// A line from P1 to P2 with the canvas's pen; the end point itself is not drawn.
void TekenLijn(vq::Canvas& DC, QPoint P1, QPoint P2);

// The main form's font and colour scheme, as the framework registers them. Until then the font is
// "Arial" at 9 points and applying the scheme does nothing.
struct TSchermStijl {
    Int32 FontGrootte = 9;
    AnsiString FontNaam = "Arial";
    std::function<void(QWidget* Container, Int32 Grootte, const AnsiString& FontNaam)> PasKleurenToe;
};
void ZetSchermStijl(TSchermStijl Stijl);
const TSchermStijl& SchermStijl();
// Applies the colour scheme and the font to every control of Container.
void PasKleurenToe(QWidget* Container, Int32 Grootte, const AnsiString& FontNaam);
