/*
 * Computes the value of a usufruct or a yearly benefit from an amount, the dependency on lives,
 * ages and sex, and checks it after each single entry. Draai opens the dialog and runs the steps
 * on it; every entry recomputes the state behind Kapitalisatietoestand. The checks build on one
 * another within a test, so the order of the entries matters.
 */
#include "tools/qt/bbKapi.h"

#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "tools/FiscVrgt.h"
#include "tools/qt/tests/CalculatorHulp.h"

namespace {

struct KapiDialoogTest : CalculatorTest {
    // Chooses by a real click on the button, so that the group's change handler runs as it does
    // for a user.
    static void Kies(TVitRadioGroup* G, int Index) { Klik(G->Knop(Index)); }
};

}  // namespace

TEST_F(KapiDialoogTest, AUsufructForOneManOfForty) {
    Draai<TFrmKapitalisatie>([&](TFrmKapitalisatie& D) {
        EXPECT_EQ(vq::ansi(D.windowTitle()), "Vruchtgebruik");
        EXPECT_EQ(D.lbUitkering->Caption(), "Volle eigendomswaarde    ");
        Vul(D.kgUitkering, "100000");
        // No dependency chosen: independent of any life, for ever: 24 x 4,000.
        EXPECT_EQ(Kapitalisatietoestand().Uitkomst, 96000);
        Kies(D.ergAfhang, 0);
        // The amount is the full value, of which four per cent is the yield: 100,000 gives 4,000 a
        // year, times 18 is 72,000.
        Vul(D.kgLeeftijd1, "40");
        // Yield 4,000 x factor 18.
        EXPECT_EQ(Kapitalisatietoestand().Uitkomst, 72000);
        EXPECT_FALSE(D.lbLeeftijdAnder->isEnabled());
        EXPECT_FALSE(D.kgLeeftijd2->Actief());
        // A woman counts five years younger: factor 19.
        Kies(D.rgGeslag, 1);
        EXPECT_EQ(Kapitalisatietoestand().Uitkomst, 76000);
        // Until the first death of 40 and 30: the older plus 5, factor 16.
        Kies(D.ergAfhang, 2);
        EXPECT_TRUE(D.lbLeeftijdAnder->isEnabled());
        EXPECT_TRUE(D.kgLeeftijd2->Actief());
        Vul(D.kgLeeftijd2, "30");
        EXPECT_EQ(Kapitalisatietoestand().Uitkomst, 64000);
        Kies(D.rgVruchtOfUitk, 1);
        EXPECT_EQ(D.lbUitkering->Caption(), "Bedrag uitkering per jaar");
    });
}

TEST_F(KapiDialoogTest, EveryShowingStartsAfreshAndKeepsTheModifiedFlag) {
    // Runs with the flag off and on, because a dialog that only cleared it would pass the first
    // case, and one that only set it the second.
    for (bool Vooraf : {false, true}) {
        Gewijzigd = Vooraf;
        Draai<TFrmKapitalisatie>([&](TFrmKapitalisatie& D) {
            const TKapitalisatieToestand& T = Kapitalisatietoestand();
            EXPECT_EQ(T.Bedrag, 0);
            EXPECT_EQ(T.Afhankelijk, "");
            EXPECT_EQ(T.Leeftijd, 0);
            EXPECT_EQ(T.Geslacht, "m");
            EXPECT_EQ(T.VruchtOfUitkering, "v");
            Vul(D.kgUitkering, "5000");
            Kies(D.ergAfhang, 0);
            Vul(D.kgLeeftijd1, "70");
            // Four per cent of 5,000 is 200 a year; the factor at the age of 70 is 8.
            EXPECT_EQ(T.Uitkomst, 200 * 8);
        });
        EXPECT_EQ(Gewijzigd, Vooraf);
    }
    // The flag is shared with other tests and was left on by the second case.
    Gewijzigd = false;
}

TEST_F(KapiDialoogTest, AnOverflowingEntryShowsTheMessageOnceAndKeepsTheOldValue) {
    Draai<TFrmKapitalisatie>([&](TFrmKapitalisatie& D) {
        // Now the amount is itself the yearly sum, no percentage is taken: 1,000 gives 24,000.
        Kies(D.rgVruchtOfUitk, 1);
        Vul(D.kgUitkering, "1000");
        // Earlier messages are dropped, so that the count below is that of the overflowing entry
        // alone. That entry needs 24 times 100,000,000, or 2,400,000,000, where 32 bits end at
        // 2,147,483,647.
        Meldingen.clear();
        // A yearly benefit of a hundred million for ever: 24 times leaves 32 bits.
        Vul(D.kgUitkering, "100000000");
        EXPECT_EQ(Meldingen.size(), 1u);
        if (!Meldingen.empty()) {
            EXPECT_EQ(Meldingen[0].Tekst, "Er is een rekenfout opgetreden doordat een eind- \n\rof tussenresultaat groter is "
                                      "dan toegestaan.\n\rVoer een kleiner getal in.");
        }
        EXPECT_EQ(Kapitalisatietoestand().Bedrag, 1000);
        EXPECT_EQ(Kapitalisatietoestand().Uitkomst, 24000);
        // The cursor stays in the cell that was refused, ready for a smaller number.
        EXPECT_EQ(QApplication::focusWidget(), D.kgUitkering->InplaceEditor());
        // A smaller amount is taken; the dialog may close again.
        Vul(D.kgUitkering, "2000");
        EXPECT_EQ(Kapitalisatietoestand().Uitkomst, 48000);
    });
}
