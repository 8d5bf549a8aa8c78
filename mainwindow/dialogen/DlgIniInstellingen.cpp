/*
 * Builds and runs the dialog that shows where the settings files lie and lets the user choose
 * another central file, another folder for the per-user file, or one central file for a whole
 * program folder. The click handlers for these choices only change the dialog's fields, and
 * ToonCentraalStatus then redraws the central group from them. The chosen places are applied at
 * OK: bbOkClick calls PasOpslaggebiedenToe, which makes a new central file if asked, checks it,
 * stores the folder number and moves the per-user file. After that the reference to the central
 * file is written into the program's own settings file or into those of all programs found. The
 * settings object is obtained in the constructor, used by nearly every step and given back in the
 * destructor.
 */
#include "mainwindow/dialogen/DlgIniInstellingen.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <filesystem>
#include <set>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/Starten.h"
#include "foundation/LogFile.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VoortgangVensters.h"
#include "foundation/ui/DirDialg.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/bbMaakKeuze.h"
#include "foundation/ui/bbResults.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/WinError.h"

namespace {

const char* const kAlgemeen = "Algemeen";
// Serves both as the name of the central file on disk and as the key that holds its path in the
// other settings files.
const char* const kSleutel = "KorvalinNetwerk.ini";
const char* const kNietAanwezig = "Niet aanwezig";
const char* const kAlleenLezen = " (alleen lezen)";

AnsiString IntTekst(long long N) { return AnsiString(std::to_string(N)); }

// A file as the dialog shows it: its display form, marked when it cannot be written.
AnsiString Weergave(const AnsiString& Bestand) {
    AnsiString T = DisplayPath(Bestand);
    if (!CanWriteToIniFile(Bestand)) T += kAlleenLezen;
    return T;
}

QLabel* Label(QWidget* Ouder, const char* Naam, const char* Tekst, int X, int Y) {
    auto* L = new QLabel(vq::qs(Tekst), Ouder);  // a Qt child of the group
    L->setObjectName(Naam);
    L->move(X, Y);
    return L;
}

QPushButton* Knop(QWidget* Ouder, const char* Naam, const char* Tekst, int X, int Y, int B = 80) {
    auto* K = new QPushButton(vq::qs(Tekst), Ouder);  // a Qt child of the group
    K->setObjectName(Naam);
    K->setGeometry(X, Y, B, 24);
    return K;
}

QGroupBox* Groep(QWidget* Ouder, const char* Naam, const char* Titel, int Y, int H) {
    auto* G = new QGroupBox(vq::qs(Titel), Ouder);  // a Qt child of the dialog
    G->setObjectName(Naam);
    // With 8 pixels to the left and a width of 584 the group ends at 592, which leaves the same 8
    // pixels at the right of the 600-pixel dialog.
    G->setGeometry(8, Y, 584, H);
    return G;
}

// Turns a failed write, which is reported only by a return value, into an exception. Each caller
// calls it inside a try block that reports the error, so a new caller needs one too.
[[noreturn]] void SchrijfFout(const AnsiString& Bestand) {
    throw rt::Exception("Unable to write to " + Bestand);
}

// Says whether a path is a program: the extension .exe is enough by itself, without a look at the
// disk. Any other name must be a regular file with at least one execute permission, so a folder,
// which often carries execute bits as well, does not pass.
bool IsProgrammaBestand(const AnsiString& Pad) {
    if (rt::sameText(rt::paths::extension(Pad), ".exe")) return true;
    std::error_code Fout;
    namespace fs = std::filesystem;
    // The form with an error code does not throw on a file that has vanished or may not be read;
    // such a file simply counts as no program.
    const auto Status = fs::status(rt::paths::toSystem(Pad), Fout);
    if (Fout || !fs::is_regular_file(Status)) return false;
    return (Status.permissions() & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) !=
           fs::perms::none;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Free routines
// ---------------------------------------------------------------------------------------------------

bool KopieerInstellingen(const rt::IniFile& Bron, const AnsiString& Doel) {
    // Turns true only after the last value has been written. PasOpslaggebiedenToe deletes the
    // source file on the strength of this result, so no failing path may return true. Values
    // written before a failure are not taken back.
    bool Gelukt = false;
    rt::StringList Secties;
    Bron.readSections(Secties);
    // Opened before the try block and closed after it, so that the progress window goes away after
    // an error too.
    InitVoortgang("Bijwerken inibestand..", Secties.count(), false);
    try {
        // The per-user file moves to a folder that may not exist yet.
        const AnsiString Map = rt::paths::parent(Doel);
        // A target without a folder part gives an empty Map, and then there is no folder to make.
        if (!Map.empty() && !rt::files::forceDirectories(Map)) SchrijfFout(Doel);
        rt::IniFile DoelIni(Doel);
        long long Aantal = 0;
        for (int S = 0; S < Secties.count(); ++S) {
            rt::StringList Sleutels;
            Bron.readSection(Secties[S], Sleutels);
            for (int K = 0; K < Sleutels.count(); ++K) {
                const AnsiString Waarde = Bron.readString(Secties[S], Sleutels[K], "");
                // An empty value is neither copied nor counted, so a value that the target already
                // has under that key is not wiped by an empty one.
                if (Waarde.empty()) continue;
                if (!DoelIni.writeString(Secties[S], Sleutels[K], Waarde)) SchrijfFout(Doel);
                ++Aantal;
            }
            ZetVoortgang(0);
        }
        ToonMelding("Het instellingenbestand " + Doel + " is bijgewerkt. (" + IntTekst(Aantal) + " instellingen)",
                    mtInformation, mbOK);
        Gelukt = true;
    } catch (const std::exception& E) {
        ToonFout("Fout bij bijwerken  " + Doel + ":" + "\r\n" + E.what());
    }
    SluitVoortgang();
    return Gelukt;
}

// Makes one settings file refer to the central file. True means that the file was changed; false
// means either that it already had this reference or that writing failed, so a caller can count
// changes but cannot tell an error by the result alone.
bool ZetNetwerkIniVerwijzing(const AnsiString& IniBestand, const AnsiString& Centraal, rt::StringList* Resultaat) {
    try {
        rt::IniFile Ini(IniBestand);
        const AnsiString Oud = Ini.readString(kAlgemeen, kSleutel, "");
        if (rt::sameText(Oud, Centraal)) return false;
        // The previous reference is saved under its own key first. If that write fails, the
        // exception comes before the new value is written, and the old reference is still in
        // place.
        if (!Oud.empty() && !Ini.writeString(kAlgemeen, "Old.KorvalinNetwerk.ini", Oud)) SchrijfFout(IniBestand);
        if (!Ini.writeString(kAlgemeen, kSleutel, Centraal)) SchrijfFout(IniBestand);
        if (Resultaat) Resultaat->add("Bijgewerkt: " + IniBestand);
        return true;
    } catch (const std::exception& E) {
        // With a list the error becomes a line in it, so that a run over many files goes on
        // without a message box for each; without a list the user sees it at once.
        if (Resultaat) Resultaat->add(AnsiString(E.what()) + ": " + IniBestand);
        else ToonFout(E.what());
        return false;
    }
}

// Adds to Lijst the settings file name belonging to each program under Root whose name starts with
// one of the known prefixes. The list is not cleared first and may receive the same name twice,
// for instance from abcde.exe and an executable abcde; VerbindAlleProgrammas removes doubles with
// a set.
void ZoekProgrammaInis(const AnsiString& Root, rt::StringList& Lijst) {
    rt::StringList Bestanden;
    GetFileList(Root, Bestanden, "*", true);
    for (int I = 0; I < Bestanden.count(); ++I) {
        const AnsiString Naam = rt::paths::fileName(Bestanden[I]);
        // The prefixes are compared over five characters, so a shorter name cannot match. The
        // length is tested first because it costs nothing, while IsProgrammaBestand may have to
        // ask the file system.
        if (Naam.size() < 5 || !IsProgrammaBestand(Bestanden[I])) continue;
        for (const char* Voorvoegsel : ProgrammaVoorvoegsels)
            if (rt::sameText(Naam.substr(0, 5), Voorvoegsel)) {
                // Only the name is derived: abcde12.exe gives abcde12.ini in the same folder,
                // whether or not that file exists. The break keeps a name from being added once
                // more for a further prefix.
                Lijst.add(rt::paths::changeExtension(Bestanden[I], ".ini"));
                break;
            }
    }
}

// ---------------------------------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------------------------------

TdlgIniInstellingen::TdlgIniInstellingen(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setObjectName("dlgIniInstellingen");
    setWindowTitle(vq::qs("Instellingenbestanden"));
    setKeyPreview(true);
    resize(600, 560);

    LNetwerkinfo = Label(this, "LNetwerkinfo", "Instelling in het centrale instellingenbestand hebben voorrang", 12, 8);
    NewLabel3 = Label(this, "NewLabel3",
                      "Als een instelling niet gevonden wordt in A, wordt hij opgezocht in B en eventueel in C", 12, 28);
    LLogin = Label(this, "LLogin", ">> Login als DB-admin <<", 420, 8);
    LLogin->hide();

    gbLokaleIni = Groep(this, "gbLokaleIni", " A - Lokaal instellingenbestand voor huidige gebruiker ", 52, 70);
    lblLokaalIni = Label(gbLokaleIni, "lblLokaalIni", "", 10, 22);
    // Starts at the same spot as the path label; ZetLokaalLabel moves it to the right of the path
    // once the width of that text is known.
    lblLokaalINIAlleenLezen = Label(gbLokaleIni, "lblLokaalINIAlleenLezen", "Alleen lezen", 10, 22);
    lblLokaalINIAlleenLezen->hide();
    sbWijzigIniLokaal = Knop(gbLokaleIni, "sbWijzigIniLokaal", "wijzigen...", 494, 40);
    sbWijzigIniLokaal->setToolTip(
        vq::qs("Stel gebruik van Lokaal of Zwervend profiel in (geldt voor ALLE gebruikers)"));

    gbAllUsersIni = Groep(this, "gbAllUsersIni", " B - Lokaal instellingenbestand voor alle gebruikers ", 128, 50);
    lblINiAdmin = Label(gbAllUsersIni, "lblINiAdmin", "", 10, 22);

    gbOudeInis = Groep(this, "gbOudeInis",
                       " C - Aanwezige instellingenbestanden ten behoeve van oudere Korvalin software", 184, 70);
    eeIniOld = Label(gbOudeInis, "eeIniOld", "", 10, 22);
    sbIniOldBijwerken = Knop(gbOudeInis, "sbIniOldBijwerken", "Bijwerken...", 494, 40);

    gbKorvalinNetwerk =
        Groep(this, "gbKorvalinNetwerk", " D - Centraal instellingenbestand (KorvalinNetwerk.ini) ", 260, 240);
    LIniCentraal = Label(gbKorvalinNetwerk, "LIniCentraal", "", 10, 22);
    sbCentraalINI = Knop(gbKorvalinNetwerk, "sbCentraalINI", "wijzigen...", 494, 40);
    LGeenRechten = Label(gbKorvalinNetwerk, "LGeenRechten", "Geen schrijfrechten op KorvalinNetwerk.ini", 10, 44);
    sbNieuw = Knop(gbKorvalinNetwerk, "sbNieuw", "nieuw...", 404, 40);
    sbNieuw->setToolTip(
        vq::qs("Kopieer KorvalinNetwerk.ini naar een andere map (wordt aktief bij klikken op OK)"));
    LNieuwINInetwerk = Label(gbKorvalinNetwerk, "LNieuwINInetwerk", "Nieuw centraal instellingenbestand ", 10, 64);
    cbxXS4All = new QCheckBox(vq::qs("Verbind alle Halvert desktop programma's met deze KorvalinNetwerk.ini "),
                              gbKorvalinNetwerk);  // a Qt child of the group
    cbxXS4All->setObjectName("cbxXS4All");
    cbxXS4All->setGeometry(10, 96, 560, 22);
    LinfProgDir = Label(gbKorvalinNetwerk, "LinfProgDir", "De Halvert desktop programma's zijn geinstalleerd onder:",
                        10, 130);
    LprogDir = Label(gbKorvalinNetwerk, "LprogDir", "", 10, 150);
    sbWijzigProgDir = Knop(gbKorvalinNetwerk, "sbWijzigProgDir", "wijzigen...", 494, 170);

    bbOk = Knop(this, "bbOk", "OK", 332, 520);
    bbCancel = Knop(this, "bbCancel", "Annuleren", 420, 520);
    bbHelp = Knop(this, "bbHelp", "&Help", 508, 520);
    setDefaultButton(bbOk);
    setCancelButton(bbCancel);

    // Connects a button to a member function. The handler is captured by value, since the click
    // comes after this helper has returned, and the dialog as context object ends the connection
    // when it is destroyed.
    const auto Klik = [this](QAbstractButton* B, void (TdlgIniInstellingen::*Handler)()) {
        connect(B, &QAbstractButton::clicked, this, [this, Handler] { vq::guarded([this, Handler] { (this->*Handler)(); }); });
    };
    Klik(sbCentraalINI, &TdlgIniInstellingen::sbCentraalINIClick);
    Klik(sbNieuw, &TdlgIniInstellingen::sbNieuwClick);
    Klik(sbWijzigIniLokaal, &TdlgIniInstellingen::sbWijzigIniLokaalClick);
    Klik(sbWijzigProgDir, &TdlgIniInstellingen::sbWijzigProgDirClick);
    Klik(sbIniOldBijwerken, &TdlgIniInstellingen::sbIniOldBijwerkenClick);
    Klik(bbOk, &TdlgIniInstellingen::bbOkClick);
    // The program folder's lines depend on this box, so each click redraws the group. The signal
    // clicked is not sent by setChecked, so the reset in doShow does not come through here; doShow
    // calls ToonCentraalStatus itself.
    Klik(cbxXS4All, &TdlgIniInstellingen::ToonCentraalStatus);
    // A modal run ends through its result; a dialog that was shown without one has nobody waiting
    // for a result and is just closed.
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else close();
    });
    connect(bbHelp, &QPushButton::clicked, this, [] { vq::helpJump("Instellingenbestanden"); });

