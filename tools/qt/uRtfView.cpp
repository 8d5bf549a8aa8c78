/*
 * Shows RTF documents in a tabbed window where they are edited, searched, printed and saved as RTF
 * or PDF. ToonRtfDocumenten is the way in: it sets read-only marks, builds a TRTFView over the
 * TWinRtf list and then runs the window or uses it just to print. The document, editor and tab of
 * one index belong together, so adding or removing one means doing it for the other two. Commands
 * ask HuidigeEditor for their target at the moment of use. Character formatting goes through
 * Opmaak, and cursor moves refresh bars and status through RTFXYPosChanged.
 */
#include "tools/qt/uRtfView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <tuple>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QMenuBar>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QPrinter>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <exception>
#include <filesystem>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "print/VitPdfWriter.h"
#include "returndata/Opslaggebieden.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/Canvas.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfEditor.h"
#include "platform/rtf/RtfPrinter.h"
#include "platform/rtf/RtfRuler.h"

// Asks what to print; the caller runs it modally and then reads Keuze(). The order of the texts is
// the meaning of the number: 0 is the current page, 1 the document, 2 all documents, and
// StartPrintenClick relies on those values. Inserting a choice in between shifts them.
TdlgAfdrukken::TdlgAfdrukken(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Afdrukken");
    auto* layout = new QVBoxLayout(this);
    auto* groep = new QGroupBox("Afdrukken van", this);
    auto* keuzes = new QVBoxLayout(groep);
    for (const char* tekst : {"Huidige pagina", "Document", "Alle documenten"}) {
        keuzes_.push_back(new QRadioButton(tekst, groep));
        keuzes->addWidget(keuzes_.back());
    }
    keuzes_[0]->setChecked(true);
    layout->addWidget(groep);
    auto* knoppen = new QDialogButtonBox(this);
    knoppen->addButton(QDialogButtonBox::Ok);
    knoppen->addButton("Annuleren", QDialogButtonBox::RejectRole);
    // ActionRole keeps this button apart from accepted and rejected, so the printer settings can
    // be opened and closed while the choice of pages stays on screen.
    QPushButton* instellingen = knoppen->addButton("Printer instellingen", QDialogButtonBox::ActionRole);
    connect(instellingen, &QPushButton::clicked, this, [this] { vq::printer::setupDialog(this); });
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoppen);
}

// Gives the index of the checked button, and 0 (the current page) if none is checked.
int TdlgAfdrukken::Keuze() const {
    for (size_t i = 0; i < keuzes_.size(); ++i)
        if (keuzes_[i]->isChecked()) return static_cast<int>(i);
    return 0;
}

// The buttons share one parent, so Qt unchecks the others when one is checked. An index outside
// the list makes at() throw std::out_of_range.
void TdlgAfdrukken::ZetKeuze(int Keuze) { keuzes_.at(static_cast<size_t>(Keuze))->setChecked(true); }

// GeefEditor stores an object of this type in the document's Editor, so a document can switch its
// open editor to read-only without knowing the window.
void TRtfViewEditor::ZetAlleenLezen(bool AlleenLezen) { editor_.setReadOnly(AlleenLezen); }

