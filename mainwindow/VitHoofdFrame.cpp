/*
 * Builds the main window's frame (header, contents panel and form panel on a splitter, page
 * buttons, info bar) and ties the actions of its list to the main form or to handlers of its own.
 * The constructor builds the widgets and actions first and then hooks into the main form's events;
 * from then on the form's changes of colour scheme, page, read-only state and recent files arrive
 * here and update widgets and actions. BoomWijdte holds the wanted width of the contents panel,
 * which PasBreedteAan fits into the window and a drag of the splitter changes. The link to the
 * sending program is started by such an event too, and QTRGekoppeld records whether it is up.
 */
#include "mainwindow/VitHoofdFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QResizeEvent>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/VitScherm.h"
#include "foundation/ui/bbResults.h"
#include "framework/InfoBar.h"
#include "framework/Kleurtabel.h"
#include "framework/VitComps.h"
#include "framework/VitHeader.h"
#include "framework/VitImages.h"
#include "mainwindow/About.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/VitTreeView.h"
#include "mainwindow/ZelHoofdForm.h"
#include "mainwindow/dialogen/InstellingenDialogen.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Canvas.h"
#include "platform/rt/Files.h"
#include "sending/QtrVerwerking.h"
#include "sending/UitstelClient.h"
#include "platform/qt/Tekst.h"
#include "returndata/Opslaggebieden.h"
#include "returns/qt/Zoeken.h"

namespace {

// Runs the handler of an action with the main form's error report: nothing passes into Qt.
template <class F>
void Veilig(F&& Handler) {
    try {
        Handler();
    } catch (...) {
        // Handlers run inside Qt's signal delivery, which exceptions must not cross, so the report
        // is made here.
        vq::handleException(std::current_exception());
    }
}

bool LeesBool(const AnsiString& Waarde, bool Standaard) {
    // Standaard counts for an empty value only. Any other text that is not one of the four words
    // is false, so " Ja " gives true, while "0" and a value of nothing but spaces give false.
    if (Waarde.empty()) return Standaard;
    const AnsiString W = rt::lowerCase(rt::trim(Waarde));
    return W == "1" || W == "true" || W == "ja" || W == "yes";
}

// The desktop's colours, as the palette gives them.
TSysteemKleuren SysteemKleuren() {
    const QPalette P = QApplication::palette();
    auto K = [&P](QPalette::ColorGroup G, QPalette::ColorRole R) { return vq::fromQColor(P.color(G, R)); };
    TSysteemKleuren S;
    S.BtnFace = K(QPalette::Active, QPalette::Button);
    S.BtnHighlight = K(QPalette::Active, QPalette::Light);
    S.BtnShadow = K(QPalette::Active, QPalette::Mid);
    S.DkShadow3D = K(QPalette::Active, QPalette::Shadow);
    S.Window = K(QPalette::Active, QPalette::Base);
    S.WindowText = K(QPalette::Active, QPalette::Text);
    S.Menu = K(QPalette::Active, QPalette::Window);
    S.MenuHighlight = K(QPalette::Active, QPalette::Highlight);
    S.Highlight = K(QPalette::Active, QPalette::Highlight);
    S.HighlightText = K(QPalette::Active, QPalette::HighlightedText);
    // Taken from the disabled group, unlike the colours above: it is the ordinary text colour as
    // disabled controls show it. FlatMenus is not filled and stays false.
    S.GrayText = K(QPalette::Disabled, QPalette::Text);
    return S;
}

// The search data kept between searches.
TZoekParameters& Zoekgegevens() {
    // One set for the whole program. The constructor of the frame empties it, and axZoekenExecute
    // sets its pointers anew before each search.
    static TZoekParameters Gegevens;
    return Gegevens;
}

}  // namespace

// Returns a reference, so the dialog can be replaced by assigning another function; until then it
// is ToonVoorkeuren. A result of false makes axVoorkeurenExecute leave the preferences as they
// are.
std::function<bool(QWidget*, TVoorkeurKeuzes&)>& VoorkeurenDialoog() {
    static std::function<bool(QWidget*, TVoorkeurKeuzes&)> Dialoog = ToonVoorkeuren;
    return Dialoog;
}

// An object with these four methods is what the constructor makes when no MaakVitUpdate function
// is set.
void TVitUpdate::OpenWebsite() { MeldNietBeschikbaar(); }
void TVitUpdate::OpenRombelnet() { MeldNietBeschikbaar(); }
void TVitUpdate::ToonUpdateCheck() { MeldNietBeschikbaar(); }
void TVitUpdate::ToonEmailAlert() { MeldNietBeschikbaar(); }

// MaakVitUpdate is read once, in the constructor of the frame, so it has to be set before the
// frame is made.
TFrameOnderdelen& FrameOnderdelen() {
    static TFrameOnderdelen Onderdelen;
    return Onderdelen;
}

// MaakQtrFormDLL is read in the constructor and must be set by then; the other two functions are
// looked up each time StartQTR runs. Each may stay empty, as the callers test for that.
TVerzendKoppelingDiensten& VerzendKoppelingDiensten() {
    static TVerzendKoppelingDiensten Diensten;
    return Diensten;
}

// Empty until it is set; axLeesMijExecute then falls back on the directory of the executable.
AnsiString& TVitHoofdFrame::ProgrammaMap() {
    static AnsiString Map;
    return Map;
}

// ---- construction

TVitHoofdFrame::TVitHoofdFrame(TZelHoofdForm& Form) : QWidget(&Form) {
    // 1
    TreeVerborgen = false;
    QTRGekoppeld = false;
    VasteFormulierWijdte = true;
    // Needed before BouwOp, which passes this width to the splitter as its first division.
    BoomWijdte = StandaardBoomWijdte();
    setObjectName("VitHoofdFrame1");
    // A click on the frame itself gives it the focus, and focusInEvent hands that on to the first
    // entry field.
    setFocusPolicy(Qt::ClickFocus);
    BouwOp();
    // 2
    Hoofdform = &Form;
    // Comes after BouwOp and after Hoofdform is set: it hands the finished panels and buttons to
    // the form and writes into the form's events.
    KoppelHooks();
    // 3
    Almanak = std::make_unique<TVitAlmanak>(AlmanakVensters());
    Almanak->OfferColor = Almanak->ShowName = Almanak->OfferKVN = Almanak->OfferRombel = Almanak->CanShowAll = true;
    Almanak->MaxLength = 0;
    Almanak->SetServerPath("Z:\\Almanak link server");
    Almanak->SetXMLInhoudName("inhoud7.xml");
    // 4
    Update = FrameOnderdelen().MaakVitUpdate ? FrameOnderdelen().MaakVitUpdate() : std::make_unique<TVitUpdate>();
    // 5
    Zoekgegevens() = {};
    // Without a function to make it, the frame uses a TQtrFormDLL of its own. The library itself
    // is not loaded here but in KoppelQTR.
    QtrFormDLL = VerzendKoppelingDiensten().MaakQtrFormDLL ? VerzendKoppelingDiensten().MaakQtrFormDLL()
                                                          : std::make_unique<TQtrFormDLL>();
    const QClipboard* Klembord = QApplication::clipboard();
    // The change signal tells of later changes only, so the state at the start is read once here.
    klembordTekst_ = !Klembord->text().isEmpty();
    // Reading the clipboard is a round trip on X11: the state follows its change signal.
    connect(Klembord, &QClipboard::dataChanged, this, [this] {
        const QString Tekst = QApplication::clipboard()->text();
        klembordTekst_ = !Tekst.isEmpty();
        // New contents end an earlier clipboard failure; ZetActieStatus offers copy and cut again
        // the next time it runs.
        klembordFout_ = false;
        // Pasting is offered as soon as there is text to paste, not only at the next page change.
        if (QAction* Plakken = ActieLijst ? Actie("axPlakken") : nullptr) Plakken->setEnabled(klembordTekst_);
    });
}

