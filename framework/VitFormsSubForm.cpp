// The entry-screen base: docking into the main window, the named pages, moving between pages and screens
// only when the page's input is accepted, the read-only state, the screen's share of the contents and of
// the page notes, what it does when the application is activated again, and the keys of every screen.
#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QEvent>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/Getallen.h"
#include "foundation/LogFile.h"
#include "foundation/UsrData.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/DebugFrm.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/VitScherm.h"
#include "framework/HeaderKoppeling.h"
#include "framework/Kleurtabel.h"
#include "framework/KolSGrid32.h"
#include "framework/LabelKoppeling.h"
#include "framework/VitForms.h"
#include "framework/VitLabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Tekst.h"

namespace {

// The page's name travels with the page widget, so that the notebook's order and its names never part.
constexpr const char* PaginaNaamEigenschap = "vitPaginaNaam";

// The request for the last usable page, as VorigeSubForm of the main form sends it; GeldigePagina
// tests for this exact value before it treats a request as an index.
constexpr Int32 LaatstePaginaIndex = 2147483647;

bool KanFocusKrijgen(QWidget* W) {
    if (auto* G = dynamic_cast<TKolomGrid*>(W)) return G->KanFocus();
    return vq::canFocus(W);
}

}  // namespace

// Without a parent, or directly inside the host, the form fills the host from 0,0. Otherwise the
// position is translated: a host at 200,50 in a panel that lies at 0,30 of the form's parent puts
// the form at 200,80. A null form or host is ignored.
void DokInHouder(QWidget* Form, QWidget* Houder) {
    if (!Form || !Houder) return;
    QWidget* Ouder = Form->parentWidget();
    if (!Ouder || Ouder == Houder) {
        Form->setGeometry(0, 0, Houder->width(), Houder->height());
        return;
    }
    // A form placed beside its host takes the host's rectangle in its own parent's coordinates.
    const QPoint Plek = Ouder->isAncestorOf(Houder) ? Houder->mapTo(Ouder, QPoint(0, 0)) : Houder->pos();
    Form->setGeometry(QRect(Plek, Houder->size()));
}

// ---- TVitChildForm

TVitChildForm::TVitChildForm(QWidget* Parent) : TVitBasisForm(Parent) {
    // No frame of its own, and invisible until the main form shows it.
    hide();
}

// ---- TVitNb

TVitNb::TVitNb(QWidget* Parent) : QStackedWidget(Parent) {
    // A page made current by another road than ZetActievePagina is made there, already in view.
    connect(this, &QStackedWidget::currentChanged, this, [this](int Index) {
        // ZetActievePagina builds before it switches, so for its pages this test finds nothing
        // left to do.
        if (!PaginaGebouwd(Index)) ZorgVoorPagina(Index);
    });
}

QWidget* TVitNb::VoegPaginaToe(const AnsiString& Naam) {
    auto* Pagina = new QWidget(this);  // a Qt child of the notebook
    Pagina->setProperty(PaginaNaamEigenschap, QByteArray(Naam.data(), static_cast<qsizetype>(Naam.size())));
    Pagina->setObjectName(vq::qs(Naam));
    addWidget(Pagina);
    return Pagina;
}

// Returns the inner surface, not the page: fields placed on it scroll, while controls that must
// stay in the fixed band belong on the page itself.
QWidget* TVitNb::VoegScrollPaginaToe(const AnsiString& Naam) {
    QWidget* Pagina = VoegPaginaToe(Naam);
    auto* Scroller = new QScrollArea(Pagina);
    Scroller->setObjectName("Scroller");
    // The control-tree walks (year codes, read-only state) go through it as through a panel.
    Scroller->setProperty("vitContainer", static_cast<int>(TContainerSoort::Paneel));
    Scroller->setFrameShape(QFrame::NoFrame);
    Scroller->setWidgetResizable(true);
    auto* Vlak = new QWidget;
    Vlak->setObjectName("Vlak");
    if (metBand_) {
        // The surface lies in a sleeve as high as its part below the band, and stands the band's height above
        // the sleeve's top: the sleeve scrolls, the surface's top part stays out of view.
        auto* Huls = new QWidget;
        Huls->setObjectName("Huls");
        Huls->setAutoFillBackground(false);
        Vlak->setParent(Huls);
        Scroller->setWidget(Huls);
        // The scroll area resizes the sleeve with its viewport; the filter sees that and lets
        // PlaatsVlak fit the surface again, since no layout links the two.
        Huls->installEventFilter(this);
    } else {
        Scroller->setWidget(Vlak);
    }
    // The page's own colour shows through.
    Scroller->viewport()->setAutoFillBackground(false);
    Vlak->setAutoFillBackground(false);
    auto* Indeling = new QVBoxLayout(Pagina);
    // Under the band the scroll area starts: what stands in the band stands on the page beside it.
    Indeling->setContentsMargins(0, metBand_ ? band_ : 0, 0, 0);
    Indeling->addWidget(Scroller);
    // One connection serves all scroll pages: it is made with the first one and searches the whole
    // list at each focus change. Connecting per page would repeat the scrolling.
    if (scrollers_.empty())
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Nieuw) {
            if (!Nieuw) return;
            for (const auto& [S, V] : scrollers_)
                if (S && S->widget() && S->widget()->isAncestorOf(Nieuw)) {
                    // In a grid (or its cell editor) the cell the cursor is on must show, not the grid's middle.
                    for (QWidget* W = Nieuw; W && W != S->widget(); W = W->parentWidget())
                        if (auto* Grid = dynamic_cast<TVitCustomGrid*>(W)) {
                            Grid->ToonCelInOmgeving();
                            return;
                        }
                    S->ensureWidgetVisible(Nieuw, 10, 10);
                    return;
                }
        });
    scrollers_.emplace_back(Scroller, Vlak);
    return Vlak;
}

