#pragma once
// SHA-256 (FIPS 180-4) of a byte string: what tells a file from one changed since it was written.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

std::array<uint8_t, 32> sha256(std::string_view bytes);
// The digest as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace rt
