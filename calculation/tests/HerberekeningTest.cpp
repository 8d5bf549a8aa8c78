// Whole returns recalculated end to end: the key figures against figures worked out by hand from the
// formulas and the constants of 2020, a second run that leaves the tables as they were, and a return
// written to its file and read back that gives the same figures.
#include "calculation/Herberekening.h"

#include <unistd.h>

#include <filesystem>

#include "calculation/AangeverPartner.h"
#include "calculation/Namenkaart.h"
#include "calculation/Toeslagen.h"
#include "calculation/Totalen.h"
#include "calculation/tests/RekenTestHulp.h"
#include "returndata/AangifteHooks.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelStream.h"

namespace {

class HerberekeningTest : public RekenTest {
protected:
    void SetUp() override {
        RekenTest::SetUp();
        RegistreerRekenstaat();
        RegistreerHerberekening();
        NieuweAangifte();
        MaakKaartenbak();
        KaartVulteller = 1;
        Ondernemingen.WisAlles();
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        RegistreerRekenHooks(nullptr);
        HerberekenAangifteHook = nullptr;
        HerberekenNaPersoonswissel = nullptr;
    }

    static void Persoon(int p, const char* geboren) {
        PersoonsTekst(p, 10027) = geboren;
        PersoonsTekst(p, 10001) = p == 0 ? "Jansen" : "Pietersen";
    }
    static Int32 W(int p, int item) { return T(BerekeningsVariant[p], p, item); }

    struct TBeeld {
        std::vector<Int32> Waarden;
        TPersoonsblok Blok;
        TTotaaltabel Totalen;
        bool operator==(const TBeeld&) const = default;
    };
    static TBeeld Beeld() { return {std::vector<Int32>(Tabel().w.begin(), Tabel().w.end()), Persoonsblok, Totaaltabel}; }

    static void VergelijkBeelden(const TBeeld& a, const TBeeld& b, bool behalve6317) {
        for (std::size_t i = 0; i < a.Waarden.size(); ++i)
            if (a.Waarden[i] != b.Waarden[i])
                ADD_FAILURE() << "value " << i / 12000 << "/" << i / 1000 % 12 << "/" << i % 1000 + 1 << ": "
                              << a.Waarden[i] << " then " << b.Waarden[i];
        for (int p = 0; p <= 1; ++p)
            for (int i = 0; i < 800; ++i)
                if (a.Blok[p][i] != b.Blok[p][i] && !(behalve6317 && i + 6001 == 6317))
                    ADD_FAILURE() << "person " << p << " item " << 6001 + i << ": " << a.Blok[p][i] << " then "
                                  << b.Blok[p][i];
        EXPECT_TRUE(a.Totalen == b.Totalen);
    }

    // The annuity room of a person reads the premium income that a later step of the same run writes
    // (and that the return stores): on a new return the next-year premium base (P6317) settles on the
    // second run. Everything else is the same from the first run on, and a third run changes nothing.
    static void TweeKeer() {
        HerberekenAangifte();
        const TBeeld eerste = Beeld();
        HerberekenAangifte();
        const TBeeld tweede = Beeld();
        VergelijkBeelden(eerste, tweede, true);
        HerberekenAangifte();
        VergelijkBeelden(tweede, Beeld(), false);
    }
    static void Aanslag(int p) {
        // The assessment: the balance, plus the interest rows, less the divided difference and the
        // preliminary refunds.
        EXPECT_EQ(W(p, 658), W(p, 657) + W(p, 798) - W(p, 773) - W(p, 652));
    }

