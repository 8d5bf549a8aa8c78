#include "calculation/Persoonsaftrek.h"

#include <tuple>
#include <utility>

#include "calculation/Namenkaart.h"
#include "calculation/StudieRegel.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/tests/PersoonTestHulp.h"
#include "calculation/tests/Proefaangiften.h"
#include "foundation/UsrData.h"

using namespace persoonshulp;

class PersoonsaftrekTest : public PersoonTest {
protected:
    void SetUp() override {
        PersoonTest::SetUp();
        ProrataFactor = {};
        Studiekostentabel = {};
        Studiekostenblok2 = {};
        SplitsAftrekPerPeriode = false;
        Valutasymbool = "e";
    }
};

TEST_F(PersoonsaftrekTest, ProRataAmounts) {
    ProrataFactor[0] = 0.5L;
    struct Geval { Int32 status; int item; Int32 bedrag, verwacht; } gevallen[] = {
        {3, 338, 1001, 501},  // 500.5 rounds up
        {3, 397, -1001, -500},  // -500.5 + 0.5 truncates toward zero
        {2, 397, 1001, 1001},
        {1, 338, 1001, 0},
        {1, 399, 1001, 0},    // status 1 gives nothing at all
        {3, 399, 1001, 1001}, // item 399 is never scaled
        {0, 399, 7, 7},
        {3, 363, 1001, 0},    // other items: nothing
        {0, 338, 1001, 0},
    };
    for (const auto& g : gevallen) {
        T(2, 0, 691) = g.status;
        EXPECT_EQ(ProrataBedrag(0, g.item, g.bedrag), g.verwacht) << g.status << " " << g.item;
    }
}

TEST_F(PersoonsaftrekTest, ProRataFactorFromTheQualifyingTest) {
    KwalificatietoetsRecord(0, 21) = 30000;
    KwalificatietoetsRecord(0, 161) = 40000;
    KwalificatietoetsRecord(1, 21) = 5;
    BerekenProrataFactor();
    EXPECT_EQ(ProrataFactor[0], Verhouding(30000, 40000));
    EXPECT_EQ(T(2, 0, 692), 75);
    EXPECT_EQ(ProrataFactor[1], 0.0L);
}

// The pair's Dutch-period amount is divided by each person's share of the year, the filer's part to the nearest
// euro and the partner's the rest, so that each person's part is the same whoever files: of 401 by 700 / 300 the
// person of 700 gets 281 (280.7) as filer and 401 - 120 (120.3) = 281 as partner, the other 120 either way.
TEST_F(PersoonsaftrekTest, VariantOneSplitKeepsTheSums) {
    for (int n : {397, 148}) {
        T(1, 0, n) = 700;
        T(1, 1, n) = 300;
        T(1, 2, n) = 1000;
        T(1, 6, n) = n == 148 ? 1100 : 401;
        VerdeelVariant1NaarPerioden(n);
        if (n == 397) {
            EXPECT_EQ(T(1, 4, n), 281);
            EXPECT_EQ(T(1, 5, n), 120);
            EXPECT_EQ(T(1, 4, n) + T(1, 8, n), 700);
            EXPECT_EQ(T(1, 5, n) + T(1, 9, n), 300);
            // The other filer.
            std::swap(T(1, 0, n), T(1, 1, n));
            VerdeelVariant1NaarPerioden(n);
            EXPECT_EQ(T(1, 4, n), 120);
            EXPECT_EQ(T(1, 5, n), 281);
            // Negative amounts likewise: -280.7 gives -281.
            T(1, 0, n) = -700;
            T(1, 1, n) = -300;
            T(1, 2, n) = -1000;
            T(1, 6, n) = -401;
            VerdeelVariant1NaarPerioden(n);
            EXPECT_EQ(T(1, 4, n), -281);
            EXPECT_EQ(T(1, 5, n), -120);
        } else {
            EXPECT_EQ(T(1, 4, n), 770);
            EXPECT_EQ(T(1, 8, n), 0);    // made non-negative
            EXPECT_EQ(T(1, 9, n), 0);
        }
    }
    EXPECT_EQ(RondAfVanNul(-1000, 0.3333L), -333);
    EXPECT_EQ(RondAfVanNul(1000, 0.70L), 700);
}

