// The report "Rapport": the walker over the code table, the driver with its sub-headings, the part's
// registration and the report kind it leaves behind. Expected lines worked out by hand from the entered
// cards and the report's description.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "calculation/Namenkaart.h"
#include "documents/Documentafdrukken.h"
#include "documents/Prrappor.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/KorteRegels.h"
#include "print/AfdrukOnderdelen.h"
#include "print/InvoerAangifte.h"
#include "print/state/AfdrukStatus.h"
#include "print/tests/AfdrukGolden.h"
#include "returndata/Investeringen.h"
#include "returndata/Specificaties.h"

namespace {

using namespace aangiftefixtures;

class RapportTest : public AangifteFixture {
protected:
    void SetUp() override {
        AangifteFixture::SetUp();
        e->ValutaAfdruk = false;
        RegistreerDocumentAfdrukken();
    }
    void TearDown() override {
        Rapportsoort = 0;
        LetterVoorLetter = false;
        AfdrukPersoon = 0;
        InitPriveInvesteringen();
        InitOndernemingsInvesteringen();
        WisInvesteringsTotalen();
        AangifteFixture::TearDown();
    }
    static bool Bevat(const std::vector<std::string>& R, const std::string& Regel) {
        return std::find(R.begin(), R.end(), Regel) != R.end();
    }
    static size_t Positie(const std::vector<std::string>& R, const std::string& Regel) {
        return static_cast<size_t>(std::find(R.begin(), R.end(), Regel) - R.begin());
    }
    // The lines of a routine printed for a print person, shortened as KorteRegels does.
    static std::vector<std::string> RegelsVoor(int Persoon, const std::function<void()>& Routine) {
        TOpvangOpties opties;
        opties.Persoon = static_cast<uint8_t>(Persoon);
        const TAfdrukOpname op = VangInhoud(Routine, opties);
        std::vector<std::string> uit;
        for (const auto& pagina : op.Paginas)
            for (const AnsiString& r : pagina.Regels) {
                std::istringstream in(afdrukgolden::ZonderCodes(r));
                std::string t;
                for (std::string w; in >> w;) t += (t.empty() ? "" : " ") + w;
                if (!t.empty()) uit.push_back(t);
            }
        return uit;
    }
    static void Vraag(int p, int k, bool Waarde) {
        Vraagvlaggen[static_cast<size_t>(Persoonsvariant[static_cast<size_t>(p)])][static_cast<size_t>(p)]
                    [static_cast<size_t>(k)] = Waarde;
    }
};

// ---- the walker

TEST_F(RapportTest, WalkerPrintsTheScreensOfTheRangeByTheirKind) {
    BouwP();
    const std::vector<std::string> loon = {"Loon en ziektewetuitkeringen", "Loonhef. Loon",
                                           "Bouwbedrijf De Vries 9.000 30.000",
                                           "Stichting Zorg en Welzijn Midden-Ne 3.000 12.000"};
    const auto r = KorteRegels([] { DrukRubrieken(2, 0, "0110.00", "0110.00"); });
    ASSERT_GE(r.size(), loon.size());
    // The generic list keeps the screen's own columns: the wage column "Loon" of "0110.00".
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 4), loon);
    EXPECT_EQ(Rapportsoort, 2);
}

TEST_F(RapportTest, WalkerRangesThatPrintNothing) {
    BouwP();
    const struct {
        int Soort;
        const char *Van, *Tot;
    } gevallen[] = {
        {2, "0109.99", "0110.00"},  // lower code absent
        {2, "0110.00", "0110.99"},  // upper code absent
        {2, "0111.00", "0110.00"},  // upper code before the lower one
        {300, "0100.00", "4200.00"},  // a kind above 255
        {0, "0110.00", "0110.00"},  // a report set without bit 0
    };
    for (const auto& g : gevallen) {
        const auto r = KorteRegels([&] { DrukRubrieken(g.Soort, 0, g.Van, g.Tot); });
        EXPECT_TRUE(r.empty()) << g.Van << ".." << g.Tot << " kind " << g.Soort;
    }
}

TEST_F(RapportTest, WalkerReadsTheReportSetOfTheKind) {
    BouwP();
    Rubriek("0110.00").Rapporten.reset(1);
    EXPECT_TRUE(KorteRegels([] { DrukRubrieken(1, 0, "0110.00", "0110.00"); }).empty());
    EXPECT_FALSE(KorteRegels([] { DrukRubrieken(2, 0, "0110.00", "0110.00"); }).empty());
    // Kind 508 and kind 527 have no printer.
    Rubriek("0110.00").Afdruksoort = 527;
    EXPECT_TRUE(KorteRegels([] { DrukRubrieken(2, 0, "0110.00", "0110.00"); }).empty());
    SchrijfRegel("wacht");
    DrukRubrieken(2, 0, "0500.00", "0500.00");
    EXPECT_EQ(HeapTeller(), 1);
    WisHeap();
}

