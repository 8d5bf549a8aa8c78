// The almanac reader on real widgets with the tests' three-page almanac: opening at a destination, the
// table of contents, links and the page history, search, zoom, copying and printing.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPageRanges>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "foundation/Meldingen.h"
#include "platform/pdfview/PdfViewer.h"
#include "platform/pdfview/tests/TestPdf.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Tekst.h"
#include "tools/qt/AlmanakVenstersQt.h"
#include "tools/qt/PdfReaderDlg.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh reader on a temporary folder with one PDF and an ini file that names it
// twice. SetUp puts files, environment variable and print dialog runner in place; a test then
// calls ToonOnderwerp with a section name of that ini file, and TearDown undoes all of it in the
// reverse sense, the dialog first.
struct PdfReaderDlgTest : ::testing::Test {
    // The process id in the folder's name keeps test processes that run side by side apart. Tests
    // within one process use the same name in turn, which works because TearDown removes the
    // folder.
    fs::path map;
    std::unique_ptr<TPDFReaderDlg> d;
    // The page count the reader last handed to the print dialog runner of SetUp; it stays 0 as
    // long as that runner was not asked.
    int dialoogPaginas = 0;

    void SetUp() override {
        map = fs::temp_directory_path() / ("pdfreader-" + std::to_string(::getpid()));
        // The ini file is written two levels below map, so both folders must exist first: an
        // ofstream does not create directories and would fail without a word.
        fs::create_directories(map / "gedeeld" / "Korvalin");
        ::setenv("VIT_DIR_COMMON_APPDATA", (map / "gedeeld").c_str(), 1);
        // The stream is a temporary: it is destroyed, and the file flushed and closed, at the end
        // of this statement, before the reader can open it.
        std::ofstream(map / "alm.pdf", std::ios::binary) << TestAlmanakPdf();
        // Both sections lead to the same PDF, and fisc2021 alone has a Titel. A difference in
        // title between the two therefore comes from the ini file and not from the document.
        std::ofstream(map / "gedeeld" / "Korvalin" / "Korvalin.ini")
            << "[fisc2021]\nTitel=Fiscale Almanak\nDatabestand=" << (map / "alm.pdf").string() << "\n"
            << "[abcd]\nDatabestand=" << (map / "alm.pdf").string() << "\n";
        // Built after the files and the environment variable, so that the reader finds them
        // whether it looks at construction or at the first ToonOnderwerp.
        d = std::make_unique<TPDFReaderDlg>();
        // The print dialog accepts what the reader set: every page.
        vq::printer::setPrintDialogRunner([this](QPrinter&, QWidget*, int Paginas) {
            dialoogPaginas = Paginas;
            return true;
        });
    }
    void TearDown() override {
        // The dialog goes while its almanac and the environment variable are still there; removing
        // the folder first would take the file from under an open document.
        d.reset();
        ::unsetenv("VIT_DIR_COMMON_APPDATA");
        // The PDF file and the runner outlive a test. Left set, the next print would go to a
        // removed folder, and the runner would call into a destroyed fixture through its captured
        // this.
        vq::printer::setPdfFile({});
        vq::printer::setPrintDialogRunner({});
        fs::remove_all(map);
    }
    int Pagina() const { return d->Viewer->HuidigePagina(); }
    // Looks for the exact text at any depth of the tree and gives the first match, or nullptr when
    // there is none. The text is taken as Latin-1, enough for the plain names used here.
    QTreeWidgetItem* Node(const char* Tekst) const {
        const QList<QTreeWidgetItem*> L = d->TreeView1->findItems(QString::fromLatin1(Tekst), Qt::MatchExactly | Qt::MatchRecursive);
        return L.isEmpty() ? nullptr : L.front();
    }
    // Reads the printed file as bytes. A file that does not exist gives an empty string, because
    // the iterator of a stream that failed to open is at its end at once.
    std::string LeesAfdruk(const fs::path& Uit) const {
        std::ifstream In(Uit, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    }
};

}  // namespace

