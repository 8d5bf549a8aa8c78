/*
 * Checks the pages of a form as a user meets them: it measures where captions, grids, radio groups
 * and check boxes stand, then clicks and types in them and compares the bound variables with what
 * was entered. A page comes with its definition, rows that tie a caption and a control or cell to
 * a variable, and the checks walk those rows. Findings gather as text in one fault list, so a bad
 * page does not stop the run; only a cell that cannot be clicked or focused ends a typing pass
 * through a fatal test failure. The typing passes share a running counter that varies the values
 * they enter. They need an active window, because keys go to the widget that has the focus.
 */
#include "mainwindow/tests/PaginaControle.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "calculation/RekenAllesDoor.h"
#include "foundation/VitUtils.h"
#include "framework/DoosBase.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace paginacontrole {

namespace {

// The pixels a scrolled page moves between two looks at it: less than a caption is high.
constexpr int Stap = 6;

// How wide a caption's text is drawn.
int TekstBreedte(const QWidget* W) {
    // The text is measured, not the label's box, because a label can be wider than the words in
    // it. A widget that is no label counts with its full width.
    auto* L = dynamic_cast<const TVitCustomLabel*>(W);
    return L ? QFontMetrics(L->font()).horizontalAdvance(vq::qs(L->Caption())) : W->width();
}

// The captions of the page: labels that are no value labels, visible, with a text.
std::vector<TNewLabel*> Koppen(QWidget* Blad) {
    // Visibility is asked relative to the page, so a label hidden by a panel between it and the
    // page is left out.
    std::vector<TNewLabel*> K;
    for (TNewLabel* L : Alle<TNewLabel>(Blad))
        if (L->isVisibleTo(Blad) && !rt::trim(L->Caption()).empty()) K.push_back(L);
    return K;
}

// Whether the variable holds what the cell holds now.
bool HoudtWaarde(const TVariabele& V, const TVeldWaarde& W) {
    // Texts are compared without surrounding blanks. Amounts may differ by less than half a cent:
    // 12.50 and 12.504 count as equal, 12.50 and 12.51 do not. A variable of none of these three
    // kinds never matches.
    if (auto* I = std::get_if<Int32*>(&V)) return **I == W.IntWaarde;
    if (auto* T = std::get_if<TekstVariabele>(&V)) return rt::trim(*T->Adres) == rt::trim(W.Tekst);
    if (auto* E = std::get_if<long double*>(&V)) return std::abs(static_cast<double>(**E - W.ExtWaarde)) < 0.005;
    return false;
}
// Writes the variable for a fault message. Text is put in quotes so that an empty or blank item
// still shows; an amount appears with six decimals, 12.5 as 12.500000.
std::string Toon(const TVariabele& V) {
    if (auto* I = std::get_if<Int32*>(&V)) return std::to_string(**I);
    if (auto* T = std::get_if<TekstVariabele>(&V)) return "\"" + std::string(*T->Adres) + "\"";
    if (auto* E = std::get_if<long double*>(&V)) return std::to_string(static_cast<double>(**E));
    return "(geen)";
}

// The bottom of a QRect is its last pixel row, so a height of 20 from y 10 reads "y 10-29".
std::string Hoogte(const QRect& V) { return "y " + std::to_string(V.top()) + "-" + std::to_string(V.bottom()); }

// A choice that only answers (yes, no, a letter or a number): a group of such choices needs a question.
bool IsAntwoord(const AnsiString& Keuze) {
    // The ampersand that marks a shortcut key is dropped and letters are lowered, so "&Ja" is
    // found as "ja".
    AnsiString T;
    for (char C : Keuze)
        if (C != '&') T += rt::lowerChar(C);
    T = rt::trim(T);
    static const std::set<AnsiString> Antwoorden{"ja", "nee", "j", "n", "x", "x (nee)"};
    // The test for emptiness is needed because all_of is true for an empty text, which would make
    // a choice without text an answer.
    return Antwoorden.count(T) > 0 || (!T.empty() && std::all_of(T.begin(), T.end(), [](char C) {
                                           return rt::isDigit(C);
                                       }));
}

}  // namespace

// The widget's rectangle in the page's coordinates. The positions of widgets with different
// parents can be compared only after this step, and the page must be an ancestor of the widget.
QRect Op(const QWidget* W, const QWidget* Blad) { return QRect(W->mapTo(Blad, QPoint(0, 0)), W->size()); }

// The band of a data row in page coordinates. Rij counts from 0 below the headings: with one
// heading row, data row 0 is grid row 1. A row without a rectangle gives an empty one, which Level
// rejects.
QRect RijBand(TKolomGrid& G, Int32 Rij, const QWidget* Blad) {
    const QRect V = G.RijVak(Rij + G.FixedRows());
    return V.isEmpty() ? QRect() : QRect(G.mapTo(Blad, V.topLeft()), V.size());
}