// Marks with "x": the entries are chosen without the person's own letter, so of an M return only the
// period's cards print.
TEST_F(RapportTest, WalkerMarksXLeaveThePersonLetterOut) {
    BouwM();
    Kaart("0110.00", "A", {{3, 5000}, {2, 1000}}, "Uitzendbureau");
    RekenAllesDoor();
    const auto met = KorteRegels([] { DrukRubrieken(2, 0, "0110.00", "0110.00"); });
    EXPECT_TRUE(afdrukgolden::Heeft(met, "Uitzendbureau"));
    EXPECT_TRUE(afdrukgolden::Heeft(met, "Bouwbedrijf De Vries"));
    Rubriek("0110.00").Kenmerken = "xM";
    const auto zonder = KorteRegels([] { DrukRubrieken(2, 0, "0110.00", "0110.00"); });
    EXPECT_FALSE(afdrukgolden::Heeft(zonder, "Uitzendbureau"));
    EXPECT_TRUE(afdrukgolden::Heeft(zonder, "Bouwbedrijf De Vries"));
}

// ---- column selections

TEST_F(RapportTest, PartnerRemunerationPrintsColumnThreeAndLeavesTheScreenAsItWas) {
    BouwP();
    Kaart("0935.00", "A", {{3, 4000}}, "Meewerkende echtgenote");
    RekenAllesDoor();
    Rubriek("0935.00").AfdrukKolommen = "12";
    const auto r = KorteRegels([] { DrukArbeidsbeloningPartner(0); });
    EXPECT_EQ(r.front(), "In winst verwerkte arbeidsbeloning fiscale partner");
    EXPECT_TRUE(Bevat(r, "Meewerkende echtgenote 4.000")) << ::testing::PrintToString(r);
    EXPECT_EQ(Rubriek("0935.00").AfdrukKolommen, "12");
}

TEST_F(RapportTest, DrukRubriekKolommenSetsTheKindAndPrintsTheSelection) {
    BouwP();
    Rapportsoort = 0;
    // "0111.00" with selection "1": only the withheld tax of the pension.
    const auto r = KorteRegels([] { DrukRubriekKolommen(2, 0, "0111.00", 55, "A", "1"); });
    EXPECT_EQ(Rapportsoort, 2);
    EXPECT_TRUE(Bevat(r, "Pensioenfonds Zorg 1.500")) << ::testing::PrintToString(r);
    EXPECT_TRUE(KorteRegels([] { DrukRubriekKolommen(2, 0, "0111.99", 55, "A", "1"); }).empty());
}

// The report's table of the premiums on taking down the old-age reserve ("0610.40") heads the three amounts it
// prints, in the card box's order (column 4 "ODR voortz.", 1 "ODR staking", 2 "Stakingsw."): the card's total
// has no column and no caption. Three amounts put the first at BedragKolom2 (43), so the line ends at the page's
// 77th column; the amounts and their totals stand under their captions.
TEST_F(RapportTest, TheOldAgeReservePremiumTableHeadsTheAmountsItPrints) {
    BouwWVolledig();  // with a card of 3.000 in column 1
    Kaart("0610.40", "A", {{2, 1500}, {4, 700}}, "Premie bij staking");
    RekenAllesDoor();
    const std::vector<AnsiString> r = afdrukgolden::Kolomregels(VangInhoud([] { DrukRapport(0, 2); }));
    const auto R = [](const char* t) { return AnsiString(11 - std::strlen(t), ' ') + t; };
    const AnsiString Kop = AnsiString(42, ' ') + R("ODR voortz.") + " " + R("ODR staking") + " " + R("Stakingsw.");
    const auto kop = std::find(r.begin(), r.end(), Kop);
    ASSERT_NE(kop, r.end());
    ASSERT_LT(kop + 5, r.end());
    const auto L = [](const char* t) { return AnsiString(t) + AnsiString(42 - std::strlen(t), ' '); };
    EXPECT_EQ(kop[1], L("Premie afneming oudedagsreserve") + R("0") + " " + R("3.000") + " " + R("0"));
    EXPECT_EQ(kop[2], L("Premie bij staking") + R("700") + " " + R("0") + " " + R("1.500"));
    EXPECT_EQ(kop[4], AnsiString(42, ' ') + R("700") + " " + R("3.000") + " " + R("1.500"));
    for (int n = 0; n <= 5; ++n) EXPECT_EQ(kop[n].size(), 77u) << kop[n];
}

