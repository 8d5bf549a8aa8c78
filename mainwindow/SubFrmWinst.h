#pragma once
// The "Jaarstukken" screen: the enterprises of the return with their annual-accounts files, and the annual
// accounts of the current enterprise entered rubric by rubric. Page 0 is the overview with the enterprise
// list and the file buttons (new, link, unlink, unlock, import); every entry of the annual-accounts rubric
// table is a page after it. A card rubric (page type 100) is shown on the one page "Doos"; every other
// rubric has a notebook page named by its code.
//
// The import of a bookkeeping export runs through a dialog of the return management (registered with
// JaarstukImportDialoog), which calls the screen back three times: for the code list, before the amounts
// and with every record of amounts. An import is all or nothing: any error puts the card table back.
#include <QPointer>
#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "jaarstukken/JaarstukBerekening.h"
#include "mainwindow/ZelHoofdForm.h"
#include "mainwindow/ZelSubForm.h"
#include "returndata/Jaarstukken.h"
#include "returndata/KaartRecords.h"
#include "returndata/Persoonsrecords.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TCalcLabel;
class TDoos;
class TKolomGrid;
class TNewLabel;
class TVitEtiket;
class TVitGevuld;
class TVitRadioGroup;
class TWbStream;

// ---- the pages

// A page type of the rubric table and the notebook page that shows it.
struct TWinstPagina {
    Int32 Soort;
    const char* Code;
};
// The 30 page types 150-181 with their pages.
const std::vector<TWinstPagina>& WinstPaginaTabel();
// The page of a page type; nullptr for a type outside the table (100 is the card page "Doos").
const char* WinstPaginaVanSoort(Int32 Soort);

// The totals a page shows under its lines: the posts whose fiscal amounts (3 this year, 6 last year) stand
// there, and whether the balance difference (post 21041) follows.
struct TWinstTotalen {
    const char* Code;
    std::vector<int> Posten;
    bool Verschil;
};
const std::vector<TWinstTotalen>& WinstTotalenTabel();

// The answers of the fixed pages that are kept as one letter in an annual-accounts text: page, radio group,
// items, the letter of each item, the text, and the question beside the group (none: "").
struct TWinstKeuze {
    const char* Pagina;
    const char* Naam;
    std::vector<AnsiString> Items;
    const char* Tekens;
    int Tekst;
    const char* Vraag = "";
};
const std::vector<TWinstKeuze>& WinstKeuzeTabel();

// Where a page's number stands: an annual-accounts item, an amount (1-6) of a post, a field (1-3) of a
// per-line record of block A, a column (1-4) of a row of the VAT reconciliation, a VAT rate (1-30), or
// the mutation of a fiscal reserve post (21026-21030), or a text of the current land parcel (byte offset
// and length in its slot), or an amount of the current land parcel (byte offset in its slot), or an
// annual-accounts text (number and length), or a person item of the return (item, person 0 or 1), or the
// old-age reserve a person (0 or 1) holds in a partnership (the enterprise record's partner table).
enum class TWinstBron {
    Item, Post, Regel, Btw, Tarief, Mutatie, Perceel, PerceelBedrag, Tekst, Persoon, Oudedagsreserve
};
struct TWinstWaarde {
    TWinstBron Bron;
    int Nr;
    int Veld = 0;
};

// The line grid of a balance or result page: the section's lines from the first to the last code (the
// card rubrics between them in table order), each line's fiscal columns (base item + 2 at the end or this
// year, + 5 at the start or last year) and the columns a page adds before them.
enum class TWinstExtra {
    Geen,
    Productiekosten,  // per-line record field 1, typed
    AanschafRest,     // per-line record fields 1 and 2, typed
    Gebouw,           // per-line record fields 1 and 2, copied from the asset cards
    Markering,        // per-line record's one-character text, read-only
    Voorziening       // the rubric's addition and release items, after the fiscal columns
};
struct TWinstRegelGrid {
    const char* Pagina;
    const char* Naam;
    const char* Eerste;
    const char* Laatste;
    TWinstExtra Extra;
    int EersteRegel;  // the per-line record of the first line; 0 for none
    const char* Eind;   // the fiscal columns' captions
    const char* Begin;
};
const std::vector<TWinstRegelGrid>& WinstRegelGridTabel();
// A line's base item: column 4 of a line rubric, column 1 of a building asset in the balance and its
// depreciation line (base + 6) in the depreciation section.
int WinstRegelBasis(const TCode& Rubriek);

