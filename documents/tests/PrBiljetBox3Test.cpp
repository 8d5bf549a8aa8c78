// The box-3 questions of the return form after the assets: debts, yield and brackets, the time-proportional
// yield and the foreign bank accounts, each against lines worked out by hand from the form's description.
// The figures are put where the recalculation leaves them.
#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"
#include "documents/PrBiljet.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

// Each test puts results and flags in the tables, runs a question for one form and period, and
// compares the lines. WisEigen passes the clearing on to WisPeriodes, since some tests fill
// Periodetabel to make a period joint.
class Box3Vraag : public BiljetVraagFixture {
protected:
    void WisEigen() override { WisPeriodes(); }

};

TEST_F(Box3Vraag, DebtsResidentAndNonResidentLayouts) {
    Vraagvlaggen[0][0][33] = true;
    // Items 861, 862, 327 and 864 are lines a to d: 100 + 200 + 300 + 400 = 1.000, the total in
    // item 240. That stays below the threshold of 3.100 in item 244, so item 241, e min f, is 0
    // and not negative.
    const std::pair<int, Int32> items[] = {{861, 100}, {862, 200}, {327, 300}, {864, 400}, {240, 1000}, {244, 3100},
                                           {241, 0},   {207, 0}};
    for (auto [n, w] : items) T(0, 0, n) = w;
    EXPECT_EQ(Kort([] { DrukVraagSchulden(0, 3, 0, 0); }),
              (std::vector<std::string>{"29 Schulden", "Waarde op", "1 januari",
                                        "a Schulden voor onroerende zaken in Nederland 100",
                                        "b Schulden voor onroerende zaken in het buitenland 200",
                                        "c Schulden op overige bezittingen 300", "d Andere schulden 400", "[+]",
                                        "e Totaal van de schulden op 1 januari 2020 1.000",
                                        "f Drempel op 1 januari 2020 3.100", "[-]", "g Trek af: e min f 0"}));
    // The C form: winstrechten from item 327, the partner's debts only when not 0.
    IsCBiljet[0] = true;
    // The same table now prints in the non-resident layout. The 200 and 400 have no line here, but
    // the total still reads 1.000: it comes from item 240 and is not added up from the lines
    // shown.
    EXPECT_EQ(Kort([] { DrukVraagSchulden(0, 6, 0, 0); }),
              (std::vector<std::string>{"26 Schulden", "Waarde op", "1 januari",
                                        "a Schulden voor onroerende zaken in Nederland 100",
                                        "b Schulden voor winstrechten 300", "[+]",
                                        "c Totaal van de schulden op 1 januari 2020 1.000",
                                        "d Drempel op 1 januari 2020 3.100", "[-]", "e Trek af: c min d 0"}));
    // Item 207 was 0 until now, which kept the partner's line out of the list above.
    T(0, 0, 207) = 55;
    EXPECT_EQ(Met(Kort([] { DrukVraagSchulden(0, 6, 0, 0); }), "partner"),
              (std::vector<std::string>{"Overige schulden van uw partner 55"}));
    // The amounts stay filled, so the empty result is due to the flag alone.
    Vraagvlaggen[0][0][33] = false;
    EXPECT_TRUE(Kort([] { DrukVraagSchulden(0, 6, 0, 0); }).empty());
}

