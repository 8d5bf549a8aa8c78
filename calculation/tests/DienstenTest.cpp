#include "calculation/Diensten.h"

#include "calculation/Belastingplicht.h"
#include "calculation/tests/RekenTestHulp.h"
#include "returndata/Persoonsgegevens.h"

namespace {

class DienstenTest : public RekenTest {
protected:
    void SetUp() override {
        RekenTest::SetUp();
        WisInvoer();
        AlgemeneCodes = {};
        GezamenlijkeKeuzeVlag = false;
    }
};

TEST_F(DienstenTest, SplitFollowsTheTakenOverParts) {
    PartnerAanwezig = 2;
    T(1, 2, 139) = -3000;
    T(0, 3, 139) = -1000;  // the part for the partner
    T(1, 2, 363) = 800;
    T(0, 3, 363) = 2000;   // more than there is: limited
    HerberekenNaVerdeling();
    EXPECT_EQ(T(1, 1, 139), -1000);
    EXPECT_EQ(T(1, 0, 139), -2000);
    EXPECT_EQ(T(1, 1, 363), 800);
    EXPECT_EQ(T(1, 0, 363), 0);
}

// The part of the remainder of the personal deductions typed on the split page (6451, taken over into item 399
// of entity 3) goes from the filer's own remainder to the partner's, as the optimiser's part is the partner's
// share less her own: of Jan's 1.200 and Els's 600, 300 to Els leaves Jan 900 and gives Els 900. With none
// typed each keeps his own; a part beyond the filer's remainder moves it all (Jan 0, Els 1.800); a negative
// part goes the other way, at most her remainder (Jan 1.800, Els 0).
TEST_F(DienstenTest, TheRemainderPartMovesThatMuchFromTheFilersOwnRemainderToThePartners) {
    PartnerAanwezig = 2;
    struct Geval {
        Int32 deel, aangever, partner;
    };
    for (const Geval& g : {Geval{300, 900, 900}, Geval{0, 1200, 600}, Geval{5000, 0, 1800}, Geval{-900, 1800, 0}}) {
        SCOPED_TRACE(g.deel);
        T(0, 0, 399) = 1200;
        T(0, 1, 399) = 600;
        T(1, 2, 399) = 1800;
        T(0, 3, 399) = g.deel;
        HerberekenNaVerdeling();
        EXPECT_EQ(T(1, 0, 399), g.aangever);
        EXPECT_EQ(T(1, 1, 399), g.partner);
    }
}

TEST_F(DienstenTest, JointChoice) {
    EXPECT_FALSE(KeuzeMogelijk());
    PartnerAanwezig = 2;
    T(0, 0, 466) = 3;
    EXPECT_TRUE(KeuzeMogelijk());
    BepaalGezamenlijkeKeuze();
    EXPECT_EQ(AlgemeneCode(11002), "j");
    EXPECT_TRUE(GezamenlijkeKeuzeVlag);
    AlgemeneCode(11002) = "n";
    BepaalGezamenlijkeKeuze();
    EXPECT_FALSE(GezamenlijkeKeuzeVlag);
    BereidKeuzeVoor();
    EXPECT_TRUE(GezamenlijkeCijfers);
    HerstelNaKeuze();
    EXPECT_FALSE(GezamenlijkeCijfers);
}

// The choice run puts back what the situation step found: a pair with joint figures keeps them.
TEST_F(DienstenTest, ChoiceRunRestoresTheJointFiguresItFound) {
    for (bool gevonden : {true, false, true}) {
        GezamenlijkeCijfers = gevonden;
        BereidKeuzeVoor();
        EXPECT_TRUE(GezamenlijkeCijfers);
        HerstelNaKeuze();
        EXPECT_EQ(GezamenlijkeCijfers, gevonden);
    }
}

TEST_F(DienstenTest, Box3Inputs) {
    TotaalItem(0, 1475) = 100;
    TotaalItem(0, 1095) = 5;
    TotaalItem(0, 1277) = -40;
    TotaalItem(1, 1475) = 7;
    PersoonsCode(0, 12026) = "j";
    IsCBiljet = {false, true, true};
    IsBuitenlands = {false, true, true};
    PersoonsItem(1, 6045) = 1000;
    PersoonsItem(1, 6047) = 2;
    AndereTariefpercentages[1][0] = 15;
    ZetBox3Posten();
    EXPECT_EQ(T(0, 0, 531), 105);
    EXPECT_EQ(T(0, 0, 578), -40);
    EXPECT_EQ(T(0, 0, 633), 0);
    EXPECT_EQ(T(1, 0, 633), 0);
    EXPECT_EQ(T(0, 1, 531), 0);  // a foreign period: not taken
    EXPECT_EQ(PersoonsCode(0, 12026), "");
    EXPECT_EQ(PersoonsCode(0, 12024), "j");
    EXPECT_EQ(T(1, 3, 590), 1);
    for (int v = 0; v <= 2; ++v) {
        EXPECT_EQ(T(v, 1, 519), 1000);
        EXPECT_EQ(T(v, 1, 521), 150);
    }
    EXPECT_EQ(TotaalItem(1, 1159), 1000);
    AndereTariefpercentages = {};
}

// The child-linked credit (item 469, from code 12065) of partners: only the one with the lower earned
// income (item 637) keeps it; on equal income the older one, by the birth date of the header record.
TEST_F(DienstenTest, AssessmentMethodGivesTheChildCreditToOnePartner) {
    struct Geval {
        bool beide, buitenlands;
        const char *c22, *c17;
        Int32 i466;
        Int32 i637[2];
        const char* geboren[2];
        const char* c12032;  // the filer's: only the year of birth is known
        const char* c12065[2];
        Int32 i467, i464[2], i469[2];
    };
    const Geval gevallen[] = {
        // neither couple flag: both keep what code 12065 gives
        {false, false, "j", "j", 3, {60000, 40000}, {"01011970", "01011972"}, "", {"j", "j"}, 0, {0, 0}, {1, 1}},
        // both qualify: the higher income loses it
        {true, false, "", "", 4, {60000, 40000}, {"01011970", "01011972"}, "", {"j", "j"}, 1, {40000, 60000}, {0, 1}},
        {true, false, "", "", 4, {30000, 40000}, {"01011970", "01011972"}, "", {"j", "j"}, 1, {40000, 30000}, {1, 0}},
        // ... the rule, not the own code, decides: the lower income without the code takes it from the other
        {true, false, "", "", 4, {60000, 40000}, {"01011970", "01011972"}, "", {"j", "n"}, 1, {40000, 60000}, {0, 0}},
        // equal income: the older one keeps it
        {true, false, "", "", 4, {40000, 40000}, {"01011970", "01011972"}, "", {"j", "j"}, 1, {40000, 40000}, {1, 0}},
        {true, false, "", "", 4, {40000, 40000}, {"15061970", "14061970"}, "", {"j", "j"}, 1, {40000, 40000}, {0, 1}},
        // ... born on the same day: the filer gives way
        {true, false, "", "", 4, {40000, 40000}, {"01011970", "01011970"}, "", {"j", "j"}, 1, {40000, 40000}, {0, 1}},
        // ... a year of birth alone ("0000" in the header) counts as earlier in that year
        {true, false, "", "", 4, {40000, 40000}, {"01011970", "01011970"}, "j", {"j", "j"}, 1, {40000, 40000}, {1, 0}},
        // the couple foreign-liability flag: code 22 "j" gives 1; else the choice scheme gives 2, which
        // counts only with code 17 "j"
        {false, true, "j", "", 1, {60000, 40000}, {"01011970", "01011972"}, "", {"j", "j"}, 1, {40000, 60000}, {0, 1}},
        {false, true, "n", "j", 3, {60000, 40000}, {"01011970", "01011972"}, "", {"j", "j"}, 2, {40000, 60000}, {0, 1}},
        {false, true, "n", "n", 3, {60000, 40000}, {"01011970", "01011972"}, "", {"j", "j"}, 2, {0, 0}, {1, 1}},
        {false, true, "", "j", 1, {60000, 40000}, {"01011970", "01011972"}, "", {"j", "j"}, 0, {0, 0}, {1, 1}},
    };
    for (const auto& g : gevallen) {
        WisAangifteWaarden();
        BeideKwalificeren = g.beide;
        BuitenlandsePlichtPaar = g.buitenlands;
        AlgemeneCode(11022) = g.c22;
        AlgemeneCode(11017) = g.c17;
        PersoonsCode(0, 12032) = g.c12032;
        T(1, 0, 466) = g.i466;
        for (int p = 0; p <= 1; ++p) {
            T(1, p, 637) = g.i637[p];
            PersoonsTekst(p, 10027) = g.geboren[p];
            PersoonsCode(p, 12065) = g.c12065[p];
        }
        BepaalAanslagMethode(1);
        for (int p = 0; p <= 1; ++p) {
            SCOPED_TRACE(testing::Message() << "case " << &g - gevallen << " person " << p);
            EXPECT_EQ(T(1, p, 467), g.i467);
            EXPECT_EQ(T(1, p, 464), g.i464[p]);
            EXPECT_EQ(T(1, p, 469), g.i469[p]);
        }
    }
    BeideKwalificeren = BuitenlandsePlichtPaar = false;
}

TEST_F(DienstenTest, WhatIfTests) {
    struct Geval {
        const char *c12073, *c12062;
        Int32 k1301, k1297, p6433, p6014;
        bool a, b;
    };
    const Geval gevallen[] = {
        {"j", "", 10, 0, 1, 0, true, false},
        {"j", "", 10, 0, 0, 0, false, false},
        {"", "j", 0, 5, 0, 1, false, true},
        {"j", "j", 0, 0, 1, 1, false, false},
    };
    for (const auto& g : gevallen) {
        PersoonsCode(0, 12073) = g.c12073;
        PersoonsCode(0, 12062) = g.c12062;
        TotaalItem(0, 1301) = g.k1301;
        TotaalItem(0, 1297) = g.k1297;
        PersoonsItem(0, 6433) = g.p6433;
        PersoonsItem(0, 6014) = g.p6014;
        EXPECT_EQ(MetEnZonderToets(0, 0), g.a);
        EXPECT_EQ(MetEnZonderToets(0, 1), g.b);
    }
    IsCBiljet = {true, false, true};
    PersoonsCode(0, 12073) = "j";
    TotaalItem(0, 1301) = 10;
    PersoonsItem(0, 6433) = 1;
    EXPECT_FALSE(MetEnZonderToets(0, 0));  // a foreign period
    T(1, 0, 682) = 4;
    BerekenMetEnZonder();
    EXPECT_EQ(T(1, 0, 780), 4);
}

}  // namespace

