#include <gtest/gtest.h>

#include <filesystem>

#include "JaarstukTestHulp.h"
#include "jaarstukken/JaarstukTotalen.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/ZelStream.h"

using namespace jaarstuktest;
using rt::AnsiString;
using rt::Int32;
using A6 = std::array<Int32, 6>;

namespace {

// Cards of five rubrics: goodwill (two lines, one with a negative start), a building in own use, the
// cost-equalisation reserve, two withdrawals of 035.00 (one because of cessation) and two lines of the
// reinvestment reserve's specification (one without its year).
void VoerKaartenIn() {
    JaarstukTekst(wbtekst::Naam) = "Bakkerij De Korrel";
    VoegKaartToe({"301.00", {{4, 10000}, {1, -500}, {2, 12000}}});
    VoegKaartToe({"301.00", {{4, 3000}, {2, -14000}}});
    VoegKaartToe({"401.20", {{1, 200000}, {2, -10000}, {4, 210000}, {7, 250000}, {8, 20000}, {9, 50000},
                             {10, 10000}, {11, 1000}, {13, 9000}}});
    VoegKaartToe({"1107.00", {{4, 5000}, {1, 1000}, {2, 500}}});
    VoegKaartToe({"035.00", {{3, 4000}}, "Auto", "", "j"});
    VoegKaartToe({"035.00", {{3, 600}}, "Laptop", "", "n"});
    VoegKaartToe({"1110.50", {{2, 30000}, {3, 20000}}, "Pand", "2018"});
    VoegKaartToe({"1110.50", {{2, 5000}}, "Machine", ""});
}

TEST(JaarstukBerekening, CardsOfFiveRubricsReachTheItemsPostsRecordAndTotalsLines) {
    Omgeving o;
    VoerKaartenIn();
    TWbStream& w = Ondernemingen.HuidigeOnderneming();
    w.RekenJaarstukkenDoor();

    // 301.00: 10000 + 3000 this year, -500 correction; 12000 - 14000 last year. Fiscal: 12500 and -2000.
    EXPECT_EQ(RegelItems(17006), (A6{13000, -500, 12500, -2000, 0, -2000}));
    // 401.20: fiscal end 200000 - 10000, begin 210000; depreciation 10000 + 1000 and last year 9000.
    EXPECT_EQ(RegelItems(17864), (A6{200000, -10000, 190000, 210000, 0, 210000}));
    EXPECT_EQ(RegelItems(17870), (A6{10000, 1000, 11000, 9000, 0, 9000}));
    EXPECT_EQ(RegelItems(17861)[0], 250000);
    EXPECT_EQ(RegelItems(17861)[2], 50000);
    // 1107.00: 5000 + 1000 - 500.
    EXPECT_EQ(JaarstukItem(17177), 5500);
    // 035.00: 4600 withdrawn, 4000 of it because of cessation; 600 other withdrawals.
    EXPECT_EQ(JaarstukItem(17613), 4600);
    EXPECT_EQ(JaarstukItem(17614), 4000);
    EXPECT_EQ(JaarstukItem(17615), 600);
    EXPECT_EQ(JaarstukItem(17642), 600);
    EXPECT_EQ(JaarstukTekst(wbtekst::OverigBijStaken), "j");
    EXPECT_EQ(JaarstukItem(17621), 1);
    EXPECT_EQ(JaarstukItem(17632), 1);  // cessation without a date
    // 1110.50: the gains, and one incomplete line.
    EXPECT_EQ(JaarstukItem(17697), 35000);
    EXPECT_EQ(JaarstukItem(17698), 20000);
    EXPECT_EQ(JaarstukItem(17699), 1);

    EXPECT_EQ(PostBedragen(21001), (A6{13000, -500, 12500, -2000, 0, -2000}));
    EXPECT_EQ(PostBedragen(21002), (A6{200000, -10000, 190000, 210000, 0, 210000}));
    EXPECT_EQ(PostBedragen(21020), (A6{213000, -10500, 202500, 208000, 0, 208000}));
    EXPECT_EQ(PostBedragen(21026), (A6{0, 5500, 5500, 0, 5000, 5000}));
    EXPECT_EQ(WbReserveMutaties[0], 500);
    // Capital: 21033 amount 2 = 21049 amount 2 - 21031 amount 2 = -10500 - 5500; amount 5 = 0 - 5000.
    EXPECT_EQ(PostBedragen(21033), (A6{0, -16000, -16000, 0, -5000, -5000}));
    EXPECT_EQ(PostBedragen(21032), (A6{0, 0, -5500, 0, 0, -5000}));
    EXPECT_EQ(PostBedragen(21035), (A6{0, -10500, -10500, 0, 0, 0}));
    EXPECT_EQ(PostBedragen(21021), (A6{0, -10500, -10500, 0, 0, 0}));
    EXPECT_EQ(PostBedragen(21041), (A6{213000, 0, 213000, 208000, 0, 208000}));
    // The depreciation of the building is the only cost: the result is its negative.
    EXPECT_EQ(PostBedragen(21015), (A6{10000, 1000, 11000, 9000, 0, 9000}));
    EXPECT_EQ(PostBedragen(21022), (A6{-10000, -1000, -11000, -9000, 0, -9000}));
    EXPECT_EQ(JaarstukItem(17464), 11000);
    EXPECT_EQ(JaarstukItem(17467), 9000);
    EXPECT_EQ(WbRegelBedrag(62, 1), 250000);
    EXPECT_EQ(WbRegelBedrag(62, 3), 50000);

    const TOndernemingsrecord& r = w.Ondernemingsrecord;
    EXPECT_EQ(r.Naam(), "Bakkerij De Korrel");
    EXPECT_EQ(r.Resultaat(0), 1);     // cessation
    EXPECT_EQ(r.Resultaat(1), 1000);  // addition to the equalisation reserve
    EXPECT_EQ(r.Resultaat(2), 500);   // its release, at most 5000 + 1000
    EXPECT_EQ(r.Resultaat(3), 0);     // the building has its ground value
    EXPECT_EQ(r.Resultaat(14), 1);    // goodwill negative at the start
    EXPECT_EQ(r.Resultaat(21), 1);
    EXPECT_EQ(r.Resultaat(22), 1);
    EXPECT_EQ(r.Resultaat(34), 1);  // 35000 in the specification, no reinvestment reserve in the balance
    EXPECT_EQ(r.Resultaat(35), 1);
    EXPECT_EQ(rt::bytes::getI32(r.Bytes.data() + 272), 208000);
    EXPECT_EQ(rt::bytes::getI32(r.Bytes.data() + 276), 202500);
    EXPECT_EQ(rt::bytes::getI32(r.Bytes.data() + 284), -10500);
    EXPECT_EQ(rt::bytes::getI32(r.Bytes.data() + 244), -10500);
    EXPECT_EQ(rt::bytes::getI32(r.Bytes.data() + 248), 5500);
    EXPECT_EQ(rt::bytes::getI32(r.Bytes.data() + 296), -9000);
    EXPECT_EQ(rt::bytes::getI32(r.Bytes.data() + 300), -11000);

    const auto regels = NegatieveTotalenRegels();
    const std::vector<AnsiString> verwacht = {
        std::string(14, ' ') + "            Dit jaar          Vorig jaar",
        std::string(14, ' ') + "      Comm   Fiscaal      Comm   Fiscaal",
        "Activa        " "    213000" "    202500" "    208000" "    208000",
        "Passiva       " "         0" "    -10500" "         0" "         0",
        "Verschil      " "    213000" "    213000" "    208000" "    208000",
        "",
        "Resultaat     " "    -10000" "    -11000" "     -9000" "     -9000",
        "",
        "Negatief totaal bij: immateriele vaste activa",
    };
    EXPECT_EQ(regels, verwacht);
}

// A return as a new one leaves it, with the enterprise list of the return file and one enterprise
// current, linked as the new-annual-accounts dialog leaves it.
TWbStream& NieuweAangifteMetOnderneming() {
    RegistreerRekenHooks(nullptr);
    RegistreerNotitieHooks(nullptr);
    RegistreerOndernemingenHooks(&OndernemingenRecords());
    if (KaartAantal == 0) MaakKaartenbak();
    LeegKaartenbak();
    NieuweAangifte();
    WisAlles();
    Ondernemingen.NieuweOnderneming();
    TWbStream& w = Ondernemingen.HuidigeOnderneming();
    w.Bestandsstatus = BestandGeladen;
    return w;
}

std::vector<uint8_t> Bytes(const std::string& pad) {
    const auto d = rt::files::readFile(pad);
    return d ? std::vector<uint8_t>(d->begin(), d->end()) : std::vector<uint8_t>{};
}

// The payloads of the records of a tag, walked over the file's bytes without the stream's reader.
std::vector<std::vector<uint8_t>> Records(const std::vector<uint8_t>& data, int32_t tag) {
    std::vector<std::vector<uint8_t>> r;
    for (std::size_t pos = 0; pos + 8 <= data.size();) {
        const int32_t t = rt::bytes::getI32(&data[pos]);
        const auto n = static_cast<std::size_t>(rt::bytes::getI32(&data[pos + 4]));
        if (t == tag) r.emplace_back(data.begin() + static_cast<long>(pos + 8), data.begin() + static_cast<long>(pos + 8 + n));
        pos += 8 + n;
    }
    return r;
}

TEST(JaarstukBerekening, CardsReachTheAnnualAccountsFileAndTheReturnFileAndComeBackWhole) {
    Omgeving o;
    TWbStream& w = NieuweAangifteMetOnderneming();
    VoerKaartenIn();
    ASSERT_TRUE(SlaAangifteOp(o.hooks.aangifte));
    EXPECT_TRUE(o.meldingen.empty());
    ASSERT_EQ(w.Ondernemingsrecord.Bestandsnaam(), "*");
    const Jaarstukfoto voor = NeemFoto();
    const TOndernemingsrecord recordVoor = w.Ondernemingsrecord;

    // The annual-accounts file: posts, cards and the per-line records at their places.
    const auto wb = Bytes(o.pad("Klant.a21w"));
    const auto posten = Records(wb, 1021);
    ASSERT_EQ(posten.size(), 1u);
    ASSERT_EQ(posten[0].size(), 4800u);
    const std::size_t p21020 = (21020 - 21001) * 6 * 4;
    EXPECT_EQ(rt::bytes::getI32(&posten[0][p21020]), 213000);
    EXPECT_EQ(rt::bytes::getI32(&posten[0][p21020 + 2 * 4]), 202500);
    EXPECT_EQ(Records(wb, 1042).size(), 8u);
    const auto blokA = Records(wb, 1022);
    ASSERT_EQ(blokA.size(), 1u);
    EXPECT_EQ(rt::bytes::getI32(&blokA[0][62 * 14]), 250000);
    EXPECT_EQ(rt::bytes::getI32(&blokA[0][62 * 14 + 8]), 50000);
    const auto teksten = Records(wb, 1029);
    ASSERT_EQ(teksten.size(), 1u);
    EXPECT_EQ(rt::bytes::getShortString(&teksten[0][40 * 41], 40), "j");  // the answer on other assets
    // The return file: the enterprise record with its results.
    const auto ondernemingen = Records(Bytes(o.hooks.aangifte), 1025);
    ASSERT_EQ(ondernemingen.size(), 1u);
    EXPECT_EQ(rt::bytes::getShortString(&ondernemingen[0][183], 40), "Bakkerij De Korrel");
    EXPECT_EQ(rt::bytes::getI32(&ondernemingen[0][308 + 4 * 14]), 1);
    EXPECT_EQ(rt::bytes::getI32(&ondernemingen[0][276]), 202500);

    // Read back, recalculated on the way: the same tables and record.
    NieuweAangifteMetOnderneming();
    ASSERT_TRUE(LeesAangifte(o.hooks.aangifte));
    ASSERT_EQ(Ondernemingen.Count(), 1);
    EXPECT_TRUE(NeemFoto() == voor);
    EXPECT_TRUE(Ondernemingen.HuidigeOnderneming().Ondernemingsrecord == recordVoor);
    EXPECT_TRUE(o.meldingen.empty());
}

TEST(JaarstukBerekening, SumsBeyondThirtyTwoBitsRaiseTheOverflowError) {
    Omgeving o;
    // Three lines of post 21093, each at the nine-digit limit: each item fits, the post does not.
    for (const char* code : {"403.00", "404.00", "405.00"}) VoegKaartToe({code, {{4, 999999999}}});
    EXPECT_THROW(TelWbKaartenOp(), rt::EIntOverflow);
    // An extreme provision.
    LeegWbKaartenbak();
    VoegKaartToe({"1306.00", {{4, 2000000000}, {2, -2000000000}}});
    EXPECT_THROW(TelWbKaartenOp(), rt::EIntOverflow);
    // Amounts beyond nine digits from a foreign file: two cards of one rubric.
    LeegWbKaartenbak();
    VoegKaartToe({"301.00", {{4, 2000000000}}});
    VoegKaartToe({"301.00", {{4, 200000000}}});
    EXPECT_THROW(TelWbKaartenOp(), rt::EIntOverflow);
}

// Links the current enterprise to a file of this name and fills it.
void VulOnderneming(Omgeving& o, const std::string& bestand, const char* naam, bool overschrijdt) {
    TWbStream& w = Ondernemingen.HuidigeOnderneming();
    ZetJaarstukkenbestand(o.pad(bestand), w.Ondernemingsrecord);
    w.Bestandsstatus = BestandGeladen;
    JaarstukTekst(wbtekst::Naam) = naam;
    if (overschrijdt)
        for (const char* code : {"403.00", "404.00", "405.00"}) VoegKaartToe({code, {{4, 999999999}}});
    else
        VoegKaartToe({"301.00", {{4, 100}}});
}

const char* const LeesOverloop = "Fout bij lezen van stream\r\nInteger overflow";
const char* const SchrijfOverloop = "Fout bij opslag naar Stream\r\nInteger overflow";

bool AllePostenNul() {
    for (const auto& rij : Specificatieposten)
        for (Int32 b : rij)
            if (b != 0) return false;
    return true;
}

TEST(JaarstukBerekening, AnAnnualAccountsFileWithOverflowingCardsStillOpensAndSwitches) {
    Omgeving o;
    VulOnderneming(o, "Groot.a21w", "Groot", true);
    TWbStream& groot = Ondernemingen.HuidigeOnderneming();
    // The write reports the overflow but keeps the whole image, with the posts of the failed run cleared.
    EXPECT_FALSE(groot.SchrijfStream());
    EXPECT_TRUE(groot.BerekeningOverschreden);
    EXPECT_TRUE(AllePostenNul());
    ASSERT_TRUE(groot.SlaJaarstukkenOp());
    Ondernemingen.NieuweOnderneming();
    VulOnderneming(o, "Klein.a21w", "Klein", false);
    ASSERT_TRUE(Ondernemingen.HuidigeOnderneming().SchrijfStream());
    ASSERT_TRUE(Ondernemingen.HuidigeOnderneming().SlaJaarstukkenOp());

    // Opened again from the files, as the return file's reader does.
    const TOndernemingsrecord a = Ondernemingen.GetOnderneming(0).Ondernemingsrecord;
    const TOndernemingsrecord b = Ondernemingen.GetOnderneming(1).Ondernemingsrecord;
    WisAlles();
    for (const auto& r : {a, b}) ASSERT_TRUE(Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r)).KoppelJaarstukken());
    o.meldingen.clear();
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    EXPECT_EQ(Ondernemingen.Huidig, 0);
    EXPECT_EQ(o.meldingen, std::vector<AnsiString>{LeesOverloop});
    EXPECT_TRUE(AllePostenNul());
    EXPECT_EQ(JaarstukItem(17060), 0);
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Groot");
    ASSERT_EQ(JaarstukKaartVulteller, 4);
    EXPECT_EQ(JaarstukKaartOp(3).Kaart.KaartCode, "405.00");
    EXPECT_EQ(JaarstukKaartOp(3).Kaart.Bedrag[4], 999999999);
    EXPECT_TRUE(Ondernemingen.GetOnderneming(0).BerekeningOverschreden);

    // Away and back: reported once each way, nothing lost.
    o.meldingen.clear();
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    EXPECT_EQ(Ondernemingen.Huidig, 1);
    EXPECT_EQ(o.meldingen, std::vector<AnsiString>{SchrijfOverloop});
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), "Klein");
    EXPECT_EQ(Post(21001, 1), 100);
    o.meldingen.clear();
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    EXPECT_EQ(o.meldingen, std::vector<AnsiString>{LeesOverloop});
    ASSERT_EQ(JaarstukKaartVulteller, 4);

    // Corrected, the enterprise calculates and switches without a word.
    JaarstukKaartOp(3).Kaart.Bedrag[4] = 1;
    o.meldingen.clear();
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    EXPECT_TRUE(o.meldingen.empty());
    EXPECT_FALSE(Ondernemingen.GetOnderneming(0).BerekeningOverschreden);
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    EXPECT_EQ(Post(21093, 1), 1999999999);  // twice 999,999,999, and 1
    EXPECT_TRUE(o.meldingen.empty());
}

