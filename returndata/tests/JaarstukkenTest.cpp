#include <gtest/gtest.h>

#include "TestJaarstukken.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"

using namespace testjaarstukken;

namespace {

TEST(Jaarstukken, ClearingLeavesTheStartValues) {
    Omgeving o;
    VulJaarstukken(4);
    WisJaarstukken();
    EXPECT_EQ(JaarstukTekst(0), "1");
    EXPECT_EQ(JaarstukTekst(1), "01012020");
    EXPECT_EQ(JaarstukTekst(2), "31122020");
    EXPECT_EQ(JaarstukTekst(3), "");
    EXPECT_EQ(JaarstukItem(17000), 2147483647);
    EXPECT_EQ(Post(21200, 6), 0);
    EXPECT_EQ(HuidigSlotA, 1);
}

TEST(Jaarstukken, EmptyingTheCardTableClearsEveryCardHandedOut) {
    Omgeving o;
    for (Int32 n : {1, 900, 1600}) {
        JaarstukKaartOp(n).Status = KaartInGebruik;
        JaarstukKaartOp(n).Kaart.KaartCode = "1301.00";
    }
    LeegWbKaartenbak();
    EXPECT_EQ(JaarstukKaartVulteller, 1);
    for (const TKaartPositie& k : Jaarstukkaarten) EXPECT_EQ(k, TKaartPositie{});
    JaarstukKaartOp(1500).Kaart.Omschrijving = "hoog";
    LeegWbKaartenbak();
    JaarstukKaartOp(2).Kaart.Omschrijving = "laag";
    LeegWbKaartenbak();
    for (const TKaartPositie& k : Jaarstukkaarten) EXPECT_EQ(k, TKaartPositie{});
}

TEST(Jaarstukken, CardsAddUpIntoTheItemsOfTheirRubric) {
    Omgeving o;
    struct Stub : JaarstukStub {
        int kaarten = 0, geheel = 0;
        void BerekenJaarstukKaart(char) override { ++kaarten; }
        void BerekenJaarstukken() override { ++geheel; }
    } stub;
    TCode rubriek;
    InitCode(rubriek);
    rubriek.Code = "1301.00";
    rubriek.Items[2] = 17204;
    rubriek.Items[5] = 17210;
    stub.codes["1301.00"] = rubriek;
    RegistreerJaarstukHooks(&stub);
    LeegWbKaartenbak();
    // No cards: every item 0, and the screens' calculation does not run.
    JaarstukItem(17500) = 9;
    TelWbKaartenOp();
    EXPECT_EQ(JaarstukItem(17500), 0);
    EXPECT_EQ(JaarstukItem(17000), 2147483647);
    EXPECT_EQ(stub.geheel, 0);
    for (Int32 n = 1; n <= 3; ++n) {
        TKaartPositie& k = JaarstukKaartOp(n);
        k.Kaart.KaartCode = n == 3 ? "9999.00" : "1301.00";  // the third rubric is not in the table
        k.Kaart.Bedrag[2] = 10 * n;
        k.Kaart.Bedrag[5] = n;
        k.Status = KaartInGebruik;
    }
    JaarstukKaartVulteller = 4;
    TelWbKaartenOp();
    EXPECT_EQ(JaarstukItem(17204), 30);
    EXPECT_EQ(JaarstukItem(17210), 3);
    EXPECT_EQ(stub.kaarten, 2);
    EXPECT_EQ(stub.geheel, 1);
    RegistreerJaarstukHooks(&o.stub);
}

TEST(Jaarstukken, AFullCardTableTakesNoCard) {
    Omgeving o;
    LeegWbKaartenbak();
    VoegJaarstukKaartToe("0110.00", 5, 0, "Eerste", false);
    ASSERT_EQ(JaarstukKaartVulteller, 2);
    EXPECT_EQ(JaarstukKaartOp(1).Kaart.Bedrag[4], 5);
    EXPECT_EQ(JaarstukKaartOp(1).Kaart.Omschrijving, "Eerste");
    EXPECT_EQ(JaarstukKaartOp(1).Kaart.Conversiemerk, "*");
    VoegJaarstukKaartToe("0110.00", 0, 0, "leeg", false);
    VoegJaarstukKaartToe("", 5, 0, "geen code", false);
    EXPECT_EQ(JaarstukKaartVulteller, 2);
    // Cards 1-1599 in use: the next one is refused and nothing is stored.
    JaarstukKaartVulteller = JaarstukKaartAantal;
    EXPECT_THROW(
        {
            try {
                VoegJaarstukKaartToe("0110.00", 5, 6, "te veel", false);
            } catch (const rt::Exception& e) {
                EXPECT_STREQ(e.what(), "De kaartenbak zit vol");
                throw;
            }
        },
        rt::Exception);
    EXPECT_EQ(JaarstukKaartVulteller, JaarstukKaartAantal);
    EXPECT_EQ(JaarstukKaartOp(JaarstukKaartAantal).Status, KaartVrij);
    EXPECT_TRUE(JaarstukKaartOp(JaarstukKaartAantal).Kaart.KaartCode.empty());
}

TEST(Jaarstukken, KindThreeRubricsFillOtherColumns) {
    Omgeving o;
    TCode rubriek;
    InitCode(rubriek);
    rubriek.Code = "0500.00";
    rubriek.Rekensoort = 3;
    for (int k : {1, 4, 10, 13}) rubriek.Kolomwijdtes[k] = 10;
    o.stub.codes["0500.00"] = rubriek;
    LeegWbKaartenbak();
    VoegJaarstukKaartToe("0500.00", 1, 2, "x", false);
    VoegJaarstukKaartToe("0500.00", 3, 4, "x", true);
    EXPECT_EQ(JaarstukKaartOp(1).Kaart.Bedrag[1], 1);
    EXPECT_EQ(JaarstukKaartOp(1).Kaart.Bedrag[4], 2);
    EXPECT_EQ(JaarstukKaartOp(2).Kaart.Bedrag[10], 3);
    EXPECT_EQ(JaarstukKaartOp(2).Kaart.Bedrag[13], 4);
    EXPECT_EQ(JaarstukKaartOp(2).Kaart.Omschrijving, "");
    Int32 i = 0;
    ASSERT_TRUE(ZoekJaarstukKaart(i, "0500.00"));
    EXPECT_EQ(i, 1);
    ASSERT_TRUE(ZoekJaarstukKaart(i, "0500.00"));
    EXPECT_EQ(i, 2);
    EXPECT_EQ(HuidigeKaart.Bedrag[10], 3);
    EXPECT_FALSE(ZoekJaarstukKaart(i, "0500.00"));
}

TEST(Jaarstukken, LeapDaysAreNormalised) {
    struct Geval { const char* in; const char* uit; };
    for (const Geval g : {Geval{"28022020", "29022020"}, Geval{"29022021", "28022021"}, Geval{"2802202", "2802202"},
                          Geval{"28022021", "28022021"}, Geval{"2902xxxx", "2902xxxx"}})
        EXPECT_EQ(NormaliseerJaarstukDatum(g.in), g.uit) << g.in;
}

TEST(Jaarstukken, TheRecordGetsTheResultsOfTheRecalculation) {
    Omgeving o;
    const Int32 i = Ondernemingen.NieuweOnderneming();
    TWbStream& w = Ondernemingen.GetOnderneming(i);
    struct Geval { const char* begin; const char* eind; Int32 slot56; };
    for (const Geval g : {Geval{"01012019", "31122020", 0}, Geval{"01012020", "31122021", 10},
                          Geval{"01072020", "30062020", 100}}) {
        JaarstukTekst(1) = g.begin;
        JaarstukTekst(2) = g.eind;
        w.RekenJaarstukkenDoor();
        EXPECT_EQ(w.Ondernemingsrecord.Resultaat(56), g.slot56) << g.begin << " " << g.eind;
    }
    JaarstukTekst(0) = "3";
    JaarstukTekst(13) = "4";
    JaarstukTekst(3) = "Maatschap";
    JaarstukTekst(41) = "123456789";
    w.Ondernemingsrecord.ZetKeuze1("j");
    w.Ondernemingsrecord.ZetEigenaarLetter("b");
    w.RekenJaarstukkenDoor();
    const TOndernemingsrecord& r = w.Ondernemingsrecord;
    EXPECT_EQ(r.Rechtsvormcode(), "SV");
    EXPECT_EQ(r.Rechtsvormsoort(), 34);
    EXPECT_EQ(r.Naam(), "Maatschap");
    EXPECT_EQ(r.Keuze1(), "a");
    EXPECT_EQ(r.Eigenaar(), 2);
    EXPECT_EQ(r.Resultaat(10), 1);  // no valid RSIN
    EXPECT_EQ(r.Getal(304), 3);
    EXPECT_EQ(r.Soortcode(), "1");
}

TEST(Jaarstukken, NegativeTotalsAreShownInTheResultsWindow) {
    Omgeving o;
    const Int32 i = Ondernemingen.NieuweOnderneming();
    Post(21020, 1) = 1000;
    Post(21020, 3) = 900;
    Ondernemingen.GetOnderneming(i).Ondernemingsrecord.ZetResultaat(14, 1);  // a negative intangible asset
    ToonNegatieveTotalen();
    EXPECT_EQ(o.stub.resultaatTitel, "Overzicht jaarstukken");
    const auto& r = o.stub.resultaatRegels;
    ASSERT_GE(r.size(), 9u);
    EXPECT_EQ(r[0], std::string(14, ' ') + "            Dit jaar          Vorig jaar");
    EXPECT_EQ(r[2], "Activa        " "      1000" "       900" "         0" "         0");
    EXPECT_EQ(r[5], "");
    EXPECT_EQ(r[6], "Resultaat     " "         0" "         0" "         0" "         0");
    ASSERT_EQ(r.size(), 9u);
    EXPECT_EQ(r[8], "Negatief totaal bij: immateriele vaste activa");
}

TEST(Jaarstukken, SlotListAIsTidied) {
    Omgeving o;
    JaarstuklijstA = {};
    for (int s : {0, 1}) {
        uint8_t* b = JaarstuklijstA[static_cast<std::size_t>(s)].Bytes.data();
        rt::bytes::putShortString(b, 40, "a");
        if (s == 0)
            for (std::size_t off : {41u, 82u, 123u}) rt::bytes::putShortString(b + off, 40, "x");
        rt::bytes::putShortString(b + 146, 1, "j");
    }
    rt::bytes::putI32(JaarstuklijstA[2].Bytes.data() + 180, 7);
    HuidigSlotA = 99;
    RuimJaarstuklijstAOp();
    EXPECT_EQ(HuidigSlotA, 50);
    EXPECT_TRUE(JaarstuklijstA[0].Gevuld());
    EXPECT_TRUE(JaarstuklijstA[1].Gevuld());
    EXPECT_TRUE(JaarstuklijstA[2].Gevuld());
    EXPECT_FALSE(JaarstuklijstA[3].Gevuld());
    EXPECT_EQ(JaarstuklijstA[0].Bytes[191], 1);
    EXPECT_EQ(JaarstuklijstA[1].Bytes[191], 0);
    EXPECT_EQ(JaarstukItem(17627), 1);
    EXPECT_EQ(JaarstukTekst(10), "j");
    EXPECT_EQ(rt::bytes::getI32(JaarstuklijstA[2].Bytes.data() + 168), 7);
}

}  // namespace

namespace {

TEST(Jaarstukken, AnAmountWithoutADescribedCardOfItsRubric) {
    Omgeving o;
    TCode rubriek;
    InitCode(rubriek);
    rubriek.Code = "1301.00";
    o.stub.codes["1301.00"] = rubriek;
    LeegWbKaartenbak();
    TKaartPositie& k = JaarstukKaartOp(1);
    k.Kaart.KaartCode = "1301.00";
    k.Status = KaartInGebruik;
    JaarstukKaartVulteller = 2;
    EXPECT_FALSE(o.stub.RubriekZonderOmschrijving(0, "1301.00"));
    EXPECT_FALSE(o.stub.RubriekZonderOmschrijving(10, "1399.00"));  // not in the code table
    EXPECT_TRUE(o.stub.RubriekZonderOmschrijving(10, "1301.00"));
    k.Kaart.Omschrijving = "Goodwill";
    EXPECT_FALSE(o.stub.RubriekZonderOmschrijving(10, "1301.00"));
}

}  // namespace
