#pragma once
// The explanation blocks of the tax computation, written into the running job line by line from the
// figures the recalculation left: how the general, earned-income, combination and elderly credits were
// reached and split over income tax and the national insurances; what the Belgian and German
// compensation rules gave back; how the landlord levy was computed; and what the fiscal-partner
// situation means for the division of joint items, with a split suggestion. The assessment printout of
// the documents and the checklist part call them. Only the landlord-levy block computes (its levy) before
// it prints. A variant, person or credit kind out of range raises the range error; a credit value that
// is not a finite number raises it when it is truncated.
#include <string_view>

#include "returndata/FiscDat.h"

// The credit explanation of the person in the variant (0..2, 0..1).
void DrukHeffingskortingen(int Variant, int Persoon);
// The documents' name for it.
inline constexpr auto& DrukHeffingskortingToelichting = DrukHeffingskortingen;
// The split table of one credit kind (100..116) of a person's credit record; it stays in the caller's
// block.
void DrukKortingUitsplitsing(std::string_view Kop, const THeffingskortingRecord& Record, int Soort);
// The compensation rules of the person in the person's variant; with AlleenBijTeruggaaf nothing unless
// one of them gives something back.
void DrukCompensatieregelingen(int Persoon, bool AlleenBijTeruggaaf);
// The documents' name for it.
inline constexpr auto& DrukCompensatieToelichting = DrukCompensatieregelingen;
// The landlord levy of an owner column (0..7; the filer's 0 and the partner's 1 are the ones used).
void DrukVerhuurderheffing(int Persoon);
// The fiscal-partner situation and the split suggestion. The suggestion has no block end: its lines go
// out with the caller's next block.
void DrukFiscalePartnersituatie();
// Both persons above 64, or both below 64 (an age of exactly 64 belongs to neither group).
bool ZelfdeLeeftijdsgroep();
