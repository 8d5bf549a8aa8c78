/*
 * Checks the fixed table of annual-accounts rubrics and the calculation that completes a single
 * card. The table cases fetch entries by slot or by code and compare layouts, items, captions and
 * texts with literal expectations, while the card cases fill the global HuidigeKaart, run
 * BerekenJaarstukKaart on it and read the columns back from that same global. Table and card are
 * shared program state, so a case declares an Omgeving before it touches them, and the table is
 * already filled from then on. Slot numbers are written out in several cases, so inserting or
 * moving a rubric shifts expectations in more than one of them.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "JaarstukTestHulp.h"
#include "jaarstukken/JaarstukCodes.h"
#include "platform/rt/Exceptions.h"

using namespace jaarstuktest;
using rt::AnsiString;
using rt::Int32;

namespace {

// Goes through the slot number, so a repeated code gives its first slot: "401.10" is slot 25 here,
// not 113. An unknown code is looked up as 0, which JaarstukCodeOp refuses with ERangeError, so a
// mistyped code fails loudly instead of comparing against an empty entry.
const TCode& Rubriek(std::string_view code) { return JaarstukCodeOp(ZoekJaarstukCode(code)); }

// The items a rubric's cards or page reach: the column items, and for the standard layouts the whole
// span of their base item (a line B..B+5, an asset B-3..B+11, a reserve B..B+3).
std::set<int> ItemsVan(const TCode& c) {
    // A set, because a column item usually lies inside the span added below and must count once.
    std::set<int> items;
    // Columns are numbered from 1; a 0 means that the column has no item.
    for (int k = 1; k <= 18; ++k)
        if (c.Items[static_cast<std::size_t>(k)] != 0) items.insert(c.Items[static_cast<std::size_t>(k)]);
    // Both ends are included.
    auto span = [&](int van, int tot) {
        for (int i = van; i <= tot; ++i) items.insert(i);
    };
    // The reserve test must come before the one on DoosSoort 1, because a reserve such as 1107.00
    // has DoosSoort 1 too. Its base 17174 gives 17174 to 17177; treated as a plain line it would
    // also claim 17178 and 17179. The base item sits in column 1 for an asset (401.20: 17864, so
    // 17861 to 17875) and in column 4 for the other two (301.00: 17006 to 17011).
    if (c.DoosSoort == 3) span(c.Items[1] - 3, c.Items[1] + 11);
    else if (c.Rekensoort == jaarstukreken::Reserve) span(c.Items[4], c.Items[4] + 3);
    else if (c.DoosSoort == 1) span(c.Items[4], c.Items[4] + 5);
    return items;
}

// Pins the size and a sample of places, since code elsewhere addresses rubrics by slot number.
TEST(JaarstukCodes, TheTableHas156EntriesInItsOrderAndEmptySlotsAfterThem) {
    Omgeving o;
    // Stops the case when the count is off, as the slot checks after it would then report nothing
    // useful.
    ASSERT_EQ(AantalJaarstukCodes, 156);
    EXPECT_EQ(JaarstukkenCodeAantal, 156);  // one count under both names
    for (int slot = 157; slot <= JaarstukCodeSlots; ++slot) EXPECT_FALSE(JaarstukCodetabel[static_cast<std::size_t>(slot)]) << slot;
    // Code 401.10 is listed twice on purpose, at 25 and at 113.
    const std::map<int, const char*> plaatsen = {{1, "010.00"},   {4, "020.00"},   {13, "100.00"},  {17, "300.00"},
                                                 {25, "401.10"},  {64, "1000.00"}, {70, "1110.50"}, {83, "1406.50"},
                                                 {90, "1450.00"}, {113, "401.10"}, {115, "401.25"}, {155, "2200.00"},
                                                 {156, "2800.00"}};
    for (const auto& [slot, code] : plaatsen) EXPECT_EQ(JaarstukCodeOp(slot).Code, code) << slot;
    // One past the last entry and one before the first. Slot 157 exists in the array but is empty,
    // and 0 is the answer of a failed look-up, so neither may yield a reference.
    EXPECT_THROW(JaarstukCodeOp(157), rt::ERangeError);
    EXPECT_THROW(JaarstukCodeOp(0), rt::ERangeError);
}

// Two rubrics writing to one item would mix their amounts, so each item found is tied to the first
// slot that reaches it and a second claim is accepted for the repeated assets alone.
TEST(JaarstukCodes, EveryItemLiesInTheAnnualAccountsAndNoRubricsShareOneExceptTheRepeatedAssets) {
    Omgeving o;
    std::map<int, int> eigenaar;  // item -> first slot that reaches it
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n) {
        const TCode& c = JaarstukCodeOp(n);
        for (int k = 1; k <= 18; ++k) {
            const int item = c.Items[static_cast<std::size_t>(k)];
            if (item != 0) {
                EXPECT_TRUE(item >= 17000 && item <= 18000) << c.Code << " column " << k;
            }
        }
        for (int item : ItemsVan(c)) {
            // try_emplace leaves an existing owner in place, so "it" shows the first slot when the
            // item was taken already. For slot 113 that owner must be 113 - 88 = 25.
            const auto [it, nieuw] = eigenaar.try_emplace(item, n);
            if (nieuw) continue;
            // 113-115 are the depreciation view of 25-27: the same cards, the same items.
            EXPECT_TRUE(n >= 113 && n <= 115 && it->second == n - 88) << c.Code << " (" << n << ") item " << item
                                                                       << " also of slot " << it->second;
        }
    }
    // The loop above permits the sharing but does not demand it; here both views must reach
    // exactly the same items, or one of them would miss part of an asset.
    for (int n = 25; n <= 27; ++n) EXPECT_EQ(ItemsVan(JaarstukCodeOp(n)), ItemsVan(JaarstukCodeOp(n + 88))) << n;
}

// The marked rubrics are gathered in slot order, so a rubric moved within the table fails here as
// well as one with a wrong mark.
TEST(JaarstukCodes, TheAgrarianRubricsFillTheVisibilityTableInTableOrder) {
    Omgeving o;
    const std::vector<AnsiString> verwacht = {"100.00", "101.00", "102.00", "305.10", "405.10", "405.20",
                                              "405.30", "604.10", "604.20", "604.30", "604.40", "604.50",
                                              "1613.10", "1613.20", "1613.30", "1905.10"};
    std::vector<AnsiString> gemerkt;
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n)
        if (AgrarischMerk(JaarstukCodeOp(n)) == 10) {
            gemerkt.push_back(JaarstukCodeOp(n).Code);
        } else {
            // The mark has two values, 10 and 0; anything else is an error.
            EXPECT_EQ(AgrarischMerk(JaarstukCodeOp(n)), 0);
        }
    EXPECT_EQ(gemerkt, verwacht);
    // This table counts from 0, unlike the rubric table. Places after the sixteen expected codes
    // must have an empty code.
    for (std::size_t i = 0; i < AgrarischeJaarstukCodes.size(); ++i)
        EXPECT_EQ(AgrarischeJaarstukCodes[i].Code, i < verwacht.size() ? verwacht[i] : AnsiString()) << i;
}

TEST(JaarstukCodes, LookUpByCodeFindsTheFirstExactMatch) {
    Omgeving o;
    struct Geval {
        const char* code;
        Int32 slot;
    };
    // The misses are near hits: a trailing space, a missing digit, a leading zero, a code written
    // twice. None may be trimmed, padded or matched on its beginning. 1902.10 gives 0 because it
    // is the display code of slot 113, whose own code is 401.10.
    for (const Geval g : {Geval{"010.00", 1}, Geval{"2800.00", 156}, Geval{"401.10", 25}, Geval{"401.20", 26},
                          Geval{"401.25", 27}, Geval{"1902.10", 0}, Geval{"301.00 ", 0}, Geval{"301.0", 0},
                          Geval{"0301.00", 0}, Geval{"", 0}, Geval{"301.00301.00", 0}})
        EXPECT_EQ(ZoekJaarstukCode(g.code), g.slot) << g.code;

    TCode c;
    c.HelpOnderwerp = "blijft";
    EXPECT_TRUE(HaalJaarstukCode("1110.50", c));
    EXPECT_EQ(c.Titel, "Herinvesteringsreserve: Vervreemde bedrijfsmiddelen ");
    // A miss does not leave the entry as it was: the data of 1110.50 just read into it, such as
    // calculation kind '7', make way for an empty code, page kind 100 and no calculation. A caller
    // must therefore look at the result before using the entry.
    EXPECT_FALSE(HaalJaarstukCode("1110.55", c));
    EXPECT_EQ(c.Code, "");
    EXPECT_EQ(c.Items[2], 0);
    EXPECT_EQ(c.Paginasoort, 100);
    EXPECT_EQ(c.Rekensoort, 0);
    // The hook answers from the same table.
    TCode h;
    EXPECT_TRUE(JaarstukHooks().HaalJaarstukCode("1601.00", h));
    EXPECT_EQ(h.KoppelCode, "15a");
}

TEST(JaarstukCodes, DisplayCodesAndTheDepreciationViewOfTheBuildings) {
    Omgeving o;
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n) {
        const TCode& c = JaarstukCodeOp(n);
        // These three show another code than the one their cards are stored under; they are
        // checked one by one below.
        if (n >= 113 && n <= 115) continue;
        EXPECT_EQ(c.ToonCode, c.Code) << n;
    }
    EXPECT_EQ(JaarstukCodeOp(113).ToonCode, "1902.10");
    EXPECT_EQ(JaarstukCodeOp(114).ToonCode, "1902.20");
    EXPECT_EQ(JaarstukCodeOp(115).ToonCode, "1902.25");
    EXPECT_EQ(JaarstukCodeOp(113).Titel, "Afschrijving milieubedrijfsgebouwen (willekeurig)");
    // The link code differs per view although the cards are shared: 18b2 here, 4a2 at slot 25.
    EXPECT_EQ(JaarstukCodeOp(113).KoppelCode, "18b2");
    EXPECT_EQ(JaarstukCodeOp(25).KoppelCode, "4a2");
    // Without a ground value column 9 is computed and has no caption.
    for (int n : {25, 113}) {
        EXPECT_EQ(JaarstukCodeOp(n).AlleenLezen[9], 1);
        EXPECT_EQ(JaarstukCodeOp(n).Koppen[9].waarde(), "");
        // The item stays filled in when the column is read-only, so both views still lead to the
        // same ground value.
        EXPECT_EQ(JaarstukCodeOp(n).Items[9], 17843);
    }
    for (int n : {26, 27, 114, 115}) {
        EXPECT_EQ(JaarstukCodeOp(n).AlleenLezen[9], 0);
        EXPECT_EQ(JaarstukCodeOp(n).Koppen[9].waarde(), "Bodemwaarde");
    }
}

TEST(JaarstukCodes, TheThreeLayoutsMapTheirColumnsOntoTheItems) {
    Omgeving o;
    // First layout, the plain line. Its items do not follow the column order: the base 17006 is
    // column 4, then come columns 1, 5, 2, 3 and 6. That gives this year's commercial value,
    // correction and fiscal value, followed by the same three for last year.
    const TCode& regel = Rubriek("301.00");
    EXPECT_EQ(regel.DoosSoort, 1);
    EXPECT_EQ(regel.Niveau, 4);
    EXPECT_EQ(JaarstukGroep(regel), 300);
    EXPECT_EQ(regel.Groep, "Vaste activa: Immateriele vaste activa");
    EXPECT_EQ(regel.Rekensoort, '<');
    EXPECT_EQ(regel.Melding, "Totaal (fiscaal)niet negatief!");
    EXPECT_EQ(regel.Toelichting, "Vanaf de aangifte 2010 alleen verzending van totaalbedrag(en) fiscaal. ");
    // The first element is a filler, so that the index equals the column number.
    const int regelItems[] = {0, 17007, 17009, 17010, 17006, 17008, 17011};
    const char* regelKoppen[] = {"", "+/- fisc.", "Comm.begin", "+/- fisc.", "Comm.eind", "", ""};
    // Columns 5 and 6 have an item but no width: they hold the computed fiscal values, which are
    // added up without being shown.
    const int regelLengtes[] = {0, 9, 9, 9, 9, 0, 0};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(regel.Items[k], regelItems[k]) << k;
        EXPECT_EQ(regel.Koppen[k].waarde(), regelKoppen[k]) << k;
        EXPECT_EQ(regel.Kolomwijdtes[k], regelLengtes[k]) << k;
    }
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(regel.Valuta[k], k <= 8 ? 1 : 0) << k;
    // The result section captions its commercial columns as years.
    EXPECT_EQ(Rubriek("1601.00").Koppen[4].waarde(), "Dit jaar");
    EXPECT_EQ(Rubriek("1601.00").Koppen[2].waarde(), "Vorig jaar");
    EXPECT_EQ(Rubriek("1413.00").Koppen[4].waarde(), "Comm.eind");

    // Second layout, the asset, with fifteen columns that are shown and have an item.
    const TCode& activum = Rubriek("401.20");
    EXPECT_EQ(activum.DoosSoort, 3);
    EXPECT_EQ(activum.Rekensoort, 'C');
    // Columns 7 to 9 lie just before the base item 17864 of column 1, which is why the span of an
    // asset starts at the base minus 3.
    const int activumItems[] = {0, 17864, 17865, 17866, 17867, 17868, 17869, 17861, 17862,
                                17863, 17870, 17871, 17872, 17873, 17874, 17875};
    for (int k = 1; k <= 15; ++k) {
        EXPECT_EQ(activum.Items[k], activumItems[k]) << k;
        EXPECT_EQ(activum.Kolomwijdtes[k], 9) << k;
        EXPECT_EQ(activum.Valuta[k], 1) << k;
        // The read-only columns are the four sums that calculation 'C' fills in; typed values
        // there would be overwritten.
        EXPECT_EQ(activum.AlleenLezen[k], k == 3 || k == 6 || k == 12 || k == 15 ? 1 : 0) << k;
    }
    EXPECT_EQ(activum.Toelichting,
              "\r\nLet op: Zowel balanswaarden als afschrijvingen \r\nVanaf de aangifte 2010 alleen verzending van "
              "totaalbedrag(en) fiscaal. ");

    // Third layout, the reserve.
    const TCode& reserve = Rubriek("1107.00");
    EXPECT_EQ(reserve.DoosSoort, 1);
    EXPECT_EQ(reserve.Rekensoort, '?');
    EXPECT_EQ(reserve.Niveau, 4);
    // The base 17174 is last year's balance in column 4, followed by addition, release and this
    // year's balance. A card with 5000, 1000 and 500 thus brings 5500 to item 17177. Column 5
    // receives the same balance on the card but has no item, so it is not counted twice.
    const int reserveItems[] = {0, 17175, 17176, 17177, 17174, 0};
    const char* reserveKoppen[] = {"", "Voeg toe", "Onttrek", "Dit jaar", "Vorig jaar", ""};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(reserve.Items[k], reserveItems[k]) << k;
        EXPECT_EQ(reserve.Koppen[k].waarde(), reserveKoppen[k]) << k;
        EXPECT_EQ(reserve.Kolomwijdtes[k], k <= 4 ? 9 : 0) << k;
        EXPECT_EQ(reserve.AlleenPositief[k], k == 1 || k == 2 || k == 4 ? 1 : 0) << k;
        EXPECT_EQ(reserve.AlleenLezen[k], k == 3 ? 1 : 0) << k;
    }
}

TEST(JaarstukCodes, SettingsOfTheRubricsThatAreNoPlainLines) {
    Omgeving o;
    // The calculation kind is a number that is mostly written as a character, so 25 and 'F' stand
    // in one field.
    struct Geval {
        const char* code;
        uint8_t doos;
        uint8_t reken;
        uint8_t pagina;
        int niveau;
        int groep;
        const char* help;
    };
    const Geval gevallen[] = {
        {"010.00", 0, 0, 151, 2, 10, "Jaarstukken_bedrijf"},
        {"010.10", 0, 0, 172, 3, 10, "Jaarstukken_bedrijf"},
        {"015.00", 0, 0, 178, 2, 15, "Jaarstukken_algemeen"},
        {"020.00", 2, 25, 100, 3, 15, "Jaarstukken_algemeen"},
        {"035.00", 0, 'F', 100, 3, 15, "Jaarstukken_algemeen"},
        {"050.00", 0, 0, 177, 2, 15, "Jaarstukken_staken"},
        {"100.00", 0, 0, 173, 2, 100, "Jaarstukken_Agrarisch"},
        {"200.00", 0, 0, 175, 2, 100, "Jaarstukken_balans"},
        {"300.00", 0, 0, 153, 3, 0, "Jaarstukken_Activa"},
        {"701.00", 1, '<', 100, 4, 700, "Jaarstukken_Omzetbelasting"},
        {"702.00", 1, '<', 100, 4, 700, "Jaarstukken_Activa"},
        {"1000.00", 2, 25, 100, 3, 800, "Jaarstukken_Activa"},
        {"1101.00", 1, 'B', 100, 4, 1100, "Jaarstukken_Ondernemingsvermogen"},
        {"1104.00", 1, '=', 100, 4, 1100, "Jaarstukken_Ondernemingsvermogen"},
        {"1110.50", 0, '7', 100, 4, 1100, "Jaarstukken_Ondernemingsvermogen"},
        {"1111.00", 1, '?', 100, 4, 1111, "Jaarstukken_Ondernemingsvermogen"},
        {"1201.00", 1, '<', 100, 4, 1111, "Jaarstukken_Ondernemingsvermogen"},
        {"1301.00", 1, '@', 100, 4, 1300, "Jaarstukken_Passiva"},
        {"1406.00", 1, '<', 100, 4, 1400, "Jaarstukken_Omzetbelasting"},
        {"1406.50", 0, 0, 170, 4, 1400, "Jaarstukken_Omzetbelasting"},
        {"1409.00", 1, '<', 100, 4, 1400, "Jaarstukken_Passiva"},
        {"1450.00", 2, 25, 100, 3, 0, "Jaarstukken_Resultatenrekening"},
        {"1500.00", 0, 0, 176, 2, 0, "Jaarstukken_Resultatenrekening"},
        {"2200.00", 2, 25, 100, 3, 2100, "Jaarstukken_Resultatenrekening"},
        {"2800.00", 0, 0, 171, 2, 2800, "Jaarstukken_Omzetbelasting"},
    };
    for (const Geval& g : gevallen) {
        const TCode& c = Rubriek(g.code);
        EXPECT_EQ(c.DoosSoort, g.doos) << g.code;
        EXPECT_EQ(c.Rekensoort, g.reken) << g.code;
        EXPECT_EQ(c.Paginasoort, g.pagina) << g.code;
        EXPECT_EQ(c.Niveau, g.niveau) << g.code;
        // The group cannot be read off the code: 1201.00 belongs to 1111, 1000.00 to 800 and
        // 2200.00 to 2100.
        EXPECT_EQ(JaarstukGroep(c), g.groep) << g.code;
        EXPECT_EQ(c.HelpOnderwerp, g.help) << g.code;
    }

    // Free-text rubrics count their texts in a column that is not shown.
    const TCode& tekst = Rubriek("1450.00");
    // Calculation 25 sets column 3 to 1 for a filled text and 0 for an empty one, so item 17638
    // adds up to the number of texts.
    EXPECT_EQ(tekst.OmschrijvingLengte, 69);
    EXPECT_EQ(tekst.Items[3], 17638);
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(tekst.Kolomwijdtes[k], 0) << k;
    EXPECT_EQ(Rubriek("020.00").OmschrijvingLengte, 62);

    const TCode& onttrekking = Rubriek("035.00");
    EXPECT_EQ(onttrekking.CodeTekens, "JjNn ");
    EXPECT_EQ(onttrekking.CodeKop, "Staking");
    EXPECT_EQ(onttrekking.AlleenPositief[3], 1);
    // Hidden column 4 carries the part withdrawn because of cessation, which calculation 'F'
    // copies from column 3 when the mark is a lower-case j.
    EXPECT_EQ(onttrekking.Items[4], 17614);
    EXPECT_EQ(onttrekking.Kolomwijdtes[4], 0);
    EXPECT_EQ(onttrekking.Melding, "I.v.m. staking = JA");

    const TCode& hir = Rubriek("1110.50");
    EXPECT_EQ(hir.VeldAKop, "Jaar");
    EXPECT_EQ(hir.VeldASoort, 3);
    EXPECT_EQ(hir.OmschrijvingLengte, 28);
    EXPECT_EQ(hir.Kolomwijdtes[1], 3);
    EXPECT_EQ(hir.Items[1], 0);
    // Column 4 is no amount but the 0 or 1 that flags an incomplete line, and column 1 has no
    // item; neither is marked as currency.
    const uint8_t valuta[] = {0, 0, 1, 1, 0, 1, 1, 1, 1};
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(hir.Valuta[k], valuta[k]) << k;

    // Fiscal values equal to or nil against the commercial ones: the corrections are hidden.
    for (const char* code : {"1101.00", "1104.00"}) {
        // Calculations 'B' and '=' overwrite columns 1 and 3 whatever they held, so showing them
        // would invite input that gets lost.
        EXPECT_EQ(Rubriek(code).Kolomwijdtes[1], 0) << code;
        EXPECT_EQ(Rubriek(code).Kolomwijdtes[3], 0) << code;
        EXPECT_EQ(Rubriek(code).Kolomwijdtes[4], 9) << code;
    }
    EXPECT_EQ(Rubriek("1101.00").OmschrijvingKop, "Inclusief alle reserves");
    // Only the corrections are entered.
    EXPECT_EQ(Rubriek("1201.00").Koppen[1].waarde(), "Einde jr");
    EXPECT_EQ(Rubriek("1201.00").Koppen[3].waarde(), "Begin jr");
    EXPECT_EQ(Rubriek("2102.00").Koppen[1].waarde(), "Dit jaar");
    // Columns 2 and 4, the commercial values, have no width here.
    EXPECT_EQ(Rubriek("2102.00").Kolomwijdtes[2], 0);
    EXPECT_EQ(Rubriek("2102.00").Kolomwijdtes[4], 0);

    // Columns 7 and 8 of a provision are the addition and the release that calculation '@' derives
    // from the two commercial values.
    EXPECT_EQ(Rubriek("1301.00").Items[7], 17672);
    EXPECT_EQ(Rubriek("1306.00").Items[8], 17675);
    EXPECT_EQ(Rubriek("1301.00").Melding, "Indien van toepassing, bedrag + omschrijving verplicht");
    EXPECT_EQ(Rubriek("1306.00").Melding, "Totaal (fiscaal)niet negatief!");
    EXPECT_EQ(Rubriek("701.00").Toelichting,
              "Vanaf de aangifte 2010 alleen verzending van totaalbedrag(en) fiscaal. \r\nSpecificeer indien het "
              "bedrag voorgaande jaren betreft, bij rubriek 1411.50. \r\nDe omschrijvingen die u hier invult maken "
              "geen deel uit van de elektronische aangifte.");
    // Search words: section pages and their lines by the section title, others as set.
    EXPECT_EQ(Rubriek("600.00").Zoekwoorden, "Voorraden");
    EXPECT_EQ(Rubriek("604.10").Zoekwoorden, "Voorraden");
    EXPECT_EQ(Rubriek("701.00").Zoekwoorden, "Vorderingen~BTW");
    EXPECT_EQ(Rubriek("1500.00").Zoekwoorden, "Fiscale winstberekening~commerciele");
}

// ------------------------------------------------------------------------------------------------
// The local card calculations.

struct Kaartgeval {
    uint8_t soort;
    // Column number to amount; a column left out starts at 0.
    std::map<int, Int32> invoer;
    const char* omschrijving;
    // Goes into VeldA, the year of a 1110.50 line.
    const char* jaar;
    const char* teken;
    std::map<int, Int32> uitvoer;  // the columns that change
    // Printed with the column number when a check fails, to tell the cases apart.
    const char* waarom;
};

// Runs each kind on a fresh card and compares the whole amount row, so that a calculation writing
// to a column it should leave alone is noticed too.
TEST(JaarstukCodes, CardCalculations) {
    Omgeving o;
    // Some results need a second look. For '=' the fiscal value becomes 0 through the correction:
    // 500 this year gets -500, and 400 last year gets -400. For '@' the difference lands in one of
    // two columns and the other becomes 0: 1000 - 800 is an addition of 200, 700 - 1000 a release
    // of 300. For 'E' a negative column 1 counts as 0, while column 4 is copied to column 2. For
    // '7' a line is complete with both description and year, and an entirely empty line is no
    // error.
    const Kaartgeval gevallen[] = {
        {'<', {{1, -50}, {2, 1200}, {3, 30}, {4, 1000}}, "", "", "", {{5, 950}, {6, 1230}}, "line: fiscal = comm + corr"},
        {'=', {{1, 7}, {2, 400}, {3, 9}, {4, 500}}, "", "", "", {{1, -500}, {3, -400}, {5, 0}, {6, 0}},
         "1104.00: the fiscal values are 0 whatever is typed"},
        {'B', {{1, 7}, {2, 900}, {3, 9}, {4, 1000}}, "", "", "", {{1, 0}, {3, 0}, {5, 1000}, {6, 900}},
         "1101.00: the fiscal values equal the commercial ones"},
        {'?', {{1, 20}, {2, 150}, {4, 100}}, "", "", "", {{3, 0}, {5, 0}}, "reserve: 100 + 20 - 150 gives 0, not -30"},
        {'?', {{1, 20}, {2, 50}, {4, 100}}, "", "", "", {{3, 70}, {5, 70}}, "reserve: 100 + 20 - 50"},
        {'@', {{2, 800}, {4, 1000}}, "", "", "", {{5, 1000}, {6, 800}, {7, 200}, {8, 0}}, "provision grows"},
        {'@', {{2, 1000}, {4, 700}}, "", "", "", {{5, 700}, {6, 1000}, {7, 0}, {8, 300}}, "provision released"},
        {'C', {{1, 100}, {2, 10}, {4, 80}, {5, 5}, {10, 20}, {11, 2}, {13, 15}, {14, 1}}, "", "", "",
         {{3, 110}, {6, 85}, {12, 22}, {15, 16}}, "asset: columns 3, 6, 12 and 15"},
        {'E', {{1, -3}, {4, 5}}, "", "", "", {{2, 5}, {3, 0}, {5, 0}}, "E: NN of column 1"},
        {'E', {{1, 7}, {4, 5}}, "", "", "", {{2, 5}, {3, 7}, {5, 7}}, "E"},
        {'8', {{3, 42}}, "", "", "", {{1, 42}}, "8: copy of column 3"},
        {'F', {{3, 100}, {4, 9}}, "", "", "j", {{4, 100}}, "F: marked j"},
        {'F', {{3, 100}, {4, 9}}, "", "", "J", {{4, 0}}, "F: the lower-case j exactly"},
        {'F', {{3, 100}, {4, 9}}, "", "", "n", {{4, 0}}, "F: n"},
        {'7', {{4, 9}}, "", "", "", {{4, 0}}, "1110.50: an empty line counts 0"},
        {'7', {{2, 5000}, {4, 9}}, "Machine", "", "", {{4, 1}}, "1110.50: amounts without a year are incomplete"},
        {'7', {{2, 5000}, {4, 9}}, "", "", "", {{4, 1}}, "1110.50: amounts without a description"},
        {'7', {{2, 5000}, {4, 9}}, "Pand", "2018", "", {{4, 0}}, "1110.50: description and year are complete"},
        {'7', {{4, 9}}, "Pand", "", "", {{4, 1}}, "1110.50: a description alone"},
        {25, {{3, 9}}, "Eigen tekst", "", "", {{3, 1}}, "free text filled"},
        {25, {{3, 9}}, "", "", "", {{3, 0}}, "free text empty"},
        {'Z', {{1, 1}, {3, 3}, {4, 4}}, "", "", "", {}, "an unknown code leaves the card"},
        {0, {{1, 1}, {3, 3}, {4, 4}}, "", "", "", {}, "no code"},
        {'D', {{1, 1}, {3, 3}, {4, 4}}, "", "", "", {}, "a calculation kind of the return only"},
    };
    for (const Kaartgeval& g : gevallen) {
        // Starts from an empty card, or amounts of the preceding case would remain in columns this
        // one does not set.
        HuidigeKaart = TKaart{};
        for (const auto& [k, v] : g.invoer) HuidigeKaart.Bedrag[static_cast<std::size_t>(k)] = v;
        HuidigeKaart.Omschrijving = g.omschrijving;
        HuidigeKaart.VeldA = g.jaar;
        HuidigeKaart.Codeteken = g.teken;
        BerekenJaarstukKaart(g.soort);
        for (int k = 0; k <= 18; ++k) {
            Int32 verwacht = 0;
            // An expected output goes before the input of the same column; without either, 0 is
            // expected. Kind '8' with 42 in column 3 thus expects 42 in columns 1 and 3 and 0
            // elsewhere.
            if (auto it = g.uitvoer.find(k); it != g.uitvoer.end()) verwacht = it->second;
            else if (auto in = g.invoer.find(k); in != g.invoer.end()) verwacht = in->second;
            EXPECT_EQ(HuidigeKaart.Bedrag[static_cast<std::size_t>(k)], verwacht) << g.waarom << ", column " << k;
        }
    }
}

// The inputs fit in 32 bits and only the result does not, so the check has to sit in the
// arithmetic itself.
TEST(JaarstukCodes, ACardCalculationOutside32BitsRaisesTheOverflowError) {
    Omgeving o;
    // An extreme provision: commercial 2,000,000,000 this year and -2,000,000,000 last year; the
    // addition 4,000,000,000 does not fit.
    HuidigeKaart = TKaart{};
    HuidigeKaart.Bedrag[4] = 2000000000;
    HuidigeKaart.Bedrag[2] = -2000000000;
    EXPECT_THROW(BerekenJaarstukKaart('@'), rt::EIntOverflow);
    // A fresh card after the error, so that the -2,000,000,000 in column 2 does not take part in
    // the next calculation.
    HuidigeKaart = TKaart{};
    HuidigeKaart.Bedrag[4] = 2000000000;
    HuidigeKaart.Bedrag[1] = 2000000000;
    EXPECT_THROW(BerekenJaarstukKaart('<'), rt::EIntOverflow);
    HuidigeKaart = TKaart{};
    // The correction is the negated amount, and 2,147,483,648 is one more than the largest 32-bit
    // value.
    HuidigeKaart.Bedrag[4] = INT32_MIN;
    EXPECT_THROW(BerekenJaarstukKaart('='), rt::EIntOverflow);
}

// Initialising and releasing come in pairs: the Omgeving is one user and the explicit call below a
// second.
TEST(JaarstukCodes, TheTableIsBuiltOnceAndReleasedWhenTheLastUserGoes) {
    Omgeving o;
    // The address is kept, not a copy, to show that the entry itself stays in place.
    const TCode* eerste = JaarstukCodetabel[1].get();
    InitJaarstukCodes();  // a second initialisation changes nothing
    EXPECT_EQ(JaarstukCodetabel[1].get(), eerste);
    EXPECT_EQ(AantalJaarstukCodes, 156);
    // Gives back the second initialisation; the Omgeving still uses the table, so the count must
    // remain 156.
    RuimJaarstukCodesOp();
    EXPECT_EQ(AantalJaarstukCodes, 156);
}

}  // namespace