// A grid of posts or of single numbers: its column headings, the captions of its rows (beside them, from X on;
// the grid stands right of them) and per row the cells; Invoer marks the typed columns.
struct TWinstVrijGrid {
    const char* Pagina;
    const char* Naam;
    int X, Y;
    std::vector<const char*> Koppen;
    std::vector<AnsiString> Rijen;  // none: the headings say what the rows hold
    std::vector<std::vector<TWinstWaarde>> Cellen;
    std::vector<bool> Invoer;
    int Decimalen = 0;  // of the VAT rates
};
const std::vector<TWinstVrijGrid>& WinstVrijGridTabel();

// A number a page shows: its caption and where it stands; a number that belongs under a grid's column (a total)
// stands under it, its caption beside the grid's row captions.
struct TWinstUitkomst {
    const char* Pagina;
    const char* Naam;
    const char* Tekst;
    TWinstWaarde Waarde;
    int X, Y;
    const char* Grid = nullptr;
    Int32 Kolom = 0;
};
const std::vector<TWinstUitkomst>& WinstUitkomstTabel();

// A filled-indicator of a page: filled while its item is not 0; a click shows the rubric it names.
struct TWinstIndicator {
    const char* Pagina;
    const char* Naam;
    int Item;
    const char* Rubriek;
    const char* Tekst;
};
const std::vector<TWinstIndicator>& WinstIndicatorTabel();

// The land parcel shown on 102.00, in its slot of list A: the three texts (municipality, section and
// number, designation), the sale date (ddmmyyyy), the sale price and the book value, and the four
// one-letter answers, shown in the order demolished, sold to a farmer, replacement reserve, lessee (the
// slot list's tidying turns them into the texts 29, 27, 10 and 9). Each field as the parcel's layout
// declares it: where it stands and how many characters its text holds.
struct TWinstPerceelVeld {
    const char* Naam;
    const char* Tekst;
    int Plaats;
    int Lengte;
    constexpr TWinstPerceelVeld(const char* naam, const char* tekst, TGrondperceelIndeling::T veld)
        : Naam(naam), Tekst(tekst), Plaats(static_cast<int>(veld.Plaats)), Lengte(static_cast<int>(veld.Capaciteit)) {}
};
const std::vector<TWinstPerceelVeld>& WinstPerceelTeksten();
inline constexpr TWinstPerceelVeld WinstPerceelDatum{"KgPerceelDatum", "Datum vervreemding",
                                                     TGrondperceelIndeling::DatumVervreemding};
inline constexpr int PerceelVerkoopprijsPlaats = static_cast<int>(TGrondperceelIndeling::Verkoopprijs.Plaats);
inline constexpr int PerceelBoekwaardePlaats = static_cast<int>(TGrondperceelIndeling::Boekwaarde.Plaats);
const std::vector<TWinstPerceelVeld>& WinstPerceelAntwoorden();

// The caption beside row Rij (from 0) of a grid of the fixed pages: a label named "L", the grid's name, "_" and
// the row.
std::string WinstRijKopNaam(const char* Grid, Int32 Rij);

// 2800.00 keeps the VAT lines and the returns of the periods on the left and the reconciliation in a column on
// the right: its captions and questions at WinstBtwRechts, its numbers, inputs and answers at WinstBtwRechtsGetal.
inline constexpr int WinstBtwRechts = 580;
inline constexpr int WinstBtwRechtsGetal = WinstBtwRechts + 170;

// The periods of the VAT returns on 2800.00, named as the printed VAT computation names them: the rows of the
// first grid (the four quarters, or with monthly returns January to April), and the months after Eerste up to
// Laatste (1-12).
std::vector<AnsiString> BtwKwartaalNamen(bool Maanden);
std::vector<AnsiString> BtwMaandNamen(int Eerste, int Laatste);

// The codes whose page numbers the screen keeps, in this order.
inline constexpr std::array<const char*, 9> WinstSectieCodes{"010.00",  "010.10",  "020.00",  "200.00", "1100.00",
                                                             "1500.00", "1700.00", "2100.00", "2800.00"};

// ---- the import of a bookkeeping export