#include "calculation/Namenkaart.h"

namespace {

TEST(Dienstenkaart, OtherNamesReachTheSameState) {
    EXPECT_EQ(&Vraagvlaggen, &BiljetOnderdelen);
    EXPECT_EQ(&Heffingskortingrecord, &Kortingstabel);
    EXPECT_EQ(&PartnerschapStatus, &PartnerStatus);
    EXPECT_EQ(&Persoonsvariant, &BerekeningsVariant);
    EXPECT_EQ(&IsCofMBiljet, &IsBuitenlands);
    EXPECT_EQ(&Premieplichtrecord, &Periodeblok);
    EXPECT_EQ(&Persoonsteksten, &RekenTeksten);
    AlgemeneCode(11040) = "9";
    ControleerAfrondingsgrens();
    EXPECT_EQ(AlgemeneCode(11040), "3");
}

}  // namespace

#include "calculation/AangeverPartner.h"
#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "returndata/AangifteHooks.h"
#include "returndata/Ondernemingen.h"

namespace {

// A whole return entered as the program does: person fields and codes, cards in the card table, then
// the full recalculation from the cards.
class DienstenAangifteTest : public RekenTest {
protected:
    void SetUp() override {
        RekenTest::SetUp();
        RegistreerRekenstaat();
        RegistreerHerberekening();
        NieuweAangifte();
        MaakKaartenbak();
        KaartVulteller = 1;
        Ondernemingen.WisAlles();
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        RegistreerRekenHooks(nullptr);
        HerberekenAangifteHook = nullptr;
        HerberekenNaPersoonswissel = nullptr;
    }
    static void Persoon(int p, const char* geboren) {
        PersoonsTekst(p, 10027) = geboren;
        PersoonsTekst(p, 10001) = p == 0 ? "Jansen" : "Pietersen";
    }
    // A card of `code` for the owner letter with amount slot `slot` = `bedrag`.
    static TKaart& Kaart(const char* code, const char* letter, int slot, Int32 bedrag) {
        TKaartPositie& pos = KaartOp(KaartVulteller++);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = code;
        pos.Kaart.Persoonsletter = letter;
        pos.Kaart.Bedrag[static_cast<std::size_t>(slot)] = bedrag;
        return pos.Kaart;
    }
    static Int32 W(int p, int item) { return T(BerekeningsVariant[p], p, item); }
};

// Married all year with a child of five: wages 60000 and 40000. Only the partner, with the lower
// earned income, gets the income-linked combination credit: 11.45 % of (40000 - 5072) = 3999 is above
// the maximum 2881.
TEST_F(DienstenAangifteTest, ChildCreditGoesToThePartnerWithTheLowerIncome) {
    AlgemeneCode(11036) = "1";
    Persoon(0, "01011970");
    Persoon(1, "01011972");
    PersoonsTekst(0, 10038) = "01052015";  // the youngest child
    Kaart("0110.00", "A", 3, 60000);
    Kaart("0110.00", "E", 3, 40000);
    RekenAllesDoor();
    ASSERT_EQ(BerekeningsVariant[0], 1);
    EXPECT_EQ(W(0, 637), 60000);
    EXPECT_EQ(W(1, 637), 40000);
    EXPECT_EQ(W(0, 469), 0);
    EXPECT_EQ(W(1, 469), 1);
    EXPECT_EQ(W(0, 484), 0);
    EXPECT_EQ(W(1, 484), 2881);
}

// The compensation rules for a resident working in Belgium or Germany. A single filer aged 40, not
// insured in the Netherlands (codes 12014 and 12015 "n"), with wages 100000 of which 80000 were earned
// and taxed abroad (the foreign-income card, country BEL or DEU); foreign tax 36000. Credits are 0 at
// this income.
//
// Box-1 tax on 100000: 34712 x 9.70 % = 3367, 33795 x 37.35 % = 12622, 31493 x 49.50 % = 15589;
// together 31578.
// As entered: exemption for the foreign 80000 of 100000: Trunc(31578 x 0.8 + 0.99) = 25263; no
// premiums; tax owed (777) 31578 - 25263 = 6315.
// General Belgian (A) and German (B) rules: the foreign income taxed here and the person insured:
// premiums 34712 x 27.65 % = 9597; recalculated tax 31578 + 9597 = 41175; refund
// 36000 + 6315 - 41175 = 1140; the assessment 6315 - 1140 = 5175.
// Special Belgian rule (C, with A): recalculated without premiums: 31578; refund
// 36000 + 6315 - 31578 - 1140 (A) = 9597; the assessment 6315 - 1140 - 9597 = -4422.
TEST_F(DienstenAangifteTest, CompensationRulesForIncomeTaxedInBelgiumOrGermany) {
    struct Geval {
        const char *land, *c12107, *c12062;
        Int32 i779, i781, i782, i783, i771, i772;
        Int32 i784, i785, i786, i787;
        Int32 i841, i515, i516, i517;
        Int32 i580, i658;
    };
    const Geval gevallen[] = {
        {"BEL", "a", "", 1140, 41175, 0, 41175, 42315, 41175, 0, 0, 0, 0, 0, 0, 0, 0, 1140, 5175},
        {"BEL", "b", "", 1140, 41175, 0, 41175, 42315, 41175, 9597, 31578, 0, 31578, 0, 0, 0, 0, 10737, -4422},
        {"DEU", "", "j", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1140, 41175, 0, 41175, 1140, 5175},
        // the answer without foreign income of that country: nothing to compensate
        {"DEU", "a", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6315},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.land << " " << g.c12107 << " " << g.c12062);
        WisInvoer();
        LeegKaartenbak();
        KaartVulteller = 1;
        AlgemeneCode(11036) = "4";
        Persoon(0, "01011980");
        PersoonsCode(0, 12014) = "n";
        PersoonsCode(0, 12015) = "n";
        PersoonsCode(0, 12107) = g.c12107;
        PersoonsCode(0, 12062) = g.c12062;
        PersoonsItem(0, 6433) = std::string_view(g.land) == "BEL" ? 36000 : 0;
        PersoonsItem(0, 6014) = std::string_view(g.land) == "DEU" ? 36000 : 0;
        Kaart("0110.00", "A", 3, 100000);
        Kaart("4110.00", "A", 2, 80000).TekstB = g.land;
        RekenAllesDoor();
        EXPECT_EQ(W(0, 602), 31578);
        EXPECT_EQ(W(0, 504), 0);
        EXPECT_EQ(W(0, 546), 25263);  // the tax of the return as entered
        EXPECT_EQ(W(0, 603), 0);
        EXPECT_EQ(W(0, 625), 6315);
        const bool regel = g.i779 + g.i841 != 0;
        EXPECT_EQ(W(0, 777), regel ? 6315 : 0);
        const Int32 items[] = {779, 781, 782, 783, 771, 772, 784, 785, 786, 787, 841, 515, 516, 517};
        const Int32 verwacht[] = {g.i779, g.i781, g.i782, g.i783, g.i771, g.i772, g.i784,
                                  g.i785, g.i786, g.i787, g.i841, g.i515, g.i516, g.i517};
        for (std::size_t k = 0; k < std::size(items); ++k) EXPECT_EQ(W(0, items[k]), verwacht[k]) << items[k];
        // The what-if inputs are back as entered.
        for (int i : {778, 792, 793, 840, 881, 882}) EXPECT_EQ(W(0, i), 0) << i;
        EXPECT_EQ(W(0, 682), 1);
        EXPECT_EQ(W(0, 780), 1);
        EXPECT_EQ(W(0, 580), g.i580);
        EXPECT_EQ(W(0, 658), g.i658);
        // The what-if runs leave nothing behind for the next recalculation.
        const auto eerste = Tabel().w;
        RekenAllesDoor();
        EXPECT_TRUE(Tabel().w == eerste);
    }
}

}  // namespace

