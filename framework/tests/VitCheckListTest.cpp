// The check list: items with their pictures and hints, link look and clicks, the help link, measuring and
// re-measuring, the shared picture width, the limit of 256 items, emptying and the text form.
#include "framework/VitCheckList.h"

#include <QFontMetrics>
#include <QScrollBar>

#include "framework/Kleurtabel.h"
#include "framework/VitImages.h"
#include "framework/VitLabel.h"
#include "framework/tests/InvoerHulp.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ImageList.h"
#include "platform/qt/Tekst.h"

namespace {

// Each test adds items to one list on a shown form, then checks what came out through the returned
// TCheckItem pointers: caption, tooltip, panel position, drawn pixels and text form. Clicks on
// item labels travel through OnHyperLinkCall into links, so a test compares the whole click
// history at once. The picture width, the input colour, the help topic and the help viewer are
// global, so SetUp, TearDown or the test itself has to put them in a known state.
struct CheckList : InvoerTest {
    FormPtr<TTestForm> form;
    TVitCheckList* l = nullptr;
    // One entry per reported click, in click order: the item's index and its link text.
    std::vector<std::pair<Int32, std::string>> links;

    void SetUp() override {
        InvoerTest::SetUp();
        // Adding an item to a list with images overwrites this global, so it is set to 32 before
        // the list exists; otherwise widths would depend on which test ran before.
        CheckListBeeldBreedte = 32;
        MaakVitImages();
        form = CreeerForm<TTestForm>([&](TTestForm& F) {
            l = F.Nieuw<TVitCheckList>();
            l->setGeometry(10, 10, 400, 300);
        });
        l->OnHyperLinkCall = [this](Int32 I, const AnsiString& H) { links.emplace_back(I, H); };
        ToonActief(*form);
    }
    void TearDown() override {
        // The list lives in the form, so l dangles from here on.
        form.reset();
        // The viewer a test installs holds a reference to a local of that test, which is gone by
        // now; an empty viewer replaces it.
        vq::setHelpViewer({});
        CheckListBeeldBreedte = 32;
        InvoerTest::TearDown();
    }
    // The font's line height: the height of "M" in the list's font.
    int Regel() const { return QFontMetrics(vq::makeFont(l->FontNaam(), l->FontGrootte())).height(); }
    // Counts separators, which equals the number of lines because the label's caption closes every
    // line with one, the last included: "Eerste regel\n\rTweede regel\n\r" gives 2. Searching on
    // from P + 2 steps over the whole pair.
    static int Regels(const TCheckItem& I) {
        int N = 0;
        for (std::size_t P = I.Label->Caption().find("\n\r"); P != std::string::npos; P = I.Label->Caption().find("\n\r", P + 2)) ++N;
        return N;
    }
    // Pixels of the picture in this colour, as the item's panel is drawn.
    static int Pixels(const TCheckItem& I, QColor Kleur) {
        const QImage B = I.Paneel->grab().toImage();
        const QRect R = I.Plaatje->geometry();
        int N = 0;
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int Y = R.top(); Y <= R.bottom(); ++Y)
            for (int X = R.left(); X <= R.right(); ++X) N += B.pixelColor(X, Y) == Kleur;
        return N;
    }
    static std::string Hint(const TCheckItem& I) { return vq::ansi(I.Plaatje->toolTip()); }
};

// Pixels compares for exact equality, so blended edge pixels do not count; the tests therefore ask
// only for more than 0 or exactly 0.
const QColor WaarschuwingGeel(250, 210, 0), FoutRood(200, 0, 0);

