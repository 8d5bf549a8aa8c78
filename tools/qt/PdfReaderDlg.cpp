/*
 * Shows an almanac PDF in a window with a contents tree, a search field, zoom and mode buttons,
 * page history, copying and printing. ToonOnderwerp reads the settings of the named almanac and
 * passes its data file and a destination to OpenDocument, directly or by way of doShow, which
 * hands the loaded document to the viewer and builds the tree from its outline. Page changes come
 * back from the viewer through PaginaGewijzigd, which keeps the history and forgets the last
 * search text. Three flags steer those callbacks: Bezig mutes the tree while it is filled,
 * AanHetZoeken preserves the search text and InHistorie stops history moves from being recorded.
 */
#include "tools/qt/PdfReaderDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <QPainter>
#include <QPrinter>
#include <stdexcept>
#include <QSplitter>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/pdfview/PdfViewer.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/TextFields.h"
#include "tools/VitPdfReader.h"

using rt::AnsiString;

namespace {

// bZoomClick tests the bounds before it steps, so the range holds because 50, 100 and 200 all lie
// on the step of 10. With a step of 30, 190 would become 220.
constexpr int PdfMinZoom = 50, PdfMaxZoom = 200, PdfZoomStap = 10;

// The tree's text of an outline title: trimmed, tabs and line breaks as blanks, the en dash as "-".
QString PdfSchoneTitel(QString Titel) {
    // Characters are replaced one for one, so a tab between two words becomes one blank and runs
    // of blanks inside the title stay.
    Titel.replace(QChar('\t'), QChar(' ')).replace(QChar('\n'), QChar(' ')).replace(QChar('\r'), QChar(' '));
    Titel.replace(QChar(0x2013), QChar('-'));
    return Titel.trimmed();
}

// Counts the parents: 0 for a top-level node, 1 for its child. BouwInhoud compares this with
// outline levels when it climbs back up the tree.
int PdfDiepte(const QTreeWidgetItem* Item) {
    int D = 0;
    for (const QTreeWidgetItem* P = Item->parent(); P; P = P->parent()) ++D;
    return D;
}

}  // namespace

// A horizontal gradient: column 0 has exactly C1 and the last column stops just short of C2. With
// width 177 and a red going from 240 to 192, column 176 gets 240 - 176 * 48 / 177 = 240 - 47 =
// 193. The sizes are kept at 1 or more, because a QImage without width or height is null, and a
// width of 0 skips the division.
QImage TekenVerloop(int Breedte, int Hoogte, QColor C1, QColor C2) {
    QImage Beeld(std::max(1, Breedte), std::max(1, Hoogte + 1), QImage::Format_RGB32);
    const auto Deel = [Breedte](int A, int B, int X) { return Breedte > 0 ? A - X * (A - B) / Breedte : A; };
    for (int X = 0; X < Beeld.width(); ++X) {
        const QRgb Kleur = qRgb(Deel(C1.red(), C2.red(), X), Deel(C1.green(), C2.green(), X), Deel(C1.blue(), C2.blue(), X));
        for (int Y = 0; Y < Beeld.height(); ++Y) Beeld.setPixel(X, Y, Kleur);
    }
    return Beeld;
}

// The year is the last four characters of the data name, so "Almanak2020" gives "2020"; a name of
// four characters or fewer gives no year. The blank after \xA9 also ends the hex escape, which
// would otherwise take in any hex digits that follow.
AnsiString AlmanakCopyright(const AnsiString& DataNaam) {
    const AnsiString Jaar = DataNaam.size() > 4 ? DataNaam.substr(DataNaam.size() - 4) : AnsiString();
    return "\r\n\r\n\xA9 " + Jaar + " Halvert";
}

AnsiString AlmanakTitel(const AnsiString& Titel) {
    const AnsiString T = rt::trim(Titel);
    return T.empty() ? AnsiString("Halvert Almanak") : T;
}

