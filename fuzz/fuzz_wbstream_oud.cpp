// Annual-accounts files in the older layouts: the input gives the payloads of the old records and the
// rest of the file. Its first byte chooses the records: bit 0 an old text block (1027, 1640 bytes),
// bit 1 the old posts (1020, 2400 bytes), bits 2-4 up to 7 cards of the old layout (1028, 166 bytes
// each); their payloads follow in that order (zero-filled where the input ends) and then the rest of the
// file. The reader either takes the file, converting the old records, after which it writes and reads
// back unchanged, or fails and leaves the annual-accounts tables cleared.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "platform/rt/Bytes.h"

namespace {

void VoegRecordToe(std::vector<uint8_t>& bestand, int32_t tag, std::size_t grootte, const uint8_t*& p, const uint8_t* eind) {
    const std::size_t start = bestand.size();
    bestand.resize(start + 8 + grootte, 0);
    rt::bytes::putI32(bestand.data() + start, tag);
    rt::bytes::putI32(bestand.data() + start + 4, static_cast<int32_t>(grootte));
    const std::size_t n = std::min<std::size_t>(grootte, static_cast<std::size_t>(eind - p));
    std::copy_n(p, n, bestand.begin() + static_cast<std::ptrdiff_t>(start + 8));
    p += n;
}

std::vector<uint8_t> Schrijf(TWbStream& w) {
    if (!w.SchrijfStream()) std::abort();
    return w.bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzhulp::GeheugenMap("wboud");
    MaakKaartenbak();
    MaakJaarstukKaarten();
    InitPriveInvesteringen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzzhulp::HoudLogKlein(fuzzhulp::GeheugenMap("wboud"));
    const uint8_t keuze = data[0];
    const uint8_t* p = data + 1;
    const uint8_t* eind = data + size;
    std::vector<uint8_t> bestand;
    if (keuze & 1) VoegRecordToe(bestand, 1027, 1640, p, eind);
    if (keuze & 2) VoegRecordToe(bestand, 1020, 2400, p, eind);
    for (int k = 0; k < ((keuze >> 2) & 7); ++k) VoegRecordToe(bestand, 1028, 166, p, eind);
    bestand.insert(bestand.end(), p, eind);

    TWbStream w;
    w.assign(std::move(bestand));
    if (!w.LeesStream()) {
        if (JaarstukKaartVulteller != 1 || !JaarstukTekst(3).empty() || JaarstukItem(17000) != 2147483647) std::abort();
        return 0;
    }
    // Once written, no old record is left: the second pass writes what the first wrote.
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
