/*
 * Writes the income components of the other person of the return, followed by the amounts taxed
 * elsewhere. The conditions and the row of elsewhere amounts are looked up for P, the components
 * and the box-2 amount for O.
 */
#include "xbrl/IPartNL.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIPartNL::TIPartNL() : TXBRL_ICust('3') { TaxData()->SetContextPrefix("IPartNL"); }

bool TIPartNL::Fill() { return VulPartnerNL(0); }

bool TIPartNL::VulPartnerNL(std::uint16_t Tuple) {
    namespace X = XbrlEl;
    const int P = Persoon(), O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const Int32 partnerschap = FiscaalPartnerschapStatus();
    if (!Push(Tuple, "")) return false;
    // The person's flags decide, not the partner's.
    if (IsCofMBiljet.at(p) && IsKwalificerend.at(p) && partnerschap >= 1 && partnerschap <= 3) {
        const auto& elders = EldersBelastTabel.at(p);
        // The list fixes which component numbers are passed on and in which order; entries 4 and 6
        // of the row go along as extra arguments.
        if (!SchrijfInkomensdelen(*this, O, false, {12, 1, 9, 3, 8, 2, 7, 10, 4, 14, 13, 0, 17, 18, 11, 6, 5, 15, 16},
                                  elders[4], elders[6]))
            return false;
        // Needs this second flag as well. The box-2 amount uses the calculation variant of O,
        // which may differ from that of P.
        if (IsMBiljet.at(p) &&
            (!WriteInt(true, X::TaxationElsewhereBox1IncomeWageAndPension, elders[0], false) ||
             !WriteInt(true, X::TaxationElsewhereBox1IncomeSportsmenAndArtists, elders[1], false) ||
             !WriteInt(true, X::TaxationElsewhereBox1IncomeDividendInterestAndRoyalties, elders[2], false) ||
             !WriteInt(true, X::TaxationElsewhereBox1IncomeOther, elders[3], false) ||
             !WriteInt(true, X::TaxationElsewhereBox2Income,
                       T(BerekeningsVariant.at(static_cast<std::size_t>(O)), O, 556), false)))
            return false;
    }
    return Pull(Tuple);
}
