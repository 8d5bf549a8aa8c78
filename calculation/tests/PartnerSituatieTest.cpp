#include "calculation/PartnerSituatie.h"

#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/tests/Proefaangiften.h"
#include "calculation/tests/SituatieTestHulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

class PartnerSituatieTest : public SituatieTest {
protected:
    void SetUp() override {
        SituatieTest::SetUp();
        Tekst(0, 10027) = "15061970";
        Tekst(1, 10027) = "20081972";
    }
};

TEST_F(PartnerSituatieTest, SituationCases) {
    struct Geval {
        const char* situatie;
        const char* periode;
        const char* code38;
        const char* code18;
        Int32 fiscaalPartner;
        const char* situatieTekst;
        const char* keuzeTekst;
        Int32 item466;
        bool ingevuld;
        Int32 partnerSoort;  // the partner word: 0 none, 1 "Huisgenoot", 2 "Echtgenoot"
    };
    const char* keuze = "Deel van 2020 fiscale partners en heel 2020 na keuze.";
    const Geval gevallen[] = {
        {"1", "", "", "", 2, "Heel 2020 getrouwd", "Aangever + echtgenoot zijn heel 2020 fiscale partners", 4, true, 2},
        {"2", "a", "", "", 2, "Deel 2020 getrouwd", "Aangever + echtgenoot zijn heel 2020 fiscale partners.", 4, true, 2},
        {"2", "b", "", "", 1, "Deel 2020 getrouwd", keuze, 3, true, 2},
        {"2", "c", "", "", 1, "Deel 2020 getrouwd", keuze, 1, true, 2},
        {"2", "", "", "", 1, "Deel 2020 getrouwd", "", 0, false, 2},
        {"3", "a", "j", "", 2, "Samenwonend", "Aangever en partner zijn heel 2020 fiscale partners.", 4, true, 1},
        {"3", "b", "", "j", 1, "Samenwonend", keuze, 3, true, 1},
        {"3", "c", "j", "n", 1, "Samenwonend", keuze, 1, true, 1},
        {"3", "d", "j", "", 0, "Samenwonend", "Aangever en samenwoonpartner zijn in 2020 geen fiscale partners", 0,
         true, 0},
        {"3", "d", "n", "n", 0, "<< Invullen", "Aangever en samenwoonpartner zijn in 2020 geen fiscale partners.",
         0, true, 0},
        {"3", "a", "n", "", 0, "<< Invullen", "", 0, false, 0},
        {"4", "", "", "", 0, "Anders", "De aangever heeft in 2020 geen fiscale partner.", 0, true, 0},
        {"x", "a", "", "", 0, "<< Invullen", "", 0, false, 0},
    };
    for (const auto& g : gevallen) {
        Algemeen(36) = g.situatie;
        Algemeen(37) = g.periode;
        Algemeen(38) = g.code38;
        Algemeen(18) = g.code18;
        BepaalPartnerSituatie();
        const std::string wat = std::string(g.situatie) + g.periode + g.code38 + g.code18;
        EXPECT_EQ(FiscaalPartner, g.fiscaalPartner) << wat;
        EXPECT_EQ(SituatieTekst, g.situatieTekst) << wat;
        EXPECT_EQ(GeefPartnerKeuzeTekst(), g.keuzeTekst) << wat;
        EXPECT_EQ(SituatieIngevuld, g.ingevuld) << wat;
        EXPECT_EQ(PartnerSoort, g.partnerSoort) << wat;
        EXPECT_EQ(HeelJaarPartnerVlag, g.fiscaalPartner == 2) << wat;
        for (int v = 0; v <= 1; ++v)
            for (int e = 0; e <= 1; ++e) EXPECT_EQ(T(v, e, 466), g.item466) << wat;
    }
}

TEST_F(PartnerSituatieTest, AgesPagesAndPartnerStatus) {
    Algemeen(36) = "2";
    Algemeen(37) = "b";
    BepaalPartnerSituatie();
    EXPECT_EQ(Leeftijden[0], 49);
    EXPECT_EQ(Leeftijden[1], 47);
    EXPECT_EQ(Leeftijden[2], 0);
    EXPECT_EQ(Leeftijd, Leeftijden);
    EXPECT_TRUE(PartnerGeldig);
    EXPECT_TRUE(VerderePaginas);
    EXPECT_EQ(PersoonSchermStand, 3);
    EXPECT_EQ(SituatieSoort, 2);
    BepaalPartnerStatus();
    EXPECT_EQ(PartnerStatus, 1);
    EXPECT_EQ(PartnerStatusTekst, "Niet gekozen voor fiscaal (jaar)partnerschap");
    Algemeen(35) = "j";
    BepaalPartnerStatus();
    EXPECT_EQ(PartnerStatus, 3);
    EXPECT_EQ(PartnerStatusTekst, "Gekozen voor fiscaal (jaar)partnerschap");

    // An invalid birth date leaves the situation unevaluated.
    Tekst(0, 10027) = "15062030";
    BepaalPartnerSituatie();
    EXPECT_EQ(FiscaalPartner, 0);
    EXPECT_EQ(SituatieTekst, "<< Invullen");
    EXPECT_FALSE(AangeverGeldig);
    EXPECT_EQ(PersoonSchermStand, 0);
    EXPECT_FALSE(VerderePaginas);
}

