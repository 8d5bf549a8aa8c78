// The report's sections, each printed alone from figures set as the recalculation leaves them: the lines
// worked out by hand from the sections' description (blanks run together, empty lines left out).
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <limits>
#include <tuple>
#include <utility>

#include "calculation/Namenkaart.h"
#include "calculation/Jaartabellen.h"
#include "calculation/StudieRegel.h"
#include "calculation/tests/MigratieAangiften.h"
#include "calculation/Winst.h"
#include "documents/Documentafdrukken.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/RapportFixture.h"
#include "documents/tests/KorteRegels.h"
#include "print/InvoerAangifte.h"
#include "print/Vermogensvergelijking.h"
#include "print/capture/AfdrukOpvang.h"
#include "returndata/CodeTabel.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Specificaties.h"

namespace {

using namespace aangiftefixtures;
using RapportRegels = std::vector<std::string>;

// Shared fixture for the section tests. It puts one person in place and offers short writers for
// that person's figures; a test sets the figures a section reads, prints that section alone and
// compares the lines. The writers address person 0 only, so a test about the partner, the pair or
// another variant writes through T or PersoonsItem directly.
class RapportSecties : public RapportFixture {
protected:
    // The base set-up comes first and the person is entered after it. Fixtures derived from this
    // one call this SetUp before adding their own data, so they can count on person 0 being there
    // when they enter cards, items and codes.
    void SetUp() override {
        RapportFixture::SetUp();
        Persoon(0, "J.", "Jansen", "01021970", "123456782");
    }
    // RapportWinst fills this table in its SetUp. Emptying it here, in the shared base and for
    // every person, means that fixture needs no TearDown of its own; the base clean-up follows
    // last.
    void TearDown() override {
        for (auto& p : ZelfstandigenaftrekJaren) p = {};
        RapportFixture::TearDown();
    }
    // Returns a reference, so a test can read and assign an item with the same call. The first
    // index of T is the variant, here 0; figures of variant 1 (the qualifying one) or variant 2
    // (the Dutch period) are not reached through W and are set with T(1, ...) or T(2, ...).
    static Int32& W(int n) { return T(0, 0, n); }
    // Also a reference, to the person items of person 0. These numbers are a separate series from
    // those of W: W(583) and PI(6266) live in different tables, and mixing them up leaves the
    // section without its figure.
    static Int32& PI(int n) { return PersoonsItem(0, n); }
    // Results and person items of the first person, item by item in the order given.
    static void ZetW(std::initializer_list<std::pair<int, Int32>> Items) {
        // Plain assignment in list order. Items not named keep what an earlier step of the same
        // test gave them, so a test that goes on to a second case must list an explicit 0 for each
        // figure that has to disappear. A number listed twice ends with its last value.
        for (const auto& [n, w] : Items) W(n) = w;
    }
    static void ZetPI(std::initializer_list<std::pair<int, Int32>> Items) {
        for (const auto& [n, w] : Items) PI(n) = w;
    }
};

// ---- line routines

TEST_F(RapportSecties, BrutoMinKosten) {
    // The four outcomes of the routine. A net amount of 0 prints nothing, even with gross and
    // costs filled. Costs of 0 give one line, with the net 400 behind the gross label and not the
    // gross 500. Otherwise gross, costs, a rule and the net follow, and Plus only chooses the sign
    // of the rule: 500 - 100 = 400 or 500 + 100 = 600.
    const struct {
        Int32 Netto, Bruto, Kosten;
        bool Plus;
        RapportRegels Verwacht;
    } gevallen[] = {
        {0, 500, 100, true, {}},
        {400, 500, 0, true, {"Omzet 400"}},
        {400, 500, 100, false, {"Omzet 500", "Kosten 100", "- ---------", "400"}},
        {600, 500, 100, true, {"Omzet 500", "Kosten 100", "+ ---------", "600"}},
    };
    for (const auto& g : gevallen) {
        // KorteRegels returns the lines with their blanks run together, so this loop checks texts
        // and order but says nothing about columns. The positions are checked separately below on
        // the raw capture.
        const RapportRegels r = KorteRegels([&] { SchrijfBrutoMinKosten("Omzet", "Kosten", g.Netto, g.Bruto, g.Kosten, 67, g.Plus); });
        EXPECT_EQ(r, g.Verwacht) << g.Netto << " " << g.Kosten;
    }
    // The gross and the costs stand one amount column before the net amount.
    const TAfdrukOpname op = VangInhoud([] { SchrijfBrutoMinKosten("Omzet", "Kosten", 400, 500, 100, 67, false); });
    // Achtergebleven holds the lines that have not gone out on a page; a few loose lines do not
    // fill one, so the gross line is its first entry. The printer codes are taken out before
    // counting, as they take no place on paper.
    const std::string regel = afdrukgolden::ZonderCodes(op.Achtergebleven.at(0));
    // The amount has to be the very end of the line: "500" begins three characters before it, so
    // no blanks are printed after it.
    EXPECT_EQ(regel.find("500"), regel.size() - 3);
    // The call passes column 67 for the net amount. One amount column is 12 positions wide, which
    // puts the gross at 67 - 12 = 55, and an amount there ends 55 + 11 - 1 = 65 characters after
    // the margin. The margin is subtracted since its text stands at the start of the line.
    EXPECT_EQ(regel.size() - e->MargeTekst.size(), static_cast<size_t>(55 + 11 - 1));
}

// The small text builders used for the car and address lines. Zero and negative kilometres both
// give an empty text, so no "0km" appears. The percentage comes with two leading blanks and needs
// the second argument set and the third 0; either condition failing gives an empty text.
TEST_F(RapportSecties, CarTexts) {
    EXPECT_EQ(MaakKmTekst(0), "");
    EXPECT_EQ(MaakKmTekst(-5), "");
    EXPECT_EQ(MaakKmTekst(12500), "12500km");
    EXPECT_EQ(MaakPercentageTekst(22, 1, 0), "  (22%)");
    EXPECT_EQ(MaakPercentageTekst(22, 0, 0), "");
    EXPECT_EQ(MaakPercentageTekst(22, 1, 1), "");
    AnsiString r1, r2;
    // The street is entered with a leading blank, which must be gone in the result, and the number
    // and its addition are joined without a blank: "12" and "a" become "12a". The two lines come
    // back through the last two arguments.
    MaakNaamAdresRegels(" Dorpsstraat", "12", "a", "3511 AB", "Utrecht", "", r1, r2);
    EXPECT_EQ(r1, "Dorpsstraat 12a");
    EXPECT_EQ(r2, "3511 AB Utrecht");
}

// ---- box 1

TEST_F(RapportSecties, WorkAndHomeOverview) {
    // The figures add up by hand to the total: 30.000 + 500 - 200 + 1.000 + 2.000 + 1.000 - 300 =
    // 34.000. The 1.000 is 1.500 less 500 costs, the 2.000 is 2.500 less the exemption of 500.
    // Items 421, 427 and 430 are given the same 34.000 because the section prints stored results.
    ZetW({{41, 30000}, {43, 500}, {55, 200}, {61, 1000}, {64, 1500}, {65, 500}, {62, 2000}, {66, 2500}, {60, 500},
          {139, 1000}, {148, 300}, {421, 34000}, {427, 34000}, {430, 34000}});
    // With no personal deduction, exempt income or losses set, the list goes from the last source
    // of income straight to the taxable income. The intermediate totals for those steps appear in
    // WorkAndHomeEdges, where the items are filled.
    const RapportRegels verwacht = {
        "Inkomen uit werk en woning",
        "Overzicht",
        "Loon of uitkering Ziektewet 30.000",
        "Fooien en andere inkomsten 500",
        "Reisaftrek openbaar vervoer -200",
        "Bijverdienste en dergelijke 1.500",
        "Kosten 500",
        "- ---------",
        "1.000",
        "Inkomsten uit ter beschikking stellen van vermogen 2.500",
        "Terbeschikkingstellingsvrijstelling 500",
        "- ---------",
        "2.000",
        "Totaal inkomsten uit eigen woning 1.000",
        "Aftrek wegens geen of kleine eigenwoningschuld -300",
        "+ ---------",
        "Belastbaar inkomen uit werk en woning 34.000",
        "~~~~~~~~~~~",
    };
    // Als prints under the given kind and returns the shortened lines. Kind 2 is the report, 1 the
    // specifications and 4 the input printout. A section may differ in content, closing rule or
    // presence between them, so an expectation holds for the kind it was taken with.
    EXPECT_EQ(Als(2, [] { DrukWerkEnWoning(0, 0); }), verwacht);
}

// One person is built up step by step, and nothing is reset between the checks. The last
// expectation therefore still rests on items 427 and 421 being 100 and on the profit data entered
// halfway; moving a block changes what the later ones print.
TEST_F(RapportSecties, WorkAndHomeEdges) {
    // Nothing without the three items; only the title with item 427 alone.
    EXPECT_TRUE(Als(2, [] { DrukWerkEnWoning(0, 0); }).empty());
    W(427) = 100;
    EXPECT_EQ(Als(2, [] { DrukWerkEnWoning(0, 0); }), RapportRegels{"Inkomen uit werk en woning"});
    // The profit line with 0 when the person has profit data, left out without.
    W(421) = 100;
    RapportRegels r = Als(2, [] { DrukWerkEnWoning(0, 0); });
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Winst uit onderneming"));
    // Item 6266 alone counts as profit data. The taxable profit itself is left untouched, which is
    // why the line that now appears shows 0. The check compares the full line, amount included.
    PI(6266) = 1;
    r = Als(2, [] { DrukWerkEnWoning(0, 0); });
    EXPECT_TRUE(std::find(r.begin(), r.end(), "Winst uit onderneming 0") != r.end()) << ::testing::PrintToString(r);
    // Deductions and losses in their three steps.
    ZetW({{424, 40}, {524, 10}, {428, 5}, {423, 50}, {430, 45}, {426, 7}, {429, 8}});
    r = Als(2, [] { DrukWerkEnWoning(0, 0); });
    const RapportRegels staart = {"Inkomen uit werk en woning voor persoonsgebonden aftrek 100",
                           "Persoonsgebonden aftrek 40",
                           "- ---------",
                           "100",
                           "Vrijgesteld inkomen 10",
                           "- ---------",
                           "Inkomen uit werk en woning 50",
                           "Te verrekenen verliezen 5",
                           "- ---------",
                           "Belastbaar inkomen uit werk en woning 45",
                           "~~~~~~~~~~~",
                           "Restant persoonsgebonden aftrek 7",
                           "Onverrekende verliezen 8"};
    // The tail is cut off by stepping back from the end. With fewer lines than the tail has, that
    // iterator would lie before the beginning, so the size is asserted first and a short result
    // stops the test here.
    ASSERT_GE(r.size(), staart.size());
    EXPECT_EQ(RapportRegels(r.end() - static_cast<long>(staart.size()), r.end()), staart);
}

TEST_F(RapportSecties, ReceivedAlimony) {
    // Sets the question flag that opens the section. The first index is the variant and has to be
    // the one printed. The amount of 1.200 is already in place before the flag goes up, which
    // shows that a filled item does not open the section by itself.
    const auto vraag = [](bool v) { Vraagvlaggen[0][0][25] = v; };
    W(88) = 1200;
    EXPECT_TRUE(Als(2, [] { DrukOntvangenAlimentatie(0); }).empty());
    vraag(true);
    EXPECT_EQ(Als(2, [] { DrukOntvangenAlimentatie(0); }),
              (RapportRegels{"Ontvangen alimentatie", "Ontvangen alimentatie of afkoopsommen daarvan 1.200", "~~~~~~~~~~~"}));
    // A second form and costs bring in the subtotals: 1.200 + 300 = 1.500 (item 111), less 100 =
    // 1.400 (item 90). In the check before this one there was a single amount, and it was printed
    // without a rule or a repeated total.
    W(209) = 300;
    W(111) = 1500;
    W(89) = 100;
    W(90) = 1400;
    EXPECT_EQ(Als(2, [] { DrukOntvangenAlimentatie(0); }),
              (RapportRegels{"Ontvangen alimentatie", "Ontvangen alimentatie of afkoopsommen daarvan 1.200",
                      "Ontvangen alimentatie in de vorm van woongenot 300", "+ ---------", "1.500",
                      "Aftrekbare kosten 100", "- ---------", "1.400", "~~~~~~~~~~~"}));
}

TEST_F(RapportSecties, PeriodicBenefitsCostsNeverForForeignReturns) {
    Vraagvlaggen[0][0][26] = true;
    // With the flag up and one kind of benefit filled, the section prints its title and stops. The
    // overview needs a second kind, which item 80 supplies next.
    W(83) = 1000;
    EXPECT_EQ(Als(2, [] { DrukPeriodiekeUitkeringen(0); }), RapportRegels{"Periodieke uitkeringen"});
    // The results belonging to the overview: 1.000 + 2.000 = 3.000 in item 85, costs 100 + 200 =
    // 300 in item 84, and 3.000 - 300 = 2.700 in item 86. The two separate cost amounts come from
    // the totals 1055 and 1019, not from the person's results.
    W(80) = 2000;
    W(85) = 3000;
    W(84) = 300;
    W(86) = 2700;
    TotaalItem(0, 1055) = 100;
    TotaalItem(0, 1019) = 200;
    const RapportRegels metKosten = {"Periodieke uitkeringen",
                              "Overzicht periodieke uitkeringen",
                              "Periodieke overheidsbijdragen voor de eigen woning 1.000",
                              "Periodieke uitkeringen i.v.m. invaliditeit, ziekte of ongeval e.d. 2.000",
                              "+ ---------",
                              "3.000",
                              "Kosten",
                              "I.v.m. periodieke overheidsbijdragen eigen woning 100",
                              "I.v.m. periodieke uitkeringen bij invaliditeit e.d. 200",
                              "+ ---------",
                              "Aftrekbare kosten 300",
                              "- ---------",
                              "2.700",
                              "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukPeriodiekeUitkeringen(0); }), metKosten);
    IsBuitenlands[0] = true;
    const RapportRegels r = Als(2, [] { DrukPeriodiekeUitkeringen(0); });
    EXPECT_EQ(std::find(r.begin(), r.end(), "Kosten"), r.end());
    // Four lines fewer is the size of the cost breakdown: its caption, the two kinds of costs and
    // the rule under them. The figures are unchanged from the check above, so the difference comes
    // from the foreign flag alone.
    EXPECT_EQ(r.size(), metKosten.size() - 4);
}

TEST_F(RapportSecties, OtherIncomeScreenPrintsNothing) {
    // A line is put on the heap before the section is called. A count that is still 1 afterwards
    // shows that the section neither adds a line nor flushes or discards what another block left
    // waiting there. The heap is emptied at the end so that this line does not turn up in later
    // output.
    SchrijfRegel("wacht");
    DrukOverigeInkomsten(0, 0);
    EXPECT_EQ(HeapTeller(), 1);
    WisHeap();
}

// ---- company car and premises

class RapportAuto : public RapportSecties {
protected:
    static void Auto(const char* Kenteken, const char* Naam, Int32 Catalogus, Int32 Km, Int32 Eigen, Int32 Bijtelling,
                     Int32 Procent, Int32 GeenProcent = 0) {
        // The screen's fields by number: 1 catalogue value, 2 kilometres, 3 own contribution, 9
        // addition, 10 percentage and 12 a mark that suppresses the percentage text. Kaart returns
        // the stored card, so the texts below are written into the card itself.
        TKaart& k = Kaart("0820.10", "A", {{1, Catalogus}, {2, Km}, {3, Eigen}, {9, Bijtelling}, {10, Procent}, {12, GeenProcent}},
                          Naam);
        k.VeldA = Kenteken;
        // The period is kept as day and month without a year. The print completes it with the tax
        // year: "0101-3112" appears as 01012020-31122020.
        k.VeldC = "0101-3112";
        k.TekstB = "n";
    }
    void SetUp() override {
        RapportSecties::SetUp();
        // The two codes are the answers to the two questions at the top of the section: cars in
        // the enterprise, and available for private trips. Both have to be "j" before any car is
        // listed, as SpecificationsAndInputPrintout shows by turning them off in turn.
        PersoonsCode(0, 12018) = "j";
        PersoonsCode(0, 12019) = "j";
        Auto("AB-12-CD", "Audi A4", 45000, 12500, 500, 4000, 22);
        Auto("XY-99-ZZ", "Bestelbus", 30000, 0, 0, 2400, 22, 1);
        // Item 6113 switches the report to the layout with additions, and 6114 is their total:
        // 4.000 + 2.400 = 6.400. The second car has its percentage suppressed, so the two cars
        // together cover both forms of the period line.
        PI(6113) = 1;
        PI(6114) = 6400;
    }
};

// The opening lines shared by the car tests. The last question runs on to another line that ends
// with its answer, and since that answer differs per test each one appends the line itself. The
// accented letters are single bytes (E9), as the print uses Windows-1252 and not UTF-8.
const RapportRegels RapportAutoVragen = {
    "Specificatie priv\xE9gebruik auto onderneming",
    "Waren er in het jaar waarover u aangifte doet \xE9\xE9n of meer (bestel)auto's in",
    "uw onderneming aanwezig? (bijvoorbeeld in eigendom, lease, huur) Ja",
    "Stonden deze (bestel)auto's in het jaar waarover u aangifte doet",
};

TEST_F(RapportAuto, ReportWithAdditions) {
    RapportRegels verwacht = RapportAutoVragen;
    // Two lines per car: plate, name and amounts, then the period with the percentage. The second
    // car carries the suppression mark and shows its period bare. The captions stand on two lines
    // because the column headings are split over them.
    for (const char* r : {"ook voor priv\xE9ritten ter beschikking? Ja", "Catalogus Eigen Bijtelling",
                          "waarde rekening", "AB-12-CD Audi A4 45.000 500 4.000", "01012020-31122020 (22%)",
                          "XY-99-ZZ Bestelbus 30.000 0 2.400", "01012020-31122020", "+ ---------", "6.400",
                          "~~~~~~~~~~~"})
        verwacht.push_back(r);
    EXPECT_EQ(Als(2, [] { DrukAutoVanDeZaak(0); }), verwacht);
}

TEST_F(RapportAuto, ReportWithoutAdditionsShowsKilometres) {
    // With item 6113 at 0 the columns for own contribution and addition go, and so do the
    // percentages and the total. The kilometres take the place of the percentage behind the
    // period; the second car has 0 kilometres and therefore prints its period alone.
    PI(6113) = 0;
    RapportRegels verwacht = RapportAutoVragen;
    for (const char* r : {"ook voor priv\xE9ritten ter beschikking? Ja", "Catalogus", "waarde",
                          "AB-12-CD Audi A4 45.000", "01012020-31122020 12500km", "XY-99-ZZ Bestelbus 30.000",
                          "01012020-31122020"})
        verwacht.push_back(r);
    EXPECT_EQ(Als(2, [] { DrukAutoVanDeZaak(0); }), verwacht);
}

TEST_F(RapportAuto, SpecificationsAndInputPrintout) {
    // The specifications use one line per car under a single caption line, where the report uses
    // two. The addition stands under "Bedrag", and the kilometre administration is shown as a yes
    // or no.
    const RapportRegels spec = Als(1, [] { DrukAutoVanDeZaak(0); });
    EXPECT_TRUE(std::find(spec.begin(), spec.end(), "Kenteken Periode Km admin. Catalogus Eigen Bedrag") != spec.end())
        << ::testing::PrintToString(spec);
    EXPECT_TRUE(std::find(spec.begin(), spec.end(), "AB-12-CD 01012020-31122020 Ja 45.000 500 4.000") != spec.end()) << ::testing::PrintToString(spec);
    // The input printout: the questions only.
    const RapportRegels invoer = Als(4, [] { DrukAutoVanDeZaak(0); });
    EXPECT_FALSE(afdrukgolden::Heeft(invoer, "AB-12-CD"));
    EXPECT_TRUE(afdrukgolden::Heeft(invoer, "ook voor priv\xE9ritten ter beschikking? Ja"));
    // No cars in the enterprise: nothing, not even the special situations.
    Kaart("0820.20", "A", {{3, 250}}, "Tankpas");
    TotaalItem(0, 1021) = 250;
    PersoonsCode(0, 12018) = "n";
    EXPECT_TRUE(Als(2, [] { DrukAutoVanDeZaak(0); }).empty());
    PersoonsCode(0, 12018) = "j";
    const RapportRegels r = Als(2, [] { DrukAutoVanDeZaak(0); });
    EXPECT_EQ(RapportRegels(r.end() - 3, r.end()), (RapportRegels{"Bijzondere situaties priv\xE9-voordeel", "Tankpas 250", "~~~~~~~~~~~"}));
    // Cars not available for private trips: the questions, then nothing more.
    PersoonsCode(0, 12019) = "n";
    RapportRegels verwacht = RapportAutoVragen;
    verwacht.push_back("ook voor priv\xE9ritten ter beschikking? Nee");
    EXPECT_EQ(Als(2, [] { DrukAutoVanDeZaak(0); }), verwacht);
}

TEST_F(RapportSecties, LivingInBusinessPremises) {
    // Enters one home in business premises. Fields 1 to 3 are value, percentage and addition. An
    // "X" in TekstB selects the wording for a value not set as WOZ value, and "j" in Codeteken
    // adds the year 2019 behind the period; the address is the same for all three.
    const auto pand = [](Int32 Waarde, Int32 Procent, Int32 Bijtelling, const char* Geen, const char* Jaar2019) {
        TKaart& k = Kaart("0820.40", "A", {{1, Waarde}, {2, Procent}, {3, Bijtelling}}, "Woning");
        k.VeldA = "0101-3112";
        k.TekstB = Geen;
        k.Codeteken = Jaar2019;
        k.Straat = "Dorpsstraat";
        k.Huisnummer = "12";
        k.Toevoeging = "a";
        k.Postcode = "3511 AB";
        k.Plaats = "Utrecht";
        k.Land = "NLD";
    };
    // The first premises have 100 percent, and the line leaves the percentage out; the third have
    // 50 and show it. The second have neither value nor addition and do not appear, not even with
    // their address. The total of 2.000 is 1.200 + 800 and comes from item 1192.
    pand(300000, 100, 1200, "", "n");
    pand(0, 50, 0, "", "n");
    pand(200000, 50, 800, "X", "j");
    TotaalItem(0, 1192) = 2000;
    const RapportRegels verwacht = {"Bijtelling wegens wonen in bedrijfspand",
                             "Dorpsstraat 12a 0101-3112",
                             "3511 AB Utrecht NLD",
                             "WOZ-waarde en bijtelling 300.000 1.200",
                             "Dorpsstraat 12a 0101-3112 (2019)",
                             "3511 AB Utrecht NLD",
                             "Waarde (geen WOZ-vastgesteld) en bijtelling (50%) 200.000 800",
                             "+ ---------",
                             "2.000",
                             "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukWonenInBedrijfspand(0); }), verwacht);
}

}  // namespace

namespace {

// ---- profit from enterprise

class RapportWinst : public RapportSecties {
protected:
    // A chain of figures that fits together: 60.000 - 48.000 = 12.000, less 600 = 11.400, less
    // 7.030 = 4.370. The exemption of 14 percent on 4.370 is 611,80, rounded to 612, which leaves
    // 3.758. Tests that change one item do not recompute the rest, as the section prints what is
    // stored.
    void SetUp() override {
        RapportSecties::SetUp();
        ZetPI({{6254, 1}, {6366, 60000}, {6368, 60000}, {6367, 48000}, {6369, 48000}, {6244, 12000}, {6259, -600},
               {6266, 11400}, {6059, 7030}, {6269, 7030}, {6607, 4370}, {6608, 612}});
        W(11) = 3758;
        auto& jaren = ZelfstandigenaftrekJaren[0];
        // Nine consecutive years, row r holding 2011 + r, so the last row is 2019. The rest of
        // 2011, the oldest row, is printed as one that can no longer be set off, and that of 2013
        // as still open. Rows without a rest print nothing.
        for (int r = 0; r < 9; ++r) jaren[static_cast<size_t>(r)][ZaJaar] = 2011 + r;
        jaren[0][ZaRest] = 300;
        jaren[2][ZaRest] = 1000;
    }
    // The profit section after Vul lines of another block, on pages of 40 lines (or as given): the lines of each page
    // without the page's empty lines.
    static std::vector<RapportRegels> Paginas(int Vul, int Paginalengte = 40) {
        // The page length is the lever of these tests. With a short page and a chosen number of
        // filler lines a particular block of the profit section is made to fall across the page
        // end.
        TOpvangOpties o;
        o.RegelsPerPagina = Paginalengte;
        const TAfdrukOpname op = VangInhoud(
            [Vul] {
                Rapportsoort = 2;
                // The filler is closed as a block of its own with EindeBlok before the section
                // starts. Without that, filler and profit section would be one block and the page
                // break would not fall inside the section as intended.
                for (int i = 0; i < Vul; ++i) SchrijfRegel("vul");
                EindeBlok();
                DrukWinstUitOnderneming(0);
            },
            o);
        std::vector<RapportRegels> uit;
        for (const auto& pagina : op.Paginas) {
            RapportRegels r;
            for (const AnsiString& regel : pagina.Regels) {
                std::istringstream in(afdrukgolden::ZonderCodes(regel));
                std::string t;
                // Reading word by word drops leading, trailing and repeated blanks, after which
                // the words are joined with one blank. A line of blanks yields no word and is kept
                // as an empty string; EersteRegel depends on those entries to see whether a blank
                // line precedes the text.
                for (std::string w; in >> w;) t += (t.empty() ? "" : " ") + w;
                r.push_back(t);
            }
            uit.push_back(r);
        }
        return uit;
    }
    // The first line of a page that is not empty, and whether an empty line stands right before it.
    static std::pair<std::string, bool> EersteRegel(const RapportRegels& Pagina) {
        // The test i > 0 guards the first line of a page, which has no line before it: text there
        // reports false. A page with nothing but empty lines gives an empty text and false, so the
        // comparison in the caller fails with a readable message.
        for (size_t i = 0; i < Pagina.size(); ++i)
            if (!Pagina[i].empty()) return {Pagina[i], i > 0 && Pagina[i - 1].empty()};
        return {"", false};
    }
    // Filled so that the block under Kop starts page 2: it opens, after an empty line, with the line the
    // block follows, which still stands on page 1.
    static void BlokOpNieuwePagina(int Vul, const std::string& Herhaald, const std::string& Kop) {
        const auto paginas = Paginas(Vul);
        // Exactly two pages are required before paginas[1] is read. An ASSERT leaves this helper
        // only, not the test that called it; since the calls below are the last statement of their
        // tests, nothing runs on with a wrong number of pages.
        ASSERT_EQ(paginas.size(), 2u);
        const auto [eerste, leegErvoor] = EersteRegel(paginas[1]);
        EXPECT_EQ(eerste, Herhaald);
        EXPECT_TRUE(leegErvoor);
        EXPECT_TRUE(afdrukgolden::Heeft(paginas[1], Kop));
        // The line is looked for on page 1 too. Finding it on both pages shows that it was
        // repeated at the top of the new page; had the break merely fallen one line earlier, it
        // would have moved and be missing here.
        EXPECT_TRUE(afdrukgolden::Heeft(paginas[0], Herhaald));
    }
};

TEST_F(RapportWinst, CapitalComparisonCorrectionsAndDeduction) {
    // The full section in the order of the chain in SetUp. Withdrawals and deposits were not set
    // and are printed as NIHIL, not left out, because the comparison needs both sides. A rule with
    // "+" or "-" stands before each result.
    const RapportRegels verwacht = {
        "Winst uit onderneming",
        "Kapitaalsvergelijking",
        "Ondernemingsvermogen aan het einde van het boekjaar 60.000",
        "Priv\xE9-onttrekkingen NIHIL",
        "+ ---------",
        "Totaal eindvermogen en priv\xE9-onttrekkingen 60.000",
        "Ondernemingsvermogen aan het begin van het boekjaar 48.000",
        "Priv\xE9-stortingen NIHIL",
        "+ ---------",
        "Totaal beginvermogen en priv\xE9-stortingen 48.000",
        "- ---------",
        "Saldo fiscale winstberekening 12.000",
        "Fiscale correcties",
        "Wijziging toelaatbare reserves -600",
        "+ ---------",
        "Fiscale winst uit onderneming 11.400",
        "Ondernemersaftrek",
        "Zelfstandigenaftrek 7.030",
        "Onverrekenbare zelfstandigenaftrek 2011 300",
        "Nog onverrekende zelfstandigenaftrek 2013 1.000",
        "+ ---------",
        "Ondernemersaftrek 7.030",
        "- ---------",
        "4.370",
        "MKB-winstvrijstelling (14%) 612",
        "- ---------",
        "Belastbare winst uit onderneming 3.758",
        "~~~~~~~~~~~",
    };
    EXPECT_EQ(Als(2, [] { DrukWinstUitOnderneming(0); }), verwacht);
    // Without profit data nothing at all.
    for (int n : {6254, 6266, 6368, 6369}) PI(n) = 0;
    W(11) = 0;
    EXPECT_TRUE(Als(2, [] { DrukWinstUitOnderneming(0); }).empty());
}

TEST_F(RapportWinst, CorrectionsThatAddNothingPrintNoFiscalProfit) {
    // The fiscal profit in item 6266 still holds 11.400. Its line is absent since there is no
    // correction between the balance and that profit, not since the amount is missing.
    PI(6259) = 0;
    const RapportRegels r = Als(2, [] { DrukWinstUitOnderneming(0); });
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Fiscale correcties"));
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Fiscale winst uit onderneming"));
}

TEST_F(RapportWinst, NonDeductibleCostsWithAndWithoutSubtotal) {
    // One kind of costs, equal to their total, gives a single line. With 6256 raised to 700 and a
    // second kind of 200, the two parts are listed (500 + 200) and a rule and subtotal follow.
    // Vanaf returns the given number of lines starting at the named one.
    PI(6256) = 500;
    TotaalItem(0, 1421) = 500;
    RapportRegels r = Als(2, [] { DrukWinstUitOnderneming(0); });
    EXPECT_EQ(afdrukgolden::Vanaf(r, "Fiscale correcties", 3),
              (RapportRegels{"Fiscale correcties", "Niet-aftrekbare kosten van de onderneming 500",
                      "Wijziging toelaatbare reserves -600"}));
    PI(6256) = 700;
    TotaalItem(0, 1056) = 200;
    r = Als(2, [] { DrukWinstUitOnderneming(0); });
    EXPECT_EQ(afdrukgolden::Vanaf(r, "Fiscale correcties", 5),
              (RapportRegels{"Fiscale correcties", "Niet-aftrekbare kosten van de onderneming 500",
                      "Van aftrek uitgesloten boeten 200", "+ ---------", "Niet-aftrekbare kosten 700"}));
}

TEST_F(RapportWinst, CorrectionsBlockThatFitsHasNoRepeatedBalance) {
    // The reverse of the two tests below: on a page of 64 lines and without filler the section
    // fits, and the balance and the fiscal profit may each appear once. A second occurrence would
    // mean that the repeat for a new page is printed without a page break.
    const auto paginas = Paginas(0, 64);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(std::count(paginas[0].begin(), paginas[0].end(), "Saldo fiscale winstberekening 12.000"), 1);
    EXPECT_EQ(std::count(paginas[0].begin(), paginas[0].end(), "Fiscale winst uit onderneming 11.400"), 1);
}

TEST_F(RapportWinst, CorrectionsBlockOnANewPageStartsWithTheBalance) {
    // Twelve filler lines on a page of 40 make the corrections block the one that no longer fits.
    // The number depends on how many lines the section prints above that block, so adding or
    // removing a line there calls for a new count here.
    BlokOpNieuwePagina(12, "Saldo fiscale winstberekening 12.000", "Fiscale correcties");
}

TEST_F(RapportWinst, DeductionBlockOnANewPageStartsWithTheFiscalProfit) {
    // Seven filler lines fewer than in the test above: the corrections now still fit on page 1,
    // and the next block, the deduction, is the one to move. The line it repeats is the fiscal
    // profit, the result just above it.
    BlokOpNieuwePagina(5, "Fiscale winst uit onderneming 11.400", "Ondernemersaftrek");
}

TEST_F(RapportWinst, ShareTableOfTheEnterprisesOfEachPerson) {
    // Enters an enterprise with owner 0 (the filer), 1 (the partner) or 2 (both). The amounts
    // differ per person, 1.000, 500 and 100 for the filer and double that for the partner, so a
    // row shows whose share was printed.
    const auto onderneming = [](const char* Naam, Int32 Eigenaar, uint8_t Modus, uint8_t Status) {
        TOndernemingsrecord r;
        r.ZetNaam(Naam);
        r.ZetEigenaar(Eigenaar);
        r.ZetDocumentIdVlag(Modus == 1);
        for (int p = 0; p < 2; ++p) {
            r.ZetEindvermogen(p, 1000 * (p + 1));
            r.ZetBeginvermogen(p, 500 * (p + 1));
            r.ZetWinstaandeel(p, 100 * (p + 1));
        }
        // The file status is set on the stored record, reached through the index that VoegToe
        // returns. Setting it on the local r after this call would have no effect on what is
        // printed.
        Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r)).Bestandsstatus = Status;
    };
    // Five enterprises, of which the filer's table keeps two. Left out are the one without a file,
    // the one whose document flag is set although both own it, and the one owned by the partner
    // alone.
    onderneming("Eigen zaak", 0, 0, BestandGeladen);
    onderneming("Zonder jaarstukken", 0, 0, GeenBestand);
    onderneming("Maatschap", 2, 0, BestandGeladen);
    onderneming("Maatschap eigen modus", 2, 1, BestandGeladen);
    onderneming("Zaak partner", 1, 0, BestandGeladen);
    // A count of 1 in item 6708 prints no table; it starts at 2. The totals under the columns are
    // not the sums of the rows shown (2.000 for the first): they are the stored person items,
    // 60.000 and 48.000 from SetUp and the 200 set here.
    PI(6708) = 1;
    EXPECT_TRUE(Als(2, [] { DrukAandeelOndernemingen(0); }).empty());
    PI(6708) = 2;
    PI(6374) = 200;
    EXPECT_EQ(Als(2, [] { DrukAandeelOndernemingen(0); }),
              (RapportRegels{"Aandeel in vermogen en resultaat van onderneming(en)",
                      "Naam onderneming Verm. 31/12 Verm. 1/1 Resultaat", "Eigen zaak 1.000 500 100",
                      "Maatschap 1.000 500 100", "+ --------- + --------- + ---------", "60.000 48.000 200"}));
    PersoonsItem(1, 6708) = 2;
    const RapportRegels partner = Als(2, [] { DrukAandeelOndernemingen(1); });
    // Two caption lines at the top and the rule with totals at the bottom are cut off, leaving the
    // rows. The joint enterprise now appears with the partner's amounts, and "Eigen zaak" has
    // given way to the partner's own.
    EXPECT_EQ(RapportRegels(partner.begin() + 2, partner.end() - 2), (RapportRegels{"Maatschap 2.000 1.000 200", "Zaak partner 2.000 1.000 200"}));
}

TEST_F(RapportWinst, WithdrawalsNeedTwoKinds) {
    // Cash withdrawals alone print nothing. The car advantage of 4.000 adds a second kind, and
    // together they are the 6.500 of item 6370. The specifications end with that total, whereas
    // the report still sets a closing rule under it.
    TotaalItem(0, 1236) = 2500;
    EXPECT_TRUE(Als(2, [] { DrukPriveOnttrekkingen(2, 0); }).empty());
    PI(6114) = 4000;
    PI(6370) = 6500;
    EXPECT_EQ(Als(2, [] { DrukPriveOnttrekkingen(2, 0); }),
              (RapportRegels{"Priv\xE9-onttrekkingen", "Priv\xE9-voordeel wegens auto onderneming 4.000",
                      "Priv\xE9-onttrekkingen in contanten 2.500", "+ ---------", "6.500", "~~~~~~~~~~~"}));
    const RapportRegels spec = Als(1, [] { DrukPriveOnttrekkingen(1, 0); });
    EXPECT_EQ(spec.back(), "6.500");
}

TEST_F(RapportWinst, ForeignResultsOfTheEnterprise) {
    EXPECT_TRUE(Als(2, [] { DrukBuitenlandseResultatenWinst(2, 0); }).empty());
    // The section is shown to be silent first, then the item and the answer are set together. The
    // question is spread over two lines, with the answer behind the second.
    PI(6167) = 1;
    PersoonsCode(0, 12011) = "j";
    EXPECT_EQ(Als(2, [] { DrukBuitenlandseResultatenWinst(2, 0); }),
              (RapportRegels{"Specificatie buitenlandse resultaten IB-winst",
                      "Verzoekt u om de buitenlandse belasting over dit boekjaar genoten",
                      "dividenden, interrest en royalties af te trekken? Ja"}));
}

}  // namespace

