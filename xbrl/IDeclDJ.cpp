#include "xbrl/IDeclDJ.h"

#include <array>
#include <span>

#include "calculation/Belastingplicht.h"
#include "calculation/Biljetsoort.h"
#include "calculation/Dienstnamen.h"
#include "calculation/Kolommen.h"
#include "calculation/KopRecords.h"
#include "calculation/Lijfrente.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/LeningRegel.h"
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
#include "xbrl/XbrlDefs_Burg.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

namespace X = XbrlEl;

constexpr std::string_view AangeverJaar = "2020";

// The members of the two address tuples under one parent tuple.
struct TAdresLedenAangever {
    std::uint16_t Buitenland, StraatB, HuisnummerB, PostcodeB, PlaatsB, LandB;
    std::uint16_t Binnenland, Huisletter, Toevoeging, Huisnummer, Plaats, Postcode, Straat;
};

constexpr TAdresLedenAangever ErfgenamenAdresAangever = {
    X::TaxpayerHeirsRepresentativePresentation_AddressAbroadPresentation,
    X::TaxpayerHeirsRepresentativePresentation_AddressAbroadPresentation_StreetNameAbroad,
    X::TaxpayerHeirsRepresentativePresentation_AddressAbroadPresentation_HouseNumberAbroad,
    X::TaxpayerHeirsRepresentativePresentation_AddressAbroadPresentation_PostalCodeAbroad,
    X::TaxpayerHeirsRepresentativePresentation_AddressAbroadPresentation_PlaceOfResidenceAbroad,
    X::TaxpayerHeirsRepresentativePresentation_AddressAbroadPresentation_CountryCodeISO,
    X::TaxpayerHeirsRepresentativePresentation_AddressPresentation,
    X::TaxpayerHeirsRepresentativePresentation_AddressPresentation_HouseLetterNL,
    X::TaxpayerHeirsRepresentativePresentation_AddressPresentation_HouseNumberAddition,
    X::TaxpayerHeirsRepresentativePresentation_AddressPresentation_HouseNumberNL,
    X::TaxpayerHeirsRepresentativePresentation_AddressPresentation_PlaceOfResidenceNL,
    X::TaxpayerHeirsRepresentativePresentation_AddressPresentation_PostalCodeNL,
    X::TaxpayerHeirsRepresentativePresentation_AddressPresentation_StreetNameNL,
};

// clang-format off
constexpr TAdresLedenAangever HoofdverblijfAdresAangever = {
    X::OwnHousePrincipalResidenceObjectSpecification_AddressAbroadPresentation, X::OwnHousePrincipalResidenceObjectSpecification_AddressAbroadPresentation_StreetNameAbroad, X::OwnHousePrincipalResidenceObjectSpecification_AddressAbroadPresentation_HouseNumberAbroad,
    X::OwnHousePrincipalResidenceObjectSpecification_AddressAbroadPresentation_PostalCodeAbroad, X::OwnHousePrincipalResidenceObjectSpecification_AddressAbroadPresentation_PlaceOfResidenceAbroad, X::OwnHousePrincipalResidenceObjectSpecification_AddressAbroadPresentation_CountryCodeISO,
    X::OwnHousePrincipalResidenceObjectSpecification_AddressPresentation, X::OwnHousePrincipalResidenceObjectSpecification_AddressPresentation_HouseLetterNL, X::OwnHousePrincipalResidenceObjectSpecification_AddressPresentation_HouseNumberAddition, X::OwnHousePrincipalResidenceObjectSpecification_AddressPresentation_HouseNumberNL,
    X::OwnHousePrincipalResidenceObjectSpecification_AddressPresentation_PlaceOfResidenceNL, X::OwnHousePrincipalResidenceObjectSpecification_AddressPresentation_PostalCodeNL, X::OwnHousePrincipalResidenceObjectSpecification_AddressPresentation_StreetNameNL,
};

constexpr TAdresLedenAangever PriveWoningAdresAangever = {
    X::PrivateUseHouseAdditionSpecification_AddressAbroadPresentation, X::PrivateUseHouseAdditionSpecification_AddressAbroadPresentation_StreetNameAbroad, X::PrivateUseHouseAdditionSpecification_AddressAbroadPresentation_HouseNumberAbroad,
    X::PrivateUseHouseAdditionSpecification_AddressAbroadPresentation_PostalCodeAbroad, X::PrivateUseHouseAdditionSpecification_AddressAbroadPresentation_PlaceOfResidenceAbroad, X::PrivateUseHouseAdditionSpecification_AddressAbroadPresentation_CountryCodeISO,
    X::PrivateUseHouseAdditionSpecification_AddressPresentation, X::PrivateUseHouseAdditionSpecification_AddressPresentation_HouseLetterNL, X::PrivateUseHouseAdditionSpecification_AddressPresentation_HouseNumberAddition, X::PrivateUseHouseAdditionSpecification_AddressPresentation_HouseNumberNL,
    X::PrivateUseHouseAdditionSpecification_AddressPresentation_PlaceOfResidenceNL, X::PrivateUseHouseAdditionSpecification_AddressPresentation_PostalCodeNL, X::PrivateUseHouseAdditionSpecification_AddressPresentation_StreetNameNL,
};

// clang-format on

// clang-format off
constexpr TAdresLedenAangever LeningAdresAangever = {
    X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressAbroadPresentation, X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressAbroadPresentation_StreetNameAbroad, X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressAbroadPresentation_HouseNumberAbroad,
    X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressAbroadPresentation_PostalCodeAbroad, X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressAbroadPresentation_PlaceOfResidenceAbroad, X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressAbroadPresentation_CountryCodeISO,
    X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressPresentation, X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressPresentation_HouseLetterNL, X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressPresentation_HouseNumberAddition, X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressPresentation_HouseNumberNL,
    X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressPresentation_PlaceOfResidenceNL, X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressPresentation_PostalCodeNL, X::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressPresentation_StreetNameNL,
};
// clang-format on

// clang-format off
constexpr TAdresLedenAangever OntvangerAdresAangever = {
    X::MaintenanceObligationPaidPersonSpecification_AddressAbroadPresentation, X::MaintenanceObligationPaidPersonSpecification_AddressAbroadPresentation_StreetNameAbroad, X::MaintenanceObligationPaidPersonSpecification_AddressAbroadPresentation_HouseNumberAbroad,
    X::MaintenanceObligationPaidPersonSpecification_AddressAbroadPresentation_PostalCodeAbroad, X::MaintenanceObligationPaidPersonSpecification_AddressAbroadPresentation_PlaceOfResidenceAbroad, X::MaintenanceObligationPaidPersonSpecification_AddressAbroadPresentation_CountryCodeISO,
    X::MaintenanceObligationPaidPersonSpecification_AddressPresentation, X::MaintenanceObligationPaidPersonSpecification_AddressPresentation_HouseLetterNL, X::MaintenanceObligationPaidPersonSpecification_AddressPresentation_HouseNumberAddition, X::MaintenanceObligationPaidPersonSpecification_AddressPresentation_HouseNumberNL,
    X::MaintenanceObligationPaidPersonSpecification_AddressPresentation_PlaceOfResidenceNL, X::MaintenanceObligationPaidPersonSpecification_AddressPresentation_PostalCodeNL, X::MaintenanceObligationPaidPersonSpecification_AddressPresentation_StreetNameNL,
};
// clang-format on

// The address record (VulXbrlAdres) into the address tuple that matches it.
bool schrijfAdresAangever(TAangeverSchrijver& w, const TAdresLedenAangever& a) {
    const TXbrlAdres& r = XbrlAdres;
    if (!r.binnenland)
        return w.Push(a.Buitenland) && w.Tekst(a.StraatB, r.straatbuitenland) &&
               w.Tekst(a.HuisnummerB, r.huisnummerbuitenland) && w.Tekst(a.PostcodeB, r.postcodebuitenland) &&
               w.Tekst(a.PlaatsB, r.plaatsbuitenland) && w.Tekst(a.LandB, r.landcode) && w.Pull(a.Buitenland);
    return w.Push(a.Binnenland) && w.Tekst(a.Huisletter, XbrlTekstMarker) && w.Tekst(a.Toevoeging, r.toevoeging) &&
           w.Bedrag(a.Huisnummer, r.huisnummer) && w.Tekst(a.Plaats, r.plaats) && w.Tekst(a.Postcode, r.postcode) &&
           w.Tekst(a.Straat, r.straat) && w.Pull(a.Binnenland);
}

bool isJAangever(std::string_view Code) { return Code == "j"; }

TSpecificatie& rijAangever(int Rij) {
    return Specificatietabel.at(static_cast<std::size_t>(rt::checked::index(Rij, 1, SpecMaximum)));
}

// A row tuple of one text and one amount: A always both, B an empty tuple for a zero column, S nothing
// for a zero column.
struct TRijVormAangever {
    std::uint16_t Tuple, Tekst, Bedrag;
    int Kolom;
    char Vorm;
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
    const std::int32_t bedrag = r.Bedrag[static_cast<std::size_t>(v.Kolom)];
    if (v.Vorm == 'S' && bedrag == 0) return true;
    // The agricultural deviation needs a description; the row keeps the one it was given.
    if (v.Tuple == X::NationalAgriculturalStandardsDeviationSpecification && r.Tekst[1].empty()) r.Tekst[1] = "xx";
    if (!w.Push(v.Tuple)) return false;
    if (v.Vorm != 'B' || bedrag != 0) {
        const bool ok = v.BedragEerst ? w.Bedrag(v.Bedrag, bedrag) && w.Tekst(v.Tekst, r.Tekst[1])
                                      : w.Tekst(v.Tekst, r.Tekst[1]) && w.Bedrag(v.Bedrag, bedrag);
        if (!ok) return false;
    }
    return w.Pull(v.Tuple);
}

// The periodic gifts, cultural or other: one shape with their own members.
struct TGiftLedenAangever {
    std::uint16_t Tuple, Omschrijving, Bedrag, Identificatie, FiscaalNummer, Transactie;
};

constexpr TGiftLedenAangever GiftenCultureelAangever = {
    X::GiftsCulturalCentrePeriodicSpecification,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodicDescription,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodic,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodicIdentificationNumber,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodicTaxIdentificationNumber,
    X::GiftsCulturalCentrePeriodicSpecification_GiftsCulturalCentrePeriodicTransactionNumber};
constexpr TGiftLedenAangever GiftenOverigAangever = {
    X::GiftsOtherPeriodicSpecification,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodicDescription,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodic,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodicIdentificationNumber,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodicTaxIdentificationNumber,
    X::GiftsOtherPeriodicSpecification_GiftsOtherPeriodicTransactionNumber};

bool schrijfGiftAangever(TAangeverSchrijver& w, const TGiftLedenAangever& g, const TSpecificatie& r) {
    if (!w.Push(g.Tuple)) return false;
    if (r.Bedrag[3] != 0) {
        if (!w.Tekst(g.Omschrijving, r.Tekst[1]) || !w.Bedrag(g.Bedrag, r.Bedrag[3])) return false;
        // A number that fails the eleven test would make the whole message refused: only it is left out.
        if (IsElfProefNummer(r.Tekst[3]) && !w.Tekst(g.Identificatie, r.Tekst[3])) return false;
        if (!w.Tekst(g.FiscaalNummer, r.Tekst[4])) return false;
        if (!w.Bedrag(g.Transactie, static_cast<long double>(GeheelDeelInt64(r.Tekst[2])), true)) return false;
    }
    return w.Pull(g.Tuple);
}

}  // namespace

// ---- The guard

bool TAangeverSchrijver::Uitslag(bool Ok) {
    if (!Ok) mislukt_ = true;
    return Ok;
}

bool TAangeverSchrijver::Tekst(std::uint16_t Element, std::string_view Waarde, bool Force) {
    return !mislukt_ && Uitslag(t_.WriteText(Waarde, true, Element, Force));
}

bool TAangeverSchrijver::JN(std::uint16_t Element, std::string_view Waarde, bool Force) {
    return !mislukt_ && Uitslag(t_.WriteJN(Waarde, true, Element, Force));
}

bool TAangeverSchrijver::Datum(std::uint16_t Element, std::string_view Waarde) {
    return !mislukt_ && Uitslag(t_.WriteDate(Waarde, true, Element));
}

bool TAangeverSchrijver::Bedrag(std::uint16_t Element, long double Waarde, bool Force, bool Cond) {
    return !mislukt_ && Uitslag(t_.WriteInt(Cond, Element, Waarde, Force));
}

bool TAangeverSchrijver::BedragVJ(std::uint16_t Element, long double Waarde, bool Force, bool Cond) {
    return !mislukt_ && Uitslag(t_.WriteIntVJ(Cond, Element, Waarde, Force));
}

bool TAangeverSchrijver::Perc(std::uint16_t Element, long double Waarde, bool Force) {
    return !mislukt_ && Uitslag(t_.WritePerc(true, Element, Waarde, Force));
}

bool TAangeverSchrijver::Decimaal(std::uint16_t Element, long double Waarde, bool Force) {
    return !mislukt_ && Uitslag(t_.WriteDecimal(true, Element, Waarde, Force));
}

bool TAangeverSchrijver::Push(std::uint16_t Element) { return !mislukt_ && Uitslag(t_.Push(Element, "")); }

bool TAangeverSchrijver::Pull(std::uint16_t Element) { return !mislukt_ && Uitslag(t_.Pull(Element)); }

bool TAangeverSchrijver::Rij(int Rij, std::uint16_t Tuple) { return !mislukt_ && Uitslag(t_.SchrijfRij(Rij, Tuple)); }

// ---- The tuple set

TIDeclDJ::TIDeclDJ() : TXBRL_ICust('A') { TaxData()->SetContextPrefix("IDecl"); }

bool TIDeclDJ::Fill() { return VulAangever(0); }

bool TIDeclDJ::VulAangever(std::uint16_t Tuple) {
    Staat = TAangeverVulStaat{};
    TAangeverVulStaat& S = Staat;
    S.P = Persoon();
    const std::size_t p = static_cast<std::size_t>(S.P);
    S.E = BerekeningsVariant.at(p) == 1 ? 2 : S.P;
    S.Periodeteken = IsMBiljet.at(p) ? 12 : 0;
    TAangeverSchrijver w(*this, S.Mislukt);
    if (!w.Push(Tuple)) return false;
    if (!VulOpening(S) || !VulBox1(S) || !VulWoningBox2Box3(S) || !VulAftrekKortingen(S) || !VulBuitenlandWinst(S))
        return false;
    if (!w.Pull(Tuple)) return false;
    S.Afgesloten = true;
    return true;
}

AnsiString TIDeclDJ::BerichtSoort() const {
    const int p = Persoon();
    switch (Waarde(674, 0)) {
    case 7: return IsMBiljetMetWinst(p) ? "66" : "63";
    case 6: return IsCBiljetMetWinst(p) ? "53" : "52";
    default: return IsWinstaangifte(p) ? "64" : "62";
    }
}

int TIDeclDJ::KolomKeuze(std::int32_t A, std::int32_t B) {
    const bool a = A >= 2500, b = B >= 2500;
    return a && b ? 23 : b ? 3 : a ? 2 : 0;
}

AnsiString TIDeclDJ::VerzondenTelefoon(int Persoon) {
    const AnsiString& keuze = PersoonsCode(Persoon, 12008);
    if (keuze == "t") return PersoonsTekst(Persoon, 10024);
    if (keuze == "w") return PersoonsTekst(Persoon, 10025);
    if (keuze == "m") return PersoonsTekst(Persoon, 10117);
    return {};
}

bool TIDeclDJ::Vraagvlag(const TAangeverVulStaat& S, int k) const {
    const std::size_t p = static_cast<std::size_t>(S.P);
    return BiljetOnderdelen.at(static_cast<std::size_t>(BerekeningsVariant.at(p))).at(p).at(
        static_cast<std::size_t>(rt::checked::index(k, 0, 67)));
}

