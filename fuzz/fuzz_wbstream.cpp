// Any bytes as an annual-accounts file: the reader either takes the whole file, which then writes and
// reads back unchanged (after the one pass that converts older records), or fails and leaves the
// annual-accounts tables cleared.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "foundation/Meldingen.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

std::vector<uint8_t> Schrijf(TWbStream& w) {
    if (!w.SchrijfStream()) std::abort();
    return w.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzhulp::GeheugenMap("wb");
    MaakKaartenbak();
    MaakJaarstukKaarten();
    InitPriveInvesteringen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhulp::HoudLogKlein(fuzzhulp::GeheugenMap("wb"));
    TWbStream w;
    w.assign(std::vector<uint8_t>(data, data + size));
    if (!w.LeesStream()) {
        if (JaarstukKaartVulteller != 1 || !JaarstukTekst(3).empty() || JaarstukItem(17000) != 2147483647) std::abort();
        return 0;
    }
    TWbStream terug;
    terug.assign(Schrijf(w));
    if (!terug.LeesStream()) std::abort();
    const std::vector<uint8_t> tweede = Schrijf(terug);
    TWbStream weer;
    weer.assign(tweede);
    if (!weer.LeesStream()) std::abort();
    if (Schrijf(weer) != tweede) std::abort();
    return 0;
}
