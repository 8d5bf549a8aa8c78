// The "Aangifte" screen on the product's main form with the full code table: its pages, the steps each page
// runs, the owner letter and the card box, the rubric statuses and the contents list, the two summary
// pages and the contents dialog.
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QLineEdit>
#include <QPushButton>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "calculation/Herberekening.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "foundation/VitUtils.h"
#include "framework/DoosBase.h"
#include "framework/DoosFrame.h"
#include "framework/InfoBar.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitEtiket.h"
#include "framework/VitGevuld.h"
#include "framework/VitHeader.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/FrmDoosZoek.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "mainwindow/VitHoofdFrame.h"
#include "mainwindow/ZelSchermen.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/tests/SubFrmDoosHulp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "returndata/CodeTabel.h"

namespace {

struct SubFrmDoosTest : AangifteSchermTest {
    std::vector<std::string> Spoor;      // the debug trace
    std::vector<std::string> Stappen;    // the steps the spy saw: name and person
    // The calculation as the set-up registered it, given back after a test that stilled it. Taken after the
    // set-up, not when the fixture is made: as the first test of a run, before any main form registered it, the
    // fixture would find none and leave none for the tests after it.
    void (*Herberekening)() = nullptr;

    // The calculation stands still: the state a test sets is not derived again from the person data.
    void Stil() {
        Bespioneer();
        HerberekenAangifteHook = nullptr;
        PersoonsgegevensCompleet = true;
    }
    static void WisKaarten() {
        for (TKaartPositie& K : Kaartenbak) K = TKaartPositie{};
        KaartVulteller = 1;
    }

    void SetUp() override {
        AangifteSchermTest::SetUp();
        Herberekening = HerberekenAangifteHook;
        ZetDebugMeldingSink([this](std::string_view T) { Spoor.emplace_back(T); });
    }
    void TearDown() override {
        HerberekenAangifteHook = Herberekening;
        AangifteSchermTest::TearDown();
    }

    // Every step calls the spy instead of the calculation.
    void Bespioneer() {
        for (std::size_t I = 0; I < AantalSectieStappen; ++I)
            SectieStappen()[I] = [this, I](TSubFrmDoos&, Int32 P) {
                Stappen.push_back(std::string(StapNaam(static_cast<TSectieStap>(I))) +
                                  (P < 0 ? "" : "(" + std::to_string(P) + ")"));
            };
    }
    bool Getraceerd(const std::string& T) const { return std::find(Spoor.begin(), Spoor.end(), T) != Spoor.end(); }
    static TKaartPositie& Kaart(const char* Code, const char* Letter, Int32 Bedrag3 = 0, const char* Merk = "*") {
        TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, Code, Letter);
        EXPECT_NE(K, nullptr);
        K->Status = KaartInGebruik;
        K->Kaart.Omschrijving = "Werkgever";
        K->Kaart.Bedrag[3] = Bedrag3;
        K->Kaart.Conversiemerk = Merk;
        return *K;
    }
    static Int32 Rubriek(const char* Code) {
        for (Int32 R = 1; R <= CodeAantal; ++R)
            if (CodeOp(R).Code == Code) return R;
        return 0;
    }
};

// An Aangifte screen that binds a value label of its own after its card box, as a page with a total under
// its box does: a row the box adds later numbers its cells from the positions after the label.
class TDoosMetLaterLabel : public TSubFrmDoos {
public:
    using TSubFrmDoos::TSubFrmDoos;
    TCalcLabel* Later = nullptr;
    Int32 LaterWaarde = 0;
    void RegistreerControls() override {
        TSubFrmDoos::RegistreerControls();
        if (!Later) Later = vq::create<TCalcLabel>(this, this);
        KoppelCalcLabelGetal(*Later, LaterWaarde);
    }
};

// The Aangifte screen of that class while the guard lives.
struct TAangifteKlasseGuard {
    std::vector<std::pair<AnsiString, TSubFormKlasse>> Oud = ZelSchermKlassen();
    explicit TAangifteKlasseGuard(TSubFormKlasse Klasse) { VervangSchermKlasse(SchermAangifte, std::move(Klasse)); }
    ~TAangifteKlasseGuard() {
        for (auto& [Naam, Klasse] : Oud) VervangSchermKlasse(Naam, Klasse);
    }
};

// ---- the notebook and the page list

TEST_F(SubFrmDoosTest, EveryRubricWithAPageOfItsOwnHasANotebookPageCaptionedWithItsCode) {
    TSubFrmDoos& F = Open();
    ASSERT_EQ(F.awbx->PaginaAantal(), 44);
    EXPECT_EQ(F.awbx->PaginaNaam(0), "Doos");
    int Vast = 0;
    for (Int32 R = 1; R <= CodeAantal; ++R) {
        const TCode& C = CodeOp(R);
        if (C.Paginasoort == 100) continue;
        ++Vast;
        EXPECT_NE(F.RubriekPagina(C.Code), nullptr) << C.Code;
        EXPECT_NE(RubriekPaginaVanSoort(C.Paginasoort), nullptr) << C.Code;
    }
    EXPECT_EQ(Vast, 43);
    // The page list holds the page codes in table order: the shown code, not the card code.
    EXPECT_EQ(F.PaginaAantal(), CodeAantal);
    EXPECT_GE(F.Paginas.indexOf("8001.50"), 0);
    int Keer = 0;
    for (Int32 I = 0; I < F.Paginas.count(); ++I) Keer += F.Paginas[I] == "3060.50";
    EXPECT_EQ(Keer, 1);
}

TEST_F(SubFrmDoosTest, AFixedPageTallerThanThePanelScrollsAndKeepsItsLastRowReachable) {
    TSubFrmDoos& F = Open("0100.00");
    Zel->resize(800, 500);
    vq::processMessages();
    auto* Scroller = F.RubriekPagina("0100.00")->findChild<QScrollArea*>();
    ASSERT_NE(Scroller, nullptr);
    auto* Laatste = F.RubriekPagina("0100.00")->findChild<QWidget*>("LPremieplicht");
    ASSERT_NE(Laatste, nullptr);
    // In the surface that scrolls (below the page's title).
    EXPECT_GE(Scroller->widget()->minimumHeight(),
              Laatste->mapTo(Scroller->widget(), QPoint(0, Laatste->height())).y());
    EXPECT_LT(Scroller->viewport()->height(), Laatste->y() + Laatste->height());
    EXPECT_GT(Scroller->verticalScrollBar()->maximum(), 0);
}

TEST_F(SubFrmDoosTest, ACardRubricShowsPageDoosAndAFixedRubricItsOwnPage) {
    TSubFrmDoos& F = Open("0110.00");
    EXPECT_EQ(F.awbx->currentIndex(), 0);
    EXPECT_EQ(F.HuidigeRubriek.Code, "0110.00");
    Ga("1000.00");
    EXPECT_EQ(F.awbx->ActievePagina(), "1000.00");
    EXPECT_EQ(F.HuidigeRubriek.Paginasoort, 115);
}

// ---- dispatch

TEST_F(SubFrmDoosTest, EachPageKindRunsItsStepsInOrderThenTheCardRecalculationOnce) {
    Open("0110.00");
    Bespioneer();
    const std::string B = "BerekenBoxen", W = "BerekenWinstcorrecties(0)";
    const std::map<std::string, std::vector<std::string>> Verwacht = {
        {"0100.00", {B}}, {"0105.00", {B}}, {"0200.00", {B}}, {"0300.00", {B}}, {"0500.00", {}},
        {"0600.00", {"BerekenLijfrentepremies(0)"}}, {"0601.00", {"BerekenLijfrentepremies(0)"}},
        {"0800.00", {W, "BerekenWinstcorrecties(1)"}},
        {"0805.00", {"RekenJaarstukkenDoor", "BerekenKapitaalsvergelijking(0)"}},
        {"0816.50", {"BerekenGrondNaarPrive(0)"}}, {"0820.00", {W}},
        {"0845.00", {"BerekenVerliesMedegerechtigde(0)"}}, {"0900.00", {W, "BerekenWinstcorrecties(1)"}},
        {"0950.00", {"BerekenWinstPersoon(0)"}}, {"0960.00", {W}}, {"0965.00", {"BerekenOudedagsreserve(0)"}},
        {"0966.00", {"BerekenOudedagsreserve(0)"}}, {"0970.00", {W}}, {"0972.00", {W}}, {"0978.00", {}},
        {"1000.00", {B}}, {"1100.00", {"BerekenEigenWoning"}}, {"1180.00", {"BerekenEigenWoning"}},
        {"1200.00", {"BerekenBijleenregeling"}}, {"1400.00", {"BerekenOnderhoudsverplichtingen"}},
        {"1430.00", {"BerekenZorgkosten"}}, {"1440.00", {"BerekenScholingsuitgaven", "BerekenItem380Reeks(0)"}},
        {"1440.40", {"BerekenScholingsuitgaven", "BerekenItem380Reeks(0)"}}, {"1448.00", {}},
        {"2000.00", {"BerekenBox2"}}, {"2010.00", {"BerekenAanmerkelijkBelangPersoon(0)"}},
        {"2040.00", {B, "BerekenVerliezen"}}, {"3000.00", {"BerekenBox3"}}, {"3800.00", {"HerberekenAangifte"}},
        {"3850.00", {B, "BerekenVerliezen"}}, {"3860.00", {"BerekenRevisierente"}},
        {"4000.00", {"HerberekenAangifte"}}, {"4100.00", {B}}, {"4170.00", {B}}, {"4180.00", {B}}, {"4500.00", {B}},
        {"5000.00", {}}, {"8000.00", {}}, {"0110.00", {}}};
    ASSERT_EQ(Verwacht.size(), 44u);
    for (const auto& [Code, Reeks] : Verwacht) {
        Ga("0110.00");
        Stappen.clear();
        Ga(Code.c_str());
        std::vector<std::string> Alles = Reeks;
        Alles.push_back("CalcDoosLokaal");
        EXPECT_EQ(Stappen, Alles) << Code;
    }
}

TEST_F(SubFrmDoosTest, TheFilerAndPartnerStepsFollowTheCurrentPerson) {
    TSubFrmDoos& F = Open("0110.00");
    PartnerAanwezig = 2;
    Zel->SetHuidigePersoon(1);
    Bespioneer();
    Ga("0965.00");
    EXPECT_EQ(Stappen, (std::vector<std::string>{"BerekenOudedagsreserve(1)", "CalcDoosLokaal"}));
    Stappen.clear();
    Ga("0800.00");
    EXPECT_EQ(Stappen, (std::vector<std::string>{"BerekenWinstcorrecties(0)", "BerekenWinstcorrecties(1)",
                                                 "CalcDoosLokaal"}));
    (void)F;
}

