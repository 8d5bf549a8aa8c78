// The file-management window on its own: how its grid draws the cells, its keys, the right-click
// selection and the popup menu's shortcuts, copying into another folder and moving.
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "foundation/Bestanden.h"
#include "foundation/ui/DirDialg.h"
#include "foundation/ui/bbZoekDirs.h"
#include "platform/qt/Application.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Tekst.h"
#include "returns/qt/Beheervenster.h"
#include "returns/qt/Rename.h"
#include "returns/tests/BeheerTestHulp.h"

namespace {

struct BeheervensterTest : beheertest::BeheerMap {
    std::unique_ptr<TfrmBeheer> F;
    QFont oudFont_;

    void SetUp() override {
        BeheerMap::SetUp();
        // Sharp glyphs: a text pixel then has exactly the pen's colour.
        oudFont_ = QApplication::font();
        QFont Scherp = oudFont_;
        Scherp.setStyleStrategy(QFont::NoAntialias);
        QApplication::setFont(Scherp);
    }
    void TearDown() override {
        F.reset();
        QApplication::setFont(oudFont_);
        BeheerMap::TearDown();
    }
    void Open() {
        F = std::make_unique<TfrmBeheer>();
        F->PlaatsKnoppen({F->sbOpenen, F->sbKopieer, F->sbVerwijder, F->sbRename, F->sbUitschakelen});
        F->show();
        F->activateWindow();
        vq::processMessages();
        F->SetDirectory(MapTekst());
        F->sgLijstOverzicht->setFocus();
        vq::processMessages();
    }
    std::vector<AnsiString> Rijen() const {
        std::vector<AnsiString> Uit;
        for (int I = 0; I < F->Overzicht.Lijst.Count(); ++I) Uit.push_back(F->Overzicht.Lijst.GetdataList(I).Bestand);
        return Uit;
    }
    QRect Cel(int Rij, int Kolom) const {
        return {F->sgLijstOverzicht->columnViewportPosition(Kolom), F->sgLijstOverzicht->rowViewportPosition(Rij),
                F->sgLijstOverzicht->columnWidth(Kolom), F->sgLijstOverzicht->rowHeight(Rij)};
    }
    // The next modal window gets Stap once it shows.
    void BijModaal(std::function<void(QWidget*)> Stap) {
        auto* T = new QTimer(F.get());
        T->setInterval(0);
        QObject::connect(T, &QTimer::timeout, T, [T, Stap] {
            QWidget* W = QApplication::activeModalWidget();
            if (!W) return;
            T->stop();
            T->deleteLater();
            Stap(W);
        });
        T->start();
    }
    void KiesMap(const std::filesystem::path& Doel) {
        BijModaal([Doel](QWidget* W) {
            auto* D = dynamic_cast<TDirDlg*>(W);
            ASSERT_NE(D, nullptr);
            D->ZetMap(rt::cp1252::fromUtf8(Doel.string()));
            D->bbOK->click();
        });
    }
};

const std::vector<std::string> BeheerKop{"A. de Boer", "1", "", "0", "", ""};

// Rows a, b (disabled), c (last year's kind), d; sorted on the file name, so column 0 is the sort column.
TEST_F(BeheervensterTest, CellsAreDrawnByStateKindRowAndSortColumn) {
    Aangifte("a.A21a", BeheerKop);
    Aangifte("b.A21a", BeheerKop);
    Aangifte("c.A20a", BeheerKop);
    Aangifte("d.A21a", BeheerKop);
    Open();
    ASSERT_EQ(Rijen(), (std::vector<AnsiString>{"a", "b", "c", "d"}));
    F->SelecteerRijen(1, 1);
    F->sbUitschakelen->click();
    F->SelecteerRijen(1, 1);
    const QPalette Pal = F->sgLijstOverzicht->palette();
    const QColor Markeer = Pal.color(QPalette::Active, QPalette::Highlight);
    const QColor MarkeerTekst = Pal.color(QPalette::Active, QPalette::HighlightedText);
    const QColor Grijs = Pal.color(QPalette::Disabled, QPalette::Text);
    const QColor Wit(Qt::white), Licht(0xF8, 0xF8, 0xF8), Sorteer(0xF0, 0xF0, 0xF0), Zilver(0xC0, 0xC0, 0xC0),
        Zwart(Qt::black), Navy(0, 0, 0x80);
    struct Geval {
        const char* Wat;
        std::function<void()> Zet;
        int Rij, Kolom;
        QColor Achter;
        QColor Tekst;  // invalid: the cell holds no text to look at
    };
    const std::vector<Geval> Gevallen{
        {"sort column, this year", [] {}, 0, 0, Sorteer, Zwart},
        {"even row", [] {}, 0, 1, Wit, Zwart},
        {"odd row", [] {}, 3, 1, Licht, Zwart},
        {"last year's kind", [] {}, 2, 0, Sorteer, Navy},
        {"selected, disabled", [] {}, 1, 0, Markeer, Grijs},
        {"selected, enabled", [this] { F->SelecteerRijen(3, 3); }, 3, 0, Markeer, MarkeerTekst},
        {"disabled, not selected", [] {}, 1, 0, Sorteer, Zilver},
        {"disabled, odd row", [] {}, 1, 1, Licht, Zilver},
        {"selected while the tree has the focus",
         [this] {
             F->SelecteerRijen(1, 1);
             F->cxstvOpslaggebieden->setFocus();
         },
         1, 0, Sorteer, Zilver},
        {"the same, odd row", [] {}, 1, 1, Licht, Zilver},
        {"the grid has the focus again", [this] { F->sgLijstOverzicht->setFocus(); }, 1, 1, Markeer, Grijs},
        {"another sort column", [this] { F->KopKlik(2); }, 0, 2, Sorteer, {}},
        {"the file name column no longer grey", [] {}, 0, 0, Wit, Zwart},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Wat);
        G.Zet();
        vq::processMessages();
        const QImage Beeld = F->sgLijstOverzicht->viewport()->grab().toImage();
        const QRect R = Cel(G.Rij, G.Kolom);
        // The right end of a cell holds no text.
        EXPECT_EQ(QColor(Beeld.pixel(R.right() - 1, R.top() + 1)).name().toStdString(), G.Achter.name().toStdString());
        if (!G.Tekst.isValid()) continue;
        bool Gevonden = false;
        for (int Y = R.top(); Y <= R.bottom() && !Gevonden; ++Y)
            for (int X = R.left(); X <= R.left() + 20 && !Gevonden; ++X)
                Gevonden = QColor(Beeld.pixel(X, Y)) == G.Tekst;
        EXPECT_TRUE(Gevonden) << G.Tekst.name().toStdString();
    }
}

