// The main form's state, construction and destruction, the start-up (BouwVit), the window events and
// messages it handles, and the places it keeps for the operations that other units fill in.
#include "framework/VitForms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <set>

#include "foundation/Afdrukinstellingen.h"
#include "foundation/ExtFunc.h"
#include "foundation/Hooks.h"
#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "foundation/UsrData.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/FormGrootte.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/VitScherm.h"
#include "foundation/ui/bbResults.h"
#include "framework/EbiWait.h"
#include "framework/HoofdFormHooks.h"
#include "framework/InfoBar.h"
#include "framework/VitActionToolBar.h"
#include "framework/VitFormsHulp.h"
#include "framework/VitHeader.h"
#include "framework/VitImages.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/Paths.h"
#include "platform/rt/Process.h"

namespace {

// An empty function here means that the system time counts. The static inside the function is
// built at the first call, so code that runs before main can use it too.
std::function<rt::TDateTime()>& klok() {
    static std::function<rt::TDateTime()> k;
    return k;
}

// Default-constructed until RegistreerAfdrukInstellingenHooks replaces it as a whole; a later
// registration does not merge with an earlier one.
TAfdrukInstellingenHooks& afdrukHooks() {
    static TAfdrukInstellingenHooks h;
    return h;
}

// A save cut off by a crash or a power loss leaves its hidden temporary file beside the file it was
// saving. At start-up those that no save is still writing go from the folders this program saves into.
void RuimOnderbrokenOpslagenOp(const std::vector<AnsiString>& Mappen) {
    // Holds the folders already done in their MetBackslash form, the same form that goes to the
    // removal, so a folder that occurs several times in the list is cleaned once.
    std::set<AnsiString> Gedaan;
    for (const AnsiString& Map : Mappen)
        if (!Map.empty() && Gedaan.insert(MetBackslash(Map)).second) rt::files::removeStaleTempFiles(MetBackslash(Map));
}

// The default cursor comes back on every way out of the build.
struct StandaardCursorNaAfloop {
    // Runs on an early return and while an exception unwinds as well. It sets the default cursor,
    // not the one that was in force before.
    ~StandaardCursorNaAfloop() { vq::setCursor(vq::Cursor::Default); }
};

}  // namespace

// Passing an empty function goes back to the system time.
void ZetHoofdFormKlok(std::function<rt::TDateTime()> Klok) { klok() = std::move(Klok); }
rt::TDateTime HoofdFormNu() { return klok() ? klok()() : rt::now(); }
// With a clock set, this gives the same value as HoofdFormNu, without any conversion between time
// zones.
rt::TDateTime HoofdFormUtcNu() {
    if (klok()) return klok()();
    const auto Ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // 25569 is the number of days from 30-12-1899 to 1-1-1970, where the count of milliseconds
    // starts, and a day has 86400000 of them. Twelve hours after that start Ms is 43200000 and the
    // result 25569.5.
    return 25569.0 + static_cast<double>(Ms) / 86400000.0;  // days since 30-12-1899
}

void RegistreerAfdrukInstellingenHooks(TAfdrukInstellingenHooks Hooks) { afdrukHooks() = std::move(Hooks); }
const TAfdrukInstellingenHooks& AfdrukInstellingenHooks() { return afdrukHooks(); }

// ---- the contents list

Int32 TTocList::VoegToe(TTocRec& TocRec) {
    auto* Kopie = new TTocRec(TocRec);  // owned by this list, freed in Delete or Clear
    // The copy points to no further copy, while the caller's record gets a pointer to the one in
    // the list, through which the listed item can be reached. In an owning list that pointer is
    // valid until Delete or Clear frees the copy.
    Kopie->Kopie = nullptr;
    TocRec.Kopie = Kopie;
    items_.push_back(Kopie);
    return Count() - 1;
}

// Stores the pointer itself, without a copy. A list that owns its items deletes it later, so such
// a record must come from new and may not stand in a second owning list.
Int32 TTocList::Voeg(TTocRec* TocRec) {
    items_.push_back(TocRec);
    return Count() - 1;
}

void TTocList::Insert(Int32 Index, TTocRec* TocRec) {
    // Index may equal Count, which appends. With three items 0 to 3 are accepted here, while
    // Delete accepts 0 to 2.
    if (Index < 0 || Index > Count()) throw rt::EListError("List index out of bounds (" + std::to_string(Index) + ")");
    items_.insert(items_.begin() + Index, TocRec);
}

void TTocList::Delete(Int32 Index) {
    if (Index < 0 || Index >= Count()) throw rt::EListError("List index out of bounds (" + std::to_string(Index) + ")");
    // A list that does not own its items drops the pointer and leaves the record to its owner.
    if (eigenaar_) delete items_[static_cast<std::size_t>(Index)];
    items_.erase(items_.begin() + Index);
}

void TTocList::Clear() {
    // The pointers freed here stay in the vector until the clear that follows, so nothing may read
    // the list in between.
    if (eigenaar_)
        for (TTocRec* R : items_) delete R;
    items_.clear();
}

// ---- the hooks objects

