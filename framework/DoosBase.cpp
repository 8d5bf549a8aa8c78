/*
 * Shows the cards of one code and person letter out of a shared card table, as rows of a grid or
 * in a separate card view, and keeps the totals of their amounts. ZetCode drives it: it compacts
 * the table, empties the old bindings, then builds columns, binds totals and fills the list, or
 * hands the table to the card view. List and cells refer to cards inside the table, so the table
 * is coupled first and must not be reallocated while they are in use. Later CalcDoosLokaal passes
 * the cards through a callback, writes them back and sums them into the bound variables.
 */
#include "framework/DoosBase.h"

#include <QEvent>
#include <algorithm>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "framework/DoosDlg.h"
#include "framework/DoosFrame.h"
#include "framework/Kleurtabel.h"
#include "framework/LabelKoppeling.h"
#include "framework/VitEtiket.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/Tekst.h"
#include "returndata/Jaarstukken.h"

namespace {

constexpr Int32 KaartLimiet = KaartenbakCapaciteit;  // 1600
constexpr std::size_t MaxKolomDefs = 24;

// The positions a table really has (a table that was never allocated has none).
Int32 Posities(const TKaartTabel& Tabel) { return std::min<Int32>(KaartLimiet, static_cast<Int32>(Tabel.size())); }

// Cuts only what is handed to the grid; the card's own text is left as it is.
AnsiString Gekapt(const AnsiString& S, Int32 Capaciteit) {
    return static_cast<Int32>(S.size()) > Capaciteit ? S.substr(0, static_cast<std::size_t>(Capaciteit)) : S;
}

// A width from a definition as a column's MaxKars.
std::int16_t KolomBreedte(Int32 Breedte) { return static_cast<std::int16_t>(std::clamp<Int32>(Breedte, 0, 255)); }

// The wait cursor for the length of a step; the cursor before it comes back, also after an error.
class Wachtcursor {
public:
    Wachtcursor() : vorige_(vq::cursor()) { vq::setCursor(vq::Cursor::Wait); }
    ~Wachtcursor() { vq::setCursor(vorige_); }
    Wachtcursor(const Wachtcursor&) = delete;
    Wachtcursor& operator=(const Wachtcursor&) = delete;

private:
    vq::Cursor vorige_;
};

}  // namespace

// Vulteller is 1-based and moves on past occupied positions too, so a position it has passed is
// not offered again until a compaction sets the counter back. The test is strictly below Grens: in
// a table of 1600 the last position given out is 1599. An empty table has Grens 0 and goes
// straight to the message, as does a counter below 1.
TKaartPositie* NieuweKaart(TKaartTabel& Tabel, Int32& Vulteller, const AnsiString& Code, const AnsiString& Persoon) {
    const Int32 Grens = Posities(Tabel);
    while (Vulteller >= 1 && Vulteller < Grens) {
        TKaartPositie& P = Tabel[static_cast<std::size_t>(Vulteller - 1)];
        ++Vulteller;
        if (P.Status != KaartVrij) continue;
        // The whole position is reset before it is filled, so nothing of an earlier card shows up
        // in the new one.
        P = TKaartPositie{};
        P.Status = KaartNieuw;
        P.Kaart.KaartCode = Code;
        P.Kaart.Persoonsletter = Persoon;
        return &P;
    }
    ToonMelding(KaartenbakVol, mtWarning, mbOK);
    return nullptr;
}

// The annual accounts' table is recognised by its address, not its contents: a copy of
// Jaarstukkaarten would count as an ordinary table.
Int32 EersteTekstCapaciteit(const TKaartTabel& Tabel, const AnsiString& Code) {
    return IsLangeOmschrijvingCode(Code, &Tabel == &Jaarstukkaarten) ? static_cast<Int32>(LangeOmschrijvingMax) : 40;
}

// ---- TDsGrid

TDsGrid::TDsGrid(TDoos* Doos, QWidget* Parent) : TKolomGrid(Parent), doos_(Doos) {
    setObjectName(QStringLiteral("DsGrid"));
    SetFixedRows(1);
    VrijeLijst = true;  // a row is a card
    // Shift+F1 beeps and goes no further, in the grid and in its cell editor alike.
    OnKeyDown = [](TVitCustomGrid&, vq::KeyInfo& K) {
        if (K.key == vq::vk::F1 && (K.shift & vq::shift::Shift)) {
            vq::beep();
            K.key = 0;
        }
    };
}

