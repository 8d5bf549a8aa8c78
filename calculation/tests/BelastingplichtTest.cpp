#include "calculation/Belastingplicht.h"

#include "calculation/AangeverPartner.h"
#include "calculation/Herberekening.h"
#include "calculation/tests/SituatieTestHulp.h"
#include "returndata/FiscDat.h"
#include "returndata/RekenToestand.h"
#include "returndata/Specificaties.h"

using BelastingplichtTest = SituatieTest;

namespace {

// The filer on the M form, moved on the date ("e" left, "i" came), not asking to qualify; his periods set.
void MigrantZonderKwalificatie(const char* Richting, const char* Datum) {
    IsMBiljet[0] = IsBuitenlands[0] = true;
    PersoonsCode(0, 12080) = Richting;
    PersoonsTekst(0, 10155) = Datum;
    PersoonsCode(0, 12079) = "n";
    BepaalKwalificerendeStatus();
    BepaalMigratie();
}

}  // namespace

// The migration date is the first day of the new residence. An emigrant's Dutch period ends the day before it
// and his foreign period starts on it; an immigrant's Dutch period starts on it and his foreign period ends the
// day before. The periods count both their days in the 30/360 count, the last day of a month as its 30th, so
// that an emigrant's two periods together make the year.
TEST_F(BelastingplichtTest, EmigrationAndImmigrationPeriods) {
    struct Geval {
        const char* richting;
        const char* datum;
        const char *nl, *buitenland, *tekst;
        Int32 dagenNl, dagenBuitenland;
    };
    const Geval gevallen[] = {
        // Resident 1 January up to and including 14 March: 30 + 30 + 14 = 74; abroad 15 to 30 March, 16, and
        // April to December, 9 x 30: 286.
        {"e", "15032020", "0101-1403", "1503-3112", "Emigratie", 74, 286},
        // January to June, 6 x 30 = 180; July to December 180.
        {"e", "01072020", "0101-3006", "0107-3112", "Emigratie", 180, 180},
        // January 30 and 1 to 28 February (not the month's last day in 2020) 28: 58; 29 February is the last
        // day of its month and counts as the 30th: 1 day, and March to December 300: 302 (together 360).
        {"e", "29022020", "0101-2802", "2902-3112", "Emigratie", 58, 302},
        // The Dutch period ends on 29 February, February's end: 60; March to December 300.
        {"e", "01032020", "0101-2902", "0103-3112", "Emigratie", 60, 300},
        // January to July 210; August to December 150.
        {"e", "01082020", "0101-3107", "0108-3112", "Emigratie", 210, 150},
        // One Dutch day; abroad 2 to 30 January, 29, and February to December 330: 359.
        {"e", "02012020", "0101-0101", "0201-3112", "Emigratie", 1, 359},
        // Left on 1 January: no Dutch day at all, abroad the whole year.
        {"e", "01012020", "", "0101-3112", "Emigratie", 0, 360},
        // Resident up to and including 30 December, which counts as the 30th as 31 December does: 360; abroad on
        // 31 December alone, which counts as one day.
        {"e", "31122020", "0101-3012", "3112-3112", "Emigratie", 360, 1},
        // An immigrant of 1 January: the day before lies in 2019, so he has no foreign period; resident the whole
        // year.
        {"i", "01012020", "0101-3112", "", "Immigratie", 360, 0},
        // Arrived on 31 December: one Dutch day, as the message sends the period 2020-12-31 to 2020-12-31; abroad
        // up to and including 30 December, 360.
        {"i", "31122020", "3112-3112", "0101-3012", "Immigratie", 1, 360},
        {"i", "01072020", "0107-3112", "0101-3006", "Immigratie", 180, 180},
        {"i", "15032020", "1503-3112", "0101-1403", "Immigratie", 286, 74},
        {"i", "", "-3112", "0101-", "Immigratie", 0, 0},
    };
    for (const auto& g : gevallen) {
        SetUp();
        IsMBiljet[0] = IsBuitenlands[0] = true;
        Code(0, 12080) = g.richting;
        Tekst(0, 10155) = g.datum;
        BepaalMigratie();
        EXPECT_EQ(Tekst(0, 10050), g.nl) << g.richting << g.datum;
        EXPECT_EQ(Tekst(0, 10051), g.buitenland) << g.richting << g.datum;
        EXPECT_EQ(DagenInPeriode(Tekst(0, 10050)), g.dagenNl) << g.richting << g.datum;
        EXPECT_EQ(DagenInPeriode(Tekst(0, 10051)), g.dagenBuitenland) << g.richting << g.datum;
        EXPECT_EQ(MigratieTekst, g.tekst) << g.datum;
        EXPECT_EQ(Emigratie, *g.richting == 'e');
    }
    // Without a migration form nothing is set.
    SetUp();
    Tekst(0, 10155) = "15032020";
    BepaalMigratie();
    EXPECT_EQ(Tekst(0, 10050), "");
    EXPECT_EQ(MigratieTekst, "");
}