    // The folder number starts at the current one, so that PasOpslaggebiedenToe sees a difference
    // only after the user has picked another. The settings object must be there before
    // ToonIniLocaties, which reads the places from it.
    CSIDL = HuidigeCSIDL();
    ini_ = GeefKorvalinINI();
    ToonIniLocaties();
    CentraalBijOpenen = ini_->GetNetwerkIniNaam();
}

// Gives back the settings object obtained in the constructor; the two calls must stay paired.
TdlgIniInstellingen::~TdlgIniInstellingen() { VrijgevenKorvalinINI(ini_); }

// Map goes in as the starting folder and comes back as the choice. On false the callers stop and
// leave their fields as they were. A function set in Diensten takes the place of the folder
// dialog.
bool TdlgIniInstellingen::KiesMap(const AnsiString& Titel, AnsiString& Map, const AnsiString& Standaard) {
    if (Diensten.KiesMap) return Diensten.KiesMap(Titel, Map, Standaard);
    return VraagDir(Titel, Map, Standaard);
}

// Keuzes holds the choices separated by a carriage return, and the result is the index of the
// chosen one, counted from 0. The callers also allow for a number outside the list and treat it as
// no choice.
int TdlgIniInstellingen::Kies(const AnsiString& Tekst, const AnsiString& Titel, const AnsiString& Keuzes) {
    if (Diensten.Kies) return Diensten.Kies(Tekst, Titel, Keuzes);
    return MaakKeuze(Tekst, Titel, Keuzes, false);
}

