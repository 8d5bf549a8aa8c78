/*
 * Checks how a person's form is derived from the computed items, and how that outcome drives later
 * queries, texts and checks. The tests share global state: they fill items through T(variant,
 * entity, item), set the form flags and header answers, run BepaalBiljetOnderdelen or
 * ZetTariefTeksten, and then read items 672 to 674, BiljetOnderdelen or the texts. Values must be
 * in place before the step runs, because its results are stored and do not follow a later change.
 * The profit queries and ControleerPersoonsgegevens are called directly on the items a test sets.
 */
#include "calculation/Biljetsoort.h"

#include "calculation/KopRecords.h"
#include "calculation/tests/RekenTestHulp.h"

using BiljetsoortTest = RekenTest;

// Item 672 is the form the data call for, 674 the one that applies, and 673 is 1 where the needed
// form is above the chosen one. With form 4 chosen and a death in 2020, 5 is needed: 5, 5, 1. With
// a death in 2019 nothing is needed, so 672 is 0 and the chosen 4 stands. Profit raises an
// unchosen form to 4, but a C person with profit keeps 6.
TEST_F(BiljetsoortTest, FormKinds) {
    struct Geval {
        Int32 gekozen;
        bool winst, c, m;
        const char* overlijden;
        Int32 nodig, geldt, hoger;
    };
    const Geval gevallen[] = {
        {0, false, false, false, "", 3, 3, 1},
        {0, true, false, false, "", 4, 4, 1},
        {6, true, true, false, "", 6, 6, 0},
        {4, false, false, false, "01072020", 5, 5, 1},
        {4, false, false, false, "01072019", 0, 4, 0},
        {3, false, false, true, "", 7, 7, 1},
    };
    for (const auto& g : gevallen) {
        // Item 11 is written only for the cases with profit, so without this its 1000 would carry
        // over into the cases after them.
        WisAangifteWaarden();
        IsCBiljet[0] = g.c;
        IsMBiljet[0] = g.m;
        IsBuitenlands[0] = g.c || g.m;
        RekenTekst(0, 15) = g.overlijden;
        // All three variants get the same input, so the expected form does not depend on which
        // variant is read.
        for (int v = 0; v <= 2; ++v) {
            T(v, 0, 5) = g.gekozen;
            if (g.winst) T(v, 0, 11) = 1000;
        }
        BepaalBiljetOnderdelen(2);
        EXPECT_EQ(T(0, 0, 672), g.nodig) << g.gekozen << g.overlijden;
        EXPECT_EQ(T(0, 0, 674), g.geldt) << g.gekozen << g.overlijden;
        EXPECT_EQ(T(0, 0, 673), g.hoger) << g.gekozen << g.overlijden;
    }
}

TEST_F(BiljetsoortTest, FlagsOfTheFormParts) {
    T(0, 0, 115) = 1;  // widens flag 13, not 9 and 11
    T(0, 0, 64) = -5;
    T(0, 0, 65) = 5;   // |-5| + |5| is not zero
    T(0, 0, 77) = 0;
    T(0, 0, 75) = 2600;  // other assets at the end above the threshold
    T(0, 0, 230) = 1;
    T(0, 0, 243) = 10;
    T(2, 0, 243) = 10;
    T(2, 0, 682) = 1;
    IsCBiljet[0] = IsBuitenlands[0] = true;
    KopVlag(0, 4) = "j";  // the APV answer
    BepaalBiljetOnderdelen(2);
    const auto& f = BiljetOnderdelen[0][0];
    EXPECT_TRUE(f[0] && f[2] && f[3] && !f[1]);
    EXPECT_TRUE(f[4] && f[13]);
    EXPECT_FALSE(f[9] || f[11]);
    EXPECT_TRUE(f[20] && f[22]);
    EXPECT_TRUE(f[35]);
    EXPECT_TRUE(f[51]);
    EXPECT_FALSE(BiljetOnderdelen[2][0][51]);  // cleared for a C person with item 682 = 1 in variant 2
    EXPECT_TRUE(f[52]);
    EXPECT_TRUE(f[67]);
    // Items 64 and 65 still hold their amounts, so flag 22 drops only because 2499 is below the
    // threshold that 2600 passed.
    T(0, 0, 75) = 2499;
    BepaalBiljetOnderdelen(0);
    EXPECT_FALSE(BiljetOnderdelen[0][0][22]);
}

