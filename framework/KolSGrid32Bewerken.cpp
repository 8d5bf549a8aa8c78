// The column grid's editing commands: the undo list and the remembered cell, the paste of a value or a
// block of cells, the clipboard and undo hooks, the row and block commands, and the conversions and
// insertions into the current cell.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "framework/KolCopyDlg32.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/bbKiesDatum.h"
#include "framework/bbLand.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Form.h"
#include "platform/qt/Tekst.h"

namespace {

constexpr char TAB = '\t', CR = '\r', LF = '\n';
const AnsiString CRLF = "\r\n";

// What a paste can take: TAB, the line ends and the characters of the set. A line ends at CR LF, at a lone
// LF (what the programs of this desktop copy) and at a lone CR alike: each becomes CR LF. A NUL ends its cell;
// the other control characters, DEL and the five bytes without a character go.
AnsiString PlakbareTekst(std::string_view Tekst) {
    AnsiString R;
    R.reserve(Tekst.size() + Tekst.size() / 8);
    for (std::size_t I = 0; I < Tekst.size(); ++I) {
        const auto C = static_cast<unsigned char>(Tekst[I]);
        switch (C) {
            case CR:
                R += CRLF;
                if (I + 1 < Tekst.size() && Tekst[I + 1] == LF) ++I;
                break;
            case LF: R += CRLF; break;
            case TAB: R += TAB; break;
            case 0:
                // A NUL ends its cell: the figures on either side of it never join.
                while (I + 1 < Tekst.size() && Tekst[I + 1] != TAB && Tekst[I + 1] != CR && Tekst[I + 1] != LF) ++I;
                break;
            case 0x7F: case 0x81: case 0x8D: case 0x8F: case 0x90: case 0x9D: break;
            default:
                if (C >= 32) R += static_cast<char>(C);
                break;
        }
    }
    return R;
}

// What the user pastes: a dash, a curly quote or a non-breaking blank of another program reads as its plain
// character, which every column takes (a number column no other, a text column without accents a "?").
AnsiString GewoneTekens(AnsiString Tekst) {
    for (char& T : Tekst) {
        switch (static_cast<unsigned char>(T)) {
            case 0x96: case 0x97: T = '-'; break;   // en and em dash
            case 0x91: case 0x92: T = '\''; break;  // single quotes
            case 0x93: case 0x94: T = '"'; break;   // double quotes
            case 0xA0: T = ' '; break;              // non-breaking blank
            default: break;
        }
    }
    return Tekst;
}

bool IsTekstKolom(TvalType S) { return S == valTekst || S == valTekstMetAcc; }

// The record's grid and all its parents are enabled and visible.
bool KanTerugzetten(const TUndoInfo& R) { return R.Grid && R.Grid->isVisible() && R.Grid->isEnabled(); }

// A list of records, the last on top: at most the undo list's maximum.
void Stapel(std::deque<TUndoInfo>& L, const TUndoInfo& Info) {
    if (!Info.Grid) return;
    L.push_back(Info);
    while (L.size() > TUndoList::Maximum) L.pop_front();
}

TUndoInfo Bovenste(const std::deque<TUndoInfo>& L) { return L.empty() ? TUndoInfo{} : L.back(); }

TUndoInfo Neem(std::deque<TUndoInfo>& L) {
    if (L.empty()) return {};
    TUndoInfo R = L.back();
    L.pop_back();
    return R;
}

}  // namespace

// ---- the undo list

namespace {

// A binding whose variable the user enters on the screen: an editable grid cell, a choice or a text field;
// not a calculated label, nor a dialog's own choice.
bool IsInvoer(const TTransClass& E) {
    if (!E.HeeftVariabele || !E.Control || E.EigenKeuze) return false;
    using S = IBoundControl::Soort;
    switch (E.Control->ControlSoort()) {
        case S::KolomGrid: {
            auto* G = dynamic_cast<TKolomGrid*>(E.Control);
            return G && !G->CelAlleenLezen(E.Kolom, E.Rij + G->FixedRows());
        }
        case S::RadioGroup:
        case S::CheckBox:
        case S::ComboBox:
        case S::Memo: return true;
        default: return false;
    }
}

}  // namespace

void TUndoList::VergeetVerdwenenGrids() {
    // The open edit's record stays until the edit ends, unless its grid went (a dialog closed in its typing).
    if (open_ && !records_.back().Grid) Vergeet();
    const std::size_t Open = open_ ? 1 : 0;
    records_.erase(std::remove_if(records_.begin(), records_.end() - static_cast<std::ptrdiff_t>(Open),
                                  [](const TUndoInfo& I) { return !I.Grid; }),
                   records_.end() - static_cast<std::ptrdiff_t>(Open));
    opnieuw_.erase(std::remove_if(opnieuw_.begin(), opnieuw_.end(), [](const TUndoInfo& I) { return !I.Grid; }),
                   opnieuw_.end());
}

