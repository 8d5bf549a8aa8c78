/*
 * Opens the word processor's window on a list of documents and works its menus, bars, ruler and
 * dialogs, then judges by the saved RTF, the printed PDF or the files on disk. Documents are lines
 * of RTF in one shared list, which has to be filled before the window is made and must outlive it.
 * Modal dialogs block their caller, so a test plans its answer with a timer before the step that
 * opens one. Messages, printer file and help settings are shared as well and are put back after
 * use.
 */
#include "tools/qt/uRtfView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QFontDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QToolBar>
#include <QToolButton>
#include <QTextList>
#include <QTextTable>
#include <QLineEdit>
#include <QCheckBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include "platform/qt/Application.h"
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QPointer>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <functional>
#include <vector>
#include <string>

#include "foundation/Meldingen.h"
#include "platform/qt/Printer.h"
#include "platform/rt/Files.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfEditor.h"
#include "platform/rtf/tests/RtfTestPictures.h"
#include "returndata/Opslaggebieden.h"
#include "platform/rtf/RtfRuler.h"
#include "print/AfdrukEngine.h"

namespace {

// Gives the shared document list, emptied. The engine gets an object of this window's kind if it
// has another kind or none: the cast gives nullptr in both cases. An existing one is kept and only
// loses its documents.
TWinRtf& rtfViewLijst() {
    if (!dynamic_cast<TWinRtf*>(AfdrukEngine().Rtf.get()))
        AfdrukEngine().Rtf = std::make_unique<TWinRtf>(AfdrukEngine());
    WinRtf().WisDocumenten();
    return WinRtf();
}

// Ten paragraphs a page by page breaks, then the rest on the last page.
void rtfViewVul(TRTFDocInfo& d, int paragraphs, const std::string& woord = "Regel") {
    // Opens the RTF group that the last line closes; the lines form one valid document only
    // together, so nothing may be added to Regels in between by a caller.
    d.Regels.add(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\paperw11909\paperh16834\margl1200\margr1200)");
    d.Regels.add("\\pard\\plain\\f0\\fs24 ");
    // The break stands before paragraphs 11, 21 and so on, not after 10, so that a multiple of ten
    // does not end in an empty page: 25 paragraphs give pages of 10, 10 and 5.
    for (int i = 1; i <= paragraphs; ++i)
        d.Regels.add(std::string(i > 1 && i % 10 == 1 ? "\\page " : "") + woord + " " + std::to_string(i) + "\\par");
    d.Regels.add("}");
}

// What pdfinfo says of the PDF file.
QString rtfViewPdfInfo(const std::string& pdf) {
    QProcess p;
    p.start("pdfinfo", {QString::fromStdString(pdf)});
    // Waits without a time limit. If the program cannot be started the output is empty, and the
    // caller's check on the pages fails.
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Declared before the window in a test, it is destroyed after it: the documents are cleared when
// no window refers to them any more, also when an ASSERT leaves the test early.
struct RtfViewLijstOpruimen {
    ~RtfViewLijstOpruimen() { WinRtf().WisDocumenten(); }
};

TEST(RTFView, OneTabPerDocumentInListOrderWithTheCaption) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Brief"), 2);
    TRTFDocInfo& zonderTitel = lijst.NieuwDocument("");
    rtfViewVul(zonderTitel, 1);
    // Without a title the tab takes the file's name, without folder and extension.
    zonderTitel.Bestandsnaam = "/tmp/teksten/Notitie.rtf";
    zonderTitel.ZonderBestand = false;
    lijst.NieuwDocument("");  // neither lines nor title: left out
    // Has lines but neither title nor file, so it stays in the list and gets the name of a new
    // text.
    TRTFDocInfo& naamloos = lijst.NieuwDocument("");
    rtfViewVul(naamloos, 1);

    TRTFView venster(lijst);
    venster.show();
    // Four documents were made; the empty one is gone from the list itself and not just from the
    // tabs, so both keep the same numbering.
    ASSERT_EQ(lijst.AantalDocumenten(), 3);
    ASSERT_EQ(venster.Tabs().count(), 3);
    const char* tabs[] = {"Brief", "Notitie", "nieuwe tekst"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(venster.Tabs().tabText(i), tabs[i]);
    EXPECT_EQ(venster.Tabs().shape(), QTabBar::RoundedSouth);
    EXPECT_EQ(venster.windowTitle(), "Tekstverwerker  -  Brief");
    EXPECT_EQ(venster.HuidigeTitel(), "Brief");
    EXPECT_EQ(venster.HuidigeEditor()->document()->begin().text(), "Regel 1");

    venster.KiesDocument(1);
    // For a document with a file the window title shows the full path, where the tab shows the
    // short name.
    EXPECT_EQ(venster.windowTitle(), "Tekstverwerker  -  /tmp/teksten/Notitie.rtf");
    EXPECT_EQ(venster.HuidigeTitel(), "Notitie");
    // Reaches the editor at once, while the window title is only checked after going to another
    // tab and back.
    lijst.Document(1).SetAlleenLezen(true);
    EXPECT_TRUE(venster.HuidigeEditor()->isReadOnly());
    venster.KiesDocument(0);
    venster.KiesDocument(1);
    EXPECT_EQ(venster.windowTitle(), "Tekstverwerker  -  Notitie (alleen-lezen)");
}

TEST(RTFView, TheStatusBarShowsPageLineAndColumn) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Lang"), 25);
    TRTFView venster(lijst);
    venster.show();
    EXPECT_EQ(venster.StatusTekst(0), "Pag:1");
    EXPECT_EQ(venster.StatusTekst(1), "Reg:1");
    EXPECT_EQ(venster.StatusTekst(2), "Kol:1");
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    QTextCursor c(e.document()->findBlockByNumber(24));
    c.setPosition(c.position() + 3);
    e.setTextCursor(c);
    EXPECT_EQ(venster.StatusTekst(0), "Pag:3");
    EXPECT_EQ(venster.StatusTekst(1), "Reg:5");
    EXPECT_EQ(venster.StatusTekst(2), "Kol:4");
}

TEST(RTFView, ModeThreeShowsEveryDocumentReadOnly) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 1);
    rtfViewVul(lijst.NieuwDocument("Twee"), 1);
    int gezien = 0;
    QString titel;
    // Planned before the call that shows the window, as that one returns only after the window is
    // closed. The step runs inside the window's own event loop.
    QTimer::singleShot(0, [&] {
        auto* venster = qobject_cast<TRTFView*>(QApplication::activeModalWidget());
        if (!venster) return;
        titel = venster->windowTitle();
        for (int i = 0; i < venster->Tabs().count(); ++i) {
            // Editors are looked at tab by tab, since read-only must hold for every document and
            // not just for the one shown first.
            venster->KiesDocument(i);
            if (venster->HuidigeEditor()->isReadOnly()) ++gezien;
        }
        // Ends the modal window; without it the call below would never return.
        venster->reject();
    });
    ToonRtfDocumenten(3, false);
    // The step did run and saw both documents: with no window, or one of another kind, the count
    // would still be 0.
    EXPECT_EQ(gezien, 2);
    EXPECT_EQ(titel, "Tekstverwerker  -  Een (alleen-lezen)");
    EXPECT_TRUE(lijst.Document(1).AlleenLezen);
    EXPECT_FALSE(lijst.Document(0).Editor);  // the window's editors are gone with it
}

TEST(RTFView, ModeTwoPrintsWithoutTheWindow) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 12, "Alfa");
    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/uit.pdf";
    vq::printer::setPdfFile(pdf);
    bool getoond = false;
    // A window that should not be there is noted and closed at once, so that a failure shows as a
    // failed check and does not hold up the tests.
    QTimer::singleShot(0, [&] {
        if (QApplication::activeModalWidget()) getoond = true, QApplication::activeModalWidget()->close();
    });
    ToonRtfDocumenten(2, false);
    vq::printer::setPdfFile({});
    // If no event loop ran during the print, the timer is still waiting. It has to go off here,
    // while the variable it refers to exists.
    QCoreApplication::processEvents();
    EXPECT_FALSE(getoond);
    // Twelve paragraphs make two pages, ten and two. The last paragraph is looked for below, to
    // show that the second page is really filled.
    EXPECT_TRUE(rtfViewPdfInfo(pdf).contains(QRegularExpression("Pages:\\s+2\\b")));
    QProcess t;
    t.start("pdftotext", {QString::fromStdString(pdf), "-"});
    t.waitForFinished(-1);
    const QString tekst = QString::fromUtf8(t.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains("Alfa 12"));
}

// A document of 160 pages (ten paragraphs a page): the print job paints the first 150, and the user is
// told that the rest was not printed.
TEST(RTFView, APrintOfMorePagesThanAJobPaintsSaysSo) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    // Read as 160 pages of ten, ten more than one print job paints.
    rtfViewVul(lijst.NieuwDocument("Lang"), 1600, "Alfa");
    QTemporaryDir dir;
    const std::string pdf = dir.path().toStdString() + "/lang.pdf";
    vq::printer::setPdfFile(pdf);
    std::vector<std::string> meldingen;
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType Soort, TMsgDlgButtons, Int32) {
        // The kind is checked in the presenter, as it is not kept with the text.
        EXPECT_EQ(Soort, mtWarning);
        meldingen.push_back(Tekst);
        return mrOk;
    });
    ToonRtfDocumenten(2, false);
    ZetMeldingPresenter(nullptr);
    vq::printer::setPdfFile({});
    EXPECT_TRUE(rtfViewPdfInfo(pdf).contains(QRegularExpression("Pages:\\s+150\\b")));
    // One message for the whole print, however many pages were left out.
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "Het document \"Lang\" gaat de grenzen van een brief te buiten:\r\n"
                            "- meer dan 150 pagina's: de overige zijn niet afgedrukt");
}

