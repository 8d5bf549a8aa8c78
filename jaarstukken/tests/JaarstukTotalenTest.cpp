/*
 * Pins down the totals calculation with small hand-worked amounts. A test makes an Omgeving, puts
 * in cards, texts, records or rates, runs either the full count or one separate step, and compares
 * posts, items and control rows with the expected numbers. Tests that use cards need
 * TelWbKaartenOp after adding them, while the steps for cessation, agrarian data and VAT are also
 * called alone on values written straight into the tables. Because those tables are globals, a
 * test with several cases clears or overwrites what the previous case left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "JaarstukTestHulp.h"
#include "jaarstukken/JaarstukCodes.h"
#include "jaarstukken/JaarstukTotalen.h"
#include "platform/rt/Exceptions.h"

using namespace jaarstuktest;
using rt::AnsiString;
using rt::Int32;
using A6 = std::array<Int32, 6>;

namespace {

// Guards the order of the post table: a post may only use posts that stand before it, so one pass
// from top to bottom can compute the table. A term of 21001 or higher, or a term of a Kopie row,
// must name such an earlier post; the other terms must name a base item of a rubric.
TEST(JaarstukTotalen, ThePostTableTakesEarlierPostsAndTheRubricsBaseItems) {
    Omgeving o;
    std::set<int> basissen = {17850, 17870, 17890};
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n) {
        const TCode& c = JaarstukCodeOp(n);
        // The base item sits at a different index for the two kinds: Items[1] for kind 3, Items[4]
        // for kind 1. Other kinds add nothing to the permitted set.
        if (c.DoosSoort == 3) basissen.insert(c.Items[1]);
        else if (c.DoosSoort == 1) basissen.insert(c.Items[4]);
    }
    const auto& tabel = WbPostTabel();
    EXPECT_EQ(tabel.size(), 97u);
    std::set<int> eerder;
    for (const TWbPostRegel& r : tabel) {
        EXPECT_TRUE(r.post >= 21001 && r.post <= 21200) << r.post;
        EXPECT_FALSE(eerder.count(r.post)) << r.post << " twice";
        for (int term : r.termen) {
            // Terms carry a sign, so the number is looked up by its absolute value.
            const int n = std::abs(term);
            if (r.soort == TWbPostRegel::Kopie || n >= 21001) {
                EXPECT_TRUE(eerder.count(n)) << r.post << ": P" << n;
            } else {
                EXPECT_TRUE(basissen.count(n)) << r.post << ": E" << n;
            }
        }
        // Added only after its own terms are checked, so a post that refers to itself fails as
        // well.
        eerder.insert(r.post);
    }
}

TEST(JaarstukTotalen, AfterClearingEveryPostIsZero) {
    Omgeving o;
    // The junk shows that counting overwrites the posts: post 21001 must come out as exactly 1000,
    // not 13345. The ASSERT below also makes sure there is something to clear before the clearing
    // is tested.
    for (auto& rij : Specificatieposten) rij.fill(12345);
    VoegKaartToe({"301.00", {{4, 1000}}});
    TelWbKaartenOp();
    ASSERT_EQ(Post(21001, 1), 1000);
    LeegWbKaartenbak();
    WisJaarstukken();
    for (int p = 21001; p <= 21200; ++p)
        for (int k = 1; k <= 6; ++k) ASSERT_EQ(Post(p, k), 0) << p << "." << k;
    // Item 17000 is the exception to the zeros: after clearing it holds the largest 32-bit signed
    // value.
    EXPECT_EQ(JaarstukItem(17000), 2147483647);
}

// Runs the legal form and type combinations through BerekenJaarstukken. Form 3 without a type gets
// type 1 written back, whereas an unknown type such as x is left in the text and only the results
// fall back to the defaults.
TEST(JaarstukTotalen, TheKindOfAnnualAccountsFollowsTheLegalFormAndType) {
    Omgeving o;
    const char* eenmanszaak = "Jaarstuk eenmanszaak (geheel voor eigen rekening en risico) ";
    struct Geval {
        const char* vorm;
        const char* soort;
        const char* omschrijving;
        bool viaAangifte;
        bool aandeel;
        const char* soortDaarna;
    };
    const Geval gevallen[] = {
        {"1", "", eenmanszaak, true, false, ""},
        {"1", "4", eenmanszaak, true, false, "4"},
        {"2", "", "Winst op basis van jaaropgave film-cv of scheepvaart-cv ", true, true, ""},
        {"3", "", "Jaarstuk samenwerkingsverband (herleid zelf kapitaal/winstaandeel naar pers.niveau -PgDn) ", false,
         true, "1"},
        {"3", "1", "Jaarstuk samenwerkingsverband (herleid zelf kapitaal/winstaandeel naar pers.niveau -PgDn) ", false,
         true, "1"},
        {"3", "2", "Jaarstuk van alleen het buitenvennootschappelijk ondernemingsvermogen bij 1 ", true, false, "2"},
        {"3", "3", "Jaarstuk per rubriek van persoonlijk aandeel in samenwerkingsverband ", true, true, "3"},
        {"3", "4", "Jaarstuk samenwerkingsverband zonder herleiding/doorrekenen (= bijlage bij 5) ", false, true, "4"},
        {"3", "5", "Jaarstuk op persoonlijk niveau (= verdicht aandeel in het SV-jaarstuk type 4) ", true, false, "5"},
        // A damaged or foreign file keeps the defaults.
        {"9", "", eenmanszaak, true, false, ""},
        {"3", "x", eenmanszaak, true, false, "x"},
        {"", "", eenmanszaak, true, false, ""},
    };
    for (const Geval& g : gevallen) {
        // These three start values are the reverse of the defaults. A combination that is not
        // recognised must therefore set the defaults itself; merely leaving the variables alone
        // would fail the last three cases.
        JaarstukOmschrijving = "vorige";
        AandeelOpgave = true;
        KapitaalvergelijkingViaAangifte = false;
        JaarstukTekst(wbtekst::Rechtsvorm) = g.vorm;
        JaarstukTekst(wbtekst::Jaarstuksoort) = g.soort;
        BerekenJaarstukken();
        EXPECT_EQ(JaarstukOmschrijving, g.omschrijving) << g.vorm << "/" << g.soort;
        EXPECT_EQ(KapitaalvergelijkingViaAangifte, g.viaAangifte) << g.vorm << "/" << g.soort;
        EXPECT_EQ(AandeelOpgave, g.aandeel) << g.vorm << "/" << g.soort;
        EXPECT_EQ(JaarstukTekst(wbtekst::Jaarstuksoort), g.soortDaarna) << g.vorm << "/" << g.soort;
    }
}

TEST(JaarstukTotalen, TheRsinIsKeptAsNineDigits) {
    Omgeving o;
    // Eight digits get one leading zero. Dots are dropped before counting, and a longer number is
    // not cut: 0012.345.678 keeps its ten digits. Text without digits becomes empty, not a row of
    // zeros.
    const std::pair<const char*, const char*> gevallen[] = {
        {"12345678", "012345678"}, {"0012.345.678", "0012345678"}, {"", ""}, {"geen", ""}, {"123456789", "123456789"}};
    for (const auto& [invoer, uit] : gevallen) {
        JaarstukTekst(wbtekst::Rsin) = invoer;
        BerekenJaarstukken();
        EXPECT_EQ(JaarstukTekst(wbtekst::Rsin), uit) << invoer;
    }
}

TEST(JaarstukTotalen, TheAgrarianIndicatorsAndSectorTexts) {
    Omgeving o;
    struct Geval {
        const char* agrarisch;
        const char* code1;
        const char* code2;
        Int32 item17631;
        const char* tekst1;
        const char* tekst2;
        const char* code2Daarna;
    };
    // Item 17631 needs both the answer j and at least one sector code; without them the first text
    // is three dots. A second code equal to the first is cleared, as with 3 and 3. Codes outside 1
    // to 7, such as 8 and 44, still set the item but give empty texts.
    const Geval gevallen[] = {
        {"n", "1", "2", 0, "...", "", "2"},
        {"j", "", "", 0, "...", "", ""},
        {"j", "1", "", 1, "akkerbouw", "", ""},
        {"j", "3", "3", 1, "groentekwekerij", "", ""},
        {"j", "2", "7", 1, "bloembollen en knollenkwekerij", "overig", "7"},
        {"j", "", "6", 1, "", "varkensfokkerij", "6"},
        {"j", "8", "44", 1, "", "", "44"},
    };
    for (const Geval& g : gevallen) {
        JaarstukTekst(wbtekst::Agrarisch) = g.agrarisch;
        JaarstukTekst(wbtekst::Sectorcode1) = g.code1;
        JaarstukTekst(wbtekst::Sectorcode2) = g.code2;
        // The old text must disappear in the cases without a second sector, so a leftover from an
        // earlier choice cannot stay behind.
        JaarstukTekst(wbtekst::Sectortekst2) = "oud";
        BerekenAgrarisch();
        EXPECT_EQ(JaarstukItem(17631), g.item17631) << g.code1 << g.code2;
        EXPECT_EQ(JaarstukTekst(wbtekst::Sectortekst1), g.tekst1) << g.code1 << g.code2;
        EXPECT_EQ(JaarstukTekst(wbtekst::Sectortekst2), g.tekst2) << g.code1 << g.code2;
        EXPECT_EQ(JaarstukTekst(wbtekst::Sectorcode2), g.code2Daarna) << g.code1 << g.code2;
    }
    const char* namen[] = {"akkerbouw", "bloembollen en knollenkwekerij", "groentekwekerij", "pluimvee en gevogeltefokkerij",
                           "rundvee en kleinveefokkerij", "varkensfokkerij", "overig"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(AgrarischeSectorTekst(std::string(1, static_cast<char>('1' + i))), namen[i]);
    // Only a single character from 1 to 7 has a text; 11 must not be read as its first digit.
    for (const char* c : {"0", "8", "", "11", "a"}) EXPECT_EQ(AgrarischeSectorTekst(c), "") << c;
}

TEST(JaarstukTotalen, AgrarianRubricsFilledWithoutTheAgrarianChoiceSetTheErrorFlag) {
    Omgeving o;
    // Starts as true to show that ZetTabbladVlaggen writes the flag on a call without errors too.
    // The return value tells whether agrarian rubrics are in use; the flag tells whether they are
    // filled without the matching choice.
    bool fout = true;
    EXPECT_FALSE(ZetTabbladVlaggen(fout));
    EXPECT_FALSE(fout);
    // A line of 604.10 (livestock) without the choice for an agrarian enterprise.
    VoegKaartToe({"604.10", {{4, 300}}});
    TelWbKaartenOp();
    EXPECT_TRUE(AgrarischeGegevens);
    EXPECT_TRUE(ZetTabbladVlaggen(fout));
    EXPECT_TRUE(fout);
    EXPECT_FALSE(AgrarischeJaarstukCodes[0].Gebruikt);
    EXPECT_TRUE(AgrarischeJaarstukCodes[7].Gebruikt);
    EXPECT_EQ(AgrarischeJaarstukCodes[7].Code, "604.10");
    // With the choice made (100.00, status item 17631) the flag goes.
    JaarstukTekst(wbtekst::Agrarisch) = "j";
    JaarstukTekst(wbtekst::Sectorcode1) = "5";
    // The cards have not changed, so recalculating is enough here: the 604.10 line stays counted
    // and only the choice is new. That is why the return value remains true while the flag drops.
    BerekenJaarstukken();
    EXPECT_TRUE(ZetTabbladVlaggen(fout));
    EXPECT_FALSE(fout);
    EXPECT_TRUE(AgrarischeJaarstukCodes[0].Gebruikt);
    // A line counts by its first four items: a correction of last year alone does not.
    LeegWbKaartenbak();
    JaarstukTekst(wbtekst::Agrarisch) = "n";
    VoegKaartToe({"1905.10", {{3, 50}}});
    TelWbKaartenOp();
    // False here also shows that the livestock card and the agrarian choice from the first half no
    // longer count after emptying the box and recounting.
    EXPECT_FALSE(ZetTabbladVlaggen(fout));
    VoegKaartToe({"1905.10", {{2, 50}}});
    TelWbKaartenOp();
    EXPECT_TRUE(ZetTabbladVlaggen(fout));
    EXPECT_TRUE(AgrarischeJaarstukCodes[15].Gebruikt);
}

TEST(JaarstukTotalen, CessationAnswersAndItemsFromTheWithdrawals) {
    Omgeving o;
    // Step 5: the answers on withdrawals because of cessation follow items 17646 and 17614.
    JaarstukItem(17646) = 2;
    JaarstukItem(17614) = 0;
    JaarstukTekst(wbtekst::OverigBijStaken) = "j";
    BerekenStaking();
    EXPECT_EQ(JaarstukTekst(wbtekst::OnroerendBijStaken), "j");
    EXPECT_EQ(JaarstukTekst(wbtekst::OverigBijStaken), "");
    JaarstukItem(17646) = 0;
    JaarstukItem(17614) = 700;
    BerekenStaking();
    EXPECT_EQ(JaarstukTekst(wbtekst::OnroerendBijStaken), "");
    EXPECT_EQ(JaarstukTekst(wbtekst::OverigBijStaken), "j");

    // Step 6: 17615 = 17613 - 17614 = 500 - 200; 17642 = 17615 + 17618 = 300 + 50; 17625 = 1000 + 100.
    JaarstukItem(17613) = 500;
    JaarstukItem(17614) = 200;
    JaarstukItem(17618) = 50;
    JaarstukItem(17622) = 1000;
    JaarstukItem(17623) = 100;
    BerekenStaking();
    EXPECT_EQ(JaarstukItem(17615), 300);
    EXPECT_EQ(JaarstukItem(17642), 350);
    EXPECT_EQ(JaarstukItem(17625), 1100);

    // Step 7: records 74, 75 and 77 not below 0; 81 and 17620 the sum of 71-77:
    // 1000 + 200 - 50 + 0 + 0 - 5 + 0 = 1145.
    const Int32 regels[] = {1000, 200, -50, -300, -20, -5, -1};
    for (int r = 71; r <= 77; ++r) ZetWbRegelBedrag(r, 1, regels[r - 71]);
    // A stale total that has to be replaced by the new sum, not added to it.
    ZetWbRegelBedrag(81, 1, 99);
    BerekenStaking();
    EXPECT_EQ(WbRegelBedrag(74, 1), 0);
    EXPECT_EQ(WbRegelBedrag(75, 1), 0);
    EXPECT_EQ(WbRegelBedrag(76, 1), -5);
    EXPECT_EQ(WbRegelBedrag(77, 1), 0);
    EXPECT_EQ(WbRegelBedrag(81, 1), 1145);
    EXPECT_EQ(JaarstukItem(17620), 1145);
    EXPECT_EQ(JaarstukblokAGetalOp(1134), 1145);  // record 81 is the enterprise's result slot 44
}

// Item 17621 tells whether cessation is indicated and item 17632 which check fails, with 0 for
// none. The cases supply one indication at a time: the transfer answer, a date, or a date with a
// profit on record 71.
TEST(JaarstukTotalen, TheCessationCheckTakesEachOfItsValues) {
    Omgeving o;
    struct Geval {
        const char* antwoord;  // answer 34 (transfer)
        const char* datum;
        Int32 regel71;
        Int32 item17621;
        Int32 item17632;
        const char* waarom;
    };
    const Geval gevallen[] = {
        {"", "", 0, 0, 0, "no cessation"},
        {"j", "", 0, 1, 1, "cessation without a date"},
        {"", "31122020", 0, 1, 2, "a date without a cessation profit"},
        {"", "31122020", 800, 1, 3, "real estate profit without the answer on real estate"},
    };
    for (const Geval& g : gevallen) {
        // Record 81 is read as well as written by BerekenStaking, so a profit left by the case
        // before would count as an indication in the next one.
        WisJaarstukken();
        JaarstukTekst(wbtekst::Overdracht) = g.antwoord;
        JaarstukTekst(wbtekst::DatumStaken) = g.datum;
        ZetWbRegelBedrag(71, 1, g.regel71);
        // Twice: the second run reads record 81 as the first left it, and changes nothing more.
        for (int run = 0; run < 2; ++run) {
            BerekenStaking();
            EXPECT_EQ(JaarstukItem(17621), g.item17621) << g.waarom << ", run " << run;
            EXPECT_EQ(JaarstukItem(17632), g.item17632) << g.waarom << ", run " << run;
        }
    }
    // A cessation profit of the previous calculation alone indicates cessation.
    WisJaarstukken();
    // There is no answer and no date here. Record 72 holds the same 10, so the recomputed total in
    // record 81 equals the one that was read, and the missing date gives check value 1.
    ZetWbRegelBedrag(81, 1, 10);
    ZetWbRegelBedrag(72, 1, 10);
    BerekenStaking();
    EXPECT_EQ(JaarstukItem(17621), 1);
    EXPECT_EQ(JaarstukItem(17632), 1);
}

TEST(JaarstukTotalen, PerLineRecordsAndTheVatOfTheBalance) {
    Omgeving o;
    // Step 6: record 7 = records 2-6 = 1 + 2 + 3 + 4 + 5.
    for (int r = 2; r <= 6; ++r) ZetWbRegelBedrag(r, 1, r - 1);
    // Step 7: record 8 = records 14-20: 10 + ... + 70 = 280 and 1 + ... + 7 = 28.
    for (int r = 14; r <= 20; ++r) {
        ZetWbRegelBedrag(r, 1, (r - 13) * 10);
        ZetWbRegelBedrag(r, 2, r - 13);
    }
    // Set before the count, because the count fills the amounts of record 62 and must leave its
    // letter alone.
    ZetWbRegelSysteem(62, "L");
    // The three buildings: cost price, residual and (but for 401.10) ground value.
    VoegKaartToe({"401.10", {{7, 50000}, {8, 5000}}});
    VoegKaartToe({"401.20", {{7, 80000}, {8, 8000}, {9, 20000}}});
    VoegKaartToe({"401.25", {{7, 90000}, {8, 9000}, {9, 30000}}});
    // VAT payable 3000 + 100 fiscal; VAT receivable 1200; 500 and 200 typed on 1406.50.
    VoegKaartToe({"1406.00", {{4, 3000}, {1, 100}}});
    VoegKaartToe({"701.00", {{4, 1200}}});
    // Rows 504 and 505 are typed input and are set before the count, which must keep them. Rows
    // 502, 503 and 506 are derived: payable 3000 + 100 = 3100, receivable entered as -1200, and
    // the remainder 3100 - 1200 - 500 - 200 = 1200.
    ZetBtwControle(504, 1, 500);
    ZetBtwControle(505, 1, 200);
    TelWbKaartenOp();
    EXPECT_EQ(WbRegelBedrag(7, 1), 15);
    EXPECT_EQ(WbRegelBedrag(8, 1), 280);
    EXPECT_EQ(WbRegelBedrag(8, 2), 28);
    EXPECT_EQ(WbRegelBedrag(61, 1), 50000);
    EXPECT_EQ(WbRegelBedrag(61, 2), 5000);
    EXPECT_EQ(WbRegelBedrag(61, 3), 0);
    EXPECT_EQ(WbRegelBedrag(62, 1), 80000);
    EXPECT_EQ(WbRegelBedrag(62, 2), 8000);
    EXPECT_EQ(WbRegelBedrag(62, 3), 20000);
    EXPECT_EQ(WbRegelSysteem(62), "L");  // the system letter is the screens' own
    EXPECT_EQ(WbRegelBedrag(63, 3), 30000);
    EXPECT_EQ(BtwControle(502, 1), 3100);
    EXPECT_EQ(BtwControle(503, 1), -1200);
    EXPECT_EQ(BtwControle(506, 1), 3100 - 1200 - 500 - 200);
    // Rows 504 and 505, column 1, are elements 12 and 16 of block B.
    EXPECT_EQ(JaarstukblokBGetal(12), 500);
    EXPECT_EQ(JaarstukblokBGetal(16), 200);
}

// Follows one set of amounts through the whole reconciliation: turnover times rate gives the VAT
// due, input VAT and the small-business reduction come off, and the result is set against the sums
// of the filed periods. Later parts change one input and recalculate, so they depend on the values
// entered at the top.
TEST(JaarstukTotalen, TheVatReconciliation) {
    Omgeving o;
    ZetBtwTarief(1, 21);
    ZetBtwTarief(2, 9);
    ZetBtwTarief(3, 21);
    ZetBtwControle(512, 2, 10000);  // 10000 / 100 * 21 + 0.01 -> 2100
    ZetBtwControle(513, 2, 5000);   // 5000 / 100 * 9 + 0.01 -> 450
    ZetBtwControle(514, 2, -1000);  // -1000 / 100 * 21 + 0.01 = -209.99 -> -209
    // Column 1 of the total row must be reset to 0, while column 2 becomes the turnover sum 10000
    // + 5000 - 1000 = 14000.
    ZetBtwControle(520, 1, 77);
    ZetBtwControle(522, 1, 1000);
    // Quarters: periods 1-4 count; period 5 is computed but not added.
    const Int32 perioden[][3] = {{400, 100, 0}, {200, 300, 0}, {0, 0, 0}, {500, 100, 50}, {999, 0, 0}};
    for (int i = 0; i < 5; ++i)
        for (int k = 1; k <= 3; ++k) ZetBtwControle(532 + i, k, perioden[i][k - 1]);
    ZetBtwControle(528, 1, 20);
    JaarstukTekst(wbtekst::Aangifteperiode) = "k";
    BerekenBtwControle();
    EXPECT_EQ(BtwControle(512, 3), 2100);
    EXPECT_EQ(BtwControle(513, 3), 450);
    EXPECT_EQ(BtwControle(514, 3), -209);
    EXPECT_EQ(BtwControle(520, 1), 0);
    EXPECT_EQ(BtwControle(520, 2), 14000);
    EXPECT_EQ(BtwControle(520, 3), 2341);  // 2100 + 450 - 209
    EXPECT_EQ(BtwControle(523, 1), 1341);  // 2341 - 1000
    // 1341 lies under 1346: kept whole as the small-business reduction.
    EXPECT_EQ(BtwControle(524, 1), 1341);
    EXPECT_EQ(BtwControle(525, 1), 0);
    // Column 4 of a period is column 1 less columns 2 and 3: 400 - 100 = 300 and 500 - 100 - 50 =
    // 350. The balance is then split by sign over a second row, positive in column 1 and negative
    // in column 2, so period 2 with 200 - 300 gives 0 and -100.
    EXPECT_EQ(BtwControle(532, 4), 300);
    EXPECT_EQ(BtwControle(545, 1), 300);
    EXPECT_EQ(BtwControle(546, 2), -100);
    EXPECT_EQ(BtwControle(546, 1), 0);
    EXPECT_EQ(BtwControle(535, 4), 350);
    EXPECT_EQ(BtwControle(536, 4), 999);
    EXPECT_EQ(BtwControle(549, 1), 999);
    // Totals of the first four periods only: 400 + 200 + 0 + 500 = 1100, without the 999 of period
    // 5. The split balances add up separately to 300 + 350 = 650 and -100, which together are the
    // 550 of column 4.
    EXPECT_EQ(BtwControle(544, 1), 1100);
    EXPECT_EQ(BtwControle(544, 2), 500);
    EXPECT_EQ(BtwControle(544, 3), 50);
    EXPECT_EQ(BtwControle(544, 4), 550);
    EXPECT_EQ(BtwControle(557, 1), 650);
    EXPECT_EQ(BtwControle(557, 2), -100);
    EXPECT_EQ(BtwControle(526, 1), -550);  // 0 - 550
    EXPECT_EQ(BtwControle(527, 1), 350);   // the last of the four periods
    EXPECT_EQ(BtwControle(529, 1), 370);   // 350 + 20
    EXPECT_EQ(BtwControle(530, 1), -180);  // -550 + 370
    // Differences between calculated and filed amounts are kept in paired rows, one for each
    // direction. Here the calculated VAT exceeds the filed VAT, so row 508 holds 1241 and its
    // counterpart 507 stays 0; rows 510 and 509 do the same for input VAT.
    EXPECT_EQ(BtwControle(508, 3), 1241);  // NN(2341 - 1100)
    EXPECT_EQ(BtwControle(507, 3), 0);
    EXPECT_EQ(BtwControle(510, 3), 500);  // NN(1000 - 500)
    EXPECT_EQ(BtwControle(509, 3), 0);

    // More VAT: 1550 after input VAT, reduced by min(1550, 1345, (1883 - 1550) x 2.5 = 832.5 up to 833).
    ZetBtwControle(522, 1, 791);
    BerekenBtwControle();
    EXPECT_EQ(BtwControle(523, 1), 1550);
    EXPECT_EQ(BtwControle(524, 1), 833);
    EXPECT_EQ(BtwControle(525, 1), 717);
    // Without the small-business scheme nothing is reduced; the amount left out of it lowers the base.
    JaarstukTekst(wbtekst::Kor) = "n";
    BerekenBtwControle();
    EXPECT_EQ(BtwControle(524, 1), 0);
    EXPECT_EQ(BtwControle(525, 1), 1550);
    JaarstukTekst(wbtekst::Kor) = "j";
    // The full balance of 1550 would give a reduction of 833. With 1000 left out, the base is 550
    // and is waived whole, which proves that the reduction works on the lowered base.
    ZetBtwControle(531, 1, 1000);  // 1550 - 1000 = 550, under 1346
    BerekenBtwControle();
    EXPECT_EQ(BtwControle(524, 1), 550);
}

TEST(JaarstukTotalen, TheNumberOfPeriodsFollowsTheFilingAnswer) {
    Omgeving o;
    for (int i = 0; i < 12; ++i) ZetBtwControle(532 + i, 1, 1);
    // Only lower-case k and j select four periods; m, an empty answer and the capital K fall
    // through to twelve. With 1 in column 1 of the twelve rows, the totals equal the number of
    // periods that were added.
    for (const auto& [antwoord, n] : {std::pair{"k", 4}, std::pair{"j", 4}, std::pair{"m", 12}, std::pair{"", 12},
                                       std::pair{"K", 12}}) {
        JaarstukTekst(wbtekst::Aangifteperiode) = antwoord;
        BerekenBtwControle();
        EXPECT_EQ(BtwControle(544, 1), n) << antwoord;
        EXPECT_EQ(BtwControle(544, 4), n) << antwoord;
        EXPECT_EQ(BtwControle(557, 1), n) << antwoord;
    }
}

TEST(JaarstukTotalen, RatesThatAreNoNumberCountAsZeroAndHugeOnesRaise) {
    Omgeving o;
    ZetBtwControle(512, 2, 1000);
    ZetBtwControle(513, 2, 1000);
    ZetBtwTarief(1, std::numeric_limits<long double>::quiet_NaN());
    ZetBtwTarief(2, std::numeric_limits<long double>::infinity());
    BerekenBtwControle();
    EXPECT_EQ(BtwControle(512, 3), 0);
    EXPECT_EQ(BtwControle(513, 3), 0);
    // A foreign file with the bytes of a signalling NaN and of minus infinity.
    std::fill(JaarstukblokC.begin(), JaarstukblokC.begin() + 10, uint8_t{0xFF});
    BerekenBtwControle();
    EXPECT_EQ(BtwControle(512, 3), 0);
    // 1000 / 100 * 1e30 does not fit in 32 bits.
    ZetBtwTarief(1, 1e30L);
    // An outcome beyond 32 bits must raise instead of being stored wrapped. Restoring a normal
    // rate shows that the failed run leaves nothing behind that blocks the next one.
    EXPECT_THROW(BerekenBtwControle(), rt::EIntError);
    ZetBtwTarief(1, 21);
    EXPECT_NO_THROW(BerekenBtwControle());
}

// Checks the end value, last year + addition - release and not below 0, and the mutation, which is
// end minus last year. For 1107.00 the sum is 100 - 150 = -50, so the end is 0 and the mutation
// -100, not -150.
TEST(JaarstukTotalen, ReservesAsPosts) {
    Omgeving o;
    // Last year 100, addition 0, release 150: fiscal end 0, mutation -100.
    VoegKaartToe({"1107.00", {{4, 100}, {2, 150}}});
    // Last year 5000, addition 1000, release 500: 5500, mutation 500.
    VoegKaartToe({"1110.00", {{4, 5000}, {1, 1000}, {2, 500}}});
    VoegKaartToe({"1111.00", {{4, 300}, {1, 40}}});
    TelWbKaartenOp();
    EXPECT_EQ(PostBedragen(21026), (A6{0, 0, 0, 0, 100, 100}));
    EXPECT_EQ(PostBedragen(21029), (A6{0, 5500, 5500, 0, 5000, 5000}));
    EXPECT_EQ(PostBedragen(21030), (A6{0, 340, 340, 0, 300, 300}));
    // The mutations stand in the order of posts 21026 to 21030, so 1107.00, 1110.00 and 1111.00
    // fill places 0, 3 and 4. Reserves without a card give 0.
    EXPECT_EQ(WbReserveMutaties, (std::array<Int32, 5>{-100, 0, 0, 500, 40}));
    // Sum of the reserve posts: 0 + 5500 + 340 = 5840 this year and 100 + 5000 + 300 = 5400 last
    // year.
    EXPECT_EQ(PostBedragen(21031), (A6{0, 5840, 5840, 0, 5400, 5400}));
    // The old-age reserve as part of the capital.
    EXPECT_EQ(PostBedragen(21052), (A6{340, 0, 0, 300, 0, 0}));
}

// Percentages with one decimal, computed as Trunc(1000 x numerator / denominator + 0.5) / 10. A
// zero or negative denominator gives 0, which also avoids a division by zero.
TEST(JaarstukTotalen, Ratios) {
    Omgeving o;
    struct Geval {
        Int32 omzet;     // 1601.00, post 21072
        Int32 inkoop;    // 1701.00, post 21073
        long double ditJaar1, ditJaar2;
    };
    // Row 1: 21074 / 21072, row 2: 21074 / 21073, with 21074 = 21072 - 21073.
    const Geval gevallen[] = {
        {1000, 750, 25.0L, 33.3L},  // 250 / 1000 = 25.0; 250 / 750 -> Trunc(333.33 + 0.5) / 10 = 33.3
        {3, 2, 33.3L, 50.0L},       // 1 / 3 -> 33.3; 1 / 2 -> 50.0
        {0, 0, 0, 0},               // no revenue: 0
        {100, 300, 0, 0},           // a loss: NN gives 0; the cost ratio -66.7 too
        {0, -5, 0, 0},              // negative denominators leave 0
    };
    for (const Geval& g : gevallen) {
        LeegWbKaartenbak();
        // The same amount in columns 4 and 2 gives both ratio columns the same expected value.
        VoegKaartToe({"1601.00", {{4, g.omzet}, {2, g.omzet}}});
        VoegKaartToe({"1701.00", {{4, g.inkoop}, {2, g.inkoop}}});
        TelWbKaartenOp();
        // Narrowed to double because EXPECT_DOUBLE_EQ compares doubles. It allows a tiny rounding
        // difference, needed since 33.3 has no exact binary form.
        EXPECT_DOUBLE_EQ(static_cast<double>(Verhoudingstabel[0][0]), static_cast<double>(g.ditJaar1)) << g.omzet;
        EXPECT_DOUBLE_EQ(static_cast<double>(Verhoudingstabel[0][1]), static_cast<double>(g.ditJaar1)) << g.omzet;
        EXPECT_DOUBLE_EQ(static_cast<double>(Verhoudingstabel[1][0]), static_cast<double>(g.ditJaar2)) << g.omzet;
        for (std::size_t rij = 2; rij < 6; ++rij) EXPECT_EQ(Verhoudingstabel[rij][0], 0) << rij;
    }
    // A legal 999,999,999 over 1 leaves 32 bits: kept in extended precision, nothing raised.
    LeegWbKaartenbak();
    VoegKaartToe({"1601.00", {{4, 1}}});
    VoegKaartToe({"1614.00", {{4, 999999999}}});  // revenue outside post 21072
    VoegKaartToe({"1701.00", {{4, -999999998}}});
    // The margin 1 + 999,999,998 = 999,999,999 still fits in 32 bits, but a thousand times that
    // does not. The scaling must therefore happen in floating point; an integer step would
    // overflow or raise here.
    ASSERT_NO_THROW(TelWbKaartenOp());
    // 21072 = 1, 21073 = -999,999,998, 21074 = 999,999,999: Trunc(999,999,999,000.5) / 10.
    EXPECT_EQ(PostBedragen(21074)[0], 999999999);
    EXPECT_EQ(Verhoudingstabel[0][0], 99999999900.0L);
    // Post 21073 is negative in this case, so the cost ratio stays 0 although the margin is large.
    EXPECT_EQ(Verhoudingstabel[1][0], 0);
}

// Recalculating must be repeatable, since several steps read values that they also write, such as
// record 81. The first run may change the input, so the comparison starts from the photo taken
// after it.
TEST(JaarstukTotalen, ASecondRunChangesNothing) {
    Omgeving o;
    VoegKaartToe({"035.00", {{3, 4000}}, "Auto", "", "j"});
    VoegKaartToe({"301.00", {{4, 1000}, {2, 800}}});
    JaarstukTekst(wbtekst::DatumStaken) = "";
    // Fills the records with 710 to 770. None is negative, so none is raised to 0 and the
    // cessation profit is their plain sum, 5180.
    for (int r = 71; r <= 77; ++r) ZetWbRegelBedrag(r, 1, 10 * r);
    TWbStream& w = Ondernemingen.HuidigeOnderneming();
    w.RekenJaarstukkenDoor();
    const Jaarstukfoto eerste = NeemFoto();
    // Kept separately because the photo does not contain the ratio table.
    const auto verhoudingen = Verhoudingstabel;
    w.RekenJaarstukkenDoor();
    EXPECT_TRUE(NeemFoto() == eerste);
    EXPECT_EQ(Verhoudingstabel, verhoudingen);
    // Runs the last part alone, without recounting the cards; it too must leave the state as the
    // full run left it.
    BerekenJaarstukken();
    EXPECT_TRUE(NeemFoto() == eerste);
    EXPECT_EQ(JaarstukItem(17621), 1);  // the withdrawal because of cessation, and the profit of records 71-77
}

}  // namespace
