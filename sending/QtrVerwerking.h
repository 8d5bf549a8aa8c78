#pragma once
// The two readers of the sending program's status lists: the waiting list shown as a text report when the
// sending program's own window is not available, and the processed list carried into the sibling program's
// deferment register (the processing date of this filing year's messages), its handled records removed.
#include <functional>

#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TStatuslijst;
class TUitstelbestand;
struct TStatusRec;

// The results window the waiting list is shown in; the Qt layer registers it.
using KlaarstaandeAangiftenVenster = std::function<void(const rt::StringList& Regels, const rt::AnsiString& Titel)>;
void ZetKlaarstaandeAangiftenVenster(KlaarstaandeAangiftenVenster Venster);

// The report's lines for a list.
rt::StringList KlaarstaandeAangiftenRegels(const TStatuslijst& Lijst);
// The report's lines for the waiting list as it is on disk (an unreadable list gives the headings only).
rt::StringList LeesKlaarstaandeAangiften();
// The report in the results window; the second reads the list first.
void ToonKlaarstaandeAangiften(const rt::StringList& Regels);
void ToonKlaarstaandeAangiften();

// Whether the register file exists, its folder looked up when not yet known.
bool ZoekUitstelbestand();
// One processed record: whether the register changed; Klaar whether the record is done with.
bool VerwerkStatusRecord(TUitstelbestand& Register, const TStatusRec& Rec, bool& Klaar);
bool VerwerkStatuslijst(TUitstelbestand& Register, TStatuslijst& Lijst);
// Reads, handles and writes the processed list; a list locked elsewhere skips the run.
bool VerwerkVerzonden(TUitstelbestand& Register);
// The whole run; true when the register changed.
bool WerkUitstelbestandBij(TUitstelbestand& Register);
