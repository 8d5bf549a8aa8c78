// The rows of the specification tables into their tuples: the rows of one text and one amount by their
// shape, every other row tuple by its own writer, found in the table of writers.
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
#include "xbrl/XbrlGetalTeksten.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

namespace X = XbrlEl;

// The macro gathers the address element ids of one tuple at compile time, so schrijfAdresAangever
// can serve several tuples with the same code. This set belongs to
// rijOwnHousePrincipalResidenceObject and must go with that tuple: its ids start with the name of
// the tuple that is open at that moment.
constexpr TXbrlAdresLeden HoofdverblijfAdresAangever =
    VIT_XBRL_ADRES_LEDEN(OwnHousePrincipalResidenceObjectSpecification);
// The address elements for rijPrivateUseHouseAddition. The set names other element ids than the
// one for the principal residence, although both rows keep their address in the same text columns
// 1 and 6 to 10.
constexpr TXbrlAdresLeden PriveWoningAdresAangever = VIT_XBRL_ADRES_LEDEN(PrivateUseHouseAdditionSpecification);
// The address elements of the lender, used by SchrijfLening. That method takes its address from a
// loan and not from a row of the specification table.
constexpr TXbrlAdresLeden LeningAdresAangever =
    VIT_XBRL_ADRES_LEDEN(OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification);

// A row tuple of one text and one amount: A always both, B an empty tuple for a zero column, S nothing
// for a zero column.
struct TRijVormAangever {
    // Element ids: the tuple that is opened and closed, and its two members. The text comes from
    // Tekst[1] of the row for each entry, so the table needs a column for the amount only.
    std::uint16_t Tuple, Tekst, Bedrag;
    // Index into Bedrag of the row, used as it stands without subtracting one: 4 for
    // GiftAidSBBISpecification means Bedrag[4].
    int Kolom;
    // The code compares this with 'S' and 'B' only, so a different letter acts as 'A'. It matters
    // only when the amount column is zero; with a nonzero amount the three shapes write the same.
    char Vorm;
    // Chooses which of the two members is written first. It changes the order inside the tuple,
    // not the values.
    bool BedragEerst;
};

// clang-format off
constexpr TRijVormAangever RijVormenAangever[] = {
    {X::ActivitiesWorkCostsSpecification, X::ActivitiesWorkCostsSpecification_ActivitiesWorkCostsDescription, X::ActivitiesWorkCostsSpecification_ActivitiesWorkCostsAmount, 2, 'B', false},
    {X::ActivitiesWorkResultsSpecification, X::ActivitiesWorkResultsSpecification_ActivitiesWorkResultsDescription, X::ActivitiesWorkResultsSpecification_ActivitiesWorkResultsAmount, 3, 'A', true},
    {X::AlimonyDeductibleCostsSpecification, X::AlimonyDeductibleCostsSpecification_AlimonyDeductibleCostsDescription, X::AlimonyDeductibleCostsSpecification_AlimonyDeductibleCostsAmount, 2, 'B', true},
    {X::AlimonyReceivedSpecification, X::AlimonyReceivedSpecification_AlimonyReceivedDescription, X::AlimonyReceivedSpecification_AlimonyReceivedAmount, 3, 'A', false},
    {X::CapitalBenefitsWideRevaluationBenefitSpecification, X::CapitalBenefitsWideRevaluationBenefitSpecification_CapitalBenefitsWideRevaluationBenefitDescription, X::CapitalBenefitsWideRevaluationBenefitSpecification_CapitalBenefitsWideRevaluationBenefit, 3, 'A', false},
    {X::CarPrivateUseSpecialSituationsSpecification, X::CarPrivateUseSpecialSituationsSpecification_CarPrivateUseSpecialSituationsDescription, X::CarPrivateUseSpecialSituationsSpecification_CarPrivateUseSpecialSituationsAmount, 3, 'A', true},
    {X::CostsWagesNonDeductibleOrLimitedExemptedSpecification, X::CostsWagesNonDeductibleOrLimitedExemptedSpecification_CostsAndWagesNonDeductibleOrLimitedExemptedDescription, X::CostsWagesNonDeductibleOrLimitedExemptedSpecification_CostsAndWagesNonDeductibleOrLimitedExemptedAmount, 3, 'A', false},
    {X::ExemptedWagesInternationalOrganisationPresentWorkSpecification, X::ExemptedWagesInternationalOrganisationPresentWorkSpecification_ExemptedWagesInternationalOrganisationPresentWorkName, X::ExemptedWagesInternationalOrganisationPresentWorkSpecification_ExemptedWagesInternationalOrganisationPresentWorkAmount, 3, 'A', true},
    {X::ExemptedWagesInternationalOrganisationPreviousWorkSpecification, X::ExemptedWagesInternationalOrganisationPreviousWorkSpecification_ExemptedWagesInternationalOrganisationPreviousWorkName, X::ExemptedWagesInternationalOrganisationPreviousWorkSpecification_ExemptedWagesInternationalOrganisationPreviousWorkAmount, 3, 'A', true},
    {X::ExtraordinaryExpenditureHealthCareRefundSpecification, X::ExtraordinaryExpenditureHealthCareRefundSpecification_ExtraordinaryExpenditureHealthCareRefundDescription, X::ExtraordinaryExpenditureHealthCareRefundSpecification_ExtraordinaryExpenditureHealthCareRefundAmount, 2, 'A', false},
    {X::FictitiousActivitiesCostsSpecification, X::FictitiousActivitiesCostsSpecification_FictitiousActivitiesCostsDescription, X::FictitiousActivitiesCostsSpecification_FictitiousActivitiesCostsAmount, 2, 'B', false},
    {X::FictitiousActivitiesResultsSpecification, X::FictitiousActivitiesResultsSpecification_FictitiousActivitiesResultDescription, X::FictitiousActivitiesResultsSpecification_FictitiousActivitiesResultAmount, 3, 'A', false},
    {X::GiftAidSBBISpecification, X::GiftAidSBBISpecification_GiftAidSBBIDescription, X::GiftAidSBBISpecification_GiftsAidSBBI, 4, 'B', false},
    {X::GiftsOtherCulturalCentreSpecification, X::GiftsOtherCulturalCentreSpecification_GiftsOtherCulturalCentreDescription, X::GiftsOtherCulturalCentreSpecification_GiftsOtherCulturalCentre, 3, 'B', false},
    {X::GiftsOtherRemainingSpecification, X::GiftsOtherRemainingSpecification_GiftsOtherRemainingDescription, X::GiftsOtherRemainingSpecification_GiftsOtherRemaining, 5, 'B', false},
    {X::IncomePresentWorkAbroadWithoutDutchWageTaxSpecification, X::IncomePresentWorkAbroadWithoutDutchWageTaxSpecification_ForeignEmployerNameAndAddress, X::IncomePresentWorkAbroadWithoutDutchWageTaxSpecification_IncomePresentWorkAbroadWithoutDutchWageTaxAmount, 3, 'A', false},
    {X::IncomePreviousWorkAbroadWithoutDutchWageTaxSpecification, X::IncomePreviousWorkAbroadWithoutDutchWageTaxSpecification_ForeignBenefitsAgencyNameAndAddress, X::IncomePreviousWorkAbroadWithoutDutchWageTaxSpecification_IncomePreviousWorkAbroadWithoutDutchWageTaxAmount, 3, 'A', false},
    {X::ListedBuildingReimbursedExpensesSpecification, X::ListedBuildingReimbursedExpensesSpecification_ListedBuildingReimbursedExpensesDescription, X::ListedBuildingReimbursedExpensesSpecification_ListedBuildingReimbursedExpensesAmount, 2, 'A', true},
    {X::MaintenanceObligationOtherSpecification, X::MaintenanceObligationOtherSpecification_MaintenanceObligationOtherDescription, X::MaintenanceObligationOtherSpecification_MaintenanceObligationOtherAmount, 2, 'A', false},
    {X::MaintenanceObligationsLivingEnjoymentSpecification, X::MaintenanceObligationsLivingEnjoymentSpecification_MaintenanceObligationsLivingEnjoymentDescription, X::MaintenanceObligationsLivingEnjoymentSpecification_MaintenanceObligationsAmount, 2, 'A', true},
    {X::MaintenanceObligationsMortgagesSpecification, X::MaintenanceObligationsMortgagesSpecification_MaintenanceObligationsMortgagesDescription, X::MaintenanceObligationsMortgagesSpecification_MaintenanceObligationsMortgagesAmount, 2, 'A', true},
    {X::MaintenanceObligationsRefundSpecification, X::MaintenanceObligationsRefundSpecification_MaintenanceObligationsRefundDescription, X::MaintenanceObligationsRefundSpecification_MaintenanceObligationsRefundAmount, 2, 'A', false},
    {X::MaintenanceRelativesPensionPremiumSpecification, X::MaintenanceRelativesPensionPremiumSpecification_MaintenanceRelativesPensionPremiumDescription, X::MaintenanceRelativesPensionPremiumSpecification_MaintenanceRelativesPensionPremiumAmount, 2, 'A', false},
    {X::MaintenanceRelativesPeriodicPaymentsSpecification, X::MaintenanceRelativesPeriodicPaymentsSpecification_MaintenanceRelativesPeriodicPaymentsDescription, X::MaintenanceRelativesPeriodicPaymentsSpecification_MaintenanceRelativesPeriodicPaymentsAmount, 2, 'A', false},
    {X::MaintenanceRelativesRedemptionSumSpecification, X::MaintenanceRelativesRedemptionSumSpecification_MaintenanceRelativesRedemptionSumDescription, X::MaintenanceRelativesRedemptionSumSpecification_MaintenanceRelativesRedemptionSumAmount, 2, 'A', false},
    {X::MoneyLendReceivablesOtherSpecification, X::MoneyLendReceivablesOtherSpecification_MoneyLendReceivablesOtherDescription, X::MoneyLendReceivablesOtherSpecification_MoneyLendReceivablesOtherValue, 2, 'A', false},
    {X::NationalAgriculturalStandardsDeviationSpecification, X::NationalAgriculturalStandardsDeviationSpecification_NationalAgriculturalStandardsDeviationDescription, X::NationalAgriculturalStandardsDeviationSpecification_NationalAgriculturalStandardsDeviationAmount, 3, 'A', true},
    {X::OwnHouseGroundLeaseBuildingPeriodicPaymentsSpecification, X::OwnHouseGroundLeaseBuildingPeriodicPaymentsSpecification_OwnHouseGroundLeaseBuildingPeriodicPaymentsDescription, X::OwnHouseGroundLeaseBuildingPeriodicPaymentsSpecification_OwnHouseGroundLeaseBuildingPeriodicPaymentsAmount, 2, 'A', true},
    {X::OwnHousePeriodicContributionsSpecification, X::OwnHousePeriodicContributionsSpecification_OwnHousePeriodicContributionsDescription, X::OwnHousePeriodicContributionsSpecification_OwnHousePeriodicContributionsAmount, 3, 'A', false},
    {X::OwnHouseTemporaryLetSpecification, X::OwnHouseTemporaryLetSpecification_OwnHouseTemporaryLetDescription, X::OwnHouseTemporaryLetSpecification_OwnHouseTemporaryLetAmount, 3, 'A', false},
    {X::PenaltiesNonDeductibleSpecification, X::PenaltiesNonDeductibleSpecification_PenaltiesNonDeductibleDescription, X::PenaltiesNonDeductibleSpecification_PenaltiesNonDeductibleTotal, 3, 'A', false},
    {X::PeriodicPaymentsDeductibleCostsSpecification, X::PeriodicPaymentsDeductibleCostsSpecification_PeriodicPaymentsDeductibleCostsDescription, X::PeriodicPaymentsDeductibleCostsSpecification_PeriodicPaymentsDeductibleCostsAmount, 2, 'B', false},
    {X::PeriodicPaymentsLivingEnjoymentAlimentationSpecification, X::PeriodicPaymentsLivingEnjoymentAlimentationSpecification_PeriodicPaymentsLivingEnjoymentAlimentationDescription, X::PeriodicPaymentsLivingEnjoymentAlimentationSpecification_PeriodicPaymentsLivingEnjoymentAlimentationAmount, 3, 'A', false},
    {X::PeriodicPaymentsMortgageAlimentationSpecification, X::PeriodicPaymentsMortgageAlimentationSpecification_PeriodicPaymentsMortgageAlimentationDescription, X::PeriodicPaymentsMortgageAlimentationSpecification_PeriodicPaymentsMortgageAlimentationAmount, 3, 'A', false},
    {X::PeriodicPaymentsOtherSpecification, X::PeriodicPaymentsOtherSpecification_PeriodicPaymentsOtherDescription, X::PeriodicPaymentsOtherSpecification_PeriodicPaymentsOtherAmount, 3, 'A', true},
    {X::PremiumsAnnuitiesDisabledChildrenSpecification, X::PremiumsAnnuitiesDisabledChildrenSpecification_PremiumsAnnuitiesDisabledChildrenDescription, X::PremiumsAnnuitiesDisabledChildrenSpecification_PremiumsAnnuitiesDisabledChildrenAmount, 3, 'A', false},
    {X::PrivateWithdrawalsOtherSpecification, X::PrivateWithdrawalsOtherSpecification_PrivateWithdrawalOtherDescription, X::PrivateWithdrawalsOtherSpecification_PrivateWithdrawalOtherAmount, 2, 'A', true},
    {X::RedemptionsAnnuitiesNotCoveredByWageTaxSpecification, X::RedemptionsAnnuitiesNotCoveredByWageTaxSpecification_RedemptionsAnnuitiesNotCoveredByWageTaxDescription, X::RedemptionsAnnuitiesNotCoveredByWageTaxSpecification_RedemptionsAnnuitiesNotCoveredByWageTaxAmount, 2, 'A', false},
    {X::RefundGiftsSpecification, X::RefundGiftsSpecification_RefundGiftsDescription, X::RefundGiftsSpecification_RefundGifts, 2, 'A', false},
    {X::RefundPremiumsAnnuitiesAndDisabilitySpecification, X::RefundPremiumsAnnuitiesAndDisabilitySpecification_RefundPremiumsAnnuitiesAndDisabilityDescription, X::RefundPremiumsAnnuitiesAndDisabilitySpecification_RefundPremiumsAnnuitiesAndDisabilityAmount, 2, 'A', true},
    {X::SocialAssistanceBenefitMaintenancePassedOnSpecification, X::SocialAssistanceBenefitMaintenancePassedOnSpecification_SocialAssistanceBenefitMaintenancePassedOnDescription, X::SocialAssistanceBenefitMaintenancePassedOnSpecification_SocialAssistanceBenefitMaintenancePassedOnAmount, 2, 'A', false},
    {X::StudyTrainingRefundExpenditureSpecification, X::StudyTrainingRefundExpenditureSpecification_StudyTrainingRefundExpenditureDescription, X::StudyTrainingRefundExpenditureSpecification_StudyTrainingRefundExpenditureAmount, 2, 'A', false},
    {X::SubstantialInterestRegularBenefitsDeductibleCostsSpecification, X::SubstantialInterestRegularBenefitsDeductibleCostsSpecification_SubstantialInterestRegularBenefitsDeductibleCostsDescription, X::SubstantialInterestRegularBenefitsDeductibleCostsSpecification_SubstantialInterestRegularBenefitsDeductibleCostsAmount, 2, 'S', false},
    {X::SubstantialInterestRegularBenefitsSpecification, X::SubstantialInterestRegularBenefitsSpecification_SubstantialInterestRegularBenefitsDescription, X::SubstantialInterestRegularBenefitsSpecification_SubstantialInterestRegularBenefitsAmount, 3, 'A', false},
    {X::SubstantialInterestTransferPriceSpecification, X::SubstantialInterestTransferPriceSpecification_SubstantialInterestTransferPriceDescription, X::SubstantialInterestTransferPriceSpecification_SubstantialInterestTransferPriceValue, 2, 'A', false},
    {X::TrainingExpensesNoStudyFundingSpecification, X::TrainingExpensesNoStudyFundingSpecification_TrainingExpensesNoStudyFundingDescription, X::TrainingExpensesNoStudyFundingSpecification_TrainingExpensesNoStudyFundingAmount, 2, 'A', true},
    {X::TravelAllowanceReceivedSpecification, X::TravelAllowanceReceivedSpecification_TravelAllowanceReceivedDescription, X::TravelAllowanceReceivedSpecification_TravelAllowanceReceivedAmount, 2, 'A', false},
    {X::TrustCapitalTransactionSpecification, X::TrustCapitalTransactionSpecification_TrustCapitalTransactionDescription, X::TrustCapitalTransactionSpecification_TrustCapitalTransactionValue, 3, 'A', false},
    {X::WaiverVentureCapitalLoansRefundSpecification, X::WaiverVentureCapitalLoansRefundSpecification_WaiverVentureCapitalLoansRefundDescription, X::WaiverVentureCapitalLoansRefundSpecification_WaiverVentureCapitalLoansRefundAmount, 2, 'A', false},
};
// clang-format on

