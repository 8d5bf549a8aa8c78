#include "foundation/Starten.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <string>

#include "platform/rt/NumFormat.h"

#ifndef VIT_VERSION
#define VIT_VERSION "0.0.0"
#endif

namespace {

bool begintMet(std::string_view tekst, std::string_view teken) {
    return tekst.size() >= teken.size() && rt::compareText(tekst.substr(0, teken.size()), teken) == 0;
}

bool isNaamTeken(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' ||
           c == '_' || c == '-' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// The first element after the declaration, skipping comments and declarations that start with "<!".
bool isXbrl(std::string_view t) {
    size_t p = 4;  // from the fifth character on
    for (;;) {
        p = t.find('<', p);
        if (p == std::string_view::npos || p + 1 >= t.size()) return false;
        if (t[p + 1] != '!') break;
        p += 2;
    }
    const std::string_view naam = t.substr(p + 1);
    return naam.substr(0, 4) == "xbrl" && (naam.size() == 4 || !isNaamTeken(naam[4]));
}

bool isPlatteTekst(std::string_view t) {
    for (unsigned char c : t)
        if ((c >= 1 && c <= 8) || (c >= 14 && c <= 25) || (c >= 28 && c <= 31)) return false;
    return true;
}

const std::string_view oleTeken("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
const std::string_view zipTeken("PK\x03\x04", 4);

}  // namespace

std::uint8_t GetDocType(std::string_view Tekst) {
    if (Tekst.empty()) return dtGeen;
    const rt::AnsiString t = rt::trim(Tekst);
    if (begintMet(t, "<?xml")) return isXbrl(t) ? dtXbrl : dtXml;
    if (begintMet(t, "{\\rtf")) return dtRtf;
    if (begintMet(t, "%PDF")) return dtPdf;
    if (begintMet(t, std::string_view("UNB\x1D", 4))) return dtEdi;
    if (Tekst.find("APPLICATION/X-BAPI;") != std::string_view::npos) return dtXbapi;
    if (begintMet(t, "<!DOCTYPE HTML") || begintMet(t, "<HTML>")) return dtHtml;
    if (begintMet(t, rt::AnsiString(zipTeken) + '\x14')) return dtDocx;
    if (begintMet(t, oleTeken) || begintMet(t, zipTeken)) return dtDoc;
    if (isPlatteTekst(Tekst)) return dtTekst;
    return dtOnbekend;
}

std::uint8_t GetDocTypeStream(std::string_view Inhoud) {
    const std::string_view tekst = Inhoud.substr(0, Inhoud.find('\0'));
    // The lines again, each followed by CR LF: breaks of any kind become CR LF.
    rt::AnsiString regels;
    size_t begin = 0;
    while (begin < tekst.size()) {
        size_t eind = tekst.find_first_of("\r\n", begin);
        if (eind == std::string_view::npos) eind = tekst.size();
        regels.append(tekst.substr(begin, eind - begin)).append("\r\n");
        if (eind < tekst.size() && tekst[eind] == '\r' && eind + 1 < tekst.size() && tekst[eind + 1] == '\n') ++eind;
        begin = eind + 1;
    }
    return GetDocType(regels);
}

rt::AnsiString DocTypeExtensie(std::uint8_t Type) {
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
        default: return "Fout bij opstarten programma";
    }
}

rt::AnsiString VersieUitNummers(int Major, int Minor, int Release) {
    rt::AnsiString v = std::to_string(Major) + "." + std::to_string(Minor);
    if (Release != 0) v += "." + std::to_string(Release);
    return v;
}

rt::AnsiString GetBestandsVersie(const rt::AnsiString& Bestand) {
    if (!Bestand.empty()) return "Het bestand bevat geen versie-informatie";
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
    if (Versie.size() > 1 && Versie[0] == '9' && Versie[1] != '.') return Versie.substr(1);
    return Versie;
}

int Windowsversie() { return WindowsversieNieuwste; }

rt::AnsiString WindowsVersieTekst() {
    rt::AnsiString naam;
    std::ifstream osRelease("/etc/os-release");
    for (std::string regel; std::getline(osRelease, regel);)
        if (regel.rfind("PRETTY_NAME=", 0) == 0) {
            naam = regel.substr(12);
            if (naam.size() >= 2 && (naam.front() == '"' || naam.front() == '\'')) naam = naam.substr(1, naam.size() - 2);
        }
    utsname u{};
    const std::string kernel = uname(&u) == 0 ? std::string(u.sysname) + " kernel " + u.release : "Linux";
    return rt::cp1252::fromUtf8(naam.empty() ? kernel : naam + ", " + kernel);
}

rt::AnsiString GetComputerNaam() {
    char naam[256] = {};
    if (gethostname(naam, sizeof naam - 1) != 0) return {};
    return rt::cp1252::fromUtf8(naam).substr(0, 16);
}
