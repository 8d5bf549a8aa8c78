#pragma once
// The main-form base of the program's one main window, TVitHoofdForm, and the form bases it works with.
//
// The main form owns what lives as long as the program: the settings objects, the registered and created
// entry screens, the table of contents, the warning and note lists, the recent files, the autosave timer,
// the news reader and the link with the migration tool. It builds the window after construction
// (BouwVit), keeps the colour scheme and the font of every screen, and is the program's one access point
// to its settings. Its virtual operations are listed in slot order; the entry-screen, contents, dialog,
// file, activation, news and migration operations are filled in by their own units, and where the base
// only holds a place for them it says so.
//
// Built through CreeerForm<T>: the constructor runs the construction steps that set the fields, Opbouwen
// runs the inherited construction and then BouwVit; Afbouwen runs the destruction steps.
#include <QPointF>
#include <QPointer>
#include <QStackedWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/KorvalinIni.h"
#include "foundation/Waarschuwingen.h"
#include "foundation/ui/VitForm.h"
#include "framework/Kleurtabel.h"
#include "framework/MigrationSlave.h"
#include "framework/RSSReader.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/StringList.h"
#include "returndata/Opslaggebieden.h"

class QImage;
class QPainter;
class QScrollArea;
class QTimer;
class TVitIOStream;
class TVitHoofdForm;
class THoofdFormJaarstukHooks;
class THoofdFormNotitieHooks;
class TCalcLabel;
struct TCode;
namespace rt::files {
class Folder;
}

// ---------------------------------------------------------------------------------------------------
// The exceptions of the form framework.
// ---------------------------------------------------------------------------------------------------

// A screen could not be started at a valid page.
class EOngeldigePagina : public EVitFouten {
    using EVitFouten::EVitFouten;
};
// A screen could not read its part of the open return; the program goes on without an open return.
class EOpenFout : public EVitFouten {
    using EVitFouten::EVitFouten;
};
// A save of the open return refused before anything was written: another user took the return over, or the
// return's name reaches another folder than the one it was opened in. It stays so until the return is closed.
class EOpslagGeweigerd : public EVitFouten {
    using EVitFouten::EVitFouten;
};

// ---------------------------------------------------------------------------------------------------
// The table of contents: one record per screen, page and card, in the order the screens built them.
// ---------------------------------------------------------------------------------------------------

struct TTocRec {
    AnsiString Naam;
    AnsiString Omschrijving;
    Int32 Niveau = 0;
    Int32 Pagina = -1;
    Int32 SubForm = 0;
    Int32 Onderdeel = 0;
    Int32 StatusAangever = 0;
    Int32 StatusPartner = 0;
    AnsiString PaginaTekst;
    AnsiString DefinitieTekst;
    AnsiString Sleutel;
    Int32 Reserve = 0;
    TTocRec* Kopie = nullptr;
};

// A list of references to contents records; a screen's own list owns its copies.
class TTocList {
public:
    explicit TTocList(bool Eigenaar = false) : eigenaar_(Eigenaar) {}
    ~TTocList() { Clear(); }
    TTocList(const TTocList&) = delete;
    TTocList& operator=(const TTocList&) = delete;

    // A heap copy of the record is appended; its address goes into TocRec.Kopie. The new index.
    Int32 VoegToe(TTocRec& TocRec);
    // Appends a reference (a list that does not own its records).
    Int32 Voeg(TTocRec* TocRec);
    void Insert(Int32 Index, TTocRec* TocRec);
    void Delete(Int32 Index);
    void Clear();
    Int32 Count() const { return static_cast<Int32>(items_.size()); }
    TTocRec* GetTocRec(Int32 Index) const { return items_.at(static_cast<std::size_t>(Index)); }
    TTocRec* operator[](Int32 Index) const { return GetTocRec(Index); }

private:
    bool eigenaar_;
    std::vector<TTocRec*> items_;
};

// A contents record from a box definition: zero-filled, then its name (KorteTitel, else Titel), display
// text, level, the page index, and as its two texts the search words and the contents text.
void CodeNaarTocRec(const TCode& Code, Int32 PaginaIndex, TTocRec& TocRec);

// ---------------------------------------------------------------------------------------------------
// The form bases the main form works with.
// ---------------------------------------------------------------------------------------------------

// A form that lives inside another control of the current form: never the current form itself. It is
// created hidden, without a frame; docking places it in its host.
class TVitChildForm : public TVitBasisForm {
public:
    explicit TVitChildForm(QWidget* Parent = nullptr);
    // The control of the main form the form is docked in.
    QPointer<QWidget> Houder;
    void InitFormSoort() override { Zelfstandig = false; }
};

// The notebook of an entry screen: a stacked widget whose pages carry names (the control-tree walks treat
// it as the notebook and its children as pages).
class TVitSubForm;
class TVitNb : public QStackedWidget {
public:
    explicit TVitNb(QWidget* Parent = nullptr);
    // Appends a page (a plain panel the screen fills) under this name.
    QWidget* VoegPaginaToe(const AnsiString& Naam);
    // Appends a page whose fields stand on a scrolled surface, and returns that surface for the screen to
    // fill: a page taller than the panel keeps every field reachable, and the cursor moving to a field out of
    // view scrolls to it. The page itself (where the header items go) stays the notebook's.
    QWidget* VoegScrollPaginaToe(const AnsiString& Naam);
    // Gives each scrolled surface the size of its fields (grids take their size only when they are bound).
    void PasVlakkenAan();
    // Keeps the surfaces' sizes following a control that sizes itself to its contents (a card box, whose
    // width follows the columns of the rubric shown).
    void VolgMaat(QWidget* Control);
    // A band at the top of the scrolled pages that does not scroll: what stands over it on the page itself (a
    // title, tab strips) covers nothing of the surface, which is shown from that height down and scrolls below
    // it. Unscrolled, every field stands where it stands without the band; the surface above the band's height
    // is not shown, so that what belongs there stands on the page (PaginaVan). Set before the pages are added
    // (MetVasteBand), changed at will (ZetVasteBand).
    void MetVasteBand() { metBand_ = true; }
    void ZetVasteBand(Int32 Hoogte);
    Int32 VasteBand() const { return band_; }
    // The notebook page a control of a page (or of its surface) stands on; nullptr outside the notebook.
    QWidget* PaginaVan(QWidget* Control) const;
    Int32 PaginaAantal() const { return count(); }
    AnsiString PaginaNaam(Int32 Index) const;
    // Shows the page of that name (compared without regard to case); an unknown name changes nothing.
    void ZetActievePagina(const AnsiString& Naam);
    AnsiString ActievePagina() const;
    // Makes the controls of the page at Index when the page is first shown or asked for (ZorgVoorPagina),
    // not with the screen: a screen of many pages starts without the controls of the pages nobody opened.
    // The screen that holds the notebook then gives them what its other controls got before (GeefPaginaDeStaat).
    void ZetPaginaBouwer(Int32 Index, std::function<void()> Bouw);
    // Makes the controls of every page at once when any page is first shown or asked for: for a screen whose
    // pages share controls and rules, built whole, but only once it is used. Each page then gets the state.
    void ZetBoekBouwer(std::function<void()> Bouw);
    // The page at Index with its controls made (nullptr outside the notebook).
    QWidget* ZorgVoorPagina(Int32 Index);
    void BouwAllePaginas();
    bool PaginaGebouwd(Int32 Index) const;

protected:
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    // Each scrolled page's scroll area and its surface (the scroll area's widget, or inside it under a band).
    std::vector<std::pair<QPointer<QScrollArea>, QPointer<QWidget>>> scrollers_;
    bool metBand_ = false;
    Int32 band_ = 0;
    void PlaatsVlak(QScrollArea& S, QWidget& Vlak);
    std::vector<std::pair<const QWidget*, std::function<void()>>> bouwers_;  // pages still to be made
    std::function<void()> boekBouwer_;  // every page still to be made
    // The screen that holds the notebook.
    TVitSubForm* HoudendScherm() const;
};

