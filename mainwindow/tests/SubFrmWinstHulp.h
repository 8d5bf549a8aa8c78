#pragma once
// The "Jaarstukken" screen on the product's main form, with a return and its annual-accounts files in a
// temporary folder, for the tests of the screen and of its pages of the enterprise: start with a saved
// return, go to a page, add an enterprise through "Nieuw", type into a page's grid, click a choice, save
// and read the return back.
#include <QTest>
#include <functional>
#include <memory>

#include "foundation/ExtFunc.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/DlgNieuweJaarstukken.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmInvest.h"
#include "mainwindow/SubFrmWinst.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/rt/Cp1252.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

struct WinstTest : ZelHoofdFormTest {
    TSubFrmWinst* S = nullptr;
    AnsiString Aangifte;

    void TearDown() override {
        JaarstukImportDialoog() = {};
        DrukTweejaarsoverzichtUitHook() = {};
        StopZel();
        Ondernemingen.WisAlles();
        ZelHoofdFormTest::TearDown();
    }

    // The main form with a saved return "Klant" in <root>/IB2020 open, and the screen on its overview.
    TSubFrmWinst& Begin() {
        // As the program's start registers them (other tests may have emptied the actions' hooks and the
        // dialogs' registry, which the start fills once).
        RegistreerJaarstukkenScherm();
        RegistreerHoofdActies();
        ZetDitJaar("IB2020");
        Aangifte = SchrijfAangifte("IB2020", "Klant", "Klant");
        StartZel();
        Zel->show();
        vq::processMessages();
        EXPECT_TRUE(Zel->OpenBestand(Aangifte + ".A21a"));
        return Scherm(0);
    }
    TSubFrmWinst& Scherm(Int32 Pagina) {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermJaarstukken, "", Pagina));
        S = dynamic_cast<TSubFrmWinst*>(Zel->ZoekSubForm(SchermJaarstukken));
        EXPECT_NE(S, nullptr);
        vq::processMessages();
        return *S;
    }
    // The Investeringen screen on its overview, where the enterprise's share is typed too.
    TsubFrmInvest* InvesteringsOverzicht() {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermInvesteringen, "", 0));
        vq::processMessages();
        auto* I = dynamic_cast<TsubFrmInvest*>(Zel->ZoekSubForm(SchermInvesteringen));
        EXPECT_NE(I, nullptr);
        return I;
    }
    void Ga(const char* Code) {
        const Int32 Pagina = S->Paginas.indexOf(Code);
        ASSERT_GE(Pagina, 0) << Code;
        if (S->VerlaatPagOk()) S->GaNaarPagina(Pagina);
        vq::processMessages();
    }
    AnsiString Map() const { return MapVanPad(Aangifte); }
    AnsiString Bestand(const char* Document) const { return MetBackslash(Map()) + Document + ".a21w"; }

    // Types into the one cell of a dialog's grid and leaves it with Enter.
    static void Typ(TKolomGrid* G, const char* Tekst) {
        // A rebuild's refocus first, so that it does not take the focus from this grid halfway.
        vq::processMessages();
        if (!G->window()->isActiveWindow()) {
            G->window()->activateWindow();
            // Only waited for: the focus is set below whether or not the window became active.
            (void)QTest::qWaitForWindowActive(G->window());
        }
        G->ZetOverwriteMode(true);
        G->setFocus();
        G->GaNaarCel(0, 0);  // a data row
        vq::processMessages();
        TypEnEnter(Tekst);
    }
    static AnsiString Cel(TKolomGrid* G) { return rt::trim(G->GetCel(0, G->FixedRows())); }

    // The next dialog of class T: Actie runs in it once it is active; Sluit closes it when Actie did not.
    template <class T>
    void BijDialoog(std::function<void(T&)> Actie, std::function<void(T&)> Sluit) {
        // Once: the fixture keeps every handler, and the next dialog has its own.
        BijModaal([Actie, Sluit, Gebruikt = std::make_shared<bool>(false)](QWidget* W) {
            auto* D = dynamic_cast<T*>(W);
            if (!D || *Gebruikt) return false;
            *Gebruikt = true;
            D->activateWindow();
            (void)QTest::qWaitForWindowActive(D);  // only waited for: the action below judges the dialog
            vq::processMessages();
            Actie(*D);
            if (D->inModalRun() && D->modalResult() == 0) Sluit(*D);
            return true;
        });
    }
    // The next new-annual-accounts dialog.
    void BijNieuw(std::function<void(TdlgNieuweJaarstukken&)> Actie) {
        BijDialoog<TdlgNieuweJaarstukken>(std::move(Actie), [](TdlgNieuweJaarstukken& D) { D.bbCancel->click(); });
    }
    // A new enterprise through "Nieuw": the name and the document name typed, then OK.
    void Nieuw(const char* Naam, const char* Document) {
        BijNieuw([Naam, Document](TdlgNieuweJaarstukken& D) {
            // The proposed document name gives way to the one typed.
            D.Documentnaam.clear();
            D.Herbouw();
            Typ(D.KgNaamOnd, Naam);
            Typ(D.kgNaamDocument, Document);
            D.bbOk->click();
        });
        S->bbNieuw->click();
        vq::processMessages();
    }
    bool Gemeld(const AnsiString& Deel) const {
        for (const auto& M : Meldingen)
            if (M.Tekst.find(Deel) != AnsiString::npos) return true;
        return false;
    }
    static Int32 AantalKaarten(const char* Code) {
        Int32 N = 0;
        for (Int32 K = 1; K < JaarstukKaartVulteller; ++K)
            if (JaarstukKaartOp(K).Status == KaartInGebruik && JaarstukKaartOp(K).Kaart.KaartCode == Code) ++N;
        return N;
    }

    // ---- the pages of the enterprise

    // Types into a cell of a page's grid and leaves it with Enter, which runs the update cycle.
    static void TypIn(TKolomGrid* G, Int32 Kolom, Int32 Rij, const char* Tekst) {
        ASSERT_NE(G, nullptr);
        ASSERT_TRUE(G->isVisibleTo(G->window())) << G->objectName().toStdString();
        vq::processMessages();
        if (!G->window()->isActiveWindow()) {
            G->window()->activateWindow();
            (void)QTest::qWaitForWindowActive(G->window());
        }
        G->ZetOverwriteMode(true);
        G->setFocus();
        // The screen's refocus after a page change goes first, so that it does not move the cell.
        vq::processMessages();
        G->GaNaarCel(Kolom, Rij);  // a data row: the grid adds its heading row
        vq::processMessages();
        TypEnEnter(Tekst);
    }
    // A cell's text without the currency sign; an amount of 0 shows empty.
    static AnsiString CelTekst(TKolomGrid* G, Int32 Kolom, Int32 Rij) {
        AnsiString T = G->GetCel(Kolom, G->FixedRows() + Rij);
        if (!T.empty() && T[0] == '\x80') T.erase(0, 1);
        return rt::trim(T);
    }
    static void BedrijfKlik(TVitRadioGroup* G, int I) {
        ASSERT_NE(G, nullptr);
        QTest::mouseClick(G->Knop(I), Qt::LeftButton, {}, QPoint(4, G->Knop(I)->height() / 2));
        vq::processMessages();
    }
    static AnsiString CalcTekst(const TCalcLabel* L) { return L ? rt::trim(L->Caption()) : AnsiString("(geen label)"); }
    // Saves the return with its annual-accounts files, empties the tables and reads the return again: the
    // enterprises come back from the return file and their annual accounts from their own files.
    static void SlaOpEnLeesTerug(TZelHoofdForm& H) {
        ASSERT_TRUE(H.Opslaan());
        WisJaarstukken();
        ASSERT_EQ(JaarstukTekst(wbtekst::Naam), "");
        LeesAangifteBestand(H.AangifteBestand(), false, false);
        ASSERT_TRUE(Ondernemingen.HeeftHuidige());
    }
};