// With MaxRijCount 4, two cards give true at once, while five cards are tested at indexes 4, 3 and
// 2. Only KaartInGebruik counts, and a new card gets that status from CalcDoosLokaal or a
// compaction, not from typing alone.
bool TDsGrid::LaatsteRijenGevuld() const {
    const auto& L = doos_->Lijst();
    const Int32 N = static_cast<Int32>(L.size());
    const Int32 Max = doos_->MaxRijCount();
    if (N < Max - 1) return true;
    for (Int32 I = N - 1; I >= 0 && I >= N + 1 - Max; --I)
        if (L[static_cast<std::size_t>(I)]->Status == KaartInGebruik) return true;
    return false;
}

bool TDsGrid::VerlaatGrid(Int32 Richting) {
    if (Richting == 1 && LaatsteRijenGevuld()) {
        // RijToevoegen returns nothing, so the growth of the list is the sign that a card was
        // really obtained.
        const std::size_t Voor = doos_->Lijst().size();
        RijToevoegen();
        // The walk goes on into the new row; with a full table the grid is left as usual.
        if (doos_->Lijst().size() > Voor) return false;
    }
    return TKolomGrid::VerlaatGrid(Richting);
}

// The box places its totals by the grid's height, so Schik has to come after the grid's own
// layout.
void TDsGrid::Herschik() {
    TKolomGrid::Herschik();
    doos_->Schik();
}

// A refused card arrives as nullptr; NieuweRij then shows its message and adds no row.
void TDsGrid::RijToevoegen() { doos_->NieuweRij(doos_->NieuweKaart()); }

// ---- TDsCalc, TDsLijn

TDsCalc::TDsCalc(TDoos* Eigenaar, QWidget* Parent) : TCalcLabel(Parent), Doos(Eigenaar) { hide(); }

// Clearing Variabele makes BerekenTotalen pass this total over until KoppelTotalen binds it again,
// so no sum goes to a variable of the previous definition.
void TDsCalc::Ontbind() {
    SetKolomGrid(nullptr);
    Variabele = nullptr;
}

TDsLijn::TDsLijn(QWidget* Parent) : TVitLijn(Parent) { hide(); }

void TDsLijn::Ontbind() { SetKolomGrid(nullptr); }

// ---- TDoos

TDoos::TDoos(QWidget* Parent) : QWidget(Parent), tekstKleur_(KleurTekst) {
    Present_Code = TCode{};
    LeegKaart(Present_Kaart);
    // The box's parts are its Qt children and its components.
    Grid = new TDsGrid(this, this);
    vq::setOwner(Grid, this);
    Grid->move(leftMargin_ + Grid->GridLineWidth(), topMargin_ + Grid->GridLineWidth());
    // The index is the amount number: Totalen[I] belongs to Bedrag[I] of the cards. All pairs are
    // made once, hidden, and a new definition only rebinds them.
    for (std::size_t I = 0; I < Totalen.size(); ++I) {
        Lijnen[I] = vq::create<TDsLijn>(this, this);
        Lijnen[I]->setObjectName(QStringLiteral("DsLijn%1").arg(I));
        Totalen[I] = new TDsCalc(this, this);
        vq::setOwner(Totalen[I], this);
        Totalen[I]->setObjectName(QStringLiteral("DsCalc%1").arg(I));
    }
}

TDoos::~TDoos() {
    // The card view stands beside the box on its parent; it goes with the box.
    delete kaartView_.data();
}

TFrameDoos* TDoos::KaartView() const { return static_cast<TFrameDoos*>(kaartView_.data()); }

bool TDoos::KaartViewGetoond() const { return kaartView_ && !kaartView_->isHidden(); }

TFrameDoos& TDoos::MaakKaartView() {
    if (!kaartView_) {
        // As a sibling the view can cover the box's place while the box itself stays a separate
        // widget. A box without a parent has to carry the view as its own child.
        QWidget* Ouder = parentWidget() ? parentWidget() : this;
        kaartView_ = vq::create<TFrameDoos>(this, Ouder);
        kaartView_->hide();
        KaartView()->ZetDoos(this, [](TDoos& Doos) { Doos.ToonLijstDialoog(); });
        VolgKaartView();
    }
    return *KaartView();
}