// Only the vertical centre of the caption counts, edges included, so small differences in height
// are accepted. A caption at y 10-29 has its centre at 19 and is level with a band of 15-34, but
// not with one of 20-39.
bool Level(const QRect& Kop, const QRect& Band) {
    const int M = Kop.center().y();
    return !Band.isEmpty() && M >= Band.top() && M <= Band.bottom();
}

// Names a widget for a fault message. A button without an object name is told by its text and,
// through a recursive call, by its parent; a null pointer gives "(none)".
std::string Tekst(const QWidget* W) {
    if (auto* L = dynamic_cast<const TVitCustomLabel*>(W)) return "\"" + std::string(L->Caption()) + "\"";
    if (auto* K = dynamic_cast<const QAbstractButton*>(W); K && W->objectName().isEmpty())
        return "\"" + vq::ansi(K->text()) + "\" of " + Tekst(W->parentWidget());
    return W ? W->objectName().toStdString() : std::string("(none)");
}

// Holds for a whole column, as no row is asked for. Both the grid and the column must allow
// writing.
bool NeemtInvoer(TKolomGrid& G, Int32 Kol, const QWidget* Blad) {
    return G.isVisibleTo(Blad) && G.isEnabled() && G.Actief() && !G.AlleenLezen() && !G.KolomAlleenLezen(Kol);
}

// Makes a text that suits the column's validation. N shifts the value, so that neighbouring
// entries usually differ and an item that took its neighbour's entry stands out.
AnsiString Invoer(TKolomGrid& G, Int32 Kol, int N) {
    const TColObject& K = G.Kol(Kol);
    char B[32];
    switch (K.Validatie()) {
        case valJaarInt:
        // Runs from 2011 to 2018 and then starts again: N = 9 gives 2012.
        case valJaarStr: return std::to_string(2011 + N % 8);
        case valPercExt:
        case valPosExt:
        case valExt:
            // Uses a decimal comma, and only where the column has decimals. N = 12 gives "4,2", or
            // "4" without decimals.
            return std::to_string(1 + N % 9) + (K.Decs() > 0 ? "," + std::to_string(N % 10) : std::string());
        case valDatum:
        // Days stop at 28, so the date exists in every month. N = 30 gives day 3, month 7 and year
        // 1980: "03071980".
        case valDatumEE: std::snprintf(B, sizeof B, "%02d%02d19%02d", 1 + N % 28, 1 + N % 12, 50 + N % 40); return B;
        // The first half is the first day of a month and the second is 31 December, so the end
        // never comes before the start. N = 5 gives "01063112".
        case valPeriode: std::snprintf(B, sizeof B, "01%02d3112", 1 + N % 12); return B;
        case val1KarStr:
        case valJN: return K.SpecStr().empty() ? AnsiString("J") : AnsiString(1, K.SpecStr()[0]);
        case valTekst:
        case valTekstMetAcc: {
            // As long as the column takes: a code of one letter is the letter.
            const auto Ruimte = static_cast<std::size_t>(std::max<Int32>(K.IntikLengte() - 1, 0));
            // With an input length of 3 and N = 127 there is room for two digits: "T12". A length
            // of 0 is held at no digits, since a negative count would become a huge unsigned one.
            return AnsiString("T") + std::to_string(N).substr(0, Ruimte);
        }
        default: {
            // Within the column's range where it has one (a share in percent takes 0 to 100).
            const long long Getal = 11 + N;
            if (K.MaxValueStr().empty() || Getal <= K.MaxWaarde()) return std::to_string(Getal);
            // At least 1, because the remainder below divides by it.
            const long long Max = std::max(static_cast<long long>(K.MaxWaarde()), 1LL);
            // The result lies between 1 and Max: for Max = 100 and N = 95 the number 106 is too
            // high and becomes 1 + 6 = 7.
            return std::to_string(1 + Getal % Max);
        }
    }
}

