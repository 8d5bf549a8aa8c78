/*
 * Writes the figures of the Dutch period for the person of the return: bank balances, immovable
 * property, the debts on it, premium bases and pension claims. For each list a collecting call
 * sets the row count, the rows are numbered, and a row writer then turns each row into a tuple.
 * All lists go through the one Specificatietabel, so a list has to be written out before the next
 * is collected. Addresses take a similar route through the shared XbrlAdres record. The pension
 * functions take the tuple set as an argument, so that TMAbroad can use them too.
 */
#include "xbrl/MNed.h"

#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/Checked.h"
#include "returndata/Specificaties.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"
#include "xbrl/XbrlGetalTeksten.h"

namespace {

namespace X = XbrlEl;

// Gives a reference into the shared table, not a copy, so a held row changes when the table is
// collected again. Rij must lie in 1 to SpecMaximum.
TSpecificatie& rijPeriode(int Rij) {
    return Specificatietabel.at(static_cast<std::size_t>(rt::checked::index(Rij, 1, SpecMaximum)));
}

// Looks up one flag by variant, entity and number k. A negative argument becomes a very large
// size_t in the cast, which the at call refuses instead of reading out of bounds.
bool vlagPeriode(int Variant, int Entiteit, int k) {
    return BiljetOnderdelen.at(static_cast<std::size_t>(Variant))
        .at(static_cast<std::size_t>(Entiteit))
        .at(static_cast<std::size_t>(k));
}

// The row's address fields into the address record: street = description, house number text 6,
// addition 7, postcode 8, place 9, no country.
void vulAdresPeriode(const TSpecificatie& r) { VulXbrlAdres(r.Tekst[1], r.Tekst[6], r.Tekst[7], r.Tekst[8], r.Tekst[9], ""); }

}  // namespace

TMNed::TMNed() : TXBRL_ICust('X') { TaxData()->SetContextPrefix("IDeclNed"); }

bool TMNed::Fill() { return VulNederland(0); }

bool TMNed::VulNederland(std::uint16_t Tuple) {
    const int P = Persoon();
    const std::size_t p = static_cast<std::size_t>(P);
    // With the M flag set the entity index moves up by 4, so P equal to 1 reads the flags at 5.
    const int B = IsMBiljet.at(p) ? 4 : 0, V = BerekeningsVariant.at(p);
    if (!Push(Tuple, "")) return false;
    Int32 n = 0;
    // Flag 32 covers both the bank balances and the property list, but the inner test keeps the
    // bank part out for a C return. The property rows are therefore written for a C return too.
    if (vlagPeriode(V, P + B, 32)) {
        if (!IsCBiljet.at(p)) {
            if (!WriteInt(true, X::AssetBankAccountSavingsCertificatesEtcBalance, WaardeVoorPeriode(P, 229, B), false))
                return false;
            Totaal3010_00(P, n);
            NummerDubbeleSpecificaties();
            for (int i = 1; i <= n; ++i)
                if (!SchrijfBankrekening(i, X::AssetBankAccountSavingsCertificateEtcSpecification)) return false;
        }
        // Reuses n and the table rows of the bank list, which have all been written by now. Moving
        // this call before the loop above would make that loop use the wrong count.
        Totaal3040(P, n);
        NummerDubbeleSpecificaties();
        for (int i = 1; i <= n; ++i)
            if (!SchrijfOnroerendeZaak(i, X::ImmovablePropertyNetherlandsSpecification)) return false;
    }
    // The debts have a flag of their own, so they can appear without the property list and the
    // other way round.
    if (vlagPeriode(V, P + B, 33)) {
        Totaal3110(P, n);
        NummerDubbeleSpecificaties();
        for (int i = 1; i <= n; ++i)
            if (!SchrijfSchuldOnroerendeZaak(i, X::ImmovablePropertyDebtsNetherlandsSpecification)) return false;
    }
    // The premium bases drop out only when 683 and 684 are both 1; one of them at 1 is not enough.
    if (IsCofMBiljet.at(p) && !(T(0, P, 683) == 1 && T(0, P, 684) == 1) &&
        (!WriteInt(true, X::ContributionBaseIncomePresentEmployment, PeriodeEntry(P, 147), false) ||
         !WriteInt(true, X::ContributionBaseIncomePreviousEmployment, PeriodeEntry(P, 148), false)))
        return false;
    // Collects into the same table again, so it has to come after the loops above. Kind a selects
    // the claims for this set, as c does in TMAbroad.
    if (IsMBiljet.at(p) && !SchrijfPensioenaanspraken(*this, "a")) return false;
    return Pull(Tuple);
}