void TUndoList::Leegmaken() {
    records_.clear();
    opnieuw_.clear();
    open_ = false;
    voor_.clear();
    adressen_.clear();
    cellen_.clear();
}

void TUndoList::VoegToe(const TUndoInfo& Info) {
    Sluit();
    opnieuw_.clear();
    VoegToeBijOpnieuw(Info);
}

void TUndoList::VoegToeBijOpnieuw(const TUndoInfo& Info) {
    Sluit();
    VergeetVerdwenenGrids();
    Stapel(records_, Info);
}

void TUndoList::VoegOpnieuwToe(const TUndoInfo& Info) {
    VergeetVerdwenenGrids();
    Stapel(opnieuw_, Info);
}

void TUndoList::Open(const TUndoInfo& Info, bool Getypt) {
    Sluit();
    if (!Info.Grid) return;
    opnieuw_.clear();
    records_.push_back(Info);
    records_.back().Wijzigingen.clear();
    open_ = true;
    getypt_ = Getypt;
    voor_.clear();
    adressen_.clear();
    cellen_.clear();
    for (Int32 R = 0; R < Info.Grid->RowCount(); ++R) {
        cellen_.emplace_back();
        for (Int32 K = 0; K < Info.Grid->KolomCount(); ++K) cellen_.back().push_back(Info.Grid->GetCel(K, R));
    }
    if (TVarList* V = VarList()) {
        const auto N = static_cast<std::size_t>(V->AantalInGebruik());
        voor_.reserve(N);
        adressen_.reserve(N);
        for (Int32 P = 0; P < V->AantalInGebruik(); ++P) {
            voor_.push_back(V->Inhoud(P));
            adressen_.push_back(V->Adres(P));
        }
    }
}

void TUndoList::Sluit() {
    if (!open_) return;
    open_ = false;
    const std::vector<TInhoud> Voor = std::move(voor_);
    const std::vector<const void*> Adressen = std::move(adressen_);
    const std::vector<std::vector<AnsiString>> Cellen = std::move(cellen_);
    voor_.clear();
    adressen_.clear();
    cellen_.clear();
    TUndoInfo& R = records_.back();
    TKolomGrid* G = R.Grid;
    if (!G) {
        records_.pop_back();
        return;
    }
    // The cells of the record's grid whose variable changed: the variable tells what changed.
    std::vector<std::vector<bool>> Gewijzigd(static_cast<std::size_t>(G->RowCount()),
                                             std::vector<bool>(static_cast<std::size_t>(G->KolomCount())));
    if (TVarList* V = VarList()) {
        for (Int32 P = 1; P < V->AantalInGebruik(); ++P) {
            TTransClass& E = V->Entry(P);
            if (!IsInvoer(E)) continue;
            const void* Adres = V->Adres(P);
            const auto I = static_cast<std::size_t>(P);
            // A binding made during the edit (a row it added) held what it held when it was bound.
            const TInhoud& Was = I < Voor.size() && Adressen[I] == Adres ? Voor[I] : E.Begin;
            TInhoud Nu = V->Inhoud(P);
            if (Nu == Was) continue;
            R.Wijzigingen.push_back({P, Adres, Was, std::move(Nu), -1, -1});
            const Int32 Y = E.Rij + G->FixedRows();
            if (E.Control == static_cast<IBoundControl*>(G) && Y >= 0 && Y < G->RowCount() && E.Kolom >= 0 &&
                E.Kolom < G->KolomCount())
                Gewijzigd[static_cast<std::size_t>(Y)][static_cast<std::size_t>(E.Kolom)] = true;
        }
    }
    // Any other cell whose text changed: one bound to no variable (a row the grid added for the edit, a grid a
    // dialog reads itself), or one whose text waits for its check (a cut and a paste in the cell being typed).
    for (Int32 Y = G->FixedRows(); Y < G->RowCount(); ++Y)
        for (Int32 X = std::max<Int32>(G->FixedCols(), 0); X < G->KolomCount() && X < G->ColData.Count(); ++X) {
            if (Gewijzigd[static_cast<std::size_t>(Y)][static_cast<std::size_t>(X)] || G->CelAlleenLezen(X, Y)) continue;
            const auto Ry = static_cast<std::size_t>(Y), Kx = static_cast<std::size_t>(X);
            const AnsiString Was = Ry < Cellen.size() && Kx < Cellen[Ry].size() ? Cellen[Ry][Kx] : AnsiString();
            const AnsiString Nu = G->GetCel(X, Y);
            if (G->StripString(Was, X) != G->StripString(Nu, X)) R.Wijzigingen.push_back({0, nullptr, Was, Nu, X, Y});
        }
    // An edit that changed nothing leaves no record.
    if (R.Wijzigingen.empty()) {
        records_.pop_back();
        return;
    }
    while (records_.size() > Maximum) records_.pop_front();
}