bool TIDeclDJ::SchrijfWoonland(int k) {
    const int P = Persoon();
    const int i = rt::checked::index(k, 0, 3);
    const AnsiString& land = PersoonsTekst(P, 10151 + i);
    if (land.empty()) return true;
    const AnsiString& periode = PersoonsTekst(P, 10159 + i);
    // The dates are not checked here: an impossible one becomes a message of the date writer.
    return Push(X::ResidenceForeignCountrySpecification, "") &&
           WriteDate(PeriodeEindeMetJaar(periode, AangeverJaar), true,
                     X::ResidenceForeignCountrySpecification_CountryResidenceEndDate) &&
           WriteDate(PeriodeBeginMetJaar(periode, AangeverJaar), true,
                     X::ResidenceForeignCountrySpecification_CountryResidenceStartDate) &&
           WriteText(land, true, X::ResidenceForeignCountrySpecification_ResidenceForeignCountryCountryCodeISO, false) &&
           Pull(X::ResidenceForeignCountrySpecification);
}

bool TIDeclDJ::VulOpening(TAangeverVulStaat& S) {
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);
    const TKantoorgegevens& k = Kantoorgegevens;
    if (!w.Tekst(X::TaxReturnMessageType, BerichtSoort())) return false;
    if (!w.Tekst(X::SoftwarePackageName, SoftwarePakket)) return false;
    if (!w.Tekst(X::SoftwarePackageVersion, SoftwareCodeVersie)) return false;
    if (!w.Tekst(X::SoftwareSupplierCode, Builder->Instellingen.Leverancierscode)) return false;
    if (!w.Tekst(X::SoftwareVendorAccountNumber, Builder->Instellingen.Leveranciersnummer)) return false;
    if (!w.Push(X::ProfessionalAssociationForTaxServiceProvidersSpecification) ||
        !w.Tekst(X::ProfessionalAssociationForTaxServiceProvidersSpecification_ProfessionalAssociationForTaxServiceProvidersName,
                 XbrlTekstMarker) ||
        !w.Pull(X::ProfessionalAssociationForTaxServiceProvidersSpecification))
        return false;
    if (!rt::trim(k.VerzendVoorletters).empty() && !rt::trim(k.VerzendAchternaam).empty()) {
        if (!w.Tekst(X::TaxConsultantInitials, TrimEnKap(k.VerzendVoorletters, 10)) ||
            !w.Tekst(X::TaxConsultantPrefix, TrimEnKap(k.VerzendTussenvoegsels, 10)) ||
            !w.Tekst(X::TaxConsultantSurname, k.VerzendAchternaam))
            return false;
    }
    AnsiString becon1, becon2;
    GeldigeBeconNummers(k.KantoorBecon, k.VerzendBecon, becon1, becon2);
    if (!w.Tekst(X::TaxConsultantTelephoneNumber, Telefoonnummer(k.VerzendTelefoon)) ||
        !w.Tekst(X::TaxConsultantNumber, becon1) || !w.Tekst(X::IntermediaryTaxConsultantNumber, becon2) ||
        !w.Tekst(X::PrefilledTaxReturnIncomeUseWatermark, XbrlTekstMarker))
        return false;
    if (!w.Datum(X::DateOfBirth, PersoonsTekst(P, 10027)) ||
        !w.Tekst(X::Initials, TrimEnKap(PersoonsTekst(P, 10114), 10)) ||
        !w.Tekst(X::Prefix, TrimEnKap(PersoonsTekst(P, 10115), 10)) || !w.Tekst(X::Surname, PersoonsTekst(P, 10021)) ||
        !w.Tekst(X::TelephoneNumber, Telefoonnummer(VerzondenTelefoon(P))))
        return false;

    // Residence abroad and qualification.
    if (IsBuitenlands.at(p)) {
        AnsiString datum;
        if (IsMBiljet.at(p)) {
            const std::uint16_t el = Emigratie ? X::EmigrationDate : X::ImmigrationDate;
            ControleerDatum(PersoonsTekst(P, 10155), el, datum);
            if (!w.Datum(el, datum)) return false;
        }
        for (int i = 0; i < 4; ++i)
            if (!w.Goed() || !SchrijfWoonland(i)) {
                S.Mislukt = true;
                return false;
            }
        const bool code12081 = isJAangever(PersoonsCode(P, 12081));
        const bool code12004 = isJAangever(PersoonsCode(P, 12004));
        if (!w.Tekst(X::NationalityCode, PersoonsTekst(P, 10156)) ||
            !w.JN(X::ForeignerPartTaxYearSocialInsuranceContributionsPayableExists, Waarde(682, 0) == 1 ? "n" : "j") ||
            !w.JN(X::ForeignerPartTaxYearTaxpayerExists, PersoonsCode(P, 12081), true))
            return false;
        if (code12081 && !w.JN(X::QualifyingForeignTaxpayerResidentCountry, PersoonsCode(P, 12004))) return false;
        if (code12081 && code12004 && !w.JN(X::QualifyingForeignTaxpayer, JaNee(IsKwalificerend.at(p)))) return false;
        if (code12081 && (!code12004 || !IsKwalificerend.at(p)) &&
            !w.JN(X::ResidentCountryQualificationNonDiscrimination, JaNee(isJAangever(PersoonsCode(P, 12077)))))
            return false;
        const AnsiString& periode = PersoonsTekst(P, 10014);
        if (!periode.empty() &&
            (!w.Datum(X::TaxCreditsTaxpayerPeriodEndDate, PeriodeEindeMetJaar(periode, AangeverJaar)) ||
             !w.Datum(X::TaxCreditsTaxpayerPeriodStartDate, PeriodeBeginMetJaar(periode, AangeverJaar))))
            return false;
    }

    if (!(IsCBiljet.at(p) && !IsPartnerSituatieCode(P)) && !VulPartnersituatie(S, w)) return false;

    // The heirs' representative, from the filer's particulars.
    if ((Waarde(674, 0) == 5 || Waarde(2, 0) != 0) && !PersoonsTekst(0, 10121).empty() &&
        !PersoonsTekst(0, 10123).empty()) {
        constexpr std::uint16_t t = X::TaxpayerHeirsRepresentativePresentation;
        const AnsiString& keuze = PersoonsCode(0, 12108);
        const AnsiString telefoon = keuze == "t"   ? PersoonsTekst(0, 10126)
                                    : keuze == "w" ? PersoonsTekst(0, 10127)
                                    : keuze == "m" ? PersoonsTekst(0, 10128)
                                                   : AnsiString();
        if (!w.Push(t) ||
            !w.Tekst(X::TaxpayerHeirsRepresentativePresentation_TaxpayerHeirsRepresentativeInitials,
                     TrimEnKap(PersoonsTekst(0, 10121), 10)) ||
            !w.Tekst(X::TaxpayerHeirsRepresentativePresentation_TaxpayerHeirsRepresentativePrefix,
                     TrimEnKap(PersoonsTekst(0, 10122), 10)) ||
            !w.Tekst(X::TaxpayerHeirsRepresentativePresentation_TaxpayerHeirsRepresentativeSurname,
                     PersoonsTekst(0, 10123)))
            return false;
        if (!telefoon.empty() &&
            !w.Tekst(X::TaxpayerHeirsRepresentativePresentation_TaxpayerHeirsRepresentativeTelephoneNumber,
                     Telefoonnummer(telefoon)))
            return false;
        VulXbrlAdres(PersoonsTekst(0, 10131), PersoonsTekst(0, 10132), PersoonsTekst(0, 10133),
                     PersoonsTekst(0, 10134), PersoonsTekst(0, 10135), PersoonsTekst(0, 10139));
        if (!schrijfAdresAangever(w, ErfgenamenAdresAangever) || !w.Pull(t)) return false;
    }

    return w.Datum(X::YoungestChildDateOfBirth, PersoonsTekst(P, 10038));
}

bool TIDeclDJ::SchrijfHuwelijk(TAangeverSchrijver& w) {
    switch (Partnersituatie) {
    case 1: return w.JN(X::MarriedEntireTaxYear, "j");
    case 2:
        return w.JN(X::MarriedEntireTaxYear, "n") && w.JN(X::MarriedPartOfTaxYear, "j") &&
               w.JN(X::MarriedPartOfTaxYearEntireYearIdenticalAddress, JaNee(Woonadrescode == "a"));
    case 3: {
        if (!w.JN(X::MarriedEntireTaxYear, "n") || !w.JN(X::MarriedPartOfTaxYear, "n")) return false;
        const AnsiString voorwaarden = JaNee(Voorwaardencode == "j");
        if (!w.JN(X::UnmarriedConstraintSatisfactionPartnerTaxPurposes, voorwaarden)) return false;
        if (voorwaarden != "j") return true;
        const AnsiString heelJaar = JaNee(Woonadrescode == "a");
        if (!w.JN(X::UnmarriedConstraintEntireYearIdenticalAddress, heelJaar)) return false;
        if (heelJaar == "j") return true;
        return w.JN(X::UnmarriedConstraintPartOfYearIdenticalAddress,
                    JaNee(Woonadrescode == "b" || Woonadrescode == "c"));
    }
    default: return true;
    }
}

bool TIDeclDJ::VulPartnersituatie(TAangeverVulStaat& S, TAangeverSchrijver& w) {
    const int P = S.P;
    const int O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const std::size_t o = static_cast<std::size_t>(O);
    if (Partnersituatie == 4 || (!IsBuitenlands.at(p) && IsCBiljet.at(o) && !IsPartnerSituatieCode(O)))
        return w.JN(X::LivingTogetherSpousesExists, "n");
    if (!w.JN(X::LivingTogetherSpousesExists, "j")) return false;
    const AnsiString& periode16 = PersoonsTekst(0, 10016);
    bool merk = false;
    if (IsBuitenlands.at(p) && BuitenlandsePeriodeVlag(P)) {
        if (!w.JN(X::BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination, "j")) return false;
        // The particulars' partner answer is the message's partner marker: the person has a fiscal partner.
        if (XbrlHeeftPartner(P)) {
            if (!SchrijfHuwelijk(w)) return false;
            if (!periode16.empty() && Partnerperiode == 1 && Partnersituatie == 2) {
                AnsiString begin;
                ControleerDatum(PeriodeBeginMetJaar(periode16, AangeverJaar), X::MarriedForeignerPeriodPartOfYearStart,
                                begin);
                if (!w.Datum(X::MarriedForeignerPeriodPartOfYearStart, begin) ||
                    !w.Datum(X::MarriedForeignerPeriodPartOfYearEnd, PeriodeEindeMetJaar(periode16, AangeverJaar)))
                    return false;
            }
        }
        merk = true;
    } else if (IsBuitenlands.at(p)) {
        if (!w.JN(X::BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination, "n")) return false;
    } else {
        if (!SchrijfHuwelijk(w)) return false;
        merk = true;
    }
    if (IsMBiljet.at(p) && (Partnerperiode != 0 || Partnersituatie == 3) && !IsKwalificerendPaar()) {
        if (!BuitenlandsePeriodeVlag(P)) {
            const bool getrouwd = isJAangever(PersoonsCode(P, 12001));
            if (!w.JN(X::MigrationYearMarriedPeriod, JaNee(getrouwd))) return false;
            if (!getrouwd) {
                const bool voorwaarden = Voorwaardencode == "j";
                if (!w.JN(X::MigrationYearConstraintSatisfactionPartnerTaxPurposesPeriod, JaNee(voorwaarden)))
                    return false;
                if (voorwaarden &&
                    !w.JN(X::MigrationYearSameAddressPeriod, JaNee(isJAangever(PersoonsCode(P, 12002)))))
                    return false;
            }
        }
        if (isJAangever(PersoonsCode(P, 12003)) &&
            !w.JN(X::DomesticTaxationObligationSameEqualPeriod, JaNee(ZelfdeNLDPeriode)))
            return false;
    }
    if (Partnerperiode == 1 && merk) {
        if (!periode16.empty()) {
            AnsiString begin;
            ControleerDatum(PeriodeBeginMetJaar(periode16, AangeverJaar), X::CohabitationPeriodTaxYearStart, begin);
            if (!w.Datum(X::CohabitationPeriodTaxYearStart, begin) ||
                !w.Datum(X::CohabitationPeriodTaxYearEnd, PeriodeEindeMetJaar(periode16, AangeverJaar)))
                return false;
        }
        if (!w.JN(X::RequestEntireYearPartnerTaxPurposes,
                  JaNee(FiscaalPartnerschapStatus() == 3 || IsPartnerVoorRegeling(P))))
            return false;
    }
    if ((Partnersituatie == 1 || Partnersituatie == 2) && AlgemeneCode(11030) == "j" &&
        !PersoonsTekst(0, 10138).empty())
        return w.Datum(X::ApplicationDivorceDate, PersoonsTekst(0, 10138));
    return true;
}

bool TIDeclDJ::Rijen(TAangeverVulStaat& S, TAangeverSchrijver& w, std::string_view Rubriek, int Soort, int Periode,
                     std::uint16_t Tuple, bool Genummerd, int Tekstkeuze, std::int32_t* Aantal) {
    if (!w.Goed()) return false;
    const std::int32_t n = VerzamelSpecificaties(S.P, Tekstkeuze, Soort, Periode, false, false, 0, 99, Rubriek);
    if (Genummerd) NummerDubbeleSpecificaties();
    if (Aantal) *Aantal = n;
    for (int i = 1; i <= n; ++i)
        if (!w.Rij(i, Tuple)) return false;
    return true;
}

