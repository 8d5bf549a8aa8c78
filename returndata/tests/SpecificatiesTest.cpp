/*
 * Tests how cards are turned into the lines of a specification. A test appends cards to the global
 * card table, calls a collector for a rubric code, and reads the result from Specificatietabel,
 * with SpecAantal and SpecOmschreven as counters. The fixture supplies two hooks objects whose
 * fields decide what kind of form a person has and whether the partner's cards count with the
 * filer's. It also empties the shared tables before each test, so the expected amounts can be
 * worked out from a card's position. Smaller tests cover the look-ups, the person letters, and the
 * lines drawn from annual accounts, investments and holdings.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rt/Bytes.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/KaartRecords.h"
#include "returndata/RekenToestand.h"
#include "returndata/Specificaties.h"

namespace {

// Answers the status questions from plain fields. The person number is used directly as an index,
// so it must be 0 to 2, and 0 or 1 for zonderNLD. WaardeVoorPeriode gives the same value for any
// arguments.
struct Toestand : TRekenToestandHooks {
    bool buitenlands[3] = {false, false, false};
    bool mBiljet[3] = {false, false, false};
    bool cBiljet[3] = {false, false, false};
    bool zonderNLD[2] = {false, false};
    rt::Int32 periodeWaarde = 0;
    bool IsBuitenlands(int p) override { return buitenlands[p]; }
    bool IsMBiljet(int p) override { return mBiljet[p]; }
    bool IsCBiljet(int p) override { return cBiljet[p]; }
    bool ZonderNLDPeriodeVariant(int p) override { return zonderNLD[p]; }
    rt::Int32 WaardeVoorPeriode(int, int, int) override { return periodeWaarde; }
};

// Variant 0 leaves the partner's cards out of the filer's lines; several tests set variant[0] to 1
// to have them included.
struct Varianten : TRekenHooks {
    int variant[2] = {0, 0};
    int GekozenVariant(int p) override { return variant[p]; }
};

// Owns the two hooks objects for the length of one test and provides a helper to fill the card
// table.
class SpecificatiesTest : public ::testing::Test {
protected:
    // The card table has to be made before it can be emptied. LetterVoorLetter is a global mode
    // that changes the order of the cards, so it is put back to off here and again in TearDown.
    void SetUp() override {
        RegistreerRekenToestandHooks(&toestand);
        RegistreerRekenHooks(&varianten);
        MaakKaartenbak();
        LeegKaartenbak();
        WisSpecificaties();
        LetterVoorLetter = false;
    }
    // The hooks point at members of this fixture, so they are unregistered before the fixture is
    // destroyed.
    void TearDown() override {
        RegistreerRekenToestandHooks(nullptr);
        RegistreerRekenHooks(nullptr);
        LetterVoorLetter = false;
        VrijKaartenbak();
    }
    // Appends a card in use; amount k of card n is n * 100 + k unless given.
    TKaart& Kaart(const char* code, const char* letter, const std::string& omschrijving = "") {
        // KaartVulteller is the position of the next card to be added, so the last card added is
        // at KaartVulteller - 1, which tests use to free it.
        TKaartPositie& p = KaartOp(KaartVulteller);
        p.Status = KaartInGebruik;
        p.Kaart.KaartCode = code;
        p.Kaart.Persoonsletter = letter;
        p.Kaart.Omschrijving = omschrijving;
        // Makes the origin of an amount readable from its value: 103 is amount 3 of card 1. The
        // counter may be raised only after this loop, or the numbers would be one card off.
        for (int k = 1; k <= 18; ++k) p.Kaart.Bedrag[static_cast<std::size_t>(k)] = KaartVulteller * 100 + k;
        ++KaartVulteller;
        // Returned by reference so that a test can overwrite single fields of the card in the
        // table.
        return p.Kaart;
    }
    Toestand toestand;
    Varianten varianten;
};

// A code must match in full: a shortened one and one with a trailing blank both give 0, the answer
// for not found, as slots count from 1.
TEST_F(SpecificatiesTest, CodeLookup) {
    EXPECT_EQ(ZoekCode("0110.00"), 3);
    EXPECT_EQ(ZoekCode("0110.0"), 0);
    EXPECT_EQ(ZoekCode("0110.00 "), 0);
    EXPECT_EQ(ZoekCode("0110.00xyz"), 0);  // cut to nine characters, still no such code
    EXPECT_EQ(ZoekCode("3060.50"), 134);
    EXPECT_EQ(ZoekCode("8001.50"), 0);
    EXPECT_EQ(ZoekCode(""), 0);
}

// The index answers as a scan of the table from slot 1 would: the first slot of every code, also for a
// record whose code is written after the index was made (as a new record's is).
TEST_F(SpecificatiesTest, CodeLookupAgreesWithAScanInTableOrder) {
    // The loop reads the records directly through CodeOp, so the table must be there first.
    ZorgVoorCodeTabel();
    for (Int32 i = 1; i <= CodeAantal; ++i) {
        // The search ends at slot i at the latest, because a record matches itself. It ends
        // earlier when the same code is also in a lower slot, and that lower slot is the one
        // expected.
        Int32 eerste = 1;
        while (CodeOp(eerste).Code != CodeOp(i).Code) ++eerste;
        EXPECT_EQ(ZoekCode(CodeOp(i).Code), eerste) << CodeOp(i).Code;
    }
    // Renamed in place, without a new slot: the look-up follows the record, short code or long.
    ASSERT_EQ(ZoekCode("0110.00"), 3);
    // Writes the record behind the back of the look-up; the new code must be found and the old one
    // no longer.
    CodeOp(3).Code = "0110.99";
    EXPECT_EQ(ZoekCode("0110.99"), 3);
    EXPECT_EQ(ZoekCode("0110.00"), 0);
    // Nine characters, the longest code that is compared in full.
    CodeOp(3).Code = "0110.00AB";
    EXPECT_EQ(ZoekCode("0110.00AB"), 3);
    EXPECT_EQ(ZoekCode("0110.00ABC"), 3);  // cut to nine characters
    CodeOp(3).Code = "0110.00";
    EXPECT_EQ(ZoekCode("0110.00"), 3);
    EXPECT_EQ(ZoekCode("0110.99"), 0);
    // The code table outlives this test, so it is built anew after the changes.
    BouwCodeTabel();
}

// The flags are switched on one after another and stay on, so each group of checks depends on the
// lines above it.
TEST_F(SpecificatiesTest, PersonLetters) {
    EXPECT_EQ(PersoonLetter(0), "A");
    EXPECT_EQ(PersoonLetter(1), "E");
    EXPECT_EQ(PersoonLetter(2), "AE");
    // A person number outside 0 to 2 gives no letter instead of an error.
    EXPECT_EQ(PersoonLetter(3), "");
    EXPECT_EQ(PersoonLetterB(2), "BF");
    EXPECT_EQ(PersoonLetterC(1), "G");
    // The index is the person plus twice the letter's series: A, B, C give 0, 2, 4 and E, F, G
    // give 1, 3, 5. An empty or lower-case letter falls back to 0, the same as A.
    const std::pair<const char*, int> indexen[] = {{"G", 5}, {"F", 3}, {"E", 1}, {"C", 4}, {"B", 2}, {"A", 0}, {"", 0},
                                                   {"e", 0}};
    for (auto [letter, index] : indexen) EXPECT_EQ(PersoonIndex(letter), index) << letter;

    EXPECT_EQ(PersoonLetters(2, 0, true), "AE");
    toestand.buitenlands[0] = true;  // C form
    EXPECT_EQ(PersoonLetters(0, 0, true), "A");
    EXPECT_EQ(PersoonLetters(0, 0, false), "");
    toestand.zonderNLD[0] = true;
    EXPECT_EQ(PersoonLetters(0, 0, true), "AB");
    toestand.mBiljet[0] = true;  // M form
    EXPECT_EQ(PersoonLetters(0, 4, true), "C");
    EXPECT_EQ(PersoonLetters(0, 12, true), "CAB");
    // For both persons together: the false leaves out the A that the line above has, and the
    // partner, who has no flags set, adds a plain E.
    EXPECT_EQ(PersoonLetters(2, 12, false), "CBE");
    EXPECT_EQ(PersoonKop(0), "AB");
    EXPECT_EQ(PersoonKop(1), "E");
    EXPECT_EQ(MaandenBinnenland(0), 12);
    EXPECT_EQ(MaandenBinnenland(1), 0);
    EXPECT_EQ(MaandenBinnenland(2), 12);
}

TEST_F(SpecificatiesTest, PostcodeNormalised) {
    EXPECT_EQ(NormaliseerNummer("1234 ab"), "1234AB");
    // A postcode that starts with 0 or has no digits gives an empty text, not a partly cleaned
    // one.
    EXPECT_EQ(NormaliseerNummer("0123 ab"), "");
    EXPECT_EQ(NormaliseerNummer("abc"), "");
    EXPECT_EQ(NormaliseerNummer(""), "");
}

// Two ways of walking through the cards of a rubric for several letters: in table order, or letter
// by letter.
TEST_F(SpecificatiesTest, IteratorsByLetters) {
    Kaart("3010.00", "E", "e1");
    Kaart("3010.00", "A", "a1");
    Kaart("3010.10", "A", "ander");
    Kaart("3010.00", "E", "e2");
    Kaart("3010.00", "A", "a2");
    // Frees a2, the card just added, so that it sits between cards in use and has to be stepped
    // over.
    KaartOp(KaartVulteller - 1).Status = KaartVrij;  // a free card is passed
    Kaart("3010.00", "A", "a3");

    auto lees = [&](AnsiString letters) {
        std::string r;
        // The position must start at 0 for a new walk; each call moves it on and puts the card
        // found in Present_Kaart.
        Int32 positie = 0;
        while (VolgendeKaartSpec(positie, letters, "3010.00")) r += Present_Kaart.Omschrijving + " ";
        return r;
    };
    EXPECT_EQ(lees("AE"), "e1 a1 e2 a3 ");  // table order when the mode is off
    LetterVoorLetter = true;
    EXPECT_EQ(lees("AE"), "a1 a3 e1 e2 ");  // all filer cards first
    EXPECT_EQ(lees("E"), "e1 e2 ");
    Int32 positie = 0;
    // A lower-case letter finds the A card here. The second call goes on from the same position
    // and reports 0 because no further card fits.
    EXPECT_EQ(VolgendeKaart(positie, "a", "3010.10"), 1);
    EXPECT_EQ(Present_Kaart.Omschrijving, "ander");
    EXPECT_EQ(VolgendeKaart(positie, "a", "3010.10"), 0);
}

// A rubric's cards for some letters have a description when one of them has; a free card does not count.
TEST_F(SpecificatiesTest, NoCardWithADescription) {
    // The cards are added step by step: first none, then one without a description and one with a
    // description under another code, and then one that does count, for letter E.
    TCode code;
    code.Code = "3010.00";
    EXPECT_TRUE(GeenKaartMetOmschrijving(code, "AE"));
    Kaart("3010.00", "A", "");
    Kaart("3010.10", "E", "ander");
    EXPECT_TRUE(GeenKaartMetOmschrijving(code, "AE"));
    Kaart("3010.00", "E", "spaarrekening");
    EXPECT_TRUE(GeenKaartMetOmschrijving(code, "A"));
    EXPECT_FALSE(GeenKaartMetOmschrijving(code, "E"));
    EXPECT_FALSE(GeenKaartMetOmschrijving(code, "AE"));
    KaartOp(KaartVulteller - 1).Status = KaartVrij;
    EXPECT_TRUE(GeenKaartMetOmschrijving(code, "AE"));
}

// The argument before the maximum of 99 decides what happens to the cards beyond it: 1 folds them
// into the last line, 2 leaves them out, and 0 raises an exception.
TEST_F(SpecificatiesTest, OverflowByMaximum) {
    for (int i = 0; i < 120; ++i) Kaart("3010.00", "A", "regel " + std::to_string(i + 1));

    EXPECT_EQ(VerzamelSpecificaties(0, 0, 2, 0, false, false, 1, 99, "3010.00"), 99);
    EXPECT_EQ(SpecAantal, 99);
    EXPECT_EQ(SpecOmschreven, 99);
    EXPECT_EQ(Specificatietabel[98].Tekst[1], "regel 98");
    EXPECT_EQ(Specificatietabel[99].Tekst[1], "Verzamelregel");
    Int32 som = 0;
    // The collecting line replaces the 99th card's own line, so it covers 22 cards: 2409 x 100 +
    // 22 x 2 = 240944.
    for (int n = 99; n <= 120; ++n) som += n * 100 + 2;
    EXPECT_EQ(Specificatietabel[99].Bedrag[2], som);  // cards 99 to 120
    EXPECT_EQ(Specificatietabel[99].Bedrag[3], 0);    // kind 2 takes only amount 2
    EXPECT_EQ(Specificatietabel[100].Tekst[1], "");

    EXPECT_EQ(VerzamelSpecificaties(0, 0, 2, 0, false, false, 2, 99, "3010.00"), 99);
    // With 2 the last line is still the 99th card itself, without a collecting line.
    EXPECT_EQ(Specificatietabel[99].Tekst[1], "regel 99");

    try {
        VerzamelSpecificaties(0, 0, 2, 0, false, false, 0, 99, "3010.00");
        // Reached when no exception came; it ends the test as failed.
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_STREQ(e.what(), "3010.00: Niet meer dan 99 specificaties toegestaan");
    }
    EXPECT_EQ(SpecAantal, 99);  // the lines collected so far stay
}

// The partner's lines appended after the filer's fold on their own: no line is lost and no filer line
// takes partner amounts.
TEST_F(SpecificatiesTest, AppendedCallFoldsItsOwnLines) {
    // The filer has cards 1 to 120 and the partner 121 to 240, so the amounts show whose card a
    // line came from.
    for (int i = 0; i < 120; ++i) Kaart("3050.00", "A");
    for (int i = 0; i < 120; ++i) Kaart("3050.00", "E");
    varianten.variant[0] = 1;  // the partner's cards count with the filer's
    Int32 aantal = 0;
    Totaal3050(0, aantal);
    // Twice the maximum of 99: it applies to each person's call separately, not to the table as a
    // whole.
    EXPECT_EQ(aantal, 198);
    EXPECT_EQ(SpecAantal, 198);
    Int32 filer8 = 0, partner8 = 0, filer6 = 0;
    for (int n = 99; n <= 120; ++n) {
        filer8 += n * 100 + 8;
        filer6 += n * 100 + 6;
    }
    // The partner's 99th card is card 120 + 99 = 219, so cards 219 to 240 go into the partner's
    // collecting line: 5049 x 100 + 22 x 8 = 505076.
    for (int n = 120 + 99; n <= 240; ++n) partner8 += n * 100 + 8;
    EXPECT_EQ(Specificatietabel[99].Tekst[1], "Verzamelregel");
    EXPECT_EQ(Specificatietabel[99].Bedrag[1], filer6);  // kind 133: amount 1 is card amount 6
    EXPECT_EQ(Specificatietabel[99].Bedrag[2], filer8);
    EXPECT_EQ(Specificatietabel[100].Bedrag[2], 121 * 100 + 8);  // the partner's first card
    EXPECT_EQ(Specificatietabel[198].Tekst[1], "Verzamelregel");
    EXPECT_EQ(Specificatietabel[198].Bedrag[2], partner8);
    Int32 totaal = 0;
    for (int n = 1; n <= 240; ++n) totaal += n * 100 + 8;
    // The column over all lines must equal the sum over all 240 cards, 2893920, whatever was
    // folded.
    EXPECT_EQ(SpecBedragKolomTotaal(2), totaal);  // nothing lost
    EXPECT_EQ(Specificatietabel[199].Bedrag[2], 0);

    // A person with the C form is skipped for this rubric.
    toestand.cBiljet[1] = true;
    // The count starts again on each call, so 198 is replaced by the filer's 99 and not added to.
    Totaal3050(0, aantal);
    EXPECT_EQ(aantal, 99);
}

TEST_F(SpecificatiesTest, FullTableRaisesBeforeOverwriting) {
    // Fills 260 of the 300 lines in advance, so that the table is full before the maximum of 99
    // per call is reached.
    for (int i = 0; i < 260; ++i) VoegRegelToe(-1, 1, "vooraf");
    for (int i = 0; i < 60; ++i) Kaart("3010.00", "A", "kaart " + std::to_string(i + 1));
    try {
        // The true before the overflow choice appends to the lines already present instead of
        // starting a new table.
        VerzamelSpecificaties(0, 0, 2, 0, false, true, 1, 99, "3010.00");
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_STREQ(e.what(), "3010.00: Te veel specificaties");
    }
    EXPECT_EQ(SpecAantal, 300);
    EXPECT_EQ(Specificatietabel[300].Tekst[1], "kaart 40");
    EXPECT_EQ(Specificatietabel[260].Tekst[1], "vooraf");
    try {
        VoegRegelToe(1, 1, "nog een");
        FAIL();
    } catch (const rt::Exception& e) {
        // Adding a single line gives the message without a rubric code in front, as no rubric is
        // involved.
        EXPECT_STREQ(e.what(), "Te veel specificaties");
    }
    EXPECT_EQ(Specificatietabel[300].Tekst[1], "kaart 40");
    // Cards that would be passed over anyway do not raise on a full table.
    Kaart("3050.00", "A").Bedrag[8] = 0;
    // The card has no amount 8, so it is passed over before the check for a free line is reached.
    EXPECT_EQ(VerzamelSpecificaties(0, 0, 133, 0, false, true, 1, 99, "3050.00"), 0);
}

// The kind number, the third argument, decides which texts and amounts of a card go to which
// columns of the line.
TEST_F(SpecificatiesTest, FillingByKind) {
    TKaart& k = Kaart("3040.00", "A", "woning");
    k.TekstB = "0363";
    k.Straat = "Een heel lange straatnaam van dertig";
    k.Huisnummer = "1";
    k.Postcode = "1234AB";
    k.Plaats = "Ergens";
    k.Land = "NLD";
    // Replaces the numbered amounts of the helper; the 100 and 300 are chosen for the percentage
    // checked below.
    k.Bedrag[6] = 300;
    k.Bedrag[8] = 100;
    k.Bedrag[9] = 7;
    Kaart("3040.00", "A").Bedrag[8] = 0;  // skipped: no box-3 value
    EXPECT_EQ(VerzamelSpecificaties(0, 2, 131, 0, false, false, 0, 99, "3040.00"), 1);
    const TSpecificatie& e = Specificatietabel[1];
    // For this kind the first text is the street cut to 24 characters, not the description
    // "woning"; the uncut street is in text 5.
    EXPECT_EQ(e.Tekst[1], "Een heel lange straatnaa");
    EXPECT_EQ(e.Tekst[2], "0363");
    EXPECT_EQ(e.Tekst[5], k.Straat);
    EXPECT_EQ(e.Tekst[8], "1234AB");
    EXPECT_EQ(e.Tekst[9], "Ergens");
    EXPECT_EQ(e.Tekst[10], "NLD");
    EXPECT_EQ(e.Bedrag[1], 300);
    EXPECT_EQ(e.Bedrag[2], 100);
    EXPECT_EQ(e.Bedrag[3], 7);
    // Amount 8 as a share of amount 6: 100 / 300 is 33.33 percent, rounded to two decimals.
    EXPECT_DOUBLE_EQ(static_cast<double>(e.Percentage1), 33.33);
    EXPECT_EQ(SpecOmschreven, 1);

    // With all amounts the skip does not apply.
    EXPECT_EQ(VerzamelSpecificaties(0, 0, 131, 0, true, false, 0, 99, "3040.00"), 2);
    EXPECT_EQ(Specificatietabel[2].Bedrag[18], 2 * 100 + 18);

    // Nothing described: the described variant reports no lines.
    EXPECT_EQ(VerzamelSpecificatiesOmschreven(0, 0, 2, 0, 0, 99, "3010.00"), 0);
    Kaart("3010.00", "A");
    EXPECT_EQ(VerzamelSpecificatiesOmschreven(0, 0, 2, 0, 0, 99, "3010.00"), 0);
    Kaart("3010.00", "A", "spaarrekening");
    // One described card is enough for both cards to be reported, including the one with an empty
    // description.
    EXPECT_EQ(VerzamelSpecificatiesOmschreven(0, 0, 2, 0, 0, 99, "3010.00"), 2);
}

// Checks on the lines themselves, added directly without any cards.
TEST_F(SpecificatiesTest, TableChecks) {
    EXPECT_FALSE(SpecBedragKolomGevuld(1));
    VoegRegelToe(5, 3, "een");
    VoegRegelToe(5, 3, "een");
    // VoegRegelToe stores the amount with its sign reversed, so 5 becomes -5, and the column total
    // below is -10.
    EXPECT_EQ(Specificatietabel[1].Bedrag[3], -5);
    EXPECT_TRUE(SpecBedragKolomGevuld(3));
    // Column 19 lies past the 18 amounts and counts as empty.
    EXPECT_FALSE(SpecBedragKolomGevuld(19));
    EXPECT_TRUE(SpecTekstKolomGevuld(1));
    EXPECT_FALSE(SpecTekstKolomGevuld(6));
    EXPECT_EQ(SpecBedragKolomTotaal(3), -10);
    EXPECT_TRUE(ZelfdeSpecificaties(1, 2));
    NummerDubbeleSpecificaties();
    // Identical lines get a number in front so that they can be told apart; that makes them
    // different, which is why a second call changes nothing.
    EXPECT_EQ(Specificatietabel[1].Tekst[1], "1 een");
    EXPECT_EQ(Specificatietabel[2].Tekst[1], "2 een");
    NummerDubbeleSpecificaties();  // no longer the same
    EXPECT_EQ(Specificatietabel[2].Tekst[1], "2 een");

    EXPECT_DOUBLE_EQ(static_cast<double>(SpecPercentage(1, 3)), 33.33);
    // A part larger than the whole is held at 100 percent.
    EXPECT_DOUBLE_EQ(static_cast<double>(SpecPercentage(3, 1)), 100);
    EXPECT_DOUBLE_EQ(static_cast<double>(SpecPercentage(0, 5)), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(SpecPercentage(5, 5)), 100);
    // Rounded and not cut off: 66.666... becomes 66.67.
    EXPECT_DOUBLE_EQ(static_cast<double>(SpecPercentage(2, 3)), 66.67);
    EXPECT_EQ(KortTekst("abcdef", 3), "abc");
}

// Adds a line for the filer when the partner has another form. The result is the number of lines
// added.
TEST_F(SpecificatiesTest, PartnerFormLine) {
    EXPECT_EQ(VoegPartnerBiljetToe(0, 202), 0);
    toestand.buitenlands[0] = true;
    varianten.variant[0] = 1;
    toestand.periodeWaarde = 0;
    // The status and the variant are in place here, but a period value of 0 still gives no line.
    EXPECT_EQ(VoegPartnerBiljetToe(0, 202), 0);
    toestand.periodeWaarde = 250;
    EXPECT_EQ(VoegPartnerBiljetToe(0, 202), 1);
    EXPECT_EQ(Specificatietabel[1].Tekst[1], "I.v.m. ander biljet partner");
    EXPECT_EQ(Specificatietabel[1].Bedrag[2], 250);
    EXPECT_EQ(Specificatietabel[1].Bedrag[3], 1);
}

// The annual accounts have a card table and a counter of their own, made and freed within this
// test because the fixture does not handle them.
TEST_F(SpecificatiesTest, AnnualAccountsCards) {
    MaakJaarstukKaarten();
    LeegWbKaartenbak();
    auto kaart = [](const char* code, const char* omschrijving) {
        TKaartPositie& p = JaarstukKaartOp(JaarstukKaartVulteller);
        p.Status = KaartInGebruik;
        p.Kaart.KaartCode = code;
        p.Kaart.Omschrijving = omschrijving;
        p.Kaart.TekstB = "tweede";
        p.Kaart.VeldA = "derde";
        // The same numbering as in the fixture's helper, based on the counter of this table.
        for (int k = 1; k <= 18; ++k) p.Kaart.Bedrag[static_cast<std::size_t>(k)] = JaarstukKaartVulteller * 100 + k;
        ++JaarstukKaartVulteller;
    };
    kaart("1301.00", "auto");
    kaart("1306.00", "ander");
    kaart("1301.00", "");
    // This line is there to be wiped: the collector starts with an empty table.
    VoegRegelToe(1, 1, "weg");
    EXPECT_EQ(VerzamelJaarstukSpecificaties(2, 124, "1301.00", 0, 99), 2);
    EXPECT_EQ(SpecAantal, 0);  // the callers use the result
    // Two lines were made from cards 1 and 3, but card 3 has no description.
    EXPECT_EQ(SpecOmschreven, 1);
    EXPECT_EQ(Specificatietabel[1].Tekst[2], "tweede");
    EXPECT_EQ(Specificatietabel[1].Bedrag[5], 105);
    EXPECT_EQ(Specificatietabel[2].Bedrag[8], 308);
    // Kind 124 does not take amount 1, so the column stays 0 although the card holds 301.
    EXPECT_EQ(Specificatietabel[2].Bedrag[1], 0);
    // The last two arguments are the overflow choice and the maximum: with 2 and 1 the second card
    // is left out without an exception.
    EXPECT_EQ(VerzamelJaarstukSpecificaties(0, 125, "1301.00", 2, 1), 1);
    // Kind 125 takes the second text from VeldA, where kind 124 took TekstB.
    EXPECT_EQ(Specificatietabel[1].Tekst[2], "derde");
    EXPECT_EQ(Specificatietabel[1].Bedrag[3], 103);
    try {
        VerzamelJaarstukSpecificaties(0, 1, "1301.00", 0, 1);
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_STREQ(e.what(), "1301.00: Niet meer dan 1 specificaties toegestaan");
    }
    VrijJaarstukKaarten();
}

TEST_F(SpecificatiesTest, EnergyAndEnvironmentalInvestments) {
    // The enterprises are global data, so they are wiped before use and again at the end.
    Ondernemingen.WisAlles();
    Ondernemingen.NieuweOnderneming();
    using OK = TOndernemingsKaart;
    using PK = TPriveKaart;
    // Fills one card of the enterprise with a matching set of fields, so that the cases differ
    // only in the description, the amount and the deduction.
    auto zet = [](int i, const char* omschrijving, Int32 bedrag, Int32 eia) {
        TOndernemingsKaart& k = OndernemingsKaart(i);
        k.ZetOmschrijving(omschrijving);
        k.ZetGetal(OK::Bedrag, 2, bedrag);
        k.ZetGetal(OK::Bedrag, 0, bedrag);
        k.ZetGetal(OK::Betaald, 0, 4000);
        k.ZetGetal(OK::Eia, 0, eia);
        k.ZetGetal(OK::EiaDitJaar, 0, eia);
        k.ZetReeel(OK::EiaPercentage, 0, 14.5L);
        k.ZetTekst(OK::Meldingsnummer, "E123456789");
    };
    // 14.5 percent of 10000 is 1450, the deduction passed here.
    zet(1, "zonnepanelen", 10000, 1450);
    zet(2, "te klein", 1000, 145);     // below the energy minimum
    zet(3, "geen aftrek", 10000, 0);   // no EIA or MIA for the person
    // This card is stored under person 0, which is why the run for person 1 further down finds
    // nothing.
    TPriveKaart& b = Ondernemingen.HuidigeOnderneming().Bijzondere[0][4];
    b.ZetOmschrijving("warmtepomp");
    b.ZetGetal(PK::Bedrag, 6000);
    // Of the 6000 invested 3000 is the person's own part, and that part is what the line shows.
    b.ZetGetal(PK::EigenBedrag, 3000);
    b.ZetGetal(PK::Mia, 400);
    b.ZetTekst(PK::Meldingsnummer, "M000000042");

    Int32 teller = 0;
    VerzamelMilieuInvesteringen(0, teller);
    EXPECT_EQ(teller, 2);
    // Stops here when the number of lines is wrong, as the checks below read both lines.
    ASSERT_EQ(SpecAantal, 2);
    const TSpecificatie& e = Specificatietabel[1];
    EXPECT_EQ(e.Tekst[1], "zonnepanelen");
    EXPECT_EQ(e.Bedrag[1], 10000);
    EXPECT_EQ(e.Bedrag[2], 4000);
    EXPECT_EQ(e.Tekst[3], "E123456789");
    EXPECT_DOUBLE_EQ(static_cast<double>(e.Percentage1), 14.5);
    EXPECT_EQ(e.Bedrag[3], 1450);
    EXPECT_EQ(e.Bedrag[4], 1450);
    // Amount 5 is the notification number without its letter. As a number it loses its leading
    // zeros, so M000000042 gives 42 in the second line.
    EXPECT_EQ(e.Bedrag[5], 123456789);
    EXPECT_EQ(Specificatietabel[2].Tekst[1], "warmtepomp");
    EXPECT_EQ(Specificatietabel[2].Bedrag[1], 3000);
    EXPECT_EQ(Specificatietabel[2].Bedrag[3], 400);
    EXPECT_EQ(Specificatietabel[2].Bedrag[5], 42);

    // The partner has no share; a counter past 99 takes no more lines.
    WisSpecificaties();
    teller = 0;
    VerzamelMilieuInvesteringen(1, teller);
    EXPECT_EQ(teller, 0);
    // The collector goes on from the count it is given, unlike Totaal3050, so the caller has to
    // set it to 0 for a new list.
    teller = 100;
    VerzamelMilieuInvesteringen(0, teller);
    EXPECT_EQ(SpecAantal, 0);
    Ondernemingen.WisAlles();
}

// Cards of different kinds fill different amounts, but the collector brings them together in
// amount 5 so that they can be added up.
TEST_F(SpecificatiesTest, IncomeCollectorAddsUpAmountFive) {
    Kaart("0980.00", "A", "voorheffing");  // kind 3: amount 3 only
    Kaart("2030.00", "E", "partner");      // kind 4: amount 4 only
    Int32 aantal = 0;
    TotaalInkomsten(0, aantal);
    EXPECT_EQ(aantal, 1);
    // Amount 3 of card 1, by the helper's numbering.
    EXPECT_EQ(Specificatietabel[1].Bedrag[5], 103);
    varianten.variant[0] = 1;
    TotaalInkomsten(0, aantal);
    EXPECT_EQ(aantal, 2);
    EXPECT_EQ(Specificatietabel[2].Tekst[1], "partner");
    // Amount 4 of card 2, which counts now that the variant includes the partner.
    EXPECT_EQ(Specificatietabel[2].Bedrag[5], 204);
}

// These lines come from a list of raw byte records and not from cards.
TEST_F(SpecificatiesTest, LinesFromTheHoldingsList) {
    auto zet = [](int p, int slot, const char* a, const char* b) {
        TABAandeel& s = ABlijst[static_cast<std::size_t>(p)][static_cast<std::size_t>(slot)];
        s = TABAandeel{};
        s.Bytes[0] = 1;
        // A short string is a length byte followed by its characters, so this text takes up bytes
        // 287 to 287 + 85 = 372 and the next one starts right behind it at 373.
        rt::bytes::putShortString(s.Bytes.data() + 287, 85, a);
        rt::bytes::putShortString(s.Bytes.data() + 373, 59, b);
    };
    // The list is global; both persons' slots are cleared before the test and again after it.
    for (auto& lijst : ABlijst) lijst.fill(TABAandeel{});
    zet(0, 3, "Holding BV", "123456789");
    zet(1, 0, "Partner BV", "987654321");
    Int32 aantal = 0;
    VulSpecificatiesUitLijst(0, aantal);
    EXPECT_EQ(aantal, 1);
    EXPECT_EQ(Specificatietabel[1].Tekst[1], "Holding BV");
    EXPECT_EQ(Specificatietabel[1].Tekst[2], "123456789");
    varianten.variant[0] = 1;
    VulSpecificatiesUitLijst(0, aantal);
    EXPECT_EQ(aantal, 2);
    EXPECT_EQ(Specificatietabel[2].Tekst[1], "Partner BV");
    for (auto& lijst : ABlijst) lijst.fill(TABAandeel{});
}

}  // namespace