// Gives each surface a minimum size that holds its direct children plus 12 pixels, hidden children
// included. Fields reaching to 308 by 508 give 320 by 520. With a band of 100 the sleeve gets 320
// by 420, as the band's part is not scrolled. A surface without children gets 12 by 12.
void TVitNb::PasVlakkenAan() {
    for (const auto& [S, Vlak] : scrollers_) {
        if (!S || !Vlak) continue;
        QRect Alles;
        for (QObject* O : Vlak->children())
            if (auto* W = qobject_cast<QWidget*>(O); W && !W->isWindow()) Alles = Alles.united(W->geometry());
        const QSize Maat(std::max(0, Alles.x() + Alles.width() + 12), std::max(0, Alles.y() + Alles.height() + 12));
        if (S->widget() == Vlak) {
            // This method also runs from eventFilter on a resize, so the minimum is written just
            // when it differs and does not set off a new round of layout.
            if (Vlak->minimumSize() != Maat) Vlak->setMinimumSize(Maat);
            continue;
        }
        if (QWidget* Huls = S->widget()) {
            const QSize Onder(Maat.width(), std::max(0, Maat.height() - band_));
            if (Huls->minimumSize() != Onder) Huls->setMinimumSize(Onder);
            PlaatsVlak(*S, *Vlak);
        }
    }
}

// Shifts the surface up by the band and makes it that much higher than the sleeve: a sleeve of 600
// by 400 with a band of 100 gives y -100 and height 500. Without a sleeve the scroll area itself
// sizes the surface and nothing is done.
void TVitNb::PlaatsVlak(QScrollArea& S, QWidget& Vlak) {
    if (QWidget* Huls = S.widget(); Huls && Huls != &Vlak)
        Vlak.setGeometry(0, -band_, Huls->width(), Huls->height() + band_);
}

// Has effect in band mode alone; a negative height counts as 0. The new band_ must be stored
// before the margins and PasVlakkenAan, because the surfaces are measured and placed with it.
void TVitNb::ZetVasteBand(Int32 Hoogte) {
    Hoogte = std::max<Int32>(Hoogte, 0);
    if (!metBand_ || Hoogte == band_) return;
    band_ = Hoogte;
    for (const auto& [S, Vlak] : scrollers_)
        if (QWidget* Pagina = S ? S->parentWidget() : nullptr; Pagina && Pagina->layout())
            Pagina->layout()->setContentsMargins(0, band_, 0, 0);
    PasVlakkenAan();
}

// Climbs until the parent is the notebook, which gives the page that holds the control. The result
// is null for a null control or one outside the pages.
QWidget* TVitNb::PaginaVan(QWidget* Control) const {
    for (QWidget* W = Control; W; W = W->parentWidget())
        if (W->parentWidget() == this) return W;
    return nullptr;
}

// From now on a move or resize of this control makes the notebook measure its surfaces again
// through eventFilter.
void TVitNb::VolgMaat(QWidget* Control) {
    if (Control) Control->installEventFilter(this);
}

bool TVitNb::eventFilter(QObject* O, QEvent* E) {
    if (E->type() == QEvent::Resize || E->type() == QEvent::Move) {
        // A sleeve that took the view's size again: its surface follows.
        for (const auto& [S, Vlak] : scrollers_)
            if (S && Vlak && S->widget() == O && O != Vlak.data()) PlaatsVlak(*S, *Vlak);
        PasVlakkenAan();
    }
    return QStackedWidget::eventFilter(O, E);
}

AnsiString TVitNb::PaginaNaam(Int32 Index) const {
    const QWidget* Pagina = widget(Index);
    if (!Pagina) return {};
    const QByteArray Naam = Pagina->property(PaginaNaamEigenschap).toByteArray();
    return AnsiString(Naam.constData(), static_cast<std::size_t>(Naam.size()));
}

// The page is built before it becomes current, so its controls are made while it is still out of
// view. An unknown name leaves the current page as it is.
void TVitNb::ZetActievePagina(const AnsiString& Naam) {
    for (Int32 I = 0; I < PaginaAantal(); ++I)
        if (rt::sameText(PaginaNaam(I), Naam)) {
            ZorgVoorPagina(I);
            setCurrentIndex(I);
            return;
        }
}

// The builder is tied to the page widget, not to its index, so it survives a change of order. Give
// a page one builder: ZorgVoorPagina runs one per call. An index without a page, or an empty
// function, is ignored.
void TVitNb::ZetPaginaBouwer(Int32 Index, std::function<void()> Bouw) {
    if (const QWidget* Pagina = widget(Index); Pagina && Bouw) bouwers_.emplace_back(Pagina, std::move(Bouw));
}

// The book builder fills pages together and runs at the first request for any page. Set it after
// the first page is added: QStackedWidget makes that page current at once, which would already
// start the builder.
void TVitNb::ZetBoekBouwer(std::function<void()> Bouw) { boekBouwer_ = std::move(Bouw); }

// While the book builder waits, no page counts as built. After that a page is built once it has no
// builder of its own left in the list.
bool TVitNb::PaginaGebouwd(Int32 Index) const {
    if (boekBouwer_) return false;
    const QWidget* Pagina = widget(Index);
    return std::none_of(bouwers_.begin(), bouwers_.end(), [Pagina](const auto& B) { return B.first == Pagina; });
}

