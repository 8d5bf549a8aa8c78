#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/rt/Files.h"
#include "platform/rt/Library.h"
#include "platform/rt/tests/TestFolder.h"
#include "sending/QtrBibliotheek.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"
#include "sending/tests/QtrGolden.h"
#include "sendprogram/QtrSimProgramma.h"
#include "sendprogram/tests/QtrSimPaden.h"

namespace {

// The exports hand back only a number, so the window is looked up through Qt, which the library
// and the test share. After CloseQTR has deleted it, the search ends in nullptr.
QWidget* bibVenster() {
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->windowTitle() == "Quatrellon (simulatie)") return W;
    return nullptr;
}

// The library as installed beside its settings file, loaded and called through its exports the way the
// program's link does.
class QtrSimBibliotheekTest : public ::testing::Test {
public:
    void SetUp() override {
        // The home and settings folders point into a temporary folder, so that neither the user's
        // own settings nor those of an earlier run are picked up.
        for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::setenv(V, Thuis.path().c_str(), 1);
        // Emptied here so that the first test can show that CreateQTR leaves the program's own
        // copy of this state alone.
        Bapi_DIR.clear();
        Uit_dir.clear();
        AnsiString Melding;
        ASSERT_TRUE(QtrSimInstalleer(Prog.path(), Data.path(), qtrsimtest::Programma(), Melding)) << Melding;
        ASSERT_TRUE(rt::files::fileExists(Prog / QtrBibliotheekNaam));
        TStatusRec Rec;
        // The golden record is one already processed. Status 1 and an empty processing date turn
        // it back into a waiting one, and the file written below carries its message identifier as
        // name.
        const std::string G = qtrgolden::VerwerktIB2020();
        std::copy(G.begin(), G.end(), Rec.Bytes.begin());
        Rec.ZetStatus(1);
        Rec.ZetTekst(TStatusIndeling::VerwerkDatum, "");
        Data.write("Status/Waiting.bpi", std::string(Rec.Bytes.begin(), Rec.Bytes.end()));
        Data.write("Verzenden/EDIfact/100000009I03-20.xbrl",
                   "<xbrl xmlns=\"http://www.xbrl.org/2003/instance\"></xbrl>");
        // Loaded only after the installation, which is what puts the library file in the program
        // folder.
        ASSERT_TRUE(Bib.load(Prog / QtrBibliotheekNaam)) << Bib.errorText();
    }
    // Also runs after a failed assertion, so no window is left for the next test to find. It comes
    // before the fixture's members are destroyed, thus while the library object still exists. A
    // test that closed the window itself loses nothing by the second call.
    void TearDown() override {
        if (auto Sluit = Bib.function<TCloseQTRFunctie>("CloseQTR")) Sluit(1);
    }
    // Members are destroyed in reverse order, so the library object goes before the folder that
    // holds its file.
    rt::testing::TempFolder Thuis, Prog, Data;
    rt::Library Bib;
};

TEST_F(QtrSimBibliotheekTest, WindowListsTheWaitingRecordAndProcessesIt) {
    auto Create = Bib.function<TCreateQTRFunctie>("CreateQTR");
    auto Show = Bib.function<TShowQTRFunctie>("ShowQTR");
    ASSERT_TRUE(Create && Show);
    ASSERT_TRUE(Bib.function<TUpdateQTRFunctie>("UpdateQTR"));
    // 0 would mean that there is no application object or that "QTR.INI" could not be read.
    const int32_t Instantie = Create(QtrHoofdvensterToken);
    ASSERT_NE(Instantie, 0);
    // The library keeps its own storage-area state: the program's stays as it was.
    EXPECT_TRUE(Bapi_DIR.empty());
    // ShowQTR fills both trees before showing the window, so they can be read without running an
    // event loop.
    Show(Instantie);
    QWidget* Venster = bibVenster();
    ASSERT_TRUE(Venster);
    EXPECT_TRUE(Venster->isVisible());
    auto* Regel = Venster->findChild<QLabel*>("QtrSimSimulatieRegel");
    ASSERT_TRUE(Regel);
    EXPECT_EQ(Regel->text(), QtrSimSimulatieRegel);
    auto* Wacht = Venster->findChild<QTreeWidget*>("QtrSimWachtlijst");
    auto* Verwerkt = Venster->findChild<QTreeWidget*>("QtrSimVerwerktlijst");
    ASSERT_TRUE(Wacht && Verwerkt);
    ASSERT_EQ(Wacht->topLevelItemCount(), 1);
    EXPECT_EQ(Wacht->topLevelItem(0)->text(0), "100000009I03-20");
    EXPECT_EQ(Wacht->topLevelItem(0)->text(1), "K. Klant0");
    // Status and error code in words, not the record's raw numbers (1 and 0).
    EXPECT_EQ(Wacht->topLevelItem(0)->text(2), "Klaar voor verzending");
    EXPECT_EQ(Wacht->topLevelItem(0)->text(3), "Geen fout");
    EXPECT_EQ(Verwerkt->topLevelItemCount(), 0);

    // The buttons carry no object name, so they are told apart by their caption.
    QPushButton* Verwerken = nullptr;
    for (auto* K : Venster->findChildren<QPushButton*>())
        if (K->text() == "Verwerken") Verwerken = K;
    ASSERT_TRUE(Verwerken);
    // click() calls the connected handler before it returns, so the pass and the refresh are
    // complete on the next line. The refresh replaces only the items, so the two tree pointers
    // stay valid.
    Verwerken->click();
    EXPECT_EQ(Wacht->topLevelItemCount(), 0);
    ASSERT_EQ(Verwerkt->topLevelItemCount(), 1);
    EXPECT_EQ(Verwerkt->topLevelItem(0)->text(2), "Verzonden");
    EXPECT_EQ(Verwerkt->topLevelItem(0)->text(3), "Geen fout");
    EXPECT_TRUE(rt::files::fileExists(Data / "Afgeleverd/100000009I03-20.xbrl"));

    Bib.function<TCloseQTRFunctie>("CloseQTR")(Instantie);
    EXPECT_FALSE(bibVenster());
}

