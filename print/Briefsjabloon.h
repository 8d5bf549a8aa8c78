#pragma once
// The letter templates' parser: copies an RTF template byte by byte into the letter, replacing every
// field (a code between "[" and "]") by what the lookup gives for it, and leaving out the text that a
// conditional field switches off. Formatting a word processor put inside a field (control words,
// groups) goes to the letter as it stands, so a code with half of it in bold is still found. The RTF
// is not parsed beyond that.
//
// A field ends as a field at "]"; at "[" (a new field starts at once), at the end of the template, or
// when its code reaches 20 bytes it ends as text and goes to the letter as "[" + the code.
#include <functional>
#include <string_view>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

// The value of a field: its code as written between the brackets (without the formatting inside
// the field) to the bytes written in the field's place; BriefUit and BriefAan switch copying off and on.
using TBriefOpzoeker = std::function<AnsiString(std::string_view Code)>;
inline constexpr std::string_view BriefUit = "!uit!";
inline constexpr std::string_view BriefAan = "!aan!";

// The merge of a template in memory.
AnsiString VerwerkSjabloon(std::string_view Sjabloon, const TBriefOpzoeker& Opzoeker);

// How the letter's file is made: over an existing file (a read-only one is refused), or as a new file
// that must not exist yet (never through a name someone else put there).
enum class TBriefAanmaak { Overschrijven, Nieuw };

// The merge of files, read and written in blocks of 1024 bytes. The result is 0 on success; the
// template's error number (below 1000) when it cannot be opened or read; 1000 + the error number when
// the letter cannot be made or written. A letter that failed half-way is removed again.
int VerwerkSjabloonBestand(const AnsiString& Sjabloon, const AnsiString& Uitvoer, const TBriefOpzoeker& Opzoeker,
                           TBriefAanmaak Aanmaak = TBriefAanmaak::Overschrijven);

// The error numbers the merge reports for a failed system call (errno), on the template's side or, with
// 1000 added, on the letter's: 2 not found (3 on the letter's side: its folder is missing), 5 denied or
// read-only, 100 a read error, 101 the disk is full; others as the system's error numbers.
int BriefFoutcode(int Errno, bool Uitvoer);
