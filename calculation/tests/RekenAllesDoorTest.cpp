#include "calculation/RekenAllesDoor.h"

#include "calculation/tests/SituatieTestHulp.h"
#include "returndata/Specificaties.h"

namespace {

int herberekend = 0;
void TelHerberekening() { ++herberekend; }

std::vector<Int32> afdrukPersonen;
void OnthoudAfdrukPersoon(Int32 p) { afdrukPersonen.push_back(p); }

}  // namespace

class RekenAllesDoorTest : public SituatieTest {
protected:
    void SetUp() override {
        SituatieTest::SetUp();
        herberekend = 0;
        afdrukPersonen.clear();
        HerberekenAangifteHook = &TelHerberekening;
        ZetAfdrukPersoon = &OnthoudAfdrukPersoon;
    }
    void TearDown() override {
        HerberekenAangifteHook = nullptr;
        ZetAfdrukPersoon = nullptr;
        BouwCodeTabel();  // undo the rubric changes of a test
    }
    static TCode& Rubriek(const char* code) { return CodeOp(ZoekCode(code)); }
};

TEST_F(RekenAllesDoorTest, EmptyTableClearsTheRowsAndStillRecalculates) {
    for (auto& rij : Totaaltabel) rij.fill(9);
    Leeftijden = {1, 2, 3};
    VerderePaginas = true;
    RekenAllesDoor();
    for (int rij = 0; rij < 8; ++rij)
        for (int item = 1001; item <= 1800; ++item) ASSERT_EQ(TotaalItem(rij, item), 0);
    EXPECT_EQ(TotaalItem(0, 1000), 2147483647);
    EXPECT_EQ(TotaalItem(1, 1000), 2147483647);
    EXPECT_EQ(TotaalItem(2, 1000), 0);
    EXPECT_FALSE(VerderePaginas);
    EXPECT_EQ(Leeftijden, (std::array<Int32, 3>{0, 0, 0}));
    EXPECT_EQ(herberekend, 1);
    EXPECT_EQ(afdrukPersonen, (std::vector<Int32>{0, 0}));
}

// One card per case, alone in the table. "0410.00" totals amount 3 into 1053; "0340.00" amount 2 into
// 1406. Only active cards count: a card switched off before or during the pass adds nothing.
TEST_F(RekenAllesDoorTest, CardTotallingCountsOnlyActiveCards) {
    struct Geval {
        const char* code;
        const char* letter;
        int kolom;
        Int32 bedrag;
        int16_t status;
        int16_t statusNa;
        int rij, item;
        Int32 totaal;
    };
    const Geval gevallen[] = {
        {"0410.00", "A", 3, 500, 1, 1, 0, 1053, 500},
        {"0410.00", "E", 3, 500, 1, 1, 1, 1053, 500},
        {"0410.00", "C", 3, 500, 1, 1, 4, 1053, 500},
        {"0410.00", "G", 3, 500, 1, 1, 5, 1053, 500},
        {"0410.00", "X", 3, 500, 1, 1, 0, 1053, 500},      // an unknown owner counts as the filer
        {"0410.00", "A", 3, 500, 2, 2, 0, 1053, 500},      // a new card counts once it holds something
        {"0410.00", "A", 3, 500, 0, 0, 0, 1053, 0},        // a free position is not a card
        {"0340.00", "G", 2, 700, 1, 0, 5, 1406, 0},        // switched off in the pass itself
        {"0340.00", "A", 2, 700, 1, 1, 0, 1406, 700},
        {"9999.99", "A", 3, 500, 1, 1, 0, 1053, 0},        // unknown rubric: kept, adds nothing
        {"0410.00", "A", 3, 0, 1, 0, 0, 1053, 0},          // empty card switched off
        {"0410.00", "A", 3, 0, 2, 2, 0, 1053, 0},          // empty new card keeps its status
    };
    for (const auto& g : gevallen) {
        LeegKaartenbak();
        TKaartPositie& pos = NieuweKaart(g.code, g.letter, g.kolom, g.bedrag, g.status);
        TelKaartenOp();
        EXPECT_EQ(pos.Status, g.statusNa) << g.code << " " << g.letter << " " << g.status;
        EXPECT_EQ(TotaalItem(g.rij, g.item), g.totaal) << g.code << " " << g.letter << " " << g.status;
    }
}

