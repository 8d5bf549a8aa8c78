// The own-home questions of the return form and the loan printers they reach: lines worked out by hand
// from the questions' description, with the stored results where the recalculation leaves them and the
// debts and WOZ values on cards of their screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "calculation/LeningRegel.h"
#include "calculation/Namenkaart.h"
#include "documents/PrBiljet.h"
#include "documents/Prrappor.h"
#include "print/Paginakop.h"
#include "platform/rt/Bytes.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

// Prints the own-home questions and the loan lists and compares their lines with text worked out
// by hand. Loans go into the shared Leningenlijst through Lening, WOZ values and other debts onto
// cards through Kaart, and the totals into T, because no recalculation runs here to add them up. A
// test therefore has to store totals that match its own loans. Rapportsoort decides how headings
// and loan notes are printed; a test that needs another value sets it just before printing.
class WoningTest : public BiljetVraagFixture {
protected:
    // Rapportsoort is set after the base's SetUp, so that a reset made there, such as the one to 0
    // in WisEigen, cannot undo it.
    void SetUp() override {
        BiljetVraagFixture::SetUp();
        Rapportsoort = 5;
    }
    // Empties the loan slots of every person. The list outlives a test, and a loan left in it
    // would be printed in the next one and change its lines.
    void WisEigen() override {
        for (auto& p : Leningenlijst) p.fill({});
        Rapportsoort = 0;
    }
    // The loan lists draw their rules as characters.
    static std::vector<std::string> Kort(const std::function<void()>& Routine) {
        return KorteRegels(Routine, TRegelweergave::AlsTeken);
    }
    // A loan of a person as the loan page stores it.
    static void Lening(int p, int n, Int32 Status, const char* Omschrijving, Int32 Schuld, Int32 Rente,
                       const char* Vorm = "l", const char* Munt = "EUR") {
        // Persons count from 0 but loans from 1, as in DrukLeningEigenWoning: loan 3 is slot 2.
        TLening& slot = Leningenlijst[static_cast<size_t>(p)][static_cast<size_t>(n - 1)];
        // L works on the slot itself, so what is set through it ends up in the stored loan.
        TLeningRegel L{slot};
        using R = TLeningRegel;
        L.ZetTekst(R::Omschrijving, Omschrijving);
        // Lender, address and term are the same for every loan; tests tell loans apart by
        // description, debt and interest.
        L.ZetTekst(R::Naam, "Pietersen");
        L.ZetTekst(R::Voorletters, "J.");
        L.ZetTekst(R::Adres, "Kerkstraat 1");
        L.ZetTekst(R::Postcode, "1234 AB");
        L.ZetTekst(R::Plaats, "Utrecht");
        // Dates are stored as eight digits, day first, and printed with dashes: 01012020 becomes
        // 01-01-2020.
        L.ZetTekst(R::Begindatum, "01012020");
        L.ZetTekst(R::Einddatum, "31122049");
        L.ZetTekst(R::Vorm, Vorm);
        L.ZetTekst(R::Munt, Munt);
        L.ZetRente(2.5L);
        L.ZetBedrag(R::Hoofdsom, 150000);
        L.ZetBedrag(R::StandEinde, Schuld);
        // The amounts in the loan's own currency differ from those in euros, 160.000 against
        // 150.000, so that a line showing the wrong one is noticed. They are set for a euro loan
        // too, whose printout leaves them out.
        L.ZetBedrag(R::HoofdsomMunt, 160000);
        L.ZetBedrag(R::StandMunt, 130000);
        // The debt goes into two fields, the balance at the end of the year and the own-home debt,
        // which are printed on separate lines.
        L.ZetBedrag(R::Eigenwoningschuld, Schuld);
        L.ZetBedrag(R::BetaaldeRente, Rente);
        L.ZetVerzendstatus(Status);
        slot.ZetPersoon(p);
        slot.ZetGevuld(true);
    }
};

