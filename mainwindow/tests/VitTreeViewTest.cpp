// The rubric overview on the product's main form: the nodes from a contents list, the selection that shows
// a page and gives the focus back, the message for a number without a node, the status icons, the keys,
// the search, the column width and the grid lines at twice the scale.
#include <QHeaderView>
#include <QScrollBar>

#include "mainwindow/tests/ZelSubFormHulp.h"

namespace {

// A contents list of its own: records of screen 9 at the levels given, named "R<i>", and one record of
// another screen and one of the screen itself, which the tree leaves out.
struct TProefLijst {
    TTocList Lijst{true};
    explicit TProefLijst(const std::vector<Int32>& Niveaus, Int32 Status = 0) {
        Voeg("Scherm", 1, 9, Status);
        for (std::size_t I = 0; I < Niveaus.size(); ++I) Voeg("R" + std::to_string(I), Niveaus[I], 9, Status);
        Voeg("Ander", 2, 3, Status);
    }
    void Voeg(const std::string& Naam, Int32 Niveau, Int32 Scherm, Int32 Status) {
        TTocRec R;
        R.Naam = Naam;
        R.Niveau = Niveau;
        R.SubForm = Scherm;
        R.Pagina = 0;
        R.StatusAangever = Status;
        Lijst.VoegToe(R);
    }
};

QTreeWidgetItem* NodeMetTekst(TfrmVitTreeView& B, const char* Tekst) {
    for (QTreeWidgetItem* N : B.AlleNodes())
        if (N->text(0) == Tekst) return N;
    return nullptr;
}

}  // namespace

struct BoomTest : ZelSubFormTest {
    // Builds the tree from the list the way the main form does when screen 9 starts.
    void Bouw(TProefLijst& L) {
        Zel->OnSubFormGestart(L.Lijst, 9);
        vq::processMessages();
    }
};

TEST_F(BoomTest, TheNodesHangUnderTheLastNodeOfTheLevelAbove) {
    Begin();
    // Blocks of eight records: 2 3 4 4 3 4 2 4; the last 4 follows a 2 directly and so is a top node. 23
    // blocks and the first six of a 24th make 190 records; then a chain 2 3 4 5 6 7.
    const std::vector<Int32> Blok = {2, 3, 4, 4, 3, 4, 2, 4};
    std::vector<Int32> Niveaus;
    for (int I = 0; I < 190; ++I) Niveaus.push_back(Blok[static_cast<std::size_t>(I) % Blok.size()]);
    for (Int32 N : {2, 3, 4, 5, 6, 7}) Niveaus.push_back(N);
    TProefLijst L(Niveaus);
    Bouw(L);
    TfrmVitTreeView& B = Boom();
    EXPECT_TRUE(B.Gebouwd);
    EXPECT_EQ(B.AlleNodes().size(), 196u);
    // Per whole block three top nodes (records 0, 6, 7), one in the part block, one for the chain.
    EXPECT_EQ(B.cxTreeList1->topLevelItemCount(), 23 * 3 + 1 + 1);
    EXPECT_TRUE(B.cxTreeList1->rootIsDecorated());
    struct Ouder {
        int Record;
        const char* Ouder;  // nullptr: a top node
    };
    for (const Ouder& O : {Ouder{0, nullptr}, Ouder{1, "R0"}, Ouder{2, "R1"}, Ouder{3, "R1"}, Ouder{4, "R0"},
                           Ouder{5, "R4"}, Ouder{6, nullptr}, Ouder{7, nullptr}, Ouder{186, "R185"},
                           Ouder{189, "R188"}, Ouder{195, "R193"}, Ouder{194, "R193"}}) {
        const QTreeWidgetItem* N = NodeMetTekst(B, ("R" + std::to_string(O.Record)).c_str());
        ASSERT_NE(N, nullptr) << O.Record;
        EXPECT_EQ(N->parent() ? N->parent()->text(0).toStdString() : std::string(),
                  O.Ouder ? std::string(O.Ouder) : std::string())
            << O.Record;
        // The index column holds the record's place in the list (the screen's own record is place 0).
        EXPECT_EQ(TfrmVitTreeView::NodeIndex(N), O.Record + 1);
    }
    // Only top nodes: no expand buttons.
    TProefLijst Plat({2, 2, 2});
    Bouw(Plat);
    EXPECT_FALSE(B.cxTreeList1->rootIsDecorated());
    EXPECT_EQ(B.cxTreeList1->topLevelItemCount(), 3);
}

