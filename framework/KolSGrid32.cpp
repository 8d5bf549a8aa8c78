#include "framework/KolSGrid32.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "foundation/ui/UsrDataCel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Exceptions.h"

namespace {

const char* const EenDagVraag =
    "U heeft een periode van maar 1 dag ingevuld. Is dat uw bedoeling?\r\n\r\n"
    "Het hele jaar vult u in als 01/01-31/12 (Ctrl+J)";
const char* const OverloopTekst =
    "Er is een rekenfout opgetreden doordat een eind- \n\rof tussenresultaat groter is dan toegestaan.\n\r"
    "Voer een kleiner getal in.";

[[noreturn]] void SIndexBuitenBereik() { throw EInvalidGridOperation("Grid index out of range"); }

bool IsDecimaleSoort(TvalType S) { return S == valPercExt || S == valPosExt || S == valExt; }

std::string Melding(const std::exception& E) { return E.what(); }

}  // namespace

TKolomGrid::TKolomGrid(QWidget* Parent) : TVitDrawGrid(Parent) {
    Ctl3D = false;
    setFont(vq::makeFont("Courier New", 9));
    KolomAantalGewijzigd();
    PasCellenAan();
    SetOptions(Options() | goEditing | goAlwaysShowEditor);
    vq::component(this).hooks.onPopupShortCut = [this](const vq::KeyInfo& K) {
        return TKolomPopUp::IsSneltoets(K) && Popup()->IsShortCut(K);
    };
}

TKolomPopUp* TKolomGrid::Popup() const {
    if (!popup_) popup_ = new TKolomPopUp(const_cast<TKolomGrid*>(this));  // a Qt child: it dies with the grid
    return popup_;
}

TKolomGrid::~TKolomGrid() {
    vernietigd_ = true;
    // No focus or key handling reaches a grid that is half gone.
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
    if (auto* E = InplaceEditor())
        if (auto* D = vq::findComponentData(E)) D->hooks = {};
    try {
        if (QWidget* Ouder = parentWidget()) {
            for (QObject* O : Ouder->children()) {
                if (!O || O == this) continue;
                if (auto* U = dynamic_cast<IKolomUitgelijnd*>(O); U && U->UitlijnGrid() == this) U->Ontkoppel();
            }
        }
    } catch (const std::exception& E) {
        ToonMelding("Fout in KolSGrid.destroy:\r\n" + Melding(E), mtError, mbOK);
    }
}

// ---- read-only and repaint switches

void TKolomGrid::ZetAlleenLezen(bool B) {
    if (negeerAlleenLezen_ || B == alleenLezen_) return;
    alleenLezen_ = B;
    for (Int32 K = 0; K < KolomCount(); ++K) SetTabStops(K, !KolomAlleenLezen(K));
    BepaalBlokkering();
    viewport()->update();
}

void TKolomGrid::SetNegeerAlleenLezen(bool B) {
    if (B) ZetAlleenLezen(false);
    negeerAlleenLezen_ = B;
}

void TKolomGrid::SetBijwerken(bool B) {
    bijwerken_ = B;
    if (!B && bijwerkenNodig_) {
        bijwerkenNodig_ = false;
        viewport()->update();
    }
}

// ---- cells

void TKolomGrid::PasCellenAan() {
    cellen_.resize(static_cast<std::size_t>(RowCount()));
    for (auto& Rij : cellen_) Rij.resize(static_cast<std::size_t>(KolomCount()));
}

const TKolomGrid::TCel* TKolomGrid::Cel(Int32 K, Int32 R) const {
    if (R < 0 || K < 0 || R >= static_cast<Int32>(cellen_.size())) return nullptr;
    const auto& Rij = cellen_[static_cast<std::size_t>(R)];
    return K < static_cast<Int32>(Rij.size()) ? &Rij[static_cast<std::size_t>(K)] : nullptr;
}

TKolomGrid::TCel* TKolomGrid::Cel(Int32 K, Int32 R) {
    return const_cast<TCel*>(static_cast<const TKolomGrid*>(this)->Cel(K, R));
}

AnsiString TKolomGrid::GetCel(Int32 K, Int32 R) const {
    const TCel* C = Cel(K, R);
    return C ? C->Tekst : AnsiString();
}

void TKolomGrid::ToonCel(Int32 K, Int32 R, const AnsiString& Tekst) {
    TCel* C = Cel(K, R);
    if (!C) return;
    C->Tekst = Tekst;
    if (bijwerken_) bijwerkenNodig_ = true;
    else InvalidateCell(K, R);
    if (K == Kolom() && R == this->Rij() && EditorBijwerken == 0) InvalidateEditor();
}

void TKolomGrid::ZetCel(Int32 K, Int32 R, const AnsiString& Tekst) {
    TCel* C = Cel(K, R);
    if (!C) return;
    if (C->Tekst != Tekst) C->Bewerkt = true;
    ToonCel(K, R, Tekst);
}

bool TKolomGrid::CelBewerkt(Int32 K, Int32 R) const {
    const TCel* C = Cel(K, R);
    return C && C->Bewerkt;
}