bool schrijfVormRijAangever(TAangeverSchrijver& w, const TRijVormAangever& v, TSpecificatie& r) {
    // Read once, before the shape is looked at, because the same value decides whether there is a
    // tuple, whether it has content and what amount is written.
    const std::int32_t bedrag = r.Bedrag[static_cast<std::size_t>(v.Kolom)];
    // This returns before Push, so no trace of the row is left in the message. The answer is true
    // because leaving out a zero row counts as success; false would tell the caller that writing
    // had failed.
    if (v.Vorm == 'S' && bedrag == 0) return true;
    // The agricultural deviation needs a description; the row keeps the one it was given.
    if (v.Tuple == X::NationalAgriculturalStandardsDeviationSpecification && r.Tekst[1].empty()) r.Tekst[1] = "xx";
    // From here on a successful path has to reach the Pull below with the same tuple id, also when
    // nothing is written between the two.
    if (!w.Push(v.Tuple)) return false;
    // Shape B with a zero column skips the members but still opens and closes the tuple. For
    // AlimonyDeductibleCostsSpecification, column 2 with 250 gives Push, amount 250, text, Pull;
    // column 2 with 0 gives Push, Pull. Shape A with 0 writes the text and the amount 0. A
    // negative amount is nonzero and is written in each shape.
    if (v.Vorm != 'B' || bedrag != 0) {
        // Both branches make the same two calls in opposite order. The && stops after a failed
        // first write, so the second member is not tried.
        const bool ok = v.BedragEerst ? w.Bedrag(v.Bedrag, bedrag) && w.Tekst(v.Tekst, r.Tekst[1])
                                      : w.Tekst(v.Tekst, r.Tekst[1]) && w.Bedrag(v.Bedrag, bedrag);
        // A failed write leaves without Pull; the false travels up through SchrijfRij, whose
        // caller has to treat the tuple as unfinished.
        if (!ok) return false;
    }
    // The result of closing is the result of the row, so a failure here also reaches the caller.
    return w.Pull(v.Tuple);
}

// The periodic gifts, cultural or other: one shape with their own members.
struct TGiftLedenAangever {
    // The ids of the tuple and its five members, in the order in which schrijfGiftAangever writes
    // the members. The two instances below fill them by position, and since they share one integer
    // type the compiler does not notice two that are swapped.
    std::uint16_t Tuple, Omschrijving, Bedrag, Identificatie, FiscaalNummer, Transactie;
    // The conversion entry with which XbrlGetalUitTekst turns the transaction number from text
    // into a number. It is a reference, so the entry must have static storage for the constants
    // below to be constexpr.
    const TXbrlGetalTekst& Transactienummer;
};

// The ids for cultural gifts, with entry 2 of the conversion table. The ids and that entry belong
// together: another kind of gift needs its own set of both.
constexpr TGiftLedenAangever GiftenCultureelAangever = {
    X::GiftsCulturalCentrePeriodicSpecification,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodicDescription,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodic,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodicIdentificationNumber,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodicTaxIdentificationNumber,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodicTransactionNumber,
    XbrlKaartGetalTeksten[2]};
// The same shape for the other periodic gifts, with entry 3 of the conversion table. It is the
// counterpart used by rijGiftsOtherPeriodic.
constexpr TGiftLedenAangever GiftenOverigAangever = {
    X::GiftsOtherPeriodicSpecification,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodicDescription,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodic,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodicIdentificationNumber,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodicTaxIdentificationNumber,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodicTransactionNumber,
    XbrlKaartGetalTeksten[3]};