AnsiString THoofdFormJaarstukHooks::AangifteBestand() { return hoofdform_.AangifteBestand(); }
// Gives at most two folders, the storage area first. Empty ones are left out, but two equal ones
// are both returned.
std::vector<AnsiString> THoofdFormJaarstukHooks::Opslaggebieden() {
    std::vector<AnsiString> Mappen;
    for (const AnsiString& Map : {Opslaggebied, Dir_VorigJaar})
        if (!Map.empty()) Mappen.push_back(Map);
    return Mappen;
}
bool THoofdFormJaarstukHooks::DocumentIdVlag() { return hoofdform_.DocumentIdVlag(); }
const rt::files::Folder* THoofdFormJaarstukHooks::GehoudenMap() {
    // With the document flag set there is no held folder to offer, and the caller gets null.
    return hoofdform_.DocumentIdVlag() ? nullptr : hoofdform_.GehoudenMap(HuidigBestand);
}
// Only once the return read again was claimed: another user's return, opened read-only, keeps its annual accounts'
// attributes too.
bool THoofdFormJaarstukHooks::AlleenLezenOpheffen() {
    return hoofdform_.AlleenLezenOpheffen && !hoofdform_.AlleenLezen;
}
bool THoofdFormJaarstukHooks::JaarstukkenAlleenLezen() { return hoofdform_.JaarstukkenAlleenLezen; }
int THoofdFormJaarstukHooks::NieuweJaarstukkenDialoog(TWbStream& Onderneming) {
    // Without a product the base class answers. The qualified name is needed: a plain call would
    // be virtual, come back to this override and recurse without end. The other hooks below that
    // fall back on the base do the same.
    return product_ ? product_->NieuweJaarstukkenDialoog(Onderneming) : TJaarstukHooks::NieuweJaarstukkenDialoog(Onderneming);
}
void THoofdFormJaarstukHooks::BerekenJaarstukken() {
    // Without a product there is nothing to calculate and the call has no effect.
    if (product_) product_->BerekenJaarstukken();
}
void THoofdFormJaarstukHooks::BerekenJaarstukKaart(char Rekensoort) {
    if (product_) product_->BerekenJaarstukKaart(Rekensoort);
}
bool THoofdFormJaarstukHooks::HaalJaarstukCode(const AnsiString& Code, TCode& Uit) {
    return product_ ? product_->HaalJaarstukCode(Code, Uit) : TJaarstukHooks::HaalJaarstukCode(Code, Uit);
}
bool THoofdFormJaarstukHooks::RubriekZonderOmschrijving(Int32 Bedrag, const AnsiString& Rubriek) {
    return product_ ? product_->RubriekZonderOmschrijving(Bedrag, Rubriek)
                    : TJaarstukHooks::RubriekZonderOmschrijving(Bedrag, Rubriek);
}
long double THoofdFormJaarstukHooks::EigendomsPercentage(const TWbStream& Onderneming, int Persoon) {
    return product_ ? product_->EigendomsPercentage(Onderneming, Persoon)
                    : TJaarstukHooks::EigendomsPercentage(Onderneming, Persoon);
}
bool THoofdFormNotitieHooks::BezigMetConversie() { return hoofdform_.BezigMetConversie(); }
void THoofdFormNotitieHooks::ZetBezigMetConversie(bool Bezig) { hoofdform_.ZetBezigMetConversie(Bezig); }
void THoofdFormNotitieHooks::ConverteerNotities() { hoofdform_.ConverteerNotities(); }
void THoofdFormNotitieHooks::WisPaginaNotities() { hoofdform_.WisPaginaNotities(); }
bool THoofdFormNotitieHooks::ZoekPaginaNotitie(const AnsiString& Scherm, const AnsiString& Pagina,
                                               rt::StringList& Notitie) {
    // The form hands out a pointer to its own list and must have set it when it returns true, as
    // it is followed without a test.
    rt::StringList* Gevonden = nullptr;
    if (!hoofdform_.ZoekPaginaNotitie(Scherm, Pagina, Gevonden)) return false;
    // The caller gets a copy of the lines, so changing it leaves the form's note as it was. When
    // no note is found the caller's list has not been touched.
    Notitie.clear();
    for (Int32 I = 0; I < Gevonden->count(); ++I) Notitie.add((*Gevonden)[I]);
    return true;
}

// ---- construction and destruction

