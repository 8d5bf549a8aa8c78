#pragma once
// The personal data of the filer (person 0) and the partner (person 1): 200 text fields of 40
// characters each, and the small routines that nearly every subsystem uses on them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

inline constexpr int PersoonsgegevensVelden = 200;
inline constexpr std::size_t TekstveldLengte = 40;

// [2 persons][200]: element k is item 10001 + k; each at most 40 characters.
using TPersoonsgegevens = std::array<std::array<AnsiString, PersoonsgegevensVelden>, 2>;
extern TPersoonsgegevens Persoonsgegevens;
AnsiString& PersoonsTekst(int persoon, int item);

// Blocks of the person data that the calculation fills; cleared with the person data.
extern std::array<uint8_t, 52> AfgeleideGegevens1;
extern std::array<uint8_t, 52> AfgeleideGegevens2;
extern std::array<uint8_t, 160> AfgeleideGegevens3;

// The tax-year period of the current person: "01/01" and "31/12" by default, each followed by a zero
// character as the sixth.
extern AnsiString Beginperiode;
extern AnsiString Eindperiode;

// The block lives for the whole run; these keep the names of its owner's create and destroy steps.
void MaakPersoonsgegevens();
void VrijPersoonsgegevens();
void WisPersoonsgegevens();

void VolledigeNaam(int persoon, AnsiString& tekst);
void AdresRegel(int persoon, AnsiString& tekst);
// The filer for a partner who shares the filer's address (general code 11049 "j"), else the person.
int GeldigPersoonNr(int persoon);
// A person's address texts, street to country code: what a partner who shares the filer's address has
// of the filer.
inline constexpr std::array<int, 7> AdresTeksten{10022, 10023, 10026, 10111, 10119, 10120, 10137};
bool HeeftDatumInJaar(int persoon);
void InitPeriode();
void BepaalPeriode(int persoon);
bool IsPeriodeVeld(int item);
bool IsDatumVeld(int item);
void LaatsteDatum(std::string_view a, std::string_view b, AnsiString& tekst);
void DocumentSoortNaam(int soort, bool vertaald, AnsiString& tekst);
void AanbiedingsbriefNaam(int nummer, AnsiString& tekst);
void VoorloopSpatie(std::string_view tekst, AnsiString& uit);
// The program's currency sign followed by a blank, at most 2 characters (the sign follows the preference
// for a plain currency symbol).
void ValutaTeken(AnsiString& uit);

namespace VitDbForms {
int AnderePersoon(int persoon);
char PersoonLetter(int persoon);
}  // namespace VitDbForms
