/*
 * Exercises the list that ties program variables to screen controls, with fake controls and a
 * recording form sender in place of a real window. A test binds variables with the Koppel
 * functions or Toevoegen, puts a value in a fake and reports it through WaardeGewijzigd, or lets
 * ToonWaarden push the variables out. What then counts is the variable, the edit flags, the
 * messages in sent and what the fake recorded. The list, the current form, the sender and the
 * flags are global, so the Binding fixture resets them around each test.
 */
#include "foundation/VarList.h"
#include "platform/rt/PackedCell.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A control as the binding list sees it; a grid keeps one value per cell.
class FakeControl : public IBoundControl {
public:
    explicit FakeControl(Soort s, TvalType kind = valInt) : soort(s), kind(kind) {}
    Soort soort;
    TvalType kind;
    bool enabled = true, focusable = true;
    // The -1 in itemNr and tabPos means that nobody has set them, which lets a test see that a
    // label got no tab position. The columns count feeds ItemNummer and has to be set before cells
    // are bound, because their numbers are worked out from it.
    Int32 itemNr = -1, offset = 0, tabPos = -1, columns = 4;
    TVeldWaarde value;
    std::map<std::pair<Int32, Int32>, TVeldWaarde> cells;
    std::vector<bool> enabledWhenSet;  // the enabled state at each value put in
    int focused = 0;
    std::vector<std::pair<std::uint32_t, std::intptr_t>> posted;
    std::function<void()> onSet;

    Soort ControlSoort() const override { return soort; }
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool a) override { enabled = a; }
    // Follows the enabled state, so a test that switches a control off also takes it out of the
    // focus searches.
    bool KanFocus() const override { return focusable && enabled; }
    bool IsWindowed() const override { return soort != Soort::CalcLabel; }
    void SetTabPositie(Int32 p) override { tabPos = p; }
    void ZetFocus() override { ++focused; }
    TvalType HetType() const override { return kind; }
    void SetItemNr(Int32 n) override { itemNr = n; }
    // The hook runs last, after the value is stored, so that it can overwrite that value and
    // report a change in the middle of a ToonWaarden pass.
    void SetWaarde(const TVeldWaarde& w) override {
        value = w;
        enabledWhenSet.push_back(enabled);
        if (onSet) onSet();
    }
    TVeldWaarde GetWaarde() override { return value; }
    TvalType GetValidatie(Int32) const override { return kind; }
    // Numbers run along a row first. With four columns and offset 2, cell (1, 0) gives 0 * 4 + 2 +
    // 1 = 3 and cell (0, 1) gives 1 * 4 + 2 + 0 = 6.
    Int32 ItemNummer(Int32 k, Int32 r) const override { return r * columns + offset + k; }
    Int32 ItemOffset() const override { return offset; }
    void SetItemOffset(Int32 o) override { offset = o; }
    // Keeps the cell apart from the single value and does not run onSet, so a hook has effect on
    // controls filled through SetWaarde alone.
    void ZetWaarde(Int32 k, Int32 r, const TVeldWaarde& w) override {
        cells[{k, r}] = w;
        enabledWhenSet.push_back(enabled);
    }
    // Reading a cell that was not filled adds a default value to the map instead of failing.
    TVeldWaarde LeesWaarde(Int32 k, Int32 r) override { return cells[{k, r}]; }
    void PostBericht(std::uint32_t m, std::uintptr_t, std::intptr_t l) override { posted.emplace_back(m, l); }
};

TVeldWaarde Int(Int32 i) {
    TVeldWaarde w;
    w.Soort = valInt;
    w.IntWaarde = i;
    return w;
}
TVeldWaarde Tekst(const char* t, TvalType s = valTekst) {
    TVeldWaarde w;
    w.Soort = s;
    w.Tekst = t;
    return w;
}
TVeldWaarde Ext(long double x) {
    TVeldWaarde w;
    w.Soort = valExt;
    w.ExtWaarde = x;
    return w;
}

