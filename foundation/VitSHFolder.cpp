/*
 * Finds the special folders and judges storage areas: whether the mount of a path answers, whether
 * a folder can be written in, and whether two paths name the same folder. The checks build on each
 * other: GetDriveSoort supports IsStationBereikbaar, which supports IsGeldigOpslaggebied and
 * OKdir, and EnsureDir settles writability by making a real test file. Containment compares paths
 * after resolved, while ZelfdePad goes through NaarUNCPad.
 */
#include "foundation/VitSHFolder.h"

#include <fcntl.h>

#include <filesystem>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Hooks.h"
#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/Paths.h"
#include "platform/rt/SpecialFolders.h"
#include "platform/rt/WinError.h"

namespace {

// The absolute form with symbolic links resolved as far as the path exists, without a trailing "/".
AnsiString resolved(std::string_view pad) {
    const AnsiString abs = rt::paths::absolutePath(pad);
    if (abs.empty()) return {};
    // weakly_canonical accepts a path whose tail does not exist yet; when it fails, for instance
    // on a loop of links, the absolute form is used unresolved.
    std::error_code ec;
    const auto canon = std::filesystem::weakly_canonical(rt::paths::toSystem(abs), ec);
    const AnsiString r = ec ? abs : rt::paths::fromSystem(canon.string());
    return rt::paths::excludeTrailingSeparator(r);
}

// A bare prefix is not enough: "/a/bc" starts with "/a/b", but the character at index 4 is "c" and
// not "/", so it lies outside. Equal sizes return first, which keeps that index in range; the root
// "/" already ends in the separator and accepts every absolute path.
bool beginsWithFolder(const AnsiString& path, const AnsiString& folder) {
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return false;
    return path.size() == folder.size() || folder.back() == '/' || path[folder.size()] == '/';
}

// Reads the last error at the moment it is called, so it has to follow the failing call before
// another one replaces that error.
AnsiString winErrorText() { return rt::winErrorText(rt::lastError()); }

// The file that tests whether a folder can be written in: a name no one else uses.
AnsiString SchrijftestNaam() {
    return "test" + IntNaarStr(static_cast<Int32>(rt::files::randomNumber(2147483647u))) + ".txt";
}

}  // namespace

// A path over 260 bytes is answered as empty rather than cut short, so a caller sees it as a
// folder that is not available.
AnsiString GeefSpecialeMap(Int32 CSIDL) {
    AnsiString r = rt::folders::specialFolder(CSIDL);
    return r.size() > 260 ? AnsiString() : r;
}

// The Windows defaults "C:\Desktop" and "C:\WINDOWS" have no counterpart: absent stays absent.
AnsiString GetDesktopDir() { return GeefSpecialeMap(16); }
AnsiString GetWindowsDir() { return GeefSpecialeMap(36); }
AnsiString GetMyDocumentsDir() { return GeefSpecialeMap(5); }

AnsiString GetTempDir() {
    const AnsiString t = rt::paths::excludeTrailingSeparator(rt::folders::tempFolder());
    return t.size() > 256 ? AnsiString() : t;
}

AnsiString GetHuidigeMap() {
    const AnsiString m = rt::folders::currentFolder();
    return m.size() > 260 ? AnsiString() : m;
}

AnsiString GetVerzendVerslagDir() {
    const auto& h = Hoofdvenster();
    if (!HeeftHoofdvenster() || !h.LeesDirectory) throw rt::Exception("GetVerzendVerslagDir: VitHoofdform is NIL");
    const TKorvalinINI* ini = h.Inibestand ? h.Inibestand() : nullptr;
    return h.LeesDirectory(ini ? ini->ProgrammaSectie : AnsiString(), "Dir_Verzendverslag", "");
}

bool ProgrammaOpBureaublad() { return ZelfdePad(MapVanPad(ProgrammaPad()), GetDesktopDir()); }

