/*
 * Holds at most one set of main-window callbacks for the whole process, which registering replaces
 * and unregistering empties; readers then get a static empty set.
 */
#include "foundation/Hooks.h"

#include <optional>

#include "foundation/Starten.h"

namespace {

std::optional<HoofdvensterHooks>& hoofdvenster() {
    static std::optional<HoofdvensterHooks> h;
    return h;
}

}  // namespace

void RegistreerHoofdvenster(HoofdvensterHooks Hooks) { hoofdvenster() = std::move(Hooks); }
void VerwijderHoofdvenster() { hoofdvenster().reset(); }
bool HeeftHoofdvenster() { return hoofdvenster().has_value(); }

const HoofdvensterHooks& Hoofdvenster() {
    static const HoofdvensterHooks none;
    return hoofdvenster() ? *hoofdvenster() : none;
}

rt::AnsiString GeefProgrammaVersie() {
    // The member is tested too, since calling an empty std::function throws.
    if (HeeftHoofdvenster() && Hoofdvenster().ProgrammaVersie) return Hoofdvenster().ProgrammaVersie();
    return GetBestandsVersie();
}
