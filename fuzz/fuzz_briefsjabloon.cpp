// Any bytes as a letter template through the merge with the return's values, in memory: nothing may
// crash or read outside the template, a template without "[" comes back unchanged, and no field adds
// more than the longest value (40 characters, each at most 4 bytes escaped) or its own bracketed code.
// The first byte chooses the person and which values hold RTF's own characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzHulp.h"
#include "calculation/Rekenstaat.h"
#include "documents/Toeslagvergelijking.h"
#include "foundation/Meldingen.h"
#include "print/Briefveldcodes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzhulp::GeheugenMap("briefsjabloon");
    // Unknown codes are reported: answered at once.
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrOk; });
    RegistreerBriefToetsen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int persoon = data[0] & 1;
    const std::string_view sjabloon(reinterpret_cast<const char*>(data + 1), size - 1);

    WisPersoonsgegevens();
    if (data[0] & 2) {
        PersoonsTekst(persoon, 10021) = "{\\}\x80\xFF" + std::string(40, '}');
        PersoonsTekst(persoon, 10023) = "Den {Haag}";
    } else {
        PersoonsTekst(persoon, 10021) = "Jansen";
    }
    T(0, persoon, 746) = (data[0] & 4) ? 100 : 0;
    T(0, persoon, 658) = (data[0] & 8) ? -2147483647 - 1 : 12345;

    TBriefveldcodes tabellen;
    tabellen.VulWaarden(persoon);
    tabellen.VulCodes();
    size_t velden = 0;
    const AnsiString brief = VerwerkSjabloon(sjabloon, [&](std::string_view Code) {
        ++velden;
        const AnsiString w = tabellen.ZoekOp(Code);
        if (w.size() > 160 && w.size() > Code.size() + 2) std::abort();
        return w;
    });
    if (sjabloon.find('[') == std::string_view::npos && brief != sjabloon) std::abort();
    if (brief.size() > sjabloon.size() + 160 * velden + 1) std::abort();
    return 0;
}
