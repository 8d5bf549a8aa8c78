/*
 * Replays stored print lines page by page in a preview dialog, and sends the current document to
 * the printer or a PDF along the same route. doShow lets VulVoorbeeld fill the engine's lists of
 * pages and lines. After that the buttons, keys and wheel change the page, document or zoom;
 * ToonPagina opens the engine's output and TekenPagina feeds it the lines of the page. The lists,
 * the zoom and the output kind sit in the shared engine, so ToonPagina and DrukDocument set the
 * output kind again before they open it. While tekent_ is set, repaints and navigation are held
 * off.
 */
#include "print/qt/SchermPrtStrList.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Uitvoernamen.h"
#include "print/VitPdfWriter.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/QtSchermBeeld.h"

// One slot for the whole program, empty until a first failure. doShow stores here what
// VulVoorbeeld threw, so the error outlives the form; a next failure overwrites it.
std::exception_ptr& VoorbeeldFout() {
    static std::exception_ptr Fout;
    return Fout;
}

namespace {

// The white page: the preview image as the engine drew it last. Nothing is taken from the image while
// the engine draws on it (the image's painter belongs to the drawing then).
class TPaginaVlak : public QWidget {
public:
    // Tekent is held as a reference to the form's own flag, so that a paint event sees its value
    // of that moment.
    TPaginaVlak(QWidget* Ouder, TQtSchermBeeld& Beeld, const bool& Tekent)
        : QWidget(Ouder), beeld_(Beeld), tekent_(Tekent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        // Beeld() closes the open painter, so a repaint halfway through a drawing would pull the
        // canvas from under the engine. The skipped repaint is made up for: ToonPagina asks for a
        // new one when it ends.
        if (tekent_) return;
        QPainter P(this);
        P.drawImage(0, 0, beeld_.Beeld());
    }

private:
    TQtSchermBeeld& beeld_;
    const bool& tekent_;
};

TVitSpeedButton* Knop(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const char* Caption, const char* Hint) {
    auto* K = vq::create<TVitSpeedButton>(Eigenaar, Ouder);
    K->setObjectName(QString::fromLatin1(Naam));
    K->setText(vq::qs(Caption));
    K->setToolTip(vq::qs(Hint));
    // Measured after the text is set, so that a wide caption makes the button wider than 28
    // pixels.
    K->setFixedSize(std::max(28, K->sizeHint().width()), 26);
    return K;
}

TNewLabel* Label(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const char* Caption) {
    auto* L = vq::create<TNewLabel>(Eigenaar, Ouder);
    L->setObjectName(QString::fromLatin1(Naam));
    L->SetCaption(Caption);
    return L;
}

// A hint shown only while its button can be used.
void ZetKnop(TVitSpeedButton* K, bool Aan, const char* Hint) {
    K->setEnabled(Aan);
    K->setToolTip(Aan ? vq::qs(Hint) : QString());
}

}  // namespace