void TUndoList::SluitGetypt() {
    if (open_ && getypt_) Sluit();
}

void TUndoList::Vergeet() {
    if (!open_) return;
    open_ = false;
    voor_.clear();
    adressen_.clear();
    cellen_.clear();
    records_.pop_back();
}

TUndoInfo TUndoList::LaatsteOpnieuw() {
    VergeetVerdwenenGrids();
    return Bovenste(opnieuw_);
}

TUndoInfo TUndoList::HaalOpnieuw() {
    VergeetVerdwenenGrids();
    return Neem(opnieuw_);
}

TUndoInfo TUndoList::Laatste() {
    VergeetVerdwenenGrids();
    return Bovenste(records_);
}

TUndoInfo TUndoList::HaalLaatste() {
    Sluit();
    VergeetVerdwenenGrids();
    return Neem(records_);
}

Int32 TUndoList::Count() {
    VergeetVerdwenenGrids();
    return static_cast<Int32>(records_.size());
}

TUndoList* UndoLijst() {
    TVarList* L = VarList();
    if (!L) return nullptr;
    if (!L->UndoList()) L->ZetUndoList(std::make_unique<TUndoList>());
    return dynamic_cast<TUndoList*>(L->UndoList());
}

bool TKolomGrid::KanHerstellen() {
    TUndoList* L = UndoLijst();
    return L && KanTerugzetten(L->Laatste());
}

// ---- remembering and pushing a cell

bool TKolomGrid::IsLeegCel(Int32 K, Int32 R) {
    if (CelAlleenLezen(K, R)) return true;
    const AnsiString T = rt::trim(GetCel(K, R));
    if (T.empty()) return true;
    const TColObject* C = ColData.Kolom(K);
    if (!C) return false;
    const TvalType S = C->Validatie();
    if (S == val1KarStr || S == valJN || IsTekstKolom(S)) return false;
    // A zero amount or an empty date frame counts as empty.
    return T.find_first_not_of(" %,-./0") == AnsiString::npos;
}

bool TKolomGrid::IsLegeRij(Int32 R) {
    // The fixed columns hold captions, not data.
    for (Int32 K = FixedCols(); K < KolomCount(); ++K)
        if (!IsLeegCel(K, R)) return false;
    return true;
}

void TKolomGrid::OnthoudCel(Int32 K, Int32 R) {
    const bool Anders = !CelOnthouden || OnthoudenCel.Grid != this || OnthoudenCel.Kolom != K || OnthoudenCel.Rij != R;
    if (!Anders) return;
    if (K < FixedCols() || R < FixedRows() || K >= KolomCount() || R >= RowCount()) return;
    if (IsLeegCel(K, R)) return;  // also every read-only cell
    OnthoudenCel = {this, K, R, GetCel(K, R) + CRLF, {}};
    CelOnthouden = true;
}

void TKolomGrid::BijDeleteToets() {
    // The first change of the current cell since its value was shown or stored: the cell as it stands now is the
    // text to put back (what it held when the cursor came in may have been replaced since, by a paste or an undo).
    // An empty cell makes no record.
    const Int32 K = Kolom(), R = Rij();
    if (CelBewerkt(K, R) || IsLeegCel(K, R)) return;
    OnthoudenCel = {this, K, R, GetCel(K, R) + CRLF, {}};
    CelOnthouden = false;
    if (TUndoList* L = UndoLijst()) L->Open(OnthoudenCel, true);
}

// ---- pasting

TUndoInfo TKolomGrid::BlokRecord(Int32 K, Int32 R, const AnsiString& Tekst) {
    const auto EersteCR = Tekst.find(CR);
    const std::string_view EersteRegel = std::string_view(Tekst).substr(0, EersteCR);
    const auto Kolommen = static_cast<rt::Int64>(std::count(EersteRegel.begin(), EersteRegel.end(), TAB));
    // A last line without its line end (as many programs copy) is a row all the same.
    const bool Afgesloten = Tekst.size() >= 2 && std::string_view(Tekst).substr(Tekst.size() - 2) == CRLF;
    const auto Regels = static_cast<rt::Int64>(std::count(Tekst.begin(), Tekst.end(), CR)) + (Afgesloten ? 0 : 1);
    const auto Rechts = static_cast<Int32>(std::min<rt::Int64>(rt::Int64{K} + Kolommen, KolomCount() - 1));
    const auto Onder = static_cast<Int32>(std::min<rt::Int64>(rt::Int64{R} + std::max<rt::Int64>(Regels - 1, 0), RowCount() - 1));
    AnsiString Blok;
    for (Int32 Y = R; Y <= Onder; ++Y) {
        for (Int32 X = K; X <= Rechts; ++X) {
            if (X > K) Blok += TAB;
            Blok += GetCel(X, Y);
        }
        Blok += CRLF;
    }
    return {this, K, R, Blok, {}};
}

