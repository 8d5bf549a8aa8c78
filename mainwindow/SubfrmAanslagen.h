#pragma once
// "Aanslagen": the outcome of the tax calculation per person (filer and partner side by side) on 20
// pages, with the few decisions that belong to it: the partner split of the joint items, the fiscal
// year-partnership, the allowance checks, the Zvw details, the print options and the world income of
// non-resident taxpayers. Almost every figure is a read-only label bound to a cell of the calculation;
// every change of an input recalculates the whole return and its assessment.
//
// The amount rows of the pages are rows of a table (AanslagPaginas): caption, rubric link, item and the
// notation that says which cell of which person the item is. The controls with rules of their own are
// built beside the table.
#include <array>
#include <functional>
#include <vector>

#include "mainwindow/ZelSubForm.h"
#include "returndata/Persoonsrecords.h"

class QGroupBox;
class QPushButton;
class TCalcLabel;
class TKolomGrid;
class TNewLabel;
class TVitCheckBox;
class TVitCustomLabel;
class TVitRadioGroup;

// Which cell a row shows for the column's person p.
enum class TNotatie : std::uint8_t {
    P,     // entity p in p's selected variant
    Var0,  // entity p in variant 0
    Var1,  // entity p in variant 1
    J,     // entity 2 in variant 1 under HeelJaarPartners, else in variant 0 (one column)
    PB,    // item of p's person block
    Periode,  // the item of each period column's entity and variant: a row of the period grids (pages 1 and 2)
    PBAangever,  // item of the filer's person block (one column)
    PBPartner,   // item of the partner's person block (one column): where next year's indications are kept
    Totaal,      // p's total item (p's column of the card totals)
};

struct TAanslagRij {
    const char* Kop;
    const char* Rubriek;  // the rubric the caption jumps to; empty for none
    Int32 Item;
    TNotatie Notatie = TNotatie::P;
    // A second caption after the first, with a rubric of its own (shown by the page's rules).
    const char* Bijkop = "";
    const char* BijkopRubriek = "";
};

struct TAanslagPagina {
    const char* Naam;
    const char* Help;
    const char* Info;  // nullptr: the information topic is left as it is
    const char* Titel;
    const char* Zoekwoorden;
    std::vector<TAanslagRij> Rijen;
};
// The 20 pages in notebook order.
const std::vector<TAanslagPagina>& AanslagPaginas();
// The cell a row shows for person p.
Int32& AanslagCel(const TAanslagRij& Rij, Int32 Persoon);

// A question or input of a page beside its amount rows: per person (filer and partner column) or once.
struct TAanslagVraag {
    Int32 Pagina;
    const char* Naam;
    const char* Kop;
    std::vector<AnsiString> Items;  // empty: a one-cell grid
    const char* Letters;            // the radio group's letters, or the grid's kind: "i" integer, "e" extended, "d" date
    bool PerPersoon;
    // The bound text (radio group) or number (grid) of the column's person.
    std::function<AnsiString&(Int32 Persoon)> Tekst;
    std::function<Int32&(Int32 Persoon)> Getal;
    std::function<long double&(Int32 Persoon)> Reeel;
    // A single control that is the partner's (an input of the partner's, enabled by the partner's rules).
    bool VanPartner = false;
};
const std::vector<TAanslagVraag>& AanslagVragen();
// The general code of the partner question of allowance page 10-13 (codes 5, 6, 8 and 24), 0 for another page.
Int32 ToeslagPartnerCode(Int32 Pagina);

// One of the four period columns of pages 1 and 2: whether it shows, which entity in which variant, and
// its two header texts.
struct TPeriodeKolom {
    bool Getoond = false;
    Int32 Entiteit = 0;
    Int32 Variant = 0;
    AnsiString Kop, Subkop;
};
// Column k (0 filer first period, 1 filer second, 2 partner first, 3 partner second) of page 1 or 2.
TPeriodeKolom AanslagPeriodeKolom(Int32 Pagina, Int32 Kolom);

// The carry-forward figures of page 7: caption and the current person's cell.
struct TStallingRij {
    const char* Naam;
    const char* Kop;
    std::function<Int32&(Int32 Persoon)> Bron;
};
const std::vector<TStallingRij>& AanslagStallingen();

