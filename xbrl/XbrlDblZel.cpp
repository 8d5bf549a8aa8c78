#include "xbrl/XbrlDblZel.h"

#include <exception>
#include <optional>
#include <utility>

#include "platform/rt/Exceptions.h"
#include "returndata/Specificaties.h"
#include "xbrl/XbrlGetalTeksten.h"
#include "xbrl/Xbrl_Zel.h"

bool TXbrlDblZEL::ControleerDubbeleTuples(int Persoon) {
    Meldingen.clear();
    if (Persoon != 0 && Persoon != 1) return false;
    TXbrl_Zel bericht;
    std::vector<TXbrlMelding> meldingen;
    bool gebouwd = false;
    // A message that cannot be built is not checked; the builder's messages still count, and so does the error
    // that ended the build, which refuses the send files as well.
    std::optional<TXbrlDubbelRegel> fout;
    try {
        gebouwd = MaakXbrlAangifte(bericht, static_cast<std::uint8_t>(Persoon), &meldingen);
    } catch (const ETeVeelSpecificaties& e) {
        fout = TXbrlDubbelRegel{e.what(), std::nullopt, e.Code};
    } catch (const EXbrlGetalTekst& e) {
        fout = TXbrlDubbelRegel{e.what(), std::nullopt, e.Rubriek};
    } catch (const rt::EConvertError&) {
        // The run-time layer's own words are English and name no field: said as the user meets it.
        fout = TXbrlDubbelRegel{"Het bericht kan niet worden gemaakt: een tekst die als getal wordt verzonden is geen "
                                "getal dat het bericht kan bevatten",
                                std::nullopt};
    } catch (const rt::EIntError&) {
        fout = TXbrlDubbelRegel{"Het bericht kan niet worden gemaakt: een getal is groter dan het bericht kan bevatten",
                                std::nullopt};
    } catch (const std::exception& e) {
        fout = TXbrlDubbelRegel{e.what(), std::nullopt};
    }
    for (const TXbrlMelding& m : meldingen) Meldingen.push_back({m.Tekst, m.Level});
    if (fout) Meldingen.push_back(std::move(*fout));
    return gebouwd && LaadXml(bericht.Tekst) && ControleerDubbel();
}