// The APV, Belgian-scheme and German questions read the header flags the person screen writes (1, 3, 4
// and 12 of 1-20); the value of the assets made available applies from its thresholds.
TEST_F(BiljetsoortTest, QuestionFlagsOfHeaderAnswersAndAssetValues) {
    const struct {
        int kop;
        int vlag;
        bool gezet;
    } kopgevallen[] = {{4, 52, true}, {6, 52, false}, {5, 52, false}, {1, 57, true}, {3, 57, true},
                       {2, 57, false}, {4, 57, false}, {12, 58, true}, {13, 58, false}};
    for (const auto& g : kopgevallen) {
        WisAangifteWaarden();
        // The answers have to go as well as the values: header answer 4 sets flag 52 in the first
        // case, and the next case expects header 6 alone to leave it off.
        RekenCodes = {};
        T(0, 0, 5) = 4;
        KopVlag(0, g.kop) = "j";
        BepaalBiljetOnderdelen(0);
        EXPECT_EQ(BiljetOnderdelen[0][0][static_cast<size_t>(g.vlag)], g.gezet) << g.kop << " " << g.vlag;
    }
    RekenCodes = {};
    // Each value is tried alone: item 72 counts from 2500 and not at 2499, while for item 77 an
    // amount of 1 is enough.
    const struct {
        Int32 i71, i72, i77;
        bool gezet;
    } waarden[] = {{0, 2499, 0, false}, {0, 2500, 0, true}, {100000, 0, 0, true}, {0, 0, 1, true}, {0, 0, 0, false}};
    for (const auto& g : waarden) {
        WisAangifteWaarden();
        T(0, 0, 64) = 100;  // other work: flag 20
        T(0, 0, 71) = g.i71;
        T(0, 0, 72) = g.i72;
        T(0, 0, 77) = g.i77;
        BepaalBiljetOnderdelen(0);
        EXPECT_EQ(BiljetOnderdelen[0][0][22], g.gezet) << g.i71 << " " << g.i72 << " " << g.i77;
    }
    // Without other work or assets made available the values alone do not set it.
    WisAangifteWaarden();
    T(0, 0, 71) = 100000;
    BepaalBiljetOnderdelen(0);
    EXPECT_FALSE(BiljetOnderdelen[0][0][22]);
}

TEST_F(BiljetsoortTest, Box3ComparisonCombinedForTheMForm) {
    IsMBiljet[0] = IsBuitenlands[0] = true;
    // The first number of an entry is the variant to read; the other two lead to the entity, here
    // 4 and 8. Entity 0 gets flag 32 as soon as one of the two periods has it.
    Variantrecords[0][1] = {2, 0, 4};
    Variantrecords[0][2] = {2, 0, 8};
    T(2, 4, 271) = 10000;     // below the tax-free capital
    T(2, 8, 271) = 40000;     // above it
    T(2, 8, 272) = 0;
    BepaalBiljetOnderdelen(2);
    EXPECT_FALSE(BiljetOnderdelen[2][4][32]);
    EXPECT_TRUE(BiljetOnderdelen[2][8][32]);
    EXPECT_TRUE(BiljetOnderdelen[2][0][32]);
    EXPECT_FALSE(BiljetOnderdelen[2][0][33]);
    EXPECT_TRUE(BiljetOnderdelen[2][0][34]);
    // A person without the M form compares the first entry.
    IsMBiljet[0] = false;
    Variantrecords[0][0] = {1, 2, 0};
    T(1, 2, 271) = 61693;
    // Flag 33 follows item 272: it stayed off with 0 above and comes on with 5.
    T(1, 2, 272) = 5;
    BepaalBiljetOnderdelen(2);
    EXPECT_TRUE(BiljetOnderdelen[0][0][32] && BiljetOnderdelen[0][0][33] && BiljetOnderdelen[0][0][34]);
    // The limit itself does not count: 61692 leaves flag 32 off, 61693 set it. The 40000 that was
    // enough for entity 8 would not be enough here.
    T(1, 2, 271) = 61692;
    BepaalBiljetOnderdelen(2);
    EXPECT_FALSE(BiljetOnderdelen[0][0][32]);
}

