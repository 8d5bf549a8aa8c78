// The substantial-interest question with its companies and the box-3 assets question of the return form,
// against lines worked out by hand from the form's description; results put where the recalculation
// leaves them, the holdings as the holdings page stores them.
#include <gtest/gtest.h>

#include "calculation/AbRegel.h"
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

// The printed question reads global tables, so a company or result left by one test would appear
// in the next test's lines. WisEigen therefore empties the company rows, the totals and the
// periods, and each test then fills just what it needs.
class AanmerkelijkVraag : public BiljetVraagFixture {
protected:
    void WisEigen() override {
        for (auto& p : AanmerkelijkBelangLijst) p.fill({});
        for (auto& r : Totaaltabel) r.fill(0);
        WisPeriodes();
    }
    // Fills row n of list p through a TAbRegel placed over the stored row. The filled mark is a
    // separate argument and does not follow from the texts, so a test can build a row that has a
    // name and yet counts as empty.
    static void Holding(int p, int n, const char* Naam, const char* Aantal, const char* Soort, const char* Bezit,
                        bool Gevuld) {
        TAbRegel r{AanmerkelijkBelangLijst[static_cast<size_t>(p)][static_cast<size_t>(n)]};
        r.ZetTekst(TAbRegel::Naam, Naam);
        r.ZetTekst(TAbRegel::Aantal, Aantal);
        r.ZetTekst(TAbRegel::SoortTekst, Soort);
        r.ZetTekst(TAbRegel::BezitTekst, Bezit);
        r.r.ZetGevuld(Gevuld);
    }
};

TEST_F(AanmerkelijkVraag, SubstantialInterestWithItsCompanies) {
    Vraagvlaggen[0][0][31] = true;
    Holding(0, 0, "Jansen Holding BV", "18000", "Gewone aandelen", "Bezit", true);
    // The unfilled row stands between two filled ones on purpose. Its name must stay out of the
    // print, and "Tweede BV" after it must still appear, so a gap may not end the list.
    Holding(0, 1, "Niet gevuld BV", "5", "", "", false);
    Holding(0, 2, "Tweede BV", "40", "", "", true);
    // These are finished results: printing does no arithmetic of its own here. They are chosen to
    // agree with the captions: 1000 - 100 = 900 for d, 0 - 0 = 0 for g, and 900 + 0 = 900 for h.
    for (auto [n, w] : {std::pair{187, 1000}, {188, 100}, {189, 900}, {190, 0}, {191, 0}, {192, 0}, {193, 900}})
        T(0, 0, n) = w;
    // Answers are kept as numbers: 1 prints as "Ja" and 0 as "Nee". Item 292 feeds line k and item
    // 295 line l.
    T(0, 0, 292) = 1;
    T(0, 0, 295) = 0;
    // The number of shares is text and prints as stored, "18000", while amounts get a thousands
    // point, "1.000". A company without kind and ownership takes one line instead of two. Letters
    // i and j are absent because this return has neither amount.
    const std::vector<std::string> verwacht = {
        "37 Aanmerkelijk belang",
        "a Omschrijving soort aandelen en dergelijke die in 2020",
        "tot het aanmerkelijk belang behoorden Aantal",
        "Jansen Holding BV 18000",
        "Gewone aandelen Bezit",
        "Tweede BV 40",
        "b Reguliere voordelen uit het aanmerkelijk belang 1.000",
        "c Aftrekbare kosten 100",
        "[-]",
        "d Trek af: b min c 900",
        "e Overdrachtsprijs bij verkoop e.d. 0",
        "f Verkrijgingsprijs 0",
        "[-]",
        "g Trek af: e min f. Vervreemdingsvoordeel 0",
        "[+]",
        "h Tel op: d plus g. Voordeel uit aanmerkelijk belang 900",
        "k Verzoekt u om doorschuiving van de verkrijgingsprijs bij",
        "overlijden of schenken? Ja",
        "l Bij doorschuiving, was er sprake van beleggingsvermogen? Nee",
    };
    EXPECT_EQ(Kort([] { DrukVraagAanmerkelijkBelang(0, 4, 0); }), verwacht);
    // With k answered "Nee", line l has no meaning and must disappear, although item 295 still
    // holds its 0. Looking at the last line proves both the answer and the absence of l.
    T(0, 0, 292) = 0;
    EXPECT_EQ(Kort([] { DrukVraagAanmerkelijkBelang(0, 4, 0); }).back(), "overlijden of schenken? Nee");
}