// An entry screen, docked in the main window's screen container: one or more named pages, moved between
// only when the page's input is accepted. The screens of the product override the hooks.
class TVitSubForm : public TVitChildForm {
public:
    explicit TVitSubForm(QWidget* Parent = nullptr);
    ~TVitSubForm() override;

    // ---- state, in declaration order
    // The page names in page order; the object of entry i is the note of page i (an rt::StringList owned
    // here) or none.
    rt::StringList Paginas;
    rt::StringList PaginaOmschrijvingen;
    Int32 HuidigePagina = -1;
    QPointer<TVitNb> PaginaBoek;
    TTocList TocLijst{true};
    Int32 SubFormNr = -1;
    bool AlleenLezen = false;
    Int32 ActivatieWaarde = 0;
    // The part of the page a contents record asked for (a card of a card screen); 0 for none.
    Int32 SubItem = 0;

    // ---- virtual operations, in slot order
    virtual void VulPaginaLijst();                                                  // 1
    // Read-only state of the screen's entry controls; the active screen switches the colour scheme.
    virtual void ZetAlleenLezen(bool Waarde);                                       // 2
    virtual bool IsAlleenLezen() { return AlleenLezen; }                            // 3
    virtual void GaNaarPagina(Int32 Index);                                         // 4
    virtual bool PaginaMagVerlaten() { return true; }                               // 5
    virtual bool GeldigePaginaNr(Int32 Index);                                      // 6
    virtual void ToonPagina();                                                      // 7
    virtual Int32 GeefActivatieWaarde() { return ActivatieWaarde; }                 // 8
    virtual void ZetActivatieWaarde(Int32 Waarde) { ActivatieWaarde = Waarde; }     // 9
    virtual void BepaalRubriekStatus() {}                                           // 10
    virtual void DoApplicationActivate();                                           // 11
    virtual void ApplicationDeactivate();                                           // 12
    virtual void VerversKop() {}                                                    // 13
    virtual void VoegNaamToe(rt::StringList& Lijst);                                // 14
    virtual AnsiString GeefNaam();                                                  // 15
    virtual void InitSubForm(QWidget* Host);                                        // 16
    virtual void ZetInfoBalk() {}                                                   // 17
    // May raise EOpenFout.
    virtual void LeesBestand() {}                                                   // 18
    virtual void SchrijfBestand() {}                                                // 19
    virtual void DrukSchermAf();                                                    // 20
    virtual void StartSubForm(Int32 Pagina);                                        // 21
    virtual void Verlaatsubform();                                                  // 22
    virtual void VolgendePagina();                                                  // 23
    virtual void VorigePagina();                                                    // 24
    virtual void BouwToc();                                                         // 25
    virtual void ZetTabRichting();                                                  // 26
    virtual void NaPaginaWissel() {}                                                // 27
    // The answer to a value label of a card box that asks to be bound (0x5A3): the bound variable.
    virtual Int32* KoppelDoosCalcLbl(TCalcLabel* /*Label*/, std::uint16_t /*ItemNr*/,   // 28
                                     TvalType /*Soort*/) {
        return nullptr;
    }
    virtual void ToetsF2() {}                                                       // 29
    virtual void ToetsF3() {}                                                       // 30
    virtual void ToetsF4() {}                                                       // 31
    virtual void ToetsF6() {}                                                       // 32
    virtual void ToetsF7() {}                                                       // 33
    virtual void ToetsF8();                                                         // 34
    virtual void ToetsF9() {}                                                       // 35
    virtual void ToetsF11() {}                                                      // 36
    virtual void VorigeInInhoud();                                                  // 37
    virtual void VolgendeInInhoud();                                                // 38
    virtual void NaarVorigeSubForm();                                               // 39
    virtual void NaarVolgendeSubForm();                                             // 40
    virtual void ToonOverzicht() {}                                                 // 41

    // ---- inherited operations it overrides
    QWidget* GeefKopParent() override;
    void RegistreerControls() override;
    void VerversOmgeving() override;
    void ZetOmgevingStatus() override;
    void HerstelStatus() override;
    void Terug() override;
    void keyDown(vq::KeyInfo& K) override;
    void keyUp(vq::KeyInfo& K) override;
    bool wndProc(vq::Message& M) override;

    // ---- other operations
    // Whether the current page may be left (the page-leave state machine on UpdateStatus).
    bool VerlaatPagOk();
    // -1 the first valid page, 2147483647 the last, -2 the current one, another value itself when valid;
    // else the first valid page; -1 when there is none.
    Int32 GeldigePagina(Int32 Verzoek);
    bool ToonGeldigePagina(Int32 Index);
    AnsiString HuidigePaginaNaam() const;
    Int32 PaginaAantal() const { return Paginas.count(); }
    Int32 PaginaIndex(const AnsiString& Naam) const { return Paginas.indexOf(Naam); }
    // A page of the notebook made after the screen (TVitNb::ZetPaginaBouwer) gets what the screen's other
    // controls got: the after-loading step, the year codes, the window's font size, colours and font, the
    // overwrite mode and the read-only state.
    void GeefPaginaDeStaat(QWidget* Pagina);
    Int32 SubFormIndex();
    void ZetPaginaOmschrijving(Int32 Index, const AnsiString& Tekst);
    // The note of a page; false when the page has none (or the index is no page).
    bool GeefPaginaNotitie(Int32 Index, rt::StringList*& Notitie) const;
    bool GeefPaginaNotitieOpNaam(const AnsiString& PaginaNaam, rt::StringList*& Notitie) const;
    // The note of the current page from these lines: lines without a character above blank take the note
    // away; a change marks the return modified.
    void ZetPaginaNotitie(const rt::StringList& Regels);
    // Shows the main form's note indicator on this screen when the current page has a note.
    void ToonNotitieKnop();
    // The page note of a page becomes this list (owned by the screen from here on); none takes it away.
    void ZetNotitieVanPagina(Int32 Index, std::unique_ptr<rt::StringList> Notitie);
    void ZetActieveTab();
    // Focuses the screen; when no control of it took the focus, the refocus step chooses one.
    void SetFocus();
    // Forgets a key held down (its release went to another window).
    void LaatToetsLos() { ingedrukt_ = 0; }
    TVitHoofdForm* HoofdForm() const;

    // An own input control of the screen got the focus (message 0x5A2); empty in the base.
    virtual void InvoerControlGefocust(QWidget* /*Control*/) {}
    // The close question of the main form reaches every screen.
    bool MagSluiten() { return closeQuery(); }

private:
    bool ToetsAfhandelen(vq::KeyInfo& K);
    void BlijfStaan();
    int ingedrukt_ = 0;  // the key held down, 0 for none
};

// Places a docked form at its host's rectangle: at 0,0 in the host's size when the host is its parent.
void DokInHouder(QWidget* Form, QWidget* Houder);

class TVitDlgForm;
// A dialog class: makes the dialog owned by Eigenaar (its window lies over the owner's window).
using TDlgKlasse = std::function<TVitDlgForm*(QWidget* Eigenaar)>;

// A dialog of the program: created at the screen centre in the main window's colours and font size, with
// the update cycle of its bound controls. Dialogs start each other in a chain (the main form, a dialog, its
// child dialog ...), each with at most one child; the chain is registered again at every activation, and
// the main form knows the outermost dialog as HuidigeDialoog. Every way out of a dialog first asks
// InvoerAkkoord. Escape closes it, F1 shows its help, F5 the calculator, Shift+F5 the diagnosis and
// Alt+F12 prints it.
class TVitDlgForm : public TVitBasisForm {
public:
    explicit TVitDlgForm(QWidget* Parent = nullptr);