namespace {

// A face chosen by its family here: the text shows in that family, and is written as the Windows face it
// stands in for ("Liberation Sans" as "Arial"), so that a reader elsewhere has it.
QTextCharFormat RtfViewLettertype(const QString& Familie) {
    const std::string lettertype = vq::windowsFace(Familie);
    QTextCharFormat f;
    // The family itself is used when it is installed and is its own Windows face. Otherwise
    // mappedFamily looks up a family for the face, so "Liberation Sans" is shown by whatever
    // "Arial" maps to.
    f.setFontFamilies({QFontDatabase::hasFamily(Familie) && lettertype == vq::ansi(Familie) ? Familie : vq::mappedFamily(lettertype)});
    // The face is kept in a property of its own, apart from the family that draws the text.
    // ToonOpmaak reads it back to fill the font box.
    f.setProperty(rtf::FontName, QString::fromStdString(rt::cp1252::toUtf8(lettertype)));
    return f;
}

// A document printed without its last pages says so, in the words of the warning that opened it cut.
// What a printout lacks: pages beyond the printer's bound, and pictures shown with fewer pixels than the
// printer gives them.
void RtfViewMeldWeggelaten(const std::string& Titel, int Weggelaten, const rtf::RtfDocument& Document, const QPrinter& Printer) {
    std::string grenzen;
    // The resolution is in dots per inch and a point is 1/72 inch, so this is the number of
    // printer pixels per point: 600 dpi gives about 8.3. Dividing by 72.0 keeps the fraction,
    // which a whole-number division would drop.
    if (const std::string verkleind = Document.reductionNote(Printer.resolution() / 72.0); !verkleind.empty())
        grenzen += "\r\n- " + verkleind;
    if (Weggelaten > 0) grenzen += "\r\n- " + rtf::RtfPrinter::pagesLeftOut();
    // Nothing lacking means no message, so callers can pass every print result through here
    // without testing it first.
    if (grenzen.empty()) return;
    ToonMelding("Het document \"" + Titel + "\" gaat de grenzen van een brief te buiten:" + grenzen, mtWarning, mbOK);
}

// The program's own picture of a standard action, for a desktop whose icon theme lacks it: drawn at 32
// pixels in the palette's text colour.
QIcon RtfViewEigenPictogram(const QString& Naam) {
    QPixmap beeld(32, 32);
    // A new QPixmap starts with undefined pixels, so it is cleared before anything is drawn.
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor inkt = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    p.setPen(QPen(inkt, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A sheet of paper whose top right corner is cut off 6 pixels along both edges.
    auto blad = [&](QRectF r) {
        p.drawPolygon(QPolygonF{r.topLeft(), QPointF(r.right() - 6, r.top()), QPointF(r.right(), r.top() + 6), r.bottomRight(), r.bottomLeft()});
    };
    // A magnifying glass: a circle around m with a handle to the lower right. The handle starts at
    // 0.7 times the radius in x and y, which is about on the circle itself. With m at 13 and a
    // radius of 8 it ends at 27.4, still inside the 32 pixels.
    auto loep = [&](QPointF m, double straal) {
        p.drawEllipse(m, straal, straal);
        p.drawLine(m + QPointF(straal * 0.7, straal * 0.7), m + QPointF(straal * 1.8, straal * 1.8));
    };
    // Lines of text, one per length, at y = 7, 13, 19 and so on. A nonzero Links lets them end at
    // x = 28, otherwise a nonzero Rechts lets them start at x = 4, and with both zero they are
    // centred on x = 16. A length of 16 thus runs from 12 to 28, from 4 to 20 or from 8 to 24.
    auto regels = [&](int Links, int Rechts, const std::vector<int>& Lengte) {
        for (size_t i = 0; i < Lengte.size(); ++i) {
            const double y = 7 + 6 * static_cast<double>(i);
            const double l = Links ? 28 - Lengte[i] : (Rechts ? 4 : 16 - Lengte[i] / 2.0);
            p.drawLine(QPointF(Links ? l : l, y), QPointF(l + Lengte[i], y));
        }
    };
    auto letter = [&](const QString& Tekst, bool Vet, bool Cursief, bool Onder, bool Door) {
        QFont f("DejaVu Sans");
        f.setPixelSize(22);
        f.setBold(Vet);
        f.setItalic(Cursief);
        f.setUnderline(Onder);
        f.setStrikeOut(Door);
        p.setFont(f);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, Tekst);
    };
    // A name that none of the branches knows leaves the picture fully transparent, so an entry
    // added to kRtfViewIconen needs a branch here for desktops whose theme lacks it.
    if (Naam == "document-new") blad(QRectF(7, 3, 18, 26));
    else if (Naam == "document-open") {
        p.drawPolygon(QPolygonF{QPointF(3, 8), QPointF(12, 8), QPointF(15, 11), QPointF(29, 11), QPointF(29, 26), QPointF(3, 26)});
    } else if (Naam == "document-save") {
        p.drawRect(QRectF(4, 4, 24, 24));
        p.drawRect(QRectF(9, 4, 14, 8));
        p.drawRect(QRectF(8, 18, 16, 10));
    } else if (Naam == "document-close") {
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
    } else if (Naam == "document-print") {
        p.drawRect(QRectF(9, 4, 14, 8));
        p.drawRect(QRectF(3, 12, 26, 11));
        p.drawRect(QRectF(9, 19, 14, 9));
    } else if (Naam == "document-print-preview") {
        blad(QRectF(4, 3, 18, 26));
        loep(QPointF(18, 17), 5);
    } else if (Naam == "edit-copy") {
        p.drawRect(QRectF(4, 4, 15, 19));
        p.drawRect(QRectF(13, 10, 15, 19));
    } else if (Naam == "edit-cut") {
        p.drawEllipse(QPointF(10, 24), 4, 4);
        p.drawEllipse(QPointF(22, 24), 4, 4);
        p.drawLine(QPointF(12, 20), QPointF(22, 4));
        p.drawLine(QPointF(20, 20), QPointF(10, 4));
    } else if (Naam == "edit-paste") {
        p.drawRect(QRectF(6, 6, 20, 23));
        p.drawRect(QRectF(11, 3, 10, 6));
    } else if (Naam == "format-text-bold") letter("B", true, false, false, false);
    else if (Naam == "format-text-italic") letter("I", false, true, false, false);
    else if (Naam == "format-text-underline") letter("U", false, false, true, false);
    else if (Naam == "format-text-strikethrough") letter("S", false, false, false, true);
    else if (Naam == "format-justify-left") regels(0, 1, {24, 16, 24, 12});
    else if (Naam == "format-justify-right") regels(1, 0, {24, 16, 24, 12});
    else if (Naam == "format-justify-center") regels(0, 0, {24, 14, 20, 10});
    else if (Naam == "format-justify-fill") regels(0, 0, {24, 24, 24, 24});
    else if (Naam == "zoom-in" || Naam == "zoom-out") {
        loep(QPointF(13, 13), 8);
        p.drawLine(QPointF(9, 13), QPointF(17, 13));
        if (Naam == "zoom-in") p.drawLine(QPointF(13, 9), QPointF(13, 17));
    } else if (Naam == "go-next" || Naam == "go-previous") {
        // The sign mirrors one drawing around x = 16. With 1 the shaft runs from 6 to 26 and the
        // head points right at 26; with -1 it runs from 26 to 6 and the head points left at 6.
        const double r = Naam == "go-next" ? 1 : -1;
        p.drawLine(QPointF(16 - 10 * r, 16), QPointF(16 + 10 * r, 16));
        p.drawPolyline(QPolygonF{QPointF(16 + 2 * r, 8), QPointF(16 + 10 * r, 16), QPointF(16 + 2 * r, 24)});
    } else if (Naam == "edit-select-all") {
        p.setPen(QPen(inkt, 2, Qt::DashLine));
        p.drawRect(QRectF(4, 4, 24, 24));
    } else if (Naam == "edit-find") loep(QPointF(13, 13), 8);
    else if (Naam == "help-contents") {
        p.drawEllipse(QPointF(16, 16), 13, 13);
        letter("?", true, false, false, false);
    } else if (Naam == "insert-table") {
        p.drawRect(QRectF(4, 6, 24, 20));
        p.drawLine(QPointF(4, 13), QPointF(28, 13));
        p.drawLine(QPointF(4, 19), QPointF(28, 19));
        p.drawLine(QPointF(12, 6), QPointF(12, 26));
        p.drawLine(QPointF(20, 6), QPointF(20, 26));
    } else if (Naam == "format-list-unordered" || Naam == "format-list-ordered") {
        for (int i = 0; i < 3; ++i) {
            const double y = 8 + 8 * i;
            if (Naam == "format-list-unordered") p.drawEllipse(QPointF(6, y), 1.5, 1.5);
            else p.drawLine(QPointF(6, y - 3), QPointF(6, y + 3));
            p.drawLine(QPointF(12, y), QPointF(28, y));
        }
    } else if (Naam == "format-indent-more" || Naam == "format-indent-less") {
        // Lines of 16 pixels ending at x = 28 start at x = 12, which leaves the left side free for
        // the arrowhead. Its tip lies at x = 12 for a deeper level and at x = 4 for a higher one.
        regels(1, 0, {16, 16, 16, 16});
        const double r = Naam == "format-indent-more" ? 1 : -1;
        p.drawPolyline(QPolygonF{QPointF(8 - 4 * r, 11), QPointF(8 + 4 * r, 16), QPointF(8 - 4 * r, 21)});
    }
    // Painting ends here, because p would otherwise still be active on the pixmap while the icon
    // is made from it.
    p.end();
    return QIcon(beeld);
}

// The tool bars' buttons (by their hint) and the freedesktop icon theme's standard actions they show;
// the program's own picture where the theme has none.
struct RtfViewIcoon {
    // The hint must equal the button's tool tip character for character, since Knop compares the
    // two. The space at the end of "Afdrukken " is part of it and stands in MaakWerkbalken as
    // well; changing it in one place costs the button its icon.
    const char* hint;
    const char* thema;
};
constexpr RtfViewIcoon kRtfViewIconen[] = {
    {"Nieuw", "document-new"}, {"Openen", "document-open"}, {"Opslaan", "document-save"},
    {"Sluit huidige document", "document-close"}, {"Afdrukken ", "document-print"},
    {"Afdrukvoorbeeld", "document-print-preview"}, {"Kopieren", "edit-copy"}, {"Knippen", "edit-cut"},
    {"Plak", "edit-paste"}, {"Vet", "format-text-bold"}, {"Cursief", "format-text-italic"},
    {"Onderstrepen", "format-text-underline"}, {"Links uitlijnen", "format-justify-left"},
    {"Rechts uitlijnen", "format-justify-right"}, {"Uitvullen", "format-justify-fill"},
    {"Centeren", "format-justify-center"}, {"Help", "help-contents"}, {"Doorhalen", "format-text-strikethrough"},
    {"Inzoomen", "zoom-in"}, {"Uitzoomen", "zoom-out"}, {"Volgende pagina", "go-next"},
    {"Vorige pagina", "go-previous"}, {"Alles selecteren", "edit-select-all"}, {"Tabel invoegen", "insert-table"},
    {"Opsommingstekens", "format-list-unordered"}, {"Nummering", "format-list-ordered"},
    {"Volgend niveau", "format-indent-more"}, {"Vorig niveau", "format-indent-less"}, {"Zoek", "edit-find"},
};

// The folder the window's dialogs start in: that of the first document with a file in a folder (the letters
// or texts folder the documents were chosen in, or where the printed parts went), else the texts storage
// area, else the process's current folder. On Windows the dialog that chose the documents made their folder
// the current one; the file dialogs here leave the current folder alone, which is the folder the program
// was started from.
std::string RtfViewBeginMap(TWinRtf& Documenten) {
    for (int I = 0; I < Documenten.AantalDocumenten(); ++I) {
        // A name without a folder, such as the "Naamloos.rtf" of a new document, has no parent
        // path and is passed over, as is a folder that no longer exists.
        const std::filesystem::path Pad(Documenten.Document(I).Bestandsnaam);
        if (Pad.has_parent_path() && rt::files::directoryExists(Pad.parent_path().string()))
            return MetBackslash(Pad.parent_path().string());
    }
    if (!Dir_Teksten.empty() && rt::files::directoryExists(Dir_Teksten)) return MetBackslash(Dir_Teksten);
    return MetBackslash(GetHuidigeMap());
}

}  // namespace

QIcon RtfViewPictogram(const char* Thema) {
    const QString naam = QString::fromLatin1(Thema);
    // The program's own picture is an argument of fromTheme, so it is drawn on each call, also
    // when the theme has the icon.
    return QIcon::fromTheme(naam, RtfViewEigenPictogram(naam));
}

// The title comes first, then the file name without its last extension, then a fixed text, so a
// tab is not left blank. An untitled "brief.v2.rtf" shows as "brief.v2". Besides the tabs, print
// jobs and messages use this name too.
std::string RtfViewTabTitel(const TRTFDocInfo& Document) {
    if (!Document.Titel.empty()) return Document.Titel;
    const std::string naam = std::filesystem::path(Document.Bestandsnaam).stem().string();
    return naam.empty() ? std::string("nieuwe tekst") : naam;
}

// Builds the widgets first, then an editor and a tab per document, then the menu and bars, and
// selects a document last. MaakMenu needs the bars, the header editor and the editors to be there,
// and TabSet1Change needs the ruler and the stack.
TRTFView::TRTFView(TWinRtf& Documenten, QWidget* parent) : QDialog(parent), documenten_(Documenten) {
    setWindowTitle("Tekstverwerker");
    QFont f("Arial");
    f.setPointSize(8);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    laatsteMap_ = RtfViewBeginMap(Documenten);
    auto* menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    // The bars above the ruler, made with the menu.
    panel2_ = new QToolBar(this);
    bewerkenBalk_ = new QToolBar(this);
    opmaakBalk_ = new QToolBar(this);
    extraBalk_ = new QToolBar(this);
    extraBalk_->hide();
    auto* panel1 = new QHBoxLayout;
    panel1->setSpacing(0);
    for (QToolBar* balk : {panel2_, bewerkenBalk_, opmaakBalk_}) panel1->addWidget(balk);
    panel1->addStretch(1);
    layout->addLayout(panel1);
    layout->addWidget(extraBalk_);
    // The ruler of the editor in use.
    liniaal_ = new rtf::RtfRuler(this);
    layout->addWidget(liniaal_);
    // One header editor for the window, shown instead of the document while its header is edited.
    koptekst_ = new rtf::RtfEditor(this);
    koptekst_->setMinimumHeight(200);
    koptekst_->hide();
    connect(koptekst_, &QTextEdit::cursorPositionChanged, this, [this] {
        // The header editor also moves its cursor while a header is being loaded into it.
        // EditHeader1Click sets the mode after loading, so those moves do not touch the status or
        // the bars.
        if (koptekstModus_) RTFXYPosChanged();
    });
    // The header editor and the stack of documents have the same stretch in the layout. As one is
    // hidden while the other shows, the visible one takes the whole space.
    layout->addWidget(koptekst_, 1);
    stapel_ = new QStackedWidget(this);
    layout->addWidget(stapel_, 1);
    tabs_ = new QTabBar(this);
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    layout->addWidget(tabs_);
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    // RTFXYPosChanged fills these by index: 0 the page, 1 the line, 2 the column.
    for (int i = 0; i < 4; ++i) {
        auto* paneel = new QLabel(status);
        paneel->setFixedWidth(50);
        status->addWidget(paneel);
        panelen_.push_back(paneel);
    }
    layout->addWidget(status);
    statusKlok_ = new QTimer(this);
    // The clock runs once per start, and starting it again while it runs begins the 300 ms anew.
    // During steady typing the page and line are therefore worked out after the last key instead
    // of at each one.
    statusKlok_->setSingleShot(true);
    statusKlok_->setInterval(300);
    connect(statusKlok_, &QTimer::timeout, this, [this] {
        // The editor is asked for when the clock runs out, not when it was started, because the
        // tab can have been switched or closed in between.
        rtf::RtfEditor* e = HuidigeEditor();
        if (!e) return;
        panelen_[0]->setText("Pag:" + QString::number(e->cursorPage()));
        panelen_[1]->setText("Reg:" + QString::number(e->cursorLine()));
    });
    const QSize scherm = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize()
                                                          : QSize(800, 500);
    // The window is 800 by 500 at most and shrinks to a smaller screen: 1920 by 1080 gives 800 by
    // 500, while 640 by 480 gives 640 by 480.
    resize(std::min(800, scherm.width()), std::min(500, scherm.height()));

    // Empty documents go before the tabs are made, so that the index of a document is also that of
    // its tab and editor.
    documenten_.VerwijderLegeDocumenten();
    for (int i = 0; i < documenten_.AantalDocumenten(); ++i) {
        TRTFDocInfo& d = documenten_.Document(i);
        GeefEditor(d);
        tabs_->addTab(vq::qs(RtfViewTabTitel(d)));
    }
    // Connected after the tabs are added. The first tab becomes current at once, and TabSet1Change
    // would then run before the menu and bars exist. The call for index 0 below makes up for that
    // signal.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int Index) { TabSet1Change(Index); });
    MaakMenu();
    // The window is not left without a document: an empty list gets a new one, as it does when the
    // last document is closed.
    if (editors_.empty()) NieuwDocument();
    else TabSet1Change(0);
}

// Makes the menu, the popup and, through MaakWerkbalken, the tool bars. The order counts: the
// editors made so far get the popup once it exists, and the bars come after the print actions they
// follow.
void TRTFView::MaakMenu() {
    // Only the commands that are built; the others follow.
    auto* bestand = static_cast<QMenuBar*>(layout()->menuBar())->addMenu("&Bestand");
    bestand->addAction("Nieuw", this, [this] { NieuwDocument(); });
    bestand->addAction("Openen", QKeySequence("Ctrl+O"), this, [this] { OpenDoc1Click(); });
    bestand->addAction("Opslaan", QKeySequence("Ctrl+S"), this, [this] { SaveDoc1Click(false); });
    bestand->addAction("Opslaan als...", this, [this] { SaveDoc1Click(true); });
    bestand->addAction("Bestand invoegen...", this, [this] { Bestandinvoegen1Click(); });
    // This action and the preview action are kept because EditHeader1Click switches them off and
    // EindeKoptekst switches them on again.
    afdrukActie_ = bestand->addAction("Afdrukken...", this, [this] { StartPrintenClick(); });
    voorbeeldActie_ = bestand->addAction("Afdrukvoorbeeld", this, [this] { AfdrukvoorbeeldClick(); });
    bestand->addAction("Sluit document", QKeySequence("Ctrl+F4"), this, [this] { CloseDoc1Click(); });
    bestand->addSeparator();
    bestand->addAction("Afsluiten", this, [this] { close(); });
    auto* bewerken = static_cast<QMenuBar*>(layout()->menuBar())->addMenu("B&ewerken");
    auto* help = static_cast<QMenuBar*>(layout()->menuBar())->addMenu("&Help");
    help->addAction("Help", QKeySequence("F1"), this, [this] { Help2Click(); });
    help->addAction("Info", this, [this] { Info1Click(); });
    // Turns a QTextEdit command into a handler that looks up the editor when it is triggered. One
    // action thus serves each tab and the header editor, also for documents opened later.
    auto opEditor = [this](void (QTextEdit::*Actie)()) {
        return [this, Actie] {
            if (rtf::RtfEditor* e = HuidigeEditor()) (e->*Actie)();
        };
    };
    bewerken->addAction("Knippen", QKeySequence("Ctrl+X"), this, opEditor(&QTextEdit::cut));
    bewerken->addAction("Plakken", QKeySequence("Ctrl+V"), this, opEditor(&QTextEdit::paste));
    bewerken->addAction("Kopi\u00EBren", QKeySequence("Ctrl+C"), this, opEditor(&QTextEdit::copy));
    bewerken->addAction("Ongedaan maken", QKeySequence("Ctrl+Z"), this, opEditor(&QTextEdit::undo));
    bewerken->addAction("Alles selecteren", QKeySequence("Ctrl+A"), this, opEditor(&QTextEdit::selectAll));
    bewerken->addSeparator();
    koptekstActie_ = bewerken->addAction("Koptekst bewerken", this, [this] { EditHeader1Click(); });
    bewerken->addAction("Lettertype...", this, [this] { Lettertype1Click(); });
    bewerken->addAction("Zoeken...", QKeySequence("Ctrl+F"), this, [this] { Zoeken1Click(); });
    bewerken->addAction("Vervangen...", QKeySequence("Ctrl+H"), this, [this] { Vervangen1Click(); });
    popup_ = new QMenu(this);
    popKopieren_ = popup_->addAction("Kopi\u00EBren", QKeySequence("Ctrl+C"), this, opEditor(&QTextEdit::copy));
    popKnippen_ = popup_->addAction("Knippen", QKeySequence("Ctrl+X"), this, opEditor(&QTextEdit::cut));
    popPlakken_ = popup_->addAction("Plakken", QKeySequence("Ctrl+V"), this, opEditor(&QTextEdit::paste));
    popup_->addSeparator();
    popup_->addAction("Alles selecteren", QKeySequence("Ctrl+A"), this, opEditor(&QTextEdit::selectAll));
    popup_->addAction("Ongedaan maken", QKeySequence("Ctrl+Z"), this, opEditor(&QTextEdit::undo));
    // GeefEditor skips the popup as long as there is none, so the editors made in the constructor
    // get it here. Later ones get it in GeefEditor; connecting an editor twice would open the menu
    // twice.
    for (rtf::RtfEditor* editor : editors_) MetPopup(*editor);
    MetPopup(*koptekst_);
    MaakWerkbalken();
    QAction* verborgen = bewerken->addAction("Verborgen tekens");
    verborgenActie_ = verborgen;
    verborgen->setCheckable(true);
    // This action owns the state of the hidden characters, and the bar's button goes through it.
    // Only the current document and the header editor change at once; the other documents take the
    // setting over in TabSet1Change when their tab is chosen.
    connect(verborgen, &QAction::toggled, this, [this](bool Aan) {
        if (verborgenKnop_) verborgenKnop_->setChecked(Aan);
        verborgenTekensAan_ = Aan;
        const int i = HuidigDocument();
        if (i >= 0 && i < static_cast<int>(editors_.size())) editors_[static_cast<size_t>(i)]->setShowHiddenCharacters(Aan);
        koptekst_->setShowHiddenCharacters(Aan);
    });
}

void TRTFView::MetPopup(rtf::RtfEditor& Editor) {
    Editor.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&Editor, &QWidget::customContextMenuRequested, this, [this, e = &Editor](const QPoint& Plek) {
        // The enabled items depend on the selection and the clipboard, so they are set just before
        // the menu opens.
        PopupMenu1Popup();
        // For a scrolling widget Qt gives the position relative to the viewport, not the frame, so
        // the viewport does the conversion to screen coordinates.
        popup_->popup(e->viewport()->mapToGlobal(Plek));
    });
}

