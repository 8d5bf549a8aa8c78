#pragma once
// The letter merge: the field codes of the letter templates with the open return's values for one
// person, and VoegBriefSamen, which merges a template into a letter with them.
//
// Values go into the letter as RTF text ("\", "{" and "}" escaped, bytes 128-255 as \'hh), so a name
// or address can never break the letter or turn into formatting; what the template holds itself,
// an unknown field included, is written as it stands.
#include <array>
#include <functional>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "print/Briefsjabloon.h"

using rt::AnsiString;

inline constexpr int BriefSlots = 151;
inline constexpr size_t BriefWaardeLengte = 40;

// The allowance tests of the printed documents that decide the allowance texts of a letter, and the
// calculation's flag that the partner's signature is needed. The documents register the tests; the
// merge refuses to run without them, so no letter goes out with allowance texts nobody decided on.
// Without the signature flag "indien ondpart" is off.
struct TBriefToetsHooks {
    // Whether the health-care allowance is shown for the person; the variant and position of its
    // figures.
    std::function<bool(int Persoon, int& Variant, int& Positie)> MoetZorgtoeslagAfdrukken;
    // Whether the child budget is shown for the person with the given print choice.
    std::function<bool(int Persoon, std::string_view Keuze)> MoetKgbAfdrukken;
    // Whether the rent allowance is shown for the person with the given print choice.
    std::function<bool(int Persoon, std::string_view Keuze)> MoetHuurtoeslagAfdrukken;
    std::function<bool(int Persoon)> PartnerHandtekeningNodig;
};
void RegistreerBriefToetsHooks(TBriefToetsHooks Hooks);

// The code table (codes as the templates write them, empty slots empty; slot 0 is never used) and the
// value table of one merge.
class TBriefveldcodes {
public:
    // Slot i holds the code of value i in its normal form (Briefcode).
    std::array<AnsiString, BriefSlots> Codes;
    // Slot i holds the value of code i, at most 40 characters.
    std::array<AnsiString, BriefSlots> Waarden;

    // Clears the values, then builds them for the person (0 filer, 1 partner) in slot order.
    void VulWaarden(int Persoon);
    void VulCodes();
    // The bytes that replace a field with this code (as written between the brackets): the escaped value
    // of the first slot whose code is equal in normal form (an empty code is the first empty slot, whose
    // value is empty), or BriefUit/BriefAan. An unknown code is reported ("Code niet herkend: " and the
    // code as written) and stays in the letter between its brackets.
    AnsiString ZoekOp(std::string_view Code) const;
};

// The codes as the templates write them; an empty slot is empty.
std::string_view Briefveldcode(int Slot);

// Merges the template into the letter with the values of the person (0 or 1, in that person's
// calculation variant); the result code of the template parser (0 success).
int VoegBriefSamen(int Persoon, const AnsiString& Sjabloon, const AnsiString& Uitvoer,
                   TBriefAanmaak Aanmaak = TBriefAanmaak::Overschrijven);

// The pieces of the value rules. An amount: 0 gives "0", any other the whole number with the thousands
// points of the print notation, no blanks. A text with its amount for a payable (positive: "Te betalen",
// else "Terug te ontvangen" and the amount negated), an allowance (positive: "Te ontvangen" when it was
// received, else "Niet ontvangen"; else "Terug te betalen" and the amount negated), and an allowance of
// a real value (above 0.0001 as an allowance; the amount rounded half up to a whole number, negated
// when not above).
AnsiString BriefBedrag(rt::Int64 Bedrag);
struct TBriefPaar {
    AnsiString Tekst;
    AnsiString Bedrag;
};
TBriefPaar TeBetalenPaar(rt::Int64 Bedrag, std::string_view Label);
TBriefPaar ToeslagPaar(rt::Int64 Bedrag, bool Ontvangen, std::string_view Label);
TBriefPaar ToeslagPaarExtended(long double Bedrag, bool Ontvangen, std::string_view Label);
