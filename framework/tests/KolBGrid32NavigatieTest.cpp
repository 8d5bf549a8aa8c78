// Keys, mouse, wheel and scroll bars of the grid on a whole form.
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "framework/tests/GridHulp.h"

namespace {

struct Navigatie : GridTest, FormMetGrid {
    void NaarCel(Int32 K, Int32 R) {
        g->GaNaarCel(K, R);
        vq::processMessages();
        ASSERT_EQ(Cel(*g), std::make_pair(K, R));
    }
    QPoint Midden(Int32 K, Int32 R) { return g->CellRect(K, R + g->FixedRows()).center(); }
};

TEST_F(Navigatie, EnterOnTheLastCellLeavesForwardsFromTheFirstCell) {
    Bouw(3, 2);
    NaarCel(2, 1);
    g->Verlaten.clear();
    Toets(Qt::Key_Return);
    ASSERT_FALSE(g->Verlaten.empty());
    EXPECT_EQ(g->Verlaten.front(), std::make_pair(-1, -1));
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
    EXPECT_EQ(QApplication::focusWidget(), form->Na);
}

TEST_F(Navigatie, ShiftTabOnTheFirstCellGoesToThePreviousControl) {
    Bouw(3, 2);
    Toets(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), form->Voor);
}

struct Zet {
    std::pair<Int32, Int32> van;
    Qt::Key toets;
    Qt::KeyboardModifiers mods;
    std::pair<Int32, Int32> naar;
};

TEST_F(Navigatie, KeysWalkTheTabStops) {
    // Three columns, the middle one read-only (no tab stop), two rows.
    Bouw(3, 2, valInt, [](ProefGrid& G) { G.ZetKolomReadonly(1, true); });
    const Zet Zetten[] = {
        {{0, 0}, Qt::Key_Tab, Qt::NoModifier, {2, 0}},
        {{0, 0}, Qt::Key_Return, Qt::NoModifier, {2, 0}},
        {{0, 0}, Qt::Key_Right, Qt::NoModifier, {2, 0}},
        {{2, 0}, Qt::Key_Left, Qt::NoModifier, {0, 0}},
        {{2, 0}, Qt::Key_Tab, Qt::NoModifier, {0, 1}},
        {{0, 1}, Qt::Key_Tab, Qt::ShiftModifier, {2, 0}},
        {{2, 0}, Qt::Key_Right, Qt::NoModifier, {2, 0}},  // no running on past the row's end
        {{0, 1}, Qt::Key_Left, Qt::NoModifier, {0, 1}},
        {{0, 0}, Qt::Key_Down, Qt::NoModifier, {0, 1}},
        {{2, 1}, Qt::Key_Up, Qt::NoModifier, {2, 0}},
        {{2, 0}, Qt::Key_Home, Qt::NoModifier, {0, 0}},
        {{0, 1}, Qt::Key_End, Qt::NoModifier, {2, 1}},
        {{0, 0}, Qt::Key_End, Qt::ControlModifier, {2, 1}},
        {{2, 1}, Qt::Key_Home, Qt::ControlModifier, {0, 0}},
        {{0, 1}, Qt::Key_PageUp, Qt::NoModifier, {0, 1}},  // the pages do not move the cursor
        {{0, 0}, Qt::Key_PageDown, Qt::NoModifier, {0, 0}},
    };
    for (const auto& Z : Zetten) {
        NaarCel(Z.van.first, Z.van.second);
        Toets(Z.toets, Z.mods);
        EXPECT_EQ(Cel(*g), Z.naar) << Z.van.first << "," << Z.van.second << " key " << Z.toets;
        EXPECT_EQ(form->activeControl(), g);
    }
}

TEST_F(Navigatie, WithDoorgaandeCursorLeftAndRightRunOnPastTheEnds) {
    Bouw(3, 2, valInt, [](ProefGrid& G) { G.DoorgaandeCursor = true; });
    NaarCel(2, 0);
    Toets(Qt::Key_Right);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 1));
    Toets(Qt::Key_Left);
    EXPECT_EQ(Cel(*g), std::make_pair(2, 0));
    NaarCel(2, 1);
    Toets(Qt::Key_Right);  // from the last cell: out of the grid
    EXPECT_EQ(QApplication::focusWidget(), form->Na);
}