// The first letter decides, so "lin" counts as "l". Case matters: "R" gives an empty text, just as
// an unknown letter or an empty code does.
TEST_F(WoningTest, RepaymentForm) {
    const struct {
        const char* code;
        const char* tekst;
    } gevallen[] = {{"a", "Annuiteit"}, {"lin", "Lineair"}, {"r", "Rest"}, {"R", ""}, {"", ""}, {"x", ""}};
    for (const auto& g : gevallen) EXPECT_EQ(AflossingsvormTekst(g.code), g.tekst) << g.code;
    // The English form's words.
    EngelsAan();
    EXPECT_EQ(AflossingsvormTekst("a"), "Annuity");
    EXPECT_EQ(AflossingsvormTekst("l"), "Linear");
    EXPECT_EQ(AflossingsvormTekst("r"), "Other");
    EXPECT_EQ(AflossingsvormTekst("x"), "");
    // Puts the Dutch words back. A failed EXPECT does not leave the test, so this line is reached
    // even when a check above it fails.
    EngelsUit();
}

// With one loan the list ends at that loan's own debt and interest. The whole list is compared, so
// a total line after it would fail the test, as would currency lines for a loan in EUR.
TEST_F(WoningTest, OneLoanWithoutTotal) {
    Lening(0, 1, 1, "Lening ouders", 120000, 3000);
    const auto r = Kort([] { DrukLeningenEigenWoningMetTotaal(0); });
    const std::vector<std::string> verwacht = {
        "Eigenwoningschuld bij anderen dan administratieplichtigen",
        "Verstrekker van de lening J. Pietersen",
        "Adres Kerkstraat 1",
        "Plaats 1234 AB Utrecht",
        "Omschrijving Lening ouders",
        "Looptijd 01-01-2020 - 31-12-2049",
        "Vorm Lineair",
        "Rentepercentage 2,500%",
        "Hoofdsom in Euro's 150.000",
        "Stand einde jaar in Euro's 120.000",
        "Eigenwoningschuld en betaalde rente 120.000 3.000",
    };
    EXPECT_EQ(r, verwacht);
}

// The loan at -1 (its note "Datums??") counts in the totals as the calculation makes them: debts 120.000 +
// 40.000 + 10.000 = 170.000, interest 3.000 + 800 + 100 = 3.900; it is printed with the others and marked.
TEST_F(WoningTest, ForeignCurrencyDateOfDeathAndTheTotal) {
    Lening(0, 1, 1, "Lening ouders", 120000, 3000);
    Lening(0, 2, 1, "Lening oom", 40000, 800, "a", "USD");
    Lening(0, 3, -1, "Lening vriend", 10000, 100);
    {
        // Index 2 is loan 3. The note is written straight into the stored loan, so the wrapper may
        // go out of scope before the printing.
        TLeningRegel vriend{Leningenlijst[0][2]};
        vriend.ZetTekst(TLeningRegel::Hint, "Datums??");
    }
    // A date of death replaces "Stand einde jaar" by the day and month, 15-06, on the balance
    // lines. The total line keeps its 31/12.
    PersoonsTekst(0, 10020) = "15062020";
    T(0, 0, 826) = 170000;
    T(0, 0, 831) = 3900;
    const auto r = Kort([] { DrukLeningenEigenWoningMetTotaal(0); });
    // Three loans give four lines, because the loan in dollars prints its balance in euros and
    // again in USD.
    EXPECT_EQ(Met(r, "Stand"), (std::vector<std::string>{"Stand 15-06 in Euro's 120.000", "Stand 15-06 in Euro's 40.000",
                                                        "Stand 15-06 in USD 130.000", "Stand 15-06 in Euro's 10.000"}));
    EXPECT_EQ(Met(r, "Hoofdsom in USD"), (std::vector<std::string>{"Hoofdsom in USD 160.000"}));
    // The dollar amounts end where the euro amounts end: in the amount field at the second amount column.
    const auto k = Kolomregels([] { DrukLeningEigenWoning(0, 2); });
    // Gives the column where a line ends. The amount is the last thing on its line, so the line's
    // length is the end of the amount. A label that is not found gives npos.
    const auto eind = [&k](std::string_view Label) {
        for (const std::string& l : k)
            if (l.find(Label) != std::string::npos) return l.size();
        return std::string::npos;
    };
    // Ties the euro line to a real column, so that the two comparisons below cannot pass on labels
    // that are both absent. Columns count from 1, hence the -1: a field of 10 wide starting at
    // column 60 ends at 69.
    EXPECT_EQ(eind("Hoofdsom in Euro's"), static_cast<size_t>(e->Kolom2 - 1 + e->BedragLengte));
    EXPECT_EQ(eind("Hoofdsom in USD"), eind("Hoofdsom in Euro's"));
    EXPECT_EQ(eind("Stand 15-06 in USD"), eind("Hoofdsom in Euro's"));
    EXPECT_EQ(Met(r, "Onjuiste"), (std::vector<std::string>{"Onjuiste of incomplete gegevens: Datums??"}));
    EXPECT_EQ(Met(r, "Totaal"), (std::vector<std::string>{"Totaal schuld 31/12 en rente 170.000 3.900"}));
    // In the input printout the calculation's notes stand as they are, without the mark.
    Rapportsoort = 4;
    EXPECT_TRUE(Met(Kort([] { DrukLeningEigenWoning(0, 3); }), "Onjuiste").empty());
}

