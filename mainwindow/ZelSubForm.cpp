// The product's entry-screen base: tab strips, bars, actions, information bar, F4 and F9, the rubric jump.
#include "mainwindow/ZelSubForm.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "calculation/Totalen.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/bbResults.h"
#include "framework/DoosBase.h"
#include "framework/InfoBar.h"
#include "framework/Kleurtabel.h"
#include "framework/VitEtiket.h"
#include "framework/VitLabel.h"
#include "framework/SchermBouw.h"
#include "mainwindow/VitTreeView.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

constexpr Int32 TabLinks = 24;
constexpr Int32 BalkBreedte = 9;

// TColor holds its bytes as blue, green, red, so red is 0x0000FF and blue is 0xFF0000, the reverse
// of the usual RGB notation.
constexpr TColor Rood = 0x0000FF;
constexpr TColor Blauw = 0xFF0000;
constexpr TColor Magenta = 0xFF00FF;
constexpr TColor Groen = 0x00FF00;

// An action that does not exist, or a main form that is not there yet, is passed over silently;
// the same goes for the two helpers below.
void ZetEnabled(const char* Naam, bool Aan) {
    if (QAction* A = ZoekActie(Naam)) A->setEnabled(Aan);
}

void ZetVisible(const char* Naam, bool Aan) {
    if (QAction* A = ZoekActie(Naam)) A->setVisible(Aan);
}

// QAction::trigger does nothing while the action is disabled, so the states set by ToonToestand
// and VerversKop also hold for the links in the information bar.
void VoerActieUit(const char* Naam) {
    if (QAction* A = ZoekActie(Naam)) A->trigger();
}

bool HeeftPartner() { return FiscaalPartnerschap != 0; }

// Reparenting hides a widget: it keeps the visibility it had.
void VerhuisNaar(QWidget* W, QWidget* Ouder) {
    if (!W || !Ouder || W->parentWidget() == Ouder) return;
    // isHidden reads the widget's own flag. isVisible would also be false when only a parent is
    // hidden, and the widget would then stay hidden after the move.
    const bool Zichtbaar = !W->isHidden();
    W->setParent(Ouder);
    W->setVisible(Zichtbaar);
}

}  // namespace

QAction* ZoekActie(const char* Naam) {
    return VitHoofdform ? VitHoofdform->findChild<QAction*>(QString::fromLatin1(Naam)) : nullptr;
}

// ---- the tab strip

TZelTabStrook::TZelTabStrook(QWidget* Parent) : TVitHeader(Parent) { SetTabSetOnly(true); }

// Finds the tab under the pointer, selects it and reports it. Left and top edges belong to a tab,
// right and bottom edges do not, and two pixels at the top and bottom do not react. A click on the
// tab already selected is reported too, so the handlers must cope with that.
void TZelTabStrook::mouseReleaseEvent(QMouseEvent* E) {
    Layout();
    const QPoint Punt = E->position().toPoint();
    const auto& Boxen = TabBoxen();
    for (std::size_t I = 0; I < Boxen.size(); ++I) {
        const TTabBox& B = *Boxen[I];
        if (Punt.x() < B.Left || Punt.x() >= B.Right() || Punt.y() < B.Top + 2 || Punt.y() >= B.Bottom() - 2)
            continue;
        // A disabled tab ends the search without selecting or reporting anything.
        if (!B.Enabled) return;
        SetTabIndex(static_cast<std::uint16_t>(I));
        // The caption and index are copied before the handler runs, because a handler can lead to
        // SetTabs and so replace the boxes that B refers to. For the same reason the loop is left
        // right after the call.
        const AnsiString Tekst = B.Caption;
        const Int32 Index = static_cast<Int32>(I);
        // The index handler goes first; the caption handler runs only when there is none and the
        // caption is not empty.
        if (OnTabIndexKlik) vq::guarded([&] { OnTabIndexKlik(Index, Tekst); });
        else if (OnTabClick && !Tekst.empty()) vq::guarded([&] { OnTabClick(Tekst); });
        return;
    }
}

// ---- the bars

TZelMarkering::TZelMarkering(QWidget* Parent, bool Links) : QWidget(Parent), links_(Links) {
    // The bar lies over the edge of the page, so mouse events have to pass through it to what is
    // beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (Parent) Parent->installEventFilter(this);
    Lijn();
}

