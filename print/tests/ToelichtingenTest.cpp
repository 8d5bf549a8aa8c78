// The explanation blocks of the tax computation: the credits with their split table, the compensation
// rules, the landlord levy and the fiscal-partner situation with its suggestion, with the edge cases of
// each and the bad input that must raise.
#include "print/Toelichtingen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "print/tests/ToelichtingTestHulp.h"

namespace {

using namespace toelichtingtest;

class ToelichtingenTest : public ToelichtingTest {
protected:
    static Int32& I(int item, int p = 0, int v = 0) { return T(v, p, item); }
    static THeffingskortingRecord& Record(int p = 0, int v = 0) {
        return Kortingstabel[static_cast<size_t>(v)][static_cast<size_t>(p)];
    }
    static bool Bevat(const std::vector<AnsiString>& Regels, std::string_view Tekst) {
        for (const AnsiString& r : Regels)
            if (r.find(Tekst) != AnsiString::npos) return true;
        return false;
    }
    // A line left in the block buffer as the capture shows it, without the margin.
    AnsiString Zichtbaar(const AnsiString& Regel) const {
        AnsiString t = Regel;
        if (t.rfind(e->MargeTekst, 0) == 0) t.erase(0, e->MargeTekst.size());
        return TrimRechts(t);
    }
    // The last word of the first line that starts with the label; empty when there is none.
    static AnsiString Waarde(const std::vector<AnsiString>& Regels, std::string_view Label) {
        for (const AnsiString& r : Regels) {
            if (r.rfind(Label, 0) != 0) continue;
            std::istringstream woorden(r.substr(Label.size()));
            std::string w, laatste;
            while (woorden >> w) laatste = w;
            return laatste;
        }
        return {};
    }
    // A filer entered as the person screen does, with the recalculation run.
    void Aangever(const char* Geboren = "15031970") {
        Persoon(0, "J.", "Jansen", Geboren, "123456782");
        AlgemeneCode(11036) = "4";
    }
};

TEST_F(ToelichtingenTest, TheDocumentsNamesAreTheSameRoutines) {
    EXPECT_EQ(&DrukHeffingskortingToelichting, &DrukHeffingskortingen);
    EXPECT_EQ(&DrukCompensatieToelichting, &DrukCompensatieregelingen);
}

// The general credit: no block when item 481 is the maximum; without a phase-out only the heading and
// the standard amount, plus the split when item 481 is below the credit.
TEST_F(ToelichtingenTest, TheGeneralCreditBlock) {
    Record()[0][0] = 2711;
    I(481) = 2711;
    EXPECT_FALSE(Bevat(AfgedruktTekst([] { DrukHeffingskortingen(0, 0); }), "algemene heffingskorting"));

    I(481) = 2000;
    auto regels = AfgedruktTekst([] { DrukHeffingskortingen(0, 0); });
    EXPECT_TRUE(Bevat(regels, "Berekening algemene heffingskorting"));
    EXPECT_EQ(Waarde(regels, "Standaardbedrag algemene heffingkorting"), "2.711");
    EXPECT_FALSE(Bevat(regels, "Grensinkomen voor aftopping"));
    EXPECT_TRUE(Bevat(regels, "Uitsplitsing"));
    EXPECT_EQ(Waarde(regels, "Totaal (eventueel tussentijds afgerond)"), "2.000");

    // A phase-out of 5.672% over 30711 - 20711 = 10000: 567.2, so 2711 - 567.2 = 2143.8; item 481 equal
    // to the credit: no split.
    Record()[0][0] = 2143.8L;
    Record()[13][0] = 567.2L;
    I(481) = 2143;
    I(430) = I(638) = 30711;
    regels = AfgedruktTekst([] { DrukHeffingskortingen(0, 0); });
    EXPECT_EQ(Waarde(regels, "Belastbaar inkomen box 1"), "30.711");
    EXPECT_FALSE(Bevat(regels, "Inkomen voor berekening"));
    EXPECT_EQ(Waarde(regels, "Grensinkomen voor aftopping"), "20.711");
    EXPECT_EQ(Waarde(regels, "Aftopping (5,672% over het verschil)"), "567");
    EXPECT_EQ(Waarde(regels, "Algemene heffingskorting bij inkomen"), "2.143");
    EXPECT_FALSE(Bevat(regels, "Uitsplitsing"));
}

// The split table rounds the applied income tax up ignoring fractions below 0.001 (+ 0.999) and the
// premium total ignoring fractions below 0.0001 (+ 0.9999).
TEST_F(ToelichtingenTest, TheSplitTableRoundsUp) {
    struct Geval {
        long double Ib, Premie;
        const char* AfgerondIb;
        const char* AfgerondPremie;
    } gevallen[] = {{12.0005L, 0.00005L, "12", "0"}, {12.002L, 0.0002L, "13", "1"}, {12, 3, "12", "3"},
                    {0, 2.5L, "0", "3"}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(g.Ib));
        THeffingskortingRecord r{};
        r[1][1] = 100;
        r[1][10] = g.Ib;
        r[1][7] = g.Premie;
        const auto regels = BufferTekst([&] { DrukKortingUitsplitsing("Uitsplitsing", r, 101); });
        ASSERT_EQ(regels.size(), 6u);
        EXPECT_EQ(Waarde(regels, "Uitsplitsing"), "^");
        EXPECT_EQ(Waarde(regels, "IB "), g.AfgerondIb);
        EXPECT_EQ(Waarde(regels, "AOW+Anw+Wlz"), g.AfgerondPremie);
        EXPECT_EQ(Waarde(regels, "Wlz "), "0,00");
    }
}