TEST_F(PersoonsaftrekTest, PeriodSplitOfAPersonWhoMoved) {
    T(0, 0, 361) = 900;
    T(0, 0, 362) = 300;
    T(0, 0, 357) = 1000;
    T(0, 4, 357) = 250;
    SplitsPosten357(0, 0);
    EXPECT_EQ(T(0, 4, 361), 0);  // the filer has no migration form: nothing happens
    IsMBiljet[0] = true;
    SplitsPosten357(0, 0);
    EXPECT_EQ(T(0, 4, 361), 225);
    EXPECT_EQ(T(0, 8, 361), 675);
    EXPECT_EQ(T(0, 4, 362), 75);
    EXPECT_EQ(T(0, 8, 362), 225);
    EXPECT_EQ(T(0, 4, 363), 150);
    EXPECT_EQ(T(0, 8, 363), 450);

    T(0, 0, 384) = 800;
    P(0, 6021) = 1000;
    SplitsNaarPeriode(0, 0, 384, 6021);
    EXPECT_EQ(T(0, 4, 384), 800);
    EXPECT_EQ(T(0, 8, 384), 0);
    P(0, 6021) = -5;
    SplitsNaarPeriode(0, 0, 384, 6021);
    EXPECT_EQ(T(0, 4, 384), 0);
    EXPECT_EQ(T(0, 8, 384), 800);

    // Variant 2: the Dutch part as it is, the foreign part pro rata.
    T(0, 4, 397) = 400;
    T(0, 8, 397) = 600;
    T(2, 0, 691) = 3;
    ProrataFactor[0] = 0.25L;
    ZetVariant2Prorata(397);
    EXPECT_EQ(T(2, 4, 397), 400);
    EXPECT_EQ(T(2, 8, 397), 150);
    EXPECT_EQ(T(2, 0, 397), 550);
    EXPECT_EQ(T(0, 0, 397), 1000);
    EXPECT_EQ(T(0, 6, 397), 400);
    EXPECT_EQ(T(1, 10, 397), 600);
}

TEST_F(PersoonsaftrekTest, ThresholdTexts) {
    T(0, 0, 388) = 1234;
    T(0, 0, 420) = 12345;
    MaakDrempelTeksten();
    EXPECT_EQ(DrempelTekst1, "Drempel e   1.234 / Drempelinkomen e  12.345");
    EXPECT_EQ(DrempelTekst2, "");

    PartnerAanwezig = 1;
    PartnerSoort = 2;
    T(0, 1, 388) = 10;
    T(1, 2, 388) = 1244;
    MaakDrempelTeksten();
    EXPECT_EQ(DrempelTekst1, "Drempel aangever e   1.234,  samen e   1.244");
    EXPECT_EQ(DrempelTekst2, "Drempel echtgenoot e      10,  samen e   1.244");

    PartnerAanwezig = 2;
    T(1, 2, 420) = 50000;
    MaakDrempelTeksten();
    EXPECT_EQ(DrempelTekst1, "Drempel samen e   1.244 / Drempelinkomen e  50.000");
    EXPECT_EQ(DrempelTekst2, DrempelTekst1);
    Kwalificeert[1] = false;  // only one person qualifies: no texts
    MaakDrempelTeksten();
    EXPECT_EQ(DrempelTekst1, "");
    EXPECT_EQ(DrempelTekst2, "");
}