TEST(JaarstukBerekening, AReturnWithOverflowingAnnualAccountsIsNotSavedUntilTheyAreCorrected) {
    Omgeving o;
    NieuweAangifteMetOnderneming();
    VulOnderneming(o, "Klant.a21w", "Groot", true);
    EXPECT_FALSE(SlaAangifteOp(o.hooks.aangifte));
    EXPECT_FALSE(std::filesystem::exists(o.pad("Klant.a21w")));
    EXPECT_FALSE(std::filesystem::exists(o.hooks.aangifte));
    // Not current any more, still not saved.
    Ondernemingen.NieuweOnderneming();
    VulOnderneming(o, "Klein.a21w", "Klein", false);
    EXPECT_FALSE(SlaAangifteOp(o.hooks.aangifte));
    EXPECT_FALSE(std::filesystem::exists(o.pad("Klant.a21w")));
    // Corrected, both are saved.
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    JaarstukKaartOp(1).Kaart.Bedrag[4] = 5;
    EXPECT_TRUE(SlaAangifteOp(o.hooks.aangifte));
    EXPECT_TRUE(std::filesystem::exists(o.pad("Klant.a21w")));
    EXPECT_TRUE(std::filesystem::exists(o.pad("Klein.a21w")));
    EXPECT_EQ(Post(21093, 1), 2000000003);  // 5 and twice 999,999,999
}