void TDoos::VolgKaartView() {
    if (!kaartView_) return;
    // Positions are relative to the parent: a sibling takes the box's own position, a child of the
    // box lies at its origin.
    if (kaartView_->parentWidget() == parentWidget()) kaartView_->move(pos());
    else kaartView_->move(0, 0);
}

bool TDoos::event(QEvent* E) {
    const bool R = QWidget::event(E);
    if (E->type() == QEvent::ParentChange && kaartView_ && parentWidget() && kaartView_->parentWidget() != parentWidget()) {
        // Qt hides a widget when setParent is called, so the state is read beforehand and restored
        // afterwards. isHidden looks at the view's own state, not at whether an ancestor is
        // visible. A box that loses its parent altogether leaves the view where it is.
        const bool Zichtbaar = !kaartView_->isHidden();
        kaartView_->setParent(parentWidget());
        kaartView_->setVisible(Zichtbaar);
        VolgKaartView();
    }
    return R;
}

void TDoos::moveEvent(QMoveEvent* E) {
    QWidget::moveEvent(E);
    VolgKaartView();
}

void TDoos::SetTekstKleur(TColor K) {
    tekstKleur_ = K;
    for (TDsLijn* L : Lijnen) L->SetColor(K);
    for (TDsCalc* C : Totalen) C->PasOpmaakToe(loGetal, Grid->font().pointSize(), C->FontNaam());
    if (kaartView_) KaartView()->PasLabelsToe();
    Grid->viewport()->update();
    if (kaartView_) kaartView_->update();
}

TColor TDoos::AchtergrondKleur() const { return kaartView_ ? KaartView()->AchtergrondKleur() : achtergrondKleur_; }

void TDoos::SetAchtergrondKleur(TColor K) {
    achtergrondKleur_ = K;
    if (kaartView_) KaartView()->ZetAchtergrondKleur(K);
}

// Moves the grid only; the size of the box follows at the next Schik.
void TDoos::SetLeftMargin(Int32 N) {
    leftMargin_ = N;
    Grid->move(N + Grid->GridLineWidth(), Grid->y());
}

void TDoos::SetTopMargin(Int32 N) {
    topMargin_ = N;
    Grid->move(Grid->x(), N + Grid->GridLineWidth());
}

// Only the addresses of table and counter are kept, so both must outlive their use here. Existing
// list entries still point into the previous table until ZetCode rebuilds them.
void TDoos::KoppelGegevens(TKaartTabel& Tabel, Int32& Vulteller, TCodeZoeker Zoeker) {
    tabel_ = &Tabel;
    vulteller_ = &Vulteller;
    zoeker_ = std::move(Zoeker);
}

void TDoos::KoppelGegevensDlg(TKaartTabel& Tabel, Int32& Vulteller, TCodeZoeker Zoeker) {
    KoppelGegevens(Tabel, Vulteller, std::move(Zoeker));
}

// Each label may be nullptr, and one destroyed later becomes null through its QPointer;
// ToonTeksten tests each before use.
void TDoos::KoppelLabels(TNewLabel* Titel, QWidget* Groepskop, TVitEtiket* Toelichting, TNewLabel* Opmerking) {
    titel_ = Titel;
    groepskop_ = Groepskop;
    toelichting_ = Toelichting;
    opmerking_ = Opmerking;
}

// An owner that is a form takes precedence over the form found through the parents.
QWidget* TDoos::EigenaarForm() const {
    if (auto* F = dynamic_cast<vq::Form*>(vq::owner(this))) return F;
    return vq::parentForm(this);
}

// Without a coupled searcher the caller gets an initialised definition, not whatever Definitie
// held before.
void TDoos::ZoekCode(const AnsiString& Code, TCode& Definitie) const {
    if (zoeker_) {
        zoeker_(Code, Definitie);
        return;
    }
    InitCode(Definitie);
}

// ---- installing a definition

