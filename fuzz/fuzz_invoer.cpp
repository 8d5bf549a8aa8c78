// Any typed or pasted text through the value kinds, the checks and the document-type test: nothing
// may crash, a cleaned entry holds only allowed characters, and every check answers a known code.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzHulp.h"
#include "foundation/Controles.h"
#include "foundation/Starten.h"
#include "foundation/UsrData.h"
#include "foundation/Verzendwijze.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Conversion errors are logged; keep the log out of the user's folders.
    fuzzhulp::GeheugenMap("invoer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    const auto soort = static_cast<TvalType>(data[0] % AantalValTypes);
    const int decimalen = data[1] % 8;
    const int lengte = data[2] % 48;
    const std::string_view tekst(reinterpret_cast<const char*>(data + 3), size - 3);

    TVeldWaarde w;
    StringToType(tekst, soort, decimalen, w);
    const rt::AnsiString opgeslagen = MaakTypeToStr(w, decimalen);
    FormatteerWaarde(opgeslagen, true, decimalen, soort, lengte, data[1] & 1, "EUR");
    FormatteerWaarde(tekst, false, decimalen, soort, lengte, true, "e");

    const rt::AnsiString schoon = SchoonInvoer(tekst, "", soort, lengte, decimalen);
    if (soort != val1KarStr && LaatsteOngeldigTeken(schoon, "", soort) != 0) std::abort();
    if (schoon.size() > static_cast<size_t>(lengte) + 11) std::abort();

    switch (ControleerWaarde(tekst, soort)) {
        case 0: case 2: case 3: case 4: case 5: case 6: case 7: case 9: break;
        default: std::abort();
    }
    if (GetDocType(tekst) > dtOnbekend || GetDocTypeStream(tekst) > dtOnbekend) std::abort();

    const rt::AnsiString t(tekst);
    rt::AnsiString kenteken(tekst.substr(0, 40));
    KentekenOpmaak(kenteken);
    rt::AnsiString meldingen;
    ControleerAdres(kenteken, t, "", t, "", "NLD", meldingen);
    IsGeldigEmailadres(t);
    IsGeldigRekeningnummer(t);
    BsnAfgeschermd(t);
    IsGeldigBSN(t);
    IsGeldigRSIN(t);
    return 0;
}
