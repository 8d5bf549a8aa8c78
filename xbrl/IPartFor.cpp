/*
 * Writes deductions, own-home amounts and one box-3 benefit of the other person of the return
 * between Push and Pull. The first five go out as a table of element and entry number pairs, the
 * sixth by a separate write under a further condition.
 */
#include "xbrl/IPartFor.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIPartFor::TIPartFor() : TXBRL_ICust('t') { TaxData()->SetContextPrefix("IPartFor"); }

bool TIPartFor::Fill() { return VulPartnerBuitenlands(0); }

bool TIPartFor::VulPartnerBuitenlands(std::uint16_t Tuple) {
    namespace X = XbrlEl;
    const int P = Persoon(), O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const Int32 partnerschap = FiscaalPartnerschapStatus();
    if (!Push(Tuple, "")) return false;
    if (IsCofMBiljet.at(p) && (partnerschap == 2 || partnerschap == 3)) {
        if (!SchrijfPeriodeEntries(*this, O, {{X::IncomeProvisionExpensesNegative, 123}, {X::IncomeProvisionsDeductibleExpensesTotal, 124},
                                              {X::OwnHouseDeductibleNonOrMinorAcquisitionDebtPartyFilingTaxReturnPartAmount, 126},
                                              {X::OwnHouseIncomeSharePartyFilingTaxReturn, 125},
                                              {X::PersonDependentDeductionNegativeTotal, 122}}))
            return false;
        // Nested in the test above, so this amount needs both flags of P and status 2 or 3; it is
        // not reached when the table fails.
        if (IsMBiljet.at(p) && !WriteInt(true, X::SavingsAndInvestmentsBenefitsMigrationYear, PeriodeEntry(O, 92), false))
            return false;
    }
    return Pull(Tuple);
}
