#pragma once
// The Aangifte screen's pages of the own home, the personal deductions, boxes 2 and 3, the foreign pages
// and the assessments: their controls, binding tables and rules. VulAftrekPaginas sets the routines of
// those rows of the page table.
#include <vector>

#include "calculation/StudieRegel.h"
#include "returndata/AangifteTabellen.h"

struct TRubriekPagina;
struct TLeningVelden;
struct TAbVelden;

void VulAftrekPaginas(std::vector<TRubriekPagina>& Paginas);

// The shown loan and holding of each person (0 filer, 1 partner), as the page's controls edit them: read
// from the person's current slot when the page is bound, written back before the page's steps run.
TLeningVelden& LeningVenster(Int32 Persoon);
TAbVelden& AbVenster(Int32 Persoon);

// The performance-grant periods and study years of each person as the grant page shows them
// (calculation/StudieRegel.h holds the stored form).
struct TStudieVenster {
    std::array<TStudieRij, StudiePeriodenPerPersoon> Perioden{};
    std::array<TStudiejaarTotaal, StudieJarenPerPersoon> Jaren{};
    // What was read, to write back only what the user changed.
    std::array<TStudieRij, StudiePeriodenPerPersoon> Gelezen{};
};
TStudieVenster& StudieVenster(Int32 Persoon);

// The text of the year end on the pages' captions ("31/12", or the date the return's year ends).
AnsiString JaareindeTekst();