TVitHoofdFrame::~TVitHoofdFrame() {
    // Both objects go while the other members and the child widgets still exist; Qt deletes the
    // children later, in the destructor of QWidget.
    Almanak.reset();
    Update.reset();
}

// Widgets are added from top to bottom and belong to their Qt parents, so nothing here is deleted
// by hand. Hoofdform is not set yet while this runs, and the handlers tied here must therefore
// read it when they are called.
void TVitHoofdFrame::BouwOp() {
    auto* Kolom = new QVBoxLayout(this);
    Kolom->setContentsMargins(0, 0, 0, 0);
    Kolom->setSpacing(0);
    // The header with the strip under the tool bar.
    pBovenaan = new QWidget(this);
    pBovenaan->setObjectName("pBovenaan");
    // Of these 60 pixels the strip takes 4 and the header, which has the stretch, the other 56.
    pBovenaan->setFixedHeight(60);
    auto* Boven = new QVBoxLayout(pBovenaan);
    Boven->setContentsMargins(0, 0, 0, 0);
    Boven->setSpacing(0);
    pRandjeOnderToolBar = new QWidget(pBovenaan);
    pRandjeOnderToolBar->setObjectName("pRandjeOnderToolBar");
    pRandjeOnderToolBar->setFixedHeight(4);
    pRandjeOnderToolBar->setAutoFillBackground(true);
    VitHeader1 = new TVitHeader(pBovenaan);
    VitHeader1->setObjectName("VitHeader1");
    // The main window's copy of the header's gradient.
    VitHeader1->SetColorHigh(10156240);
    VitHeader1->SetColorLow(1233794);
    Boven->addWidget(pRandjeOnderToolBar);
    Boven->addWidget(VitHeader1, 1);
    Kolom->addWidget(pBovenaan);
    // The contents panel and the entry-form panel.
    pBasisPanel = new TVitPanel(this);
    pBasisPanel->setObjectName("pBasisPanel");
    pBasisPanel->BevelOuter = bvNone;
    auto* Basis = new QVBoxLayout(pBasisPanel);
    Basis->setContentsMargins(0, 0, 0, 0);
    Basis->setSpacing(0);
    // Makes a strip of the edge around the splitter, white until ZetKleuren gives it the scheme's
    // background. Without autoFillBackground a plain widget would not paint its palette colour.
    auto Rand = [this](const char* Naam) {
        auto* W = new QWidget(pBasisPanel);
        W->setObjectName(Naam);
        W->setAutoFillBackground(true);
        ZetVlakKleur(W, 0xFFFFFF);
        return W;
    };
    pWitRandjeBoven = Rand("pWitRandjeBoven");
    pWitRandjeBoven->setFixedHeight(9);
    pWitRandjeBeneden = Rand("pWitRandjeBeneden");
    pWitRandjeBeneden->setFixedHeight(9);
    auto* Midden = new QWidget(pBasisPanel);
    auto* Rij = new QHBoxLayout(Midden);
    Rij->setContentsMargins(0, 0, 0, 0);
    Rij->setSpacing(0);
    pWitRandjeLinks = Rand("pWitRandjeLinks");
    pWitRandjeLinks->setFixedWidth(9);
    // Rand made it a child of pBasisPanel, but this strip stands in the row beside the splitter.
    pWitRandjeLinks->setParent(Midden);
    cxSplitter1 = new QSplitter(Qt::Horizontal, Midden);
    cxSplitter1->setObjectName("cxSplitter1");
    cxSplitter1->setHandleWidth(8);
    // Otherwise a drag could fold a panel away to nothing, past its minimum width.
    cxSplitter1->setChildrenCollapsible(false);
    pTreeList = new QWidget(cxSplitter1);
    pTreeList->setObjectName("TreeContainer");
    pTreeList->setMinimumWidth(50);  // the splitter's minimum size; the panel's own is 40
    pFormulier = new QWidget(cxSplitter1);
    pFormulier->setObjectName("FormulierContainer");
    pFormulier->setAutoFillBackground(true);
    // This order makes the contents panel index 0 and the form panel index 1. The stretch factors,
    // the setSizes calls and handle(1) all depend on it.
    cxSplitter1->addWidget(pTreeList);
    cxSplitter1->addWidget(pFormulier);
    // The form panel keeps its width: the contents panel takes what the window gains or loses.
    cxSplitter1->setStretchFactor(0, 1);
    cxSplitter1->setStretchFactor(1, 0);
    // A first division only; PasBreedteAan makes the real one once the splitter has its width and
    // the main form is known.
    cxSplitter1->setSizes({BoomWijdte, 600});
    // The signal comes from moving the handle, not from setSizes, so the divisions made by
    // PasBreedteAan do not overwrite the width the user chose.
    connect(cxSplitter1, &QSplitter::splitterMoved, this, [this] { Veilig([this] { cxSplitter1Moved(); }); });
    Rij->addWidget(pWitRandjeLinks);
    Rij->addWidget(cxSplitter1, 1);
    Basis->addWidget(pWitRandjeBoven);
    Basis->addWidget(Midden, 1);
    Basis->addWidget(pWitRandjeBeneden);
    Kolom->addWidget(pBasisPanel, 1);
    // The indicator buttons at the top right of the form panel.
    auto Knop = [this](QWidget* Ouder, const char* Naam, int B, int H) {
        auto* K = new QToolButton(Ouder);
        K->setObjectName(Naam);
        K->setAutoRaise(true);
        K->setFixedSize(B, H);
        K->setFocusPolicy(Qt::NoFocus);
        return K;
    };
    // The two indicators are in no layout, as they float over the screen in the form panel;
    // PlaatsIndicatoren places them whenever the panel changes size.
    sbWarningLocaal = Knop(pFormulier, "sbWarningLocaal", 24, 24);
    sbNotitie = Knop(pFormulier, "sbNotitie", 24, 24);
    sbWarningLocaal->setToolTipDuration(10000);
    sbNotitie->setToolTipDuration(2500);
    pFormulier->installEventFilter(this);
    cxSplitter1->installEventFilter(this);
    // The width the user dragged the contents panel to is kept once the drag ends.
    cxSplitter1->handle(1)->installEventFilter(this);
    // The page buttons.
    pKnoppenbalk = new TVitPanel(this);
    pKnoppenbalk->setObjectName("pKnoppenbalk");
    pKnoppenbalk->BevelOuter = bvNone;
    pKnoppenbalk->setFixedHeight(24);
    pKnoppenbalk->installEventFilter(this);
    sbVorige = Knop(pKnoppenbalk, "sbVorige", 75, 16);
    sbVolgende = Knop(pKnoppenbalk, "sbVolgende", 75, 16);
    sbVorige->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sbVolgende->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    LInfoTekst = new QLabel(pKnoppenbalk);
    LInfoTekst->setObjectName("LInfoTekst");
    LInfoTekst->setCursor(Qt::PointingHandCursor);
    LInfoTekst->setTextFormat(Qt::RichText);
    LInfoTekst->move(8, 4);
    sbNieuweEKAs = Knop(pKnoppenbalk, "sbNieuweEKAs", 24, 16);
    sbEKAtermijn = Knop(pKnoppenbalk, "sbEKAtermijn", 24, 16);
    Kolom->addWidget(pKnoppenbalk);
    InfoBar = new TInfoBar(this);
    InfoBar->setObjectName("InfoBar");
    InfoBar->setFixedHeight(16);
    InfoBar->SetAantal(4);
    InfoBar->SetLabelTop(2);
    Kolom->addWidget(InfoBar);
    // The action list.
    ActieLijst = new TActieLijst(this, "ActieLijst", FrameActieDefs());
    EkaTimer = new QTimer(this);
    EkaTimer->setObjectName("EkaTimer");
    // Has to be last: it looks the actions up in ActieLijst and ties them to the buttons made
    // above.
    KoppelActies();
}

