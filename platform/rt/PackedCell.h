#pragma once
// The cell of a go-to-cell message, packed into one 64-bit message parameter: column in bits 0-15, data row
// in bits 16-31, item number in bits 32-47, each read back unsigned. A card box has a row per card (up to
// 1600), so a byte per coordinate is not enough; every sender and reader goes through these.
#include <cstdint>

namespace rt {

static_assert(sizeof(std::intptr_t) >= 8, "the packed cell needs a 64-bit message parameter");

constexpr std::intptr_t packCell(int column, int row, int item) {
    return static_cast<std::intptr_t>((static_cast<std::uint64_t>(static_cast<std::uint16_t>(column))) |
                                      (static_cast<std::uint64_t>(static_cast<std::uint16_t>(row)) << 16) |
                                      (static_cast<std::uint64_t>(static_cast<std::uint16_t>(item)) << 32));
}
constexpr int cellColumn(std::intptr_t l) { return static_cast<int>(static_cast<std::uint64_t>(l) & 0xFFFF); }
constexpr int cellRow(std::intptr_t l) { return static_cast<int>(static_cast<std::uint64_t>(l) >> 16 & 0xFFFF); }
constexpr int cellItem(std::intptr_t l) { return static_cast<int>(static_cast<std::uint64_t>(l) >> 32 & 0xFFFF); }

}  // namespace rt
