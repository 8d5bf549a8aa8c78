// The rubric overview: the active screen's contents as a tree with a status icon per person.
#include "mainwindow/VitTreeView.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "framework/Kleurtabel.h"
#include "framework/VitImages.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {

// Records deeper than this are drawn at this level. BouwBoom indexes its array of last nodes by
// level, so the array has one slot more than this number.
constexpr Int32 DiepsteNiveau = 6;
// The status numbers of both persons sit under this role in their own columns. The standard
// drawing ignores the role, so no number shows up as text; TBoomCellen turns it into an icon.
constexpr int StatusRol = Qt::UserRole;

// The busy flag and the tree's own mark, cleared on every way out.
class Vlag {
public:
    // The destructor sets the flag to false, not back to its former value. Two of these nested on
    // the same flag would therefore clear it when the inner one ends, while the outer one still
    // counts on it.
    explicit Vlag(bool& V) : v_(V) { v_ = true; }
    ~Vlag() { v_ = false; }
    Vlag(const Vlag&) = delete;
    Vlag& operator=(const Vlag&) = delete;

private:
    bool& v_;
};

// The tree's font: Arial, 8 points.
QFont BoomFont() {
    QFont Font("Arial");
    Font.setPointSize(8);
    return Font;
}

// Only the ancestors count: a collapsed node is itself still a row, and a top-level node passes
// with no test at all.
bool Zichtbaar(const QTreeWidgetItem* Node) {
    for (const QTreeWidgetItem* O = Node->parent(); O; O = O->parent())
        if (!O->isExpanded()) return false;
    return true;
}

// The cells: white grid lines, the rubric text hot-tracked, the status icons centred.
class TBoomCellen : public QStyledItemDelegate {
public:
    TBoomCellen(TfrmVitTreeView& Form, QObject* Parent) : QStyledItemDelegate(Parent), form_(Form) {}
    // Starting values only: the form's constructor calls ZetKleuren right after installing this
    // delegate, and that overwrites both colours from the scheme.
    TColor Gridkleur = 0xFFFFFF;
    TColor HotKleur = 0xCD0000;

    // The rubric column is left to the standard drawing with adjusted options. The status columns
    // are painted entirely here, background included, so the selection colour has to be filled in
    // by hand to make the row look like one whole.
    void paint(QPainter* P, const QStyleOptionViewItem& Optie, const QModelIndex& Index) const override {
        const int Kolom = Index.column();
        if (Kolom == TfrmVitTreeView::KolomRubriek) {
            QStyleOptionViewItem O = Optie;
            if (O.state & QStyle::State_MouseOver) {
                // Both roles are changed because a selected row takes its text colour from
                // HighlightedText; with Text alone the hot-tracking would not show there.
                O.palette.setColor(QPalette::Text, vq::toQColor(HotKleur));
                O.palette.setColor(QPalette::HighlightedText, vq::toQColor(HotKleur));
                O.font.setUnderline(true);
            }
            O.state &= ~QStyle::State_HasFocus;
            QStyledItemDelegate::paint(P, O, Index);
        } else {
            const bool Geselecteerd = Optie.state & QStyle::State_Selected;
            P->fillRect(Optie.rect, Optie.palette.brush(Geselecteerd ? QPalette::Highlight : QPalette::Base));
            const bool Partner = Kolom == TfrmVitTreeView::KolomPartner;
            auto* Boom = static_cast<const QTreeWidget*>(Optie.widget);
            const QTreeWidgetItem* Node = Boom ? Boom->itemFromIndex(Index) : nullptr;
            // The node can be missing when the option carries no widget, and the image module may
            // not exist; the cell then keeps just its background and grid lines.
            if (Node && (!Partner || form_.PartnerKolom) && dmVitImages) {
                const Int32 Status = TfrmVitTreeView::ErgsteStatus(Node, Kolom);
                const QPixmap Beeld = Status > 0 ? dmVitImages->imlWaarschuwingen.pixmap(Status) : QPixmap();
                if (!Beeld.isNull()) {
                    P->save();
                    P->setRenderHint(QPainter::SmoothPixmapTransform);
                    P->drawPixmap(TfrmVitTreeView::StatusVak(Optie.rect, Beeld.deviceIndependentSize()), Beeld);
                    P->restore();
                }
            }
        }
        // Filled, not drawn with a pen: a scaled pen line stands half a pixel over the cell's last row, which
        // cut off the descenders at twice the scale.
        const QRect& R = Optie.rect;
        const QColor Grid = vq::toQColor(Gridkleur);
        // QRect's right() and bottom() are the last pixels inside the cell, so both lines stay
        // within it and do not touch the neighbouring cells.
        P->fillRect(QRect(R.right(), R.top(), 1, R.height()), Grid);
        P->fillRect(QRect(R.left(), R.bottom(), R.width(), 1), Grid);
    }

