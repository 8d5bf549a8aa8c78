/*
 * Holds the fixed table of tax offices and divides it by kind over three lists of names with the
 * office code as ID. The lists are filled once while the program's globals are being constructed,
 * and VulKantoorlijsten can rebuild them later. Two numberings exist side by side: table rows
 * count from 1, list positions from 0, and in both -1 means not found. The office code is the link
 * between them, and also between the lists and the codes kept in Kantoorgegevens.
 */
#include "returndata/Belastingkantoren.h"

#include "foundation/ExtFunc.h"
#include "platform/rt/Checked.h"
#include "returndata/Kantoor.h"

// Only the code, the name and the kind are read by the program. The addresses, post-office boxes,
// telephone and fax numbers of rows 2-96 are carried as data and left to entry from the tax
// authority's published list of offices.
const std::array<TBelastingkantoor, AantalBelastingkantoren> Belastingkantoren = {{
    {130, "Hoorn", "pO", "Nieuwe Steen 4", "1625 HV", "58944", "1040 EE", "45637", "1040 VE", "", "", "Amsterdam", "Hoorn NH", "IB VPB"},
    {156, "Hoorn", "Po", "", "", "", "", "", "", "", "", "", "Hoorn NH", "IB VPB"},
    {23, "Almelo", "P", "", "", "", "", "", "", "", "", "", "Almelo", "IB VPB"},
    {122, "Almelo", "O", "", "", "", "", "", "", "", "", "", "Almelo", "IB VPB"},
    {140, "Almelo", "GO", "", "", "", "", "", "", "", "", "", "Almelo", "IB VPB"},
    {14, "Almere", "P", "", "", "", "", "", "", "", "", "", "Almere", "IB VPB"},
    {16, "Almere", "P", "", "", "", "", "", "", "", "", "", "Almere", "IB VPB"},
    {114, "Almere", "O", "", "", "", "", "", "", "", "", "", "Almere", "IB VPB"},
    {73, "Utrecht", "P", "", "", "", "", "", "", "", "", "", "Utrecht", "IB VPB"},
    {154, "Utrecht", "O", "", "", "", "", "", "", "", "", "", "Utrecht", "IB VPB"},
    {2, "Amsterdam", "P", "", "", "", "", "", "", "", "", "", "Amsterdam", "IB VPB"},
    {107, "Amsterdam", "GO", "", "", "", "", "", "", "", "", "", "Amsterdam", "IB VPB"},
    {146, "Amsterdam", "O", "", "", "", "", "", "", "", "", "", "Amsterdam", "IB VPB"},
    {147, "Amsterdam", "O", "", "", "", "", "", "", "", "", "", "Amsterdam", "IB VPB"},
    {12, "Arnhem", "P", "", "", "", "", "", "", "", "", "", "Arnhem", "IB VPB"},
    {115, "Zwolle", "O", "", "", "", "", "", "", "", "", "", "Zwolle", "IB VPB"},
    {13, "Arnhem", "P", "", "", "", "", "", "", "", "", "", "Arnhem", "IB VPB"},
    {125, "Arnhem", "O", "", "", "", "", "", "", "", "", "", "Arnhem", "IB VPB"},
    {141, "Arnhem", "GO", "", "", "", "", "", "", "", "", "", "Arnhem", "IB VPB"},
    {133, "Breda", "pO", "", "", "", "", "", "", "", "", "", "Breda", "IB VPB"},
    {159, "Breda", "Po", "", "", "", "", "", "", "", "", "", "Breda", "IB VPB"},
    {139, "Breda", "GO", "", "", "", "", "", "", "", "", "", "Breda", "IB VPB"},
    {30, "Eindhoven", "P", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB Erf Schenk"},
    {149, "Eindhoven", "GO", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB"},
    {66, "Den Haag", "P", "", "", "", "", "", "", "", "", "", "Den Haag", "IB VPB"},
    {116, "Den Haag", "O", "", "", "", "", "", "", "", "", "", "Den Haag", "IB VPB"},
    {137, "Den Haag", "GO", "", "", "", "", "", "", "", "", "", "Den Haag", "IB VPB"},
    {15, "Doetinchem", "P", "", "", "", "", "", "", "", "", "", "Doetinchem", "IB VPB"},
    {124, "Doetinchem", "O", "", "", "", "", "", "", "", "", "", "Doetinchem", "IB VPB"},
    {105, "Rotterdam", "pO", "", "", "", "", "", "", "", "", "", "Rotterdam", "IB VPB"},
    {162, "Rotterdam", "Po", "", "", "", "", "", "", "", "", "", "Rotterdam", "IB VPB"},
    {27, "Eindhoven", "P", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB Erf Schenk"},
    {117, "Eindhoven", "O", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB"},
    {93, "Emmen", "P", "", "", "", "", "", "", "", "", "", "Emmen", "IB VPB"},
    {113, "Emmen", "O", "", "", "", "", "", "", "", "", "", "Emmen", "IB VPB"},
    {92, "Enschede", "P", "", "", "", "", "", "", "", "", "", "Enschede", "IB VPB"},
    {123, "Enschede", "O", "", "", "", "", "", "", "", "", "", "Enschede", "IB VPB"},
    {31, "Middelburg", "P", "", "", "", "", "", "", "", "", "", "Middelburg", "IB VPB"},
    {153, "Middelburg", "O", "", "", "", "", "", "", "", "", "", "Middelburg", "IB VPB"},
    {11, "Rotterdam", "P", "", "", "", "", "", "", "", "", "", "Rotterdam", "IB VPB"},
    {144, "Arnhem", "pO", "", "", "", "", "", "", "", "", "", "Arnhem", "IB VPB"},
    {77, "Den Haag", "Po", "", "", "", "", "", "", "", "", "", "Den Haag", "IB VPB"},
    {145, "Den Haag", "pO", "", "", "", "", "", "", "", "", "", "Den Haag", "IB VPB"},
    {42, "Groningen", "P", "", "", "", "", "", "", "", "", "", "Groningen", "IB VPB"},
    {50, "Groningen", "O", "", "", "", "", "", "", "", "", "", "Groningen", "IB VPB"},
    {87, "Groningen", "P", "", "", "", "", "", "", "", "", "", "Groningen", "IB VPB"},
    {109, "Groningen", "GO", "", "", "", "", "", "", "", "", "", "Groningen", "IB VPB"},
    {120, "Groningen", "O", "", "", "", "", "", "", "", "", "", "Groningen", "IB VPB"},
    {106, "Hoofddorp", "pO", "", "", "", "", "", "", "", "", "", "Hoofddorp", "IB VPB"},
    {138, "Haarlem", "GO", "", "", "", "", "", "", "", "", "", "Haarlem", "IB VPB"},
    {163, "Hoofddorp", "Po", "", "", "", "", "", "", "", "", "", "Hoofddorp", "IB VPB"},
    {112, "Leeuwarden", "O", "", "", "", "", "", "", "", "", "", "Leeuwarden", "IB VPB"},
    {53, "Heerlen", "P", "", "", "", "", "", "", "", "", "", "Heerlen", "IB VPB"},
    {111, "Maastricht", "GO", "", "", "", "", "", "", "", "", "", "Maastricht", "IB VPB"},
    {99, "Buitenland", "Po", "", "", "", "", "", "", "", "", "", "Heerlen", "IB VPB"},
    {136, "Buitenland", "pO", "", "", "", "", "", "", "", "", "", "Heerlen", "IB VPB"},
    {5, "Eindhoven", "P", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB"},
    {148, "Eindhoven", "O", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB"},
    {78, "Utrecht", "Po", "", "", "", "", "", "", "", "", "", "Utrecht", "IB VPB"},
    {143, "Utrecht", "pO", "", "", "", "", "", "", "", "", "", "Utrecht", "IB VPB"},
    {4, "Hoofddorp", "P", "", "", "", "", "", "", "", "", "", "Hoofddorp", "IB VPB"},
    {132, "Hoofddorp", "O", "", "", "", "", "", "", "", "", "", "Hoofddorp", "IB VPB"},
    {129, "Hoorn", "pO", "", "", "", "", "", "", "", "", "", "Hoorn NH", "IB VPB"},
    {155, "Hoorn", "Po", "", "", "", "", "", "", "", "", "", "Hoorn NH", "IB VPB"},
    {101, "Leeuwarden", "O", "", "", "", "", "", "", "", "", "", "Leeuwarden", "IB VPB"},
    {164, "Leeuwarden", "P", "", "", "", "", "", "", "", "", "", "Leeuwarden", "IB VPB"},
    {80, "Den Haag", "P", "", "", "", "", "", "", "", "", "", "Den Haag", "IB VPB"},
    {127, "Hoofddorp", "O", "", "", "", "", "", "", "", "", "", "Hoofddorp", "IB VPB"},
    {18, "Maastricht", "P", "", "", "", "", "", "", "", "", "", "Maastricht", "IB VPB"},
    {119, "Maastricht", "O", "", "", "", "", "", "", "", "", "", "Maastricht", "IB VPB"},
    {103, "Arnhem", "O", "", "", "", "", "", "", "", "", "", "Arnhem", "IB VPB"},
    {165, "Arnhem", "P", "", "", "", "", "", "", "", "", "", "Arnhem", "IB VPB"},
    {33, "Eindhoven", "P", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB"},
    {110, "Eindhoven", "GO", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB"},
    {128, "Den Haag (vh Rijswijk)", "O", "", "", "", "", "", "", "", "", "", "Den Haag", "IB VPB"},
    {21, "Venlo", "P", "", "", "", "", "", "", "", "", "", "Venlo", "IB VPB"},
    {118, "Venlo", "O", "", "", "", "", "", "", "", "", "", "Venlo", "IB VPB"},
    {134, "Breda (vh Roosendaal)", "pO", "", "", "", "", "", "", "", "", "", "Breda", "IB VPB"},
    {160, "Breda (vh Roosendaal)", "Po", "", "", "", "", "", "", "", "", "", "Breda", "IB VPB"},
    {68, "Rotterdam", "P", "", "", "", "", "", "", "", "", "", "Rotterdam", "IB VPB Erf"},
    {142, "Rotterdam", "GO", "", "", "", "", "", "", "", "", "", "Rotterdam", "IB VPB"},
    {150, "Rotterdam", "O", "", "", "", "", "", "", "", "", "", "Rotterdam", "IB VPB"},
    {151, "Rotterdam", "O", "", "", "", "", "", "", "", "", "", "Rotterdam", "IB VPB"},
    {35, "Middelburg", "P", "", "", "", "", "", "", "", "", "", "Middelburg", "IB VPB"},
    {166, "Middelburg", "O", "", "", "", "", "", "", "", "", "", "Middelburg", "IB VPB"},
    {36, "Eindhoven", "P", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB"},
    {152, "Eindhoven", "O", "", "", "", "", "", "", "", "", "", "Eindhoven", "IB VPB"},
    {82, "Utrecht", "P", "", "", "", "", "", "", "", "", "", "Utrecht", "IB VPB"},
    {108, "Utrecht", "GO", "", "", "", "", "", "", "", "", "", "Utrecht", "IB VPB"},
    {126, "Utrecht", "O", "", "", "", "", "", "", "", "", "", "Utrecht", "IB VPB"},
    {135, "Venlo", "pO", "", "", "", "", "", "", "", "", "", "Venlo", "IB VPB"},
    {161, "Venlo", "Po", "", "", "", "", "", "", "", "", "", "Venlo", "IB VPB"},
    {131, "Hoorn", "pO", "", "", "", "", "", "", "", "", "", "Hoorn NH", "IB VPB"},
    {157, "Amsterdam", "Po", "", "", "", "", "", "", "", "", "", "Amsterdam", "IB VPB"},
    {97, "Zwolle", "P", "", "", "", "", "", "", "", "", "", "Zwolle", "IB VPB"},
    {121, "Zwolle", "O", "", "", "", "", "", "", "", "", "", "Zwolle", "IB VPB Erf"},
}};

// In all three lists the ID is the office code. The name cannot serve as a key, because many
// offices share one: Eindhoven, for instance, stands in the table under both 5 and 27, and both go
// into this first list.
TIDstringlist KantorenParticulieren;
TIDstringlist KantorenOndernemingen;
TIDstringlist KantorenGroteOndernemingen;

// Index is a row number from 1 to 96, not an office code: row 1 is Hoorn with code 130, while code
// 1 does not occur at all. The reference points into the constant table, so it stays valid for as
// long as the program runs.
const TBelastingkantoor& Belastingkantoor(Int32 Index) {
    return Belastingkantoren[rt::checked::index(Index, 1, AantalBelastingkantoren) - 1];
}

// The codes in the table run from 2 to 166, so a width of 3 is enough for each of them. The code
// in front tells apart offices with the same name.
AnsiString BelastingkantoorTekst(const TBelastingkantoor& Kantoor) {
    return VulLinksMetSpaties(IntNaarStr(Kantoor.Code), 3) + " " + AnsiString(Kantoor.Naam);
}

// Takes a row number, as Belastingkantoor does. A caller that has an office code must first turn
// it into a row with ZoekBelastingkantoor and deal with -1 there, since -1 is not a valid row.
AnsiString KantoorTekst(Int32 Index) { return BelastingkantoorTekst(Belastingkantoor(Index)); }

// Searches from the top and gives the row number that Belastingkantoor and KantoorTekst expect.
// Code 23 gives 3, because Almelo with that code is the third row. No code occurs twice in the
// table, so the first hit is the only one.
Int32 ZoekBelastingkantoor(Int32 Code) {
    for (Int32 i = 1; i <= AantalBelastingkantoren; ++i)
        if (Belastingkantoor(i).Code == Code) return i;
    // Lies outside the rows 1 to 96, so it cannot be mistaken for an office.
    return -1;
}

// Can be called again at any time: the lists are emptied first, so a second call does not enter
// the offices twice. Positions taken from a list before the call should be looked up again
// afterwards.
void VulKantoorlijsten() {
    KantorenParticulieren.Clear();
    KantorenOndernemingen.Clear();
    KantorenGroteOndernemingen.Clear();
    for (const TBelastingkantoor& k : Belastingkantoren) {
        const AnsiString naam(k.Naam);
        // The capital letter decides for the mixed kinds, so the comparison must keep upper and
        // lower case apart. Hoorn 130 is "pO" and goes to KantorenOndernemingen, Hoorn 156 is "Po"
        // and goes to KantorenParticulieren. The last branch takes "P" and "Po", and would also
        // take a new kind that is added to the table without a branch of its own.
        if (k.Soort == "GO")
            KantorenGroteOndernemingen.VoegToe(naam, k.Code);
        else if (k.Soort == "O" || k.Soort == "pO")
            KantorenOndernemingen.VoegToe(naam, k.Code);
        else
            KantorenParticulieren.VoegToe(naam, k.Code);
    }
}

namespace {

// Exists only for its initialiser, which fills the lists before main uses them; the comma
// expression supplies the value true. It must stay below the table and the three lists, because
// globals within one source file are initialised in the order of their definition. Globals in
// other source files have no fixed order relative to this one, so their initialisers cannot count
// on filled lists.
[[maybe_unused]] const bool LijstenGevuld = (VulKantoorlijsten(), true);

// Gives a position counted from 0, unlike the row numbers of ZoekBelastingkantoor, so the two
// results must not be exchanged.
Int32 LaatsteIndexVanID(const TIDstringlist& Lijst, Int32 Code) {
    // Stays -1 when the list is empty or does not hold the code.
    Int32 index = -1;
    // The loop runs on after a hit, so the last entry with the code wins: with the same ID at
    // positions 2 and 5 the result is 5. Stopping at the first hit would change that result for a
    // list with repeated IDs.
    for (Int32 i = 0; i < Lijst.count(); ++i)
        if (Lijst.GeefID(i) == Code) index = i;
    return index;
}

}  // namespace

// The code is read from Kantoorgegevens at each call, so a changed setting shows at once. Only the
// list for private persons is searched: a code of another kind, such as 130 ("pO"), gives -1
// although the office is in the table.
Int32 IndexKantoorParticulieren() {
    return LaatsteIndexVanID(KantorenParticulieren, Kantoorgegevens.KantoorcodeParticulieren);
}

// Code 107 (Amsterdam, "GO") gives -1 here, because VulKantoorlijsten puts that kind in
// KantorenGroteOndernemingen alone. A caller must therefore expect -1 for existing offices too,
// not just for unknown codes.
Int32 IndexKantoorOndernemingen() {
    return LaatsteIndexVanID(KantorenOndernemingen, Kantoorgegevens.KantoorcodeOndernemingen);
}