TEST(JaarstukBerekening, OverLongTextsAreCutOnWrite) {
    Omgeving o;
    TWbStream& w = Ondernemingen.HuidigeOnderneming();
    ZetJaarstukkenbestand(o.pad("Lang.a21w"), w.Ondernemingsrecord);
    w.Bestandsstatus = BestandGeladen;
    const AnsiString lang(60, 'x');
    JaarstukTekst(wbtekst::Naam) = lang;
    JaarstukTekst(30) = lang + lang;  // the activity
    VoegKaartToe({"101.00", {{3, 10}}, lang + lang});
    ASSERT_TRUE(w.SchrijfStream());
    EXPECT_EQ(w.Ondernemingsrecord.Naam(), lang.substr(0, 40));
    ASSERT_TRUE(w.SlaJaarstukkenOp());
    const TOndernemingsrecord record = w.Ondernemingsrecord;
    WisAlles();
    TWbStream& terug = Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(record));
    ASSERT_TRUE(terug.KoppelJaarstukken());
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    EXPECT_EQ(JaarstukTekst(wbtekst::Naam), lang.substr(0, 40));
    EXPECT_EQ(JaarstukTekst(30), lang.substr(0, 40));
    // A card's description may run over its second text, to 79 characters.
    EXPECT_EQ(JaarstukKaartOp(1).Kaart.Omschrijving, (lang + lang).substr(0, 79));
    EXPECT_EQ(JaarstukItem(17626), 10);
}