// The empty document made here means document_ can be asked for its pages before a file has been
// opened. The widgets get a Qt parent, which owns them.
TPDFReaderDlg::TPDFReaderDlg(QWidget* Parent) : vq::Form(Parent), document_(std::make_unique<TPdfDocument>()) {
    setObjectName("PDFReaderDlg");
    setWindowFlags(Qt::Window);
    setKeyPreview(true);
    resize(757, 538);
    auto* Hoofd = new QVBoxLayout(this);
    Hoofd->setContentsMargins(0, 0, 0, 0);
    Hoofd->setSpacing(0);

    auto* Panel3 = new QWidget(this);
    auto* Boven = new QHBoxLayout(Panel3);
    Boven->setContentsMargins(0, 0, 0, 0);
    pButtons = new QWidget(Panel3);
    pButtons->setFixedWidth(265);
    auto* Knoppen = new QHBoxLayout(pButtons);
    Knoppen->setContentsMargins(2, 2, 2, 2);
    // The buttons appear from left to right in the order of the calls below.
    auto Knop = [&](const char* Naam, const char* Tekst, const char* Hint) {
        auto* B = new QToolButton(pButtons);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        B->setToolTip(vq::qs(Hint));
        Knoppen->addWidget(B);
        return B;
    };
    bZoomMin = Knop("bZoomMin", "-", "Uitzoomen");
    bZoomNormal = Knop("bZoomNormal", "100", "Normaal");
    bZoomPlus = Knop("bZoomPlus", "+", "Inzoomen");
    sbAfdrukken = Knop("sbAfdrukken", "P", "Printen");
    sbTextSelect = Knop("sbTextSelect", "T", "Teksten selecteren (Ctrl+T)");
    sbScroll = Knop("sbScroll", "H", "Pagina scrollen (Ctrl+H)");
    sbBefore = Knop("sbBefore", "<", "Vorig scherm");
    sbNext = Knop("sbNext", ">", "Volgend scherm");
    // A click toggles a checkable button by itself. KiesModus then sets both buttons, so clicking
    // the active mode leaves it checked instead of leaving neither on.
    sbTextSelect->setCheckable(true);
    sbScroll->setCheckable(true);
    sbScroll->setChecked(true);
    sbBefore->setEnabled(false);
    sbNext->setEnabled(false);
    Boven->addWidget(pButtons);
    Image1 = new QLabel(Panel3);
    Image1->setObjectName("Image1");
    Image1->setFixedWidth(177);
    Boven->addWidget(Image1);
    pTitle = new QLabel(Panel3);
    pTitle->setObjectName("pTitle");
    pTitle->setFont(vq::makeFont("Times New Roman", 12, true));
    // Without this the label would not paint the palette's Window colour set below, which is also
    // the colour where the gradient of Image1 ends.
    pTitle->setAutoFillBackground(true);
    QPalette TP = pTitle->palette();
    TP.setColor(QPalette::Window, vq::toQColor(vq::cl::Silver));
    TP.setColor(QPalette::WindowText, Qt::white);
    pTitle->setPalette(TP);
    Boven->addWidget(pTitle, 1);
    Hoofd->addWidget(Panel3);

    auto* Splitter1 = new QSplitter(this);
    auto* Panel5 = new QWidget(Splitter1);
    auto* Links = new QVBoxLayout(Panel5);
    auto* Zoeken = new QGroupBox(vq::qs("Zoeken"), Panel5);
    auto* ZoekRij = new QHBoxLayout(Zoeken);
    edZoeken = new vq::LineEdit(Zoeken);  // a paste converts as every text field of the program
    edZoeken->setObjectName("edZoeken");
    sbZoeken = new QToolButton(Zoeken);
    sbZoeken->setObjectName("sbZoeken");
    sbZoeken->setText(vq::qs("Zoek"));
    sbZoeken->setToolTip(vq::qs("Het volgende voorkomen van de tekst zoeken "));
    ZoekRij->addWidget(edZoeken);
    ZoekRij->addWidget(sbZoeken);
    Links->addWidget(Zoeken);
    TreeView1 = new QTreeWidget(Panel5);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    TreeView1->setFont(vq::makeFont("Arial", 8));
    Links->addWidget(TreeView1, 1);
    Panel5->resize(281, Panel5->height());
    Viewer = new TPdfViewer(Splitter1);
    // Extra width goes to the viewer when the window grows; the tree side keeps its size.
    Splitter1->setStretchFactor(1, 1);
    // Together 757, the width given to the window above.
    Splitter1->setSizes({281, 476});
    Hoofd->addWidget(Splitter1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusPaneel2 = new QLabel(StatusBar1);
    StatusPaneel2->setObjectName("StatusPaneel2");
    StatusPaneel1 = new QLabel(StatusBar1);
    StatusPaneel1->setObjectName("StatusPaneel1");
    StatusBar1->addWidget(StatusPaneel1);
    StatusBar1->addWidget(StatusPaneel2);
    Hoofd->addWidget(StatusBar1);

    Viewer->OnPaginaGewijzigd = [this] { PaginaGewijzigd(); };
    PopupMenu1 = new QMenu(this);
    Kopie1 = PopupMenu1->addAction(vq::qs("Kopie teksten"), this, [this] { KopieerTekst(); });
    // keyDown handles the same Ctrl letters as the shortcuts of these two menus, so change a key
    // in both places.
    Kopie1->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    paginascrollen1 = PopupMenu1->addAction(vq::qs("Pagina scrollen"), this, [this] { KiesModus(true); });
    paginascrollen1->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    ekstenselecteren1 = PopupMenu1->addAction(vq::qs("Teksten selecteren"), this, [this] { KiesModus(false); });
    ekstenselecteren1->setShortcut(QKeySequence(QStringLiteral("Ctrl+T")));
    // The copy entry depends on the tool and the selection of that moment, so it is set just
    // before the menu opens.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(); });
    // Qt sends customContextMenuRequested only under this policy. The position is relative to the
    // widget that sends it, hence the mapping from the same widget.
    Viewer->Beeld()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Viewer->Beeld(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& P) { PopupMenu1->popup(Viewer->Beeld()->mapToGlobal(P)); });
    PopupMenu2 = new QMenu(this);
    Groterletter1 = PopupMenu2->addAction(vq::qs("Grotere letter "), this, [this] { WijzigLetter(1); });
    Groterletter1->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    Kleinerletter1 = PopupMenu2->addAction(vq::qs("Kleinere letter"), this, [this] { WijzigLetter(-1); });
    Kleinerletter1->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    // For a scroll area such as the tree, Qt gives the position in the viewport's coordinates, so
    // the viewport does the mapping.
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TreeView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& P) { PopupMenu2->popup(TreeView1->viewport()->mapToGlobal(P)); });
    vq::component(Viewer).hooks.onKeyPress = [this](char& Teken) { ViewerToets(Teken); };
    // In the search field the page keys and arrows move the view; a character typed in the view picks a tool.
    const auto NaarViewer = [this](vq::KeyInfo& K, bool Pijlen) {
        const bool Pijl = K.key == vq::vk::Up || K.key == vq::vk::Down;
        if (!(K.key == vq::vk::Prior || K.key == vq::vk::Next || (Pijlen && Pijl))) return;
        QScrollBar* Balk = Viewer->verticalScrollBar();
        const int Stap = Pijl ? Balk->singleStep() : Balk->pageStep();
        Balk->setValue(Balk->value() + (K.key == vq::vk::Prior || K.key == vq::vk::Up ? -Stap : Stap));
        // Cleared to mark the key as used; keys that returned above keep their value for the
        // control that has the focus.
        K.key = 0;
    };
    vq::component(edZoeken).hooks.onKeyDown = [NaarViewer](vq::KeyInfo& K) { NaarViewer(K, true); };
    // Asks for the arrow keys to be delivered to the field, so that the handler above gets them
    // instead of their moving the focus.
    vq::component(edZoeken).hooks.dialogCode = [] { return vq::dlgc::WantArrows; };
    // In the tree only the page keys go to the view; the arrows walk the tree.
    vq::component(TreeView1).hooks.onKeyDown = [NaarViewer](vq::KeyInfo& K) { NaarViewer(K, false); };
    // B is captured by value, since the loop variable is gone when the click comes. bZoomClick
    // tells the buttons apart by this pointer.
    for (QToolButton* B : {bZoomMin, bZoomNormal, bZoomPlus})
        connect(B, &QToolButton::clicked, this, [this, B] { vq::guarded([this, B] { bZoomClick(B); }); });
    connect(sbScroll, &QToolButton::clicked, this, [this] { KiesModus(true); });
    connect(sbTextSelect, &QToolButton::clicked, this, [this] { KiesModus(false); });
    connect(sbBefore, &QToolButton::clicked, this, [this] { vq::guarded([this] { sbBeforeClick(); }); });
    connect(sbNext, &QToolButton::clicked, this, [this] { vq::guarded([this] { sbNextClick(); }); });
    connect(sbZoeken, &QToolButton::clicked, this, [this] { vq::guarded([this] { sbZoekenClick(); }); });
    connect(edZoeken, &QLineEdit::returnPressed, this, [this] { vq::guarded([this] { sbZoekenClick(); }); });
    connect(sbAfdrukken, &QToolButton::clicked, this, [this] { vq::guarded([this] { sbAfdrukkenClick(); }); });
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { vq::guarded([this] { TreeView1Change(); }); });
}