TEST_F(SubFrmDoosTest, AnUnknownPageKindTracesAndStillRecalculatesTheCards) {
    Open("0110.00");
    const Int32 R = Rubriek("0200.00");
    ASSERT_GT(R, 0);
    const std::uint8_t Oud = CodeOp(R).Paginasoort;
    CodeOp(R).Paginasoort = 113;
    Bespioneer();
    Spoor.clear();
    Ga("0200.00");
    CodeOp(R).Paginasoort = Oud;
    EXPECT_EQ(Stappen, std::vector<std::string>{"CalcDoosLokaal"});
    EXPECT_TRUE(Getraceerd("Calculatie verre functie niet geimplementeerd!"));
    EXPECT_TRUE(Getraceerd("Koppeling verre functie niet geimplementeerd!"));
}

// ---- the two recalculations

TEST_F(SubFrmDoosTest, AWageCardReachesLoonOnTheOverviewThroughTheFullRecalculation) {
    TSubFrmDoos& F = Open("0110.00");
    Kaart("0110.00", "A", 30000);
    Ga("0100.00");
    TCalcLabel* Loon = Kind<TCalcLabel>("clLoonA");
    ASSERT_NE(Loon, nullptr);
    EXPECT_EQ((*Waardetabel)(0, 0, 50), 30000);
    EXPECT_NE(vq::ansi(Loon->text()).find("30.000"), std::string::npos) << vq::ansi(Loon->text());
    (void)F;
}

// ---- owner letter and card box

TEST_F(SubFrmDoosTest, PersonAndVariantChooseTheOwnerLetterAndTheCardsOfTheBox) {
    TSubFrmDoos& F = Open("0110.00");
    Stil();
    PartnerAanwezig = 2;
    // Both persons are foreign taxpayers with a Dutch period: the rubric offers "NLD periode".
    IsMBiljet = {true, true, true};
    IsBuitenlands = {true, true, true};
    Kaart("0110.00", "A", 100);
    Kaart("0110.00", "E", 200);
    Kaart("0110.00", "C", 300);
    Ga("0110.00");
    // Each period as picked on its tab (until one is picked, the rubric opens on the Dutch period).
    Zel->VariantGekozen = true;
    struct Geval {
        std::uint8_t Persoon, Variant;
        const char* Letter;
        Int32 Bedrag;  // the one card shown
    };
    for (const Geval& G : {Geval{0, 0, "A", 100}, Geval{1, 0, "E", 200}, Geval{0, 4, "C", 300},
                           Geval{1, 4, "G", 0}}) {
        Zel->SetHuidigePersoon(G.Persoon);
        Zel->SetHuidigeVariant(G.Variant);
        F.Herbouw();
        vq::processMessages();
        EXPECT_EQ(F.Kenmerk, G.Letter);
        EXPECT_EQ(F.Doos->Persoonsletter(), G.Letter);
        Int32 Gevuld = 0, Bedrag = 0;
        for (TKaartPositie* K : F.Doos->Lijst())
            if (K && K->Kaart.Bedrag[3] != 0) {
                ++Gevuld;
                Bedrag = K->Kaart.Bedrag[3];
            }
        EXPECT_EQ(Gevuld, G.Bedrag ? 1 : 0) << G.Letter;
        EXPECT_EQ(Bedrag, G.Bedrag) << G.Letter;
    }
}

TEST_F(SubFrmDoosTest, F4SwitchesToThePartnerAndTheLetterFollows) {
    TSubFrmDoos& F = Open("0110.00");
    Stil();
    PartnerAanwezig = 2;
    F.WisselPersoon();
    vq::processMessages();
    EXPECT_EQ(Zel->HuidigePersoon, 1);
    EXPECT_EQ(F.Kenmerk, "E");
}

TEST_F(SubFrmDoosTest, AnInvalidVariantRaisesTheBobErrorThroughTheUpdateCycle) {
    TSubFrmDoos& F = Open("0110.00");
    Zel->SetHuidigeVariant(1);
    try {
        F.Herbouw();
        ADD_FAILURE() << "no error";
    } catch (const EVitFouten& E) {
        EXPECT_STREQ(E.what(), "Foutieve BoB in BepaalKenmerk");
    }
    Zel->SetHuidigeVariant(0);
}

TEST_F(SubFrmDoosTest, ACardBoxLabelIsBoundOnlyForWholeNumberKindsAndItemsOfTheAmountTables) {
    TSubFrmDoos& F = Open("0110.00");
    TCalcLabel L(&F);
    Spoor.clear();
    struct Geval {
        std::uint16_t Item;
        TvalType Soort;
        bool Gebonden;
    };
    for (const Geval& G : {Geval{999, valInt, false}, Geval{1801, valInt, false}, Geval{1000, valInt, true},
                           Geval{1800, valPosInt, true}, Geval{1200, valJaarInt, true},
                           Geval{1200, valTekst, false}}) {
        Int32* V = F.KoppelDoosCalcLbl(&L, G.Item, G.Soort);
        EXPECT_EQ(V != nullptr, G.Gebonden) << G.Item;
        if (V) {
            EXPECT_EQ(V, &TotaalItem(0, G.Item));
        }
    }
    EXPECT_TRUE(Getraceerd("KoppelDoosCalcLbl: rare validatie: valTekst"));
    // The partner in the Dutch period reads table 1 + 4.
    PartnerAanwezig = 2;
    Zel->SetHuidigePersoon(1);
    Zel->SetHuidigeVariant(4);
    EXPECT_EQ(F.KoppelDoosCalcLbl(&L, 1001, valInt), &TotaalItem(5, 1001));
    Zel->SetHuidigeVariant(0);
}

// ---- statuses and the contents list

TEST_F(SubFrmDoosTest, TheRubricStatusMarksTheFirstAllowedRubricOfActiveCards) {
    TSubFrmDoos& F = Open("0100.00");
    const Int32 R = Rubriek("0110.00");
    const Int32 R2 = Rubriek("0110.10");
    ASSERT_GT(R, 0);
    struct Geval {
        const char* Letter;
        const char* Merk;
        std::int16_t Status;
        Int32 Aangever, Partner;
    };
    struct Toestaan {
        bool Buitenlands, NLDPeriode;
    };
    const Toestaan Alles{true, true}, Niets{false, false};
    for (const auto& [G, T] : {std::pair{Geval{"A", "*", KaartInGebruik, 6, 0}, Niets},
                               std::pair{Geval{"B", "*", KaartInGebruik, 6, 0}, Alles},
                               std::pair{Geval{"C", "*", KaartInGebruik, 6, 0}, Alles},
                               std::pair{Geval{"E", "*", KaartInGebruik, 0, 6}, Niets},
                               std::pair{Geval{"G", "*", KaartInGebruik, 0, 6}, Alles},
                               // A letter the situation does not allow marks nothing.
                               std::pair{Geval{"C", "*", KaartInGebruik, 0, 0}, Niets},
                               std::pair{Geval{"F", "*", KaartInGebruik, 0, 0}, Niets},
                               std::pair{Geval{"A", "", KaartInGebruik, 0, 0}, Alles},
                               std::pair{Geval{"A", "*", KaartNieuw, 0, 0}, Alles}}) {
        IsBuitenlands = {T.Buitenlands, T.Buitenlands, false};
        IsMBiljet = {T.NLDPeriode, T.NLDPeriode, false};
        WisKaarten();
        PartnerAanwezig = 2;
        TotaalItem(0, 1001) = 0;
        TKaartPositie& K = Kaart("0110.00", G.Letter, 0, G.Merk);
        K.Status = G.Status;
        F.BepaalRubriekStatus();
        const TRubriekStatus& St = F.Rubrieken[static_cast<std::size_t>(R - 1)];
        EXPECT_EQ(St.StatusAangever, G.Aangever) << G.Letter << G.Merk << G.Status;
        EXPECT_EQ(St.StatusPartner, G.Partner) << G.Letter << G.Merk << G.Status;
        EXPECT_EQ(F.Rubrieken[static_cast<std::size_t>(R2 - 1)].StatusAangever, 0);
    }
}

TEST_F(SubFrmDoosTest, CardsOfAnUnknownCodeOrBeyondAFullTableMarkNothing) {
    TSubFrmDoos& F = Open("0100.00");
    Kaart("9999.99", "A");
    F.BepaalRubriekStatus();
    F.VulInhoudslijst();
    for (const TRubriekStatus& St : F.Rubrieken) EXPECT_NE(St.StatusAangever, 6);
    // A fill counter at the table's limit reads no card beyond the table.
    WisKaarten();
    Kaartenbak.back().Status = KaartInGebruik;
    Kaartenbak.back().Kaart.KaartCode = "0110.00";
    Kaartenbak.back().Kaart.Persoonsletter = "A";
    Kaartenbak.back().Kaart.Conversiemerk = "*";
    KaartVulteller = KaartenbakCapaciteit + 5;
    F.BepaalRubriekStatus();
    EXPECT_EQ(F.Rubrieken[static_cast<std::size_t>(Rubriek("0110.00") - 1)].StatusAangever, 6);
    WisKaarten();
}

TEST_F(SubFrmDoosTest, AmountsGiveFiveAndWithoutAPartnerThePartnersStatusesStay) {
    TSubFrmDoos& F = Open("0100.00");
    const Int32 R = Rubriek("0110.00");
    PartnerAanwezig = 0;
    F.Rubrieken[static_cast<std::size_t>(R - 1)].StatusPartner = 6;
    TotaalItem(0, 1001) = 5;  // the rubric's third column item
    F.BepaalRubriekStatus();
    EXPECT_EQ(F.Rubrieken[static_cast<std::size_t>(R - 1)].StatusAangever, 5);
    EXPECT_EQ(F.Rubrieken[static_cast<std::size_t>(R - 1)].StatusPartner, 6);
    TotaalItem(0, 1001) = 0;
}

TEST_F(SubFrmDoosTest, ARubricWithVariantLettersReadsTheForeignTotalsOfAForeignPerson) {
    TSubFrmDoos& F = Open("0100.00");
    const Int32 R = Rubriek("0110.00");  // variant letters "M"
    struct Geval {
        Int32 Persoon;
        bool Buitenlands;
        Int32 Tabel;
    };
    for (const Geval& G : {Geval{0, false, 0}, Geval{0, true, 6}, Geval{1, true, 7}, Geval{1, false, 1}}) {
        for (auto& T : Totaaltabel) T.fill(0);
        IsBuitenlands = {};
        IsBuitenlands[static_cast<std::size_t>(G.Persoon)] = G.Buitenlands;
        TotaalItem(G.Tabel, 1002) = 1;
        EXPECT_TRUE(F.RubriekHeeftBedragen(R, G.Persoon)) << G.Tabel;
        TotaalItem(G.Tabel, 1002) = 0;
        TotaalItem(G.Tabel == G.Persoon ? 6 + G.Persoon : G.Persoon, 1002) = 1;
        EXPECT_FALSE(F.RubriekHeeftBedragen(R, G.Persoon)) << G.Tabel;
    }
    for (auto& T : Totaaltabel) T.fill(0);
}

