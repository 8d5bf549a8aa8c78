#pragma once
// What one recalculation leaves behind (the value table, both person blocks and the card totals), and the
// comparison of two such pictures item by item: a second recalculation of an unchanged return must leave
// every item as the first one did.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "calculation/Rekenstaat.h"
#include "returndata/AangifteTabellen.h"

struct THerberekenBeeld {
    std::vector<Int32> Waarden;
    TPersoonsblok Blok;
    TTotaaltabel Totalen;
};

inline THerberekenBeeld HerberekenBeeld() {
    return {std::vector<Int32>(Tabel().w.begin(), Tabel().w.end()), Persoonsblok, Totaaltabel};
}

// Each item that differs is a failure that names it (value variant/entity/item, person block item, card
// total row/item), under the name of the return.
inline void VergelijkHerberekenBeelden(const THerberekenBeeld& a, const THerberekenBeeld& b, const std::string& Naam = "") {
    for (std::size_t i = 0; i < a.Waarden.size(); ++i)
        if (a.Waarden[i] != b.Waarden[i])
            ADD_FAILURE() << Naam << " value " << i / 12000 << "/" << i / 1000 % 12 << "/" << i % 1000 + 1 << ": "
                          << a.Waarden[i] << " then " << b.Waarden[i];
    for (int p = 0; p <= 1; ++p)
        for (int i = 0; i < 800; ++i)
            if (a.Blok[p][i] != b.Blok[p][i])
                ADD_FAILURE() << Naam << " person " << p << " item " << 6001 + i << ": " << a.Blok[p][i] << " then "
                              << b.Blok[p][i];
    for (std::size_t r = 0; r < a.Totalen.size(); ++r)
        for (std::size_t i = 0; i < a.Totalen[r].size(); ++i)
            if (a.Totalen[r][i] != b.Totalen[r][i])
                ADD_FAILURE() << Naam << " card total " << r << "/" << 1000 + i << ": " << a.Totalen[r][i] << " then "
                              << b.Totalen[r][i];
}
