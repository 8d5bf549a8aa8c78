// Any bytes as an annual-accounts file: the reader either takes the whole file, which then writes and
// reads back unchanged (after the one pass that converts older records), or fails and leaves the
// annual-accounts tables cleared.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
    // Failed reads are logged: into a folder of the fuzzer's own.
    static const std::string map = (std::filesystem::temp_directory_path() / ("vitfuzz-wb-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(map);
    ::setenv("VIT_DIR_LOCAL_APPDATA", map.c_str(), 1);
    MaakKaartenbak();
    MaakJaarstukKaarten();
    InitPriveInvesteringen();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static unsigned ronde = 0;
    if (++ronde % 5000 == 0) {
        std::error_code ec;
        std::filesystem::remove_all(std::string(std::getenv("VIT_DIR_LOCAL_APPDATA")), ec);
    }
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
