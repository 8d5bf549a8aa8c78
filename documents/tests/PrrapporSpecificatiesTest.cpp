// The document "Specificaties": its line routine for a value with a share, its box-3 lists, the own-home
// loans of the input printout, the part through the dispatch with the report kind it leaves behind, and
// its goldens. Expected lines worked out by hand from the entered data and the document's description.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "calculation/LeningRegel.h"
#include "calculation/Namenkaart.h"
#include "documents/Documentafdrukken.h"
#include "documents/Prrappor.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/RapportFixture.h"
#include "documents/tests/KorteRegels.h"
#include "platform/rt/Bytes.h"
#include "print/AfdrukOnderdelen.h"
#include "print/InvoerAangifte.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/Specificaties.h"

namespace {

using namespace aangiftefixtures;
using SpecRegels = std::vector<std::string>;

class RapportSpecificaties : public RapportFixture {
protected:
    void SetUp() override {
        RapportFixture::SetUp();
        // The rows the tests add come after none: a printout of a test before may have left its rows.
        WisSpecificaties();
    }
    void TearDown() override {
        WisSpecificaties();
        RapportFixture::TearDown();
    }
    // A collected row as the box-3 collectors leave it.
    static TSpecificatie& Rij(std::initializer_list<std::pair<int, const char*>> Teksten,
                              std::initializer_list<std::pair<int, Int32>> Bedragen, long double P1 = 0,
                              long double P2 = 0) {
        ++SpecAantal;
        TSpecificatie& s = Specificatietabel[static_cast<size_t>(SpecAantal)];
        s = {};
        for (const auto& [i, t] : Teksten) s.Tekst[static_cast<size_t>(i)] = t;
        for (const auto& [k, b] : Bedragen) s.Bedrag[static_cast<size_t>(k)] = b;
        s.Percentage1 = P1;
        s.Percentage2 = P2;
        return s;
    }
    static bool Bevat(const SpecRegels& R, const std::string& Regel) {
        return std::find(R.begin(), R.end(), Regel) != R.end();
    }
};

// ---- the value with its share

TEST_F(RapportSpecificaties, ValueWithPercentage) {
    const struct {
        Int32 A, B;
        long double P, Q;
        const char* Verwacht;
    } gevallen[] = {
        {1000, 1000, 50, 0, "Huis 1.000"},
        {200000, 100000, 50, 0, "Huis 200.000 50,00% 100.000"},
        {200000, 0, 0, 0, "Huis 200.000 0,00% 0"},
        // A partner's share: the share moved to the second percentage, marked with "p".
        {200000, 100000, 0, 50, "Huis 200.000 p 50,00% 100.000"},
        // A damaged percentage prints 0 rather than a wrapped figure.
        {200000, 100000, std::numeric_limits<long double>::infinity(), 0, "Huis 200.000 0,00% 100.000"},
    };
    for (const auto& g : gevallen) {
        WisSpecificaties();
        Rij({{1, "Huis"}}, {{1, g.A}, {2, g.B}}, g.P, g.Q);
        EXPECT_EQ(Als(1, [] { DrukBox3Specificaties("Lijst", 35, 2, 138, 1, 1); }),
                  (SpecRegels{"Lijst", g.Verwacht}))
            << g.A << " " << g.B;
    }
    // The value lands at Kolom4, the full value at Kolom2, the share right-aligned in the twelve between.
    const TAfdrukOpname op = VangInhoud([] { SchrijfWaardeMetPercentage("Huis", 200000, 100000, 50, 0); });
    std::string regel = afdrukgolden::ZonderCodes(op.Achtergebleven.at(0));
    regel.erase(0, e->MargeTekst.size());
    EXPECT_EQ(regel, std::string("Huis") + std::string(42 - 4, ' ') + "    200.000" + "     50,00% " + " " +
                         "    100.000");
}

// ---- the box-3 lists

TEST_F(RapportSpecificaties, ListKinds) {
    // Kind 0: the description in 35 and the second text, amounts at Kolom4 with their total.
    Rij({{1, "Spaarrekening"}, {2, "ING"}}, {{2, 5000}});
    Rij({{1, "Deposito"}}, {{2, 3000}});
    Rij({{1, "Leeg"}}, {});
    EXPECT_EQ(Als(1, [] { DrukBox3Specificaties("Bank- en spaartegoeden, premiedepots in Nederland", 35, 2, 0, 3, 1); }),
              (SpecRegels{"Bank- en spaartegoeden, premiedepots in Nederland", "Spaarrekening ING 5.000",
                          "Deposito 3.000", "+ ---------", "8.000"}));
    // Kind 132: the address lines, the WOZ number beside the second line, the sale.
    WisSpecificaties();
    Rij({{2, "0344000123"}, {3, "15062020"}, {5, "Kerkstraat"}, {6, "7"}, {7, "b"}, {8, "3512 CD"}, {9, "Utrecht"}},
        {{1, 200000}, {2, 100000}, {3, 40000}}, 50);
    EXPECT_EQ(Als(1, [] { DrukBox3Specificaties("Onroerende zaken in Nederland", 35, 2, 132, 1, 1); }),
              (SpecRegels{"Onroerende zaken in Nederland", "Kerkstraat 7b 200.000 50,00% 100.000",
                          "3512 CD Utrecht 0344000123", "Af i.v.m. verkoop op 15-06-2020 -40.000"}));
    // Kind 133 passes no partner's share; without second text the second address line stands alone.
    WisSpecificaties();
    Rij({{5, "Calle Mayor"}, {6, "3"}, {8, "29600"}, {9, "Marbella"}}, {{1, 90000}, {2, 45000}}, 50, 50);
    EXPECT_EQ(Als(1, [] { DrukBox3Specificaties("Onroerende zaken in het buitenland", 35, 2, 133, 1, 1); }),
              (SpecRegels{"Onroerende zaken in het buitenland", "Calle Mayor 3 90.000 50,00% 45.000", "29600 Marbella"}));
    // Kind 138: equal amounts print as one; the second text on a line of its own. No count, no list.
    WisSpecificaties();
    Rij({{1, "Schilderij"}, {2, "Verzameling"}}, {{1, 5000}, {2, 5000}});
    EXPECT_EQ(Als(1, [] { DrukBox3Specificaties("Overige bezittingen", 35, 2, 138, 1, 1); }),
              (SpecRegels{"Overige bezittingen", "Schilderij 5.000", "Verzameling"}));
    EXPECT_TRUE(Als(1, [] { DrukBox3Specificaties("Overige bezittingen", 35, 2, 138, 0, 1); }).empty());
}

TEST_F(RapportSpecificaties, AssetsAndDebtsFollowTheirFlags) {
    BouwP();
    Kaart("3140.00", "A", {{6, 4000}, {8, 4000}}, "Persoonlijke lening");
    RekenAllesDoor();
    const SpecRegels r = Als(1, [] { DrukBezittingenSchulden(0); });
    EXPECT_TRUE(Bevat(r, "Spaarrekening 80.000")) << ::testing::PrintToString(r);
    EXPECT_TRUE(Bevat(r, "Andere schulden")) << ::testing::PrintToString(r);
    // An empty assets flag prints nothing, also with the debts flag set.
    Vraagvlaggen[0][0][32] = false;
    Vraagvlaggen[0][0][33] = true;
    EXPECT_TRUE(Als(1, [] { DrukBezittingenSchulden(0); }).empty());
    // A C return leaves the bank lists and the other debts out.
    Vraagvlaggen[0][0][32] = true;
    IsCBiljet[0] = true;
    const SpecRegels c = Als(1, [] { DrukBezittingenSchulden(0); });
    EXPECT_FALSE(Bevat(c, "Spaarrekening 80.000"));
    EXPECT_FALSE(Bevat(c, "Andere schulden"));
    IsCBiljet[0] = false;
}

// ---- the loans

TEST_F(RapportSpecificaties, LoansOfTheInputPrintout) {
    BouwW();
    {
        // The calculation's notes on the loan left at -1.
        TLeningRegel L{Leningenlijst[0][2]};
        L.ZetTekst(TLeningRegel::Hint, "Vul de postcode in");
    }
    ASSERT_EQ(TLeningRegel{Leningenlijst[0][0]}.Verzendstatus(), 1);
    ASSERT_EQ(TLeningRegel{Leningenlijst[0][2]}.Verzendstatus(), -1);
    const SpecRegels r = Als(4, [] { RubriekDispatcher(146); });
    // Every loan in use, the complete one "In verzending", the one at -1 with its note and without.
    int verzending = 0;
    for (const auto& regel : r) verzending += regel == "In verzending";
    EXPECT_EQ(verzending, 2) << ::testing::PrintToString(r);
    EXPECT_TRUE(Bevat(r, "Vul de postcode in"));
    EXPECT_TRUE(Bevat(r, "Hoofdsom in USD 24.000"));
    // For the print person 1 the partner's own loan.
    TOpvangOpties opties;
    opties.Persoon = 1;
    const auto partner = afdrukgolden::Lijst(VangInhoud(
        [] {
            Rapportsoort = 4;
            RubriekDispatcher(146);
        },
        opties));
    EXPECT_FALSE(afdrukgolden::Heeft(partner, "Omschrijving Lening ouders"));
    EXPECT_TRUE(afdrukgolden::Heeft(partner, "Omschrijving Lening zus")) << ::testing::PrintToString(partner);
    // In the specifications the loan at -1 is listed too, marked with the calculation's note, so that
    // the four loans add up to the total the calculation deducts: debts 40.000 + 20.000 + 5.000 (the
    // incomplete one) + 10.000 (the partner's, qualifying variant) = 75.000, interest 800 + 400 + 100 +
    // 200 = 1.500.
    const SpecRegels s = Als(1, [] { DrukLeningenEigenWoningMetTotaal(0); });
    EXPECT_TRUE(Bevat(s, "Omschrijving Lening vriend")) << ::testing::PrintToString(s);
    EXPECT_TRUE(Bevat(s, "Onjuiste of incomplete gegevens: Vul de postcode in"));
    EXPECT_TRUE(Bevat(s, "Omschrijving Lening ouders"));
    EXPECT_TRUE(Bevat(s, "Totaal schuld 31/12 en rente 75.000 1.500"));
    int leningen = 0;
    for (const auto& regel : s) leningen += regel == "Eigenwoningschuld bij anderen dan administratieplichtigen";
    EXPECT_EQ(leningen, 4);
    // Only the incomplete loan is marked.
    int gemarkeerd = 0;
    for (const auto& regel : s) gemarkeerd += regel.rfind("Onjuiste of incomplete gegevens", 0) == 0;
    EXPECT_EQ(gemarkeerd, 1);
}

// One loan of the person: no total line; in euros no second pair of principal and balance.
TEST_F(RapportSpecificaties, OneLoanHasNoTotal) {
    Lening(0, 1, "Lening ouders", 40000, 800, "EUR");
    BouwP();
    const SpecRegels r = Als(1, [] { DrukLeningenEigenWoningMetTotaal(0); });
    EXPECT_TRUE(Bevat(r, "Eigenwoningschuld en betaalde rente 40.000 800")) << ::testing::PrintToString(r);
    for (const std::string& regel : r) {
        EXPECT_EQ(regel.rfind("Totaal schuld", 0), std::string::npos) << regel;
        EXPECT_EQ(regel.rfind("Hoofdsom in EUR", 0), std::string::npos) << regel;
    }
}

// ---- the dividend tax and the further data

TEST_F(RapportSpecificaties, DividendTaxWithheld) {
    Kaart("2020.00", "A", {{1, 150}}, "Dividend Philips");
    Kaart("2020.00", "A", {{1, 50}}, "Dividend Shell");
    BouwP();
    ASSERT_GT(T(0, 0, 584), 0);
    EXPECT_EQ(Als(1, [] { DrukIngehoudenDividendbelasting(0); }),
              (SpecRegels{"Specificatie ingehouden Nederlandse dividend- en kansspelbelasting", "Dividend Philips 150",
                          "Dividend Shell 50", "+ ---------", "200"}));
    // Not for an M return.
    IsMBiljet[0] = true;
    EXPECT_TRUE(Als(1, [] { DrukIngehoudenDividendbelasting(0); }).empty());
    IsMBiljet[0] = false;
}

TEST_F(RapportSpecificaties, FurtherDataOfThePair) {
    BouwW();
    const int v = Persoonsvariant[0];
    ASSERT_EQ(v, 1);
    const Int32 partnerschap = FiscaalPartnerschap;
    FiscaalPartnerschap = 1;
    PersoonsTekst(0, 10016) = "0104-3112";
    T(v, 0, 417) = 43000;
    T(v, 0, 444) = 43100;
    T(v, 0, 469) = 1;
    PersoonsTekst(0, 10038) = "12032015";
    T(v, 0, 397) = 300;
    T(v, 2, 397) = 1200;
    T(v, 0, 399) = 0;
    T(v, 2, 399) = 500;
    const SpecRegels r = Als(1, [] { DrukOverigeTeVerzenden(0); });
    EXPECT_TRUE(Bevat(r, "Periode huwelijk / samenwonen in 2020 0104-3112")) << ::testing::PrintToString(r);
    EXPECT_TRUE(Bevat(r, "Verzamelinkomen voor heffingskortingen 43.000"));
    // The child without initials: the birth date alone.
    EXPECT_TRUE(Bevat(r, "Geboortedatum kind 12-03-2015"));
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Voorletters kind"));
    // The joint amounts only where the person's own item is positive.
    EXPECT_TRUE(Bevat(r, "Gezamenlijk bedrag betaalde alimentatie 1.200"));
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Gezamenlijk bedrag restant persoonsgebonden aftrek"));
    EXPECT_EQ(r.back(), "Gezamenlijk bedrag betaalde alimentatie 1.200");
    // The partner's threshold income is hers as her own message and the partner part of his send it (26.720, as
    // the golden of this return has it), also for a partner on a foreign form: not the entry of her world
    // computation.
    EXPECT_TRUE(Bevat(r, "Drempelinkomen partner 26.720"));
    IsCofMBiljet[1] = true;
    K(1, 2, 138) = 111;
    EXPECT_TRUE(Bevat(Als(1, [] { DrukOverigeTeVerzenden(0); }), "Drempelinkomen partner 26.720"));
    IsCofMBiljet[1] = false;
    K(1, 2, 138) = 0;
    FiscaalPartnerschap = partnerschap;
}

// ---- the part

TEST_F(RapportSpecificaties, PartFivePrintsThroughTheDispatchAndResetsTheKind) {
    BouwP();
    const TAfdrukOpname op = VangTaak([] { DrukAfdrukOnderdeel(0, 5); });
    const auto r = afdrukgolden::Lijst(op);
    EXPECT_TRUE(Bevat(r, "Bank- en spaartegoeden, premiedepots in Nederland"));
    EXPECT_TRUE(Bevat(r, "Overige te verzenden gegevens"));
    EXPECT_TRUE(op.Achtergebleven.empty());
    EXPECT_EQ(Rapportsoort, 0);
    // A failing part leaves no kind behind either: a person the print framework never hands it.
    Rapportsoort = 0;
    EXPECT_THROW(VangInhoud([] {
                     AfdrukPersoon = 5;
                     SpecificatiesInhoud();
                 }),
                 std::exception);
    AfdrukPersoon = 0;
    EXPECT_EQ(Rapportsoort, 0);
}

// ---- goldens

class SpecificatiesGoldens : public RapportSpecificaties {
protected:
    void Vergelijk(const std::string& Naam, int Persoon) {
        const TAfdrukOpname op = VangTaak([Persoon] { DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), 5); });
        EXPECT_TRUE(op.Achtergebleven.empty());
        const auto map = std::filesystem::path(rt::testpaths::SourceDir()) / "documents" / "tests" / "golden";
        afdrukgolden::VergelijkGolden(Naam, afdrukgolden::Kolomregels(op), map);
        EXPECT_EQ(Rapportsoort, 0);
    }
};