TEST_F(SubFrmDoosTest, TheContentsLineShowsCardsBeforeAmountsByteForByte) {
    TSubFrmDoos& F = Open("0100.00");
    const Int32 R = Rubriek("0110.00");
    Kaart("0110.00", "A", 10);
    TotaalItem(0, 1001) = 10;   // filer: cards and amounts: "c"
    TotaalItem(1, 1001) = 20;   // partner: amounts only: "*"
    F.VulInhoudslijst();
    const rt::StringList& L = InhoudAangifteLijst();
    ASSERT_EQ(L.count(), CodeAantal);
    EXPECT_EQ(L[R - 1], " c * 0110.00  Loon en ziektewetuitkeringen");
    EXPECT_EQ(L[0], "     0100.00  Overzicht inkomen");
    for (auto& T : Totaaltabel) T.fill(0);
}

// ---- the header: almanac line, person tabs, remark

TEST_F(SubFrmDoosTest, TheInfoLineShowsTheAlmanacReferenceOrNothing) {
    Open("0110.00");
    auto* Balk = dynamic_cast<TInfoBar*>(Zel->InfoBalk.data());
    ASSERT_NE(Balk, nullptr);
    EXPECT_EQ(Balk->Melding(), "Almanak 8.3, 8.4");
    Ga("0100.00");
    EXPECT_EQ(Balk->Melding(), "");
    // A reference of one character 0 is empty too.
    const Int32 R = Rubriek("0200.00");
    CodeOp(R).AlmanakVerwijzing = AnsiString(1, '\0');
    Ga("0200.00");
    EXPECT_EQ(Balk->Melding(), "");
}

TEST_F(SubFrmDoosTest, TheTitleAndTheNotSentPictureStandInTheHeaderOfThePageShown) {
    TSubFrmDoos& F = Open("0100.00");
    const Int32 Kaarten = Rubriek("0110.00");
    ASSERT_EQ(CodeOp(Kaarten).Paginasoort, 100);
    const Int32 Was = CodeOp(Kaarten).InAangifte;
    CodeOp(Kaarten).InAangifte = 0;
    Ga("0110.00");
    ASSERT_NE(F.imNietVerzonden, nullptr);
    EXPECT_EQ(F.imNietVerzonden->parentWidget(), F.GeefKopParent());
    EXPECT_TRUE(F.imNietVerzonden->isVisible());
    EXPECT_FALSE(F.imNietVerzonden->pixmap().isNull());
    EXPECT_EQ(vq::ansi(F.imNietVerzonden->toolTip()), "Niet in elektronische aangifte");
    EXPECT_EQ(F.LTitel->parentWidget(), F.GeefKopParent());
    EXPECT_TRUE(F.LTitel->isVisible());
    EXPECT_NE(F.LTitel->Caption().find(CodeOp(Kaarten).Titel), AnsiString::npos) << F.LTitel->Caption();
    CodeOp(Kaarten).InAangifte = Was;
    // A fixed page keeps its own title; the picture moves to its header and shows by that rubric's flag.
    const Int32 Vast = Rubriek("0200.00");
    const Int32 VastWas = CodeOp(Vast).InAangifte;
    CodeOp(Vast).InAangifte = 0;
    Ga("0200.00");
    EXPECT_EQ(F.imNietVerzonden->parentWidget(), F.GeefKopParent());
    EXPECT_TRUE(F.imNietVerzonden->isVisible());
    EXPECT_NE(F.LTitel->parentWidget(), F.GeefKopParent());
    CodeOp(Vast).InAangifte = VastWas;
    Ga("0100.00");
    EXPECT_EQ(F.imNietVerzonden->isVisible(), CodeOp(Rubriek("0100.00")).InAangifte == 0);
    Ga("0110.00");
    EXPECT_EQ(F.imNietVerzonden->isVisible(), Was == 0);
}

TEST_F(SubFrmDoosTest, ARefusedScreenTabPutsTheSelectionBackOnTheScreenShown) {
    TSubFrmDoos& F = Open("0100.00");
    Stil();
    auto* Kop = dynamic_cast<TVitHeader*>(Zel->Header.data());
    ASSERT_NE(Kop, nullptr);
    const auto Tab = [Kop](const char* Naam) -> TTabBox* {
        for (const auto& B : Kop->TabBoxen())
            if (B->Caption == Naam) return B.get();
        return nullptr;
    };
    ASSERT_NE(Tab(SchermAanslagen), nullptr);
    // As when the personal data were complete at the last header refresh.
    std::vector<AnsiString> Geen;
    Kop->ZetUitgeschakeldeTabs(&Geen);
    ASSERT_TRUE(Tab(SchermAanslagen)->Enabled);
    // Without complete personal data the assessments screen is refused.
    PersoonsgegevensCompleet = false;
    const TTabBox& B = *Tab(SchermAanslagen);
    QTest::mouseClick(Kop, Qt::LeftButton, {}, QPoint(B.Left + B.Width / 2, B.Top + B.Height / 2));
    vq::processMessages();
    EXPECT_EQ(Zel->HuidigeSubForm, &F);
    EXPECT_EQ(Kop->ActiveTab(), SchermAangifte);
    EXPECT_TRUE(Tab(SchermAangifte)->Selected);
    EXPECT_FALSE(Tab(SchermAanslagen)->Selected);
}

TEST_F(SubFrmDoosTest, ThePersonTabsAreHiddenOnTheOverviewPagesAndFollowThePartnerElsewhere) {
    TSubFrmDoos& F = Open("0110.00");
    Stil();
    PartnerAanwezig = 2;
    PartnerSituatie = 1;
    for (const char* Code : OverzichtCodes) {
        Ga(Code);
        EXPECT_FALSE(F.PersoonTabsGetoond) << Code;
    }
    Ga("0110.00");
    EXPECT_TRUE(F.PersoonTabsGetoond);
    // The tabs stand clear of the card page's title, explanation and card box.
    const auto OpScherm = [&F](QWidget* W) { return QRect(W->mapTo(&F, QPoint(0, 0)), W->size()); };
    for (QWidget* W : {static_cast<QWidget*>(F.LTitel), static_cast<QWidget*>(F.Ltoelichting),
                       static_cast<QWidget*>(F.eeInfoTekst), static_cast<QWidget*>(F.Doos)})
        EXPECT_FALSE(OpScherm(F.PersoonTabs).intersects(OpScherm(W))) << vq::ansi(W->objectName());
    PartnerAanwezig = 0;
    Ga("0200.00");
    EXPECT_FALSE(F.PersoonTabsGetoond);
    PartnerSituatie = 0;
}

TEST_F(SubFrmDoosTest, TheRemarkLineFollowsTheCodeAndStandsUnderTheCardBox) {
    struct Geval {
        const char* Code;
        const char* Tekst;
    };
    GiftenOpmerking[0] = "Drempel giften";
    for (const Geval& G : {Geval{"2010.00", "Vul de naam en het aantal aandelen in"},
                           Geval{"4110.05", "Druk in het veld \"Land\" op Ctrl+L"},
                           Geval{"0998.00", "Druk in het veld \"Land\" op Ctrl+L"},
                           Geval{"1471.00", "Drempel giften"}, Geval{"0935.00", ""}, Geval{"0110.00", ""}})
        EXPECT_EQ(OpmerkingVoorCode(G.Code, 0), G.Tekst) << G.Code;
    EXPECT_EQ(OpmerkingVoorCode("1471.00", 1), "");
    GiftenOpmerking[0].clear();
    TSubFrmDoos& F = Open("4110.05");
    ASSERT_TRUE(F.LOpmerking->isVisibleTo(F.Doos));
    ASSERT_NE(F.Doos->Grid, nullptr);
    const int Regel = QFontMetrics(Zel->font()).height();
    EXPECT_EQ(F.LOpmerking->y(), F.Doos->Grid->y() + F.Doos->Grid->height() + 3 * Regel);
    Ga("0110.00");
    EXPECT_FALSE(F.LOpmerking->isVisibleTo(F.Doos));
}

TEST_F(SubFrmDoosTest, TheRemarkStandsOnePixelUnderATabbedCardFrame) {
    const Int32 R = Rubriek("1471.00");
    ASSERT_GT(R, 0);
    const std::uint8_t Oud = CodeOp(R).DoosSoort;
    CodeOp(R).DoosSoort = 3;
    GiftenOpmerking[0] = "Drempel giften";
    TSubFrmDoos& F = Open("1471.00");
    const bool Kaarten = F.Doos->KaartViewGetoond() && F.Doos->KaartView();
    QWidget* Frame = Kaarten ? static_cast<QWidget*>(F.Doos->KaartView()) : nullptr;
    const int Onder = Frame ? Frame->y() + Frame->height() + 1 : -1;
    const bool Zichtbaar = F.LOpmerking->isVisibleTo(F.Doos);
    const AnsiString Tekst = F.LOpmerking->Caption();
    const int Y = F.LOpmerking->y();
    Ga("0100.00");
    CodeOp(R).DoosSoort = Oud;
    GiftenOpmerking[0].clear();
    ASSERT_TRUE(Kaarten);
    EXPECT_TRUE(Zichtbaar);
    EXPECT_EQ(Tekst, "Drempel giften");
    EXPECT_EQ(Y, Onder);
}

// ---- "0100.00"

TEST_F(SubFrmDoosTest, APartnerAmountOnTheOverviewSwitchesToThePartnerAndFollowsItsLink) {
    TSubFrmDoos& F = Open("0100.00");
    Stil();
    PartnerAanwezig = 2;
    F.Herbouw();
    vq::processMessages();
    TCalcLabel* Loon = Kind<TCalcLabel>("clLoonE");
    ASSERT_NE(Loon, nullptr);
    F.LinkEchtgenootClick(Loon);
    vq::processMessages();
    EXPECT_EQ(Zel->HuidigePersoon, 1);
    EXPECT_EQ(F.HuidigePaginaNaam(), "0110.00");
}

TEST_F(SubFrmDoosTest, WhenLeavingTheFieldIsRefusedTheAmountClickDoesNothing) {
    TSubFrmDoos& F = Open("0100.00");
    Stil();
    PartnerAanwezig = 2;
    WaardeGeaccepteerd = false;
    F.LinkEchtgenootClick(Kind<TCalcLabel>("clLoonE"));
    WaardeGeaccepteerd = true;
    vq::processMessages();
    EXPECT_EQ(Zel->HuidigePersoon, 0);
    EXPECT_EQ(F.HuidigePaginaNaam(), "0100.00");
}