    // ---- state, in declaration order
    // The dialog this one started and that is still open.
    QPointer<TVitDlgForm> KindDialoog;
    // Started modally.
    bool Modaal = false;
    // The form that started it: another dialog or the main form.
    QPointer<QWidget> Aanroeper;
    // Hides when the user returns to the dialog that started it.
    bool VerbergBijTerugkeer = true;
    // Set by the start operations.
    bool CorrectGestart = false;
    // The class library's parent colour: the dialog takes the main form's colour when activated.
    bool OuderKleur = true;

    void InitFormSoort() override { Zelfstandig = false; }
    // A change of a bound field: recalculated here when this is the active window, else passed down the
    // chain.
    void VerwerkWijziging() override;
    // Escape: closes the dialog when the field in use is accepted.
    void Terug() override;

    // Starts a dialog from this one and keeps it in the variable (reused when it holds one); false when
    // the field in use refuses or this dialog has a child already.
    bool Activeerdialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, bool Modaal);
    bool Activeerdialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, std::intptr_t Data, bool Modaal);
    // Creates a dialog owned by this one, runs it modally and destroys it; the variable is empty again
    // afterwards, also after an error. 0 when the field in use refuses or this dialog has a child already.
    int DoeModaleDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse);
    int DoeModaleDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, std::intptr_t Data);
    // Ends the edit of the field in use (a column grid, a combo box, a memo) as a form commits it; whether
    // its value was accepted (true without one).
    bool InvoerAkkoord();
    TVitHoofdForm* HoofdForm() const;
    // Whether this dialog and its children are all closed; children that closed are let go.
    bool KetenBeeindigd();

protected:
    void Construeer() override;
    void Afbouwen() override;
    void activate() override;
    void deactivate() override;
    void doShow() override;
    bool closeQuery() override;
    void keyDown(vq::KeyInfo& K) override;

private:
    // The activation's steps: the children closed from the top (false when one refuses), the chain
    // registered upward, optionally the class library's activation, and the rebuild.
    bool ActiveerKeten(bool Geerfd);
    bool KindToets(const vq::KeyInfo& K);
    bool wordtAfgebouwd_ = false;
    bool deactiveringBezig_ = false;
};

// The class of dialog T for the runners.
template <class T>
TDlgKlasse DlgKlasse() {
    return [](QWidget* Eigenaar) -> TVitDlgForm* { return CreeerForm<T>(Eigenaar).release(); };
}

// Runs a dialog modally for an owner that is no main form (a stand-alone screen): created owned by
// Eigenaar, marked as started, run and destroyed; the variable is empty again afterwards.
int DraaiModaleDialoog(QWidget* Eigenaar, TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, std::intptr_t Data);

// ---------------------------------------------------------------------------------------------------
// Registration of entry screens, the preferences record, the print settings the main form reaches.
// ---------------------------------------------------------------------------------------------------

// A screen class: makes the screen owned by (and placed on) the main form.
using TSubFormKlasse = std::function<TVitSubForm*(TVitHoofdForm& Eigenaar)>;
using TFormKlasse = std::function<vq::Form*(TVitHoofdForm& Eigenaar)>;

// The registration record of an entry screen.
struct TsfParamRec {
    QWidget* Container = nullptr;
    TSubFormKlasse Klasse;
};

// The preferences, in this order.
struct TVoorkeuren {
    Int32 PosX = 0;
    Int32 PosY = 0;
    Int32 Breedte = 0;
    Int32 Hoogte = 0;
    Int32 FormGrootte = 9;
    Int32 Hintpauze = 100;
    Int32 Afdrukwijze = 0;
    Int32 RSSProductserviceMode = 1;
    Int32 DisplayPathMode = 0;
    AnsiString WindowsState = "Normaal";  // at most 255 characters each
    AnsiString Kleur = "W";
    AnsiString Font = "Arial";
    bool Automatische_opslag = false;
    bool Hints = true;
    bool GebruikEenvoudigValutaSymbool = false;
    bool Overstrikemode = false;
    bool GebruikWord = false;
    bool MetPDF = true;
};

// The print-settings dialog, run through the main form's dialog runner; the print dialogs register it.
// Until then the settings are read and no dialog is shown.
struct TAfdrukInstellingenHooks {
    std::function<void(TVitHoofdForm& Hoofdform)> ToonAfdrukinstellingen;
};
void RegistreerAfdrukInstellingenHooks(TAfdrukInstellingenHooks Hooks);
const TAfdrukInstellingenHooks& AfdrukInstellingenHooks();

// ---------------------------------------------------------------------------------------------------
// Unit globals.
// ---------------------------------------------------------------------------------------------------

// The one main form: set at the start of BouwVit, cleared at the start of destruction.
inline TVitHoofdForm* VitHoofdform = nullptr;
// Full name of the open return without extension; empty when none is open.
inline AnsiString HuidigBestand;
// The storage area of this year's returns (Opslaggebied, with the other storage areas), and last year's
// folder (for the conversion).
inline AnsiString Dir_VorigJaar;
// The contents tree-view form's class; the product's tree-view unit sets it.
inline TFormKlasse TreeViewKlasse;
// The product's counter of working time in milliseconds; no counting while empty.
inline Int32* GebruiksTeller = nullptr;
// A return named on the command line is opened at start-up; cleared in migration-slave mode.
inline bool ParameterOpenen = true;
inline AnsiString NieuwsServer;
// The endpoints of the maker's service: the news feed's web address and the help desk's mail address. Reserved
// names until the office's own are known, so nothing is ever sent to a stranger's server.
inline AnsiString NieuwsFeedAdres = "https://nieuws.korvalin.example/feed.xml";
inline AnsiString HelpDeskAdres = "helpdesk@korvalin.example";
// The sending program's descriptive name.
inline AnsiString Quatrellon = "Korvalin Quatrellon";

// Test hook: runs in the save core after the check of the return's lock and folder and before the first write, so
// that a test can replace the folder just then (empty: nothing runs).
void ZetNaOpslagControleVoorTest(std::function<void()> Hook);

// The clock of the start-up trace and the measurements; tests set their own (empty: the system's).
void ZetHoofdFormKlok(std::function<rt::TDateTime()> Klok);
rt::TDateTime HoofdFormNu();
// The same clock in universal time (the working-time measurement); with a test's clock, that clock.
rt::TDateTime HoofdFormUtcNu();

// ---------------------------------------------------------------------------------------------------
// The main form.
// ---------------------------------------------------------------------------------------------------

class TVitHoofdForm : public TVitForm {
public:
    explicit TVitHoofdForm(QWidget* Parent = nullptr);
    ~TVitHoofdForm() override;

    // The class library's class name (the start-up trace names the actual main form's class).
    virtual AnsiString ClassName() const { return "TVitHoofdForm"; }

