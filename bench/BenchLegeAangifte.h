#pragma once
// A new, empty return with the fiscal tables, the code table, the recalculation and an empty card table,
// as the benchmarks of the recalculation start from.
#include "calculation/Herberekening.h"
#include "calculation/Rekenstaat.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"

inline void NieuweLegeAangifte() {
    FiscDatInitialisatie();
    BouwCodeTabel();
    RegistreerRekenstaat();
    RegistreerHerberekening();
    NieuweAangifte();
    if (KaartAantal == 0) MaakKaartenbak();
    LeegKaartenbak();
}