// Makes a page's controls on first need: the book builder first, if it still waits, then the
// page's own builder. A page that is already built is returned without further work, so calling it
// again does no harm.
QWidget* TVitNb::ZorgVoorPagina(Int32 Index) {
    QWidget* Pagina = widget(Index);
    if (!Pagina || PaginaGebouwd(Index)) return Pagina;
    // Controls made on a shown parent would stay hidden: the page in view, when it is among those made, is
    // hidden while they are made.
    QWidget* InBeeld = (boekBouwer_ || Index == currentIndex()) && currentWidget() && currentWidget()->isVisible()
                           ? currentWidget()
                           : nullptr;
    if (InBeeld) InBeeld->hide();
    TVitSubForm* Scherm = HoudendScherm();
    if (boekBouwer_) {
        // Taken before it runs, as a page's builder: a builder that asks for a page finds the book made.
        const std::function<void()> Bouw = std::move(boekBouwer_);
        // A moved-from std::function has an unspecified state. PaginaGebouwd tests this member, so
        // it is emptied explicitly.
        boekBouwer_ = nullptr;
        Bouw();
        // Pages that still have their own builder are passed over here and get the state after
        // that builder has run. GeefPaginaDeStaat scales the page, so giving it twice would scale
        // twice.
        if (Scherm)
            for (Int32 I = 0; I < PaginaAantal(); ++I)
                if (PaginaGebouwd(I)) Scherm->GeefPaginaDeStaat(widget(I));
    }
    // Looked up after the book builder, which may itself have added page builders and so moved the
    // list's elements.
    const auto Bouwer = std::find_if(bouwers_.begin(), bouwers_.end(), [Pagina](const auto& B) { return B.first == Pagina; });
    if (Bouwer != bouwers_.end()) {
        // Taken from the list before it runs: a builder that asks for its own page finds it made.
        const std::function<void()> Bouw = std::move(Bouwer->second);
        // Erasing invalidates the iterator, which is why the function was moved out first.
        bouwers_.erase(Bouwer);
        Bouw();
        if (Scherm) Scherm->GeefPaginaDeStaat(Pagina);
    }
    // The surfaces take the size of the fields as the page's font made them.
    PasVlakkenAan();
    if (InBeeld) InBeeld->show();
    return Pagina;
}

// Finds the nearest screen above the notebook. Without one the pages are still built, but get no
// fonts, colours or read-only state from GeefPaginaDeStaat.
TVitSubForm* TVitNb::HoudendScherm() const {
    for (QWidget* W = parentWidget(); W; W = W->parentWidget())
        if (auto* Scherm = dynamic_cast<TVitSubForm*>(W)) return Scherm;
    return nullptr;
}

void TVitNb::BouwAllePaginas() {
    for (Int32 I = 0; I < PaginaAantal(); ++I) ZorgVoorPagina(I);
}

AnsiString TVitNb::ActievePagina() const { return PaginaNaam(currentIndex()); }

// ---- TVitSubForm: creation and docking

TVitSubForm::TVitSubForm(QWidget* Parent) : TVitChildForm(Parent) {}

TVitSubForm::~TVitSubForm() = default;

TVitHoofdForm* TVitSubForm::HoofdForm() const { return VitHoofdform; }

// The order matters: BouwToc needs the page list and the descriptions, the contents records need
// SubFormNr, and reading the open file comes last, when pages, notes and contents exist.
void TVitSubForm::InitSubForm(QWidget* Host) {
    // 1
    if (Host) vq::setTabOrder(this, vq::tabOrder(Host));
    PaginaBoek = ZoekControlVanKlasse<TVitNb>(this);
    AlleenLezen = false;
    // 2
    Houder = Host;
    DokInHouder(this, Host);
    // 3
    VulPaginaLijst();
    PaginaOmschrijvingen.clear();
    for (Int32 I = 0; I < Paginas.count(); ++I) {
        PaginaOmschrijvingen.add("");
        // The object beside each page name holds that page's note; null means that there is none.
        Paginas.setObject(I, static_cast<void*>(nullptr));
    }
    WisGegevens();
    VervangJaarCodesInControls(this);
    // 4
    BouwToc();
    SubFormNr = SubFormIndex();
    if (TVitHoofdForm* H = HoofdForm())
        for (Int32 I = 0; I < TocLijst.Count(); ++I) H->VoegTocRecToe(*TocLijst[I], SubFormNr);
    // 5
    if (!HuidigBestand.empty()) {
        try {
            // An EOpenFout alone is absorbed here: the screen is cleared again and the file name
            // emptied. Other errors go to the caller.
            LeesBestand();
        } catch (const EOpenFout&) {
            // The program goes on without an open return.
            WisGegevens();
            HuidigBestand.clear();
        }
    }
}

// A screen without a notebook gets one entry under its own name, so that notes and contents can
// treat it as a screen of one page.
void TVitSubForm::VulPaginaLijst() {
    Paginas.clear();
    if (PaginaBoek) {
        for (Int32 I = 0; I < PaginaBoek->PaginaAantal(); ++I) Paginas.add(PaginaBoek->PaginaNaam(I));
    } else {
        Paginas.add(GeefNaam());
    }
}

AnsiString TVitSubForm::GeefNaam() { return UnderscoreNaarSpatie(vq::ansi(objectName())); }

// The "#" marks a screen that is disabled at this moment; the list has to be made again when that
// changes.
void TVitSubForm::VoegNaamToe(rt::StringList& Lijst) { Lijst.add((isEnabled() ? "" : "#") + GeefNaam()); }

Int32 TVitSubForm::SubFormIndex() {
    TVitHoofdForm* H = HoofdForm();
    return H ? H->SubFormRegister.indexOf(GeefNaam()) : -1;
}