TEST_F(SubFrmDoosTest, TheBox3MarkersShowWhetherAPersonHasBox3Amounts) {
    TSubFrmDoos& F = Open("0100.00");
    PartnerAanwezig = 2;
    (*Waardetabel)(0, 0, 296) = 0;
    (*Waardetabel)(0, 0, 334) = 0;
    (*Waardetabel)(0, 1, 296) = 0;
    (*Waardetabel)(0, 1, 334) = 0;
    F.ToonToestand();
    EXPECT_FALSE(F.egBox3A->Gevuld());
    (*Waardetabel)(0, 1, 334) = -4;
    F.ToonToestand();
    EXPECT_FALSE(F.egBox3A->Gevuld());
    EXPECT_TRUE(F.egBox3E->Gevuld());
    EXPECT_EQ(F.egBox3E->Hyperlink, "3000.00");
}

// ---- "1000.00"

TEST_F(SubFrmDoosTest, TheJointGridsFollowTheFiscalPartnerState) {
    struct Geval {
        Int32 Staat;
        std::vector<AnsiString> Koppen;
        bool Noot;
        int NootLinks;
    };
    TSubFrmDoos& F = Open("1000.00");
    Stil();
    // A married couple, as the situation step sets it (the calculation stands still here).
    PartnerSoort = 2;
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    for (const Geval& G : {Geval{0, {"Aangever"}, false, 0},
                           Geval{1, {"Aangever", Woord, "", "Aangever", Woord}, true, 455},
                           Geval{2, {"Samen", "", "Aangever", Woord}, true, 364}}) {
        PartnerAanwezig = G.Staat;
        F.Herbouw();
        vq::processMessages();
        for (TKolomGrid* Grid : {F.kgTotGez1, F.kgTotGez2, F.kgTotGez3}) {
            ASSERT_EQ(Grid->ColData.Count(), static_cast<Int32>(G.Koppen.size())) << G.Staat;
            // The captions show in the grid's header row.
            ASSERT_EQ(Grid->FixedRows(), 1);
            for (Int32 K = 0; K < static_cast<Int32>(G.Koppen.size()); ++K) {
                EXPECT_EQ(Grid->Kol(K).KopRegel(), G.Koppen[static_cast<std::size_t>(K)]) << G.Staat << K;
                EXPECT_EQ(rt::trim(Grid->GetCel(K, 0)), G.Koppen[static_cast<std::size_t>(K)]) << G.Staat << K;
                EXPECT_TRUE(Grid->Kol(K).Readonly());
            }
            EXPECT_FALSE(Grid->geometry().intersects(F.eeNaVerdeling->geometry())) << G.Staat;
            EXPECT_FALSE(Grid->BorderVisible());
        }
        EXPECT_EQ(F.eeNaVerdeling->isVisibleTo(F.eeNaVerdeling->parentWidget()), G.Noot);
        if (G.Noot) {
            EXPECT_EQ(F.eeNaVerdeling->x(), G.NootLinks);
        }
    }
    // State 2: "Samen" is the pair's entity in variant 1; the spacer a blank text.
    (*Waardetabel)(1, 2, 139) = 1234;
    F.Herbouw();
    vq::processMessages();
    EXPECT_NE(F.kgTotGez1->GetCel(0, F.kgTotGez1->FixedRows()).find("1.234"), AnsiString::npos)
        << F.kgTotGez1->GetCel(0, F.kgTotGez1->FixedRows());
    EXPECT_EQ(F.kgTotGez1->GetValidatie(1), valTekst);
    EXPECT_EQ(rt::trim(F.kgTotGez1->GetCel(1, F.kgTotGez1->FixedRows())), "");
}

// ---- the mend

TEST_F(SubFrmDoosTest, ARubricWithoutAContentsEntryGetsNoneAndRaisesNoEntry) {
    TSubFrmDoos& F = Open("0100.00");
    const Int32 R = Rubriek("0110.00");
    const AnsiString Tekst = CodeOmschrijving(CodeOp(R));
    Int32 Index = -1;
    ASSERT_TRUE(Zel->ZoekTocRecOpTekst(Tekst, Index));
    Zel->TocList[Index]->Omschrijving = "weg";
    Spoor.clear();
    F.ZoekTocNummers();
    EXPECT_EQ(F.Rubrieken[static_cast<std::size_t>(R - 1)].TocNummer, -1);
    EXPECT_TRUE(Getraceerd("niet gevonden : Tocnr bij " + Tekst));
    // Slots beyond the table have none either.
    EXPECT_EQ(F.Rubrieken.back().TocNummer, -1);
    F.Rubrieken[static_cast<std::size_t>(R - 1)].StatusAangever = 6;
    Zel->TocList[0]->StatusAangever = 0;
    Zel->ZetTocStatus();
    EXPECT_EQ(Zel->TocList[0]->StatusAangever, 0);
}

// ---- record counters

TEST_F(SubFrmDoosTest, TheRecordCountersStayInsideTheirRange) {
    TSubFrmDoos& F = Open("0100.00");
    struct Geval {
        Int32 Van;
        Int32 Max;
        Int32 Richting;
        Int32 Naar;
    };
    for (const Geval& G : {Geval{20, 20, +1, 20}, Geval{1, 20, -1, 1}, Geval{99, 20, -1, 19}, Geval{-5, 50, +1, 2},
                           Geval{49, 50, +1, 50}}) {
        HuidigeLening[0] = G.Van;
        HuidigPerceel[0] = G.Van;
        if (G.Max == 20) {
            G.Richting > 0 ? F.VitSpeedVolgendeLeningClick() : F.VitSpeedVorigLeningClick();
            EXPECT_EQ(HuidigeLening[0], G.Naar) << G.Van;
        } else {
            G.Richting > 0 ? F.sbVolgendPerceelClick() : F.sbVorigPerceelClick();
            EXPECT_EQ(HuidigPerceel[0], G.Naar) << G.Van;
        }
    }
    // Counters read from a file outside their range are held before a fixed page binds.
    HuidigeLening = {0, 21};
    HuidigAB = {-3, 400};
    HuidigPerceel = {51, 0};
    Ga("0200.00");
    EXPECT_EQ(HuidigeLening, (std::array<Int32, 2>{1, 20}));
    EXPECT_EQ(HuidigAB, (std::array<Int32, 2>{1, 20}));
    EXPECT_EQ(HuidigPerceel, (std::array<Int32, 2>{50, 1}));
    // The holding read from a file outside its range is held before the box-2 step reads it.
    HuidigAB[1] = 77;
    BerekenAanmerkelijkBelangPersoon(1);
    EXPECT_EQ(HuidigAB[1], 20);
}

TEST_F(SubFrmDoosTest, TheImportButtonRunsTheMainWindowsImportAction) {
    TSubFrmDoos& F = Open("5000.00");
    F.bbImportAangClick();  // no such action: nothing happens
    auto* Actie = new QAction(Zel.get());
    Actie->setObjectName("axAanslagenImporteren");
    int Keer = 0;
    QObject::connect(Actie, &QAction::triggered, [&Keer] { ++Keer; });
    F.bbImportAangClick();
    EXPECT_EQ(Keer, 1);
}

// ---- the contents dialog

TEST_F(SubFrmDoosTest, TheContentsDialogSelectsTheCurrentPageAndAnswersWithItsResults) {
    TSubFrmDoos& F = Open("0200.00");
    F.VulInhoudslijst();
    struct Geval {
        const char* Wat;
        int Resultaat;
    };
    for (const Geval& G : {Geval{"F3", DoosZoekZoeken}, Geval{"AltF1", DoosZoekOverzicht}, Geval{"Zoek", 4},
                           Geval{"Overzicht", 6}, Geval{"dubbel", vq::mr::Ok}, Geval{"OK", vq::mr::Ok}}) {
        int Rij = -1;
        // Made before the timer starts, and waited for: on a busy machine the timer would fire before the dialog.
        auto D = CreeerForm<TFrmDoosZoek>(Zel.get());
        QTimer::singleShot(50, [&] {
            (void)QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
            auto* D = dynamic_cast<TFrmDoosZoek*>(QApplication::activeModalWidget());
            if (!D) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            // The dialog selects the current page once it stands; on a busy machine that can follow its showing.
            (void)QTest::qWaitFor([D] { return D->Keuze() >= 0; }, 5000);
            Rij = D->Keuze();
            const std::string W = G.Wat;
            if (W == "F3") QTest::keyClick(D->lbDoosZoek, Qt::Key_F3);
            else if (W == "AltF1") QTest::keyClick(D->lbDoosZoek, Qt::Key_F1, Qt::AltModifier);
            else if (W == "Zoek") D->bbZoek->click();
            else if (W == "Overzicht") D->bbOverzicht->click();
            else if (W == "OK") D->bbOk->click();
            else if (D->lbDoosZoek->OnDblClick) D->lbDoosZoek->OnDblClick();
        });
        const int R = D->showModal();
        EXPECT_EQ(R, G.Resultaat) << G.Wat;
        EXPECT_EQ(Rij, F.Paginas.indexOf("0200.00")) << G.Wat;
        EXPECT_EQ(D->lbDoosZoek->count(), CodeAantal);
    }
}

}  // namespace

namespace {

// The main window's "Inhoud aangifte" opens the contents dialog over the Aangifte screen and shows the page
// of the line chosen.
TEST_F(SubFrmDoosTest, TheContentsActionShowsThePageOfTheLineChosen) {
    // The program's registrations, as at start-up (other fixtures of this binary empty the dialog registry).
    RegistreerHoofdActies();
    TSubFrmDoos& F = Open("0200.00");
    QAction* Actie = Zel->findChild<QAction*>("axInhoudAangifte");
    ASSERT_NE(Actie, nullptr);
    const Int32 Doel = F.Paginas.indexOf("0110.00");
    ASSERT_GE(Doel, 0);
    bool Getoond = false;
    QTimer::singleShot(50, Zel.get(), [&] {
        auto* D = dynamic_cast<TFrmDoosZoek*>(QApplication::activeModalWidget());
        if (!D) return;
        Getoond = true;
        EXPECT_EQ(D->Keuze(), F.Paginas.indexOf("0200.00"));
        D->lbDoosZoek->setCurrentRow(Doel);
        D->bbOk->click();
    });
    Actie->trigger();
    EXPECT_TRUE(Getoond);
    EXPECT_EQ(F.HuidigePagina, Doel);
}

}  // namespace

// ---- rows added to the card box