void TRTFView::PopupMenu1Popup() {
    rtf::RtfEditor* e = HuidigeEditor();
    const bool selectie = e && e->textCursor().hasSelection();
    popKopieren_->setEnabled(selectie);
    popKnippen_->setEnabled(selectie);
    popPlakken_->setEnabled(vq::hasClipboardText());
}

// Inserts a file at the cursor by loading it into an editor of its own, copying everything there
// and pasting it here. Formatting comes along this way, and the clipboard holds the inserted text
// afterwards.
void TRTFView::Bestandinvoegen1Click() {
    rtf::RtfEditor* doel = HuidigeEditor();
    if (!doel) return;
    vq::FileDialogOptions opties;
    opties.title = "Invoegen bestand";
    opties.filter = "Rich Text File (*.rtf)|*.rtf;*.RTF";
    opties.defaultExt = "rtf";
    opties.initialDir = laatsteMap_;
    opties.fileMustExist = true;
    std::vector<std::string> gekozen;
    if (!vq::openFileDialog(opties, gekozen) || gekozen.empty()) return;
    // Outside the list, so without a tab; a file that cannot be read has said so.
    TRTFDocInfo tijdelijk;
    tijdelijk.LaadUitBestand(gekozen.front());
    if (tijdelijk.ZonderBestand) return;
    {
        rtf::RtfEditor bron;
        bron.loadLines(tijdelijk.Regels);
        bron.selectAll();
        // An empty file has nothing to select and copy() would leave the clipboard alone, so the
        // paste below would insert whatever was copied earlier.
        if (!bron.textCursor().hasSelection()) return;
        bron.copy();
    }
    doel->paste();
}

// Shows the current document as it would be printed. The preview widget asks for the pages through
// paintRequested, and the handler prints into the printer it is handed with the same range, 1 and
// 0, that DrukDocumentAf uses for a whole document.
void TRTFView::AfdrukvoorbeeldClick() {
    rtf::RtfEditor* editor = HuidigeEditor();
    if (!editor || koptekstModus_) return;
    QDialog dialoog(this);
    dialoog.setWindowTitle("Print-Preview");
    auto* layout = new QVBoxLayout(&dialoog);
    QPrinter printer(QPrinter::ScreenResolution);
    auto* voorbeeld = new QPrintPreviewWidget(&printer, &dialoog);
    voorbeeld->setObjectName("Voorbeeld");
    voorbeeld->setZoomMode(QPrintPreviewWidget::CustomZoom);
    voorbeeld->setZoomFactor(1.0);
    connect(voorbeeld, &QPrintPreviewWidget::paintRequested, &dialoog, [editor, this](QPrinter* p) {
        // Caught inside the handler, because Qt does not support exceptions that pass through a
        // signal.
        try {
            editor->print(*p, 1, 0, vq::qs(huidigeTitel_));
        } catch (const std::exception& e) {
            ToonMelding(std::string("Fout bij afdrukken:\r\n") + e.what(), mtWarning, mbOK);
        }
    });
    layout->addWidget(voorbeeld, 1);
    auto* knoppen = new QDialogButtonBox(&dialoog);
    knoppen->addButton("Sluiten", QDialogButtonBox::RejectRole);
    connect(knoppen, &QDialogButtonBox::rejected, &dialoog, &QDialog::reject);
    layout->addWidget(knoppen);
    dialoog.resize(size());
    dialoog.exec();
}