TPDFReaderDlg::~TPDFReaderDlg() = default;

bool TPDFReaderDlg::KanTonen(const AnsiString& Naam) { return KanAlmanakTonen(Naam); }

// Titel and Databestand change only when the read succeeds; after a failure they still hold the
// previous almanac's values.
bool TPDFReaderDlg::LeesInstellingen() {
    TAlmanakInstellingen I;
    if (rt::trim(DataNaam).empty() || !LeesAlmanakInstellingen(DataNaam, I)) return false;
    Titel = I.Titel;
    Databestand = I.Databestand;
    return true;
}

// A visible window switches document at once, while a hidden one opens it in doShow, so DataNaam,
// Bestemming and the settings must be in place before show(). True means that the settings were
// read; the outcome of OpenDocument is not part of the result.
bool TPDFReaderDlg::ToonOnderwerp(const AnsiString& Naam, const AnsiString& Doel) {
    DataNaam = rt::trim(Naam);
    Bestemming = Doel;
    if (!LeesInstellingen()) return false;
    if (isVisible()) OpenDocument(Databestand, Bestemming);
    else {
        // Centred on the screen, as each show of the window.
        if (const QScreen* Scherm = screen()) move(Scherm->availableGeometry().center() - rect().center());
        show();
    }
    vq::processMessages();
    raise();
    activateWindow();
    return true;
}

