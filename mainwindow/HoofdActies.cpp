/*
 * Turns two static tables into QActions, lets menu proxies mirror them, and leads a triggered
 * action to its work. A proxy puts its own caption on a stack of running commands and triggers its
 * source; the connection made by KoppelActie then runs the handler, which may look up a dialog
 * starter or action handler by name. When the lookup fails, the message takes its caption from the
 * top of that stack. The two registers and the stack are process-wide and have no lock, so they
 * belong to one thread. Registration has to come before the lookup, and a list's keys work only
 * after VoegToeAan has put its actions on a window.
 */
#include "mainwindow/HoofdActies.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <map>

#include "foundation/Meldingen.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"

namespace {

// Dynamic property that holds an action's full key list. The live shortcuts are emptied while the
// action is hidden, so this copy is what brings them back and what Toets reads.
constexpr const char* ToetsEigenschap = "vitToets";

// A 16 x 16 image of our own: the first letter of the name after "ax" on a tone of its own.
QIcon Afbeelding(const char* Naam) {
    std::string N = Naam;
    if (N.rfind("ax", 0) == 0) N = N.substr(2);
    unsigned Som = 0;
    // A multiplicative hash, so a name has the same hue in every run; unsigned overflow simply
    // wraps. "Info" gives 73, 2373, 73665 and then 2283726, and 2283726 % 360 = 246 is the hue.
    for (char C : N) Som = Som * 31 + static_cast<unsigned char>(C);
    QPixmap Beeld(16, 16);
    // A new QPixmap has undefined contents, and the rounded rectangle leaves the corners
    // unpainted, so they must be cleared first.
    Beeld.fill(Qt::transparent);
    QPainter P(&Beeld);
    P.setRenderHint(QPainter::Antialiasing);
    P.setBrush(QColor::fromHsv(static_cast<int>(Som % 360), 120, 200));
    P.setPen(QColor(70, 70, 70));
    // The half-pixel offset centres the one-pixel pen on whole pixels: the outline runs from 0.5
    // to 15.5 and stays inside the 16 x 16 image.
    P.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont F = P.font();
    F.setPixelSize(11);
    F.setBold(true);
    P.setFont(F);
    P.setPen(Qt::black);
    P.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QChar(N.empty() ? '?' : N[0])).toUpper());
    return QIcon(Beeld);
}

// A local static is built on the first call, so a registration made during the start-up of another
// unit still finds a constructed map.
std::map<AnsiString, TDialoogStarter>& Dialogen() {
    static std::map<AnsiString, TDialoogStarter> Register;
    return Register;
}

std::map<AnsiString, TActieHandler>& Handlers() {
    static std::map<AnsiString, TActieHandler> Register;
    return Register;
}

// The commands that run now, the innermost last: the action and the caption the user chose it by.
struct TLopendeActie {
    // Used only as an identity to compare with, never dereferenced here; it may be null for work
    // that belongs to no action.
    const QAction* Actie;
    AnsiString Caption;
};
// Commands nest, for example when a handler opens a dialog whose button starts another one. Only
// TLopendeOpdracht pushes and pops.
std::vector<TLopendeActie>& LopendeActies() {
    static std::vector<TLopendeActie> Stapel;
    return Stapel;
}

}  // namespace

