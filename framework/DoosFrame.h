#pragma once
// The card view of a card box: one numbered tab per card of the box's code and person, and on the selected
// tab the card's fields as labelled one-cell grids in two columns, with the address widgets when the
// definition has them. A button opens the card dialog, which shows the same cards as a list.
//
// The view shares its card list with its box, so the box's per-card recalculation and totals run over the
// view's cards; the view keeps one empty card at the end, so filling it opens the next tab.
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "foundation/ui/VitControlBoom.h"
#include "framework/DoosBase.h"

class QTabBar;
class QToolButton;
class TVitBasisForm;

class TFrameDoos : public QWidget, public IVitControlBoom {
public:
    explicit TFrameDoos(QWidget* Parent = nullptr);
    ~TFrameDoos() override;

    QTabBar* TabControl1 = nullptr;
    QWidget* Paneel = nullptr;  // the white inner panel
    std::array<TKolomGrid*, 18> KolomGrids{};
    std::array<TNewLabel*, 18> NewLabels{};
    TNewLabel* NlAdres = nullptr;
    TKolomGrid* AdresGrid = nullptr;
    TNewLabel* NlPlaats = nullptr;
    TKolomGrid* PlaatsGrid = nullptr;
    TNewLabel* NlLandcode = nullptr;
    TKolomGrid* KgLandCode = nullptr;
    QToolButton* sbVertikaal = nullptr;

    // The box whose list the view shows and the callback of the list button.
    void ZetDoos(TDoos* Doos, std::function<void(TDoos&)> LijstKnop);
    // Takes the definition, person, card table, fill counter and card list, and rebuilds.
    void Installeer(const TCode& Definitie, const AnsiString& Persoon, TKaartTabel& Tabel, Int32& Vulteller,
                    std::vector<TKaartPositie*>& Lijst);
    const AnsiString& GetoondeCode() const { return definitie_.Code; }
    const AnsiString& GetoondePersoon() const { return persoon_; }
    const TCode& Definitie() const { return definitie_; }
    Int32 TabIndex() const;
    // Sets the tab without committing or refreshing (the box restores a person's tab this way).
    void SetTabIndex(Int32 Index);
    Int32 TabCount() const;
    // The first enclosing form.
    TVitBasisForm* Form() const;

    // ---- the steps
    void Herbouw();
    void VulLijst();
    void BouwVelden();
    void KoppelKaart();
    void RichtTabs();
    // After the box's per-card recalculation: a filled last card gets a new empty card after it.
    void NaBerekening();
    // The user picks tab Index: the field in use is committed first (a refusal keeps the tab), the form
    // restores its state after the change.
    bool KiesTab(Int32 Index);

    // ---- colours, focus, read-only
    TColor AchtergrondKleur() const;
    void ZetAchtergrondKleur(TColor K);
    // Reapplies the normal label format to the caption labels at their own sizes.
    void PasLabelsToe();
    void ZetFocus();
    bool AlleenLezen() const { return alleenLezen_; }
    bool HeeftAlleenLezen() const override { return true; }
    void ZetAlleenLezen(bool Staat) override;
    bool HeeftOverwriteMode() const override { return true; }
    void ZetOverwriteMode(bool Aan) override;

protected:
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    std::vector<TKolomGrid*> AlleGrids() const;
    void PlaatsVelden();
    void PasBreedteAan();

    TCode definitie_;
    TKaartTabel* tabel_ = nullptr;
    std::vector<TKaartPositie*>* lijst_ = nullptr;
    AnsiString persoon_;
    bool alleenLezen_ = false;
    TDoos* doos_ = nullptr;
    std::function<void(TDoos&)> lijstKnop_;
    Int32* vulteller_ = nullptr;
    Int32 gewensteTab_ = 0;
    bool intern_ = false;  // the view changes its tabs itself
};