void TKolomGrid::BewaarBlok(Int32 K, Int32 R, const AnsiString& Tekst) {
    if (TUndoList* L = UndoLijst()) L->VoegToe(BlokRecord(K, R, Tekst));
}

void TKolomGrid::PlakTekst(const AnsiString& Tekst, bool MetUndo) {
    const AnsiString T = PlakbareTekst(Tekst);
    if (!MetUndo) {
        PlakBlokMetHerstel(Kolom(), Rij(), T, nullptr);
        return;
    }
    if (T.empty()) return;  // nothing to paste, nothing to undo
    // The record keeps what the paste changed once it is done: the rows it added, the cells its recalculation
    // changed beside the ones pasted into.
    TUndoInfo Record = BlokRecord(Kolom(), Rij(), T);
    TUndoList* L = UndoLijst();
    if (L) L->Open(Record, false);
    const bool Gehouden = PlakBlokMetHerstel(Kolom(), Rij(), T, &Record);
    if (!L) return;
    if (Gehouden) L->Sluit();
    else L->Vergeet();
}

bool TKolomGrid::PlakBlok(Int32 K, Int32 R, const AnsiString& Tekst) {
    return PlakBlokMetHerstel(K, R, PlakbareTekst(Tekst), nullptr);
}

void TKolomGrid::PlakGebruikersTekst(const AnsiString& Tekst, const std::u32string& Onbekend) {
    AnsiString T = PlakbareTekst(GewoneTekens(Tekst));
    // The lines of a text (no TAB) pasted into a text cell that has no row below it for them, nor gets one,
    // are one text, each line end a blank: cut at its first line end, the rest would be lost.
    const TColObject* C = ColData.Kolom(Kolom());
    std::string_view Regels(T);
    if (Regels.size() >= 2 && Regels.substr(Regels.size() - 2) == CRLF) Regels.remove_suffix(2);
    if (C && IsTekstKolom(C->Validatie()) && T.find(TAB) == AnsiString::npos &&
        Regels.find(CR) != std::string_view::npos && Rij() == RowCount() - 1) {
        const Int32 Voor = RowCount();
        RijToevoegen();
        if (RowCount() == Voor) {
            AnsiString Een;
            for (std::size_t I = 0; I < Regels.size(); ++I) {
                if (Regels[I] == CR) {
                    Een += ' ';
                    ++I;  // its LF
                } else {
                    Een += Regels[I];
                }
            }
            T = Een + CRLF;  // one cell of a block: it replaces what the cell holds
        }
    }
    PlakTekst(T, true);
    MeldNietGeplakteTekens(Onbekend);
}

bool TKolomGrid::SchrijfStukken(Int32 K, Int32 R, const AnsiString& Tekst) {
    bool Fout = false;
    // The message of the first refused piece: the check of a later piece writes its own (empty) one.
    AnsiString Melding;
    Int32 X = K, Y = R;
    // A row is asked for once per row of the text: a full card box answers with its messages only once.
    Int32 RijGevraagd = -1;
    std::size_t I = 0;
    const std::size_t N = Tekst.size();
    while (I < N) {
        // Past the last row, with no row added, every further piece lies outside the grid.
        if (Y > RowCount()) break;
        const std::size_t J = Tekst.find_first_of("\t\r", I);
        const std::string_view Stuk =
            std::string_view(Tekst).substr(I, J == AnsiString::npos ? AnsiString::npos : J - I);
        if (X < KolomCount()) {
            if (Y == RowCount() && RijGevraagd != Y) {
                RijGevraagd = Y;
                RijToevoegen();
            }
            if (Y < RowCount() && X >= FixedCols() && Y >= FixedRows() && X < ColData.Count() &&
                !CelAlleenLezen(X, Y)) {
                const AnsiString Waarde = GeplakteWaarde(Stuk, Kol(X));
                // A piece that is no one figure is refused as the check refuses, never joined into another.
                const AnsiString GeenFiguur = FiguurFout(Stuk, Kol(X), true);
                if (!GeenFiguur.empty()) Foutmelding = GeenFiguur;
                if (!GeenFiguur.empty() || Valideer(Waarde, X, Y) != 0) {
                    if (!Fout) Melding = Foutmelding;
                    Fout = true;  // the cell keeps its text and value; the message comes after the paste
                } else {
                    ZetCel(X, Y, Weergave(Waarde, X));
                    WaardeGewijzigd(ItemNummer(X, Y - FixedRows()), this);
                    CelOpgeslagen(X, Y);
                }
            }
        }
        if (J == AnsiString::npos) break;
        I = J + 1;
        if (Tekst[J] == TAB) {
            ++X;
        } else {
            X = K;
            ++Y;
            if (I < N && Tekst[I] == LF) ++I;
        }
    }
    if (Fout) Foutmelding = Melding;
    return Fout;
}