// Makes one record of level 1 for the screen, with page -1, and records of level 2 for its pages.
// A page with a blank name gets no record but keeps its index: pages "A", " " and "B" give page
// numbers -1, 0 and 2. Terug relies on the -1 to recognise the screen's own record.
void TVitSubForm::BouwToc() {
    TocLijst.Clear();
    TTocRec Scherm;
    Scherm.Naam = GeefNaam();
    Scherm.Niveau = 1;
    Scherm.Pagina = -1;
    TocLijst.VoegToe(Scherm);
    for (Int32 I = 0; I < Paginas.count(); ++I) {
        const AnsiString Naam = rt::trim(UnderscoreNaarSpatie(Paginas[I]));
        if (Naam.empty()) continue;
        TTocRec Pagina;
        Pagina.Naam = Naam;
        Pagina.Niveau = 2;
        Pagina.Pagina = I;
        if (I < PaginaOmschrijvingen.count()) Pagina.PaginaTekst = PaginaOmschrijvingen[I];
        TocLijst.VoegToe(Pagina);
    }
}

// BouwToc copies the description into the contents record, so a text set later reaches that record
// when BouwToc runs again.
void TVitSubForm::ZetPaginaOmschrijving(Int32 Index, const AnsiString& Tekst) {
    if (Index >= 0 && Index < PaginaOmschrijvingen.count()) PaginaOmschrijvingen.setString(Index, Tekst);
}

// ---- pages

bool TVitSubForm::GeldigePaginaNr(Int32 Index) { return Index >= 0 && Index < PaginaAantal(); }

AnsiString TVitSubForm::HuidigePaginaNaam() const {
    return HuidigePagina >= 0 && HuidigePagina < Paginas.count() ? Paginas[HuidigePagina] : AnsiString();
}

void TVitSubForm::ToonPagina() {
    if (PaginaBoek && HuidigePagina >= 0 && HuidigePagina < Paginas.count())
        PaginaBoek->ZetActievePagina(Paginas[HuidigePagina]);
}

// Asks whether the page may be left and moves UpdateStatus along. From 0 (idle) accepted input
// gives 2; refused input gives 3, an update and false. A caller that gets true at 2 must show a
// page or bring the status back to 0, as BlijfStaan does; otherwise the next leave is accepted
// without a check.
bool TVitSubForm::VerlaatPagOk() {
    RefocusNodig = false;
    switch (UpdateStatus) {
        case 0:
            // The field comes first: when it refuses, the page is not asked at all.
            if (VerlaatVeld() && PaginaMagVerlaten()) {
                UpdateStatus = 2;
                // The grid starts at its first cell when the page is shown again.
                if (auto* Grid = dynamic_cast<TKolomGrid*>(activeControl())) Grid->GaNaarCel(0, 0);
                return true;
            }
            UpdateStatus = 3;
            VoerUpdateUit();
            if (TVitHoofdForm* H = HoofdForm()) H->VolgToc();
            return false;
        case 1:
        case 3:
        case 6:
            // The status falls back to idle. GaNaarPagina does nothing at 0, so a move that
            // started in one of these states shows no other page.
            UpdateStatus = 0;
            return true;
        case 2:
        case 4:
        case 5:
        case 7:
            // The page has been left already or is being changed, so input is not checked a second
            // time. This lets ActiveerSubForm ask again after VolgendePagina has done so.
            return true;
        default:
            UpdateStatus = 0;
            return true;
    }
}

// Works from status 2 or 7 and otherwise returns without a word. Status 4 during the change lets
// nested calls of VerlaatPagOk pass. NaPaginaWissel follows an ordinary leave (2), not a change
// from 7.
void TVitSubForm::GaNaarPagina(Int32 Index) {
    const std::uint8_t Bij = UpdateStatus;
    if (Bij != 2 && Bij != 7) return;
    UpdateStatus = 4;
    HuidigePagina = Index;
    try {
        if (TVitHoofdForm* H = HoofdForm()) H->VolgToc();
        ToonPagina();
    } catch (...) {
        // The screen is refreshed even when showing the page fails, and the error then goes on to
        // the caller.
        Ververs();
        throw;
    }
    Ververs();
    if (Bij == 2) NaPaginaWissel();
}

// True means that the page number is valid; whether the page really changes depends on the status
// that GaNaarPagina finds.
bool TVitSubForm::ToonGeldigePagina(Int32 Index) {
    if (!GeldigePaginaNr(Index)) return false;
    GaNaarPagina(Index);
    return true;
}

// Turns a request into a usable page: -1 is the first, -2 the current one, LaatstePaginaIndex the
// last, and other values are an index. With pages 1 and 2 of 0 to 2 usable, -1 gives 1, the last
// gives 2, and both 0 and 7 fall back to 1. The result is -1 when no page is usable or when an
// error was shown.
Int32 TVitSubForm::GeldigePagina(Int32 Verzoek) {
    try {
        auto Eerste = [this]() -> Int32 {
            for (Int32 I = 0; I < PaginaAantal(); ++I)
                if (GeldigePaginaNr(I)) return I;
            return -1;
        };
        switch (Verzoek) {
            case -1:
                return Eerste();
            case LaatstePaginaIndex:
                for (Int32 I = PaginaAantal() - 1; I >= 0; --I)
                    if (GeldigePaginaNr(I)) return I;
                return -1;
            case -2:
                return GeldigePaginaNr(HuidigePagina) ? HuidigePagina : Eerste();
            default:
                return GeldigePaginaNr(Verzoek) ? Verzoek : Eerste();
        }
    } catch (...) {
        ToonFout("Fout in GeldigePagina: \r\n" + FoutTekst(std::current_exception()));
        return -1;
    }
}

