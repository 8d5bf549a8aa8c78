// The main form as the program's access point to its settings (the office's network file first), the
// settings objects without a main form, folders, file names and extensions, the caption and read-only
// state, the small preferences with their side effects and the stand-alone print and message routines.
#include <QImage>
#include <QPainter>
#include <cmath>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/JaarCodes.h"
#include "foundation/LogFile.h"
#include "foundation/UsrData.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/VitControlBoom.h"
#include "framework/InfoBar.h"
#include "framework/VitForms.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/SpecialFolders.h"
#include "returndata/FiscDat.h"

// ---- settings of the main form

AnsiString TVitHoofdForm::Sectie() const {
    if (inibestand_ && !inibestand_->ProgrammaSectie.empty()) return inibestand_->ProgrammaSectie;
    return Toepassing;
}

AnsiString TVitHoofdForm::LeesInstelling(const AnsiString& Sectie, const AnsiString& Sleutel,
                                         const AnsiString& Standaard) {
    if (netwerkIni_) {
        const AnsiString Waarde = netwerkIni_->readString(Sectie, Sleutel, "");
        if (!Waarde.empty()) return Waarde;
    }
    return Inibestand().readString(Sectie, Sleutel, Standaard);
}

bool TVitHoofdForm::SchrijfInstelling(const AnsiString& Sectie, const AnsiString& Sleutel, const AnsiString& Waarde) {
    if (netwerkIni_ && NetwerkIniSchrijfbaar) {
        const bool Netwerk = netwerkIni_->writeString(Sectie, Sleutel, Waarde);
        const bool Lokaal = Inibestand().writeString(Sectie, Sleutel, Waarde);
        return Netwerk && Lokaal;
    }
    // The office's value stays in force.
    if (netwerkIni_ && netwerkIni_->valueExists(Sectie, Sleutel)) return true;
    return Inibestand().writeString(Sectie, Sleutel, Waarde);
}

bool TVitHoofdForm::InstellingBestaat(const AnsiString& Sectie, const AnsiString& Sleutel) {
    return (netwerkIni_ && netwerkIni_->valueExists(Sectie, Sleutel)) || Inibestand().valueExists(Sectie, Sleutel);
}

Int32 TVitHoofdForm::LeesInstellingInt(const AnsiString& Sectie, const AnsiString& Sleutel, Int32 Standaard) {
    const AnsiString Tekst = LeesInstelling(Sectie, Sleutel, IntNaarStr(Standaard));
    Int32 Getal = 0;
    return StrNaarInt(Tekst, Getal) ? Getal : Standaard;
}

bool TVitHoofdForm::SchrijfInstellingInt(const AnsiString& Sectie, const AnsiString& Sleutel, Int32 Getal) {
    return SchrijfInstelling(Sectie, Sleutel, IntNaarStr(Getal));
}

bool TVitHoofdForm::SchrijfInstellingBool(const AnsiString& Sectie, const AnsiString& Sleutel, bool Waarde) {
    return SchrijfInstelling(Sectie, Sleutel, Waarde ? "1" : "0");
}

AnsiString TVitHoofdForm::LeesDirectory(const AnsiString& Sectie, const AnsiString& Sleutel,
                                        const AnsiString& Standaard) {
    if (netwerkIni_) {
        const AnsiString Map = OpslaggebiedMetSlash(netwerkIni_->readString(Sectie, Sleutel, ""));
        if (!Map.empty()) return Map;
    }
    const AnsiString Map = Inibestand().ReadDirectory(Sectie, Sleutel);
    return Map.empty() ? Standaard : Map;
}

bool TVitHoofdForm::SchrijfDirectory(const AnsiString& Sectie, const AnsiString& Sleutel, const AnsiString& Map) {
    return SchrijfInstelling(Sectie, Sleutel, NaarUNCPad(Map));
}

void TVitHoofdForm::SchrijfCSIDL(const AnsiString& Bestand) {
    rt::IniFile Ini(Bestand);
    Ini.writeInteger("Algemeen", "CSIDL", HuidigeCSIDL());
}

// ---- settings objects without a main form

NetwerkIniRef GeefNetwerkIni() {
    TVitHoofdForm* H = VitHoofdform;
    const AnsiString Naam = GetKorvalinNetwerkIniNaam();
    if (!H || !H->NetwerkIni()) {
        if (Naam.empty()) return {};
        return NetwerkIniRef(std::make_unique<rt::IniFile>(Naam));
    }
    if (!Naam.empty() && !ZelfdePad(H->NetwerkIni()->fileName(), Naam)) H->OpenNetwerkIni(Naam);
    return H->NetwerkIni() ? NetwerkIniRef(H->NetwerkIni()) : NetwerkIniRef();
}

