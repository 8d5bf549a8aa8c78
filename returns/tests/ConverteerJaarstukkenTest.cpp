/*
 * Converts a return of last year with the annual accounts of two enterprises and checks what is
 * left of cards, amounts, dates and investments at levels 0 to 2. The example is written as bytes
 * by a separate writer, read by the program and converted in steps; two of the tests also save the
 * result and read it back. Enterprises and cards live in shared tables, so the fixture empties
 * them around each test and registers its hooks before anything is read. An enterprise must be
 * made current with WisselOnderneming before its texts and cards are looked at.
 */
#include "returns/ConverteerJaarstukken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/Meldingen.h"
#include "platform/rt/Bytes.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Investeringen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/ZelStream.h"
#include "returns/Converteerbedragen.h"
#include "returns/tests/BeheerTestHulp.h"
#include "returns/tests/VorigJaarSchrijver.h"

namespace jaarstukconversietest {

namespace fs = std::filesystem;
namespace vj = vorigjaar;

// This year's annual-accounts codes that the tests use, every column shown.
struct JaarstukConversieHooks : TJaarstukHooks {
    // The path handed to the program as the current return; the fixture sets it before each read
    // of last year's file and before each save.
    AnsiString Aangifte;
    AnsiString AangifteBestand() override { return Aangifte; }
    // Codes outside the list are refused after uit has been initialised. The example's cards
    // "020.00" and "999.99" are not in it, and they are missing from every expected result.
    bool HaalJaarstukCode(const AnsiString& code, TCode& uit) override {
        InitCode(uit);
        for (const char* c : {"023.00", "101.00", "401.10", "1110.00", "500.00", "1107.00"})
            if (code == c) {
                uit.Code = code;
                uit.Kolom1Lengte() = 40;
                // The columns count from 1; the loop gives a width to 18 of them.
                for (std::size_t i = 1; i <= 18; ++i) uit.BedragLengte()[i] = 10;
                return true;
            }
        return false;
    }
};

// Each pair is a column and its amount, with columns counted from 1 as in the expected texts
// below.
vj::TKaart JaarstukKaart(const char* code, std::vector<std::pair<int, int32_t>> bedragen, const char* codeteken = "") {
    vj::TKaart k;
    k.Code = code;
    k.Omschrijving = std::string("Kaart ") + code;
    k.Codeteken = codeteken;
    for (const auto& [kolom, bedrag] : bedragen) k.Bedrag[static_cast<std::size_t>(kolom)] = bedrag;
    return k;
}

class JaarstukConversieTest : public beheertest::BeheerMap {
protected:
    void SetUp() override {
        BeheerMap::SetUp();
        RegistreerOndernemingenHooks(&OndernemingenRecords());
        RegistreerJaarstukHooks(&hooks_);
        // The card box is made once for the whole run; later tests find it there and just empty
        // it.
        if (KaartAantal == 0) MaakKaartenbak();
        LeegKaartenbak();
        NieuweAangifte();
        WisVorigeWaardetabel();
        InitPriveInvesteringen();
        ZorgVoorCodeTabel();
    }
    void TearDown() override {
        // The enterprises are cleared while the hooks are still registered. The hooks are taken
        // away next, because hooks_ disappears with the fixture and the program would keep a
        // dangling pointer.
        Ondernemingen.WisAlles();
        RegistreerOndernemingenHooks(nullptr);
        RegistreerJaarstukHooks(nullptr);
        BeheerMap::TearDown();
    }
    AnsiString Pad(const std::string& naam) const { return MapTekst() + "/" + naam; }

