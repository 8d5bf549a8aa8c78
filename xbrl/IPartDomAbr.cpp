/*
 * Writes two box-3 amounts for the other person of the return between Push and Pull, one read
 * through T and one from the period figures.
 */
#include "xbrl/IPartDomAbr.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIPartDomAbr::TIPartDomAbr() : TXBRL_ICust('r') { TaxData()->SetContextPrefix("IPartDomAbr"); }

bool TIPartDomAbr::Fill() { return VulPartnerBinnenlandBuitenland(0); }

bool TIPartDomAbr::VulPartnerBinnenlandBuitenland(std::uint16_t Tuple) {
    namespace X = XbrlEl;
    const int P = Persoon(), O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const Int32 partnerschap = FiscaalPartnerschapStatus();
    if (!Push(Tuple, "")) return false;
    // Status 1 leaves the tuple empty here, as does a clear flag for P; a failed first write skips
    // the second.
    if (IsMBiljet.at(p) && (partnerschap == 2 || partnerschap == 3) &&
        (!WriteInt(true, X::ImmovablePropertyValueBox3, T(0, O, 533), false) ||
         !WriteInt(true, X::YieldForfaitYieldTaxBase, PeriodeGetal(O, 32), false)))
        return false;
    return Pull(Tuple);
}
