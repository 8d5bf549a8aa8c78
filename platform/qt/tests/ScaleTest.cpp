// Whole-window scaling (the class library's ScaleBy), the change-of-scale hook of own controls, the
// program's cursor resources, the forced colour depth, the hint pause and the help-context map file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/Help.h"

namespace {

using namespace vq;

// Starts from the application's font and changes only the point size, so the family and style stay
// those of the running system.
QFont Punten(int P) {
    QFont F = QApplication::font();
    F.setPointSize(P);
    return F;
}

// Nearly all measures are multiples of three, so that 12 / 9 gives whole pixels; only the window's
// height of 200 and the label's 8 points have to be rounded. The widgets hang under the form,
// which deletes them, so the pointers are for looking only.
struct Venster {
    Form form;
    QWidget* paneel;
    QWidget* genest;
    QPushButton* knop;
    QLabel* eigenFont;
    QWidget* eigen;       // an own control with a change-of-scale hook
    QWidget* inEigen;     // a child of it, left to the control
    std::vector<std::pair<int, int>> hook;
    Venster() {
        form.resize(300, 200);
        // A fixed size makes the expected numbers independent of the desktop's font; children
        // without a font of their own inherit it.
        form.setFont(Punten(9));
        paneel = new QWidget(&form);
        paneel->setGeometry(9, 9, 90, 45);
        genest = new QWidget(paneel);
        genest->setGeometry(3, 6, 30, 15);
        knop = new QPushButton("OK", genest);
        knop->setGeometry(0, 0, 18, 9);
        eigenFont = new QLabel("x", paneel);
        eigenFont->setGeometry(36, 0, 27, 18);
        // A font set on the widget itself no longer follows the parent's size, so the scaling has
        // to treat it separately.
        eigenFont->setFont(Punten(8));
        eigen = new QWidget(&form);
        eigen->setGeometry(99, 99, 90, 90);
        inEigen = new QWidget(eigen);
        inEigen->setGeometry(9, 9, 9, 9);
        // The lambda holds this, so the hook must not run once the Venster is gone.
        component(eigen).hooks.onChangeScale = [this](int M, int D) { hook.emplace_back(M, D); };
    }
};

TEST(ScaleBy, NineToTwelveScalesBoundsAndFontsOnceEach) {
    Venster v;
    // The multiplier comes first, the divisor second.
    scaleBy(&v.form, 12, 9);
    // The window's size, not its position: 300 x 12 / 9 = 400, 200 x 12 / 9 = 266.7 -> 267.
    EXPECT_EQ(v.form.size(), QSize(400, 267));
    EXPECT_EQ(v.paneel->geometry(), QRect(12, 12, 120, 60));
    // Positions are relative to the parent, so one factor per widget is enough at any depth: 3 x
    // 12 / 9 = 4, 30 x 12 / 9 = 40.
    EXPECT_EQ(v.genest->geometry(), QRect(4, 8, 40, 20));
    EXPECT_EQ(v.knop->geometry(), QRect(0, 0, 24, 12));
    EXPECT_EQ(v.eigenFont->geometry(), QRect(48, 0, 36, 24));
    EXPECT_EQ(v.form.font().pointSize(), 12);
    // Inherited fonts follow the window once, not 9 -> 12 -> 16.
    EXPECT_EQ(v.knop->font().pointSize(), 12);
    EXPECT_EQ(v.paneel->font().pointSize(), 12);
    // Its own 8 points: 8 x 12 / 9 = 10.7 -> 11.
    EXPECT_EQ(v.eigenFont->font().pointSize(), 11);
    // The own control is scaled as a whole, then its hook runs once; its children are its own affair.
    EXPECT_EQ(v.eigen->geometry(), QRect(132, 132, 120, 120));
    // Stops here when the hook did not run, since hook[0] would then read past the end.
    ASSERT_EQ(v.hook.size(), 1u);
    EXPECT_EQ(v.hook[0], std::make_pair(12, 9));
    EXPECT_EQ(v.inEigen->geometry(), QRect(9, 9, 9, 9));
}

TEST(ScaleBy, EqualFactorsChangeNothing) {
    Venster v;
    scaleBy(&v.form, 12, 12);
    EXPECT_EQ(v.form.size(), QSize(300, 200));
    EXPECT_EQ(v.paneel->geometry(), QRect(9, 9, 90, 45));
    EXPECT_EQ(v.form.font().pointSize(), 9);
    EXPECT_EQ(v.eigenFont->font().pointSize(), 8);
    EXPECT_TRUE(v.hook.empty());
}

TEST(ScaleBy, BackAndForthReturnsToTheStart) {
    Venster v;
    scaleBy(&v.form, 12, 9);
    scaleBy(&v.form, 9, 12);
    // Exact because nothing was rounded on the way: 90 x 12 / 9 = 120 and 120 x 9 / 12 = 90.
    EXPECT_EQ(v.paneel->geometry(), QRect(9, 9, 90, 45));
    EXPECT_EQ(v.form.font().pointSize(), 9);
    EXPECT_EQ(v.hook.size(), 2u);
}

// Qt puts its own widgets between a tab widget and its pages, and between a scroll area and its
// contents; the scaling has to pass through those to reach the widgets placed here.
TEST(ScaleBy, PagesAndScrolledContentsAreScaledLaidOutControlsKeepTheirLayout) {
    Form f;
    f.resize(300, 300);
    auto* tabs = new QTabWidget(&f);
    tabs->setGeometry(0, 0, 270, 180);
    // Made without a parent: addTab puts it under the tab widget, which then owns it.
    auto* pagina = new QWidget;
    tabs->addTab(pagina, "een");
    auto* opPagina = new QWidget(pagina);
    opPagina->setGeometry(9, 18, 27, 27);
    auto* scroll = new QScrollArea(&f);
    scroll->setGeometry(0, 180, 90, 90);
    auto* inhoud = new QWidget;
    inhoud->resize(180, 180);
    auto* opInhoud = new QWidget(inhoud);
    opInhoud->setGeometry(18, 9, 9, 9);
    scroll->setWidget(inhoud);
    auto* metLayout = new QWidget(&f);
    auto* layout = new QVBoxLayout(metLayout);
    auto* gelegd = new QPushButton("x");
    layout->addWidget(gelegd);
    metLayout->setGeometry(180, 180, 90, 90);
    // The window is never shown, so the layout is made to place the button now; otherwise voor
    // could hold a position from before the layout ran.
    layout->activate();
    const QRect voor = gelegd->geometry();
    scaleBy(&f, 4, 3);
    EXPECT_EQ(opPagina->geometry(), QRect(12, 24, 36, 36));
    EXPECT_EQ(inhoud->size(), QSize(240, 240));
    EXPECT_EQ(opInhoud->geometry(), QRect(24, 12, 12, 12));
    EXPECT_EQ(metLayout->geometry(), QRect(240, 240, 120, 120));
    EXPECT_EQ(gelegd->geometry().topLeft(), voor.topLeft());  // the layout places it, not the scaling
}

TEST(CursorResources, AMissingResourceLoadsNothing) {
    QImage beeld(16, 16, QImage::Format_ARGB32);
    beeld.fill(Qt::black);
    registerCursorResource("PROEF", beeld, QPoint(8, 8));
    EXPECT_TRUE(loadCursorResource("PROEF", Cursor::Drag));
    EXPECT_EQ(cursorImage(Cursor::Drag).size(), QSize(16, 16));
    unregisterCursorResource("PROEF");
    EXPECT_FALSE(loadCursorResource("PROEF", Cursor::Drag));
    // Undoes the load that succeeded above, so Drag has no picture left when it is checked.
    resetCursorShape(Cursor::Drag);
    EXPECT_TRUE(cursorImage(Cursor::Drag).isNull());
}

TEST(Screen, ColourDepthCanBeForced) {
    const int echt = colourDepth();
    setColourDepth(8);
    EXPECT_EQ(colourDepth(), 8);
    // Zero lifts the forcing and is not itself taken as a depth.
    setColourDepth(0);
    EXPECT_EQ(colourDepth(), echt);
}

TEST(Screen, HintPauseGoesThroughTheStyle) {
    setHintPause(250);
    EXPECT_EQ(hintPause(), 250);
    setHintPause(700);
    // Qt's own tooltips ask the style for their delay, so the setting must arrive there as well as
    // in hintPause().
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 700);
}

