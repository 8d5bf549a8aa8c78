#pragma once
// Copying, moving, deleting and renaming whole returns: a return on disk is every file of its folder named
// after it, with any extension, and they always go together. Our own engine stands in for the shell's
// file operations, with two rules of its own: it never overwrites, and it never splits a return (a
// collision renames the whole copy, a failure halfway undoes what was done).
#include <vector>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

inline constexpr int OperatieVerplaatsen = 1;
inline constexpr int OperatieKopieren = 2;
inline constexpr int OperatieVerwijderen = 3;

// The names (without folder) of the files of the return Stam in Map: exactly Stam + "." + anything, but
// not the files of a longer listed name ("jansen.oud.A21a" belongs to "jansen.oud", not to "jansen").
// Folders are left out. AndereNamen: the names on disk of every listed return.
std::vector<AnsiString> BestandenVanAangifte(const AnsiString& Map, const AnsiString& Stam,
                                             const std::vector<AnsiString>& AndereNamen);

// Whether a file of that return name stands in Map, letter case ignored (a share may not tell case apart).
bool AangifteNaamBezet(const AnsiString& Map, const AnsiString& Stam);

// The name a copy of Stam gets in Naar: Stam itself when free there, else Stam + " (2)", " (3)" ..., the
// first free one. Empty when no free name keeps the lock file's path within 260 characters.
AnsiString VrijeAangifteNaam(const AnsiString& Naar, const AnsiString& Stam);

// One operation on the returns Stammen of folder Van (Functie 1 move, 2 copy, 3 delete; Naar is the target
// folder of move and copy). Deletion goes to the desktop's trash, or for good on a volume without one; a
// symbolic link goes itself, never what it names. Move and copy take regular files only: a return with a link,
// a pipe or a device among its files is refused with the reason, none of it copied. Each return is done whole
// or not at all; a failure is reported (ErrorMessage with the system's error text) and gives -1, else 0.
int BestandsOperatie(int Functie, const AnsiString& Van, const std::vector<AnsiString>& Stammen, const AnsiString& Naar,
                     const std::vector<AnsiString>& AndereNamen);

// Renames every file of the return Oud in Map to Nieuw + the file's own extension. Refused, with nothing
// renamed, when a file of the name Nieuw exists (letter case ignored), when two files would get one name,
// when a match is a folder or when there is no file; a rename failing halfway is undone. False after
// showing "Fout bij het wijzigen van de naam". A new name that differs only in letter case renames nothing
// and gives true.
bool HernoemAangifte(const AnsiString& Map, const AnsiString& Oud, const AnsiString& Nieuw,
                     const std::vector<AnsiString>& AndereNamen);
