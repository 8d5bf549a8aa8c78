// Print part 15 "Middeling IB": the averaging computed again and printed, the three-year and two-year tables,
// the star of a negative income, the deduction taxed elsewhere, the birth-date line and bad years.
#include "platform/rt/Cp1252.h"
#include "print/Middelingsafdruk.h"

#include <gtest/gtest.h>

#include <sstream>

#include "print/tests/AfdrukGolden.h"
#include "print/tests/KaderTestHulp.h"
#include "returndata/Middeling.h"

namespace {

using namespace kadertest;
using afdrukgolden::VergelijkGolden;

// Every line of the printout as its visible text.
std::vector<AnsiString> MiddelingRegels(const TAfdrukOpname& Op) {
    std::vector<AnsiString> r;
    for (const auto& p : Op.Paginas)
        for (const AnsiString& l : p.Regels) r.push_back(afdrukgolden::ZonderCodes(l));
    return r;
}

// The amounts after the label on the first line of amounts that starts with it (the euro signs left out).
std::vector<std::string> BedragenNa(const std::vector<AnsiString>& Regels, const std::string& Label) {
    for (const AnsiString& r : Regels) {
        const AnsiString t = TrimSpaties(r);
        if (t.rfind(Label, 0) != 0) continue;
        std::istringstream in(t.substr(Label.size()));
        std::vector<std::string> w;
        for (std::string s; in >> s;)
            if (s != "\x80") w.push_back(s);
        // A heading that begins with the same words is no line of amounts.
        if (!w.empty() && !rt::isDigit(w[0][0]) && w[0][0] != '-' && w[0] != "NIHIL")
            continue;
        return w;
    }
    return {"<no line " + Label + ">"};
}

bool HeeftRegel(const std::vector<AnsiString>& Regels, const std::string& Begin) {
    for (const AnsiString& r : Regels)
        if (TrimSpaties(r).rfind(Begin, 0) == 0) return true;
    return false;
}

using W = std::vector<std::string>;

class Middeling : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        WisMiddelingsjaren();
        RegistreerMiddelingsafdruk();
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10023) = "Utrecht";
        PersoonsTekst(0, 10027) = "15061980";
    }
    void TearDown() override {
        WisMiddelingsjaren();
        KaderTest::TearDown();
    }
    // The years' income, tax paid and deduction taxed elsewhere, as the averaging screen takes them over.
    static void Jaar(int J, Int32 Inkomen, Int32 Belasting, Int32 Elders) {
        MiddelingsElement(J, 0, 1) = Inkomen;
        MiddelingsElement(J, 0, 2) = Belasting;
        MiddelingsElement(J, 0, 3) = Elders;
    }
    // An averaging over 2018-2020 as chosen on the screen.
    static void Gekozen() {
        PersoonsCode(0, 12075) = "d";
        PersoonsItem(0, 6429) = 3;
    }
    static TAfdrukOpname Druk(uint8_t Persoon = 0) {
        return VangTaak([Persoon] { DrukAfdrukOnderdeel(Persoon, 15); });
    }
};

// Three years, 2019 negative, a deduction taxed elsewhere in 2020. Worked by hand:
//  incomes 9000 + 0 (the loss of 3000 counts as nil) + 15000 = 24000, average 8000;
//  tax on 8000: 2018 8000 x 8,9% = 712, 2019 x 9,0% = 720, 2020 x 9,7% = 776, together 2208;
//  premium 8000 x (17,9 + 0,1 + 9,65)% = 2212 each year, together 6636; recomputed 8844;
//  paid 5000 + 1500 + 6000 = 12500; refund 12500 - 8844 - 545 = 3111;
//  after the deduction elsewhere: 3111 x (12500 - 1000) / 12500 = 2862,12 -> 2862.
TEST_F(Middeling, ThreeYearsWithANegativeIncomeAndADeductionTaxedElsewhere) {
    Gekozen();
    Jaar(2018, 9000, 5000, 0);
    Jaar(2019, -3000, 1500, 0);
    Jaar(2020, 15000, 6000, 1000);
    const TAfdrukOpname op = Druk();
    const auto r = MiddelingRegels(op);
    EXPECT_EQ(BedragenNa(r, "2018"), (W{"2019", "2020", "Totaal"}));
    EXPECT_EQ(BedragenNa(r, "Belastbaar inkomen box 1 *"), (W{"9.000", "-3.000", "15.000", "24.000"}));
    EXPECT_EQ(BedragenNa(r, "Belasting en premie"), (W{"5.000", "1.500", "6.000", "12.500"}));
    EXPECT_EQ(BedragenNa(r, "Aftrek elders belast"), (W{"0", "0", "1.000", "1.000"}));
    EXPECT_TRUE(HeeftRegel(r, "* Belastbaar inkomen wordt tbv middeling op ten minste nihil gesteld"));
    EXPECT_EQ(BedragenNa(r, "Gemiddeld inkomen box 1"), (W{"8.000"}));
    EXPECT_EQ(BedragenNa(r, "Inkomstenbelasting"), (W{"712", "720", "776", "2.208"}));
    EXPECT_EQ(BedragenNa(r, "Premie"), (W{"2.212", "2.212", "2.212", "6.636"}));
    EXPECT_EQ(BedragenNa(r, "Herrekend"), (W{"2.924", "2.932", "2.988", "8.844"}));
    EXPECT_EQ(BedragenNa(r, "Voor middeling"), (W{"12.500"}));
    EXPECT_EQ(BedragenNa(r, "Drempel"), (W{"545"}));
    EXPECT_EQ(BedragenNa(r, "Teruggaaf na verrekening aftrek elders belast"), (W{"2.862"}));
    EXPECT_FALSE(HeeftRegel(r, "Geboortedatum"));
    VergelijkGolden(op, "middeling_drie_jaar");
}

