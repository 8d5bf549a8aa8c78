#pragma once
// The tax data of the income-tax return message: the value texts of facts, the contexts of a tuple set
// and the parameters of a report.
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"

using rt::AnsiString;

// Markers: the element exists but the program keeps no value for it. A marker never produces a fact; the
// element's name goes into the builder's marker list instead.
inline constexpr std::string_view XbrlTekstMarker = "{552FF267-C5EF-429D-BB9F-C1583B7EB793}";
inline constexpr std::string_view XbrlJaNeeMarker = "{E9BD7FE1-FEC7-4897-85DC-D48BD86CB807}";
inline constexpr std::string_view XbrlDatumMarker = "1700-01-01";
inline constexpr std::int64_t XbrlGetalMarker = 2147483644;

// A text fit for an element value written unescaped: only the bytes 32..126 remain. Accented letters
// (upper case too) are folded to their plain letter, 128 and 163 to "E" and "P", 160 to a blank, a
// carriage return to "|"; "<", ">", "&", control bytes and every other byte are dropped, and a blank never
// follows a kept blank.
AnsiString CleanText(std::string_view Value);

// 'ddmmyyyy' as 'yyyy-mm-dd'; an empty text and the date marker unchanged. The date itself is not tested
// here (the date writer does that); any other length raises rt::Exception.
AnsiString MakeXBRLDate(std::string_view Date);

// The value texts of percentages (at least six characters: 005.50) and decimals (3.14): the absolute value
// to four decimals, then cut, not rounded, to two.
AnsiString XbrlPercentageTekst(long double Value);
AnsiString XbrlDecimaalTekst(long double Value);