// Callers such as ZetActieStatus use the result without a test, so the names they pass have to be
// present in FrameActieDefs.
QAction* TVitHoofdFrame::Actie(const char* Naam) const { return ActieLijst->Actie(Naam); }

void TVitHoofdFrame::KoppelActies() {
    auto Op = [this](const char* Naam, std::function<void()> Handler) { KoppelActie(Actie(Naam), this, std::move(Handler)); };
    // Looks Hoofdform up when the action runs. A copy taken here would be of no use, since the
    // constructor sets Hoofdform after BouwOp has returned.
    auto Hf = [this] { return Hoofdform; };
    // Gives nullptr when no screen is open, in which case the two paging actions do nothing.
    auto Scherm = [this] { return Hoofdform ? Hoofdform->HuidigeSubForm.data() : nullptr; };
    Op("axNieuw", [Hf] { Hf()->NieuwBestand(); });
    Op("axOpenen", [Hf] { Hf()->KiesBestand(); });
    Op("axOpslaan", [Hf] { Hf()->Opslaan(); });
    Op("axOpslaanAls", [Hf] { Hf()->OpslaanAls(); });
    Op("axConverteren", [Hf] { Hf()->Converteren(); });
    Op("axBestandsbeheer", [Hf] { Hf()->Bestandsbeheer(); });
    Op("axBestandsbeheerGroot", [Hf] { Hf()->Bestandsbeheer(); });
    Op("axPrinterinstellingen", [Hf] { Hf()->PrinterInstellen(); });
    Op("axAfdrukken", [Hf] { Hf()->Afdrukken(); });
    Op("axAfdrukinstellingen", [Hf] { Hf()->Afdrukinstellingen(); });
    Op("axSchermafdruk", [Hf] { Hf()->Schermafdruk(); });
    // Closing waits for the event loop, so that the menu or key handling that triggered the action
    // has finished before the window goes. The QPointer covers the case that the window is gone by
    // then.
    Op("axAfsluiten", [Hf] { QTimer::singleShot(0, Hf(), [H = QPointer<QWidget>(Hf())] { if (H) H->close(); }); });
    Op("axOngedaanMaken", [Hf] { Hf()->OngedaanMaken(); });
    Op("axKopieren", [Hf] { Hf()->Kopieren(); });
    Op("axKnippen", [Hf] { Hf()->Knippen(); });
    Op("axPlakken", [Hf] { Hf()->Plakken(); });
    Op("axTerug", [Hf] { Hf()->TocTerugGaan(); });
    Op("axVerder", [Hf] { Hf()->TocVooruitGaan(); });
    Op("axZoeken", [this] { axZoekenExecute(); });
    Op("axRekenmachine", [Hf] { Hf()->Rekenmachine(); });
    Op("axWaarschuwingen", [this] { axWaarschuwingenExecute(); });
    Op("axWarningLocaal", [this] { axWaarschuwingenExecute(); });
    Op("axNotitie", [Hf] { Hf()->BewerkPaginaNotitie(); });
    Op("axNotitieBewerken", [Hf] { Hf()->BewerkPaginaNotitie(); });
    Op("axHelp", [Hf] { Hf()->ToonHelp(); });
    Op("axHelpOnderwerpen", [Hf] { VoerActieHandlerUit(*Hf(), "axHelpOnderwerpen"); });
    Op("axAlmanak", [this] { axAlmanakExecute(); });
    Op("axVolgende", [Hf, Scherm] {
        // No paging while another window, such as a dialog, is the active one.
        if (Scherm() && Hf()->isActiveWindow()) Scherm()->VolgendePagina();
    });
    Op("axVorige", [Hf, Scherm] {
        if (Scherm() && Hf()->isActiveWindow()) Scherm()->VorigePagina();
    });
    Op("axAktiveerTree", [Hf] {
        if (Hf()->OnAktiveerTree) Hf()->OnAktiveerTree();
    });
    Op("axImporteren", [this, Hf] { Hf()->Importeren(Actie("axImporteren")); });
    // These nine are connected directly instead of through Op, because the handler needs the
    // action itself: its number is in the object name.
    for (int N = 1; N <= 9; ++N) {
        const std::string Naam = "axReopen" + std::to_string(N);
        QAction* A = Actie(Naam.c_str());
        connect(A, &QAction::triggered, this, [this, A] { Veilig([this, A] { axReopenExecute(A); }); });
    }
    Op("axKantoorgegevens", [this] { axKantoorgegevensExecute(); });
    Op("axBrievenBewerken", [Hf] { Hf()->VitHoofdFrame1axBrievenBewerkenExecute(true); });
    Op("axOpslaggebieden", [Hf] { Hf()->VitHoofdFrame1axOpslaggebiedenExecute(); });
    Op("axOpslagQTR", [this] { axOpslagQTRExecute(); });
    Op("axVoorkeuren", [this] { axVoorkeurenExecute(); });
    Op("axWWWkorvalinFiscaal", [this] { Update->OpenWebsite(); });
    Op("axOnlineUpdateCheck", [this] { Update->ToonUpdateCheck(); });
    Op("axEmailAlertService", [this] { Update->ToonEmailAlert(); });
    Op("axWWWRombelnet", [this] { Update->OpenRombelnet(); });
    Op("axNieuws", [Hf] { Hf()->ShowRSSProductService(0, false); });
    Op("axProductservice", [Hf] { Hf()->ShowRSSProductService(1, false); });
    Op("axEmailHelpDesk", [Hf] { Hf()->MailHelpDesk(); });
    Op("axLeesMij", [this] { axLeesMijExecute(); });
    // Tied to an empty handler; Loaded hides these same five actions.
    for (const char* Leeg : {"axDatabaseInfo", "axGebruiker", "axInstellingenPlanning", "axEKAalert", "axEkaAlertInst"})
        Op(Leeg, [] {});
    Op("axInfo", [Hf] {
        auto Over = std::make_unique<TfrmAbout>(Hf(), true);
        Over->showModal();
    });
    Op("axStartQTR", [this] { axStartQTRExecute(); });
    Op("axSpaarCalculator", [this] { axSpaarCalculatorExecute(); });
    Op("axLokaleHelpMap", [this] { axLokaleHelpMapExecute(); });
    Op("axRefresh", [Hf] { Hf()->VernieuwZoekopdracht(); });
    Op("axShowErrorLog", [this] { axShowErrorLogExecute(); });
    // The indicators trigger their action but do not take it as default action, since that would
    // replace the button's own icon and hint, which ZetWaarschuwingKnop and ZetActieStatus set.
    connect(sbWarningLocaal, &QToolButton::clicked, Actie("axWarningLocaal"), &QAction::trigger);
    connect(sbNotitie, &QToolButton::clicked, Actie("axNotitieBewerken"), &QAction::trigger);
    // As default action it also passes its text, icon and enabled state to the button, so
    // ZetActieStatus needs to switch only the action.
    sbVorige->setDefaultAction(Actie("axVorige"));
    sbVolgende->setDefaultAction(Actie("axVolgende"));
    // Wide enough for the glyph and the whole caption.
    for (QToolButton* K : {sbVorige, sbVolgende}) K->setFixedWidth(std::max(75, K->sizeHint().width()));
    // The buttons may have become wider without the bar being resized, so they are placed again
    // here.
    pKnoppenbalkResize();
}

