#include "xbrl/IDeclDomNL.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIDeclDomNL::TIDeclDomNL() : TXBRL_ICust('U') { TaxData()->SetContextPrefix("IDeclDomNL"); }

bool TIDeclDomNL::Fill() { return VulBinnenlandNL(0); }

bool TIDeclDomNL::VulBinnenlandNL(std::uint16_t Tuple) {
    namespace X = XbrlEl;
    const int P = Persoon();
    const std::size_t p = static_cast<std::size_t>(P);
    if (!Push(Tuple, "")) return false;
    const int V = BerekeningsVariant.at(p), B4 = IsMBiljet.at(p) ? 4 : 0, B8 = IsMBiljet.at(p) ? 8 : 0;
    const auto& vv4 = BiljetOnderdelen.at(static_cast<std::size_t>(V)).at(static_cast<std::size_t>(P + B4));
    if (IsMBiljet.at(p) && IsKwalificerend.at(p) &&
        !SchrijfPeriodeEntries(*this, P, {{X::SavingsAndInvestmentsAssets, 12}, {X::SavingsAndInvestmentsDebts, 13},
                                   {X::SavingsAndInvestmentsDebtsThreshold, 9}, {X::SavingsAndInvestmentsYieldTaxBase, 16},
                                   {X::SavingsAndInvestmentsTaxBase, 18}, {X::YieldForfait, 19}}))
        return false;
    if (!IsCBiljet.at(p) && vv4[32] &&
        (!WriteInt(true, X::ImmovablePropertyTotal, WaardeVoorPeriode(P, 235, B4), false) ||
         (vv4[33] && !WriteInt(true, X::ImmovablePropertyDebtsTotal, WaardeVoorPeriode(P, 861, B4), false))))
        return false;
    if (IsCofMBiljet.at(p) &&
        (!WriteInt(true, X::ImmovablePropertyDebtPeriodReductionTotal, WaardeVoorPeriode(P, 248, B8), false) ||
         !WriteInt(true, X::ImmovablePropertyValuePeriodReductionTotal, WaardeVoorPeriode(P, 247, B8), false)))
        return false;
    return Pull(Tuple);
}