TEST_F(Box3Vraag, MReturnNumbersItsDebtsPerPeriod) {
    IsMBiljet[0] = true;
    Vraagvlaggen[0][4][33] = Vraagvlaggen[0][8][33] = true;
    // The entry for period 8 is at index 2. Its middle value 2 makes the period joint and moves
    // the reading of amounts from 8 to 8 + 2 = 10, which is why the 90 below is stored at period
    // 10.
    Periodetabel[0][2] = {0, 2, 8};
    T(0, 4, 864) = 70;
    T(0, 10, 327) = 90;
    // The Dutch period has no joint entry in this test, so its amount is read at period 4 itself
    // and the resident layout with line d is used.
    const auto nl = Kort([] { DrukVraagSchulden(0, 7, 0, 4); });
    EXPECT_EQ(nl[0], "32 Schulden");
    EXPECT_EQ(nl[2], "Over de Nederlandse periode 1 januari");
    EXPECT_EQ(Met(nl, "Andere"), (std::vector<std::string>{"d Andere schulden 70"}));
    // The foreign period of the pair: its own number, the joint caption and the non-resident layout.
    const auto bu = Kort([] { DrukVraagSchulden(0, 7, 0, 8); });
    EXPECT_EQ((std::vector<std::string>{bu[0], bu[1], bu[2], bu[4]}),
              (std::vector<std::string>{"34 Schulden", "Van u en uw fiscale partner Waarde op",
                                        "Over de buitenlandse periode 1 januari", "b Schulden voor winstrechten 90"}));
}

TEST_F(Box3Vraag, YieldWithBrackets) {
    Vraagvlaggen[0][0][34] = true;
    // Worked through: 80.000 - 0 = 80.000 base, less 30.846 exempt leaves 49.154, and the yields 1
    // + 90 give 91. The question prints these stored results. Brackets 2 and 3 have part and yield
    // 0, so they get no line.
    const std::pair<int, Int32> items[] = {{271, 80000}, {272, 0},   {273, 80000}, {274, 30846}, {290, 0},
                                           {277, 49154}, {279, 49154}, {844, 49154}, {847, 3461}, {848, 1702},
                                           {851, 1},     {852, 90},  {853, 0},     {849, 0},     {850, 0},
                                           {854, 0},     {846, 0},   {855, 0},     {278, 91}};
    for (auto [n, w] : items) T(0, 0, n) = w;
    EXPECT_EQ(Kort([] { DrukVraagVoordeelSparenBeleggen(0, 3, 0, 0); }),
              (std::vector<std::string>{"30 Voordeel uit sparen en beleggen", "a Waarde van de bezittingen 80.000",
                                        "b Waarde van de schulden 0", "[-]",
                                        "c Trek af: a min b. Rendementsgrondslag 80.000",
                                        "d Heffingvrij vermogen 30.846", "e Heffingvrij vermogen partner 0", "[+]",
                                        "f Totaal heffingvrij vermogen 30.846", "[-]", "g Trek af: c min f 49.154",
                                        "67% van schijf 1 a 0,07% 49.154 3.461 1",
                                        "33% van schijf 1 a 5,28% 49.154 1.702 90", "[+]",
                                        "i Het voordeel uit sparen en beleggen 91"}));
    // Bracket 2 with only its yield; English notation of the rates.
    T(0, 0, 854) = 5;
    // English swaps the separators: 49.154 becomes 49,154 and 0,07% becomes 0.07%.
    const auto en = Engels([] { DrukVraagVoordeelSparenBeleggen(0, 3, 0, 0); });
    EXPECT_EQ(Met(en, "bracket"),
              (std::vector<std::string>{"67% of bracket 1 at 0.07% 49,154 3,461 1", "33% of bracket 1 at 5.28% 49,154 1,702 90",
                                        "79% of bracket 2 at 5.28% 0 0 5"}));
    // No base: no bracket lines.
    for (Int32 g : {0, -5}) {
        // The yields 1, 90 and 5 are still in the table, so it is the base in item 279 that
        // suppresses the bracket lines, for a negative value as well as for 0.
        T(0, 0, 279) = g;
        EXPECT_TRUE(Met(Kort([] { DrukVraagVoordeelSparenBeleggen(0, 3, 0, 0); }), "schijf").empty()) << g;
    }
}