TEST(RTFView, ModeZeroWarnsAboutAnEditorFileMadeBefore) {
    QTemporaryDir dir;
    const std::string bestand = dir.path().toStdString() + "/Aangifte.rtf";
    {
        // An empty file will do: the warning depends on the file being there and not on what it
        // holds.
        std::FILE* f = std::fopen(bestand.c_str(), "w");
        ASSERT_TRUE(f);
        std::fclose(f);
    }
    // Cancel shows no window and leaves the document as it was; OK opens it read-only, so that the
    // file made before is not overwritten.
    struct Geval {
        Int32 antwoord;
        bool getoond, alleenLezen;
    } gevallen[] = {{mrCancel, false, false}, {mrOk, true, true}};
    for (const Geval& g : gevallen) {
        // Empties the list for each case, so the second does not find the first one's document.
        TWinRtf& lijst = rtfViewLijst();
        RtfViewLijstOpruimen opruimen;
        TRTFDocInfo& d = lijst.NieuwDocument("Aangifte");
        rtfViewVul(d, 1);
        d.Bestandsnaam = bestand;
        std::string melding;
        ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType, TMsgDlgButtons Knoppen, Int32) {
            melding = Tekst;
            EXPECT_EQ(Knoppen, mbOKCancel);
            return g.antwoord;
        });
        bool getoond = false;
        // Closes the window in the case of OK. After Cancel no window comes, and the timer goes
        // off in processEvents below, before its variables disappear.
        QTimer::singleShot(0, [&] {
            if (auto* w = QApplication::activeModalWidget()) getoond = true, w->close();
        });
        ToonRtfDocumenten(0, false);
        ZetMeldingPresenter(nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(melding, "Het editor-bestand " + bestand + " is al eerder gemaakt.\r\n"
                           "Na \"opslaan als...\" kunt u het editorbestand bewerken");
        EXPECT_EQ(getoond, g.getoond);
        EXPECT_EQ(d.AlleenLezen, g.alleenLezen);
    }
}

// Answers the next file dialog: what it proposed, then the name (empty cancels) under that filter.
struct RtfViewDialoog {
    // What the dialog offered when it opened, read before the answer changes it. The fields stay
    // as they were if no dialog came.
    QString voorgesteld, filter, titel;
    // Returns at once; the answer is given later by a timer. The first try comes as soon as events
    // are processed, the next ones 5 ms apart, 200 at most, so it gives up after about a second.
    // The object must live until then.
    void antwoord(const QString& Naam, const QString& Filter = {}, int Pogingen = 200) {
        QTimer::singleShot(Pogingen == 200 ? 0 : 5, [this, Naam, Filter, Pogingen] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Events processed before the dialog opens come here first.
            if (!d) {
                if (Pogingen > 0) antwoord(Naam, Filter, Pogingen - 1);
                return;
            }
            // The proposal has to be read before selectFile, which would replace it with the
            // test's own name.
            voorgesteld = d->selectedFiles().isEmpty() ? QString() : QFileInfo(d->selectedFiles().front()).fileName();
            filter = d->selectedNameFilter();
            titel = d->windowTitle();
            if (Naam.isEmpty()) return d->reject();
            // The filter comes before the name, so that the name is accepted under the chosen file
            // type.
            if (!Filter.isEmpty()) d->selectNameFilter(Filter);
            d->selectFile(Naam);
            // QFileDialog makes accept protected, while QDialog has it public. The call is
            // virtual, so the file dialog's own version still runs, with its checks on the name.
            static_cast<QDialog*>(d)->accept();
        });
    }
};

TEST(RTFView, SavingAsPdfWritesThePdfOnlyAndTheNextDialogOffersPdf) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    // The title holds characters that have no place in a file name, to see what the dialog makes
    // of it.
    rtfViewVul(lijst.NieuwDocument("Brief: 1/2*?"), 3, "Alfa");
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    e.moveCursor(QTextCursor::End);
    e.textCursor().insertText("Bravo");
    // The edit must have marked the document, or the check after saving that the mark is gone
    // would prove nothing.
    ASSERT_TRUE(e.isModified());
    QTemporaryDir dir;
    RtfViewDialoog dialoog;
    // The name has no extension; that it becomes brief.pdf is due to the filter chosen.
    dialoog.antwoord(dir.path() + "/brief", "Portable Document Format (*.pdf)");
    std::string melding;
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        melding += Tekst;
        return mrOk;
    });
    const bool bewaard = venster.SaveDoc1Click(false);
    ZetMeldingPresenter(nullptr);
    // The messages and the dialog's title are shown with a failure, because a refused save would
    // otherwise not tell why.
    ASSERT_TRUE(bewaard) << melding << " " << dialoog.titel.toStdString();
    EXPECT_EQ(dialoog.voorgesteld, "Brief 12.rtf");  // only the allowed characters of the title
    EXPECT_EQ(dialoog.filter, "Rich Text File (*.rtf)");
    EXPECT_EQ(dialoog.titel, "Opslaan Brief: 1/2*?");
    const std::string pdf = dir.path().toStdString() + "/brief.pdf";
    EXPECT_TRUE(rt::files::fileExists(pdf));
    // No RTF is written next to the PDF, though the document itself is RTF.
    EXPECT_FALSE(rt::files::fileExists(dir.path().toStdString() + "/brief.rtf"));
    QProcess t;
    t.start("pdftotext", {QString::fromStdString(pdf), "-"});
    t.waitForFinished(-1);
    const QString tekst = QString::fromUtf8(t.readAllStandardOutput());
    // The inserted word follows the last paragraph directly, which shows that the PDF was made of
    // the edited text and not of the lines loaded.
    EXPECT_TRUE(tekst.contains("Alfa 3Bravo")) << tekst.toStdString();
    EXPECT_FALSE(e.isModified());
    // The choice for PDF is remembered by the window, and with it the folder; the next dialog
    // starts from both.
    EXPECT_TRUE(venster.AlsPdfOpslaan());
    EXPECT_EQ(venster.LaatsteMap(), dir.path().toStdString() + "/");
    // The document takes the name it was saved under, on its tab as well.
    EXPECT_EQ(venster.HuidigeTitel(), "brief");
    EXPECT_EQ(venster.Tabs().tabText(0), "brief");

    // Save as again: PDF comes first, with the name's extension.
    dialoog.antwoord({});
    EXPECT_FALSE(venster.SaveDoc1Click(true));
    EXPECT_EQ(dialoog.filter, "Portable Document Format (*.pdf)");
    EXPECT_EQ(dialoog.voorgesteld, "brief.pdf");
}

TEST(RTFView, ASaveThatDidNotHappenKeepsTheDocumentAndItsMark) {
    QTemporaryDir dir;
    // An ordinary file that is later used as if it were a folder, a sure way to make a write fail.
    const QString bestand = dir.path() + "/bestand";
    {
        std::FILE* f = std::fopen(bestand.toStdString().c_str(), "w");
        ASSERT_TRUE(f);
        std::fclose(f);
    }
    std::vector<std::string> meldingen;
    // The answers to the coming questions in order. When there are none left the presenter answers
    // OK, so a message that only informs needs no entry.
    std::deque<Int32> antwoorden;
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        meldingen.push_back(Tekst);
        if (antwoorden.empty()) return mrOk;
        const Int32 a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    });
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 1);
    rtfViewVul(lijst.NieuwDocument("Twee"), 1);
    TRTFView venster(lijst);
    venster.show();
    // Only the first document is modified; the second stays clean and is used below for a close
    // without a question.
    venster.HuidigeEditor()->textCursor().insertText("x");
    RtfViewDialoog dialoog;

    // Yes, then the save dialog cancelled: the document stays, and so does the window.
    antwoorden = {mrYes};
    dialoog.antwoord({});
    EXPECT_FALSE(venster.CloseDoc1Click());
    // Both the tab and the entry in the list are still there, as closing must not go on after a
    // save that was called off.
    EXPECT_EQ(venster.Tabs().count(), 2);
    EXPECT_EQ(lijst.AantalDocumenten(), 2);
    EXPECT_TRUE(venster.HuidigeEditor()->isModified());
    // The same for closing the whole window: a cancelled save dialog calls off the close.
    antwoorden = {mrYes};
    dialoog.antwoord({});
    EXPECT_FALSE(venster.FormCloseQuery());

    // A write under a regular file fails: still modified, and closing asks again.
    meldingen.clear();
    antwoorden = {mrOk};
    dialoog.antwoord(bestand + "/brief.rtf");
    EXPECT_FALSE(venster.SaveDoc1Click(false));
    EXPECT_TRUE(venster.HuidigeEditor()->isModified());
    // The failed write is reported once, and no question about closing is mixed with it.
    EXPECT_EQ(meldingen.size(), 1u);
    meldingen.clear();
    // No means closing without saving, so the window may close although the document is still
    // modified.
    antwoorden = {mrNo};
    EXPECT_TRUE(venster.FormCloseQuery());
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "brief is gewijzigd. Eerst opslaan?");

    // No closes the document without saving; the last one closed leaves a new one.
    antwoorden = {mrNo};
    // The first document is modified and uses up the No; the second is not, and closes without
    // asking.
    EXPECT_TRUE(venster.CloseDoc1Click());
    EXPECT_TRUE(venster.CloseDoc1Click());
    ASSERT_EQ(venster.Tabs().count(), 1);
    EXPECT_EQ(venster.Tabs().tabText(0), "nieuwe tekst");
    // The new document that takes the place of the last one has a proposed file name, although
    // nothing was written under it.
    EXPECT_EQ(lijst.Document(0).Bestandsnaam, "Naamloos.rtf");
    ZetMeldingPresenter(nullptr);
}

TEST(RTFView, NewDocumentAndHiddenCharactersFromTheMenu) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 1);
    TRTFView venster(lijst);
    venster.show();
    ASSERT_TRUE(venster.MenuActie("Verborgen tekens"));
    venster.MenuActie("Verborgen tekens")->trigger();
    // Looks up the editor anew at each call, so it tells about the tab that is current at that
    // moment.
    auto zichtbaar = [&] {
        return venster.HuidigeEditor()->document()->defaultTextOption().flags().testFlag(QTextOption::ShowTabsAndSpaces);
    };
    EXPECT_TRUE(zichtbaar());
    ASSERT_TRUE(venster.MenuActie("Nieuw"));
    venster.MenuActie("Nieuw")->trigger();
    ASSERT_EQ(venster.Tabs().count(), 2);
    EXPECT_EQ(venster.HuidigDocument(), 1);
    EXPECT_EQ(venster.Tabs().tabText(1), "nieuwe tekst");
    EXPECT_EQ(lijst.Document(1).Bestandsnaam, "Naamloos.rtf");
    EXPECT_TRUE(zichtbaar());  // the new editor shows them too
    // Switched off while the new document is current. The first document must follow too, as the
    // setting belongs to the window and not to one editor.
    venster.MenuActie("Verborgen tekens")->trigger();
    EXPECT_FALSE(zichtbaar());
    venster.KiesDocument(0);
    EXPECT_FALSE(zichtbaar());
}