// One entry of an imported record, with the amounts as read (they may not fit 32 bits).
struct TImportRegel {
    AnsiString Omschrijving;
    long long DitJaar = 0;
    long long VorigJaar = 0;
};
// One record: the code, its form-question reference and the entries.
struct TImportRecord {
    AnsiString Code;
    AnsiString Vraag;
    std::vector<TImportRegel> Regels;
};
// An entry of the code list handed to the dialog (the 0 of the call is left out).
struct TImportCode {
    AnsiString Code;
    AnsiString Vraag;
    AnsiString Titel;
};

// What the screen offers the import dialog.
class TJaarstukImportOntvanger {
public:
    virtual ~TJaarstukImportOntvanger() = default;
    // Every rubric with a form-question reference, in table order.
    virtual std::vector<TImportCode> CodeLijst() = 0;
    // Before the amounts: what to do with the amounts already present. False when the user cancels (the
    // dialog stays open and nothing is taken over).
    virtual bool VoorBedragen(bool MetVorigJaar) = 0;
    // One record of amounts; last year's amounts only when the dialog imports them.
    virtual void Bedragen(const TImportRecord& Record, bool MetVorigJaar) = 0;
};
// The dialog's answer after a successful run.
struct TImportUitkomst {
    AnsiString OndernemingNaam;
    AnsiString Bestand;  // the imported file, with its folder
};
// Runs the import dialog ("Importeren jaarstukken vanuit extern bestand"); true on success. Without a
// registered dialog nothing is imported.
using TJaarstukImportDialoog = std::function<bool(TJaarstukImportOntvanger& Ontvanger, TImportUitkomst& Uitkomst)>;
TJaarstukImportDialoog& JaarstukImportDialoog();

// The interim overview print (DrukTweejaarsoverzichtUit of the printed documents); a trace until filled.
std::function<void()>& DrukTweejaarsoverzichtUitHook();

// The annual-accounts texts that 010.00's name grid shows under the name: the old name (item 16006) and
// the activity (16031).
inline constexpr int OudeNaamTekst = wbtekst::OudeNaam;
inline constexpr int ActiviteitTekst = wbtekst::Activiteit;

// The annual-accounts text that keeps the name of the imported file (shown on 010.00 after "Geïmporteerd uit").
inline constexpr int ImportTekst = 59;

// The annual-accounts texts of the agrarian and VAT pages: whether part of the farmland lies in Belgium or
// Germany (100.00), and the descriptions of the eight VAT lines of 2800.00 (rows 512-519).
inline constexpr int BoerBelgieDuitslandTekst = wbtekst::BoerBelgieDuitsland;
inline constexpr const std::array<int, 8>& BtwOmschrijvingTeksten = wbtekst::BtwOmschrijving;
inline constexpr int BtwOmschrijvingLengte = 30;

// ---- the enterprise's answers the screen reads

// The accounts kind (1 personal, 2 partnership to be divided, 3 personal level of a partnership) and
// the owner value (0 filer, 1 partner, 2 both) that the enterprise's recalculation keeps in its record.
Int32 Rekeningsoort(const TWbStream& Onderneming);
Int32 Eigenaarswaarde(const TWbStream& Onderneming);

// AandeelRegel, EersteAandeelRegel and AantalAandeelRegels (the places of 010.10's shares) and the typed
// shares (IngevoerdAandeel) live with the per-line records in returndata/Jaarstukken.h, where the
// investment computation and the migration export read them too.

// The annual-accounts hooks that the product adds to the main form's: the calculation of the rubric table
// and the cards, and the new-annual-accounts dialog.
class TWinstJaarstukHooks : public TJaarstukBerekening {
public:
    // The calculation, with the screens' two flags set from the legal form and the kind of accounts:
    // personal accounts (JaarstukVlag1) and a partner's share divided on 010.10 (JaarstukVlag2).
    void BerekenJaarstukken() override;
    int NieuweJaarstukkenDialoog(TWbStream& Onderneming) override;
};
TWinstJaarstukHooks& WinstJaarstukHooks();

// ---- the screen

class TSubFrmWinst : public TZelSubForm, public TJaarstukImportOntvanger {
public:
    explicit TSubFrmWinst(QWidget* Parent = nullptr);
    ~TSubFrmWinst() override;

