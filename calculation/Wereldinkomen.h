#pragma once
// Per person: the world income is to be specified, and the specification then ends with the total
// income line. Set by the qualifying test for a person of the C or M form who does not claim to qualify
// but gave world income on the "Wereld/PH" pages; the printed return form and the return message both
// read it, so that the one specifies what the other sends.
#include <array>

#include "returndata/Persoonsrecords.h"

inline std::array<bool, 2> WereldinkomenSpecificeren{};
PERSOONSRECORD(Persoon, WereldinkomenSpecificeren);
