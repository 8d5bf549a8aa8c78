// The main form's results window for the lower layers (the annual accounts' interim totals).
#include "foundation/ui/bbResults.h"
#include "framework/HoofdFormHooks.h"

void THoofdFormJaarstukHooks::ToonResultaat(const rt::AnsiString& Titel, const std::vector<rt::AnsiString>& Regels) {
    rt::StringList Lijst;
    for (const rt::AnsiString& Regel : Regels) Lijst.add(Regel);
    ::ToonResultaat(Lijst, Titel);
}
