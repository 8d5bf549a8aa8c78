#pragma once
// The one position table of the next-year indication's block: every position of a person's array
// (0-199) and every joint item (500-515) that the indication defines, with its caption, whether it is
// entered (or copied from the return) or computed, and whether only the filer's array holds it. The
// next-year screen, its printout and the indication map all read this table; positions not in it are
// reserved.
#include <span>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

struct TIndPositie {
    int Positie;
    // The system's caption of the position; empty where the indication names none.
    const char* Bijschrift;
    // Entered on the screen or copied from the return (else computed by the indication).
    bool Invoer;
    // Only the filer's array holds it (a couple's figure).
    bool AlleenAangever;
};

// Joint items are numbered 500-515; their totals, parts and percentages are in IndGezamenlijk.
inline constexpr int EersteGezamenlijkePositie = 500;
inline bool IsGezamenlijkePositie(int Positie) { return Positie >= 500 && Positie <= 515; }

// In ascending order of position.
std::span<const TIndPositie> IndPositieTabel();
// The entry of a position; nullptr for a reserved one.
const TIndPositie* ZoekIndPositie(int Positie);
// The entry of a position that must be defined; a reserved one is a range error.
const TIndPositie& IndPositie(int Positie);
