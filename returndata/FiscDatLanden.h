#pragma once
// Part of the unit FiscDat: the country and currency table, the tax-treaty table and the functions
// that read them. Both tables are constants.
#include <array>
#include <string_view>

#include "foundation/Getallen.h"

struct TLandMunt {
    std::string_view Naam;   // Dutch name, at most 50 characters
    std::string_view Code3;  // ISO 3166 alpha-3
    std::string_view Munt;   // ISO 4217, empty for 17 countries
    std::string_view Code2;  // ISO 3166 alpha-2
};

struct TVerdrag {
    std::string_view Naam;  // at most 22 characters
    std::string_view Code;  // alpha-3
    double Dividend;        // treaty rates in percent (64-bit, as stored)
    double Rente;
    double Royalty;
};

inline constexpr int AantalLanden = 250;     // record 0 "(geen)", records 1-249 sorted by Dutch name
inline constexpr int AantalVerdragen = 97;   // record 0 and 95 "(geen)", record 96 "Nvt"

extern const std::array<TLandMunt, AantalLanden> Landentabel;
extern const std::array<TVerdrag, AantalVerdragen> Verdragentabel;

// The currency of a country code (trimmed, upper case); empty for an empty or unknown code.
AnsiString MuntcodeVanLand(std::string_view landcode);
// A currency code of the table or one of the list "BOV~CLF~COU~CUP~MXV~USN~CHW".
bool MuntcodeBekend(std::string_view code);
// Upper case; "NL" and "NED" become "NLD".
AnsiString NormaliseerLandcode(std::string_view code);
// Puts the code in upper case (at most 40 characters) and checks it against the country table
// (records 1-249) or the treaty table (records 1-94).
bool LandcodeGoed(AnsiString& code, bool nldToegestaan, bool leegToegestaan, bool landentabel);
bool IsEuEerLand(std::string_view code);
bool IsSurOfAbw(std::string_view code);
bool IsBelSurOfAbw(std::string_view code);
// The creditable foreign withholding tax: the claimed amount at most the treaty rate of the kind
// ("d" dividends, "i" interest, any other kind royalties; "x" unlimited; empty 25 percent).
Int32 BronbelastingVolgensVerdrag(Int32 inkomen, Int32 geclaimd, std::string_view landcode,
                                      std::string_view soort);