// The box-3 planning dialog, opened by "Rechtsherstel"; until it is built a stand-in records the call.
std::function<void()>& PlanBox3Hook();

class TsubfrmAanslagen : public TZelSubForm {
public:
    explicit TsubfrmAanslagen(QWidget* Parent = nullptr);

    struct TRijControls {
        TNewLabel* Kop = nullptr;
        TNewLabel* Bijkop = nullptr;
        std::array<TCalcLabel*, 2> Bedrag{};
    };

    // ---- controls
    TVitNb* nbAanslag = nullptr;
    // Per page, the controls of its table rows.
    std::vector<std::vector<TRijControls>> Rijen;
    // Page 0.
    TVitRadioGroup* ergFiscPartners = nullptr;
    TNewLabel* LFiscPartners = nullptr;
    TKolomGrid* kgVerdBox1 = nullptr;
    TKolomGrid* kgVerdPGA = nullptr;
    TKolomGrid* kgVerdBox2 = nullptr;
    TNewLabel* LAangToEcht = nullptr;
    QWidget* pRolgordijnE1 = nullptr;
    QWidget* pRolgordijnS1 = nullptr;
    // The joint column of "Aftrek bij geen/geringe woningschuld", under "Samen".
    TCalcLabel* clGeenWoningschuldSamen = nullptr;
    TCalcLabel* clBelastingNiet1 = nullptr;
    TCalcLabel* clBelastingWel1 = nullptr;
    TNewLabel* LBelastingNiet1 = nullptr;
    TNewLabel* LBelastingWel1 = nullptr;
    QPushButton* btnSysVerd = nullptr;
    QPushButton* sbKopieVerdeling = nullptr;
    QPushButton* sbTerugzetten = nullptr;
    TNewLabel* LHAndA = nullptr;
    TNewLabel* LHAndE = nullptr;
    // The link to the person screen when a qualifying foreign taxpayer is involved, and the two
    // qualifying-status texts.
    TNewLabel* LvereistBBP = nullptr;
    TNewLabel* BBPAang1 = nullptr;
    TNewLabel* BBpEcht1 = nullptr;
    // Around the tax to pay with and without fiscal partnership.
    QGroupBox* GroupBox1 = nullptr;
    // Pages 1 and 2: the period grids [filer first, filer second, partner first, partner second] with
    // their two header labels.
    std::array<TKolomGrid*, 4> KgBezit{};
    std::array<TNewLabel*, 4> LBezitKop{};
    std::array<TNewLabel*, 4> LBezitSubkop{};
    std::array<TKolomGrid*, 4> KgVoordeel{};
    std::array<TNewLabel*, 4> LVoordeelKop{};
    std::array<TNewLabel*, 4> LVoordeelSubkop{};
    TNewLabel* LBelastingWel3 = nullptr;
    TCalcLabel* clBelastingWel3 = nullptr;
    // Page 3.
    TNewLabel* LNaVerdeling = nullptr;
    // Pages 3, 5 and 6: the calculation's fiscal-partner text.
    TNewLabel* LGekozenvrfscaal = nullptr;
    TNewLabel* lwarningfiscaalpartn = nullptr;
    TNewLabel* lwarningfiscaalpartnaanslag = nullptr;
    // Page 5: the box-2 rate beside its tax.
    TNewLabel* LBox2Tarief = nullptr;
    // Page 4: per person the credit questions on person codes 66, 67, 96 and 83, the "x" markers and the
    // premium-part texts; the partner check on general code 17.
    std::array<std::array<TVitRadioGroup*, 2>, 4> ergKorting{};
    TVitRadioGroup* ergPartnerControle = nullptr;
    TNewLabel* LPartnerControle = nullptr;
    TNewLabel* LBijzVerhoging = nullptr;
    std::array<TNewLabel*, 2> LxKorting{};
    TNewLabel* LxUitleg = nullptr;
    TNewLabel* Nluitbetaling = nullptr;
    std::array<TNewLabel*, 2> LPremiedeel{};
    TNewLabel* LPremiedeelKop = nullptr;
    // Page 4: the life-course leave taken, per person.
    std::array<TKolomGrid*, 2> kgLevensloop{};
    // Page 5.
    QPushButton* esbPlanBox3 = nullptr;
    // Page 5: each person's box-1 rate text.
    std::array<TNewLabel*, 2> LMrgIb{};
    // Page 6: the value labels that make their person current and jump.
    std::array<TCalcLabel*, 2> clVoorlopigeTeruggaaf{};
    std::array<TCalcLabel*, 2> clBetaaldeVoorlopig{};
    std::array<TCalcLabel*, 2> clVerzilvering{};
    TVitRadioGroup* Ergverz = nullptr;
    TNewLabel* lEenster = nullptr;
    TNewLabel* ltweester = nullptr;
    TNewLabel* Ldriester = nullptr;
    // Page 7: the current person's box-1 carry back, the years before over the loss of this year.
    TKolomGrid* KgVerliesA = nullptr;
    TKolomGrid* KgCarryBack2 = nullptr;
    // Page 7: the current person's box-2 carry back, last year's income over this year's loss.
    TKolomGrid* KgCBInkomenAb = nullptr;
    TKolomGrid* KgCarryBackAb = nullptr;
    // Page 7: the current person's carry-forward figures (AanslagStallingen).
    std::vector<TCalcLabel*> clStalling;
    // Page 8.
    std::array<TCalcLabel*, 2> clZvwBetaald{};
    TNewLabel* LNettoPremieZfw = nullptr;
    TNewLabel* LDetailZvw = nullptr;
    // Page 9.
    TNewLabel* LZvwVoetnoot = nullptr;
    // Pages 10-13: the link question on general code 19, one per page.
    std::array<TVitRadioGroup*, 4> ergKoppelToeslag{};
    // The filer's and the partner's allowance inputs (pages 10-13), enabled by general code 19.
    std::array<std::vector<QWidget*>, 2> ToeslagInvoer;
    std::vector<QWidget*> ToeslagPartnerVragen;
    // Page 10.
    std::array<TKolomGrid*, 2> kgToetsingsinkomenZorg{};
    TVitRadioGroup* ergHeeftPartner = nullptr;
    std::array<TCalcLabel*, 3> clZorgtoeslag{};  // filer, partner, couple
    std::array<TCalcLabel*, 3> clZorgVerschil{};
    TVitCheckBox* cbxToeslagPartner = nullptr;
    std::array<TNewLabel*, 2> LNietVerzekerd{};  // " !! " beside "Verzekerd?"
    // Page 11.
    TKolomGrid* kgKaleHuur = nullptr;
    TKolomGrid* kgServicekosten = nullptr;
    TCalcLabel* clHuurtoeslagMaand = nullptr;
    TCalcLabel* clHuurtoeslagVolgendJaar = nullptr;
    std::vector<QWidget*> Werkcijfers;  // Tag 101
    TKolomGrid* kgMedebewoners = nullptr;
    // Page 12.
    std::array<TKolomGrid*, 2> kgGewerkteUren{};
    std::array<TNewLabel*, 2> LUrenPerWeek{};
    TKolomGrid* KgKindertoeslagKind = nullptr;
    // Page 13.
    std::array<TKolomGrid*, 2> kgToetsingsinkomenKgb{};
    TKolomGrid* kgKinderenKgb = nullptr;
    // Page 13: the notes on a monthly amount that changes with a child's age, this year and next.
    std::array<TNewLabel*, 2> LLeeftijdsprong{};
    // Pages 16-19, the world income of the person the tabs choose: the main grid of each page (caption, what
    // the Netherlands taxes, the rest the user types, the world), page 18's the world column of box 3.
    std::array<TKolomGrid*, 4> KgWereld{};
    // Pages 16 and 17: the person's total with the Dutch share of it, and the couple's (with a partner).
    std::array<TKolomGrid*, 2> KgWereldTotaal{};
    std::array<TKolomGrid*, 2> KgWereldTotaalPartner{};
    // Page 17: what the Dutch column takes off (the income the Netherlands may not tax, that taxed elsewhere),
    // and the question whether the Dutch income was only a pension untaxed abroad (person code 72).
    TKolomGrid* KgWereldAftrek = nullptr;
    TVitRadioGroup* ergAlleenPensioen = nullptr;
    TNewLabel* LAlleenPensioen = nullptr;
    // Page 18: box 3 for the 90 % rule, [Dutch period, foreign period, world], with their headings.
    std::array<TKolomGrid*, 3> KgWereldBox3{};
    // Page 19: the personal deductions (three columns), the wage tax withheld of a foreign taxpayer, the
    // annuity premiums of the rest column and the totals.
    TKolomGrid* KgWereldPga = nullptr;
    TKolomGrid* KgLoonheffingBuitenlander = nullptr;
    TKolomGrid* KgLijfrentenFor = nullptr;
    std::array<TCalcLabel*, 4> clWereldTotaal{};
    TCalcLabel* clWereldDrempel = nullptr;
    // The controls of AanslagVragen, per question [filer, partner] (the second empty for a single one).
    std::vector<std::array<QWidget*, 2>> VraagControls;
    // Their captions, per question.
    std::vector<TNewLabel*> VraagKoppen;
    // The labels whose text is the partner word.
    std::vector<TNewLabel*> PartnerLabels;