TEST_F(Navigatie, UpOnTheFirstRowAndDownOnTheLastLeaveTheGrid) {
    Bouw(2, 2);
    NaarCel(1, 0);
    Toets(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), form->Voor);
    EXPECT_EQ(LaatsteVerlaatRichting, 2);
    // Reached forwards (as an own control before it reports when it is left forwards): the first row.
    LaatsteVerlaatRichting = 1;
    Toets(Qt::Key_Tab);
    EXPECT_EQ(form->activeControl(), g);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
    EXPECT_EQ(LaatsteVerlaatRichting, 0);
    NaarCel(1, 1);
    Toets(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), form->Na);
    EXPECT_EQ(LaatsteVerlaatRichting, 1);
    LaatsteVerlaatRichting = 2;  // reached backwards: the last row
    Toets(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(form->activeControl(), g);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 1));
}

TEST_F(Navigatie, ARefusedLeaveKeepsTheFocusAndTheCursor) {
    Bouw(3, 2);
    NaarCel(2, 1);
    g->Weiger = 10;
    LaatsteVerlaatRichting = 1;
    Toets(Qt::Key_Return);
    EXPECT_EQ(form->activeControl(), g);
    EXPECT_EQ(QApplication::focusWidget(), g->InplaceEditor());
    EXPECT_EQ(Cel(*g), std::make_pair(2, 1));
    EXPECT_EQ(LaatsteVerlaatRichting, 0);
    g->Weiger = 0;
}

TEST_F(Navigatie, AMouseClickMovesTheCursorAndCommitsTheCellLeftOnRelease) {
    Bouw(3, 2);
    Typ("12");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Midden(2, 1));
    vq::processMessages();
    EXPECT_EQ(getallen[0], 12);
    EXPECT_EQ(Cel(*g), std::make_pair(2, 1));
    EXPECT_EQ(g->Tekst(0, 0), "12");
    EXPECT_EQ(QApplication::focusWidget(), g->InplaceEditor());
}

TEST_F(Navigatie, APressOnAReadOnlyColumnBeepsAndChangesNothing) {
    Bouw(3, 1, valInt, [](ProefGrid& G) { G.ZetKolomReadonly(1, true); });
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Midden(1, 0));
    vq::processMessages();
    EXPECT_EQ(NieuweBeeps(), 1);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
    g->SetActief(false);  // an inactive grid refuses every press
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Midden(2, 0));
    EXPECT_EQ(NieuweBeeps(), 2);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
}

// A cell closed in an open column (a figure the program makes on a row whose other cells are typed) is passed
// as a column without tab stop is: by the walk, the arrows and the wheel. A press on it beeps and moves
// nothing, going to it by message moves nothing, and the mouse shows over it that it takes no input.
TEST_F(Navigatie, TheCursorPassesAClosedCell) {
    // Two columns of four rows; the second column's cell of the second row is closed.
    Bouw(2, 4, valInt, [](ProefGrid& G) { G.ZetCelGesloten(1, 1, true); });
    const Zet Zetten[] = {
        {{1, 0}, Qt::Key_Down, Qt::NoModifier, {1, 2}},
        {{1, 2}, Qt::Key_Up, Qt::NoModifier, {1, 0}},
        {{0, 1}, Qt::Key_Tab, Qt::NoModifier, {0, 2}},
        {{0, 1}, Qt::Key_Return, Qt::NoModifier, {0, 2}},
        {{0, 2}, Qt::Key_Tab, Qt::ShiftModifier, {0, 1}},
        {{0, 1}, Qt::Key_End, Qt::NoModifier, {0, 2}},  // the row's last cell is closed: the walk goes on
    };
    for (const auto& Z : Zetten) {
        NaarCel(Z.van.first, Z.van.second);
        Toets(Z.toets, Z.mods);
        EXPECT_EQ(Cel(*g), Z.naar) << Z.van.first << "," << Z.van.second << " key " << Z.toets;
    }
    const auto Wiel = [this](int Stap) {
        QWheelEvent W(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, Stap), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(g->InplaceEditor(), &W);
        vq::processMessages();
    };
    NaarCel(1, 0);
    Wiel(-120);
    EXPECT_EQ(Cel(*g), std::make_pair(1, 2));
    Wiel(120);
    EXPECT_EQ(Cel(*g), std::make_pair(1, 0));

    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Midden(1, 1));
    vq::processMessages();
    EXPECT_EQ(NieuweBeeps(), 1);
    EXPECT_EQ(Cel(*g), std::make_pair(1, 0));
    g->GaNaarCel(1, 1);
    vq::processMessages();
    EXPECT_EQ(Cel(*g), std::make_pair(1, 0));
    // The moves go to the grid alone: the screen's pointer stays where it is for the tests after this one.
    const auto Beweeg = [this](QPoint P) {
        QMouseEvent M(QEvent::MouseMove, P, g->viewport()->mapToGlobal(P), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(g->viewport(), &M);
        return g->viewport()->cursor().shape();
    };
    EXPECT_EQ(Beweeg(Midden(1, 1)), Qt::ForbiddenCursor);
    EXPECT_EQ(Beweeg(Midden(1, 2)), Qt::ArrowCursor);
}