// The filer is 65 on 1 January 2018 (born 15-02-1952: 65 years and 10 months, the state-pension age of
// 2017, 65 years and 9 months, reached): the birth date is printed and premium A is not due.
//  tax as above 712 + 720 + 776 = 2208; premium 8000 x (0,1 + 9,65)% = 780 each year, 2340;
//  recomputed 4548; paid 3 x 3000 = 9000; refund 9000 - 4548 - 545 = 3907. No deduction elsewhere.
TEST_F(Middeling, AFilerOfSixtyFiveGetsTheBirthDateLine) {
    PersoonsTekst(0, 10027) = "15021952";
    Gekozen();
    for (int j : {2018, 2019, 2020}) Jaar(j, 8000, 3000, 0);
    const TAfdrukOpname op = Druk();
    const auto r = MiddelingRegels(op);
    EXPECT_EQ(MiddelingsElement(2018, 0, 7), 65);
    EXPECT_TRUE(HeeftRegel(r, "Geboortedatum: 15-02-1952"));
    EXPECT_TRUE(HeeftRegel(r, "Belastbaar inkomen box 1 "));
    EXPECT_FALSE(HeeftRegel(r, "Belastbaar inkomen box 1 *"));
    EXPECT_FALSE(HeeftRegel(r, "* Belastbaar"));
    EXPECT_FALSE(HeeftRegel(r, "Aftrek elders belast"));
    EXPECT_FALSE(HeeftRegel(r, "Teruggaaf na verrekening"));
    EXPECT_EQ(BedragenNa(r, "Premie"), (W{"780", "780", "780", "2.340"}));
    EXPECT_EQ(BedragenNa(r, "Teruggaaf"), (W{"3.907"}));
    VergelijkGolden(op, "middeling_geboortedatum");
}

TEST_F(Middeling, APersonWithoutAveragingPrintsNothingOfItsOwn) {
    for (int j : {2018, 2019, 2020}) Jaar(j, 8000, 3000, 0);
    for (Int32 soort : {0, 1, 4}) {
        PersoonsItem(0, 6429) = soort;
        const TAfdrukOpname op = Druk();
        // The running header is written with the first block; without one no page begins.
        EXPECT_TRUE(op.Paginas.empty()) << soort;
        EXPECT_TRUE(op.Achtergebleven.empty()) << soort;
        // Not computed either.
        EXPECT_EQ(PersoonsItem(0, 6428), 0) << soort;
    }
}

TEST_F(Middeling, TheRemarkComesFirst) {
    Gekozen();
    PersoonsTekst(0, 10140) = "Middeling op verzoek van client";
    const auto r = MiddelingRegels(Druk());
    size_t opmerking = r.size(), kop = r.size();
    for (size_t i = 0; i < r.size(); ++i) {
        if (TrimSpaties(r[i]) == "Middeling op verzoek van client") opmerking = i;
        if (TrimSpaties(r[i]) == "Inkomstenbelasting en premieheffing voor middeling") kop = i;
    }
    ASSERT_LT(opmerking, r.size());
    EXPECT_LT(opmerking, kop);
    // A refund of nil prints the nil text.
    EXPECT_EQ(BedragenNa(r, "Teruggaaf"), (W{"NIHIL"}));
}

// Step 4: the age in the first year from 64 to 67, both included. The ages are the state-pension test's
// figures for 2018 (the age on 1 January, one less for a person below the state-pension age of 2018):
//  15-06-1953: 64 years 6 months, below 65 years 9 months in 2017, so 64 - 1 = 63;
//  15-06-1952: 65 years 6 months, below 65 years 9 months, so 65 - 1 = 64;
//  15-12-1950: 67 years, reached in 2017, so 67;  15-12-1949: 68.
TEST_F(Middeling, TheBirthDateLineFrom64To67) {
    struct Geval {
        const char* geboren;
        Int32 leeftijd;
        bool regel;
    };
    for (const Geval& g :
         {Geval{"15061953", 63, false}, {"15061952", 64, true}, {"15121950", 67, true}, {"15121949", 68, false}}) {
        PersoonsTekst(0, 10027) = g.geboren;
        Gekozen();
        const auto r = MiddelingRegels(Druk());
        EXPECT_EQ(MiddelingsElement(2018, 0, 7), g.leeftijd) << g.geboren;
        EXPECT_EQ(HeeftRegel(r, "Geboortedatum: "), g.regel) << g.geboren;
    }
}

