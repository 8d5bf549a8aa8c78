// Print part 18 "Indicatie 2021": the indication computed again and laid out per box, the share suffixes of a
// couple, the partner's new page, the conditions of the sections, and every figure read through the
// block's position table.
#include "print/Indicatieafdruk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>

#include "calculation/VolgendJaar.h"
#include "calculation/VolgendJaarBerekening.h"
#include "calculation/VolgendJaarPosities.h"
#include "print/tests/AfdrukGolden.h"
#include "print/tests/KaderTestHulp.h"
#include "returndata/FiscDatV.h"

namespace {

using namespace kadertest;
using afdrukgolden::Heeft;
using afdrukgolden::Lijst;
using afdrukgolden::Vanaf;
using afdrukgolden::VergelijkGolden;

using S = std::vector<std::string>;

class Indicatie : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        FiscDatInitialisatie();
        InitFiscDat2021();
        WisIndicatieVolgendJaar();
        IndKortingsdelen = {};
        RegistreerIndicatieafdruk();
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(1, 10021) = "Dam";
        PersoonsTekst(0, 10023) = "Utrecht";
        e->ValutaAfdruk = false;
    }
    void TearDown() override {
        WisIndicatieVolgendJaar();
        IndKortingsdelen = {};
        KaderTest::TearDown();
    }
    static Int32& P(int p, int n) { return IndPersoon[static_cast<size_t>(p)][static_cast<size_t>(n)]; }
    static Int32& T(int i) { return IndGezamenlijk.T[TIndGezamenlijk::Index(i)]; }
    static Int32& A(int i) { return IndGezamenlijk.A[TIndGezamenlijk::Index(i)]; }
    static Int32& B(int i) { return IndGezamenlijk.B[TIndGezamenlijk::Index(i)]; }
    static Int32& Pct(int i) { return IndGezamenlijk.Pct[TIndGezamenlijk::Index(i)]; }
    // The printout of the stored results, without computing them again.
    static std::vector<std::string> Zonder(int Persoon) {
        return Lijst(
            VangInhoud([Persoon] { DrukIndicatieVolgendJaar(Persoon); }, {.Persoon = static_cast<uint8_t>(Persoon)}));
    }
};

// ---- with the calculation

// A single filer with wages, withheld wage tax and savings of 120000. Worked by hand for box 3: the base
// is 120000 - 50000 tax-free = 70000; bracket 1 takes 50000 (67 % = 33500 at 0,03 % = 10, 33 % = 16500
// at 5,69 % = 938), bracket 2 the other 20000 (21 % = 4200 at 0,03 % = 1, 79 % = 15800 at 5,69 % = 899);
// the benefit 10 + 938 + 1 + 899 = 1848 at 31 % = 572.
TEST_F(Indicatie, ASingleFilerWithoutAnEnterprise) {
    IndDatums[0] = "01011975";
    P(0, 11) = 40000;
    P(0, 107) = 8000;
    P(0, 70) = 120000;
    const TAfdrukOpname op = VangTaak([] { DrukAfdrukOnderdeel(0, 18); });
    const auto l = Lijst(op);
    EXPECT_FALSE(Heeft(l, "Winst uit onderneming"));
    EXPECT_EQ(Vanaf(l, "Inkomen uit werk en woning (box 1)", 2),
              (S{"Inkomen uit werk en woning (box 1)", "Inkomsten uit tegenwoordige arbeid 40.000"}));
    EXPECT_EQ(Vanaf(l, "Grondslag berekening voordeel sparen en beleggen", 8),
              (S{"Grondslag berekening voordeel sparen en beleggen 70.000", "[=]",
                 "67% van schijf 1 a 0,03% 50.000 33.500 10", "33% van schijf 1 a 5,69% 50.000 16.500 938",
                 "21% van schijf 2 a 0,03% 20.000 4.200 1", "79% van schijf 2 a 5,69% 20.000 15.800 899", "[+]",
                 "Belastbaar inkomen uit sparen en beleggen 1.848"}));
    EXPECT_TRUE(Heeft(l, "Inkomstenbelasting box 3 (31%) 572"));
    // No partner: no share suffix, no partner lines.
    EXPECT_FALSE(Heeft(l, "Aandeel partner"));
    EXPECT_EQ(std::count_if(l.begin(), l.end(), [](const std::string& s) { return s.find("%)") != std::string::npos; }),
              1);
    EXPECT_TRUE(Heeft(l, "Inkomstenbelasting box 3 (31%)"));
    EXPECT_TRUE(Heeft(l, "In te houden loonheffing tegenwoordige arbeid 8.000"));
    EXPECT_TRUE(Heeft(l, "Saldo "));
    VergelijkGolden(op, "indicatie_alleenstaand");
}