// The list shows a return's name as it stands on disk, capitals included.
TEST_F(BeheervensterTest, TheListShowsTheNameAsItStandsOnDisk) {
    Aangifte("Jansen.A21a", BeheerKop);
    Aangifte("de Vries.A21a", BeheerKop);
    Open();
    ASSERT_EQ(F->Model->rowCount({}), 2);
    std::vector<AnsiString> Getoond;
    for (int R = 0; R < 2; ++R) Getoond.push_back(vq::ansi(F->Model->index(R, 0).data().toString()));
    std::sort(Getoond.begin(), Getoond.end());
    EXPECT_EQ(Getoond, (std::vector<AnsiString>{"Jansen", "de Vries"}));
}

// A return whose name the program cannot open stands in the list under its own name, composed, in the order of
// the names, disabled and said to be unreadable; no file operation takes it along, and opening it says why not.
TEST_F(BeheervensterTest, AReturnWhoseNameTheProgramCannotOpenIsListedAsSuch) {
    Aangifte("\xC5\x81ukasz Nowak.A21a", BeheerKop);  // L with stroke
    Aangifte("e\xCC\x81mile.A21a", BeheerKop);         // e and a separate acute accent
    Aangifte("Nowak.A21a", BeheerKop);
    Open();
    ASSERT_EQ(F->Model->rowCount({}), 3);
    auto Cel = [this](int R, int K) { return F->Model->index(R, K).data().toString(); };
    EXPECT_EQ(Cel(0, 0), QString::fromUtf8("\xC3\xA9mile"));
    EXPECT_EQ(Cel(1, 0), QString::fromUtf8("\xC5\x81ukasz Nowak"));
    EXPECT_EQ(Cel(2, 0), "Nowak");
    for (int R : {0, 1}) {
        EXPECT_EQ(Cel(R, 1), "-- FOUT BIJ LEZEN --");
        EXPECT_EQ(Cel(R, 3), "De bestandsnaam bevat tekens die het programma niet kan lezen.");
        EXPECT_EQ(Cel(R, 6), "Uitgeschakeld");
    }
    EXPECT_EQ(Cel(2, 1), "A. de Boer");
    // Enter on it: the message names the file, a "?" where the program cannot write a character down.
    F->SelecteerRijen(1, 1);
    F->sgLijstOverzicht->setCurrentIndex(F->Model->index(1, 0));
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_Return);
    EXPECT_EQ(Meldingen, (std::vector<std::string>{"Fout bij openen van ?ukasz Nowak.A21a\r\n"
                                                   "De bestandsnaam bevat tekens die het programma niet kan lezen."}));
    EXPECT_TRUE(F->isVisible());
    // Every row selected and deleted: only the return the program can name goes.
    BijModaal([&](QWidget* W) {
        auto* M = dynamic_cast<TfrmMemo*>(W);
        ASSERT_NE(M, nullptr);
        M->bbOk->click();
    });
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_Delete);
    EXPECT_FALSE(Er("Nowak.A21a"));
    EXPECT_TRUE(Er("\xC5\x81ukasz Nowak.A21a"));
    EXPECT_TRUE(Er("e\xCC\x81mile.A21a"));
    EXPECT_EQ(F->Model->rowCount({}), 2);
}

