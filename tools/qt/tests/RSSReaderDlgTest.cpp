/*
 * Fetches a news feed, filters it and shows the passing items in a list window, with scripts in
 * place of the programs outside. The fixture puts a folder of its own in front of PATH and points
 * the feed address at a local file; Haal then runs the reader until its callback has counted a
 * message, and only after that can a window be filled from the reader. Feed address, environment,
 * factories and message presenter are shared by the whole process, so each is put back.
 */
#include "tools/qt/RSSReaderDlg.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "foundation/Meldingen.h"
#include "framework/VitForms.h"
#include "tools/qt/KwoRSSReader.h"
#include "tools/tests/RSSProeffeed.h"

namespace {

namespace fs = std::filesystem;

// A reader filled the way the program fills it: the feed through a download program; links "opened"
// by a stand-in xdg-open that writes them to a file.
class NieuwsVenster : public ::testing::Test {
protected:
    fs::path Map = fs::temp_directory_path() / ("rssdlg-" + std::to_string(::getpid()));
    // The address and the PATH as they were, taken when the fixture is constructed and thus before
    // SetUp changes them.
    AnsiString OudAdres = NieuwsFeedAdres;
    std::string OudPad = ::getenv("PATH") ? ::getenv("PATH") : "";
    // Raised by the reader's callback and awaited in Haal, which expects it to begin at 0.
    int Meldingen = 0;
    std::unique_ptr<TKwoRSSReader> Lezer;

