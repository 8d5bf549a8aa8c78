/*
 * Checks the annuity mortgage calculation against hand-worked figures and against sums over its
 * own repayment schedule. A test fills a state with start date, debt, interest rate and
 * calculation year, and BerekenAnnuiteit then writes the annuity, the monthly schedule and the
 * yearly totals into that same state. The results can therefore be read only after the call, and
 * the start date may have changed. The captions are tested separately, as they need only a year.
 */
#include "tools/Annuiteitberekening.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Start is day, month and year without separators (DDMMYYYY), and Rente is a yearly percentage, so
// 6.5 means 6.5 %.
TAnnuiteitToestand AnnVoorbeeld(const char* Start, Int32 Schuld, long double Rente, Int32 Jaar) {
    TAnnuiteitToestand T;
    T.Startdatum = Start;
    T.Hypotheekschuld = Schuld;
    T.Rentepercentage = Rente;
    T.Berekeningsjaar = Jaar;
    return T;
}

// Van and Tot are month numbers from 1, both included, while the schedule is indexed from 0:
// months 7 to 18 read entries 6 to 17. The schedule must have been calculated first, and Tot may
// not exceed its length.
long double AnnSomAflossing(const TAnnuiteitToestand& T, int Van, int Tot) {
    long double S = 0;
    for (int m = Van; m <= Tot; ++m) S += T.Aflossingsschema[static_cast<std::size_t>(m - 1)].Aflossing;
    return S;
}

}  // namespace

TEST(AnnuiteitberekeningTest, ThePublishedMonthlyPaymentAndTheScheduleRepayTheLoan) {
    // 200,000 at 6.50 %: i = 0.065 / 12, P i / (1 - (1 + i)^-360) = 1,264.136.
    TAnnuiteitToestand T = AnnVoorbeeld("01012020", 200000, 6.5L, 2020);
    BerekenAnnuiteit(T);
    EXPECT_NEAR(static_cast<double>(T.Annuiteit), 1264.14, 0.005);
    EXPECT_NEAR(static_cast<double>(AnnSomAflossing(T, 1, 360)), 200000.0, 0.01);
    // Entry 359 is month 360, the last; its closing balance may differ from zero only by rounding.
    EXPECT_NEAR(static_cast<double>(T.Aflossingsschema[359].Eind), 0.0, 0.01);
}

TEST(AnnuiteitberekeningTest, TheFirstMonthsRepaymentIsTheAnnuityLessTheInterest) {
    // 100,000 at 6 %: monthly rate 0.005, annuity 599.55, first interest 500.
    TAnnuiteitToestand T = AnnVoorbeeld("01012020", 100000, 6, 2020);
    BerekenAnnuiteit(T);
    EXPECT_NEAR(static_cast<double>(T.Annuiteit), 599.55, 0.005);
    EXPECT_NEAR(static_cast<double>(T.Aflossingsschema[0].Rente), 500.0, 1e-9);
    // About 599.55 - 500 = 99.55 is repaid in the first month.
    EXPECT_NEAR(static_cast<double>(T.Aflossingsschema[0].Aflossing), static_cast<double>(T.Annuiteit) - 500, 1e-9);
    // Start in January of the calculation year: twelve months in and up to the year.
    EXPECT_NEAR(static_cast<double>(T.AflossingInJaar), static_cast<double>(AnnSomAflossing(T, 1, 12)), 1e-9);
    EXPECT_EQ(T.AflossingInJaar, T.AflossingTmJaar);
    EXPECT_EQ(T.MaxHypotheekschuld, 100000 - T.AflossingTmJaar);
}

