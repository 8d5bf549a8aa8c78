#include "xbrl/IDeclForNL.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIDeclForNL::TIDeclForNL() : TXBRL_ICust('u') { TaxData()->SetContextPrefix("IDeclForNL"); }

bool TIDeclForNL::Fill() { return VulBuitenlandsNL(0); }

bool TIDeclForNL::VulBuitenlandsNL(std::uint16_t Tuple) {
    namespace X = XbrlEl;
    const int P = Persoon();
    const std::size_t p = static_cast<std::size_t>(P);
    if (!Push(Tuple, "")) return false;
    const int V = BerekeningsVariant.at(p), B8 = IsMBiljet.at(p) ? 8 : 0;
    const auto& vv8 = BiljetOnderdelen.at(static_cast<std::size_t>(V)).at(static_cast<std::size_t>(P + B8));
    if (IsCofMBiljet.at(p) && IsKwalificerend.at(p) &&
        !SchrijfPeriodeEntries(*this, P, {{X::SavingsAndInvestmentsAssets, 82}, {X::SavingsAndInvestmentsDebts, 83},
                                   {X::SavingsAndInvestmentsDebtsThreshold, 79}, {X::SavingsAndInvestmentsYieldTaxBase, 86},
                                   {X::SavingsAndInvestmentsTaxBase, 88}, {X::YieldForfait, 89},
                                   {X::AssetsDebtReductionTimeProportional, 57}, {X::YieldForfaitReduction, 90}}))
        return false;
    if (IsCofMBiljet.at(p) && vv8[32] &&
        (!WriteInt(true, X::ImmovablePropertyTotal, WaardeVoorPeriode(P, 235, B8), false) ||
         (vv8[33] && !WriteInt(true, X::ImmovablePropertyDebtsTotal, WaardeVoorPeriode(P, 861, B8), false))))
        return false;
    return Pull(Tuple);
}
