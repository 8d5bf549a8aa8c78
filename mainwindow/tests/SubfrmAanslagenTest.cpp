// The "Aanslagen" screen on the product's main form: the assessment steps of its recalculation, the page
// rules of the split page, the copy buttons, the allowance entries and the jumps of its value labels.
#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Namenkaart.h"
#include "calculation/Toeslagen.h"
#include "calculation/Verdeling.h"
#include "calculation/tests/MigratieAangiften.h"
#include "foundation/VarList.h"
#include "documents/Documentafdrukken.h"
#include "framework/DoosBase.h"
#include "framework/KolSGrid32.h"
#include "framework/Rekmach.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/FrmVerdeel.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/tests/InvoerRondgang.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/tests/SubfrmAanslagenHulp.h"
#include "mainwindow/tests/ZelSubFormHulp.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/tests/ModalDriver.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/tests/DutchNumbers.h"
#include "print/AfdrukOnderdelen.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/tests/AfdrukGolden.h"
#include "returndata/AangifteTabellen.h"
#include "sending/Verzendcontrole.h"
#include "sending/qt/MaakVerzending.h"
#include "xbrl/Xbrl_Zel.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

TEST_F(AanslagenTest, TheAssessmentStepsFollowTheReturnWhenTheAllowancesAreLinked) {
    Echtpaar();
    AlgemeneCode(11019) = "j";
    // Figures that the steps must replace.
    PersoonsItem(0, 6634) = 12345;
    PersoonsItem(0, 6625) = 54321;
    PersoonsCode(0, 12005) = "q";
    TsubfrmAanslagen& S = Toon(12);
    S.HerstelStatus();
    vq::processMessages();
    EXPECT_EQ(PersoonsItem(0, 6634), (*Waardetabel)(BerekeningsVariant[0], 0, 417));
    EXPECT_EQ(PersoonsItem(0, 6625), (*Waardetabel)(BerekeningsVariant[0], 0, 417));
    EXPECT_EQ(PersoonsCode(0, 12005), (*Waardetabel)(BerekeningsVariant[0], 0, 637) != 0 ? "j" : "x");
    EXPECT_EQ(FiscaalPartnerschap, 2);
    EXPECT_TRUE(PartnerTonen);
}

TEST_F(AanslagenTest, WithoutAPartnerTheCurtainsCoverTheSplitAndTheJointTaxIsHidden) {
    TsubfrmAanslagen& S = Toon(0);
    EXPECT_EQ(FiscaalPartnerschap, 0);
    EXPECT_TRUE(S.pRolgordijnE1->isVisibleTo(&S));
    EXPECT_TRUE(S.pRolgordijnS1->isVisibleTo(&S));
    EXPECT_GT(S.pRolgordijnE1->height(), S.kgVerdBox2->y() - S.kgVerdBox1->y());
    EXPECT_FALSE(S.clBelastingWel1->isVisibleTo(&S));
    EXPECT_TRUE(S.clBelastingNiet1->isVisibleTo(&S));
    EXPECT_FALSE(S.btnSysVerd->isEnabled());
    EXPECT_FALSE(S.ergFiscPartners->isEnabled());
    EXPECT_EQ(S.LAangToEcht->text(), "");
}

// A single emigrant with a gift, entered as the program enters him: the curtains cover the joint column and the
// partner's column of the three split grids whole, the heading ("Samen") and every amount of them, however wide
// the columns are; the filer's column stays in view.
TEST_F(AanslagenTest, WithoutAPartnerTheCurtainsCoverTheJointAndPartnerColumnsWhole) {
    migratieaangiften::BouwEmigrantMetGift();
    TsubfrmAanslagen& S = ToonOpnieuw(0);
    ASSERT_EQ(FiscaalPartnerschap, 0);
    const auto Vak = [&S](TKolomGrid& G, Int32 K, Int32 R) {
        const QRect C = G.CellRect(K, R);
        return QRect(G.viewport()->mapTo(&S, C.topLeft()), C.size());
    };
    const auto Gordijn = [&S](QWidget* W) { return QRect(W->mapTo(&S, QPoint(0, 0)), W->size()); };
    for (TKolomGrid* G : {S.kgVerdBox1, S.kgVerdPGA, S.kgVerdBox2})
        for (Int32 R = 0; R < G->RowCount(); ++R) {
            const std::string Waar = vq::ansi(G->objectName()) + " row " + std::to_string(R);
            EXPECT_TRUE(Gordijn(S.pRolgordijnS1).contains(Vak(*G, 0, R))) << Waar;
            EXPECT_TRUE(Gordijn(S.pRolgordijnE1).contains(Vak(*G, 4, R))) << Waar;
            EXPECT_FALSE(Gordijn(S.pRolgordijnS1).intersects(Vak(*G, 2, R))) << Waar;
            EXPECT_FALSE(Gordijn(S.pRolgordijnE1).intersects(Vak(*G, 2, R))) << Waar;
        }
}

TEST_F(AanslagenTest, ThePartnerColumnsCarryThePartnerWordAndHideWithoutAPartner) {
    Echtpaar();
    PartnerSoort = 2;
    TsubfrmAanslagen& S = Toon(4);
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    ASSERT_FALSE(Woord.empty());
    for (TNewLabel* L : S.PartnerLabels) EXPECT_EQ(vq::ansi(L->text()), Woord) << L->objectName().toStdString();
    EXPECT_TRUE(S.PartnerLabels[1]->isVisibleTo(&S));
    EXPECT_TRUE(S.Rijen[4][0].Bedrag[1]->isVisibleTo(&S));
    AlgemeneCode(11036).clear();
    S.HerstelStatus();
    vq::processMessages();
    ASSERT_EQ(FiscaalPartnerschap, 0);
    EXPECT_FALSE(S.PartnerLabels[1]->isVisibleTo(&S));
    EXPECT_FALSE(S.Rijen[4][0].Bedrag[1]->isVisibleTo(&S));
}

TEST_F(AanslagenTest, TheCreditPageMarksCreditsThatDoNotApplyAndAsksTheSpecialIncreaseOnlyWhereItCounts) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(4);
    struct Geval {
        Int32 Item469, Item484, Item665;
        bool X, Verhoging;
    };
    // The filer's figures are set by hand after the recalculation; then only the page rules run.
    for (const Geval& G : {Geval{100, 0, 1, true, true}, Geval{100, 50, 0, false, false}, Geval{0, 0, 0, false, false}}) {
        (*Waardetabel)(BerekeningsVariant[0], 0, 469) = G.Item469;
        (*Waardetabel)(BerekeningsVariant[0], 0, 484) = G.Item484;
        (*Waardetabel)(BerekeningsVariant[0], 0, 665) = G.Item665;
        S.ToonToestand();
        EXPECT_EQ(S.LxKorting[0]->isVisibleTo(&S), G.X) << G.Item469 << " " << G.Item484;
        EXPECT_EQ(S.LxUitleg->isVisibleTo(&S), G.X || S.LxKorting[1]->isVisibleTo(&S));
        EXPECT_EQ(S.ergKorting[3][0]->isVisibleTo(&S), G.Verhoging);
    }
    EXPECT_TRUE(S.ergKorting[0][1]->isVisibleTo(&S));
}

TEST_F(AanslagenTest, ThePagesQuestionsReachTheirCodesAndItems) {
    Echtpaar();
    struct Geval {
        Int32 Pagina;
        const char* Naam;
        const char* Getypt;  // a grid's text, or the radio item to click
        std::function<bool()> Opgeslagen;
    };
    AlgemeneCode(11019) = "n";
    const Geval Gevallen[] = {
        {9, "kgLoonLaagE", "2500", [] { return PersoonsItem(1, 6736) == 2500; }},
        {10, "kgMaandenGeenA", "3", [] { return PersoonsItem(0, 6619) == 3; }},
        {6, "ergVerwerpE", "Ja", [] { return PersoonsCode(1, 12020) == "j"; }},
        {14, "ergBezitSpec", "Vermverg", [] { return PersoonsCode(0, 12114) == "v"; }},
    };
    for (const Geval& G : Gevallen) {
        TsubfrmAanslagen& S = Toon(G.Pagina);
        auto* W = S.findChild<QWidget*>(G.Naam);
        ASSERT_NE(W, nullptr) << G.Naam;
        EXPECT_TRUE(W->isVisibleTo(&S)) << G.Naam;
        if (auto* Grid = dynamic_cast<TKolomGrid*>(W)) {
            TypInCel(*Grid, 0, 0, G.Getypt);
        } else {
            for (auto* K : W->findChildren<QAbstractButton*>())
                if (K->text() == G.Getypt) Klik(K);
        }
        EXPECT_TRUE(G.Opgeslagen()) << G.Naam;
    }
}

TEST_F(AanslagenTest, PartnersAllYearOpenTheSplitAndTheOptimiser) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(0);
    ASSERT_EQ(PartnerschapStatus, 2);
    EXPECT_FALSE(S.clBelastingNiet1->isVisibleTo(&S));
    EXPECT_TRUE(S.clBelastingWel1->isVisibleTo(&S));
    EXPECT_TRUE(S.btnSysVerd->isEnabled());
    EXPECT_FALSE(S.kgVerdPGA->KolomAlleenLezen(4));
    EXPECT_TRUE(S.kgVerdPGA->KolomAlleenLezen(2));
    EXPECT_FALSE(S.kgVerdBox2->KolomAlleenLezen(0));
    EXPECT_FALSE(S.pRolgordijnE1->isVisibleTo(&S));
    EXPECT_FALSE(S.pRolgordijnS1->isVisibleTo(&S));
    EXPECT_EQ(S.LAangToEcht->text(), "Aang -> Echt");
    EXPECT_FALSE(S.ergFiscPartners->isEnabled());
}

// Partners for part of the year: the choice of year-partnership opens the split at once, bound to the
// filer's block, and closes it again, bound to the partner's own figures.
TEST_F(AanslagenTest, ChoosingYearPartnershipOpensTheSplitColumnsAndBindsThemAtOnce) {
    AlgemeneCode(11036) = "2";
    AlgemeneCode(11037) = "b";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    TsubfrmAanslagen& S = Toon(0);
    ASSERT_EQ(PartnerschapStatus, 1);
    ASSERT_TRUE(S.ergFiscPartners->isEnabled());
    struct Stand {
        const char* Keuze;
        const char* Code;
        Int32 Status;
        bool Open;
    };
    // The split rows: grid, row, the item of the calculation, the filer's block item of the split.
    struct Rij {
        TKolomGrid* G;
        Int32 R, Item, PB;
    };
    const Rij Rijen[] = {{S.kgVerdBox1, 0, 139, 6342}, {S.kgVerdPGA, 1, 363, 6344}, {S.kgVerdPGA, 4, 392, 6347}};
    for (const Stand& T : {Stand{"Ja", "j", 3, true}, Stand{"Nee", "n", 1, false}}) {
        SCOPED_TRACE(T.Keuze);
        Gewijzigd = false;
        KiesItem(S.ergFiscPartners, T.Keuze);
        EXPECT_EQ(AlgemeneCode(11035), T.Code);
        EXPECT_TRUE(Gewijzigd);
        EXPECT_EQ(PartnerschapStatus, T.Status);
        EXPECT_EQ(S.HuidigePagina, 0);
        for (TKolomGrid* G : {S.kgVerdBox1, S.kgVerdPGA}) EXPECT_EQ(G->KolomAlleenLezen(4), !T.Open);
        EXPECT_EQ(S.kgVerdBox2->KolomAlleenLezen(0), !T.Open);
        EXPECT_TRUE(S.kgVerdPGA->KolomAlleenLezen(2));
        EXPECT_EQ(S.btnSysVerd->isEnabled(), T.Open);
        for (const Rij& X : Rijen)
            EXPECT_EQ(Gebonden(X.G, 4, X.R), static_cast<const void*>(T.Open ? &PersoonsItem(0, X.PB)
                                                                             : &(*Waardetabel)(BerekeningsVariant[1], 1, X.Item)))
                << X.Item;
    }
    // Open again, a typed split reaches the filer's block.
    KiesItem(S.ergFiscPartners, "Ja");
    TypOver(*S.kgVerdPGA, 4, 1, "300");
    EXPECT_EQ(PersoonsItem(0, 6344), 300);
}

TEST_F(AanslagenTest, TheOptimiserButtonRunsTheSplitDialogAndTheScreenRecalculatesAfterIt) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(0);
    AlgemeneCode(11041) = "o";
    bool Getoond = false;
    BijModaal([&](QWidget* W) {
        auto* D = dynamic_cast<TfrmVerdeel*>(W);
        if (!D) return false;
        Getoond = true;
        // Every opening starts with no item allowed.
        EXPECT_EQ(AlgemeneCode(11041), "");
        QMetaObject::invokeMethod(D->bbTerug, "click", Qt::QueuedConnection);
        return true;
    });
    Klik(S.btnSysVerd);
    EXPECT_TRUE(Getoond);
    EXPECT_EQ(Zel->HuidigeSubForm.data(), &S);
}

TEST_F(AanslagenTest, KeepingACopyAsksBeforeReplacingOneAndNoKeepsTheOld) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(0);
    EXPECT_FALSE(S.sbTerugzetten->isVisibleTo(&S));
    PersoonsItem(0, 6343) = 111;
    Klik(S.sbKopieVerdeling);
    EXPECT_TRUE(VerdelingBewaard());
    EXPECT_TRUE(S.sbTerugzetten->isVisibleTo(&S));
    EXPECT_TRUE(Meldingen.empty());
    PersoonsItem(0, 6343) = 222;
    Antwoorden.push_back(mrNo);
    Klik(S.sbKopieVerdeling);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Wilt u de eerder gekopieerde verdeling \r\nvervangen door de huidige verdeling?");
    Klik(S.sbTerugzetten);
    EXPECT_EQ(PersoonsItem(0, 6343), 111);
}

TEST_F(AanslagenTest, TheCareKindIsStoredInLowerCaseAndTheHoursPerWeekUseADecimalComma) {
    // Entered on the page itself: the allowances are not linked to the return.
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(12);
    TypInCel(*S.KgKindertoeslagKind, 5, 0, "H");
    TypInCel(*S.KgKindertoeslagKind, 5, 1, "h");
    EXPECT_EQ(KinderopvangTabel[0].TypeOpvang, "h");
    EXPECT_EQ(KinderopvangTabel[1].TypeOpvang, "h");
    TypInCel(*S.kgGewerkteUren[0], 0, 0, "130");
    EXPECT_EQ(PersoonsItem(0, 6635), 130);
    // 130 x 3 / 13 = 30.
    EXPECT_EQ(S.LUrenPerWeek[0]->text(), "(= 30,00 per wk)");
    TypInCel(*S.kgGewerkteUren[1], 0, 0, "100");
    // 100 x 3 / 13 = 23.0769...
    EXPECT_EQ(S.LUrenPerWeek[1]->text(), "(= 23,08 per wk)");
}

// Under the number format of a Dutch desktop the rent page reads what is typed as typed: a rent of 650 and
// service costs of "12,5" are stored as 650 and 12.5 and shown with two decimals, and the points of attention
// print them as 650,00 and 12,50.
TEST_F(AanslagenTest, UnderADutchLocaleTheRentTypedIsStoredShownAndPrintedAsTyped) {
    rt::testing::DutchNumbers Nederlands;
    ASSERT_TRUE(Nederlands.ok());
    // A single filer of 50 without income: the rent typed on the page, then the allowances linked with the
    // return, which works the rent allowance out.
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    RekenAllesDoor();
    TsubfrmAanslagen& S = Toon(11);
    TypInCel(*S.kgKaleHuur, 0, 0, "650");
    TypInCel(*S.kgServicekosten, 0, 0, "12,5");
    EXPECT_EQ(HuurtoeslagRecord[1], 650.0L);
    EXPECT_EQ(HuurtoeslagRecord[2], 12.5L);
    EXPECT_EQ(Cel(*S.kgKaleHuur, 0, 0), "650,00");
    EXPECT_EQ(Cel(*S.kgServicekosten, 0, 0), "12,50");
    KiesItem(S.ergKoppelToeslag[1], "Ja");
    ASSERT_EQ(AlgemeneCode(11019), "j");
    EXPECT_GT(HuurtoeslagRecord[11], 0.0L);
    RegistreerDocumentAfdrukken();
    const std::vector<std::string> Regels = afdrukgolden::Lijst(VangTaak([] { DrukAfdrukOnderdeel(0, 3); }));
    for (const char* Regel : {"Kale huur per maand 650,00", "Service kosten per maand 12,50"})
        EXPECT_NE(std::find(Regels.begin(), Regels.end(), Regel), Regels.end()) << Regel;
}