TEST_F(BoomTest, TheTreeShowsTheActiveScreenAndItsSelectionShowsThePageThenTakesTheFocusBack) {
    TZelHoofdForm& H = Begin();
    TProefZelScherm& S = Open(SchermJaarstukken, 0);
    TfrmVitTreeView& B = Boom();
    ASSERT_EQ(B.AlleNodes().size(), 3u);
    ASSERT_NE(B.cxTreeList1->currentItem(), nullptr);
    EXPECT_EQ(B.cxTreeList1->currentItem()->text(0), "0100.00");
    QTreeWidgetItem* Derde = NodeMetTekst(B, "0300.00");
    ASSERT_NE(Derde, nullptr);
    const QRect Vak = B.cxTreeList1->visualItemRect(Derde);
    QTest::mouseClick(B.cxTreeList1->viewport(), Qt::LeftButton, {}, Vak.center());
    EXPECT_EQ(H.HuidigeSubForm.data(), &S);
    EXPECT_EQ(S.HuidigePagina, 2);
    vq::processMessages();
    EXPECT_EQ(QApplication::focusWidget(), B.cxTreeList1);
    EXPECT_FALSE(B.Bezig);
    EXPECT_FALSE(B.StartVanuitBoom);
    // The tree follows a page shown otherwise.
    H.ZetPagina(1);
    EXPECT_EQ(B.cxTreeList1->currentItem()->text(0), "0200.00");
    // A page that cannot be entered is not shown from the tree.
    S.Ongeldig = {0};
    QTreeWidgetItem* Eerste = NodeMetTekst(B, "0100.00");
    Eerste->setData(TfrmVitTreeView::KolomAangever, Qt::UserRole, 10);
    QTest::mouseClick(B.cxTreeList1->viewport(), Qt::LeftButton, {}, B.cxTreeList1->visualItemRect(Eerste).center());
    EXPECT_EQ(S.HuidigePagina, 1);
    // Another screen: its contents.
    Open(SchermAanslagen);
    EXPECT_EQ(B.AlleNodes().size(), 3u);
    EXPECT_NE(NodeMetTekst(B, "Wereldinkomen"), nullptr);
}

TEST_F(BoomTest, ANumberWithoutANodeGivesTheMessageAndLeavesNoSelection) {
    Begin();
    TProefLijst L({2, 3, 2});
    Bouw(L);
    TfrmVitTreeView& B = Boom();
    Zel->OnTocGewijzigd(2);
    ASSERT_NE(B.cxTreeList1->currentItem(), nullptr);
    EXPECT_EQ(B.cxTreeList1->currentItem()->text(0), "R1");
    EXPECT_TRUE(B.cxTreeList1->currentItem()->parent()->isExpanded());
    Meldingen.clear();
    Zel->OnTocGewijzigd(7);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "SetSelected:  Tocnr 7 niet gevonden in 3 nodes\r\nR0  1\r\nR1  2\r\nR2  3");
    EXPECT_EQ(Meldingen[0].Soort, mtWarning);
    EXPECT_TRUE(B.cxTreeList1->selectedItems().isEmpty());
}

TEST_F(BoomTest, AStatusIconIsTheWorstOfACollapsedNodesFamily) {
    QTreeWidget Lijst;
    struct Geval {
        Int32 Eigen;
        std::vector<Int32> Kinderen;
        Int32 Kleinkind;  // under the first child
        bool Open;
        Int32 Icoon;
    };
    const Geval Gevallen[] = {
        {0, {6, 10}, 0, false, 6},  {3, {}, 0, false, 0},  {5, {}, 0, false, 5},   {10, {}, 0, false, 10},
        {0, {6, 10}, 0, true, 0},   {7, {6}, 0, false, 7}, {0, {10}, 0, false, 0}, {0, {4, 2}, 0, false, 0},
        {0, {0}, 8, false, 8},      {6, {5}, 9, false, 9},
    };
    for (const Geval& G : Gevallen) {
        Lijst.clear();
        auto* Node = new QTreeWidgetItem(&Lijst);  // the list owns its nodes
        Node->setData(TfrmVitTreeView::KolomAangever, Qt::UserRole, G.Eigen);
        for (Int32 K : G.Kinderen) {
            auto* Kind = new QTreeWidgetItem(Node);
            Kind->setData(TfrmVitTreeView::KolomAangever, Qt::UserRole, K);
        }
        if (G.Kleinkind) {
            auto* Klein = new QTreeWidgetItem(Node->child(0));
            Klein->setData(TfrmVitTreeView::KolomAangever, Qt::UserRole, G.Kleinkind);
        }
        Node->setExpanded(G.Open);
        EXPECT_EQ(TfrmVitTreeView::ErgsteStatus(Node, TfrmVitTreeView::KolomAangever), G.Icoon)
            << G.Eigen << " " << G.Open << " " << G.Kleinkind;
    }
}