void TKolomGrid::ZetCelGesloten(Int32 K, Int32 R, bool Gesloten) {
    TCel* C = Cel(K, R);
    if (!C || C->Gesloten == Gesloten) return;
    C->Gesloten = Gesloten;
    InvalidateCell(K, R);
    // The editor standing on it takes input by its new state.
    if (K == Kolom() && R == this->Rij()) InvalidateEditor();
}

bool TKolomGrid::CelGesloten(Int32 K, Int32 R) {
    const TCel* C = Cel(K, R);
    return C && C->Gesloten;
}

void TKolomGrid::ZetCelAlleenPositief(Int32 K, Int32 R, bool AlleenPositief) {
    if (TCel* C = Cel(K, R)) C->AlleenPositief = AlleenPositief;
}

bool TKolomGrid::CelAlleenPositief(Int32 K, Int32 R) const {
    const TCel* C = Cel(K, R);
    return C && C->AlleenPositief;
}

void TKolomGrid::ZetCelMaximum(Int32 K, Int32 R, std::optional<Int32> Maximum, const AnsiString& Reden) {
    if (TCel* C = Cel(K, R)) {
        C->Maximum = Maximum;
        C->MaximumReden = Maximum ? Reden : AnsiString();
    }
}

void TKolomGrid::CelOpgeslagen(Int32 K, Int32 R) {
    if (TCel* C = Cel(K, R)) C->Bewerkt = false;
}

void TKolomGrid::VergeetWaarde() {
    // The values shown and the texts typed go; the texts the screen put in the cells of its read-only
    // columns (row heads) stay.
    for (Int32 R = FixedRows(); R < static_cast<Int32>(cellen_.size()); ++R)
        for (Int32 K = 0; K < static_cast<Int32>(cellen_[static_cast<std::size_t>(R)].size()); ++K) {
            TCel& C = cellen_[static_cast<std::size_t>(R)][static_cast<std::size_t>(K)];
            if (!C.Waarde && !(C.Bewerkt && !KolomAlleenLezen(K))) continue;
            C.Tekst.clear();
            C.Waarde = C.Bewerkt = false;
        }
    CelOnthouden = false;
    OnthoudenCel = {};
    // A text pending in the editor is dropped unwritten: the editor shows the emptied cell.
    if (InplaceEditor()) InvalidateEditor();
    if (bijwerken_) bijwerkenNodig_ = true;
    else viewport()->update();
}

void* TKolomGrid::GetCelObject(Int32 K, Int32 R) const {
    const TCel* C = Cel(K, R);
    return C ? C->Object : nullptr;
}

void TKolomGrid::ZetCelObject(Int32 K, Int32 R, void* Object) {
    if (TCel* C = Cel(K, R)) C->Object = Object;
}

void TKolomGrid::SizeChanged(Int32, Int32) { PasCellenAan(); }

void TKolomGrid::KolomAantalGewijzigd() {
    ColData.KortIn(KolomCount());
    while (ColData.Count() < KolomCount()) ColData.Voeg(this);
    PasCellenAan();
}

// ---- values

TColObject& TKolomGrid::Kol(Int32 K) const {
    TColObject* C = ColData.Kolom(K);
    if (!C) SIndexBuitenBereik();
    return *C;
}

Int32 TKolomGrid::ItemNummer(Int32 K, Int32 R) const {
    using namespace rt::checked;
    if (NummerStyle == nsVert) return add(add(Kol(K).KolomBasis(), itemOffset_), R);
    return add(add(mul(R, KolomCount()), itemOffset_), K);
}

TVeldWaarde TKolomGrid::LeesWaarde(Int32 K, Int32 R) {
    const TColObject& C = Kol(K);
    TVeldWaarde W;
    StringToType(GetCel(K, R + FixedRows()), C.Validatie(), C.Decs(), W);
    return W;
}

AnsiString TKolomGrid::Weergave(std::string_view Tekst, Int32 K) const {
    const TColObject& C = Kol(K);
    return FormatteerWaarde(Tekst, C.DisplayNul(), C.Decs(), C.Validatie(), C.CelLengte(), C.ValutaDisp() != vdGeen,
                            C.ValutaStr());
}

void TKolomGrid::ZetWaarde(Int32 K, Int32 R, const TVeldWaarde& Waarde) {
    const TColObject& C = Kol(K);
    if (!PastBijSoort(Waarde.Soort, C.Validatie()))
        throw EGridFout("Type fout bij het brengen van waarden naar scherm.");
    const Int32 Rij = rt::checked::add(R, FixedRows());
    ToonCel(K, Rij, Weergave(MaakTypeToStr(Waarde, C.Decs()), K));
    if (TCel* Gevuld = Cel(K, Rij)) {
        Gevuld->Waarde = true;
        Gevuld->Bewerkt = false;
    }
    // The active grid's current cell goes back to its clean form and is remembered again.
    if (IsActieveControl()) DoEnter();
}

void TKolomGrid::ZetWaardeGetal(Int32 K, Int32 R, Int32 Getal) {
    TVeldWaarde W;
    W.Soort = valInt;
    W.IntWaarde = Getal;
    ZetWaarde(K, R, W);
}

void TKolomGrid::ZetWaardeKar(Int32 K, Int32 R, const AnsiString& Tekst) {
    TVeldWaarde W;
    W.Soort = val1KarStr;
    W.Tekst = Tekst.substr(0, 255);
    ZetWaarde(K, R, W);
}