TEST_F(Navigatie, ARightClickMovesTheCursorFirst) {
    Bouw(3, 2);
    std::pair<Int32, Int32> BijMenu{-1, -1};
    struct Filter : QObject {
        std::function<void()> bij;
        bool eventFilter(QObject*, QEvent* E) override {
            if (E->type() == QEvent::ContextMenu && bij) bij();
            return false;
        }
    } F;
    F.bij = [&] { BijMenu = Cel(*g); };
    g->viewport()->installEventFilter(&F);
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, Midden(2, 1));
    QContextMenuEvent Menu(QContextMenuEvent::Mouse, Midden(2, 1), g->viewport()->mapToGlobal(Midden(2, 1)));
    QApplication::sendEvent(g->viewport(), &Menu);
    EXPECT_EQ(Cel(*g), std::make_pair(2, 1));
    EXPECT_EQ(BijMenu, std::make_pair(2, 1));
    g->viewport()->removeEventFilter(&F);
}

TEST_F(Navigatie, TheWheelStoresTheCellItLeaves) {
    Bouw(1, 3);
    Typ("7");
    QWheelEvent Omlaag(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->InplaceEditor(), &Omlaag);
    vq::processMessages();
    EXPECT_EQ(Cel(*g), std::make_pair(0, 1));
    EXPECT_EQ(getallen[0], 7);  // not dropped by the move
    QWheelEvent Omhoog(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(g->InplaceEditor(), &Omhoog);
    QApplication::sendEvent(g->InplaceEditor(), &Omhoog);  // not above the first data row
    vq::processMessages();
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
}

TEST_F(Navigatie, ThreeHundredRowsScrollAndTheThumbActsOnRelease) {
    Bouw(1, 300, valInt, [](ProefGrid& G) { G.ZetRijen(300, 10); });
    EXPECT_EQ(g->ScrollBars(), ssVertical);
    QScrollBar* Balk = g->verticalScrollBar();
    g->GaNaarCel(0, 299);
    EXPECT_EQ(g->TopLeft().Y, 290);  // the last row is the last fully shown one
    EXPECT_EQ(Balk->value(), 290);
    EXPECT_FALSE(g->CellRect(0, 299).isEmpty());
    Balk->setSliderDown(true);
    Balk->setSliderPosition(40);
    EXPECT_EQ(g->TopLeft().Y, 290);  // not while the thumb is dragged
    Balk->setSliderDown(false);
    EXPECT_EQ(g->TopLeft().Y, 40);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 299));  // the scroll bar moves the view, not the cursor
}

TEST_F(Navigatie, KeysOnTheGridItselfMoveTheCursorNotTheView) {
    Bouw(1, 300, valInt, [](ProefGrid& G) { G.ZetRijen(300, 10); });
    g->InplaceEditor()->Verberg();  // the grid itself has the focus
    ASSERT_EQ(QApplication::focusWidget(), g);
    QTest::keyClick(g, Qt::Key_PageDown);
    QTest::keyClick(g, Qt::Key_Down);
    vq::processMessages();
    EXPECT_EQ(g->TopLeft().Y, 0);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 1));
}

TEST_F(Navigatie, ABlockedGridTakesNoFocus) {
    Bouw(2, 1, valInt, [](ProefGrid& G) {
        G.ZetKolomReadonly(0, true);
        G.ZetKolomReadonly(1, true);
    });
    EXPECT_TRUE(g->Geblokkeerd());
    EXPECT_FALSE(g->KanFocus());
    EXPECT_NE(QApplication::focusWidget(), g->InplaceEditor());
    EXPECT_EQ(QApplication::focusWidget(), form->DummyKnop);
}

}  // namespace
