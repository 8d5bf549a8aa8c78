#pragma once
// The element table and the data-type table of the income-tax return message, and the routines that
// read them. Both tables are generated at build time from xbrl/taxonomy/*.tsv; XbrlEl names every record.
#include <cstdint>

#include "platform/rt/Cp1252.h"
#include "xbrl/XbrlElementen.h"

using rt::AnsiString;

// One element of the taxonomy.
struct TXbrlRecord {
    std::uint16_t Nummer;
    std::uint16_t Ouder;       // the containing tuple; 0 at report level
    std::uint16_t DataType;    // 1..113; 0 for a tuple
    std::uint16_t Volgnummer;  // ordinal; 0 for the members of a nested tuple
    const char* Naam;          // qualified name
    const char* Label;         // Dutch label
    const char* Tekst3;        // empty in every entry
    const char* Referentie;
    const char* Vraag;
    const char* Cubes;
    const char* DefinitieId;
    std::uint16_t Soort;  // 0 tuple, 1 text, 2 amount, 3 integer, 4 yes/no, 5 percentage, 6 date, 7 decimal
    std::uint16_t VerplichtMerk;
    std::uint16_t MaxOccurs;
    std::uint16_t Diepte;
    std::uint16_t AantalLeden;
    std::uint16_t Instant;
    std::int32_t TupleMerk;
    std::uint16_t Verplicht;
    std::int16_t Gereserveerd;
};

// One item type with the facets the value checks read.
struct TDataTypeRec {
    std::uint16_t Nummer;
    std::uint16_t Aantal;
    const char* Naam;
    const char* BasisType;
    const char* Prefix;
    const char* Patroon;
    std::uint16_t MinLengte;
    std::uint16_t MaxLengte;
    std::uint16_t VasteLengte;
    std::int16_t Gereserveerd;
    std::uint16_t WaardeFacet;
    std::uint16_t TotaalCijfers;
    std::uint16_t FractieCijfers;
    std::uint16_t Klasse;
};

extern const TXbrlRecord XbrlElementen[XbrlLaatsteElement - XbrlEersteElement + 1];
extern const TDataTypeRec XbrlDataTypes[XbrlAantalDataTypes];

// Every element number outside the table and every data-type number outside 1..113 raises rt::ERangeError.
std::uint16_t XbrlNummer(int Element);
std::uint16_t XbrlOuder(int Element);
std::uint16_t XbrlDataKind(int Element);
std::uint16_t XbrlVolgnummer(int Element);
AnsiString XbrlNaam(int Element);
AnsiString XbrlLabel(int Element);
AnsiString XbrlCubes(int Element);
std::uint16_t XbrlSoort(int Element);
std::uint16_t XbrlMaxOccurs(int Element);
bool XbrlInstant(int Element);
bool XbrlVerplicht(int Element);
TDataTypeRec XbrlDataType(int Nummer);
// The whole record (for the instance checker and the listings).
const TXbrlRecord& XbrlRecord(int Element);
