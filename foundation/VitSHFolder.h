#pragma once
// Special folders and storage areas: where the system's folders are, whether a storage area can be
// used (exists, reachable, writable), and how folders are compared and shown. Folders are compared in
// their absolute form with symbolic links resolved and exact case, as this file system tells them
// apart; there are no drive letters, so the drive-letter forms are the paths themselves.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

namespace rt::files {
class Folder;
}

using rt::AnsiString;
using rt::Int32;

// 1 at start; 2 shows folders in their absolute form; other values show them unchanged.
inline uint8_t MapWeergaveModus = 1;

// Special folders by their numbers (5 documents, 16 desktop, 26 application data, 28 local application
// data, 35 all users' application data, 36 the Windows folder); empty when not available.
AnsiString GeefSpecialeMap(Int32 CSIDL);
AnsiString GetDesktopDir();
AnsiString GetWindowsDir();
AnsiString GetMyDocumentsDir();
AnsiString GetTempDir();
AnsiString GetHuidigeMap();
// Raises rt::Exception "GetVerzendVerslagDir: VitHoofdform is NIL" without a main window.
AnsiString GetVerzendVerslagDir();
bool ProgrammaOpBureaublad();
bool ProgrammaOpLokaleSchijf();
bool IsPriveOpslaggebied(std::string_view Map);
// True when Pad is the folder Map or lies below it, both with symbolic links resolved as far as they
// exist: a link inside the folder that points out of it lies outside.
bool LigtInMap(std::string_view Pad, std::string_view Map);

// Drives: the mount a path lies on. 1 (not reachable) for an empty or relative path or a mount
// that does not answer; 3 fixed; 4 network.
Int32 GetDriveSoort(std::string_view Pad);
bool IsStationBereikbaar(std::string_view Pad);
bool IsLokaleSchijf(std::string_view Pad);
AnsiString NaarUNCPad(std::string_view Pad);
AnsiString UNCPadZonderSlash(std::string_view Pad);
AnsiString UNCNaarDriveLetter(std::string_view Pad);
AnsiString DisplayPath(std::string_view Pad);
bool ZelfdePad(std::string_view A, std::string_view B);
// The same test under its second name.
inline bool ZelfdeMap(std::string_view A, std::string_view B) { return ZelfdePad(A, B); }
std::vector<AnsiString> LogischeStations();

// Storage areas.
bool OKdir(std::string_view Map, AnsiString& Melding, bool MoetBestaan, bool MoetSchrijfbaar);
bool IsGeldigOpslaggebied(std::string_view Map, bool Schrijfbaar);
AnsiString OpslaggebiedMetSlash(std::string_view Map);
bool EnsureDir(std::string_view Map, AnsiString& Melding);
// The same write test in a folder held open (its test file made and removed in that very folder).
bool EnsureDir(const rt::files::Folder& Map, AnsiString& Melding);
bool IsSchrijfbareMap(std::string_view Map);