void VrijgevenNetwerkIni(NetwerkIniRef& Ini) { Ini.reset(); }

void ControleerKorvalinNetWerkINI(const AnsiString& Bestand, bool& Bestaat, bool& Schrijfbaar) {
    Bestaat = false;
    Schrijfbaar = false;
    try {
        TVitHoofdForm* H = VitHoofdform;
        if (H && H->NetwerkIni() && ZelfdePad(H->NetwerkIni()->fileName(), Bestand)) {
            Bestaat = true;
            Schrijfbaar = H->NetwerkIniSchrijfbaar;
            return;
        }
        Bestaat = rt::files::fileExists(Bestand);
        Schrijfbaar = Bestaat && CanWriteToIniFile(Bestand);
    } catch (const std::exception& E) {
        Bestaat = Schrijfbaar = false;
        ToonFout(AnsiString("Fout in ControleerKorvalinNetWerkINI:\r\n") + E.what());
    }
}

// ---- folders

bool StandaardInstellingenInThuismap() { return GetMyDocumentsDir().empty() && !rt::folders::homeFolder().empty(); }

AnsiString StandaardInstellingenDir() {
    // A documents folder named in another script (Cyrillic, as a Russian desktop names it) has no Windows-1252
    // form: the program's folders then lie in the home itself, never at the root of the file system.
    const AnsiString Documenten = GetMyDocumentsDir();
    const AnsiString Basis = Documenten.empty() ? rt::folders::homeFolder() : Documenten;
    return Basis.empty() ? AnsiString() : MetBackslash(Basis) + "Korvalin/" + VolgendJaarTekst + "/";
}

AnsiString TVitHoofdForm::InstellingenDir() const {
    return InstellingenDirectory.empty() ? StandaardInstellingenDir() : InstellingenDirectory;
}

void TVitHoofdForm::ZetInstellingenDir(const AnsiString& Map) {
    InstellingenDirectory = IsGeldigOpslaggebied(Map, false) ? ZonderBackslash(Map) : AnsiString();
}

AnsiString TVitHoofdForm::GeefInstellingenNaam() { return MetBackslash(InstellingenDir()) + Toepassing; }

Int32 TVitHoofdForm::AantalBestanden() {
    const AnsiString Ext = GeefExtensie();
    if (Ext.empty() || Opslaggebied.empty()) return 0;
    // The extension is compared exactly, as the file system tells the names apart.
    const AnsiString Eind = "." + Ext;
    Int32 Aantal = 0;
    try {
        for (const auto& E : rt::files::findEntries(Opslaggebied, "*"))
            if (!E.isFolder && E.name.size() > Eind.size() &&
                E.name.compare(E.name.size() - Eind.size(), Eind.size(), Eind) == 0)
                ++Aantal;
    } catch (...) {
        return 0;
    }
    return Aantal;
}

// ---- file names and extensions

AnsiString TVitHoofdForm::GeefExtensie() { return inibestand_ ? inibestand_->Extensie : AnsiString(); }

AnsiString TVitHoofdForm::LockExtensie() {
    return GeefExtensie().substr(0, 1 + VolgendJaarKort.size()) + "$";
}

AnsiString TVitHoofdForm::ZonderAangifteExtensie(const AnsiString& Naam) {
    if (AndereExtensie) return ZonderExtensie(Naam);
    const AnsiString Eind = "." + GeefExtensie();
    if (Eind.size() > 1 && Naam.size() >= Eind.size() &&
        rt::sameText(std::string_view(Naam).substr(Naam.size() - Eind.size()), Eind))
        return Naam.substr(0, Naam.size() - Eind.size());
    return Naam;
}