// Each show starts again at zoom 100, in the viewer as well as in Zoom. The gradient is drawn here
// because it needs the label's actual size and the palette colours.
void TPDFReaderDlg::doShow() {
    vq::Form::doShow();
    // 1 to 3
    Zoom = 100;
    Viewer->ZetZoom(Zoom);
    const QString T = vq::qs(AlmanakTitel(Titel));
    pTitle->setText(T);
    setWindowTitle(T);
    // 4
    Image1->setPixmap(QPixmap::fromImage(TekenVerloop(Image1->width(), Image1->height(), pButtons->palette().color(QPalette::Window),
                                                      pTitle->palette().color(QPalette::Window))));
    // 6
    OpenDocument(Databestand, Bestemming);
    // From here on a choice in the tree moves the view; TreeView1Change ignores choices while
    // Bezig is set.
    Bezig = false;
}

// A file that is already open is not read again: only the jump to the destination is made, and
// tree and history stay. A new file is loaded completely into Nieuw first, so when reading or
// parsing fails the current document remains in use.
bool TPDFReaderDlg::OpenDocument(const AnsiString& Bestand, const AnsiString& Doel) {
    if (Bestand != OpenBestand) {
        std::vector<std::uint8_t> Stroom;
        if (!TVitScrambler().LeesBestand(Bestand, Stroom)) return false;
        auto Nieuw = std::make_unique<TPdfDocument>();
        // This QByteArray constructor copies the bytes, so the document does not depend on Stroom,
        // which ends with this block.
        if (!Nieuw->Laad(QByteArray(reinterpret_cast<const char*>(Stroom.data()), static_cast<qsizetype>(Stroom.size()))))
            return false;
        // The viewer must let go of the old document first, because the assignment below destroys
        // it.
        Viewer->ZetDocument(nullptr);
        document_ = std::move(Nieuw);
        Historie.clear();
        HistoriePositie = -1;
        Viewer->ZetDocument(document_.get());
        BouwInhoud();
        // Set only after a successful load, so a file that failed is tried again at the next call.
        OpenBestand = Bestand;
        // Cleared a second time because attaching the document may report a page through
        // OnPaginaGewijzigd; the history should start at the destination's page.
        Historie.clear();
        HistoriePositie = -1;
    }
    Viewer->GaNaarBestemming(vq::qs(Doel));
    // The page a new document opens at is the history's first entry, also when no page change was reported.
    if (Historie.empty()) PaginaGewijzigd();
    return true;
}

