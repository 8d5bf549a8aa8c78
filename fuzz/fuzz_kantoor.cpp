// Any bytes as the office file: reading never fails on them, no field exceeds its width, and what was
// read is written and read back unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "returndata/Kantoor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string map = [] {
        std::string p = (std::filesystem::temp_directory_path() / "vitfuzz-kantoor-XXXXXX").string();
        if (::mkdtemp(p.data()) == nullptr) std::abort();
        // A failure message is logged in a data folder of the fuzzer's own.
        ::setenv("VIT_DIR_LOCAL_APPDATA", p.c_str(), 1);
        return p;
    }();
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