bool TIDeclDJ::VulBox1(TAangeverVulStaat& S) {
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);
    const int pt = S.Periodeteken;
    const auto item = [this](int n) { return static_cast<long double>(Waarde(n, 0)); };

    // 1. Income totals.
    static constexpr std::pair<std::uint16_t, int> totalen[] = {
        {X::IncomeThresholdTaxpayer, 422},
        {X::OverallIncome, 444},
        {X::SettledPersonAttachedDeductionTotalAmount, 447},
        {X::NotSettledPersonAttachedDeductionTotalAmount, 437},
        {X::ExemptedWagesInternationalOrganisationTotal, 448},
        {X::PersonAttachedDeduction, 424},
        {X::IncomeBeforePersonAttachedDeductionBox1, 449},
        {X::IncomeBeforePersonAttachedDeductionBox3, 280},
        {X::IncomeBeforePersonAttachedDeductionBox2, 193},
        {X::SettledAmountPersonAttachedDeductionBox1, 425},
        {X::SettledAmountPersonAttachedDeductionBox3, 441},
        {X::SettledAmountPersonAttachedDeductionBox2, 438},
        {X::IncomeAfterPersonAttachedDeductionBox1, 427},
        {X::IncomeAfterPersonAttachedDeductionBox3, 443},
        {X::IncomeAfterPersonAttachedDeductionBox2, 435},
    };
    for (const auto& [el, n] : totalen)
        if (!w.Bedrag(el, item(n))) return false;

    // 2. Wages and benefits.
    if (!Rijen(S, w, "0110.00", 23, pt, X::PresentWorkSpecification) ||
        !w.Bedrag(X::EmployedPersonsTaxCreditTotalAmount, item(47)) ||
        !w.Bedrag(X::IncomeEmploymentWithoutWageTax, item(43)) ||
        !Rijen(S, w, "0111.00", 12, pt, X::PreviousWorkSpecification) ||
        !Rijen(S, w, "0111.10", 12, pt, X::RedemptionAnnuitiesCoveredByWagetaxSpecification, false, 0,
               &S.Herzieningsrijen))
        return false;
    if (!IsCBiljet.at(p) &&
        (!Rijen(S, w, "0111.50", 3, 4, X::ExemptedWagesInternationalOrganisationPresentWorkSpecification) ||
         !Rijen(S, w, "0111.60", 3, 4, X::ExemptedWagesInternationalOrganisationPreviousWorkSpecification)))
        return false;
    if (!Rijen(S, w, "0115.00", 3, pt, X::IncomePresentWorkAbroadWithoutDutchWageTaxSpecification) ||
        !Rijen(S, w, "0116.00", 3, pt, X::IncomePreviousWorkAbroadWithoutDutchWageTaxSpecification))
        return false;

    // 3. Travel.
    if (Vraagvlag(S, 19)) {
        if (!w.Bedrag(X::TravelAllowanceReceivedTotalAmount, item(59)) ||
            !w.Bedrag(X::CommutingExpensesAccordingToTableTotalAmount, item(58)))
            return false;
        const std::int32_t n = VerzamelSpecificaties(P, 0, 2, pt, false, false, 0, 99, "0240.00");
        if (!MeldNegatieveBedragen(2, X::TravelAllowanceReceivedSpecification, ""))
            for (int i = 1; i <= n; ++i)
                if (!w.Rij(i, X::TravelAllowanceReceivedSpecification)) return false;
        if (!Rijen(S, w, "0220.00", 111, pt, X::CommutingExpensesTaxDeductionSpecification)) return false;
    }

    // 4. Results from other work.
    if (!w.Bedrag(X::ActivitiesWorkResultsGrossTotalAmount, item(64)) ||
        !w.Bedrag(X::ActivitiesWorkCostsTotalAmount, item(65), item(64) != 0) ||
        !w.Bedrag(X::WageTaxArtistsAndSportsProfessionals, item(63)) ||
        !Rijen(S, w, "0310.00", 3, pt, X::ActivitiesWorkResultsSpecification, true) ||
        !Rijen(S, w, "0311.00", 112, pt, X::ActivitiesWorkResultsSpecification, true) ||
        !Rijen(S, w, "0310.00", 2, pt, X::ActivitiesWorkCostsSpecification, true) ||
        !w.Bedrag(X::FictitiousActivitiesResultGrossTotalAmount, item(66)) ||
        !w.Bedrag(X::FictitiousActivitiesCostsTotalAmount, item(67), item(66) != 0) ||
        !w.Bedrag(X::FictitiousActivitiesExemptionAmount, item(60)) ||
        !Rijen(S, w, "0320.00", 3, pt, X::FictitiousActivitiesResultsSpecification, true) ||
        !Rijen(S, w, "0320.00", 2, pt, X::FictitiousActivitiesCostsSpecification, true))
        return false;

    // 5. Assets of other work.
    if (Vraagvlag(S, 22)) {
        if (!IsMBiljet.at(p) && !w.JN(X::CeasingActivitiesPartlyTransferring, JaOfLeeg(Waarde(77, 0) != 0))) return false;
        if (!w.Bedrag(X::ImmovablePropertyInConnectionWithResultsFromActivitiesTotal, item(74)) ||
            !w.BedragVJ(X::ImmovablePropertyInConnectionWithResultsFromActivitiesTotal, item(71)))
            return false;
        std::int32_t n = VerzamelSpecificatiesOmschreven(P, 0, 23, 0, 0, 99, "0330.00");
        for (int i = 1; i <= n; ++i)
            if (!w.Rij(i, X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification)) return false;
        int s = KolomKeuze(Waarde(72, 0), Waarde(75, 0));
        if (s >= 1) {
            if (!w.BedragVJ(X::AssetsOtherInConnectionWithResultFromActivitiesTotal, item(72), false, item(72) > 2499) ||
                !w.Bedrag(X::AssetsOtherInConnectionWithResultFromActivitiesTotal, item(75), false, item(75) > 2499))
                return false;
            n = VerzamelSpecificatiesOmschreven(P, 0, s, 0, 0, 99, "0340.00");
            for (int i = 1; i <= n; ++i)
                if (!w.Rij(i, X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification)) return false;
        }
        s = KolomKeuze(Waarde(73, 0), Waarde(76, 0));
        if (s >= 1 &&
            (!w.BedragVJ(X::DebtsInConnectionWithResultsFromActivitiesTotal, item(73), false, item(73) > 2499) ||
             !w.Bedrag(X::DebtsInConnectionWithResultsFromActivitiesTotal, item(76), false, item(76) > 2499) ||
             !Rijen(S, w, "0350.00", s, pt, X::DebtsInConnectionWithResultFromActivitiesSpecification)))
            return false;
    }

    // 6. Alimony and periodic payments.
    if (!w.Bedrag(X::AlimonyReceivedTotalAmount, item(111)) ||
        !w.Bedrag(X::PeriodicPaymentsAlimonyProvisionsTotal, item(88)) ||
        !w.Bedrag(X::PeriodicPaymentsLivingEnjoymentAlimentationTotal, item(209)) ||
        !w.Bedrag(X::PeriodicPaymentsMortgageAlimentationTotal, item(210)) ||
        !w.Bedrag(X::AlimonyDeductibleCostsTotal, item(89)) ||
        !Rijen(S, w, "0410.00", 3, pt, X::AlimonyReceivedSpecification, true) ||
        !Rijen(S, w, "0410.10", 3, pt, X::PeriodicPaymentsLivingEnjoymentAlimentationSpecification, true) ||
        !Rijen(S, w, "0410.20", 3, pt, X::PeriodicPaymentsMortgageAlimentationSpecification, true) ||
        !Rijen(S, w, "0410.30", 3, pt, X::AlimonyDeductibleCostsSpecification, true) ||
        !w.Bedrag(X::OwnHousePeriodicContributionsTotalAmount, item(83)) ||
        !w.Bedrag(X::PeriodicPaymentsOtherTotalAmount, item(80)) ||
        !w.Bedrag(X::PeriodicPaymentsDeductibleCostsTotal, item(84)) ||
        !Rijen(S, w, "0420.00", 3, pt, X::OwnHousePeriodicContributionsSpecification) ||
        !Rijen(S, w, "0430.00", 113, pt, X::PeriodicPaymentsOtherSpecification, true) ||
        !Rijen(S, w, "0440.00", 3, pt, X::PeriodicPaymentsOtherSpecification, true) ||
        !Rijen(S, w, "0420.00", 2, pt, X::PeriodicPaymentsDeductibleCostsSpecification) ||
        !Rijen(S, w, "0430.00", 113, pt, X::PeriodicPaymentsDeductibleCostsSpecification, true) ||
        !Rijen(S, w, "0440.00", 2, pt, X::PeriodicPaymentsDeductibleCostsSpecification))
        return false;

    // 7. Annuity premiums.
    if (Vraagvlag(S, 29)) {
        const long double betaald = Waarde(128, 0) != 0 ? item(128) : item(118) + item(119);
        if (!w.Bedrag(X::PremiumsAnnuitiesPaidTotal, betaald) ||
            !Rijen(S, w, "0610.20", 3, pt, X::PremiumsAnnuitiesSpecification, false, 2) ||
            !w.Bedrag(X::PremiumsAnnuitiesUponUseOfAnnualMarginTotal, item(118)) ||
            !w.Bedrag(X::PremiumsAnnuitiesUponUseOfReserveMarginTotal, item(119)) ||
            !w.Bedrag(X::PremiumsAnnuityTransferredOldAgeReserveContinuationBusinessTotal, item(99)) ||
            !w.Bedrag(X::PremiumsAnnuityTransferredOldAgeReserveDiscontinuationBusinessTotal, item(98)) ||
            !w.Bedrag(X::PremiumsAnnuityDiscontinuationProfitWithoutOldAgeReserveTotal, item(100)) ||
            !w.Bedrag(X::PremiumsPrivateInsurancePoliciesTotal, item(122)) ||
            !w.Bedrag(X::PremiumsAnnuitiesForDisabledChildrenTotal, item(121)) ||
            !w.Bedrag(X::PremiumsConsideredNextYearAmount, item(117)) ||
            !Rijen(S, w, "0611.00", 3, pt, X::PremiumsAnnuitiesDisabledChildrenSpecification) ||
            !Rijen(S, w, "0610.40", 3, pt, X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification) ||
            !Rijen(S, w, "0620.00", 3, pt, X::PremiumsPrivateInsurancePoliciesSpecification, false, 2))
            return false;
        if (PersoonsCode(P, 12036) != "x" && Waarde(118, 0) + Waarde(119, 0) != 0) {
            if (!w.Bedrag(X::PremiumBase, PersoonsItem(6373)) || !w.Bedrag(X::YearSpace, PersoonsItem(6386)) ||
                !w.Bedrag(X::PensionGrowth, PersoonsItem(6378)) ||
                !w.Bedrag(X::ReservationSpaceBuilded, PersoonsItem(6372)))
                return false;
            // The eight yearly records run oldest first: the youngest year is the eighth.
            static constexpr std::uint16_t ruimte[] = {
                X::UnusedYearSpaceReportedPeriodYearMinusOne,   X::UnusedYearSpaceReportedPeriodYearMinusTwo,
                X::UnusedYearSpaceReportedPeriodYearMinusThree, X::UnusedYearSpaceReportedPeriodYearMinusFour,
                X::UnusedYearSpaceReportedPeriodYearMinusFive,  X::UnusedYearSpaceReportedPeriodYearMinusSix,
                X::UnusedYearSpaceReportedPeriodYearMinusSeven};
            for (int i = 0; i < 7; ++i)
                if (!w.Bedrag(ruimte[i], LeesJaarruimte(P, 7 - i).RestNaGebruik)) return false;
        }
    }

    // 8. Redemptions.
    if (Vraagvlag(S, 30) &&
        (!w.Bedrag(X::RedemptionsAnnuitiesAndNegativeExpendituresIncomeProvision, item(129)) ||
         !w.Bedrag(X::RefundPremiumsAnnuitiesAndDisability, item(127)) ||
         !Rijen(S, w, "0642.00", 2, pt, X::RedemptionsAnnuitiesNotCoveredByWageTaxSpecification) ||
         !Rijen(S, w, "0640.00", 2, pt, X::RefundPremiumsAnnuitiesAndDisabilitySpecification)))
        return false;

    // 9. Annuity balance.
    if (Vraagvlag(S, 41)) {
        const auto totaal = [this](int n) { return static_cast<long double>(TotaalItemKolom(n)); };
        if (!w.Bedrag(X::AnnuityBalanceCommercialValue, totaal(1291), true) ||
            !w.Bedrag(X::AnnuityBalancePurchasePricePremiumsPaid, totaal(1292), true) ||
            !w.Bedrag(X::AnnuityBalanceUntaxedTermsPaidTotal, totaal(1293), true) ||
            !w.Bedrag(X::AnnuityBalanceStatementObligation, item(104), true) ||
            !w.JN(X::AnnuityBalanceStatementObligationSpecialRateRequest, CodeJaNee(12118)))
            return false;
    }

    // 10. Negative personal deductions and refunds.
    if (Vraagvlag(S, 28) &&
        (!w.Bedrag(X::PersonDependentDeductionNegativeTotal, item(101)) ||
         !w.Bedrag(X::ListedBuildingReimbursedExpensesTotal, item(316)) ||
         !w.Bedrag(X::ExtraordinaryExpenditureHealthCareRefundTotal, item(319)) ||
         !w.Bedrag(X::StudyTrainingRefundExpenditureTotal, item(317)) ||
         !w.Bedrag(X::WaiverVentureCapitalLoansRefundTotal, item(315)) ||
         !w.Bedrag(X::MaintenanceObligationsRefundTotal, item(314)) || !w.Bedrag(X::RefundGiftsTotal, item(318)) ||
         !Rijen(S, w, "0551.00", 2, pt, X::WaiverVentureCapitalLoansRefundSpecification) ||
         !Rijen(S, w, "0550.00", 2, pt, X::MaintenanceObligationsRefundSpecification) ||
         !Rijen(S, w, "0554.00", 2, pt, X::StudyTrainingRefundExpenditureSpecification) ||
         !Rijen(S, w, "0552.00", 2, pt, X::ListedBuildingReimbursedExpensesSpecification) ||
         !Rijen(S, w, "0553.00", 2, pt, X::ExtraordinaryExpenditureHealthCareRefundSpecification) ||
         !Rijen(S, w, "0555.00", 2, pt, X::RefundGiftsSpecification)))
        return false;

    // 11. Capital benefits of life insurances.
    if (Waarde(103, 0) != 0 || Waarde(105, 0) != 0) {
        if (!w.Bedrag(X::CapitalBenefitsWideRevaluation, item(103)) ||
            !w.Bedrag(X::CapitalInsuranceWideRevaluationUsedExemption, item(105)))
            return false;
        if ((BerekeningsVariant.at(p) == 1 || BeideNLDPeriode(P)) &&
            (!w.Tekst(X::CapitalBenefitsWideRevaluationHalfAscribedFiscalPartner, PersoonsCode(P, 12120)) ||
             !w.Tekst(X::CapitalBenefitsWideRevaluationHalfAscribedToYourself, PersoonsCode(AnderePersoon(P), 12120))))
            return false;
        if (!Rijen(S, w, "0510.00", 3, pt, X::CapitalBenefitsWideRevaluationBenefitSpecification)) return false;
    }
    return true;
}

bool TIDeclDJ::RijenVan(TAangeverVulStaat& S, TAangeverSchrijver& w, int Entiteit, std::string_view Rubriek,
                        int Soort, std::uint16_t Tuple, bool Genummerd, int Tekstkeuze) {
    if (!w.Goed()) return false;
    const std::int32_t n =
        VerzamelSpecificaties(Entiteit, Tekstkeuze, Soort, S.Periodeteken, false, false, 0, 99, Rubriek);
    if (Genummerd) NummerDubbeleSpecificaties();
    for (int i = 1; i <= n; ++i)
        if (!w.Rij(i, Tuple)) return false;
    return true;
}

bool TIDeclDJ::RijenBeiden(TAangeverVulStaat& S, TAangeverSchrijver& w, std::string_view Rubriek, int SoortP,
                           int SoortO, std::uint16_t Tuple) {
    if (!w.Goed()) return false;
    std::int32_t n = 0;
    if (S.E == 2 && HeeftItem2()) {
        // Both persons' cards in one numbered table: the filer's kind first, the other's kept after it.
        WisSpecificaties();
        n = VerzamelSpecificaties(S.P, 2, SoortP, S.Periodeteken, false, true, 0, 99, Rubriek);
        n += VerzamelSpecificaties(AnderePersoon(S.P), 2, SoortO, S.Periodeteken, false, true, 0, 99, Rubriek);
    } else {
        n = VerzamelSpecificaties(S.E, 2, SoortP, S.Periodeteken, false, false, 0, 99, Rubriek);
    }
    NummerDubbeleSpecificaties();
    for (int i = 1; i <= n; ++i)
        if (!w.Rij(i, Tuple)) return false;
    return true;
}

