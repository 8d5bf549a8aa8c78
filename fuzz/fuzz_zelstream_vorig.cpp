// Any bytes as last year's return file, read for the conversion (last year's figures, the partner's
// address, the enterprises' last-year files and their summaries moved a year): the reader either takes
// it, and the return it gives is written and read back as this year's, or fails and leaves the tables
// cleared.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzHulp.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzhulp::MaakJaarstukkenbestanden(fuzzhulp::GeheugenMap("vorig"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhulp::HoudLogKlein(fuzzhulp::GeheugenMap("vorig"));
    // A rejected input leaves the tables cleared: only after an accepted one are they cleared here.
    static bool gevuld = true;
    if (gevuld) fuzzhulp::NieuweLegeAangifte();
    gevuld = true;
    TZelStream vorig;
    vorig.VorigeEditie = true;
    vorig.assign(fuzzhulp::Bytes(data, size));
    if (!vorig.LeesStream()) {
        gevuld = false;
        if (KaartVulteller != 1 || PartnerAanwezig != 0 || Ondernemingen.Count() != 1 || Ondernemingen.HeeftJaarstukken() ||
            (VorigeWaardetabel && (VorigeWaardetabel->w[0] != 0 || VorigeWaardetabel->w[35999] != 0)))
            std::abort();
        return 0;
    }
    TZelStream dit;
    if (!dit.SchrijfStream()) std::abort();
    fuzzhulp::NieuweLegeAangifte();
    TZelStream terug;
    terug.assign(dit.bytes());
    if (!terug.LeesStream()) std::abort();
    fuzzhulp::ControleerEnHerstel();
    return 0;
}