// The main form's events that the frame answers; an event another unit had set keeps running first.
void TVitHoofdFrame::KoppelHooks() {
    TZelHoofdForm& H = *Hoofdform;
    // The earlier handler is copied at this moment and called before the frame's own. A handler
    // assigned to the event later replaces the whole chain, the frame's part included, unless it
    // keeps the old one in the same way.
    auto Keten = [](std::function<void()>& Slot, std::function<void()> Eigen) {
        Slot = [Oud = Slot, Eigen = std::move(Eigen)] {
            if (Oud) Oud();
            Eigen();
        };
    };
    Keten(H.OnNaKleurSchema, [this] { ZetKleuren(); });
    // The earlier handler gets the same list and runs first, so the reopen actions show the list
    // as it leaves it.
    H.OnBestandsMenu = [this, Oud = H.OnBestandsMenu](rt::StringList& Lijst) {
        if (Oud) Oud(Lijst);
        ZetHeropenActies(Lijst);
    };
    H.OnAlleenLezen = [this, Oud = H.OnAlleenLezen](bool AlleenLezen) {
        if (Oud) Oud(AlleenLezen);
        ZetOpslaanStatus(AlleenLezen);
    };
    H.OnPaginaStatus = [this, Oud = H.OnPaginaStatus](Int32 Status, const AnsiString& Tekst) {
        if (Oud) Oud(Status, Tekst);
        ZetWaarschuwingKnop(Status, Tekst);
    };
    Keten(H.OnPaginaGewijzigd, [this] { ZetActieStatus(); });
    Keten(H.OnNaRecenteBestanden, [this] { LeesBoomWijdte(); });
    // Chained a second time on the same event, so it runs after LeesBoomWijdte: the panels have
    // their width before StartQTR can put up a question.
    Keten(H.OnNaRecenteBestanden, [this] { StartQTR(); });
    // The form uses these widgets from here on, but they remain children of the frame and are
    // deleted with it.
    H.FormulierContainer = pFormulier;
    H.TreeContainer = pTreeList;
    H.PaginaStatusControl = sbWarningLocaal;
    H.NotitieControl = sbNotitie;
    H.Header = VitHeader1;
    H.InfoBalk = InfoBar;
}

// ---- loading and layout

void TVitHoofdFrame::Loaded() {
    LInfoTekst->clear();
    for (const char* Naam : {"axDatabaseInfo", "axGebruiker", "axInstellingenPlanning", "axEKAalert", "axEkaAlertInst"})
        Actie(Naam)->setVisible(false);
    sbEKAtermijn->hide();
    sbNieuweEKAs->hide();
    // This runs after the actions were made and sets the starting state of the menus.
    Actie("axOpslaanAls")->setVisible(true);
    EkaTimer->stop();
    PlaatsIndicatoren();
}

void TVitHoofdFrame::PlaatsIndicatoren() {
    // With a panel of 600 the warning button comes at 600 - 24 - 24 - 9 = 543 and the note button
    // at 567, which leaves 9 pixels free at the right.
    const int Links = pFormulier->width() - sbWarningLocaal->width() - sbNotitie->width() - 9;
    sbWarningLocaal->move(Links, 0);
    sbNotitie->move(Links + sbWarningLocaal->width(), 0);
    // A child added later lies above earlier ones, so a screen placed in the panel would cover the
    // buttons without this.
    sbWarningLocaal->raise();
    sbNotitie->raise();
}

void TVitHoofdFrame::pKnoppenbalkResize() {
    // With a bar of 800 and buttons of 75, next comes at 721 and previous at 644. The info text
    // starts at 8 and gets 632, ending 4 pixels before the previous button. On a very narrow bar
    // that width would be negative, so it stops at 0.
    sbVolgende->move(pKnoppenbalk->width() - sbVolgende->width() - 4, 4);
    sbVorige->move(sbVolgende->x() - sbVorige->width() - 2, 4);
    LInfoTekst->resize(std::max(0, sbVorige->x() - 12), 16);
}

