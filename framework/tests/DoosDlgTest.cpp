#include "framework/DoosDlg.h"

#include <QApplication>
#include <QScrollArea>
#include <QTimer>

#include "framework/VitEtiket.h"
#include "framework/tests/DoosHulp.h"
#include "framework/tests/SchermHulp.h"
#include "platform/qt/Application.h"

namespace {

// The definition and person the card screen shows from its first start.
TCode KaartSchermDefinitie;

// An entry screen with a card box on a panel of its own, as the return's screens hold theirs: it installs
// the definition in RegistreerControls, runs the per-card recalculation in Bereken and binds the totals it
// is asked to bind to variables of its own.
class TKaartScherm : public TProefScherm {
public:
    explicit TKaartScherm(QWidget* Ouder) : TProefScherm(Ouder) {
        auto* Paneel = vq::create<QWidget>(this, this);
        Paneel->setGeometry(0, 0, 700, 600);
        Doos = vq::create<TDoos>(this, Paneel);
        Doos->setObjectName("Doos");
        Doos->move(0, 0);
        Doos->KoppelGegevens(Kaartenbak, KaartVulteller, [](const AnsiString& Code, TCode& D) { GeefCode(Code, D); });
        Definitie = KaartSchermDefinitie;
    }
    TDoos* Doos = nullptr;
    TCode Definitie;
    AnsiString Persoon = "A";
    int Registraties = 0;
    std::map<std::uint16_t, Int32> Variabelen;
    bool Weiger = false;  // the page may not be left

    bool PaginaMagVerlaten() override { return !Weiger; }

    void RegistreerControls() override {
        ++Registraties;
        TProefScherm::RegistreerControls();
        Doos->ZetCode(Definitie, Persoon);
    }
    void Bereken() override {
        TProefScherm::Bereken();
        Doos->CalcDoosLokaal([] { RekenKaartDoor(HuidigeCode.Rekensoort); });
    }
    Int32* KoppelDoosCalcLbl(TCalcLabel* Label, std::uint16_t ItemNr, TvalType) override {
        Int32& Variabele = Variabelen[ItemNr];
        if (auto* B = dynamic_cast<IBoundControl*>(Label)) KoppelCalcLabelGetal(*B, Variabele);
        return &Variabele;
    }
};

struct Kaartdialoog : SchermTest {
    void SetUp() override {
        SchermTest::SetUp();
        ZorgVoorCodeTabel();
        MaakKaartenbak();
        LeegKaartenbak();
    }
    void TearDown() override {
        ++KaartdialoogRonde;
        SchermTest::TearDown();
        LeegKaartenbak();
    }
    // The main form with the card screen (first) for the definition.
    TTestHoofdForm& StartMet(const TCode& Def) {
        KaartSchermDefinitie = Def;
        return StartSchermen({}, {{"Kaarten", SchermKlasse<TKaartScherm>()}, {"Los", SchermKlasse<TLosScherm>()}});
    }
    TKaartScherm& Scherm() const { return *dynamic_cast<TKaartScherm*>(Hoofdform->GeefSubForm(0)); }
};

TEST_F(Kaartdialoog, ACardAddedInTheDialogIsInTheTableAndTheScreenBindsAgainAfterwards) {
    NieuweKaart("0110.00", "A", "een", {{3, 100}});
    NieuweKaart("0110.00", "A", "twee", {{3, 200}});
    TTestHoofdForm& H = StartMet(Definitie("0110.00", 1, {{3, {9, 1001}}}));
    TKaartScherm& S = Scherm();
    ASSERT_EQ(H.HuidigeSubForm, &S);
    ASSERT_EQ(S.Variabelen[1001], 300);
    const int Voor = S.Registraties;
    bool Gedraaid = false;
    TijdensKaartdialoog([&](TfrmDoos& D) {
        // The main form's runner started it: its dialog, owned by the main window.
        EXPECT_EQ(H.HuidigeDialoog, &D);
        EXPECT_EQ(vq::owner(&D), &H);
        EXPECT_TRUE(D.CorrectGestart);
        EXPECT_TRUE(D.Modaal);
        EXPECT_EQ(D.Aanroeper, &H);
        EXPECT_EQ(vq::ansi(D.windowTitle()), "Specificatie");
        EXPECT_EQ(D.width(), 784);
        EXPECT_EQ(D.height(), 562);
        EXPECT_EQ(D.Scherm(), &S);
        TDoos& Lijst = *D.Doos1;
        EXPECT_TRUE(Lijst.LijstModus);
        EXPECT_EQ(Lijst.MaxRijCount(), 20);
        // Two cards and new ones up to the twenty rows.
        EXPECT_EQ(Lijst.Grid->RijCount(), 20);
        EXPECT_EQ(Lijst.LaatsteGevuld(), 1);
        // While the dialog runs, the binding list is the dialog's.
        EXPECT_TRUE(AlleBindingenIn(D));
        // Its total binds to the screen's variable, through the screen's own answer.
        EXPECT_EQ(Lijst.Totalen[3]->Variabele, &S.Variabelen[1001]);
        Lijst.Grid->setFocus();
        Lijst.Grid->GaNaarCel(0, 2);
        vq::processMessages();
        ASSERT_EQ(Cel(*Lijst.Grid), (std::pair<Int32, Int32>{0, 2}));
        GridTest::Typ("drie");
        Toets(Qt::Key_Tab);
        GridTest::Typ("50");
        Toets(Qt::Key_Tab);
        EXPECT_EQ(S.Variabelen[1001], 350);
        Gedraaid = true;
    });
    S.Doos->ToonLijstDialoog();
    ASSERT_TRUE(Gedraaid);
    vq::processMessages();
    // The dialog is gone; the screen registered again, once, and holds its own bindings only.
    EXPECT_EQ(H.HuidigeDialoog, nullptr);
    EXPECT_EQ(S.Registraties, Voor + 1);
    EXPECT_TRUE(AlleBindingenIn(H));
    ASSERT_EQ(S.Doos->LaatsteGevuld(), 2);
    EXPECT_EQ(KaartOp(3).Kaart.Omschrijving, "drie");
    EXPECT_EQ(KaartOp(3).Kaart.Bedrag[3], 50);
    // The screen's cells are bound to the cards as they now stand.
    H.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&H));
    TDsGrid& G = *S.Doos->Grid;
    G.setFocus();
    G.GaNaarCel(0, 1);
    vq::processMessages();
    Toets(Qt::Key_Tab);
    GridTest::Typ("0");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(KaartOp(2).Kaart.Bedrag[3], 2000);
    EXPECT_EQ(KaartOp(1).Kaart.Bedrag[3], 100);
    EXPECT_EQ(S.Variabelen[1001], 2150);
}

