#pragma once
// Short access for the per-person steps: P(p, n) the person's block item, Kt(p, n) the card total of
// the person's own row, Code(p, n) and Tekst(p, n) the person's codes and texts, V(p, n) the value
// item of the person's entity in variant 0. Card-total rows: 0 filer, 1 partner, 2 and 3 their foreign
// periods, 4 and 5 their Dutch periods, 6 and 7 the result rows. The person number is checked once:
// by the person tables themselves, or by Pers where a table holds more than the two persons.
#include "calculation/Rekenstaat.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace persoonshulp {

inline Int32& P(int p, int n) { return PersoonsItem(p, n); }
inline Int32& Kt(int p, int n) { return TotaalItem(Pers(p), n); }
inline Int32& KBuitenland(int p, int n) { return TotaalItem(2 + Pers(p), n); }
inline Int32& KNederland(int p, int n) { return TotaalItem(4 + Pers(p), n); }
inline Int32& KResultaat(int p, int n) { return TotaalItem(6 + Pers(p), n); }
inline AnsiString& Code(int p, int n) { return PersoonsCode(p, n); }
inline bool IsCode(int p, int n, std::string_view c) { return PersoonsCode(p, n) == c; }
inline AnsiString& Tekst(int p, int n) { return PersoonsTekst(p, n); }
inline Int32& V(int p, int n) { return T(0, Pers(p), n); }

}  // namespace persoonshulp