TEST(RTFView, PrintsTheCurrentPageOrTheWholeDocument) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Lang"), 25, "Alfa");
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    // Block 14 is the 15th paragraph and lies on the second page, so the current page can be told
    // from the first.
    e.setTextCursor(QTextCursor(e.document()->findBlockByNumber(14)));  // on page 2
    QTemporaryDir dir;
    // Choice 0 prints the page of the cursor, 1 the whole document of three pages. The text looked
    // for stands on page 2 in the one case and on the last page in the other.
    struct Geval {
        int keuze, paginas;
        const char* tekst;
    } gevallen[] = {{0, 1, "Alfa 15"}, {1, 3, "Alfa 25"}};
    for (const Geval& g : gevallen) {
        const std::string pdf = dir.path().toStdString() + "/keuze" + std::to_string(g.keuze) + ".pdf";
        vq::printer::setPdfFile(pdf);
        QString titel;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TdlgAfdrukken*>(QApplication::activeModalWidget());
            if (!d) return;
            titel = d->windowTitle();
            // The dialog begins with the current page, also the second time: it does not remember
            // the choice made before.
            EXPECT_EQ(d->Keuze(), 0);
            d->ZetKeuze(g.keuze);
            d->accept();
        });
        venster.MenuActie("Afdrukken...")->trigger();
        // Taken away before the checks, so that a later print does not overwrite this one.
        vq::printer::setPdfFile({});
        EXPECT_EQ(titel, "Afdrukken");
        QProcess p;
        p.start("pdfinfo", {QString::fromStdString(pdf)});
        p.waitForFinished(-1);
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+" + QString::number(g.paginas) + "\\b"))) << g.keuze;
        // The title of the document goes along into the properties of the PDF.
        EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Lang"))) << info.toStdString();
        QProcess t;
        t.start("pdftotext", {QString::fromStdString(pdf), "-"});
        t.waitForFinished(-1);
        EXPECT_TRUE(QString::fromUtf8(t.readAllStandardOutput()).contains(g.tekst)) << g.keuze;
    }
}

// The letters chosen in the letters folder open the window: its open dialog starts there, not in the folder
// the program was started from; a new text alone starts in the texts storage area.
TEST(RTFView, TheOpenDialogStartsWhereTheDocumentsCameFrom) {
    QTemporaryDir dir;
    const std::string brieven = dir.path().toStdString() + "/Brieven", teksten = dir.path().toStdString() + "/Teksten";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(brieven)) && QDir().mkpath(QString::fromStdString(teksten)));
    // The storage area is a setting of the whole program; it is kept here and put back at the end.
    const AnsiString Bewaard = Dir_Teksten;
    Dir_Teksten = teksten + "/";
    struct Geval {
        const char* Bestand;  // the first document's file, empty for a new text
        std::string Map;
    } gevallen[] = {{"/Brieven/Aanbiedingsbrief.rtf", brieven + "/"}, {"", teksten + "/"}};
    for (const Geval& g : gevallen) {
        TWinRtf& lijst = rtfViewLijst();
        RtfViewLijstOpruimen opruimen;
        TRTFDocInfo& d = lijst.NieuwDocument("Brief");
        rtfViewVul(d, 1);
        // The star looks at the first character: an empty name means a new text, which gets the
        // bare file name that a new document has. That name holds no folder, so the storage area
        // has to supply one.
        d.Bestandsnaam = *g.Bestand ? dir.path().toStdString() + g.Bestand : std::string("Naamloos.rtf");
        TRTFView venster(lijst);
        venster.show();
        // The folder is known as soon as the window is there, before any dialog was opened.
        EXPECT_EQ(venster.LaatsteMap(), g.Map) << g.Bestand;
        QString begin;
        QTimer::singleShot(0, [&] {
            if (auto* f = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                // The folder is read from the dialog itself, which is then cancelled, so no file
                // is opened.
                begin = f->directory().absolutePath();
                f->reject();
            }
        });
        venster.MenuActie("Openen")->trigger();
        // absolutePath ends without a slash, while the folders in this test end with one.
        EXPECT_EQ(begin.toStdString() + "/", g.Map) << g.Bestand;
    }
    Dir_Teksten = Bewaard;
}

TEST(RTFView, OpensEachChosenFileAsADocument) {
    QTemporaryDir dir;
    const std::string map = dir.path().toStdString();
    for (const char* naam : {"brief", "notitie"}) {
        std::FILE* f = std::fopen((map + "/" + naam + ".rtf").c_str(), "w");
        ASSERT_TRUE(f);
        std::fprintf(f, "{\\rtf1\\ansi {\\fonttbl{\\f0 Arial;}}\\f0 Tekst van %s\\par}\n", naam);
        std::fclose(f);
    }
    // One of the two files is write-protected on disk, to see that its document opens read-only
    // and the other does not.
    ASSERT_TRUE(rt::files::setReadOnly(map + "/notitie.rtf", true));
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 1);
    // Without a document of a folder and without a texts storage area the dialog starts in the folder the
    // program runs in.
    const QString werkmap = QDir::currentPath();
    // The names given to the dialog below carry no folder, so they are found only if the dialog
    // starts here.
    QDir::setCurrent(dir.path());
    TRTFView venster(lijst);
    venster.show();
    QString titel;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        titel = d->windowTitle();
        // Several names at once, each between quotes, as the name field of a Qt file dialog takes
        // them.
        d->selectFile("\"brief.rtf\" \"notitie.rtf\"");
        static_cast<QDialog*>(d)->accept();
        // A dialog that did not take the names must not stay open; a later test's dialog is not this one.
        QTimer::singleShot(0, [open = QPointer<QFileDialog>(d)] {
            if (open && open->isVisible()) open->reject();
        });
    });
    venster.MenuActie("Openen")->trigger();
    // Back before the first ASSERT: leaving the test with the temporary folder as working folder
    // would leave later tests in a folder that no longer exists.
    QDir::setCurrent(werkmap);
    EXPECT_EQ(titel, "Openen");
    ASSERT_EQ(venster.Tabs().count(), 3);
    EXPECT_EQ(venster.Tabs().tabText(1), "brief");
    EXPECT_EQ(venster.Tabs().tabText(2), "notitie");
    // The file opened last is the current one, after the document that was there already.
    EXPECT_EQ(venster.HuidigDocument(), 2);
    EXPECT_EQ(venster.HuidigeEditor()->document()->begin().text(), "Tekst van notitie");
    EXPECT_TRUE(venster.HuidigeEditor()->isReadOnly());
    EXPECT_EQ(venster.windowTitle(), "Tekstverwerker  -  notitie (alleen-lezen)");
    venster.KiesDocument(1);
    EXPECT_FALSE(venster.HuidigeEditor()->isReadOnly());
    EXPECT_EQ(venster.windowTitle(), QString::fromStdString("Tekstverwerker  -  " + map + "/brief.rtf"));
    // The folder of the opened files is kept for the next dialog.
    EXPECT_EQ(venster.LaatsteMap(), map + "/");
    rt::files::setReadOnly(map + "/notitie.rtf", false);
}

}  // namespace

namespace {

// A letter as an office word processor writes one: its own first page, a header on the others, a footer.
void rtfViewBrief(TRTFDocInfo& d, const std::string& koptekst) {
    // The control word titlepg gives the first page a header of its own, so the document has two
    // headers, and only one of them is edited in the header mode.
    d.Regels.add(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\paperw11906\paperh16838\titlepg)");
    // Without a header text the group is left out altogether, which is not the same as a header
    // with an empty paragraph.
    if (!koptekst.empty()) d.Regels.add("{\\header\\pard\\plain\\f0\\fs18 " + koptekst + "\\par}");
    d.Regels.add(R"({\headerf\pard\plain\f0\fs18 Eerste pagina\par})");
    d.Regels.add(R"({\footer\pard\plain\f0\fs16 Voet\par})");
    d.Regels.add(R"(\pard\plain\f0\fs20 Geachte heer,\par})");
}

// Reads the file in pieces of 4096 bytes, binary, so that the size and line ends are those on
// disk. A file that cannot be opened gives an empty string.
std::string rtfViewLees(const std::string& pad) {
    std::FILE* f = std::fopen(pad.c_str(), "rb");
    if (!f) return {};
    std::string s;
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) s.append(buf, n);
    std::fclose(f);
    return s;
}

// On and off without a key typed: the header editor showed the document's header (or one empty paragraph),
// and the document is as it was, header and modified state alike.
TEST(RTFView, HeaderModeOnAndOffWithoutTypingChangesNothing) {
    // The third case is a document that was modified before the header mode; the mark must neither
    // appear nor disappear.
    struct Geval {
        const char* koptekst;
        bool gewijzigd;
    } gevallen[] = {{"Kantoor De Boer", false}, {"", false}, {"Kantoor De Boer", true}};
    for (const Geval& g : gevallen) {
        TWinRtf& lijst = rtfViewLijst();
        RtfViewLijstOpruimen opruimen;
        rtfViewBrief(lijst.NieuwDocument("Brief"), g.koptekst);
        TRTFView venster(lijst);
        venster.show();
        rtf::RtfEditor& e = *venster.HuidigeEditor();
        if (g.gewijzigd) e.textCursor().insertText("x");
        // The saved form serves as the measure. It holds header, footer and text together, so a
        // change in any of them would show.
        const std::string voor = e.saveRtf();
        // One action serves both ways and changes its text with the mode. The pointer stays good,
        // while looking it up by the old text would fail in the header mode.
        QAction* actie = venster.MenuActie("Koptekst bewerken");
        ASSERT_TRUE(actie);
        actie->trigger();
        EXPECT_TRUE(venster.KoptekstModus());
        // In the header mode the window gives the header editor as the current one, so menus and
        // status bar act on that.
        EXPECT_EQ(venster.HuidigeEditor(), &venster.KoptekstEditor());
        EXPECT_EQ(venster.KoptekstEditor().toPlainText().toStdString(), g.koptekst);
        const QTextCharFormat letter = venster.KoptekstEditor().textCursor().charFormat();
        EXPECT_EQ(letter.fontPointSize(), *g.koptekst ? 9 : 10) << g.koptekst;  // \fs18, or the start font's
        EXPECT_EQ(venster.MenuActie("Document bewerken"), actie);
        // Printing is off as long as the header has not gone back into its document.
        EXPECT_FALSE(venster.MenuActie("Afdrukken...")->isEnabled());
        actie->trigger();
        EXPECT_FALSE(venster.KoptekstModus());
        EXPECT_EQ(venster.HuidigeEditor(), &e);
        EXPECT_EQ(actie->text(), "Koptekst bewerken");
        EXPECT_TRUE(venster.MenuActie("Afdrukken...")->isEnabled());
        // Compared byte for byte: taking the header out and putting it back must not even rewrite
        // it in another form.
        EXPECT_EQ(e.saveRtf(), voor) << g.koptekst;
        EXPECT_EQ(e.isModified(), g.gewijzigd) << g.koptekst;
    }
}

