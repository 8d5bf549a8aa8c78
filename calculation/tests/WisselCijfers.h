#pragma once
// Each person's figures and the couple's, as a swap of filer and partner must leave them: what person p had
// before a swap is what person 1 - p has after it, within 1 euro; the 2021 indication's figures worked out of its
// splits within as many euros as the swap moved those.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calculation/Rekenstaat.h"
#include "calculation/VolgendJaarPosities.h"
#include "platform/rt/Checked.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Middeling.h"
#include "returndata/VolgendJaarData.h"

namespace wisselcijfers {

using TCijfers = std::map<std::string, long double>;

// The person items that are not the person's own figures: the split page's parts and shares (the pair's, kept
// in the filer's record, and the best shares found in the partner's); what the couple has once in one person's
// record (the capital comparison's joint lines, the allowances' household figures, the co-residents, the child
// budget received, the weeks of possible tax interest, the time spent); and what the rules give the filer's
// place whoever files: the youngest child's age (the child is the household's and stays at the filer's place),
// the enterprises' totals (the filer's line holds the couple's) and the rent allowance's income and box-3
// income (the filer applies for the household).
inline bool IsGeenPersoonsitem(int i) {
    static const std::set<int> Items = {
        6327, 6328, 6342, 6343, 6344, 6345, 6346, 6347, 6348, 6349, 6451,             // the split page
        6334, 6335, 6336, 6337, 6338, 6339,                                            // and its shares
        6124, 6163, 6179, 6180, 6364, 6473, 6613, 6614, 6617, 6622, 6624, 6628, 6629,  // the couple's
        6630, 6631, 6632, 6633, 6656, 6657, 6699,                                      //
        6020, 6091,                                                                    // the youngest child
        6161, 6162, 6164, 6174, 6178,                                                  // the enterprises
        6618, 6132};                                                                   // the rent allowance
    return Items.count(i) != 0;
}

// The box-3 base before the tax-free capital and what that capital takes of it (items 270 and 275): with no
// base left to divide the filer's share is 1 (FactorItem279), so the couple's amount is shown at the filer's.
// They are compared as the pair's sum.
inline bool IsFilersDeel(int v, int i) { return v == 1 && (i == 270 || i == 275); }

// The variants that count for person p: the entered figures (0) and the variant the person is computed in.
inline std::vector<int> Varianten(int p) {
    const int gekozen = BerekeningsVariant[static_cast<std::size_t>(p)];
    if (gekozen == 0) return {0};
    return {0, gekozen};
}

// Each figure of person p: the value-table items of the person's entities of the year, the Dutch period and the
// foreign period, the person's items, the card totals of the person's columns, the credits, the 2021 indication's
// own figures and parts, the averaging years.
inline TCijfers Persoonscijfers(int p) {
    TCijfers c;
    for (int v : Varianten(p)) {
        for (int k : {0, 4, 8})
            for (int i = 1; i <= AantalWaardeItems; ++i)
                if (const Int32 x = T(v, p + k, i); x != 0 && !(k == 0 && IsFilersDeel(v, i)))
                    c["value " + std::to_string(v) + "/+" + std::to_string(k) + "/" + std::to_string(i)] = x;
        const THeffingskortingRecord& kortingen =
            Kortingstabel[static_cast<std::size_t>(v)][static_cast<std::size_t>(p)];
        for (std::size_t r = 0; r < kortingen.size(); ++r)
            for (std::size_t k = 0; k < kortingen[r].size(); ++k)
                if (const long double x = kortingen[r][k]; x != 0)
                    c["credit " + std::to_string(v) + "/" + std::to_string(r) + "/" + std::to_string(k)] = x;
    }
    for (int i = 6001; i <= 6800; ++i)
        if (const Int32 x = PersoonsItem(p, i); x != 0 && !IsGeenPersoonsitem(i)) c["person " + std::to_string(i)] = x;
    for (int k = 0; k < 3; ++k)
        for (int i = 1001; i <= 1800; ++i)
            if (const Int32 x = TotaalItem(2 * k + p, i); x != 0)
                c["card total " + std::to_string(k) + "/" + std::to_string(i)] = x;
    // The 2021 indication: the person's own positions and his part of each joint item.
    const std::size_t q = static_cast<std::size_t>(p);
    for (const TIndPositie& pos : IndPositieTabel())
        if (!IsGezamenlijkePositie(pos.Positie) && !pos.AlleenAangever)
            if (const Int32 x = IndPersoon[q][static_cast<std::size_t>(pos.Positie)]; x != 0)
                c["indication " + std::to_string(pos.Positie)] = x;
    for (std::size_t i = 0; i < IndGezamenlijk.A.size(); ++i)
        if (const Int32 x = p == 0 ? IndGezamenlijk.A[i] : IndGezamenlijk.B[i]; x != 0)
            c["indication part " + std::to_string(500 + i)] = x;
    // The averaging years.
    for (int j = 0; j < MiddelingJaren; ++j)
        for (std::size_t k = 0; k < Middelingsjaren[0][0].size(); ++k)
            if (const Int32 x = Middelingsjaren[static_cast<std::size_t>(j)][q][k]; x != 0)
                c["averaging " + std::to_string(MiddelingEersteJaar + j) + "/" + std::to_string(7001 + k)] = x;
    return c;
}

// The couple's figures: the pair's entities of the variants the persons are computed in, the items shown at the
// filer's as the pair's sum, and the 2021 indication's couple's figures (the filer's shares turn, they are left
// out).
inline TCijfers Paarcijfers() {
    TCijfers c;
    std::set<int> varianten{0, BerekeningsVariant[0], BerekeningsVariant[1]};
    for (int v : varianten)
        for (int e : {2, 6, 10})
            for (int i = 1; i <= AantalWaardeItems; ++i)
                if (const Int32 x = T(v, e, i); x != 0)
                    c["pair " + std::to_string(v) + "/" + std::to_string(e) + "/" + std::to_string(i)] = x;
    for (int i : {270, 275})
        if (const Int32 x = rt::checked::add(T(1, 0, i), T(1, 1, i)); x != 0)
            c["pair 1/0+1/" + std::to_string(i)] = x;
    // The 2021 indication's figures of the couple, kept at the filer's place, and its joint totals.
    for (const TIndPositie& pos : IndPositieTabel())
        if (!IsGezamenlijkePositie(pos.Positie) && pos.AlleenAangever && pos.Positie != 91)
            if (const Int32 x = IndPersoon[0][static_cast<std::size_t>(pos.Positie)]; x != 0)
                c["indication " + std::to_string(pos.Positie)] = x;
    for (std::size_t i = 0; i < IndGezamenlijk.T.size(); ++i)
        if (const Int32 x = IndGezamenlijk.T[i]; x != 0) c["indication total " + std::to_string(500 + i)] = x;
    return c;
}

// A figure of a person's or the couple's figures; 0 where it is not among them.
inline long double Waarde(const TCijfers& c, const std::string& k) { return c.count(k) ? c.at(k) : 0; }

// The figures either holds.
inline std::set<std::string> Sleutels(const TCijfers& a, const TCijfers& b) {
    std::set<std::string> s;
    for (const auto& [k, x] : a) s.insert(k);
    for (const auto& [k, x] : b) s.insert(k);
    return s;
}

// The indication's splits: each person's part of a joint item divided by a percentage (the parts of 502, 511 and
// 514 are worked out, not divided), and the own home's forfait and interest divided by the filer's share of the
// home (positions 40 and 36). The filer's part is truncated and the partner has the rest, so after a swap a part
// can be 1 euro off: 1000 at 45 % gives the filer 450 and the partner 550, and at 55 % after the swap each person
// the same; 1001 gives 450 and 551, and after the swap the new filer 550 and the new partner 451.
inline bool IsIndicatiedeel(const std::string& k) {
    static const std::set<std::string> Delen = [] {
        std::set<std::string> d{"indication 36", "indication 40"};
        for (int i : {500, 501, 503, 504, 505, 506, 507, 509, 510, 512, 515})
            d.insert("indication part " + std::to_string(i));
        return d;
    }();
    return Delen.count(k) != 0;
}

// How far a swap may move the indication's other figures: as many euros as it moved one person's splits (the other
// person's moved as many the other way), 1 at least. The figures worked out of the parts add them up (the
// deductions, the income, the threshold income) or take less than a euro of each euro (tax and premiums, the
// limitation of the deductions, box 2 and 3, the credits and their phase-out, the allowance), and the roundings on
// the way have not taken any of them further over these couples.
inline long double IndicatieMarge(const std::array<TCijfers, 2>& Voor, const std::array<TCijfers, 2>& Na) {
    long double marge = 1;
    for (std::size_t p = 0; p <= 1; ++p) {
        long double euros = 0;
        for (const std::string& k : Sleutels(Voor[p], Na[1 - p]))
            if (IsIndicatiedeel(k)) {
                const long double d = Waarde(Voor[p], k) - Waarde(Na[1 - p], k);
                euros += d < 0 ? -d : d;
            }
        marge = std::max(marge, euros);
    }
    return marge;
}

// Each figure that differs by more than 1 euro (an indication's figure other than a split by more than
// Indicatiemarge), named.
inline std::vector<std::string> Verschillen(const TCijfers& a, const TCijfers& b, long double Indicatiemarge) {
    std::vector<std::string> uit;
    for (const std::string& k : Sleutels(a, b)) {
        const long double x = Waarde(a, k), y = Waarde(b, k);
        const long double marge = k.starts_with("indication") && !IsIndicatiedeel(k) ? Indicatiemarge : 1;
        if (x - y > marge || y - x > marge)
            uit.push_back(k + ": " + std::to_string(static_cast<long long>(x)) + " then " +
                          std::to_string(static_cast<long long>(y)));
    }
    return uit;
}

}  // namespace wisselcijfers