TEST_F(PdfReaderDlgTest, ALinkOpensAtItsDestinationUnderTheAlmanacsTitle) {
    // Without an almanac name there is nothing to open: the call returns false and must not leave
    // an empty window on the screen.
    EXPECT_FALSE(d->ToonOnderwerp("", "d2"));
    EXPECT_FALSE(d->isVisible());
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d2"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Pagina(), 2);
    EXPECT_EQ(d->pTitle->text(), "Fiscale Almanak");
    EXPECT_EQ(d->windowTitle(), "Fiscale Almanak");
    EXPECT_EQ(d->pTitle->palette().color(QPalette::Window), QColor(192, 192, 192));
    // The page a link opens at is itself the first entry of the history, so that Back can return
    // to it later.
    EXPECT_EQ(d->Historie, (std::vector<std::int32_t>{2}));
    d->hide();
    // The section abcd has no Titel, so the title expected here cannot come from the ini file. The
    // window was hidden first, as a user would have closed it, and is used again for the other
    // almanac.
    ASSERT_TRUE(d->ToonOnderwerp("abcd", "d3"));
    EXPECT_EQ(d->pTitle->text(), "Halvert Almanak");
}

TEST_F(PdfReaderDlgTest, TheTableOfContentsLeavesOutTheRootItemAndNestsTheRest) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d1"));
    ASSERT_EQ(d->TreeView1->topLevelItemCount(), 2);
    EXPECT_EQ(d->TreeView1->topLevelItem(0)->text(0), "Hoofdstuk 1");
    EXPECT_EQ(d->TreeView1->topLevelItem(1)->text(0), "Hoofdstuk 2");
    ASSERT_EQ(d->TreeView1->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(d->TreeView1->topLevelItem(0)->child(0)->text(0), "Paragraaf 1.1");
    // Making a node current is enough to move the page; no click is needed. The same handler thus
    // serves the keyboard and the tests.
    d->TreeView1->setCurrentItem(Node("Hoofdstuk 2"));
    EXPECT_EQ(Pagina(), 3);
}

TEST_F(PdfReaderDlgTest, ASecondLinkOfTheSameAlmanacOnlyMovesThePage) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d1"));
    d->TreeView1->setCurrentItem(Node("Paragraaf 1.1"));
    // The node's address is kept to compare after the second link: if the tree had been cleared
    // and filled again, its first item would be a new object and the user's place in it lost.
    QTreeWidgetItem* Eerder = d->TreeView1->topLevelItem(0);
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d3"));
    EXPECT_EQ(Pagina(), 3);
    EXPECT_EQ(d->TreeView1->topLevelItem(0), Eerder);
    // Page 1 comes from the opening, 2 from the choice in the tree and 3 from the second link: all
    // three ways of moving add to one history.
    EXPECT_EQ(d->Historie, (std::vector<std::int32_t>{1, 2, 3}));
}

