#pragma once
// Per person: the world income is to be specified, and the specification then ends with the total
// income line. Set with the header flags from the answer that 90 % of the income was received abroad
// (code 12026 "1", header flag 16); the printed return form reads it.
#include <array>

inline std::array<bool, 2> WereldinkomenSpecificeren{};