    // ---- state, in declaration order
    QPointer<QWidget> NotitieControl;
    QPointer<QWidget> PaginaStatusControl;
    // Raises "Inibestand nog niet gecreeerd" before CreateIniBestanden.
    TKorvalinINI& Inibestand() const;
    bool HeeftInibestand() const { return inibestand_ != nullptr; }
    rt::IniFile* NetwerkIni() const { return netwerkIni_.get(); }
    rt::StringList SubForms;          // name -> TVitSubForm* (not owned: the screens belong to the window)
    rt::StringList SubFormRegister;   // name -> TsfParamRec (owned)
    AnsiString NotitieBestandsNaam;
    // The notes file that opening refused for its size: a save never writes over it, so what it holds stays.
    AnsiString GeweigerdNotitieBestand;
    bool NotitiesInAangifte = false;
    bool DocumentModus = false;
    bool AndereExtensie = false;
    QPointer<TVitSubForm> HuidigeSubForm;
    QPointer<TVitDlgForm> HuidigeDialoog;
    char KleurSchema = ' ';
    char NormaalKleurSchema = 'G';
    bool AutomatischOpslaanAan = false;
    // Holds of the automatic save: while one is on (a long run that leaves the return half changed, such
    // as the partner-split search), the autosave message saves nothing.
    Int32 AutomatischOpslaanVastgehouden = 0;
    bool EenvoudigValutaSymbool = false;
    bool OverwriteMode = false;
    Int32 RSSModus = 0;
    QTimer* OpslaanTimer = nullptr;   // a Qt child of the window
    rt::TDateTime LaatsteMeting = 0;
    rt::TDateTime VorigeMeting = 0;
    bool ToetsGebruikt = false;
    rt::StringList ProductLijst;
    TTocList TocList;
    TTocList TocTerug;
    TTocList TocVooruit;
    rt::StringList Opstartresultaten;
    bool LogOpstart = true;
    rt::TDateTime LaatsteStapTijd = 0;
    AnsiString TocPad1, TocPad2, TocPad3, TocPad4, TocPad5;
    Int32 WachtendePagina = -1;
    QPointer<QWidget> LaatsteFocusControl;
    bool CorrectAfgesloten = true;
    // Another copy of the program ran on the same settings when this one started (a second log-on of the user,
    // a home folder shared by two machines): the "ended properly" flag it cleared is no sign of a crash, and
    // nothing of it is recovered or released.
    bool AnderExemplaarActief = false;
    // The copies that the user, asked at the start, said no longer run (their tags): they count no more, and a
    // lock one of them took is released after an improper end as one of a copy that ended.
    std::vector<AnsiString> BeeindigdeExemplaren;
    // Whether the copy of this tag has ended: found so on this machine, or so said by the user.
    bool ExemplaarBeeindigd(const AnsiString& Tag) const;
    // A running copy as the settings list it (setting "Lopende_exemplaren"): its tag, when it was entered.
    struct TLopendExemplaar {
        AnsiString Tag;
        long long Sinds = 0;    // seconds since 1970
        bool Onbekend = false;  // this machine cannot look at it
    };
    bool Afsluiten = false;
    AnsiString VorigBestand;
    // The previous run held VorigBestand read-only, without a lock of its own (setting "Huidig_AlleenLezen"):
    // a reopen after an improper end leaves the other user's lock and opens it read-only again.
    bool VorigAlleenLezen = false;
    // Set while such a reopen claims the return: the claim makes it read-only instead of asking.
    bool HeropenAlleenLezen = false;
    Int32 VorigDocumentID = 0;
    Int32 DocumentID = 0;
    bool FoutenDoorgeven = false;
    bool GeenMeldingen = false;
    bool Onbewaakt = false;
    // Several returns are handled in one run (series print, bulk conversion).
    bool SerieBezig = false;
    // Set while a migration run reads a return for its export: the run edits nothing, so the read claims
    // nothing that colleagues or the sibling program would meet claimed.
    bool MigratieLeest = false;
    bool AlleenLezen = false;
    AnsiString Toepassing;
    // Raises "DatabaseMode is nog niet geset!" before it was settled.
    bool GetDatabaseMode() const;
    void SetDatabaseMode(bool Waarde);
    // The document-id flag of the annual-accounts records: DatabaseMode, false before it was settled.
    bool DocumentIdVlag() const { return databaseModeGezet_ && databaseMode_; }
    TWarningList Waarschuwingen;
    TWarningList Notities;
    std::function<void()> OudeOnActivate;
    std::function<void()> OudeOnDeactivate;
    bool ActivatieActief = false;
    AnsiString InstellingenDirectory;
    bool RSSUit = false;
    rt::TDateTime LaatsteActivatie = 0;
    std::unique_ptr<TMigrationSlave> MigrationSlave;
    Int32 FormulierMinHoogte = 0;
    Int32 FormulierWijdte = 0;
    // The form width the font size gives the screen container (before the splitter is moved).
    static Int32 FormulierWijdteBij(Int32 Grootte);
    // The screen container's least height for the font size, as far as the window then still fits the work area
    // with its frame: at a desktop's larger scale the work area has fewer points than the font size asks for.
    Int32 FormulierMinHoogteBij(Int32 Grootte) const;
    Int32 NieuweFontGrootte = 0;
    AnsiString FontNaam;
    Int32 FontGrootte = 9;
    QPointer<vq::Form> TreeView;
    // The information bar, the page header and the action tool bar, found in BouwVit once their units
    // place them.
    QPointer<QWidget> InfoBalk;
    QPointer<QWidget> Header;
    QPointer<QWidget> ActieBalk;
    bool GebruikWord = false;
    bool MetPDF = false;
    Int32 Afdrukwijze = 0;
    bool BezigMetSchalen = false;
    QPointer<QWidget> FormulierContainer;
    QPointer<QWidget> TreeContainer;

    // ---- events, in declaration order (none is assigned here)
    std::function<void()> OnKleurSchema;
    std::function<void()> OnNaKleurSchema;
    std::function<void(Int32 Index)> OnTocGewijzigd;
    std::function<void(TTocList& TocList, Int32 SubFormNr)> OnSubFormGestart;
    std::function<void()> OnAktiveerTree;
    std::function<void(rt::StringList& RecenteBestanden)> OnBestandsMenu;
    std::function<void(Qt::WindowStates Toestand)> OnResizing;
    std::function<void()> OnPaginaGewijzigd;
    std::function<void()> OnNaOpbouw;
    std::function<void(bool AlleenLezen)> OnAlleenLezen;
    std::function<void()> OnTocStatus;
    std::function<void(Int32 A, Int32 B)> OnGebeurtenis;
    std::function<void()> OnNaRecenteBestanden;
    std::function<void(Int32 Status, const AnsiString& Tekst)> OnPaginaStatus;

    std::uint8_t BestandsStatus = 0;  // 0 locked (read-only attribute), 2 in use by another user
    // The return is ours and editable, but its file kept the read-only flag that reading it again to edit could not
    // lift (the file was unchangeable then): the return shows it as locked, the menu offers to unlock it, and the
    // next save lifts the flag first, through the folder held open, once it can. A lift, or a return cleared,
    // forgets it.
    bool AlleenLezenVlagGebleven = false;
    // Whether the return is locked by its file's read-only flag, in the one sense the caption and the menu go by:
    // read-only so, or ours with the flag still on its file.
    bool Vergrendeld() const { return (AlleenLezen && BestandsStatus == 0) || AlleenLezenVlagGebleven; }
    bool NetwerkIniSchrijfbaar = false;
    bool GeenTocMelding = false;
    Int32 HuidigeToc = -1;
    rt::StringList RecenteBestanden;
    rt::StringList NotitieSleutels;
    bool BezigMetVrijgeven = false;
    bool BezigMetHerlezen = false;
    // What a failed save of this return's changes leaves undone, as its caller said it (OpslaanEnVrijgeven): said
    // after the failure's reason. While it is set the changes belong to this return's own file: one taken over
    // by another user offers no other name, and save-as puts them under another name only when the user says so.
    // The save question says it once and lets the user go on without saving, since the save may never succeed
    // again. A save that succeeds or a return cleared forgets it.
    AnsiString OpslagGevolg;
    // The OpslagGevolg a failure message last said: the 5-minute save says it no more (it only logs its failure).
    AnsiString OpslagGevolgGezegd;
    // The refusal of a save (EOpslagGeweigerd) the 5-minute save last showed: it shows it once, as it stays so,
    // and only logs it after that. A save that succeeds or a return cleared forgets it.
    AnsiString OpslagWeigeringGezegd;
    AnsiString ProductTekst;
    // Shared with the news reader's worker; set at destruction.
    TRSSReader::StopVlag RSSStop;
    std::unique_ptr<TRSSReader> RSSLezer;
    QTimer* RSSTimer = nullptr;  // a Qt child of the window
    Int32 RSSTimerTag = 0;       // the mode of the news that waits for the timer

