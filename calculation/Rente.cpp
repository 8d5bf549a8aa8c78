/*
 * Computes simple interest over a span of dates by cutting it along consecutive rate periods and
 * adding up the interest of each. InitRenteTabel has to come before the inputs are set, because it
 * loads the rates and also empties the dates and the amount. BerekenRente turns the dates into
 * 30/360 day numbers, takes the days each row shares with the span, and works out the interest per
 * row from those days. Begin and end dates are rounded differently, so each has its own day-number
 * function.
 */
#include "calculation/Rente.h"

#include <algorithm>
#include <cmath>

#include "platform/rt/Checked.h"
#include "platform/rt/NumFormat.h"

namespace Rente {

std::array<TRentePeriode, AantalRentePeriodes> RentePeriodes;
std::array<long double, AantalRentePeriodes> RenteDagen;
std::array<long double, AantalRentePeriodes> RenteBedragen;
rt::AnsiString BeginDatum;
rt::AnsiString EindDatum;
long double Bedrag = 0;
long double RenteTotaal = 0;
long double RenteTot2008 = 0;

namespace {

struct Tarief {
    const char* van;
    const char* tot;
    long double percentage;
};

// The rows follow one another without a gap or an overlap, so no day is missed or counted twice.
// Their position matters as well: LaatsteRijTot2008 is a row number, and a row inserted before it
// would shift the partial total.
constexpr Tarief Tarieven[] = {
    {"01041987", "31121989", 8.0L},    {"01011990", "30061990", 10.0L},   {"01071990", "31121991", 11.0L},
    {"01011992", "30091992", 12.0L},   {"01101992", "31121992", 7.9L},    {"01011993", "31031993", 7.1L},
    {"01041993", "30061993", 6.65L},   {"01071993", "30091993", 6.45L},   {"01101993", "31121993", 5.55L},
    {"01011994", "31031994", 5.15L},   {"01041994", "30061994", 4.9L},    {"01071994", "30091994", 5.25L},
    {"01101994", "30061995", 5.0L},    {"01071995", "30091995", 4.5L},    {"01101995", "31121995", 4.25L},
    {"01011996", "31031996", 4.0L},    {"01041996", "30061996", 3.25L},   {"01071996", "30061997", 2.5L},
    {"01071997", "31121997", 3.0L},    {"01011998", "30061999", 3.25L},   {"01071999", "31032000", 2.75L},
    {"01042000", "30062000", 3.25L},   {"01072000", "30092000", 4.0L},    {"01102000", "31122000", 4.5L},
    {"01012001", "31032001", 4.7L},    {"01042001", "30062001", 4.1L},    {"01072001", "30092001", 4.45L},
    {"01102001", "31122001", 4.2L},    {"01012002", "31032002", 3.45L},   {"01042002", "31032003", 3.25L},
    {"01042003", "30062003", 3.1L},    {"01072003", "30092003", 2.5L},    {"01102003", "31122003", 2.0L},
    {"01012004", "31122004", 3.5L},    {"01012005", "31122005", 5.0L},    {"01012006", "31032006", 3.5L},
    {"01042006", "30062006", 3.75L},   {"01072006", "30092006", 4.0L},    {"01102006", "31122006", 4.25L},
    {"01012007", "31032007", 4.7L},    {"01042007", "30062007", 5.0L},    {"01072007", "30092007", 5.25L},
    {"01102007", "31122007", 5.4L},    {"01012008", "31032008", 5.3L},    {"01042008", "30062008", 4.75L},
    {"01072008", "30092008", 5.15L},   {"01102008", "31122008", 5.45L},   {"01012009", "31032009", 4.9L},
    {"01042009", "30062009", 3.5L},    {"01072009", "30092009", 2.75L},   {"01102009", "30062011", 2.5L},
    {"01072011", "30092011", 2.75L},   {"01102011", "31122011", 3.0L},    {"01012012", "31032012", 2.85L},
    {"01042012", "30062012", 2.3L},    {"01072012", "30092012", 2.5L},    {"01102012", "31122012", 2.25L},
    {"01012013", "31032014", 3.0L},    {"01042014", "31122025", 4.0L},
};
// Guards the row count that LaatsteRijTot2008 and the size of RentePeriodes build on; the table
// may not outgrow that array.
static_assert(std::size(Tarieven) == 59);

// The texts are at most 40 characters, as the fields that hold them.
constexpr size_t MaxDatumLengte = 40;

// A field of the date read as a number; text that is not a number counts as 0.
int LeesGetal(std::string_view s) {
    rt::Int32 v = 0;
    return rt::num::parseInt32(s, v) == 0 ? v : 0;
}

struct DagMaandJaar {
    int dag, maand, jaar;
};

// Missing parts become 0 instead of failing: "0104" gives day 1, month 4, year 0. The position
// test is needed because substr throws when it starts past the end.
DagMaandJaar Splits(std::string_view datum) {
    datum = datum.substr(0, 8);
    auto deel = [&](size_t pos, size_t len) {
        return pos < datum.size() ? LeesGetal(datum.substr(pos, len)) : 0;
    };
    return {deel(0, 2), deel(2, 2), deel(4, 4)};
}

// Counts 360 days a year and 30 a month. 1 April 2014 gives 34 * 360 + 3 * 30 + 1 = 12331. A
// missing month counts as January and years before 1980 count as 1980.
int Dagnummer(DagMaandJaar d) {
    if (d.maand == 0) d.maand = 1;
    const int jaren = std::max(d.jaar - 1980, 0);
    return rt::checked::add(rt::checked::add(rt::checked::mul(jaren, 360), rt::checked::mul(d.maand - 1, 30)),
                            d.dag);
}

}  // namespace

void InitRenteTabel() {
    for (auto& r : RentePeriodes) r = TRentePeriode{};
    RenteDagen.fill(0);
    RenteBedragen.fill(0);
    BeginDatum.clear();
    EindDatum.clear();
    Bedrag = 0;
    RenteTotaal = 0;
    RenteTot2008 = 0;
    for (size_t i = 0; i < std::size(Tarieven); ++i)
        RentePeriodes[i] = {Tarieven[i].van, Tarieven[i].tot, Tarieven[i].percentage};
}

// Moves a begin date that 30-day months lack forward to the first of the next month. 31 December
// 2013 becomes 33 * 360 + 12 * 30 + 1 = 12241, the same as 1 January 2014. The value for an empty
// text lies past the end of the last rate row, 16560, so no days result.
int DagnummerBegin(std::string_view datum) {
    if (datum.empty()) return 30000;
    DagMaandJaar d = Splits(datum.substr(0, MaxDatumLengte));
    if (d.dag == 29 && d.maand == 2) {
        d.dag = 1;
        d.maand = 3;
    }
    if (d.dag == 31) {  // December gives month 13, which counts on into the next year
        d.dag = 1;
        d.maand += 1;
    }
    return std::max(Dagnummer(d), 0);
}

// Moves an end date back instead of forward: 29 February becomes the 28th and the 31st becomes the
// 30th.
int DagnummerEinde(std::string_view datum) {
    if (datum.empty()) return 0;
    DagMaandJaar d = Splits(datum.substr(0, MaxDatumLengte));
    if (d.dag == 29 && d.maand == 2) d.dag = 28;
    if (d.dag == 31) d.dag = 30;
    return Dagnummer(d);
}

void BerekenRente() {
    RenteDagen.fill(0);
    RenteBedragen.fill(0);
    const int s = std::max(DagnummerBegin(BeginDatum), 0);
    const int e = DagnummerEinde(EindDatum);
    if (s > e) return;

    for (int k = 0; k < AantalRentePeriodes; ++k) {
        const auto& rij = RentePeriodes[k];
        if (rij.Van.empty() || rij.Tot.empty()) continue;
        // Overlap of the span with the row, both ends included, hence the day added below. From 1
        // January to 30 June 2014, row 57 gives 12330 - 12241 = 89, so 90 days, and row 58 gives
        // 12420 - 12331 = 89, also 90.
        const int d = std::min(e, DagnummerEinde(rij.Tot)) - std::max(s, DagnummerBegin(rij.Van));
        RenteDagen[k] = d >= 0 ? d + 1 : 0;
    }
    // An end date on the 31st counts one day more, in the last row that has days.
    if (EindDatum.substr(0, 2) == "31") {
        // DagnummerEinde has counted the 31st as the 30th, so the day is put back here: 1 to 31
        // January 2014 becomes 31 days instead of 30. If no row has days, nothing is added.
        for (int k = AantalRentePeriodes - 1; k >= 0; --k)
            if (RenteDagen[k] > 0) {
                RenteDagen[k] += 1;
                break;
            }
    }
    RenteTotaal = 0;
    RenteTot2008 = 0;
    // Days times percentage times euros over 360 is already an amount in cents, so the division by
    // 100 comes after the cut. The small addition keeps a whole cent from being lost when the
    // floating-point result falls just under it. For 1000 euros, 90 days at 3 % give 750 cents, or
    // 7.50, and 90 days at 4 % give 10.00.
    for (int k = 0; k < AantalRentePeriodes; ++k) {
        // Whole cents, cut toward zero.
        RenteBedragen[k] =
            std::trunc(RenteDagen[k] * RentePeriodes[k].Percentage * Bedrag / 360 + 0.0001L) / 100;
        RenteTotaal += RenteBedragen[k];
        if (k <= LaatsteRijTot2008) RenteTot2008 += RenteBedragen[k];
    }
}

}  // namespace Rente
