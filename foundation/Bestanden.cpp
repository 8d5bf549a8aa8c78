/*
 * Copies, deletes, lists and awaits files on top of the rt::files calls, and turns their failures
 * into Dutch messages. Routines with a Melding parameter hand the text to the caller, and their
 * short forms drop it; several others show it themselves. The system's text is fetched straight
 * after the failing call, since it depends on the last error. For routines with a Melding the
 * result decides, not the text: a message may remain from an earlier attempt.
 */
#include "foundation/Bestanden.h"

#include <algorithm>
#include <filesystem>

#include "foundation/ExtFunc.h"
#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/Paths.h"
#include "platform/rt/WinError.h"

namespace {

// Call this directly after the failing call, because another system call in between can replace
// the last error.
AnsiString foutTekst() { return rt::winErrorText(rt::lastError()); }

// The error_code form returns false for a path that is missing or cannot be examined, where the
// other form would throw.
bool isLink(const AnsiString& path) {
    std::error_code ec;
    return std::filesystem::is_symlink(rt::paths::toSystem(path), ec);
}

AnsiString metSlash(std::string_view map) { return rt::paths::includeTrailingSeparator(map); }

// Starts from the present attributes, so bits not named in Kenmerken survive. With attributes 32
// and a Kenmerk of 1, setting gives 33 and removing gives 32 again.
bool pasKenmerkenAan(std::string_view Bestand, std::span<const Int32> Kenmerken, bool plaats) {
    const AnsiString bestand(Bestand);
    int attr = rt::files::fileAttributes(bestand);
    // -1 means the attributes could not be read. It has all bits set, so it must not reach the
    // loop below.
    bool ok = attr != -1;
    if (ok) {
        for (Int32 k : Kenmerken) attr = plaats ? (attr | k) : (attr & ~k);
        ok = rt::files::setFileAttributes(bestand, attr);
    }
    if (!ok) {
        ToonFout(plaats ? "PlaatsBestandsKenmerken(" + bestand + ")\r\nKon bestandseigenschappen niet plaatsen\r\n" +
                              foutTekst()
                        : "VerwijderBestandsKenmerken(" + bestand +
                              ")\r\nKon bestandseigenschappen niet verwijderen:\r\n" + foutTekst());
    }
    return ok;
}

}  // namespace

AnsiString GeenGewoonBestandReden(std::string_view Pad) {
    // Empty is also the answer when nothing is there, so it does not prove that the file exists.
    if (rt::files::isRegularFile(Pad) || !rt::files::entryExists(Pad)) return {};
    return isLink(AnsiString(Pad)) ? BestandIsKoppeling : BestandIsGeenBestand;
}

bool IsEnkeleBestandsnaam(std::string_view Naam) {
    // Only the whole names "." and ".." are refused here: "a..b" passes, while "../a" fails below
    // on its slash.
    if (Naam.empty() || Naam == "." || Naam == "..") return false;
    return std::none_of(Naam.begin(), Naam.end(), [](char c) {
        // Where char is signed, a letter such as \xEB would be -21 and be refused as a control
        // character; unsigned it is 235.
        const auto u = static_cast<unsigned char>(c);
        return u < 32 || u == 127 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    });
}

// A missing source gives false without a message; a failed copy is shown as well.
bool KopieerBestand(std::string_view Bron, std::string_view Doel) {
    const AnsiString bron(Bron);
    try {
        if (!rt::files::fileExists(bron)) return false;
        if (!rt::files::copyFile(bron, Doel, false)) throw rt::Exception(foutTekst());
        return true;
    } catch (const std::exception& e) {
        ErrorMessage("Fout bij kopi\xEBren bestand:\r\n" + bron + "\r\n" + e.what(), mtError, mbOK, 0, false);
        return false;
    }
}