    // Other names of three of these flags.
    bool& AlleenLezenOpheffen = BezigMetHerlezen;     // true only while saved and read again
    bool& JaarstukkenAlleenLezen = BezigMetVrijgeven; // true only while saved and released

    // While a return of last year is read or converted.
    virtual bool BezigMetConversie() { return bezigMetConversie_; }
    virtual void ZetBezigMetConversie(bool Waarde) { bezigMetConversie_ = Waarde; }

    // ---- virtual operations, in slot order
    virtual void ZetAlleenLezen(bool Waarde);                                       // 1
    virtual bool GetAndereExtensie() { return AndereExtensie; }                     // 2
    virtual void SetAndereExtensie(bool Waarde) { AndereExtensie = Waarde; }        // 3
    virtual Int32 GeefNotitieSoort() { return 0; }                                  // 4
    virtual AnsiString GeefHuidigBestand() { return HuidigBestand; }                // 5
    virtual AnsiString PaginaWaarschuwingen(Int32 Kolom);                           // 6
    virtual AnsiString GeefPumCode();                                               // 7
    virtual void ZetDocumentID(Int32 Waarde) { DocumentID = Waarde; }               // 8
    virtual void ToonSubForm(const AnsiString& Naam);                               // 9
    virtual AnsiString GeefTocPad();                                                // 10
    virtual void VerwerkVoorkeuren(TVoorkeuren Voorkeuren);                         // 11
    virtual void VerwerkIniBestand();                                               // 12
    virtual bool BepaalDatabaseMode();                                              // 13
    virtual bool LeesHuidigePrinter();                                              // 14
    virtual void InitIniConst();                                                    // 15
    virtual void NaCreateIniBestanden() {}                                          // 16
    virtual void SchrijfCSIDL(const AnsiString& Bestand);                           // 17
    virtual AnsiString GeefInstellingenNaam();                                      // 18
    virtual void StartHetProgramma();                                               // 19
    virtual void RegistreerSubForms() {}                                            // 20
    virtual void GaNaarToc(Int32 Index);                                            // 21
    virtual void LaadWachtCursor();                                                 // 22
    virtual void InitInfoBalk() {}                                                  // 23
    virtual bool BestandsToegang(const AnsiString& /*Bestand*/) { return true; }    // 24
    virtual bool DocumentToegang(Int32 /*DocumentID*/) { return true; }             // 25
    virtual void OpenAllesEnRekenDoor();                                            // 26
    virtual bool AutoOpen(const AnsiString& Bestand, const AnsiString& SubForm,     // 27
                          const AnsiString& Pagina, Int32 Kenmerk);
    virtual bool ControleerEnClaim(const AnsiString& Bestand);                      // 28
    virtual bool ControleerEnClaimDocument(Int32 DocumentID);                       // 29
    virtual void BestandVrijgeven(const AnsiString& /*Bestand*/) {}                 // 30
    virtual void DocumentVrijgeven(Int32 /*DocumentID*/) {}                         // 31
    virtual void HeropenBestand(const AnsiString& Bestand);                         // 32
    virtual Int32 SchrijfDocument(Int32 DocumentID) = 0;                            // 33
    virtual TKorvalinINI& GeefGebruikersIni() { return Inibestand(); }             // 34
    // The notes file beside the return, only while the notes do not travel inside the return.
    virtual void SchrijfNotitiesBestand();                                          // 35
    virtual void OpenNotities();                                                    // 36
    virtual void VertaalVerwijzing(AnsiString& SchermNaam, AnsiString& PaginaNaam) = 0;  // 37
    virtual void NaKiesBestand() {}                                                 // 38
    virtual void ZetKleuren();                                                      // 39
    // Run from the autosave message; whether the return was saved.
    virtual bool AutomatischOpslaan();                                              // 40
    virtual void BouwVit();                                                         // 41
    virtual void Heractiveer();                                                     // 42
    virtual void DialoogGetoond(bool /*Modaal*/) {}                                 // 43
    virtual void ZetTocStatus();                                                    // 44
    virtual void ToonPaginaStatus(Int32 Kolom);                                     // 45
    virtual void MeldTocStatus();                                                   // 46
    virtual bool SchrijfMigratieXML(const AnsiString& Bestand, const AnsiString& Map, AnsiString& Reden,  // 47
                                    const AnsiString& Basisnaam) = 0;
    virtual bool MaakMigratieZip(TZipInfo& ZipInfo);                                // 48
    // The keyword filter of the product news.
    virtual AnsiString RSSProducten();                                              // 49
    virtual QWidget* GeefFormulierParent();                                         // 50
    virtual bool VulHelpDeskGegevens(rt::StringList& /*Lijst*/) { return true; }    // 51
    virtual AnsiString LockExtensie();                                              // 52
    virtual AnsiString GeefExtensie();                                              // 53
    virtual Int32 AantalBestanden();                                                // 54
    virtual bool LeesDocument(Int32 DocumentID) = 0;                                // 55
    virtual void ResetAlles();                                                      // 56
    virtual void ToonEersteSubForm();                                               // 57
    virtual void PasWijdteAan();                                                    // 58
    virtual bool ActiveerSubForm(const AnsiString& Naam, const AnsiString& PaginaNaam, Int32 Pagina);  // 59
    virtual bool StartDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, bool Modaal);       // 60
    virtual bool StartDialoogMetData(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse,              // 61
                                     std::intptr_t Data, bool Modaal);
    virtual bool ToonTocRec(TTocRec* TocRec);                                       // 62
    virtual void ToonTocRecOpNaam(const AnsiString& Tekst);                         // 63
    virtual Int32 VoegTocRecToe(TTocRec& TocRec, Int32 Index);                      // 64
    virtual void DialoogBeeindigd();                                                // 65
    virtual void KiesConversie() = 0;                                               // 66
    virtual void Bestandsbeheer() = 0;                                              // 67
    virtual bool ImporteerBestand() = 0;                                            // 68
    virtual void Calchoofdform() {}                                                 // 69
    virtual void VerzamelProductWaarschuwingen() {}                                 // 70
    virtual void BepaalWaarschuwingen();                                            // 71
    virtual void VoorzieVanNotities(const AnsiString& SubFormNaam);                 // 72
    // The note blocks as text records (tag 1), and back into NotitieSleutels.
    virtual void SchrijfNotitieSleutels(TVitIOStream& Stream);                      // 73
    virtual void LeesNotitieSleutels(TVitIOStream& Stream);                         // 74
    virtual void VolgendeSubForm();                                                 // 75
    virtual void VorigeSubForm();                                                   // 76
    virtual bool HeeftVolgendeSubForm();                                            // 77
    virtual bool HeeftVorigeSubForm();                                              // 78
    virtual bool KanOpslaan();                                                      // 79
    virtual bool BestandOpen();                                                     // 80
    virtual bool VraagOpslaan();                                                    // 81
    virtual void VulCaption();                                                      // 82
    virtual bool ControleerBestand(const AnsiString& Bestand);                      // 83
    virtual bool ControleerDocument(Int32 DocumentID) = 0;                          // 84
    virtual void OpenNetwerkIni(const AnsiString& Bestand);                         // 85
    virtual AnsiString LeesInstelling(const AnsiString& Sectie, const AnsiString& Sleutel,          // 86
                                      const AnsiString& Standaard);
    virtual bool SchrijfInstelling(const AnsiString& Sectie, const AnsiString& Sleutel,             // 87
                                   const AnsiString& Waarde);
    virtual bool SchrijfDirectory(const AnsiString& Sectie, const AnsiString& Sleutel, const AnsiString& Map);  // 88
    // The error log, newest first, in the results window.
    virtual void ToonFoutmeldingen();                                               // 89
    virtual void MeldGebeurtenis(Int32 A, Int32 B);                                 // 90
    virtual bool SluitBestand();                                                    // 91
    virtual bool KiesBestand();                                                     // 92
    virtual bool OpenBestand(const AnsiString& Bestand);                            // 93
    virtual bool OpenDocument(Int32 /*DocumentID*/) { return false; }               // 94
    virtual bool OpenRecentBestand(Int32 Index);                                    // 95
    virtual bool Opslaan();                                                         // 96
    virtual bool OpslaanAls();                                                      // 97
    virtual void SluitAf();                                                         // 98
    virtual void Converteren() { KiesConversie(); }                                 // 99
    virtual void Importeren(QObject* Sender);                                       // 100
    virtual bool KiesDirectory(AnsiString& Map, const AnsiString& Sleutel, const AnsiString& Titel);  // 101
    virtual void PrinterInstellen();                                                // 102
    virtual void Afdrukinstellingen();                                              // 103
    virtual void Knippen();                                                         // 104
    virtual void Kopieren();
    virtual void Plakken();
    virtual bool KanOngedaanMaken();
    virtual void OngedaanMaken();
    // F8: the note editor on the active screen's current page.
    virtual void BewerkPaginaNotitie();                                             // 105
    virtual bool GaNaarPad(const AnsiString& Pad);                                  // 106
    virtual void TocTerugGaan();                                                    // 107
    virtual void TocVooruitGaan();                                                  // 108
    virtual void Afdrukken();                                                       // 109
    virtual void Schermafdruk();                                                    // 110
    virtual void KiesLettertype();                                                  // 111
    virtual void VernieuwZoekopdracht() {}                                          // 112
    virtual void Rekenmachine();                                                    // 113
    virtual void ToonHelp();                                                        // 114
    // Whether this program holds the lock file of the return (the name with or without its extension):
    // only such a lock is ever released. The base claims no lock files.
    virtual bool HoudtLock(const AnsiString& /*Bestand*/) { return false; }
    // What stands between this program and a save of a return whose lock it holds, told in one look: nothing
    // (Eigen: our lock is in the folder it was made in and the return's name reaches that folder; so too when no
    // lock is held), another user took the return over (Overgenomen: our lock is gone from that folder or is
    // another file), or the name reaches another folder (MapVervangen: a link to another folder, a copy of it, our
    // lock included, or a share mounted again that numbers its files anew, while our lock is still ours in the
    // folder held). The base holds no locks.
    enum class TLockStand { Eigen, Overgenomen, MapVervangen };
    virtual TLockStand LockStand(const AnsiString& /*Bestand*/) { return TLockStand::Eigen; }
    // Whether the return's changes are no longer this program's to save under its name: taken over, or its name
    // reaches another folder.
    bool LockOvergenomen(const AnsiString& Bestand) { return LockStand(Bestand) != TLockStand::Eigen; }
    // Whether the return's name reaches another folder than the one its lock was made in: what is saved under
    // that name would land elsewhere.
    bool MapVervangen(const AnsiString& Bestand) { return LockStand(Bestand) == TLockStand::MapVervangen; }
    // The folder held open since the return was opened (the folder its lock was made in), which a save of the
    // return checks and then writes into; nullptr when none is held (the base holds no locks).
    virtual const rt::files::Folder* GehoudenMap(const AnsiString& /*Bestand*/) { return nullptr; }

    // ---- start-up
    // Appends a trace line; the line before it gets the milliseconds its step took (never raises).
    void LogOpstartStap(const AnsiString& Tekst);
    // Opens the return named on the command line; whether one was opened.
    bool OpenDocumentViaParameter();
    void CreateMigrationSlave();
    // The slave exists and is active.
    bool IsMigrationSlave() const;
    // The news switched off for the rest of the run (migration-slave mode).
    void NieuwsUit();

    // ---- application activation, automatic open, autosave and news
    // The application's activation and deactivation: the handlers found at construction run first (an
    // error of theirs is shown and the check goes on); at most every 10 seconds the automatic open.
    void OnApplicationActivate();
    void OnApplicationDeActivate();
    // The automatic open of a return handed over by another program: true when one was handled (or a
    // modal window is open).
    bool CheckAutoOpenBestand();
    // Reads and removes the request of another program; true when it is younger than 60 seconds.
    bool ReadNewAangifteUitINI(AnsiString& Bestand, AnsiString& SubForm, Int32& Kenmerk, AnsiString& Pagina);
    // Restores, raises and activates the main window (a desktop may refuse it the focus).
    void BrengNaarVoren();
    // The working time since the last measurement, when a key was pressed in it, added to the counter.
    void MeetGebruik();
    // A news download: at once (not Stil), or at start-up as the preference allows.
    void ShowRSSProductService(Int32 Modus, bool Stil);
    void ShowRSSProductServicePlus(Int32 Modus, bool Stil, const AnsiString& Productnaam);
    // The news reader's report (title, mode), on the window's thread.
    void NieuwsOntvangen(const AnsiString& Titel, Int32 Modus);
    // A tick of the news timer: the news window once no modal window is open.
    void OnRSSTimer();

    // ---- help-desk mail and the error log
    // Composes the help-desk mail and hands it to the desktop's mail program; true when it was started.
    bool MailHelpDesk(const rt::StringList* ExtraRegels = nullptr);
    // Appends the error log, newest entry first, to Lijst (nothing without a log file).
    void VerzamelFoutmeldingen(rt::StringList& Lijst);

    // ---- page notes and page marks
    void SchrijfNotities(TVitIOStream& Stream);
    // Reads the page-mark records at the read position; raises the stream's size error for a mark record
    // of another size.
    bool LeesNotities(TVitIOStream& Stream);
    bool HeeftPaginaNotities();
    // Every page note in the order of the screens and pages, with its heading; the lines are a copy.
    void VoorAllePaginaNotities(const std::function<void(const AnsiString& Kop, rt::StringList& Regels)>& Bezoeker);
    // The first page mark of a contents record.
    bool ZoekNotitieOpToc(Int32 TocIndex, Int32& Soort, AnsiString& Tekst);
    bool ZoekNotitie(const AnsiString& SubFormNaam, const AnsiString& PaginaNaam, AnsiString& Tekst, Int32& Soort);
    // The page mark of the current contents record: the old ones go, one of this kind comes (kind 0: none).
    void ZetNotitie(Int32 Soort, const AnsiString& Tekst);
    Int32 TocIndexVanPagina(const AnsiString& SubFormNaam, const AnsiString& PaginaNaam);
    bool PaginaVanTocIndex(Int32 TocIndex, AnsiString& SubFormNaam, AnsiString& PaginaNaam);
    // The notes file of the open return.
    AnsiString NotitieBestand();
    // The marking mode: page marks were read, so the note editor shows them.
    bool MarkeringModus = false;
    // The document letter of the notes file's name.
    char NotitieLetter = 'A';

    // ---- entry screens
    void RegistreerSubForm(const AnsiString& Naam, TSubFormKlasse Klasse);
    Int32 CreateSubForm(const AnsiString& Naam);
    TVitSubForm* ZoekSubForm(const AnsiString& Naam) const;
    void CreateTabSet();
    // The first contents record, from the start of the list, whose key contains the text (case-sensitive).
    bool ZoekTocRecOpSleutel(const AnsiString& Tekst, Int32& Index) const;
    void PasSubFormGrootteAan();
    // Every created screen that is not read-only writes its part, in creation order, after the notes file.
    void SchrijfSubForms();
    // Every created screen reads its part, in creation order; then the notes file is read and bound.
    void LeesSubForms();
    void VerversSubForm(bool MetFocus);
    TVitSubForm* GeefSubForm(Int32 Index) const { return SubForms.objectAs<TVitSubForm>(Index); }
    // The actions "Volgende" and "Vorige": a later (earlier) screen, or a later (earlier) valid page.
    bool KanNaarVolgende();
    bool KanNaarVorige();
    // Shows that page of the active screen; while a dialog of the runner is up the page waits for its end.
    void ZetPagina(Int32 Pagina);
    // The active screen's current page, -1 without one.
    Int32 HuidigePagina();

    // ---- the table of contents
    bool ZoekTocRec(Int32 SubForm, Int32 Pagina, Int32 Onderdeel, Int32& Index);
    // The first record whose display text contains the text, case-sensitively.
    bool ZoekTocRecOpTekst(const AnsiString& Tekst, Int32& Index) const;
    // Makes the record of the active screen's page and part the current one: breadcrumb, tab, history.
    void VolgToc();
    void ToonTocNr(Int32 Index);
    void KopieerNotities(TWarningList& Lijst);
    bool ZoekPaginaNotitie(const AnsiString& SubFormNaam, const AnsiString& PaginaNaam, rt::StringList*& Notitie);
    // Clears and destroys every page note of every screen, then the stored note keys.
    void WisPaginaNotities();
    // Hands the screen and page lines of every stored note group to VertaalVerwijzing.
    void ConverteerNotities();
    // The text of the current page's note, and whether there is one.
    void NotitieHint(AnsiString& Hint, bool& Tonen);
    // Warnings, notes and statuses of the return for the page the screen shows (BepaalWaarschuwingen does
    // this for the active screen; every update cycle of a screen for itself).
    void VerzamelWaarschuwingen(TVitSubForm* Scherm);

    // ---- the dialog runner
    // Creates the dialog owned by this form, runs it modally and destroys it: the variable is empty again
    // afterwards, also after an error (which passes on). 0 when the active page may not be left.
    int DoeModaleDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse);
    int DoeModaleDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, std::intptr_t Data);
    // A dialog became active (the outermost of its chain), or its chain ended (none).
    void ZetHuidigeDialoog(TVitDlgForm* Dialoog);

    // ---- opening, saving and closing a return
    bool Leesgegevens(const AnsiString& Bestand);
    // The return read again to be edited (OpslaanEnHerlezen, with BezigMetHerlezen set): it stays as it stands, its
    // data and changes with it, until it is found in the folder it was opened from and claimed again; false when it
    // is not (said, or with the reason in Reden), or when the reading itself failed (said; the return is closed).
    bool Herlees(const AnsiString& Bestand, AnsiString& Reden);
    // The save core (also the autosave's): recalculates, then every screen writes its part. Raises.
    void SchrijfGegevens();
    // Set while another return is joined into the open one: no lock is claimed or released and the save
    // question is not asked.
    bool JoinModus() const { return joinModus_; }
    void ZetJoinModus(bool Waarde) { joinModus_ = Waarde; }
    // The working-time measurement that the save question books; the autosave unit fills it in.
    std::function<void()> MeetGebruikHook;
    AnsiString ZonderAangifteExtensie(const AnsiString& Naam);
    // The file of the return named with or without its extension: the name with the return extension, or,
    // where no such file is on disk, the file beside it whose extension is the return extension in other
    // letters ("jansen.a21a", as a folder copied from Windows may hold it).
    AnsiString AangifteBestandVan(const AnsiString& Naam);
    // The return's full file name with extension, empty when none is open.
    AnsiString AangifteBestand();
    // The open return is this file: HuidigBestand becomes its name without extension, and the letters of its
    // extension are kept for the reads and saves.
    void ZetAangifteBestand(const AnsiString& Bestand);

    // ---- settings (network file first)
    bool InstellingBestaat(const AnsiString& Sectie, const AnsiString& Sleutel);
    Int32 LeesInstellingInt(const AnsiString& Sectie, const AnsiString& Sleutel, Int32 Standaard);
    bool SchrijfInstellingInt(const AnsiString& Sectie, const AnsiString& Sleutel, Int32 Getal);
    bool SchrijfInstellingBool(const AnsiString& Sectie, const AnsiString& Sleutel, bool Waarde);
    AnsiString LeesDirectory(const AnsiString& Sectie, const AnsiString& Sleutel, const AnsiString& Standaard);
    // The program's own settings section (held by the settings object).
    AnsiString Sectie() const;
    // A settings write that failed: the error that names the settings file, with the cause when it is known. Said
    // once: after it the settings object only logs the writes it fails.
    void MeldSchrijfFout(const AnsiString& Oorzaak = {});
    AnsiString InstellingenDir() const;
    void ZetInstellingenDir(const AnsiString& Map);

    // ---- the migration run (command 1020 of the migration tool)
    bool MaakMigratieBestand(const AnsiString& ZipNaam, const AnsiString& Lijst, AnsiString& Resultaat,
                             std::uint16_t& Voortgang, std::uint8_t& Annuleren);
    // Packs the files into Map + ZipNaam with the password and deletes them; false with the reason.
    bool ZipMigratieBestanden(const std::vector<AnsiString>& Bestanden, const AnsiString& Wachtwoord,
                              const AnsiString& Map, const AnsiString& ZipNaam, AnsiString& Melding);

    // ---- the open return's state
    // Saves, releases and locks the return; false when it was not saved (the failure shown once, with Gevolg
    // after its reason: what the failed save leaves undone), or is read-only.
    bool OpslaanEnVrijgeven(const AnsiString& Gevolg = {});
    // Saves the changes and reads the return again to edit it; false when the save refused or failed (said, nothing
    // read again), the return could not be claimed again (said; it stays open as it stood, its changes with it), the
    // reading itself failed (said; the return is closed) or left it read-only (another user holds it). Gelezen, when
    // given, tells whether the return was read again (its data are then the file's).
    bool OpslaanEnHerlezen(bool* Gelezen = nullptr);

    // ---- preferences with side effects (each does nothing when the value is unchanged)
    void ZetEenvoudigValutaSymbool(bool Waarde);
    void SetOverwriteMode(bool Waarde);
    void SetRSSModus(Int32 Waarde) { RSSModus = Waarde; }
    void SetAutomatischOpslaan(bool Waarde) { AutomatischOpslaanAan = Waarde; }
    void SetGebruikWord(bool Waarde) { GebruikWord = Waarde; }
    void SetAfdrukwijze(Int32 Waarde) { Afdrukwijze = Waarde; }
    void SetHints(bool Waarde);
    bool GetHints() const { return showHint_; }
    void SetMetPDF(bool Waarde);
    bool GetMetPDF() const { return MetPDF; }

    // ---- colours and fonts
    void ZetKleurSchema(char Letter);
    // The window font becomes the face at FontGrootte; every screen and the window get colours and font.
    void PasFontToe(const AnsiString& Naam);
    const AnsiString& VensterFontNaam() const { return vensterFontNaam_; }
    void VerwerkFont(const TVoorkeuren& Voorkeuren);

    // ---- settings at start-up
    void CreateIniBestanden();
    void SetHelpBestand();
    AnsiString BepaalHelpbestand();
    bool KiesHelpDir(AnsiString& Map);
    void SelecteerPrinter(const AnsiString& Naam);
    AnsiString GeefHuidigePrinter();
    void SetOpslagPrinter();
    // The storage-area chooser under the name the print dialogs use: KiesDirectory.
    bool KiesOpslaggebied(AnsiString& Map, const AnsiString& Sleutel, const AnsiString& Titel) {
        return KiesDirectory(Map, Sleutel, Titel);
    }
    void HaalPersoonlijkeInstellingen();
    void StandaardVoorkeuren(TVoorkeuren& Voorkeuren);
    void LeesVoorkeuren(const rt::IniFile& Ini, const AnsiString& Sectie, TVoorkeuren& Voorkeuren);
    bool SchrijfVoorkeuren(rt::IniFile& Ini, const AnsiString& Sectie, const TVoorkeuren& Voorkeuren);
    void ZetVoorkeuren(const TVoorkeuren& Voorkeuren);
    const TVoorkeuren& Voorkeuren() const { return voorkeuren_; }
    void BestandenlijstClick() { Bestandsbeheer(); }

    // ---- recent files
    void HaalBestandsNamen();
    void SchrijfBestandsNamen();
    void RegistreerHuidigBestand();
    void WijzigBestandsMenu();

    bool wndProc(vq::Message& m) override;
    void VerwerkWijziging() override;
    void Afbouwen() override;

    // The hooks objects through which the lower layers reach this form.
    THoofdFormJaarstukHooks& JaarstukHooksObject() const { return *jaarstukHooks_; }
    THoofdFormNotitieHooks& NotitieHooksObject() const { return *notitieHooks_; }

