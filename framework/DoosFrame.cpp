#include "framework/DoosFrame.h"

#include <QMouseEvent>
#include <QPalette>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "foundation/VarList.h"
#include "foundation/ui/VitForm.h"
#include "framework/SchermBouw.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {

constexpr TColor Creme = 0xF0FBFF;
constexpr int TabHoogte = 24;
constexpr int DoosRijHoogte = 22;
constexpr int LabelLinks = 8, GridLinks = 130;        // slots 1-10
constexpr int LabelRechts = 300, GridRechts = 430;    // slots 11-18
constexpr int AdresLabel = 300, AdresGridLinks = 380;     // the address widgets, below slot 18
constexpr int KolomAfstand = 12;  // between a field of the left column and the caption beside it

void Kleur(QWidget* W, TColor K) {
    QPalette P = W->palette();
    P.setColor(QPalette::Window, vq::toQColor(K));
    W->setPalette(P);
    W->setAutoFillBackground(true);
}

TKolomGrid* MaakGrid(QObject* Eigenaar, QWidget* Ouder, const QString& Naam, Int32 Kolommen) {
    auto* G = vq::create<TKolomGrid>(Eigenaar, Ouder);
    G->setObjectName(Naam);
    G->SetFixedRows(0);
    G->SetFixedCols(0);
    G->ZetAfmetingen(Kolommen, 1, Kolommen, 1);
    for (Int32 K = 0; K < Kolommen; ++K) G->ZetValidatie(K, valTekst);
    return G;
}

// The top of a grid whose first data row stands at Y: a heading row stands above it.
int GridBoven(const TKolomGrid& G, int Y) {
    int Boven = Y;
    for (Int32 R = 0; R < G.FixedRows(); ++R) Boven -= G.RowHeight(R) + G.GridLineWidth();
    return Boven;
}

TNewLabel* MaakDoosLabel(QObject* Eigenaar, QWidget* Ouder, const QString& Naam, const AnsiString& Tekst) {
    auto* L = vq::create<TNewLabel>(Eigenaar, Ouder);
    L->setObjectName(Naam);
    L->SetCaption(Tekst);
    return L;
}

// The fields of the card view in slot order: the list view's kinds and lengths, with a text extra column as
// long as its definition says (9 when 0) and amounts without a caption left without one.
std::vector<TKolomDef> Velden(const TCode& C) {
    std::vector<TKolomDef> V;
    auto Tekst = [&V](Int32 Lengte, const AnsiString& Kop, TKolomDef::TVeld Veld, const AnsiString& Uitleg = {}) {
        TKolomDef D;
        D.Soort = valTekst;
        D.Breedte = Lengte;
        D.Kop = Kop;
        D.KopUitleg = Uitleg;
        D.Veld = Veld;
        V.push_back(std::move(D));
    };
    auto Extra = [&V](std::uint8_t Soort, const AnsiString& Kop, Int32 Lengte, TKolomDef::TVeld Veld) {
        TKolomDef D;
        D.Veld = Veld;
        switch (Soort) {
            case 1: D.Soort = valDatumEE; D.Breedte = 8; D.Kop = Kop.empty() ? "dd/mm/jjjj" : Kop; break;
            case 2: D.Soort = valPeriode; D.Breedte = 9; D.Kop = Kop.empty() ? "dd/mm-dd/mm" : Kop; break;
            case 3: D.Soort = valJaarStr; D.Breedte = 4; D.Kop = Kop.empty() ? "Jaar" : Kop; break;
            case 4: D.Soort = valTekst; D.Breedte = Lengte == 0 ? 9 : Lengte; D.Kop = Kop; break;
            default: return;
        }
        V.push_back(std::move(D));
    };
    if (C.Kolom1Lengte() > 0) Tekst(C.Kolom1Lengte(), C.OmschrijvingKop, TKolomDef::Tekst1);
    if (C.Kolom2Lengte() > 0) Tekst(C.Kolom2Lengte(), C.TekstBKop, TKolomDef::Tekst2, C.TekstBUitleg);
    Extra(C.Extra1Soort(), C.VeldAKop, C.Extra1Lengte(), TKolomDef::Extra1);
    Extra(C.Extra2Soort(), C.VeldCKop, C.Extra2Lengte(), TKolomDef::Extra2);
    for (Int32 K = 1; K <= 18; ++K) {
        const auto k = static_cast<std::size_t>(K);
        if (C.BedragLengte()[k] == 0) continue;
        TKolomDef D;
        D.Soort = C.AlleenPositief[k] ? valPosInt : valInt;
        D.Breedte = C.BedragLengte()[k];
        D.Kop = C.BedragKop()[k].waarde();
        D.KopUitleg = C.BedragKop()[k].uitleg;
        D.AlleenLezen = C.KolomAlleenLezen()[k] == 1;
        D.Valuta = C.ToonValuta()[k] != 0;
        D.Veld = TKolomDef::Bedrag;
        D.BedragNr = K;
        V.push_back(std::move(D));
    }
    if (!C.KarKolomTekens().empty()) {
        TKolomDef D;
        D.Soort = val1KarStr;
        D.Breedte = 1;
        D.Kop = C.KarKolomKop();
        D.KopUitleg = C.CodeUitleg;
        D.Tekens = C.KarKolomTekens();
        D.Veld = TKolomDef::Kar;
        V.push_back(std::move(D));
    }
    return V;
}

}  // namespace

