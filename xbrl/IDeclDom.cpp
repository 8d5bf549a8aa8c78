#include "xbrl/IDeclDom.h"

#include "calculation/Biljetsoort.h"
#include "calculation/Dienstnamen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/Getallen.h"
#include "platform/rt/Checked.h"
#include "returndata/Specificaties.h"
#include "xbrl/IDecNL.h"
#include "xbrl/XbrlDefs_Burg.h"

namespace {

namespace X = XbrlEl;

TSpecificatie& rijDom(int Rij) {
    return Specificatietabel.at(static_cast<std::size_t>(rt::checked::index(Rij, 1, SpecMaximum)));
}

// The migration-year totals: element and item; item 0 marks the yes-only fact of item 77.
constexpr std::pair<std::uint16_t, int> MigratieTotalenDom[] = {
    {X::IncomePresentEmploymentMigrationYearTotal, 41},
    {X::IncomePresentEmploymentWithoutWageTaxMigrationYear, 43},
    {X::IncomePreviousWorkMigrationYearTotal, 92},
    {X::RedemptionAnnuitiesTotalMigrationYear, 94},
    {X::TravelDeductionTotalMigrationYear, 55},
    {X::ActivitiesWorkResultsNetMigrationYear, 61},
    {X::FictitiousActivitiesResultMigrationYear, 62},
    {X::CeasingTransferringActivitiesMigrationYear, 0},
    {X::PeriodicPaymentsNetMigrationYear, 86},
    {X::PersonDependentDeductionNegativeMigrationYear, 101},
    {X::IncomeProvisionsDeductibleExpensesMigrationYear, 116},
    {X::NegativeExpendituresIncomeProvisionsMigrationYear, 102},
    {X::OwnHouseIncomeSharePartyFilingTaxReturnMigrationYear, 139},
    {X::OwnHouseDeductibleNonOrMinorAcquisitionDebtPartyFilingTaxReturnPartAmountMigrationYear, 148},
    {X::ExtraordinaryExpenditureHealthDeductibleExpenses, 363},
    {X::MaintenanceObligationsPeriodicPaymentsDeductible, 397},
    {X::GiftsBalanceDeductibleTotalPartyFilingTaxReturnMigrationYear, 392},
    {X::TrainingExpensesDeductionMigrationYearPartyFilingTaxReturnPart, 384},
    {X::WeekendExpensesDisabledPersonsDeductible, 338},
    {X::SubstantialInterestBenefitsSharePartyFilingTaxReturnMigrationYear, 193},
};

// A row of "4580.00" or "4590.00" for the part of the year whose text 3 is Soort; another row is empty.
bool schrijfLijfrenteDom(TXBRL_ICust& Set, int Rij, std::uint16_t Tuple, const char* Soort) {
    const TSpecificatie& r = rijDom(Rij);
    if (!Set.Push(Tuple, "")) return false;
    if (r.Tekst[3] == Soort) {
        const Int32 soort = r.Bedrag[3];
#define VIT_DOM_LIJFRENTE(veld) X::PreservedIncomeAnnuityClaimSpecification_##veld
        if (!Set.WriteInt(true, VIT_DOM_LIJFRENTE(PreservedIncomeAnnuityClaim), r.Bedrag[1], false) ||
            !Set.WriteJN(TXBRL_ICust::JaNee(soort == 2), true, VIT_DOM_LIJFRENTE(PreservedIncomeAnnuityClaimFairValue), false) ||
            !Set.WriteJN(TXBRL_ICust::JaNee(soort == 1), true, VIT_DOM_LIJFRENTE(PreservedIncomeAnnuityClaimInOwnManagement), false) ||
            !Set.WriteText(r.Tekst[1], true, VIT_DOM_LIJFRENTE(PreservedIncomeAnnuityClaimInsuranceCompanyName), false) ||
            !Set.WriteText(r.Tekst[2], true, VIT_DOM_LIJFRENTE(PreservedIncomeAnnuityClaimPolicyNumber), false) ||
            !Set.WriteJN(TXBRL_ICust::JaNee(soort == 3), true, VIT_DOM_LIJFRENTE(PreservedIncomeAnnuityClaimPremiumsPaid), false))
            return false;
#undef VIT_DOM_LIJFRENTE
    }
    return Set.Pull(Tuple);
}

bool schrijfAanmerkelijkBelangDom(TXBRL_ICust& Set, int Rij, std::uint16_t Tuple, const char* Soort) {
    const TSpecificatie& r = rijDom(Rij);
    if (!Set.Push(Tuple, "")) return false;
    if (r.Tekst[3] == Soort &&
        (!Set.WriteInt(true, X::PreservedIncomeFromSubstantialInterestSpecification_PreservedIncomeFromSubstantialInterestAmount, r.Bedrag[1], false) ||
         !Set.WriteText(r.Tekst[1], true, X::PreservedIncomeFromSubstantialInterestSpecification_PreservedIncomeFromSubstantialInterestDescription, false)))
        return false;
    return Set.Pull(Tuple);
}

}  // namespace