// The credit and the split table at their columns: the texts right-aligned ending at 41, 53 and 65.
TEST_F(ToelichtingenTest, TheSplitTableColumns) {
    THeffingskortingRecord r{};
    r[0][1] = 1234.5L;
    r[0][10] = 1234.5L;
    r[0][2] = 10;
    r[0][7] = 10;
    const auto regels = BufferTekst([&] { DrukKortingUitsplitsing("Uitsplitsing", r, 100); });
    ASSERT_EQ(regels.size(), 6u);
    // Columns from 1: "Deel" ends at 41, "Toegepast" at 53, "Afgerond ^" at 65.
    EXPECT_EQ(regels[0], "Uitsplitsing" + AnsiString(25, ' ') + "Deel   Toegepast  Afgerond ^");
    EXPECT_EQ(regels[1], "IB" + AnsiString(32, ' ') + "1234,50     1234,50        1235");
    EXPECT_EQ(regels[2], "AOW" + AnsiString(33, ' ') + "10,00       10,00");
    EXPECT_EQ(regels[5], "AOW+Anw+Wlz" + AnsiString(37, ' ') + "10,00          10");
}

// A variant, person or credit kind out of range, and a credit that is not a finite number, raise the
// range error before anything is read outside a table.
TEST_F(ToelichtingenTest, BadInputRaisesTheRangeError) {
    EXPECT_THROW(DrukHeffingskortingen(3, 0), rt::ERangeError);
    EXPECT_THROW(DrukHeffingskortingen(-1, 0), rt::ERangeError);
    EXPECT_THROW(DrukHeffingskortingen(0, 2), rt::ERangeError);
    EXPECT_THROW(DrukCompensatieregelingen(2, false), rt::ERangeError);
    EXPECT_THROW(DrukCompensatieregelingen(-1, true), rt::ERangeError);
    EXPECT_THROW(DrukVerhuurderheffing(8), rt::ERangeError);
    EXPECT_THROW(DrukVerhuurderheffing(-1), rt::ERangeError);
    const THeffingskortingRecord r{};
    EXPECT_THROW(BufferTekst([&] { DrukKortingUitsplitsing("Uitsplitsing", r, 99); }), rt::ERangeError);
    EXPECT_THROW(BufferTekst([&] { DrukKortingUitsplitsing("Uitsplitsing", r, 117); }), rt::ERangeError);
    for (long double fout :
         {std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<long double>::infinity(),
          -std::numeric_limits<long double>::infinity(), 1e12L}) {
        SCOPED_TRACE(static_cast<double>(fout));
        Record() = {};
        Record()[0][0] = fout;
        EXPECT_THROW(VangInhoud([] { DrukHeffingskortingen(0, 0); }), rt::ERangeError);
        Record() = {};
        Record()[1][10] = fout;
        I(482) = 1;
        I(511) = -1;
        EXPECT_THROW(VangInhoud([] { DrukHeffingskortingen(0, 0); }), rt::ERangeError);
        I(482) = I(511) = 0;
    }
}

