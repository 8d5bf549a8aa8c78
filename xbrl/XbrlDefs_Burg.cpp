/*
 * Looks up elements and data types by number in the two generated tables; the element accessors
 * all go through XbrlRecord, so its range check covers them.
 */
#include "xbrl/XbrlDefs_Burg.h"

#include "platform/rt/Checked.h"

const TXbrlRecord& XbrlRecord(int Element) {
    // The check runs on the element number before the shift to a zero-based slot, so
    // XbrlEersteElement reads slot 0.
    return XbrlElementen[rt::checked::index(Element, XbrlEersteElement, XbrlLaatsteElement) - XbrlEersteElement];
}

std::uint16_t XbrlNummer(int Element) { return XbrlRecord(Element).Nummer; }
std::uint16_t XbrlOuder(int Element) { return XbrlRecord(Element).Ouder; }
std::uint16_t XbrlDataKind(int Element) { return XbrlRecord(Element).DataType; }
std::uint16_t XbrlVolgnummer(int Element) { return XbrlRecord(Element).Volgnummer; }
AnsiString XbrlNaam(int Element) { return XbrlRecord(Element).Naam; }
AnsiString XbrlLabel(int Element) { return XbrlRecord(Element).Label; }
AnsiString XbrlCubes(int Element) { return XbrlRecord(Element).Cubes; }
std::uint16_t XbrlSoort(int Element) { return XbrlRecord(Element).Soort; }
std::uint16_t XbrlMaxOccurs(int Element) { return XbrlRecord(Element).MaxOccurs; }
bool XbrlInstant(int Element) { return XbrlRecord(Element).Instant == 1; }
bool XbrlVerplicht(int Element) { return XbrlRecord(Element).Verplicht == 1; }

TDataTypeRec XbrlDataType(int Nummer) {
    // Type 1 sits in slot 0 and 113 in slot 112; a tuple's data type 0 raises the range error.
    return XbrlDataTypes[rt::checked::index(Nummer, 1, XbrlAantalDataTypes) - 1];
}