namespace {

// ---- investment deduction, dividend tax, box-3 tables, assets made available

TEST_F(RapportSecties, InvestmentDeduction) {
    // The year's own 2.000 in item 6250 and the 500 of earlier years in 6219 make the 2.500 of
    // 6249. That total also decides whether the block appears: further down it is set to 0 while
    // both parts stay filled, and the deduction is no longer printed.
    PI(6249) = 2500;
    PI(6250) = 2000;
    PI(6219) = 500;
    PI(6238) = 300;
    PersoonsCode(0, 12121) = "j";
    const RapportRegels kop = {"Investeringsaftrek", "Kleinschaligheidsinvesteringsaftrek Nederland dit boekjaar 2.000",
                        "In aanmerking te nemen investeringsaftrek voorgaande boekjaren 500", "+ ---------",
                        "Investeringsaftrek dit boekjaar 2.500", "~~~~~~~~~~~"};
    // Code 12104 chooses what follows the deduction: "j" gives the disinvestment addition with its
    // questions, "n" the enterprises' own tables. The heading block of six lines is compared first
    // and what follows it is checked by its caption.
    PersoonsCode(0, 12104) = "j";
    RapportRegels r = Als(2, [] { DrukInvesteringsaftrek(2, 0); });
    ASSERT_GE(r.size(), kop.size());
    EXPECT_EQ(RapportRegels(r.begin(), r.begin() + 6), kop);
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Desinvesteringsbijtelling"));
    EXPECT_EQ(r.back(), "ter zake van het afgestane bedrijfsmiddel? Ja");
    // "n": the enterprises' deduction tables instead, no disinvestment addition.
    PersoonsCode(0, 12104) = "n";
    r = Als(2, [] { DrukInvesteringsaftrek(2, 0); });
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Desinvesteringsbijtelling"));
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Buiten beschouwing laten van herinvesteringsreserve"));
    // Without a deduction this year: only the addition, and only in the report with code "j".
    PI(6249) = 0;
    PersoonsCode(0, 12104) = "j";
    r = Als(2, [] { DrukInvesteringsaftrek(2, 0); });
    EXPECT_EQ(r.front(), "Desinvesteringsbijtelling");
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Investeringsaftrek"));
    // The same figures under kind 1. The addition that the report still prints is not part of the
    // specifications, so with the deduction at 0 nothing remains.
    EXPECT_TRUE(Als(1, [] { DrukInvesteringsaftrek(1, 0); }).empty());
}

class RapportDividend : public RapportSecties {
protected:
    void SetUp() override {
        RapportSecties::SetUp();
        // Two sources of withheld tax: 300 in field 1 of the box 2 card and 200 in field 4 of the
        // box 3 card. The 8.000 in field 2 of the latter is another amount of that card and must
        // not end up in the tax. Together 500, the sum the cases below set item 583 against.
        Kaart("2020.00", "A", {{1, 300}}, "Dividend Jansen BV");
        Kaart("3024.00", "A", {{2, 8000}, {4, 200}}, "Aandelen Philips");
    }
};

TEST_F(RapportDividend, TotalsAgainstItem583) {
    // The cards add up to 500 in each case and only the item changes. The extra line is item minus
    // sum: 400 - 500 = -100 and 650 - 500 = 150, and with 500 it is left out. The total printed is
    // the item, so rows and total agree in all three.
    const struct {
        Int32 Item583;
        RapportRegels Verwacht;
    } gevallen[] = {
        {500, {"Te verrekenen dividendbelasting", "Dividend Jansen BV 300", "Aandelen Philips 200", "+ ---------", "500",
               "~~~~~~~~~~~"}},
        {400, {"Te verrekenen dividendbelasting", "Dividend Jansen BV 300", "Aandelen Philips 200",
               "Af: niet verrekenbaar bij wonen in buitenland -100", "+ ---------", "400", "~~~~~~~~~~~"}},
        {650, {"Te verrekenen dividendbelasting", "Dividend Jansen BV 300", "Aandelen Philips 200",
               "Af: niet verrekenbaar bij wonen in buitenland 150", "+ ---------", "650", "~~~~~~~~~~~"}},
    };
    for (const auto& g : gevallen) {
        W(583) = g.Item583;
        EXPECT_EQ(Als(2, [] { DrukDividendbelasting(0, 0, 0); }), g.Verwacht) << g.Item583;
    }
}

// A resident's dividend tax of boxes 1, 2 and 3, entered and recalculated: the report credits all of it,
// without a line for what a person living abroad may not credit, and the "Specificaties" list the same
// amounts under the same total: box 2 300 + box 3 200 = 500 (item 583), with box 1 50: 550 (item 584).
TEST_F(RapportSecties, AResidentsDividendTaxIsCreditedAsTheSpecificationsListIt) {
    Kaart("0980.00", "A", {{3, 50}}, "Dividend zaak");
    Kaart("2020.00", "A", {{1, 300}}, "Dividend Jansen BV");
    Kaart("3024.00", "A", {{2, 8000}, {4, 200}}, "Aandelen Philips");
    // Items 583 and 584 are not set by hand here. BouwP recalculates the return from the three
    // cards, and the two checks that follow pin its results before the print is looked at, so a
    // changed calculation shows up apart from a changed section.
    BouwP();
    EXPECT_EQ(W(583), 500);
    EXPECT_EQ(W(584), 550);
    const auto rapport = Als(2, [] { DrukDividendbelasting(0, 0, 0); });
    EXPECT_FALSE(afdrukgolden::Heeft(rapport, "Af: niet verrekenbaar"));
    EXPECT_EQ(rapport, (RapportRegels{"Te verrekenen dividendbelasting", "Dividend Jansen BV 300", "Aandelen Philips 200",
                                      "+ ---------", "500", "Dividend zaak 50", "+ ---------", "550", "~~~~~~~~~~~"}));
    // The same three amounts in another arrangement. The specifications start with box 1 and have
    // one total of 550; the report gives boxes 2 and 3 their subtotal of 500 first and adds the
    // box 1 amount of 50 after it.
    EXPECT_EQ(Als(1, [] { DrukIngehoudenDividendbelasting(0); }),
              (RapportRegels{"Specificatie ingehouden Nederlandse dividend- en kansspelbelasting", "Dividend zaak 50",
                             "Dividend Jansen BV 300", "Aandelen Philips 200", "+ ---------", "550"}));
}

TEST_F(RapportDividend, OneLineHasNoTotal) {
    // Removes the two cards of SetUp. The fill counter goes back to 1 together with the emptied
    // card box, before the next Kaart, as in the other places of this file where the cards are
    // started anew.
    LeegKaartenbak();
    KaartVulteller = 1;
    Kaart("2020.00", "A", {{1, 300}}, "Dividend Jansen BV");
    W(583) = 300;
    EXPECT_EQ(Als(2, [] { DrukDividendbelasting(0, 0, 0); }),
              (RapportRegels{"Te verrekenen dividendbelasting", "Dividend Jansen BV 300", "~~~~~~~~~~~"}));
    // Nothing to credit: the heading is discarded.
    LeegKaartenbak();
    KaartVulteller = 1;
    // With no cards and the item at 0 the result is empty, heading included. The item has to be
    // cleared too: it still held the 300 of the previous step, and a difference between item and
    // cards would make a line.
    W(583) = 0;
    EXPECT_TRUE(Als(2, [] { DrukDividendbelasting(0, 0, 0); }).empty());
}

TEST_F(RapportDividend, QualifyingVariantAttributesToThePartner) {
    // A card under letter "E" belongs to the partner. In variant 1 the cards of both are listed:
    // 300 + 200 + 100 = 600, the pair's figure in T(1, 2, ...). The partner's 200 in T(1, 1, ...)
    // is taken off, which leaves the filer's 400 in T(1, 0, ...).
    Kaart("3024.00", "E", {{2, 4000}, {4, 100}}, "Aandelen Shell");
    T(1, 2, 583) = 600;
    T(1, 0, 583) = 400;
    T(1, 1, 583) = 200;
    EXPECT_EQ(Als(2, [] { DrukDividendbelasting(1, 0, 2); }),
              (RapportRegels{"Te verrekenen dividendbelasting", "Dividend Jansen BV 300", "Aandelen Philips 200",
                      "Aandelen Shell 100", "+ ---------", "600", "Toegerekend aan partner 200", "- ---------", "400",
                      "~~~~~~~~~~~"}));
}

TEST_F(RapportSecties, BalanceOfAssetsMadeAvailable) {
    EXPECT_TRUE(Als(2, [] { DrukBalansTerBeschikking(0); }).empty());
    // The items come in pairs, one for each of the two columns. Both columns balance: 100.000 +
    // 5.000 and 60.000 + 45.000 are 105.000, and 98.000 + 4.000 and 62.000 + 40.000 are 102.000.
    // The section prints the stored totals, so changed parts need changed totals here as well.
    const std::pair<int, Int32> totalen[] = {{1524, 100000}, {1525, 98000}, {1522, 5000}, {1523, 4000},
                                             {1526, 105000}, {1527, 102000}, {1528, 60000}, {1529, 62000},
                                             {1530, 45000}, {1531, 40000}};
    for (const auto& [n, x] : totalen) TotaalItem(0, n) = x;
    EXPECT_EQ(Als(2, [] { DrukBalansTerBeschikking(0); }),
              (RapportRegels{"Balans i.v.m. ter beschikking stellen van vermogen", "Onroerende zaken 100.000 98.000",
                      "Overige bezittingen 5.000 4.000", "+ --------- + ---------", "Activa 105.000 102.000",
                      "Vermogen 60.000 62.000", "Schulden 45.000 40.000", "+ --------- + ---------",
                      "Passiva 105.000 102.000"}));
}

class RapportBox3 : public RapportSecties {};

// Every kind of table of the fixture, checked column by column against the tables' description: the
// captions, the second text column at its position, the shown amount columns from the first one, the
// real-estate address lines, the rent-protection screen and the closing rules.
TEST_F(RapportBox3, TablesGolden) {
    BouwPBox3();
    // The raw capture is used instead of Als, as the golden file also fixes the columns and Als
    // runs blanks together. The kind then has to be set inside the captured function, which Als
    // would otherwise do.
    const TAfdrukOpname op = VangInhoud([] {
        Rapportsoort = 2;
        DrukBox3Tabellen(0, 0, true);
    });
    const auto map = std::filesystem::path(rt::testpaths::SourceDir()) / "documents" / "tests" / "golden";
    afdrukgolden::VergelijkGolden("rapport_box3_tabellen", afdrukgolden::OpnameRegels(op), map);
    // The flag must be off again once the tables are done. A section printed afterwards would
    // otherwise start in the mode that the tables used.
    EXPECT_FALSE(LetterVoorLetter);
}

TEST_F(RapportBox3, Code12090DropsTheYearEndColumnExceptForDutchRealEstate) {
    BouwPBox3();
    PersoonsCode(0, 12090) = "j";
    const RapportRegels r = Als(2, [] { DrukBox3Tabellen(0, 0, true); });
    // With the code on "j" the bank and debt tables end at the 01/01 amount, while the table of
    // Dutch real estate keeps its two dates. Both a caption and a row of each table are looked up,
    // so a caption without its column, or the reverse, is noticed.
    const RapportRegels verwacht = {"Rekeningnummer Naam bank Rente 01/01", "NL91ABNA0417164300 ABN AMRO 50 10.000",
                             "Omschrijving WOZ-objectnr. 01/01 31/12", "Kerkstraat 7b 0344000123 200.000 210.000",
                             "Omschrijving Bet.rente 01/01", "Persoonlijke lening 200 15.000"};
    for (const std::string& regel : verwacht)
        EXPECT_TRUE(std::find(r.begin(), r.end(), regel) != r.end()) << regel << ::testing::PrintToString(r);
}

TEST_F(RapportBox3, OneSpecificationHasNoRulesOrTotals) {
    LeegKaartenbak();
    KaartVulteller = 1;
    // With a single row a sum would repeat that row, so there is no "+" rule and no total. The
    // closing line still comes under both amount columns.
    Kaart("3031.00", "A", {{2, 700}, {3, 800}}, "Lening aan broer");
    EXPECT_EQ(Als(2, [] { DrukBox3Tabellen(0, 0, true); }),
              (RapportRegels{"Vorderingen", "Omschrijving 01/01 31/12", "Lening aan broer 700 800", "~~~~~~~~~~~ ~~~~~~~~~~~"}));
}

TEST_F(RapportBox3, CapitalComparisonShowsTheTables) {
    BouwPBox3();
    PersoonsCode(0, 12114) = "j";
    // VangTaak catches a print task as a whole. The tables are reached here through the capital
    // comparison and not called directly, which shows that this path prints the same box 3 tables.
    const auto r = afdrukgolden::Lijst(VangTaak([] { DrukVermogensvergelijkingOnderdeel(0); }));
    for (const char* regel : {"Bank- en spaartegoeden, premiedepots in Nederland", "NL20INGB0001234567 ING 5.000 6.000",
                              "Onroerende zaken in Nederland", "Andere schulden"})
        EXPECT_TRUE(afdrukgolden::Heeft(r, regel)) << regel << ::testing::PrintToString(r);
    // The tables need a report kind while they print. After the task the kind has to be back at 0,
    // so that what is printed next does not inherit it.
    EXPECT_EQ(Rapportsoort, 0);
}

}  // namespace