// ---- the driver

TEST_F(RapportTest, SubHeadingsFollowTheIncomeTests) {
    BouwP();
    auto r = KorteRegels([] { DrukRapport(0, 2); });
    EXPECT_LT(Positie(r, "Inkomsten uit dienstbetrekking"), Positie(r, "Bouwbedrijf De Vries 9.000 30.000"));
    EXPECT_FALSE(Bevat(r, "Inkomsten uit werkzaamheden"));
    // The items of the test cancel out: no sub-heading, while the screens are still walked.
    T(0, 0, 41) = 100;
    T(0, 0, 42) = -100;
    T(0, 0, 44) = 0;
    T(0, 0, 55) = 0;
    EXPECT_FALSE(HeeftInkomstenDienstbetrekking(0));
    r = KorteRegels([] { DrukRapport(0, 2); });
    EXPECT_FALSE(Bevat(r, "Inkomsten uit dienstbetrekking"));
    EXPECT_TRUE(Bevat(r, "Bouwbedrijf De Vries 9.000 30.000"));
    // A sum beyond 32 bits is no sum of 0.
    T(0, 0, 41) = 2147483647;
    T(0, 0, 42) = 2147483647;
    T(0, 0, 44) = 2;
    EXPECT_TRUE(HeeftInkomstenDienstbetrekking(0));
}

TEST_F(RapportTest, DeductionElsewhereHeadingOnlyWithEntries) {
    BouwP();
    Vraag(0, 56, true);
    auto r = KorteRegels([] { DrukRapport(0, 2); });
    EXPECT_FALSE(Bevat(r, "Aftrek elders belast"));
    Kaart("4140.00", "A", {{3, 1500}}, "Inkomen 2019");
    RekenAllesDoor();
    Vraag(0, 56, true);
    r = KorteRegels([] { DrukRapport(0, 2); });
    const size_t kop = Positie(r, "Aftrek elders belast");
    ASSERT_LT(kop, r.size()) << ::testing::PrintToString(r);
    EXPECT_TRUE(Bevat(r, "Inkomen 2019 1.500"));
    EXPECT_LT(kop, Positie(r, "Inkomen 2019 1.500"));
}

// For an M return the exempt income of "4560.00".."4570.00" is printed and "4200.00" is not; for a C
// return both, and no block "Aftrek elders belast".
TEST_F(RapportTest, ForeignReturnsWalkTheirRanges) {
    BouwM();
    Kaart("4560.00", "A", {{3, 700}}, "Vrijgesteld M");
    Kaart("4200.00", "A", {{1, 900}}, "Conserveren M");
    RekenAllesDoor();
    auto r = KorteRegels([] { DrukRapport(0, 2); });
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Vrijgesteld M")) << ::testing::PrintToString(r);
    EXPECT_FALSE(afdrukgolden::Heeft(r, "Conserveren M"));
    LeegKaartenbak();
    KaartVulteller = 1;
    NieuweAangifte();
    BouwC();
    Kaart("4560.00", "A", {{3, 700}}, "Vrijgesteld C");
    Kaart("4200.00", "A", {{1, 900}}, "Conserveren C");
    RekenAllesDoor();
    Vraag(0, 56, true);
    r = KorteRegels([] { DrukRapport(0, 2); });
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Vrijgesteld C")) << ::testing::PrintToString(r);
    EXPECT_TRUE(afdrukgolden::Heeft(r, "Conserveren C"));
    EXPECT_FALSE(Bevat(r, "Aftrek elders belast"));
}

// ---- the part and the report kind it leaves

TEST_F(RapportTest, PartEightPrintsThroughTheDispatchAndResetsTheKind) {
    BouwP();
    const TAfdrukOpname op = VangTaak([] { DrukAfdrukOnderdeel(0, 8); });
    const auto r = afdrukgolden::Lijst(op);
    EXPECT_TRUE(Bevat(r, "Inkomsten uit dienstbetrekking"));
    EXPECT_TRUE(Bevat(r, "Bank- en spaartegoeden, premiedepots in Nederland"));
    EXPECT_TRUE(op.Achtergebleven.empty());
    EXPECT_EQ(Rapportsoort, 0);
    // A later screen printed through DrukRubriekBlok gets no closing rule of the report.
    const auto later = KorteRegels([] { DrukRubriekBlok(0, "A", "0110.00"); }, TRegelweergave::AlsTeken);
    EXPECT_TRUE(afdrukgolden::Heeft(later, "Bouwbedrijf De Vries")) << ::testing::PrintToString(later);
    for (const std::string& regel : later) EXPECT_EQ(regel.find("~~~"), std::string::npos) << regel;
}