void TDoos::ZetCode(const TCode& Definitie, const AnsiString& Persoon) {
    Wachtcursor Wacht;
    // Comes before the new definition is stored, because Present_Code still holds the previous one
    // and serves as the first cached definition. The compaction moves cards, so the list's
    // pointers no longer fit until Leegmaken has emptied it.
    RuimKaartenbakOp();
    Present_Code = Definitie;
    HuidigeCode = Definitie;
    // Only the first character counts; an empty string stays empty.
    persoon_ = Persoon.substr(0, 1);
    if (Present_Code.SchermSoort() == 100) {
        Leegmaken();
        if (LijstModus || Present_Code.DoosSoort != 3) {
            if (kaartView_) kaartView_->hide();
            Grid->show();
            BouwKolommen();
            MarkeerConversie();
        } else {
            TFrameDoos& View = MaakKaartView();
            if (View.GetoondeCode() != Present_Code.Code) {
                View.SetTabIndex(0);
            } else if (View.GetoondePersoon() != persoon_) {
                // The same code for another person swaps the open tab with the saved one. With
                // person A on tab 3 and BewaardeTab 0, going to B opens tab 0 and saves 3; going
                // back to A opens tab 3 and saves the tab B was on.
                const Int32 Huidig = View.TabIndex();
                View.SetTabIndex(BewaardeTab);
                BewaardeTab = Huidig;
            }
            if (tabel_ && vulteller_) View.Installeer(Present_Code, persoon_, *tabel_, *vulteller_, lijst_);
            Grid->hide();
            VolgKaartView();
            View.show();
        }
    } else if (kaartView_) {
        kaartView_->hide();
    }
    // Comes last, since the height of the remark depends on whether the card view is shown by now.
    ToonTeksten();
}

// Moves the cards in use to the front, keeping their order, and frees the rest. Statuses in use,
// free, new but empty, in use: the fourth card moves to position 2, positions 3 and 4 are cleared
// and the counter becomes 3. Cards already in use are not tested again; only new ones can drop out
// here.
void TDoos::RuimKaartenbakOp() {
    if (!tabel_ || !vulteller_) return;
    TKaartTabel& T = *tabel_;
    const Int32 N = Posities(T);
    // Holds the definition fetched last, so a run of new cards with the same code costs at most
    // one search.
    TCode Cache = Present_Code;
    Int32 Schrijf = 1;
    for (Int32 Lees = 1; Lees <= N; ++Lees) {
        TKaartPositie& P = T[static_cast<std::size_t>(Lees - 1)];
        if (P.Status == KaartNieuw) {
            // A new card is tested under its own definition.
            if (P.Kaart.KaartCode != Cache.Code) ZoekCode(P.Kaart.KaartCode, Cache);
            P.Status = KaartGevuld(P.Kaart, Cache) ? KaartInGebruik : KaartVrij;
        }
        if (P.Status == KaartInGebruik) {
            // Lees and Schrijf stay equal until the first gap; the test keeps a card from being
            // moved onto itself.
            if (Schrijf != Lees) T[static_cast<std::size_t>(Schrijf - 1)] = std::move(P);
            ++Schrijf;
        }
    }
    // Also clears positions whose card was just moved away, which still carry their old status,
    // and free positions with leftover contents.
    for (Int32 I = Schrijf; I <= N; ++I) {
        TKaartPositie& P = T[static_cast<std::size_t>(I - 1)];
        if (P.Status != KaartVrij || !(P.Kaart == TKaart{})) P = TKaartPositie{};
    }
    *vulteller_ = Schrijf;
}

// Grid and variable links are cut before the labels are hidden, and the list is emptied because
// its pointers date from before the compaction.
void TDoos::Leegmaken() {
    for (TDsCalc* C : Totalen) {
        C->Ontbind();
        C->hide();
    }
    for (TDsLijn* L : Lijnen) {
        L->Ontbind();
        L->hide();
    }
    laatsteGevuld_ = -1;
    lijst_.clear();
    if (TVarList* L = VarList()) L->Leegmaken();
}

// ---- the list view