TEST_F(SubFrmDoosTest, ARowAddedAfterTheScreenBoundMoreKeepsWhatIsTypedOrPastedInIt) {
    TAangifteKlasseGuard Klasse([](TVitHoofdForm& E) -> TVitSubForm* {
        return CreeerForm<TDoosMetLaterLabel>(&E).release();
    });
    // The two ways a row is added: leaving the last row forward and typing, or pasting two rows from
    // the last row on.
    for (const bool Plakken : {false, true}) {
        SCOPED_TRACE(Plakken ? "paste" : "leave forward");
        Open("0100.00");
        auto* F = dynamic_cast<TDoosMetLaterLabel*>(S);
        ASSERT_NE(F, nullptr);
        WisKaarten();
        for (int I = 0; I < 5; ++I) Kaart("0110.00", "A");
        // The wage page binds the five cards and new ones in its other rows, then the label.
        Ga("0110.00");
        TDoos& D = *F->Doos;
        TDsGrid& G = *D.Grid;
        const auto Rijen = static_cast<Int32>(D.Lijst().size());
        ASSERT_GT(Rijen, 5);
        TVarList& L = *VarList();
        ASSERT_EQ(dynamic_cast<TCalcLabel*>(L.Entry(L.AantalInGebruik() - 1).Control), F->Later);
        G.setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        if (Plakken) {
            G.GaNaarCel(0, Rijen - 1);
            vq::processMessages();
            vq::setClipboardText("eerste\r\nnieuw\r\n");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            vq::processMessages();
            ASSERT_EQ(static_cast<Int32>(D.Lijst().size()), Rijen + 1);
            EXPECT_EQ(D.Lijst()[static_cast<std::size_t>(Rijen - 1)]->Kaart.Omschrijving, "eerste");
        } else {
            // The added row's cells come after the label in the list.
            G.GaNaarCel(G.KolomCount() - 1, Rijen - 1);
            vq::processMessages();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            vq::processMessages();
            ASSERT_EQ(static_cast<Int32>(D.Lijst().size()), Rijen + 1);
            ASSERT_EQ(G.Rij() - G.FixedRows(), Rijen);
            ASSERT_EQ(G.Kolom(), 0);
            TypEnEnter("nieuw");
        }
        TKaartPositie* Nieuw = D.Lijst().back();
        EXPECT_EQ(Nieuw->Kaart.Omschrijving, "nieuw");
        EXPECT_EQ(Nieuw->Status, KaartInGebruik);
        EXPECT_EQ(F->LaterWaarde, 0);
        // The card is kept: with the page shown again it stands among the filled cards.
        Ga("0100.00");
        Ga("0110.00");
        TDsGrid& Na = *F->Doos->Grid;
        EXPECT_EQ(rt::trim(Na.GetCel(0, (Plakken ? 6 : 5) + Na.FixedRows())), "nieuw");
    }
}

// A gift typed with its cents in "1471.00 Gewone giften", as a Dutch amount is written: the cents start at the
// decimal comma and the whole-euro column rounds them away as it rounds them pasted (1.250,50 is 1.250, halves
// to even; 99,99 is 100), the thousands point is skipped; the card and the box's total hold the figure meant,
// never 100 times it.
TEST_F(SubFrmDoosTest, AGiftTypedWithCentsIsTheFigureMeant) {
    struct Geval {
        const char* Getypt;
        Int32 Gift;
    };
    for (const Geval& G : {Geval{"1.250,50", 1250}, Geval{"1250.50", 1250}, Geval{"99,99", 100},
                           Geval{"1.250", 1250}}) {
        SCOPED_TRACE(G.Getypt);
        Open("0100.00");
        WisKaarten();
        TSubFrmDoos& F = *S;
        Ga("1471.00");
        TDsGrid& Grid = *F.Doos->Grid;
        ASSERT_EQ(rt::trim(Grid.GetCel(1, 0)), "Gift");
        Grid.setFocus(Qt::OtherFocusReason);
        Grid.GaNaarCel(0, 0);
        vq::processMessages();
        TypEnEnter("Kerk");
        ASSERT_EQ(Grid.Kolom(), 1);
        TypEnEnter(G.Getypt);
        ASSERT_FALSE(F.Doos->Lijst().empty());
        EXPECT_EQ(F.Doos->Lijst()[0]->Kaart.Bedrag[2], G.Gift);
        ASSERT_NE(F.Doos->Totalen[2]->Variabele, nullptr);
        EXPECT_EQ(*F.Doos->Totalen[2]->Variabele, G.Gift);
    }
}

// A block of three rows pasted into the last shown row of the pension cards ("0111.00") adds two cards below the
// shown rows. One Ctrl+Z gives back every cell the paste changed, those two rows included: the box's totals are
// those of the two cards again (loonheffing 1.000 + 4.500 = 5.500, uitkering 10.000 + 25.000 = 35.000), the
// overview's "Totaal AOW, pensioenen e.d." shows 35.000, and the page shown again holds the two cards only.
// Ctrl+Y gives the block back (5.500 + 10 + 20 + 30 = 5.560; 35.000 + 100 + 200 + 300 = 35.600).
TEST_F(SubFrmDoosTest, ABlockPastedBelowTheShownRowsOfACardBoxIsUndoneWholeAndRedone) {
    Open("0100.00");
    WisKaarten();
    for (const auto& [Naam, Loonheffing, Uitkering] :
         {std::tuple{"SVB", 1000, 10000}, std::tuple{"Pensioenfonds", 4500, 25000}}) {
        TKaartPositie& K = Kaart("0111.00", "A", 0, "");
        K.Kaart.Omschrijving = Naam;
        K.Kaart.Bedrag[1] = Loonheffing;
        K.Kaart.Bedrag[2] = Uitkering;
    }
    Ga("0111.00");
    TDoos& D = *S->Doos;
    TDsGrid& G = *D.Grid;
    ASSERT_EQ(rt::trim(G.GetCel(1, 0)), "Loonhef.");
    ASSERT_EQ(rt::trim(G.GetCel(2, 0)), "Uitkering");
    ASSERT_NE(D.Totalen[1]->Variabele, nullptr);
    ASSERT_NE(D.Totalen[2]->Variabele, nullptr);
    const auto Totalen = [&] { return std::pair{*D.Totalen[1]->Variabele, *D.Totalen[2]->Variabele}; };
    ASSERT_EQ(Totalen(), std::pair(5500, 35000));
    const Int32 Getoond = G.RijCountShow();
    ASSERT_EQ(G.RijCount(), Getoond);
    std::vector<AnsiString> Voor;
    for (Int32 R = 0; R < G.RijCount(); ++R)
        for (Int32 K = 0; K < G.KolomCount(); ++K) Voor.push_back(G.GetCel(K, R + G.FixedRows()));
    const auto Toets = [](Qt::Key T) {
        QTest::keyClick(QApplication::focusWidget(), T, Qt::ControlModifier);
        vq::processMessages();
    };
    G.setFocus(Qt::OtherFocusReason);
    G.GaNaarCel(0, Getoond - 1);
    vq::processMessages();
    vq::setClipboardText("Aegon\t10\t100\nBank\t20\t200\nZoe\t30\t300\n");
    Toets(Qt::Key_V);
    ASSERT_EQ(G.RijCount(), Getoond + 2);
    EXPECT_EQ(Totalen(), std::pair(5560, 35600));
    Toets(Qt::Key_Z);
    EXPECT_EQ(Totalen(), std::pair(5500, 35000));
    for (Int32 R = Getoond - 1; R < G.RijCount(); ++R)
        for (Int32 K = 0; K < 3; ++K) EXPECT_EQ(rt::trim(G.GetCel(K, R + G.FixedRows())), "") << R << " " << K;
    Toets(Qt::Key_Y);
    EXPECT_EQ(Totalen(), std::pair(5560, 35600));
    EXPECT_EQ(rt::trim(G.GetCel(0, Getoond + 1 + G.FixedRows())), "Zoe");
    Toets(Qt::Key_Z);
    EXPECT_EQ(Totalen(), std::pair(5500, 35000));
    // The overview, and the page shown again: the two cards, as before the paste.
    Ga("0105.00");
    EXPECT_EQ((*Waardetabel)(0, 0, 42), 35000);
    TCalcLabel* Overzicht = Kind<TCalcLabel>("clTotaalPensioenA", "0105.00");
    ASSERT_NE(Overzicht, nullptr);
    EXPECT_EQ(rt::trim(vq::ansi(Overzicht->text())), "35.000");
    Ga("0111.00");
    TDsGrid& Na = *S->Doos->Grid;
    std::vector<AnsiString> Weer;
    for (Int32 R = 0; R < Na.RijCount(); ++R)
        for (Int32 K = 0; K < Na.KolomCount(); ++K) Weer.push_back(Na.GetCel(K, R + Na.FixedRows()));
    EXPECT_EQ(Weer, Voor);
}

namespace {

// The headers of a card box as the grid shows them (trimmed of the padding that right-aligns an amount's
// header) and the tool tip of each.
std::vector<std::pair<std::string, std::string>> Koppen(TKolomGrid& G) {
    std::vector<std::pair<std::string, std::string>> K;
    for (Int32 C = 0; C < G.KolomCount(); ++C) {
        const QRect R = G.CellRect(C, 0);
        K.emplace_back(rt::trim(G.GetCel(C, 0)), R.isEmpty() ? "?" : std::string(G.KopUitlegOp(R.center().x(), R.center().y())));
    }
    return K;
}

}  // namespace

// Each amount column of the savings and the mortgage rubrics says what goes in it: the interest apart from
// the balances, the mortgage interest apart from the costs, with the long text as the header's tool tip.
TEST_F(SubFrmDoosTest, TheSavingsAndMortgageGridsHeadEveryAmountColumnWithWhatGoesInIt) {
    TSubFrmDoos& F = Open("3010.00");
    using P = std::pair<std::string, std::string>;
    EXPECT_EQ(Koppen(*F.Doos->Grid), (std::vector<P>{{"Omschrijving", ""},
                                                     {"Rente", "Ontvangen rente"},
                                                     {"01/01", "Waarde op 1 januari"},
                                                     {"31/12", "Waarde op 31 december"}}));
    Ga("1150.00");
    EXPECT_EQ(Koppen(*F.Doos->Grid), (std::vector<P>{{"Omschrijving", ""},
                                                     {"Leningnummer", ""},
                                                     {"01/01", "Eigenwoningschuld aan het begin van de periode"},
                                                     {"31/12", "Eigenwoningschuld aan het eind van de periode"},
                                                     {"Kosten", "Aftrekbare financieringskosten"},
                                                     {"Rente", "Aftrekbare (hypotheek)rente"}}));
    // The tool tip shows when the mouse rests on the header.
    TKolomGrid& G = *F.Doos->Grid;
    const QPoint Midden = G.CellRect(5, 0).center();
    QHelpEvent Hulp(QEvent::ToolTip, Midden, G.viewport()->mapToGlobal(Midden));
    QApplication::sendEvent(G.viewport(), &Hulp);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Aftrekbare (hypotheek)rente"));
    QToolTip::hideText();
}

