#pragma once
// Small questions that the checks before sending and some entry screens ask about the open return.
// Each reads the tables only and changes nothing but its out-parameters. p is 0 (filer) or 1 (partner).
#include <array>
#include <string_view>

#include "calculation/Rekenstaat.h"

// The check-wanted flag of the period status per variant and person. No step of the program switches it
// off, so it is on for every variant and person.
inline constexpr std::array<std::array<bool, 2>, 3> PeriodeControleGewenst = {{{true, true}, {true, true}, {true, true}}};

bool DatumInJaar(std::string_view datum, std::string_view jaar);
bool GeenVerdragsland(int p);
bool HeeftInkomensverlies(int p);
bool TotaalZonderPersoonsbedrag(int p, bool& a, bool& b, bool& c, bool& d);
bool RuimteOverschreden(int p);
void AangifteSoortVlaggen(Int32& a, Int32& b, Int32& c, Int32& d, Int32& e, Int32& f);
bool NLDPeriodeZonderBuitenland(int p);
bool GeenVermindering(int p);
bool HeeftNietGerealiseerdeAftrek(int p);
bool VoldoendeUren(int p);
bool OnvolledigeGegevens(int p);
bool IsNegatief(int p, int item);
bool HeeftNegatiefBox3(int e);
bool LijfrenteBovenRuimte(int p, AnsiString& melding);
bool HeeftLijfrenteUitkering(int p);
bool ArbeidskortingAfbouw(int p);
Int32 InkomenUitWerk(int p);
bool KortingBovenGrens(int p);
bool KortingBovenLimiet(int p);
bool KortingPercentageBereikt(int p);
bool KaartenCompleet0110(int p, std::string_view code);
bool KaartenCompleet011110(int p);
bool KaartenCompleet0116(int p);
void MeldingBijNegatief(int item, int v, int e, std::string_view melding, AnsiString& tekst);
bool NegatieveBox3Categorieen(int p, AnsiString& tekst);
bool BelegOverschot(int p, std::string_view naam, AnsiString& tekst);
bool NegatiefResultaat(int p);
bool GeenTotaal1030(int p);
bool KleinResultaat(int p);
bool DekkingA(int p);
bool OuderMetBedragen(int p);
// The old-age reserve at 1-1 comes from the accounts (6583, 6588) and a correction (6593) is typed as well,
// so that a correction made before the accounts gave it may count it twice: after the conversion of last
// year's reserve only when together they give more than that reserve. The text names what to compare.
bool ForBeginOokGecorrigeerd(int p, AnsiString& tekst);
bool DekkingB(int p);
bool DekkingC(int p);
bool GeenTotalenBijKeuzeA(int p);
bool GeenTotalenBijKeuzeB(int p);
bool KeuzeBMetVlag(int p);
bool BeideKeuzes(int p);
bool TotaalZonder1001(int p);
bool PeriodeStatus(int p, Int32& a, Int32& b);
bool HeeftAdresHistorie();