namespace {

// ---- tonnage, investment schemes, reserves, FOR and cessation

TEST_F(RapportSecties, TonnageShips) {
    EXPECT_TRUE(Als(2, [] { DrukTonnageregeling(0); }).empty());
    // The stored units differ from the printed ones. Field 1 is the share in thousandths, 500
    // giving 50,00 and 0 giving 100,00; field 10 is the rate in cents, 920 giving 9,20. Fields 2,
    // 3 and 4 are printed as they are: tonnage column, profit and days.
    Kaart("0941.00", "A", {{1, 500}, {2, 12000}, {3, 8000}, {4, 365}, {10, 920}}, "Zeemeeuw").TekstB = "NLD";
    Kaart("0941.00", "A", {{1, 0}, {2, 3500}, {3, 2000}, {4, 200}, {10, 460}}, "Albatros").TekstB = "PAN";
    const TAfdrukOpname op = VangInhoud([] { DrukTonnageregeling(0); });
    // Lines are gathered from the heap and from the pages, because a short section can still be
    // waiting unprinted when the capture ends. Looking in one place would make the result depend
    // on whether a page happened to be completed.
    std::vector<std::string> r;
    for (const AnsiString& regel : op.Achtergebleven) r.push_back(afdrukgolden::ZonderCodes(regel));
    for (const auto& pagina : op.Paginas)
        for (const AnsiString& regel : pagina.Regels) r.push_back(afdrukgolden::ZonderCodes(regel));
    // The expected lines are built with the margin in front and with their blanks written out.
    // They are compared whole, so every blank in the literals below is part of the column layout
    // being tested.
    const std::string marge = e->MargeTekst;
    // The share in thousandths (0 is the whole ship), the rate in cents per day; label 66 wide, the
    // profit in the last amount column.
    const std::string zeemeeuw = marge + "Zeemeeuw                      NLD 365  50,00  " + "    12.000  " + "9,20    " +
                                 "      8.000";
    const std::string albatros = marge + "Albatros                      PAN 200  100,00 " + "     3.500  " + "4,60    " +
                                 "      2.000";
    EXPECT_TRUE(std::find(r.begin(), r.end(), zeemeeuw) != r.end()) << ::testing::PrintToString(r);
    EXPECT_TRUE(std::find(r.begin(), r.end(), albatros) != r.end());
    EXPECT_TRUE(std::find(r.begin(), r.end(), marge + "Forfaitaire winstbepaling zeescheepvaart volgens tonnageregeling") !=
                r.end());
}

TEST_F(RapportSecties, MaximumLossOfACoEntitledPerson) {
    EXPECT_TRUE(Als(2, [] { DrukMaximumverlies(0); }).empty());
    // The items stand in the order in which the section prints them, which is not their numeric
    // order: 6447 comes before 6441. The figures fit: 300 + 400 = 700 for the test balance, and
    // 5.000 + 1.000 - 2.000 = 4.000 for the test capital.
    const std::pair<int, Int32> items[] = {{6438, 900}, {6439, 100}, {6440, 300}, {6447, 400}, {6441, 700},
                                           {6442, 5000}, {6443, 1000}, {6444, 2000}, {6445, 4000}, {6446, 200}};
    for (const auto& [n, x] : items) PI(n) = x;
    EXPECT_EQ(Als(2, [] { DrukMaximumverlies(0); }),
              (RapportRegels{"Maximumverliesbepaling medegerechtigde",
                      "Winst uit medegerechtigdheid dit jaar voor maximumverliesbepaling 900",
                      "Bijtelling maximumverliesverrekening vorig jaar 100", "Toetssaldo voorgaande jaren 300",
                      "Toetssaldo dit jaar 400", "+ ---------", "Som toetssaldo voorgaand en dit jaar 700",
                      "Toetsvermogen eind vorig jaar 5.000", "Stortingen dit jaar 1.000", "Onttrekkingen dit jaar 2.000",
                      "+ ---------", "Toetsvermogen eind dit jaar 4.000", "+ ---------",
                      "Bijtelling maximumverliesverrekening dit jaar 200"}));
}

TEST_F(RapportSecties, LandToPrivateSkipsRecordsNotInUse) {
    // Fills one parcel. The texts are municipality, section with number, an unused one and the
    // date as ddmmyyyy, which is printed with hyphens. The result of 30.000 is the price of 50.000
    // less the book value of 20.000. The record is written into its slot by
    // SchrijfNaamBedragRegel, not assigned.
    const auto perceel = [](int Slot, const char* Gemeente, bool InGebruik) {
        TNaamBedragRegel r;
        r.Tekst = {Gemeente, "A 1234", "", "01032020"};
        r.Bedrag = {50000, 20000, 0, 0};
        r.Resultaat = 30000;
        r.InGebruik = InGebruik;
        SchrijfNaamBedragRegel(r, NaamBedragRegels[0][static_cast<size_t>(Slot)]);
    };
    // The slots in use need not be adjacent: 1 and 7 are printed and the gap between them is
    // skipped. Slot 2 holds the same full data and differs only in the mark InGebruik, so that
    // mark alone keeps Zeist out.
    perceel(1, "Utrecht", true);
    perceel(2, "Zeist", false);
    perceel(7, "Houten", true);
    EXPECT_TRUE(Als(2, [] { DrukGrondNaarPrive(0); }).empty());
    // The parcels were already in place in the check above, which printed nothing. The total of
    // 60.000, twice 30.000, is what opens the section.
    TotaalItem(0, 1207) = 60000;
    RapportRegels verwacht = {"Onttrekking door overbrenging grond naar priv\xE9"};
    for (const char* gemeente : {"Utrecht", "Houten"})
        for (const std::string& r :
             {std::string("Kadastrale gegevens gemeente ") + gemeente, std::string("Kadastrale gegevens sectie en nummer A 1234"),
              std::string("Datum aankoop of vervreemding 01-03-2020"), std::string("Verkoopprijs 50.000"),
              std::string("Boekwaarde vervreemd perceel 20.000"), std::string("Stakingwinst 30.000")})
            verwacht.push_back(r);
    EXPECT_EQ(Als(2, [] { DrukGrondNaarPrive(0); }), verwacht);
    // The parcel table is shared, and the fixture's own TearDown does not touch it, so the test
    // empties the person's records itself.
    for (auto& r : NaamBedragRegels[0]) r = {};
}

TEST_F(RapportSecties, InvestmentSchemesWithSubtotalsAndExemptionQuestions) {
    // 2.000 + 500 = 2.500 for the deduction, then 2.500 + 500 - 1.000 = 2.000 for all schemes. The
    // disinvestment addition is stored as a positive 1.000 in item 6252 and gets its minus sign in
    // print.
    ZetPI({{6253, 2000}, {6249, 2500}, {6250, 2000}, {6219, 500}, {6326, 500}, {6252, 1000}});
    PersoonsCode(0, 12122) = "j";
    // The answer "n" to the second question prints no text, while the "j" of 12122 prints its
    // question in full. The check after this one clears 12122 and leaves 12123 at "n", and there
    // no question is left.
    PersoonsCode(0, 12123) = "n";
    EXPECT_EQ(Als(2, [] { DrukInvesteringsregelingen(0); }),
              (RapportRegels{"Investeringsregelingen", "Kleinschaligheidsinvesteringsaftrek Nederland dit boekjaar 2.000",
                      "In aanmerking te nemen investeringsaftrek voorgaande boekjaren 500", "+ ---------",
                      "Investeringsaftrek dit boekjaar 2.500", "Research- en developmentaftrek 500",
                      "Desinvesteringsbijtelling -1.000", "+ ---------", "Totaal investeringsregelingen 2.000",
                      "Ontheffingsbevoegdheid verplichtingen tussen naaste verwanten",
                      "Doet u een beroep op de ontheffing waardoor u in aanmerking",
                      "komt voor investeringsaftrek op verplichtingen aangegaan", "tussen naaste verwanten? Ja"}));
    // One part of each: no subtotals.
    PI(6219) = 0;
    PI(6326) = 0;
    PI(6252) = 0;
    PersoonsCode(0, 12122) = "";
    EXPECT_EQ(Als(2, [] { DrukInvesteringsregelingen(0); }),
              (RapportRegels{"Investeringsregelingen", "Kleinschaligheidsinvesteringsaftrek Nederland dit boekjaar 2.000"}));
    // The Caribbean line in Windows-1252.
    PI(6251) = 300;
    const RapportRegels r = Als(2, [] { DrukInvesteringsregelingen(0); });
    // The literal is split after \xEF on purpose of the language: a hexadecimal escape takes in
    // every hex digit that follows, and the "b" of "bisch" is one. Written as one literal it would
    // be a single escape too large for a character.
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Kleinschaligheidsinvesteringsaftrek in Cara\xEF" "bisch deel koninkrijk 300"));
}

TEST_F(RapportSecties, AllowableReservesNilAndKinds) {
    // An increase and a decrease that cancel out, 1.000 and -1.000, count as no change, and the
    // section stays empty although both items are filled.
    PI(6257) = 1000;
    PI(6258) = -1000;
    EXPECT_TRUE(Als(2, [] { DrukToelaatbareReserves(0); }).empty());
    // Now there is a change, with its kinds: a release of 400 in item 6265 and an addition of
    // 1.000 in 6260, which is stored positive and printed negative. 400 - 1.000 = -600, the amount
    // of 6259.
    PI(6258) = 400;
    PI(6265) = 400;
    PI(6260) = 1000;
    PI(6259) = -600;
    const RapportRegels verwacht = {"Wijziging toelaatbare reserves", "Afname herinvesteringsreserve 400",
                             "Toevoeging egalisatiereserve -1.000", "+ ---------", "Wijziging toelaatbare reserves -600"};
    RapportRegels r = Als(2, [] { DrukToelaatbareReserves(0); });
    EXPECT_EQ(RapportRegels(r.begin(), r.end() - 1), verwacht);
    EXPECT_EQ(r.back(), "~~~~~~~~~~~");
    EXPECT_EQ(Als(1, [] { DrukToelaatbareReserves(0); }), verwacht);
    // Only the result is set to 0; the kinds keep their amounts. The total line is then still
    // printed, with NIHIL in place of a figure. It is checked in the specifications, where no
    // closing rule follows it.
    PI(6259) = 0;
    r = Als(1, [] { DrukToelaatbareReserves(0); });
    EXPECT_EQ(r.back(), "Wijziging toelaatbare reserves NIHIL");
}

class RapportFor : public RapportSecties {
protected:
    void SetUp() override {
        RapportSecties::SetUp();
        // Total 1197 opens the section; the last test sets it to 0 and gets nothing. Code 12023 on
        // "j" asks for the computed addition, "n" for the balances alone.
        TotaalItem(0, 1197) = 1;
        PersoonsCode(0, 12023) = "j";
        // The figures follow from each other: 40.000 + 1.000 = 41.000, then 3.800 - 1.000 = 2.800,
        // then 10.000 + 2.800 = 12.800, and for the room 50.000 - 10.000 = 40.000. The 3.800 is
        // simply set and not derived from the 41.000 in this test.
        const std::pair<int, Int32> items[] = {{6303, 41000}, {6019, 1000}, {6065, 1000}, {6304, 41000},
                                               {6305, 3800},  {6085, 2800}, {6598, 10000}, {6071, 12800},
                                               {6082, 12800}, {6600, 50000}, {6066, 40000}};
        for (const auto& [n, x] : items) PI(n) = x;
    }
};

// The block about the room in the enterprise's capital, which comes out the same with and without
// a computed addition. Both tests append it to their own first block.
const RapportRegels RapportForStaart = {"Ondernemingsvermogen per 31/12/2020 incl. FOR 50.000", "Stand oudedagsreserve op 01/01/2020 10.000",
                          "- ---------", "Dotatieruimte in ondernemingsvermogen per 31/12/2020 40.000", "~~~~~~~~~~~"};

TEST_F(RapportFor, ComputedAddition) {
    RapportRegels verwacht = {"Oudedagsreserve voor ondernemers (FOR)",
                       "Winst uit onderneming 40.000",
                       "Pensioenpremies ten laste van de winst 1.000",
                       "+ ---------",
                       "Winst waarover oudedagsreserve wordt berekend 41.000",
                       "Berekende toevoeging aan oudedagsreserve 3.800",
                       "Pensioenpremies ten laste van de winst -1.000",
                       "+ ---------",
                       "Toevoeging aan oudedagsreserve 2.800",
                       "Stand oudedagsreserve op 01/01/2020 10.000",
                       "+ ---------",
                       "Stand oudedagsreserve na toevoeging 12.800",
                       "~~~~~~~~~~~"};
    verwacht.insert(verwacht.end(), RapportForStaart.begin(), RapportForStaart.end());
    EXPECT_EQ(Als(2, [] { DrukOudedagsreserve(0); }), verwacht);
}

TEST_F(RapportFor, WithoutComputationStartsAtTheOpeningBalanceAndShowsDecreases) {
    // With "n" the computation is skipped and the list starts at the opening balance. 10.000 - 800
    // = 9.200 is the closing balance in item 6082, and since there is a decrease the last line
    // speaks of the balance at year end and not of the balance after addition.
    PersoonsCode(0, 12023) = "n";
    PI(6085) = 0;
    PI(6071) = 10000;
    PI(6082) = 9200;
    PI(6308) = 800;
    // The stored text completes the line about the untaxed decrease. When it is cleared below, the
    // same line ends with "overdracht" instead, so an unfilled text does not leave the sentence
    // open.
    PersoonsTekst(0, 10079) = "emigratie";
    RapportRegels verwacht = {"Oudedagsreserve voor ondernemers (FOR)", "Stand oudedagsreserve op 01/01/2020 10.000",
                       "Af: Onbelaste afname wegens emigratie 800", "- ---------",
                       "Stand oudedagsreserve per 31/12/2020 9.200", "~~~~~~~~~~~"};
    verwacht.insert(verwacht.end(), RapportForStaart.begin(), RapportForStaart.end());
    EXPECT_EQ(Als(2, [] { DrukOudedagsreserve(0); }), verwacht);
    PersoonsTekst(0, 10079) = "";
    EXPECT_TRUE(afdrukgolden::Heeft(Als(2, [] { DrukOudedagsreserve(0); }), "Af: Onbelaste afname wegens overdracht 800"));
    TotaalItem(0, 1197) = 0;
    EXPECT_TRUE(Als(2, [] { DrukOudedagsreserve(0); }).empty());
}

TEST_F(RapportSecties, CessationProfitInTheReportAndTheSpecifications) {
    EXPECT_TRUE(Als(2, [] { DrukStakingswinst(0); }).empty());
    // Three sources make up the 6.500 of item 6395: 3.000 withdrawals, 2.000 from the reserve and
    // the 1.500 of the card. The deduction of 3.630 follows as a block of its own with its own
    // closing rule. The specifications print just the total, in one line.
    PI(6395) = 6500;
    TotaalItem(0, 1244) = 3000;
    PI(6310) = 2000;
    W(28) = 3630;
    Kaart("0973.00", "A", {{3, 1500}}, "Goodwill");
    EXPECT_EQ(Als(2, [] { DrukStakingswinst(0); }),
              (RapportRegels{"Stakingswinst", "Onttrekkingen 3.000", "Afname oudedagsreserve 2.000", "Goodwill 1.500", "+ ---------",
                      "6.500", "~~~~~~~~~~~", "Berekende stakingsaftrek 3.630", "~~~~~~~~~~~"}));
    EXPECT_EQ(Als(1, [] { DrukStakingswinst(0); }),
              (RapportRegels{"Stakingswinst", "Winst ontstaan door staken van onderneming 6.500"}));
}

}  // namespace

