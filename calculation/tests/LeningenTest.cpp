/*
 * Checks how the loan rows of person 0 are validated and totalled. The rows are raw byte records
 * in the global Leningenlijst, so a small wrapper writes fields at fixed offsets,
 * VerwerkLeningRegels(0) processes the list, and the same wrapper reads back the notes, status and
 * amounts. Totals and counts are then read from the person and result tables. Later tests set such
 * table items directly and run the steps that divide the own-home debt and copy the own-home
 * answers.
 */
#include "calculation/Leningen.h"

#include "calculation/tests/PersoonTestHulp.h"

using namespace persoonshulp;

namespace {

// Holds a reference to the row, not a copy, so what a test writes is what the calculation sees,
// and its results show through the same object.
struct Lening {
    TLening& r;
    // A field takes n + 1 bytes, a length byte and then the text: the 79-character text at 0 ends
    // just before the next field at 80.
    void Tekst(std::size_t off, std::size_t n, std::string_view s) {
        rt::bytes::putShortString(r.Bytes.data() + off, n, s);
    }
    AnsiString Tekst(std::size_t off, std::size_t n) { return rt::bytes::getShortString(r.Bytes.data() + off, n); }
    // k counts from 1 in steps of four bytes, so Bedrag(7) sits at 536 + 24 = 560.
    void Bedrag(int k, Int32 v) { rt::bytes::putI32(r.Bytes.data() + 536 + 4 * (k - 1), v); }
    Int32 Bedrag(int k) { return rt::bytes::getI32(r.Bytes.data() + 536 + 4 * (k - 1)); }
    Int32 Status() { return rt::bytes::getI32(r.Bytes.data() + 580); }
    AnsiString Hint() { return Tekst(80, 79); }
    AnsiString Periode() { return Tekst(492, 11); }

    // A Dutch lender with every field in order and a loan from 2013 to 2030.
    void Volledig() {
        Tekst(0, 79, "Lening ouders");
        Tekst(160, 79, "J. Jansen");
        Tekst(281, 40, "Dorpsstraat 1");
        Tekst(322, 40, "Utrecht");
        // Passes the eleven test: 9+8+7+12+10+8+9+6-3 = 66 = 6 x 11. The "bad number" case ends in
        // 4, which gives 65 and fails.
        Tekst(404, 10, "111222333");
        Tekst(437, 10, "1234ab");
        Tekst(470, 10, "01012013");
        Tekst(481, 10, "01012030");
        Tekst(514, 3, "NLD");
        r.Bytes[526] = 1;
        Bedrag(7, 100000);
        Bedrag(6, 3000);
    }
};

}  // namespace

class LeningenTest : public PersoonTest {
protected:
    void SetUp() override {
        PersoonTest::SetUp();
        // The list is global, so rows of an earlier test would otherwise count in this one's
        // totals.
        Leningenlijst = {};
        HuidigeLening = {0, 3};
    }
    Lening Rij(int k) { return Lening{Leningenlijst[0][static_cast<std::size_t>(k)]}; }
};

TEST(Leningen, PostcodeInCapitals) {
    EXPECT_EQ(PostcodeGenormaliseerd("1234ab"), "1234AB");
    EXPECT_EQ(PostcodeGenormaliseerd("1234 AB"), "1234AB");
    EXPECT_EQ(PostcodeGenormaliseerd("0234AB"), "");
    EXPECT_TRUE(IsLeeg(""));
}

TEST_F(LeningenTest, HintsOfTheLoanRows) {
    // Each case spoils the complete row in one respect and names the expected outcome. Both long
    // TINs have 22 characters, but only the one with 21 digits is refused, so letters do not count
    // towards the limit of 20.
    struct Geval {
        const char* naam;
        void (*zet)(Lening&);
        const char* hint;
        const char* periode;
        Int32 status;
    } gevallen[] = {
        {"complete", [](Lening&) {}, "", "", 1},
        {"started 31-12-2012", [](Lening& l) { l.Tekst(470, 10, "31122012"); }, "Na 2012", "Na 2012", -1},
        {"end date in 2019", [](Lening& l) { l.Tekst(481, 10, "31122019"); }, "Datums??", "Datums??", -1},
        {"no end date", [](Lening& l) { l.Tekst(481, 10, ""); }, "Einddatum?", "Einddatum?", -1},
        {"no start date", [](Lening& l) { l.Tekst(470, 10, ""); }, "Startdatum", "Startdatum", -1},
        {"no loan form", [](Lening& l) { l.r.Bytes[526] = 0; }, "Kies de vorm (annuitair enz.)", "", -1},
        {"no place", [](Lening& l) { l.Tekst(322, 40, ""); }, "Vul in: Omschrijving, naam adres woonplaats", "", -1},
        {"foreign without TIN", [](Lening& l) { l.Tekst(514, 3, "BEL"); }, "Vul TIN in", "", -1},
        {"21 digits", [](Lening& l) { l.Tekst(514, 3, "BEL"); l.Tekst(363, 40, "12345678901234567890A1"); },
         "TIN maximaal 20 cijfers", "", -1},
        {"20 digits and letters", [](Lening& l) { l.Tekst(514, 3, "BEL"); l.Tekst(363, 40, "AB12345678901234567890"); },
         "", "", 1},
        {"bad number", [](Lening& l) { l.Tekst(404, 10, "111222334"); }, "Incorrect BSN/RSIN", "", -1},
        {"postcode starting with 0", [](Lening& l) { l.Tekst(437, 10, "0234AB"); }, "Postcode fout", "", -1},
        {"unknown country", [](Lening& l) { l.Tekst(514, 3, "QQQ"); l.Tekst(363, 40, "12345"); }, "Foutieve landcode", "", -1},
        {"last failing check wins", [](Lening& l) { l.Tekst(160, 79, ""); l.Tekst(518, 3, "QQQ"); },
         "Onbekende valutacode", "", -1},
    };
    for (const auto& g : gevallen) {
        // Volledig leaves the TIN and the currency alone, so without this reset the values of one
        // case would leak into the next.
        Leningenlijst = {};
        Lening l = Rij(0);
        l.Volledig();
        g.zet(l);
        VerwerkLeningRegels(0);
        EXPECT_EQ(l.Hint(), g.hint) << g.naam;
        EXPECT_EQ(l.Periode(), g.periode) << g.naam;
        EXPECT_EQ(l.Status(), g.status) << g.naam;
        EXPECT_EQ(l.r.Bytes[611], 1) << g.naam;
        // The English return form gives each note in English.
        if (*g.hint) { EXPECT_FALSE(LeningHintEngels(l.Hint()).empty()) << g.naam; }
        if (*g.periode) { EXPECT_FALSE(LeningHintEngels(l.Periode()).empty()) << g.naam; }
    }
    EXPECT_EQ(LeningHintEngels("Postcode fout"), "Incorrect postcode");
    // An unknown text gives an empty string, which is why the non-empty checks in the loop prove
    // that each note has a translation.
    EXPECT_EQ(LeningHintEngels("iets anders"), "");
}

