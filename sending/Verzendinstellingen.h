#pragma once
// The office's sending settings: the defaults a return's sending and print choices take while they are
// still empty or invalid. Kept in the section "VerzendInstellingen" of the settings files; six integers,
// then eight one-character texts, each with its default.
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

struct TVerzendInstellingen {
    rt::Int32 MetAanslag = 0;            // 1: the assessment calculation in Dutch
    rt::Int32 MetAanslagGB = 0;          // 1: in English
    rt::Int32 MetAanslagDE = 0;          // 1: in German
    rt::Int32 Vergrendelen = 1;          // 1: lock the return after its send files were made
    rt::Int32 MetVerzendVerslag = 1;     // 1: make a send report
    rt::Int32 StatusWaarschuwingen = 1;  // 1: warn while entering or checking is not finished
    rt::AnsiString VVbestandsformaat = "r";    // "p" PDF, "r" RTF
    rt::AnsiString HoeBiljetPrint = "n";       // "n" Dutch, "e" English, "g" none ("e" when MetAanslagGB is 1)
    rt::AnsiString HoeSpecPrint = "s";         // "s" as sent, "r" report, "g" none
    rt::AnsiString HoeJaarstukkenprint = "a";  // "j" as sent, "f" fiscal and commercial, "c" commercial, "g" none
    rt::AnsiString WachtOpAkkoord = "v";       // "v" as planned, "a" always, "n" never
    rt::AnsiString HoeInzenden = "e";          // "e" electronically, "o" on the issued form, "k" by the client
    rt::AnsiString HoeAkkoordKlant;            // "h" signature service, "e" e-mail, "a" otherwise
    rt::AnsiString HoeElektronisch = "r";      // "w" the web service, "r" Digipoort
};

// The settings section of the record.
inline constexpr const char* VerzendInstellingenSectie = "VerzendInstellingen";

// Reads the record through the main window's setting access (the network settings file first). An integer
// that is no number reads as its default; an empty or missing text reads as its default, and only a stored
// text's first character counts. False without a main window, or after a failure (reported), with the
// fields read so far.
bool LeesVerzendInstellingen(TVerzendInstellingen& Instellingen);
// Writes every field, the integers as decimal text; a failure is reported.
void SchrijfVerzendInstellingen(const TVerzendInstellingen& Instellingen);