// Enters a text in a data cell with real mouse and key events, so the grid's own handling of input
// takes part. A failed ASSERT leaves only this function; callers must ask HasFatalFailure before
// they read the cell.
void TypInCel(TKolomGrid& G, Int32 Kol, Int32 Rij, const AnsiString& Tekst) {
    // Each scroll area around the grid is moved, since they can be nested and a click needs the
    // grid in view.
    for (QWidget* W = G.parentWidget(); W; W = W->parentWidget())
        if (auto* Gebied = qobject_cast<QScrollArea*>(W)) Gebied->ensureWidgetVisible(&G, 0, 0);
    vq::processMessages();
    const QRect Cel = G.CellRect(Kol, Rij + G.FixedRows());
    // Without this the click would go to the centre of an empty rectangle and could select some
    // other cell.
    ASSERT_FALSE(Cel.isEmpty()) << G.objectName().toStdString() << "[" << Kol << "," << Rij << "] is not in view";
    QTest::mouseClick(G.viewport(), Qt::LeftButton, {}, Cel.center());
    vq::processMessages();
    // The focus may lie on the grid itself or on an editor inside it; both receive the keys for
    // the cell.
    QWidget* Focus = QApplication::focusWidget();
    ASSERT_TRUE(Focus && (Focus == &G || G.isAncestorOf(Focus))) << G.objectName().toStdString();
    // The click must have selected the intended cell, or the text would end up in another one and
    // the faults would name the wrong caption.
    ASSERT_EQ(G.Kolom(), Kol);
    ASSERT_EQ(G.Rij(), Rij + G.FixedRows());
    // Clears the old text with two backspaces more than it has characters: 4 characters take 6.
    // The focus widget is asked again for each key, so the keys follow the focus if it moves to an
    // editor.
    const std::size_t Oud = G.GetCel(Kol, Rij + G.FixedRows()).size();
    for (std::size_t K = 0; K < Oud + 2; ++K) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    TypEnEnter(Tekst.c_str());
}

// The window state is reset first, because a maximised window does not simply take a new size. The
// layout checks depend on the size, so it is tested once the events have been handled.
void FullHd(QWidget& Venster) {
    Venster.setWindowState(Qt::WindowNoState);
    Venster.resize(1920, 1080);
    vq::processMessages();
    EXPECT_EQ(Venster.size(), QSize(1920, 1080));
}

// Sets the same fixed size as FullHd and does not maximise the window. What it adds is activation:
// without an active window there is no focus widget, and TypInCel would fail.
void Maximaal(QWidget& Venster) {
    FullHd(Venster);
    Venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Venster));
    vq::processMessages();
}

// A size at which less of a page fits than at FullHd, which gives the scrolling check more to do.
// The size reached is not tested.
void KleinVenster(QWidget& Venster) {
    Venster.setWindowState(Qt::WindowNoState);
    Venster.resize(1100, 650);
    vq::processMessages();
}

// Writes the items directly, without going through the pages. The calculation comes last so that
// it works with the complete set.
void Echtpaar() {
    PersoonsTekst(0, 10027) = "01011970";
    PersoonsTekst(1, 10114) = "M.";
    PersoonsTekst(1, 10021) = "Jansen-de Vries";
    PersoonsTekst(1, 10027) = "01011972";
    PersoonsTekst(1, 10028) = "111222333";
    PersoonsCode(1, 12007) = "v";
    AlgemeneCode(11036) = "1";
    RekenAllesDoor();
}

// Clicks the first button whose text equals Keuze exactly, a shortcut ampersand included. A
// missing group or choice becomes a test failure, not an entry in the fault list.
void Kies(QWidget* Blad, const char* Groep, const char* Keuze) {
    auto* R = dynamic_cast<TVitCustomRadioGroup*>(Blad->findChild<QWidget*>(Groep));
    ASSERT_NE(R, nullptr) << Groep;
    for (auto* B : R->findChildren<QAbstractButton*>())
        if (vq::ansi(B->text()) == Keuze) {
            QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(B->width() / 2, B->height() / 2));
            vq::processMessages();
            return;
        }
    ADD_FAILURE() << Groep << " has no choice " << Keuze;
}

// Finds the first control that takes input, without looking at the definition; Controleer uses
// this to notice input on a page that records none. A grid counts as soon as one of its columns
// can be written. Null means there is nothing to enter.
QWidget* Invoerveld(QWidget* Blad) {
    for (QWidget* W : Blad->findChildren<QWidget*>()) {
        if (!W->isVisibleTo(Blad) || !W->isEnabled()) continue;
        if (auto* G = dynamic_cast<TKolomGrid*>(W)) {
            for (Int32 K = 0; K < G->KolomCount(); ++K)
                if (NeemtInvoer(*G, K, Blad)) return G;
        } else if (dynamic_cast<TVitCustomRadioGroup*>(W) || dynamic_cast<TVitCheckBox*>(W)) {
            return W;
        }
    }
    return nullptr;
}