// In variant 1 the list asked for person 0 also holds the partner's loans. The total comes from
// entity 2, which has the pair's figures: 120.000 + 20.000 = 140.000 and 3.000 + 500 = 3.500.
TEST_F(WoningTest, ThePartnersLoansInTheQualifyingVariantGiveOneTotal) {
    BerekeningsVariant = {1, 1};
    Lening(0, 1, 1, "Lening ouders", 120000, 3000);
    Lening(1, 1, 1, "Lening partner", 20000, 500);
    T(1, 2, 826) = 140000;
    T(1, 2, 831) = 3500;
    const auto r = Kort([] { DrukLeningenEigenWoningMetTotaal(0); });
    EXPECT_EQ(Met(r, "Omschrijving"),
              (std::vector<std::string>{"Omschrijving Lening ouders", "Omschrijving Lening partner"}));
    EXPECT_EQ(Met(r, "Totaal"), (std::vector<std::string>{"Totaal schuld 31/12 en rente 140.000 3.500"}));
    // With the pair's figures shared through item 2 no total.
    T(0, 0, 2) = 1;
    // Item 2 is set in variant 0 although both persons are computed in variant 1, and it still
    // takes the total line away.
    EXPECT_TRUE(Met(Kort([] { DrukLeningenEigenWoningMetTotaal(0); }), "Totaal").empty());
}

TEST_F(WoningTest, SectionHeadingInInputPrintout) {
    // The heading in the input printout starts with the number of the current screen, so that
    // screen has to be set before printing. With Rapportsoort 2 the same call gives the bare
    // title.
    HuidigScherm = Rubriek("1100.00");
    Rapportsoort = 4;
    auto r = Kort([] { SchrijfSectieKop("Eigenwoningschuld"); });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], "1100.00 Eigenwoningschuld AANG");
    Rapportsoort = 2;
    r = Kort([] { SchrijfSectieKop("Eigenwoningschuld"); });
    EXPECT_EQ(r, (std::vector<std::string>{"Eigenwoningschuld"}));
}

TEST_F(WoningTest, ProfitDataEachSourceAlone) {
    EXPECT_FALSE(HeeftWinstgegevens(0));
    T(0, 0, 11) = 1;
    EXPECT_TRUE(HeeftWinstgegevens(0));
    T(0, 0, 11) = 0;
    // Each item is set and put back to 0 before the next, so that every source has to count by
    // itself. The value is negative because a loss counts as profit data as well: the test is on
    // not being 0, not on being above it.
    for (int item : {6254, 6266, 6368, 6369}) {
        PersoonsItem(0, item) = -5;
        EXPECT_TRUE(HeeftWinstgegevens(0)) << item;
        PersoonsItem(0, item) = 0;
    }
    T(1, 0, 11) = 1;  // another variant does not count
    EXPECT_FALSE(HeeftWinstgegevens(0));
}