TEST_F(CheckList, PicturesAndHintsByKind) {
    l->Images = &dmVitImages->imlWaarschuwingen;
    struct Geval {
        std::uint16_t Soort;
        const char* Hint;
    } Gevallen[] = {{0, ""},  {1, "Archief"},       {2, "Ter informatie"}, {3, "In orde"},
                    {4, "Rubriek is niet ingevuld"}, {5, "Rubriek is ingevuld"},
                    {6, "Geconverteerde gegevens zijn nog niet op het scherm getoond"},
                    {7, "Ongebruikelijke situatie"}, {8, "Waarschuwing"}, {9, "Fout"},
                    {10, "Geen toegang tot deze pagina"}, {11, ""}, {12, ""}, {65535, ""}};
    for (const Geval& G : Gevallen) {
        const TCheckItem* I = l->VoegItemToe("Tekst", -1, G.Soort, false, "");
        ASSERT_NE(I, nullptr);
        EXPECT_EQ(Hint(*I), G.Hint) << G.Soort;
        EXPECT_EQ(I->Plaatje->width(), 16 + 8);
    }
    // The rows above run in order of kind from 0 to 12, so the position in the list is also the
    // kind here; only position 13 differs, holding kind 65535.
    EXPECT_GT(Pixels(l->Item(8), WaarschuwingGeel), 0);
    EXPECT_GT(Pixels(l->Item(9), FoutRood), 0);
    // A kind beyond the image list shows no picture.
    for (Int32 I : {0, 12, 13})
        EXPECT_EQ(Pixels(l->Item(I), WaarschuwingGeel) + Pixels(l->Item(I), FoutRood), 0) << I;
    // ImageHints overrides a standard hint when it has a text for the kind.
    l->ImageHints = {"", "", "", "", "", "", "", "", "Let op", ""};
    // The hint list is indexed by kind: entry 8 is "Let op", while entry 9 is empty and so leaves
    // the standard "Fout" in place.
    EXPECT_EQ(Hint(*l->VoegItemToe("x", -1, 8, false, "")), "Let op");
    EXPECT_EQ(Hint(*l->VoegItemToe("x", -1, 9, false, "")), "Fout");
    // Twelve entries, so the last one is number 11, a kind that has no standard hint of its own.
    l->ImageHints = {"", "", "", "", "", "", "", "", "", "", "", "Elf"};
    EXPECT_EQ(Hint(*l->VoegItemToe("x", -1, 11, false, "")), "Elf");
    // Without Images: no picture, but the hint.
    l->Images = nullptr;
    // Emptied so that the hint expected next can only be the standard one.
    l->ImageHints.clear();
    const TCheckItem* Zonder = l->VoegItemToe("x", -1, 9, false, "");
    EXPECT_EQ(Hint(*Zonder), "Fout");
    EXPECT_EQ(Pixels(*Zonder, FoutRood), 0);
}

TEST_F(CheckList, AnItemWithoutPictureKeepsItsKindForTheTextOnly) {
    l->Images = &dmVitImages->imlWaarschuwingen;
    const TCheckItem* I = l->VoegItemToeZonderAfbeelding("X", 4, "Pagina 2", 9, false, "");
    ASSERT_NE(I, nullptr);
    EXPECT_EQ(I->Soort, 9);
    EXPECT_EQ(Hint(*I), "");
    EXPECT_EQ(Pixels(*I, FoutRood), 0);
    EXPECT_EQ(I->Label->LabelOpmaak(), loHtml);  // it keeps its link
    rt::StringList T;
    EXPECT_TRUE(l->AlsTekst(T));
    ASSERT_EQ(T.count(), 2);
    // The first X is the marker of kind 9, the second is the item's text; the marker survives
    // although picture and hint are gone.
    EXPECT_EQ(T[0], "X X");
    EXPECT_EQ(T[1], "");
    QTest::mouseClick(I->Label, Qt::LeftButton, {}, {2, 2});
    EXPECT_EQ(links, (std::vector<std::pair<Int32, std::string>>{{4, "Pagina 2"}}));
}