void TDoos::BouwKolommen() {
    const TCode& C = Present_Code;
    kolommen_.clear();
    auto Voeg = [this](TKolomDef D) {
        // One first text, one second text, two extra fields, 18 amounts and one character column
        // make 23 at most, so this build stays below the limit of 24.
        if (kolommen_.size() >= MaxKolomDefs) return;
        if (D.Kop.empty() && IsNumeriekeFamilie(D.Soort)) D.Kop = "Bedrag";
        kolommen_.push_back(std::move(D));
    };
    // Kinds 1 to 3 have a fixed width and a default caption; kind 4 takes the given length, or 9
    // when that is below 1, and may have no caption. Any other kind adds no column.
    auto Extra = [&](std::uint8_t Soort, const AnsiString& Kop, Int32 Lengte, TKolomDef::TVeld Veld) {
        TKolomDef D;
        D.Veld = Veld;
        switch (Soort) {
            case 1: D.Soort = valDatumEE; D.Breedte = 8; D.Kop = Kop.empty() ? "dd/mm/jjjj" : Kop; break;
            case 2: D.Soort = valPeriode; D.Breedte = 9; D.Kop = Kop.empty() ? "dd/mm-dd/mm" : Kop; break;
            case 3: D.Soort = valJaarStr; D.Breedte = 4; D.Kop = Kop.empty() ? "Jaar" : Kop; break;
            case 4: D.Soort = valTekst; D.Breedte = Lengte < 1 ? 9 : Lengte; D.Kop = Kop; break;
            default: return;
        }
        Voeg(D);
    };
    {
        TKolomDef D;
        D.Soort = valTekst;
        D.Breedte = C.Kolom1Lengte();
        D.Kop = C.OmschrijvingKop;
        D.Veld = TKolomDef::Tekst1;
        Voeg(D);
    }
    // Box kind 2 keeps the description column alone.
    if (C.DoosSoort != 2) {
        if (C.Kolom2Lengte() > 0) {
            TKolomDef D;
            D.Soort = valTekst;
            D.Breedte = C.Kolom2Lengte();
            D.Kop = C.TekstBKop;
            D.KopUitleg = C.TekstBUitleg;
            D.Veld = TKolomDef::Tekst2;
            Voeg(D);
        }
        Extra(C.Extra1Soort(), C.VeldAKop, C.Extra1Lengte(), TKolomDef::Extra1);
        // The list always shows the short second extra field of 9.
        Extra(C.Extra2Soort(), C.VeldCKop, 9, TKolomDef::Extra2);
        for (Int32 P = 1; P <= 18; ++P) {
            // In a list of kind 1 the first amount offered is number 4 and the sixth is number 1.
            // K remains the card's amount number whatever place the column gets.
            const Int32 K = C.DoosSoort == 3 ? P : BedragVolgorde[static_cast<std::size_t>(P)];
            const auto k = static_cast<std::size_t>(K);
            if (C.BedragLengte()[k] == 0) continue;
            TKolomDef D;
            D.Soort = C.AlleenPositief[k] ? valPosInt : valInt;
            D.Breedte = C.BedragLengte()[k];
            D.Kop = C.BedragKop()[k].waarde();
            D.KopUitleg = C.BedragKop()[k].uitleg;
            D.AlleenLezen = C.KolomAlleenLezen()[k] == 1;
            D.Valuta = C.ToonValuta()[k] != 0;
            D.ItemNr = C.ItemNrs()[k];
            // Without an item the index is -1, so the column appears but gets no line or total
            // below it.
            D.BedragIndex = C.ItemNrs()[k] != 0 ? K : -1;
            D.Veld = TKolomDef::Bedrag;
            D.BedragNr = K;
            Voeg(D);
        }
        if (!C.KarKolomTekens().empty()) {
            TKolomDef D;
            D.Soort = val1KarStr;
            D.Breedte = 1;
            D.Kop = C.KarKolomKop();
            D.KopUitleg = C.CodeUitleg;
            D.Tekens = C.KarKolomTekens();
            D.Veld = TKolomDef::Kar;
            Voeg(D);
        }
    }

    const auto N = static_cast<Int32>(kolommen_.size());
    Grid->ZetAfmetingen(N, maxRijCount_, N, maxRijCount_);
    for (Int32 K = 0; K < N; ++K) ZetKolom(K, kolommen_[static_cast<std::size_t>(K)]);
    KoppelTotalen();
    VulLijst();
    // Links a total to the place its column really got. With one text column and amounts 1 and 4
    // both tied to items, outside kind 3, Totalen[4] goes to column 1 and Totalen[1] to column 2.
    // Totals without a column stay hidden.
    for (Int32 K = 0; K < N; ++K) {
        const Int32 Index = kolommen_[static_cast<std::size_t>(K)].BedragIndex;
        if (Index < 1) continue;
        const auto I = static_cast<std::size_t>(Index);
        Totalen[I]->SetKolomGrid(Grid);
        Totalen[I]->SetKolomNr(K);
        Lijnen[I]->SetKolomGrid(Grid);
        Lijnen[I]->SetKolomNr(K);
        Totalen[I]->show();
        Lijnen[I]->show();
    }
    Grid->Herschik();
}

