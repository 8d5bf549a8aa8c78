// The element table as generated from xbrl/taxonomy: telling rows by name (never by count or number, which
// follow from the lists), the numbering rules, and the range errors of the routines.
#include <gtest/gtest.h>

#include <string>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"
#include "xbrl/XbrlDefs_Burg.h"

namespace {

std::string kleinDefsTest(std::string s) {
    for (char& c : s) c = rt::lowerChar(c);
    return s;
}

}  // namespace

TEST(XbrlDefs_Burg, NumbersAreContiguousFromTheFirstElement) {
    for (int e = XbrlEersteElement; e <= XbrlLaatsteElement; ++e) EXPECT_EQ(XbrlNummer(e), e);
    EXPECT_EQ(XbrlEersteElement, 2001);
}

TEST(XbrlDefs_Burg, ItemsBeforeTuplesEachGroupSortedIgnoringCase) {
    int e = XbrlEersteElement;
    std::string vorige;
    for (; e <= XbrlLaatsteElement && XbrlOuder(e) == 0 && XbrlSoort(e) != 0; ++e) {
        EXPECT_LE(vorige, kleinDefsTest(XbrlNaam(e))) << XbrlNaam(e);
        vorige = kleinDefsTest(XbrlNaam(e));
        EXPECT_EQ(XbrlRecord(e).Diepte, 1);
    }
    vorige.clear();
    for (; e <= XbrlLaatsteElement; ++e) {
        if (XbrlOuder(e) != 0) continue;
        EXPECT_EQ(XbrlSoort(e), 0) << "no report-level item after the first tuple: " << XbrlNaam(e);
        EXPECT_LT(vorige, kleinDefsTest(XbrlNaam(e)));
        vorige = kleinDefsTest(XbrlNaam(e));
    }
    EXPECT_EQ(XbrlNaam(XbrlEl::AccommodationCostsFiscal), "bd-i:AccommodationCostsFiscal");
    EXPECT_EQ(XbrlEl::AccommodationCostsFiscal, XbrlEersteElement);
}

TEST(XbrlDefs_Burg, TupleHoldsItsItemsThenItsNestedTuplesWithTheirMembers) {
    // The shape of a tuple with two address sub-tuples: its own items directly after it, then each
    // nested tuple directly followed by its members.
    const int t = XbrlEl::ImmovablePropertyContributionSpecification;
    EXPECT_EQ(XbrlSoort(t), 0);
    EXPECT_EQ(XbrlRecord(t).AantalLeden, 5);
    EXPECT_EQ(XbrlNaam(t + 1), "bd-i:ImmovablePropertyContributionEstimationValuer");
    EXPECT_EQ(XbrlNaam(t + 2), "bd-i:ImmovablePropertyContributionValueOfTrade");
    EXPECT_EQ(XbrlNaam(t + 3), "bd-i:ImmovablePropertyContributionValuerName");
    EXPECT_EQ(XbrlEl::ImmovablePropertyContributionSpecification_AddressAbroadPresentation, t + 4);
    for (int m = t + 5; m <= t + 9; ++m) {
        EXPECT_EQ(XbrlOuder(m), t + 4);
        EXPECT_EQ(XbrlRecord(m).Diepte, 3);
        EXPECT_EQ(XbrlVolgnummer(m), 0);
    }
    const int adres = XbrlEl::ImmovablePropertyContributionSpecification_AddressPresentation;
    EXPECT_EQ(adres, t + 10);
    EXPECT_EQ(XbrlOuder(adres), t);
    EXPECT_EQ(XbrlRecord(adres).Diepte, 2);
    EXPECT_EQ(XbrlVolgnummer(adres), 2);
    EXPECT_EQ(XbrlEl::ImmovablePropertyContributionSpecification_AddressPresentation_HouseLetterNL, adres + 1);
    EXPECT_EQ(XbrlEl::ImmovablePropertyContributionSpecification_AddressPresentation_StreetNameNL, adres + 6);
    EXPECT_EQ(XbrlOuder(adres + 6), adres);
}