void TKolomGrid::ZetWaardeTekst(Int32 K, Int32 R, const AnsiString& Tekst) {
    TVeldWaarde W;
    const TColObject* C = ColData.Kolom(K);
    W.Soort = C && C->Validatie() == valTekstMetAcc ? valTekstMetAcc : valTekst;
    W.Tekst = Tekst.substr(0, 255);
    ZetWaarde(K, R, W);
}

// ---- column accessors

void TKolomGrid::ZetKopRegel(Int32 K, const AnsiString& Tekst) {
    Kol(K).SetKopRegel(Tekst);
    // A caption that follows the data (the partner's word) shows at once, not at the next arrangement.
    VulKoprij();
}

void TKolomGrid::ZetKoppen(std::span<const AnsiString> Koppen) {
    bool Kop = false;
    for (Int32 K = 0; K < static_cast<Int32>(Koppen.size()) && K < KolomCount(); ++K) {
        const AnsiString& Tekst = Koppen[static_cast<std::size_t>(K)];
        ZetKopRegel(K, Tekst);
        Kop = Kop || !Tekst.empty();
    }
    if (Kop && FixedRows() == 0) SetFixedRows(1);
}

void TKolomGrid::ZetKopUitleg(Int32 K, const AnsiString& Tekst) { Kol(K).SetKopUitleg(Tekst); }

AnsiString TKolomGrid::KopUitlegOp(Int32 X, Int32 Y) {
    const TGridCoord Cel = MouseCoord(X, Y);
    if (Cel.X < 0 || Cel.Y < 0 || Cel.Y >= FixedRows()) return {};
    const TColObject* C = ColData.Kolom(Cel.X);
    return C ? C->KopUitleg() : AnsiString();
}

bool TKolomGrid::viewportEvent(QEvent* E) {
    if (E->type() == QEvent::ToolTip) {
        // A short header shows what it stands for while the mouse rests on it.
        auto* Hulp = static_cast<QHelpEvent*>(E);
        // A grid without a header (a field of the card view) shows the tool tip of the whole field.
        const AnsiString Uitleg = KopUitlegOp(Hulp->pos().x(), Hulp->pos().y());
        const QString Tekst = !Uitleg.empty() ? vq::qs(Uitleg) : FixedRows() == 0 ? toolTip() : QString();
        if (Tekst.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(Hulp->globalPos(), Tekst, viewport());
        return true;
    }
    return TVitDrawGrid::viewportEvent(E);
}

void TKolomGrid::VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) {
    for (Int32 K = 0; K < KolomCount(); ++K) {
        TColObject* C = ColData.Kolom(K);
        if (!C || C->KopRegel().empty()) continue;
        const AnsiString Nieuw = Vervang(C->KopRegel());
        if (Nieuw != C->KopRegel()) C->SetKopRegel(Nieuw);
    }
}
void TKolomGrid::ZetMaxKars(Int32 K, std::int16_t N) { Kol(K).SetMaxKars(N); }
void TKolomGrid::ZetValidatie(Int32 K, TvalType Soort) { Kol(K).SetValidatie(Soort); }
void TKolomGrid::ZetValutaDisp(Int32 K, TValutaDisp D) { Kol(K).SetValutaDisp(D); }
void TKolomGrid::ZetSpecStr(Int32 K, const AnsiString& S) { Kol(K).SetSpecStr(S); }
void TKolomGrid::ZetKolomReadonly(Int32 K, bool B) { Kol(K).SetReadonly(B); }
void TKolomGrid::ZetDisplayNul(Int32 K, bool B) { Kol(K).SetDisplayNul(B); }
TvalType TKolomGrid::GetValidatie(Int32 K) const { return Kol(K).Validatie(); }

void TKolomGrid::KolomReadonlyGewijzigd(Int32 K, bool Readonly) {
    if (K >= 0 && K < KolomCount()) SetTabStops(K, !Readonly && !alleenLezen_);
    BepaalBlokkering();
    viewport()->update();
    if (Frame()) Frame()->update();
}

// ---- text rules

AnsiString TKolomGrid::StripString(std::string_view Tekst, Int32 K) const { return ::StripString(Tekst, Kol(K)); }

Int32 TKolomGrid::Valideer(std::string_view Tekst, Int32 K) { return ::Valideer(Tekst, Kol(K), Foutmelding); }

Int32 TKolomGrid::Valideer(std::string_view Tekst, Int32 K, Int32 R) {
    const Int32 Code = Valideer(Tekst, K);
    if (Code != 0 || Tekst.empty()) return Code;
    // A clean number text is negative exactly when it starts with its sign.
    if (CelAlleenPositief(K, R) && Tekst.front() == '-') {
        Foutmelding = AnsiString(Foutteksten[4]) + "\r\n";
        return 4;
    }
    const TCel* C = Cel(K, R);
    if (!C || !C->Maximum) return Code;
    long double X = 0;
    try {
        X = StrNaarFloat(Tekst);
    } catch (const rt::Exception&) {
        return Code;
    }
    if (X <= *C->Maximum) return Code;
    const AnsiString Kolombereik = Bereik(Kol(K));
    Foutmelding = AnsiString(Foutteksten[8]) + "\r\n" + Kolombereik.substr(0, Kolombereik.find(" .. ")) + " .. " +
                  PuntenInGetalTekst(std::to_string(*C->Maximum)) +
                  (C->MaximumReden.empty() ? AnsiString() : "\r\n" + C->MaximumReden);
    return 8;
}