AnsiString TVitHoofdForm::AangifteBestandVan(const AnsiString& Naam) {
    const AnsiString Stam = ZonderAangifteExtensie(Naam);
    const AnsiString Ext = GeefExtensie();
    const AnsiString Gewoon = Stam + "." + Ext;
    if (Stam.empty() || Ext.empty()) return Gewoon;
    // The name as given, with the return extension in other letters: the file chosen.
    if (Naam != Gewoon && rt::sameText(Naam, Gewoon) && rt::files::fileExists(Naam)) return Naam;
    const AnsiString Map = MapVanPad(Stam);
    const AnsiString Kaal = NaamVanPad(Stam);
    const std::vector<rt::files::FoundEntry> Gevonden = rt::files::findEntries(Map, Kaal + "." + Ext);
    if (rt::files::fileExists(Gewoon)) {
        // On a share that ignores case (a FAT stick, a Windows share) the plain name also finds a file spelled
        // otherwise: the return keeps the spelling the folder lists, so that a save does not respell it.
        for (const auto& E : Gevonden)
            if (!E.isFolder && E.name == NaamVanPad(Gewoon)) return Gewoon;
        for (const auto& E : Gevonden)
            if (!E.isFolder && rt::ansiUpperCase(E.name) == rt::ansiUpperCase(NaamVanPad(Gewoon))) return Map + E.name;
        return Gewoon;
    }
    // A folder copied from Windows, where letter case tells no files apart, may spell the extension otherwise;
    // the name before it is taken as it is.
    for (const auto& E : Gevonden)
        if (!E.isFolder && E.name.compare(0, Kaal.size(), Kaal) == 0 && rt::sameText(E.name, Kaal + "." + Ext))
            return Map + E.name;
    return Gewoon;
}

void TVitHoofdForm::ZetAangifteBestand(const AnsiString& Bestand) {
    const AnsiString Stam = ZonderAangifteExtensie(Bestand);
    HuidigBestand = Stam;
    const AnsiString Ext = Bestand.size() > Stam.size() + 1 ? Bestand.substr(Stam.size() + 1) : AnsiString();
    const bool Anders = !AndereExtensie && !Ext.empty() && Ext != GeefExtensie();
    eigenExtensie_ = Anders ? Ext : AnsiString();
    eigenExtensieVan_ = Anders ? Stam : AnsiString();
}

bool ControleerBestandsnaam(const AnsiString& Naam) {
    if (Naam.empty()) {
        ToonMelding("U heeft geen bestandsnaam opgegeven", mtWarning, mbOK);
        return false;
    }
    const std::size_t Laatste = Naam.find_last_of(".:/");
    if (Laatste != AnsiString::npos && Naam[Laatste] == '.') {
        ToonMelding("U kunt geen punten in de bestandsnaam gebruiken", mtWarning, mbOK);
        return false;
    }
    return true;
}

bool BevatTekens(const AnsiString& Tekst) {
    for (const char C : Tekst)
        if (static_cast<unsigned char>(C) >= 33) return true;
    return false;
}

// ---- state of the open return

void TVitHoofdForm::ZetAlleenLezen(bool Waarde) {
    if (Waarde == AlleenLezen) return;
    AlleenLezen = Waarde;
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I)) Scherm->ZetAlleenLezen(Waarde);
    VulCaption();
    if (OnAlleenLezen) OnAlleenLezen(Waarde);
}

void TVitHoofdForm::VulCaption() {
    LogOpstartStap("TVitHoofdForm.VulCaption");
    const AnsiString Naam = inibestand_ ? VervangJaarCodes(inibestand_->ProductTitel) : AnsiString();
    const AnsiString Versie = inibestand_ ? inibestand_->pc_Versienummer : AnsiString();
    AnsiString Titel = Naam + " " + Versie + (HuidigBestand.empty() ? AnsiString("  (naamloos)") : "  " + HuidigBestand);
    if (Vergrendeld()) Titel += " (Vergrendeld)";
    else if (AlleenLezen && BestandsStatus == 2) Titel += " (In gebruik)";
    setWindowTitle(vq::qs(Titel));
}

bool TVitHoofdForm::OpslaanEnVrijgeven(const AnsiString& Gevolg) {
    if (AlleenLezen) return false;
    struct Vlag {
        bool& V;
        ~Vlag() { V = false; }
    } Bezig{BezigMetVrijgeven};
    BezigMetVrijgeven = true;
    // Kept until the changes are saved: a later save that fails says it again.
    if (!Gevolg.empty()) OpslagGevolg = Gevolg;
    if (!Opslaan()) return false;
    if (DocumentModus) DocumentVrijgeven(DocumentID);
    else BestandVrijgeven(HuidigBestand);
    ZetAlleenLezen(true);
    return true;
}

