#pragma once
// A walk over the entries a screen's page has bound: every bound control that takes input now (a grid cell
// of a column that is not read-only and not closed on its own, a radio group, a check box; visible and
// enabled) is found through
// the binding list, filled through its widget as the user fills it, and its shown value noted, so that a
// test can save the return, read it back and compare page by page.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"

// One bound entry that takes input now.
struct TRondgangInvoer {
    QWidget* Control = nullptr;
    Int32 Kolom = 0;
    Int32 Rij = 0;  // a data row of a grid
    const void* Variabele = nullptr;
    // The control's name with the grid cell: unique on a screen, whose control names are unique.
    std::string Sleutel() const {
        return Control->objectName().toStdString() + "[" + std::to_string(Kolom) + "," + std::to_string(Rij) + "]";
    }
};

inline const void* RondgangVariabele(const TTransClass& E) {
    if (auto* I = std::get_if<Int32*>(&E.Variabele)) return *I;
    if (auto* T = std::get_if<TekstVariabele>(&E.Variabele)) return T->Adres;
    if (auto* X = std::get_if<long double*>(&E.Variabele)) return *X;
    if (auto* G = std::get_if<std::int64_t*>(&E.Variabele)) return *G;
    return nullptr;
}

// The entries of the page on the screen that the user can fill now, in binding order.
inline std::vector<TRondgangInvoer> RondgangInvoer(QWidget* Scherm) {
    std::vector<TRondgangInvoer> Lijst;
    TVarList& L = *VarList();
    for (Int32 I = 1; I < L.AantalInGebruik(); ++I) {
        const TTransClass& E = L.Entry(I);
        auto* W = dynamic_cast<QWidget*>(E.Control);
        if (!W || !E.HeeftVariabele || !W->isVisibleTo(Scherm) || !W->isEnabled()) continue;
        if (auto* G = dynamic_cast<TKolomGrid*>(W)) {
            if (G->AlleenLezen() || G->KolomAlleenLezen(E.Kolom) || G->CelGesloten(E.Kolom, E.Rij + G->FixedRows()))
                continue;
        } else if (!dynamic_cast<TVitCustomRadioGroup*>(W) && !dynamic_cast<QCheckBox*>(W)) {
            continue;
        }
        Lijst.push_back({W, E.Kolom, E.Rij, RondgangVariabele(E)});
    }
    return Lijst;
}

// What an entry shows: a cell's text without padding, a radio group's item, a check box's state.
inline AnsiString RondgangGetoond(const TRondgangInvoer& I) {
    if (auto* G = dynamic_cast<TKolomGrid*>(I.Control)) return rt::trim(G->GetCel(I.Kolom, I.Rij + G->FixedRows()));
    if (auto* R = dynamic_cast<TVitCustomRadioGroup*>(I.Control)) return "item " + std::to_string(R->ItemIndex());
    if (auto* C = dynamic_cast<QCheckBox*>(I.Control)) return C->isChecked() ? "aan" : "uit";
    return {};
}

// The text typed into a cell for the n-th entry, by the column's kind: numbers that differ per entry, a
// real with the column's decimals, a date, a period, a year, a text, or the first letter the column allows.
inline AnsiString RondgangTekst(TKolomGrid& G, Int32 Kolom, int n) {
    const TColObject& K = G.Kol(Kolom);
    char B[32];
    switch (K.Validatie()) {
        case valPosExt:
        case valExt:
        case valPercExt: {
            AnsiString T = std::to_string(1 + n % 9) + ",";
            for (int D = 0; D < K.Decs(); ++D) T += static_cast<char>('1' + (n + D) % 9);
            return K.Decs() == 0 ? std::to_string(1 + n % 9) : T;
        }
        case valDatum:
        case valDatumEE:
            std::snprintf(B, sizeof B, "%02d%02d%04d", 1 + n % 28, 1 + n % 12, 1960 + n % 40);
            return B;
        // A period of this year: from the first of a month to the end of the year.
        case valPeriode: std::snprintf(B, sizeof B, "01%02d3112", 1 + n % 12); return B;
        case valJaarInt:
        case valJaarStr: return std::to_string(2011 + n % 8);
        case valTekst:
        case valTekstMetAcc: return "T" + std::to_string(n);
        case val1KarStr:
        case valJN: return K.SpecStr().empty() ? AnsiString("j") : AnsiString(1, K.SpecStr()[0]);
        default: return std::to_string(10 + n);
    }
}