// Opens the font dialog on the look of the text at the cursor and applies only the differences
// between what it opened with and what was chosen. With a selection of mixed sizes, switching just
// to bold leaves each size as it is.
void TRTFView::Lettertype1Click() {
    rtf::RtfEditor* editor = HuidigeEditor();
    if (!editor || editor->isReadOnly()) return;
    const QTextCharFormat huidig = editor->textCursor().charFormat();
    // The dialog opens on the family that shows the text here (a Windows face shows by its stand-in), in
    // the text's own style and size: on a family it does not list it opens on another, in that family's
    // first style.
    const QFont getoond = huidig.font().resolve(editor->document()->defaultFont());
    // Bold counts as a yes or no from QFont::Bold upward, here and in ToonOpmaak. Choosing another
    // weight on the same side of that line is not seen as a change.
    const bool vet = huidig.fontWeight() >= QFont::Bold, cursief = huidig.fontItalic();
    QFont begin(QFontInfo(getoond).family());
    // A format without a size of its own reports 0; the text then shows in the document's default
    // size, so the dialog starts from that.
    begin.setPointSizeF(huidig.fontPointSize() > 0 ? huidig.fontPointSize() : editor->document()->defaultFont().pointSizeF());
    begin.setWeight(vet ? QFont::Bold : QFont::Normal);
    begin.setItalic(cursief);
    begin.setUnderline(huidig.fontUnderline());
    begin.setStrikeOut(huidig.fontStrikeOut());
    // Style names differ between families ("Italic", "Oblique"), so the name is found by its
    // properties: the first style whose bold and italic both match the text.
    for (const QString& stijl : QFontDatabase::styles(begin.family()))
        if (QFontDatabase::bold(begin.family(), stijl) == vet && QFontDatabase::italic(begin.family(), stijl) == cursief) {
            begin.setStyleName(stijl);
            break;
        }
    QFontDialog dialoog(begin, this);
    dialoog.setWindowTitle("Lettertype");
    dialoog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialoog.exec() != QDialog::Accepted) return;
    // Only what was changed: OK without a change leaves the text as it was, and a new size leaves each
    // word's own style.
    const QFont f = dialoog.selectedFont();
    QTextCharFormat nieuw;
    if (f.family().compare(begin.family(), Qt::CaseInsensitive) != 0) nieuw.merge(RtfViewLettertype(f.family()));
    // Point sizes are fractions, so a difference of 0.01 or less counts as rounding and not as a
    // new size.
    if (f.pointSizeF() > 0 && std::abs(f.pointSizeF() - begin.pointSizeF()) > 0.01) nieuw.setFontPointSize(f.pointSizeF());
    if ((f.weight() >= QFont::Bold) != vet) nieuw.setFontWeight(vet ? QFont::Normal : QFont::Bold);
    if (f.italic() != cursief) nieuw.setFontItalic(f.italic());
    if (f.underline() != begin.underline()) nieuw.setFontUnderline(f.underline());
    if (f.strikeOut() != begin.strikeOut()) nieuw.setFontStrikeOut(f.strikeOut());
    if (nieuw.properties().isEmpty()) return;
    // Through the bar's own road: the font and size boxes and the style buttons show the new format.
    Opmaak(nieuw);
}

void TRTFView::Zoeken1Click() {
    if (rtf::RtfEditor* editor = HuidigeEditor()) {
        TRtfViewZoeken dialoog(*editor, false, this);
        dialoog.exec();
    }
}

// Read-only text is refused here, since the replace methods of the dialog do not test for it
// themselves.
void TRTFView::Vervangen1Click() {
    rtf::RtfEditor* editor = HuidigeEditor();
    if (!editor || editor->isReadOnly()) return;
    TRtfViewZoeken dialoog(*editor, true, this);
    dialoog.exec();
}

void TRTFView::Help2Click() {
    if (vq::helpFile().empty()) ToonMelding("Geen hulp beschikbaar", mtInformation, mbOK);
    else vq::helpJump("Tekstverwerker");
}

void TRTFView::Info1Click() {
    ToonMelding("Tekstverwerker\r\n\r\nBewerkt brieven, eigen teksten en afdrukken in RTF, slaat ze op als RTF of PDF "
                "en drukt ze af.",
                mtInformation, mbOK);
}

// One dialog for finding and for replacing. The replace field and its two buttons exist only when
// Vervangen is set, so Vervang and AllesVervangen may be called only on a dialog made that way.
// The search field starts with the editor's selected text.
TRtfViewZoeken::TRtfViewZoeken(rtf::RtfEditor& Editor, bool Vervangen, QWidget* parent)
    : QDialog(parent), editor_(Editor) {
    setWindowTitle(Vervangen ? "Vervangen" : "Zoeken");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel("Zoeken naar:", this), 0, 0);
    zoek_ = new QLineEdit(this);
    zoek_->setText(Editor.textCursor().selectedText());
    layout->addWidget(zoek_, 0, 1);
    if (Vervangen) {
        layout->addWidget(new QLabel("Vervangen door:", this), 1, 0);
        vervang_ = new QLineEdit(this);
        layout->addWidget(vervang_, 1, 1);
    }
    hoofdletters_ = new QCheckBox("Identieke hoofdletters/kleine letters", this);
    layout->addWidget(hoofdletters_, 2, 0, 1, 2);
    auto* knoppen = new QDialogButtonBox(Qt::Vertical, this);
    QPushButton* volgende = knoppen->addButton("Volgende zoeken", QDialogButtonBox::ActionRole);
    volgende->setDefault(true);
    connect(volgende, &QPushButton::clicked, this, [this] { VolgendeZoeken(); });
    if (Vervangen) {
        connect(knoppen->addButton("Vervangen", QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
                [this] { Vervang(); });
        connect(knoppen->addButton("Alles vervangen", QDialogButtonBox::ActionRole), &QPushButton::clicked, this,
                [this] { AllesVervangen(); });
    }
    knoppen->addButton("Annuleren", QDialogButtonBox::RejectRole);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoppen, 0, 2, 3, 1);
}

QTextDocument::FindFlags TRtfViewZoeken::Vlaggen() const {
    return hoofdletters_->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
}

// Searches from the editor's cursor to the end and selects the match. A search from a selection
// starts after it, so pressing the button again moves on to the next match. It does not wrap
// round: past the last match it reports that nothing was found and leaves the cursor where it was.
bool TRtfViewZoeken::VolgendeZoeken() {
    const QString tekst = zoek_->text();
    if (tekst.isEmpty()) return false;
    const QTextCursor gevonden = editor_.document()->find(tekst, editor_.textCursor(), Vlaggen());
    if (gevonden.isNull()) {
        ToonMelding("\"" + vq::ansi(tekst) + "\" is niet gevonden.", mtInformation, mbOK);
        return false;
    }
    editor_.setTextCursor(gevonden);
    return true;
}

// Replaces the selection only if it is the text searched for, then goes on to the next match. With
// nothing selected the first press thus only finds, and the second replaces what was found. The
// comparison follows the same upper and lower case box as the search.
bool TRtfViewZoeken::Vervang() {
    QTextCursor c = editor_.textCursor();
    const Qt::CaseSensitivity hoofd = hoofdletters_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (c.hasSelection() && c.selectedText().compare(zoek_->text(), hoofd) == 0) c.insertText(vervang_->text());
    return VolgendeZoeken();
}

// Replaces from the start of the document, wherever the cursor is, and returns the number of
// replacements. An empty search text returns 0 without a message.
int TRtfViewZoeken::AllesVervangen() {
    const QString tekst = zoek_->text();
    if (tekst.isEmpty()) return 0;
    int aantal = 0;
    QTextCursor c(editor_.document());
    // The edit block belongs to the document, so the inserts made through the other cursor fall
    // inside it, and one undo takes them all back.
    c.beginEditBlock();
    for (QTextCursor g = editor_.document()->find(tekst, 0, Vlaggen()); !g.isNull();
         g = editor_.document()->find(tekst, g, Vlaggen())) {
        // After the insert the cursor stands behind the new text and the next search starts there.
        // Replacing "a" by "aa" therefore ends, since the inserted letters are not searched again.
        g.insertText(vervang_->text());
        ++aantal;
    }
    c.endEditBlock();
    ToonMelding(std::to_string(aantal) + " keer vervangen.", mtInformation, mbOK);
    return aantal;
}