void TDoos::ZetKolom(Int32 K, const TKolomDef& D) {
    Grid->ZetValidatie(K, D.Soort);
    Grid->ZetKopRegel(K, D.Kop);
    Grid->ZetKopUitleg(K, D.KopUitleg);
    Grid->ZetKolomReadonly(K, D.AlleenLezen);
    Grid->ZetSpecStr(K, D.Tekens);
    Grid->ZetMaxKars(K, KolomBreedte(D.Breedte));
    Grid->ZetValutaDisp(K, D.Valuta ? vdNormaal : vdGeen);
    // A long description is kept whole: the cell holds and takes as many characters as the card does,
    // whatever the column shows.
    const Int32 Capaciteit = D.Veld == TKolomDef::Tekst1 && tabel_ ? EersteTekstCapaciteit(*tabel_, Present_Code.Code) : 0;
    Grid->Kol(K).SetMaxIntikLengte(static_cast<std::int16_t>(Capaciteit > 40 ? Capaciteit : 0));
}

// Collects the filled cards in table order and adds new ones until every row has a card. With
// maxRijCount_ 4, two cards get two new ones beside them, while five cards give six rows, four of
// them visible, and one new card.
void TDoos::VulLijst() {
    lijst_.clear();
    if (tabel_ && vulteller_) {
        TKaartTabel& T = *tabel_;
        // After a compaction the counter stands one past the last kept card, which is 1601 when
        // all 1600 positions are kept, hence the bound.
        const Int32 Tot = std::min(*vulteller_, Posities(T));
        for (Int32 N = 1; N <= Tot; ++N) {
            TKaartPositie& P = T[static_cast<std::size_t>(N - 1)];
            if (P.Status == KaartInGebruik && P.Kaart.KaartCode == Present_Code.Code && P.Kaart.Persoonsletter == persoon_)
                lijst_.push_back(&P);
        }
    }
    const auto Gevuld = static_cast<Int32>(lijst_.size());
    laatsteGevuld_ = Gevuld - 1;
    if (Gevuld >= maxRijCount_) Grid->ZetRijen(Gevuld + 1, maxRijCount_);
    // New cards until every row has one. The table may be full: the first refusal ends it (one message),
    // and the grid keeps only the rows that have a card.
    while (static_cast<Int32>(lijst_.size()) < Grid->RijCount()) {
        TKaartPositie* K = NieuweKaart();
        if (!K) break;
        lijst_.push_back(K);
    }
    const auto Aantal = static_cast<Int32>(lijst_.size());
    // At least one row remains, even when not a single card could be obtained.
    if (Aantal < Grid->RijCount()) Grid->ZetRijen(std::max<Int32>(Aantal, 1), std::min(std::max<Int32>(Aantal, 1), maxRijCount_));
    // Cells of a row without a card report item numbers that are never looked up.
    Grid->SetItemOffset(GeenItemOpzoeken);
    for (Int32 R = 0; R < Aantal; ++R) KoppelRij(R, false);
}

// Binds the cells of a row to the fields of its card. MetWaarden also puts the current contents
// into the cells, as NieuweRij asks for a row added to a grid already built.
void TDoos::KoppelRij(Int32 R, bool MetWaarden) {
    if (R < 0 || R >= static_cast<Int32>(lijst_.size())) return;
    TKaart& K = lijst_[static_cast<std::size_t>(R)]->Kaart;
    const Int32 Eerste = tabel_ ? EersteTekstCapaciteit(*tabel_, Present_Code.Code) : 40;
    for (Int32 C = 0; C < static_cast<Int32>(kolommen_.size()) && C < Grid->KolomCount(); ++C) {
        const TKolomDef& D = kolommen_[static_cast<std::size_t>(C)];
        AnsiString* Tekst = nullptr;
        Int32 Capaciteit = 0;
        switch (D.Veld) {
            case TKolomDef::Tekst1: Tekst = &K.Omschrijving; Capaciteit = Eerste; break;
            case TKolomDef::Tekst2: Tekst = &K.TekstB; Capaciteit = 40; break;
            case TKolomDef::Extra1: Tekst = &K.VeldA; Capaciteit = 9; break;
            case TKolomDef::Extra2: Tekst = &K.VeldC; Capaciteit = 9; break;
            case TKolomDef::Kar: Tekst = &K.Codeteken; Capaciteit = 1; break;
            case TKolomDef::Bedrag: {
                Int32& Bedrag = K.Bedrag[static_cast<std::size_t>(D.BedragNr)];
                KoppelGridCelGetal(C, R, *Grid, Bedrag);
                if (MetWaarden) Grid->ZetWaardeGetal(C, R, Bedrag);
                // Inside the switch this goes on with the next column, so an amount skips the text
                // binding below.
                continue;
            }
        }
        KoppelGridCelTekst(C, R, *Grid, Capaciteit, *Tekst);
        if (!MetWaarden) continue;
        if (D.Veld == TKolomDef::Kar) Grid->ZetWaardeKar(C, R, Gekapt(*Tekst, Capaciteit));
        else Grid->ZetWaardeTekst(C, R, Gekapt(*Tekst, Capaciteit));
    }
}