TEST_F(PersoonsaftrekTest, YearGroups) {
    auto rij = [](int jaar) {
        TStudieRij r;
        r.Code = "M";
        r.Studiejaar = jaar;
        r.Begindatum = "0109" + std::to_string(jaar);
        r.Einddatum = "31082" + std::to_string(jaar + 1).substr(1);
        return r;
    };
    TStudieRij a = rij(2013);
    a.IngevuldBedrag = 500;
    ZetStudiePeriode(0, 0, a);
    TStudieRij b = rij(2013);
    b.IngevuldBedrag = 100000;
    ZetStudiePeriode(0, 1, b);
    ZetStudiePeriode(0, 2, rij(2012));
    TelJaarRecordsOp();
    std::array<TStudiejaarTotaal, 10> g;
    for (int i = 0; i < 10; ++i) g[static_cast<std::size_t>(i)] = LeesStudieJaar(0, i);
    EXPECT_EQ(g[0].Jaar, 2013);
    EXPECT_EQ(g[0].JaarTekst, "2013/2014");
    EXPECT_EQ(g[1].JaarTekst, "2012/2013");
    EXPECT_EQ(g[2].Jaar, 0);
    const Int32 jaarbedrag = LeesStudiePeriode(0, 0).Bedrag;
    ASSERT_GT(jaarbedrag, 0);
    EXPECT_EQ(g[0].SomBedragen, 2 * jaarbedrag);
    EXPECT_EQ(g[0].SomIngevuld, 100500);
    EXPECT_EQ(g[0].Kleinste, 2 * jaarbedrag);
    EXPECT_EQ(g[1].Kleinste, 0);
    EXPECT_EQ(P(0, 6732), 2 * jaarbedrag);
    EXPECT_EQ(P(0, 6733), 100500);
    EXPECT_EQ(Kt(0, 1175), 2 * jaarbedrag + 100500);
}

TEST_F(PersoonsaftrekTest, Items715AndTheDaysOfThePeriod) {
    Tekst(0, 10112) = "0107-3112";
    Tekst(0, 10110) = "0101-3006";
    P(0, 6559) = -4;
    P(0, 6560) = 30;
    T(0, 0, 45) = 100;
    P(0, 6578) = -1;
    ZetPosten715Reeks();
    EXPECT_EQ(PeriodeAfdruk[0].Van, "0107");
    EXPECT_EQ(PeriodeAfdruk[0].Tot, "3112");
    EXPECT_EQ(T(0, 0, 752), DagenIn2020("0107-3112", "0101-3006"));
    EXPECT_EQ(T(0, 0, 723), 0);
    EXPECT_EQ(T(0, 0, 736), 70);
    EXPECT_EQ(T(0, 0, 716), 0);
    P(0, 6022) = 1;
    ZetPosten715Reeks();
    EXPECT_EQ(T(0, 0, 752), DagenIn2020("0107-3112", "0101-3112"));
}

TEST_F(PersoonsaftrekTest, WholePeriodSplitRuns) {
    SplitsAftrekPerPeriode = true;
    IsMBiljet[0] = IsBuitenlands[0] = true;
    T(0, 0, 399) = 100;
    T(0, 4, 399) = 40;
    T(0, 8, 399) = 60;
    SplitsAftrekPerioden();
    EXPECT_EQ(T(2, 0, 399), 100);
    EXPECT_EQ(T(0, 6, 399), 40);
}

