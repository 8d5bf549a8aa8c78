/*
 * Checks that a label of several lines sizes itself from its contents: n lines take n line heights
 * and n - 1 gaps, and a new text or format changes the size at once. Expected heights and widths
 * come from the metrics of the label's own font, so they do not depend on the fonts of the
 * machine.
 */
#include "framework/VitEtiket.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include "framework/tests/GridHulp.h"

namespace {

struct Etiketten : GridTest {
    // Parent of the labels, which stand on the stack of a test and so go before it.
    QWidget ouder;
};

TEST_F(Etiketten, ThreeLinesAreThreeLineHeightsAndTwoGapsHigh) {
    TVitEtiket E(&ouder);
    E.ZetTekst("een\r\ntwee\nwat langer dan de rest");
    ASSERT_EQ(E.Lines().count(), 3);
    EXPECT_EQ(E.FontPunten(), 9);
    EXPECT_EQ(E.Tussenruimte(), 3);  // f = 1: round(1.4 x 2) = 3
    const QFontMetrics M(E.font());
    EXPECT_EQ(E.RegelHoogte(), M.height() + M.leading());
    // Two gaps of 3 between three lines make the 6.
    EXPECT_EQ(E.height(), 3 * E.RegelHoogte() + 6);
    EXPECT_EQ(E.width(), M.horizontalAdvance(QStringLiteral("wat langer dan de rest")));
    EXPECT_EQ(E.Caption(), "");
}

TEST_F(Etiketten, TheGapGrowsWithTheFont) {
    struct Geval {
        Int32 punten, spatiering, ruimte;
    };
    // f = s / 9; f > 1: round(f x 2 x spacing), else round(f x 1.4 x spacing), halves to even.
    const Geval Gevallen[] = {{9, 2, 3}, {10, 2, 4}, {8, 2, 2}, {18, 1, 4}, {9, 0, 0}, {12, 3, 8}};
    // For 10 points and spacing 2, f = 1.11 and 4.44 rounds to 4; for 8 points, f = 0.89 and 2.49
    // rounds to 2.
    for (const Geval& G : Gevallen) {
        TVitEtiket E(&ouder);
        E.ZetFont("Arial", G.punten);
        E.SetLineSpacing(G.spatiering);
        EXPECT_EQ(E.Tussenruimte(), G.ruimte) << G.punten << " " << G.spatiering;
    }
}

TEST_F(Etiketten, ARightAlignedEtiketKeepsItsRightEdge) {
    TVitEtiket E(&ouder);
    E.SetAlignment(taRightJustify);
    E.ZetTekst("kort");
    // Puts the right edge at 300 while the text is short; the longer line must then grow to the
    // left.
    E.move(300 - E.width(), 10);
    E.VoegRegelToe("een veel langere regel");
    EXPECT_EQ(E.x() + E.width(), 300);
    TVitEtiket M(&ouder);
    M.SetAlignment(taCenter);
    M.ZetTekst("kort");
    M.move(100, 0);
    const int Midden = M.x() + M.width() / 2;
    M.VoegRegelToe("een veel langere regel");
    // Halving whole-pixel widths can shift the middle by one.
    EXPECT_NEAR(M.x() + M.width() / 2, Midden, 1);
}

TEST_F(Etiketten, AFormatRefreshesTheSize) {
    TVitEtiket E(&ouder);
    E.ZetTekst("een\r\ntwee");
    const int Hoog = E.height();
    E.PasOpmaakToe(loGroteKop, 12, "Arial");
    EXPECT_GT(E.height(), Hoog);
    EXPECT_EQ(E.height(), 2 * E.RegelHoogte() + E.Tussenruimte());
}

TEST_F(Etiketten, TenThousandLines) {
    TVitEtiket E(&ouder);
    std::string Tekst;
    for (int I = 0; I < 10000; ++I) Tekst += "regel " + std::to_string(I) + "\r\n";
    E.ZetTekst(Tekst);
    EXPECT_EQ(E.Lines().count(), 10000);
    EXPECT_EQ(E.height(), 10000 * E.RegelHoogte() + 9999 * E.Tussenruimte());
    // Draws only a small strip at y = 95000, not an image of the full height.
    EXPECT_NO_THROW(E.grab(QRect(0, 5000 * 19, 100, 40)));
    E.ZetTekst("");
    // No lines means no gaps either, not minus one.
    EXPECT_EQ(E.height(), 0);
}

TEST_F(Etiketten, TekstHoogteStaysZero) {
    TVitEtiket E(&ouder);
    E.SetTekstHoogte(12);
    EXPECT_EQ(E.TekstHoogte(), 0);
    EXPECT_FALSE(E.BestFit());
}

}  // namespace