// A migrant partner who typed no date of her own moved with the filer, on his date; a partner who lived here
// all year (the P form) has no migration date, and gets none: swapped, she would file with his.
TEST_F(BelastingplichtTest, OnlyAMigrantPartnerWithoutADateGetsTheFilersDate) {
    struct Geval {
        const char* biljet;
        const char* datum;
    };
    for (const Geval& g : {Geval{"m", "01082020"}, Geval{"p", ""}}) {
        SetUp();
        PartnerAanwezig = 2;
        Code(0, 12010) = "m";
        Code(1, 12010) = g.biljet;
        IsMBiljet = {true, *g.biljet == 'm', true};
        IsBuitenlands = IsMBiljet;
        Code(0, 12080) = "e";
        Tekst(0, 10155) = "01082020";
        BepaalMigratie();
        EXPECT_EQ(Tekst(1, 10155), g.datum) << g.biljet;
    }
}

// A migration date of six digits, as a stored return may hold it, is read as the Persoon screen stores the
// same six digits typed: ddmmyyyy, the year of two digits in this century (00 to 29). The periods follow from
// the whole date: left on 1 August 2020, the Dutch period 0101-3107 and the foreign period 0108-3112. Six
// digits that are no date stay as they are: no day before them is known, and the periods count no day.
TEST_F(BelastingplichtTest, ASixDigitMigrationDateIsReadAsTheScreenStoresIt) {
    struct Geval {
        const char *datum, *opgeslagen, *nl, *buitenland;
    };
    for (const Geval& g : {Geval{"010820", "01082020", "0101-3107", "0108-3112"},
                           Geval{"311220", "31122020", "0101-3012", "3112-3112"},
                           Geval{"310420", "310420", "0101-", "3104-3112"}}) {
        SetUp();
        IsMBiljet[0] = IsBuitenlands[0] = true;
        Code(0, 12080) = "e";
        Tekst(0, 10155) = g.datum;
        BepaalMigratie();
        EXPECT_EQ(Tekst(0, 10155), g.opgeslagen) << g.datum;
        EXPECT_EQ(Tekst(0, 10050), g.nl) << g.datum;
        EXPECT_EQ(Tekst(0, 10051), g.buitenland) << g.datum;
    }
}