// A header typed, then another tab chosen: the header goes into the document left and only there; its
// saved file keeps the first page's header, the footer and \titlepg.
TEST(RTFView, ATypedHeaderGoesIntoTheDocumentLeftOnly) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    QTemporaryDir dir;
    TRTFDocInfo& brief = lijst.NieuwDocument("Brief");
    rtfViewBrief(brief, "Kantoor De Boer");
    brief.Bestandsnaam = dir.path().toStdString() + "/Brief.rtf";
    brief.ZonderBestand = false;
    rtfViewBrief(lijst.NieuwDocument("Ander"), "Ander kantoor");
    TRTFView venster(lijst);
    venster.show();
    // The comma first makes the second tab current and then reads its editor; the text is kept to
    // compare after the header of the first was edited.
    const std::string ander = (venster.KiesDocument(1), venster.HuidigeEditor()->saveRtf());
    venster.KiesDocument(0);
    venster.EditHeader1Click();
    ASSERT_TRUE(venster.KoptekstModus());
    QTest::keyClicks(&venster.KoptekstEditor(), "Fiscaal ");
    // Eight characters were typed at the start, so the cursor is in column 9 of the header: the
    // status bar follows the header editor.
    EXPECT_EQ(venster.StatusTekst(2), "Kol:9");
    // Choosing another tab ends the header mode. The typed header must go into the document that
    // is left before the other becomes current.
    venster.KiesDocument(1);
    EXPECT_FALSE(venster.KoptekstModus());
    EXPECT_FALSE(venster.HuidigeEditor()->isModified());
    EXPECT_EQ(venster.HuidigeEditor()->saveRtf(), ander);
    venster.KiesDocument(0);
    // The typed header counts as a change of the document, though its own text was not touched.
    EXPECT_TRUE(venster.HuidigeEditor()->isModified());
    ASSERT_TRUE(venster.SaveDoc1Click(false));
    const std::string rtf = rtfViewLees(brief.Bestandsnaam);
    EXPECT_NE(rtf.find("{\\header "), std::string::npos) << rtf;
    // The typed words have joined the run that was there, in its font and size, and did not become
    // a run of their own.
    EXPECT_NE(rtf.find("{\\f0\\fs18 Fiscaal Kantoor De Boer}\\par}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("{\\headerf "), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("Eerste pagina"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("{\\footer "), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("Voet"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\titlepg"), std::string::npos) << rtf;
    // Nothing of the other document's header has come into this file.
    EXPECT_EQ(rtf.find("Ander kantoor"), std::string::npos) << rtf;
    EXPECT_FALSE(venster.HuidigeEditor()->isModified());

    // A read-only document's header is not edited.
    lijst.Document(1).SetAlleenLezen(true);
    // The menu is brought up to date when a tab is chosen, so the second document has to be made
    // current again.
    venster.KiesDocument(1);
    EXPECT_FALSE(venster.MenuActie("Koptekst bewerken")->isEnabled());
}

}  // namespace

namespace {

// Copy and cut need a selection of at least one character, paste needs plain text on the clipboard.
TEST(RTFView, ThePopupMenuFollowsTheSelectionAndTheClipboard) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 2);
    TRTFView venster(lijst);
    venster.show();
    QStringList items;
    // Separators are passed over here for the names. The indexes used below count every action,
    // and 0, 1 and 2 are copy, cut and paste.
    for (QAction* a : venster.PopupMenu1().actions())
        if (!a->isSeparator()) items << a->text();
    EXPECT_EQ(items, (QStringList{"Kopi\u00EBren", "Knippen", "Plakken", "Alles selecteren", "Ongedaan maken"}));
    auto aan = [&](int i) { return venster.PopupMenu1().actions().at(i)->isEnabled(); };
    // The selection starts at 0 with no characters, then one, then seven, and three for the copy
    // at the end. The clipboard holds text or a picture, so that paste is tried apart from the
    // selection.
    struct Geval {
        int selectie;
        const char* klembord;  // nullptr: only a picture
        bool kopieren, plakken;
    } gevallen[] = {{0, "tekst", false, true}, {1, nullptr, true, false}, {7, nullptr, true, false}, {3, "x", true, true}};
    for (const Geval& g : gevallen) {
        QTextCursor c = venster.HuidigeEditor()->textCursor();
        c.setPosition(0);
        // Moves the cursor and leaves the anchor at 0; with 0 characters both coincide and there
        // is no selection.
        c.setPosition(g.selectie, QTextCursor::KeepAnchor);
        venster.HuidigeEditor()->setTextCursor(c);
        if (g.klembord) QGuiApplication::clipboard()->setText(g.klembord);
        else QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
        // Called as the menu does just before it opens; the items are brought up to date there and
        // not when the selection changes.
        venster.PopupMenu1Popup();
        EXPECT_EQ(aan(0), g.kopieren) << g.selectie;
        EXPECT_EQ(aan(1), g.kopieren) << g.selectie;
        EXPECT_EQ(aan(2), g.plakken) << g.selectie;
    }
    // The popup's copy acts on the current editor.
    venster.PopupMenu1().actions().at(0)->trigger();
    // The last case left three characters selected and "x" on the clipboard. "Reg" shows that the
    // copy replaced it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Reg");
}

// "Bestand invoegen...": the file's text with its tab stops at the cursor, and on the clipboard afterwards.
TEST(RTFView, AnInsertedFileKeepsItsTabStopsAndStaysOnTheClipboard) {
    QTemporaryDir dir;
    const std::string bestand = dir.path().toStdString() + "/bedragen.rtf";
    {
        std::FILE* f = std::fopen(bestand.c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\paperw11909\\margl1200\\margr1200"
                   "\\pard\\plain\\tqr\\tx9000\\f0\\fs20 Loon\\tab 30.000\\par}\n", f);
        std::fclose(f);
    }
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    TRTFDocInfo& d = lijst.NieuwDocument("Brief");
    d.Regels.add(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\paperw11909\margl1200\margr1200)");
    // Ends with an empty paragraph, where the cursor goes and the file is to be inserted.
    d.Regels.add(R"(\pard\plain\f0\fs20 Geachte heer,\par\pard\plain\f0\fs20 \par})");
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    e.moveCursor(QTextCursor::End);
    // A text of before, so that the clipboard's content afterwards can come from nothing but the
    // insertion.
    QGuiApplication::clipboard()->setText("oud");
    RtfViewDialoog dialoog;
    dialoog.antwoord(QString::fromStdString(bestand));
    ASSERT_TRUE(venster.MenuActie("Bestand invoegen..."));
    venster.MenuActie("Bestand invoegen...")->trigger();
    EXPECT_EQ(dialoog.titel, "Invoegen bestand");
    // The inserted paragraph fills the empty one at the cursor; no extra paragraph is left in
    // front of it or behind it.
    EXPECT_EQ(e.toPlainText(), "Geachte heer,\nLoon\t30.000");
    EXPECT_TRUE(e.isModified());
    // The tab stop at 9000 twips came along with the paragraph, right-aligned as in the file.
    EXPECT_NE(e.saveRtf().find("\\tqr\\tx9000"), std::string::npos) << e.saveRtf();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Loon\t30.000");
    // An inserted file does not become a document of its own.
    EXPECT_EQ(venster.Tabs().count(), 1);
    EXPECT_EQ(lijst.AantalDocumenten(), 1);

    // Cancelled: nothing changes.
    dialoog.antwoord({});
    venster.MenuActie("Bestand invoegen...")->trigger();
    EXPECT_EQ(e.toPlainText(), "Geachte heer,\nLoon\t30.000");
}

}  // namespace

