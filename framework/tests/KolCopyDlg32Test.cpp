// The dialog "Bewerken meerdere cellen": laid over the grid, copying the clean texts of a selected
// block, clearing a block in the grid.
#include <QClipboard>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <cstdlib>
#include <functional>
#include <string>

#include "framework/KolCopyDlg32.h"
#include "framework/tests/GridHulp.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

struct MeerdereCellen : GridTest, FormMetGrid {
    void SetUp() override {
        GridTest::SetUp();
        QApplication::clipboard()->clear();
    }
    // A grid of 3 amounts with currency over 3 rows below a header row, filled 1111 .. 9999, the cursor
    // in the middle.
    void BouwBedragen() {
        Bouw(3, 3, valInt, [](ProefGrid& P) {
            P.SetFixedRows(1);
            for (Int32 K = 0; K < 3; ++K) {
                P.ZetValutaDisp(K, vdNormaal);
                P.ZetKopRegel(K, "Kolom " + std::to_string(K));
            }
        });
        for (Int32 I = 0; I < 9; ++I) getallen[static_cast<std::size_t>(I)] = 1111 * (I + 1);
        form->Herbouw();
        vq::processMessages();
        Toets(Qt::Key_Down);
        Toets(Qt::Key_Right);
        ASSERT_EQ(Cel(*g), std::make_pair(1, 1));
    }
    // Runs Actie on the dialog once it is up; Shift+Down then opens it.
    void InDialoog(std::function<void(TGridCopyDlg&)> Actie) {
        vqtest::onNextModal([Actie](QWidget* W) {
            auto* D = dynamic_cast<TGridCopyDlg*>(W);
            if (!D) {
                W->close();
                return;
            }
            Actie(*D);
        });
        Toets(Qt::Key_Down, Qt::ShiftModifier);
    }
};

TEST_F(MeerdereCellen, TheDialogLiesOverTheGridWithBothForms) {
    BouwBedragen();
    bool Gezien = false;
    InDialoog([&](TGridCopyDlg& D) {
        Gezien = true;
        EXPECT_EQ(D.windowTitle(), "Bewerken meerdere cellen");
        EXPECT_EQ(D.Grid1->mapToGlobal(QPoint(0, 0)), g->mapToGlobal(QPoint(0, 0)));
        EXPECT_EQ(D.Grid1->size(), g->size() + QSize(1, 1));
        EXPECT_EQ(D.width(), std::max(D.Grid1->width() + 8, 460));
        EXPECT_EQ(D.height(), D.Grid1->height() + 41 + 8);
        EXPECT_EQ(D.Grid1->rowCount(), 4);
        EXPECT_EQ(D.Grid1->columnCount(), 3);
        EXPECT_EQ(D.Grid1->currentRow(), 2);  // the grid's current cell, the header row counted
        EXPECT_EQ(D.Grid1->currentColumn(), 1);
        EXPECT_EQ(D.Grid1->item(0, 1)->text(), "Kolom 1");
        EXPECT_FALSE(D.Grid1->item(0, 1)->flags() & Qt::ItemIsSelectable);
        // The display form (currency left, number right in the cell's width), also of the current cell.
        EXPECT_EQ(vq::ansi(D.Grid1->item(1, 0)->text()), rt::trim(g->Weergave("1111", 0)));
        EXPECT_EQ(vq::ansi(D.Grid1->item(2, 1)->text()), rt::trim(g->Weergave("5555", 1)));
        EXPECT_EQ(rt::trim(g->GetCel(0, 1)).substr(0, 1), "e");
        EXPECT_EQ(g->GetCel(1, 2), "5555");  // the current cell holds its clean form
        EXPECT_EQ(D.Grid2[1][0], "1111");                   // the clean form
        EXPECT_EQ(D.Grid2[2][1], "5555");
        D.bbCancel->click();
    });
    EXPECT_TRUE(Gezien);
    EXPECT_EQ(getallen[4], 5555);
}

// The pixels of a cell that differ from its background (its top left pixel), as rows of "#" and ".":
// what the user reads there.
std::string Inkt(const QImage& Beeld, const QRect& Cel) {
    std::string Pixels;
    const QColor Achter = Beeld.pixelColor(Cel.topLeft());
    for (int Y = Cel.top(); Y <= Cel.bottom(); ++Y) {
        for (int X = Cel.left(); X <= Cel.right(); ++X)
            Pixels += std::abs(Beeld.pixelColor(X, Y).lightness() - Achter.lightness()) > 60 ? '#' : '.';
        Pixels += '\n';
    }
    return Pixels;
}

// The smallest rectangle around those pixels.
QRect InktVak(const QImage& Beeld, const QRect& Cel) {
    QRect Vak;
    const std::string Pixels = Inkt(Beeld, Cel);
    const int Breedte = Cel.width() + 1;  // a row and its line end
    for (std::size_t I = 0; I < Pixels.size(); ++I)
        if (Pixels[I] == '#') Vak |= QRect(static_cast<int>(I) % Breedte, static_cast<int>(I) / Breedte, 1, 1);
    return Vak;
}

