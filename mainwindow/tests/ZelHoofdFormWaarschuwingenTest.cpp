// The main form's warnings: the check before sending, in review mode, through the product's hook.
#include <string>
#include <tuple>

#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "foundation/UsrData.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "returndata/AangifteTabellen.h"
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

// A birth date the message would send as it stands though it cannot be is refused by the check, and its finding
// leads to the page of the field: the filer's 01-01-9999 to "Aangever", the youngest child's 31-02-2020 to
// "Kind", where the field shows.
TEST_F(ZelWaarschuwingenTest, ABirthDateThatCannotBeIsRefusedAndLeadsToItsField) {
    struct Geval {
        const char* Geboren;
        const char* Kind;
        const char* Melding;
        const char* Sleutel;
        const char* Veld;
    };
    const Geval Gevallen[] = {
        {"01019999", "", "Geboortedatum 01-01-9999 ligt na 2020", "\\Persoon\\Aangever", "kgGebDatum"},
        {"01021970", "31022020", "Geboortedatum jongste kind 31-02-2020 is geen bestaande datum", "\\Persoon\\Kind",
         "kgDatGebKind"}};
    TZelHoofdForm& H = StartMetCompletePersoon();
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Melding);
        PersoonsTekst(0, 10027) = G.Geboren;
        PersoonsTekst(0, 10038) = G.Kind;
        RekenAllesDoor();
        H.BepaalWaarschuwingen();
        EXPECT_FALSE(H.Waarschuwingen.MagDoorgaan);
        const TWaarschuwing* W = nullptr;
        for (int I = 0; I < H.Waarschuwingen.Count(); ++I)
            if (H.Waarschuwingen.GetWaarschuwing(I).Melding == G.Melding) W = &H.Waarschuwingen.GetWaarschuwing(I);
        ASSERT_NE(W, nullptr);
        EXPECT_EQ(W->Soort, 9);
        ASSERT_GE(W->PaginaIndex, 0);
        ASSERT_LT(W->PaginaIndex, H.TocList.Count());
        const AnsiString& Sleutel = H.TocList[W->PaginaIndex]->Sleutel;
        EXPECT_EQ(Sleutel.substr(Sleutel.size() - std::string(G.Sleutel).size()), G.Sleutel);
        // Followed as the warnings list follows a link.
        H.ToonTocNr(W->PaginaIndex);
        vq::processMessages();
        QWidget* Veld = H.findChild<QWidget*>(G.Veld);
        ASSERT_NE(Veld, nullptr);
        EXPECT_TRUE(Veld->isVisible());
    }
}

// A home abroad of 150.000 on "4131.00" that is not among the box-3 assets: the relief is nil, and the
// warnings the user opens name the value that has no tax to relieve.
TEST_F(ZelWaarschuwingenTest, AValueOn4131AboveTheForeignPropertyInBox3IsNamed) {
    TZelHoofdForm& H = StartMetCompletePersoon();
    for (const auto& [Code, Kolom, Bedrag] : {std::tuple{"3010.00", 2, 100000}, std::tuple{"4131.00", 6, 150000}}) {
        TKaartPositie& Pos = KaartOp(KaartVulteller++);
        Pos.Status = KaartInGebruik;
        Pos.Kaart = {};
        Pos.Kaart.KaartCode = Code;
        Pos.Kaart.Persoonsletter = "A";
        Pos.Kaart.Omschrijving = Code == std::string("3010.00") ? "Spaarrekening" : "Huis Spanje";
        Pos.Kaart.Bedrag[static_cast<std::size_t>(Kolom)] = Bedrag;
    }
    RekenAllesDoor();
    EXPECT_EQ(T(BerekeningsVariant[0], 0, 548), 0);
    H.BepaalWaarschuwingen();
    EXPECT_EQ(ZelWaarschuwingTelling(H.Waarschuwingen, "Waarde box 3 bij 4131.00 (150000) hoger dan onroerende "
                                                       "zaken buitenland bij 3050.00 (0): geen aftrek elders "
                                                       "belast over het verschil"),
              1);
}

}  // namespace
