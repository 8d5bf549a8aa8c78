#include "framework/DoosDlg.h"

#include <QApplication>
#include <QScrollArea>
#include <QTimer>

#include "framework/tests/DoosHulp.h"
#include "framework/VitEtiket.h"
#include "platform/qt/Application.h"

namespace {

using Kaartdialoog = DoosTest;

// Every binding of the list belongs to a control that still exists and to the screen.
bool AlleBindingenVanHetScherm(const QWidget& Scherm) {
    TVarList* L = VarList();
    for (Int32 P = 1; P < L->AantalInGebruik(); ++P) {
        auto* W = dynamic_cast<QWidget*>(L->Entry(P).Control);
        if (!W || W->window() != &Scherm) return false;
    }
    return true;
}

TEST_F(Kaartdialoog, ACardAddedInTheDialogIsInTheTableAndTheScreenBindsAgainAfterwards) {
    Kaart("0110.00", "A", "een", {{3, 100}});
    Kaart("0110.00", "A", "twee", {{3, 200}});
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}), "A", {{1001, 0}});
    ASSERT_EQ(Variabele(1001), 300);
    const int Voor = form->Registraties;
    bool Gedraaid = false;
    ZetDoosDialoogLoper([&](FormPtr<TfrmDoos> D) {
        ToonActief(*D);
        EXPECT_EQ(vq::ansi(D->windowTitle()), "Specificatie");
        EXPECT_EQ(D->width(), 784);
        EXPECT_EQ(D->height(), 562);
        TDoos& Lijst = *D->Doos1;
        EXPECT_TRUE(Lijst.LijstModus);
        EXPECT_EQ(Lijst.MaxRijCount(), 20);
        // Two cards and new ones up to the twenty rows.
        EXPECT_EQ(Lijst.Grid->RijCount(), 20);
        EXPECT_EQ(Lijst.LaatsteGevuld(), 1);
        // While the dialog runs, the binding list is the dialog's.
        EXPECT_TRUE(AlleBindingenVanHetScherm(*D));
        // Its total binds to the screen's variable.
        EXPECT_EQ(Lijst.Totalen[3]->Variabele, &Variabele(1001));
        Lijst.Grid->setFocus();
        Lijst.Grid->GaNaarCel(0, 2);
        vq::processMessages();
        Typ("drie");
        Toets(Qt::Key_Tab);
        Typ("50");
        Toets(Qt::Key_Tab);
        EXPECT_EQ(Variabele(1001), 350);
        Gedraaid = true;
    });
    doos->ToonLijstDialoog();
    ASSERT_TRUE(Gedraaid);
    vq::processMessages();
    // The dialog is gone; the screen registered again and holds its own bindings only.
    EXPECT_EQ(form->Registraties, Voor + 1);
    EXPECT_TRUE(AlleBindingenVanHetScherm(*form));
    ASSERT_EQ(doos->LaatsteGevuld(), 2);
    EXPECT_EQ(KaartOp(3).Kaart.Omschrijving, "drie");
    EXPECT_EQ(KaartOp(3).Kaart.Bedrag[3], 50);
    // The screen's cells are bound to the cards as they now stand.
    ToonActief(*form);
    TDsGrid& G = *doos->Grid;
    G.setFocus();
    G.GaNaarCel(0, 1);
    vq::processMessages();
    Toets(Qt::Key_Tab);
    Typ("0");
    Toets(Qt::Key_Tab);
    EXPECT_EQ(KaartOp(2).Kaart.Bedrag[3], 2000);
    EXPECT_EQ(KaartOp(1).Kaart.Bedrag[3], 100);
    EXPECT_EQ(Variabele(1001), 2150);
}

TEST_F(Kaartdialoog, EscapeClosesTheModalDialogOnceTheFieldIsCommitted) {
    Kaart("0110.00", "A", "een", {{3, 100}});
    Bouw(Definitie("0110.00", 1, {{3, {9, 1001}}}), "A", {{1001, 0}});
    int Stappen = 0;
    // Inside the modal run: type into the first new row, then Escape.
    QTimer::singleShot(0, [&] {
        auto* D = dynamic_cast<TfrmDoos*>(QApplication::activeModalWidget());
        if (!D) D = dynamic_cast<TfrmDoos*>(vq::activeForm());
        ASSERT_NE(D, nullptr);
        ++Stappen;
        D->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(D));
        D->Doos1->Grid->setFocus();
        D->Doos1->Grid->GaNaarCel(1, 1);
        vq::processMessages();
        Typ("25");
        Toets(Qt::Key_Escape);
    });
    doos->ToonLijstDialoog();
    EXPECT_EQ(Stappen, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(KaartOp(2).Kaart.Bedrag[3], 25);
    EXPECT_EQ(KaartOp(2).Status, KaartInGebruik);
    EXPECT_TRUE(AlleBindingenVanHetScherm(*form));
}