bool TKolomGrid::PlakBlokMetHerstel(Int32 K, Int32 R, const AnsiString& T, TUndoInfo* Herstel) {
    if (T.empty()) return false;
    const TGridCoord Onthouden = Current();
    const Int32 RijenVoor = RowCount();
    const bool GewijzigdVoor = Gewijzigd;
    // One change report for the whole paste; the switch and the cursor come back also when an
    // exception passes.
    struct Terugzetten {
        vq::Cursor Cursor = vq::cursor();
        ~Terugzetten() {
            MeldWijzigingAan = true;
            vq::setCursor(Cursor);
        }
    } Terug;
    vq::setCursor(vq::Cursor::Wait);
    MeldWijzigingAan = false;

    auto SchoneHuidigeCel = [this] {
        if (Kolom() >= ColData.Count() || Kolom() >= KolomCount()) return;
        const AnsiString Schoon = StripString(GetCel(Kolom(), Rij()), Kolom());
        if (Schoon != GetCel(Kolom(), Rij())) ToonCel(Kolom(), Rij(), Schoon);
    };

    bool Fout = false;
    if (T.find_first_of("\t\r") != AnsiString::npos) Fout = SchrijfStukken(K, R, T);
    else PlakInEditor(T);
    if (Herstel && RowCount() > RijenVoor) {
        // The rows the paste added were empty before it: undone, they are empty again.
        const auto EersteRegel = std::string_view(Herstel->Tekst).substr(0, Herstel->Tekst.find(CR));
        const AnsiString LegeRij =
            AnsiString(static_cast<std::size_t>(std::count(EersteRegel.begin(), EersteRegel.end(), TAB)), TAB) + CRLF;
        const auto Regels = static_cast<Int32>(std::count(T.begin(), T.end(), CR)) + (T.ends_with(CRLF) ? 0 : 1);
        for (Int32 Y = RijenVoor; Y < std::min(RowCount(), R + Regels); ++Y) Herstel->Tekst += LegeRij;
    }
    if (Current() != Onthouden) ZetHuidigeCel(Onthouden.X, Onthouden.Y);
    if (Fout) ToonMelding(Foutmelding, mtWarning, mbOK);
    SchoneHuidigeCel();

    MeldWijzigingAan = true;
    OverloopGemeld = false;
    const auto Item = static_cast<std::uint16_t>(ItemNummer(Kolom(), Rij() - FixedRows()));
    bool Teruggenomen = false;
    MetOverloopMelding([&] {
        MeldWijziging(Item);
        if (!OverloopGemeld || !Herstel) return;
        // The recalculation overflowed on the pasted values: the paste's own record is pasted back instead of
        // kept for undo, and the screen is recalculated on it (the message was shown once already).
        Teruggenomen = true;
        MeldWijzigingAan = false;
        SchrijfStukken(Herstel->Kolom, Herstel->Rij, PlakbareTekst(Herstel->Tekst));
        SchoneHuidigeCel();
        MeldWijzigingAan = true;
        MeldWijziging(Item);
        Gewijzigd = GewijzigdVoor;
    });
    return !Teruggenomen;
}

void TKolomGrid::PlakInEditor(const AnsiString& Tekst) {
    const TColObject* C = ColData.Kolom(Kolom());
    if (!C || CelAlleenLezen(Kolom(), Rij())) return;
    // A text that is no one figure goes nowhere: its digits are not put beside those of the cell.
    if (const AnsiString GeenFiguur = FiguurFout(Tekst, *C, true); !GeenFiguur.empty()) {
        Foutmelding = GeenFiguur;
        ToonMelding(Foutmelding, mtWarning, mbOK);
        return;
    }
    TVitInplaceEdit* E = InplaceEditor();
    const bool MetEditor = E && EditorCel() == Current();  // the editor holds the current cell's text
    const AnsiString Oud = MetEditor ? vq::ansi(E->text()) : GetCel(Kolom(), Rij());
    const auto L = static_cast<Int32>(Oud.size());
    const int Begin = MetEditor ? (E->hasSelectedText() ? E->selectionStart() : E->cursorPosition()) : L;
    const int Lengte = MetEditor && E->hasSelectedText() ? static_cast<int>(E->selectedText().size()) : 0;
    const AnsiString Nieuw = GeplaktStuk(Tekst, *C, C->IntikLengte() - L + Lengte);
    AnsiString Cel = Oud;
    Cel.replace(static_cast<std::size_t>(std::clamp(Begin, 0, L)), static_cast<std::size_t>(Lengte), Nieuw);
    if (MetEditor) {
        E->setSelection(Begin, Lengte);
        E->insert(vq::qs(Nieuw));  // written back to the cell at once
    }
    SetEditText(Kolom(), Rij(), MetEditor ? vq::ansi(E->text()) : Cel);
    VorigeCel = Current();
    if (CelVerlaten(Kolom(), Rij()) != 0) {
        ZetCel(Kolom(), Rij(), Oud);
        if (MetEditor) E->setSelection(Begin, Lengte);
    } else if (MetEditor) {
        E->setSelection(Begin, static_cast<int>(Nieuw.size()));
    }
}

