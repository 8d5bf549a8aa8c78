#pragma once
// The "Aangifte" screen: the return entered rubric by rubric. Every record of the return code table is a
// page of the screen (the page number is the record's index). A card-box rubric is shown on the one
// generic page "Doos" with the cards of that rubric and of the current owner letter; the 43 rubrics with a
// page of their own have a notebook page captioned with their code. After every committed change the
// page's own calculation step runs, on a page of its own followed by the full recalculation, and the card box
// recalculates the rubric's cards; a refresh of the whole screen runs the full recalculation.
//
// The fixed pages are rows of a table (RubriekPaginas): code, page kind, title, the calculation steps and
// three routines that build the page's controls, bind them and apply the page's rules. A row without
// routines shows only its title. The steps themselves are reached through SectieStappen, so that a test can
// watch the order in which a page runs them.
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "mainwindow/ZelHoofdForm.h"
#include "mainwindow/ZelSubForm.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/KaartRecords.h"
#include "returndata/Persoonsrecords.h"

class QLabel;
class QPushButton;
class TCalcLabel;
class TDoos;
class TKolomGrid;
class TNewLabel;
class TVitCustomLabel;
class TVitEtiket;
class TVitGevuld;
class TSubFrmDoos;

// ---- the calculation steps of the pages

enum class TSectieStap : std::uint8_t {
    BerekenBoxen,
    HerberekenAangifte,
    RekenJaarstukkenDoor,  // of the current enterprise
    BerekenLijfrentepremies,
    BerekenWinstcorrecties,
    BerekenKapitaalsvergelijking,
    BerekenGrondNaarPrive,
    BerekenVerliesMedegerechtigde,
    BerekenWinstPersoon,
    BerekenOudedagsreserve,
    BerekenEigenWoning,
    BerekenBijleenregeling,
    BerekenOnderhoudsverplichtingen,
    BerekenZorgkosten,
    BerekenScholingsuitgaven,
    BerekenItem380Reeks,
    BerekenBox2,
    BerekenAanmerkelijkBelangPersoon,
    BerekenVerliezen,
    BerekenBox3,
    BerekenRevisierente,
    CalcDoosLokaal,  // the card box's per-card recalculation, after every page's steps
};
inline constexpr std::size_t AantalSectieStappen = static_cast<std::size_t>(TSectieStap::CalcDoosLokaal) + 1;

// Whom a step is run for: nobody, the current person, or a fixed person.
enum class TStapPersoon : std::uint8_t { Geen, Huidig, Aangever, Partner };

struct TStapAanroep {
    TSectieStap Stap;
    TStapPersoon Persoon = TStapPersoon::Geen;
};

// The step routines by step, each given the screen and the person (-1 when the step takes none). Filled
// with the calculation's routines; a test may replace them.
using TStapRoutine = std::function<void(TSubFrmDoos& Scherm, Int32 Persoon)>;
std::array<TStapRoutine, AantalSectieStappen>& SectieStappen();
// The routines as the calculation has them (to put back after a test).
std::array<TStapRoutine, AantalSectieStappen> StandaardSectieStappen();
const char* StapNaam(TSectieStap Stap);

// ---- the fixed pages

struct TRubriekPagina {
    const char* Code;
    Int32 Soort;  // the page kind of the code table
    const char* Titel;
    std::vector<TStapAanroep> Stappen;
    // Builds the page's controls on its notebook page (once, when the screen is made).
    std::function<void(TSubFrmDoos&, QWidget* Pagina)> Bouw;
    // Binds the page's controls (RegistreerControls, after the binding list was emptied).
    std::function<void(TSubFrmDoos&)> Koppel;
    // The page's rules after every update cycle (ToonToestand).
    std::function<void(TSubFrmDoos&)> Regels;
    // Before and after the page's steps: writes what the user changed in the shown record back into its
    // store and reads the record again with what the steps wrote. Most pages have none: their rows leave it out.
    std::function<void(TSubFrmDoos&)> Bewaar{};
};
// The 43 fixed pages in notebook order. Pages still to be filled carry only their title; their work sets
// the three routines of their row before the screen is made.
std::vector<TRubriekPagina>& RubriekPaginas();
// The row of a page kind; nullptr for a kind outside the table.
const TRubriekPagina* RubriekPaginaVanSoort(Int32 Soort);

// The eleven pages that show both persons side by side: no person tabs there.
inline constexpr std::array<const char*, 11> OverzichtCodes{"0100.00", "0105.00", "0800.00", "1000.00", "1430.00",
                                                            "1448.00", "2000.00", "3000.00", "5000.00", "0500.00",
                                                            "0600.00"};

// ---- state the calculation leaves for the pages

// Per person: the remarks of "1471.00" (gifts) and "0935.00" (partner's wages). The calculation does
// not set them yet; they stay empty until it does.
extern std::array<AnsiString, 2> GiftenOpmerking;
extern std::array<AnsiString, 2> MeewerkloonOpmerking;

// The main form's contents list of the return ("Inhoud aangifte"): one line per rubric.
rt::StringList& InhoudAangifteLijst();

// The remark line of a code for a person: rules 2 to 4 of the remark under the card box.
AnsiString OpmerkingVoorCode(const AnsiString& Code, Int32 Persoon);
// The remark of the own-home rubric for the cards of an owner letter: while a card has a WOZ value and no
// period its forfait stays empty (it is worked out over the period only), and the user is told so.
AnsiString EigenWoningOpmerking(const AnsiString& Letter);
// The remark under the business cars of the person letter: a car with a catalogue value whose class of
// first registration is left empty is added at the rate of a car of before 2016; the remark says so and
// which rate every class gives. Empty otherwise.
AnsiString AutoOpmerking(const AnsiString& Letter);