protected:
    void Construeer() override;
    void activate() override;
    void deactivate() override;
    void keyDown(vq::KeyInfo& K) override;
    void keyPress(char& Key) override;
    void keyUp(vq::KeyInfo& K) override;
    bool closeQuery() override;
    bool event(QEvent* E) override;
    void showEvent(QShowEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void changeEvent(QEvent* E) override;
    void closeEvent(QCloseEvent* E) override;
    bool eventFilter(QObject* O, QEvent* E) override;

private:
    void StartOpbouw();
    void RegistreerBijLagen();
    void MeldAfBijLagen();
    void BepaalMinimumBreedte();
    void SysteemKleurenGewijzigd();
    // The running copies of the program on these settings (setting "Lopende_exemplaren"): this one is added at
    // the start, whether another still runs is the answer; at the end it is taken out, and whether it was the
    // last is the answer. Copies that ended without taking themselves out, and entries that are no tag, are left
    // out on the way; so are copies this machine cannot look at once the user said they no longer run (asked at
    // the start) or once they are older than the bound.
    bool MeldExemplaarAan();
    bool MeldExemplaarAf();
    // The copies that still count, but for the one given.
    std::vector<TLopendExemplaar> TellendeExemplaren(const AnsiString& Eigen);
    bool KiesEnLees(const AnsiString& OudAangiftebestand, Int32 OudDocumentID, bool OudDatabaseMode,
                    bool OudZonderLock);
    // Holds the autosave while a modal dialog of the runner is open; at the end of the last one a save that
    // fell due meanwhile is posted.
    class TRunnerDialoog {
    public:
        explicit TRunnerDialoog(TVitHoofdForm& H);
        ~TRunnerDialoog();
        TRunnerDialoog(const TRunnerDialoog&) = delete;
        TRunnerDialoog& operator=(const TRunnerDialoog&) = delete;

    private:
        QPointer<TVitHoofdForm> h_;
    };
    void RegistreerSchermStijl();
    bool LinkerKlik(QObject* O);

    std::unique_ptr<TKorvalinINI> inibestand_;
    std::unique_ptr<rt::IniFile> netwerkIni_;
    bool databaseMode_ = false;
    bool databaseModeGezet_ = false;
    bool bezigMetConversie_ = false;
    bool showHint_ = true;
    AnsiString vensterFontNaam_ = "Arial";
    TVoorkeuren voorkeuren_;
    std::unique_ptr<THoofdFormJaarstukHooks> jaarstukHooks_;
    std::unique_ptr<THoofdFormNotitieHooks> notitieHooks_;
    bool afgebouwd_ = false;
    bool geregistreerd_ = false;
    bool joinModus_ = false;
    // The extension of the open return's file as its name spells it, where that is the return extension in
    // other letters, and the name without extension it belongs to: the return is read and saved under the
    // name it has. Another name in HuidigBestand has the return extension itself.
    AnsiString eigenExtensie_;
    AnsiString eigenExtensieVan_;
    // The folder the open return (the name without extension in geopendeMapVan_) was opened from, held open: also a
    // return held read-only, whose folder no lock of ours holds, is read again to be edited only from that very
    // folder, never from a copy put in its place since.
    std::unique_ptr<rt::files::Folder> geopendeMap_;
    AnsiString geopendeMapVan_;
    // The last steps of an open, once the return is checked and claimed: its name, its folder held, the read of
    // every screen's part; an error closes the return.
    bool LeesAangifteIn(const AnsiString& Aangiftebestand, const AnsiString& Naam);
    // The folder of the return file, opened now and held for the return Naam.
    void HoudGeopendeMap(const AnsiString& Aangiftebestand, const AnsiString& Naam);
    Int32 runnerDialogen_ = 0;        // modal dialogs of the runner that are open
    bool opslaanUitgesteld_ = false;  // an autosave fell due while one was open
    quint64 laatsteDruk_ = 0;
    QPointF laatsteDrukPlek_;
};