void TVitSubForm::BlijfStaan() {
    // A move that showed nothing leaves the page as it was; the screen is idle again, unless another
    // screen took over (this one then keeps its leave for when it is shown again).
    TVitHoofdForm* H = HoofdForm();
    if (UpdateStatus == 2 && (!H || H->HuidigeSubForm == this)) UpdateStatus = 0;
}

// Tries the later pages first, then the next screen. HeeftVolgendeSubForm keeps it from wrapping
// to the first screen. If nothing follows, the status must return to 0, or the page would count as
// left while it is still in view.
void TVitSubForm::VolgendePagina() {
    if (!VerlaatPagOk()) return;
    for (Int32 I = HuidigePagina + 1; I < PaginaAantal(); ++I)
        if (ToonGeldigePagina(I)) return;
    TVitHoofdForm* H = HoofdForm();
    if (H && H->HeeftVolgendeSubForm()) H->VolgendeSubForm();
    else UpdateStatus = 0;
}

void TVitSubForm::VorigePagina() {
    if (!VerlaatPagOk()) return;
    // Starting from the smaller of page and count keeps the search inside the list when the number
    // of pages has shrunk.
    for (Int32 I = std::min(HuidigePagina, PaginaAantal()) - 1; I >= 0; --I)
        if (ToonGeldigePagina(I)) return;
    TVitHoofdForm* H = HoofdForm();
    if (H && H->HeeftVorigeSubForm()) H->VorigeSubForm();
    else UpdateStatus = 0;
}

void TVitSubForm::NaarVorigeSubForm() {
    if (!VerlaatPagOk()) return;
    if (TVitHoofdForm* H = HoofdForm(); H && H->HeeftVorigeSubForm()) H->VorigeSubForm();
    BlijfStaan();
}

void TVitSubForm::NaarVolgendeSubForm() {
    if (!VerlaatPagOk()) return;
    if (TVitHoofdForm* H = HoofdForm(); H && H->HeeftVolgendeSubForm()) H->VolgendeSubForm();
    BlijfStaan();
}

// ---- starting and leaving

void TVitSubForm::StartSubForm(Int32 Pagina) {
    // 1
    show();
    if (DummyKnop) DummyKnop->setEnabled(true);
    // 2
    TVitHoofdForm* H = HoofdForm();
    // The listener gets the whole contents list and this screen's number before a page is chosen,
    // so HuidigePagina may still be that of an earlier visit.
    if (H && H->OnSubFormGestart) H->OnSubFormGestart(H->TocList, SubFormNr);
    ZetActieveTab();
    // 3
    ZetInfoBalk();
    ZetVlakKleur(this, KleurAchtergrond);
    // 4
    if (!ToonGeldigePagina(Pagina))
        throw EOngeldigePagina("Kon SubForm niet starten.. geen geldige pagina (PagNr = " + IntNaarStr(Pagina) +
                               ") gevonden");
}

void TVitSubForm::Verlaatsubform() {
    // The screen calculates before it is hidden; ActiveerSubForm then recalculates the main form.
    HerberekenScherm();
    hide();
}

void TVitSubForm::ZetActieveTab() {
    if (TVitHoofdForm* H = HoofdForm())
        if (IVitHeader* Kop = AlsKop(H->Header)) Kop->ZetActiveTab(GeefNaam());
}

void TVitSubForm::ZetTabRichting() {
    if (SubItem != 0) LaatsteVerlaatRichting = 1;
}

// ---- pages made late

void TVitSubForm::GeefPaginaDeStaat(QWidget* Pagina) {
    // Brings controls made late into the state the rest of the screen has already received. Call
    // it once per page, because scaling adds up: at a window font of 12 each call enlarges by
    // 12/9.
    if (!Pagina) return;
    // The after-loading step, as the form ran it for the controls made with it (it runs once per control).
    for (QObject* C : vq::components(this)) vq::loaded(C);
    for (QWidget* W : Pagina->findChildren<QWidget*>()) vq::loaded(W);
    // InitSubForm replaced the year codes before these controls existed.
    VervangJaarCodesInControls(Pagina);
    // The screens were made at the font size 9; the window scales what it holds from there.
    if (VitHoofdform && VitHoofdform->FontGrootte > 0 && VitHoofdform->FontGrootte != 9)
        vq::scaleBy(Pagina, VitHoofdform->FontGrootte, 9);
    PasKleurenToe(Pagina, SchermStijl().FontGrootte, SchermStijl().FontNaam);
    if (VitHoofdform && VitHoofdform->OverwriteMode) ZetOverwriteMode(Pagina, true);
    // ZetAlleenLezen reaches just the controls that exist when it is called, so a page made
    // afterwards takes over the state here.
    if (AlleenLezen) ZetControlsAlleenLezen(Pagina, true);
}

// ---- read-only state

void TVitSubForm::ZetAlleenLezen(bool Waarde) {
    // The controls are walked through on a real change alone, but the active screen's colour
    // scheme is set on each call.
    if (Waarde != AlleenLezen) {
        AlleenLezen = Waarde;
        ZetControlsAlleenLezen(this, Waarde);
    }
    if (VitHoofdform && VitHoofdform->HuidigeSubForm == this)
        VitHoofdform->ZetKleurSchema(Waarde ? 'R' : VitHoofdform->NormaalKleurSchema);
}

// ---- the update cycle's share

QWidget* TVitSubForm::GeefKopParent() {
    // The visible page is the parent, so that what is placed here, such as the note button, moves
    // along with the page.
    if (PaginaBoek && PaginaBoek->currentWidget()) return PaginaBoek->currentWidget();
    return TVitChildForm::GeefKopParent();
}