TEST_F(MeerdereCellen, EachCellShowsWhatTheGridShowsThere) {
    BouwBedragen();
    // The columns are just wide enough for their amounts, as every screen makes them: the display form,
    // padded with blanks to that width, showed as the currency sign and "..." behind a table's own wider
    // margins.
    InDialoog([&](TGridCopyDlg& D) {
        const QImage Grid = g->viewport()->grab().toImage();
        const QImage Dialoog = D.Grid1->viewport()->grab().toImage();
        struct Geval {
            Int32 Kolom, Rij;
        };
        // Amounts left and right of the current cell and below it; the current cell itself differs by its
        // selection.
        for (const Geval& C : {Geval{0, 1}, Geval{2, 1}, Geval{0, 2}, Geval{2, 3}}) {
            const QRect Vak = g->CellRect(C.Kolom, C.Rij);
            // The table's cell, without the grid line at its right and bottom.
            const QRect Cel = D.Grid1->visualRect(D.Grid1->model()->index(C.Rij, C.Kolom));
            const std::string Verwacht = Inkt(Grid, Vak);
            EXPECT_EQ(Cel.size(), Vak.size());
            EXPECT_NE(Verwacht.find('#'), std::string::npos);
            EXPECT_EQ(Inkt(Dialoog, Cel), Verwacht) << vq::ansi(D.Grid1->item(C.Rij, C.Kolom)->text());
        }
        // The current cell, selected, shows its amount on the selection's colour where it stands without it
        // (light on dark the glyphs' edges differ by a pixel).
        const QRect Huidig = D.Grid1->visualRect(D.Grid1->model()->index(2, 1));
        EXPECT_TRUE(D.Grid1->item(2, 1)->isSelected());
        const QRect Gekozen = InktVak(Dialoog, Huidig);
        D.Grid1->clearSelection();
        const QRect Gewoon = InktVak(D.Grid1->viewport()->grab().toImage(), Huidig);
        EXPECT_FALSE(Gekozen.isEmpty());
        for (const auto& [A, B] : {std::pair{Gekozen.left(), Gewoon.left()}, std::pair{Gekozen.right(), Gewoon.right()},
                                   std::pair{Gekozen.top(), Gewoon.top()}, std::pair{Gekozen.bottom(), Gewoon.bottom()}})
            EXPECT_LE(std::abs(A - B), 1) << A << " " << B;
        D.bbCancel->click();
    });
}

TEST_F(MeerdereCellen, CopyingATwoByTwoSelectionGivesTheCleanTexts) {
    BouwBedragen();
    InDialoog([](TGridCopyDlg& D) {
        QWidget* T = D.Grid1;
        QTest::keyClick(T, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(T, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(T, Qt::Key_C, Qt::ControlModifier);  // copies and closes
    });
    EXPECT_EQ(vq::clipboardText(), "5555\t6666\r\n8888\t9999\r\n");
    EXPECT_EQ(getallen[4], 5555);  // nothing cleared
}

// Delete and BackSpace erase the selected block, Ctrl+X cuts it.
TEST_F(MeerdereCellen, DeleteAndCutClearTheBlockInTheGrid) {
    struct Geval {
        Qt::Key toets;
        Qt::KeyboardModifiers mods;
        const char* klembord;
    };
    const Geval Gevallen[] = {{Qt::Key_Delete, Qt::NoModifier, ""},
                              {Qt::Key_Backspace, Qt::NoModifier, ""},
                              {Qt::Key_X, Qt::ControlModifier, "4444\t5555\r\n"}};
    for (const auto& G : Gevallen) {
        BouwBedragen();
        g->ZetKolomReadonly(0, true);
        QApplication::clipboard()->clear();
        InDialoog([&G](TGridCopyDlg& D) {
            QWidget* T = D.Grid1;
            QTest::keyClick(T, Qt::Key_Left);
            QTest::keyClick(T, Qt::Key_Right, Qt::ShiftModifier);
            QTest::keyClick(T, G.toets, G.mods);
        });
        // The middle row's first two cells: the read-only one keeps its value.
        EXPECT_EQ(getallen, (std::vector<Int32>{1111, 2222, 3333, 4444, 0, 6666, 7777, 8888, 9999})) << G.klembord;
        EXPECT_EQ(vq::clipboardText(), G.klembord);
        EXPECT_EQ(UndoLijst()->Count(), 1);  // one undo step
    }
}

TEST_F(MeerdereCellen, TheButtons) {
    struct Geval {
        const char* knop;
        bool gewist, gekopieerd;
    };
    const Geval Gevallen[] = {{"Kopi\xEBren", false, true}, {"Wissen", true, false}, {"Knippen", true, true},
                              {"Annuleren", false, false}};
    for (const auto& G : Gevallen) {
        BouwBedragen();
        QApplication::clipboard()->clear();
        vqtest::clickNextModal(vq::qs(G.knop));
        Toets(Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(getallen[4], G.gewist ? 0 : 5555) << G.knop;
        EXPECT_EQ(vq::clipboardText(), G.gekopieerd ? "5555\r\n" : "") << G.knop;
    }
}

}  // namespace