bool ProgrammaOpLokaleSchijf() { return IsLokaleSchijf(ProgrammaPad()); }

bool IsPriveOpslaggebied(std::string_view Map) {
    const AnsiString map = resolved(Map);
    if (map.empty()) return false;
    for (const AnsiString& prive : {GetMyDocumentsDir(), GetDesktopDir()})
        if (!prive.empty() && beginsWithFolder(map, resolved(prive))) return true;
    return false;
}

bool LigtInMap(std::string_view Pad, std::string_view Map) {
    const AnsiString pad = resolved(Pad), map = resolved(Map);
    return !pad.empty() && beginsWithFolder(pad, map);
}

// For "/mnt/x/new/a.txt" with only "/mnt/x" present, the loop climbs two steps and the kind of
// "/mnt/x" is returned, so a path still to be made can be judged.
Int32 GetDriveSoort(std::string_view Pad) {
    if (Pad.empty() || !rt::paths::isAbsolute(Pad) || !rt::paths::isReachable(Pad))
        return static_cast<Int32>(rt::paths::DriveKind::NotReachable);
    // The kind of the mount: asked of the nearest part of the path that exists.
    AnsiString p = rt::paths::absolutePath(Pad);
    while (p.size() > 1 && !rt::files::directoryExists(p) && !rt::files::fileExists(p)) p = rt::paths::parent(p);
    return static_cast<Int32>(rt::paths::driveKind(p.empty() ? AnsiString("/") : p));
}

bool IsStationBereikbaar(std::string_view Pad) {
    try {
        return GetDriveSoort(Pad) != static_cast<Int32>(rt::paths::DriveKind::NotReachable);
    } catch (...) {
        // A check that raises counts as not reachable; GetDriveSoort and IsLokaleSchijf let the
        // exception through.
        return false;
    }
}

bool IsLokaleSchijf(std::string_view Pad) { return GetDriveSoort(Pad) == static_cast<Int32>(rt::paths::DriveKind::Fixed); }

AnsiString NaarUNCPad(std::string_view Pad) {
    const AnsiString p = rt::trim(Pad);
    try {
        // A relative path also ends here, since GetDriveSoort calls it not reachable; it comes
        // back trimmed but otherwise unchanged.
        if (p.empty() || !IsGeldigPad(p) || !IsStationBereikbaar(p)) return p;
        const AnsiString r = rt::paths::absolutePath(KorteNaarLangeNaam(p));
        return r.empty() ? p : r;
    } catch (const std::exception& e) {
        ToonFout("Fout bij omzetten naar UNC-pad: \r\n" + p + "\r\n" + e.what());
        return p;
    }
}

AnsiString UNCPadZonderSlash(std::string_view Pad) { return rt::paths::excludeTrailingSeparator(NaarUNCPad(Pad)); }

// Without drive letters a path has no other form to map to.
AnsiString UNCNaarDriveLetter(std::string_view Pad) { return AnsiString(Pad); }

AnsiString DisplayPath(std::string_view Pad) {
    AnsiString r(Pad);
    try {
        if (MapWeergaveModus == 2 && IsGeldigOpslaggebied(Pad, false)) r = NaarUNCPad(Pad);
    } catch (const std::exception& e) {
        ErrorMessage(AnsiString("DisplayPath: ") + e.what(), mtError, mbOK, 0, true);
    }
    return r;
}

// An empty path matches nothing, not even another empty one. Trailing separators are removed
// first, so "/data/x/" equals "/data/x" as text; sameFolder is asked only when the texts differ.
bool ZelfdePad(std::string_view A, std::string_view B) {
    const AnsiString a = UNCPadZonderSlash(A), b = UNCPadZonderSlash(B);
    if (a.empty() || b.empty()) return false;
    return a == b || rt::paths::sameFolder(a, b);
}

std::vector<AnsiString> LogischeStations() { return rt::paths::drives(); }