// Watches the sizes of the form panel, the splitter and the button bar, and the mouse release on
// the grip. It consumes nothing: the events go on to their widgets.
bool TVitHoofdFrame::eventFilter(QObject* O, QEvent* E) {
    if (E->type() == QEvent::Resize) {
        if (O == pFormulier) {
            PlaatsIndicatoren();
            // The form panel widens with the window: the docked screens follow it.
            if (Hoofdform) Hoofdform->PasSubFormGrootteAan();
        }
        // The splitter settles its width in its own layout pass, after the frame's resize: divide again then.
        else if (O == cxSplitter1) PasBreedteAan();
        else if (O == pKnoppenbalk) pKnoppenbalkResize();
    } else if (E->type() == QEvent::MouseButtonRelease && O == cxSplitter1->handle(1) && boomVersleept_) {
        // The flag is set by cxSplitter1Moved, so a click on the grip without a drag writes
        // nothing, and a drag writes the settings once instead of at each movement.
        boomVersleept_ = false;
        SchrijfBoomWijdte();
    }
    return QWidget::eventFilter(O, E);
}

// The contents panel keeps its width and the form panel takes the rest: the entry screens get the room of a
// wide window (the contents panel taking it left a card box's columns beyond the form panel's edge). On a
// window too narrow for both the contents panel gives way, down to its minimum, so that the form panel keeps
// its minimum; the splitter cannot be dragged past that either, so a dragged width fits again at the next
// start in a window of the same size.
void TVitHoofdFrame::PasBreedteAan() {
    // While the contents panel is hidden there is nothing to divide, and without a fixed form
    // width the splitter keeps its own division.
    if (!VasteFormulierWijdte || !Hoofdform || TreeVerborgen) return;
    // Before the preferences set a form width the panel keeps the width it has.
    if (Hoofdform->FormulierWijdte <= 0) Hoofdform->FormulierWijdte = pFormulier->width();
    // With a splitter of 1000, a grip of 8, a form minimum of 480 and a wanted width of 300, 992
    // is available, the contents panel may have 512, gets 300, and the form panel gets 692. With a
    // splitter of 700 it may have only 212, and the form panel keeps its 480.
    const int Beschikbaar = cxSplitter1->width() - cxSplitter1->handleWidth();
    const int Hoogstens = std::max(pTreeList->minimumWidth(), Beschikbaar - FormulierMinimum());
    // Set before setSizes, as a limit left from a narrower window would hold the panel back. It is
    // also what stops a drag at the form panel's minimum.
    pTreeList->setMaximumWidth(Hoogstens);
    // BoomWijdte itself is not reduced, so the panel gets its wanted width back when the window
    // widens again.
    const int Boom = std::max(pTreeList->minimumWidth(), std::min(BoomWijdte, Hoogstens));
    cxSplitter1->setSizes({Boom, std::max(0, Beschikbaar - Boom)});
}

int TVitHoofdFrame::FormulierMinimum() const {
    // Four fifths of the form width that belongs to the font size: 600 gives 480. Without a main
    // form there is no lower limit.
    return Hoofdform ? TVitHoofdForm::FormulierWijdteBij(Hoofdform->FontGrootte) * 4 / 5 : 0;
}

int TVitHoofdFrame::StandaardBoomWijdte() { return TfrmVitTreeView::StandaardBreedte(); }

void TVitHoofdFrame::LeesBoomWijdte() {
    // Without a settings file the default width from the constructor stays.
    if (!Hoofdform || !Hoofdform->HeeftInibestand()) return;
    // A missing entry reads as 0, which is below the panel's minimum and so leads to the default.
    const int Gelezen = Hoofdform->GeefGebruikersIni().readInteger(Hoofdform->Sectie(), "BoomWijdte", 0);
    // A width the settings file holds is kept, within what the panel can have; anything else is the default.
    BoomWijdte = Gelezen >= pTreeList->minimumWidth() && Gelezen <= 4000 ? Gelezen : StandaardBoomWijdte();
    PasBreedteAan();
}

void TVitHoofdFrame::SchrijfBoomWijdte() {
    // Stores the wanted width, not the one a narrow window forced on the panel. A migration slave
    // writes nothing.
    if (!Hoofdform || !Hoofdform->HeeftInibestand() || Hoofdform->IsMigrationSlave()) return;
    if (!Hoofdform->GeefGebruikersIni().writeInteger(Hoofdform->Sectie(), "BoomWijdte", BoomWijdte))
        Hoofdform->MeldSchrijfFout();
}

void TVitHoofdFrame::focusInEvent(QFocusEvent* E) {
    QWidget::focusInEvent(E);
    // The binding list is the active screen's.
    if (!Hoofdform || !Hoofdform->HuidigeSubForm || !VarList()) return;
    // The cast gives nullptr when there is no first control or it is not a widget; the focus then
    // stays on the frame.
    auto* Eerste = dynamic_cast<QWidget*>(VarList()->EersteFocusControl());
    if (Eerste && vq::canFocus(Eerste)) Eerste->setFocus(Qt::OtherFocusReason);
}

void TVitHoofdFrame::resizeEvent(QResizeEvent* E) {
    QWidget::resizeEvent(E);
    // Gives the children their new geometry at once, so that PasBreedteAan reads the splitter's
    // new width and not the one from before the resize.
    if (layout()) layout()->activate();
    PasBreedteAan();
}

void TVitHoofdFrame::cxSplitter1Moved() {
    if (!Hoofdform) return;
    // With a fixed form width the drag decides both widths: the form's is handed to the main form
    // and the contents panel's becomes the wanted width, which eventFilter saves when the button
    // is released.
    if (VasteFormulierWijdte) {
        Hoofdform->FormulierWijdte = pFormulier->width();
        BoomWijdte = pTreeList->width();
        boomVersleept_ = true;
    } else {
        Hoofdform->PasSubFormGrootteAan();
    }
    Hoofdform->PasSubFormGrootteAan();
}

// True hides the contents panel and false shows it, whatever the method's name suggests. The flag
// also keeps PasBreedteAan from dividing the width while the panel is hidden.
void TVitHoofdFrame::ZetTreeZichtbaar(bool Verborgen) {
    if (Verborgen == TreeVerborgen) return;
    TreeVerborgen = Verborgen;
    if (Verborgen) {
        pTreeList->hide();
        // With the panel hidden the grip stays in view only when the form width is not fixed.
        cxSplitter1->handle(1)->setVisible(!VasteFormulierWijdte);
    } else {
        pTreeList->show();
        cxSplitter1->handle(1)->show();
        if (Hoofdform) Hoofdform->PasSubFormGrootteAan();
    }
}

