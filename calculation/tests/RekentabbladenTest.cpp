/*
 * Pins how the calculation tabs are chosen and what depends on them. The form answers of filer and
 * partner give the form flags; those flags, the partner and the chosen variants give the shown
 * tabs; and the tabs fill the period rows through which WaardeVoorPeriode finds the variant and
 * entity to read. The other tests cover the texts for the youngest child, the period answers and
 * some small queries. Each test enters a stage by setting the globals that the stage reads, and
 * several case loops call SetUp again for each row because that state is shared.
 */
#include "calculation/Rekentabbladen.h"

#include <utility>

#include "calculation/tests/SituatieTestHulp.h"

using RekentabbladenTest = SituatieTest;

namespace {

// Flattens each shown tab to "heading|suffix|variant|person|kind" in table order, so one vector
// comparison checks number, order and content. An empty suffix leaves two bars together, as in
// "Samen||1|2|0".
std::vector<std::string> Tabs() {
    std::vector<std::string> uit;
    for (const auto& t : Rekentabbladen)
        if (t.Getoond)
            uit.push_back(t.Kop + "|" + t.Achtervoegsel + "|" + std::to_string(t.Variant) + "|" +
                          std::to_string(t.Persoon) + "|" + std::to_string(t.Soort));
    return uit;
}

}  // namespace

TEST_F(RekentabbladenTest, FormFlagsFollowTheOtherPerson) {
    struct Geval {
        const char *filer, *partner;
        Int32 fiscaalPartner;
        bool c0, m0, c1, m1;
        Int32 item5;  // the filer's own form kind
        uint8_t vergelijking;  // 1: the partner files another form
    };
    // With a fiscal partner, an empty or "g" answer takes over the other person's form, in both
    // directions: "m" with "g" makes both M, and an empty filer beside "c" makes both C. A "p" is
    // an answer of its own, so the partner stays out and the comparison flag becomes 1. Without a
    // fiscal partner nothing is taken over, and the partner's own "m" in the last row does not
    // count either.
    const Geval gevallen[] = {
        {"m", "", 1, false, true, false, true, 7, 0},   {"m", "g", 2, false, true, false, true, 7, 0},
        {"m", "p", 2, false, true, false, false, 7, 1}, {"", "c", 2, true, false, true, false, 0, 0},
        {"m", "", 0, false, true, false, false, 7, 0},  {"t", "m", 0, false, false, false, false, 3, 0},
    };
    for (const auto& g : gevallen) {
        SetUp();
        Code(0, 12010) = g.filer;
        Code(1, 12010) = g.partner;
        PartnerAanwezig = g.fiscaalPartner;
        BepaalBiljetEnJongsteKind();
        const std::string wat = std::string(g.filer) + "/" + g.partner + "/" + std::to_string(g.fiscaalPartner);
        EXPECT_EQ(IsCBiljet[0], g.c0) << wat;
        EXPECT_EQ(IsMBiljet[0], g.m0) << wat;
        EXPECT_EQ(IsCBiljet[1], g.c1) << wat;
        EXPECT_EQ(IsMBiljet[1], g.m1) << wat;
        EXPECT_EQ(IsBuitenlands[1], g.c1 || g.m1) << wat;
        // Index 2 stands for the two persons together and is set only when both file the M form.
        EXPECT_EQ(IsMBiljet[2], g.m0 && g.m1) << wat;
        for (int v = 0; v < 3; ++v) EXPECT_EQ(T(v, 0, 5), g.item5) << wat;
        EXPECT_EQ(BiljetVergelijking, g.vergelijking) << wat;
    }
    // The globals still hold the last row, whose filer answered "t".
    EXPECT_EQ(Code(0, 12010), "p");  // "t" reads as the P form
    EXPECT_EQ(TeBetalenTekst, "Te betalen belasting en premies");
    EXPECT_EQ(KeuzeTekst, "Alleen bij keuze voor C- of M-biljet");
    EXPECT_EQ(PersoonsItem(0, 6709), 1);  // no cards yet
}