// Builds a definition for the list of a box, one row for each card and column. The variables are
// addresses inside the cards, so the result may be used only while those cards exist. Its rows
// have no caption, which makes them work for TypOnderKoppen and not for TypBijKoppen.
TDefinitie Kaartenlijst(TDoos& Doos, QWidget* Blad) {
    TDefinitie D;
    // Without a grid on the page the definition stays empty.
    if (!Doos.Grid || !Doos.Grid->isVisibleTo(Blad)) return D;
    TDsGrid& G = *Doos.Grid;
    const Int32 Eerste = Doos.Tabel() ? EersteTekstCapaciteit(*Doos.Tabel(), Doos.Present_Code.Code) : 40;
    for (std::size_t R = 0; R < Doos.Lijst().size(); ++R) {
        TKaart& K = Doos.Lijst()[R]->Kaart;
        // Bounded by both counts, so that a column without a definition, or a definition without a
        // column, is not touched.
        for (std::size_t C = 0; C < Doos.Kolommen().size() && C < static_cast<std::size_t>(G.KolomCount()); ++C) {
            const TKolomDef& Def = Doos.Kolommen()[C];
            TVariabele V;
            switch (Def.Veld) {
                case TKolomDef::Tekst1: V = TekstVariabele{&K.Omschrijving, Eerste}; break;
                case TKolomDef::Tekst2: V = TekstVariabele{&K.TekstB, 40}; break;
                case TKolomDef::Extra1: V = TekstVariabele{&K.VeldA, 9}; break;
                case TKolomDef::Extra2: V = TekstVariabele{&K.VeldC, 9}; break;
                case TKolomDef::Kar: V = TekstVariabele{&K.Codeteken, 1}; break;
                case TKolomDef::Bedrag: V = &K.Bedrag.at(static_cast<std::size_t>(Def.BedragNr)); break;
            }
            D.push_back({nullptr, &G, static_cast<Int32>(C), static_cast<Int32>(R), V});
        }
    }
    return D;
}

void TPaginaControle::Fout(const std::string& Wat) {
    // A text is stored once, in order of discovery. The scrolling check repeats itself every few
    // pixels and would otherwise report one covered field many times.
    if (std::find(Fouten.begin(), Fouten.end(), Wat) == Fouten.end()) Fouten.push_back(Wat);
}

std::string TPaginaControle::Verslag() const {
    std::string Alle = std::to_string(Fouten.size()) + " faults:\n";
    for (const std::string& F : Fouten) Alle += F + "\n";
    return Alle;
}

// Such a page is not added to Paginas, which counts the pages that were really looked at.
void TPaginaControle::NietGetoond(const std::string& Waar) { Fout(Waar + ": cannot be shown"); }

