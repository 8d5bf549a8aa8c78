// The file-management window on its own: how its grid draws the cells, and its keys.
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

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

}  // namespace