void TVitSubForm::RegistreerControls() {
    TVitHoofdForm* H = HoofdForm();
    if (!H) {
        TVitChildForm::RegistreerControls();
        return;
    }
    // The screen's bindings belong to the main form, which receives every field-changed message.
    HuidigForm = H;
    if (TVarList* L = VarList()) L->Leegmaken();
}

void TVitSubForm::VerversOmgeving() {
    if (TVitHoofdForm* H = HoofdForm()) H->VerzamelWaarschuwingen(this);
}

void TVitSubForm::ZetOmgevingStatus() {
    ToonNotitieKnop();
    if (TVitHoofdForm* H = HoofdForm()) {
        H->ToonPaginaStatus(0);
        if (H->OnPaginaGewijzigd) H->OnPaginaGewijzigd();
        if (H->HuidigeSubForm == this) H->ZetKleurSchema(AlleenLezen ? 'R' : H->NormaalKleurSchema);
    }
    VerversKop();
}

void TVitSubForm::HerstelStatus() {
    // The page was left but no other one was shown: the current page is refreshed at status 5, at
    // which VerlaatPagOk passes without checking input. Other cases go to the base form.
    if (UpdateStatus == 2 && GeldigePaginaNr(HuidigePagina)) {
        UpdateStatus = 5;
        Ververs();
        return;
    }
    TVitChildForm::HerstelStatus();
}

void TVitSubForm::SetFocus() {
    setFocus(Qt::OtherFocusReason);
    // The waiting messages are handled first, so that the test below sees where the focus really
    // ended up.
    vq::processMessages();
    QWidget* Focus = QApplication::focusWidget();
    if (!Focus || !isAncestorOf(Focus)) {
        FocusDoel = nullptr;
        RefocusNodig = true;
        vq::sendMessage(this, vq::msg::Refocus);
    }
}

// ---- page notes

bool TVitSubForm::GeefPaginaNotitie(Int32 Index, rt::StringList*& Notitie) const {
    // The pointer remains the property of Paginas; the caller must not delete it. It is null when
    // the method returns false.
    Notitie = Index >= 0 && Index < Paginas.count() ? Paginas.objectAs<rt::StringList>(Index) : nullptr;
    return Notitie != nullptr;
}

bool TVitSubForm::GeefPaginaNotitieOpNaam(const AnsiString& PaginaNaam, rt::StringList*& Notitie) const {
    return GeefPaginaNotitie(PaginaIndex(PaginaNaam), Notitie);
}

// Takes over the note; null removes the one that was there. With an index outside the list the
// note passed in is destroyed.
void TVitSubForm::ZetNotitieVanPagina(Int32 Index, std::unique_ptr<rt::StringList> Notitie) {
    if (Index < 0 || Index >= Paginas.count()) return;
    if (Notitie) Paginas.setObject(Index, std::move(Notitie));
    else Paginas.setObject(Index, static_cast<void*>(nullptr));
}

// Lines without any characters count as no note, so saving blank text removes an existing one.
// Gewijzigd is set when a note is removed, altered or added, not when the same text comes back.
void TVitSubForm::ZetPaginaNotitie(const rt::StringList& Regels) {
    if (HuidigePagina < 0 || HuidigePagina >= Paginas.count()) return;
    rt::StringList* Oud = Paginas.objectAs<rt::StringList>(HuidigePagina);
    bool Tekens = false;
    for (Int32 I = 0; I < Regels.count() && !Tekens; ++I) Tekens = BevatTekens(Regels[I]);
    if (!Tekens) {
        if (Oud) {
            ZetNotitieVanPagina(HuidigePagina, nullptr);
            Gewijzigd = true;
        }
    } else if (Oud) {
        if (Oud->text() != Regels.text()) {
            // The existing list is refilled in place, so pointers handed out by GeefPaginaNotitie
            // stay valid.
            Oud->clear();
            for (Int32 I = 0; I < Regels.count(); ++I) Oud->add(Regels[I]);
            Gewijzigd = true;
        }
    } else {
        auto Nieuw = std::make_unique<rt::StringList>();
        for (Int32 I = 0; I < Regels.count(); ++I) Nieuw->add(Regels[I]);
        ZetNotitieVanPagina(HuidigePagina, std::move(Nieuw));
        Gewijzigd = true;
    }
    ToonNotitieKnop();
}

void TVitSubForm::ToonNotitieKnop() {
    TVitHoofdForm* H = HoofdForm();
    if (!H || !H->NotitieControl) return;
    QWidget* Knop = H->NotitieControl;
    rt::StringList* Notitie = nullptr;
    if (GeefPaginaNotitie(HuidigePagina, Notitie)) {
        QWidget* Ouder = GeefKopParent();
        // The main form has one note button for all screens, so it moves to the current page. Qt
        // hides a widget when its parent changes, hence the show afterwards; raise puts it above
        // the page's fields.
        if (Knop->parentWidget() != Ouder) Knop->setParent(Ouder);
        Knop->show();
        Knop->raise();
    } else {
        Knop->hide();
    }
}

// ---- the contents

namespace {

TTocRec* HuidigRecord(TVitHoofdForm& H) {
    return H.HuidigeToc >= 0 && H.HuidigeToc < H.TocList.Count() ? H.TocList[H.HuidigeToc] : nullptr;
}

// A step through the contents passes over pages their screen does not offer now: showing one would show
// the screen's first page instead.
bool Toegankelijk(TVitHoofdForm& H, const TTocRec& R) {
    TVitSubForm* Scherm = R.SubForm >= 0 && R.SubForm < H.SubForms.count() ? H.GeefSubForm(R.SubForm) : nullptr;
    return Scherm && Scherm->GeldigePaginaNr(R.Pagina);
}

}  // namespace

