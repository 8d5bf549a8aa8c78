// The main form's warnings: the check before sending, in review mode, through the product's hook.
#include "foundation/UsrData.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "returndata/Persoonsgegevens.h"

namespace {

struct ZelWaarschuwingenTest : ZelHoofdFormTest {
    std::function<void(TZelHoofdForm&)> VorigeHook;
    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        VorigeHook = ZelHoofdFormHooks().VerzamelProductWaarschuwingen;
        RegistreerHoofdActies();
    }
    void TearDown() override {
        ZelHoofdFormTest::TearDown();
        ZelHoofdFormHooks().VerzamelProductWaarschuwingen = VorigeHook;
    }
    static int ZelWaarschuwingTelling(const TWarningList& L, const std::string& Melding) {
        int N = 0;
        for (int I = 0; I < L.Count(); ++I) N += L.GetWaarschuwing(I).Melding == Melding;
        return N;
    }
};

TEST_F(ZelWaarschuwingenTest, MissingSurnameBlocksTheFilersPageUntilItIsTyped) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = StartZel();
    Nieuw.push_back([](TfrmNieuw& D) { TypNaam(D, "Jansen"); });
    ASSERT_TRUE(H.NieuwBestand());
    PersoonsTekst(0, 10021).clear();
    Gewijzigd = false;
    H.BepaalWaarschuwingen();
    EXPECT_EQ(ZelWaarschuwingTelling(H.Waarschuwingen, "Achternaam invullen"), 1);
    EXPECT_FALSE(H.Waarschuwingen.MagDoorgaan);
    Int32 Index = -1;
    ASSERT_TRUE(H.ZoekTocRecOpSleutel("\\Persoon\\Aangever", Index));
    EXPECT_EQ(H.TocList[Index]->StatusAangever, 9);
    // A warnings refresh does not make the return ask to be saved.
    EXPECT_FALSE(Gewijzigd);

    PersoonsTekst(0, 10021) = "Jansen";
    H.BepaalWaarschuwingen();
    EXPECT_EQ(ZelWaarschuwingTelling(H.Waarschuwingen, "Achternaam invullen"), 0);
    EXPECT_FALSE(Gewijzigd);
}

}  // namespace
