/*
 * Answers what TTaxData asks about an element by handing the number, unchanged, to the matching
 * lookup function of the element table.
 */
#pragma once
// The tax data of the income-tax return: the element accessors bound to the element table.
#include "xbrl/XbrlBase.h"
#include "xbrl/XbrlDefs_Burg.h"

// The class adds no fields, so an answer depends on the number and the table alone. Each accessor
// overrides a virtual of the base, which lets code holding a TTaxData reach this table without
// knowing the class.
class TBurg_Custom : public TTaxData {
public:
    std::uint16_t GetNumber(int Element) const override { return XbrlNummer(Element); }
    AnsiString GetName(int Element) const override { return XbrlNaam(Element); }
    AnsiString GetLabel(int Element) const override { return XbrlLabel(Element); }
    std::uint16_t GetKind(int Element) const override { return XbrlSoort(Element); }
    std::uint16_t GetDataKind(int Element) const override { return XbrlDataKind(Element); }
    TDataTypeRec GetDataType(int Nummer) const override { return XbrlDataType(Nummer); }
    bool IsInstant(int Element) const override { return XbrlInstant(Element); }
    bool IsRequired(int Element) const override { return XbrlVerplicht(Element); }
    std::uint16_t GetParent(int Element) const override { return XbrlOuder(Element); }
    AnsiString GetCubes(int Element) const override { return XbrlCubes(Element); }
    std::uint16_t GetMaxOccurs(int Element) const override { return XbrlMaxOccurs(Element); }
    std::uint16_t GetOrdinal(int Element) const override { return XbrlVolgnummer(Element); }
};
