/*
 * Solves one unknown of a savings plan by running the balance month by month. BerekenSpaaritem
 * copies the whole amounts into the real working fields, picks the formula and rounds a computed
 * amount back. Start capital and duration have their own loops, while deposit and interest are
 * searched for with BerekenEindkapitaal as the trial function. The steps share one TSpaarToestand,
 * so a tried value stays in it until it is overwritten.
 */
#include "tools/Spaarcalc.h"

#include <cmath>

#include "foundation/Getallen.h"
#include "tools/Itera.h"

namespace {

// Growth stops here instead of leaving the range of the reals.
constexpr long double SpaarGroeiGrens = 1e100L;

// A rounded result: shown when it fitted in 32 bits.
TSpaarUitkomst SpaarRondAf(Int32& Veld, long double X) {
    TSpaarUitkomst U;
    Veld = RondAfInt(X);
    U.Getoond = Overloop == 0;
    U.KanNiet = !U.Getoond;
    return U;
}

}  // namespace

TSpaarToestand& Spaartoestand() {
    static TSpaarToestand T;
    return T;
}

long double MaandFactor(long double p) {
    if (p > 0) return std::exp(std::log(1 + p / 100) / 12);
    // At -100 percent this divides by 2 a year instead of taking the logarithm of 0, so the
    // interest search can try its whole range. A rate of 0 gives 1.
    return 1 / std::exp(std::log(1 - p / 100) / 12);
}

long double BerekenEindkapitaal(TSpaarToestand& T) {
    const long double f = MaandFactor(T.Rente);
    long double x = T.Start;
    for (Int32 i = 0; i < T.Looptijd; ++i) {
        // Interest comes before the deposit, so a deposit earns nothing in its own month.
        x = x * f + T.Storting;
        if (std::fabs(x) > SpaarGroeiGrens) break;
    }
    return x;
}

void BerekenBeginkapitaal(TSpaarToestand& T) {
    const long double f = MaandFactor(T.Rente);
    long double x = T.Eind;
    for (Int32 i = 0; i < T.Looptijd; ++i) {
        // Undoes one month in reverse order: deposit off first, then the interest.
        x = (x - T.Storting) / f;
        if (std::fabs(x) > SpaarGroeiGrens) break;
    }
    T.Start = x;
}

void BerekenLooptijd(TSpaarToestand& T, bool& OK) {
    OK = true;
    T.Looptijd = 0;
    long double x = T.Start;
    const long double f = MaandFactor(T.Rente);
    if (T.Storting > 0) {
        // Half a unit of slack absorbs rounding. From 0 to 250 with 100 a month and no interest, x
        // runs 100, 200, 300: 3 months.
        while (T.Eind > x + 0.5L && T.Looptijd < 1000) {
            x = x * f + T.Storting;
            ++T.Looptijd;
        }
    } else if (T.Storting < 0) {
        while (T.Eind < x - 0.5L && T.Looptijd < 1000) {
            x = x * f + T.Storting;
            ++T.Looptijd;
        }
    } else {
        OK = false;
    }
    if (T.Looptijd >= 1000) {
        OK = false;
        T.Looptijd = 0;
    }
}

long double ZetStortingEnBereken(TSpaarToestand& T, long double x) {
    T.Storting = x;
    return BerekenEindkapitaal(T);
}

long double ZetRenteEnBereken(TSpaarToestand& T, long double x) {
    T.Rente = x;
    return BerekenEindkapitaal(T);
}

bool inflatiecorrectie(TSpaarToestand& T) {
    T.EindkapitaalGecorrigeerd = RondAfInt(std::exp(T.Looptijd * std::log(1 / MaandFactor(T.Inflatie))) * T.Eind);
    return Overloop == 0;
}

TSpaarUitkomst BerekenSpaaritem(TSpaarToestand& T) {
    T.Eind = T.Eindkapitaal;
    T.Start = T.Beginkapitaal;
    T.Storting = T.Spaarbedrag;
    TSpaarUitkomst U;
    bool OK = false;
    switch (T.TeBerekenen) {
        case 0:
            BerekenBeginkapitaal(T);
            U = SpaarRondAf(T.Beginkapitaal, T.Start);
            break;
        case 1:
            T.Eind = BerekenEindkapitaal(T);
            U = SpaarRondAf(T.Eindkapitaal, T.Eind);
            break;
        case 2:
            T.Spaarbedrag = 0;
            if (T.Looptijd > 0) {
                T.Storting = Bisect([&T](long double x) { return ZetStortingEnBereken(T, x); }, OK, T.Eind,
                                    -100000.0L, 100000.0L, 0.5L, 0.5L);
                if (OK)
                    U = SpaarRondAf(T.Spaarbedrag, T.Storting);
                else
                    U.KanNiet = true;
            }
            break;
        case 3:
            // In these cases the rate cannot change the end capital, so there is nothing to search
            // for: a single deposit at the month's end earns no interest.
            if (T.Looptijd == 0 || (std::fabs(T.Storting) < 0.4L && std::fabs(T.Start) < 0.4L) ||
                (std::fabs(T.Start) < 0.4L && T.Looptijd == 1)) {
                T.Rente = 0;
                break;
            }
            T.Rente = Bisect([&T](long double x) { return ZetRenteEnBereken(T, x); }, OK, T.Eind, -100.0L, 100.0L,
                             0.05L, 0.5L);
            U.Getoond = OK;
            U.KanNiet = !OK;
            break;
        case 4:
            BerekenLooptijd(T, OK);
            U.Getoond = OK;
            U.KanNiet = !OK;
            break;
        default:
            break;
    }
    // Comes last because it uses the duration and end capital just computed.
    U.CorrectieZichtbaar = inflatiecorrectie(T);
    return U;
}
