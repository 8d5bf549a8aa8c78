// The page header: its breadcrumb and tab boxes, their painting (checked in the painted image), the mouse
// on breadcrumbs and tabs, the caption colours, scaling, and the main form's interface to it.
#include "framework/VitHeader.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Form.h"

namespace {

struct Kop : ::testing::Test {
    std::unique_ptr<QWidget> venster;
    TVitHeader* h = nullptr;

    void SetUp() override {
        vq::setColourDepth(32);
        venster = std::make_unique<QWidget>();
        venster->resize(640, 70);
        h = new TVitHeader(venster.get());  // a Qt child of the window
        h->setGeometry(0, 0, 640, 70);
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
        // A button an earlier window kept down would make every move a drag.
        for (Qt::MouseButton Knop : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (QApplication::mouseButtons() & Knop) QTest::mouseRelease(venster.get(), Knop);
    }
    void TearDown() override {
        venster.reset();
        vq::setColourDepth(0);
    }
    QImage Beeld() const {
        h->Layout();
        return h->grab().toImage();
    }
    static TColor Pixel(const QImage& B, int X, int Y) { return vq::fromQColor(B.pixelColor(X, Y)); }
    std::vector<std::string> Captions() const {
        std::vector<std::string> C;
        for (const auto& K : h->KruimelBoxen()) C.push_back(K->Caption);
        return C;
    }
    std::vector<std::string> Adressen() const {
        std::vector<std::string> A;
        for (const auto& K : h->KruimelBoxen()) A.push_back(K->Adres);
        return A;
    }
    QPoint Midden(const TCustBox& B) const { return {B.Left + B.Width / 2, B.Top + B.Height / 2}; }
    // Pixels inside the box whose colour is near C.
    static int Tel(const QImage& B, const TCustBox& Box, const std::function<bool(QColor)>& Past) {
        int N = 0;
        for (int Y = Box.Top; Y < Box.Bottom(); ++Y)
            for (int X = Box.Left; X < Box.Right(); ++X) N += Past(B.pixelColor(X, Y));
        return N;
    }
};

// The breadcrumb boxes: an element, and between two elements a separator; only elements after the first
// that are followed by more get an address. Keys are contents keys: "\" splits them on Linux too.
TEST_F(Kop, TheBreadcrumbBoxesOfAPath) {
    using V = std::vector<std::string>;
    struct Geval {
        const char* Pad;
        V Captions, Adressen;
    } Gevallen[] = {
        {"A\\B\\C", {"A", " \\ ", "B", " \\ ", "C"}, {"", "", "A\\B", "", ""}},
        {"Persoon", {"Persoon"}, {""}},
        {"\\\\A\\B", {"A", " \\ ", "B"}, {"", "", ""}},  // leading backslashes are ignored
        {"A\\B\\", {"A", " \\ ", "B"}, {"", "", ""}},    // so is a trailing one
        {"  \\Mijn Scherm\\Pagina 2\\Deel  ", {"Mijn Scherm", " \\ ", "Pagina 2", " \\ ", "Deel"},
         {"", "", "Mijn Scherm\\Pagina 2", "", ""}},
        {"\\\\\\", {}, {}},  // only backslashes: no boxes
        {"   ", {}, {}},
        {"", {}, {}},
    };
    for (const auto& G : Gevallen) {
        h->SetKruimelpad(G.Pad);
        EXPECT_EQ(h->Kruimelpad(), G.Pad);
        EXPECT_EQ(Captions(), G.Captions) << G.Pad;
        EXPECT_EQ(Adressen(), G.Adressen) << G.Pad;
        Beeld();  // measures and paints without trouble
    }
}

// A breadcrumb looks like a link (underlined, ColorKruimelHigh under the mouse) only when the owner
// accepts its address; a click raises OnKruimelClick in either case.
TEST_F(Kop, ABreadcrumbIsALinkOnlyWhenTheOwnerSaysSoButAlwaysReportsItsClick) {
    // A plain white background (both gradients white), so every other pixel in a box is the text's.
    h->SetColorHigh(0xFFFFFF);
    h->SetColorLow(0xFFFFFF);
    h->SetColorKruimelHigh(0x0000FF);  // red
    std::vector<std::string> Gevraagd, Geklikt;
    bool Link = false;
    h->OnCheckAdress = [&](const AnsiString& Adres, Int32& TocNr) {
        Gevraagd.push_back(Adres);
        TocNr = 7;
        return Link;
    };
    h->OnKruimelClick = [&](const AnsiString& Adres) { Geklikt.push_back(Adres); };
    h->SetKruimelpad("A\\BBBBBB\\C");
    auto Donker = [](QColor K) { return K.lightness() < 160; };
    auto Rood = [](QColor K) { return K.red() > 150 && K.green() < 110 && K.blue() < 110; };
    int TekstZonderLink = 0;
    for (bool AlsLink : {false, true}) {
        Link = AlsLink;
        Gevraagd.clear();
        QImage B = Beeld();
        const TKruimelBox& Box = *h->KruimelBoxen()[2];
        ASSERT_EQ(Box.Caption, "BBBBBB");
        // Only the element with an address is asked about.
        EXPECT_FALSE(Gevraagd.empty());
        for (const auto& A : Gevraagd) EXPECT_EQ(A, "A\\BBBBBB");
        const int Tekst = Tel(B, Box, Donker);
        if (!AlsLink) TekstZonderLink = Tekst;
        else EXPECT_GT(Tekst, TekstZonderLink);  // the underline
        // The mouse over it.
        QTest::mouseMove(h, Midden(Box));
        QApplication::processEvents();
        B = Beeld();
        EXPECT_EQ(Tel(B, Box, Rood) > 0, AlsLink) << AlsLink;
        EXPECT_EQ(h->cursor().shape(), Qt::PointingHandCursor);  // a breadcrumb with an address
        QTest::mouseClick(h, Qt::LeftButton, {}, Midden(Box));
        EXPECT_FALSE(h->KruimelBoxen()[2]->Hot);
        // Elements without address: no click, the default cursor.
        QTest::mouseMove(h, Midden(*h->KruimelBoxen()[4]));
        EXPECT_NE(h->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(h, Qt::LeftButton, {}, Midden(*h->KruimelBoxen()[0]));
    }
    EXPECT_EQ(Geklikt, (std::vector<std::string>{"A\\BBBBBB", "A\\BBBBBB"}));
}

TEST_F(Kop, TheCaptionTextTurnsWhiteOnADarkHighColourAndBlackOnALowColourUnderALightOne) {
    // Dark: no component above 128; light: every component above 128.
    struct Stap {
        bool Hoog;  // ColorHigh, else ColorLow
        TColor Kleur;
        TColor Tekst;  // the caption text after the step
    } Stappen[] = {
        {true, 0x808080, 0xFFFFFF},   // 128 each: dark
        {false, 0xFFFFFF, 0xFFFFFF},  // ColorHigh is not light: unchanged
        {true, 0x81FF81, 0xFFFFFF},   // light, but only ColorLow turns the text black
        {false, 0x000000, 0x000000},
        {true, 0x8000FF, 0x000000},   // neither dark nor light: unchanged
        {true, 0x202020, 0xFFFFFF},
        {true, 0xC0C0C0, 0xFFFFFF},
        {false, 0x400040, 0x000000},
    };
    EXPECT_EQ(h->CaptionFont().Kleur, 0xFFFFFFu);
    for (const auto& S : Stappen) {
        if (S.Hoog) h->SetColorHigh(S.Kleur);
        else h->SetColorLow(S.Kleur);
        EXPECT_EQ(h->CaptionFont().Kleur, S.Tekst) << std::hex << S.Kleur;
    }
    // Drawn in that colour (black now) on a white caption area.
    h->SetColorLow(0xFFFFFF);
    h->SetColorHigh(0xFFFFFF);
    h->SetCaption("Klant");
    const QImage B = Beeld();
    int Zwart = 0;
    const TCaptionBox& C = h->CaptionBox();
    for (int Y = 0; Y < C.Height; ++Y)
        for (int X = 0; X < C.Width; ++X) Zwart += B.pixelColor(X, Y).lightness() < 100;
    EXPECT_GT(Zwart, 0);
}

TEST_F(Kop, ScalingSetsEveryFontToTheScaledSizeAtMost255) {
    EXPECT_EQ(h->FontSize(), 9);
    vq::scaleBy(venster.get(), 4, 3);  // 9 x 4 / 3 = 12
    EXPECT_EQ(h->FontSize(), 12);
    for (const TKopFont* F : {&h->CaptionFont(), &h->KruimelFont(), &h->TabFont(), &h->TabSelectedFont(),
                              &h->TabDisabledFont()})
        EXPECT_EQ(F->Font.pointSize(), 12);
    vq::scaleBy(venster.get(), 300, 12);  // 12 x 300 / 12 = 300: at most 255
    EXPECT_EQ(h->FontSize(), 255);
    EXPECT_EQ(h->TabFont().Font.pointSize(), 255);
    // The fonts keep their look.
    EXPECT_TRUE(h->CaptionFont().Font.bold());
    EXPECT_TRUE(h->TabSelectedFont().Font.bold());
    EXPECT_EQ(h->TabDisabledFont().Kleur, 0x808080u);
}

// At 256 colours or fewer the two areas are filled plainly, and unselected tabs are narrowed by 1 and
// filled with ColorTab; above that both are gradients.
TEST_F(Kop, AtEightBitsTheAreasAndTabsAreFilledPlainly) {
    h->SetColorHigh(0x00FF00);  // green
    h->SetColorLow(0xFF0000);   // blue
    h->SetColorTab(0x00FFFF);   // yellow
    h->SetColorTabDisabled(0x0000FF);
    h->SetCaption("Jansen");
    h->SetTabs({"Persoon", "Aangifte"});
    vq::setColourDepth(8);
    QImage B = Beeld();
    const TCaptionBox& C = h->CaptionBox();
    const TTabBox& T0 = *h->TabBoxen()[0];
    const TTabBox& T1 = *h->TabBoxen()[1];
    ASSERT_FALSE(T0.Selected);
    ASSERT_GT(T0.Top, 10);
    // Rows 2 and 10 lie above the texts and the tabs (row 0 carries the edge line without a selected tab).
    for (int Y : {2, 10}) {
        EXPECT_EQ(Pixel(B, 1, Y), 0x00FF00u);
        EXPECT_EQ(Pixel(B, C.Width - 1, Y), 0x00FF00u);
        EXPECT_EQ(Pixel(B, C.Width + 1, Y), 0xFF0000u);
        EXPECT_EQ(Pixel(B, 639, Y), 0xFF0000u);
    }
    const int Y = T0.Top + 1;  // above the tab text (vertical margin 4)
    EXPECT_EQ(Pixel(B, T0.Left, Y), 0x00FF00u);  // the caption area shows through the narrowed edge
    EXPECT_EQ(Pixel(B, T0.Left + 1, Y), 0x00FFFFu);
    EXPECT_EQ(Pixel(B, T0.Right() - 2, Y), 0x00FFFFu);
    EXPECT_NE(Pixel(B, T0.Right() - 1, Y), 0x00FFFFu);
    EXPECT_EQ(T1.Left, T0.Right());
    EXPECT_NE(Pixel(B, T1.Left, Y), 0x00FFFFu);
    EXPECT_EQ(Pixel(B, T1.Left + 1, Y), 0x00FFFFu);
    EXPECT_EQ(Pixel(B, T0.Left + 1, T0.Bottom() - 1), 0x00FFFFu);  // plain to the bottom
    // Above 8 bits: gradients. The caption area runs from ColorLow at the top to ColorHigh at the bottom,
    // the rest the other way; a tab from ColorTab to ColorTabDisabled.
    vq::setColourDepth(32);
    B = Beeld();
    const int Laag = T0.Top - 5;  // above the tabs
    ASSERT_GT(Laag, 20);
    EXPECT_GT(B.pixelColor(1, 2).blue(), B.pixelColor(1, Laag).blue());
    EXPECT_LT(B.pixelColor(1, 2).green(), B.pixelColor(1, Laag).green());
    EXPECT_LT(B.pixelColor(639, 2).blue(), B.pixelColor(639, Laag).blue());
    EXPECT_EQ(Pixel(B, T0.Left, Y), Pixel(B, T0.Left + 1, Y));  // not narrowed
    EXPECT_GT(B.pixelColor(T0.Left + 1, T0.Top + 1).green(), B.pixelColor(T0.Left + 1, T0.Bottom() - 1).green());
}

// The caption gradient: for h rows the row at top + i has First - (First - Second) x i / h.
TEST_F(Kop, TheCaptionGradientFollowsTheFormula) {
    h->SetColorLow(0x000000);
    h->SetColorHigh(0xFFFFFF);
    const QImage B = Beeld();
    const int H = h->height();  // 70
    // The caption area from ColorLow (0) at the top to ColorHigh (255): row i = 0 - (0 - 255) x i / 70,
    // rounded by a multiply-divide: row 35 gives 127.5 -> 128, row 14 gives 51.
    EXPECT_EQ(H, 70);
    EXPECT_EQ(B.pixelColor(1, 35).red(), 128);
    EXPECT_EQ(B.pixelColor(1, 14).red(), 51);
    // The area to the right runs the other way: 255 - 255 x 14 / 70 = 204.
    EXPECT_EQ(B.pixelColor(639, 14).red(), 204);
}

TEST_F(Kop, TabsSelectByIndexCaptionOrClickAndDisabledOnesStayOut) {
    std::vector<std::string> Klikken;
    h->OnTabClick = [&](const AnsiString& T) { Klikken.push_back(T); };
    h->SetTabs({" Persoon ", "Aangifte", "Jaarstukken"});
    ASSERT_EQ(h->TabBoxen().size(), 3u);
    EXPECT_EQ(h->TabBoxen()[0]->Caption, "Persoon");  // trimmed
    EXPECT_EQ(h->TabBoxen()[0]->Adres, "Persoon");
    h->SetActiveTab("  aangifte ");  // without regard to case and blanks
    EXPECT_EQ(h->TabIndex(), 1);
    EXPECT_EQ(h->ActiveTab(), "Aangifte");
    EXPECT_TRUE(h->TabBoxen()[1]->Selected);
    h->SetActiveTab("Onbekend");  // no match: nothing
    EXPECT_EQ(h->ActiveTab(), "Aangifte");
    h->SetTabIndex(7);  // beyond the tabs: ignored
    EXPECT_EQ(h->TabIndex(), 1);
    std::vector<AnsiString> Uit{" JAARSTUKKEN "};
    h->ZetUitgeschakeldeTabs(&Uit);
    EXPECT_EQ(Uit[0], "jaarstukken");  // trimmed and lowered in place
    EXPECT_FALSE(h->TabBoxen()[2]->Enabled);
    h->SetTabIndex(2);  // a disabled tab: no tab changes
    EXPECT_TRUE(h->TabBoxen()[1]->Selected);
    EXPECT_FALSE(h->TabBoxen()[2]->Selected);
    EXPECT_EQ(h->ActiveTab(), "Aangifte");
    Beeld();
    QTest::mouseClick(h, Qt::LeftButton, {}, Midden(*h->TabBoxen()[2]));  // disabled: nothing
    EXPECT_TRUE(Klikken.empty());
    EXPECT_TRUE(h->TabBoxen()[1]->Selected);
    QTest::mouseClick(h, Qt::LeftButton, {}, Midden(*h->TabBoxen()[0]));
    EXPECT_EQ(Klikken, (std::vector<std::string>{"Persoon"}));
    EXPECT_TRUE(h->TabBoxen()[0]->Selected);
    EXPECT_FALSE(h->TabBoxen()[1]->Selected);
    h->ZetUitgeschakeldeTabs(nullptr);  // no list: all enabled
    EXPECT_TRUE(h->TabBoxen()[2]->Enabled);
    // The selected tab is widened by 1 and raised by TopInflation, in ColorTabSelected.
    h->SetColorTabSelected(0x0000FF);
    const QImage B = Beeld();
    const TTabBox& T = *h->TabBoxen()[0];
    EXPECT_EQ(Pixel(B, T.Left + 2, T.Top - h->TopInflation() + 1), 0x0000FFu);
    // The edge line runs over its upper edge, raised by TopInflation.
    EXPECT_EQ(Pixel(B, T.Left + 2, T.Top - h->TopInflation()), h->EdgeColor());
}

TEST_F(Kop, ACaptionWithLineBreaksDrawsTheFirstLineAndTheRestAsTheSecond) {
    // Text height + twice the vertical margin (0 for the caption), doubled for a line break, at least 20.
    const int Tekst = QFontMetrics(h->CaptionFont().Font).height();
    h->SetCaption("Jansen");
    EXPECT_EQ(h->CaptionBox().Height, std::max(Tekst, 20));
    h->SetCaption("Jansen\r\nDe Vries");
    EXPECT_EQ(h->CaptionBox().Height, std::max(2 * Tekst, 20));
    EXPECT_GT(2 * Tekst, 20);
    h->SetCaption("Jansen\r\nDe\r\nVries");
    const QImage Drie = Beeld();
    h->SetCaption("Jansen\r\nDe Vries");
    EXPECT_EQ(Beeld(), Drie);
    h->SetCaption("\r\n\r\n\r\n");
    Beeld();
}

TEST_F(Kop, TheMainFormReachesItThroughItsInterface) {
    IVitHeader* I = AlsKop(h);
    ASSERT_NE(I, nullptr);
    rt::StringList Tabs;
    Tabs.add("Een");
    Tabs.add("Twee");
    I->ZetTabs(Tabs);
    I->ZetActiveTab("twee");
    I->ZetKruimelpad("\\Twee\\Pagina");
    EXPECT_EQ(h->Tabs(), (std::vector<std::string>{"Een", "Twee"}));
    EXPECT_EQ(h->ActiveTab(), "Twee");
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Twee", " \\ ", "Pagina"}));
}

TEST_F(Kop, TabsOnlyFillsTheWholeControlWithTheSelectedTabColour) {
    h->SetTabSetOnly(true);
    h->SetColorTabSelected(0x123456);
    h->SetCaption("Niet getekend");
    h->SetKruimelpad("A\\B");
    const QImage B = Beeld();
    EXPECT_EQ(Pixel(B, 1, 2), 0x123456u);
    EXPECT_EQ(Pixel(B, 639, 10), 0x123456u);
}

}  // namespace