    void SetUp() override {
        // A run that broke off may have left a folder under the same process id; its file of
        // opened links would add to the new ones.
        fs::remove_all(Map);
        fs::create_directories(Map / "prog");
        fs::create_directories(Map / "bin");
        ::setenv("VIT_PROGRAM_PATH", (Map / "prog" / "ZelWin2021").c_str(), 1);
        ::setenv("PATH", ((Map / "bin").string() + ":" + OudPad).c_str(), 1);
        Script(Map / "bin" / "xdg-open", "#!/bin/sh\necho \"$1\" >> " + (Map / "geopend").string() + "\n");
        std::ofstream(Map / "feed.xml", std::ios::binary) << ProefFeed();
        NieuwsFeedAdres = "file:" + (Map / "feed.xml").string();
        Lezer = std::make_unique<TKwoRSSReader>(std::make_shared<std::atomic<bool>>(false),
                                                [this](const AnsiString&, int) { ++Meldingen; }, nullptr);
    }
    void TearDown() override {
        // The reader goes before the folder, the address and the environment it works with are
        // taken away.
        Lezer.reset();
        ::unsetenv("VIT_PROGRAM_PATH");
        ::setenv("PATH", OudPad.c_str(), 1);
        NieuwsFeedAdres = OudAdres;
        fs::remove_all(Map);
    }
    static void Script(const fs::path& P, const std::string& Tekst) {
        std::ofstream(P, std::ios::binary) << Tekst;
        ::chmod(P.c_str(), 0755);
    }
    // Writes the download program only now, so that a test that does not call this has none. The
    // script strips "file:" from the address and prints that file. Events are then processed for
    // at most 3000 times 5 ms, 15 seconds, until the callback comes.
    void Haal(const AnsiString& Filter) {
        Script(Map / "prog" / "KwoRssReader.exe", "#!/bin/sh\ncat \"${1#file:}\"\n");
        Lezer->StartMetFilter(Filter);
        for (int I = 0; I < 3000 && Meldingen == 0; ++I) {
            QCoreApplication::processEvents();
            QThread::msleep(5);
        }
        ASSERT_EQ(Meldingen, 1);
    }
    // Gives the opened links, one a line, or an empty text when none was opened and the file does
    // not exist.
    std::string Geopend() {
        std::ifstream In(Map / "geopend");
        return std::string(std::istreambuf_iterator<char>(In), {});
    }
};

TEST_F(NieuwsVenster, RowsOfThePassingItemsAndTheLinkOfTheSelection) {
    // Two words, either of which lets an item pass. "cafe" also finds "Café", so accents do not
    // count.
    Haal("hypotheek;cafe");
    TRSSReaderDlg D(nullptr, *Lezer);
    EXPECT_EQ(D.windowTitle(), "Vuzorudarezidez & Ireduzodeda nieuws");
    ASSERT_EQ(D.VulLijst(), 2);
    EXPECT_EQ(D.LV1->topLevelItem(0)->text(0), " Hypotheekrente en de eigen woning");
    EXPECT_EQ(D.LV1->topLevelItem(0)->text(1), "25 dec 2020");
    EXPECT_EQ(D.LV1->topLevelItem(1)->text(0), QString::fromUtf8(" Café en omzetbelasting"));
    // An item without a usable date keeps its row, with an empty second column.
    EXPECT_EQ(D.LV1->topLevelItem(1)->text(1), "");
    EXPECT_FALSE(D.sbLeesVerder->isEnabled());
    D.show();
    // The window's timer selects the first row and focuses the list.
    for (int I = 0; I < 400 && D.LV1->selectedItems().isEmpty(); ++I) QTest::qWait(5);
    ASSERT_FALSE(D.LV1->selectedItems().isEmpty());
    EXPECT_EQ(D.StatusPaneel->text(), "https://nieuws.example/hypotheek");
    EXPECT_TRUE(D.sbLeesVerder->isEnabled());
    // Enter released in the list opens the link; so does "Lees verder...".
    QTest::keyClick(D.LV1, Qt::Key_Down);
    EXPECT_EQ(D.StatusPaneel->text(), "https://nieuws.example/cafe");
    QTest::keyClick(D.LV1, Qt::Key_Return);
    QTest::mouseClick(D.sbLeesVerder, Qt::LeftButton);
    EXPECT_EQ(Geopend(), "https://nieuws.example/cafe\nhttps://nieuws.example/cafe\n");
    QTest::keyClick(&D, Qt::Key_Escape);
    EXPECT_FALSE(D.isVisible());
}

TEST_F(NieuwsVenster, ShownOnlyWhenARowPassed) {
    Haal("niets");
    TRSSReaderDlg Leeg(nullptr, *Lezer);
    bool Getoond = false;
    // The timer goes off in the first event loop that runs. If ShowItems opened a window it would
    // be seen there; otherwise processEvents below runs the timer while Getoond still exists.
    QTimer::singleShot(0, [&] { Getoond = QApplication::activeModalWidget() != nullptr; });
    EXPECT_TRUE(Leeg.ShowItems());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Getoond);
    // Through the main form's factory, with its caption, closed with "Sluiten".
    RegistreerNieuws();
    // Haal waits while the count is 0, so without this it would return before the second feed had
    // been read.
    Meldingen = 0;
    Haal("");
    std::unique_ptr<IRSSVenster> V = MaakRSSVenster(nullptr, *Lezer);
    ASSERT_TRUE(V);
    V->ZetCaption("RSS Productservice");
    QString Titel;
    int Rijen = 0;
    // Toon does not return until the window is closed, so the window is inspected and closed from
    // within its own event loop.
    QTimer::singleShot(0, [&] {
        auto* D = dynamic_cast<TRSSReaderDlg*>(QApplication::activeModalWidget());
        if (!D) return;
        Titel = D->windowTitle();
        Rijen = D->LV1->topLevelItemCount();
        D->SpeedButton1->click();
    });
    V->Toon();
    EXPECT_EQ(Titel, "RSS Productservice");
    // An empty filter lets all four items of the feed pass.
    EXPECT_EQ(Rijen, 4);
    ZetRSSReaderFabriek(nullptr);
    ZetRSSVensterFabriek(nullptr);
}

TEST_F(NieuwsVenster, MissingProgramIsReportedForARequestOnly) {
    std::vector<AnsiString> Teksten;
    ZetMeldingPresenter([&](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
        Teksten.push_back(T);
        return mrOk;
    });
    // Haal was not called, so there is no download program. A start by the program itself keeps
    // silent about that; one the user asked for reports it.
    Lezer->ZetAutomatisch(true);
    Lezer->Start();
    EXPECT_TRUE(Teksten.empty());
    Lezer->ZetAutomatisch(false);
    Lezer->Start();
    ZetMeldingPresenter(nullptr);
    ASSERT_EQ(Teksten.size(), 1u);
    EXPECT_EQ(Teksten[0], "KwoRssReader (" + (Map / "prog").string() + "/KwoRssReader.exe) niet gevonden \r\n"
                          "tbv de RSS van " + NieuwsFeedAdres);
    EXPECT_FALSE(Lezer->WerkerLoopt());
}

}  // namespace
