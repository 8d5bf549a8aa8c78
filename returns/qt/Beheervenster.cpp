/*
 * Shows the returns of one storage area in a grid beside a folder tree, and lets the user open,
 * copy, move, delete, rename, disable and print them. The window, the grid's model and the sorting
 * share one Overzicht: it holds the rows, the folder, the sort key and the panel texts, and the
 * model reads the rows straight from it. A change of folder goes through SetDirectory, which ends
 * in Ververs: rebuild the list, sort it, reset the model, show the panels. A command takes its row
 * range from Selectie. Whoever changes Overzicht must reset the model afterwards, or the grid
 * keeps showing the old rows.
 */
#include "returns/qt/Beheervenster.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileSystemModel>
#include <algorithm>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

#include "foundation/Bestanden.h"
#include "foundation/Controles.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/DirDialg.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/bbZoekDirs.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "returns/BestandsOperatie.h"
#include "returns/qt/Rename.h"

namespace {

// Buttons are stacked with 3 pixels between them, so each takes 28 pixels; PlaatsKnoppen and
// PlaatsLinks both reckon with that step and must stay in line.
constexpr int BeheerKnopHoogte = 25;
constexpr int BeheerMappenBreedte = 250;

// The hourglass for the length of a rebuild or sort.
struct TBeheerZandloper {
    // Qt keeps override cursors on a stack, so each set needs its own restore. Tying the pair to a
    // scope keeps it balanced when a rebuild throws, and lets one hourglass run inside another.
    TBeheerZandloper() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBeheerZandloper() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

// ---- the grid's model

TBeheerModel::TBeheerModel(TAangifteOverzicht& Overzicht, QObject* Parent)
    : QAbstractTableModel(Parent), overzicht_(Overzicht) {}

// A table has no rows below a cell, so a valid parent gives 0. The count comes straight from the
// shared list, without a copy in the model.
int TBeheerModel::rowCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : overzicht_.Lijst.Count(); }

int TBeheerModel::columnCount(const QModelIndex& Parent) const { return Parent.isValid() ? 0 : 7; }

// The text of one cell, empty for a row or column outside the grid. The column numbers are the
// same as those in KopKlik and in the background colouring below, so a column that moves here has
// to move there too.
AnsiString TBeheerModel::Tekst(int Rij, int Kolom) const {
    if (Rij < 0 || Rij >= overzicht_.Lijst.Count()) return {};
    const Toverzicht& R = overzicht_.Lijst.GetdataList(Rij);
    switch (Kolom) {
        // The name as it stands on disk; the lower-case key only sorts and compares.
        case 0: return R.NaamOpSchijf;
        case 1: return R.Naam;
        case 2: return BsnOpmaak(R.FiscaalNummer);
        case 3: return R.Opmerking;
        case 4: return R.PartnerNummer;
        case 5: return R.Verzonden;
        case 6: return ToestandTekst(R);
        default: return {};
    }
}

// Answers for both the view and TBeheerCelTekenaar, which draws its cells wholly from the font,
// colours and text given here.
QVariant TBeheerModel::data(const QModelIndex& Index, int Rol) const {
    // The window rebuilds the list before it resets the model, so an index from the old list can
    // point past the end of the new one. Such an index gets an empty answer.
    if (!Index.isValid() || Index.row() >= overzicht_.Lijst.Count()) return {};
    const Toverzicht& R = overzicht_.Lijst.GetdataList(Index.row());
    switch (Rol) {
        case Qt::DisplayRole:
            // A name the program cannot open is shown as the file system holds it, its accents composed.
            if (Index.column() == 0 && R.OnbruikbareNaam)
                return QString::fromUtf8(R.SchijfnaamUtf8).normalized(QString::NormalizationForm_C);
            return vq::qs(Tekst(Index.row(), Index.column()));
        case Qt::FontRole: {
            QFont F = QApplication::font();
            F.setPointSize(8);
            // The state of a return shows in its font, so it stays visible when the highlight
            // replaces the row's own colours.
            F.setUnderline(R.Toestand == ToestandInGebruik);
            F.setItalic(R.Toestand == ToestandAlleenLezen);
            return F;
        }
        case Qt::ForegroundRole:
            // Disabled goes before the kind of return: a disabled return of a previous-year kind
            // is grey, not blue.
            if (R.Uitgeschakeld) return QColor(0xC0, 0xC0, 0xC0);
            return IsVorigJaarSoort(R.Soort) ? QColor(0, 0, 0x80) : QColor(0, 0, 0);
        case Qt::BackgroundRole: {
            const int Sleutel = overzicht_.Sleutel;
            // The reverse of KopKlik's choice of key: 1 is column 0, 3 and 4 are both column 1,
            // and from 5 on the column is the key less 3, so 5 gives column 2 and 9 gives column
            // 6. Another key gives -1, which matches no column, and then no column is tinted.
            const int SorteerKolom = Sleutel == 1 ? 0 : (Sleutel == 3 || Sleutel == 4) ? 1 : Sleutel >= 5 ? Sleutel - 3 : -1;
            if (Index.column() == SorteerKolom) return QColor(0xF0, 0xF0, 0xF0);
            // Rows count from 0, so the second, fourth and following even lines get the light
            // band. The tint of the sort column was settled above and runs through the bands.
            return Index.row() % 2 == 1 ? QColor(0xF8, 0xF8, 0xF8) : QColor(Qt::white);
        }
        // A role of the model's own: on a highlighted row the drawing code passes over the
        // foreground colour, and needs this to keep a disabled return recognisable.
        case UitgeschakeldRol: return R.Uitgeschakeld;
        default: return {};
    }
}

QVariant TBeheerModel::headerData(int Sectie, Qt::Orientation Richting, int Rol) const {
    if (Richting != Qt::Horizontal || Rol != Qt::DisplayRole || Sectie < 0 || Sectie >= 7) return {};
    return vq::qs(koppen_[static_cast<std::size_t>(Sectie)]);
}

// The headings come from the caller; until then they are empty, which Kolommen uses as a sign for
// its own copy. The signal covers sections 0 to 6, all seven columns.
void TBeheerModel::ZetKoppen(const std::array<AnsiString, 7>& Koppen) {
    koppen_ = Koppen;
    emit headerDataChanged(Qt::Horizontal, 0, 6);
}

// Tells the views that the rows have changed, after the fact: the list has already been altered
// when this runs. A reset also drops the selection and the current cell, so a caller that wants to
// keep them must select again, as sbUitschakelenClick does.
void TBeheerModel::Ververs() {
    beginResetModel();
    endResetModel();
}

// ---- drawing a cell

void TBeheerCelTekenaar::paint(QPainter* P, const QStyleOptionViewItem& Optie, const QModelIndex& Index) const {
    // While the tree has the focus a selected row is drawn as an ordinary one, so that only one of
    // the two panes shows a highlight. The constructor repaints the grid when the focus enters or
    // leaves the tree, because the selection itself does not change then.
    const QPalette& Pal = Optie.palette;
    const bool Gemarkeerd = (Optie.state & QStyle::State_Selected) && !(boomHeeftFocus_ && boomHeeftFocus_());
    QColor Achter, Tekst;
    if (Gemarkeerd) {
        // The Active group is named outright, so the highlight keeps its full colour whichever
        // widget has the focus.
        Achter = Pal.color(QPalette::Active, QPalette::Highlight);
        Tekst = Index.data(TBeheerModel::UitgeschakeldRol).toBool() ? Pal.color(QPalette::Disabled, QPalette::Text)
                                                                    : Pal.color(QPalette::Active, QPalette::HighlightedText);
    } else {
        Achter = Index.data(Qt::BackgroundRole).value<QColor>();
        Tekst = Index.data(Qt::ForegroundRole).value<QColor>();
    }
    // The view uses one painter for many cells. Without save and restore the clip rectangle, font
    // and pen of this cell would carry over to the next.
    P->save();
    P->fillRect(Optie.rect, Achter);
    P->setClipRect(Optie.rect);
    P->setFont(Index.data(Qt::FontRole).value<QFont>());
    P->setPen(Tekst);
    const QRect Vak = Optie.rect.adjusted(2, 2, 0, 0);
    P->drawText(Vak, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Index.data(Qt::DisplayRole).toString());
    P->restore();
}

// ---- a status-bar panel

void TBeheerPaneel::setText(const QString& Tekst) {
    // The tooltip holds the whole text, since the panel itself may show it shortened.
    // updateGeometry is needed because sizeHint depends on the text; update alone would repaint at
    // the old width.
    tekst_ = Tekst;
    setToolTip(Tekst);
    updateGeometry();
    update();
}

// 2 pixels of margin on either side of the text.
constexpr int BeheerPaneelMarge = 2;

// Shortens in the middle, so the start and the end of a path stay readable. A panel 100 pixels
// wide leaves 96 for the text; the lower bound of 0 catches a panel narrower than its two margins.
QString TBeheerPaneel::ZichtbareTekst() const {
    return fontMetrics().elidedText(tekst_, Qt::ElideMiddle, std::max(0, width() - 2 * BeheerPaneelMarge));
}

// The text, its margins and one spare pixel, but at least 50 wide: a text of 120 pixels asks for
// 125, one of 20 would need 25 and gets 50.
QSize TBeheerPaneel::sizeHint() const {
    return {std::max(50, fontMetrics().horizontalAdvance(tekst_) + 2 * BeheerPaneelMarge + 1),
            fontMetrics().height() + 4};
}

void TBeheerPaneel::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.setClipRect(rect());
    P.drawText(rect().adjusted(BeheerPaneelMarge, 0, -BeheerPaneelMarge, 0), Qt::AlignVCenter | Qt::AlignLeft,
               ZichtbareTekst());
}

