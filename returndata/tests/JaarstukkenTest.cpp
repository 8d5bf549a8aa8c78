#include <gtest/gtest.h>

#include <algorithm>

#include "InvesteringVoorbeeld.h"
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
    rubriek.DoosSoort = 3;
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
    EXPECT_EQ(rt::bytes::getI32(r.Bytes.data() + 304), 3);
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

namespace {

TEST(Jaarstukken, TheTotalsLinesShowTheDifferenceOfTheBalanceAndTheProfitBalance) {
    Omgeving o;
    Ondernemingen.NieuweOnderneming();
    Post(21041, 1) = 5;     // assets less liabilities
    Post(21022, 3) = 7;     // the profit balance
    Post(21030, 3) = 99;    // the old-age reserve: no result
    const auto r = NegatieveTotalenRegels();
    ASSERT_GE(r.size(), 7u);
    EXPECT_EQ(r[4], "Verschil      " "         5" "         0" "         0" "         0");
    EXPECT_EQ(r[6], "Resultaat     " "         0" "         7" "         0" "         0");
}

TEST(Jaarstukken, TheScreensBlocksFieldByField) {
    Omgeving o;
    // Block A: records of 14 bytes, three int32 and a one-character text.
    ZetWbRegelBedrag(81, 1, 123456);
    EXPECT_EQ(JaarstukblokAGetalOp(1134), 123456);
    ZetWbRegelBedrag(11, 1, 7);
    EXPECT_EQ(JaarstukblokAGetalOp(154), 7);
    ZetWbRegelBedrag(100, 3, -2);
    EXPECT_EQ(rt::bytes::getI32(&JaarstukblokA[1408]), -2);
    ZetWbRegelSysteem(100, "Lineair");
    EXPECT_EQ(JaarstukblokA[1412], 1);
    EXPECT_EQ(JaarstukblokA[1413], 'L');
    EXPECT_EQ(WbRegelSysteem(100), "L");
    EXPECT_EQ(WbRegelBedrag(100, 3), -2);
    // Block B: rows 501-560 of four int32, row by row.
    ZetBtwControle(504, 1, 500);
    ZetBtwControle(505, 1, 200);
    ZetBtwControle(560, 4, -9);
    EXPECT_EQ(JaarstukblokBGetal(12), 500);
    EXPECT_EQ(JaarstukblokBGetal(16), 200);
    EXPECT_EQ(JaarstukblokBGetal(239), -9);
    // Block C: 30 extended rates.
    ZetBtwTarief(1, 21);
    ZetBtwTarief(30, 9);
    std::array<uint8_t, 10> eenentwintig{};
    rt::bytes::putExtended(eenentwintig.data(), 21);
    EXPECT_TRUE(std::equal(eenentwintig.begin(), eenentwintig.end(), JaarstukblokC.begin()));
    EXPECT_EQ(rt::bytes::getExtended(&JaarstukblokC[290]), 9.0L);
    EXPECT_EQ(BtwTarief(30), 9.0L);
    // Outside the blocks is a programming error.
    EXPECT_THROW(WbRegelBedrag(101, 1), rt::ERangeError);
    EXPECT_THROW(WbRegelBedrag(0, 4), rt::ERangeError);
    EXPECT_THROW(BtwControle(500, 1), rt::ERangeError);
    EXPECT_THROW(BtwControle(561, 1), rt::ERangeError);
    EXPECT_THROW(BtwControle(501, 5), rt::ERangeError);
    EXPECT_THROW(BtwTarief(0), rt::ERangeError);
    EXPECT_THROW(BtwTarief(31), rt::ERangeError);
}

TEST(Jaarstukken, TheVisibilityTableOfTheAgrarianRubrics) {
    Omgeving o;
    const auto bewaard = AgrarischeJaarstukCodes;
    // The codes as the code table's builder fills them; here by hand, in part and out of order.
    for (auto& e : AgrarischeJaarstukCodes) e = TAgrarischeCode{};
    AgrarischeJaarstukCodes[0].Code = "100.00";
    AgrarischeJaarstukCodes[1].Code = "1905.10";
    AgrarischeJaarstukCodes[2].Code = "102.00";
    AgrarischeJaarstukCodes[3].Gebruikt = true;  // an entry without a code loses a stale flag
    bool fout = true;
    EXPECT_FALSE(ZetTabbladVlaggen(fout));
    EXPECT_FALSE(fout);
    EXPECT_FALSE(AgrarischeJaarstukCodes[3].Gebruikt);
    // 1905.10 by its line's first four items, 102.00 by its item.
    JaarstukItem(17492 + 4) = 1;
    EXPECT_FALSE(ZetTabbladVlaggen(fout));
    JaarstukItem(17492 + 3) = 1;
    EXPECT_TRUE(ZetTabbladVlaggen(fout));
    EXPECT_TRUE(fout);  // agrarian data without the agrarian choice
    EXPECT_TRUE(AgrarischeJaarstukCodes[1].Gebruikt);
    JaarstukItem(17631) = 1;
    EXPECT_TRUE(ZetTabbladVlaggen(fout));
    EXPECT_FALSE(fout);
    JaarstukItem(17492 + 3) = 0;
    EXPECT_TRUE(BepaalAgrarischGebruik());  // the choice alone
    EXPECT_TRUE(ZetTabbladVlaggen(fout));
    EXPECT_FALSE(fout);
    JaarstukItem(17627) = 2;
    EXPECT_TRUE(ZetTabbladVlaggen(fout));
    EXPECT_TRUE(AgrarischeJaarstukCodes[2].Gebruikt);
    AgrarischeJaarstukCodes = bewaard;
}

// The per-person results of the investment computation, read from the record's bytes: result slot k is
// the int32 at 308 + 4k, figure f of person p slot 60 + 20p + f, the third row slots 101 and 102.
TEST(Jaarstukken, TheRecordCarriesEachPersonsInvestmentFigures) {
    using namespace investeringvoorbeeld;
    Omgeving o;
    TWbStream& w = Ondernemingen.GetOnderneming(Ondernemingen.NieuweOnderneming());
    VulInvesteringen(w.Bijzondere);
    TOndernemingsrecord& r = w.Ondernemingsrecord;
    for (std::size_t b = 552; b < 720; ++b) r.Bytes[b] = 0xAB;  // the figures of an earlier run
    r.ZetEindvermogen(0, 40000);
    r.ZetPartnertabel(1, 1, 300);
    w.RekenJaarstukkenDoor();
    auto slot = [&](int k) { return rt::bytes::getI32(&r.Bytes[static_cast<std::size_t>(308 + 4 * k)]); };
    std::array<std::array<Int32, 21>, 2> verwacht{};
    for (const Cijfer c : FilerCijfers) verwacht[0][static_cast<std::size_t>(c.figuur)] = c.waarde;
    for (const Cijfer c : PartnerCijfers) verwacht[1][static_cast<std::size_t>(c.figuur)] = c.waarde;
    for (int p = 0; p < 2; ++p)
        for (int f = 1; f <= 20; ++f)
            EXPECT_EQ(slot(60 + 20 * p + f), verwacht[static_cast<std::size_t>(p)][static_cast<std::size_t>(f)])
                << "person " << p << " figure " << f;
    EXPECT_EQ(slot(101), FilerDerdeRij);
    EXPECT_EQ(slot(102), 0);
    // The share screen's fields behind the results stay as the screen stored them.
    EXPECT_EQ(rt::bytes::getI32(&r.Bytes[720]), 40000);
    EXPECT_EQ(rt::bytes::getI32(&r.Bytes[744 + 8 + 4]), 300);
}

}  // namespace