TEST_F(AanmerkelijkVraag, TheNumberOfSharesStandsUnderItsCaptionWithinThePage) {
    Vraagvlaggen[0][0][31] = true;
    // A name of the full 40 characters and a number as long as the amount field; a shorter number.
    Holding(0, 0, "Internationale Houdstermaatschappij Oost", "12345678901", "", "", true);
    Holding(0, 1, "Kleine BV", "500", "", "", true);
    for (bool engels : {false, true}) {
        if (engels) EngelsAan();
        const auto r = Kolomregels([] { DrukVraagAanmerkelijkBelang(0, 4, 0); });
        // The language goes back before the first ASSERT, because a failing ASSERT leaves the test
        // at once and would otherwise leave English on for later tests.
        if (engels) EngelsUit();
        const auto kop = std::find_if(r.begin(), r.end(), [](const std::string& l) {
            return l.find("Aantal") != std::string::npos || l.find("Number") != std::string::npos;
        });
        const auto bv = std::find_if(r.begin(), r.end(),
                                     [](const std::string& l) { return l.find("Oost") != std::string::npos; });
        // Both iterators are dereferenced below, so a missing line has to stop the test here; an
        // EXPECT would carry on with r.end().
        ASSERT_NE(kop, r.end());
        ASSERT_NE(bv, r.end());
        // The caption ends the amount field at the fourth amount column (67 + 11 - 1 = 77), the number fills
        // that field from column 67 (index 66) like the form's answers, and ends with the page at 77.
        EXPECT_EQ(kop->size(), static_cast<size_t>(e->Kolom4 - 1 + e->BedragLengte)) << *kop;
        EXPECT_EQ(bv->find("12345678901"), static_cast<size_t>(e->Kolom4 - 1)) << *bv;
        EXPECT_EQ(bv->size(), static_cast<size_t>(e->PaginaKolommen)) << *bv;
        // A shorter number is right-aligned under the caption as well: "500" in columns 75 to 77.
        const auto klein = std::find_if(r.begin(), r.end(),
                                        [](const std::string& l) { return l.find("Kleine BV") != std::string::npos; });
        ASSERT_NE(klein, r.end());
        EXPECT_EQ(klein->find("500"), static_cast<size_t>(e->PaginaKolommen - 3)) << *klein;
        EXPECT_EQ(klein->size(), static_cast<size_t>(e->PaginaKolommen)) << *klein;
    }
}

TEST_F(AanmerkelijkVraag, CReturnWithPreservedIncomeOnlyAndTheQualifyingVariant) {
    // Without the question's flag and without an amount nothing is printed, not even the heading.
    // The 2500 set next is enough by itself to bring the question out.
    EXPECT_TRUE(Kort([] { DrukVraagAanmerkelijkBelang(0, 6, 0); }).empty());
    TotaalItem(0, 1173) = 2500;
    // Another row of the table does not count.
    TotaalItem(4, 1173) = 9;
    const auto c = Kort([] { DrukVraagAanmerkelijkBelang(0, 6, 0); });
    EXPECT_EQ(c[0], "23 Aanmerkelijk belang");
    EXPECT_EQ(Met(c, "j Te conserveren"), (std::vector<std::string>{"j Te conserveren inkomen uit aanmerkelijk belang 2.500"}));
    EXPECT_TRUE(Met(c, "i Voordeel").empty());
    // Variant 1: the pair's amounts, both persons' companies and the person's own line i.
    Vraagvlaggen[1][0][31] = true;
    Holding(1, 0, "Partner BV", "10", "", "", true);
    // Row 2 holds the pair's amount and row 0 the person's own. The different values, 3000 and
    // 1500, show that line h takes the first and line i the second.
    T(1, 2, 193) = 3000;
    T(1, 0, 193) = 1500;
    const auto v1 = Kort([] { DrukVraagAanmerkelijkBelang(1, 4, 0); });
    EXPECT_EQ(Met(v1, "Partner BV"), (std::vector<std::string>{"Partner BV 10"}));
    EXPECT_EQ(Met(v1, "h Tel op"), (std::vector<std::string>{"h Tel op: d plus g. Voordeel uit aanmerkelijk belang 3.000"}));
    EXPECT_EQ(Met(v1, "i Voordeel"),
              (std::vector<std::string>{"i Voordeel uit aanmerkelijk belang dat u zelf aangeeft 1.500"}));
}

