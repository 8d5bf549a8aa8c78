// The national-insurance questions and the Zvw contribution of the return form against lines worked out
// by hand from the form's description, with the results put where the recalculation leaves them.
#include <gtest/gtest.h>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/tests/BiljetVraagFixture.h"
#include "print/tests/InvoerTestHulp.h"

namespace {

using namespace invoertest;

class PremieVraag : public BiljetVraagFixture {
protected:
    void WisEigen() override {
        IsKwalificerend = {false, false};
        KorteWaardetabel = {};
        Premieplichtrecord = {};
        PeriodeAfdruk = {};
    }
};

TEST_F(PremieVraag, InsuranceObligationWithPeriodsByAnswer) {
    EXPECT_TRUE(Kort([] { DrukVraagVerzekeringsplicht(3, 0); }).empty());
    Vraagvlaggen[0][0][61] = true;
    Premieplichtrecord[0].Periode1 = "0101-3006";
    Premieplichtrecord[0].Periode2 = "0107-3112";
    T(0, 0, 683) = 2;
    T(0, 0, 684) = 1;
    T(0, 0, 681) = 11;
    T(0, 0, 680) = 22;
    T(0, 0, 608) = 33;
    const std::vector<std::string> verwacht = {
        "25 Verzekeringsplicht volksverzekeringen",
        "Als u niet heel 2020 uitsluitend in Nederland verzekerd was voor de premie",
        "volksverzekeringen en Zorgverzekeringswet",
        "a Was u heel 2020 niet verzekerd voor AOW/Anw? Nee",
        "b Als u in 2020 een deel van het jaar verzekerd was voor",
        "de AOW en Anw, de periode 0101 t/m 3006",
        "c Was u heel 2020 niet verzekerd voor WLZ/Zvw? Ja",
        "e Inkomen over de periode dat u wel verzekerd was voor",
        "de volksverzekeringen, maar waarover in Nederland",
        "geen premie verschuldigd is (correctie premie-inkomen) 11",
        "f Inkomen over de periode dat u niet verzekerd was",
        "voor de volksverzekeringen (vermindering premie-inkomen) 22",
        "g Vrijgesteld inkomen waarover premie volksverzekeringen",
        "en premie Zorgverzekeringswet verschuldigd is 33",
    };
    EXPECT_EQ(Kort([] { DrukVraagVerzekeringsplicht(3, 0); }), verwacht);
    // 3 answers no and asks no period; 684 = 2 asks the WLZ/Zvw period.
    T(0, 0, 683) = 3;
    T(0, 0, 684) = 2;
    const auto r = Kort([] { DrukVraagVerzekeringsplicht(4, 0); });
    EXPECT_EQ(r[0], "58 Verzekeringsplicht volksverzekeringen");
    EXPECT_EQ(r[3], "a Was u heel 2020 niet verzekerd voor AOW/Anw? Nee");
    EXPECT_EQ(Met(r, "periode 0"), (std::vector<std::string>{"de WLZ en Zvw, de periode 0107 t/m 3112"}));
    // English: the questions take two lines.
    const auto en = Engels([] { DrukVraagVerzekeringsplicht(4, 0); });
    EXPECT_EQ((std::vector<std::string>{en[3], en[4], en[5], en[6]}),
              (std::vector<std::string>{"a Were you not socially secured for the AOW/Anw insurance", "for the whole year? No",
                                        "c Were you not socially secured for the WLZ/Zvw insurance",
                                        "for the whole year? No"}));
}

TEST_F(PremieVraag, CFormNothingWhenNotInsuredAtAllAndNoGLines) {
    Vraagvlaggen[0][0][61] = true;
    T(0, 0, 683) = T(0, 0, 684) = 1;
    EXPECT_TRUE(Kort([] { DrukVerplichtVerzekerdC(0); }).empty());
    T(0, 0, 684) = 0;
    const auto r = Kort([] { DrukVerplichtVerzekerdC(0); });
    EXPECT_EQ(r[0], "1 Verzekeringsplicht volksverzekeringen");
    EXPECT_TRUE(Met(r, "Vrijgesteld inkomen").empty());
    // The income question prints all its lines; no deductible items with their total 0.
    EXPECT_EQ(Met(r, "Verplicht verzekerd"),
              (std::vector<std::string>{"53 Verplicht verzekerd: inkomsten", "55 Verplicht verzekerd: premie-inkomen"}));
    EXPECT_EQ(Met(r, "Neem over"), (std::vector<std::string>{"a Neem over van vraag 53n 0", "b Neem over van vraag 54e 0"}));
}

TEST_F(PremieVraag, PremiumIncomeOfTheMForm) {
    const std::pair<int, Int32> b2[] = {{101, 1},  {147, 2},  {148, 3},  {106, 4},  {107, 5},  {108, 6},  {110, 7},
                                        {111, 8},  {109, 9},  {112, 10}, {122, 11}, {123, 12}, {125, 13}, {144, 91},
                                        {124, 20}, {113, 21}, {126, 22}, {139, 23}, {145, 86}, {146, 5}};
    for (auto [n, w] : b2) ProRataTabel(0, 2, n) = w;
    T(2, 0, 579) = 4321;
    const auto r = Kort([] { DrukVerplichtVerzekerdM(0); });
    const std::vector<std::string> verwacht = {
        "69 Verplicht verzekerd: inkomsten",
        "a Winst uit onderneming 1",
        "b Loon en ziektewetuitkeringen uit Nederland 2",
        "c AOW, pensioen en andere uitkeringen uit Nederland 3",
        "d Loon en dergelijke uit het buitenland 4",
        "e Pensioen en uitkeringen uit het buitenland 5",
        "f Inkomsten uit overig werk 6",
        "g Ontvangen partneralimentatie of afkoopsommen daarvan 7",
        "h Periodieke uitkeringen of afkoopsommen daarvan 8",
        "i Ter beschikking gestelde vermogensbestanddelen 9",
        "j Uitkering bredeherwaarderingskapitaalverzekering 10",
        "k Terugontvangen bedrag of vergoeding 11",
        "l Afkoop lijfrente of andere negatieve uitgaven inkomensvoorz. 12",
        "m Saldo inkomsten eigen woning 13",
        "[+]",
        "n Tel op: a t/m m 91",
        "70 Verplicht verzekerd: aftrekposten",
        "a Betaalde premies voor inkomensvoorzieningen 20",
        "b Reisaftrek openbaar vervoer 21",
        "c Aftrek wegens geen of een kleine eigenwoningschuld 22",
        "d Persoonsgebonden aftrek 23",
        "[+]",
        "e Tel op: a t/m d 86",
        "71 Verplicht verzekerd: premie-inkomen",
        "a Neem over van vraag 69n 91",
        "b Neem over van vraag 70e 86",
        "[-]",
        "c Trek af: a min b. Premie-inkomen 5",
        "d Ingehouden Nederlandse loonheffing (niet eerder vermeld) 4.321",
    };
    EXPECT_EQ(r, verwacht);
    // A qualifying person's payroll-tax line is 0.
    IsKwalificerend[0] = true;
    EXPECT_EQ(Kort([] { DrukVerplichtVerzekerdM(0); }).back(),
              "d Ingehouden Nederlandse loonheffing (niet eerder vermeld) 0");
    // English: c and l take two lines.
    const auto en = Engels([] { DrukVerplichtVerzekerdM(0); });
    EXPECT_EQ(Met(en, "c State"), (std::vector<std::string>{"c State pension, private pension and other"}));
    EXPECT_EQ(Met(en, "income provisions 12"), (std::vector<std::string>{"income provisions 12"}));
}

TEST_F(PremieVraag, ZvwContribution) {
    EXPECT_TRUE(Kort([] { DrukVraagZvwBijdrage(3, 0); }).empty());
    Vraagvlaggen[0][0][67] = true;
    T(0, 0, 721) = 1;
    EXPECT_EQ(Kort([] { DrukVraagZvwBijdrage(3, 0); }),
              (std::vector<std::string>{"26 Inkomensafhankelijke bijdrage Zorgverzekeringswet", "a Is het totale loon op de",
                                        "jaaropgaven over 2020 hoger dan \x80 57.232? Ja"}));
    EXPECT_EQ(Engels([] { DrukVraagZvwBijdrage(3, 0); })[2], "statement exceed \x80 57,232? Yes");
    T(0, 0, 721) = 0;
    PeriodeAfdruk[0].Van = "0103";
    PeriodeAfdruk[0].Tot = "3009";
    // A P return: the foreign-wage block runs c, d, e; without its amounts it is left out.
    T(0, 0, 674) = 3;
    EXPECT_EQ(Kort([] { DrukVraagZvwBijdrage(3, 0); }),
              (std::vector<std::string>{"26 Inkomensafhankelijke bijdrage Zorgverzekeringswet", "a Is het totale loon op de",
                                        "jaaropgaven over 2020 hoger dan \x80 57.232? Nee",
                                        "b Als u in 2020 militair was, de periode 0103 t/m 3009"}));
    T(0, 0, 736) = 100;
    T(0, 0, 716) = 200;
    T(0, 0, 717) = -250;
    const std::vector<std::string> buitenland = {
        "c Buitenlands loon waarover de werkgever geen",
        "inkomensafhankelijke Zvw-bijdrage heeft ingehouden 100",
        "d Inkomen over de periode dat u wel verzekerd was voor",
        "de Zorgverzekeringswet, maar waarover in Nederland",
        "geen premie verschuldigd was (correctie bijdrage-inkomen Zvw) 200",
        "e Inkomen waarover u vermindering van inkomensafhankelijke bijdrage",
        "Zorgverzekeringswet vraagt (vermindering bijdrage-inkomen Zvw) -250",
    };
    const auto p = Kort([] { DrukVraagZvwBijdrage(3, 0); });
    EXPECT_EQ((std::vector<std::string>(p.begin() + 4, p.end())), buitenland);
    // The W return: the profit and reserve lines c-f, the foreign block g-i.
    T(0, 0, 674) = 4;
    for (auto [n, b] : {std::pair{723, 1}, {757, 2}, {78, 3}, {79, 4}}) T(0, 0, n) = b;
    const auto r = Kort([] { DrukVraagZvwBijdrage(4, 0); });
    EXPECT_EQ((std::vector<std::string>(r.begin() + 4, r.begin() + 9)),
              (std::vector<std::string>{
                  "c In de winst begrepen loon (incl. vergoeding Zvw), waarover bijdrage Zvw is", "ingehouden 1",
                  "d Winst behaald als deelvisser 2", "e Omzetting fiscale oudedagsreserve in lijfrente (geen staking) 3",
                  "f Omzetting fiscale oudedagsreserve in lijfrente (staking) 4"}));
    EXPECT_EQ(Met(r, "Buitenlands loon")[0], "g Buitenlands loon waarover de werkgever geen");
    EXPECT_EQ(r.back(), "Zorgverzekeringswet vraagt (vermindering bijdrage-inkomen Zvw) -250");
    EXPECT_EQ(Met(r, "e Inkomen waarover").size(), 0u);
    EXPECT_EQ(Met(r, "i Inkomen waarover").size(), 1u);
    // English: the reserve line takes two lines.
    const auto en = Engels([] { DrukVraagZvwBijdrage(4, 0); });
    EXPECT_EQ(Met(en, "(no liquidation)"), (std::vector<std::string>{"(no liquidation) 3"}));
    EXPECT_EQ(Met(en, "e Annuity"), (std::vector<std::string>{"e Annuity premiums paid decreasing old age reserve"}));
    EXPECT_EQ(Met(en, "military"), (std::vector<std::string>{"b If you were in military service"}));
    // Amounts adding up to 0 leave the foreign block out.
    T(0, 0, 717) = -300;
    EXPECT_TRUE(Met(Kort([] { DrukVraagZvwBijdrage(4, 0); }), "Buitenlands loon").empty());
}

TEST_F(PremieVraag, PeriodTextsOfAnyLengthAndCodesOfAnyByte) {
    Vraagvlaggen[0][0][61] = Vraagvlaggen[0][0][67] = true;
    T(0, 0, 683) = T(0, 0, 684) = 2;
    const std::string lang(300, '9');
    for (const std::string& periode : {std::string(), std::string("-"), std::string("0101"), lang + "-" + lang}) {
        Premieplichtrecord[0].Periode1 = Premieplichtrecord[0].Periode2 = periode;
        PeriodeAfdruk[0].Van = PeriodeAfdruk[0].Tot = periode;
        EXPECT_NO_THROW(Kort([] {
            DrukVraagVerzekeringsplicht(4, 0);
            DrukVraagZvwBijdrage(4, 0);
        }));
    }
    for (int b : {0, 1, 0x80, 0xFF}) {
        const AnsiString code(1, static_cast<char>(b));
        for (int c : {12062, 12072, 12087, 12118, 12120}) PersoonsCode(0, c) = code;
        EXPECT_NO_THROW(Kort([] { DrukVerplichtVerzekerdM(0); })) << b;
    }
}

}  // namespace