TEST_F(Box3Vraag, YieldJointShareAndTheCorrectionOfTheCForm) {
    Vraagvlaggen[0][0][34] = true;
    // The 2 makes the whole year joint: assets are read at period 0 + 2 = 2, while the person's
    // own share and yield, items 279 and 278, stay at period 0.
    Periodetabel[0][0] = {0, 2, 0};
    T(0, 2, 271) = 5000;
    T(0, 0, 279) = 0;
    T(0, 0, 278) = 12;
    // After the correction: 12 in item 278 less the reduction of 1 in item 284 gives 11. The sale
    // correction and the balance, items 228 and 269, are joint figures and therefore stand at
    // period 2.
    T(0, 0, 268) = 11;
    T(0, 0, 284) = 1;
    T(0, 2, 228) = 7;
    T(0, 2, 269) = 4000;
    const auto w = Kort([] { DrukVraagVoordeelSparenBeleggen(0, 4, 0, 0); });
    EXPECT_EQ(w[1], "Van u en uw fiscale partner");
    EXPECT_EQ(w[2], "a Waarde van de bezittingen 5.000");
    EXPECT_EQ(Met(w, "h "), (std::vector<std::string>{"h Uw aandeel in de grondslag 0"}));
    // The correction figures are filled already, but this form ends at line i and leaves them out.
    EXPECT_EQ(w.back(), "i Het voordeel uit sparen en beleggen 12");
    const auto c = Kort([] { DrukVraagVoordeelSparenBeleggen(0, 6, 0, 0); });
    // Only the tail is compared, as the lines before it are those of the ordinary layout. The
    // letter i now marks the reduction, and the final yield moves to j.
    EXPECT_EQ((std::vector<std::string>(c.end() - 5, c.end())),
              (std::vector<std::string>{"Correctie bezit wegens verkoop 7", "Bezittingen minus schulden 4.000",
                                        "i Vermindering voordeel 1", "[-]",
                                        "j Het voordeel uit sparen en beleggen na correctie 11"}));
    // Not joint: no h line.
    Periodetabel[0][0] = {0, 0, 0};
    EXPECT_TRUE(Met(Kort([] { DrukVraagVoordeelSparenBeleggen(0, 4, 0, 0); }), "aandeel").empty());
    // The foreign period of an M return: its own number and the correction lines.
    Vraagvlaggen[0][8][34] = true;
    T(0, 8, 268) = 5;
    // Flag and amount are both read at period 8. Periodetabel has no joint entry for it here, so
    // the caption names the period without the fiscal partner.
    const auto m = Kort([] { DrukVraagVoordeelSparenBeleggen(0, 7, 0, 8); });
    EXPECT_EQ((std::vector<std::string>{m[0], m[1], m.back()}),
              (std::vector<std::string>{"36 Voordeel uit sparen en beleggen", "Over de buitenlandse periode",
                                        "j Het voordeel uit sparen en beleggen na correctie 5"}));
}

TEST_F(Box3Vraag, TimeProportionalYield) {
    // No flag is set in this test: the question depends on its results and stays away while they
    // are empty.
    EXPECT_TRUE(Kort([] { DrukVraagBox3Tijdsevenredig(0, 7, 0); }).empty());
    T(0, 0, 280) = 150;
    T(0, 4, 278) = 120;
    // Item 204 counts twelfths of the year: 7 / 12 = 0,583 and 5 / 12 = 0,417. So 120 x 7 / 12 =
    // 70 and 192 x 5 / 12 = 80, together the 150 stored at period 0.
    T(0, 4, 204) = 7;
    T(0, 4, 280) = 70;
    T(0, 8, 278) = 192;
    T(0, 8, 204) = 5;
    T(0, 8, 280) = 80;
    EXPECT_EQ(Kort([] { DrukVraagBox3Tijdsevenredig(0, 7, 0); }),
              (std::vector<std::string>{"37 Berekening voordeel uit sparen en beleggen (tijdsevenredig)",
                                        "a Voordeel sparen / beleggen Nederlandse periode 120",
                                        "b Vermenigvuldigingsfactor voor Nederlandse periode 0,583",
                                        "c Uw voordeel uit sparen en beleggen over de Nederlandse periode 70",
                                        "d Voordeel sparen / beleggen buitenlandse periode 192",
                                        "e Vermenigvuldigingsfactor voor buitenlandse periode 0,417",
                                        "f Het voordeel uit sparen en beleggen over de buitenlandse periode 80", "[+]",
                                        "g Tel op: c plus f. Uw totale voordeel uit sparen en beleggen 150"}));
    // The comma stays in English.
    EXPECT_EQ(Met(Engels([] { DrukVraagBox3Tijdsevenredig(0, 7, 0); }), "Factor")[0], "b Factor over the Dutch period 0,583");
}