TEST_F(AanmerkelijkVraag, TwentyCompaniesWithLongTextsStayInsideTheirLines) {
    Vraagvlaggen[0][0][31] = true;
    const std::string lang(40, 'X');
    for (int n = 0; n < 20; ++n) Holding(0, n, lang.c_str(), "1234567890123456789", lang.c_str(), lang.c_str(), true);
    const TAfdrukOpname op = VangInhoud([] { DrukVraagAanmerkelijkBelang(0, 4, 0); });
    // The lines are spread over completed pages and a remainder not yet placed on one, so both are
    // counted. Twenty companies with two lines each, name with number and kind with ownership,
    // give the minimum of 40.
    size_t regels = 0;
    for (const auto& pagina : op.Paginas) regels += pagina.Regels.size();
    regels += op.Achtergebleven.size();
    EXPECT_GE(regels, 40u);
    for (const auto& pagina : op.Paginas)
        for (const AnsiString& r : pagina.Regels) EXPECT_EQ(r.find('\n'), AnsiString::npos);
}

TEST_F(AanmerkelijkVraag, AssetsPerLayoutAndPeriod) {
    Vraagvlaggen[0][0][32] = true;
    // Each asset has its own value from 1 to 11, so two swapped items would show at once. Item 246
    // is their sum, 66. The item numbers do not follow the letters: 285 is c and 313 is j.
    for (auto [n, w] : {std::pair{229, 1}, {230, 2}, {285, 3}, {233, 4}, {234, 5}, {235, 6}, {236, 7}, {237, 8},
                        {238, 9}, {313, 10}, {287, 11}, {246, 66}, {202, 0}})
        T(0, 0, n) = w;
    EXPECT_EQ(Kort([] { DrukVraagBezittingen(0, 3, 0, 0); }),
              (std::vector<std::string>{"28 Bezittingen", "Waarde op", "1 januari",
                                        "a Bank- en spaartegoeden en premiedepots in Nederland 1",
                                        "b Bank- en spaartegoeden en premiedepots in het buitenland 2",
                                        "c Aandelen, obligaties e.d. 3", "d Contant geld 4", "e Overige vorderingen 5",
                                        "f Onroerende zaken in Nederland en rechten daarop 6",
                                        "g Onroerende zaken in het buitenland en rechten daarop 7",
                                        "h Niet-vrijgesteld deel kapitaalverzekeringen 8",
                                        "i Rechten op periodieke uitkeringen 9", "j Overige bezittingen 10",
                                        "k Belastbare afkoopwaarde nettolijfrente of pensioenregeling 11", "[+]",
                                        "l Tel op: a t/m k 66"}));
    // The same amounts now go through the C layout, which prints just two of them, with item 313
    // under another caption. The total remains 66 and not 6 + 10 = 16, which shows that it is read
    // from item 246 and not added up while printing.
    IsCBiljet[0] = true;
    EXPECT_EQ(Kort([] { DrukVraagBezittingen(0, 6, 0, 0); }),
              (std::vector<std::string>{"25 Bezittingen", "Waarde op", "1 januari",
                                        "a Onroerende zaken in Nederland en rechten daarop 6", "b Winstrechten 10", "[+]",
                                        "c Tel op: a plus b 66"}));
    // The partner's line depends on its amount: it was absent above while item 202 was 0, and 12
    // brings it out.
    T(0, 0, 202) = 12;
    EXPECT_EQ(Met(Kort([] { DrukVraagBezittingen(0, 6, 0, 0); }), "partner"),
              (std::vector<std::string>{"Overige bezittingen van uw partner 12"}));
    // The M return: the Dutch period by its row number, the foreign period of the pair by its own.
    IsCBiljet[0] = false;
    IsMBiljet[0] = true;
    Vraagvlaggen[0][4][32] = Vraagvlaggen[0][8][32] = true;
    Periodetabel[0][2] = {0, 2, 8};
    // Row 10 is the foreign period's 8 plus the pair's row 2. The value 70 differs from the 6 in
    // row 0, so a print from the wrong row would be noticed.
    T(0, 10, 235) = 70;
    const auto nl = Kort([] { DrukVraagBezittingen(0, 7, 0, 4); });
    EXPECT_EQ((std::vector<std::string>{nl[0], nl[2]}),
              (std::vector<std::string>{"31 Bezittingen", "Over de Nederlandse periode 1 januari"}));
    // Layout 7 is the same as for the Dutch period; the last argument alone changes the question
    // number from 31 to 33 and the period's caption. Bank balances do not appear here, so real
    // estate becomes letter a.
    const auto bu = Kort([] { DrukVraagBezittingen(0, 7, 0, 8); });
    EXPECT_EQ((std::vector<std::string>(bu.begin(), bu.begin() + 4)),
              (std::vector<std::string>{"33 Bezittingen", "Van u en uw fiscale partner Waarde op",
                                        "Over de buitenlandse periode 1 januari",
                                        "a Onroerende zaken in Nederland en rechten daarop 70"}));
}

}  // namespace
