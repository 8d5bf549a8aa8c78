#pragma once
// The savings calculator's arithmetic: of start capital, monthly deposit, yearly interest, duration and end
// capital one is computed from the other four; the end capital is also shown in money of the start date.
// The state lives for the whole run, so the values stay when the dialog is closed and opened again.
#include <cstdint>

#include "platform/rt/Checked.h"

using rt::Int32;

struct TSpaarToestand {
    Int32 Beginkapitaal = 0;
    Int32 Spaarbedrag = 0;  // at the end of every month; negative: a withdrawal
    long double Rente = 0;  // effective, percent a year
    Int32 Looptijd = 0;     // months
    Int32 Eindkapitaal = 0;
    long double Inflatie = 0;  // percent a year
    Int32 EindkapitaalGecorrigeerd = 0;
    // 0 start capital, 1 end capital, 2 monthly deposit, 3 interest, 4 duration.
    std::uint8_t TeBerekenen = 1;
    // A calculation runs: showing its values must not start another.
    bool Bezig = false;
    // The working copies every formula uses.
    long double Start = 0;
    long double Eind = 0;
    long double Storting = 0;
};

TSpaarToestand& Spaartoestand();

// The monthly factor of a yearly percentage; a negative one gives the reciprocal of its absolute value's.
long double MaandFactor(long double p);
long double BerekenEindkapitaal(TSpaarToestand& T);
void BerekenBeginkapitaal(TSpaarToestand& T);
void BerekenLooptijd(TSpaarToestand& T, bool& OK);
long double ZetStortingEnBereken(TSpaarToestand& T, long double x);
long double ZetRenteEnBereken(TSpaarToestand& T, long double x);
// The corrected end capital; false when its rounding left 32 bits (the label is then hidden).
bool inflatiecorrectie(TSpaarToestand& T);

// What the dialog shows of the computed item.
struct TSpaarUitkomst {
    bool Getoond = false;  // the item's grid shows a zero and its caption is enabled
    bool KanNiet = false;  // "kan niet worden berekend "
    bool CorrectieZichtbaar = false;
};
// The recalculation's working steps: the item chosen computed from the other four, then the inflation
// correction. The busy flag is the caller's.
TSpaarUitkomst BerekenSpaaritem(TSpaarToestand& T);