// The tree opens at the storage area: its folder is the current one and stands in view.
TEST_F(BeheervensterTest, TheTreeOpensAtTheStorageArea) {
    Aangifte("a.A21a", BeheerKop);
    Open();
    QTreeView* Boom = F->cxstvOpslaggebieden;
    EXPECT_EQ(vq::ansi(static_cast<QFileSystemModel*>(Boom->model())->filePath(Boom->currentIndex())), MapTekst());
    // The folders are read in the background; the tree brings its folder into view once they are.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Boom->viewport()->rect().intersects(Boom->visualRect(Boom->currentIndex())); }, 10000));
}

// The sort group shows both its choices whole.
TEST_F(BeheervensterTest, TheSortGroupShowsBothChoicesWhole) {
    Aangifte("a.A21a", BeheerKop);
    Open();
    ASSERT_TRUE(F->rgSorteren->isVisible());
    EXPECT_GE(F->rgSorteren->height(), F->rgSorteren->sizeHint().height());
    for (QWidget* Keuze : {static_cast<QWidget*>(F->rbVooraan), static_cast<QWidget*>(F->rbAchteraan)})
        EXPECT_TRUE(F->rgSorteren->contentsRect().contains(Keuze->geometry())) << vq::ansi(Keuze->objectName());
}