namespace {

// Runs the step on the next modal window of that kind, then closes what is still open of it.
template <typename Venster>
void rtfViewBijModaal(std::function<void(Venster&)> Stap, int Pogingen = 200) {
    // The first try comes when events are processed, the next ones every 5 ms, at most 200. The
    // step is copied into the timer, because this function has long returned when it runs. The
    // step itself has to accept or reject the dialog, or the call that opened it would not return.
    QTimer::singleShot(Pogingen == 200 ? 0 : 5, [Stap, Pogingen] {
        auto* v = dynamic_cast<Venster*>(QApplication::activeModalWidget());
        if (!v) {
            if (Pogingen > 0) rtfViewBijModaal<Venster>(Stap, Pogingen - 1);
            return;
        }
        Stap(*v);
    });
}

TEST(RTFView, FindAndReplaceFromTheCursorOn) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 3);
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    std::vector<std::string> meldingen;
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        meldingen.push_back(Tekst);
        return mrOk;
    });
    {
        // The dialog is made without being shown, and its functions are called directly on the
        // editor.
        TRtfViewZoeken zoeken(e, false, &venster);
        EXPECT_EQ(zoeken.windowTitle(), "Zoeken");
        // A dialog for finding alone has no field for the replacement, so callers have to reckon
        // with a null pointer.
        EXPECT_FALSE(zoeken.VervangVak());
        // The cases follow on one another. The second finds nothing, as no "regel" with a small
        // letter exists, and leaves the selection on "Regel 2". The third searches on from there
        // and so lands in the third paragraph.
        struct Geval {
            const char* tekst;
            bool hoofdletters, gevonden;
            const char* selectie;
        } gevallen[] = {{"regel 2", false, true, "Regel 2"}, {"regel", true, false, "Regel 2"}, {"Regel", true, true, "Regel"}};
        for (const Geval& g : gevallen) {
            zoeken.ZoekVak()->setText(g.tekst);
            zoeken.Hoofdletters()->setChecked(g.hoofdletters);
            EXPECT_EQ(zoeken.VolgendeZoeken(), g.gevonden) << g.tekst;
            EXPECT_EQ(e.textCursor().selectedText(), g.selectie) << g.tekst;
        }
        EXPECT_EQ(e.textCursor().block().blockNumber(), 2);  // from the cursor on: the third paragraph
        ASSERT_EQ(meldingen.size(), 1u);
        EXPECT_EQ(meldingen[0], "\"regel\" is niet gevonden.");
    }
    // Back to the start, since replacing also works from the cursor on.
    e.moveCursor(QTextCursor::Start);
    meldingen.clear();
    {
        TRtfViewZoeken vervangen(e, true, &venster);
        vervangen.ZoekVak()->setText("Regel");
        vervangen.VervangVak()->setText("Lijn");
        EXPECT_TRUE(vervangen.VolgendeZoeken());
        EXPECT_TRUE(vervangen.Vervang());  // the first replaced, the second found
        EXPECT_EQ(e.document()->begin().text(), "Lijn 1");
        EXPECT_EQ(e.textCursor().selectedText(), "Regel");
        // One of the three was replaced by hand, so two are left, the selected one included.
        EXPECT_EQ(vervangen.AllesVervangen(), 2);
        EXPECT_EQ(e.toPlainText(), "Lijn 1\nLijn 2\nLijn 3");
        EXPECT_EQ(meldingen.back(), "2 keer vervangen.");
    }
    // Replacing all is one step to undo. The single replacement before it was a step of its own
    // and stays.
    e.undo();  // all at once
    EXPECT_EQ(e.toPlainText(), "Lijn 1\nRegel 2\nRegel 3");

    // From the menu: the dialogs under their titles.
    QString titel;
    rtfViewBijModaal<TRtfViewZoeken>([&](TRtfViewZoeken& d) {
        titel = d.windowTitle();
        d.reject();
    });
    venster.MenuActie("Vervangen...")->trigger();
    EXPECT_EQ(titel, "Vervangen");
    ZetMeldingPresenter(nullptr);
}

// The preview shows every page of the current document at 100 %, and only closes.
TEST(RTFView, ThePreviewShowsThePagesAtFullSize) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Lang"), 25);
    TRTFView venster(lijst);
    venster.show();
    QString titel;
    // A value no preview can give: it stays when the dialog has no preview in it, and the check on
    // three pages then fails.
    int paginas = -1;
    double zoom = 0;
    QStringList knoppen;
    rtfViewBijModaal<QDialog>([&](QDialog& d) {
        titel = d.windowTitle();
        if (auto* v = d.findChild<QPrintPreviewWidget*>()) {
            // The preview lays out its pages only when asked or shown; counted earlier, the number
            // could still be that of an empty one.
            v->updatePreview();
            paginas = v->pageCount();
            zoom = v->zoomFactor();
        }
        for (QPushButton* b : d.findChildren<QPushButton*>()) knoppen << b->text();
        d.reject();
    });
    venster.MenuActie("Afdrukvoorbeeld")->trigger();
    EXPECT_EQ(titel, "Print-Preview");
    EXPECT_EQ(paginas, 3);
    EXPECT_DOUBLE_EQ(zoom, 1.0);
    EXPECT_EQ(knoppen, QStringList{"Sluiten"});
    // Not while the header is edited.
    venster.EditHeader1Click();
    EXPECT_FALSE(venster.MenuActie("Afdrukvoorbeeld")->isEnabled());
}

TEST(RTFView, TheFontDialogSetsSizeAndStyleOfTheSelection) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 1);
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    QTextCursor c(e.document());
    // From the start of the document to the end of the word, so just "Regel" is selected and the
    // number behind it is not.
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    e.setTextCursor(c);
    QString titel;
    rtfViewBijModaal<QFontDialog>([&](QFontDialog& d) {
        titel = d.windowTitle();
        // Keeps the family the dialog opened with and changes size and weight alone.
        d.setCurrentFont(QFont(d.currentFont().family(), 14, QFont::Bold));
        d.accept();
    });
    venster.MenuActie("Lettertype...")->trigger();
    EXPECT_EQ(titel, "Lettertype");
    const std::string rtf = e.saveRtf();
    // RTF counts font sizes in half points: 14 points is fs28. The run ends behind the word, so
    // the rest of the paragraph has kept its own format.
    EXPECT_NE(rtf.find("{\\f0\\fs28\\b Regel}"), std::string::npos) << rtf;
    EXPECT_TRUE(e.isModified());
    // The bar shows what the selection now is, as after a size chosen in its own box.
    EXPECT_EQ(venster.Punten().currentText().toStdString(), "14");
    EXPECT_TRUE(venster.Knop(venster.WPToolBarOpmaak(), "Vet")->isChecked());
}

// "Lettertype..." on a heading in Arial 12 (shown here by its stand-in, Liberation Sans): the real dialog
// opens on the face that shows it, in its own style and size, and OK without a change changes nothing;
// a change applies only what was changed. Each case: the heading's words, what the dialog changes, and
// what the heading's run is written as.
TEST(RTFView, TheFontDialogChangesOnlyWhatWasChanged) {
    const struct {
        const char* name;
        const char* kop;  // the heading as RTF
        std::function<void(QFontDialog&)> change;
        const char* written;
        // The heading shows in a family this desktop lacks, as pasted from a web page ("Arial").
        bool foreign = false;
    } cases[] = {
        {"nothing", "\\plain\\f0\\fs24 Kop", [](QFontDialog&) {}, "\\f0\\fs24 Kop"},
        {"nothing, the document's face", "\\plain\\fs24 Kop", [](QFontDialog&) {}, "\\fs24 Kop"},
        {"nothing, a family not installed", "\\plain\\f0\\fs24 Kop", [](QFontDialog&) {}, "\\f0\\fs24 Kop", true},
        {"nothing, bold", "\\plain\\f0\\fs24\\b Kop", [](QFontDialog&) {}, "\\f0\\fs24\\b Kop"},
        {"nothing, italic 10", "\\plain\\f0\\fs20\\i Kop", [](QFontDialog&) {}, "\\f0\\fs20\\i Kop"},
        {"the size",
         "\\plain\\f0\\fs24\\i Kop",
         [](QFontDialog& d) {
             // A copy of the font in the dialog with one property changed, so whatever else
             // differs afterwards was not asked for.
             QFont f = d.currentFont();
             f.setPointSize(16);
             d.setCurrentFont(f);
         },
         "\\f0\\fs32\\i Kop"},
        {"bold",
         "\\plain\\f0\\fs24 Kop",
         [](QFontDialog& d) {
             // The style "Bold" chosen in the style list.
             QFont f = d.currentFont();
             f.setStyleName("Bold");
             d.setCurrentFont(f);
         },
         "\\f0\\fs24\\b Kop"},
        {"underlined",
         "\\plain\\f0\\fs24 Kop",
         [](QFontDialog& d) {
             QFont f = d.currentFont();
             f.setUnderline(true);
             d.setCurrentFont(f);
         },
         "\\f0\\fs24\\ul Kop"},
    };
    for (const auto& c : cases) {
        TWinRtf& lijst = rtfViewLijst();
        RtfViewLijstOpruimen opruimen;
        TRTFDocInfo& d = lijst.NieuwDocument("Brief");
        d.Regels.add(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss Arial;}}\paperw11909\paperh16834)");
        d.Regels.add(std::string("\\pard") + c.kop + "\\par");
        d.Regels.add("\\pard\\plain\\f0\\fs24 Tekst\\par}");
        TRTFView venster(lijst);
        venster.show();
        rtf::RtfEditor& e = *venster.HuidigeEditor();
        QTextCursor kop(e.document());
        kop.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // Gives the heading the bare family name, as text from elsewhere has it. The mark is then
        // cleared, so that only the font dialog can set it again.
        if (c.foreign) {
            QTextCharFormat g;
            g.setFontFamilies({"Arial"});
            kop.mergeCharFormat(g);
            e.setModified(false);
        }
        // Taken after that preparation and before the dialog, so the comparison covers just what
        // the dialog did.
        const std::string voor = e.saveRtf();
        e.setTextCursor(kop);
        QFont geopend;
        rtfViewBijModaal<QFontDialog>([&](QFontDialog& dialoog) {
            geopend = dialoog.currentFont();
            c.change(dialoog);
            dialoog.accept();
        });
        venster.MenuActie("Lettertype...")->trigger();
        // The dialog opened on the heading as it shows.
        const std::string woorden = c.kop;
        EXPECT_EQ(geopend.family(), "Liberation Sans") << c.name;
        // The expected size is read from the case's own RTF, in half points: fs20 is 10 points,
        // the others have fs24 and so 12.
        EXPECT_EQ(geopend.pointSize(), woorden.find("fs20") != std::string::npos ? 10 : 12) << c.name;
        // The space belongs to the search: it ends the control word, so that a longer one that
        // begins with the same letter does not count.
        EXPECT_EQ(geopend.bold(), woorden.find("\\b ") != std::string::npos) << c.name;
        EXPECT_EQ(geopend.italic(), woorden.find("\\i ") != std::string::npos) << c.name;
        const std::string na = e.saveRtf();
        // With the braces around it the run must be exactly this, without any property added by
        // the dialog.
        EXPECT_NE(na.find(std::string("{") + c.written + "}"), std::string::npos) << c.name << "\n" << na;
        // The names of the cases steer this check: those that begin with "nothing" must leave the
        // document the same to the byte and unmarked.
        if (std::string(c.name).starts_with("nothing")) {
            EXPECT_EQ(na, voor) << c.name;
            EXPECT_FALSE(e.isModified()) << c.name;
        }
    }
}

