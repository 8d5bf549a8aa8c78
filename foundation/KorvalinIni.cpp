/*
 * Finds the settings files and reads and writes them as layers. The network file's name and the
 * CSIDL are looked up together on first use and kept in two variables that every settings object
 * shares. That CSIDL decides where the local file lies, so asking for the local file's name can
 * start the lookup. A settings object opens the local file and adds the all-users and Windows
 * files as fallbacks for reading. Errors are caught in the public routines that read or write
 * settings and reported through the log or a message.
 */
#include "foundation/KorvalinIni.h"

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Hooks.h"
#include "foundation/LogFile.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/SpecialFolders.h"
#include "platform/rt/WinError.h"

namespace {

const char* const kLokaalIni = "KorvalinLokaal.ini";
const char* const kKorvalinIni = "Korvalin.ini";
const char* const kAlgemeen = "Algemeen";
const char* const kNetwerkSleutel = "KorvalinNetwerk.ini";

// "*" until looked up; "" when there is none.
AnsiString netwerkIniNaam = "*";
// -1 until looked up; the search sets it together with the network file's name.
Int32 csidl = -1;

// Why a settings file was not written, as the file layer left it: read-only, too large, ...
rt::EInOutError schrijfFout() { return rt::EInOutError(rt::winErrorText(rt::lastError()), rt::lastError()); }

bool bestaat(const AnsiString& file) { return !file.empty() && rt::files::fileExists(file); }

// A settings file refused for its size reads as empty; the reader's own message says why, once.
void meldGeweigerdeIni(const rt::IniFile* ini) {
    if (!ini) return;
    if (AnsiString reden = ini->takeReadError(); !reden.empty()) throw rt::EInOutError(reden, rt::winerr::kFileTooLarge);
}

// The CSIDL that the network file names, 28 unless it names 5, 26 or 28.
void bepaalCSIDL() {
    // The default is set before anything can return, so a missing network file or a value such as
    // 35 leaves 28.
    csidl = CSIDL_LOCAL_APPDATA;
    if (netwerkIniNaam.empty() || netwerkIniNaam == "*" || !bestaat(netwerkIniNaam)) return;
    const rt::IniFile net(netwerkIniNaam);
    const Int32 c = net.readInteger(kAlgemeen, "CSIDL", CSIDL_LOCAL_APPDATA);
    if (c == CSIDL_PERSONAL || c == CSIDL_APPDATA || c == CSIDL_LOCAL_APPDATA) csidl = c;
}

// Writes the pointer into a file whose folder exists, only when it differs.
void schrijfPointer(const AnsiString& file) {
    // Failures end here as a debug message, so one pointer that cannot be written does not stop
    // the next one from being tried.
    if (file.empty()) return;
    try {
        // The folder is not created here: a location that is not in use gets no settings file.
        if (!rt::files::directoryExists(rt::paths::parent(file))) return;
        rt::IniFile ini(file);
        if (rt::sameText(ini.readString(kAlgemeen, kNetwerkSleutel, ""), netwerkIniNaam)) return;
        if (!ini.writeString(kAlgemeen, kNetwerkSleutel, netwerkIniNaam)) throw schrijfFout();
    } catch (const std::exception& e) {
        DebugMelding("Bijwerken " + file + ":\r\n" + e.what());
    }
}

// Reads the pointer of one source; true when the file it names exists.
bool leesPointer(const AnsiString& file) {
    try {
        const rt::IniFile ini(file);
        try {
            // The name is stored before its file is checked, so the variable can hold a name whose
            // file does not exist when the result is false.
            netwerkIniNaam = NaarUNCPad(ini.readString(kAlgemeen, kNetwerkSleutel, ""));
            meldGeweigerdeIni(&ini);
        } catch (const std::exception& e) {
            ToonFout(AnsiString("ReadIniNetwerk: ") + e.what());
            return false;
        }
        return bestaat(netwerkIniNaam);
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout in ReadIniNetwerk:\r\n") + e.what());
        return false;
    }
}

// The sibling program's settings file, found through section "RukWin" of the three files.
AnsiString zusterIni() {
    // The first file that names an existing program decides. The result is that program's path
    // with the extension .ini, and the caller still checks that this file exists.
    for (const AnsiString& file : {GetAdminIniNaam(), GetLokaalIniNaam(), AnsiString(kKorvalinIni)}) {
        if (file.empty()) continue;
        const rt::IniFile ini(file);
        const AnsiString programma = ini.readString("RukWin", "Programma_naam", "");
        ini.readString("RukWin", "Versie", "");
        if (bestaat(programma)) return rt::paths::changeExtension(programma, ".ini");
    }
    return {};
}

// The program's own settings file goes first. Failing that, the local, all-users, Windows and
// sibling files are tried in that order until one names an existing network file. The pointer
// found is then copied to other files, so that a later start can find it sooner.
void zoekNetwerkIni() {
    // Both variables must leave their "not looked up" values before any file name is asked for.
    // GetLokaalIniNaam needs the CSIDL, and with csidl at -1 and the name at "*" it would come
    // back to this search without end.
    netwerkIniNaam.clear();
    csidl = CSIDL_LOCAL_APPDATA;

    const AnsiString programmaIni = GetProgrammaIniNaam();
    if (bestaat(programmaIni)) {
        const rt::IniFile ini(programmaIni);
        const AnsiString naam = NaarUNCPad(ini.readString(kAlgemeen, kNetwerkSleutel, ""));
        if (bestaat(naam)) {
            netwerkIniNaam = naam;
            // Must come before GetLokaalIniNaam: if the network file says 26, the pointer has to
            // go to the local file in folder 26, not to the one in 28.
            bepaalCSIDL();
            schrijfPointer(GetLokaalIniNaam());
            schrijfPointer(GetAdminIniNaam());
            return;
        }
    }

    bool gevonden = false;
    const auto probeer = [&](const AnsiString& file) {
        // Once a source has succeeded the later ones are not read, so they cannot overwrite the
        // name found.
        if (!gevonden && bestaat(file)) gevonden = leesPointer(file);
    };
    // The CSIDL is still the default 28 here, because the network file that could name another one
    // is not known yet.
    probeer(GetLokaalIniNaam());
    probeer(GetAdminIniNaam());
    if (!gevonden) {
        const rt::IniFile windows(kKorvalinIni);
        if (!windows.path().empty()) probeer(windows.path());
    }
    if (!gevonden) probeer(zusterIni());

    if (gevonden) {
        bepaalCSIDL();
        // With the pointer in the program's own file, the next lookup can succeed in its first
        // step, which also brings the local and all-users files up to date.
        schrijfPointer(programmaIni);
    } else {
        csidl = CSIDL_LOCAL_APPDATA;
    }
}

AnsiString netwerkNaamBepaald() {
    // The search clears the "*" at once, so it runs a single time until VergeetNetwerkIni puts it
    // back, even when it finds nothing.
    if (netwerkIniNaam == "*") zoekNetwerkIni();
    return netwerkIniNaam;
}

// Merges the names of the three files, sorted, names differing only in case kept once.
void merge(rt::StringList& into, const rt::StringList& from) {
    for (int i = 0; i < from.count(); ++i) into.add(from[i]);
}

}  // namespace

