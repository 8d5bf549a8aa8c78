/*
 * Turns a yearly benefit, or the full value of a property under usufruct, into a capital value by
 * means of fixed tables. BerekenKapitalisatie translates the dialog's answers and passes them to
 * Kapitaliseer, which first reduces a usufruct to a yearly yield and then chooses the valuation.
 * Values for ever multiply the yearly amount by a whole factor; temporary values use summed
 * percentages per year and are capped at the value for ever. Two lives are reduced to one
 * substitute age, so they share the one-life tables.
 */
#include "tools/FiscVrgt.h"

#include <algorithm>

#include "tools/Toolhulp.h"

namespace ck = rt::checked;

const std::array<Int32, 13> PercentagesTijdelijk{91, 75, 61, 50, 41, 34, 28, 23, 19, 16, 13, 11, 9};

// The row index comes from the search in LeeftijdTotRij, so both tables must keep the same rows in
// the same order.
const std::array<std::array<Int32, 13>, 17> PercentagesLevenTijdelijk{{
    {91, 74, 61, 50, 41, 33, 27, 21, 17, 13, 9, 6, 3},
    {91, 74, 61, 50, 40, 33, 26, 20, 15, 11, 7, 4, 2},
    {91, 74, 61, 49, 40, 32, 25, 19, 13, 9, 5, 2, 1},
    {91, 74, 60, 49, 39, 30, 23, 16, 11, 6, 3, 1, 0},
    {90, 74, 59, 48, 37, 28, 20, 13, 7, 3, 1, 0, 0},
    {90, 73, 58, 46, 35, 25, 16, 9, 4, 1, 0, 0, 0},
    {90, 72, 56, 43, 30, 20, 11, 5, 1, 0, 0, 0, 0},
    {89, 70, 53, 38, 24, 14, 6, 2, 0, 0, 0, 0, 0},
    {88, 67, 48, 31, 17, 8, 2, 0, 0, 0, 0, 0, 0},
    {87, 62, 40, 22, 10, 3, 0, 0, 0, 0, 0, 0, 0},
    {84, 54, 30, 14, 4, 1, 0, 0, 0, 0, 0, 0, 0},
    {80, 45, 20, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {74, 33, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {65, 20, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {54, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {40, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
}};

const std::array<Int32, 17> LeeftijdTotRij{19, 24, 29, 34, 39, 44, 49, 54, 59, 64, 69, 74, 79, 84, 89, 94, 120};

namespace {

// The age corrections can push a young age below 0; the clamp brings it back into the tables.
Int32 KapLeeftijd(Int32 Leeftijd) { return std::clamp<Int32>(Leeftijd, 0, 120); }

// 5 x (T[1] + ... + T[n]) + r x T[n + 1] over the five-year periods of one row.
Int32 KapPercentageJaren(const std::array<Int32, 13>& T, Int32 Jaren) {
    // For 12 years of PercentagesTijdelijk, n and r are both 2: 5 x (91 + 75) + 2 x 61 = 952,
    // which stands for 9.52 times the yearly amount.
    if (Jaren <= 0) return 0;
    Int32 n = Jaren / 5;
    Int32 r = Jaren % 5;
    // Every year past 60 uses the thirteenth percentage. Without this case 65 years would give n =
    // 13 and read beyond the row.
    if (Jaren > 60) {
        n = 12;
        r = Jaren - 60;
    }
    Int32 Som = 0;
    for (Int32 i = 0; i < n; ++i) Som = ck::add(Som, T[static_cast<std::size_t>(i)]);
    return ck::add(ck::mul(5, Som), ck::mul(r, T[static_cast<std::size_t>(n)]));
}

// The two-life age: the younger less 10 for the longest living, else the older plus 5.
Int32 KapTweeLevensLeeftijd(Int32 Leeftijd1, Int32 Leeftijd2, bool Langstlevende) {
    return Langstlevende ? ck::sub(std::min(Leeftijd1, Leeftijd2), 10) : ck::add(std::max(Leeftijd1, Leeftijd2), 5);
}

// A woman is valued as five years younger: at 70 she gets the factor of 65, which is 9 instead of
// 8.
Int32 KapVrouwLeeftijd(Int32 Leeftijd, const AnsiString& Geslacht) {
    return Geslacht == "v" ? ck::sub(Leeftijd, 5) : Leeftijd;
}

}  // namespace

Int32 Vruchtgebruikopbrengst(Int32 Waarde) { return ToolTrunc(Waarde * 0.04L + 0.001L); }

Int32 LeeftijdsFactor(Int32 Leeftijd) {
    struct Grens {
        Int32 TotEnMet, Factor;
    };
    static constexpr Grens Tabel[] = {{24, 22}, {29, 21}, {34, 20}, {39, 19}, {44, 18}, {49, 16},
                                      {54, 15}, {59, 13}, {64, 11}, {69, 9},  {74, 8},  {79, 6},
                                      {84, 4},  {89, 3},  {94, 2},  {120, 1}};
    const Int32 L = KapLeeftijd(Leeftijd);
    for (const Grens& G : Tabel)
        if (L <= G.TotEnMet) return G.Factor;
    return 1;
}

Int32 WaardeEenLeven(Int32 Bedrag, Int32 Leeftijd, const AnsiString& Geslacht) {
    return ck::mul(Bedrag, LeeftijdsFactor(KapVrouwLeeftijd(Leeftijd, Geslacht)));
}

// Ages 60 and 70 become 50 for the longest living, factor 15, and 75 until the first death, factor
// 6.
Int32 WaardeTweeLevens(Int32 Bedrag, Int32 Leeftijd1, Int32 Leeftijd2, bool Langstlevende) {
    return ck::mul(Bedrag, LeeftijdsFactor(KapTweeLevensLeeftijd(Leeftijd1, Leeftijd2, Langstlevende)));
}

Int32 PercentageTijdelijk(Int32 Jaren) { return KapPercentageJaren(PercentagesTijdelijk, Jaren); }

Int32 PercentageLevenTijdelijk(Int32 Leeftijd, Int32 Jaren) {
    if (Jaren <= 0) return 0;
    const Int32 L = KapLeeftijd(Leeftijd);
    // An age equal to a row's limit still belongs to that row: 19 stays in the first, 20 moves to
    // the second. The search relies on ascending limits.
    std::size_t Rij = 0;
    while (Rij + 1 < LeeftijdTotRij.size() && LeeftijdTotRij[Rij] < L) ++Rij;
    return KapPercentageJaren(PercentagesLevenTijdelijk[Rij], Jaren);
}

Int32 WaardeEenLevenTijdelijk(Int32 Bedrag, Int32 Leeftijd, Int32 Jaren, const AnsiString& Geslacht) {
    const Int32 L = KapVrouwLeeftijd(Leeftijd, Geslacht);
    const Int32 Tijdelijk = ToolTrunc(PercentageLevenTijdelijk(L, Jaren) / 100.0L * Bedrag + 0.01L);
    // The cap matters for long terms at a young age: for a man of 18 and 60 years the percentages
    // add up to 22.15 times the amount, against a factor of 22 for life.
    return std::min(Tijdelijk, ck::mul(Bedrag, LeeftijdsFactor(L)));
}

Int32 WaardeTweeLevensTijdelijk(Int32 Bedrag, Int32 Leeftijd1, Int32 Leeftijd2, Int32 Jaren, bool Langstlevende) {
    // The fixed "m" prevents the five-year correction for a woman from being applied on top of the
    // two-life age.
    return WaardeEenLevenTijdelijk(Bedrag, KapTweeLevensLeeftijd(Leeftijd1, Leeftijd2, Langstlevende), Jaren, "m");
}

Int32 WaardeOnbeperkt(Int32 Bedrag) { return ck::mul(24, Bedrag); }

Int32 WaardeTijdelijk(Int32 Bedrag, Int32 Jaren) {
    const Int32 Tijdelijk = ToolTrunc(PercentageTijdelijk(Jaren) / 100.0L * Bedrag + 0.01L);
    // The percentages reach 24 times the amount at exactly 70 years (2310 + 10 x 9 = 2400), so the
    // cap takes effect beyond that.
    return std::min(Tijdelijk, ck::mul(24, Bedrag));
}

Int32 Kapitaliseer(Int32 Bedrag, Int32 KapitalisatieSoort, Int32 Jaren, Int32 Leeftijd1, Int32 Leeftijd2,
                   bool Langstlevende, bool Vruchtgebruik, const AnsiString& Geslacht) {
    if (Vruchtgebruik) Bedrag = Vruchtgebruikopbrengst(Bedrag);
    switch (KapitalisatieSoort) {
        // Jaren 0 has to be caught here, because the temporary valuations would return 0 for it; a
        // negative number does go there and gives 0.
        case 0: return Jaren == 0 ? WaardeOnbeperkt(Bedrag) : WaardeTijdelijk(Bedrag, Jaren);
        case 1:
            return Jaren == 0 ? WaardeEenLeven(Bedrag, Leeftijd1, Geslacht)
                              : WaardeEenLevenTijdelijk(Bedrag, Leeftijd1, Jaren, Geslacht);
        case 2:
            return Jaren == 0 ? WaardeTweeLevens(Bedrag, Leeftijd1, Leeftijd2, Langstlevende)
                              : WaardeTweeLevensTijdelijk(Bedrag, Leeftijd1, Leeftijd2, Jaren, Langstlevende);
        default: return 0;
    }
}

TKapitalisatieToestand& Kapitalisatietoestand() {
    static TKapitalisatieToestand T;
    return T;
}

void BerekenKapitalisatie(TKapitalisatieToestand& T) {
    // Cleared first, so that an overflow raised during the calculation leaves 0 and not the
    // previous result.
    T.Uitkomst = 0;
    const bool Vruchtgebruik = T.VruchtOfUitkering == "v";
    T.BedragOpschrift = Vruchtgebruik ? "Volle eigendomswaarde    " : "Bedrag uitkering per jaar";
    // Answers "2" and "3" both mean two lives; the difference travels in the Langstlevende
    // argument below.
    T.KapitalisatieSoort = T.Afhankelijk == "1" ? 1 : (T.Afhankelijk == "2" || T.Afhankelijk == "3") ? 2 : 0;
    T.Uitkomst = Kapitaliseer(T.Bedrag, T.KapitalisatieSoort, T.VervaltNa, T.Leeftijd, T.LeeftijdAnder,
                              T.Afhankelijk == "2", Vruchtgebruik, T.Geslacht);
}