// Captions and hints in Windows-1252.
const std::vector<TActieDef>& FrameActieDefs() {
    // Row order decides between actions on one key: F7 and F8 each occur twice, so swapping those
    // rows changes which action runs. No field may be null, because the constructor reads the
    // first character of key and hint; use "" instead. A hex escape takes every hex digit that
    // follows: "\xEBren" works because r is not one, but a letter a to f there would be swallowed.
    static const std::vector<TActieDef> Defs{
        {"axNieuw", "Nieuw", "Ctrl+N", "Nieuwe aangifte"},
        {"axOpenen", "Openen...", "Ctrl+O", "Aangifte openen"},
        {"axOpslaan", "Opslaan", "Ctrl+S", "Aangifte opslaan"},
        {"axOpslaanAls", "Opslaan als...", "", "Aangifte opslaan onder een andere naam"},
        {"axConverteren", "Converteren...", "", "Aangifte van vorig jaar converteren"},
        {"axBestandsbeheer", "Bestandsbeheer", "F2", "Bestandsbeheer"},
        {"axPrinterinstellingen", "Printerinstellingen...", "", "Printerinstellingen"},
        {"axAfdrukken", "Afdrukken...", "Ctrl+P", "Afdrukken"},
        {"axAfdrukinstellingen", "Afdrukinstellingen...", "", "Afdrukinstellingen"},
        {"axSchermafdruk", "Schermafdruk", "Alt+F12", "Schermafdruk"},
        {"axAfsluiten", "Afsluiten", "Alt+F4", "Programma afsluiten"},
        {"axOngedaanMaken", "Ongedaan maken", "Ctrl+Z", "Ongedaan maken"},
        {"axKopieren", "Kopi\xEBren", "Ctrl+C", "Kopi\xEBren"},
        {"axKnippen", "Knippen", "Ctrl+X", "Knippen"},
        {"axPlakken", "Plakken", "Ctrl+V", "Plakken"},
        {"axTerug", "Terug", "Alt+Left", "Terug naar de vorige pagina"},
        {"axVerder", "Verder", "Alt+Right", "Verder naar de volgende pagina"},
        {"axZoeken", "Zoeken...", "F3", "Zoeken"},
        {"axRekenmachine", "Rekenmachine", "F5", "Rekenmachine"},
        {"axWaarschuwingen", "Waarschuwingen", "F7", "Waarschuwingen"},
        {"axWarningLocaal", "Waarschuwingen", "F7", "Waarschuwingen"},
        {"axNotitie", "Notitie", "F8", "Notitie"},
        {"axNotitieBewerken", "Notitie", "F8", "Notitie"},
        {"axHelp", "Help bij dit scherm", "F1", "Help bij dit scherm"},
        {"axHelpOnderwerpen", "Onderwerpen in help", "Ctrl+F1", "Onderwerpen in help"},
        {"axAlmanak", "Almanak", "Shift+F1", "Almanak"},
        {"axVolgende", "Volgende", "PgDown", "Volgende pagina"},
        {"axVorige", "Vorige", "PgUp", "Vorige pagina"},
        {"axAktiveerTree", "AktiveerTree", "Alt+Return", ""},
        {"axImporteren", "Importeren...", "", "Importeren"},
        {"axReopen1", "", "", ""},
        {"axReopen2", "", "", ""},
        {"axReopen3", "", "", ""},
        {"axReopen4", "", "", ""},
        {"axReopen5", "", "", ""},
        {"axReopen6", "", "", ""},
        {"axReopen7", "", "", ""},
        {"axReopen8", "", "", ""},
        {"axReopen9", "", "", ""},
        {"axKantoorgegevens", "Kantoorgegevens...", "", "Kantoorgegevens"},
        {"axBrievenBewerken", "Brieven bewerken...", "", "Brieven bewerken"},
        {"axOpslaggebieden", "Opslaggebieden wijzigen...", "", "Opslaggebieden wijzigen"},
        {"axOpslagQTR", "Opslaggebieden Quatrellon...", "", "Opslaggebieden Quatrellon"},
        {"axVoorkeuren", "Voorkeuren...", "", "Voorkeuren"},
        {"axWWWkorvalinFiscaal", "Website", "", "Website"},
        {"axOnlineUpdateCheck", "Online updatecheck...", "", "Online updatecheck"},
        {"axEmailAlertService", "E-mail alertservice...", "", "E-mail alertservice"},
        {"axWWWRombelnet", "Rombelnet - Professional", "", "Rombelnet - Professional"},
        {"axNieuws", "RSS Belastingadvies", "", "RSS Belastingadvies"},
        {"axProductservice", "RSS Productservice", "", "RSS Productservice"},
        {"axEmailHelpDesk", "Service desk e-mailen", "", "Service desk e-mailen"},
        {"axLeesMij", "Leesmij", "", "Leesmij"},
        {"axDatabaseInfo", "Database-info", "", ""},
        {"axGebruiker", "Gebruiker...", "", ""},
        {"axInstellingenPlanning", "Instellingen planning", "", ""},
        {"axEKAalert", "Te verwerken EKA's/SBA's  ", "Shift+F8", ""},
        {"axEkaAlertInst", "Instellingen SBA alert", "", ""},
        {"axInfo", "Info", "Ctrl+Shift+F1", "Info"},
        {"axStartQTR", "Start Quatrellon", "Ctrl+Alt+C", "Start Quatrellon"},
        {"axBestandsbeheerGroot", "Bestandsbeheer...", "", "Bestandsbeheer"},
        {"axSpaarCalculator", "Spaarcalculator", "Ctrl+Shift+F5", "Spaarcalculator"},
        {"axLokaleHelpMap", "Lokaal opslaggebied helpbestand", "", "Lokaal opslaggebied helpbestand"},
        {"axRefresh", "Vernieuw zoekopdracht", "", ""},
        {"axShowErrorLog", "Lijst met foutmeldingen", "Ctrl+Shift+F7", "Lijst met foutmeldingen"},
    };
    return Defs;
}