// Writes a periodic gift for both kinds; the kind is decided by the id set that the caller hands
// over. The row is const here, unlike in the writers that fill in a missing text, so nothing in
// the table changes.
bool schrijfGiftAangever(TAangeverSchrijver& w, const TGiftLedenAangever& g, const TSpecificatie& r) {
    // The tuple is opened before the amount is looked at, so a gift of zero still yields an empty
    // tuple.
    if (!w.Push(g.Tuple)) return false;
    // Column 3 holds the gift and decides on the whole content. With 0 neither the description nor
    // any of the numbers is written, even if they were filled in.
    if (r.Bedrag[3] != 0) {
        // Description and amount come first, in the order of the members in TGiftLedenAangever.
        if (!w.Tekst(g.Omschrijving, r.Tekst[1]) || !w.Bedrag(g.Bedrag, r.Bedrag[3])) return false;
        // A number that fails the eleven test would make the whole message refused: only it is left out.
        if (IsElfProefNummer(r.Tekst[3]) && !w.Tekst(g.Identificatie, r.Tekst[3])) return false;
        // This number is written as it stands in Tekst[4]. The eleven test above applies to
        // Tekst[3] only and does not decide on this one.
        if (!w.Tekst(g.FiscaalNummer, r.Tekst[4])) return false;
        // The row holds the transaction number as text in Tekst[2], while the element is written
        // as a number. It is therefore converted with the entry of this kind of gift and widened
        // to the long double that the amount writer gets elsewhere too.
        if (!w.Bedrag(g.Transactie, static_cast<long double>(XbrlGetalUitTekst(g.Transactienummer, r.Tekst[2])), true))
            return false;
    }
    // Reached both with and without content, so that each successful Push is matched.
    return w.Pull(g.Tuple);
}

// What a row writer gets: the tuple set, the guard of its writes, the row and its tuple.
struct TRijAangever {
    // Needed for what goes beyond plain writing: the person the declaration is for, the date
    // check, the yes/no texts and the messages.
    TIDeclDJ& d;
    // The same writer for the whole row, made in SchrijfRij. The row writers borrow it and do not
    // make one of their own.
    TAangeverSchrijver& w;
    // A reference to the row in the table itself and not a copy, and deliberately not const: a
    // writer that changes a text, as rijPreviousWork does, changes the table for whatever reads it
    // later.
    TSpecificatie& r;
    // The id by which SchrijfRij found the writer. Since the table ties each writer to one id, a
    // writer can use this member for both Push and Pull, or name the constant itself.
    std::uint16_t Tuple;

    // Amount column k widened for the amount writers. The index is used directly, so b(3) is
    // Bedrag[3]. Because the result is already long double, a sum such as b(1) + b(2) is not made
    // in 32-bit arithmetic.
    long double b(int k) const { return static_cast<long double>(r.Bedrag[static_cast<std::size_t>(k)]); }
    // The box-3 rows of a foreign taxpayer carry the partner's share and the foreign part.
    bool buitenlandsDeel() const {
        // The form flags are kept per person, so the person of this declaration selects which of
        // them count.
        const std::size_t p = static_cast<std::size_t>(d.Persoon());
        // A form flagged in IsCBiljet always takes the foreign branch, whatever column 3 says. One
        // flagged in IsMBiljet takes it only for rows with Bedrag[3] equal to 1; with 0 or 2 in
        // that column the row is written with the domestic elements. With neither flag it is
        // domestic too.
        return IsCBiljet.at(p) || (IsMBiljet.at(p) && r.Bedrag[3] == 1);
    }
};

// One element carries two values here: column 3 goes through Bedrag and column 2 through BedragVJ,
// both with the id in waarde. The two calls must keep their own column, since the id alone does
// not tell them apart.
bool rijImmovablePropertyInConnectionWithResultFromActivities(TRijAangever& c) {
    // The binding gives short names for the members of c, and as those are references, writing to
    // r writes to the real row. The attribute keeps the compiler quiet about names that a
    // particular writer does not use, so the same line can open each writer.
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // The tuple is named by its constant instead of through Tuple. Both have the same value,
    // because the table of writers lists this function under exactly this id.
    constexpr auto t = X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification;
    constexpr auto waarde =
        X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification_ImmovablePropertyInConnectionWithResultFromActivitiesValue;
    // The && chain is the writing order: it runs from left to right and stops at the first
    // failure, so Pull is called only after each member was written. Moving a call moves the
    // member in the tuple. The other writers are built in the same way.
    return w.Push(t) &&
           w.Tekst(X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification_ImmovablePropertyInConncetionWithResultFromActivitiesDescription,
                   r.Tekst[1]) &&
           w.Bedrag(waarde, c.b(3)) && w.BedragVJ(waarde, c.b(2)) && w.Pull(t);
}

// Has the same members as the writer for immovable property but in another order: column 2 through
// BedragVJ comes first, then the description, then column 3 through Bedrag.
bool rijAssetsOtherInConnectionWithResultFromOtherActivities(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    constexpr auto t = X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification;
    constexpr auto waarde =
        X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification_AssetsOtherInConnectionWithResultFromActivitiesValue;
    // There is no test on the amounts, so a row with zeros in both columns is still written in
    // full.
    return w.Push(t) && w.BedragVJ(waarde, c.b(2)) &&
           w.Tekst(X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification_AssetsOtherInConnectionWithResultFromActivitiesDescription,
                   r.Tekst[1]) &&
           w.Bedrag(waarde, c.b(3)) && w.Pull(t);
}

// Here both amounts go before the description, column 3 first. The order differs between these
// three related writers, so they cannot simply be merged into one function without a flag for it.
bool rijDebtsInConnectionWithResultFromActivities(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    constexpr auto t = X::DebtsInConnectionWithResultFromActivitiesSpecification;
    constexpr auto bedrag =
        X::DebtsInConnectionWithResultFromActivitiesSpecification_DebtsInConnectionWithResultFromActivitiesAmount;
    return w.Push(t) && w.Bedrag(bedrag, c.b(3)) && w.BedragVJ(bedrag, c.b(2)) &&
           w.Tekst(X::DebtsInConnectionWithResultFromActivitiesSpecification_DebtsInConnectionWithResultFromActivitiesDescription,
                   r.Tekst[1]) &&
           w.Pull(t);
}

// Wages come from column 3 and the withheld levy from column 2. It has two amounts next to the
// text, which is why it does not fit in the table of one text and one amount.
bool rijPresentWork(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) && w.Tekst(X::PresentWorkSpecification_PresentWorkEmployerOrBenefitsAgencyName, r.Tekst[1]) &&
           w.Bedrag(X::PresentWorkSpecification_PresentWorkWages, c.b(3)) &&
           w.Bedrag(X::PresentWorkSpecification_PresentWorkWithheldWageLevy, c.b(2)) && w.Pull(Tuple);
}

// The redemption is in column 2 and the levy in column 1, with the name of the paying agency
// written between them. The levy of a present job is in column 2 instead, so the columns cannot be
// carried over from one writer to another.
bool rijRedemptionAnnuitiesCoveredByWagetax(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Bedrag(X::RedemptionAnnuitiesCoveredByWagetaxSpecification_RedemptionAnnuitiesCoveredByWagetaxAnnuityRedemption,
                    c.b(2)) &&
           w.Tekst(X::RedemptionAnnuitiesCoveredByWagetaxSpecification_RedemptionAnnuitiesCoveredByWagetaxPayingAgencyName,
                   r.Tekst[1]) &&
           w.Bedrag(X::RedemptionAnnuitiesCoveredByWagetaxSpecification_RedemptionAnnuitiesCoveredByWagetaxWageLevy, c.b(1)) &&
           w.Pull(Tuple);
}

// Spreads three columns over three premium elements: 4 for the continued business, 1 for the
// discontinued one and 2 for the profit without a reserve. Column 3 has no part in it, and the
// description comes last.
bool rijPremiumsSettlementOldAgeReserveDiscontinuationProfit(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Bedrag(X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification_PremiumsAnnuityTransferredOldAgeReserveContinuationBusiness,
                    c.b(4)) &&
           w.Bedrag(X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification_PremiumsAnnuityTransferredOldAgeReserveDiscontinuationBusiness,
                    c.b(1)) &&
           w.Bedrag(X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification_PremiumsAnnuityDiscontinuationProfitWithoutOldAgeReserve,
                    c.b(2)) &&
           w.Tekst(X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification_PremiumsSettlementOldAgeReserveDiscontinuationProfitDescription,
                   r.Tekst[1]) &&
           w.Pull(Tuple);
}

bool rijPreviousWork(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // The tax authority wants a name whenever there is an amount; the row keeps the stand-in.
    if (r.Tekst[1].empty() && (r.Bedrag[1] != 0 || r.Bedrag[2] != 0)) r.Tekst[1] = "Niet ingevuld";
    // This must come after the name was filled in above, as the name is read from the row again
    // here.
    return w.Push(Tuple) && w.Tekst(X::PreviousWorkSpecification_PreviousWorkBenefitsAgencyName, r.Tekst[1], true) &&
           w.Bedrag(X::PreviousWorkSpecification_PreviousWorkIncomeAmount, c.b(2), true) &&
           w.Bedrag(X::PreviousWorkSpecification_PreviousWorkWithheldWageLevy, c.b(1), true) && w.Pull(Tuple);
}

// Turns the one period text of the row into two dates by adding the fixed year of the header:
// PeriodeBeginMetJaar gives the start and PeriodeEindeMetJaar the end.
bool rijCommutingExpensesTaxDeduction(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // Opened before the test on the deduction, so a row without a deduction gives an empty tuple
    // and not a missing one.
    if (!w.Push(Tuple)) return false;
    // The deduction in column 3 decides on all seven members. With distance 40 and 4 days but a
    // deduction of 0, the distance and the days are left out as well. Once column 3 is nonzero the
    // other columns are written even when they are zero.
    if (r.Bedrag[3] != 0 &&
        (!w.Datum(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesTaxDeductionPeriodStart,
                  PeriodeBeginMetJaar(r.Tekst[2], AangeverJaar)) ||
         !w.Datum(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesTaxDeductionPeriodEnd,
                  PeriodeEindeMetJaar(r.Tekst[2], AangeverJaar)) ||
         !w.Tekst(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesLocationOfActivities, r.Tekst[1]) ||
         !w.Bedrag(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesDistance, c.b(2)) ||
         !w.Bedrag(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesDaysPerWeekCount, c.b(1)) ||
         !w.Bedrag(X::CommutingExpensesTaxDeductionSpecification_CountDaysCommutedMoreThanNinetyKilometresSingleTrip,
                   c.b(5)) ||
         !w.Bedrag(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesTaxDeductionByPeriodAmount, c.b(3))))
        return false;
    // Closes the empty tuple as well as the filled one.
    return w.Pull(Tuple);
}