// Clearing and filling the tree can change its current item, and Bezig keeps that from moving the
// view. The old value is put back at the end, so a caller that had set Bezig itself keeps it set.
void TPDFReaderDlg::BouwInhoud() {
    const bool WasBezig = Bezig;
    Bezig = true;
    TreeView1->setUpdatesEnabled(false);
    TreeView1->clear();
    InhoudTitels.clear();
    inhoud_ = document_->Overzicht();
    StatusPaneel1->setText(document_->OverzichtTeGroot() ? QStringLiteral("Inhoudsopgave te groot") : QString());
    const std::vector<TPdfOverzichtItem>& Items = inhoud_;
    if (!Items.empty()) {
        // Levels as the nodes' depths: the first item's children at 0; the first item gets no node.
        int Vorig = Items[0].Niveau - 2;
        QTreeWidgetItem* VorigeNode = nullptr;
        QTreeWidgetItem* Ouder = nullptr;
        for (std::size_t I = 1; I < Items.size(); ++I) {
            // Example with outline levels 1, 2, 3, 3, 2: the first item only sets Vorig to -1. The
            // next has depth 0 and no previous node, so it goes to the top; the two of level 3
            // become its children; the last, at depth 0 again, climbs back to the top. A jump from
            // level 2 to 4 still goes just one node deeper, as the parent is simply the previous
            // node.
            const int Niveau = Items[I].Niveau - 2;
            if (Niveau > Vorig) Ouder = VorigeNode;
            else if (Niveau == Vorig) Ouder = VorigeNode ? VorigeNode->parent() : nullptr;
            else {
                // Climbs until the parent's depth is at most one less than the new node's. For
                // depth 0 that limit is -1, so the climb ends at no parent, which means a
                // top-level node.
                Ouder = VorigeNode ? VorigeNode->parent() : nullptr;
                while (Ouder && PdfDiepte(Ouder) > Niveau - 1) Ouder = Ouder->parent();
            }
            auto* Node = Ouder ? new QTreeWidgetItem(Ouder) : new QTreeWidgetItem(TreeView1);
            Node->setText(0, PdfSchoneTitel(Items[I].Titel));
            // The node carries its index in InhoudTitels, where the raw title is kept. The shown
            // text has been cleaned and might not compare equal to the outline's title.
            Node->setData(0, Qt::UserRole, static_cast<int>(InhoudTitels.size()));
            InhoudTitels.push_back(Items[I].Titel);
            VorigeNode = Node;
            Vorig = Niveau;
        }
    }
    TreeView1->expandAll();
    TreeView1->setUpdatesEnabled(true);
    Bezig = WasBezig;
}

