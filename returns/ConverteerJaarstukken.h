#pragma once
// The conversion of the annual accounts of every enterprise of the open return from last year to this
// year at a take-over level (after the return's own values): each enterprise is made current, its
// accounts are rolled on by one year, its cards converted by code, its investment cards carried, and the
// result written back into its stream, which the save writes to its annual-accounts file.
#include <string_view>

#include "platform/rt/Cp1252.h"

// Converts all enterprises in list order. An enterprise already of this year is reported ("Jaarstukken
// ... zijn al geconverteerd!") and left as it is; an error ends the conversion of the remaining ones and
// is reported ("Fout bij converteren jaarstukken:"). Never raises.
void ConverteerJaarstukken(int SoortConversie);

// The end date "ddmmyyyy" adjusted to leap years: "2802" becomes "2902" in a year divisible by 4, "2902"
// becomes "2802" in other years; any other date stays.
rt::AnsiString PasFebruariAan(std::string_view Datum);