TFrameDoos::TFrameDoos(QWidget* Parent) : QWidget(Parent) {
    setObjectName(QStringLiteral("FrameDoos"));
    resize(600, 273);
    Kleur(this, Creme);
    TabControl1 = vq::create<QTabBar>(this, this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setGeometry(0, 0, 560, TabHoogte);
    TabControl1->setExpanding(false);
    TabControl1->setDrawBase(false);
    TabControl1->setFocusPolicy(Qt::NoFocus);  // tabs change only through KiesTab
    // Tabs 25 pixels wide at least, and never narrower than their number: a tab squeezed to 25 pixels with
    // the style's padding showed its number cut to a dot or two.
    TabControl1->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: 25px; }"));
    TabControl1->setElideMode(Qt::ElideNone);
    TabControl1->installEventFilter(this);
    vq::setTabStop(TabControl1, false);
    sbVertikaal = vq::create<QToolButton>(this, this);
    sbVertikaal->setObjectName(QStringLiteral("sbVertikaal"));
    sbVertikaal->setToolTip(vq::qs("Weergeven als lijst"));
    sbVertikaal->setText(QStringLiteral("\u2261"));
    sbVertikaal->setAutoRaise(true);
    sbVertikaal->setFocusPolicy(Qt::NoFocus);
    sbVertikaal->setGeometry(570, 1, 24, 22);
    QObject::connect(sbVertikaal, &QToolButton::clicked, this, [this] {
        vq::guarded([this] {
            if (lijstKnop_ && doos_) lijstKnop_(*doos_);
        });
    });
    Paneel = vq::create<QWidget>(this, this);
    Paneel->setObjectName(QStringLiteral("Paneel"));
    Paneel->setGeometry(0, TabHoogte, 600, 273 - TabHoogte);
    Kleur(Paneel, vq::cl::White);
    for (std::size_t I = 0; I < KolomGrids.size(); ++I) {
        NewLabels[I] = MaakDoosLabel(this, Paneel, QStringLiteral("NewLabel%1").arg(I + 1), {});
        KolomGrids[I] = MaakGrid(this, Paneel, QStringLiteral("KolomGrid%1").arg(I + 1), 1);
    }
    NlAdres = MaakDoosLabel(this, Paneel, QStringLiteral("NlAdres"), "Adres");
    AdresGrid = MaakGrid(this, Paneel, QStringLiteral("AdresGrid"), 3);
    AdresGrid->ZetMaxKars(0, 24);
    AdresGrid->ZetMaxKars(1, 5);
    AdresGrid->ZetMaxKars(2, 4);
    NlPlaats = MaakDoosLabel(this, Paneel, QStringLiteral("NlPlaats"), "Postc/plaats");
    PlaatsGrid = MaakGrid(this, Paneel, QStringLiteral("PlaatsGrid"), 3);
    PlaatsGrid->ZetMaxKars(0, 9);
    PlaatsGrid->ZetMaxKars(1, 1);
    PlaatsGrid->ZetKolomReadonly(1, true);
    PlaatsGrid->ZetDisplayNul(1, true);
    PlaatsGrid->ZetMaxKars(2, 24);
    // The address cells say which part of the address each takes, in a heading row above them (the separator
    // between postcode and place shows nothing and needs none).
    const std::array<AnsiString, 3> AdresKoppen{"Straat", "Huisnr.", "Toev."}, PlaatsKoppen{"Postcode", "", "Plaats"};
    AdresGrid->ZetKoppen(AdresKoppen);
    PlaatsGrid->ZetKoppen(PlaatsKoppen);
    NlLandcode = MaakDoosLabel(this, Paneel, QStringLiteral("NlLandcode"), "Landcode");
    KgLandCode = MaakGrid(this, Paneel, QStringLiteral("KgLandCode"), 1);
    KgLandCode->ZetMaxKars(0, 3);
    for (TKolomGrid* G : {AdresGrid, PlaatsGrid, KgLandCode}) G->Herschik();
    // Each caption stands level with its field's row, wherever the field goes and whatever height it takes.
    for (std::size_t I = 0; I < KolomGrids.size(); ++I) schermbouw::HoudLevel(*KolomGrids[I], {{NewLabels[I], 0}});
    schermbouw::HoudLevel(*AdresGrid, {{NlAdres, 0}});
    schermbouw::HoudLevel(*PlaatsGrid, {{NlPlaats, 0}});
    schermbouw::HoudLevel(*KgLandCode, {{NlLandcode, 0}});
    PlaatsVelden();
    for (QWidget* W : std::initializer_list<QWidget*>{NlAdres, AdresGrid, NlPlaats, PlaatsGrid, NlLandcode, KgLandCode})
        W->hide();
    for (std::size_t I = 0; I < KolomGrids.size(); ++I) {
        NewLabels[I]->hide();
        KolomGrids[I]->hide();
    }
}