void TdlgIniInstellingen::ZetLokaalLabel(const AnsiString& Bestand) {
    const bool Aanwezig = rt::files::fileExists(Bestand);
    lblLokaalIni->setText(vq::qs(Aanwezig ? DisplayPath(Bestand) : AnsiString(kNietAanwezig)));
    lblLokaalIni->adjustSize();
    const bool AlleenLezen = Aanwezig && !CanWriteToIniFile(Bestand);
    // Placed 20 pixels after the path, which is right only because adjustSize has just fitted the
    // label to its new text. With x 10 and a text 200 pixels wide the mark lands at 230.
    lblLokaalINIAlleenLezen->move(lblLokaalIni->x() + lblLokaalIni->width() + 20, lblLokaalIni->y());
    lblLokaalINIAlleenLezen->setVisible(AlleenLezen);
}

void TdlgIniInstellingen::ToonIniLocaties() {
    // Hidden first and shown again only when the old file is in use, so that a repeated call
    // leaves no button from an earlier state.
    sbIniOldBijwerken->hide();
    AnsiString WindowsNaam, AdminNaam;
    bool WindowsInGebruik = false;
    ini_->GetIniLocaties(WindowsNaam, AdminNaam, WindowsInGebruik, false);

    lblINiAdmin->setText(vq::qs(AdminNaam.empty() ? AnsiString(kNietAanwezig) : Weergave(AdminNaam)));
    lblINiAdmin->adjustSize();

    if (WindowsInGebruik) {
        const AnsiString Pad = ini_->WindowsIni() ? ini_->WindowsIni()->path() : AnsiString();
        // The bare file name is shown as it is; anything else goes through DisplayPath like the
        // other paths in the dialog.
        AnsiString Regel = rt::sameText(WindowsNaam, "Korvalin.ini") ? WindowsNaam : DisplayPath(WindowsNaam);
        const bool Schrijfbaar = !Pad.empty() && CanWriteToIniFile(Pad);
        if (!Schrijfbaar) Regel += kAlleenLezen;
        eeIniOld->setText(vq::qs(Regel));
        sbIniOldBijwerken->show();
        // For a file that cannot be written the button stays in sight but does nothing, beside the
        // read-only mark in the text.
        sbIniOldBijwerken->setEnabled(Schrijfbaar);
    } else {
        eeIniOld->setText(vq::qs(kNietAanwezig));
    }
    eeIniOld->adjustSize();

    ZetLokaalLabel(ini_->fileName());
}