// A pension accrual kept in the next-year file at either 32-bit limit (typing refuses a minus there, a file may
// hold anything): the printout computes the indication and prints it; the room takes the lowest as none and the
// highest takes it all, so the tax and its balance are those of a room of 0 and of an accrual of 0 alike here.
TEST_F(Indicatie, AnAccrualAtEitherLimitPrintsTheIndication) {
    IndDatums[0] = "01011975";
    P(0, 11) = 40000;
    P(0, 77) = 40000;
    for (const Int32 Aangroei : {std::numeric_limits<Int32>::min(), std::numeric_limits<Int32>::max()}) {
        SCOPED_TRACE(Aangroei);
        P(0, 73) = Aangroei;
        const auto l = Lijst(VangTaak([] { DrukAfdrukOnderdeel(0, 18); }));
        EXPECT_TRUE(Heeft(l, "Inkomsten uit tegenwoordige arbeid 40.000"));
        EXPECT_EQ(P(0, 76), Aangroei < 0 ? 3635 : 0);  // 40,000 - 12,672 = 27,328; 13.3 % = 3,634.6, rounded
    }
}

// A couple: the filer's enterprise, an own home split 60/40, personal deductions split 40/60 and a
// substantial interest split 70/30, and box-3 assets of 2.5 million, so that each share reaches all
// three brackets (2500000 - 100000 tax-free = 2400000, 1200000 each).
TEST_F(Indicatie, ACoupleWithTheirSharesAndThePartnerOnANewPage) {
    IndDatums[0] = "01011970";
    IndDatums[1] = "01011972";
    IndDatums[IndDatumGetrouwd] = "j";
    IndCodes[0][1] = "1";
    P(0, 0) = 60000;
    P(1, 11) = 35000;
    P(0, 31) = 300000;
    P(0, 33) = 9000;
    Pct(501) = 60;
    P(0, 91) = 40;
    T(500) = 1000;
    T(512) = 2000;
    T(509) = 30000;
    Pct(509) = 70;
    P(0, 70) = 2500000;
    Pct(510) = 50;
    const TAfdrukOpname op = VangInhoud([] {
        BerekenIndicatieVolgendJaar();
        DrukIndicatieVolgendJaar(0);
        DrukIndicatieVolgendJaar(1);
    });
    // The partner's printout begins a page of its own: two pages begin with the heading.
    int begint = 0;
    for (const auto& blad : op.Paginas) {
        AnsiString eerste;
        for (const AnsiString& r : blad.Regels)
            if (!(eerste = TrimSpaties(afdrukgolden::ZonderCodes(r))).empty()) break;
        if (eerste == "Indicatie inkomsten en belasting 2021") ++begint;
    }
    EXPECT_EQ(begint, 2);
    const auto l = Lijst(op);
    EXPECT_TRUE(Heeft(l, "Belastbare inkomsten uit eigen woning (60%)"));
    EXPECT_TRUE(Heeft(l, "Belastbare inkomsten uit eigen woning (40%)"));
    EXPECT_TRUE(Heeft(l, "Persoonsgebonden aftrek (40%)"));
    EXPECT_TRUE(Heeft(l, "Persoonsgebonden aftrek (60%)"));
    EXPECT_TRUE(Heeft(l, "Voordeel uit aanmerkelijk belang (70%) 21.000"));
    EXPECT_TRUE(Heeft(l, "Voordeel uit aanmerkelijk belang (30%) 9.000"));
    EXPECT_TRUE(Heeft(l, "Gezamenlijk voordeel uit aanmerkelijk belang 30.000"));
    EXPECT_TRUE(Heeft(l, "Gezamenlijk bedrag persoonsgebonden aftrek 3.000"));
    EXPECT_TRUE(Heeft(l, "Aandeel partner in de grondslag 1.200.000"));
    // All five bracket lines, for each person: 1200000 = 50000 + 900000 + 250000.
    EXPECT_EQ(Vanaf(l, "67% van schijf 1", 5),
              (S{"67% van schijf 1 a 0,03% 50.000 33.500 10", "33% van schijf 1 a 5,69% 50.000 16.500 938",
                 "21% van schijf 2 a 0,03% 900.000 189.000 56", "79% van schijf 2 a 5,69% 900.000 711.000 40.455",
                 "100% van schijf 3 a 5,69% 250.000 250.000 14.225"}));
    EXPECT_EQ(std::count(l.begin(), l.end(), "100% van schijf 3 a 5,69% 250.000 250.000 14.225"), 2);
    VergelijkGolden(op, "indicatie_partners");
}