// ---- read-only, blocking, tab stops

bool TKolomGrid::KolomAlleenLezen(Int32 K) {
    const TColObject* C = ColData.Kolom(K);
    return alleenLezen_ || (C && C->Readonly());
}

void TKolomGrid::BepaalBlokkering() {
    if (ColData.Count() != KolomCount()) return;
    bool Alles = true;
    for (Int32 K = FixedCols(); K < KolomCount(); ++K)
        if (!KolomAlleenLezen(K)) Alles = false;
    ZetGeblokkeerd(Alles);
}

void TKolomGrid::EersteInvoerKolom() {
    if (Geblokkeerd() || CelTabStop(Kolom(), Rij())) return;
    Int32 Doel = KolomCount() - 1;
    if (FixedCols() >= KolomCount()) Doel = 0;
    for (Int32 K = FixedCols(); K < KolomCount(); ++K)
        if (TabStops(K)) {
            Doel = K;
            break;
        }
    // A column whose first cells are closed: its first open cell.
    Int32 R = Rij();
    while (R < RowCount() - 1 && CelGesloten(Doel, R)) ++R;
    if (R == Rij()) SetCol(Doel);
    else ZetHuidigeCel(Doel, R);
}

bool TKolomGrid::MuisKlikGeweigerd(Int32 X, Int32 Y) {
    const TGridCoord Cel = MouseCoord(X, Y);
    if (Cel.X >= 0 && TabStops(Cel.X) && !CelGesloten(Cel.X, Cel.Y) && Actief()) return false;
    vq::beep();
    return true;
}

bool TKolomGrid::RekenToetsToegestaan(TvalType& Soort) {
    const TColObject* C = ColData.Kolom(Kolom());
    if (!C) return false;
    Soort = C->Validatie();
    return IsNumeriekeFamilie(Soort);
}

Int32 TKolomGrid::GetEditLimit() { return CelAlleenLezen(Kolom(), Rij()) ? -1 : 0; }

bool TKolomGrid::SelecteerBijBinnenkomst(Int32 K, Int32 R) {
    if (TVitDrawGrid::SelecteerBijBinnenkomst(K, R)) return true;
    // A date takes no more characters once it is whole: typed over, it is replaced, not refused.
    const TColObject* C = ColData.Kolom(K);
    return C && (C->Validatie() == valDatum || C->Validatie() == valDatumEE) && !rt::trim(GetCel(K, R)).empty();
}

void TKolomGrid::SetEditText(Int32 K, Int32 R, const AnsiString& Tekst) {
    ++EditorBijwerken;
    try {
        if (Tekst != GetCel(K, R)) ZetCel(K, R, Tekst);
    } catch (...) {
        --EditorBijwerken;
        throw;
    }
    --EditorBijwerken;
}

bool TKolomGrid::SelectCell(Int32 K, Int32 R) {
    if (CelGesloten(K, R)) return false;
    weigeringGemeld_ = false;
    // A move the program makes (to the cell an undo restored, to a refused cell) passes no leave-cell check: the
    // cell left shows its figure as every other cell does, unless something typed there waits for its check,
    // and the cell entered, in the grid the user works in, its clean form, which typing and pasting work on.
    const Int32 Was = Kolom(), WasRij = Rij();
    // Only a text that changes form is shown again: showing the editor's cell refills the editor.
    const auto Toon = [this](Int32 X, Int32 Y, const AnsiString& Tekst) {
        if (Tekst != GetCel(X, Y)) ToonCel(X, Y, Tekst);
    };
    if ((Was != K || WasRij != R) && !Schikken) {
        if (Was >= FixedCols() && Was < ColData.Count() && WasRij >= FixedRows() && WasRij < RowCount() &&
            !CelAlleenLezen(Was, WasRij) && !CelBewerkt(Was, WasRij))
            Toon(Was, WasRij, Weergave(StripString(GetCel(Was, WasRij), Was), Was));
        if (K >= FixedCols() && K < ColData.Count() && R >= FixedRows() && R < RowCount() && !CelAlleenLezen(K, R) &&
            !CelBewerkt(K, R) && IsActieveControl())
            Toon(K, R, StripString(GetCel(K, R), K));
    }
    OnthoudCel(K, R);
    return true;
}

void TKolomGrid::SetTabPositie(Int32 Positie) { vq::setTabOrder(this, Positie); }

void TKolomGrid::PostBericht(std::uint32_t Bericht, std::uintptr_t WParam, std::intptr_t LParam) {
    vq::postMessage(this, Bericht, WParam, LParam);
}

// ---- leaving a cell

void TKolomGrid::MeldFouteCel(TGridCoord Cel) {
    const bool Buiten = Cel.X < 0 || Cel.Y < FixedRows() || Cel.X >= KolomCount() || Cel.Y >= RowCount() ||
                        Cel.X >= ColData.Count();
    TGridBericht B;
    if (Buiten) {
        B.WParam = static_cast<std::uintptr_t>(std::numeric_limits<Int32>::max());  // nothing to restore
    } else {
        const Int32 DataRij = Cel.Y - FixedRows();
        B.WParam = static_cast<std::uintptr_t>(vq::componentIndex(this));
        B.LParam = vq::packCell(Cel.X, DataRij, ItemNummer(Cel.X, DataRij));
    }
    FoutCelInfo = B;
    FocusOpFoutiefVeld(*this, B);
}