    // Jansen with two enterprises: "Eigen zaak" in "Jansen.a20w" (year to 31 December 2019) and "Bakkerij"
    // in "Bakkerij.A20W" (year to 28 February 2019).
    void SchrijfVoorbeeld() {
        vj::TAangifte a;
        a.Kop[3] = "2";
        vj::TPriveKaart gedragen;
        // The filer's own card at 251, so a person card appended by the conversion has to land at
        // 252.
        gedragen.Nummer = 251;
        gedragen.Omschr = "Bus";
        gedragen.Bedrag107 = 500;
        a.Investeringen = {gedragen};
        vj::TOnderneming eigen;
        // The name "*" ties the enterprise to the return's own name: its accounts are in
        // "Jansen.a20w", and after the conversion in "Jansen.a21w".
        eigen.Bestandsnaam = "*";
        eigen.Naam = "Eigen zaak";
        vj::TPriveKaart bijzonder;
        bijzonder.Nummer = 101;
        bijzonder.Omschr = "Schip";
        bijzonder.Bedrag107 = 70;
        bijzonder.Bedrag103 = 5;
        bijzonder.VoorAftrek = 10;
        bijzonder.TotAftrek = 900;
        // The same card with nothing at 107, which the conversion must drop.
        vj::TPriveKaart leeg = bijzonder;
        leeg.Nummer = 102;
        leeg.Omschr = "Nul";
        leeg.Bedrag107 = 0;
        eigen.Bijzondere = {bijzonder, leeg};
        vj::TOnderneming bakkerij;
        // The record spells the extension in small letters while the file on disk is
        // "Bakkerij.A20W", so finding it must not depend on case.
        bakkerij.Bestandsnaam = "Bakkerij.a20w";
        bakkerij.Naam = "Bakkerij";
        a.Ondernemingen = {eigen, bakkerij};
        vj::SchrijfBytes((Map / "Jansen.A20A").string(), a.Bytes());

        vj::TJaarstukken j1;
        j1.Teksten[1] = "01012019";
        j1.Teksten[2] = "31122019";
        j1.Teksten[29] = "2019";
        j1.Teksten[3] = "Eigen zaak";
        // Texts 5 and 33 are filled here so that the test can see them emptied.
        j1.Teksten[5] = "vorig";
        j1.Teksten[33] = "resultaat";
        j1.Blok1022[71] = 123;
        j1.Blok1022[70] = 7;
        j1.Kaarten = {
            JaarstukKaart("401.10", {{1, 11}, {2, 12}, {10, 110}, {11, 111}}),
            JaarstukKaart("1110.00", {{1, 1}, {2, 2}, {3, 30}}),
            JaarstukKaart("020.00", {{1, 5}}),
            JaarstukKaart("023.00", {{1, 9}}, "j"),
            JaarstukKaart("500.00", {{1, 100}, {4, 400}, {5, 500}}),
            JaarstukKaart("101.00", {{1, 1}, {4, 4}}),
            JaarstukKaart("999.99", {{1, 1}}),
        };
        // 50 carried cards and 10 of the year with a deduction left, one without: 60 kept, cut at 350.
        for (int i = 0; i < 50; ++i) {
            vj::TOndernemingsKaart k;
            k.Nummer = static_cast<uint16_t>(301 + i);
            k.Omschr = "Oud " + std::to_string(i);
            // Every one of these cards has a deduction left, from 10 to 59, so all fifty are
            // carried.
            k.VolgAftrek = 10 + i;
            k.VoorAftrek = 100;
            k.Bedrag231 = 20;
            k.TotAftrek = 1000;
            j1.Investeringen.push_back(k);
        }
        // The card that is not kept: its VolgAftrek is not filled in.
        vj::TOndernemingsKaart nul;
        nul.Nummer = 1;
        nul.Omschr = "Geen rest";
        j1.Investeringen.insert(j1.Investeringen.begin(), nul);
        for (int i = 0; i < 10; ++i) {
            vj::TOndernemingsKaart k;
            k.Nummer = static_cast<uint16_t>(2 + i);
            k.Omschr = "Nieuw " + std::to_string(i);
            k.VolgAftrek = 5;
            // Inserted behind the card numbered 1, which keeps the file in number order: 1, 2 to
            // 11, then 301 to 350.
            j1.Investeringen.insert(j1.Investeringen.begin() + 1 + i, k);
        }
        vj::SchrijfBytes((Map / "Jansen.a20w").string(), j1.Bytes());

        vj::TJaarstukken j2;
        // A book year that ends in February: moved on by one year it ends in a leap year, so 28
        // February 2019 must become 29 February 2020.
        j2.Teksten[1] = "01032018";
        j2.Teksten[2] = "28022019";
        j2.Teksten[29] = "2019";
        j2.Teksten[3] = "Bakkerij";
        vj::TOndernemingsKaart oven;
        oven.Nummer = 5;
        oven.Omschr = "Oven";
        oven.VolgAftrek = 300;
        j2.Investeringen = {oven};
        j2.Kaarten = {JaarstukKaart("500.00", {{1, 7}})};
        vj::SchrijfBytes((Map / "Bakkerij.A20W").string(), j2.Bytes());

        hooks_.Aangifte = Pad("Jansen.A20A");
        ASSERT_TRUE(LeesAangifte(Pad("Jansen.A20A"), true));
        ASSERT_EQ(Ondernemingen.Count(), 2);
    }
    // The order matters. The filer's carried investments take their places first, and the annual
    // accounts then append the enterprise's person cards behind them. Level 0 skips the middle
    // step.
    void Converteer(int L) {
        ConverteerAangifteVariabelen(L);
        if (L > 0) ConverteerPriveInvesteringen();
        ConverteerJaarstukken(L);
    }
    void SlaOpEnLeesTerug() {
        hooks_.Aangifte = Pad("Jansen.A21a");
        ASSERT_TRUE(SlaAangifteOp(Pad("Jansen.A21a")));
        // Everything in memory is emptied between saving and reading, so that what the tests see
        // can only come from the files.
        Ondernemingen.WisAlles();
        LeegKaartenbak();
        NieuweAangifte();
        ASSERT_TRUE(LeesAangifte(Pad("Jansen.A21a")));
        ASSERT_EQ(Ondernemingen.Count(), 2);
    }
    // The active cards of the current enterprise: code, letter field and amounts 1-14.
    static std::vector<std::string> Kaarten() {
        std::vector<std::string> uit;
        // Positions run from 1 up to, but not including, the fill counter; positions not in use
        // are passed over.
        for (Int32 n = 1; n < JaarstukKaartVulteller; ++n) {
            const TKaartPositie& pos = JaarstukKaartOp(n);
            if (pos.Status != KaartInGebruik) continue;
            std::string s = pos.Kaart.KaartCode + "/" + pos.Kaart.Conversiemerk + "/" + pos.Kaart.Codeteken + ":";
            for (std::size_t i = 1; i <= 14; ++i) s += std::to_string(pos.Kaart.Bedrag[i]) + ",";
            uit.push_back(s);
        }
        return uit;
    }