Int32 HuidigeCSIDL() {
    // Called for its side effect: the search fills csidl.
    if (csidl == -1) netwerkNaamBepaald();
    return csidl;
}

void ZetHuidigeCSIDL(Int32 CSIDL) {
    // The lookup has to be done before the value is set; otherwise the first later request for the
    // network file would run it and overwrite the choice made here.
    netwerkNaamBepaald();
    csidl = (CSIDL == CSIDL_PERSONAL || CSIDL == CSIDL_APPDATA) ? CSIDL : CSIDL_LOCAL_APPDATA;
}

// The two are reset together. With only csidl at -1 the search would not start, as it looks at the
// name alone, and HuidigeCSIDL would return -1.
void VergeetNetwerkIni() {
    netwerkIniNaam = "*";
    csidl = -1;
}

AnsiString ProgrammaPad() { return rt::folders::programPath(); }

// A base folder "/data" gives "/data/Korvalin/", and so the local file
// "/data/Korvalin/Instellingen/KorvalinLokaal.ini". The result changes with the current CSIDL, so
// it should not be kept across a switch.
AnsiString GetKorvalinDataDir() {
    AnsiString basis = GeefSpecialeMap(HuidigeCSIDL());
    // Without that folder the data folder lies at the top of the file system, the only "drive" here.
    if (basis.empty()) basis = "/";
    return rt::paths::includeTrailingSeparator(basis) + "Korvalin/";
}

