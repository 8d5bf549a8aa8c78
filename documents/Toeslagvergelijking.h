#pragma once
// The health-care allowance and the child budget in the tax computation: the tests that decide whether
// an allowance is shown for a person. The cover letter asks the same tests (registered with the letter
// merge by RegistreerBriefToetsen).
//
// Aliases: the letter merge's names MoetZorgtoeslagAfdrukken and MoetKgbAfdrukken are
// ZorgtoeslagVanToepassing and KindgebondenBudgetVanToepassing; its MoetHuurtoeslagAfdrukken(p, code) is
// KindgebondenBudgetVermelden(p is not the filer, code). Partnerperiode is the return's fiscal-partner
// state and Toeslagpartnervlag the allowance page's partner setting.
#include <string_view>

#include "calculation/Toeslagen.h"
#include "returndata/AangifteTabellen.h"

// The calculation's partner state under the name these tests use (Partnerperiode).
#include "calculation/Dienstnamen.h"
// The allowance page's setting that the filer has an allowance partner without a fiscal partner.
inline bool& Toeslagpartnervlag = ToeslagPartner;
// The child-budget value of the cover letter; no step of the assessment sets it, so it is 0.
inline constexpr long double KgbBriefwaarde = 0;

// Whether the health-care allowance is shown for person a (0 filer, 1 partner), with the variant and
// entity of its figures: variant 0 and the person, or variant 1 and the couple (2) when the persons are
// allowance partners (general code 5 "j"). The filer's print choice (person code 48: "a" always, "j" with
// a difference, item 706) decides, after the partner rules: the person who received no allowance while
// the other did is left out; otherwise the partner's code 48 chooses ("p" the partner, "a" or empty the
// filer). The partner rules do not apply for general code 5 "w", nor for the filer with an allowance
// partner who is not the fiscal partner.
bool ZorgtoeslagVanToepassing(int a, int& Variant, int& Entiteit);
// Whether the child budget is shown for person a with the print choice Code (its first character): "a"
// always, "j" when the filer's difference (item 6473) is not 0, anything else never; with a fiscal
// partner the partner's code 110 chooses ("p" the partner, "a" or empty the filer).
bool KindgebondenBudgetVanToepassing(int a, std::string_view Code);
// Whether the child budget is mentioned in the cover letter: not when Onderdrukken is set; else with the
// print choice "a", or "j" while KgbBriefwaarde is below 0.0001.
bool KindgebondenBudgetVermelden(bool Onderdrukken, std::string_view Code);

// The letter merge's names (see above).
inline bool MoetZorgtoeslagAfdrukken(int a, int& Variant, int& Entiteit) {
    return ZorgtoeslagVanToepassing(a, Variant, Entiteit);
}
inline bool MoetKgbAfdrukken(int a, std::string_view Code) { return KindgebondenBudgetVanToepassing(a, Code); }
inline bool MoetHuurtoeslagAfdrukken(int a, std::string_view Code) { return KindgebondenBudgetVermelden(a != 0, Code); }

// Gives the letter merge these tests.
void RegistreerBriefToetsen();
