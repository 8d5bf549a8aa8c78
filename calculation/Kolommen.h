#pragma once
// Column operations on the value table: joint sums, copies into the other variants, the partner
// allocation of joint amounts, period sums, and the ratio splits of variant 1. T[v][e][i] is item i of
// entity e in variant v; every sum is checked and every index range-checked.
#include "calculation/Rekenhulp.h"
#include "calculation/Rekenstaat.h"

void SomSamen0(int i, bool MetPartner);
void SomSamen1(int i);
void SomSamen(int i, bool MetPartner);
void KopieerNaarKwalificeren(int i);
void KopieerNaarVarianten(int i);
void KopieerSamenNaarKwalificeren(int i);
void ZetKolom(int i);
void ZetKolomAlleVarianten(int i);
void ZetSamenKolom(int i);
void SomVolgensPartnerStatus(int i);
void WisItem(int i);
// The first of item i's places (the item checked); its other places follow AantalWaardeItems apart.
Int32* ItemPlaatsen(int i);
// The persons' sums in the groups of entities 2, 6 and 10, over any place of an entity's item.
template <class Plaats>
void SomGroepenVan(Plaats&& e) {
    e(2) = rekenhulp::plus(e(0), e(1));
    e(6) = rekenhulp::plus(e(4), e(5));
    e(10) = rekenhulp::plus(e(8), e(9));
}
void SomGroepen(int v, int i);
void SomPerioden(int a, int b, int c, int r, int i);
void KopieerItem533(int v, int e);
void SomStatusItems();
void KopieerVasteKolommen();
void ZetVlagItem(int v, int e, int i, bool Aan);

// Ratios and roundings.
long double Verhouding(Int32 a, Int32 b);
long double VerhoudingReeel(long double a, long double b);
Int32 NaarRato(Int32 a, Int32 b, Int32 Bedrag);
Int32 Percentage(Int32 a, Int32 b);
Int32 AfrondenNaarNul(double x);
Int32 PercentageVan(Int32 a, Int32 b);

// Partner allocation.
Int32 BegrensVerdeling(Int32 Gevraagd, Int32 Eigen, Int32 Partner);
void VerdeelHeleJaar(int i);
void VerdeelGroep(int i, int g);
Int32 BegrensTussenNulEn(Int32 a, Int32 b);
void VerdeelSamen(int i, int g);
void VerdeelNaarAandeel(int p, int i, int j, int g, int h);

// The parts of C and D of filer and partner (own amounts A and B).
struct TTweeBedragen {
    Int32 AangeverC = 0, PartnerC = 0, AangeverD = 0, PartnerD = 0;
};
TTweeBedragen VerdeelTweeBedragen(Int32 A, Int32 B, Int32 C, Int32 D);
void BerekenVerdeelPercentages(Int32 A, Int32 B, Int32 C, Int32 D, Int32& PctC, Int32& PctD);

// Ratio splits of variant 1.
void VerdeelSomNaarFactor(int i, long double x);
void VerdeelSamenNaarFactor(int i, long double x);
void BepaalVerdeelFactoren();
void PasVerdeelFactorenToe();

// The split settings that the input printouts apply to the foreign-tax rubrics of the pair: the box-2
// group split by the ratio of item 193, the box-3 group split by the filer's fixed share (the partner
// has 1 minus it). They are the factors of the last run of BepaalVerdeelFactoren; the box-3 split is
// on while item 590 of entity 3 in variant 1 is 1, as it is for PasVerdeelFactorenToe.
struct TVerdelingsinstellingen {
    bool NaarVerhouding193 = false;
    bool VastAandeel = false;
    long double AandeelAangever = 1;
};
TVerdelingsinstellingen Verdelingsinstellingen();