TEST_F(PdfReaderDlgTest, AnInternalLinkMovesThePageIntoTheHistoryAndBackAndForthWalksIt) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d1"));
    const QSize Maat = d->Viewer->Beeld()->size();
    // The point is taken as a part of the picture's size, so it holds at any zoom: on a page of
    // 300 by 400 points it lies 150 from the left and 80 from the top, on the link to page 3.
    QTest::mouseClick(d->Viewer->Beeld(), Qt::LeftButton, {}, QPoint(Maat.width() / 2, Maat.height() / 5));
    EXPECT_EQ(Pagina(), 3);
    EXPECT_EQ(d->Historie, (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(d->sbBefore->isEnabled());
    EXPECT_FALSE(d->sbNext->isEnabled());
    d->sbBefore->click();
    EXPECT_EQ(Pagina(), 1);
    EXPECT_FALSE(d->sbBefore->isEnabled());
    EXPECT_TRUE(d->sbNext->isEnabled());
    d->sbNext->click();
    EXPECT_EQ(Pagina(), 3);
    // Back, then a page from the table of contents: the entries after the position are dropped.
    d->sbBefore->click();
    d->TreeView1->setCurrentItem(Node("Paragraaf 1.1"));
    EXPECT_EQ(Pagina(), 2);
    // The history was {1, 3} with the position back at 0. Choosing page 2 cuts off the 3 and
    // appends, which gives {1, 2} and position 1, the last entry; hence no Next any more.
    EXPECT_EQ(d->Historie, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(d->HistoriePositie, 1);
    EXPECT_FALSE(d->sbNext->isEnabled());
}

TEST_F(PdfReaderDlgTest, TheSameSearchFindsTheNextOccurrenceUntilThePageIsLeftOtherwise) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d3"));
    // The spaces around the word are taken off before searching, and the field shows the trimmed
    // word afterwards.
    d->edZoeken->setText("  belasting ");
    d->sbZoekenClick();
    EXPECT_EQ(d->edZoeken->text(), "belasting");
    // The reader stood on page 3, yet a new word is first found on page 1: a new search runs from
    // the start of the almanac and not from the page shown.
    EXPECT_EQ(Pagina(), 1);
    EXPECT_EQ(d->Viewer->Markeringen().size(), 1u);
    d->sbZoeken->click();
    EXPECT_EQ(Pagina(), 2);
    d->sbZoeken->click();
    EXPECT_EQ(Pagina(), 3);
    // Back leaves the found page in another way than by searching. The same word then starts anew
    // and is found on page 1 again, where a continued search would have gone to page 3.
    d->sbBefore->click();
    EXPECT_EQ(Pagina(), 2);
    d->sbZoeken->click();
    EXPECT_EQ(Pagina(), 1);
    // A field of spaces is empty after trimming: no search is made and the page stays where it is.
    d->edZoeken->setText("   ");
    d->sbZoeken->click();
    EXPECT_EQ(Pagina(), 1);
}

TEST_F(PdfReaderDlgTest, TheZoomStaysBetweenFiftyAndTwoHundred) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d1"));
    // More clicks than the range needs, so the value must stop at the bound. The dialog's own Zoom
    // and that of the viewer are both checked, as they are kept separately.
    for (int I = 0; I < 12; ++I) d->bZoomPlus->click();
    EXPECT_EQ(d->Zoom, 200);
    EXPECT_EQ(d->Viewer->Zoom(), 200);
    for (int I = 0; I < 20; ++I) d->bZoomMin->click();
    EXPECT_EQ(d->Zoom, 50);
    // KiesModus(false) takes the reader out of its scrolling mode, so that the check below shows
    // that the button for normal size also brings the scrolling tool back.
    d->KiesModus(false);
    d->bZoomNormal->click();
    EXPECT_EQ(d->Zoom, 100);
    EXPECT_EQ(d->Tool, TPDFReaderDlg::ToolScrollen);
}

TEST_F(PdfReaderDlgTest, CopiedTextCarriesTheCopyrightLineWithTheEditionYear) {
    const std::pair<const char*, const char*> Gevallen[] = {
        {"fisc2021", "Pagina 1 belasting\r\n\r\n\u00A9 2021 Halvert"},
        {"abcd", "Pagina 1 belasting\r\n\r\n\u00A9  Halvert"},
    };
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d1"));
    for (const auto& [Naam, Verwacht] : Gevallen) {
        // Only the name is replaced; the document on page 1 stays loaded. Both cases therefore
        // copy the same text and differ in the last line alone.
        d->DataNaam = Naam;
        // A known text on the clipboard shows that copying without a selection leaves the
        // clipboard alone instead of emptying it.
        QApplication::clipboard()->setText("eerder");
        d->KiesModus(false);
        d->PopupMenu1Popup();
        EXPECT_FALSE(d->Kopie1->isEnabled());
        d->KopieerTekst();
        EXPECT_EQ(QApplication::clipboard()->text(), "eerder");
        // The rectangle is in parts of the page, not in pixels: from 0 to 1 both ways covers the
        // whole page and so its full text.
        d->Viewer->SelecteerGebied(QRectF(0, 0, 1, 1));
        d->PopupMenu1Popup();
        EXPECT_TRUE(d->Kopie1->isEnabled());
        d->KopieerTekst();
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(Verwacht)) << Naam;
        // Going back to scrolling drops the selection. The next case depends on it, since it
        // begins by expecting that there is nothing to copy.
        d->KiesModus(true);
        EXPECT_TRUE(d->Viewer->GeselecteerdeTekst().isEmpty());
    }
}