TEST_F(RekentabbladenTest, TabLists) {
    struct Geval {
        Int32 fiscaalPartner;
        bool m0, m1, c1;
        Int32 variant0, variant1;
        std::vector<std::string> tabs;
    };
    // Kind 4 is the Dutch period, 8 the foreign one and 0 an undivided year, the starts of the
    // entity groups. Variant 1 shows the joint tabs; when only the filer has the M form, one
    // period of the filer gets an extra tab in variant 0: the Dutch one beside a C partner, the
    // foreign one beside a partner with neither form. Variant 2 gives each person both periods.
    const Geval gevallen[] = {
        {0, false, false, false, 0, 0, {"Aangever||0|0|0"}},
        {0, true, false, false, 0, 0, {"Aangever|Ned.per|0|0|4", "Aangever|Buit.Per|0|0|8"}},
        {2, false, false, false, 0, 0, {"Aangever||0|0|0", "Partner||0|1|0"}},
        {2, false, false, false, 1, 1, {"Samen||1|2|0"}},
        {2, true, true, false, 1, 1, {"Samen|Ned.per|1|2|4", "Samen|Buit.per|1|2|8"}},
        {2, true, false, true, 1, 1, {"Samen||1|2|0", "Aangever|Ned.per|0|0|4"}},
        {2, true, false, false, 1, 1, {"Samen||1|2|0", "Aangever|Buit.Per|0|0|8"}},
        {2, true, true, false, 2, 2,
         {"Aangever|Ned.per|2|0|4", "Aangever|Buit.Per|2|0|8", "Partner|Ned.per|2|1|4", "Partner|Buit.Per|2|1|8"}},
    };
    for (const auto& g : gevallen) {
        SetUp();
        PartnerAanwezig = g.fiscaalPartner;
        IsMBiljet = {g.m0, g.m1, g.m0 && g.m1};
        IsCBiljet = {false, g.c1, false};
        // Filled as the form step would leave it: foreign means an M or C form, and index 2 needs
        // both persons.
        IsBuitenlands = {g.m0, g.m1 || g.c1, g.m0 && (g.m1 || g.c1)};
        BerekeningsVariant = {g.variant0, g.variant1};
        BepaalRekentabbladen();
        EXPECT_EQ(Tabs(), g.tabs) << g.fiscaalPartner << g.m0 << g.m1 << g.c1 << g.variant0;
    }
}

TEST_F(RekentabbladenTest, PeriodRowsReadTheShownTabs) {
    PartnerAanwezig = 2;
    BerekeningsVariant = {1, 1};
    BepaalRekentabbladen();
    for (int p = 0; p <= 1; ++p)
        for (int k = 0; k < 3; ++k) {
            // Only the joint tab is shown, so the three rows of both persons point at it. Soort
            // plus EntiteitOffset is the entity: 2 + 0 is the total, which is why asking for kind
            // 8 below still reads T(1, 2, 444).
            EXPECT_EQ(Periodetabel[p][k].Variant, 1);
            EXPECT_EQ(Periodetabel[p][k].Soort, 2);
            EXPECT_EQ(Periodetabel[p][k].EntiteitOffset, 0);
        }
    T(1, 2, 444) = 1234;
    EXPECT_EQ(WaardeVoorPeriode(1, 444, 8), 1234);
    // The rows are numbered from 10 for kinds 0, 4 and 8, so kind 8 is row 12 and row 11 is kind
    // 4. A 3 is none of these kinds and falls to the first row.
    EXPECT_EQ(PeriodeIndex(8), 12);
    EXPECT_EQ(PeriodeIndex(3), 10);
    EXPECT_EQ(KindVanPeriodeRij(11), 4);

    SetUp();
    IsMBiljet[0] = IsBuitenlands[0] = true;
    BerekeningsVariant = {2, 0};
    BepaalRekentabbladen();
    // A filer with the M form in variant 2 has a foreign-period tab, so kind 8 now reads entity 8
    // itself.
    T(2, 8, 444) = 55;
    EXPECT_EQ(WaardeVoorPeriode(0, 444, 8), 55);
    EXPECT_TRUE(SchermEntiteiten.AangeverMBiljet);
    // The filer's first entity is that of the Dutch period, 4 + 0; the partner, without an M form,
    // keeps 1.
    EXPECT_EQ(SchermEntiteiten.AangeverEerste, 4);
    EXPECT_EQ(SchermEntiteiten.PartnerEerste, 1);
}