struct Binding : ::testing::Test {
    // Gives HuidigForm an address that is not null. No form lives there, so it may be compared or
    // passed on but not used as one; the sender below ignores it.
    alignas(16) char formStandIn[16] = {};
    std::vector<std::pair<std::uint32_t, std::intptr_t>> sent;
    // The edit state as the test found it, back afterwards: another test reads the program's start values.
    bool gewijzigd = Gewijzigd, bijwerken = BijwerkenNodig, geaccepteerd = WaardeGeaccepteerd, melden = MeldWijzigingen;
    // Empties the list before anything else, so that the first binding of each test lands at
    // position 1, which the tests rely on when they ask for Entry(1).
    void SetUp() override {
        VarList()->Leegmaken();
        HuidigForm = reinterpret_cast<TVitForm*>(formStandIn);
        ZetFormZender([this](TVitForm*, std::uint32_t m, std::uintptr_t, std::intptr_t l) { sent.emplace_back(m, l); });
        Gewijzigd = false;
        BijwerkenNodig = false;
        WaardeGeaccepteerd = false;
        MeldWijzigingen = true;
    }
    void TearDown() override {
        // The sender captures this fixture, so it has to go before the fixture does; a later
        // message would otherwise write into a destroyed vector.
        ZetFormZender({});
        HuidigForm = nullptr;
        VarList()->Leegmaken();
        Gewijzigd = gewijzigd;
        BijwerkenNodig = bijwerken;
        WaardeGeaccepteerd = geaccepteerd;
        MeldWijzigingen = melden;
    }
};

// The label takes item 1, so the grid starts at offset 2. Position and item number then part ways:
// cell (0, 1) is the fourth binding but carries item 6, because the unbound cells (2, 0) and (3,
// 0) keep their numbers.
TEST_F(Binding, GridCellsTakeItemNumbersFromTheGridWithTheOffsetOfCellZeroZero) {
    FakeControl label(IBoundControl::Soort::CalcLabel), grid(IBoundControl::Soort::KolomGrid);
    Int32 l = 0, a = 0, b = 0, c = 0;
    KoppelCalcLabelGetal(label, l);
    KoppelGridCelGetal(0, 0, grid, a);
    KoppelGridCelGetal(1, 0, grid, b);
    KoppelGridCelGetal(0, 1, grid, c);
    EXPECT_EQ(label.itemNr, 1);
    EXPECT_EQ(grid.offset, 2);
    EXPECT_EQ(VarList()->Entry(2).ItemNr, 2);
    EXPECT_EQ(VarList()->Entry(3).ItemNr, 3);
    EXPECT_EQ(VarList()->Entry(4).ItemNr, 6);  // row 1 of a grid of four columns
    VarList()->ZetTabVolgorde();
    EXPECT_EQ(label.tabPos, -1);  // labels take no tab position
    EXPECT_EQ(grid.tabPos, 0);    // the grid once, at its cell (0, 0)
}

// An unchanged value is accepted but sends no message and sets no flag. Accepted therefore means
// that the report was dealt with, not that something was stored.
TEST_F(Binding, LeavingAFieldStoresOnlyARealChange) {
    FakeControl grid(IBoundControl::Soort::KolomGrid, valInt);
    Int32 bedrag = 1000;
    KoppelGridCelGetal(0, 0, grid, bedrag);
    const Int32 item = VarList()->Entry(1).ItemNr;
    grid.cells[{0, 0}] = Int(1000);  // "1.000" typed where 1000 is stored
    WaardeGewijzigd(item, &grid);
    EXPECT_TRUE(WaardeGeaccepteerd);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(Gewijzigd);
    grid.cells[{0, 0}] = Int(1001);
    WaardeGewijzigd(item, &grid);
    EXPECT_EQ(bedrag, 1001);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_TRUE(BijwerkenNodig);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 1428u);
    // The item number travels in the bits from 16 up of the message's long parameter.
    EXPECT_EQ(sent[0].second >> 16, item);
}

