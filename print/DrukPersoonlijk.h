#pragma once
// Print part 0 "Persoonlijk": the personal and standard data of the return: the personalia of the filer
// (and partner), the foreign situation, the sending and office data, the fiscal partner situation, the
// youngest children, the notes, the signer of the F-form and the page notes of the person screen.
#include <string_view>

#include "platform/rt/Cp1252.h"

// Job entry of part 0 (for the filer).
void DrukPersoonlijk();
// Content of part 0.
void DrukPersoonsgegevens();
// The personal data of one person.
void PersonaliaBlok(int Persoon);
// The youngest child of a person.
void JongsteKind(int Persoon);
// The office's handler and the signer of the F-form.
void OndertekenaarBlok();

// The texts of the return's one-character codes in this printout. They live in a namespace of their
// own: the calculation already has a global MigratieTekst (its migration caption).
namespace persoonlijk {
rt::AnsiString TelefoonKeuzeTekst(std::string_view Code);
rt::AnsiString SoortAangifteTekst(std::string_view Code);
rt::AnsiString MigratieTekst(std::string_view Code);
// The date as dd-mm-yyyy, or "????" when it is missing.
rt::AnsiString MigratieDatum(std::string_view Datum);
rt::AnsiString JaNeeCode(std::string_view Code);
rt::AnsiString KindKeuzeTekst(std::string_view Code);
// Empty for a code without a text (no line is printed then).
rt::AnsiString WoonadresTekst(std::string_view Code);
// 0-4; another situation prints as 0.
rt::AnsiString PartnersituatieTekst(int Situatie);
}  // namespace persoonlijk
