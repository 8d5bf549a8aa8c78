// Any bytes as a bookkeeping export in XML: the reader takes them or fails, never throws, loads nothing
// outside the bytes and expands no declared entity.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "returns/JaarstukImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TJaarstukImport imp;
    imp.VoegCodeToe("1110.00", "0110", "Gebouwen", 0);
    imp.Sorteer();
    int elementen = 0;
    imp.VerwerkBerichten = [&elementen] { ++elementen; };
    imp.LeesXmlTekst(std::string_view(reinterpret_cast<const char*>(data), size));
    // Every imported text comes from the bytes themselves: nothing grows beyond them.
    for (const TWinstMap& m : imp.Codes)
        for (const TEntryData& r : m.Regels)
            if (r.Omschrijving.size() > size) std::abort();
    return 0;
}