void TKolomGrid::HerstelNaOverloop(Int32 Item) {
    TVarList* L = VarList();
    if (!L || !L->HerstelLaatsteOpslag()) return;
    BijwerkenNodig = true;
    MeldWijziging(static_cast<std::uint16_t>(Item));
}

void TKolomGrid::MetOverloopMelding(const std::function<void()>& Actie) {
    // The recalculation runs inside the change report, in the form's handler of a sent message; its
    // overflow reaches the application's exception handler, which is this grid's meanwhile.
    const vq::ExceptionHandler Standaard = vq::exceptionHandler();
    const vq::ExceptionHandler Vorige = vq::setExceptionHandler([this, Standaard](std::exception_ptr E) {
        try {
            std::rethrow_exception(E);
        } catch (const rt::EIntOverflow&) {
            if (!OverloopGemeld) {
                OverloopGemeld = true;
                ToonMelding(OverloopTekst, mtError, mbOK);
            }
        } catch (...) {
            Standaard(E);
        }
    });
    try {
        Actie();
    } catch (...) {
        vq::setExceptionHandler(Vorige);
        throw;
    }
    vq::setExceptionHandler(Vorige);
}

Int32 TKolomGrid::CelVerlaten(Int32 DoelKolom, Int32 DoelRij) {
    if (Schikken || meldingOpen_) return 0;
    const TGridCoord V = VorigeCel;
    if (V.X < 0 || V.X >= ColData.Count() || V.X >= KolomCount() || V.Y < FixedRows() || V.Y >= RowCount()) return 0;
    if (!KanFocus() || CelAlleenLezen(V.X, V.Y)) return 0;
    const TColObject& C = Kol(V.X);
    const AnsiString Getypt = GetCel(V.X, V.Y);
    const AnsiString Tekst = GetypteWaarde(Getypt, C);
    Int32 Code = Valideer(Tekst, V.X, V.Y);
    // A figure typed that the column would keep as nothing, or digits that no rule reads as one figure, are
    // refused as the check refuses: the cell is not emptied, nor given another figure, without a word.
    if (Code == 0 && CelBewerkt(V.X, V.Y)) {
        if (AnsiString Fout = FiguurFout(Getypt, C, false); !Fout.empty()) {
            Code = 5;
            Foutmelding = std::move(Fout);
        }
    }
    // The period as it is stored: typed with slashes or without, one day is one day.
    TVeldWaarde Periode;
    if (Code == 0 && C.Validatie() == valPeriode) StringToType(Tekst, valPeriode, 0, Periode);
    if (Code == 0 && C.Validatie() == valPeriode && Periode.Tekst == "0101-0101" && MeldWijzigingAan) {
        if (ToonMelding(EenDagVraag, mtConfirmation, mbYesNo) != mrYes) {
            MeldFouteCel(V);
            return 3;
        }
    }
    bool CanExit = Code == 0;
    if (OnExitField) OnExitField(*this, Tekst, CanExit);
    if (!CanExit) {
        if (Code == 0) Code = 10;
        ToonMelding(Foutmelding, mtWarning, mbOK);
        MeldFouteCel(V);
        return Code;
    }
    Code = 0;
    // A figure typed with its decimal mark or thousands separators goes into its variable as it reads: the
    // variable takes the cell's text.
    if (CelBewerkt(V.X, V.Y) && IsNumeriekeFamilie(C.Validatie()) && GetCel(V.X, V.Y) == Getypt && Tekst != Getypt)
        ZetCel(V.X, V.Y, Tekst);
    // A text that the field-exit handler put into the cell (a postcode or BSN in its standard form) is an
    // edit like a typed one: the cell is stored as it is shown.
    const bool Bewerkt = CelBewerkt(V.X, V.Y);
    if (Bewerkt) {
        OverloopGemeld = false;
        const Int32 Item = ItemNummer(V.X, V.Y - FixedRows());
        MetOverloopMelding([this, Item] {
            WaardeGewijzigd(Item, this);
            if (OverloopGemeld) HerstelNaOverloop(Item);
        });
        if (OverloopGemeld) {
            Code = 10;
            ZetCel(V.X, V.Y, Getypt);  // the cell keeps what was typed and stays refused
            MeldFouteCel(V);
            OverloopGemeld = false;
            return Code;
        }
    } else {
        // Nothing typed since the value was shown or stored: the variable keeps what it holds, by now perhaps
        // another return's value than the one the cell shows.
        WaardeGeaccepteerd = true;
    }
    CelOpgeslagen(V.X, V.Y);
    // The typing of the cell is done, and with it its recalculation: its undo record keeps what it changed. A
    // change that makes no record (typing into an empty cell) ends the redo all the same.
    if (TUndoList* L = UndoLijst()) {
        L->SluitGetypt();
        if (Bewerkt) L->BeeindigOpnieuw();
    }
    ToonCel(V.X, V.Y, Weergave(StripString(GetCel(V.X, V.Y), V.X), V.X));
    if (DoelKolom >= 0 && DoelRij >= 0 && DoelKolom < KolomCount() && DoelKolom < ColData.Count())
        ToonCel(DoelKolom, DoelRij, StripString(GetCel(DoelKolom, DoelRij), DoelKolom));
    return Code;
}

