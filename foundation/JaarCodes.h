#pragma once
// Year codes in texts: "###" followed by one character becomes a year ("#" the tax year, "+" the next,
// "-" the previous, "2" the tax year plus 2); other characters are left to the form the text belongs to.
// The four year texts are fiscal constants of a higher layer, read through a source it registers.
#include <functional>
#include <string_view>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

struct TJaarTeksten {
    AnsiString Belastingjaar;  // "2020"
    AnsiString VolgendJaar;    // "2021"
    AnsiString VorigJaar;      // "2019"
    AnsiString JaarPlus2;      // "2022"
};
using JaarTekstenBron = std::function<TJaarTeksten()>;
// Without a source the year codes stay as they are.
void ZetJaarTekstenBron(JaarTekstenBron Bron);

// The replacement of a code character the table does not know; returns the text to insert (a form's
// MaakHekjesCode). Without one the code stays.
using HekjesCodeFunctie = std::function<AnsiString(char Teken)>;
AnsiString VervangJaarCodes(std::string_view Tekst, const HekjesCodeFunctie& Overige = {});