TVitHoofdForm::TVitHoofdForm(QWidget* Parent)
    : TVitForm(Parent),
      jaarstukHooks_(std::make_unique<THoofdFormJaarstukHooks>(*this)),
      notitieHooks_(std::make_unique<THoofdFormNotitieHooks>(*this)) {
    RegistreerProgrammaCursors();
    setKeyPreview(true);
    // 1
    LogOpstart = true;
    // The first line of the trace is added by hand together with its time. The next LogOpstartStap
    // measures from this time and puts the duration in front of this line.
    LaatsteStapTijd = HoofdFormNu();
    Opstartresultaten.add("TVitHoofdForm.create");
    // 2
    WachtendePagina = -1;
    BezigMetSchalen = false;
    Header = nullptr;
    TreeView = nullptr;
    FontGrootte = 9;
    HuidigeDialoog = nullptr;
    NotitieControl = nullptr;
    PaginaStatusControl = nullptr;
    // 3
    HuidigeToc = -1;
    // 4: the save itself runs from the message, never inside the timer event
    OpslaanTimer = new QTimer(this);
    OpslaanTimer->setInterval(vitforms::OpslaanInterval);
    connect(OpslaanTimer, &QTimer::timeout, this, [this] {
        // A countdown that ran on across an operation had what was left as its interval.
        if (OpslaanTimer->interval() != vitforms::OpslaanInterval) OpslaanTimer->setInterval(vitforms::OpslaanInterval);
        vq::postMessage(this, vq::msg::Autosave);
    });
    // 5
    LaatsteMeting = HoofdFormUtcNu();
    // Both measurements start equal, so no use has been counted between them yet.
    VorigeMeting = LaatsteMeting;
    MeetGebruikHook = [this] { MeetGebruik(); };
    // 6
    CorrectAfgesloten = true;
    // CorrectAfgesloten starts as true, so step 18 of BouwVit takes the ordinary way unless
    // something in between makes it false.
    Afsluiten = false;
    VorigBestand.clear();
    VorigDocumentID = 0;
    LaatsteFocusControl = nullptr;
    // 7
    HuidigeSubForm = nullptr;
    KleurSchema = ' ';
    NormaalKleurSchema = 'G';
    NetwerkIniSchrijfbaar = false;
    // 8
    InstellingenDirectory.clear();
    // As long as this is false GetDatabaseMode throws instead of answering with a default.
    databaseModeGezet_ = false;
    DocumentModus = AndereExtensie = AlleenLezen = FoutenDoorgeven = GeenMeldingen = Onbewaakt = false;
    ActivatieActief = false;
    DocumentID = 0;
    // 9
    OudeOnActivate = vq::setOnActivate([this] { OnApplicationActivate(); });
    // The two calls return the handlers that were in force; they are kept because the destructor
    // has to put them back.
    OudeOnDeactivate = vq::setOnDeactivate([this] { OnApplicationDeActivate(); });
    // 10
    RSSUit = false;
    RSSTimer = new QTimer(this);
    RSSTimer->setInterval(100);
    connect(RSSTimer, &QTimer::timeout, this, [this] { vq::guarded([this] { OnRSSTimer(); }); });
    // The flag is shared, not a plain member, so a worker that holds its share can still read it
    // when the form has let go of its own.
    RSSStop = std::make_shared<std::atomic<bool>>(false);
    // The reader hands its report to this thread; the report never comes from the worker itself.
    RSSLezer = MaakRSSReader(
        RSSStop, [this](const AnsiString& Titel, int Modus) { NieuwsOntvangen(Titel, Modus); }, this);
    // The parent notify of a left press on a child window.
    qApp->installEventFilter(this);
}

TVitHoofdForm::~TVitHoofdForm() {
    Afbouwen();
    // The handlers found at construction are in force again: none may call a form that is gone.
    vq::setOnActivate(std::move(OudeOnActivate));
    vq::setOnDeactivate(std::move(OudeOnDeactivate));
    // The callback captures this form. The bar can outlive this destructor body, since child
    // widgets go later in the base class, and a call from it would then reach a form already half
    // destroyed.
    if (auto* Balk = dynamic_cast<TInfoBar*>(InfoBalk.data())) Balk->OnNodigeBreedte = nullptr;
}

void TVitHoofdForm::Construeer() {
    TVitForm::Construeer();
    BouwVit();
}

void TVitHoofdForm::Afbouwen() {
    // A second call does nothing, so the destructor can call this whether or not the form was
    // taken down earlier.
    if (afgebouwd_) return;
    afgebouwd_ = true;
    // Another form that has taken this place in the meantime keeps it.
    if (VitHoofdform == this) VitHoofdform = nullptr;
    // Comes before the settings files are released, because the registered functions reach into
    // this form and its inibestand_.
    MeldAfBijLagen();
    // The worker sees the flag it shares; the reader waits for it before it goes.
    if (RSSStop) RSSStop->store(true);
    RSSLezer.reset();
    if (RSSTimer) RSSTimer->stop();
    inibestand_.reset();
    netwerkIni_.reset();
    ProductLijst.clear();
    NotitieSleutels.clear();
    SubForms.clear();
    if (OpslaanTimer) OpslaanTimer->stop();
    TocList.Clear();
    TocTerug.Clear();
    TocVooruit.Clear();
    // From the last to the first, so that a removal does not shift the entries still to be
    // removed.
    for (Int32 I = SubFormRegister.count() - 1; I >= 0; --I) SubFormRegister.remove(I);
    if (HuidigForm == this) HuidigForm = nullptr;
}

TKorvalinINI& TVitHoofdForm::Inibestand() const {
    // Code that can run before step 10 of BouwVit, or after that step failed, has to test
    // inibestand_ itself instead of calling this.
    if (!inibestand_) throw EVitFouten("Inibestand nog niet gecreeerd");
    return *inibestand_;
}

bool TVitHoofdForm::GetDatabaseMode() const {
    // Asking before SetDatabaseMode was called is an error in the order of the start-up, and it is
    // reported instead of passing for false.
    if (!databaseModeGezet_) throw EVitFouten("DatabaseMode is nog niet geset!");
    return databaseMode_;
}

void TVitHoofdForm::SetDatabaseMode(bool Waarde) {
    databaseMode_ = Waarde;
    databaseModeGezet_ = true;
}

void TVitHoofdForm::RegistreerBijLagen() {
    // Each of these functions captures this form, and the two hooks objects below are registered
    // as bare pointers while the form keeps owning them. MeldAfBijLagen must therefore run before
    // the form goes.
    HoofdvensterHooks H;
    // Returns null while the settings file has not been created, where Inibestand() would throw.
    // These hooks are registered at step 1 and the file comes at step 10, so callers can meet that
    // null.
    H.Inibestand = [this]() -> TKorvalinINI* { return inibestand_.get(); };
    H.ProgrammaVersie = [this]() -> AnsiString { return inibestand_ ? inibestand_->pc_Versienummer : AnsiString(); };
    H.LeesDirectory = [this](const AnsiString& S, const AnsiString& K, const AnsiString& D) {
        return LeesDirectory(S, K, D);
    };
    H.LeesInstelling = [this](const AnsiString& S, const AnsiString& K, const AnsiString& D) {
        return LeesInstelling(S, K, D);
    };
    H.SchrijfInstelling = [this](const AnsiString& S, const AnsiString& K, const AnsiString& W) {
        return SchrijfInstelling(S, K, W);
    };
    H.InstellingBestaat = [this](const AnsiString& S, const AnsiString& K) { return InstellingBestaat(S, K); };
    H.LogOpstartStap = [this](const AnsiString& Stap) { LogOpstartStap(Stap); };
    RegistreerHoofdvenster(std::move(H));
    RegistreerJaarstukHooks(jaarstukHooks_.get());
    RegistreerNotitieHooks(notitieHooks_.get());
    RegistreerWinPrinterHooks({[this](const AnsiString& Stap) { LogOpstartStap(Stap); }});
    geregistreerd_ = true;
}