    // ---- components
    QPointer<TVitNb> nbWinst;
    // "Overzicht"
    QTableWidget* lvOndernemingen = nullptr;
    QPushButton* bbNieuw = nullptr;
    QPushButton* bbKoppel = nullptr;
    QPushButton* bbOntkoppel = nullptr;
    QPushButton* bbOntgrendelen = nullptr;
    QPushButton* bbImport = nullptr;
    TNewLabel* LNietsGekoppeld = nullptr;
    TNewLabel* LAangever = nullptr;
    TNewLabel* LPartner = nullptr;
    TVitEtiket* eeInfoNieuw = nullptr;
    TVitEtiket* eeInfoOntkoppelen = nullptr;
    // "Doos"
    TNewLabel* LTitel = nullptr;
    TNewLabel* Ltoelichting = nullptr;
    TNewLabel* LConversieWaarschuwing = nullptr;
    TVitEtiket* eeInfoTekst = nullptr;
    TDoos* Doos = nullptr;
    TNewLabel* LOpmerking = nullptr;
    // "010.00" and "010.10"
    TNewLabel* LOndernemingen = nullptr;
    TNewLabel* LGeimporteerd = nullptr;
    TNewLabel* LBestandsnaam = nullptr;
    // 010.00: name, legal form, accounts type, RSIN and for whom
    TKolomGrid* KgNaamOnd = nullptr;
    TKolomGrid* KgBoekjaarBegin = nullptr;
    TKolomGrid* KgBoekjaarEind = nullptr;
    TVitRadioGroup* ERgSoortZaak = nullptr;
    TNewLabel* Ljaarstukvorm = nullptr;
    TVitRadioGroup* ERGJaarstukvorm = nullptr;
    TNewLabel* NLRsin = nullptr;
    TKolomGrid* KgRsin = nullptr;
    TVitRadioGroup* ErgVoorwie = nullptr;
    AnsiString Voorwie;  // the record's owner letter while the page is shown
    // 010.10: the share percentages of filer and partner (two decimals), and what they are bound to.
    TKolomGrid* KgAandeelOnA = nullptr;
    TKolomGrid* KgAandeelOE = nullptr;
    std::array<long double, 2> Aandelen{};
    PERSOONSLID(Afgeleid, Aandelen);  // read from the record when the page is shown
    TNewLabel* LVerdelingWinst = nullptr;
    TNewLabel* LVulPercIn = nullptr;
    TNewLabel* LFoutEenman = nullptr;
    TNewLabel* LgeenPartner = nullptr;
    TNewLabel* LNietNodigBijEenmanszaak = nullptr;

