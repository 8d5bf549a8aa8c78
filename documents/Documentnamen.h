#pragma once
// The printed documents' names for state of the calculation and the return data that
// calculation/Namenkaart.h does not give: each is a second name for the one thing that owns the
// behaviour, so that the documents read what the recalculation wrote and nothing is kept twice.
//
// Readings:
// - FiscaalPartnerschap of the documents (0..3, 3 = the whole year at the pair's request) is
//   FiscaalPartnerschapStatus(): PartnerStatus when 0..3, else 0 (4-6: not both qualify). Namenkaart.h's
//   FiscaalPartnerschap is the calculation's 0..2 and stays as it is.
// - IsKwalificerend[e] is Kwalificeert[p]; entity 2 (both) is IsKwalificerendPaar().
// - Partnersituatie, Woonadrescode and Voorwaardencode are the person screen's answers SituatieNummer,
//   PeriodeAntwoord and SamenwoonAntwoord.
// - ProRataTabel[e][k][n] is K(e, k, n) of Rekenstaat.h; the factor is ProrataFactor.
// - PremieOverHeelInkomen is Box1Berekend; Premiepercentages is PremiePercentages (Som = total);
//   Geboortegroep is Leeftijd, which the box-1 step passes to GrensEersteSchijf; Pensioenverhouding is
//   VerhoudingDeel.
// - GezamenlijkeBox2Belasting and GezamenlijkeBronbelasting are Verdeeld542 and Verdeeld543.
// - Persoonsvragen are the header flags KopVlag(p, k): APV 4, Belgian general scheme 1 and special
//   scheme 3, employer change 15, the 90 % test 16, deductions abroad 17.
// - Alimentatieontvangers and OnderhoudsOntvangers are AfdrukAdresRecords (text i is field i + 1);
//   VerlaagdeTarieven is AndereTariefpercentages; JaarruimteTabel is Inhaalruimtetabel.
// - WoonlandfactorWlz[p] is Tariefpercentages[p][1] (item 6025): no screen says which of the two stored
//   factors is the WLZ one and none writes either, so the second is taken.
// - GrondNaarPriveLijst is NaamBedragRegels; the carried-forward entrepreneur's deduction is
//   ZelfstandigenaftrekJaren (row r is the year 2011 + r); VerliezenBox2Lijst is AbJarenTabel with
//   Jaarlabels.
// - The study-loan tables are read through LeesStudiePeriode and LeesStudieJaar, the substantial-interest
//   list through TAbRegel over ABlijst, the home loans through TLeningRegel over Leningenlijst.
// - RegelingPartnerVlag (PartnerStatus 4-6), HeeftItem2 and FiscaalPartnerschapStatus live in
//   calculation/Rekenstaat.h.
#include "calculation/AbRegel.h"
#include "calculation/Boxstappen.h"
#include "calculation/Box2.h"
#include "calculation/KopRecords.h"
#include "calculation/LeningRegel.h"
#include "calculation/Namenkaart.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/StudieRegel.h"
#include "calculation/Winst.h"
#include "documents/Toeslagvergelijking.h"

// The readings above are defined in calculation/, where the return message reads them too.
#include "calculation/Dienstnamen.h"
// The collectors the Specificaties name Totaal0980_2030, Totaal3010 and Totaal3022_3024 are
// TotaalInkomsten (rubrics 0980.00 to 3024.00, column 5 the sum of columns 3, 1 and 4), Totaal3010_00 and
// Totaal3022 (both rubrics in one table) of returndata/Specificaties.h.