// ---- colours

void TVitHoofdFrame::ZetKleuren() {
    if (!Hoofdform) return;
    // 1
    for (QWidget* W : {pFormulier, pWitRandjeBeneden, pWitRandjeBoven, pWitRandjeLinks}) ZetVlakKleur(W, KleurAchtergrond);
    pBasisPanel->SetColor(0x00FF00);
    // 2
    pKnoppenbalk->SetGradient(true);
    pKnoppenbalk->SetColorHigh(KleurHoog);
    pKnoppenbalk->SetColorLow(KleurLaag);
    // 3: the splitter's grip in the scheme's colours; through the grip's own palette, as a style sheet on the
    // splitter would restyle every control of every screen below it
    for (int I = 0; I < cxSplitter1->count(); ++I) ZetVlakKleur(cxSplitter1->handle(I), KleurAchtergrond);
    // 4
    VitColorMap1.SetSysteem(SysteemKleuren());
    // The letter comes from the main form, and this call works the colours out again; the lines
    // below must follow it, as they read the result.
    VitColorMap1.SetKleurschema(Hoofdform->KleurSchema);
    ZetVlakKleur(pRandjeOnderToolBar, VitColorMap1.Color);
    InfoBar->SetColor(VitColorMap1.Color);
    // The palette is copied and given back with one role changed, so the bar's other colours stay
    // as they are.
    QPalette P = InfoBar->palette();
    P.setColor(QPalette::WindowText, vq::toQColor(VitColorMap1.FontColor));
    InfoBar->setPalette(P);
    // Runs last, so that a listener gets the map with the new scheme in it.
    if (BijKleuren) BijKleuren(VitColorMap1);
}

// ---- action states

void TVitHoofdFrame::ZetActieStatus() {
    // Runs at each page change through the hook on OnPaginaGewijzigd, and reads the state from the
    // main form rather than keeping any of its own.
    if (!Hoofdform) return;
    TZelHoofdForm& H = *Hoofdform;
    // 1
    Actie("axVolgende")->setEnabled(H.KanNaarVolgende());
    Actie("axVorige")->setEnabled(H.KanNaarVorige());
    // 2
    Actie("axVerder")->setEnabled(H.TocVooruit.Count() > 0);
    // Going back needs two entries in its list, where going forward needs one: with a single entry
    // in TocTerug the action stays off.
    Actie("axTerug")->setEnabled(H.TocTerug.Count() > 1);
    // 3
    Actie("axNieuw")->setEnabled(true);
    Actie("axOpenen")->setEnabled(true);
    // 4
    Actie("axOpslaan")->setEnabled(H.KanOpslaan());
    Actie("axAfdrukken")->setEnabled(H.BestandOpen());
    Actie("axOngedaanMaken")->setEnabled(H.KanOngedaanMaken());
    // 5
    Actie("axKopieren")->setEnabled(!klembordFout_);
    Actie("axKnippen")->setEnabled(!klembordFout_);
    // Uses the remembered clipboard state, so a page change costs no clipboard read.
    Actie("axPlakken")->setEnabled(!klembordFout_ && klembordTekst_);
    // The note button's hint is the page's note.
    AnsiString Hint;
    bool Tonen = false;
    H.NotitieHint(Hint, Tonen);
    if (const QString Tip = vq::qs(Hint); sbNotitie->toolTip() != Tip) sbNotitie->setToolTip(Tip);
}

void TVitHoofdFrame::ZetHelpActies() {
    // The local help action shows only when the settings file names a help directory; without a
    // settings file it is hidden.
    bool Lokaal = false;
    if (Hoofdform && Hoofdform->HeeftInibestand())
        Lokaal = !Hoofdform->Inibestand().ReadDirectory("Algemeen", "HelpDir").empty();
    Actie("axLokaleHelpMap")->setVisible(Lokaal);
    Actie("axHelpOnderwerpen")->setVisible(false);
}

// ZetActieStatus sets the same action from KanOpslaan, so the later of the two calls decides.
void TVitHoofdFrame::ZetOpslaanStatus(bool AlleenLezen) { Actie("axOpslaan")->setEnabled(!AlleenLezen); }

void TVitHoofdFrame::ZetHeropenActies(const rt::StringList& Lijst) {
    // Entry 0 of the list gets no action. A list of three entries therefore fills axReopen1 and
    // axReopen2 and hides the other seven.
    for (int N = 1; N <= 9; ++N) {
        QAction* A = Actie(("axReopen" + std::to_string(N)).c_str());
        if (N >= Lijst.count()) {
            A->setVisible(false);
            continue;
        }
        AnsiString Tekst = Lijst[N];
        // The caption ends before the first "/d". When the text starts with it, it is kept whole,
        // as the caption would otherwise have no name.
        if (const auto Pos = Tekst.find("/d"); Pos != AnsiString::npos && Pos > 0) Tekst.resize(Pos);
        // The ampersand makes the digit the menu's access key, as in "&1. ".
        A->setText(vq::qs("&" + std::to_string(N) + ". " + Tekst));
        A->setVisible(true);
    }
}

