/*
 * Drives the savings calculator as a user would: cells are filled, the item to compute is chosen,
 * and both the shared state and the cells are read back. Draai opens the dialog and runs the given
 * steps on it. Every entry is computed at once into the state behind Spaartoestand, which survives
 * the dialog, so the fixture empties it before and after each test.
 */
#include "tools/qt/Spaarcalc.h"

#include "framework/GraphBtn.h"
#include "framework/VitLabel.h"
#include "tools/Spaarcalc.h"
#include "tools/qt/tests/CalculatorHulp.h"

namespace {

struct SpaarDialoogTest : CalculatorTest {
    void SetUp() override {
        // The base fixture prepares its part first; the state is emptied after it, so that no
        // values of an earlier test reach the dialog.
        CalculatorTest::SetUp();
        Spaartoestand() = {};
    }
    void TearDown() override {
        CalculatorTest::TearDown();
        Spaartoestand() = {};
    }
};

}  // namespace

TEST_F(SpaarDialoogTest, TheEndCapitalOfTenThousandAtFivePercentOverTenYears) {
    // Counts the times the steps really ran: their checks would otherwise pass unnoticed if a
    // dialog never opened.
    int Binnen = 0;
    Draai<TfrmSparen>([&](TfrmSparen& D) {
        ++Binnen;
        EXPECT_EQ(vq::ansi(D.windowTitle()), "Halvert Spaarcalculator");
        EXPECT_TRUE(D.spbEindkapitaal->Down());
        Vul(D.kgBeginkapitaal, "10000");
        Vul(D.kgRente, "5");
        Vul(D.kgLooptijd, "120");
        // 10,000 x 1.05^10 = 16,288.95.
        EXPECT_EQ(Spaartoestand().Eindkapitaal, 16289);
        EXPECT_EQ(Cel(D.kgEindkapitaal), "16.289");
        EXPECT_FALSE(D.LKAnNiet->isVisible());
        // Inflation 0: the corrected end capital is the end capital.
        EXPECT_EQ(Spaartoestand().EindkapitaalGecorrigeerd, 16289);
    });
    EXPECT_EQ(Binnen, 1);
    // The values stay for the next opening.
    Draai<TfrmSparen>([&](TfrmSparen& D) {
        ++Binnen;
        EXPECT_EQ(Spaartoestand().Beginkapitaal, 10000);
        EXPECT_EQ(Spaartoestand().Looptijd, 120);
        EXPECT_EQ(Cel(D.kgEindkapitaal), "16.289");
    });
    EXPECT_EQ(Binnen, 2);
}

TEST_F(SpaarDialoogTest, EachItemChoiceMovesItsRowDownAndMakesItReadOnlyAndBold) {
    Draai<TfrmSparen>([&](TfrmSparen& D) {
        // Button, row and item number belong together but do not run alike: the end capital stands
        // in row 4 and is item 1, which moves the deposit, the rate and the duration up to 2, 3
        // and 4.
        struct Keuze {
            TSpecBtn* Knop;
            int Rij;
            std::uint8_t Item;
        };
        const Keuze Keuzes[] = {{D.spbbeginkapitaal, 0, 0}, {D.spbSpaarbedrag, 1, 2}, {D.spbRente, 2, 3},
                                {D.spbLooptijd, 3, 4},      {D.spbEindkapitaal, 4, 1}};
        for (const Keuze& K : Keuzes) {
            Klik(K.Knop);
            EXPECT_EQ(Spaartoestand().TeBerekenen, K.Item);
            // Counts the rows that still take input, which close up from the top: with row 1
            // computed, rows 0, 2, 3 and 4 come at 12, 30, 48 and 66, and row 1 at 114.
            int Volgende = 0;
            for (int r = 0; r < TfrmSparen::AantalRijen; ++r) {
                const bool Berekend = r == K.Rij;
                const int Top = Berekend ? 114 : 12 + 18 * Volgende++;
                EXPECT_EQ(D.Opschriften[r]->y(), Top) << K.Rij << " " << r;
                EXPECT_EQ(D.Grids[r]->y(), Top - 3) << K.Rij << " " << r;
                EXPECT_EQ(D.Grids[r]->Kol(0).Readonly(), Berekend) << K.Rij << " " << r;
                EXPECT_EQ(D.Opschriften[r]->FontStijl() == fsBold, Berekend) << K.Rij << " " << r;
            }
            // The units behind rate and duration are separate labels and have to move along with
            // rows 2 and 3.
            EXPECT_EQ(D.LProcent->y(), D.Opschriften[2]->y());
            EXPECT_EQ(D.LMaanden->y(), D.Opschriften[3]->y());
        }
    });
}

TEST_F(SpaarDialoogTest, ReactivationComputesTheEndCapitalAgain) {
    Draai<TfrmSparen>([&](TfrmSparen& D) {
        Klik(D.spbLooptijd);
        EXPECT_EQ(Spaartoestand().TeBerekenen, 4);
        // Another window takes the focus and the dialog gets it back. The messages are processed
        // in between, or the two changes could fall together and no activation would be seen.
        H->activateWindow();
        vq::processMessages();
        D.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&D));
        vq::processMessages();
        // The choice of the duration is dropped, and the end capital is item 1 again, with its
        // cell closed and that of the duration open.
        EXPECT_EQ(Spaartoestand().TeBerekenen, 1);
        EXPECT_TRUE(D.spbEindkapitaal->Down());
        EXPECT_TRUE(D.Grids[4]->Kol(0).Readonly());
        EXPECT_FALSE(D.Grids[3]->Kol(0).Readonly());
    });
}

TEST_F(SpaarDialoogTest, ADurationThatCannotBeReachedShowsTheNotice) {
    Draai<TfrmSparen>([&](TfrmSparen& D) {
        // The end capital is computed until another item is chosen: its cell takes no input.
        Vul(D.kgEindkapitaal, "5000");
        EXPECT_EQ(Spaartoestand().Eindkapitaal, 0);
        // With the duration as the item to compute, the cell of the end capital accepts the same
        // entry it refused just before.
        Klik(D.spbLooptijd);
        Vul(D.kgEindkapitaal, "5000");
        // No deposit: the duration cannot be computed.
        EXPECT_TRUE(D.LKAnNiet->isVisible());
        EXPECT_FALSE(D.Opschriften[3]->isEnabled());
        EXPECT_FALSE(D.Grids[3]->Kol(0).DisplayNul());
        Vul(D.kgSpaarbedrag, "100");
        EXPECT_FALSE(D.LKAnNiet->isVisible());
        // 100 a month from 0 reaches 5,000 in the 50th month.
        EXPECT_EQ(Spaartoestand().Looptijd, 50);
        EXPECT_TRUE(D.Opschriften[3]->isEnabled());
    });
}
