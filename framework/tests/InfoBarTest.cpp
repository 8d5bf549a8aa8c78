// The information bar, the action tool bar, the drive selector and the news list's mouse wheel.
#include "framework/InfoBar.h"

#include <QAction>
#include <QListWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "framework/VitActionToolBar.h"
#include "framework/VitComps.h"
#include "framework/tests/InvoerHulp.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Tekst.h"

namespace {

struct Balk : InvoerTest {
    std::unique_ptr<QWidget> venster;
    TInfoBar* bar = nullptr;

    void SetUp() override {
        InvoerTest::SetUp();
        venster = std::make_unique<QWidget>();
        venster->resize(405, 200);
        bar = new TInfoBar(venster.get());  // a Qt child of the window
        venster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    }
    void TearDown() override {
        venster.reset();
        InvoerTest::TearDown();
    }
    std::vector<int> Links() const {
        std::vector<int> X;
        for (Int32 I = 0; I < bar->Aantal(); ++I) X.push_back(bar->Label(I)->x());
        return X;
    }
};

TEST_F(Balk, TheBarLiesAlongTheBottomOfItsParent) {
    EXPECT_EQ(bar->objectName(), "InfoPanel");
    EXPECT_EQ(bar->geometry(), QRect(0, 200 - bar->height(), 405, bar->height()));
    venster->resize(500, 300);
    EXPECT_EQ(bar->geometry(), QRect(0, 300 - bar->height(), 500, bar->height()));
    EXPECT_EQ(bar->Color(), 0xFFFFFFu);  // white
}

TEST_F(Balk, TheLabelsAreSpreadEvenly) {
    // (405 - 5) div 4 = 100 per label.
    bar->SetAantal(4);
    EXPECT_EQ(Links(), (std::vector<int>{5, 105, 205, 305}));
    for (Int32 I = 0; I < 4; ++I) {
        EXPECT_EQ(bar->Label(I)->objectName().toStdString(), "List" + std::to_string(I));
        EXPECT_EQ(bar->Label(I)->Caption(), "");
        EXPECT_EQ(bar->Label(I)->y(), -2);
        EXPECT_EQ(bar->Label(I)->parentWidget(), bar);
    }
    // A resize: (805 - 5) div 4 = 200.
    venster->resize(805, 200);
    EXPECT_EQ(Links(), (std::vector<int>{5, 205, 405, 605}));
    // LabelLeft lays out again: (805 - 25) div 4 = 195; LabelTop moves every label.
    bar->SetLabelLeft(25);
    EXPECT_EQ(Links(), (std::vector<int>{25, 220, 415, 610}));
    bar->SetLabelTop(2);
    for (Int32 I = 0; I < 4; ++I) EXPECT_EQ(bar->Label(I)->y(), 2);
    // A new count replaces the labels; a negative one leaves none.
    bar->SetAantal(2);
    EXPECT_EQ(Links(), (std::vector<int>{25, 415}));
    EXPECT_EQ(bar->findChildren<TInfoLabel*>().size(), 2);
    bar->SetAantal(-3);
    EXPECT_EQ(bar->Aantal(), -3);
    EXPECT_TRUE(Links().empty());
    EXPECT_TRUE(bar->findChildren<TInfoLabel*>().isEmpty());
    venster->resize(300, 200);  // a resize without labels
}

TEST_F(Balk, TheNeededWidthGivesEveryLabelRoomForItsCaption) {
    int Gemeld = 0;
    bar->OnNodigeBreedte = [&] { ++Gemeld; };
    bar->SetAantal(4);
    const char* Teksten[] = {"F3 = zoeken", "Alt+F1 = overzicht", "F11 = alle rubrieken", "F7 = waarschuwingen"};
    for (Int32 I = 0; I < 4; ++I) bar->Label(I)->SetCaption(Teksten[I]);
    vq::processMessages();
    int Breedst = 0;
    for (Int32 I = 0; I < 4; ++I) Breedst = std::max(Breedst, bar->Label(I)->sizeHint().width());
    ASSERT_GT(Breedst, 0);
    // LabelLeft and four shares of the widest caption.
    EXPECT_EQ(bar->NodigeBreedte(), 5 + 4 * Breedst);
    EXPECT_GT(Gemeld, 0);
    const auto Botsen = [this] {
        for (Int32 I = 0; I < 4; ++I) {
            const int Rechts = bar->Label(I)->x() + bar->Label(I)->width();
            if (Rechts > (I < 3 ? bar->Label(I + 1)->x() : bar->width())) return true;
        }
        return false;
    };
    // At that width no label runs into the next or beyond the bar; one pixel less per share and one does.
    venster->resize(bar->NodigeBreedte(), 200);
    EXPECT_FALSE(Botsen());
    venster->resize(bar->NodigeBreedte() - 4, 200);
    EXPECT_TRUE(Botsen());
    // A longer caption and a new LabelLeft raise it and say so.
    Gemeld = 0;
    bar->Label(0)->SetCaption("F3 = zoeken in de aangifte en de jaarstukken");
    vq::processMessages();
    EXPECT_EQ(bar->NodigeBreedte(), 5 + 4 * bar->Label(0)->sizeHint().width());
    bar->SetLabelLeft(25);
    EXPECT_EQ(bar->NodigeBreedte(), 25 + 4 * bar->Label(0)->sizeHint().width());
    EXPECT_EQ(Gemeld, 2);
    // Without labels nothing is needed.
    bar->SetAantal(0);
    EXPECT_EQ(bar->NodigeBreedte(), 0);
}

TEST_F(Balk, AMessageFillsTheBarAndAnEmptyOneHidesIt) {
    TVitPanel* M = bar->MeldingPaneel();
    TVitPanel* S = bar->SpeciaalPaneel();
    EXPECT_EQ(M->objectName(), "Melding");
    EXPECT_EQ(S->objectName(), "Speciaal");
    EXPECT_EQ(M->width(), 0);
    EXPECT_EQ(M->Caption, "Melding");  // its name, until a text comes
    bar->SetMelding("Esc - sluit venster");
    EXPECT_EQ(M->geometry(), bar->rect());
    EXPECT_EQ(M->Caption, "Esc - sluit venster");
    venster->resize(600, 200);
    EXPECT_EQ(M->geometry(), bar->rect());  // it keeps filling the bar
    bar->SetMelding("");
    EXPECT_EQ(M->width(), 0);
    bar->SetMelding("Opnieuw");
    EXPECT_EQ(M->geometry(), bar->rect());
    bar->SetSpeciaal("Alleen lezen");
    EXPECT_EQ(S->geometry(), bar->rect());
    EXPECT_EQ(S->Caption, "Alleen lezen");
    bar->SetSpeciaal("");
    EXPECT_EQ(S->width(), 0);
    // The colours of the two texts.
    bar->SetMeldingKleur(0x0000FF);
    bar->SetSpeciaalKleur(0x00FF00);
    EXPECT_EQ(vq::fromQColor(M->palette().color(QPalette::WindowText)), 0x0000FFu);
    EXPECT_EQ(vq::fromQColor(S->palette().color(QPalette::WindowText)), 0x00FF00u);
    // Drawn: the message's text colour is on the bar.
    M->SetColor(0xFFFFFF);
    const QImage B = M->grab().toImage();
    int Rood = 0;
    for (int Y = 0; Y < B.height(); ++Y)
        for (int X = 0; X < B.width(); ++X) {
            const QColor K = B.pixelColor(X, Y);
            Rood += K.red() > 150 && K.green() < 100 && K.blue() < 100;
        }
    EXPECT_GT(Rood, 0);
}

// The message stays legible: its white text on a light panel is drawn in black, on a dark one in white.
TEST_F(Balk, TheMessagesTextStandsOutAgainstItsPanel) {
    TVitPanel* M = bar->MeldingPaneel();
    ASSERT_EQ(bar->MeldingKleur(), 0xFFFFFFu);
    struct Geval {
        TColor Achter;
        TColor Tekst;
    };
    for (const Geval& G : {Geval{0xC0E0C0, 0x000000}, Geval{0xF0F0F0, 0x000000}, Geval{0x303030, 0xFFFFFF}}) {
        M->SetColor(G.Achter);
        bar->SetMelding("");
        bar->SetMelding("Esc - sluit venster");
        EXPECT_EQ(vq::fromQColor(M->palette().color(QPalette::WindowText)), G.Tekst) << std::hex << G.Achter;
    }
}

TEST_F(Balk, AfterLoadingTheMessageIsBold) {
    TInfoBar* InForm = nullptr;
    auto Form = CreeerForm<TTestForm>([&](TTestForm& F) { InForm = F.Nieuw<TInfoBar>(); });
    EXPECT_TRUE(InForm->MeldingPaneel()->font().bold());
    EXPECT_FALSE(InForm->SpeciaalPaneel()->font().bold());
    EXPECT_FALSE(bar->MeldingPaneel()->font().bold());  // not loaded from a form
}

// ---- the action tool bar

TEST_F(Balk, TheToolBarPaintsItsGradientAndTakesTheAverageColour) {
    auto* T = new TVitActionToolBar(venster.get());
    T->setGeometry(0, 0, 405, 40);
    T->show();
    EXPECT_FALSE(T->Gradient());
    EXPECT_EQ(T->ColorHigh(), 0xC0C0C0u);
    EXPECT_EQ(T->ColorLow(), 0x808080u);
    T->SetColorHigh(0xFFFFFF);
    T->SetColorLow(0x000000);
    // The average per component: (255 + 0) div 2 = 127.
    EXPECT_EQ(T->Color(), 0x7F7F7Fu);
    T->SetGradient(true);
    auto* Actie = new QAction(vq::qs("Opslaan"), T);
    T->addAction(Actie);
    auto* Knop = qobject_cast<QToolButton*>(T->widgetForAction(Actie));
    ASSERT_NE(Knop, nullptr);
    EXPECT_TRUE(Knop->autoRaise());
    EXPECT_FALSE(Knop->autoFillBackground());
    const QImage B = T->grab().toImage();
    // Row i of 40 from white to black: 255 - 255 x i / 40; row 20: 127.5 rounds to 128, giving 127;
    // row 8: 51 exactly, giving 204.
    EXPECT_EQ(B.pixelColor(400, 20).red(), 127);
    EXPECT_EQ(B.pixelColor(400, 8).green(), 204);
    EXPECT_EQ(B.pixelColor(400, 39).blue(), 255 - 249);  // 255 x 39 / 40 = 248.6 -> 249
}

// ---- the drive selector

struct Station : Balk {
    std::string map;
    void SetUp() override {
        Balk::SetUp();
        // One folder per test process: ctest runs the tests of this fixture side by side.
        map = (std::filesystem::temp_directory_path() / ("vitdrivecombo-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(map);
    }
    void TearDown() override {
        std::filesystem::remove_all(map);
        Balk::TearDown();
    }
};

TEST_F(Station, AMountThatCannotBeEnteredIsReportedAndThePreviousEntryComesBack) {
    const auto Hier = std::filesystem::current_path();
    auto* C = new TVitDriveCombo(venster.get());
    C->setGeometry(10, 10, 200, 22);
    C->show();
    std::vector<std::string> Gekozen;
    C->OnChange = [&](const AnsiString& D) { Gekozen.push_back(D); };
    C->VulStations({"/", map, "/niet/aanwezig/kaartlezer", "/niet/aanwezig/usb"}, "/");
    EXPECT_EQ(C->currentIndex(), 0);
    EXPECT_EQ(C->Drive(), "/");
    C->setFocus();
    ToetsOp(C, Qt::Key_Down);  // the folder: accepted
    EXPECT_EQ(C->currentIndex(), 1);
    EXPECT_EQ(C->Drive(), map);
    EXPECT_TRUE(meldingen.empty());
    ToetsOp(C, Qt::Key_Down);  // the card reader: not ready
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].tekst, "Station /niet/aanwezig/kaartlezer is niet gereed");
    EXPECT_EQ(C->currentIndex(), 1);
    EXPECT_EQ(C->Drive(), map);
    ToetsOp(C, Qt::Key_End);  // another one: named in its message
    ASSERT_EQ(meldingen.size(), 2u);
    EXPECT_EQ(meldingen[1].tekst, "Station /niet/aanwezig/usb is niet gereed");
    EXPECT_EQ(C->currentIndex(), 1);
    // The own message, when set.
    C->YourMessage = "Plaats een schijf";
    ToetsOp(C, Qt::Key_End);
    ASSERT_EQ(meldingen.size(), 3u);
    EXPECT_EQ(meldingen[2].tekst, "Plaats een schijf");
    EXPECT_EQ(Gekozen, (std::vector<std::string>{map}));
    // The process's current folder is left alone.
    EXPECT_EQ(std::filesystem::current_path(), Hier);
    // A file is no folder to enter either.
    C->VulStations({"/", "/proc/self/status"}, "/proc/self/status");
    EXPECT_EQ(C->currentIndex(), 1);  // the accepted entry as given
    ToetsOp(C, Qt::Key_Home);
    ToetsOp(C, Qt::Key_Down);
    EXPECT_EQ(meldingen.back().tekst, "Plaats een schijf");
    EXPECT_EQ(C->currentIndex(), 0);
}

TEST_F(Station, TheSelectorListsTheMountPoints) {
    TVitDriveCombo C;
    ASSERT_GT(C.count(), 0);
    EXPECT_EQ(C.itemText(0), "/");
    EXPECT_GE(C.currentIndex(), 0);
    EXPECT_FALSE(C.Drive().empty());
}

// ---- the news list's wheel

TEST_F(Balk, AWheelStepMovesTheSelectionButNotBeyondTheList) {
    auto* L = new QListWidget(venster.get());
    L->setGeometry(10, 10, 200, 120);
    L->addItems({"een", "twee", "drie"});
    L->setCurrentRow(0);
    L->show();
    InstalleerLijstWiel(L);
    auto Wiel = [&](int Stap) {
        const QPointF P(20, 20);
        QWheelEvent E(P, L->viewport()->mapToGlobal(P), {}, {0, Stap}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(L->viewport(), &E);
    };
    Wiel(120);  // up on the first item: it stays
    EXPECT_EQ(L->currentRow(), 0);
    Wiel(-120);
    EXPECT_EQ(L->currentRow(), 1);
    Wiel(-120);
    Wiel(-120);  // down on the last: it stays
    EXPECT_EQ(L->currentRow(), 2);
    Wiel(120);
    EXPECT_EQ(L->currentRow(), 1);
}

}  // namespace
