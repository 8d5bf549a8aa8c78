// The deductions and credits of the declarant: maintenance, health costs, weekend expenses of the
// disabled, training, gifts, the remainder of the personal deductions, the credits and the insurance periods.
#include "xbrl/IDeclDJ.h"

#include <array>
#include <span>

#include "calculation/Belastingplicht.h"
#include "calculation/Biljetsoort.h"
#include "calculation/Dienstnamen.h"
#include "calculation/Kolommen.h"
#include "calculation/KopRecords.h"
#include "calculation/LeningRegel.h"
#include "calculation/Lijfrente.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/StudieRegel.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Verzendwijze.h"
#include "platform/rt/Checked.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"
#include "xbrl/IDeclDJHulp.h"
#include "xbrl/XbrlDefs_Burg.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

namespace X = XbrlEl;

// Ties the general address writer to the address members of the recipient tuple, so the code at
// the end of SchrijfOntvanger needs no element numbers of its own.
constexpr TXbrlAdresLeden OntvangerAdresAangever = VIT_XBRL_ADRES_LEDEN(MaintenanceObligationPaidPersonSpecification);

// The descriptions of rows 1..n, each after one blank: the text writer trims and collapses the blanks.
AnsiString omschrijvingenAftrek(std::int32_t n) {
    // Only the count comes in: rijAangever finds the rows by index in the last collection, so call
    // this directly after the VerzamelSpecificaties that gave n, before anything collects again.
    // Two rows "a" and "b" give " a b"; n = 0 gives an empty string.
    AnsiString r;
    for (int i = 1; i <= n; ++i) r += " " + rijAangever(i).Tekst[1];
    return r;
}

}  // namespace

// Writes one recipient of the current person, taken from Persoon() and not from an argument. A
// false return leaves the tuple open, because the closing Pull is skipped; the caller has to end
// the fill on it.
bool TIDeclDJ::SchrijfOntvanger(int k) {
    constexpr std::uint16_t t = X::MaintenanceObligationPaidPersonSpecification;
    const TAdresblok& a = OnderhoudsOntvangers.at(static_cast<std::size_t>(Persoon()))
                              .at(static_cast<std::size_t>(rt::checked::index(k, 0, 1)));
    // The guard works on a local flag here, as the method does not receive the fill state. A
    // failure is therefore visible to the caller through the return value alone, and VulAftrek
    // copies it into S.Mislukt.
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    if (!w.Push(t)) return false;
    // Push followed directly by Pull gives the empty tuple for a record that is not filled, so
    // each k leaves one tuple in the message.
    if (!a.Gevuld) return w.Pull(t);
    if (!w.Datum(X::MaintenanceObligationPaidPersonSpecification_MaintenanceObligationPaidPersonDateOfBirth,
                 a.Geboortedatum) ||
        !w.Tekst(X::MaintenanceObligationPaidPersonSpecification_MaintenanceObligationPaidPersonInitials,
                 TrimEnKap(a.Voorletters, 10)) ||
        !w.Tekst(X::MaintenanceObligationPaidPersonSpecification_MaintenanceObligationPaidPersonPrefix,
                 TrimEnKap(a.Tussenvoegsel, 10)) ||
        !w.Tekst(X::MaintenanceObligationPaidPersonSpecification_MaintenanceObligationPaidPersonSurname, a.Achternaam) ||
        !w.Tekst(X::MaintenanceObligationPaidPersonSpecification_MaintenanceObligationPaidPersonIdentificationNumber,
                 a.Bsn))
        return false;
    // The recipient's address lines are street, house number and addition.
    VulXbrlAdres(a.Adresregel1, a.Adresregel2, a.Adresregel3, a.Postcode, a.Plaats, a.Landcode);
    // The address must have been filled by VulXbrlAdres just before: schrijfAdresAangever receives
    // only the writer and the member table, not the address. Pull runs only when the address went
    // well.
    return schrijfAdresAangever(w, OntvangerAdresAangever) && w.Pull(t);
}