void TZelMarkering::ZetKleur(TColor Kleur) {
    if (kleur_ == Kleur) return;
    kleur_ = Kleur;
    update();
}

// Moves the bar to another page and takes the event filter along, so that it follows the size of
// the new page and no longer hears the old one. On the same page it only goes back behind the
// other controls, which may have been added or raised since.
void TZelMarkering::ZetOuder(QWidget* Ouder) {
    if (Ouder == parentWidget() && Ouder) {
        lower();
        return;
    }
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    VerhuisNaar(this, Ouder);
    if (Ouder) Ouder->installEventFilter(this);
    Lijn();
    lower();
}

void TZelMarkering::Lijn() {
    const QWidget* Ouder = parentWidget();
    if (!Ouder) return;
    // The bar covers the full height at the left or right edge: on a page 800 wide the right bar
    // starts at 800 - 9 = 791.
    setGeometry(links_ ? 0 : Ouder->width() - BalkBreedte, 0, BalkBreedte, Ouder->height());
}

bool TZelMarkering::eventFilter(QObject* O, QEvent* E) {
    if (O == parentWidget() && E->type() == QEvent::Resize) Lijn();
    // Returning false lets the parent handle its own event as well; the filter only watches.
    return false;
}

void TZelMarkering::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.setPen(QPen(vq::toQColor(KleurRand), 2));
    P.setBrush(vq::toQColor(kleur_));
    // The pen is two pixels wide and is centred on the rectangle's line, so the rectangle is drawn
    // one pixel inwards to keep the outer half from being clipped.
    P.drawRect(rect().adjusted(1, 1, -1, -1));
}

// ---- construction

TZelSubForm::TZelSubForm(QWidget* Parent) : TVitSubForm(Parent) {
    const Int32 Breedte = width();
    PersoonTabs = vq::create<TZelTabStrook>(this, this);
    PersoonTabs->setObjectName("PersoonTabs");
    PersoonTabs->setGeometry(TabLinks, TabTop, Breedte / 2, TabHoogte);
    PersoonTabs->SetTabs({"Aangever", "Echtgenoot"});
    PersoonTabs->OnTabClick = [this](const AnsiString& T) { PersoonTabKlik(T); };
    VariantTabs = vq::create<TZelTabStrook>(this, this);
    VariantTabs->setObjectName("VariantTabs");
    VariantTabs->setGeometry(PersoonTabs->width(), TabTop, Breedte - PersoonTabs->width(), TabHoogte);
    VariantTabs->OnTabClick = [this](const AnsiString& T) { VariantTabKlik(T); };
    OndernemingTabs = vq::create<TZelTabStrook>(this, this);
    OndernemingTabs->setObjectName("OndernemingTabs");
    OndernemingTabs->setGeometry(TabLinks, TabTop, Breedte - 2 * TabLinks, TabHoogte);
    // This strip reports by index and the other two by caption, since names of enterprises need
    // not be unique.
    OndernemingTabs->OnTabIndexKlik = [this](Int32 Tab, const AnsiString&) { OndernemingTabKlik(Tab); };
    AttentieLabel = vq::create<TNewLabel>(this, this);
    AttentieLabel->setObjectName("AttentieLabel");
    AttentieLabel->SetCaption("Niet voor IB-deel C-biljet; zie Aanslagen/Wereldinkomen voor evt. PH-plicht");
    AttentieLabel->SetLabelOpmaak(loAttentie);
    AttentieLabel->move(PersoonTabs->x(), PersoonTabs->y() + PersoonTabs->height() + 6);
    PersoonBalk = new TZelMarkering(this, true);  // a Qt child of the screen
    vq::setOwner(PersoonBalk, this);
    PersoonBalk->setObjectName("PersoonBalk");
    VariantBalk = new TZelMarkering(this, false);  // a Qt child of the screen
    vq::setOwner(VariantBalk, this);
    VariantBalk->setObjectName("VariantBalk");
    // Hidden explicitly, because Qt would otherwise show these children together with the screen.
    // The Toon methods bring each one up when it is needed.
    for (QWidget* W : {static_cast<QWidget*>(PersoonTabs), static_cast<QWidget*>(VariantTabs),
                       static_cast<QWidget*>(OndernemingTabs), static_cast<QWidget*>(AttentieLabel),
                       static_cast<QWidget*>(PersoonBalk), static_cast<QWidget*>(VariantBalk)})
        W->hide();
}

