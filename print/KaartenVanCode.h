#pragma once
// The card listing of a screen code in the input printouts: for one code and one person letter a bold
// rubric heading, a heading with the column captions, one line per card and, for several cards, a rule
// line and a total line of the listed cards. A code whose print kind is not the plain card list (100)
// is handed to the caller's callback instead (the rubric printers).
#include <functional>
#include <span>
#include <string_view>

#include "platform/rt/Cp1252.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/KaartRecords.h"

// The print's own copy of the code record being listed (not the card box's definition); the rubric
// printers and the section headings of the input printout read its code.
extern TCode Present_Code;
// The documents' name for the same record.
inline TCode& HuidigScherm = Present_Code;

// Called instead of the listing for a code of another print kind: (print kind, code record).
using TRubriekTerugroep = std::function<void(int Soort, const TCode& Code)>;

// Lists the cards of the code with the person letter ("A", "E", "B", "F", "C", "G"); Achtervoegsel
// (at most four characters, "AANG" or "PART") ends every rubric heading. A code whose code differs from
// its card code (ToonCode) prints nothing. The running totals are checked 32-bit sums: an overflow
// raises and ends the print job.
void PrintKaartenVanCode(const TCode& Code, std::span<const TKaartPositie> Kaarten, std::string_view Letter,
                         const TRubriekTerugroep& Terugroep, std::string_view Achtervoegsel);
// A blank line and the bold heading line of the current code: code, title, the suffix at the right.
void PrintRubriekKop(std::string_view Achtervoegsel);
// The same heading line with another title (the rubric printers' own sub-headings).
void PrintRubriekKopMetTitel(std::string_view Titel, std::string_view Achtervoegsel);
// "j" gives "Ja", "n" "Nee", any other text unchanged.
rt::AnsiString JaNeeWoord(std::string_view Keuze);
