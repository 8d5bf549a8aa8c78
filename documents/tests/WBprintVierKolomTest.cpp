// "Jaarstukken": the four-column balance sheet and profit-and-loss account on a page 113 wide in small
// print, and the width and small print given back also when the printer fails.
#include <gtest/gtest.h>

#include "documents/tests/WbAfdrukFixture.h"
#include "print/AfdrukApparaten.h"

namespace {

using namespace wbafdruktest;

// Each test begins with the tables the fixture has just emptied, so every amount a test expects on
// the page is one that it sets itself.
class WbVierKolomTest : public WbAfdrukTest {};

TEST_F(WbVierKolomTest, TheGoodwillOnAPageOf113Columns) {
    // Fills 17006 to 17011 with 1000, 200, 1200, 900, 100 and 1000. The page shows the first three
    // and the last: the start of the year appears only as its fiscal amount.
    Balans(17006, 1000, 200, 900, 100);
    ZetPost(21001, {1000, 200, 1200, 900, 100, 1000});
    ZetPost(21020, {1000, 200, 1200, 900, 100, 1000});
    EXPECT_EQ(Regels([] { JaarstukkenInhoud(); }),
              (Lijnen{"ACTIVA", "Eind jaar Begin jaar", "Immateriele vaste activa Commercieel +/- Fiscaal Fiscaal",
                      "301.00 Goodwill 1.000 200 1.200 1.000", "[++]",
                      "Totaal immateriele vaste activa 1.000 200 1.200 1.000", "Totaal activa 1.000 200 1.200 1.000"}));
    // A second run, because Regels yields only the text, while the capture also holds each page's
    // width and font.
    const TAfdrukOpname op = VangInhoud([] { JaarstukkenInhoud(); });
    ASSERT_EQ(op.Paginas.size(), 1u);
    EXPECT_EQ(op.Paginas[0].PaginaKolommen, 113);
    EXPECT_TRUE(op.Paginas[0].KleinLettertype);
    // Afterwards the normal width and font.
    EXPECT_EQ(e->PaginaKolommen, 77);
    EXPECT_FALSE(e->KleinLettertype);
}

TEST_F(WbVierKolomTest, AnEnterpriseWithoutAmountsPrintsNothing) {
    EXPECT_EQ(Regels([] { JaarstukkenInhoud(); }), Lijnen{});
}

TEST_F(WbVierKolomTest, AnEmptyGroupHasNoHeadingAndAnEmptyLineIsLeftOut) {
    Balans(17012, 500, 0, 400, 0);  // 302.00 only; 301.00 stays empty
    ZetPost(21001, {500, 0, 500, 400, 0, 400});
    ZetPost(21020, {500, 0, 500, 400, 0, 400});
    const Lijnen r = Regels([] { JaarstukkenInhoud(); });
    // rfind with position 0 tests the start of the line only, so the number elsewhere in a line
    // would not count.
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const std::string& l) { return l.rfind("301.00", 0) == 0; }), 0);
    EXPECT_NE(std::find(r.begin(), r.end(), "302.00 Kosten onderzoek en ontwikkeling 500 0 500 400"), r.end());
    // The heading "Immateriele vaste activa", which does belong here, does not start with this
    // text and is not counted.
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const std::string& l) { return l.rfind("Materiele vaste activa", 0) == 0; }),
              0);
}

TEST_F(WbVierKolomTest, WageSubsidiesShowASubtotal) {
    Balans(17760, 50000, 0, 45000, 0);
    // A subsidy is entered as a negative cost: 50.000 - 5.000 = 45.000 at the end and 45.000 -
    // 4.000 = 41.000 at the start.
    Balans(17790, -5000, 0, -4000, 0);
    ZetPost(21023, {50000, 0, 50000, 45000, 0, 45000});
    ZetPost(21014, {45000, 0, 45000, 41000, 0, 41000});
    ZetPost(21022, {45000, 0, 45000, 41000, 0, 41000});
    const Lijnen r = Regels([] { JaarstukkenInhoud(); });
    const auto kop = std::find(r.begin(), r.end(), "Personeelskosten Commercieel +/- Fiscaal Fiscaal");
    ASSERT_NE(kop, r.end());
    // The heading and the six lines after it; with fewer, kop + 7 would point past the end.
    ASSERT_GE(r.end() - kop, 7);
    EXPECT_EQ(Lijnen(kop + 1, kop + 7),
              (Lijnen{"1801.00 Lonen en salarissen 50.000 0 50.000 45.000", "[++]", "Subtotaal 50.000 0 50.000 45.000",
                      "1806.00 Ontvangen uitkeringen en subsidies -5.000 0 -5.000 -4.000", "[-]",
                      "Totaal personeelskosten 45.000 0 45.000 41.000"}));
    // Without subsidies one total with its rules.
    Balans(17790, 0, 0, 0, 0);
    // Only the balance entry was cleared, the posts still hold 45.000. The total below therefore
    // differs from its single line of 50.000: it is read from a post, not added up.
    const Lijnen zonder = Regels([] { JaarstukkenInhoud(); });
    const auto k2 = std::find(zonder.begin(), zonder.end(), "Personeelskosten Commercieel +/- Fiscaal Fiscaal");
    // A missing heading is caught here too, as the distance is then 0.
    ASSERT_GE(zonder.end() - k2, 4);
    EXPECT_EQ(Lijnen(k2 + 1, k2 + 4), (Lijnen{"1801.00 Lonen en salarissen 50.000 0 50.000 45.000", "[++]",
                                               "Totaal personeelskosten 45.000 0 45.000 41.000"}));
}

TEST_F(WbVierKolomTest, AFailingPrinterLeavesTheNormalWidthAndFont) {
    // Fourteen entries of six items each, from 17006 to 17084, give the page many lines.
    for (int i = 0; i < 14; ++i) Balans(17006 + 6 * i, 1000 + i, 0, 900, 0);
    ZetPost(21001, {1000, 0, 1000, 900, 0, 900});
    ZetPost(21002, {1000, 0, 1000, 900, 0, 900});
    ZetPost(21003, {1000, 0, 1000, 900, 0, 900});
    ZetPost(21004, {1000, 0, 1000, 900, 0, 900});
    ZetPost(21020, {4000, 0, 4000, 3600, 0, 3600});
    printer->Meting.Hoogte = 1500;
    printer->NieuwePaginaFout = "Papier op";
    e->Uitvoersoort = usPrinter;
    // The exception has to reach the caller, so width and font must be put back while it passes; a
    // reset after the last printed line would be skipped.
    EXPECT_THROW(VoerAfdrukUit(JaarstukkenInhoud), EPrinter);
    EXPECT_EQ(e->PaginaKolommen, 77);
    EXPECT_FALSE(e->KleinLettertype);
}

}  // namespace
