/*
 * Writes a single box-3 amount for the other person of the return, inside its own Push and Pull.
 * Fill starts the body with tuple 0, and a failed write returns false before Pull.
 */
#include "xbrl/IPartDom.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIPartDom::TIPartDom() : TXBRL_ICust('T') { TaxData()->SetContextPrefix("IPartDom"); }

bool TIPartDom::Fill() { return VulPartnerBinnenland(0); }

bool TIPartDom::VulPartnerBinnenland(std::uint16_t Tuple) {
    namespace X = XbrlEl;
    const int P = Persoon(), O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const Int32 partnerschap = FiscaalPartnerschapStatus();
    if (!Push(Tuple, "")) return false;
    // The flag is read for P, the amount for O.
    if (IsMBiljet.at(p) && partnerschap >= 1 && partnerschap <= 3 &&
        !WriteInt(true, X::SavingsAndInvestmentsBenefitsMigrationYear, PeriodeEntry(O, 22), false))
        return false;
    return Pull(Tuple);
}