TEST_F(Binding, ComparisonByKind) {
    FakeControl ext(IBoundControl::Soort::ComboBox, valExt), text(IBoundControl::Soort::Memo, valTekst);
    long double x = 0.1L;
    AnsiString s = "Amsterdam";
    // Toevoegen is called directly to pair a kind with a control freely. The 1 and 2 passed here
    // are the item numbers reported below.
    VarList()->Toevoegen(valExt, &x, &ext, 1, 0, 0);
    VarList()->Toevoegen(valTekst, TekstVariabele{&s, 40}, &text, 2, 0, 0);
    // Differs from 0.1 by 0.000000001, and x must keep its exact old value rather than take over
    // the nearly equal one.
    ext.value = Ext(0.100000001L);
    WaardeGewijzigd(1, &ext);
    EXPECT_EQ(x, 0.1L);  // within the tolerance
    text.value = Tekst("AMSTERDAM");
    WaardeGewijzigd(2, &text);
    EXPECT_EQ(s, "AMSTERDAM");  // case counts
    // The one message comes from the text; the number within the tolerance sent none.
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(Binding, ATextLongerThanItsVariableIsCutToTheCapacity) {
    FakeControl grid(IBoundControl::Soort::KolomGrid, valTekst);
    AnsiString naam = "abc";
    KoppelGridCelTekst(0, 0, grid, 5, naam);
    grid.cells[{0, 0}] = Tekst("abcdefghij");
    WaardeGewijzigd(1, &grid);
    EXPECT_EQ(naam, "abcde");
    sent.clear();
    // The cell still holds ten characters against five in the variable. The comparison has to use
    // the text as cut to "abcde", or each visit to the field would count as a change.
    WaardeGewijzigd(1, &grid);  // the same long text again is no change
    EXPECT_TRUE(sent.empty());
    // Set directly, past the binding, so the variable really holds ten characters and the cut has
    // to happen on the way to the screen too.
    naam = "0123456789";  // a variable filled elsewhere shows no more than it holds
    ToonWaarden();
    { const auto& cell = grid.cells[{0, 0}]; EXPECT_EQ(cell.Tekst, "01234"); }
}

// Each report here is turned down for a different reason, yet WaardeGeaccepteerd, false after
// SetUp, ends up true: a report that cannot be placed must not hold the user in the field.
TEST_F(Binding, ReportsThatChangeNothing) {
    FakeControl box(IBoundControl::Soort::CheckBox, valInt), other(IBoundControl::Soort::CheckBox, valInt);
    Int32 v = 0;
    KoppelCheckBoxGetal(box, v);
    box.value = Int(1);
    WaardeGewijzigd(25000, &box);  // numbers from 25000 are never looked up
    WaardeGewijzigd(1, &other);    // not the bound control
    // The list has one entry, so 0 lies just below its range and 7 beyond it.
    WaardeGewijzigd(0, &box);
    WaardeGewijzigd(7, &box);
    // The box still holds 1 against 0 in the variable, so this report would store if the disabled
    // state did not stop it.
    box.enabled = false;           // a disabled control is not read
    WaardeGewijzigd(1, &box);
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(WaardeGeaccepteerd);
    EXPECT_TRUE(sent.empty());
}

// Filling a control can make it report a change itself. The hook imitates that with 5 while v is
// 1; if the report were handled, showing the screen would alter the data.
TEST_F(Binding, ChangeReportsWhileShowingValuesAreIgnored) {
    FakeControl box(IBoundControl::Soort::CheckBox, valInt);
    Int32 v = 1;
    KoppelCheckBoxGetal(box, v);
    box.onSet = [&] {
        box.value = Int(5);
        WaardeGewijzigd(1, &box);
    };
    ToonWaarden();
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(sent.empty());
    // The showing state has to end with the pass, otherwise later edits by the user would be
    // ignored as well.
    EXPECT_FALSE(WaardenTonen());
}

// Leegmaken keeps the entry objects, and the next binding at a position fills the same one again.
// Anything an entry remembers from the earlier screen therefore has to be set anew on binding.
TEST_F(Binding, ASecondScreenReusesTheEntries) {
    FakeControl a(IBoundControl::Soort::RadioGroup), b(IBoundControl::Soort::RadioGroup);
    AnsiString s1 = "j", s2 = "n";
    KoppelRadioGroupTekst(a, s1);
    TTransClass* first = &VarList()->Entry(1);
    VarList()->Leegmaken();
    KoppelRadioGroupTekst(b, s2);
    EXPECT_EQ(b.itemNr, 1);
    EXPECT_EQ(&VarList()->Entry(1), first);
    EXPECT_EQ(VarList()->Entry(1).Soort, val1KarStr);
}

// A screen bound after a dialog whose own choices (kept in the settings) stood at the same positions: a
// change of the screen's field is a change of the return, which the close then asks to save.
TEST_F(Binding, AReusedEntryOfADialogsOwnChoiceMarksTheReturnModifiedAgain) {
    FakeControl eigen(IBoundControl::Soort::CheckBox, val1KarStr), veld(IBoundControl::Soort::CheckBox, val1KarStr);
    AnsiString keuze, code;
    KoppelCheckBoxEigenKeuze(eigen, keuze);
    eigen.value = Tekst("j", val1KarStr);
    WaardeGewijzigd(eigen.itemNr, &eigen);
    ASSERT_EQ(keuze, "j");
    // An own choice is stored in its variable without marking the return as modified. That
    // property belongs to the binding and must not outlive Leegmaken.
    ASSERT_FALSE(Gewijzigd);
    VarList()->Leegmaken();
    KoppelCheckBoxTekst(veld, code);
    // Equal numbers make sure that the second field really sits at the position the own choice
    // had; without this the test would prove nothing about reuse.
    ASSERT_EQ(veld.itemNr, eigen.itemNr);
    veld.value = Tekst("j", val1KarStr);
    WaardeGewijzigd(veld.itemNr, &veld);
    EXPECT_EQ(code, "j");
    EXPECT_TRUE(Gewijzigd);
}

// With labels alone there is no first focus control and the answer is null, which callers have to
// expect. Once e1, disabled, and e2 and e3 are added, the search from the front passes over three
// entries to reach e2.
TEST_F(Binding, FocusSearchesSkipLabelsAndDisabledControls) {
    FakeControl l1(IBoundControl::Soort::CalcLabel), l2(IBoundControl::Soort::CalcLabel);
    Int32 x = 0, y = 0;
    KoppelCalcLabelGetal(l1, x);
    KoppelCalcLabelGetal(l2, y);
    EXPECT_EQ(VarList()->EersteFocusControl(), nullptr);
    FakeControl e1(IBoundControl::Soort::ComboBox), e2(IBoundControl::Soort::ComboBox), e3(IBoundControl::Soort::ComboBox);
    e1.enabled = false;
    KoppelControl(e1);
    KoppelControl(e2);
    KoppelControl(e3);
    EXPECT_EQ(VarList()->EersteFocusControl(), &e2);
    EXPECT_EQ(VarList()->LaatsteFocusControl(), &e3);
}

TEST_F(Binding, ADisabledGridStillShowsItsVariablesAndStaysDisabled) {
    FakeControl grid(IBoundControl::Soort::KolomGrid, valInt), radio(IBoundControl::Soort::RadioGroup);
    Int32 a = 42, r = 2;
    KoppelGridCelGetal(0, 0, grid, a);
    KoppelRadioGroupGetal(radio, r);
    // Disabled after binding and before showing, so the states recorded at each value put in come
    // from ToonWaarden alone.
    grid.enabled = false;
    radio.enabled = false;
    ToonWaarden();
    { const auto& cell = grid.cells[{0, 0}]; EXPECT_EQ(cell.IntWaarde, 42); }
    // The grid is enabled for the moment its cell is written and disabled again afterwards. A
    // failure between those two steps would leave it open to input.
    EXPECT_EQ(grid.enabledWhenSet, std::vector<bool>{true});
    EXPECT_FALSE(grid.enabled);
    EXPECT_EQ(radio.enabledWhenSet, std::vector<bool>{false});  // radio groups are set as they are
}

// The value handed over carries a storage kind, not the finer kind of the control or binding:
// valPosInt arrives as valInt, a date kept as text as valTekst, and valJN as val1KarStr.
TEST_F(Binding, ValuesGoToTheControlsByStorageClass) {
    FakeControl label(IBoundControl::Soort::CalcLabel, valPosInt), date(IBoundControl::Soort::KolomGrid, valDatum),
        jn(IBoundControl::Soort::RadioGroup);
    Int32 n = 7;
    AnsiString d = "01012020", j = "j";
    KoppelCalcLabelGetal(label, n);
    KoppelGridCelTekst(0, 0, date, 8, d);
    VarList()->Toevoegen(valJN, TekstVariabele{&j, 1}, &jn, 3, 0, 0);
    ToonWaarden();
    EXPECT_EQ(label.value.Soort, valInt);
    EXPECT_EQ(label.value.IntWaarde, 7);
    { const auto& cell = date.cells[{0, 0}]; EXPECT_EQ(cell.Soort, valTekst); }
    EXPECT_EQ(jn.value.Soort, val1KarStr);
    EXPECT_EQ(jn.value.Tekst, "j");
}

// The box dies at the end of the inner block while its entry stays in the list with a null
// control. Code that walks the entries has to step over such a one, as the calls at the end check.
TEST_F(Binding, AControlThatDiesLeavesNoDanglingBinding) {
    Int32 v = 3;
    {
        FakeControl box(IBoundControl::Soort::CheckBox, valInt);
        KoppelCheckBoxGetal(box, v);
    }
    EXPECT_EQ(VarList()->Entry(1).Control, nullptr);
    EXPECT_EQ(VarList()->EersteFocusControl(), nullptr);
    ToonWaarden();
    VarList()->ZetTabVolgorde();
}

TEST_F(Binding, ARefusedCellGetsTheFocusAndItsGoToCellMessage) {
    FakeControl grid(IBoundControl::Soort::KolomGrid, valInt), otherGrid(IBoundControl::Soort::KolomGrid, valInt);
    Int32 a = 0;
    KoppelGridCelGetal(0, 0, grid, a);
    // Starts at true so that the refusal is seen to clear it.
    WaardeGeaccepteerd = true;
    const std::intptr_t l = rt::packCell(0, 0, 1);  // cell (0, 0), item 1
    // The cell is reached in two steps: the grid gets the focus, then a posted message carries the
    // packed cell back unchanged.
    FocusOpFoutiefVeld(grid, {3, l});
    EXPECT_FALSE(WaardeGeaccepteerd);
    EXPECT_EQ(grid.focused, 1);
    ASSERT_EQ(grid.posted.size(), 1u);
    EXPECT_EQ(grid.posted[0].first, 1426u);
    EXPECT_EQ(grid.posted[0].second, l);
    WaardeGeaccepteerd = true;
    FocusOpFoutiefVeld(grid, {0x7FFFFFFF, l});  // nothing to restore
    FocusOpFoutiefVeld(otherGrid, {3, l});       // the item belongs to another grid: refused, not focused
    EXPECT_EQ(grid.posted.size(), 1u);
    EXPECT_EQ(otherGrid.focused, 0);
}

TEST_F(Binding, ARowAddedAfterLaterBindingsFindsItsOwnCells) {
    // A grid of two columns bound at positions 1-2 (items 1-2), then a check box (position and item 3) and a
    // label (4). A row added later numbers its cells 1 + 1 * 2 + 0 = 3 and 4, and they land at positions 5-6.
    FakeControl grid(IBoundControl::Soort::KolomGrid, valTekst), box(IBoundControl::Soort::CheckBox, valInt),
        label(IBoundControl::Soort::CalcLabel);
    grid.columns = 2;
    AnsiString a = "", b = "", nieuw = "", c = "";
    Int32 vink = 0, l = 0;
    KoppelGridCelTekst(0, 0, grid, 40, a);
    KoppelGridCelTekst(1, 0, grid, 40, b);
    KoppelCheckBoxGetal(box, vink);
    KoppelCalcLabelGetal(label, l);
    // This cell gets item 1 * 2 + 1 + 0 = 3, the number the check box already has. An item number
    // is thus unique within a control but not over the whole list.
    KoppelGridCelTekst(0, 1, grid, 40, nieuw);
    KoppelGridCelTekst(1, 1, grid, 40, c);
    ASSERT_EQ(VarList()->Entry(5).ItemNr, 3);
    grid.cells[{0, 1}] = Tekst("nieuw");
    // Position 3 holds the check box, so the number alone would lead to the wrong variable. The
    // reporting control has to decide, which brings the search to position 5.
    WaardeGewijzigd(3, &grid);
    EXPECT_EQ(nieuw, "nieuw");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second >> 16, 3);
    box.value = Int(1);  // the check box at its own position is still found there
    WaardeGewijzigd(3, &box);
    EXPECT_EQ(vink, 1);

    const std::intptr_t cel = rt::packCell(0, 1, 3);
    FocusOpFoutiefVeld(grid, {3, cel});
    EXPECT_EQ(grid.focused, 1);
    ASSERT_EQ(grid.posted.size(), 1u);
    EXPECT_EQ(grid.posted[0].second, cel);
    // Cell (1, 1) carries item 1 * 2 + 1 + 1 = 4. Cell and item must agree before the focus is
    // restored.
    FocusOpFoutiefVeld(grid, {3, rt::packCell(1, 1, 3)});  // the item is not that cell's: not restored
    EXPECT_EQ(grid.posted.size(), 1u);
}