bool SchrijfLijfrenteDeel(TXBRL_ICust& Set, int Rij, std::uint16_t Tuple, const char* Soort) {
    return schrijfLijfrenteDom(Set, Rij, Tuple, Soort);
}

bool SchrijfAanmerkelijkBelangDeel(TXBRL_ICust& Set, int Rij, std::uint16_t Tuple, const char* Soort) {
    return schrijfAanmerkelijkBelangDom(Set, Rij, Tuple, Soort);
}

bool SchrijfBewaardeInkomens(TXBRL_ICust& Set, const char* Lijfrente, const char* AanmerkelijkBelang) {
    const int P = Set.Persoon();
    Int32 n = VerzamelSpecificaties(P, 0, 2, 0, true, false, 0, 99, "4580.00");
    for (int i = 1; i <= n; ++i)
        if (!schrijfLijfrenteDom(Set, i, X::PreservedIncomeAnnuityClaimSpecification, Lijfrente)) return false;
    n = VerzamelSpecificaties(P, 0, 0, 0, true, false, 0, 99, "4590.00");
    for (int i = 1; i <= n; ++i)
        if (!schrijfAanmerkelijkBelangDom(Set, i, X::PreservedIncomeFromSubstantialInterestSpecification,
                                          AanmerkelijkBelang))
            return false;
    return true;
}

bool SchrijfMigratiejaarTotalen(TXBRL_ICust& Set, int k) {
    const int P = Set.Persoon();
    if (IsMBiljetMetWinst(P) && !Set.WriteInt(true, X::TaxableProfitMigrationYear, Set.Waarde(11, k), false)) return false;
    for (const auto& [element, n] : MigratieTotalenDom) {
        if (n == 0) {
            if (Set.Waarde(77, k) != 0 && !Set.WriteJN("j", true, element, false)) return false;
        } else if (!Set.WriteInt(true, element, Set.Waarde(n, k), false)) {
            return false;
        }
    }
    return true;
}

TIDeclDom::TIDeclDom() : TXBRL_ICust('W') { TaxData()->SetContextPrefix("IDeclDom"); }

bool TIDeclDom::Fill() { return VulBinnenland(0); }

