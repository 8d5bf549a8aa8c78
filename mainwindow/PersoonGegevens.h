#pragma once
// The open return's data as the Persoon screen owns them: allocating, emptying and freeing the return's
// global tables, and reading and writing the return file. The Persoon screen calls these from its
// framework operations (the placeholder screen does the same until the screen is built).
#include "platform/rt/Cp1252.h"

class TVitHoofdForm;

// Allocates the return's tables: the card table, the person records, the annual-accounts cards, the
// enterprise and person investment cards, the value tables.
void InitAangifteGegevens();
// Frees them: value tables, person records, return cards, annual-accounts cards, enterprise and person
// investment cards.
void RuimAangifteGegevensOp();
// Empties the return: a new return's tables, no partner, one empty current enterprise, the averaging
// years 2015-2021.
void WisAangifteGegevens();
// Reads the return file Bestand (with extension) into the globals; raises EOpenFout with the stream's
// message when it cannot be read. Join: another return is read into this one (the deferment records are
// left alone). Vergrendeld: the return is locked (its records are only re-read). Serie: a batch job (a
// series print) reads it in turn with others: the register is not touched, so nothing is claimed that the
// job would have to give back.
void LeesAangifteBestand(const rt::AnsiString& Bestand, bool Join, bool Vergrendeld, bool Serie = false);
// The same for the return the main form reads, with its state: the return being joined, locked, read by a
// batch job, or read by a migration run (whose records are only re-read, as a locked return's).
void LeesAangifteBestand(TVitHoofdForm& H);
// Writes the globals whole to the return file (atomically); raises, naming the file that failed and the
// system's reason, when it cannot be written.
void SchrijfAangifteBestand(const rt::AnsiString& Bestand);
