// The column grid's editing commands: the undo list, pasting values and blocks, the row and block
// commands, conversions and insertions, driven by real keys on the test form.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <functional>
#include <memory>
#include <tuple>

#include "framework/KolSGrid32.h"
#include "framework/tests/GridHulp.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/tests/ModalDriver.h"
#include "platform/rt/DateTime.h"

namespace {

// A grid that makes room for a row at the end when asked, as the card box does, or adds none.
class RijenGrid : public ProefGrid {
public:
    using ProefGrid::ProefGrid;
    bool Toevoegen = true;
    int Gevraagd = 0;
    void RijToevoegen() override {
        ++Gevraagd;
        if (Toevoegen) SetRijCount(RijCount() + 1);
    }
};

struct Bewerken : GridTest, FormMetGrid {
    rt::Clock vorigeKlok;
    void SetUp() override {
        GridTest::SetUp();
        // Every test runs on Saturday 15 February 2020.
        vorigeKlok = rt::setClock([] { return rt::encodeDate(2020, 2, 15) + 0.5; });
        QApplication::clipboard()->clear();
    }
    void TearDown() override {
        rt::setClock(vorigeKlok);
        GridTest::TearDown();
    }
    static TUndoList& Undo() { return *UndoLijst(); }
    TVitInplaceEdit* ed() { return g->InplaceEditor(); }
    // The numbers of a 2 x 2 grid through the binding list, shown again.
    void Getallen(Int32 A, Int32 B, Int32 C, Int32 D) {
        getallen = {A, B, C, D};
        form->Herbouw();
        vq::processMessages();
    }
    // The numbers of a 2 x 3 grid, shown again.
    void Getallen6(std::vector<Int32> G) {
        getallen = std::move(G);
        form->Herbouw();
        vq::processMessages();
    }
    void Teksten(std::vector<AnsiString> T) {
        teksten = std::move(T);
        form->Herbouw();
        vq::processMessages();
    }
    std::vector<AnsiString> Cellen() const {
        std::vector<AnsiString> R;
        for (Int32 Rij = 0; Rij < g->RijCount(); ++Rij)
            for (Int32 K = 0; K < g->KolomCount(); ++K) R.push_back(g->Tekst(K, Rij));
        return R;
    }
};

// ---- the undo list

TEST_F(Bewerken, TheUndoListKeepsTheLast20Records) {
    Bouw(1, 1);
    TUndoList& L = Undo();
    for (int I = 1; I <= 21; ++I) L.VoegToe({g, 0, 0, std::to_string(I) + "\r\n", {}});
    EXPECT_EQ(L.Count(), 20);
    EXPECT_EQ(L.HaalLaatste().Tekst, "21\r\n");
    for (int I = 0; I < 18; ++I) L.HaalLaatste();
    EXPECT_EQ(L.HaalLaatste().Tekst, "2\r\n");  // the first record was pushed out
    EXPECT_EQ(L.Count(), 0);
    EXPECT_FALSE(L.HaalLaatste().Grid);
}

TEST_F(Bewerken, OnlyTheFirstChangeOfAFilledCellMakesARecord) {
    Bouw(1, 2);
    Typ("5");  // an empty cell: no record
    EXPECT_EQ(Undo().Count(), 0);
    Toets(Qt::Key_Tab);
    Toets(Qt::Key_Tab, Qt::ShiftModifier);  // back into the cell that holds 5
    Typ("6");
    Typ("7");
    ASSERT_EQ(Undo().Count(), 1);
    const TUndoInfo R = Undo().Laatste();
    EXPECT_EQ(R.Grid, g);
    EXPECT_EQ(R.Kolom, 0);
    EXPECT_EQ(R.Rij, 0);
    // The cell as it was when the cursor came in: the recalculation of the Tab had shown it in display form.
    EXPECT_EQ(rt::trim(R.Tekst.substr(0, R.Tekst.size() - 2)), "5");
    EXPECT_EQ(R.Tekst.substr(R.Tekst.size() - 2), "\r\n");
    std::int16_t Vlag = 0;
    vq::sendMessage(ed(), vq::msg::EM_CANUNDO, 0, reinterpret_cast<std::intptr_t>(&Vlag));
    EXPECT_EQ(Vlag, 1);
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(getallen[0], 5);
    EXPECT_EQ(g->Tekst(0, 0), "5");
    Vlag = 1;
    vq::sendMessage(ed(), vq::msg::EM_CANUNDO, 0, reinterpret_cast<std::intptr_t>(&Vlag));
    EXPECT_EQ(Vlag, 0);
}

TEST_F(Bewerken, CtrlZWithAnEmptyListBeepsAndTheEditorUndoes) {
    Bouw(1, 1);
    Typ("12");
    ASSERT_EQ(Undo().Count(), 0);
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(NieuweBeeps(), 1);
    EXPECT_EQ(ed()->text(), "");  // the edit control's own undo of the typing
}

TEST_F(Bewerken, ARecordOfAGridOnAClosedDialogIsDropped) {
    Bouw(1, 1);
    {
        // A dialog with a grid whose filled cell is changed: its record goes onto the one list.
        Int32 Waarde = 40;
        ProefGrid* D = nullptr;
        auto Dialoog = CreeerForm<TTestForm>([&](TTestForm& F) { D = F.Nieuw<ProefGrid>(); },
                                             [&](TTestForm&) { KoppelGridCelGetal(0, 0, *D, Waarde); });
        ToonActief(*Dialoog);
        Dialoog->Herbouw();
        vq::processMessages();
        Typ("1");
        ASSERT_EQ(Undo().Count(), 1);
        ASSERT_EQ(Undo().Laatste().Grid, D);
    }  // the dialog closes; the list is emptied only at the next screen build
    HuidigForm = form.get();
    ToonActief(*form);
    EXPECT_EQ(Undo().Count(), 0);
    Typ("12");
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(NieuweBeeps(), 1);
    EXPECT_EQ(ed()->text(), "");
    g->Popup()->BijPopup();
    EXPECT_FALSE(g->Popup()->Item(0)->isEnabled());
}

TEST_F(Bewerken, UndoOfARecordInRow280OfAnotherGridGoesBackThere) {
    Int32 Boven = 0;
    std::vector<AnsiString> Lang(300);
    ProefGrid* A = nullptr;
    ProefGrid* B = nullptr;
    form = CreeerForm<TTestForm>(
        [&](TTestForm& F) {
            A = F.Nieuw<ProefGrid>();
            A->move(10, 10);
            Kolommen(*A, 1, 1);
            B = F.Nieuw<ProefGrid>();
            B->move(10, 60);
            Kolommen(*B, 1, 300, valTekst);
            B->SetRijCountShow(5);
        },
        [&](TTestForm&) {
            KoppelGridCelGetal(0, 0, *A, Boven);
            for (Int32 R = 0; R < 300; ++R) KoppelGridCelTekst(0, R, *B, 40, Lang[static_cast<std::size_t>(R)]);
        });
    Lang[280] = "oud";
    ToonActief(*form);
    form->Herbouw();
    vq::processMessages();
    B->SetFocus();
    B->GaNaarCel(0, 280);
    vq::processMessages();
    ASSERT_EQ(Cel(*B), std::make_pair(0, 280));
    Typ("x");  // the first change of the filled cell: its record
    A->SetFocus();
    vq::processMessages();
    ASSERT_EQ(Lang[280], "oudx");
    ASSERT_EQ(QApplication::focusWidget(), A->InplaceEditor());
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lang[280], "oud");
    EXPECT_EQ(B->Tekst(0, 280), "oud");
    EXPECT_EQ(Cel(*B), std::make_pair(0, 280));
    EXPECT_EQ(QApplication::focusWidget(), B->InplaceEditor());
    EXPECT_EQ(Undo().Count(), 0);
}