// The same amounts are printed with two sale years. In 2019 the surplus at c is left out although
// its 20.000 is stored; in 2020 it appears. Without any amounts the heading stands alone, but once
// there is a purchase price the costs at e are printed even at 0.
TEST_F(WoningTest, PurchaseSaleYearAndHeadingAlone) {
    Vraagvlaggen[0][0][23] = true;
    auto r = Kort([] { DrukVraagMutatieEigenWoning(0, 4, 0); });
    EXPECT_EQ(r, (std::vector<std::string>{"21 Aankoop, verkoop, onderhoud of verbetering eigen woning"}));
    T(0, 0, 175) = 20000;
    T(0, 0, 154) = 300000;
    T(0, 0, 174) = 2019;
    r = Kort([] { DrukVraagMutatieEigenWoning(0, 4, 0); });
    EXPECT_EQ(r, (std::vector<std::string>{"21 Aankoop, verkoop, onderhoud of verbetering eigen woning",
                                           "d Aankoopprijs van de gekochte woning, incl. kosten 300.000",
                                           "e Bedrag kosten onderhoud of verbouwing van eigen woning 0"}));
    T(0, 0, 174) = 2020;
    r = Kort([] { DrukVraagMutatieEigenWoning(0, 4, 0); });
    EXPECT_EQ(Met(r, "c Overwaarde"), (std::vector<std::string>{"c Overwaarde van de verkochte woning 20.000"}));
}

TEST_F(WoningTest, HomeQuestionsNumberOnAndWozRows) {
    Vraagvlaggen[0][0][24] = true;
    // Field 2 is a percentage: 50 is printed as "(50%)" behind the object number, 100 is not
    // mentioned. The value stays whole at 300.000 and is not halved.
    auto& a = Kaart("1110.00", "A", {{1, 300000}, {2, 50}}, "Dorpsstraat 12");
    // The period is stored as day and month without a year; the printer adds 2020, so 0101-3112
    // becomes 01-01-2020 t/m 31-12-2020.
    a.VeldA = "0101-3112";
    a.TekstB = "012345678901";
    auto& b = Kaart("1110.00", "A", {{1, 200000}, {2, 100}}, "Kerkstraat 3");
    b.VeldA = "0101-3006";
    // Eight digits are not taken as an object number, and the row shows the address instead. The
    // nine digits of the next card are accepted, like the twelve of the first.
    b.TekstB = "12345678";
    auto& c = Kaart("1110.00", "A", {{1, 100000}, {2, 100}}, "Molenweg 9");
    c.VeldA = "0107-3112";
    c.TekstB = "123456789";
    auto& d = Kaart("1150.00", "A", {{1, 250000}, {3, 6000}}, "Hypotheek");
    // On a debt card this same text field holds the number of the mortgage or loan.
    d.TekstB = "H-1";
    T(0, 0, 134) = 4000;
    T(0, 0, 836) = 250000;
    const auto r = Kort([] { DrukVraagEigenWoning(0, 4, 0); });
    // One call prints three numbered questions. The first takes the number for this kind of form
    // and the other two count on from it.
    EXPECT_EQ(Met(r, "22 "), (std::vector<std::string>{"22 Eigen woning en restschuld vroegere eigen woning"}));
    EXPECT_EQ(Met(r, "23 "), (std::vector<std::string>{"23 Inkomsten eigen woning"}));
    EXPECT_EQ(Met(r, "24 "),
              (std::vector<std::string>{"24 Aftrekposten eigen woning en restschuld vroegere eigen woning"}));
    EXPECT_EQ(Met(r, "-2020 t/m"), (std::vector<std::string>{
                                 "WOZ-obj.nr. 012345678901 (50%) 01-01-2020 t/m 31-12-2020 300.000",
                                 "Kerkstraat 3 01-01-2020 t/m 30-06-2020 200.000",
                                 "WOZ-obj.nr. 123456789 01-07-2020 t/m 31-12-2020 100.000"}));
    EXPECT_EQ(Met(r, "Eigenwoningschuld op"), (std::vector<std::string>{"Eigenwoningschuld op 31 december 2020 250.000"}));
    EXPECT_EQ(Met(r, "Nummer hypotheek"), (std::vector<std::string>{"Nummer hypotheek of lening H-1"}));
    EXPECT_EQ(Met(r, "g Tel op. Totaal eigenwoningschuld"),
              (std::vector<std::string>{"g Tel op. Totaal eigenwoningschuld op 31 december 2020 250.000"}));
}