const std::vector<TActieDef>& ZelActieDefs() {
    // The names are what Actie looks up, without regard to case, so "axJaarstukken" also finds
    // "axJAarstukken". No key occurs twice in this table or also in the frame's table; a new row
    // that shares one makes the order of rows and lists matter.
    static const std::vector<TActieDef> Defs{
        {"axOverzichtAangifte", "&Overzicht aangifte", "Alt+F1", "Overzicht aangifte"},
        {"axOverzichtJaarstukken", "Overzicht jaarstukken", "Alt+F7", "Overzicht jaarstukken"},
        {"axAfdrukkenJaarstukken", "Afdrukken jaarstukken...", "", ""},
        {"axSerieAfdrukken", "Serie afdrukken...", "", ""},
        {"axAfdrukSamenvoegenAangever", "Afdruk samenvoegen (aangever)", "", ""},
        {"axAfdrukSamenvoegenPartner", "Afdruk samenvoegen (partner)", "", ""},
        {"axPersoon", "Personalia", "Ctrl+F2", ""},
        {"axAlgemeen", "Algemeen", "Ctrl+F6", ""},
        {"axJAarstukken", "&Jaarstukken", "Ctrl+F7", ""},
        {"axInvesteringen", "Investeringen", "Ctrl+F8", ""},
        {"axAanslagen", "Aanslagen", "Ctrl+F4", ""},
        {"axIndicatieVlgdJ", "Indicatie volgend jaar", "Ctrl+F5", ""},
        {"axMiddeling", "Middeling", "Ctrl+F10", ""},
        {"axAangifte", "Aangifte", "Ctrl+F3", ""},
        {"axEigenTekst", "Eigen tekst", "", ""},
        {"axVrijgevenAangiften", "Vrijgeven aangiften en jaarstukken...", "",
         "Bestanden die ten onrechte (na een crash) gemarkeerd zijn als \"in gebruik\" vrijgeven  "},
        {"axHerstelVerbinding", "Verbinding met database herstellen...", "",
         "Na een herstart van de server of netwerkstoring de verbinding met de database herstellen "},
        {"axDocumentEigenschappen", "Documenteigenschappen...", "", ""},
        {"axInhoudAangifte", "&Inhoud aangifte", "F11", "De rubrieken van het onderdeel  aangifte"},
        {"axVruchtgebruik", "&Vruchtgebruik", "Alt+F5", "Calculator voor het berekenen van het deel vruchtgebruik"},
        {"axOverzichtBiljet", "Overzicht &biljet", "Alt+F6", ""},
        {"axInspec", "Inspec", "Alt+F8", ""},
        {"axTotalen", "&Totalen", "F9", ""},
        {"axAfmeldenUitstelAang", "Uitstel: Aangifte verzonden (aangever)...", "", ""},
        {"axAfmeldenUitstelPart", "Uitstel: Aangifte verzonden (partner)...", "", ""},
        {"axTekstverwerker", "Tekstverwerker", "", ""},
        {"axAlmanakLinkEditor", "Almanak Link Editor", "", ""},
        {"axShowTocList", "Show TocList", "", ""},
        {"axWisselAangeverPartner", "Verwissel aangever - partner", "", ""},
        {"axVerzendMeerCert", "Meerdere verzendbestanden maken (certificaten)...", "Ctrl+Alt+B", ""},
        {"axOntdubbelen", "Dubbele sofinummers verwijderen", "", ""},
        {"axVerzendbestandMaken", "Verzendbestanden aanmaken ", "Ctrl+Alt+A",
         "Verzendbestand maken, daarna verzenden of wachten met verzenden op akkoord klant"},
        {"axTerugkoppelingKlant", "Akkoord klant (en verzenden)", "", "Respons klant (akkord/niet akkoord)  opgeven"},
        {"axOpnieuwConverteren", "Deze aangifte opnieuw converteren..", "", ""},
        {"axVerzendInstellingen", "Instellingen voor verzenden", "", ""},
        {"axSplitsAangifte", "Aangifte (ex-)partner afsplitsen... ", "",
         "De aangifte van de partner in een apart bestand opslaan en uit deze aangifte verwijderen"},
        {"axJoinAangifte", "Importeren aangifte partner", "", "Aangiftebestand partner toevoegen aan deze aangifte"},
        {"axVergrendel", "Vergrendelen aangifte", "", "Aangifte alleen-lezen maken"},
        {"axOntgrendel", "Ontgrendelen aangifte", "", "Aangifte weer invulbaar maken"},
        {"axInstellingenbestanden", "Instellingenbestanden...", "", ""},
        {"axVIA", "Vooriaf ngevulde aangifte ophalen met DigiD", "", ""},
        {"axLogIn", "Inloggen onder andere naam", "", ""},
        {"axRapportageInstellingen", "Rapportage instellingen..", "", ""},
        {"axVerzendverslag", "Toon verzendverslag(en)..", "", ""},
        {"axAanslagenImporteren", "Aanslagen importeren uit Eka's/SBA's", "Shift+F4", ""},
        {"axMigratie", "Migratie naar SAAS", "Ctrl+Alt+M", ""},
        {"axBelastingplan2019", "axBelastingplan2019", "", ""},
        {"axAnnuiteitenCalculator", "Annu\xEFteitencalculator", "", "Bereken vereiste aflossing hypotheek "},
        {"axMigratieManager", "Migratie manager..", "", ""},
        {"axSyncHalvertAangifte", "Deze aangifte(n) naar Halvert sturen", "", ""},
        {"axViadigipoort", "Vooraf ingevulde aangifte ophalen bij Digipoort", "", ""},
    };
    return Defs;
}