void TdlgIniInstellingen::doShow() {
    Bestaat = false;
    Schrijfbaar = false;
    cbxXS4All->setChecked(false);
    // A central file that is named but not found is treated from here on as if none had been set.
    // The emptied name also decides in bbOkClick and PasOpslaggebiedenToe whether a new file is a
    // first one or a change.
    if (!CentraalBijOpenen.empty()) {
        ControleerKorvalinNetWerkINI(CentraalBijOpenen, Bestaat, Schrijfbaar);
        if (!Bestaat) CentraalBijOpenen.clear();
    }
    GekozenCentraal = NaarUNCPad(CentraalBijOpenen);
    const AnsiString Genoemd = ini_->GetNetwerkIniNaam();
    // Making a new file is offered only when the settings name no central file or name one that is
    // not on disk.
    sbNieuw->setVisible(Genoemd.empty() || !rt::files::fileExists(Genoemd));
    ToonCentraalStatus();
    // The maker's programs are installed side by side: the folder above the program's own.
    ProgrammaRoot = NaarUNCPad(rt::paths::parent(rt::paths::parent(ProgrammaPad())));
    LprogDir->setText(vq::qs(DisplayPath(ProgrammaRoot)));
    LprogDir->adjustSize();
}

void TdlgIniInstellingen::ToonCentraalStatus() {
    // Everything in the central group follows from Bestaat, Schrijfbaar, Nieuw and the check box,
    // so each handler that changes one of these must call this method afterwards. For example,
    // Bestaat true with Schrijfbaar false shows the path with the read-only mark and the warning,
    // and disables the controls.
    const bool Zichtbaar = Bestaat || Nieuw;
    LIniCentraal->setVisible(Zichtbaar);
    sbCentraalINI->setVisible(Zichtbaar);
    cbxXS4All->setVisible(Zichtbaar);
    LGeenRechten->setVisible(Bestaat && !Schrijfbaar);
    LNieuwINInetwerk->setVisible(Nieuw);
    AnsiString Tekst = DisplayPath(GekozenCentraal);
    // A file still to be made comes first in the choice, since nothing can be said yet about its
    // write rights.
    if (Nieuw) Tekst += " (Nieuw aan te maken)";
    else if (Bestaat && !Schrijfbaar) Tekst += kAlleenLezen;
    LIniCentraal->setText(vq::qs(Tekst));
    LIniCentraal->adjustSize();

    const AnsiString Admin = GetAdminIniNaam();
    const Int32 Authenticatie = ini_->readInteger(kAlgemeen, "dbAuthentication", 0);
    // Changes need a writable settings file for all users as well as a central file that is not
    // known to be read-only. A new file passes the first test because Bestaat is then false. The
    // authentication values 3 and 4 lock the controls whatever the files allow.
    const bool Wijzigbaar = !(Bestaat && !Schrijfbaar) && !Admin.empty() && rt::files::fileExists(Admin) &&
                            CanWriteToIniFile(Admin) && Authenticatie != 3 && Authenticatie != 4;
    for (QWidget* W : {static_cast<QWidget*>(cbxXS4All), static_cast<QWidget*>(sbCentraalINI),
                       static_cast<QWidget*>(sbNieuw), static_cast<QWidget*>(sbWijzigIniLokaal)})
        W->setEnabled(Wijzigbaar);
    const bool Root = Wijzigbaar && cbxXS4All->isChecked();
    LinfProgDir->setVisible(Root);
    LprogDir->setVisible(Root);
    sbWijzigProgDir->setVisible(Root);
}