namespace {

// ---- the Belgian pro-rata aid

TEST_F(RapportSecties, ProRataOnlyForBelgianForeignReturnsInVariantTwo) {
    BouwCProRata();
    // A precondition, asserted so that the checks below mean something: each of them breaks one
    // condition, and with a variant other than 2 from the start they would all be empty for the
    // wrong reason.
    ASSERT_EQ(Persoonsvariant[0], 2);
    EXPECT_FALSE(Als(2, [] { DrukProRataBelgie(0); }).empty());
    T(2, 0, 691) = 2;
    EXPECT_TRUE(Als(2, [] { DrukProRataBelgie(0); }).empty());
    // Every condition is put back before the next one is broken: item 691 returns to 3 before the
    // variant is changed, and the variant to 2 before the foreign flag goes. That way one
    // condition at a time explains the empty result.
    T(2, 0, 691) = 3;
    Persoonsvariant[0] = 0;
    EXPECT_TRUE(Als(2, [] { DrukProRataBelgie(0); }).empty());
    Persoonsvariant[0] = 2;
    IsBuitenlands[0] = false;
    EXPECT_TRUE(Als(2, [] { DrukProRataBelgie(0); }).empty());
}

TEST_F(RapportSecties, ProRataOfAnMReturnAndZeroLines) {
    IsBuitenlands[0] = true;
    IsMBiljet[0] = true;
    Persoonsvariant[0] = 2;
    T(2, 0, 691) = 3;
    // The middle index is the column: 0 for what is taxed in the Netherlands, 2 for all income.
    // Rows 113 and 120 are deductions, stored positive and printed negative, which gives 20.000 -
    // 400 - 5.000 = 14.600 in the second column. A row prints when one of its columns is filled,
    // with 0 in the other.
    ProRataTabel(0, 0, 102) = 20000;
    ProRataTabel(0, 2, 102) = 20000;
    ProRataTabel(0, 0, 113) = 0;
    ProRataTabel(0, 2, 113) = 400;
    ProRataTabel(0, 0, 120) = 0;
    ProRataTabel(0, 2, 120) = 5000;
    ProRataTabel(0, 0, 121) = 20000;
    ProRataTabel(0, 2, 121) = 14600;
    ProrataFactor[0] = 1.0L;
    EXPECT_EQ(Als(2, [] { DrukProRataBelgie(0); }),
              (RapportRegels{"Rekenhulp pro-rataregeling inwoners van Belgi\xEB", "Tijdens wonen in buitenland Belast in Alle",
                      "Nederland inkomsten", "Inkomsten uit tegenwoordige dienstbetrekking 20.000 20.000",
                      "Reisaftrek openbaar vervoer 0 -400", "Inkomen tijdens de Nederlandse periode 0 -5.000",
                      "+ --------- + ---------", "Totaal 20.000 14.600", "Vermenigvuldigingsfactor 1,00", "~~~~~~~~~~~"}));
    // Both totals 0: no total line; a damaged factor prints as 0.
    ProRataTabel(0, 0, 121) = 0;
    ProRataTabel(0, 2, 121) = 0;
    // A factor that is not a number must not reach the formatting as such; the line still appears,
    // reading 0,00. The two totals were set to 0 just before, which drops the total line but
    // leaves the rows.
    ProrataFactor[0] = std::numeric_limits<long double>::quiet_NaN();
    const RapportRegels r = Als(2, [] { DrukProRataBelgie(0); });
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Totaal"));
    EXPECT_TRUE(std::find(r.begin(), r.end(), "Vermenigvuldigingsfactor 0,00") != r.end()) << ::testing::PrintToString(r);
    // A negation beyond 32 bits ends the section with the overflow error.
    ProRataTabel(0, 2, 113) = std::numeric_limits<Int32>::min();
    EXPECT_THROW(Als(2, [] { DrukProRataBelgie(0); }), std::exception);
    // The factor is put back to 0 by the test itself, as the table fixture does not do so and a
    // value that is not a number would remain for a later print.
    ProrataFactor[0] = 0;
}

}  // namespace
namespace {

// ---- damaged data

// A description of 79 characters with underscores and control bytes: printed as blanks, cut before the
// amount columns, which keep their places.
TEST_F(RapportSecties, DamagedTextsKeepTheColumns) {
    // The text mixes an underscore and two control bytes with a length that runs far past the
    // description column. It goes into a box 3 card and into a car card, so two different table
    // layouts have to cope with the same text.
    const std::string lang = std::string("Lange_omschrijving\x0e met\x18 codes ") + std::string(79 - 32, 'x');
    Kaart("3010.00", "A", {{2, 10000}, {3, 12000}}, lang.c_str()).TekstB = lang.substr(0, 40);
    Kaart("3010.00", "A", {{2, 20000}, {3, 22000}}, "Tweede");
    PersoonsCode(0, 12018) = "j";
    PersoonsCode(0, 12019) = "j";
    PI(6113) = 1;
    TKaart& k = Kaart("0820.10", "A", {{1, 45000}, {9, 100}}, lang.c_str());
    k.VeldA = "AB\x0e_12";
    k.VeldC = "0101-3112";
    // Both sections are printed in one capture and read raw. Running blanks together would hide a
    // shifted column, which is what this test is about.
    const TAfdrukOpname op = VangInhoud([] {
        Rapportsoort = 2;
        DrukBox3Tabellen(0, 0, true);
        DrukAutoVanDeZaak(0);
    });
    int bedragregels = 0;
    for (const auto& pagina : op.Paginas)
        for (const AnsiString& regel : pagina.Regels) {
            // Turns printer codes into readable marks. A control byte from the text that came
            // through would show up as one of these marks, while here it must have become a blank.
            const std::string zichtbaar = ZichtbareCodes(regel);
            EXPECT_EQ(zichtbaar.find("<B+>"), std::string::npos) << zichtbaar;
            EXPECT_EQ(zichtbaar.find("<#"), std::string::npos) << zichtbaar;
            std::string tekst = afdrukgolden::ZonderCodes(regel);
            // The comparison rfind(..., 0) == 0 asks whether the line begins with the margin. It
            // is removed only then, so lines without a margin keep their first characters and the
            // positions below count from the same origin.
            if (tekst.rfind(e->MargeTekst, 0) == 0) tekst.erase(0, e->MargeTekst.size());
            for (const char* bedrag : {"10.000", "45.000"}) {
                const size_t waar = tekst.find(bedrag);
                if (waar == std::string::npos) continue;
                ++bedragregels;
                // The amount ends in its column: 01/01 at Kolom3, the catalogue value at Kolom2.
                EXPECT_EQ(waar + 6, static_cast<size_t>(std::string(bedrag) == "10.000" ? 55 + 10 : 43 + 10)) << tekst;
            }
        }
    // Two lines are expected to have been measured, one per table. Without this count the test
    // would also succeed when neither amount was printed, since the position check inside the loop
    // would then not run.
    EXPECT_EQ(bedragregels, 2);
}

// Sums beyond what a cell holds (three cells of a column typed to their width, 3 x 999,999,999) print as the
// calculation holds such a total, at that bound, 999.999.999, and the section goes on; the dividend tax of such
// cards too, its difference to the item (-2 - 999,999,999 = -1,000,000,001) on the row of what is not credited.
TEST_F(RapportSecties, SumsBeyondWhatACellHoldsPrintAtItsBound) {
    for (int i = 0; i < 3; ++i) Kaart("3010.00", "A", {{2, 999'999'999}, {3, 1}}, "Spaar");
    RapportRegels r;
    ASSERT_NO_THROW(r = Als(2, [] { DrukBox3Tabellen(0, 0, true); }));
    EXPECT_EQ(r, (RapportRegels{"Bank- en spaartegoeden, premiedepots in Nederland", "Rekeningnummer 01/01 31/12",
                                "Spaar 999.999.999 1", "Spaar 999.999.999 1", "Spaar 999.999.999 1",
                                "+ --------- + ---------", "999.999.999 3", "~~~~~~~~~~~ ~~~~~~~~~~~"}));
    EXPECT_FALSE(LetterVoorLetter);
    W(583) = 0;
    for (int i = 0; i < 3; ++i) Kaart("2020.00", "A", {{1, 999'999'999}}, "Dividend");
    W(583) = -2;
    ASSERT_NO_THROW(r = Als(2, [] { DrukDividendbelasting(0, 0, 0); }));
    // The difference has ten digits and comes out without the dots that the other amounts have.
    // The three rows above it are printed in the usual form, which the count below confirms.
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Af: niet verrekenbaar bij wonen in buitenland -1000000001"))
        << ::testing::PrintToString(r);
    EXPECT_EQ(std::count(r.begin(), r.end(), "Dividend 999.999.999"), 3);
}

TEST_F(RapportSecties, AKeptPositionOutOfRangeEndsTheJob) {
    // The old value is kept because this is shared state that outlives the test. EXPECT_THROW
    // catches the exception and lets the test go on, so the line that restores the position is
    // reached even when the expectation fails.
    const Int32 vorige = Positie4130;
    Positie4130 = 999;
    EXPECT_THROW(VangInhoud([] { DrukRapport(0, 2); }), std::exception);
    Positie4130 = vorige;
}

}  // namespace