// Builds the actions but attaches them to no window. A window shortcut needs a widget that holds
// the action, so no key responds until VoegToeAan has been called.
TActieLijst::TActieLijst(QObject* Ouder, const char* Naam, const std::vector<TActieDef>& Defs) : QObject(Ouder) {
    setObjectName(Naam);
    acties_.reserve(Defs.size());
    for (const TActieDef& D : Defs) {
        auto* A = new QAction(this);
        A->setObjectName(D.Naam);
        A->setText(vq::qs(D.Caption));
        // Without a hint the tooltip falls back to the caption while the status tip stays empty:
        // axMiddeling shows "Middeling" as tooltip and nothing in the status bar.
        A->setToolTip(vq::qs(*D.Hint ? D.Hint : D.Caption));
        A->setStatusTip(vq::qs(D.Hint));
        A->setIcon(Afbeelding(D.Naam));
        QList<QKeySequence> Toetsen;
        if (*D.Toets) Toetsen.push_back(QKeySequence(QString::fromLatin1(D.Toets), QKeySequence::PortableText));
        // Enter of the number block is another key than Return.
        if (std::string_view(D.Toets) == "Alt+Return") Toetsen.push_back(QKeySequence(Qt::ALT | Qt::Key_Enter));
        // Stored before any visibility change can occur, since the lambda below restores from it.
        // The key from the table comes first in the list, so Toets gives Alt+Return and not the
        // extra Enter variant.
        A->setProperty(ToetsEigenschap, QVariant::fromValue(Toetsen));
        A->setShortcuts(Toetsen);
        A->setShortcutContext(Qt::WindowShortcut);
        // Qt runs no hidden action by its key: the shortcut goes while the action is hidden.
        QObject::connect(A, &QAction::visibleChanged, A, [A] {
            // Changing the shortcuts emits changed but not visibleChanged, so this does not call
            // itself again. While the action is hidden its own shortcut() is empty; ask Toets for
            // the key instead.
            A->setShortcuts(A->isVisible() ? A->property(ToetsEigenschap).value<QList<QKeySequence>>()
                                           : QList<QKeySequence>{});
        });
        // Plain pointers kept in table order; the actions are owned by this list as their QObject
        // parent and go with it.
        acties_.push_back(A);
    }
}

QAction* TActieLijst::Actie(const AnsiString& Naam) const {
    const QString N = vq::qs(Naam);
    for (QAction* A : acties_)
        if (A->objectName().compare(N, Qt::CaseInsensitive) == 0) return A;
    return nullptr;
}

// The action must not be null. One without the property, such as a proxy, gives an empty sequence,
// just like a table row without a key.
QKeySequence TActieLijst::Toets(const QAction* Actie) {
    const auto Toetsen = Actie->property(ToetsEigenschap).value<QList<QKeySequence>>();
    return Toetsen.isEmpty() ? QKeySequence() : Toetsen.front();
}