Int32 TKolomGrid::BeeindigCel() {
    const Int32 Code = CelVerlaten(-1, -1);
    const Int32 K = Kolom(), R = Rij();
    if (K >= 0 && K < ColData.Count() && K < KolomCount() && R >= 0 && R < RowCount())
        ToonCel(K, R, StripString(GetCel(K, R), K));
    return Code;
}

// ---- entering, messages

void TKolomGrid::DoEnter() {
    TVitDrawGrid::DoEnter();
    weigeringGemeld_ = false;
    OnthoudCel(Kolom(), Rij());
    MeldInvoerFocus(this);
    SetOptions(Options() | goTabs);
    const auto Index = static_cast<std::uintptr_t>(vq::componentIndex(this));
    if (LaatsteVerlaatRichting) {
        const Int32 DataRij = LaatsteVerlaatRichting == 1   ? 0
                              : LaatsteVerlaatRichting == 2 ? RijCount() - 1
                                                            : Rij() - FixedRows();
        vq::postMessage(this, vq::msg::GoToCell, Index, vq::packCell(FixedCols(), DataRij, 0));
        if (Actief() && !Geblokkeerd()) LaatsteVerlaatRichting = 0;
    }
    vq::postMessage(this, vq::msg::GridEntered, Index);
}

bool TKolomGrid::wndProc(vq::Message& M) {
    switch (M.msg) {
        case vq::msg::GridEntered:
            if (M.wParam == static_cast<std::uintptr_t>(vq::componentIndex(this)) &&
                !CelAlleenLezen(Kolom(), Rij()) && Kolom() < ColData.Count()) {
                // A cell already in its clean form is left alone: refilling the editor with the same text
                // is costly when values are shown into an active grid, one message per cell.
                const AnsiString Schoon = StripString(GetCel(Kolom(), Rij()), Kolom());
                if (Schoon != GetCel(Kolom(), Rij())) ToonCel(Kolom(), Rij(), Schoon);
            }
            return true;
        case vq::msg::CalculatorResult: {
            // A read-only cell takes no result: it would show a value that is never stored.
            if (CelAlleenLezen(Kolom(), Rij())) return true;
            BijDeleteToets();
            if (const TColObject* C = ColData.Kolom(Kolom())) {
                const TvalType S = C->Validatie();
                if (S == valTekst || S == valTekstMetAcc) ZetCel(Kolom(), Rij(), GetCel(Kolom(), Rij()) + Rekenresultaat);
                else if (S >= valJaarInt && S <= valInt64) ZetCel(Kolom(), Rij(), StripString(Rekenresultaat, Kolom()));
            }
            BeeindigHuidigeCel();
            return true;
        }
        case vq::msg::EM_CANUNDO: {
            TUndoList* L = UndoLijst();
            const std::int16_t Kan = L && L->Count() > 0 ? 1 : 0;
            if (M.lParam) *reinterpret_cast<std::int16_t*>(M.lParam) = Kan;
            M.result = Kan;
            return true;
        }
        default: return TVitDrawGrid::wndProc(M);
    }
}

// ---- characters typed

namespace {

// A column whose figures are whole (whole euros): a decimal mark typed there starts cents, which the column
// rounds away as it rounds them pasted.
bool IsGeheelBedrag(const TColObject& C) {
    const TvalType S = C.Validatie();
    return S == valPosInt || S == valInt || S == valPosInt64 || S == valInt64 || (IsDecimaleSoort(S) && C.Decs() == 0);
}

// The digits a figure of a column of whole figures can have: its length, and one more in a column that takes a
// minus sign (the room of the sign), but no more than the largest figure of the column's range has. A digit
// beyond its largest figure (a tenth in a column of nine digits) would only be refused when the cell is left,
// while the cell showed the refused figure beside the value kept.
Int32 HeleCijfers(const TColObject& C) {
    const TvalType S = C.Validatie();
    const bool MetTeken = S == valInt || S == valExt || S == valPercExt || S == valInt64;
    const long double Grootste = std::max(std::fabs(C.MinWaarde()), std::fabs(C.MaxWaarde()));
    Int32 Cijfers = 1;
    for (long double G = Grootste; G >= 10.0L && Cijfers < 40; G /= 10.0L) ++Cijfers;
    return std::min<Int32>(C.Lengte() + (MetTeken ? 1 : 0), Cijfers);
}

// More digits than Heel in the whole part of the figure as the text reads, or more than two cents.
bool TeVeelCijfers(const AnsiString& Tekst, Int32 Heel) {
    const AnsiString D = DecimaleKomma(Tekst);
    const auto Komma = std::min(D.find(','), D.size());
    const auto Cijfers = std::count_if(D.begin(), D.begin() + static_cast<std::ptrdiff_t>(Komma), rt::isDigit);
    const auto Centen = std::count_if(D.begin() + static_cast<std::ptrdiff_t>(Komma), D.end(), rt::isDigit);
    return Cijfers > Heel || Centen > 2;
}

}  // namespace

