// The return-form questions on alimony received, periodic payments, the capital-sum insurance, the
// lump-sum annuity and the income provisions, against lines worked out by hand from the form's
// description, with the results put where the recalculation leaves them.
#include <gtest/gtest.h>

#include "calculation/Kaarttotalen.h"
#include "calculation/Namenkaart.h"
#include "calculation/tests/Proefaangiften.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

// Fills question flags, totals and answer codes by hand, runs one question printer inside Kort and
// compares the short lines it returns with the expected text. A printer takes the variant, the
// kind of form and the person; the kind decides the question's number and which lettered lines
// appear. Sums on the form are mostly stored as totals of their own, so the figures set in a test
// have to agree with each other. The special-rate test takes a whole built case instead. Flags and
// tables are shared with the printers and outlive a test, hence the reset in WisEigen.
class VoorzieningVraag : public BiljetVraagFixture {
protected:
    // IncomeProvisionLettersByKind ends with EmigratieVlag on, and that flag gives a kind 7 form a
    // tenth lettered line. Without this reset a later test could find lines it does not expect.
    void WisEigen() override {
        // The rows are taken by reference: a copy would be filled with 0 and dropped, and the
        // table would keep its old totals.
        for (auto& r : Totaaltabel) r.fill(0);
        EmigratieVlag = false;
        ZelfdeNLDPeriode = false;
    }
    // Reduces printed lines to their item letters: "d Premies ..." gives "d". Headings start with
    // a digit, rules with "[" and a continuation such as "in 2020 ..." has no space in second
    // place, so these drop out. A continuation that began with a one-letter word would be counted
    // as an item.
    static std::vector<std::string> Letters(const std::vector<std::string>& R) {
        std::vector<std::string> l;
        for (const std::string& r : R)
            if (r.size() > 2 && r[1] == ' ' && r[0] >= 'a' && r[0] <= 'z') l.push_back(r.substr(0, 1));
        return l;
    }
};

// Three questions share one set of totals, with figures that add up as on the form: 5.000 - 500 =
// 4.500, then 10 + 20 = 30 and 30 - 5 = 25. The results are stored as items too, so a printer that
// did the sum itself would give the same lines.
TEST_F(VoorzieningVraag, AlimonyPeriodicPaymentsAndNegativeDeductions) {
    Vraagvlaggen[0][0][25] = Vraagvlaggen[0][0][26] = Vraagvlaggen[0][0][28] = true;
    // The first element alone names std::pair; the element type is deduced from it and the other
    // braces convert to it. Item numbers do not follow the order on the form: 83 is line a of the
    // periodic payments and 80 is line b.
    for (auto [n, w] : {std::pair{111, 5000}, {89, 500}, {90, 4500}, {83, 10}, {80, 20}, {85, 30}, {84, 5}, {86, 25},
                        {101, 70}})
        T(0, 0, n) = w;
    // Entity 4 holds the Dutch period and entity 8 the foreign one. Each pair splits its year
    // figure: 15 + 10 = 25 for item 86, 30 + 40 = 70 for item 101.
    T(0, 4, 86) = 15;
    T(0, 8, 86) = 10;
    T(0, 4, 101) = 30;
    T(0, 8, 101) = 40;
    EXPECT_EQ(Kort([] { DrukVraagAlimentatie(0, 3, 0); }),
              (std::vector<std::string>{"18 Ontvangen partneralimentatie en afkoopsommen daarvan",
                                        "a Ontvangen partneralimentatie en afkoopsommen daarvan 5.000",
                                        "b Aftrekbare kosten 500", "[-]",
                                        "c Trek af: a min b. Ontvangen alimentatie en afkoopsommen daarvan 4.500"}));
    // Set after the alimony check, so that question is printed for a person without the M form,
    // while the next two are printed with it and show the split over the periods.
    IsMBiljet[0] = true;
    EXPECT_EQ(Kort([] { DrukVraagPeriodiekeUitkeringen(0, 7, 0); }),
              (std::vector<std::string>{"25 Periodieke uitkeringen en afkoopsommen daarvan",
                                        "a Periodieke overheidsbijdragen voor een woning waarvan u",
                                        "eigenaar was, bijv. een bijdrage voor een premiewoning 10",
                                        "b Overige periodieke uitkeringen e.d. waarop geen loonheffing is ingehouden",
                                        "zoals studietoelagen en uitkeringen in verband met invaliditeit, ziekte",
                                        "of een ongeval, afkoopsommen daarvan en lijfrente-uitkeringen 20", "[+]",
                                        "c Tel op: a plus b. Totaal periodieke uitkeringen 30", "d Aftrekbare kosten 5",
                                        "[-]", "e Trek af: c min d. Periodieke uitkeringen 25",
                                        "Periodieke uitkeringen over de Nederlandse periode 15",
                                        "Periodieke uitkeringen over de buitenlandse periode 10"}));
    // Here the two periods are lettered lines b and c, while in the question on periodic payments
    // they follow the last letter without one of their own.
    EXPECT_EQ(Kort([] { DrukVraagNegatievePersoonsgebondenAftrek(0, 7, 0); }),
              (std::vector<std::string>{"28 Negatieve persoonsgebonden aftrek",
                                        "a Terugontvangen bedrag of vergoeding voor een bedrag dat",
                                        "eerder is afgetrokken 70",
                                        "b Negatieve persoonsgebonden aftrek over de Nederlandse periode 30",
                                        "c Negatieve persoonsgebonden aftrek over de buitenlandse periode 40"}));
}

