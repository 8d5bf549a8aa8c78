#include "print/InvoerAangifte.h"

#include <array>

#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Hooks.h"
#include "platform/rt/Checked.h"
#include "platform/rt/StringList.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Afdrukhulp.h"
#include "print/DrukPersoonlijk.h"
#include "print/KaartenVanCode.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/Rubriekprinters.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Persoonsgegevens.h"

using rt::AnsiString;
using rt::Int32;

using afdrukhulp::E;

namespace {

std::array<TRubriekPrinter, LaatsteRubriekSoort - EersteRubriekSoort + 1>& RubriekPrinters() {
    static std::array<TRubriekPrinter, LaatsteRubriekSoort - EersteRubriekSoort + 1> printers;
    return printers;
}

// The listings of one person: the person's own cards, and the cards of the qualifying variant and of
// the Dutch period when the person has a foreign situation or migrated.
void DrukPersoonCode(const TCode& Code, int Persoon) {
    AfdrukPersoon = static_cast<uint8_t>(Persoon);
    const AnsiString achtervoegsel = PersoonAfkorting(Persoon);
    BepaalPeriode(Persoon);
    const TRubriekTerugroep dispatcher = [](int Soort, const TCode&) { RubriekDispatcher(Soort); };
    const TRubriekTerugroep geen = [](int Soort, const TCode&) { GeenRubriekPrinter(Soort); };
    PrintKaartenVanCode(Code, Kaartenbak, Persoon == 0 ? "A" : "E", dispatcher, achtervoegsel);
    if (IsBuitenlands[static_cast<size_t>(Persoon)])
        PrintKaartenVanCode(Code, Kaartenbak, Persoon == 0 ? "B" : "F", geen, achtervoegsel);
    if (IsMBiljet[static_cast<size_t>(Persoon)])
        PrintKaartenVanCode(Code, Kaartenbak, Persoon == 0 ? "C" : "G", geen, achtervoegsel);
}

// Amounts of the person's calculation variant.
Int32 WaardeVan(int Persoon, int Item) { return T(BerekeningsVariant[static_cast<size_t>(Persoon)], Persoon, Item); }

}  // namespace

void RegistreerRubriekPrinter(int Soort, TRubriekPrinter Printer) {
    rt::checked::index(Soort, EersteRubriekSoort, LaatsteRubriekSoort);
    RubriekPrinters()[static_cast<size_t>(Soort - EersteRubriekSoort)] = std::move(Printer);
}

void WisRubriekPrinters() { RubriekPrinters() = {}; }

void RubriekDispatcher(int Soort) {
    if (Soort < EersteRubriekSoort || Soort > LaatsteRubriekSoort) return;
    const TRubriekPrinter& printer = RubriekPrinters()[static_cast<size_t>(Soort - EersteRubriekSoort)];
    if (printer) printer(AfdrukPersoon);
}

void GeenRubriekPrinter(int /*Soort*/) {}

AnsiString PersoonAfkorting(int Persoon) { return Persoon == 0 ? "AANG" : "PART"; }

void DrukPaginaNotitie(std::string_view Scherm, std::string_view Pagina) {
    rt::StringList notitie;
    if (!NotitieHooks().ZoekPaginaNotitie(AnsiString(Scherm), AnsiString(Pagina), notitie)) return;
    SchrijfLegeRegel();
    SchrijfTekstLijst(notitie);
}

void DrukInvoerAangifte() {
    StartAfdrukOnderdeel(1, AfdrukPersoon);
    VoerAfdrukUit(PrintWholeReturn);
}

void PrintWholeReturn() {
    TAfdrukEngine& e = E();
    // 1. Small print and the report kind are undone on every way out: a later input printout would
    // otherwise keep small print on and come out at the normal size.
    e.KleinLettertypeAan();
    Rapportsoort = 4;
    e.ValutaAfdruk = false;
    e.NulBlanco = true;
    try {
        // 2.
        SchrijfRegel("Afgedrukt met versie " + GeefProgrammaVersie());
        SchrijfLegeRegel();
        // 3.
        ZorgVoorCodeTabel();
        for (Int32 slot = 1; slot <= CodeAantal; ++slot) {
            const TCode& code = CodeOp(slot);
            DrukPersoonCode(code, 0);
            DrukPersoonCode(code, 1);
            DrukPaginaNotitie("Aangifte", code.Code);
        }
        // 4.
        VerzamelinkomenBlok(0);
        PgaTabel(0);
        if (PartnerAanwezig != 0) {
            VerzamelinkomenBlok(1);
            PgaTabel(1);
        }
    } catch (...) {
        Rapportsoort = 0;
        // The flag is off before the device is measured again; a failure of that measuring must not
        // hide the error that ended the part.
        try {
            e.KleinLettertypeUit();
        } catch (...) {
        }
        throw;
    }
    // 5.
    e.KleinLettertypeUit();
    Rapportsoort = 0;
}

