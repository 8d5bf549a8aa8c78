#pragma once
// What the tuple sets of the income-tax return share: the address record and the code routines.
#include <cstdint>
#include <string_view>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

// An address split into the fields of the address tuples, Dutch or foreign. Overwritten by every
// VulXbrlAdres; the address tuples read it right after.
struct TXbrlAdres {
    bool binnenland = false;
    AnsiString straat;           // at most 24
    std::int32_t huisnummer = 0;  // whole part of the house number text
    AnsiString huisnummertekst;  // at most 5
    AnsiString toevoeging;       // at most 4
    AnsiString postcode;         // normalised; empty when not valid
    AnsiString plaats;           // at most 24
    AnsiString straatbuitenland;
    AnsiString huisnummerbuitenland;  // with its addition, at most 9
    AnsiString postcodebuitenland;    // at most 9
    AnsiString plaatsbuitenland;
    AnsiString landcode;  // a known country code only
    bool postcodegeldig = false;
    bool postcodegevuld = false;
};

extern TXbrlAdres XbrlAdres;

// A house number beyond 32 bits is a range error (rt::ERangeError), never wrapped.
void VulXbrlAdres(std::string_view Straat, std::string_view Huisnummer, std::string_view Toevoeging,
                  std::string_view Postcode, std::string_view Plaats, std::string_view Land);

// False only for a person on the Dutch-period variant who files an M return.
bool VariantNietNLDOfGeenMBiljet(int Persoon);
bool IsSoort1(int Code);
bool IsSoort2(int Code);
bool IsSoort3(int Code);
// No card of the code for these person letters has a description; a code outside the table is a range
// error. The cards are walked through the current-card buffer.
bool CodeZonderGemarkeerdeKaart(std::string_view Code, std::string_view Personen);
bool PersoonZonderGemarkeerdeKaart(bool Doen, std::string_view Code, int Persoon);