// Writes one bank row, stopping at the first failure because the chain short-circuits. The text
// fields differ from those in TMAbroad: here text 1 is the account number and text 2 the
// description, while there text 1 is the description and text 2 the country code. Elements for
// which the row supplies no value get a marker constant.
bool TMNed::SchrijfBankrekening(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijPeriode(Rij);
    return Push(Tuple, "") &&
           WriteText(r.Tekst[1], true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetBankAccountSavingsAccountnumberBox3, false) &&
           WriteInt(true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetBankAccountSavingsCertificateEtcCreditUndivided, XbrlGetalMarker, false) &&
           WriteText(r.Tekst[2], true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetBankAccountSavingsCertificateEtcDescription, false) &&
           WriteInt(true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetBankAccountSavingsCertificateEtcValue, r.Bedrag[2], false) &&
           WriteText(XbrlTekstMarker, true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetBankAccountSavingsProductID, false) &&
           WriteInt(true, X::AssetBankAccountSavingsCertificateEtcSpecification_AssetsOnBankAccountsBalanceType, XbrlGetalMarker, false) &&
           Pull(Tuple);
}

// Writes the address held in the shared XbrlAdres record, so the caller must fill that record for
// its own row first. The tuple number also picks the element family: the debt address tuple
// selects the debt elements, and any other number selects the property elements.
bool TMNed::SchrijfAdres(std::uint16_t Tuple) {
    const TXbrlAdres& a = XbrlAdres;
    const bool schuld = Tuple == X::ImmovablePropertyDebtsNetherlandsSpecification_AddressPresentation;
#define VIT_PERIODE_ADRES(veld)                                                                                 \
    (schuld ? X::ImmovablePropertyDebtsNetherlandsSpecification_AddressPresentation_##veld                     \
            : X::ImmovablePropertyNetherlandsSpecification_AddressPresentation_##veld)
    // The macro pastes the field name onto both families and chooses between them at run time, so
    // a field used here must exist in both. The house letter is written as a marker, since the
    // record's fields used here hold none.
    const bool ok = Push(Tuple, "") && WriteText(XbrlTekstMarker, true, VIT_PERIODE_ADRES(HouseLetterNL), false) &&
                    WriteText(a.toevoeging, true, VIT_PERIODE_ADRES(HouseNumberAddition), false) &&
                    WriteInt(true, VIT_PERIODE_ADRES(HouseNumberNL), a.huisnummer, false) &&
                    WriteText(a.plaats, true, VIT_PERIODE_ADRES(PlaceOfResidenceNL), false) &&
                    WriteText(a.postcode, true, VIT_PERIODE_ADRES(PostalCodeNL), false) &&
                    WriteText(a.straat, true, VIT_PERIODE_ADRES(StreetNameNL), false) && Pull(Tuple);
#undef VIT_PERIODE_ADRES
    return ok;
}

// Writes one property row: the address, object number and value first, then the interest fields
// that depend on the kind of return.
bool TMNed::SchrijfOnroerendeZaak(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijPeriode(Rij);
    const std::size_t p = static_cast<std::size_t>(Persoon());
#define VIT_PERIODE_OZ(veld) X::ImmovablePropertyNetherlandsSpecification_##veld
    // Must precede SchrijfAdres, which would otherwise write the address left by an earlier row.
    vulAdresPeriode(r);
    // The object number is an integer element, so text 2 goes through AlleenCijfers and is then
    // converted. The debt writer puts its identification out as text, unchanged.
    if (!Push(Tuple, "") || !SchrijfAdres(VIT_PERIODE_OZ(AddressPresentation)) ||
        !WriteInt(true, VIT_PERIODE_OZ(ImmovablePropertyLawObjectNumber),
                  static_cast<long double>(XbrlGetalUitTekst(XbrlKaartGetalTeksten[1], AlleenCijfers(r.Tekst[2]))),
                  false) ||
        !WriteInt(true, VIT_PERIODE_OZ(ImmovablePropertyValueNetherlands), r.Bedrag[1], false))
        return false;
    // This block and the next do not exclude each other. When IsCofMBiljet is true and IsCBiljet
    // false, percentage 1 and amount 2 are written twice, once under the foreign and once under
    // the domestic elements.
    if (IsCofMBiljet.at(p) &&
        (!WritePerc(true, VIT_PERIODE_OZ(ImmovablePropertyInterestForeignTaxpayer), r.Percentage1, true) ||
         !WriteDate(r.Tekst[3], true, VIT_PERIODE_OZ(ImmovablePropertySaleDate)) ||
         !WriteInt(true, VIT_PERIODE_OZ(ImmovablePropertyValueInterestForeignTaxpayer), r.Bedrag[2], false) ||
         !WriteInt(true, VIT_PERIODE_OZ(ImmovablePropertyValuePeriodReduction), r.Bedrag[3], false) ||
         !WritePerc(true, VIT_PERIODE_OZ(ImmovablePropertyInterestPartnerForeignTaxpayer), r.Percentage2, false)))
        return false;
    if (!IsCBiljet.at(p) &&
        (!WritePerc(true, VIT_PERIODE_OZ(ImmovablePropertyInterestDomesticTaxpayer), r.Percentage1, false) ||
         !WriteInt(true, VIT_PERIODE_OZ(ImmovablePropertyValueInterestDomesticTaxpayer), r.Bedrag[2], false)))
        return false;
#undef VIT_PERIODE_OZ
    return Pull(Tuple);
}

// Writes one debt row along the same path as a property row, with the debt elements. Here date
// text 3 is the end date of the debt and amount 3 its period reduction.
bool TMNed::SchrijfSchuldOnroerendeZaak(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijPeriode(Rij);
    const std::size_t p = static_cast<std::size_t>(Persoon());
#define VIT_PERIODE_SCHULD(veld) X::ImmovablePropertyDebtsNetherlandsSpecification_##veld
    // Refills the shared address record for this row before SchrijfAdres reads it.
    vulAdresPeriode(r);
    if (!Push(Tuple, "") || !SchrijfAdres(VIT_PERIODE_SCHULD(AddressPresentation)) ||
        !WriteText(r.Tekst[2], true, VIT_PERIODE_SCHULD(ImmovablePropertyDebtIdentificationNumberNetherlands), false) ||
        !WriteInt(true, VIT_PERIODE_SCHULD(ImmovablePropertyDebtNetherlands), r.Bedrag[1], false))
        return false;
    // As with property, a return that passes both this test and the next gets amount 2 and
    // percentage 1 under both element groups.
    if (IsCofMBiljet.at(p) &&
        (!WriteDate(r.Tekst[3], true, VIT_PERIODE_SCHULD(ImmovablePropertyDebtEndDate)) ||
         !WriteInt(true, VIT_PERIODE_SCHULD(ImmovablePropertyDebtInterestAmountForeignTaxpayer), r.Bedrag[2], false) ||
         !WritePerc(true, VIT_PERIODE_SCHULD(ImmovablePropertyDebtInterestForeignTaxpayer), r.Percentage1, true) ||
         !WriteInt(true, VIT_PERIODE_SCHULD(ImmovablePropertyDebtPeriodReduction), r.Bedrag[3], false) ||
         !WritePerc(true, VIT_PERIODE_SCHULD(ImmovablePropertyDebtInterestPartnerForeignTaxpayer), r.Percentage2, false)))
        return false;
    if (!IsCBiljet.at(p) &&
        (!WriteInt(true, VIT_PERIODE_SCHULD(ImmovablePropertyDebtInterestAmountDomesticTaxpayer), r.Bedrag[2], false) ||
         !WritePerc(true, VIT_PERIODE_SCHULD(ImmovablePropertyDebtInterestDomesticTaxpayer), r.Percentage1, false)))
        return false;
#undef VIT_PERIODE_SCHULD
    return Pull(Tuple);
}

// Writes one pension claim through the given set, so that the facts carry the context of that set
// and not of TMNed. The kind in text 3 must equal Soort for the facts to be written; a row of
// another kind gives a tuple with no facts in it.
bool SchrijfPensioenaanspraakPeriode(TXBRL_ICust& Set, int Rij, std::uint16_t Tuple, const char* Soort) {
    const TSpecificatie& r = rijPeriode(Rij);
#define VIT_PERIODE_PENSIOEN(veld) X::PreservedIncomePensionClaimSpecification_##veld
    if (!Set.Push(Tuple, "")) return false;
    if (r.Tekst[3] == Soort) {
        // One code is spread over three yes/no elements. Code 2 sets fair value to yes and the
        // other two to no; a code outside 1 to 3 gives no for all three.
        const Int32 soort = r.Bedrag[3];
        if (!Set.WriteInt(true, VIT_PERIODE_PENSIOEN(PreservedIncomePensionClaim), r.Bedrag[1], false) ||
            !Set.WriteJN(TXBRL_ICust::JaNee(soort == 2), true, VIT_PERIODE_PENSIOEN(PreservedIncomePensionClaimFairValue), false) ||
            !Set.WriteJN(TXBRL_ICust::JaNee(soort == 1), true, VIT_PERIODE_PENSIOEN(PreservedIncomePensionClaimInOwnManagement), false) ||
            !Set.WriteText(r.Tekst[1], true, VIT_PERIODE_PENSIOEN(PreservedIncomePensionClaimInsuranceCompanyName), false) ||
            !Set.WriteText(r.Tekst[2], true, VIT_PERIODE_PENSIOEN(PreservedIncomePensionClaimPolicyNumber), false) ||
            !Set.WriteJN(TXBRL_ICust::JaNee(soort == 3), true, VIT_PERIODE_PENSIOEN(PreservedIncomePensionClaimPremiumsPaid), false))
            return false;
    }
#undef VIT_PERIODE_PENSIOEN
    return Set.Pull(Tuple);
}

// Collects the claims of the set's own person and writes a tuple for each row, with the kind
// checked per row and not during the count. With no rows it returns true without writing, and the
// first failing row ends the loop.
bool SchrijfPensioenaanspraken(TXBRL_ICust& Set, const char* Soort) {
    const Int32 n = VerzamelSpecificaties(Set.Persoon(), 0, 2, 0, true, false, 0, 99, "4580.00");
    for (int i = 1; i <= n; ++i)
        if (!SchrijfPensioenaanspraakPeriode(Set, i, X::PreservedIncomePensionClaimSpecification, Soort)) return false;
    return true;
}

// Single-row entry with the fixed kind a; it expects the claims to be in the table already,
// because it does not collect them itself.
bool TMNed::SchrijfPensioenaanspraak(int Rij, std::uint16_t Tuple) {
    return SchrijfPensioenaanspraakPeriode(*this, Rij, Tuple, "a");
}