void VerzamelinkomenBlok(int Persoon) {
    const TAfdrukEngine& e = E();
    const int k4 = e.BedragKolom4;
    const AnsiString afkorting = PersoonAfkorting(Persoon);
    const int lengte = static_cast<int>(afkorting.size());
    // 1.
    SchrijfLegeRegel();
    SchrijfRegel(AnsiString(1, pcVetAan) + LinksVeld("Verzamelinkomen, belasting, Zvw", e.PaginaKolommen - lengte) +
                 RechtsVeld(afkorting, lengte) + pcVetUit);
    // 2.
    SchrijfLabelBedrag("Verzamelinkomen voor heffingskortingen", k4, WaardeVan(Persoon, 417));
    // 3.
    SchrijfLabelBedragNietNul("Verschuldigde belasting en premie volksverzekeringen", k4, WaardeVan(Persoon, 660));
    SchrijfLabelBedragNietNul("Terug te ontvangen wegens verzilveringsregeling", k4,
                              rt::checked::neg(WaardeVan(Persoon, 773)));
    SchrijfLabelBedragNietNul("Verschuldigde bijdrage Zvw", k4, WaardeVan(Persoon, 746));
    SchrijfLabelBedragNietNul("Te veel afgedragen inkomensafhankelijke bijdrage Zvw", k4, WaardeVan(Persoon, 728));
    SchrijfLabelBedragNietNul("Te veel afgedragen inkomensafhankelijke bijdrage Zvw na voorschot", k4,
                              WaardeVan(Persoon, 731));
    SchrijfLabelBedragNietNul("Ontvangen zorgtoeslag", k4, PersoonsItem(Persoon, 6609));
    // 4.
    EindeBlok();
}

void PgaTabel(int Persoon) {
    const TAfdrukEngine& e = E();
    const int k1 = e.BedragKolom2 - (e.BedragLengte + 1), k2 = e.BedragKolom2, k3 = e.BedragKolom3,
              k4 = e.BedragKolom4;
    const auto w = [Persoon](int Item) { return WaardeVan(Persoon, Item); };
    const auto min = [Persoon](int Item) { return rt::checked::neg(WaardeVan(Persoon, Item)); };
    // 1.
    SchrijfLegeRegel();
    SchrijfLabelMet4Teksten("", "Vrijgesteld", k1, "Inkomen", "Persoons-", "Inkomen");
    SchrijfLabelMet4Teksten("", "inkomen ", k1, "voor aftrek", "geb.aftrek", "na verr.");
    // 2.-5.
    SchrijfLabelBedrag("Persoonsgebonden aftrek", k3, w(424));
    SchrijfLabel4Bedragen("Box 1", k1, min(448), w(449), min(425), w(427));
    SchrijfLabel3Bedragen("Box 3", k2, w(280), min(441), w(443));
    SchrijfLabel3Bedragen("Box 2", k2, w(193), min(438), w(435));
    // 6.
    SchrijfPlusStrepen3(k2, k3, k4);
    // 7. The threshold income where the person's thresholds were worked, as the report and the message give it:
    // the total of the lines above when they are his, else (a migrant computed over his Dutch period, a couple
    // over their one Dutch period with income of the foreign period) that total under its own caption and the
    // threshold income below it.
    const TAftrekPlaats Plaats = DrempelinkomenPlaats(Persoon);
    const auto drempel = [&Plaats](int Item) { return T(Plaats.Variant, Plaats.Entiteit, Item); };
    if (drempel(422) == w(422)) {
        SchrijfLabelBedrag("Drempelinkomen", k2, drempel(422));
        // The world correction where his thresholds took it (not for a C person who does not qualify).
        if (drempel(415) != 0 && Drempelinkomen(Persoon) == drempel(420)) {
            SchrijfLabelBedragNietNul("Correctie wereldinkomen", k2, drempel(415));
            SchrijfPlusStreep(k2);
            SchrijfLabelBedrag("Werelddrempelinkomen", k2, drempel(420));
        }
    } else {
        SchrijfLabelBedrag("Inkomen voor aftrek", k2, w(422));
        SchrijfLabelBedrag("Drempelinkomen", k2, drempel(420));
    }
    // 8.
    SchrijfLabelBedrag("Totaal verrekende persoonsgebonden aftrek", k3, w(447));
    SchrijfLabelBedrag("Totaal niet verrekend", k3, w(437));
    SchrijfLabelBedrag("Verzamelinkomen", k4, w(444));
    // 9.
    if (w(507) != 0) SchrijfLabelBedragNietNul("Belasting partner", k4, w(456));
    // 10.
    SchrijfLegeRegel();
    EindeBlok();
}

void RegistreerInvoerAfdrukken() {
    RegistreerAfdrukOnderdeel(0, [](uint8_t) { DrukPersoonlijk(); }, DrukPersoonsgegevens);
    RegistreerAfdrukOnderdeel(1, [](uint8_t) { DrukInvoerAangifte(); }, PrintWholeReturn);
    RegistreerRubriekprinters();
}