TEST(RTFView, HelpOpensItsTopicOrSaysThereIsNone) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 1);
    TRTFView venster(lijst);
    std::vector<std::string> meldingen;
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType Soort, TMsgDlgButtons, Int32) {
        meldingen.push_back(Tekst);
        EXPECT_EQ(Soort, mtInformation);
        return mrOk;
    });
    std::vector<std::string> onderwerpen;
    // Instead of opening a help window the topics are collected. The viewer that was set comes
    // back from the call and is put back at the end, like the help file.
    const vq::HelpViewer oud = vq::setHelpViewer([&](const vq::HelpRequest& r) { onderwerpen.push_back(r.topic); });
    const std::string oudBestand = vq::helpFile();
    // Without a help file there is a message and no topic; with one the topic is opened and no
    // message comes.
    vq::setHelpFile("");
    venster.MenuActie("Help")->trigger();
    vq::setHelpFile("zel.chm");
    venster.MenuActie("Help")->trigger();
    venster.MenuActie("Info")->trigger();
    vq::setHelpFile(oudBestand);
    vq::setHelpViewer(oud);
    ZetMeldingPresenter(nullptr);
    ASSERT_EQ(meldingen.size(), 2u);
    EXPECT_EQ(meldingen[0], "Geen hulp beschikbaar");
    // Looking backwards from position 0 finds the text only at the very start, so this checks how
    // the message of Info begins.
    EXPECT_EQ(meldingen[1].rfind("Tekstverwerker", 0), 0u);
    EXPECT_EQ(onderwerpen, std::vector<std::string>{"Tekstverwerker"});
}

}  // namespace

namespace {

// The ruler serves the editor in use: the document on the selected tab, or the header editor.
TEST(RTFView, TheRulerFollowsTheEditorInUse) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 1);
    rtfViewVul(lijst.NieuwDocument("Twee"), 1);
    TRTFView venster(lijst);
    venster.show();
    // Lets the window handle its pending events, such as those of showing, before the ruler is
    // measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(venster.Liniaal().editor(), venster.HuidigeEditor());
    venster.KiesDocument(1);
    rtf::RtfEditor* twee = venster.HuidigeEditor();
    EXPECT_EQ(venster.Liniaal().editor(), twee);
    // A click at 5 cm puts a left tab stop there in the second document only (2835 twips).
    QTest::mouseClick(&venster.Liniaal(), Qt::LeftButton, {},
                      QPoint(venster.Liniaal().xOfPoints(5 * 72 / 2.54), venster.Liniaal().height() - 3));
    // A twip is a twentieth of a point: 5 cm is 141.7 points and, rounded, 2835 twips.
    EXPECT_NE(twee->saveRtf().find("\\tx2835 "), std::string::npos) << twee->saveRtf();
    venster.KiesDocument(0);
    EXPECT_EQ(venster.HuidigeEditor()->saveRtf().find("\\tx2835"), std::string::npos);
    venster.EditHeader1Click();
    EXPECT_EQ(venster.Liniaal().editor(), &venster.KoptekstEditor());
    // The same function ends the header mode, and the ruler returns to the document.
    venster.EditHeader1Click();
    EXPECT_EQ(venster.Liniaal().editor(), venster.HuidigeEditor());
}

}  // namespace

namespace {

// The bars' hints as the window translates them; the formatting buttons act on the selection.
TEST(RTFView, TheToolBarsFormatTheSelection) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 2);
    TRTFView venster(lijst);
    venster.show();
    const std::pair<QToolBar*, QStringList> hints[] = {
        {&venster.WPToolBarBewerken(), {"Kopieren", "Knippen", "Plak"}},
        {&venster.WPToolBarOpmaak(),
         {"Vet", "Cursief", "Onderstrepen", "Links uitlijnen", "Rechts uitlijnen", "Uitvullen", "Centeren", "Help",
          "Overige mogelijkheden"}},
        {&venster.WPToolBarExtra(), {"Letterkleuren", "Paragraaf markeren", "Zoek", ""}},
        {&venster.Panel2(), {"Nieuw", "Openen", "Opslaan", "Sluit huidige document", "Afdrukken ", "Afdrukvoorbeeld",
                             "Kopteksten bewerken", "Onzichtbare tekens laten zien"}},
    };
    // The hints serve as the names of the buttons in these tests, so a changed translation would
    // break the lookups as well.
    for (const auto& [balk, lijstHints] : hints)
        for (const QString& h : lijstHints) EXPECT_TRUE(venster.Knop(*balk, h)) << h.toStdString();
    EXPECT_EQ(venster.Lettertypen().toolTip(), "Lettertype");
    EXPECT_EQ(venster.Punten().toolTip(), "Punten");

    rtf::RtfEditor& e = *venster.HuidigeEditor();
    QTextCursor c(e.document());
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    e.setTextCursor(c);
    venster.Knop(venster.WPToolBarOpmaak(), "Vet")->trigger();
    venster.Punten().setEditText("14");
    // Setting the text from code does not send this signal, which Qt keeps for a choice by the
    // user, so it is sent by hand.
    emit venster.Punten().textActivated("14");
    // Works on the whole paragraph, though only a word of it is selected.
    venster.Knop(venster.WPToolBarOpmaak(), "Rechts uitlijnen")->trigger();
    const std::string rtf = e.saveRtf();
    EXPECT_NE(rtf.find("\\qr"), std::string::npos) << rtf;
    // Size and weight have come together in one run on the selected word.
    EXPECT_NE(rtf.find("\\fs28\\b Regel}"), std::string::npos) << rtf;
    EXPECT_TRUE(venster.Knop(venster.WPToolBarOpmaak(), "Vet")->isChecked());

    // The more-options button shows the extra bar; a read-only document's bars are off.
    EXPECT_FALSE(venster.WPToolBarExtra().isVisible());
    venster.Knop(venster.WPToolBarOpmaak(), "Overige mogelijkheden")->trigger();
    EXPECT_TRUE(venster.WPToolBarExtra().isVisible());
    // The bars are checked after a new document was made and this one chosen again, as choosing a
    // tab brings them up to date.
    lijst.Document(0).SetAlleenLezen(true);
    venster.MenuActie("Nieuw")->trigger();
    EXPECT_TRUE(venster.WPToolBarOpmaak().isEnabled());
    venster.KiesDocument(0);
    EXPECT_FALSE(venster.WPToolBarOpmaak().isEnabled());
    EXPECT_FALSE(venster.WPToolBarBewerken().isEnabled());
    EXPECT_FALSE(venster.Knop(venster.Panel2(), "Kopteksten bewerken")->isEnabled());
}

}  // namespace

namespace {

// Closing with two modified documents: "Yes to all" at the first saves both, with one question only.
TEST(RTFView, YesToAllSavesEveryModifiedDocumentWithOneQuestion) {
    QTemporaryDir dir;
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    // The documents have a file name but no file yet, so saving asks for no name and finds nothing
    // to overwrite.
    for (const char* naam : {"een", "twee"}) {
        TRTFDocInfo& d = lijst.NieuwDocument(naam);
        rtfViewVul(d, 1);
        d.Bestandsnaam = dir.path().toStdString() + "/" + naam + ".rtf";
        d.ZonderBestand = false;
    }
    TRTFView venster(lijst);
    venster.show();
    for (int i : {0, 1}) {
        venster.KiesDocument(i);
        // The cursor stands at the start of the text, so the word comes before "Regel 1"; each
        // document gets another one to tell the files apart.
        venster.HuidigeEditor()->textCursor().insertText(i ? "Tweede " : "Eerste ");
    }
    std::vector<std::pair<std::string, TMsgDlgButtons>> vragen;
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType, TMsgDlgButtons Knoppen, Int32) {
        vragen.emplace_back(Tekst, Knoppen);
        // Every question would be answered alike, so it is the count below that shows there was
        // only one.
        return mrYesToAll;
    });
    EXPECT_TRUE(venster.FormCloseQuery());
    ZetMeldingPresenter(nullptr);
    ASSERT_EQ(vragen.size(), 1u);
    EXPECT_EQ(vragen[0].first, "een is gewijzigd. Eerst opslaan?");
    // The question offers "Yes to all" next to the three usual answers.
    EXPECT_EQ(vragen[0].second, mbYesNoCancel | mbYesToAll);
    EXPECT_NE(rtfViewLees(dir.path().toStdString() + "/een.rtf").find("Eerste Regel 1"), std::string::npos);
    EXPECT_NE(rtfViewLees(dir.path().toStdString() + "/twee.rtf").find("Tweede Regel 1"), std::string::npos);
}

// No to the overwrite question shows the save dialog again with the same choices; Yes then writes.
TEST(RTFView, NoToOverwritingAsksForTheNameAgain) {
    QTemporaryDir dir;
    const std::string bestaand = dir.path().toStdString() + "/brief.rtf";
    {
        // The file holds other text, so that the check at the end shows it was really overwritten.
        std::FILE* f = std::fopen(bestaand.c_str(), "w");
        ASSERT_TRUE(f);
        std::fputs("oud", f);
        std::fclose(f);
    }
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Brief"), 1);
    TRTFView venster(lijst);
    venster.show();
    std::vector<std::string> vragen;
    // Just the two answers expected. There is no fallback as in other tests, so every question
    // asked needs an entry here.
    std::deque<Int32> antwoorden = {mrNo, mrYes};
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        vragen.push_back(Tekst);
        const Int32 a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    });
    int dialogen = 0;
    // Plans itself again for the second dialog before it accepts the first, since that dialog
    // opens within the same call to save. The count stops it after two.
    std::function<void()> beantwoord = [&] {
        rtfViewBijModaal<QFileDialog>([&](QFileDialog& d) {
            ++dialogen;
            EXPECT_EQ(d.windowTitle(), "Opslaan Brief");
            if (dialogen < 2) beantwoord();
            // The same existing file both times, so the question about overwriting comes back and
            // is answered with Yes the second time.
            d.selectFile(QString::fromStdString(bestaand));
            static_cast<QDialog&>(d).accept();
        });
    };
    beantwoord();
    EXPECT_TRUE(venster.SaveDoc1Click(false));
    ZetMeldingPresenter(nullptr);
    EXPECT_EQ(dialogen, 2);
    ASSERT_EQ(vragen.size(), 2u);
    EXPECT_EQ(vragen[0], "Het bestand " + bestaand + " is al aanwezig.\r\nWilt u dit overschrijven?");
    EXPECT_NE(rtfViewLees(bestaand).find("Regel 1"), std::string::npos);
}

}  // namespace