AnsiString GetInstellingenDir() { return GetKorvalinDataDir() + "Instellingen/"; }
AnsiString GetHelpDir() { return GetKorvalinDataDir() + "Help/"; }
AnsiString GetLokaalIniNaam() { return GetInstellingenDir() + kLokaalIni; }

// Empty when the folder is not known. Callers rely on that: bestaat answers false for an empty
// name and schrijfPointer does nothing.
AnsiString GetAdminIniNaam() {
    const AnsiString common = GeefSpecialeMap(35);
    return common.empty() ? AnsiString() : common + "/Korvalin/" + kKorvalinIni;
}

AnsiString GetProgrammaIniNaam() {
    const AnsiString p = ProgrammaPad();
    return p.empty() ? AnsiString() : rt::paths::changeExtension(p, ".ini");
}

AnsiString GetKorvalinNetwerkIniNaam() { return netwerkNaamBepaald(); }

// An empty name, the current name or a name in a folder that is not accepted leaves everything as
// it was. The file itself need not exist; the CSIDL then becomes 28.
void SetKorvalinNetwerkIniNaam(std::string_view Naam) {
    try {
        const AnsiString naam = NaarUNCPad(Naam);
        if (naam.empty() || rt::sameText(naam, netwerkNaamBepaald())) return;
        if (!IsGeldigOpslaggebied(MapVanPad(naam), true)) return;
        netwerkIniNaam = naam;
        // The CSIDL goes first, since it decides which local file receives the pointer on the next
        // line.
        bepaalCSIDL();
        schrijfPointer(GetLokaalIniNaam());
        schrijfPointer(GetAdminIniNaam());
        schrijfPointer(GetProgrammaIniNaam());
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout in SetKorvalinNetwerkIniNaam: \r\n") + e.what());
    }
}

// Asking for the local file's name for the base class may already run the network lookup. A null
// admin_ or windows_ means that the layer does not take part, and the other methods test for this.
TKorvalinINI::TKorvalinINI(std::string_view) : TVitIniFile(GetLokaalIniNaam()) {
    rt::files::forceDirectories(GetInstellingenDir());
    const AnsiString admin = GetAdminIniNaam();
    if (bestaat(admin)) admin_ = std::make_unique<rt::IniFile>(admin);
    auto windows = std::make_unique<rt::IniFile>(kKorvalinIni);
    rt::StringList sections;
    windows->readSections(sections);
    // The Windows file is kept only if it has at least one section; otherwise it is dropped and
    // windows_ stays null.
    if (sections.count() > 0) windows_ = std::move(windows);
}

TKorvalinINI::~TKorvalinINI() = default;

// An empty value counts as missing, so a key that is empty in the local file, "A" in the all-users
// file and "B" in the Windows file gives "A". Default is used when all layers are empty, and also
// when a file was refused, after a message.
AnsiString TKorvalinINI::readString(std::string_view Section, std::string_view Ident, std::string_view Default) const {
    try {
        // The base class is named to read the local file alone; an unqualified call would come
        // back to this override. The empty default makes a missing key visible, so that the next
        // layer is asked.
        AnsiString v = rt::IniFile::readString(Section, Ident, "");
        meldGeweigerdeIni(this);
        for (const rt::IniFile* f : {admin_.get(), windows_.get()}) {
            if (!v.empty() || !f) continue;
            v = f->readString(Section, Ident, "");
            meldGeweigerdeIni(f);
        }
        return v.empty() ? AnsiString(Default) : v;
    } catch (const std::exception& e) {
        ToonMelding("ReadString(" + AnsiString(Section) + ", " + AnsiString(Ident) + ", " + AnsiString(Default) +
                        "): \r\n" + e.what(),
                    mtError, mbOK);
        return AnsiString(Default);
    }
}

