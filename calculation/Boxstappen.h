#pragma once
// Steps of the box section and of the recalculation's end that belong to the driver's own unit: the
// interest rows, the qualifying amounts, the foreign-period flags, the per-person ratio part, the loss
// rows and the copies between the period entities.
#include <array>
#include <string_view>

#include "calculation/Belastingplicht.h"
#include "calculation/Rekenstaat.h"

// The person may qualify as a foreign taxpayer (either foreign form); the period flags are the liability
// step's HeeftNLDPeriode and HeeftBuitenlandsePeriode.
bool KanKwalificeren(int p);

// Interest over the period van..tot on bedrag at the rates of the past, Trunc(interest + 0.01).
Int32 BerekenRente(std::string_view van, std::string_view tot, Int32 bedrag);
// Rows 1-2 of the interest rows of person p: the three rows, their 20 % figures and the sums.
void BerekenRenterijen(int p);
void ZetKeuzeCode40();
void ZetKwalificatieBedragen();
void KopieerNaarVariant2(int item);
void ZetBuitenlandVlaggen();
void VerplaatsPeriodeWaarden(int p, int item);

// The ratio part of a person who may qualify; the ratio itself is kept per person.
extern std::array<long double, 2> VerhoudingDeel;
void BerekenVerhoudingDeel(int p);

// The loss rows of both persons. Rows of a loss table: 0 year, 1 amount, 2 and 3 working fields,
// 4 the part taken, 5 the part left.
inline constexpr int VerliesJaar = 0, VerliesBedrag = 1, VerliesWerk1 = 2, VerliesWerk2 = 3,
                     VerliesGenomen = 4, VerliesRest = 5;
// This year's box-1 loss goes back over this many years: rows 0 to 2 of the loss table, this year is row 3.
inline constexpr int VerliesTerugJaren = 3;
void VerrekenVerliezenPersoon(int p);
void VerrekenVerliezenPerioden();
