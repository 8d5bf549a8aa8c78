#pragma once
// The "Aanslagen" screen on the product's main form for its tests: a page shown as the main form opens it,
// cells typed into as the user types, and the findings of the check before sending on the open return.
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "calculation/RekenAllesDoor.h"
#include "calculation/Toeslagen.h"
#include "calculation/Verdeling.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/tests/ZelSubFormHulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/Verzendcontrole.h"
#include "sending/qt/MaakVerzending.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

struct AanslagenTest : ZelSubFormTest {
    void SetUp() override {
        ZelSubFormTest::SetUp();
        VervangSchermKlasse(SchermAanslagen, [](TVitHoofdForm& E) -> TVitSubForm* {
            return CreeerForm<TsubfrmAanslagen>(&E).release();
        });
        // The rubrics the value labels name, as pages of the test "Aangifte" screen.
        Vervang(SchermAangifte, {"0100.00", "5000.00", "5001.00", "5020.00", "4560.00", "4570.00"});
        Begin();
    }
    void TearDown() override {
        WisToeslagInvoer();
        WisBewaardeVerdeling();
        PlanBox3Hook() = nullptr;
        ZelSubFormTest::TearDown();
    }
    // A couple married all year: general code 36 "1", both born in 1970.
    static void Echtpaar() {
        AlgemeneCode(11036) = "1";
        PersoonsTekst(0, 10027) = "01011970";
        PersoonsTekst(1, 10027) = "01011972";
    }
    TsubfrmAanslagen& Toon(Int32 Pagina) {
        // The test returns hold only what the screen needs; the main form opens the screen as for a
        // return whose person data are complete.
        PersoonsgegevensCompleet = true;
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermAanslagen, "", Pagina));
        vq::processMessages();
        auto* S = dynamic_cast<TsubfrmAanslagen*>(Zel->ZoekSubForm(SchermAanslagen));
        EXPECT_NE(S, nullptr);
        EXPECT_EQ(S->HuidigePagina, Pagina);
        return *S;
    }
    // A single filer whose person data are complete.
    static void Alleenstaande() { PersoonsTekst(0, 10027) = "01011970"; }
    // The page again, bound anew after a change of the situation.
    TsubfrmAanslagen& ToonOpnieuw(Int32 Pagina) {
        Toon(Pagina == 0 ? 3 : 0);
        return Toon(Pagina);
    }
    static void Klik(QWidget* W) {
        QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(W->width() / 2, W->height() / 2));
        vq::processMessages();
    }
    // Types over what cell (kolom, rij) holds: the old text erased first.
    static void TypOver(TKolomGrid& G, Int32 Kolom, Int32 Rij, const char* Tekst) {
        G.setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        G.GaNaarCel(Kolom, Rij);
        vq::processMessages();
        for (int I = 0; I < 12; ++I) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            vq::processMessages();
        }
        TypEnEnter(Tekst);
    }
    // The variable the binding list binds to a control (a grid's cell (kolom, rij)), or none.
    static const void* Gebonden(QWidget* W, Int32 Kolom = 0, Int32 Rij = 0) {
        TVarList& L = *VarList();
        const bool Grid = dynamic_cast<TKolomGrid*>(W) != nullptr;
        for (Int32 I = 1; I < L.AantalInGebruik(); ++I) {
            TTransClass& E = L.Entry(I);
            if (dynamic_cast<QWidget*>(E.Control) != W || (Grid && (E.Kolom != Kolom || E.Rij != Rij))) continue;
            if (auto* Ip = std::get_if<Int32*>(&E.Variabele)) return *Ip;
            if (auto* Tk = std::get_if<TekstVariabele>(&E.Variabele)) return Tk->Adres;
            if (auto* Xp = std::get_if<long double*>(&E.Variabele)) return *Xp;
        }
        return nullptr;
    }
    // Clicks the item of a radio group that has that caption.
    static void KiesItem(QWidget* Groep, const char* Tekst) {
        for (auto* K : Groep->findChildren<QAbstractButton*>())
            if (K->text() == Tekst) Klik(K);
    }
    // A label's text without the padding of the amount formats.
    static AnsiString Tekst(const QLabel* L) { return rt::trim(vq::ansi(L->text())); }
    // Cell (kolom, rij) of a grid's data rows, without padding.
    static AnsiString Cel(const TKolomGrid& G, Int32 Kolom, Int32 Rij) {
        return rt::trim(G.GetCel(Kolom, Rij + G.FixedRows()));
    }
    // Types into cell (kolom, rij) of a grid and leaves it with Enter.
    static void TypInCel(TKolomGrid& G, Int32 Kolom, Int32 Rij, const char* Tekst) {
        G.setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        if (Kolom != 0 || Rij != 0) {
            G.GaNaarCel(Kolom, Rij);
            vq::processMessages();
        }
        TypEnEnter(Tekst);
    }
    // The findings of the check before sending on the open return, as the main form's "Controle" runs it.
    std::vector<TWaarschuwing> Bevindingen() {
        TWarningList Lijst;
        const THoofdformToc Toc(*Zel);
        ControleerVoorVerzending(Lijst, false, StandaardVerzendControleBron("Jansen", &Toc));
        std::vector<TWaarschuwing> R;
        for (int I = 0; I < Lijst.Count(); ++I) R.push_back(Lijst.GetWaarschuwing(I));
        return R;
    }
    // The finding whose message ends with the text, or none.
    std::optional<TWaarschuwing> Bevinding(const std::string& Eind) {
        for (const TWaarschuwing& W : Bevindingen())
            if (W.Melding.size() >= Eind.size() && W.Melding.compare(W.Melding.size() - Eind.size(), Eind.size(), Eind) == 0)
                return W;
        return std::nullopt;
    }
    // The contents entry a finding leads to.
    AnsiString Pagina(const TWaarschuwing& W) {
        return W.PaginaIndex >= 0 && W.PaginaIndex < Zel->TocList.Count() ? Zel->TocList[W.PaginaIndex]->Naam
                                                                         : "rubriek " + W.Rubriek;
    }
};

// ---- the world income of a non-resident taxpayer, typed on the Wereld/PH pages

struct WereldinkomenTest : AanslagenTest {
    // A taxpayer of the C form living in Germany, who asks to qualify, answers the foreign questions and has
    // Dutch wages of 36,000 on a "0110.00" card (its column 3), as the Persoon screen and the card box keep them.
    static void GekwalificeerdeBuitenlander() {
        xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
        AlgemeneCode(11036) = "4";
        PersoonsCode(0, 12010) = "c";
        for (int Land : {10151, 10156}) PersoonsTekst(0, Land) = "DEU";
        for (int Ja : {12076, 12079, 12064}) PersoonsCode(0, Ja) = "j";
        xbrlfixtures::XbrlKaart("0110.00", "A", {{3, 36000}}, "Werkgever");
        RekenAllesDoor();
    }
};

inline const std::string NegentigProcent =
    "Claimt kwalificerende buitenlandse belastingplichtige te zijn, maar voldoet niet aan (gez.) 90% criterium of "
    "bijz. situatie";
inline const std::string GeenUitkering =
    "Claimt kwalificerende buitenlandse belastingplichtige i.v.m. in buitenland niet belaste uitkering, maar geen "
    "uitkering ingevuld";
inline const std::string NietBelast = "Claimt kwalificerende buitenlandse belastingplichtige i.v.m. in buitenland niet belast inkomen";
