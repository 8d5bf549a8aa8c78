#include "documents/Documentafdrukken.h"

#include <utility>

#include "calculation/Namenkaart.h"
#include "documents/PrAanslag.h"
#include "documents/PrBiljet.h"
#include "documents/Prrappor.h"
#include "documents/WBprint.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Documentblokken.h"
#include "print/InvoerAangifte.h"

void RegistreerDocumentAfdrukken() {
    // The return form; the preview puts part 6 between EngelsAan and EngelsUit itself.
    RegistreerAfdrukOnderdeel(4, [](uint8_t Persoon) { DrukAangifteOnderdeel(Persoon); }, DrukAangifte);
    RegistreerAfdrukOnderdeel(6, [](uint8_t Persoon) { DrukAangifteEngelsOnderdeel(Persoon); }, DrukAangifte);
    // The report "Rapport" and its sections in the input printout.
    RegistreerAfdrukOnderdeel(8, [](uint8_t Persoon) { DrukRapportOnderdeel(Persoon); }, RapportInhoud);
    RegistreerRubriekPrinter(108, [](int Persoon) { DrukInvesteringsregelingen(Persoon); });
    RegistreerRubriekPrinter(111, [](int Persoon) {
        DrukOverigeInkomsten(Persoonsvariant[static_cast<size_t>(Pers(Persoon))], Persoon);
    });
    RegistreerRubriekPrinter(118, [](int Persoon) { DrukAutoVanDeZaak(Persoon); });
    RegistreerRubriekPrinter(124, [](int Persoon) { DrukToelaatbareReserves(Persoon); });
    // The report sections that the generic screen-field printer calls by code.
    RegistreerRubriekPrinter(103, [](int Persoon) { DrukDrempelZorgkosten(Persoon); });
    RegistreerRubriekPrinter(109, [](int Persoon) { DrukRuimteberekeningLijfrente(Persoon); });
    RegistreerRubriekPrinter(114, [](int Persoon) { DrukPremiesInkomensvoorzieningen(Persoon); });
    RegistreerRubriekPrinter(117, [](int Persoon) { DrukBijzonderePremieplicht(Persoon); });
    // The document "Specificaties" and the own-home loans of the input printout.
    RegistreerAfdrukOnderdeel(5, [](uint8_t Persoon) { DrukSpecificatiesOnderdeel(Persoon); }, SpecificatiesInhoud);
    RegistreerRubriekPrinter(146, [](int Persoon) { DrukLeningenEigenWoning(Persoon); });
    // Box 2: the losses still to be set off and the person's own shares.
    RegistreerRubriekPrinter(104, [](int Persoon) { DrukVerliezenAanmerkelijkBelang(Persoon); });
    RegistreerRubriekPrinter(147, [](int Persoon) { DrukAandelenAanmerkelijkBelang(Persoon, 0); });
    // The tax computation in Dutch, English and German, each with the standard job; the English content
    // switches English on and off itself.
    RegistreerAfdrukOnderdeel(9, DrukAanslagen);
    RegistreerAfdrukOnderdeel(10, DrukAanslagenEngels);
    RegistreerAfdrukOnderdeel(11, DrukAanslagenDuits);
    // The annual accounts, parts 19 to 23.
    RegistreerJaarstukOnderdelen();
    // Every block in one call: a call replaces the earlier ones. A block not built yet prints nothing.
    TDocumentblokHooks Blokken;
    // The box-3 tables of the capital comparison.
    Blokken.DrukBox3Bezittingen = [](int, int Persoon, int) { DrukBox3Tabellen(0, Persoon, false); };
    // The share table of the capital comparison.
    Blokken.DrukAanmerkelijkBelangBezit = [](int Persoon) { DrukAandelenAanmerkelijkBelangTabel(Persoon); };
    // The allowance comparisons of the tax computation, which the checklist prints too.
    Blokken.DrukZorgtoeslagVergelijking = [](int Persoon, std::string_view Keuze) { DrukZorgtoeslag(Persoon, Keuze); };
    Blokken.DrukKgbVergelijking = [](int Persoon, std::string_view Keuze) { DrukKindgebondenBudget(Persoon, Keuze); };
    RegistreerDocumentblokken(std::move(Blokken));
}