// The earned-income credit of the wage tax: above the phase-out limit it does not matter; otherwise the
// maximum, with the pension-age line from 64.
TEST_F(ToelichtingenTest, TheWageTaxNote) {
    struct Geval {
        Int32 Arbeid, Leeftijd;
        bool NietVanBelang, Pensioen;
    } gevallen[] = {{40000, 50, true, false}, {34954, 64, false, true}, {20000, 63, false, false},
                    {20000, 66, false, true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Arbeid);
        I(47) = 3000;
        I(482) = 2000;
        I(637) = g.Arbeid;
        I(512) = 2800;
        AowLeeftijd[0] = g.Leeftijd;
        const auto regels = AfgedruktTekst([] { DrukHeffingskortingen(0, 0); });
        EXPECT_EQ(Waarde(regels, "Bij loonheffing toegekende arbeidskorting"), "3.000");
        EXPECT_EQ(Bevat(regels, "is niet van belang, het inkomen uit tegenwoordige"), g.NietVanBelang);
        EXPECT_EQ(Waarde(regels, "arbeid is hoger dan (artikel 8.11 2c):"), g.NietVanBelang ? "34.954" : "");
        EXPECT_EQ(Waarde(regels, "Is hoger dan maximum (artikel 8.11 2.c)"), g.NietVanBelang ? "" : "2.800");
        EXPECT_EQ(Bevat(regels, "(behorende bij de pensioenleeftijd)"), g.Pensioen);
    }
}

// The notice that the combination credit ends next year: the youngest child is 11, and not when the
// partner for part of the year has another youngest child.
TEST_F(ToelichtingenTest, TheCombinationCreditNotice) {
    struct Geval {
        Int32 Leeftijd, Partner;
        const char* Code22;
        bool Melding;
    } gevallen[] = {{11, 0, "", true}, {10, 0, "", false}, {11, 1, "a", false}, {11, 1, "j", true},
                    {11, 2, "a", true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Leeftijd << " " << g.Partner << " " << g.Code22);
        I(484) = 400;
        PersoonsItem(0, 6020) = g.Leeftijd;
        PartnerAanwezig = g.Partner;
        AlgemeneCode(11022) = g.Code22;
        EXPECT_EQ(AnderJongsteKindPartner(), g.Partner == 1 && std::string_view(g.Code22) == "a");
        EXPECT_EQ(Bevat(AfgedruktTekst([] { DrukHeffingskortingen(0, 0); }), "de leeftijd van het jongste kind (=11)."),
                  g.Melding);
    }
}

// The elderly credit only from 64: the phase-out lines when the income exceeds the limit.
// 1622 - 15% x (40000 - 37372) = 1622 - 394.2 = 1227.8.
TEST_F(ToelichtingenTest, TheElderlyCredit) {
    Record()[7][0] = 1227.8L;
    I(417) = 40000;
    I(488) = 1227;
    AowLeeftijd[0] = 63;
    EXPECT_FALSE(Bevat(AfgedruktTekst([] { DrukHeffingskortingen(0, 0); }), "ouderenkorting"));
    AowLeeftijd[0] = 64;
    const auto regels = AfgedruktTekst([] { DrukHeffingskortingen(0, 0); });
    EXPECT_EQ(Waarde(regels, "Standaardbedrag ouderenkorting"), "1.622");
    EXPECT_EQ(Waarde(regels, "Verzamelinkomen"), "40.000");
    EXPECT_EQ(Waarde(regels, "Grensinkomen voor aftopping"), "37.372");
    EXPECT_EQ(Waarde(regels, "Aftopping (15% over het verschil)"), "395");  // 1622 - trunc(1227.8)
    EXPECT_EQ(Waarde(regels, "Ouderenkorting bij inkomen"), "1.227");
    EXPECT_FALSE(Bevat(regels, "Uitsplitsing"));
}