TEST_F(Kaartdialoog, EscapeClosesTheDialogOnceTheFieldIsCommitted) {
    NieuweKaart("0110.00", "A", "een", {{3, 100}});
    TTestHoofdForm& H = StartMet(Definitie("0110.00", 1, {{3, {9, 1001}}}));
    int Stappen = 0;
    int Resultaat = -1;
    TijdensKaartdialoog([&](TfrmDoos& D) {
        ++Stappen;
        D.Doos1->Grid->setFocus();
        D.Doos1->Grid->GaNaarCel(1, 1);
        vq::processMessages();
        GridTest::Typ("25");
        // Escape reaches the dialog through the child-key notification while the cell has the focus.
        Toets(Qt::Key_Escape);
        Resultaat = D.modalResult();
    });
    Scherm().Doos->ToonLijstDialoog();
    EXPECT_EQ(Stappen, 1);
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(KaartOp(2).Kaart.Bedrag[3], 25);
    EXPECT_EQ(KaartOp(2).Status, KaartInGebruik);
    EXPECT_TRUE(AlleBindingenIn(H));
    EXPECT_EQ(Scherm().Variabelen[1001], 125);
}

TEST_F(Kaartdialoog, TheConversionWarningShowsForCardsTheCardViewDidNotShow) {
    NieuweKaart("3150.00", "A", "een").Kaart.Conversiemerk = "*";
    NieuweKaart("3150.00", "A", "twee").Kaart.Conversiemerk = "*";
    StartMet(Definitie("3150.00", 3, {{1, {9, 1001}}}));
    TDoos& Doos = *Scherm().Doos;
    EXPECT_EQ(KaartOp(1).Kaart.Conversiemerk, "");  // the shown card lost its mark
    EXPECT_EQ(KaartOp(2).Kaart.Conversiemerk, "*");
    EXPECT_FALSE(Doos.Conversie());
    TijdensKaartdialoog([&](TfrmDoos& D) {
        EXPECT_FALSE(D.LConversieWaarschuwing->isHidden());
        EXPECT_EQ(D.LConversieWaarschuwing->Caption(), "<< controleer geconverteerde gegevens  >> ");
        EXPECT_EQ(D.LConversieWaarschuwing->LabelOpmaak(), loAlarm);
        D.Herbouw();
        EXPECT_TRUE(D.LConversieWaarschuwing->isHidden());
    });
    Doos.ToonLijstDialoog();
}

