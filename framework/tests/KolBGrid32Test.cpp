#include "framework/KolBGrid32.h"

#include <QPainter>
#include <QScrollBar>
#include <set>

#include "framework/tests/GridHulp.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"

namespace {

// ---- counts

TEST(BaseGrid, ANewGridHasOneCellAndNoScrollBarsOrBorder) {
    TVitDrawGrid G;
    EXPECT_EQ(G.KolomCount(), 1);
    EXPECT_EQ(G.RijCount(), 1);
    EXPECT_EQ(G.FixedCols(), 0);
    EXPECT_EQ(G.FixedRows(), 0);
    EXPECT_EQ(G.KolomCountShow(), 1);
    EXPECT_EQ(G.RijCountShow(), 1);
    EXPECT_EQ(G.ScrollBars(), ssNone);
    EXPECT_EQ(G.BorderStyle(), bsNone);
    EXPECT_EQ(G.DefaultColWidth(), 92);
    EXPECT_EQ(G.DefaultRowHeight(), 17);
    EXPECT_TRUE(G.Actief());
    EXPECT_FALSE(G.Geblokkeerd());
}

TEST(BaseGrid, CountsAndShownCounts) {
    TVitDrawGrid G;
    G.ZetAfmetingen(10, 4, 3, 4);
    G.SetKolomCount(5);  // the column count also sets the shown count
    EXPECT_EQ(G.KolomCountShow(), 5);
    G.ZetAfmetingen(5, 10, 3, 4);
    EXPECT_EQ(G.KolomCountShow(), 3);
    EXPECT_EQ(G.RijCountShow(), 4);
    G.SetKolomCount(10);
    G.SetKolomCountShow(12);  // cut to the count
    EXPECT_EQ(G.KolomCountShow(), 10);
    G.ZetAfmetingen(4, 6, 0, 9);  // below 1 and above the count: the count
    EXPECT_EQ(G.KolomCountShow(), 4);
    EXPECT_EQ(G.RijCountShow(), 6);
    G.ZetRijen(0, 0);  // at least 1
    EXPECT_EQ(G.RijCount(), 1);
    EXPECT_EQ(G.RijCountShow(), 1);
}

TEST(BaseGrid, FixedRowsKeepTheDataRows) {
    TVitDrawGrid G;
    G.SetRijCount(8);
    G.SetFixedRows(1);
    EXPECT_EQ(G.RowCount(), 9);
    EXPECT_EQ(G.RijCount(), 8);
    EXPECT_EQ(G.Rij(), 1);  // the first non-fixed cell
}

TEST(BaseGrid, ZetAfmetingenRefusesImpossibleCountsWithTheDutchMessages) {
    struct Geval {
        Int32 vasteKolommen, vasteRijen, k, r;
        const char* melding;
    };
    const Geval Gevallen[] = {
        {0, 0, 0, 3, "Aantal kolommen moet minstens 1 zijn"},
        {1, 0, 1, 3, "Aantal fixed kolommen moet kleiner zijn dan het aantal kolommen"},
        {0, 0, 2, 0, "Aantal rijen moet minstens 1 zijn"},
        {0, 1, 2, 0, "Aantal fixed rijen moet kleiner zijn dan het aantal rijen"},
    };
    for (const auto& Gv : Gevallen) {
        TVitDrawGrid G;
        G.ZetAfmetingen(3, 3, 3, 3);
        G.SetFixedCols(Gv.vasteKolommen);
        G.SetFixedRows(Gv.vasteRijen);
        const Int32 Kolommen = G.KolomCount(), Rijen = G.RowCount();
        try {
            G.ZetAfmetingen(Gv.k, Gv.r, 1, 1);
            ADD_FAILURE() << Gv.melding;
        } catch (const EInvalidGridOperation& E) {
            EXPECT_STREQ(E.what(), Gv.melding);
        }
        EXPECT_EQ(G.KolomCount(), Kolommen);  // nothing changed
        EXPECT_EQ(G.RowCount(), Rijen);
    }
}

TEST(BaseGrid, SizesAndTabStopsBeyondTheCountAreRefused) {
    TVitDrawGrid G;
    G.ZetAfmetingen(3, 2, 3, 2);
    EXPECT_THROW(G.SetColWidth(3, 10), EInvalidGridOperation);
    EXPECT_THROW(G.SetRowHeight(5, 10), EInvalidGridOperation);
    EXPECT_THROW(G.SetTabStops(-1, false), EInvalidGridOperation);
    EXPECT_THROW(G.SetKolomCount(200000000), EInvalidGridOperation);  // "Grid too large for operation"
    EXPECT_EQ(G.KolomCount(), 3);
    G.SetColWidth(1, 40);
    G.SetKolomCount(5);  // new columns get the default
    EXPECT_EQ(G.ColWidth(1), 40);
    EXPECT_EQ(G.ColWidth(4), 92);
    EXPECT_TRUE(G.TabStops(4));
}

// ---- the one-time fitting to another resolution

struct FitGeval {
    int clientBreedte;
    std::vector<Int32> breedtes;
};

TEST(BaseGrid, FittingAtAnotherResolutionHappensOncePerAxis) {
    // Three shown columns of 92 pixels, line width 1: S = 3 x 93 = 279.
    // 345: factor 345 / 279 gives 92 x 1.2366 = 113.76, so 113 each (113 x 3); the new S is 342 and
    //      D = 3: columns 1 and 0 get a pixel, D becomes 1 and goes to column 2: 114 x 3.
    // 344: 113.43, so 113 each; D = 2 is not above 2, so column 2 alone takes it: 113, 113, 115.
    // 300: 98.92, so 98 each; new S 297, D = 3: 99, 99, 99.
    const FitGeval Gevallen[] = {{345, {114, 114, 114}}, {344, {113, 113, 115}}, {300, {99, 99, 99}}};
    for (const auto& Gv : Gevallen) {
        vq::setPixelsPerInch(120);
        TVitDrawGrid G;
        G.ZetAfmetingen(3, 1, 3, 1);
        G.show();
        G.resize(Gv.clientBreedte, 18);  // one row of 17 and its line: the rows fit with factor 1
        G.BerekenLayout();
        EXPECT_FALSE(G.FitKolommenNodig());
        EXPECT_EQ((std::vector<Int32>{G.ColWidth(0), G.ColWidth(1), G.ColWidth(2)}), Gv.breedtes) << Gv.clientBreedte;
        EXPECT_EQ(G.width(), Gv.clientBreedte);  // the grid's width stays
        G.resize(Gv.clientBreedte + 50, 18);     // later layouts leave the widths
        G.BerekenLayout();
        EXPECT_EQ((std::vector<Int32>{G.ColWidth(0), G.ColWidth(1), G.ColWidth(2)}), Gv.breedtes);
        vq::setPixelsPerInch(96);
    }
}

TEST(BaseGrid, FittingRowsSetsTheHeight) {
    // Two shown rows of 17 with their lines: S = 36 in a client height of 45, factor 1.25: 21.25 rounds to
    // 21 each; the height becomes 2 x 22 + 2 x 1 = 46.
    vq::setPixelsPerInch(120);
    TVitDrawGrid G;
    G.ZetAfmetingen(1, 2, 1, 2);
    G.show();
    G.resize(93, 45);
    G.BerekenLayout();
    EXPECT_EQ(G.RowHeight(0), 21);
    EXPECT_EQ(G.RowHeight(1), 21);
    EXPECT_EQ(G.height(), 46);
    vq::setPixelsPerInch(96);
}

TEST(BaseGrid, AHiddenGridFitsWhenItIsShown) {
    vq::setPixelsPerInch(120);
    TVitDrawGrid G;
    G.ZetAfmetingen(3, 1, 3, 1);
    G.resize(345, 18);
    G.CellRect(0, 0);  // a layout while hidden: the client size is not known yet
    EXPECT_TRUE(G.FitKolommenNodig());
    G.show();
    G.BerekenLayout();
    EXPECT_EQ(G.ColWidth(2), 114);
    vq::setPixelsPerInch(96);
}

TEST(BaseGrid, At96PixelsPerInchNothingIsFitted) {
    TVitDrawGrid G;
    G.ZetAfmetingen(3, 1, 3, 1);
    G.show();
    G.resize(345, 18);
    G.BerekenLayout();
    EXPECT_EQ(G.ColWidth(0), 92);
    EXPECT_TRUE(G.FitKolommenNodig());
}

// ---- change of scale, placement, frame

TEST(BaseGrid, ChangeOfScale) {
    TVitDrawGrid G;
    G.SetRowHeight(0, 30);
    G.ChangeScale(120, 96);  // (17 + 1) x 120 / 96 = 22.5, rounded away from zero: 23, minus 1
    EXPECT_EQ(G.DefaultRowHeight(), 22);
    EXPECT_EQ(G.RowHeight(0), 22);  // per-row heights dropped
    EXPECT_EQ(G.font().family(), vq::mappedFamily("Courier New"));
    G.ChangeScale(8, 9);  // (22 + 1) x 8 / 9 = 20.4: 20, minus 1 = 19
    EXPECT_EQ(G.DefaultRowHeight(), 19);
    TVitDrawGrid H;
    H.ChangeScale(8, 9);  // 18 x 8 / 9 = 16, minus 1 = 15: the small font
    EXPECT_EQ(H.DefaultRowHeight(), 15);
    EXPECT_EQ(H.font().family(), vq::mappedFamily("MS Sans Serif"));
    H.ChangeScale(5, 5);
    EXPECT_EQ(H.DefaultRowHeight(), 15);
}

TEST(BaseGrid, EindIsTheRightEdgeAndTheFrameFollows) {
    QWidget Ouder;
    QWidget Ander(&Ouder);
    auto* G = new TVitDrawGrid(&Ouder);
    G->setGeometry(20, 30, 100, 40);
    EXPECT_EQ(G->Eind(), 120);
    G->SetEind(300);
    EXPECT_EQ(G->x(), 200);
    EXPECT_EQ(G->Eind(), 300);
    TGridBorder* F = G->Frame();
    ASSERT_NE(F, nullptr);
    Ouder.show();
    EXPECT_EQ(F->geometry(), QRect(199, 29, 99, 39));  // one line width up and left, one smaller
    EXPECT_TRUE(F->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Behind the grid and every other windowed sibling.
    const auto Kinderen = Ouder.children();
    EXPECT_LT(Kinderen.indexOf(F), Kinderen.indexOf(G));
    EXPECT_LT(Kinderen.indexOf(F), Kinderen.indexOf(&Ander));
    EXPECT_TRUE(F->isVisible());
    G->hide();
    EXPECT_FALSE(F->isVisibleTo(&Ouder));
    G->show();
    G->SetBorderVisible(false);
    EXPECT_FALSE(F->isVisibleTo(&Ouder));
    G->SetBorderVisible(true);
    QWidget Nieuw;
    G->setParent(&Nieuw);
    EXPECT_EQ(F->parentWidget(), &Nieuw);
    delete G;
    QCoreApplication::processEvents();
    EXPECT_TRUE(Nieuw.findChildren<TGridBorder*>().isEmpty());  // the frame goes with the grid
}

// A grid moved to a column while it was too narrow to show it (a first input column chosen before the grid had
// its width) shows its first column again once it is wide enough for all of them; the cursor stays.
TEST(BaseGrid, AGridThatGrowsWideEnoughShowsItsFirstColumnAgain) {
    QWidget Ouder;
    auto* G = new TVitDrawGrid(&Ouder);
    G->ZetAfmetingen(3, 2, 3, 2);
    G->setGeometry(0, 0, 100, 60);
    Ouder.show();
    QCoreApplication::processEvents();
    G->SetCol(2);
    ASSERT_EQ(G->TopLeft().X, 2);  // 92 pixels of column 2 fill the view of 100
    // Three columns of 92 and their lines: 279 pixels.
    G->resize(300, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(G->TopLeft().X, 0);
    EXPECT_EQ(G->Kolom(), 2);
    EXPECT_FALSE(G->CellRect(0, 0).isEmpty());
    // Narrower again than its columns: a column scrolled to stays where the view can reach it.
    G->SetCol(0);
    G->resize(100, 60);
    G->SetCol(2);
    G->resize(150, 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(G->TopLeft().X, 2);
}

// The band of a row in the grid's own coordinates: from the first row's top, each row its height and its line.
TEST(BaseGrid, TheBandOfARowFollowsTheHeightsOfTheRowsAboveIt) {
    TVitDrawGrid G;
    G.ZetAfmetingen(1, 3, 1, 3);
    G.SetFixedRows(1);
    G.SetRowHeight(1, 30);
    const int Boven = G.RijVak(0).top();  // the viewport's top in the grid
    EXPECT_EQ(Boven, G.viewport()->y());
    EXPECT_EQ(G.RijVak(1).top() - Boven, 17 + 1);
    EXPECT_EQ(G.RijVak(1).height(), 30);
    EXPECT_EQ(G.RijVak(2).top() - Boven, 17 + 1 + 30 + 1);
    EXPECT_TRUE(G.RijVak(4).isEmpty());
}

// ---- the go-to-cell message

TEST(BaseGrid, GoToCellReadsItsOwnIndexAndWideCoordinates) {
    vq::Form Form;
    auto* G = vq::create<TVitDrawGrid>(&Form, &Form);
    auto* Ander = vq::create<TVitDrawGrid>(&Form, &Form);
    G->ZetAfmetingen(300, 300, 4, 4);
    G->SetFixedCols(1);
    G->GaNaarCel(0, 0);  // column 0 is fixed: the first non-fixed column
    EXPECT_EQ(G->Kolom(), 1);
    EXPECT_EQ(G->Rij(), 0);
    G->GaNaarCel(200, 299);  // coordinates beyond one byte
    EXPECT_EQ(G->Kolom(), 200);
    EXPECT_EQ(G->Rij(), 299);
    // Another component's index: ignored.
    vq::sendMessage(G, vq::msg::GoToCell, static_cast<std::uintptr_t>(vq::componentIndex(Ander)),
                    vq::packCell(5, 5, 0));
    EXPECT_EQ(G->Kolom(), 200);
    // A row beyond the count is cut to the last row.
    G->GaNaarCel(3, 5000);
    EXPECT_EQ(G->Rij(), 299);
}

TEST(BaseGrid, AGoToCellBeyondTheColumnsIsAnErrorForTheHandlerNotACrash) {
    vq::Form Form;
    auto* G = vq::create<TVitDrawGrid>(&Form, &Form);
    G->ZetAfmetingen(3, 3, 3, 3);
    std::string Gezien;
    auto Vorige = vq::setExceptionHandler([&](std::exception_ptr E) {
        try {
            std::rethrow_exception(E);
        } catch (const std::exception& X) {
            Gezien = X.what();
        }
    });
    vq::postMessage(G, vq::msg::GoToCell, static_cast<std::uintptr_t>(vq::componentIndex(G)), vq::packCell(40, 1, 0));
    vq::processMessages();
    vq::setExceptionHandler(Vorige);
    EXPECT_EQ(Gezien, "Grid index out of range");
    EXPECT_EQ(G->Kolom(), 0);
}

// ---- painting

struct TekenGrid : TVitDrawGrid {
    using TVitDrawGrid::TVitDrawGrid;
    std::vector<Int32> alleenLezen;
    std::map<std::pair<Int32, Int32>, TColor> tekstKleur;
    std::map<std::pair<Int32, Int32>, TGridDrawState> staat;
    TColor Kleur(Int32 K, Int32 R) { return tekstKleur[std::make_pair(K, R)]; }
    TGridDrawState Staat(Int32 K, Int32 R) { return staat[std::make_pair(K, R)]; }
    bool KolomAlleenLezen(Int32 K) override {
        return std::find(alleenLezen.begin(), alleenLezen.end(), K) != alleenLezen.end();
    }
    std::set<std::pair<Int32, Int32>> gesloten;
    bool CelGesloten(Int32 K, Int32 R) override { return gesloten.count({K, R}) > 0; }
    void DrawCell(Int32 K, Int32 R, const vq::Rect&, vq::Canvas& C, TGridDrawState S) override {
        tekstKleur[{K, R}] = C.fontColor();
        staat[{K, R}] = S;
    }
};

struct Schilderij {
    QImage beeld;
    QRgb op(int x, int y) const { return beeld.pixel(x, y); }
};

Schilderij Schilder(TVitCustomGrid& G) {
    Schilderij S{QImage(G.viewport()->size(), QImage::Format_RGB32)};
    S.beeld.fill(Qt::magenta);
    QPainter P(&S.beeld);
    G.PaintGrid(P, QRect(QPoint(0, 0), G.viewport()->size()));
    return S;
}

QRgb Rgb(TColor C) { return vq::toQColor(C).rgb(); }

struct Painting : ::testing::Test {
    vq::Form form;
    TekenGrid* g = nullptr;
    void SetUp() override {
        QPalette P = form.palette();
        P.setColor(QPalette::Window, QColor(0x20, 0x40, 0x60));
        form.setPalette(P);
        g = new TekenGrid(&form);
        g->ZetAfmetingen(3, 2, 3, 2);
        g->SetDefaultColWidth(20);
        g->SetDefaultRowHeight(10);
        g->resize(100, 40);  // columns end at 3 x 21 = 63, rows at 2 x 11 = 22
        form.show();
    }
};

TEST_F(Painting, AnInactiveGridIsPaleWithGreyText) {
    g->SetActief(false);
    const auto S = Schilder(*g);
    for (Int32 K = 0; K < 3; ++K) {
        EXPECT_EQ(S.op(K * 21 + 5, 5), Rgb(g->ReadOnlyColor())) << K;
        EXPECT_EQ(g->Kleur(K, 1), vq::cl::GrayText);
    }
}

TEST_F(Painting, TextIsLightOnADarkCellAndDarkOnALightOne) {
    g->SetColor(0x202020);
    Schilder(*g);
    EXPECT_EQ(g->Kleur(1, 1), vq::cl::White);
    g->SetColor(0xF0F0F0);
    Schilder(*g);
    EXPECT_EQ(g->Kleur(1, 1), vq::cl::WindowText);
}

TEST_F(Painting, LinesTakeTheBorderOrTheFormColour) {
    // The vertical line after column 0 lies at x = 20, the line under row 0 at y = 10.
    auto S = Schilder(*g);
    EXPECT_EQ(S.op(20, 5), Rgb(g->BorderColor()));
    EXPECT_EQ(S.op(5, 10), Rgb(g->BorderColor()));
    g->SetBorderVisible(false);  // no border style: the cells show as separate fields on the form
    S = Schilder(*g);
    EXPECT_EQ(S.op(20, 5), Rgb(g->FormKleur()));
    EXPECT_EQ(S.op(5, 10), Rgb(g->FormKleur()));
    g->SetBorderStyle(bsSingle);
    EXPECT_EQ(g->LijnKleur(), vq::cl::WindowText);
}

TEST_F(Painting, AReadOnlyColumnIsOnePaleBlock) {
    g->alleenLezen = {1};
    const auto S = Schilder(*g);
    EXPECT_EQ(S.op(26, 5), Rgb(g->ReadOnlyColor()));   // its cell
    EXPECT_EQ(S.op(30, 10), Rgb(g->ReadOnlyColor()));  // the line under its first row: no line inside it
    EXPECT_EQ(S.op(5, 10), Rgb(g->BorderColor()));     // an ordinary column's row line
    EXPECT_EQ(S.op(20, 5), Rgb(g->BorderColor()));     // the edges beside it are the previous columns'
    EXPECT_EQ(S.op(41, 5), Rgb(g->BorderColor()));
    EXPECT_EQ(S.op(5, 5), Rgb(vq::resolveColor(g->Color())));
}

// A closed cell is pale as a read-only cell is, and so are its lines where no cell beside it takes input; the
// open cells around it keep their colour and lines.
TEST_F(Painting, AClosedCellIsPaleAsAReadOnlyCell) {
    g->alleenLezen = {2};
    g->gesloten = {{1, 1}};
    const auto S = Schilder(*g);
    const QRgb Bleek = Rgb(g->ReadOnlyColor()), Lijn = Rgb(g->BorderColor());
    EXPECT_EQ(S.op(26, 16), Bleek);                             // cell (1, 1)
    EXPECT_EQ(S.op(30, 21), Bleek);                             // the line under it, the last row's
    EXPECT_EQ(S.op(41, 16), Bleek);                             // its right edge, beside read-only column 2
    EXPECT_EQ(S.op(41, 21), Bleek);                             // and the corner where the two meet
    EXPECT_EQ(S.op(26, 5), Rgb(vq::resolveColor(g->Color())));  // the open cell (1, 0) above it
    EXPECT_EQ(S.op(30, 10), Lijn);                              // the line between them is the open cell's
    EXPECT_EQ(S.op(41, 5), Lijn);                               // and so is the open cell's right edge
    EXPECT_EQ(S.op(20, 16), Lijn);                              // the left edge is the open cell (0, 1)'s
    EXPECT_NE(Bleek, Lijn);
}

TEST_F(Painting, BesideAndBelowTheCellsTheFormColourShows) {
    const auto S = Schilder(*g);
    EXPECT_EQ(S.op(80, 5), Rgb(g->FormKleur()));
    EXPECT_EQ(S.op(5, 30), Rgb(g->FormKleur()));
    EXPECT_EQ(g->FormKleur(), vq::fromQColor(QColor(0x20, 0x40, 0x60)));
}

TEST_F(Painting, TheCurrentCellHasNoHighlight) {
    const auto S = Schilder(*g);
    EXPECT_EQ(S.op(5, 5), S.op(26, 16));  // current (0, 0) against an ordinary cell
    EXPECT_TRUE(g->Staat(0, 0) & gdSelected);
    EXPECT_FALSE(g->Staat(1, 1) & gdSelected);
}

TEST_F(Painting, FixedCellsHaveTheFixedColourAndState) {
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->OnCelKleur = [](TVitCustomGrid&, Int32 K, Int32 R, TColor& Kleur) {
        if (K == 2 && R == 2) Kleur = 0x00FF00;
    };
    const auto S = Schilder(*g);
    EXPECT_EQ(S.op(5, 5), Rgb(g->FixedColor()));
    EXPECT_EQ(S.op(26, 5), Rgb(g->FixedColor()));
    EXPECT_EQ(S.op(5, 16), Rgb(g->FixedColor()));
    EXPECT_TRUE(g->Staat(1, 0) & gdFixed);
    EXPECT_FALSE(g->Staat(1, 1) & gdFixed);
    EXPECT_EQ(S.op(47, 27), Rgb(0x00FF00));  // OnCelKleur changed cell (2, 2)
}

}  // namespace