#include "calculation/Aanslagstappen.h"

namespace {

// The optimiser's recalculation of a split, on a couple married all year: wages 60000 (filer) and 20000
// (partner), savings 200000 and 40000. Box 3 of the pair: 240000 - 2 x 30846 = 178308, all with the filer
// while no split is entered.
class VerdelingAangifteTest : public DienstenAangifteTest {
protected:
    static void Echtpaar() {
        AlgemeneCode(11036) = "1";
        Persoon(0, "01011970");
        Persoon(1, "01011972");
        Kaart("0110.00", "A", 3, 60000).Omschrijving = "Werkgever";
        Kaart("0110.00", "E", 3, 20000).Omschrijving = "Werkgever";
        Kaart("3010.00", "A", 2, 200000);
        Kaart("3010.00", "E", 2, 40000);
    }
    static Int32 Totaal() { return T(1, 2, 659) + T(1, 2, 593); }
    struct TBeeld {
        std::vector<Int32> Waarden;
        TPersoonsblok Blok;
        bool operator==(const TBeeld&) const = default;
    };
    static TBeeld Beeld() { return {std::vector<Int32>(Tabel().w.begin(), Tabel().w.end()), Persoonsblok}; }
    static void Vergelijk(const TBeeld& a, const TBeeld& b) {
        for (std::size_t i = 0; i < a.Waarden.size(); ++i)
            if (a.Waarden[i] != b.Waarden[i])
                ADD_FAILURE() << "value " << i / 12000 << "/" << i / 1000 % 12 << "/" << i % 1000 + 1 << ": "
                              << a.Waarden[i] << " against " << b.Waarden[i];
        for (int p = 0; p <= 1; ++p)
            for (int i = 0; i < 800; ++i)
                if (a.Blok[p][i] != b.Blok[p][i])
                    ADD_FAILURE() << "person " << p << " item " << 6001 + i << ": " << a.Blok[p][i] << " against "
                                  << b.Blok[p][i];
    }
};

// All with the filer: bracket 1 72797 (savings 48774, investments 24023) and bracket 2 105511 (savings
// 22157, investments 83354); yield 34 + 1268 + 15 + 4401 = 5718, tax 30 % = 1715.
// Half to the partner (share 500): each 89154, bracket 1 as above and bracket 2 16357 (savings 3435,
// investments 12922); yield 34 + 1268 + 2 + 682 = 1986, tax 595 each, 1190 together.
// Both have tax enough for their credits, and box 3 changes neither the box-1 income nor the credits:
// the couple's tax to pay drops by 1715 - 1190 = 525.
TEST_F(VerdelingAangifteTest, SplittingTheBox3BaseLowersTheCouplesTaxByTheBox3Difference) {
    Echtpaar();
    RekenAllesDoor();
    ASSERT_EQ(BerekeningsVariant[0], 1);
    EXPECT_EQ(T(1, 2, 279), 178308);
    EXPECT_EQ(W(0, 280), 5718);
    EXPECT_EQ(W(1, 280), 0);
    EXPECT_EQ(W(0, 621), 1715);
    const Int32 alles = Totaal();

    AlgemeneCode(11045) = "j";
    PersoonsItem(0, 6338) = 500;
    PasVerdelingToe();
    EXPECT_EQ(PersoonsItem(0, 6327), 89154);
    HerberekenAanslagNaVerdeling();
    EXPECT_EQ(W(0, 279), 89154);
    EXPECT_EQ(W(1, 279), 89154);
    EXPECT_EQ(W(0, 280), 1986);
    EXPECT_EQ(W(1, 280), 1986);
    EXPECT_EQ(W(0, 621), 595);
    EXPECT_EQ(W(1, 621), 595);
    EXPECT_EQ(Totaal(), alles - 525);

    // What the full recalculation gives for the same split.
    const TBeeld na = Beeld();
    RekenAllesDoor();
    Vergelijk(na, Beeld());
}

// Every split group, with an own home and tax interest over 13 weeks: the optimiser's recalculation
// leaves the return as the full recalculation from the card table does for the same split.
TEST_F(VerdelingAangifteTest, EachSplitGroupGivesWhatTheFullRecalculationGives) {
    struct Geval {
        int code, aandeel;
        Int32 promille;
    };
    const Geval gevallen[] = {{42, 6335, 1000}, {42, 6335, 300}, {43, 6336, 700}, {45, 6338, 1000},
                              {45, 6338, 250},  {46, 6339, 500}, {44, 6337, 400}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.code << " " << g.promille);
        WisInvoer();
        LeegKaartenbak();
        KaartVulteller = 1;
        AlgemeneCodes = {};
        Echtpaar();
        PersoonsItem(0, 6124) = 13;
        TKaart& woning = Kaart("1110.00", "A", 1, 250000);  // notional rental value 1500
        woning.Bedrag[2] = 100;                              // owned for 100 %
        woning.VeldA = "0101-3112";
        TKaart& lening = Kaart("1150.00", "A", 3, 9000);
        lening.Omschrijving = "Bank";
        lening.TekstB = "L-1";
        RekenAllesDoor();
        AlgemeneCode(11000 + g.code) = "j";
        PersoonsItem(0, g.aandeel) = g.promille;
        PasVerdelingToe();
        HerberekenAanslagNaVerdeling();
        const TBeeld na = Beeld();
        const Int32 totaal = Totaal();
        RekenAllesDoor();
        Vergelijk(na, Beeld());
        EXPECT_EQ(Totaal(), totaal);
    }
}

}  // namespace