TEST_F(SpecificatiesGoldens, WOfBothPersons) {
    BouwWSpecificaties();
    Vergelijk("specificaties_W", 0);
    Vergelijk("specificaties_W_partner", 1);
}

TEST_F(SpecificatiesGoldens, C) {
    BouwCSpecificaties();
    Vergelijk("specificaties_C", 0);
}

// specificaties_M, worked by hand: the home (250.000 on 1 January) sold on 1 August, the day of emigration,
// so the foreign period (August-December, d = 5 months) gets the correction 250.000 x (5 - c) / 5 with
// c = 8 + 5 - 13 = 0: -250.000. Box 3: 250.000 - 30.846 = 219.154; 72.797 x 1,789 % = 1.302,34 and
// 146.357 x 4,185 % = 6.125,04, together 7.427; the Dutch period's 7/12: 4.332; the other 5/12, 3.095, is
// the correction of the world income. Threshold income 21.000 + 4.332 = 25.332 (also the aggregate
// income): he does not qualify, so his thresholds are worked over his Dutch period, against 25.332, and the
// message sends that; the year's world threshold income 25.332 + 3.095 = 28.427 is no threshold of his (it is
// his income for the credits).
TEST_F(SpecificatiesGoldens, M) {
    BouwMSpecificaties();
    // The assets flag of the person's own entity cleared: the period entities' flags print the lists.
    Vraagvlaggen[static_cast<size_t>(Persoonsvariant[0])][0][32] = false;
    Vergelijk("specificaties_M", 0);
}

}  // namespace
