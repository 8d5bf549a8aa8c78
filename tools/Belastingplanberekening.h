#pragma once
// The tax-plan calculator's arithmetic: for 2019 to 2023 the box-1 tax and national-insurance premiums of
// one income below the state-pension age and without tax credits, the rate adjustment of the deductions and
// the tax after it. The starting figures come from the filer's next-year indication.
#include <array>

#include "platform/rt/Checked.h"

using rt::Int32;

inline constexpr Int32 EersteplanJaar = 2019;
inline constexpr Int32 LaatsteplanJaar = 2023;
inline constexpr int AantalPlanjaren = LaatsteplanJaar - EersteplanJaar + 1;

struct TBelastingplanJaar {
    std::array<long double, 4> Tarief{};  // percent, brackets 1-4; 1 and 2 without premiums
    Int32 SchijfOmvang1 = 0, SchijfOmvang2 = 0, SchijfOmvang3 = 0;
    long double Tariefsaanpassingsfractie = 0;
    long double EwfPercentage = 0;
    long double Afbouwfractie = 0;
};

// The record of a year 2019-2023; another year is a range error.
const TBelastingplanJaar& BelastingplanJaar(Int32 Jaar);

Int32 TopSchijfGrens(Int32 Jaar);
Int32 PremieGrens(Int32 Jaar);
long double AfrondenOpCenten(long double x);
Int32 PremieBedrag(Int32 Bedrag);
Int32 PremieVolksverzekeringen(Int32 Inkomen, Int32 Jaar);
Int32 BelastingBox1Puur(Int32 Inkomen, Int32 Jaar);
Int32 BerekenTariefsaanpassing(Int32 Inkomen, Int32 Aftrek, Int32 Jaar);
// The entered value when WOZ is below 1.
Int32 Eigenwoningforfait(Int32 WOZ, Int32 Jaar, Int32 Ingevuld);

struct TBelastingplanInvoer {
    Int32 Inkomenbox1 = 0;
    Int32 WOZwaarde = 0;
    Int32 Ewf = 0;
    Int32 Hypotheekrente = 0;
    Int32 PersoonsgebondenAftrek = 0;  // the other deductions that reduce the base
};

struct TBelastingplanUitkomst {
    std::array<Int32, AantalPlanjaren> InkomenBox1{};
    std::array<Int32, AantalPlanjaren> BelastingBox1Puur{};
    std::array<Int32, AantalPlanjaren> Tariefsaanpassing{};
    std::array<Int32, AantalPlanjaren> BelastingNaAanpassing{};
};

struct TBelastingplanToestand {
    TBelastingplanInvoer Invoer;
    TBelastingplanUitkomst Uitkomst;
};

TBelastingplanToestand& Belastingplantoestand();
void BerekenBelastingplan(const TBelastingplanInvoer& I, TBelastingplanUitkomst& U);
// The four starting figures from the filer's next-year indication; the WOZ value 0.
TBelastingplanInvoer BelastingplanUitIndicatie();