// Goes from the node's index to the raw title, and from there to the outline item that holds the
// page. No current item, as after clearing the tree, or an index out of range does nothing.
void TPDFReaderDlg::TreeView1Change() {
    QTreeWidgetItem* Node = TreeView1->currentItem();
    if (Bezig || !Node) return;
    const int Index = Node->data(0, Qt::UserRole).toInt();
    if (Index < 0 || static_cast<std::size_t>(Index) >= InhoudTitels.size()) return;
    const QString& Ruw = InhoudTitels[static_cast<std::size_t>(Index)];
    // The first item after the first one with this title.
    const std::vector<TPdfOverzichtItem>& Items = inhoud_;
    for (std::size_t I = 1; I < Items.size(); ++I)
        if (Items[I].Titel == Ruw) {
            // An item without a page of 1 or higher leaves the view where it is, and the search
            // for the title ends here all the same.
            if (Items[I].Pagina > 0) Viewer->ZetPagina(Items[I].Pagina);
            return;
        }
}

// At a bound the click leaves Zoom unchanged: 190 becomes 200, and another click on plus keeps
// 200.
void TPDFReaderDlg::bZoomClick(QToolButton* Knop) {
    if (Knop == bZoomPlus && Zoom < PdfMaxZoom) Zoom += PdfZoomStap;
    else if (Knop == bZoomMin && Zoom > PdfMinZoom) Zoom -= PdfZoomStap;
    else if (Knop == bZoomNormal) Zoom = 100;
    Viewer->ZetZoom(Zoom);
    // A zoom change puts the view back to scrolling.
    KiesModus(true);
}

// Keeps the two buttons, Tool and the viewer's selection mode in step; change the mode through
// here rather than setting one of them alone.
void TPDFReaderDlg::KiesModus(bool Scrollen) {
    sbScroll->setChecked(Scrollen);
    sbTextSelect->setChecked(!Scrollen);
    Tool = Scrollen ? ToolScrollen : ToolSelecteren;
    Viewer->ZetSelecteren(!Scrollen);
}

// Continues one hit after the last one found. If that was index 1 on page 3 and the page has two
// hits, the search starts at index 2, finds none there and goes on at index 0 of page 4. It does
// not wrap round: past the last page it returns false and leaves the stored position as it was.
bool TPDFReaderDlg::Zoek(bool VanafBegin) {
    const QString Tekst = vq::qs(LaatsteZoektekst);
    const int N = document_->AantalPaginas();
    int Pagina = VanafBegin ? 1 : std::max(1, zoekPagina_);
    int Index = VanafBegin ? 0 : zoekIndex_ + 1;
    for (; Pagina <= N; ++Pagina, Index = 0) {
        std::vector<QRectF> Treffers = document_->Zoek(Pagina, Tekst);
        if (Index < static_cast<int>(Treffers.size())) {
            zoekPagina_ = Pagina;
            zoekIndex_ = Index;
            Viewer->ZetPagina(Pagina);
            Viewer->ZetMarkeringen({Treffers[static_cast<std::size_t>(Index)]});
            return true;
        }
    }
    return false;
}