TEST_F(QtrSimBibliotheekTest, RefusedRecordShowsItsStateAndErrorInWords) {
    const int32_t Instantie = Bib.function<TCreateQTRFunctie>("CreateQTR")(QtrHoofdvensterToken);
    ASSERT_NE(Instantie, 0);
    // Removed before the pass while the record stays in the waiting list, so the pass meets a
    // record without its file.
    std::filesystem::remove(Data / "Verzenden/EDIfact/100000009I03-20.xbrl");
    Bib.function<TShowQTRFunctie>("ShowQTR")(Instantie);
    QWidget* Venster = bibVenster();
    ASSERT_TRUE(Venster);
    auto* Verwerkt = Venster->findChild<QTreeWidget*>("QtrSimVerwerktlijst");
    ASSERT_TRUE(Verwerkt);
    for (auto* K : Venster->findChildren<QPushButton*>())
        if (K->text() == "Verwerken") K->click();
    // The send file is gone: status 12 with error code 1.
    ASSERT_EQ(Verwerkt->topLevelItemCount(), 1);
    EXPECT_EQ(Verwerkt->topLevelItem(0)->text(2), "Geweigerd");
    EXPECT_EQ(Verwerkt->topLevelItem(0)->text(3), "Bestand ontbreekt");
    EXPECT_EQ(Verwerkt->topLevelItem(0)->text(4), "Verzendbestand niet gevonden");
}

TEST_F(QtrSimBibliotheekTest, RefreshShowsRecordsPlacedAfterOpening) {
    const int32_t Instantie = Bib.function<TCreateQTRFunctie>("CreateQTR")(QtrHoofdvensterToken);
    ASSERT_NE(Instantie, 0);
    // Replaces the record that SetUp placed with an empty list, so the window opens with no rows.
    Data.write("Status/Waiting.bpi", "");
    Bib.function<TShowQTRFunctie>("ShowQTR")(Instantie);
    QWidget* Venster = bibVenster();
    ASSERT_TRUE(Venster);
    auto* Wacht = Venster->findChild<QTreeWidget*>("QtrSimWachtlijst");
    ASSERT_TRUE(Wacht);
    EXPECT_EQ(Wacht->topLevelItemCount(), 0);
    TStatusRec Rec;
    Rec.ZetGetal(TStatusIndeling::ProgramID, 192);
    Rec.ZetStatus(1);
    Rec.ZetTekst(TStatusIndeling::BerichtID, "100000009I05-20");
    // The window is already open at this point and does not watch the file; the new record appears
    // only once the button reads the list again.
    Data.write("Status/Waiting.bpi", std::string(Rec.Bytes.begin(), Rec.Bytes.end()));
    for (auto* K : Venster->findChildren<QPushButton*>())
        if (K->text() == "Vernieuwen") K->click();
    ASSERT_EQ(Wacht->topLevelItemCount(), 1);
    EXPECT_EQ(Wacht->topLevelItem(0)->text(0), "100000009I05-20");
}

TEST_F(QtrSimBibliotheekTest, WithoutAnApplicationObjectThereIsNoInstance) {
    // This process already has a QApplication, so the case needs another one. The paths are quoted
    // for the shell, and the loader's output goes to a file.
    const std::string Opdracht =
        std::string("\"") + qtrsimtest::Lader() + "\" \"" + Prog / QtrBibliotheekNaam + "\" > \"" + Thuis / "lader.txt" + "\"";
    // The loader exits with 0 only when the library loaded and CreateQTR was found. A printed "0"
    // is therefore the library's answer and not a failed load.
    ASSERT_EQ(std::system(Opdracht.c_str()), 0);
    std::ifstream In(Thuis / "lader.txt");
    std::string Regel;
    std::getline(In, Regel);
    EXPECT_EQ(Regel, "0");
}

}  // namespace