    // ---- state
    AnsiString Tussenruimte = "   ";
    Int32 ToeslagPartnerKeuze = 0;
    // The split page's box-2 transfers (6451, 6348) as the page shows them, in the direction its caption names:
    // from the filer to the partner, or, when every transfer goes the other way (as after a swap of a couple who
    // divided them), from the partner to the filer; and what the cells showed, so that only a typed change is
    // taken over.
    std::array<Int32, 2> Overdrachten{};
    PERSOONSLID(Afgeleid, Overdrachten);  // read from the return when the page is shown
    std::array<Int32, 2> OverdrachtenGetoond{};
    PERSOONSLID(Afgeleid, OverdrachtenGetoond);
    bool OverdrachtOmgekeerd = false;
    // The years of the box-2 carry-back rows: last year, this year.
    std::array<Int32, 2> CarryBackJaren{2019, 2020};
    PERSOONSLID(Paar, CarryBackJaren);  // the two years

    // ---- inherited operations it overrides, in slot order
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void resizeEvent(QResizeEvent* E) override;
    void ZetHelpOnderwerp() override;
    void ZetInfoOnderwerp() override;
    void HerberekenScherm() override;
    bool GeldigePaginaNr(Int32 Index) override;
    void VerversKop() override;
    void StartSubForm(Int32 Pagina) override;
    void BouwToc() override;

