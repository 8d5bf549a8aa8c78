// Any bytes as a return file, read with its enterprises and then recalculated whole (the cards totalled
// by their calculation kinds, then every step of the return's calculation): a return that reads is
// recalculated or refused with the arithmetic overflow or range error, and is then written whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "platform/rt/Exceptions.h"
#include "returndata/FiscDat.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string map = fuzzhulp::GeheugenMap("herberekening");
    FiscDatInitialisatie();
    RegistreerRekenstaat();
    RegistreerHerberekening();
    fuzzhulp::MaakJaarstukkenbestanden(map);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhulp::HoudLogKlein(fuzzhulp::GeheugenMap("herberekening"));
    // A rejected input leaves the tables cleared: only after an accepted one are they cleared here.
    static bool gevuld = true;
    if (gevuld) fuzzhulp::NieuweLegeAangifte();
    gevuld = true;
    TZelStream s;
    s.assign(fuzzhulp::Bytes(data, size));
    if (!s.LeesStream()) {
        gevuld = false;
        return 0;
    }
    try {
        RekenAllesDoor();
    } catch (const rt::EIntError&) {
        // Amounts beyond the 32-bit range: refused as the program refuses them.
        return 0;
    }
    TZelStream terug;
    if (!terug.SchrijfStream()) std::abort();
    fuzzhulp::ControleerEnHerstel();
    return 0;
}