// Looks at the page as it stands and enters nothing. The checks go from the definition to the
// page, and then from the page's own controls back to the definition, so that both a misplaced
// binding and an unrecorded control come out.
void TPaginaControle::Controleer(QWidget* Blad, const TDefinitie& Definitie, std::span<QWidget* const> Stroken,
                                 const std::string& Waar, TInvoer Invoer) {
    ++Paginas;
    // What of the definition shows on the page: only that is checked below.
    const QWidget* EersteGebonden = nullptr;
    for (const schermbouw::TDefinitieRij& R : Definitie)
        if (R.Control && R.Control->isVisibleTo(Blad)) {
            if (!EersteGebonden) EersteGebonden = R.Control;
            ++Gebonden;
        }
    QWidget* Veld = Invoerveld(Blad);
    // At most one of these three faults is given for a page; a visible binding is named before an
    // unbound input field.
    if (Invoer == TInvoer::Verwacht && !EersteGebonden)
        Fout(Waar + ": records no binding, so nothing on it was checked" +
             (Veld ? ", though " + Tekst(Veld) + " takes input" : std::string()));
    else if (Invoer == TInvoer::Geen && EersteGebonden)
        Fout(Waar + ": has nothing to enter, yet binds " + Tekst(EersteGebonden));
    else if (Invoer == TInvoer::Geen && Veld)
        Fout(Waar + ": has nothing to enter, yet " + Tekst(Veld) + " takes input");

    const std::vector<TNewLabel*> Bijschriften = Koppen(Blad);
    // Gives all definition rows of one cell, as a cell may be recorded more than once.
    const auto Rijen = [&](const QWidget* W, Int32 Kol, Int32 Rij) {
        std::vector<const schermbouw::TDefinitieRij*> R;
        for (const schermbouw::TDefinitieRij& X : Definitie)
            if (X.Control == W && X.Kol == Kol && X.Rij == Rij) R.push_back(&X);
        return R;
    };
    // Separates the captions that belong to a row from other labels on the page, such as
    // explanations, which say nothing about what a cell stores.
    const auto IsKopVanRij = [&](const QWidget* L) {
        return std::any_of(Definitie.begin(), Definitie.end(),
                           [L](const schermbouw::TDefinitieRij& X) { return X.Kop && X.Kop == L; });
    };

    // Each caption the page's definition gives a control stands level with it, and clear of it.
    for (const schermbouw::TDefinitieRij& R : Definitie) {
        QWidget* W = R.Control;
        if (!R.Kop || !W || !W->isVisibleTo(Blad)) continue;
        auto* G = dynamic_cast<TKolomGrid*>(W);
        // A cell is compared with the band of its own row, since the centre of a tall grid says
        // nothing about one row. A negative column means that the row binds the control as a
        // whole.
        const QRect Vak = G && R.Kol >= 0 ? RijBand(*G, R.Rij, Blad) : Op(W, Blad);
        const std::string Cel = W->objectName().toStdString() + (R.Kol >= 0 ? " row " + std::to_string(R.Rij) : "");
        if (!R.Kop->isVisibleTo(Blad)) {
            Fout(Waar + ": " + Cel + " has no caption " + Tekst(R.Kop));
            // The position of a hidden caption means nothing, so the geometry is not looked at.
            continue;
        }
        const QRect Kop = Op(R.Kop, Blad);
        // Where the control starts: a grid's cell, or the control.
        const int X = G && R.Kol >= 0 ? G->mapTo(Blad, G->CellRect(R.Kol, R.Rij + G->FixedRows()).topLeft()).x()
                                      : Vak.left();
        // Overlap is reported only for a caption that is level and starts left of the cell. From x
        // 20 with 150 pixels of text it reaches 170, so it runs under a cell that starts at 160.
        if (!Level(Kop, Vak))
            Fout(Waar + ": " + Tekst(R.Kop) + " (" + Hoogte(Kop) + ") has no cell level with it: " + Cel +
                 " stands at " + Hoogte(Vak));
        else if (Kop.left() < X && Kop.left() + TekstBreedte(R.Kop) > X)
            Fout(Waar + ": " + Tekst(R.Kop) + " runs under " + Cel);
    }

    for (TKolomGrid* G : Alle<TKolomGrid>(Blad)) {
        if (!G->isVisibleTo(Blad)) continue;
        const std::string Naam = G->objectName().toStdString();
        // It opens with its first column in view.
        if (G->TopLeft().X != G->FixedCols())
            Fout(Waar + ": " + Naam + " opens scrolled to column " + std::to_string(G->TopLeft().X));
        // Its columns have headings that show, but for a column that shows nothing.
        bool Kopregel = false;
        // One heading with text is enough here; the loop after it looks at the columns one by one.
        for (Int32 K = 0; K < G->KolomCount(); ++K)
            Kopregel = Kopregel || (G->FixedRows() > 0 && !rt::trim(G->GetCel(K, 0)).empty());
        // A grid of one column is exempt, because captions beside its rows can say what it holds.
        if (G->KolomCount() > 1)
            for (Int32 K = 0; K < G->KolomCount(); ++K) {
                // A column counts as showing something when it takes input, even if it is still
                // empty, or when one of its cells has text.
                bool Toont = NeemtInvoer(*G, K, Blad);
                for (Int32 R = 0; R < G->RijCount() && !Toont; ++R)
                    Toont = !rt::trim(G->GetCel(K, R + G->FixedRows())).empty();
                if (Toont && (G->FixedRows() == 0 || rt::trim(G->GetCel(K, 0)).empty()))
                    Fout(Waar + ": " + Naam + " column " + std::to_string(K) + " shows no heading" +
                         (!G->ColData.Kolom(K) || G->ColData.Kolom(K)->KopRegel().empty()
                              ? ""
                              : " (it has \"" + std::string(G->ColData.Kolom(K)->KopRegel()) + "\")"));
            }
        // Each row has a caption beside it or the grid a heading row; the caption beside an input cell is the
        // one the definition gives that cell.
        const QRect Grid = Op(G, Blad);
        for (Int32 R = 0; R < G->RijCount(); ++R) {
            const QRect Band = RijBand(*G, R, Blad);
            std::vector<TNewLabel*> Naast;
            for (TNewLabel* L : Bijschriften)
                if (Level(Op(L, Blad), Band) && Op(L, Blad).left() < Grid.left()) Naast.push_back(L);
            if (Naast.empty() && !Kopregel)
                Fout(Waar + ": " + Naam + " row " + std::to_string(R) + " has no caption and no heading");
            // Of the definition's captions beside the row, a user reads the nearest as the row's (a page of two
            // columns has the left column's captions further out on the same row).
            TNewLabel* Naaste = nullptr;
            // The nearest caption is the one whose right edge lies furthest right. Of captions
            // that end at 200 and 700 beside a grid at 720, the second wins.
            for (TNewLabel* L : Naast)
                if (IsKopVanRij(L) && (!Naaste || Op(L, Blad).right() > Op(Naaste, Blad).right())) Naaste = L;
            // Without a caption from the definition there is nothing to compare, so the loop does
            // not start.
            for (Int32 K = 0; K < G->KolomCount() && Naaste; ++K) {
                if (!NeemtInvoer(*G, K, Blad)) continue;
                for (const schermbouw::TDefinitieRij* D : Rijen(G, K, R))
                    if (Naaste != D->Kop)
                        Fout(Waar + ": " + Naam + " row " + std::to_string(R) + " stands beside " + Tekst(Naaste) +
                             " and stores the item of " + (D->Kop ? Tekst(D->Kop) : "a row without caption"));
            }
        }
    }

    // No input lies over another: what lies under it cannot be reached.
    std::vector<QWidget*> Invoeren;
    for (QWidget* W : Blad->findChildren<QWidget*>())
        if (W->isVisibleTo(Blad) && (dynamic_cast<TKolomGrid*>(W) || dynamic_cast<TVitCustomRadioGroup*>(W) ||
                                     dynamic_cast<TVitCheckBox*>(W)))
            Invoeren.push_back(W);
    // J starts after I, so each pair is compared once and no control with itself. Controls that
    // only touch, one ending at x 99 and the next starting at 100, do not overlap.
    for (std::size_t I = 0; I < Invoeren.size(); ++I)
        for (std::size_t J = I + 1; J < Invoeren.size(); ++J)
            if (Op(Invoeren[I], Blad).intersects(Op(Invoeren[J], Blad)))
                Fout(Waar + ": " + Tekst(Invoeren[I]) + " and " + Tekst(Invoeren[J]) + " lie over each other");

    // A choice of bare answers says what it asks by a caption beside it or over it.
    for (TVitCustomRadioGroup* G : Alle<TVitCustomRadioGroup>(Blad)) {
        if (!G->isVisibleTo(Blad) || G->Items().empty()) continue;
        // One bare answer among the choices is enough to need a question; a group without any
        // explains itself.
        if (std::none_of(G->Items().begin(), G->Items().end(), IsAntwoord)) continue;
        const QRect Groep = Op(G, Blad);
        const int Regel = QFontMetrics(G->font()).height();
        const bool Gevraagd = std::any_of(Bijschriften.begin(), Bijschriften.end(), [&](TNewLabel* L) {
            const QRect Kop = Op(L, Blad);
            // The margins follow the height of a text line. For a group with left 300, top 100 and
            // bottom 139 and a line of 16, a caption before it may end at x 304 at most and have
            // its centre at y 92 to 139.
            const bool Ervoor = Kop.right() <= Groep.left() + 4 && Kop.center().y() >= Groep.top() - Regel / 2 &&
                                Kop.center().y() <= Groep.bottom();
            // In the same example a caption above must end at y 68 to 102, and must share some
            // width with the group, so that the caption of a neighbouring column does not count.
            const bool Erboven = Kop.bottom() <= Groep.top() + 2 && Kop.bottom() >= Groep.top() - 2 * Regel &&
                                 Kop.right() > Groep.left() && Kop.left() < Groep.right();
            return Ervoor || Erboven;
        });
        if (!Gevraagd) Fout(Waar + ": the choice " + G->objectName().toStdString() + " asks no question");
    }
    // A check box says what it asks by its own text.
    for (TVitCheckBox* B : Alle<TVitCheckBox>(Blad))
        if (B->isVisibleTo(Blad) && rt::trim(vq::ansi(B->text())).empty())
            Fout(Waar + ": the check box " + B->objectName().toStdString() + " asks no question");

    ControleerStroken(Blad, Stroken, Waar);
}

