/*
 * Draws cell values into a small white image and judges the result by its pixels. Cel sets up the
 * canvas as a grid cell would find it, calls TekenWaardeInCel and can tell which columns hold ink.
 * Alignment is tested on those columns with a few pixels of tolerance, as the glyphs depend on the
 * font found. Where two calls must look the same, whole images are compared.
 */
#include "foundation/ui/UsrDataCel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each Cel holds one image that is whitened only on construction, so a second teken would draw
// over the first. Tests use a new Cel for each picture.
struct Cel {
    QImage beeld{160, 20, QImage::Format_RGB32};
    Cel() { beeld.fill(Qt::white); }
    void teken(const rt::AnsiString& tekst, TvalType soort, TValutaDisp disp, const rt::AnsiString& valuta = "",
               vq::TColor kleur = vq::cl::Black, vq::Rect rect = {0, 0, 160, 20}) {
        vq::Canvas c(&beeld);
        c.setFont(vq::makeFont("Arial", 10));
        c.setFontColor(kleur);
        c.setBrushStyle(vq::BrushStyle::Clear);
        TekenWaardeInCel(tekst, rect, c, 2, 1, soort, disp, valuta);
    }
    // The columns holding ink, first and last; -1 when none.
    std::pair<int, int> inkt(int van = 0, int tot = 160) const {
        // Scans the columns from van up to but not including tot. The first inked column sets
        // eerste, each inked column moves laatste, and without ink both stay -1.
        int eerste = -1, laatste = -1;
        for (int x = van; x < tot; ++x)
            for (int y = 0; y < beeld.height(); ++y)
                if (beeld.pixelColor(x, y) != Qt::white) {
                    if (eerste < 0) eerste = x;
                    laatste = x;
                    // One inked pixel settles the column, so the rows below it need not be read.
                    break;
                }
        return {eerste, laatste};
    }
};

TEST(TekenWaardeInCel, TextKindsStartAtTheLeft) {
    for (TvalType s : {valTekst, valDatum, valPeriode, valJN, valJaarStr, valTekstMetAcc}) {
        Cel c;
        c.teken("Jansen", s, vdNormaal, "");
        const auto [eerste, laatste] = c.inkt();
        EXPECT_GE(eerste, 2) << int(s);
        EXPECT_LE(eerste, 4) << int(s);
        EXPECT_LT(laatste, 80) << int(s);
    }
}

TEST(TekenWaardeInCel, NumbersAreRightAlignedWithTheCurrencySignAtTheLeft) {
    for (TvalType s : {valInt, valPosInt, valJaarInt, valExt, valPosExt, valPercExt, valInt64, valPosInt64}) {
        Cel c;
        c.teken("1.234", s, vdSpeciaal, "\x80");
        const auto [eerste, laatste] = c.inkt();
        // The number ends at the right margin: 160 - 2 = 158, less at most 3 pixels of white
        // beside the last glyph, so 155 to 158.
        EXPECT_GE(laatste, 160 - 2 - 3) << int(s);
        EXPECT_LE(laatste, 160 - 2) << int(s);
        EXPECT_LE(eerste, 4) << int(s);  // the sign
        // The gap between sign and number must be empty, which shows that the sign stands apart at
        // the left edge.
        EXPECT_EQ(c.inkt(20, 110).first, -1) << int(s);
    }
    // Without a currency display only the number is drawn.
    Cel zonder;
    zonder.teken("1.234", valInt, vdGeen);
    EXPECT_GT(zonder.inkt().first, 100);
}

TEST(TekenWaardeInCel, ADisplayTextThatBeginsWithTheSignLosesIt) {
    Cel met, zonder;
    // The text already carries the sign and a space. Both have to go before the number is aligned,
    // or the sign would be drawn twice.
    met.teken("\x80 12", valInt, vdSpeciaal, "\x80");
    zonder.teken("12", valInt, vdSpeciaal, "\x80");
    EXPECT_EQ(met.beeld, zonder.beeld);
    // The normal display takes the program's symbol.
    Cel normaal, speciaal;
    normaal.teken("12", valInt, vdNormaal);
    speciaal.teken("12", valInt, vdSpeciaal, Valutasymbool);
    EXPECT_EQ(normaal.beeld, speciaal.beeld);
}

TEST(TekenWaardeInCel, ASignThatWouldOverlapTheNumberIsLeftOut) {
    Cel c;
    // In a cell of 60 pixels the number leaves no room for EUR, so the picture must equal one
    // drawn without a currency.
    c.teken("123456", valInt, vdSpeciaal, "EUR", vq::cl::Black, {0, 0, 60, 20});
    Cel alleen;
    alleen.teken("123456", valInt, vdGeen, "", vq::cl::Black, {0, 0, 60, 20});
    EXPECT_EQ(c.beeld, alleen.beeld);
}

TEST(TekenWaardeInCel, DrawsInTheCanvasFontColourSuchAsGreyForReadOnly) {
    Cel c;
    c.teken("42", valInt, vdGeen, "", vq::cl::Gray);
    bool grijs = false, zwart = false;
    for (int x = 0; x < 160; ++x)
        for (int y = 0; y < 20; ++y) {
            const QColor k = c.beeld.pixelColor(x, y);
            // Smoothed glyph edges have mixed colours, so it is enough that some pixel has the
            // pure font colour and none is black.
            if (k == QColor(128, 128, 128)) grijs = true;
            if (k == QColor(0, 0, 0)) zwart = true;
        }
    EXPECT_TRUE(grijs);
    EXPECT_FALSE(zwart);
}

TEST(TekenWaardeInCel, TextIsClippedToTheCell) {
    Cel c;
    c.teken("Een heel lange naam die niet past", valTekst, vdGeen, "", vq::cl::Black, {0, 0, 40, 20});
    // The image runs on to column 159, so ink past the cell would be seen here.
    EXPECT_LT(c.inkt().second, 40);
}

}  // namespace