namespace {

// With the pair's figures (variant 1) the tables are the pair's; code 12091 "j" keeps them to the person,
// and a person without box-3 yield whose partner has it gets none when code 12088 is "n".
TEST_F(RapportBox3, ThePairsTablesAndCode12091) {
    BouwW();
    Kaart("3031.00", "A", {{2, 700}, {3, 800}}, "Lening aan broer");
    Kaart("3031.00", "E", {{2, 300}, {3, 400}}, "Lening aan zus");
    // Asserted since the rest of the test is about variant 1: with another variant in force the
    // partner's card could be missing for a reason that has nothing to do with the code tested
    // below.
    ASSERT_EQ(Persoonsvariant[0], 1);
    const RapportRegels beide = Als(2, [] { DrukBox3Tabellen(1, 0, true); });
    EXPECT_TRUE(afdrukgolden::Heeft(beide, "Lening aan broer")) << ::testing::PrintToString(beide);
    EXPECT_TRUE(afdrukgolden::Heeft(beide, "Lening aan zus"));
    // Without the annuity flag (the capital comparison) the person's own.
    const RapportRegels eigen = Als(2, [] { DrukBox3Tabellen(1, 0, false); });
    EXPECT_TRUE(afdrukgolden::Heeft(eigen, "Lening aan broer"));
    EXPECT_FALSE(afdrukgolden::Heeft(eigen, "Lening aan zus"));
    PersoonsCode(0, 12091) = "j";
    const RapportRegels alleen = Als(2, [] { DrukBox3Tabellen(1, 0, true); });
    EXPECT_TRUE(afdrukgolden::Heeft(alleen, "Lening aan broer"));
    EXPECT_FALSE(afdrukgolden::Heeft(alleen, "Lening aan zus"));
    // The figures that decide are the yields in item 279, the filer's 0 against the partner's 500.
    // The filer's own card is still in the card box, and yet no table is printed once 12088 is
    // "n".
    T(1, 0, 279) = 0;
    T(1, 1, 279) = 500;
    PersoonsCode(0, 12088) = "n";
    EXPECT_TRUE(Als(2, [] { DrukBox3Tabellen(1, 0, true); }).empty());
}

}  // namespace

namespace {

// A table needs a described specification; a real-estate table also prints for an address alone.
TEST_F(RapportBox3, UndescribedSpecificationsAndAddressesAlone) {
    // Amounts alone are not enough for a bank table: without a description the row is passed over,
    // and with no row left the heading goes too. The real-estate card below also lacks one, and
    // there the street takes the place of the description, with the town on the next line.
    Kaart("3010.00", "A", {{2, 700}, {3, 800}}, "");
    EXPECT_TRUE(Als(2, [] { DrukBox3Tabellen(0, 0, true); }).empty());
    // Real-estate cards keep their two dated amounts in fields 8 and 13, where the bank and claims
    // cards use 2 and 3.
    Box3Pand("3040.00", "", {{8, 150000}, {13, 160000}});
    EXPECT_EQ(Als(2, [] { DrukBox3Tabellen(0, 0, true); }),
              (RapportRegels{"Onroerende zaken in Nederland", "Omschrijving 01/01 31/12", "Kerkstraat 7b 150.000 160.000",
                             "3512 CD Utrecht", "~~~~~~~~~~~ ~~~~~~~~~~~"}));
}

}  // namespace

// ---- income provisions and negative deductions

TEST_F(RapportSecties, IncomeProvisionHeadingTest) {
    // The heading appears for an amount in 116 or 102. Without those it appears for an answer "j"
    // whose own amount is still 0: 12025 goes with 6362 and 12103 with 6363. The pairs with 100
    // filled show that the answer then no longer counts by itself, and the last case that item 102
    // outweighs both.
    const struct {
        Int32 I116, I102, P6362, P6363;
        const char *C12025, *C12103;
        bool Verwacht;
    } gevallen[] = {
        {0, 0, 0, 0, "", "", false},     {500, 0, 0, 0, "", "", true},    {0, 0, 0, 0, "j", "", true},
        {0, 0, 100, 0, "j", "", false},  {0, 0, 0, 0, "", "j", true},     {0, 0, 0, 100, "", "j", false},
        {0, 300, 100, 100, "j", "j", true},
    };
    for (const auto& g : gevallen) {
        // All six inputs are written for each case, zeros and empty codes included. Nothing of the
        // previous case is carried over, so cases can be added or moved freely.
        ZetW({{116, g.I116}, {102, g.I102}});
        ZetPI({{6362, g.P6362}, {6363, g.P6363}});
        PersoonsCode(0, 12025) = g.C12025;
        PersoonsCode(0, 12103) = g.C12103;
        EXPECT_EQ(HeeftPremiesInkomensvoorzieningen(0), g.Verwacht) << g.I116 << " " << g.I102 << " " << g.C12025 << g.C12103;
    }
}