TEST_F(Binding, ARefusedCellBeyondOneByteKeepsItsRowAndItem) {
    // A card box has a row per card: row 300 of a grid whose cells are bound from entry 1 on.
    FakeControl grid(IBoundControl::Soort::KolomGrid, valInt);
    grid.columns = 1;
    // Sized once and not grown afterwards, because the bindings refer to the elements and a
    // reallocation would leave them pointing at freed memory.
    std::vector<Int32> v(302);
    for (Int32 r = 0; r < 302; ++r) KoppelGridCelGetal(0, r, grid, v[static_cast<std::size_t>(r)]);
    // With one column and offset 1, row 300 has item 300 * 1 + 1 + 0 = 301. Both numbers exceed
    // 255, so a packing in single bytes would lose part of them.
    const std::intptr_t l = rt::packCell(0, 300, 301);
    FocusOpFoutiefVeld(grid, {3, l});
    ASSERT_EQ(grid.posted.size(), 1u);
    EXPECT_EQ(rt::cellRow(grid.posted[0].second), 300);
    EXPECT_EQ(rt::cellItem(grid.posted[0].second), 301);
}

TEST_F(Binding, TheLastStoreCanBeTakenBack) {
    FakeControl edit(IBoundControl::Soort::ComboBox, valInt);
    Int32 a = 5;
    KoppelComboBoxGetal(edit, a);
    // Cleared so that the undo has a known earlier state to return to: it restores the flag along
    // with the variable.
    Gewijzigd = false;
    edit.value.Soort = valInt;
    edit.value.IntWaarde = 9;
    WaardeGewijzigd(1, &edit);
    ASSERT_EQ(a, 9);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_TRUE(VarList()->HerstelLaatsteOpslag());
    EXPECT_EQ(a, 5);
    EXPECT_FALSE(Gewijzigd);
    EXPECT_FALSE(VarList()->HerstelLaatsteOpslag());  // once
    // The control still shows 9 while the variable is back at 5, so this stores 9 once more and
    // gives Leegmaken something to forget. The variable itself keeps the 9.
    WaardeGewijzigd(1, &edit);
    VarList()->Leegmaken();  // a new registration forgets it
    EXPECT_FALSE(VarList()->HerstelLaatsteOpslag());
    EXPECT_EQ(a, 9);
}

}  // namespace