TEST_F(Kaartdialoog, BoxKindThreeKeepsTheNaturalAmountOrderInTheDialogsList) {
    // The list of a box of kind 3 takes the amounts 1..18 as they come, also in the dialog.
    StartMet(Definitie("3150.00", 3, {{1, {9, 0}}, {4, {9, 0}}, {9, {9, 0}}}));
    bool Gedraaid = false;
    TijdensKaartdialoog([&](TfrmDoos& D) {
        const auto& K = D.Doos1->Kolommen();
        ASSERT_EQ(K.size(), 4u);
        EXPECT_EQ(K[1].BedragNr, 1);
        EXPECT_EQ(K[2].BedragNr, 4);
        EXPECT_EQ(K[3].BedragNr, 9);
        Gedraaid = true;
    });
    Scherm().Doos->ToonLijstDialoog();
    EXPECT_TRUE(Gedraaid);
}

TEST_F(Kaartdialoog, TheListShowsTheShortSecondExtraField) {
    TCode Def;
    GeefCode("3805.00", Def);
    NieuweKaart("3805.00", "A", "APV").Kaart.Plaats = "Lange activiteit van 25 t";
    StartMet(Def);
    bool Gedraaid = false;
    TijdensKaartdialoog([&](TfrmDoos& D) {
        TDoos& L = *D.Doos1;
        Int32 Kolom = -1;
        for (std::size_t I = 0; I < L.Kolommen().size(); ++I)
            if (L.Kolommen()[I].Veld == TKolomDef::Extra2) Kolom = static_cast<Int32>(I);
        ASSERT_GE(Kolom, 0);
        EXPECT_EQ(L.Grid->Kol(Kolom).MaxKars(), 9);
        EXPECT_EQ(rt::trim(L.Grid->GetCel(Kolom, 1)), "");  // the short field, not the place
        EXPECT_EQ(L.Kolommen()[0].Kop, Def.OmschrijvingKop);
        Gedraaid = true;
    });
    Scherm().Doos->ToonLijstDialoog();
    EXPECT_TRUE(Gedraaid);
}

TEST_F(Kaartdialoog, APageThatMayNotBeLeftStartsNoDialog) {
    StartMet(Definitie("0110.00", 1, {{3, {9, 1001}}}));
    int Geopend = 0;
    QTimer::singleShot(0, [&] {
        if (auto* F = dynamic_cast<vq::Form*>(QApplication::activeModalWidget())) {
            ++Geopend;
            F->setModalResult(vq::mr::Cancel);
        }
    });
    Scherm().Weiger = true;
    Scherm().Doos->ToonLijstDialoog();
    vq::processMessages();
    EXPECT_EQ(Geopend, 0);
    EXPECT_EQ(Hoofdform->HuidigeDialoog, nullptr);
}

using ZonderScherm = DoosTest;

TEST_F(ZonderScherm, WithoutAnEntryScreenTheTotalsStayUnboundAndTheDialogRunsAlone) {
    // A form that answers the bind message itself, but is no entry screen.
    form = CreeerForm<TDoosScherm>([&](TTestForm& F) {
        doos = F.Nieuw<TDoos>();
        doos->KoppelGegevens(Kaartenbak, KaartVulteller, {});
    });
    form->LabelVariabelen = {{1001, 0}};
    form->Definitie = Definitie("0110.00", 1, {{3, {9, 1001}}});
    form->Doos = doos;
    form->Herbouw();
    ToonActief(*form);
    EXPECT_EQ(ZoekDoosScherm(doos), nullptr);
    const int Voor = form->Registraties;
    bool Gedraaid = false;
    TijdensKaartdialoog([&](TfrmDoos& D) {
        EXPECT_EQ(D.Scherm(), nullptr);
        EXPECT_EQ(D.Doos1->Totalen[3]->Variabele, nullptr);
        EXPECT_EQ(D.Aanroeper, nullptr);
        EXPECT_TRUE(D.CorrectGestart);
        Gedraaid = true;
    });
    doos->ToonLijstDialoog();
    EXPECT_TRUE(Gedraaid);
    // The form that holds the box binds its own controls again.
    EXPECT_EQ(form->Registraties, Voor + 1);
    EXPECT_EQ(HuidigForm, form.get());
}

}  // namespace