TEST(XbrlDefs_Burg, AddressPresentationUnderTwoParents) {
    const int a = XbrlEl::ImmovablePropertyContributionSpecification_AddressPresentation;
    const int b = XbrlEl::ImmovablePropertyNetherlandsSpecification_AddressPresentation;
    EXPECT_EQ(XbrlNaam(a), "bd-t:AddressPresentation");
    EXPECT_EQ(XbrlNaam(b), "bd-t:AddressPresentation");
    EXPECT_NE(XbrlOuder(a), XbrlOuder(b));
    EXPECT_EQ(XbrlNaam(XbrlEl::ImmovablePropertyNetherlandsSpecification_AddressPresentation_HouseNumberNL),
              "nl-cd:HouseNumberNL");
}

TEST(XbrlDefs_Burg, KindIsTheClassOfTheDataType) {
    for (int e = XbrlEersteElement; e <= XbrlLaatsteElement; ++e) {
        if (XbrlDataKind(e) == 0) {
            EXPECT_EQ(XbrlSoort(e), 0);
            EXPECT_EQ(XbrlRecord(e).TupleMerk, 1);
            EXPECT_EQ(XbrlMaxOccurs(e), 99);
        } else {
            EXPECT_EQ(XbrlSoort(e), XbrlDataType(XbrlDataKind(e)).Klasse) << XbrlNaam(e);
            EXPECT_EQ(XbrlRecord(e).TupleMerk, 0);
        }
    }
}

TEST(XbrlDefs_Burg, TellingRows) {
    struct Geval {
        int element;
        const char* naam;
        const char* type;
        int soort;
        const char* cubes;
        bool instant;
        int maxOccurs;
    };
    const Geval gevallen[] = {
        // Both written by every enterprise set of the message.
        {XbrlEl::AccommodationCostsFiscal, "bd-i:AccommodationCostsFiscal", "monetaryNoDecimals20ItemType", 2, "e",
         false, 99},
        {XbrlEl::AssetsTotalAmountFiscal, "bd-i:AssetsTotalAmountFiscal", "monetaryNoDecimals20ItemType", 2, "EF",
         true, 99},
        {XbrlEl::DeceasedDate, "bd-i:DeceasedDate", "dateItemType", 6, "c", false, 1},
        {XbrlEl::AgriculturalActivitiesSpecification_FlowerBulbsFiscal, "bd-i:FlowerBulbsFiscal",
         "monetaryNoDecimals20ItemType", 2, "AB", true, 2},
        {XbrlEl::CommutingExpensesTaxDeductionSpecification_CommutingExpensesDistance, "bd-i:CommutingExpensesDistance",
         "nonNegativeInteger3VItemType", 3, "a", false, 1},
        {XbrlEl::ImmovablePropertyNetherlandsSpecification_AddressPresentation_HouseNumberNL, "nl-cd:HouseNumberNL",
         "houseNumberNLItemType", 1, "aeX", false, 1},
        {XbrlEl::ImmovablePropertyNetherlandsSpecification_ImmovablePropertyInterestPartnerForeignTaxpayer,
         "bd-i:ImmovablePropertyInterestPartnerForeignTaxpayer", "perc3_2ItemType", 7, "X", false, 1},
        {XbrlEl::ProfessionalAssociationForTaxServiceProvidersSpecification_ProfessionalAssociationForTaxServiceProvidersName,
         "bd-i:ProfessionalAssociationForTaxServiceProvidersName", "anstring20VItemType", 1, "a", false, 1},
        {XbrlEl::TaxationElsewhereLimitedRateForeignTaxpayerSpecification_TaxationElsewhereLimitedRatePercentage,
         "bd-i:TaxationElsewhereLimitedRatePercentage", "perc2_3VItemType", 5, "w", false, 1},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(XbrlNaam(g.element), g.naam);
        EXPECT_STREQ(XbrlDataType(XbrlDataKind(g.element)).Naam, g.type);
        EXPECT_EQ(XbrlSoort(g.element), g.soort);
        EXPECT_EQ(XbrlCubes(g.element), g.cubes);
        EXPECT_EQ(XbrlInstant(g.element), g.instant);
        EXPECT_EQ(XbrlMaxOccurs(g.element), g.maxOccurs);
    }
    EXPECT_EQ(XbrlLabel(XbrlEl::AccommodationCostsFiscal), "Huisvestingskosten fiscaal");
    // Without a Dutch label the local name stands in.
    EXPECT_EQ(XbrlLabel(XbrlEl::AssetsTotalAmountFiscal), "AssetsTotalAmountFiscal");
    EXPECT_STREQ(XbrlRecord(XbrlEl::ImmovablePropertyNetherlandsSpecification_ImmovablePropertyInterestPartnerForeignTaxpayer)
                     .Vraag,
                 "7.7");
    EXPECT_EQ(XbrlVolgnummer(XbrlEl::CommutingExpensesTaxDeductionSpecification_CommutingExpensesDistance), 2);
    EXPECT_EQ(XbrlCubes(XbrlEl::AgriculturalActivitiesSpecification), "aAB");
}

