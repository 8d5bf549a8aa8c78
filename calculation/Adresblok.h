#pragma once
// The identity and address blocks of each person and the check that marks a block filled and valid,
// with the code of the last failing check (country 1, BSN 2, address 3-7 only without a BSN, surname
// 13, initials 14, birth date 15).
#include "calculation/Rekenstaat.h"

void ControleerAdresblok(int p, int b);
bool ControleerAdresCode(std::string_view Adres1, std::string_view Adres2, std::string_view Postcode,
                         std::string_view Plaats, std::string_view Landcode, Int32& Code);
bool ControleerNaamGeboorte(std::string_view Achternaam, std::string_view Voorletters,
                            std::string_view Geboortedatum, Int32& Code);