// The form's answer is taken as the address of the Int32 that receives the total. Without a form,
// or with answer 0, Variabele is null and nothing is written. K is a local, so its address holds
// only while the message is being handled.
void TDoos::KoppelTotalen() {
    QWidget* Form = EigenaarForm();
    for (std::size_t I = 0; I < Totalen.size(); ++I) {
        const std::uint16_t Item = Present_Code.ItemNrs()[I];
        if (Item == 0) continue;
        TDsCalc* Label = Totalen[I];
        TLabelKoppeling K{Label, Item, Label->HetType()};
        // The record travels by pointer: the message is only ever sent.
        const std::intptr_t Antwoord =
            Form ? vq::sendMessage(Form, vq::msg::BindCardLabel, 0, reinterpret_cast<std::intptr_t>(&K)) : 0;
        Label->Variabele = reinterpret_cast<Int32*>(Antwoord);
    }
}

// The mark is removed from the card as it is found, so it is reported once; conversie_ remembers
// it until the next list is built.
void TDoos::MarkeerConversie() {
    conversie_ = false;
    for (TKaartPositie* P : lijst_)
        if (P->Kaart.Conversiemerk == "*") {
            P->Kaart.Conversiemerk.clear();
            conversie_ = true;
        }
}

void TDoos::ToonTeksten() {
    const TCode& C = Present_Code;
    if (toelichting_) toelichting_->ZetTekst(C.Toelichting);
    if (titel_) {
        AnsiString Kop = C.ToonCode;
        // A shorter code is padded to nine characters so that titles line up; a code of nine or
        // more runs straight into the title.
        if (Kop.size() < 9) Kop.resize(9, ' ');
        titel_->SetCaption(Kop + C.Titel);
    }
    if (auto* L = qobject_cast<QLabel*>(groepskop_.data())) {
        if (auto* V = dynamic_cast<TVitCustomLabel*>(L)) V->SetCaption(C.Groepskop());
        else L->setText(vq::qs(C.Groepskop()));
    }
    if (opmerking_) {
        if (C.SchermSoort() == 100 && !C.Opmerking().empty()) {
            // Taking the label into the box makes its coordinates relative to the box, as the
            // grid's are; the show below is needed because setParent hides it.
            if (opmerking_->parentWidget() != this) opmerking_->setParent(this);
            opmerking_->SetCaption(C.Opmerking() + " ");
            const Int32 Bodem = Grid->y() - (KaartViewGetoond() ? 30 : 0);
            opmerking_->move(opmerking_->x(), Bodem - opmerking_->height());
            opmerking_->SetEind(Grid->x() + Grid->width());
            opmerking_->show();
        } else {
            opmerking_->hide();
        }
    }
}

// ---- new cards and rows

TKaartPositie* TDoos::NieuweKaart() {
    if (!tabel_ || !vulteller_) {
        ToonMelding(KaartenbakVol, mtWarning, mbOK);
        return nullptr;
    }
    // The :: selects the free function; a plain call would find this member, which takes no
    // arguments.
    return ::NieuweKaart(*tabel_, *vulteller_, Present_Code.Code, persoon_);
}