bool TIDeclDom::VulBinnenland(std::uint16_t Tuple) {
    const int P = Persoon();
    const std::size_t p = static_cast<std::size_t>(P);
    const bool m = IsMBiljet.at(p), c = IsCBiljet.at(p);
    const int V = BerekeningsVariant.at(p), B4 = m ? 4 : 0;
    const auto& vv4 = BiljetOnderdelen.at(static_cast<std::size_t>(V)).at(static_cast<std::size_t>(P + B4));
    if (!Push(Tuple, "")) return false;
    // 1. The months of domestic liability (written as text) and the migration-year totals.
    if (m && (!WriteText(IntNaarStr(Waarde(204, 4)), true, X::TaxLiabilityNumberOfMonths, false) ||
              !SchrijfMigratiejaarTotalen(*this, 4)))
        return false;
    // 2. Box-3 thresholds and share.
    if (!c && ((vv4[33] && !WriteInt(true, X::ThresholdDebtsAmount, WaardeVoorPeriode(P, 244, B4), false)) ||
               (vv4[34] && !WriteInt(true, X::SavingsAndInvestmentsTaxBaseTaxpayerPartyShare, Waarde(279, B4), true))))
        return false;
    // 3. Box-3 benefits of a qualifying migrant.
    if (m && IsKwalificerend.at(p) &&
        !WriteInt(true, X::SavingsAndInvestmentsBenefitsMigrationYear, PeriodeEntry(P, 22), false))
        return false;
    Int32 n = 0;
    if (!c) {
        // 4. Other assets and debts, dividend and gambling tax.
        if (vv4[32] && !WriteInt(true, X::PropertyOtherTotal, WaardeVoorPeriode(P, 313, B4), false)) return false;
        if (vv4[33]) {
            if (!WriteInt(true, X::PropertyOtherDebtsTotal, WaardeVoorPeriode(P, 327, B4), false) ||
                !WriteInt(true, X::DebtsOtherTotal, WaardeVoorPeriode(P, 864, B4), false))
                return false;
            Totaal3140(P, n);
            NummerDubbeleSpecificaties();
            for (int i = 1; i <= n; ++i)
                if (!SchrijfAndereSchuld(i, X::DebtsOtherSpecification)) return false;
        }
        if (Waarde(584, 0) != 0) {
            if (!WriteInt(true, X::AdvanceLeviedGamblingTaxAndDividendTaxTotal, WaardeGezamenlijk(584), false) ||
                !WriteInt(true, X::AdvanceLeviedGamblingTaxAndDividendTaxPartyShare, Waarde(584, 0), false))
                return false;
            if (!m) {
                TotaalInkomsten(P, n);
                constexpr std::uint16_t t = X::AdvanceLeviedGamblingTaxAndDividendTaxDomesticTaxpayerSpecification;
                if (SpecOmschreven > 0) {
                    NummerDubbeleSpecificaties();
                    if (!MeldNegatieveBedragen(5, t, ""))
                        for (int i = 1; i <= n; ++i)
                            if (!SchrijfDividendbelasting(i, t)) return false;
                }
            }
        }
    }
    // 5. Preserved incomes of the domestic part.
    if (m) {
        if (!SchrijfBewaardeInkomens(*this, "e", "g")) return false;
    }
    return Pull(Tuple);
}

bool TIDeclDom::SchrijfAndereSchuld(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijDom(Rij);
    return Push(Tuple, "") &&
           WriteText(r.Tekst[1], true, X::DebtsOtherSpecification_DebtOtherDescription, false) &&
           WriteText(r.Tekst[2], true, X::DebtsOtherSpecification_DebtOtherIdentificationNumber, false) &&
           WriteInt(true, X::DebtsOtherSpecification_DebtOtherNominal, r.Bedrag[1], false) &&
           WritePerc(true, X::DebtsOtherSpecification_DebtOtherInterest, r.Percentage1, false) &&
           WriteInt(true, X::DebtsOtherSpecification_DebtOther, r.Bedrag[2], false) && Pull(Tuple);
}

bool TIDeclDom::SchrijfDividendbelasting(int Rij, std::uint16_t Tuple) {
    const TSpecificatie& r = rijDom(Rij);
    if (!Push(Tuple, "")) return false;
#define VIT_DOM_DIVIDEND(veld) X::AdvanceLeviedGamblingTaxAndDividendTaxDomesticTaxpayerSpecification_##veld
    if (r.Bedrag[5] != 0 &&
        (!WriteInt(true, VIT_DOM_DIVIDEND(AdvanceLeviedGamblingTaxAndDividendTaxAmount), r.Bedrag[5], false) ||
         !WriteText(r.Tekst[1], true, VIT_DOM_DIVIDEND(AdvanceLeviedGamblingTaxAndDividendTaxDescription), false) ||
         !WriteText(XbrlTekstMarker, true, VIT_DOM_DIVIDEND(DividendBankAccountNumber), false) ||
         !WriteText(XbrlTekstMarker, true, VIT_DOM_DIVIDEND(DividendProductID), false)))
        return false;
#undef VIT_DOM_DIVIDEND
    return Pull(Tuple);
}

bool TIDeclDom::SchrijfLijfrente(int Rij, std::uint16_t Tuple) { return schrijfLijfrenteDom(*this, Rij, Tuple, "e"); }

bool TIDeclDom::SchrijfAanmerkelijkBelang(int Rij, std::uint16_t Tuple) {
    return schrijfAanmerkelijkBelangDom(*this, Rij, Tuple, "g");
}
