#pragma once
// The partner split of the joint components: the parts that go from the filer to the partner follow
// from per-mille shares, the shares from the current figures, and one earlier split can be kept and put
// back. Every figure of the split lives in the filer's person block; the computation reads variant 1.
#include <array>

#include "calculation/Rekenstaat.h"

// The components in their fixed order; position k (1-6) keeps its part in person-block item 6341 + k.
inline constexpr std::array<int, 6> VerdeelComponenten = {139, 397, 363, 338, 384, 392};

// bedrag x promille / 1000, the share limited to 0..1000, moved 0.001 away from zero and truncated.
Int32 DeelVanPromille(Int32 bedrag, Int32 promille);
void ZetDeel(int doel, int item, int aandeel);
void ZetDeelMinEigen(int doel, int item, int aandeel, int persoon);
// The partner's share of item in variant 1, per mille, into the filer's item aandeel (not limited).
void BerekenPromille(int item, int aandeel);
void VerdelingNaarVerhouding();

// The kept copy of the nine parts. It belongs to the open return: a new or another return clears it,
// and putting back without a kept copy changes nothing.
void KopieerVerdeling(bool terug);
void BewaarVerdeling();
void HerstelVerdeling();
bool VerdelingBewaard();
void WisBewaardeVerdeling();