// ---- the clipboard and undo hooks

bool TKolomGrid::BijKopieren() {
    // An empty selection leaves the clipboard as it is.
    if (TVitInplaceEdit* E = InplaceEditor(); E && E->hasSelectedText()) vq::setClipboardText(vq::ansi(E->selectedText()));
    return true;
}

bool TKolomGrid::BijKnippen() {
    BijDeleteToets();
    if (TVitInplaceEdit* E = InplaceEditor(); E && E->hasSelectedText()) {
        vq::setClipboardText(vq::ansi(E->selectedText()));
        E->del();
    }
    return true;
}

bool TKolomGrid::BijPlakken() {
    std::u32string Onbekend;
    const AnsiString T = vq::clipboardText(&Onbekend);
    PlakGebruikersTekst(T, Onbekend);
    return true;
}

bool TKolomGrid::BijPlakkenSelectie() {
    std::string T;
    std::u32string Onbekend;
    if (!vq::selectionText(T, &Onbekend)) return false;
    PlakGebruikersTekst(T, Onbekend);
    return true;
}

bool TKolomGrid::BijHerstellen() { return ZetRecordTerug(false); }

bool TKolomGrid::BijOpnieuw() { return ZetRecordTerug(true); }

bool TKolomGrid::ZetRecordTerug(bool Opnieuw) {
    TUndoList* L = UndoLijst();
    if (!L || !KanTerugzetten(Opnieuw ? L->LaatsteOpnieuw() : L->Laatste())) {
        vq::beep();
        return false;
    }
    VorigeCel = Current();
    if (CelVerlaten(-1, -1) != 0) return false;
    L->Sluit();
    // The typing just committed may have changed nothing: its record went, and another is the last now.
    if (!KanTerugzetten(Opnieuw ? L->LaatsteOpnieuw() : L->Laatste())) {
        vq::beep();
        return true;
    }
    const TUndoInfo R = Opnieuw ? L->HaalOpnieuw() : L->HaalLaatste();
    TKolomGrid* G = R.Grid;
    G->ZetHuidigeCel(R.Kolom, R.Rij);
    if (!R.Wijzigingen.empty()) {
        G->ZetWijzigingenTerug(R, Opnieuw);
        if (Opnieuw) L->VoegToeBijOpnieuw(R);
        else L->VoegOpnieuwToe(R);
    } else {
        // A record of its text alone (VoegToe, BewaarBlok): the cells as they are now are the way back.
        const TUndoInfo Nu = G->BlokRecord(R.Kolom, R.Rij, R.Tekst);
        G->PlakTekst(R.Tekst, false);
        if (Opnieuw) L->VoegToeBijOpnieuw(Nu);
        else L->VoegOpnieuwToe(Nu);
    }
    // The cursor goes to the restored cell, in the grid that holds it.
    if (G != this && G->KanFocus()) G->SetFocus();
    vq::postMessage(G, vq::msg::GoToCell, static_cast<std::uintptr_t>(vq::componentIndex(G)),
                    vq::packCell(G->Kolom(), G->Rij() - G->FixedRows(), 0));
    return true;
}

void TKolomGrid::ZetWijzigingenTerug(const TUndoInfo& R, bool Na) {
    TVarList* V = VarList();
    bool Gezet = false;
    {
        // One change report for all of them, as for a paste; the switch comes back also when an exception passes.
        struct Terugzetten {
            ~Terugzetten() { MeldWijzigingAan = true; }
        } Terug;
        MeldWijzigingAan = false;
        for (const TUndoWijziging& W : R.Wijzigingen) {
            const TInhoud& Inhoud = Na ? W.Na : W.Voor;
            if (W.Positie > 0) {
                Gezet = (V && V->ZetTerug(W.Positie, W.Adres, Inhoud)) || Gezet;
            } else if (const auto* T = std::get_if<AnsiString>(&Inhoud);
                       T && W.Kolom < ColData.Count() && W.Rij < RowCount()) {
                // The text is stored as a paste stores it (a cell bound to no variable stores nothing).
                const AnsiString Schoon = StripString(*T, W.Kolom);
                ToonCel(W.Kolom, W.Rij, TGridCoord{W.Kolom, W.Rij} == Current() ? Schoon : Weergave(Schoon, W.Kolom));
                WaardeGewijzigd(ItemNummer(W.Kolom, W.Rij - FixedRows()), this);
                CelOpgeslagen(W.Kolom, W.Rij);
                Gezet = true;
            }
        }
    }
    if (Gezet) {
        Gewijzigd = true;
        BijwerkenNodig = true;
    }
    const auto Item = static_cast<std::uint16_t>(ItemNummer(Kolom(), Rij() - FixedRows()));
    OverloopGemeld = false;
    MetOverloopMelding([&] { MeldWijziging(Item); });
}

