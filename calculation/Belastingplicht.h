#pragma once
// Who is liable when: per person the qualifying status as a foreign taxpayer, the emigration or
// immigration periods with their day counts, the selected calculation variant, the treaty status and
// the scheme of the couple; the partner state becomes 4, 5 or 6 when the pair does not qualify
// together. A person "has a Dutch period" with the migration form and "a foreign period" with the
// non-resident form; a person with either form may qualify.
#include <array>

#include "calculation/PartnerSituatie.h"
#include "calculation/Rekenstaat.h"

extern std::array<AnsiString, 2> KwalificatieTekst;   // "Kwalificerend", "Niet kwalific." or empty
extern std::array<AnsiString, 2> ProrataTekst;        // "Prorata-berekening" or empty
extern std::array<bool, 2> KwalificatieOverschreven;  // may qualify, does not, answered code 12076 "j"
extern bool BeideKwalificeren;
extern bool BuitenlandsePlichtPaar;
// Some person may qualify: the foreign situation of the return.
inline bool& KwalificatieMogelijkPaar = BuitenlandseSituatie;
extern AnsiString PaarTekst;
extern AnsiString MigratieTekst;                      // "Emigratie", "Immigratie" or empty
// The migration step's joint flag: both persons confirmed one and the same Dutch period.
inline bool& GezamenlijkeNLDPeriode = ZelfdeNLDPeriode;
// The residence-period kind is the partner situation of the person screen: 1 or 2 (married) take an
// overlapping Dutch period as the partner period, 3 (cohabiting) asks the partner conditions, 4 (no
// partner) skips the test.
inline Int32& VerblijfsperiodeSoort = SituatieNummer;

bool HeeftNLDPeriode(int p);
bool HeeftBuitenlandsePeriode(int p);
// The couple's one migration kind ("e" emigration, "i" immigration, empty while not chosen): the Persoon
// screen asks it once, in the filer's code 12080, for whichever of the two has a Dutch period. The
// partner's own code 12080 is never asked and counts for nothing.
const AnsiString& Migratiekeus();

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