// Steps 1 to 6: the deductions.
bool TIDeclDJ::VulAftrek(TAangeverVulStaat& S) {
    // A failure in an earlier stretch stops this one before it reads or writes anything.
    if (S.Mislukt) return false;
    // The writer holds a reference to S.Mislukt, so a failed write through w marks the shared
    // state by itself. Calls that bypass w, such as SchrijfOntvanger and SchrijfStudiejaar, need
    // the flag set by hand.
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);
    // Decides together with the form kind whether detail is written: an M form at variant 2 gives
    // buiten false, while an M form at variant 1 or another form at variant 2 gives true. Where
    // buiten is false, steps 2 to 5 still send their leading amounts.
    const int variant = BerekeningsVariant.at(p);
    // The detail of a group is written outside the Dutch-period variant of an M form only.
    const bool buiten = !(IsMBiljet.at(p) && variant == 2);

    // 1. Maintenance obligations.
    if (Vraagvlag(S, 36)) {
        // The person's part comes from the person's own column, the total from the pair's. Both
        // are forced, since the question flag has already established that the group belongs in
        // the message.
        if (!w.Bedrag(X::MaintenanceObligationsPeriodicPaymentsPartyFilingTaxReturnPart, item(397), true) ||
            !w.Bedrag(X::MaintenanceObligationsPeriodicPaymentsTotal, paar(397), true))
            return false;
        // Must precede the RijenVan calls below, which collect the cards at the period sign in S.
        // The value stays in S after this step, so a later step that needs its own sets it again.
        S.Periodeteken = MaandenBinnenland(S.E);
        // At most the first 15 letters take part; every total in this step is summed over this
        // same set of columns.
        const AnsiString letters = PersoonLetters(S.E, S.Periodeteken, true).substr(0, 15);
        const auto kolommen = [&letters](int n) { return static_cast<long double>(TotaalVanKolommen(letters, n)); };
        // When item 397 differs per variant, the totals and rows are left out as a whole, but the
        // two amounts above are already written and the recipients below still follow. The chain
        // runs from left to right and stops at the first failure.
        if (!VerschiltPerVariant(P, variant, 397) &&
            (!w.Bedrag(X::MaintenanceRelativesPeriodicPaymentsPaidTotal, kolommen(1253)) ||
             !w.Bedrag(X::MaintenanceRelativesRedemptionSumPaidTotal, kolommen(1254)) ||
             !w.Bedrag(X::MaintenanceObligationsMortgagesTotal, kolommen(1258)) ||
             !w.Bedrag(X::MaintenanceObligationsLivingEnjoymentTotal, kolommen(1257)) ||
             !w.Bedrag(X::MaintenanceRelativesPensionPremiumPaidTotal, kolommen(1256)) ||
             !w.Bedrag(X::SocialAssistanceBenefitMaintenancePassedOnTotal, kolommen(1161)) ||
             !w.Bedrag(X::MaintenanceObligationsOtherTotal, kolommen(1255)) ||
             !RijenVan(S, w, S.E, "1410.00", 2, X::MaintenanceRelativesPeriodicPaymentsSpecification) ||
             !RijenVan(S, w, S.E, "1410.05", 2, X::MaintenanceObligationsLivingEnjoymentSpecification) ||
             !RijenVan(S, w, S.E, "1410.08", 2, X::MaintenanceObligationsMortgagesSpecification) ||
             !RijenVan(S, w, S.E, "1410.10", 2, X::MaintenanceRelativesRedemptionSumSpecification) ||
             !RijenVan(S, w, S.E, "1415.00", 2, X::MaintenanceRelativesPensionPremiumSpecification) ||
             !RijenVan(S, w, S.E, "1412.00", 2, X::SocialAssistanceBenefitMaintenancePassedOnSpecification) ||
             !RijenVan(S, w, S.E, "1411.00", 2, X::MaintenanceObligationOtherSpecification)))
            return false;
        for (int k = 0; k <= 1; ++k)
            if (!w.Goed() || !SchrijfOntvanger(k)) {
                // SchrijfOntvanger reports to its own local flag, so without this line the later
                // stretches would carry on after a failed recipient.
                S.Mislukt = true;
                return false;
            }
    }

    // 2. Specific health costs.
    if (Vraagvlag(S, 37)) {
        if (!w.Bedrag(X::ExtraordinaryExpenditureHealthDeductibleTotalAmount, paar(363), true) ||
            !w.Bedrag(X::ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart, item(363), true))
            return false;
        // Each entry pairs an element with an item number, not with an amount; the amount is
        // looked up while writing. A new cost type needs only a new entry here.
        static constexpr TElementItem zorg[] = {
            {X::DietExpenses, 345},
            {X::HealthTreatmentExpenditure, 347},
            {X::TravelingExpensesRegardingVisitingSickRelatives, 348},
            {X::MedicinalProductsExpenses, 340},
            {X::HealthAuxiliaryMeansExpenditure, 341},
            {X::TransportRegardingHealthExpenditure, 343},
            {X::ClothingBedLinenSupplementaryExpenses, 346},
            {X::ExpenditureSupplementaryHomeHelpNetTotal, 351},
            {X::ExpenditureSupplementaryHomeHelpGrossTotal, 344},
            {X::ExpenditureSupplementaryHomeHelpThreshold, 350},
            {X::ExtraordinaryExpenditurePrivateSpecificIncreaseBaseAmount, 359},
            {X::ExtraordinaryExpenditurePrivateSpecificIncreaseAmount, 360},
            {X::ExtraordinaryExpenditurePrivateSpecificBeforeIncreaseAmount, 358},
            {X::ExtraordinaryExpenditurePrivateHealthTotal, 361},
            {X::ExtraordinaryExpenditurePrivateHealthThresholdAmount, 362},
        };
        // Passing samen makes the whole table read the joint column, unlike the two amounts above,
        // which come from the pair total and the person's own column.
        if (buiten && !w.Bedragen(zorg, &TIDeclDJ::samen)) return false;
    }

    // 3. Weekend expenses of disabled persons.
    if (Vraagvlag(S, 38)) {
        if (!w.Bedrag(X::WeekendExpensesDisabledPersonsDeductibleTotalAmount, paar(338), true) ||
            !w.Bedrag(X::WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount, item(338), true))
            return false;
        // Set again because step 1 may have been skipped, in which case S still holds the sign of
        // something earlier.
        S.Periodeteken = MaandenBinnenland(S.E);
        if (buiten && (!w.Bedrag(X::WeekendExpensesDisabledPersonsTotal, samen(336)) ||
                       !w.Bedrag(X::CompensationWeekendExpensesDisabledPersons, samen(337)) ||
                       !RijenVan(S, w, S.E, "1433.00", 119, X::WeekendExpensesDisabledPersonsSpecification)))
            return false;
    }

    // 4. Training expenses.
    if (Vraagvlag(S, 39)) {
        if (!w.Bedrag(X::TrainingExpensesDeductionPartyFilingTaxReturnPart, item(384), true) ||
            !w.Bedrag(X::TrainingExpensesTaxReturnDeductionTotal, paar(384), true))
            return false;
        if (buiten) {
            // From here on the figures come from variant 0, not from the person's column used for
            // the part above.
            if (!w.Bedrag(X::TrainingExpensesDeductibleAmount, v0(384), true)) return false;
            // A deduction of 0 sends just the forced amount above; from 1 upward the threshold,
            // the total and the underlying groups follow.
            if (WaardeVariant0(384) >= 1) {
                // The higher of the recorded item 385 and the general threshold is sent: with 100
                // in item 385 and a general threshold of 250, the message gets 250.
                if (!w.Bedrag(X::TrainingExpensesThreshold,
                              static_cast<long double>(Grootste(WaardeVariant0(385), DrempelScholingsuitgaven()))) ||
                    !w.Bedrag(X::TrainingExpensesTotal, v0(382)))
                    return false;
                // The first operand is widened to 64 bits before the addition, so two large
                // amounts cannot overflow: 2,000,000,000 + 500,000,000 does not fit in 32 bits. A
                // sum of 0 skips the amounts and the rows of this group.
                if (static_cast<std::int64_t>(WaardeVariant0(804)) + WaardeVariant0(805) != 0 &&
                    (!w.Bedrag(X::TrainingExpensesNoStudyFundingTotal, v0(804)) ||
                     !w.Rijen(VerzamelSpecificaties(P, 0, 2, 0, false, false, 0, 99, "1440.30"),
                            X::TrainingExpensesNoStudyFundingSpecification) ||
                     !w.Bedrag(X::TrainingExpensesNoStudyFundingCompensation, v0(805))))
                    return false;
                if (!w.Bedrag(X::LoanFinalStudyYearDeductableAmountTotal, v0(809))) return false;
                // The study years and their fixed-amount total depend on item 809 being at least
                // 1; the total of 809 itself has been offered to the writer before this test.
                if (WaardeVariant0(809) >= 1) {
                    // Always the ten study years: the row writer leaves out an empty one.
                    for (int k = 1; k <= 10; ++k)
                        if (!w.Goed() || !SchrijfStudiejaar(k)) {
                            // SchrijfStudiejaar does not receive S, so its failure is recorded
                            // here to stop the stretches that follow.
                            S.Mislukt = true;
                            return false;
                        }
                    if (!w.Bedrag(X::LoanFinalStudyYearForfaitAmountTotal, v0(811))) return false;
                }
            }
        }
    }

    // 5. Gifts.
    if (Vraagvlag(S, 42)) {
        // Needed before both the collection of "1471.00" and the periodic-gift rows further down,
        // which use the sign in S.
        S.Periodeteken = MaandenBinnenland(S.E);
        if (!w.Bedrag(X::GiftsBalanceDeductibleTotalPartyFilingTaxReturn, item(392), true) ||
            !w.Bedrag(X::GiftsBalanceDeductibleTotal, paar(392), true))
            return false;
        if (buiten) {
            // A maximum of 0 in item 375 leaves out all detail of the other gifts, rows included.
            // The periodic gifts below do not depend on this test.
            if (WaardeGezamenlijk(375) != 0) {
                if (!w.Bedrag(X::GiftsOtherMaximumDeductibleAmount, samen(375)) ||
                    !w.Bedrag(X::GiftsOtherThreshold, samen(388)) || !w.Bedrag(X::GiftsOtherTotalAmount, samen(390)) ||
                    !w.Bedrag(X::GiftsOtherCulturalCentreTotal, samen(367)) ||
                    !w.Bedrag(X::GiftsOtherCulturalCentreDeductionIncrease, samen(372)) ||
                    !w.Bedrag(X::GiftsAidSBBITotal, samen(368)) || !w.Bedrag(X::GiftsOtherRemainingTotal, samen(369)))
                    return false;
                // One collection, written into three tuples that each take their own columns.
                const std::int32_t n =
                    VerzamelSpecificaties(S.E, 0, 128, S.Periodeteken, false, false, 0, 99, "1471.00");
                // Numbering happens once, after collecting and before the first write, so a card
                // carries the same number in all three tuples. No new collection may come between
                // the three Rijen calls, because they share n and the collected rows.
                NummerDubbeleSpecificaties();
                if (!w.Rijen(n, X::GiftsOtherCulturalCentreSpecification) || !w.Rijen(n, X::GiftAidSBBISpecification) ||
                    !w.Rijen(n, X::GiftsOtherRemainingSpecification))
                    return false;
            }
            // Periodic gifts are collected per rubric, each by its own RijenVan call, and the
            // final argument true asks for numbered rows.
            if (!w.Bedrag(X::GiftsCulturalCentrePeriodicTotal, samen(365)) ||
                !w.Bedrag(X::GiftsCulturalCentrePeriodicDeductionIncrease, samen(371)) ||
                !w.Bedrag(X::GiftsOtherPeriodicTotal, samen(366)) ||
                !RijenVan(S, w, S.E, "1470.00", 136, X::GiftsCulturalCentrePeriodicSpecification, true) ||
                !RijenVan(S, w, S.E, "1470.50", 136, X::GiftsOtherPeriodicSpecification, true))
                return false;
        }
    }

    // 6. Remainder of personal deductions.
    if (Vraagvlag(S, 43) && (!w.Bedrag(X::PersonDependentDeductionRemainderPreviousYears, item(399), true) ||
                             !w.Bedrag(X::PersonDependentDeductionRemainderTotal, paar(399), true)))
        return false;
    // Also reached when every question flag was off: a skipped step counts as success.
    return true;
}

