// The block buffer, pages and running headers, seen through the preview lists of a collecting screen
// job: a page of 64 lines (the fake printer's 6400 pixels at 600 dpi are 1024 screen pixels of 16 per
// line at 10 points), so MaxopPagina = 64 - max(OnderMarge 4, reserve 3) = 60.
#include <gtest/gtest.h>

#include "foundation/VitUtils.h"
#include "print/tests/AfdrukTestHulp.h"

namespace {

using afdruktest::AfdrukTest;

class Blokbuffer : public AfdrukTest {
protected:
    void SetUp() override {
        AfdrukTest::SetUp();
        printer->Meting.Hoogte = 6400;
        ZetSchermLijst();
    }
    // Writes n text lines "r1".."rn" (an empty line at each position of `leeg`).
    static void Regels(int n, std::initializer_list<int> leeg = {}) {
        for (int i = 1; i <= n; ++i) {
            bool blank = false;
            for (int l : leeg) blank = blank || l == i;
            SchrijfRegel(blank ? "" : "r" + std::to_string(i));
        }
    }
    // The page's lines without the padding at its end.
    static std::vector<AnsiString> Zonder(std::vector<AnsiString> regels) {
        while (!regels.empty() && regels.back().empty()) regels.pop_back();
        return regels;
    }
    static AnsiString R(int i) { return "    <L>[r" + std::to_string(i) + "]"; }
};

TEST_F(Blokbuffer, MaxopPaginaOfACollectedPage) {
    VoerAfdrukUit([&] {
        EXPECT_EQ(e->RegelsPerPagina, 64);
        EXPECT_EQ(MaxopPagina(), 60);
        EXPECT_EQ(RestOpPagina(), 60);
    });
}

TEST_F(Blokbuffer, ABlockThatFitsStaysOnThePage) {
    // 4 top-margin lines + 44 lines leave 60 - 48 = 12 free: a block of 10 follows on page 1.
    VoerAfdrukUit([] {
        Regels(44);
        EindeBlok();
        EXPECT_EQ(RestOpPagina(), 12);
        Regels(10);
        EindeBlok();
    });
    const auto p = Paginas();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].size(), 64u);  // 4 + 44 + 10 lines, padded with 6
    EXPECT_EQ(p[0][57], R(10));
}

TEST_F(Blokbuffer, ABlockThatRunsOverWithTextStartsANewPageUnderTheHeader) {
    VoegKopRegelToe("Kop ###");
    // 4 + 1 header line + 47 lines leave 8 free; lines 9 and 10 of the next block hold text.
    VoerAfdrukUit([] {
        Regels(47);
        EindeBlok();
        EXPECT_EQ(RestOpPagina(), 8);
        Regels(10);
        EindeBlok();
    });
    const auto p = Paginas();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(Zonder(p[0]).size(), 52u);
    EXPECT_EQ(p[1][4], "<PK>    <L>[Kop   2]<N>");
    EXPECT_EQ(p[1][5], R(1));
    EXPECT_EQ(Zonder(p[1]).size(), 15u);
}

TEST_F(Blokbuffer, BlankLinesThatRunOverAreDropped) {
    VoegKopRegelToe("Kop");
    VoerAfdrukUit([] {
        Regels(47);
        EindeBlok();
        Regels(10, {9, 10});
        EindeBlok();
    });
    const auto p = Paginas();
    ASSERT_EQ(p.size(), 1u);
    // 4 + 1 + 47 + 8: lines 9 and 10 are gone, the page is padded to 64 with 4.
    EXPECT_EQ(Zonder(p[0]).size(), 60u);
    EXPECT_EQ(p[0].size(), 64u);
}

TEST_F(Blokbuffer, ALongBlockOnAPageWith14FreeLinesStartsOnTheNextPage) {
    VoegKopRegelToe("Kop");
    VoerAfdrukUit([] {
        Regels(41);  // 60 - 5 - 41 = 14 free
        EindeBlok();
        Regels(70);
        EindeBlok();
    });
    const auto p = Paginas();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(Zonder(p[0]).size(), 46u);
    // Page 2 holds 60 - 5 = 55 block lines (no blank line to split at), page 3 the other 15.
    EXPECT_EQ(Zonder(p[1]).size(), 60u);
    EXPECT_EQ(p[1][5], R(1));
    EXPECT_EQ(p[1][59], R(55));
    EXPECT_EQ(p[2][5], R(56));
    EXPECT_EQ(Zonder(p[2]).size(), 20u);
}

