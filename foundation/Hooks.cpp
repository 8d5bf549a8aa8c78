#include "foundation/Hooks.h"

#include <optional>

#include "foundation/Starten.h"

namespace {

std::optional<HoofdvensterHooks>& hoofdvenster() {
    static std::optional<HoofdvensterHooks> h;
    return h;
}

std::function<rt::AnsiString()>& versieBron() {
    static std::function<rt::AnsiString()> bron;
    return bron;
}

}  // namespace

void RegistreerHoofdvenster(HoofdvensterHooks Hooks) { hoofdvenster() = std::move(Hooks); }
void VerwijderHoofdvenster() { hoofdvenster().reset(); }
bool HeeftHoofdvenster() { return hoofdvenster().has_value(); }

const HoofdvensterHooks& Hoofdvenster() {
    static const HoofdvensterHooks none;
    return hoofdvenster() ? *hoofdvenster() : none;
}

void ZetBestandsVersieBron(std::function<rt::AnsiString()> Bron) { versieBron() = std::move(Bron); }

rt::AnsiString ProgrammaBestandsVersie() {
    return versieBron() ? versieBron()() : GetBestandsVersie();
}

rt::AnsiString GeefProgrammaVersie() {
    if (HeeftHoofdvenster() && Hoofdvenster().ProgrammaVersie) return Hoofdvenster().ProgrammaVersie();
    return ProgrammaBestandsVersie();
}
