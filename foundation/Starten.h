#pragma once
// Starting other programs, opening and printing documents with the desktop's associated programs,
// choosing one file, recognising the kind of a document and storing it under the right extension,
// and the versions of the program and of the system.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/rt/Cp1252.h"
#include "platform/rt/MemoryStream.h"
#include "platform/rt/StringList.h"

namespace rt::files {
class Folder;
}

// Starting programs. Opdracht is a whole command line. Failures are shown in the system's message box
// (ToonSysteemMelding) with the command line as text.
// Waits for the program's end; waits a further second before returning, as callers expect.
bool StartEnWacht(const rt::AnsiString& Opdracht, std::int32_t& ExitCode);
// Lets pending window messages run first; returns once the program runs; Fout is the system's error
// number on failure.
bool StartProgramma(const rt::AnsiString& Opdracht, std::int32_t& Fout);
// Returns at once; the caller waits for the process itself.
bool StartProces(const rt::AnsiString& Opdracht, int& ProcesId);

// Opening documents with the desktop's associated programs.
bool ZoekProgrammaVoorBestand(const rt::AnsiString& Bestand, rt::AnsiString& Programma);
// Opens the file, or prints it (PDF and text files) on the printer chosen in the program, or on the
// system's default printer when none was chosen.
bool OpenOfDrukDocument(bool Openen, const rt::AnsiString& Bestand);
// Where the program keeps the user's choice of printer; the Qt layer registers it at start-up. An empty
// answer, or no function, means the system's default printer.
void ZetPrinterKeuze(std::function<rt::AnsiString()> Keuze);
// 0 on success, else the system's error number.
std::int32_t OpenMetShell(const rt::AnsiString& Bestand);
bool OpenLink(const rt::AnsiString& Link);

// Choosing one file: the open-file dialog of the Qt layer, registered at start-up.
struct TOpenDialoog {
    rt::AnsiString Filter;             // "description (*.ext) |*.ext"
    rt::AnsiString StandaardExtensie;  // without the leading "."
    rt::AnsiString StartMap;
    std::int32_t HelpContext = 0;      // a help button only when not 0
    // Always: read-only box hidden, the path and the file must exist.
};
// True with the chosen full name when the user confirms.
using TBestandKiezer = std::function<bool(const TOpenDialoog& Dialoog, rt::AnsiString& Gekozen)>;
void ZetBestandKiezer(TBestandKiezer Kiezer);
// Bestand is empty when the user cancels, or when VasteNaam is given and another file was chosen.
// Without a registered dialog nothing is chosen.
void KiesBestand(const rt::AnsiString& VasteNaam, const rt::AnsiString& Omschrijving, const rt::AnsiString& Extensie,
                 std::int32_t HelpContext, const rt::AnsiString& StartMap, rt::AnsiString& Bestand);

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
std::uint8_t GetDocType(const rt::StringList& Lijst);
std::uint8_t GetDocType(const rt::MemoryStream& Stream);
// Stores a document in a storage area under Naam, with the extension of its type appended when Naam
// does not end in it. False (and the reason logged and shown) when nothing could be stored.
bool SaveDocumentnaarBestand(const rt::MemoryStream* Stream, const rt::AnsiString& Map, const rt::AnsiString& Naam);
bool SaveLijstnaarBestand(const rt::StringList& Lijst, const rt::AnsiString& Map, const rt::AnsiString& Naam);
// The same into a folder held open (a folder of a share, opened without following links): the file is saved in
// that folder, whatever its name names by then.
bool SaveDocumentnaarBestand(const rt::MemoryStream* Stream, const rt::files::Folder& Map, const rt::AnsiString& Naam);
bool SaveLijstnaarBestand(const rt::StringList& Lijst, const rt::files::Folder& Map, const rt::AnsiString& Naam);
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