// A country column says what it asks for in its tool tip: for shares and bonds a code of three letters, or
// nothing or NLD for the Netherlands (the check before sending refuses "NL"); for foreign income a code
// of three letters.
TEST_F(SubFrmDoosTest, TheCountryColumnSaysWhatItAsksFor) {
    TSubFrmDoos& F = Open("3024.00");
    const auto Land = [&] {
        for (const auto& [Kop, Uitleg] : Koppen(*F.Doos->Grid))
            if (Kop == "Land") return Uitleg;
        return std::string("(geen kolom Land)");
    };
    EXPECT_EQ(Land(), "Landcode van drie letters, bijvoorbeeld DEU; leeg of NLD voor Nederland");
    Ga("3022.00");
    EXPECT_EQ(Land(), "Landcode van drie letters, bijvoorbeeld DEU; leeg of NLD voor Nederland");
    Ga("3010.10");
    EXPECT_EQ(Land(), "Landcode van drie letters, bijvoorbeeld DEU");
    Ga("4110.00");
    EXPECT_EQ(Land(), "Landcode van drie letters, bijvoorbeeld DEU");
}

// At the window's default size the contents panel has room for its titles, and the entry area the rest: the
// card box of the mortgage rubric on a page that scrolls when the box is wider, and every Tab through the
// first row keeps the cell the cursor goes to in view, up to the interest column at the right.
TEST_F(SubFrmDoosTest, AtTheDefaultWindowSizeEveryColumnOfTheMortgageGridIsReachableByTab) {
    TSubFrmDoos& F = Open("1150.00");
    vq::processMessages();
    TVitHoofdFrame& Frame = *Zel->VitHoofdFrame1;
    const int Beschikbaar = Frame.cxSplitter1->width() - Frame.cxSplitter1->handleWidth();
    EXPECT_EQ(Frame.pTreeList->width(),
              std::min(TVitHoofdFrame::StandaardBoomWijdte(), Beschikbaar - Frame.FormulierMinimum()));
    EXPECT_GT(Frame.pTreeList->width(), 250);
    TDoos& D = *F.Doos;
    TDsGrid& G = *D.Grid;
    QScrollArea* Scroller = nullptr;
    for (QWidget* O = D.parentWidget(); O && !Scroller; O = O->parentWidget()) Scroller = qobject_cast<QScrollArea*>(O);
    ASSERT_NE(Scroller, nullptr);
    // The scrolled surface holds the whole box, so that its right edge can be reached.
    EXPECT_GE(Scroller->widget()->minimumWidth(), D.x() + D.width());
    if (Scroller->viewport()->width() < D.x() + D.width()) {
        EXPECT_TRUE(Scroller->horizontalScrollBar()->isVisible());
        EXPECT_GT(Scroller->horizontalScrollBar()->maximum(), 0);
    }
    G.setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    G.GaNaarCel(0, 0);
    vq::processMessages();
    const auto InBeeld = [&] {
        const QRect Cel = G.CellRect(G.Kolom(), G.Rij());
        const QRect OpScherm(G.viewport()->mapTo(Scroller->viewport(), Cel.topLeft()), Cel.size());
        return !Cel.isEmpty() && Scroller->viewport()->rect().contains(OpScherm);
    };
    EXPECT_TRUE(InBeeld());
    for (Int32 K = 1; K < G.KolomCount(); ++K) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vq::processMessages();
        ASSERT_EQ(G.Kolom(), K);
        EXPECT_TRUE(InBeeld()) << "kolom " << K << " \"" << rt::trim(G.GetCel(K, 0)) << "\" cel "
                               << G.CellRect(G.Kolom(), G.Rij()).x() << "+" << G.CellRect(G.Kolom(), G.Rij()).width()
                               << " grid " << G.mapTo(Scroller->viewport(), QPoint(0, 0)).x() << "+" << G.width()
                               << " viewport " << Scroller->viewport()->width() << " vlak "
                               << Scroller->widget()->width() << " schuif " << Scroller->horizontalScrollBar()->value()
                               << "/" << Scroller->horizontalScrollBar()->maximum() << " gridvp " << G.viewport()->width();
    }
    EXPECT_EQ(rt::trim(G.GetCel(G.Kolom(), 0)), "Rente");
}

// The own home's forfait is worked out over the card's period only. A WOZ value typed without a period
// leaves the forfait empty, and the page says so under the card until the period is typed; Ctrl+J in the
// period gives the whole year: 350,000 is in the tier of 0.60%, so 350,000 x 0.60% = 2,100 over 366 of 366
// days at 100% ownership.
TEST_F(SubFrmDoosTest, AnOwnHomeWithAValueAndNoPeriodSaysWhyItsForfaitIsEmpty) {
    TSubFrmDoos& F = Open("1110.00");
    vq::processMessages();
    TFrameDoos* V = F.Doos->KaartView();
    ASSERT_TRUE(V && F.Doos->KaartViewGetoond());
    // Slots: description, object number, period, Tijdelijk/Leeg, then amounts 1 (WOZ) to 5; 3 is the forfait.
    ASSERT_EQ(V->NewLabels[2]->Caption(), "dd/mm-dd/mm");
    ASSERT_EQ(rt::trim(V->NewLabels[4]->Caption()), "WOZ-waarde");
    ASSERT_EQ(V->NewLabels[6]->Caption(), "Forfait");
    const auto Zichtbaar = [&F] {
        // Shown on the screen, not only inside a parent that clips it.
        return F.LOpmerking->isVisible() && !F.LOpmerking->visibleRegion().isEmpty();
    };
    EXPECT_FALSE(Zichtbaar());
    TypInCel(V->KolomGrids[4], "350000");
    const TKaart& K = F.Doos->Lijst().at(0)->Kaart;
    ASSERT_EQ(K.Bedrag[1], 350000);
    EXPECT_EQ(K.Bedrag[3], 0);
    EXPECT_EQ(F.LOpmerking->Caption(), "Vul de periode in: zonder periode geen forfait (Ctrl+J geeft u direct 01/01-31/12)");
    EXPECT_TRUE(Zichtbaar());
    EXPECT_LE(F.LOpmerking->width(), F.LOpmerking->sizeHint().width() + 1);
    HeelJaarInCel(V->KolomGrids[2]);
    const TKaart& Na = F.Doos->Lijst().at(0)->Kaart;
    EXPECT_EQ(Na.VeldA, "0101-3112");
    EXPECT_EQ(Na.Bedrag[3], 2100);
    EXPECT_NE(V->KolomGrids[6]->GetCel(0, 0).find("2.100"), AnsiString::npos);
    EXPECT_FALSE(F.LOpmerking->isVisible());
    // Only the own home's cards count, and only those of the letter shown.
    EXPECT_EQ(EigenWoningOpmerking("A"), "");
    EXPECT_EQ(EigenWoningOpmerking("E"), "");
}

// The own home's card says what each amount field asks for when the mouse rests on its caption or on the
// field itself: "Gb%" is the share owned, not a use or a rate.
TEST_F(SubFrmDoosTest, TheOwnHomesCardSaysWhatEachAmountAsksFor) {
    TSubFrmDoos& F = Open("1110.00");
    vq::processMessages();
    TFrameDoos* V = F.Doos->KaartView();
    ASSERT_TRUE(V && F.Doos->KaartViewGetoond());
    const auto Tip = [&](const char* Kop, bool OpVeld) -> std::string {
        for (std::size_t I = 0; I < V->NewLabels.size(); ++I) {
            TNewLabel* L = V->NewLabels[I];
            if (!L->isVisible() || rt::trim(L->Caption()) != Kop) continue;
            // Where the user points: at the caption or the field, on whatever stands there.
            QWidget* Doel = OpVeld ? static_cast<QWidget*>(V->KolomGrids[I]) : L;
            QWidget* Venster = Doel->window();
            const QPoint Punt = Doel->mapTo(Venster, Doel->rect().center());
            QWidget* Daar = Venster->childAt(Punt);
            if (!Daar) return "(niets onder de muis)";
            QToolTip::hideText();
            const QPoint Lokaal = Daar->mapFrom(Venster, Punt);
            QHelpEvent Hulp(QEvent::ToolTip, Lokaal, Daar->mapToGlobal(Lokaal));
            QApplication::sendEvent(Daar, &Hulp);
            const std::string T = QToolTip::text().toStdString();
            QToolTip::hideText();
            return T;
        }
        return "(geen kop)";
    };
    for (bool OpVeld : {false, true}) {
        EXPECT_EQ(Tip("WOZ-waarde", OpVeld), "WOZ-waarde van de woning") << OpVeld;
        EXPECT_EQ(Tip("Gb%", OpVeld), "Eigendomspercentage") << OpVeld;
        EXPECT_EQ(Tip("Forfait", OpVeld), "Eigenwoningforfait over de periode") << OpVeld;
    }
}

// The card frame of the own home is as wide as its address fields: at the window's default size the street,
// house number, addition, postcode and place stand whole inside the frame, and the page scrolls to them.
TEST_F(SubFrmDoosTest, TheOwnHomesAddressFieldsStandWholeInsideTheCardFrame) {
    TSubFrmDoos& F = Open("1110.00");
    vq::processMessages();
    TFrameDoos* V = F.Doos->KaartView();
    ASSERT_TRUE(V && F.Doos->KaartViewGetoond());
    for (QWidget* W : std::initializer_list<QWidget*>{V->NlAdres, V->AdresGrid, V->NlPlaats, V->PlaatsGrid,
                                                      V->NlLandcode, V->KgLandCode}) {
        ASSERT_TRUE(W->isVisibleTo(V)) << W->objectName().toStdString();
        EXPECT_LE(W->x() + W->width(), V->Paneel->width()) << W->objectName().toStdString();
        EXPECT_LE(V->Paneel->x() + V->Paneel->width(), V->width());
        if (auto* L = qobject_cast<QLabel*>(W)) {
            EXPECT_GE(L->width(), L->sizeHint().width()) << W->objectName().toStdString();
        }
    }
    // Every column of the address grids shows its whole width.
    for (TKolomGrid* G : {V->AdresGrid, V->PlaatsGrid})
        for (Int32 K = 0; K < G->KolomCount(); ++K)
            EXPECT_LE(G->CellRect(K, 0).right(), G->viewport()->width()) << G->objectName().toStdString() << " " << K;
    QScrollArea* Scroller = nullptr;
    for (QWidget* O = V->parentWidget(); O && !Scroller; O = O->parentWidget()) Scroller = qobject_cast<QScrollArea*>(O);
    ASSERT_NE(Scroller, nullptr);
    EXPECT_GE(Scroller->widget()->minimumWidth(), V->x() + V->width());
}

