#include "foundation/Datums.h"

#include <gtest/gtest.h>

#include "platform/rt/Exceptions.h"

namespace {

// Sets the tax year for the tests of the two-digit-year rule and restores the start value.
struct MetBelastingjaar : ::testing::Test {
    void SetUp() override { Belastingjaar = 2020; }
    void TearDown() override { Belastingjaar = 0; }
};

TEST(Datums, IsGeldigeDatum) {
    struct Case {
        const char* datum;
        bool geldig;
    } cases[] = {
        {"31022021", false}, {"29022000", true}, {"290200", true},  {"29021900", false}, {"290221", false},
        {"00012020", false}, {"0101202", false}, {"31042020", false}, {"30042020", true}, {"01132020", false},
        {"0101", false},     {"", false},        {"ab012020", false}, {"01010020", false}, {"31122020", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsGeldigeDatum(c.datum), c.geldig) << c.datum;
    EXPECT_TRUE(IsSchrikkeljaar(2000));
    EXPECT_FALSE(IsSchrikkeljaar(1900));
    EXPECT_TRUE(IsEersteJanuari("01012020"));
    EXPECT_FALSE(IsEersteJanuari("010120"));
}

// A date of digits only that is valid; IsGeldigeDatum reads each part trimmed, so that a blank or a control byte
// beside a digit passes it, but not this test.
TEST(Datums, IsCijferDatum) {
    struct Case {
        const char* datum;
        bool geldig, cijfers;
    } cases[] = {
        {"31122020", true, true},   {"290200", true, true},      {"31022021", false, false},
        {"01\x01" "12020", true, false}, {"01 12020", true, false}, {" 1012020", true, false},
        {"0101\x1b" "20", false, false}, {"01012020 ", false, false}, {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsGeldigeDatum(c.datum), c.geldig) << c.datum;
        EXPECT_EQ(IsCijferDatum(c.datum), c.cijfers) << c.datum;
    }
}

TEST(Datums, SortFormAndOrder) {
    EXPECT_EQ(DatumSorteervorm("3112"), "1231");
    EXPECT_EQ(DatumSorteervorm("311220"), "201231");
    EXPECT_EQ(DatumSorteervorm("31122020"), "20201231");
    EXPECT_EQ(DatumSorteervorm("abc"), "abc");
    EXPECT_TRUE(DatumEerder("31122019", "01012020"));
    EXPECT_FALSE(DatumEerder("01012020", "01012020"));
    EXPECT_EQ(MaandVanDatum("01122020"), 12);
    EXPECT_EQ(MaandVanDatum("01xx2020"), 0);
    EXPECT_EQ(MaandVanDatum("0"), 0);
}

TEST(Datums, DayNumbers) {
    EXPECT_EQ(DatumNaarDagnummer("01012020"), 153402);
    EXPECT_EQ(DatumNaarDagnummer("010120"), 153402);
    EXPECT_EQ(DatumNaarDagnummer("01011600"), 0);
    EXPECT_EQ(DatumNaarDagnummer("01031600"), 60);
    EXPECT_EQ(DatumNaarDagnummer("311299"), DatumNaarDagnummer("31121999"));
    EXPECT_EQ(DatumNaarDagnummer("010119"), DatumNaarDagnummer("01012019"));
    EXPECT_EQ(DatumNaarDagnummer("010121"), DatumNaarDagnummer("01011921"));
    EXPECT_EQ(DatumNaarDagnummer("290221"), 0);
    EXPECT_EQ(DatumNaarDagnummer("0101202"), 0);
    EXPECT_EQ(DatumNaarDagnummer("01022020") - DatumNaarDagnummer("01012020"), 31);
    EXPECT_EQ(DatumNaarDagnummer("01012021") - DatumNaarDagnummer("01012020"), 366);

    // Round trip for every day from 1980 to 2040.
    for (Int32 n = DatumNaarDagnummer("01011980"); n <= DatumNaarDagnummer("31122040"); ++n)
        ASSERT_EQ(DatumNaarDagnummer(DagnummerNaarDatum(n)), n) << n;
    EXPECT_EQ(DagnummerNaarDatum(153402), "01012020");
    EXPECT_EQ(DagnummerNaarDatum(DatumNaarDagnummer("29022020")), "29022020");
    // Before 1980 the count runs from 1600.
    EXPECT_EQ(DagnummerNaarDatum(DatumNaarDagnummer("15061975")), "15061975");
    EXPECT_EQ(DagnummerNaarDatum(0), "01011600");
}

// A date of six digits gets its century as a date field shows and stores it: 00-29 this century, 30-99 the
// last. In a return of 2020 the year 21 is 2021 (a book year ending in 2021, an asset taken into use then),
// not 1921 as the day numbers' own rule reads it; other texts stay as they are.
TEST(Datums, ADateOfSixDigitsWithItsCentury) {
    const struct {
        const char* datum;
        const char* lang;
    } gevallen[] = {{"150320", "15032020"}, {"311219", "31122019"}, {"010100", "01012000"}, {"010221", "01022021"},
                    {"311229", "31122029"}, {"010130", "01011930"}, {"311299", "31121999"},
                    {"15032020", "15032020"}, {"", ""}, {"1503 0", "1503 0"}, {"15-03-20", "15-03-20"}};
    for (const auto& g : gevallen) EXPECT_EQ(DatumMetEeuw(g.datum), g.lang) << g.datum;
    // 1 February 2021 is 397 days after 1 January 2020 (366 + 31): day number 153402 + 397.
    EXPECT_EQ(DatumNaarDagnummer(DatumMetEeuw("010221")), 153799);
}

// A date of digits only is read in line; any other goes through the general number reading, which
// allows blanks around a part and a sign. Both roads give the same day, validity and order.
TEST(Datums, DatesWithOtherCharactersThanDigits) {
    struct Case {
        const char* datum;
        Int32 dagnummer;  // 0: not a date
    } cases[] = {
        {"01012020", 153402},  // 1 January 2020
        {" 1012020", 153402},  // day " 1" is 1
        {"+1012020", 153402},  // day "+1" is 1
        {"01 12020", 153402},  // month " 1" is 1
        {"1 0120", 153402},    // day "1 " is 1, year 20 is 2020
        {"0101+020", 0},       // century "+0" is 0
        {"01-12020", 0},       // month -1
        {"x1012020", 0},       // day "x1" is no number
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatumNaarDagnummer(c.datum), c.dagnummer) << c.datum;
        EXPECT_EQ(IsGeldigeDatum(c.datum), c.dagnummer != 0) << c.datum;
    }
    // Century "2 " and year "20" pass the check, but the year "2 20" is no number: no day.
    EXPECT_TRUE(IsGeldigeDatum("01012 20"));
    EXPECT_EQ(DatumNaarDagnummer("01012 20"), 0);

    // Sort forms of each length: mmdd, yymmdd, yyyymmdd, and any other length as it stands.
    EXPECT_EQ(DatumSorteervorm("150619"), "190615");
    EXPECT_EQ(DatumSorteervorm("1 06"), "061 ");
    EXPECT_EQ(DatumSorteervorm("1234567"), "1234567");
    EXPECT_TRUE(DatumEerder("2020", "01012020"));  // "2020" before "20200101"
    EXPECT_FALSE(DatumEerder("01012020", "2020"));
    EXPECT_TRUE(DatumEerder("1234567", "15062020"));  // "1234567" before "20200615"
    EXPECT_TRUE(DatumEerder("", "0101"));
    // Characters compare as unsigned bytes: "01\xE91" (of "\xE9101") comes after "0101".
    EXPECT_FALSE(DatumEerder("\xE9" "101", "0101"));
    EXPECT_TRUE(DatumEerder("0101", "\xE9" "101"));
}

TEST(Datums, DayCounts) {
    struct Case {
        const char* periode;
        Int32 dagen;
    } d360[] = {
        {"0101-3112", 360}, {"0102-2902", 30}, {"3101-0102", 2}, {"3112-0101", 0},
        {"0101-2802", 60},  {"1503-3103", 16}, {"0101", 0},      {"ab01-3112", 0},
    };
    for (const auto& c : d360) EXPECT_EQ(Dagen360InPeriode(c.periode), c.dagen) << c.periode;
    EXPECT_EQ(DagVan360Jaar("3103"), 90);
    EXPECT_EQ(DagVan360Jaar("xx03"), 60);
    EXPECT_EQ(DagVan360Jaar("15"), 0);

    EXPECT_EQ(KalenderdagenInPeriode("0101-3112", "2020"), 366);
    EXPECT_EQ(KalenderdagenInPeriode("0101-3112", "2021"), 365);
    EXPECT_EQ(KalenderdagenInPeriode("0103-2902", "2021"), 0);
    EXPECT_EQ(KalenderdagenInPeriode("2902-3112", "2021"), 0);
    EXPECT_EQ(KalenderdagenInPeriode("0107-3006", "2021"), 0);
    EXPECT_EQ(KalenderdagenInPeriode("0101-3112", "20"), 0);
    EXPECT_EQ(DagenInJaar("2020"), 366);
    EXPECT_EQ(DagenInJaar("20"), 360);
}

TEST(Datums, AddingDays) {
    EXPECT_EQ(VolgendeDag("31122020"), "01012021");
    EXPECT_EQ(VorigeDag("01032020"), "29022020");
    EXPECT_EQ(DatumPlusDagen(366, "01012020"), "01012021");
    EXPECT_THROW(VolgendeDag("3112"), rt::Exception);
    EXPECT_THROW(VolgendeDag("31022020"), rt::EConvertError);
}

TEST(Datums, Periods) {
    AnsiString r = "x";
    EXPECT_TRUE(OverlapPeriodes("0101-3006", "0106-3112", r));
    EXPECT_EQ(r, "0106-3006");
    EXPECT_FALSE(OverlapPeriodes("0101-3105", "0106-3112", r));
    EXPECT_EQ(r, "");
    EXPECT_TRUE(OverlapPeriodes("0101-3006", "3006-3112", r));
    EXPECT_EQ(r, "3006-3006");
    EXPECT_FALSE(OverlapPeriodes("0101", "3006-3112", r));
    OmvattendePeriode("0103-3006", "0102-3105", r);
    EXPECT_EQ(r, "0102-3006");
    OmvattendePeriode("0103-3006", "", r);
    EXPECT_EQ(r, "");

    AnsiString p = "0107-3112";
    HeelJaarBijEinde3112(p);
    EXPECT_EQ(p, "0101-3112");
    p = "0101-3006";
    HeelJaarBijEinde3112(p);
    EXPECT_EQ(p, "");

    RestVanJaar("0101-3006", "2020", r);
    EXPECT_EQ(r, "0107-3112");
    RestVanJaar("0107-3112", "2020", r);
    EXPECT_EQ(r, "0101-3006");
    RestVanJaar("0101-3112", "2020", r);
    EXPECT_EQ(r, "0101-3112");
    RestVanJaar("0102-3006", "2020", r);
    EXPECT_EQ(r, "");

    EersteJanuariNaarNullen("01012020", true, r);
    EXPECT_EQ(r, "00002020");
    EersteJanuariNaarNullen("01012020", false, r);
    EXPECT_EQ(r, "01012020");
    EXPECT_EQ(PeriodeBegin("0101-3006"), "0101");
    EXPECT_EQ(PeriodeEinde("0101-3006"), "3006");
    EXPECT_EQ(PeriodeEinde("0101"), "");
    EXPECT_EQ(PeriodeEindeMetJaar("0101-3006", "2020"), "30062020");
    EXPECT_EQ(PeriodeBeginMetJaar("0101-300", "2020"), "");
    EXPECT_EQ(DdmmMetJaar("0101", "2020"), "01012020");
    EXPECT_EQ(DdmmMetJaar("01012", "2020"), "");
}

TEST(Datums, WritingOut) {
    EXPECT_EQ(DatumVoluit("05022021"), "5 februari 2021");
    EXPECT_EQ(DatumVoluit("050285"), "5 februari 1985");
    EXPECT_EQ(DatumVoluit("010180"), "1 januari 1980");
    EXPECT_EQ(DatumVoluit("010179"), "1 januari 2079");
    EXPECT_EQ(DatumVoluit("01132020"), "1 januari 2020");
    EXPECT_EQ(DatumVoluit("01142020"), "1  2020");
    EXPECT_EQ(DatumMetScheiding("010220", '-'), "01-02-20");
    EXPECT_EQ(DatumMetScheiding("01022020", '/'), "01/02/2020");
    EXPECT_EQ(DatumMetScheiding("", '-'), "");
    EXPECT_EQ(DatumTijdNaarTekst("dd-mm-yyyy", 0.05), "");
    const TDateTime x = rt::encodeDate(2020, 1, 2) + rt::encodeTime(13, 4, 5);
    EXPECT_EQ(DatumTijdXml(x), "2020-01-02T13:04:05");
    EXPECT_EQ(DatumwaardeNaarTekst(x), "02012020");
    EXPECT_EQ(DatumwaardeNaarTekst(0), "");
    AnsiString u, m;
    MsNaarUrenMinuten(3 * 3600000 + 25 * 60000 + 999, u, m);
    EXPECT_EQ(u, "3");
    EXPECT_EQ(m, "25");
    EXPECT_EQ(Vandaag().size(), 8u);
    EXPECT_EQ(VandaagKort().size(), 6u);
    EXPECT_EQ(TijdNu().size(), 4u);
}

TEST_F(MetBelastingjaar, StrNaarDatumTijd) {
    EXPECT_EQ(StrNaarDatumTijd("010125", ""), rt::encodeDate(1925, 1, 1));
    EXPECT_EQ(StrNaarDatumTijd("010124", ""), rt::encodeDate(2024, 1, 1));
    EXPECT_EQ(StrNaarDatumTijd("01-01-2020", "12:30"), rt::encodeDate(2020, 1, 1) + rt::encodeTime(12, 30, 0));
    EXPECT_EQ(StrNaarDatumTijd("01012020", "123015250"),
              rt::encodeDate(2020, 1, 1) + rt::encodeTime(12, 30, 15, 250));
    EXPECT_EQ(StrNaarDatumTijd("", ""), 0);
    struct Bad {
        const char* datum;
        const char* tijd;
        const char* message;
    } bad[] = {{"0101", "", "ongeldige datum"}, {"01012020", "12301", "ongeldige tijd"}, {"0101202", "", "ongeldige datum"}};
    for (const auto& b : bad) {
        try {
            StrNaarDatumTijd(b.datum, b.tijd);
            ADD_FAILURE() << b.datum;
        } catch (const rt::Exception& e) {
            EXPECT_EQ(e.message(), b.message);
        }
    }
    EXPECT_THROW(StrNaarDatumTijd("30022020", ""), rt::EConvertError);
    EXPECT_THROW(StrNaarDatumTijd("01012020", "2500"), rt::EConvertError);
}

TEST(Datums, TwoDigitYearsWithoutTaxYear) {
    // Until the fiscal constants set the tax year, every two-digit year lies in the 1900s.
    ASSERT_EQ(Belastingjaar, 0);
    EXPECT_EQ(StrNaarDatumTijd("010120", ""), rt::encodeDate(1920, 1, 1));
}

}  // namespace
