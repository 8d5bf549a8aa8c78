#pragma once
// The holder of a tuple set with its cube letter and the fact writers every tuple class uses.
#include "xbrl/XbrlBase.h"

class TXBRL_Custom : public THolder {
public:
    explicit TXBRL_Custom(char Cube) : Cube(Cube) {}

    char Cube;

    bool Push(std::uint16_t Element, std::string_view Key);
    bool Pull(std::uint16_t Element);
    bool WriteText(std::string_view Value, bool Cond, std::uint16_t Element, bool Force);
    bool WriteJN(std::string_view Value, bool Cond, std::uint16_t Element, bool Force);
    // Date as 'ddmmyyyy', empty or the date marker. An impossible date is a level-0 message and no fact.
    bool WriteDate(std::string_view Date, bool Cond, std::uint16_t Element);
    // Amounts are rounded to whole numbers, halves to the even neighbour.
    bool WriteInt(bool Cond, std::uint16_t Element, long double Value, bool Force);
    bool WriteIntVJ(bool Cond, std::uint16_t Element, long double Value, bool Force);
    bool WritePerc(bool Cond, std::uint16_t Element, long double Value, bool Force);
    bool WriteDecimal(bool Cond, std::uint16_t Element, long double Value, bool Force);

    // Facts added until the end call carry the currency; a code that is no currency gives a level-0
    // message, and its amounts are left out until the end call.
    void OriginalCurrencyStart(std::string_view Currency);
    void OriginalCurrencyEnd();

protected:
    // The tuple class's tax data for the cube letter; none when the letter is not accepted.
    virtual void DefineTaxData() = 0;
    // The end of creation, run by the constructor of the class that defines DefineTaxData.
    void MaakAf();
    // Called with the element of a writer that returned false.
    virtual void ReportFailure(std::uint16_t Element) { (void)Element; }

private:
    bool Resultaat(bool Ok, std::uint16_t Element);
};