// Under the number format of a Dutch desktop F5 in the cell of the service costs brings up the calculator, in
// which "1,5+1,5=" makes 3; "Plak" puts it into the cell.
TEST_F(AanslagenTest, UnderADutchLocaleTheCalculatorOfF5AddsDecimalsAndPastesTheSum) {
    rt::testing::DutchNumbers Nederlands;
    ASSERT_TRUE(Nederlands.ok());
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(11);
    S.kgServicekosten->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    QString Uitkomst;
    bool Getoond = false;
    vqtest::onNextModal([&](QWidget* W) {
        auto* R = dynamic_cast<TRekenMachine*>(W);
        if (!R) {
            W->close();
            return;
        }
        Getoond = true;
        for (const char C : std::string_view("1,5+1,5=")) QTest::keyClick(R->Panel1, C);
        Uitkomst = R->NewLabelRekm->text();
        QTest::keyClick(R->Panel1, 'P');
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    vq::processMessages();
    EXPECT_TRUE(Getoond);
    EXPECT_EQ(Uitkomst, "3");
    EXPECT_EQ(HuurtoeslagRecord[2], 3.0L);
    EXPECT_EQ(Cel(*S.kgServicekosten, 0, 0), "3,00");
}

TEST_F(AanslagenTest, TheRentReachesTheRentAllowanceFigures) {
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(11);
    TypInCel(*S.kgKaleHuur, 0, 0, "650");
    TypInCel(*S.kgServicekosten, 0, 0, "40");
    EXPECT_EQ(HuurtoeslagRecord[1], 650);
    EXPECT_EQ(HuurtoeslagRecord[2], 40);
    for (QWidget* W : S.Werkcijfers) EXPECT_FALSE(W->isVisibleTo(&S));
}

// ---- the allowance entries in the return file

TEST_F(AanslagenTest, TheAllowanceEntriesSurviveSavingAndReopeningAndGiveTheSameAllowances) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    PersoonsCode(0, 12005) = "j";
    PersoonsCode(0, 12089) = "v";  // treaty-entitled: the residence factor scales the standard premium
    TsubfrmAanslagen& S = Toon(10);
    const auto Vraag = [&S](const char* Naam) {
        const auto& V = AanslagVragen();
        for (std::size_t I = 0; I < V.size(); ++I)
            if (std::string_view(V[I].Naam) == Naam) return dynamic_cast<TKolomGrid*>(S.VraagControls.at(I)[0]);
        return static_cast<TKolomGrid*>(nullptr);
    };
    TKolomGrid* Factor = Vraag("kgWoonlandfactor");
    ASSERT_NE(Factor, nullptr);
    TypOver(*Factor, 0, 0, "0,6543");
    Toon(11);
    TypInCel(*S.kgKaleHuur, 0, 0, "650,50");
    TypInCel(*S.kgServicekosten, 0, 0, "40,25");
    Toon(12);
    TypInCel(*S.kgGewerkteUren[0], 0, 0, "100");
    TKolomGrid& G = *S.KgKindertoeslagKind;
    const char* Kinderen[][3] = {{"120", "9,00", "D"}, {"200", "6,25", "b"}, {"", "", ""}, {"", "", ""}, {"40", "7,50", "g"}};
    for (Int32 R = 0; R < 5; ++R) {
        if (!*Kinderen[R][0]) continue;
        TypInCel(G, 0, R, Kinderen[R][0]);
        TypInCel(G, 2, R, Kinderen[R][1]);
        TypInCel(G, 5, R, Kinderen[R][2]);
    }
    EXPECT_NEAR(static_cast<double>(Woonlandfactor[0]), 0.6543, 1e-9);
    // 0.6543 x 1642 = 1074.36: the standard premium the allowance starts from.
    EXPECT_EQ(PersoonsItem(0, 6621), 1074);
    const Int32 Zorgtoeslag = (*Waardetabel)(BerekeningsVariant[0], 0, 704);
    const long double Huurtoeslag = HuurtoeslagRecord[11];
    const Int32 Kinderopvang = PersoonsItem(0, 6467);
    EXPECT_GT(Kinderopvang, 0);
    std::array<Int32, 5> PerKind{};
    for (std::size_t K = 0; K < 5; ++K) PerKind[K] = KinderopvangTabel[K].ToeslagMaand;

    std::filesystem::create_directories(root / "IB2020");
    const AnsiString Bestand = pad(root / "IB2020" / "Toeslag.A21a");
    SchrijfAangifteBestand(Bestand);
    WisAangifteGegevens();
    // A new return's entries: nothing of the client is left before the file is read.
    ASSERT_EQ(Woonlandfactor[0], 1.0L);
    ASSERT_EQ(HuurtoeslagRecord[1], 0);
    ASSERT_EQ(KinderopvangTabel[0].UrenOpvangMaand, 0);
    LeesAangifteBestand(Bestand, false, false);
    RekenAllesDoor();

    EXPECT_NEAR(static_cast<double>(Woonlandfactor[0]), 0.6543, 1e-9);
    EXPECT_NEAR(static_cast<double>(HuurtoeslagRecord[1]), 650.50, 1e-9);
    EXPECT_NEAR(static_cast<double>(HuurtoeslagRecord[2]), 40.25, 1e-9);
    EXPECT_EQ(KinderopvangTabel[1].UrenOpvangMaand, 200);
    EXPECT_NEAR(static_cast<double>(KinderopvangTabel[1].KostenUur), 6.25, 1e-9);
    EXPECT_EQ(KinderopvangTabel[4].TypeOpvang, "g");
    // The pages show what was typed, and their recalculation gives the allowances of before.
    Toon(10);
    EXPECT_EQ(Cel(*Vraag("kgWoonlandfactor"), 0, 0), "0,6543");
    EXPECT_EQ(PersoonsItem(0, 6621), 1074);
    EXPECT_EQ((*Waardetabel)(BerekeningsVariant[0], 0, 704), Zorgtoeslag);
    Toon(11);
    EXPECT_EQ(Cel(*S.kgKaleHuur, 0, 0), "650,50");
    EXPECT_EQ(Cel(*S.kgServicekosten, 0, 0), "40,25");
    EXPECT_EQ(HuurtoeslagRecord[11], Huurtoeslag);
    Toon(12);
    EXPECT_EQ(PersoonsItem(0, 6467), Kinderopvang);
    for (std::size_t K = 0; K < 5; ++K) EXPECT_EQ(KinderopvangTabel[K].ToeslagMaand, PerKind[K]) << K;
    for (Int32 R = 0; R < 5; ++R) {
        if (!*Kinderen[R][0]) continue;
        EXPECT_EQ(Cel(G, 0, R), Kinderen[R][0]) << R;
        EXPECT_EQ(Cel(G, 2, R), Kinderen[R][1]) << R;
        // Stored in lower case, shown in capitals.
        EXPECT_EQ(Cel(G, 5, R), AnsiString(1, rt::upperChar(*Kinderen[R][2]))) << R;
    }
}

TEST_F(AanslagenTest, LinkedAllowancesLockTheFilersInputsAndShowTheCouplesCareAllowance) {
    AlgemeneCode(11019) = "j";
    TsubfrmAanslagen& S = Toon(10);
    EXPECT_FALSE(S.kgToetsingsinkomenZorg[0]->isEnabled());
    EXPECT_TRUE(S.clZorgtoeslag[2]->isVisibleTo(&S));
    EXPECT_FALSE(S.clZorgtoeslag[0]->isVisibleTo(&S));
    AlgemeneCode(11019) = "n";
    S.HerstelStatus();
    EXPECT_TRUE(S.kgToetsingsinkomenZorg[0]->isEnabled());
    EXPECT_FALSE(S.clZorgtoeslag[2]->isVisibleTo(&S));
    EXPECT_TRUE(S.clZorgtoeslag[0]->isVisibleTo(&S));
}

TEST_F(AanslagenTest, EachPartnersValueLabelMakesThePartnerCurrentAndOpensItsRubric) {
    Echtpaar();
    struct Geval {
        Int32 Pagina;
        TCalcLabel* TsubfrmAanslagen::*Rij;
        const char* Rubriek;
    };
    TsubfrmAanslagen& S = Toon(6);
    const std::vector<std::tuple<Int32, std::function<TCalcLabel*(TsubfrmAanslagen&, int)>, const char*>> Gevallen{
        {6, [](TsubfrmAanslagen& A, int p) { return A.clVoorlopigeTeruggaaf[p]; }, "5001.00"},
        {6, [](TsubfrmAanslagen& A, int p) { return A.clBetaaldeVoorlopig[p]; }, "5000.00"},
        {8, [](TsubfrmAanslagen& A, int p) { return A.clZvwBetaald[p]; }, "5020.00"},
    };
    (void)S;
    int Overzicht = 0;
    Actie("axOverzichtAangifte", &Overzicht);
    for (const auto& [Pagina, Label, Rubriek] : Gevallen)
        for (int p : {1, 0}) {
            TsubfrmAanslagen& A = Toon(Pagina);
            Zel->SetHuidigePersoon(static_cast<std::uint8_t>(1 - p));
            vq::processMessages();
            Klik(Label(A, p));
            EXPECT_EQ(Zel->HuidigePersoon, p) << Rubriek;
            TProefZelScherm& Aangifte = Scherm(SchermAangifte);
            EXPECT_EQ(Zel->HuidigeSubForm.data(), &Aangifte) << Rubriek;
            EXPECT_EQ(Aangifte.HuidigePaginaNaam(), Rubriek);
        }
    EXPECT_EQ(Overzicht, 0);
}

// The assessment page's question stands below its footnotes, whose captions come with the calculation.
TEST_F(AanslagenTest, TheAssessmentPagesQuestionStandsClearOfItsFootnotes) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(6);
    vq::processMessages();
    auto* Vraag = S.findChild<QWidget*>("ergVerwerpA");
    ASSERT_NE(Vraag, nullptr);
    QWidget* Blad = Vraag->parentWidget();
    auto* Kop = Blad->findChild<QLabel*>("LergVerwerp");
    ASSERT_NE(Kop, nullptr);
    // A footnote holds one line ("* Aanslag (belasting boven grens)"), empty or not.
    for (TNewLabel* Voetnoot : {S.lEenster, S.ltweester, S.Ldriester}) {
        const int Onder = Voetnoot->y() + Voetnoot->fontMetrics().height();
        EXPECT_GE(Vraag->y(), Onder) << vq::ansi(Voetnoot->objectName());
        EXPECT_GE(Kop->y(), Onder) << vq::ansi(Voetnoot->objectName());
    }
}

TEST_F(AanslagenTest, RechtsherstelGoesThroughItsHookAndTheNetPremiumLabelCarriesItsTag) {
    int Geroepen = 0;
    PlanBox3Hook() = [&] { ++Geroepen; };
    TsubfrmAanslagen& S = Toon(5);
    Klik(S.esbPlanBox3);
    EXPECT_EQ(Geroepen, 1);
    EXPECT_EQ(vq::tag(S.LNettoPremieZfw), 20008);
}

TEST_F(AanslagenTest, TheContentsListHasTheScreenAndItsTwentyPages) {
    TsubfrmAanslagen& S = Toon(14);
    S.BouwToc();
    ASSERT_EQ(S.TocLijst.Count(), 21);
    EXPECT_EQ(S.TocLijst[0]->Naam, "Aanslagen");
    EXPECT_EQ(S.TocLijst[1]->Naam, "Verdeling box 1 en 2/Optimalisatie");
    EXPECT_EQ(S.TocLijst[20]->Naam, "Wereld/PH (4) buitenlander");
    EXPECT_EQ(S.TocLijst[17]->PaginaTekst, "c-biljet m-biljet wereldinkomen premieinkomen premieheffing");
    EXPECT_TRUE(S.GeldigePaginaNr(14));
    EXPECT_TRUE(S.GeldigePaginaNr(15));
    EXPECT_EQ(S.KgWereld[3]->Kol(2).KopRegel(), "Rest");
    EXPECT_EQ(S.KgWereldBox3[1]->Kol(0).KopRegel(), "Rest");
}

TEST_F(AanslagenTest, ThePeriodGridsOfTheAssetsPageFollowTheCalculationsTabs) {
    struct Geval {
        bool Paar;
        const char* Kop;  // the first column's header
        Int32 Entiteit, Variant;
    };
    // A single filer has his own whole-year column in variant 0; partners all year share the joint
    // column (entity 2) of variant 1. Residents have no second period and no partner period column.
    for (const Geval& G : {Geval{false, "Aangever", 0, 0}, Geval{true, "Samen", 2, 1}}) {
        if (G.Paar) Echtpaar();
        else Alleenstaande();
        TsubfrmAanslagen& S = ToonOpnieuw(1);
        const TPeriodeKolom K = AanslagPeriodeKolom(1, 0);
        EXPECT_EQ(K.Entiteit, G.Entiteit);
        EXPECT_EQ(K.Variant, G.Variant);
        EXPECT_TRUE(S.KgBezit[0]->isVisibleTo(&S)) << G.Kop;
        EXPECT_EQ(vq::ansi(S.LBezitKop[0]->text()), G.Kop);
        EXPECT_EQ(vq::ansi(S.LBezitSubkop[0]->text()), "");
        for (std::size_t k = 1; k < 4; ++k) EXPECT_FALSE(S.KgBezit[k]->isVisibleTo(&S)) << G.Kop << k;
        // Eighteen rows, the last the box-3 base; the amounts are in the grids, not beside the captions.
        EXPECT_EQ(S.KgBezit[0]->RowCount() - S.KgBezit[0]->FixedRows(), 18);
        EXPECT_EQ(S.Rijen[1][17].Bedrag[0], nullptr);
        // Each amount stands beside its own caption: the row's middle lies within the caption's height.
        TKolomGrid& Grid = *S.KgBezit[0];
        for (Int32 R = 0; R < 18; ++R) {
            const TNewLabel& Kop = *S.Rijen[1][static_cast<std::size_t>(R)].Kop;
            const int Midden = Grid.mapTo(Kop.parentWidget(), Grid.CellRect(0, R + Grid.FixedRows()).center()).y();
            EXPECT_GE(Midden, Kop.y() - 4) << R;
            EXPECT_LE(Midden, Kop.y() + Kop.height() + 4) << R;
        }
    }
}

TEST_F(AanslagenTest, TheIncomePageOfBox3ShowsTheColumnsOfEachPersonAndTheJointTaxOnlyForTheJointVariant) {
    struct Geval {
        bool Paar;
        bool PartnerKolom, Dividend;
    };
    for (const Geval& G : {Geval{false, false, false}, Geval{true, true, true}}) {
        if (G.Paar) Echtpaar();
        else Alleenstaande();
        PartnerSoort = 2;
        TsubfrmAanslagen& S = ToonOpnieuw(2);
        EXPECT_TRUE(S.KgVoordeel[0]->isVisibleTo(&S));
        EXPECT_FALSE(S.KgVoordeel[1]->isVisibleTo(&S));  // no migration: one period per person
        EXPECT_EQ(S.KgVoordeel[2]->isVisibleTo(&S), G.PartnerKolom);
        EXPECT_FALSE(S.KgVoordeel[3]->isVisibleTo(&S));
        // The person headers show only with a partner.
        EXPECT_EQ(vq::ansi(S.LVoordeelKop[0]->text()), G.Paar ? "Aangever" : "");
        EXPECT_EQ(S.Rijen[2].back().Kop->isVisibleTo(&S), G.Dividend);
        EXPECT_EQ(S.clBelastingWel3->isVisibleTo(&S), G.Dividend);
        // Residents: the sale correction and the time proration do not apply.
        EXPECT_FALSE(S.Rijen[2][2].Kop->isEnabled());
        EXPECT_FALSE(S.Rijen[2][4].Kop->isEnabled());
        EXPECT_TRUE(S.Rijen[2][0].Kop->isEnabled());
    }
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    EXPECT_EQ(vq::ansi(ToonOpnieuw(2).LVoordeelKop[2]->text()), Woord);
    // The partner's column is the partner's own entity in the partner's variant.
    const TPeriodeKolom K = AanslagPeriodeKolom(2, 2);
    EXPECT_EQ(K.Entiteit, 1);
    EXPECT_EQ(K.Variant, 1);
}

TEST_F(AanslagenTest, TheFiscalPartnerTextAndTheBox2RateAreShown) {
    // Married during part of 2020 without the choice for year-partnership.
    AlgemeneCode(11036) = "2";
    AlgemeneCode(11037) = "b";
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10027) = "01011972";
    TsubfrmAanslagen& S = Toon(5);
    ASSERT_EQ(PartnerschapStatus, 1);
    EXPECT_EQ(vq::ansi(S.lwarningfiscaalpartn->text()), "Niet gekozen voor fiscaal (jaar)partnerschap");
    EXPECT_EQ(vq::ansi(S.LBox2Tarief->text()), "26,25%");
    EXPECT_EQ(vq::ansi(Toon(3).LGekozenvrfscaal->text()), "Niet gekozen voor fiscaal (jaar)partnerschap");
    EXPECT_EQ(vq::ansi(Toon(6).lwarningfiscaalpartnaanslag->text()), "Niet gekozen voor fiscaal (jaar)partnerschap");
}