TEST_F(VoorzieningVraag, CapitalInsuranceTransferQuestions) {
    // The flags are kept per variant, and this test prints the question for variant 0 and for
    // variant 1, so both need theirs.
    for (int v : {0, 1}) Vraagvlaggen[static_cast<size_t>(v)][0][27] = true;
    // Only the partner's answer is given. It turns up as "Ja" at c; the filer's request at b has
    // no answer stored and reads "Nee".
    PersoonsCode(1, 12120) = "j";
    T(0, 0, 103) = 800;
    T(0, 0, 105) = 200;
    // In variant 0 the two transfer questions are left out although the partner's answer is
    // stored. The letters do not close up: after a comes d.
    EXPECT_EQ(Kort([] { DrukVraagKapitaalverzekering(0, 4, 0); }),
              (std::vector<std::string>{"31 Bredeherwaarderingskapitaalverzekering",
                                        "a Het belastbare deel van een uitkering uit een brederherwaarderings-",
                                        "kapitaalverzekering 800",
                                        "d Als u gebruik heeft gemaakt van een vrijstelling voor een uitkering uit",
                                        "een kapitaalverzekering, de in 2020 gebruikte vrijstelling 200"}));
    const auto v1 = Kort([] { DrukVraagKapitaalverzekering(1, 4, 0); });
    // The slice starts at index 3, past the heading and the two lines of a, and takes the two
    // lines each of b and c.
    EXPECT_EQ((std::vector<std::string>(v1.begin() + 3, v1.begin() + 7)),
              (std::vector<std::string>{"b Verzoekt u de helft van een uitkering kapitaalverzekering",
                                        "over te dragen aan de fiscale partner? Nee",
                                        // 79 columns: its last word goes before the answer's line.
                                        "c Verzoekt uw fiscale partner om de helft van een uitkering",
                                        "kapitaalverzekering over te dragen aan u? Ja"}));
}

