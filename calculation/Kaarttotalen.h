#pragma once
// The card totals (items 1000-1800 per owner row) and the person block carried into the value table:
// the one rule by which an entered amount is spread over the variants and the period entities, the
// small operations built on it, and the fixed table of card totals that the box calculation starts
// with.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "calculation/Rekenstaat.h"

// Rows of the card totals (Totaaltabel): the owner letters A, E, B, F, C, G and one result row per
// person that records what a transfer took over.
inline constexpr int RijEigen = 0;        // + person: A filer, E partner
inline constexpr int RijBuitenland = 2;   // + person: B, F (foreign period)
inline constexpr int RijNederland = 4;    // + person: C, G (Dutch period)
inline constexpr int RijResultaat = 6;    // + person
inline TTotaaltabel& Kaarttotalen = Totaaltabel;

// Soort: 0 all rows; 1 the period rows only (the own row is not taken for a person with form C or M);
// 2 as 1, with the foreign row kept out of the value table; 4 the own row only, as for a resident.
void VerdeelKaarttotalen(int n, std::span<const int> Totalen, int Soort, bool Samentellen);
void VerdeelKaarttotalen(int n, std::initializer_list<int> Totalen, int Soort, bool Samentellen);
void NeemKaarttotaalOver(int n, int Totaal, int Soort);
void NeemPersoonsitemOver(int n, int a, int b, bool CUitsluiten);
void NeemPersoonsitemOverMetSom(int n, int a, int b, bool CUitsluiten);
void NeemAlgemeenItemOver(int n, int a);
void KopieerPersonenNaarVariant2(int n);
void KopieerEntiteitenNaarVariant2(int n);
void MaakNietNegatief(int n);

// One row of the transfer table: the totals are added into the one value item.
struct TKaartOverdracht {
    int16_t Item = 0;
    std::array<int16_t, 6> Totalen{};   // 0 ends the list
    int8_t Soort = 0;
    bool Samentellen = true;
    bool NietNegatief = false;          // MaakNietNegatief of the item right after it
};
extern const std::array<TKaartOverdracht, 90> KaartOverdrachten;

void KaarttotalenNaarWaarden();
void ZetCode12070Marker(int p);
void ZetItem650();