// Writes the policy number from Tekst[2] before the name of the insurer from Tekst[1], so the text
// columns are not in writing order.
bool rijPremiumsAnnuities(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // Without a paid premium in column 3 the policy number and the insurer are skipped too, and
    // the tuple stays empty.
    if (r.Bedrag[3] != 0 &&
        (!w.Tekst(X::PremiumsAnnuitiesSpecification_PremiumsAnnuitiesPolicyNumber, r.Tekst[2]) ||
         !w.Tekst(X::PremiumsAnnuitiesSpecification_PremiumsAnnuitiesInsurerName, r.Tekst[1]) ||
         !w.Bedrag(X::PremiumsAnnuitiesSpecification_PremiumsAnnuitiesPaidAmount, c.b(3), true)))
        return false;
    return w.Pull(Tuple);
}

// Differs from rijPremiumsAnnuities in what a zero premium does: this one leaves out the tuple
// altogether, the other writes an empty one.
bool rijPremiumsPrivateInsurancePolicies(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // The test stands before Push on purpose: after it, a tuple would be open and would have to be
    // closed. True means that there was nothing to write.
    if (r.Bedrag[3] == 0) return true;
    // The policy or account number follows the amount here, where rijPremiumsAnnuities starts with
    // it.
    return w.Push(Tuple) &&
           w.Tekst(X::PremiumsPrivateInsurancePoliciesSpecification_PremiumsPrivateInsurancePoliciesNameInsurerFinancialAgency,
                   r.Tekst[1]) &&
           w.Bedrag(X::PremiumsPrivateInsurancePoliciesSpecification_PremiumsPrivateInsurancePoliciesAmount, c.b(3)) &&
           w.Tekst(X::PremiumsPrivateInsurancePoliciesSpecification_PremiumsPrivateInsurancePolicyNumberAccountNumber,
                   r.Tekst[2]) &&
           w.Pull(Tuple);
}

// Takes the value from column 2 and writes it between the policy number and the name of the
// insurer. A zero value is written as well.
bool rijCapitalInsuranceNotExemptedPart(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Tekst(X::CapitalInsuranceNotExemptedPartSpecification_CapitalInsuranceNotExemptedPartCapitalInsurancePolicyNumber, r.Tekst[2]) &&
           w.Bedrag(X::CapitalInsuranceNotExemptedPartSpecification_CapitalInsuranceNotExemptedPartCapitalInsuranceValue, c.b(2)) &&
           w.Tekst(X::CapitalInsuranceNotExemptedPartSpecification_CapitalInsuranceNotExemptedPartLifeInsuranceSocietyName, r.Tekst[1]) &&
           w.Pull(Tuple);
}

// Writes description and value for everyone and then splits by taxpayer. Both branches use column
// 2 and Percentage1, but for different elements, so a row fills either the foreign or the domestic
// ones and never both.
bool rijAssetsOther(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple) || !w.Tekst(X::AssetsOtherSpecification_AssetsOtherDescription, r.Tekst[1]) ||
        !w.Bedrag(X::AssetsOtherSpecification_AssetsOtherValue, c.b(1)))
        return false;
    // The foreign branch has one member more, the interest of the partner from Percentage2, and
    // writes it first. The domestic branch ignores Percentage2 even if the row has a value there.
    const bool ok = c.buitenlandsDeel()
                        ? w.Perc(X::AssetsOtherSpecification_AssetsOtherInterestPartnerForeignTaxpayer, r.Percentage2) &&
                              w.Perc(X::AssetsOtherSpecification_AssetsOtherInterestForeignTaxpayer, r.Percentage1, true) &&
                              w.Bedrag(X::AssetsOtherSpecification_AssetsOtherValueForeignTaxpayer, c.b(2))
                        : w.Perc(X::AssetsOtherSpecification_AssetsOtherInterestDomesticTaxpayer, r.Percentage1) &&
                              w.Bedrag(X::AssetsOtherSpecification_AssetsOtherValueDomesticTaxpayer, c.b(2));
    // If a member of the chosen branch failed, ok is false and Pull is not called.
    return ok && w.Pull(Tuple);
}

// The counterpart of rijAssetsOther for debts, with an identification number in addition. Column 1
// is the nominal amount and column 2 the part that goes to the foreign or the domestic element.
bool rijDebtsOtherProperty(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple) || !w.Tekst(X::DebtsOtherPropertySpecification_DebtOtherPropertyDescription, r.Tekst[1]) ||
        !w.Tekst(X::DebtsOtherPropertySpecification_DebtOtherPropertyIdentificationNumber, r.Tekst[2]) ||
        !w.Bedrag(X::DebtsOtherPropertySpecification_DebtOtherPropertyNominal, c.b(1)))
        return false;
    // In the foreign branch the percentage of the partner comes last here, while rijAssetsOther
    // writes it first. Keep the two orders apart when changing either of them.
    const bool ok = c.buitenlandsDeel()
                        ? w.Perc(X::DebtsOtherPropertySpecification_DebtOtherPropertyInterestForeignTaxpayer, r.Percentage1, true) &&
                              w.Bedrag(X::DebtsOtherPropertySpecification_DebtOtherPropertyForeignTaxpayer, c.b(2)) &&
                              w.Perc(X::DebtsOtherPropertySpecification_DebtOtherPropertyInterestPartnerForeignTaxpayer, r.Percentage2)
                        : w.Perc(X::DebtsOtherPropertySpecification_DebtOtherPropertyInterestDomesticTaxpayer, r.Percentage1) &&
                              w.Bedrag(X::DebtsOtherPropertySpecification_DebtOtherPropertyDomesticTaxpayer, c.b(2));
    return ok && w.Pull(Tuple);
}

// Combines values from the row with elements for which a marker constant is passed: the two
// balances get XbrlGetalMarker and the product id gets XbrlTekstMarker. The row delivers the
// deductible costs (column 2), the interest (column 3) and the reported debt (column 1).
bool rijOwnHouseDebt(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // The markers are written at their own place in the order, between the real values, and with
    // the writer of their type: the number marker through Bedrag, the text marker through Tekst.
    return w.Push(Tuple) && w.Tekst(X::OwnHouseDebtSpecification_OwnHouseDebtAccountNumber, r.Tekst[2]) &&
           w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtBankAccountBalance, XbrlGetalMarker) &&
           w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtBankAccountBalancePartyShare, XbrlGetalMarker) &&
           w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtCostMoneyLoansDeductible, c.b(2)) &&
           w.Tekst(X::OwnHouseDebtSpecification_OwnHouseDebtDescription, r.Tekst[1]) &&
           w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtInterestDeductible, c.b(3)) &&
           w.Tekst(X::OwnHouseDebtSpecification_OwnHouseDebtProductID, XbrlTekstMarker) &&
           w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtReportedPeriod, c.b(1)) && w.Pull(Tuple);
}

// Close to rijOwnHouseDebt, but with one amount for interest and costs together, from column 3.
// Column 1 is the debt at the end of the year, and column 2 is not read.
bool rijOwnHouseDisposedRestDebt(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // Here the three markers follow after the four values of the row, where rijOwnHouseDebt mixes
    // them.
    return w.Push(Tuple) &&
           w.Tekst(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtAccountNumber, r.Tekst[2]) &&
           w.Bedrag(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtDeductibleInterestRestDebtCost, c.b(3)) &&
           w.Tekst(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtDescription, r.Tekst[1]) &&
           w.Bedrag(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestEndTaxYear, c.b(1)) &&
           w.Bedrag(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtAccountBalance, XbrlGetalMarker) &&
           w.Bedrag(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtAccountBalancePartyShare, XbrlGetalMarker) &&
           w.Tekst(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtProductID, XbrlTekstMarker) &&
           w.Pull(Tuple);
}

// Writes the address, the period and the value of one home. It works in two steps: the address
// record is filled and the start date checked first, and only then are the members written.
bool rijOwnHousePrincipalResidenceObject(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // Both a value in column 1 and a period in Tekst[2] are needed. A home with a value but
    // without a period gives an empty tuple, and so does a period without a value.
    if (r.Bedrag[1] != 0 && !r.Tekst[2].empty()) {
        // The person decides, together with the other person, whether the country belongs in the
        // address.
        const int P = d.Persoon();
        // One foreign person of the two is enough. If the declarant is domestic and the other is
        // foreign, the country of the home is still passed on.
        const bool buitenland = IsBuitenlands.at(static_cast<std::size_t>(P)) ||
                                IsBuitenlands.at(static_cast<std::size_t>(AnderePersoon(P)));
        // Fills the address record that schrijfAdresAangever writes out below, so this call must
        // come first and no other address may be filled in between. In the purely domestic case
        // the country is passed as an empty text, even if Tekst[10] has one.
        VulXbrlAdres(r.Tekst[1], r.Tekst[6], r.Tekst[7], r.Tekst[8], r.Tekst[9],
                     buitenland ? r.Tekst[10] : AnsiString());
        // Receives the start date from ControleerDatum, which hands its result back through this
        // argument.
        AnsiString begin;
        // The start date goes through the check together with the id of its element; the end date
        // is passed to the writer directly. The period text has no year of its own, so
        // AangeverJaar is added first.
        d.ControleerDatum(PeriodeBeginMetJaar(r.Tekst[2], AangeverJaar),
                        X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidencePeriodStart, begin);
        // The members follow in fixed order. The object number is first reduced by AlleenCijfers
        // and then converted with entry 0 of the conversion table. The percentage is written only
        // when it is not 100: a share of 50 appears, a full share is left out, and the chain then
        // goes on with the next member. The last two elements get a marker.
        if (!schrijfAdresAangever(w, HoofdverblijfAdresAangever) ||
            !w.Datum(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidencePeriodStart, begin) ||
            !w.Datum(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidencePeriodEnd,
                     PeriodeEindeMetJaar(r.Tekst[2], AangeverJaar)) ||
            !w.Bedrag(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidenceImmovablePropertyLawObjectNumber,
                      static_cast<long double>(XbrlGetalUitTekst(XbrlKaartGetalTeksten[0], AlleenCijfers(r.Tekst[3])))) ||
            !w.Bedrag(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidenceImmovablePropertyLawValue, c.b(1)) ||
            (r.Bedrag[2] != 100 &&
             !w.Bedrag(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidencePercentageEntitlement, c.b(2))) ||
            !w.Bedrag(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidenceImmovablePropertyLawAppurtenanceObjectNumber,
                      XbrlGetalMarker) ||
            !w.Tekst(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidenceUsageSpecialSituationIndication,
                     XbrlTekstMarker))
            return false;
    }
    // Also reached when the home was skipped, which closes the empty tuple.
    return w.Pull(Tuple);
}