TEST(AnnuiteitberekeningTest, TheMonthsCountedByStartAndCalculationYear) {
    struct Geval {
        const char* Naam;
        const char* Start;
        Int32 Jaar;
        int InVan, InTot, TmTot;  // months of the in-year sum, and the last month of the total
    };
    // December of the calculation year is month (year - start year) * 12 + 13 - start month. For
    // July 2020 and 2021 that is 12 + 13 - 7 = 18, so the year itself covers months 7 to 18.
    const Geval Gevallen[] = {
        // July to December 2020: months 1-6 make both sums.
        {"start juli", "01072020", 2020, 1, 6, 6},
        // The next year: months 7-18, total 1-18.
        {"jaar erna", "01072020", 2021, 7, 18, 18},
        // 15-03-2010 counts as March 2013; 2014 holds months 11-22.
        {"start voor 2013", "15032010", 2014, 11, 22, 22},
        // A calculation year before the start: the first twelve months.
        {"jaar voor start", "01072020", 2018, 1, 12, 12},
        // The last year of the loan: from month 355 (2050 less June), cut at 360.
        {"laatste jaar", "01072020", 2050, 355, 360, 360},
    };
    for (const Geval& G : Gevallen) {
        TAnnuiteitToestand T = AnnVoorbeeld(G.Start, 100000, 5, G.Jaar);
        BerekenAnnuiteit(T);
        EXPECT_NEAR(static_cast<double>(T.AflossingInJaar), static_cast<double>(AnnSomAflossing(T, G.InVan, G.InTot)),
                    1e-6)
            << G.Naam;
        EXPECT_NEAR(static_cast<double>(T.AflossingTmJaar), static_cast<double>(AnnSomAflossing(T, 1, G.TmTot)), 1e-6)
            << G.Naam;
    }
}

TEST(AnnuiteitberekeningTest, TheStartDateRewrittenAndTheEmptyDate) {
    TAnnuiteitToestand T = AnnVoorbeeld("15032010", 100000, 5, 2014);
    BerekenAnnuiteit(T);
    EXPECT_EQ(T.Startdatum, "15032013");
    T = AnnVoorbeeld("", 100000, 5, 2013);
    BerekenAnnuiteit(T);
    EXPECT_EQ(T.Startdatum, "01012013");
    EXPECT_NEAR(static_cast<double>(T.AflossingTmJaar), static_cast<double>(AnnSomAflossing(T, 1, 12)), 1e-6);
}

TEST(AnnuiteitberekeningTest, MoreThanThirtyYearsOnTheLoanIsRepaid) {
    TAnnuiteitToestand T = AnnVoorbeeld("01012013", 100000, 5, 2045);
    BerekenAnnuiteit(T);
    // The calculation year would begin at month 385, past the 360 of the schedule, so the total is
    // exactly the debt and nothing falls in the year.
    EXPECT_EQ(T.AflossingTmJaar, 100000);
    EXPECT_EQ(T.AflossingInJaar, 0);
    EXPECT_EQ(T.MaxHypotheekschuld, 0);
}

TEST(AnnuiteitberekeningTest, AMonth13OrInterestBelowTheFloorShowsOnlyWhatItMay) {
    TAnnuiteitToestand T = AnnVoorbeeld("01132020", 100000, 6, 2020);
    BerekenAnnuiteit(T);
    EXPECT_NEAR(static_cast<double>(T.Annuiteit), 599.55, 0.005);
    EXPECT_EQ(T.AflossingInJaar, 0);
    EXPECT_EQ(T.AflossingTmJaar, 0);
    // The maximum debt is also 0 here, not the 100,000 that debt less total repayment would give.
    EXPECT_EQ(T.MaxHypotheekschuld, 0);
    // At a rate of 0 the annuity formula would divide zero by zero; both rates give an annuity of
    // 0 instead.
    for (long double Rente : {0.0L, 0.00009L}) {
        T = AnnVoorbeeld("01012020", 100000, Rente, 2020);
        BerekenAnnuiteit(T);
        EXPECT_EQ(T.Annuiteit, 0);
        EXPECT_EQ(T.AflossingTmJaar, 0);
        EXPECT_EQ(T.MaxHypotheekschuld, 0);
    }
}

TEST(AnnuiteitberekeningTest, CaptionsByYear) {
    const TAnnuiteitOpschriften Oud = AnnuiteitOpschriften(2012);
    EXPECT_EQ(Oud.AflossingInJaar, "Vereiste aflossing in genoemd jaar");
    EXPECT_EQ(Oud.AflossingTmJaar, "Vereiste totale aflossing eind jaar");
    EXPECT_EQ(Oud.MaxHypotheekschuld, "Maximale hypotheekschuld eind jaar");
    const TAnnuiteitOpschriften Nieuw = AnnuiteitOpschriften(2025);
    EXPECT_EQ(Nieuw.AflossingInJaar, "Vereiste aflossing in 2025");
    EXPECT_EQ(Nieuw.AflossingTmJaar, "Vereiste totale aflossing eind 2025");
    EXPECT_EQ(Nieuw.MaxHypotheekschuld, "Maximale hypotheekschuld eind 2025");
}
