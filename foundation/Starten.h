#pragma once
// Starting other programs, opening and printing documents with the desktop's associated programs,
// choosing one file, recognising the kind of a document and storing it under the right extension,
// and the versions of the program and of the system.
#include <cstdint>
#include <string_view>

#include "platform/rt/Cp1252.h"

// Document types.
enum : std::uint8_t {
    dtGeen = 0,   // empty, or a failure while recognising
    dtXml = 1,
    dtXbrl = 2,
    dtEdi = 3,
    dtXbapi = 4,
    dtTekst = 5,
    dtRtf = 6,
    dtPdf = 7,
    dtHtml = 8,
    dtDoc = 9,
    dtDocx = 10,
    dtOnbekend = 11,
};

std::uint8_t GetDocType(std::string_view Tekst);
// Of a stream's content: read as lines up to its first zero byte, joined with CR LF.
std::uint8_t GetDocTypeStream(std::string_view Inhoud);
// ".xml", ".xbrl", ... ; empty for types 0 and 11.
rt::AnsiString DocTypeExtensie(std::uint8_t Type);

// The text of a shell result of 32 or below (above 32 means success).
rt::AnsiString ShellFoutTekst(int Resultaat);

// Versions and system.
// major.minor.release, only major.minor when the release is 0.
rt::AnsiString VersieUitNummers(int Major, int Minor, int Release);
// The program's own version (empty Bestand); another file has no version data on this system, and the
// reason is returned in its place.
rt::AnsiString GetBestandsVersie(const rt::AnsiString& Bestand = {});
rt::AnsiString VerwijderVersieNegen(const rt::AnsiString& Versie);
// The newest class of the version table ("Windows 10"), so that no "older than" test ever fires here.
inline constexpr int WindowsversieNieuwste = 13;
int Windowsversie();
// The system's name and kernel release.
rt::AnsiString WindowsVersieTekst();
rt::AnsiString GetComputerNaam();
