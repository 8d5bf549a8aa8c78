/*
 * Tests printing of text and of a window, and the hooks that the Qt layer fills for the
 * foundation. The fixture sends print output to a PDF in a temporary folder, and the tests read it
 * back with pdfinfo and pdftotext, so both programs must be installed. Failures are provoked with
 * a path in a folder that doesn't exist, and messages are caught either by a replaced presenter or
 * by a handler on the real dialog.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "foundation/Meldingen.h"
#include "foundation/Starten.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/QtDiensten.h"
#include "foundation/ui/VitControlBoom.h"
#include "platform/qt/Printer.h"
#include "platform/qt/tests/ModalDriver.h"

namespace {

// Waits without a time limit. A program that can't be started gives an empty string, so the
// expectations on its text fail.
QString uitvoer(const QString& programma, const QStringList& args) {
    QProcess p;
    p.start(programma, args);
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Afdrukken : ::testing::Test {
    QTemporaryDir map;
    QString pdf;
    void SetUp() override {
        pdf = map.path() + "/afdruk.pdf";
        vq::printer::setPdfFile(pdf.toStdString());
        RegistreerQtDiensten();
    }
    // The printer target and these hooks outlive a test, and some presenters capture a test's
    // local variables by reference, so they are emptied here.
    void TearDown() override {
        vq::printer::setPdfFile({});
        ZetMeldingPresenter({});
        ZetSysteemMeldingPresenter({});
        ZetPrinterService({});
        ZetPrinterKeuze({});
        ZetBerichtVerwerker({});
    }
};

TEST_F(Afdrukken, PrintStringsWritesTheLinesAndStartsANewPageAtTheMark) {
    rt::StringList l;
    l.add("Aangifte inkomstenbelasting 2020");
    // Byte 0x80 is the euro sign in Windows-1252, and is expected back as U+20AC.
    l.add("Box 1: \x80 12.345");
    // This line is the page mark: it splits the text over two pages and isn't printed itself.
    l.add("~~~");
    l.add("Tweede blad");
    ASSERT_TRUE(PrintStrings(l));
    EXPECT_TRUE(uitvoer("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+2")));
    const QString tekst = uitvoer("pdftotext", {pdf, "-"});
    EXPECT_TRUE(tekst.contains("Aangifte inkomstenbelasting 2020"));
    EXPECT_TRUE(tekst.contains(QString::fromUtf8("Box 1: \u20AC 12.345")));
    EXPECT_TRUE(tekst.contains("Tweede blad"));
    EXPECT_FALSE(tekst.contains("~~~"));
}

TEST_F(Afdrukken, AFailingPrinterIsReportedAndGivesFalse) {
    vq::printer::setPdfFile((map.path() + "/ontbreekt/x.pdf").toStdString());
    std::vector<AnsiString> getoond;
    ZetMeldingPresenter([&](const AnsiString& t, TMsgDlgType, TMsgDlgButtons, Int32) {
        getoond.push_back(t);
        return mrOk;
    });
    rt::StringList l;
    l.add("regel");
    EXPECT_FALSE(PrintStrings(l));
    ASSERT_EQ(getoond.size(), 1u);
    // The 24 characters are the routine's name and the carriage return after it; the failure text
    // that follows is left open.
    EXPECT_EQ(getoond[0].substr(0, 24), "StrTypes.PrintStrings()\r");
}

TEST_F(Afdrukken, TheScreenPrintAsksFirstAndCancelPrintsNothing) {
    QLabel form("Scherm");
    form.resize(300, 200);
    form.show();
    QString vraag;
    // The handler is set before the call, because PrintScherm doesn't return until its question is
    // answered.
    vqtest::onNextModal([&](QWidget* w) {
        vraag = w->findChild<QLabel*>("Message")->text();
        vqtest::button(w, "Annuleren")->click();
    });
    PrintScherm(&form);
    EXPECT_EQ(vraag, "Afdruk scherm naar " + pdf + "?");
    // Checked before the second round, since confirming with OK writes this same file.
    EXPECT_FALSE(QFile::exists(pdf));
    vqtest::clickNextModal("OK");
    PrintScherm(&form);
    EXPECT_TRUE(uitvoer("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1")));
}

// Text and kind together, comparable as a whole, so one expectation covers the messages, their
// order and their number.
struct Getoond {
    AnsiString tekst;
    TMsgDlgType soort;
    bool operator==(const Getoond&) const = default;
};

TEST_F(Afdrukken, AFailingScreenPrintIsShown) {
    vq::printer::setPdfFile((map.path() + "/ontbreekt/x.pdf").toStdString());
    std::vector<Getoond> getoond;
    ZetMeldingPresenter([&](const AnsiString& t, TMsgDlgType s, TMsgDlgButtons, Int32) {
        getoond.push_back({t, s});
        // Answers the question with OK as well, so printing goes on and reaches the failure.
        return mrOk;
    });
    QLabel form("Scherm");
    form.resize(300, 200);
    form.show();
    PrintScherm(&form);
    const AnsiString doel = (map.path() + "/ontbreekt/x.pdf").toStdString();
    EXPECT_EQ(getoond, (std::vector<Getoond>{{"Afdruk scherm naar " + doel + "?", mtConfirmation},
                                             {"Afdrukken mislukt: de printer kan niet worden geopend.", mtError}}));
}

TEST_F(Afdrukken, AScreenPrintWithoutAnyPrinterSaysSoWithoutAsking) {
    vq::printer::setPdfFile({});
    // With a default printer present the message under test wouldn't come, and a page could really
    // be printed.
    if (!vq::printer::current().empty()) GTEST_SKIP() << "this machine has a printer";
    std::vector<Getoond> getoond;
    ZetMeldingPresenter([&](const AnsiString& t, TMsgDlgType s, TMsgDlgButtons, Int32) {
        getoond.push_back({t, s});
        return mrOk;
    });
    QLabel form("Scherm");
    form.show();
    PrintScherm(&form);
    // A single entry proves that no question came before the error.
    EXPECT_EQ(getoond, (std::vector<Getoond>{{"Er is geen standaardprinter ingesteld.", mtError}}));
}

TEST_F(Afdrukken, TheQtLayerFillsTheLaunchAndMessageLoopHooks) {
    // The system's box: the caption in the title bar, the command line as the text.
    QString titel, tekst;
    vqtest::onNextModal([&](QWidget* w) {
        titel = w->windowTitle();
        tekst = w->findChild<QLabel*>("Message")->text();
        vqtest::button(w, "OK")->click();
    });
    Int32 fout = 0;
    EXPECT_FALSE(StartProgramma("/bestaat/niet/programma", fout));
    EXPECT_EQ(titel, "Kan het programma niet uitvoeren");
    EXPECT_EQ(tekst, "/bestaat/niet/programma");
    // Pending work runs when a foundation loop lets the messages run.
    bool gelopen = false;
    // A timer of 0 fires only once events are processed, so the flag shows that VerwerkBerichten
    // runs them.
    QTimer::singleShot(0, [&] { gelopen = true; });
    VerwerkBerichten();
    EXPECT_TRUE(gelopen);
}

}  // namespace