TEST_F(AanslagenTest, TheLossPageShowsTheCurrentPersonsCarryBackYears) {
    Echtpaar();
    // Income of 2019 that this year's loss could go back to; no loss this year, so nothing is set off.
    PersoonsItem(0, 6400) = 2500;
    PersoonsItem(1, 6400) = 700;
    TsubfrmAanslagen& S = Toon(7);
    ASSERT_EQ(S.KgVerliesA->RowCount() - S.KgVerliesA->FixedRows(), 3);
    const Int32 Rij2019 = S.KgVerliesA->FixedRows() + 2;
    auto Cel = [](TKolomGrid& G, Int32 K, Int32 R) { return rt::trim(G.GetCel(K, R)); };
    EXPECT_EQ(Cel(*S.KgVerliesA, 0, Rij2019), "2019");
    EXPECT_EQ(Cel(*S.KgVerliesA, 1, Rij2019), "2.500");
    EXPECT_EQ(Cel(*S.KgVerliesA, 3, Rij2019), "2.500");
    EXPECT_EQ(Cel(*S.KgCarryBack2, 0, S.KgCarryBack2->FixedRows()), "2020");
    ASSERT_TRUE(PartnerTonen);
    S.WisselNaarPersoon(1);
    vq::processMessages();
    EXPECT_EQ(Cel(*S.KgVerliesA, 1, Rij2019), "700");
}

TEST_F(AanslagenTest, TheCareAllowancePageMarksTheUninsuredAndAsksWhereThePartnerPrints) {
    Echtpaar();
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(10);
    EXPECT_FALSE(S.LNietVerzekerd[0]->isVisibleTo(&S));
    auto KlikItem = [](QWidget* W, const char* Tekst) {
        for (auto* K : W->findChildren<QAbstractButton*>())
            if (K->text() == Tekst) Klik(K);
    };
    KlikItem(S.findChild<QWidget*>("ergVerzekerdA"), "Nee");
    EXPECT_EQ(PersoonsCode(0, 12089), "n");
    EXPECT_TRUE(S.LNietVerzekerd[0]->isVisibleTo(&S));
    // The partner's marker counts only while the partner is an allowance partner.
    struct Geval {
        const char* Code5;
        bool Marker;
    };
    PersoonsCode(1, 12089) = "n";
    for (const Geval& G : {Geval{"n", false}, Geval{"j", true}, Geval{"w", true}}) {
        AlgemeneCode(11005) = G.Code5;
        S.HerstelStatus();
        vq::processMessages();
        EXPECT_EQ(S.LNietVerzekerd[1]->isVisibleTo(&S), G.Marker) << G.Code5;
    }
    KlikItem(S.findChild<QWidget*>("ergDrukZorgBijWie"), "Partner");
    EXPECT_EQ(PersoonsCode(1, 12048), "p");
    EXPECT_EQ(PersoonsCode(0, 12048), "");
}

TEST_F(AanslagenTest, TheRentPageShowsTheBirthDatesAndTheChildBudgetAsksWhereToPrintOnlyWithAPartner) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(11);
    auto* Datum = S.findChild<TKolomGrid*>("kgGeboortedatum");
    ASSERT_NE(Datum, nullptr);
    // The filer's own birth date, the one of the person data.
    EXPECT_NE(Datum->GetCel(0, Datum->FixedRows()).find("1970"), AnsiString::npos);
    EXPECT_TRUE(Datum->isEnabled());
    EXPECT_FALSE(Toon(13).findChild<QWidget*>("ergDrukKgbBijWie")->isVisibleTo(&S));
    Echtpaar();
    TsubfrmAanslagen& K = Toon(13);
    EXPECT_TRUE(K.findChild<QWidget*>("ergDrukKgbBijWie")->isVisibleTo(&K));
    // Linked to the return, the partner's date follows the partner's rules and is locked with the rest.
    AlgemeneCode(11019) = "j";
    TsubfrmAanslagen& H = Toon(11);
    EXPECT_FALSE(H.findChild<QWidget*>("kgGeboortedatumPartner")->isEnabled());
}

TEST_F(AanslagenTest, TheChildBudgetNotesAMonthlyAmountThatChangesWithAChildsAge) {
    Alleenstaande();
    TsubfrmAanslagen& S = Toon(13);
    struct Geval {
        Int32 Dit, Volgend;
    };
    // Set after the recalculation; only the page rules run.
    for (const Geval& G : {Geval{0, 0}, Geval{1, 0}, Geval{0, 2}}) {
        PersoonsItem(0, 6474) = G.Dit;
        PersoonsItem(1, 6474) = G.Volgend;
        S.ToonToestand();
        EXPECT_EQ(S.LLeeftijdsprong[0]->isVisibleTo(&S), G.Dit > 0);
        EXPECT_EQ(S.LLeeftijdsprong[1]->isVisibleTo(&S), G.Volgend > 0);
    }
}

namespace {

// In a window of the usual size the split page's captions do not run into each other and its lowest
// controls, the optimiser's button among them, can be scrolled to.
// The split's three amount columns are named in a header row above them, clear of the page's captions.
TEST_F(AanslagenTest, TheSplitGridsHeaderRowNamesItsAmountColumns) {
    Echtpaar();
    TsubfrmAanslagen& S = ToonOpnieuw(0);
    vq::processMessages();
    ASSERT_EQ(S.kgVerdBox1->FixedRows(), 1);
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    EXPECT_EQ(rt::trim(S.kgVerdBox1->GetCel(0, 0)), "Samen");
    EXPECT_EQ(rt::trim(S.kgVerdBox1->GetCel(2, 0)), "Aangever");
    EXPECT_EQ(rt::trim(S.kgVerdBox1->GetCel(4, 0)), Woord);
    QWidget* Vlak = S.kgVerdBox1->parentWidget();
    const QRect Kop = S.kgVerdBox1->geometry();
    for (QLabel* L : Vlak->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (L->isVisibleTo(Vlak) && !L->text().isEmpty()) {
            EXPECT_FALSE(L->geometry().intersects(Kop)) << vq::ansi(L->text());
        }
}

TEST_F(AanslagenTest, TheSplitPagesCaptionsStandApartAndItsButtonsCanBeScrolledTo) {
    Echtpaar();
    TsubfrmAanslagen& S = ToonOpnieuw(0);
    Zel->resize(860, 640);
    vq::processMessages();
    QWidget* Vlak = S.btnSysVerd->parentWidget();
    std::vector<QLabel*> Koppen;
    for (QLabel* L : Vlak->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (L->isVisibleTo(Vlak) && !L->text().isEmpty()) Koppen.push_back(L);
    for (std::size_t I = 0; I < Koppen.size(); ++I)
        for (std::size_t J = I + 1; J < Koppen.size(); ++J)
            EXPECT_FALSE(Koppen[I]->geometry().intersects(Koppen[J]->geometry()))
                << vq::ansi(Koppen[I]->text()) << " / " << vq::ansi(Koppen[J]->text());
    // Each row of the split grids stands beside its caption.
    for (TKolomGrid* G : {S.kgVerdBox1, S.kgVerdPGA, S.kgVerdBox2}) {
        const AnsiString Naam = vq::ansi(G->objectName());
        ASSERT_GE(G->RowCount(), 1) << Naam;
        for (Int32 R = G->FixedRows(); R < G->RowCount(); ++R) {
            auto* Kop = Vlak->findChild<QLabel*>(vq::qs(Naam + "Kop" + std::to_string(R - G->FixedRows())));
            ASSERT_NE(Kop, nullptr) << Naam << R;
            const int Midden = G->mapTo(Vlak, G->CellRect(0, R).center()).y();
            EXPECT_GE(Midden, Kop->y() - 4) << Naam << R;
            EXPECT_LE(Midden, Kop->y() + Kop->height() + 4) << Naam << R;
        }
    }
    auto* Scroller = qobject_cast<QScrollArea*>(Vlak->parentWidget()->parentWidget());
    ASSERT_NE(Scroller, nullptr);
    Scroller->ensureWidgetVisible(S.btnSysVerd);
    vq::processMessages();
    const QPoint Plek = S.btnSysVerd->mapTo(Scroller->viewport(), QPoint(0, 0));
    EXPECT_GE(Plek.y(), 0);
    EXPECT_LE(Plek.y() + S.btnSysVerd->height(), Scroller->viewport()->height());
}

}  // namespace

TEST_F(AanslagenTest, TheSplitPageShowsTheQualifyingStatusAndTheTaxBoxTakesTheCalculationsCaption) {
    {
        // Before any calculation the box has the form's caption.
        auto Los = CreeerForm<TsubfrmAanslagen>(Zel.get());
        Los->ZorgVoorControls();
        EXPECT_EQ(vq::ansi(Los->GroupBox1->title()), "Te betalen belasting en premies (incl. Zvw)");
    }
    struct Geval {
        bool Paar;
        const char* Biljet;  // the filer's form (code 12010); the partner follows it
        const char* Keuze;   // the filer's choice to qualify (code 12079)
        bool Link;
        const char* Aangever;
        const char* Partner;  // nullptr: hidden
        const char* Kop;
    };
    const Geval Gevallen[] = {
        {false, "", "", false, "", nullptr, "Te betalen belasting en premies"},
        {true, "", "", false, "", "", "Te betalen belasting en premies"},
        {true, "c", "j", true, "Kwalificerend", "Niet kwalific.", "Te betalen belasting en premies bij kwalificeren"},
        {false, "c", "", false, "Niet kwalific.", nullptr, "Te betalen belasting en premies bij kwalificeren"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Paar ? "paar " : "alleen ") + G.Biljet + G.Keuze);
        Alleenstaande();
        if (G.Paar) Echtpaar();
        else AlgemeneCode(11036).clear();
        PersoonsCode(0, 12010) = G.Biljet;
        PersoonsCode(0, 12079) = G.Keuze;
        TsubfrmAanslagen& S = ToonOpnieuw(0);
        EXPECT_EQ(S.LvereistBBP->isVisibleTo(&S), G.Link);
        EXPECT_EQ(vq::ansi(S.LvereistBBP->text()), "Vereist 2x kwalificerende buitenl. belastingplicht");
        EXPECT_EQ(Tekst(S.BBPAang1), G.Aangever);
        EXPECT_EQ(S.BBpEcht1->isVisibleTo(&S), G.Partner != nullptr);
        if (G.Partner) {
            EXPECT_EQ(Tekst(S.BBpEcht1), G.Partner);
        }
        EXPECT_EQ(vq::ansi(S.GroupBox1->title()), G.Kop);
        // The tax to pay with and without partnership stands in the box.
        EXPECT_EQ(S.clBelastingNiet1->parentWidget(), S.GroupBox1);
        EXPECT_EQ(S.clBelastingWel1->parentWidget(), S.GroupBox1);
    }
    // The link opens the person screen.
    Echtpaar();
    PersoonsCode(0, 12010) = "c";
    PersoonsCode(0, 12079) = "j";
    TsubfrmAanslagen& S = ToonOpnieuw(0);
    ASSERT_TRUE(S.LvereistBBP->isVisibleTo(&S));
    Klik(S.LvereistBBP);
    EXPECT_EQ(Zel->HuidigeSubForm.data(), Zel->ZoekSubForm(SchermPersoon));
    EXPECT_EQ(Zel->HuidigeSubForm->HuidigePagina, 0);
}

TEST_F(AanslagenTest, TheForeignPeriodShareOfTheBox3BaseShowsForASplitWhenBothPersonsHaveAForeignPeriod) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(2);
    auto* Buit = S.findChild<TKolomGrid*>("KgGrondslagPartnerBuit");
    auto* BuitKop = S.findChild<TNewLabel*>("LKgGrondslagPartnerBuit");
    auto* Deel = S.findChild<TKolomGrid*>("kgDeelGrondslagPartner");
    auto* DeelKop = S.findChild<TNewLabel*>("LkgDeelGrondslagPartner");
    ASSERT_TRUE(Buit && BuitKop && Deel && DeelKop);
    EXPECT_EQ(vq::ansi(BuitKop->text()), "Buitenlandse periode ");
    EXPECT_EQ(Buit->GetValidatie(0), valPosInt);
    struct Geval {
        Int32 Variant;        // the filer's
        bool ZelfdePeriode;   // the residence periods' global flag
        bool MAangever, MPartner;  // migration forms: a Dutch and a foreign period each
        bool Deel, Buitenland;
    };
    // Set after the recalculation: only the page rules run.
    const Geval Gevallen[] = {
        {1, false, true, true, true, true},
        {0, true, true, true, true, true},
        {1, false, true, false, true, false},
        {1, false, false, false, true, false},
        {0, false, true, true, false, false},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::to_string(G.Variant) + std::to_string(G.ZelfdePeriode) + std::to_string(G.MAangever) +
                     std::to_string(G.MPartner));
        BerekeningsVariant[0] = G.Variant;
        ZelfdeNLDPeriode = G.ZelfdePeriode;
        IsMBiljet[0] = G.MAangever;
        IsMBiljet[1] = G.MPartner;
        S.ToonToestand();
        EXPECT_EQ(Deel->isVisibleTo(&S), G.Deel);
        EXPECT_EQ(DeelKop->isVisibleTo(&S), G.Deel);
        EXPECT_EQ(Buit->isVisibleTo(&S), G.Buitenland);
        EXPECT_EQ(BuitKop->isVisibleTo(&S), G.Buitenland);
    }
    // Typed, the share reaches the filer's block, which the recalculation does not overwrite.
    BerekeningsVariant[0] = 1;
    IsMBiljet = {true, true, true};
    S.ToonToestand();
    TypInCel(*Buit, 0, 0, "12500");
    EXPECT_EQ(PersoonsItem(0, 6328), 12500);
    EXPECT_EQ(PersoonsItem(1, 6328), 0);
}

// A couple married all year who both left on 1 August 2020 confirmed one Dutch period: the screen's own
// recalculation says so, and the split of the box-3 base, with its foreign-period share, is asked; when the
// partner left on another day it is not.
TEST_F(AanslagenTest, ACoupleWhoLeftOnOneDayIsAskedTheSplitOfTheBox3Base) {
    for (const char* DatumPartner : {"01082020", "01092020"}) {
        SCOPED_TRACE(DatumPartner);
        Echtpaar();
        for (int P = 0; P <= 1; ++P) PersoonsCode(P, 12010) = "m";
        PersoonsCode(0, 12080) = "e";
        PersoonsTekst(0, 10155) = "01082020";
        PersoonsTekst(1, 10155) = DatumPartner;
        TsubfrmAanslagen& S = ToonOpnieuw(2);
        const bool Samen = std::string(DatumPartner) == "01082020";
        EXPECT_EQ(ZelfdeNLDPeriode, Samen);
        ASSERT_EQ(BerekeningsVariant[0], 2);
        EXPECT_EQ(S.findChild<TKolomGrid*>("kgDeelGrondslagPartner")->isVisibleTo(&S), Samen);
        EXPECT_EQ(S.findChild<TKolomGrid*>("KgGrondslagPartnerBuit")->isVisibleTo(&S), Samen);
    }
}

// A couple who both left on one day and are computed together over their one Dutch period: the split page's
// joint column holds the pair's deductions that the return divides, beside the filer's part as the messages
// send it and the part moved to the partner, typed in her column (worked by hand in calculation/tests/
// MigratieAftrekTest.cpp). Rows of "Alimentatie e.d.", "Specifieke zorgkosten", "Weekendbezoek gehandicapt kind",
// "Studiekosten", "Giften"; columns joint, filer, partner; an empty cell is nought.
//  - weekend stays 475 and 190, study costs of the partner 2.750: the pair's 665 and 2.750, all the filer's;
//  - the same with her own moved to her: 190 and 2.750 in her column, 475 and nothing left to the filer;
//  - gifts 1.000 and 400 with foreign-period wages of 10.000 and 5.000: the pair's 700 against their Dutch
//    period's threshold income of 70.000, all the filer's (the year's 550 and 150 are not the return's);
//  - a doctor's bill of 3.000 of the filer: the pair's 688, all his (alone he would take 2.125).
TEST_F(AanslagenTest, TheSplitPageOfACoupleOverOneDutchPeriodShowsThePairsDeductionsBesideTheParts) {
    struct Cellen {
        Int32 Rij;
        const char *Samen, *Aangever, *Partner;
    };
    const struct {
        const char* Naam;
        void (*Bouw)();
        std::vector<Cellen> Rijen;
    } Gevallen[] = {
        {"weekend and study costs",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdMetWeekendkosten,
         {{2, "665", "665", ""}, {3, "2.750", "2.750", ""}, {4, "", "", ""}}},
        {"weekend and study costs divided",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdMetWeekendkostenVerdeeld,
         {{2, "665", "475", "190"}, {3, "2.750", "", "2.750"}, {4, "", "", ""}}},
        {"gifts with foreign-period wages",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdMetBuitenlandsLoon,
         {{4, "700", "700", ""}, {2, "", "", ""}}},
        {"care costs of the filer",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdZorgAangever,
         {{1, "688", "688", ""}}},
    };
    for (const auto& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        G.Bouw();
        TsubfrmAanslagen& S = ToonOpnieuw(0);
        ASSERT_TRUE(BeideNLDPeriode(0));
        for (const Cellen& C : G.Rijen) {
            EXPECT_EQ(Cel(*S.kgVerdPGA, 0, C.Rij), C.Samen) << C.Rij;
            EXPECT_EQ(Cel(*S.kgVerdPGA, 2, C.Rij), C.Aangever) << C.Rij;
            EXPECT_EQ(Cel(*S.kgVerdPGA, 4, C.Rij), C.Partner) << C.Rij;
        }
    }
}