TEST_F(RapportTest, AFailingReportLeavesNoKindAndNoLetterMode) {
    BouwP();
    for (int i = 0; i < 100; ++i) Kaart("3010.00", "A", {{2, 10}}, "Rekening");
    RekenAllesDoor();
    Rapportsoort = 0;
    EXPECT_THROW(VangInhoud(RapportInhoud), std::exception);
    EXPECT_EQ(Rapportsoort, 0);
    EXPECT_FALSE(LetterVoorLetter);
    // A later collection of both persons keeps the card table's order.
    LeegKaartenbak();
    KaartVulteller = 1;
    Kaart("3031.00", "E", {{2, 1}}, "Vordering partner");
    Kaart("3031.00", "A", {{2, 2}}, "Vordering aangever");
    ASSERT_EQ(VerzamelSpecificaties(2, 0, 2, 0, true, false, 0, 99, "3031.00"), 2);
    EXPECT_EQ(Specificatietabel[1].Tekst[1], "Vordering partner");
    EXPECT_EQ(Specificatietabel[2].Tekst[1], "Vordering aangever");
    const auto later = KorteRegels([] { DrukRubriekBlok(0, "E", "3031.00"); }, TRegelweergave::AlsTeken);
    for (const std::string& regel : later) EXPECT_EQ(regel.find("~~~"), std::string::npos) << regel;
}

TEST_F(RapportTest, BoxThreeTablesClearTheLetterModeAfterTheTooManyError) {
    BouwP();
    for (int i = 0; i < 100; ++i) Kaart("3031.00", "A", {{2, 10}}, "Vordering");
    EXPECT_THROW(VangInhoud([] { DrukBox3Tabellen(0, 0, true); }), std::exception);
    EXPECT_FALSE(LetterVoorLetter);
}

// ---- registration

TEST_F(RapportTest, RubricPrintersOfTheInputPrintoutPrintForThePrintPerson) {
    BouwW();
    PersoonsItem(1, 6253) = 500;
    PersoonsItem(1, 6326) = 500;
    PersoonsCode(1, 12018) = "j";
    PersoonsItem(1, 6257) = 300;
    PersoonsItem(1, 6261) = 300;
    PersoonsItem(1, 6259) = 300;
    for (int p = 0; p < 2; ++p) {
        const auto alsRapport = [](int Soort) {
            return [Soort] {
                Rapportsoort = 2;
                RubriekDispatcher(Soort);
            };
        };
        const auto r108 = RegelsVoor(p, alsRapport(108));
        const auto r111 = RegelsVoor(p, alsRapport(111));
        const auto r118 = RegelsVoor(p, alsRapport(118));
        const auto r124 = RegelsVoor(p, alsRapport(124));
        EXPECT_TRUE(r111.empty());
        if (p == 0) {
            EXPECT_TRUE(r108.empty()) << ::testing::PrintToString(r108);
            EXPECT_TRUE(r118.empty());
        } else {
            EXPECT_EQ(r108, (std::vector<std::string>{"Investeringsregelingen", "Research- en developmentaftrek 500"}));
            EXPECT_EQ(r118.front(), "Specificatie priv\xE9gebruik auto onderneming");
            EXPECT_EQ(r124, (std::vector<std::string>{"Wijziging toelaatbare reserves", "Afname egalisatiereserve 300",
                                                      "+ ---------", "Wijziging toelaatbare reserves 300",
                                                      "~~~~~~~~~~~"}));
        }
    }
}

}  // namespace