// Creates a notebook that fills the whole screen. It installs the screen's layout, and a widget
// can have only one, so call it once and only on a screen without a layout.
TVitNb* TZelSubForm::VullendNotebook(const char* Naam) {
    auto* Indeling = new QVBoxLayout(this);
    Indeling->setContentsMargins(0, 0, 0, 0);
    auto* Nb = vq::create<TVitNb>(this, this);
    Nb->setObjectName(Naam);
    Indeling->addWidget(Nb);
    return Nb;
}

TZelSubForm::~TZelSubForm() {
    // The strips and bars may stand on a page by now; they go before the screen's own controls.
    delete VariantBalk.data();
    delete PersoonBalk.data();
    delete OndernemingTabs.data();
    delete VariantTabs.data();
    delete PersoonTabs.data();
    delete AttentieLabel.data();
}

// Null when there is no main form or when it is of another class, so callers test the result.
TZelHoofdForm* TZelSubForm::ZelHoofdForm() const { return dynamic_cast<TZelHoofdForm*>(HoofdForm()); }

bool TZelSubForm::IsScherm(const char* Naam) const {
    // GeefNaam is not const, hence the cast. The comparison ignores case.
    return rt::sameText(const_cast<TZelSubForm*>(this)->GeefNaam(), Naam);
}

Int32 TZelSubForm::HuidigePersoon() const {
    const TZelHoofdForm* H = ZelHoofdForm();
    // Without a main form the answer is 0, the filer.
    return H ? H->HuidigePersoon : 0;
}

Int32 TZelSubForm::HuidigeVariant() const {
    const TZelHoofdForm* H = ZelHoofdForm();
    return H ? H->HuidigeVariant : 0;
}

// The strips move from page to page, so widths are measured on the page they stand on now; the
// screen itself serves when there is no strip or no parent.
QWidget* TZelSubForm::KopOuder() const {
    return PersoonTabs && PersoonTabs->parentWidget() ? PersoonTabs->parentWidget()
                                                      : const_cast<TZelSubForm*>(this);
}

// ---- the update cycle

void TZelSubForm::ToonToestand() {
    TVitSubForm::ToonToestand();
    // The strips stand on the page shown, in front; the bars behind everything.
    QWidget* Kop = GeefKopParent();
    if (PersoonBalk) PersoonBalk->ZetOuder(Kop);
    if (VariantBalk) VariantBalk->ZetOuder(Kop);
    for (QWidget* W : {static_cast<QWidget*>(PersoonTabs), static_cast<QWidget*>(VariantTabs),
                       static_cast<QWidget*>(OndernemingTabs), static_cast<QWidget*>(AttentieLabel)}) {
        // The strips keep their own visibility through the move; raise() puts them in front again,
        // also when the page did not change.
        VerhuisNaar(W, Kop);
        if (W) W->raise();
    }
    // The main window's actions follow the return.
    const bool Compleet = PersoonsgegevensCompleet;
    const bool Partner = HeeftPartner();
    ZetEnabled("axVerzendbestandMaken", Compleet);
    // Needs code 11050 to be "j" and code 11033 to be anything but "j"; an empty 11033 therefore
    // does not block it.
    ZetEnabled("axTerugkoppelingKlant", Compleet && AlgemeneCode(11050) == "j" && AlgemeneCode(11033) != "j");
    ZetEnabled("axAfmeldenUitstelAang", Compleet);
    ZetEnabled("axAfmeldenUitstelPart", Compleet && Partner);
    ZetVisible("axSplitsAangifte", true);
    // Splitting needs a partner and joining needs the absence of one, so at most one of the two is
    // enabled at a time.
    ZetEnabled("axSplitsAangifte", Compleet && Partner);
    ZetVisible("axJoinAangifte", true);
    ZetEnabled("axJoinAangifte", Compleet && !Partner);
    ZetVisible("axWisselAangeverPartner", true);
    ZetEnabled("axWisselAangeverPartner", Compleet && Partner);
    const TVitHoofdForm* H = HoofdForm();
    // Locked by its file's read-only flag: also a return of ours whose flag could not be lifted yet.
    const bool Vergrendeld = H && H->Vergrendeld();
    // Lock and unlock are shown in turn, depending on the file's state. Without a main form the
    // return counts as not locked.
    ZetVisible("axVergrendel", !Vergrendeld);
    ZetEnabled("axVergrendel", Compleet);
    ZetVisible("axOntgrendel", Vergrendeld);
    ZetVisible("axAanslagenImporteren", false);
    ZetVisible("axViadigipoort", false);
}

