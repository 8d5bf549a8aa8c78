#include "print/Jaarstukafdruk.h"

#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Regelbouwers.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

// The parts' titles as the annual-accounts print dialog names them.
const char* Titel(uint8_t Soort) {
    switch (Soort) {
        case 19: return "Jaarstukken: Aangifte (verzendgegevens)";
        case 20: return "Jaarstukken: Invoer en controle";
        case 21: return "BTW-berekening";
        case 22: return "Jaarstukken: Comm+Fiscaal";
        case 23: return "Jaarstukken: Commercieel rapport";
        default: return "Jaarstukken";
    }
}

}  // namespace

void DrukJaarstukOnderdeel(uint8_t Soort) {
    SchrijfKop1(Titel(Soort));
    if (Ondernemingen.HeeftHuidige()) SchrijfRegel(Ondernemingen.HuidigeOnderneming().OndernemingNaam());
    SchrijfLegeRegel();
    const int Kolom = AfdrukEngine().BedragKolom1;
    SchrijfLabelMet4Teksten("", "Comm. eind", Kolom, "Fisc. eind", "Comm. begin", "Fisc. begin");
    for (const TTussenRij& R : TussenRijen()) {
        const Int64 B1 = Post(R.Post, TussenKolommen[0]), B2 = Post(R.Post, TussenKolommen[1]),
                    B3 = Post(R.Post, TussenKolommen[2]), B4 = Post(R.Post, TussenKolommen[3]);
        // The totals always; a post only when it holds an amount.
        const bool Totaal = R.Sectie == 120 || R.Sectie == 121 || R.Sectie == 0;
        if (Totaal) SchrijfLabel4Bedragen(R.Tekst, Kolom, B1, B2, B3, B4);
        else SchrijfLabel4BedragenNietNul(R.Tekst, Kolom, B1, B2, B3, B4);
    }
    EindeBlok();
}

void RegistreerJaarstukafdrukken() {
    for (uint8_t Soort : {19, 20, 21, 22, 23}) RegistreerAfdrukOnderdeel(Soort, [Soort] { DrukJaarstukOnderdeel(Soort); });
}