TEST_F(Blokbuffer, ALongBlockIsSplitAtABlankLineInTheLowerHalf) {
    VoegKopRegelToe("Kop");
    VoerAfdrukUit([] {
        Regels(35);  // 60 - 5 - 35 = 20 free
        EindeBlok();
        Regels(70, {17});
        EindeBlok();
    });
    const auto p = Paginas();
    ASSERT_EQ(p.size(), 2u);
    // 16 lines on page 1; the blank line 17 opens the rest on page 2.
    EXPECT_EQ(Zonder(p[0]).size(), 5u + 35u + 16u);
    EXPECT_EQ(p[0][55], R(16));
    EXPECT_EQ(p[1][5], "");
    EXPECT_EQ(p[1][6], R(18));
}

TEST_F(Blokbuffer, WithoutABlankLineInTheLowerHalfThePageIsFilled) {
    VoegKopRegelToe("Kop");
    VoerAfdrukUit([] {
        Regels(35);
        EindeBlok();
        Regels(70, {5});  // a blank line, but above h = 20 div 2 + 1 = 11
        EindeBlok();
    });
    const auto p = Paginas();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(Zonder(p[0]).size(), 60u);
    EXPECT_EQ(p[0][59], R(20));
    EXPECT_EQ(p[1][5], R(21));
}

TEST_F(Blokbuffer, TheHundredthLineEndsTheBlock) {
    VoerAfdrukUit([&] {
        Regels(99);
        EXPECT_EQ(HeapTeller(), 99);
        SchrijfRegel("r100");
        EXPECT_EQ(HeapTeller(), 0);
    });
    const auto p = Paginas();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(Zonder(p[0]).size(), 60u);  // 4 + 56 (60 - 4 free, no blank line to split at)
    EXPECT_EQ(Zonder(p[1]).size(), 48u);  // 4 + the other 44
}

TEST_F(Blokbuffer, NoHeaderOnPageOneWhenAskedAndThePageNumberOnPageTwo) {
    VoegKopRegelToe("Blad: ###");
    VoegKopRegelToe("tweede");
    e->KopOpEerstePagina = false;
    VoerAfdrukUit([] {
        SchrijfRegel("een");
        EindeBlok();
        EindePagina();
        SchrijfRegel("twee");
        EindeBlok();
    });
    const auto p = Paginas();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0][4], "    <L>[een]");
    // The first header line gets the page-header font, the last the normal font.
    EXPECT_EQ(p[1][4], "<PK>    <L>[Blad:   2]");
    EXPECT_EQ(p[1][5], "    <L>[tweede]<N>");
    EXPECT_EQ(p[1][6], "    <L>[twee]");
}

TEST(VulPaginanummerIn, TheWholeNumberRightAlignedInThreeOrMore) {
    struct {
        const char* tekst;
        int nummer;
        const char* uitkomst;
    } gevallen[] = {
        {"Blad ###", 1, "Blad   1"},
        {"Blad ###", 12, "Blad  12"},
        {"Blad ###", 999, "Blad 999"},
        // Four digits print whole; the page number never loses a digit.
        {"Blad ###", 1000, "Blad 1000"},
        {"Blad ### van ###", 2, "Blad   2 van ###"},
        {"Blad", 5, "Blad"},
    };
    for (const auto& g : gevallen) EXPECT_EQ(VulPaginanummerIn(g.tekst, g.nummer), g.uitkomst) << g.nummer;
}

TEST_F(Blokbuffer, PageThousandOfAJobPrintsItsWholeNumber) {
    VoegKopRegelToe("Blad ###");
    VoerAfdrukUit([&] {
        e->Paginanummer = 999;
        SchrijfRegel("x");
        EindeBlok();
    });
    EXPECT_EQ(Paginas()[0][4], "<PK>    <L>[Blad 1000]<N>");
}

TEST_F(Blokbuffer, ABlockOfOnlyEmptyLinesBeginsNoPage) {
    VoerAfdrukUit([&] {
        SchrijfLegeRegel();
        SchrijfLegeRegel();
        EindeBlok();
        EXPECT_EQ(e->Paginanummer, 0);
        EXPECT_EQ(e->SchermPaginas.size(), 1u);
        SchrijfRegel("x");
        EindeBlok();
        SchrijfLegeRegel();
        SchrijfLegeRegel();
        EindeBlok();
        EXPECT_EQ(e->RegelsGebruikt, 4 + 1 + 2);
    });
    EXPECT_EQ(Paginas().size(), 1u);
}