TEST_F(CheckList, OnlyItemsWithAnIndexOrALinkLookAndActLikeLinks) {
    l->HighlightedFontColor = 0x0000FF;
    const TCheckItem* Gewoon = l->VoegItemToe("Gewoon", -1, 2, false, "");
    const TCheckItem* Link = l->VoegLinkToe("Link", "\\Persoon\\Pagina 1", 8, false, "");
    const TCheckItem* Index = l->VoegItemToe("Index", 3, 8, false, "");
    // Index -1 together with an empty link makes plain text; either an index of 0 or more or a
    // non-empty link is enough for the link look.
    EXPECT_EQ(Gewoon->Label->LabelOpmaak(), loNormaal);
    EXPECT_EQ(Link->Label->LabelOpmaak(), loHtml);
    EXPECT_EQ(Index->Label->LabelOpmaak(), loHtml);
    EXPECT_EQ(Link->Label->FontKleur(), KleurLink);
    EXPECT_EQ(Link->Label->MouseOverColor, 0x0000FFu);
    EXPECT_EQ(Link->Index, -1);
    // Gewoon is used after two more items were added, so the test relies on returned pointers
    // staying valid while the list grows.
    QTest::mouseClick(Gewoon->Label, Qt::LeftButton, {}, {2, 2});
    EXPECT_TRUE(links.empty());
    QTest::mouseClick(Link->Label, Qt::LeftButton, {}, {2, 2});
    QTest::mouseClick(Index->Label, Qt::LeftButton, {}, {2, 2});
    EXPECT_EQ(links, (std::vector<std::pair<Int32, std::string>>{{-1, "\\Persoon\\Pagina 1"}, {3, ""}}));
}

TEST_F(CheckList, TheHelpLinkShowsTheHelpTopicOfItsItem) {
    std::vector<std::string> Getoond;
    vq::setHelpViewer([&](const vq::HelpRequest& H) { Getoond.push_back(H.topic); });
    // Cleared first, so that the topic found after the click must come from that click.
    HelpOnderwerp.clear();
    const TCheckItem* I = l->VoegItemToe("Een bevinding", -1, 8, false, "box3_schulden");
    ASSERT_NE(I->HelpLabel, nullptr);
    EXPECT_EQ(I->HelpLabel->Caption(), "Meer info in de help ...");
    EXPECT_EQ(vq::ansi(I->HelpLabel->toolTip()), "box3_schulden");
    EXPECT_EQ(I->HelpLabel->LabelOpmaak(), loHtml);
    // H1 = one line + the spacing (18); the help label at 24, H1 - 18 + 1; H2 = its height - 18.
    const int H1 = Regel() + 18;
    EXPECT_EQ(I->HelpLabel->pos(), QPoint(24, H1 - 18 + 1));
    // The spacing of 18 counts once for the whole panel. With a line height of 15, H1 is 33, the
    // help label starts at y = 16 and the panel is 15 + 18 + 15 = 48 high.
    EXPECT_EQ(I->Paneel->height(), H1 + Regel());
    QTest::mouseClick(I->HelpLabel, Qt::LeftButton, {}, {2, 2});
    EXPECT_EQ(HelpOnderwerp, "box3_schulden");
    EXPECT_EQ(Getoond, std::vector<std::string>{"box3_schulden"});
    EXPECT_TRUE(links.empty());  // the help link is no item link
}

