/*
 * Solves for the x at which a function reaches a target, by testing both ends and then repeatedly
 * keeping the half interval whose end values enclose the target.
 */
#include "tools/Itera.h"

#include <cmath>

bool IsOmsloten(long double A, long double T, long double B) { return (A <= T && T <= B) || (B <= T && T <= A); }

long double Bisect(const TIteraFunctie& F, bool& OK, long double Target, long double X1, long double X2,
                   long double TolX, long double TolY) {
    OK = true;
    long double f1 = F(X1);
    if (std::fabs(f1 - Target) <= TolY) return X1;
    const long double f2 = F(X2);
    if (std::fabs(f2 - Target) <= TolY) return X2;
    if (!IsOmsloten(f2, Target, f1)) {
        OK = false;
        return 0;
    }
    do {
        const long double m = (X1 + X2) / 2;
        const long double fm = F(m);
        if (std::fabs(fm - Target) <= TolY) return m;
        // f1 must stay the value at X1, so it moves along with X1; F(X2) is not needed again.
        if (IsOmsloten(f1, Target, fm)) {
            X2 = m;
        } else {
            X1 = m;
            f1 = fm;
        }
    } while (std::fabs(X1 - X2) > TolX);
    return (X1 + X2) / 2;
}
