/*
 * Checks rounding, formatting and parsing of numbers, mostly through pairs of input and expected
 * result. Two pieces of global state link the calls: Overloop, which the rounding calls set or
 * clear, and the print notation, which decides the separators in formatted texts. Overloop
 * therefore has to be read straight after the call it belongs to.
 */
#include "foundation/Getallen.h"

#include <gtest/gtest.h>

#include "platform/rt/Exceptions.h"

namespace {

// Restores the Dutch print notation after a test that switches it.
struct AfdrukNotatie : ::testing::Test {
    // Runs even after a failed expectation. The notation is global, and the other tests here
    // expect Dutch separators.
    void TearDown() override { ZetAfdrukNotatie(true); }
};

// Halves go towards plus infinity: 2.5 becomes 3 but -2.5 becomes -2. A result outside Int32 gives
// 0 with Overloop 1; 2147483647.5 is such a case, because it would round to 2147483648.
TEST(Getallen, RondAfIntRoundsHalvesUpwardAndFlagsOverflow) {
    struct Case {
        long double x;
        Int32 expected;
        Int32 overloop;
    } cases[] = {
        {0.5L, 1, 0},           {-0.5L, 0, 0},         {-0.51L, -1, 0},        {2.5L, 3, 0},
        {-2.5L, -2, 0},         {-2.6L, -3, 0},        {2.4999L, 2, 0},        {3e9L, 0, 1},
        {-3e9L, 0, 1},          {2147483647.5L, 0, 1}, {2147483647.0L, 2147483647, 0},
        {-2147483647.0L, -2147483647, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RondAfInt(c.x), c.expected) << static_cast<double>(c.x);
        EXPECT_EQ(Overloop, c.overloop) << static_cast<double>(c.x);
    }
    // Sets Overloop to 1 first, so that the next call shows a good result clearing it again.
    RondAfInt(3e9L);
    EXPECT_EQ(RondAfInt(1.0L), 1);
    EXPECT_EQ(Overloop, 0);
    EXPECT_EQ(RondAfInt(NAN), 0);
    EXPECT_EQ(Overloop, 1);
}

// Cuts towards zero, but a value a hair short of a whole number counts as that number:
// 2.9999999999 gives 3, while 2.99 still gives 2.
TEST(Getallen, KapAfIntNudgesAwayFromZero) {
    EXPECT_EQ(KapAfInt(0.99999999995L), 1);
    EXPECT_EQ(KapAfInt(2.9999999999L), 3);
    EXPECT_EQ(KapAfInt(2.99L), 2);
    EXPECT_EQ(KapAfInt(-2.7L), -2);
    EXPECT_EQ(KapAfInt(-2.99999999999L), -3);
    EXPECT_EQ(KapAfInt(5e9L), 0);
    EXPECT_EQ(Overloop, 1);
    EXPECT_EQ(KapAfInt(7), 7);
    EXPECT_EQ(Overloop, 0);
}

TEST(Getallen, ComparisonsAndPower) {
    // The tolerance lies between the two differences tried, 5e-9 and 2e-8.
    EXPECT_TRUE(IsGelijk(1, 1.000000005L));
    EXPECT_FALSE(IsGelijk(1, 1.00000002L));
    EXPECT_TRUE(IsGelijkBinnen(0.01L, 1, 1.005L));
    EXPECT_FALSE(IsGelijkBinnen(0.001L, 1, 1.005L));
    EXPECT_NEAR(static_cast<double>(Macht(2, 10)), 1024.0, 1e-9);
    // A negative base with a fractional exponent has no real result in general and gives 0; with a
    // whole exponent the sign is kept.
    EXPECT_EQ(Macht(-8, 1.0L / 3), 0);
    EXPECT_NEAR(static_cast<double>(Macht(-2, 3)), -8.0, 1e-12);
    EXPECT_EQ(Macht(0, 2), 0);
    EXPECT_EQ(Macht(0, 0), 1);
}

TEST(Getallen, ClippingAndCounting) {
    EXPECT_EQ(NegatiefDeel(-5), 5);
    EXPECT_EQ(NegatiefDeel(5), 0);
    EXPECT_EQ(NietNegatief(-3), 0);
    EXPECT_EQ(NietNegatief(3), 3);
    EXPECT_EQ(Grootste(-1, 2), 2);
    EXPECT_EQ(Kleinste(-1, 2), -1);
    EXPECT_EQ(GrootsteFloat(1.5, -2), 1.5L);
    EXPECT_EQ(NietNegatiefFloat(-0.1), 0);
    EXPECT_EQ(AantalWaar(true, false, true, true, false), 3);
    EXPECT_EQ(AantalNietNul({0, 3, 0, -1}), 2);
    // The opposite of INT32_MIN is 2147483648, one more than Int32 holds, so this raises instead
    // of wrapping.
    EXPECT_THROW(NegatiefDeel(INT32_MIN), rt::EIntOverflow);
}

TEST(Getallen, IntegerTexts) {
    EXPECT_EQ(IntNaarStr(-42), "-42");
    EXPECT_EQ(IntMetVoorloopnullen(42, 5), "00042");
    EXPECT_EQ(IntMetVoorloopnullen(123456, 3), "123456");
    // Points are dropped from the left when the field is too narrow: 1234567 needs 9 characters
    // with both points, so a field of 8 gives 1234.567. Digits are never dropped: -123 in a field
    // of 2 takes 4 characters.
    struct Case {
        Int32 getal, veld;
        const char* expected;
    } cases[] = {
        {-123456, 10, "  -123.456"}, {1234567, 8, "1234.567"},    {12345, 5, "12345"},
        {1234567, 10, " 1.234.567"}, {1234567890, 14, "  1234.567.890"}, {-1234, 6, "-1.234"},
        {123, 6, "   123"},          {-123, 2, "-123"},           {-12345678, 12, " -12.345.678"},
    };
    for (const auto& c : cases) EXPECT_EQ(IntMetPunten(c.getal, c.veld), c.expected) << c.getal << " " << c.veld;
    EXPECT_EQ(Int64MetPunten(20, 1234567890), "       1.234.567.890");
    // Three points are placed although a fourth would fit: 17 characters in a field of 20.
    EXPECT_EQ(Int64MetPunten(20, 1234567890123LL), "    1234.567.890.123");
    EXPECT_EQ(Int64MetPunten(10, 1234567890), "1234567890");
    EXPECT_EQ(IntMetPuntenOfLeeg(0), "          ");
    EXPECT_EQ(IntMetPuntenOfLeeg(1500), "     1.500");
}

TEST_F(AfdrukNotatie, PrintNotationSwitches) {
    ZetAfdrukNotatie(false);
    EXPECT_EQ(NihilTekst, "NIL");
    EXPECT_EQ(IntMetPunten(1234, 6), " 1,234");
    EXPECT_EQ(FloatMetPunten(10, 2, 1234.5), "  1,234.50");
    EXPECT_EQ(PuntenInGetalTekst("1234567.89"), "1,234,567.89");
    ZetAfdrukNotatie(true);
    EXPECT_EQ(NihilTekst, "NIHIL");
    EXPECT_EQ(FloatMetPunten(10, 2, 1234.5), "  1.234,50");
}

TEST(Getallen, FloatTexts) {
    EXPECT_EQ(FloatMetPunten(12, 2, 1234567.891), "1.234.567,89");
    EXPECT_EQ(FloatMetPunten(10, 0, 1234567), " 1.234.567");
    EXPECT_EQ(FloatMetPunten(6, 2, 12.5), " 12,50");
    EXPECT_EQ(FloatMetPunten(0, 2, -1234.5), "-1.234,50");
    EXPECT_EQ(FloatNaarKommaStr(8, 2, 3.14159), "    3,14");
    // The width is capped: 20 is asked for, 15 characters come back.
    EXPECT_EQ(FloatNaarKommaStr(20, 2, 1.5).size(), 15u);
    // Here a half goes away from zero, unlike RondAfInt, which sends -2.5 to -2.
    EXPECT_EQ(FloatNaarStrMetScheiding(2, ',', -1234.565L), "-1234,57");
    EXPECT_EQ(FloatNaarStrMetScheiding(0, ',', 2.5L), "3");
    EXPECT_EQ(FloatNaarStrPunt(1.5L), "1.5");
    EXPECT_EQ(FloatNaarStrPunt(100), "100");
    EXPECT_EQ(FloatNaarStrPunt(0.000001L), "1E-6");
    EXPECT_EQ(PuntenInGetalTekst("123"), "123");
    // A text of three characters comes back as it is, so this point stays a point while the one in
    // 12.5 becomes a comma.
    EXPECT_EQ(PuntenInGetalTekst("1.5"), "1.5");
    EXPECT_EQ(PuntenInGetalTekst("12.5"), "12,5");
    EXPECT_EQ(PuntenInGetalTekst("1234567.89"), "1.234.567,89");
    EXPECT_EQ(PuntenInGetalTekst("-1234"), "-1.234");
    EXPECT_EQ(PuntenInGetalTekst("12a4567"), "12a4.567");
}

TEST(Getallen, StrNaarIntReportsThePositionOfTheFault) {
    Int32 g = 0;
    EXPECT_FALSE(StrNaarInt("12a", g));
    // On failure the output holds the position of the faulty character, counted from 1, and not a
    // value.
    EXPECT_EQ(g, 3);
    EXPECT_TRUE(StrNaarInt("  42  ", g));
    EXPECT_EQ(g, 42);
    EXPECT_FALSE(StrNaarInt("", g));
    EXPECT_FALSE(StrNaarInt("99999999999", g));
    EXPECT_EQ(StrNaarIntOfNul("-17"), -17);
    EXPECT_EQ(StrNaarIntOfNul("17 "), 0);
    EXPECT_EQ(StrNaarIntOfNul("x"), 0);
}

TEST(Getallen, TextToReal) {
    EXPECT_EQ(StrNaarFloat(" 1,5 "), 1.5L);
    EXPECT_EQ(StrNaarFloat("1,5E3"), 1500.0L);
    EXPECT_THROW(StrNaarFloat("1.5"), rt::EConvertError);
    EXPECT_THROW(StrNaarFloat("abc"), rt::EConvertError);

    // With both separators present the last one is the decimal sign. A single point is decimal
    // too, so "EUR 1.000" gives 1.
    struct Case {
        const char* tekst;
        long double expected;
    } amounts[] = {
        {"1.234,56", 1234.56L}, {"1,234.56", 1234.56L}, {"12-", 0}, {",5", 0.5L}, {"-,5", -0.5L},
        {"", 0},                {"abc", 0},             {"EUR 1.000", 1}, {"1.000,", 1000}, {"-12", -12},
        {"1-2,5", 0},
    };
    for (const auto& c : amounts)
        EXPECT_NEAR(static_cast<double>(BedragTekstNaarFloat(c.tekst)), static_cast<double>(c.expected), 1e-12)
            << c.tekst;
    EXPECT_THROW(BedragTekstNaarFloat("-"), rt::EConvertError);

    EXPECT_EQ(NLGetalNaarPunt("1.234,56"), "1234.56");
    // Without a comma the point is left alone, since it may be a decimal sign.
    EXPECT_EQ(NLGetalNaarPunt("1.234"), "1.234");
    EXPECT_EQ(GeheelDeelInt64("-12,75"), -12);
    EXPECT_EQ(GeheelDeelInt64("1.234"), 1);
    EXPECT_EQ(GeheelDeelInt64("abc"), 0);
    EXPECT_EQ(GeheelDeelInt64(" 9876543210123 "), 9876543210123LL);
    // Above the Int64 maximum of 9223372036854775807, so an error and not 0 as for "abc".
    EXPECT_THROW(GeheelDeelInt64("12345678901234567890"), rt::EConvertError);
    EXPECT_EQ(PuntTekstNaarFloat("2.15"), 2.15L);
    EXPECT_EQ(PuntTekstNaarFloat("x"), 0);
    EXPECT_EQ(PuntTekstNaarFloat("15"), 15);
}

}  // namespace