TEST_F(RekentabbladenTest, YoungestChildTexts) {
    struct Geval {
        const char* geboren;
        const char* tekst;
        const char* code;
    };
    // Born on 1 July 2020 a child can still reach six months in the year, on 2 July no longer; the
    // text then warns, but the code stays "j". Born on 15 May 2010 it is 9 at the start of 2020,
    // as the tenth birthday comes later that year. A birth year of 1980 is questioned instead of
    // given an age, and no date gives blanks, not an empty text.
    const Geval gevallen[] = {
        {"02072020", "Geen 6 mnd in huishouden, dan niet invullen!", "j"},
        {"01072020", "Geboren in 2020", "j"},
        {"15052010", "Leeftijd bij begin 2020 = 9   ", "j"},
        {"15052000", "Leeftijd bij begin 2020 = 19   ", "n"},
        {"15051980", "Geboortejaar? (1980)", "n"},
        {"", "                              ", "n"},
    };
    // No SetUp between the rows: each must replace the text and code the row before left behind.
    for (const auto& g : gevallen) {
        Tekst(0, 10038) = g.geboren;
        Tekst(0, 10037) = "K.";
        BepaalBiljetEnJongsteKind();
        EXPECT_EQ(JongsteKindTekst1, g.tekst) << g.geboren;
        EXPECT_EQ(Code(0, 12065), g.code) << g.geboren;
    }
    EXPECT_EQ(KopTekst(0, 38), "15051980");  // the last child with an age
    EXPECT_EQ(KopTekst(0, 39), "K.");

    // The partner's own child is asked for in a part-year partnership with answer "a".
    PartnerAanwezig = 1;
    Algemeen(22) = "a";
    Tekst(1, 10038) = "01012015";
    BepaalBiljetEnJongsteKind();
    EXPECT_EQ(JongsteKindTekst2, "Leeftijd= 4");
    EXPECT_EQ(Code(1, 12065), "j");
}

TEST_F(RekentabbladenTest, PeriodAnswers) {
    struct Geval {
        const char *code, *tekst, *dood;
        const char* tekstNa;
        Int32 item683;
    };
    // Item 683 holds the answer: 0 for yes, 1 for no, 2 for partly. No clears the period, while
    // yes writes the whole year itself, cut off at a date of death: 15062020 gives "0101-1506".
    // The unknown "x" is treated as yes.
    const Geval gevallen[] = {
        {"d", "0101-3112", "", "0101-3112", 2},  // "Deels" over the whole year keeps the period typed
        {"d", "0101-3006", "", "0101-3006", 2},
        {"n", "0101-3006", "", "", 1},
        {"x", "", "", "0101-3112", 0},
        {"j", "", "15062020", "0101-1506", 0},
    };
    for (const auto& g : gevallen) {
        // Clears the period, the date of death and the answers that the row before left.
        SetUp();
        Code(0, 12014) = g.code;
        Code(0, 12015) = "j";
        Tekst(0, 10109) = g.tekst;
        Tekst(0, 10020) = g.dood;
        PersoonsItem(0, 6022) = *g.dood ? 6 : 0;
        PersoonsItem(0, 6147) = -5;
        Code(0, 12083) = "x";
        BepaalPeriodeAntwoorden(0);
        EXPECT_EQ(Tekst(0, 10109), g.tekstNa) << g.code << g.tekst;
        for (int v = 0; v < 3; ++v) {
            EXPECT_EQ(T(v, 0, 683), g.item683);
            EXPECT_EQ(T(v, 0, 682), g.item683 == 0 ? 0 : 2);
            EXPECT_EQ(T(v, 0, 666), 2);
            EXPECT_EQ(T(v, 0, 680), 0);
        }
        EXPECT_EQ(PeriodeAfdruk[0].Periode1, g.tekstNa);
        EXPECT_EQ(Periodeblok[0].Periode1, g.tekstNa);
    }
    // Read from the last row, the one with the date of death.
    EXPECT_EQ(PeriodeAfdruk[0].Van1, "0101");
    EXPECT_EQ(PeriodeAfdruk[0].Tot1, "1506");
    EXPECT_EQ(JaNeeDeelsTekst(2), "Deels");
}

