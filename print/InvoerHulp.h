#pragma once
// Small helpers of the input printouts: the texts of cards and person records go into engine lines, in
// which every byte below 32 is a control code, so they are made printable first.
#include <string_view>

#include "platform/rt/Cp1252.h"

// The text with every byte below 32 made a blank: a stray control byte in a stored text must not
// switch fonts or open and close fields in the line it is printed in.
rt::AnsiString AfdrukbareTekst(std::string_view Tekst);
// Whether the text holds a character other than a blank.
bool BevatTekens(std::string_view Tekst);
// A stored date ("ddmmyyyy") as dd-mm-yyyy; an empty text stays empty.
rt::AnsiString AfdrukDatum(std::string_view Datum);