// ---------------------------------------------------------------------------------------------------
// Stand-alone routines: they work with or without a main form.
// ---------------------------------------------------------------------------------------------------

// Colours and fonts.
// The size at which ten digits in the face are as wide as in Arial (or Courier New) at the size asked.
Int32 CalcFontSize(Int32 Grootte, const AnsiString& FontNaam);
Int32 FontGrootteVoor(Int32 Grootte, const AnsiString& FontNaam);
Int32 CourierGrootteVoor(Int32 Grootte);
// Forgets both caches (the cached name is cleared at program end).
void WisFontCaches();
// Fills the colour table for a scheme letter and a read-only reason; false (table unchanged) for a letter
// that names no scheme.
bool VulKleurTabel(char Schema, std::uint8_t BestandsStatus, bool VolledigPalet);
// The grid's colours and fonts of the scheme.
class TKolomGrid;
void PasGridToe(TKolomGrid& Grid, Int32 Grootte, const AnsiString& FontNaam);

// The network settings file: the main form's when it has one open on that name, else a new object.
class NetwerkIniRef {
public:
    NetwerkIniRef() = default;
    explicit NetwerkIniRef(rt::IniFile* geleend) : ini_(geleend) {}
    explicit NetwerkIniRef(std::unique_ptr<rt::IniFile> eigen) : eigen_(std::move(eigen)), ini_(eigen_.get()) {}
    rt::IniFile* get() const { return ini_; }
    rt::IniFile* operator->() const { return ini_; }
    explicit operator bool() const { return ini_ != nullptr; }
    bool IsEigen() const { return eigen_ != nullptr; }
    void reset() {
        eigen_.reset();
        ini_ = nullptr;
    }

private:
    std::unique_ptr<rt::IniFile> eigen_;
    rt::IniFile* ini_ = nullptr;
};
NetwerkIniRef GeefNetwerkIni();
void VrijgevenNetwerkIni(NetwerkIniRef& Ini);
void ControleerKorvalinNetWerkINI(const AnsiString& Bestand, bool& Bestaat, bool& Schrijfbaar);