// Fills one entry through its widget: a cell's text erased and typed anew, left with Enter; a radio group's
// item Keuze clicked, or else its first item other than the one it shows; a check box clicked.
inline void RondgangVul(const TRondgangInvoer& I, int n, const AnsiString& Keuze = {}) {
    if (auto* G = dynamic_cast<TKolomGrid*>(I.Control)) {
        vq::processMessages();
        if (!G->window()->isActiveWindow()) {
            G->window()->activateWindow();
            // Only waited for: the focus is set below whether or not the window became active.
            (void)QTest::qWaitForWindowActive(G->window());
        }
        G->setFocus(Qt::OtherFocusReason);
        vq::processMessages();
        G->GaNaarCel(I.Kolom, I.Rij);
        vq::processMessages();
        const std::size_t Oud = G->GetCel(I.Kolom, I.Rij + G->FixedRows()).size();
        for (std::size_t K = 0; K < Oud + 2; ++K) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            vq::processMessages();
        }
        TypEnEnter(RondgangTekst(*G, I.Kolom, n).c_str());
        return;
    }
    QAbstractButton* Knop = nullptr;
    if (auto* R = dynamic_cast<TVitCustomRadioGroup*>(I.Control)) {
        const auto& Items = R->Items();
        for (std::size_t K = 0; K < Items.size() && !Knop; ++K) {
            if (Keuze.empty() ? static_cast<Int32>(K) == R->ItemIndex() : Items[K] != Keuze) continue;
            for (auto* B : R->findChildren<QAbstractButton*>())
                if (vq::ansi(B->text()) == Items[K]) Knop = B;
        }
    } else {
        Knop = dynamic_cast<QCheckBox*>(I.Control);
    }
    if (!Knop) return;
    QTest::mouseClick(Knop, Qt::LeftButton, {}, QPoint(Knop->width() / 2, Knop->height() / 2));
    vq::processMessages();
}

// How a test steers the walk: the item to click in a radio group of that name (a choice that would close
// other entries of the page avoided), and controls left alone.
struct TRondgangKeuzes {
    std::map<std::string, AnsiString> Items;
    std::set<std::string> Overslaan;
};

// Fills every entry of the page that takes input, one at a time: after each the page may have opened or
// closed others, so the list is read again. An entry whose variable was filled through another control
// (the same question on several pages) is left as it stands. Gives what each filled entry showed
// after it was left; Teller numbers the entries across pages. Hoogstens bounds the entries filled (a card
// view opens a new card for each card filled).
inline std::map<std::string, AnsiString> RondgangVulPagina(QWidget* Scherm, int& Teller,
                                                          std::set<const void*>& Gevuld,
                                                          const TRondgangKeuzes& Keuzes = {}, int Hoogstens = 500) {
    std::map<std::string, AnsiString> Getypt;
    for (int Ronde = 0; Ronde < Hoogstens; ++Ronde) {
        const std::vector<TRondgangInvoer> Lijst = RondgangInvoer(Scherm);
        const TRondgangInvoer* Volgende = nullptr;
        for (const TRondgangInvoer& I : Lijst)
            if (!Getypt.count(I.Sleutel()) && !Gevuld.count(I.Variabele) &&
                !Keuzes.Overslaan.count(I.Control->objectName().toStdString())) {
                Volgende = &I;
                break;
            }
        if (!Volgende) break;
        const TRondgangInvoer I = *Volgende;
        const std::string Sleutel = I.Sleutel();
        const auto Item = Keuzes.Items.find(I.Control->objectName().toStdString());
        RondgangVul(I, Teller++, Item == Keuzes.Items.end() ? AnsiString() : Item->second);
        Gevuld.insert(I.Variabele);
        // The page may have been bound anew: the control is found again by its cell.
        AnsiString Na;
        for (const TRondgangInvoer& J : RondgangInvoer(Scherm))
            if (J.Sleutel() == Sleutel) Na = RondgangGetoond(J);
        Getypt[Sleutel] = Na;
    }
    return Getypt;
}

// What every entry of the page that takes input shows now.
inline std::map<std::string, AnsiString> RondgangStand(QWidget* Scherm, const TRondgangKeuzes& Keuzes = {}) {
    std::map<std::string, AnsiString> Stand;
    for (const TRondgangInvoer& I : RondgangInvoer(Scherm))
        if (!Keuzes.Overslaan.count(I.Control->objectName().toStdString())) Stand[I.Sleutel()] = RondgangGetoond(I);
    return Stand;
}

// The entries a page shows after the return was read back against those it showed before it was saved:
// the same entries, each showing the same value.
inline void RondgangVergelijk(const std::map<std::string, AnsiString>& Voor,
                              const std::map<std::string, AnsiString>& Na, const std::string& Pagina) {
    for (const auto& [Sleutel, Tekst] : Voor) {
        const auto N = Na.find(Sleutel);
        if (N == Na.end()) ADD_FAILURE() << Pagina << ": " << Sleutel << " takes no input after reading back";
        else EXPECT_EQ(N->second, Tekst) << Pagina << ": " << Sleutel;
    }
    for (const auto& [Sleutel, Tekst] : Na)
        if (!Voor.count(Sleutel)) ADD_FAILURE() << Pagina << ": " << Sleutel << " takes input only after reading back";
}