TFrameDoos::~TFrameDoos() { TabControl1->removeEventFilter(this); }

void TFrameDoos::ZetDoos(TDoos* Doos, std::function<void(TDoos&)> LijstKnop) {
    doos_ = Doos;
    lijstKnop_ = std::move(LijstKnop);
}

void TFrameDoos::PlaatsVelden() {
    // The fields of a column stand right of its widest caption: a long caption is not cut by its field.
    const auto VeldenNa = [this](int Standaard, int Links, std::size_t Van, std::size_t Tot) {
        int Rechts = Links;
        for (std::size_t I = Van; I < Tot; ++I)
            if (!NewLabels[I]->isHidden()) Rechts = std::max(Rechts, Links + NewLabels[I]->width());
        return std::max(Standaard, Rechts + KolomAfstand);
    };
    const int Links = VeldenNa(GridLinks, LabelLinks, 0, 10);
    for (std::size_t I = 0; I < 10; ++I) {
        NewLabels[I]->move(LabelLinks, NewLabels[I]->y());
        KolomGrids[I]->move(Links, 6 + static_cast<int>(I) * DoosRijHoogte);
    }
    // What stands beside the left column stands clear of its fields on the same rows: a long first text
    // would cover the caption beside it, and the field beside it would look like part of that text.
    const auto Naast = [this](int Links, std::size_t Van, std::size_t Tot) {
        int Rechts = 0;
        for (std::size_t I = Van; I < Tot; ++I)
            if (!KolomGrids[I]->isHidden()) Rechts = std::max(Rechts, KolomGrids[I]->x() + KolomGrids[I]->width());
        return std::max(0, Rechts + KolomAfstand - Links);
    };
    const int Kolom = Naast(LabelRechts, 0, 8);
    const int Rechts = VeldenNa(GridRechts + Kolom, LabelRechts + Kolom, 10, KolomGrids.size());
    int Onderste = -1;  // the lowest row of the right column in use
    for (std::size_t I = 10; I < KolomGrids.size(); ++I) {
        NewLabels[I]->move(LabelRechts + Kolom, NewLabels[I]->y());
        KolomGrids[I]->move(Rechts, 6 + static_cast<int>(I - 10) * DoosRijHoogte);
        if (!KolomGrids[I]->isHidden()) Onderste = static_cast<int>(I - 10);
    }
    // The address below the right column's fields, its heading row clear of them; each part's data row level
    // with its caption, the postcode's heading row clear of the row above it.
    const int Adres = Naast(AdresLabel, 8, 10);
    const int KopHoogte = AdresGrid->RowHeight(0) + AdresGrid->GridLineWidth();
    int Y = std::max(6 + 8 * DoosRijHoogte, 6 + (Onderste + 1) * DoosRijHoogte + KopHoogte);
    NlAdres->move(AdresLabel + Adres, NlAdres->y());
    AdresGrid->move(AdresGridLinks + Adres, GridBoven(*AdresGrid, Y));
    // The country code stands where Tab goes: after the address and before the postcode.
    if (definitie_.PlaatsVelden() == 2) {
        Y += DoosRijHoogte;
        NlLandcode->move(AdresLabel + Adres, NlLandcode->y());
        KgLandCode->move(AdresGridLinks + Adres, GridBoven(*KgLandCode, Y));
    }
    Y += DoosRijHoogte + KopHoogte;
    NlPlaats->move(AdresLabel + Adres, NlPlaats->y());
    PlaatsGrid->move(AdresGridLinks + Adres, GridBoven(*PlaatsGrid, Y));
}