void TZelSubForm::VerversKop() {
    // 1
    AnsiString Woord;
    // The second tab carries the description of the partner, which can change with the return. The
    // strip is refilled only when that word differs, and the selection is then set again from the
    // current person.
    PartnerOmschrijving(Woord);
    if (PersoonTabs && (PersoonTabs->Tabs().size() != 2 || PersoonTabs->Tabs()[1] != Woord)) {
        PersoonTabs->SetTabs({"Aangever", Woord});
        PersoonTabs->SetTabIndex(static_cast<std::uint16_t>(HuidigePersoon()));
    }
    // 2
    const bool PartnerDeel = HeeftPartner() && PartnerSituatie > 0;
    TTags Tag1;
    Tag1.set(1);
    ZetVisibleVoorTags(PartnerDeel, Tag1, this);
    TVitHoofdForm* H = HoofdForm();
    if (auto* Boom = H ? dynamic_cast<TfrmVitTreeView*>(H->TreeView.data()) : nullptr)
        Boom->ToonPartnerKolom(PartnerDeel);
    // 3
    ZetEnabled("axAfdrukkenJaarstukken", PersoonsgegevensCompleet && Ondernemingen.HeeftJaarstukken());
    // 4
    const bool MetNaam = !HuidigBestand.empty();
    // These three actions need a current file name, so they are off for a return without one; the
    // partner's also needs a partner.
    ZetEnabled("axAfdrukSamenvoegenAangever", MetNaam);
    ZetEnabled("axEigenTekst", MetNaam);
    ZetEnabled("axAfdrukSamenvoegenPartner", MetNaam && HeeftPartner());
    // 5: the card-box screens are the annual accounts and the return's rubrics
    ZetEnabled("axInhoudAangifte", IsScherm(SchermJaarstukken) || IsScherm(SchermAangifte));
}

void TZelSubForm::ZetInfoBalk() {
    TVitHoofdForm* H = HoofdForm();
    auto* Balk = H ? dynamic_cast<TInfoBar*>(H->InfoBalk.data()) : nullptr;
    if (!Balk) return;
    Balk->SetMelding("");
    // The bar only grows here: with fewer than four labels it gets four, and with more it keeps
    // them. The loop below needs labels 0 to 3.
    if (Balk->Aantal() < 4) Balk->SetAantal(4);
    const bool Jaarstukken = IsScherm(SchermJaarstukken);
    struct Regel {
        const char* Tekst;
        const char* Actie;
        bool Zichtbaar;
    };
    const Regel Regels[4] = {
        {"F3 = zoeken", "axZoeken", true},
        {Jaarstukken ? "Alt+F7 = overzicht" : "Alt+F1 = overzicht",
         Jaarstukken ? "axOverzichtJaarstukken" : "axOverzichtAangifte", true},
        {"F11 = alle rubrieken", "axInhoudAangifte", Jaarstukken || IsScherm(SchermAangifte)},
        {"F7 = waarschuwingen", "axWaarschuwingen", true},
    };
    for (Int32 I = 0; I < 4; ++I) {
        TInfoLabel* L = Balk->Label(I);
        L->SetCaption(Regels[I].Tekst);
        L->SetFontKleur(KleurLink);
        L->setVisible(Regels[I].Zichtbaar);
        // The handler captures the pointer by value, since Regels is gone by the time of the
        // click; the string literal it points to lives as long as the program.
        const char* Actie = Regels[I].Actie;
        L->OnClick = [Actie](TVitCustomLabel&) { VoerActieUit(Actie); };
    }
}

// ---- starting