bool TIDeclDJ::VulWoningBox2Box3(TAangeverVulStaat& S) {
    if (S.Mislukt) return false;
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const int O = AnderePersoon(P);
    const std::size_t p = static_cast<std::size_t>(P);
    const auto item = [this](int n) { return static_cast<long double>(Waarde(n, 0)); };
    const auto samen = [this](int n) { return static_cast<long double>(WaardeGezamenlijk(n)); };

    // 1. Own home.
    if (Vraagvlag(S, 24)) {
        S.Periodeteken = MaandenBinnenland(S.E);
        if (!w.Bedrag(X::OwnHousePrincipalResidenceRentalValueTotal, samen(131), true) ||
            !w.Bedrag(X::OwnHouseTemporaryLetIncomeTotal, samen(133)) ||
            !w.Bedrag(X::OwnHouseTaxableBenefitCapitalInsuranceSavingsAccountParticipatingInterestAccount, samen(132)) ||
            !w.Bedrag(X::OwnHouseInterestLoan, samen(833)) || !w.Bedrag(X::OwnHouseCostLoan, samen(151)) ||
            !w.Bedrag(X::OwnHouseGroundLeaseBuildingPeriodicPayments, samen(137)) ||
            !w.Bedrag(X::OwnHouseDisposedRestDebtInterest, samen(136)) ||
            !w.Bedrag(X::OwnHouseDebtInterestLoanRefundRemainder, samen(884)) ||
            !w.Bedrag(X::OwnHouseIncomeSharePartyFilingTaxReturn, item(139), true) ||
            !w.Bedrag(X::OwnHouseBenefitsPartyFilingTaxReturnPart, item(134), true) ||
            !w.Bedrag(X::OwnHouseDeductibleCostsPartyFilingTaxReturnPart, item(138), true))
            return false;
        long double vrijstelling = samen(142);
        if ((BerekeningsVariant.at(p) == 1 || BeideNLDPeriode(P)) &&
            (isJAangever(PersoonsCode(P, 12119)) || isJAangever(PersoonsCode(O, 12119)))) {
            if (!w.Tekst(X::OwnHouseCapitalBenefitsHalfAscribedFiscalPartner, PersoonsCode(P, 12119)) ||
                !w.Tekst(X::OwnHouseCapitalBenefitsHalfAscribedToYourself, PersoonsCode(O, 12119)))
                return false;
            vrijstelling = item(142);
        }
        if (!w.Bedrag(X::OwnHouseExemptionAmountCapitalInsuranceSavingsAccountParticipatingInterestAccount,
                      vrijstelling))
            return false;
        if (WaardeGezamenlijk(148) != 0 &&
            (!w.Bedrag(X::OwnHouseDeductibleNonOrMinorAcquisitionDebtTotal, samen(330)) ||
             !w.Bedrag(X::OwnHouseDeductibleNonOrMinorAcquisitionDebtPartyFilingTaxReturnPartAmount, item(330))))
            return false;
        // The filer's own figures when only the variant-0 item 2 is set, else the joint ones.
        const bool eigen = T(0, P, 2) != 0;
        const std::int32_t schuld = eigen ? T(0, P, 836) : WaardeGezamenlijk(836);
        const std::int32_t rest = eigen ? T(0, P, 144) : WaardeGezamenlijk(144);
        if (!w.Bedrag(X::OwnHouseAcquisitionDebtTotal, NietNegatief(schuld)) ||
            !w.Bedrag(X::OwnHouseDisposedRestDebt, NietNegatief(rest)))
            return false;
        if (!RijenVan(S, w, S.E, "1110.00", 114, X::OwnHousePrincipalResidenceObjectSpecification, true) ||
            !RijenVan(S, w, S.E, "1130.00", 3, X::OwnHouseTemporaryLetSpecification, true) ||
            !RijenBeiden(S, w, "1150.00", 134, 23, X::OwnHouseDebtSpecification))
            return false;
        // The loans sent are those with amounts and no hint; in variant 1 the other person's follow.
        for (const int wie : {P, O}) {
            if (wie == O && BerekeningsVariant.at(p) != 1) break;
            for (int k = 1; k <= LeningenPerPersoon; ++k) {
                TLeningRegel r{Leningenlijst[static_cast<std::size_t>(wie)].at(static_cast<std::size_t>(k - 1))};
                if (r.Verzendstatus() == 1 && !SchrijfLening(k, wie)) {
                    S.Mislukt = true;
                    return false;
                }
            }
        }
        if (!RijenVan(S, w, S.E, "1160.00", 2, X::OwnHouseGroundLeaseBuildingPeriodicPaymentsSpecification, true) ||
            !RijenBeiden(S, w, "1162.00", 13, 3, X::OwnHouseDisposedRestDebtSpecification))
            return false;
    }

    // 2. House sold and bought.
    if (Vraagvlag(S, 23)) {
        const int e = S.E == 2 && WaardeGezamenlijk(173) != 1 ? 2 : P;
        const auto van = [this, e](int n) { return static_cast<long double>(WaardeEntiteit(e, n)); };
        const std::int32_t jaar = WaardeEntiteit(e, 174);
        if ((jaar == 0 || jaar == 2020) && (!w.Bedrag(X::OwnHouseDebtSoldOwnHouse, van(158)) ||
                                            !w.Bedrag(X::OwnHouseSellingPriceWithoutCosts, van(153))))
            return false;
        if (!w.Bedrag(X::OwnHousePurchasePriceIncludingCosts, van(154)) ||
            !w.Bedrag(X::OwnHouseRenovationMaintenanceCosts, van(163)))
            return false;
    }

    // 3. Preserved box-2 income.
    if (IsCBiljet.at(p) && !w.Bedrag(X::PreservedIncomeFromSubstantialInterestTotal, TotaalItem(1173))) return false;
    if (!IsCBiljet.at(p) && IsMBiljet.at(p) &&
        !w.Bedrag(X::PreservedIncomeFromSubstantialInterestTotal, TotaalItem(1154)))
        return false;

    // 4. Box 2.
    if (Vraagvlag(S, 31)) {
        if (!w.Bedrag(X::SubstantialInterestRegularBenefitsGrossTotal, samen(187)) ||
            !w.Bedrag(X::SubstantialInterestRegularBenefitsDeductibleCostsTotal, samen(188)) ||
            !w.Bedrag(X::SubstantialInterestAcquisitionPrice, samen(191)) ||
            !w.Bedrag(X::SubstantialInterestTransferPriceTotal, samen(190), WaardeGezamenlijk(191) != 0) ||
            !w.Bedrag(X::SubstantialInterestBenefitsSharePartyFilingTaxReturn, item(193), true) ||
            !w.JN(X::InheritanceDonationSubstantialInterestNoAbalienationRequest, JaOfLeeg(Waarde(292, 0) != 0)))
            return false;
        if (Waarde(292, 0) != 0 &&
            !w.JN(X::InheritanceDonationSubstantialInterestBusinessInvestmentCapital, JaOfLeeg(Waarde(295, 0) != 0)))
            return false;
        std::int32_t n = 0;
        VulSpecificatiesUitLijst(P, n);
        NummerDubbeleSpecificaties();
        for (int i = 1; i <= n; ++i)
            if (!w.Rij(i, X::SharesSubstantialInterestSpecification)) return false;
        if (!RijenVan(S, w, S.E, "2020.00", 3, X::SubstantialInterestRegularBenefitsSpecification, true) ||
            !RijenVan(S, w, S.E, "2020.00", 2, X::SubstantialInterestRegularBenefitsDeductibleCostsSpecification, true) ||
            !RijenVan(S, w, S.E, "2030.00", 2, X::SubstantialInterestTransferPriceSpecification, true))
            return false;
    }

    // 5. Box 3.
    return SchrijfBox3(S);
}

bool TIDeclDJ::SchrijfBox3(TAangeverVulStaat& S) {
    if (S.Mislukt) return false;
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);
    const bool m = IsMBiljet.at(p);
    const int c = m ? 4 : 0;
    // An M-form person's flags are those of the domestic or the foreign part of the year, either one.
    const auto vlag = [&](std::size_t k) {
        const auto& v = Vraagvlaggen.at(static_cast<std::size_t>(BerekeningsVariant.at(p)));
        return m ? v.at(p + 4).at(k) || v.at(p + 8).at(k) : v.at(p).at(k);
    };
    const auto periode = [P, c](int n) { return static_cast<long double>(WaardeVoorPeriode(P, n, c)); };
    const auto rijen = [&w](std::int32_t n, std::uint16_t Tuple) {
        for (int i = 1; i <= n; ++i)
            if (!w.Rij(i, Tuple)) return false;
        return true;
    };
    if (!vlag(32)) return true;
    if (!w.Bedrag(X::AssetsAndLiabilitiesPrivateTaxFreeAllowance, periode(274))) return false;
    std::int32_t n = 0;
    Totaal3080(P, n);
    NummerDubbeleSpecificaties();
    if (!rijen(n, X::AssetsOtherSpecification)) return false;
    if (!IsCBiljet.at(p)) {
        if (!w.Bedrag(X::StockTotal, periode(285)) || !w.Bedrag(X::CashValueTotal, periode(233)) ||
            !w.Bedrag(X::MoneyLendReceivablesOtherTotal, periode(234)) ||
            !w.Bedrag(X::CapitalInsuranceNonExemptedPartTotal, periode(237)) ||
            !w.Bedrag(X::PeriodicPaymentsRightsValue, periode(238)) ||
            !w.Bedrag(X::TaxableIncomeNetAnnuityRetirement, periode(287)))
            return false;
        Totaal3031(P, n);
        if (n > 0) {
            NummerDubbeleSpecificaties();
            if (!rijen(n, X::MoneyLendReceivablesOtherSpecification)) return false;
        }
        Totaal3022(P, n);
        if (n > 0) {
            // The exempt green investments join the stock rows as a row of their own.
            VoegGroeneBeleggingenToe(P);
            NummerDubbeleSpecificaties();
            if (!rijen(SpecAantal, X::StockSpecification)) return false;
        }
        Totaal3060(P, n);
        NummerDubbeleSpecificaties();
        if (!MeldNegatieveBedragen(2, X::CapitalInsuranceNotExemptedPartSpecification, "") &&
            !rijen(n, X::CapitalInsuranceNotExemptedPartSpecification))
            return false;
    }
    if (!vlag(33)) return true;
    Totaal3130(P, n);
    NummerDubbeleSpecificaties();
    return rijen(n, X::DebtsOtherPropertySpecification);
}

namespace {

// The descriptions of rows 1..n, each after one blank: the text writer trims and collapses the blanks.
AnsiString omschrijvingenAftrek(std::int32_t n) {
    AnsiString r;
    for (int i = 1; i <= n; ++i) r += " " + rijAangever(i).Tekst[1];
    return r;
}

}  // namespace

bool TIDeclDJ::SchrijfOntvanger(int k) {
    constexpr std::uint16_t t = X::MaintenanceObligationPaidPersonSpecification;
    const TAdresblok& a = OnderhoudsOntvangers.at(static_cast<std::size_t>(Persoon()))
                              .at(static_cast<std::size_t>(rt::checked::index(k, 0, 1)));
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    if (!w.Push(t)) return false;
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
    return schrijfAdresAangever(w, OntvangerAdresAangever) && w.Pull(t);
}