// Steps 7 to 13: the credits, the insurance periods and premium bases, the separated private capital
// and the revision interest.
bool TIDeclDJ::VulKortingen(TAangeverVulStaat& S) {
    // Same entry rule as VulAftrek: after a failed write the credits are not started.
    if (S.Mislukt) return false;
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);

    // 7. Credits: a right is sent as "j" or not at all.
    if (!w.Bedrag(X::LifecycleLeaveReduction, item(491)) ||
        !w.JN(X::GeneralTaxCreditPaymentRight, JaOfLeeg(Waarde(664, 0) != 0)) ||
        !w.JN(X::IncomeDependentCombinationTaxCreditExists, JaOfLeeg(Waarde(484, 0) != 0)) ||
        !w.JN(X::SupplementaryElderlyPersonsTaxCreditRight, JaOfLeeg(Waarde(489, 0) != 0)) ||
        !w.JN(X::YoungDisabledPersonsTaxCreditRightExists, JaOfLeeg(Waarde(490, 0) > 0)) ||
        !w.JN(X::SpecialIncreaseTaxCreditRight, JaOfLeeg(Waarde(689, 0) == 1)))
        return false;

    // 8. Green investments.
    if (Vraagvlag(S, 51) && !w.Bedrag(X::GreenInvestmentExemption, item(243))) return false;

    // 9. Social-insurance periods.
    const auto& vlaggen0 = Vraagvlaggen.at(0).at(p);
    // False only when items 683 and 684 are both 1, which is not insured for the whole year under
    // either scheme. With 683 = 1 and 684 = 2 it is true. It reads the person's column, whereas
    // the choices in step 9 read variant 0, and step 10 relies on it too.
    const bool verzekerd = Waarde(683, 0) != 1 || Waarde(684, 0) != 1;
    // Flag 61 is enough by itself; flag 67 counts only when item 717 of variant 0 is not zero.
    if (vlaggen0.at(61) || (vlaggen0.at(67) && WaardeVariant0(717) != 0)) {
        // Writes one deviating insurance period: a single text of the person holds both ends, and
        // each end is completed with the year of the return before being checked.
        const auto periode = [&](int Tekst, std::uint16_t Begin, std::uint16_t Einde) {
            const AnsiString& t = PersoonsTekst(P, Tekst);
            AnsiString begin, einde;
            // The checked date comes back in the last argument. Both ends are worked out before
            // either is written.
            ControleerDatum(PeriodeBeginMetJaar(t, AangeverJaar), Begin, begin);
            ControleerDatum(PeriodeEindeMetJaar(t, AangeverJaar), Einde, einde);
            return w.Datum(Begin, begin) && w.Datum(Einde, einde);
        };
        // The two schemes are handled separately by the same code: 2 sends a deviating period, 1
        // sends "j" for a whole year not insured, any other value sends neither. With a = 1 and wl
        // = 2 the message gets one "j" and one period.
        const std::int32_t a = WaardeVariant0(683), wl = WaardeVariant0(684);
        if (a == 2 && !periode(10109, X::SocialInsuranceAowAnwDeviatingPeriodStartDate,
                               X::SocialInsuranceAowAnwDeviatingPeriodEndDate))
            return false;
        if (a == 1 && !w.JN(X::SocialInsuranceAowAnwWholeYearNotInsured, "j")) return false;
        if (wl == 2 &&
            !periode(10110, X::SocialInsuranceObligationLongTermCareLawHealthInsuranceLawDeviatingPeriodStartDate,
                     X::SocialInsuranceObligationLongTermCareLawHealthInsuranceLawDeviatingPeriodEndDate))
            return false;
        if (wl == 1 && !w.JN(X::SocialInsuranceLongTermCareLawHealthInsuranceLawWholeYearNotInsured, "j")) return false;
        // Exempted wages are relevant only while at least one of the two schemes still insures the
        // person.
        if (verzekerd && !w.Bedrag(X::ExemptedWagesInternationalOrganisationSocialInsuranceObligationAmount, item(608)))
            return false;
    }

    // 10. Reduction of the premium base.
    if (verzekerd) {
        if (!w.Bedrag(X::ReductionContributionBaseTotalAmount, item(680))) return false;
        // The count serves as the test as well: without cards no description element is written.
        // The descriptions must be read before the next collection.
        const std::int32_t n = VerzamelSpecificaties(P, 0, 0, 0, false, false, 0, 99, "4020.00");
        if (n > 0 && !w.Tekst(X::SocialInsuranceObligationAndTaxationObligationDescription, omschrijvingenAftrek(n)))
            return false;
    }

    // 11. Contribution bases of a foreign taxpayer.
    if (IsCofMBiljet.at(p) && WaardeVariant0(683) != 1 && WaardeVariant0(684) != 1) {
        // A qualifying taxpayer skips only the wage-tax base; the bases in the table below are
        // written either way.
        if (!IsKwalificerend.at(p) && !w.Bedrag(X::ContributionBaseWageTax, item(579))) return false;
        // These items are read through Periodegegevens for P, not from the person's column as the
        // wage-tax base above, which is why that one is not in the table.
        static constexpr TElementItem grondslagen[] = {
            {X::ContributionBaseProfit, 101},
            {X::ContributionBaseIncomeOtherActivities, 108},
            {X::ContributionBaseIncomeFictitiousActivities, 109},
            {X::ContributionBaseIncomePeriodicPayments, 111},
            {X::ContributionbaseIncomeFromMaintenanceRelatives, 110},
            {X::ContributionBaseIncomeCapitalBenefitsWideRevaluation, 112},
            {X::ContributionBaseCompensationRefund, 122},
            {X::NegativeExpendituresIncomeProvisionsContributionBaseIncome, 123},
            {X::ContributionBaseIncomeOwnHouse, 125},
            {X::ContributionBaseIncomeRelatedPremiumsContributions, 124},
            {X::ContributionBasePersonDependentDeduction, 139},
            {X::ContributionBaseTravelDeduction, 113},
            {X::ContributionBaseOwnHouseNoneMinorDebtDeduction, 126},
        };
        for (const auto& [el, n] : grondslagen)
            if (!w.Bedrag(el, static_cast<long double>(Periodegegevens(P, n)))) return false;
    }

    // 12. Separated private capital: the person's header answer.
    if (KopVlag(P, 4) == "j") {
        // Any answer other than "j" sends nothing for this step, not even a denial. After "j" the
        // amounts are forced and come from the joint column, and the rows come from the cards of
        // the joint entity S.E.
        if (!w.JN(X::TrustCapitalInvolvementExists, "j") ||
            !w.Bedrag(X::IncomeFromWorkAndOwnHouseRelatedToTrustCapital, samen(178), true) ||
            !w.Bedrag(X::SubstantialInterestBenefitRelatedToTrustCapital, samen(179), true) ||
            !w.Bedrag(X::SubstantialInterestCommercialValueRelatedToTrustCapital, samen(180), true) ||
            !w.Bedrag(X::AssetsMinusDebtsBox3RelatedToTrustCapital, samen(181), true) ||
            !w.Bedrag(X::TrustCapitalEquityValue, samen(182), true) ||
            !w.Bedrag(X::TrustCapitalMarketableAssetsValue, samen(201), true) ||
            !w.Bedrag(X::TrustCapitalUnMarketableAssetsValue, samen(183), true) ||
            !w.Rijen(VerzamelSpecificaties(S.E, 0, 137, 0, false, false, 0, 99, "3805.00"), X::TrustCapitalSpecification))
            return false;
        // Collects at the period sign that an earlier stretch left in S, as nothing before this
        // point in VulKortingen sets it. Changing the order of the stretches, or the last step
        // that sets the sign, therefore affects these cards and the "3815.00" rows below.
        const std::int32_t n = VerzamelSpecificaties(S.E, 0, 0, S.Periodeteken, false, false, 0, 99, "3810.00");
        if (n > 0 && !w.Tekst(X::TrustCapitalDescription, omschrijvingenAftrek(n))) return false;
        if (!RijenVan(S, w, S.E, "3815.00", 3, X::TrustCapitalTransactionSpecification)) return false;
    }

    // 13. Revision interest and preserved income.
    const long double behouden = IsCBiljet.at(p)   ? static_cast<long double>(TotaalItem(1168))
                                 : IsMBiljet.at(p) ? static_cast<long double>(TotaalItem(1152))
                                                   : item(678);
    // Revision interest is forced as soon as one row of "0111.10" was counted: 2 rows force it, 0
    // rows leave it unforced. The preserved income is never forced; its source is chosen by form,
    // item 1168 of the total column for C, 1152 of that column for M, and otherwise the person's
    // item 678.
    if (!w.Bedrag(X::RevisionInterestCalculatedAmount, item(791), S.Herzieningsrijen != 0) ||
        !w.Bedrag(X::PreservedIncomeTotal, behouden))
        return false;
    if (IsMBiljet.at(p)) {
        // One collection feeds both tuples, so nothing may collect between the two calls. If the
        // first tuple fails, the second is not started.
        const std::int32_t n = VerzamelSpecificaties(P, 0, 2, 0, true, false, 0, 99, "4580.00");
        return w.Rijen(n, X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification) &&
               w.Rijen(n, X::PreservedIncomeProvisionsClaimSpecification);
    }
    // Forms other than M, the C form included, send a single specification. Its result is the
    // result of the whole stretch.
    return w.Rijen(VerzamelSpecificatiesOmschreven(P, 0, 12, 0, 0, 99, "4200.00"), X::PreservedIncomeSpecification);
}