TEST_F(BelastingplichtTest, QualifyingStatus) {
    struct Geval {
        const char* biljet;
        const char* code12079;
        const char* code12077;
        const char* land;
        bool kwalificeert;
        const char* tekst;
        Int32 item691;
        const char* prorata;
        Int32 variant;
    };
    const Geval gevallen[] = {
        {"p", "", "", "", true, "", 1, "", 0},
        {"c", "j", "", "DEU", true, "Kwalificerend", 1, "", 0},
        {"c", "n", "", "DEU", false, "Niet kwalific.", 1, "", 2},
        {"c", "n", "j", "bel", false, "Niet kwalific.", 3, "Prorata-berekening", 2},
        {"c", "j", "j", "bel", true, "Kwalificerend", 3, "", 0},
        {"m", "n", "j", "DEU", false, "Niet kwalific.", 2, "", 2},
    };
    for (const auto& g : gevallen) {
        SetUp();
        Code(0, 12010) = g.biljet;
        Code(0, 12079) = g.code12079;
        Code(0, 12077) = g.code12077;
        Tekst(0, 10152) = g.land;
        Tekst(0, 10027) = "15061970";
        Algemeen(36) = "4";
        BepaalPersoonlijkeSituatie();
        const std::string wat = std::string(g.biljet) + g.code12079 + g.code12077 + g.land;
        EXPECT_EQ(Kwalificeert[0], g.kwalificeert) << wat;
        EXPECT_EQ(KwalificatieTekst[0], g.tekst) << wat;
        EXPECT_EQ(T(2, 0, 691), g.item691) << wat;
        EXPECT_EQ(T(2, 8, 691), g.item691) << wat;
        EXPECT_EQ(ProrataTekst[0], g.prorata) << wat;
        EXPECT_EQ(BerekeningsVariant[0], g.variant) << wat;
        EXPECT_EQ(T(0, 0, 3), g.variant + 10) << wat;
        EXPECT_EQ(Code(0, 12081), g.kwalificeert ? "j" : "") << wat;
    }
    EXPECT_EQ(Tekst(0, 10152), "DEU");
}

TEST_F(BelastingplichtTest, PartnerStatesWhenNotBothQualify) {
    struct Geval {
        const char* situatie;
        const char* periode;
        const char* keuze;
        const char* partner12079;
        Int32 status;
        std::array<Int32, 2> varianten;
    };
    const Geval gevallen[] = {
        {"2", "b", "j", "n", 6, {0, 2}},   // the choice made, one person qualifies
        {"2", "b", "", "n", 4, {0, 2}},
        {"1", "", "", "n", 5, {0, 2}},
        {"1", "", "", "j", 2, {1, 1}},     // both qualify: one figure for the pair
        {"4", "", "", "n", 0, {0, 2}},     // no partner: not qualifying, as the steps leave it
    };
    for (const auto& g : gevallen) {
        SetUp();
        Tekst(0, 10027) = "15061970";
        Tekst(1, 10027) = "20081972";
        Algemeen(36) = g.situatie;
        Algemeen(37) = g.periode;
        Algemeen(35) = g.keuze;
        Code(0, 12010) = "c";
        Code(0, 12079) = "j";
        Code(1, 12010) = "c";
        Code(1, 12079) = g.partner12079;
        BepaalPersoonlijkeSituatie();
        const std::string wat = std::string(g.situatie) + g.periode + g.keuze + g.partner12079;
        EXPECT_EQ(PartnerStatus, g.status) << wat;
        EXPECT_EQ(BerekeningsVariant[0], g.varianten[0]) << wat;
        EXPECT_EQ(BerekeningsVariant[1], g.varianten[1]) << wat;
        EXPECT_EQ(PaarTekst, g.status == 2 ? "2 x kwalif.binnenl.bel.plicht+fisc.partners" : "") << wat;
    }
}

TEST_F(BelastingplichtTest, PeriodDaysOfAnEmigrant) {
    IsMBiljet[0] = IsBuitenlands[0] = true;
    Code(0, 12080) = "e";
    Tekst(0, 10155) = "15032020";
    Code(0, 12079) = "n";
    BepaalKwalificerendeStatus();
    BepaalMigratie();
    BepaalPeriodeDagen();
    // Resident 1 January up to and including 14 March: 30 + 30 + 14 = 74 days.
    EXPECT_EQ(Tekst(0, 10013), "0101-1403");
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(T(v, 0, 802), 74);
        EXPECT_EQ(T(v, 0, 803), 74);
        EXPECT_EQ(T(v, 0, 806), 360);
        EXPECT_EQ(T(v, 0, 801), 1);
    }
    // Qualifying, the Dutch period counts as the whole year.
    Code(0, 12079) = "j";
    BepaalKwalificerendeStatus();
    BepaalPeriodeDagen();
    EXPECT_EQ(Tekst(0, 10013), "0101-3112");
    EXPECT_EQ(T(0, 0, 802), 360);
    EXPECT_EQ(T(0, 0, 801), 0);

    ZetPeriodeMaanden();
    EXPECT_EQ(T(0, 4, 204), 2);
    EXPECT_EQ(T(0, 8, 204), 9);
    EXPECT_EQ(T(0, 0, 204), 12);
    Code(0, 12081) = "n";
    ZetPeriodeMaanden();
    EXPECT_EQ(T(1, 8, 204), 0);
}

