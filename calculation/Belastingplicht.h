#pragma once
// Who is liable when: per person the qualifying status as a foreign taxpayer, the emigration or
// immigration periods with their day counts, the selected calculation variant, the treaty status and
// the scheme of the couple; the partner state becomes 4, 5 or 6 when the pair does not qualify
// together. A person "has a Dutch period" with the migration form and "a foreign period" with the
// non-resident form; a person with either form may qualify.
#include <array>

#include "calculation/Rekenstaat.h"

extern std::array<AnsiString, 2> KwalificatieTekst;   // "Kwalificerend", "Niet kwalific." or empty
extern std::array<AnsiString, 2> ProrataTekst;        // "Prorata-berekening" or empty
extern std::array<bool, 2> KwalificatieOverschreven;  // may qualify, does not, answered code 12076 "j"
extern bool BeideKwalificeren;
extern bool BuitenlandsePlichtPaar;
extern bool KwalificatieMogelijkPaar;                 // some person may qualify
extern AnsiString PaarTekst;
extern AnsiString MigratieTekst;                      // "Emigratie", "Immigratie" or empty
extern bool GezamenlijkeNLDPeriode;                   // both persons share one Dutch period
// The residence-period kind: 1 or 2 take an overlapping Dutch period as the partner period, 4 skips
// the test. Nothing in the recalculation sets it yet, so it stays 0.
extern Int32 VerblijfsperiodeSoort;

bool HeeftNLDPeriode(int p);
bool HeeftBuitenlandsePeriode(int p);

void BepaalPersoonlijkeSituatie();
void BepaalBelastingplicht();
// The liability step's qualifying status (its own name belongs to the qualifying test of the boxes).
void BepaalKwalificerendeStatus();
void BepaalMigratie();
void BepaalPeriodeDagen();
void BepaalPartnerRegeling();
void ZetRegelingGewoon();
void ZetRegelingKeuze();
void ZetVariantCodes();
bool IsPartnerVoorRegeling(int p);
void ZetPeriodeMaanden();
