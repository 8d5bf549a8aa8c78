// Print part 3 "Aandachtspunten" with the allowance explanation, and print part 2 "Notities": goldens of
// a couple filled as the recalculation leaves it, of a single filer after the real recalculation and of
// two page notes; the cases of the checklist, the allowances and the notes; the part inside a combined
// document.
#include "print/Aandachtspunten.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "print/DrukToeslagen.h"
#include "print/Toelichtingen.h"
#include "print/tests/ToelichtingTestHulp.h"

namespace {

using namespace toelichtingtest;

class AandachtspuntenTest : public ToelichtingTest {
protected:
    static Int32& Pb(int p, int item) { return PersoonsItem(p, item); }
    static THeffingskortingRecord& Record(int v, int p) {
        return Kortingstabel[static_cast<size_t>(v)][static_cast<size_t>(p)];
    }
    static bool Bevat(const std::vector<AnsiString>& Regels, std::string_view Tekst) {
        for (const AnsiString& r : Regels)
            if (r.find(Tekst) != AnsiString::npos) return true;
        return false;
    }
    // The checklist points of the filer, their last blank line written out.
    static void Persoon0() {
        DrukAandachtspuntenPersoon(0);
        EindeBlok();
    }
    std::vector<AnsiString> Part(uint8_t Soort) {
        return OpnameRegels(VangTaak([Soort] { DrukAfdrukOnderdeel(0, Soort); }));
    }

