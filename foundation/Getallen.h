#pragma once
// Rounding, comparison and clipping of amounts, and the conversions between numbers and texts in the
// Dutch notation (decimal comma, thousands point) and in the print notation that a print job switches.
// Nothing here reads the C locale.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;
using rt::Int64;

// 1 when the last RondAfInt or KapAfInt received a value outside 32 bits, else 0.
inline Int32 Overloop = 0;

// The print notation; Dutch at start, switched by ZetAfdrukNotatie.
inline char AfdrukDuizendtal = '.';
inline char AfdrukDecimaal = ',';
inline AnsiString NihilTekst = "NIHIL";

// Rounding and comparison.
Int32 RondAfInt(long double X);  // halves upward: 2.5 -> 3, -2.5 -> -2
Int32 KapAfInt(long double X);   // truncation after a nudge of 1e-8 away from zero
bool IsGelijk(long double A, long double B);
bool IsGelijkBinnen(long double Eps, long double A, long double B);
long double Macht(long double Grondtal, long double Exponent);

// Larger, smaller, clipping and counting.
inline Int32 Grootste(Int32 A, Int32 B) { return A > B ? A : B; }
inline Int32 Kleinste(Int32 A, Int32 B) { return A < B ? A : B; }
inline Int32 NietNegatief(Int32 A) { return A < 0 ? 0 : A; }
inline Int32 NegatiefDeel(Int32 A) { return A < 0 ? rt::checked::neg(A) : 0; }
// A whole number held within 32 bits (truncated; beyond them the nearest limit), where a figure no return holds
// but a file can (an amount near the limit, times a factor) may only make a result as large as it can be.
inline Int32 Binnen32Bits(long double X) {
    if (!(X < 2147483647.0L)) return 2147483647;
    if (X <= -2147483648.0L) return -2147483647 - 1;
    return static_cast<Int32>(X);
}
// What a cell of nine digits holds: every amount typed on the screens and cards lies within it. A figure beyond it
// (only a file holds one, or a sum of many cells) is more than a return can mean: the calculation takes it at this
// bound, so that a sum of a few such figures stays within 32 bits, and the check before sending names it.
inline constexpr Int32 CelGrens = 999'999'999;
inline Int32 BinnenCel(Int64 X) { return static_cast<Int32>(X > CelGrens ? CelGrens : X < -CelGrens ? -CelGrens : X); }
inline long double GrootsteFloat(double A, double B) { return A > B ? A : B; }
inline long double KleinsteFloat(double A, double B) { return A < B ? A : B; }
inline long double NietNegatiefFloat(double A) { return A < 0 ? 0 : A; }
inline bool IsNul(Int32 A) { return A == 0; }
inline bool NietNul(Int32 A) { return A != 0; }
Int32 AantalWaar(bool A, bool B, bool C, bool D, bool E);
Int32 AantalNietNul(std::span<const Int32> Getallen);
inline Int32 AantalNietNul(std::initializer_list<Int32> Getallen) {
    return AantalNietNul(std::span<const Int32>(Getallen.begin(), Getallen.size()));
}

// Number to text.
AnsiString IntNaarStr(Int32 Getal);
AnsiString IntMetVoorloopnullen(Int32 Getal, Int32 Lengte);
AnsiString FloatNaarKommaStr(uint8_t Veldlengte, uint8_t Decimalen, double X);  // at most 15 characters
AnsiString FloatNaarStrMetScheiding(Int32 Decimalen, char Scheidingsteken, long double X);
AnsiString FloatNaarStrPunt(long double X);  // for XML: '.' and at most 14 significant digits
void ZetAfdrukNotatie(bool Nederlands);
AnsiString IntMetPunten(Int32 Getal, Int32 Veldlengte);
AnsiString Int64MetPunten(Int32 Veldlengte, Int64 Getal);
AnsiString FloatMetPunten(Int32 Veldlengte, Int32 Decimalen, double X);
AnsiString PuntenInGetalTekst(std::string_view Tekst);
AnsiString IntMetPuntenOfLeeg(Int32 Getal);

// Text to number. Only StrNaarFloat raises for ordinary bad input (rt::EConvertError).
bool StrNaarInt(std::string_view Tekst, Int32& Getal);  // on failure Getal is the position of the fault
Int32 StrNaarIntOfNul(std::string_view Tekst);
long double StrNaarFloat(std::string_view Tekst);
long double BedragTekstNaarFloat(std::string_view Tekst);
AnsiString NLGetalNaarPunt(std::string_view Tekst);
Int64 GeheelDeelInt64(std::string_view Tekst);
// Whether GeheelDeelInt64 reads the text as a number of at most MaxCijfers digits: the rule of every text the return
// message sends as a whole number (a WOZ object number, a transaction number), which the message's builder and the
// check before sending share. A text without digits is none and passes.
bool GeheelDeelPast(std::string_view Tekst, std::size_t MaxCijfers);
long double PuntTekstNaarFloat(std::string_view Tekst);