void TVitSubForm::VolgendeInInhoud() {
    if (!VerlaatPagOk()) return;
    if (TVitHoofdForm* H = HoofdForm())
        if (const TTocRec* Huidig = HuidigRecord(*H)) {
            // Passes over deeper records and the screens' own records (page -1). From a page of
            // level 2 the search therefore reaches the next usable page of level 2, in a following
            // screen if need be.
            for (Int32 I = H->HuidigeToc + 1; I < H->TocList.Count(); ++I) {
                TTocRec* R = H->TocList[I];
                if (R->Niveau > Huidig->Niveau || R->Pagina == -1 || !Toegankelijk(*H, *R)) continue;
                H->ToonTocRec(R);
                break;
            }
        }
    BlijfStaan();
}

void TVitSubForm::VorigeInInhoud() {
    if (!VerlaatPagOk()) return;
    if (TVitHoofdForm* H = HoofdForm())
        if (const TTocRec* Huidig = HuidigRecord(*H)) {
            for (Int32 I = H->HuidigeToc - 1; I >= 0; --I) {
                TTocRec* R = H->TocList[I];
                if (R->Niveau > Huidig->Niveau || R->Pagina == -1 || !Toegankelijk(*H, *R)) continue;
                H->ToonTocRec(R);
                break;
            }
        }
    BlijfStaan();
}

// Goes one level up in the contents. With record 0 for the screen and 1 to 3 for its pages, all of
// level 2, record 3 leads to 1, and 1 leads to ToonOverzicht.
void TVitSubForm::Terug() {
    if (!VerlaatPagOk()) return;
    if (TVitHoofdForm* H = HoofdForm())
        if (const TTocRec* Huidig = HuidigRecord(*H)) {
            for (Int32 I = H->HuidigeToc - 1; I >= 0; --I) {
                TTocRec* R = H->TocList[I];
                // Stops at the first earlier record that has a lower level or is a screen's own
                // record.
                if (R->Niveau >= Huidig->Niveau && R->Pagina != -1) continue;
                if (R->Pagina != -1) {
                    H->ToonTocRec(R);
                } else if (I + 1 < H->TocList.Count()) {
                    // The screen's own record: its first record stands for it.
                    if (I + 1 == H->HuidigeToc) ToonOverzicht();
                    else H->ToonTocRec(H->TocList[I + 1]);
                }
                break;
            }
        }
    BlijfStaan();
}

// ---- activation of the application

void TVitSubForm::DoApplicationActivate() {
    // Each step has its own catch, so that after a failed show or restore the rebuild and the
    // focus still get their turn.
    try {
        TVitHoofdForm* H = HoofdForm();
        // 1
        try {
            if ((H && !H->isVisible()) || !isVisible()) {
                if (H) H->show();
                show();
                vq::processMessages();
            }
        } catch (...) {
            ToonFout("Fout in DoApplicationActivate - show form: \r\n" + FoutTekst(std::current_exception()));
        }
        // 2: a slave of the migration tool is never restored
        if (H && H->IsMigrationSlave()) return;
        try {
            if (H && H->isMinimized()) {
                H->showNormal();
                vq::processMessages();
            }
        } catch (...) {
            ToonFout("Fout in DoApplicationActivate - restore: \r\n" + FoutTekst(std::current_exception()));
        }
        // Herbouw may destroy the control that had the focus; the QPointer then becomes null and
        // the focus step is skipped.
        QPointer<QWidget> Onthouden;
        Int32 Kolom = 0, Rij = 0;
        try {
            // The rebuild is done when the main form holds the bindings and no dialog is open, so
            // a dialog does not lose its place as current form.
            if (H && HuidigForm == H && !H->HuidigeDialoog && !vq::modalOpen()) {
                if (QWidget* Actief = activeControl(); Actief && isAncestorOf(Actief)) {
                    Onthouden = Actief;
                    if (auto* Grid = dynamic_cast<TKolomGrid*>(Actief)) Grid->GeefCel(Kolom, Rij);
                }
                Herbouw();
            }
        } catch (...) {
            ToonFout("Fout in DoApplicationActivate - initzelfstandig: \r\n" + FoutTekst(std::current_exception()));
        }
        try {
            vq::processMessages();
            if (Onthouden && KanFocusKrijgen(Onthouden)) {
                // The grid goes back to its cell before it takes the focus. The pointer is tested
                // again because that move can run code that removes the grid.
                if (auto* Grid = dynamic_cast<TKolomGrid*>(Onthouden.data())) Grid->GaNaarCel(Kolom, Rij);
                if (Onthouden) Onthouden->setFocus(Qt::OtherFocusReason);
            }
        } catch (...) {
            ToonFout("Fout in DoApplicationActivate - Setfocus: \r\n" + FoutTekst(std::current_exception()));
        }
    } catch (...) {
        ToonFout("Fout in DoApplicationActivate: \r\n" + FoutTekst(std::current_exception()));
    }
}

void TVitSubForm::ApplicationDeactivate() { BeeindigInvoer(); }

// ---- printing

void TVitSubForm::DrukSchermAf() {
    const QImage Beeld = grab().toImage();
    vq::setCursor(vq::Cursor::Wait);
    // The destructor restores the cursor also when opening the printer or starting the page
    // throws.
    struct Terug {
        ~Terug() { vq::setCursor(vq::Cursor::Default); }
    } Terug;
    // Declared before the painter, so it is destroyed after it; a painter must not outlive its
    // device.
    std::unique_ptr<QPrinter> Printer = vq::printer::open(GeefNaam());
    QPainter Pagina;
    if (!Pagina.begin(Printer.get())) throw EVitFouten("Fout bij Afdrukken");
    const long double Factor =
        PrintSchaal(Pagina.device()->width(), Pagina.device()->height(), Beeld.width(), 100, Beeld.height());
    PrintBitmap(Pagina, Beeld, 0, 0, Factor);
    Pagina.end();
}

