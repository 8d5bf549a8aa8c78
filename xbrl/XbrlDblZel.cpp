#include "xbrl/XbrlDblZel.h"

#include <exception>

#include "xbrl/Xbrl_Zel.h"

bool TXbrlDblZEL::ControleerDubbeleTuples(int Persoon) {
    Meldingen.clear();
    if (Persoon != 0 && Persoon != 1) return false;
    TXbrl_Zel bericht;
    std::vector<TXbrlMelding> meldingen;
    bool gebouwd = false;
    try {
        gebouwd = MaakXbrlAangifte(bericht, static_cast<std::uint8_t>(Persoon), &meldingen);
    } catch (const std::exception&) {
        // A message that cannot be built is not checked; the builder's messages still count.
        gebouwd = false;
    }
    for (const TXbrlMelding& m : meldingen) Meldingen.push_back({m.Tekst, m.Level});
    return gebouwd && LaadXml(bericht.Tekst) && ControleerDubbel();
}
