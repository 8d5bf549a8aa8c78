// Any bytes as print lines through the normalisation, the block buffer and the renderers of the
// printer canvas, the text file and the RTF back-end: nothing may crash or read outside a line, and
// afterwards every visible byte of a normalised line stands in a field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/Printregelcodes.h"
#include "print/capture/NepApparaten.h"

namespace {
std::filesystem::path map;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Rendering errors are logged; keep the log and the text file out of the user's folders.
    map = std::filesystem::temp_directory_path() / "fuzz_printregel";
    std::filesystem::create_directories(map / "Korvalin" / "Instellingen");
    ::setenv("VIT_DIR_LOCAL_APPDATA", map.c_str(), 1);
    ::setenv("VIT_DIR_APPDATA", map.c_str(), 1);
    ZetMeldingPresenter([](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) { return mrYes; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t modi[] = {usPrinter, usTekst, usRtf, usScherm};
    const uint8_t modus = modi[data[0] % 4];
    const std::string_view invoer(reinterpret_cast<const char*>(data + 1), size - 1);

    for (size_t begin = 0; begin <= invoer.size();) {
        size_t eind = invoer.find('\n', begin);
        if (eind == std::string_view::npos) eind = invoer.size();
        const std::string_view regel = invoer.substr(begin, eind - begin);
        const AnsiString n = NormaliseerRegel(regel);
        bool inVeld = false;
        for (char c : n) {
            if (c == pcVeldBegin) inVeld = true;
            else if (c == pcVeldEinde) inVeld = false;
            else if (IsZichtbaar(c) && !inVeld) std::abort();
        }
        begin = eind + 1;
    }

    TAfdrukEngine& e = NieuweAfdrukEngine();
    e.Printer = std::make_unique<TNepPrinter>();
    e.Rtf = std::make_unique<TOpnameRtf>();
    TNepSchermBeeld beeld;
    e.SchermBeeld = &beeld;
    e.SchermVenster = &beeld;
    e.Uitvoersoort = modus;
    e.Uitvoerbestand = (map / "uit.txt").string();
    e.VoerAfdrukUit([&] {
        for (size_t begin = 0; begin <= invoer.size();) {
            size_t eind = invoer.find('\n', begin);
            if (eind == std::string_view::npos) eind = invoer.size();
            const std::string_view regel = invoer.substr(begin, eind - begin);
            SchrijfRegel(regel);
            e.StuurRegel(regel);
            if (!regel.empty() && static_cast<unsigned char>(regel[0]) % 7 == 0) EindeBlok();
            begin = eind + 1;
        }
        EindeBlok();
    });
    NieuweAfdrukEngine();
    return 0;
}