void TVitHoofdFrame::axReopenExecute(QAction* A) {
    try {
        const std::string Naam = A->objectName().toStdString();
        // "axReopen3" gives 3, the same index ZetHeropenActies used for the caption. A name
        // without a digit makes substr throw, which is reported below.
        const int N = std::stoi(Naam.substr(Naam.find_first_of("0123456789")));
        Hoofdform->OpenRecentBestand(N);
    } catch (...) {
        ErrorMessage("Reopen1Execute: " + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
}

void TVitHoofdFrame::ZetWaarschuwingKnop(int Status, const AnsiString& Tekst) {
    WaarschuwingHint = Tekst;
    sbWarningLocaal->setToolTip(vq::qs(Tekst));
    Actie("axWarningLocaal")->setToolTip(vq::qs(Tekst));
    // Called before dmVitImages is tested, so that the pictures can be there at the first status.
    // A status outside the picture list changes the hint but leaves the icon as it was.
    MaakVitImages();
    if (dmVitImages && Status >= 0 && Status < dmVitImages->imlWaarschuwingen.count())
        sbWarningLocaal->setIcon(QIcon(dmVitImages->imlWaarschuwingen.pixmap(Status)));
}

// ---- actions

void TVitHoofdFrame::axZoekenExecute() {
    TZoekParameters& Z = Zoekgegevens();
    // Set at each search, and the earlier choice is cleared so that it cannot pass for a new one.
    // The dialog gets the address of the shared data and puts the chosen entry in Gekozen.
    Z.Inhoud = &Hoofdform->TocList;
    Z.Gekozen = nullptr;
    if (DoeModaleDialoog(*Hoofdform, "TdlgZoeken", reinterpret_cast<std::intptr_t>(&Z)) != vq::mr::Ok) return;
    if (!Z.Gekozen) return;
    // The dialog returns an entry while ToonTocNr needs its position, so the list is searched for
    // that same pointer. If it is not in the list, nothing is shown.
    for (Int32 I = 0; I < Hoofdform->TocList.Count(); ++I)
        if (Hoofdform->TocList[I] == Z.Gekozen) {
            Hoofdform->ToonTocNr(I);
            return;
        }
}

void TVitHoofdFrame::axWaarschuwingenExecute() {
    TZelHoofdForm& H = *Hoofdform;
    // A field that refuses to be left stops the action before anything is worked out.
    if (H.HuidigeSubForm && !H.HuidigeSubForm->VerlaatVeld()) return;
    // Restores the screen's state on each way out, exceptions included. It looks the screen up at
    // that moment, as the dialog may have led to another one.
    struct Herstel {
        TZelHoofdForm& H;
        ~Herstel() {
            if (H.HuidigeSubForm) H.HuidigeSubForm->HerstelStatus();
        }
    } Tenslotte{H};
    // The warnings are worked out after this and just before the dialog, which gets the address of
    // the form's own list.
    H.VerwerkOndernemingen();
    H.BepaalWaarschuwingen();
    DoeModaleDialoog(H, "TdlgWaarschuwingen", reinterpret_cast<std::intptr_t>(&H.Waarschuwingen));
}

void TVitHoofdFrame::axKantoorgegevensExecute() {
    TZelHoofdForm& H = *Hoofdform;
    if (H.HuidigeSubForm && !H.HuidigeSubForm->VerlaatVeld()) return;
    auto Herstel = [&H] {
        if (H.HuidigeSubForm) H.HuidigeSubForm->HerstelStatus();
    };
    try {
        // The directory is asked for only when the present one is not valid. KiesDirectory works
        // on a copy, so cancelling leaves Dir_Kantoor unchanged; if it is still not valid after
        // that, the dialog is not opened.
        if (!IsGeldigOpslaggebied(Dir_Kantoor, false)) {
            AnsiString Map = Dir_Kantoor;
            if (H.KiesDirectory(Map, "Dir_Kantoor", "Opslaggebied kantoornaam") && !Map.empty()) Dir_Kantoor = Map;
            if (Dir_Kantoor.empty() || !IsGeldigOpslaggebied(Dir_Kantoor, false)) {
                Herstel();
                return;
            }
        }
        DoeModaleDialoog(H, "TdlgKantoor");
        Herstel();
    } catch (...) {
        ErrorMessage("Fout bij bewerken kantoorgegevens:\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0,
                     false);
    }
}

void TVitHoofdFrame::axVoorkeurenExecute() {
    TZelHoofdForm& H = *Hoofdform;
    if (H.HuidigeSubForm && !H.HuidigeSubForm->VerlaatVeld()) return;
    // The screen is put in order and waiting events are handled before the dialog opens.
    if (H.HuidigeSubForm) H.HuidigeSubForm->HerstelStatus();
    vq::processMessages();
    TVoorkeurKeuzes K;
    if (!VoorkeurenDialoog()(&H, K)) return;
    // Starts from the present preferences, so that settings the dialog does not offer keep their
    // value.
    TVoorkeuren V = H.Voorkeuren();
    V.Hints = K.Hints;
    V.Hintpauze = K.Hintpauze;
    V.Automatische_opslag = K.AutomatischOpslaan;
    V.GebruikEenvoudigValutaSymbool = K.ZonderValutateken;
    V.Overstrikemode = K.SelecteerBijBinnenkomst;
    V.GebruikWord = K.GebruikWord;
    V.MetPDF = K.MetPDF;
    V.Afdrukwijze = K.Afdrukwijze;
    V.DisplayPathMode = K.DisplayPathMode;
    V.RSSProductserviceMode = K.RSSModus;
    // Unless GrootteZichtbaar is set, K.Grootte is ignored and the size stays the same.
    V.FormGrootte = K.GrootteZichtbaar ? K.Grootte : H.FontGrootte;
    V.Font = K.FontNaam;
    V.Kleur = AnsiString(1, K.Kleur);
    V.WindowsState = H.isMaximized() ? "Maximaal" : "Normaal";
    // With the same size the window's present place and measures are kept; another size gets
    // measures that fit the new font.
    if (V.FormGrootte == H.FontGrootte) {
        V.PosX = H.x();
        V.PosY = H.y();
        V.Breedte = H.width();
        V.Hoogte = H.height();
    } else {
        const QSize Scherm = vq::screenSize();
        // Size 10 gives 950 by 710 before SchaalDPI. If that stays 950 on a screen of 1920, a
        // window at x 1200 moves to 970 so that it fits; on a screen narrower than the window the
        // limit is 0.
        V.Breedte = SchaalDPI(V.FormGrootte * 95);
        V.Hoogte = SchaalDPI(V.FormGrootte * 71);
        V.PosX = std::min(H.x(), std::max(0, Scherm.width() - V.Breedte));
        V.PosY = std::min(H.y(), std::max(0, Scherm.height() - V.Hoogte));
    }
    H.ZetVoorkeuren(V);
}

void TVitHoofdFrame::axLokaleHelpMapExecute() {
    TZelHoofdForm& H = *Hoofdform;
    AnsiString Map;
    if (!H.KiesHelpDir(Map)) return;
    // Cleared before the copy is made, and it stays cleared when BepaalHelpbestand returns
    // nothing.
    vq::setHelpFile("");
    const AnsiString Help = H.BepaalHelpbestand();
    if (!Help.empty()) vq::setHelpFile(KopieerNieuwerBestand(Help, Map));
    // The chosen directory decides whether the local help action is visible, so that is set again.
    ZetHelpActies();
}

void TVitHoofdFrame::axLeesMijExecute() {
    // ProgrammaMap goes first when it is set; otherwise the file is looked for beside the
    // executable.
    const AnsiString Pad = MetBackslash(ProgrammaMap().empty() ? vq::ansiPath(QCoreApplication::applicationDirPath())
                                                               : ProgrammaMap()) +
                           "LeesMij.Txt";
    if (rt::files::fileExists(Pad) && !rt::files::directoryExists(Pad)) ToonBestandResultaat(Pad, "LeesMij.Txt");
    else ErrorMessage(AnsiString("LeesMij.Txt") + " niet gevonden:" + "\n\r" + Pad, mtError, mbOK, 0, false);
}

void TVitHoofdFrame::axAlmanakExecute() {
    if (Almanak->Aantal() <= 0)
        ToonMelding("Het koppelingsbestand tussen software en almanak (*.eal) ontbreekt\r\n\r\n"
                    "Dat kan verschillende redenen hebben: \r\n- U werkt niet met de nieuwste versie, of\r\n"
                    "- De almanak is nog niet verschenen, of \r\n- Het bestand is nog niet gemaakt",
                    mtInformation, mbOK);
    else {
        // The topic is taken from the page on screen at this moment, so it must be set before the
        // topics are shown.
        ZetAlmanakOnderwerp();
        Almanak->ToonOnderwerpen();
    }
}

void ZetAlmanakOnderwerp() {
    // The entry screens keep no almanac topic of their own: the page shown is the topic, all topics without one.
    const TVitSubForm* Scherm = VitHoofdform ? VitHoofdform->HuidigeSubForm.data() : nullptr;
    // No open screen and a page name of nothing but spaces both end as an empty name, which
    // becomes "*" below.
    const AnsiString Pagina = Scherm ? rt::trim(Scherm->HuidigePaginaNaam()) : AnsiString();
    AlmanakOnderwerp() = Pagina.empty() ? AnsiString("*") : SpatieNaarUnderscore(Pagina);
}

void TVitHoofdFrame::axShowErrorLogExecute() {
    const AnsiString Log = LogBestandsNaam();
    // When there is no log file an empty result is shown under the log's name, not an error.
    if (rt::files::fileExists(Log) && !rt::files::directoryExists(Log)) ToonBestandResultaat(Log, Log);
    else ToonResultaat(rt::StringList(), Log);
}

void TVitHoofdFrame::axSpaarCalculatorExecute() {
    // Tested before the entry is ended, so that the screen is left undisturbed when the dialog
    // does not exist.
    if (!DialoogBeschikbaar("TfrmSparen")) return;
    if (Hoofdform->HuidigeSubForm) Hoofdform->HuidigeSubForm->BeeindigInvoer();
    DoeModaleDialoog(*Hoofdform, "TfrmSparen");
}

// ---- the sending program's link

void TVitHoofdFrame::StartQTR() {
    try {
        QTRGekoppeld = false;
        // Caught below like any other failure, so a missing object gives a message and the start
        // goes on without the link.
        if (!QtrFormDLL) throw EVitFouten("QTRformDLL niet created!");
        // False when no function is set to find the directories, which leads to the same path as
        // directories that are not found.
        bool Ok = VerzendKoppelingDiensten().HaalQTRdirsUitINI && VerzendKoppelingDiensten().HaalQTRdirsUitINI();
        TZelHoofdForm& H = *Hoofdform;
        // A missing setting reads as "1", so the link is tried unless it was switched off.
        if (LeesBool(H.LeesInstelling(H.Sectie(), "StartQTR", "1"), true)) {
            if (Ok) {
                QTRGekoppeld = KoppelQTR();
            } else if (!DialoogGeregistreerd("TfrmBapiOpslaggebieden")) {
                // Without the storage-areas dialog the question could only come back at every start; the
                // setting stays, so that it is asked once the dialog exists.
                Ok = false;
            } else if (ToonMelding("Opslaggebied Quatrellon niet gevonden.\r\nWilt u dit opslaggebied nu instellen?",
                                   mtConfirmation, mbYesNo) == mrYes) {
                // This handler opens the dialog and makes the link itself; QTRGekoppeld tells how
                // that ended.
                axOpslagQTRExecute();
                Ok = QTRGekoppeld;
            } else {
                // Keeps the answer no, so the question does not return at the next start.
                H.SchrijfInstellingBool(H.Sectie(), "StartQTR", false);
                Ok = false;
            }
        }
        // Ok is about the directories more than the link: when they were found, this also runs
        // with StartQTR switched off or after KoppelQTR failed.
        if (Ok && VerzendKoppelingDiensten().WerkUitstelbestandBij) VerzendKoppelingDiensten().WerkUitstelbestandBij();
    } catch (...) {
        QTRGekoppeld = false;
        ErrorMessage("Fout bij opstarten QTR:" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
}

bool TVitHoofdFrame::KoppelQTR() {
    const bool Geladen = QtrFormDLL->LaadQTRModuleDll();
    QTRVersie = QtrFormDLL->GeefVersie();
    // An old version only brings a warning and is linked all the same: 12.5 warns, 13 does not,
    // and both return true. When loading failed the version is not judged.
    if (Geladen && QTRVersie < 12.7L)
        ToonMelding("U heeft een verouderde versie van de Quatrellon (" + VersieTekst(QTRVersie) + ")" + "\r" + "\n" +
                        "Download en/of installeer de meest recente versie.",
                    mtWarning, mbOK);
    return Geladen;
}

void TVitHoofdFrame::OntkoppelQTR() {
    // Can be called without a link being up; axOpslagQTRExecute does so before each new start.
    if (QtrFormDLL) QtrFormDLL->SluitQTR();
    QTRGekoppeld = false;
}

void TVitHoofdFrame::ToonQTR() {
    if (QTRGekoppeld) {
        QtrFormDLL->ToonQTR();
        return;
    }
    // Without the link the waiting returns are listed instead; when there are none, nothing
    // appears.
    const rt::StringList Regels = UitstelClient().KlaarstaandeAangiften();
    if (Regels.count() > 0) ToonKlaarstaandeAangiften(Regels);
}

void TVitHoofdFrame::axOpslagQTRExecute() {
    // Goes into the dialog as the present state and comes back through its address as the user's
    // choice. Cancelling leaves an existing link alone.
    bool Start = QTRGekoppeld;
    if (DoeModaleDialoog(*Hoofdform, "TfrmBapiOpslaggebieden", reinterpret_cast<std::intptr_t>(&Start)) != vq::mr::Ok)
        return;
    vq::setCursor(vq::Cursor::Default);
    // The link is closed even when it is to start again, so that KoppelQTR loads it anew after the
    // dialog.
    OntkoppelQTR();
    if (!Start) return;
    QTRGekoppeld = KoppelQTR();
    if (QTRGekoppeld) ToonMelding("Quatrellon is geactiveerd", mtInformation, mbOK);
    else ToonMelding("Kon de Quatrellon niet activeren.", mtError, mbOK);
}

void TVitHoofdFrame::axStartQTRExecute() {
    // The linked case is the only one passed on, so ToonQTR does not reach its list of waiting
    // returns from here; without the link the user is told where to switch it on.
    if (QTRGekoppeld) {
        ToonQTR();
        return;
    }
    ToonMelding("Om de Quatrellon te kunnen starten dient u naar\r\nhet menu 'Instellingen/Opslaggebieden Communicatie Module' "
                "\r\nte gaan en dan een vinkje te plaatsen bij  'Quatrellon \r\nkan worden gestart vanuit het huidige "
                "programma' ",
                mtInformation, mbOK);
}