bool TKorvalinINI::writeString(std::string_view Section, std::string_view Ident, std::string_view Value) {
    try {
        bool ok;
        // A value equal to the all-users one is not stored locally: the local key goes, and
        // readString then falls through to the all-users file. Later changes to that file thus
        // still reach this user.
        if (admin_ && rt::sameText(admin_->readString(Section, Ident, ""), Value))
            ok = deleteKey(Section, Ident);
        else
            ok = rt::IniFile::writeString(Section, Ident, Value);
        if (!ok) throw schrijfFout();
        return true;
    } catch (const std::exception& e) {
        ToonFout("voVoz32 - WriteString()\r\nKon \"" + AnsiString(Value) + "\" niet schrijven naar instellingenbestand:\r\n" +
                     fileName() + "\r\n" + e.what(),
                 SchrijffoutGemeld);
        return false;
    }
}

// Gives the key names of all layers as one list. Strings is replaced only after every file has
// been read, so after an error the caller keeps its old content.
void TKorvalinINI::readSection(std::string_view Section, rt::StringList& Strings) const {
    try {
        rt::StringList all, part;
        // merge only adds; the order and the dropping of doubles come from this sorted list.
        all.setSorted(true);
        rt::IniFile::readSection(Section, part);
        meldGeweigerdeIni(this);
        merge(all, part);
        for (const rt::IniFile* f : {admin_.get(), windows_.get()}) {
            if (!f) continue;
            f->readSection(Section, part);
            meldGeweigerdeIni(f);
            merge(all, part);
        }
        Strings.clear();
        for (int i = 0; i < all.count(); ++i) Strings.add(all[i]);
    } catch (const std::exception& e) {
        ToonMelding("ReadSection(" + AnsiString(Section) + "): \r\n" + e.what(), mtError, mbOK);
    }
}

// Works as readSection does, for the section names: the layers are collected first and Strings is
// changed last.
void TKorvalinINI::readSections(rt::StringList& Strings) const {
    try {
        rt::StringList all, part;
        all.setSorted(true);
        rt::IniFile::readSections(part);
        meldGeweigerdeIni(this);
        merge(all, part);
        for (const rt::IniFile* f : {admin_.get(), windows_.get()}) {
            if (!f) continue;
            f->readSections(part);
            meldGeweigerdeIni(f);
            merge(all, part);
        }
        Strings.clear();
        for (int i = 0; i < all.count(); ++i) Strings.add(all[i]);
    } catch (const std::exception& e) {
        ToonMelding(AnsiString("ReadSections: \r\n") + e.what(), mtError, mbOK);
    }
}

// Differs from readString in when it moves on: a folder that is filled in but not usable is passed
// over as well, so the all-users folder can take the place of a local one that is gone.
AnsiString TKorvalinINI::ReadDirectory(std::string_view Section, std::string_view Ident) const {
    try {
        for (const rt::IniFile* f : {static_cast<const rt::IniFile*>(this), static_cast<const rt::IniFile*>(admin_.get()),
                                     static_cast<const rt::IniFile*>(windows_.get())}) {
            if (!f) continue;
            // The qualified call is needed for the first round, where f is this object: the
            // override would already mix the three files, and the folder check could not be made
            // for each file apart.
            const AnsiString map = OpslaggebiedMetSlash(f->rt::IniFile::readString(Section, Ident, ""));
            meldGeweigerdeIni(f);
            if (!map.empty()) return map;
        }
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout in ReadDirectory: ") + e.what());
    }
    return {};
}