TEST_F(BoomTest, TheStatusesAreCopiedFromTheContentsAndThePartnerColumnOnlyWhileItIsOn) {
    TZelHoofdForm& H = Begin();
    Open(SchermJaarstukken, 0);
    TfrmVitTreeView& B = Boom();
    QTreeWidgetItem* Tweede = NodeMetTekst(B, "0200.00");
    ASSERT_NE(Tweede, nullptr);
    TTocRec& R = *H.TocList[TfrmVitTreeView::NodeIndex(Tweede)];
    R.StatusAangever = 6;
    R.StatusPartner = 5;
    H.OnTocStatus();
    EXPECT_EQ(TfrmVitTreeView::NodeStatus(Tweede, TfrmVitTreeView::KolomAangever), 6);
    EXPECT_EQ(TfrmVitTreeView::NodeStatus(Tweede, TfrmVitTreeView::KolomPartner), 0);
    B.ToonPartnerKolom(true);
    H.OnTocStatus();
    EXPECT_EQ(TfrmVitTreeView::NodeStatus(Tweede, TfrmVitTreeView::KolomPartner), 5);
    EXPECT_FALSE(B.cxTreeList1->isColumnHidden(TfrmVitTreeView::KolomPartner));
}

TEST_F(BoomTest, TheKeysOfTheTree) {
    TZelHoofdForm& H = Begin();
    TProefZelScherm& S = Open(SchermJaarstukken, 1);
    TfrmVitTreeView& B = Boom();
    // Enter rebuilds the screen and selects the page shown.
    B.cxTreeList1->clearSelection();
    B.FocusBoom();
    vq::processMessages();
    ASSERT_EQ(QApplication::focusWidget(), B.cxTreeList1);
    QTest::keyClick(B.cxTreeList1, Qt::Key_Return);
    vq::processMessages();
    ASSERT_NE(B.cxTreeList1->currentItem(), nullptr);
    EXPECT_EQ(B.cxTreeList1->currentItem()->text(0), "0200.00");
    // Right opens, Left closes the nearest open node among the node and its parents.
    TProefLijst L({2, 3, 4}, 10);
    Bouw(L);
    QTreeWidgetItem* R0 = NodeMetTekst(B, "R0");
    QTreeWidgetItem* R1 = NodeMetTekst(B, "R1");
    B.cxTreeList1->setCurrentItem(R0);
    ASSERT_FALSE(R0->isExpanded());
    QTest::keyClick(B.cxTreeList1, Qt::Key_Right);
    EXPECT_TRUE(R0->isExpanded());
    B.cxTreeList1->setCurrentItem(R1);
    QTest::keyClick(B.cxTreeList1, Qt::Key_Left);
    EXPECT_FALSE(R0->isExpanded());
    EXPECT_EQ(H.HuidigeSubForm.data(), &S);
}

TEST_F(BoomTest, TypingFindsACollapsedNodeWithoutRegardToCaseAndOpensItsParents) {
    Begin();
    TProefLijst L({2, 3, 4, 2}, 10);
    L.Lijst.GetTocRec(3)->Naam = "Kapitaal";
    Bouw(L);
    TfrmVitTreeView& B = Boom();
    QTreeWidgetItem* Doel = NodeMetTekst(B, "Kapitaal");
    ASSERT_NE(Doel, nullptr);
    ASSERT_FALSE(Doel->parent()->isExpanded());
    B.FocusBoom();
    vq::processMessages();
    QTest::keyClicks(B.cxTreeList1, "kap");
    EXPECT_EQ(B.cxTreeList1->currentItem(), Doel);
    EXPECT_TRUE(Doel->parent()->isExpanded());
    EXPECT_TRUE(Doel->parent()->parent()->isExpanded());
}

TEST_F(BoomTest, TheRubricColumnFillsWhatTheStatusColumnsLeave) {
    Begin();
    Open(SchermJaarstukken, 0);
    TfrmVitTreeView& B = Boom();
    ASSERT_TRUE(B.isVisible());
    const int Binnen = B.cxTreeList1->width() - 2 * B.cxTreeList1->frameWidth();
    EXPECT_EQ(B.cxTreeList1->columnWidth(0), Binnen - 24);
    B.ToonPartnerKolom(true);
    EXPECT_EQ(B.cxTreeList1->columnWidth(0), Binnen - 48);
    // More rows than fit: the scroll bar's width goes off too.
    std::vector<Int32> Veel(200, 2);
    TProefLijst L(Veel);
    Bouw(L);
    const int Balk = B.cxTreeList1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, B.cxTreeList1);
    EXPECT_EQ(B.cxTreeList1->columnWidth(0), Binnen - 48 - Balk);
}