// The lines add up to the stored result: 5.000 - 4.000 - 100 = 900, which is item 104 of the
// ordinary totals, while the three parts come from TotaalItem.
TEST_F(VoorzieningVraag, LumpSumAnnuityFromTheSecondTotalsTable) {
    Vraagvlaggen[0][0][41] = true;
    T(0, 0, 104) = 900;
    ToptariefVlag[0] = true;  // the card totals step's flag: the filer asked for the special rate
    TotaalItem(RijEigen, 1291) = 5000;
    // Stored as a positive amount and printed as -4.000, so the printer turns the sign. The next
    // item is stored as -100 and keeps its sign. That is why the rule under them is a plus.
    TotaalItem(RijEigen, 1292) = 4000;
    TotaalItem(RijEigen, 1293) = -100;
    // Differs from the 5.000 in the person's own row, so that a printer reading the wrong row
    // shows up in line a.
    TotaalItem(RijNederland, 1291) = 7000;
    const std::vector<std::string> verwacht = {
        "20 Afrekenverplichting saldolijfrente",
        "a Waarde economisch verkeer recht saldolijfrente 5.000",
        "b Betaalde koopsom/premies saldolijfrente -4.000",
        "c Totaal uitgekeerde onbelaste termijnen saldolijfrente -100",
        "[+]",
        "d Afrekenverplichting saldolijfrente 900",
        "e Verzoekt u toepassing bijzonder tarief? Ja",
    };
    EXPECT_EQ(Kort([] { DrukVraagSaldolijfrente(0, 3, 0); }), verwacht);
    // The M return reads the person's Dutch-period row.
    const auto m = Kort([] { DrukVraagSaldolijfrente(0, 7, 0); });
    // The same question is number 20 on kind 3 and number 26 on kind 7.
    EXPECT_EQ(m[0], "26 Afrekenverplichting saldolijfrente");
    EXPECT_EQ(m[1], "a Waarde economisch verkeer recht saldolijfrente 7.000");
    // The Dutch-period row has no value for this item. The line is still printed, with a plain 0
    // and no minus sign.
    EXPECT_EQ(m[2], "b Betaalde koopsom/premies saldolijfrente 0");
}

// The request for the special rate that the form states is the one the box-1 tax took: the filer's answer,
// for the partner too, whatever the partner's own column of the page holds.
TEST_F(VoorzieningVraag, TheSpecialRateRequestIsTheFilersForBoth) {
    proefaangiften::BouwSaldolijfrentePartnerBijzonderTarief();
    // Read after the case is built, because the variant belongs to that case; the printer then has
    // to look in the same variant.
    const int v = BerekeningsVariant[1];
    const auto r = Kort([v] { DrukVraagSaldolijfrente(v, 3, 1); });
    // An assertion that ends the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back(), "e Verzoekt u toepassing bijzonder tarief? Ja");
    EXPECT_EQ(r[r.size() - 2], "d Afrekenverplichting saldolijfrente 20.000");
}

