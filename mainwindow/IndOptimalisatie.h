#pragma once
// The search for the cheapest split of the next-year indication's joint items between the partners.
// Four percentages give the filer's share: box 2, box 3, the home and the joint deductions; the partner
// gets the rest. Every combination of the candidate percentages is calculated, box 2 changing fastest;
// an item that is 0 is not varied and stays at 100 %. Only a strictly lower measure wins, so the current
// setting wins a tie and the first of equal combinations stays. Runs without message processing.
#include <array>
#include <cstdint>
#include <functional>

#include "platform/rt/Checked.h"

using rt::Int32;

// The candidates in the order they are tried.
inline constexpr std::array<Int32, 11> IndKandidaatPercentages{100, 50, 0, 30, 70, 40, 60, 20, 80, 10, 90};

// The four percentages in the order of the walk: box 2, box 3, the home, the joint deductions.
using TIndVerdeling = std::array<Int32, 4>;
TIndVerdeling HuidigeIndVerdeling();
void ZetIndVerdeling(const TIndVerdeling& V);

// The measure the search minimises: the tax payable of filer and partner together.
std::int64_t IndMaatstaf();

struct TIndOptimalisatieResultaat {
    Int32 Berekeningen = 0;  // calculations made, the first one included
    TIndVerdeling Beste{};
    std::int64_t Maatstaf = 0;
};

// Runs the search with Bereken as the indication's calculation (the real one by default). After the
// last combination the best split stands. When the calculation throws, the split of before the run is
// put back and the error passes on.
TIndOptimalisatieResultaat OptimaliseerIndVerdeling(const std::function<void()>& Bereken = {});