    static void Partners() {
        AlgemeneCode(11036) = "1";
        Persoon(0, "01011970");
        Persoon(1, "01011972");
        TotaalItem(0, 1001) = 60000;
        TotaalItem(1, 1001) = 20000;
        TotaalItem(0, 1039) = 1500;   // the notional rental value of the own home
        TotaalItem(0, 1043) = 9000;   // the mortgage interest
        TotaalItem(0, 1429) = 80000;  // savings
        TotaalItem(1, 1429) = 40000;
    }
};

TEST_F(HerberekeningTest, AssessmentScreenRecalculationAddsTheChildCareAllowance) {
    AlgemeneCode(11036) = "4";
    Persoon(0, "01011980");
    TotaalItem(0, 1001) = 40000;
    PersoonsItem(0, 6635) = 140;
    KinderopvangTabel[0] = {.UrenOpvangMaand = 100, .KostenUur = 9.00L, .TypeOpvang = "d"};
    HerberekenAanslagscherm();
    EXPECT_EQ(PersoonsItem(0, 6634), W(0, 417));
    EXPECT_EQ(PersoonsItem(0, 6657), 140);
    EXPECT_EQ(KinderopvangTabel[0].KostenMaand, 817);  // 100 h x 8.17
    EXPECT_TRUE(KinderopvangTabel[0].IsEersteKind);
    EXPECT_EQ(PersoonsItem(0, 6468), 817);
    EXPECT_EQ(PersoonsItem(0, 6710), PersoonsItem(0, 6465) * 12);
    // A new return starts without the allowance page's entries of the last one.
    ToeslagPartner = true;
    HuurtoeslagRecord[1] = 650;
    NieuweAangifte();
    EXPECT_EQ(KinderopvangTabel[0].UrenOpvangMaand, 0);
    EXPECT_TRUE(KinderopvangTabel[0].TypeOpvang.empty());
    EXPECT_FALSE(ToeslagPartner);
    EXPECT_EQ(HuurtoeslagRecord[1], 0);
}

TEST_F(HerberekeningTest, SingleFilerWithWages) {
    AlgemeneCode(11036) = "4";
    Persoon(0, "01011980");
    TotaalItem(0, 1001) = 40000;
    TweeKeer();
    EXPECT_EQ(BerekeningsVariant[0], 0);
    EXPECT_EQ(W(0, 444), 40000);
    // Below state-pension age: 9.70 % tax and 27.65 % premiums up to 34712, 37.35 % above, each part
    // truncated.
    EXPECT_EQ(W(0, 645), 3367);  // 34712 x 9.70 %
    EXPECT_EQ(W(0, 646), 1975);  // 5288 x 37.35 %
    EXPECT_EQ(W(0, 603), 9597);  // 34712 x 27.65 %
    EXPECT_EQ(W(0, 625), 3367 + 1975 + 9597);
    // General credit 2711 - 5.672 % of (40000 - 20711); earned-income credit 3819 - 6 % of (40000 - 34954).
    EXPECT_EQ(W(0, 481), 2711 - 1094);
    EXPECT_EQ(W(0, 482), 3819 - 302);
    EXPECT_EQ(W(0, 504), 1617 + 3517);
    EXPECT_EQ(W(0, 658), 14939 - 5134);
    Aanslag(0);
    EXPECT_EQ(W(0, 746), 0);  // the employer paid the contribution
    EXPECT_EQ(W(0, 280), 0);
    const auto regels = HerberekendeTotalen();
    EXPECT_EQ(regels[1], "Verzamelinkomen             40.000  ");
    EXPECT_EQ(regels[2], "Aanslag IB/Ph                9.805  ");
}

TEST_F(HerberekeningTest, PartnersWithOwnHomeAndSavings) {
    Partners();
    TweeKeer();
    EXPECT_EQ(BerekeningsVariant[0], 1);
    EXPECT_EQ(BerekeningsVariant[1], 1);
    // Own home 1500 - 9000, all with the filer while no split is entered.
    EXPECT_EQ(T(1, 2, 139), -7500);
    EXPECT_EQ(W(0, 139), -7500);
    EXPECT_EQ(W(1, 139), 0);
    // Box 3 of the pair: 120000 - 2 x 30846 = 58308, its yield 67 % at 0.07 % and 33 % at 5.28 %:
    // 39066 x 0.07 % = 27 and 19242 x 5.28 % = 1015; all with the filer.
    EXPECT_EQ(T(1, 2, 279), 58308);
    EXPECT_EQ(W(0, 280), 27 + 1015);
    EXPECT_EQ(W(1, 280), 0);
    EXPECT_EQ(W(0, 621), 312);  // 30 % of 1042
    EXPECT_EQ(W(0, 444), 60000 - 7500 + 1042);
    EXPECT_EQ(W(1, 444), 20000);
    // Filer: 34712 x 9.70 % + 17788 x 37.35 % + 34712 x 27.65 % and box 3.
    EXPECT_EQ(W(0, 625), 3367 + 6643 + 9597 + 312);
    EXPECT_EQ(W(0, 481), 2711 - 1803);  // 5.672 % of 52500 - 20711
    EXPECT_EQ(W(0, 482), 3819 - 1502);  // 6 % of 60000 - 34954
    EXPECT_EQ(W(0, 658), 19919 - 3225);
    // Partner: 20000 x 37.35 % in two parts; full general credit, earned-income credit 279 + 28.812 %
    // of (20000 - 9921).
    EXPECT_EQ(W(1, 625), 1940 + 5530);
    EXPECT_EQ(W(1, 481), 2711);
    EXPECT_EQ(W(1, 482), 279 + 2904);
    EXPECT_EQ(W(1, 658), 7470 - 5894);
    Aanslag(0);
    Aanslag(1);
}

TEST_F(HerberekeningTest, EntrepreneurWithAnEnterprise) {
    AlgemeneCode(11036) = "4";
    Persoon(0, "01011975");
    PersoonsCode(0, 12050) = "j";
    PersoonsItem(0, 6051) = 1400;      // hours
    TotaalItem(0, 1236) = 45000;       // the capital comparison's withdrawals: the profit
    TOndernemingsrecord r;
    r.ZetEigenaar(0);
    r.ZetNaam("Bakkerij");
    Ondernemingen.VoegToe(r);
    TweeKeer();
    EXPECT_EQ(PersoonsItem(0, 6056), 45000);
    EXPECT_EQ(PersoonsItem(0, 6059), 7030);     // self-employed deduction
    EXPECT_EQ(PersoonsItem(0, 6608), 5316);     // 14 % of 37970, rounded
    EXPECT_EQ(W(0, 444), 45000 - 7030 - 5316);
    EXPECT_EQ(W(0, 625), 3167 + 9028);          // 32654 x 9.70 % and x 27.65 %
    EXPECT_EQ(W(0, 481), 2711 - 677);
    EXPECT_EQ(W(0, 482), 3819 - 602);           // the profit counts as work income
    EXPECT_EQ(W(0, 658), 12195 - 5251);
    EXPECT_EQ(W(0, 746), 1779);                 // 5.45 % of 32654
    Aanslag(0);
}

TEST_F(HerberekeningTest, EmigrantDuring2020) {
    AlgemeneCode(11036) = "4";
    Persoon(0, "01011985");
    PersoonsCode(0, 12010) = "m";
    PersoonsCode(0, 12080) = "e";
    PersoonsTekst(0, 10155) = "15032020";
    TotaalItem(4, 1001) = 12000;  // wages of the Dutch period
    TotaalItem(2, 1001) = 30000;  // and of the foreign period
    TweeKeer();
    EXPECT_TRUE(IsMBiljet[0]);
    EXPECT_EQ(BerekeningsVariant[0], 2);
    EXPECT_EQ(PersoonsTekst(0, 10050), "0101-1503");
    EXPECT_EQ(PersoonsTekst(0, 10051), "1603-3112");
    EXPECT_EQ(T(2, 0, 802), 74);  // the Dutch period's days in the 360-day count
    EXPECT_EQ(T(2, 4, 41), 12000);
    EXPECT_EQ(T(2, 0, 444), 12000);
    EXPECT_EQ(T(0, 0, 41), 42000);
    Aanslag(0);
}

TEST_F(HerberekeningTest, AboveStatePensionAge) {
    AlgemeneCode(11036) = "4";
    Persoon(0, "01011950");
    TotaalItem(0, 1101) = 25000;  // pension
    TotaalItem(0, 1429) = 50000;  // savings
    TweeKeer();
    // Box 3: 50000 - 30846 = 19154; 12833 x 0.07 % = 8 and 6321 x 5.28 % = 333.
    EXPECT_EQ(W(0, 280), 341);
    EXPECT_EQ(W(0, 621), 102);
    EXPECT_EQ(W(0, 444), 25000 + 341);
    // From state-pension age no old-age premium: 9.70 % tax and 9.75 % premiums.
    EXPECT_EQ(W(0, 645), 2425);
    EXPECT_EQ(W(0, 603), 2437);
    EXPECT_EQ(W(0, 625), 2425 + 2437 + 102);
    // With an income up to 37372 the elderly credit is 1622.
    EXPECT_EQ(W(0, 504), W(0, 481) + W(0, 482) + 1622);
    Aanslag(0);
}

TEST_F(HerberekeningTest, ReturnFileReadBackGivesTheSameFigures) {
    Partners();
    HerberekenAangifte();
    HerberekenAangifte();
    const auto map = std::filesystem::temp_directory_path() / ("herberekening-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const AnsiString bestand = (map / "partners.z20").string();
    ASSERT_TRUE(SlaAangifteOp(bestand));  // stamps the program version into the person blocks
    const TBeeld voor = Beeld();
    NieuweAangifte();
    Tabel().w.fill(0);
    ASSERT_TRUE(LeesAangifte(bestand));
    HerberekenAangifte();
    VergelijkBeelden(voor, Beeld(), false);
    std::filesystem::remove_all(map);
}

TEST_F(HerberekeningTest, SwappingFilerAndPartnerTwice) {
    Partners();
    HerberekenAangifte();
    HerberekenAangifte();
    const TBeeld voor = Beeld();
    WisselAangeverPartner(false);
    HerberekenAangifte();
    EXPECT_EQ(W(0, 444), 20000);
    EXPECT_EQ(W(1, 444), 60000 - 7500 + 1042);
    WisselAangeverPartner(false);
    HerberekenAangifte();
    // The value table and the card totals come back; the household figures that the recalculation
    // writes into the filer's block only (rent allowance, joint capital comparison) keep a copy with
    // the partner, as derived figures do.
    const TBeeld na = Beeld();
    EXPECT_TRUE(na.Waarden == voor.Waarden);
    EXPECT_TRUE(na.Totalen == voor.Totalen);
    EXPECT_EQ(na.Blok[0], voor.Blok[0]);
}

TEST_F(HerberekeningTest, CareCostsGiveTheDividedDifference) {
    // The second round runs on every box run whose care costs reach item 502.
    Partners();
    HerberekenAangifte();
    EXPECT_FALSE(HerberekenVlag);
    for (int v = 0; v <= 1; ++v)
        for (int e = 0; e <= 2; ++e) EXPECT_TRUE(T(v, e, 773) == 0 || T(v, e, 773) > 15);
}

TEST_F(HerberekeningTest, FullRecalculationSetsTheCompletePersonData) {
    Partners();
    PersoonsgegevensCompleet = false;
    RekenAllesDoor();
    EXPECT_TRUE(SituatieIngevuld);
    EXPECT_EQ(PersoonsgegevensCompleet, SituatieIngevuld && VerderePaginas);
}

TEST_F(HerberekeningTest, BoxSectionAloneKeepsWhatOnlyTheFullRunWrites) {
    Partners();
    HerberekenAangifte();
    HerberekenAangifte();
    const auto teksten = RekenTeksten;
    const TBeeld voor = Beeld();
    BerekenBoxen();
    EXPECT_EQ(RekenTeksten, teksten);
    for (int p = 0; p <= 1; ++p) {
        for (int i : {700, 701, 702, 704, 705, 706}) EXPECT_EQ(T(0, p, i), voor.Waarden[p * 1000 + i - 1]) << i;
        EXPECT_EQ(PersoonsItem(p, 6626), voor.Blok[p][6626 - 6001]);
    }
    VergelijkBeelden(voor, Beeld(), false);  // on an unchanged return the box section gives the same figures
}

TEST_F(HerberekeningTest, OverflowEndsTheRunWithTheError) {
    AlgemeneCode(11036) = "4";
    Persoon(0, "01011980");
    TotaalItem(0, 1001) = 2147483000;
    TotaalItem(0, 1429) = 2147483000;
    EXPECT_THROW(HerberekenAangifte(), rt::EIntError);
    EXPECT_EQ(T(0, 0, 41), 2147483000);  // what was computed before the failing step stays
}

}  // namespace