// On the own home's card the address fields stand on the screen in the order Tab walks them: street, number,
// addition, country code, postcode, place. A user who tabs on from the addition types into the field that
// stands next in reading order.
TEST_F(SubFrmDoosTest, TheOwnHomesAddressFieldsStandInTheOrderTabWalksThem) {
    TSubFrmDoos& F = Open("1110.00");
    vq::processMessages();
    TFrameDoos* V = F.Doos->KaartView();
    ASSERT_TRUE(V && F.Doos->KaartViewGetoond());
    ASSERT_TRUE(V->KgLandCode->isVisibleTo(V));
    struct Veld {
        TKolomGrid* Grid;
        Int32 Kolom;
        bool operator==(const Veld&) const = default;
    };
    // The Tab chain, walked with the keyboard from the street.
    V->AdresGrid->setFocus(Qt::OtherFocusReason);
    V->AdresGrid->GaNaarCel(0, 0);
    vq::processMessages();
    std::vector<Veld> Tab;
    for (int Stap = 0; Stap < 6; ++Stap) {
        // The focus is on the grid or on its cell editor.
        TKolomGrid* G = nullptr;
        for (QWidget* W = QApplication::focusWidget(); W && !G; W = W->parentWidget()) G = dynamic_cast<TKolomGrid*>(W);
        ASSERT_NE(G, nullptr) << "stap " << Stap;
        Tab.push_back({G, G->Kolom()});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vq::processMessages();
    }
    ASSERT_EQ(Tab, (std::vector<Veld>{{V->AdresGrid, 0}, {V->AdresGrid, 1}, {V->AdresGrid, 2}, {V->KgLandCode, 0},
                                      {V->PlaatsGrid, 0}, {V->PlaatsGrid, 2}}));
    // The same fields in reading order of their cells' top-left corners: row by row, left to right.
    const auto Plek = [V](const Veld& W) { return W.Grid->viewport()->mapTo(V, W.Grid->CellRect(W.Kolom, 0).topLeft()); };
    std::vector<Veld> Scherm = Tab;
    std::stable_sort(Scherm.begin(), Scherm.end(), [&](const Veld& A, const Veld& B) {
        const QPoint PA = Plek(A), PB = Plek(B);
        return PA.y() != PB.y() ? PA.y() < PB.y() : PA.x() < PB.x();
    });
    for (std::size_t I = 0; I < Tab.size(); ++I)
        EXPECT_TRUE(Scherm[I] == Tab[I]) << I << ": " << Scherm[I].Grid->objectName().toStdString() << " kolom "
                                         << Scherm[I].Kolom << " op " << Plek(Scherm[I]).y();
    // The country code's caption stands on its own row, as the postcode's does: each level with its field's
    // row (the postcode's under the heading row that names its parts).
    const auto Afstand = [](QWidget* Kop, TKolomGrid* G) {
        return Kop->y() - (G->y() + G->RijVak(G->FixedRows()).y());
    };
    EXPECT_EQ(Afstand(V->NlLandcode, V->KgLandCode), Afstand(V->NlPlaats, V->PlaatsGrid));
}


namespace {

// The business car's card asks the class of the car's first registration, which tells 22 % from 25 %:
// every field stands with its caption in view (the class beside the long description was under it, an
// unlabelled box), Tab walks the fields in the order they stand on the card, down the left column and
// then the right one, and a car with a value and no class says what that means.
// By hand: catalogue value 30,000 over all of 2020 (366 of 366 days), emission group 0: no class 25 %,
// 7,500; class 7 (first registered in 2020) 22 %, 6,600.
TEST_F(SubFrmDoosTest, TheCarCardAsksTheClassOfFirstRegistrationAndTabFollowsItsFieldsOnTheCard) {
    TSubFrmDoos& F = Open("0820.10");
    vq::processMessages();
    TFrameDoos* V = F.Doos->KaartView();
    ASSERT_TRUE(V && F.Doos->KaartViewGetoond());
    struct Veld {
        const char* Kop;
        bool Invoer;
    };
    const Veld Velden[] = {{"Omschrijving", true},   {"Periode in 2019 (J/N)", true}, {"Kenteken", true},
                           {"dd/mm-dd/mm", true},    {"Cataloguswaarde", true},       {"Priv\xE9-km", true},
                           {"Eigen bijdrage", true}, {"Emissiegroep", true},          {"Waterstof (1)", true},
                           {"Bijtelling", false},    {"Klasse toelating", true}};
    std::vector<TKolomGrid*> Getoond;
    for (std::size_t I = 0; I < V->KolomGrids.size(); ++I)
        if (!V->KolomGrids[I]->isHidden()) Getoond.push_back(V->KolomGrids[I]);
    ASSERT_EQ(Getoond.size(), std::size(Velden));
    const auto Vak = [V](QWidget* W) { return QRect(W->mapTo(V, QPoint(0, 0)), W->size()); };
    std::vector<TKolomGrid*> Invoer;
    for (std::size_t I = 0; I < std::size(Velden); ++I) {
        SCOPED_TRACE(Velden[I].Kop);
        TNewLabel* L = V->NewLabels[I];
        EXPECT_EQ(L->Caption(), Velden[I].Kop);
        // The caption is whole, left of its own field on the field's row, and no field covers it.
        EXPECT_GE(L->width(), L->sizeHint().width());
        EXPECT_LE(Vak(L).right(), Vak(Getoond[I]).left());
        EXPECT_LT(std::abs(Vak(L).center().y() - Vak(Getoond[I]).center().y()), 8);
        for (TKolomGrid* G : Getoond) EXPECT_FALSE(Vak(L).intersects(Vak(G))) << G->objectName().toStdString();
        if (Velden[I].Invoer) Invoer.push_back(Getoond[I]);
    }
    // The order on the card: by column, then from the top.
    std::vector<TKolomGrid*> OpKaart = Invoer;
    std::stable_sort(OpKaart.begin(), OpKaart.end(), [&](TKolomGrid* A, TKolomGrid* B) {
        const QRect RA = Vak(A), RB = Vak(B);
        const bool LinksA = RA.left() < RB.left() && RA.right() < RB.left();
        const bool LinksB = RB.left() < RA.left() && RB.right() < RA.left();
        return LinksA || (!LinksB && RA.top() < RB.top());
    });
    EXPECT_EQ(OpKaart, Invoer);
    // Tab with the keyboard from the description.
    Invoer.front()->setFocus(Qt::OtherFocusReason);
    Invoer.front()->GaNaarCel(0, 0);
    vq::processMessages();
    std::vector<TKolomGrid*> Tab;
    for (std::size_t Stap = 0; Stap < Invoer.size(); ++Stap) {
        TKolomGrid* G = nullptr;
        for (QWidget* W = QApplication::focusWidget(); W && !G; W = W->parentWidget()) G = dynamic_cast<TKolomGrid*>(W);
        ASSERT_NE(G, nullptr) << "stap " << Stap;
        Tab.push_back(G);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        vq::processMessages();
    }
    EXPECT_EQ(Tab, Invoer);

    // A car with its value and period and no class: 25 %, and the remark under the card says what the class is.
    TypInCel(Getoond[0], "Bestelauto");
    TypInCel(Getoond[2], "12abc3");
    HeelJaarInCel(Getoond[3]);
    TypInCel(Getoond[4], "30000");
    const TKaart& K = F.Doos->Lijst().at(0)->Kaart;
    EXPECT_EQ(K.VeldA, "12-ABC-3");
    EXPECT_EQ(K.VeldC, "0101-3112");
    EXPECT_EQ(K.Bedrag[9], 7500);
    EXPECT_TRUE(F.LOpmerking->isVisible());
    EXPECT_EQ(F.LOpmerking->Caption(),
              "Klasse toelating leeg: tarief van v\xF3\xF3r 2016 (25%). Voor 22%: 7 = 2020, 6 = 2019, 4 = 2017/2018; "
              "25%: 3 = 2016, 2 bij periode in 2019; 35%: 5 = ouder dan 15 jaar");
    TypInCel(Getoond[10], "7");
    const TKaart& Na = F.Doos->Lijst().at(0)->Kaart;
    EXPECT_EQ(Na.Codeteken, "7");
    EXPECT_EQ(Na.Bedrag[9], 6600);
    EXPECT_FALSE(F.LOpmerking->isVisible());
}

}  // namespace
namespace {

// What the class of first registration does is said where the user looks: the field's tool tip and the
// remark under a car without a class name every class the card knows with the rate it gives, and the
// remark stays inside the page in a window of the default size. The rates are those of the calculation.
// By hand, a catalogue value of 30,000 over a whole year (366 of 366 days in 2020; 365 of 365 in 2019),
// emission group left empty: 22% is 6,600, 25% is 7,500 and 35% is 10,500.
TEST_F(SubFrmDoosTest, TheClassOfFirstRegistrationSaysTheRateOfEveryClass) {
    const QString Uitleg = QStringLiteral(
        "Klasse van het jaar van eerste toelating: 7 = 2020, 6 = 2019, 4 = 2017/2018 (22%); 3 = 2016, "
        "leeg = v\u00F3\u00F3r 2016 (25%); 5 = ouder dan 15 jaar (35%); 2 alleen bij periode in 2019 (25%)");
    // Shown as a list (a box kind without the card frame), the column's header says it too.
    const Int32 R = Rubriek("0820.10");
    ASSERT_GT(R, 0);
    const std::uint8_t Oud = CodeOp(R).DoosSoort;
    CodeOp(R).DoosSoort = 0;
    const auto Lijst = Koppen(*Open("0820.10").Doos->Grid);
    Ga("0100.00");
    CodeOp(R).DoosSoort = Oud;
    EXPECT_NE(std::find(Lijst.begin(), Lijst.end(), std::make_pair(std::string("Klasse toelating"), vq::ansi(Uitleg))),
              Lijst.end());

    TSubFrmDoos& F = Open("0820.10");
    vq::processMessages();
    TFrameDoos* V = F.Doos->KaartView();
    ASSERT_TRUE(V && F.Doos->KaartViewGetoond());
    std::vector<TKolomGrid*> Getoond;
    for (std::size_t I = 0; I < V->KolomGrids.size(); ++I)
        if (!V->KolomGrids[I]->isHidden()) Getoond.push_back(V->KolomGrids[I]);
    ASSERT_EQ(Getoond.size(), 11u);
    TKolomGrid* Klasse = Getoond[10];
    EXPECT_EQ(V->NewLabels[10]->Caption(), "Klasse toelating");
    EXPECT_EQ(V->NewLabels[10]->toolTip(), Uitleg);
    EXPECT_EQ(Klasse->toolTip(), Uitleg);
    TypInCel(Getoond[0], "Bestelauto");
    TypInCel(Getoond[2], "12abc3");
    HeelJaarInCel(Getoond[3]);
    TypInCel(Getoond[4], "30000");
    ASSERT_TRUE(F.LOpmerking->isVisible());
    const AnsiString Opmerking = F.LOpmerking->Caption();
    for (const char C : AnsiString("234567")) {
        EXPECT_NE(Opmerking.find(AnsiString(1, C) + " "), AnsiString::npos) << C;
        EXPECT_NE(vq::ansi(Uitleg).find(AnsiString(1, C) + " "), AnsiString::npos) << C;
    }
    // Wholly inside the page as the window shows it, its lines under each other; also after the window is
    // made narrower.
    const auto InBeeld = [&F] {
        QWidget* Venster = F.DoosVenster();
        const QRect Zichtbaar(Venster->mapToGlobal(QPoint(0, 0)), Venster->size());
        const QRect Tekst(F.LOpmerking->mapToGlobal(QPoint(0, 0)), F.LOpmerking->size());
        EXPECT_TRUE(Zichtbaar.contains(Tekst)) << Tekst.x() << "+" << Tekst.width() << " in " << Zichtbaar.x() << "+"
                                               << Zichtbaar.width();
        EXPECT_GE(F.LOpmerking->height(), F.LOpmerking->heightForWidth(F.LOpmerking->width()));
    };
    InBeeld();
    const QSize Maat = Zel->size();
    Zel->resize(Maat.width() - 300, Maat.height());
    vq::processMessages();
    InBeeld();
    Zel->resize(Maat);
    vq::processMessages();

    struct Geval {
        const char *Klasse, *In2019;
        Int32 Bijtelling;
    };
    for (const Geval& G : {Geval{"7", "", 6600}, Geval{"6", "", 6600}, Geval{"4", "", 6600}, Geval{"3", "", 7500},
                           Geval{"5", "", 10500}, Geval{"2", "J", 7500}, Geval{"2", "", 7500}}) {
        TypInCel(Getoond[1], *G.In2019 ? G.In2019 : " ");
        TypInCel(Klasse, G.Klasse);
        EXPECT_EQ(F.Doos->Lijst().at(0)->Kaart.Bedrag[9], G.Bijtelling) << G.Klasse << G.In2019;
    }
}


// ---- every page as a new user meets it, maximised on a full-HD screen

namespace pagina {

// The answers that open a page's other fields: the taken-over investment column, the room typed by hand,
// the deductions of the hours criterion.
struct TOpener {
    const char* Pagina;
    const char* Groep;
    const char* Keuze;
};
constexpr TOpener Openers[] = {
    {"0950.00", "ergInvestOvernemen", "&Nee"},
    {"0601.00", "ergBerekenJaarrruimte", "&X (nee)"},
    {"0970.00", "ergUrenKrit", "&Ja"},
    {"0970.00", "ergSO", "&Ja"},
    {"0970.00", "ergStakingsaftrek", "&Ja"},
};

// The overviews, whose figures are all results: nothing on them is entered.
const std::set<std::string> ZonderInvoer{"0100.00", "1000.00"};

}  // namespace pagina

struct PaginaOpmaakTest : SubFrmDoosTest {
    paginacontrole::TPaginaControle C;