// Works in screen coordinates, because a strip need not be a child of the page. It stands apart
// from Controleer so that it can be repeated at each scroll position.
void TPaginaControle::ControleerStroken(QWidget* Blad, std::span<QWidget* const> Stroken, const std::string& Waar) {
    for (QWidget* Strook : Stroken) {
        if (!Strook || !Strook->isVisible()) continue;
        const QRect Tabs(Strook->mapToGlobal(QPoint(0, 0)), Strook->size());
        for (QWidget* W : Blad->findChildren<QWidget*>()) {
            // The strip and its own children are skipped, as they always lie within its rectangle.
            if (!W->isVisibleTo(Blad) || W == Strook || Strook->isAncestorOf(W) ||
                (!dynamic_cast<TVitCustomLabel*>(W) && !dynamic_cast<TKolomGrid*>(W) &&
                 !dynamic_cast<TVitCustomRadioGroup*>(W)))
                continue;
            // The part of it in view: a page scrolled up shows nothing of a field above the view's top. Clipped
            // by its parents only: what stands over it, the strip itself among them, would hide what it covers.
            QRect Getoond(W->mapToGlobal(QPoint(0, 0)), W->size());
            // Each parent cuts off what falls outside it: a field at y 50-79 in a view that begins
            // at 60 keeps 60-79. The window itself is not used for clipping.
            for (const QWidget* A = W->parentWidget(); A && !A->isWindow(); A = A->parentWidget())
                Getoond &= QRect(A->mapToGlobal(QPoint(0, 0)), A->size());
            if (!Getoond.isEmpty() && Getoond.intersects(Tabs))
                Fout(Waar + ": the " + Strook->objectName().toStdString() + " cover " + Tekst(W));
        }
    }
}