// ---- rows and blocks

Int32 TKolomGrid::EersteBewerkbareKolom() {
    for (Int32 K = FixedCols(); K < KolomCount(); ++K)
        if (!KolomAlleenLezen(K)) return K;
    return -1;
}

void TKolomGrid::ZetHuidigeCel(Int32 K, Int32 R) {
    K = std::clamp(K, FixedCols(), std::max(FixedCols(), KolomCount() - 1));
    R = std::clamp(R, FixedRows(), std::max(FixedRows(), RowCount() - 1));
    if (TGridCoord{K, R} != Current()) FocusCell(K, R);
}

bool TKolomGrid::BijRijInvoegen() {
    if (!VrijeLijst) {
        ToonMelding(GeenRegelInvoegen, mtInformation, mbOK);
        return false;
    }
    const Int32 I = EersteBewerkbareKolom();
    if (I < 0) return false;
    if (!IsLegeRij(RowCount() - 1)) {
        // The rows move down by one: the last row needs room, or its data would be lost.
        const Int32 Voor = RowCount();
        RijToevoegen();
        if (RowCount() == Voor) {
            vq::beep();
            return false;
        }
    }
    const TGridCoord Was = Current();
    AnsiString T(static_cast<std::size_t>(KolomCount() - I - 1), TAB);
    T += CRLF;
    for (Int32 R = Rij(); R <= RowCount() - 2; ++R) {
        for (Int32 K = I; K < KolomCount(); ++K) {
            if (K > I) T += TAB;
            T += GetCel(K, R);
        }
        T += CRLF;
    }
    ZetHuidigeCel(I, Rij());
    PlakTekst(T, true);
    vq::postMessage(this, vq::msg::GoToCell, static_cast<std::uintptr_t>(vq::componentIndex(this)),
                    vq::packCell(Was.X, Was.Y - FixedRows(), 0));
    return true;
}

void TKolomGrid::InvoegenBlancoRegel() { BijRijInvoegen(); }

void TKolomGrid::LeegmakenRegel() {
    const Int32 I = EersteBewerkbareKolom();
    if (I < 0) return;
    const TGridCoord Was = Current();
    AnsiString T(static_cast<std::size_t>(KolomCount() - I - 1), TAB);
    T += CRLF;
    ZetHuidigeCel(I, Rij());
    PlakTekst(T, true);
    vq::postMessage(this, vq::msg::GoToCell, static_cast<std::uintptr_t>(vq::componentIndex(this)),
                    vq::packCell(Was.X, Was.Y - FixedRows(), 0));
}

void TKolomGrid::Doorkopieren() {
    const AnsiString Waarde = GetCel(Kolom(), Rij());
    const Int32 Stap = std::max<Int32>(Doorkopieerstap, 1);
    AnsiString T;
    for (Int32 R = Rij(); R < RowCount(); ++R) T += ((R - Rij()) % Stap == 0 ? Waarde : GetCel(Kolom(), R)) + CRLF;
    PlakTekst(T, true);
}

void TKolomGrid::WisBlok(Int32 Links, Int32 Boven, Int32 Onder, Int32 Rechts) {
    // Fixed cells are never pasted into: the block starts at the first cell that can be.
    Links = std::max(Links, FixedCols());
    Boven = std::max(Boven, FixedRows());
    if (Rechts < Links || Onder < Boven) return;
    AnsiString T;
    for (Int32 R = Boven; R <= Onder; ++R) T += AnsiString(static_cast<std::size_t>(Rechts - Links), TAB) + CRLF;
    ZetHuidigeCel(Links, Boven);
    PlakTekst(T, true);
}

void TKolomGrid::MeerdereCellen() {
    if (RijCount() <= 1 && KolomCount() <= 1) {
        if (TVitInplaceEdit* E = InplaceEditor()) E->selectAll();
        return;
    }
    auto Dialoog = std::make_unique<TGridCopyDlg>(this);
    const int Uitslag = Dialoog->showModal();
    Int32 Links = 0, Boven = 0, Onder = 0, Rechts = 0;
    const bool Gekozen = Dialoog->Selectie(Links, Boven, Onder, Rechts);
    Dialoog.reset();
    if (Uitslag == vq::mr::Yes && Gekozen) WisBlok(Links, Boven, Onder, Rechts);
}

