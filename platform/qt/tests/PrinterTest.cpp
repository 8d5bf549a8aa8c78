/*
 * Tests printing, the file dialog, the clipboard and help by what comes out of them. Print jobs go
 * to PDF files in a temporary folder and are read back with the programs pdfinfo and pdftotext,
 * which must be on the path. Dialogs are answered by an action queued before the call that opens
 * them, and help pages are caught by a URL opener that only notes them. The chosen PDF file, the
 * URL opener, the help viewer and the mapped help contexts outlive a test, so tests that set them
 * undo that at their end.
 */
#include "platform/qt/Printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/Help.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/tests/ModalDriver.h"

using namespace vq;

namespace {

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    // Waits without a time limit. If the program cannot be started the output stays empty, and the
    // caller's checks fail on that.
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Printer, TextLinesGoToTheChosenPdfFilePageByPage) {
    QTemporaryDir dir;
    const std::string pdf = (dir.path() + "/lijst.pdf").toStdString();
    printer::setPdfFile(pdf);
    EXPECT_EQ(printer::current(), pdf);
    // A line holding just a form feed starts a new page, which makes two pages here. The byte 0x80
    // is the euro sign in Windows-1252 and must come out of the PDF as U+20AC.
    printer::printTextLines({"Eerste regel", "Tweede \x80 regel", "\f", "Volgende pagina"}, "Courier New", 8, "lijst");
    const QString info = run("pdfinfo", {QString::fromStdString(pdf)});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2"))) << info.toStdString();
    // The final "-" sends the text to standard output instead of a file.
    const QString text = run("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_TRUE(text.contains("Eerste regel"));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Tweede \u20AC regel")));
    EXPECT_TRUE(text.contains("Volgende pagina"));
    // Drops the choice, or later print jobs of this run would still go to a file in a folder that
    // is gone.
    printer::setPdfFile({});
}

TEST(Printer, AnImageIsStretchedToThePortraitPageWidth) {
    QTemporaryDir dir;
    const std::string pdf = (dir.path() + "/scherm.pdf").toStdString();
    printer::setPdfFile(pdf);
    QImage img(200, 100, QImage::Format_RGB32);
    img.fill(Qt::red);
    printer::printImage(img, "scherm");
    // Checks the page count only: an image wider than it is high stays on one page.
    EXPECT_TRUE(run("pdfinfo", {QString::fromStdString(pdf)}).contains(QRegularExpression("Pages:\\s+1")));
    printer::setPdfFile({});
}

TEST(Printer, ChoosingAnUnknownPrinterKeepsTheChoice) {
    const std::string before = printer::current();
    EXPECT_FALSE(printer::select("Geen printer met deze naam"));
    EXPECT_EQ(printer::current(), before);
}

TEST(FileDialogs, FilterStringsBecomeNameFilters) {
    // The text is a row of label and mask pairs split by "|". The mask is put in brackets behind
    // the label even when the label already shows it, hence the double "(*.vit) (*.vit)".
    EXPECT_EQ(nameFilters("Aangiften (*.vit)|*.vit|Alle bestanden (*.*)|*.*"),
              (QStringList{"Aangiften (*.vit) (*.vit)", "Alle bestanden (*.*) (*.*)"}));
    // Several masks for one label are split by ";" and become separated by blanks.
    EXPECT_EQ(nameFilters("Teksten|*.txt;*.log"), QStringList{"Teksten (*.txt *.log)"});
    EXPECT_TRUE(nameFilters("").isEmpty());
}