TVitBasisForm* TFrameDoos::Form() const {
    for (QWidget* W = parentWidget(); W; W = W->parentWidget())
        if (auto* F = dynamic_cast<TVitBasisForm*>(W)) return F;
    return nullptr;
}

// ---- installing and rebuilding

void TFrameDoos::Installeer(const TCode& Definitie, const AnsiString& Persoon, TKaartTabel& Tabel, Int32& Vulteller,
                            std::vector<TKaartPositie*>& Lijst) {
    definitie_ = Definitie;
    persoon_ = Persoon;
    tabel_ = &Tabel;
    vulteller_ = &Vulteller;
    lijst_ = &Lijst;
    Herbouw();
}

void TFrameDoos::Herbouw() {
    VulLijst();
    BouwVelden();
    KoppelKaart();
}

void TFrameDoos::VulLijst() {
    if (!lijst_ || !tabel_ || !vulteller_) return;
    auto& L = *lijst_;
    L.clear();
    const Int32 Tot = std::min<Int32>(*vulteller_, std::min<Int32>(KaartenbakCapaciteit, static_cast<Int32>(tabel_->size())));
    for (Int32 N = 1; N <= Tot; ++N) {
        TKaartPositie& P = (*tabel_)[static_cast<std::size_t>(N - 1)];
        if (P.Status == KaartInGebruik && P.Kaart.Persoonsletter == persoon_ && P.Kaart.KaartCode == definitie_.Code)
            L.push_back(&P);
    }
    if (TKaartPositie* Nieuw = NieuweKaart(*tabel_, *vulteller_, definitie_.Code, persoon_)) L.push_back(Nieuw);
    RichtTabs();
}

void TFrameDoos::BouwVelden() {
    const std::vector<TKolomDef> V = Velden(definitie_);
    for (std::size_t I = 0; I < KolomGrids.size(); ++I) {
        TKolomGrid* G = KolomGrids[I];
        TNewLabel* L = NewLabels[I];
        if (I >= V.size()) {
            G->hide();
            L->hide();
            continue;
        }
        const TKolomDef& D = V[I];
        // A computed amount without a caption (an asset's ground value where the asset has none) says nothing
        // and takes nothing: its place stays empty.
        if (D.Veld == TKolomDef::Bedrag && D.AlleenLezen && D.Kop.empty()) {
            G->hide();
            L->hide();
            continue;
        }
        G->show();
        L->show();
        L->SetCaption(D.Kop);
        // The field says what it asks for as its caption does: the mouse rests on either.
        L->setToolTip(vq::qs(D.KopUitleg));
        G->setToolTip(vq::qs(D.KopUitleg));
        G->ZetValidatie(0, D.Soort);
        G->ZetKolomReadonly(0, D.AlleenLezen);
        G->ZetSpecStr(0, D.Tekens);
        G->ZetMaxKars(0, static_cast<std::int16_t>(std::clamp<Int32>(D.Breedte, 0, 255)));
        G->ZetValutaDisp(0, D.Valuta ? vdNormaal : vdGeen);
        const bool Lang = D.Veld == TKolomDef::Tekst1 && tabel_ && EersteTekstCapaciteit(*tabel_, definitie_.Code) > 40;
        G->Kol(0).SetMaxIntikLengte(static_cast<std::int16_t>(Lang ? LangeOmschrijvingMax : 0));
        G->Herschik();
    }
    NlAdres->setVisible(definitie_.AdresVelden() != 0);
    AdresGrid->setVisible(definitie_.AdresVelden() != 0);
    NlPlaats->setVisible(definitie_.PlaatsVelden() != 0);
    PlaatsGrid->setVisible(definitie_.PlaatsVelden() != 0);
    NlLandcode->setVisible(definitie_.PlaatsVelden() == 2);
    KgLandCode->setVisible(definitie_.PlaatsVelden() == 2);
    PlaatsVelden();
    PasBreedteAan();
}