// ---- the menu's messages to the editor

void TKolomGrid::OngedaanMaken() {
    if (TVitInplaceEdit* E = InplaceEditor()) vq::sendMessage(E, vq::msg::WM_UNDO);
}
void TKolomGrid::Kopieer() {
    if (TVitInplaceEdit* E = InplaceEditor()) vq::sendMessage(E, vq::msg::WM_COPY);
}
void TKolomGrid::Plak() {
    if (TVitInplaceEdit* E = InplaceEditor()) vq::sendMessage(E, vq::msg::WM_PASTE);
}
void TKolomGrid::Knip() {
    if (TVitInplaceEdit* E = InplaceEditor()) vq::sendMessage(E, vq::msg::WM_CUT);
}

// ---- conversions and insertions into the current cell

void TKolomGrid::BeeindigHuidigeCel() {
    VorigeCel = Current();
    BeeindigCel();
}

namespace {

// The decimals of a currency conversion by kind; -1: the kind is not converted.
Int32 ValutaDecimalen(const TColObject& C) {
    switch (C.Validatie()) {
        case valTekst:
        case valTekstMetAcc: return 2;
        case valPosInt:
        case valInt:
        case valPosInt64:
        case valInt64: return 0;
        case valPosExt:
        case valExt: return C.Decs();
        default: return -1;
    }
}

}  // namespace

void TKolomGrid::EuroNaarGuldenCel() {
    const TColObject* C = ColData.Kolom(Kolom());
    if (!C || CelAlleenLezen(Kolom(), Rij())) return;
    const Int32 D = ValutaDecimalen(*C);
    if (D < 0) return;
    BijDeleteToets();
    ZetCel(Kolom(), Rij(), EuroNaarGulden(GetCel(Kolom(), Rij()), static_cast<std::int16_t>(D)));
    BeeindigHuidigeCel();
}

void TKolomGrid::GuldenNaarEuroCel() {
    const TColObject* C = ColData.Kolom(Kolom());
    if (!C || CelAlleenLezen(Kolom(), Rij())) return;
    const Int32 D = ValutaDecimalen(*C);
    if (D < 0) return;
    BijDeleteToets();
    ZetCel(Kolom(), Rij(), GuldenNaarEuro(GetCel(Kolom(), Rij()), static_cast<std::int16_t>(D)));
    BeeindigHuidigeCel();
}

void TKolomGrid::DatumVandaagCel() {
    const TColObject* C = ColData.Kolom(Kolom());
    if (!C || CelAlleenLezen(Kolom(), Rij())) return;
    const TvalType S = C->Validatie();
    AnsiString Datum;
    if (IsTekstKolom(S)) Datum = DatumVoluit(Vandaag());
    else if (S == valDatum) Datum = VandaagKort();
    else if (S == valDatumEE) Datum = Vandaag();
    else return;
    BijDeleteToets();
    ZetCel(Kolom(), Rij(), Datum);
    BeeindigHuidigeCel();
}

void TKolomGrid::KalenderCel() {
    const TColObject* C = ColData.Kolom(Kolom());
    if (!C || CelAlleenLezen(Kolom(), Rij())) return;
    const TvalType S = C->Validatie();
    if (!IsTekstKolom(S) && S != valDatumEE) return;
    AnsiString Datum = Vandaag();
    // A cancelled calendar leaves the cell as it was.
    if (!KiesDatum(Datum, 8)) return;
    BijDeleteToets();
    ZetCel(Kolom(), Rij(), S == valDatumEE ? Datum : DatumVoluit(Datum));
    BeeindigHuidigeCel();
}

void TKolomGrid::LandcodeCel() {
    const TColObject* C = ColData.Kolom(Kolom());
    if (!C || CelAlleenLezen(Kolom(), Rij()) || !IsTekstKolom(C->Validatie()) || LandLijst == 0) return;
    auto Dialoog = std::make_unique<TdlgLand>(vq::parentForm(this));
    Dialoog->VulLijst(LandLijst);
    Dialoog->KiesCode(Hoofdletters(TrimSpaties(GetCel(Kolom(), Rij()))));
    if (Dialoog->showModal() != vq::mr::Ok) return;
    const AnsiString Code = Dialoog->GeefCode();
    Dialoog.reset();
    BijDeleteToets();
    ZetCel(Kolom(), Rij(), Code);
    BeeindigHuidigeCel();
}

void TKolomGrid::RekenmachineCel() {
    if (TVitInplaceEdit* E = InplaceEditor()) E->Rekenmachine(0);
}