// A return's name may hold a blank, a quote, brackets, a ";" or a letter outside ASCII, which the dialog's
// masks cannot hold as they stand: the mask of the name lists that one file, and no other.
TEST(FileDialogs, ANameMaskListsThatOneFile) {
    EXPECT_EQ(nameMask("Jansen.A20A"), "Jansen.A20A");
    // Each awkward character becomes one "?", which matches any one character, so the length stays
    // the same: " (" gives two and ");[" gives three.
    EXPECT_EQ(nameMask("De Vries (2);[x]|*.A20A"), "De?Vries??2???x???.A20A");
    QTemporaryDir map;
    // The last name is written as two literals because the "e" is a hex digit and would otherwise
    // be read as part of the escape \xE9.
    const std::vector<std::string> namen = {"Jansen.A20A", "De Vries (2).A20A", "D'Hondt;[1].A20A", "Ren\xE9" "e.A20A"};
    for (const std::string& n : namen) {
        QFile f(map.path() + "/" + qs(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Matches none of the masks, so seeing it in the list would mean that the filter let too much
    // through.
    QFile anders(map.path() + "/Anders.A20A");
    ASSERT_TRUE(anders.open(QIODevice::WriteOnly));
    for (const std::string& n : namen) {
        FileDialogOptions o;
        // The label holds the name as it is; only the half after the "|" needs the mask.
        o.filter = "Aangifte (" + n + ")|" + nameMask(n);
        o.initialDir = ansi(map.path());
        QStringList rijen;
        vqtest::onNextModal([&rijen](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            const QListView* lijst = d->findChild<QListView*>("listView");
            const auto lees = [&] {
                rijen.clear();
                for (int i = 0; i < lijst->model()->rowCount(lijst->rootIndex()); ++i)
                    rijen << lijst->model()->index(i, 0, lijst->rootIndex()).data().toString();
                return !rijen.isEmpty();
            };
            // The dialog reads the folder in the background, so the rows are read again and again
            // until there are some, for 5 seconds at most.
            EXPECT_TRUE(QTest::qWaitFor(lees, 5000));
            d->reject();
        });
        std::vector<std::string> gekozen;
        EXPECT_FALSE(openFileDialog(o, gekozen));
        EXPECT_EQ(rijen, QStringList{qs(n)}) << n;
    }
}

TEST(Clipboard, TextRoundTripsInWindows1252) {
    // Both bytes lie outside ASCII: 0xEB is the e with two dots and 0x80 the euro sign, so a wrong
    // code page would show.
    setClipboardText("Kopi\xEBren \x80 5");
    EXPECT_TRUE(hasClipboardText());
    EXPECT_EQ(clipboardText(), "Kopi\xEBren \x80 5");
}

TEST(Help, PagesOpenInTheInstalledHelpFolderAndNothingWithoutATopic) {
    QTemporaryDir dir;
    QFile page(dir.path() + "/inkomen.htm");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    std::vector<QUrl> opened;
    // Returning true tells the caller that the page was opened; no browser starts.
    auto old = setUrlOpener([&](const QUrl& u) {
        opened.push_back(u);
        return true;
    });
    installLocalHelp(dir.path().toStdString());
    showHelpPage("vit.chm::/inkomen.htm#box1");
    helpJump("inkomen");
    helpJump("");
    helpJump("ontbreekt");
    helpContext(12);
    mapHelpContext(12, "inkomen.htm#ctx");
    helpContext(12);
    // The three are the page with its anchor, the plain topic and context 12 after it was mapped.
    // The empty topic, the missing page and context 12 before its mapping open nothing.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].fragment(), "box1");
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("/inkomen.htm"));
    EXPECT_EQ(opened[1].fragment(), "");
    EXPECT_EQ(opened[2].fragment(), "ctx");
    opened.clear();
    installLocalHelp((dir.path() + "/geen").toStdString());
    showHelpPage("vit.chm::/inkomen.htm#box1");
    EXPECT_TRUE(opened.empty());
    setUrlOpener(old);
    setHelpViewer({});
    // Takes the mapping away again, as it is kept outside this test.
    mapHelpContext(12, "");
}

TEST(Help, ARequestThatOpensNothingRunsTheNoHelpAnswer) {
    QTemporaryDir dir;
    QFile page(dir.path() + "/inkomen.htm");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    struct Case {
        const char* what;
        bool folderThere;
        std::string topic;
        bool browserStarts;
        // Counts calls of the opener, also those that report failure: without a browser the page
        // was tried once and the answer for no help still runs, so both are 1.
        int opened, noHelp;
    };
    const Case cases[] = {
        {"page shown", true, "inkomen", true, 1, 0},
        {"no browser", true, "inkomen", false, 1, 1},
        {"missing page", true, "ontbreekt", true, 0, 1},
        {"no topic", true, "", true, 0, 1},
        {"no help folder", false, "inkomen", true, 0, 1},
    };
    for (const Case& c : cases) {
        int opened = 0, noHelp = 0;
        auto old = setUrlOpener([&](const QUrl&) {
            ++opened;
            return c.browserStarts;
        });
        installLocalHelp((c.folderThere ? dir.path() : dir.path() + "/geen").toStdString(), [&] { ++noHelp; });
        helpJump(c.topic);
        setUrlOpener(old);
        // The answer counts in a local of this pass, so it is taken away before the next pass
        // makes its own.
        setHelpViewer({});
        EXPECT_EQ(opened, c.opened) << c.what;
        EXPECT_EQ(noHelp, c.noHelp) << c.what;
    }
    // An unmapped context answers the same way.
    int noHelp = 0;
    installLocalHelp(dir.path().toStdString(), [&] { ++noHelp; });
    helpContext(4711);
    setHelpViewer({});
    EXPECT_EQ(noHelp, 1);
}

}  // namespace

TEST(Printer, ThePrintDialogOffersTheDocumentsPagesAsARange) {
    QTemporaryDir dir;
    printer::setPdfFile((dir.path() + "/alm.pdf").toStdString());
    auto p = printer::open("almanak");
    // Start at -1, so that a dialog that never came up cannot pass for one with the right pages.
    int van = -1, tot = -1;
    bool reeks = false;
    vqtest::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<QPrintDialog*>(w);
        ASSERT_TRUE(d);
        van = d->minPage();
        tot = d->maxPage();
        reeks = d->testOption(QAbstractPrintDialog::PrintPageRange);
        d->reject();
    });
    // Rejecting the dialog makes the call return false. The 12 is the number of pages, which the
    // dialog offers as 1 to 12.
    EXPECT_FALSE(printer::printDialog(*p, nullptr, 12));
    EXPECT_EQ(van, 1);
    EXPECT_EQ(tot, 12);
    EXPECT_TRUE(reeks);
    printer::setPdfFile({});
}

