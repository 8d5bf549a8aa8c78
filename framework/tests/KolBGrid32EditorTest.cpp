// The in-place editor: filling, the keys it keeps or passes on, the calculator keys, the clipboard and
// undo hooks, and the write-back on every change.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QTimer>

#include "framework/tests/GridHulp.h"
#include "platform/qt/Form.h"

namespace {

struct Editor : GridTest, FormMetGrid {
    TVitInplaceEdit* ed() { return g->InplaceEditor(); }
    // A grid of two columns with 123 in the second cell; the cursor moved there by Tab, so the cell is clean.
    void MetWaarde(bool Overschrijven) {
        Bouw(2, 2);
        Getal(1, 0) = 123;
        form->Herbouw();
        vq::processMessages();
        g->OverwriteMode = Overschrijven;
        Toets(Qt::Key_Tab);
        ASSERT_EQ(Cel(*g), std::make_pair(1, 0));
    }
};

TEST_F(Editor, OverwriteModeSelectsTheWholeTextOnEntry) {
    MetWaarde(true);
    EXPECT_EQ(ed()->text(), "123");
    EXPECT_EQ(ed()->selectedText(), "123");
    Typ("9");
    EXPECT_EQ(ed()->text(), "9");
}

// Entering a filled date cell selects its text, also without the overwrite mode, so that a date typed over
// it replaces it (a whole date takes no more characters); other cells do so only in the overwrite mode.
TEST_F(Editor, TypingOverAFilledDateCellReplacesItsDate) {
    struct Geval {
        TvalType Soort;
        bool Overschrijven;
        const char* Oud;
        const char* Getypt;
        const char* Nieuw;
    };
    const Geval Gevallen[] = {
        {valDatumEE, false, "15061970", "01012000", "01012000"},
        {valDatum, false, "150670", "010100", "010100"},
        {valDatumEE, true, "15061970", "01012000", "01012000"},
        {valTekst, true, "Jansen", "Smit", "Smit"},
        {valTekst, false, "Jansen", "s", "Jansens"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Oud) + (G.Overschrijven ? " overschrijven" : ""));
        Bouw(2, 2, G.Soort);
        TekstVar(1, 0) = G.Oud;
        form->Herbouw();
        vq::processMessages();
        g->OverwriteMode = G.Overschrijven;
        Toets(Qt::Key_Tab);
        ASSERT_EQ(Cel(*g), std::make_pair(1, 0));
        ASSERT_FALSE(ed()->text().isEmpty());
        const bool Selectie = G.Overschrijven || G.Soort != valTekst;
        EXPECT_EQ(ed()->selectedText(), Selectie ? ed()->text() : QString());
        Typ(G.Getypt);
        EXPECT_EQ(vq::ansi(ed()->text()), G.Nieuw);
    }
}

// The current cell of a grid that turns read-only while the cursor stands in it keeps showing its value:
// the editor goes, the grid paints the cell.
TEST_F(Editor, AFocusedCellThatTurnsReadOnlyStillShowsItsValue) {
    MetWaarde(false);
    ASSERT_TRUE(ed()->isVisible());
    g->ZetAlleenLezen(true);
    vq::processMessages();
    EXPECT_FALSE(ed()->isVisible());
    QImage Beeld(g->viewport()->size(), QImage::Format_RGB32);
    g->viewport()->render(&Beeld);
    const QRect Vak = g->CellRect(1, g->FixedRows()).adjusted(1, 1, -1, -1);
    const QRgb Achter = vq::toQColor(g->ReadOnlyColor()).rgb();
    int Inkt = 0;
    for (int Y = Vak.top(); Y <= Vak.bottom(); ++Y)
        for (int X = Vak.left(); X <= Vak.right(); ++X)
            if (Beeld.pixel(X, Y) != Achter) ++Inkt;
    EXPECT_GT(Inkt, 5);
}

// A date cell entered with a mouse click is selected as on Tab: the date typed replaces it, also when
// the click lands on the cell the grid's cursor already stands in while the focus was elsewhere.
TEST_F(Editor, ADateCellClickedIsTypedOverAsOnTab) {
    for (bool Daar : {false, true}) {
        SCOPED_TRACE(Daar ? "in the current cell" : "from another cell");
        Bouw(2, 2, valDatumEE);
        TekstVar(1, 0) = "15061970";
        form->Herbouw();
        vq::processMessages();
        if (Daar) {
            Toets(Qt::Key_Tab);
            ASSERT_EQ(Cel(*g), std::make_pair(1, 0));
            ed()->clearFocus();
            vq::processMessages();
        }
        const QRect Vak = g->CellRect(1, g->FixedRows());
        QWidget* Doel = ed() && ed()->isVisible() && ed()->geometry().contains(Vak.center()) ? static_cast<QWidget*>(ed())
                                                                                            : g->viewport();
        QTest::mouseClick(Doel, Qt::LeftButton, {}, Doel == g->viewport() ? Vak.center() : ed()->rect().center());
        vq::processMessages();
        ASSERT_EQ(Cel(*g), std::make_pair(1, 0));
        EXPECT_EQ(ed()->selectedText(), ed()->text());
        Typ("01012000");
        EXPECT_EQ(vq::ansi(ed()->text()), "01012000");
    }
}