TEST_F(Indicatie, ThePartnerAloneStartsOnItsFirstPage) {
    IndDatums[IndDatumGetrouwd] = "j";
    P(1, 11) = 30000;
    const TAfdrukOpname op = VangTaak([] { DrukAfdrukOnderdeel(1, 18); });
    ASSERT_EQ(op.Paginas.size(), 1u);
    EXPECT_TRUE(Heeft(Lijst(op), "Inkomsten uit tegenwoordige arbeid 30.000"));
}

// ---- the stored results as they stand

TEST_F(Indicatie, EnterpriseLines) {
    // Profit with every deduction 0: the profit, a self-employed deduction of 0, the rule and the rest.
    P(0, 2) = 20000;
    P(0, 10) = 20000;
    EXPECT_EQ(Vanaf(Zonder(0), "Winst uit onderneming", 7),
              (S{"Winst uit onderneming 20.000", "Zelfstandigenaftrek 0", "[+]", "Ondernemersaftrek 0", "[-]",
                 "Belastbare winst uit onderneming 20.000", "Belastbaar inkomen uit werk en woning 0"}));
    // Profit and taxable profit adding up to nil: no enterprise lines.
    P(0, 10) = -20000;
    EXPECT_FALSE(Heeft(Zonder(0), "Winst uit onderneming"));
}

TEST_F(Indicatie, OwnHome) {
    // No own-home income: nothing of the block.
    P(0, 32) = 1000;
    EXPECT_FALSE(Heeft(Zonder(0), "Eigenwoningforfait"));
    // Income but no home value: the note is an empty line.
    T(501) = 1000;
    A(501) = 1000;
    const TAfdrukOpname op = VangInhoud([] { DrukIndicatieVolgendJaar(0); });
    std::vector<std::string> regels;
    for (const auto& p : op.Paginas)
        for (const AnsiString& r : p.Regels) {
            std::istringstream in(afdrukgolden::ZonderCodes(r));
            std::string t;
            for (std::string w; in >> w;) t += (t.empty() ? "" : " ") + w;
            regels.push_back(t);
        }
    const auto it = std::find(regels.begin(), regels.end(), "Eigenwoningforfait 1.000");
    ASSERT_NE(it, regels.end());
    EXPECT_EQ(*(it + 1), "");
    EXPECT_EQ(*(it + 2), "Aftrekbare kosten eigen woning 0");
    // With a value the note shows it.
    P(0, 31) = 250000;
    EXPECT_TRUE(Heeft(Zonder(0), "(waarde peildatum 01-01-2020 = 250.000)"));
}

TEST_F(Indicatie, PersonalDeductions) {
    // One line: no "+" rule and no joint line.
    IndPartnerVlag = true;
    T(512) = 500;
    T(513) = 500;
    P(0, 54) = 500;
    P(0, 55) = 500;
    EXPECT_EQ(Vanaf(Zonder(0), "Uitgaven voor onderhoudsverplichtingen", 2),
              (S{"Uitgaven voor onderhoudsverplichtingen 500", "Persoonsgebonden aftrek (100%) -500"}));
    // Two lines: the rule and, for partners, the joint amount; only part of it deducted.
    T(507) = 300;
    T(513) = 800;
    P(0, 54) = 800;
    P(0, 55) = 600;
    EXPECT_EQ(
        Vanaf(Zonder(0), "Uitgaven voor onderhoudsverplichtingen", 5),
        (S{"Uitgaven voor onderhoudsverplichtingen 500", "Aftrekbare giften 300", "[+]",
           "Gezamenlijk bedrag persoonsgebonden aftrek 800", "Persoonsgebonden aftrek (100%) (verrekenbaar) -600"}));
}

TEST_F(Indicatie, BoxThreeWithAssetsButNoBasis) {
    P(0, 70) = 40000;
    P(0, 79) = 50000;
    const auto filer = Zonder(0);
    EXPECT_TRUE(Heeft(filer, "Bezittingen per 1-1-2021 40.000"));
    EXPECT_TRUE(Heeft(filer, "Grondslag berekening voordeel sparen en beleggen 0"));
    EXPECT_FALSE(Heeft(filer, "67% van schijf 1"));
    EXPECT_FALSE(Heeft(Zonder(1), "Bezittingen per 1-1-2021"));
    // A basis of which the person has no share: nothing of box 3.
    T(510) = 10000;
    A(510) = 10000;
    EXPECT_TRUE(Heeft(Zonder(0), "67% van schijf 1"));
    EXPECT_FALSE(Heeft(Zonder(1), "Bezittingen per 1-1-2021"));
}