// Both persons' exemptions (variant 1, the partner asks for the transfer): the partner's question of 2 + 78
// columns hands "een" on to its second line, which then hands "eigen" on to the amount's line.
TEST_F(WoningTest, ThePartnersExemptionQuestionBreaksAtAWord) {
    Vraagvlaggen[1][0][24] = true;
    PersoonsCode(1, 12119) = "j";
    T(1, 1, 142) = 700;
    const auto r = Kort([] { DrukVraagEigenWoning(1, 4, 0); });
    // Looks for the whole line, not a part of it, so a break at another word is already a failure
    // here.
    const auto i = std::find(r.begin(), r.end(),
                             "i Als bij e door fiscale partner gebruik is gemaakt van een vrijstelling voor");
    ASSERT_LT(i + 2, r.end());
    EXPECT_EQ(*(i + 1), "een uitkering uit een kapitaalverzekering eigen woning, een spaarrekening");
    EXPECT_EQ(*(i + 2), "eigen woning, de in 2020 gebruikte vrijstelling 700");
}

TEST_F(WoningTest, TheHundredthDebtRowIsRefused) {
    Vraagvlaggen[0][0][24] = true;
    // One card more than the 99 rows that are accepted.
    for (int i = 0; i < 100; ++i) Kaart("1150.00", "A", {{1, 1000}}, "Schuld");
    try {
        VangInhoud([] { DrukVraagEigenWoning(0, 4, 0); });
        // Reached when nothing was thrown, which means that the extra row was let through.
        FAIL();
    } catch (const std::exception& f) {
        EXPECT_STREQ(f.what(), "1150.00: Niet meer dan 99 specificaties toegestaan");
    }
}

TEST_F(WoningTest, TheLoanAtMinusOneStandsInTheHomeQuestion) {
    Vraagvlaggen[0][0][24] = true;
    Lening(0, 1, 1, "Lening ouders", 120000, 3000);
    Lening(0, 2, -1, "Lening vriend", 10000, 100);
    T(0, 0, 831) = 3100;
    // Kind 5 prints the debts as values on the date of death. The loan at -1 is listed like the
    // other one, and the stored interest counts both: 3.000 + 100 = 3.100.
    const auto r = Kort([] { DrukVraagEigenWoning(0, 5, 0); });
    EXPECT_EQ(Met(r, "Omschrijving lening"),
              (std::vector<std::string>{"Omschrijving lening Lening ouders", "Omschrijving lening Lening vriend"}));
    EXPECT_EQ(Met(r, "Waarde schuld"), (std::vector<std::string>{"Waarde schuld overlijdensdatum 120.000",
                                                                 "Waarde schuld overlijdensdatum 10.000"}));
}

// The deduction is an item of its own and may be lower than the balance, here 400 against 500. Its
// two periods, entities 4 and 8, make up the year: 300 + 100 = 400.
TEST_F(WoningTest, SmallHomeDebtSplitYear) {
    Vraagvlaggen[0][0][40] = true;
    IsMBiljet[0] = true;
    T(0, 0, 330) = 500;
    T(0, 0, 148) = 400;
    T(0, 4, 148) = 300;
    T(0, 8, 148) = 100;
    EXPECT_EQ(Kort([] { DrukVraagKleineEigenwoningschuld(0, 7, 0); }),
              (std::vector<std::string>{"28 Aftrek vanwege geen of een kleine eigenwoningschuld",
                                        "a Saldo i.v.m. geen of een kleine eigenwoningschuld 500",
                                        "b Aftrek vanwege geen of een kleine eigenwoningschuld 400",
                                        "c over de Nederlandse periode 300", "d over de buitenlandse periode 100"}));
}

}  // namespace
