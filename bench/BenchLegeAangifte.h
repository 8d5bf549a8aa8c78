#pragma once
// A new, empty return with the fiscal tables, the code table, the recalculation and an empty card table,
// as the benchmarks of the recalculation start from.
#include <initializer_list>
#include <string>
#include <utility>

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

// A card at the next place of the card table, as the card box enters it: amounts by column.
inline TKaart& BenchKaart(const char* Code, const char* Letter, std::initializer_list<std::pair<int, Int32>> Bedragen,
                          const std::string& Omschrijving) {
    TKaartPositie& pos = KaartOp(KaartVulteller++);
    pos.Status = KaartInGebruik;
    pos.Kaart = {};
    pos.Kaart.KaartCode = Code;
    pos.Kaart.Persoonsletter = Letter;
    pos.Kaart.Omschrijving = Omschrijving;
    for (const auto& [kolom, bedrag] : Bedragen) pos.Kaart.Bedrag[static_cast<size_t>(kolom)] = bedrag;
    return pos.Kaart;
}
