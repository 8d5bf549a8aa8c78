#pragma once
// The box-3 redress for 2017 to 2021: the tax under the deemed yield with the fixed asset mix, the tax
// under the savings variant, the refund and the tax that remains, for one person or a filer and partner who
// divide the base. The year table is filled once; every recalculation computes all six years and the dialog
// shows the chosen one. Amounts are checked 32-bit integers; every truncation goes toward zero.
#include <array>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

struct TBox3Jaargegevens {
    // Parameters.
    Int32 Tarief = 0;  // percent
    Int32 SchuldenDrempel = 0;
    Int32 Heffingvrij = 0;
    Int32 Schijf1Grens = 0;
    Int32 Schijf2Omvang = 0;
    long double RendementSparen = 0;
    long double RendementBeleggen = 0;
    long double RendementSpaargeld = 0;
    long double RendementOverig = 0;
    long double RendementSchulden = 0;
    // The fixed asset mix.
    Int32 SchuldenNaDrempel = 0, Grondslag = 0, NaHeffingvrij = 0;
    Int32 DeelAangever = 0, DeelPartner = 0;
    Int32 RendementAangever = 0, BelastingAangever = 0, RendementPartner = 0, BelastingPartner = 0;
    Int32 Rendement = 0, Belasting = 0;
    // The savings variant.
    Int32 RendSpaargeld = 0, RendOverig = 0, SchuldenNaDrempelSV = 0, RendSchulden = 0;
    long double Rendementspercentage = 0;
    Int32 TotaalRendement = 0;
    Int32 InkomenAangever = 0, InkomenPartner = 0, Inkomen = 0;
    Int32 BelastingAangeverSV = 0, BelastingPartnerSV = 0, BelastingSV = 0;
    // The redress.
    Int32 Rechtsherstel = 0, RechtsherstelAangever = 0, RechtsherstelPartner = 0;
};

inline constexpr Int32 EersteBox3Jaar = 2017;
inline constexpr Int32 LaatsteBox3Jaar = 2022;

// The record of a year 2017-2022; another year is a range error.
TBox3Jaargegevens& Box3Jaargegevens(Int32 Jaar);
void VulBox3Jaargegevens();

Int32 ForfaitairRendement(Int32 Jaar, Int32 Grondslag, bool Halveer);
Int32 BerekenVasteVermogensmix(Int32 Jaar, Int32 Spaargeld, Int32 OverigBezit, Int32 Schulden, bool MetPartner,
                               long double PercNaarPartner, Int32 BedragNaarPartner);
Int32 BerekenSpaarvariant(Int32 Jaar, Int32 Spaargeld, Int32 OverigBezit, Int32 Schulden, bool MetPartner,
                          long double PercNaarPartner, Int32 BedragNaarPartner);
// The refund; the caller stores it in the year's Rechtsherstel.
Int32 BerekenRechtsherstel(Int32 Jaar, Int32 Spaargeld, Int32 OverigBezit, Int32 Schulden, bool MetPartner,
                           long double PercNaarPartner, Int32 BedragNaarPartner);

// The dialog's inputs: the partner answer stays for the run, the rest is cleared at each opening.
struct TBox3Invoer {
    Int32 Jaar = 2020;
    Int32 Spaargeld = 0;
    Int32 OverigBezit = 0;
    Int32 Schulden = 0;
    AnsiString MetPartner;
    long double PercNaarPartner = 0;
    Int32 BedragNaarPartner = 0;
    Int32 EindBelasting = 0;
};

TBox3Invoer& Box3Invoer();
// The first show of an opening: amounts, share and amount to the partner cleared, year 2020.
void WisBox3Invoer(TBox3Invoer& I);
// Every year recomputed with its refund stored; the tax that remains of the chosen year.
void BerekenBox3(TBox3Invoer& I);
// The lowest share (steps of 0.01 from 0) giving the lowest remaining tax of the chosen year, with no amount
// to the partner; PercNaarPartner and EindBelasting take the best found.
void OptimaliseerBox3(TBox3Invoer& I);
// The inputs from the open return's first assessment computation and the persons' box-3 bases.
void HaalBox3UitAangifte(TBox3Invoer& I);