// The three compensation tests, from the answers the return form prints: code 12107 "a" the general and
// "b" also the special Belgian rule, code 12062 "j" the German one; none of them: no block.
TEST_F(ToelichtingenTest, TheCompensationBlocks) {
    struct Geval {
        const char* Code12107;
        const char* Code12062;
        bool Algemeen, Duits, Bijzonder;
    } gevallen[] = {{"a", "", true, false, false}, {"b", "", true, false, true}, {"", "j", false, true, false},
                    {"", "", false, false, false}, {"b", "j", true, true, true}};
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Code12107 << " " << g.Code12062);
        NieuweAangifte();
        Aangever();
        PersoonsCode(0, 12107) = g.Code12107;
        PersoonsCode(0, 12062) = g.Code12062;
        RekenAllesDoor();
        const TCompensatietoetsen t = Compensatietoetsen(0);
        EXPECT_EQ(t.BelgieAlgemeen, g.Algemeen);
        EXPECT_EQ(t.Duitsland, g.Duits);
        EXPECT_EQ(t.BelgieBijzonder, g.Bijzonder);
        const int v = GekozenVariant[0];
        T(v, 0, 779) = 0, T(v, 0, 841) = 0, T(v, 0, 784) = 0;
        PersoonsItem(0, 6433) = 500;
        PersoonsItem(0, 6014) = 700;
        const auto regels = AfgedruktTekst([] { DrukCompensatieregelingen(0, false); });
        EXPECT_EQ(Bevat(regels, "Algemene compensatieregeling Belgi\xEB"), g.Algemeen);
        EXPECT_EQ(Bevat(regels, "Compensatieregeling Duitsland"), g.Duits);
        EXPECT_EQ(Bevat(regels, "Bijzondere compensatieregeling"), g.Bijzonder);
        EXPECT_EQ(Waarde(regels, "Belgische heffing"), g.Algemeen || g.Bijzonder ? "500" : "");
        EXPECT_EQ(Waarde(regels, "Duitse lohnsteuer"), g.Duits ? "700" : "");
        // Only with a refund: nothing while items 779, 841 and 784 are all 0.
        EXPECT_TRUE(AfgedruktTekst([] { DrukCompensatieregelingen(0, true); }).empty());
    }
}

// With the only-with-refund flag the block closes with a rule under the refund; without it, with a blank
// line.
TEST_F(ToelichtingenTest, TheCompensationBlockClosesWithARuleOrABlankLine) {
    Aangever();
    PersoonsCode(0, 12107) = "a";
    RekenAllesDoor();
    const int v = GekozenVariant[0];
    T(v, 0, 779) = 250;
    const auto met = AfgedruktTekst([] { DrukCompensatieregelingen(0, true); });
    const auto zonder = AfgedruktTekst([] { DrukCompensatieregelingen(0, false); });
    ASSERT_FALSE(met.empty());
    ASSERT_FALSE(zonder.empty());
    EXPECT_EQ(TrimSpaties(met.back()), AnsiString(11, '~'));
    EXPECT_EQ(Waarde(met, "Teruggaaf wegens algemene compensatieregeling"), "250");
    // Without the flag the refund line is the last one written (a blank line follows it).
    EXPECT_EQ(Waarde({zonder.back()}, "Teruggaaf wegens algemene compensatieregeling"), "250");
    EXPECT_EQ(met.size(), zonder.size() + 1);
}

// The landlord levy: no rubric feeds its totals (1441 the WOZ value of the let dwellings, 1442 their number), so
// no return has a WOZ value and the block prints nothing, not even the heading, for either person; the levy
// computation does not run, and what the deferment register left in the person's block stays.
TEST_F(ToelichtingenTest, TheLandlordLevy) {
    for (int p = 0; p <= 1; ++p) {
        SCOPED_TRACE(p);
        PersoonsItem(p, 6008) = 99;
        EXPECT_TRUE(AfgedruktTekst([p] { DrukVerhuurderheffing(p); }).empty());
        EXPECT_EQ(PersoonsItem(p, 6008), 99);
    }
}

// The state line of each partnership state; the explanation and the suggestion only for 2 and 3.
TEST_F(ToelichtingenTest, ThePartnershipStates) {
    const char* teksten[] = {"Geen fiscale partner.",
                             "Niet gekozen om als fiscale jaarpartners te worden beschouwd.",
                             "Gehuwden dus fiscale jaarpartners.",
                             "Gekozen voor fiscaal jaarpartnerschap.",
                             "Buitenlandse partners zonder BBP",
                             "Buitenlandse partners zonder BBP",
                             "Buitenlandse partners zonder BBP",
                             ""};
    for (Int32 status = 0; status <= 7; ++status) {
        SCOPED_TRACE(status);
        PartnerStatus = status;
        std::vector<AnsiString> regels;
        for (const AnsiString& r : AfgedruktTekst(DrukFiscalePartnersituatie))
            if (!r.empty()) regels.push_back(r);
        std::vector<AnsiString> verwacht = {"Fiscale partnersituatie"};
        if (*teksten[status]) verwacht.push_back(teksten[status]);
        if (status == 2 || status == 3) {
            verwacht.push_back("Fiscale jaarpartners hebben de mogelijkheid bepaalde posten te");
            verwacht.push_back("verdelen. Bij verschillen in inkomen kan dit voordelig zijn.");
            verwacht.push_back("Als u een verdeling aanbrengt tussen partners in box 1, box 2 of box 3");
            verwacht.push_back("moeten beide partners aangifte doen.");
        }
        EXPECT_EQ(regels, verwacht);
    }
}