TEST(XbrlDefs_Burg, ExactlyTheTwoRequiredElements) {
    int aantal = 0;
    for (int e = XbrlEersteElement; e <= XbrlLaatsteElement; ++e) {
        EXPECT_EQ(XbrlVerplicht(e), XbrlRecord(e).VerplichtMerk == 1);
        if (XbrlVerplicht(e)) ++aantal;
    }
    EXPECT_EQ(aantal, 2);
    EXPECT_TRUE(XbrlVerplicht(
        XbrlEl::ProfessionalAssociationForTaxServiceProvidersSpecification_ProfessionalAssociationForTaxServiceProvidersName));
    EXPECT_TRUE(
        XbrlVerplicht(XbrlEl::TaxationElsewhereLimitedRateForeignTaxpayerSpecification_TaxationElsewhereLimitedRatePercentage));
}

TEST(XbrlDefs_Burg, RulesForFieldsThePartsDoNotGive) {
    struct Geval {
        int element;
        const char* type;
        bool instant;
    };
    const Geval gevallen[] = {
        // amount writer: a name ending in Count or Number is an integer, else a monetary amount
        {XbrlEl::CommutingExpensesTaxDeductionSpecification_CommutingExpensesDaysPerWeekCount, "integerItemType", false},
        {XbrlEl::ImmovablePropertyNetherlandsSpecification_ImmovablePropertyLawObjectNumber, "integerItemType", false},
        {XbrlEl::CommutingExpensesTaxDeductionSpecification_CountDaysCommutedMoreThanNinetyKilometresSingleTrip,
         "integerItemType", false},
        {XbrlEl::ImmovablePropertyContributionSpecification_ImmovablePropertyContributionValueOfTrade,
         "monetaryNoDecimals20ItemType", false},
        {XbrlEl::ImmovablePropertyContributionSpecification_ImmovablePropertyContributionEstimationValuer,
         "booleanItemType", false},
        {XbrlEl::ImmovablePropertyNetherlandsSpecification_ImmovablePropertySaleDate, "dateItemType", false},
        {XbrlEl::ImmovablePropertyNetherlandsSpecification_ImmovablePropertyInterestForeignTaxpayer, "perc3_2ItemType",
         false},
        {XbrlEl::ImmovablePropertyNetherlandsSpecification_AddressPresentation_PostalCodeNL, "nlzipItemType", false},
        {XbrlEl::ImmovablePropertyNetherlandsSpecification_AddressPresentation_StreetNameNL, "stringItemType", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(XbrlNaam(g.element));
        EXPECT_STREQ(XbrlDataType(XbrlDataKind(g.element)).Naam, g.type);
        EXPECT_EQ(XbrlInstant(g.element), g.instant);
    }
}

TEST(XbrlDefs_Burg, RangeErrorsOutsideTheTables) {
    for (int e : {XbrlEersteElement - 1, XbrlLaatsteElement + 1, 0, -1}) {
        SCOPED_TRACE(e);
        EXPECT_THROW(XbrlNummer(e), rt::ERangeError);
        EXPECT_THROW(XbrlOuder(e), rt::ERangeError);
        EXPECT_THROW(XbrlDataKind(e), rt::ERangeError);
        EXPECT_THROW(XbrlVolgnummer(e), rt::ERangeError);
        EXPECT_THROW(XbrlNaam(e), rt::ERangeError);
        EXPECT_THROW(XbrlLabel(e), rt::ERangeError);
        EXPECT_THROW(XbrlCubes(e), rt::ERangeError);
        EXPECT_THROW(XbrlSoort(e), rt::ERangeError);
        EXPECT_THROW(XbrlMaxOccurs(e), rt::ERangeError);
        EXPECT_THROW(XbrlInstant(e), rt::ERangeError);
        EXPECT_THROW(XbrlVerplicht(e), rt::ERangeError);
    }
    EXPECT_NO_THROW(XbrlNummer(XbrlLaatsteElement));
    EXPECT_THROW(XbrlDataType(0), rt::ERangeError);
    EXPECT_THROW(XbrlDataType(114), rt::ERangeError);
    EXPECT_EQ(XbrlDataType(113).Nummer, 113);
}

TEST(XbrlDefs_Burg, DataTypeTable) {
    struct Geval {
        int nummer;
        const char* naam;
        const char* prefix;
        int minL, maxL, vast, waarde, totaal, fractie, klasse;
    };
    const Geval gevallen[] = {
        {6, "aCAPITALstring4FItemType", "bd-types", 0, 0, 0, 0, 0, 0, 1},
        {7, "anstring10VItemType", "bd-types", 1, 10, 0, 0, 0, 0, 1},
        {9, "anstring12FItemType", "bd-types", 0, 0, 12, 0, 0, 0, 1},
        {34, "dateTimeItemType", "bd-types", 0, 0, 0, 0, 0, 0, 6},
        {42, "nonNegativeInteger10VItemType", "bd-types", 0, 0, 0, 0, 10, 0, 3},
        {55, "perc2_3VItemType", "bd-types", 0, 0, 0, 0, 0, 0, 5},
        {57, "perc3_2ItemType", "bd-types", 0, 0, 0, 10000, 5, 2, 7},
        {58, "perc3ItemType", "bd-types", 0, 0, 0, 100, 3, 0, 3},
        {71, "chamberOfCommerceRegistrationNumberItemType", "nl-types", 0, 0, 8, 0, 0, 0, 1},
        {73, "emailItemType", "nl-types", 6, 254, 0, 0, 0, 0, 1},
        {77, "imageItemType", "nl-types", 0, 65535, 0, 0, 0, 0, 1},
        {80, "monetaryNoDecimals20ItemType", "nl-types", 0, 0, 0, 0, 20, 0, 2},
        {90, "string100000ItemType", "nl-types", 1, 65535, 0, 0, 0, 0, 1},
        {100, "booleanItemType", "xbrli", 0, 0, 1, 0, 0, 0, 4},
        {101, "dateItemType", "xbrli", 0, 0, 0, 0, 0, 0, 6},
        {102, "dateTimeItemType", "xbrli", 0, 0, 0, 0, 0, 0, 6},
        {108, "interestRateItemType", "xbrli", 0, 0, 0, 0, 0, 0, 7},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const TDataTypeRec t = XbrlDataType(g.nummer);
        EXPECT_STREQ(t.Naam, g.naam);
        EXPECT_STREQ(t.Prefix, g.prefix);
        EXPECT_EQ(t.MinLengte, g.minL);
        EXPECT_EQ(t.MaxLengte, g.maxL);
        EXPECT_EQ(t.VasteLengte, g.vast);
        EXPECT_EQ(t.WaardeFacet, g.waarde);
        EXPECT_EQ(t.TotaalCijfers, g.totaal);
        EXPECT_EQ(t.FractieCijfers, g.fractie);
        EXPECT_EQ(t.Klasse, g.klasse);
    }
    EXPECT_EQ(XbrlDataType(100).Aantal, 386);
    EXPECT_EQ(XbrlDataType(80).Aantal, 1036);
    EXPECT_STREQ(XbrlDataType(33).Patroon, "Te lang. Lengte is 318");
}