TEST_F(Kaartdialoog, TheConversionWarningShowsForCardsTheCardViewDidNotShow) {
    Kaart("3150.00", "A", "een").Kaart.Conversiemerk = "*";
    Kaart("3150.00", "A", "twee").Kaart.Conversiemerk = "*";
    Bouw(Definitie("3150.00", 3, {{1, {9, 1001}}}));
    EXPECT_EQ(KaartOp(1).Kaart.Conversiemerk, "");  // the shown card lost its mark
    EXPECT_EQ(KaartOp(2).Kaart.Conversiemerk, "*");
    EXPECT_FALSE(doos->Conversie());
    ZetDoosDialoogLoper([&](FormPtr<TfrmDoos> D) {
        ToonActief(*D);
        EXPECT_FALSE(D->LConversieWaarschuwing->isHidden());
        EXPECT_EQ(D->LConversieWaarschuwing->Caption(), "<< controleer geconverteerde gegevens  >> ");
        EXPECT_EQ(D->LConversieWaarschuwing->LabelOpmaak(), loAlarm);
        D->Herbouw();
        EXPECT_TRUE(D->LConversieWaarschuwing->isHidden());
    });
    doos->ToonLijstDialoog();
}

TEST_F(Kaartdialoog, BoxKindThreeKeepsTheNaturalAmountOrderInTheDialogsList) {
    // The list of a box of kind 3 takes the amounts 1..18 as they come, also in the dialog.
    Bouw(Definitie("3150.00", 3, {{1, {9, 0}}, {4, {9, 0}}, {9, {9, 0}}}));
    ZetDoosDialoogLoper([&](FormPtr<TfrmDoos> D) {
        ToonActief(*D);
        const auto& K = D->Doos1->Kolommen();
        ASSERT_EQ(K.size(), 4u);
        EXPECT_EQ(K[1].BedragNr, 1);
        EXPECT_EQ(K[2].BedragNr, 4);
        EXPECT_EQ(K[3].BedragNr, 9);
    });
    doos->ToonLijstDialoog();
}

TEST_F(Kaartdialoog, TheListShowsTheShortSecondExtraField) {
    TCode Def;
    GeefCode("3805.00", Def);
    Kaart("3805.00", "A", "APV").Kaart.Plaats = "Lange activiteit van 25 t";
    Bouw(Def);
    ZetDoosDialoogLoper([&](FormPtr<TfrmDoos> D) {
        ToonActief(*D);
        TDoos& L = *D->Doos1;
        Int32 Kolom = -1;
        for (std::size_t I = 0; I < L.Kolommen().size(); ++I)
            if (L.Kolommen()[I].Veld == TKolomDef::Extra2) Kolom = static_cast<Int32>(I);
        ASSERT_GE(Kolom, 0);
        EXPECT_EQ(L.Grid->Kol(Kolom).MaxKars(), 9);
        EXPECT_EQ(rt::trim(L.Grid->GetCel(Kolom, 1)), "");  // the short field, not the place
        EXPECT_EQ(L.Kolommen()[0].Kop, Def.OmschrijvingKop);
    });
    doos->ToonLijstDialoog();
}

TEST_F(Kaartdialoog, WithoutAScreenThatBindsLabelsTheTotalsStayUnbound) {
    // A form that does not answer the bind message.
    struct ZonderKoppeling : TVitBasisForm {
        using TVitBasisForm::TVitBasisForm;
    };
    FormPtr<ZonderKoppeling> F = CreeerForm<ZonderKoppeling>();
    auto* D = vq::create<TDoos>(F.get(), F.get());
    D->KoppelGegevens(Kaartenbak, KaartVulteller, {});
    D->ZetCode(Definitie("0110.00", 1, {{3, {9, 1001}}}), "A");
    EXPECT_EQ(D->Totalen[3]->Variabele, nullptr);
    EXPECT_EQ(ZoekDoosScherm(D), nullptr);
    ZetDoosDialoogLoper([&](FormPtr<TfrmDoos> Dlg) {
        Dlg->show();
        EXPECT_EQ(Dlg->Scherm(), nullptr);
        EXPECT_EQ(Dlg->Doos1->Totalen[3]->Variabele, nullptr);
    });
    D->ToonLijstDialoog();
}

}  // namespace
