// Cards come straight from return files: any card content with any calculation kind must be computed
// or refused with the arithmetic overflow error, and a computed card must survive a write and a read.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/rt/Exceptions.h"
#include "returndata/KaartRecords.h"
#include "returndata/RekenKaart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 + KaartGrootte) return 0;
    const uint8_t soort = data[0];
    HuidigeKaart = LeesKaart(data + 1);
    try {
        RekenKaartDoor(soort);
    } catch (const rt::EIntError&) {
        return 0;
    }
    std::array<uint8_t, KaartGrootte> bytes{};
    SchrijfKaart(HuidigeKaart, bytes.data());
    if (LeesKaart(bytes.data()) != HuidigeKaart) std::abort();
    return 0;
}
