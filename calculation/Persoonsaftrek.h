#pragma once
// The personal deductions of box 1 that depend on the period of residence: the transfer of the
// deduction card totals, the per-year grouping of one deduction's records, the threshold texts, the
// pro-rata factor of the qualifying foreign taxpayer and the split of the deduction items over the
// Dutch and the foreign period.
#include <array>

#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "returndata/CodeTabel.h"

extern std::array<long double, 2> ProrataFactor;
// The threshold lines of the deduction pages are the return's first hint text (filer, partner): one store.
inline AnsiString& DrempelTekst1 = DrempelTekst[0];
inline AnsiString& DrempelTekst2 = DrempelTekst[1];

// The grant's ten entered periods per person and the ten study years they are grouped into (year,
// caption, two sums and their minimum) are stored with the return: calculation/StudieRegel.h.

void NeemAftrekpostenOver();
void TelJaarRecordsOp();
void BerekenPosten380Stap();
void BerekenDrempelStap();
void MaakDrempelTeksten();
// The entity whose computation of the care costs and gifts is a person's own in variant Variant: a migrant
// computed over his Dutch period (variant 2) has it in that period of variant 0, worked against the period's
// own threshold income; else it is Entiteit's.
int AftrekEntiteit(int Variant, int Persoon, int Entiteit);
// Where the deduction pages and their threshold line read a person's care costs and gifts, which they read in
// variant Variant of his own entity: the computation the return took for him (AftrekEntiteit in his own
// variant), as the report prints it. Persoon 2 is the pair's column: a couple computed together over their
// one Dutch period have the pair's figures of that period; partners all year computed each on his own
// (PaarApart) the sums of each one's in variant 0 (ZetPaarApartSommen); else the pair's of the year.
struct TAftrekPlaats {
    Int32 Variant = 0;
    Int32 Entiteit = 0;
};
TAftrekPlaats PaginaAftrekPlaats(int Persoon, Int32 Variant);
// Partners all year whom the return computes each on his own: they do not both qualify (partner state 5) and
// are not computed together over one Dutch period, so that no variant has the pair's care costs and gifts.
bool PaarApart();
// For such a pair, variant 0's joint entity holds the sums of the two persons' lines of the care-cost and gift
// pages as the pages show them for each, and of the gift deductions the return takes; no pair's threshold.
void ZetPaarApartSommen();
// A person's threshold income: the one his care costs and gifts were worked against in the computation the
// return took for him (item 420 where PaginaAftrekPlaats reads his deductions in his own variant). That is
// his world threshold income (item 422 with the correction 415 for his income outside the Netherlands) for a
// qualifying C or M person, his Dutch income (item 422) for a C person who does not qualify, his Dutch
// period's for an M person computed over that period, and
// his own part of the pair's in the variant that computes a couple together: for a couple computed together
// over their one Dutch period his Dutch period of the variant they are computed in, with his part of the pair's
// box 3, the two parts adding up to the pair's threshold income of that period. The messages (his own and the
// partner part of the other's), the return form's threshold computation, the input printout, the "Overzicht",
// the list of what is sent for the partner and the deduction pages' threshold line give this one.
Int32 Drempelinkomen(int Persoon);
// Where that threshold income stands (item 420 of that variant and entity), for a screen that binds it.
TAftrekPlaats DrempelinkomenPlaats(int Persoon);
// A couple computed together over their one Dutch period (both on the M form, not qualifying together): the
// pair's care costs and gifts of that period are worked against the pair's threshold income of it (variant 1,
// entity 6), and each person's Dutch period takes his part of these and of the pair's other personal deductions
// as the split page divides them.
bool PaarOverNLDPeriode();
// Where the report prints a person's computation of the care costs and gifts of variant Variant and entity
// Entiteit (his own, or 2 for the pair in variant 1): the pair's over their one Dutch period for a couple
// computed together over it, else AftrekEntiteit's (a migrant's Dutch period in variant 0) or the variant's.
TAftrekPlaats RapportAftrekPlaats(int Variant, int Persoon, int Entiteit);
// Where a person's part of the pair's care costs and gifts stands when variant Variant computes the pair
// together: his own entity of variant 1, or his Dutch period in variant 2 for a couple computed together over
// one Dutch period. False when the variant takes each person's own.
bool PaardeelPlaats(int Variant, int Persoon, TAftrekPlaats& Plaats);
// Variant Variant computes the pair's personal deductions together and divides them between the persons: variant
// 1, or variant 2 for a couple computed together over one Dutch period (PaardeelPlaats).
bool PaarInVariant(int Variant);
void BerekenProrataFactor();
Int32 ProrataBedrag(int p, int n, Int32 x);
void ZetVariant2Prorata(int n);
void VerdeelVariant1NaarPerioden(int n);
void SplitsNaarPeriode(int v, int e, int n, int PersoonsItemNr);
void SplitsNaarVerhouding(int v, int e, int n, int b);
Int32 RondAfVanNul(Int32 Bedrag, long double Factor);
void BerekenPosten363(int v, int e);
void SplitsPosten357(int v, int e);
void TelPosten389(int v, int e);
void TelPosten374(int v, int e);
void SplitsPosten389(int v, int e);
void SplitsAftrekPerioden();
void BerekenPosten55Reeks(int p);
void ZetPosten715Reeks();
// Run from the assessment screen of the qualifying variant.
void VerdeelItem583Optimaal();
