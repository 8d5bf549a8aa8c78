/*
 * Locates the settings file, takes an almanac's data file from it and decides whether that file is
 * a plain PDF document. KanAlmanakTonen is the cheap test, reading only the first bytes;
 * TVitScrambler::LeesBestand loads the whole file and judges it with the same IsPdfDocument. No
 * state is kept here between calls, so each call looks at the settings and files afresh.
 */
#include "tools/VitPdfReader.h"

#include <cstring>
#include <fstream>
#include <optional>

#include "foundation/Meldingen.h"
#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/Paths.h"
#include "platform/rt/SpecialFolders.h"

using rt::AnsiString;

namespace {

// sizeof also counts the closing zero, hence the "- 1" at each use: 6 - 1 = 5 bytes are compared.
constexpr char PdfKop[] = "%PDF-";
// An almanac is large, but a file beyond this is no almanac the reader could hold in memory.
constexpr std::int64_t MaxAlmanakBestand = std::int64_t(1) << 31;

// Only the head is read for the check: an almanac can be hundreds of megabytes.
bool BegintAlsPdf(const AnsiString& Bestand) {
    std::ifstream In(rt::paths::toSystem(Bestand), std::ios::binary);
    std::vector<std::uint8_t> Kop(sizeof PdfKop - 1);
    // The read fails for a file that did not open or holds fewer than 5 bytes, so both give false
    // before Kop is looked at.
    return In.read(reinterpret_cast<char*>(Kop.data()), static_cast<std::streamsize>(Kop.size())) && IsPdfDocument(Kop);
}

}  // namespace

AnsiString AlmanakInstellingenBestand() {
    const AnsiString Gedeeld = rt::folders::specialFolder(rt::folders::SpecialFolder::CommonAppData);
    if (!Gedeeld.empty()) {
        const AnsiString Bestand = rt::paths::includeTrailingSeparator(Gedeeld) + "Korvalin/Korvalin.ini";
        if (rt::files::fileExists(Bestand)) return Bestand;
    }
    AnsiString Windows = rt::folders::windowsFolder();
    if (Windows.empty()) Windows = "C:\\WINDOWS";
    // Returned without testing that the file exists; LeesAlmanakInstellingen does that before it
    // reads.
    return rt::paths::includeTrailingSeparator(Windows) + "Korvalin.ini";
}

bool LeesAlmanakInstellingen(std::string_view DataNaam, TAlmanakInstellingen& Instellingen) {
    const AnsiString Bestand = AlmanakInstellingenBestand();
    if (rt::trim(DataNaam).empty() || !rt::files::fileExists(Bestand)) return false;
    const rt::IniFile Ini(Bestand);
    Instellingen.Titel = Ini.readString(DataNaam, "Titel", "");
    // An absent entry gives an empty string and the result is still true, which is why
    // KanAlmanakTonen tests Databestand for being empty.
    Instellingen.Databestand = Ini.readString(DataNaam, "Databestand", "");
    return true;
}

bool IsPdfDocument(const std::vector<std::uint8_t>& Data) {
    return Data.size() >= sizeof PdfKop - 1 && std::memcmp(Data.data(), PdfKop, sizeof PdfKop - 1) == 0;
}

bool KanAlmanakTonen(std::string_view DataNaam) {
    TAlmanakInstellingen Instellingen;
    if (rt::trim(DataNaam).empty() || !LeesAlmanakInstellingen(rt::trim(DataNaam), Instellingen)) return false;
    const AnsiString& Data = Instellingen.Databestand;
    return !Data.empty() && rt::files::fileExists(Data) && !rt::files::directoryExists(Data) && BegintAlsPdf(Data);
}

// Stroom changes only on success. A missing file or a folder gives the message; for the later
// failures this method returns false without one.
bool TVitScrambler::LeesBestand(std::string_view Bestandsnaam, std::vector<std::uint8_t>& Stroom) {
    const AnsiString Naam(Bestandsnaam);
    if (!rt::files::fileExists(Naam) || rt::files::directoryExists(Naam)) {
        ToonMelding("Kan bestand " + Naam + " niet vinden", mtError, mbOK);
        return false;
    }
    std::optional<std::vector<std::uint8_t>> Data = rt::files::readFileBytes(Naam, MaxAlmanakBestand);
    // A scrambled file cannot be turned into a document here.
    if (!Data || !IsPdfDocument(*Data)) return false;
    Stroom = std::move(*Data);
    return true;
}