    // A row as high as the tree's font with room for its descenders, whatever size the main form's scaling
    // gave the font: the status icons are fitted into it.
    QSize sizeHint(const QStyleOptionViewItem& Optie, const QModelIndex& Index) const override {
        QSize Maat = QStyledItemDelegate::sizeHint(Optie, Index);
        // With a font 14 pixels high the row becomes at least 16. The tree uses uniform row
        // heights, so one measured height holds for the whole list.
        Maat.setHeight(std::max(Maat.height(), QFontMetrics(Optie.font).height() + RijMarge));
        return Maat;
    }

private:
    static constexpr int RijMarge = 2;
    TfrmVitTreeView& form_;
};

}  // namespace

// Fits a picture into a cell and centres it. Up to two pixels too high is accepted: a 16 by 16
// picture in a cell 14 high keeps its size and stands out a pixel above and below. In a cell 12
// high it is scaled to 12 by 12, with the proportions kept.
QRect TfrmVitTreeView::StatusVak(const QRect& Cel, QSizeF Beeld) {
    // The pictures keep a transparent pixel around their shape: that may stand over the row's edge.
    if (Beeld.height() > Cel.height() + 2 && Beeld.height() > 0) {
        // At least 1, so that a cell without height does not give an empty or negative picture
        // size.
        const qreal Hoogte = std::max(Cel.height(), 1);
        Beeld = QSizeF(Beeld.width() * Hoogte / Beeld.height(), Hoogte);
    }
    QRect Vak(QPoint(0, 0), Beeld.toSize());
    Vak.moveCenter(Cel.center());
    return Vak;
}

// ---- the tree list

TVitBoomLijst::TVitBoomLijst(TfrmVitTreeView& Form, QWidget* Parent) : QTreeWidget(Parent), form_(Form) {}

// Type-ahead search over all nodes, including those under collapsed parents. Letters typed quickly
// add up to one search text; a pause longer than Qt's keyboard interval starts a new one, and an
// empty text resets it.
void TVitBoomLijst::keyboardSearch(const QString& Tekst) {
    if (Tekst.isEmpty()) {
        zoektekst_.clear();
        return;
    }
    if (!laatsteToets_.isValid() || laatsteToets_.elapsed() > QApplication::keyboardInputInterval()) zoektekst_.clear();
    laatsteToets_.restart();
    // The same letter again moves on to the next match; a longer text first tries the node it stands on.
    const bool Herhaling = zoektekst_.size() == 1 && Tekst.compare(zoektekst_, Qt::CaseInsensitive) == 0;
    // Typing "b" twice keeps the text at "b" and steps to the next match, while "b" followed by
    // "e" searches for "be".
    if (!Herhaling) zoektekst_ += Tekst;
    const std::vector<QTreeWidgetItem*> Nodes = form_.AlleNodes();
    if (Nodes.empty()) return;
    const auto Hier = std::find(Nodes.begin(), Nodes.end(), currentItem());
    const std::size_t Start = Hier == Nodes.end() ? 0 : static_cast<std::size_t>(Hier - Nodes.begin());
    // With one letter the search begins after the current node and tries that node last: standing
    // on 3 of 5 nodes, the order is 4, 0, 1, 2, 3. With more letters it begins on the current
    // node, so that a match which still fits is not left.
    const std::size_t Eerste = zoektekst_.size() == 1 ? 1 : 0;
    for (std::size_t K = Eerste; K < Nodes.size() + Eerste; ++K) {
        QTreeWidgetItem* Node = Nodes[(Start + K) % Nodes.size()];
        if (!Node->text(TfrmVitTreeView::KolomRubriek).startsWith(zoektekst_, Qt::CaseInsensitive)) continue;
        // The match may lie in a collapsed branch; its parents are opened so that there is a row
        // to select and scroll to.
        for (QTreeWidgetItem* O = Node->parent(); O; O = O->parent()) O->setExpanded(true);
        // The tree's signals are not blocked here, so a found node also opens its page through
        // cxTreeList1SelectionChanged.
        setCurrentItem(Node, TfrmVitTreeView::KolomRubriek);
        scrollToItem(Node);
        return;
    }
}

