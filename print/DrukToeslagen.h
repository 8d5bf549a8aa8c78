#pragma once
// The worked explanation of the four allowances the program estimates for the household, written into
// the running job: the healthcare allowance with its standard and norm premium, the rent allowance, the
// child budget with its monthly amounts for this year and next, and the childcare allowance per child.
// It runs the assessment steps first, so that the figures are current (that changes the computed
// assessment items, as the assessment screen does; nothing entered is touched).
#include <string_view>

#include "platform/rt/Cp1252.h"

void DrukToeslagen();
// "d" "Dagopvang", "b" "Buitenschoolse opvang", "g" "Gastouder dagopvang", "h" "Gastouder buitenschoolse
// opvang"; anything else (upper case included) an empty text.
rt::AnsiString OpvangSoortTekst(std::string_view Soort);
// "(a/b/c)": the children aged up to 11, 12-15 and 16-17 in the month (1..12) of this year (0) or next
// year (1), at most 15 characters.
rt::AnsiString KinderenPerLeeftijdTekst(int Jaar, int Maand);
