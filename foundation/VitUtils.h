#pragma once
// The program's base exception, the trace hook, colour arithmetic for drawn controls, the hint texts of
// check-list item kinds, and the file helpers that need no window system. The screen, repaint and
// component helpers live with the Qt layer.
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"

using rt::AnsiString;
using rt::Int32;

// The program's base exception; the form framework's exceptions derive from it.
class EVitFouten : public rt::Exception {
    using rt::Exception::Exception;
};

// Trace hook: diagnostic texts go here and are neither shown nor stored. A test or a debug window may
// install a sink; by default nothing happens.
void DebugMelding(std::string_view Tekst);

// The message of a caught exception (what() of a std::exception), for the Dutch error texts that name it.
AnsiString FoutTekst(std::exception_ptr Fout);
using TraceSink = std::function<void(const AnsiString&)>;
void ZetDebugMeldingSink(TraceSink Sink);

void Wacht(Int32 Milliseconden);

// Lets the application handle its pending window messages, so that a long loop keeps the windows
// answering (a stop button, a repaint); callers must tolerate re-entry of the message loop. The Qt layer
// registers its message loop at start-up; without one (batch runs) nothing happens.
void VerwerkBerichten();
void ZetBerichtVerwerker(std::function<void()> Verwerker);

inline const std::array<AnsiString, 11> Itemsoortteksten = {
    "",
    "Archief",
    "Ter informatie",
    "In orde",
    "Rubriek is niet ingevuld",
    "Rubriek is ingevuld",
    "Geconverteerde gegevens zijn nog niet op het scherm getoond",
    "Ongebruikelijke situatie",
    "Waarschuwing",
    "Fout",
    "Geen toegang tot deze pagina",
};

// Colours: red in bits 0-7, green in 8-15, blue in 16-23. System colour codes are resolved by the Qt
// layer before they reach these.
using TColor = uint32_t;
inline constexpr TColor RGBKleur(int r, int g, int b) {
    return static_cast<TColor>(r & 0xFF) | (static_cast<TColor>(g & 0xFF) << 8) | (static_cast<TColor>(b & 0xFF) << 16);
}
inline constexpr int RoodVan(TColor c) { return c & 0xFF; }
inline constexpr int GroenVan(TColor c) { return (c >> 8) & 0xFF; }
inline constexpr int BlauwVan(TColor c) { return (c >> 16) & 0xFF; }
bool IsDonkereKleur(TColor Kleur);
bool IsLichteKleur(TColor Kleur);
TColor PasHelderheidAan(TColor Kleur, Int32 Delta);
TColor MengKleuren(TColor A, TColor B);

// Files and folders.
// Read-only: the file exists and no one may write it.
bool IsAlleenLezenBestand(std::string_view Bestand);
// A folder or one of its parents (the root excepted) is hidden: its name begins with ".".
bool IsVerborgenMap(std::string_view Map);
AnsiString KorteNaarLangeNaam(std::string_view Pad);
// Whether the program runs with full rights (root).
bool IsGebruikerAdmin();
