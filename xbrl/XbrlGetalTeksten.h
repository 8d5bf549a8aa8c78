#pragma once
// The texts of the return that the return message sends as whole numbers, each with the most digits it may hold:
// the WOZ object number of the own home and of real estate in the Netherlands its twelve, a periodic gift's
// transaction number the fifteen of its column, the number of shares of a substantial interest what 64 bits hold.
// Typing stops within them; a file may hold more. The builder refuses such a text with EXbrlGetalTekst, which
// names the field and the rubric in the check's own words; the check before sending names it beforehand.
#include <array>
#include <cstddef>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"

struct TXbrlGetalTekst {
    std::string_view Rubriek;
    std::string_view Veld;
    std::size_t MaxCijfers;
};

// The cards' texts (their second text column).
inline constexpr std::array<TXbrlGetalTekst, 4> XbrlKaartGetalTeksten{{
    {"1110.00", "WOZ-objectnr.", 12},
    {"3040.00", "WOZ-objectnr.", 12},
    {"1470.00", "Transactienummer", 15},
    {"1470.50", "Transactienummer", 15},
}};
// The number of shares of each substantial interest, typed on the page of rubric 2010.00.
inline constexpr TXbrlGetalTekst XbrlAantalAandelen{"2010.00", "Aantal aandelen", 18};

// The card rubric's text the message sends as a number; nullptr for a rubric without one.
const TXbrlGetalTekst* ZoekXbrlKaartGetalTekst(std::string_view Rubriek);

// Whether the text holds a number the message takes (GeheelDeelPast).
bool XbrlGetalTekstPast(const TXbrlGetalTekst& Soort, std::string_view Tekst);
// What the check and the builder say of a text beyond it: "WOZ-objectnr. bij 1110.00 heeft meer dan 12 cijfers
// (12345678901234567890): vul opnieuw in".
rt::AnsiString XbrlGetalTekstMelding(const TXbrlGetalTekst& Soort, std::string_view Tekst);

// Whether a Dutch address's house number (GeheelDeelInt64 of its text) is one the message's number holds: 32 bits.
bool XbrlHuisnummerPast(std::string_view Tekst);

// Raised by the builder for such a text; Rubriek leads to its page.
class EXbrlGetalTekst : public rt::Exception {
public:
    EXbrlGetalTekst(const TXbrlGetalTekst& Soort, std::string_view Tekst)
        : rt::Exception(XbrlGetalTekstMelding(Soort, Tekst)), Rubriek(Soort.Rubriek) {}
    rt::AnsiString Rubriek;
};

// The number the message sends for the text: GeheelDeelInt64 of it; a text beyond what it may hold raises
// EXbrlGetalTekst.
rt::Int64 XbrlGetalUitTekst(const TXbrlGetalTekst& Soort, std::string_view Tekst);