void TPDFReaderDlg::sbZoekenClick() {
    const AnsiString Tekst = rt::trim(vq::ansi(edZoeken->text()));
    edZoeken->setText(vq::qs(Tekst));
    if (Tekst.empty()) return;
    // Showing a hit can change the page, and PaginaGewijzigd would then clear LaatsteZoektekst.
    // Without this flag the next click would count as a new text and start at page 1 again.
    AanHetZoeken = true;
    // Qt stacks override cursors, so this needs exactly one restoreOverrideCursor below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A different text starts at page 1, the same text goes to its next hit. After the user has
    // changed page the stored text is empty, so the same words also start from the beginning.
    if (Tekst != LaatsteZoektekst) {
        LaatsteZoektekst = Tekst;
        Zoek(true);
    } else {
        Zoek(false);
    }
    QApplication::restoreOverrideCursor();
    AanHetZoeken = false;
}

// Runs for page changes reported by the viewer and is also called directly by OpenDocument and the
// two history buttons. A page change outside a search ends that search.
void TPDFReaderDlg::PaginaGewijzigd() {
    // 1
    if (!AanHetZoeken) LaatsteZoektekst.clear();
    const int Aantal = static_cast<int>(Historie.size());
    // 2
    if (InHistorie) {
        // During a history move only the buttons are updated. In the history 1, 5, 9 both are on
        // at position 1, and at position 0 only the next button is.
        sbBefore->setEnabled(HistoriePositie > 0);
        sbNext->setEnabled(HistoriePositie < Aantal - 1);
        return;
    }
    // 3
    sbNext->setEnabled(false);
    // Tested before the new page is added: for the first page the history is still empty and the
    // button stays off, for the second there is a page to go back to.
    sbBefore->setEnabled(!Historie.empty());
    const int Huidig = Viewer->HuidigePagina();
    if (!Historie.empty() && Historie.back() == Huidig) return;
    // A new page drops what lay ahead of the current position. With history 1, 5, 9 at position 0,
    // going to page 7 leaves 1, 7 with position 1.
    if (HistoriePositie >= 0)
        while (HistoriePositie + 1 < static_cast<int>(Historie.size())) Historie.pop_back();
    Historie.push_back(Huidig);
    HistoriePositie = static_cast<int>(Historie.size()) - 1;
}

// InHistorie must be on while the page is set, or the move would be recorded as a new visit.
// PaginaGewijzigd is also called directly, so the buttons are right even if the viewer reports no
// change.
void TPDFReaderDlg::sbBeforeClick() {
    if (Historie.empty()) return;
    InHistorie = true;
    HistoriePositie = std::max(0, HistoriePositie - 1);
    Viewer->ZetPagina(Historie[static_cast<std::size_t>(HistoriePositie)]);
    PaginaGewijzigd();
    InHistorie = false;
}

void TPDFReaderDlg::sbNextClick() {
    // An empty history has no last entry: the minimum below would be -1 and index outside the
    // vector.
    if (Historie.empty()) return;
    InHistorie = true;
    HistoriePositie = std::min(static_cast<int>(Historie.size()) - 1, HistoriePositie + 1);
    Viewer->ZetPagina(Historie[static_cast<std::size_t>(HistoriePositie)]);
    PaginaGewijzigd();
    InHistorie = false;
}

void TPDFReaderDlg::KopieerTekst() {
    const QString Tekst = Viewer->GeselecteerdeTekst();
    if (Tekst.isEmpty()) return;
    QApplication::clipboard()->setText(Tekst);
    QApplication::clipboard()->setText(QApplication::clipboard()->text() + vq::qs(AlmanakCopyright(DataNaam)));
}