bool TVitBoomLijst::viewportEvent(QEvent* E) {
    if (E->type() != QEvent::ToolTip) return QTreeWidget::viewportEvent(E);
    // A hint only for a rubric text that the column cuts off.
    auto* Hulp = static_cast<QHelpEvent*>(E);
    const QModelIndex Index = indexAt(Hulp->pos());
    if (Index.isValid() && Index.column() == TfrmVitTreeView::KolomRubriek) {
        const QString Tekst = Index.data().toString();
        const QRect Vak = visualRect(Index);
        // The 6 pixels allow for the space around the text: a text of 95 pixels in a column of 100
        // already gets a hint, since 101 is more than 100.
        if (fontMetrics().horizontalAdvance(Tekst) + 6 > Vak.width()) {
            QToolTip::showText(Hulp->globalPos(), Tekst, viewport(), Vak);
            return true;
        }
    }
    QToolTip::hideText();
    E->ignore();
    return true;
}

// ---- the form

TfrmVitTreeView::TfrmVitTreeView(QWidget* Parent) : TVitChildForm(Parent) {
    setObjectName("frmVitTreeView");
    auto* Indeling = new QVBoxLayout(this);  // a Qt child of the form
    Indeling->setContentsMargins(0, 0, 0, 0);
    cxTreeList1 = new TVitBoomLijst(*this, this);  // a Qt child of the form
    vq::setOwner(cxTreeList1, this);
    cxTreeList1->setObjectName("cxTreeList1");
    Indeling->addWidget(cxTreeList1);
    cxTreeList1->setColumnCount(4);
    cxTreeList1->setHeaderHidden(true);
    cxTreeList1->setRootIsDecorated(false);
    cxTreeList1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cxTreeList1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cxTreeList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxTreeList1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxTreeList1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxTreeList1->setAllColumnsShowFocus(true);
    cxTreeList1->setMouseTracking(true);
    // RubriekKolomBreedte relies on this: it multiplies the number of rows by the height of the
    // first one.
    cxTreeList1->setUniformRowHeights(true);
    cxTreeList1->header()->setStretchLastSection(false);
    // Without a minimum of 0 the style's own minimum would apply, and RubriekKolomBreedte could
    // not bring the rubric column down to nothing.
    cxTreeList1->header()->setMinimumSectionSize(0);
    cxTreeList1->setColumnWidth(KolomAangever, StatusKolomBreedte);
    cxTreeList1->setColumnWidth(KolomPartner, StatusKolomBreedte);
    cxTreeList1->setColumnWidth(KolomIndex, 0);
    cxTreeList1->setColumnHidden(KolomPartner, true);
    cxTreeList1->setColumnHidden(KolomIndex, true);
    cxTreeList1->setFont(BoomFont());
    cxTreeList1->setItemDelegate(new TBoomCellen(*this, cxTreeList1));  // a Qt child of the tree
    auto& Haken = vq::component(cxTreeList1).hooks;
    Haken.onKeyDown = [this](vq::KeyInfo& K) { cxTreeList1KeyDown(K); };
    // The tree asks for the arrow keys and Enter itself, because cxTreeList1KeyDown gives Left,
    // Right and Return a meaning of their own.
    Haken.dialogCode = [] { return vq::dlgc::WantArrows | vq::dlgc::WantEnter; };
    QObject::connect(cxTreeList1, &QTreeWidget::itemSelectionChanged, this, [this] { cxTreeList1SelectionChanged(); });
    QObject::connect(cxTreeList1, &QTreeWidget::itemExpanded, this, [this] { cxTreeList1Expanded(); });
    QObject::connect(cxTreeList1, &QTreeWidget::itemCollapsed, this, [this] { cxTreeList1Expanded(); });
    cxTreeList1->installEventFilter(this);
    // Has to come after the delegate is installed, since ZetKleuren also passes colours to it.
    ZetKleuren();
}

