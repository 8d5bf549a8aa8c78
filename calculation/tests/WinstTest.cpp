#include "calculation/Winst.h"

#include <cstddef>
#include <vector>

#include "calculation/Kolommen.h"
#include "calculation/tests/PersoonTestHulp.h"

using namespace persoonshulp;

class WinstTest : public PersoonTest {
protected:
    void SetUp() override {
        PersoonTest::SetUp();
        NietGerZATabel = {};
    }
};

TEST_F(WinstTest, HoursCriterion) {
    struct Geval {
        Int32 dagen, uren, extra, verwacht6110, verwacht6113;
    } gevallen[] = {
        {183, 300, 0, 600, 1},   // scaled to the whole year: above 500
        {366, 500, 0, 500, 0},   // exactly 500 is not above
        {366, 500, 1, 500, 1},   // K1029 decides by itself
        {0, 400, 0, 400, 0},     // no days: factor 1
        {400, 501, 0, 501, 1},   // days capped at the year
    };
    for (const auto& g : gevallen) {
        Totaaltabel = {};
        Kt(0, 1027) = g.dagen;
        Kt(0, 1028) = g.uren;
        Kt(0, 1029) = g.extra;
        Kt(0, 1026) = 1225;
        BepaalUrencriterium(0);
        EXPECT_EQ(P(0, 6110), g.verwacht6110) << g.dagen << " " << g.uren;
        EXPECT_EQ(P(0, 6113), g.verwacht6113) << g.dagen << " " << g.uren;
        EXPECT_EQ(P(0, 6114), g.verwacht6113 ? 1225 : 0);
        EXPECT_EQ(P(0, 6112), std::min(g.dagen, 366));
    }
    EXPECT_EQ(Code(0, 12019), "j");
    EXPECT_EQ(Code(0, 12018), "j");
    EXPECT_EQ(Kt(0, 1202), 0);
}

// The co-working deduction reads this run's reserve-linked base: a first run on a clean return and a
// second run give the same tables.
TEST_F(WinstTest, EntrepreneurDeductionIsStableOverTwoRuns) {
    Code(0, 12050) = "j";
    P(0, 6266) = 10000;
    P(0, 6273) = 100;
    Kt(0, 1427) = 50;
    P(0, 6053) = 600;
    BerekenOndernemersaftrek(0);
    const auto blok = Persoonsblok;
    const auto tabel = *Waardetabel;
    const auto totalen = Totaaltabel;
    EXPECT_EQ(P(0, 6395), 150);
    EXPECT_EQ(P(0, 6057), 9850);
    EXPECT_EQ(P(0, 6061), 124);  // 1.25 % of 9850, rounded up
    BerekenOndernemersaftrek(0);
    EXPECT_EQ(Persoonsblok, blok);
    EXPECT_EQ(Waardetabel->w, tabel.w);
    EXPECT_EQ(Totaaltabel, totalen);
}

TEST_F(WinstTest, CarryForwardOldestYearFirst) {
    Code(0, 12050) = "j";
    P(0, 6266) = 10000;
    auto& jaren = ZelfstandigenaftrekJaren[0];
    jaren[0][ZaOpen] = 1000;  // 2011
    jaren[1][ZaOpen] = 1500;  // 2012
    jaren[2][ZaOpen] = 800;   // 2013
    jaren[3][ZaOpen] = -5;    // made non-negative
    BerekenOndernemersaftrek(0);
    EXPECT_EQ(P(0, 6059), 7030);
    EXPECT_EQ(P(0, 6064), 0);
    EXPECT_EQ(P(0, 6120), 2970);
    EXPECT_EQ(jaren[0][ZaGebruikt], 1000);
    EXPECT_EQ(jaren[1][ZaGebruikt], 1500);
    EXPECT_EQ(jaren[2][ZaGebruikt], 470);
    EXPECT_EQ(jaren[2][ZaRest], 330);
    EXPECT_EQ(jaren[3][ZaOpen], 0);
    EXPECT_EQ(jaren[8][ZaJaar], 2019);
    EXPECT_EQ(jaren[9][ZaJaar], 0);  // the tenth row is left alone
    EXPECT_EQ(P(0, 6093), 2970);  // the 2011 row counts here
    EXPECT_EQ(P(0, 6211), 3300);
    EXPECT_EQ(P(0, 6757), 330);   // but not here
    EXPECT_EQ(P(0, 6062), 10000);
    EXPECT_EQ(P(0, 6607), 0);
    EXPECT_EQ(T(0, 0, 32), 2970);
    EXPECT_EQ(Kt(0, 1196), 1);
}

