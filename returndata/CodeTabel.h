#pragma once
// The return code table: one TCode per page and rubric of the Aangifte screen, 189 records in 195
// slots, built once and read by the screens, the card box, the recalculation and the printouts.
#include <array>
#include <memory>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "returndata/KaartRecords.h"

inline constexpr int CodeTabelSlots = 195;

// Slots 1..195 (element 0 unused); slots 1..CodeAantal are filled in table order. CodeAantal itself
// lives with the return's tables (AangifteTabellen.h).
extern std::array<std::unique_ptr<TCode>, CodeTabelSlots + 1> CodeTabel;

// Slot numbers of the codes that the printouts and the lookups reach directly.
extern rt::Int32 Positie0935, Positie0973, Positie1110, Positie1120, Positie1130, Positie1150, Positie1160,
    Positie1162, Positie1210, Positie1230, Positie305010, Positie4020, Positie4130, Positie4131, Positie8001,
    Positie8003, Positie8010, Positie8023, Positie8027, Positie8028;

// Per-person hint texts (0 filer, 1 partner), written by the calculation.
extern std::array<rt::AnsiString, 2> DrempelTekst;
extern std::array<rt::AnsiString, 2> ResultatenrekeningTekst;
extern std::array<rt::AnsiString, 2> KapitaalverschilTekst;
extern std::array<rt::AnsiString, 2> VerschuldigdTekst;

// The running values of the build: every new record takes them over into Ouder and Groep.
extern rt::AnsiString HuidigeOuder;
extern rt::AnsiString HuidigeGroep;

// Appends a record with the table defaults; a slot above 195 is a range error.
TCode& NieuweCode();
// Builds the whole table; a second call rebuilds it from scratch.
void BouwCodeTabel();
// Releases every filled slot.
void RuimCodeTabelOp();
// Raised by every change of the table's slots (a new record, a release), so that a lookup index
// built over the codes knows when to rebuild.
extern rt::Int32 CodeTabelWijzigingen;
// The table is built on first use (the period texts it refers to must exist first); every reader
// below calls this, and a caller that reads CodeTabel or CodeAantal directly calls it once itself.
void ZorgVoorCodeTabel();

// The record in a slot (1..195); an empty slot or one outside the range is a range error.
TCode& CodeOp(rt::Int32 slot);

// A copy of the record of Code (the first match), or a record cleared by InitCode when it is absent.
void GeefCode(std::string_view Code, TCode& Uit);