TEST_F(AanslagenTest, TheExemptPartsOfTheLossesShowForAQualifyingPersonAndOpenTheirRubrics) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(3);
    struct Rij {
        std::size_t Index;
        const char* Kop;
        const char* Rubriek;
    };
    const Rij Rijen[] = {{4, "Te verrekenen verliezen", "4560.00"}, {8, "Verlies aanmerkelijk belang", "4570.00"}};
    for (const Rij& R : Rijen) {
        const TsubfrmAanslagen::TRijControls& C = S.Rijen[3][R.Index];
        ASSERT_NE(C.Bijkop, nullptr) << R.Kop;
        EXPECT_EQ(vq::ansi(C.Kop->text()), R.Kop);
        EXPECT_EQ(vq::ansi(C.Bijkop->text()), "en vrijgesteld ");
        EXPECT_EQ(C.Bijkop->Hyperlink, R.Rubriek);
        // After its caption, before the amounts.
        EXPECT_GT(C.Bijkop->x(), C.Kop->x() + C.Kop->width());
        EXPECT_LT(C.Bijkop->x() + C.Bijkop->width(), C.Bedrag[0]->x());
    }
    EXPECT_EQ(S.Rijen[3][0].Bijkop, nullptr);
    struct Geval {
        bool Aangever, Partner;  // qualifying
        bool Zichtbaar;
    };
    // Set after the recalculation: only the page rules run.
    for (const Geval& G : {Geval{false, false, false}, Geval{true, false, true}, Geval{false, true, true}}) {
        IsBuitenlands[0] = G.Aangever;
        IsBuitenlands[1] = G.Partner;
        S.ToonToestand();
        for (const Rij& R : Rijen)
            EXPECT_EQ(S.Rijen[3][R.Index].Bijkop->isVisibleTo(&S), G.Zichtbaar) << G.Aangever << G.Partner << R.Kop;
    }
    for (const Rij& R : Rijen) {
        TsubfrmAanslagen& A = Toon(3);
        IsBuitenlands[0] = true;
        A.ToonToestand();
        Klik(A.Rijen[3][R.Index].Bijkop);
        TProefZelScherm& Aangifte = Scherm(SchermAangifte);
        EXPECT_EQ(Zel->HuidigeSubForm.data(), &Aangifte) << R.Rubriek;
        EXPECT_EQ(Aangifte.HuidigePaginaNaam(), R.Rubriek);
    }
}

TEST_F(AanslagenTest, TheLifeCourseLeaveTakenReachesEachPersonsCredit) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(4);
    EXPECT_EQ(S.kgLevensloop[0]->objectName(), "kgLevensloopA");
    EXPECT_EQ(S.kgLevensloop[1]->objectName(), "KgLevensloopE");
    struct Geval {
        int Persoon;
        const char* Getypt;
        Int32 Korting;  // the leave taken, at most 6 years x 219 = 1314
    };
    for (const Geval& G : {Geval{0, "1000", 1000}, Geval{0, "2000", 1314}, Geval{1, "500", 500}}) {
        SCOPED_TRACE(std::to_string(G.Persoon) + " " + G.Getypt);
        TypOver(*S.kgLevensloop[static_cast<std::size_t>(G.Persoon)], 0, 0, G.Getypt);
        const Int32 Opgenomen = std::stoi(G.Getypt);
        EXPECT_EQ(PersoonsItem(G.Persoon, 6554), Opgenomen);
        EXPECT_EQ((*Waardetabel)(0, G.Persoon, 462), Opgenomen);
        const auto v = static_cast<std::size_t>(BerekeningsVariant[static_cast<std::size_t>(G.Persoon)]);
        EXPECT_EQ(Kortingstabel[v][static_cast<std::size_t>(G.Persoon)][hkrLevensloop][hkTotaal], G.Korting);
    }
    // Without a partner the partner's input goes.
    AlgemeneCode(11036).clear();
    S.HerstelStatus();
    vq::processMessages();
    EXPECT_TRUE(S.kgLevensloop[0]->isVisibleTo(&S));
    EXPECT_FALSE(S.kgLevensloop[1]->isVisibleTo(&S));
}

TEST_F(AanslagenTest, TheTaxPageShowsTheRateOfTheHighestBox1BracketEachPersonReached) {
    struct Geval {
        bool Paar;
        Int32 LoonAangever, LoonPartner;  // wages (card total 1001)
        const char* Aangever;
        const char* Partner;  // nullptr: hidden
    };
    // Card totals are set once a screen is open: the main form totals the cards anew on the way there.
    Toon(3);
    // The first bracket ends at 34712, the second at 68507.
    const Geval Gevallen[] = {
        {false, 20000, 0, "9,70%", nullptr},
        {false, 50000, 0, "37,35%", nullptr},
        {true, 80000, 20000, "49,50%", "9,70%"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.LoonAangever);
        Alleenstaande();
        if (G.Paar) Echtpaar();
        else AlgemeneCode(11036).clear();
        TotaalItem(0, 1001) = G.LoonAangever;
        TotaalItem(1, 1001) = G.LoonPartner;
        TsubfrmAanslagen& S = ToonOpnieuw(5);
        EXPECT_EQ(S.LMrgIb[0]->objectName(), "LmrgibAAng");
        EXPECT_EQ(S.LMrgIb[1]->objectName(), "LMrgIbecht");
        EXPECT_EQ(Tekst(S.LMrgIb[0]), G.Aangever);
        EXPECT_EQ(S.LMrgIb[1]->isVisibleTo(&S), G.Partner != nullptr);
        if (G.Partner) {
            EXPECT_EQ(Tekst(S.LMrgIb[1]), G.Partner);
        }
    }
    TotaalItem(0, 1001) = TotaalItem(1, 1001) = 0;
}

TEST_F(AanslagenTest, TheLossPageShowsTheBox2CarryBackAndTheCarryForwardOfTheCurrentPerson) {
    Alleenstaande();
    // Card totals are set once a screen is open: the main form totals the cards anew on the way there.
    Toon(0);
    // Last year's box-2 income and this year's box-2 loss of 1000 - 6000 (sale price minus purchase price).
    PersoonsItem(0, 6402) = 3000;
    TotaalItem(0, 1366) = 1000;
    TotaalItem(0, 1368) = 6000;
    // The oldest substantial-interest loss, not set off this year.
    VerliesRecABTabel[0][0][VerliesBedrag] = 700;
    // An earlier box-1 loss of 1500, of which the oldest year's 400 is left over.
    PersoonsItem(0, 6711) = 1500;
    InkomensverliesTabel[0][0][VerliesBedrag] = 400;
    // The open self-employed deduction of 2011 and 2012, without profit to use it.
    ZelfstandigenaftrekJaren[0][0][ZaOpen] = 250;
    ZelfstandigenaftrekJaren[0][1][ZaOpen] = 600;
    TsubfrmAanslagen& S = ToonOpnieuw(7);
    for (TKolomGrid* G : {S.KgCBInkomenAb, S.KgCarryBackAb}) {
        EXPECT_EQ(G->RowCount() - G->FixedRows(), 1);
        EXPECT_EQ(G->FixedRows(), 1);
    }
    EXPECT_EQ(S.KgCBInkomenAb->Kol(1).KopRegel(), "Inkomen");
    EXPECT_EQ(S.KgCarryBackAb->Kol(2).KopRegel(), "Carry back");
    // Loss 5000 against last year's 3000: 3000 goes back, 2000 stays.
    const std::vector<std::pair<TKolomGrid*, std::array<const char*, 4>>> Grids{
        {S.KgCBInkomenAb, {"2019", "3.000", "3.000", ""}},  // nothing left: an empty cell
        {S.KgCarryBackAb, {"2020", "5.000", "3.000", "2.000"}},
    };
    for (const auto& [G, Cellen] : Grids)
        for (Int32 K = 0; K < 4; ++K)
            EXPECT_EQ(Cel(*G, K, 0), Cellen[static_cast<std::size_t>(K)]) << vq::ansi(G->objectName()) << K;
    struct Stalling {
        const char* Naam;
        const char* Kop;
        const char* Bedrag;
    };
    const Stalling Stallingen[] = {
        // 1500 earlier loss, less the 400 that evaporates.
        {"clNogVerliesBox1", "Nog verrekenbaar verlies box 1", "1.100"},
        {"clVerdampendVerlies", "Volgend jaar niet meer verrekenbaar (verdampend verlies)", "400"},
        {"clNogZelfstandigenaftrek", "Nog te realiseren zelfstandigenaftrek", "600"},
        {"clVerdampendeZelfstandigenaftrek", "Volgend jaar niet meer verrekenbare zelfstandigenaftrek", "250"},
        // This year's 2000 left after the carry back; the old 700 evaporates.
        {"clNogVerliesAb", "Nog verrekenbaar AB-verlies", "2.000"},
        {"clVerdampendAbVerlies", "Volgend jaar niet meer verrekenbaar (verdampend AB-verlies)", "700"},
    };
    for (const Stalling& R : Stallingen) {
        auto* L = S.findChild<TCalcLabel*>(R.Naam);
        auto* Kop = S.findChild<TNewLabel*>(vq::qs(AnsiString("L") + R.Naam));
        ASSERT_TRUE(L && Kop) << R.Naam;
        EXPECT_EQ(vq::ansi(Kop->text()), R.Kop);
        EXPECT_EQ(Tekst(L), R.Bedrag) << R.Naam;
    }
    // The two without figures here show their cells once these change.
    PersoonsItem(0, 6189) = 321;
    (*Waardetabel)(BerekeningsVariant[0], 0, 600) = 45;
    ToonWaarden();
    EXPECT_EQ(Tekst(S.findChild<TCalcLabel*>("clRestantPga")), "321");
    EXPECT_EQ(Tekst(S.findChild<TCalcLabel*>("clBelastingAflopendAb")), "45");
    TotaalItem(0, 1366) = TotaalItem(0, 1368) = 0;
}

TEST_F(AanslagenTest, TheBox2CarryBackFollowsThePersonTabs) {
    Echtpaar();
    PersoonsItem(0, 6402) = 0;
    PersoonsItem(1, 6402) = 800;
    TsubfrmAanslagen& S = Toon(7);
    ASSERT_TRUE(PartnerTonen);
    EXPECT_EQ(Cel(*S.KgCBInkomenAb, 1, 0), "");
    S.WisselNaarPersoon(1);
    vq::processMessages();
    EXPECT_EQ(Cel(*S.KgCBInkomenAb, 1, 0), "800");
    EXPECT_EQ(Cel(*S.KgCBInkomenAb, 3, 0), "800");
}

TEST_F(AanslagenTest, TheCareAllowanceIndicationForNextYearFollowsTheFilersIncome) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(10);
    const TsubfrmAanslagen::TRijControls& Indicatie = S.Rijen[10][2];
    EXPECT_EQ(vq::ansi(Indicatie.Kop->text()), "Indicatie zorgtoeslag 2021 (bij  inkomen)");
    EXPECT_EQ(Indicatie.Bedrag[1], nullptr);  // the filer's figure only
    struct Geval {
        const char* Inkomen;
        Int32 Toeslag;
        const char* Getoond;
    };
    // 2021: standard premium 1705 less 1.915 % of the threshold 21835 and 13.58 % of the income above it.
    const Geval Gevallen[] = {
        {"20000", 1287, "1.287"},  // 1705 - 418.14
        {"25000", 857, "857"},     // 1705 - 418.14 - 429.81
        {"40000", 0, ""},          // the norm premium exceeds the standard premium; 0 shows empty
    };
    for (const Geval& G : Gevallen) {
        TypOver(*S.kgToetsingsinkomenZorg[0], 0, 0, G.Inkomen);
        EXPECT_EQ(PersoonsItem(0, 6617), G.Toeslag) << G.Inkomen;
        EXPECT_EQ(Tekst(Indicatie.Bedrag[0]), G.Getoond) << G.Inkomen;
    }
}

TEST_F(AanslagenTest, TheToeslagPartnerCheckBoxDecidesWhetherALinkedAllowanceKeepsThePartner) {
    struct Geval {
        int Klikken;  // on the check box
        bool Toeslagpartner;
        const char* Code5;  // after linking
        Int32 PartnerInkomen;
        bool PartnerInvoer;
    };
    const Geval Gevallen[] = {{1, true, "j", 1234, true}, {2, false, "n", 0, false}};
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Klikken);
        // A single filer with an allowance partner who is no fiscal partner ("w": a partner, not for the allowance).
        Alleenstaande();
        AlgemeneCode(11019) = "n";
        AlgemeneCode(11005) = "w";
        PersoonsItem(1, 6615) = 1234;
        ToeslagPartner = false;
        TsubfrmAanslagen& S = ToonOpnieuw(10);
        ASSERT_TRUE(S.cbxToeslagPartner->isEnabled());
        for (int k = 0; k < G.Klikken; ++k) Klik(S.cbxToeslagPartner);
        EXPECT_EQ(ToeslagPartner, G.Toeslagpartner);
        // Linked to the return, the allowance keeps the partner only with the check box ticked.
        KiesItem(S.ergKoppelToeslag[0], "Ja");
        ASSERT_EQ(AlgemeneCode(11019), "j");
        EXPECT_EQ(AlgemeneCode(11005), G.Code5);
        EXPECT_EQ(PersoonsItem(1, 6615), G.PartnerInkomen);
        EXPECT_EQ(S.kgToetsingsinkomenZorg[1]->isEnabled(), G.PartnerInvoer);
        EXPECT_FALSE(S.kgToetsingsinkomenZorg[0]->isEnabled());
    }
}

TEST_F(AanslagenTest, TheCoResidentsCountInTheRentAllowanceHousehold) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(11);
    TKolomGrid& G = *S.kgMedebewoners;
    ASSERT_EQ(G.RowCount() - G.FixedRows(), 5);
    EXPECT_EQ(G.Kol(0).KopRegel(), "Geboortedatum");
    EXPECT_EQ(G.Kol(1).KopRegel(), "Toetsingsinkomen");
    EXPECT_EQ(G.Kol(2).KopRegel(), "Kind j/n");
    struct Medebewoner {
        const char* Geboren;
        const char* Inkomen;
        const char* Kind;  // typed; empty: left to the calculation
        const char* Merk;  // stored
    };
    // Aged 30, 15 and 16 on 1 January 2020.
    const Medebewoner Rijen[] = {
        {"01011990", "12000", "n", "n"}, {"01012005", "6000", "J", "j"}, {"01062003", "3000", "", "j"}};
    for (Int32 R = 0; R < 3; ++R) {
        const Medebewoner& M = Rijen[R];
        TypInCel(G, 0, R, M.Geboren);
        TypInCel(G, 1, R, M.Inkomen);
        if (*M.Kind) TypInCel(G, 2, R, M.Kind);
    }
    for (Int32 R = 0; R < 3; ++R) {
        EXPECT_EQ(PersoonsTekst(0, 10032 + R), Rijen[R].Geboren);
        EXPECT_EQ(PersoonsItem(0, 6628 + R), std::stoi(Rijen[R].Inkomen));
    }
    // The rent allowance counts the household when it is linked to the return.
    KiesItem(S.ergKoppelToeslag[1], "Ja");
    ASSERT_EQ(AlgemeneCode(11019), "j");
    EXPECT_FALSE(G.isEnabled());
    for (Int32 R = 0; R < 3; ++R) EXPECT_EQ(PersoonsTekst(1, 10032 + R), Rijen[R].Merk) << R;
    // The filer and three co-residents; 12000, and of the young ones the part above 4964: 6000 - 4964.
    EXPECT_EQ(PersoonsItem(0, 6633), 4);
    EXPECT_EQ(PersoonsItem(0, 6613), 12000 + 1036);
    // The captions stand beside their rows.
    for (Int32 R = 0; R < 5; ++R) {
        auto* Kop = S.findChild<TNewLabel*>(vq::qs("LMedebewoner" + std::to_string(R + 1)));
        ASSERT_NE(Kop, nullptr);
        EXPECT_EQ(vq::ansi(Kop->text()), "Medebewoner " + std::to_string(R + 1));
        const int Midden = G.mapTo(Kop->parentWidget(), G.CellRect(0, R + G.FixedRows()).center()).y();
        EXPECT_GE(Midden, Kop->y() - 4) << R;
        EXPECT_LE(Midden, Kop->y() + Kop->height() + 4) << R;
    }
}