// Folders and names.
// Where the storage areas go by default: "Korvalin/2021/" in the documents folder, or in the home folder when the
// documents folder has a name the program cannot hold (StandaardInstellingenInThuismap); empty without either.
AnsiString StandaardInstellingenDir();
bool StandaardInstellingenInThuismap();
bool ControleerBestandsnaam(const AnsiString& Naam);
bool BevatTekens(const AnsiString& Tekst);
// The product's display name without its leading maker's name ("Korvalin " or "Halvert Desktop ").
AnsiString ProductNaamZonderMaker(const AnsiString& Naam);

// The information bar's message, when there is a main form with an information bar.
void ZetInfoMelding(const AnsiString& Tekst);
// The information bar's special text, the same way.
void ZetInfoSpeciaal(const AnsiString& Tekst);
// The factor that fits an image on 80% of the page, times the square root of Percentage / 100.
long double PrintSchaal(Int32 PaginaWijdte, Int32 PaginaHoogte, Int32 BeeldWijdte, Int32 Percentage,
                        Int32 BeeldHoogte);
// Prints the image at its size times Factor (each rounded toward zero) at X, Y on the page being painted; a
// coordinate of -1 centres the image that way. Raises "Fout bij Afdrukken" when the printing call fails.
void PrintBitmap(QPainter& Pagina, const QImage& Bitmap, Int32 X, Int32 Y, long double Factor);

// The help folder's map of help context numbers to pages.
inline constexpr const char* HelpContextBestand = "helpcontexten.txt";
