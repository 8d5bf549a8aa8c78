// Any bytes as the office file: reading never fails on them, no field exceeds its width, and what was
// read is written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzHulp.h"
#include "returndata/Kantoor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Written and read again for every input: in memory, where a failure is logged too.
    static const std::string map = fuzzhulp::GeheugenMap("kantoor");
    OpslaggebiedKantoor = map;
    {
        std::ofstream out(map + "/Kant2021", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (!LeesKantoor() || KantoorLezenMislukt()) std::abort();
    const TKantoorgegevens gelezen = Kantoorgegevens;
    if (gelezen.KantoorNaam1.size() > KantoorVeldLengte || gelezen.KoepelOrganisatie.size() > KantoorVeldLengte ||
        gelezen.NotarisProtocolnummer.size() > NotarisVeldLengte)
        std::abort();
    SchrijfKantoor();
    if (!LeesKantoor() || !(Kantoorgegevens == gelezen)) std::abort();
    return 0;
}