// The partner's state-pension age of a couple is not that of a single filer's next run: a partner born
// on 15 March 1954 reaches the state-pension age of 2020 (66 years and 4 months) on 15 July 2020, the
// month 7 of a person who reaches it during the year (age 64 in the calculation's count); without a partner
// the partner's age and month are those of no partner.
TEST_F(PartnerSituatieTest, WithoutAPartnerThePartnersStatePensionAgeIsNotTheLastPartners) {
    Tekst(1, 10027) = "15031954";
    Algemeen(36) = "1";
    BepaalPartnerSituatie();
    EXPECT_EQ(AowLeeftijd[1], 64);
    EXPECT_EQ(AowMaand[1], 7);
    Algemeen(36) = "4";
    BepaalPartnerSituatie();
    EXPECT_EQ(AowLeeftijd[1], 0);
    EXPECT_EQ(AowMaand[1], 0);
}

TEST_F(PartnerSituatieTest, TheYoungerPartner) {
    struct Geval {
        Int32 a, b;
        const char *da, *geslacht, *db;
        bool jongste;
    };
    const Geval gevallen[] = {
        {40, 41, "01011980", "m", "01011979", true},  {41, 40, "01011979", "m", "01011980", false},
        {40, 40, "02031980", "m", "01031980", true},  {40, 40, "01031980", "m", "02031980", false},
        {40, 40, "01031980", "v", "01031980", true},  {40, 40, "01031980", "m", "01031980", false},
        {40, 41, "0101198", "m", "01011979", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(IsAangeverJongste(g.a, g.b, g.da, g.geslacht, g.db), g.jongste) << g.da << " " << g.db;
}

TEST_F(PartnerSituatieTest, DeathDuringTheYear) {
    Algemeen(36) = "2";
    Algemeen(37) = "c";
    Tekst(1, 10020) = "15062020";
    BepaalPartnerSituatie();
    EXPECT_EQ(PersoonsItem(1, 6022), 6);
    EXPECT_EQ(T(0, 1, 2), 6);
    EXPECT_EQ(T(0, 0, 466), 4);  // died in June: the code 1 becomes 4
    EXPECT_EQ(EinddatumTeksten[1], "15 juni");
    EXPECT_EQ(EinddatumTeksten[0], "31 december");
    Tekst(1, 10020) = "05072020";
    BepaalPartnerSituatie();
    EXPECT_EQ(T(0, 0, 466), 1);
    EXPECT_EQ(EinddatumTeksten[1], "5 juli");

    // A filer aged 64 who died before the birthday of 2020.
    Tekst(0, 10027) = "20081955";
    Tekst(0, 10020) = "10062020";
    BepaalPartnerSituatie();
    EXPECT_EQ(T(0, 0, 1), 1);
    Tekst(0, 10020) = "10092020";
    BepaalPartnerSituatie();
    EXPECT_EQ(T(0, 0, 1), 0);
}

TEST_F(PartnerSituatieTest, DefaultsTextsAndOffice) {
    EXPECT_EQ(GeboortedatumVoorBerekening("01011980", true), "01071980");
    EXPECT_EQ(GeboortedatumVoorBerekening("01011980", false), "01011980");
    EXPECT_EQ(GeboortedatumVoorBerekening("0201198012", true), "02011980");

    Tekst(0, 10027) = "01012000";
    Code(0, 12032) = "j";
    Code(0, 12010) = "m";
    Code(0, 12007) = "m";
    Code(0, 12101) = "4";
    Code(0, 12102) = "2";
    Tekst(0, 10058) = "x";
    Tekst(0, 10053) = "12a";
    Algemeen(36) = "1";
    BepaalPartnerSituatie();
    EXPECT_EQ(Leeftijden[0], 19);  // born 1 July 2000
    EXPECT_EQ(PartnerKeuzeTekst,
              "Aangever + echtgenoot zijn heel 2020 fiscale partners (bij kwalif. buitenl.belastingplicht)");
    EXPECT_EQ(Tekst(0, 10001), "Vorig jaar: gez. huishouding ");
    EXPECT_EQ(Code(1, 12007), "v");
    EXPECT_EQ(Tekst(1, 10058), "x");
    EXPECT_EQ(T(0, 0, 4), 0);  // not a number
    Tekst(0, 10053) = "999";
    BepaalPartnerSituatie();
    EXPECT_EQ(T(0, 0, 4), -1);  // not in the office table
}

namespace {

// Whole returns of a single filer living in the Netherlands, entered as the program enters them.
class GeboortedatumBerekening : public ::testing::Test {
protected:
    void TearDown() override {
        proefaangiften::NieuweLegeAangifte();
        RekenAllesDoor();
    }
    // Jansen born on the date, with wages of 30,000 (and a youngest child born on Kind); recalculated.
    static void Filer(const char* Geboren, const char* Kind = "") {
        proefaangiften::NieuweAangifteIngezetene(Geboren);
        PersoonsTekst(0, 10038) = Kind;
        proefaangiften::ProefKaart("0110.00", "A", {{3, 30000}}, "Werkgever");
        RekenAllesDoor();
    }
};

}  // namespace

// A birth date that is missing or cannot be gives the filer no age: he is computed as younger than the
// state-pension age (the difference from year 0, or the year alone, made him a pensioner), and the calculation
// names the date. By hand, wages 30,000 below the state-pension age in 2020: tax 9.70 % = 2,910 and premiums
// 27.65 % = 8,295, together 11,205; general credit 2,711 - 5.672 % of 9,289 (526) = 2,185; earned-income credit
// 279 + 3,316 + 1.656 % of 8,570 (142) = 3,737; due 11,205 - 5,922 = 5,283. Born on 1 February 1950 he is past it:
// premiums 9.75 % = 2,925 and the elderly credit 1,622.
TEST_F(GeboortedatumBerekening, AFilerWithoutABirthDateIsComputedAsYoungerThanTheStatePensionAge) {
    struct Geval {
        const char* Geboren;
        const char* Melding;
    };
    const Geval Gevallen[] = {
        {"", "Geboortedatum aangever ontbreekt"},
        {"00001950", "Geboortedatum aangever 00-00-1950 is onjuist"},
        {"01131950", "Geboortedatum aangever 01-13-1950 is onjuist"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Geboren);
        Filer(G.Geboren);
        const int v = BerekeningsVariant[0];
        EXPECT_LT(AowLeeftijd[0], 64);
        EXPECT_EQ(AowMaand[0], 0);
        EXPECT_EQ(T(v, 0, 602), 2910);
        EXPECT_EQ(T(v, 0, 603), 8295);
        EXPECT_EQ(T(v, 0, 481), 2185);
        EXPECT_EQ(T(v, 0, 482), 3737);
        EXPECT_EQ(T(v, 0, 488), 0);
        EXPECT_EQ(T(v, 0, 626), 5283);
        EXPECT_EQ(GeboortedatumMelding(0), G.Melding);
        EXPECT_EQ(GeboortedatumGevolgTekst(0), "Berekend als jonger dan de AOW-leeftijd");
    }
    Filer("01021950");
    EXPECT_EQ(T(BerekeningsVariant[0], 0, 603), 2925);
    EXPECT_EQ(T(BerekeningsVariant[0], 0, 488), 1622);
    EXPECT_EQ(GeboortedatumMelding(0), "");
}

// A youngest child whose birth date cannot be is no child: no combination credit, as the screen's "Geboortejaar?"
// says. Born on 28 February 2020 the child gives the filer with wages of 30,000 the combination credit: 11.45 % of
// 24,928 above 5,072, rounded up: 2,855.
TEST_F(GeboortedatumBerekening, AYoungestChildWhoseBirthDateCannotBeIsNoChild) {
    Filer("01021970", "28022020");
    EXPECT_EQ(PersoonsCode(0, 12065), "j");
    EXPECT_EQ(T(BerekeningsVariant[0], 0, 484), 2855);
    EXPECT_EQ(GeboortedatumMelding(0, true), "");
    Filer("01021970", "31022020");
    EXPECT_EQ(PersoonsItem(0, 6020), -2);
    EXPECT_EQ(PersoonsCode(0, 12065), "n");
    EXPECT_EQ(T(BerekeningsVariant[0], 0, 484), 0);
    EXPECT_EQ(JongsteKindTekst1, "Geboortejaar? (2020)");
    EXPECT_EQ(GeboortedatumMelding(0, true), "Geboortedatum jongste kind 31-02-2020 is onjuist");
    EXPECT_EQ(GeboortedatumGevolgTekst(2), "Het kind telt niet mee");
}
