// Any bytes as a return file: the reader either takes a whole return, which then writes and reads back
// unchanged, or fails and leaves the tables cleared.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelStream.h"

namespace {

std::vector<uint8_t> Schrijf() {
    TZelStream s;
    if (!s.SchrijfStream()) std::abort();
    return s.bytes();
}

bool Lees(std::vector<uint8_t> data) {
    TZelStream s;
    s.assign(std::move(data));
    return s.LeesStream();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzhulp::GeheugenMap("zel");
    MaakKaartenbak();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhulp::HoudLogKlein(fuzzhulp::GeheugenMap("zel"));
    // A rejected input leaves the tables cleared (checked below): only an accepted one is cleared here.
    static bool gevuld = true;
    if (gevuld) fuzzhulp::NieuweLegeAangifte();
    gevuld = Lees(fuzzhulp::Bytes(data, size));
    if (!gevuld) {
        if (KaartVulteller != 1 || PartnerAanwezig != 0 || !PersoonsTekst(0, 10001).empty() ||
            TotaalItem(0, 1000) != 2147483647)
            std::abort();
        return 0;
    }
    const std::vector<uint8_t> eerste = Schrijf();
    fuzzhulp::NieuweLegeAangifte();
    if (!Lees(eerste)) std::abort();
    if (Schrijf() != eerste) std::abort();
    return 0;
}