void TdlgIniInstellingen::sbCentraalINIClick() {
    AnsiString Bestand;
    KiesBestand(kSleutel, "Centraal instellingenbestand", ".ini", 0, MapVanPad(GekozenCentraal), Bestand);
    // An empty name means that no file was picked; the earlier choice then stays.
    if (Bestand.empty()) return;
    if (!rt::files::fileExists(Bestand)) {
        ToonFout("Bestand niet gevonden:\r\n" + Bestand);
        return;
    }
    GekozenCentraal = NaarUNCPad(Bestand);
    ControleerKorvalinNetWerkINI(GekozenCentraal, Bestaat, Schrijfbaar);
    // Picking an existing file drops an earlier wish for a new one; otherwise OK would still write
    // a fresh file, now over the one just picked.
    Nieuw = false;
    Vervangen = false;
    ToonCentraalStatus();
}

// Chooses the place of a new central file but writes nothing: it sets the path and the flags, and
// MaakCentraalIniBestand does the work at OK.
void TdlgIniInstellingen::sbNieuwClick() {
    const AnsiString Standaard = rt::paths::join(StationMetBackslash(ProgrammaRoot), "Korvalin/Data");
    AnsiString Start = GekozenCentraal.empty() ? Standaard : MapVanPad(GekozenCentraal);
    // Goes round again only when the user wants another folder; the folder just refused is then
    // the starting point. The other answers leave the method.
    for (;;) {
        AnsiString Map = Start;
        if (!KiesMap("Opslaggebied nieuw centraal instellingenbestand", Map, Standaard)) return;
        const AnsiString Bestand = rt::paths::join(Map, kSleutel);
        bool Vervang = false;
        if (rt::files::fileExists(Bestand)) {
            const int Keuze =
                Kies("In het gekozen opslaggebied is al een centraal instellingenbestand aanwezig:\r\n" + Bestand,
                     "Wat wilt u doen?",
                     "De instellingen in dit inibestand gaan gebruiken\r"
                     "Het aanwezige inibestand vervangen door een nieuw inibestand\r"
                     "Ander opslaggebied kiezen");
            // Answer 0 takes the existing file into use, 1 replaces it, 2 asks for another folder.
            // Answer 0 must clear Nieuw, or OK would overwrite the file the user wants to keep.
            if (Keuze == 0) {
                GekozenCentraal = NaarUNCPad(Bestand);
                ControleerKorvalinNetWerkINI(GekozenCentraal, Bestaat, Schrijfbaar);
                Nieuw = false;
                Vervangen = false;
                ToonCentraalStatus();
                return;
            }
            if (Keuze == 2) {
                Start = Map;
                continue;
            }
            if (Keuze != 1) return;
            // The office's file stays until OK replaces it: cancelling must not leave the office without one.
            Vervang = true;
        }
        GekozenCentraal = NaarUNCPad(Bestand);
        // The file counts as absent yet writable until it is made. That makes ToonCentraalStatus
        // show it as new and keeps its read-only test from disabling the controls.
        Bestaat = false;
        Schrijfbaar = true;
        Nieuw = true;
        Vervangen = Vervang;
        ToonCentraalStatus();
        return;
    }
}