TEST_F(CheckList, TextsAreMeasuredWrappedAndMeasuredAgainOnAWidthChange) {
    // Lines within a text are separated by line feed + carriage return, in that order.
    const TCheckItem* Twee = l->VoegItemToe("Eerste regel\n\rTweede regel", -1, 2, false, "");
    EXPECT_EQ(Regels(*Twee), 2);
    EXPECT_EQ(Twee->Label->Caption(), "Eerste regel\n\rTweede regel\n\r");
    EXPECT_EQ(Twee->Paneel->height(), 2 * Regel() + 18);
    // Carriage return + line feed is no separator here.
    EXPECT_EQ(Regels(*l->VoegItemToe("Een\r\nregel", -1, 2, false, "")), 1);
    std::string Lang;
    for (int I = 0; I < 40; ++I) Lang += "woord" + std::to_string(I) + " ";
    const TCheckItem* L = l->VoegItemToe(Lang, -1, 2, false, "");
    const int Breed = Regels(*L);
    EXPECT_GT(Breed, 1);
    EXPECT_EQ(L->Tekst, Lang);  // the unwrapped text stays
    const Int32 Totaal = l->TotaleHoogte();
    // Narrowing the list by 150 pixels must rewrap items that are already there, so L is read
    // again through the same pointer.
    l->resize(250, 300);
    EXPECT_GT(Regels(*L), Breed);
    EXPECT_GT(l->TotaleHoogte(), Totaal);
    // The scroll range is the part of the content that does not fit in the viewport, and 0 when
    // everything fits.
    EXPECT_EQ(l->verticalScrollBar()->maximum(), std::max(0, l->TotaleHoogte() - l->viewport()->height()));
    // The panels follow one another and add up to the total height.
    Int32 Som = 0;
    for (Int32 I = 0; I < l->Count(); ++I) {
        // Som is here the height of all panels before this one, so a gap or overlap left by the
        // remeasuring shows at the first item it touches.
        EXPECT_EQ(l->Item(I).Paneel->y(), Som);
        Som += l->Item(I).Paneel->height();
    }
    EXPECT_EQ(Som, l->TotaleHoogte());
    // A very long text wraps, and an empty one is one empty line.
    const TCheckItem* Heel = l->VoegItemToe(std::string(100000, 'a'), -1, 9, false, "");
    // The text has no spaces, so it can only wrap by breaking inside the word.
    EXPECT_GT(Regels(*Heel), 10);
    EXPECT_EQ(Regels(*l->VoegItemToe("", -1, 9, false, "")), 1);
    // Two separators in the text plus the closing one make three empty lines; empty lines at the
    // end are not trimmed.
    EXPECT_EQ(Regels(*l->VoegItemToe("\n\r\n\r", -1, 9, false, "")), 3);
}

TEST_F(CheckList, TheTextFormHasAMarkerPerKind) {
    const std::pair<std::uint16_t, const char*> Gevallen[] = {{9, "X"}, {3, " "}, {2, "i"}, {6, "c"}, {7, "?"},
                                                               {8, "!"}, {10, "-"}, {1, " "}, {0, " "}, {11, " "}};
    for (const auto& [Soort, Marker] : Gevallen) l->VoegItemToe("Tekst " + std::to_string(Soort), -1, Soort, false, "");
    rt::StringList T;
    // A leftover line that must disappear: the count of 20 below is ten items of two lines each,
    // so AlsTekst replaces the content instead of adding to it.
    T.add("oud");
    EXPECT_TRUE(l->AlsTekst(T));
    ASSERT_EQ(T.count(), 20);
    for (int I = 0; I < 10; ++I) {
        EXPECT_EQ(T[2 * I], std::string(Gevallen[I].second) + " Tekst " + std::to_string(Gevallen[I].first));
        EXPECT_EQ(T[2 * I + 1], "");
    }
    // Kind 3 has a blank as its marker, and the separating blank follows it, hence two spaces.
    EXPECT_EQ(T[2], "  Tekst 3");
}

TEST_F(CheckList, TheListHoldsAtMost256Items) {
    for (int I = 0; I < 256; ++I) ASSERT_NE(l->VoegItemToe("Item", I, 8, false, ""), nullptr);
    const Int32 Hoogte = l->TotaleHoogte();
    // All three ways of adding return nullptr on a full list, so a caller must check the result
    // before using it. Count and total height stay as they were.
    EXPECT_EQ(l->VoegItemToe("Te veel", 256, 8, false, ""), nullptr);
    EXPECT_EQ(l->VoegLinkToe("Te veel", "x", 8, false, ""), nullptr);
    EXPECT_EQ(l->VoegItemToeZonderAfbeelding("Te veel", 1, "", 8, false, ""), nullptr);
    EXPECT_EQ(l->Count(), 256);
    EXPECT_EQ(l->TotaleHoogte(), Hoogte);
    rt::StringList T;
    l->AlsTekst(T);
    EXPECT_EQ(T.count(), 512);
}