// Of the screen's grids only the lists take a blank row: the co-residents and the children of the allowance pages,
// whose rows are entries in any order; every other grid's rows are items under fixed captions. A blank row typed
// before the first of two co-residents moves both down, each with his birth date and income.
TEST_F(AanslagenTest, OnlyTheListsOfCoResidentsAndChildrenTakeABlankRow) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(11);
    std::set<std::string> Lijsten;
    for (TKolomGrid* G : paginacontrole::Alle<TKolomGrid>(&S))
        if (G->VrijeLijst) Lijsten.insert(G->objectName().toStdString());
    EXPECT_EQ(Lijsten, (std::set<std::string>{"KgKindertoeslagKind", "kgKinderenKgb", "kgMedebewoners"}));

    TKolomGrid& G = *S.kgMedebewoners;
    TypInCel(G, 0, 0, "01011990");
    TypInCel(G, 1, 0, "12000");
    TypInCel(G, 0, 1, "01012005");
    TypInCel(G, 1, 1, "6000");
    G.setFocus(Qt::OtherFocusReason);
    G.GaNaarCel(0, 0);
    vq::processMessages();
    Meldingen.clear();
    Toets(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(PersoonsTekst(0, 10032), "");
    EXPECT_EQ(PersoonsItem(0, 6628), 0);
    EXPECT_EQ(PersoonsTekst(0, 10033), "01011990");
    EXPECT_EQ(PersoonsItem(0, 6629), 12000);
    EXPECT_EQ(PersoonsTekst(0, 10034), "01012005");
    EXPECT_EQ(PersoonsItem(0, 6630), 6000);
}

TEST_F(AanslagenTest, TheChildCareGridShowsTheChildCareTableAfterTheRecalculation) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    PersoonsCode(0, 12005) = "j";
    TsubfrmAanslagen& S = Toon(12);
    TypInCel(*S.kgGewerkteUren[0], 0, 0, "100");
    TKolomGrid& G = *S.KgKindertoeslagKind;
    struct Kind {
        const char* Uren;
        const char* KostenUur;
        const char* Opvang;
        std::array<const char*, 4> Berekend;  // hours and price counted, costs, allowance
    };
    // 100 hours worked; an income of 0 pays 96 % for every child. Day care: at most 8.17 per hour and
    // 1.4 x the hours worked; out-of-school care: at most 7.02 and 0.7 x the hours worked.
    const Kind Kinderen[] = {
        {"120", "9,00", "D", {"120,0", "8,17", "980", "941"}},  // 120 x 8.17 = 980.4; 96 % = 940.8
        {"200", "6,00", "b", {"70,0", "6,00", "420", "403"}},   // 70 x 6.00 = 420; 96 % = 403.2
    };
    for (Int32 R = 0; R < 2; ++R) {
        TypInCel(G, 0, R, Kinderen[R].Uren);
        TypInCel(G, 2, R, Kinderen[R].KostenUur);
        TypInCel(G, 5, R, Kinderen[R].Opvang);
    }
    const std::array<Int32, 4> Berekend{1, 3, 4, 6};
    for (Int32 R = 0; R < 2; ++R)
        for (std::size_t K = 0; K < 4; ++K)
            EXPECT_EQ(Cel(G, Berekend[K], R), Kinderen[R].Berekend[K]) << R << " " << Berekend[K];
    EXPECT_EQ(KinderopvangTabel[0].ToeslagMaand, 941);
    EXPECT_EQ(KinderopvangTabel[1].ToeslagMaand, 403);
    // The filer's allowance per month, then per month and per year in the totals.
    EXPECT_EQ(Tekst(S.Rijen[12][1].Bedrag[0]), "1.344");
    EXPECT_EQ(S.Rijen[12][1].Bedrag[1], nullptr);
    EXPECT_EQ(Tekst(S.Rijen[12][3].Bedrag[0]), "16.128");
}

TEST_F(AanslagenTest, TheChildrensBirthDatesDecideTheChildBudget) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(13);
    TKolomGrid& G = *S.kgKinderenKgb;
    ASSERT_EQ(G.RowCount() - G.FixedRows(), 8);
    TypInCel(*S.kgToetsingsinkomenKgb[0], 0, 0, "20000");
    struct Geval {
        const char* Geboren;
        Int32 Budget;
        bool Sprong;
    };
    // A single parent below the income threshold of 21431: 1185 for one child and 3190 for the single
    // parent; from the month after the twelfth birthday 243 more.
    const Geval Gevallen[] = {
        {"15062010", 4375, false},  // under 12 all year
        {"15062008", 4497, true},   // 12 from July: (6 x 4375 + 6 x 4618) / 12 = 4496.5
    };
    TypInCel(G, 0, 7, "AB");
    EXPECT_EQ(PersoonsTekst(1, 10011), "AB");
    for (const Geval& F : Gevallen) {
        TypOver(G, 1, 7, F.Geboren);
        EXPECT_EQ(PersoonsTekst(0, 10011), F.Geboren);
        EXPECT_EQ(PersoonsItem(0, 6472), F.Budget) << F.Geboren;
        EXPECT_EQ(S.LLeeftijdsprong[0]->isVisibleTo(&S), F.Sprong) << F.Geboren;
    }
}

// A child of the child budget typed with a birth date after 2020 (typing takes any date that exists) counts as no
// child; the check before sending, run as "Controle" runs it, names the date and leads to the budget's page, and
// the return may not be sent. A date of 2020 is a child and no finding.
TEST_F(AanslagenTest, AChildOfTheChildBudgetBornAfterTheYearIsNamedAtTheBudgetsPage) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    TsubfrmAanslagen& S = Toon(13);
    TKolomGrid& G = *S.kgKinderenKgb;
    TypInCel(G, 0, 0, "AB");
    const std::string Melding = "Kindgebonden budget: geboortedatum kind 1 (AB) 01-01-2021 ligt na 2020";
    TypOver(G, 1, 0, "01012021");
    ASSERT_EQ(PersoonsTekst(0, 10004), "01012021");
    const std::optional<TWaarschuwing> W = Bevinding(Melding);
    ASSERT_TRUE(W.has_value());
    EXPECT_EQ(W->Melding, Melding);
    EXPECT_EQ(W->Soort, TWarningList::SoortBlokkerend);
    EXPECT_EQ(Pagina(*W), "Kindgebonden budget");
    TypOver(G, 1, 0, "31122020");
    EXPECT_FALSE(Bevinding("31-12-2020 ligt na 2020").has_value());
    for (const TWaarschuwing& F : Bevindingen()) EXPECT_EQ(F.Melding.find("Kindgebonden"), std::string::npos) << F.Melding;
}

TEST_F(AanslagenTest, TheCapitalComparisonShowsEachPersonsOtherIncomeAndSpending) {
    Echtpaar();
    // Card totals are set once a screen is open: the main form totals the cards anew on the way there.
    Toon(0);
    TotaalItem(0, 1211) = 700;
    TotaalItem(0, 1214) = 250;
    TotaalItem(1, 1211) = 90;
    TsubfrmAanslagen& S = ToonOpnieuw(14);
    auto Rij = [&S](const char* Kop) -> const TsubfrmAanslagen::TRijControls& {
        for (const auto& C : S.Rijen[14])
            if (vq::ansi(C.Kop->text()) == Kop) return C;
        ADD_FAILURE() << Kop;
        return S.Rijen[14][0];
    };
    EXPECT_EQ(Tekst(Rij("Overig inkomen").Bedrag[0]), "700");
    EXPECT_EQ(Tekst(Rij("Overig inkomen").Bedrag[1]), "90");
    EXPECT_EQ(Tekst(Rij("Overige uitgaven").Bedrag[0]), "250");
    // The couple's income less spending, in the filer's block: 700 + 90 - 250.
    EXPECT_EQ(PersoonsItem(0, 6161), 540);
    EXPECT_EQ(Tekst(Rij("Jaarinkomen minus uitgaven").Bedrag[0]), "540");
    // Read-only labels, in the order of the capital comparison.
    const auto& R = S.Rijen[14];
    EXPECT_EQ(vq::ansi(R[5].Kop->text()), "Overig inkomen");
    EXPECT_EQ(vq::ansi(R[9].Kop->text()), "Overige uitgaven");
    TotaalItem(0, 1211) = TotaalItem(0, 1214) = TotaalItem(1, 1211) = 0;
}

TEST_F(AanslagenTest, TheZvwContinuationPageEndsWithItsFootnote) {
    TsubfrmAanslagen& S = Toon(9);
    EXPECT_EQ(vq::ansi(S.LZvwVoetnoot->text()),
              "* Het Zvw-inkomen rekenen we (soms) terug uit de (ingevulde) bijdrage, zie F1-Help voor uitleg.");
    EXPECT_TRUE(S.LZvwVoetnoot->isVisibleTo(&S));
    for (QWidget* W : S.LZvwVoetnoot->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (W != S.LZvwVoetnoot && W->isVisibleTo(&S)) {
            EXPECT_LE(W->y(), S.LZvwVoetnoot->y()) << W->objectName().toStdString();
        }
}

// The fourth world-income page shows the world threshold income of the person of the tab. Only the rest
// column takes input there, besides the inputs under the grid.
TEST_F(AanslagenTest, TheLastWorldIncomePageShowsTheThresholdIncomeOfThePersonOfTheTab) {
    Echtpaar();
    for (const auto& [Letter, Loon] : {std::pair{"A", 30000}, std::pair{"E", 20000}}) {
        TKaartPositie* K = NieuweKaart(Kaartenbak, KaartVulteller, "0110.00", Letter);
        ASSERT_NE(K, nullptr);
        K->Status = KaartInGebruik;
        K->Kaart.Omschrijving = "Werkgever";
        K->Kaart.Bedrag[3] = Loon;
    }
    RekenAllesDoor();
    TsubfrmAanslagen& S = Toon(19);
    ASSERT_TRUE(PartnerTonen);
    for (TKolomGrid* G : S.KgWereld)
        for (Int32 K = 0; K < G->KolomCount(); ++K)
            EXPECT_EQ(G->KolomAlleenLezen(K), !(K == 2 && G->KolomCount() == 4)) << K;
    // Wages only: the threshold income is the wages, no world-income correction.
    EXPECT_EQ(Tekst(S.clWereldDrempel), "30.000");
    S.WisselNaarPersoon(1);
    vq::processMessages();
    EXPECT_EQ(Tekst(S.clWereldDrempel), "20.000");
}

TEST_F(AanslagenTest, TheControlNamesAreUniqueAndTheCaptionsOfTheChangedPagesStandApart) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(0);
    std::set<QString> Namen;
    for (QWidget* W : S.findChildren<QWidget*>()) {
        const bool Control = dynamic_cast<TVitCustomLabel*>(W) || dynamic_cast<TKolomGrid*>(W) ||
                             dynamic_cast<TVitRadioGroup*>(W) || dynamic_cast<QGroupBox*>(W) ||
                             dynamic_cast<QPushButton*>(W) || dynamic_cast<TVitCheckBox*>(W);
        if (Control && !W->objectName().isEmpty()) {
            EXPECT_TRUE(Namen.insert(W->objectName()).second) << W->objectName().toStdString();
        }
    }
    for (Int32 Pagina : {0, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14}) {
        TsubfrmAanslagen& P = Toon(Pagina);
        IsBuitenlands = {true, true, true};  // every caption for qualifying persons shows
        P.ToonToestand();
        const auto& Rijen = P.Rijen[static_cast<std::size_t>(Pagina)];
        QWidget* Vlak = Rijen.empty() ? P.KgVerliesA->parentWidget() : Rijen.front().Kop->parentWidget();
        std::vector<QWidget*> Delen;
        for (QWidget* W : Vlak->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            auto* L = dynamic_cast<QLabel*>(W);
            if (W->isVisibleTo(Vlak) && ((L && !L->text().trimmed().isEmpty()) || dynamic_cast<TKolomGrid*>(W)))
                Delen.push_back(W);
        }
        for (std::size_t I = 0; I < Delen.size(); ++I)
            for (std::size_t J = I + 1; J < Delen.size(); ++J)
                EXPECT_FALSE(Delen[I]->geometry().intersects(Delen[J]->geometry()))
                    << Pagina << ": " << Delen[I]->objectName().toStdString() << " / "
                    << Delen[J]->objectName().toStdString() << " " << Delen[I]->geometry().x() << ","
                    << Delen[I]->geometry().y() << " " << Delen[I]->width() << "x" << Delen[I]->height() << " / "
                    << Delen[J]->geometry().x() << "," << Delen[J]->geometry().y() << " " << Delen[J]->width() << "x"
                    << Delen[J]->height();
    }
}

// Pages 11-13 ask for the allowance partner each with a question of their own: the partner's inputs of
// a page follow that page's answer, not the one of the care allowance.
TEST_F(AanslagenTest, EachAllowancePageOpensThePartnersInputsByItsOwnPartnerQuestion) {
    Echtpaar();
    AlgemeneCode(11019) = "n";
    struct Geval {
        Int32 Pagina;
        Int32 Code;
        const char* Invoer;
    };
    const Geval Gevallen[] = {{10, 11005, "kgMaandenGeenE"},
                              {11, 11006, "kgGeboortedatumPartner"},
                              {12, 11008, "kgGewerkteUrenE"},
                              {13, 11024, "kgToetsingsinkomenKgbE"}};
    for (const Geval& G : Gevallen)
        for (const char* Antwoord : {"n", "j"}) {
            SCOPED_TRACE(testing::Message() << "page " << G.Pagina << " answer " << Antwoord);
            // Every other page answers the other way.
            for (const Geval& Ander : Gevallen) AlgemeneCode(Ander.Code) = *Antwoord == 'n' ? "j" : "n";
            AlgemeneCode(G.Code) = Antwoord;
            TsubfrmAanslagen& S = ToonOpnieuw(G.Pagina);
            auto* W = S.findChild<QWidget*>(G.Invoer);
            ASSERT_NE(W, nullptr);
            EXPECT_TRUE(W->isVisibleTo(&S));
            EXPECT_EQ(W->isEnabled(), *Antwoord == 'j');
            if (G.Pagina == 11) {
                EXPECT_EQ(S.findChild<QWidget*>("LkgGeboortedatumPartner")->isEnabled(), *Antwoord == 'j');
            }
            EXPECT_EQ(AlgemeneCode(G.Code), Antwoord);
        }
}

// The childcare and child-budget results: this year's amounts in the filer's column, next year's
// indication (kept in the partner's block) once under its own caption, also for a single filer.
TEST_F(AanslagenTest, TheAllowancePagesShowThisYearsResultsAndNextYearsIndicationEachUnderItsOwnCaption) {
    Alleenstaande();
    AlgemeneCode(11019) = "n";
    struct Geval {
        Int32 Pagina;
        const char* Kop;
        Int32 Persoon;  // whose block holds the item
        Int32 Item;
    };
    const Geval Gevallen[] = {
        {12, "Totaal kinderopvangtoeslag #### per maand", 0, 6467},
        {12, "Totaal kinderopvangtoeslag #### per jaar", 0, 6710},
        {12, "Indicatie kinderopvangtoeslag ###+ per maand", 1, 6467},
        {12, "Indicatie kinderopvangtoeslag ###+ per jaar", 1, 6710},
        {13, "Ontvangen kindgebonden budget", 0, 6699},
        {13, "Berekend kindgebonden budget ####", 0, 6472},
        {13, "Verschil", 0, 6473},
        {13, "Indicatieve berekening", 1, 6472},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Kop);
        TsubfrmAanslagen& S = Toon(G.Pagina);
        const auto& Tabel = AanslagPaginas()[static_cast<std::size_t>(G.Pagina)].Rijen;
        std::size_t R = 0;
        while (R < Tabel.size() && AnsiString(Tabel[R].Kop) != G.Kop) ++R;
        ASSERT_LT(R, Tabel.size());
        const TsubfrmAanslagen::TRijControls& C = S.Rijen[static_cast<std::size_t>(G.Pagina)][R];
        EXPECT_TRUE(C.Kop->isVisibleTo(&S));
        ASSERT_NE(C.Bedrag[0], nullptr);
        EXPECT_TRUE(C.Bedrag[0]->isVisibleTo(&S));
        EXPECT_EQ(C.Bedrag[1], nullptr);
        EXPECT_EQ(Gebonden(C.Bedrag[0]), static_cast<const void*>(&PersoonsItem(G.Persoon, G.Item)));
    }
    // The budget's indication carries next year beside its caption.
    const auto& Kgb = Toon(13).Rijen[13].back();
    ASSERT_NE(Kgb.Bijkop, nullptr);
    EXPECT_TRUE(Kgb.Bijkop->isVisibleTo(Kgb.Bijkop->window()));
    EXPECT_EQ(Kgb.Bijkop->Hyperlink, "");
}

// "Aftrek bij geen/geringe woningschuld" on the split page has the couple's amount beside the persons'.
TEST_F(AanslagenTest, TheSplitPageShowsTheJointDeductionForLittleOrNoHomeDebt) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(0);
    ASSERT_TRUE(HeelJaarPartners());
    EXPECT_TRUE(S.clGeenWoningschuldSamen->isVisibleTo(&S));
    EXPECT_EQ(Gebonden(S.clGeenWoningschuldSamen), static_cast<const void*>(&(*Waardetabel)(1, 2, 148)));
    EXPECT_EQ(Gebonden(S.Rijen[0][0].Bedrag[0]), static_cast<const void*>(&(*Waardetabel)(BerekeningsVariant[0], 0, 148)));
    AlgemeneCode(11036).clear();
    TsubfrmAanslagen& A = ToonOpnieuw(0);
    ASSERT_EQ(FiscaalPartnerschap, 0);
    EXPECT_FALSE(A.clGeenWoningschuldSamen->isVisibleTo(&A));
}

// ---- every entry of the screen in the return file

