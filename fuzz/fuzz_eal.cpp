// Any bytes as an almanac's link file: the reader takes it, refuses it (no "EAL2") or raises its read
// error, never allocating by a length or count the data does not hold; every link it keeps is numbered
// by its position.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzHulp.h"
#include "platform/rt/Exceptions.h"
#include "tools/VitAlmanak.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string map = fuzzhulp::GeheugenMap("eal");
    // The program's folder holds no link file, so the component itself finds no almanac.
    static TVitAlmanak almanak(nullptr, map + "/zelwin.exe");
    const std::string bestand = map + "/proef.eal";
    {
        std::ofstream out(bestand, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    TEALInfo info(almanak);
    info.EalBestand = bestand;
    try {
        if (!info.LeesLinkBestand()) return 0;
    } catch (const rt::EStreamError&) {
        if (!info.Links.empty()) std::abort();
        return 0;
    }
    for (std::size_t i = 0; i < info.Links.size(); ++i)
        if (info.Links[i]->Id != static_cast<int32_t>(i) || info.Links[i]->Info != &info) std::abort();
    return 0;
}
