#pragma once
// The card box: the entry control for the repeating items of one rubric and person. The items are cards in
// a card table of fixed size (the return's, or the annual accounts' own); the box shows those of its code
// and person letter as the rows of a column grid (the list view), or as the tabs of a card view for the
// definitions of box kind 3. Below the grid a total sits under every amount column that the definition ties
// to an item; in the list view the box writes those totals into the items.
//
// The list holds positions in the card table, not copies. Every ZetCode compacts the whole table and
// rebuilds the list and its bindings: bindings are valid only until the next compaction.
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/ui/VitControlBoom.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "framework/VitLijn.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/KaartRecords.h"

class TDoos;
class TFrameDoos;
class TVitEtiket;

// A card table: positions 1..1600 are elements 0..1599.
using TKaartTabel = std::vector<TKaartPositie>;
// Fetches the definition of a code.
using TCodeZoeker = std::function<void(const AnsiString& Code, TCode& Definitie)>;

// The box's messages.
inline constexpr const char* KaartenbakVol =
    "De kaartenbak is vol. Er kunnen geen nieuwe kaarten meer toegevoegd worden.";
inline constexpr const char* KaartenbakVolRij = "Kaartenbak is vol...";

// The amount columns of the list view in the order they appear (box kind 3 shows 1..18).
inline constexpr std::array<Int32, 19> BedragVolgorde{0, 4, 5, 6, 7, 8, 1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

// Takes a new card for the code and person from the table: the position at the fill counter, which
// advances, when it is free. Position 1600 is never taken; a full table shows KaartenbakVol and gives
// nullptr.
TKaartPositie* NieuweKaart(TKaartTabel& Tabel, Int32& Vulteller, const AnsiString& Code, const AnsiString& Persoon);

// The capacity of a card's first text in a card table: 79 for the long-description rubrics of that table,
// 40 otherwise.
Int32 EersteTekstCapaciteit(const TKaartTabel& Tabel, const AnsiString& Code);

// The list grid of a card box.
class TDsGrid : public TKolomGrid {
public:
    explicit TDsGrid(TDoos* Doos, QWidget* Parent);
    TDoos* Doos() const { return doos_; }

    // Fewer than MaxRijCount - 1 cards, or a filled card among the last MaxRijCount - 1 rows: leaving the
    // grid forwards opens another row instead.
    bool LaatsteRijenGevuld() const;

    bool VerlaatGrid(Int32 Richting) override;
    void Herschik() override;
    void RijToevoegen() override;

private:
    TDoos* doos_;
};

// A total under an amount column: a value label that knows its box and the variable its form bound it to.
class TDsCalc : public TCalcLabel {
public:
    TDsCalc(TDoos* Doos, QWidget* Parent);
    TDoos* Doos = nullptr;
    Int32* Variabele = nullptr;  // none until the form answers the bind message
    // No grid, column -1, no variable.
    void Ontbind();
};

// The line above a total.
class TDsLijn : public TVitLijn {
public:
    explicit TDsLijn(QWidget* Parent);
    void Ontbind();
};

// One list column while the columns are built.
struct TKolomDef {
    enum TVeld : std::uint8_t { Tekst1, Tekst2, Extra1, Extra2, Bedrag, Kar };
    TvalType Soort = valTekst;
    Int32 Breedte = 0;
    Int32 ItemNr = 0;
    AnsiString Kop;
    AnsiString KopUitleg;  // the long text of a short caption: its tool tip
    Int32 BedragIndex = -1;  // 1..18 for an amount column that feeds an item
    bool AlleenLezen = false;
    AnsiString Tekens;
    bool Valuta = false;
    TVeld Veld = Tekst1;
    Int32 BedragNr = 0;  // the card's amount of an amount column
};

class TDoos : public QWidget, public IVitControlBoom {
public:
    explicit TDoos(QWidget* Parent = nullptr);
    ~TDoos() override;

    // ---- properties
    TColor TekstKleur() const { return tekstKleur_; }
    void SetTekstKleur(TColor K);
    TColor AchtergrondKleur() const;
    void SetAchtergrondKleur(TColor K);
    Int32 LeftMargin() const { return leftMargin_; }
    void SetLeftMargin(Int32 N);
    Int32 TopMargin() const { return topMargin_; }
    void SetTopMargin(Int32 N);
    Int32 MaxRijCount() const { return maxRijCount_; }
    void SetMaxRijCount(Int32 N) { maxRijCount_ = std::max<Int32>(N, 1); }
    // An aligned box keeps the size its parent gives it.
    bool Uitgelijnd = false;
    // Definitions of box kind 3 are shown as a list too (the card dialog sets it).
    bool LijstModus = false;

    TCode Present_Code;
    TDsGrid* Grid = nullptr;
    std::array<TDsCalc*, 19> Totalen{};
    std::array<TDsLijn*, 19> Lijnen{};

    // ---- state
    const std::vector<TKaartPositie*>& Lijst() const { return lijst_; }
    std::vector<TKaartPositie*>& Lijst() { return lijst_; }
    const AnsiString& Persoonsletter() const { return persoon_; }
    bool Conversie() const { return conversie_; }
    Int32 LaatsteGevuld() const { return laatsteGevuld_; }
    const std::vector<TKolomDef>& Kolommen() const { return kolommen_; }
    TKaartTabel* Tabel() const { return tabel_; }
    Int32* Vulteller() const { return vulteller_; }
    const TCodeZoeker& CodeZoeker() const { return zoeker_; }
    const std::function<void()>& PerKaart() const { return perKaart_; }
    Int32 BewaardeTab = 0;
    // The card view, made on first use; nullptr before.
    TFrameDoos* KaartView() const;
    bool KaartViewGetoond() const;

    // ---- operations
    void KoppelGegevens(TKaartTabel& Tabel, Int32& Vulteller, TCodeZoeker Zoeker);
    void KoppelGegevensDlg(TKaartTabel& Tabel, Int32& Vulteller, TCodeZoeker Zoeker);
    void KoppelLabels(TNewLabel* Titel, QWidget* Groepskop, TVitEtiket* Toelichting, TNewLabel* Opmerking);
    // Installs a definition for a person and shows its cards (the screen calls it in RegistreerControls,
    // right after the binding list was emptied; it empties that list once more).
    void ZetCode(const TCode& Definitie, const AnsiString& Persoon);
    // The per-card recalculation: the callback once for every card of the list, then the totals.
    void CalcDoosLokaal(std::function<void()> PerKaart);
    // The grid cursor to the row after the last filled card, and the focus to the grid (the card view in
    // the card view).
    void SetFocus();
    // Opens the card dialog over the same cards.
    void ToonLijstDialoog();

    // ---- the steps
    void RuimKaartenbakOp();
    void Leegmaken();
    void BouwKolommen();
    void VulLijst();
    void KoppelRij(Int32 Rij, bool MetWaarden);
    void KoppelTotalen();
    void MarkeerConversie();
    void ToonTeksten();
    void BerekenTotalen();
    TKaartPositie* NieuweKaart();
    // Appends a card as a new row of the list (nullptr: the table is full).
    void NieuweRij(TKaartPositie* Kaart);
    void ZoekCode(const AnsiString& Code, TCode& Definitie) const;
    // The box's size and the totals' places after the grid laid itself out.
    void Schik();
    // The form that answers the totals' bind message.
    QWidget* EigenaarForm() const;

    // ---- the control-tree walks
    bool HeeftAlleenLezen() const override { return true; }
    void ZetAlleenLezen(bool Staat) override;
    bool HeeftOverwriteMode() const override { return true; }
    void ZetOverwriteMode(bool Aan) override;

protected:
    bool event(QEvent* E) override;
    void moveEvent(QMoveEvent* E) override;

private:
    TFrameDoos& MaakKaartView();
    void VolgKaartView();
    void ZetKolom(Int32 Kolom, const TKolomDef& Def);

    TColor tekstKleur_;
    Int32 leftMargin_ = 10;
    Int32 topMargin_ = 24;
    Int32 maxRijCount_ = 4;
    Int32 laatsteGevuld_ = -1;
    bool conversie_ = false;
    AnsiString persoon_;
    std::vector<TKaartPositie*> lijst_;
    std::vector<TKolomDef> kolommen_;
    QPointer<TNewLabel> titel_, opmerking_;
    QPointer<QWidget> groepskop_;
    QPointer<TVitEtiket> toelichting_;
    QPointer<QWidget> kaartView_;  // a TFrameDoos
    TColor achtergrondKleur_ = 0xFFFFFF;
    TCodeZoeker zoeker_;
    TKaartTabel* tabel_ = nullptr;
    Int32* vulteller_ = nullptr;
    std::function<void()> perKaart_;
};
