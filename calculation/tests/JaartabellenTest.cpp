#include "calculation/Jaartabellen.h"

#include "calculation/tests/SituatieTestHulp.h"

using JaartabellenTest = SituatieTest;

TEST_F(JaartabellenTest, LossYears) {
    for (int item = 6711; item <= 6718; ++item) PersoonsItem(1, item) = 100;
    PersoonsItem(1, 6713) = -40;
    PersoonsItem(1, 6400) = -5000;
    TotaalItem(1, 1168) = -10;
    TotaalItem(1, 1173) = 4;
    BerekenVerliesJaren(1);
    EXPECT_EQ(PersoonsItem(1, 6719), 5000);
    EXPECT_EQ(PersoonsItem(1, 6713), 0);
    EXPECT_EQ(PersoonsItem(1, 6193), 700 + 5000);
    EXPECT_EQ(TotaalItem(1, 1163), 5700);
    EXPECT_EQ(T(0, 1, 401), 5700);
    EXPECT_EQ(T(0, 1, 678), 0);
    EXPECT_EQ(VerliesJaren[1][9][0], 5000);
    EXPECT_EQ(VerliesJaren[1][1][0], 100);
    EXPECT_EQ(Jaarlabels[0][0], 2011);
    EXPECT_EQ(Jaarlabels[1][8], 2028);
    PersoonsItem(1, 6400) = 300;
    BerekenVerliesJaren(1);
    EXPECT_EQ(PersoonsItem(1, 6719), 0);
}

TEST_F(JaartabellenTest, NamedAmountRows) {
    auto zet = [](int rij, std::array<const char*, 4> teksten, Int32 a2, Int32 a4, const char* code) {
        TNaamBedragRegel r;
        for (int i = 0; i < 4; ++i) r.Tekst[i] = teksten[i];
        r.Bedrag[1] = a2;
        r.Bedrag[3] = a4;
        r.Code = code;
        SchrijfNaamBedragRegel(r, NaamBedragRegels[0][rij]);
    };
    zet(0, {"Naam", "Plaats", "weg", "1234"}, 100, 500, "j");
    zet(1, {"", "", "", ""}, 0, 300, "j");              // amounts only: in use, not complete
    zet(2, {"Naam", "Plaats", "", "99"}, 900, 500, "j");
    zet(3, {"Naam", "Plaats", "", "99"}, 0, 70, "n");
    NaamBedragAantal[0] = 0;
    VerwerkNaamBedragRegels(0);
    EXPECT_EQ(NaamBedragAantal[0], 1);
    EXPECT_EQ(PersoonsItem(0, 6416), 4);
    EXPECT_EQ(PersoonsItem(0, 6413), 3);
    EXPECT_EQ(TotaalItem(0, 1207), 3);
    EXPECT_EQ(PersoonsItem(0, 6414), 500 + 500 + 70);
    EXPECT_EQ(PersoonsItem(0, 6415), 400);
    const TNaamBedragRegel eerste = LeesNaamBedragRegel(NaamBedragRegels[0][0]);
    EXPECT_EQ(eerste.Resultaat, 400);
    EXPECT_EQ(eerste.Tekst[2], "");
    EXPECT_TRUE(eerste.Volledig);
    EXPECT_TRUE(NaamBedragRegels[0][1].Gevuld());
    EXPECT_FALSE(LeesNaamBedragRegel(NaamBedragRegels[0][1]).Volledig);
    EXPECT_EQ(NaamBedragRegels[0][5].Persoon(), 0);
    NaamBedragAantal[1] = 51;
    VerwerkNaamBedragRegels(1);
    EXPECT_EQ(NaamBedragAantal[1], 50);
    EXPECT_EQ(NaamBedragRegels[1][49].Persoon(), 1);
}