TEST_F(PdfReaderDlgTest, DraggingWithTheSelectionToolSelectsTheWordsCovered) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d2"));
    d->sbTextSelect->click();
    EXPECT_EQ(d->Tool, TPDFReaderDlg::ToolSelecteren);
    const QSize Maat = d->Viewer->Beeld()->size();
    // Over the line's first word only, then past its end.
    // The text starts 40 points from the left of 300 and stands on a base line 100 points from the top of 400.
    QTest::mousePress(d->Viewer->Beeld(), Qt::LeftButton, {}, QPoint(Maat.width() * 14 / 100, Maat.height() * 22 / 100));
    // From 14 to 15 per cent of 300 points is 42 to 45, and from 22 to 24 per cent of 400 is 88 to
    // 96: a spot inside the first word, just above the base line. Touching a word is enough to
    // select it whole.
    QTest::mouseRelease(d->Viewer->Beeld(), Qt::LeftButton, {}, QPoint(Maat.width() * 15 / 100, Maat.height() * 24 / 100));
    EXPECT_EQ(d->Viewer->GeselecteerdeTekst(), "Pagina");
    EXPECT_EQ(Pagina(), 2);
    // Starts at 30 points, left of the text at 40, and ends at the right edge, so every word of
    // the line is touched.
    QTest::mousePress(d->Viewer->Beeld(), Qt::LeftButton, {}, QPoint(Maat.width() / 10, Maat.height() / 5));
    QTest::mouseRelease(d->Viewer->Beeld(), Qt::LeftButton, {}, QPoint(Maat.width() - 1, Maat.height() / 5 + 10));
    EXPECT_EQ(d->Viewer->GeselecteerdeTekst(), "Pagina 2 belasting");
}

TEST_F(PdfReaderDlgTest, TheTreesFontGrowsToTwentyAndShrinksToEight) {
    const int Begin = d->TreeView1->font().pointSize();
    // Thirty triggers are more than the twelve points between 8 and 20, so each loop runs into its
    // bound and must stay there.
    for (int I = 0; I < 30; ++I) d->Groterletter1->trigger();
    EXPECT_EQ(d->TreeView1->font().pointSize(), 20);
    for (int I = 0; I < 30; ++I) d->Kleinerletter1->trigger();
    EXPECT_EQ(d->TreeView1->font().pointSize(), 8);
    EXPECT_LE(Begin, 20);
}

// The PDF printer's 1200 dpi would draw each 300 by 400 point page as 5000 by 6667 pixels; at 300 dpi
// it is 300 * 300 / 72 = 1250 pixels wide, placed at its own size on the page.
TEST_F(PdfReaderDlgTest, PrintingToThePdfPrinterGivesThreePagesDrawnAtThreeHundredDpi) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d1"));
    const fs::path Uit = map / "afdruk.pdf";
    // With a PDF file set, the reader prints into that file, which the test can then read back.
    vq::printer::setPdfFile(Uit.string());
    d->sbAfdrukken->click();
    // The runner of SetUp was given the almanac's number of pages, the upper bound for a range the
    // user may type.
    EXPECT_EQ(dialoogPaginas, 3);
    const std::string Bytes = LeesAfdruk(Uit);
    TPdfDocument Afdruk;
    // The print is loaded with the same class that reads almanacs, so a damaged file fails here
    // before its pages are counted.
    ASSERT_TRUE(Afdruk.Laad(QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size()))));
    EXPECT_EQ(Afdruk.AantalPaginas(), 3);
    // Each page is printed as a picture, and the width of a picture stands as plain text in the
    // PDF, so that searching the bytes shows the resolution it was drawn at.
    EXPECT_NE(Bytes.find("/Width 1250"), std::string::npos);
    EXPECT_EQ(Bytes.find("/Width 5000"), std::string::npos);
    EXPECT_TRUE(d->StatusPaneel2->text().isEmpty());
    // The printer's resolution is followed up to 300 and capped there. A printer that reports 0
    // gives 1, so that the sizes calculated from it never become zero.
    const std::pair<int, int> Resoluties[] = {{1200, 300}, {600, 300}, {300, 300}, {150, 150}, {0, 1}};
    for (const auto& [Printer, Pagina] : Resoluties) EXPECT_EQ(PdfAfdrukDpi(Printer), Pagina) << Printer;
}