// Migrants on the first and the last day of the year who do not qualify: the days their credits are worked over
// (items 802 and 803) are the days of their Dutch period. Who left on 1 January has none and is computed as a
// non-resident the whole year (801 = 2); who came on 1 January has the whole year, 360, as a resident (801 = 0);
// who came on 31 December has that one day (801 = 1), as the message sends his period 2020-12-31 to 2020-12-31.
TEST_F(BelastingplichtTest, PeriodDaysOfMigrantsOnTheFirstAndTheLastDayOfTheYear) {
    struct Geval {
        const char *richting, *datum, *periode;
        Int32 dagen, soort;
    } gevallen[] = {
        {"e", "01012020", "", 0, 2},
        {"i", "01012020", "0101-3112", 360, 0},
        {"i", "31122020", "3112-3112", 1, 1},
    };
    for (const Geval& g : gevallen) {
        SetUp();
        MigrantZonderKwalificatie(g.richting, g.datum);
        BepaalPeriodeDagen();
        EXPECT_EQ(Tekst(0, 10013), g.periode) << g.richting << g.datum;
        EXPECT_EQ(Tekst(0, 10014), g.periode) << g.richting << g.datum;
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(T(v, 0, 802), g.dagen) << g.richting << g.datum;
            EXPECT_EQ(T(v, 0, 803), g.dagen) << g.richting << g.datum;
            EXPECT_EQ(T(v, 0, 801), g.soort) << g.richting << g.datum;
        }
    }
}

// The months of the Dutch and the foreign period (item 204 of entities 4 and 8) are the months of 2020
// wholly inside each period as the migration step records it: the migration date is the first day of the
// new residence, so an arrival on the first of a month counts that month as Dutch and a departure on the
// first of a month that month as foreign; a month split by the migration belongs to neither period.
TEST_F(BelastingplichtTest, TheMonthsOfEachPeriodAreTheMonthsWhollyInsideIt) {
    struct Geval {
        const char* richting;
        const char* datum;
        Int32 nederland, buitenland;
    } gevallen[] = {
        {"i", "01072020", 6, 6},   // Dutch 1 July - 31 December; foreign 1 January - 30 June
        {"i", "15072020", 5, 6},   // July is split: August-December, January-June
        {"i", "01012020", 12, 0},  // the whole year Dutch
        {"i", "01032020", 10, 2},  // February of the leap year ends on the 29th, before the arrival
        {"e", "01072020", 6, 6},   // Dutch up to and including 30 June, abroad from 1 July
        {"e", "30062020", 5, 6},   // June is split: Dutch up to and including 29 June
        {"e", "15032020", 2, 9},   // March is split
        {"e", "01032020", 2, 10},  // Dutch up to and including 29 February, abroad from 1 March
        {"e", "31122020", 11, 0},  // December is split: Dutch up to and including 30 December
        {"e", "01012020", 0, 12},  // abroad the whole year
    };
    for (const Geval& g : gevallen) {
        SetUp();
        MigrantZonderKwalificatie(g.richting, g.datum);
        ZetPeriodeMaanden();
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(T(v, 4, 204), g.nederland) << g.richting << g.datum;
            EXPECT_EQ(T(v, 8, 204), g.buitenland) << g.richting << g.datum;
        }
    }
}