TEST_F(JaartabellenTest, NamedAmountRowFromStrayBytes) {
    // A row as a damaged file may hold it: 'x' in every byte, then text 1 with a length byte of 200,
    // texts 2-4 of lengths 3, 7 and 2, the amounts 7, 100, 9 and 500, a code length byte of 5 before
    // the "j". The recalculation leaves it as a read and a write of the row: text 1 cut to 40, zero after
    // every text, text 3 cleared, amount 1 = amount 4 = 500, result 500 - 100 = 400, code "j".
    uint8_t* b = NaamBedragRegels[0][0].Bytes.data();
    std::memset(b, 'x', TPerceel::Grootte);
    b[0] = 200;
    b[41] = 3;
    b[82] = 7;
    b[123] = 2;
    const Int32 bedragen[4] = {7, 100, 9, 500};
    for (int i = 0; i < 4; ++i) rt::bytes::putI32(b + 168 + 4 * i, bedragen[i]);
    b[188] = 5;
    b[189] = 'j';
    // The next row overflows its in-use test (2147483647 + 1): the run stops there and leaves it as it was.
    uint8_t* volgende = NaamBedragRegels[0][1].Bytes.data();
    rt::bytes::putI32(volgende + 168 + 12, 2147483647);
    rt::bytes::putI32(volgende + 168 + 4, 1);
    const TPerceel volgendeVoor = NaamBedragRegels[0][1];
    EXPECT_ANY_THROW(VerwerkNaamBedragRegels(0));

    TNaamBedragRegel verwacht;
    verwacht.Tekst = {AnsiString(40, 'x'), "xxx", "", "xx"};
    verwacht.Bedrag = {500, 100, 9, 500};
    verwacht.Resultaat = 400;
    verwacht.Code = "j";
    verwacht.InGebruik = verwacht.Volledig = true;
    TPerceel record;
    SchrijfNaamBedragRegel(verwacht, record);
    EXPECT_EQ(NaamBedragRegels[0][0].Bytes, record.Bytes);
    EXPECT_EQ(PersoonsItem(0, 6414), 500);
    EXPECT_EQ(PersoonsItem(0, 6415), 400);
    EXPECT_EQ(NaamBedragRegels[0][1].Bytes, volgendeVoor.Bytes);
}

// No rubric feeds the landlord levy's totals 1441 and 1442 (the code table's test shows it): every return's
// levy is 0, whatever the deferment register left in the block, and its text shows zeros.
TEST_F(JaartabellenTest, TenTimesTheAverage) {
    for (int p = 0; p <= 1; ++p) {
        for (int item = 6008; item <= 6011; ++item) PersoonsItem(p, item) = 99;
        BerekenTienMaalGemiddelde(p);
        for (int item = 6008; item <= 6011; ++item) EXPECT_EQ(PersoonsItem(p, item), 0) << p << " " << item;
        EXPECT_EQ(TienMaalTekst[p], "Over som -/- 10x gemiddelde waarde = " + IntMetPunten(0, 10) +
                                        " is verschuldigd " + IntMetPunten(0, 10));
    }
}

TEST_F(JaartabellenTest, CardsOfRubric1110) {
    auto kaart = [](const char* letter, Int32 eerste, Int32 tweede, const char* periode) {
        TKaartPositie& pos = KaartOp(KaartVulteller++);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = "1110.00";
        pos.Kaart.Persoonsletter = letter;
        pos.Kaart.Bedrag[1] = eerste;
        pos.Kaart.Bedrag[2] = tweede;
        pos.Kaart.VeldA = periode;
    };
    kaart("A", 10, 20, "0101-3112");
    kaart("E", 99, 98, "0101-3112");
    kaart("A", 0, 30, "0101-3006");
    kaart("A", 40, 50, "0107-3112");
    ZoekKaart1110(0);
    EXPECT_EQ(Loonkaart1110[0].Kaart1110Bedrag, 40);
    EXPECT_EQ(Loonkaart1110[0].Kaart1110Eindejaar, 50);
    EXPECT_EQ(Present_Kaart.Bedrag[1], 40);  // the iterator leaves the person's last card current
    ZoekKaart1110(1);
    EXPECT_EQ(Loonkaart1110[1].Kaart1110Bedrag, 99);
    EXPECT_EQ(Present_Kaart.Bedrag[1], 99);

    // The loss step finds both persons' cards in one walk: the same figures, and the partner's last
    // card current at its end. A partner without such cards leaves the filer's last card current.
    Loonkaart1110 = {};
    VerrekenVerliezen();
    EXPECT_EQ(Loonkaart1110[0].Kaart1110Bedrag, 40);
    EXPECT_EQ(Loonkaart1110[0].Kaart1110Eindejaar, 50);
    EXPECT_EQ(Loonkaart1110[1].Kaart1110Bedrag, 99);
    EXPECT_EQ(Loonkaart1110[1].Kaart1110Eindejaar, 98);
    EXPECT_EQ(Present_Kaart.Bedrag[1], 99);
    KaartOp(2).Status = KaartVrij;
    VerrekenVerliezen();
    EXPECT_EQ(Loonkaart1110[1].Kaart1110Bedrag, 0);
    EXPECT_EQ(Present_Kaart.Bedrag[1], 40);
}
