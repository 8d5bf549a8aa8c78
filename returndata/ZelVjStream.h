#pragma once
// The next-year file: the averaging years, the next-year indication data and the notes of those screens.
#include <string>

#include "platform/rt/Cp1252.h"
#include "foundation/VitIOStream.h"
#include "returndata/RecordHulp.h"

using rt::AnsiString;

// Set by the conversion of last year's returns when the notes are to be taken over.
extern bool NotitiesOvernemen;

class TZelVjStream : public TGegevensStream {
public:
    // Set by the caller when the stream holds last year's file.
    bool VorigeEditie = false;



private:
    void Schrijf() override;
    void Lees() override;
    void WisNaLeesfout() override;
};

// Clears what reading the next-year file fills.
void WisGelezenVolgendJaar();

// Writes the next-year file atomically; false on failure, with the message shown, or with fout described there
// as SchrijfBestand does.
bool SchrijfMiddelingsbestand(const AnsiString& bestand, AnsiString* fout = nullptr);
bool LeesMiddelingsbestand(const AnsiString& bestand, bool vorigeEditie = false);
