#pragma once
// What one recalculation leaves behind (the value table, both person blocks, the card totals, the credits
// table, the cards with their computed fields, the loan and holding rows and the specification table), and
// the comparison of two such pictures item by item: a second recalculation of an unchanged return must
// leave every item as the first one did, and a return opened after another gives the picture of the same
// return opened first.
#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "calculation/Rekenstaat.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Specificaties.h"

struct THerberekenBeeld {
    std::vector<Int32> Waarden;
    TPersoonsblok Blok;
    TTotaaltabel Totalen;
    std::array<std::array<THeffingskortingRecord, 2>, 3> Kortingen;
    std::vector<TKaartPositie> Kaarten;  // positions 1 .. the fill counter - 1
    decltype(Leningenlijst) Leningen;
    decltype(ABlijst) Holdings;
    std::vector<TSpecificatie> Specificaties;  // entries 1 .. SpecAantal
    Int32 SpecOmschreven = 0;
    long double SpecFactor = 0;
};

inline THerberekenBeeld HerberekenBeeld() {
    THerberekenBeeld b{std::vector<Int32>(Tabel().w.begin(), Tabel().w.end()), Persoonsblok, Totaaltabel, Kortingstabel,
                       {}, Leningenlijst, ABlijst, {}, SpecOmschreven, SpecFactor};
    for (Int32 n = 1; n < KaartVulteller; ++n) b.Kaarten.push_back(KaartOp(n));
    for (Int32 n = 1; n <= SpecAantal && n <= SpecMaximum; ++n)
        b.Specificaties.push_back(Specificatietabel[static_cast<std::size_t>(n)]);
    return b;
}

namespace herberekenbeeld {

inline std::string Bytes(const uint8_t* b, std::size_t n) {
    std::ostringstream s;
    for (std::size_t i = 0; i < n; ++i) s << (i ? " " : "") << static_cast<int>(b[i]);
    return s.str();
}

// The first field of a card that differs, by name.
inline std::string KaartVerschil(const TKaartPositie& a, const TKaartPositie& b) {
    if (a.Status != b.Status) return "status " + std::to_string(a.Status) + " then " + std::to_string(b.Status);
    const TKaart& x = a.Kaart;
    const TKaart& y = b.Kaart;
    for (std::size_t k = 0; k < x.Bedrag.size(); ++k)
        if (x.Bedrag[k] != y.Bedrag[k])
            return "amount " + std::to_string(k) + ": " + std::to_string(x.Bedrag[k]) + " then " + std::to_string(y.Bedrag[k]);
    return "a text or code field";
}

}  // namespace herberekenbeeld

// Each item that differs is a failure that names it (value variant/entity/item, person block item, card
// total row/item, credit variant/person/row/column, card position, loan or holding row, specification
// line), under the name of the return.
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
    for (std::size_t v = 0; v < a.Kortingen.size(); ++v)
        for (std::size_t p = 0; p < a.Kortingen[v].size(); ++p)
            for (std::size_t r = 0; r < a.Kortingen[v][p].size(); ++r)
                for (std::size_t k = 0; k < a.Kortingen[v][p][r].size(); ++k)
                    if (a.Kortingen[v][p][r][k] != b.Kortingen[v][p][r][k])
                        ADD_FAILURE() << Naam << " credit " << v << "/" << p << "/" << 100 + r << "/" << k << ": "
                                      << static_cast<double>(a.Kortingen[v][p][r][k]) << " then "
                                      << static_cast<double>(b.Kortingen[v][p][r][k]);
    if (a.Kaarten.size() != b.Kaarten.size())
        ADD_FAILURE() << Naam << " cards: " << a.Kaarten.size() << " then " << b.Kaarten.size();
    for (std::size_t n = 0; n < a.Kaarten.size() && n < b.Kaarten.size(); ++n)
        if (!(a.Kaarten[n] == b.Kaarten[n]))
            ADD_FAILURE() << Naam << " card " << n + 1 << " (" << a.Kaarten[n].Kaart.KaartCode << " "
                          << a.Kaarten[n].Kaart.Persoonsletter << "): " << herberekenbeeld::KaartVerschil(a.Kaarten[n], b.Kaarten[n]);
    for (std::size_t p = 0; p < a.Leningen.size(); ++p)
        for (std::size_t r = 0; r < a.Leningen[p].size(); ++r)
            if (!(a.Leningen[p][r] == b.Leningen[p][r]))
                ADD_FAILURE() << Naam << " loan " << p << "/" << r + 1 << ": "
                              << herberekenbeeld::Bytes(a.Leningen[p][r].Bytes.data(), a.Leningen[p][r].Bytes.size())
                              << " then "
                              << herberekenbeeld::Bytes(b.Leningen[p][r].Bytes.data(), b.Leningen[p][r].Bytes.size());
    for (std::size_t p = 0; p < a.Holdings.size(); ++p)
        for (std::size_t r = 0; r < a.Holdings[p].size(); ++r)
            if (!(a.Holdings[p][r] == b.Holdings[p][r]))
                ADD_FAILURE() << Naam << " holding " << p << "/" << r + 1 << " differs";
    if (a.Specificaties.size() != b.Specificaties.size())
        ADD_FAILURE() << Naam << " specifications: " << a.Specificaties.size() << " then " << b.Specificaties.size();
    for (std::size_t n = 0; n < a.Specificaties.size() && n < b.Specificaties.size(); ++n) {
        const TSpecificatie& x = a.Specificaties[n];
        const TSpecificatie& y = b.Specificaties[n];
        if (x.Tekst != y.Tekst || x.Bedrag != y.Bedrag || x.Percentage1 != y.Percentage1 || x.Percentage2 != y.Percentage2)
            ADD_FAILURE() << Naam << " specification " << n + 1 << " (" << x.Tekst[1] << ") differs";
    }
    if (a.SpecOmschreven != b.SpecOmschreven || a.SpecFactor != b.SpecFactor)
        ADD_FAILURE() << Naam << " specification count or factor differs";
}
