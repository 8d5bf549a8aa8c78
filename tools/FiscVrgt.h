#pragma once
// The fiscal valuation of a usufruct or a periodic benefit: for one life, for the longest living or until
// the first death of two persons, or independent of any life; for ever or for a number of years. Amounts are
// checked 32-bit integers: a value outside 32 bits raises instead of wrapping.
#include <array>
#include <cstdint>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

// The percentages of a temporary benefit not dependent on a life, per five years (1-5 ... 56-60, 61 on).
extern const std::array<Int32, 13> PercentagesTijdelijk;
// The percentages of a temporary life benefit: 17 age rows of 13 five-year periods.
extern const std::array<std::array<Int32, 13>, 17> PercentagesLevenTijdelijk;
// The highest age of each row; the last row takes every higher age.
extern const std::array<Int32, 17> LeeftijdTotRij;

Int32 Vruchtgebruikopbrengst(Int32 Waarde);
Int32 LeeftijdsFactor(Int32 Leeftijd);
Int32 WaardeEenLeven(Int32 Bedrag, Int32 Leeftijd, const AnsiString& Geslacht);
Int32 WaardeTweeLevens(Int32 Bedrag, Int32 Leeftijd1, Int32 Leeftijd2, bool Langstlevende);
// Percentage-years of a temporary benefit; a negative number of years counts as 0.
Int32 PercentageLevenTijdelijk(Int32 Leeftijd, Int32 Jaren);
Int32 PercentageTijdelijk(Int32 Jaren);
Int32 WaardeEenLevenTijdelijk(Int32 Bedrag, Int32 Leeftijd, Int32 Jaren, const AnsiString& Geslacht);
Int32 WaardeTweeLevensTijdelijk(Int32 Bedrag, Int32 Leeftijd1, Int32 Leeftijd2, Int32 Jaren, bool Langstlevende);
Int32 WaardeOnbeperkt(Int32 Bedrag);
Int32 WaardeTijdelijk(Int32 Bedrag, Int32 Jaren);
// KapitalisatieSoort 0 not dependent on a life, 1 one life, 2 two lives; Jaren 0: for ever.
Int32 Kapitaliseer(Int32 Bedrag, Int32 KapitalisatieSoort, Int32 Jaren, Int32 Leeftijd1, Int32 Leeftijd2,
                   bool Langstlevende, bool Vruchtgebruik, const AnsiString& Geslacht);

// The usufruct calculator's state; reset each time the dialog is shown.
struct TKapitalisatieToestand {
    Int32 Leeftijd = 0;
    Int32 LeeftijdAnder = 0;
    Int32 Bedrag = 0;
    Int32 VervaltNa = 0;
    Int32 KapitalisatieSoort = 0;
    Int32 Uitkomst = 0;
    AnsiString Afhankelijk;  // "1" one person, "2" longest living, "3" until the first death, "4" none
    AnsiString Geslacht = "m";
    AnsiString VruchtOfUitkering = "v";
    AnsiString BedragOpschrift = "Volle eigendomswaarde    ";
};

TKapitalisatieToestand& Kapitalisatietoestand();
void BerekenKapitalisatie(TKapitalisatieToestand& T);