void TKorvalinINI::WriteDirectory(std::string_view Section, std::string_view Ident, std::string_view Value) {
    try {
        bool ok;
        // An empty folder removes the local key. So does one that is the same path as the
        // all-users folder, which ReadDirectory then finds in that file.
        if (Value.empty() || (admin_ && ZelfdePad(admin_->readString(Section, Ident, ""), Value)))
            ok = deleteKey(Section, Ident);
        else
            ok = rt::IniFile::writeString(Section, Ident, NaarUNCPad(Value));
        if (!ok) throw schrijfFout();
    } catch (const std::exception& e) {
        ToonFout("voVoz32 - WriteDirectory()\r\nKon opslaggebied niet schrijven naar instellingenbestand:\r\n" +
                     fileName() + "\r\n" + AnsiString(Value) + "\r\n" + e.what(),
                 SchrijffoutGemeld);
    }
}

// For display: tells which files take part, as opened by the constructor. With MetMelding an
// absent file gives an explaining text instead of an empty name.
void TKorvalinINI::GetIniLocaties(AnsiString& WindowsNaam, AnsiString& AdminNaam, bool& WindowsInGebruik,
                                  bool MetMelding) const {
    if (windows_) {
        const AnsiString full = rt::paths::join(GetWindowsDir(), kKorvalinIni);
        // The full path is given only if the file is really there; otherwise the bare name is
        // shown.
        WindowsNaam = !GetWindowsDir().empty() && bestaat(full) ? full : AnsiString(kKorvalinIni);
        WindowsInGebruik = true;
    } else {
        WindowsInGebruik = false;
        WindowsNaam = MetMelding ? "Geen gegevens bekend over Korvalin.Ini zonder pad (dus in de Windows-map)" : "";
    }
    if (admin_) AdminNaam = admin_->fileName();
    else AdminNaam = MetMelding ? GetAdminIniNaam() + " bestaat niet" : "";
}

AnsiString TKorvalinINI::GetNetwerkIniNaam() const { return GetKorvalinNetwerkIniNaam(); }
void TKorvalinINI::SetNetwerkIniNaam(std::string_view Naam) { SetKorvalinNetwerkIniNaam(Naam); }

// Tests by really writing and erasing a section, after a first check on the read-only mark. Any
// exception counts as not writable.
bool CanWriteToIniFile(std::string_view FileName) {
    try {
        const AnsiString file(FileName);
        // Remembered because the test itself can create the file; only a file that was not there
        // before is removed again below.
        const bool bestond = rt::files::fileExists(file);
        if (bestond && IsAlleenLezenBestand(file)) return false;
        bool ok;
        {
            // The block ends the object's life before the file is removed.
            rt::IniFile ini(file);
            ok = ini.writeString("CanWriteToINiFileTestSection", "TestIdent", "TestValue") &&
                 ini.eraseSection("CanWriteToINiFileTestSection");
        }
        if (!bestond && rt::files::fileExists(file)) rt::files::deleteFile(file, true);
        return ok;
    } catch (...) {
        return false;
    }
}

// Gives false when there is no all-users file, for AdminIni is null then; the file is not created
// here.
bool ZetInIniAdmin(std::string_view Section, std::string_view Ident, std::string_view Value) {
    try {
        KorvalinIniRef ini = GeefKorvalinINI();
        bool ok = false;
        if (ini && ini->AdminIni() && CanWriteToIniFile(ini->AdminIni()->fileName()))
            ok = ini->AdminIni()->writeString(Section, Ident, Value);
        VrijgevenKorvalinINI(ini);
        return ok;
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout in ZetInIniAdmin: \r\n") + e.what());
        return false;
    }
}

// Borrows the main window's object if there is one. If its hook is not set or returns null, a new
// object is made that reads the files itself and belongs to the reference.
KorvalinIniRef GeefKorvalinINI() {
    if (HeeftHoofdvenster() && Hoofdvenster().Inibestand)
        if (TKorvalinINI* ini = Hoofdvenster().Inibestand()) return KorvalinIniRef(ini);
    return KorvalinIniRef(std::make_unique<TKorvalinINI>());
}

// Afterwards the reference is empty in both cases; a borrowed object lives on, as only own_
// deletes.
void VrijgevenKorvalinINI(KorvalinIniRef& Ini) { Ini.reset(); }
