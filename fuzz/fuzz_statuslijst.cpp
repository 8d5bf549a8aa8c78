// Any bytes as the sending program's status list: the list reads every whole record that carries data and
// no more, every text within its field, and writes back exactly the records it holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzHulp.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "sending/Statuslijst.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string map = fuzzhulp::GeheugenMap("statuslijst");
    // The waits for a list another program is writing pass at once.
    static const bool zonderWachten = (ZetWachtFunctie([](Int32) {}), true);
    (void)zonderWachten;
    const std::string lijst = map + "/Waiting.bpi";
    rt::files::deleteFile(map + "/Waiting.inf");
    {
        std::ofstream out(lijst, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    TStatuslijst L;
    L.SetFileNaam(lijst);
    if (!L.ReadLijst(1, true)) std::abort();
    if (static_cast<size_t>(L.Aantal()) > size / StatusRecGrootte) std::abort();
    for (Int32 i = 0; i < L.Aantal(); ++i) {
        const TStatusRec& R = L.GeefRecord(i);
        if (R.Tekst(TStatusIndeling::Foutmelding).size() > 255 || R.Tekst(TStatusIndeling::VerwerkDatum).size() > 55 ||
            R.Tekst(TStatusIndeling::VerzendMedium).size() != 1)
            std::abort();
        VerzendbestandBasisnaam(R);
    }
    L.WriteLijst();
    if (rt::files::fileSize(lijst) != static_cast<int64_t>(L.Aantal()) * StatusRecGrootte) std::abort();
    return 0;
}