// The two-year table: years in K1 and K2, the totals in K3 with the single amounts, threshold 363.
TEST_F(Middeling, TheTwoYearTableCalledDirectly) {
    PersoonsItem(0, 6428) = 2018;
    Jaar(2018, 10000, 2600, 0);
    Jaar(2019, 12000, 3100, 0);
    for (int e = 4; e <= 6; ++e) {
        MiddelingsElement(2018, 0, e) = 100 * e;
        MiddelingsElement(2019, 0, e) = 110 * e;
    }
    PersoonsItem(0, 6422) = 22000;
    PersoonsItem(0, 6423) = 5700;
    PersoonsItem(0, 6420) = 11000;
    PersoonsItem(0, 6425) = 840;
    PersoonsItem(0, 6426) = 1050;
    PersoonsItem(0, 6427) = 1260;
    PersoonsItem(0, 6421) = 4077;  // 5700 - 1260 - 363
    const TAfdrukOpname op = VangInhoud([] {
        DrukMiddelingTweejarig(0);
        EindeBlok();
    });
    const auto r = MiddelingRegels(op);
    const size_t m = e->MargeTekst.size();
    EXPECT_EQ(BedragenNa(r, "2018"), (W{"2019", "Totaal"}));
    EXPECT_EQ(BedragenNa(r, "Belastbaar inkomen box 1"), (W{"10.000", "12.000", "22.000"}));
    EXPECT_EQ(BedragenNa(r, "Inkomstenbelasting"), (W{"400", "440", "840"}));
    EXPECT_EQ(BedragenNa(r, "Drempel"), (W{"363"}));
    EXPECT_EQ(BedragenNa(r, "Teruggaaf"), (W{"4.077"}));
    // The totals column is K3: the year 2019 ends at K2's last column, "Totaal" and the refund at K3's.
    for (const AnsiString& l : r) {
        const AnsiString t = TrimSpaties(l);
        if (t.rfind("2018", 0) == 0) {
            EXPECT_EQ(l.find("Totaal") + 6, m + 55 + 11 - 1) << l;
            EXPECT_EQ(l.find("2019") + 4, m + 43 + 11 - 1) << l;
        }
        if (t.rfind("Teruggaaf", 0) == 0) {
            EXPECT_EQ(l.size(), m + 55 + 11 - 1) << l;
        }
    }
    VergelijkGolden(op, "middeling_twee_jaar");
}

// The computation sets the kind to three years (the screen keeps no other), so a stored two prints the
// three-year table.
TEST_F(Middeling, AStoredTwoYearKindPrintsThreeYears) {
    PersoonsCode(0, 12075) = "e";
    PersoonsItem(0, 6429) = 2;
    const auto r = MiddelingRegels(Druk());
    EXPECT_EQ(PersoonsItem(0, 6429), 3);
    EXPECT_EQ(BedragenNa(r, "2019"), (W{"2020", "2021", "Totaal"}));
    EXPECT_EQ(BedragenNa(r, "Drempel"), (W{"545"}));
}

// A first year outside the averaging years: the computation puts it back in them; the tables called
// directly read nothing outside them. No line passes the page.
TEST_F(Middeling, YearsOutsideTheAveragingYears) {
    PersoonsItem(0, 6429) = 3;
    PersoonsItem(0, 6428) = 2030;
    PersoonsCode(0, 12075) = "x";
    for (int j = MiddelingEersteJaar; j <= MiddelingLaatsteJaar; ++j) Jaar(j, 999999999, 999999999, 999999999);
    const auto r = MiddelingRegels(Druk());
    EXPECT_EQ(PersoonsItem(0, 6428), 2018);
    EXPECT_EQ(BedragenNa(r, "2018"), (W{"2019", "2020", "Totaal"}));
    for (Int32 jaar : {2030, 2014, -5, 2020}) {
        PersoonsItem(0, 6428) = jaar;
        const TAfdrukOpname op = VangInhoud([] {
            DrukMiddelingDriejarig(0);
            DrukMiddelingTweejarig(0);
            EindeBlok();
        });
        for (const auto& p : op.Paginas)
            for (const AnsiString& l : p.Regels)
                EXPECT_LE(afdrukgolden::ZonderCodes(l).size(), e->MargeTekst.size() + 79) << jaar << ": " << l;
    }
}

}  // namespace