void TdlgIniInstellingen::sbWijzigIniLokaalClick() {
    if (ToonMelding("Hiermee wordt het opslaggebied lokaal instellingenbestand voor ALLE gebruikers gewijzigd.\r\n"
                    "\r\nDit geldt vanaf de volgende jaargang en versies:\r\nZelWin2009 versie 1.7.1, QarWin2009 "
                    "versie 1.4 en PumWin2009 versie 1.5  .\r\n(Eerdere jaargangen detecteren deze wijziging niet)."
                    "\r\n\r\nWeet u zeker dat u dit opslaggebied wil wijzigen?",
                    mtWarning, mbYesNo) != mrYes)
        return;
    const int Keuze = Kies("Kies de systeemfolder waarin het het lokale instellingenbestand KorvalinLokaal.ini \r\n"
                           "en de helpbestanden moeten worden geplaatst. Standaard wordt Lokaal profiel gebruikt.",
                           "Positie lokale instellingenbestand",
                           "Lokaal profiel        [user profile]\\Local Settings\\Application Data\r"
                           "Zwervend profiel    [user profile]\\Application Data\r"
                           "Mijn documenten  [Homedrive]\\My Documents");
    // Only the field changes here; the number is stored by PasOpslaggebiedenToe. Without a choice
    // it returns to the current number, which also undoes an earlier pick in this dialog.
    switch (Keuze) {
        case 0: CSIDL = CSIDL_LOCAL_APPDATA; break;
        case 1: CSIDL = CSIDL_APPDATA; break;
        case 2: CSIDL = CSIDL_PERSONAL; break;
        default: CSIDL = HuidigeCSIDL(); break;
    }
    const AnsiString Bestand =
        rt::paths::join(rt::paths::join(GeefSpecialeMap(CSIDL), "Korvalin/Instellingen"), "KorvalinLokaal.ini");
    ZetLokaalLabel(Bestand);
    if (!rt::files::fileExists(Bestand)) {
        // The new place is shown even though its file is made only at OK.
        lblLokaalIni->setText(vq::qs(DisplayPath(Bestand)));
        lblLokaalIni->adjustSize();
    }
}

void TdlgIniInstellingen::sbWijzigProgDirClick() {
    AnsiString Map = ProgrammaRoot;
    if (!KiesMap("Opslaggebied Halvert desktop programma's", Map, ProgrammaRoot)) return;
    ProgrammaRoot = NaarUNCPad(Map);
    LprogDir->setText(vq::qs(DisplayPath(ProgrammaRoot)));
    LprogDir->adjustSize();
}

void TdlgIniInstellingen::sbIniOldBijwerkenClick() {
    // Without a path for the old file there is no target to copy to.
    if (!ini_->WindowsIni() || ini_->WindowsIni()->path().empty()) return;
    // The source is the settings object the dialog works with, not the per-user file alone.
    KopieerInstellingen(*ini_, ini_->WindowsIni()->path());
}