// The status bar's storage area stands whole where the window leaves it room; where it does not, its start and
// its last folder stay. The count of returns beside it always stands whole.
TEST_F(BeheervensterTest, TheStatusBarShowsTheStorageAreaWhole) {
    Map /= "Aangiften inkomstenbelasting 2020 van de klanten van het kantoor";
    std::filesystem::create_directories(Map);
    Aangifte("a.A21a", BeheerKop);
    Open();
    TBeheerPaneel* Pad = F->Panelen[0];
    const QString Tekst = Pad->text();
    ASSERT_TRUE(Tekst.endsWith("kantoor/")) << vq::ansi(Tekst);
    TBeheerPaneel* Aantal = F->Panelen[1];
    ASSERT_EQ(vq::ansi(Aantal->text()), "  1 aangiften ZelWin2021");
    // Room for the path beside the count and the least width of the last panel (a quarter of 500).
    F->resize(Pad->fontMetrics().horizontalAdvance(Tekst) + Aantal->sizeHint().width() + 125 + 60, F->height());
    vq::processMessages();
    EXPECT_EQ(Pad->ZichtbareTekst(), Tekst);
    EXPECT_GE(Pad->width(), Pad->fontMetrics().horizontalAdvance(Tekst));
    // The kinds' counts keep a panel of their own beside it.
    EXPECT_GE(Aantal->x(), Pad->x() + Pad->width());
    EXPECT_EQ(Aantal->ZichtbareTekst(), Aantal->text());

    F->resize(721, F->height());
    vq::processMessages();
    EXPECT_EQ(Aantal->ZichtbareTekst(), Aantal->text());
    ASSERT_LT(Pad->width(), Pad->fontMetrics().horizontalAdvance(Tekst));
    const QString Kort = Pad->ZichtbareTekst();
    EXPECT_TRUE(Kort.startsWith(Tekst.left(5))) << vq::ansi(Kort);
    EXPECT_TRUE(Kort.endsWith("kantoor/")) << vq::ansi(Kort);
    EXPECT_EQ(Pad->toolTip(), Tekst);
}

TEST_F(BeheervensterTest, WerkgeverButtonStaysHidden) {
    Open();
    ASSERT_NE(F->sbWerkgever, nullptr);
    EXPECT_EQ(vq::ansi(F->sbWerkgever->text()), "Werkgever wijzigen");
    EXPECT_TRUE(F->sbWerkgever->isHidden());
}

TEST_F(BeheervensterTest, AltF12PrintsTheWindowAndF12AloneDoesNothing) {
    Open();
    const std::filesystem::path Pdf = Map / "ontbreekt" / "scherm.pdf";
    vq::printer::setPdfFile(Pdf.string());
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_F12);
    EXPECT_TRUE(Meldingen.empty());
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_F12, Qt::AltModifier);
    vq::printer::setPdfFile({});
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen[0], "Afdruk scherm naar " + rt::cp1252::fromUtf8(Pdf.string()) + "?");
    EXPECT_TRUE(F->isVisible());
}

TEST_F(BeheervensterTest, ARightClickOutsideTheSelectionSelectsThatRow) {
    for (const char* N : {"a.A21a", "b.A21a", "c.A21a", "d.A21a"}) Aangifte(N, BeheerKop);
    Open();
    struct Geval {
        int Van, Tot, Klik;
        int VerwachtVan, VerwachtTot;
    };
    // The menu's request alone, and as a right-click brings it: between the button's press and release.
    for (const bool MetKnop : {false, true})
    for (const Geval& G : std::vector<Geval>{{1, 2, 2, 1, 2}, {1, 2, 1, 1, 2}, {1, 2, 0, 0, 0}, {0, 0, 3, 3, 3}}) {
        SCOPED_TRACE(testing::Message() << "row " << G.Klik << (MetKnop ? " clicked" : ""));
        F->SelecteerRijen(G.Van, G.Tot);
        QWidget* Vlak = F->sgLijstOverzicht->viewport();
        const QPoint Punt = Cel(G.Klik, 1).center();
        if (MetKnop) QTest::mousePress(Vlak, Qt::RightButton, {}, Punt);
        QContextMenuEvent Menu(QContextMenuEvent::Mouse, Punt, Vlak->mapToGlobal(Punt));
        QApplication::sendEvent(Vlak, &Menu);
        if (MetKnop) QTest::mouseRelease(Vlak, Qt::RightButton, {}, Punt);
        vq::processMessages();
        EXPECT_TRUE(F->PopupMenu->isVisible());
        F->PopupMenu->hide();
        int Van, Tot;
        F->Selectie(Van, Tot);
        EXPECT_EQ(Van, G.VerwachtVan);
        EXPECT_EQ(Tot, G.VerwachtTot);
    }
}