namespace {

// ---- the report of the fixture returns against its goldens: the printed lines with every blank in place,
// empty lines left out, read line by line against the sections' description when written and their
// amounts against the amount columns.

class RapportGoldens : public RapportTest {
protected:
    void Vergelijk(const std::string& Naam, int Persoon) {
        const TAfdrukOpname op = VangTaak([Persoon] { DrukAfdrukOnderdeel(static_cast<uint8_t>(Persoon), 8); });
        EXPECT_TRUE(op.Achtergebleven.empty());
        const auto map = std::filesystem::path(rt::testpaths::SourceDir()) / "documents" / "tests" / "golden";
        afdrukgolden::VergelijkGolden(Naam, afdrukgolden::Kolomregels(op), map);
        EXPECT_EQ(Rapportsoort, 0);
    }
};

TEST_F(RapportGoldens, P) {
    BouwP();
    Vergelijk("rapport_P", 0);
}

// The filer's profit in rapport_W, worked from the entered data:
//   withdrawals 16.500 (cars: 22 % of 45.000 = 9.900, of 30.000 = 6.600) + 3.875 (living in the premises:
//   1,55 % of 250.000) + 6.000 in cash + 800 in kind = 27.175; with the closing capital 60.000: 87.175;
//   less the opening capital 48.000: 39.175; + tonnage difference 20.124 - investment schemes 5.600 -
//   reserves 600: fiscal profit 53.099; old-age reserve 9,44 % of it: 5.013 (no room, so -5.013);
//   - entrepreneur's deduction 8.730 (7.030 + 1.700) = 44.369; SME exemption 14 %: 6.212; taxable profit
//   38.157. Income before personal deductions 38.157 - 5.677 (home) = 32.480.
//   Gifts: the threshold income of both grows by 38.157 - 20.634 = 17.523 to 74.200, 1 % = 742; ordinary
//   gifts 875 - 742 = 133, with the periodic 2.100: 2.233, taken by the filer; taxable 32.480 - 2.233 =
//   30.247. The partner's report shows the same gifts.
TEST_F(RapportGoldens, WOfBothPersons) {
    BouwWRapport();
    Vergelijk("rapport_W", 0);
    Vergelijk("rapport_W_partner", 1);
}

TEST_F(RapportGoldens, CWithTheProRataAid) {
    BouwCProRata();
    Vergelijk("rapport_C_prorata", 0);
}

TEST_F(RapportGoldens, M) {
    BouwM();
    Kaart("4560.00", "C", {{3, 700}}, "Vrijgestelde uitkering");
    Kaart("4570.00", "C", {{3, 300}}, "Vrijgesteld dividend");
    RekenAllesDoor();
    Vergelijk("rapport_M", 0);
}

}  // namespace
namespace {

// The input printout reaches four sections through the print kinds of their screens: the investment
// schemes with the exemption questions (108), the company car's questions only (118) and the reserves
// without the report's closing rule (124), each under the bold heading with the code and "AANG"; the
// other-income screen (111) adds nothing.
TEST_F(RapportTest, InputPrintoutPrintsTheRegisteredKinds) {
    BouwWRapport();
    const auto r = afdrukgolden::Lijst(VangInhoud(PrintWholeReturn));
    EXPECT_EQ(afdrukgolden::Vanaf(r, "0820.00 Specificatie priv\xE9gebruik", 6),
              (std::vector<std::string>{
                  "0820.00 Specificatie priv\xE9gebruik auto onderneming AANG",
                  "Waren er in het jaar waarover u aangifte doet \xE9\xE9n of meer (bestel)auto's in",
                  "uw onderneming aanwezig? (bijvoorbeeld in eigendom, lease, huur) Ja",
                  "Stonden deze (bestel)auto's in het jaar waarover u aangifte doet",
                  "ook voor priv\xE9ritten ter beschikking? Ja",
                  "0820.10 Specificatie forfaitair priv\xE9-gebruik auto ondernemer AANG"}));
    EXPECT_EQ(afdrukgolden::Vanaf(r, "0950.00 Investeringsregelingen", 3),
              (std::vector<std::string>{"0950.00 Investeringsregelingen AANG",
                                        "Kleinschaligheidsinvesteringsaftrek Nederland dit boekjaar 5.600",
                                        "0950.00 Buiten beschouwing laten van herinvesteringsreserve AANG"}));
    EXPECT_TRUE(afdrukgolden::Heeft(r, "0950.00 Ontheffingsbevoegdheid verplichtingen gerechtigden nalatenschap AANG"));
    // The old-age reserve's addition, 9,44 % of 53.099 rounded up: 5.013, within the room of the own
    // business's capital of 50.000; with it the reserves change by 400 - 1.000 - 5.013 = -5.613.
    EXPECT_EQ(afdrukgolden::Vanaf(r, "0960.00 Wijziging toelaatbare reserves", 7),
              (std::vector<std::string>{"0960.00 Wijziging toelaatbare reserves AANG", "Afname herinvesteringsreserve 400",
                                        "Toevoeging egalisatiereserve -1.000", "Toevoeging oudedagsreserve -5.013", "[+]",
                                        "Wijziging toelaatbare reserves -5.613", "0965.00 Toename oudedagsreserve AANG"}));
    EXPECT_FALSE(afdrukgolden::Heeft(r, "0500.00"));
    EXPECT_EQ(Rapportsoort, 0);
}

}  // namespace
