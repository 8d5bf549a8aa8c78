#pragma once
// Code lookup, the person letters by which cards and printouts name persons and periods, the card
// iterators and Specificatietabel: the cards of a rubric as flat lines for the printed lists and the
// return message.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"
#include "returndata/KaartRecords.h"

using rt::AnsiString;
using rt::Int32;

// ---------------------------------------------------------------------------------------------------
// Code table and persons

// The slot of the first record whose code equals Code (only its first 9 characters count); 0 when none.
Int32 ZoekCode(std::string_view Code);
// PostcodeRegel of the own-home rubric: 2 when either person is non-resident or moved, else 1.
void ZetPostcodeRegelEigenWoning();

// "A", "E", "AE" for 0, 1, 2 (other values: empty); the B and C forms name the other period groups.
// (The form unit's VitDbForms::PersoonLetter is another routine: a letter by person.)
AnsiString PersoonLetter(int Persoon);
AnsiString PersoonLetterB(int Persoon);
AnsiString PersoonLetterC(int Persoon);
// 5 "G", 3 "F", 1 "E", 4 "C", 2 "B", 0 anything else. In line: the card count asks it for every card.
inline Int32 PersoonIndex(std::string_view Letter) {
    if (Letter.size() != 1) return 0;
    switch (Letter[0]) {
        case 'G': return 5;
        case 'F': return 3;
        case 'E': return 1;
        case 'C': return 4;
        case 'B': return 2;
        default: return 0;
    }
}
// The letters that select a person range's cards: Van 0 or 1 that person, 2 both.
AnsiString PersoonLetters(int Van, int Soort, bool MetPeriode);
AnsiString PersoonKop(int Persoon);
// The printouts' name for PersoonKop: the person's letter followed by the foreign-period letter ("B"
// filer, "F" partner) when the person has a foreign situation.
inline constexpr auto& PersoonLettersMetBuitenland = PersoonKop;
Int32 MaandenBinnenland(int Entiteit);
bool InclusiefPartner(int Persoon);
// A valid Dutch postcode in capitals without the blank; empty for anything else.
AnsiString NormaliseerNummer(std::string_view S);
void KopieerTekst25(std::string_view Bron, AnsiString& Doel);

// ---------------------------------------------------------------------------------------------------
// Card iterators over the card table; the position starts at 0 and is kept by the caller. A card found
// is copied into the current card (Present_Kaart).

// The letter-by-letter mode of VolgendeKaartSpec: off at start; the box-3 printout switches it on while
// it prints.
extern bool LetterVoorLetter;

Int32 VolgendeKaart(Int32& Positie, std::string_view Letters, std::string_view Code);
Int32 VolgendeKaartSpec(Int32& Positie, AnsiString& Letters, std::string_view Code);
// True when no card of the rubric for these letters has a description (the cards walked with
// VolgendeKaart, so the current card is overwritten).
bool GeenKaartMetOmschrijving(const TCode& Code, std::string_view Letters);

// ---------------------------------------------------------------------------------------------------
// Specificatietabel

inline constexpr int SpecMaximum = 300;
inline constexpr std::size_t SpecTekstLengte = 79;

struct TSpecificatie {
    std::array<AnsiString, 11> Tekst;  // [1..10]
    std::array<Int32, 19> Bedrag{};    // [1..18]
    long double Percentage1 = 0;
    long double Percentage2 = 0;
};

// Entries 1..SpecAantal are the list (element 0 unused).
extern std::array<TSpecificatie, SpecMaximum + 1> Specificatietabel;
extern Int32 SpecAantal;
extern Int32 SpecOmschreven;
extern long double SpecFactor;
extern bool PartnerDeelActief;

void WisSpecificaties();
// Raised by the collectors for more cards of a rubric than a collection takes: the message names the rubric,
// and its code travels with it, so that whoever shows the message can lead the user to the rubric.
class ETeVeelSpecificaties : public rt::Exception {
public:
    ETeVeelSpecificaties(std::string_view Code, std::string Melding)
        : rt::Exception(std::move(Melding)), Code(Code) {}
    AnsiString Code;
};
// Collects the cards of Code for the person range into the table; returns the lines of this call.
// Overloop: 0 more than Maximum lines raises, 1 the lines beyond Maximum fold into a collective line,
// 2 collecting stops at Maximum. The table never takes more than 300 entries: the line that would
// overflow it raises Code + ": Te veel specificaties".
Int32 VerzamelSpecificaties(int Persoon, int Tekstmodus, int Rekensoort, int PersoonSoort, bool AlleBedragen,
                            bool Toevoegen, int Overloop, int Maximum, std::string_view Code);
// As VerzamelSpecificaties without appending and without all amounts; 0 when no line got a description.
Int32 VerzamelSpecificatiesOmschreven(int Persoon, int Tekstmodus, int Rekensoort, int PersoonSoort, int Overloop,
                                      int Maximum, std::string_view Code);

bool SpecBedragKolomGevuld(int Kolom);
bool SpecTekstKolomGevuld(int Kolom);
Int32 SpecBedragKolomTotaal(int Kolom);
bool ZelfdeSpecificaties(int I, int J);
void NummerDubbeleSpecificaties();
long double SpecPercentage(Int32 A, Int32 B);
void KopieerZesTeksten();
AnsiString KortTekst(std::string_view S, int N);
void VulSpecificatiesUitLijst(int Persoon, Int32& Aantal);
void VoegGroeneBeleggingenToe(int Persoon);
Int32 VoegPartnerBiljetToe(int Persoon, int Item);
void VoegRegelToe(Int32 Bedrag, int Kolom, std::string_view Tekst);

// The annual-accounts cards of Code: empties the table and fills entries 1..n by Modus (1-5 that amount;
// 12, 23, 34 two amounts; 123 amounts 2-4; 124 amounts 5, 7, 8; 125 amounts 1-3 and the third text).
// Returns n; SpecAantal stays as it is, the callers use the result.
Int32 VerzamelJaarstukSpecificaties(int Tekstmodus, int Modus, std::string_view Code, int Overloop, int Maximum);

// The energy and environmental investments of the current enterprise for a person: this year's
// enterprise cards, then the person's special investments; appends one line per card that counts and
// raises Teller by one for each (while Teller is at most 99).
void VerzamelMilieuInvesteringen(int Persoon, Int32& Teller);

// The box-3 and income collectors: empty the table, then collect for the person and, where the partner's
// cards count with the person's, for the partner. Aantal is the number of lines.
void Totaal3010_00(int Persoon, Int32& Aantal);
void Totaal3010_10(int Persoon, Int32& Aantal);
void Totaal3022(int Persoon, Int32& Aantal);
void Totaal3031(int Persoon, Int32& Aantal);
void Totaal3060(int Persoon, Int32& Aantal);
void Totaal3040(int Persoon, Int32& Aantal);
void Totaal3050(int Persoon, Int32& Aantal);
void Totaal3080(int Persoon, Int32& Aantal);
void Totaal3110(int Persoon, Int32& Aantal);
void Totaal3120(int Persoon, Int32& Aantal);
void Totaal3130(int Persoon, Int32& Aantal);
void Totaal3140(int Persoon, Int32& Aantal);
void TotaalInkomsten(int Persoon, Int32& Aantal);
void TotaalWerkEnWoning(int Persoon, Int32& Aantal);
