#pragma once
// The engine line: Windows-1252 text in which every byte below 32 is a control code. A field is the
// text between a field start and the next field end; the alignment code seen last before it places
// its visible bytes in its columns. Font, style and shading codes act between fields.
#include <string>
#include <string_view>

#include "platform/rt/Cp1252.h"

// The control codes.
inline constexpr char pcTitelFont = 1;
inline constexpr char pcLinks = 2;
inline constexpr char pcCentreer = 3;
inline constexpr char pcRechts = 4;
inline constexpr char pcVul = 5;
inline constexpr char pcKop2Font = 6;
inline constexpr char pcFormFeed = 12;
inline constexpr char pcVeldBegin = 14;
inline constexpr char pcVeldEinde = 15;
inline constexpr char pcArceringAan = 16;
inline constexpr char pcArceringUit = 17;
inline constexpr char pcCursiefAan = 20;
inline constexpr char pcCursiefUit = 21;
inline constexpr char pcOnderstreptAan = 22;
inline constexpr char pcOnderstreptUit = 23;
inline constexpr char pcVetAan = 24;
inline constexpr char pcVetUit = 25;
inline constexpr char pcNormaalFont = 28;
inline constexpr char pcKop1Font = 29;
inline constexpr char pcSubKopFont = 30;
inline constexpr char pcPaginaKopFont = 31;

// The small blank line (a third of a line) and the form-feed line.
inline const rt::AnsiString KleineWitregelTekst{pcVeldBegin, pcVeldEinde};
inline const rt::AnsiString FormFeedRegel{pcFormFeed};

inline bool IsZichtbaar(char C) { return static_cast<unsigned char>(C) >= 32; }
// The number of bytes of 32 and above.
int ZichtbareLengte(std::string_view Regel);
// Every visible byte put in a field; codes inside a field repeated around it.
rt::AnsiString NormaliseerRegel(std::string_view Regel);
// The text between shading on and off.
rt::AnsiString Gearceerd(std::string_view Tekst);
// The symbol of a currency kind 1 to 6; empty for 0 (and any other kind).
rt::AnsiString ValutaSymbool(int Soort);
const rt::AnsiString& JaNeeTekst(bool Ja);
