#pragma once
// One processing pass of the stand-in sending program (a simulation: nothing is delivered). It takes every record of
// the waiting list, checks the send file named after it, appends a processed record to the processed list, moves the
// file to "Afgeleverd/" or "Geweigerd/" under the data area and removes the record from the waiting list. The pass
// holds one list's lock at a time and every step can be repeated, so a pass broken off between two steps loses nothing.
// The folders come from the storage-area state (Bapi_DIR, Uit_dir) of QtrOpslaggebieden.h.
#include <ctime>
#include <optional>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/Statuslijst.h"

inline constexpr uint8_t QtrSimStatusVerzonden = 8;
// Not 9: the deferment register takes VerwerkDatum whatever the state, so a refused return must not look sent; a 12
// stays in the processed list for the window to show.
inline constexpr uint8_t QtrSimStatusGeweigerd = 12;
inline constexpr rt::Int32 QtrSimFoutOntbreekt = 1;
inline constexpr rt::Int32 QtrSimFoutGeenInstantie = 2;

struct TQtrSimRonde {
    rt::Int32 Gelezen = 0;             // records in the waiting list
    rt::Int32 Toegevoegd = 0;          // processed records appended
    rt::Int32 Verplaatst = 0;          // send files moved
    rt::Int32 Verwijderd = 0;          // records removed from the waiting list
    bool VerwerktGeweigerd = false;    // the processed list was refused or not written: nothing was touched
    bool WachtlijstGeweigerd = false;  // the waiting list's lock was refused: the next pass finds them again
};

// The data area's folders of handled files.
rt::AnsiString QtrSimAfgeleverdMap();
rt::AnsiString QtrSimGeweigerdMap();

// Checks a send file (none: not found): 0 when it is an XBRL instance, else QtrSimFoutOntbreekt or
// QtrSimFoutGeenInstantie with a Dutch Melding.
rt::Int32 QtrSimControleerBestand(const TQtrBestand* Bestand, rt::AnsiString& Melding);

// The processed record for a waiting record and its file (none when none was found).
TStatusRec QtrSimVerwerkRecord(const TStatusRec& Wachtend, const TQtrBestand* Bestand, std::time_t Nu);

// Finds a record's send file where the program hands it over, then among the handled files, in its folder held open;
// none when it is missing, when the record's name would lead out of those folders, or when the folder is a link.
std::optional<TQtrBestand> QtrSimZoekBestand(const TStatusRec& Rec);

TQtrSimRonde QtrSimVerwerkingsronde(std::time_t Nu);

// A record's Status and Foutcode in the words the library's window shows: 1 handed over, 2-7 being processed, 8 and
// 14 delivered, 9-13 refused (the states the program's deferment register tells apart).
rt::AnsiString QtrSimStatusTekst(uint8_t Status);
rt::AnsiString QtrSimFoutcodeTekst(rt::Int32 Foutcode);
