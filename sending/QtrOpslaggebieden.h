#pragma once
// Where the separate sending program keeps its files: its program-files area (library, "QTR.INI", program
// file), its data area and the folders under it, read from the settings files at start-up and before every
// hand-over. Folder values are kept as read (or without trailing separator after a setter); "" means not
// set; the getters add the trailing separator.
#include <functional>
#include <optional>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Folder.h"
#include "platform/rt/StringList.h"

using rt::AnsiString;

// The state, one copy per process; every HaalQTRdirsUitINI rewrites it. The send-report folder (key
// "Dir_Verzendverslag") carries "QTR" in its name: the program's own report folder has the plain name.
inline AnsiString Bapi_DIR, Bapi_DIR_PROG, In_Dir, Uit_dir, Dir_VerzendverslagQTR, Web_dir, TEMP_dir;
inline bool LocalSettingsBapiDir = false;
inline bool StartQTR = true;
inline AnsiString QtrMode, QTRVersie;
inline rt::Int32 QTRVersieNummer = 0;
inline bool QTRDatabaseModus = false;

// Which values came from the network settings file (the storage-areas dialog shows it).
struct TQtrUitNetwerk {
    bool Bapi_DIR = false, Bapi_DIR_PROG = false, In_Dir = false, Dir_Verzendverslag = false, Web_dir = false,
         Uit_dir = false;
};
inline TQtrUitNetwerk UitNetwerk;
inline bool NetwerkIniGevonden = false;

// The address named in the message when the sending program is missing.
inline constexpr const char* QtrDownloadAdres = "https://www.korvalin.nl/quatrellon";

// Reads every storage area and the sending program's mode and version; true when a hand-over can go
// ahead. Never raises: false with the reason in Fout.
bool HaalQTRdirsUitINI(AnsiString& Fout);

bool UitMapIngesteld();
bool WebMapIngesteld();

AnsiString GeefQTRGegevensMap();
AnsiString GeefQTRProgrammaMap();
AnsiString GeefInMap();
AnsiString GeefUitMap();
AnsiString GeefStandaardVerzendMap();
AnsiString GeefVerzendMap();
AnsiString GeefVerzendMapWeb();
AnsiString GeefVerzendverslagMap();
AnsiString GeefWachtlijstNaam();
AnsiString GeefStatuslijstNaam();
AnsiString GeefQTRIniNaam();
// A file name without folder.
AnsiString GeefQTRProgrammaNaam();
AnsiString GeefNetwerkIniMap();

// "inst" and the number in at least two digits.
AnsiString InstantieSleutel(rt::Int32 N);

// The setters of the storage-areas dialog; VoorNetwerk also stores the value for the whole office.
void ZetQTRProgrammaMap(const AnsiString& Map, bool VoorNetwerk);
void ZetQTRGegevensMap(const AnsiString& Map, bool VoorNetwerk);
void ZetUitMap(const AnsiString& Map, bool VoorNetwerk);
void ZetWebMap(const AnsiString& Map, bool VoorNetwerk);
void ZetInMap(const AnsiString& Map, bool VoorNetwerk);
void ZetVerzendverslagMap(const AnsiString& Map, bool VoorNetwerk);
void ZetOpslaggebiedInIni(const AnsiString& Map, const AnsiString& Sleutel, bool VoorNetwerk);

// The folder chooser KiesWebMap shows; the Qt layer registers it (true with Map the chosen folder).
using QtrMapKiezer = std::function<bool(const AnsiString& Titel, AnsiString& Map, const AnsiString& Standaard)>;
void ZetQtrMapKiezer(QtrMapKiezer Kiezer);
bool KiesWebMap();

bool IniReadQTRinstanties(rt::StringList& Lijst);
bool IsQTRInstantie(const AnsiString& Map);

bool ZoekVerzendbestand(const AnsiString& Naam, AnsiString& Pad);
bool ZoekVerzendverslag(const AnsiString& Naam, AnsiString& Pad);

// Opens a folder of the storage areas, as a getter above gives it. The folders this program derives inside the
// data area (the send folder "Verzenden/EDIfact", "Verzendverslagen", "Status", any other) are opened part by part
// below the data area without following a link, so that a colleague who replaces one by a link reaches no folder
// elsewhere; a folder that was set (the data area itself, an outgoing, web or report folder) is taken as set.
// Maken creates what is missing. False with a Dutch Melding that names the folder that stopped it.
bool OpenOpslagMap(const AnsiString& Map, rt::files::Folder& Uit, AnsiString& Melding, bool Maken = false);

// A file found in a folder of the storage areas: the folder held open and the file's name in it, so that what is
// done with the file happens in the folder where it was found.
struct TQtrBestand {
    rt::files::Folder Map;
    AnsiString Naam;
    AnsiString Pad() const { return Map.pathOf(Naam); }
};
// ZoekVerzendbestand and ZoekVerzendverslag with the file kept in its folder; a folder that is a link is passed
// over: its refusal, naming it, is added to Koppelingen (once) for the caller to show, or logged without them.
std::optional<TQtrBestand> VindVerzendbestand(const AnsiString& Naam, std::vector<AnsiString>* Koppelingen = nullptr);
std::optional<TQtrBestand> VindVerzendverslag(const AnsiString& Naam, std::vector<AnsiString>* Koppelingen = nullptr);
// A send file under its name with one of the send files' endings in one folder of the storage areas.
std::optional<TQtrBestand> VindVerzendbestandIn(const AnsiString& Map, const AnsiString& Naam,
                                                std::vector<AnsiString>* Koppelingen = nullptr);

// The digits up to and including the first one after the first "."; 0 without "." or digits.
rt::Int32 QTRVersieAlsGetal(const AnsiString& Tekst);