AnsiString TActieLijst::Naam(const QAction* Actie) { return vq::ansi(Actie->objectName()); }

// The window only refers to the actions and does not own them. Its action order follows the table,
// which the key router depends on.
void TActieLijst::VoegToeAan(QWidget* Venster) const {
    for (QAction* A : acties_) Venster->addAction(A);
}

QAction* MaakProxy(QAction* Bron, const AnsiString& Caption, QObject* Ouder, const AnsiString& Opdracht) {
    auto* P = new QAction(Ouder);
    P->setObjectName(Bron->objectName() + "Item");
    // Read from the stored property and not from the live shortcut, so that a proxy made while its
    // source is hidden still shows the key. For axOpslaan with caption "Opslaan" the text becomes
    // "Opslaan", a tab and the native form of Ctrl+S.
    const QKeySequence Toets = TActieLijst::Toets(Bron);
    // The text after the tab is the menu's key column.
    P->setText(vq::qs(Caption) + (Toets.isEmpty() ? QString() : "\t" + Toets.toString(QKeySequence::NativeText)));
    P->setIcon(Bron->icon());
    P->setToolTip(Bron->toolTip());
    P->setStatusTip(Bron->statusTip());
    // Only enabled state, visibility and tooltip keep following the source. Text, icon and status
    // tip are copied once, so a later change of those on the source does not reach the proxy.
    auto Volg = [P, Bron] {
        P->setEnabled(Bron->isEnabled());
        P->setVisible(Bron->isVisible());
        P->setToolTip(Bron->toolTip());
    };
    // The signals report changes only, so the present state has to be copied once by hand.
    Volg();
    // With the proxy as context, Qt drops the connection when either action is destroyed, so the
    // lambda does not run with a dangling pointer.
    QObject::connect(Bron, &QAction::changed, P, Volg);
    QObject::connect(Bron, &QAction::visibleChanged, P, Volg);
    QObject::connect(Bron, &QAction::enabledChanged, P, Volg);
    QObject::connect(P, &QAction::triggered, Bron, [Bron, Naam = Opdracht.empty() ? Caption : Opdracht] {
        if (!Bron->isEnabled()) return;
        // Must precede the trigger, which runs its direct connections before it returns. The
        // marker in KoppelActie then finds this same action on top and adds nothing, so a message
        // names the menu item's caption instead of the action's own text.
        const TLopendeOpdracht Markering(Bron, Naam);
        Bron->trigger();
    });
    return P;
}

// ---- dialogs by class name

void RegistreerDialoog(const AnsiString& KlasseNaam, TDialoogStarter Starter) {
    // A second registration under the same name replaces the first. The starter must hold a
    // callable, because the lookups test only whether the name is present.
    Dialogen()[KlasseNaam] = std::move(Starter);
}

bool DialoogGeregistreerd(const AnsiString& KlasseNaam) { return Dialogen().count(KlasseNaam) > 0; }

void WisDialoogRegister() { Dialogen().clear(); }

int DoeModaleDialoog(TVitHoofdForm& Hoofdform, const AnsiString& KlasseNaam, std::intptr_t Data) {
    auto I = Dialogen().find(KlasseNaam);
    if (I == Dialogen().end()) {
        MeldNietBeschikbaar();
        // A starter may return 0 as well, so a caller that must tell the two apart asks
        // DialoogBeschikbaar first.
        return 0;
    }
    const TDialoogStarter Starter = I->second;  // a dialog may register others meanwhile
    return Starter(Hoofdform, Data);
}

// ---- action handlers of later work

void RegistreerActieHandler(const AnsiString& ActieNaam, TActieHandler Handler) {
    Handlers()[ActieNaam] = std::move(Handler);
}

bool VoerActieHandlerUit(TVitHoofdForm& Hoofdform, const AnsiString& ActieNaam) {
    auto I = Handlers().find(ActieNaam);
    // An empty function counts as not registered, so registering one switches the action back to
    // the message.
    if (I == Handlers().end() || !I->second) {
        MeldNietBeschikbaar();
        return false;
    }
    // Runs a copy: if the handler registers its own name again or clears the register, the stored
    // function is destroyed while the call is still going on.
    const TActieHandler Handler = I->second;
    Handler(Hoofdform);
    // True says that a handler ran, not that its work succeeded; an exception passes through to
    // the caller.
    return true;
}