bool TIDeclDJ::VulAftrekKortingen(TAangeverVulStaat& S) {
    if (S.Mislukt) return false;
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);
    const int variant = BerekeningsVariant.at(p);
    const auto item = [this](int n) { return static_cast<long double>(Waarde(n, 0)); };
    const auto samen = [this](int n) { return static_cast<long double>(WaardeGezamenlijk(n)); };
    const auto v0 = [this](int n) { return static_cast<long double>(WaardeVariant0(n)); };
    const auto rijen = [&w](std::int32_t n, std::uint16_t Tuple) {
        for (int i = 1; i <= n; ++i)
            if (!w.Rij(i, Tuple)) return false;
        return true;
    };
    // The detail of a group is written outside the Dutch-period variant of an M form only.
    const bool buiten = !(IsMBiljet.at(p) && variant == 2);

    // 1. Maintenance obligations.
    if (Vraagvlag(S, 36)) {
        if (!w.Bedrag(X::MaintenanceObligationsPeriodicPaymentsPartyFilingTaxReturnPart, item(397), true) ||
            !w.Bedrag(X::MaintenanceObligationsPeriodicPaymentsTotal, samen(397), true))
            return false;
        S.Periodeteken = MaandenBinnenland(S.E);
        const AnsiString letters = PersoonLetters(S.E, S.Periodeteken, true).substr(0, 15);
        const auto kolommen = [&letters](int n) { return static_cast<long double>(TotaalVanKolommen(letters, n)); };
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
                S.Mislukt = true;
                return false;
            }
    }

    // 2. Specific health costs.
    if (Vraagvlag(S, 37)) {
        if (!w.Bedrag(X::ExtraordinaryExpenditureHealthDeductibleTotalAmount, samen(363), true) ||
            !w.Bedrag(X::ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart, item(363), true))
            return false;
        static constexpr std::pair<std::uint16_t, int> zorg[] = {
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
        if (buiten)
            for (const auto& [el, n] : zorg)
                if (!w.Bedrag(el, samen(n))) return false;
    }

    // 3. Weekend expenses of disabled persons.
    if (Vraagvlag(S, 38)) {
        if (!w.Bedrag(X::WeekendExpensesDisabledPersonsDeductibleTotalAmount, samen(338), true) ||
            !w.Bedrag(X::WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount, item(338), true))
            return false;
        S.Periodeteken = MaandenBinnenland(S.E);
        if (buiten && (!w.Bedrag(X::WeekendExpensesDisabledPersonsTotal, samen(336)) ||
                       !w.Bedrag(X::CompensationWeekendExpensesDisabledPersons, samen(337)) ||
                       !RijenVan(S, w, S.E, "1433.00", 119, X::WeekendExpensesDisabledPersonsSpecification)))
            return false;
    }

    // 4. Training expenses.
    if (Vraagvlag(S, 39)) {
        if (!w.Bedrag(X::TrainingExpensesDeductionPartyFilingTaxReturnPart, item(384), true) ||
            !w.Bedrag(X::TrainingExpensesTaxReturnDeductionTotal, samen(384), true))
            return false;
        if (buiten) {
            if (!w.Bedrag(X::TrainingExpensesDeductibleAmount, v0(384), true)) return false;
            if (WaardeVariant0(384) >= 1) {
                if (!w.Bedrag(X::TrainingExpensesThreshold,
                              static_cast<long double>(Grootste(WaardeVariant0(385), DrempelScholingsuitgaven()))) ||
                    !w.Bedrag(X::TrainingExpensesTotal, v0(382)))
                    return false;
                if (static_cast<std::int64_t>(WaardeVariant0(804)) + WaardeVariant0(805) != 0 &&
                    (!w.Bedrag(X::TrainingExpensesNoStudyFundingTotal, v0(804)) ||
                     !rijen(VerzamelSpecificaties(P, 0, 2, 0, false, false, 0, 99, "1440.30"),
                            X::TrainingExpensesNoStudyFundingSpecification) ||
                     !w.Bedrag(X::TrainingExpensesNoStudyFundingCompensation, v0(805))))
                    return false;
                if (!w.Bedrag(X::LoanFinalStudyYearDeductableAmountTotal, v0(809))) return false;
                if (WaardeVariant0(809) >= 1) {
                    // Always the ten study years: the row writer leaves out an empty one.
                    for (int k = 1; k <= 10; ++k)
                        if (!w.Goed() || !SchrijfStudiejaar(k)) {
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
        S.Periodeteken = MaandenBinnenland(S.E);
        if (!w.Bedrag(X::GiftsBalanceDeductibleTotalPartyFilingTaxReturn, item(392), true) ||
            !w.Bedrag(X::GiftsBalanceDeductibleTotal, samen(392), true))
            return false;
        if (buiten) {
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
                NummerDubbeleSpecificaties();
                if (!rijen(n, X::GiftsOtherCulturalCentreSpecification) || !rijen(n, X::GiftAidSBBISpecification) ||
                    !rijen(n, X::GiftsOtherRemainingSpecification))
                    return false;
            }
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
                             !w.Bedrag(X::PersonDependentDeductionRemainderTotal, samen(399), true)))
        return false;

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
    const bool verzekerd = Waarde(683, 0) != 1 || Waarde(684, 0) != 1;
    if (vlaggen0.at(61) || (vlaggen0.at(67) && WaardeVariant0(717) != 0)) {
        const auto periode = [&](int Tekst, std::uint16_t Begin, std::uint16_t Einde) {
            const AnsiString& t = PersoonsTekst(P, Tekst);
            AnsiString begin, einde;
            ControleerDatum(PeriodeBeginMetJaar(t, AangeverJaar), Begin, begin);
            ControleerDatum(PeriodeEindeMetJaar(t, AangeverJaar), Einde, einde);
            return w.Datum(Begin, begin) && w.Datum(Einde, einde);
        };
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
        if (verzekerd && !w.Bedrag(X::ExemptedWagesInternationalOrganisationSocialInsuranceObligationAmount, item(608)))
            return false;
    }

    // 10. Reduction of the premium base.
    if (verzekerd) {
        if (!w.Bedrag(X::ReductionContributionBaseTotalAmount, item(680))) return false;
        const std::int32_t n = VerzamelSpecificaties(P, 0, 0, 0, false, false, 0, 99, "4020.00");
        if (n > 0 && !w.Tekst(X::SocialInsuranceObligationAndTaxationObligationDescription, omschrijvingenAftrek(n)))
            return false;
    }

    // 11. Contribution bases of a foreign taxpayer.
    if (IsCofMBiljet.at(p) && WaardeVariant0(683) != 1 && WaardeVariant0(684) != 1) {
        if (!IsKwalificerend.at(p) && !w.Bedrag(X::ContributionBaseWageTax, item(579))) return false;
        static constexpr std::pair<std::uint16_t, int> grondslagen[] = {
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
        if (!w.JN(X::TrustCapitalInvolvementExists, "j") ||
            !w.Bedrag(X::IncomeFromWorkAndOwnHouseRelatedToTrustCapital, samen(178), true) ||
            !w.Bedrag(X::SubstantialInterestBenefitRelatedToTrustCapital, samen(179), true) ||
            !w.Bedrag(X::SubstantialInterestCommercialValueRelatedToTrustCapital, samen(180), true) ||
            !w.Bedrag(X::AssetsMinusDebtsBox3RelatedToTrustCapital, samen(181), true) ||
            !w.Bedrag(X::TrustCapitalEquityValue, samen(182), true) ||
            !w.Bedrag(X::TrustCapitalMarketableAssetsValue, samen(201), true) ||
            !w.Bedrag(X::TrustCapitalUnMarketableAssetsValue, samen(183), true) ||
            !rijen(VerzamelSpecificaties(S.E, 0, 137, 0, false, false, 0, 99, "3805.00"), X::TrustCapitalSpecification))
            return false;
        const std::int32_t n = VerzamelSpecificaties(S.E, 0, 0, S.Periodeteken, false, false, 0, 99, "3810.00");
        if (n > 0 && !w.Tekst(X::TrustCapitalDescription, omschrijvingenAftrek(n))) return false;
        if (!RijenVan(S, w, S.E, "3815.00", 3, X::TrustCapitalTransactionSpecification)) return false;
    }

    // 13. Revision interest and preserved income.
    const long double behouden = IsCBiljet.at(p)   ? static_cast<long double>(TotaalItem(1168))
                                 : IsMBiljet.at(p) ? static_cast<long double>(TotaalItem(1152))
                                                   : item(678);
    if (!w.Bedrag(X::RevisionInterestCalculatedAmount, item(791), S.Herzieningsrijen != 0) ||
        !w.Bedrag(X::PreservedIncomeTotal, behouden))
        return false;
    if (IsMBiljet.at(p)) {
        const std::int32_t n = VerzamelSpecificaties(P, 0, 2, 0, true, false, 0, 99, "4580.00");
        return rijen(n, X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification) &&
               rijen(n, X::PreservedIncomeProvisionsClaimSpecification);
    }
    return rijen(VerzamelSpecificatiesOmschreven(P, 0, 12, 0, 0, 99, "4200.00"), X::PreservedIncomeSpecification);
}
namespace {

// The specification factor is 1 again on every way out of the foreign-income groups.
class TSpecFactorTerugAangever {
public:
    explicit TSpecFactorTerugAangever(TAangeverVulStaat& S) : s_(S) {}
    ~TSpecFactorTerugAangever() { SpecFactor = s_.Specificatiefactor = 1; }
    TSpecFactorTerugAangever(const TSpecFactorTerugAangever&) = delete;
    TSpecFactorTerugAangever& operator=(const TSpecFactorTerugAangever&) = delete;

private:
    TAangeverVulStaat& s_;
};

// The enterprise current when the loop began is current again when it ends, also on an exception.
class TOndernemingTerugAangever {
public:
    TOndernemingTerugAangever() : huidig_(Ondernemingen.Huidig) {}
    ~TOndernemingTerugAangever() {
        try {
            if (huidig_ >= 0 && huidig_ < Ondernemingen.Count() && Ondernemingen.Huidig != huidig_)
                Ondernemingen.WisselOnderneming(huidig_);
        } catch (...) {
            // The switch reports its own failures; the first exception is the one that counts.
        }
    }
    TOndernemingTerugAangever(const TOndernemingTerugAangever&) = delete;
    TOndernemingTerugAangever& operator=(const TOndernemingTerugAangever&) = delete;

private:
    Int32 huidig_;
};

// The current annual accounts' answers to the agricultural-standards deviation (101.00) and the land
// sold (102.00): their status items.
bool normenAfwijkingAangever() { return JaarstukItem(17626) != 0; }
bool grondVerkochtAangever() { return JaarstukItem(17627) != 0; }

AnsiString omschrijvingenWinst(std::int32_t n, std::string_view Voor) {
    AnsiString r;
    for (int i = 1; i <= n; ++i) r += AnsiString(Voor) + rijAangever(i).Tekst[1];
    return r;
}

}  // namespace

bool TIDeclDJ::SchrijfLandbouw() {
    constexpr std::uint16_t t = X::AgriculturalActivitiesSpecification;
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    const auto j = [](int k) { return JaarstukTekst(k) == "j"; };
    const auto huidig = [](int n) { return static_cast<long double>(JaarstukWaarde(n, false)); };
    // The current-year amount and the previous year's.
    const auto jaar = [&w](std::uint16_t El, int n) {
        return w.Bedrag(El, static_cast<long double>(JaarstukWaarde(n, false))) &&
               w.BedragVJ(El, static_cast<long double>(JaarstukWaarde(n, true)));
    };
    const bool normen = normenAfwijkingAangever();
    const bool grond = grondVerkochtAangever();
    if (!w.Push(t) ||
        !w.Tekst(X::AgriculturalActivitiesSpecification_AgriculturalActivitiesBusinessName, JaarstukTekst(wbtekst::Naam)) ||
        !w.Tekst(X::AgriculturalActivitiesSpecification_AgriculturalEnterpriseType,
                 JaarstukTekst(wbtekst::Sectortekst1) + " " + JaarstukTekst(wbtekst::Sectortekst2)) ||
        !w.JN(X::AgriculturalActivitiesSpecification_NationalAgriculturalStandardsDeviationExists, JaNee(normen)) ||
        !w.JN(X::AgriculturalActivitiesSpecification_SoilBelgiumOrGemanyExists, JaNee(j(wbtekst::BoerBelgieDuitsland))) ||
        !w.JN(X::AgriculturalActivitiesSpecification_DisposalLandInConnectionWithAgriculturalActivitiesExists,
              JaNee(grond)))
        return false;
    if (grond) {
        if (!w.JN(X::AgriculturalActivitiesSpecification_DisposalPropertiesExists, JaNee(j(wbtekst::GrondPachter))) ||
            !w.JN(X::AgriculturalActivitiesSpecification_DisposalPropertiesFiscalReserveWriteOffExists,
                  JaNee(j(wbtekst::GrondVervanging))) ||
            !w.JN(X::AgriculturalActivitiesSpecification_DisposalLandToFarmerExists, JaNee(j(wbtekst::GrondAanAgrarier))))
            return false;
        if (j(wbtekst::GrondAanAgrarier) &&
            !w.JN(X::AgriculturalActivitiesSpecification_DemolitionInConnectionWithPurchaseOrDisposalLandToFarmerExists,
                  JaNee(j(wbtekst::GrondGesloopt))))
            return false;
    }
    // The purchase and residual-value fields of the four asset groups have no place in the annual
    // accounts: they are not sent.
    return jaar(X::AgriculturalActivitiesSpecification_ProductionRightsFiscal, 17030) &&
           jaar(X::AgriculturalActivitiesSpecification_AnimalsFiscal, 17078) &&
           jaar(X::AgriculturalActivitiesSpecification_PlantsAndSeedsAndStandsFiscal, 17084) &&
           jaar(X::AgriculturalActivitiesSpecification_AgriculturalAssetsOtherFiscal, 17090) &&
           jaar(X::AgriculturalActivitiesSpecification_StockAnimalsFiscal, 17724) &&
           jaar(X::AgriculturalActivitiesSpecification_FlowerBulbsFiscal, 17730) &&
           jaar(X::AgriculturalActivitiesSpecification_MushroomsFiscal, 17736) &&
           jaar(X::AgriculturalActivitiesSpecification_FieldEquipmentFiscal, 17742) &&
           jaar(X::AgriculturalActivitiesSpecification_AgriculturalStockOtherFiscal, 17748) &&
           w.Bedrag(X::AgriculturalActivitiesSpecification_AgrarianNatureManagementSubsidyFiscal, huidig(17338)) &&
           w.Bedrag(X::AgriculturalActivitiesSpecification_WorkThirdPartiesFiscal, huidig(17344)) &&
           w.Bedrag(X::AgriculturalActivitiesSpecification_CartageFiscal, huidig(17350)) &&
           w.Bedrag(X::AgriculturalActivitiesSpecification_ProductionRightsDepreciationFiscal, huidig(17492)) &&
           w.Pull(t);
}

bool TIDeclDJ::VulBuitenlandWinst(TAangeverVulStaat& S) {
    if (S.Mislukt) return false;
    TAangeverSchrijver w(*this, S.Mislukt);
    const int P = S.P;
    const std::size_t p = static_cast<std::size_t>(P);
    const int variant = BerekeningsVariant.at(p);
    const auto item = [this](int n) { return static_cast<long double>(Waarde(n, 0)); };
    const auto v0 = [this](int n) { return static_cast<long double>(WaardeVariant0(n)); };
    const auto blok = [this](int n) { return static_cast<long double>(PersoonsItem(n)); };
    // Each element with the amount of the person's item it names.
    const auto blokken = [&w, &blok](std::span<const std::pair<std::uint16_t, int>> Tabel) {
        for (const auto& [el, k] : Tabel)
            if (!w.Bedrag(el, blok(k))) return false;
        return true;
    };
    const auto totaal = [this](int n) { return static_cast<long double>(TotaalItem(n)); };
    const auto rijen = [&w](std::int32_t n, std::uint16_t Tuple) {
        for (int i = 1; i <= n; ++i)
            if (!w.Rij(i, Tuple)) return false;
        return true;
    };
    // Rows of P's cards, text 2 and period 0 unless said otherwise.
    const auto rijenP = [&](std::string_view Rubriek, int Soort, std::uint16_t Tuple, bool Genummerd = false,
                            int Tekstkeuze = 2) {
        if (!w.Goed()) return false;
        const std::int32_t n = VerzamelSpecificaties(P, Tekstkeuze, Soort, 0, false, false, 0, 99, Rubriek);
        if (Genummerd) NummerDubbeleSpecificaties();
        return rijen(n, Tuple);
    };

    // 1. Compensatory schemes.
    if (Vraagvlag(S, 57)) {
        if (isJAangever(PersoonsCode(P, 12073)) &&
            (!w.JN(X::GeneralCompensatorySchemeApplicable, "j") ||
             !w.Bedrag(X::BelgianIndividualIncomeTaxAdvanceLevyAmount, item(589))))
            return false;
        if (isJAangever(PersoonsCode(P, 12074)) &&
            (!w.JN(X::SpecialCompensatorySchemeApplicable, "j") ||
             (isJAangever(KopVlag(P, 15)) && !w.JN(X::EmployerChange, "j"))))
            return false;
    }

    // 2. Germany.
    if (IsCofMBiljet.at(p) && !w.Bedrag(X::CompanyPensionTransitionalArrangementConventionGermany, blok(6012)))
        return false;
    if (!IsCBiljet.at(p)) {
        if (!w.JN(X::CompensationSettlementGermanyExists, PersoonsCode(P, 12062))) return false;
        if (isJAangever(PersoonsCode(P, 12062)) && !w.Bedrag(X::CompensationSettlementGermanyTax, blok(6014)))
            return false;
    }

    // 3. Income taxed elsewhere.
    if (!IsCBiljet.at(p) && Vraagvlag(S, 56)) {
        if (!w.JN(X::CollectiveIncomeReceivedFromOtherCountryMoreThanNinetyPercent, KopVlag(P, 9)) ||
            !w.JN(X::DeductionBenefitInOtherCountryForPersonAttachedDeductionExists, KopVlag(P, 17)) ||
            !w.Bedrag(X::IncomeWorkAbroadHouseForwarded, item(633)) ||
            !rijenP("4110.05", 25, X::TaxationElsewhereBox1IncomeWageAndPensionSpecification) ||
            !rijenP("4110.10", 12, X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification) ||
            !rijenP("4110.20", 23, X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification) ||
            !rijenP("4110.30", 2, X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification, true) ||
            !rijenP("4110.00", 2, X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification, true))
            return false;
        const TSpecFactorTerugAangever factorTerug(S);
        // Box 2: the joint rows scaled to the person's share when the joint tax was divided.
        SpecFactor = S.Specificatiefactor = 1;
        std::int32_t n = 0;
        if (variant == 1 && GezamenlijkeBox2Belasting) {
            SpecFactor = S.Specificatiefactor = Verhouding(Waarde(193, 0), WaardeGezamenlijk(193));
            n = VerzamelSpecificaties(S.E, 2, 121, 0, false, false, 0, 99, "4120.00");
        } else {
            n = VerzamelSpecificaties(P, 2, 12, 0, false, false, 0, 99, "4120.00");
        }
        if (!rijen(n, X::TaxationElsewhereBox2IncomeSpecification)) return false;
        // Box 3 set-off: the filer's share of the joint base, the partner the rest.
        SpecFactor = S.Specificatiefactor = 1;
        if (variant == 1 && GezamenlijkeBronbelasting) {
            const long double deel = Verhouding(T(1, 0, 279), T(1, 2, 279));
            SpecFactor = S.Specificatiefactor = P == 0 ? deel : 1 - deel;
            n = VerzamelSpecificaties(S.E, 2, 122, 0, false, false, 0, 99, "4130.00");
        } else {
            n = VerzamelSpecificaties(P, 2, 23, 0, false, false, 0, 99, "4130.00");
        }
        if (!rijen(n, X::TaxationElsewhereBox3SetoffSpecification)) return false;
        SpecFactor = S.Specificatiefactor = 1;
        const int e = KiesEntiteit(variant, P);
        n = VerzamelSpecificaties(e, 2, 129, 0, false, false, 0, 99, "4131.00");
        if (WaardeEntiteit(e, 533) != 0 &&
            (WaardeEntiteit(e, 279) > 0 || (IsMBiljet.at(p) && WaardeEntiteit(e + 4, 279) > 0)) &&
            !rijen(n, X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification))
            return false;
    }

    // 4. Income ratios of a qualifying foreign taxpayer.
    if (IsCofMBiljet.at(p) && IsKwalificerend.at(p)) {
        if (!w.Decimaal(X::IncomeRatioNetherlandsWorld, static_cast<long double>(Periodegegevens(P, 136)))) return false;
        const int fp = FiscaalPartnerschapStatus();
        if (fp >= 1 && fp <= 3 &&
            !w.Decimaal(X::IncomeRatioJoinedNetherlandsWorld, static_cast<long double>(Periodegegevens(2, 136))))
            return false;
    }

    // 5. Health insurance.
    if (Vraagvlaggen.at(0).at(p).at(67)) {
        if (!w.JN(X::WagesHealthInsuranceLawMaximumContribution, JaNee(WaardeVariant0(721) == 1))) return false;
        if (WaardeVariant0(721) == 0) {
            // The military period's dates go to the date writer unchecked: an impossible one is its message.
            const AnsiString& militair = PersoonsTekst(P, 10112);
            if (!PeriodeBeginMetJaar(militair, AangeverJaar).empty() &&
                (!w.Datum(X::ActiveMilitaryPeriodStartDate, PeriodeBeginMetJaar(militair, AangeverJaar)) ||
                 !w.Datum(X::ActiveMilitaryPeriodEndDate, PeriodeEindeMetJaar(militair, AangeverJaar))))
                return false;
            static constexpr std::pair<std::uint16_t, int> zvw[] = {
                {X::ForeignWagesCalculationHealthInsuranceLaw, 736},
                {X::HealthInsuranceLawReductionContribution, 717},
                {X::CompulsoryHealthInsuranceContributionAdjustmentAmount, 716},
                {X::ProfitFisherman, 757},
                {X::WagesPartProfit, 723},
                {X::OldAgeReserveContinuationBusinessTransferredToAnnuity, 78},
                {X::OldAgeReserveDiscontinuationBusinessTransferredToAnnuity, 79},
            };
            for (const auto& [el, n] : zvw)
                if (!w.Bedrag(el, v0(n))) return false;
        }
    }

    // 6. Profit data.
    if (!IsWBiljetOfWinst(P)) return true;
    std::int32_t n = VerzamelSpecificaties(P, 0, 0, 0, false, false, 0, 99, "0801.00");
    if (!w.JN(X::RequestExplicitDecisionTaxAdministrationExists, JaNee(TotaalItem(1269) != 0)) ||
        (n > 0 && !w.Tekst(X::RequestExplicitDecisionTaxAdministrationDescription, omschrijvingenWinst(n, "  "))))
        return false;
    if (!w.Bedrag(X::BusinessCapitalTotalEndFinancialYearForComparisonMethod, blok(6366), true) ||
        !w.Bedrag(X::CapitalChangesAndWithdrawalsTotal, blok(6370)) ||
        !w.Bedrag(X::FinalAssetsAndCapitalWithdrawalsTotal, blok(6368)) ||
        !w.Bedrag(X::BusinessCapitalTotalStartFinancialYearForComparisonMethod, blok(6367), true) ||
        !w.Bedrag(X::CapitalContributionsTotal, totaal(1235)) ||
        !w.Bedrag(X::InitialCapitalAndCapitalContributionsTotal, blok(6369)) ||
        !w.Bedrag(X::BalanceProfitComparisonMethod, blok(6244)) ||
        !w.Bedrag(X::PrivateWithdrawalCashTotal, totaal(1236)) ||
        !rijenP("0816.00", 12, X::PrivateWithdrawalInKindGoodsSpecification, false, 0) ||
        !rijenP("0820.40", 115, X::PrivateUseHouseAdditionSpecification, false, 0))
        return false;
    if (isJAangever(PersoonsCode(P, 12018))) {
        if (!w.JN(X::CarBusinessFinancialYearExists, "j") || !w.JN(X::CarPrivateUseExists, PersoonsCode(P, 12019), true))
            return false;
        if (isJAangever(PersoonsCode(P, 12019)) &&
            (!rijenP("0820.10", 127, X::CarPrivateUseSpecification, false, PersoonsItem(6113)) ||
             !rijenP("0820.20", 3, X::CarPrivateUseSpecialSituationsSpecification, false, 0)))
            return false;
    }
    if (!rijenP("0814.50", 2, X::PrivateWithdrawalsOtherSpecification, false, 0) ||
        !rijen(VulPercelenPersoon(), X::AgriculturalLandPrivateWithdrawalSpecification) ||
        !w.Bedrag(X::JointEntitlementProfitClaimAmount, v0(14), true))
        return false;
    if (PersoonsItem(6439) != 0 || PersoonsItem(6446) != 0) {
        static constexpr std::pair<std::uint16_t, int> voorziening[] = {
            {X::MaximumLossProvisionAddition, 6446},
            {X::MaximumLossProvisionAdditionPreviousYear, 6439},
            {X::ReferenceCapital, 6445},
            {X::ReferenceCaptitalEndPreviousYear, 6442},
            {X::ReferenceBalance, 6447},
            {X::ReferenceBalancePreviousYears, 6440},
            {X::ReferenceBalancesSumPreviousYearsAndThisYear, 6441},
            {X::MaximumLossProvisionContributions, 6443},
            {X::MaximumLossProvisionWithdrawals, 6444},
            {X::ReferenceCapitalSumEndThisYearAndReferenceBalancesLastYearAndThisYear, 6418},
        };
        if (!blokken(voorziening)) return false;
    }
    if (!w.Bedrag(X::ExemptedProfitComponentsTotal, blok(6255)) ||
        !w.Bedrag(X::ExemptionForIncomeFromForestryActivitiesAgriculturalActivities, totaal(1416)) ||
        !w.Bedrag(X::ProfitExemptionAmountDueToDebtRemission, totaal(1418)) ||
        !w.Bedrag(X::ExemptedProfitComponentsOther, totaal(1420)) ||
        !w.Bedrag(X::CostsAndWagesAndPenaltiesNonDeductibleOrSubjectToRestrictedDeductionTotal, blok(6256)) ||
        !rijenP("0931.00", 3, X::PenaltiesNonDeductibleSpecification, false, 0) ||
        !rijenP("0930.00", 3, X::CostsWagesNonDeductibleOrLimitedExemptedSpecification, false, 0) ||
        (PersoonsItem(6117) != 0 &&
         !rijenP("0935.00", 3, X::CostsWagesNonDeductibleOrLimitedExemptedSpecification, false, 0)))
        return false;
    if (static_cast<std::int64_t>(WaardeVariant0(13)) + WaardeVariant0(332) != 0 &&
        (!w.Bedrag(X::SeafaringProfitFinancialStatementExchange, v0(332), true) ||
         !w.Bedrag(X::SeafaringProfitTonnage, v0(333), true) ||
         !w.Bedrag(X::SeafaringProfitFinancialStatementMinusProfitTonnage, v0(13), true) ||
         !rijenP("0941.00", 116, X::SeafaringProfitSpecification, false, 0)))
        return false;
    static constexpr std::pair<std::uint16_t, int> investeringen[] = {
        {X::InvestmentSchemesTotal, 6253},
        {X::ResearchAndDevelopmentDeduction, 6326},
        {X::InvestmentAllowanceSmallScaleNetherlandsThisFinancialYear, 6250},
        {X::InvestmentAllowanceSmallScaleCaribeanKingdomOfTheNetherlandsThisFinancialYear, 6251},
        {X::InvestmentAllowanceThisFinancialYearTotal, 6249},
        {X::DisinvestmentAdditionAmount, 6252},
        {X::InvestmentAllowancesPreviousYearsTotal, 6219},
        {X::InvestmentAllowanceEnvironmentalAndEnergyThisFinancialYearTotal, 6229},
    };
    if (!blokken(investeringen)) return false;
    if (!w.JN(X::InvestmentDeductionCalculationReinvestementReserveAddition, PersoonsCode(P, 12121)) ||
        !w.JN(X::InvestmentDeductionCompanyTakeOverLegacy, PersoonsCode(P, 12123)) ||
        !w.JN(X::InvestmentDeductionConcernObligationsNextOfKin, PersoonsCode(P, 12122)))
        return false;
    // The investment collector leaves the table as it is when the person has no investments.
    WisSpecificaties();
    if (!rijen(VulMilieuSpecificaties(), X::BusinessAssetEnvironmentalEnergyInvestmentSpecification)) return false;
    static constexpr std::pair<std::uint16_t, int> reserves[] = {
        {X::ReservesBalanceChange, 6259},       {X::ReservesWithdrawalTotal, 6257},
        {X::ReservesAdditionTotal, 6258},       {X::EqualizationReserveCostAddition, 6260},
        {X::EqualizationReserveWithdrawalCost, 6261}, {X::ReinvestmentReserveAddition, 6264},
        {X::ReinvestmentReserveWithdrawal, 6265},     {X::OldAgeTaxAllowanceAddition, 6085},
        {X::OldAgeTaxAllowanceWithdrawal, 6087},
    };
    if (!blokken(reserves)) return false;
    if (!w.Bedrag(X::BusinessIncome, blok(6056), true) || !w.Bedrag(X::ProfitCessation, blok(6395)) ||
        !w.Bedrag(X::EntrepeneurStartingDeductionOccupationalDisability, blok(6606)) ||
        !w.Bedrag(X::BeginningEntrepeneurDeductionAmount, v0(22)) ||
        !w.Bedrag(X::SelfEmployedPersonsAllowanceNotRealizedAmount, v0(23)) ||
        !w.Bedrag(X::SelfEmployedPersonsAllowanceAmount, v0(21)) ||
        !w.Bedrag(X::SelfEmployedPersonsAllowanceAmountPreviousYears, v0(32)) ||
        !w.Bedrag(X::ResearchAndDevelopmentDeductionTotalAmount, v0(25)) ||
        !w.Bedrag(X::CoWorkingPartnersDeduction, v0(26)) ||
        !w.Bedrag(X::DiscontinuationDeduction, v0(28), isJAangever(PersoonsCode(P, 12051))) ||
        !w.Bedrag(X::ProfitExemptionAmountSmallMediumSizedCompanies, blok(6608)) ||
        !w.Bedrag(X::TaxableProfit, v0(11), true) || !w.Bedrag(X::WageTaxOnWagesInBusinesIncome, v0(33)))
        return false;
    n = VerzamelSpecificaties(P, 0, 0, 0, false, false, 0, 99, "0813.00");
    if (n > 0 && !w.Tekst(X::CapitalComparisonExplanationDescription, omschrijvingenWinst(n, " "))) return false;
    if (!w.JN(X::CostsDeductionForeignTaxInsteadOfOffset, CodeJaNee(12011)) ||
        !w.JN(X::DoubleTaxationAvoidanceSetoffMethodWaiveJointMethod, CodeJaNee(12013)) ||
        !w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodNonRecoverableTaxTotal, totaal(1275)) ||
        !w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodCarryForwardTotal, totaal(1273)) ||
        !rijenP("0992.00", 117, X::ForeignTaxExemptionMethodProfitSpecification) ||
        !rijenP("0996.00", 118, X::DoubleTaxationAvoidanceSetoffMethodSpecification, false, 0))
        return false;

    // The agricultural data of each of the person's own enterprises; a joint one (owner 2) is not taken.
    const TOndernemingTerugAangever terug;
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        const TWbStream& o = Ondernemingen.GetOnderneming(i);
        if (o.Ondernemingsrecord.Eigenaar() != P || !o.HeeftJaarstukken()) continue;
        if (!Ondernemingen.WisselOnderneming(i)) continue;
        // The enterprise record has no agricultural figure: the annual accounts' answer decides.
        if (JaarstukTekst(wbtekst::Agrarisch) != "j") continue;
        if (normenAfwijkingAangever() &&
            !rijen(VerzamelJaarstukSpecificaties(0, 3, "101.00", 0, 99), X::NationalAgriculturalStandardsDeviationSpecification))
            return false;
        if (!rijen(VulPercelenJaarstuk(), X::LandDisposalSpecification)) return false;
        if (!w.Goed() || !SchrijfLandbouw()) {
            S.Mislukt = true;
            return false;
        }
    }
    return true;
}

bool TIDeclDJ::SchrijfRij(int Rij, std::uint16_t Tuple) {
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    TSpecificatie& r = rijAangever(Rij);
    for (const TRijVormAangever& v : RijVormenAangever)
        if (v.Tuple == Tuple) return schrijfVormRijAangever(w, v, r);
    const auto b = [&r](int k) { return static_cast<long double>(r.Bedrag[static_cast<std::size_t>(k)]); };
    // The box-3 rows of a foreign taxpayer carry the partner's share and the foreign part.
    const auto buitenlandsDeel = [this, &r] {
        const std::size_t p = static_cast<std::size_t>(Persoon());
        return IsCBiljet.at(p) || (IsMBiljet.at(p) && r.Bedrag[3] == 1);
    };
    switch (Tuple) {
    case X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification: {
        constexpr auto t = X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification;
        constexpr auto waarde =
            X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification_ImmovablePropertyInConnectionWithResultFromActivitiesValue;
        return w.Push(t) &&
               w.Tekst(X::ImmovablePropertyInConnectionWithResultFromActivitiesSpecification_ImmovablePropertyInConncetionWithResultFromActivitiesDescription,
                       r.Tekst[1]) &&
               w.Bedrag(waarde, b(3)) && w.BedragVJ(waarde, b(2)) && w.Pull(t);
    }
    case X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification: {
        constexpr auto t = X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification;
        constexpr auto waarde =
            X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification_AssetsOtherInConnectionWithResultFromActivitiesValue;
        return w.Push(t) && w.BedragVJ(waarde, b(2)) &&
               w.Tekst(X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification_AssetsOtherInConnectionWithResultFromActivitiesDescription,
                       r.Tekst[1]) &&
               w.Bedrag(waarde, b(3)) && w.Pull(t);
    }
    case X::DebtsInConnectionWithResultFromActivitiesSpecification: {
        constexpr auto t = X::DebtsInConnectionWithResultFromActivitiesSpecification;
        constexpr auto bedrag =
            X::DebtsInConnectionWithResultFromActivitiesSpecification_DebtsInConnectionWithResultFromActivitiesAmount;
        return w.Push(t) && w.Bedrag(bedrag, b(3)) && w.BedragVJ(bedrag, b(2)) &&
               w.Tekst(X::DebtsInConnectionWithResultFromActivitiesSpecification_DebtsInConnectionWithResultFromActivitiesDescription,
                       r.Tekst[1]) &&
               w.Pull(t);
    }
    case X::PresentWorkSpecification:
        return w.Push(Tuple) && w.Tekst(X::PresentWorkSpecification_PresentWorkEmployerOrBenefitsAgencyName, r.Tekst[1]) &&
               w.Bedrag(X::PresentWorkSpecification_PresentWorkWages, b(3)) &&
               w.Bedrag(X::PresentWorkSpecification_PresentWorkWithheldWageLevy, b(2)) && w.Pull(Tuple);
    case X::RedemptionAnnuitiesCoveredByWagetaxSpecification:
        return w.Push(Tuple) &&
               w.Bedrag(X::RedemptionAnnuitiesCoveredByWagetaxSpecification_RedemptionAnnuitiesCoveredByWagetaxAnnuityRedemption,
                        b(2)) &&
               w.Tekst(X::RedemptionAnnuitiesCoveredByWagetaxSpecification_RedemptionAnnuitiesCoveredByWagetaxPayingAgencyName,
                       r.Tekst[1]) &&
               w.Bedrag(X::RedemptionAnnuitiesCoveredByWagetaxSpecification_RedemptionAnnuitiesCoveredByWagetaxWageLevy, b(1)) &&
               w.Pull(Tuple);
    case X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification:
        return w.Push(Tuple) &&
               w.Bedrag(X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification_PremiumsAnnuityTransferredOldAgeReserveContinuationBusiness,
                        b(4)) &&
               w.Bedrag(X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification_PremiumsAnnuityTransferredOldAgeReserveDiscontinuationBusiness,
                        b(1)) &&
               w.Bedrag(X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification_PremiumsAnnuityDiscontinuationProfitWithoutOldAgeReserve,
                        b(2)) &&
               w.Tekst(X::PremiumsSettlementOldAgeReserveDiscontinuationProfitSpecification_PremiumsSettlementOldAgeReserveDiscontinuationProfitDescription,
                       r.Tekst[1]) &&
               w.Pull(Tuple);
    case X::PreviousWorkSpecification:
        // The tax authority wants a name whenever there is an amount; the row keeps the stand-in.
        if (r.Tekst[1].empty() && (r.Bedrag[1] != 0 || r.Bedrag[2] != 0)) r.Tekst[1] = "Niet ingevuld";
        return w.Push(Tuple) && w.Tekst(X::PreviousWorkSpecification_PreviousWorkBenefitsAgencyName, r.Tekst[1], true) &&
               w.Bedrag(X::PreviousWorkSpecification_PreviousWorkIncomeAmount, b(2), true) &&
               w.Bedrag(X::PreviousWorkSpecification_PreviousWorkWithheldWageLevy, b(1), true) && w.Pull(Tuple);
    case X::CommutingExpensesTaxDeductionSpecification:
        if (!w.Push(Tuple)) return false;
        if (r.Bedrag[3] != 0 &&
            (!w.Datum(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesTaxDeductionPeriodStart,
                      PeriodeBeginMetJaar(r.Tekst[2], AangeverJaar)) ||
             !w.Datum(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesTaxDeductionPeriodEnd,
                      PeriodeEindeMetJaar(r.Tekst[2], AangeverJaar)) ||
             !w.Tekst(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesLocationOfActivities, r.Tekst[1]) ||
             !w.Bedrag(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesDistance, b(2)) ||
             !w.Bedrag(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesDaysPerWeekCount, b(1)) ||
             !w.Bedrag(X::CommutingExpensesTaxDeductionSpecification_CountDaysCommutedMoreThanNinetyKilometresSingleTrip,
                       b(5)) ||
             !w.Bedrag(X::CommutingExpensesTaxDeductionSpecification_CommutingExpensesTaxDeductionByPeriodAmount, b(3))))
            return false;
        return w.Pull(Tuple);
    case X::PremiumsAnnuitiesSpecification:
        if (!w.Push(Tuple)) return false;
        if (r.Bedrag[3] != 0 &&
            (!w.Tekst(X::PremiumsAnnuitiesSpecification_PremiumsAnnuitiesPolicyNumber, r.Tekst[2]) ||
             !w.Tekst(X::PremiumsAnnuitiesSpecification_PremiumsAnnuitiesInsurerName, r.Tekst[1]) ||
             !w.Bedrag(X::PremiumsAnnuitiesSpecification_PremiumsAnnuitiesPaidAmount, b(3), true)))
            return false;
        return w.Pull(Tuple);
    case X::PremiumsPrivateInsurancePoliciesSpecification:
        if (r.Bedrag[3] == 0) return true;
        return w.Push(Tuple) &&
               w.Tekst(X::PremiumsPrivateInsurancePoliciesSpecification_PremiumsPrivateInsurancePoliciesNameInsurerFinancialAgency,
                       r.Tekst[1]) &&
               w.Bedrag(X::PremiumsPrivateInsurancePoliciesSpecification_PremiumsPrivateInsurancePoliciesAmount, b(3)) &&
               w.Tekst(X::PremiumsPrivateInsurancePoliciesSpecification_PremiumsPrivateInsurancePolicyNumberAccountNumber,
                       r.Tekst[2]) &&
               w.Pull(Tuple);
    case X::CapitalInsuranceNotExemptedPartSpecification:
        return w.Push(Tuple) &&
               w.Tekst(X::CapitalInsuranceNotExemptedPartSpecification_CapitalInsuranceNotExemptedPartCapitalInsurancePolicyNumber, r.Tekst[2]) &&
               w.Bedrag(X::CapitalInsuranceNotExemptedPartSpecification_CapitalInsuranceNotExemptedPartCapitalInsuranceValue, b(2)) &&
               w.Tekst(X::CapitalInsuranceNotExemptedPartSpecification_CapitalInsuranceNotExemptedPartLifeInsuranceSocietyName, r.Tekst[1]) &&
               w.Pull(Tuple);
    case X::AssetsOtherSpecification: {
        if (!w.Push(Tuple) || !w.Tekst(X::AssetsOtherSpecification_AssetsOtherDescription, r.Tekst[1]) ||
            !w.Bedrag(X::AssetsOtherSpecification_AssetsOtherValue, b(1)))
            return false;
        const bool ok = buitenlandsDeel()
                            ? w.Perc(X::AssetsOtherSpecification_AssetsOtherInterestPartnerForeignTaxpayer, r.Percentage2) &&
                                  w.Perc(X::AssetsOtherSpecification_AssetsOtherInterestForeignTaxpayer, r.Percentage1, true) &&
                                  w.Bedrag(X::AssetsOtherSpecification_AssetsOtherValueForeignTaxpayer, b(2))
                            : w.Perc(X::AssetsOtherSpecification_AssetsOtherInterestDomesticTaxpayer, r.Percentage1) &&
                                  w.Bedrag(X::AssetsOtherSpecification_AssetsOtherValueDomesticTaxpayer, b(2));
        return ok && w.Pull(Tuple);
    }
    case X::DebtsOtherPropertySpecification: {
        if (!w.Push(Tuple) || !w.Tekst(X::DebtsOtherPropertySpecification_DebtOtherPropertyDescription, r.Tekst[1]) ||
            !w.Tekst(X::DebtsOtherPropertySpecification_DebtOtherPropertyIdentificationNumber, r.Tekst[2]) ||
            !w.Bedrag(X::DebtsOtherPropertySpecification_DebtOtherPropertyNominal, b(1)))
            return false;
        const bool ok = buitenlandsDeel()
                            ? w.Perc(X::DebtsOtherPropertySpecification_DebtOtherPropertyInterestForeignTaxpayer, r.Percentage1, true) &&
                                  w.Bedrag(X::DebtsOtherPropertySpecification_DebtOtherPropertyForeignTaxpayer, b(2)) &&
                                  w.Perc(X::DebtsOtherPropertySpecification_DebtOtherPropertyInterestPartnerForeignTaxpayer, r.Percentage2)
                            : w.Perc(X::DebtsOtherPropertySpecification_DebtOtherPropertyInterestDomesticTaxpayer, r.Percentage1) &&
                                  w.Bedrag(X::DebtsOtherPropertySpecification_DebtOtherPropertyDomesticTaxpayer, b(2));
        return ok && w.Pull(Tuple);
    }
    case X::OwnHouseDebtSpecification:
        return w.Push(Tuple) && w.Tekst(X::OwnHouseDebtSpecification_OwnHouseDebtAccountNumber, r.Tekst[2]) &&
               w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtBankAccountBalance, XbrlGetalMarker) &&
               w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtBankAccountBalancePartyShare, XbrlGetalMarker) &&
               w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtCostMoneyLoansDeductible, b(2)) &&
               w.Tekst(X::OwnHouseDebtSpecification_OwnHouseDebtDescription, r.Tekst[1]) &&
               w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtInterestDeductible, b(3)) &&
               w.Tekst(X::OwnHouseDebtSpecification_OwnHouseDebtProductID, XbrlTekstMarker) &&
               w.Bedrag(X::OwnHouseDebtSpecification_OwnHouseDebtReportedPeriod, b(1)) && w.Pull(Tuple);
    case X::OwnHouseDisposedRestDebtSpecification:
        return w.Push(Tuple) &&
               w.Tekst(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtAccountNumber, r.Tekst[2]) &&
               w.Bedrag(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtDeductibleInterestRestDebtCost, b(3)) &&
               w.Tekst(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtDescription, r.Tekst[1]) &&
               w.Bedrag(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestEndTaxYear, b(1)) &&
               w.Bedrag(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtAccountBalance, XbrlGetalMarker) &&
               w.Bedrag(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtAccountBalancePartyShare, XbrlGetalMarker) &&
               w.Tekst(X::OwnHouseDisposedRestDebtSpecification_OwnHouseDisposedRestDebtProductID, XbrlTekstMarker) &&
               w.Pull(Tuple);
    case X::OwnHousePrincipalResidenceObjectSpecification: {
        if (!w.Push(Tuple)) return false;
        if (r.Bedrag[1] != 0 && !r.Tekst[2].empty()) {
            const int P = Persoon();
            const bool buitenland = IsBuitenlands.at(static_cast<std::size_t>(P)) ||
                                    IsBuitenlands.at(static_cast<std::size_t>(AnderePersoon(P)));
            VulXbrlAdres(r.Tekst[1], r.Tekst[6], r.Tekst[7], r.Tekst[8], r.Tekst[9],
                         buitenland ? r.Tekst[10] : AnsiString());
            AnsiString begin;
            ControleerDatum(PeriodeBeginMetJaar(r.Tekst[2], AangeverJaar),
                            X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidencePeriodStart, begin);
            if (!schrijfAdresAangever(w, HoofdverblijfAdresAangever) ||
                !w.Datum(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidencePeriodStart, begin) ||
                !w.Datum(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidencePeriodEnd,
                         PeriodeEindeMetJaar(r.Tekst[2], AangeverJaar)) ||
                !w.Bedrag(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidenceImmovablePropertyLawObjectNumber,
                          static_cast<long double>(GeheelDeelInt64(AlleenCijfers(r.Tekst[3])))) ||
                !w.Bedrag(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidenceImmovablePropertyLawValue, b(1)) ||
                (r.Bedrag[2] != 100 &&
                 !w.Bedrag(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidencePercentageEntitlement, b(2))) ||
                !w.Bedrag(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidenceImmovablePropertyLawAppurtenanceObjectNumber,
                          XbrlGetalMarker) ||
                !w.Tekst(X::OwnHousePrincipalResidenceObjectSpecification_OwnHousePrincipalResidenceUsageSpecialSituationIndication,
                         XbrlTekstMarker))
                return false;
        }
        return w.Pull(Tuple);
    }
    case X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification:
        if (!w.Push(Tuple)) return false;
        if (r.Tekst[3] == "d" &&
            (!w.Bedrag(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigration, b(1)) ||
             !w.JN(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationFairValue,
                   JaNee(r.Bedrag[3] == 2)) ||
             !w.JN(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationInOwnManagement,
                   JaNee(r.Bedrag[3] == 1)) ||
             !w.Tekst(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationInsuranceCompanyName,
                      r.Tekst[1]) ||
             !w.Tekst(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationPolicyNumber,
                      r.Tekst[2]) ||
             !w.JN(X::PreservedIncomeCapitalInsuranceOwnHouseEmigrationSpecification_PreservedIncomeCapitalInsuranceOwnHouseEmigrationPremiumsPaid,
                   JaNee(r.Bedrag[3] == 3))))
            return false;
        return w.Pull(Tuple);
    case X::PreservedIncomeProvisionsClaimSpecification:
        if (!w.Push(Tuple)) return false;
        if (r.Tekst[3] == "b" &&
            (!w.Bedrag(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimEmigration, b(1)) ||
             !w.JN(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimFairValue, JaNee(r.Bedrag[3] == 2)) ||
             !w.JN(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimInOwnManagement, JaNee(r.Bedrag[3] == 1)) ||
             !w.Tekst(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimInsuranceCompanyNameEmigration, r.Tekst[1]) ||
             !w.Tekst(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimPolicyNumberEmigration, r.Tekst[2]) ||
             !w.JN(X::PreservedIncomeProvisionsClaimSpecification_PreservedIncomeProvisionsClaimPremiumsPaid, JaNee(r.Bedrag[3] == 3))))
            return false;
        return w.Pull(Tuple);
    case X::PreservedIncomeSpecification:
        return w.Push(Tuple) && w.Tekst(X::PreservedIncomeSpecification_PreservedIncomeDescription, r.Tekst[1]) &&
               w.Bedrag(X::PreservedIncomeSpecification_PreservedIncomeAmount,
                        IsCBiljet.at(static_cast<std::size_t>(Persoon())) ? b(1) : b(1) + b(2)) &&
               w.Pull(Tuple);
    case X::SharesSubstantialInterestSpecification:
        return w.Push(Tuple) &&
               w.Tekst(X::SharesSubstantialInterestSpecification_SharesSubstantialInterestAndSuchDescription,
                       r.Tekst[1] + " " + r.Tekst[3]) &&
               w.Bedrag(X::SharesSubstantialInterestSpecification_SharesSubstantialInterestCount,
                        static_cast<long double>(GeheelDeelInt64(r.Tekst[2]))) &&
               w.Pull(Tuple);
    case X::StockSpecification:
        return w.Push(Tuple) && w.Tekst(X::StockSpecification_AssetsOnStockAccountsBalanceType, XbrlTekstMarker) &&
               w.Tekst(X::StockSpecification_StockDescription, r.Tekst[1]) &&
               w.Tekst(X::StockSpecification_StockAccountNumberCountryCode, r.Tekst[2]) &&
               w.Bedrag(X::StockSpecification_StockValue, b(2)) &&
               w.Tekst(X::StockSpecification_StockAccountNumber, XbrlTekstMarker) &&
               w.Bedrag(X::StockSpecification_StockValueUndividedValue, XbrlGetalMarker) &&
               w.Tekst(X::StockSpecification_StockProductID, XbrlTekstMarker) && w.Pull(Tuple);
    case X::TaxationElsewhereBox1IncomeWageAndPensionSpecification:
        return w.Push(Tuple) &&
               w.Tekst(X::TaxationElsewhereBox1IncomeWageAndPensionSpecification_TaxationElsewhereBox1IncomeWageAndPensionCountryCode, r.Tekst[2]) &&
               w.Tekst(X::TaxationElsewhereBox1IncomeWageAndPensionSpecification_TaxationElsewhereBox1IncomeWageAndPensionDescription, r.Tekst[1]) &&
               w.Bedrag(X::TaxationElsewhereBox1IncomeWageAndPensionSpecification_TaxationElsewhereBox1IncomeWageAndPensionIncomeAmount, b(2), true) &&
               w.Bedrag(X::TaxationElsewhereBox1IncomeWageAndPensionSpecification_TaxationElsewhereBox1IncomeWageAndPensionTaxAmount, b(5)) &&
               w.Pull(Tuple);
    case X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification:
        if (!w.Push(Tuple)) return false;
        if (r.Bedrag[1] + static_cast<std::int64_t>(r.Bedrag[2]) != 0 &&
            (!w.Bedrag(X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification_TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeAmount, b(2), true) ||
             !w.Tekst(X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification_TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeCountryCode, r.Tekst[2]) ||
             !w.Tekst(X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification_TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeDescription, r.Tekst[1]) ||
             !w.Bedrag(X::TaxationElsewhereBox1IncomeSportsmenAndArtistsSpecification_TaxationElsewhereBox1IncomeSportsmenAndArtistsIncomeTaxAmount, b(1))))
            return false;
        return w.Pull(Tuple);
    case X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification:
        return w.Push(Tuple) &&
               w.Tekst(X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification_TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesCountryCode, r.Tekst[2]) &&
               w.Tekst(X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification_TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesDescription, r.Tekst[1]) &&
               w.Bedrag(X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification_TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesIncomeAmount, b(2)) &&
               w.Bedrag(X::TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesSpecification_TaxationElsewhereBox1IncomeDividendInterestAndRoyaltiesTaxAmount, b(3)) &&
               w.Pull(Tuple);
    case X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification:
        return w.Push(Tuple) &&
               w.Bedrag(X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification_TaxationElsewhereBox1IncomeOtherAmountExemptionMethod, b(2)) &&
               w.Tekst(X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification_TaxationElsewhereBox1IncomeOtherCountryCodeExemptionMethod, r.Tekst[2]) &&
               w.Tekst(X::TaxationElsewhereBox1IncomeOtherExemptionMethodSpecification_TaxationElsewhereBox1IncomeOtherDescriptionExemptionMethod, r.Tekst[1]) &&
               w.Pull(Tuple);
    case X::TaxationElsewhereBox2IncomeSpecification:
        return w.Push(Tuple) &&
               w.Bedrag(X::TaxationElsewhereBox2IncomeSpecification_TaxationElsewhereBox2IncomeAmount, b(2)) &&
               w.Tekst(X::TaxationElsewhereBox2IncomeSpecification_TaxationElsewhereBox2IncomeCountryCode, r.Tekst[2]) &&
               w.Tekst(X::TaxationElsewhereBox2IncomeSpecification_TaxationElsewhereBox2IncomeDescription, r.Tekst[1]) &&
               w.Bedrag(X::TaxationElsewhereBox2IncomeSpecification_TaxationElsewhereBox2IncomeTaxAmount, b(1)) && w.Pull(Tuple);
    case X::TaxationElsewhereBox3SetoffSpecification:
        if (!w.Push(Tuple)) return false;
        if (r.Bedrag[2] + static_cast<std::int64_t>(r.Bedrag[3]) != 0 &&
            (!w.Bedrag(X::TaxationElsewhereBox3SetoffSpecification_TaxationElsewhereBox3SetoffAmount, b(2), true) ||
             !w.Tekst(X::TaxationElsewhereBox3SetoffSpecification_TaxationElsewhereBox3SetoffCountryCode, r.Tekst[2]) ||
             !w.Tekst(X::TaxationElsewhereBox3SetoffSpecification_TaxationElsewhereBox3SetoffDescription, r.Tekst[1]) ||
             !w.Bedrag(X::TaxationElsewhereBox3SetoffSpecification_TaxationElsewhereBox3SetoffTaxAmount, b(3))))
            return false;
        return w.Pull(Tuple);
    case X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification:
        if (!w.Push(Tuple)) return false;
        if (r.Bedrag[6] != 0 &&
            (!w.Bedrag(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ImmovablePropertyDeductionAssets, b(6)) ||
             !w.Tekst(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ImmovablePropertyDeductionCountryCode, r.Tekst[2]) ||
             !w.Tekst(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ImmovablePropertyDeductionDescripton, r.Tekst[1]) ||
             !w.Bedrag(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ImmovablePropertyDeductionValue, b(8)) ||
             !w.Bedrag(X::TaxationElsewhereBox3ImmovablePropertyDeductionSpecification_TaxationElsewhereBox3ReductionAssetImmovablePropertyDebt, b(7))))
            return false;
        return w.Pull(Tuple);
    case X::TrustCapitalSpecification:
        if (!w.Push(Tuple)) return false;
        if (!r.Tekst[1].empty() &&
            (!w.Tekst(X::TrustCapitalSpecification_TrustCapitalName, r.Tekst[1]) ||
             !w.Tekst(X::TrustCapitalSpecification_TrustCapitalLegalForm, r.Tekst[4]) ||
             !w.Tekst(X::TrustCapitalSpecification_TrustCapitalCountry, r.Tekst[2]) ||
             !w.Tekst(X::TrustCapitalSpecification_TrustCapitalBusinessActivitiesDescription, r.Tekst[5]) ||
             !w.JN(X::TrustCapitalSpecification_TrustCapitalOwnBusiness, JaNee(r.Bedrag[10] == 1)) ||
             (r.Bedrag[10] == 1 && !w.JN(X::TrustCapitalSpecification_TrustCapitalSubjectToTaxation, JaNee(r.Tekst[3] == "j")))))
            return false;
        return w.Pull(Tuple);
    case X::WeekendExpensesDisabledPersonsSpecification:
        return w.Push(Tuple) &&
               w.Tekst(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesDisabledPersonInitials, r.Tekst[1]) &&
               w.Datum(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesDisabledPersonDateOfBirth, r.Tekst[2]) &&
               w.Bedrag(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesDaysCount, b(1)) &&
               w.Bedrag(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesKilometresTravelled, b(2)) &&
               w.Bedrag(X::WeekendExpensesDisabledPersonsSpecification_WeekendExpensesAmount, b(3)) && w.Pull(Tuple);
    case X::AgriculturalLandPrivateWithdrawalSpecification:
        return w.Push(Tuple) &&
               w.Tekst(X::AgriculturalLandPrivateWithdrawalSpecification_LandRegistryDetailsMunicipality, r.Tekst[1]) &&
               w.Tekst(X::AgriculturalLandPrivateWithdrawalSpecification_LandRegistryDetailsSectionNumber, r.Tekst[2]) &&
               w.Bedrag(X::AgriculturalLandPrivateWithdrawalSpecification_WithdrawingDueToTransferLandToPrivateAmount, b(1)) &&
               w.Datum(X::AgriculturalLandPrivateWithdrawalSpecification_WithdrawalDate, r.Tekst[4]) &&
               w.Bedrag(X::AgriculturalLandPrivateWithdrawalSpecification_PlotOfLandBookValue, b(2)) && w.Pull(Tuple);
    case X::LandDisposalSpecification:
        return w.Push(Tuple) && w.Tekst(X::LandDisposalSpecification_LandRegistryDetailsMunicipality, r.Tekst[1]) &&
               w.Tekst(X::LandDisposalSpecification_LandRegistryDetailsSectionNumber, r.Tekst[2]) &&
               w.Tekst(X::LandDisposalSpecification_LandRegistryDetailsArea, r.Tekst[3]) &&
               w.Bedrag(X::LandDisposalSpecification_SectionSoldBookValue, b(2), true) &&
               w.Bedrag(X::LandDisposalSpecification_ParcelDisposedSalesPrice, b(1), true) &&
               w.Datum(X::LandDisposalSpecification_LandDisposalDate, r.Tekst[4]) && w.Pull(Tuple);
    case X::BusinessAssetEnvironmentalEnergyInvestmentSpecification:
        if (!w.Push(Tuple) ||
            !w.Tekst(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentDescription, r.Tekst[1]) ||
            !w.Bedrag(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentFinancialYearAmount, b(1)) ||
            !w.Bedrag(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentPaidThisFinancialYear, b(2)))
            return false;
        if (MeldingsnummerAfwijkend(r.Tekst[3], 'E') && MeldingsnummerAfwijkend(r.Tekst[3], 'M'))
            AddMessage(0, "(Foutief meldingsnummer bij investering: " + r.Tekst[1] +
                              "). Moet zijn E of M met 9 cijfers, is nu: " + r.Tekst[3]);
        return w.Tekst(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentNotificationNumber, r.Tekst[3]) &&
               w.Decimaal(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentPercentage, r.Percentage1) &&
               w.Bedrag(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentAllowancePerInvestmentAmount, b(3)) &&
               w.Bedrag(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentAllowanceThisFinancialYear, b(4)) &&
               w.Datum(X::BusinessAssetEnvironmentalEnergyInvestmentSpecification_BusinessAssetEnvironmentalEnergyInvestmentInitialStartingDate, r.Tekst[2]) &&
               w.Pull(Tuple);
    case X::CarPrivateUseSpecification: {
        if (!w.Push(Tuple)) return false;
        if (r.Bedrag[11] == 0 && r.Bedrag[6] > 0) {
            AnsiString eind, begin, kenteken;
            ControleerDatum(r.Tekst[3], X::CarPrivateUseSpecification_CarPrivateUsePeriodEndDate, eind);
            ControleerDatum(r.Tekst[2], X::CarPrivateUseSpecification_CarPrivateUsePeriodStartDate, begin);
            for (char c : r.Tekst[4])
                if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) kenteken += c;
            if (!w.Bedrag(X::CarPrivateUseSpecification_CarPrivateUseCalculated, b(9), true) ||
                !w.Bedrag(X::CarPrivateUseSpecification_CarPrivateUseCataloguePrice, b(1)) ||
                !w.Bedrag(X::CarPrivateUseSpecification_CarPrivateUseExpensesChargesTaxpayersOwnExpense, b(3)) ||
                !w.JN(X::CarPrivateUseSpecification_CarPrivateUseKilometreRecordsExists, r.Tekst[5]) ||
                !w.Datum(X::CarPrivateUseSpecification_CarPrivateUsePeriodEndDate, eind) ||
                !w.Datum(X::CarPrivateUseSpecification_CarPrivateUsePeriodStartDate, begin) ||
                !w.Tekst(X::CarPrivateUseSpecification_CarPrivateUseRegistration, kenteken))
                return false;
        }
        return w.Pull(Tuple);
    }
    case X::DoubleTaxationAvoidanceSetoffMethodSpecification:
        return w.Push(Tuple) &&
               w.Tekst(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodCountry, r.Tekst[1]) &&
               w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodGrossDividend, b(4)) &&
               w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodGrossInterest, b(5)) &&
               w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodGrossRoyalties, b(6)) &&
               w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodOtherGrossAmounts, b(7)) &&
               w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodDeductibleCosts, b(1)) &&
               w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodForeignTaxThisFinancialYear, b(2)) &&
               w.Bedrag(X::DoubleTaxationAvoidanceSetoffMethodSpecification_DoubleTaxationAvoidanceSetoffMethodCarryForwardAmount, b(3)) &&
               w.Pull(Tuple);
    case X::ForeignTaxExemptionMethodProfitSpecification:
        return w.Push(Tuple) && w.Tekst(X::ForeignTaxExemptionMethodProfitSpecification_ExemptionMethodCountry, r.Tekst[2]) &&
               w.Tekst(X::ForeignTaxExemptionMethodProfitSpecification_ExemptionMethodProfitComponent, r.Tekst[1]) &&
               w.Bedrag(X::ForeignTaxExemptionMethodProfitSpecification_ExemptionMethodProfitNationalCurrency, b(1)) &&
               w.Tekst(X::ForeignTaxExemptionMethodProfitSpecification_ExchangeRateExemptionMethod, r.Tekst[3]) &&
               w.Bedrag(X::ForeignTaxExemptionMethodProfitSpecification_ProfitEuroExemptionMethod, b(2)) &&
               w.Bedrag(X::ForeignTaxExemptionMethodProfitSpecification_ExemptionMethodForwardedProfitOrLossToOvertake, b(3), true) &&
               w.Pull(Tuple);
    case X::PrivateUseHouseAdditionSpecification: {
        if (!w.Push(Tuple)) return false;
        if (r.Bedrag[1] != 0) {
            VulXbrlAdres(r.Tekst[1], r.Tekst[6], r.Tekst[7], r.Tekst[8], r.Tekst[9], r.Tekst[10]);
            AnsiString begin;
            ControleerDatum(PeriodeBeginMetJaar(r.Tekst[2], r.Tekst[3]),
                            X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionPeriodStart, begin);
            if (!schrijfAdresAangever(w, PriveWoningAdresAangever) ||
                !w.Datum(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionPeriodStart, begin) ||
                !w.Datum(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionPeriodEnd,
                         PeriodeEindeMetJaar(r.Tekst[2], r.Tekst[3])) ||
                !w.Bedrag(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionImmovablePropertyLawValue, b(5), true) ||
                !w.Decimaal(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionRightsPercentage, b(2), true) ||
                !w.Bedrag(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionWithdrawal, b(3), true) ||
                !w.Bedrag(X::PrivateUseHouseAdditionSpecification_PrivateUseHouseAdditionOwnHouseValue, b(4), true))
                return false;
        }
        return w.Pull(Tuple);
    }
    case X::PrivateWithdrawalInKindGoodsSpecification:
        return w.Push(Tuple) &&
               w.Tekst(X::PrivateWithdrawalInKindGoodsSpecification_PrivateWithdrawalKindGoodsDescription, r.Tekst[1]) &&
               w.Bedrag(X::PrivateWithdrawalInKindGoodsSpecification_PrivateWithdrawalKindGoodsBookValue, b(1)) &&
               w.Bedrag(X::PrivateWithdrawalInKindGoodsSpecification_PrivateWithdrawalKindGoodsTransferPrice, b(2)) &&
               w.Tekst(X::PrivateWithdrawalInKindGoodsSpecification_MethodCalculatingTransferPriceKindGoods, XbrlTekstMarker) &&
               w.Pull(Tuple);
    case X::SeafaringProfitSpecification:
        return w.Push(Tuple) && w.Bedrag(X::SeafaringProfitSpecification_NetTonnageShip, b(2)) &&
               w.Tekst(X::SeafaringProfitSpecification_ProfitRatePerShipPerDay,
                       FloatNaarKommaStr(4, 2, static_cast<double>(r.Percentage2))) &&
               w.Bedrag(X::SeafaringProfitSpecification_SeafaringProfitShipTonnage, b(3)) &&
               w.Bedrag(X::SeafaringProfitSpecification_ShipExploitationDaysCount, b(4)) &&
               w.Tekst(X::SeafaringProfitSpecification_ShipName, r.Tekst[1]) &&
               w.Perc(X::SeafaringProfitSpecification_ShipParticipatingInterestPercentage, r.Percentage1) &&
               w.Tekst(X::SeafaringProfitSpecification_TravelFlagCountry, r.Tekst[2]) && w.Pull(Tuple);
    case X::GiftsCulturalCentrePeriodicSpecification: return schrijfGiftAangever(w, GiftenCultureelAangever, r);
    case X::GiftsOtherPeriodicSpecification: return schrijfGiftAangever(w, GiftenOverigAangever, r);
    default: break;
    }
    throw rt::Exception("TIDeclDJ.SchrijfRij: geen rijschrijver voor " + XbrlNaam(Tuple));
}

