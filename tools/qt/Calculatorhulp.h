#pragma once
// What the calculators' dialogs share: controls made in one line each and the colours of the preferences'
// colour scheme.
#include "framework/VitForms.h"
#include "foundation/VitUtils.h"

class QWidget;
class TCalcLabel;
class TKolomGrid;
class TNewLabel;

namespace calculator {

TNewLabel* Label(QWidget* Ouder, const char* Naam, const AnsiString& Tekst, int X, int Y);
// A grid of one column and Rijen rows of the kind, zeros shown.
TKolomGrid* Grid(QWidget* Ouder, const char* Naam, int X, int Y, TvalType Soort, std::int16_t Lengte,
                 Int32 Rijen = 1, int Breedte = 90);
TCalcLabel* Uitkomst(QWidget* Ouder, const char* Naam, int X, int Y, TvalType Soort, std::uint8_t Decimalen = 0);

// The dialog's and its button panel's colours for a scheme letter; false for a letter without its own
// colours (the design's stay). 'S' takes the system colours as the colour table holds them.
bool SchemaKleuren(char Letter, TColor& Dialoog, TColor& Paneel);
// Colours the dialog and its button panel by the main form's scheme letter.
void KleurNaarSchema(TVitDlgForm& Dialoog, QWidget* Paneel);

}  // namespace calculator