void TZelSubForm::StartSubForm(Int32 Pagina) {
    // 1: an action asked for the page shown last, when it may still be shown
    if (TZelHoofdForm* H = ZelHoofdForm()) {
        if (H->TerugNaarLaatstePagina && HuidigePagina >= 0 && GeldigePaginaNr(HuidigePagina)) Pagina = HuidigePagina;
        // The request holds for one start only. It is cleared even when the last page could not be
        // used, otherwise a later start would ignore the page it was given.
        H->TerugNaarLaatstePagina = false;
    }
    // 2: hiding the variant tabs may switch back to variant 0 and run the cycle; the page switch that
    // follows still needs the state the screen was started in.
    const std::uint8_t Status = UpdateStatus;
    ToonPersoonTabs(false);
    ToonOndernemingTabs(false);
    // The return's rubric screen is left out, so its variant is not reset here; the other screens
    // go back to variant 0.
    if (!IsScherm(SchermAangifte)) ToonVariantTabs(std::nullopt);
    UpdateStatus = Status;
    // 3
    TVitSubForm::StartSubForm(Pagina);
    repaint();
    if (TVitHoofdForm* H = HoofdForm()) H->VulCaption();
}

// ---- keys

void TZelSubForm::ToetsF4() {
    BeeindigInvoer();
    WisselPersoon();
}

void TZelSubForm::WisselPersoon() {
    // Without a partner nothing happens. Otherwise 0 goes to 1, and any other value goes back to
    // 0.
    if (HeeftPartner()) WisselNaarPersoon(HuidigePersoon() == 0 ? 1 : 0);
}

void TZelSubForm::ToetsF9() {
    BeeindigInvoer();
    // Annual accounts and investments show their negative totals; the other screens list the
    // recalculated totals of the return.
    if (IsScherm(SchermJaarstukken) || IsScherm(SchermInvesteringen)) {
        ToonNegatieveTotalen();
        return;
    }
    rt::StringList Lijst;
    for (const AnsiString& Regel : HerberekendeTotalen()) Lijst.add(Regel);
    ToonResultaat(Lijst, TotalenTitel);
}

// ---- the person tabs

void TZelSubForm::ToonPersoonTabs(bool Tonen) {
    PersoonTabsGetoond = Tonen;
    if (Tonen) {
        // The person may have changed while the strip was hidden, so tab and bar are set again
        // from the main form each time it is shown.
        PersoonTabs->SetTabIndex(static_cast<std::uint16_t>(HuidigePersoon()));
        PersoonTabs->show();
        ToonPersoonMarkering(HuidigePersoon());
    } else {
        PersoonTabs->hide();
        PersoonBalk->hide();
    }
}

// Reserves room at the top of the notebook's pages for the strips. It tests isHidden, not
// isVisible, so the outcome is also right before the screen itself is on view.
void TZelSubForm::PlaatsVasteBand(TVitNb& Boek) {
    bool Strook = false;
    for (const QWidget* W : {static_cast<QWidget*>(PersoonTabs), static_cast<QWidget*>(VariantTabs),
                             static_cast<QWidget*>(OndernemingTabs)})
        Strook = Strook || (W && !W->isHidden());
    Boek.ZetVasteBand(Strook ? TabTop + TabHoogte : TitelBand);
}

// Person 0 has no bar, 1 a red one and 2 a blue one. Any other number leaves the bar as it was.
void TZelSubForm::ToonPersoonMarkering(Int32 Persoon) {
    switch (Persoon) {
        case 0: PersoonBalk->hide(); break;
        case 1: PersoonBalk->ZetKleur(Rood); PersoonBalk->show(); break;
        case 2: PersoonBalk->ZetKleur(Blauw); PersoonBalk->show(); break;
        default: break;
    }
}

// Compares only with "Aangever", because the other caption varies. With person 0 current, a click
// on the partner's tab gives true against false and switches; a click on "Aangever" gives true
// against true and does nothing.
void TZelSubForm::PersoonTabKlik(const AnsiString& Tekst) {
    vq::processMessages();
    // Only the tab of the person who is not current switches.
    if ((HuidigePersoon() == 0) != (Tekst == "Aangever")) ToetsF4();
}