namespace {

// The extra bar: to the next and previous printed page, and lists that the saved RTF keeps.
TEST(RTFView, TheExtraBarMovesByPagesAndMakesLists) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Lang"), 25);
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    QToolBar& extra = venster.WPToolBarExtra();
    venster.Knop(extra, "Volgende pagina")->trigger();
    EXPECT_EQ(venster.StatusTekst(0), "Pag:2");
    // The cursor goes to the first paragraph of the page, the eleventh of the document.
    EXPECT_EQ(e.textCursor().block().text(), "Regel 11");
    venster.Knop(extra, "Volgende pagina")->trigger();
    venster.Knop(extra, "Volgende pagina")->trigger();  // there is no fourth
    EXPECT_EQ(venster.StatusTekst(0), "Pag:3");
    venster.Knop(extra, "Vorige pagina")->trigger();
    EXPECT_EQ(venster.StatusTekst(0), "Pag:2");

    QTextCursor c(e.document());
    // Moves to the start of the second paragraph with the anchor on the first, so that both belong
    // to the selection.
    c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    e.setTextCursor(c);
    venster.Knop(extra, "Opsommingstekens")->trigger();
    e.setTextCursor(QTextCursor(e.document()->findBlockByNumber(2)));
    venster.Knop(extra, "Nummering")->trigger();
    // Acts on the paragraph of the cursor, the third, and moves its numbering one level in.
    venster.Knop(extra, "Volgend niveau")->trigger();
    // The saved text is read into a second editor, so the checks tell what the RTF keeps and not
    // what the first editor remembers.
    rtf::RtfEditor terug;
    terug.loadRtf(e.saveRtf());
    const QTextBlock b0 = terug.document()->findBlockByNumber(0), b1 = b0.next(), b2 = b1.next(), b3 = b2.next();
    ASSERT_TRUE(b0.textList() && b1.textList() && b2.textList()) << e.saveRtf();
    // The same list object for both paragraphs: they were read back as one list and not as two of
    // one item.
    EXPECT_EQ(b0.textList(), b1.textList());
    EXPECT_EQ(b0.textList()->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(b2.textList()->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(b2.textList()->format().indent(), 2);
    EXPECT_FALSE(b3.textList());
    // Bullets again on a bulleted paragraph take it out of the list.
    e.setTextCursor(QTextCursor(e.document()->findBlockByNumber(0)));
    venster.Knop(extra, "Opsommingstekens")->trigger();
    // Only the first paragraph leaves the list; the second keeps its bullet.
    EXPECT_FALSE(e.document()->findBlockByNumber(0).textList());
    EXPECT_TRUE(e.document()->findBlockByNumber(1).textList());
}

}  // namespace

namespace {

// A table made on the extra bar, its rows added and removed, is saved and read back as a table.
TEST(RTFView, TheExtraBarMakesATableThatTheRtfKeeps) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 1);
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    QToolBar& extra = venster.WPToolBarExtra();
    e.moveCursor(QTextCursor::End);
    venster.Knop(extra, "Tabel invoegen")->trigger();
    // The table is changed in place by the buttons, so this pointer stays good until the editor
    // goes.
    QTextTable* t = e.textCursor().currentTable();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->rows(), 2);
    EXPECT_EQ(t->columns(), 3);
    // The cursor was put in the first cell by inserting the table; the word is looked for there at
    // the end.
    e.textCursor().insertText("Loon");
    venster.Knop(extra, "Rij invoegen")->trigger();
    venster.Knop(extra, "Rij invoegen")->trigger();
    // Two rows at the start and two added make four.
    EXPECT_EQ(t->rows(), 4);
    // The last row, and an empty one, so that removing it leaves the word in the first cell alone.
    e.setTextCursor(t->cellAt(3, 1).firstCursorPosition());
    venster.Knop(extra, "Rij verwijderen")->trigger();
    EXPECT_EQ(t->rows(), 3);
    e.setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    venster.Knop(extra, "Rij selecteren")->trigger();
    // Filled by selectedTableCells. One row of three columns, then three rows of one column, show
    // which way the selection runs.
    int eersteRij = 0, rijen = 0, eersteKolom = 0, kolommen = 0;
    e.textCursor().selectedTableCells(&eersteRij, &rijen, &eersteKolom, &kolommen);
    EXPECT_EQ(rijen, 1);
    EXPECT_EQ(kolommen, 3);
    venster.Knop(extra, "Kolom selecteren")->trigger();
    e.textCursor().selectedTableCells(&eersteRij, &rijen, &eersteKolom, &kolommen);
    EXPECT_EQ(rijen, 3);
    EXPECT_EQ(kolommen, 1);

    const std::string rtf = e.saveRtf();
    rtf::RtfEditor terug;
    terug.loadRtf(rtf);
    QTextTable* gelezen = nullptr;
    // Goes through the paragraphs until the first that lies in a table; without any the pointer
    // stays null and the ASSERT shows the RTF.
    for (QTextBlock b = terug.document()->begin(); b.isValid() && !gelezen; b = b.next())
        gelezen = QTextCursor(b).currentTable();
    ASSERT_TRUE(gelezen) << rtf;
    EXPECT_EQ(gelezen->rows(), 3);
    EXPECT_EQ(gelezen->columns(), 3);
    EXPECT_EQ(gelezen->cellAt(0, 0).firstCursorPosition().block().text(), "Loon");
}

}  // namespace

namespace {

// Typing does not count the pages at every key: the column follows at once, page and line once the
// typing pauses.
TEST(RTFView, AfterAnEditPageAndLineFollowWhenTheTypingPauses) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Lang"), 25);
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    // Block 9 is the tenth paragraph, the last one of page 1.
    e.setTextCursor(QTextCursor(e.document()->findBlockByNumber(9)));
    EXPECT_EQ(venster.StatusTekst(1), "Reg:10");
    QTest::keyClick(&e, Qt::Key_Return);
    QTest::keyClick(&e, Qt::Key_Right);
    EXPECT_EQ(venster.StatusTekst(2), "Kol:2");
    // Still the old line, although the cursor is on the next: the count waits for the pause.
    EXPECT_EQ(venster.StatusTekst(1), "Reg:10");
    // Waits for the text to change and not for a fixed time, 5 seconds at most, so the length of
    // the pause may be altered without touching this test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return venster.StatusTekst(1) == "Reg:11"; }, 5000));
    EXPECT_EQ(venster.StatusTekst(0), "Pag:1");
}

}  // namespace

namespace {

// "Selectie verbergen" hides the selection of every editor of the window, the header editor's too, also
// of a document made current while it is down; up again, they show it again.
TEST(RTFView, HidingTheSelectionHoldsForEveryEditorOfTheWindow) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 3);
    rtfViewVul(lijst.NieuwDocument("Twee"), 3);
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& een = *venster.HuidigeEditor();
    een.selectAll();
    QAction* verberg = venster.Knop(venster.WPToolBarExtra(), "Selectie verbergen");
    ASSERT_TRUE(verberg);
    EXPECT_TRUE(verberg->isCheckable());
    verberg->trigger();
    EXPECT_TRUE(een.hidesSelection());
    // The selection is hidden and not dropped, so that copying and formatting still have something
    // to act on.
    EXPECT_TRUE(een.textCursor().hasSelection());
    EXPECT_TRUE(venster.KoptekstEditor().hidesSelection());
    venster.KiesDocument(1);
    // This document had not been current before the button went down, and gets the setting all the
    // same.
    EXPECT_TRUE(venster.HuidigeEditor()->hidesSelection());
    verberg->trigger();
    EXPECT_FALSE(venster.HuidigeEditor()->hidesSelection());
    // The first document shows its selection again without having been made current.
    EXPECT_FALSE(een.hidesSelection());
    EXPECT_FALSE(venster.KoptekstEditor().hidesSelection());
}

// "Inzoomen" and "Uitzoomen" scale the editor in use by ten per cent a step between 50 and 200 %: the
// ruler's centimetres with it, an amount's line never wraps, the other document keeps its scale and the
// saved text is byte for byte the same.
TEST(RTFView, ZoomingScalesTheEditorInUseAndItsRuler) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    TRTFDocInfo& een = lijst.NieuwDocument("Een");
    een.Regels.add(R"({\rtf1\ansi\deff0{\fonttbl{\f0\fmodern Courier New;}}\paperw11909\paperh16834\margl1200\margr1200)");
    // A right tab near the edge of the line: if text and tab stops were not scaled alike, the
    // amount would no longer fit and would wrap.
    een.Regels.add("\\pard\\plain\\tqr\\tx9000\\f0\\fs24 Bedrag\\tab 1.234.567\\par}");
    rtfViewVul(lijst.NieuwDocument("Twee"), 3);
    TRTFView venster(lijst);
    venster.show();
    QCoreApplication::processEvents();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    // Zooming must change the picture alone, so the saved text of before is kept to compare.
    const std::string voor = e.saveRtf();
    QAction* in = venster.Knop(venster.WPToolBarExtra(), "Inzoomen");
    QAction* uit = venster.Knop(venster.WPToolBarExtra(), "Uitzoomen");
    ASSERT_TRUE(in && uit);
    const double cm = 72 / 2.54;
    struct Stap {
        QAction* knop;
        int keer, zoom;
    };
    // From 100: one step gives 110, four more 150, ten more would give 250 and stop at 200, three
    // back 170, and twenty back stop at 50. A bound that was merely shown and not kept would make
    // the step after it come out wrong.
    for (const Stap& stap : {Stap{in, 1, 110}, Stap{in, 4, 150}, Stap{in, 10, 200}, Stap{uit, 3, 170}, Stap{uit, 20, 50}}) {
        for (int i = 0; i < stap.keer; ++i) stap.knop->trigger();
        EXPECT_EQ(e.zoom(), stap.zoom);
        // At 100 per cent a point is one pixel on the ruler, so 10 cm is about 283; at 150 per
        // cent it is about 425. One pixel is allowed for rounding.
        EXPECT_NEAR(venster.Liniaal().xOfPoints(10 * cm) - venster.Liniaal().xOfPoints(0), 10 * cm * stap.zoom / 100, 1) << stap.zoom;
        EXPECT_EQ(e.document()->begin().layout()->lineCount(), 1) << stap.zoom;
    }
    EXPECT_EQ(e.saveRtf(), voor);
    EXPECT_FALSE(e.isModified());
    venster.KiesDocument(1);
    EXPECT_EQ(venster.HuidigeEditor()->zoom(), 100);
    EXPECT_NEAR(venster.Liniaal().xOfPoints(10 * cm) - venster.Liniaal().xOfPoints(0), 10 * cm, 1);
    venster.KiesDocument(0);
    // Each editor keeps its own scale: the 50 per cent is still there after the visit to the other
    // document.
    EXPECT_EQ(venster.HuidigeEditor()->zoom(), 50);
}

}  // namespace

