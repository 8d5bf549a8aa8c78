#include "documents/Documentafdrukken.h"

#include "documents/PrBiljet.h"
#include "documents/WBprint.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Documentblokken.h"

void RegistreerDocumentAfdrukken() {
    // The return form; the preview puts part 6 between EngelsAan and EngelsUit itself.
    RegistreerAfdrukOnderdeel(4, [](uint8_t Persoon) { DrukAangifteOnderdeel(Persoon); }, DrukAangifte);
    RegistreerAfdrukOnderdeel(6, [](uint8_t Persoon) { DrukAangifteEngelsOnderdeel(Persoon); }, DrukAangifte);
    // The annual accounts, parts 19 to 23.
    RegistreerJaarstukOnderdelen();
    // Every block in one call: a call replaces the earlier ones. The blocks are not built yet, so they
    // print nothing.
    RegistreerDocumentblokken({});
}