// Three lines count: 12, 15 with blanks around its equals sign, and 17 without a line end. The
// others lack a valid number, a page or the equals sign, or have a number too large for a 32-bit
// int.
TEST(HelpMap, BadLinesAreSkipped) {
    QTemporaryDir dir;
    const QString bestand = dir.filePath("kaart.txt");
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; commentaar\r\n"
            "12=inkomen.htm#box1\r\n"
            "\r\n"
            "x13=fout.htm\r\n"
            "14=\r\n"
            "=leeg.htm\r\n"
            "15 = aftrek.htm\r\n"
            "16=#alleenanker\r\n"
            "zonder gelijkteken\r\n"
            "99999999999=te.groot\r\n"
            "17=laatste.htm");
    // Closing writes out the buffered text before the loader opens the file by name.
    f.close();
    EXPECT_EQ(loadHelpContextMap(bestand.toStdString()), 3);
    EXPECT_EQ(helpContextPage(12), "inkomen.htm#box1");
    EXPECT_EQ(helpContextPage(15), "aftrek.htm");
    EXPECT_EQ(helpContextPage(17), "laatste.htm");
    for (int c : {13, 14, 16}) EXPECT_EQ(helpContextPage(c), "") << c;
    // Loading a file that does not exist also empties the map, so this comes after the lookups.
    EXPECT_EQ(loadHelpContextMap(dir.filePath("bestaat-niet").toStdString()), 0);
    EXPECT_EQ(helpContextPage(12), "");
}

}  // namespace