TEST_F(WinstTest, DeductionsByHoursAnswerAndStartersDeduction) {
    struct Geval {
        const char* uren;
        const char* starter;
        const char* staking;
        Int32 zelfstandig, starters, deelNietBruikbaar, staken;
    } gevallen[] = {
        {"j", "", "", 7030, 0, 4030, 0},        // profit 3000: 4030 of 7030 not usable this year
        {"j", "j", "", 7030, 2123, 0, 0},       // a starters' deduction leaves nothing open
        {"", "j", "j", 0, 0, 0, 3000},          // no hours: only the cessation deduction
        {"n", "", "j", 0, 0, 0, 3000},
    };
    for (const auto& g : gevallen) {
        Persoonsblok = {};
        Code(0, 12050) = g.uren;
        Code(0, 12021) = g.starter;
        Code(0, 12051) = g.staking;
        Code(0, 12012) = "";
        P(0, 6266) = 3000;
        P(0, 6273) = 3000;  // the cessation deduction's profit base
        BerekenOndernemersaftrek(0);
        EXPECT_EQ(P(0, 6059), g.zelfstandig) << g.uren << g.starter;
        EXPECT_EQ(P(0, 6060), g.starters) << g.uren << g.starter;
        EXPECT_EQ(P(0, 6064), g.deelNietBruikbaar) << g.uren << g.starter;
        EXPECT_EQ(P(0, 6268), g.staken) << g.uren << g.starter;
        EXPECT_EQ(P(0, 6061), 0);
    }
}

TEST_F(WinstTest, WholeSequenceFillsVariantsZeroAndTwo) {
    Code(0, 12050) = "j";
    P(0, 6244) = 40000;
    BerekenWinstStappen(0);
    EXPECT_EQ(P(0, 6254), 40000);
    EXPECT_EQ(P(0, 6266), 40000);
    EXPECT_EQ(P(0, 6056), 40000);
    EXPECT_EQ(P(0, 6269), 7030);
    EXPECT_EQ(P(0, 6607), 32970);
    EXPECT_EQ(P(0, 6608), MkbWinstvrijstelling(32970));
    EXPECT_EQ(T(0, 0, 7), 40000);
    EXPECT_EQ(T(2, 0, 7), 40000);
    EXPECT_EQ(T(2, 0, 11), 32970 - P(0, 6608));
    EXPECT_EQ(ResultatenrekeningTekst[0], "In resultatenrekening (eenmanszaken) =  E 0");
}