TfrmSchermPrtStrList::TfrmSchermPrtStrList(QWidget* Parent)
    : TVitDlgForm(Parent), beeld_(std::make_unique<TQtSchermBeeld>()) {
    setObjectName(QStringLiteral("frmSchermPrtStrList"));
    setWindowTitle(vq::qs("Afdrukvoorbeeld op het scherm"));
    setMinimumSize(640, 460);
    resize(800, 600);
    setKeyPreview(true);

    ScrollBox = vq::create<QScrollArea>(this, this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    // The background keeps the size that wndProc gives it, and the scroll bars appear when it is
    // larger than the viewport. A resizable widget would be stretched along with the form.
    ScrollBox->setWidgetResizable(false);
    // Without the focus the scroll area doesn't take the arrow and page keys for itself; keyDown
    // handles them.
    ScrollBox->setFocusPolicy(Qt::NoFocus);
    // The class library's scroll increment.
    ScrollBox->verticalScrollBar()->setSingleStep(8);
    ScrollBox->horizontalScrollBar()->setSingleStep(8);
    // Qt delivers wheel events to the viewport, not to the scroll area, so the filter has to sit
    // there.
    ScrollBox->viewport()->installEventFilter(this);
    pBackGround = vq::create<QWidget>(this, ScrollBox);
    pBackGround->setObjectName(QStringLiteral("pBackGround"));
    pBackGround->setAutoFillBackground(true);
    QPalette Grijs = pBackGround->palette();
    Grijs.setColor(QPalette::Window, QColor(128, 128, 128));
    pBackGround->setPalette(Grijs);
    pBackGround->resize(20, 20);
    pImage = new TPaginaVlak(pBackGround, *beeld_, tekent_);  // a child of pBackGround
    pImage->setObjectName(QStringLiteral("pImage"));
    // One pixel for now, 10 pixels in from the corner; the real size comes with the
    // PreviewPageSize message.
    pImage->setGeometry(10, 10, 1, 1);
    ScrollBox->setWidget(pBackGround);

    pOnder = vq::create<QWidget>(this, this);
    pOnder->setObjectName(QStringLiteral("pOnder"));
    btnPrinten = vq::create<TVitBitBtn>(this, pOnder);
    btnPrinten->setObjectName(QStringLiteral("btnPrinten"));
    btnPrinten->SetCaption("&Afdrukken");
    btnPrinten->setToolTip(vq::qs("Afdrukken van het huidig document"));
    btnPdf = vq::create<TVitBitBtn>(this, pOnder);
    btnPdf->setObjectName(QStringLiteral("btnPdf"));
    btnPdf->SetCaption("&Pdf-bestand");
    btnPdf->setToolTip(vq::qs("Huidig document als Pdf-bestand opslaan"));
    spbVorigFormulier = Knop(this, pOnder, "spbVorigFormulier", "<<", "Vorig document (Ctrl Pg Up)");
    spbVorigePag = Knop(this, pOnder, "spbVorigePag", "<", "Vorige pagina (Pg Up)");
    spbVolgendePag = Knop(this, pOnder, "spbVolgendePag", ">", "Volgende pagina (Pg Dn)");
    spbVolgendFormulier = Knop(this, pOnder, "spbVolgendFormulier", ">>", "Volgend document (Ctrl Pg Dn)");
    LHuidigePagina = Label(this, pOnder, "LHuidigePagina", "Huidige pagina:");
    LHuidigNum = Label(this, pOnder, "LHuidigNum", "");
    LLaatstePagina = Label(this, pOnder, "LLaatstePagina", "Laatste pagina:");
    LLaatsteNum = Label(this, pOnder, "LLaatsteNum", "");
    LHuidigDocument = Label(this, pOnder, "LHuidigDocument", "Huidig document:");
    LHuidigBil = Label(this, pOnder, "LHuidigBil", "");
    LLaatsteDocument = Label(this, pOnder, "LLaatsteDocument", "Laatste document:");
    LLaatsteBil = Label(this, pOnder, "LLaatsteBil", "");
    spbSchaal100 = Knop(this, pOnder, "spbSchaal100", "100", "Originele grootte");
    spbVergroten = Knop(this, pOnder, "spbVergroten", "+", "Vergroten");
    spbVerkleinen = Knop(this, pOnder, "spbVerkleinen", "-", "Verkleinen");
    bbSluiten = vq::create<TVitBitBtn>(this, pOnder);
    bbSluiten->setObjectName(QStringLiteral("bbSluiten"));
    bbSluiten->SetCaption("&Sluiten");
    // The layout may squeeze a button to its minimum; the glyph, which comes with the first paint, is counted
    // in before it is there.
    for (TVitBitBtn* K : {btnPrinten, btnPdf, bbSluiten})
        K->setMinimumWidth(K->sizeHint().width() + K->iconSize().width() + 4);

    // Two rows, buttons above and the page and document counters below: in one row the captions were cut
    // at the form's minimum width.
    auto* Rijen = new QVBoxLayout(pOnder);  // owned by pOnder
    Rijen->setContentsMargins(8, 6, 8, 6);
    Rijen->setSpacing(4);
    auto* Knoppen = new QHBoxLayout();  // owned by Rijen
    for (QWidget* W : std::initializer_list<QWidget*>{btnPrinten, btnPdf, spbVorigFormulier, spbVorigePag,
                                                      spbVolgendePag, spbVolgendFormulier, spbSchaal100, spbVergroten,
                                                      spbVerkleinen})
        Knoppen->addWidget(W);
    Knoppen->addStretch();
    Knoppen->addWidget(bbSluiten);
    Rijen->addLayout(Knoppen);
    auto* Tellers = new QHBoxLayout();  // owned by Rijen
    for (QWidget* W : std::initializer_list<QWidget*>{LHuidigePagina, LHuidigNum, LLaatstePagina, LLaatsteNum,
                                                      LHuidigDocument, LHuidigBil, LLaatsteDocument, LLaatsteBil})
        Tellers->addWidget(W);
    Tellers->addStretch();
    Rijen->addLayout(Tellers);
    auto* Kolom = new QVBoxLayout(this);  // owned by the form
    Kolom->setContentsMargins(0, 0, 0, 0);
    Kolom->setSpacing(0);
    Kolom->addWidget(ScrollBox, 1);
    Kolom->addWidget(pOnder);

    // Qt does not support exceptions that leave a slot, so the action of every button runs inside
    // vq::guarded.
    const auto Klik = [this](QAbstractButton* K, std::function<void()> Actie) {
        QObject::connect(K, &QAbstractButton::clicked, this, [Actie = std::move(Actie)] { vq::guarded(Actie); });
    };
    Klik(spbVorigePag, [this] { VorigePagina(); });
    Klik(spbVolgendePag, [this] { VolgendePagina(); });
    Klik(spbVorigFormulier, [this] { VorigDocument(); });
    Klik(spbVolgendFormulier, [this] { VolgendDocument(); });
    Klik(spbSchaal100, [this] { spbSchalenClick(0); });
    Klik(spbVergroten, [this] { spbSchalenClick(1); });
    Klik(spbVerkleinen, [this] { spbSchalenClick(-1); });
    Klik(btnPrinten, [this] { DrukDocument(usPrinter); });
    Klik(btnPdf, [this] { btnPdfClick(); });
    Klik(bbSluiten, [this] {
        // A modal run ends by its result; a form shown in the ordinary way has to be closed.
        if (inModalRun()) setModalResult(vq::mr::Ok);
        else close();
    });

    TAfdrukEngine& E = AfdrukEngine();
    // The engine gets a bare pointer while the form stays the owner, so the destructor has to take
    // it back.
    E.SchermBeeld = beeld_.get();
}

TfrmSchermPrtStrList::~TfrmSchermPrtStrList() {
    TAfdrukEngine& E = AfdrukEngine();
    // A later preview may have put its own image or window in the engine by now; those must stay,
    // so only this form's own are taken out.
    if (E.SchermBeeld == beeld_.get()) E.SchermBeeld = nullptr;
    if (E.SchermVenster == AfdrukVenster(this)) E.SchermVenster = nullptr;
}

// True while this form draws or the engine runs a job. The navigation, zoom and print methods
// return at once then, since they would change the engine's state in the middle of a drawing.
bool TfrmSchermPrtStrList::Bezet() const { return tekent_ || AfdrukEngine().AfdrukBezig; }

// The document number of page P: the digits of its key read as one number, other characters
// skipped, so \"D12\" gives 12. An index outside the list gives 0, and so does a key without
// digits.
Int32 TfrmSchermPrtStrList::Sleutel(Int32 P) const {
    const auto& Paginas = AfdrukEngine().SchermPaginas;
    if (P < 0 || P >= static_cast<Int32>(Paginas.size())) return 0;
    Int32 Getal = 0;
    for (char C : Paginas[static_cast<size_t>(P)].Sleutel)
        if (C >= '0' && C <= '9') Getal = Getal * 10 + (C - '0');
    return Getal;
}

// Searches from 1, because entry 0 of the page list is not a page to show. The result 0 means that
// no page carries the number, and the callers choose their own fallback for it.
Int32 TfrmSchermPrtStrList::EerstePaginaVan(Int32 Document) const {
    for (Int32 P = 1; P <= LaatstePagina; ++P)
        if (Sleutel(P) == Document) return P;
    return 0;
}

// Puts the printer back to portrait, if there is one that knows orientation. A part may have left
// it in landscape, so this runs after filling, before a print and at closing.
void TfrmSchermPrtStrList::Portret() {
    if (TPrinterApparaat* P = AfdrukEngine().Printer.get(); P && P->OndersteuntOrientatie()) P->ZetLiggend(false);
}

void TfrmSchermPrtStrList::doShow() {
    TVitDlgForm::doShow();
    // The form can be shown more than once, but the parts are printed into the lists only the
    // first time.
    if (getoond_) return;
    getoond_ = true;
    TAfdrukEngine& E = AfdrukEngine();
    // 1.
    btnPdf->setVisible(KanPdfPrinten());
    // 2.
    E.Uitvoersoort = usScherm;
    // Set before VulVoorbeeld runs, because the parts print through the engine and it must know by
    // then that the screen is the target.
    E.SchermVenster = AfdrukVenster(this);
    HuidigePagina = 1;
    // 3.-5. An error of a part ends the preview; the dialog that opened it reports it.
    try {
        VulVoorbeeld();
    } catch (...) {
        VoorbeeldFout() = std::current_exception();
        // Outside a modal run the close is queued: it then happens after the showing has finished,
        // not in the middle of it. The empty preview below does the same.
        if (inModalRun()) setModalResult(vq::mr::Abort);
        else QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    // A request whose parts started no job finds the previous request's pages still in the lists: the
    // preview shows only what this request printed.
    if (E.NaarSchermLijst && E.NieuwScherm) E.WisSchermLijsten();
    Portret();
    HuidigePagina = 1;
    HuidigDocument = 1;
    // Pages count from 1 and entry 0 is not shown, so a list of 4 entries has 3 as its last page.
    LaatstePagina = static_cast<Int32>(E.SchermPaginas.size()) - 1;
    // 6.
    if (E.SchermRegels.size() < 2) {
        // Fewer than two stored lines count as nothing to show.
        ToonMelding("Er zijn geen gegevens om te tonen", mtInformation, mbOK, 0);
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    // 7.
    ToonPagina();
    // Compares the whole keys with that of page 1, not the numbers from Sleutel. With a single
    // page the loop does not run and the answer stays true. It has to be known before
    // BijwerkenNavigatie, which hides the document buttons by it.
    EnkelDocument = true;
    for (Int32 P = 2; P <= LaatstePagina; ++P)
        if (E.SchermPaginas[static_cast<size_t>(P)].Sleutel != E.SchermPaginas[1].Sleutel) EnkelDocument = false;
    BijwerkenNavigatie();
    // Reached only after the first page was handed to ToonPagina; the early returns above leave
    // klaar_ as it was.
    klaar_ = true;
}

void TfrmSchermPrtStrList::activate() {
    TVitDlgForm::activate();
    // The form fits the page where the work area allows.
    const int Rand = frameGeometry().width() - geometry().width();
    const int Kop = frameGeometry().height() - geometry().height();
    // Breedte and Hoogte are outer sizes, frame included. A background of 820 with a scroll bar of
    // 17, a frame of 16 and the 2 spare pixels makes 855; the form's own area then becomes 855 -
    // 16 = 839 wide.
    const int Breedte = pBackGround->width() + ScrollBox->verticalScrollBar()->sizeHint().width() + Rand + 2;
    const int Hoogte = pBackGround->height() + pOnder->height() + ScrollBox->horizontalScrollBar()->sizeHint().height() +
                       Kop + 2;
    // Keeps 15 pixels free on all sides: a work area 1920 wide counts as 1890, starting at 15.
    const QRect Werk = vq::monitorWorkArea(this).adjusted(15, 15, -15, -15);
    // Where the form's own area begins in its frame: the frame is what stands centred.
    const QPoint Binnen = geometry().topLeft() - frameGeometry().topLeft();
    QRect Doel = geometry();
    if (Breedte <= Werk.width()) {
        Doel.setWidth(Breedte - Rand);
        // With those numbers the frame begins at 15 + (1890 - 855) / 2 = 532. Binnen.x(), say 8,
        // is added because setGeometry places the area inside the frame: 540.
        Doel.moveLeft(Werk.left() + (Werk.width() - Breedte) / 2 + Binnen.x());
    } else {
        // setLeft holds the right edge and so changes the width; the width has to be set after it.
        // The same goes for setTop and the height below.
        Doel.setLeft(Werk.left());
        Doel.setWidth(Werk.width() - Rand);
    }
    if (Hoogte <= Werk.height()) {
        Doel.setHeight(Hoogte - Kop);
        Doel.moveTop(Werk.top() + (Werk.height() - Hoogte) / 2 + Binnen.y());
    } else {
        Doel.setTop(Werk.top());
        Doel.setHeight(Werk.height() - Kop);
    }
    if (Doel != geometry()) setGeometry(Doel);
}

bool TfrmSchermPrtStrList::wndProc(vq::Message& M) {
    // The message brings the page size in pixels. The grey background is 20 larger in both
    // directions, which leaves an edge of 10 around the page: a page of 794 x 1123 gets a
    // background of 814 x 1143.
    if (M.msg == vq::msg::PreviewPageSize) {
        const int Breedte = static_cast<int>(M.wParam), Hoogte = static_cast<int>(M.lParam);
        pBackGround->setGeometry(0, 0, Breedte + 20, Hoogte + 20);
        pImage->setGeometry(10, 10, Breedte, Hoogte);
        return true;
    }
    return TVitDlgForm::wndProc(M);
}

// Takes the file name stored with the page, or else the title of the main window; with neither,
// the old title stays. btnPdfClick offers the title as the file name, so it has to follow the page
// on show.
void TfrmSchermPrtStrList::ZetAfdrukTitel(Int32 P) {
    TAfdrukEngine& E = AfdrukEngine();
    const auto& Paginas = E.SchermPaginas;
    if (P >= 0 && P < static_cast<Int32>(Paginas.size()) && Paginas[static_cast<size_t>(P)].Props)
        E.AfdrukTitel = Paginas[static_cast<size_t>(P)].Props->Bestandsnaam;
    else if (VitHoofdform)
        E.AfdrukTitel = vq::ansi(VitHoofdform->windowTitle());
}

// Draws the current page anew into the preview image. It changes no page or document number:
// callers set those first and call BijwerkenNavigatie afterwards where the counters have changed.
void TfrmSchermPrtStrList::ToonPagina() {
    TAfdrukEngine& E = AfdrukEngine();
    ZetAfdrukTitel(HuidigePagina);
    E.Uitvoersoort = usScherm;
    tekent_ = true;
    // Runs on every way out, also after an exception. Local objects are destroyed in reverse
    // order, so Sluit closes the output first; only then does the flag drop and the page widget
    // get its repaint.
    struct Klaar {
        TfrmSchermPrtStrList& F;
        bool& Tekent;
        ~Klaar() {
            Tekent = false;
            F.pImage->update();
        }
    } Klaar{*this, tekent_};
    // When the output does not open there is nothing to close, so the guard for SluitUitvoer is
    // made after this line.
    if (!E.OpenUitvoer()) return;
    struct Sluit {
        TAfdrukEngine& E;
        ~Sluit() { E.SluitUitvoer(); }
    } Sluit{E};
    TekenPagina(HuidigePagina);
}

// Sends the lines of page P to the output that the caller has opened; preview, printer and PDF all
// come through here. A page with stored properties knows its own first line, column count and
// font; one without them gets its lines by counting.
void TfrmSchermPrtStrList::TekenPagina(Int32 P) {
    TAfdrukEngine& E = AfdrukEngine();
    const auto& Paginas = E.SchermPaginas;
    const auto& Regels = E.SchermRegels;
    const TAfdrukProps* Props =
        P >= 0 && P < static_cast<Int32>(Paginas.size()) ? Paginas[static_cast<size_t>(P)].Props.get() : nullptr;
    Int32 Van = 0, Tot = -1;
    // Puts the column count and the normal font back on leaving, also when a line throws. The old
    // count is copied here, before the page's own replaces it.
    struct Terug {
        TAfdrukEngine& E;
        Int32 Kolommen;
        bool Klein;
        ~Terug() {
            if (Klein) E.KleinLettertypeUit();
            E.PaginaKolommen = Kolommen;
        }
    } Terug{E, E.PaginaKolommen, false};
    OpgeslagenPaginaKolommen = E.PaginaKolommen;
    if (Props) {
        Van = Props->EersteRegel;
        const bool Volgende =
            P + 1 < static_cast<Int32>(Paginas.size()) && Paginas[static_cast<size_t>(P) + 1].Props != nullptr;
        Tot = Volgende ? Paginas[static_cast<size_t>(P) + 1].Props->EersteRegel - 1
                       : static_cast<Int32>(Regels.size()) - 1;
        E.PaginaKolommen = Props->PaginaKolommen;
        if (Props->KleinLettertype) {
            E.KleinLettertypeAan();
            // Marked after the small font is on, so that Terug switches it off only if it was
            // switched on.
            Terug.Klein = true;
        }
    } else {
        Van = (P - 1) * E.RegelsPerPagina;
        Tot = P * E.RegelsPerPagina - 1;
    }
    if (E.OutputCanvas) E.OutputCanvas->Wis();
    // The pen belongs to the engine and still stands where the previous page ended; each page
    // starts at the top left.
    E.PenX = 0;
    E.PenY = 0;
    // The counted range can run past the list: of 100 lines, page 2 asks for 60 to 119 and gets 60
    // to 99.
    Tot = std::min(Tot, static_cast<Int32>(Regels.size()) - 1);
    for (Int32 I = std::max<Int32>(Van, 0); I <= Tot; ++I) E.StuurRegel(Regels[static_cast<size_t>(I)]);
}

void TfrmSchermPrtStrList::ScrollNaarBegin() {
    ScrollBox->horizontalScrollBar()->setValue(0);
    ScrollBox->verticalScrollBar()->setValue(0);
}

// Brings buttons and counters in line with the current page and document, so it has to be called
// after these change. It also scrolls back to the top; a caller that wants another position sets
// it afterwards, as Scroll does.
void TfrmSchermPrtStrList::BijwerkenNavigatie() {
    // 1.
    const bool Paginas = LaatstePagina >= 2;
    spbVorigePag->setVisible(Paginas);
    spbVolgendePag->setVisible(Paginas);
    ZetKnop(spbVorigePag, HuidigePagina > 1, "Vorige pagina (Pg Up)");
    ZetKnop(spbVolgendePag, HuidigePagina < LaatstePagina, "Volgende pagina (Pg Dn)");
    // 2.
    for (QWidget* W : std::initializer_list<QWidget*>{spbVorigFormulier, spbVolgendFormulier, LHuidigDocument,
                                                      LHuidigBil, LLaatsteDocument, LLaatsteBil})
        W->setVisible(!EnkelDocument);
    ZetKnop(spbVorigFormulier, HuidigDocument > 1, "Vorig document (Ctrl Pg Up)");
    ZetKnop(spbVolgendFormulier, HuidigDocument < LaatsteSleutel(), "Volgend document (Ctrl Pg Dn)");
    // 3.
    LHuidigNum->SetCaption(std::to_string(HuidigePagina));
    LLaatsteNum->SetCaption(std::to_string(LaatstePagina));
    LHuidigBil->SetCaption(std::to_string(Sleutel(HuidigePagina)));
    LLaatsteBil->SetCaption(std::to_string(LaatsteSleutel()));
    ScrollNaarBegin();
}

void TfrmSchermPrtStrList::VorigePagina() {
    if (Bezet()) return;
    // Comes before the check on the first page, so that Pg Up on page 1 still goes to the top of
    // it.
    ScrollNaarBegin();
    if (HuidigePagina <= 1) return;
    --HuidigePagina;
    HuidigDocument = Sleutel(HuidigePagina);
    ToonPagina();
    BijwerkenNavigatie();
}

void TfrmSchermPrtStrList::VolgendePagina() {
    if (Bezet()) return;
    ScrollNaarBegin();
    if (HuidigePagina >= LaatstePagina) return;
    ++HuidigePagina;
    // Paging can cross into another document, so the number is read again from the page; otherwise
    // the document buttons would step from the old one.
    HuidigDocument = Sleutel(HuidigePagina);
    ToonPagina();
    BijwerkenNavigatie();
}

void TfrmSchermPrtStrList::VorigDocument() {
    if (Bezet()) return;
    ScrollNaarBegin();
    if (HuidigDocument <= 1) return;
    --HuidigDocument;
    // The document opens at its first page; if no page carries the number, page 1 is shown.
    HuidigePagina = std::max<Int32>(EerstePaginaVan(HuidigDocument), 1);
    ToonPagina();
    BijwerkenNavigatie();
}

void TfrmSchermPrtStrList::VolgendDocument() {
    if (Bezet()) return;
    ScrollNaarBegin();
    if (HuidigDocument >= LaatsteSleutel()) return;
    ++HuidigDocument;
    const Int32 P = EerstePaginaVan(HuidigDocument);
    // Here the fallback for a number without a page is the last page.
    HuidigePagina = P > 0 ? P : LaatstePagina;
    ToonPagina();
    BijwerkenNavigatie();
}

// Positive is up. One wheel notch of 120 gives 120 / 40 = 3 steps of 8, so 24 pixels; the arrow
// keys pass 200 and move 40 pixels.
void TfrmSchermPrtStrList::Scroll(int Delta) {
    if (Bezet()) return;
    QScrollBar* Balk = ScrollBox->verticalScrollBar();
    const int Voor = Balk->value();
    Balk->setValue(Voor - (Delta / 40) * Balk->singleStep());
    // As long as the bar moved, the page stays. A page is turned only when the bar already stood
    // at its end.
    if (Balk->value() != Voor) return;
    if (Delta > 0 && (HuidigePagina > 1 || HuidigDocument > 1)) {
        if (HuidigePagina <= 1) return;
        VorigePagina();
        // Scrolling up enters the previous page at its bottom. This must follow VorigePagina,
        // which scrolls to the top itself; the next page needs nothing extra, as it starts at the
        // top.
        Balk->setValue(Balk->maximum());
    } else if (Delta < 0 && (HuidigePagina < LaatstePagina || HuidigDocument < LaatsteSleutel())) {
        VolgendePagina();
    }
}

// Richting 0 goes back to 100 percent, a positive value enlarges by a tenth and a negative one
// reduces by a tenth, rounded to whole percents. The steps don't undo each other: 100 goes to 110,
// and from there back to 99.
void TfrmSchermPrtStrList::spbSchalenClick(int Richting) {
    if (Bezet()) return;
    TAfdrukEngine& E = AfdrukEngine();
    const long double Factor = Richting > 0 ? 1.1L : 0.9L;
    const auto Schaal = [&] {
        if (Richting == 0) E.Zoom = 100;
        else E.Zoom = static_cast<int>(std::lround(E.Zoom * Factor));
    };
    // Kept to see below whether the step had any effect on the column width.
    const long double Voor = E.KolomPixels;
    Schaal();
    E.Uitvoersoort = usScherm;
    E.BerekenGlobalePrintervariabelen();
    // A step too small to move the font size is taken once more.
    if (std::fabs(static_cast<double>(E.KolomPixels - Voor)) < 0.0001 && E.Zoom != 100) {
        // Repeated once at most: if 90 gives the same column width as 100 did, the zoom goes on to
        // 81. At exactly 100 there is no second step, so that the button for the original size
        // stays at 100.
        Schaal();
        E.BerekenGlobalePrintervariabelen();
    }
    ToonPagina();
}

// Prints the whole current document, not just the page on show, and then draws the preview again.
// Modus is the output kind, usPrinter or usPdf here; ToonPagina sets it back to the screen at the
// end.
void TfrmSchermPrtStrList::DrukDocument(std::uint8_t Modus) {
    if (Bezet()) return;
    TAfdrukEngine& E = AfdrukEngine();
    // 1.-3.
    Portret();
    E.Uitvoersoort = Modus;
    // The document runs from A up to and including I, as long as the following pages have the same
    // number. With pages numbered 1, 1, 2, 2, 2, 3 document 2 gives A = 3 and I = 5.
    const Int32 A = std::max<Int32>(EerstePaginaVan(HuidigDocument), 1);
    Int32 I = A;
    while (I < LaatstePagina && Sleutel(I + 1) == Sleutel(A)) ++I;
    // 4.
    ZetAfdrukTitel(A);
    // 5.
    tekent_ = true;
    {
        // The inner block closes the output and then drops the flag before ToonPagina opens the
        // engine for the screen again. If the output doesn't open, nothing is printed and the
        // preview is still redrawn.
        struct Klaar {
            bool& Tekent;
            ~Klaar() { Tekent = false; }
        } Klaar{tekent_};
        if (E.OpenUitvoer()) {
            struct Sluit {
                TAfdrukEngine& E;
                ~Sluit() { E.SluitUitvoer(); }
            } Sluit{E};
            TekenPagina(A);
            for (Int32 P = A + 1; P <= I; ++P) {
                // Between two pages, not after the last one: three pages give two calls, and
                // SluitUitvoer ends the job.
                E.EindePagina();
                TekenPagina(P);
            }
        }
    }
    // 6.
    ToonPagina();
}

void TfrmSchermPrtStrList::btnPdfClick() {
    if (Bezet()) return;
    vq::FileDialogOptions O;
    O.filter = "Pdf-bestand|*.pdf";
    O.defaultExt = "pdf";
    O.initialDir = SaveDialoogMap;
    O.fileName = AfdrukEngine().AfdrukTitel;
    // The PDF output asks itself before it replaces a file.
    O.overwritePrompt = false;
    std::string Bestand;
    if (!vq::saveFileDialog(O, Bestand)) return;
    // Set after the dialog was confirmed, so that cancelling leaves the engine's file name alone,
    // and before DrukDocument opens the PDF output.
    AfdrukEngine().Uitvoerbestand = Bestand;
    DrukDocument(usPdf);
}

void TfrmSchermPrtStrList::keyDown(vq::KeyInfo& K) {
    const int Toets = K.key;
    const bool Ctrl = (K.shift & vq::shift::Ctrl) != 0, Shift = (K.shift & vq::shift::Shift) != 0;
    // Every key counts as handled unless it is put back below, so unknown keys and keys pressed
    // during a drawing go no further. Escape is let through even then.
    K.key = 0;
    if (Bezet() && Toets != vq::vk::Escape) return;
    QScrollBar* H = ScrollBox->horizontalScrollBar();
    switch (Toets) {
    case vq::vk::Prior: Ctrl ? VorigDocument() : VorigePagina(); break;
    case vq::vk::Next: Ctrl ? VolgendDocument() : VolgendePagina(); break;
    case vq::vk::Left: H->setValue(H->value() - H->singleStep()); break;
    case vq::vk::Right: H->setValue(H->value() + H->singleStep()); break;
    case vq::vk::Add: spbSchalenClick(1); break;
    // The key with plus and equals: with Shift it enlarges, without it the page returns to 100
    // percent.
    case vq::vk::OemPlus: spbSchalenClick(Shift ? 1 : 0); break;
    case vq::vk::Space: spbSchalenClick(0); break;
    case vq::vk::Subtract:
    case vq::vk::OemMinus: spbSchalenClick(-1); break;
    // The arrows go through Scroll, so that at the edge of a page they turn it just as the wheel
    // does.
    case vq::vk::Up: Scroll(200); break;
    case vq::vk::Down: Scroll(-200); break;
    case vq::vk::Escape:
    case vq::vk::Tab:
    case vq::vk::F1:
        // The dialog's own keys: Escape closes, Tab moves between the buttons, F1 the help.
        K.key = Toets;
        TVitDlgForm::keyDown(K);
        break;
    default: break;
    }
}

bool TfrmSchermPrtStrList::eventFilter(QObject* Object, QEvent* Event) {
    if (Object == ScrollBox->viewport() && Event->type() == QEvent::Wheel) {
        const int Delta = static_cast<QWheelEvent*>(Event)->angleDelta().y();
        vq::guarded([&] { Scroll(Delta); });
        // Handled here, so the scroll area must not see the wheel as well: it would scroll a
        // second time.
        return true;
    }
    return TVitDlgForm::eventFilter(Object, Event);
}

bool TfrmSchermPrtStrList::closeQuery() {
    if (!TVitDlgForm::closeQuery()) return false;
    try {
        // A printer that fails here must not keep the form open, so a standard exception goes to
        // the debug log and closing goes on.
        Portret();
    } catch (const std::exception& e) {
        DebugMelding(AnsiString("Afdrukvoorbeeld sluiten: ") + e.what());
    }
    return true;
}

TfrmZelSchermAf::TfrmZelSchermAf(QWidget* Parent) : TfrmSchermPrtStrList(Parent) {
    setObjectName(QStringLiteral("frmZelSchermAf"));
}

void TfrmZelSchermAf::EersteKeerTonen(std::intptr_t Parameter) {
    TfrmSchermPrtStrList::EersteKeerTonen(Parameter);
    // Follows the base call, so that this folder is the one that stands; btnPdfClick starts its
    // save dialog there.
    SaveDialoogMap = Dir_Teksten;
}

void TfrmZelSchermAf::VulVoorbeeld() {
    AfdrukEngine().Uitvoersoort = usScherm;
    // AfdrukKeuze holds one bit per part for each of the two persons: the value 5 has bits 0 and 2
    // set and prints parts 0 and 2. All parts of person 0 come before those of person 1, and that
    // is the page order in the preview.
    for (uint8_t Persoon = 0; Persoon <= 1; ++Persoon)
        for (uint8_t Soort = 0; Soort <= 24; ++Soort)
            if (AfdrukKeuze[Persoon] & (1u << Soort)) DrukAfdrukOnderdeel(Persoon, Soort);
}