void TdlgIniInstellingen::bbOkClick() {
    try {
        // A file that is already on disk can be referred to straight away. One still to be made
        // gets its reference further down, after PasOpslaggebiedenToe has created it.
        if (!GekozenCentraal.empty() && rt::files::fileExists(GekozenCentraal))
            ZetNetwerkIniVerwijzing(GetProgrammaIniNaam(), GekozenCentraal, nullptr);
        if (CentraalBijOpenen.empty() && !Nieuw) {
            if (inModalRun()) setModalResult(vq::mr::Ok);
            else close();
            return;
        }
        // Kept aside because PasOpslaggebiedenToe clears Nieuw once the file has been made and
        // checked.
        const bool WasNieuw = Nieuw;
        bool Gewijzigd = false;
        // The reason has been reported by then; the dialog stays open so that the user can choose
        // again.
        if (!PasOpslaggebiedenToe(Gewijzigd)) return;
        // A first central file does not count as a change by itself, so WasNieuw is needed to get
        // its reference written. The check box counts too: other programs may lack the reference
        // even when this one has the right file.
        if (Gewijzigd || WasNieuw || cbxXS4All->isChecked()) {
            // isHidden looks at the box's own state, whereas isVisible would also be false
            // whenever the dialog itself is not on screen.
            if (!cbxXS4All->isHidden() && cbxXS4All->isChecked()) VerbindAlleProgrammas(GekozenCentraal, ProgrammaRoot);
            else ZetNetwerkIniVerwijzing(GetProgrammaIniNaam(), GekozenCentraal, nullptr);
        }
        if (inModalRun()) setModalResult(vq::mr::Ok);
        else close();
        if (Gewijzigd) {
            ToonMelding("Na een verandering van het centrale of lokale instellingenbestand\r\nwordt het programma "
                        "afgesloten.",
                        mtInformation, mbOK);
            // A function set in Diensten replaces the real end of the program.
            if (Diensten.Beeindig) Diensten.Beeindig();
            else vq::terminate();
        }
    } catch (const std::exception& E) {
        ToonFout(AnsiString("Fout in bbOkClick: \r\n") + E.what());
    }
}

bool TdlgIniInstellingen::PasOpslaggebiedenToe(bool& Gewijzigd) {
    Gewijzigd = false;
    try {
        // The per-user file this run uses, before the central file may name another system folder.
        const AnsiString OudLokaal = GetLokaalIniNaam();
        // Read before the central file is changed, like the old file name, so that both describe
        // the situation this run started with.
        const Int32 HuidigCSIDL = HuidigeCSIDL();
        if (GekozenCentraal.empty()) {
            ToonMelding("U heeft nog geen centraal inibestand gekozen", mtWarning, mbOK);
            return false;
        }
        if (Nieuw) {
            if (!MaakCentraalIniBestand()) return false;
            // Replacing a central file that was in use is a change that ends the program; making
            // the first one is not, unless the folder number differs further down.
            Gewijzigd = !CentraalBijOpenen.empty();
        } else {
            // Both paths lose a trailing backslash before they are compared, so that this
            // difference alone does not pass for another file.
            Gewijzigd = !rt::sameText(ZonderBackslash(GekozenCentraal), ZonderBackslash(CentraalBijOpenen));
        }
        // Looks at the disk again, because the file may have gone or become read-only since it was
        // chosen; this also confirms a file that was just made.
        ControleerKorvalinNetWerkINI(GekozenCentraal, Bestaat, Schrijfbaar);
        if (!Bestaat) {
            ToonMelding("Het opgegeven centrale instellingenbestand is niet gevonden: \r\n" + GekozenCentraal,
                        mtWarning, mbOK);
            return false;
        }
        if (!Schrijfbaar) {
            ToonMelding("U heeft geen schrijfrechten op: \r\n" + GekozenCentraal, mtWarning, mbOK);
            return false;
        }
        Nieuw = false;
        ini_->SetNetwerkIniNaam(GekozenCentraal);
        if (Gewijzigd) {
            CentraalBijOpenen = GekozenCentraal;
            if (VitHoofdform) VitHoofdform->OpenNetwerkIni(GekozenCentraal);
        }
        // The folder number is stored in the central file, so another central file must receive it
        // even when the number itself stays the same.
        if (CSIDL != HuidigCSIDL || Gewijzigd) {
            rt::IniFile Centraal(GekozenCentraal);
            // Written before the current number is set: if the write fails, the exception leaves
            // this run on its old folder.
            if (!Centraal.writeInteger(kAlgemeen, "CSIDL", CSIDL)) SchrijfFout(GekozenCentraal);
            ZetHuidigeCSIDL(CSIDL);
            // Asked again only after ZetHuidigeCSIDL, so that it can be compared with the name
            // taken at the start.
            const AnsiString NieuwLokaal = GetLokaalIniNaam();
            Gewijzigd = true;
            if (OudLokaal != NieuwLokaal && rt::files::fileExists(OudLokaal)) {
                // Has its own catch because the central file has already been switched here. A
                // failure to move the per-user settings is reported, but the method still returns
                // true.
                try {
                    const rt::IniFile Bron(OudLokaal);
                    // A failed copy has been reported; the old file then stays, so that no setting is lost.
                    if (KopieerInstellingen(Bron, NieuwLokaal) && !rt::files::deleteFile(OudLokaal, true))
                        throw rt::Exception(rt::winErrorText(rt::lastError()));
                } catch (const std::exception& E) {
                    ToonFout(AnsiString("Fout bij overnemen gegevens naar nieuw lokaal instellingenbestand:\r\n") +
                             E.what());
                }
            }
        }
        return true;
    } catch (const std::exception& E) {
        ToonFout(AnsiString("Fout bij wijzigen opslaggebieden: \r\n") + E.what());
        return false;
    }
}