bool EnsureDir(std::string_view Map, AnsiString& Melding) {
    if (Map.empty()) return false;
    const AnsiString map(Map);
    try {
        if (!rt::files::directoryExists(map) && !rt::files::forceDirectories(map)) {
            Melding = "Kon opslaggebied niet maken:\r\n" + map + "\r\n" + winErrorText();
            return false;
        }
        const AnsiString test = rt::paths::join(map, SchrijftestNaam());
        {
            // The inner block ends the life of the handle before the file is deleted.
            rt::files::FileHandle f = rt::files::createExclusive(test);
            if (!f.isOpen()) {
                Melding = winErrorText() + "\r\n" + map;
                return false;
            }
        }
        // A folder where files can be made but not removed still passes: the user gets a message
        // and the result stays true.
        if (!rt::files::deleteFile(test, true) && rt::files::fileExists(test))
            ToonFout("Geen verwijderrechten op:\r\n" + map);
        return true;
    } catch (const std::exception& e) {
        Melding = AnsiString("EnsureDir: ") + e.what() + "\r\n" + map;
        return false;
    }
}

// Makes no folder and catches no exceptions. O_EXCL makes the test fail on a file that already
// exists instead of opening it.
bool EnsureDir(const rt::files::Folder& Map, AnsiString& Melding) {
    const AnsiString test = SchrijftestNaam();
    {
        rt::files::FileHandle f(Map.openFile(test, O_WRONLY | O_CREAT | O_EXCL));
        if (!f.isOpen()) {
            Melding = winErrorText() + "\r\n" + Map.path();
            return false;
        }
    }
    if (!Map.deleteFile(test, true) && Map.info(test)) ToonFout("Geen verwijderrechten op:\r\n" + Map.path());
    return true;
}

// A missing folder is created by this test, and the reason for a failure is dropped.
bool IsSchrijfbareMap(std::string_view Map) {
    AnsiString melding;
    return EnsureDir(Map, melding);
}

bool IsGeldigOpslaggebied(std::string_view Map, bool Schrijfbaar) {
    // The order matters: with Schrijfbaar the write test creates a missing folder before
    // directoryExists looks, so it can pass; without Schrijfbaar a missing folder fails.
    return !Map.empty() && IsGeldigPad(Map) && IsStationBereikbaar(Map) && (!Schrijfbaar || IsSchrijfbareMap(Map)) &&
           rt::files::directoryExists(Map);
}

AnsiString OpslaggebiedMetSlash(std::string_view Map) {
    return IsGeldigOpslaggebied(Map, false) ? rt::paths::includeTrailingSeparator(Map) : AnsiString();
}

bool OKdir(std::string_view Map, AnsiString& Melding, bool MoetBestaan, bool MoetSchrijfbaar) {
    // EnsureDir leaves Melding alone on success, so clearing it here is what makes it empty after
    // a good result.
    Melding.clear();
    const AnsiString map(Map);
    try {
        if (map.empty()) {
            Melding = "Het opslaggebied is niet opgegeven";
            return false;
        }
        if (!IsGeldigPad(map)) {
            Melding = "Het opslaggebied (" + map + ") is ongeldig";
            return false;
        }
        if (!IsStationBereikbaar(map)) {
            Melding = "Station " + DisplayPath(map) + " kon niet worden benaderd: ";
            return false;
        }
        // Has to precede the steps below, which both create a missing folder.
        if (MoetBestaan && !rt::files::directoryExists(map)) {
            Melding = "Het opslaggebied (" + map + ") bestaat niet";
            return false;
        }
        if (MoetSchrijfbaar) return EnsureDir(map, Melding);
        if (!rt::files::directoryExists(map) && !rt::files::forceDirectories(map)) {
            Melding = "Het opslaggebied (" + map + ") kon niet worden aangemaakt: " + winErrorText();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Melding = AnsiString("OKdir: ") + e.what();
        return false;
    }
}
