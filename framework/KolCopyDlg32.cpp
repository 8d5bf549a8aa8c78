#include "framework/KolCopyDlg32.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "foundation/ui/UsrDataCel.h"
#include "framework/KolSGrid32.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"

namespace {

constexpr int Marge = 4;          // Grid1's distance to the dialog's edges
constexpr int CopyPaneelHoogte = 41;  // the button panel

Qt::ScrollBarPolicy Balk(bool Aan) { return Aan ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff; }

// What a cell of Grid1 draws, as the column grid draws it: the text, its kind and currency display.
enum TCelRol : int { RolTekst = Qt::UserRole, RolSoort, RolValuta, RolValutaTekst };

// Draws Grid1's cells with the column grid's own routine: an amount's display form is padded to the
// column's width with blanks, which the table's own item drawing would cut off behind its wider margins.
class TCelTekenaar : public QStyledItemDelegate {
public:
    TCelTekenaar(QObject* Ouder, int Marge) : QStyledItemDelegate(Ouder), marge_(Marge) {}

    void paint(QPainter* P, const QStyleOptionViewItem& Optie, const QModelIndex& I) const override {
        QStyleOptionViewItem O(Optie);
        initStyleOption(&O, I);
        O.text.clear();
        const QWidget* W = O.widget;
        (W ? W->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &O, P, W);
        P->save();
        vq::Canvas C(*P);
        C.setBrushStyle(vq::BrushStyle::Clear);  // the text on the cell's own colour, the selection's too
        C.setFont(O.font);
        const bool Gekozen = O.state & QStyle::State_Selected;
        C.setFontColor(vq::fromQColor(O.palette.color(Gekozen ? QPalette::HighlightedText : QPalette::Text)));
        TekenWaardeInCel(vq::ansi(I.data(RolTekst).toString()), vq::Rect::fromQRect(O.rect), C, marge_, 2,
                         static_cast<TvalType>(I.data(RolSoort).toInt()),
                         static_cast<TValutaDisp>(I.data(RolValuta).toInt()),
                         vq::ansi(I.data(RolValutaTekst).toString()));
        P->restore();
    }

private:
    int marge_;
};

}  // namespace

TGridCopyDlg::TGridCopyDlg(TKolomGrid* Grid)
    : vq::Form(Grid ? Grid->window() : nullptr), grid_(Grid) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(vq::qs("Bewerken meerdere cellen"));
    Grid1 = new QTableWidget(this);  // Qt children of the dialog
    Grid1->setObjectName("Grid1");
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto Knop = [this](const char* Naam, const char* Tekst) {
        auto* B = new QPushButton(vq::qs(Tekst), Panel1);
        B->setObjectName(Naam);
        return B;
    };
    bbKopieer = Knop("bbKopieer", "Kopi\xEB" "ren");
    bbWissen = Knop("bbWissen", "Wissen");
    bbKnippen = Knop("bbKnippen", "Knippen");
    bbCancel = Knop("bbCancel", "Annuleren");
    setDefaultButton(bbKopieer);
    setCancelButton(bbCancel);
    connect(bbKopieer, &QPushButton::clicked, this, [this] {
        vq::guarded([this] {
            bbKopieerClick();
            setModalResult(vq::mr::Ok);
        });
    });
    connect(bbWissen, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Yes); });
    connect(bbKnippen, &QPushButton::clicked, this, [this] {
        vq::guarded([this] {
            bbKopieerClick();
            setModalResult(vq::mr::Yes);
        });
    });
    connect(bbCancel, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    vq::component(Grid1).hooks.onKeyDown = [this](vq::KeyInfo& K) {
        const bool Ctrl = K.shift & vq::shift::Ctrl;
        // BackSpace erases the selected cells as Delete does: the dialog shows the grid's cells with the cursor's
        // one selected, and an erase key typed over a selection empties it, as in the cell itself.
        if ((K.key == vq::vk::Delete || K.key == vq::vk::Back) && !K.shift) {
            setModalResult(vq::mr::Yes);
        } else if (Ctrl && (K.key == 'C' || K.key == 'X')) {
            bbKopieerClick();
            setModalResult(K.key == 'C' ? vq::mr::Ok : vq::mr::Yes);
        } else {
            return;
        }
        K.key = 0;
    };
    if (Grid) Vul(*Grid);
}

