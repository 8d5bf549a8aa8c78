#pragma once
// The column grid: the entry field of every screen. Each column has a column object (ColData.h) that
// decides what its cells accept and how they look; each cell has a text (the display form while the
// cursor is elsewhere, the clean form while it is edited), an item number by which the binding list knows
// it, and typed values in and out. Leaving a cell cleans, checks and commits it (the value goes into the
// bound variable and the change starts the recalculation); a refused cell brings the cursor back.
// The editing commands, the undo list and the cell popup build on the hooks declared here.
#include <QMenu>
#include <QPointer>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/VitForm.h"
#include "framework/ColData.h"
#include "framework/KolBGrid32.h"

class TKolomGrid;
class TKolomPopUp;

// The grid's exception class.
class EGridFout : public EVitFouten {
    using EVitFouten::EVitFouten;
};

// A control that lines up with a column of a grid (the value labels and lines placed under or beside it).
// The grid places every one bound to it whenever it lays itself out, and unbinds them when it goes.
class IKolomUitgelijnd {
public:
    virtual ~IKolomUitgelijnd() = default;
    virtual TKolomGrid* UitlijnGrid() const = 0;
    virtual Int32 UitlijnKolom() const = 0;
    // Lines the control up with the column: Links is the column's left edge in the grid's parent, Maat
    // its width.
    virtual void LijnUit(TKolomGrid& Grid, const TColObject& Kolom, Int32 Links, Int32 Maat) = 0;
    // The grid is going: no grid, column -1.
    virtual void Ontkoppel() = 0;
};

enum TNummerStyle : std::uint8_t { nsHorz, nsVert };

// The field-exit handler: may refuse a valid text or accept a refused one (and set Foutmelding).
using TExitFieldEvent = std::function<void(TKolomGrid& Sender, const AnsiString& contentStr, bool& CanExit)>;

// What an edit changed in one bound variable (a cell beside the one typed or pasted into, a row the edit added):
// the variable's binding, the variable itself, and what it held before and after the edit. Or, with no binding
// (Positie 0), the text of a cell of the record's grid that is bound to no variable (column, grid row).
struct TUndoWijziging {
    Int32 Positie = 0;
    const void* Adres = nullptr;
    TInhoud Voor, Na;
    Int32 Kolom = -1, Rij = -1;
};

// A cell remembered for undo: its grid, column, grid row and text (cells of a row joined by TAB, every
// row ended by CR LF). An edit's record also holds everything the edit changed, with its recalculation: an
// undo puts back what it held before, a redo what it held after. A record without changes (one made by
// VoegToe) puts its text back.
struct TUndoInfo {
    QPointer<TKolomGrid> Grid;  // a record whose grid is gone is dropped
    Int32 Kolom = -1;
    Int32 Rij = -1;
    AnsiString Tekst;
    std::vector<TUndoWijziging> Wijzigingen;
};

// The undo list of all grids of the screen: at most 20 records, oldest first. The binding list owns it
// and empties it for every new screen build; a record whose grid was destroyed meanwhile (the grids of
// a closed dialog) is dropped before the list is read.
class TUndoList : public IUndoList {
public:
    static constexpr std::size_t Maximum = 20;
    // Appends a copy of a new change's record; a 21st record pushes out the oldest. What was undone before it
    // can no longer be redone.
    void VoegToe(const TUndoInfo& Info);
    // A copy of the last record (no grid when the list is empty), and the same taken off the list.
    TUndoInfo Laatste();
    TUndoInfo HaalLaatste();
    void Leegmaken() override;
    Int32 Count();

    // An edit begins: its record goes onto the list, with what every bound input variable holds now. Getypt:
    // the typing of one cell, which ends when the cell is committed (SluitGetypt); any other edit ends with
    // Sluit once it and its recalculation are done. The record then keeps what the edit changed; an edit that
    // changed nothing leaves no record. What was undone before an edit can no longer be redone.
    void Open(const TUndoInfo& Info, bool Getypt);
    void Sluit();
    void SluitGetypt();
    // The open edit was taken back as a whole (a paste whose recalculation overflowed): no record.
    void Vergeet();
    // A new edit that makes no record (typing into an empty cell): what was undone before it can no longer be
    // redone either.
    void BeeindigOpnieuw() { opnieuw_.clear(); }

