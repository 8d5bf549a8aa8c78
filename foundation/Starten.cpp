/*
 * Recognises documents by their content, stores them under a fitting extension, starts programs,
 * and opens or prints files through the desktop's command-line tools. Saving a list first turns it
 * into a stream, and a stream's recognised type decides whether its name gets an extension added.
 * Opening and printing translate the tools' exit statuses into shell results, where above 32 means
 * success, and ShellFoutTekst words the rest for the user. The printer choice and the file dialog
 * are functions registered from outside and kept in static holders. Until they are set, printing
 * uses the system's default printer and choosing a file yields nothing.
 */
#include "foundation/Starten.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/NumFormat.h"
#include "platform/rt/Paths.h"
#include "platform/rt/Process.h"
#include "platform/rt/WinError.h"

#ifndef VIT_VERSION
// Used only when the build defines no version; GetBestandsVersie then returns "0.0", because a
// release of 0 is left out.
#define VIT_VERSION "0.0.0"
#endif

namespace {

bool begintMet(std::string_view tekst, std::string_view teken) {
    return tekst.size() >= teken.size() && rt::compareText(tekst.substr(0, teken.size()), teken) == 0;
}

// The first element after the declaration, skipping comments and declarations that start with "<!", starts
// with "xbrl": an instance whose root carries the usual prefix ("xbrli:xbrl") is XBRL too.
bool isXbrl(std::string_view t) {
    // The caller has already matched the five characters of "<?xml", so searching from index 4
    // cannot find the declaration's own "<" again.
    size_t p = 4;  // from the fifth character on
    for (;;) {
        p = t.find('<', p);
        // A "<" as the very last character has no name after it, so it ends the search like a
        // missing one.
        if (p == std::string_view::npos || p + 1 >= t.size()) return false;
        if (t[p + 1] != '!') break;
        p += 2;
    }
    const std::string_view naam = t.substr(p + 1);
    // Only four characters are compared, so both "xbrl" and "xbrli:xbrl" match. The comparison is
    // case-sensitive, and a second "<?" instruction before the root ends up here as "?xml" or the
    // like and gives false.
    return naam.substr(0, 4) == "xbrl";
}

bool isPlatteTekst(std::string_view t) {
    // Bytes 0, 9 to 13, 26, 27 and everything from 32 up pass. The loop variable is unsigned so
    // that accented characters, 128 and above, do not turn negative.
    for (unsigned char c : t)
        if ((c >= 1 && c <= 8) || (c >= 14 && c <= 25) || (c >= 28 && c <= 31)) return false;
    return true;
}

const std::string_view oleTeken("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
const std::string_view zipTeken("PK\x03\x04", 4);

// The order of the tests decides the outcome. The specific markers come first because XML, RTF and
// HTML would also pass as plain text, which is therefore tried last. A text of nothing but spaces
// is not empty and matches no marker, so it ends as dtTekst.
std::uint8_t herkenType(std::string_view Tekst) {
    if (Tekst.empty()) return dtGeen;
    const rt::AnsiString t = rt::trim(Tekst);
    if (begintMet(t, "<?xml")) return isXbrl(t) ? dtXbrl : dtXml;
    if (begintMet(t, "{\\rtf")) return dtRtf;
    if (begintMet(t, "%PDF")) return dtPdf;
    if (begintMet(t, std::string_view("UNB\x1D", 4))) return dtEdi;
    // This marker may stand anywhere in the text, unlike the others, which have to be at the start
    // of the trimmed text.
    if (Tekst.find("APPLICATION/X-BAPI;") != std::string_view::npos) return dtXbapi;
    if (begintMet(t, "<!DOCTYPE HTML") || begintMet(t, "<HTML>")) return dtHtml;
    // Has to precede the next test: zipTeken alone also matches this longer marker, and the
    // document would then be classed as dtDoc.
    if (begintMet(t, rt::AnsiString(zipTeken) + '\x14')) return dtDocx;
    if (begintMet(t, oleTeken) || begintMet(t, zipTeken)) return dtDoc;
    if (isPlatteTekst(Tekst)) return dtTekst;
    return dtOnbekend;
}

}  // namespace

// An exception is reported and becomes dtGeen. DocTypeExtensie gives an empty extension for that,
// so a save in progress goes on with the name as it was given.
std::uint8_t GetDocType(std::string_view Tekst) {
    try {
        return herkenType(Tekst);
    } catch (const std::exception& e) {
        ToonFout(rt::AnsiString("GetDocType: ") + e.what());
        return dtGeen;
    }
}

std::uint8_t GetDocTypeStream(std::string_view Inhoud) {
    // The lines again, each followed by CR LF: breaks of any kind become CR LF.
    rt::AnsiString regels;
    // Without a zero byte find returns npos, and substr then keeps the whole content. With one,
    // only the part before it is judged, so later bytes have no influence on the type.
    for (const auto& regel : rt::splitLines(Inhoud.substr(0, Inhoud.find('\0')))) regels += regel + "\r\n";
    return GetDocType(regels);
}

std::uint8_t GetDocType(const rt::StringList& Lijst) { return GetDocType(Lijst.text()); }

std::uint8_t GetDocType(const rt::MemoryStream& Stream) {
    return GetDocTypeStream(std::string_view(reinterpret_cast<const char*>(Stream.data()),
                                             static_cast<size_t>(Stream.size())));
}

namespace {

// Naam, with the extension of the document's type when it does not end in it; empty (and said) without a name.
rt::AnsiString documentNaam(const rt::MemoryStream& Stream, const rt::AnsiString& Naam) {
    if (Naam.empty()) {
        ToonFout("SaveDocumentnaarBestand: documentnaam niet opgegeven");
        return {};
    }
    const rt::AnsiString extensie = DocTypeExtensie(GetDocType(Stream));
    // Only the last extension counts, and a different one is kept rather than replaced: HTML
    // content named "a.html" becomes "a.html.htm", and PDF content named "brief.txt" becomes
    // "brief.txt.pdf".
    if (!extensie.empty() && !rt::sameText(rt::paths::extension(Naam), extensie)) return Naam + extensie;
    return Naam;
}

}  // namespace

bool SaveDocumentnaarBestand(const rt::MemoryStream* Stream, const rt::files::Folder& Map, const rt::AnsiString& Naam) {
    // A null or empty stream gives false without a message.
    if (!Stream || Stream->size() == 0) return false;
    const rt::AnsiString naam = documentNaam(*Stream, Naam);
    // documentNaam has already told the user that the name is missing, so nothing more is shown
    // here.
    if (naam.empty()) return false;
    const std::string_view bytes(reinterpret_cast<const char*>(Stream->data()), static_cast<size_t>(Stream->size()));
    if (rt::files::atomicSave(Map, naam, bytes)) return true;
    ToonFout("Fout bij opslaan document:\r\n" + rt::winErrorText(rt::lastError()) + "\r\n" + Map.pathOf(naam));
    return false;
}

bool SaveDocumentnaarBestand(const rt::MemoryStream* Stream, const rt::AnsiString& Map, const rt::AnsiString& Naam) {
    if (!Stream || Stream->size() == 0) return false;
    const rt::AnsiString naam = documentNaam(*Stream, Naam);
    if (naam.empty()) return false;
    const rt::AnsiString doel = MetBackslash(NaarUNCPad(Map)) + naam;
    rt::AnsiString melding;
    // Both ways to fail meet in the one message below: EnsureDir fills melding when the folder
    // cannot be made ready, and the catch fills it when writing fails. Exceptions other than
    // rt::Exception pass on to the caller.
    if (EnsureDir(Map, melding)) {
        try {
            Stream->saveToFile(doel);
            return true;
        } catch (const rt::Exception& e) {
            melding = e.message();
        }
    }
    ToonFout("Fout bij opslaan document:\r\n" + melding + "\r\n" + doel);
    return false;
}

namespace {

// Gives lists the same route as documents. A list whose text is empty yields an empty stream,
// which the save functions refuse.
rt::MemoryStream lijstStroom(const rt::StringList& Lijst) {
    const rt::AnsiString tekst = Lijst.text();
    rt::MemoryStream stream;
    stream.write(tekst.data(), static_cast<std::int64_t>(tekst.size()));
    return stream;
}

}  // namespace

bool SaveLijstnaarBestand(const rt::StringList& Lijst, const rt::AnsiString& Map, const rt::AnsiString& Naam) {
    const rt::MemoryStream stream = lijstStroom(Lijst);
    return SaveDocumentnaarBestand(&stream, Map, Naam);
}

bool SaveLijstnaarBestand(const rt::StringList& Lijst, const rt::files::Folder& Map, const rt::AnsiString& Naam) {
    const rt::MemoryStream stream = lijstStroom(Lijst);
    return SaveDocumentnaarBestand(&stream, Map, Naam);
}

rt::AnsiString DocTypeExtensie(std::uint8_t Type) {
    // Indexed by the dt constants, so the order must follow that enum: dtPdf is 7 and finds
    // ".pdf". A new type needs an entry at its own number; numbers past the end give an empty
    // text.
    static const std::array<const char*, 12> extensies = {"",     ".xml", ".xbrl", ".EDI", ".XBAPI", ".txt",
                                                           ".rtf", ".pdf", ".htm",  ".doc", ".docx",  ""};
    return Type < extensies.size() ? extensies[Type] : "";
}

rt::AnsiString ShellFoutTekst(int Resultaat) {
    switch (Resultaat) {
        case 0:
        case 8: return "Te weinig geheugen of bronnen beschikbaar";
        case 2: return "Bestand niet gevonden";
        case 3: return "Opslaggebied niet gevonden";
        case 5: return "Toegang tot het bestand geweigerd";
        case 11: return "ongeldige EXE-file";
        case 26: return "Inbreuk op gedeelde bestanden of apparaten bij openen programma";
        case 31: return "Er is geen programmma verbonden met bestand";
        // Also reached for shellAlgemeen (1), the result for failures without a text of their own.
        default: return "Fout bij opstarten programma";
    }
}

rt::AnsiString VersieUitNummers(int Major, int Minor, int Release) {
    rt::AnsiString v = std::to_string(Major) + "." + std::to_string(Minor);
    if (Release != 0) v += "." + std::to_string(Release);
    return v;
}

rt::AnsiString GetBestandsVersie(const rt::AnsiString& Bestand) {
    // Files carry no version data here: the reason takes the version's place.
    if (!Bestand.empty()) {
        if (!rt::files::fileExists(Bestand)) return rt::winErrorText(rt::winerr::kFileNotFound);
        return "Het bestand bevat geen versie-informatie";
    }
    int deel[3] = {0, 0, 0};
    std::string_view v = VIT_VERSION;
    for (int i = 0; i < 3 && !v.empty(); ++i) {
        const size_t punt = v.find('.');
        rt::num::parseInt32(v.substr(0, punt), deel[i]);
        v = punt == std::string_view::npos ? std::string_view() : v.substr(punt + 1);
    }
    return VersieUitNummers(deel[0], deel[1], deel[2]);
}

rt::AnsiString VerwijderVersieNegen(const rt::AnsiString& Versie) {
    // A leading 9 goes only when another character than a dot follows: "92.1.5" becomes "2.1.5",
    // but "9.3" and a lone "9" stay, as there the 9 is the major number itself.
    if (Versie.size() > 1 && Versie[0] == '9' && Versie[1] != '.') return Versie.substr(1);
    return Versie;
}

int Windowsversie() { return WindowsversieNieuwste; }

rt::AnsiString WindowsVersieTekst() {
    rt::AnsiString naam;
    std::ifstream osRelease("/etc/os-release");
    for (std::string regel; std::getline(osRelease, regel);)
        if (regel.rfind("PRETTY_NAME=", 0) == 0) {
            // "PRETTY_NAME=" is 12 characters long. The value may be quoted, and then the first
            // and last character are dropped. If the file cannot be opened the loop does not run,
            // and only the kernel text is returned.
            naam = regel.substr(12);
            if (naam.size() >= 2 && (naam.front() == '"' || naam.front() == '\'')) naam = naam.substr(1, naam.size() - 2);
        }
    const auto systeem = rt::process::systemVersion();
    const rt::AnsiString kernel = systeem.name + " kernel " + systeem.release;
    return naam.empty() ? kernel : rt::cp1252::fromUtf8(naam) + ", " + kernel;
}

// Names longer than 16 characters are cut off; shorter ones come back whole.
rt::AnsiString GetComputerNaam() { return rt::process::computerName().substr(0, 16); }

// ---- Starting programs ----

bool StartEnWacht(const rt::AnsiString& Opdracht, std::int32_t& ExitCode) {
    const auto code = rt::process::startAndWait(Opdracht);
    // ExitCode is written only when the program ran, so after a failure it still holds the
    // caller's value. The function's result says that the program started, not that it ended with
    // 0.
    if (code) ExitCode = *code;
    else ToonSysteemMelding(Opdracht, "Could not create process:", mtError);
    Wacht(1000);
    return code.has_value();
}

bool StartProgramma(const rt::AnsiString& Opdracht, std::int32_t& Fout) {
    Fout = 0;
    VerwerkBerichten();
    if (rt::process::startProgram(Opdracht)) return true;
    // Read before the message is shown, since showing it may involve system calls that change the
    // last error.
    Fout = rt::lastError();
    ToonSysteemMelding(Opdracht, "Kan het programma niet uitvoeren", mtError);
    return false;
}

// Unlike the two functions above it shows no message; the caller has to act on false.
bool StartProces(const rt::AnsiString& Opdracht, int& ProcesId) {
    return rt::process::startProgram(rt::process::splitCommandLine(Opdracht), {}, &ProcesId);
}

// ---- Opening documents ----

namespace {

constexpr int shellGeenKoppeling = 31;  // the shell's "no program associated"
constexpr int shellAlgemeen = 1;        // any other failure
constexpr int shellSucces = 33;         // results above 32 mean success

// The desktop opener: its exit status as a shell result.
int openMetDesktop(const rt::AnsiString& Doel, const rt::AnsiString& WerkMap) {
    // Doel is passed as one separate argument, so spaces or quotes in a file name do not split it.
    const auto code = rt::process::startAndWait(rt::process::CommandLine{"xdg-open", {Doel}}, WerkMap);
    if (!code) return shellGeenKoppeling;
    switch (*code) {
        case 0: return shellSucces;
        case 2: return rt::winerr::kFileNotFound;
        case 3: return shellGeenKoppeling;
        default: return shellAlgemeen;
    }
}

rt::AnsiString vraag(const rt::process::CommandLine& opdracht) {
    const auto r = rt::process::runAndCapture(opdracht);
    // A tool that is absent, one that fails and one that prints nothing all give an empty text, so
    // callers need to test only for that.
    if (!r.started || r.exitCode != 0) return {};
    return rt::trim(rt::cp1252::fromUtf8(r.output));
}

// The program a desktop entry starts, as a full path.
rt::AnsiString programmaVanDesktopBestand(const rt::AnsiString& id) {
    std::vector<std::string> mappen;
    const char* home = std::getenv("XDG_DATA_HOME");
    const char* thuis = std::getenv("HOME");
    // The user's own folder is searched before the system's, so a personal desktop entry wins over
    // a shared one with the same id. A variable that is set but empty counts as not set.
    mappen.push_back(home && *home ? home : std::string(thuis ? thuis : "") + "/.local/share");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string_view lijst = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    while (!lijst.empty()) {
        const size_t p = lijst.find(':');
        mappen.emplace_back(lijst.substr(0, p));
        lijst = p == std::string_view::npos ? std::string_view() : lijst.substr(p + 1);
    }
    for (const auto& map : mappen) {
        std::ifstream f(map + "/applications/" + rt::cp1252::toUtf8(id));
        for (std::string regel; std::getline(f, regel);) {
            // The first Exec line found settles the answer, also when its program turns out not to
            // exist on the PATH. A folder without the entry yields no lines, and the next folder
            // is tried.
            if (regel.rfind("Exec=", 0) != 0) continue;
            const rt::AnsiString programma =
                rt::process::splitCommandLine(rt::cp1252::fromUtf8(regel.substr(5))).program;
            if (programma.empty()) return {};
            // A program with a slash is returned as it stands; a bare name is looked up in the
            // PATH folders in order, and the first executable match wins. From "viewer %U" only
            // "viewer" is looked up.
            if (programma.find('/') != rt::AnsiString::npos) return programma;
            const char* pad = std::getenv("PATH");
            std::string_view p = pad ? pad : "";
            while (!p.empty()) {
                const size_t d = p.find(':');
                const rt::AnsiString kandidaat = rt::paths::join(rt::paths::fromSystem(p.substr(0, d)), programma);
                if (::access(rt::paths::toSystem(kandidaat).c_str(), X_OK) == 0) return kandidaat;
                p = d == std::string_view::npos ? std::string_view() : p.substr(d + 1);
            }
            return {};
        }
    }
    return {};
}

// A static inside the function exists from the first call on, so registering works however early
// it happens. The reference lets ZetPrinterKeuze replace the contents.
std::function<rt::AnsiString()>& printerKeuze() {
    static std::function<rt::AnsiString()> k;
    return k;
}

int printDocument(const rt::AnsiString& Bestand) {
    const auto inhoud = rt::files::readFile(Bestand);
    if (!inhoud) return rt::winerr::kFileNotFound;
    const std::uint8_t type = GetDocTypeStream(*inhoud);
    // The content decides, not the file's extension; other types are refused as having no
    // associated program.
    if (type != dtPdf && type != dtTekst) return shellGeenKoppeling;
    rt::AnsiString printer = printerKeuze() ? printerKeuze()() : rt::AnsiString();
    if (printer.empty()) {
        printer = vraag({"lpstat", {"-d"}});
        // lpstat answers with a line such as "system default destination: Laser", from which
        // "Laser" remains. Without a colon there is no default, and lp is then called without
        // "-d".
        const size_t dubbelepunt = printer.find(':');
        printer = dubbelepunt == rt::AnsiString::npos ? rt::AnsiString() : rt::trim(printer.substr(dubbelepunt + 1));
    }
    rt::process::CommandLine lp{"lp", {}};
    if (!printer.empty()) lp.arguments = {"-d", printer};
    // Ends the options, so that a file name starting with "-" is not taken for one.
    lp.arguments.push_back("--");
    lp.arguments.push_back(Bestand);
    const auto code = rt::process::startAndWait(lp);
    if (!code) return shellGeenKoppeling;
    return *code == 0 ? shellSucces : shellAlgemeen;
}

}  // namespace

void ZetPrinterKeuze(std::function<rt::AnsiString()> Keuze) { printerKeuze() = std::move(Keuze); }

bool ZoekProgrammaVoorBestand(const rt::AnsiString& Bestand, rt::AnsiString& Programma) {
    // Stays at "no program associated" if any of the three lookups (file type, desktop entry,
    // program) comes up empty. Programma is changed only on success.
    int fout = shellGeenKoppeling;
    if (!rt::files::fileExists(Bestand)) {
        fout = rt::winerr::kFileNotFound;
    } else if (const rt::AnsiString mime = vraag({"xdg-mime", {"query", "filetype", Bestand}}); !mime.empty()) {
        if (const rt::AnsiString id = vraag({"xdg-mime", {"query", "default", mime}}); !id.empty()) {
            if (rt::AnsiString p = programmaVanDesktopBestand(id); !p.empty()) {
                Programma = p;
                return true;
            }
        }
    }
    ToonFout("Fout bij openen " + Bestand + ":  \r\n" + ShellFoutTekst(fout));
    return false;
}

bool OpenOfDrukDocument(bool Openen, const rt::AnsiString& Bestand) {
    if (Bestand.empty()) return false;
    const int res = Openen ? openMetDesktop(Bestand, rt::paths::parent(Bestand)) : printDocument(Bestand);
    // Results up to 32 are errors, in line with shellSucces being 33. An empty name has already
    // returned false above, without a message.
    if (res <= 32) {
        ToonMelding(ShellFoutTekst(res), mtError, mbOK);
        return false;
    }
    return true;
}

std::int32_t OpenMetShell(const rt::AnsiString& Bestand) {
    // The name has to fit the shell's buffer of 256 characters with its terminating zero.
    if (Bestand.size() > 255) return rt::winerr::kInvalidName;
    const int res = openMetDesktop(Bestand, {});
    if (res > 32) return 0;
    // Any failure other than a file not found, including shellAlgemeen, is reported as 1155. No
    // message is shown here; the caller gets the number.
    return res == rt::winerr::kFileNotFound ? rt::winerr::kFileNotFound : 1155;  // no association
}

bool OpenLink(const rt::AnsiString& Link) {
    // Anything under five characters is refused without a message.
    if (Link.size() < 5) return false;
    // The shell says itself why it could not open a link (no mail program, no browser); so does the desktop
    // opener's stand-in here, or the command would end without a word.
    const int res = openMetDesktop(Link, {});
    if (res <= 32) ToonMelding(ShellFoutTekst(res), mtError, mbOK);
    return res > 32;
}

// ---- Choosing a file ----

namespace {
TBestandKiezer& bestandKiezer() {
    static TBestandKiezer k;
    return k;
}
}  // namespace

void ZetBestandKiezer(TBestandKiezer Kiezer) { bestandKiezer() = std::move(Kiezer); }

void KiesBestand(const rt::AnsiString& VasteNaam, const rt::AnsiString& Omschrijving, const rt::AnsiString& Extensie,
                 std::int32_t HelpContext, const rt::AnsiString& StartMap, rt::AnsiString& Bestand) {
    // Cleared first, so that each early return below leaves it empty.
    Bestand.clear();
    // Accepts "xml" and ".xml" alike; both give the filter part "(*.xml) |*.xml". A fixed name
    // takes the place of this pattern in the filter, but the default extension is still passed on.
    const rt::AnsiString ext = !Extensie.empty() && Extensie[0] == '.' ? Extensie.substr(1) : Extensie;
    TOpenDialoog d;
    d.Filter = !VasteNaam.empty() ? Omschrijving + " (" + VasteNaam + ") |" + VasteNaam
                                  : Omschrijving + " (*." + ext + ") |*." + ext;
    d.StandaardExtensie = ext;
    d.StartMap = StartMap;
    d.HelpContext = HelpContext;
    rt::AnsiString gekozen;
    if (!bestandKiezer() || !bestandKiezer()(d, gekozen)) return;
    // The filter only goes to the dialog as a request, so the choice is checked again. Just the
    // file name is compared; the folder is free. The choice sits in a local until it has passed,
    // which keeps a rejected one out of Bestand.
    if (!VasteNaam.empty() && !rt::sameText(rt::paths::fileName(gekozen), VasteNaam)) {
        ToonMelding("U kunt hier alleen het bestand " + VasteNaam + " selecteren.", mtCustom, mbOK);
        return;
    }
    Bestand = gekozen;
}