TEST_F(BeheervensterTest, ThePopupMenusShortcutsWorkInTheGrid) {
    for (const char* N : {"a.A21a", "b.A21a", "c.A21a"}) Aangifte(N, BeheerKop);
    Bestand("b.a21v");
    const std::filesystem::path Ander = Omgeving->root / "ander";
    std::filesystem::create_directories(Ander);
    Open();
    auto Uit = [this] {
        std::vector<bool> U;
        for (int I = 0; I < F->Overzicht.Lijst.Count(); ++I) U.push_back(F->Overzicht.Lijst.GetdataList(I).Uitgeschakeld);
        return U;
    };
    // Ctrl+A selects every row.
    F->SelecteerRijen(1, 1);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_A, Qt::ControlModifier);
    int Van, Tot;
    F->Selectie(Van, Tot);
    EXPECT_EQ(Van, 0);
    EXPECT_EQ(Tot, 2);
    // Ctrl+H disables the selected rows, and enables them again.
    F->SelecteerRijen(0, 1);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(Uit(), (std::vector<bool>{true, true, false}));
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(Uit(), (std::vector<bool>{false, false, false}));
    // Del deletes the selected return with every file of it, after the list of it was confirmed.
    F->SelecteerRijen(1, 1);
    AnsiString Titel;
    BijModaal([&](QWidget* W) {
        auto* M = dynamic_cast<TfrmMemo*>(W);
        ASSERT_NE(M, nullptr);
        Titel = vq::ansi(M->windowTitle());
        M->bbOk->click();
    });
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_Delete);
    EXPECT_EQ(Titel, "Te verwijderen bestanden");
    EXPECT_EQ(Rijen(), (std::vector<AnsiString>{"a", "c"}));
    EXPECT_FALSE(Er("b.A21a"));
    EXPECT_FALSE(Er("b.a21v"));
    // F3 searches for storage areas; cancelled, the folder stays.
    bool Gezocht = false;
    BijModaal([&](QWidget* W) {
        auto* Z = dynamic_cast<TfrmZoekDirs*>(W);
        ASSERT_NE(Z, nullptr);
        Gezocht = true;
        Z->bbAnnuleren->click();
    });
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_F3);
    EXPECT_TRUE(Gezocht);
    EXPECT_EQ(F->Map(), MapTekst());
    // F2 chooses another storage area.
    KiesMap(Ander);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_F2);
    EXPECT_EQ(F->Map(), rt::cp1252::fromUtf8(Ander.string()));
    EXPECT_TRUE(Rijen().empty());
}

TEST_F(BeheervensterTest, CtrlCCopiesEveryFileIntoAnotherFolder) {
    Aangifte("Jansen.A21a", BeheerKop);
    Bestand("Jansen.a21v");
    Aangifte("Pietersen.A21a", BeheerKop);
    const std::filesystem::path Ander = Omgeving->root / "ander";
    std::filesystem::create_directories(Ander);
    Open();
    ASSERT_EQ(Rijen(), (std::vector<AnsiString>{"jansen", "pietersen"}));
    F->SelecteerRijen(0, 0);
    KiesMap(Ander);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Inhoud(Ander), (std::vector<std::string>{"Jansen.A21a", "Jansen.a21v"}));
    EXPECT_EQ(Rijen(), (std::vector<AnsiString>{"jansen", "pietersen"}));
    EXPECT_TRUE(Er("Jansen.A21a"));
    EXPECT_TRUE(Er("Jansen.a21v"));
    EXPECT_EQ(F->KopieerDoel, rt::cp1252::fromUtf8(Ander.string()));
    // Once more into the same folder: the copy takes the next free name, all its files alike.
    F->SelecteerRijen(0, 0);
    KiesMap(Ander);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Inhoud(Ander), (std::vector<std::string>{"Jansen (2).A21a", "Jansen (2).a21v", "Jansen.A21a", "Jansen.a21v"}));
}

