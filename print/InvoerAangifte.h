#pragma once
// Print part 1 "Invoer aangifte": everything entered for the return, code by code of the code table,
// for the filer and the partner with the page notes of the return screen, then a short summary per
// person. Codes with a print kind other than the card list (100) go to the rubric printer registered
// for that kind: this subsystem's own (Rubriekprinters.h) and the document printers', which register
// themselves. The print person AfdrukPersoon is 0 while the filer's lines are printed, 1 for the
// partner's.
#include <functional>
#include <string_view>

#include "platform/rt/Cp1252.h"

// ---- the rubric printers by print kind (101..147)
using TRubriekPrinter = std::function<void(int Persoon)>;
inline constexpr int EersteRubriekSoort = 101;
inline constexpr int LaatsteRubriekSoort = 147;
// A kind outside 101..147 is a range error; an empty printer removes the registration.
void RegistreerRubriekPrinter(int Soort, TRubriekPrinter Printer);
// Every registration removed.
void WisRubriekPrinters();
// The printer of the kind for AfdrukPersoon; a kind without one (or outside 101..147) prints nothing.
void RubriekDispatcher(int Soort);
// The callback of the period tables: prints nothing.
void GeenRubriekPrinter(int Soort);

// ---- the part
// "AANG" for 0, "PART" for 1.
rt::AnsiString PersoonAfkorting(int Persoon);
// Job entry of part 1: the part start-up for AfdrukPersoon, then the content in a job of its own.
void DrukInvoerAangifte();
// Content of part 1.
void PrintWholeReturn();
// The note of a page of an entry screen, when it has one: a blank line and its lines word-wrapped to
// the page width, then the block ended.
void DrukPaginaNotitie(std::string_view Scherm, std::string_view Pagina);
// The summary blocks of a person.
void VerzamelinkomenBlok(int Persoon);
void PgaTabel(int Persoon);
// The documents' name for the personal-deduction table.
inline void DrukInkomensoverzicht(int Persoon) { PgaTabel(Persoon); }

// Registers part types 0 ("Persoonlijk") and 1 ("Invoer aangifte") and this subsystem's rubric
// printers; run at start-up (and by the tests).
void RegistreerInvoerAfdrukken();