// Column 3 holds a choice that is spread over three yes/no elements. Value 2 gives yes for the
// fair value and no for own management and premiums paid; 1 and 3 do the same for the other two.
// As one number is compared with three values, at most one answer is yes.
bool rijPreservedIncomeCapitalInsuranceOwnHouseEmigration(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // The kind letter in Tekst[3] must be "d". A row with another letter, such as the "b" that
    // rijPreservedIncomeProvisionsClaim looks for, gives an empty tuple here. The comparison is
    // exact, so a capital letter does not count.
    if (r.Tekst[3] == "d" &&
        (!w.Bedrag(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigration, c.b(1)) ||
         !w.JN(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationFairValue,
               d.JaNee(r.Bedrag[3] == 2)) ||
         !w.JN(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationInOwnManagement,
               d.JaNee(r.Bedrag[3] == 1)) ||
         !w.Tekst(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationInsuranceCompanyName,
                  r.Tekst[1]) ||
         !w.Tekst(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationPolicyNumber,
                  r.Tekst[2]) ||
         !w.JN(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationPremiumsPaid,
               d.JaNee(r.Bedrag[3] == 3))))
        return false;
    return w.Pull(Tuple);
}

// Works like the writer for the own house, with the same three-way choice in column 3, but for
// rows of kind "b". The two tuples therefore never both get content from the same row.
bool rijPreservedIncomeProvisionsClaim(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // Once the kind fits, the amount is written even when it is zero, and a choice outside 1 to 3
    // gives three times no.
    if (r.Tekst[3] == "b" &&
        (!w.Bedrag(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimEmigration, c.b(1)) ||
         !w.JN(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimFairValue, d.JaNee(r.Bedrag[3] == 2)) ||
         !w.JN(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimInOwnManagement, d.JaNee(r.Bedrag[3] == 1)) ||
         !w.Tekst(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimInsuranceCompanyNameEmigration, r.Tekst[1]) ||
         !w.Tekst(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimPolicyNumberEmigration, r.Tekst[2]) ||
         !w.JN(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimPremiumsPaid, d.JaNee(r.Bedrag[3] == 3))))
        return false;
    return w.Pull(Tuple);
}

// The amount depends on the form. With columns 1 and 2 at 1000 and 250, a form flagged in
// IsCBiljet reports 1000 and another form 1250.
bool rijPreservedIncome(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // The addition is done on the long double results of b, so two large columns do not overflow
    // before they are written.
    return w.Push(Tuple) && w.Tekst(X::PreservedIncomeSpecification_PreservedIncomeDescription, r.Tekst[1]) &&
           w.Bedrag(X::PreservedIncomeSpecification_PreservedIncomeAmount,
                    IsCBiljet.at(static_cast<std::size_t>(d.Persoon())) ? c.b(1) : c.b(1) + c.b(2)) &&
           w.Pull(Tuple);
}

// Joins two text columns with a space into one description, and takes the number of shares from a
// third.
bool rijSharesSubstantialInterest(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // The row keeps the number of shares as text in Tekst[2]. XbrlGetalUitTekst converts it with
    // the entry XbrlAantalAandelen, after which it is written like an amount.
    return w.Push(Tuple) &&
           w.Tekst(X::SharesSubstantialInterestSpecification_SharesSubstantialInterestAndSuchDescription,
                   r.Tekst[1] + " " + r.Tekst[3]) &&
           w.Bedrag(X::SharesSubstantialInterestSpecification_SharesSubstantialInterestCount,
                    static_cast<long double>(XbrlGetalUitTekst(XbrlAantalAandelen, r.Tekst[2]))) &&
           w.Pull(Tuple);
}

// Only three of the seven elements come from the row: the description, the country code in
// Tekst[2] and the value in column 2. The others get a marker constant.
bool rijStock(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // The type of balance is the first member and already a marker, so the description, the key
    // text of the row, comes second.
    return w.Push(Tuple) && w.Tekst(X::StockSpecification_AssetsOnStockAccountsBalanceType, XbrlTekstMarker) &&
           w.Tekst(X::StockSpecification_StockDescription, r.Tekst[1]) &&
           w.Tekst(X::StockSpecification_StockAccountNumberCountryCode, r.Tekst[2]) &&
           w.Bedrag(X::StockSpecification_StockValue, c.b(2)) &&
           w.Tekst(X::StockSpecification_StockAccountNumber, XbrlTekstMarker) &&
           w.Bedrag(X::StockSpecification_StockValueUndividedValue, XbrlGetalMarker) &&
           w.Tekst(X::StockSpecification_StockProductID, XbrlTekstMarker) && w.Pull(Tuple);
}

// The income is in column 2 and the foreign tax in column 5. The other writers for taxation
// elsewhere take the tax from column 1 or 3, so check the column for each tuple separately.
bool rijTaxationElsewhereBox1IncomeWageAndPension(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Tekst(X::TaxationElsewhereBox1IncomeWageAndPensionSpecification_TaxationElsewhereBox1IncomeWageAndPensionCountryCode, r.Tekst[2]) &&
           w.Tekst(X::TaxationElsewhereBox1IncomeWageAndPensionSpecification_TaxationElsewhereBox1IncomeWageAndPensionDescription, r.Tekst[1]) &&
           w.Bedrag(X::TaxationElsewhereBox1IncomeWageAndPensionSpecification_TaxationElsewhereBox1IncomeWageAndPensionIncomeAmount, c.b(2), true) &&
           w.Bedrag(X::TaxationElsewhereBox1IncomeWageAndPensionSpecification_TaxationElsewhereBox1IncomeWageAndPensionTaxAmount, c.b(5)) &&
           w.Pull(Tuple);
}

// Has the tax in column 1 and the income in column 2, and writes content only when their sum is
// not zero.
bool rijTaxationElsewhereBox1IncomeSportsmenAndArtists(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // One operand is widened to 64 bits, which makes the whole addition 64-bit. Two columns of
    // 2,000,000,000 would not fit in 32 bits as a sum, and signed overflow is undefined. With
    // income 0 and tax 300 the sum is 300 and the tuple is filled, income included.
    if (r.Bedrag[1] + static_cast<std::int64_t>(r.Bedrag[2]) != 0 &&
        (!w.Bedrag(X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification_TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeAmount, c.b(2), true) ||
         !w.Tekst(X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification_TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeCountryCode, r.Tekst[2]) ||
         !w.Tekst(X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification_TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeDescription, r.Tekst[1]) ||
         !w.Bedrag(X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification_TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeTaxAmount, c.b(1))))
        return false;
    return w.Pull(Tuple);
}

// Income comes from column 2 and tax from column 3. There is no test for zero, unlike in the
// writer for sportsmen and artists.
bool rijTaxationElsewhereBox1IncomeDividendInterestAndRoyalties(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Tekst(X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification_TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesCountryCode, r.Tekst[2]) &&
           w.Tekst(X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification_TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesDescription, r.Tekst[1]) &&
           w.Bedrag(X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification_TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesIncomeAmount, c.b(2)) &&
           w.Bedrag(X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification_TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesTaxAmount, c.b(3)) &&
           w.Pull(Tuple);
}

// This tuple has no element for the tax, so only the income of column 2 is written, followed by
// the country and the description.
bool rijTaxationElsewhereBox1IncomeOtherExemptionMethod(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Bedrag(X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification_TaxationElsewhereBox1IncomeOtherAmountExemptionMethod, c.b(2)) &&
           w.Tekst(X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification_TaxationElsewhereBox1IncomeOtherCountryCodeExemptionMethod, r.Tekst[2]) &&
           w.Tekst(X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification_TaxationElsewhereBox1IncomeOtherDescriptionExemptionMethod, r.Tekst[1]) &&
           w.Pull(Tuple);
}

// The amount from column 2 opens the tuple and the tax from column 1 closes it, with country code
// and description in between.
bool rijTaxationElsewhereBox2Income(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Bedrag(X::TaxationElsewhereBox2IncomeSpecification_TaxationElsewhereBox2IncomeAmount, c.b(2)) &&
           w.Tekst(X::TaxationElsewhereBox2IncomeSpecification_TaxationElsewhereBox2IncomeCountryCode, r.Tekst[2]) &&
           w.Tekst(X::TaxationElsewhereBox2IncomeSpecification_TaxationElsewhereBox2IncomeDescription, r.Tekst[1]) &&
           w.Bedrag(X::TaxationElsewhereBox2IncomeSpecification_TaxationElsewhereBox2IncomeTaxAmount, c.b(1)) && w.Pull(Tuple);
}

// Follows the pattern of the writer for sportsmen and artists, but with the tax in column 3.
bool rijTaxationElsewhereBox3Setoff(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // The test uses the same columns that are written, 2 and 3, again added in 64 bits. If this
    // writer gets another amount column, the test has to follow, or rows with only that amount
    // would stay empty.
    if (r.Bedrag[2] + static_cast<std::int64_t>(r.Bedrag[3]) != 0 &&
        (!w.Bedrag(X::TaxationElsewhereBox3SetoffSpecification_TaxationElsewhereBox3SetoffAmount, c.b(2), true) ||
         !w.Tekst(X::TaxationElsewhereBox3SetoffSpecification_TaxationElsewhereBox3SetoffCountryCode, r.Tekst[2]) ||
         !w.Tekst(X::TaxationElsewhereBox3SetoffSpecification_TaxationElsewhereBox3SetoffDescription, r.Tekst[1]) ||
         !w.Bedrag(X::TaxationElsewhereBox3SetoffSpecification_TaxationElsewhereBox3SetoffTaxAmount, c.b(3))))
        return false;
    return w.Pull(Tuple);
}

