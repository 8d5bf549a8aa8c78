#pragma once
// The performance-grant data as the return stores them. Studiekostentabel holds per person ten grant
// periods of 69 bytes (person p, period r at (p * 10 + r) * 69): the education code (short text of 10),
// the study year, its suffix "/" + next year (short text of 15), start and end date "ddmmyyyy" (short
// texts of 10), the forfait amount, the months, the amount entered (the definitive loan) and the check
// result (32-bit integers). Studiekostenblok2 holds per person ten study years of 26 bytes (person p,
// year g at (p * 10 + g) * 26): the caption "yyyy/yyyy" (short text of 9), the year, the two sums and
// their minimum. The grant page edits the periods there and the calculation reads them there and writes
// the study years: one store, saved and read with the return.
#include <cstddef>

#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Studierecords.h"

inline constexpr int StudiePeriodenPerPersoon = 10;
inline constexpr int StudieJarenPerPersoon = 10;

static_assert(2 * StudiePeriodenPerPersoon * TStudiePeriodeIndeling::Grootte == std::tuple_size_v<decltype(Studiekostentabel)>);
static_assert(2 * StudieJarenPerPersoon * TStudieJaarIndeling::Grootte == std::tuple_size_v<decltype(Studiekostenblok2)>);

// Period r (0-9) of person p (0, 1).
TStudieRij LeesStudiePeriode(int p, int r);
void ZetStudiePeriode(int p, int r, const TStudieRij& Rij);
// Study year g (0-9) of person p.
TStudiejaarTotaal LeesStudieJaar(int p, int g);
void ZetStudieJaar(int p, int g, const TStudiejaarTotaal& Jaar);