bool TIDeclDJ::SchrijfLening(int k, int Wie) {
    namespace L = XbrlEl;
    constexpr std::uint16_t t = L::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification;
#define VIT_LENING_EL(n) L::OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_OwnHouseDebtDeductibleInterestOtherThanTaxAdministration##n
    const int p = rt::checked::index(Wie, 0, 1);
    TLeningRegel r{Leningenlijst[static_cast<std::size_t>(p)].at(static_cast<std::size_t>(rt::checked::index(k, 1, LeningenPerPersoon) - 1))};
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    using R = TLeningRegel;
    if (!w.Push(t) || !w.Bedrag(VIT_LENING_EL(LoanBenefit), XbrlGetalMarker) ||
        !w.Tekst(VIT_LENING_EL(LoanDescription), r.Tekst(R::Omschrijving, R::OmschrijvingLengte)) ||
        !w.Decimaal(VIT_LENING_EL(LoanInterestRate), r.Rente(), true) ||
        !w.Tekst(VIT_LENING_EL(LoanNumber), r.Tekst(R::Nummer, R::NummerLengte)) ||
        !w.Datum(VIT_LENING_EL(LoanPeriodEndDate), r.Tekst(R::Einddatum, R::DatumLengte)) ||
        !w.Datum(VIT_LENING_EL(LoanPeriodStartDate), r.Tekst(R::Begindatum, R::DatumLengte)))
        return false;
    const AnsiString land = r.Tekst(R::Land, R::CodeLengte);
    const bool nederland = land.empty() || rt::upperCase(land) == "NLD";
    if (!(nederland ? w.Tekst(VIT_LENING_EL(LoanProviderIdentificationNumber), r.Tekst(R::Bsn, R::BsnLengte))
                    : w.Tekst(VIT_LENING_EL(LoanProviderTINAbroad), r.Tekst(R::Tin, R::TinLengte))))
        return false;
    // The loan keeps one address line: the house number and its addition have no field of their own.
    VulXbrlAdres(r.Tekst(R::Adres, R::AdresLengte), "", "", r.Tekst(R::Postcode, R::PostcodeLengte),
                 r.Tekst(R::Plaats, R::PlaatsLengte), land);
    if (!schrijfAdresAangever(w, LeningAdresAangever) ||
        !w.Tekst(VIT_LENING_EL(LoanProviderInitials), r.Tekst(R::Voorletters, R::VoorlettersLengte)) ||
        !w.Tekst(VIT_LENING_EL(LoanProviderSurname), r.Tekst(R::Naam, R::NaamLengte)))
        return false;
    const AnsiString vorm = r.Tekst(R::Vorm, 1);
    if ((vorm == "a" && !w.JN(VIT_LENING_EL(LoanRedemptionInstalment), "j")) ||
        (vorm == "l" && !w.JN(VIT_LENING_EL(LoanRedemptionLinear), "j")) ||
        (vorm == "r" && !w.JN(VIT_LENING_EL(LoanRedemptionOther), "j", true)))
        return false;
    const long double schuld = p != Persoon() && HeeftItem2() ? 0 : r.Bedrag(R::Eigenwoningschuld);
    if (!w.Bedrag(VIT_LENING_EL(LoanSum), r.Bedrag(R::Hoofdsom)) ||
        !w.Bedrag(VIT_LENING_EL(LoanSumBalance), r.Bedrag(R::StandEinde), true) ||
        !w.Bedrag(VIT_LENING_EL(OwnHouseDebt), schuld, true) ||
        !w.Bedrag(VIT_LENING_EL(OwnHouseDebtDeductibleInterest), r.Bedrag(R::BetaaldeRente), true))
        return false;
    const AnsiString munt = rt::upperCase(rt::trim(r.Tekst(R::Munt, R::CodeLengte)));
    if (!munt.empty() && munt != "EUR") {
        OriginalCurrencyStart(munt);
        const bool ok = w.Bedrag(VIT_LENING_EL(LoanSumBalanceOriginalCurrency), r.Bedrag(R::StandMunt)) &&
                        w.Bedrag(VIT_LENING_EL(LoanSumOriginalCurrency), r.Bedrag(R::HoofdsomMunt));
        OriginalCurrencyEnd();
        if (!ok) return false;
    }
#undef VIT_LENING_EL
    return w.Pull(t);
}