// Returns true only if the page could really be scrolled; without a scroll area, or with a page
// that fits, nothing is checked. It uses the first scroll area found and leaves it at the top.
bool TPaginaControle::ControleerGescrold(QWidget* Blad, std::span<QWidget* const> Stroken, const std::string& Waar) {
    auto* Gebied = Blad->findChild<QScrollArea*>();
    if (!Gebied) return false;
    QScrollBar* Balk = Gebied->verticalScrollBar();
    if (Balk->maximum() == 0) return false;
    // Through the whole range: a field slides under a strip on its way up, not only at the end.
    for (int Waarde = Stap;; Waarde += Stap) {
        // The last step is cut to the end of the range, so the end is looked at too: a maximum of
        // 20 gives 6, 12, 18 and 20.
        Balk->setValue(std::min(Waarde, Balk->maximum()));
        // The moved widgets must have their new positions before they are measured.
        vq::processMessages();
        ControleerStroken(Blad, Stroken, Waar + " scrolled");
        if (Waarde >= Balk->maximum()) break;
    }
    Balk->setValue(0);
    vq::processMessages();
    return true;
}

// Tests cells that are explained by a heading and not by a caption beside them. In each grid it
// types in the first data row of the first column that takes input. The typed values stay in the
// data.
void TPaginaControle::TypOnderKoppen(QWidget* Blad, const TDefinitie& Definitie, const std::string& Waar) {
    // The grids with cells under headings, each once.
    std::vector<TKolomGrid*> Grids;
    for (const schermbouw::TDefinitieRij& R : Definitie)
        if (auto* G = dynamic_cast<TKolomGrid*>(R.Control.data());
            G && !R.Kop && R.Rij == 0 && std::find(Grids.begin(), Grids.end(), G) == Grids.end())
            Grids.push_back(G);
    for (TKolomGrid* G : Grids) {
        Int32 K = 0;
        while (K < G->KolomCount() && !NeemtInvoer(*G, K, Blad)) ++K;
        if (K == G->KolomCount()) continue;
        // The grid chose the column, so the definition must have a row for exactly that cell; if
        // not, there is no variable to compare with.
        const auto R = std::find_if(Definitie.begin(), Definitie.end(), [&](const schermbouw::TDefinitieRij& X) {
            return X.Control == G && !X.Kop && X.Kol == K && X.Rij == 0;
        });
        const std::string Cel = G->objectName().toStdString() + " column " + std::to_string(K);
        if (R == Definitie.end()) {
            Fout(Waar + ": " + Cel + " takes input, but its item is not recorded");
            continue;
        }
        const AnsiString Getikt = Invoer(*G, K, Getypt++);
        TypInCel(*G, K, 0, Getikt);
        // TypInCel stopped halfway, so what the cell holds now proves nothing.
        if (testing::Test::HasFatalFailure()) return;
        // An empty cell is handled first: if the entry was refused, the empty cell and an empty
        // item would agree and the fault would be missed. GetCel counts the heading rows,
        // LeesWaarde starts at the first data row.
        if (rt::trim(G->GetCel(K, G->FixedRows())).empty())
            Fout(Waar + ": " + Cel + " took nothing of \"" + std::string(Getikt) + "\"");
        else if (!HoudtWaarde(R->Variabele, G->LeesWaarde(K, 0)))
            Fout(Waar + ": " + Cel + ": typed \"" + std::string(Getikt) + "\", its item holds " + Toon(R->Variabele));
    }
}