    // The page's definition: the rows of its binding table whose caption and control stand on the page, each
    // with the variable it stores for the persons of the moment; a caption the table names that the page
    // lacks is a fault of its own.
    paginacontrole::TDefinitie Definitie(QWidget* Blad, const TKoppelTabel* Tabel, const std::string& Waar) {
        paginacontrole::TDefinitie D;
        if (!Tabel) return D;
        // A caption that shows while none of the cells it names does stands level with no cell of its own.
        std::map<std::string, bool> KopMetCel;
        for (const TKoppelRij& R : *Tabel) {
            if (!*R.Kop) continue;
            auto* W = Blad->findChild<QWidget*>(R.Control);
            KopMetCel[R.Kop] = KopMetCel[R.Kop] || (W && W->isVisibleTo(Blad));
        }
        for (const auto& [Naam, MetCel] : KopMetCel)
            if (auto* Kop = Blad->findChild<QWidget*>(Naam.c_str()); Kop && Kop->isVisibleTo(Blad) && !MetCel)
                C.Fout(Waar + ": the caption " + Naam + " (" + paginacontrole::Tekst(Kop) +
                       ") shows without any cell it names");
        for (const TKoppelRij& R : *Tabel) {
            auto* W = Blad->findChild<QWidget*>(R.Control);
            if (!W) continue;
            QWidget* Kop = *R.Kop ? Blad->findChild<QWidget*>(R.Kop) : nullptr;
            if (*R.Kop && !Kop && W->isVisibleTo(Blad))
                C.Fout(Waar + ": " + std::string(R.Control) + (R.Kol >= 0 ? " row " + std::to_string(R.Rij) : "") +
                       " has no caption " + R.Kop);
            if (*R.Kop && !Kop) continue;
            D.push_back({Kop, W, R.Kol, R.Rij, KoppelVariabele(R, {S->HuidigePersoon(), S->HuidigeVariant()}),
                         R.InEnBerekend});
        }
        return D;
    }
    std::vector<QWidget*> Tabs() const { return {S->PersoonTabs.data()}; }

    // Every check of one page as it stands now; Wie names the person in the faults. The card box's page is
    // checked with what its card view recorded: each field's caption level with the field; a box that shows
    // its list instead with what each cell of the list stores, a value typed into its first row. A page the
    // walk cannot show is named.
    void Controleer(const std::string& Code, const std::string& Wie) {
        QWidget* Blad = S->RubriekPagina(Code.c_str());
        const std::string Waar = Code + " (" + Wie + ")";
        if (S->HuidigePagina != S->Paginas.indexOf(Code.c_str())) {
            C.NietGetoond(Waar);
            return;
        }
        const auto Invoer = pagina::ZonderInvoer.count(Code) ? paginacontrole::TInvoer::Geen
                                                             : paginacontrole::TInvoer::Verwacht;
        try {
            if (Blad) {
                C.Controleer(Blad, Definitie(Blad, KoppelTabelVan(Code), Waar), Tabs(), Waar, Invoer);
            } else {
                paginacontrole::TDefinitie D = schermbouw::Definitie(S->DoosPagina);
                const paginacontrole::TDefinitie Lijst = paginacontrole::Kaartenlijst(*S->Doos, S->DoosPagina);
                D.insert(D.end(), Lijst.begin(), Lijst.end());
                C.Controleer(S->DoosPagina, D, Tabs(), Waar, Invoer);
                C.TypOnderKoppen(S->DoosPagina, D, Waar);
            }
        } catch (const std::exception& E) {
            C.Fout(Waar + ": " + E.what());
        }
    }

    // Types into every input cell beside a caption of the page, as the user does, and checks that the item the
    // definition gives that caption holds what was typed.
    void TypBijKoppen(const std::string& Code, const std::string& Wie) {
        QWidget* Blad = S->RubriekPagina(Code.c_str());
        const TKoppelTabel* Tabel = KoppelTabelVan(Code);
        if (!Blad || !Tabel) return;
        const std::string Waar = Code + " (" + Wie + ")";
        C.TypBijKoppen(Blad, Definitie(Blad, Tabel, Waar), Waar);
    }

    // Every card rubric's page for the current person (the partner's cards stand on the same page).
    void AlleKaartPaginas(const std::string& Wie) {
        for (Int32 R = 1; R <= CodeAantal; ++R) {
            const TCode& Code = CodeOp(R);
            if (Code.SchermSoort() != 100 || Code.Code.empty()) continue;
            Ga(Code.Code.c_str());
            Controleer(Code.Code, Wie);
        }
    }

    int PartnerBeurten = 0;  // fixed pages checked for the partner too
    // Every fixed page for the current person; the partner's turn on the pages of one person.
    void AllePaginas(const std::string& Wie, bool OokPartner) {
        using namespace pagina;
        AlleKaartPaginas(Wie);
        for (const TRubriekPagina& P : RubriekPaginas()) {
            Ga(P.Code);
            for (const TOpener& O : Openers)
                if (std::string(O.Pagina) == P.Code)
                    paginacontrole::Kies(S->RubriekPagina(P.Code), O.Groep, O.Keuze);
            Controleer(P.Code, Wie);
            TypBijKoppen(P.Code, Wie);
            if (OokPartner && S->PersoonTabsGetoond) {
                ++PartnerBeurten;
                S->WisselNaarPersoon(1);
                vq::processMessages();
                Controleer(P.Code, "partner");
                TypBijKoppen(P.Code, "partner");
                S->WisselNaarPersoon(0);
                vq::processMessages();
            }
        }
    }
};

// As large as maximised on a screen of 1920 by 1080 (the offscreen screen is smaller), for a single filer and
// for a couple (the partner on her own pages too): on every fixed page each caption the page's definition
// gives a field stands level with that field and clear of it, a value typed into the cell beside a caption
// is stored in the item the definition gives that caption, each grid row has a caption or the grid a heading
// row, the columns of a grid show their headings, a grid opens with its first column in view, and the person
// tabs cover nothing.
TEST_F(PaginaOpmaakTest, EveryCaptionStandsLevelWithTheCellThatStoresItsItem) {
    Open("0100.00");
    paginacontrole::FullHd(*Zel);
    AllePaginas("aangever", false);
    paginacontrole::Echtpaar();
    ASSERT_EQ(FiscaalPartnerschap, 2);
    Ga("0100.00");
    AllePaginas("echtpaar", true);
    // The 146 card-box rubrics and the 43 fixed pages of the code table, for the single filer and for the
    // couple, and the partner's turn on the pages of one person.
    EXPECT_EQ(C.Paginas, 2 * (146 + 43) + PartnerBeurten);
    EXPECT_GT(PartnerBeurten, 0);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

// In a window of 1100 by 650 the pages of one person of a couple scroll: scrolled to their end, nothing of them
// slides under the person tabs (the page scrolls below the strips, which stay where they are).
TEST_F(PaginaOpmaakTest, AScrolledPageInASmallWindowStaysClearOfThePersonTabs) {
    Open("0100.00");
    Zel->resize(1100, 650);
    paginacontrole::Echtpaar();
    int Gescrold = 0;
    for (const TRubriekPagina& P : RubriekPaginas()) {
        Ga(P.Code);
        if (!S->PersoonTabsGetoond) continue;
        QWidget* Blad = S->RubriekPagina(P.Code);
        ASSERT_NE(Blad->findChild<QScrollArea*>(), nullptr) << P.Code;
        if (C.ControleerGescrold(Blad, Tabs(), P.Code)) ++Gescrold;
    }
    // The tall pages of one person: the annual room, the loans, the holdings, the ex-partners and more.
    EXPECT_GE(Gescrold, 5);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

}  // namespace
