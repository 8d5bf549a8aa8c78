#include "documents/Documentafdrukken.h"

#include "calculation/Namenkaart.h"
#include "documents/PrBiljet.h"
#include "documents/Prrappor.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Documentblokken.h"
#include "print/InvoerAangifte.h"

void RegistreerDocumentAfdrukken() {
    // The return form; the preview puts part 6 between EngelsAan and EngelsUit itself.
    RegistreerAfdrukOnderdeel(4, [](uint8_t Persoon) { DrukAangifteOnderdeel(Persoon); }, DrukAangifte);
    RegistreerAfdrukOnderdeel(6, [](uint8_t Persoon) { DrukAangifteEngelsOnderdeel(Persoon); }, DrukAangifte);
    // Every block in one call: a call replaces the earlier ones. A block not built yet prints nothing.
    TDocumentblokHooks blokken;
    // The report "Rapport", its sections in the input printout and the box-3 tables of the capital
    // comparison.
    RegistreerAfdrukOnderdeel(8, [](uint8_t Persoon) { DrukRapportOnderdeel(Persoon); }, RapportInhoud);
    RegistreerRubriekPrinter(108, [](int Persoon) { DrukInvesteringsregelingen(Persoon); });
    RegistreerRubriekPrinter(111, [](int Persoon) {
        DrukOverigeInkomsten(Persoonsvariant[static_cast<size_t>(Pers(Persoon))], Persoon);
    });
    RegistreerRubriekPrinter(118, [](int Persoon) { DrukAutoVanDeZaak(Persoon); });
    RegistreerRubriekPrinter(124, [](int Persoon) { DrukToelaatbareReserves(Persoon); });
    blokken.DrukBox3Bezittingen = [](int, int Persoon, int) { DrukBox3Tabellen(0, Persoon, false); };
    RegistreerDocumentblokken(std::move(blokken));
}