    // ---- the enterprise's own pages: 010.00 and 010.10 beyond the name and the shares, and the buildings
    // withdrawn (030.00) and contributed (032.00). Built, bound and shown by SubFrmWinstBedrijf.cpp.
    //
    // 010.00: rows 2 and 3 of KgNaamOnd are the old name and the activity (annual-accounts texts 5 and
    // 30); the enterprise record's capital at the start and the end of the year (bytes 240, 244) and its
    // profit balance (byte 300); the kind of annual accounts; the migration hint.
    TCalcLabel* ClVermogenBegin = nullptr;
    TCalcLabel* ClVermogenEind = nullptr;
    TCalcLabel* ClSaldoWinst = nullptr;
    TNewLabel* LinfoCV = nullptr;
    TNewLabel* NlMonderneming = nullptr;
    // 010.10, per person (0 the filer's controls ending in A, 1 the partner's ending in E): the person's
    // name, the parts of the capital that are other fiscal reserves and old-age reserve (the enterprise
    // record's partner table), the choice after "MEDEGERECHTIGD" (the person's participation code of the
    // record) and the person's totals (the record's capital at the end and the start and profit share),
    // which the capital lines (KgOvVerdeel, KgKapitaalE: per contract and other, end and start) and the
    // four profit-share lines (Kgwinst, KgwinstE) add up to.
    struct TAandeelKolom {
        TNewLabel* Naam = nullptr;
        TKolomGrid* Kapitaal = nullptr;
        TKolomGrid* Winstregels = nullptr;
        TKolomGrid* OverigeReserves = nullptr;
        TKolomGrid* Oudedagsreserve = nullptr;
        TVitRadioGroup* Medegerechtigd = nullptr;
        TCalcLabel* VermogenEind = nullptr;
        TCalcLabel* VermogenBegin = nullptr;
        TCalcLabel* Winst = nullptr;
    };
    std::array<TAandeelKolom, 2> AandeelKolommen{};
    PERSOONSLID(Afgeleid, AandeelKolommen);  // controls
    // The enterprise's totals and what remains after the shares: capital at the end, at the start, profit.
    std::array<TCalcLabel*, 3> OndernemingTotalen{};
    std::array<TCalcLabel*, 3> RestNaAandelen{};
    TNewLabel* LHelpBijVOF = nullptr;
    void LHelpBijVOFClick();
    // 030.00 (list B) and 032.00 (list C): the current building's texts, amounts and, on 030.00, the
    // answer on the transfer because of cessation, each at its byte in the building's 265-byte slot:
    // a text (short string of Lengte characters, Invoer of which can be typed), an Int32 (Lengte 0) or a
    // one-letter answer "n"/"j"; Onttrokken: only for the withdrawn buildings.
    struct TPandVeld {
        const char* Naam;
        const char* Tekst;
        int Plaats;
        int Lengte;
        int Invoer;
        bool Onttrokken;
    };
    static const std::vector<TPandVeld>& PandTeksten();
    static const std::vector<TPandVeld>& PandBedragen();
    static const TPandVeld& PandStaking();
    // The address beyond street and place: house number, its addition and postcode; and on 030.00 the
    // answer whether the building went to a third party.
    static const std::vector<TPandVeld>& PandAdres();
    static const TPandVeld& PandDerde();
    struct TPandInvoer {
        std::vector<TKolomGrid*> Teksten;
        std::vector<TKolomGrid*> Adres;
        TKolomGrid* Bedragen = nullptr;
        TVitRadioGroup* Staking = nullptr;
        TVitRadioGroup* Derde = nullptr;
    };
    std::array<TPandInvoer, 2> PandInvoer{};
    PERSOONSLID(Afgeleid, PandInvoer);  // controls
    // What these pages are bound to: copies of the record's fields and of the current building's bytes,
    // each with what was read, written back only when changed and only to the enterprise (and building)
    // they were read from.
    struct TPandWaarde {
        bool Ingebracht = false;  // list C, else list B
        Int32 Slot = 1;
        int Plaats = 0;
        int Lengte = 0;  // characters of a text; 0 for an Int32
        AnsiString Tekst, GeladenTekst;
        Int32 Getal = 0, Geladen = 0;
    };
    std::deque<TPandWaarde> PandWaarden;
    std::array<Int32, 3> OndernemingCijfers{};                   // capital start, end, profit balance
    std::array<std::array<Int32, 2>, 2> Reserves{}, GeladenReserves{};  // per person: other, old-age
    PERSOONSLID(Afgeleid, Reserves);  // read from the record when the page is shown
    PERSOONSLID(Afgeleid, GeladenReserves);
    std::array<AnsiString, 2> Medegerechtigd{}, GeladenMedegerechtigd{};
    PERSOONSLID(Afgeleid, Medegerechtigd);
    PERSOONSLID(Afgeleid, GeladenMedegerechtigd);
    std::array<std::array<Int32, 3>, 2> PersoonTotalen{};        // per person: capital end, start, profit
    PERSOONSLID(Afgeleid, PersoonTotalen);
    // Per person the share lines of records 91-98, in record order.
    std::array<std::array<Int32, AantalAandeelRegels>, 2> Aandeelregels{}, GeladenAandeelregels{};
    PERSOONSLID(Afgeleid, Aandeelregels);
    PERSOONSLID(Afgeleid, GeladenAandeelregels);
    std::array<Int32, 3> RestCijfers{};
    const TWbStream* BedrijfOnderneming = nullptr;
    void BouwBedrijfsPaginas();
    void BouwRubriekPaginas();
    // The controls of the rubric pages, made when the screen is first shown.
    void Bouw();
    void KoppelBedrijfsPaginas();
    void BewaarBedrijfsWaarden();
    void LaadBedrijfsWaarden();
    void ToonBedrijfsPaginas();
    // 010.10's columns from one place: the persons' controls stand right of the widest caption, the
    // partner's right of the filer's, so that no caption is cut and no column covers another.
    void PlaatsAandeelKolommen(QWidget& Blad);
    // 1100.00: the capital comparison's reference, the sharing labels and the two old-age reserves
    TNewLabel* LverwijzingKapVErg = nullptr;
    TNewLabel* LVerwijzingKapverg2 = nullptr;
    TNewLabel* Infosv = nullptr;
    TNewLabel* NlLinkInfo = nullptr;
    TNewLabel* LForOndernemer = nullptr;
    TNewLabel* LForPartner = nullptr;
    TCalcLabel* ClForOndernemer = nullptr;
    TCalcLabel* ClForPartner = nullptr;
    // 060.00: the cessation profit in the return of filer and partner, shown by owner
    TCalcLabel* ClStakingAangever = nullptr;
    TCalcLabel* ClStakingPartner = nullptr;
    // 100.00: the sectors' texts
    TNewLabel* NLsoortOnderneming = nullptr;
    // "030.00", "032.00", "102.00": previous and next building or parcel, and "In verzending"
    struct TStapper {
        QPushButton* Vorige = nullptr;
        QPushButton* Volgende = nullptr;
        TNewLabel* Nummer = nullptr;
        TNewLabel* InVerzending = nullptr;
    };
    TStapper Pand, Inbreng, Perceel;
    // "2800.00"
    TKolomGrid* KgKwartaal = nullptr;
    TKolomGrid* Kgmaand = nullptr;
    TCalcLabel* ClAVers = nullptr;
    TCalcLabel* ClAvoorb = nullptr;
    TNewLabel* LVierdeKwartaal = nullptr;
    TKolomGrid* KgKorExcl = nullptr;
    // Per page with totals: its code and per post the two fiscal amounts' labels (the difference last).
    struct TTotaalRij {
        int Post;
        TCalcLabel* DitJaar = nullptr;
        TCalcLabel* VorigJaar = nullptr;
    };
    std::vector<std::pair<AnsiString, std::vector<TTotaalRij>>> Totalen;
    // The radio groups of WinstKeuzeTabel, in its order; 050.00's cessation date.
    std::vector<TVitRadioGroup*> Keuzes;
    TKolomGrid* KgDatumStaken = nullptr;
    // 100.00: the two sector codes (one character, 1-7)
    TKolomGrid* KgSector1 = nullptr;
    TKolomGrid* KgSector2 = nullptr;
    // The line grids (WinstRegelGridTabel), with the table entries of their rows; the grids of posts
    // and numbers (WinstVrijGridTabel); the numbers shown (WinstUitkomstTabel); the indicators.
    struct TRegelGrid {
        const TWinstRegelGrid* Def;
        TKolomGrid* Grid;
        std::vector<Int32> Nummers;
    };
    std::vector<TRegelGrid> RegelGrids;
    std::vector<std::pair<const TWinstVrijGrid*, TKolomGrid*>> VrijGrids;
    std::vector<std::pair<const TWinstUitkomst*, TCalcLabel*>> Uitkomsten;
    std::vector<std::pair<const TWinstIndicator*, TVitGevuld*>> Indicatoren;
    TKolomGrid* Grid(const char* Naam) const;
    // The numbers of the blocks and the VAT rates are bound through copies: what was read, and what the
    // grid holds now. Only a changed copy is written back, so that another enterprise's figures never
    // reach the current one's blocks.
    struct TBlokWaarde {
        TWinstWaarde Waar;
        Int32 Geladen = 0;
        Int32 Getal = 0;
        long double GeladenTarief = 0;
        long double Tarief = 0;
        AnsiString GeladenTekst;
        AnsiString Tekst;
        Int32 Slot = 0;  // the land parcel read
    };
    std::deque<TBlokWaarde> BlokWaarden;
    std::deque<AnsiString> Markeringen;
    const TWbStream* BlokOnderneming = nullptr;
    void BouwPaginaInvoer();
    // The totals under a page's lines stand under the fiscal columns of its last grid (end or this year, start
    // or last year), their captions beside its row captions.
    void LijnTotalenUit();
    void KoppelPaginaInvoer();
    void ToonPaginaInvoer();
    void BewaarBlokWaarden();
    void LaadBlokWaarden();
    Int32& Waarde(const TWinstWaarde& W);
    long double& TariefWaarde(int Nummer);
    AnsiString& PerceelTekst(int Plaats, int Lengte);
    TKolomGrid* KgPerceel = nullptr;
    TKolomGrid* KgPerceelDatum = nullptr;
    TNewLabel* LVerkoopprijs = nullptr;
    TKolomGrid* kgVerkoopprijs = nullptr;
    TNewLabel* LBoekwaarde = nullptr;
    TKolomGrid* kgBoekwaarde = nullptr;
    std::vector<TVitRadioGroup*> PerceelAntwoorden;
    // The amount of the current land parcel at a byte of its slot.
    static Int32 PerceelBedrag(int Plaats);

