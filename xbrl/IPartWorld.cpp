/*
 * Writes the world-income components of the other person of the return, followed by one
 * conditional yes statement about income in the residence country.
 */
#include "xbrl/IPartWorld.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIPartWorld::TIPartWorld() : TXBRL_ICust('4') { TaxData()->SetContextPrefix("IPartWorld"); }

bool TIPartWorld::Fill() { return VulPartnerWereld(0); }

bool TIPartWorld::VulPartnerWereld(std::uint16_t Tuple) {
    const int P = Persoon(), O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const Int32 partnerschap = FiscaalPartnerschapStatus();
    if (!Push(Tuple, "")) return false;
    if (IsCofMBiljet.at(p) && IsKwalificerend.at(p) && partnerschap >= 1 && partnerschap <= 3) {
        // The third argument is true here and false in TIPartNL, and no elsewhere amounts are
        // passed.
        if (!SchrijfInkomensdelen(*this, O, true, {9, 6, 8, 15, 16, 2, 7, 11, 10, 4, 14, 57, 13, 0, 12, 5, 38}))
            return false;
        // Any other code leaves the element out; an explicit no is not written.
        if (PersoonsCode(O, 12072) == "j" && !WriteJN("j", true, XbrlEl::NoIncomeTaxMinorIncomeResidenceCountry, false))
            return false;
    }
    return Pull(Tuple);
}