TfrmVitTreeView::~TfrmVitTreeView() = default;

// Adds up the room for a title of StandaardTitelTekens average characters and everything beside
// it. A throwaway tree supplies the style's measures, so no form is needed. Both status columns
// are counted even though the partner's starts hidden, which leaves the titles their room when it
// appears.
int TfrmVitTreeView::StandaardBreedte() {
    const QTreeWidget Voorbeeld;
    const QStyle* Stijl = Voorbeeld.style();
    return StandaardTitelTekens * QFontMetrics(BoomFont()).averageCharWidth() + Voorbeeld.indentation() +
           2 * StatusKolomBreedte + Stijl->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &Voorbeeld) +
           2 * Voorbeeld.frameWidth() + 6;
}

// Fills the main form's event hooks. Each one holds a guarded pointer instead of this, so a hook
// that is called after the tree has been destroyed does nothing.
void TfrmVitTreeView::Koppel(TVitHoofdForm& Hoofdform) {
    hoofdform_ = &Hoofdform;
    QPointer<TfrmVitTreeView> Zelf(this);
    Hoofdform.OnKleurSchema = [Zelf] {
        if (Zelf) Zelf->ZetKleuren();
    };
    Hoofdform.OnTocGewijzigd = [Zelf](Int32 Index) {
        if (Zelf) Zelf->SelecteerTocnr(Index);
    };
    Hoofdform.OnSubFormGestart = [Zelf](TTocList& Lijst, Int32 SubFormNr) {
        // When a click in the tree started the screen, the tree must not be rebuilt: that would
        // delete the nodes while the selection change in them is still being handled.
        if (!Zelf || Zelf->StartVanuitBoom) return;
        // Building comes first, as it throws away the old nodes and their selection. The test that
        // follows lets only a page through that BouwBoom has given a node; for any other,
        // SelecteerTocnr would show its warning.
        Zelf->BouwBoom(Lijst, SubFormNr);
        // The page shown stays selected when the screen starts on it again.
        if (TVitHoofdForm* H = Zelf->hoofdform_; H && H->HuidigeToc >= 0 && H->HuidigeToc < Lijst.Count() &&
                                                   Lijst[H->HuidigeToc]->SubForm == SubFormNr &&
                                                   Lijst[H->HuidigeToc]->Niveau >= 2)
            Zelf->SelecteerTocnr(H->HuidigeToc);
    };
    Hoofdform.OnAktiveerTree = [Zelf] {
        if (Zelf) Zelf->FocusBoom();
    };
    Hoofdform.OnTocStatus = [Zelf] {
        if (Zelf) Zelf->VerversStatussen();
    };
}

void RegistreerTreeView() {
    TreeViewKlasse = [](TVitHoofdForm& Hoofdform) -> vq::Form* {
        auto Boom = CreeerForm<TfrmVitTreeView>(&Hoofdform);
        Boom->Koppel(Hoofdform);
        return Boom.release();  // the main form owns it from here on
    };
}

// ---- nodes

Int32 TfrmVitTreeView::NodeIndex(const QTreeWidgetItem* Node) {
    // The number is the record's position in the whole contents list, not the row in the tree.
    // Without a node it is -1, which no record has.
    return Node ? Node->data(KolomIndex, Qt::DisplayRole).toInt() : -1;
}

Int32 TfrmVitTreeView::NodeStatus(const QTreeWidgetItem* Node, Int32 Kolom) {
    return Node ? Node->data(Kolom, StatusRol).toInt() : 0;
}

