/*
 * Writes the figures of the foreign period for the person of the return: bank balances with their
 * specification rows, premium bases, other work income, the own home and pension claims.
 * VulBuitenland opens the set, runs the groups under their own conditions and closes it. The bank
 * rows pass through the shared Specificatietabel, which has to be filled and numbered before
 * SchrijfBankrekening reads it.
 */
#include "xbrl/MAbroad.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "platform/rt/Checked.h"
#include "returndata/Specificaties.h"
#include "xbrl/IDecNL.h"
#include "xbrl/MNed.h"
#include "xbrl/XbrlDefs_Burg.h"

TMAbroad::TMAbroad() : TXBRL_ICust('Y') { TaxData()->SetContextPrefix("IDeclBuit"); }

bool TMAbroad::Fill() { return VulBuitenland(0); }

bool TMAbroad::VulBuitenland(std::uint16_t Tuple) {
    namespace X = XbrlEl;
    const int P = Persoon();
    const std::size_t p = static_cast<std::size_t>(P);
    // B shifts the entity index for the M flag: with P equal to 1, the flag table is read at 5
    // instead of 1.
    const int B = IsMBiljet.at(p) ? 4 : 0, V = BerekeningsVariant.at(p);
    if (!Push(Tuple, "")) return false;
    Int32 n = 0;
    if (BiljetOnderdelen.at(static_cast<std::size_t>(V)).at(static_cast<std::size_t>(P + B)).at(32) && !IsCBiljet.at(p)) {
        if (!WriteInt(true, X::AssetBankAccountSavingsCertificatesEtcBalance, WaardeVoorPeriode(P, 230, B), false))
            return false;
        // Sets n, the number of rows to write; when it stays 0 the total stands without
        // specifications.
        Totaal3010_10(P, n);
        NummerDubbeleSpecificaties();
        for (int i = 1; i <= n; ++i)
            if (!SchrijfBankrekening(i, X::AssetBankAccountSavingsCertificateEtcSpecification)) return false;
    }
    // False only when both values are 1. With 683 at 1 and 684 at 0 the premium amounts are still
    // written.
    const bool premies = !(T(0, P, 683) == 1 && T(0, P, 684) == 1);
    if (premies && !WriteInt(true, X::SocialInsuranceObligationBaseAmount, Waarde(681, 0), false)) return false;
    if (IsCofMBiljet.at(p)) {
        if (premies && (!WriteInt(true, X::ContributionBaseIncomePresentEmployment, PeriodeEntry(P, 106), false) ||
                        !WriteInt(true, X::ContributionBaseIncomePreviousEmployment, PeriodeEntry(P, 107), false)))
            return false;
        if (Waarde(458, 0) == 1 && !WriteInt(true, X::WorkIncomeOther, Waarde(640, 0), false)) return false;
        if (AftrekBuitenNLD(P) &&
            (!WriteInt(true, X::TaxableIncomeOwnerOccupiedHouseMainResidence, PeriodeEntry(P, 55), false) ||
             !WriteInt(true, X::OwnerOccupiesHouseDeductibleNonOrMinorAcquisitionDebt, PeriodeEntry(P, 56), false)))
            return false;
    }
    if (IsMBiljet.at(p) && !SchrijfPensioenaanspraken(*this, "c")) return false;
    return Pull(Tuple);
}

bool TMAbroad::SchrijfBankrekening(int Rij, std::uint16_t Tuple) {
    namespace X = XbrlEl;
    // Rows count from 1, so index 0 falls outside the accepted range.
    const TSpecificatie& r = Specificatietabel.at(static_cast<std::size_t>(rt::checked::index(Rij, 1, SpecMaximum)));
    return Push(Tuple, "") &&
           WriteText(XbrlTekstMarker, true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetBankAccountSavingsAccountnumberBox3, false) &&
           WriteText(r.Tekst[2], true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetBankAccountSavingsCertificateEtcCountryCode, false) &&
           WriteText(r.Tekst[1], true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetBankAccountSavingsCertificateEtcDescription, false) &&
           WriteInt(true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetBankAccountSavingsCertificateEtcValue, r.Bedrag[2], false) &&
           Pull(Tuple);
}

// Writes one claim with the same kind c that VulBuitenland passes for the whole list, so the two
// must stay equal.
bool TMAbroad::SchrijfPensioenaanspraak(int Rij, std::uint16_t Tuple) {
    return SchrijfPensioenaanspraakPeriode(*this, Rij, Tuple, "c");
}
