#pragma once
// The totals that the calculation of the annual accounts leaves in the current enterprise's posts, for the
// tests that enter an enterprise without that calculation (their annual-accounts hook computes nothing):
// a balance sheet of the capital alone, without fiscal reserves, and a profit of revenue alone. Header
// only: the tests of the calculation, the message and the documents use it.
#include "returndata/Jaarstukken.h"

namespace jaarstuktotalen {

// Assets (post 21020), liabilities (21021), the capital (21035) and the capital without the fiscal
// reserves (21033), each Eind at the end and Begin at the start of the year; the revenue (21012), the
// result of the ordinary business (21105) and the profit balance (21022) of the year, each Winst.
inline void ZetVermogenEnWinst(rt::Int32 Eind, rt::Int32 Begin, rt::Int32 Winst) {
    for (int post : {21020, 21021, 21033, 21035}) {
        Post(post, 3) = Eind;
        Post(post, 6) = Begin;
    }
    for (int post : {21012, 21105, 21022}) Post(post, 3) = Winst;
}

}  // namespace jaarstuktotalen