// Reads the higher columns of the row: 6 for the assets, 8 for the deduction value and 7 for the
// debt, in this writing order.
bool rijTaxationElsewhereBox3ImmovablePropertyDeduction(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // The assets in column 6 decide on their own. With 0 there, a debt in column 7 or a value in
    // column 8 is not written.
    if (r.Bedrag[6] != 0 &&
        (!w.Bedrag(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ImmovablePropertyDeductionAssets, c.b(6)) ||
         !w.Tekst(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ImmovablePropertyDeductionCountryCode, r.Tekst[2]) ||
         !w.Tekst(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ImmovablePropertyDeductionDescripton, r.Tekst[1]) ||
         !w.Bedrag(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ImmovablePropertyDeductionValue, c.b(8)) ||
         !w.Bedrag(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ReductionAssetImmovablePropertyDebt, c.b(7))))
        return false;
    return w.Pull(Tuple);
}

// Writes the details of a trust with two yes/no answers, of which the second depends on the first.
bool rijTrustCapital(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // A trust without a name gives an empty tuple. The answer on taxation is written only if
    // column 10 is 1: with 1 and "j" in Tekst[3] both answers are yes, with 2 the first is no and
    // the second is left out. The inner && is then false, which lets the chain continue without an
    // error.
    if (!r.Tekst[1].empty() &&
        (!w.Tekst(X::TrustCapitalSpecification_TrustCapitalName, r.Tekst[1]) ||
         !w.Tekst(X::TrustCapitalSpecification_TrustCapitalLegalForm, r.Tekst[4]) ||
         !w.Tekst(X::TrustCapitalSpecification_TrustCapitalCountry, r.Tekst[2]) ||
         !w.Tekst(X::TrustCapitalSpecification_TrustCapitalBusinessActivitiesDescription, r.Tekst[5]) ||
         !w.JN(X::TrustCapitalSpecification_TrustCapitalOwnBusiness, d.JaNee(r.Bedrag[10] == 1)) ||
         (r.Bedrag[10] == 1 && !w.JN(X::TrustCapitalSpecification_TrustCapitalSubjectToTaxation, d.JaNee(r.Tekst[3] == "j")))))
        return false;
    return w.Pull(Tuple);
}

// Takes the initials from Tekst[1] and the date of birth from Tekst[2]; the latter goes through
// Datum and not through Tekst. Columns 1, 2 and 3 are days, kilometres and amount, and are written
// even when zero.
bool rijWeekendExpensesDisabledPersons(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Tekst(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesDisabledPersonInitials, r.Tekst[1]) &&
           w.Datum(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesDisabledPersonDateOfBirth, r.Tekst[2]) &&
           w.Bedrag(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesDaysCount, c.b(1)) &&
           w.Bedrag(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesKilometresTravelled, c.b(2)) &&
           w.Bedrag(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesAmount, c.b(3)) && w.Pull(Tuple);
}

// The land is identified by municipality and section number. Column 1 is the transfer amount and
// column 2 the book value; the date stands in Tekst[4] and is written between them.
bool rijAgriculturalLandPrivateWithdrawal(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Tekst(X::AgriculturalLandPrivateWithdrawalSpecification_LandRegistryDetailsMunicipality, r.Tekst[1]) &&
           w.Tekst(X::AgriculturalLandPrivateWithdrawalSpecification_LandRegistryDetailsSectionNumber, r.Tekst[2]) &&
           w.Bedrag(X::AgriculturalLandPrivateWithdrawalSpecification_WithdrawingDueToTransferLandToPrivateAmount, c.b(1)) &&
           w.Datum(X::AgriculturalLandPrivateWithdrawalSpecification_WithdrawalDate, r.Tekst[4]) &&
           w.Bedrag(X::AgriculturalLandPrivateWithdrawalSpecification_PlotOfLandBookValue, c.b(2)) && w.Pull(Tuple);
}

// Uses the same text columns as the private withdrawal of land and adds the area from Tekst[3].
// The book value from column 2 goes before the sales price from column 1, and the date comes last.
bool rijLandDisposal(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) && w.Tekst(X::LandDisposalSpecification_LandRegistryDetailsMunicipality, r.Tekst[1]) &&
           w.Tekst(X::LandDisposalSpecification_LandRegistryDetailsSectionNumber, r.Tekst[2]) &&
           w.Tekst(X::LandDisposalSpecification_LandRegistryDetailsArea, r.Tekst[3]) &&
           w.Bedrag(X::LandDisposalSpecification_SectionSoldBookValue, c.b(2), true) &&
           w.Bedrag(X::LandDisposalSpecification_ParcelDisposedSalesPrice, c.b(1), true) &&
           w.Datum(X::LandDisposalSpecification_LandDisposalDate, r.Tekst[4]) && w.Pull(Tuple);
}

// Writes in two parts so that the notification number can be judged in between. The judgement
// gives only a message: the number is written afterwards whatever the outcome.
bool rijBusinessAssetEnvironmentalEnergyInvestment(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // The first part: opening the tuple, the description and the first two amounts. If one of
    // these fails, the message about the number is not given either.
    if (!w.Push(Tuple) ||
        !w.Tekst(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentDescription, r.Tekst[1]) ||
        !w.Bedrag(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentFinancialYearAmount, c.b(1)) ||
        !w.Bedrag(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentPaidThisFinancialYear, c.b(2)))
        return false;
    // A message is added only if the number deviates from both the E form and the M form. The
    // second test is skipped when the first finds a correct E number. The texts from the row pass
    // through ZonderStuurtekens before they enter the message; the message quotes the description
    // so that the user can find the investment.
    if (MeldingsnummerAfwijkend(r.Tekst[3], 'E') && MeldingsnummerAfwijkend(r.Tekst[3], 'M'))
        d.AddMessage(0, "(Foutief meldingsnummer bij investering: " + ZonderStuurtekens(r.Tekst[1]) +
                          "). Moet zijn E of M met 9 cijfers, is nu: " + ZonderStuurtekens(r.Tekst[3]));
    // The number goes into the tuple unchanged, straight from the row and not in the form used for
    // the message. The percentage is written with Decimaal and not with Perc, which other writers
    // use for Percentage1.
    return w.Tekst(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentNotificationNumber, r.Tekst[3]) &&
           w.Decimaal(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentPercentage, r.Percentage1) &&
           w.Bedrag(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentAllowancePerInvestmentAmount, c.b(3)) &&
           w.Bedrag(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentAllowanceThisFinancialYear, c.b(4)) &&
           w.Datum(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentInitialStartingDate, r.Tekst[2]) &&
           w.Pull(Tuple);
}

// Prepares two dates and the registration before anything but the opening is written, and then
// writes the seven members in one chain.
bool rijCarPrivateUse(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // Content is written only if column 11 is zero and column 6 is positive. Otherwise the tuple
    // stays empty, and the dates are not checked either.
    if (r.Bedrag[11] == 0 && r.Bedrag[6] > 0) {
        // The first two receive the results of ControleerDatum; the third is built up by the loop
        // below.
        AnsiString eind, begin, kenteken;
        // Both dates are checked with the id of the element they are meant for. The end date is
        // handled before the start date, as in the writing below.
        d.ControleerDatum(r.Tekst[3], X::CarPrivateUseSpecification_CarPrivateUsePeriodEndDate, eind);
        d.ControleerDatum(r.Tekst[2], X::CarPrivateUseSpecification_CarPrivateUsePeriodStartDate, begin);
        // Keeps only ASCII letters and digits, without changing their case: "AB-12-cd" becomes
        // "AB12cd", and a text of dashes and spaces becomes empty. The loop variable hides the
        // parameter c, so c.b cannot be used inside the loop; after it, c is the parameter again.
        for (char c : r.Tekst[4])
            if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) kenteken += c;
        // Of the amounts, columns 9, 1 and 3 are written; columns 6 and 11 served for the test
        // only. The answer on the kilometre records is passed to JN as the row holds it, without
        // the JaNee step that writers with a condition use.
        if (!w.Bedrag(X::CarPrivateUseSpecification_CarPrivateUseCalculated, c.b(9), true) ||
            !w.Bedrag(X::CarPrivateUseSpecification_CarPrivateUseCataloguePrice, c.b(1)) ||
            !w.Bedrag(X::CarPrivateUseSpecification_CarPrivateUseExpensesChargesTaxpayersOwnExpense, c.b(3)) ||
            !w.JN(X::CarPrivateUseSpecification_CarPrivateUseKilometreRecordsExists, r.Tekst[5]) ||
            !w.Datum(X::CarPrivateUseSpecification_CarPrivateUsePeriodEndDate, eind) ||
            !w.Datum(X::CarPrivateUseSpecification_CarPrivateUsePeriodStartDate, begin) ||
            !w.Tekst(X::CarPrivateUseSpecification_CarPrivateUseRegistration, kenteken))
            return false;
    }
    return w.Pull(Tuple);
}

// Columns 4 to 7 hold the four gross amounts and 1 to 3 the costs, the foreign tax and the amount
// carried forward. The tuple starts with the higher columns, so the order of the columns is not
// that of the members.
bool rijDoubleTaxationAvoidanceSetoffMethod(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Tekst(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodCountry, r.Tekst[1]) &&
           w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodGrossDividend, c.b(4)) &&
           w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodGrossInterest, c.b(5)) &&
           w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodGrossRoyalties, c.b(6)) &&
           w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodOtherGrossAmounts, c.b(7)) &&
           w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodDeductibleCosts, c.b(1)) &&
           w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodForeignTaxThisFinancialYear, c.b(2)) &&
           w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodCarryForwardAmount, c.b(3)) &&
           w.Pull(Tuple);
}