TEST_F(RekenAllesDoorTest, ForeignCardOfRubricWithoutDutchColumnIsSwitchedOffAndNotCounted) {
    TKaartPositie& zonder = NieuweKaart("0410.00", "B", 3, 300);
    TKaartPositie& partner = NieuweKaart("0410.00", "F", 3, 40);
    TKaartPositie& eigen = NieuweKaart("0410.00", "A", 3, 5);
    RekenAllesDoor();
    EXPECT_EQ(zonder.Status, KaartVrij);
    EXPECT_EQ(partner.Status, KaartVrij);
    EXPECT_EQ(eigen.Status, KaartInGebruik);
    EXPECT_EQ(TotaalItem(2, 1053), 0);
    EXPECT_EQ(TotaalItem(3, 1053), 0);
    EXPECT_EQ(TotaalItem(0, 1053), 5);
    EXPECT_EQ(herberekend, 1);

    // The same rubric with a Dutch-period column keeps its foreign cards.
    LeegKaartenbak();
    Rubriek("0410.00").Kenmerken = "xCM";
    TKaartPositie& met = NieuweKaart("0410.00", "B", 3, 300);
    RekenAllesDoor();
    EXPECT_EQ(met.Status, KaartInGebruik);
    EXPECT_EQ(TotaalItem(2, 1053), 300);
}

TEST_F(RekenAllesDoorTest, PeriodCardsAndConvertedTexts) {
    TCode& r = Rubriek("0410.00");
    r.Extra1Soort() = 2;
    r.Kolom1Lengte() = 10;
    TKaartPositie& periode = NieuweKaart("0410.00", "A", 3, 1);
    periode.Kaart.VeldA = "0101-3112";
    periode.Kaart.Codeteken = "J";
    TKaartPositie& omgezet = NieuweKaart("0410.00", "A", 3, 1);
    omgezet.Kaart.VeldA = "0103-3103";
    omgezet.Kaart.Conversiemerk = "*";
    omgezet.Kaart.Omschrijving = "Ab\tc\xe9" "defghijklmnop";
    TelKaartenOp();
    EXPECT_EQ(periode.Kaart.Bedrag[0], 366);
    EXPECT_EQ(periode.Kaart.Codeteken, "j");
    EXPECT_EQ(omgezet.Kaart.Bedrag[0], 31);
    EXPECT_EQ(omgezet.Kaart.Omschrijving, "Abcdefghij");
}