// The status a cell shows. A node's own status counts from 5 upwards; a collapsed node also takes
// the highest one found below it, so that a problem stays visible when its branch is closed. With
// own status 3 and children at 5 and 6, neither of them StatusOntoegankelijk, it gives 6 when
// collapsed and 0 when expanded. The node must not be null.
Int32 TfrmVitTreeView::ErgsteStatus(const QTreeWidgetItem* Node, Int32 Kolom) {
    const Int32 Eigen = NodeStatus(Node, Kolom);
    Int32 Ergste = Eigen >= 5 ? Eigen : 0;
    if (Node->childCount() == 0 || Node->isExpanded()) return Ergste;
    std::vector<const QTreeWidgetItem*> Te{Node};
    while (!Te.empty()) {
        const QTreeWidgetItem* N = Te.back();
        Te.pop_back();
        for (int I = 0; I < N->childCount(); ++I) {
            const QTreeWidgetItem* Kind = N->child(I);
            const Int32 S = NodeStatus(Kind, Kolom);
            // An inaccessible page below does not mark its parent, however high its number; the
            // node's own status is not filtered this way.
            if (S > 4 && S > Ergste && S != StatusOntoegankelijk) Ergste = S;
            Te.push_back(Kind);
        }
    }
    return Ergste;
}

// Gives the nodes in the order of the screen, collapsed branches included. Children go on the
// stack in reverse so that the first comes off first: A with A1 and A2, followed by B, yields A,
// A1, A2, B. The keyboard search and the first visible row in RubriekKolomBreedte depend on this
// order.
std::vector<QTreeWidgetItem*> TfrmVitTreeView::AlleNodes() const {
    std::vector<QTreeWidgetItem*> Nodes;
    std::vector<QTreeWidgetItem*> Te;
    for (int I = cxTreeList1->topLevelItemCount() - 1; I >= 0; --I) Te.push_back(cxTreeList1->topLevelItem(I));
    while (!Te.empty()) {
        QTreeWidgetItem* N = Te.back();
        Te.pop_back();
        Nodes.push_back(N);
        for (int I = N->childCount() - 1; I >= 0; --I) Te.push_back(N->child(I));
    }
    return Nodes;
}

// ---- the main form's events

void TfrmVitTreeView::ZetKleuren() {
    QPalette P = cxTreeList1->palette();
    for (QPalette::ColorGroup G : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        P.setColor(G, QPalette::Base, vq::toQColor(KleurInvoer));
        P.setColor(G, QPalette::Window, vq::toQColor(KleurInvoer));
        P.setColor(G, QPalette::Text, vq::toQColor(KleurTekst));
    }
    P.setColor(QPalette::Active, QPalette::Highlight, vq::toQColor(KleurSelectie));
    P.setColor(QPalette::Active, QPalette::HighlightedText, vq::toQColor(KleurSelectieTekst));
    // In a window that is not active, the selected row falls back to a plain surface colour with
    // the ordinary text colour.
    P.setColor(QPalette::Inactive, QPalette::Highlight, vq::toQColor(KleurVlak));
    P.setColor(QPalette::Inactive, QPalette::HighlightedText, vq::toQColor(KleurTekst));
    cxTreeList1->setPalette(P);
    if (auto* Cellen = dynamic_cast<TBoomCellen*>(cxTreeList1->itemDelegate())) {
        // The same colour as the background, so the grid lines are seen only where they cross a
        // selected row.
        Cellen->Gridkleur = KleurInvoer;
        Cellen->HotKleur = KleurLink;
    }
    cxTreeList1->viewport()->update();
}