void TVitHoofdForm::MeldAfBijLagen() {
    // A form that was never built has registered nothing and must leave the registrations of
    // others alone.
    if (!geregistreerd_) return;
    geregistreerd_ = false;
    VerwijderHoofdvenster();
    RegistreerWinPrinterHooks({});
    // The hooks are withdrawn when they are still this form's own; a set that someone else
    // registered afterwards stays in force. The same goes for the notes.
    if (&JaarstukHooks() == jaarstukHooks_.get()) RegistreerJaarstukHooks(nullptr);
    if (&NotitieHooks() == notitieHooks_.get()) RegistreerNotitieHooks(nullptr);
}

// ---- the start-up trace

void TVitHoofdForm::LogOpstartStap(const AnsiString& Tekst) {
    if (!LogOpstart) return;
    // The trace must not be able to stop the start, so an error in it is swallowed. The time of
    // the last step then keeps its old value.
    try {
        const rt::TDateTime Nu = HoofdFormNu();
        Opstartresultaten.add(Tekst);
        const Int32 Laatste = Opstartresultaten.count() - 1;
        // How long a step took is known when the next one begins, so the time goes in front of the
        // previous line. If B is logged 250 ms after A, the difference is about 0.0000028935 day,
        // which times 86400000 rounds to 250. A's line becomes 250, filled on the left to 8
        // places, two spaces and A, while B waits for the next call.
        if (Laatste >= 1) {
            const long double Ms = std::round((static_cast<long double>(Nu) - LaatsteStapTijd) * 86400000.0L);
            // Converting an infinite or undefined number to an integer has no defined result, so
            // such a difference counts as 0.
            const long long Getal = std::isfinite(static_cast<double>(Ms)) ? static_cast<long long>(Ms) : 0;
            Opstartresultaten.setString(Laatste - 1, VulLinksMetSpaties(std::to_string(Getal), 8) + "  " +
                                                         Opstartresultaten[Laatste - 1]);
        }
        LaatsteStapTijd = Nu;
    } catch (...) {
    }
}

// ---- BouwVit