// ---- pasting

TEST_F(Bewerken, ABlockFillsFourCellsWithOneRecalculationAndOneUndo) {
    Bouw(2, 2);
    Getallen(10, 20, 30, 40);
    vq::setClipboardText("1\t2\r\n3\t4\r\n");
    const int Voor = form->Berekeningen;
    Toets(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(getallen, (std::vector<Int32>{1, 2, 3, 4}));
    EXPECT_EQ(Cellen(), (std::vector<AnsiString>{"1", "2", "3", "4"}));
    EXPECT_EQ(form->Berekeningen - Voor, 1);
    EXPECT_EQ(Undo().Count(), 1);
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(getallen, (std::vector<Int32>{10, 20, 30, 40}));
    EXPECT_EQ(Cellen(), (std::vector<AnsiString>{"10", "20", "30", "40"}));
    EXPECT_EQ(Undo().Count(), 0);
}

TEST_F(Bewerken, ABlockPastTheGridDropsTheSurplusSilently) {
    Bouw(2, 2);
    Getallen(10, 20, 30, 40);
    g->GaNaarCel(1, 1);
    vq::processMessages();
    vq::setClipboardText("5\t6\r\n7\t8\r\n");
    Toets(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(getallen, (std::vector<Int32>{10, 20, 30, 5}));
    EXPECT_TRUE(meldingen.empty());
}

TEST_F(Bewerken, AFailedPieceKeepsItsCellAndTheLastMessageComesOnce) {
    Bouw(2, 1, valDatumEE);
    Teksten({"01012020", "02022020"});
    vq::setClipboardText("32132020\t31122020\r\n");
    Toets(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(teksten, (std::vector<AnsiString>{"01012020", "31122020"}));
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].soort, mtWarning);
}

TEST_F(Bewerken, OneValueGoesIntoTheEditorCleanedByKind) {
    struct Geval {
        TvalType soort;
        const char* klembord;
        const char* cel;
    };
    const Geval Gevallen[] = {
        {valTekst, "Caf\xE9", "Cafe"},       // an accented letter is folded, as typed there
        {valTekstMetAcc, "Caf\xE9", "Caf\xE9"},  // and kept where typing keeps it
        {valInt, "\x80 1.234", "1234"},     // separators and a currency sign go
        {valTekst, "a\x01" "b", "ab"},       // control characters go
    };
    for (const auto& G : Gevallen) {
        Bouw(1, 1, G.soort);
        vq::setClipboardText(G.klembord);
        Toets(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(g->Tekst(0, 0), G.cel) << G.klembord;
    }
    Bouw(1, 1, valTekst);
    Typ("ab");
    ed()->setSelection(0, 1);
    vq::setClipboardText("xy");
    Toets(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(teksten[0], "xyb");  // the selection is replaced and the value stored
    EXPECT_EQ(ed()->text(), "xyb");
}

TEST_F(Bewerken, BadClipboardTextIsFilteredAndCutPerCell) {
    struct Geval {
        std::string tekst;
        std::vector<Int32> getallen;
    };
    const Geval Gevallen[] = {
        {std::string("1\0" "2\t3", 5), {1, 3, 9, 9}},   // a NUL ends its cell: 1 and 2 never join
        {"1\r2\t3", {1, 9, 2, 3}},                       // a lone CR ends the row; the 2 is kept
        {"1\t\t\t\r\n", {1, 0, 9, 9}},                   // trailing TABs: empty pieces, the surplus skipped
        {"\r\n\r\n\r\n9", {0, 9, 0, 9}},                  // pieces past the last row are skipped
    };
    for (const auto& G : Gevallen) {
        Bouw(2, 2);
        Getallen(9, 9, 9, 9);
        g->PlakTekst(G.tekst, true);
        EXPECT_EQ(getallen, G.getallen);
    }
    // Several MB of spreadsheet rows: the grid takes its four cells.
    Bouw(2, 2);
    std::string Groot;
    for (int I = 0; I < 400000; ++I) Groot += "1234\t5678\t9\r\n";
    ASSERT_GT(Groot.size(), 5000000u);
    vq::setClipboardText(Groot);
    Toets(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(getallen, (std::vector<Int32>{1234, 5678, 1234, 5678}));
}

// A pasted text that no rule reads as one figure is refused with the message of the check, and the cell keeps its
// figure, pasted as one value or as a piece of a block: digits that stand apart ("1,,5", "0101-3112", "12a34") would
// join into another figure, a text without a digit would empty the cell, cents in a column of whole euros would be
// nothing. A figure with its currency, its separators, blanks between thousands or an exponent reads as that figure.
TEST_F(Bewerken, APastedTextThatIsNoOneFigureIsRefusedNeverJoinedIntoAnother) {
    const std::string Fout = "U heeft het getal niet juist ingevoerd.\r\n";
    struct Geval {
        TvalType soort;
        const char* klembord;
        Int32 na;
        std::string melding;  // empty: taken
    };
    const Geval Gevallen[] = {
        {valPosInt, "1,,5", 9, Fout + "Uit \"1,,5\" is geen getal te lezen."},
        {valInt, "0101-3112", 9, Fout + "Uit \"0101-3112\" is geen getal te lezen."},
        {valInt, "12a34", 9, Fout + "Uit \"12a34\" is geen getal te lezen."},
        {valInt, "1.2.3", 9, Fout + "Uit \"1.2.3\" is geen getal te lezen."},
        {valInt, "abc", 9, Fout + "Uit \"abc\" is geen getal te lezen."},
        {valPosInt, "0,4", 9, Fout + "\"0,4\" wordt in deze kolom afgerond op 0 (geen decimalen)."},
        {valInt, "\x80 1.250,60", 1251, ""},
        {valInt, "1 250", 1250, ""},
        {valInt, "1E3", 1000, ""},
        {valInt, "-1.250", -1250, ""},
        {valInt, "12,-", 12, ""},
        {valInt, "12 euro", 12, ""},
    };
    for (const auto& G : Gevallen) {
        SCOPED_TRACE(G.klembord);
        // One value, into the editor over its selected figure.
        Bouw(1, 1, G.soort);
        getallen[0] = 9;
        form->Herbouw();
        vq::processMessages();
        meldingen.clear();
        vq::setClipboardText(G.klembord);
        Toets(Qt::Key_A, Qt::ControlModifier);
        Toets(Qt::Key_V, Qt::ControlModifier);
        Toets(Qt::Key_Return);
        EXPECT_EQ(getallen[0], G.na);
        ASSERT_EQ(meldingen.size(), G.melding.empty() ? 0u : 1u);
        if (!G.melding.empty()) {
            EXPECT_EQ(meldingen[0].tekst, G.melding);
        }
        // A piece of a block; the piece beside it is taken.
        Bouw(2, 2, G.soort);
        Getallen(9, 9, 9, 9);
        meldingen.clear();
        vq::setClipboardText(std::string(G.klembord) + "\t7\r\n");
        Toets(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(getallen, (std::vector<Int32>{G.na, 7, 9, 9})) << "a block";
        ASSERT_EQ(meldingen.size(), G.melding.empty() ? 0u : 1u) << "a block";
        if (!G.melding.empty()) {
            EXPECT_EQ(meldingen[0].tekst, G.melding) << "a block";
        }
    }
}

// A block pasted into the last row of a grid that adds rows for it (as the card box adds cards): one undo gives
// back every cell the paste changed, the rows it added included (empty again), with the variables and one
// recalculation; redo gives the block back, and undo after it the first state again.
TEST_F(Bewerken, UndoOfAPasteEmptiesTheRowsItAddedAndRedoGivesThePasteBack) {
    Bouw<RijenGrid>(2, 2, valInt);
    Getallen(1, 10, 2, 20);
    Toets(Qt::Key_Down);
    ASSERT_EQ(Cel(*g), std::make_pair(0, 1));
    vq::setClipboardText("3\t30\n4\t40\n5\t50\n");
    Toets(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(g->RijCount(), 4);
    // The variables of the added rows are the grid's cells (the card box binds its new cards so).
    EXPECT_EQ(Cellen(), (std::vector<AnsiString>{"1", "10", "3", "30", "4", "40", "5", "50"}));
    EXPECT_EQ(getallen, (std::vector<Int32>{1, 10, 3, 30}));
    ASSERT_EQ(Undo().Count(), 1);
    const int Voor = form->Berekeningen;
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cellen(), (std::vector<AnsiString>{"1", "10", "2", "20", "", "", "", ""}));
    EXPECT_EQ(getallen, (std::vector<Int32>{1, 10, 2, 20}));
    EXPECT_EQ(form->Berekeningen - Voor, 1);
    EXPECT_EQ(Undo().Count(), 0);
    const std::tuple<const char*, Qt::Key, Qt::KeyboardModifiers> Opnieuw[] = {
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& [Naam, Sleutel, Toetsen] : Opnieuw) {
        SCOPED_TRACE(Naam);
        Toets(Sleutel, Toetsen);
        EXPECT_EQ(Cellen(), (std::vector<AnsiString>{"1", "10", "3", "30", "4", "40", "5", "50"}));
        EXPECT_EQ(getallen, (std::vector<Int32>{1, 10, 3, 30}));
        Toets(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Cellen(), (std::vector<AnsiString>{"1", "10", "2", "20", "", "", "", ""}));
        EXPECT_EQ(getallen, (std::vector<Int32>{1, 10, 2, 20}));
    }
    // A new change ends the redo: the key then only beeps.
    Toets(Qt::Key_Up);
    Typ("7");
    Toets(Qt::Key_Down);
    const int Beeps = vq::beepCount();
    Toets(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(vq::beepCount() - Beeps, 1);
    EXPECT_EQ(getallen, (std::vector<Int32>{17, 10, 2, 20}));
}

TEST_F(Bewerken, AnOverflowAfterAPasteTakesThePasteBack) {
    Bouw(2, 2);
    Getallen(1, 2, 3, 4);
    const bool GewijzigdVoor = Gewijzigd;
    form->Overloop = true;  // every recalculation overflows from now on
    vq::setClipboardText("5\t6\r\n7\t8\r\n");
    Toets(Qt::Key_V, Qt::ControlModifier);
    form->Overloop = false;
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].soort, mtError);
    EXPECT_EQ(getallen, (std::vector<Int32>{1, 2, 3, 4}));
    EXPECT_EQ(Cellen(), (std::vector<AnsiString>{"1", "2", "3", "4"}));
    EXPECT_EQ(Undo().Count(), 0);
    EXPECT_EQ(Gewijzigd, GewijzigdVoor);
}

// ---- pasting what the programs of this desktop copy

namespace {

// The clipboard as another program fills it: Unicode text, with the line ends that program writes.
void Klembord(const QString& Tekst) { QApplication::clipboard()->setText(Tekst); }

// Chooses the item of the grid's cell menu (by its position), as a click on it does once the menu showed it.
void KiesMenuItem(ProefGrid& G, int Item) {
    G.Popup()->BijPopup();
    ASSERT_TRUE(G.Popup()->Item(Item)->isVisible() && G.Popup()->Item(Item)->isEnabled());
    G.Popup()->Item(Item)->trigger();
    vq::processMessages();
}

// Unicode characters typed one by one into whatever has the focus, as the keyboard gives them.
void TypUnicode(const QString& Tekst) {
    for (const char32_t U : Tekst.toUcs4()) {
        QWidget* W = QApplication::focusWidget();
        ASSERT_NE(W, nullptr);
        const Qt::Key Toets =
            U < 0x10000 ? Qt::Key(QChar(static_cast<char16_t>(U)).toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, W, Toets, QString::fromUcs4(&U, 1), Qt::NoModifier);
        vq::processMessages();
    }
}

}  // namespace

// A text editor or a spreadsheet of this desktop ends every line with LF alone, a Windows program with CR LF,
// an old Mac one with CR: each ends a row of the paste, and one at the very end adds no row. On a 2 x 2 grid
// holding 9 in every cell, pasted by Ctrl+V at the top-left cell: a column fills the two rows of its column, a
// block the two rows and columns, one cell copied from a spreadsheet ("111" and its line end) replaces the 9 as
// the figure 111 typed over it does (not 9111), and an empty line empties its row's cell. Each paste is one
// undo record, which gives the four 9s back.
TEST_F(Bewerken, EveryLineEndEndsARowOfAPaste) {
    struct Geval {
        const char* klembord;
        std::vector<Int32> na;
    };
    const Geval Gevallen[] = {
        {"111\n222", {111, 9, 222, 9}},     {"111\n222\n", {111, 9, 222, 9}},
        {"111\r222\r", {111, 9, 222, 9}},   {"111\r\n222\r\n", {111, 9, 222, 9}},
        {"1\t2\n3\t4\n", {1, 2, 3, 4}},     {"1\t2\n3\t4", {1, 2, 3, 4}},
        {"1\t2\r3\t4\r", {1, 2, 3, 4}},     {"1\t2\r\n3\t4\r\n", {1, 2, 3, 4}},
        {"111\n", {111, 9, 9, 9}},          {"111\r", {111, 9, 9, 9}},
        {"111\r\n", {111, 9, 9, 9}},        {"\n222\n", {0, 9, 222, 9}},
    };
    for (const auto& G : Gevallen) {
        SCOPED_TRACE(G.klembord);
        Bouw(2, 2);
        Getallen(9, 9, 9, 9);
        Klembord(QString::fromLatin1(G.klembord));
        Toets(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(getallen, G.na);
        EXPECT_EQ(Undo().Count(), 1);
        Toets(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(getallen, (std::vector<Int32>{9, 9, 9, 9}));
    }
}

// Every road of a paste takes the lines so: Ctrl+V, Shift+Ins and the cell menu's "&Plak".
TEST_F(Bewerken, EveryPasteRoadTakesLinesEndedByLf) {
    const std::pair<const char*, std::function<void(ProefGrid&)>> Wegen[] = {
        {"Ctrl+V", [](ProefGrid&) { Toets(Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Ins", [](ProefGrid&) { Toets(Qt::Key_Insert, Qt::ShiftModifier); }},
        {"the cell menu", [](ProefGrid& G) { KiesMenuItem(G, 2); }},  // "&Plak"
    };
    for (const auto& [Weg, Doe] : Wegen) {
        SCOPED_TRACE(Weg);
        Bouw(2, 2);
        Getallen(9, 9, 9, 9);
        Klembord("1\t2\n3\t4\n");
        Doe(*g);
        EXPECT_EQ(getallen, (std::vector<Int32>{1, 2, 3, 4}));
        EXPECT_EQ(Undo().Count(), 1);
    }
}

// A paste keeps what typing the same characters keeps, never a "?" in their place: a minus sign, a hyphen or a
// dash of a web page or a spreadsheet is "-", a special blank a blank, a wide digit a digit, a letter with a mark
// stays where the column keeps accents (ü, ë) and is folded where typing folds it, a letter the program's
// character set lacks (Polish ł, the Dutch ligature ĳ) is its plain letter. A line break inside a text pasted into
// a text cell without a row below it is a blank. A character that is none of these (an emoji) is left out and
// named once after the paste. The same characters typed give the same value, where typed marks it.
TEST_F(Bewerken, APasteKeepsWhatTypingTheSameCharactersKeeps) {
    struct Geval {
        TvalType soort;
        const char16_t* klembord;
        const char* waarde;  // the variable afterwards (a number written out)
        bool getypt;         // typing the same gives the same
        const char* melding;
    };
    const Geval Gevallen[] = {
        {valInt, u"\u2212" "500", "-500", true, nullptr},            // minus sign
        {valInt, u"\u2013" "500", "-500", false, nullptr},           // en dash (typed, the number filter refuses it)
        {valInt, u"\u2010" "500", "-500", true, nullptr},            // hyphen
        {valInt, u"1\u202F" "234", "1234", true, nullptr},           // narrow blank between thousands
        {valInt, u"\uFF11\uFF12\uFF13", "123", true, nullptr},       // wide digits
        {valTekstMetAcc, u"M\u00FCller", "M\xFCller", true, nullptr},
        {valTekstMetAcc, u"Zo\u00EB", "Zo\xEB", true, nullptr},
        {valTekst, u"M\u00FCller", "Muller", true, nullptr},         // the column folds accents, typed or pasted
        {valTekstMetAcc, u"\u0141ukasz Wa\u0142\u0119sa", "Lukasz Walesa", true, nullptr},
        {valTekstMetAcc, u"\u0132sselmeer", "IJsselmeer", true, nullptr},
        {valTekstMetAcc, u"Jansen\nde Vries", "Jansen de Vries", false, nullptr},
        {valTekstMetAcc, u"Jansen\r\nde Vries\r\n", "Jansen de Vries", false, nullptr},
        {valTekstMetAcc, u"Jan \U0001F600", "Jan", true,
         "Deze tekens kent het programma niet; ze zijn niet geplakt: U+1F600"},
        // A letter and its mark as two characters (a PDF's text, another system's file name) are one letter.
        {valTekstMetAcc, u"Mu\u0308ller", "M\xFCller", false, nullptr},
        {valTekst, u"Mu\u0308ller", "Muller", false, nullptr},
    };
    for (const auto& G : Gevallen) {
        const QString Tekst = QString::fromUtf16(G.klembord);
        SCOPED_TRACE(Tekst.toStdString());
        const auto Waarde = [&] { return G.soort == valInt ? std::to_string(getallen[0]) : teksten[0]; };
        Bouw(1, 1, G.soort);
        meldingen.clear();
        Klembord(Tekst);
        Toets(Qt::Key_V, Qt::ControlModifier);
        Toets(Qt::Key_Return);
        EXPECT_EQ(Waarde(), G.waarde);
        ASSERT_EQ(meldingen.size(), G.melding ? 1u : 0u);
        if (G.melding) {
            EXPECT_EQ(meldingen[0].tekst, G.melding);
        }
        if (!G.getypt) continue;
        Bouw(1, 1, G.soort);
        TypUnicode(Tekst);
        Toets(Qt::Key_Return);
        EXPECT_EQ(Waarde(), G.waarde) << "typed";
    }
    // With a row below, the lines of a text fill the rows, as those of figures do.
    Bouw(1, 2, valTekstMetAcc);
    Klembord("Jansen\nde Vries");
    Toets(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(teksten, (std::vector<AnsiString>{"Jansen", "de Vries"}));
}

// A paste of a great many characters the program has no form for names each distinct character once, at most
// two dozen of them and how many more: a message of a few lines, never one of millions of characters.
TEST_F(Bewerken, APasteOfManyUnknownCharactersIsNamedInAFewLines) {
    QString Veel;
    for (char32_t U = 0x4E00; U < 0x4E00 + 20000; ++U) Veel += QChar(static_cast<char16_t>(U));
    const std::pair<QString, std::string> Gevallen[] = {
        {QString(1000000, QChar(0xFFFD)), "Deze tekens kent het programma niet; ze zijn niet geplakt: U+FFFD"},
        {Veel, "Deze tekens kent het programma niet; ze zijn niet geplakt: U+4E00, U+4E01, U+4E02, U+4E03, U+4E04, "
               "U+4E05, U+4E06, U+4E07, U+4E08, U+4E09, U+4E0A, U+4E0B, U+4E0C, U+4E0D, U+4E0E, U+4E0F, U+4E10, "
               "U+4E11, U+4E12, U+4E13, U+4E14, U+4E15, U+4E16, U+4E17 en 19976 andere"},
    };
    for (const auto& [Tekst, Melding] : Gevallen) {
        Bouw(1, 1, valTekstMetAcc);
        meldingen.clear();
        Klembord(Tekst);
        Toets(Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0].tekst, Melding);
        EXPECT_EQ(teksten[0], "");
    }
}

// ---- the keys of a cell

// Ctrl+A in a cell selects its text, as in every text field of the desktop, also on a grid of several rows and
// columns such as a card box's list (where the key opened "Bewerken meerdere cellen", which BackSpace emptied
// the cell from and where the figure typed next was lost): BackSpace and 7000, or 7000 typed straight over the
// selection, and Return leave 7,000 in the cell that held 2,000.
TEST_F(Bewerken, CtrlASelectsTheCellsTextAndWhatIsTypedReplacesIt) {
    for (const bool Wissen : {true, false}) {
        SCOPED_TRACE(Wissen ? "BackSpace first" : "typed over");
        Bouw(2, 3);
        Getallen6({1, 2000, 3, 4, 5, 6});
        Toets(Qt::Key_Tab);
        ASSERT_EQ(Cel(*g), std::make_pair(1, 0));
        ed()->deselect();
        const vqtest::UnexpectedModal Venster;
        Toets(Qt::Key_A, Qt::ControlModifier);
        EXPECT_FALSE(Venster.shown());
        EXPECT_TRUE(ed()->HeleTekstGeselecteerd());
        if (Wissen) Toets(Qt::Key_Backspace);
        Typ("7000");
        Toets(Qt::Key_Return);
        EXPECT_EQ(getallen, (std::vector<Int32>{1, 7000, 3, 4, 5, 6}));
    }
}

// The keyboard's Ctrl+Z undoes copying down ("&Doorkopieren") as the cell menu's "&Ongedaan maken" does.
TEST_F(Bewerken, CtrlZUndoesCopyingDownAsTheMenusUndoDoes) {
    const std::pair<const char*, std::function<void(ProefGrid&)>> Wegen[] = {
        {"Ctrl+Z", [](ProefGrid&) { Toets(Qt::Key_Z, Qt::ControlModifier); }},
        {"the cell menu", [](ProefGrid& G) { KiesMenuItem(G, 0); }},  // "&Ongedaan maken"
    };
    for (const auto& [Weg, Doe] : Wegen) {
        SCOPED_TRACE(Weg);
        Bouw(1, 4);
        Getallen(1, 2, 3, 4);
        Toets(Qt::Key_Down);
        KiesMenuItem(*g, 17);  // "&Doorkopieren"
        ASSERT_EQ(getallen, (std::vector<Int32>{1, 2, 2, 2}));
        Doe(*g);
        EXPECT_EQ(getallen, (std::vector<Int32>{1, 2, 3, 4}));
    }
}

// ---- the middle button and the real cell menu, on an X server

// The middle button pastes the desktop's selection (what was last selected in any program) as Ctrl+V pastes the
// clipboard: through the grid's paste, with its line ends, its characters and its undo, never past them into the
// cell's edit as the text stands; and nothing into a read-only cell.
TEST_F(Bewerken, TheMiddleButtonPastesTheSelectionAsCtrlVPastesTheClipboard) {
    if (OpEigenXServer()) return;
    Bouw(2, 2);
    Getallen(9, 9, 9, 9);
    QApplication::clipboard()->setText("1\t2\n3\t4\n", QClipboard::Selection);
    MiddenKlik(ed());
    EXPECT_EQ(getallen, (std::vector<Int32>{1, 2, 3, 4}));
    EXPECT_EQ(Undo().Count(), 1);
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(getallen, (std::vector<Int32>{9, 9, 9, 9}));

    Bouw(1, 1);
    QApplication::clipboard()->setText(QString::fromUtf16(u"\u2212" "500"), QClipboard::Selection);
    MiddenKlik(ed());
    Toets(Qt::Key_Return);
    EXPECT_EQ(getallen[0], -500);

    Bouw(1, 1, valTekstMetAcc);
    QApplication::clipboard()->setText(QString::fromUtf16(u"M\u00FCller\n"), QClipboard::Selection);
    MiddenKlik(ed());
    EXPECT_EQ(teksten[0], "M\xFCller");
}

// Copying down chosen in the cell menu the user opens (a right click on the cell), then Ctrl+Z: the keys are the
// cell's again once the menu closed.
TEST_F(Bewerken, CtrlZAfterCopyingDownFromTheOpenedCellMenuUndoesIt) {
    if (OpEigenXServer()) return;
    Bouw(1, 4);
    Getallen(1, 2, 3, 4);
    Toets(Qt::Key_Down);
    const QPoint Punt = g->CellRect(0, 1).center();
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, Punt);
    vq::processMessages();
    TKolomPopUp* Menu = g->Popup();
    if (!Menu->isVisible()) {
        // The platform gives the menu event after the press.
        QContextMenuEvent E(QContextMenuEvent::Mouse, Punt, g->viewport()->mapToGlobal(Punt));
        QCoreApplication::sendEvent(g->viewport(), &E);
    }
    ASSERT_TRUE(Menu->isVisible());
    QTest::keyClick(Menu, Qt::Key_D);  // "&Doorkopieren"
    vq::processMessages();
    ASSERT_EQ(getallen, (std::vector<Int32>{1, 2, 2, 2}));
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(getallen, (std::vector<Int32>{1, 2, 3, 4}));
}

// ---- rows and blocks

TEST_F(Bewerken, InsertingABlankRowNeverDropsTheLastRow) {
    enum Soort { Gewoon, Erbij, Geen };  // the column grid; a grid that appends a row; one that adds none
    struct Geval {
        Soort soort;
        std::vector<AnsiString> voor, na;
        int beeps;
    };
    const Geval Gevallen[] = {
        {Gewoon, {"A", "B", "C"}, {"A", "B", "C"}, 1},
        {Erbij, {"A", "B", "C"}, {"", "A", "B", "C"}, 0},
        {Geen, {"A", "B", "C"}, {"A", "B", "C"}, 1},
        {Gewoon, {"A", "B", ""}, {"", "A", "B"}, 0},
    };
    const auto Lijst = [](ProefGrid& P) { P.VrijeLijst = true; };
    for (const auto& G : Gevallen) {
        if (G.soort == Gewoon) {
            Bouw(1, 3, valTekst, Lijst);
        } else {
            Bouw<RijenGrid>(1, 3, valTekst, Lijst);
            static_cast<RijenGrid*>(g)->Toevoegen = G.soort == Erbij;
        }
        Teksten(G.voor);
        const int Voor = vq::beepCount();
        Toets(Qt::Key_Insert, Qt::ControlModifier);
        EXPECT_EQ(Cellen(), G.na) << G.soort;
        EXPECT_EQ(vq::beepCount() - Voor, G.beeps) << G.soort;
        EXPECT_EQ(Cel(*g), std::make_pair(0, 0)) << G.soort;
    }
    // An inserted row is one undo step.
    Bouw<RijenGrid>(1, 3, valTekst, Lijst);
    Teksten({"A", "B", "C"});
    Toets(Qt::Key_Insert, Qt::ControlModifier);
    Toets(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Cellen(), (std::vector<AnsiString>{"A", "B", "C", ""}));
}

// A grid whose rows are fixed (each row an item of its own) takes no blank row by any road: Ctrl+Ins and the
// command itself are refused with their reason, and every row keeps its figure; clearing a row still empties
// that row alone.
TEST_F(Bewerken, AGridOfFixedRowsTakesNoBlankRow) {
    struct Weg {
        const char* naam;
        std::function<void(ProefGrid&)> doe;
    };
    const Weg Wegen[] = {
        {"Ctrl+Ins", [](ProefGrid&) { Toets(Qt::Key_Insert, Qt::ControlModifier); }},
        {"the command", [](ProefGrid& G) { G.InvoegenBlancoRegel(); }},
        {"the hook", [](ProefGrid& G) { EXPECT_FALSE(G.BijRijInvoegen()); }},
    };
    for (const Weg& W : Wegen) {
        Bouw<RijenGrid>(2, 3, valInt, [](ProefGrid& G) { G.ZetKolomReadonly(0, true); });
        Getallen6({1, -1500, 2, 2000, 3, -700});
        meldingen.clear();
        W.doe(*g);
        vq::processMessages();
        EXPECT_EQ(getallen, (std::vector<Int32>{1, -1500, 2, 2000, 3, -700})) << W.naam;
        ASSERT_EQ(meldingen.size(), 1u) << W.naam;
        EXPECT_EQ(meldingen[0].tekst, GeenRegelInvoegen) << W.naam;
        EXPECT_EQ(meldingen[0].soort, mtInformation) << W.naam;
        EXPECT_EQ(static_cast<RijenGrid*>(g)->Gevraagd, 0) << W.naam;  // no row made either
        EXPECT_EQ(Undo().Count(), 0) << W.naam;
    }
    Toets(Qt::Key_Down);
    Toets(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(getallen, (std::vector<Int32>{1, -1500, 2, 0, 3, -700}));
}

TEST_F(Bewerken, ClearingARowEmptiesItsEditableCells) {
    Bouw(2, 2, valInt, [](ProefGrid& G) { G.ZetKolomReadonly(0, true); });
    Getallen(1, 2, 3, 4);
    Toets(Qt::Key_Down);
    Toets(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(getallen, (std::vector<Int32>{1, 2, 3, 0}));
    EXPECT_EQ(Cel(*g), std::make_pair(1, 1));
}

TEST_F(Bewerken, CopyingDownFillsTheCellsBelow) {
    Bouw(1, 4, valTekst);
    Teksten({"a", "b", "c", "d"});
    Toets(Qt::Key_Down);
    g->Popup()->BijPopup();
    ASSERT_TRUE(g->Popup()->Item(17)->isVisible());
    g->Popup()->Item(17)->trigger();
    vq::processMessages();
    EXPECT_EQ(teksten, (std::vector<AnsiString>{"a", "b", "b", "b"}));
    Toets(Qt::Key_Down);
    Toets(Qt::Key_Down);
    g->Popup()->BijPopup();
    EXPECT_FALSE(g->Popup()->Item(17)->isVisible());  // no row below the last
}

// A closed cell (a figure the program makes on a row whose other cells are typed) takes input by no road: a
// click on it leaves the cursor in the open cell above it, which gets what is typed, pasted or deleted
// then; a column or a block pasted over it, copying down, clearing its row and clearing a block of cells
// pass it by and fill or empty the open cells only.
TEST_F(Bewerken, AClosedCellTakesNoInputByAnyRoad) {
    struct Geval {
        const char* weg;
        std::pair<Int32, Int32> van;  // the cursor's cell before
        std::function<void()> doe;
        std::vector<Int32> na;
    };
    const auto KlikOpGesloten = [this] {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->CellRect(1, 1).center());
        vq::processMessages();
    };
    const Geval Gevallen[] = {
        {"typed after a click", {1, 0}, [&] {
             KlikOpGesloten();
             Typ("5");
             Toets(Qt::Key_Return);
         }, {1, 25, 3, 77, 5, 6, 7, 8}},
        {"Backspace after a click", {1, 0}, [&] {
             KlikOpGesloten();
             Toets(Qt::Key_Backspace);
             Toets(Qt::Key_Return);
         }, {1, 0, 3, 77, 5, 6, 7, 8}},
        {"one value pasted after a click", {1, 0}, [&] {
             KlikOpGesloten();
             vq::setClipboardText("9");
             Toets(Qt::Key_V, Qt::ControlModifier);
         }, {1, 29, 3, 77, 5, 6, 7, 8}},
        {"a column pasted from the cell above", {1, 0}, [&] {
             vq::setClipboardText("9\r\n9\r\n9\r\n");
             Toets(Qt::Key_V, Qt::ControlModifier);
         }, {1, 9, 3, 77, 5, 9, 7, 8}},
        {"a row pasted over its row", {0, 1}, [&] {
             vq::setClipboardText("9\t9\r\n");
             Toets(Qt::Key_V, Qt::ControlModifier);
         }, {1, 2, 9, 77, 5, 6, 7, 8}},
        {"copied down from the cell above", {1, 0}, [&] {
             g->Popup()->BijPopup();
             g->Popup()->Item(17)->trigger();  // "&Doorkopieren"
             vq::processMessages();
         }, {1, 2, 3, 77, 5, 2, 7, 2}},
        {"its row cleared", {0, 1}, [&] { Toets(Qt::Key_Delete, Qt::ControlModifier); }, {1, 2, 0, 77, 5, 6, 7, 8}},
        {"a block of cells cleared", {1, 0}, [&] {
             // "Kopieer/wis meerdere cellen...": the column's first three cells chosen and deleted.
             vqtest::onNextModal([](QWidget* W) {
                 QWidget* T = W->focusWidget() ? W->focusWidget() : W;
                 QTest::keyClick(T, Qt::Key_Down, Qt::ShiftModifier);
                 QTest::keyClick(T, Qt::Key_Down, Qt::ShiftModifier);
                 QTest::keyClick(T, Qt::Key_Delete);
             });
             Toets(Qt::Key_Down, Qt::ShiftModifier);
         }, {1, 0, 3, 77, 5, 0, 7, 8}},
    };
    for (const auto& G : Gevallen) {
        Bouw(2, 4, valInt, [](ProefGrid& P) { P.ZetCelGesloten(1, 1, true); });
        getallen = {1, 2, 3, 77, 5, 6, 7, 8};
        form->Herbouw();
        vq::processMessages();
        Toets(G.van == std::make_pair(1, 0) ? Qt::Key_Tab : Qt::Key_Down);  // from the first cell
        ASSERT_EQ(Cel(*g), G.van) << G.weg;
        G.doe();
        EXPECT_EQ(getallen, G.na) << G.weg;
        EXPECT_EQ(g->Tekst(1, 1), "77") << G.weg;
    }
}

// ---- conversions and insertions

TEST_F(Bewerken, EuroAndGuilderConversionsByKind) {
    struct Geval {
        TvalType soort;
        int decimalen;
        Qt::Key toets;
        const char* voor;
        const char* na;
    };
    const Geval Gevallen[] = {
        {valInt, 0, Qt::Key_F, "100", "220"},        // 100 x 2,20371 = 220,371
        {valInt, 0, Qt::Key_E, "220", "100"},        // 220 / 2,20371 = 99,83
        {valExt, 2, Qt::Key_F, "100", "220,37"},
        {valTekst, 0, Qt::Key_G, "100", "220,37"},   // Ctrl+G, the separator's shortcut, in a text cell
        {valTekst, 0, Qt::Key_F, "100", "100"},      // "&Euro naar gulden" is not shown in a text cell
    };
    for (const auto& G : Gevallen) {
        Bouw(1, 1, G.soort, [&G](ProefGrid& P) { P.Kol(0).SetDecs(static_cast<std::uint8_t>(G.decimalen)); });
        Typ(G.voor);
        Toets(G.toets, Qt::ControlModifier);
        EXPECT_EQ(g->Tekst(0, 0), G.na) << G.soort << " " << G.toets;
    }
}

TEST_F(Bewerken, TodaysDateByKind) {
    struct Geval {
        TvalType soort;
        const char* tekst;  // stored
    };
    const Geval Gevallen[] = {
        {valTekst, "15 februari 2020"},
        {valDatum, "150220"},
        {valDatumEE, "15022020"},
    };
    for (const auto& G : Gevallen) {
        Bouw(1, 1, G.soort, [](ProefGrid& P) { P.ZetMaxKars(0, 20); });
        Toets(Qt::Key_D, Qt::ControlModifier);
        EXPECT_EQ(teksten[0], G.tekst) << G.soort;
    }
    Bouw(1, 1, valInt);
    Toets(Qt::Key_D, Qt::ControlModifier);  // no date in a number
    EXPECT_EQ(g->Tekst(0, 0), "");
}

TEST_F(Bewerken, ACancelledCalendarLeavesTheCell) {
    Bouw(1, 1, valDatumEE);
    Typ("01012019");
    vqtest::keyNextModal(Qt::Key_Escape);
    Toets(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(ed()->text(), "01012019");
    EXPECT_EQ(teksten[0], "");  // not committed yet either
    ToonActief(*form);  // the form is active again after the dialog
    vqtest::onNextModal([](QWidget* W) {
        QWidget* D = W->focusWidget() ? W->focusWidget() : W;
        QTest::keyClick(D, Qt::Key_PageDown);
        QTest::keyClick(D, Qt::Key_Return);
    });
    Toets(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(teksten[0], "15032020");  // today, a month on, written and stored
}

TEST_F(Bewerken, TheCalendarWritesATextDateOut) {
    Bouw(1, 1, valTekst, [](ProefGrid& P) { P.ZetMaxKars(0, 20); });
    vqtest::keyNextModal(Qt::Key_Return);
    Toets(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(teksten[0], "15 februari 2020");
}

TEST_F(Bewerken, SeveralCellsOnAOneCellGridSelectsTheText) {
    Bouw(1, 1);
    Typ("123");
    Toets(Qt::Key_Down, Qt::ShiftModifier);  // Shift+Down: several cells
    EXPECT_EQ(ed()->selectedText(), "123");
}

}  // namespace
