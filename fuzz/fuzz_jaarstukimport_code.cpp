// Any bytes as a bookkeeping export's code file: the reader takes them or fails with its warnings, never
// throws, and a code's lines always add up to its totals.
#include <cstddef>
#include <cstdint>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "foundation/Meldingen.h"
#include "returns/JaarstukImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The wrong-year question is answered with OK: reading goes on.
    static const bool stil = [] {
        ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrOk; });
        return true;
    }();
    (void)stil;
    TJaarstukImport imp;
    imp.VoegCodeToe("1110.00", "0110", "Gebouwen", 0);
    imp.VoegCodeToe("500.00", "0500", "Omzet", 0);
    imp.Sorteer();
    const bool gelezen = imp.LeesCodetekst(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    if (!gelezen && imp.Waarschuwingen.empty()) std::abort();
    for (const TWinstMap& m : imp.Codes) {
        if (m.Gebruikt != !m.Regels.empty()) std::abort();
        // The totals stop at the 64-bit bounds instead of overflowing; add the lines the same way.
        int64_t som = 0, somVJ = 0;
        for (const TEntryData& r : m.Regels) {
            if (__builtin_add_overflow(som, r.Bedrag, &som)) som = r.Bedrag < 0 ? INT64_MIN : INT64_MAX;
            if (__builtin_add_overflow(somVJ, r.BedragVJ, &somVJ)) somVJ = r.BedragVJ < 0 ? INT64_MIN : INT64_MAX;
        }
        if (som != m.Totaal || somVJ != m.TotaalVJ) std::abort();
    }
    return 0;
}
