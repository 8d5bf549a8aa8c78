// Any bytes as an annual-accounts file, read with the annual-accounts calculation in place: the read
// either fails and leaves the tables cleared, or loads the file, whose figures may overflow (then the
// posts are cleared and the enterprise marked); a write after it fails only on that overflow, and a
// file that writes reads back to the same bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/Meldingen.h"
#include "jaarstukken/JaarstukBerekening.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const std::string map =
        (std::filesystem::temp_directory_path() / ("vitfuzz-wbber-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(map);
    ::setenv("VIT_DIR_LOCAL_APPDATA", map.c_str(), 1);
    MaakKaartenbak();
    MaakJaarstukKaarten();
    InitPriveInvesteringen();
    RegistreerJaarstukBerekening();
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrOk; });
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
        if (JaarstukKaartVulteller != 1 || JaarstukItem(17000) != 2147483647) std::abort();
        return 0;
    }
    const bool overschreden = w.BerekeningOverschreden;
    if (!w.SchrijfStream()) {
        if (!overschreden || !w.BerekeningOverschreden) std::abort();
        return 0;
    }
    const std::vector<uint8_t> eerste = w.bytes();
    TWbStream terug;
    terug.assign(eerste);
    if (!terug.LeesStream() || !terug.SchrijfStream() || terug.bytes() != eerste) std::abort();
    return 0;
}