TEST_F(BeheervensterTest, CtrlXMovesEveryFileIntoAnotherFolder) {
    Aangifte("Jansen.A21a", BeheerKop);
    Bestand("Jansen.a21v");
    Aangifte("Pietersen.A21a", BeheerKop);
    const std::filesystem::path Ander = Omgeving->root / "ander";
    std::filesystem::create_directories(Ander);
    Open();
    // Into the folder it is in already: nothing moves.
    F->SelecteerRijen(0, 0);
    KiesMap(Map);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_X, Qt::ControlModifier);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0], "Bestanden staan al in " + MapTekst());
    EXPECT_EQ(Rijen(), (std::vector<AnsiString>{"jansen", "pietersen"}));
    F->SelecteerRijen(0, 0);
    KiesMap(Ander);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Inhoud(Ander), (std::vector<std::string>{"Jansen.A21a", "Jansen.a21v"}));
    EXPECT_EQ(Inhoud(Map), (std::vector<std::string>{"Pietersen.A21a"}));
    EXPECT_EQ(Rijen(), (std::vector<AnsiString>{"pietersen"}));
}

// What another machine left under a return's name in a shared folder, a link to another client's return elsewhere, a
// pipe and a link to /dev/zero, stands in the window with the reason and disabled: Enter on it says why and opens
// nothing, and with every row selected Ctrl+C and Ctrl+X copy and move the folder's own return only, at once.
TEST_F(BeheervensterTest, ALinkOrAPipeIsListedDisabledAndNoKeyReachesIt) {
    namespace fs = std::filesystem;
    const fs::path Elders = Omgeving->root / "elders", Kopie = Omgeving->root / "kopie",
                   Verplaatst = Omgeving->root / "verplaatst";
    for (const fs::path& P : {Elders, Kopie, Verplaatst}) fs::create_directories(P);
    std::ofstream(Elders / "Klant.A21a", std::ios::binary) << beheertest::KopBytes({"K. Klant", "2", "", "0", "", ""});
    Aangifte("Jansen.A21a", BeheerKop);
    fs::create_symlink(Elders / "Klant.A21a", Map / "anders.A21a");
    ASSERT_EQ(::mkfifo((Map / "pijp.A21a").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", Map / "nullen.A21a");
    Open();
    ASSERT_EQ(Rijen(), (std::vector<AnsiString>{"anders", "jansen", "nullen", "pijp"}));
    auto Cel = [this](int R, int K) { return vq::ansi(F->Model->index(R, K).data().toString()); };
    const std::pair<int, const char*> Vreemd[] = {{0, BestandIsKoppeling}, {2, BestandIsKoppeling}, {3, BestandIsGeenBestand}};
    for (const auto& [R, Reden] : Vreemd) {
        EXPECT_EQ(Cel(R, 1), "-- FOUT BIJ LEZEN --");
        EXPECT_EQ(Cel(R, 3), Reden);
        EXPECT_EQ(Cel(R, 6), "Uitgeschakeld");
    }
    EXPECT_EQ(Cel(1, 1), "A. de Boer");
    F->SelecteerRijen(0, 0);
    F->sgLijstOverzicht->setCurrentIndex(F->Model->index(0, 0));
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_Return);
    EXPECT_EQ(Meldingen, (std::vector<std::string>{"Fout bij openen van " + MapTekst() + "/anders.A21a\r\n" +
                                                   BestandIsKoppeling}));
    EXPECT_TRUE(F->isVisible());
    Meldingen.clear();
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_A, Qt::ControlModifier);
    KiesMap(Kopie);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Inhoud(Kopie), (std::vector<std::string>{"Jansen.A21a"}));
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_A, Qt::ControlModifier);
    KiesMap(Verplaatst);
    QTest::keyClick(F->sgLijstOverzicht, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Inhoud(Verplaatst), (std::vector<std::string>{"Jansen.A21a"}));
    EXPECT_EQ(Inhoud(Map), (std::vector<std::string>{"anders.A21a", "nullen.A21a", "pijp.A21a"}));
    EXPECT_EQ(Rijen(), (std::vector<AnsiString>{"anders", "nullen", "pijp"}));
    EXPECT_EQ(Inhoud(Elders), (std::vector<std::string>{"Klant.A21a"}));
    EXPECT_EQ(Meldingen, std::vector<std::string>{});
}

}  // namespace
