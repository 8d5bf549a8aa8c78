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