void TVitHoofdForm::BouwVit() {
    // 1
    LogOpstartStap("TVitHoofdForm.BouwVit");
    VitHoofdform = this;
    // From here the lower layers can reach the form although the settings files do not exist yet:
    // until step 10 they get a null file and an empty program version.
    RegistreerBijLagen();
    // The shared image lists live from the start of the program to its end.
    MaakVitImages();
    StandaardCursorNaAfloop Cursor;
    // 2
    if (ProgrammaOpBureaublad())
        ToonMelding(
            "Het programma-bestand staat op het bureaublad. \r\n\r\nMogelijk heeft u abusievelijk het programma "
            "hierheen verplaatst \r\nin de veronderstelling een snelkoppeling te maken. In dat geval \r\nkunnen er "
            "storingen optreden. \r\n\r\nU maakt een snelkoppeling door tijdens het slepen en neerzetten\r\nzowel de "
            "Ctrl-toets als de Shift-toets ingedrukt te houden.\r\nMaak een goede snelkoppeling aan en start het "
            "programma via\r\ndeze snelkoppeling. Controleer a.d.h.v. het versienummer of een\r\nupdate opnieuw moet "
            "worden ge\xEFnstalleerd.",
            mtWarning, mbOK);
    // 3
    LaadWachtCursor();
    // 4
    if (TreeContainer && TreeViewKlasse) {
        // TreeViewKlasse is a function that makes the tree view. It may be absent or return null;
        // the form then runs without a tree, which is why step 19 tests the pointer again.
        TreeView = TreeViewKlasse(*this);
        if (TreeView) {
            vq::setOwner(TreeView, this);
            TreeView->setParent(TreeContainer);
            vq::setTabOrder(TreeView, vq::tabOrder(TreeContainer));
            TreeView->setGeometry(0, 0, TreeContainer->width(), TreeContainer->height());
        }
    }
    // 5
    RegistreerSubForms();
    // 6
    ActieBalk = ZoekControlVanKlasse<TVitActionToolBar>(this);
    // A form without an information bar is allowed: the cast below then gives null and no callback
    // is set.
    InfoBalk = ZoekControlVanKlasse<TInfoBar>(this);
    if (auto* Balk = dynamic_cast<TInfoBar*>(InfoBalk.data())) Balk->OnNodigeBreedte = [this] { BepaalMinimumBreedte(); };
    if (auto* Kop = ZoekControlVanKlasse<TVitHeader>(this)) {
        Header = Kop;
        // Kop is captured as a bare pointer. That holds because the function is stored in the
        // header itself and so does not outlive it.
        Kop->OnTabClick = [this, Kop](const AnsiString& Tab) {
            ToonSubForm(Tab);
            // A refused switch leaves the screen shown: its tab is the selected one again.
            if (HuidigeSubForm) Kop->SetActiveTab(HuidigeSubForm->GeefNaam());
        };
        Kop->OnKruimelClick = [this](const AnsiString& Adres) { GaNaarPad(Adres); };
        // The lookup by key: the first record whose key contains the address.
        Kop->OnCheckAdress = [this](const AnsiString& Adres, Int32& TocNr) {
            return ZoekTocRecOpSleutel(Adres, TocNr);
        };
    }
    // 7
    for (Int32 I = 0; I < SubFormRegister.count(); ++I) CreateSubForm(SubFormRegister[I]);
    // 8
    CreateTabSet();
    // 9: from here to step 21 an error is reported and the start goes on
    try {
        // 10
        CreateIniBestanden();
        // 11
        CreateMigrationSlave();
        // 12
        VerwerkIniBestand();
        // Handling the settings file may have ended the program. The remaining steps, the message
        // of the trace included, are then skipped, and the cursor is restored by the guard made in
        // step 1.
        if (vq::isTerminated()) return;
        // 13
        HaalBestandsNamen();
        if (OnNaRecenteBestanden) OnNaRecenteBestanden();
        {
            // The storage area, the folders of the recent returns, the settings and the local settings file.
            std::vector<AnsiString> Mappen{Opslaggebied, InstellingenDir(), MapVanPad(GetLokaalIniNaam())};
            // Folders may repeat or be empty here; the clean-up skips both.
            for (Int32 I = 0; I < RecenteBestanden.count(); ++I) Mappen.push_back(MapVanPad(RecenteBestanden[I]));
            RuimOnderbrokenOpslagenOp(Mappen);
        }
        // 14
        HaalPersoonlijkeInstellingen();
        SetOpslagPrinter();
        WinPrinterLees();
        // 15
        LogOpstartStap(ClassName() + ".InitInfoBalk");
        InitInfoBalk();
        // 16
        VulCaption();
        // 17
        NotitieSleutels.clear();
        // 18: a copy still running on these settings did not end improperly; nothing of it is reopened.
        if (CorrectAfgesloten || AnderExemplaarActief) {
            // False means that the command line opened nothing; the start then goes on with the
            // list of recent files.
            if (!OpenDocumentViaParameter()) {
                RecenteBestanden.insert(0, "");
                LogOpstartStap(ClassName() + ".WijzigBestandsMenu");
                WijzigBestandsMenu();
            }
        } else if (!VorigBestand.empty()) {
            // Reached when the last run did not end properly, no other copy is active and a last
            // file is known. If no file is known, neither branch runs. The flag is reset after
            // this choice, because the choice still needs the value of the previous run.
            ToonMelding(Inibestand().ProductTitel + " werd niet correct afgesloten." + "\r\n" +
                            "Het desbetreffende bestand wordt nu heropend: " + "\r\n" + VorigBestand + "\r\n" +
                            "Controleer of er gegevens verloren zijn gegaan.",
                        mtWarning, mbOK);
            HeropenBestand(VorigBestand);
        }
        // 19
        CorrectAfgesloten = false;
        // The tree is shown after the opening of step 18 has been dealt with.
        if (TreeView) TreeView->show();
        // 20
        if (OnNaOpbouw) OnNaOpbouw();
        StartHetProgramma();
        // 21
        if (!IsMigrationSlave()) OpslaanTimer->start();
    } catch (...) {
        // After an error the start goes on at step 22. The steps between the failure and this
        // point have not run, so what follows may not count on them; step 23, for one, tests
        // inibestand_ before it asks for the title.
        const AnsiString Tekst = FoutTekst(std::current_exception());
        if (!vq::isTerminated()) ErrorMessage("Fout bij opstarten:\r\n" + Tekst, mtError, mbOK, 0, false);
    }
    // 22
    vq::setCursor(vq::Cursor::Default);
    // 23
    if (!CheckAutoOpenBestand()) {
        // Lets the messages that are waiting be handled before the news is asked for.
        vq::processMessages();
        ShowRSSProductServicePlus(1, true, ProductNaamZonderMaker(inibestand_ ? inibestand_->ProductTitel : ""));
    }
    // 24
    LaatsteActivatie = HoofdFormNu();
    // Stays false during the whole build, so code that reads it can tell the activations of the
    // start-up from later ones.
    ActivatieActief = true;
    // 25
    LogOpstartStap("");
    if (LogOpstart) {
        // The empty step just logged put the time in front of the last real step. The trace is
        // switched off before the window opens, so steps logged while it is shown no longer change
        // the list.
        LogOpstart = false;
        ToonResultaten(Opstartresultaten, "Opstartresultaten", "", "");
    }
}

AnsiString ProductNaamZonderMaker(const AnsiString& Naam) {
    for (const char* Maker : {"Korvalin ", "Halvert Desktop "}) {
        // The space at the end belongs to the prefix, so a name made up of the maker alone stays
        // whole. At most one prefix is removed, because the function returns at the first match.
        const std::size_t N = std::char_traits<char>::length(Maker);
        if (Naam.compare(0, N, Maker) == 0) return Naam.substr(N);
    }
    return Naam;
}

namespace {

// A switch of the command line is a whole parameter, in either case.
bool IsSchakelaar(const AnsiString& Parameter) {
    return vitforms::IsSchakelaar(Parameter, "/s") || vitforms::IsSchakelaar(Parameter, "/g");
}

}  // namespace