// The set-up dialog's PDF printer has no name: the file chosen there is where the next job goes, instead
// of the default printer that is not there.
TEST(Printer, APdfFileChosenInTheSetUpDialogIsWhereTheNextJobGoes) {
    QTemporaryDir map;
    const QString bestand = map.filePath("gekozen.pdf");
    printer::setPdfFile({});
    vqtest::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<QPrintDialog*>(w);
        QLineEdit* naam = nullptr;
        // Looked up by object name in the toolkit's own dialog; a missing field is reported as a
        // failure, and the dialog is closed either way.
        if (d)
            naam = d->findChild<QLineEdit*>("filename");
        if (naam) naam->setText(bestand);
        else ADD_FAILURE() << "no PDF file field in the dialog " << (d ? "" : "(no print dialog)");
        if (d) d->accept();
        else w->close();
    });
    ASSERT_TRUE(printer::setupDialog(nullptr));
    EXPECT_EQ(printer::pdfFile(), bestand.toStdString());
    EXPECT_EQ(printer::current(), bestand.toStdString());
    // Opened after the dialog, to show that its choice carries over to a new job.
    auto p = printer::open("proef");
    EXPECT_EQ(p->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(p->outputFileName(), bestand);
    printer::setPdfFile({});
}

TEST(Printer, TheChosenPagesAreAllOrThoseOfTheRangeWithinTheDocument) {
    // Ranges include both ends and are cut to the five pages there are: 4 to 9 leaves 4 and 5. A
    // range print without ranges means the whole document, but a range wholly outside it, such as
    // 7 to 9, gives no pages at all.
    const struct {
        QPrinter::PrintRange soort;
        std::vector<std::pair<int, int>> reeksen;
        std::vector<int> pagina;
    } gevallen[] = {
        {QPrinter::AllPages, {}, {1, 2, 3, 4, 5}},
        {QPrinter::PageRange, {{2, 3}}, {2, 3}},
        {QPrinter::PageRange, {{1, 1}, {4, 9}}, {1, 4, 5}},
        {QPrinter::PageRange, {}, {1, 2, 3, 4, 5}},
        {QPrinter::PageRange, {{7, 9}}, {}},
    };
    for (const auto& g : gevallen) {
        QPrinter p;
        p.setPrintRange(g.soort);
        QPageRanges r;
        for (const auto& [a, b] : g.reeksen) r.addRange(a, b);
        p.setPageRanges(r);
        EXPECT_EQ(printer::chosenPages(p, 5), g.pagina) << r.toString().toStdString();
    }
}
