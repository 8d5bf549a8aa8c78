#pragma once
// The value kinds of entry fields: how a typed entry is cleaned, checked and converted, how a stored
// value is shown, and the program-wide edit state with the field-changed message.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rt/Cp1252.h"
#include "platform/rt/MessageNumbers.h"

enum TvalType : std::uint8_t {
    val1KarStr = 0,
    valJN = 1,
    valTekst = 2,
    valPeriode = 3,
    valDatum = 4,
    valDatumEE = 5,
    valJaarStr = 6,
    valJaarInt = 7,
    valPosInt = 8,
    valInt = 9,
    valPercReal_ = 10,  // retired kinds 10, 11, 12 and 14: valid values, never stored or shown
    valPosReal_ = 11,
    valReal_ = 12,
    valPercExt = 13,
    valPerc_ = 14,
    valPosExt = 15,
    valExt = 16,
    valPosInt64 = 17,
    valInt64 = 18,
    valTekstMetAcc = 19,
};
inline constexpr int AantalValTypes = 20;

enum TValutaDisp : std::uint8_t { vdGeen = 0, vdNormaal = 1, vdSpeciaal = 2 };

// One typed value of an entry field; only the field that belongs to Soort is meaningful.
struct TVeldWaarde {
    TvalType Soort = val1KarStr;
    rt::AnsiString Tekst;  // at most 255 characters
    std::int32_t IntWaarde = 0;
    long double ExtWaarde = 0;
    std::int64_t Int64Waarde = 0;
};

// The kinds by the form of their value: a text, a 32-bit integer, an extended real, a 64-bit integer.
// The retired kinds (10, 11, 12, 14) are none of these.
bool IsTekstSoort(TvalType Soort);
bool IsIntSoort(TvalType Soort);
bool IsExtSoort(TvalType Soort);
bool IsInt64Soort(TvalType Soort);
// The kind that labels a value taken from a program variable of kind Soort.
TvalType Opslagsoort(TvalType Soort);
// A control accepts a value whose label shares its own kind's storage class.
inline bool ZelfdeOpslagsoort(TvalType A, TvalType B) { return Opslagsoort(A) == Opslagsoort(B); }
// The value kinds that a grid column or a value label of kind Soort shows: a one-character value on the
// one-character kinds, a text on the text, date, period and year-text kinds, a 32-bit, extended or 64-bit
// value on the kinds of that number; any other value only on its own kind.
bool PastBijSoort(TvalType Waarde, TvalType Soort);

// The name of a value kind as the debug output writes it ("?" outside the kinds).
const char* ValTypeNaam(TvalType Soort);

// The characters that may be typed in a field of each kind when the field gives no set of its own.
extern const std::array<rt::AnsiString, AantalValTypes> ToegestaneTekens;

// Conversion between texts and values.
void StringToType(std::string_view Tekst, TvalType Soort, std::int32_t Decimalen, TVeldWaarde& Waarde);
rt::AnsiString MaakTypeToStr(const TVeldWaarde& Waarde, std::int32_t Decimalen);

// Display and entry.
std::int32_t StandaardLengte(std::int32_t Lengte, TvalType Soort);
std::int32_t WeergaveLengte(TvalType Soort, TValutaDisp ValutaDisp, std::string_view ValutaTekst, std::int32_t Lengte,
                            std::int32_t Decimalen);
rt::AnsiString FormatteerWaarde(std::string_view Tekst, bool NulTonen, std::int32_t Decimalen, TvalType Soort,
                                std::int32_t Ruimte, bool MetValuta, std::string_view ValutaTekst);
