/*
 * Sends one person's world-income components, using the shared writer of the Dutch set with the
 * world block selected. The form type and the person's qualification decide how much goes between
 * the opening Push and the closing Pull.
 */
#include "xbrl/IDecWorld.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

TIDecWorld::TIDecWorld() : TXBRL_ICust('2') { TaxData()->SetContextPrefix("IDecWorld"); }

bool TIDecWorld::Fill() { return VulWereld(0); }

bool TIDecWorld::VulWereld(std::uint16_t Tuple) {
    const int P = Persoon();
    const std::size_t p = static_cast<std::size_t>(P);
    if (!Push(Tuple, "")) return false;
    if (IsCofMBiljet.at(p)) {
        const bool kwalificerend = IsKwalificerend.at(p), buiten = AftrekBuitenNLD(P);
        if (kwalificerend || buiten) {
            // The list order is the order in the message, so it is not sorted by component number.
            if (!SchrijfInkomensdelen(*this, P, true, {9, 6, 8, 15, 16, 2, 7, 11, 10, 4, 57, 14, 13, 0, 12, 5}))
                return false;
            if (kwalificerend && PersoonsCode(P, 12072) == "j" &&
                !WriteJN("j", true, XbrlEl::NoIncomeTaxMinorIncomeResidenceCountry, false))
                return false;
        }
        // These two totals depend on buiten alone; entries 54 and 69 are numbers 93 and 108 of the
        // period record.
        if (buiten && (!WriteInt(true, XbrlEl::IncomeProvisionsDeductibleExpensesTotal, PeriodeEntry(P, 54), false) ||
                       !WriteInt(true, XbrlEl::PersonDependentDeductionOther, PeriodeEntry(P, 69), false)))
            return false;
    }
    return Pull(Tuple);
}