    // Redo: an undo keeps the cells it puts back as they were before it, the last undone last; a redo takes
    // that record and its own undo record goes onto the list without ending the redo of the others.
    void VoegOpnieuwToe(const TUndoInfo& Info);
    TUndoInfo LaatsteOpnieuw();
    TUndoInfo HaalOpnieuw();
    void VoegToeBijOpnieuw(const TUndoInfo& Info);

private:
    void VergeetVerdwenenGrids();
    std::deque<TUndoInfo> records_, opnieuw_;
    // The open edit (the last record): what the bindings held when it began.
    bool open_ = false, getypt_ = false;
    std::vector<TInhoud> voor_;
    std::vector<const void*> adressen_;
    std::vector<std::vector<AnsiString>> cellen_;  // the texts of the record's grid, [grid row][column]
};

// The binding list's undo list, installed there on first use; nullptr when there is no binding list.
TUndoList* UndoLijst();

// The answer to a blank row asked for in a grid whose rows are fixed.
inline constexpr const char* GeenRegelInvoegen =
    "De regels van deze tabel liggen vast: er kan geen blanco regel worden ingevoegd.";

class TKolomGrid : public TVitDrawGrid,
                   public IBoundControl,
                   public IKolomEigenaar,
                   public IInvoerAfsluiter,
                   public IVitControlBoom {
public:
    explicit TKolomGrid(QWidget* Parent = nullptr);
    ~TKolomGrid() override;

    // ---- fields
    bool Schikken = false;  // re-laying out: the leave-cell check does nothing meanwhile
    TColData ColData;
    Int32 Doorkopieerstap = 1;
    Int32 EditorBijwerken = 0;  // while above 0, storing a cell text does not refresh the editor
    bool OverloopGemeld = false;
    TNummerStyle NummerStyle = nsHorz;
    TUndoInfo OnthoudenCel;
    bool CelOnthouden = false;
    Int32 TextMarge = 2;
    AnsiString Foutmelding;  // the error text of the last check; a field-exit handler may set it
    TExitFieldEvent OnExitField;
    std::uint8_t LandLijst = 1;
    TGridBericht FoutCelInfo;  // the go-to-cell message of the last refused cell
    // The rows are the entries of a list (cards, children, co-residents): a blank row may be inserted between
    // them. Otherwise each row is an item of its own under a fixed caption, and a row inserted would move every
    // figure below it onto the next row's item: the command is off and refused.
    bool VrijeLijst = false;

    bool AlleenLezen() const { return alleenLezen_; }
    void ZetAlleenLezen(bool B);
    bool NegeerAlleenLezen() const { return negeerAlleenLezen_; }
    void SetNegeerAlleenLezen(bool B);
    // Cell changes do not repaint until cleared.
    bool Bijwerken() const { return bijwerken_; }
    void SetBijwerken(bool B);

    // ---- cells (Rij is a grid row here: fixed rows included)
    AnsiString GetCel(Int32 Kolom, Int32 Rij) const;
    // A text put into a cell by the user or a command: when it differs, the cell counts as edited and is
    // stored when it is left. A cell that was not edited since its value was shown or stored stores nothing
    // when it is left: it may show another return's value than the variable holds now.
    void ZetCel(Int32 Kolom, Int32 Rij, const AnsiString& Tekst);
    bool CelBewerkt(Int32 Kolom, Int32 Rij) const;
    // Closes a cell of an open column, or opens it again: a figure the program makes on a row whose other
    // cells are typed. It takes no input by any road, and looks as a read-only column does.
    void ZetCelGesloten(Int32 Kolom, Int32 Rij, bool Gesloten);
    // Takes no minus in one cell of a column that takes it: an amount that cannot be below zero on a row
    // beside others that can. The minus key is refused as a column of positive numbers refuses it; a
    // negative value that reaches the cell by another road (a paste, the calculator) is refused with the
    // message of such a column when the cell is left.
    void ZetCelAlleenPositief(Int32 Kolom, Int32 Rij, bool AlleenPositief);
    bool CelAlleenPositief(Int32 Kolom, Int32 Rij) const;
    // Takes no figure above Maximum in one cell of a figure column (a share of a figure entered elsewhere, which
    // the calculation holds within it): a larger figure, typed or pasted, is refused with the range message and
    // Reden, which says why, instead of being set back by the calculation without a word. No maximum: the
    // column's own range.
    void ZetCelMaximum(Int32 Kolom, Int32 Rij, std::optional<Int32> Maximum, const AnsiString& Reden = {});
    void* GetCelObject(Int32 Kolom, Int32 Rij) const;
    void ZetCelObject(Int32 Kolom, Int32 Rij, void* Object);

    // ---- values (Rij is a data row: 0 is the first row below the fixed rows)
    Int32 ItemNummer(Int32 Kolom, Int32 Rij) const override;
    TVeldWaarde LeesWaarde(Int32 Kolom, Int32 Rij) override;
    void ZetWaarde(Int32 Kolom, Int32 Rij, const TVeldWaarde& Waarde) override;
    void ZetWaardeGetal(Int32 Kolom, Int32 Rij, Int32 Getal);
    void ZetWaardeKar(Int32 Kolom, Int32 Rij, const AnsiString& Tekst);
    void ZetWaardeTekst(Int32 Kolom, Int32 Rij, const AnsiString& Tekst);

    // ---- column accessors
    void ZetKopRegel(Int32 Kolom, const AnsiString& Tekst);
    // The headings of the columns from the first on. Headings show only in a heading row: a grid without one
    // that is given a heading gets one, above its first data row.
    void ZetKoppen(std::span<const AnsiString> Koppen);
    void ZetKopUitleg(Int32 Kolom, const AnsiString& Tekst);
    // The non-empty column headers take part in the replacement of year codes.
    void VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) override;
    void ZetMaxKars(Int32 Kolom, std::int16_t N);
    void ZetValidatie(Int32 Kolom, TvalType Soort);
    void ZetValutaDisp(Int32 Kolom, TValutaDisp D);
    void ZetSpecStr(Int32 Kolom, const AnsiString& S);
    void ZetKolomReadonly(Int32 Kolom, bool B);
    void ZetDisplayNul(Int32 Kolom, bool B);
    TvalType GetValidatie(Int32 Kolom) const override;
    // The column object; raises "Grid index out of range" for a column outside the list.
    TColObject& Kol(Int32 Kolom) const;

    // ---- text rules on a column
    AnsiString StripString(std::string_view Tekst, Int32 Kolom) const;
    Int32 Valideer(std::string_view Tekst, Int32 Kolom);
    // The same for one cell (Rij a grid row): the column's rules, then the cell's own sign.
    Int32 Valideer(std::string_view Tekst, Int32 Kolom, Int32 Rij);
    // The display form of a clean text in a column.
    AnsiString Weergave(std::string_view Tekst, Int32 Kolom) const;

    // ---- layout
    void SetSizeGridGoed();
    void AlignCalcLabels(Int32 Kolom, Int32 Links, Int32 Maat);
    void VulKoprij();
    void BepaalBlokkering();
    void EersteInvoerKolom();

    // ---- the cell popup menu and its actions, in slot order
    // The cell popup menu, made when first needed: most grids of a screen are never right-clicked.
    TKolomPopUp* Popup() const;
    virtual void OngedaanMaken();
    virtual void Kopieer();
    virtual void Plak();
    virtual void Knip();
    virtual void InvoegenBlancoRegel();
    virtual void LeegmakenRegel();
    virtual void EuroNaarGuldenCel();
    virtual void GuldenNaarEuroCel();
    virtual void RekenmachineCel();
    virtual void KalenderCel();
    virtual void DatumVandaagCel();
    virtual void LandcodeCel();
    virtual void IbanCel() {}
    virtual void MeerdereCellen();
    virtual void Doorkopieren();
    // Makes room for one more row at the end; the column grid has none to make (the card box adds one).
    virtual void RijToevoegen() {}
    virtual bool HeeftExtraRuimte(Int32 /*Kolom*/, Int32 /*Rij*/) { return false; }
    virtual Int32 ExtraRuimte() { return 0; }

    // ---- editing (Rij is a grid row here)
    // Remembers the cell for undo when it is editable and not empty (the record goes onto the list at the
    // first change, BijDeleteToets).
    virtual void OnthoudCel(Int32 Kolom, Int32 Rij);
    // Puts a text at the current cell; with MetUndo the cells it covers are first saved as one record.
    void PlakTekst(const AnsiString& Tekst, bool MetUndo);
    // Cells joined by TAB, rows ended by a line end (CR LF, LF or CR), from (Kolom, Rij) on, each cleaned,
    // checked and stored; a text without TAB and line end goes into the editor. One change report at the end.
    // False for a text with nothing to paste.
    bool PlakBlok(Int32 Kolom, Int32 Rij, const AnsiString& Tekst);
    void PlakInEditor(const AnsiString& Tekst);
    // What the user pastes (the clipboard, the desktop's selection) at the current cell, with undo; Onbekend
    // holds the characters the text had that the program has no form for, which are named afterwards.
    void PlakGebruikersTekst(const AnsiString& Tekst, const std::u32string& Onbekend = {});
    // Adds the cells that Tekst would cover from (Kolom, Rij) to the undo list as one record.
    void BewaarBlok(Int32 Kolom, Int32 Rij, const AnsiString& Tekst);
    // That record: the cells of the grid's rows that Tekst would cover from (Kolom, Rij).
    TUndoInfo BlokRecord(Int32 Kolom, Int32 Rij, const AnsiString& Tekst);
    // Empties the editable cells of a block.
    void WisBlok(Int32 Links, Int32 Boven, Int32 Onder, Int32 Rechts);
    bool IsLeegCel(Int32 Kolom, Int32 Rij);
    bool IsLegeRij(Int32 Rij);
    // An undo record can be carried out now: the last record's grid and all its parents are enabled
    // and visible.
    static bool KanHerstellen();

    // ---- the base grid's hooks
    bool MuisKlikGeweigerd(Int32 X, Int32 Y) override;
    void DrawCell(Int32 Kolom, Int32 Rij, const vq::Rect& Rect, vq::Canvas& Canvas, TGridDrawState State) override;
    bool SelectCell(Int32 Kolom, Int32 Rij) override;
    Int32 CelVerlaten(Int32 DoelKolom, Int32 DoelRij) override;
    Int32 BeeindigCel() override;
    void KolomAantalGewijzigd() override;
    void Herschik() override { SetSizeGridGoed(); }
    bool RekenToetsToegestaan(TvalType& Soort) override;
    bool KolomAlleenLezen(Int32 Kolom) override;
    bool CelGesloten(Int32 Kolom, Int32 Rij) override;
    AnsiString GetEditText(Int32 Kolom, Int32 Rij) override { return GetCel(Kolom, Rij); }
    void SetEditText(Int32 Kolom, Int32 Rij, const AnsiString& Tekst) override;
    Int32 GetEditLimit() override;
    bool SelecteerBijBinnenkomst(Int32 Kolom, Int32 Rij) override;
    void KeyPress(char& Key) override;
    // A character the cell cannot take: a beep, and the first time in the cell the message why.
    void TekenGeweigerd(const AnsiString& Melding) override;
    void DoEnter() override;
    void Loaded() override;
    void SizeChanged(Int32 OudeKolommen, Int32 OudeRijen) override;
    bool wndProc(vq::Message& M) override;
    void ShiftPijlToets() override { MeerdereCellen(); }
    bool BijKopieren() override;
    bool BijKnippen() override;
    bool BijPlakken() override;
    bool BijPlakkenSelectie() override;
    bool BijHerstellen() override;
    // Redo (Ctrl+Y, Ctrl+Shift+Z): the change undone last comes back, in the grid that holds it.
    bool BijOpnieuw() override;
    bool BijRijInvoegen() override;
    void BijDeleteToets() override;

    // ---- the binding list's view of the grid
    Soort ControlSoort() const override { return Soort::KolomGrid; }
    void VergeetWaarde() override;
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool Aan) override { setEnabled(Aan); }
    bool KanFocus() const override { return TVitCustomGrid::KanFocus(); }
    bool IsWindowed() const override { return true; }
    void SetTabPositie(Int32 Positie) override;
    void ZetFocus() override { SetFocus(); }
    Int32 ItemOffset() const override { return itemOffset_; }
    void SetItemOffset(Int32 N) override { itemOffset_ = N; }
    void PostBericht(std::uint32_t Bericht, std::uintptr_t WParam, std::intptr_t LParam) override;

    void KolomReadonlyGewijzigd(Int32 KolomIndex, bool Readonly) override;

    // ---- the walks over a page's controls (read-only state, overwrite mode, switching grids on and off)
    bool IsKolomGrid() const override { return true; }
    void ZetActief(bool Aan) override { SetActief(Aan); }
    bool HeeftOverwriteMode() const override { return true; }
    void ZetOverwriteMode(bool Aan) override { OverwriteMode = Aan; }
    bool HeeftAlleenLezen() const override { return true; }
    void BeeindigInvoer() override { BeeindigCel(); }

    // The tool tip of the header cell at a point of the viewport: the long text of its column's header
    // (empty outside the header row or for a header without one).
    AnsiString KopUitlegOp(Int32 X, Int32 Y);