void TZelSubForm::WisselNaarPersoon(Int32 Persoon) {
    TZelHoofdForm* H = ZelHoofdForm();
    // VerlaatVeld is tested last, so the field is left only when the switch would really take
    // place. An open dialog, the person already current or a field that cannot be left stops the
    // switch.
    if (!H || H->HuidigeDialoog || Persoon == H->HuidigePersoon || !VerlaatVeld()) return;
    try {
        // The enterprises are processed while the old person is still set. HerstelStatus runs on
        // both paths, and an error still reaches the caller afterwards.
        H->VerwerkOndernemingen();
        H->SetHuidigePersoon(static_cast<std::uint8_t>(Persoon));
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

// ---- the variant tabs

void TZelSubForm::ToonVariantMarkering(Int32 Bob) {
    switch (Bob) {
        case 0: VariantBalk->hide(); break;
        case 2: VariantBalk->ZetKleur(Magenta); VariantBalk->show(); break;
        case 4: VariantBalk->ZetKleur(Groen); VariantBalk->show(); break;
        default: break;
    }
}

void TZelSubForm::VerdeelTabBreedte(bool MetVarianten) {
    const Int32 Breedte = KopOuder()->width();
    if (!MetVarianten) {
        PersoonTabs->resize(Breedte, PersoonTabs->height());
        return;
    }
    // An odd pixel goes to the variant strip: a page of 801 gives 400 for the persons and 401 for
    // the variants, starting at 400.
    PersoonTabs->resize(Breedte / 2, PersoonTabs->height());
    VariantTabs->setGeometry(PersoonTabs->width(), VariantTabs->y(), Breedte - PersoonTabs->width(),
                             VariantTabs->height());
}

void TZelSubForm::VerbergVariantTabs() {
    // Goes back to variant 0 before hiding, since the user has no tab left to leave another
    // variant with.
    WisselNaarVariant(0);
    VariantTabs->hide();
    VariantBalk->hide();
    VerdeelTabBreedte(false);
}

// Chooses the variant tabs for a rubric from its letters and brings the current variant into line
// with them. No letters, or a person who may not use variant 2, means no tabs at all.
void TZelSubForm::ToonVariantTabs(const std::optional<AnsiString>& Letters) {
    // 1
    AttentieLabel->hide();
    // 2
    const Int32 Persoon = HuidigePersoon();
    if (!Letters || !KanBinnBuit(Persoon, 2)) {
        VerbergVariantTabs();
        return;
    }
    // 3
    std::vector<AnsiString> Tabs;
    // Case matters here: a lower-case x removes the first tab, C adds the second and M the third.
    // "CM" can give three tabs and "xC" one, while "xM" gives none for a person who may not use
    // variant 4.
    if (Letters->find('x') == AnsiString::npos) Tabs.push_back(VariantTeksten[0]);
    if (Letters->find('C') != AnsiString::npos) Tabs.push_back(VariantTeksten[2]);
    if (Letters->find('M') != AnsiString::npos && KanBinnBuit(Persoon, 4)) Tabs.push_back(VariantTeksten[4]);
    // 4
    if (Tabs.empty()) {
        // No tab is left, so the rubric does not apply to this person and the label says so. It is
        // placed again each time, six pixels below the person strip.
        AttentieLabel->move(PersoonTabs->x(), PersoonTabs->y() + PersoonTabs->height() + 6);
        AttentieLabel->show();
        VerbergVariantTabs();
        return;
    }
    VariantTabs->SetTabs(Tabs);
    VariantTabs->show();
    // 5. Until the user picks a period, a migrant's rubric opens on his Dutch period, not on the foreign one:
    // the cards typed there are the Dutch period's.
    const TZelHoofdForm* H = ZelHoofdForm();
    const bool OpNLD = H && !H->VariantGekozen && std::find(Tabs.begin(), Tabs.end(), VariantTeksten[4]) != Tabs.end();
    if (OpNLD) WisselNaarVariant(4);
    // The clamp keeps the index within 0 to 4. An empty text for a variant is never taken as a
    // match below.
    const AnsiString& Huidig =
        OpNLD ? VariantTeksten[4] : VariantTeksten[static_cast<std::size_t>(std::clamp(HuidigeVariant(), 0, 4))];
    const auto Gevonden = std::find(Tabs.begin(), Tabs.end(), Huidig);
    if (!Huidig.empty() && Gevonden != Tabs.end()) {
        // The index is the place among the tabs shown, not the variant number: with all three
        // tabs, variant 4 stands at index 2.
        VariantTabs->SetTabIndex(static_cast<std::uint16_t>(Gevonden - Tabs.begin()));
    } else {
        // The current variant has no tab here, so the first tab decides: with "xC" and variant 0
        // current, it becomes variant 2. The captions compared must match those in VariantTeksten,
        // otherwise the error is raised.
        const AnsiString& Eerste = Tabs.front();
        if (Eerste == "Buitenl.periode") WisselNaarVariant(0);
        else if (Eerste == "Bij kwalificeren") WisselNaarVariant(2);
        else if (Eerste == "NLD periode") WisselNaarVariant(4);
        else throw EVitFouten("SetSchermBuitMogelijk: Kan BoB niet zetten");
        VariantTabs->SetTabIndex(0);
    }
    // 6
    ToonVariantMarkering(HuidigeVariant());
    VerdeelTabBreedte(true);
}

void TZelSubForm::VariantTabKlik(const AnsiString& Tekst) {
    BeeindigInvoer();
    vq::processMessages();
    if (rt::sameText(Tekst, "Buitenl.periode")) KiesVariant(0);
    else if (rt::sameText(Tekst, "Bij kwalificeren")) KiesVariant(2);
    else if (rt::sameText(Tekst, "NLD periode")) KiesVariant(4);
}

// Only a choice by the user comes through here. VariantGekozen stops ToonVariantTabs from
// preferring variant 4, and it is set before the switch because that can run the update cycle,
// which must already see the choice. Switches made by the program call WisselNaarVariant directly
// and leave the flag alone.
void TZelSubForm::KiesVariant(Int32 Bob) {
    if (!KanBinnBuit(HuidigePersoon(), Bob)) return;
    if (TZelHoofdForm* H = ZelHoofdForm()) H->VariantGekozen = true;
    WisselNaarVariant(Bob);
}

void TZelSubForm::WisselNaarVariant(Int32 Bob) {
    TZelHoofdForm* H = ZelHoofdForm();
    // Asking for the variant that is already current returns at once, so ToonVariantTabs can call
    // this on every refresh without starting another cycle.
    if (!H || H->HuidigeDialoog || Bob == H->HuidigeVariant || !VerlaatVeld()) return;
    try {
        H->VerwerkOndernemingen();
        H->SetHuidigeVariant(static_cast<std::uint8_t>(Bob));
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

// ---- the enterprise tabs

void TZelSubForm::ToonOndernemingTabs(bool Tonen) {
    OndernemingTabsGetoond = Tonen;
    const Int32 Aantal = Ondernemingen.Count();
    // With fewer than two enterprises there is nothing to choose, so the strip stays hidden even
    // when it is asked for.
    if (!Tonen || Aantal < 2) {
        OndernemingTabs->hide();
        return;
    }
    // The texts are cut to share the strip; the tab keeps the index of its enterprise, since cut names
    // (or two unnamed enterprises) may read the same.
    const Int32 Lengte = 108 / Aantal - 4;
    std::vector<AnsiString> Teksten;
    OndernemingIndex.clear();
    Int32 Huidig = -1;
    for (Int32 I = 0; I < Aantal; ++I) {
        TWbStream& O = Ondernemingen.GetOnderneming(I);
        // An enterprise whose file was not found gets no tab. If the middle one of three is
        // missing, OndernemingIndex holds 0 and 2, and tab 1 opens enterprise 2.
        if (O.Bestandsstatus == BestandNietGevonden) continue;
        // Taken before the caption is added, so it is the place the tab is about to get. It stays
        // -1 when the current enterprise has no tab, and no tab is then selected.
        if (I == Ondernemingen.Huidig) Huidig = static_cast<Int32>(Teksten.size());
        Teksten.push_back(Lengte > 0 ? O.OndernemingNaam().substr(0, static_cast<std::size_t>(Lengte)) : AnsiString());
        OndernemingIndex.push_back(I);
    }
    // Leaves the same margin on both sides: a page of 800 with the strip at 24 gives 752.
    OndernemingTabs->resize(KopOuder()->width() - 2 * OndernemingTabs->x(), OndernemingTabs->height());
    OndernemingTabs->SetTabs(Teksten);
    if (Huidig >= 0) OndernemingTabs->SetTabIndex(static_cast<std::uint16_t>(Huidig));
    OndernemingTabs->show();
}

void TZelSubForm::OndernemingTabKlik(Int32 Tab) {
    TZelHoofdForm* H = ZelHoofdForm();
    if (!H || H->HuidigeDialoog || !VerlaatVeld()) return;
    try {
        // The current enterprise is processed before another one takes its place; the count is
        // read only after that.
        H->VerwerkOndernemingen();
        if (Ondernemingen.Count() > 1) {
            // A tab outside the list built by ToonOndernemingTabs switches nothing.
            if (Tab >= 0 && Tab < static_cast<Int32>(OndernemingIndex.size()))
                Ondernemingen.WisselOnderneming(OndernemingIndex[static_cast<std::size_t>(Tab)]);
            H->VulCaption();
        }
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

// ---- the rubric jump

AnsiString TZelSubForm::RubriekCode(Int32 Rubriek) {
    // Pads to four digits and adds the suffix: 512 becomes "0512.00". Longer numbers are not cut.
    AnsiString Code = IntNaarStr(Rubriek);
    if (Code.size() < 4) Code.insert(0, 4 - Code.size(), '0');
    return Code + ".00";
}

// Splits one number into a screen and a place on it. Up to 9999 is a rubric of the return, and
// 10250 is rubric 250 of the annual accounts, looked up as "0250.00". From 20000 on the remainder
// is the page number itself, so 20003 is page 3 of the assessments. Number 1 opens the overview;
// others below 100 and those from 50000 do nothing.
void TZelSubForm::GaNaarRubriek(Int32 Rubriek) {
    TVitHoofdForm* H = HoofdForm();
    if (!H) return;
    auto PaginaOpNaam = [H](const char* Scherm, Int32 Nummer) {
        const TVitSubForm* S = H->ZoekSubForm(Scherm);
        // Gives -1 when the screen is not found.
        return S ? S->PaginaIndex(RubriekCode(Nummer)) : -1;
    };
    if (Rubriek == 1) VoerActieUit("axOverzichtAangifte");
    else if (Rubriek < 100) return;
    else if (Rubriek <= 9999) H->ActiveerSubForm(SchermAangifte, "", PaginaOpNaam(SchermAangifte, Rubriek));
    else if (Rubriek <= 19999)
        H->ActiveerSubForm(SchermJaarstukken, "", PaginaOpNaam(SchermJaarstukken, Rubriek - 10000));
    else if (Rubriek <= 29999) H->ActiveerSubForm(SchermAanslagen, "", Rubriek - 20000);
    else if (Rubriek <= 39999) H->ActiveerSubForm(SchermInvesteringen, "", Rubriek - 30000);
    else if (Rubriek <= 49999) H->ActiveerSubForm(SchermPersoon, "", Rubriek - 40000);
}

// Builds the fixed parts of a page with a card box, from top to bottom, and returns pointers to
// them for the caller to fill. Title and explanation start out empty.
TZelSubForm::TDoosDelen TZelSubForm::BouwDoosDelen(QWidget* Pagina) {
    const auto Label = [this, Pagina](const char* Naam, const char* Tekst, TLabelOpmaak Opmaak, int X, int Y) {
        return schermbouw::Label(this, Pagina, Naam, Tekst, Opmaak, X, Y);
    };
    TDoosDelen D;
    D.Titel = Label("LTitel", "", loKleineKop, 8, 4);
    // Under the tab strips (24 to 54), which stand on the page shown when there are persons or enterprises
    // to choose from.
    D.Toelichting = Label("Ltoelichting", "", loKlein, 8, 58);
    D.ConversieWaarschuwing =
        Label("LConversieWaarschuwing", "<< controleer geconverteerde gegevens  >> ", loAlarm, 400, 4);
    // Starts hidden; a screen with converted data has to show it itself.
    D.ConversieWaarschuwing->hide();
    D.Info = vq::create<TVitEtiket>(this, Pagina);
    D.Info->setObjectName("eeInfoTekst");
    D.Info->SetLabelOpmaak(loInfo);
    D.Info->move(8, 78);
    D.Doos = vq::create<TDoos>(this, Pagina);
    D.Doos->setObjectName("Doos");
    D.Doos->SetTopMargin(18);
    D.Doos->SetLeftMargin(0);
    D.Doos->SetMaxRijCount(10);
    D.Doos->move(8, 134);
    return D;
}