// Both persons above 64 or both below 64; an age of exactly 64 belongs to neither group.
TEST_F(ToelichtingenTest, TheSameAgeGroup) {
    struct Geval {
        Int32 A, B;
        bool Zelfde;
    } gevallen[] = {{64, 70, false}, {65, 70, true}, {50, 63, true}, {64, 64, false}, {63, 65, false},
                    {65, 64, false}};
    for (const Geval& g : gevallen) {
        AowLeeftijd = {g.A, g.B};
        EXPECT_EQ(ZelfdeLeeftijdsgroep(), g.Zelfde) << g.A << " " << g.B;
    }
}

// The split suggestion stays in the block buffer: its lines go out with the caller's next block.
// Own amounts 30000 and 28000: the partner gets 2000 of the income part first, then half of the rest.
//  income 6000: 2000 + (6000 - 2000) / 2 = 4000 of 6000 = 66.67%, printed 66;
//  410 = -5000, 411 = 3000: income 0, deductions 3000 + 5000 = 8000; the filer takes 2000 first, the
//  partner half of the other 6000: 3000 of 8000 = 37.5%, printed 37.
TEST_F(ToelichtingenTest, TheSplitSuggestion) {
    struct Geval {
        Int32 Leeftijd0, Leeftijd1, Item410, Item411;
        std::vector<AnsiString> Suggestie;
    };
    const std::vector<AnsiString> slot = {"Deze suggestie verdeelt zodanig dat beide inkomens zoveel mogelijk",
                                          "gebruik maken van de lagere schijven van het schijventarief.",
                                          "Het onderdeel Aanslag/Verdeling bevat een rekentool voor verdeling."};
    const auto met = [&](std::vector<AnsiString> v) {
        v.insert(v.begin(), "Programmasuggestie voor de verdeling van de posten in box 1:");
        v.insert(v.end(), slot.begin(), slot.end());
        for (AnsiString& r : v) r = "<L>[" + r + "]";
        v.insert(v.begin(), "");
        return v;
    };
    const Geval gevallen[] = {
        {65, 70, 6000, 6000, met({"Toerekening aan partner van 66% van de inkomsten ", "uit eigen woning."})},
        {50, 63, -5000, 3000,
         met({"Toerekening aan partner van 37% van de aftrekposten", "van box 1.",
              "Dit geldt ook voor de aftrek eigen woning."})},
        {64, 70, 6000, 6000, {}},
        {65, 70, 0, 0, {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Leeftijd0 << " " << g.Item410 << " " << g.Item411);
        PartnerAanwezig = 2;
        PartnerStatus = 2;
        AowLeeftijd = {g.Leeftijd0, g.Leeftijd1};
        T(1, 0, 109) = 30000;
        T(1, 1, 109) = 28000;
        T(1, 2, 410) = g.Item410;
        T(1, 2, 411) = g.Item411;
        const TAfdrukOpname o = VangInhoud(DrukFiscalePartnersituatie);
        std::vector<AnsiString> achter;
        for (const AnsiString& r : o.Achtergebleven) achter.push_back(Zichtbaar(r));
        EXPECT_EQ(achter, g.Suggestie);
    }
}

// The remarks on the division: the personal deduction and the own-home income taken by the filer alone,
// a division of the substantial-interest income.
TEST_F(ToelichtingenTest, TheDivisionRemarks) {
    PartnerAanwezig = 2;
    PartnerStatus = 3;
    T(1, 0, 424) = T(1, 2, 424) = 1500;
    T(1, 0, 139) = T(1, 2, 139) = 2000;
    T(1, 0, 193) = 100;
    T(1, 2, 193) = 300;
    const auto regels = AfgedruktTekst(DrukFiscalePartnersituatie);
    EXPECT_TRUE(Bevat(regels, "Gekozen voor fiscaal jaarpartnerschap."));
    EXPECT_TRUE(Bevat(regels, "Het totaalbedrag van de persoonsgebonden aftrek wordt door uzelf"));
    EXPECT_TRUE(Bevat(regels, "Het totaalbedrag van de inkomsten uit eigen woning wordt door uzelf"));
    EXPECT_TRUE(Bevat(regels, "U hebt een verdeling aangebracht bij de voordelen uit aanmerkelijk belang."));
}

}  // namespace