protected:
    void contextMenuEvent(QContextMenuEvent* E) override;
    bool viewportEvent(QEvent* E) override;

private:
    struct TCel {
        AnsiString Tekst;
        void* Object = nullptr;
        bool Waarde = false;   // the text shows a variable's value (put there by ZetWaarde)
        bool Bewerkt = false;  // changed since the value was shown or stored
        bool Gesloten = false;  // takes no input (ZetCelGesloten)
        bool AlleenPositief = false;  // takes no minus (ZetCelAlleenPositief)
        std::optional<Int32> Maximum;  // ZetCelMaximum
        AnsiString MaximumReden;
    };
    // The cell, nullptr outside the grid.
    const TCel* Cel(Int32 Kolom, Int32 Rij) const;
    TCel* Cel(Int32 Kolom, Int32 Rij);
    // Another form of the same value (clean while edited, formatted while the cursor is elsewhere): the cell
    // stays as edited as it was.
    void ToonCel(Int32 Kolom, Int32 Rij, const AnsiString& Tekst);
    // The cell was left or its value stored: it holds what its variable holds.
    void CelOpgeslagen(Int32 Kolom, Int32 Rij);
    void PasCellenAan();
    // Runs Actie with the overflow message as the application's exception handler (put back afterwards,
    // also when an exception passes).
    void MetOverloopMelding(const std::function<void()>& Actie);
    // PlakBlok of a text whose line ends are CR LF already. Herstel, when given, is the paste's own undo record:
    // it gets an empty row for every row the paste added, and when the change report overflows it is pasted
    // back, so that the variables and the recalculation are those from before the paste; the answer is then
    // false (as for a text with nothing to paste).
    bool PlakBlokMetHerstel(Int32 Kolom, Int32 Rij, const AnsiString& Tekst, TUndoInfo* Herstel);
    // The pieces of a text with TAB or CR into the cells from (Kolom, Rij) on; true when a piece failed
    // its check (its message stays in Foutmelding).
    bool SchrijfStukken(Int32 Kolom, Int32 Rij, const AnsiString& Tekst);
    // Undo (or with Opnieuw redo) of the last record: its cells back in its grid, the cells as they were kept
    // for the way back.
    bool ZetRecordTerug(bool Opnieuw);
    // What an edit's record changed as it was before the edit (Na: after it), the variables shown in their
    // controls, then one change report: the screen is recalculated on them.
    void ZetWijzigingenTerug(const TUndoInfo& Record, bool Na);
    // The current cell as the cell being left, then BeeindigCel: a value a command put there is checked
    // and stored.
    void BeeindigHuidigeCel();
    // The first column from FixedCols on that is not read-only; -1 when none.
    Int32 EersteBewerkbareKolom();
    // Moves the current cell, kept out of the fixed rows and columns.
    void ZetHuidigeCel(Int32 Kolom, Int32 Rij);
    // Reports the refused cell: the cursor returns to it.
    void MeldFouteCel(TGridCoord Cel);
    // The cell whose commit overflowed: the variable gets its previous value back and the screen is
    // recalculated on it; the cell keeps the text typed.
    void HerstelNaOverloop(Int32 Item);

    std::vector<std::vector<TCel>> cellen_;  // [grid row][column]
    Int32 itemOffset_ = 0;
    bool alleenLezen_ = false, negeerAlleenLezen_ = false;
    bool bijwerken_ = false, bijwerkenNodig_ = false;
    bool vernietigd_ = false;
    bool weigeringGemeld_ = false;  // a refused character of the current cell was told
    bool meldingOpen_ = false;      // that message is shown: the cell is not left for it
    mutable TKolomPopUp* popup_ = nullptr;  // a Qt child of the grid, made by Popup()
};

// The cell popup menu of a column grid: 18 items, each with its position as Tag and its shortcut. The
// rules (BijPopup) decide per cell which items are shown and enabled; a shortcut acts only when its item
// would be shown and enabled, otherwise the key goes on as usual.
class TKolomPopUp : public QMenu {
public:
    static constexpr int AantalItems = 18;
    explicit TKolomPopUp(TKolomGrid* Grid);
    TKolomGrid* Grid() const { return grid_; }
    QAction* Item(int Tag) const { return items_.at(static_cast<std::size_t>(Tag)); }
    // The caption without the shortcut text.
    AnsiString Bijschrift(int Tag) const;
    // The rules for the grid's current cell: which items are shown and enabled.
    void BijPopup();
    // A key that is an item's shortcut: runs the item when the rules show and enable it.
    bool IsShortCut(const vq::KeyInfo& K);
    // Whether the key is the shortcut of an item (whatever the rules say).
    static bool IsSneltoets(const vq::KeyInfo& K);
    // Runs the operation of the item.
    void VoerUit(int Tag);

private:
    QPointer<TKolomGrid> grid_;
    std::array<QAction*, AantalItems> items_{};
};