// A return "Rondgang" opened, the situation set, every entry of every page that takes input filled
// through its widget, the return saved and read back: every page shows again what it showed.
namespace {
void RondgangOverAllePaginas(AanslagenTest& T, const std::function<void()>& Situatie, TRondgangKeuzes Keuzes) {
    const AnsiString Aangifte = T.SchrijfAangifte("IB2020", "Rondgang", "Rondgang");
    ASSERT_TRUE(T.Zel->OpenBestand(Aangifte + ".A21a"));
    vq::processMessages();
    Situatie();
    // Each allowance page's partner question answered yes, so that the partner's inputs stay open.
    Keuzes.Items.insert({{"ergHeeftPartner", "Ja,  toeslagpartner"},
                         {"ergHuurPartner", "Ja"},
                         {"ergKotPartner", "Ja"},
                         {"ergKgbPartner", "Ja"}});
    // The allowance-partner mark without fiscal partnership holds for the session only: the return clears it.
    Keuzes.Overslaan.insert("cbxToeslagPartner");
    const Int32 Aantal = static_cast<Int32>(AanslagPaginas().size());
    int Teller = 0;
    std::set<const void*> Gevuld;
    std::map<Int32, std::map<std::string, AnsiString>> Getypt;
    for (Int32 P = 0; P < Aantal; ++P) Getypt[P] = RondgangVulPagina(&T.Toon(P), Teller, Gevuld, Keuzes);
    // What every page shows once all is typed: each entry still what was typed into it.
    std::map<Int32, std::map<std::string, AnsiString>> Voor;
    for (Int32 P = 0; P < Aantal; ++P) {
        Voor[P] = RondgangStand(&T.Toon(P), Keuzes);
        for (const auto& [Sleutel, Tekst] : Getypt[P]) {
            EXPECT_NE(Tekst, "") << P << " " << Sleutel;
            EXPECT_EQ(Voor[P][Sleutel], Tekst) << P << " " << Sleutel;
        }
    }
    EXPECT_GT(Teller, 100);

    ASSERT_TRUE(T.Zel->Opslaan());
    WisAangifteGegevens();
    LeesAangifteBestand(T.Zel->AangifteBestand(), false, false);
    RekenAllesDoor();
    for (Int32 P = 0; P < Aantal; ++P)
        RondgangVergelijk(Voor[P], RondgangStand(&T.Toon(P), Keuzes), "page " + std::to_string(P));
}
}  // namespace

TEST_F(AanslagenTest, EveryEntryOfEveryPageSurvivesSavingAndReadingTheReturnBack) {
    // A couple married all year, so that every partner column and the split take input; the allowances
    // linked to the return until the first allowance page unlinks them, so that their inputs open.
    RondgangOverAllePaginas(*this, [] {
        Echtpaar();
        AlgemeneCode(11019) = "j";
    }, {});
}

TEST_F(AanslagenTest, EveryEntryOfEveryPageSurvivesSavingAndReadingTheReturnBackForPartnersOfPartOfTheYear) {
    // Partners for part of the year who choose year-partnership on the split page, which opens the split.
    TRondgangKeuzes Keuzes;
    Keuzes.Items = {{"ergFiscPartners", "Ja"}};
    RondgangOverAllePaginas(*this, [] {
        AlgemeneCode(11036) = "2";
        AlgemeneCode(11037) = "b";
        PersoonsTekst(0, 10027) = "01011970";
        PersoonsTekst(1, 10027) = "01011972";
        AlgemeneCode(11019) = "j";
    }, Keuzes);
    EXPECT_EQ(AlgemeneCode(11035), "j");
}

// The loss page and the world-income pages show the person tabs of a couple: no caption, heading or grid row
// of them lies under the tabs.
TEST_F(AanslagenTest, ThePagesWithThePersonTabsStandClearOfThem) {
    Echtpaar();
    const auto OpScherm = [](const QWidget* W) { return QRect(W->mapToGlobal(QPoint(0, 0)), W->size()); };
    // The part of a control in view, on the screen: a page scrolled down shows nothing above its view's top.
    // (What covers it, the tabs among them, does not count.)
    const auto InBeeld = [](const QWidget* W) {
        QRect R(W->mapToGlobal(QPoint(0, 0)), W->size());
        for (const QWidget* A = W->parentWidget(); A && !A->isWindow(); A = A->parentWidget())
            R &= QRect(A->mapToGlobal(QPoint(0, 0)), A->size());
        return R;
    };
    // The labels with a text and the grids the page shows.
    const auto Getoond = [](QWidget* Vlak) {
        std::vector<QWidget*> R;
        for (QWidget* W : Vlak->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            auto* L = dynamic_cast<QLabel*>(W);
            if (W->isVisibleTo(Vlak) && ((L && !L->text().trimmed().isEmpty()) || dynamic_cast<TKolomGrid*>(W)))
                R.push_back(W);
        }
        return R;
    };
    for (Int32 Pagina : {7, 16, 17, 18, 19}) {
        TsubfrmAanslagen& S = Toon(Pagina);
        ASSERT_TRUE(S.PersoonTabs->isVisibleTo(&S)) << Pagina;
        QWidget* Vlak = Pagina == 7 ? S.KgVerliesA->parentWidget() : S.KgWereld[static_cast<std::size_t>(Pagina - 16)]->parentWidget();
        const QRect Tabs = OpScherm(S.PersoonTabs);
        for (QWidget* W : Getoond(Vlak))
            EXPECT_FALSE(InBeeld(W).intersects(Tabs)) << Pagina << ": " << W->objectName().toStdString();
    }
}

// Each world-income page names its columns in a heading row: the income, what the Netherlands taxes, the rest
// and the world; the last page's third column is the rest column too. The box-3 page has a grid per column.
TEST_F(AanslagenTest, EachWorldIncomePageShowsTheHeadingsOfItsColumns) {
    TsubfrmAanslagen& S = Toon(16);
    const std::array<const char*, 4> Koppen{"Inkomen", "Belast NLD", "Rest", "Wereld"};
    for (std::size_t I : {0u, 1u, 3u}) {
        TKolomGrid& G = *S.KgWereld[I];
        ASSERT_EQ(G.FixedRows(), 1) << I;
        for (Int32 K = 0; K < 4; ++K) EXPECT_EQ(rt::trim(G.GetCel(K, 0)), Koppen[static_cast<std::size_t>(K)]) << I << "," << K;
    }
    const std::array<const char*, 3> Box3{"Belast NLD", "Rest", "Wereld"};
    for (std::size_t K = 0; K < 3; ++K) EXPECT_EQ(rt::trim(S.KgWereldBox3[K]->GetCel(0, 0)), Box3[K]) << K;
    // The captions of the rows stand under the heading row.
    EXPECT_EQ(Cel(*S.KgWereld[0], 0, 0), "Winst uit onderneming");
    EXPECT_EQ(Cel(*S.KgWereld[0], 0, 13), "Subtotaal volgend scherm");
    EXPECT_EQ(Cel(*S.KgWereld[1], 0, 0), "Subtotaal vorig scherm");
    EXPECT_EQ(Cel(*S.KgWereld[3], 0, 0), "Terugontvangen pers.geb.aftrek");
}

// The life-course leave taken is typed per person in the persons' columns, level with its caption.
TEST_F(AanslagenTest, TheLifeCourseLeaveCellsStandInThePersonsColumnsLevelWithTheirCaption) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(4);
    const TsubfrmAanslagen::TRijControls& Korting = S.Rijen[4][5];
    ASSERT_EQ(Korting.Kop->Caption(), "Levensloopverlofkorting");
    auto* Kop = S.findChild<TNewLabel*>("LLevensloop");
    ASSERT_NE(Kop, nullptr);
    EXPECT_EQ(Kop->Caption(), "Levensloopverlofkorting");
    for (std::size_t p = 0; p < 2; ++p) {
        TKolomGrid& G = *S.kgLevensloop[p];
        ASSERT_TRUE(G.isVisibleTo(&S)) << p;
        // In the person's column of amounts, its right edge on theirs, clear of the column before it.
        const TCalcLabel& Kolom = *Korting.Bedrag[p];
        EXPECT_EQ(G.x() + G.width(), Kolom.x() + Kolom.width()) << p;
        const int Voor = p == 0 ? Kop->x() + Kop->width() : Korting.Bedrag[0]->x() + Korting.Bedrag[0]->width();
        EXPECT_GT(G.x(), Voor) << p;
        // Level with the caption, which stands left of it.
        const QRect Rij = G.RijVak(G.FixedRows());
        const int Midden = Kop->y() + Kop->height() / 2;
        EXPECT_GE(Midden, G.y() + Rij.top()) << p;
        EXPECT_LE(Midden, G.y() + Rij.bottom()) << p;
    }
}

// A question's caption stands before its controls, level with them; a caption too long for the room in front of
// the persons' columns pushes its controls right: it never runs under them.
TEST_F(AanslagenTest, AQuestionsCaptionNeverRunsUnderItsControls) {
    Echtpaar();
    TsubfrmAanslagen& S = Toon(2);
    const auto& Vragen = AanslagVragen();
    ASSERT_EQ(S.VraagKoppen.size(), Vragen.size());
    for (std::size_t I = 0; I < Vragen.size(); ++I) {
        const TNewLabel& Kop = *S.VraagKoppen[I];
        const int Eind = Kop.x() + QFontMetrics(Kop.font()).horizontalAdvance(Kop.text());
        for (const QWidget* C : S.VraagControls[I]) {
            if (!C) continue;
            EXPECT_LE(Eind, C->x()) << Vragen[I].Naam;
            const int Midden = Kop.y() + Kop.height() / 2;
            EXPECT_TRUE(Midden >= C->y() && Midden <= C->y() + C->height()) << Vragen[I].Naam;
        }
    }
}

// ---- the check over every page

namespace {

// The pages of results only: the division of the assets, the income, the tax, the losses carried over, the
// Zvw contribution and the second page of the capital comparison.
const std::set<std::string> Uitkomsten{"_Verdeling bezittingen", "Inkomen", "Belasting", "Na dit jaar", "Zfw",
                                       "_Vermogensvergelijking (vervolg)"};
// The world-income page of box 3 for the 90 % rule: figures of the calculation only.
const std::set<std::string> WereldinkomenZonderPlaats{"Wereld/PH 3 (buitenlander)"};

struct AanslagenOpmaakTest : AanslagenTest {
    paginacontrole::TPaginaControle C;

    void SetUp() override {
        AanslagenTest::SetUp();
        // The whole recalculation, as the program registers it at its start.
        RegistreerHerberekening();
    }

    // Every check of the page shown: its layout against the definition it was bound with, the page scrolled to
    // its end, a value typed beside each caption and each choice made.
    void Controleer(TsubfrmAanslagen& S, const std::string& Waar) {
        QWidget* Blad = S.nbAanslag->currentWidget();
        const std::vector<QWidget*> Stroken{S.PersoonTabs.data()};
        const std::string Naam = AanslagPaginas()[static_cast<std::size_t>(S.HuidigePagina)].Naam;
        const bool Leeg = Uitkomsten.count(Naam) || WereldinkomenZonderPlaats.count(Naam);
        try {
            C.Controleer(Blad, schermbouw::Definitie(Blad), Stroken, Waar,
                         Leeg ? paginacontrole::TInvoer::Geen : paginacontrole::TInvoer::Verwacht);
            C.ControleerGescrold(Blad, Stroken, Waar);
            C.TypBijKoppen(Blad, schermbouw::Definitie(Blad), Waar);
            C.KiesBijKoppen(Blad, schermbouw::Definitie(Blad), Waar);
        } catch (const std::exception& E) {
            C.Fout(Waar + ": " + E.what());
        }
    }
    // The screen on the page as the walk asks for it; a page it does not show is named.
    TsubfrmAanslagen* Pagina(Int32 Nr, const std::string& Waar) {
        PersoonsgegevensCompleet = true;
        Zel->ActiveerSubForm(SchermAanslagen, "", Nr);
        vq::processMessages();
        auto* S = dynamic_cast<TsubfrmAanslagen*>(Zel->ZoekSubForm(SchermAanslagen));
        if (S && S->HuidigePagina == Nr) return S;
        C.NietGetoond(Waar);
        return nullptr;
    }
    // Every page the screen opens, each for the partner too where the person tabs choose the person.
    void AllePaginas(const std::string& Wie) {
        for (Int32 Nr = 0; Nr < static_cast<Int32>(AanslagPaginas().size()); ++Nr) {
            const std::string Waar = std::string(AanslagPaginas()[static_cast<std::size_t>(Nr)].Naam) + " (" + Wie;
            TsubfrmAanslagen* S = Pagina(Nr, Waar + ")");
            if (!S) continue;
            Controleer(*S, Waar + ")");
            if (S->PersoonTabsGetoond) {
                S->WisselNaarPersoon(1);
                vq::processMessages();
                Controleer(*S, Waar + ", partner)");
                S->WisselNaarPersoon(0);
                vq::processMessages();
            }
        }
    }
    // A single filer and a couple, in the window as it stands; what other tests entered is gone first.
    void BeideAangiften() {
        WisAangifteGegevens();
        Alleenstaande();
        AllePaginas("aangever");
        // The partner's data entered as on the person screen.
        Echtpaar();
        PersoonsTekst(1, 10114) = "M.";
        PersoonsTekst(1, 10021) = "Jansen-de Vries";
        PersoonsTekst(1, 10028) = "111222333";
        PersoonsCode(1, 12007) = "v";
        RekenAllesDoor();
        ASSERT_EQ(FiscaalPartnerschap, 2);
        AllePaginas("echtpaar");
    }
};

}  // namespace