// Fills the four bars and gives the buttons their icons. ToonTitel disables the edit and format
// bars for a read-only document but leaves the extra bar on, so the handlers there that change
// text test isReadOnly themselves or go through Opmaak, which does.
void TRTFView::MaakWerkbalken() {
    // The hint is more than a tool tip: Knop finds a button by it, and the icons are handed out
    // that way.
    auto knop = [this](QToolBar* Balk, const QString& Tekst, const QString& Hint, auto Werk) {
        QAction* a = Balk->addAction(Tekst, this, Werk);
        a->setToolTip(Hint);
        return a;
    };
    auto opEditor = [this](void (QTextEdit::*Actie)()) {
        return [this, Actie] {
            if (rtf::RtfEditor* e = HuidigeEditor()) (e->*Actie)();
        };
    };
    knop(panel2_, "N", "Nieuw", [this] { NieuwDocument(); });
    knop(panel2_, "O", "Openen", [this] { OpenDoc1Click(); });
    knop(panel2_, "S", "Opslaan", [this] { SaveDoc1Click(false); });
    knop(panel2_, "X", "Sluit huidige document", [this] { CloseDoc1Click(); });
    QAction* afdrukken = knop(panel2_, "P", "Afdrukken ", [this] { StartPrintenClick(); });
    QAction* voorbeeld = knop(panel2_, "V", "Afdrukvoorbeeld", [this] { AfdrukvoorbeeldClick(); });
    // The buttons follow their menu items' state (off while the header is edited).
    connect(afdrukActie_, &QAction::enabledChanged, afdrukken, &QAction::setEnabled);
    connect(voorbeeldActie_, &QAction::enabledChanged, voorbeeld, &QAction::setEnabled);
    koptekstKnop_ = knop(panel2_, "K", "Kopteksten bewerken", [this] { EditHeader1Click(); });
    koptekstKnop_->setCheckable(true);
    verborgenKnop_ = knop(panel2_, "\u00B6", "Onzichtbare tekens laten zien", [this] {
        // The button changes the menu action and not the setting itself; the action's handler then
        // sets the button, so the two stay equal whichever was used.
        verborgenActie_->setChecked(!verborgenTekensAan_);
    });
    verborgenKnop_->setCheckable(true);

    knop(bewerkenBalk_, "Kop", "Kopieren", opEditor(&QTextEdit::copy));
    knop(bewerkenBalk_, "Kn", "Knippen", opEditor(&QTextEdit::cut));
    knop(bewerkenBalk_, "Pl", "Plak", opEditor(&QTextEdit::paste));

    lettertypen_ = new QFontComboBox(opmaakBalk_);
    lettertypen_->setToolTip("Lettertype");
    lettertypen_->setWritingSystem(QFontDatabase::Latin);
    opmaakBalk_->addWidget(lettertypen_);
    // The box shows and writes the document's face ("Arial"), not the one that stands in for it here
    // ("Liberation Sans"): a reader elsewhere has the first.
    connect(lettertypen_, &QFontComboBox::textActivated, this, [this](const QString& Familie) {
        const QTextCharFormat f = RtfViewLettertype(Familie);
        Opmaak(f);
        // The box holds the family just picked, so the face that was written replaces it, also
        // when Opmaak did nothing because the text is read-only.
        lettertypen_->setEditText(f.stringProperty(rtf::FontName));
    });
    punten_ = new QComboBox(opmaakBalk_);
    punten_->setToolTip("Punten");
    punten_->setEditable(true);
    for (int p : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) punten_->addItem(QString::number(p));
    opmaakBalk_->addWidget(punten_);
    connect(punten_, &QComboBox::textActivated, this, [this](const QString& Tekst) {
        bool goed = false;
        const double p = Tekst.toDouble(&goed);
        if (!goed || p <= 0) return;
        QTextCharFormat f;
        f.setFontPointSize(p);
        Opmaak(f);
    });
    // A checkable action has already changed state when its handler runs, so isChecked() gives the
    // wanted state and not the old one. ToonOpmaak uses setChecked, which does not trigger the
    // handler, so showing a format does not apply it again.
    vet_ = knop(opmaakBalk_, "V", "Vet", [this] {
        QTextCharFormat f;
        f.setFontWeight(vet_->isChecked() ? QFont::Bold : QFont::Normal);
        Opmaak(f);
    });
    cursief_ = knop(opmaakBalk_, "C", "Cursief", [this] {
        QTextCharFormat f;
        f.setFontItalic(cursief_->isChecked());
        Opmaak(f);
    });
    onderstrepen_ = knop(opmaakBalk_, "O", "Onderstrepen", [this] {
        QTextCharFormat f;
        f.setFontUnderline(onderstrepen_->isChecked());
        Opmaak(f);
    });
    for (QAction* a : {vet_, cursief_, onderstrepen_}) a->setCheckable(true);
    struct Uitlijning {
        const char* tekst;
        const char* hint;
        Qt::Alignment waarde;
    };
    // Alignment belongs to the paragraph and not to the characters, so it goes straight to the
    // editor instead of through Opmaak. The value is copied into the handler because the list is
    // gone by the time the button is pressed.
    for (const Uitlijning& u : {Uitlijning{"L", "Links uitlijnen", Qt::AlignLeft}, Uitlijning{"R", "Rechts uitlijnen", Qt::AlignRight},
                                Uitlijning{"U", "Uitvullen", Qt::AlignJustify}, Uitlijning{"M", "Centeren", Qt::AlignHCenter}})
        knop(opmaakBalk_, u.tekst, u.hint, [this, waarde = u.waarde] {
            if (rtf::RtfEditor* e = HuidigeEditor(); e && !e->isReadOnly()) e->setAlignment(waarde);
        });
    knop(opmaakBalk_, "?", "Help", [this] { Help2Click(); });
    QAction* overig = knop(opmaakBalk_, "+", "Overige mogelijkheden", [this] {});
    overig->setCheckable(true);
    // The extra bar starts hidden and this button starts unchecked, so the two agree from the
    // beginning.
    connect(overig, &QAction::toggled, extraBalk_, &QWidget::setVisible);

    // Makes a colour button. Alinea colours the background of the selected paragraphs and goes
    // before Achter, which colours the background of the characters; with both false the letters
    // themselves are coloured. A cancelled colour dialog gives an invalid colour and changes
    // nothing.
    auto kleur = [this, knop](QToolBar* Balk, const QString& Tekst, const QString& Hint, bool Alinea, bool Achter) {
        knop(Balk, Tekst, Hint, [this, Alinea, Achter] {
            rtf::RtfEditor* e = HuidigeEditor();
            if (!e || e->isReadOnly()) return;
            const QColor c = QColorDialog::getColor(Qt::black, this, "Kleur");
            if (!c.isValid()) return;
            if (Alinea) {
                QTextBlockFormat b;
                b.setBackground(c);
                e->textCursor().mergeBlockFormat(b);
                return;
            }
            QTextCharFormat f;
            if (Achter) f.setBackground(c);
            else f.setForeground(c);
            Opmaak(f);
        });
    };
    kleur(extraBalk_, "A", "Letterkleuren", false, false);
    kleur(extraBalk_, "Ac", "Achtergrondkleur", false, true);
    kleur(extraBalk_, "P", "Paragraaf markeren", true, false);
    knop(extraBalk_, "S", "Doorhalen", [this] {
        rtf::RtfEditor* e = HuidigeEditor();
        if (!e) return;
        QTextCharFormat f;
        // This button is not checkable, so the new state is the opposite of the format at the
        // cursor.
        f.setFontStrikeOut(!e->currentCharFormat().fontStrikeOut());
        Opmaak(f);
    });
    for (const auto& [tekst, hint, stand] : {std::tuple{"x\u00B2", "Superscript", QTextCharFormat::AlignSuperScript},
                                             std::tuple{"x\u2082", "Subscript", QTextCharFormat::AlignSubScript}})
        knop(extraBalk_, tekst, hint, [this, stand = stand] {
            rtf::RtfEditor* e = HuidigeEditor();
            if (!e) return;
            QTextCharFormat f;
            // Pressing the button of the current position goes back to normal, and pressing the
            // other one switches directly, from superscript to subscript for example.
            f.setVerticalAlignment(e->currentCharFormat().verticalAlignment() == stand ? QTextCharFormat::AlignNormal : stand);
            Opmaak(f);
        });
    // Ten per cent a step, between the editor's bounds; the editor in use only.
    for (const auto& [tekst, hint, stap] : {std::tuple{"+", "Inzoomen", 10}, std::tuple{"-", "Uitzoomen", -10}})
        knop(extraBalk_, tekst, hint, [this, stap = stap] {
            if (rtf::RtfEditor* e = HuidigeEditor()) e->setZoom(e->zoom() + stap);
        });
    knop(extraBalk_, ">", "Volgende pagina", [this] {
        if (rtf::RtfEditor* e = HuidigeEditor()) e->goToPage(e->cursorPage() + 1);
    });
    knop(extraBalk_, "<", "Vorige pagina", [this] {
        if (rtf::RtfEditor* e = HuidigeEditor()) e->goToPage(e->cursorPage() - 1);
    });
    knop(extraBalk_, "Alles", "Alles selecteren", opEditor(&QTextEdit::selectAll));
    // While down, no editor of the window draws its selection; the selection itself stays.
    QAction* verbergSelectie = knop(extraBalk_, "V", "Selectie verbergen", [] {});
    verbergSelectie->setCheckable(true);
    connect(verbergSelectie, &QAction::toggled, this, [this](bool Aan) {
        selectieVerborgen_ = Aan;
        // Editors made later get the setting in TabSet1Change, from selectieVerborgen_.
        for (rtf::RtfEditor* e : editors_) e->setHideSelection(Aan);
        koptekst_->setHideSelection(Aan);
    });
    // Tables: a new one of two rows by three columns over the text's width, with thin cell borders; the
    // row and column of the cursor selected, a row added below it or the row removed.
    knop(extraBalk_, "T", "Tabel invoegen", [this] {
        rtf::RtfEditor* e = HuidigeEditor();
        if (!e || e->isReadOnly()) return;
        const rtf::PageSetup& p = e->rtfDocument().page;
        // RTF measures pages in twips, 20 to a point. A width of 11906 with margins of 1440 on
        // both sides leaves 9026 twips, or 451.3 points, and so about 150.4 points for each of the
        // three columns.
        const double breedte = (p.paperWidth - p.marginLeft - p.marginRight) / 20.0;
        QTextTableFormat f;
        f.setCellPadding(5.4);
        f.setBorder(0);
        f.setColumnWidthConstraints(QList<QTextLength>(3, QTextLength(QTextLength::FixedLength, breedte / 3)));
        QTextCursor c = e->textCursor();
        // Without the edit block the table and the border of each cell would be separate steps to
        // undo.
        c.beginEditBlock();
        QTextTable* t = c.insertTable(2, 3, f);
        for (int r = 0; r < t->rows(); ++r)
            for (int k = 0; k < t->columns(); ++k) {
                QTextTableCell cel = t->cellAt(r, k);
                // The cell's own format is taken and changed, so that its other properties survive
                // setFormat.
                QTextTableCellFormat cf = cel.format().toTableCellFormat();
                cf.setBorder(0.5);
                cf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
                cel.setFormat(cf);
            }
        c.endEditBlock();
        e->setTextCursor(t->cellAt(0, 0).firstCursorPosition());
    });
    // Wraps an action on a table: it finds the table and the cell at the cursor and does nothing
    // outside a table. Whether the text may be changed is left to the action, because selecting a
    // row or column is also allowed in read-only text.
    auto metTabel = [this](auto Werk) {
        return [this, Werk] {
            rtf::RtfEditor* e = HuidigeEditor();
            if (!e) return;
            QTextCursor c = e->textCursor();
            QTextTable* t = c.currentTable();
            if (!t) return;
            const QTextTableCell cel = t->cellAt(c);
            Werk(*e, *t, cel.row(), cel.column());
        };
    };
    knop(extraBalk_, "Rij", "Rij selecteren", metTabel([](rtf::RtfEditor& E, QTextTable& T, int Rij, int) {
        QTextCursor c = T.cellAt(Rij, 0).firstCursorPosition();
        // Selects from the start of the first cell to the end of the last one; the column button
        // does the same from the top cell to the bottom one.
        c.setPosition(T.cellAt(Rij, T.columns() - 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        E.setTextCursor(c);
    }));
    knop(extraBalk_, "+Rij", "Rij invoegen", metTabel([](rtf::RtfEditor& E, QTextTable& T, int Rij, int) {
        // With the cursor in row 0 the new row gets index 1. On the last row the index equals the
        // number of rows, which adds the row at the end.
        if (!E.isReadOnly()) T.insertRows(Rij + 1, 1);
    }));
    knop(extraBalk_, "-Rij", "Rij verwijderen", metTabel([](rtf::RtfEditor& E, QTextTable& T, int Rij, int) {
        if (!E.isReadOnly()) T.removeRows(Rij, 1);
    }));
    knop(extraBalk_, "Kol", "Kolom selecteren", metTabel([](rtf::RtfEditor& E, QTextTable& T, int, int Kolom) {
        QTextCursor c = T.cellAt(0, Kolom).firstCursorPosition();
        c.setPosition(T.cellAt(T.rows() - 1, Kolom).lastCursorPosition().position(), QTextCursor::KeepAnchor);
        E.setTextCursor(c);
    }));
    // Bullets and numbering switch the selected paragraphs into a list of that kind or out of it; the
    // levels move them one deeper or higher.
    for (const auto& [tekst, hint, stijl] : {std::tuple{"\u2022", "Opsommingstekens", QTextListFormat::ListDisc},
                                             std::tuple{"1.", "Nummering", QTextListFormat::ListDecimal}})
        knop(extraBalk_, tekst, hint, [this, stijl = stijl] {
            rtf::RtfEditor* e = HuidigeEditor();
            if (!e || e->isReadOnly()) return;
            QTextCursor c = e->textCursor();
            c.beginEditBlock();
            // The list at the cursor decides for the whole selection: if it already has this style
            // the paragraphs leave their lists, otherwise they all go into a new list.
            if (QTextList* l = c.currentList(); l && l->format().style() == stijl) {
                const int eind = c.selectionEnd();
                // The test uses the start of the paragraph, so a paragraph in which the selection
                // merely ends counts as well. Without a selection, start and end are equal and
                // just the cursor's paragraph is handled.
                for (QTextBlock b = e->document()->findBlock(c.selectionStart()); b.isValid() && b.position() <= eind; b = b.next())
                    if (QTextList* bl = b.textList()) {
                        bl->remove(b);
                        QTextBlockFormat f = b.blockFormat();
                        // QTextList::remove passes the list's indent on to the paragraph, so it is
                        // set back to 0; otherwise the text would stay indented after leaving the
                        // list.
                        f.setIndent(0);
                        QTextCursor(b).setBlockFormat(f);
                    }
            } else {
                QTextListFormat f;
                f.setStyle(stijl);
                // Changing from bullets to numbers keeps the level: a bullet list at level 2
                // becomes a numbered list at level 2. Text outside a list starts at level 1.
                f.setIndent(c.currentList() ? c.currentList()->format().indent() : 1);
                c.createList(f);
            }
            c.endEditBlock();
        });
    for (const auto& [tekst, hint, stap] : {std::tuple{"\u2192", "Volgend niveau", 1}, std::tuple{"\u2190", "Vorig niveau", -1}})
        knop(extraBalk_, tekst, hint, [this, stap = stap] {
            rtf::RtfEditor* e = HuidigeEditor();
            if (!e || e->isReadOnly()) return;
            QTextCursor c = e->textCursor();
            QTextList* l = c.currentList();
            if (!l) return;
            QTextListFormat f = l->format();
            // The level stays from 1 to 9: one step deeper from 9 gives 10 and is held at 9, one
            // step higher from 1 gives 0 and is held at 1. This button thus does not take a
            // paragraph out of its list.
            f.setIndent(std::clamp(f.indent() + stap, 1, 9));
            // The format is copied from the old list, whose number must not come along: the
            // paragraphs form a new list.
            f.clearProperty(rtf::ListNumber);
            c.createList(f);
        });
    knop(extraBalk_, "Zoek", "Zoek", [this] { Zoeken1Click(); });
    // Replace has no hint: a button without text, so that its tip stays empty.
    QPixmap vervangBeeld(28, 16);
    vervangBeeld.fill(Qt::transparent);
    {
        QPainter p(&vervangBeeld);
        p.drawText(vervangBeeld.rect(), Qt::AlignCenter, "Verv");
    }
    knop(extraBalk_, "", "", [this] { Vervangen1Click(); })->setIcon(QIcon(vervangBeeld));
    // Each hint is looked up in all four bars; a bar without that button gives null and is
    // skipped.
    for (const RtfViewIcoon& i : kRtfViewIconen)
        for (QToolBar* balk : {panel2_, bewerkenBalk_, opmaakBalk_, extraBalk_})
            if (QAction* a = Knop(*balk, i.hint)) a->setIcon(RtfViewPictogram(i.thema));
}

// The common road for character formatting. The merge sets just the properties present in Format;
// with a selection it changes that text, without one it holds for what is typed next.
void TRTFView::Opmaak(const QTextCharFormat& Format) {
    rtf::RtfEditor* e = HuidigeEditor();
    if (!e || e->isReadOnly()) return;
    e->mergeCurrentCharFormat(Format);
    // A choice in the font or size box leaves the focus there, so typing would go into the box
    // without this.
    e->setFocus();
    // A new format does not move the cursor, so the cursor signal that otherwise refreshes the bar
    // cannot be counted on.
    ToonOpmaak();
}

// Shows the format at the cursor in the bar. The buttons do not exist until MaakWerkbalken has
// run, and a cursor can already move while the first editors load, hence the test on vet_.
void TRTFView::ToonOpmaak() {
    rtf::RtfEditor* e = HuidigeEditor();
    if (!e || !vet_) return;
    const QTextCharFormat f = e->currentCharFormat();
    vet_->setChecked(f.fontWeight() >= QFont::Bold);
    cursief_->setChecked(f.fontItalic());
    onderstrepen_->setChecked(f.fontUnderline());
    // The boxes are filled from the text here, so their signals are held back; nothing should take
    // this for a choice by the user.
    const QSignalBlocker stil1(lettertypen_), stil2(punten_);
    // The name written in the document goes before the family that draws it. Text without a name
    // of its own shows the document's default face.
    const QString lettertype = f.hasProperty(rtf::FontName)
                                   ? f.stringProperty(rtf::FontName)
                                   : QString::fromStdString(rt::cp1252::toUtf8(e->rtfDocument().defaultFace()));
    lettertypen_->setEditText(lettertype);
    punten_->setEditText(QString::number(f.fontPointSize() > 0 ? f.fontPointSize() : e->document()->defaultFont().pointSizeF()));
}

// Gives the first button with exactly this tool tip, or null.
QAction* TRTFView::Knop(QToolBar& Balk, const QString& Hint) {
    for (QAction* a : Balk.actions())
        if (a->toolTip() == Hint) return a;
    return nullptr;
}

// Searches all actions under the window, those of the bars and the popup included. A text that
// occurs twice, such as "Knippen" in the menu and in the popup, gives the one findChildren lists
// first.
QAction* TRTFView::MenuActie(const QString& Tekst) {
    for (QAction* a : findChildren<QAction*>())
        if (a->text() == Tekst) return a;
    return nullptr;
}

void TRTFView::NieuwDocument() {
    TRTFDocInfo& d = documenten_.NieuwDocument("nieuwe tekst");
    // The name has no folder, so SaveDoc1Click offers it in the folder last used.
    d.Bestandsnaam = "Naamloos.rtf";
    VoegTabToe(d);
}

// The editor comes before the tab: a tab added to an empty bar becomes current at once, and
// TabSet1Change ignores an index for which there is no editor yet.
void TRTFView::VoegTabToe(TRTFDocInfo& Document) {
    GeefEditor(Document);
    tabs_->addTab(vq::qs(RtfViewTabTitel(Document)));
    tabs_->setCurrentIndex(tabs_->count() - 1);
    // Called directly as well, because setCurrentIndex gives no signal when the new tab is already
    // the current one.
    TabSet1Change(tabs_->currentIndex());
}

void TRTFView::OpenDoc1Click() {
    vq::FileDialogOptions opties;
    opties.title = "Openen";
    // Names on Linux are case-sensitive: the lower-case extension is listed beside the upper-case one.
    opties.filter = "Rich Text File (*.rtf)|*.rtf;*.RTF";
    opties.defaultExt = "rtf";
    opties.initialDir = laatsteMap_;
    opties.multiSelect = true;
    opties.fileMustExist = true;
    std::vector<std::string> gekozen;
    if (!vq::openFileDialog(opties, gekozen)) return;
    for (const std::string& bestand : gekozen) {
        TRTFDocInfo& d = documenten_.NieuwDocument(std::filesystem::path(bestand).stem().string());
        // Read-only comes from the file's permission; the dialog has no box for it here.
        const bool alleenLezen = rt::files::isReadOnly(bestand);
        d.LaadUitBestand(bestand);
        // The mark is set before VoegTabToe, since GeefEditor takes the editor's read-only state
        // from the document.
        if (alleenLezen) d.SetAlleenLezen(true);
        VoegTabToe(d);
    }
    if (!gekozen.empty())
        laatsteMap_ = MetBackslash(std::filesystem::path(gekozen.front()).parent_path().string());
}

// Prints the current page, the document or all documents, after the choice in TdlgAfdrukken. While
// a header is edited nothing is printed.
void TRTFView::StartPrintenClick() {
    rtf::RtfEditor* editor = HuidigeEditor();
    if (!editor || koptekstModus_) return;
    TdlgAfdrukken keuze(this);
    if (keuze.exec() != QDialog::Accepted) return;
    try {
        if (keuze.Keuze() == 2) {
            for (int i = 0; i < documenten_.AantalDocumenten(); ++i) {
                // Each document has its own catch, so one that fails is reported and the rest are
                // still printed.
                try {
                    DrukDocumentAf(documenten_.Document(i));
                } catch (const std::exception& e) {
                    ToonMelding(std::string("Fout bij afdrukken:\r\n") + e.what(), mtWarning, mbOK);
                }
            }
            return;
        }
        std::unique_ptr<QPrinter> printer = vq::printer::open(huidigeTitel_);
        // The page at the cursor serves as both the first and the last page: on page 3 the range
        // is 3 to 3. For the whole document the range is 1 and 0.
        const int pagina = keuze.Keuze() == 0 ? editor->cursorPage() : 0;
        RtfViewMeldWeggelaten(huidigeTitel_, editor->print(*printer, keuze.Keuze() == 0 ? pagina : 1, pagina, vq::qs(huidigeTitel_)),
                              editor->rtfDocument(), *printer);
    } catch (const std::exception& e) {
        ToonMelding(std::string("Fout bij afdrukken:\r\n") + e.what(), mtWarning, mbOK);
    }
}

// Saves the current document and returns true only if it was really stored; closing the window or
// a tab depends on that. The dialog comes when a new name is asked for, when there is no file yet
// and when the document is read-only. Cancelling it returns false before the document is changed.
bool TRTFView::SaveDoc1Click(bool AlsNaam) {
    const int i = HuidigDocument();
    if (i < 0 || i >= documenten_.AantalDocumenten()) return false;
    TRTFDocInfo& d = documenten_.Document(i);
    rtf::RtfEditor& editor = GeefEditor(d);
    bool alsPdf = false;
    std::string pdfNaam;
    if (AlsNaam || d.ZonderBestand || d.AlleenLezen) {
        const std::filesystem::path pad(d.Bestandsnaam);
        const std::string map = pad.has_parent_path() ? pad.parent_path().string() : laatsteMap_;
        std::string naam = pad.filename().string();
        if (naam.empty()) {
            TTekenSet tekens;
            // Builds the characters a proposed name may have: printable ASCII without the ones
            // that have a meaning in paths or are refused in Windows file names. The title can
            // contain those.
            for (int c = ' '; c <= '~'; ++c)
                if (std::string_view("\"*./:<>?\\|").find(static_cast<char>(c)) == std::string_view::npos)
                    tekens.Voeg(static_cast<unsigned char>(c));
            naam = AlleenTekens(d.Titel, tekens);
        }
        const QString rtfFilter = "Rich Text File (*.rtf)";
        const QString pdfFilter = "Portable Document Format (*.pdf)";
        const bool pdfAangeboden =
            KanPdfPrinten() && QString::fromLatin1(naam.c_str()).toLower().startsWith("aanbiedingsbrief") == false;
        QFileDialog dialoog(this, vq::qs("Opslaan " + d.Titel), vq::qsPath(map));
        dialoog.setOption(QFileDialog::DontUseNativeDialog);
        // The dialog would ask about the name as typed, while the file written has a forced
        // extension. The loop below asks about that final name itself.
        dialoog.setOption(QFileDialog::DontConfirmOverwrite);
        dialoog.setAcceptMode(QFileDialog::AcceptSave);
        dialoog.setNameFilters(pdfAangeboden ? QStringList{rtfFilter, pdfFilter} : QStringList{rtfFilter});
        dialoog.setDefaultSuffix("rtf");
        // A document last saved as PDF makes PDF the starting choice the next time the dialog
        // opens.
        if (pdfAangeboden && alsPdfOpslaan_) {
            dialoog.selectNameFilter(pdfFilter);
            dialoog.setDefaultSuffix("pdf");
            naam = ForceerExtensie(naam, ".pdf");
        }
        dialoog.selectFile(vq::qs(naam));
        std::string gekozen;
        for (;;) {
            if (dialoog.exec() != QDialog::Accepted || dialoog.selectedFiles().isEmpty()) return false;
            gekozen = vq::ansiPath(dialoog.selectedFiles().front());
            alsPdf = pdfAangeboden && dialoog.selectedNameFilter() == pdfFilter;
            // With the PDF filter chosen, "brief.rtf" is tested as "brief.pdf". Answering no opens
            // the dialog again instead of giving up the save.
            const std::string doel = ForceerExtensie(gekozen, alsPdf ? ".pdf" : ".rtf");
            if (!rt::files::fileExists(doel)) break;
            if (ToonMelding("Het bestand " + doel + " is al aanwezig.\r\nWilt u dit overschrijven?", mtWarning,
                            mbYesNo) == mrYes)
                break;
        }
        alsPdfOpslaan_ = alsPdf;
        const std::string rtfNaam = ForceerExtensie(gekozen, ".rtf");
        pdfNaam = ForceerExtensie(gekozen, ".pdf");
        laatsteMap_ = MetBackslash(std::filesystem::path(rtfNaam).parent_path().string());
        d.Titel = std::filesystem::path(rtfNaam).stem().string();
        d.Bestandsnaam = rtfNaam;
        // Under the name just chosen the document is no longer bound to the file it was protected
        // from, so it becomes editable, and the next save goes there without a dialog.
        d.ZonderBestand = false;
        d.AlleenLezen = false;
        editor.setReadOnly(false);
        tabs_->setTabText(i, vq::qs(RtfViewTabTitel(d)));
        huidigeTitel_ = RtfViewTabTitel(d);
        ToonTitel();
    }
    // The typed text lives in the editor, so it goes back into the document before the document is
    // stored.
    d.Regels = editor.saveLines();
    bool bewaard = false;
    if (alsPdf) {
        if (VitPdfWriter().StartPdfPrinter(pdfNaam, d.Titel)) {
            bool gedrukt = true;
            try {
                DrukDocumentAf(d, pdfNaam);
            } catch (const std::exception& e) {
                gedrukt = false;
                ToonMelding(std::string("Fout bij afdrukken:\r\n") + e.what(), mtWarning, mbOK);
            }
            // The order matters: FinishPdfPrinter stands first so that it also runs after a failed
            // print. With gedrukt in front, the && would skip it.
            bewaard = VitPdfWriter().FinishPdfPrinter() && gedrukt;
        }
    } else {
        d.BewaarInBestand();
        // BewaarInBestand has no result that is used here; a document still marked as without a
        // file counts as not saved.
        bewaard = !d.ZonderBestand;
    }
    // A save that failed keeps the mark, so that closing still asks.
    if (bewaard) editor.setModified(false);
    return bewaard;
}

// Closes the current tab and returns false if it stays open. Answering no closes without saving,
// but a save that was asked for and failed or was cancelled keeps the document.
bool TRTFView::CloseDoc1Click() {
    if (koptekstModus_) EindeKoptekst();
    const int i = HuidigDocument();
    if (i < 0 || i >= documenten_.AantalDocumenten()) return false;
    rtf::RtfEditor* editor = editors_[static_cast<size_t>(i)];
    if (editor->isModified() &&
        ToonMelding(vq::ansi(tabs_->tabText(i)) + " is gewijzigd. Eerst opslaan?", mtConfirmation, mbYesNo) == mrYes &&
        !SaveDoc1Click(false))
        return false;
    // The hold refers to the editor, so it is let go before the document and the editor disappear.
    documenten_.Document(i).Editor.reset();
    documenten_.VerwijderDocument(&documenten_.Document(i));
    editors_.erase(editors_.begin() + i);
    {
        // Removing a tab makes another one current. The signal is held back so that TabSet1Change
        // runs once, below, when tabs, documents and editors match again.
        const QSignalBlocker stil(tabs_);
        tabs_->removeTab(i);
    }
    stapel_->removeWidget(editor);
    // The ruler still refers to this editor until TabSet1Change gives it another, so the editor is
    // deleted later, from the event loop.
    editor->deleteLater();
    if (editors_.empty()) NieuwDocument();
    else TabSet1Change(tabs_->currentIndex());
    return true;
}

// Asks about each changed document and returns whether the window may close. Cancel, or a save
// that fails, stops at that document; those saved before it stay saved, and no leaves the changes
// unsaved and goes on.
bool TRTFView::FormCloseQuery() {
    if (koptekstModus_) EindeKoptekst();
    bool allemaal = false;
    for (int i = 0; i < documenten_.AantalDocumenten() && i < static_cast<int>(editors_.size()); ++i) {
        if (!editors_[static_cast<size_t>(i)]->isModified()) continue;
        // More than showing which document the question is about: SaveDoc1Click saves the current
        // tab, so without this it would save another document.
        tabs_->setCurrentIndex(i);
        QCoreApplication::processEvents();
        // The answer starts as yes, so after "yes to all" the remaining changed documents are
        // saved without the question. With three changed documents and that answer on the first,
        // the second and third go straight to SaveDoc1Click.
        Int32 antwoord = mrYes;
        if (!allemaal) {
            const TMsgDlgButtons knoppen = documenten_.AantalDocumenten() > 1 ? mbYesNoCancel | mbYesToAll : mbYesNoCancel;
            antwoord = ToonMelding(vq::ansi(tabs_->tabText(i)) + " is gewijzigd. Eerst opslaan?", mtConfirmation, knoppen);
        }
        if (antwoord == mrCancel) return false;
        if (antwoord == mrYesToAll) allemaal = true;
        // A save that did not happen stops the closing, as Cancel does.
        if ((antwoord == mrYes || antwoord == mrYesToAll) && !SaveDoc1Click(false)) return false;
    }
    return true;
}

// Closing the window comes through here and Escape through reject(), so each of them asks
// FormCloseQuery first. Ignoring the event keeps the window open.
void TRTFView::closeEvent(QCloseEvent* Event) {
    if (FormCloseQuery()) Event->accept();
    else Event->ignore();
}

void TRTFView::reject() {
    if (FormCloseQuery()) QDialog::reject();
}

TRTFView::~TRTFView() {
    // The documents outlive the window: their hold on its editors goes first. The editors go while the
    // window is still whole, not later among its children, when the lists they report to are gone.
    for (int i = 0; i < documenten_.AantalDocumenten(); ++i) documenten_.Document(i).Editor.reset();
    for (rtf::RtfEditor* editor : editors_) {
        // Disconnected first, because a cursor signal during the deletion would call HuidigeEditor
        // while editors_ still holds deleted pointers.
        disconnect(editor, nullptr, this, nullptr);
        delete editor;
    }
    editors_.clear();
    disconnect(koptekst_, nullptr, this, nullptr);
    delete koptekst_;
}

// Gives the document's editor and makes it on first use, at the end of editors_. Documents must
// therefore get their editors in list order, or the indexes no longer match. Loading, warnings and
// read-only state come before the cursor signal is connected, so they do not disturb the status.
rtf::RtfEditor& TRTFView::GeefEditor(TRTFDocInfo& Document) {
    if (auto* hold = dynamic_cast<TRtfViewEditor*>(Document.Editor.get())) return hold->Editor();
    auto* editor = new rtf::RtfEditor(stapel_);
    editor->loadLines(Document.Regels);
    // A document cut to the bounds of a letter is not the file any more: saving it over the file would lose
    // the rest, so it opens read-only and saving asks for a new name. A picture shown with fewer pixels than
    // it has is written back whole: it is said only when the screen would show more of it, and the document
    // stays the file.
    const std::vector<std::string>& grenzen = editor->rtfDocument().limited;
    const std::string verkleind = editor->rtfDocument().reductionNote(rtf::RtfDocument::maxScreenPixelsPerPoint);
    if (!grenzen.empty() || !verkleind.empty()) {
        std::string tekst = "Het document \"" + RtfViewTabTitel(Document) + "\" gaat de grenzen van een brief te buiten:";
        for (const std::string& grens : grenzen) tekst += "\r\n- " + grens;
        if (!verkleind.empty()) tekst += "\r\n- " + verkleind;
        if (!grenzen.empty()) {
            tekst += "\r\nHet is alleen-lezen geopend, zodat het bestand zelf niet wordt overschreven.";
            Document.AlleenLezen = true;
            Document.ZonderBestand = true;
        }
        ToonMelding(tekst, mtWarning, mbOK);
    }
    // Comes after the check on the bounds, which can have made the document read-only just now.
    editor->setReadOnly(Document.AlleenLezen);
    // A document without a header on page 1 keeps that; one with its own first page keeps its own.
    if (!Document.KoptekstOpElkePagina) editor->setHeaderOnEveryPage(false);
    // Loading and the header setting are no edits by the user; without this a document just opened
    // could ask to be saved on closing.
    editor->setModified(false);
    connect(editor, &QTextEdit::cursorPositionChanged, this, [this, editor] {
        // Editors in other tabs can move their cursor too, and the bars and status belong to the
        // one in use.
        if (editor == HuidigeEditor()) RTFXYPosChanged();
    });
    stapel_->addWidget(editor);
    editors_.push_back(editor);
    if (popup_) MetPopup(*editor);
    Document.Editor = std::make_unique<TRtfViewEditor>(*editor);
    return *editor;
}

// Gives -1 when there is no tab; callers test for that before using it as an index.
int TRTFView::HuidigDocument() const { return tabs_->currentIndex(); }

// Gives the target of nearly all commands: the header editor while a header is edited, otherwise
// the editor of the current tab, or null if there is none. Callers must test for null and should
// not keep the pointer, as the tab can change or close.
rtf::RtfEditor* TRTFView::HuidigeEditor() {
    if (koptekstModus_) return koptekst_;
    const int i = HuidigDocument();
    return i >= 0 && i < static_cast<int>(editors_.size()) ? editors_[static_cast<size_t>(i)] : nullptr;
}

void TRTFView::KiesDocument(int Index) { tabs_->setCurrentIndex(Index); }

// Makes the document at Index the one in use: view options, stack, ruler, focus, title and status
// all move to it. The index is tested because the tab bar gives -1 when it is empty.
void TRTFView::TabSet1Change(int Index) {
    if (Index < 0 || Index >= static_cast<int>(editors_.size())) return;
    // The header being edited goes into the document left, before the new one is shown.
    if (koptekstModus_) EindeKoptekst();
    rtf::RtfEditor* editor = editors_[static_cast<size_t>(Index)];
    // The new editor gets the window's view options.
    editor->setShowHiddenCharacters(verborgenTekensAan_);
    editor->setHideSelection(selectieVerborgen_);
    stapel_->setCurrentWidget(editor);
    liniaal_->setEditor(editor);
    editor->setFocus();
    huidigeTitel_ = RtfViewTabTitel(documenten_.Document(Index));
    ToonTitel();
    RTFXYPosChanged();
}

// Sets the window title and switches the commands that change text on or off. The path is shown
// when there is a file, otherwise the tab's title. The pointers are tested because the menu and
// bars are made later than the documents.
void TRTFView::ToonTitel() {
    const int i = HuidigDocument();
    if (i < 0 || i >= documenten_.AantalDocumenten()) return;
    const TRTFDocInfo& d = documenten_.Document(i);
    std::string titel = "Tekstverwerker  -  " + (d.ZonderBestand ? RtfViewTabTitel(d) : d.Bestandsnaam);
    if (d.AlleenLezen) titel += " (alleen-lezen)";
    setWindowTitle(vq::qs(titel));
    if (koptekstActie_) koptekstActie_->setEnabled(!d.AlleenLezen);
    if (koptekstKnop_) koptekstKnop_->setEnabled(!d.AlleenLezen);
    if (opmaakBalk_) opmaakBalk_->setEnabled(!d.AlleenLezen);
    if (bewerkenBalk_) bewerkenBalk_->setEnabled(!d.AlleenLezen);
}

// Switches the header mode on, or off if it is on already, since the menu item and the button both
// come here. A read-only document does not allow it.
void TRTFView::EditHeader1Click() {
    if (koptekstModus_) {
        EindeKoptekst();
        return;
    }
    const int i = HuidigDocument();
    if (i < 0 || i >= static_cast<int>(editors_.size()) || documenten_.Document(i).AlleenLezen) return;
    // The editor is remembered because the tab can change during header editing: by the time
    // TabSet1Change ends the mode, the current tab is already the new one, and the header must go
    // to the old one.
    koptekstVan_ = editors_[static_cast<size_t>(i)];
    // A document without a header starts from the header editor's own start font.
    koptekst_->editHeaderOf(*koptekstVan_, "Bookman Old Style", 10);
    koptekst_->setShowHiddenCharacters(verborgenTekensAan_);
    // Set after the header is loaded. From here on HuidigeEditor gives the header editor, so the
    // bars and edit commands work on the header.
    koptekstModus_ = true;
    koptekstActie_->setText("Document bewerken");
    koptekstKnop_->setChecked(true);
    afdrukActie_->setEnabled(false);
    voorbeeldActie_->setEnabled(false);
    stapel_->hide();
    koptekst_->show();
    liniaal_->setEditor(koptekst_);
    koptekst_->moveCursor(QTextCursor::Start);
    koptekst_->setFocus();
    // Last of the changes, so that the mark shows only what the user typed; EindeKoptekst uses it
    // to decide whether the header is written back.
    koptekst_->setModified(false);
    RTFXYPosChanged();
}

void TRTFView::EindeKoptekst() {
    // Switched off first, because HuidigeEditor below must give the document's editor again and no
    // longer the header's.
    koptekstModus_ = false;
    koptekstActie_->setText("Koptekst bewerken");
    koptekstKnop_->setChecked(false);
    afdrukActie_->setEnabled(true);
    voorbeeldActie_->setEnabled(true);
    koptekst_->hide();
    stapel_->show();
    // Only a header typed in replaces the document's own.
    if (koptekstVan_ && koptekst_->isModified()) koptekst_->applyHeaderTo(*koptekstVan_);
    koptekstVan_ = nullptr;
    if (rtf::RtfEditor* e = HuidigeEditor()) {
        liniaal_->setEditor(e);
        e->setFocus();
    }
    RTFXYPosChanged();
}

// Brings the bar and status up to date with the cursor. When the page division is out of date only
// the column is shown at once, and the page and line wait for the clock, so typing in a long
// document is not held up.
void TRTFView::RTFXYPosChanged() {
    rtf::RtfEditor* editor = HuidigeEditor();
    if (!editor) return;
    ToonOpmaak();
    if (!editor->pagesCurrent()) {
        panelen_[2]->setText("Kol:" + QString::number(editor->cursorColumn()));
        statusKlok_->start();
        return;
    }
    panelen_[0]->setText("Pag:" + QString::number(editor->cursorPage()));
    panelen_[1]->setText("Reg:" + QString::number(editor->cursorLine()));
    panelen_[2]->setText("Kol:" + QString::number(editor->cursorColumn()));
}

// An index outside the four panels makes at() throw std::out_of_range.
QString TRTFView::StatusTekst(int Paneel) const { return panelen_.at(static_cast<size_t>(Paneel))->text(); }

// Prints the whole document to the printer, or to a PDF if PdfBestand has a name. The document
// need not be the current one. Errors are not caught here: callers report them, and SaveDoc1Click
// needs them to know that the PDF failed.
void TRTFView::DrukDocumentAf(TRTFDocInfo& Document, const std::string& PdfBestand) {
    rtf::RtfEditor& editor = GeefEditor(Document);
    const std::string titel = RtfViewTabTitel(Document);
    std::unique_ptr<QPrinter> printer;
    if (PdfBestand.empty()) printer = vq::printer::open(titel);
    else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(vq::qsPath(PdfBestand));
    }
    // The print is an argument, so it is finished before the message about left-out pages and
    // reduced pictures can appear.
    RtfViewMeldWeggelaten(titel, editor.print(*printer, 1, 0, vq::qs(titel)), editor.rtfDocument(), *printer);
}

// Opens the documents in this window, or hands them to OpenInTekstverwerker if Extern is set.
// Modus 0 warns about files that already exist and makes them read-only, 2 prints everything
// without showing the window, and 3 makes all documents read-only. With no documents left after
// the empty ones are removed, nothing happens.
void ToonRtfDocumenten(int Modus, bool Extern) {
    TWinRtf& lijst = WinRtf();
    if (!lijst.VerwijderLegeDocumenten()) return;
    if (Extern) {
        lijst.OpenInTekstverwerker(Modus);
        return;
    }
    // The warnings and read-only marks come first, so that the window opens with them.
    if (Modus == 0) {
        for (int i = 0; i < lijst.AantalDocumenten(); ++i) {
            TRTFDocInfo& d = lijst.Document(i);
            if (d.Bestandsnaam.empty() || !rt::files::fileExists(d.Bestandsnaam)) continue;
            // Anything but OK stops here, before a window is made.
            if (ToonMelding("Het editor-bestand " + d.Bestandsnaam + " is al eerder gemaakt.\r\n"
                            "Na \"opslaan als...\" kunt u het editorbestand bewerken",
                            mtWarning, mbOKCancel) != mrOk)
                return;
            d.SetAlleenLezen(true);
        }
    }
    if (Modus == 3)
        for (int i = 0; i < lijst.AantalDocumenten(); ++i) lijst.Document(i).SetAlleenLezen(true);
    try {
        TRTFView venster(lijst, QApplication::activeWindow());
        // The window is made for printing as well, because DrukDocumentAf prints from its editors.
        // It is not shown, and its destructor releases the editors on return.
        if (Modus == 2) {
            for (int i = 0; i < lijst.AantalDocumenten(); ++i) {
                // The printer is given a moment between the jobs.
                QThread::msleep(200);
                QCoreApplication::processEvents();
                // A document that fails is reported and the next one is still printed; the outer
                // catch would end the whole series.
                try {
                    venster.DrukDocumentAf(lijst.Document(i));
                } catch (const std::exception& e) {
                    ToonMelding(std::string("Fout bij afdrukken:\r\n") + e.what(), mtWarning, mbOK);
                }
            }
            return;
        }
        venster.exec();
    } catch (const std::exception& e) {
        ToonMelding(std::string("Kon Editor niet opstarten wegens:\n\r") + e.what(), mtError, mbOK);
    }
}