// "Deels" keeps the period typed, the whole year too (an immigrant of 1 January insured all year), also at the
// runs after; the whole year that "Ja" wrote is cleared when the answer turns to "Deels", for the part of the year
// to be typed, while the other question's whole year typed under "Deels" stays.
TEST_F(RekentabbladenTest, DeelsKeepsTheWholeYearTypedButNotTheOneJaWrote) {
    for (const auto& [code, tekst] : {std::pair{12014, 10109}, std::pair{12015, 10110}}) {
        Code(0, code) = "d";
        Tekst(0, tekst) = "0101-3112";
    }
    // The second run meets the answer remembered from the first; "Deels" after "Deels" must clear
    // nothing.
    for (int Run = 0; Run < 2; ++Run) {
        BepaalPeriodeAntwoorden(0);
        EXPECT_EQ(Tekst(0, 10109), "0101-3112") << Run;
        EXPECT_EQ(Tekst(0, 10110), "0101-3112") << Run;
        EXPECT_EQ(T(0, 0, 683), 2);
    }
    // "Ja" leaves the same text as was typed, so the text cannot tell who wrote it; only the
    // remembered answer can.
    Code(0, 12014) = "j";
    BepaalPeriodeAntwoorden(0);
    EXPECT_EQ(Tekst(0, 10109), "0101-3112");
    EXPECT_EQ(T(0, 0, 683), 0);
    Code(0, 12014) = "d";
    BepaalPeriodeAntwoorden(0);
    EXPECT_EQ(Tekst(0, 10109), "");
    EXPECT_EQ(Tekst(0, 10110), "0101-3112");
    for (int v = 0; v < 3; ++v) EXPECT_EQ(T(v, 0, 683), 2);
    // Another return: no answer before it.
    Code(0, 12014) = "j";
    BepaalPeriodeAntwoorden(0);
    // Forgetting the "j" makes the next "d" a first answer, so the whole year counts as typed and
    // stays.
    WisPeriodeAntwoorden();
    Code(0, 12014) = "d";
    BepaalPeriodeAntwoorden(0);
    EXPECT_EQ(Tekst(0, 10109), "0101-3112");
}

TEST_F(RekentabbladenTest, SmallQueries) {
    struct Periode {
        const char *a, *b;
        bool meer;
    };
    // The overlap must exceed six months: up to 30 June is not enough, up to 2 July is. A period
    // of the wrong length gives false.
    const Periode perioden[] = {{"0101-3112", "0101-3112", true},  {"0101-3112", "0101-1503", false},
                                {"0101-3112", "0101-3006", false}, {"0101-3112", "0101-0207", true},
                                {"0101-3112", "0101-31121", false}};
    for (const auto& p : perioden) EXPECT_EQ(OverlapMeerDanZesMaanden(p.a, p.b), p.meer) << p.a << " " << p.b;

    IsMBiljet = {false, true, false};
    IsBuitenlands = {true, true, true};
    // C and G are the Dutch-period letters of filer and partner and need that person's own M form,
    // which only the partner has here.
    EXPECT_FALSE(RubriekToegestaan("C"));
    EXPECT_TRUE(RubriekToegestaan("G"));
    EXPECT_TRUE(RubriekToegestaan("B"));
    EXPECT_TRUE(RubriekToegestaan("A"));
    EXPECT_EQ(AlleenBijMBiljet(1, 70), 70);
    EXPECT_EQ(AlleenBijMBiljet(0, 70), 0);

    IsBuitenlands = {true, false, false};
    Tekst(0, 10151) = "BEL";
    Tekst(1, 10151) = "BEL";
    Tekst(1, 10152) = "DEU";
    // The code follows Tekst(1, 10152), not the "BEL" in either 10151. Once that text is empty the
    // filer gets "NLD", while person 1, not foreign here, gets an empty code.
    EXPECT_EQ(WoonlandCode(0), "DEU");
    Tekst(1, 10152).clear();
    EXPECT_EQ(WoonlandCode(0), "NLD");
    EXPECT_EQ(WoonlandCode(1), "");
}
