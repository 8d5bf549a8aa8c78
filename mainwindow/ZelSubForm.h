#pragma once
// The product's entry-screen base: every screen of the return stands on it. Above the page it holds three
// tab strips (whose data is shown: filer or partner; which calculation variant; which enterprise), each
// with a coloured bar at the window edge; it fills the information bar with the key hints, keeps the main
// window's actions in step with the return, answers F4 (the other person) and F9 (the interim totals) and
// jumps to a rubric by its number.
//
// A screen is known by its registered name ("Aangifte", "Jaarstukken", ...); several rules test it.
#include <QPointer>
#include <array>
#include <optional>
#include <vector>

#include "framework/VitForms.h"
#include "framework/VitHeader.h"

class TDoos;
class TNewLabel;
class TVitEtiket;
class TZelHoofdForm;

// A tab strip of the screen base: a page header showing only its tabs. A click selects the tab and
// reports its index as well as its text, so that tabs with equal (or empty) texts stay apart.
class TZelTabStrook : public TVitHeader {
public:
    explicit TZelTabStrook(QWidget* Parent = nullptr);
    std::function<void(Int32 Index, const AnsiString& Tekst)> OnTabIndexKlik;

protected:
    void mouseReleaseEvent(QMouseEvent* E) override;
};

// The coloured bar along the left or right edge of its parent: a rectangle drawn with a 2-pixel pen in the
// colour scheme's frame colour, filled with its own colour. It follows its parent's height.
class TZelMarkering : public QWidget {
public:
    TZelMarkering(QWidget* Parent, bool Links);
    TColor Kleur() const { return kleur_; }
    void ZetKleur(TColor Kleur);
    bool Links() const { return links_; }
    // Takes its place along the parent's edge (after a change of parent or size).
    void Lijn();
    void ZetOuder(QWidget* Ouder);

protected:
    void paintEvent(QPaintEvent* E) override;
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    bool links_;
    TColor kleur_ = 0;
};

class TZelSubForm : public TVitSubForm {
public:
    explicit TZelSubForm(QWidget* Parent = nullptr);
    ~TZelSubForm() override;

    // The tab strips stand over the top of the page shown, from TabTop down for TabHoogte pixels: the first
    // row of a page that is placed in code starts at PaginaBoven, below them.
    static constexpr Int32 TabTop = 24;
    static constexpr Int32 TabHoogte = 30;
    static constexpr Int32 PaginaBoven = TabTop + TabHoogte + 10;
    // The page's title stands above the tab strips, in the band of the page's top that does not scroll.
    static constexpr Int32 TitelBand = TabTop - 4;

    // ---- state, in declaration order
    bool PersoonTabsGetoond = false;
    bool OndernemingTabsGetoond = false;
    QPointer<TZelTabStrook> PersoonTabs;
    QPointer<TZelTabStrook> VariantTabs;
    QPointer<TZelTabStrook> OndernemingTabs;
    QPointer<TNewLabel> AttentieLabel;
    QPointer<TZelMarkering> PersoonBalk;
    QPointer<TZelMarkering> VariantBalk;
    // The variant tabs' texts by variant kind (entries 1 and 3 stay empty).
    std::array<AnsiString, 5> VariantTeksten{"Buitenl.periode", "", "Bij kwalificeren", "", "NLD periode"};
    // Per enterprise tab, the index of its enterprise in the return's list.
    std::vector<Int32> OndernemingIndex;

    // ---- inherited operations it overrides, in slot order
    void ToonToestand() override;
    void VerversKop() override;
    void ZetInfoBalk() override;
    void StartSubForm(Int32 Pagina) override;
    void ToetsF4() override;
    void ToetsF6() override {}
    void ToetsF9() override;
    void ToetsF11() override {}
    // F4: the other person, when the return has a partner.
    virtual void WisselPersoon();

    // ---- operations the screens call
    void ToonPersoonTabs(bool Tonen);
    // The band at the top of Boek's scrolled pages that does not scroll (TVitNb::MetVasteBand) reaches below
    // the tab strips while one shows, so that a page scrolled up slides under none of them; else it holds the
    // page's title only.
    void PlaatsVasteBand(TVitNb& Boek);
    // A rubric's variant letters, or none: the tabs the rubric offers for the current person.
    void ToonVariantTabs(const std::optional<AnsiString>& Letters);
    void ToonOndernemingTabs(bool Tonen);
    void ToonPersoonMarkering(Int32 Persoon);
    void ToonVariantMarkering(Int32 Bob);
    // The switches: nothing while a dialog is open, for the current value, or when the field in use
    // refuses; the screen's cycle runs afterwards, also after an error, which then passes on.
    void WisselNaarPersoon(Int32 Persoon);
    void WisselNaarVariant(Int32 Bob);
    // WisselNaarVariant, when the current person may be calculated in that variant.
    void KiesVariant(Int32 Bob);
    Int32 HuidigePersoon() const;
    Int32 HuidigeVariant() const;
    // The number as a rubric code: 100 gives "0100.00".
    static AnsiString RubriekCode(Int32 Rubriek);
    // The jump from a line to its source: 1 the return overview, 100-9999 an "Aangifte" rubric,
    // 10000-19999 an annual-accounts rubric, then pages of "Aanslagen", "Investeringen" and "Persoon".
    void GaNaarRubriek(Int32 Rubriek);
    // Whether this screen is registered under that name.
    bool IsScherm(const char* Naam) const;

    // ---- the tab strips' events
    void PersoonTabKlik(const AnsiString& Tekst);
    void VariantTabKlik(const AnsiString& Tekst);
    void OndernemingTabKlik(Int32 Tab);

    TZelHoofdForm* ZelHoofdForm() const;

    // The standard parts of a card-box page: the rubric's title, its explanation, the conversion warning
    // (hidden), the card box's information text and the card box, placed under the tab strips.
    struct TDoosDelen {
        TNewLabel* Titel = nullptr;
        TNewLabel* Toelichting = nullptr;
        TNewLabel* ConversieWaarschuwing = nullptr;
        TVitEtiket* Info = nullptr;
        TDoos* Doos = nullptr;
    };
    TDoosDelen BouwDoosDelen(QWidget* Pagina);

protected:
    // The screen's notebook, named Naam, filling the whole screen.
    TVitNb* VullendNotebook(const char* Naam);

private:
    void VerbergVariantTabs();
    // The person tabs take this share of their parent's width, the variant tabs the rest.
    void VerdeelTabBreedte(bool MetVarianten);
    QWidget* KopOuder() const;
};

// The actions of the main window, found by name; none when the window has no action of that name.
QAction* ZoekActie(const char* Naam);