bool TVitHoofdForm::OpenDocumentViaParameter() {
    const std::vector<AnsiString>& Parameters = rt::process::programParameters();
    // Every false from here on tells BouwVit that nothing was opened, after which it builds the
    // menu of recent files.
    if (!ParameterOpenen || Parameters.empty()) return false;
    LogOpstartStap("BouwVit.OpenDocumentViaParameter");
    // A command line that starts with a switch is the automatic open's; nothing is opened here.
    if (IsSchakelaar(Parameters.front())) return false;
    // An unquoted path with spaces arrives as several parameters, which are joined again with one
    // space: "map/mijn" and "bestand" give "map/mijn bestand". Empty parts add nothing. If no file
    // of the joined name exists, the first parameter is tried by itself.
    AnsiString Naam = rt::trim(Parameters.front());
    for (std::size_t I = 1; I < Parameters.size(); ++I) {
        const AnsiString Deel = rt::trim(Parameters[I]);
        if (!Deel.empty()) Naam += " " + Deel;
    }
    Naam = rt::trim(Naam);
    // A path is never cut at "/": that is the separator of every path here.
    if (!rt::files::fileExists(Naam)) Naam = rt::trim(Parameters.front());
    // A tilde can mark a shortened file name, which is replaced by the long one before the path is
    // completed.
    if (Naam.find('~') != AnsiString::npos) Naam = KorteNaarLangeNaam(Naam);
    // A name typed in a shell is relative to its working folder; the return and its lock need the full path.
    if (const AnsiString Volledig = rt::paths::absolutePath(Naam); !Volledig.empty()) Naam = Volledig;
    // The name goes on without its extension; AangifteBestand puts one behind it again when the
    // whole file name is needed.
    return Leesgegevens(ZonderAangifteExtensie(Naam));
}

void TVitHoofdForm::StartHetProgramma() {
    LogOpstartStap("TVitHoofdForm.StartHetProgramma");
    ToonEersteSubForm();
}

void TVitHoofdForm::NieuwsUit() {
    RSSUit = true;
    if (RSSTimer) RSSTimer->stop();
}

void TVitHoofdForm::LaadWachtCursor() {
    if (!vq::loadCursorResource(EbiWaitBron, vq::Cursor::Wait)) {
        // The cursor is reset before the throw. BouwVit calls this outside its try, so a missing
        // cursor breaks off the build.
        vq::setCursor(vq::Cursor::Default);
        throw EVitFouten("EbiWait.res is niet in het pad gevonden.");
    }
    vq::setCursor(vq::Cursor::Wait);
}

// ---- the window's events

void TVitHoofdForm::activate() {
    TVitForm::activate();
    Heractiveer();
    // The message is posted, not sent, so the activation is finished before wndProc marks the
    // slave as ready.
    if (IsMigrationSlave() && !MigrationSlave->Ready) vq::postMessage(this, vq::msg::SlaveFirstActivation);
}

void TVitHoofdForm::deactivate() {
    TVitForm::deactivate();
    // The release of a key held down goes to the window that took over.
    if (HuidigeSubForm) HuidigeSubForm->LaatToetsLos();
}

void TVitHoofdForm::keyDown(vq::KeyInfo& K) {
    // Set for every key pressed, also when the screen uses the key up.
    ToetsGebruikt = true;
    // The screen shown comes first. A handler that sets the key to 0 has used it up, and the
    // form's own handling is then skipped. keyPress and keyUp follow the same order.
    if (HuidigeSubForm && K.key) HuidigeSubForm->keyDown(K);
    if (K.key) TVitForm::keyDown(K);
}

void TVitHoofdForm::keyPress(char& Key) {
    if (HuidigeSubForm && Key) HuidigeSubForm->keyPress(Key);
    if (Key) TVitForm::keyPress(Key);
}

void TVitHoofdForm::keyUp(vq::KeyInfo& K) {
    if (HuidigeSubForm && K.key) HuidigeSubForm->keyUp(K);
    if (K.key) TVitForm::keyUp(K);
}

bool TVitHoofdForm::closeQuery() {
    bool Mag = TVitForm::closeQuery();
    // The loop does not stop at the first refusal: each screen gets its MagSluiten call, and one
    // refusal is enough to keep the window open.
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I); Scherm && !Scherm->MagSluiten()) Mag = false;
    return Mag;
}

void TVitHoofdForm::closeEvent(QCloseEvent* E) {
    TVitForm::closeEvent(E);
    // The base handler may have refused the close; nothing has been closed down at this point and
    // the form simply carries on.
    if (!E->isAccepted()) return;
    SluitAf();
    // Set before the messages are processed below, so that a DialogEnded still in the queue no
    // longer reactivates a form that is closing.
    Afsluiten = true;
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I)) Scherm->Sluitend = true;
    vq::processMessages();
}

void TVitHoofdForm::showEvent(QShowEvent* E) {
    TVitForm::showEvent(E);
    BepaalMinimumBreedte();
    if (HuidigeSubForm) vq::sendMessage(HuidigeSubForm, vq::msg::Refocus);
}

void TVitHoofdForm::resizeEvent(QResizeEvent* E) {
    TVitForm::resizeEvent(E);
    if (OnResizing) OnResizing(windowState());
    // Goes before BepaalMinimumBreedte, which calculates with the widths that the panels have at
    // that moment.
    PasSubFormGrootteAan();
    BepaalMinimumBreedte();
}

void TVitHoofdForm::changeEvent(QEvent* E) {
    TVitForm::changeEvent(E);
    // Maximising lifts the minimum width and restoring brings it back, so it is worked out anew at
    // each change of the window's state.
    if (E->type() == QEvent::WindowStateChange) BepaalMinimumBreedte();
}

