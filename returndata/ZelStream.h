#pragma once
// The return file: one complete return as a sequence of tagged records.
#include <array>
#include <string>

#include "platform/rt/Cp1252.h"
#include "foundation/VitIOStream.h"
#include "returndata/RecordHulp.h"

using rt::AnsiString;

// The full paths of the filer's and the partner's sending reports.
extern std::array<AnsiString, 2> Verzendverslag;

class TZelStream : public TGegevensStream {
public:
    // Set by the caller before LeesStream when the stream holds last year's return.
    bool VorigeEditie = false;



private:
    void Schrijf() override;
    void Lees() override;
    void WisNaLeesfout() override;
};

// The return's program version into items 6129 (and 6215 where it is -1) of both persons.
void ZetProgrammaversie();

// The entries that the calculation holds beside the stored tables (the allowance pages', the premium
// screen's, the investment figures typed under "Nee") and the file keeps in them: registered by the calculation at start-up, run just before a write
// packs the tables and just after a read unpacked them. NaSchrijven runs when the write ends, also after a
// failure: it gives the calculation back the items Bewaar lent to the entries.
struct TToeslagInvoerHooks {
    void (*Bewaar)() = nullptr;
    void (*HaalTerug)() = nullptr;
    void (*NaSchrijven)() = nullptr;
};
TToeslagInvoerHooks& ToeslagInvoerHooks();

// Clears everything that reading a return fills, so that a failed read shows no partial return.
void WisGelezenAangifte();

// Saves the return atomically under the file name; on failure the file is left as it was and the
// message "Fout bij het opslaan van " + the name is logged and shown. True on success.
bool SlaAangifteOp(const AnsiString& bestand);
// Loads the return file; false (with the stream's message shown) when it cannot be read. Last year's
// return is found under any case of its extension.
bool LeesAangifte(const AnsiString& bestand, bool vorigeEditie = false);

// The file itself, or, when it does not exist, the file of that name whose extension differs only in
// case (files on a shared folder come from other programs too).
AnsiString BestandElkeExtensie(const AnsiString& bestand);
// A data file written and saved atomically, or loaded and read; failures are logged and shown. This
// year's files are read by their exact name, as every name is told apart by case here (the lock file and
// the open dialog go by the exact name too); last year's, written by other programs, also under another
// case of their extension (elkeExtensie). With fout, a failed write is not shown: the file that failed and the
// system's reason go there (as "<file>\r\n<reason>"), for the caller to report once under its own heading.
bool SchrijfBestand(TVitIOStream& stream, const AnsiString& bestand, AnsiString* fout = nullptr);
bool LeesBestand(TGegevensStream& stream, const AnsiString& bestand, bool elkeExtensie = false);
