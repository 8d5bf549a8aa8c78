#pragma once
// The partner split of the joint components: the parts that go from the filer to the partner follow
// from per-mille shares, the shares from the current figures, and one earlier split can be kept and put
// back. Every figure of the split lives in the filer's person block; the computation reads variant 1.
#include <array>
#include <functional>

#include "calculation/Rekenstaat.h"

// The components in their fixed order; position k (1-6) keeps its part in person-block item 6341 + k.
inline constexpr std::array<int, 6> VerdeelComponenten = {139, 397, 363, 338, 384, 392};

// Where a couple's split stands. Partners computed together over the year divide the year's figures of
// variant 1 (filer 0, partner 1, the pair 2) and pay the tax of variant 1. A couple computed together over their
// one Dutch period divide the pair's figures of that period, which variant 1 holds in the Dutch periods'
// entities (4, 5 and the pair's 6), and pay the tax of the variant they are computed in, 2.
struct TVerdeelPlaats {
    int Aangever = 0, Partner = 1, Samen = 2;
    int Belastingvariant = 1;
};
TVerdeelPlaats VerdeelPlaats();
// The couple may divide the items of the split page's deductions (the care costs and the other personal
// deductions, and the box-3 base): partners all year or by choice, or a couple computed together over their one
// Dutch period.
bool PaarVerdeelt();
// The pre-send check's question whether the couple has anything to divide: ErIsTeVerdelen for partners
// computed together over the year; for a couple computed together over their one Dutch period the pair's care
// costs or box-3 base of that period, or either person's personal deductions over it.
bool PaarHeeftTeVerdelen();
// The couple's tax to pay and tax interest (items 659 and 593 of the pair) after the split, in the variant the
// split is computed in: what the optimisation makes as low as it can.
Int32 VerdeeldTeBetalen();

// bedrag x promille / 1000, the share limited to 0..1000, moved 0.001 away from zero and truncated.
Int32 DeelVanPromille(Int32 bedrag, Int32 promille);
void ZetDeel(int doel, int item, int aandeel);
void ZetDeelMinEigen(int doel, int item, int aandeel, int persoon);
// The partner's share of item in variant 1 (VerdeelPlaats), per mille, into the filer's item aandeel (not
// limited).
void BerekenPromille(int item, int aandeel);
void VerdelingNaarVerhouding();
// A swap of filer and partner: each share per mille, the chosen ones in the filer's record and the best the
// dialog found in the partner's, becomes the new partner's share of the same pair's amount (1000 less it), whatever
// the amount: whether an amount is 0 can depend on who files (a variant the persons are not computed in), and a
// swap back must give every share back.
void DraaiPromilles();

// The kept copy of the nine parts. It belongs to the open return: a new or another return clears it,
// and putting back without a kept copy changes nothing.
void KopieerVerdeling(bool terug);
void BewaarVerdeling();
void HerstelVerdeling();
bool VerdelingBewaard();
void WisBewaardeVerdeling();
// A swap of filer and partner turns each part of the kept copy as it turns the filer's record's own:
// draai(item, part) gives the part seen from the other side.
void DraaiBewaardeVerdeling(const std::function<Int32(int, Int32)>& draai);