TEST_F(CheckList, EmptyingStartsAtTheTopAgain) {
    l->VoegItemToe("Een", -1, 8, false, "");
    // This one has a help link, so its panel is higher than a plain one; none of that height may
    // remain after emptying.
    l->VoegItemToe("Twee", -1, 8, false, "help");
    l->Leegmaken();
    EXPECT_EQ(l->Count(), 0);
    EXPECT_EQ(l->TotaleHoogte(), 0);
    EXPECT_EQ(l->verticalScrollBar()->maximum(), 0);
    const TCheckItem* I = l->VoegItemToe("Drie", -1, 8, false, "");
    EXPECT_EQ(I->Paneel->y(), 0);
    EXPECT_EQ(l->TotaleHoogte(), I->Paneel->height());
}

TEST_F(CheckList, ThePictureWidthIsSharedByAllCheckLists) {
    TVitCheckList* Ander = form->Nieuw<TVitCheckList>();
    Ander->setGeometry(420, 10, 200, 200);
    // Without Images the picture takes the shared width as it is; the extra 8 pixels come only
    // with an image list.
    EXPECT_EQ(l->VoegItemToe("x", -1, 8, false, "")->Plaatje->width(), 32);  // the width at start
    // An item added to a list with images takes that list's image width for all lists.
    vq::ImageList Groot(24, 24);
    Ander->Images = &Groot;
    EXPECT_EQ(Ander->VoegItemToe("x", -1, 8, false, "")->Plaatje->width(), 24 + 8);
    EXPECT_EQ(CheckListBeeldBreedte, 24);
    // This list has no images itself, yet its new item follows the 24 the other list has just set.
    EXPECT_EQ(l->VoegItemToe("x", -1, 8, false, "")->Plaatje->width(), 24);
    // ... which is the width left out when measuring: 400 - 24 - 64 = 312 pixels of text.
    const int Breedte = 400 - 24 - 64;
    const QFontMetrics M(vq::makeFont(l->FontNaam(), l->FontGrootte()));
    std::string Tekst = "a";
    while (M.horizontalAdvance(vq::qs(Tekst + "a")) <= Breedte) Tekst += "a";
    // The loop stops at the widest run of letters that still fits. If an "a" were 7 pixels wide,
    // 44 letters (308) would fit in 312 and 45 (315) would not.
    EXPECT_EQ(Regels(*l->VoegItemToe(Tekst, -1, 8, false, "")), 1);
    // One more letter is already too wide; the second keeps the test off the exact boundary.
    EXPECT_EQ(Regels(*l->VoegItemToe(Tekst + "aa", -1, 8, false, "")), 2);
}

TEST_F(CheckList, AHighlightedItemIsLightYellowOrOnADarkListDarkBlue) {
    // The input colour is global and is put back at the end. The checks are EXPECT, which do not
    // leave the test on failure, so the restoring line is still reached.
    const TColor Voor = KleurInvoer;
    const TCheckItem* Licht = l->VoegItemToe("Licht", -1, 8, true, "");
    EXPECT_FALSE(Licht->Label->Transparent());
    EXPECT_EQ(Licht->Label->Kleur(), RGBKleur(240, 240, 176));
    EXPECT_TRUE(l->VoegItemToe("Niet", -1, 8, false, "")->Label->Transparent());
    // Changed between two additions: the item added after it takes the dark highlight.
    KleurInvoer = 0x000000;
    EXPECT_EQ(l->VoegItemToe("Donker", -1, 8, true, "")->Label->Kleur(), RGBKleur(0, 0, 139));
    KleurInvoer = Voor;
}

}  // namespace
