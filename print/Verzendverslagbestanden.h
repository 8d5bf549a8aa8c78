#pragma once
// The send report as a file for the sending flow: the report part (type 7) printed as RTF or PDF into the
// send-report storage area, and its bytes in a stream.
//
// The file is named after the person's return reference, kept to the characters a file name may hold, so
// that a reference can never point outside the storage area; an empty one is refused. The PDF made only
// for the stream, when the storage area cannot be used, lies in a folder of its own in the temporary
// folder, made new for it. The user's shading comes back after a report that was made without it.
#include <cstdint>
#include <functional>

#include "platform/rt/Cp1252.h"
#include "platform/rt/MemoryStream.h"

using rt::AnsiString;

// What the send-report files need of the sending subsystem. Unset, the stand-in answers the return's
// general code 28 (the client-approval kind).
struct TVerzendverslagHooks {
    // The return's client-approval method: "h" signature service provider, "e" e-mail, "a" otherwise.
    std::function<AnsiString()> HoeAkkoordKlant;
};
void RegistreerVerzendverslagHooks(TVerzendverslagHooks Hooks);
AnsiString HoeAkkoordKlant();

// The send report's file without extension: the send-report storage area + the person's return reference
// (text 10031) with only the characters a file name may hold. An empty result raises EVitFouten.
AnsiString VerzendverslagBasis(uint8_t Persoon);

// The send report as RTF: its lines into Stroom from position 0 and, unless Tijdelijk, into Bestand (the
// storage area made when missing). Without shading when the client approves by "d" or "h"; the print
// settings keep the user's shading afterwards. A storage area that cannot be used raises EVitFouten
// "Probleem opslaggebied verzendverslagen:\r\n" + the reason.
void MaakVerzendverslagRtf(uint8_t Persoon, rt::MemoryStream& Stroom, const AnsiString& Bestand, bool Tijdelijk);
// The send report as PDF, its bytes into Stroom; with Tijdelijk the file is deleted afterwards, and when the
// storage area cannot be used the file is made in a new folder of its own in the temporary folder (Bestand
// then names it). Without Tijdelijk an unusable storage area raises as above; a file that did not appear
// raises "Fout in MaakAkkoordKlantBestandPdf\r\n" + the reason.
void MaakAkkoordKlantBestandPdf(uint8_t Persoon, rt::MemoryStream& Stroom, AnsiString& Bestand, bool Tijdelijk);
// The send report of the person: a PDF when PDF files can be made and the return asks for one
// (VVbestandsformaat "p"), else an RTF file. Bestand is the file's name.
void MaakVerzendverslagBestand(uint8_t Persoon, rt::MemoryStream& Stroom, AnsiString& Bestand, bool Tijdelijk);