TEST_F(RapportSecties, IncomeProvisionPremiums) {
    // 2.000 + 1.500 + 800 = 4.300, the total in item 116. The description of item 122 takes two
    // lines, with the amount behind the second.
    ZetW({{118, 2000}, {119, 1500}, {122, 800}, {116, 4300}});
    const RapportRegels verwacht = {"Premies voor inkomensvoorzieningen",
                                    "Premies lijfrenten bij gebruik van de jaarruimte 2.000",
                                    "Premies lijfrenten bij gebruik van de reserveringsruimte 1.500",
                                    "Premies voor periodieke uitkeringen bij invaliditeit,",
                                    "ziekte of ongeval 800",
                                    "+ ---------",
                                    "Premies voor inkomensvoorzieningen 4.300",
                                    "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukPremiesInkomensvoorzieningen(0); }), verwacht);
    EXPECT_EQ(Als(1, [] { DrukPremiesInkomensvoorzieningen(0); }), verwacht);
    // Never in the input printout.
    EXPECT_TRUE(Als(4, [] { DrukPremiesInkomensvoorzieningen(0); }).empty());
    // One kind only: the box 1 overview shows the total.
    ZetW({{119, 0}, {122, 0}, {116, 2000}});
    EXPECT_TRUE(Als(2, [] { DrukPremiesInkomensvoorzieningen(0); }).empty());
    // The other kinds, in the section's order.
    ZetW({{118, 0}, {99, 100}, {98, 200}, {100, 300}, {121, 400}, {116, 1000}});
    const RapportRegels andere = {"Premies voor inkomensvoorzieningen",
                                  "Premies lijfrenten bij afneming oudedagsreserve (niet bij staking) 100",
                                  "Premies lijfrenten bij afneming oudedagsreserve (bij staking) 200",
                                  "Premies lijfrenten i.v.m. stakingswinst (niet oudedagsreserve) 300",
                                  "Premies lijfrenten meerderjarige invalide kinderen 400",
                                  "+ ---------",
                                  "Premies voor inkomensvoorzieningen 1.000",
                                  "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukPremiesInkomensvoorzieningen(0); }), andere);
    W(116) = 0;
    EXPECT_TRUE(Als(2, [] { DrukPremiesInkomensvoorzieningen(0); }).empty());
}

TEST_F(RapportSecties, IncomeProvisionsReadTheVariantInForce) {
    // The premiums exist in variant 2 only, 2.000 + 1.500 = 3.500. While variant 0 is in force the
    // section finds nothing; after the switch the same data is printed. The function takes a
    // person but no variant, so it has to look the variant up itself.
    T(2, 0, 118) = 2000;
    T(2, 0, 119) = 1500;
    T(2, 0, 116) = 3500;
    EXPECT_TRUE(Als(2, [] { DrukPremiesInkomensvoorzieningen(0); }).empty());
    Persoonsvariant[0] = 2;
    const RapportRegels r = Als(2, [] { DrukPremiesInkomensvoorzieningen(0); });
    // The variant goes back to 0 before the result is judged, so a failed check does not leave the
    // person in variant 2.
    Persoonsvariant[0] = 0;
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Premies voor inkomensvoorzieningen 3.500"));
}

TEST_F(RapportSecties, NegativeExpensesForIncomeProvisions) {
    ZetW({{102, 1200}, {129, 700}, {127, 500}});
    const RapportRegels verwacht = {"Negatieve uitgaven voor inkomensvoorzieningen",
                                    "Afkoopsommen van lijfrenten die niet onder de loonheffing vielen",
                                    "en andere negatieve uitgaven voor inkomensvoorzieningen 700",
                                    "Terugontvangen premies voor lijfrenten of",
                                    "particuliere arbeidsongeschiktheidsverzekering 500",
                                    "+ ---------",
                                    "Negatieve uitgaven voor inkomensvoorzieningen 1.200",
                                    "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukNegatieveUitgavenInkomensvoorzieningen(0); }), verwacht);
    // The total and the two kinds are cleared one at a time and put back. Each of them is
    // indispensable: without the total there is nothing to show, and with one kind left there is
    // nothing to add up.
    for (int n : {102, 129, 127}) {
        const Int32 oud = W(n);
        W(n) = 0;
        EXPECT_TRUE(Als(2, [] { DrukNegatieveUitgavenInkomensvoorzieningen(0); }).empty()) << n;
        W(n) = oud;
    }
}

TEST_F(RapportSecties, NegativePersonalDeduction) {
    // 600 + 300 = 900. The total in item 101 opens the section, but two kinds have to be present
    // as well, which is what the next step plays on.
    W(101) = 900;
    TotaalItem(0, 1102) = 600;
    TotaalItem(0, 1109) = 300;
    const RapportRegels verwacht = {"Negatieve persoonsgebonden aftrek",
                                    "Terugontvangen bedrag onderhoudsverplichtingen 600",
                                    "Terugontvangen bedrag giften 300",
                                    "+ ---------",
                                    "Negatieve persoonsgebonden aftrek 900",
                                    "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukNegatievePersoonsgebondenAftrek(0); }), verwacht);
    // Gifts received back count only when positive, yet print when the section prints.
    TotaalItem(0, 1109) = -300;
    EXPECT_TRUE(Als(2, [] { DrukNegatievePersoonsgebondenAftrek(0); }).empty());
    TotaalItem(0, 1102) = 0;
    TotaalItem(0, 1103) = 100;
    TotaalItem(0, 1104) = 200;
    TotaalItem(0, 1106) = 300;
    TotaalItem(0, 1105) = 400;
    W(101) = 700;
    const RapportRegels alle = {"Negatieve persoonsgebonden aftrek",
                                "Terugontvangen bedrag kwijtschelding durfkapitaal 100",
                                "Terugontvangen bedrag uitgaven monumentenpanden 200",
                                "Terugontvangen bedrag buitengewone uitgaven/zorgkosten 300",
                                "Terugontvangen bedrag studie/scholing 400",
                                "Terugontvangen bedrag giften -300",
                                "+ ---------",
                                "Negatieve persoonsgebonden aftrek 700",
                                "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukNegatievePersoonsgebondenAftrek(0); }), alle);
    // Never for a C or M form, nor without the deduction.
    IsCofMBiljet[0] = true;
    const RapportRegels cofm = Als(2, [] { DrukNegatievePersoonsgebondenAftrek(0); });
    IsCofMBiljet[0] = false;
    EXPECT_TRUE(cofm.empty());
    W(101) = 0;
    EXPECT_TRUE(Als(2, [] { DrukNegatievePersoonsgebondenAftrek(0); }).empty());
}

// ---- special situations and premium duty

class RapportBijzonder : public RapportSecties {
protected:
    // These tables and switches are filled by the tests below and are shared by whatever prints
    // next. A question flag left up would open a section in a later test. They are cleared before
    // the base clean-up, whether or not the test got to its end.
    void TearDown() override {
        for (auto& v : Vraagvlaggen)
            for (auto& p : v) p.fill(false);
        for (auto& p : KopVlaggen) p.fill({});
        Premieplichtrecord = {};
        IsCofMBiljet[0] = false;
        WoonlandfactorWlz(0) = 0;
        AfdrukPersoon = 0;
        RapportSecties::TearDown();
    }
};

TEST_F(RapportBijzonder, SeparatedPrivateFund) {
    // The flag opens the section and the header answer is what the question line reports. With the
    // answer on "n" the question is still printed, with "Nee" behind it, so flag and answer do
    // different work.
    Vraagvlaggen[0][0][52] = true;
    KopVlag(0, 4) = "j";
    // Field 10 is the answer on the tax of at least 10 percent: 1 prints "Ja", 0 prints "Nee". The
    // second fund has no legal form and its line is left out. The third card has no name and is
    // passed over as a whole.
    auto& trust = Kaart("3805.00", "A", {{10, 1}}, "Trust Jersey");
    trust.VeldA = "JEY";
    trust.TekstB = "Trust";
    trust.Codeteken = "j";
    Kaart("3805.00", "A", {{10, 0}}, "Stichting Familie").VeldA = "NLD";
    Kaart("3805.00", "A", {{10, 1}}, "");
    ZetW({{178, 1780}, {201, 2010}});
    const RapportRegels verwacht = {"Bijzondere situaties",
                                    "Afgezonderd particulier vermogen",
                                    "Had u, uw fiscale partner of minderjarige kinderen",
                                    "vermogen ondergebracht in een afgezonderd particulier vermogen? Ja",
                                    "Naam van het APV Trust Jersey",
                                    "Rechtsvorm Trust",
                                    "Land van vestiging van het APV JEY",
                                    "Betaalt het APV ten minste 10% belasting over de winst? Ja",
                                    "Naam van het APV Stichting Familie",
                                    "Land van vestiging van het APV NLD",
                                    "Betaalt het APV ten minste 10% belasting over de winst? Nee",
                                    "Het vermogen in het APV",
                                    "Box 1: inkomen uit werk en woning 1.780",
                                    "Waarde courante bezittingen op 1 januari 2020 2.010"};
    EXPECT_EQ(Als(1, [] { DrukBijzondereSituaties(0, 0); }), verwacht);
    // The fund's rubrics are walked under kind 2; the section leaves the kind it was called with.
    Rapportsoort = 1;
    (void)KorteRegels([] { DrukBijzondereSituaties(0, 0); });
    EXPECT_EQ(Rapportsoort, 1);
    KopVlag(0, 4) = "n";
    EXPECT_TRUE(afdrukgolden::Heeft(Als(1, [] { DrukBijzondereSituaties(0, 0); }),
                                    "vermogen ondergebracht in een afgezonderd particulier vermogen? Nee"));
}

TEST_F(RapportBijzonder, DeviatingPremiumDuty) {
    Vraagvlaggen[0][0][61] = true;
    // One text holds begin and end of the period; the print puts "t/m" between them. Item 683 at 2
    // asks for the insured period, and 684 at 1 for the sentence that the person was not insured
    // for the whole year.
    Premieplichtrecord[0].Periode1 = "0101-3006";
    ZetW({{683, 2}, {684, 1}, {681, 500}, {680, 300}, {608, 400}});
    const RapportRegels kop = {"Bijzondere situaties", "Afwijkende premieplicht", "Periode verzekerd voor AOW/Anw 0101 t/m 3006",
                               "Heel 2020 niet verzekerd voor WLZ/Zvw"};
    RapportRegels verwacht = kop;
    verwacht.insert(verwacht.end(), {"Inkomen over de periode dat u wel verzekerd was voor",
                                     "de volksverzekeringen, maar waarover in Nederland",
                                     "geen premie verschuldigd is (correctie premie-inkomen) 500",
                                     "Inkomen over de periode dat u niet verzekerd was",
                                     "voor de volksverzekeringen (vermindering premie-inkomen) 300",
                                     "Vrijgesteld inkomen internationale organisatie waarover premies",
                                     "volksverzekeringen verschuldigd is 400"});
    EXPECT_EQ(Als(2, [] { DrukBijzondereSituaties(0, 0); }), verwacht);
    // Item 682 = 1 suppresses the income lines.
    W(682) = 1;
    EXPECT_EQ(Als(2, [] { DrukBijzondereSituaties(0, 0); }), kop);
    // Other values than 1 and 2 print no period line; the WLZ period follows the same pattern.
    Premieplichtrecord[0].Periode2 = "0107-3112";
    // Item 682 is still 1 from the step before, so the income lines stay away and only the period
    // line is at stake. The 3 in item 683 silences the AOW line even though its period is filled;
    // the 2 in 684 now takes the WLZ period from Periode2.
    ZetW({{683, 3}, {684, 2}});
    EXPECT_EQ(Als(2, [] { DrukBijzondereSituaties(0, 0); }),
              (RapportRegels{"Bijzondere situaties", "Afwijkende premieplicht", "Periode verzekerd voor WLZ/Zvw 0107 t/m 3112"}));
}

TEST_F(RapportBijzonder, EmploymentInBelgiumAndATitleAlone) {
    Vraagvlaggen[0][0][57] = true;
    // Header answers 1 and 15 are given and the one for the special scheme is not. An answer that
    // was not given is printed as "Nee" and its line is kept. The balance is negative and keeps
    // its sign.
    KopVlag(0, 1) = "j";
    KopVlag(0, 15) = "j";
    W(589) = -1500;
    const RapportRegels verwacht = {"Bijzondere situaties",
                                    "Als u in Belgie in loondienst werkte",
                                    "In aanmerking algemene compensatieregeling? Ja",
                                    "In aanmerking bijzondere compensatieregeling? Nee",
                                    "Veranderd van werkgever in Belgie? Ja",
                                    "Saldo personenbelasting en bedrijfsvoorheffing -1.500"};
    EXPECT_EQ(Als(2, [] { DrukBijzondereSituaties(0, 0); }), verwacht);
    // The flag of another variant prints nothing.
    EXPECT_TRUE(Als(2, [] { DrukBijzondereSituaties(1, 0); }).empty());
    // Item 401 alone gives a title that is discarded.
    Vraagvlaggen[0][0][57] = false;
    W(401) = 1;
    EXPECT_TRUE(Als(2, [] { DrukBijzondereSituaties(0, 0); }).empty());
}

TEST_F(RapportBijzonder, AnnuitySurchargeInTheReportOnly) {
    Vraagvlaggen[0][0][54] = true;
    W(401) = 1;
    // Two subtotals and a grand total: 5.000 + 2.000 = 7.000 with interest 500 + 400 = 900, then
    // 7.000 + 1.500 = 8.500 and 900 + 300 = 1.200. The amounts and the interest each have a rule
    // of their own, so the "+" line appears twice before each result.
    ZetPI({{6568, 900}, {6562, 5000}, {6565, 500}, {6549, 2000}, {6577, 400}, {6573, 7000}});
    PersoonsTekst(0, 10141) = "Polis A";
    // The policy date is stored with six digits and the payout date with eight. Each is printed at
    // its own length, 01-01-15 and 15-06-2020, without a century being filled in.
    PersoonsTekst(0, 10144) = "010115";
    PersoonsTekst(0, 10147) = "15062020";
    TotaalItem(0, 1123) = 1500;
    TotaalItem(0, 1124) = 300;
    ZetW({{790, 8500}, {791, 1200}});
    const RapportRegels verwacht = {"Bijzondere situaties",
                                    "Revisierente",
                                    "Uitkeringen binnen 10 jaar",
                                    "Uitkering Polisdatum Uitkeerdatum Bedrag Rente",
                                    "Polis A 01-01-15 15-06-2020 5.000 500",
                                    "Overige revisierente 2.000 400",
                                    "+ ---------",
                                    "+ ---------",
                                    "7.000 900",
                                    "Uitkeringen met 20% revisierente",
                                    "Uitkering Rente",
                                    "Afkoopsommen lijfrenten onder loonbelasting 1.500 300",
                                    "+ ---------",
                                    "+ ---------",
                                    "8.500 1.200",
                                    "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukBijzondereSituaties(0, 0); }), verwacht);
    EXPECT_TRUE(Als(1, [] { DrukBijzondereSituaties(0, 0); }).empty());
    // One kind of payout has no grand total.
    TotaalItem(0, 1123) = TotaalItem(0, 1124) = 0;
    // The subsection is called directly here, as its end is what matters: the 7.000 and 900 are
    // followed by the closing rule at once. The 8.500 and 1.200 are still stored in items 790 and
    // 791 but are not printed.
    const RapportRegels een = Als(2, [] { DrukRevisierente(0); });
    EXPECT_EQ(een.back(), "~~~~~~~~~~~");
    EXPECT_EQ(een.at(een.size() - 2), "7.000 900");
}

TEST_F(RapportBijzonder, SpecialPremiumDutyThroughItsCode) {
    EXPECT_TRUE(Als(2, [] { DrukBijzonderePremieplicht(0); }).empty());
    // The exempt income of 1.200 opens the section. One period is entered; the labels of the other
    // two are printed without a value, as this section lists its fixed lines also when they are
    // not filled.
    PI(6116) = 1200;
    PersoonsTekst(0, 10109) = "0101-3006";
    const RapportRegels verwacht = {"Bijzondere premieplicht", "Premievrij inkomen tijdens geen premieplicht 1.200",
                                    "Periode AOW/Anw-Plicht 0101-3006", "Periode WLZ/Zvw-Plicht",
                                    "Periode vrijstelling Zvw als militair"};
    EXPECT_EQ(Als(2, [] { DrukBijzonderePremieplicht(0); }), verwacht);
    EXPECT_EQ(Als(2, [] { RubriekDispatcher(117); }), verwacht);
    // The WLZ residence factor of a C or M form, when above 0.001.
    IsCofMBiljet[0] = true;
    // The line needs a factor above 0,001, so exactly that value prints none. Any comparison with
    // a value that is not a number is false, which keeps the damaged factor out as well. The
    // absence is checked through the last line, which is then the last period label.
    for (const auto& [f, regel] : {std::pair<long double, const char*>{0.25L, "Woonlandfactor WLZ0,250"},
                                   {0.001L, nullptr},
                                   {std::numeric_limits<long double>::quiet_NaN(), nullptr}}) {
        WoonlandfactorWlz(0) = f;
        const RapportRegels r = Als(2, [] { DrukBijzonderePremieplicht(0); });
        if (regel)
            EXPECT_EQ(r.back(), regel);
        else
            EXPECT_EQ(r.back(), "Periode vrijstelling Zvw als militair") << static_cast<double>(f);
    }
    // Total 1193 = 1 prints the section without amounts.
    PI(6116) = 0;
    IsCofMBiljet[0] = false;
    TotaalItem(0, 1193) = 1;
    EXPECT_EQ(Als(2, [] { DrukBijzonderePremieplicht(0); }).front(), "Bijzondere premieplicht");
}

// ---- annual room and reservation room

class RapportLijfrente : public RapportSecties {
protected:
    void TearDown() override {
        // The year records are filled by nearly every test of this fixture and are not reached by
        // the clean-up of RapportSecties, so they are emptied here for all persons.
        Inhaalruimtetabel = {};
        RapportSecties::TearDown();
    }
    // Field f of the first person's year record of the year.
    static Int32& Jr(int Jaar, int Veld) {
        // Row 0 is 2012. An earlier year would turn negative in the subtraction and become a huge
        // index after the cast, so helpers and tests have to stay at 2012 or later.
        return Inhaalruimtetabel[0][static_cast<size_t>(Jaar - 2012)][static_cast<size_t>(Veld)];
    }
    static void ZetJaar(int Jaar, std::initializer_list<std::pair<int, Int32>> Velden) {
        for (const auto& [f, w] : Velden) Jr(Jaar, f) = w;
    }
};

TEST_F(RapportLijfrente, ReservationRoomWithTheYearlyComputations) {
    PersoonsCode(0, 12103) = "j";
    // A year's computation takes its income, pension growth and reserve change from the record of
    // the year before: the 30.000 of 2012 is printed under 2013. The change of -300 in field 2 is
    // shown as 0, so a decrease of the reserve does not raise the room.
    ZetJaar(2012, {{0, 30000}, {1, 1000}, {2, -300}});
    // Part of this fits by hand: 30.000 - 12.000 = 18.000, times 0,17 = 3.060, and 1.000 times 7,5
    // = 7.500. The other results are printed from the record as stored: the section does not redo
    // the subtraction that leads to the 2.000 in field 13.
    ZetJaar(2013, {{0, 31000}, {3, 400}, {4, 12000}, {5, 18000}, {6, 3060}, {7, 7500}, {8, 1000}, {10, 500}, {11, 1500}, {13, 2000}});
    ZetJaar(2014, {{4, 12000}, {5, 15000}, {6, 2325}, {7, 7200}, {8, 900}, {9, 900}, {12, 200}, {13, 1000}, {11, 1000}, {18, 50}});
    ZetJaar(2015, {{16, 1}, {13, 700}, {11, 700}});
    // The table's totals over the three years: unused 2.000 + 1.000 + 700 = 3.700, used 500,
    // remaining 1.500 + 1.000 + 700 = 3.200. The year 2015 takes part in the table, but no yearly
    // computation for it is expected.
    ZetPI({{6372, 3700}, {6371, 3700}});
    const RapportRegels verwacht = {
        "Berekening reserveringsruimte",
        "Niet benut Benut Restant",
        "Jaarruimte 2013 2.000 500 1.500",
        "Jaarruimte 2014 1.000 0 1.000",
        "Jaarruimte 2015 700 0 700",
        "+ --------- + --------- + ---------",
        "3.700 500 3.200",
        "Reserveringsruimte 3.700",
        "~~~~~~~~~~~",
        "Berekening jaarruimte 2013",
        "Inkomen in 2012 30.000",
        "AOW-franchise 12.000",
        "- ---------",
        "Premiegrondslag over 2013 18.000",
        "Vermenigvuldig met 0,17 0,17",
        "x ---------",
        "3.060",
        "Pensioenaangroei in 2012 1.000",
        "Vermenigvuldig met 7,5 7,5",
        "x ---------",
        "7.500",
        "Toename - afname oudedagsreserve 2012 0",
        "In 2013 afgetrokken lijfrentepremies 400",
        "+ ---------",
        "1.000",
        "- ---------",
        "Niet-benutte jaarruimte 2013 2.000",
        // 2014: the base is limited (15000 < 31000 - 12000); the year's own percentage and factor.
        "Berekening jaarruimte 2014",
        "Inkomen in 2013 31.000",
        "AOW-franchise 12.000",
        "- ---------",
        "Premiegrondslag over 2014 (gemaximeerd) 15.000",
        "Vermenigvuldig met 0,155 0,155",
        "x ---------",
        "2.325",
        "Pensioenaangroei in 2013 0",
        "Vermenigvuldig met 7,2 7,2",
        "x ---------",
        "7.200",
        "Toename - afname oudedagsreserve 2013 0",
        "Gedeeld door netto pensioenfactor 50",
        "In 2014 afgetrokken lijfrentepremies 0",
        "+ ---------",
        "900",
        "- ---------",
        "Niet-benutte jaarruimte 900",
        "Eerder benutte reserveringsruimte 200",
        "- ---------",
        "Niet-benutte jaarruimte 2014 1.000",
    };
    EXPECT_EQ(Als(2, [] { DrukReserveringsruimte(0); }), verwacht);
    // Code 12103 "d" prints no yearly computation; without reservation room deducted it prints nothing.
    PersoonsCode(0, 12103) = "d";
    EXPECT_TRUE(Als(2, [] { DrukReserveringsruimte(0); }).empty());
    PI(6363) = 1000;
    const RapportRegels d = Als(2, [] { DrukReserveringsruimte(0); });
    // The first nine lines are the table up to and including its closing rule. With the code on
    // "d" and 1.000 deducted in item 6363 these are all that is printed, without the computations
    // per year.
    EXPECT_EQ(d, RapportRegels(verwacht.begin(), verwacht.begin() + 9));
    // A positive override of the remainder skips the year.
    PersoonsCode(0, 12103) = "j";
    Jr(2013, 14) = 1;
    EXPECT_FALSE(afdrukgolden::Heeft(Als(2, [] { DrukReserveringsruimte(0); }), "Berekening jaarruimte 2013"));
    // No year with unused room: nothing.
    for (int j : {2013, 2014, 2015}) Jr(j, 13) = 0;
    EXPECT_TRUE(Als(2, [] { DrukReserveringsruimte(0); }).empty());
    PersoonsCode(0, 12103) = "n";
    Jr(2013, 13) = 2000;
    EXPECT_TRUE(Als(2, [] { DrukReserveringsruimte(0); }).empty());
}

TEST_F(RapportLijfrente, LimitedReservationRoomNote) {
    PersoonsCode(0, 12103) = "j";
    ZetJaar(2019, {{13, 9000}, {11, 9000}});
    Jr(2013, 16) = 1;
    // The stored room is below the 9.000 that the years offer, so a note explains the limit. A
    // room equal to one of the two fixed maxima names that maximum. Any other value, here 5.000,
    // is put down to the percentage of the premium base, and the figure printed is then item 6145,
    // not the room itself.
    const struct {
        Int32 Ruimte;
        const char* Regel;
    } gevallen[] = {
        {7371, "(Reserveringsruimte gemaximeerd op het maximum van 7.371)"},
        {14552, "(Reserveringsruimte gemaximeerd op het maximum van 14.552)"},
        {5000, "(Reserveringsruimte gemaximeerd op 17% van de premiegrondslag 2020 van 6.145)"},
    };
    for (const auto& g : gevallen) {
        ZetPI({{6371, 9000}, {6372, g.Ruimte}, {6145, 6145}});
        EXPECT_EQ(Als(2, [] { DrukReserveringsruimte(0); }).back(), g.Regel) << g.Ruimte;
    }
    // With the sum of the years equal to the room of 5.000 left by the last case there is no limit
    // to explain, and the list ends at the closing rule.
    PI(6371) = 5000;
    EXPECT_EQ(Als(2, [] { DrukReserveringsruimte(0); }).back(), "~~~~~~~~~~~");
}

TEST_F(RapportLijfrente, AnnualRoomOf2020And2021) {
    PI(6362) = 1500;
    // 40.000 - 12.000 = 28.000, times 0,133 = 3.724. The pension growth of 500 times 6,27 is
    // 3.135, and 3.724 - 3.135 = 589, the room in item 6386. The code 12036 with "x" turns the
    // computation off below with all these figures unchanged.
    ZetPI({{6144, 40000}, {6131, 12000}, {6373, 28000}, {6141, 3724}, {6378, 500}, {6140, 3135}, {6143, 589}, {6386, 589}});
    const RapportRegels verwacht = {"Berekening jaarruimte 2020",
                                    "Inkomen 2019 40.000",
                                    "AOW-franchise 12.000",
                                    "- ---------",
                                    "Premiegrondslag 28.000",
                                    "Vermenigvuldig met 0,133 0,133",
                                    "x ---------",
                                    "3.724",
                                    "Pensioenaangroei in 2019 500",
                                    "Vermenigvuldig met 6,27 6,27",
                                    "x ---------",
                                    "3.135",
                                    "+ ---------",
                                    "589",
                                    "- ---------",
                                    "Jaarruimte in 2020 589",
                                    "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukJaarruimte2020(0); }), verwacht);
    PersoonsCode(0, 12036) = "x";
    EXPECT_TRUE(Als(2, [] { DrukJaarruimte2020(0); }).empty());
    PersoonsCode(0, 12036) = "";
    // For the following year: 50.000 - 12.672 = 37.328, times 0,133 = 4.964,6, kept as 4.964. The
    // pension part, 800 times 6,27 = 5.016, is larger, but the reduction in item 6314 is 4.964, so
    // the room comes out at 0 and not below it.
    ZetPI({{6385, 800}, {6365, 50000}, {6316, 12672}, {6317, 37328}, {6313, 4964}, {6312, 5016}, {6085, 300}, {6087, 500},
           {6314, 4964}, {6315, 0}});
    const RapportRegels r2021 = {"Berekening mogelijke jaarruimte 2021",
                                 "Inkomen 2020 50.000",
                                 "AOW-franchise 12.672",
                                 "- ---------",
                                 "Premiegrondslag 37.328",
                                 "Vermenigvuldig met 0,133 0,133",
                                 "x ---------",
                                 "4.964",
                                 "Pensioenaangroei in 2020 800",
                                 "Vermenigvuldig met 6,27 6,27",
                                 "x ---------",
                                 "5.016",
                                 "+ ---------",
                                 "4.964",
                                 "- ---------",
                                 "Mogelijke jaarruimte in 2021 0",
                                 "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukJaarruimte2021(0); }), r2021);
    PersoonsCode(0, 12053) = "j";
    EXPECT_TRUE(Als(2, [] { DrukJaarruimte2021(0); }).empty());
}

TEST_F(RapportLijfrente, ShortSpecificationOutsideTheReport) {
    ZetW({{118, 1000}});
    ZetPI({{6373, 28000}, {6386, 3000}, {6378, 500}, {6372, 2500}});
    // One year has unused room, yet the specification lists 2013 to 2019 in full, with 0 for the
    // others. This differs from the report's table, which shows the years that have room.
    Jr(2019, 13) = 2500;
    const RapportRegels verwacht = {"Specificatie jaar- en reserveringsruimte",
                                    "Premiegrondslag 28.000",
                                    "Jaarruimte in 2020 3.000",
                                    "Pensioenaangroei 500",
                                    "Niet benutte jaarruimte 2013 0",
                                    "Niet benutte jaarruimte 2014 0",
                                    "Niet benutte jaarruimte 2015 0",
                                    "Niet benutte jaarruimte 2016 0",
                                    "Niet benutte jaarruimte 2017 0",
                                    "Niet benutte jaarruimte 2018 0",
                                    "Niet benutte jaarruimte 2019 2.500",
                                    "Opgebouwde reserveringsruimte 2.500"};
    EXPECT_EQ(Als(1, [] { DrukJaarEnReserveringsruimte(0); }), verwacht);
    // On a C form the specification depends on the person qualifying: without that it is empty,
    // with it the same lines appear as for an ordinary return. Both prints are taken first and the
    // flags put back before the results are judged.
    IsCBiljet[0] = true;
    IsKwalificerend[0] = false;
    const RapportRegels c = Als(1, [] { DrukJaarEnReserveringsruimte(0); });
    IsKwalificerend[0] = true;
    const RapportRegels q = Als(1, [] { DrukJaarEnReserveringsruimte(0); });
    IsCBiljet[0] = false;
    IsKwalificerend[0] = false;
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(q, verwacht);
}

TEST_F(RapportLijfrente, OverallRoomComputationThroughItsCode) {
    EXPECT_TRUE(Als(2, [] { RubriekDispatcher(109); }).empty());
    PersoonsCode(0, 12036) = "x";
    // 3.000 + 1.000 = 4.000 of room against 2.000 + 0 deducted. The specified premiums of 2.500
    // exceed that deduction by 500, shown as -500, and 4.000 - 2.000 = 2.000 of the room is left
    // unused.
    ZetPI({{6386, 3000}, {6362, 2000}, {6372, 1000}, {6363, 0}, {6387, 4000}, {6130, 2000}, {6382, 2500}, {6384, 2000},
           {6376, 1000}, {6377, 1000}});
    const RapportRegels r = Als(2, [] { RubriekDispatcher(109); });
    const RapportRegels kop = {"Ruimteberekening aftrek premies lijfrenten",
                               "Jaarruimte en aftrek 3.000 2.000",
                               "Reserveringsruimte en aftrek 1.000 0",
                               "+ ---------",
                               "+ ---------",
                               "Totale ruimte en aftrek 4.000 2.000",
                               "Gespecificeerde premies 2.500",
                               "- ---------",
                               "Verschil -500",
                               "Geen berekening toegepast",
                               "Niet benutte ruimte 2.000",
                               "Eventueel volgend jaar te benutten reserveringsruime 1.000",
                               "Ingevoerde cijfers t.b.v. jaar- en reserveringsruimte",
                               "2012 2013 2014 2015"};
    ASSERT_GE(r.size(), kop.size());
    EXPECT_EQ(RapportRegels(r.begin(), r.begin() + static_cast<long>(kop.size())), kop);
    EXPECT_EQ(r.at(kop.size()), "Inkomen 0 0 0 0");
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Restant reserveringsruimte 0 0 0"));
    EXPECT_EQ(r.back(), "Rest reserveringsruimte 0 0 0 0");
    // What can be carried to the next year is limited by item 6377. While it equals the 1.000 of
    // 6376 the plain wording is used; at 900 the line changes its text to say that the amount was
    // limited.
    PI(6377) = 900;
    EXPECT_TRUE(afdrukgolden::Heeft(Als(2, [] { RubriekDispatcher(109); }), "Eventueel volgend jaar te benutten (gemaximeerd) 900"));
}

// ---- own home and the borrowing rule

TEST_F(RapportSecties, OwnHomeInTheQualifyingVariantSplitsBetweenPartners) {
    EXPECT_TRUE(Als(2, [] { DrukEigenWoning(1, 0); }).empty());
    // Index 2 holds the pair's figures and 0 and 1 each partner's. The pair has 1.000 - 3.000 =
    // -2.000, of which -800 goes to the partner and -1.200 stays. The filer's own parts agree with
    // that: 600 - 1.800 = -1.200.
    for (const auto& [n, w] : {std::pair<int, Int32>{131, 1000}, {150, 3000}, {134, 1000}, {138, 3000}, {139, -2000}})
        T(1, 2, n) = w;
    T(1, 0, 139) = -1200;
    T(1, 1, 139) = -800;
    T(1, 0, 134) = 600;
    T(1, 0, 138) = 1800;
    const RapportRegels verwacht = {"Eigen woning",
                                    "Overzicht inkomsten uit eigen woning",
                                    "Eigenwoningforfait 1.000",
                                    "Aftrekbare rente eigenwoningschuld bij Nederlandse bank e.d. -3.000",
                                    "+ ---------",
                                    "-2.000",
                                    "Deel partner -800",
                                    "- ---------",
                                    "Totaal inkomsten uit eigen woning -1.200",
                                    "~~~~~~~~~~~",
                                    "Deel inkomsten dat u toerekent aan uzelf 600",
                                    "Deel aftrekposten dat u toerekent aan uzelf 1.800"};
    EXPECT_EQ(Als(2, [] { DrukEigenWoning(1, 0); }), verwacht);
    // Income and deductions that cancel out skip the overview lines; the titles still print.
    T(1, 2, 134) = -3000;
    EXPECT_EQ(Als(2, [] { DrukEigenWoning(1, 0); }), (RapportRegels{"Eigen woning", "Overzicht inkomsten uit eigen woning"}));
    // The person's own total must be filled, unless the filer answered code 12092 with "j".
    T(1, 0, 139) = 0;
    EXPECT_TRUE(Als(2, [] { DrukEigenWoning(1, 0); }).empty());
    PersoonsCode(0, 12092) = "j";
    EXPECT_FALSE(Als(2, [] { DrukEigenWoning(1, 0); }).empty());
    PersoonsCode(0, 12092) = "";
}

TEST_F(RapportSecties, SmallDebtDeductionIsExplainedWhenTheValueExceedsTheDeductions) {
    // The value of 1.500 exceeds the deductions of 1.000 by 500, and that difference is the extra
    // deduction being explained. When the deductions are raised to 1.500 below, nothing is left to
    // explain and the block is gone, though item 148 still holds 500.
    ZetW({{131, 1500}, {138, 1000}, {139, 500}, {330, 500}, {148, 500}});
    const RapportRegels r = Als(2, [] { DrukEigenWoning(0, 0); });
    const RapportRegels staart = {"Aftrek wegens geen of kleine eigenwoningschuld",
                                  "Eigenwoningforfait 1.500",
                                  "Aftrekposten eigen woning 1.000",
                                  "- ---------",
                                  "Verschil 500",
                                  "Aftrek wegens geen of kleine eigenwoningschuld 500",
                                  "~~~~~~~~~~~"};
    ASSERT_GE(r.size(), staart.size());
    EXPECT_EQ(RapportRegels(r.end() - static_cast<long>(staart.size()), r.end()), staart);
    W(138) = 1500;
    EXPECT_FALSE(afdrukgolden::Heeft(Als(2, [] { DrukEigenWoning(0, 0); }), "Verschil 500"));
}

TEST_F(RapportSecties, BorrowingRuleWithAHomeSoldInAnEarlierYear) {
    EXPECT_TRUE(Als(2, [] { DrukBijleenregeling(0, 0); }).empty());
    // 300.000 - 5.000 - 200.000 = 95.000 of surplus value, with no reserve to add. The new home
    // costs 350.000, and 350.000 - 95.000 = 255.000 is the debt shown for it. Item 174 is the year
    // of sale and drives both the extra text and the columns.
    ZetW({{156, 300000}, {157, 5000}, {158, 200000}, {175, 95000}, {167, 95000}, {160, 350000}, {162, 255000}, {174, 2019}});
    const RapportRegels verkocht = {"De woning is verkocht in 2019 en hoeft niet in de aangifte van dit jaar",
                                    "te worden vermeld."};
    RapportRegels verwacht = {"Bijleenregeling",
                              "Verkoopprijs van de verkochte woning 300.000",
                              "Verkoopkosten van de verkochte woning -5.000",
                              "Eigenwoningschuld van de verkochte woning -200.000",
                              "+ ---------",
                              "Overwaarde van de verkochte woning 95.000",
                              "Eigenwoningreserve op 1 januari 2020 0",
                              "+ ---------",
                              "Vervreemdingssaldo eigen woning 95.000",
                              "Aankoopprijs van de gekochte woning 350.000",
                              "Eigenwoningschuld van de gekochte woning op 31 december 2020 255.000",
                              "Eigenwoningreserve op 31 december 2020 0",
                              "~~~~~~~~~~~"};
    // The list as it stands now is the one for a sale in the tax year. The version for an earlier
    // sale has the same lines with two sentences inserted right after the title, so one
    // expectation serves both.
    const RapportRegels in2020 = verwacht;
    verwacht.insert(verwacht.begin() + 1, verkocht.begin(), verkocht.end());
    EXPECT_EQ(Als(2, [] { DrukBijleenregeling(0, 0); }), verwacht);
    // Sold earlier: the sale figures stand one column to the left of the purchase figures.
    const auto eindkolom = [](const std::string& Label) {
        const TAfdrukOpname op = VangInhoud([] { DrukBijleenregeling(0, 0); });
        for (const auto& pagina : op.Paginas)
            for (const auto& regel : pagina.Regels) {
                const std::string t = afdrukgolden::ZonderCodes(regel);
                if (t.find(Label) != std::string::npos) return t.find_last_not_of(' ');
            }
        for (const auto& regel : op.Achtergebleven) {
            const std::string t = afdrukgolden::ZonderCodes(regel);
            if (t.find(Label) != std::string::npos) return t.find_last_not_of(' ');
        }
        return std::string::npos;
    };
    // The capture in eindkolom calls the section directly and does not set a kind, so the report
    // kind is set here for the prints that follow.
    Rapportsoort = 2;
    // Twelve positions is the width of one amount column. With the year changed to 2020 below both
    // amounts end in the same column and the two sentences are gone.
    EXPECT_EQ(eindkolom("Verkoopprijs") + 12, eindkolom("Aankoopprijs"));
    W(174) = 2020;
    EXPECT_EQ(eindkolom("Verkoopprijs"), eindkolom("Aankoopprijs"));
    EXPECT_EQ(Als(2, [] { DrukBijleenregeling(0, 0); }), in2020);
}

// ---- personal deductions and maintenance obligations

TEST_F(RapportSecties, PersonalDeductionsInOneColumnAndPerPeriod) {
    EXPECT_TRUE(Als(2, [] { DrukPersoonsgebondenAftrek(0, 0); }).empty());
    ZetW({{397, 1200}, {392, 300}, {424, 1500}});
    EXPECT_EQ(Als(2, [] { DrukPersoonsgebondenAftrek(0, 0); }),
              (RapportRegels{"Persoonsgebonden aftrek", "Persoonsgebonden aftrek", "Onderhoudsverplichtingen 1.200", "Giften 300",
                             "+ ---------", "Persoonsgebonden aftrek 1.500", "~~~~~~~~~~~"}));
    // A person with a Dutch period: the Dutch and the foreign period and the year; the note only in variant 2.
    IsMBiljet[0] = true;
    for (int v : {0, 2}) {
        // Index 4 is the Dutch period, 8 the foreign period and 0 the year: 800 + 400 = 1.200.
        // Both variants get the same figures, so the note in variant 2 is the sole difference
        // between the two prints. The gifts of the first step are cleared, else they would add a
        // row.
        T(v, 4, 397) = 800;
        T(v, 8, 397) = 400;
        T(v, 0, 397) = 1200;
        T(v, 0, 392) = 0;
        T(v, 0, 424) = 1200;
    }
    const RapportRegels perioden = {"Persoonsgebonden aftrek", "Persoonsgebonden aftrek", "Nederlandse Buitenl. Jaar-",
                                    "periode periode totaal",  "Onderhoudsverplichtingen 800 400 1.200",
                                    "+ ---------",             "Persoonsgebonden aftrek 1.200", "~~~~~~~~~~~"};
    const RapportRegels v0 = Als(2, [] { DrukPersoonsgebondenAftrek(0, 0); });
    RapportRegels v2 = Als(2, [] { DrukPersoonsgebondenAftrek(2, 0); });
    IsMBiljet[0] = false;
    EXPECT_EQ(v0, perioden);
    RapportRegels metNoot = perioden;
    metNoot.insert(metNoot.end(), {"Aftrek over de buitenlandse periode is zonder kwalificeren als",
                                   "binnenlandse belastingplichtige veelal niet mogelijk."});
    EXPECT_EQ(v2, metNoot);
}

TEST_F(RapportSecties, MaintenanceObligationsWithThePayeeAndTheBreakdown) {
    // The code table has to be there before ZoekCode can find the screen's index in it. The index
    // is asserted to be positive because it is passed on as the starting point for the related
    // screens.
    ZorgVoorCodeTabel();
    const int scherm = ZoekCode("1410.00");
    ASSERT_GT(scherm, 0);
    Kaart("1410.00", "A", {{2, 2400}}, "Alimentatie ex-partner");
    W(397) = 1200;
    TotaalItem(0, 1253) = 1000;
    TotaalItem(0, 1161) = 200;
    // A reference into the shared address table, filled as the program would have it. The number
    // has eight digits here and is printed with a leading zero, 0123.45.678, and the birth date is
    // printed with hyphens.
    TAdresblok& a = AfdrukAdresRecords[0][0];
    a.Naam = "P. de Vries";
    a.Adresregel1 = "Dorpsstraat";
    a.Adresregel2 = "12";
    a.Adresregel3 = "a";
    a.Postcode = "3511 AB";
    a.Plaats = "Utrecht";
    a.Geboortedatum = "01021975";
    a.Bsn = "12345678";
    a.Gevuld = true;
    // Without the question flag nothing, not even the related screens.
    EXPECT_TRUE(Als(2, [scherm] { DrukOnderhoudsverplichtingen(0, 0, scherm); }).empty());
    Vraagvlaggen[0][0][36] = true;
    const RapportRegels verwacht = {"Gegevens van degene aan wie alimentatie e.d. is betaald",
                                    "Voorletters(s) en naam P. de Vries",
                                    "Straat en huisnummer Dorpsstraat 12 a",
                                    "Postcode en plaats 3511 AB Utrecht",
                                    "Geboortedatum 01-02-1975",
                                    "Burgerservicenummer 0123.45.678",
                                    "Onderhoudsverplichtingen",
                                    "Alimentatie betaald aan vroegere echtgenoot 1.000",
                                    "Doorberekende bijstand 200",
                                    "+ ---------",
                                    "Onderhoudsverplichtingen 1.200",
                                    "~~~~~~~~~~~"};
    const RapportRegels r = Als(2, [scherm] { DrukOnderhoudsverplichtingen(0, 0, scherm); });
    const RapportRegels s = Als(1, [scherm] { DrukOnderhoudsverplichtingen(0, 0, scherm); });
    // The last screen of the table has no six screens after it.
    const RapportRegels laatste = Als(1, [] { DrukOnderhoudsverplichtingen(0, 0, CodeAantal); });
    // Flag and address are cleared before the first ASSERT. An ASSERT that fails leaves the test
    // at once, and a clean-up placed after it would then be skipped.
    Vraagvlaggen[0][0][36] = false;
    a = {};
    ASSERT_GE(r.size(), verwacht.size());
    EXPECT_EQ(RapportRegels(r.begin(), r.begin() + static_cast<long>(verwacht.size())), verwacht);
    // The related screens follow; in the specifications only they print.
    const auto heeftKaart = [](const RapportRegels& Regels) {
        return std::any_of(Regels.begin(), Regels.end(),
                           [](const std::string& t) { return t.find("Alimentatie ex-partner") != std::string::npos; });
    };
    // The block of the payee and the breakdown (1.000 + 200 = 1.200) comes first, so the card is
    // searched in what follows it. In the specifications the whole list is searched, as that block
    // must be absent there.
    EXPECT_TRUE(heeftKaart(RapportRegels(r.begin() + static_cast<long>(verwacht.size()), r.end())));
    EXPECT_TRUE(heeftKaart(s));
    EXPECT_FALSE(afdrukgolden::Heeft(s, "Burgerservicenummer 0123.45.678"));
    EXPECT_FALSE(afdrukgolden::Heeft(s, "Doorberekende bijstand 200"));
    EXPECT_TRUE(laatste.empty());
}

// ---- specific care costs

TEST_F(RapportBijzonder, SpecificCareCosts) {
    // The household help of 3.000 is reduced by its own threshold of 1.000 to 2.000. With the
    // medicines and the medical help that makes 1.000 + 2.000 + 1.000 = 4.000. The general
    // threshold is 1,65 percent of 40.000 = 660, which leaves 3.340.
    ZetW({{357, 5000}, {340, 1000}, {344, 3000}, {350, 1000}, {351, 2000}, {347, 1000}, {358, 4000}, {361, 4000},
          {420, 40000}, {362, 660}, {363, 3340}});
    RapportRegels verwacht = {"Aftrek specifieke zorgkosten",
                              "Voorgeschreven medicijnen 1.000",
                              "Totaal uitgaven voor extra gezinshulp 3.000",
                              "Drempel (1% van drempelinkomen) -1.000",
                              "- ---------",
                              "Uitgaven voor extra gezinshulp 2.000",
                              "Genees- en heelkundige hulp 1.000",
                              "+ ---------",
                              "Specifieke zorgkosten 4.000",
                              "Verhoging specifieke zorgkosten NIHIL",
                              "+ ---------",
                              "Totaal specifieke zorgkosten 4.000",
                              "Drempelinkomen uitgaven zorgkosten 40.000",
                              "Drempel (1,65% van drempelinkomen) 660",
                              "- ---------",
                              "Aftrek specifieke zorgkosten 3.340",
                              "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukZorgkosten(0); }), verwacht);
    // The specifications print the same section without the closing rule, so one line is taken off
    // the expectation.
    verwacht.pop_back();
    EXPECT_EQ(Als(1, [] { DrukZorgkosten(0); }), verwacht);
    // An increase base without medical help or visiting travel has no subtotal.
    ZetW({{347, 0}, {360, 200}, {359, 3500}});
    const RapportRegels r = Als(2, [] { DrukZorgkosten(0); });
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Grondslag verhoging specifieke zorgkosten 3.500"));
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Verhoging specifieke zorgkosten 200"));
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Specifieke zorgkosten 4.000"));
}

// A migrant computed over his Dutch period (variant 2), entered as the program enters him: wages of 30.000 in
// the Dutch period and 12.000 in the foreign period, 1.500 of prescribed medicines in the Dutch period. The
// computation printed is the Dutch period's of variant 0, against that period's own threshold income of
// 30.000: the medicines raised by 40 % (600, to 2.100), threshold 1,65 % of 30.000 = 495, deduction 1.605,
// which is the return's (item 363 of variant 2); not the year's threshold income of 42.000. Nothing in the
// specifications.
TEST_F(RapportBijzonder, CareCostsOfTheDutchPeriodVariantAreThePeriodsOwnOfVariantZero) {
    migratieaangiften::BouwEmigrantMetMedicijnenEnBuitenlandsLoon();
    ASSERT_EQ(Persoonsvariant[0], 2);
    // Checks the recalculated return before the print. The section below has to arrive at the same
    // 1.605, so a failure here points at the calculation and one further down at the printing.
    ASSERT_EQ(T(2, 0, 363), 1605);
    const RapportRegels r = Als(2, [] { DrukZorgkosten(0); });
    const RapportRegels s = Als(1, [] { DrukZorgkosten(0); });
    const RapportRegels verwacht = {"Aftrek specifieke zorgkosten",
                                    "Voorgeschreven medicijnen 1.500",
                                    "+ ---------",
                                    "Grondslag verhoging specifieke zorgkosten 1.500",
                                    "Verhoging specifieke zorgkosten 600",
                                    "+ ---------",
                                    "Totaal specifieke zorgkosten 2.100",
                                    "Drempelinkomen uitgaven zorgkosten 30.000",
                                    "Drempel (1,65% van drempelinkomen) 495",
                                    "- ---------",
                                    "Aftrek specifieke zorgkosten 1.605",
                                    "~~~~~~~~~~~"};
    ASSERT_GE(r.size(), verwacht.size());
    EXPECT_EQ(RapportRegels(r.begin(), r.begin() + static_cast<long>(verwacht.size())), verwacht);
    EXPECT_TRUE(s.empty());
}

// A couple who both left on one day and confirmed one Dutch period, computed together over it as fiscal
// partners (wages 45.000 and 25.000), entered as the program enters them: the filer's section prints the
// pair's computation over that period, the one the return takes. A doctor's bill of 3.000 (not raised) against
// the pair's threshold income of 70.000: 1,65 % of 41.765 = 689 and 5,75 % of the 28.235 above it = 1.623,
// threshold 2.312, deductible 688, all the filer's as no part is moved to the partner, whoever paid the bill.
// The partner, whose part is nothing, has no section.
TEST_F(RapportBijzonder, CareCostsOfACoupleOverOneDutchPeriodAreThePairs) {
    const RapportRegels verwacht = {"Aftrek specifieke zorgkosten",
                                    "Genees- en heelkundige hulp 3.000",
                                    "+ ---------",
                                    "Specifieke zorgkosten 3.000",
                                    "Verhoging specifieke zorgkosten NIHIL",
                                    "+ ---------",
                                    "Totaal specifieke zorgkosten 3.000",
                                    "Drempelinkomen uitgaven zorgkosten 70.000",
                                    "Drempel (1,65% van inkomen tot 41.765 en 5,75% daarboven) 2.312",
                                    "- ---------",
                                    "Aftrek specifieke zorgkosten 688",
                                    "~~~~~~~~~~~"};
    using namespace migratieaangiften;
    // Two ways of entering the same pair, differing in who paid the bill, against one expected
    // list. The name of the case is passed to each check, as otherwise a failure would not tell
    // which of the two it belongs to.
    for (const auto& [naam, bouw] : {std::pair{"the filer's bill", &BouwEchtpaarBeideGeemigreerdZorgAangever},
                                     std::pair{"the partner's bill", &BouwEchtpaarBeideGeemigreerdZorgPartner}}) {
        bouw();
        ASSERT_TRUE(BeideNLDPeriode(0)) << naam;
        const RapportRegels r = Als(2, [] { DrukZorgkosten(0); });
        ASSERT_GE(r.size(), verwacht.size()) << naam;
        EXPECT_EQ(RapportRegels(r.begin(), r.begin() + static_cast<long>(verwacht.size())), verwacht) << naam;
        EXPECT_TRUE(Als(2, [] { DrukZorgkosten(1); }).empty()) << naam;
    }
}

// A couple who both left on one day and confirmed one Dutch period, divided on the split page as partners all year
// divide (worked by hand in calculation/tests/MigratieAftrekTest.cpp), each person's section prints the pair's
// computation over that period with the part the other takes:
//  - the filer earns 3.000, the partner 60.000 and paid a doctor's bill of 10.000, all moved to her: the pair's
//    threshold on 63.000 is 689 + 5,75 % of 21.235 = 1.221, 1.910; deductible 8.090, hers; the filer, whose part
//    is nothing, has no section;
//  - the weekend stays of both (475 and 190 of the pair's 665), hers moved to her: each person's section takes
//    the other's part off the pair's, and lists the cards of both;
//  - nothing moved: the pair's study costs (hers, 3.000 - 250 = 2.750) are the filer's, whose section prints the
//    computation of his partner's.
TEST_F(RapportBijzonder, TheDeductionsOfACoupleOverOneDutchPeriodAreThePairsDividedOnTheSplitPage) {
    migratieaangiften::BouwEchtpaarBeideGeemigreerdZorgNaarPartner();
    ASSERT_TRUE(BeideNLDPeriode(0));
    EXPECT_TRUE(Als(2, [] { DrukZorgkosten(0); }).empty());
    const RapportRegels zorg = {"Aftrek specifieke zorgkosten",
                                "Genees- en heelkundige hulp 10.000",
                                "+ ---------",
                                "Specifieke zorgkosten 10.000",
                                "Verhoging specifieke zorgkosten NIHIL",
                                "+ ---------",
                                "Totaal specifieke zorgkosten 10.000",
                                "Drempelinkomen uitgaven zorgkosten 63.000",
                                "Drempel (1,65% van inkomen tot 41.765 en 5,75% daarboven) 1.910",
                                "- ---------",
                                "Aftrek specifieke zorgkosten 8.090",
                                "~~~~~~~~~~~"};
    const RapportRegels r = Als(2, [] { DrukZorgkosten(1); });
    ASSERT_GE(r.size(), zorg.size());
    EXPECT_EQ(RapportRegels(r.begin(), r.begin() + static_cast<long>(zorg.size())), zorg);

    migratieaangiften::BouwEchtpaarBeideGeemigreerdMetWeekendkostenVerdeeld();
    // Builds the expected block for one person. The pair's 665 is the same for both; the part of
    // the other is taken off it, so 665 - 190 = 475 for the filer and 665 - 475 = 190 for the
    // partner.
    const auto weekend = [](const char* deel, const char* aftrek) {
        return RapportRegels{"Aftrek tijdelijk verblijf thuis ernstig gehandicapten van 21 jaar en ouder",
                             "Aftrek wegens verblijf en halen en brengen 665",
                             std::string("Deel partner ") + deel,
                             "- ---------",
                             std::string("Aftrek wegens tijdelijk verblijf thuis gehandicapten ") + aftrek,
                             "~~~~~~~~~~~"};
    };
    for (const auto& [p, deel, aftrek] : {std::tuple{0, "190", "475"}, std::tuple{1, "475", "190"}}) {
        // The capture copies p into a new variable, because a name from a structured binding
        // cannot be captured directly in every C++ standard. The person is printed through the
        // same function, which has to pick that person's side of the division.
        const RapportRegels w = Als(2, [p = p] { DrukZorgkosten(p); });
        const RapportRegels verwacht = weekend(deel, aftrek);
        ASSERT_GE(w.size(), verwacht.size()) << p;
        EXPECT_EQ(RapportRegels(w.begin(), w.begin() + static_cast<long>(verwacht.size())), verwacht) << p;
        // Both cards are expected for both persons. Their last two figures belong together at
        // 0,19: 2.500 gives 475 and 1.000 gives 190, which add up to the pair's 665.
        EXPECT_TRUE(afdrukgolden::Heeft(w, "Zoon 15061995 0 0 2500 475")) << p;
        EXPECT_TRUE(afdrukgolden::Heeft(w, "Dochter 03031997 0 0 1000 190")) << p;
    }

    migratieaangiften::BouwEchtpaarBeideGeemigreerdMetWeekendkosten();
    const RapportRegels studie = Als(2, [] { DrukStudiekosten(2, 0); });
    EXPECT_TRUE(afdrukgolden::Heeft(studie, "Aftrek studiekosten en scholingsuitgaven voor uw partner"));
    EXPECT_TRUE(afdrukgolden::Heeft(studie, "Aftrekbaar bedrag studiekosten voor uw partner 2.750"));
}

TEST_F(RapportBijzonder, CareCostThresholdsThroughTheirCode) {
    ZetW({{420, 40000}, {362, 660}, {357, 5000}});
    // The dispatcher reaches a short list of thresholds under this code: the threshold income, the
    // threshold and the total expenses, without rules or a result.
    EXPECT_EQ(Als(2, [] { RubriekDispatcher(103); }),
              (RapportRegels{"Specifieke zorgkosten", "Drempelinkomen specifieke zorgkosten/giften 40.000",
                             "Drempel specifieke zorgkosten 660", "Specifieke uitgaven totaal 5.000"}));
    // Not the care section itself.
    EXPECT_FALSE(afdrukgolden::Heeft(Als(2, [] { RubriekDispatcher(103); }), "Aftrek specifieke zorgkosten"));
    // Nothing for the partner of a return without one.
    const Int32 partner = PartnerAanwezig;
    PartnerAanwezig = 0;
    const RapportRegels zonder = Als(2, [] {
        // The dispatcher has no argument for the person and takes it from AfdrukPersoon, so this
        // is set within the print. The figures of the filer are still filled, which makes the
        // empty result the effect of the missing partner. The fixture's TearDown sets
        // AfdrukPersoon back to 0.
        AfdrukPersoon = 1;
        RubriekDispatcher(103);
    });
    PartnerAanwezig = partner;
    EXPECT_TRUE(zonder.empty());
}

// ---- study costs

TEST_F(RapportSecties, StudyCostsWithTheThreshold) {
    // 3.000 - 500 = 2.500, less the threshold of 250 = 2.250. The reimbursement is stored positive
    // and printed with a minus sign.
    ZetW({{804, 3000}, {805, 500}, {382, 2500}, {381, 250}, {384, 2250}});
    const RapportRegels verwacht = {"Aftrek studiekosten en scholingsuitgaven",
                                    "Werkelijke kosten zonder studiefinanciering 3.000",
                                    "Vergoeding scholingsuitgaven, niet studiefinanciering -500",
                                    "+ ---------",
                                    "2.500",
                                    "Drempel 250",
                                    "- ---------",
                                    "Aftrekbaar bedrag studiekosten 2.250",
                                    "~~~~~~~~~~~"};
    EXPECT_EQ(Als(2, [] { DrukStudiekosten(2, 0); }), verwacht);
    PersoonsCode(0, 12112) = "j";
    EXPECT_EQ(Als(2, [] { DrukStudiekosten(2, 0); }).back(), "N.B. Maximering aangezet");
    PersoonsCode(0, 12112) = "";
    // Below the threshold: in the report only.
    ZetW({{384, 0}, {383, 100}});
    EXPECT_EQ(Als(2, [] { DrukStudiekosten(2, 0); }).size(), verwacht.size());
    EXPECT_TRUE(Als(1, [] { DrukStudiekosten(1, 0); }).empty());
}

TEST_F(RapportSecties, StudyCostsWithTheGrantAndTheLoanYears) {
    // The grant of 900 is the only cost: 900 - 250 = 650. The year table has its own figures, the
    // sum of the periods (1.200) against the loan entered (900), and the smaller of the two, 900,
    // is what counts as deductible.
    ZetW({{809, 900}, {382, 900}, {381, 250}, {384, 650}, {811, 1200}});
    TStudieRij rij;
    // The letter is the code of the kind of education and is printed as its description, "H" as
    // HBO/WO. Period and year records are stored separately and feed two separate lists below the
    // computation.
    rij.Code = "H";
    rij.Begindatum = "01092015";
    rij.Einddatum = "31082019";
    rij.Bedrag = 1200;
    ZetStudiePeriode(0, 0, rij);
    TStudiejaarTotaal jaar;
    jaar.JaarTekst = "2015/2016";
    jaar.SomBedragen = 1200;
    jaar.SomIngevuld = 900;
    jaar.Kleinste = 900;
    ZetStudieJaar(0, 0, jaar);
    const RapportRegels r = Als(2, [] { DrukStudiekosten(2, 0); });
    // Both slots are overwritten with empty records right after the print, before the comparison,
    // so the shared study tables are clean again however the check turns out.
    ZetStudiePeriode(0, 0, TStudieRij{});
    ZetStudieJaar(0, 0, TStudiejaarTotaal{});
    const RapportRegels verwacht = {"Aftrek studiekosten en scholingsuitgaven",
                                    "Prestatiebeurs die definitief niet wordt omgezet in een gift 900",
                                    "+ ---------",
                                    "900",
                                    "Drempel 250",
                                    "- ---------",
                                    "Aftrekbaar bedrag studiekosten 650",
                                    "~~~~~~~~~~~",
                                    "Opgave prestatiebeurs die definitief niet wordt omgezet in een gift",
                                    "01-09-2015 31-08-2019 HBO/WO 1.200",
                                    "+ ---------",
                                    "1.200",
                                    "Gegevens per studiejaar definitieve lening",
                                    "Forfait Lening Aftrekbaar",
                                    "2015/2016 1.200 900 900",
                                    "+ ---------",
                                    "900",
                                    "~~~~~~~~~~~"};
    EXPECT_EQ(r, verwacht);
}

TEST_F(RapportSecties, StudyCostsOfThePartnerInTheQualifyingVariant) {
    Persoonsvariant[0] = 1;
    ZetW({{384, 1500}});
    T(1, 0, 384) = 1500;
    // The partner's own computation is read from variant 0, where it is 1.000, and the division
    // from variant 1, where the partner's part is 750 and the pair has 2.250. The different
    // amounts show which variant each line came from: 2.250 - 750 = 1.500.
    T(0, 1, 384) = 1000;
    T(1, 1, 384) = 750;
    T(1, 2, 384) = 2250;
    const RapportRegels r = Als(2, [] { DrukStudiekosten(2, 0); });
    // The variant goes back before the checks, and the last one depends on it: it prints again
    // with variant 0 in force and expects the partner's computation to be gone while the figures
    // are still filled.
    Persoonsvariant[0] = 0;
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Aftrek studiekosten en scholingsuitgaven voor uw partner"));
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Aftrekbaar bedrag studiekosten voor uw partner 1.000"));
    const RapportRegels staart = {"Verdeling aftrek studiekosten fiscale jaarpartners", "Totaal gezamenlijke aftrek studiekosten 2.250",
                                  "Toegerekend aan partner 750", "- ---------", "Aftrek studiekosten 1.500", "~~~~~~~~~~~"};
    ASSERT_GE(r.size(), staart.size());
    EXPECT_EQ(RapportRegels(r.end() - static_cast<long>(staart.size()), r.end()), staart);
    // Outside the qualifying variant the partner is not printed.
    EXPECT_FALSE(afdrukgolden::Heeft(Als(2, [] { DrukStudiekosten(2, 0); }), "Aftrekbaar bedrag studiekosten voor uw partner 1.000"));
}
