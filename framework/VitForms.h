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
#include <atomic>
#include <functional>
#include <memory>

#include "foundation/KorvalinIni.h"
#include "foundation/Waarschuwingen.h"
#include "foundation/ui/VitForm.h"
#include "framework/Kleurtabel.h"
#include "framework/MigrationSlave.h"
#include "framework/RSSReader.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/StringList.h"

class QImage;
class QPainter;
class QTimer;
class TVitIOStream;
class TVitHoofdForm;
class THoofdFormJaarstukHooks;
class THoofdFormNotitieHooks;

// ---------------------------------------------------------------------------------------------------
// The form bases the main form works with. The entry-screen base and the dialog base build on these;
// here they hold only what the main form calls.
// ---------------------------------------------------------------------------------------------------

// A form that lives inside another control of the current form: never the current form itself.
class TVitChildForm : public TVitBasisForm {
public:
    using TVitBasisForm::TVitBasisForm;
    void InitFormSoort() override { Zelfstandig = false; }
};

// An entry screen, docked in the main window.
class TVitSubForm : public TVitChildForm {
public:
    using TVitChildForm::TVitChildForm;

    bool AlleenLezen = false;
    // Read-only state of the screen's entry controls; the active screen switches the colour scheme.
    virtual void ZetAlleenLezen(bool Waarde);
    virtual bool IsAlleenLezen() { return AlleenLezen; }
    // An own input control of the screen got the focus (message 0x5A2); empty in the base.
    virtual void InvoerControlGefocust(QWidget* /*Control*/) {}
    // The close question of the main form reaches every screen.
    bool MagSluiten() { return closeQuery(); }
};

