#pragma once
// Interest on an amount over a period at the tax-interest rates of the past, counted on 30/360 days.
// The state is process-global, as the recalculation uses it: InitRenteTabel, set BeginDatum,
// EindDatum and Bedrag, BerekenRente, read RenteTotaal.
#include <array>
#include <string_view>

#include "platform/rt/Cp1252.h"

namespace Rente {

inline constexpr int AantalRentePeriodes = 63;  // rows 0-58 filled, 59-62 stay empty
inline constexpr int LaatsteRijTot2008 = 43;    // the row ending 31 March 2008

struct TRentePeriode {
    rt::AnsiString Van;      // "ddmmyyyy"
    rt::AnsiString Tot;      // "ddmmyyyy"
    long double Percentage = 0;  // yearly rate in percent
};

extern std::array<TRentePeriode, AantalRentePeriodes> RentePeriodes;
extern std::array<long double, AantalRentePeriodes> RenteDagen;
extern std::array<long double, AantalRentePeriodes> RenteBedragen;
extern rt::AnsiString BeginDatum;  // at most 40 characters, the first 8 read
extern rt::AnsiString EindDatum;
extern long double Bedrag;         // whole euros
extern long double RenteTotaal;    // euros with cents
extern long double RenteTot2008;   // rows 0-43 only

// Empties the state and fills the 59 rates.
void InitRenteTabel();
// 30/360 day numbers counted from 1 January 1980: 30,000 for an empty start text, 0 for an empty end text.
int DagnummerBegin(std::string_view datum);
int DagnummerEinde(std::string_view datum);
// Row days, row interest and the two totals from BeginDatum, EindDatum and Bedrag.
void BerekenRente();

}  // namespace Rente
