#pragma once
// The small tests behind the conditional texts of a letter ("indien Zvw", "indien onroer", "Indien
// teveelzvw"), each on the calculation results of one variant (0..2) and position (0..11; the filer
// and partner are 0 and 1), and the normal form of a letter code.
#include <string_view>

#include "platform/rt/Cp1252.h"

// Item 746 (the income-related health-insurance contribution) of (Variant, Positie) is not 0.
bool IndienZvw(int Variant, int Positie);
// The person's report choice for the contribution withheld too much (person code 44) is "a", or it
// is "j" and item 731 of (Variant, Positie) is not 0. Positie is a person, 0 or 1.
bool IndienTeveelZvw(int Variant, int Positie);
// Item 279 of (Variant, Positie) is not 0 and items 235 + 236 are not 0 together, read from the
// couple (position 2) in variant 1 and from Positie otherwise.
bool IndienOnroerend(int Variant, int Positie);
// At most the first 20 characters, A-Z in lower case, every character other than 0-9 and a-z left out:
// "Pc-Plaats" and "pc plaats." both give "pcplaats".
rt::AnsiString Briefcode(std::string_view Tekst);
