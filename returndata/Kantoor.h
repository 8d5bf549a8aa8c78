#pragma once
// The office data that every return of the office shares, and the office file "Kant2021" in the
// office storage area that keeps them: one value a line, Windows-1252, CR LF, usually on a network
// share used by everyone in the office.
#include <string_view>

#include "foundation/Getallen.h"

struct TKantoorgegevens {
    AnsiString KantoorNaam1;
    AnsiString KantoorNaam2;
    AnsiString Straat;
    AnsiString HuisNr;
    AnsiString HuisNrExt;
    AnsiString LocatieBezoek;
    AnsiString PostCode;
    AnsiString Plaats;
    AnsiString LandBezoek;
    AnsiString Straat2;
    AnsiString HuisNr2;
    AnsiString HuisNrExt2;
    AnsiString LocatiePost;
    AnsiString Postcode2;
    AnsiString Plaats2;
    AnsiString LandPost;
    AnsiString Reserve;  // kept as read and written back
    AnsiString KantoorBecon;
    AnsiString KantoorTelefoon;
    AnsiString KantoorFax;
    AnsiString KantoorEmail;
    AnsiString KoepelOrganisatie;
    AnsiString Contactpersoon;  // the whole name, the older form of the next three
    AnsiString VerzendVoorletters;
    AnsiString VerzendTussenvoegsels;
    AnsiString VerzendAchternaam;
    AnsiString VerzendTelefoon;
    AnsiString VerzendBecon;
    AnsiString BsnOfFiVoorUitstel;
    AnsiString Accordant;
    AnsiString AccordantTelefoon;
    AnsiString AccordantVoorletters;
    AnsiString AccordantTussenvoegsels;
    AnsiString AccordantAchternaam;
    AnsiString BelastingkantoorParticulieren;
    AnsiString BelastingkantoorOndernemingen;
    AnsiString NotarisProtocolnummer;  // at most 79 characters
    Int32 KantoorcodeParticulieren = 0;
    Int32 KantoorcodeOndernemingen = 0;

    bool operator==(const TKantoorgegevens&) const = default;
};

inline constexpr Int32 KantoorVeldLengte = 50;
inline constexpr Int32 NotarisVeldLengte = 79;
inline constexpr const char* KantoorBestand = "Kant2021";

extern TKantoorgegevens Kantoorgegevens;
// The office storage area (a folder); empty at start.
extern AnsiString OpslaggebiedKantoor;

// The storage area with a trailing separator and "Kant2021". Raises when the storage area is not an
// existing folder: "Opslaggebied kantoorgegevens:" CR LF and the reason.
AnsiString KantoorBestandsnaam();
// Reads the office file into Kantoorgegevens. False when the file does not exist (no message) or
// reading failed (reported through ToonFout); the fields read before a failure keep their values.
bool LeesKantoor();
// Writes all 39 lines, replacing the file in one step. Refused after a failed read until a read
// succeeds or the user enters the data anew (KantoorgegevensIngevoerd), so that a read that broke
// off on the share never leads to the shared file being overwritten with blanks.
void SchrijfKantoor();
// Whether the last read of the office file failed part-way.
bool KantoorLezenMislukt();
// The office dialog calls this when the user has entered or changed office data: writing the office
// file is then allowed again.
void KantoorgegevensIngevoerd();
void WisKantoorgegevens();
// Another name for WisKantoorgegevens, used by the main window.
inline void WisKantoor() { WisKantoorgegevens(); }

// The BECON check: six digits, at least 100000, and the weighted sum of the first five modulo 11
// equal to the sixth. Only the first 40 characters count.
bool BeconNummerCorrect(std::string_view Nummer);
// The eleven test of a citizen service number or tax number of the office data.
bool BsnOfFiNummerCorrect(std::string_view Nummer);
// The valid, distinct BECON numbers of two candidates (digits only).
void GeldigeBeconNummers(std::string_view Kantoor, std::string_view Verzender, AnsiString& Eerste,
                         AnsiString& Tweede);