// A card total goes no further than what a cell of nine digits holds, 999,999,999 either way, and the count goes on:
// its sum is kept exact meanwhile, so a card that brings it back gives the sum itself. The rubric of the card that
// took it beyond is noted (once per total) for the check before sending; a total within the bound notes nothing.
TEST_F(RekenAllesDoorTest, ATotalBeyondWhatACellHoldsIsHeldAtItsBoundAndNoted) {
    struct Geval {
        const char* Naam;
        std::vector<Int32> Bedragen;
        Int32 Totaal;
        bool Genoteerd;
    } Gevallen[] = {
        {"within", {999'999'000, 999}, 999'999'999, false},
        {"one beyond", {999'999'000, 1'000}, 999'999'999, true},
        {"a file's limit and more", {2'147'483'647, 2'147'483'647, 10'000}, 999'999'999, true},
        {"beyond and back", {2'147'483'647, -2'147'483'000}, 647, true},
        {"below", {-999'999'999, -1}, -999'999'999, true},
        {"three cells typed full", {999'999'999, 999'999'999, 999'999'999}, 999'999'999, true},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        LeegKaartenbak();
        KaartVulteller = 1;
        for (Int32 B : G.Bedragen) NieuweKaart("0410.00", "A", 3, B);
        NieuweKaart("0410.00", "E", 3, 5);
        ASSERT_NO_THROW(TelKaartenOp());
        EXPECT_EQ(TotaalItem(0, 1053), G.Totaal);
        EXPECT_EQ(TotaalItem(1, 1053), 5);
        ASSERT_EQ(KaarttotalenBuitenBereik.size(), G.Genoteerd ? 1u : 0u);
        if (!G.Genoteerd) continue;
        EXPECT_EQ(KaarttotalenBuitenBereik[0].Rij, 0);
        EXPECT_EQ(KaarttotalenBuitenBereik[0].Item, 1053);
        EXPECT_EQ(KaarttotalenBuitenBereik[0].Rubriek, "0410.00");
    }
}

TEST_F(RekenAllesDoorTest, CardMovesBetweenOwnerColumns) {
    TKaartPositie& m = NieuweKaart("0410.00", "A", 3, 1);        // rubric marked "M"
    TKaartPositie& partner = NieuweKaart("0410.00", "E", 3, 1);
    TKaartPositie& leeg = NieuweKaart("0410.00", "A", 3, 0);
    VerplaatsKaartenNaarNLPeriode(0);
    EXPECT_EQ(m.Kaart.Persoonsletter, "C");
    EXPECT_EQ(partner.Kaart.Persoonsletter, "E");
    EXPECT_EQ(leeg.Status, KaartVrij);
    EXPECT_EQ(PersoonsItem(0, 6709), 1);
    VerplaatsKaartenNaarNLPeriode(1);
    EXPECT_EQ(partner.Kaart.Persoonsletter, "G");
    EXPECT_THROW(VerplaatsKaartenNaarNLPeriode(2), rt::ERangeError);

    ZetKaartenTerugNaarPersoon();
    EXPECT_EQ(m.Kaart.Persoonsletter, "A");
    EXPECT_EQ(partner.Kaart.Persoonsletter, "E");

    m.Kaart.Persoonsletter = "C";
    WisNLPeriodeKaarten();
    EXPECT_EQ(m.Status, KaartVrij);
    EXPECT_EQ(partner.Status, KaartInGebruik);
    WisKaartenMetPeriodeM();
    EXPECT_EQ(partner.Status, KaartVrij);
}

// The conversion's moves of foreign-period cards. "0410.00" uses amount 3; "9999.00" is no rubric.
TEST_F(RekenAllesDoorTest, ForeignPeriodCardsMoveToTheWholeYear) {
    struct Geval {
        const char* code;
        const char* letter;
        Int32 bedrag;
        int16_t status;
        const char* letterNa;
        int16_t statusNa;
    } gevallen[] = {
        {"0410.00", "B", 5, KaartInGebruik, "A", KaartInGebruik},
        {"0410.00", "F", 5, KaartInGebruik, "E", KaartInGebruik},
        {"0410.00", "A", 5, KaartInGebruik, "A", KaartInGebruik},
        {"0410.00", "F", 0, KaartInGebruik, "F", KaartVrij},      // not filled: inactive
        {"0410.00", "F", 0, KaartNieuw, "F", KaartNieuw},         // not filled but locked: kept
        {"9999.00", "B", 5, KaartInGebruik, "B", KaartVrij},      // unknown rubric
        {"9999.00", "B", 5, KaartNieuw, "B", KaartNieuw},
    };
    std::vector<TKaartPositie*> kaarten;
    for (const Geval& g : gevallen) kaarten.push_back(&NieuweKaart(g.code, g.letter, 3, g.bedrag, g.status));
    PersoonsItem(0, 6709) = 1;
    PersoonsItem(1, 6709) = 2;
    VerplaatsBuitenlandKaarten();
    for (std::size_t i = 0; i < kaarten.size(); ++i) {
        EXPECT_EQ(kaarten[i]->Kaart.Persoonsletter, gevallen[i].letterNa) << i;
        EXPECT_EQ(kaarten[i]->Status, gevallen[i].statusNa) << i;
    }
    EXPECT_EQ(PersoonsItem(0, 6709), 0);
    EXPECT_EQ(PersoonsItem(1, 6709), 0);
}