    JaarstukConversieHooks hooks_;
};

TEST_F(JaarstukConversieTest, AmountRulesPerCodeGroupAndLevel) {
    // For "401.10" each amount moves three columns on: 1, 2, 10 and 11 become 4, 5, 13 and 14.
    // "1110.00" keeps its 30 of column 3 and repeats it in 4. "500.00" moves column 1 to 3, 4 to 2
    // and 5 to 6, while "101.00" stays in place. "023.00" survives at level 2 alone, and level 0
    // keeps no cards.
    struct Geval {
        int L;
        std::vector<std::string> kaarten;
    } gevallen[] = {
        {0, {}},
        {1,
         {"401.10/*/:0,0,0,11,12,0,0,0,0,0,0,0,110,111,",
          "1110.00/*/:0,0,30,30,0,0,0,0,0,0,0,0,0,0,",
          "500.00/*/:0,400,100,0,0,500,0,0,0,0,0,0,0,0,",
          "101.00/*/:1,0,0,4,0,0,0,0,0,0,0,0,0,0,"}},
        {2,
         {"401.10/*/:0,0,0,11,12,0,0,0,0,0,0,0,110,111,",
          "1110.00/*/:0,0,30,30,0,0,0,0,0,0,0,0,0,0,",
          "023.00/*/:9,0,0,0,0,0,0,0,0,0,0,0,0,0,",
          "500.00/*/:0,400,100,0,0,500,0,0,0,0,0,0,0,0,",
          "101.00/*/:1,0,0,4,0,0,0,0,0,0,0,0,0,0,"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.L);
        // Each level starts from freshly written and read files, since the round before has
        // converted the tables in memory.
        SchrijfVoorbeeld();
        Converteer(g.L);
        SlaOpEnLeesTerug();
        ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
        EXPECT_EQ(Kaarten(), g.kaarten);
        EXPECT_EQ(JaarstukTekst(29), "2020");
        EXPECT_EQ(JaarstukTekst(1), "01012020");
        EXPECT_EQ(JaarstukTekst(2), "31122020");
        EXPECT_EQ(JaarstukTekst(5), "");
        EXPECT_EQ(JaarstukTekst(33), "");
        EXPECT_EQ(WbRegelBedrag(71, 1), 0);
        EXPECT_EQ(WbRegelBedrag(70, 1), 7);
        EXPECT_EQ(BtwControle(501, 1), 0);
        EXPECT_TRUE(Ondernemingen.WisselOnderneming(1));
        EXPECT_EQ(JaarstukTekst(1), "01032019");
        EXPECT_EQ(JaarstukTekst(2), "29022020");
        // The extension in the record follows the year, from "a20w" to "a21w"; a "*" holds no year
        // and stays.
        EXPECT_EQ(Ondernemingen.GetOnderneming(1).Ondernemingsrecord.Bestandsnaam(), "Bakkerij.a21w");
        EXPECT_EQ(Ondernemingen.GetOnderneming(0).Ondernemingsrecord.Bestandsnaam(), "*");
        Ondernemingen.WisAlles();
    }
    EXPECT_TRUE(fs::exists(Map / "Jansen.a21w"));
    EXPECT_TRUE(fs::exists(Map / "Bakkerij.a21w"));
}

TEST_F(JaarstukConversieTest, InvestmentCardsAreCarriedAndCutAtTheLastSlot) {
    SchrijfVoorbeeld();
    Converteer(2);
    SlaOpEnLeesTerug();
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    // The 50 carried cards first, in their order, then none of the year's: the table is full at 350.
    for (int i = 0; i < 50; ++i) {
        const TOndernemingsKaart& k = OndernemingsKaart(301 + i);
        ASSERT_EQ(k.Omschrijving(), "Oud " + std::to_string(i)) << i;
        EXPECT_EQ(k.Nummer(), 301 + i);
        EXPECT_EQ(rt::bytes::getI32(k.Bytes.data() + 123), 120);   // 100 + 20
        EXPECT_EQ(rt::bytes::getI32(k.Bytes.data() + 243), 880);   // what is left, as the enterprise's recalculation finds it: 1000 - 120
        EXPECT_EQ(rt::bytes::getI32(k.Bytes.data() + 207), 1000);
    }
    // The ten cards of the year had numbers 2 to 11. They found no room behind the fifty carried
    // ones and must not stay in their old places either.
    for (int i = 1; i <= 100; ++i) ASSERT_EQ(OndernemingsKaart(i).Omschrijving(), "") << i;
    // The enterprise's person card follows the filer's carried card; the one without an amount at 107 is not.
    EXPECT_EQ(PriveKaart(0, 251).Omschrijving(), "Bus");
    // Appended directly behind "Bus" at 251. "Nul" has no amount at 107, so 253 stays empty.
    const TPriveKaart& schip = PriveKaart(0, 252);
    EXPECT_EQ(schip.Omschrijving(), "Schip");
    EXPECT_EQ(rt::bytes::getI32(schip.Bytes.data() + 107), 70);
    EXPECT_EQ(rt::bytes::getI32(schip.Bytes.data() + 67), 15);      // 10 + 5
    EXPECT_EQ(PriveKaart(0, 253).Omschrijving(), "");
    // After the move to the filer's cards the enterprise keeps no copy, which would count the
    // amount twice.
    for (const TPriveKaart& k : Ondernemingen.GetOnderneming(0).Bijzondere[0]) EXPECT_EQ(k.Omschrijving(), "");
}

TEST_F(JaarstukConversieTest, LevelZeroAppendsNoPersonCards) {
    SchrijfVoorbeeld();
    Converteer(0);
    for (int i = 251; i <= 300; ++i) ASSERT_EQ(PriveKaart(0, i).Omschrijving(), "") << i;
    // The enterprise's person cards are emptied at this level too, although none was appended to
    // the filer's.
    for (const TPriveKaart& k : Ondernemingen.GetOnderneming(0).Bijzondere[0]) EXPECT_EQ(k.Omschrijving(), "");
    // The level emptied the current enterprise's investment cards before; the roll-over of the other
    // enterprise's cards still runs.
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    EXPECT_EQ(OndernemingsKaart(301).Omschrijving(), "");
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    // "Oven" had number 5 and 300 left to deduct, so it moves to the first carried place, 301, and
    // leaves 5 empty.
    EXPECT_EQ(OndernemingsKaart(301).Omschrijving(), "Oven");
    EXPECT_EQ(OndernemingsKaart(5).Omschrijving(), "");
}

TEST_F(JaarstukConversieTest, ASecondConversionChangesNothing) {
    SchrijfVoorbeeld();
    Converteer(2);
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    const std::vector<std::string> voor = Kaarten();
    const AnsiString begin = JaarstukTekst(1);
    Meldingen.clear();
    // Just this step is repeated. It refuses each enterprise with its own message; a second pass
    // would otherwise show as amounts moved again or a begin date in 2021.
    ConverteerJaarstukken(2);
    EXPECT_EQ(Meldingen, (std::vector<std::string>{"Jaarstukken Eigen zaak zijn al geconverteerd!",
                                                   "Jaarstukken Bakkerij zijn al geconverteerd!"}));
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    EXPECT_EQ(Kaarten(), voor);
    EXPECT_EQ(JaarstukTekst(1), begin);
}

TEST(JaarstukConversieDatumTest, FebruaryFollowsTheLeapYears) {
    // Only the last day of February is adapted to the year: the 28th becomes the 29th in 2020, and
    // the 29th becomes the 28th in 2019. Other dates, and texts without a readable year such as
    // "2802" and "2802abcd", come back as they were.
    struct Geval {
        const char* in;
        const char* uit;
    } gevallen[] = {{"28022020", "29022020"}, {"29022019", "28022019"}, {"28022019", "28022019"},
                    {"29022020", "29022020"}, {"31122019", "31122019"}, {"2802", "2802"}, {"2802abcd", "2802abcd"}};
    for (const Geval& g : gevallen) EXPECT_EQ(PasFebruariAan(g.in), g.uit) << g.in;
}

}  // namespace jaarstukconversietest