void TfrmVitTreeView::BouwBoom(TTocList& Lijst, Int32 SubFormNr) {
    // Clearing the tree can change the selection; while the flag is set,
    // cxTreeList1SelectionChanged ignores that and no page is started.
    Vlag Bezet(Bezig);
    // Only the address is kept, for VerversStatussen when no main form is coupled, so the list has
    // to live as long as the tree may use it.
    lijst_ = &Lijst;
    cxTreeList1->setUpdatesEnabled(false);
    // Switches the painting back on however the function is left, also after an exception.
    struct Klaar {
        QTreeWidget* Boom;
        ~Klaar() { Boom->setUpdatesEnabled(true); }
    } Einde{cxTreeList1};
    cxTreeList1->clear();
    // The last node added per level: a record hangs under the last one of the level above it.
    std::array<QTreeWidgetItem*, DiepsteNiveau + 1> Laatste{};
    bool Kinderen = false;
    for (Int32 I = 0; I < Lijst.Count(); ++I) {
        const TTocRec* R = Lijst[I];
        if (R->SubForm != SubFormNr || R->Niveau < 2) continue;
        const Int32 Niveau = std::min(R->Niveau, DiepsteNiveau);
        // Levels 2, 3, 4, 3, 4 give one top node with two children, each with a child of its own.
        // If the level directly above is absent, as with a 4 straight after a 2, there is no
        // parent and the record becomes a top-level node.
        QTreeWidgetItem* Ouder = Niveau > 2 ? Laatste[static_cast<std::size_t>(Niveau - 1)] : nullptr;
        // Nodes belong to the tree (their parent node or the tree itself).
        auto* Node = Ouder ? new QTreeWidgetItem(Ouder) : new QTreeWidgetItem(cxTreeList1);
        Node->setText(KolomRubriek, vq::qs(R->Omschrijving.empty() ? R->Naam : R->Omschrijving));
        Node->setData(KolomAangever, StatusRol, R->StatusAangever);
        Node->setData(KolomPartner, StatusRol, R->StatusPartner);
        // The position in the whole list, skipped records included: this is the number that
        // ToonTocNr and SelecteerTocnr work with.
        Node->setData(KolomIndex, Qt::DisplayRole, I);
        Laatste[static_cast<std::size_t>(Niveau)] = Node;
        // Forgets the deeper nodes of the previous branch. With levels 2, 3, 2, 4 the last record
        // would otherwise end up under the 3 of the first branch.
        for (Int32 Dieper = Niveau + 1; Dieper <= DiepsteNiveau; ++Dieper)
            Laatste[static_cast<std::size_t>(Dieper)] = nullptr;
        Kinderen = Kinderen || Ouder != nullptr;
    }
    cxTreeList1->setRootIsDecorated(Kinderen);
    // Must be set before the next call, which does nothing for a tree that has not been built.
    Gebouwd = true;
    PasRubriekKolomAan();
}