// Writes the profit in national currency (column 1) and in euros (column 2) side by side. The
// exchange rate between them is written as the text in Tekst[3], and no calculation here checks
// that the three agree.
bool rijForeignTaxExemptionMethodProfit(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) && w.Tekst(X::ForeignTaxExemptionMethodProfitSpecification_ExemptionMethodCountry, r.Tekst[2]) &&
           w.Tekst(X::ForeignTaxExemptionMethodProfitSpecification_ExemptionMethodProfitComponent, r.Tekst[1]) &&
           w.Bedrag(X::ForeignTaxExemptionMethodProfitSpecification_ExemptionMethodProfitNationalCurrency, c.b(1)) &&
           w.Tekst(X::ForeignTaxExemptionMethodProfitSpecification_ExchangeRateExemptionMethod, r.Tekst[3]) &&
           w.Bedrag(X::ForeignTaxExemptionMethodProfitSpecification_ProfitEuroExemptionMethod, c.b(2)) &&
           w.Bedrag(X::ForeignTaxExemptionMethodProfitSpecification_ExemptionMethodForwardedProfitOrLossToOvertake, c.b(3), true) &&
           w.Pull(Tuple);
}

// Resembles the writer for the principal residence, with two differences: the year of the period
// comes from the row, in Tekst[3], instead of from AangeverJaar, and the country is always passed
// to the address.
bool rijPrivateUseHouseAddition(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    if (!w.Push(Tuple)) return false;
    // Without a value in column 1 the tuple stays empty. Column 1 is only the condition; the value
    // that is written comes from column 5.
    if (r.Bedrag[1] != 0) {
        // Must directly precede the writing of the address below, because that reads what this
        // call has filled.
        VulXbrlAdres(r.Tekst[1], r.Tekst[6], r.Tekst[7], r.Tekst[8], r.Tekst[9], r.Tekst[10]);
        AnsiString begin;
        // The same year text is used for the start here and for the end below. If one changed to
        // another source, the period could run over two different years.
        d.ControleerDatum(PeriodeBeginMetJaar(r.Tekst[2], r.Tekst[3]),
                        X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionPeriodStart, begin);
        // Writes the address first, then the period, then columns 5, 2, 3 and 4. The percentage
        // from column 2 is a whole number in the row but goes through Decimaal.
        if (!schrijfAdresAangever(w, PriveWoningAdresAangever) ||
            !w.Datum(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionPeriodStart, begin) ||
            !w.Datum(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionPeriodEnd,
                     PeriodeEindeMetJaar(r.Tekst[2], r.Tekst[3])) ||
            !w.Bedrag(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionImmovablePropertyLawValue, c.b(5), true) ||
            !w.Decimaal(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionRightsPercentage, c.b(2), true) ||
            !w.Bedrag(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionWithdrawal, c.b(3), true) ||
            !w.Bedrag(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionOwnHouseValue, c.b(4), true))
            return false;
    }
    return w.Pull(Tuple);
}

// Book value and transfer price come from columns 1 and 2. The method of calculating that price is
// not in the row, so its element gets the text marker.
bool rijPrivateWithdrawalInKindGoods(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return w.Push(Tuple) &&
           w.Tekst(X::PrivateWithdrawalInKindGoodsSpecification_PrivateWithdrawalKindGoodsDescription, r.Tekst[1]) &&
           w.Bedrag(X::PrivateWithdrawalInKindGoodsSpecification_PrivateWithdrawalKindGoodsBookValue, c.b(1)) &&
           w.Bedrag(X::PrivateWithdrawalInKindGoodsSpecification_PrivateWithdrawalKindGoodsTransferPrice, c.b(2)) &&
           w.Tekst(X::PrivateWithdrawalInKindGoodsSpecification_MethodCalculatingTransferPriceKindGoods, XbrlTekstMarker) &&
           w.Pull(Tuple);
}

// Mixes three ways of writing numbers: tonnage, profit and days as amounts, the share in the ship
// through Perc, and the rate per day as text.
bool rijSeafaringProfit(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    // The rate in Percentage2 belongs to a text element, so it is first turned into a text by
    // FloatNaarKommaStr. Percentage1 remains a number and is the participating interest; the two
    // must not be exchanged.
    return w.Push(Tuple) && w.Bedrag(X::SeafaringProfitSpecification_NetTonnageShip, c.b(2)) &&
           w.Tekst(X::SeafaringProfitSpecification_ProfitRatePerShipPerDay,
                   FloatNaarKommaStr(4, 2, static_cast<double>(r.Percentage2))) &&
           w.Bedrag(X::SeafaringProfitSpecification_SeafaringProfitShipTonnage, c.b(3)) &&
           w.Bedrag(X::SeafaringProfitSpecification_ShipExploitationDaysCount, c.b(4)) &&
           w.Tekst(X::SeafaringProfitSpecification_ShipName, r.Tekst[1]) &&
           w.Perc(X::SeafaringProfitSpecification_ShipParticipatingInterestPercentage, r.Percentage1) &&
           w.Tekst(X::SeafaringProfitSpecification_TravelFlagCountry, r.Tekst[2]) && w.Pull(Tuple);
}

// Gives the shared gift writer the signature that the table of writers requires and picks the
// cultural ids. The tuple id then comes from that set, which must match the id in the table entry.
bool rijGiftsCulturalCentrePeriodic(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return schrijfGiftAangever(w, GiftenCultureelAangever, r);
}

// The same adapter for the other gifts. A change to the members of both kinds belongs in
// schrijfGiftAangever, not here.
bool rijGiftsOtherPeriodic(TRijAangever& c) {
    [[maybe_unused]] auto& [d, w, r, Tuple] = c;
    return schrijfGiftAangever(w, GiftenOverigAangever, r);
}

// Couples a tuple to its writer. A new row tuple with more than one text and one amount needs a
// function and an entry in the table below; without the entry SchrijfRij throws.
struct TRijSchrijverAangever {
    // The key of the search in SchrijfRij. The first match counts, so a second entry with the same
    // id would never be reached.
    std::uint16_t Tuple;
    // A plain function pointer, which allows the table to be constexpr. It returns true when the
    // row was written or rightly left out, and false when a write failed.
    bool (*Schrijf)(TRijAangever& c);
};

// clang-format off
constexpr TRijSchrijverAangever RijSchrijversAangever[] = {
    {X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification, rijImmovablePropertyInConnectionWithResultFromActivities},
    {X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification, rijAssetsOtherInConnectionWithResultFromOtherActivities},
    {X::DebtsInConnectionWithResultFromActivitiesSpecification, rijDebtsInConnectionWithResultFromActivities},
    {X::PresentWorkSpecification, rijPresentWork},
    {X::RedemptionAnnuitiesCoveredByWagetaxSpecification, rijRedemptionAnnuitiesCoveredByWagetax},
    {X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification, rijPremiumsSettlementOldAgeReserveDiscontinuationProfit},
    {X::PreviousWorkSpecification, rijPreviousWork},
    {X::CommutingExpensesTaxDeductionSpecification, rijCommutingExpensesTaxDeduction},
    {X::PremiumsAnnuitiesSpecification, rijPremiumsAnnuities},
    {X::PremiumsPrivateInsurancePoliciesSpecification, rijPremiumsPrivateInsurancePolicies},
    {X::CapitalInsuranceNotExemptedPartSpecification, rijCapitalInsuranceNotExemptedPart},
    {X::AssetsOtherSpecification, rijAssetsOther},
    {X::DebtsOtherPropertySpecification, rijDebtsOtherProperty},
    {X::OwnHouseDebtSpecification, rijOwnHouseDebt},
    {X::OwnHouseDisposedRestDebtSpecification, rijOwnHouseDisposedRestDebt},
    {X::OwnHousePrincipalResidenceObjectSpecification, rijOwnHousePrincipalResidenceObject},
    {X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification, rijPreservedIncomeCapitalInsuranceOwnHouseEmigration},
    {X::PreservedIncomeProvisionsClaimSpecification, rijPreservedIncomeProvisionsClaim},
    {X::PreservedIncomeSpecification, rijPreservedIncome},
    {X::SharesSubstantialInterestSpecification, rijSharesSubstantialInterest},
    {X::StockSpecification, rijStock},
    {X::TaxationElsewhereBox1IncomeWageAndPensionSpecification, rijTaxationElsewhereBox1IncomeWageAndPension},
    {X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification, rijTaxationElsewhereBox1IncomeSportsmenAndArtists},
    {X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification, rijTaxationElsewhereBox1IncomeDividendInterestAndRoyalties},
    {X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification, rijTaxationElsewhereBox1IncomeOtherExemptionMethod},
    {X::TaxationElsewhereBox2IncomeSpecification, rijTaxationElsewhereBox2Income},
    {X::TaxationElsewhereBox3SetoffSpecification, rijTaxationElsewhereBox3Setoff},
    {X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification, rijTaxationElsewhereBox3ImmovablePropertyDeduction},
    {X::TrustCapitalSpecification, rijTrustCapital},
    {X::WeekendExpensesDisabledPersonsSpecification, rijWeekendExpensesDisabledPersons},
    {X::AgriculturalLandPrivateWithdrawalSpecification, rijAgriculturalLandPrivateWithdrawal},
    {X::LandDisposalSpecification, rijLandDisposal},
    {X::BusinessAssetEnvironmentalEnergyInvestmentSpecification, rijBusinessAssetEnvironmentalEnergyInvestment},
    {X::CarPrivateUseSpecification, rijCarPrivateUse},
    {X::DoubleTaxationAvoidanceSetoffMethodSpecification, rijDoubleTaxationAvoidanceSetoffMethod},
    {X::ForeignTaxExemptionMethodProfitSpecification, rijForeignTaxExemptionMethodProfit},
    {X::PrivateUseHouseAdditionSpecification, rijPrivateUseHouseAddition},
    {X::PrivateWithdrawalInKindGoodsSpecification, rijPrivateWithdrawalInKindGoods},
    {X::SeafaringProfitSpecification, rijSeafaringProfit},
    {X::GiftsCulturalCentrePeriodicSpecification, rijGiftsCulturalCentrePeriodic},
    {X::GiftsOtherPeriodicSpecification, rijGiftsOtherPeriodic},
};
// clang-format on

}  // namespace