bool TVitHoofdForm::event(QEvent* E) {
    const bool R = TVitForm::event(E);
    if (E->type() == QEvent::ApplicationPaletteChange) vq::guarded([this] { SysteemKleurenGewijzigd(); });
    return R;
}

// Qt cannot refuse a new width: the window's minimum width keeps the screen container at its minimum, and
// the information bar wide enough that its labels do not run into each other.
void TVitHoofdForm::BepaalMinimumBreedte() {
    if (BezigMetSchalen || isMaximized() || !FormulierContainer) {
        setMinimumWidth(0);
        return;
    }
    // What lies beside the container is added to the container's minimum. With a window of 1000, a
    // container of 700 and its minimum of 600 this gives 900. A bar that is 1000 wide and needs
    // 950 raises it to 950.
    int Minimum = width() - FormulierContainer->width() + FormulierContainer->minimumWidth();
    if (auto* Balk = dynamic_cast<TInfoBar*>(InfoBalk.data()); Balk && Balk->NodigeBreedte() > 0)
        Minimum = std::max(Minimum, width() - Balk->width() + Balk->NodigeBreedte());
    // Capped at the present width, so that setting the minimum does not itself make the window
    // grow, and kept from going below 0.
    setMinimumWidth(std::max(0, std::min(Minimum, width())));
}

void TVitHoofdForm::SysteemKleurenGewijzigd() {
    // The form leaves itself out of the round and repaints itself and its screens below.
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W != this) vq::sendMessage(W, vq::msg::SysColorsChanged);
    vq::processMessages();
    update();
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I)) Scherm->update();
}

bool TVitHoofdForm::LinkerKlik(QObject* O) {
    auto* W = qobject_cast<QWidget*>(O);
    // Presses on the form itself, and in other windows such as dialogs and pop-ups, do not count;
    // what counts is a press on a child widget within this window.
    if (!W || W == this || W->window() != this) return false;
    // With a dialog open its end is posted, so the press is handled first. Otherwise the entry in
    // the screen is ended at once. Either way the result is false and the press goes on to its
    // target.
    if (HuidigeSubForm && HuidigeDialoog) vq::postMessage(this, vq::msg::DialogEnded);
    else if (HuidigeSubForm) HuidigeSubForm->BeeindigInvoer();
    return false;
}

bool TVitHoofdForm::eventFilter(QObject* O, QEvent* E) {
    // The filter is installed on the application and so sees the events of other windows too; each
    // case has to pick out what belongs to this form. Apart from the tool tip, events are watched
    // here and not stopped.
    switch (E->type()) {
        case QEvent::MouseButtonPress:
            // A press that no child takes travels up to its parents: it is one press.
            if (auto* Druk = static_cast<QMouseEvent*>(E);
                Druk->button() == Qt::LeftButton &&
                (Druk->timestamp() != laatsteDruk_ || Druk->globalPosition() != laatsteDrukPlek_)) {
                // Time and place together identify a press. They are stored before LinkerKlik
                // runs, so when the same press comes by again for a parent it compares equal and
                // is skipped, even if LinkerKlik threw.
                laatsteDruk_ = Druk->timestamp();
                laatsteDrukPlek_ = Druk->globalPosition();
                try {
                    // Qt does not support exceptions that leave an event handler, so they are
                    // caught here and handed to the application's own handling.
                    LinkerKlik(O);
                } catch (...) {
                    vq::handleException(std::current_exception());
                }
            }
            break;
        case QEvent::Resize:
            // The screens follow their panels whenever those change size: a window maximised before it
            // shows, or restored at its saved maximised size, lays its panels out after its own resize.
            if (O == FormulierContainer.data() || O == TreeContainer.data()) PasSubFormGrootteAan();
            break;
        case QEvent::ToolTip:
            // The window's hints are off: no tool tip of its controls shows.
            if (!showHint_)
                if (auto* W = qobject_cast<QWidget*>(O); W && W->window() == this) return true;
            break;
        default:
            break;
    }
    return TVitForm::eventFilter(O, E);
}

// Sets the flag that eventFilter reads at each tool tip, so the change counts from the next one
// on.
void TVitHoofdForm::SetHints(bool Waarde) { showHint_ = Waarde; }

// ---- messages

bool TVitHoofdForm::wndProc(vq::Message& M) {
    switch (M.msg) {
        case vq::msg::SlaveFirstActivation:
            // Tested again because the message was posted: the slave may have gone or become ready
            // since.
            if (IsMigrationSlave() && !MigrationSlave->Ready) {
                vq::processMessages();
                // The slave is tested once more, as handling the waiting messages can have removed
                // it.
                if (MigrationSlave) MigrationSlave->Ready = true;
            }
            return true;
        case vq::msg::WM_COPYDATA:
            // Without a migration slave the data is not meant for this form and goes to the base
            // class.
            if (!MigrationSlave) return TVitForm::wndProc(M);
            MigrationSlave->WMCopyData(M);
            return true;
        case vq::msg::DialogEnded:
            // This message can arrive after the dialog is gone or while the form is closing; it is
            // then taken without effect.
            if (HuidigeDialoog && !Afsluiten) Heractiveer();
            return true;
        case vq::msg::InputControlFocused: {
            // wParam carries the address of a pointer to the control, not the control itself, so
            // that pointer must still exist when the message is handled. A wParam of 0 stands for
            // no control.
            QWidget* Control = M.wParam ? *reinterpret_cast<QWidget**>(M.wParam) : nullptr;
            // A repeated report for the same control is not passed on, so the screen hears of real
            // changes of focus.
            if (Control != LaatsteFocusControl) {
                LaatsteFocusControl = Control;
                if (HuidigeSubForm) HuidigeSubForm->InvoerControlGefocust(Control);
            }
            return true;
        }
        case vq::msg::Autosave:
            AutomatischOpslaan();
            return true;
        default:
            return TVitForm::wndProc(M);
    }
}

