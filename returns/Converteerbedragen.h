#pragma once
// The conversion of last year's return, read into the open-return tables, into this year's return at a
// take-over level: 0 name, address and residence only; 1 most descriptions and a few amounts; 2 all
// descriptions and all amounts.
#include <array>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::Int32;

// Clears what the level does not carry, moves last year's closing values into this year's opening
// fields, rolls the year tables on, converts every card by its code and recalculates. Raises
// "foutieve SoortConversie in Converteerbedragen" for a level other than 0, 1, 2, and an error for a
// last-year variant outside 0-2.
void ConverteerAangifteVariabelen(int SoortConversie);

// Whether cards of the code keep their amounts under the general card rule at the level.
bool HoortBijOvername(std::string_view Code, int SoortConversie);

// The partner flag of the converted return, set by ConverteerAangifteVariabelen.
extern bool ConversiePartner;

// The roll-over of the persons' carried investment cards (slots 251-300), run after the conversion at
// levels 1 and 2.
void ConverteerPriveInvesteringen();

// The conversion of last year's return read into the tables, at the level: the values
// (ConverteerAangifteVariabelen); at levels 1 and 2 the carried investment cards, the annual accounts and
// the persons who died before the year; at level 0 the annual accounts; the partner's data when the return
// has no partner; and the averaging data, which is never carried into the new year.
void ConverteerVorigJaar(int SoortConversie);

// Per person the last slot of the carried investment cards in use (250 when none), as the roll-over left
// it; the annual accounts' conversion appends behind it while it is 250-299. 300 until a roll-over ran, so
// that nothing is appended to cards that were not rolled over.
extern std::array<Int32, 2> VoorgaandeInvesteringenAantal;
