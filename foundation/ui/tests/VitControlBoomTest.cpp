/*
 * Checks the functions that walk a tree of controls to replace year codes or switch the enabled,
 * visible, read-only and overwrite states. The walk asks a control through IVitControlBoom what it
 * supports and lets it make the change itself; plain widgets are switched through Qt. Etiket and
 * Grid are small controls that record what they were told, so a test can read the outcome from
 * their fields. The year texts come from a global source that the fixture sets and clears.
 */
#include "foundation/ui/VitControlBoom.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

#include "foundation/JaarCodes.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/VitForm.h"
#include "platform/qt/Component.h"

namespace {

// A label with year codes and a grid-like control with a read-only state.
class Etiket : public QWidget, public IVitControlBoom {
public:
    Etiket(QWidget* parent, AnsiString t) : QWidget(parent), tekst(std::move(t)) {}
    AnsiString tekst;
    // The control applies the replacement to its own text, so the walk needs no knowledge of where
    // that text is kept.
    void VervangTeksten(const std::function<AnsiString(const AnsiString&)>& v) override { tekst = v(tekst); }
};

class Grid : public QWidget, public IVitControlBoom {
public:
    using QWidget::QWidget;
    // With negeer set the grid takes the read-only call but keeps its old state.
    bool alleenLezen = false, negeer = false, overwrite = false, actief = true;
    bool IsKolomGrid() const override { return true; }
    void ZetActief(bool a) override { actief = a; }
    bool HeeftOverwriteMode() const override { return true; }
    void ZetOverwriteMode(bool a) override { overwrite = a; }
    bool HeeftAlleenLezen() const override { return true; }
    void ZetAlleenLezen(bool a) override {
        if (!negeer) alleenLezen = a;
    }
};

class Scherm : public TVitBasisForm {
public:
    using TVitBasisForm::TVitBasisForm;
    void InitFormSoort() override { Zelfstandig = false; }
    // Answers one code letter itself and leaves the others to the base class, so ###P is replaced
    // while ###Q stays as it was.
    AnsiString MaakHekjesCode(char T) override { return T == 'P' ? AnsiString("partner") : TVitBasisForm::MaakHekjesCode(T); }
};

struct Boom : ::testing::Test {
    // The texts are used in this order: 2020 for ####, 2021 for ###+ and 2019 for ###-.
    void SetUp() override { ZetJaarTekstenBron([] { return TJaarTeksten{"2020", "2021", "2019", "2022"}; }); }
    void TearDown() override { ZetJaarTekstenBron({}); }
};

TEST_F(Boom, YearCodesInPagesNotebooksAndPanelsOnly) {
    auto form = CreeerForm<Scherm>();
    auto* direct = new Etiket(form.get(), "Jaar ####, ###P, ###Q");
    auto* book = new QStackedWidget(form.get());
    auto* page = new QWidget;
    book->addWidget(page);
    auto* inPage = new Etiket(page, "###+");
    auto* panel = new QWidget(page);
    auto* inPanel = new Etiket(panel, "###-");
    // A group box is a container too, but the year code walk does not enter it, so the text inside
    // keeps its code.
    auto* group = new QGroupBox(form.get());
    auto* inGroup = new Etiket(group, "####");
    VervangJaarCodesInControls(form.get());
    EXPECT_EQ(direct->tekst, "Jaar 2020, partner, ###Q");
    EXPECT_EQ(inPage->tekst, "2021");
    EXPECT_EQ(inPanel->tekst, "2019");
    EXPECT_EQ(inGroup->tekst, "####");
    // Without a form there is nobody to ask for the letter code, so the text comes back unchanged.
    EXPECT_EQ(VervangJaarCodes("###P", nullptr), "###P");
}

TEST_F(Boom, ReadOnlyAndOverwriteModeOverWholeTreesKeepAnIgnoringGrid) {
    QWidget page;
    auto* g1 = new Grid(&page);
    auto* scroll = new QScrollArea(&page);
    auto* inner = new QWidget;
    // setWidget gives inner its parent, so g2 is reached only if the walk goes through the scroll
    // area.
    scroll->setWidget(inner);
    auto* g2 = new Grid(inner);
    g2->negeer = true;
    ZetControlsAlleenLezen(&page, true);
    ZetOverwriteMode(&page, true);
    EXPECT_TRUE(g1->alleenLezen);
    EXPECT_FALSE(g2->alleenLezen);
    EXPECT_TRUE(g1->overwrite);
    // Ignoring read-only does not exempt a grid from the other switches.
    EXPECT_TRUE(g2->overwrite);
}

TEST_F(Boom, TagsSwitchOnlyTheirControlsAndTagsOutsideTheSetNeverMatch) {
    auto form = CreeerForm<Scherm>();
    auto* three = vq::create<QLineEdit>(form.get(), form.get());
    auto* big = vq::create<QLineEdit>(form.get(), form.get());
    auto* other = vq::create<QLineEdit>(form.get(), form.get());
    auto* grid = vq::create<Grid>(form.get(), form.get());
    auto* sub = vq::create<QWidget>(form.get(), form.get());
    auto* owned = vq::create<QLineEdit>(sub, sub);  // owned by a component: reached through it
    vq::setTag(three, 3);
    // The set is filled with tag 3 alone. Tag 300 must count as no match rather than being folded
    // into the set's range.
    vq::setTag(big, 300);
    vq::setTag(other, 4);
    vq::setTag(grid, 3);
    vq::setTag(owned, 3);
    TTags tags;
    tags.set(3);
    ZetEnabledVoorTags(false, tags, form.get());
    EXPECT_FALSE(three->isEnabled());
    EXPECT_TRUE(big->isEnabled());
    EXPECT_TRUE(other->isEnabled());
    // A column grid is switched off through ZetActief and stays enabled as a widget, unlike the
    // line edits.
    EXPECT_FALSE(grid->actief);
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_FALSE(owned->isEnabled());
    ZetVisibleVoorTags(false, tags, form.get());
    EXPECT_TRUE(three->isHidden());
    EXPECT_FALSE(big->isHidden());
}

TEST_F(Boom, ListsOfControlsMenuItemsAndActions) {
    QWidget host;
    auto* edit = new QLineEdit(&host);
    auto* grid = new Grid(&host);
    QAction action;
    QTimer timer;
    try {
        // The items are handled in list order. The timer is neither control, menu item nor action,
        // so it raises the error after the first three have been switched and before host is
        // reached.
        ZetControlsEnabled(false, {edit, &action, grid, &timer, &host});
        FAIL();
    } catch (const EVitFouten& e) {
        EXPECT_STREQ(e.what(), "QTimer is niet gedefinieerd in ZetControlsEnabled");
    }
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(action.isEnabled());
    EXPECT_FALSE(grid->actief);
    EXPECT_TRUE(host.isEnabled());  // after the failing item: untouched
    // The value 1 switches both back on, the grid again through its own active state.
    ZetControlsActief(1, {edit, grid});
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(grid->actief);
    ZetControlsActief(2, {edit});
    EXPECT_TRUE(edit->isEnabled());
    ZetControlsVisible(false, {edit});
    EXPECT_TRUE(edit->isHidden());
    EXPECT_GT(VensterRanden().MenuHoogte, 0);
}

}  // namespace