void WisActieHandlers() { Handlers().clear(); }

// ---- commands whose work is not built yet

AnsiString NietBeschikbaarTekst(const AnsiString& Caption) {
    // "Openen...", a tab and "Ctrl+O" stops at the tab, loses its dots and becomes "Openen is nog
    // niet beschikbaar."
    AnsiString Tekst;
    for (std::size_t I = 0; I < Caption.size(); ++I) {
        if (Caption[I] == '\t') break;
        // "&Totalen" becomes "Totalen" and "R&&D" becomes "R&D". The bounds test lets a lone
        // ampersand at the very end simply drop out.
        if (Caption[I] == '&') {
            // "&&" is one ampersand shown; a single one marks the accelerator.
            if (I + 1 < Caption.size() && Caption[I + 1] == '&') Tekst += Caption[++I];
            continue;
        }
        Tekst += Caption[I];
    }
    // Trimming comes first because a caption such as "Aangifte (ex-)partner afsplitsen... " ends
    // in a space, which would hide the dots from the loop below. The second trim removes a space
    // that stood before the dots.
    Tekst = rt::trim(Tekst);
    while (!Tekst.empty() && Tekst.back() == '.') Tekst.pop_back();
    Tekst = rt::trim(Tekst);
    // Reached for captions with nothing left to show, such as the empty ones of axReopen1 to
    // axReopen9.
    if (Tekst.empty()) Tekst = "Dit onderdeel";
    return Tekst + " is nog niet beschikbaar.";
}

TLopendeOpdracht::TLopendeOpdracht(const QAction* Actie, const AnsiString& Caption) {
    auto& Stapel = LopendeActies();
    // Only the top entry is compared. The same action deeper in the stack, below another command,
    // is pushed anew, and so is a null action each time. Leaving here keeps gezet_ false, so the
    // destructor does not remove the entry of the outer marker.
    if (Actie && !Stapel.empty() && Stapel.back().Actie == Actie) return;
    Stapel.push_back({Actie, Caption});
    gezet_ = true;
}

TLopendeOpdracht::~TLopendeOpdracht() {
    // Removes whatever is on top, so markers must end in reverse order of their creation. Keep
    // them as local variables; one that outlives a later marker would take the wrong entry away.
    if (gezet_) LopendeActies().pop_back();
}

AnsiString LopendeOpdracht() {
    const auto& Stapel = LopendeActies();
    // Gives a copy of the raw caption, with ampersands and dots still in it; NietBeschikbaarTekst
    // strips those.
    return Stapel.empty() ? AnsiString("Dit onderdeel") : Stapel.back().Caption;
}

// Call this while the command's marker still lives. Work postponed to the event loop runs after
// the pop and would be reported as "Dit onderdeel" or under another command's name.
void MeldNietBeschikbaar() { ToonMelding(NietBeschikbaarTekst(LopendeOpdracht()), mtInformation, mbOK); }

// Hands its argument back, so a command can use it as a guard and return on false. It shows a
// message on false; for a silent question about a dialog use DialoogGeregistreerd.
bool Beschikbaar(bool Gebouwd) {
    if (!Gebouwd) MeldNietBeschikbaar();
    return Gebouwd;
}

bool DialoogBeschikbaar(const AnsiString& KlasseNaam) { return Beschikbaar(DialoogGeregistreerd(KlasseNaam)); }

void KoppelActie(QAction* Actie, QObject* Context, std::function<void()> Handler) {
    // Context bounds the life of the connection: once it is destroyed the handler is no longer
    // called, so pass the object whose members the handler uses. A second call for the same action
    // adds a handler and does not replace the first.
    QObject::connect(Actie, &QAction::triggered, Context, [Actie, Handler = std::move(Handler)] {
        // The text is read at each trigger, so a caption changed after connecting is used. The
        // marker stands outside the try block and is therefore still in place while an error is
        // being reported.
        const TLopendeOpdracht Markering(Actie, vq::ansi(Actie->text()));
        try {
            Handler();
        } catch (...) {
            vq::handleException(std::current_exception());
        }
    });
}

// Returns a copy of the names, so a caller can open each dialog in turn even if that changes the
// register.
std::vector<AnsiString> GeregistreerdeDialogen() {
    std::vector<AnsiString> Namen;
    for (const auto& [Naam, Starter] : Dialogen()) Namen.push_back(Naam);
    return Namen;
}
