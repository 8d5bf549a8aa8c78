/*
 * The search works on the indication's own global tables: a trial writes four shares into
 * IndGezamenlijk.Pct and IndPersoon, runs the calculation and reads the combined measure back. The
 * first run uses the split as it stands. Its measure is the one to beat and its amounts decide
 * which shares are varied, so it has to come before ItemGevuld is asked.
 */
#include "mainwindow/IndOptimalisatie.h"

#include "calculation/VolgendJaar.h"
#include "calculation/VolgendJaarBerekening.h"

namespace {

Int32& Percentage(int Digit) {
    switch (Digit) {
        case 0:
            return IndGezamenlijk.Pct[TIndGezamenlijk::Index(509)];
        case 1:
            return IndGezamenlijk.Pct[TIndGezamenlijk::Index(510)];
        case 2:
            return IndGezamenlijk.Pct[TIndGezamenlijk::Index(501)];
        default:
            return IndPersoon[0][91];
    }
}

// Whether the item that digit splits holds an amount (after a calculation).
bool ItemGevuld(int Digit) {
    switch (Digit) {
        case 0:
            return IndGezamenlijk.T[TIndGezamenlijk::Index(509)] != 0;
        case 1:
            return IndGezamenlijk.T[TIndGezamenlijk::Index(502)] != 0;
        case 2:
            return IndGezamenlijk.T[TIndGezamenlijk::Index(501)] != 0;
        default:
            // Summed in 64 bits, as two Int32 values can add up past the 32-bit range.
            return static_cast<std::int64_t>(IndPersoon[0][54]) + IndPersoon[1][54] != 0;
    }
}

}  // namespace

TIndVerdeling HuidigeIndVerdeling() { return {Percentage(0), Percentage(1), Percentage(2), Percentage(3)}; }

void ZetIndVerdeling(const TIndVerdeling& V) {
    for (int D = 0; D < 4; ++D) Percentage(D) = V[static_cast<std::size_t>(D)];
}

std::int64_t IndMaatstaf() { return static_cast<std::int64_t>(IndPersoon[0][122]) + IndPersoon[1][122]; }

TIndOptimalisatieResultaat OptimaliseerIndVerdeling(const std::function<void()>& Bereken) {
    const auto Reken = [&Bereken] { Bereken ? Bereken() : BerekenIndicatieVolgendJaar(); };
    const TIndVerdeling Oud = HuidigeIndVerdeling();
    TIndOptimalisatieResultaat R;
    try {
        Reken();
        ++R.Berekeningen;
        R.Beste = Oud;
        R.Maatstaf = IndMaatstaf();
        std::array<bool, 4> Varieer{};
        for (int D = 0; D < 4; ++D) Varieer[static_cast<std::size_t>(D)] = ItemGevuld(D);
        // The odometer: digit 0 (box 2) turns fastest; a digit that is not varied stays at position 0.
        std::array<std::size_t, 4> Stand{};
        for (;;) {
            TIndVerdeling V;
            for (std::size_t D = 0; D < 4; ++D) V[D] = IndKandidaatPercentages[Stand[D]];
            ZetIndVerdeling(V);
            Reken();
            ++R.Berekeningen;
            if (const std::int64_t M = IndMaatstaf(); M < R.Maatstaf) {
                R.Maatstaf = M;
                R.Beste = V;
            }
            std::size_t D = 0;
            // The first varied digit that can move on ends the step; one at position 10 wraps to 0
            // and carries to the next. When the varied digits have all wrapped, D reaches 4 and
            // the search ends: two varied items cost 11 x 11 + 1 = 122 calculations.
            for (; D < 4; ++D) {
                if (!Varieer[D]) continue;
                if (++Stand[D] < IndKandidaatPercentages.size()) break;
                Stand[D] = 0;
            }
            if (D == 4) break;
        }
    } catch (...) {
        // No candidate split may stay behind.
        ZetIndVerdeling(Oud);
        throw;
    }
    // Only the percentages are set here; the calculated amounts are still those of the last
    // combination tried.
    ZetIndVerdeling(R.Beste);
    return R;
}