std::int32_t LaatsteOngeldigTeken(std::string_view Tekst, std::string_view Toegestaan, TvalType Soort);
// A figure as the user writes it, with its decimal mark as a comma and without thousands separators: a comma
// is the decimal mark; a point is a thousands separator where the digits around it stand in groups of three
// ("1.250", "12.500.000", "1.250,50"), else, alone, the decimal mark ("1250.50", "0.500"); where both stand,
// the last is the decimal mark ("1,250.50"). A comma with one or two hyphens after it at the end (",-" for
// whole euros) ends the figure. Another text (several points out of groups) is given unchanged.
rt::AnsiString DecimaleKomma(std::string_view Tekst);
// An entered or pasted text cleaned for the kind; a figure is read with DecimaleKomma, rounded to the kind's
// decimals and cut to Lengte characters.
rt::AnsiString SchoonInvoer(std::string_view Tekst, std::string_view Toegestaan, TvalType Soort, std::int32_t Lengte,
                            std::int32_t Decimalen);
// 0 valid; 2 date, 3 period, 4 negative, 5 not a number, 6 reversed period, 7 outside 32 bits,
// 9 date with century.
std::int32_t ControleerWaarde(std::string_view Tekst, TvalType Soort);
// A period or date as typing stores it ("ddmm-ddmm", "ddmmyyyy"), judged by typing's own rule: 0 when it is one
// (or nothing is stored), else the code ControleerWaarde gives it typed (3 or 6; 9 for a date). A stored text of
// another form is none: the calculation and the message read the stored form only.
std::int32_t ControleerOpgeslagenPeriode(std::string_view Periode);
std::int32_t ControleerOpgeslagenDatum(std::string_view Datum);

// The steps behind the conversions, also used by the entry controls.
rt::AnsiString Eeuw(char EersteCijfer);
rt::AnsiString JaarVierCijfers(std::string_view Jaar);
bool DatumNormaliseren(rt::AnsiString& S, TvalType Soort);
bool PeriodeNormaliseren(rt::AnsiString& S, bool& Omgekeerd);

// Currency conversion of amount texts.
rt::AnsiString ValutaConversie(std::string_view Tekst, std::int16_t Decimalen, long double Factor);
rt::AnsiString EuroNaarGulden(std::string_view Tekst, std::int16_t Decimalen);
rt::AnsiString GuldenNaarEuro(std::string_view Tekst, std::int16_t Decimalen);

// The program's currency symbol; the main window sets it from the preferences.
inline rt::AnsiString Valutasymbool = "e";

// Edit state of the whole program (main thread only).
class TVitForm;  // a data form of the Qt layer, opaque here

inline TVitForm* HuidigForm = nullptr;      // the form that receives change messages
inline TVitForm*& HuidigeForm = HuidigForm;  // the framework's name
inline bool Gewijzigd = false;              // the open return has unsaved changes
inline bool BijwerkenNodig = true;          // the next update cycle has a change to process
inline bool& WaardeVeranderd = BijwerkenNodig;  // the framework's name
inline bool WaardeGeaccepteerd = true;      // the last field exit was accepted
inline bool& VeldGeaccepteerd = WaardeGeaccepteerd;  // the framework's name
inline bool MeldWijzigingen = true;         // change messages are sent
inline bool& MeldWijzigingAan = MeldWijzigingen;  // the framework's name
inline bool& Interactievlag = MeldWijzigingen;    // the entry screens' name: while off, the grids ask no questions
inline std::uint8_t Focusrichting = 0;      // last focus move: 0 none, 1 forward, 2 backward
inline std::uint8_t& LaatsteVerlaatRichting = Focusrichting;  // the framework's name
inline bool HerbouwNodig = false;           // the next update cycle rebuilds everything

// The field-changed message (the item number in the high word of lParam); the framework's name.
inline constexpr std::uint32_t WM_VELDGEWIJZIGD = rt::msg::FieldChanged;
// Delivers a message synchronously to a form; the Qt layer registers it at start-up.
using TFormZender = std::function<void(TVitForm* Form, std::uint32_t Bericht, std::uintptr_t WParam,
                                       std::intptr_t LParam)>;
void ZetFormZender(TFormZender Zender);
// Tells HuidigForm that item ItemNr changed, while MeldWijzigingen is on.
void MeldWijziging(std::uint16_t ItemNr);