// The year's gift computation split over the periods of a migrant: the cultural increase in proportion
// to the cultural gifts, what is not deductible in proportion to the ordinary gifts, and each period's
// periodic and ordinary gifts and deduction summed from the same items as the year's. The year: periodic
// cultural gifts 1.000 raised by 250 (1.250), ordinary gifts 2.000, threshold 500 (1 % of 50.000): 1.500 of
// the ordinary gifts deductible, 500 not, deduction 2.750. The Dutch period has 600 of the cultural gifts
// and 1.500 of the ordinary ones: increase 600 / 1.000 x 250 = 150, periodic 750, not deductible 1.500 /
// 2.000 x 500 = 375, deductible 1.500 - 375 = 1.125, deduction 1.875; the foreign period the rest: increase
// 100, periodic 500, ordinary 500 of which 125 not deductible, deduction 500 + 375 = 875.
TEST_F(PersoonsaftrekTest, GiftsSplitOverThePeriodsAddUpToTheYear) {
    IsMBiljet[0] = IsBuitenlands[0] = true;
    for (auto [n, w] : {std::pair{365, 1000}, {371, 250}, {391, 1250}, {369, 2000}, {390, 2000}, {388, 500},
                        {389, 1500}, {375, 1500}, {393, 500}, {392, 2750}})
        T(0, 0, n) = w;
    for (auto [e, cultureel, gewoon] : {std::tuple{4, 600, 1500}, {8, 400, 500}}) {
        T(0, e, 365) = cultureel;
        T(0, e, 369) = gewoon;
    }
    SplitsPosten389(0, 0);
    const struct {
        int e;
        Int32 verhoging, periodiek, gewoon, nietAftrekbaar, aftrekbaar, aftrek;
    } verwacht[] = {{4, 150, 750, 1500, 375, 1125, 1875}, {8, 100, 500, 500, 125, 375, 875}};
    for (const auto& v : verwacht) {
        EXPECT_EQ(T(0, v.e, 371), v.verhoging) << v.e;
        EXPECT_EQ(T(0, v.e, 391), v.periodiek) << v.e;
        EXPECT_EQ(T(0, v.e, 390), v.gewoon) << v.e;
        EXPECT_EQ(T(0, v.e, 393), v.nietAftrekbaar) << v.e;
        EXPECT_EQ(T(0, v.e, 375), v.aftrekbaar) << v.e;
        EXPECT_EQ(T(0, v.e, 392), v.aftrek) << v.e;
    }
}

TEST_F(PersoonsaftrekTest, DivisionOfItem583) {
    T(1, 2, 583) = 1000;
    T(0, 0, 583) = 1000;
    T(1, 0, 592) = 100;
    T(1, 1, 592) = -200;
    T(1, 0, 657) = 100;
    VerdeelItem583Optimaal();
    EXPECT_EQ(P(0, 6349), 0);  // only in the qualifying variant
    BerekeningsVariant = {1, 1};
    AanslagSoort = false;
    VerdeelItem583Optimaal();
    // The filer takes just enough to come to the limit; the partner takes the rest.
    const Int32 limiet = AanslaggrensNaarSoort(true, "1");
    EXPECT_EQ(P(0, 6349), 1000 - (100 - limiet));
    EXPECT_EQ(T(0, 3, 583), P(0, 6349));
}

// Study costs of 20.000 of a filer of 40 with wages of 50.000, on the study-cost rubric: above the threshold of
// 250 that is 19.750, and the deduction is at most 15.000 unless the study fell within the standard study period
// (the answer "n" to "Buiten standaardstudieperiode?"); a question left open, as the screen leaves it until the
// costs pass the maximum, keeps the maximum, as the answer "j" does.
TEST_F(PersoonsaftrekTest, TheStudyCostMaximumHoldsUnlessTheStudyFellWithinTheStandardPeriod) {
    const struct {
        const char* Antwoord;
        Int32 Aftrek;
    } gevallen[] = {{"", 15000}, {"j", 15000}, {"n", 19750}};
    for (const auto& g : gevallen) {
        proefaangiften::NieuweAangifteIngezetene("01021980");
        PersoonsCode(0, 12112) = g.Antwoord;
        proefaangiften::ProefKaart("0110.00", "A", {{3, 50000}}, "Werkgever");
        proefaangiften::ProefKaart("1440.30", "A", {{2, 20000}}, "Opleiding");
        RekenAllesDoor();
        EXPECT_EQ(T(0, 0, 382), 20000) << "'" << g.Antwoord << "'";
        EXPECT_EQ(T(0, 0, 384), g.Aftrek) << "'" << g.Antwoord << "'";
        EXPECT_EQ(T(0, 0, 427), 50000 - g.Aftrek) << "'" << g.Antwoord << "'";
    }
    proefaangiften::NieuweLegeAangifte();
    RekenAllesDoor();
}