TEST_F(PdfReaderDlgTest, ThePagesChosenInThePrintDialogArePrintedAndACancelPrintsNothing) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d1"));
    const fs::path Uit = map / "afdruk.pdf";
    vq::printer::setPdfFile(Uit.string());
    // Takes the place of the runner of SetUp and acts as a user who picks pages 2 to 3 and presses
    // OK. The choice travels back to the reader in the QPrinter itself.
    vq::printer::setPrintDialogRunner([](QPrinter& P, QWidget*, int) {
        P.setPrintRange(QPrinter::PageRange);
        P.setPageRanges(QPageRanges::fromString("2-3"));
        return true;
    });
    d->sbAfdrukken->click();
    const std::string Bytes = LeesAfdruk(Uit);
    TPdfDocument Afdruk;
    ASSERT_TRUE(Afdruk.Laad(QByteArray(Bytes.data(), static_cast<qsizetype>(Bytes.size()))));
    EXPECT_EQ(Afdruk.AantalPaginas(), 2);
    // The first page printed is the almanac's second: its inked part ("Pagina 2 belasting") matches that
    // of the second page better than that of the first.
    const auto Inkt = [](const QImage& Beeld) {
        const QImage G = Beeld.convertToFormat(QImage::Format_Grayscale8);
        // An empty QRect joined with a pixel's rectangle gives that rectangle, so no start value
        // is needed. On a page without ink it stays empty, and copy then takes the whole picture.
        QRect Vak;
        for (int Y = 0; Y < G.height(); ++Y)
            for (int X = 0; X < G.width(); ++X)
                if (qGray(G.pixel(X, Y)) < 128) Vak |= QRect(X, Y, 1, 1);
        return G.copy(Vak).scaled(200, 20);
    };
    const QImage Gedrukt = Inkt(Afdruk.TekenPagina(1, 72));
    const auto Verschil = [&](int Bron) {
        const QImage B = Inkt(d->Document().TekenPagina(Bron, 72));
        // The sum of the grey differences is 0 for equal pictures and grows with each pixel that
        // differs.
        long Som = 0;
        for (int Y = 0; Y < B.height(); ++Y)
            for (int X = 0; X < B.width(); ++X) Som += std::abs(qGray(B.pixel(X, Y)) - qGray(Gedrukt.pixel(X, Y)));
        return Som;
    };
    // The printed page went through a picture at another resolution, so it is never expected to
    // match exactly; only which of the two pages is nearer counts.
    EXPECT_LT(Verschil(2), Verschil(1));
    // The first print must be gone, or its file would still be there after the cancelled one and
    // the check below would mean nothing.
    fs::remove(Uit);
    vq::printer::setPrintDialogRunner([](QPrinter&, QWidget*, int) { return false; });
    d->sbAfdrukken->click();
    EXPECT_FALSE(fs::exists(Uit));
}

// A crafted outline nested 100,000 deep opens with a table of contents of the levels the reader shows.
TEST_F(PdfReaderDlgTest, ADeeplyNestedOutlineGivesATableOfContentsOfThirtyTwoLevels) {
    // The PDF of SetUp is overwritten under the same name, so the ini file still leads to it. This
    // must come before the first ToonOnderwerp, which loads it.
    std::ofstream(map / "alm.pdf", std::ios::binary | std::ios::trunc) << TestPdfMetOverzicht(100000, 0);
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", ""));
    // The first item gets no node: 31 nodes, each the only child of the one before.
    int Diepte = 0;
    // Follows the first child of every node down to the one without children. With a single item
    // at the top, checked next, and one child each, this count is the depth of the tree.
    for (QTreeWidgetItem* N = d->TreeView1->topLevelItem(0); N; N = N->childCount() ? N->child(0) : nullptr) ++Diepte;
    EXPECT_EQ(d->TreeView1->topLevelItemCount(), 1);
    EXPECT_EQ(Diepte, PdfMaxOverzichtNiveau - 1);
    // The deepest node that is shown must still work as a link; its text also confirms that the
    // cut falls after level 32.
    d->TreeView1->setCurrentItem(Node("Niveau 32"));
    EXPECT_EQ(Pagina(), 1);
}

// An outline of 50,000 items side by side is not read: the almanac opens without a table of contents
// and the status bar says why; another almanac shows its contents again.
TEST_F(PdfReaderDlgTest, AnOutlineTooLargeToReadLeavesTheTableOfContentsEmptyAndSaysSo) {
    std::ofstream(map / "alm.pdf", std::ios::binary | std::ios::trunc) << TestPdfMetOverzicht(0, 50000);
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", ""));
    EXPECT_EQ(d->TreeView1->topLevelItemCount(), 0);
    EXPECT_EQ(d->StatusPaneel1->text(), "Inhoudsopgave te groot");
    // Only the table of contents is missing: the document itself is open, and an empty destination
    // shows its first page.
    EXPECT_EQ(Pagina(), 1);
}