// ---- the screen

class TSubFrmDoos : public TZelSubForm {
public:
    explicit TSubFrmDoos(QWidget* Parent = nullptr);
    ~TSubFrmDoos() override;

    // ---- components of page "Doos"
    QPointer<TVitNb> awbx;
    QWidget* DoosPagina = nullptr;
    TNewLabel* LTitel = nullptr;
    TNewLabel* Ltoelichting = nullptr;
    TNewLabel* LConversieWaarschuwing = nullptr;
    TNewLabel* Lhelpcontext = nullptr;
    QLabel* imNietVerzonden = nullptr;
    TVitEtiket* eeInfoTekst = nullptr;
    TDoos* Doos = nullptr;
    TNewLabel* LOpmerking = nullptr;

    // ---- "0100.00"
    struct TOverzichtRij {
        TNewLabel* Kop = nullptr;
        TCalcLabel* A = nullptr;
        TCalcLabel* E = nullptr;
        TCalcLabel* Sam = nullptr;
    };
    std::vector<TOverzichtRij> OverzichtRijen;
    TVitGevuld* egBox3A = nullptr;
    TVitGevuld* egBox3E = nullptr;
    TNewLabel* LPartner = nullptr;
    TNewLabel* LGezamenlijk = nullptr;
    // ---- "1000.00"
    TKolomGrid* kgTotGez1 = nullptr;
    TKolomGrid* kgTotGez2 = nullptr;
    TKolomGrid* kgTotGez3 = nullptr;
    TVitEtiket* eeNaVerdeling = nullptr;
    // The blank text the spacer columns are bound to.
    AnsiString Tussenruimte = " ";

    // ---- state
    // The code-table record of the shown page.
    TCode HuidigeRubriek;
    // The owner letter of the current person and variant.
    AnsiString Kenmerk = "A";
    // The page-list index of each overview page (OverzichtCodes), -1 when absent.
    std::array<Int32, 11> OverzichtIndex{};
    // Per rubric 1..195 (element r - 1): contents number and statuses; read by the main form.
    std::vector<TRubriekStatus> Rubrieken;
    // The cards of a rubric per person, found by the last VulInhoudslijst (element r - 1).
    std::vector<std::array<bool, 2>> HeeftKaarten;
    PERSOONSLID(Afgeleid, HeeftKaarten);  // found again by every VulInhoudslijst

    // ---- the screen protocol
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void NaUpdateControls() override;
    void ZetHelpOnderwerp() override;
    void ZetInfoOnderwerp() override;
    void WisGegevens() override;
    void HerberekenScherm() override;
    void VulPaginaLijst() override;
    void ToonPagina() override;
    void BepaalRubriekStatus() override;
    void VerversKop() override;
    void InitSubForm(QWidget* Host) override;
    void StartSubForm(Int32 Pagina) override;
    void BouwToc() override;
    Int32* KoppelDoosCalcLbl(TCalcLabel* Label, std::uint16_t ItemNr, TvalType Soort) override;
    void ToonOverzicht() override;
    void WisselPersoon() override;

    // ---- own operations
    // The owner letter of the current person and variant; another variant raises
    // "Foutieve BoB in BepaalKenmerk".
    void BepaalKenmerk();
    // Whether one of the rubric's first three column items has an amount for the person.
    bool RubriekHeeftBedragen(Int32 Rubriek, Int32 Persoon) const;
    // Rebuilds the main form's contents list.
    void VulInhoudslijst();
    // The notebook page of a fixed rubric; nullptr for an unknown code.
    QWidget* RubriekPagina(const AnsiString& Code) const;
    // The view through which page "Doos" is seen: what of the card page shows.
    QWidget* DoosVenster() const;
    bool IsOverzichtPagina() const;
    // Finds each rubric's contents record by its display text (-1 when it has none).
    void ZoekTocNummers();

    // ---- handlers
    void LLooninkomstenClick(QObject* Sender);
    void LinkAangeverClick(QObject* Sender);
    void LinkEchtgenootClick(QObject* Sender);
    void VitSpeedVolgendeLeningClick() { Stap(HuidigeLening, +1, 20); }
    void VitSpeedVorigLeningClick() { Stap(HuidigeLening, -1, 20); }
    void VitVolgendABClick() { Stap(HuidigAB, +1, 20); }
    void VitVorigeAbClick() { Stap(HuidigAB, -1, 20); }
    void sbVolgendPerceelClick() { Stap(HuidigPerceel, +1, 50); }
    void sbVorigPerceelClick() { Stap(HuidigPerceel, -1, 50); }
    void bbImportAangClick();
    void LBstappenplanClick();
    void sbAutoFillClick() {}

protected:
    // The remark under the card box takes the width of the page again when the page's view is resized.
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    void Stap(std::array<Int32, 2>& Teller, Int32 Richting, Int32 Maximum);
    void ZetOpmerking();
    void PlaatsOpmerking();
    static AnsiString Hyperlink(QObject* Sender);
};

// The screen made last, whose rubric table the main form reads through AangifteRubriekTabel.
QPointer<TSubFrmDoos>& ActiefAangifteScherm();
const std::vector<TRubriekStatus>* AangifteRubriekTabel(const AnsiString& Scherm);

// Holds a record counter of a person (loan, holding, parcel) inside 1..Maximum.
Int32 BegrensTeller(Int32 Waarde, Int32 Maximum);