// The frame is as wide and as high as the fields shown need (the address beside the right column is wider
// than the frame's own 600 pixels, and the postcode under a long right column lower than its 273), so that no
// field is cut at its edge.
void TFrameDoos::PasBreedteAan() {
    int Breedte = 600, Hoogte = 273 - TabHoogte;
    std::vector<QWidget*> Velden{NlAdres, AdresGrid, NlPlaats, PlaatsGrid, NlLandcode, KgLandCode};
    Velden.insert(Velden.end(), NewLabels.begin(), NewLabels.end());
    Velden.insert(Velden.end(), KolomGrids.begin(), KolomGrids.end());
    for (QWidget* W : Velden)
        if (!W->isHidden()) {
            Breedte = std::max(Breedte, W->geometry().right() + 1 + LabelLinks);
            Hoogte = std::max(Hoogte, W->geometry().bottom() + 1 + 6);
        }
    if (Breedte == width() && Hoogte == Paneel->height()) return;
    resize(Breedte, TabHoogte + Hoogte);
    Paneel->resize(Breedte, Hoogte);
    TabControl1->resize(Breedte - 40, TabHoogte);
    sbVertikaal->move(Breedte - 30, sbVertikaal->y());
}

void TFrameDoos::KoppelKaart() {
    if (!lijst_) return;
    const Int32 Index = TabIndex();
    if (Index < 0 || Index >= static_cast<Int32>(lijst_->size())) return;
    TKaart& K = (*lijst_)[static_cast<std::size_t>(Index)]->Kaart;
    const std::vector<TKolomDef> V = Velden(definitie_);
    const Int32 Eerste = tabel_ ? EersteTekstCapaciteit(*tabel_, definitie_.Code) : 40;
    // Each field bound to the card's item and recorded with its caption.
    using schermbouw::KoppelGetal;
    using schermbouw::KoppelTekst;
    for (std::size_t I = 0; I < V.size() && I < KolomGrids.size(); ++I) {
        TKolomGrid& G = *KolomGrids[I];
        TNewLabel* L = NewLabels[I];
        const TKolomDef& D = V[I];
        switch (D.Veld) {
            case TKolomDef::Tekst1: KoppelTekst(L, G, 0, 0, Eerste, K.Omschrijving); break;
            case TKolomDef::Tekst2: KoppelTekst(L, G, 0, 0, 40, K.TekstB); break;
            case TKolomDef::Extra1: KoppelTekst(L, G, 0, 0, 9, K.VeldA); break;
            case TKolomDef::Extra2:
                if (Extra2InPlaatsveld(definitie_)) KoppelTekst(L, G, 0, 0, 35, K.Plaats);
                else KoppelTekst(L, G, 0, 0, 9, K.VeldC);
                break;
            case TKolomDef::Bedrag: KoppelGetal(L, G, 0, 0, K.Bedrag[static_cast<std::size_t>(D.BedragNr)]); break;
            case TKolomDef::Kar:
                if (!G.isHidden()) KoppelTekst(L, G, 0, 0, 1, K.Codeteken);
                break;
        }
    }
    // The address's caption says what its row holds; the headings over it say which part each cell takes.
    if (definitie_.AdresVelden() != 0) {
        KoppelTekst(NlAdres, *AdresGrid, 0, 0, 40, K.Straat);
        KoppelTekst(NlAdres, *AdresGrid, 1, 0, 10, K.Huisnummer);
        KoppelTekst(NlAdres, *AdresGrid, 2, 0, 10, K.Toevoeging);
    }
    if (definitie_.PlaatsVelden() == 2) KoppelTekst(NlLandcode, *KgLandCode, 0, 0, 3, K.Land);
    if (definitie_.PlaatsVelden() != 0) {
        KoppelTekst(NlPlaats, *PlaatsGrid, 0, 0, 10, K.Postcode);
        KoppelTekst(NlPlaats, *PlaatsGrid, 1, 0, 1, K.PostcodeFout);  // the separator between postcode and place
        KoppelTekst(NlPlaats, *PlaatsGrid, 2, 0, 35, K.Plaats);
    }
    if (K.Conversiemerk == "*") K.Conversiemerk.clear();
}

