#pragma once
// A general solver by bisection: finds x in [X1, X2] with F(x) within TolY of the target, for a function
// that is monotone on the interval. The interval halves at every step, so the search always ends.
#include <functional>

using TIteraFunctie = std::function<long double(long double)>;

// True when T lies between A and B, both included, in either order.
bool IsOmsloten(long double A, long double T, long double B);

// The x found; OK false (and 0) when the target does not lie between F(X1) and F(X2).
long double Bisect(const TIteraFunctie& F, bool& OK, long double Target, long double X1, long double X2,
                   long double TolX, long double TolY);