bool TVitHoofdForm::OpslaanEnHerlezen(bool* Gelezen) {
    bool NietGelezen = false;
    bool& IsGelezen = Gelezen ? *Gelezen : NietGelezen;
    IsGelezen = false;
    // The changes go through the save, which writes only a return that is still ours, into the folder held since the
    // open; refused or failed, it says so and nothing is read again, so that the changes stay. A return held
    // read-only is not ours to write at all: its file and the notes beside it may be a colleague's by now.
    if (Gewijzigd && !AlleenLezen && BestandOpen() && !Opslaan()) return false;
    const AnsiString Bestand = AangifteBestand();
    bool Gelukt = false;
    AnsiString Reden;
    {
        struct Vlag {
            bool& V;
            ~Vlag() { V = false; }
        } Bezig{BezigMetHerlezen};
        BezigMetHerlezen = true;
        Gelukt = DocumentModus ? LeesDocument(DocumentID) : Herlees(Bestand, Reden);
    }
    // Read again, the return is as the reading left it: read-only when another user holds it and the user chose to
    // open it so, for it then holds no lock of ours. It is then not editable, and the answer says so.
    IsGelezen = Gelukt;
    if (Gelukt) return !AlleenLezen;
    if (Bestand.empty()) {
        ZetAlleenLezen(true);
        return false;
    }
    // Not claimed again (the folder replaced, the file gone, another user's lock): the return stays as it stood, its
    // changes with it. Only a reading that failed once the return was claimed has closed it.
    if (BestandOpen()) {
        ToonMelding((Reden.empty() ? AnsiString() : Reden + "\r\n") + "Het bestand " + Bestand +
                        " kon niet opnieuw worden geopend.\r\n" +
                        (AlleenLezen ? "De aangifte blijft alleen-lezen geopend." : "De aangifte blijft geopend."),
                    mtWarning, mbOK);
        return false;
    }
    ZetAlleenLezen(true);
    ToonMelding("Het bestand " + Bestand + " kon niet opnieuw worden geopend.\r\nDe aangifte is gesloten.", mtWarning,
                mbOK);
    return false;
}

// ---- preferences with side effects

void TVitHoofdForm::ZetEenvoudigValutaSymbool(bool Waarde) {
    if (Waarde == EenvoudigValutaSymbool) return;
    EenvoudigValutaSymbool = Waarde;
    Valutasymbool = Waarde ? " " : "\x80";
    VerversSubForm(true);
}

void TVitHoofdForm::SetOverwriteMode(bool Waarde) {
    if (Waarde == OverwriteMode) return;
    OverwriteMode = Waarde;
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I)) ZetOverwriteMode(Scherm, Waarde);
}

// PDF files are written by the program itself here: there is no printer driver to install.
void TVitHoofdForm::SetMetPDF(bool Waarde) { MetPDF = Waarde; }

// ---- small stand-alone routines

void ZetInfoMelding(const AnsiString& Tekst) {
    if (auto* Balk = VitHoofdform ? dynamic_cast<TInfoBar*>(VitHoofdform->InfoBalk.data()) : nullptr)
        Balk->SetMelding(Tekst);
}

long double PrintSchaal(Int32 PaginaWijdte, Int32 PaginaHoogte, Int32 BeeldWijdte, Int32 Percentage,
                        Int32 BeeldHoogte) {
    if (BeeldWijdte <= 0 || BeeldHoogte <= 0 || Percentage < 0) return 0;
    const long double Breed = 0.8L * PaginaWijdte / BeeldWijdte;
    const long double Hoog = 0.8L * PaginaHoogte / BeeldHoogte;
    return std::min(Breed, Hoog) * std::sqrt(static_cast<long double>(Percentage) / 100.0L);
}

void PrintBitmap(QPainter& Pagina, const QImage& Bitmap, Int32 X, Int32 Y, long double Factor) {
    if (!Pagina.isActive() || !Pagina.device() || Bitmap.isNull()) throw EVitFouten("Fout bij Afdrukken");
    const long double W = std::trunc(Bitmap.width() * Factor), H = std::trunc(Bitmap.height() * Factor);
    if (!std::isfinite(static_cast<double>(W)) || !std::isfinite(static_cast<double>(H)) || W < 0 || H < 0 ||
        W > 1e7L || H > 1e7L)
        throw EVitFouten("Fout bij Afdrukken");
    const int Breedte = static_cast<int>(W), Hoogte = static_cast<int>(H);
    const int Links = X == -1 ? (Pagina.device()->width() - Breedte) / 2 : X;
    const int Boven = Y == -1 ? (Pagina.device()->height() - Hoogte) / 2 : Y;
    Pagina.drawImage(QRect(Links, Boven, Breedte, Hoogte), Bitmap);
}
