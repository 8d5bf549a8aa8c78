// Dates and periods as the fiscal formulas read them come straight from return files: any text must give
// an answer (no crash, no exception), and the counts must stay within their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "returndata/FiscDat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t half = text.size() / 2;
    const std::string_view a = text.substr(0, half), b = text.substr(half);

    if (LeeftijdOpEenJanuari(a, 2020) < -3) std::abort();
    Int32 j, m, d;
    DatumVerschil(a, b, j, m, d);
    Int32 maand, leeftijd;
    AowLeeftijdBereikt(a, b, 2020, maand, leeftijd);
    const Int32 dagen = DagenInPeriode(text);
    if (dagen < 0) std::abort();
    const double fractie = JaarfractiePeriode(text);
    if (fractie < 0 || fractie > 1) std::abort();
    const Int32 dagen2020 = DagenVanPeriode2020(text);
    if (dagen2020 < 0 || dagen2020 > 366) std::abort();
    DagenIn2020(a, b);
    if (MaandenTussen(a, b) < 0) std::abort();
    StudiejaarControle(2012, a, b, "W");
    TStudieRij rij;
    rij.Code = AnsiString(text.substr(0, 1));
    rij.Studiejaar = 2012;
    rij.Begindatum = AnsiString(a);
    rij.Einddatum = AnsiString(b);
    BepaalCategorieNaarJaar(rij);
    AnsiString tekst;
    LeeftijdTekst(text, tekst);
    Int32 status;
    Reserveringsruimte(text, 1000, 100000, status);
    MeldingsnummerAfwijkend(text, 'A');
    return 0;
}