// ---- tabs

Int32 TFrameDoos::TabIndex() const {
    return TabControl1->count() > 0 ? TabControl1->currentIndex() : gewensteTab_;
}

Int32 TFrameDoos::TabCount() const { return TabControl1->count(); }

void TFrameDoos::SetTabIndex(Int32 Index) {
    gewensteTab_ = std::max<Int32>(Index, 0);
    if (gewensteTab_ < TabControl1->count()) {
        intern_ = true;
        TabControl1->setCurrentIndex(gewensteTab_);
        intern_ = false;
    }
}

void TFrameDoos::RichtTabs() {
    const Int32 Aantal = lijst_ ? static_cast<Int32>(lijst_->size()) : 0;
    const Int32 Bewaard = std::max<Int32>(std::min(TabIndex(), Aantal - 1), 0);
    intern_ = true;
    while (TabControl1->count() < Aantal) TabControl1->addTab(QString::number(TabControl1->count() + 1));
    while (TabControl1->count() > Aantal) TabControl1->removeTab(TabControl1->count() - 1);
    intern_ = false;
    SetTabIndex(Bewaard);
}

bool TFrameDoos::KiesTab(Int32 Index) {
    if (Index < 0 || Index >= TabControl1->count() || Index == TabControl1->currentIndex()) return false;
    TVitBasisForm* F = Form();
    if (F && !F->VerlaatVeld()) return false;
    SetTabIndex(Index);
    // From the committed state the screen refreshes: it installs the definition again and this view binds
    // the card of the new tab.
    if (F) F->HerstelStatus();
    return true;
}

bool TFrameDoos::eventFilter(QObject* O, QEvent* E) {
    if (O == TabControl1 && (E->type() == QEvent::MouseButtonPress || E->type() == QEvent::MouseButtonDblClick)) {
        auto* M = static_cast<QMouseEvent*>(E);
        if (M->button() != Qt::LeftButton) return true;
        const int Index = TabControl1->tabAt(M->position().toPoint());
        vq::guarded([&] { KiesTab(Index); });
        return true;
    }
    return QWidget::eventFilter(O, E);
}

void TFrameDoos::NaBerekening() {
    if (!lijst_ || lijst_->empty() || !tabel_ || !vulteller_) return;
    if (!KaartGevuld(lijst_->back()->Kaart, definitie_)) return;
    if (TKaartPositie* Nieuw = NieuweKaart(*tabel_, *vulteller_, definitie_.Code, persoon_)) lijst_->push_back(Nieuw);
    RichtTabs();
}

// ---- colours, focus, read-only

std::vector<TKolomGrid*> TFrameDoos::AlleGrids() const {
    std::vector<TKolomGrid*> G(KolomGrids.begin(), KolomGrids.end());
    G.push_back(AdresGrid);
    G.push_back(PlaatsGrid);
    G.push_back(KgLandCode);
    return G;
}

TColor TFrameDoos::AchtergrondKleur() const { return vq::fromQColor(Paneel->palette().color(QPalette::Window)); }

void TFrameDoos::ZetAchtergrondKleur(TColor K) {
    Kleur(this, K);
    Kleur(Paneel, K);
}

void TFrameDoos::PasLabelsToe() {
    for (TNewLabel* L : NewLabels) L->PasOpmaakToe(loNormaal, L->FontGrootte(), L->FontNaam());
}

void TFrameDoos::ZetFocus() {
    for (TKolomGrid* G : KolomGrids)
        if (!G->isHidden() && G->KanFocus()) {
            G->SetFocus();
            return;
        }
}

void TFrameDoos::ZetAlleenLezen(bool Staat) {
    alleenLezen_ = Staat;
    ZetControlsAlleenLezen(Paneel, Staat);
    for (TKolomGrid* G : AlleGrids()) G->ZetAlleenLezen(Staat);
}

void TFrameDoos::ZetOverwriteMode(bool Aan) {
    for (TKolomGrid* G : AlleGrids()) G->OverwriteMode = Aan;
}
