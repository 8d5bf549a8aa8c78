#include "mainwindow/tests/ZelHoofdFormTest.h"

using OpstartTest = ZelHoofdFormTest;

TEST_F(OpstartTest, RegistersTheSevenScreensInOrder) {
    TZelHoofdForm& H = StartZel();
    ASSERT_EQ(H.SubFormRegister.count(), 7);
    const char* Namen[] = {"Persoon", "Aangifte", "Jaarstukken", "Investeringen", "Aanslagen", "Volgend jaar 2021",
                           "Middeling IB"};
    for (int I = 0; I < 7; ++I) EXPECT_EQ(H.SubFormRegister[I], Namen[I]);
}