    // The scrolled surface of each rubric page, in the order of WinstPaginaTabel: where its fields stand (its
    // title stands on the page itself, nbWinst->PaginaVan).
    std::vector<QPointer<QWidget>> RubriekVlakken;
    // The surface of the rubric page of that code; nullptr for another.
    QWidget* RubriekVlak(std::string_view Code) const;

    // ---- state
    TCode Present_Code;
    std::array<Int32, 9> SectiePaginas{};
    std::vector<TRubriekStatus> Rubrieken;  // 176: entry 0 the overview page, 1..175 the table entries
    std::array<bool, 175> RubriekGemarkeerd{};
    bool LijstBezig = false;
    // The enterprise index of each list row; -1 for the separator and the total row.
    std::vector<Int32> RijOnderneming;
    // The rubric list the main form shows ("jaarstukken~koppelen" and one line per table entry).
    rt::StringList RubriekLijst;

    // ---- the screen protocol, in slot order
    void InitGegevens() override;
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void NaUpdateControls() override;
    void ZetHelpOnderwerp() override;
    void ZetInfoOnderwerp() override;
    void WisGegevens() override;
    void HerberekenScherm() override;
    void VulPaginaLijst() override;
    bool GeldigePaginaNr(Int32 Index) override;
    void ToonPagina() override;
    void BepaalRubriekStatus() override;
    void InitSubForm(QWidget* Host) override;
    void StartSubForm(Int32 Pagina) override;
    // Makes the controls of the rubric pages when they are not made yet: code that reaches one of them before
    // the screen was ever shown asks for them first.
    void ZorgVoorControls();
    void Verlaatsubform() override;
    void BouwToc() override;
    Int32* KoppelDoosCalcLbl(TCalcLabel* Label, std::uint16_t ItemNr, TvalType Soort) override;
    void ToetsF6() override;
    void ToonOverzicht() override;
    void WisselPersoon() override {}