TEST(JaarstukBerekening, TheRegisteredCalculationIsTheOneTheEnterprisesUse) {
    // Without registration the enterprises leave their tables as they are.
    RegistreerJaarstukHooks(nullptr);
    TCode c;
    EXPECT_FALSE(JaarstukHooks().HaalJaarstukCode("301.00", c));
    RegistreerJaarstukBerekening();
    EXPECT_TRUE(JaarstukHooks().HaalJaarstukCode("301.00", c));
    EXPECT_EQ(c.Titel, "Goodwill");
    HuidigeKaart = TKaart{};
    HuidigeKaart.Bedrag[4] = 5;
    JaarstukHooks().BerekenJaarstukKaart('<');
    EXPECT_EQ(HuidigeKaart.Bedrag[5], 5);
    RegistreerJaarstukHooks(nullptr);
}

}  // namespace

namespace {

TEST(JaarstukBerekening, TheRecalculationLeavesTheCardBoxsCurrentCard) {
    Omgeving o;
    // A provision without a described card: the enterprise's check of it reads the cards in place.
    VoegKaartToe({"1301.00", {{4, 500}}});
    VoegKaartToe({"1306.00", {{4, 200}}, "Reorganisatie"});
    HuidigeKaart = TKaart{};
    HuidigeKaart.KaartCode = "2001.00";
    HuidigeKaart.Bedrag[4] = 77;
    HuidigeKaart.Omschrijving = "Op het scherm";
    const TKaart opHetScherm = HuidigeKaart;
    TWbStream& w = Ondernemingen.HuidigeOnderneming();
    w.RekenJaarstukkenDoor();
    EXPECT_EQ(w.Ondernemingsrecord.Resultaat(8), 1);  // 1301.00 has no description
    EXPECT_EQ(w.Ondernemingsrecord.Resultaat(9), 0);
    EXPECT_TRUE(HuidigeKaart == opHetScherm);
}

}  // namespace