namespace {

// A letter template whose letterhead, scanned at 300 dpi for the whole of an A4 page, is shown with fewer
// pixels than it has (1,191 x 1,685 of 2,480 x 3,508) opens as any template: the screen gives it no more
// (2 pixels a point at the largest scale: 1,191 x 1,684), the file keeps the picture whole, so nothing is said
// and the template stays editable with its file. Printed to a PDF (1,200 dpi: 9,922 x 14,032 device pixels)
// the reduction shows, and is said.
TEST(RTFView, ATemplateWithAReducedLetterheadOpensEditable) {
    QTemporaryDir dir;
    const std::string bestand = dir.path().toStdString() + "/Briefpapier.rtf";
    // Makes a JPEG of the full scan size, 8.7 million pixels, so that the reductions on the screen
    // and in the print really come into play.
    std::string briefpapier = rtf::test::pictGroup(
        "jpegblip", rtf::test::encodedPicture(rtf::test::gradientPicture(2'480, 3'508), "JPEG"), 2'480, 3'508);
    // The first space ends the control words of the picture, and the data follow it. The size to
    // show it at, that of an A4 page in twips, therefore has to go in before that space.
    briefpapier.insert(briefpapier.find(' '), "\\picwgoal11906\\pichgoal16838");
    const std::string rtf = "{\\rtf1\\ansi\\paperw11906\\paperh16838 " + briefpapier + "\\par Geachte heer,\\par}";
    {
        std::FILE* f = std::fopen(bestand.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(rtf.data(), 1, rtf.size(), f);
        std::fclose(f);
    }
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    TRTFDocInfo& d = lijst.NieuwDocument("Briefpapier");
    d.LaadUitBestand(bestand);
    std::vector<std::string> meldingen;
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType Soort, TMsgDlgButtons, Int32) {
        EXPECT_EQ(Soort, mtWarning);
        meldingen.push_back(Tekst);
        return mrOk;
    });
    // Puts presenter and printer file back however the test ends. The presenter refers to a local
    // variable, so it must not stay behind after an ASSERT that returns early.
    struct Herstel {
        ~Herstel() {
            ZetMeldingPresenter(nullptr);
            vq::printer::setPdfFile({});
        }
    } herstel;
    TRTFView venster(lijst);
    venster.show();
    // The text behind the arrows is only evaluated when the check fails, and then there is a first
    // message.
    EXPECT_TRUE(meldingen.empty()) << meldingen.front();
    EXPECT_FALSE(venster.HuidigeEditor()->isReadOnly());
    // The document keeps its file and can be saved to it, because nothing of the file's contents
    // was lost on opening.
    EXPECT_FALSE(d.ZonderBestand);
    EXPECT_FALSE(d.AlleenLezen);
    const std::string pdf = dir.path().toStdString() + "/Briefpapier.pdf";
    vq::printer::setPdfFile(pdf);
    venster.DrukDocumentAf(d);
    ASSERT_EQ(meldingen.size(), 1u);
    // The warning comes from printing: the picture is drawn there with more pixels than the bound
    // allows.
    EXPECT_EQ(meldingen[0], "Het document \"Briefpapier\" gaat de grenzen van een brief te buiten:\r\n"
                            "- een afbeelding van meer dan 2.000.000 beeldpunten: verkleind");
}

// A file beyond the bounds of a letter (here 100,000 fonts) opens cut to them, says so, and is read-only
// without its file, so that saving it cannot overwrite the file with what was left.
TEST(RTFView, ADocumentCutToTheBoundsSaysSoAndKeepsItsFile) {
    QTemporaryDir dir;
    const std::string bestand = dir.path().toStdString() + "/Groot.rtf";
    std::string rtf = "{\\rtf1{\\fonttbl";
    // Each font has a number and name of its own, so that none of them can be taken together with
    // another.
    for (int i = 0; i < 100'000; ++i) rtf += "{\\f" + std::to_string(i) + "\\fswiss Letter" + std::to_string(i) + ";}";
    rtf += "}\\f0 Geachte heer,\\par}";
    {
        std::FILE* f = std::fopen(bestand.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(rtf.data(), 1, rtf.size(), f);
        std::fclose(f);
    }
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    TRTFDocInfo& d = lijst.NieuwDocument("Groot");
    d.LaadUitBestand(bestand);
    // Loading the lines alone does not yet cut anything: the document still has its file until the
    // window reads it into an editor.
    ASSERT_FALSE(d.ZonderBestand);
    std::vector<std::string> meldingen;
    ZetMeldingPresenter([&](const AnsiString& Tekst, TMsgDlgType Soort, TMsgDlgButtons, Int32) {
        EXPECT_EQ(Soort, mtWarning);
        meldingen.push_back(Tekst);
        return mrOk;
    });
    TRTFView venster(lijst);
    venster.show();
    ZetMeldingPresenter(nullptr);
    ASSERT_EQ(meldingen.size(), 1u);
    // One message names what was left out and also why the document cannot be saved over its file.
    EXPECT_EQ(meldingen[0], "Het document \"Groot\" gaat de grenzen van een brief te buiten:\r\n"
                            "- meer dan 250 lettertypen: de overige zijn weggelaten\r\n"
                            "Het is alleen-lezen geopend, zodat het bestand zelf niet wordt overschreven.");
    EXPECT_TRUE(venster.HuidigeEditor()->isReadOnly());
    EXPECT_TRUE(d.ZonderBestand);
    EXPECT_EQ(venster.windowTitle(), "Tekstverwerker  -  Groot (alleen-lezen)");
    // The text itself is there, as only the surplus fonts were dropped.
    EXPECT_EQ(venster.HuidigeEditor()->document()->begin().text(), "Geachte heer,");
    // The file on disk still has the length it was written with, so opening did not touch it.
    EXPECT_EQ(rt::files::fileSize(bestand), static_cast<int64_t>(rtf.size()));
}

}  // namespace

namespace {

// The font box shows the document's face, not the one that stands in for it on this desktop; a face
// chosen by its stand-in is written as the face itself, so that a reader elsewhere has it.
TEST(RTFView, TheFontBoxShowsAndWritesTheDocumentsFace) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Brief"), 2);  // in Arial
    TRTFView venster(lijst);
    venster.show();
    rtf::RtfEditor& e = *venster.HuidigeEditor();
    QTextCursor c(e.document());
    c.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    e.setTextCursor(c);
    // The box follows the cursor; pending events are handled before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(venster.Lettertypen().currentText(), "Arial");
    emit venster.Lettertypen().textActivated("Liberation Serif");
    EXPECT_EQ(venster.Lettertypen().currentText(), "Times New Roman");
    const std::string opgeslagen = e.saveRtf();
    // The semicolon and brace close an entry of the font table, so the name is found there and not
    // somewhere in the text.
    EXPECT_NE(opgeslagen.find(" Times New Roman;}"), std::string::npos) << opgeslagen;
    EXPECT_EQ(opgeslagen.find("Liberation"), std::string::npos) << opgeslagen;
    // The name also goes along with the characters in the editor, apart from the family they are
    // shown in.
    EXPECT_EQ(e.textCursor().charFormat().stringProperty(rtf::FontName), "Times New Roman");
}

// The buttons that showed letters show the icon theme's standard actions, or the program's own
// pictures where the desktop has no theme; none is empty.
TEST(RTFView, TheToolBarsShowIcons) {
    TWinRtf& lijst = rtfViewLijst();
    RtfViewLijstOpruimen opruimen;
    rtfViewVul(lijst.NieuwDocument("Een"), 1);
    TRTFView venster(lijst);
    venster.show();
    const std::tuple<QToolBar*, const char*, const char*> knoppen[] = {
        {&venster.Panel2(), "Nieuw", "document-new"},
        {&venster.Panel2(), "Openen", "document-open"},
        {&venster.Panel2(), "Opslaan", "document-save"},
        {&venster.Panel2(), "Sluit huidige document", "document-close"},
        {&venster.Panel2(), "Afdrukken ", "document-print"},
        {&venster.WPToolBarOpmaak(), "Links uitlijnen", "format-justify-left"},
        {&venster.WPToolBarOpmaak(), "Rechts uitlijnen", "format-justify-right"},
        {&venster.WPToolBarOpmaak(), "Uitvullen", "format-justify-fill"},
        {&venster.WPToolBarOpmaak(), "Centeren", "format-justify-center"},
        {&venster.WPToolBarBewerken(), "Kopieren", "edit-copy"},
    };
    // The pictures seen so far; each new one must differ from all of them, so that two buttons
    // with the same picture are found.
    std::vector<QImage> beelden;
    for (const auto& [balk, hint, thema] : knoppen) {
        QAction* a = venster.Knop(*balk, hint);
        ASSERT_NE(a, nullptr) << hint;
        ASSERT_FALSE(a->icon().isNull()) << hint;
        // Only where the desktop's theme has the icon is its name known; elsewhere the checks on
        // the picture itself have to do.
        if (QIcon::hasThemeIcon(thema)) { EXPECT_EQ(a->icon().name(), thema) << hint; }
        const QImage beeld = a->icon().pixmap(32, 32).toImage();
        int inkt = 0;
        for (int y = 0; y < beeld.height(); ++y)
            for (int x = 0; x < beeld.width(); ++x) inkt += qAlpha(beeld.pixel(x, y)) > 128;
        EXPECT_GT(inkt, 20) << hint;
        for (const QImage& ander : beelden) EXPECT_NE(beeld, ander) << hint;
        beelden.push_back(beeld);
        // The style belongs to the button that the bar made for the action, so that button is
        // looked up first.
        auto* knop = qobject_cast<QToolButton*>(balk->widgetForAction(a));
        ASSERT_NE(knop, nullptr) << hint;
        EXPECT_EQ(knop->toolButtonStyle(), Qt::ToolButtonIconOnly) << hint;
    }
}

}  // namespace
