#pragma once
// Box-1 income: the copies into the other variants, the income subtotals, the own home and its
// allocation between partners, the threshold income, and the income distribution after the personal
// deductions. Item n is item n of the variant v and entity e being computed.
#include <array>

#include "calculation/Rekenstaat.h"

// The items whose joint amount partners may allocate: the own home, then the personal deductions.
inline constexpr std::array<int, 6> VerdeelbareItems = {139, 397, 363, 338, 384, 392};
// The computed entities (the allocation columns 3, 7, 11 are skipped).
inline constexpr std::array<int, 9> RekenEntiteiten = {0, 1, 2, 4, 5, 6, 8, 9, 10};
// f(v, e) for every variant and computed entity.
template <class F>
void VoorRekenEntiteiten(F f) {
    for (int v = 0; v < AantalVarianten; ++v)
        for (int e : RekenEntiteiten) f(v, e);
}

void BegrensOp2150Item58(int v, int e);
void BerekenItem106(int v, int e);
void BerekenBox1Sommen(int v, int e);
void BereidBox1Voor();
void BerekenEigenWoning(int v, int e);  // with item 149
void BegrensItem148(int v, int e);
long double Fractie(Int32 a, Int32 b);
void VerdeelEigenWoning(int g);
void BerekenAlleEigenWoningen();
void BerekenAfgeleidItems152();
void BerekenItem193(int v, int e);
void BerekenAlleItems193();
void BerekenItem418(int v, int e);
void BerekenItem419(int v, int e);
void BerekenItem420(int v, int e);
// The income totals for variants 0-2 and entities 0-10.
void BerekenAlleItems418();
void BerekenAlleItems419();
void BerekenAlleItems420();
void BerekenPersoonsgebondenAftrek(int v, int e);
void BerekenAllePersoonsgebondenAftrek();  // variants 0-2, entities 0-9
void BerekenInkomensVerdeling(int v, int e);
void BerekenDeelBox1();
void VerdeelInkomens();