void TDoos::NieuweRij(TKaartPositie* Kaart) {
    if (!Kaart) {
        ToonMelding(KaartenbakVolRij, mtWarning, mbOK);
        return;
    }
    // The grid grows only when every row already has a card. After a refusal an empty row may
    // remain, and then the card takes that one. With four rows and four cards the grid becomes
    // five rows with four visible.
    if (static_cast<Int32>(lijst_.size()) >= Grid->RijCount()) {
        const Int32 Rijen = Grid->RijCount() + 1;
        Grid->ZetRijen(Rijen, std::min(Rijen, maxRijCount_));
        if (Rijen > maxRijCount_ && Grid->ScrollBars() == ssNone) Grid->Herschik();
    }
    lijst_.push_back(Kaart);
    KoppelRij(static_cast<Int32>(lijst_.size()) - 1, true);
}

// ---- the per-card recalculation

void TDoos::CalcDoosLokaal(std::function<void()> PerKaart) {
    perKaart_ = std::move(PerKaart);
    if (Present_Code.SchermSoort() != 100) return;
    for (TKaartPositie* P : lijst_) {
        Present_Kaart = P->Kaart;
        HuidigeCode = Present_Code;
        if (P->Kaart.KaartCode != Present_Code.Code) continue;
        if (Present_Code.Extra1Soort() == 2) Present_Kaart.Bedrag[0] = Dagen360InPeriode(Present_Kaart.VeldA);
        if (perKaart_) perKaart_();
        if (Present_Kaart.KaartCode != P->Kaart.KaartCode) {
            ToonFout("CalcDoosLokaal: Present_Kaart <> HeapKaart");
            return;
        }
        if (HuidigeCode.Code != Present_Code.Code) {
            ToonFout("CalcDoosLokaal: Present_Code <> HuidigeCode");
            return;
        }
        // Assigns into the existing card, so the addresses bound to the grid cells stay valid.
        P->Kaart = Present_Kaart;
        // An emptied card becomes new, not free: its row still shows it, and a free position could
        // be given out while the row uses it. The next compaction releases it.
        P->Status = KaartGevuld(P->Kaart, Present_Code) ? KaartInGebruik : KaartNieuw;
    }
    if (opmerking_) opmerking_->SetCaption(Present_Code.Opmerking());
    BerekenTotalen();
    if (!LijstModus && Present_Code.DoosSoort == 3 && kaartView_) KaartView()->NaBerekening();
}

void TDoos::BerekenTotalen() {
    // In the card view of kind 3 the box leaves the variables alone.
    const bool Schrijven = LijstModus || Present_Code.DoosSoort != 3;
    for (std::size_t I = 0; I < Totalen.size(); ++I) {
        if (Present_Code.ItemNrs()[I] == 0) continue;
        // As the recalculation holds the card total: cards summing beyond what a cell holds give that bound.
        Int64 Som = 0;
        for (const TKaartPositie* P : lijst_) Som += P->Kaart.Bedrag[I];
        if (Schrijven && Totalen[I]->Variabele) *Totalen[I]->Variabele = BinnenCel(Som);
    }
}

// ---- layout, focus, read-only

void TDoos::Schik() {
    if (!Uitgelijnd)
        resize(2 * leftMargin_ + Grid->width(), topMargin_ + Grid->height() + 3 * Grid->DefaultRowHeight());
    const Int32 Bodem = Grid->y() + Grid->height();
    for (std::size_t I = 0; I < Lijnen.size(); ++I) {
        Lijnen[I]->move(Lijnen[I]->x(), Bodem + 1);
        Totalen[I]->move(Totalen[I]->x(), Bodem + Lijnen[I]->height() + 2);
    }
}

void TDoos::SetFocus() {
    if (KaartViewGetoond()) {
        KaartView()->ZetFocus();
        return;
    }
    // Three filled cards in four rows put the cursor on row 3, and no cards on row 0. If no new
    // card could be added the row after the last does not exist, and the clamp keeps the cursor on
    // the last one. laatsteGevuld_ dates from VulLijst and does not follow later typing.
    const Int32 Rij = std::clamp<Int32>(laatsteGevuld_ + 1, 0, std::max<Int32>(Grid->RijCount() - 1, 0));
    Grid->GaNaarCel(0, Rij);
    Grid->SetFocus();
}

void TDoos::ZetAlleenLezen(bool Staat) {
    Grid->ZetAlleenLezen(Staat);
    if (kaartView_) KaartView()->ZetAlleenLezen(Staat);
}

void TDoos::ZetOverwriteMode(bool Aan) {
    Grid->OverwriteMode = Aan;
    if (kaartView_) KaartView()->ZetOverwriteMode(Aan);
}

void TDoos::ToonLijstDialoog() { ToonDoosDialoog(*this); }
