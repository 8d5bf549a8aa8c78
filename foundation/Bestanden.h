#pragma once
// File routines for files in storage areas that other users and programs reach at the same time:
// copying with the file date, copying only when newer, deleting read-only files
// and folder trees, attributes, searching folders with a mask, and waiting for a file that another
// program is still writing. Failures are a false result with a Dutch message, or are logged and shown.
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

namespace rt::files {
class Folder;
}

using rt::AnsiString;
using rt::Int32;

// Said of a file whose name has no Windows-1252 form, the only form in which the program names files.
inline constexpr const char* OnleesbareBestandsnaam = "De bestandsnaam bevat tekens die het programma niet kan lezen.";

// Said of a name in a folder of returns that holds no file of its own, which the program never follows nor opens:
// a symbolic link (another client's return elsewhere, a device), or a pipe, a device or a folder.
inline constexpr const char* BestandIsKoppeling =
    "Het bestand is een koppeling (symbolische link) naar een bestand elders: het programma opent het niet.";
inline constexpr const char* BestandIsGeenBestand =
    "Het bestand is geen gewoon bestand (maar een pipe, een apparaat of een map): het programma opent het niet.";
// Which of the two a path is, looked at without following a link; empty for a regular file and for nothing at all.
AnsiString GeenGewoonBestandReden(std::string_view Pad);

// A name read from a file (a list, a record, a return) names one file in the folder it is looked up in: no
// folder, drive or way up, and no character that a file name cannot hold.
bool IsEnkeleBestandsnaam(std::string_view Naam);

bool KopieerBestand(std::string_view Bron, std::string_view Doel);
// Copies Bron into Map (the help folder when empty) when it is newer than the copy there; the copy's name.
AnsiString KopieerNieuwerBestand(std::string_view Bron, std::string_view Map);
bool VerwijderBestandMetMelding(std::string_view Naam, AnsiString& Melding);
bool VerwijderBestand(std::string_view Naam);
bool VerwijderMapBoom(std::string_view Map, AnsiString& Melding);
bool VerwijderMapBoom(std::string_view Map);
AnsiString ForceerExtensie(std::string_view Naam, std::string_view Ext);
bool WaitForFile(std::string_view Naam, AnsiString& Melding, Int32 Pogingen);
bool BestandHeeftGegevens(std::string_view Naam, AnsiString& Melding);
void GetFileList(std::string_view Map, rt::StringList& Lijst, std::string_view Masker, bool Recursief);

// Called for each match with its full name, attributes, the start text and the caller's data; false stops.
using TZoekTerugroep =
    std::function<bool(const AnsiString& Naam, int Kenmerken, const AnsiString& StartTekst, void* Gegevens)>;
// Pad is a folder followed by a mask. 0 done, 1 stopped by Terugroep, 2 nothing found at the top.
// StartTekst empty means Pad.
Int32 ZoekBestanden(std::string_view Pad, bool Recursief, const TZoekTerugroep& Terugroep, void* Gegevens,
                    std::string_view StartTekst = {});

bool PlaatsBestandsKenmerken(std::string_view Bestand, std::span<const Int32> Kenmerken);
bool VerwijderBestandsKenmerken(std::string_view Bestand, std::span<const Int32> Kenmerken);
inline bool PlaatsBestandsKenmerken(std::string_view Bestand, std::initializer_list<Int32> Kenmerken) {
    return PlaatsBestandsKenmerken(Bestand, std::span<const Int32>(Kenmerken.begin(), Kenmerken.size()));
}
inline bool VerwijderBestandsKenmerken(std::string_view Bestand, std::initializer_list<Int32> Kenmerken) {
    return VerwijderBestandsKenmerken(Bestand, std::span<const Int32>(Kenmerken.begin(), Kenmerken.size()));
}
// The same for a file of a folder held open, by its plain name: the attributes change in that very folder. Only
// the read-only attribute has an effect.
bool PlaatsBestandsKenmerken(const rt::files::Folder& Map, std::string_view Naam,
                             std::initializer_list<Int32> Kenmerken);
