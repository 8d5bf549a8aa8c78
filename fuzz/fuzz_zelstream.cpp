// Any bytes as a return file: the reader either takes a whole return, which then writes and reads back
// unchanged, or fails and leaves the tables cleared.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
    // Failed reads are logged: into a folder of the fuzzer's own.
    static const std::string map = (std::filesystem::temp_directory_path() / ("vitfuzz-zel-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(map);
    ::setenv("VIT_DIR_LOCAL_APPDATA", map.c_str(), 1);
    MaakKaartenbak();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static unsigned ronde = 0;
    if (++ronde % 5000 == 0) {
        std::error_code ec;
        std::filesystem::remove_all(std::string(std::getenv("VIT_DIR_LOCAL_APPDATA")), ec);
    }
    NieuweAangifte();
    LeegKaartenbak();
    if (!Lees(std::vector<uint8_t>(data, data + size))) {
        if (KaartVulteller != 1 || PartnerAanwezig != 0 || !PersoonsTekst(0, 10001).empty() ||
            TotaalItem(0, 1000) != 2147483647)
            std::abort();
        return 0;
    }
    const std::vector<uint8_t> eerste = Schrijf();
    if (!Lees(eerste)) std::abort();
    if (Schrijf() != eerste) std::abort();
    return 0;
}
