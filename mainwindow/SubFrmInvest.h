#pragma once
// "Investeringen": the investment deduction of the current enterprise and of the persons, and the lists
// of the investment cards (this year's, outside the partnership capital, earlier years of the enterprise
// and of the person, disinvestments). A card is edited in the investment dialog, opened from a list.
//
// Each list entry keeps the number of its card: the dialog opens that card, whatever gaps or order the
// card tables have. The entry for a new card opens the first card of the range that is not filled and is
// left out when the range is full.
#include <array>
#include <functional>
#include <vector>

#include "framework/KolSGrid32.h"
#include "mainwindow/ZelSubForm.h"
#include "returndata/Persoonsrecords.h"

class QWidget;
class TCalcLabel;
class TNewLabel;
class TVitListBox;
class TVitRadioGroup;

// One list entry: its text and the card it opens.
struct TInvestRegel {
    AnsiString Tekst;
    Int32 Kaart = 0;
};
// The entries of a screen page (1-5) for the person: the filled cards in card order, then the entry for
// a new card when the range has room.
std::vector<TInvestRegel> InvestRegels(Int32 Pagina, Int32 Persoon);

// The overview's share cell of a person. The binding stores a value only when it differs from the one shown,
// and a share typed as the one shown (half each, or what the other's share leaves) must become the
// enterprise's typed share all the same: leaving an edited cell also says what was typed.
class TAandeelGrid : public TKolomGrid {
public:
    using TKolomGrid::TKolomGrid;
    // Runs when the cell is left after an edit, with the value typed.
    std::function<void(long double Waarde)> OnGetypt;

    Int32 CelVerlaten(Int32 DoelKolom, Int32 DoelRij) override;
};

class TsubFrmInvest : public TZelSubForm {
public:
    explicit TsubFrmInvest(QWidget* Parent = nullptr);

    // ---- controls
    TVitNb* nbInvest = nullptr;
    // The lists of pages 1-5 (element page - 1).
    std::array<TVitListBox*, 5> Lijsten{};
    TVitListBox* ListBoxInvest = nullptr;
    TVitListBox* ListBox1BVO = nullptr;
    TVitListBox* ListboxvjOnd = nullptr;
    TVitListBox* ListBoxInvVJ = nullptr;
    TVitListBox* ListBoxdesinvest = nullptr;
    std::array<TNewLabel*, 5> LselectDesinv{};
    TNewLabel* LNaamOnderneming = nullptr;
    TNewLabel* NLBVObedrijf = nullptr;
    TNewLabel* NLVorigJaarBedrijf = nullptr;
    TNewLabel* LBijlageInv = nullptr;
    TNewLabel* NLInProc = nullptr;
    TNewLabel* LBuitenven = nullptr;
    TNewLabel* LtitDesinvest = nullptr;
    TNewLabel* LJaarstukkenKoppelen = nullptr;
    TNewLabel* LWissel = nullptr;
    std::array<TNewLabel*, 2> LBvoHint{};
    // Page 0: the 15 controls that need annual accounts.
    std::vector<QWidget*> OverzichtControls;
    TCalcLabel* clBoekjaarBegin = nullptr;
    TCalcLabel* clBoekjaarEind = nullptr;
    std::array<TAandeelGrid*, 2> kgAandeel{};
    std::array<std::array<TCalcLabel*, 7>, 2> clOverzicht{};
    std::vector<QWidget*> PartnerControls;
    TVitRadioGroup* ergOnderdrempel = nullptr;
    // Page 1: per regulation (KIA, EIA, MIA) and area (Ned., Car.): total, share, deduction, this year.
    std::array<std::array<std::array<TCalcLabel*, 4>, 2>, 3> clRegeling{};
    // And the percentage of each, as the computation sets it (the environmental deduction has a rate per
    // category, not one per regulation, so it shows none).
    std::array<std::array<TCalcLabel*, 2>, 3> clRegelingPercentage{};
    // Under them the totals of all regulations and both areas.
    std::array<TCalcLabel*, 4> clRegelingTotaal{};
    // Pages 3-5.
    TCalcLabel *clVjOndDitJaar = nullptr, *clVjOndVolgend = nullptr;
    TCalcLabel *clNogTeClaimen = nullptr, *clVjDitJaar = nullptr, *clVjVolgend = nullptr;
    TVitRadioGroup* ergDrempelsDes = nullptr;
    TCalcLabel *clOverdrachtsprijs = nullptr, *clBijtelling = nullptr;

    // ---- state
    // The figures of the enterprise's results that page 0 shows, per person.
    std::array<std::array<Int32, 3>, 2> Resultaten{};
    PERSOONSLID(Afgeleid, Resultaten);  // worked out when the page is built
    std::array<std::array<Int32, 3>, 2> VjResultaten{};
    PERSOONSLID(Afgeleid, VjResultaten);
    std::array<std::array<std::array<std::array<Int32, 4>, 2>, 3>, 1> Regelingen{};
    PERSOONSLID(Paar, Regelingen);  // [scheme][Dutch, Caribbean][column]
    std::array<std::array<long double, 2>, 3> RegelingPercentages{};
    PERSOONSLID(Paar, RegelingPercentages);
    std::array<Int32, 4> RegelingTotaal{};
    std::array<AnsiString, 2> Boekjaar;
    PERSOONSLID(Paar, Boekjaar);  // the financial year's start and end
    std::array<long double, 2> Aandeel{};
    PERSOONSLID(Afgeleid, Aandeel);  // read from the enterprise when the page is built
    // The shares as page 0 showed them: a share that differs was typed and becomes the enterprise's.
    std::array<long double, 2> AandeelGetoond{};
    PERSOONSLID(Afgeleid, AandeelGetoond);
    // A share typed on page 0 for person Q becomes the enterprise's, also when it is the one shown.
    void AandeelGetypt(int Q, long double Waarde);
    // The cards each list entry opens, per page 1-5.
    std::array<std::vector<Int32>, 5> LijstKaarten;

    // ---- inherited operations it overrides, in slot order
    void InitGegevens() override {}
    void RuimGegevensOp() override {}
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void NaUpdateControls() override;
    void ZetHelpOnderwerp() override;
    void ZetInfoOnderwerp() override;
    void WisGegevens() override;
    void HerberekenScherm() override;
    bool GeldigePaginaNr(Int32 Index) override;
    void LeesBestand() override {}
    void Verlaatsubform() override;
    void BouwToc() override;
    void WisselPersoon() override;

    // ---- events
    void ListBoxInvestClick(TVitListBox* Lijst);
    void LselectDesinvClick(Int32 Pagina);
    void LJaarstukkenKoppelenClick();

    // The person whose cards the screen shows.
    Int32 SchermPersoon() const;
    // The screen page of a list (1-5); 0 for none.
    Int32 PaginaVanLijst(const TVitListBox* Lijst) const;

protected:
    // Enter on a list opens its card.
    bool eventFilter(QObject* O, QEvent* E) override;
    // Makes the controls of the pages when they are not made yet: code that reaches a control of this
    // screen before it was ever shown asks for them first.
    void ZorgVoorControls();
    void resizeEvent(QResizeEvent* E) override;

private:
    // The controls of every page, made when the screen is first shown.
    void Bouw();
    std::array<QWidget*, 6> bladen_{};
    bool MetJaarstukken() const;
    bool PersoonTabsNodig() const;
    void OpenKaart(Int32 Pagina, Int32 Index);
};