TEST_F(Box3Vraag, ForeignBankAccounts) {
    // Both flags are set, since the question also needs the assets flag 32 besides its own flag
    // 35.
    Vraagvlaggen[0][0][32] = Vraagvlaggen[0][0][35] = true;
    // Column 2 of the card holds the balance; the account number in TekstB prints behind the
    // description.
    Kaart("3010.10", "A", {{2, 12500}}, "Rekening Gent").TekstB = "BE71096123456769";
    const auto r = Kort([] { DrukVraagBuitenlandseBanktegoeden(0, 4, 0); });
    EXPECT_EQ(r, (std::vector<std::string>{"41 Buitenlandse bank- en spaartegoeden en premiedepots", "Waarde op",
                                           "1 januari", "Rekening Gent BE71096123456769 12.500"}));
    // Without rows the heading and captions still print; a C person or a missing flag prints nothing.
    IsCBiljet[0] = true;
    EXPECT_TRUE(Kort([] { DrukVraagBuitenlandseBanktegoeden(0, 4, 0); }).empty());
    IsCBiljet[0] = false;
    Vraagvlaggen[0][0][35] = false;
    EXPECT_TRUE(Kort([] { DrukVraagBuitenlandseBanktegoeden(0, 4, 0); }).empty());
    // The M return asks for the assets flag of the Dutch period.
    Vraagvlaggen[0][0][35] = true;
    IsMBiljet[0] = true;
    // Flag 32 of the whole year is still on, but for an M return it does not count. Only after
    // period 4 gets its own does the question appear, numbered 38 instead of 41.
    EXPECT_TRUE(Kort([] { DrukVraagBuitenlandseBanktegoeden(0, 7, 0); }).empty());
    Vraagvlaggen[0][4][32] = true;
    EXPECT_EQ(Kort([] { DrukVraagBuitenlandseBanktegoeden(0, 7, 0); })[0],
              "38 Buitenlandse bank- en spaartegoeden en premiedepots");
}

TEST_F(Box3Vraag, BracketLineOnlyWithPartOrYield) {
    // The last two arguments are the part and the yield. The base of 5 is the same in all three
    // calls and is not enough by itself: x has 0 and 0 and is dropped, while y has a yield and z a
    // part. The underscore in a label prints as a blank.
    const auto r = Kort([] {
        SchrijfSchijfRegel("x_Een", 5, 43, 0, 0);
        SchrijfSchijfRegel("y_Twee", 5, 43, 0, 1);
        SchrijfSchijfRegel("z_Drie", 5, 43, 2, 0);
    });
    EXPECT_EQ(r, (std::vector<std::string>{"y Twee 5 0 1", "z Drie 5 2 0"}));
}

TEST_F(Box3Vraag, LongDescriptionsStayInTheirShadedFields) {
    Vraagvlaggen[0][0][32] = Vraagvlaggen[0][0][35] = true;
    const std::string lang(79, 'x');
    Kaart("3010.10", "A", {{2, 1}}, lang.c_str()).TekstB = "BELBELBEL";
    const auto r = Kort([] { DrukVraagBuitenlandseBanktegoeden(0, 4, 0); });
    // Stops here if the row is absent, because r[3] is read next. Exactly 4 lines also means that
    // the long description did not run on to a second line.
    ASSERT_EQ(r.size(), 4u);
    // The description is cut to its field of 33 (the card keeps at most 40 of it).
    EXPECT_EQ(r[3].find(std::string(34, 'x')), std::string::npos);
    // Together with the check for 34 this pins the width: a run of 33 is present and a longer one
    // is not.
    EXPECT_NE(r[3].find(std::string(33, 'x')), std::string::npos);
}

}  // namespace