    bool eventFilter(QObject* O, QEvent* E) override;

    // ---- own operations
    void VulOndernemingenLijst();
    void VulRubriekLijst();
    // The list line of a table entry, marked by its status.
    AnsiString RubriekRegel(Int32 Nummer) const;
    // The caption of an enterprise in the list, by its file state.
    static AnsiString LijstCaption(const TWbStream& Onderneming);
    // Switches to the enterprise of a list row; a refusal puts the selection back.
    void KiesRij(Int32 Rij);

    // ---- handlers
    void bbNieuwClick();
    void bbKoppelClick();
    void bbOntkoppelClick();
    void bbOntgrendelenClick();
    void bbImportClick();
    void lvOndernemingenSelectItem();
    // Enter: as a double click; Page Up and Page Down are swallowed.
    bool lvOndernemingenKeyDown(int Toets);
    void NlspeedpandvorigeClick();
    void VitSpeedPandVolgendClick();
    void VitSpeedInbreng1Click();
    void VitSpeedInbrengLaatsteClick();
    void sbVorigPerceelClick();
    void sbVolgendPerceelClick();

    // ---- the import's callbacks
    std::vector<TImportCode> CodeLijst() override;
    bool VoorBedragen(bool MetVorigJaar) override;
    void Bedragen(const TImportRecord& Record, bool MetVorigJaar) override;
    // The entries refused by the last import (outside 32 bits): code, description, amount as read.
    std::vector<AnsiString> GeweigerdeRegels;

    // Clears this year's columns of every card by the number bands of its code (the third import choice).
    static void WisDitJaarKolommen();

private:
    void Stap(Int32& Teller, Int32 Richting);
    void ToonStapper(const TStapper& S, Int32 Teller, bool Compleet);
    bool IsPagina(const char* Code) const;
    bool ImportGedaan_ = false;
};

// The link of a chosen annual-accounts file as an enterprise of the return (the main form's
// KoppelOnderneming), unless other work filled it.
void RegistreerJaarstukkenScherm();

// The screen made last, whose rubric table the main form reads for the contents' statuses.
QPointer<TSubFrmWinst>& ActiefJaarstukkenScherm();
// The rubric table of a screen for the main form: this screen's 176 entries for "Jaarstukken", the
// Aangifte screen's for "Aangifte"; none for another screen or before the screen was made.
const std::vector<TRubriekStatus>* SchermRubriekTabel(const AnsiString& Scherm);
