#pragma once
// The border style of the class library's controls, shared by the grids and the check list.
#include <cstdint>

enum TBorderStyle : std::uint8_t { bsNone, bsSingle };