TEST_F(LeningenTest, RowsWithoutInterestOrDebtRunNoChecks) {
    Lening l = Rij(2);
    // Amounts 6 and 7 stay zero. The row still counts as filled, but its missing name and address
    // bring no note and the status stays 0.
    l.Bedrag(1, 50);
    l.Bedrag(5, 60);
    l.Bedrag(3, -10);
    l.Tekst(470, 10, "01012015");
    l.Tekst(481, 10, "01012030");
    VerwerkLeningRegels(0);
    EXPECT_EQ(l.Status(), 0);
    EXPECT_EQ(l.r.Bytes[611], 0);
    EXPECT_EQ(l.Hint(), "");
    EXPECT_EQ(l.Bedrag(3), 0);
    EXPECT_TRUE(l.r.Gevuld());
    EXPECT_EQ(l.Tekst(518, 3), "EUR");
    EXPECT_EQ(Kt(0, 1174), 1);
    EXPECT_EQ(HuidigeLening[0], 1);
}

TEST_F(LeningenTest, TotalsAndTheDebtOfAPersonWhoMoved) {
    Lening a = Rij(0);
    a.Volledig();
    a.Bedrag(4, 40);
    a.Bedrag(3, 30);
    // Only this row has the "j", so item 6752 holds its 100000 alone and item 6762 adds 40 + 30 to
    // that.
    a.Tekst(528, 1, "j");
    Lening b = Rij(1);
    b.Volledig();
    b.Bedrag(7, 20000);
    VerwerkLeningRegels(0);
    EXPECT_EQ(P(0, 6196), 120000);
    EXPECT_EQ(P(0, 6194), 6000);
    EXPECT_EQ(P(0, 6165), 40);
    EXPECT_EQ(P(0, 6168), 30);
    EXPECT_EQ(P(0, 6752), 100000);
    EXPECT_EQ(P(0, 6762), 100070);
    EXPECT_EQ(Kt(0, 1174), 2);
    EXPECT_EQ(a.Tekst(522, 3), "EUR");

    IsMBiljet[0] = true;
    // Starts above the 120000 that the two rows add up to, so the expected 120000 shows the amount
    // being brought down.
    P(0, 6197) = 150000;
    VerdeelEigenWoningSchuld();
    EXPECT_EQ(P(0, 6197), 120000);
    EXPECT_EQ(P(0, 6195), 0);
    EXPECT_EQ(T(0, 0, 826), 6000);
}

// The own-home answers of the person blocks reach variant 1 and the pair: the two persons' items 172
// add up to the joint one, and item 155 follows from item 171 (-1 gives 0).
TEST_F(LeningenTest, OwnHomeAnswersReachBothVariantsAndThePair) {
    PartnerAanwezig = 2;
    P(0, 6461) = 300;
    P(1, 6461) = 200;
    P(0, 6458) = 1500;
    P(1, 6458) = -1;
    NeemEigenWoningAntwoordenOver();
    // The first index is the variant, the second the person, with 2 for the pair: 300 + 200 = 500.
    EXPECT_EQ(T(1, 0, 172), 300);
    EXPECT_EQ(T(1, 2, 172), 500);
    EXPECT_EQ(T(0, 2, 172), 500);
    EXPECT_EQ(T(0, 0, 155), 1500);
    EXPECT_EQ(T(1, 0, 155), 1500);
    EXPECT_EQ(T(0, 1, 155), 0);
    EXPECT_EQ(Kt(0, 1160), 1800);
}
