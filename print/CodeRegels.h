#pragma once
// The entry lines of a screen code: the cards of one rubric of the card table printed as lines of a
// description column, optional date and text columns and amount columns, with column headings, totals
// and a closing rule. The printed documents pass the code, the persons, the start column and options;
// which codes a document prints is theirs. Every routine reads the cards through the current card
// (Present_Kaart) and writes into the caller's block buffer.
//
// Persons string: an entry is taken when its person letter occurs in it ("A", "E", "AE", ...).
// Column selection string: its digits "1".."9" choose amount columns explicitly and in that order;
// "x" suppresses the date column, "y" the second-text column, "z" puts the description caption over the
// description column. Other characters are ignored.
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "returndata/KaartRecords.h"

// Option bits of DrukCodeRegels: a level-1 heading with the code's title before the first entry; the
// total lines after the entries (and the closing rule in report kind 2); the column heading line; that
// line only when it has at least two columns.
inline constexpr int coTitel = 1;
inline constexpr int coTotalen = 2;
inline constexpr int coKolomKoppen = 4;
inline constexpr int coKoppenVanafTwee = 8;

// 1..8 give the amount columns 4, 5, 6, 7, 8, 1, 2, 3; another value raises "foute I in functie
// BedragVolgOrde".
int BedragVolgOrde(int I);
// The width of the date column by the code's date kind: 0 none, 1 nine, 2 and 4 ten, 3 five; a kind
// above 4 raises "Foutieve Code^.Datumveld in functie DatumVeldLengte".
int DatumVeldLengte(const TCode& Code);
// Splits a text at the last blank at position 2..Breedte (the last character never counts): Eerste up to
// and including that blank, Rest after it; without such a blank Eerste is empty and Rest the whole text.
// False (Eerste empty, Rest the text) when the text is shorter than Breedte - 1.
bool SplitsOpSpatie(std::string_view Tekst, int Breedte, rt::AnsiString& Eerste, rt::AnsiString& Rest);

// The start column of the amounts, so that the last one stands at BedragKolom4: counts the shown columns
// among 1..8 (used and not dropped); never below 0.
int BeginKolomBedragen(std::string_view Letters, const TCode& Code);
// As BeginKolomBedragen, counting only the used columns whose number occurs in the selection.
int BeginKolomGekozen(std::string_view Letters, const TCode& Code, std::string_view Selectie);

// The entries of the code for the persons; returns the number of entry lines; the block is not ended.
// A code that is not in the code table prints nothing.
int DrukCodeRegels(const TCode& Code, std::string_view Letters, std::string_view Selectie, int StartKolom,
                   int Opties);
// DrukCodeRegels without selection, from BeginKolomBedragen, options 15; the block ended when something
// was printed.
int DrukCodeBlok(std::string_view Letters, const TCode& Code);
// DrukCodeRegels with options 15; the block ended when something was printed.
int DrukCodeRegelsBlok(const TCode& Code, std::string_view Letters, std::string_view Selectie, int StartKolom);
// Sets the report kind, writes the level-1 heading and the entries (options 14); without entries the
// block buffer is emptied, so the heading goes too; otherwise the block is ended.
int DrukCodeMetKop(rt::Int32 Soort, std::string_view CodeTekst, std::string_view Selectie, std::string_view Letters,
                   int StartKolom, std::string_view Kop);
// The entry lines and their continuation lines of the code, without headings, totals or a block end;
// returns the number of entries printed and adds those with a description to Omschreven.
int DrukKaartRegels(std::string_view Letters, std::string_view CodeTekst, std::string_view Selectie, int StartKolom,
                    rt::Int32& Omschreven);

// The columns of the form-style lines: where each field's first character stands; 0 places no field
// (a description needs 1 or more), a negative D places none and selects the entries of "4580.00" and
// "4590.00" by the choice character whose code is -D.
struct TVeldKolommen {
    int Omschrijving = 0;
    int TekstB = 0;
    int BedragA = 0;
    int BedragB = 0;
    int BedragC = 0;
    int BedragD = 0;
};
// One form-style line of shaded fields per entry of the code for the persons (person p chooses the
// share of the pair's foreign-tax rubrics). The caller ends the block.
void DrukVeldenMetOverig(int Persoon, std::string_view CodeTekst, std::string_view Letters,
                         const TVeldKolommen& Kolommen);
