// Any bytes as a next-year file: the reader either takes the whole file, which then writes and reads
// back unchanged, or fails and leaves the averaging and next-year data cleared.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "returndata/Middeling.h"
#include "returndata/VolgendJaarData.h"
#include "returndata/ZelVjStream.h"

namespace {

std::vector<uint8_t> Schrijf() {
    TZelVjStream s;
    if (!s.SchrijfStream()) std::abort();
    return s.bytes();
}

bool Lees(std::vector<uint8_t> data, bool vorigeEditie) {
    TZelVjStream s;
    s.VorigeEditie = vorigeEditie;
    s.assign(std::move(data));
    return s.LeesStream();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzhulp::GeheugenMap("zelvj");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhulp::HoudLogKlein(fuzzhulp::GeheugenMap("zelvj"));
    WisMiddelingsjaren();
    WisVolgendJaarBlokken();
    const bool vorig = size > 0 && (data[0] & 1);
    if (!Lees(std::vector<uint8_t>(data, data + size), vorig)) {
        for (int j = MiddelingEersteJaar; j <= MiddelingLaatsteJaar; ++j)
            if (MiddelingsElement(j, 1, 0) != j || MiddelingsElement(j, 0, 1) != 0) std::abort();
        if (IndPersoon[1][199] != 0 || !IndDatums[0].empty()) std::abort();
        return 0;
    }
    const std::vector<uint8_t> eerste = Schrijf();
    if (!Lees(eerste, false)) std::abort();
    if (Schrijf() != eerste) std::abort();
    return 0;
}