TEST_F(PdfReaderDlgTest, TheQtWindowsOfTheAlmanacShowAPlainPdfAlmanacInTheReader) {
    TQtAlmanakVensters V;
    EXPECT_TRUE(V.KanTonen("fisc2021"));
    // A name without a section in the ini file cannot be shown, and the caller learns that before
    // a window is opened.
    EXPECT_FALSE(V.KanTonen("onbekend"));
    ASSERT_TRUE(V.ToonOnderwerp("fisc2021", "d2"));
    ASSERT_TRUE(V.Lezer());
    EXPECT_EQ(V.Lezer()->Viewer->HuidigePagina(), 2);
}

TEST(PdfReaderVerloopTest, EachColumnMovesFromTheLeftColourTowardsTheRight) {
    // The picture is one row higher than asked, 5 for a height of 4. Column X of 10 gets left +
    // (right - left) * X / 10: in column 5 red is 200 - 100 * 5 / 10 = 150, and the last column,
    // 9, stops at 110, short of the right colour.
    const QImage B = TekenVerloop(10, 4, QColor(200, 100, 0), QColor(100, 100, 200));
    EXPECT_EQ(B.size(), QSize(10, 5));
    const std::pair<int, QColor> Kolommen[] = {{0, QColor(200, 100, 0)}, {5, QColor(150, 100, 100)}, {9, QColor(110, 100, 180)}};
    for (const auto& [X, Kleur] : Kolommen) {
        EXPECT_EQ(B.pixelColor(X, 0), Kleur) << X;
        EXPECT_EQ(B.pixelColor(X, 4), Kleur) << X;
    }
}

TEST_F(PdfReaderDlgTest, ACharacterTypedInTheViewPicksTheTool) {
    // Small and capital letters count alike. The order matters for the last case: x means nothing,
    // so the 12 that T set just before must still stand.
    const std::pair<char, int> Gevallen[] = {{'t', 12}, {'Z', 11}, {'g', 257}, {'T', 12}, {'x', 12}};
    for (const auto& [Teken, Tool] : Gevallen) {
        d->ViewerToets(Teken);
        EXPECT_EQ(d->Tool, Tool) << Teken;
    }
}

TEST_F(PdfReaderDlgTest, TypingInTheViewPicksTheToolAndCtrlKeysActOnTheWindow) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d1"));
    // Key combinations are handed out only within the active window, so without this the Ctrl keys
    // below could have no effect.
    d->activateWindow();
    d->Viewer->setFocus();
    QTest::keyClick(d->Viewer, Qt::Key_Z, Qt::NoModifier);
    EXPECT_EQ(d->Tool, TPDFReaderDlg::ToolZoomScrollen);
    QTest::keyClick(d->Viewer, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(d->Tool, TPDFReaderDlg::ToolSelecteren);
    QTest::keyClick(d->Viewer, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(d->Tool, TPDFReaderDlg::ToolScrollen);
}

TEST_F(PdfReaderDlgTest, PageKeysInTheSearchFieldAndTheTreeScrollTheView) {
    ASSERT_TRUE(d->ToonOnderwerp("fisc2021", "d1"));
    // Two steps larger make the page higher than the view. Without something to scroll the keys
    // could not show any effect, hence the check on the bar's maximum.
    d->bZoomPlus->click();
    d->bZoomPlus->click();
    QScrollBar* Balk = d->Viewer->verticalScrollBar();
    ASSERT_GT(Balk->maximum(), 0);
    d->activateWindow();
    for (QWidget* W : {static_cast<QWidget*>(d->edZoeken), static_cast<QWidget*>(d->TreeView1)}) {
        // Back to the top for the second widget, so that its Page Down is measured on its own.
        Balk->setValue(0);
        W->setFocus();
        QTest::keyClick(W, Qt::Key_PageDown);
        EXPECT_GT(Balk->value(), 0) << W->objectName().toStdString();
        QTest::keyClick(W, Qt::Key_PageUp);
        EXPECT_EQ(Balk->value(), 0) << W->objectName().toStdString();
    }
    // The keys scrolled within the page and did not turn it, although they were typed in other
    // widgets than the view.
    EXPECT_EQ(Pagina(), 1);
}
