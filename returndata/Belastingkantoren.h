#pragma once
// The fixed table of the 96 offices of the tax authority and the id string lists built from it. The
// person screen stores a chosen office by its position in its drop-down list (item 0 "    (geen)",
// items 1-96 the rows in table order), so the rows stand in exactly this order.
#include <array>
#include <string_view>

#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"

struct TBelastingkantoor {
    Int32 Code;                   // the office number, unique in the table
    std::string_view Naam;        // at most 25 characters
    std::string_view Soort;       // "P", "Po", "O", "pO" or "GO"
    std::string_view Bezoekadres;
    std::string_view BezoekPostcode;
    std::string_view Postbus1;
    std::string_view Postcode1;
    std::string_view Postbus2;
    std::string_view Postcode2;
    std::string_view Telefoon;
    std::string_view Fax;
    std::string_view Postplaats;
    std::string_view Bezoekplaats;
    std::string_view Middelen;    // the taxes the office handles
};

inline constexpr Int32 AantalBelastingkantoren = 96;
// Row Index (1 to 96) stands at [Index - 1].
extern const std::array<TBelastingkantoor, AantalBelastingkantoren> Belastingkantoren;

// Row Index, 1 to 96; another index is a range error.
const TBelastingkantoor& Belastingkantoor(Int32 Index);
// The code padded on the left with blanks to three characters, a blank and the name: "  4 Hoofddorp".
AnsiString BelastingkantoorTekst(const TBelastingkantoor& Kantoor);
AnsiString KantoorTekst(Int32 Index);
// The index (1 to 96) of the first row with this code; -1 when none has it.
Int32 ZoekBelastingkantoor(Int32 Code);

// Office name with the office code as id, in table order: rows of kind "P" and "Po"; "O" and "pO";
// "GO" (filled, read by nothing).
extern TIDstringlist KantorenParticulieren;
extern TIDstringlist KantorenOndernemingen;
extern TIDstringlist KantorenGroteOndernemingen;
// Fills the three lists; runs when the program starts. A second call fills them anew.
void VulKantoorlijsten();

// The position (from 0) in KantorenParticulieren, respectively KantorenOndernemingen, of the item whose
// id is the office data's code of the default office; the last one when several match, -1 when none
// does (so that a match on the first item is told apart from no match).
Int32 IndexKantoorParticulieren();
Int32 IndexKantoorOndernemingen();
