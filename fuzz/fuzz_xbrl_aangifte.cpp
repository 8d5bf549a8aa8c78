// Any bytes as a return file, recalculated, then the return message of both persons: a return that reads
// and recalculates gives messages that are well formed for libxml2 and hold only the bytes the message
// allows (32..126, CR and LF), or a refused message; never a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "FuzzReken.h"
#include "FuzzXbrl.h"
#include "xbrl/Xbrl_Zel.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzhulp::InitialiseerHerberekening("xbrl_aangifte");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzhulp::LeesEnRekenDoor("xbrl_aangifte", data, size)) return 0;
    for (std::uint8_t p = 0; p <= 1; ++p) {
        TXbrl_Zel bericht;
        std::vector<TXbrlMelding> meldingen;
        try {
            if (!MaakXbrlAangifte(bericht, p, &meldingen)) continue;
        } catch (const std::exception&) {
            // A return the message refuses (an unfilled situation, a range error): refused, not built.
            continue;
        }
        fuzzhulp::ControleerXbrlBericht(bericht.Tekst);
    }
    fuzzhulp::ControleerEnHerstel();
    return 0;
}