// A dialog of the program.
class TVitDlgForm : public TVitBasisForm {
public:
    using TVitBasisForm::TVitBasisForm;
    void InitFormSoort() override { Zelfstandig = false; }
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

// ---------------------------------------------------------------------------------------------------
// Registration of entry screens, the preferences record, the print settings the main form reaches.
// ---------------------------------------------------------------------------------------------------

// A screen class: makes the screen owned by (and placed on) the main form.
using TSubFormKlasse = std::function<TVitSubForm*(TVitHoofdForm& Eigenaar)>;
using TFormKlasse = std::function<vq::Form*(TVitHoofdForm& Eigenaar)>;
using TDlgKlasse = std::function<TVitDlgForm*(QWidget* Eigenaar)>;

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
// The storage area of this year's returns, and last year's folder (for the conversion).
inline AnsiString Opslaggebied;
inline AnsiString Dir_VorigJaar;
// The contents tree-view form's class; the product's tree-view unit sets it.
inline TFormKlasse TreeViewKlasse;
// The product's counter of working time in milliseconds; no counting while empty.
inline Int32* GebruiksTeller = nullptr;
// A return named on the command line is opened at start-up; cleared in migration-slave mode.
inline bool ParameterOpenen = true;
inline AnsiString NieuwsServer;

// The clock of the start-up trace and the measurements; tests set their own (empty: the system's).
void ZetHoofdFormKlok(std::function<rt::TDateTime()> Klok);
rt::TDateTime HoofdFormNu();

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
    bool NotitiesInAangifte = false;
    bool DocumentModus = false;
    bool AndereExtensie = false;
    QPointer<TVitSubForm> HuidigeSubForm;
    QPointer<TVitDlgForm> HuidigeDialoog;
    char KleurSchema = ' ';
    char NormaalKleurSchema = 'G';
    bool AutomatischOpslaanAan = false;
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
    bool Afsluiten = false;
    AnsiString VorigBestand;
    Int32 VorigDocumentID = 0;
    Int32 DocumentID = 0;
    bool FoutenDoorgeven = false;
    bool GeenMeldingen = false;
    bool Onbewaakt = false;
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
    bool NetwerkIniSchrijfbaar = false;
    bool GeenTocMelding = false;
    Int32 HuidigeToc = -1;
    rt::StringList RecenteBestanden;
    rt::StringList NotitieSleutels;
    bool BezigMetVrijgeven = false;
    bool BezigMetHerlezen = false;
    AnsiString ProductTekst;
    // Shared with the news reader's worker; set at destruction.
    TRSSReader::StopVlag RSSStop;
    std::unique_ptr<TRSSReader> RSSLezer;
    QTimer* RSSTimer = nullptr;  // a Qt child of the window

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
    virtual void SchrijfNotitiesBestand() {}                                        // 35
    virtual void OpenNotities() {}                                                  // 36
    virtual void VertaalVerwijzing(AnsiString& SchermNaam, AnsiString& PaginaNaam) = 0;  // 37
    virtual void NaKiesBestand() {}                                                 // 38
    virtual void ZetKleuren();                                                      // 39
    virtual void AutomatischOpslaan() {}                                            // 40
    virtual void BouwVit();                                                         // 41
    virtual void Heractiveer() {}                                                   // 42
    virtual void DialoogGetoond(bool /*Modaal*/) {}                                 // 43
    virtual void ZetTocStatus() {}                                                  // 44
    virtual void ToonPaginaStatus(Int32 /*Kolom*/) {}                               // 45
    virtual void MeldTocStatus();                                                   // 46
    virtual bool SchrijfMigratieXML(const AnsiString& Bestand, const AnsiString& Map, AnsiString& Reden,  // 47
                                    const AnsiString& Basisnaam) = 0;
    virtual bool MaakMigratieZip(const AnsiString& ZipInfo);                        // 48
    virtual AnsiString RSSProducten() { return {}; }                                // 49
    virtual QWidget* GeefFormulierParent();                                         // 50
    virtual bool VulHelpDeskGegevens(rt::StringList& /*Lijst*/) { return true; }    // 51
    virtual AnsiString LockExtensie();                                              // 52
    virtual AnsiString GeefExtensie();                                              // 53
    virtual Int32 AantalBestanden();                                                // 54
    virtual bool LeesDocument(Int32 DocumentID) = 0;                                // 55
    virtual void ResetAlles();                                                      // 56
    virtual void ToonEersteSubForm() {}                                             // 57
    virtual void PasWijdteAan();                                                    // 58
    virtual bool ActiveerSubForm(const AnsiString& Naam, const AnsiString& PaginaNaam, Int32 Pagina);  // 59
    virtual Int32 StartDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, bool Modaal);      // 60
    virtual Int32 StartDialoogMetData(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse,             // 61
                                      std::intptr_t Data, bool Modaal);
    virtual bool ToonTocRec(TTocRec* TocRec);                                       // 62
    virtual void ToonTocRecOpNaam(const AnsiString& Tekst);                         // 63
    virtual Int32 VoegTocRecToe(TTocRec& TocRec, Int32 Index);                      // 64
    virtual void DialoogBeeindigd() {}                                              // 65
    virtual void KiesConversie() = 0;                                               // 66
    virtual void Bestandsbeheer() = 0;                                              // 67
    virtual bool ImporteerBestand() = 0;                                            // 68
    virtual void Calchoofdform() {}                                                 // 69
    virtual void VerzamelProductWaarschuwingen() {}                                 // 70
    virtual void BepaalWaarschuwingen() {}                                          // 71
    virtual void VoorzieVanNotities(const AnsiString& /*SubForm*/) {}               // 72
    virtual void SchrijfNotitieSleutels(TVitIOStream& /*Stream*/) {}                // 73
    virtual void LeesNotitieSleutels(TVitIOStream& /*Stream*/) {}                   // 74
    virtual void VolgendeSubForm() {}                                               // 75
    virtual void VorigeSubForm() {}                                                 // 76
    virtual bool HeeftVolgendeSubForm() { return false; }                           // 77
    virtual bool HeeftVorigeSubForm() { return false; }                             // 78
    virtual bool KanOpslaan();                                                      // 79
    virtual bool BestandOpen();                                                     // 80
    virtual bool VraagOpslaan() { return true; }                                    // 81
    virtual void VulCaption();                                                      // 82
    virtual bool ControleerBestand(const AnsiString& Bestand);                      // 83
    virtual bool ControleerDocument(Int32 DocumentID) = 0;                          // 84
    virtual void OpenNetwerkIni(const AnsiString& Bestand);                         // 85
    virtual AnsiString LeesInstelling(const AnsiString& Sectie, const AnsiString& Sleutel,          // 86
                                      const AnsiString& Standaard);
    virtual bool SchrijfInstelling(const AnsiString& Sectie, const AnsiString& Sleutel,             // 87
                                   const AnsiString& Waarde);
    virtual bool SchrijfDirectory(const AnsiString& Sectie, const AnsiString& Sleutel, const AnsiString& Map);  // 88
    virtual void ToonFoutmeldingen() {}                                             // 89
    virtual void MeldGebeurtenis(Int32 A, Int32 B);                                 // 90
    virtual bool SluitBestand() { return false; }                                   // 91
    virtual bool KiesBestand() { return false; }                                    // 92
    virtual bool OpenBestand(const AnsiString& Bestand);                            // 93
    virtual bool OpenDocument(Int32 /*DocumentID*/) { return false; }               // 94
    virtual bool OpenRecentBestand(Int32 Index);                                    // 95
    virtual bool Opslaan() { return false; }                                        // 96
    virtual bool OpslaanAls() { return false; }                                     // 97
    virtual void SluitAf();                                                         // 98
    virtual void Converteren() { KiesConversie(); }                                 // 99
    virtual void Importeren(QObject* /*Sender*/) {}                                 // 100
    virtual bool KiesDirectory(AnsiString& Map, const AnsiString& Sleutel, const AnsiString& Titel);  // 101
    virtual void PrinterInstellen();                                                // 102
    virtual void Afdrukinstellingen();                                              // 103
    virtual void Knippen();                                                         // 104
    virtual void Kopieren();
    virtual void Plakken();
    virtual bool KanOngedaanMaken();
    virtual void OngedaanMaken();
    virtual void BewerkPaginaNotitie() {}                                           // 105
    virtual bool GaNaarPad(const AnsiString& /*Pad*/) { return false; }             // 106
    virtual void TocTerugGaan() {}                                                  // 107
    virtual void TocVooruitGaan() {}                                                // 108
    virtual void Afdrukken() {}                                                     // 109
    virtual void Schermafdruk();                                                    // 110
    virtual void KiesLettertype();                                                  // 111
    virtual void VernieuwZoekopdracht() {}                                          // 112
    virtual void Rekenmachine();                                                    // 113
    virtual void ToonHelp();                                                        // 114

    // ---- start-up
    // Appends a trace line; the line before it gets the milliseconds its step took (never raises).
    void LogOpstartStap(const AnsiString& Tekst);
    // Opens the return named on the command line; whether one was opened.
    bool OpenDocumentViaParameter();
    void CreateMigrationSlave();
    // The automatic open of a return handed over by another program; false when none was opened.
    bool CheckAutoOpenBestand() { return false; }
    void ShowRSSProductServicePlus(Int32 /*Modus*/, bool /*Stil*/, const AnsiString& /*Product*/) {}
    // The news reader's report (title, mode).
    void RSSNieuws(const AnsiString& /*Titel*/, Int32 /*Modus*/) {}
    // The application's activation and deactivation: the handlers found at construction run.
    void OnApplicationActivate();
    void OnApplicationDeActivate();

    // ---- entry screens
    void RegistreerSubForm(const AnsiString& Naam, TSubFormKlasse Klasse);
    Int32 CreateSubForm(const AnsiString& Naam);
    TVitSubForm* ZoekSubForm(const AnsiString& Naam) const;
    void CreateTabSet();
    void PasSubFormGrootteAan() {}
    void SchrijfSubForms();
    void VerversSubForm(bool MetFocus);
    TVitSubForm* GeefSubForm(Int32 Index) const { return SubForms.objectAs<TVitSubForm>(Index); }

    // ---- opening a return
    bool Leesgegevens(const AnsiString& Bestand);
    AnsiString ZonderAangifteExtensie(const AnsiString& Naam);
    // The return's full file name with extension, empty when none is open.
    AnsiString AangifteBestand();

    // ---- settings (network file first)
    bool InstellingBestaat(const AnsiString& Sectie, const AnsiString& Sleutel);
    Int32 LeesInstellingInt(const AnsiString& Sectie, const AnsiString& Sleutel, Int32 Standaard);
    bool SchrijfInstellingInt(const AnsiString& Sectie, const AnsiString& Sleutel, Int32 Getal);
    bool SchrijfInstellingBool(const AnsiString& Sectie, const AnsiString& Sleutel, bool Waarde);
    AnsiString LeesDirectory(const AnsiString& Sectie, const AnsiString& Sleutel, const AnsiString& Standaard);
    // The program's own settings section (held by the settings object).
    AnsiString Sectie() const;
    AnsiString InstellingenDir() const;
    void ZetInstellingenDir(const AnsiString& Map);

    // ---- the open return's state
    void OpslaanEnVrijgeven();
    bool OpslaanEnHerlezen();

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
    void MeldSchrijfFout();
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
AnsiString StandaardInstellingenDir();
bool ControleerBestandsnaam(const AnsiString& Naam);
bool BevatTekens(const AnsiString& Tekst);
// The product's display name without its leading maker's name ("Korvalin " or "Halvert Desktop ").
AnsiString ProductNaamZonderMaker(const AnsiString& Naam);

// The information bar's message, when there is a main form with an information bar.
void ZetInfoMelding(const AnsiString& Tekst);
// The factor that fits an image on 80% of the page, times the square root of Percentage / 100.
long double PrintSchaal(Int32 PaginaWijdte, Int32 PaginaHoogte, Int32 BeeldWijdte, Int32 Percentage,
                        Int32 BeeldHoogte);
// Prints the image at its size times Factor (each rounded toward zero) at X, Y on the page being painted; a
// coordinate of -1 centres the image that way. Raises "Fout bij Afdrukken" when the printing call fails.
void PrintBitmap(QPainter& Pagina, const QImage& Bitmap, Int32 X, Int32 Y, long double Factor);

// The help folder's map of help context numbers to pages.
inline constexpr const char* HelpContextBestand = "helpcontexten.txt";