void TVitHoofdForm::VerwerkWijziging() {
    // An open dialog goes before the screen behind it, which is then not told.
    if (HuidigeDialoog) HuidigeDialoog->VerwerkWijziging();
    else if (HuidigeSubForm) HuidigeSubForm->HerstelStatus();
}

void TVitHoofdForm::MeldTocStatus() {
    if (OnTocStatus) OnTocStatus();
}

void TVitHoofdForm::MeldGebeurtenis(Int32 A, Int32 B) {
    if (OnGebeurtenis) OnGebeurtenis(A, B);
}

// ---- entry screens: registration and creation

void TVitHoofdForm::RegistreerSubForm(const AnsiString& Naam, TSubFormKlasse Klasse) {
    // The container is taken as it is at this moment, so FormulierContainer has to be set before
    // the screens are registered. If it is null, CreateSubForm puts the screen directly on the
    // form.
    auto Rec = std::make_unique<TsfParamRec>();
    Rec->Container = FormulierContainer;
    Rec->Klasse = std::move(Klasse);
    // Names are kept with spaces, and the lookups need that spelling. A screen registered as
    // Mijn_Scherm is found as "Mijn Scherm", and its object name gets the underscore back.
    SubFormRegister.addObject(UnderscoreNaarSpatie(Naam), std::move(Rec));
}

Int32 TVitHoofdForm::CreateSubForm(const AnsiString& Naam) {
    LogOpstartStap("TVitHoofdForm.CreateSubForm: " + Naam);
    StandaardCursorNaAfloop Cursor;
    vq::setCursor(vq::Cursor::Wait);
    const Int32 I = SubFormRegister.indexOf(Naam);
    if (I < 0) throw EVitFouten("Subform is niet aanwezig: " + Naam);
    const auto* Rec = SubFormRegister.objectAs<TsfParamRec>(I);
    // An empty function and one that returns null end in the same error as an unknown name.
    TVitSubForm* Scherm = Rec->Klasse ? Rec->Klasse(*this) : nullptr;
    if (!Scherm) throw EVitFouten("Subform is niet aanwezig: " + Naam);
    vq::setOwner(Scherm, this);
    QWidget* Container = Rec->Container ? Rec->Container : static_cast<QWidget*>(this);
    Scherm->setParent(Container);
    Scherm->hide();
    Scherm->setObjectName(vq::qs(SpatieNaarUnderscore(Naam)));
    // Listed before InitSubForm runs, so ZoekSubForm can already find the screen during its own
    // initialisation. The index returned is the one in SubForms, not the one in SubFormRegister.
    const Int32 Index = SubForms.addObject(Naam, static_cast<void*>(Scherm));
    Scherm->InitSubForm(Container);
    VoorzieVanNotities(Naam);
    return Index;
}

TVitSubForm* TVitHoofdForm::ZoekSubForm(const AnsiString& Naam) const {
    // An unknown name gives null, not an error as in CreateSubForm.
    const Int32 I = SubForms.indexOf(Naam);
    return I < 0 ? nullptr : GeefSubForm(I);
}

void TVitHoofdForm::VerversSubForm(bool MetFocus) {
    if (HuidigeSubForm) HuidigeSubForm->HerbouwMetFocus(MetFocus);
}

// ---- places kept for the contents, switching, dialogs and files

void TVitHoofdForm::ToonSubForm(const AnsiString& Naam) { ActiveerSubForm(Naam, "", -1); }
bool TVitHoofdForm::ControleerEnClaimDocument(Int32 /*DocumentID*/) { return false; }
// The two modes do not mix: in document mode the number decides, even if HuidigBestand holds a
// name, and otherwise the name alone.
bool TVitHoofdForm::BestandOpen() { return DocumentModus ? DocumentID != 0 : !HuidigBestand.empty(); }

// Without a screen shown, an open file is enough; a screen that is read-only blocks saving.
bool TVitHoofdForm::KanOpslaan() { return BestandOpen() && !(HuidigeSubForm && HuidigeSubForm->IsAlleenLezen()); }

AnsiString TVitHoofdForm::AangifteBestand() {
    if (HuidigBestand.empty()) return {};
    // The extension kept aside counts only for the file it was noted with. As soon as
    // HuidigBestand differs from eigenExtensieVan_, the usual one of GeefExtensie is used.
    const bool EigenSpelling = !eigenExtensie_.empty() && HuidigBestand == eigenExtensieVan_;
    return HuidigBestand + "." + (EigenSpelling ? eigenExtensie_ : GeefExtensie());
}

void TVitHoofdForm::SetOpslagPrinter() {
    LogOpstartStap("TVitHoofdForm.SetOpslagPrinter");
    AnsiString Map = LeesDirectory(Sectie(), "Afdrukinstellingen", "");
    // The office folder is tried when the first setting is empty, not when it is unusable.
    // Whichever of the two is left is then checked, and if it fails the folder under the settings
    // directory takes its place.
    if (Map.empty()) Map = LeesDirectory(Sectie(), "Dir_Kantoor", "");
    if (!IsGeldigOpslaggebied(Map, false)) Map = MetBackslash(InstellingenDir()) + "Afdrukinstellingen/";
    ZetPrinterOpslag(Map, Toepassing + ".prs");
}
