#pragma once
// What the targets that read a return and recalculate it share: the calculation registered and the
// enterprises' files made once, and each input read as a return file and recalculated whole.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHulp.h"
#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "platform/rt/Exceptions.h"
#include "returndata/FiscDat.h"

namespace fuzzhulp {

inline void InitialiseerHerberekening(const std::string& naam) {
    const std::string map = GeheugenMap(naam);
    FiscDatInitialisatie();
    RegistreerRekenstaat();
    RegistreerHerberekening();
    MaakJaarstukkenbestanden(map);
}

// True when the bytes read as a return and recalculated; an amount beyond the 32-bit range is refused as
// the program refuses it.
inline bool LeesEnRekenDoor(const std::string& naam, const uint8_t* data, size_t size) {
    HoudLogKlein(GeheugenMap(naam));
    // A rejected input leaves the tables cleared: only after an accepted one are they cleared here.
    static bool gevuld = true;
    if (gevuld) NieuweLegeAangifte();
    gevuld = true;
    TZelStream s;
    s.assign(Bytes(data, size));
    if (!s.LeesStream()) {
        gevuld = false;
        return false;
    }
    try {
        RekenAllesDoor();
    } catch (const rt::EIntError&) {
        return false;
    }
    return true;
}

}  // namespace fuzzhulp
