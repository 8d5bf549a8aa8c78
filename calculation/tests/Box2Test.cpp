/*
 * Checks the box 2 figures, from the share rows of a person to the tax on the gain. Each fixture
 * test puts row bytes, person items, codes or card totals straight into the state the calculation
 * works on, runs a step and reads the outcome back from that same state. The share rows are filled
 * by byte offset, so the offsets and field widths used here have to agree with the row layout.
 */
#include "calculation/Box2.h"

#include "calculation/tests/PersoonTestHulp.h"

using namespace persoonshulp;

namespace {

void ZetAandeelTekst(TABAandeel& r, std::size_t off, std::size_t n, std::string_view s) {
    rt::bytes::putShortString(r.Bytes.data() + off, n, s);
}
AnsiString AandeelTekst(TABAandeel& r, std::size_t off, std::size_t n) {
    return rt::bytes::getShortString(r.Bytes.data() + off, n);
}
// Amounts are 32 bits wide and k counts from 0, so k = 3 is written at 437 + 12 = 449.
void ZetBedrag(TABAandeel& r, int k, Int32 v) { rt::bytes::putI32(r.Bytes.data() + 437 + 4 * k, v); }

}  // namespace

class Box2Test : public PersoonTest {
protected:
    void SetUp() override {
        PersoonTest::SetUp();
        // The steps find these tables by themselves, so rows left by an earlier test would count
        // in the next one.
        ABlijst = {};
        AbJarenTabel = {};
        // Both start values lie outside the rows 1 to 20; VerwerkAbRegels has to bring 0 to 1 and
        // 35 to 20.
        HuidigAB = {0, 35};
    }
};

TEST(Box2Teksten, ShareAndHoldingKinds) {
    struct Geval { const char* a; const char* b; const char* tekst; } gevallen[] = {
        {"p", "", "Prioriteits"}, {"f", "", "Preferent"}, {"g", "", "Gewoon"}, {"o", "", "Opties"},
        {"w", "", "Winstbewijzen"}, {"a", "l", "Letteraandelen"}, {"a", "s", "Stemrechtloos"},
        {"a", "w", "Winstrechtloos"}, {"a", "x", ""}, {"q", "", ""},
    };
    // An unknown first code (q) and an unknown second code (x after a) both give an empty text,
    // not an error.
    for (const auto& g : gevallen) EXPECT_EQ(AandeelSoortTekst(g.a, g.b), g.tekst) << g.a << g.b;
    EXPECT_EQ(BezitSoortTekst("s"), "meesleepregegeling");
    EXPECT_EQ(BezitSoortTekst("e"), "bloot-eigendom");
    EXPECT_EQ(BezitSoortTekst(""), "");
}