// An empty date cell opens with the caret, as any cell.
TEST_F(Editor, AnEmptyDateCellOpensWithoutSelection) {
    Bouw(2, 2, valDatumEE);
    Toets(Qt::Key_Tab);
    EXPECT_FALSE(ed()->hasSelectedText());
    Typ("01012000");
    EXPECT_EQ(vq::ansi(ed()->text()), "01012000");
}

TEST_F(Editor, WithoutOverwriteModeTheCaretStandsAfterTheText) {
    MetWaarde(false);
    EXPECT_FALSE(ed()->hasSelectedText());
    EXPECT_EQ(ed()->cursorPosition(), 3);
    Typ("9");
    EXPECT_EQ(ed()->text(), "1239");
}

TEST_F(Editor, EveryChangeIsWrittenBackAtOnce) {
    Bouw(1, 2);
    Typ("4");
    EXPECT_EQ(g->GetCel(0, 0), "4");
    Typ("5");
    EXPECT_EQ(g->GetCel(0, 0), "45");
    Toets(Qt::Key_Backspace);
    EXPECT_EQ(g->GetCel(0, 0), "4");
}

TEST_F(Editor, EnterMovesOnAndLeavesTheEditorShown) {
    Bouw(1, 2);
    Toets(Qt::Key_Return);
    EXPECT_EQ(Cel(*g), std::make_pair(0, 1));
    EXPECT_TRUE(ed()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ed());
}

TEST_F(Editor, WithTheWholeTextSelectedLeftStaysInTheEditorOnce) {
    MetWaarde(true);
    Toets(Qt::Key_Left);  // collapses the selection
    EXPECT_EQ(Cel(*g), std::make_pair(1, 0));
    EXPECT_FALSE(ed()->hasSelectedText());
    EXPECT_EQ(ed()->cursorPosition(), 0);
    Toets(Qt::Key_Left);  // at the left end: the previous cell
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
}

TEST_F(Editor, RightAndEndAtTheRightEndPassToTheGrid) {
    Bouw(3, 1);
    Typ("12");
    Toets(Qt::Key_Left);
    Toets(Qt::Key_Right);  // caret inside: stays
    EXPECT_EQ(Cel(*g), std::make_pair(0, 0));
    Toets(Qt::Key_Right);  // at the end
    EXPECT_EQ(Cel(*g), std::make_pair(1, 0));
    Typ("3");
    Toets(Qt::Key_Home);
    Toets(Qt::Key_End);  // the caret moved inside the editor only
    EXPECT_EQ(Cel(*g), std::make_pair(1, 0));
    Toets(Qt::Key_End);  // at the right end: to the last column
    EXPECT_EQ(Cel(*g), std::make_pair(2, 0));
}