// Maximised on a screen of 1920 by 1080, for a single filer and a couple (the partner on the pages the person
// tabs choose): on every page each caption that takes a value stands level with its cell, clear of it, and a
// value typed there or a choice made reaches the item the screen bound; each grid row has a caption or a heading
// row, each column that shows something its heading, each choice its question; the person tabs cover nothing,
// also with the page scrolled to its end. Twenty pages for the single filer, twenty for the couple and the
// partner's turn on the five pages the person tabs choose ("Na dit jaar" and the four world-income pages):
// 45 pages checked.
TEST_F(AanslagenOpmaakTest, EveryPageMaximised) {
    Toon(0);
    paginacontrole::Maximaal(*Zel);
    BeideAangiften();
    EXPECT_EQ(C.Paginas, 45);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

// The same in a window of 1100 by 650, where the taller pages scroll.
TEST_F(AanslagenOpmaakTest, EveryPageInASmallWindow) {
    Toon(0);
    paginacontrole::KleinVenster(*Zel);
    BeideAangiften();
    EXPECT_EQ(C.Paginas, 45);
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}

// A page the walk cannot show is named, not passed over: a date refused on "Huurtoeslag" (its figures not
// taken from the return, so that its inputs are open) keeps the screen on that page, so the walk's next page,
// "Inkomen", is reported by its name.
TEST_F(AanslagenOpmaakTest, APageTheWalkCannotShowIsNamed) {
    Alleenstaande();
    TsubfrmAanslagen& S = Toon(11);
    paginacontrole::Kies(S.nbAanslag->currentWidget(), "ergKoppelToeslag1", "Nee");
    ASSERT_TRUE(S.kgMedebewoners->isEnabled());
    S.kgMedebewoners->setFocus(Qt::OtherFocusReason);
    vq::processMessages();
    S.kgMedebewoners->GaNaarCel(0, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClicks(QApplication::focusWidget(), "31132020");
    EXPECT_EQ(Pagina(3, "Inkomen (aangever)"), nullptr);
    EXPECT_EQ(S.HuidigePagina, 11);
    EXPECT_EQ(C.Fouten, std::vector<std::string>{"Inkomen (aangever): cannot be shown"}) << C.Verslag();
    // A valid date lets the walk go on.
    for (int I = 0; I < 10; ++I) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    TypEnEnter("01011990");
    EXPECT_NE(Pagina(3, "Inkomen (aangever)"), nullptr);
    EXPECT_EQ(C.Fouten.size(), 1u);
}

// ---- the world income of a non-resident taxpayer, typed on the Wereld/PH pages, in the check before sending

// The 90 % test of a qualifying foreign taxpayer (art. 7.8 Wet IB 2001): at least 90 % of the world income taxed
// in the Netherlands. Dutch wages 36,000 and foreign wages typed in the rest column of "Buitenlands loon tegenw.
// arbeid" on Wereld/PH 1/4; the share is whole percents, cut:
//   none:  36,000 / 36,000 = 100 %    -> 100, qualifies
//   3,000: 36,000 / 39,000 = 92.3 %  -> 92, qualifies (status 1)
//   4,000: 36,000 / 40,000 = 90.0 %  -> 90, qualifies (exactly 90 %)
//   4,001: 36,000 / 40,001 = 89.997 % -> 89, does not (status 4): the check refuses the claim
//   5,000: 36,000 / 41,000 = 87.8 %  -> 87, does not
TEST_F(WereldinkomenTest, TheForeignWagesTypedOnTheFirstWorldPageDecideTheNinetyPercentRow) {
    struct Geval {
        const char* Rest;
        const char* Wereld;    // the world column's total, as the page shows it
        const char* Aandeel;   // the Dutch share beside it
        Int32 Status;          // item 478
        bool Geweigerd;
    };
    const Geval Gevallen[] = {{"0", "36.000", "= 100% van", 1, false},
                              {"3000", "39.000", "= 92% van", 1, false},
                              {"4000", "40.000", "= 90% van", 1, false},
                              {"4001", "40.001", "= 89% van", 4, true},
                              {"5000", "41.000", "= 87% van", 4, true}};
    GekwalificeerdeBuitenlander();
    TsubfrmAanslagen& S = Toon(16);
    TKolomGrid& G = *S.KgWereld[0];
    ASSERT_EQ(Cel(G, 0, 5), "Buitenlands loon tegenw. arbeid");
    for (const Geval& C : Gevallen) {
        SCOPED_TRACE(C.Rest);
        TypOver(G, 2, 5, C.Rest);
        EXPECT_EQ(KorteWaardetabel[0][1][106 - 101], std::stoi(C.Rest));
        EXPECT_EQ(Cel(G, 1, 1), "36.000");
        EXPECT_EQ(Cel(*S.KgWereldTotaal[0], 1, 0), "36.000");
        EXPECT_EQ(Cel(*S.KgWereldTotaal[0], 2, 0), C.Aandeel);
        EXPECT_EQ(Cel(*S.KgWereldTotaal[0], 3, 0), C.Wereld);
        EXPECT_EQ((*Waardetabel)(0, 0, 478), C.Status);
        const std::optional<TWaarschuwing> W = Bevinding(NegentigProcent);
        ASSERT_EQ(W.has_value(), C.Geweigerd);
        if (!W) continue;
        EXPECT_EQ(W->Soort, TWarningList::SoortBlokkerend);
        // It leads to the page where the foreign income is typed.
        EXPECT_EQ(Pagina(*W), "Wereld/PH (1) buitenlander");
    }
}

// A claim on the ground that the Dutch income was only a pension the country of residence does not tax (person
// code 72, answered on Wereld/PH 2/4): below 90 % it asks for the benefit, which the rest column of
// "Pensioen/uitkeringen buitenland" gives; "Nee" takes the answer back and the 90 % row holds again.
//   wages 36,000, foreign wages 5,000: 87 %, status 2 with the answer, 4 without;
//   and a foreign pension of 2,000: 36,000 / 43,000 = 83.7 %, still status 2, now with a benefit.
TEST_F(WereldinkomenTest, TheAnswerThatOnlyAnUntaxedPensionWasDutchIsGivenAndTakenBackOnTheSecondWorldPage) {
    GekwalificeerdeBuitenlander();
    TsubfrmAanslagen& S1 = Toon(16);
    TypOver(*S1.KgWereld[0], 2, 5, "5000");
    TsubfrmAanslagen& S = Toon(17);
    ASSERT_TRUE(S.ergAlleenPensioen->isVisibleTo(&S));
    KiesItem(S.ergAlleenPensioen, "Ja");
    EXPECT_EQ(PersoonsCode(0, 12072), "j");
    EXPECT_EQ((*Waardetabel)(0, 0, 478), 2);
    std::optional<TWaarschuwing> W = Bevinding(GeenUitkering);
    ASSERT_TRUE(W.has_value());
    EXPECT_EQ(W->Soort, TWarningList::SoortBlokkerend);
    EXPECT_EQ(Pagina(*W), "Wereld/PH (2) buitenlander");
    EXPECT_FALSE(Bevinding(NegentigProcent).has_value());

    TsubfrmAanslagen& T = Toon(16);
    ASSERT_EQ(Cel(*T.KgWereld[0], 0, 6), "Pensioen/uitkeringen buitenland");
    TypOver(*T.KgWereld[0], 2, 6, "2000");
    EXPECT_EQ(Cel(*T.KgWereldTotaal[0], 3, 0), "43.000");
    EXPECT_EQ((*Waardetabel)(0, 0, 478), 2);
    EXPECT_FALSE(Bevinding(GeenUitkering).has_value());
    W = Bevinding(NietBelast);
    ASSERT_TRUE(W.has_value());
    EXPECT_EQ(W->Soort, 8);

    TsubfrmAanslagen& U = Toon(17);
    KiesItem(U.ergAlleenPensioen, "Nee");
    EXPECT_EQ(PersoonsCode(0, 12072), "n");
    EXPECT_EQ((*Waardetabel)(0, 0, 478), 4);
    EXPECT_TRUE(Bevinding(NegentigProcent).has_value());
    EXPECT_FALSE(Bevinding(NietBelast).has_value());
}

// ---- the rest cells the calculation makes

namespace {

// The rows of a world-income page whose rest the calculation makes (a Dutch-only item, a subtotal, box 3 of
// page 18), by caption; the user types the rest of every other row.
struct TGemaakteRest {
    Int32 Pagina;
    std::vector<std::string> Koppen;
};
const TGemaakteRest GemaakteRest[] = {
    {16, {"Loon en ziektewetuitkering NLD", "Aow, pensioen e.d. NLD", "Subtotaal volgend scherm"}},
    {17, {"Subtotaal vorig scherm", "Voordeel sparen en beleggen"}},
    {19, {"Terugontvangen pers.geb.aftrek", "Afkoop lijfrente/neg.premies"}}};

// The colour a cell of the grid is painted in, just inside its top left corner (clear of its text), and the
// colour of the line at its right.
QColor Achtergrond(TKolomGrid& G, Int32 Kolom, Int32 Rij) {
    return G.viewport()->grab().toImage().pixelColor(G.CellRect(Kolom, Rij + G.FixedRows()).topLeft() + QPoint(1, 1));
}
QColor RechterRand(TKolomGrid& G, Int32 Kolom, Int32 Rij) {
    const QRect Vak = G.CellRect(Kolom, Rij + G.FixedRows());
    return G.viewport()->grab().toImage().pixelColor(Vak.right() + 1, Vak.center().y());
}

void KlikCel(TKolomGrid& G, Int32 Kolom, Int32 Rij, Qt::MouseButton Knop = Qt::LeftButton) {
    QTest::mouseClick(G.viewport(), Knop, {}, G.CellRect(Kolom, Rij + G.FixedRows()).center());
    vq::processMessages();
}

}  // namespace

// A rest cell the calculation makes looks as the read-only "Belast NLD" and "Wereld" cells beside it look, with
// no line between it and them; a rest the user types looks as an input. The cursor passes the made ones: Enter walks from one typed rest to
// the next, and Up walks back, on each page.
TEST_F(WereldinkomenTest, TheRestCellsTheCalculationMakesLookReadOnlyAndTheCursorPassesThem) {
    GekwalificeerdeBuitenlander();
    for (const TGemaakteRest& P : GemaakteRest) {
        SCOPED_TRACE(P.Pagina);
        TsubfrmAanslagen& S = Toon(P.Pagina);
        TKolomGrid& G = *S.KgWereld[static_cast<std::size_t>(P.Pagina - 16)];
        const QColor Invoer = vq::toQColor(G.Color()), AlleenLezen = vq::toQColor(G.ReadOnlyColor());
        ASSERT_NE(Invoer, AlleenLezen);
        std::vector<Int32> Getypt;  // the data rows whose rest the user types
        std::size_t Gemaakt = 0;
        for (Int32 R = 0; R < G.RijCount(); ++R) {
            const AnsiString Kop = Cel(G, 0, R);
            SCOPED_TRACE(Kop);
            EXPECT_EQ(Achtergrond(G, 3, R), AlleenLezen);
            if (std::find(P.Koppen.begin(), P.Koppen.end(), std::string(Kop)) != P.Koppen.end()) {
                ++Gemaakt;
                EXPECT_EQ(Achtergrond(G, 2, R), AlleenLezen);
                EXPECT_EQ(RechterRand(G, 2, R), AlleenLezen);  // one pale row with the "Wereld" cell
            } else {
                Getypt.push_back(R);
                EXPECT_EQ(Achtergrond(G, 2, R), Invoer);
                EXPECT_NE(RechterRand(G, 2, R), AlleenLezen);
            }
        }
        EXPECT_EQ(Gemaakt, P.Koppen.size());
        ASSERT_GE(Getypt.size(), 2u);
        KlikCel(G, 2, Getypt.front());
        ASSERT_EQ(G.Rij() - G.FixedRows(), Getypt.front());
        for (std::size_t I = 1; I < Getypt.size(); ++I) {
            Toets(Qt::Key_Return);
            EXPECT_EQ(std::make_pair(G.Kolom(), G.Rij() - G.FixedRows()), std::make_pair(2, Getypt[I]));
        }
        for (std::size_t I = Getypt.size() - 1; I > 0; --I) {
            Toets(Qt::Key_Up);
            EXPECT_EQ(std::make_pair(G.Kolom(), G.Rij() - G.FixedRows()), std::make_pair(2, Getypt[I - 1]));
        }
    }
}

// A rest cell the calculation makes takes nothing by any road: a click on it is refused with a beep, and what
// is typed then does not reach it; a column pasted over it and copying down pass it by. The figure the
// calculation keeps for it stays, and the world income counts the typed rests alone. By hand, with the Dutch
// wages of 36,000:
//   "1000", "2000", "3000" pasted at "Winst uit onderneming" (lines ended by CR LF or by LF alone, by Ctrl+V or
//     the main window's "Plakken"): 1,000 there, the 2,000 that would fall on the Dutch wages dropped, 3,000 for
//     "Fooien e.d."; world 36,000 + 1,000 + 3,000 = 40,000
//   page 2/4: "Voordeel aanmerkelijk belang" 200 copied down ("Doorkopieren"), past box 3, to both exempt
//     incomes; world 36,000 + 3 x 200 = 36,600
TEST_F(WereldinkomenTest, ARestCellTheCalculationMakesTakesNothingByAnyRoad) {
    struct Geval {
        const char* Weg;
        Int32 Pagina;
        std::function<void(TKolomGrid&)> Doe;
        Int32 Gemaakt;  // the data row of the made rest the road runs over, and its item
        Int32 Item;
        std::vector<std::pair<Int32, Int32>> Rest;  // the typed rests afterwards: item, amount
        const char* Wereld;                          // the world income afterwards; nullptr: not looked at
        int Piepen;                                  // refused clicks
    };
    const Geval Gevallen[] = {
        {"typed after a click", 16,
         [](TKolomGrid& G) {
             KlikCel(G, 2, 0);
             KlikCel(G, 2, 1);
             TypEnEnter("5000");
         },
         1, 102, {}, nullptr, 1},
        {"a column pasted", 16,
         [](TKolomGrid& G) {
             KlikCel(G, 2, 0);
             vq::setClipboardText("1000\r\n2000\r\n3000\r\n");
             Toets(Qt::Key_V, Qt::ControlModifier);
         },
         1, 102, {{101, 1000}, {103, 3000}}, "40.000", 0},
        {"a column pasted from a text editor of this desktop (LF line ends)", 16,
         [](TKolomGrid& G) {
             KlikCel(G, 2, 0);
             vq::setClipboardText("1000\n2000\n3000\n");
             Toets(Qt::Key_V, Qt::ControlModifier);
         },
         1, 102, {{101, 1000}, {103, 3000}}, "40.000", 0},
        {"the same column pasted by the main window's \"Plakken\"", 16,
         [this](TKolomGrid& G) {
             KlikCel(G, 2, 0);
             vq::setClipboardText("1000\n2000\n3000\n");
             Zel->Plakken();
             vq::processMessages();
         },
         1, 102, {{101, 1000}, {103, 3000}}, "40.000", 0},
        {"copied down", 17,
         [](TKolomGrid& G) {
             KlikCel(G, 2, 1);
             TypEnEnter("200");
             KlikCel(G, 2, 1, Qt::RightButton);
             TKolomPopUp* Menu = G.Popup();
             if (!Menu->isVisible()) {
                 // The platform gives the menu event after the press.
                 const QPoint Punt = G.CellRect(2, 1 + G.FixedRows()).center();
                 QContextMenuEvent E(QContextMenuEvent::Mouse, Punt, G.viewport()->mapToGlobal(Punt));
                 QCoreApplication::sendEvent(G.viewport(), &E);
             }
             ASSERT_TRUE(Menu->isVisible());
             QTest::keyClick(Menu, Qt::Key_D);  // "&Doorkopieren"
             vq::processMessages();
         },
         2, 115, {{114, 200}, {116, 200}, {117, 200}}, "36.600", 0},
    };
    for (const Geval& C : Gevallen) {
        SCOPED_TRACE(C.Weg);
        WisAangifteGegevens();
        GekwalificeerdeBuitenlander();
        TsubfrmAanslagen& S = Toon(C.Pagina);
        TKolomGrid& G = *S.KgWereld[static_cast<std::size_t>(C.Pagina - 16)];
        const Int32 Berekend = K(0, 1, C.Item);
        const int Beeps = vq::beepCount();
        C.Doe(G);
        EXPECT_EQ(Cel(G, 2, C.Gemaakt), "");
        EXPECT_EQ(K(0, 1, C.Item), Berekend);
        for (const auto& [Item, Bedrag] : C.Rest) EXPECT_EQ(K(0, 1, Item), Bedrag) << Item;
        if (C.Wereld) {
            EXPECT_EQ(Cel(*S.KgWereldTotaal[static_cast<std::size_t>(C.Pagina - 16)], 3, 0), C.Wereld);
        }
        EXPECT_EQ(vq::beepCount() - Beeps, C.Piepen);
    }
}

// ---- the row commands on the fixed rows of a world page

namespace {

// The cell popup menu of a grid cell, opened by a right click on it.
TKolomPopUp& MenuOp(TKolomGrid& G, Int32 Kolom, Int32 Rij) {
    KlikCel(G, Kolom, Rij, Qt::RightButton);
    TKolomPopUp* Menu = G.Popup();
    if (!Menu->isVisible()) {
        // The platform gives the menu event after the press.
        const QPoint Punt = G.CellRect(Kolom, Rij + G.FixedRows()).center();
        QContextMenuEvent E(QContextMenuEvent::Mouse, Punt, G.viewport()->mapToGlobal(Punt));
        QCoreApplication::sendEvent(G.viewport(), &E);
    }
    EXPECT_TRUE(Menu->isVisible());
    return *Menu;
}

}  // namespace

// The rows of a world page are fixed: each is an income of its own. A blank row asked for there, by Ctrl+Ins or by
// the cell menu, moves no figure to another row's income; the key is refused with its reason and the menu offers
// the command greyed. Clearing a row ("Leegmaken regel", Ctrl+Del) empties that row's rest alone. The C filer with
// Dutch wages of 36,000 types a profit of -1,500, foreign wages of 2,000 and other work of -700 on page 1/4. By hand:
//   rest subtotal -1,500 + 2,000 - 700 = -200, kept by every insert; the Dutch wages' row keeps no rest, and the
//     rows below the typed ones ("Pensioen/uitkeringen buitenland", "Ter beschikkingstelling") stay empty
//   "Leegmaken regel" on "Inkomsten overig werk": -1,500 + 2,000 = 500
//   Ctrl+Del on "Winst uit onderneming": 2,000 - 700 = 1,300
TEST_F(WereldinkomenTest, ARowCommandOnAWorldPageMovesNoFigureToAnotherIncome) {
    struct Geval {
        const char* Weg;
        std::function<void(TKolomGrid&)> Doe;
        std::map<Int32, Int32> Rest;  // item: the rest afterwards
        const char* Subtotaal;
        std::size_t Meldingen;
    };
    const Geval Gevallen[] = {
        {"Ctrl+Ins on the first row",
         [](TKolomGrid& G) {
             KlikCel(G, 2, 0);
             Toets(Qt::Key_Insert, Qt::ControlModifier);
         },
         {{101, -1500}, {102, 0}, {106, 2000}, {107, 0}, {108, -700}, {109, 0}}, "-200", 1},
        {"Ctrl+Del on the profit",
         [](TKolomGrid& G) {
             KlikCel(G, 2, 0);
             Toets(Qt::Key_Delete, Qt::ControlModifier);
         },
         {{101, 0}, {102, 0}, {106, 2000}, {107, 0}, {108, -700}, {109, 0}}, "1.300", 0},
        {"the menu's blank row on the first row",
         [](TKolomGrid& G) {
             TKolomPopUp& Menu = MenuOp(G, 2, 0);
             EXPECT_TRUE(Menu.Item(5)->isVisible());
             EXPECT_FALSE(Menu.Item(5)->isEnabled());
             QTest::keyClick(&Menu, Qt::Key_I);  // "&Invoegen blanco regel"
             vq::processMessages();
             if (Menu.isVisible()) QTest::keyClick(&Menu, Qt::Key_Escape);
             vq::processMessages();
         },
         {{101, -1500}, {102, 0}, {106, 2000}, {107, 0}, {108, -700}, {109, 0}}, "-200", 0},
        {"the menu's clear row on the other work",
         [](TKolomGrid& G) {
             TKolomPopUp& Menu = MenuOp(G, 2, 7);
             EXPECT_TRUE(Menu.Item(6)->isEnabled());
             QTest::keyClick(&Menu, Qt::Key_L);  // "&Leegmaken regel"
             vq::processMessages();
         },
         {{101, -1500}, {102, 0}, {106, 2000}, {107, 0}, {108, 0}, {109, 0}}, "500", 0},
    };
    for (const Geval& C : Gevallen) {
        SCOPED_TRACE(C.Weg);
        WisAangifteGegevens();
        GekwalificeerdeBuitenlander();
        TsubfrmAanslagen& S = Toon(16);
        TKolomGrid& G = *S.KgWereld[0];
        ASSERT_EQ(Cel(G, 0, 0), "Winst uit onderneming");
        ASSERT_EQ(Cel(G, 0, 7), "Inkomsten overig werk");
        TypOver(G, 2, 0, "-1500");
        TypOver(G, 2, 5, "2000");
        TypOver(G, 2, 7, "-700");
        ASSERT_EQ(Cel(G, 2, 13), "-200");
        Meldingen.clear();
        C.Doe(G);
        for (const auto& [Item, Bedrag] : C.Rest) EXPECT_EQ(K(0, 1, Item), Bedrag) << Item;
        EXPECT_EQ(Cel(G, 2, 1), "");  // the Dutch wages take no rest
        EXPECT_EQ(Cel(G, 2, 13), C.Subtotaal);
        ASSERT_EQ(Meldingen.size(), C.Meldingen);
        if (C.Meldingen) {
            EXPECT_EQ(Meldingen[0].Tekst, GeenRegelInvoegen);
        }
    }
}

// ---- what each rest the user types can be

namespace {

// A row whose rest the user types: its page, its grid (the page's main grid, or page 19's personal deductions),
// its data row, caption and item, and whether its income may be below zero.
struct TRestRij {
    Int32 Pagina;
    bool Pga;
    Int32 Rij;
    const char* Kop;
    Int32 Item;
    bool MagNegatief;
};
const TRestRij RestRijen[] = {
    {16, false, 0, "Winst uit onderneming", 101, true},
    {16, false, 2, "Fooien e.d.", 103, false},
    {16, false, 4, "Afkoopsommen lijfrenten", 105, false},
    {16, false, 5, "Buitenlands loon tegenw. arbeid", 106, false},
    {16, false, 6, "Pensioen/uitkeringen buitenland", 107, false},
    {16, false, 7, "Inkomsten overig werk", 108, true},
    {16, false, 8, "Ter beschikkingstelling", 109, true},
    {16, false, 9, "Alimentatie inkomsten", 110, false},
    {16, false, 10, "Periodieke uitkeringen", 111, false},
    {16, false, 11, "Bredeherwaarderingskapitaalverz.", 112, false},
    {16, false, 12, "Reisaftrek openbaar vervoer", 113, false},
    {17, false, 1, "Voordeel aanmerkelijk belang", 114, true},
    {17, false, 3, "Vrijgesteld internat.org.tegenw", 116, false},
    {17, false, 4, "Vrijgesteld pensioen EU", 117, false},
    {19, false, 2, "Uitgaven premies inkomensvoorz", 124, false},
    {19, false, 3, "Saldo inkomsten eigen woning", 125, true},
    {19, false, 4, "Aftrek geen/kleine woningschuld", 126, false},
    {19, true, 0, "Persoonsgebonden aftrek", 139, false},
};
TKolomGrid& RestGrid(TsubfrmAanslagen& S, const TRestRij& R) {
    return R.Pga ? *S.KgWereldPga : *S.KgWereld[static_cast<std::size_t>(R.Pagina - 16)];
}

const std::string WereldLoonNegatief = "Wereldinkomen Buitenlands loon tegenw. arbeid mag niet negatief zijn";
const std::string AlleenPositief = "U mag hier alleen positieve getallen invoeren.";

}  // namespace

// Each rest takes what its income can be: a minus where the income may be a loss (the profit of an enterprise, the
// result of other work and of assets made available, the benefit of a substantial interest, the balance of an own
// home), none where it cannot be below zero (wages, pensions and benefits from abroad, tips, alimony, periodic
// benefits, lump sums, exempt income and the deductions). "-700" typed into each: where the income cannot be
// negative the minus is refused with a beep, as a column of positive numbers refuses it, and the digits after it
// are the amount. The table holds every rest the pages take, and the check before sending refuses none of them.
TEST_F(WereldinkomenTest, EachRestTakesAMinusOnlyWhereItsIncomeMayBeALoss) {
    GekwalificeerdeBuitenlander();
    std::map<Int32, int> Open;  // the rests the pages take, per page
    for (Int32 Pagina : {16, 17, 19}) {
        TsubfrmAanslagen& S = Toon(Pagina);
        std::vector<TKolomGrid*> Grids{S.KgWereld[static_cast<std::size_t>(Pagina - 16)]};
        if (Pagina == 19) Grids.push_back(S.KgWereldPga);
        for (TKolomGrid* G : Grids)
            for (Int32 R = 0; R < G->RijCount(); ++R) Open[Pagina] += !G->CelGesloten(2, R + G->FixedRows());
    }
    std::map<Int32, int> Getabeld;
    for (const TRestRij& R : RestRijen) ++Getabeld[R.Pagina];
    EXPECT_EQ(Open, Getabeld);
    for (const TRestRij& R : RestRijen) {
        SCOPED_TRACE(R.Kop);
        TsubfrmAanslagen& S = Toon(R.Pagina);
        TKolomGrid& G = RestGrid(S, R);
        ASSERT_EQ(Cel(G, 0, R.Rij), R.Kop);
        const int Beeps = vq::beepCount();
        TypOver(G, 2, R.Rij, "-700");
        EXPECT_EQ(K(0, 1, R.Item), R.MagNegatief ? -700 : 700);
        EXPECT_EQ(Cel(G, 2, R.Rij), R.MagNegatief ? "-700" : "700");
        EXPECT_EQ(vq::beepCount() - Beeps, R.MagNegatief ? 0 : 1);
    }
    for (const TWaarschuwing& W : Bevindingen())
        EXPECT_EQ(W.Melding.find("mag niet negatief"), std::string::npos) << W.Melding;
}

// A minus that reaches the foreign wages' rest by another road than the keys. Pasted, it is refused with the grids'
// message for a figure that cannot be negative, and the rest keeps what it held. Kept in a return file from before
// (written by an older version, or taken over from last year), the page shows it, the check before sending refuses
// the return on it and leads to its page, and the cell, once entered, is not left with it; 2,000 typed over it, the
// finding is gone.
TEST_F(WereldinkomenTest, AMinusOnTheForeignWagesByAnotherRoadIsRefusedByTheCellAndByTheCheck) {
    const AnsiString Aangifte = SchrijfAangifte("IB2020", "Wereld", "Jansen");
    ASSERT_TRUE(Zel->OpenBestand(Aangifte + ".A21a"));
    GekwalificeerdeBuitenlander();
    TKolomGrid* G = Toon(16).KgWereld[0];
    ASSERT_EQ(Cel(*G, 0, 5), "Buitenlands loon tegenw. arbeid");
    TypOver(*G, 2, 5, "1000");
    KlikCel(*G, 2, 5);
    G->InplaceEditor()->selectAll();
    Meldingen.clear();
    vq::setClipboardText("-2000");
    Toets(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(rt::trim(Meldingen[0].Tekst), AlleenPositief);
    EXPECT_EQ(K(0, 1, 106), 1000);
    TypOver(*G, 2, 5, "2000");
    ASSERT_TRUE(Zel->Opslaan());
    ASSERT_TRUE(Zel->SluitBestand());

    // The return file from before: the same file with -2,000 in the rest column of the foreign wages (the world-income
    // table, record 1048: [person][column][item - 101] of 32-bit numbers).
    const std::string Pad = Aangifte + ".A21a";
    std::vector<std::uint8_t> Data;
    {
        std::ifstream In(Pad, std::ios::binary);
        Data.assign(std::istreambuf_iterator<char>(In), {});
    }
    bool Gevonden = false;
    for (std::size_t Pos = 0; Pos + 8 <= Data.size();) {
        const std::int32_t Tag = rt::bytes::getI32(&Data[Pos]), Grootte = rt::bytes::getI32(&Data[Pos + 4]);
        if (Tag == 1048) {
            const std::size_t Plek = Pos + 8 + ((0 * 3 + 1) * 70 + (106 - 101)) * 4;
            ASSERT_EQ(rt::bytes::getI32(&Data[Plek]), 2000);
            rt::bytes::putI32(&Data[Plek], -2000);
            Gevonden = true;
            break;
        }
        Pos += 8 + static_cast<std::size_t>(Grootte);
    }
    ASSERT_TRUE(Gevonden);
    {
        std::ofstream Uit(Pad, std::ios::binary | std::ios::trunc);
        Uit.write(reinterpret_cast<const char*>(Data.data()), static_cast<std::streamsize>(Data.size()));
    }
    ASSERT_TRUE(Zel->OpenBestand(Pad));
    EXPECT_EQ(K(0, 1, 106), -2000);
    std::optional<TWaarschuwing> W = Bevinding(WereldLoonNegatief);
    ASSERT_TRUE(W.has_value());
    EXPECT_EQ(W->Melding, WereldLoonNegatief);  // a single filer's findings have no person before them
    EXPECT_EQ(W->Soort, TWarningList::SoortBlokkerend);
    EXPECT_EQ(Pagina(*W), "Wereld/PH (1) buitenlander");

    G = Toon(16).KgWereld[0];
    EXPECT_EQ(Cel(*G, 2, 5), "-2.000");
    KlikCel(*G, 2, 5);
    Meldingen.clear();
    Toets(Qt::Key_Return);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(rt::trim(Meldingen[0].Tekst), AlleenPositief);
    EXPECT_EQ(std::make_pair(G->Kolom(), G->Rij() - G->FixedRows()), std::make_pair(2, 5));
    TypOver(*G, 2, 5, "2000");
    EXPECT_EQ(K(0, 1, 106), 2000);
    EXPECT_FALSE(Bevinding(WereldLoonNegatief).has_value());
}

// ---- the subtotals and the totals of the pages

// A subtotal row shows in its rest column what the rests add up to, read-only, as its other columns show the Dutch
// part and the world. The C filer with Dutch wages of 36,000 and savings of 60,000, and in the rest column a profit
// of 1,000 and foreign wages of 2,000. By hand:
//   page 1/4, "Subtotaal volgend scherm": Dutch 36,000, rest 1,000 + 2,000 = 3,000, world 39,000
//   page 2/4, "Subtotaal vorig scherm" the same; "Voordeel sparen en beleggen", box 3 of page 3/4: a
//     non-resident's savings are not taxed in the Netherlands, so all of it is rest: 60,000 - 30,846 = 29,154;
//     67 %, 19,533, at 0.07 % = 13 and 9,621 at 5.28 % = 507: 520
// A row the Netherlands alone taxes ("Loon en ziektewetuitkering NLD") has no rest.
TEST_F(WereldinkomenTest, TheSubtotalRowsShowWhatTheRestsAddUpTo) {
    GekwalificeerdeBuitenlander();
    xbrlfixtures::XbrlKaart("3010.00", "A", {{2, 60000}}, "Spaarrekening");
    RekenAllesDoor();
    TsubfrmAanslagen& S = Toon(16);
    TypOver(*S.KgWereld[0], 2, 0, "1000");
    TypOver(*S.KgWereld[0], 2, 5, "2000");
    struct Geval {
        Int32 Pagina;
        Int32 Rij;
        const char* Kop;
        std::array<const char*, 3> Kolommen;  // Dutch, rest, world
    };
    const Geval Gevallen[] = {
        {16, 13, "Subtotaal volgend scherm", {"36.000", "3.000", "39.000"}},
        {16, 1, "Loon en ziektewetuitkering NLD", {"36.000", "", "36.000"}},
        {17, 0, "Subtotaal vorig scherm", {"36.000", "3.000", "39.000"}},
        {17, 2, "Voordeel sparen en beleggen", {"", "520", "520"}},
    };
    for (const Geval& C : Gevallen) {
        SCOPED_TRACE(C.Kop);
        TKolomGrid& G = *Toon(C.Pagina).KgWereld[static_cast<std::size_t>(C.Pagina - 16)];
        ASSERT_EQ(Cel(G, 0, C.Rij), C.Kop);
        for (Int32 K = 0; K < 3; ++K) EXPECT_EQ(Cel(G, K + 1, C.Rij), C.Kolommen[static_cast<std::size_t>(K)]) << K;
        EXPECT_TRUE(G.CelGesloten(2, C.Rij + G.FixedRows()));
    }
}

// The last world-income page shows each total once under its own caption: the premium income (item 146) under
// "Premie-inkomen" and the world threshold income (item 420) under "Werelddrempelinkomen", for the person of the tab.
TEST_F(WereldinkomenTest, TheLastWorldPageShowsThePremiumIncomeAndTheThresholdIncomeOnceEach) {
    GekwalificeerdeBuitenlander();
    TsubfrmAanslagen& S = Toon(19);
    QWidget* Vlak = S.KgWereld[3]->parentWidget();
    int PremieKoppen = 0, Drempels = 0, Premies = 0;
    for (QWidget* W : Vlak->findChildren<QWidget*>()) {
        if (!W->isVisibleTo(Vlak)) continue;
        if (auto* L = dynamic_cast<QLabel*>(W); L && Tekst(L) == "Premie-inkomen") ++PremieKoppen;
        Drempels += Gebonden(W) == static_cast<const void*>(&(*Waardetabel)(0, 0, 420));
        Premies += Gebonden(W) == static_cast<const void*>(&K(0, 2, 146));
    }
    EXPECT_EQ(PremieKoppen, 1);
    EXPECT_EQ(Drempels, 1);
    EXPECT_EQ(Premies, 1);
    EXPECT_EQ(Gebonden(S.clWereldDrempel), static_cast<const void*>(&(*Waardetabel)(0, 0, 420)));
    EXPECT_EQ(Gebonden(S.clWereldTotaal[3]), static_cast<const void*>(&K(0, 2, 146)));
}

// A migrant who does not qualify and answered that he was liable to Dutch tax in his foreign period has the general
// credit's tax part for his Dutch period alone (calculation/tests/MigratieKortingenTest.cpp works the figures by
// hand), and every place shows that one figure: the credit page of this screen and the tax computation printout
// the general credit; the return form and the message the period the credit's tax part is granted for, his Dutch
// period (none for who left on 1 January).
TEST_F(AanslagenTest, AMigrantWhoDoesNotQualifyShowsTheGeneralCreditOfHisDutchPeriodEverywhere) {
    struct Geval {
        const char *Richting, *Datum;
        Int32 Loon, LoonBuitenland;
        const char *Algemeen, *Periode, *Begin, *Einde;
    };
    const Geval Gevallen[] = {
        {"e", "29022020", 9000, 30084, "1.306", "0101-2802", "2020-01-01", "2020-02-28"},
        {"i", "30092020", 20000, 8440, "1.833", "3009-3112", "2020-09-30", "2020-12-31"},
        {"e", "01012020", 0, 29780, "1.627", "", "", ""},
        {"i", "31122020", 150, 30000, "1.613", "3112-3112", "2020-12-31", "2020-12-31"},
    };
    RegistreerDocumentAfdrukken();
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Richting) + " " + G.Datum);
        migratieaangiften::BelastingplichtigeMigrant(G.Richting, G.Datum, G.Loon, G.LoonBuitenland);
        RekenAllesDoor();
        TsubfrmAanslagen& S = ToonOpnieuw(4);
        EXPECT_EQ(Tekst(S.Rijen[4][0].Bedrag[0]), G.Algemeen);
        const std::vector<std::string> Berekening =
            afdrukgolden::Lijst(VangTaak([] { DrukAfdrukOnderdeel(0, 9); }));
        EXPECT_TRUE(afdrukgolden::Heeft(Berekening, std::string("Algemene heffingskorting ") + G.Algemeen))
            << "the tax computation";
        const std::vector<std::string> Biljet = afdrukgolden::Lijst(VangTaak([] { DrukAfdrukOnderdeel(0, 4); }));
        const std::string Regel = "in verband met toekennen heffingskorting inkomstenbelasting";
        EXPECT_EQ(afdrukgolden::Heeft(Biljet, Regel + " " + G.Periode), *G.Periode != 0) << "the return form";
        TXbrl_Zel Bericht;
        std::vector<TXbrlMelding> Meldingen;
        ASSERT_TRUE(MaakXbrlAangifte(Bericht, 0, &Meldingen));
        const auto Feit = [&](const char* Naam, const char* Datum) {
            return std::string("<bd-i:") + Naam + " contextRef=\"IDecl\">" + Datum + "</bd-i:" + Naam + ">";
        };
        EXPECT_EQ(Bericht.Tekst.find(Feit("TaxCreditsTaxpayerPeriodStartDate", G.Begin)) != std::string::npos,
                  *G.Begin != 0);
        EXPECT_EQ(Bericht.Tekst.find(Feit("TaxCreditsTaxpayerPeriodEndDate", G.Einde)) != std::string::npos,
                  *G.Einde != 0);
        if (*G.Begin == 0) {
            EXPECT_EQ(Bericht.Tekst.find("TaxCreditsTaxpayerPeriod"), std::string::npos);
        }
    }
}
