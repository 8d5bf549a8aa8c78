/*
 * Writes six box-3 figures of the other person of the return as one table of element and entry
 * number pairs, between Push and Pull.
 */
#include "xbrl/IPartDomNL.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIPartDomNL::TIPartDomNL() : TXBRL_ICust('V') { TaxData()->SetContextPrefix("IPartDomNL"); }

bool TIPartDomNL::Fill() { return VulPartnerBinnenlandNL(0); }

bool TIPartDomNL::VulPartnerBinnenlandNL(std::uint16_t Tuple) {
    namespace X = XbrlEl;
    const int P = Persoon(), O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const Int32 partnerschap = FiscaalPartnerschapStatus();
    if (!Push(Tuple, "")) return false;
    // Both flags must hold for P, while the entries are read for O. Each number belongs to the
    // element beside it, so they must be changed together.
    if (IsMBiljet.at(p) && IsKwalificerend.at(p) && partnerschap >= 1 && partnerschap <= 3 &&
        !SchrijfPeriodeEntries(*this, O, {{X::SavingsAndInvestmentsAssets, 12}, {X::SavingsAndInvestmentsDebts, 13},
                                   {X::SavingsAndInvestmentsDebtsThreshold, 9}, {X::SavingsAndInvestmentsYieldTaxBase, 16},
                                   {X::SavingsAndInvestmentsTaxBase, 18}, {X::YieldForfait, 19}}))
        return false;
    return Pull(Tuple);
}
