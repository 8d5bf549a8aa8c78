// The report's gifts section, printed alone from figures set as the recalculation leaves them and from
// gift cards entered as the card box enters them: the lines worked out by hand from the section's
// description (blanks run together, empty lines left out).
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "calculation/Namenkaart.h"
#include "calculation/tests/MigratieAangiften.h"
#include "documents/Documentafdrukken.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/RapportFixture.h"
#include "documents/tests/KorteRegels.h"
#include "print/state/AfdrukStatus.h"

namespace {

using namespace aangiftefixtures;
using GiftRegels = std::vector<std::string>;

class RapportGiften : public RapportFixture {
protected:
    void SetUp() override {
        RapportFixture::SetUp();
        Persoon(0, "J.", "Jansen", "01021970", "123456782");
    }
    void TearDown() override {
        IsMBiljet[0] = false;
        RapportFixture::TearDown();
    }
    static TKaart& Gift(const char* Code, const char* Omschrijving, Int32 Bedrag, const char* Transactie,
                        const char* Nummer, bool Tin) {
        TKaart& k = Kaart(Code, "A", {{3, Bedrag}}, Omschrijving);
        k.TekstB = Transactie;
        k.VeldA = Nummer;
        k.Codeteken = Tin ? "j" : "n";
        return k;
    }
};

TEST_F(RapportGiften, DeductionWithTheThreshold) {
    Zet(0, 0, {{394, 1}, {365, 1000}, {371, 250}, {366, 500}, {391, 1750}, {367, 200}, {372, 50}, {368, 300},
               {369, 100}, {390, 650}, {420, 40000}, {388, 400}, {389, 250}, {375, 250}, {392, 2000}});
    const GiftRegels verwacht = {
        "Giften",
        "Periodieke giften aan culturele instellingen 1.000",
        "Verhoging aftrek periodieke giften culturele instellingen 250",
        "Periodieke giften aan niet-culturele instellingen 500",
        "+ ---------",
        "Totaal aftrekbare periodieke giften 1.750",
        "Gewone giften aan culturele instellingen 200",
        "Verhoging aftrek gewone giften culturele instellingen 50",
        "Gewone giften aan SBBI-instellingen 300",
        "Gewone giften, geen culturele of SBBI-instellingen 100",
        "+ ---------",
        "Totaal gewone giften 650",
        "Drempel giften 1% van 40.000 400",
        "- ---------",
        "Aftrekbaar bedrag gewone giften 250",
        "+ ---------",
        "Aftrekbaar bedrag giften 2.000",
        "~~~~~~~~~~~",
    };
    EXPECT_EQ(Als(2, [] { DrukGiften(0, 0); }), verwacht);
}

// The threshold at its minimum carries the minimum; the maximum lines only when the maximum limits.
TEST_F(RapportGiften, MinimumThresholdAndMaximum) {
    Zet(0, 0, {{394, 1}, {367, 400}, {372, 100}, {390, 500}, {420, 3000}, {388, 60}, {389, 440}, {373, 300},
               {375, 300}, {392, 300}});
    const GiftRegels verwacht = {
        "Giften",
        "Gewone giften aan culturele instellingen 400",
        "Verhoging aftrek gewone giften culturele instellingen 100",
        "+ ---------",
        "Totaal gewone giften 500",
        "Drempel giften 1% van 3.000 (minimaal 60) 60",
        "- ---------",
        "Aftrekbaar na toepassing drempel 440",
        "Maximaal 10% van inkomen 300",
        "Inclusief verhoging cultuurgiften 100",
        "Aftrekbaar bedrag gewone giften 300",
        "~~~~~~~~~~~",
    };
    EXPECT_EQ(Als(2, [] { DrukGiften(0, 0); }), verwacht);
    // A threshold above the minimum has no minimum text; no maximum lines when it does not limit.
    Zet(0, 0, {{420, 8000}, {388, 80}, {389, 420}, {375, 420}});
    const GiftRegels r = Als(2, [] { DrukGiften(0, 0); });
    EXPECT_NE(std::find(r.begin(), r.end(), "Drempel giften 1% van 8.000 80"), r.end()) << ::testing::PrintToString(r);
    EXPECT_EQ(std::find(r.begin(), r.end(), "Aftrekbaar na toepassing drempel 420"), r.end());
}

TEST_F(RapportGiften, WhenTheSectionPrintsNothing) {
    const struct {
        const char* Geval;
        int Soort, Variant;
        Int32 Aftrek, Vlag;  // item 392 of the person in the variant, item 394
        bool Leeg;
    } gevallen[] = {
        {"report, variant 0", 2, 0, 0, 1, false},
        {"report without item 394", 2, 0, 500, 0, true},
        {"report, variant 2 without deduction", 2, 2, 0, 1, true},
        {"specifications without deduction", 1, 0, 0, 1, true},
        {"specifications with deduction", 1, 0, 500, 1, false},
    };
    for (const auto& g : gevallen) {
        for (int v = 0; v <= 2; ++v) Zet(v, 0, {{392, 0}, {394, 0}, {366, 0}, {375, 0}});
        const int w = g.Variant == 2 ? 0 : g.Variant;
        Zet(g.Variant, 0, {{392, g.Aftrek}});
        Zet(w, 0, {{394, g.Vlag}, {366, 500}});
        EXPECT_EQ(Als(g.Soort, [&] { DrukGiften(g.Variant, 0); }).empty(), g.Leeg) << g.Geval;
    }
}

TEST_F(RapportGiften, PartnerShareInTheQualifyingVariant) {
    Zet(1, 2, {{394, 1}, {366, 2000}, {391, 2000}, {392, 2000}});
    Zet(1, 0, {{392, 1200}});
    Zet(1, 1, {{392, 800}});
    EXPECT_EQ(Als(2, [] { DrukGiften(1, 0); }),
              (GiftRegels{"Giften", "Periodieke giften aan niet-culturele instellingen 2.000", "Deel partner 800",
                          "- ---------", "Aftrek giften 1.200", "~~~~~~~~~~~"}));
}

TEST_F(RapportGiften, PerPeriodOfAnMReturn) {
    IsMBiljet[0] = true;
    for (const auto& [e, bedrag] : {std::pair{4, 300}, std::pair{8, 100}, std::pair{0, 400}})
        Zet(0, e, {{365, bedrag}, {391, bedrag}, {392, bedrag}});
    EXPECT_EQ(Als(2, [] { DrukGiftenPerPeriode(0, 0); }),
              (GiftRegels{"Berekening aftrek giften per periode", "Nederlandse Buitenl. Jaar-", "periode periode totaal",
                          "Periodiek aan culturele instellingen 300 100 400", "+ --------- + --------- + ---------",
                          "Periodieke giften 300 100 400"}));
    IsMBiljet[0] = false;
    EXPECT_TRUE(Als(2, [] { DrukGiftenPerPeriode(0, 0); }).empty());
}

// A row with a TIN never gets the mark, nor a row with a valid RSIN; an invalid or empty RSIN does.
TEST_F(RapportGiften, PeriodicGiftListsWithTheirMarks) {
    Gift("1470.00", "Museum", 600, "T-001", "123456782", false);
    Gift("1470.00", "Stichting Buitenland", 400, "T-002", "DE123", true);
    Gift("1470.00", "Theater", 200, "", "123456789", false);
    Gift("1470.50", "Kerk", 300, "T-009", "123456782", false);
    const GiftRegels verwacht = {
        "Periodieke giften aan culturele instellingen",
        "Omschrijving Transactienr RSIN",
        "Museum T-001 123456782 600",
        "Stichting Buitenland T-002 400",
        "TIN DE123",
        "Theater 123456789 * 200",
        "+ ---------",
        "1.200",
        "~~~~~~~~~~~",
        "* = onjuist RSIN/TIN",
        "Overige periodieke giften",
        "Omschrijving Transactienr RSIN",
        "Kerk T-009 123456782 300",
        "~~~~~~~~~~~",
    };
    EXPECT_EQ(Als(2, [] { DrukGiftenSpecificaties(0, 0); }), verwacht);
    // The second list's footnote names the RSIN only.
    Gift("1470.50", "Vereniging", 100, "", "", false);
    const GiftRegels r = Als(2, [] { DrukGiftenSpecificaties(0, 0); });
    EXPECT_EQ(r.back(), "* = onjuist RSIN");
}

// The ordinary gifts per kind of institution, only kinds with a positive total.
TEST_F(RapportGiften, OrdinaryGiftListsPerKind) {
    Kaart("1471.00", "A", {{3, 150}}, "Rijksmuseum");
    Kaart("1471.00", "A", {{3, 50}, {5, 75}}, "Concertgebouw");
    Kaart("1471.00", "A", {{4, -20}}, "Terugbetaald");
    EXPECT_EQ(Als(2, [] { DrukGiftenSpecificaties(0, 0); }),
              (GiftRegels{"Gewone giften aan culturele instellingen", "Rijksmuseum 150", "Concertgebouw 50", "+ ---------",
                          "200", "~~~~~~~~~~~", "Overige gewone giften", "Concertgebouw 75", "~~~~~~~~~~~"}));
    // In the specifications the lists wait for a deduction of ordinary gifts.
    EXPECT_TRUE(Als(1, [] { DrukGiftenSpecificaties(0, 0); }).empty());
    T(0, 0, 375) = 1;
    EXPECT_EQ(Als(1, [] { DrukGiftenSpecificaties(0, 0); }).size(), 7u);
}

// The section of a migrant's return entered as the program enters it, computed over the Dutch period (variant
// 2): the Dutch period's computation and the periods side by side, which agree with the deduction the screen
// shows for the Dutch period (item 392 of entity 4 in variant 2). The emigrant: 1.000 to a charity, threshold
// 1 % of 30.000 = 300, deductible 700, all in the Dutch period; with wages of 12.000 in the foreign period as
// well, the same lines: the computation printed is the Dutch period's, against its own threshold income of
// 30.000, and the foreign period adds no gifts to the year's column. With wages of 3.000 and a gift of 500 in
// the foreign period: that period's threshold 1 % of 3.000 = 30, at least 60, 440 left, at most 10 % of 3.000 =
// 300 deductible and 200 not; the year 1.500, 500 and 1.000; over the Dutch period, the return's, 700. The
// immigrant: a periodic gift of 1.200 in full,
// 500 ordinary less 1 % of 20.000 = 300 deductible, together 1.500.
TEST_F(RapportGiften, AMigrantsGiftsPerPeriodAsTheScreenShowsThem) {
    // The foreign period's wages leave the Dutch period's computation as it is.
    const GiftRegels Emigrant = {
        "Giften", "Gewone giften, geen culturele of SBBI-instellingen 1.000", "Drempel giften 1% van 30.000 300",
        "- ---------", "Aftrekbaar bedrag gewone giften 700", "Berekening aftrek giften per periode",
        "Nederlandse Buitenl. Jaar-", "periode periode totaal", "Andere gewone giften 1.000 0 1.000",
        "+ --------- + --------- + ---------", "Gewone giften 1.000 0 1.000", "Niet-aftrekbaar bedrag 300 0 300",
        "- --------- - --------- - ---------", "Aftrek gewone giften 700 0 700", "~~~~~~~~~~~",
        "Overige gewone giften", "Stichting Goede Doelen 1.000", "~~~~~~~~~~~"};
    const struct {
        const char* Naam;
        void (*Bouw)();
        Int32 Scherm;
        GiftRegels Verwacht;
    } gevallen[] = {
        {"emigrant", migratieaangiften::BouwEmigrantMetGift, 700, Emigrant},
        {"emigrant with wages in the foreign period", migratieaangiften::BouwEmigrantMetGiftEnBuitenlandsLoon, 700,
         Emigrant},
        {"emigrant with gifts in both periods",
         migratieaangiften::BouwEmigrantMetGiftenInBeidePerioden,
         700,
         {"Giften", "Gewone giften, geen culturele of SBBI-instellingen 1.000", "Drempel giften 1% van 30.000 300",
          "- ---------", "Aftrekbaar bedrag gewone giften 700", "Berekening aftrek giften per periode",
          "Nederlandse Buitenl. Jaar-", "periode periode totaal", "Andere gewone giften 1.000 500 1.500",
          "+ --------- + --------- + ---------", "Gewone giften 1.000 500 1.500", "Niet-aftrekbaar bedrag 300 200 500",
          "- --------- - --------- - ---------", "Aftrek gewone giften 700 300 1.000", "Over Nederlandse periode:",
          "Aftrekbaar bedrag 700", "~~~~~~~~~~~", "Overige gewone giften", "Stichting Goede Doelen 1.000",
          "Dierenasiel 500", "+ ---------", "1.500", "~~~~~~~~~~~"}},
        {"immigrant",
         migratieaangiften::BouwImmigrantMetGiften,
         1500,
         {"Giften", "Periodieke giften aan niet-culturele instellingen 1.200",
          "Gewone giften, geen culturele of SBBI-instellingen 500", "Drempel giften 1% van 20.000 200", "- ---------",
          "Aftrekbaar bedrag gewone giften 300", "+ ---------", "Aftrekbaar bedrag giften 1.500",
          "Berekening aftrek giften per periode", "Nederlandse Buitenl. Jaar-", "periode periode totaal",
          "Andere periodieke giften 1.200 0 1.200", "+ --------- + --------- + ---------",
          "Periodieke giften 1.200 0 1.200", "Andere gewone giften 500 0 500", "+ --------- + --------- + ---------",
          "Gewone giften 500 0 500", "Niet-aftrekbaar bedrag 200 0 200", "- --------- - --------- - ---------",
          "Aftrek gewone giften 300 0 300", "Periodieke giften 1.200 0 1.200", "Aftrek gewone giften 300 0 300",
          "+ --------- + --------- + ---------", "Aftrek giften 1.500 0 1.500", "~~~~~~~~~~~",
          "Overige periodieke giften", "Omschrijving Transactienr RSIN", "Kerk 2020123 123456782 1.200",
          "~~~~~~~~~~~", "Overige gewone giften", "Stichting Goede Doelen 500", "~~~~~~~~~~~"}},
    };
    for (const auto& g : gevallen) {
        g.Bouw();
        ASSERT_EQ(BerekeningsVariant[0], 2) << g.Naam;
        EXPECT_EQ(T(2, 4, 392), g.Scherm) << g.Naam;
        EXPECT_EQ(Als(2, [] { DrukGiften(2, 0); }), g.Verwacht) << g.Naam;
    }
}

// A couple who both left on one day and confirmed one Dutch period, computed together over it as fiscal
// partners (wages 45.000 and 25.000): the filer's section prints the pair's computation over that period, the
// one the return takes. Only he gave, 1.000: threshold 1 % of the pair's 70.000 = 700, deductible 300, all his
// as no part is moved to the partner; no per-period block (the pair's computation is only the Dutch period's)
// and no second line for the Dutch period. With gifts of both, 1.000 and 400: 1.400, 700 deductible. The
// partner, whose part is nothing, has no section.
TEST_F(RapportGiften, ACoupleOverOneDutchPeriodPrintsThePairsComputation) {
    const struct {
        const char* Naam;
        void (*Bouw)();
        GiftRegels Verwacht;
    } gevallen[] = {
        {"a gift of the filer",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdGiftAangever,
         {"Giften", "Gewone giften, geen culturele of SBBI-instellingen 1.000", "Drempel giften 1% van 70.000 700",
          "- ---------", "Aftrekbaar bedrag gewone giften 300", "~~~~~~~~~~~", "Overige gewone giften",
          "Stichting Goede Doelen 1.000", "~~~~~~~~~~~"}},
        {"gifts of both",
         migratieaangiften::BouwEchtpaarBeideGeemigreerd,
         {"Giften", "Gewone giften, geen culturele of SBBI-instellingen 1.400", "Drempel giften 1% van 70.000 700",
          "- ---------", "Aftrekbaar bedrag gewone giften 700", "~~~~~~~~~~~", "Overige gewone giften",
          "Stichting Goede Doelen 1.000", "~~~~~~~~~~~"}},
    };
    for (const auto& g : gevallen) {
        g.Bouw();
        ASSERT_TRUE(BeideNLDPeriode(0)) << g.Naam;
        EXPECT_EQ(Als(2, [] { DrukGiften(2, 0); }), g.Verwacht) << g.Naam;
        EXPECT_TRUE(Als(2, [] { DrukGiften(2, 1); }).empty()) << g.Naam;
    }
}

}  // namespace