// Also returns the target name when the copy failed, so the name alone does not tell that the file
// is there or up to date.
AnsiString KopieerNieuwerBestand(std::string_view Bron, std::string_view Map) {
    if (Bron.empty() || !rt::files::fileExists(Bron)) return {};
    const AnsiString map = Map.empty() ? GetHelpDir() : AnsiString(Map);
    if (!rt::files::directoryExists(map)) rt::files::forceDirectories(map);
    const AnsiString doel = metSlash(map) + NaamVanPad(Bron);
    const auto bronTijd = rt::files::fileAgeSeconds(Bron);
    const auto doelTijd = rt::files::fileAgeSeconds(doel);
    // Copies when the target is missing, when its time cannot be read, or when the source has the
    // larger time. 200 against 100 copies, 200 against 200 does not; a source time that cannot be
    // read leaves a dated target alone.
    if (!rt::files::fileExists(doel) || !doelTijd || (bronTijd && *bronTijd > *doelTijd)) KopieerBestand(Bron, doel);
    return doel;
}

bool VerwijderBestandMetMelding(std::string_view Naam, AnsiString& Melding) {
    Melding.clear();
    if (!rt::files::fileExists(Naam)) return true;
    // Deleted as it stands: a read-only flag cleared first would stay cleared when the delete fails.
    if (rt::files::deleteFile(Naam, true)) return true;
    // Fetched before fileExists is called, which could change the last error.
    Melding = foutTekst();
    // If another program removed the file in the meantime this is still a success, although
    // Melding is filled.
    return !rt::files::fileExists(Naam);
}

bool VerwijderBestand(std::string_view Naam) {
    AnsiString melding;
    return VerwijderBestandMetMelding(Naam, melding);
}