void TKolomGrid::TekenGeweigerd(const AnsiString& Melding) {
    vq::beep();
    if (weigeringGemeld_) return;
    // Told once for the cell: the beep alone says nothing of why. The message box takes the focus in the middle
    // of the cell's typing: the cell is not left for it (nothing half typed is checked or stored), and the typing
    // goes on in the cell where it stood.
    const TVitInplaceEdit* E = InplaceEditor();
    const int Cursor = E && E->isVisible() ? E->cursorPosition() : -1;
    meldingOpen_ = true;
    try {
        ToonMelding(Melding, mtWarning, mbOK);
    } catch (...) {
        meldingOpen_ = false;
        throw;
    }
    meldingOpen_ = false;
    if (KanFocus() && !hasFocus() && !(InplaceEditor() && InplaceEditor()->hasFocus())) {
        SetFocus();
        ShowEditor();
        if (TVitInplaceEdit* Na = InplaceEditor(); Na && Cursor >= 0) {
            Na->deselect();
            Na->setCursorPosition(Cursor);
        }
    }
    weigeringGemeld_ = true;
}

void TKolomGrid::KeyPress(char& Key) {
    const bool Vrij = Key == 24 || Key == 3 || Key == 22 || Key == 26 || Key == 0 || Key == 8 || Key == 9 ||
                      Key == 13 || Key == 27;
    // A read-only cell is filled by no key (the editor refuses what it would type).
    const TColObject* C = CelAlleenLezen(Kolom(), Rij()) ? nullptr : ColData.Kolom(Kolom());
    if (!Vrij && C) {
        const TvalType S = C->Validatie();
        if (S == valTekst) Key = CharZonderAccent(Key);
        if (Key == 10 && S == valPeriode) {
            ZetCel(Kolom(), Rij(), "01/01-31/12");
            Key = 0;
            return;
        }
        // A control key that no command took (Ctrl+S where nothing can be saved) is no character typed: it types
        // nothing, with a beep, and is not named as a character the cell refuses.
        if (static_cast<unsigned char>(Key) < 32) {
            Key = 0;
            vq::beep();
            return;
        }
        const auto Weiger = [&](const AnsiString& Melding) {
            Key = 0;
            TekenGeweigerd(Melding);
        };
        const bool Scheiding = Key == '.' || Key == ',';
        const bool Centen = Scheiding && IsGeheelBedrag(*C);
        if ((Key == '-' && CelAlleenPositief(Kolom(), Rij())) ||
            (Key == '-' && (S == valPosInt || S == valPosExt || S == valPosInt64))) {
            Weiger(AnsiString(Foutteksten[4]) + "\r\n");
            return;
        }
        if (!Centen && LaatsteOngeldigTeken(std::string_view(&Key, 1), C->SpecStr(), S) > 0) {
            Weiger(AnsiString(Foutteksten[1]) + "\r\nHet teken \"" + Key + "\" kan hier niet ingevoerd worden.");
            return;
        }
        // Deleting the selection is the cell's first change: its undo record first, while it holds its text.
        BijDeleteToets();
        if (TVitInplaceEdit* E = InplaceEditor(); E && E->hasSelectedText()) E->del();
        if (S == val1KarStr || S == valJN) {
            ZetCel(Kolom(), Rij(), "");
            Key = rt::upperChar(Key);
        } else if (IsDecimaleSoort(S) || Centen) {
            // One decimal mark: with cents, no thousands separator after it either.
            if (Key == '.' && !Centen) Key = ',';
            if ((Key == ',' || Centen) && GetCel(Kolom(), Rij()).find(',') != AnsiString::npos) {
                Weiger(AnsiString(Foutteksten[5]) + "\r\n" + "Het getal heeft al een komma.");
                return;
            }
        }
        const AnsiString Nu = GetCel(Kolom(), Rij());
        const auto L = static_cast<Int32>(Nu.size());
        bool TeLang = false;
        if (S == valTekst || S == valTekstMetAcc) {
            TeLang = L >= C->IntikLengte();
        } else if (S == valPeriode || S == valDatum || S == valDatumEE) {
            TeLang = L >= C->Lengte() + 2;
        } else if (IsGeheelBedrag(*C)) {
            // The separators take no room: the figure as it reads with the key may have as many whole digits as
            // the column holds, and two cents after a decimal mark. Points between groups of three are thousands
            // separators, no decimal mark: they make no room for cents.
            const TVitInplaceEdit* E = InplaceEditor();
            const bool MetEditor = E && EditorCel() == Current();
            const auto Plek = std::min<std::size_t>(MetEditor ? static_cast<std::size_t>(std::max(E->cursorPosition(), 0))
                                                              : Nu.size(),
                                                    Nu.size());
            AnsiString MetToets = Nu;
            MetToets.insert(Plek, 1, Key);
            TeLang = !Scheiding && TeVeelCijfers(MetToets, HeleCijfers(*C));
        } else {
            Int32 Extra = IsDecimaleSoort(S) && C->Decs() > 0 ? C->Decs() + 1 : 0;
            if (S == valInt || S == valPercExt || S == valExt || S == valInt64) Extra += 1;
            TeLang = L >= C->Lengte() + Extra;
        }
        if (TeLang) {
            if (IsNumeriekeFamilie(S)) {
                Weiger(AnsiString(Foutteksten[8]) + "\r\n" + Bereik(*C));
            } else {
                const Int32 Ruimte = S == valTekst || S == valTekstMetAcc ? C->IntikLengte() : C->Lengte() + 2;
                Weiger("Hier passen ten hoogste " + std::to_string(Ruimte) + " tekens.");
            }
            return;
        }
    }
    // The clipboard and undo keys are commands, no change of the cell (a cut and a paste make their own records).
    if (Key == 8 || (Key != 0 && !Vrij)) BijDeleteToets();
    TVitDrawGrid::KeyPress(Key);
}