void TGridCopyDlg::Vul(TKolomGrid& G) {
    const Int32 Rijen = G.RowCount(), Kolommen = G.KolomCount(), Lijn = G.GridLineWidth();
    Grid1->setFont(G.font());
    Grid1->setFrameShape(QFrame::NoFrame);
    Grid1->horizontalHeader()->hide();
    Grid1->verticalHeader()->hide();
    Grid1->horizontalHeader()->setMinimumSectionSize(1);
    Grid1->verticalHeader()->setMinimumSectionSize(1);
    Grid1->verticalHeader()->setDefaultSectionSize(G.DefaultRowHeight() + Lijn);
    Grid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->setTabKeyNavigation(false);
    Grid1->setItemDelegate(new TCelTekenaar(Grid1, G.TextMarge));  // a Qt child of the table
    Grid1->setRowCount(Rijen);
    Grid1->setColumnCount(Kolommen);
    for (Int32 K = 0; K < Kolommen; ++K) Grid1->setColumnWidth(K, G.ColWidth(K) + Lijn);
    for (Int32 R = 0; R < Rijen; ++R)
        if (G.RowHeight(R) != G.DefaultRowHeight()) Grid1->setRowHeight(R, G.RowHeight(R) + Lijn);
    const TScrollStyle S = G.ScrollBars();
    Grid1->setVerticalScrollBarPolicy(Balk(S == ssVertical || S == ssBoth));
    Grid1->setHorizontalScrollBarPolicy(Balk(S == ssHorizontal || S == ssBoth));
    Grid1->resize(G.width() + 1, G.height() + 1);
    Grid1->move(Marge, Marge);

    // Every cell, the fixed ones included: Grid1 the display form, Grid2 the clean form. The current cell
    // holds its clean form while the editor shows it.
    const TVitInplaceEdit* E = G.InplaceEditor();
    const bool EditorZichtbaar = E && !E->isHidden();
    Grid2.assign(static_cast<std::size_t>(Rijen), std::vector<AnsiString>(static_cast<std::size_t>(Kolommen)));
    for (Int32 R = 0; R < Rijen; ++R) {
        for (Int32 K = 0; K < Kolommen; ++K) {
            const AnsiString Tekst = G.GetCel(K, R);
            const bool Huidig = EditorZichtbaar && K == G.Kolom() && R == G.Rij();
            const bool Kolom = K < G.ColData.Count();
            const bool Vast = K < G.FixedCols() || R < G.FixedRows();
            AnsiString Weergave = Tekst, Schoon = Tekst;
            if (Kolom && !Huidig) Schoon = G.StripString(Tekst, K);
            // A data cell shows its display form, also the current cell that holds its clean form.
            if (Kolom && !Vast) Weergave = G.Weergave(Schoon, K);
            Grid2[static_cast<std::size_t>(R)][static_cast<std::size_t>(K)] = Schoon;
            auto* Item = new QTableWidgetItem(vq::qs(rt::trim(Weergave)));  // the table takes it
            Item->setFlags(Vast ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            const TvalType Soort = Kolom ? G.GetValidatie(K) : valTekst;
            // Drawn as the column grid draws it: a header row without currency, in the fixed font.
            const TValutaDisp Valuta = Kolom && R >= G.FixedRows() ? G.ColData.Kolom(K)->ValutaDisp() : vdGeen;
            Item->setData(RolTekst, vq::qs(Weergave));
            Item->setData(RolSoort, static_cast<int>(Soort));
            Item->setData(RolValuta, static_cast<int>(Valuta));
            Item->setData(RolValutaTekst, Kolom ? vq::qs(G.ColData.Kolom(K)->ValutaStr()) : QString());
            if (Vast) Item->setFont(G.FixedFont());
            if (Vast) Item->setBackground(vq::toQColor(G.FixedColor()));
            else if (G.CelAlleenLezen(K, R)) Item->setBackground(vq::toQColor(G.ReadOnlyColor()));
            Grid1->setItem(R, K, Item);
        }
    }
    Grid1->setCurrentCell(G.Rij(), G.Kolom());

    const int Breedte = std::max(Grid1->width() + 2 * Marge, 460);
    const int Hoogte = Grid1->height() + CopyPaneelHoogte + 2 * Marge;
    resize(Breedte, Hoogte);
    Panel1->setGeometry(0, Hoogte - CopyPaneelHoogte, Breedte, CopyPaneelHoogte);
    int X = 8;
    for (QPushButton* B : {bbKopieer, bbWissen, bbKnippen, bbCancel}) {
        B->setGeometry(X, 8, 100, 25);
        X += 108;
    }
}

void TGridCopyDlg::doShow() {
    Grid1->setFocus(Qt::OtherFocusReason);
    if (QTableWidgetItem* I = Grid1->currentItem()) Grid1->scrollToItem(I);
    // Grid1 lies exactly over the column grid on the screen.
    if (grid_) setGeometry(QRect(grid_->mapToGlobal(QPoint(0, 0)) - Grid1->pos(), size()));
}

bool TGridCopyDlg::Selectie(Int32& Links, Int32& Boven, Int32& Onder, Int32& Rechts) const {
    const QModelIndexList Cellen = Grid1->selectionModel()->selectedIndexes();
    if (Cellen.isEmpty()) return false;
    Links = Rechts = Cellen.front().column();
    Boven = Onder = Cellen.front().row();
    for (const QModelIndex& I : Cellen) {
        Links = std::min(Links, I.column());
        Rechts = std::max(Rechts, I.column());
        Boven = std::min(Boven, I.row());
        Onder = std::max(Onder, I.row());
    }
    return true;
}

void TGridCopyDlg::bbKopieerClick() {
    Int32 Links = 0, Boven = 0, Onder = 0, Rechts = 0;
    if (!Selectie(Links, Boven, Onder, Rechts)) return;
    AnsiString Tekst;
    for (Int32 R = Boven; R <= Onder; ++R) {
        for (Int32 K = Links; K <= Rechts; ++K) {
            if (K > Links) Tekst += '\t';
            Tekst += Grid2[static_cast<std::size_t>(R)][static_cast<std::size_t>(K)];
        }
        Tekst += "\r\n";
    }
    vq::setClipboardText(Tekst);
}