// Marks the node of a page that is already shown, without starting that page. It does nothing
// before the first build or while the tree itself is busy, and warns with a list of all nodes when
// the number is not among them.
void TfrmVitTreeView::SelecteerTocnr(Int32 Tocnr) {
    if (!Gebouwd || Bezig) return;
    const std::vector<QTreeWidgetItem*> Nodes = AlleNodes();
    QTreeWidgetItem* Gevonden = nullptr;
    {
        // Keeps the selection change from reaching cxTreeList1SelectionChanged, which would start
        // the page again.
        const QSignalBlocker Stil(cxTreeList1);
        cxTreeList1->clearSelection();
        for (QTreeWidgetItem* N : Nodes)
            if (NodeIndex(N) == Tocnr) {
                Gevonden = N;
                break;
            }
        if (Gevonden) {
            for (QTreeWidgetItem* O = Gevonden; O; O = O->parent()) O->setExpanded(true);
            cxTreeList1->setCurrentItem(Gevonden, KolomRubriek,
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            cxTreeList1->scrollToItem(Gevonden);
        }
    }
    cxTreeList1->viewport()->update();
    if (Gevonden) return;
    AnsiString Melding = "SetSelected:  Tocnr " + IntNaarStr(Tocnr) + " niet gevonden in " +
                         IntNaarStr(static_cast<Int32>(Nodes.size())) + " nodes";
    for (const QTreeWidgetItem* N : Nodes)
        Melding += "\r\n" + vq::ansi(N->text(KolomRubriek)) + "  " + IntNaarStr(NodeIndex(N));
    ToonMelding(Melding, mtWarning, mbOK);
}

void TfrmVitTreeView::FocusBoom() { cxTreeList1->setFocus(Qt::OtherFocusReason); }

// Copies the statuses into the existing nodes, so that selection and open branches survive. Nodes
// find their records by position: after records have been inserted or moved, the tree needs
// BouwBoom instead. Positions outside the list are skipped.
void TfrmVitTreeView::VerversStatussen() {
    const TTocList* Lijst = hoofdform_ ? &hoofdform_->TocList : lijst_;
    if (!Lijst) return;
    cxTreeList1->setUpdatesEnabled(false);
    for (QTreeWidgetItem* N : AlleNodes()) {
        const Int32 I = NodeIndex(N);
        if (I < 0 || I >= Lijst->Count()) continue;
        N->setData(KolomAangever, StatusRol, (*Lijst)[I]->StatusAangever);
        if (PartnerKolom) N->setData(KolomPartner, StatusRol, (*Lijst)[I]->StatusPartner);
    }
    cxTreeList1->setUpdatesEnabled(true);
    cxTreeList1->viewport()->update();
}

void TfrmVitTreeView::ToonPartnerKolom(bool Aan) {
    if (PartnerKolom == Aan) return;
    PartnerKolom = Aan;
    cxTreeList1->setColumnHidden(KolomPartner, !Aan);
    PasRubriekKolomAan();
    cxTreeList1->viewport()->update();
}

// ---- the column width

void TfrmVitTreeView::RubriekKolomBreedte(bool Minimaal) {
    if (Minimaal) {
        cxTreeList1->setColumnWidth(KolomRubriek, cxTreeList1->header()->minimumSectionSize());
        return;
    }
    // Gives the rubric column what the others leave over. Suppose a tree 300 wide with a frame of
    // 1 and status columns of 20: with both persons shown, 300 - 2 - 40 = 258 remains, and a
    // scroll bar of 16 brings it to 242.
    Int32 Breedte = cxTreeList1->width() - 2 * cxTreeList1->frameWidth() -
                    (PartnerKolom ? 2 * StatusKolomBreedte : StatusKolomBreedte);
    Int32 Rijen = 0;
    QTreeWidgetItem* Eerste = nullptr;
    for (QTreeWidgetItem* N : AlleNodes())
        if (Zichtbaar(N)) {
            ++Rijen;
            if (!Eerste) Eerste = N;
        }
    const Int32 RijHoogte =
        Eerste ? std::max(cxTreeList1->visualItemRect(Eerste).height(), 1) : cxTreeList1->fontMetrics().height() + 4;
    // Whether the scroll bar is needed is worked out from the rows rather than asked of the bar,
    // and only rows whose parents are all open count.
    if (Rijen * RijHoogte > cxTreeList1->viewport()->height())
        Breedte -= cxTreeList1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cxTreeList1);
    cxTreeList1->setColumnWidth(KolomRubriek, std::max<Int32>(Breedte, 0));
}

void TfrmVitTreeView::PasRubriekKolomAan() {
    // A hidden tree gets no width here; doShow sets it when the form is shown.
    if (!Gebouwd || !isVisible()) return;
    RubriekKolomBreedte(false);
}

void TfrmVitTreeView::doShow() {
    TVitChildForm::doShow();
    if (!Gebouwd) return;
    RubriekKolomBreedte(true);
    PasRubriekKolomAan();
}

bool TfrmVitTreeView::event(QEvent* E) {
    // Docked in its container, the tree keeps filling it when the window's layout resizes the container.
    if (E->type() == QEvent::ParentChange) {
        // The filter moves along with the tree, so that only the present container's resizing is
        // followed.
        if (houder_) houder_->removeEventFilter(this);
        houder_ = parentWidget();
        if (houder_) houder_->installEventFilter(this);
    }
    return TVitChildForm::event(E);
}

bool TfrmVitTreeView::eventFilter(QObject* O, QEvent* E) {
    if (O == cxTreeList1 && E->type() == QEvent::Resize) cxTreeList1Resize();
    if (O == houder_ && E->type() == QEvent::Resize) DokInHouder(this, houder_);
    return TVitChildForm::eventFilter(O, E);
}

