/*
 * Writes eight box-3 figures of the other person of the return as a table of element and entry
 * number pairs, between Push and Pull.
 */
#include "xbrl/IPartForNL.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIPartForNL::TIPartForNL() : TXBRL_ICust('v') { TaxData()->SetContextPrefix("IPartForNL"); }

bool TIPartForNL::Fill() { return VulPartnerBuitenlandsNL(0); }

bool TIPartForNL::VulPartnerBuitenlandsNL(std::uint16_t Tuple) {
    namespace X = XbrlEl;
    const int P = Persoon(), O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const Int32 partnerschap = FiscaalPartnerschapStatus();
    if (!Push(Tuple, "")) return false;
    // Status 1 is not enough here: the flag of P and status 2 or 3 are both needed. Otherwise the
    // tuple is closed without facts, and the fill still succeeds if Pull does.
    if (IsCofMBiljet.at(p) && (partnerschap == 2 || partnerschap == 3) &&
        !SchrijfPeriodeEntries(*this, O, {{X::SavingsAndInvestmentsAssets, 82}, {X::SavingsAndInvestmentsDebts, 83},
                                   {X::SavingsAndInvestmentsDebtsThreshold, 79}, {X::SavingsAndInvestmentsYieldTaxBase, 86},
                                   {X::SavingsAndInvestmentsTaxBase, 88}, {X::YieldForfait, 89},
                                   {X::AssetsDebtReductionTimeProportional, 57}, {X::YieldForfaitReduction, 90}}))
        return false;
    return Pull(Tuple);
}