bool TIDeclDJ::SchrijfStudiejaar(int k) {
    constexpr std::uint16_t t = X::LoanFinalStudyYearDataSpecification;
    const int P = Persoon();
    const TStudiejaarTotaal j = LeesStudieJaar(P, rt::checked::index(k, 1, StudieJarenPerPersoon) - 1);
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    if (!w.Push(t)) return false;
    if (j.Kleinste > 0) {
        if (!w.Bedrag(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearDataDeductableAmount, j.Kleinste) ||
            !w.Bedrag(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearDataForfaitAmountTotal, j.SomBedragen) ||
            !w.Bedrag(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearDataLoanFinalAmount, j.SomIngevuld) ||
            !w.Tekst(X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearDataStudyYear, j.JaarTekst))
            return false;
        for (int i = 1; i <= StudiePeriodenPerPersoon; ++i)
            if (LeesStudiePeriode(P, i - 1).Studiejaar == j.Jaar && !SchrijfStudieperiode(i)) return false;
    }
    return w.Pull(t);
}

bool TIDeclDJ::SchrijfStudieperiode(int i) {
    constexpr std::uint16_t t = X::LoanFinalStudyYearDataSpecification_LoanFinalStudyYearPeriodSpecification;
    const TStudieRij r = LeesStudiePeriode(Persoon(), rt::checked::index(i, 1, StudiePeriodenPerPersoon) - 1);
    bool mislukt = false;
    TAangeverSchrijver w(*this, mislukt);
    if (!w.Push(t)) return false;
    if (r.Bedrag > 0) {
        AnsiString opleiding;
        OpleidingTekst(r.Code, opleiding);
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