// The main form scales the tree's font with the window (at twice the scale on a full-HD screen the font is 6
// points): each row is as high as the font with room for its descenders, and a status icon of 16 points stands
// inside its row, made smaller where the row is lower.
TEST_F(BoomTest, TheRowsFollowTheTreesFontAndTheStatusIconsStandInsideThem) {
    Begin();
    TProefLijst L({2, 2, 2});
    Bouw(L);
    QTreeWidget& T = *Boom().cxTreeList1;
    for (const int Punten : {5, 6, 7, 8, 10, 12}) {
        SCOPED_TRACE(Punten);
        QFont F = T.font();
        F.setPointSize(Punten);
        T.setFont(F);
        vq::processMessages();
        const int Tekst = QFontMetrics(F).height();
        for (int I = 0; I < T.topLevelItemCount(); ++I) {
            const QRect Rij = T.visualItemRect(T.topLevelItem(I));
            EXPECT_GE(Rij.height(), Tekst + 2);
            const QRect Cel = T.visualRect(T.indexFromItem(T.topLevelItem(I), TfrmVitTreeView::KolomAangever));
            const QRect Icoon = TfrmVitTreeView::StatusVak(Cel, QSizeF(16, 16));
            EXPECT_TRUE(Cel.adjusted(0, -1, 0, 1).contains(Icoon))
                << Icoon.y() << "+" << Icoon.height() << " in " << Cel.y() << "+" << Cel.height();
            EXPECT_EQ(Icoon.center(), Cel.center());
        }
    }
}

// At twice the scale (a high-DPI screen) the white grid lines take their own pixel only: they stood half a pixel
// over the cell's last row, which cut off the descenders of g, j and p in the rubric column.
TEST_F(BoomTest, AtTwiceTheScaleTheGridLinesLeaveTheCellsLastRowToTheText) {
    Begin();
    TProefLijst L({2, 2, 2});
    Bouw(L);
    QTreeWidget& T = *Boom().cxTreeList1;
    for (int I = 0; I < T.topLevelItemCount(); ++I) T.topLevelItem(I)->setText(0, "gjp");
    QPalette Kleuren = T.palette();
    Kleuren.setColor(QPalette::Base, QColor(0xC0, 0xD0, 0xE0));  // not the grid's white
    T.setPalette(Kleuren);
    for (const int Punten : {5, 6, 8}) {
        SCOPED_TRACE(Punten);
        QFont F = T.font();
        F.setPointSize(Punten);
        T.setFont(F);
        vq::processMessages();
        QImage Beeld(T.viewport()->size() * 2, QImage::Format_RGB32);
        Beeld.setDevicePixelRatio(2);
        T.viewport()->render(&Beeld);
        const int Tekst = QFontMetrics(F).horizontalAdvance("gjp");
        for (int I = 0; I < T.topLevelItemCount(); ++I) {
            SCOPED_TRACE(I);
            for (const int Kolom : {TfrmVitTreeView::KolomRubriek, TfrmVitTreeView::KolomAangever}) {
                const QRect Cel = T.visualRect(T.indexFromItem(T.topLevelItem(I), Kolom));
                // A device column of the cell with no text in it, and the device row above the grid's.
                const int X = 2 * (Kolom == TfrmVitTreeView::KolomRubriek ? (Cel.left() + Cel.right() + Tekst) / 2
                                                                          : Cel.left() + 2);
                const int Y = 2 * Cel.bottom();
                EXPECT_NE(Beeld.pixel(X, Y), Beeld.pixel(X, Y - 1)) << Kolom;
                EXPECT_EQ(Beeld.pixel(X, Y - 1), Beeld.pixel(X, Y - 2)) << Kolom;
                EXPECT_EQ(Beeld.pixel(X, Y), Beeld.pixel(X, Y + 1)) << Kolom;
                // The right edge likewise.
                const int Rand = 2 * Cel.right();
                const int Midden = Cel.top() + Cel.bottom();  // twice the middle row
                EXPECT_NE(Beeld.pixel(Rand, Midden), Beeld.pixel(Rand - 1, Midden)) << Kolom;
                EXPECT_EQ(Beeld.pixel(Rand - 1, Midden), Beeld.pixel(Rand - 2, Midden)) << Kolom;
            }
        }
    }
}