TEST_F(Indicatie, TheTaxComputation) {
    // Only box 1: no total line. No withheld taxes: no balance, only the closing rule.
    P(0, 158) = 5000;
    P(0, 104) = 2000;
    P(0, 122) = 3000;
    auto l = Zonder(0);
    EXPECT_FALSE(Heeft(l, "Totale belasting en premies"));
    EXPECT_EQ(Vanaf(l, "Totale heffingskorting", 4),
              (S{"Totale heffingskorting 2.000", "[-]", "Verschuldigde belasting 3.000", "[=]"}));
    // Two boxes: the total; withheld tax: the balance.
    P(0, 101) = 1000;
    P(0, 103) = 6000;
    P(0, 107) = 2500;
    P(0, 109) = 500;
    l = Zonder(0);
    EXPECT_EQ(Vanaf(l, "Belasting en premies box 1", 4), (S{"Belasting en premies box 1 5.000", "Belasting box 2 1.000",
                                                            "[+]", "Totale belasting en premies 6.000"}));
    EXPECT_EQ(Vanaf(l, "Verschuldigde belasting", 5),
              (S{"Verschuldigde belasting 3.000", "In te houden loonheffing tegenwoordige arbeid 2.500", "[-]",
                 "Saldo 500", "[=]"}));
}

// Every position holds a figure and every condition holds, for both persons of a couple: each line
// finds its position in the block's table (a reserved position would raise), and the foreign-situation
// lines of box 3 stay off, as the block keeps no such value.
TEST_F(Indicatie, EveryLineFindsItsPositionInTheTable) {
    IndPartnerVlag = true;
    for (int p = 0; p < 2; ++p)
        for (int n = 0; n < 200; ++n) P(p, n) = 1000 + 10 * n + p;
    for (int i = 500; i <= 515; ++i) {
        T(i) = 2 * i;
        A(i) = i;
        B(i) = i;
        Pct(i) = 50;
    }
    for (auto& d : IndKortingsdelen)
        for (auto& r : d) r.Totaal = 77;
    for (int p = 0; p < 2; ++p) {
        std::vector<std::string> l;
        ASSERT_NO_THROW(l = Zonder(p)) << p;
        for (const char* regel :
             {"Dit jaar niet gerealiseerd", "Eigenwoningforfait", "Gezamenlijk bedrag persoonsgebonden aftrek",
              "Te verrekenen verlies", "A Totaal grondslagverminderende posten",
              "Aandeel partner in voordeel uit aanmerkelijk belang", "Niet verrekenbaar verlies",
              "Verrekenbare schulden per 1-1-2021", "Aandeel partner in de grondslag", "100% van schijf 3",
              "Restant persoonsgebonden aftrek (verrekenbaar)", "Aftrek in verband met buitenlandse bronbelasting",
              "Totale belasting en premies", "Korting groen beleggen", "Saldo", "Maximaal Zvw-inkomen 2021"})
            EXPECT_TRUE(Heeft(l, regel)) << p << " " << regel;
        EXPECT_FALSE(Heeft(l, "Voordeel sparen en beleggen volgens schijventarief")) << p;
        EXPECT_FALSE(Heeft(l, "In verband met buitenlandse situatie:")) << p;
    }
}

TEST_F(Indicatie, SuffixTexts) {
    Pct(504) = 40;
    EXPECT_EQ(AandeelTekst(0, 504), "");
    IndPartnerVlag = true;
    EXPECT_EQ(AandeelTekst(0, 504), " (40%)");
    EXPECT_EQ(AandeelTekst(1, 504), " (60%)");
    EXPECT_EQ(AandeelTekst(0, 501), " (100%)");
    EXPECT_EQ(AandeelTekst(1, 501), " (0%)");
    EXPECT_EQ(AandeelTekst(2, 504), "");
    EXPECT_EQ(VerrekenbaarTekst(500, 500), "");
    EXPECT_EQ(VerrekenbaarTekst(300, 500), " (verrekenbaar)");
}

TEST_F(Indicatie, APersonOutsideTheContract) {
    EXPECT_THROW(VangInhoud([] { DrukIndicatieVolgendJaar(2); }), rt::ERangeError);
}

}  // namespace