TEST_F(Blokbuffer, SmallBlankLinesCountAThird) {
    VoerAfdrukUit([&] {
        Regels(7);
        SchrijfKleineWitregel();
        SchrijfKleineWitregel();
        SchrijfKleineWitregel();
        EXPECT_EQ(HeapTeller(), 10);
        EXPECT_EQ(e->KleineRegels, 3);
        EindeBlok();
        // 10 buffer lines use 10 - (3 x 2) div 3 = 8 page lines.
        EXPECT_EQ(e->RegelsGebruikt, 4 + 8);
        EXPECT_EQ(e->KleineRegels, 0);
    });
    EXPECT_EQ(ZichtbareCodes(e->SchermRegels[12]), "[]");
}

// A heading's three small blank lines let its block fit where its buffer count alone would not; a block
// that runs over counts them whole on its new page, because the page break resets the small-line count
// before the block's lines are emitted.
TEST_F(Blokbuffer, SmallBlankLinesOfABlockThatRunsOverCountWholeOnTheNewPage) {
    VoegKopRegelToe("Kop");
    VoegKopRegelToe("Blad ###");
    auto blokMetKop = [](int Tekstregels) {
        SchrijfLegeRegel();
        SchrijfKleineWitregel();
        SchrijfKleineWitregel();
        SchrijfRegel("kop");
        SchrijfKleineWitregel();
        Regels(Tekstregels);
    };
    VoerAfdrukUit([&] {
        // Page 1 carries its header too: 4 + 2 + 46 = 52 used, 8 free.
        Regels(46);
        EindeBlok();
        EXPECT_EQ(e->RegelsGebruikt, 52);
        // 5 + 5 = 10 buffer lines, 3 small: 60 - 52 + (3 x 2) div 3 = 10 free, so the block stays and
        // uses 10 - 2 lines.
        blokMetKop(5);
        EXPECT_EQ(RestOpPagina(), 10);
        EindeBlok();
        EXPECT_EQ(Paginas().size(), 1u);
        EXPECT_EQ(e->RegelsGebruikt, 60);
        // 5 + 1 = 6 buffer lines with 2 free: the block runs over and uses 4 + 2 + 6 lines, not 4 + 2 + 4.
        blokMetKop(1);
        EindeBlok();
        EXPECT_EQ(Paginas().size(), 2u);
        EXPECT_EQ(e->RegelsGebruikt, 12);
        EXPECT_EQ(e->KleineRegels, 0);
    });
}

TEST_F(Blokbuffer, AnEighthHeaderLineIsARangeError) {
    for (int i = 0; i < 7; ++i) VoegKopRegelToe("kop");
    EXPECT_THROW(VoegKopRegelToe("acht"), rt::ERangeError);
    EXPECT_EQ(e->KopTeller, 7);
}

TEST_F(Blokbuffer, EndingABlockWithNoOutputOpenRaises) {
    SchrijfRegel("x");
    try {
        EindeBlok();
        FAIL() << "no error";
    } catch (const EVitFouten& f) {
        EXPECT_STREQ(f.what(), "MaxopPagina aangeroepen terwijl Outputopen false is");
    }
    EXPECT_TRUE(e->SchermRegels.size() == 1u);
    // An aborted job discards blocks silently.
    e->Afgebroken = true;
    EXPECT_NO_THROW(EindeBlok());
    EXPECT_EQ(HeapTeller(), 0);
}

TEST_F(Blokbuffer, LastLineToTheFrontAndClearing) {
    SchrijfRegel("a");
    SchrijfRegel("b");
    SchrijfRegel("c");
    LaatsteRegelVooraan();
    EXPECT_EQ(ZichtbareCodes(e->HeapArray[0]), "    <L>[c]");
    EXPECT_EQ(ZichtbareCodes(e->HeapArray[1]), "    <L>[a]");
    EXPECT_EQ(ZichtbareCodes(e->HeapArray[2]), "    <L>[b]");
    WisHeap();
    EXPECT_EQ(HeapTeller(), 0);
    EXPECT_EQ(e->HeapArray[0], "");
    WisKoppen();
    EXPECT_TRUE(e->KopOpEerstePagina);
    EXPECT_EQ(e->KopTeller, 0);
}

TEST_F(Blokbuffer, EndOfBlockAndPage) {
    VoerAfdrukUit([&] {
        SchrijfRegel("a");
        EindeBlokEnPagina();
        EXPECT_FALSE(e->PaginaGevuld);
        EXPECT_TRUE(e->KopNodig);
        EindeBlokEnPagina();  // nothing on the page: no second page
    });
    EXPECT_EQ(Paginas().size(), 1u);
}

}  // namespace