TEST_F(Editor, AReadOnlyCellTakesNoChangeButCopies) {
    struct Geval {
        Qt::Key toets;
        Qt::KeyboardModifiers mods;
    };
    const Geval Gevallen[] = {{Qt::Key_5, Qt::NoModifier},        {Qt::Key_Backspace, Qt::NoModifier},
                              {Qt::Key_Delete, Qt::NoModifier},   {Qt::Key_V, Qt::ControlModifier},
                              {Qt::Key_X, Qt::ControlModifier},   {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto& G : Gevallen) {
        MetWaarde(false);
        g->ZetKolomReadonly(1, true);  // the cursor stands in it
        g->InvalidateEditor();
        ASSERT_EQ(g->GetEditLimit(), -1);
        ASSERT_FALSE(g->CanEditModify());
        QApplication::clipboard()->setText("77");
        Toets(G.toets, G.mods);
        EXPECT_EQ(g->GetCel(1, 0), "123") << G.toets;
        EXPECT_EQ(Getal(1, 0), 123);
    }
    MetWaarde(false);
    g->ZetKolomReadonly(1, true);
    g->InvalidateEditor();
    ed()->selectAll();
    Toets(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "123");
}

// A calculator that records how it was started and closes with OK.
class ProefRekenmachine : public vq::Form, public IRekenmachine {
public:
    explicit ProefRekenmachine(QWidget* Eigenaar) : vq::Form(nullptr) { Q_UNUSED(Eigenaar); }
    inline static QWidget* Doel = nullptr;
    inline static char Operator = 0;
    inline static AnsiString Waarde;
    inline static int Geopend = 0;
    void ZetPlakDoel(QWidget* D) override { Doel = D; }
    void StartMetWaarde(char O, const AnsiString& W) override {
        Operator = O;
        Waarde = W;
        ++Geopend;
    }
    void doShow() override {
        QTimer::singleShot(0, this, [this] { setModalResult(vq::mr::Ok); });
    }
};

struct Rekenen : Editor {
    void SetUp() override {
        Editor::SetUp();
        ProefRekenmachine::Geopend = 0;
        ProefRekenmachine::Doel = nullptr;
        ZetRekenmachineFabriek([](QWidget* E) { return std::make_unique<ProefRekenmachine>(E); });
    }
    void TearDown() override {
        ZetRekenmachineFabriek({});
        Editor::TearDown();
    }
};

TEST_F(Rekenen, AnOperatorInANumericCellOpensTheCalculator) {
    MetWaarde(false);
    Typ("+");
    EXPECT_EQ(ProefRekenmachine::Geopend, 1);
    EXPECT_EQ(ProefRekenmachine::Operator, '+');
    EXPECT_EQ(ProefRekenmachine::Waarde, "123");
    EXPECT_EQ(ProefRekenmachine::Doel, g);
    EXPECT_EQ(ed()->text(), "");  // closed with OK
}

TEST_F(Rekenen, AMinusAtTheStartIsASignOnce) {
    Bouw(1, 1);
    Typ("-");
    EXPECT_EQ(ProefRekenmachine::Geopend, 0);
    EXPECT_EQ(ed()->text(), "-");
    Typ("5");
    ed()->setCursorPosition(0);
    Typ("-");  // the text holds a minus already
    EXPECT_EQ(ProefRekenmachine::Geopend, 1);
    EXPECT_EQ(ProefRekenmachine::Operator, '-');
    EXPECT_EQ(ProefRekenmachine::Waarde, "-5");
}

TEST_F(Rekenen, TextColumnsHaveNoCalculatorKeys) {
    Bouw(1, 1, valTekst);
    Typ("a+b");
    EXPECT_EQ(ProefRekenmachine::Geopend, 0);
    EXPECT_EQ(ed()->text(), "a+b");
}

TEST_F(Editor, ShiftF10OpensTheMenuAfterTheText) {
    Bouw(1, 1);
    Typ("1234");
    QPoint Plek;
    struct Filter : QObject {
        QPoint* plek;
        bool eventFilter(QObject*, QEvent* E) override {
            if (E->type() == QEvent::ContextMenu) *plek = static_cast<QContextMenuEvent*>(E)->pos();
            return false;
        }
    } F;
    F.plek = &Plek;
    g->viewport()->installEventFilter(&F);
    Toets(Qt::Key_F10, Qt::ShiftModifier);
    g->viewport()->removeEventFilter(&F);
    // (4 + 1) x 7 = 35 pixels right of the editor's left edge, two thirds down its height.
    EXPECT_EQ(Plek, ed()->geometry().topLeft() + QPoint(35, ed()->height() * 2 / 3));
}

TEST_F(Editor, CanUndoIsAnsweredByTheGrid) {
    Bouw(1, 1);
    vq::component(g).hooks.onMessage = [](vq::Message& M) {
        if (M.msg != vq::msg::EM_CANUNDO) return false;
        *reinterpret_cast<std::int16_t*>(M.lParam) = 1;
        M.result = 1;
        return true;
    };
    std::int16_t Vlag = 0;
    vq::sendMessage(ed(), vq::msg::EM_CANUNDO, 0, reinterpret_cast<std::intptr_t>(&Vlag));
    EXPECT_EQ(Vlag, 1);
    vq::component(g).hooks.onMessage = {};
}

TEST_F(Editor, TheClipboardMessagesReachTheGridsHooks) {
    struct Haak : ProefGrid {
        using ProefGrid::ProefGrid;
        std::vector<std::string> log;
        bool BijPlakken() override { return log.push_back("plak"), true; }
        bool BijKopieren() override { return log.push_back("kopieer"), true; }
        bool BijKnippen() override { return log.push_back("knip"), true; }
        bool BijHerstellen() override { return log.push_back("herstel"), true; }
    };
    Haak* H = nullptr;
    Int32 A = 0;
    auto F = CreeerForm<TTestForm>([&](TTestForm& T) { H = T.Nieuw<Haak>(); },
                                   [&](TTestForm&) { KoppelGridCelGetal(0, 0, *H, A); });
    ToonActief(*F);
    Typ("12");
    Toets(Qt::Key_V, Qt::ControlModifier);
    Toets(Qt::Key_C, Qt::ControlModifier);
    Toets(Qt::Key_X, Qt::ControlModifier);
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(H->log, (std::vector<std::string>{"plak", "kopieer", "knip", "herstel"}));
    EXPECT_EQ(H->InplaceEditor()->text(), "12");
    HuidigForm = nullptr;
}

TEST_F(Editor, ACharacterTypedOnTheGridItselfIsReplayedInTheEditor) {
    Bouw(1, 1);
    Typ("1");
    ed()->Verberg();  // the grid itself has the focus now
    ASSERT_EQ(QApplication::focusWidget(), g);
    QTest::keyClick(g, '2');
    vq::processMessages();
    EXPECT_EQ(QApplication::focusWidget(), ed());
    EXPECT_EQ(ed()->text(), "12");
}

}  // namespace
