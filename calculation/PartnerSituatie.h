#pragma once
// The filer's situation in 2020 (married all year, part of the year, cohabiting, other) with the period
// and cohabiting answers, turned into the fiscal-partner state, the texts the person screen shows
// beside its questions and the ages the fiscal formulas need. Rebuilt from the answers on every run.
#include <array>
#include <string_view>

#include "calculation/Rekenstaat.h"

extern Int32 SituatieNummer;            // general code 36 as a number, 0 when not numeric
extern AnsiString PeriodeAntwoord;      // general code 37: "a".."d"
extern AnsiString SamenwoonAntwoord;    // "j", "n" or empty
extern AnsiString SituatieTekst;
extern AnsiString PartnerKeuzeTekst;
extern AnsiString PartnerStatusTekst;
extern bool SituatieIngevuld;
extern bool AangeverGeldig;
extern bool PartnerGeldig;
// Filer's age on 1 January 2020, the partner's, and whether the filer counts as the younger partner.
extern std::array<Int32, 3> Leeftijden;
extern bool DeelJaarKeuze1;
extern bool DeelJaarKeuze2;
extern bool GeenPartnerSamenwoner;
extern bool HeelJaarGetrouwdVlag;
extern bool HeelJaarPartnerVlag;
extern Int32 PersoonSchermStand;        // 0..3: the person screen's pages on offer
extern bool HeeftFiscaalPartnerVlag;
extern bool PartnerMetLeeftijd;
extern bool VerderePaginas;
extern Int32 SituatieSoort;             // 0 no fiscal partner, 1 cohabiting, 2 otherwise
extern std::array<AnsiString, 2> EinddatumTeksten;

void BepaalPartnerSituatie();
void BepaalPartnerStatus();
const AnsiString& GeefPartnerKeuzeTekst();
bool HeeftFiscaalPartner();
// The partner has another youngest child: a partner for part of the year whose child is another one
// (general code 22 "a"). The combination credit's notice about the youngest child is then left out.
bool AnderJongsteKindPartner();
bool IsAangeverJongste(Int32 LeeftijdAangever, Int32 LeeftijdPartner, std::string_view GeboorteAangever,
                       std::string_view GeslachtAangever, std::string_view GeboortePartner);
AnsiString EinddatumTekst(int p);
void VulPartnerStandaarden();
Int32 BelastingkantoorVanPersoon(int p);
AnsiString GeboortedatumVoorBerekening(std::string_view Datum, bool EersteJuli);
// The person's birth date (text 10027) as the calculation takes it, code 12032 saying whether it is 1 July.
AnsiString BerekeningsGeboortedatum(int p);
// A birth date the calculation cannot age a person by, named ("Geboortedatum aangever ontbreekt", "Geboortedatum
// partner 00-00-1950 is onjuist"), and what the calculation does then: Wie 0 the filer, 1 the partner, 2 the
// youngest child. The 2020 return and the 2021 indication say it alike.
AnsiString GeboortedatumMeldingTekst(int Wie, std::string_view Datum);
AnsiString GeboortedatumGevolgTekst(int Wie);
// The 2020 return's line for person p (0 filer, 1 partner, the partner's only with a fiscal partner) or for
// person p's youngest child (Kind; the partner's only when her own child counts), empty when its date gives an
// age: a person without one is computed as younger than the state-pension age, a child without one is none.
AnsiString GeboortedatumMelding(int p, bool Kind = false);
// The date that line names, as the return holds it (empty: missing).
const AnsiString& GeboortedatumVanMelding(int p, bool Kind = false);
// A birth date as the line names it: eight digits as a date with hyphens, any other text as it stands.
AnsiString GeboortedatumGetoond(std::string_view Datum);
