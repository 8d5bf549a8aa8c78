#pragma once
// Short names the printing routines share: they name the engine and its amount columns on nearly every
// line. A routine takes the ones it uses (using afdrukhulp::E), so they never hide its own names.
#include "print/AfdrukEngine.h"

namespace afdrukhulp {

inline TAfdrukEngine& E() { return AfdrukEngine(); }
inline int K1() { return AfdrukEngine().BedragKolom1; }
inline int K2() { return AfdrukEngine().BedragKolom2; }
inline int K3() { return AfdrukEngine().BedragKolom3; }
inline int K4() { return AfdrukEngine().BedragKolom4; }

}  // namespace afdrukhulp