// Types in the cells that have a caption beside them. After every entry the search starts again at
// the top, because an entry can change which cells are shown or take input. Gedaan holds the
// positions already done, so a cell recorded in one row is not typed twice for it.
void TPaginaControle::TypBijKoppen(QWidget* Blad, const TDefinitie& Definitie, const std::string& Waar) {
    std::set<std::size_t> Gedaan;
    // The bound also limits the work: no more than 200 cells are typed in one call.
    for (int Ronde = 0; Ronde < 200; ++Ronde) {
        const schermbouw::TDefinitieRij* Volgende = nullptr;
        TKolomGrid* G = nullptr;
        for (std::size_t I = 0; I < Definitie.size(); ++I) {
            const schermbouw::TDefinitieRij& R = Definitie[I];
            if (!R.Kop || R.Kol < 0 || Gedaan.count(I)) continue;
            G = dynamic_cast<TKolomGrid*>(R.Control.data());
            if (!G || !NeemtInvoer(*G, R.Kol, Blad) || !R.Kop->isVisibleTo(Blad)) continue;
            // Of a row of many input cells (the years of the annual room) its first and its last.
            Int32 Eerste = R.Kol, Laatste = R.Kol;
            for (Int32 C = 0; C < G->KolomCount(); ++C)
                if (NeemtInvoer(*G, C, Blad)) Eerste = std::min(Eerste, C), Laatste = std::max(Laatste, C);
            // With input in columns 2 to 6, the rows for columns 2 and 6 go on and those for 3 to
            // 5 are passed over.
            if (R.Kol != Eerste && R.Kol != Laatste) continue;
            // Only the cell level with its caption: the layout check reports the others.
            if (!Level(Op(R.Kop, Blad), RijBand(*G, R.Rij, Blad))) continue;
            Volgende = &R;
            // Marked before typing, so a cell that refuses its entry is not chosen again.
            Gedaan.insert(I);
            break;
        }
        if (!Volgende) return;
        const schermbouw::TDefinitieRij& R = *Volgende;
        const AnsiString Getikt = Invoer(*G, R.Kol, Getypt++);
        TypInCel(*G, R.Kol, R.Rij, Getikt);
        if (testing::Test::HasFatalFailure()) return;
        const TVeldWaarde W = G->LeesWaarde(R.Kol, R.Rij);
        const std::string Kop = Tekst(R.Kop);
        // An item marked OokBerekend can also get its value from the calculation, so for that one
        // only an empty cell is a fault and the stored value is not compared.
        if (rt::trim(G->GetCel(R.Kol, R.Rij + G->FixedRows())).empty())
            Fout(Waar + ": " + Kop + ": the cell beside it took nothing of \"" + std::string(Getikt) + "\"");
        else if (!R.OokBerekend && !HoudtWaarde(R.Variabele, W))
            Fout(Waar + ": " + Kop + ": typed \"" + std::string(Getikt) + "\" beside it, its item holds " +
                 Toon(R.Variabele));
    }
}

void TPaginaControle::KiesBijKoppen(QWidget* Blad, const TDefinitie& Definitie, const std::string& Waar) {
    for (const schermbouw::TDefinitieRij& R : Definitie) {
        auto* G = dynamic_cast<TVitCustomRadioGroup*>(R.Control.data());
        const auto* V = std::get_if<TekstVariabele>(&R.Variabele);
        if (!G || !V || !G->isVisibleTo(Blad) || !G->isEnabled()) continue;
        for (QWidget* W = G->parentWidget(); W; W = W->parentWidget())
            if (auto* Gebied = qobject_cast<QScrollArea*>(W)) Gebied->ensureWidgetVisible(G, 0, 0);
        vq::processMessages();
        // A copy, since the item behind Adres changes with every click.
        const AnsiString Oud = *V->Adres;
        const std::string Naam = G->objectName().toStdString();
        // Stops at the shorter of the two, as a button without a character has no expected value.
        for (Int32 I = 0; I < G->AantalKnoppen() && I < static_cast<Int32>(G->ReturnedChars().size()); ++I) {
            QAbstractButton* Knop = G->Knop(I);
            if (!Knop->isVisibleTo(Blad) || !Knop->isEnabled()) continue;
            const QPoint Plek = Knop->mapTo(Blad, QPoint(Knop->width() / 2, Knop->height() / 2));
            QWidget* Daar = Blad->childAt(Plek);
            const std::string Keuze = "\"" + vq::ansi(Knop->text()) + "\" of " + Naam;
            // childAt gives the widget a user would hit at that spot. If it is neither the button
            // nor a part of it, something lies over the button, and clicking would test the wrong
            // control.
            if (!Daar || (Daar != Knop && !Knop->isAncestorOf(Daar))) {
                Fout(Waar + ": a click on " + Keuze + " lands on " + (Daar ? Tekst(Daar) : "nothing"));
                continue;
            }
            // The click goes to the widget found, with the spot converted to its own coordinates.
            QTest::mouseClick(Daar, Qt::LeftButton, {}, Daar->mapFrom(Blad, Plek));
            vq::processMessages();
            const AnsiString Verwacht(1, G->ReturnedChars()[static_cast<std::size_t>(I)]);
            if (!rt::sameText(*V->Adres, Verwacht))
                Fout(Waar + ": chose " + Keuze + ", its item holds \"" + std::string(*V->Adres) + "\"");
        }
        // The choice of before again.
        const auto Oorspronkelijk = Oud.empty() ? AnsiString::npos : G->ReturnedChars().find(Oud[0]);
        // The old value is put back by a click, so the group and its item stay in step. An old
        // value that was empty, or that has no button, cannot be chosen again, and then the last
        // choice stays.
        if (Oorspronkelijk != AnsiString::npos && static_cast<Int32>(Oorspronkelijk) < G->AantalKnoppen()) {
            QAbstractButton* Knop = G->Knop(static_cast<Int32>(Oorspronkelijk));
            QTest::mouseClick(Knop, Qt::LeftButton, {}, QPoint(Knop->width() / 2, Knop->height() / 2));
            vq::processMessages();
        }
    }
}

}  // namespace paginacontrole