TEST_F(Box2Test, RowsInUseTextsAndTotals) {
    auto& rijen = ABlijst[0];
    ZetAandeelTekst(rijen[0], 0, 40, "Holding BV");  // a name only: in use
    ZetBedrag(rijen[1], 0, 500);               // amounts that cancel, no name: not in use
    ZetBedrag(rijen[1], 1, -500);
    ZetAandeelTekst(rijen[2], 0, 40, "Werk BV");      // 50 of 200 shares, "a" with an unknown second code
    ZetAandeelTekst(rijen[2], 373, 19, "50");
    // The number held is text but the total is an extended value; 50 / 200 gives the 25,00%
    // expected below.
    rt::bytes::putExtended(rijen[2].Bytes.data() + 413, 200.0L);
    ZetAandeelTekst(rijen[2], 367, 1, "a");
    ZetAandeelTekst(rijen[2], 369, 1, "x");
    ZetAandeelTekst(rijen[2], 371, 1, "b");
    ZetBedrag(rijen[2], 2, 1000);
    ZetBedrag(rijen[2], 3, -40);               // made non-negative
    VerwerkAbRegels(0);
    EXPECT_EQ(HuidigAB[0], 1);
    EXPECT_TRUE(rijen[0].Gevuld());
    EXPECT_FALSE(rijen[1].Gevuld());
    EXPECT_TRUE(rijen[2].Gevuld());
    EXPECT_EQ(Kt(0, 1264), 2);
    EXPECT_EQ(AandeelTekst(rijen[0], 393, 9), "");    // no total share count: ratio 0
    EXPECT_EQ(AandeelTekst(rijen[2], 393, 9), "25,00%");
    // The kind a with x has no text, which leaves the gap between the name and the holding text.
    EXPECT_EQ(AandeelTekst(rijen[2], 287, 79), "Werk BV    bezit");
    // Rows not in use still count in the totals: 500 and -500 stand in row 1 only. The -40 of row
    // 2 comes out as 0, not as 40.
    EXPECT_EQ(P(0, 6747), 500);
    EXPECT_EQ(P(0, 6748), -500);
    EXPECT_EQ(P(0, 6749), 1000);
    EXPECT_EQ(P(0, 6750), 0);
    EXPECT_EQ(rijen[5].Persoon(), 0);
    VerwerkAbRegels(1);
    EXPECT_EQ(HuidigAB[1], 20);
    // The person number is written in empty rows too, up to the last one.
    EXPECT_EQ(ABlijst[1][19].Persoon(), 1);
}

// A loss of 3000 this year joins the earlier losses; without an answer to code 12117 it goes to 195.
TEST_F(Box2Test, LossAndTheRateOfBox2) {
    AbJarenTabel[0][3][0] = 1200;
    P(0, 6402) = -3000;
    NeemAbOver();
    EXPECT_EQ(AbJarenTabel[0][9][0], 3000);
    EXPECT_EQ(P(0, 6744), 4200);
    EXPECT_EQ(Kt(0, 1266), 7200);
    EXPECT_EQ(T(0, 0, 195), 4200);
    EXPECT_EQ(T(2, 0, 194), 0);
    Code(0, 12117) = "j";
    Code(0, 12115) = "j";
    // The year row is set anew on each run, not added to: the loss stays 1200 + 3000 = 4200.
    NeemAbOver();
    EXPECT_EQ(T(1, 0, 194), 4200);
    EXPECT_EQ(T(1, 0, 195), 0);
    EXPECT_EQ(T(1, 0, 292), 1);
    Code(0, 12117) = "w";
    NeemAbOver();
    EXPECT_EQ(T(0, 0, 194) + T(0, 0, 195), 0);

    // A profit: the year row is 0 again, and box 2 is taxed at 26.25 %.
    P(0, 6402) = 5000;
    Kt(0, 1366) = 40000;
    Kt(0, 1368) = 0;
    // The taxed 40000 comes from the card totals, without the 5000 of item 6402; 40000 x 0.2625 =
    // 10500.
    BerekenAanmerkelijkBelang();
    EXPECT_EQ(AbJarenTabel[0][9][0], 0);
    EXPECT_EQ(T(0, 0, 187), 40000);
    EXPECT_EQ(T(0, 0, 193), 40000);
    EXPECT_EQ(BelastingBox2(T(0, 0, 193)), 10500);
    EXPECT_EQ(Box2TariefTekst(), "26,25%");
}

TEST_F(Box2Test, CardTotalSums) {
    Kt(0, 1524) = 5;
    Kt(0, 1522) = 6;
    Kt(0, 1530) = 1;
    Kt(0, 1525) = 7;
    Kt(0, 1531) = 10;
    // Two parallel sums: 5 + 6 = 11, less 1 is 10; and 7, less 10 is -3, which stays negative.
    TelAbKaarten();
    EXPECT_EQ(Kt(0, 1526), 11);
    EXPECT_EQ(Kt(0, 1528), 10);
    EXPECT_EQ(Kt(0, 1527), 7);
    EXPECT_EQ(Kt(0, 1529), -3);
}