// ---- the window

TfrmBeheer::TfrmBeheer(QWidget* Owner) : vq::Form(Owner) {
    setObjectName("frmBeheer");
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setKeyPreview(true);
    // One bit for each kind, all set: with three kinds this would be binary 111. sbZoekClick tests
    // these bits with SoortBit. The number of kinds must stay below 32, because shifting a 32-bit
    // value by its full width is undefined.
    Overzicht.Soorten = (uint32_t{1} << AantalSoorten) - 1;
    // A failure while building is reported in the catch below and does not leave the constructor,
    // so the object then exists with the widgets made up to that point.
    try {
        auto* Hoofd = new QVBoxLayout(this);
        Hoofd->setContentsMargins(0, 0, 0, 0);
        Hoofd->setSpacing(0);
        Splitter = new QSplitter(Qt::Horizontal, this);
        Hoofd->addWidget(Splitter, 1);

        pnlLinks = new QWidget(Splitter);
        pnlLinks->setObjectName("pnlLinks");
        pnlLinks->setMinimumWidth(190);
        // The filter is in place before the buttons exist, so eventFilter has to check bbSluiten
        // before it lays out the pane.
        pnlLinks->installEventFilter(this);
        MappenModel = new QFileSystemModel(this);
        // Folders and drives only. Hidden folders stay out until SetDirectory is asked for one and
        // widens this filter.
        MappenModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
        MappenModel->setRootPath("/");
        cxstvOpslaggebieden = new QTreeView(pnlLinks);
        cxstvOpslaggebieden->setObjectName("cxstvOpslaggebieden");
        cxstvOpslaggebieden->setModel(MappenModel);
        for (int K = 1; K < MappenModel->columnCount(); ++K) cxstvOpslaggebieden->hideColumn(K);
        cxstvOpslaggebieden->setHeaderHidden(true);
        // Folder names, not arrows: a small step per level, and a name longer than the pane scrolls into view.
        cxstvOpslaggebieden->setIndentation(12);
        cxstvOpslaggebieden->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        cxstvOpslaggebieden->header()->setStretchLastSection(false);
        cxstvOpslaggebieden->setRootIndex(MappenModel->index("/"));
        // The folders are read in the background: when the folders on the way to the current one have been
        // read, the tree brings the current folder into view (it opened at the top of the file system).
        connect(MappenModel, &QFileSystemModel::directoryLoaded, this, [this](const QString& Geladen) {
            const QModelIndex I = cxstvOpslaggebieden->currentIndex();
            if (!I.isValid()) return;
            const QString Huidig = MappenModel->filePath(I);
            const QString Map = Geladen.endsWith('/') ? Geladen : Geladen + '/';
            if (Huidig == Geladen || Huidig.startsWith(Map)) cxstvOpslaggebieden->scrollTo(I);
        });
        // SetDirectory moves the current folder in the tree itself, and that raises this same
        // signal. The flag mapWijzigt_ keeps that from starting a second change of folder inside
        // the first.
        connect(cxstvOpslaggebieden->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
            if (!mapWijzigt_) cxstvOpslaggebiedenChange();
        });

        // Makes a button with its command, hidden at first: PlaatsKnoppen shows the ones wanted
        // for the present use. The object name is set for finding the widget, and an empty hint
        // sets no tooltip.
        auto Knop = [this](const char* Naam, const char* Tekst, const char* Hint, auto Handler) {
            auto* K = new QPushButton(vq::qs(Tekst), pnlLinks);
            K->setObjectName(Naam);
            if (*Hint) K->setToolTip(vq::qs(Hint));
            K->hide();
            connect(K, &QPushButton::clicked, this, Handler);
            return K;
        };
        sbOpenen = Knop("sbOpenen", "&Openen bestand", "Het openen van een aangifte in het bijbehorende programma",
                        [this] { sgLijstOverzichtDblClick(); });
        sbKopieer = Knop("sbKopieer", "&Kopi\xEBren bestanden",
                         "Kopi\xEBren van alle bestanden waaruit een aangiften bestaat", [this] { sbKopieerClick(); });
        sbVerwijder = Knop("sbVerwijder", "Verwijder bestanden",
                           "Het verwijderen van alle bestanden waaruit een aangifte bestaat", [this] { sbVerwijderClick(); });
        sbRename = Knop("sbRename", "&Naam wijzigen",
                        "Het wijzigen van de naam van alle bestanden waaruit een aangifte bestaat", [this] { sbRenameClick(); });
        sbUitschakelen = Knop("sbUitschakelen", "&Uitschakelen bestand",
                              "Bestanden in- en uitschakelen zodat ze al dan niet geselecteerd kunnen worden ",
                              [this] { sbUitschakelenClick(); });
        sbZoek = Knop("sbZoek", "&Zoek opslaggebied",
                      "Het opslaggebied waarin de aangiften staan laten opzoeken door het programma", [this] { sbZoekClick(); });
        sbPrint = Knop("sbPrint", "&Print bestandslijst", "Een lijst afdrukken met alle bestanden in het huidige opslaggebied",
                       [this] { sbPrintClick(); });
        sbConverteer = Knop("sbConverteer", "Converteren...", "Het converteren van de geselecteerde aangiften",
                            [this] { Converteren(); });
        sbAfdrukken = Knop("sbAfdrukken", "Serie afdrukken...",
                           "Het afdrukken van de aangifte, bijlagen, rapport e.d. voor meerdere aangiften tegelijk.",
                           [this] { SerieAfdrukken(); });
        sbHelp = Knop("sbHelp", "&Help", "", [this] { ToonHelp(); });
        bbStop = Knop("bbStop", "Stop", "", [this] { bbStopClick(); });
        bbSluiten = Knop("bbSluiten", "&Sluiten", "", [this] { setModalResult(vq::mr::Ok); });
        bbSluiten->show();
        // A button of the shared window that this program never shows: it has no command here.
        sbWerkgever = new QPushButton(vq::qs("Werkgever wijzigen"), pnlLinks);
        sbWerkgever->setObjectName("sbWerkgever");
        sbWerkgever->hide();
        setCancelButton(bbSluiten);

        Gauge = new QProgressBar(pnlLinks);
        Gauge->setObjectName("Gauge");
        Gauge->setRange(0, 100);
        Gauge->hide();
        LBezig = new QLabel(vq::qs("Bezig met..."), pnlLinks);
        LBezig->setObjectName("LBezig");
        LBezig->hide();
        rgSorteren = new QGroupBox(vq::qs("Sorteren op naam"), pnlLinks);
        rgSorteren->setObjectName("rgSorteren");
        auto* RgLayout = new QVBoxLayout(rgSorteren);
        rbVooraan = new QRadioButton(vq::qs("Vooraan"), rgSorteren);
        rbAchteraan = new QRadioButton(vq::qs("Achteraan"), rgSorteren);
        RgLayout->addWidget(rbVooraan);
        RgLayout->addWidget(rbAchteraan);
        // Checked by code, which does not raise clicked, so no sort runs here; the model that a
        // sort resets is only made further down.
        rbAchteraan->setChecked(true);
        // Bound to clicked and not to toggled: toggled fires for the button that goes off as well
        // as for the one that goes on, which would sort twice for one choice.
        connect(rbVooraan, &QRadioButton::clicked, this, [this] { rgSorterenClick(); });
        connect(rbAchteraan, &QRadioButton::clicked, this, [this] { rgSorterenClick(); });

        auto* Rechts = new QWidget(Splitter);
        auto* RechtsLayout = new QVBoxLayout(Rechts);
        RechtsLayout->setContentsMargins(0, 0, 0, 0);
        Model = new TBeheerModel(Overzicht, this);
        sgLijstOverzicht = new QTableView(Rechts);
        sgLijstOverzicht->setObjectName("sgLijstOverzicht");
        sgLijstOverzicht->setModel(Model);
        // The view does not take ownership of its delegate; having the grid as its parent is what
        // cleans it up.
        sgLijstOverzicht->setItemDelegate(new TBeheerCelTekenaar(
            [this] { return cxstvOpslaggebieden && cxstvOpslaggebieden->hasFocus(); }, sgLijstOverzicht));
        // The highlight follows the tree's focus.
        connect(qApp, &QApplication::focusChanged, sgLijstOverzicht, [this](QWidget* Oud, QWidget* Nieuw) {
            if (Oud == cxstvOpslaggebieden || Nieuw == cxstvOpslaggebieden) sgLijstOverzicht->viewport()->update();
        });
        sgLijstOverzicht->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Only one unbroken block of rows can be selected. Selectie relies on this when it reduces
        // the selection to a first and a last row.
        sgLijstOverzicht->setSelectionMode(QAbstractItemView::ContiguousSelection);
        sgLijstOverzicht->setEditTriggers(QAbstractItemView::NoEditTriggers);
        sgLijstOverzicht->verticalHeader()->hide();
        sgLijstOverzicht->verticalHeader()->setDefaultSectionSize(17);
        sgLijstOverzicht->setShowGrid(false);
        sgLijstOverzicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        sgLijstOverzicht->setContextMenuPolicy(Qt::DefaultContextMenu);
        // Context-menu events arrive at the viewport, not at the table around it, and their
        // position is then already in the coordinates that indexAt expects.
        sgLijstOverzicht->viewport()->installEventFilter(this);
        QHeaderView* Kop = sgLijstOverzicht->horizontalHeader();
        Kop->setSectionsClickable(true);
        Kop->setHighlightSections(false);
        Kop->setStretchLastSection(true);
        // Six widths for seven columns: the last one stretches and takes what is left.
        const int Breedtes[] = {80, 136, 80, 80, 80, 80};
        for (int K = 0; K < 6; ++K) Kop->resizeSection(K, Breedtes[K]);
        connect(Kop, &QHeaderView::sectionClicked, this, [this](int S) { KopKlik(S); });
        connect(sgLijstOverzicht, &QTableView::doubleClicked, this, [this] { sgLijstOverzichtDblClick(); });
        RechtsLayout->addWidget(sgLijstOverzicht);
        Splitter->setStretchFactor(1, 1);
        // The folder pane opens with room for the folders of a storage area some levels deep.
        Splitter->setSizes({BeheerMappenBreedte, 721 - BeheerMappenBreedte});

        StatusBar = new QStatusBar(this);
        const int PaneelBreedtes[] = {300, 250, 500};
        for (int P = 0; P < 3; ++P) {
            Panelen[static_cast<std::size_t>(P)] = new TBeheerPaneel(StatusBar);
            // A quarter of the listed width is the least a panel may shrink to: 75, 62 and 125
            // pixels, by whole division.
            Panelen[static_cast<std::size_t>(P)]->setMinimumWidth(PaneelBreedtes[P] / 4);
            // The count of returns always shows whole; the storage area's path takes the rest of the bar
            // and is shortened in its middle when the window is too narrow for it.
            StatusBar->addWidget(Panelen[static_cast<std::size_t>(P)], P == 0 ? 1 : 0);
        }
        Panelen[0]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        Panelen[1]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        Hoofd->addWidget(StatusBar);

        PopupMenu = new QMenu(this);
        // Makes a menu item and, when it has a key, also adds the action to the window. With this
        // shortcut context the key works while the focus is in the window or one of its children,
        // without the menu being open.
        auto Actie = [this](const char* Tekst, QKeySequence Toets, auto Handler) {
            QAction* A = PopupMenu->addAction(vq::qs(Tekst));
            if (!Toets.isEmpty()) {
                A->setShortcut(Toets);
                A->setShortcutContext(Qt::WidgetWithChildrenShortcut);
                addAction(A);
            }
            connect(A, &QAction::triggered, this, Handler);
            return A;
        };
        Openen1 = Actie("Openen", {}, [this] { sgLijstOverzichtDblClick(); });
        PopupMenu->addSeparator();
        Kopieren1 = Actie("Kopie\xEBren bestand...", QKeySequence("Ctrl+C"), [this] { sbKopieerClick(); });
        Verplaatsen1 = Actie("Verplaatsen bestand...", QKeySequence("Ctrl+X"), [this] { Verplaatstenbestand1Click(); });
        Verwijderen1 = Actie("Verwijder bestand...", QKeySequence(Qt::Key_Delete), [this] { sbVerwijderClick(); });
        Naamwijzigen1 = Actie("Naam wijzigen...", {}, [this] { sbRenameClick(); });
        Opslaggebiedwijzigen1 = Actie("Opslaggebied wijzigen...", QKeySequence(Qt::Key_F2), [this] { sbWijzigDirClick(); });
        Zoekopslaggebied1 = Actie("Zoek opslaggebied...", QKeySequence(Qt::Key_F3), [this] { sbZoekClick(); });
        PopupMenu->addSeparator();
        Allesselecteren1 = Actie("Alles selecteren", QKeySequence("Ctrl+A"), [this] { Allesselecteren1Click(); });
        Uitschakelen1 = Actie("Uitschakelen bestand", QKeySequence("Ctrl+H"), [this] { sbUitschakelenClick(); });
        PopupMenu->addSeparator();

        resize(721, 535);
        // Centred on the screen; the position of the last time, when there is one, is read on showing.
        move(vq::monitorWorkArea(this).center() - rect().center());
    } catch (...) {
        ErrorMessage("constructor TfrmBeheer.Create()\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
}

TfrmBeheer::~TfrmBeheer() = default;

// ---- the storage area

AnsiString TfrmBeheer::BoomMap() const {
    const QModelIndex I = cxstvOpslaggebieden->currentIndex();
    if (!I.isValid()) return {};
    return vq::ansiPath(MappenModel->filePath(I));
}

// Makes a folder the tree's current one and tells whether the tree accepted it. A path the model
// cannot find gives false and leaves the tree as it was. The result is read back from the tree,
// since setting an index does not prove that it was taken.
bool TfrmBeheer::ZetBoomMap(const AnsiString& Map) {
    const QModelIndex I = MappenModel->index(vq::qsPath(Map));
    if (!I.isValid()) return false;
    cxstvOpslaggebieden->setCurrentIndex(I);
    cxstvOpslaggebieden->scrollTo(I);
    return cxstvOpslaggebieden->currentIndex() == I;
}

// True when the tree starts at the model's very top instead of at "/", which SetDirectory arranges
// when the storage area is the desktop folder.
bool TfrmBeheer::BoomToontWortel() const { return !cxstvOpslaggebieden->rootIndex().isValid(); }

// The one way to another storage area. It does nothing during a change already under way, for the
// folder that is already current, or when the old and new folder are both empty. With a visible
// tree the tree decides: it is moved first and Overzicht.Map is read back from it. With a hidden
// tree the given folder is taken as it is.
void TfrmBeheer::SetDirectory(const AnsiString& Nieuw) {
    const AnsiString Map = ZonderBackslash(Nieuw);
    // 1
    if (mapWijzigt_ || (!Map.empty() && ZelfdePad(Map, Overzicht.Map)) || (Map.empty() && Overzicht.Map.empty())) return;
    // 2
    mapWijzigt_ = true;
    try {
        if (!cxstvOpslaggebieden->isHidden()) {
            // An empty or missing folder, or one the tree already stands on, does not move the
            // tree. The last case is the usual one after a click in the tree itself.
            if (!Map.empty() && rt::files::directoryExists(Map) && !ZelfdePad(Map, BoomMap())) {
                if (IsVerborgenMap(Map)) MappenModel->setFilter(MappenModel->filter() | QDir::Hidden);
                const AnsiString Doel = UNCNaarDriveLetter(Map);
                // A tree that is still reading its folders may refuse once.
                if (!ZetBoomMap(Doel)) ZetBoomMap(Doel);
            }
            // Read back and not copied from the request, so that the list and the tree show the
            // same folder even when the tree did not follow.
            Overzicht.Map = ZonderBackslash(BoomMap());
            // An invalid index as root shows everything from the top of the model. The desktop
            // folder gets that view, every other folder the tree from "/".
            cxstvOpslaggebieden->setRootIndex(ZelfdePad(Overzicht.Map, ZonderBackslash(GetDesktopDir()))
                                                  ? QModelIndex()
                                                  : MappenModel->index("/"));
        } else {
            Overzicht.Map = Map;
        }
    } catch (...) {
        // 3
        Overzicht.Map = Map;
        ToonFout("Fout in SetDirectory: \r\n" + FoutTekst(std::current_exception()) + "\r\n" + Map);
    }
    // 4
    mapWijzigt_ = false;
    // After a success and after a failure alike: the caption and the list are brought in line with
    // the folder now in Overzicht.Map. The title comes first only by habit of order, but both need
    // the folder to be settled.
    ZetTitel(titel_);
    Ververs();
    if (Overzicht.Map.empty())
        for (TBeheerPaneel* P : Panelen) P->clear();
}

// Follows a click or key in the tree. The old folder is copied beforehand because SetDirectory
// overwrites it; SetDirectory catches its own errors while moving the tree, but one from
// rebuilding the list comes out here, and then the window goes back to the old folder.
void TfrmBeheer::cxstvOpslaggebiedenChange() {
    const AnsiString Vorige = Overzicht.Map;
    try {
        SetDirectory(BoomMap());
    } catch (...) {
        SetDirectory(Vorige);
        ToonFout("Fout bij veranderen opslaggebied:\r\n" + FoutTekst(std::current_exception()));
    }
}

// Keeps the bare title apart from the caption, so that SetDirectory can compose the caption again
// for a new folder without the old path in it.
void TfrmBeheer::ZetTitel(const AnsiString& Titel) {
    titel_ = Titel;
    setWindowTitle(vq::qs(Titel + " - " + Overzicht.Map));
}

// ---- list

void TfrmBeheer::ToonPanelen() {
    for (std::size_t P = 0; P < 3; ++P) Panelen[P]->setText(vq::qs(Overzicht.Panelen[P]));
}

// The order is fixed: the list is read, then sorted, and only then does the model reset, so the
// grid never settles on unsorted rows. The selection is lost on the way, and row numbers taken
// earlier no longer hold.
void TfrmBeheer::Ververs() {
    TBeheerZandloper Zandloper;
    Overzicht.MaakBestandsoverzicht();
    Overzicht.Sorteer();
    Model->Ververs();
    ToonPanelen();
}

// Sorts the rows already in the list without reading the folder again; the panel texts therefore
// stay as they are.
void TfrmBeheer::Sorteer() {
    TBeheerZandloper Zandloper;
    Overzicht.Sorteer();
    Model->Ververs();
}

// Turns a heading into a sort key: column 0 gives 1, column 1 gives 3 or 4 by the choice in the
// sort group, columns 2 to 5 give 5 to 8, and the last column keeps 9. While the sort group is
// hidden column 1 gives 4, whatever is checked in it.
void TfrmBeheer::KopKlik(int Sectie) {
    int Sleutel = 9;
    if (Sectie == 0) Sleutel = 1;
    else if (Sectie == 1) Sleutel = !rgSorteren->isHidden() && rbVooraan->isChecked() ? 3 : 4;
    else if (Sectie >= 2 && Sectie <= 5) Sleutel = Sectie + 3;
    // The same key as the last time turns the direction round, 0 to 1 and 1 to 0; a different key
    // starts at 0 again.
    Overzicht.Richting = Sleutel == Overzicht.VorigeSleutel ? 1 - Overzicht.Richting : 0;
    Overzicht.Sleutel = Sleutel;
    Sorteer();
}

// Choosing here sorts on the name column even when another column was the sort column, and leaves
// the direction as it was.
void TfrmBeheer::rgSorterenClick() {
    Overzicht.Sleutel = rbVooraan->isChecked() ? 3 : 4;
    Sorteer();
}

// Gives the first and last selected row, both counted in: rows 4, 2 and 3 give 2 and 4. Without a
// selection the current row counts as both, and without a current row both are -1. selectedRows
// counts a row only when all its columns are selected, which is why SelecteerRijen selects up to
// column 6.
void TfrmBeheer::Selectie(int& Van, int& Tot) const {
    Van = Tot = -1;
    const QModelIndexList Rijen = sgLijstOverzicht->selectionModel()->selectedRows();
    for (const QModelIndex& I : Rijen) {
        if (Van < 0 || I.row() < Van) Van = I.row();
        if (I.row() > Tot) Tot = I.row();
    }
    if (Van < 0 && sgLijstOverzicht->currentIndex().isValid()) Van = Tot = sgLijstOverzicht->currentIndex().row();
}

// Selects a block of rows and brings the bounds within the grid: with five rows, 3 to 9 becomes 3
// to 4. Tot is never taken below Van. An empty grid has to return first, because clamp needs an
// upper bound that is not below the lower one.
void TfrmBeheer::SelecteerRijen(int Van, int Tot) {
    if (Model->rowCount() == 0) return;
    Van = std::clamp(Van, 0, Model->rowCount() - 1);
    Tot = std::clamp(Tot, Van, Model->rowCount() - 1);
    const QItemSelection S(Model->index(Van, 0), Model->index(Tot, 6));
    // The current cell moves without touching the selection; the next step then replaces the
    // selection in one go.
    sgLijstOverzicht->selectionModel()->setCurrentIndex(Model->index(Van, 0), QItemSelectionModel::NoUpdate);
    sgLijstOverzicht->selectionModel()->select(S, QItemSelectionModel::ClearAndSelect);
}

void TfrmBeheer::Allesselecteren1Click() { SelecteerRijen(0, Model->rowCount() - 1); }

// ---- buttons and progress

void TfrmBeheer::PlaatsKnoppen(const std::vector<QPushButton*>& Knoppen) {
    // Kept for PlaatsLinks, which places them in this order. The minimum height below is the
    // reverse of its sums: five buttons and a sort group of 62 give 337, which leaves the tree 60
    // pixels with 3 above and below it.
    knoppen_ = Knoppen;
    for (QPushButton* K : Knoppen) K->show();
    // Room for the tree, the buttons, the sort group, "Stop" and "&Sluiten" at the window's smallest.
    pnlLinks->setMinimumHeight(66 + static_cast<int>(Knoppen.size()) * (BeheerKnopHoogte + 3) + 3 + 62 +
                               std::max(62, rgSorteren->sizeHint().height()) + 4);
    PlaatsLinks();
}

// Places everything in the left pane from the bottom up, and the tree gets what is left. With a
// height of 500, four buttons and a sort group of 62, "&Sluiten" starts at 469, "Stop" at 438, the
// sort group at 372 and the buttons at 257, so the tree is 251 high.
void TfrmBeheer::PlaatsLinks() {
    const int B = pnlLinks->width() - 12;
    const int H = pnlLinks->height();
    bbSluiten->setGeometry(6, H - 31, B, BeheerKnopHoogte);
    bbStop->setGeometry(6, H - 62, B, BeheerKnopHoogte);
    // The sort group as high as its two choices need with the desktop's font.
    const int SorteerHoogte = std::max(62, rgSorteren->sizeHint().height());
    const int SorteerTop = H - 62 - SorteerHoogte - 4;
    rgSorteren->setGeometry(6, SorteerTop, B, SorteerHoogte);
    // The progress bar and its label lie on the place of the sort group, so the two must not be
    // visible together; StartVoortgang and StopVoortgang swap them.
    Gauge->setGeometry(6, SorteerTop + 30, B, 18);
    LBezig->setGeometry(6, SorteerTop + 6, B, 18);
    const int N = static_cast<int>(knoppen_.size());
    // Without a tree the buttons start at the top of the pane instead of standing just above the
    // sort group.
    if (!cxstvOpslaggebieden->isHidden()) {
        const int Boven = SorteerTop - 3 - N * (BeheerKnopHoogte + 3);
        for (int I = 0; I < N; ++I) knoppen_[static_cast<std::size_t>(I)]->setGeometry(6, Boven + I * (BeheerKnopHoogte + 3), B, BeheerKnopHoogte);
        cxstvOpslaggebieden->setGeometry(3, 3, pnlLinks->width() - 6, std::max(0, Boven - 3 - 3));
    } else {
        for (int I = 0; I < N; ++I) knoppen_[static_cast<std::size_t>(I)]->setGeometry(6, 6 + I * (BeheerKnopHoogte + 3), B, BeheerKnopHoogte);
    }
}

// Opens a progress display that StopVoortgang must close. It remembers whether the sort group was
// shown; a second start without a stop between would remember it as hidden, and it would then stay
// away. isHidden is asked because isVisible is also false while the window itself is not on the
// screen.
void TfrmBeheer::StartVoortgang(const AnsiString& Tekst) {
    Gauge->setValue(0);
    Gauge->show();
    sorteerZichtbaar_ = !rgSorteren->isHidden();
    rgSorteren->hide();
    Voortgang = 0;
    LBezig->setText(vq::qs(Tekst));
    LBezig->show();
}

// Counts one file done out of GeselecteerdAantal, which the commands set before they begin. Step 3
// of 7 shows 42, rounded down. A count of zero is passed over to avoid dividing by it, and extra
// steps stop at 100.
void TfrmBeheer::VolgendeStap() {
    ++Voortgang;
    if (GeselecteerdAantal > 0) Gauge->setValue(std::min(100, Voortgang * 100 / GeselecteerdAantal));
}

void TfrmBeheer::StopVoortgang() {
    Gauge->hide();
    LBezig->hide();
    rgSorteren->setVisible(sorteerZichtbaar_);
}

// The headings and widths for the printed list. The set taken by activate is used when there is
// one; an empty first heading means there is none yet, and then the grid is measured now. Widths
// go out as a fifth of the pixels, so 80 becomes 16 and 136 becomes 27.
TLijstKolommen TfrmBeheer::Kolommen() const {
    TLijstKolommen K = kolommen_;
    if (K.Koppen[0].empty()) {
        K.Koppen = Model->Koppen();
        for (int S = 0; S < 7; ++S)
            K.Breedtes[static_cast<std::size_t>(S)] = sgLijstOverzicht->horizontalHeader()->sectionSize(S) / 5;
    }
    return K;
}

// Takes the headings and widths as they stand at this moment; a column dragged wider later counts
// in the printed list from the next activation.
void TfrmBeheer::activate() {
    kolommen_.Koppen = Model->Koppen();
    for (int S = 0; S < 7; ++S) kolommen_.Breedtes[static_cast<std::size_t>(S)] = sgLijstOverzicht->horizontalHeader()->sectionSize(S) / 5;
}

// ---- opening

void TfrmBeheer::sgLijstOverzichtDblClick() {
    try {
        // Double click, Enter, the button and the menu item all end here, so the mode is tested
        // here and not in each of them. In a mode other than these two the row is not opened.
        if (Overzicht.Lijst.Count() == 0 || (Overzicht.Modus != ModusBeheer && Overzicht.Modus != ModusConversie)) return;
        const QModelIndex Huidig = sgLijstOverzicht->currentIndex();
        if (!Huidig.isValid()) return;
        const Toverzicht& Rij = Overzicht.Lijst.GetdataList(Huidig.row());
        if (Rij.OnbruikbareNaam) {
            // Its name with a "?" where the program cannot write a character down.
            ToonMelding("Fout bij openen van " + rt::cp1252::fromUtf8(Rij.SchijfnaamUtf8) + "." + SoortCode(Rij.Soort) +
                            "\r\n" + OnleesbareBestandsnaam,
                        mtWarning, mbOK);
            return;
        }
        // A link or a pipe under a return's name is never followed nor opened: the list's reason is said.
        if (Rij.GeenGewoonBestand) {
            ToonMelding("Fout bij openen van " + Overzicht.PadVan(Rij) + "\r\n" + Rij.Opmerking, mtWarning, mbOK);
            return;
        }
        // The window closes only when the return has really been opened; otherwise it stays, so
        // that the user can choose another.
        if (OpenAangifte(Overzicht.PadVan(Rij))) setModalResult(vq::mr::Ok);
    } catch (...) {
        // A failure on the way leaves the window open, without a message.
    }
}

// ---- file operations

bool TfrmBeheer::BevestigLijst(const AnsiString& Titel, const std::vector<int>& Rijen) {
    TfrmMemo Memo(this);
    Memo.setWindowTitle(vq::qs(Titel));
    // One line for each row, with the file name filled out to 20 places so that the names behind
    // it line up.
    rt::StringList Regels;
    for (int I : Rijen) {
        const Toverzicht& R = Overzicht.Lijst.GetdataList(I);
        // The return open in the program is named as such: it goes from the screens with its files.
        Regels.add(VulRechtsMetSpaties(R.Bestand, 20) + R.Naam + (IsGeopend(R) ? GeopendeAangifteOpmerking : ""));
    }
    Memo.ZetRegels(Regels);
    // Only Ok counts as consent; closing the list in another way leaves the files alone.
    return Memo.showModal() == vq::mr::Ok;
}

// Asks for the rows and the names with the same third argument, so the list the user confirms and
// the names handed to the operation are chosen by the same rule.
void TfrmBeheer::sbVerwijderClick() {
    int Van, Tot;
    Selectie(Van, Tot);
    const std::vector<int> Rijen = Overzicht.GeselecteerdeRijen(Van, Tot, true);
    GeselecteerdAantal = static_cast<int>(Rijen.size());
    if (Rijen.empty()) {
        ToonMelding("Er zijn geen bestanden geselecteerd", mtInformation, mbOK);
        return;
    }
    if (!BevestigLijst("Te verwijderen bestanden", Rijen)) return;
    bool Geopend = false;
    // Settled before the files go and used after it, while the row numbers still belong to this
    // list; Ververs at the end replaces the rows.
    for (int I : Rijen) Geopend = Geopend || IsGeopend(Overzicht.Lijst.GetdataList(I));
    BestandsOperatie(OperatieVerwijderen, Overzicht.Map, Overzicht.GeselecteerdeNamen(Van, Tot, true), "", Overzicht.AlleNamen());
    if (Geopend) GeopendeVerwijderd();
    Ververs();
}

void TfrmBeheer::sbKopieerClick() {
    int Van, Tot;
    Selectie(Van, Tot);
    const std::vector<AnsiString> Namen = Overzicht.GeselecteerdeNamen(Van, Tot);
    GeselecteerdAantal = static_cast<int>(Namen.size());
    if (Namen.empty()) {
        ToonMelding("Er zijn geen bestanden geselecteerd", mtInformation, mbOK);
        return;
    }
    // The target is remembered for the next time and shared by copying and moving. The first time
    // it proposes the storage area itself.
    if (KopieerDoel.empty()) KopieerDoel = ZonderBackslash(Overzicht.Map);
    AnsiString Gekozen;
    if (!VraagDir("Kopi\xEBren naar:", Gekozen, KopieerDoel)) return;
    KopieerDoel = ZonderBackslash(Gekozen);
    BestandsOperatie(OperatieKopieren, Overzicht.Map, Namen, KopieerDoel, Overzicht.AlleNamen());
    // Copies put elsewhere change nothing in this list, so it is only read again when they landed
    // in the folder on show.
    if (KopieerDoel == ZonderBackslash(Overzicht.Map)) Ververs();
}

void TfrmBeheer::Verplaatstenbestand1Click() {
    int Van, Tot;
    Selectie(Van, Tot);
    const std::vector<AnsiString> Namen = Overzicht.GeselecteerdeNamen(Van, Tot, true);
    GeselecteerdAantal = static_cast<int>(Namen.size());
    if (Namen.empty()) {
        ToonMelding("Er zijn geen bestanden geselecteerd", mtInformation, mbOK);
        return;
    }
    if (KopieerDoel.empty()) KopieerDoel = ZonderBackslash(Overzicht.Map);
    AnsiString Gekozen;
    if (!VraagDir("Kopi\xEBren naar:", Gekozen, KopieerDoel)) return;
    KopieerDoel = ZonderBackslash(Gekozen);
    // Moving to the same folder is turned down with a message, where copying to it is allowed.
    if (KopieerDoel == ZonderBackslash(Overzicht.Map)) {
        ToonMelding("Bestanden staan al in " + KopieerDoel, mtWarning, mbOK);
        return;
    }
    BestandsOperatie(OperatieVerplaatsen, Overzicht.Map, Namen, KopieerDoel, Overzicht.AlleNamen());
    Ververs();
}

// Asks a new name for each selected return in turn, in one dialog that is filled again each time.
void TfrmBeheer::sbRenameClick() {
    int Van, Tot;
    Selectie(Van, Tot);
    std::vector<int> Rijen;
    std::vector<AnsiString> Gehad;
    for (int I : Overzicht.GeselecteerdeRijen(Van, Tot, true)) {
        const AnsiString& N = Overzicht.Lijst.GetdataList(I).NaamOpSchijf;
        // Rows can share one name on disk, and the renaming works by that name. Each name is
        // therefore asked only once, at its first row.
        if (std::find(Gehad.begin(), Gehad.end(), N) != Gehad.end()) continue;
        Gehad.push_back(N);
        Rijen.push_back(I);
    }
    GeselecteerdAantal = static_cast<int>(Rijen.size());
    if (Rijen.empty()) {
        ToonMelding("Er zijn geen bestanden geselecteerd", mtInformation, mbOK);
        return;
    }
    {
        TfrmRename Dialoog(this);
        const std::vector<AnsiString> Alle = Overzicht.AlleNamen();
        for (int I : Rijen) {
            // A copy of the row, so that it stays whole while the dialog is open and the files are
            // being renamed.
            const Toverzicht Rij = Overzicht.Lijst.GetdataList(I);
            Dialoog.setWindowTitle(vq::qs("Wijzigen naam " + Rij.Bestand));
            Dialoog.ZetNaam(Rij.Bestand);
            // Cancelling ends the whole series, not just this name. Names changed before it stay
            // changed, and the list is still read again afterwards.
            if (Dialoog.showModal() != vq::mr::Ok) break;
            const AnsiString Nieuw = TrimSpaties(Dialoog.Naam());
            // Compared without regard to case: "Demo" changed to "demo" counts as the same name
            // and is left alone.
            if (rt::lowerCase(Nieuw) != rt::lowerCase(Rij.Bestand))
                HernoemAangifte(Overzicht.Map, Rij.NaamOpSchijf, Nieuw, Alle);
        }
    }
    Ververs();
}

void TfrmBeheer::sbUitschakelenClick() {
    int Van, Tot;
    Selectie(Van, Tot);
    Overzicht.Uitschakelen(Van, Tot);
    // Only the model is reset; the list is neither read nor sorted again, so Van and Tot still
    // mean the same rows and can be selected once more after the reset.
    Model->Ververs();
    SelecteerRijen(Van, Tot);
}

void TfrmBeheer::sbPrintClick() { DrukBestandslijst(Overzicht, Kolommen()); }

void TfrmBeheer::sbWijzigDirClick() {
    AnsiString Gekozen;
    if (VraagDir("Nieuw opslaggebied", Gekozen, Overzicht.Map)) SetDirectory(Gekozen);
}

// Offers only the kinds this window lists and that have a file code of their own. Cancelling, or
// closing without a folder, leaves the storage area as it is.
void TfrmBeheer::sbZoekClick() {
    TfrmZoekDirs Zoeken(this);
    for (int Soort = 0; Soort < AantalSoorten; ++Soort)
        if ((Overzicht.Soorten & SoortBit(Soort)) && !SoortCode(Soort).empty())
            Zoeken.VoegProgrammaToe(SoortNaam(Soort), SoortCode(Soort));
    if (Zoeken.showModal() != vq::mr::Ok) return;
    AnsiString Gekozen;
    Zoeken.GekozenOpslaggebied(Gekozen);
    if (!Gekozen.empty()) SetDirectory(Gekozen);
}

// ---- keys and help

void TfrmBeheer::ToonHelp() {
    // A help key, when filled, goes before the help number.
    if (!HelpSleutel.empty()) vq::helpJump(HelpSleutel);
    else vq::helpContext(HelpContext);
}

void TfrmBeheer::help(QWidget*) { ToonHelp(); }

// Setting the key to 0 marks it as dealt with. Enter is only taken when the grid has the focus and
// a current row, and otherwise goes on as usual. F5 is taken without doing anything.
void TfrmBeheer::keyDown(vq::KeyInfo& Key) {
    switch (Key.key) {
        case vq::vk::Return:
            if (sgLijstOverzicht->hasFocus() && sgLijstOverzicht->currentIndex().isValid()) {
                Key.key = 0;
                sgLijstOverzichtDblClick();
            }
            break;
        case vq::vk::Escape:
            Key.key = 0;
            setModalResult(vq::mr::Cancel);
            break;
        case vq::vk::F1:
            Key.key = 0;
            ToonHelp();
            break;
        case vq::vk::F12:
            // Prints the window only for Alt alone, since the whole shift state is compared; F12
            // is taken in either case.
            if (Key.shift == vq::shift::Alt) PrintScherm(this);
            Key.key = 0;
            break;
        case vq::vk::F5:
            Key.key = 0;
            break;
        default: break;
    }
}

bool TfrmBeheer::dialogKey(const vq::KeyInfo& Key, QWidget* Focused) {
    // Escape closes with its own result, not the one of "&Sluiten".
    if (Key.key == vq::vk::Escape) {
        setModalResult(vq::mr::Cancel);
        return true;
    }
    return vq::Form::dialogKey(Key, Focused);
}

// Looks after two widgets: a new size of the left pane lays out its contents again, and a
// right-click in the grid opens the menu. The resize is not held back and still goes on to the
// base class.
bool TfrmBeheer::eventFilter(QObject* O, QEvent* E) {
    if (O == pnlLinks && E->type() == QEvent::Resize && bbSluiten) PlaatsLinks();
    if (sgLijstOverzicht && O == sgLijstOverzicht->viewport() && E->type() == QEvent::ContextMenu) {
        // A right-click outside the selection selects that row first, so that the menu acts on it.
        auto* C = static_cast<QContextMenuEvent*>(E);
        const QModelIndex I = sgLijstOverzicht->indexAt(C->pos());
        // A click inside the selection keeps the whole block, so the menu can act on several
        // returns. A click below the last row finds no row and leaves the selection alone, but the
        // menu still opens.
        if (I.isValid() && !sgLijstOverzicht->selectionModel()->isRowSelected(I.row(), {})) SelecteerRijen(I.row(), I.row());
        PopupMenu->popup(C->globalPos());
        return true;
    }
    return vq::Form::eventFilter(O, E);
}