// The six-month test of a couple married all year who both left on one day reads their Dutch periods, which end
// the day before: who left on 1 July was resident 1 January up to and including 30 June, six months and not
// more, and the couple gets the ordinary scheme; who left on 2 July was resident a day longer than six months,
// and the couple may choose.
TEST_F(BelastingplichtTest, TheSixMonthTestOfACoupleWhoLeftReadsTheirDutchPeriods) {
    struct Geval {
        const char* datum;
        const char* periode;
        const char* meerDanZes;  // code 12006 of both
        Int32 regeling;          // item 466: 1 ordinary, 3 the choice
    } gevallen[] = {
        {"01072020", "0101-3006", "n", 1},
        {"02072020", "0101-0107", "j", 3},
        {"15032020", "0101-1403", "n", 1},
        {"01082020", "0101-3107", "j", 3},
    };
    for (const Geval& g : gevallen) {
        SetUp();
        for (int p = 0; p <= 1; ++p) {
            Tekst(p, 10027) = p == 0 ? "15061970" : "20081972";
            Code(p, 12010) = "m";
            Tekst(p, 10155) = g.datum;
        }
        Code(0, 12080) = "e";
        Algemeen(36) = "1";
        BepaalPersoonlijkeSituatie();
        for (int p = 0; p <= 1; ++p) {
            EXPECT_EQ(Tekst(p, 10050), g.periode) << g.datum;
            EXPECT_EQ(Code(p, 12006), g.meerDanZes) << g.datum;
            EXPECT_EQ(T(0, p, 466), g.regeling) << g.datum;
            EXPECT_EQ(T(2, p, 466), g.regeling) << g.datum;
        }
    }
}

TEST_F(BelastingplichtTest, SchemeOfTheCoupleAndPartnerForScheme) {
    PartnerAanwezig = 2;
    IsCBiljet = {true, true, true};
    IsBuitenlands = {true, true, true};
    Kwalificeert = {false, false};
    BepaalPartnerRegeling();
    for (int v : {0, 2})
        for (int e = 0; e <= 1; ++e) EXPECT_EQ(T(v, e, 466), 1);
    EXPECT_EQ(T(1, 0, 466), 0);

    EXPECT_FALSE(IsPartnerVoorRegeling(0));
    BeideCode12077 = true;
    EXPECT_TRUE(IsPartnerVoorRegeling(0));
    EXPECT_TRUE(IsPartnerVoorRegeling(2));
    PartnerAanwezig = 1;
    EXPECT_FALSE(IsPartnerVoorRegeling(0));
    Algemeen(35) = "j";
    EXPECT_TRUE(IsPartnerVoorRegeling(1));
    EXPECT_THROW(IsPartnerVoorRegeling(3), rt::ERangeError);
}

// A non-resident's own answers decide whether the Dutch-period variant applies; when they exclude it,
// the card iterator takes the person's foreign-period cards ("B") with the own ones.
TEST_F(BelastingplichtTest, OwnAnswersThatExcludeTheDutchPeriodVariantAddTheForeignPeriodLetter) {
    struct Geval {
        const char* biljet;
        const char* code12079;
        const char* metPeriode;
        const char* zonderPeriode;
        Int32 variant;
    };
    const Geval gevallen[] = {
        {"c", "j", "AB", "B", 0},  // a qualifying non-resident: computed in variant 0
        {"c", "n", "A", "", 2},    // not qualifying: the Dutch-period variant
        {"p", "j", "A", "A", 0},   // a resident: the own letter only
    };
    RegistreerRekenstaat();
    RegistreerHerberekening();
    for (const Geval& g : gevallen) {
        SetUp();
        NieuweAangifte();
        MaakKaartenbak();
        KaartVulteller = 1;
        Algemeen(36) = "4";
        Tekst(0, 10027) = "15061970";
        Tekst(0, 10152) = "DEU";
        Code(0, 12010) = g.biljet;
        Code(0, 12079) = g.code12079;
        RekenAllesDoor();
        const std::string wat = std::string(g.biljet) + g.code12079;
        EXPECT_EQ(BerekeningsVariant[0], g.variant) << wat;
        EXPECT_EQ(RekenToestand().ZonderNLDPeriodeVariant(0), *g.biljet == 'c' && *g.code12079 == 'j') << wat;
        EXPECT_EQ(PersoonLetters(0, 0, true), g.metPeriode) << wat;
        EXPECT_EQ(PersoonLetters(0, 0, false), g.zonderPeriode) << wat;
    }
    RegistreerRekenHooks(nullptr);
    RegistreerRekenToestandHooks(nullptr);
    HerberekenAangifteHook = nullptr;
    HerberekenNaPersoonswissel = nullptr;
}

