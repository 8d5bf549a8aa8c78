/*
 * Holds two replaceable hooks, one for trace texts and one for pending window messages, next to
 * stateless helpers for colours, error texts and file attributes. Each hook does nothing until its
 * Zet function installs a target.
 */
#include "foundation/VitUtils.h"

#include <chrono>
#include <thread>

#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/Process.h"

namespace {

// A static inside the function exists from the first call on, so a sink can be installed even
// during static initialisation.
TraceSink& traceSink() {
    static TraceSink sink;
    return sink;
}

std::function<void()>& berichtVerwerker() {
    static std::function<void()> v;
    return v;
}

}  // namespace

// Rethrowing is how the type behind the pointer is found; a null pointer or an exception of
// another type gives "Onbekende fout".
AnsiString FoutTekst(std::exception_ptr Fout) {
    try {
        if (Fout) std::rethrow_exception(Fout);
    } catch (const std::exception& E) {
        return E.what();
    } catch (...) {
    }
    return "Onbekende fout";
}

void DebugMelding(std::string_view Tekst) {
    if (traceSink()) traceSink()(AnsiString(Tekst));
}

void ZetDebugMeldingSink(TraceSink Sink) { traceSink() = std::move(Sink); }

void VerwerkBerichten() {
    if (berichtVerwerker()) berichtVerwerker()();
}

void ZetBerichtVerwerker(std::function<void()> Verwerker) { berichtVerwerker() = std::move(Verwerker); }

void Wacht(Int32 Milliseconden) {
    if (Milliseconden > 0) std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconden));
}

// Not the opposite of IsLichteKleur: red 200 with green and blue 100 is neither dark nor light.
bool IsDonkereKleur(TColor Kleur) { return RoodVan(Kleur) <= 128 && GroenVan(Kleur) <= 128 && BlauwVan(Kleur) <= 128; }

bool IsLichteKleur(TColor Kleur) { return RoodVan(Kleur) > 128 && GroenVan(Kleur) > 128 && BlauwVan(Kleur) > 128; }

// The sum is taken in 64 bits because 255 plus a large Delta would overflow an int. Clamping comes
// before RGBKleur, which keeps only the low 8 bits: 200 + 100 gives 255, where an unclamped 300
// would become 44.
TColor PasHelderheidAan(TColor Kleur, Int32 Delta) {
    const auto add = [&](int c) {
        const int64_t v = c + static_cast<int64_t>(Delta);
        return static_cast<int>(v < 0 ? 0 : (v > 255 ? 255 : v));
    };
    return RGBKleur(add(RoodVan(Kleur)), add(GroenVan(Kleur)), add(BlauwVan(Kleur)));
}

TColor MengKleuren(TColor A, TColor B) {
    return RGBKleur((RoodVan(A) + RoodVan(B)) / 2, (GroenVan(A) + GroenVan(B)) / 2, (BlauwVan(A) + BlauwVan(B)) / 2);
}

bool IsGebruikerAdmin() { return rt::process::isAdministrator(); }

bool IsAlleenLezenBestand(std::string_view Bestand) {
    return rt::files::fileExists(Bestand) && rt::files::isReadOnly(Bestand);
}

bool IsVerborgenMap(std::string_view Map) {
    if (Map.empty() || !rt::paths::isAbsolute(Map) || !rt::files::directoryExists(Map)) return false;
    AnsiString map = rt::paths::excludeTrailingSeparator(Map);
    while (map.size() > 1) {
        const int attr = rt::files::fileAttributes(map);
        // -1 has all its bits set, so without the first test a folder with unknown attributes
        // would count as hidden.
        if (attr != -1 && (attr & rt::files::kAttrHidden)) return true;
        map = rt::paths::parent(map);
    }
    return false;
}

// There are no short (8.3) names here: every path is already its long form.
AnsiString KorteNaarLangeNaam(std::string_view Pad) { return AnsiString(Pad); }