// Serves both opening and closing. The number of rows changes, and with it the need for a scroll
// bar; the icons are repainted because a closed node also shows the statuses below it.
void TfrmVitTreeView::cxTreeList1Expanded() {
    PasRubriekKolomAan();
    cxTreeList1->viewport()->update();
}

// ---- selection and keys

void TfrmVitTreeView::cxTreeList1SelectionChanged() {
    if (Bezig) return;
    const QList<QTreeWidgetItem*> Selectie = cxTreeList1->selectedItems();
    const QTreeWidgetItem* Node = Selectie.isEmpty() ? nullptr : Selectie.front();
    // A tree that is not coupled, or whose main form is gone, falls back on the global main form.
    TVitHoofdForm* H = hoofdform_ ? hoofdform_.data() : VitHoofdform;
    if (!Node || !H) return;
    const Int32 Index = NodeIndex(Node);
    // Inaccessible pages cannot be opened from the tree, and the page already shown is not started
    // a second time.
    if (NodeStatus(Node, KolomAangever) == StatusOntoegankelijk || Index < 0 || Index == H->HuidigeToc) return;
    {
        // Two flags for two routes back into the tree: the first stops SelecteerTocnr and further
        // selection changes, the second stops the rebuild when the page starts another screen.
        // Both must be cleared before the correction after this block, because SelecteerTocnr
        // returns at once while the tree is busy.
        Vlag Bezet(Bezig);
        Vlag Mark(StartVanuitBoom);
        try {
            H->ToonTocNr(Index);
            // The page's own refocus comes first; the tree takes the focus back afterwards.
            vq::postMessage(this, vq::msg::RefocusTree);
        } catch (...) {
            ToonMelding("Fout bij activeren pagina:\r\n" + FoutTekst(std::current_exception()), mtWarning, mbOK);
        }
    }
    // A page that refused to be left (a question still open) stays shown: the tree goes back to it, or
    // the next click on the node clicked now would change nothing and show nothing.
    if (H->HuidigeToc >= 0 && H->HuidigeToc != Index) SelecteerTocnr(H->HuidigeToc);
}

bool TfrmVitTreeView::wndProc(vq::Message& M) {
    if (M.msg == vq::msg::RefocusTree) {
        // Lets the messages still waiting run first, among them a refocus by the page, so that the
        // tree is the last to take the focus.
        vq::processMessages();
        FocusBoom();
        return true;
    }
    return TVitChildForm::wndProc(M);
}

void TfrmVitTreeView::cxTreeList1KeyDown(vq::KeyInfo& K) {
    namespace vk = vq::vk;
    // Combinations with a modifier key are left alone.
    if (K.shift != 0) return;
    QTreeWidgetItem* Node = cxTreeList1->selectedItems().isEmpty() ? nullptr : cxTreeList1->selectedItems().front();
    switch (K.key) {
        case vk::Return: {
            TVitHoofdForm* H = hoofdform_ ? hoofdform_.data() : VitHoofdform;
            K.key = 0;
            if (!H) return;
            // Return rebuilds the screen shown and then puts the selection back on its current
            // page.
            if (H->HuidigeSubForm) H->HuidigeSubForm->Herbouw();
            SelecteerTocnr(H->HuidigeToc);
            return;
        }
        case vk::Prior:
        case vk::Next:
            K.key = 0;
            return;
        case vk::Left:
            if (!Node) return;
            // Closes the nearest open node, starting with the selected one: on a page without
            // children that is its parent. The children are tested too, because SelecteerTocnr
            // also expands the node it finds, even when nothing hangs under it.
            for (QTreeWidgetItem* N = Node; N; N = N->parent())
                if (N->isExpanded() && N->childCount() > 0) {
                    N->setExpanded(false);
                    break;
                }
            K.key = 0;
            return;
        case vk::Right:
            if (!Node) return;
            Node->setExpanded(true);
            K.key = 0;
            return;
        default:
            return;
    }
}