TEST_F(BiljetsoortTest, ProfitQueries) {
    BepaalBiljetOnderdelen(2);
    EXPECT_FALSE(HeeftWinstUitOnderneming(0));
    T(0, 0, 757) = 1;  // profit only in the previous-edition items
    EXPECT_TRUE(HeeftWinstUitOnderneming(0));
    T(0, 0, 757) = 0;
    T(0, 0, 723) = 1;
    EXPECT_TRUE(HeeftWinstUitOnderneming(0));
    T(0, 0, 674) = 5;
    EXPECT_TRUE(IsWinstaangifte(0));
    EXPECT_TRUE(IsWBiljetOfWinst(0));
    // Form 5 is a profit return only together with a profit item, whereas form 4 is one by itself,
    // even with items 723 and 757 at zero.
    T(0, 0, 723) = 0;
    EXPECT_FALSE(IsWinstaangifte(0));
    T(0, 0, 674) = 4;
    EXPECT_TRUE(IsWinstaangifte(0));
    T(0, 0, 674) = 6;
    // Items 723 and 757 are both zero by now, so item 120 alone supplies the profit of the C form.
    T(0, 0, 120) = 3;
    EXPECT_TRUE(IsCBiljetMetWinst(0));
    EXPECT_FALSE(IsMBiljetMetWinst(0));
}

// Letters are read in lower case only: "P" gives 0, the same result as an empty text. Numbers
// without a form, such as 2 and 8, give an empty text, but 0 has a text of its own.
TEST_F(BiljetsoortTest, Texts) {
    EXPECT_EQ(BiljetsoortUitLetter("P"), 0);
    EXPECT_EQ(BiljetsoortUitLetter("p"), 3);
    EXPECT_EQ(BiljetsoortUitLetter("o"), 4);
    EXPECT_EQ(BiljetsoortUitLetter("m"), 7);
    EXPECT_EQ(BiljetsoortUitLetter(""), 0);
    EXPECT_EQ(BiljetsoortLetter(0), "geen/niet gekozen");
    EXPECT_EQ(BiljetsoortLetter(5), "F");
    EXPECT_EQ(BiljetsoortLetter(2), "");
    EXPECT_EQ(BiljetsoortOmschrijving(3), "P (particulier)");
    EXPECT_EQ(BiljetsoortOmschrijving(6), "C-biljet");
    EXPECT_EQ(BiljetsoortOmschrijving(8), "");
}

TEST_F(BiljetsoortTest, PersonalDataThatBlockSending) {
    PartnerAanwezig = 2;
    ZetTariefTeksten();
    EXPECT_TRUE(PartnerVlag[0] && PartnerVlag[1]);
    RekenTekst(0, 1) = "111222333";
    RekenTekst(1, 1) = "111222333";
    EXPECT_FALSE(ControleerPersoonsgegevens(0, false));
    EXPECT_TRUE(PersoonControles[0][5]);
    EXPECT_FALSE(ControleerPersoonsgegevens(1, false));
    EXPECT_TRUE(PersoonControles[1][5]);
    EXPECT_FALSE(PersoonControles[1][1]);
    // Control 1 marks the empty text and control 5 the same text for both persons. Each call sets
    // the controls of its person afresh, so 5 goes off once the texts differ.
    RekenTekst(0, 1) = "";
    EXPECT_FALSE(ControleerPersoonsgegevens(0, false));
    EXPECT_TRUE(PersoonControles[0][1]);
    EXPECT_FALSE(PersoonControles[0][5]);
    EXPECT_TRUE(PersoonControles[1][2] == false);
    RekenTekst(0, 1) = "123456782";
    EXPECT_TRUE(ControleerPersoonsgegevens(0, false));
    T(0, 0, 674) = 4;
    EXPECT_FALSE(ControleerPersoonsgegevens(0, true));
    EXPECT_TRUE(PersoonControles[0][3]);
    // Form 4 stands in variant 0 only; item 674 of variant 1 was not filled, so control 3 no
    // longer blocks.
    PartnerStatus = 2;  // whole-year partners read variant 1
    EXPECT_TRUE(ControleerPersoonsgegevens(0, true));
}

TEST_F(BiljetsoortTest, RateTextsAndPartnerFlags) {
    PartnerAanwezig = 1;
    PartnerStatus = 3;
    T(1, 0, 645) = 1;
    T(1, 0, 646) = 1;
    ZetTariefTeksten();
    AnsiString verwacht;
    TariefTekst(1, 1, 0, verwacht);
    EXPECT_EQ(RekenTekst(0, 28), verwacht);
    EXPECT_TRUE(KeuzePartnerVlag[0] && KeuzePartnerVlag[1]);
    // Set after ZetTariefTeksten has run, so it is BepaalBiljetOnderdelen that brings text 14 over
    // into text 29.
    RekenCodes[1][10] = "j";
    RekenTekst(1, 14) = "tekst 14";
    BepaalBiljetOnderdelen(2);
    EXPECT_EQ(RekenTekst(1, 29), "tekst 14");
    EXPECT_EQ(RekenTekst(0, 29), "");
}
