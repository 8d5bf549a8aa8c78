// The declarant's elements in the element table: the report-level facts of the particulars, partner
// answers and box-1 income, the specification row tuples with their members, and the nested address and
// study-period tuples. Telling rows by name, each with the value class and period its writer needs.
#include <gtest/gtest.h>

#include "xbrl/XbrlDefs_Burg.h"

namespace {

struct AangeverRij {
    int Element;
    const char* Naam;
    int Ouder;
    std::uint16_t Soort;
    bool Instant;
    std::uint16_t MaxOccurs;
};

}  // namespace

TEST(XbrlAangeverLijsten, TellingRowsHaveTheClassAndPeriodOfTheirWriter) {
    using namespace XbrlEl;
    const AangeverRij rijen[] = {
        {TaxReturnMessageType, "bd-i:TaxReturnMessageType", 0, 1, false, 1},
        // Written once by the declarant set and once by the partner set.
        {DateOfBirth, "bd-i:DateOfBirth", 0, 6, false, 2},
        {LivingTogetherSpousesExists, "bd-i:LivingTogetherSpousesExists", 0, 4, false, 1},
        {IncomeAfterPersonAttachedDeductionBox1, "bd-i:IncomeAfterPersonAttachedDeductionBox1", 0, 2, false, 1},
        {YoungestChildDateOfBirth, "bd-i:YoungestChildDateOfBirth", 0, 6, false, 1},
        // Written for the year and for the previous year: an instant, twice.
        {AssetsOtherInConnectionWithResultFromActivitiesTotal, "bd-i:AssetsOtherInConnectionWithResultFromActivitiesTotal",
         0, 2, true, 2},
        {PresentWorkSpecification_PresentWorkWages, "bd-i:PresentWorkWages", PresentWorkSpecification, 2, false, 1},
        {PresentWorkSpecification_PresentWorkEmployerOrBenefitsAgencyName, "bd-i:PresentWorkEmployerOrBenefitsAgencyName",
         PresentWorkSpecification, 1, false, 1},
        {DebtsInConnectionWithResultFromActivitiesSpecification_DebtsInConnectionWithResultFromActivitiesAmount,
         "bd-i:DebtsInConnectionWithResultFromActivitiesAmount", DebtsInConnectionWithResultFromActivitiesSpecification, 2,
         true, 2},
        {SeafaringProfitSpecification_NetTonnageShip, "bd-i:NetTonnageShip", SeafaringProfitSpecification, 3, false, 1},
        {SeafaringProfitSpecification_ShipParticipatingInterestPercentage, "bd-i:ShipParticipatingInterestPercentage",
         SeafaringProfitSpecification, 7, false, 1},
        {TrustCapitalSpecification_TrustCapitalOwnBusiness, "bd-i:TrustCapitalOwnBusiness", TrustCapitalSpecification, 4,
         false, 1},
        {ResidenceForeignCountrySpecification_CountryResidenceStartDate, "bd-i:CountryResidenceStartDate",
         ResidenceForeignCountrySpecification, 6, false, 1},
    };
    for (const AangeverRij& r : rijen) {
        EXPECT_EQ(XbrlNaam(r.Element), r.Naam);
        EXPECT_EQ(XbrlOuder(r.Element), r.Ouder) << r.Naam;
        EXPECT_EQ(XbrlSoort(r.Element), r.Soort) << r.Naam;
        EXPECT_EQ(XbrlInstant(r.Element), r.Instant) << r.Naam;
        EXPECT_EQ(XbrlMaxOccurs(r.Element), r.MaxOccurs) << r.Naam;
    }
}

TEST(XbrlAangeverLijsten, RowTuplesHoldTheirMembersAndNestedTuples) {
    using namespace XbrlEl;
    // A text and an amount for every row of one shape.
    EXPECT_EQ(XbrlRecord(TravelAllowanceReceivedSpecification).AantalLeden, 2);
    EXPECT_EQ(XbrlRecord(PeriodicPaymentsDeductibleCostsSpecification).AantalLeden, 2);
    // The private loans hold both addresses besides their twenty items; each address its own members.
    const int lening = OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification;
    EXPECT_EQ(XbrlRecord(lening).AantalLeden, 22);
    const int adres = OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressPresentation;
    EXPECT_EQ(XbrlOuder(adres), lening);
    EXPECT_EQ(XbrlRecord(adres).AantalLeden, 6);
    EXPECT_EQ(XbrlOuder(OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification_AddressPresentation_HouseNumberNL),
              adres);
    for (int t : {OwnHousePrincipalResidenceObjectSpecification, PrivateUseHouseAdditionSpecification,
                  TaxpayerHeirsRepresentativePresentation}) {
        int adressen = 0;
        for (int e = t + 1; e <= XbrlLaatsteElement && XbrlRecord(e).Diepte > 1; ++e)
            if (XbrlOuder(e) == t && XbrlSoort(e) == 0) ++adressen;
        EXPECT_EQ(adressen, 2) << XbrlNaam(t);
    }
    // The study periods under their study year.
    const int periode = LoanFinalStudyYearDataSpecification_LoanFinalStudyYearPeriodSpecification;
    EXPECT_EQ(XbrlOuder(periode), LoanFinalStudyYearDataSpecification);
    EXPECT_EQ(XbrlRecord(periode).Diepte, 2);
    EXPECT_EQ(XbrlRecord(periode).AantalLeden, 4);
    EXPECT_EQ(XbrlSoort(LoanFinalStudyYearDataSpecification_LoanFinalStudyYearPeriodSpecification_LoanFinalStudyYearPeriodStartDate),
              6);
}
