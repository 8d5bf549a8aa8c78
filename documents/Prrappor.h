#pragma once
// Routines of the report and the specifications that the other printed documents share: the heading of
// a sub-section, the entries of one screen as a block, the test for profit data, and the printers of the
// own-home loans from lenders without administration obligation.
#include <string_view>

#include "platform/rt/Cp1252.h"

// A sub-section heading: a level-1 heading, or in the input printout (report kind 4) the bold line with
// the current screen's code, the text and "AANG" or "PART".
void SchrijfSectieKop(std::string_view Tekst);
// The entries of the screen with that code for the persons of Letters, as a block; an absent code prints
// nothing.
void DrukRubriekBlok(int Persoon, std::string_view Letters, std::string_view Code);
// The person has profit from an enterprise: item 11 (variant 0) or person item 6254, 6266, 6368 or 6369
// is not 0.
bool HeeftWinstgegevens(int Persoon);

// Loan n (1..20) of the person, as a block.
void DrukLeningEigenWoning(int Persoon, int Nummer);
// Every loan of the person with its filled mark set.
void DrukLeningenEigenWoning(int Persoon);
// The person's loans in use and, in the qualifying variant, the partner's, with the line of the total
// debt and interest when at least two were printed (and the pair's figures are not shared through
// item 2).
void DrukLeningenEigenWoningMetTotaal(int Persoon);
// "a" annuity, "l" linear, "r" the rest; only the first character counts, anything else is empty.
rt::AnsiString AflossingsvormTekst(std::string_view Code);