// Prints the chosen pages as images, one by one. Nothing happens without a loaded document or when
// the dialog is cancelled; an empty page choice or a printer that does not start is raised as an
// exception.
void TPDFReaderDlg::sbAfdrukkenClick() {
    if (!document_->Geladen()) return;
    std::unique_ptr<QPrinter> Printer = vq::printer::open(vq::ansi(windowTitle()));
    const int Aantal = document_->AantalPaginas();
    if (!vq::printer::printDialog(*Printer, this, Aantal)) return;
    const std::vector<int> Paginas = vq::printer::chosenPages(*Printer, Aantal);
    if (Paginas.empty()) throw std::runtime_error("Er is geen pagina om af te drukken.");
    QPainter Pagina;
    if (!Pagina.begin(Printer.get())) throw std::runtime_error("Fout bij Afdrukken");
    const int PrinterDpi = std::max(1, Printer->resolution());
    // The page is drawn at a capped resolution to limit the size of its image and is enlarged
    // below to the printer's own. With a cap of 300 and a printer of 600, the image is scaled by
    // 2.
    const int Dpi = PdfAfdrukDpi(PrinterDpi);
    const int Totaal = static_cast<int>(Paginas.size());
    for (int I = 0; I < Totaal; ++I) {
        StatusPaneel2->setText(QString::asprintf("Printing %d of %d", I + 1, Totaal));
        // Lets the status text be painted while this loop keeps the window's thread busy.
        vq::processMessages();
        // Starting the painter already opens the first page, so a newPage there would put out a
        // blank sheet.
        if (I > 0) Printer->newPage();
        const QImage Beeld = document_->TekenPagina(Paginas[static_cast<std::size_t>(I)], Dpi);
        // The page at its own size in the printer's pixels, within the printable area.
        const QRect Vlak = Pagina.viewport();
        // The cast keeps the fraction: 600 over 400 must give 1.5, where whole numbers would give
        // 1.
        QSize Maat = Beeld.size() * (static_cast<double>(PrinterDpi) / Dpi);
        // Shrinks a page that is too wide or too high, keeping its proportions; a smaller one is
        // not enlarged to fill the sheet.
        if (Maat.width() > Vlak.width() || Maat.height() > Vlak.height()) Maat.scale(Vlak.size(), Qt::KeepAspectRatio);
        Pagina.drawImage(QRect(QPoint(0, 0), Maat), Beeld);
    }
    Pagina.end();
    StatusPaneel2->clear();
}

// The lower bound of 1 matters because the print loop divides by this value.
int PdfAfdrukDpi(int PrinterDpi) { return std::clamp(PrinterDpi, 1, PdfAfdrukMaxDpi); }

void TPDFReaderDlg::ViewerToets(char Teken) {
    switch (Teken) {
        case 't': case 'T': KiesModus(false); break;
        // KiesModus sets Tool to ToolScrollen, so the special tool has to be assigned after it,
        // here and in the next case.
        case 'z': case 'Z': KiesModus(true); Tool = ToolZoomScrollen; break;
        case 'g': case 'G': KiesModus(true); Tool = ToolGrijpScrollen; break;
        default: break;
    }
}

void TPDFReaderDlg::WijzigLetter(int Stap) {
    QFont F = TreeView1->font();
    // The tree starts at 8 points, the lower bound, so making the letter smaller has no effect
    // until it has been enlarged.
    F.setPointSize(std::clamp(F.pointSize() + Stap, 8, 20));
    TreeView1->setFont(F);
}

void TPDFReaderDlg::PopupMenu1Popup() {
    // The zoom and grab tools pass the first test too; for those the selection decides.
    Kopie1->setEnabled(Tool != ToolScrollen && !Viewer->GeselecteerdeTekst().isEmpty());
}

void TPDFReaderDlg::keyDown(vq::KeyInfo& K) {
    // Keys without Ctrl go on unchanged to the control with the focus. Letters are compared as key
    // codes, which are the capitals, so Shift makes no difference.
    if (!(K.shift & vq::shift::Ctrl)) return;
    switch (K.key) {
        case 'C': KopieerTekst(); break;
        case 'G': WijzigLetter(1); break;
        case 'K': WijzigLetter(-1); break;
        case 'H': KiesModus(true); break;
        case 'T': KiesModus(false); break;
        default: break;
    }
    K.key = 0;
}