// Works depth first and continues after a failure, so as much as possible is removed. Melding then
// names the last failure, and the folder itself stays.
bool VerwijderMapBoom(std::string_view Map, AnsiString& Melding) {
    Melding.clear();
    const AnsiString map = rt::paths::excludeTrailingSeparator(Map);
    try {
        bool alles = true;
        for (const auto& entry : rt::files::findEntries(map, "*")) {
            const AnsiString naam = metSlash(map) + entry.name;
            // The calls below clear the text they are given; passing Melding itself would wipe out
            // an earlier failure.
            AnsiString melding;
            // Has to come before the folder test, or a link reported as a folder would have its
            // target emptied.
            if (isLink(naam)) continue;  // removed with the folder itself, never followed
            if (entry.isFolder) {
                if (!VerwijderMapBoom(naam, melding)) {
                    Melding = melding;
                    alles = false;
                }
            } else if (!VerwijderBestandMetMelding(naam, melding)) {
                Melding = "Kon bestand " + naam + " niet verwijderen (" + melding + ")";
                alles = false;
            }
        }
        if (!alles) return false;
        if (!rt::files::deleteTree(map)) {
            Melding = "Kon opslaggebied " + metSlash(map) + " niet verwijderen";
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        Melding = e.what();
        return false;
    }
}

bool VerwijderMapBoom(std::string_view Map) {
    AnsiString melding;
    return VerwijderMapBoom(Map, melding);
}

AnsiString ForceerExtensie(std::string_view Naam, std::string_view Ext) {
    if (Ext.empty()) return AnsiString(Naam);
    const AnsiString ext = Ext[0] == '.' ? AnsiString(Ext) : "." + AnsiString(Ext);
    // Only as many characters as the wanted extension has are compared, ignoring case:
    // "brief.html" with "htm" stays as it is, "brief.htm" with "html" becomes "brief.html".
    const AnsiString huidig = "." + ExtensieZonderPunt(Naam);
    if (rt::compareText(std::string_view(huidig).substr(0, ext.size()), ext) == 0) return AnsiString(Naam);
    return ZonderExtensie(Naam) + ext;
}

bool BestandHeeftGegevens(std::string_view Naam, AnsiString& Melding) {
    const int64_t size = rt::files::fileSize(Naam);
    if (size < 0) {
        Melding = foutTekst();
        return false;
    }
    // An empty file gives false and leaves Melding untouched; WaitForFile supplies the text for
    // that case.
    if (size == 0) return false;
    // Another program that still writes the file would hold it open without sharing.
    if (!rt::files::fileLooksComplete(Naam)) {
        Melding = rt::winErrorText(rt::winerr::kSharingViolation);
        return false;
    }
    return true;
}

// First waits for the file to appear, then for its contents, with a separate count for each.
// Pogingen 3 means three checks and two pauses per phase; 1 or less means one check and no pause.
bool WaitForFile(std::string_view Naam, AnsiString& Melding, Int32 Pogingen) {
    Melding.clear();
    try {
        for (Int32 n = 0; !rt::files::fileExists(Naam);) {
            if (++n >= Pogingen) {
                Melding = "Bestand niet gevonden: \r\n" + AnsiString(Naam);
                return false;
            }
            Wacht(300);
        }
        bool ok = false;
        // The assignment in the condition keeps the last outcome in ok for the test after the
        // loop.
        for (Int32 n = 0; !(ok = BestandHeeftGegevens(Naam, Melding));) {
            if (++n >= Pogingen) break;
            Wacht(300);
        }
        if (ok) return true;
        if (Melding.empty()) Melding = "Bestand bevat geen gegevens: \r\n" + AnsiString(Naam);
        return false;
    } catch (const std::exception& e) {
        Melding = AnsiString("Fout in WaitForFile: ") + e.what();
        return false;
    }
}

// Adds to Lijst without clearing it, which lets the recursion collect in one list. Folders are
// entered whatever their name; the mask applies to files only.
void GetFileList(std::string_view Map, rt::StringList& Lijst, std::string_view Masker, bool Recursief) {
    try {
        for (const auto& entry : rt::files::findEntries(Map, "*")) {
            VerwerkBerichten();  // a long walk keeps the windows answering
            if (entry.isFolder) {
                if (Recursief) GetFileList(metSlash(Map) + entry.name, Lijst, Masker, Recursief);
            } else if (rt::files::matchesMask(entry.name, Masker)) {
                Lijst.add(metSlash(Map) + entry.name);
            }
        }
    } catch (const std::exception& e) {
        // Each level catches its own errors, so an unreadable subfolder is reported and the walk
        // goes on with the next entry.
        ToonFout(AnsiString("Fout in GetFileList:\n\r") + e.what() + "\n\r" + AnsiString(Map));
    }
}

Int32 ZoekBestanden(std::string_view Pad, bool Recursief, const TZoekTerugroep& Terugroep, void* Gegevens,
                    std::string_view StartTekst) {
    // Deeper levels receive this text, so Terugroep sees the same start text at every depth.
    const AnsiString start = StartTekst.empty() ? AnsiString(Pad) : AnsiString(StartTekst);
    const AnsiString map = rt::paths::excludeTrailingSeparator(MapVanPad(Pad));
    const AnsiString masker = NaamVanPad(Pad);
    // The system's search filters folders by the mask as well; only those are descended into.
    const auto entries = rt::files::findEntries(map.empty() ? AnsiString("/") : map, masker);
    // Only the top level passes 2 to the caller; the recursion below looks for 1 alone, so an
    // empty subfolder does not end the search.
    if (entries.empty()) return 2;
    for (const auto& entry : entries) {
        // The root is treated apart to avoid a name starting with two slashes.
        const AnsiString naam = (map == "/" || map.empty() ? AnsiString("/") : map + "/") + entry.name;
        // Matching folders are passed to Terugroep too, before they are entered. Its false returns
        // 1 through all levels.
        if (Terugroep && rt::files::matchesMask(entry.name, masker) && !Terugroep(naam, entry.attributes, start, Gegevens))
            return 1;
        if (entry.isFolder && Recursief && ZoekBestanden(naam + "/" + masker, Recursief, Terugroep, Gegevens, start) == 1)
            return 1;
    }
    return 0;
}

bool PlaatsBestandsKenmerken(std::string_view Bestand, std::span<const Int32> Kenmerken) {
    return pasKenmerkenAan(Bestand, Kenmerken, true);
}

bool PlaatsBestandsKenmerken(const rt::files::Folder& Map, std::string_view Naam,
                             std::initializer_list<Int32> Kenmerken) {
    const bool AlleenLezen =
        std::find(Kenmerken.begin(), Kenmerken.end(), rt::files::kAttrReadOnly) != Kenmerken.end();
    // Without the read-only attribute in the list nothing is changed and the result is true.
    if (!AlleenLezen || Map.setReadOnly(Naam, true)) return true;
    ToonFout("PlaatsBestandsKenmerken(" + Map.pathOf(Naam) + ")\r\nKon bestandseigenschappen niet plaatsen\r\n" +
             foutTekst());
    return false;
}

bool VerwijderBestandsKenmerken(std::string_view Bestand, std::span<const Int32> Kenmerken) {
    return pasKenmerkenAan(Bestand, Kenmerken, false);
}