// ---- drawing and layout

void TKolomGrid::DrawCell(Int32 K, Int32 R, const vq::Rect& Rect, vq::Canvas& Canvas, TGridDrawState) {
    const TColObject* C = ColData.Kolom(K);
    if (!C) {
        TekenWaardeInCel(GetCel(K, R), Rect, Canvas, TextMarge, 2, valTekst, vdGeen, {});
        return;
    }
    TekenWaardeInCel(GetCel(K, R), Rect, Canvas, TextMarge, 2, C->Validatie(),
                     R < FixedRows() ? vdGeen : C->ValutaDisp(), C->ValutaStr());
}

void TKolomGrid::VulKoprij() {
    if (FixedRows() <= 0) return;
    for (Int32 K = 0; K < KolomCount() && K < ColData.Count(); ++K) {
        const TColObject& C = Kol(K);
        AnsiString Kop = TrimSpaties(C.KopRegel());
        if (C.Validatie() >= valPosInt && C.Validatie() <= valInt64) Kop = VulLinksMetSpaties(Kop, C.TekenKars() + 1);
        ToonCel(K, 0, Kop);
    }
}

void TKolomGrid::SetSizeGridGoed() {
    if (vernietigd_) return;
    Schikken = true;
    try {
        KolomAantalGewijzigd();
        VulKoprij();
        const Int32 Lw = GridLineWidth();
        Int32 X = KolomCountShow() == 0 ? 0 : Lw;
        const QFontMetrics Maat(font()), KopMaat(FixedFont());
        for (Int32 K = 0; K < KolomCount(); ++K) {
            const TColObject& C = Kol(K);
            const Int32 Tekens = std::max<Int32>(C.TekenKars(), 0);
            AnsiString Voorbeeld;
            switch (C.Validatie()) {
                case val1KarStr: Voorbeeld = "W"; break;
                case valJN: Voorbeeld = "Nee"; break;
                case valTekst:
                case valTekstMetAcc: Voorbeeld = AnsiString(static_cast<std::size_t>(Tekens), 'x'); break;
                case valPeriode: Voorbeeld = "00/00-00/00"; break;
                case valDatum: Voorbeeld = "00-00-00"; break;
                case valDatumEE: Voorbeeld = "00/00/0000"; break;
                case valJaarStr: Voorbeeld = "-0000"; break;
                case valJaarInt: Voorbeeld = "-9999"; break;
                default:
                    if (C.Validatie() > valTekstMetAcc) throw EGridFout("Onbekende validatie in SetSizeGridGoed");
                    Voorbeeld = "-" + AnsiString(static_cast<std::size_t>(Tekens), '9');
                    break;
            }
            Int32 W = Maat.horizontalAdvance(vq::qs(Voorbeeld));
            if (!C.KopRegel().empty()) W = std::max<Int32>(W, KopMaat.horizontalAdvance(vq::qs(C.KopRegel())));
            W += 2 * (Lw + TextMarge);
            if (HeeftExtraRuimte(K, -1)) W += ExtraRuimte();
            SetColWidth(K, W);
            if (K < KolomCountShow()) {
                AlignCalcLabels(K, x() + X, W);
                X += W + Lw;
            }
        }
        const Int32 Getoond = RijCountShow() + FixedRows();
        Int32 H = Lw * (Getoond + 1) + 1;
        for (Int32 R = 0; R < Getoond && R < RowCount(); ++R) H += RowHeight(R);
        KiesScrollBars();
        const Int32 Balk = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        if (ScrollBars() == ssVertical || ScrollBars() == ssBoth) X += Balk;
        if (ScrollBars() == ssHorizontal || ScrollBars() == ssBoth) H += Balk;
        resize(X, H);
    } catch (const std::exception& E) {
        ToonMelding("Fout in SetSizeGridGoed:\n\r" + Melding(E), mtError, mbOK);
    }
    Schikken = false;
}

void TKolomGrid::AlignCalcLabels(Int32 K, Int32 Links, Int32 Maat) {
    QWidget* Ouder = parentWidget();
    const TColObject* C = ColData.Kolom(K);
    if (!Ouder || !C) return;
    try {
        for (QObject* O : Ouder->children())
            if (auto* U = dynamic_cast<IKolomUitgelijnd*>(O); U && U->UitlijnGrid() == this && U->UitlijnKolom() == K)
                U->LijnUit(*this, *C, Links, Maat);
    } catch (const std::exception& E) {
        ToonMelding("Fout in AlignCalcLabels:\r\n" + Melding(E), mtError, mbOK);
    }
}

void TKolomGrid::Loaded() {
    TVitDrawGrid::Loaded();
    KolomAantalGewijzigd();
    BepaalBlokkering();
    EersteInvoerKolom();
    VulKoprij();
    SetSizeGridGoed();
}