// After the conversion of last year's closing old-age reserve (12,000) the opening reserve stays that reserve
// whatever this year's accounts give at 1-1: the correction follows them (12,000 - 10,000 = 2,000; then 0
// with 12,000; then -1,000 with 13,000). A correction that the adviser types himself (500) stands, also when
// the accounts change again, and the opening reserve is then what the accounts and his correction give.
TEST_F(WinstTest, AfterTheConversionTheOpeningReserveIsLastYearsClosingOneUntilTheAdviserCorrectsIt) {
    P(0, ItemForVorigJaar) = 12000;
    P(0, 6593) = 0;
    P(0, ItemForCorrectieBerekend) = 0;
    P(0, ItemForCorrectieStaat) = ForCorrectieVolgt;
    const struct {
        Int32 eenmanszaken, samenwerkingsverbanden;
        bool getypt;  // the adviser types the correction first
        Int32 correctie, stand, staat;
    } stappen[] = {
        {0, 10000, false, 2000, 12000, ForCorrectieVolgt},
        {0, 12000, false, 0, 12000, ForCorrectieVolgt},
        {5000, 8000, false, -1000, 12000, ForCorrectieVolgt},
        {5000, 8000, true, 500, 13500, ForCorrectieEigen},
        {0, 12000, false, 500, 12500, ForCorrectieEigen},
    };
    for (const auto& s : stappen) {
        SCOPED_TRACE(s.correctie);
        P(0, 6583) = s.eenmanszaken;
        P(0, 6588) = s.samenwerkingsverbanden;
        if (s.getypt) P(0, 6593) = s.correctie;
        BerekenOudedagsreserve(0);
        EXPECT_EQ(P(0, 6593), s.correctie);
        EXPECT_EQ(P(0, 6598), s.stand);
        EXPECT_EQ(P(0, ItemForCorrectieStaat), s.staat);
    }
    // A return without that conversion keeps its correction as it is: 10,000 + 2,000.
    P(0, ItemForCorrectieStaat) = ForCorrectieGeenConversie;
    P(0, 6588) = 10000;
    P(0, 6593) = 2000;
    BerekenOudedagsreserve(0);
    EXPECT_EQ(P(0, 6593), 2000);
    EXPECT_EQ(P(0, 6598), 12000);
}

// "Overnemen uit investeringen?" "Nee": the return's column of "0950.00" holds what was typed; "Ja" takes the annual
// accounts' figures over and keeps the typed ones aside; "Nee" again gives them back. A write under "Ja" lends the
// typed ones to the items, which the return file keeps, and gives the accounts' figures back after it; under "Nee"
// nothing is lent. Figures put in the items otherwise meanwhile (another return read) are not overwritten.
// Typed: small-scale investment deduction 4.000, its Caribbean part 500, deductions of former years 700,
// disinvestment addition 100: investment deduction 4.000 + 500 + 700 = 5.200, total 5.200 - 100 = 5.100.
// The accounts: 1.000, 200, 300 (former years 6203), 50: 1.500, total 1.450.
TEST_F(WinstTest, TheTypedInvestmentFiguresComeBackAfterTheAnnualAccountsWereTakenOver) {
    const int Items[] = {6250, 6251, 6219, 6252};
    const auto Kolom = [&Items] {
        std::vector<Int32> R;
        for (int n : Items) R.push_back(P(0, n));
        return R;
    };
    const std::vector<Int32> Getypt{4000, 500, 700, 100}, Jaarstukken{1000, 200, 300, 50};
    P(0, 6225) = 1000;
    P(0, 6226) = 200;
    P(0, 6203) = 300;
    P(0, 6238) = 50;
    for (std::size_t k = 0; k < Getypt.size(); ++k) P(0, Items[k]) = Getypt[k];
    const struct {
        const char* Antwoord;
        const std::vector<Int32>& Verwacht;
        Int32 Totaal;
    } Stappen[] = {{"n", Getypt, 5100}, {"j", Jaarstukken, 1450}, {"j", Jaarstukken, 1450},
                   {"n", Getypt, 5100}, {"n", Getypt, 5100}};
    for (const auto& S : Stappen) {
        Code(0, 12071) = S.Antwoord;
        BerekenWinstPersoon(0);
        EXPECT_EQ(Kolom(), S.Verwacht) << S.Antwoord;
        EXPECT_EQ(P(0, 6253), S.Totaal) << S.Antwoord;
        LeenInvesteringenAanInvoer();
        EXPECT_EQ(Kolom(), Getypt) << "written under " << S.Antwoord;
        GeefInvesteringenTerug();
        EXPECT_EQ(Kolom(), S.Verwacht) << S.Antwoord;
    }

    Code(0, 12071) = "j";
    BerekenWinstPersoon(0);
    P(0, 6250) = 9;
    Code(0, 12071) = "n";
    BerekenWinstPersoon(0);
    EXPECT_EQ(Kolom(), (std::vector<Int32>{9, 200, 300, 50}));
}
