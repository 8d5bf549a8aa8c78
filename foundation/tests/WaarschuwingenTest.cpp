/*
 * Checks the list that collects warnings and tells whether the user may continue. Permission
 * starts as false and is granted by the code that fills the list; adding a message can only take
 * it away. Clearing empties the list and leaves it ready for use.
 */
#include "foundation/Waarschuwingen.h"

#include <gtest/gtest.h>

TEST(Waarschuwingen, NewListAsksAndMayNotContinue) {
    TWarningList l;
    EXPECT_EQ(l.Modus, 0);
    EXPECT_FALSE(l.MagDoorgaan);
    EXPECT_EQ(l.Count(), 0);
}

TEST(Waarschuwingen, OnlyABlockingMessageTakesAwayPermission) {
    TWarningList l;
    l.MagDoorgaan = true;
    l.Toevoegen(2, "let op", "", false, 0, "", 3);
    l.Toevoegen(8, "nog iets", "Persoon#adres", false, 7, "", 4);
    EXPECT_TRUE(l.MagDoorgaan);
    // The messages added with 2 and 8 left the permission alone; this one with 9 withdraws it, and
    // the harmless one after it does not give it back.
    l.Toevoegen(9, "blokkerend", "", false, 0, "", -1);
    EXPECT_FALSE(l.MagDoorgaan);
    l.Toevoegen(2, "daarna", "", false, 0, "", -1);
    EXPECT_FALSE(l.MagDoorgaan);  // for good, until the producer sets it again
    ASSERT_EQ(l.Count(), 4);
    EXPECT_EQ(l.GetWaarschuwing(1).Extra, "Persoon#adres");
    EXPECT_EQ(l.GetWaarschuwing(1).Waarde, 7);
}

TEST(Waarschuwingen, ClearingAndReuse) {
    TWarningList l;
    l.Leegmaken();  // empty: nothing happens
    EXPECT_EQ(l.Count(), 0);
    l.Toevoegen(1, "pagina onbekend", "", true, 0, "0100.00", -1);
    const auto& w = l.GetWaarschuwing(0);
    EXPECT_EQ(w.PaginaIndex, -1);
    EXPECT_EQ(w.Rubriek, "0100.00");
    EXPECT_TRUE(w.Vlag);
    l.Leegmaken();
    EXPECT_EQ(l.Count(), 0);
    l.Toevoegen(3, "opnieuw", "", false, 0, "", 0);
    EXPECT_EQ(l.Count(), 1);
}