// Looks for the tuple first in the table of shapes and then in the table of writers. Being listed
// in the shapes therefore takes precedence, and a tuple moved to its own writer has to be removed
// there.
bool TIDeclDJ::SchrijfRij(int Rij, std::uint16_t Tuple) {
    // Starts as false for each row and is handed to the writer, so it must be declared before it
    // and outlive it.
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    // Taken by reference, so that a text filled in by a writer ends up in the table and not in a
    // copy. Rij counts from 1.
    TSpecificatie& r = rijAangever(Rij);
    // A linear search through a short table. The shape found goes to schrijfVormRijAangever, which
    // needs only the writer and the row.
    for (const TRijVormAangever& v : RijVormenAangever)
        if (v.Tuple == Tuple) return schrijfVormRijAangever(w, v, r);
    // Filled by position, so the order must remain that of the members of TRijAangever. It holds
    // references to locals of this method and must not be kept after the call.
    TRijAangever c{*this, w, r, Tuple};
    // The writer found decides on the return value; the search does not go on after a failed
    // write.
    for (const TRijSchrijverAangever& s : RijSchrijversAangever)
        if (s.Tuple == Tuple) return s.Schrijf(c);
    // An id in neither table is a mistake in the program and not in the data, so it is an
    // exception and not false. The name of the tuple in the text shows which entry is needed.
    throw rt::Exception("TIDeclDJ.SchrijfRij: geen rijschrijver voor " + XbrlNaam(Tuple));
}

// Writes loan k of person Wie. k counts from 1 and Wie is 0 or 1; Wie need not be the person of
// this declaration, which matters for the debt further down. The members follow one fixed order,
// interrupted where a choice depends on the country, the form of redemption or the currency.
bool TIDeclDJ::SchrijfLening(int k, int Wie) {
    namespace L = XbrlEl;
    constexpr std::uint16_t t = L::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification;
// Pastes the last part of an element name onto the long common prefix, so VIT_LENING_EL(LoanSum)
// names the element ending in LoanSum. It relies on the alias L of this method and is removed
// again at the end.
#define VIT_LENING_EL(n) L::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_OwnHouseDebtDeductibleInterestOtherThanTaxAdministration##n
    // A person outside 0 and 1 is stopped here, before it is used as an index.
    const int p = rt::checked::index(Wie, 0, 1);
    // k is checked against 1 to LeningenPerPersoon and then lowered by one, as the list counts
    // from 0: loan 1 is element 0.
    TLeningRegel r{Leningenlijst[static_cast<std::size_t>(p)].at(static_cast<std::size_t>(rt::checked::index(k, 1, LeningenPerPersoon) - 1))};
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    using R = TLeningRegel;
    // The benefit gets a marker, as no loan field is read for it. The end date is written before
    // the start date.
    if (!w.Push(t) || !w.Bedrag(VIT_LENING_EL(LoanBenefit), XbrlGetalMarker) ||
        !w.Tekst(VIT_LENING_EL(LoanDescription), r.Tekst(R::Omschrijving)) ||
        !w.Decimaal(VIT_LENING_EL(LoanInterestRate), r.Rente(), true) ||
        !w.Tekst(VIT_LENING_EL(LoanNumber), r.Tekst(R::Nummer)) ||
        !w.Datum(VIT_LENING_EL(LoanPeriodEndDate), r.Tekst(R::Einddatum)) ||
        !w.Datum(VIT_LENING_EL(LoanPeriodStartDate), r.Tekst(R::Begindatum)))
        return false;
    // Kept because it is used twice: to choose the number of the lender and as the country of the
    // address.
    const AnsiString land = r.Tekst(R::Land);
    // No country counts as the Netherlands, and the code is compared without regard to case, so
    // "nld" does too. Spaces are not removed here, unlike with the currency below.
    const bool nederland = land.empty() || rt::upperCase(land) == "NLD";
    // One of two elements is written: the identification number for a Dutch lender, or the foreign
    // tax number for another. If the chosen field is empty, the other one is not used instead.
    if (!(nederland ? w.Tekst(VIT_LENING_EL(LoanProviderIdentificationNumber), r.Tekst(R::Bsn))
                    : w.Tekst(VIT_LENING_EL(LoanProviderTINAbroad), r.Tekst(R::Tin))))
        return false;
    // The loan keeps one address line: the house number and its addition have no field of their own.
    VulXbrlAdres(r.Tekst(R::Adres), "", "", r.Tekst(R::Postcode),
                 r.Tekst(R::Plaats), land);
    // Uses the address record filled just above, so nothing that fills an address may come between
    // them. The initials and the surname follow the address.
    if (!schrijfAdresAangever(w, LeningAdresAangever) ||
        !w.Tekst(VIT_LENING_EL(LoanProviderInitials), r.Tekst(R::Voorletters)) ||
        !w.Tekst(VIT_LENING_EL(LoanProviderSurname), r.Tekst(R::Naam)))
        return false;
    // The form of redemption is one letter, compared exactly with "a", "l" and "r".
    const AnsiString vorm = r.Tekst(R::Vorm);
    // Only the element that fits the letter is written, with "j"; the others are left out instead
    // of being answered with no. For "l" the linear element alone appears, and for an empty or
    // different letter none of the three.
    if ((vorm == "a" && !w.JN(VIT_LENING_EL(LoanRedemptionInstalment), "j")) ||
        (vorm == "l" && !w.JN(VIT_LENING_EL(LoanRedemptionLinear), "j")) ||
        (vorm == "r" && !w.JN(VIT_LENING_EL(LoanRedemptionOther), "j", true)))
        return false;
    // The debt becomes 0 when the loan is the other person's and HeeftItem2 holds. For person 0, a
    // loan with Wie 1 and a debt of 150000 is then written with 0; if HeeftItem2 does not hold,
    // 150000 remains. The other amounts of the loan are not affected.
    const long double schuld = p != Persoon() && HeeftItem2() ? 0 : r.Bedrag(R::Eigenwoningschuld);
    // The principal, the balance at the end, the debt just determined and the interest paid, each
    // for its own element.
    if (!w.Bedrag(VIT_LENING_EL(LoanSum), r.Bedrag(R::Hoofdsom)) ||
        !w.Bedrag(VIT_LENING_EL(LoanSumBalance), r.Bedrag(R::StandEinde), true) ||
        !w.Bedrag(VIT_LENING_EL(OwnHouseDebt), schuld, true) ||
        !w.Bedrag(VIT_LENING_EL(OwnHouseDebtDeductibleInterest), r.Bedrag(R::BetaaldeRente), true))
        return false;
    // Spaces and case are removed first, so " eur " is recognised as EUR.
    const AnsiString munt = rt::upperCase(rt::trim(r.Tekst(R::Munt)));
    // Without a currency, or with euros, the two amounts in original currency are left out.
    if (!munt.empty() && munt != "EUR") {
        // From this call until OriginalCurrencyEnd the amounts belong to the currency of the loan,
        // so only the two amounts in that currency may be written in between.
        OriginalCurrencyStart(munt);
        // The result is kept instead of returned at once, because the currency must be ended after
        // a failure too.
        const bool ok = w.Bedrag(VIT_LENING_EL(LoanSumBalanceOriginalCurrency), r.Bedrag(R::StandMunt)) &&
                        w.Bedrag(VIT_LENING_EL(LoanSumOriginalCurrency), r.Bedrag(R::HoofdsomMunt));
        // Called on both outcomes. Returning before this would leave the currency of the loan in
        // force for what is written later.
        OriginalCurrencyEnd();
        if (!ok) return false;
    }
#undef VIT_LENING_EL
    return w.Pull(t);
}

// Writes study year k (from 1) with the periods that belong to it as tuples within its own tuple.
bool TIDeclDJ::SchrijfStudiejaar(int k) {
    constexpr std::uint16_t t = X::LoanFinalStudyYearDataSpecification;
    const int P = Persoon();
    // The number is checked as 1-based and passed on 0-based. The totals of the year are ready in
    // j, so nothing is added up here.
    const TStudiejaarTotaal j = LeesStudieJaar(P, rt::checked::index(k, 1, StudieJarenPerPersoon) - 1);
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    if (!w.Push(t)) return false;
    // The smallest amount must be positive; otherwise the year gives an empty tuple, without its
    // periods.
    if (j.Kleinste > 0) {
        // The deductible amount is j.Kleinste, next to the total of the fixed amounts and the
        // amount entered.
        if (!w.Bedrag(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearDataDeductableAmount, j.Kleinste) ||
            !w.Bedrag(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearDataForfaitAmountTotal, j.SomBedragen) ||
            !w.Bedrag(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearDataLoanFinalAmount, j.SomIngevuld) ||
            !w.Tekst(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearDataStudyYear, j.JaarTekst))
            return false;
        // Goes through all periods of the person and writes those of this year. If periods 1 and 4
        // belong to it, they are written in that order and the rest are skipped. Reading counts
        // from 0, hence i - 1, while SchrijfStudieperiode expects i itself and reads the period
        // again.
        for (int i = 1; i <= StudiePeriodenPerPersoon; ++i)
            if (LeesStudiePeriode(P, i - 1).Studiejaar == j.Jaar && !SchrijfStudieperiode(i)) return false;
    }
    // Closed only after the periods, since they have to lie inside this tuple.
    return w.Pull(t);
}

// Called by SchrijfStudiejaar while the tuple of the year is open; the id in t is a member of that
// tuple, so it has no place on its own.
bool TIDeclDJ::SchrijfStudieperiode(int i) {
    constexpr std::uint16_t t = X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearPeriodSpecification;
    const TStudieRij r = LeesStudiePeriode(Persoon(), rt::checked::index(i, 1, StudiePeriodenPerPersoon) - 1);
    // The period has a flag and writer of its own. A failure reaches the year through the return
    // value.
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    if (!w.Push(t)) return false;
    // A period without a positive amount is opened and closed without members, so its dates and
    // training type are left out.
    if (r.Bedrag > 0) {
        // Filled by OpleidingTekst from the code of the period; the element gets this text and not
        // the code itself.
        AnsiString opleiding;
        OpleidingTekst(r.Code, opleiding);
        // The order is end date, amount, start date and training type, so the two dates do not
        // stand next to each other.
        if (!w.Datum(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearPeriodSpecification_LoanFinalStudyYearPeriodEndDate,
                     r.Einddatum) ||
            !w.Bedrag(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearPeriodSpecification_LoanFinalStudyYearPeriodForfaitAmount,
                      r.Bedrag) ||
            !w.Datum(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearPeriodSpecification_LoanFinalStudyYearPeriodStartDate,
                     r.Begindatum) ||
            !w.Tekst(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearPeriodSpecification_LoanFinalStudyYearPeriodTrainingType,
                     opleiding))
            return false;
    }
    return w.Pull(t);
}
