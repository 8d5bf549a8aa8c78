// The report's box-2 sections, each printed alone from figures set as the recalculation leaves them: the
// lines worked out by hand from the sections' description (blanks run together, empty lines left out).
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <utility>

#include "calculation/AbRegel.h"
#include "calculation/Namenkaart.h"
#include "documents/Documentafdrukken.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/RapportFixture.h"
#include "documents/tests/KorteRegels.h"
#include "print/Documentblokken.h"
#include "print/InvoerAangifte.h"
#include "print/Vermogensvergelijking.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Investeringen.h"

namespace {

using namespace aangiftefixtures;
using AbRegels = std::vector<std::string>;

// Each test fills global return figures, prints one section through a capture helper and compares
// the shortened lines with a list. The figures are plain globals, so a test that prints more than
// once has to change or clear what the earlier print used.
class RapportAanmerkelijk : public RapportFixture {
protected:
    // The base set-up runs first, so that person 0 is entered on top of the state it leaves.
    void SetUp() override {
        RapportFixture::SetUp();
        Persoon(0, "J.", "Jansen", "01021970", "123456782");
    }
    // The print person is a global; it goes back to 0 before the base cleans up, so that a test
    // which printed for person 1 does not pass that choice on to the next one.
    void TearDown() override {
        AfdrukPersoon = 0;
        RapportFixture::TearDown();
    }
    // The 2 selects the report as the document being printed; the gifts tests use the same number
    // for it and 1 for the specifications.
    static AbRegels Rapport(const std::function<void()>& Routine) { return Als(2, Routine); }
    // The routine printed for a print person, shortened as KorteRegels does.
    static AbRegels VoorPersoon(uint8_t Persoon, const std::function<void()>& Routine) {
        // Apart from the person, the capture options keep their defaults, so the output differs
        // from that of Rapport by the print person alone.
        TOpvangOpties opties;
        opties.Persoon = Persoon;
        return Als(2, Routine, opties);
    }
    // A holding with every field the sections print.
    struct TAbHolding {
        const char* Naam;
        const char* Rsin;
        const char* Soort;
        const char* Bezit;
        const char* Aantal;
        const char* Percentage;
        long double Totaal;
        // In order: acquisition price, value on 1/1, value on 31/12, debt on 1/1, debt on 31/12.
        // So {18000, 20000, 25000, 5000, 4000} prints 18.000 20.000 25.000 on the value line and
        // 5.000 4.000 on the debt line.
        std::array<Int32, 5> Bedragen;
    };
    // Holding makes the record with its name, share count and in-use mark; the other fields are
    // then written through a TAbRegel on that same ABlijst entry. Calling it again for the same p
    // and n overwrites the texts, the total and all five amounts, so nothing of an earlier holding
    // stays in them.
    static void ZetHolding(int p, int n, const TAbHolding& H) {
        Holding(p, n, H.Naam, H.Aantal, true);
        TAbRegel r{ABlijst[static_cast<size_t>(p)][static_cast<size_t>(n)]};
        using A = TAbRegel;
        r.ZetTekst(A::Rsin, H.Rsin);
        r.ZetTekst(A::SoortTekst, H.Soort);
        r.ZetTekst(A::BezitTekst, H.Bezit);
        r.ZetTekst(A::Percentage, H.Percentage);
        r.ZetReeel(A::TotaalAandelen, H.Totaal);
        for (int k = 0; k < 5; ++k) r.ZetBedrag(k, H.Bedragen[static_cast<size_t>(k)]);
    }
};

// ---- the income

TEST_F(RapportAanmerkelijk, IncomeWithATransferBetweenPartners) {
    // The transfer line is item 193 of variant 1 less that of variant 0: 3.000 - 5.000 = -2.000.
    // Variant 0 is therefore filled too, although variant 1 is the one printed.
    T(0, 0, 193) = 5000;
    T(1, 0, 193) = 3000;
    // Items 187, 188 and 192 make the first subtotal: 6.000 - 1.500 + 500 = 5.000, which has to
    // equal item 193 of variant 0 for the printed column to add up.
    T(1, 0, 187) = 6000;
    T(1, 0, 188) = 1500;
    T(1, 0, 192) = 500;
    // The loss set off leads to the last line: 3.000 - 1.000 = 2.000, the figure put in item 439.
    T(1, 0, 195) = 1000;
    T(1, 0, 435) = 3000;
    T(1, 0, 439) = 2000;
    const AbRegels verwacht = {
        "Inkomen uit aanmerkelijk belang",
        "Voordelen uit aanmerkelijk belang",
        "Reguliere voordelen uit aanmerkelijk belang 6.000",
        "Aftrekbare kosten bij reguliere voordelen -1.500",
        "Vervreemdingsvoordelen 500",
        "+ ---------",
        "5.000",
        "Overgedragen deel van/naar partner -2.000",
        "+ ---------",
        "Inkomen uit aanmerkelijk belang 3.000",
        "Te verrekenen verliezen uit aanmerkelijk belang 1.000",
        "- ---------",
        "Box 2: uw belastbaar inkomen uit aanmerkelijk belang 2.000",
        "~~~~~~~~~~~",
    };
    EXPECT_EQ(Rapport([] { DrukInkomenAanmerkelijkBelang(1, 0); }), verwacht);
}

TEST_F(RapportAanmerkelijk, IncomeEdges) {
    const struct {
        const char* Geval;
        int Variant;
        Int32 V0, V1;  // item 193 in variants 0 and 1
        Int32 Restant;  // item 442 in the variant
        AbRegels Verwacht;
    } gevallen[] = {
        {"nothing without income", 0, 0, 0, 0, {}},
        {"nothing in the qualifying variant without income", 1, 0, 0, 0, {}},
        // Equal income in both variants: no transfer, so no subtotal either.
        {"equal variants", 1, 4000, 4000, 0,
         {"Inkomen uit aanmerkelijk belang", "Voordelen uit aanmerkelijk belang", "Vervreemdingsvoordelen 4.000",
          "+ ---------", "Box 2: uw belastbaar inkomen uit aanmerkelijk belang 4.000", "~~~~~~~~~~~"}},
        // Taken over from the partner alone: the transfer, then a blank line instead of the rule.
        {"transfer alone", 1, 0, 2500, 0,
         {"Inkomen uit aanmerkelijk belang", "Voordelen uit aanmerkelijk belang",
          "Overgedragen deel van/naar partner 2.500", "Box 2: uw belastbaar inkomen uit aanmerkelijk belang 2.500",
          "~~~~~~~~~~~"}},
        // The rest of the personal deductions comes off; the variant's own income is read outside variant 1.
        {"rest of the deductions", 2, 0, 0, 800,
         {"Inkomen uit aanmerkelijk belang", "Voordelen uit aanmerkelijk belang", "Vervreemdingsvoordelen 4.000",
          "+ ---------", "Voordeel uit aanmerkelijk belang 4.000", "Restant persoonsgebonden aftrek 800", "- ---------",
          "Box 2: uw belastbaar inkomen uit aanmerkelijk belang 3.200", "~~~~~~~~~~~"}},
    };
    for (const auto& g : gevallen) {
        // The cases share one set of globals, so the items they touch are cleared in all three
        // variants first; otherwise the 4.000 of one case would turn up in the next.
        for (int v = 0; v <= 2; ++v)
            for (int n : {192, 193, 439, 442}) T(v, 0, n) = 0;
        T(0, 0, 193) = g.V0;
        T(1, 0, 193) = g.V1;
        // Item 192 is the disposal gain line. It is filled when there is no transfer (4.000
        // against 4.000 gives 4.000) and stays 0 when the variants differ, so that with 0 against
        // 2.500 the transfer is the one amount above the result.
        T(g.Variant, 0, 192) = g.Variant == 2 ? 4000 : g.V1 == g.V0 ? g.V1 : 0;
        // Outside variant 1 the income comes from the printed variant itself, so V0 and V1, which
        // fill variants 0 and 1, do not serve this case.
        if (g.Variant == 2) T(2, 0, 193) = 4000;
        T(g.Variant, 0, 442) = g.Restant;
        // The result has to agree with the lines above it: 4.000 - 800 = 3.200 in variant 2, and
        // the income after transfer in the other cases.
        T(g.Variant, 0, 439) = g.Variant == 2 ? 3200 : g.V1;
        EXPECT_EQ(Rapport([&] { DrukInkomenAanmerkelijkBelang(g.Variant, 0); }), g.Verwacht) << g.Geval;
    }
}

TEST_F(RapportAanmerkelijk, IncomeWithExemptIncomeAndNilResult) {
    T(0, 0, 193) = 1200;
    T(0, 0, 192) = 1200;
    // The exempt income equals the whole benefit: 1.200 - 1.200 = 0, and a result of zero is
    // printed as the word NIHIL instead of a figure.
    T(0, 0, 525) = 1200;
    T(0, 0, 435) = 1200;
    const AbRegels r = Rapport([] { DrukInkomenAanmerkelijkBelang(0, 0); });
    // Just the closing lines are compared; the benefit lines above them are checked in the other
    // income tests.
    const AbRegels staart(r.end() - 5, r.end());
    EXPECT_EQ(staart, (AbRegels{"Inkomen uit aanmerkelijk belang 1.200", "Vrijgesteld inkomen 1.200", "- ---------",
                                "Box 2: uw belastbaar inkomen uit aanmerkelijk belang NIHIL", "~~~~~~~~~~~"}));
}

// A box 2 below zero: exempt income of 2.291 (item 525) taken off no benefit gives -2.291, printed in the report's
// box-2 section, without the remaining personal deductions of 44.039, which only a benefit takes.
TEST_F(RapportAanmerkelijk, ANegativeBox2IsPrinted) {
    T(0, 0, 525) = 2291;
    T(0, 0, 439) = -2291;
    T(0, 0, 442) = 44039;
    // The income subtotal is printed as 0 here although no benefit line stands above it: the
    // exempt income needs an amount to be taken off. The word NIHIL is for the final line.
    EXPECT_EQ(Rapport([] { DrukInkomenAanmerkelijkBelang(0, 0); }),
              (AbRegels{"Inkomen uit aanmerkelijk belang", "Voordelen uit aanmerkelijk belang",
                        "Inkomen uit aanmerkelijk belang 0", "Vrijgesteld inkomen 2.291", "- ---------",
                        "Box 2: uw belastbaar inkomen uit aanmerkelijk belang -2.291", "~~~~~~~~~~~"}));
}

// ---- the shares

TEST_F(RapportAanmerkelijk, SharesOneBlockPerRecordInUse) {
    // Three holdings are in use, but they sit at indexes 0, 2 and 3. The expected lines include
    // the one at index 3, so the count must not be taken as the end of the list.
    TotaalItem(0, 1264) = 3;
    ZetHolding(0, 0, {"Jansen Holding BV", "800000016", "gewone aandelen", "bezit", "180", "30,00%", 600,
                      {18000, 20000, 25000, 5000, 4000}});
    Holding(0, 1, "Niet in gebruik BV", "1", false);
    // With all five amounts zero the block stops after the share count, without column headings;
    // the empty percentage also drops the part from the equals sign on.
    ZetHolding(0, 2, {"Beheer BV", "", "", "", "50", "", 0, {0, 0, 0, 0, 0}});
    // One amount is enough for the headings and the value line, where the other two values print
    // as 0. Both debts are zero, so the debt line stays out.
    ZetHolding(0, 3, {"Derde BV", "", "", "", "10", "", 0, {1000, 0, 0, 0, 0}});
    const AbRegels verwacht = {
        "Aandelen aanmerkelijk belang",
        "Jansen Holding BV 800000016",
        "gewone aandelen bezit",
        "Aantal aandelen 180 = 30,00% van 600,00",
        "Verkrijging Waarde 1/1 31/12",
        "Waarde van het aanmerkelijk belang 18.000 20.000 25.000",
        "Schuld i.v.m. aankoop aandelen 5.000 4.000",
        "Beheer BV",
        "Aantal aandelen 50",
        "Derde BV",
        "Aantal aandelen 10",
        "Verkrijging Waarde 1/1 31/12",
        "Waarde van het aanmerkelijk belang 1.000 0 0",
    };
    EXPECT_EQ(Rapport([] { DrukAandelenAanmerkelijkBelang(0, 0); }), verwacht);
    // Every record ends its own block: nothing waits in the buffer.
    const TAfdrukOpname op = VangInhoud([] { DrukAandelenAanmerkelijkBelang(0, 0); });
    EXPECT_TRUE(op.Achtergebleven.empty());
    // The partner's heading, and nothing without the count of holdings.
    EXPECT_EQ(Rapport([] { DrukAandelenAanmerkelijkBelang(0, 1); }).at(0),
              "Aandelen aanmerkelijk belang van uw fiscale partner");
    // The records are still in use and filled; the count of zero alone silences the section.
    TotaalItem(0, 1264) = 0;
    EXPECT_TRUE(Rapport([] { DrukAandelenAanmerkelijkBelang(0, 0); }).empty());
}

TEST_F(RapportAanmerkelijk, ShareTableSplitsALongNameAndTotals) {
    TotaalItem(0, 1264) = 2;
    ZetHolding(0, 0, {"Beleggingsmaatschappij Noordoost BV", "", "", "", "1", "", 0, {0, 20000, 25000, 5000, 4000}});
    ZetHolding(0, 1, {"Beheer BV", "", "", "", "1", "", 0, {0, 1000, 1500, 0, 0}});
    // Items 6748 to 6751 hold the column totals, in step with the two holdings: 20.000 + 1.000 =
    // 21.000, 25.000 + 1.500 = 26.500, 5.000 and 4.000. The acquisition price has no column in
    // this table.
    PersoonsItem(0, 6748) = 21000;
    PersoonsItem(0, 6749) = 26500;
    PersoonsItem(0, 6750) = 5000;
    PersoonsItem(0, 6751) = 4000;
    const AbRegels verwacht = {
        "Aandelen aanmerkelijk belang",
        "Naam Waarde 1/1 31/12 Schuld 1/1 31/12",
        "Beleggingsmaatschappij",
        "Noordoost BV 20.000 25.000 5.000 4.000",
        "Beheer BV 1.000 1.500 0 0",
        "+ --------- + --------- + --------- + ---------",
        "21.000 26.500 5.000 4.000",
        "~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~",
    };
    EXPECT_EQ(Rapport([] { DrukAandelenAanmerkelijkBelangTabel(0); }), verwacht);
    // One record: no totals. The capital comparison reaches the table through its block.
    Holding(0, 1, "Beheer BV", "1", false);
    // Item 1264 still says 2 and the total items still hold the sums of both holdings, so the
    // missing total row must come from the number of records in use.
    const AbRegels een = KorteRegels([] { DrukAanmerkelijkBelangBezit(0); });
    EXPECT_EQ(een, (AbRegels{"Aandelen aanmerkelijk belang", "Naam Waarde 1/1 31/12 Schuld 1/1 31/12",
                             "Beleggingsmaatschappij", "Noordoost BV 20.000 25.000 5.000 4.000",
                             "~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~"}));
}

// The capital comparison prints the table of the W report's holding, its long name over two lines (the
// part leaves a zero debt blank).
TEST_F(RapportAanmerkelijk, CapitalComparisonPrintsTheShareTable) {
    BouwWRapport();
    PersoonsCode(0, 12114) = "j";
    const auto r = afdrukgolden::Lijst(VangTaak([] { DrukVermogensvergelijkingOnderdeel(0); }));
    // The [=] is the closing rule as the golden list writes it. The table is searched for as one
    // unbroken run of lines, because the part may print other blocks around it.
    const AbRegels tabel = {"Aandelen aanmerkelijk belang", "Naam Waarde 1/1 31/12 Schuld 1/1 31/12",
                            "Jansen Beleggingsmaatschappij", "Utrecht BV 40.000 42.000 10.000", "[=]"};
    EXPECT_NE(std::search(r.begin(), r.end(), tabel.begin(), tabel.end()), r.end());
    // The investment data is reset here for the tests that follow. The check above is an EXPECT,
    // so this is reached even when the table is not found.
    InitPriveInvesteringen();
    InitOndernemingsInvesteringen();
    WisInvesteringsTotalen();
}

// A damaged real prints no figure; texts with control bytes keep the line.
TEST_F(RapportAanmerkelijk, DamagedShareRecord) {
    TotaalItem(0, 1264) = 1;
    // The underscore also ends the hex escape: a B straight after \x0e would be read as part of
    // the number. Control byte and underscore together come out as one blank, and the NaN total
    // leaves the line ending after "van".
    ZetHolding(0, 0, {"Abc\x0e_BV", "", "", "", "5", "25,00%", std::numeric_limits<long double>::quiet_NaN(),
                      {0, 0, 0, 0, 0}});
    EXPECT_EQ(Rapport([] { DrukAandelenAanmerkelijkBelang(0, 0); }),
              (AbRegels{"Aandelen aanmerkelijk belang", "Abc BV", "Aantal aandelen 5 = 25,00% van"}));
    // Amounts whose sum leaves 32 bits are only compared, never printed as a sum.
    ZetHolding(0, 0, {"Abc BV", "", "", "", "5", "", 0, {2147483647, 1, 0, 0, 0}});
    EXPECT_NO_THROW(Rapport([] { DrukAandelenAanmerkelijkBelang(0, 0); }));
}

// ---- the own company

TEST_F(RapportAanmerkelijk, OwnCompanyDebtsTotalledFromTwoLines) {
    T(0, 0, 97) = 3000;
    PersoonsItem(0, 6761) = 1;
    // Items 6752 to 6754 are the mortgage line: interest paid, debt on 01/01 and debt on 31/12.
    // With the other debts the totals are 400 + 100 = 500, 10.000 + 2.000 = 12.000 and 9.000 +
    // 1.500 = 10.500.
    PersoonsItem(0, 6752) = 400;
    PersoonsItem(0, 6753) = 10000;
    PersoonsItem(0, 6754) = 9000;
    TotaalItem(0, 1411) = 100;
    TotaalItem(0, 1412) = 2000;
    TotaalItem(0, 1413) = 1500;
    // The same three figures as in items 1411 to 1413. The expected line shows them once, so the
    // two groups are not added together.
    TotaalItem(0, 1541) = 100;
    TotaalItem(0, 1542) = 2000;
    TotaalItem(0, 1543) = 1500;
    const AbRegels verwacht = {
        "Ter beschikking gesteld aan eigen BV",
        "Inkomsten uit ter beschikkingstelling 3.000",
        "Schulden aan eigen BV",
        "Bet.rente 01/01 31/12",
        "Hypotheekschuld eigen woning 400 10.000 9.000",
        "Andere schulden 100 2.000 1.500",
        "+ --------- + --------- + ---------",
        "500 12.000 10.500",
        "~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~",
    };
    EXPECT_EQ(Rapport([] { DrukTerBeschikkingEigenBV(0, 0); }), verwacht);
    // The partner's: no income line, its own heading; one line gets no totals.
    PersoonsItem(0, 6752) = PersoonsItem(0, 6753) = PersoonsItem(0, 6754) = 0;
    EXPECT_EQ(Rapport([] { DrukTerBeschikkingEigenBV(0, 1); }),
              (AbRegels{"Schulden van uw fiscale partner aan eigen BV", "Bet.rente 01/01 31/12",
                        "Andere schulden 100 2.000 1.500", "~~~~~~~~~~~ ~~~~~~~~~~~ ~~~~~~~~~~~"}));
    // Without the debt flags only the income.
    PersoonsItem(0, 6761) = 0;
    EXPECT_EQ(Rapport([] { DrukTerBeschikkingEigenBV(0, 0); }),
              (AbRegels{"Ter beschikking gesteld aan eigen BV", "Inkomsten uit ter beschikkingstelling 3.000"}));
}

// ---- the losses

TEST_F(RapportAanmerkelijk, LossesOfPositiveYearsWithTheEndingInterest) {
    // Row 0 holds the loss year and row 1 the last year for setting it off, nine years later:
    // index 2 gives 2013 and 2022, index 5 gives 2016 and 2025.
    for (int i = 0; i < 9; ++i) {
        Jaarlabels[0][static_cast<size_t>(i)] = 2011 + i;
        Jaarlabels[1][static_cast<size_t>(i)] = 2020 + i;
    }
    // A reference, so that the amounts land in the global list the section reads.
    auto& jaren = VerliezenBox2Lijst[0];
    jaren[2][VerliesBedrag] = 3000;
    jaren[2][VerliesGenomen] = 1000;
    jaren[2][VerliesRest] = 2000;
    // A year is listed for a loss above zero, so this zero and the -50 after it leave no line.
    jaren[3][VerliesBedrag] = 0;
    jaren[4][VerliesBedrag] = -50;
    jaren[5][VerliesBedrag] = 2000;
    // The amount set off is left unset for this year and prints as 0.
    jaren[5][VerliesRest] = 2000;
    // The ninth year and the current one are not listed.
    jaren[8][VerliesBedrag] = 700;
    jaren[9][VerliesBedrag] = 900;
    // Non-zero opens the section. The 5.000 matches the two listed losses, 3.000 + 2.000, and is
    // not printed itself.
    PersoonsItem(0, 6744) = 5000;
    const AbRegels basis = {
        "Verliezen aanmerkelijk belang",
        "Verlies Verrekend Resteert",
        "2013 = verrekenbaar tot 2022 3.000 1.000 2.000",
        "2016 = verrekenbaar tot 2025 2.000 0 2.000",
    };
    const struct {
        const char* Code;
        const char* Regel;
    } gevallen[] = {
        {"n", nullptr},
        {"j", "Er is sprake van een aflopend aanmerkelijk belang."},
        {"w", "Er is sprake van een aflopend aanmerkelijk belang (wachtjaar)."},
    };
    for (const auto& g : gevallen) {
        PersoonsCode(0, 12117) = g.Code;
        // A fresh copy for each code, so that the sentence added for "j" is not still there when
        // "w" is compared.
        AbRegels verwacht = basis;
        if (g.Regel) verwacht.emplace_back(g.Regel);
        EXPECT_EQ(Rapport([] { DrukVerliezenAanmerkelijkBelang(0); }), verwacht) << g.Code;
    }
    // The loss years are still filled; a zero here is enough to print nothing.
    PersoonsItem(0, 6744) = 0;
    EXPECT_TRUE(Rapport([] { DrukVerliezenAanmerkelijkBelang(0); }).empty());
}

// ---- registration

TEST_F(RapportAanmerkelijk, CodesOfTheInputPrintoutForEachPrintPerson) {
    TotaalItem(0, 1264) = 1;
    TotaalItem(1, 1264) = 1;
    ZetHolding(0, 0, {"Jansen Holding BV", "", "", "", "10", "", 0, {0, 0, 0, 0, 0}});
    ZetHolding(1, 0, {"De Vries BV", "", "", "", "20", "", 0, {0, 0, 0, 0, 0}});
    // Set for person 1 alone, which is why code 104 gives an empty list for person 0.
    PersoonsItem(1, 6744) = 100;
    Jaarlabels[0][0] = 2011;
    Jaarlabels[1][0] = 2020;
    VerliezenBox2Lijst[1][0][VerliesBedrag] = 100;
    VerliezenBox2Lijst[1][0][VerliesRest] = 100;
    const struct {
        uint8_t Persoon;
        int Soort;
        AbRegels Verwacht;
    } gevallen[] = {
        // Code 147 prints the person's own shares under the plain heading, whoever is printed.
        {0, 147, {"Aandelen aanmerkelijk belang", "Jansen Holding BV", "Aantal aandelen 10"}},
        {1, 147, {"Aandelen aanmerkelijk belang", "De Vries BV", "Aantal aandelen 20"}},
        {0, 104, {}},
        {1, 104, {"Verliezen aanmerkelijk belang", "Verlies Verrekend Resteert", "2011 = verrekenbaar tot 2020 100 0 100"}},
    };
    for (const auto& g : gevallen) {
        // The dispatcher gets just the section code; whose figures it prints follows from the
        // print person set by VoorPersoon. The cast to int makes a failure message show 0 or 1,
        // since a uint8_t is streamed as a character.
        EXPECT_EQ(VoorPersoon(g.Persoon, [&] { RubriekDispatcher(g.Soort); }), g.Verwacht) << int(g.Persoon) << " " << g.Soort;
    }
}

}  // namespace