    // ---- events
    void LHyperlinkClick(TVitCustomLabel& Sender);
    void btnSysVerdClick();
    void sbTerugzettenClick(QObject* Sender);
    void esbPlanBox3Click();
    // Fiscal year-partnership chosen or not: stored, recalculated and the screen rebuilt.
    void ergFiscPartnersClick();
    // The value labels of pages 6 and 8: the person current, then the jump by their link.
    void WaardeLabelClick(Int32 Persoon, const AnsiString& Hyperlink);

private:
    void BouwTabel(Int32 Pagina, QWidget* Blad, int Y);
    // Returns the top of the page's table row under them.
    int BouwVerdeling(QWidget* Blad);
    void BouwToeslagen(const std::array<QWidget*, 4>& Bladen);
    void BouwWereld(const std::array<QWidget*, 4>& Bladen);
    void KoppelWereld();
    void RegelsWereld();
    void KoppelVerdeling();
    void ToonOverdrachten();
    void NeemOverdrachtenOver();
    // A partner's part typed on the split page outside 0 .. the pair's amount (once there is one) is limited to
    // it, with a message.
    void DeelVerlaten(TKolomGrid& G, const AnsiString& Tekst, bool& Mag);
    void KoppelToeslagen();
    void RegelsVerdeling();
    void RegelsToeslagen();
    void RegelsKortingen();
    void RegelsPerioden();
    void BouwPerioden(QWidget* Blad1, QWidget* Blad2);
    QWidget* VraagControl(const char* Naam, Int32 Persoon) const;
    // A caption of the screen by its name.
    TNewLabel* Kop(const AnsiString& Naam) const;
    // A single question's caption and control shown or hidden together.
    void ToonVraag(const char* Naam, bool Tonen);
    TCalcLabel* WaardeLabel(QWidget* Blad, const AnsiString& Naam, int X, int Y, TvalType Soort = valInt);
    // The controls of every page, made when the screen is first shown.
    void Bouw();
    // The surfaces of the pages, in page order.
    std::vector<QWidget*> bladen_;

public:
    // Makes the controls of the pages when they are not made yet: code that reaches a control of this
    // screen before it was ever shown asks for them first.
    void ZorgVoorControls();
};