TEST_F(VoorzieningVraag, IncomeProvisionLettersByKind) {
    for (int e : {0}) Vraagvlaggen[0][static_cast<size_t>(e)][29] = true;
    // The seven parts have the distinct values 1 to 7, so a swapped item is seen at once. Item 116
    // is their sum, 28, and item 117 stands outside it with 9.
    for (auto [n, w] : {std::pair{118, 1}, {119, 2}, {99, 3}, {98, 4}, {100, 5}, {121, 6}, {122, 7}, {116, 28}, {117, 9}})
        T(0, 0, n) = w;
    // Kind 3 has the fewest lines, kind 5 stops at h, and kinds 4, 6 and 7 go on to i. Emigration
    // adds a j to kind 7; the last row shows that kind 4 does not change with it.
    const struct {
        int soort;
        bool emigratie;
        std::vector<std::string> letters;
    } gevallen[] = {
        {3, false, {"a", "b", "c", "d", "e"}},
        {5, false, {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {4, false, {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
        {6, false, {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
        {7, false, {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
        {7, true, {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}},
        {4, true, {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
    };
    for (const auto& g : gevallen) {
        EmigratieVlag = g.emigratie;
        const auto r = Kort([&] { DrukVraagInkomensvoorzieningen(0, g.soort, 0); });
        // Kind and flag are written after each other in a failure message: 71 means kind 7 with
        // emigration.
        EXPECT_EQ(Letters(r), g.letters) << g.soort << g.emigratie;
    }
    // The last row of the table leaves the flag on; the checks that follow need it off.
    EmigratieVlag = false;
    const auto p = Kort([] { DrukVraagInkomensvoorzieningen(0, 3, 0); });
    // Four lines of these amounts come to at most 4 + 5 + 6 + 7 = 22, so the 28 at e can only be
    // the stored total and not a sum of the lines printed above it.
    EXPECT_EQ((std::vector<std::string>(p.end() - 3, p.end())),
              (std::vector<std::string>{"d Premies voor arbeidsongeschiktheidsverzekeringen 7", "[+]",
                                        "e Tel op: a t/m d. Uitgaven voor inkomensvoorzieningen 28"}));
    const auto w = Kort([] { DrukVraagInkomensvoorzieningen(0, 4, 0); });
    // Item 99 is line c and item 98 line d, against the order of their numbers; with 3 and 4 as
    // amounts an exchange of the two would fail here.
    EXPECT_EQ((std::vector<std::string>(w.begin() + 4, w.begin() + 7)),
              (std::vector<std::string>{"c Bedrag in verband met afneming oudedagsreserve (geen staking) 3",
                                        "d Bedrag in verband met afneming oudedagsreserve (bij staking) 4",
                                        "e Bedrag in verband met staking 5"}));
    EXPECT_EQ(w[11], "h Tel op: a t/m g. Uitgaven voor inkomensvoorzieningen 28");
    // The 9 of item 117 ends the question, after the total at h, and is not part of the 28.
    EXPECT_EQ(w.back(), "in 2020 af te trekken, vermeld dan het totaalbedrag 9");
    // English: the reserve lines take two lines each.
    const auto en = Engels([] { DrukVraagInkomensvoorzieningen(0, 4, 0); });
    // The amount stands on the second line of each pair, so the same four indexes cover two items
    // here, where the Dutch text fits one item on a line.
    EXPECT_EQ((std::vector<std::string>(en.begin() + 4, en.begin() + 8)),
              (std::vector<std::string>{"c Premiums paid in connection with decrease of old age reserve",
                                        "(no liquidation) 3",
                                        "d Premiums paid in connection with decrease of old age reserve",
                                        "(liquidation) 4"}));
    // The M return with emigration asks for the 2021 premiums at column 55.
    EmigratieVlag = true;
    // The tenth question is answered from this code and not with an amount: "j" is printed as "Ja"
    // at the end of its last line.
    PersoonsCode(0, 12087) = "j";
    EXPECT_EQ(Kort([] { DrukVraagInkomensvoorzieningen(0, 7, 0); }).back(), "in 2020 af te trekken? Ja");
}

// 100 + 50 = 150, with the total stored as item 102. The higher item number, 129, is the one that
// comes first on the form.
TEST_F(VoorzieningVraag, NegativeIncomeProvisions) {
    Vraagvlaggen[0][0][30] = true;
    T(0, 0, 129) = 100;
    T(0, 0, 127) = 50;
    T(0, 0, 102) = 150;
    EXPECT_EQ(Kort([] { DrukVraagNegatieveInkomensvoorzieningen(0, 6, 0); }),
              (std::vector<std::string>{"22 Afkoop lijfrenten e.a. negatieve uitgaven inkomensvoorzieningen",
                                        "a Afkoopsommen van lijfrenten die niet onder de loonheffing vielen",
                                        "en andere negatieve uitgaven voor inkomensvoorzieningen 100",
                                        "b Teruggekregen premies voor een lijfrente of een arbeids-",
                                        "ongeschiktheidsverzekering die eerder zijn afgetrokken 50", "[+]",
                                        "c Tel op: a plus b. Negatieve uitgaven voor inkomensvoorzieningen 150"}));
}

}  // namespace