bool TdlgIniInstellingen::MaakCentraalIniBestand() {
    try {
        // The whole content is put together in memory, so that an error while reading the settings
        // comes before anything on disk is touched.
        AnsiString Tekst;
        for (const char* Sectie : {kAlgemeen, "Bapi"}) {
            Tekst += AnsiString("[") + Sectie + "]\r\n";
            rt::StringList Sleutels;
            ini_->readSection(Sectie, Sleutels);
            for (int I = 0; I < Sleutels.count(); ++I) {
                // The central file must not carry a reference to a central file, so this key is
                // left out.
                if (rt::sameText(Sleutels[I], kSleutel)) continue;
                const AnsiString Waarde = ini_->readString(Sectie, Sleutels[I], "");
                if (!Waarde.empty()) Tekst += Sleutels[I] + "=" + Waarde + "\r\n";
            }
            // This compares pointers, not text; it holds because the loop's list contains the
            // constant itself. The line has to be added before the next section header, or the key
            // would end up in that section.
            if (Sectie == kAlgemeen) Tekst += "UNCpaden=1\r\n";
        }
        // The office's file is replaced in one step, so every user finds either the old file or the new one.
        if (Vervangen && rt::files::isReadOnly(GekozenCentraal)) rt::files::setReadOnly(GekozenCentraal, false);
        if (!rt::files::atomicSave(GekozenCentraal, Tekst)) throw rt::Exception(rt::winErrorText(rt::lastError()));
        // The flags now describe the file on disk. Vervangen is cleared because the replacement
        // has been done.
        Bestaat = true;
        Schrijfbaar = true;
        Vervangen = false;
        return true;
    } catch (const std::exception& E) {
        ToonFout("Fout bij aanmaken " + GekozenCentraal + "\r\n" + E.what());
        return false;
    }
}

// Writes the reference into the settings file of each program that can be found: those under Root,
// this program's own files and the programs named in the settings. A file that fails becomes a
// line in the results and does not stop the others.
void TdlgIniInstellingen::VerbindAlleProgrammas(const AnsiString& Centraal, const AnsiString& Root) {
    const vq::Cursor Oud = vq::cursor();
    vq::setCursor(vq::Cursor::Wait);
    long long Aantal = 0;
    try {
        rt::StringList Gevonden;
        ZoekProgrammaInis(Root, Gevonden);
        // The known settings files, sorted and each once.
        std::set<AnsiString> Bestanden;
        for (int I = 0; I < Gevonden.count(); ++I) Bestanden.insert(Gevonden[I]);
        for (const AnsiString& B : {GetProgrammaIniNaam(), GetLokaalIniNaam(), GetAdminIniNaam()})
            if (!B.empty()) Bestanden.insert(B);
        // The old file in the Windows folder only when it is there: a new one would become a settings source.
        if (ini_->WindowsIni() && !ini_->WindowsIni()->path().empty()) Bestanden.insert(ini_->WindowsIni()->path());
        rt::StringList Secties;
        ini_->readSections(Secties);
        // Programs may also be installed outside Root. A section whose Programma_naam names an
        // existing program file adds the .ini beside that program.
        for (int I = 0; I < Secties.count(); ++I) {
            const AnsiString Programma = ini_->readString(Secties[I], "Programma_naam", "");
            if (!Programma.empty() && rt::files::fileExists(Programma))
                Bestanden.insert(rt::paths::changeExtension(Programma, ".ini"));
        }
        rt::StringList Resultaat;
        // Counts only the files really changed; one that already had this reference gives false
        // and adds no line.
        for (const AnsiString& B : Bestanden)
            if (ZetNetwerkIniVerwijzing(B, Centraal, &Resultaat)) ++Aantal;
        if (Aantal == 0) ToonMelding("Geen instellingenbestanden bijgewerkt", mtInformation, mbOK);
        else ToonResultaat(Resultaat, "Bijgewerkte instellingenbestanden");
    } catch (const std::exception& E) {
        ToonFout(AnsiString("Fout bij bijwerken inibestanden:\r\n") + E.what() + "\r\n" + IntTekst(Aantal) +
                 " inibestanden zijn aangepast:");
    }
    // Reached after an error too, since the catch block above does not leave the method; the wait
    // cursor therefore does not stay on.
    vq::setCursor(Oud);
}

// Setting the key to 0 marks it as handled. F1 counts only without a modifier key, and F12 only
// with Alt and no other modifier.
void TdlgIniInstellingen::keyDown(vq::KeyInfo& K) {
    if (K.key == vq::vk::F1 && !K.shift) {
        vq::helpJump("Instellingenbestanden");
        K.key = 0;
    } else if (K.key == vq::vk::F12 && K.shift == vq::shift::Alt) {
        PrintScherm(this);
        K.key = 0;
    }
}