    // Fixture D: a filer of 66 and a partner of 70, married all year, filled as the recalculation leaves
    // the figures; the allowances are entered by hand (general code 19 "n"), so the assessment steps the
    // explanation runs first compute from these entries. Worked figures of the filer (variant 1):
    //  general credit: income 31000 (30000 in box 1 and 1000 of world income), phase-out 5.672% x
    //  (31000 - 20711) = 583.59, credit 2711 - 583.59 = 2127.41, of which 1105 applied: split;
    //  earned-income credit: 40000 of work, phase-out 6% x (40000 - 34954) = 302.76, credit 3819 - 302.76
    //  = 3516.24, 1500 applied; the wage tax gave 3600, but the income is above 34954;
    //  combination credit 450.50, 300 applied; the youngest child is 11;
    //  elderly credit: 1622 - 15% x (45000 - 37372) = 477.80, 300 applied;
    //  withholding tax: box 1 with last year's 200 against 150, box 3 with equal last-year amounts;
    //  12 let dwellings worth 2400000: average 200000, ten times 2000000, difference 400000, levy 0.562% =
    //  2248; the Belgian general rule.
    void FixtureD() {
        Persoon(0, "J.", "Jansen", "10051953", "123456782");
        Persoon(1, "M.", "Jansen-de Vries", "02021949", "111222333");
        PartnerAanwezig = 2;
        PartnerSoort = 2;
        PartnerStatus = 2;
        SituatieNummer = 1;
        BerekeningsVariant = {1, 1};
        AowLeeftijd = {66, 70};
        Leeftijd = {66, 70, 0};
        // Filer's credits.
        auto& r = Record(1, 0);
        r[0] = {2127.40792L, 1100.25L, 0, 27.15L, 0, 1000.01L, 0, 0, 0, 0, 1104.2L};
        r[13][0] = 583.59208L;
        r[1] = {3516.24L, 1500, 0, 0, 0, 0, 0, 0, 0, 0, 1499.5L};
        r[15][0] = 302.76L;
        r[3] = {450.5L, 300, 0, 0, 0, 0, 0, 0, 0, 0, 300};
        r[7] = {477.8L, 250, 0, 20, 0, 30, 0, 0, 10, 20, 250};
        const auto I = [](int item) -> Int32& { return T(1, 0, item); };
        I(430) = 30000, I(638) = 31000, I(639) = 1000, I(481) = 1105;
        I(482) = 1500, I(511) = 1500, I(637) = 40000, I(41) = 40000;
        T(0, 0, 47) = 3600;
        I(484) = 300, I(469) = 1;
        Pb(0, 6020) = 11;
        I(417) = 45000, I(488) = 300;
        I(472) = 1, I(489) = 0;
        PersoonsCode(0, 12066) = "j";
        // Losses.
        Pb(0, 6192) = 4600, Pb(0, 6187) = 2500, Pb(0, 6188) = 1000, Pb(0, 6148) = 300;
        I(198) = 800;
        // Withholding tax to offset, boxes 1 and 3, and withheld in box 1.
        I(561) = 120, I(575) = 200, I(550) = 150, I(541) = 300, I(558) = 180, I(555) = 5000, I(538) = 45000,
        I(599) = 9000;
        I(563) = 40, I(577) = 60, I(552) = 60, I(543) = 100, I(560) = 60, I(557) = 2000, I(537) = 3000, I(621) = 600;
        T(0, 0, 571) = 25, T(0, 0, 568) = 325, T(0, 0, 541) = 300;
        // The Belgian general rule.
        PersoonsCode(0, 12107) = "a";
        KopVlag(0, 1) = "j";
        Pb(0, 6433) = 1200;
        I(777) = 8000, I(781) = 7000, I(782) = 2000, I(783) = 5000, I(779) = 300;
        // Partner: no credit blocks, the zero combination credit, income from former employment.
        T(1, 1, 481) = 2711;
        T(1, 1, 469) = 1;
        T(1, 1, 417) = 20000, T(1, 1, 488) = 1622;
        Record(1, 1)[7][0] = 1622;
        T(1, 1, 92) = 15000;
        // Division and suggestion: own amounts 45000 and 20000, own-home income 6000 and deductions
        // 9000 of the pair: all income to the partner (6000 of 6000, 100%), the deductions 9000 - 6000 =
        // 3000 to the filer (0%).
        T(1, 0, 424) = T(1, 2, 424) = 1000;
        T(1, 0, 109) = 45000, T(1, 1, 109) = 20000;
        T(1, 2, 410) = 6000, T(1, 2, 411) = 9000;
        // Allowances entered on the assessment screen.
        AlgemeneCode(11019) = "n";
        AlgemeneCode(11005) = "w";
        Pb(0, 6615) = 45000, Pb(1, 6615) = 20000;
        PersoonsCode(1, 12089) = "v";
        Woonlandfactor[1] = 0.5L;
        // Rent allowance.
        AlgemeneCode(11006) = "j";
        PersoonsTekst(0, 10150) = "10051953", PersoonsTekst(1, 10150) = "02021949";
        Pb(0, 6618) = 18000, Pb(1, 6618) = 9000;
        PersoonsTekst(0, 10032) = "01012000", Pb(0, 6628) = 3000;
        Pb(0, 6613) = 30000, Pb(0, 6614) = 27000;
        HuurtoeslagRecord[1] = 650, HuurtoeslagRecord[2] = 40, HuurtoeslagRecord[3] = 230.5L;
        HuurtoeslagRecord[4] = 690, HuurtoeslagRecord[11] = 215.35L, HuurtoeslagRecord[27] = 220.1L;
        // Child budget: two grandchildren in the household, one turning twelve in June 2021.
        AlgemeneCode(11024) = "j";
        Pb(0, 6625) = 20000, Pb(1, 6625) = 5000;
        PersoonsTekst(0, 10004) = "15062009", PersoonsTekst(1, 10004) = "A.";
        PersoonsTekst(0, 10005) = "20112012", PersoonsTekst(1, 10005) = "B.";
        // Childcare for three of them.
        AlgemeneCode(11008) = "j";
        PersoonsCode(0, 12005) = "j", PersoonsCode(1, 12005) = "n";
        Pb(0, 6634) = 20000, Pb(1, 6634) = 5000;
        Pb(0, 6635) = 120, Pb(1, 6635) = 140;
        KinderopvangTabel[0] = {.UrenOpvangMaand = 100, .KostenUur = 8.5L, .TypeOpvang = "d"};
        KinderopvangTabel[1] = {.UrenOpvangMaand = 60, .KostenUur = 7.0L, .TypeOpvang = "b"};
        KinderopvangTabel[3] = {.UrenOpvangMaand = 40, .KostenUur = 6.0L, .TypeOpvang = "g"};
    }
};

TEST_F(AandachtspuntenTest, GoldenChecklistOfACouple) {
    FixtureD();
    VergelijkGolden("aandachtspunten_d", Part(3));
    EXPECT_EQ(aanroepen, (std::vector<std::string>{"DrukZorgtoeslagVergelijking(0, \"a\")",
                                                   "DrukZorgtoeslagVergelijking(1, \"a\")",
                                                   "DrukKgbVergelijking(2, \"a\")"}));
    // The assessment steps ran: the child budget changes in July 2021, the childcare allowance counted.
    EXPECT_NE(KgbMaandbedragen[12 + 5], KgbMaandbedragen[12 + 6]);
    EXPECT_NE(Pb(0, 6467), 0);
}

// A single filer of 63 without allowance checks, entered as the program does and recalculated: one blank
// line of the allowance explanation stays behind in the block buffer when the job closes.
TEST_F(AandachtspuntenTest, GoldenChecklistOfASingleFilerAfterTheRecalculation) {
    // Born in May 1955: 64 years and 7 months on 1 January, which the credit steps count as 63.
    Persoon(0, "J.", "Jansen", "10051955", "123456782");
    AlgemeneCode(11036) = "4";
    AlgemeneCode(11019) = "n";
    Kaart("0110.00", "A", {{2, 9000}, {3, 41250}}, "Bakkerij Jansen");
    RekenAllesDoor();
    ASSERT_EQ(PersoonLeeftijd[0], 63);
    VergelijkGolden("aandachtspunten_e", Part(3));
    EXPECT_TRUE(aanroepen.empty());
}

// A filer of 63 gets no single-elderly-credit questions, no zero notice for it and no "Vroegere arbeid",
// whatever item 92 holds; from 64 by the partner situation and code 66.
TEST_F(AandachtspuntenTest, TheQuestionsOfTheElderly) {
    struct Geval {
        Int32 Leeftijd, Situatie;
        const char* Code66;
        bool NietBeantwoord, MetJa, Nulmelding, VroegereArbeid;
    } gevallen[] = {
        {63, 2, "", false, false, false, false}, {64, 2, "", true, false, true, true},
        {64, 1, "", false, false, true, true},   {64, 1, "j", false, true, true, true},
        {70, 2, "j", false, false, true, true},  {70, 3, "n", false, false, true, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Leeftijd << " " << g.Situatie << " " << g.Code66);
        AowLeeftijd[0] = g.Leeftijd;
        SituatieNummer = g.Situatie;
        PersoonsCode(0, 12066) = g.Code66;
        T(0, 0, 472) = 1;
        T(0, 0, 489) = 0;
        T(0, 0, 92) = 0;
        const auto regels = AfgedruktTekst(Persoon0);
        EXPECT_EQ(Bevat(regels, "niet beantwoord."), g.NietBeantwoord);
        EXPECT_EQ(Bevat(regels, "met JA beantwoord,"), g.MetJa);
        EXPECT_EQ(Bevat(regels, "Voldoet aan de situatie-voorwaarden voor alleenstaande ouderenkorting,"),
                  g.Nulmelding);
        EXPECT_EQ(Bevat(regels, "Vroegere arbeid"), g.VroegereArbeid);
    }
}

// A withholding-tax box whose last-year amounts are equal prints only the current lines and A, B, C.
TEST_F(AandachtspuntenTest, WithholdingTaxWithEqualLastYearAmounts) {
    T(0, 0, 562) = 30;
    T(0, 0, 576) = T(0, 0, 551) = 70;
    T(0, 0, 542) = 90, T(0, 0, 559) = 60, T(0, 0, 556) = 1000, T(0, 0, 554) = 4000, T(0, 0, 613) = 800;
    const auto regels = AfgedruktTekst(Persoon0);
    EXPECT_FALSE(Bevat(regels, "eerder jaar"));
    EXPECT_TRUE(Bevat(regels, "Te verrekenen bronbelasting box 2"));
    EXPECT_TRUE(Bevat(regels, "Onverrekende bronbelasting box 2"));
    EXPECT_TRUE(Bevat(regels, "B Noemer voor maximering"));
    EXPECT_TRUE(Bevat(regels, "Aftrek altijd maximaal A * C / B"));
    T(0, 0, 576) = 100;
    EXPECT_TRUE(Bevat(AfgedruktTekst(Persoon0),
                      "Onverrekende bronbelasting eerder jaar box 2"));
}

// The zero-credit notice: the conditions are met, the credit came out at zero.
TEST_F(AandachtspuntenTest, TheZeroCreditNotice) {
    struct Geval {
        Int32 Voorwaarde, Korting;
        bool Melding;
    } gevallen[] = {{1, 0, true}, {0, 0, false}, {-1, 0, false}, {1, 5, false}};
    for (const Geval& g : gevallen) {
        T(1, 1, 469) = g.Voorwaarde;
        T(1, 1, 484) = g.Korting;
        const auto regels = AfgedruktTekst([] { DrukKortingNulMelding(1, 1, 469, "combinatiekorting", 484); });
        const std::vector<AnsiString> melding = {"Combinatiekorting", "",
                                                 "Voldoet aan de situatie-voorwaarden voor combinatiekorting,",
                                                 "maar de heffingskorting is nul i.v.m. het inkomen."};
        EXPECT_EQ(regels, g.Melding ? melding : std::vector<AnsiString>{}) << g.Voorwaarde << " " << g.Korting;
    }
    EXPECT_THROW(DrukKortingNulMelding(0, 2, 469, "x", 484), rt::ERangeError);
}

// Without a fiscal partner only the filer's checklist, followed by "Geen fiscale partner.".
TEST_F(AandachtspuntenTest, WithoutAFiscalPartner) {
    Persoon(0, "J.", "Jansen", "10051956", "123456782");
    Persoon(1, "M.", "Vries", "02021972", "111222333");
    const auto regels = AfgedruktTekst([] {
        AandachtspuntenInhoud();
        EindeBlok();
    });
    EXPECT_FALSE(Bevat(regels, "Checklist"));
    EXPECT_FALSE(Bevat(regels, "Vries"));
    EXPECT_TRUE(Bevat(regels, "Geen fiscale partner."));
    EXPECT_TRUE(Bevat(regels, "Naam aangever"));
    // The BSN with its first six digits hidden.
    EXPECT_FALSE(Bevat(regels, "123456782"));
    EXPECT_FALSE(Bevat(regels, "1234.56.782"));
}

// All allowance figures 0: one blank line, and the notice when the allowances are computed from the
// return (general code 19 "j").
TEST_F(AandachtspuntenTest, NoAllowances) {
    for (const char* code19 : {"j", "n"}) {
        SCOPED_TRACE(code19);
        AlgemeneCode(11019) = code19;
        const TAfdrukOpname o = VangInhoud(DrukToeslagen);
        std::vector<AnsiString> achter;
        for (const AnsiString& r : o.Achtergebleven) achter.push_back(TrimSpaties(r));
        EXPECT_TRUE(o.Paginas.empty());
        const std::vector<AnsiString> verwacht =
            std::string_view(code19) == "j"
                ? std::vector<AnsiString>{"", "<L>[Toeslagen berekend met aangiftegegevens]"}
                : std::vector<AnsiString>{""};
        EXPECT_EQ(achter, verwacht);
    }
}

// General code 5: "j" one couple computation, "w" the filer's and then the partner's, "n" only the
// filer's; the comparison blocks follow each computation.
TEST_F(AandachtspuntenTest, TheHealthcareAllowancePartner) {
    struct Geval {
        const char* Code5;
        bool PartnerInkomen, Partnerberekening;
        std::vector<std::string> Aanroepen;
    } gevallen[] = {
        {"j", true, false, {"DrukZorgtoeslagVergelijking(0, \"a\")"}},
        {"w", true, true, {"DrukZorgtoeslagVergelijking(0, \"a\")", "DrukZorgtoeslagVergelijking(1, \"a\")"}},
        {"n", false, false, {"DrukZorgtoeslagVergelijking(0, \"a\")"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Code5);
        AlgemeneCode(11019) = "n";
        AlgemeneCode(11005) = g.Code5;
        Pb(0, 6615) = 30000, Pb(1, 6615) = 15000;
        aanroepen.clear();
        const auto regels = AfgedruktTekst([] {
            DrukToeslagen();
            EindeBlok();
        });
        EXPECT_EQ(Bevat(regels, "Toetsingsinkomen partner"), g.PartnerInkomen);
        EXPECT_EQ(Bevat(regels, "Berekening partner"), g.Partnerberekening);
        EXPECT_EQ(Bevat(regels, "       = 4,14% x 21.431 + 13,55% x (45.000 - 21.431)"),
                  std::string_view(g.Code5) == "j");
        EXPECT_EQ(Bevat(regels, "      = 1,83% x 21.431 + 13,55% x (30.000 - 21.431)"),
                  std::string_view(g.Code5) != "j");
        EXPECT_EQ(aanroepen, g.Aanroepen);
    }
}

// The couple's standard premium when one of them is not insured: twice the insured person's premium.
TEST_F(AandachtspuntenTest, TheCouplesStandardPremiumTwice) {
    AlgemeneCode(11019) = "n";
    AlgemeneCode(11005) = "j";
    Pb(0, 6615) = 30000, Pb(1, 6615) = 15000;
    Pb(0, 6622) = 2;
    PersoonsCode(1, 12089) = "n";  // the partner is not insured: no standard premium of the partner
    const auto regels = AfgedruktTekst([] {
        DrukToeslagen();
        EindeBlok();
    });
    ASSERT_EQ(Pb(0, 6621), 1642);
    ASSERT_EQ(Pb(1, 6621), 0);
    bool gevonden = false;
    for (const AnsiString& r : regels)
        if (r.rfind("Standaardpremie = 2 x 1.642", 0) == 0) {
            gevonden = true;
            EXPECT_EQ(r.substr(r.size() - 5), "3.284");
        }
    EXPECT_TRUE(gevonden);
    EXPECT_TRUE(Bevat(regels, "In verband met niet verzekerd zijn van \xE9\xE9n van beiden"));
    EXPECT_TRUE(Bevat(regels, "Niet verzekerd"));
}

// The childcare allowance numbers the children past records with an allowance only: the second record
// (the first child by its hours, costs of 1 at a rate of 33.3% at this income) gets no allowance, so the
// second and the third printed child both carry the number 2.
TEST_F(AandachtspuntenTest, TheChildNumberAdvancesOnlyPastAnAllowance) {
    AlgemeneCode(11019) = "n";
    AlgemeneCode(11008) = "n";
    PersoonsCode(0, 12005) = "j";
    Pb(0, 6634) = 150000;
    Pb(0, 6635) = 160;
    KinderopvangTabel[0] = {.UrenOpvangMaand = 100, .KostenUur = 8.0L, .TypeOpvang = "d"};
    KinderopvangTabel[1] = {.UrenOpvangMaand = 200, .KostenUur = 0.005L, .TypeOpvang = "d"};
    KinderopvangTabel[2] = {.UrenOpvangMaand = 50, .KostenUur = 7.0L, .TypeOpvang = "b"};
    KinderopvangTabel[4] = {.UrenOpvangMaand = 20, .KostenUur = 6.0L, .TypeOpvang = "h"};
    const auto regels = AfgedruktTekst([] {
        DrukToeslagen();
        EindeBlok();
    });
    ASSERT_EQ(KinderopvangTabel[1].KostenMaand, 1);
    ASSERT_EQ(KinderopvangTabel[1].ToeslagMaand, 0);
    std::vector<AnsiString> kinderen;
    for (const AnsiString& r : regels)
        if (r.rfind("Kind  ", 0) == 0) kinderen.push_back(r.substr(0, r.find("Ingevuld")));
    for (AnsiString& k : kinderen) k = TrimRechts(k);
    EXPECT_EQ(kinderen, (std::vector<AnsiString>{"Kind   1  Dagopvang", "Kind   2  Dagopvang",
                                                 "Kind   2  Buitenschoolse opvang",
                                                 "Kind   3  Gastouder buitenschoolse opvang"}));
}

TEST_F(AandachtspuntenTest, TheCareKindTexts) {
    const std::pair<const char*, const char*> gevallen[] = {{"d", "Dagopvang"},
                                                            {"b", "Buitenschoolse opvang"},
                                                            {"g", "Gastouder dagopvang"},
                                                            {"h", "Gastouder buitenschoolse opvang"},
                                                            {"H", ""},
                                                            {"D", ""},
                                                            {"", ""},
                                                            {"x", ""}};
    for (const auto& [soort, tekst] : gevallen) EXPECT_EQ(OpvangSoortTekst(soort), tekst) << soort;
}

// The child counts per age group of a month, cut to 15 characters; a year or month out of range raises.
TEST_F(AandachtspuntenTest, TheChildrenPerAgeText) {
    KgbKinderAantallen[0][0] = {2, 1, 0};
    KgbKinderAantallen[1][11] = {123456, 7890123, 45};
    EXPECT_EQ(KinderenPerLeeftijdTekst(0, 1), "(2/1/0)");
    EXPECT_EQ(KinderenPerLeeftijdTekst(1, 12), "(123456/7890123");
    EXPECT_THROW(KinderenPerLeeftijdTekst(2, 1), rt::ERangeError);
    EXPECT_THROW(KinderenPerLeeftijdTekst(0, 13), rt::ERangeError);
    EXPECT_THROW(KinderenPerLeeftijdTekst(0, 0), rt::ERangeError);
}

// The child budget's table: January always, then each month whose amount of either year changes.
TEST_F(AandachtspuntenTest, TheChildBudgetMonths) {
    AlgemeneCode(11019) = "n";
    AlgemeneCode(11024) = "n";
    Pb(0, 6625) = 20000;
    PersoonsTekst(0, 10004) = "15062009";  // twelve in June 2021
    const auto regels = AfgedruktTekst([] {
        DrukToeslagen();
        EindeBlok();
    });
    std::vector<AnsiString> maanden;
    bool tabel = false;
    for (const AnsiString& r : regels) {
        if (r.rfind("Vanaf", 0) == 0) {
            tabel = true;
            continue;
        }
        if (tabel && !r.empty()) maanden.push_back(r.substr(0, r.find(' ')));
    }
    EXPECT_EQ(maanden, (std::vector<AnsiString>{"Januari", "Juli"}));
}

// The notes: "Geen notities aanwezig" without any, no job and the form number unchanged; inside a
// composite job the content writes nothing then.
TEST_F(AandachtspuntenTest, NoNotes) {
    const int formulier = e->Formuliernummer;
    const TAfdrukOpname o = VangTaak(DrukNotities);
    EXPECT_TRUE(o.Paginas.empty());
    EXPECT_EQ(e->Formuliernummer, formulier);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Tekst, "Geen notities aanwezig");
    EXPECT_EQ(meldingen[0].Soort, mtInformation);
    EXPECT_EQ(meldingen[0].Knoppen, mbOK);
    EXPECT_TRUE(AfgedruktTekst(NotitiesInhoud).empty());
    EXPECT_EQ(meldingen.size(), 1u);
}

// Two notes, one of which holds a carriage return: its second line prints as two lines; the stored note
// is not changed.
TEST_F(AandachtspuntenTest, GoldenNotes) {
    notities.notities[{"Aangifte", "Loon"}] = {"Jaaropgave nog opvragen.", "Werkgever: Bakkerij\rJansen te Utrecht.",
                                              "Gebeld op 3 maart."};
    notities.notities[{"Persoon", "Aangever"}] = {"Emigreert misschien in 2021."};
    VergelijkGolden("notities", Part(2));
    EXPECT_TRUE(meldingen.empty());
    e->WisKoppen();
    const auto regels = AfgedruktTekst(NotitiesInhoud);
    EXPECT_EQ(regels, (std::vector<AnsiString>{"Aangifte / Loon", "", "Jaaropgave nog opvragen.", "Werkgever: Bakkerij",
                                               "Jansen te Utrecht.", "Gebeld op 3 maart.", "", "", "",
                                               "Persoon / Aangever", "", "Emigreert misschien in 2021."}));
    const std::pair<AnsiString, AnsiString> loon{"Aangifte", "Loon"};
    EXPECT_EQ(notities.notities[loon][1], "Werkgever: Bakkerij\rJansen te Utrecht.");
}

// The notes and the checklist are filer-only parts: asked for the partner nothing is printed.
TEST_F(AandachtspuntenTest, FilerOnlyParts) {
    notities.notities[{"Aangifte", "Loon"}] = {"Jaaropgave nog opvragen."};
    const int formulier = e->Formuliernummer;
    const TAfdrukOpname o = VangTaak([] {
        DrukAfdrukOnderdeel(1, 2);
        DrukAfdrukOnderdeel(1, 3);
    });
    EXPECT_TRUE(o.Paginas.empty());
    EXPECT_EQ(e->Formuliernummer, formulier);
}

// Part 3 inside the combined client document: the two lines it leaves in the block buffer (the allowance
// notice of general code 19) are printed with the next part's first block, at the top of its page before
// its title.
TEST_F(AandachtspuntenTest, InACombinedDocumentTheLastLinesGoOutWithTheNextPart) {
    Persoon(0, "J.", "Jansen", "10051956", "123456782");
    AlgemeneCode(11036) = "4";
    RekenAllesDoor();
    Rapportkeuze.Clear();
    Rapportkeuze.VoegToe("Aandachtspunten", 3);
    Rapportkeuze.VoegToe("Verm.vergelijking", 14);
    const TAfdrukOpname o = VangTaak([] { DrukAfdrukOnderdeel(0, 24); });
    ASSERT_EQ(o.Paginas.size(), 2u);
    EXPECT_TRUE(o.Achtergebleven.empty());
    const auto regel = [](const std::vector<AnsiString>& Regels, std::string_view Tekst) {
        return std::find_if(Regels.begin(), Regels.end(),
                            [&](const AnsiString& r) { return r.find(Tekst) != AnsiString::npos; }) -
               Regels.begin();
    };
    const auto& blad1 = o.Paginas[0].Regels;
    const auto& blad2 = o.Paginas[1].Regels;
    EXPECT_EQ(regel(blad1, "Toeslagen berekend met aangiftegegevens"), static_cast<long>(blad1.size()));
    // Page 2: its header, then the notice, then the capital comparison's title.
    const long notice = regel(blad2, "<L>[Toeslagen berekend met aangiftegegevens]");
    const long titel = regel(blad2, "<T><L>[Verm.vergelijking 2020]");
    ASSERT_LT(notice, static_cast<long>(blad2.size()));
    ASSERT_LT(titel, static_cast<long>(blad2.size()));
    // Only the page header stands above it.
    for (long i = regel(blad2, "Blad:   2") + 1; i < notice; ++i)
        EXPECT_EQ(TrimSpaties(blad2[static_cast<size_t>(i)]), "");
    EXPECT_LT(notice, titel);
}

}  // namespace