// ---- keys

void TVitSubForm::ToetsF8() {
    if (TVitHoofdForm* H = HoofdForm(); H && H->BestandOpen()) H->BewerkPaginaNotitie();
}

void TVitSubForm::keyDown(vq::KeyInfo& K) {
    // A key of 0 has been dealt with already and is left alone.
    if (!K.key) return;
    // Modifier keys are not remembered as held: pressing Ctrl leaves ingedrukt_ as it is, and the
    // Tab that follows is judged as a key of its own.
    const bool Wisseltoets = K.key == vq::vk::ShiftKey || K.key == vq::vk::Control || K.key == vq::vk::Menu;
    if (!Wisseltoets) {
        // A key held down acts once: its repeats are ignored altogether.
        if (K.autoRepeat || K.key == ingedrukt_) {
            K.key = 0;
            return;
        }
        ingedrukt_ = K.key;
    }
    // Function keys act on the whole screen or the return, F12 for instance saves it, so the
    // current input is ended before the key is handled.
    if (K.key >= vq::vk::F1 && K.key <= vq::vk::F12) BeeindigInvoer();
    // The result is not used: a handled key still goes on to the base form unless the handler has
    // set it to 0.
    ToetsAfhandelen(K);
    if (K.key) TVitChildForm::keyDown(K);
}

void TVitSubForm::keyUp(vq::KeyInfo& K) {
    // Qt sends a repeat as a release and a press: only the real release ends the hold.
    if (!K.autoRepeat) ingedrukt_ = 0;
    if (K.key) TVitChildForm::keyUp(K);
}

// Returns true when the key with these modifiers has a meaning here. The modifiers are compared
// exactly, so Shift+Escape is not Escape.
bool TVitSubForm::ToetsAfhandelen(vq::KeyInfo& K) {
    namespace vk = vq::vk;
    using vq::shift::Alt;
    using vq::shift::Ctrl;
    using vq::shift::Shift;
    TVitHoofdForm* H = HoofdForm();
    const vq::ShiftState S = K.shift;
    switch (K.key) {
        case vk::Escape:
            if (S == 0) Terug();
            return S == 0;
        case vk::Prior:
        case vk::Next: {
            // The modifier sets the size of the step: none goes by page, Ctrl by contents record,
            // Alt by screen.
            const bool Volgende = K.key == vk::Next;
            if (S == 0) Volgende ? VolgendePagina() : VorigePagina();
            else if (S == Ctrl) Volgende ? VolgendeInInhoud() : VorigeInInhoud();
            else if (S == Alt) Volgende ? NaarVolgendeSubForm() : NaarVorigeSubForm();
            else return false;
            return true;
        }
        case vk::Tab:
            if (S == Ctrl) VolgendeInInhoud();
            else if (S == (Shift | Ctrl)) VorigeInInhoud();
            else return false;
            // Neither the focus chain nor a text control may take it.
            K.key = 0;
            return true;
        case vk::Left:
        case vk::Right:
            if (S != Alt || !H) return false;
            K.key == vk::Left ? H->TocTerugGaan() : H->TocVooruitGaan();
            return true;
        case vk::F1:
            if (S != 0) return false;
            // Plain F1 is consumed without any action, so that the base form does not receive it.
            K.key = 0;
            return true;
        case vk::F5:
            if (S == 0) Rekenmachine();
            else if (S == Shift) ToonDiagnose();
            else if (S == (Shift | Ctrl)) ToonDebugVenster();
            else return false;
            return true;
        case vk::F12:
            // Saving, choosing a file and printing belong to the main form; without one F12 is
            // reported as not handled.
            if (!H) return false;
            if (S == 0) H->OpslaanAls();
            else if (S == Shift) H->Opslaan();
            else if (S == Ctrl) H->KiesBestand();
            else if (S == (Shift | Ctrl)) H->Afdrukken();
            else if (S == Alt) PrintScherm(H);
            else return false;
            return true;
        default:
            break;
    }
    // The keys below work without modifiers alone; combinations were dealt with above.
    if (S != 0) return false;
    switch (K.key) {
        case vk::F2: ToetsF2(); return true;
        case vk::F3: ToetsF3(); return true;
        case vk::F4: ToetsF4(); return true;
        case vk::F6: ToetsF6(); return true;
        case vk::F7: ToetsF7(); return true;
        case vk::F8: ToetsF8(); return true;
        case vk::F9: ToetsF9(); return true;
        case vk::F11: ToetsF11(); return true;
        default: return false;
    }
}

// ---- messages

bool TVitSubForm::wndProc(vq::Message& M) {
    switch (M.msg) {
        case vq::msg::UnlockOneLevel:
            UnlockScherm(this);
            return true;
        case vq::msg::BindCardLabel: {
            // lParam carries the address of the sender's request, which must exist until the
            // answer is in M.result. That answer is the binding's pointer as a number, or 0 when
            // there is no request or its label is not a TCalcLabel.
            const auto* Vraag = reinterpret_cast<const TLabelKoppeling*>(M.lParam);
            auto* Label = Vraag ? dynamic_cast<TCalcLabel*>(Vraag->Label) : nullptr;
            M.result = Label ? reinterpret_cast<std::intptr_t>(KoppelDoosCalcLbl(Label, Vraag->ItemNr, Vraag->Soort)) : 0;
            return true;
        }
        default:
            return TVitChildForm::wndProc(M);
    }
}
