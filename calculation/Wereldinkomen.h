#pragma once
// Per person: the world income is to be specified, and the specification then ends with the total
// income line. No screen of this edition stores the answer that sets it, so it stays off until one does;
// the printed return form reads it.
#include <array>

inline std::array<bool, 2> WereldinkomenSpecificeren{};