// The partner situation of the person screen decides how a couple who both file the M form confirm one
// Dutch period: married (situations 1 and 2) by the overlap of their periods with the marriage, cohabiting
// (3) by the partner conditions answered yes, without a partner (4) not at all. Only one and the same Dutch
// period of both sets the flag of one period, which every reader sees, and it is cleared again for the next
// return.
TEST_F(BelastingplichtTest, ACoupleConfirmsOneDutchPeriodByTheirPartnerSituation) {
    struct Geval {
        const char* naam;
        const char* situatie;
        const char* periode;       // general code 37
        const char* voorwaarden;   // general code 38
        const char* huwelijk;      // the filer's text 10016, entered for situation 2
        const char* datumPartner;  // the partner's migration date
        const char* code12001;
        const char* code12003;
        bool zelfde;
    };
    const Geval gevallen[] = {
        {"married all year", "1", "", "", "", "01082020", "j", "j", true},
        {"married from 1 March", "2", "b", "", "0103-3112", "01082020", "j", "j", true},
        {"cohabiting, conditions met", "3", "a", "j", "", "01082020", "n", "j", true},
        {"cohabiting, conditions not met", "3", "a", "n", "", "01082020", "n", "", false},
        {"married, another day", "1", "", "", "", "01092020", "j", "j", false},
        {"no partner", "4", "", "", "", "01082020", "", "", false},
    };
    for (const Geval& g : gevallen) {
        SetUp();
        for (int p = 0; p <= 1; ++p) {
            Tekst(p, 10027) = p == 0 ? "15061970" : "20081972";
            Code(p, 12010) = "m";
        }
        Code(0, 12080) = "e";
        Tekst(0, 10155) = "01082020";
        Tekst(1, 10155) = g.datumPartner;
        Tekst(0, 10016) = g.huwelijk;
        Algemeen(36) = g.situatie;
        Algemeen(37) = g.periode;
        Algemeen(38) = g.voorwaarden;
        BepaalPersoonlijkeSituatie();
        EXPECT_EQ(Code(0, 12001), g.code12001) << g.naam;
        EXPECT_EQ(Code(0, 12003), g.code12003) << g.naam;
        EXPECT_EQ(ZelfdeNLDPeriode, g.zelfde) << g.naam;
        EXPECT_EQ(GezamenlijkeNLDPeriode, g.zelfde) << g.naam;
        EXPECT_EQ(NLDPeriodeSamen, g.zelfde) << g.naam;
        EXPECT_EQ(BeideNLDPeriode(1), g.zelfde) << g.naam;
        EXPECT_EQ(KiesGroepEntiteit(2, 5), g.zelfde ? 6 : 5) << g.naam;
        // The foreign situation and the period split hold for every return with a migrant.
        EXPECT_TRUE(BuitenlandseSituatie) << g.naam;
        EXPECT_TRUE(SplitsAftrekPerPeriode) << g.naam;
    }
    // The next return, of residents, starts from none of it.
    for (int p = 0; p <= 1; ++p) Code(p, 12010) = "p";
    BepaalPersoonlijkeSituatie();
    EXPECT_FALSE(ZelfdeNLDPeriode);
    EXPECT_FALSE(BuitenlandseSituatie);
    EXPECT_FALSE(SplitsAftrekPerPeriode);
}
