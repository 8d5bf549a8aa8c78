#pragma once
// The fixed figures that the printed explanations of the allowances write into their texts. They are
// the 2020 figures of the healthcare-allowance formula as the explanation shows them to the reader; the
// formulas themselves keep their own constants (FiscDat.h), these only print.

// The threshold income of the norm premium.
inline constexpr int ZorgtoeslagDrempelinkomen = 21431;
// The standard premium of one person.
inline constexpr int ZorgtoeslagStandaardpremie = 1642;
// The asset limit the explanation prints beside the asset base.
inline constexpr int ZorgtoeslagVermogensgrens = 85767;
// The norm premium's percentages: of the threshold income for a couple and for one person, and of the
// income above the threshold.
inline constexpr long double NormpremiePercentagePaar = 4.14L;
inline constexpr long double NormpremiePercentageAlleen = 1.83L;
inline constexpr long double NormpremiePercentageBovenDrempel = 13.55L;

// The bracket lines of the box-3 yield that the report prints: the share of each bracket taken at the
// savings and at the investment return (in per cent), and the two return percentages of 2020.
inline constexpr int Box3Schijf1DeelSparen = 67;
inline constexpr int Box3Schijf1DeelBeleggen = 33;
inline constexpr int Box3Schijf2DeelSparen = 21;
inline constexpr int Box3Schijf2DeelBeleggen = 79;
inline constexpr int Box3Schijf3DeelBeleggen = 100;
inline constexpr long double Box3RendementSparen = 0.07L;
inline constexpr long double Box3RendementBeleggen = 5.28L;
