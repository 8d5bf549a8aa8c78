#pragma once
// Field-by-field encoding of binary records: little-endian integers, reals, and short strings
// (a length byte plus N characters, zero-filled beyond the length so files are deterministic).
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rt::bytes {

// On a little-endian processor the bytes are the value's own: one load or store, where the byte loop
// is not always merged into one by the compiler (a record's fields are read on every recalculation).
inline constexpr bool nativeIsLittleEndian = std::endian::native == std::endian::little;

inline void put8(uint8_t* p, uint8_t v) { p[0] = v; }
inline void put16(uint8_t* p, uint16_t v) {
    if constexpr (nativeIsLittleEndian) {
        std::memcpy(p, &v, 2);
    } else {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
}
inline void put32(uint8_t* p, uint32_t v) {
    if constexpr (nativeIsLittleEndian)
        std::memcpy(p, &v, 4);
    else
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void put64(uint8_t* p, uint64_t v) {
    if constexpr (nativeIsLittleEndian)
        std::memcpy(p, &v, 8);
    else
        for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void putI16(uint8_t* p, int16_t v) { put16(p, static_cast<uint16_t>(v)); }
inline void putI32(uint8_t* p, int32_t v) { put32(p, static_cast<uint32_t>(v)); }
inline void putI64(uint8_t* p, int64_t v) { put64(p, static_cast<uint64_t>(v)); }

inline uint8_t get8(const uint8_t* p) { return p[0]; }
inline uint16_t get16(const uint8_t* p) {
    if constexpr (nativeIsLittleEndian) {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
    }
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t get32(const uint8_t* p) {
    uint32_t v = 0;
    if constexpr (nativeIsLittleEndian) {
        std::memcpy(&v, p, 4);
        return v;
    }
    for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
inline uint64_t get64(const uint8_t* p) {
    uint64_t v = 0;
    if constexpr (nativeIsLittleEndian) {
        std::memcpy(&v, p, 8);
        return v;
    }
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
inline int16_t getI16(const uint8_t* p) { return static_cast<int16_t>(get16(p)); }
inline int32_t getI32(const uint8_t* p) { return static_cast<int32_t>(get32(p)); }
inline int64_t getI64(const uint8_t* p) { return static_cast<int64_t>(get64(p)); }

// IEEE double, 8 bytes.
void putDouble(uint8_t* p, double v);
double getDouble(const uint8_t* p);
// x87 80-bit extended, 10 bytes (64-bit mantissa with explicit integer bit, 15-bit exponent, sign),
// encoded portably so the files are the same on any processor.
void putExtended(uint8_t* p, long double v);
long double getExtended(const uint8_t* p);

// Short string of capacity N: byte 0 is the length, bytes 1..N the characters, zero beyond the length.
// A text longer than N is cut to N.
// In line, as the integers are: the records' texts are written on every recalculation, mostly with a
// capacity the compiler knows.
inline void putShortString(uint8_t* p, size_t capacity, std::string_view s) {
    const size_t n = s.size() < capacity ? s.size() : capacity;
    p[0] = static_cast<uint8_t>(n > 255 ? 255 : n);
    std::memset(p + 1, 0, capacity);
    std::memcpy(p + 1, s.data(), p[0]);
}
// A length byte above the capacity (a hostile or damaged file) is clamped to the capacity.
std::string getShortString(const uint8_t* p, size_t capacity);
// The short string left as a get and a put of its own text would leave it (the length clamped to the
// capacity, zero beyond the text), in place; returns the text, valid as long as the bytes are. For a
// record read and written back on every recalculation, without copying its texts out.
inline std::string_view tidyShortString(uint8_t* p, size_t capacity) {
    const size_t n = p[0] < capacity ? p[0] : capacity;
    p[0] = static_cast<uint8_t>(n);
    std::memset(p + 1 + n, 0, capacity - n);
    return {reinterpret_cast<const char*>(p + 1), n};
}

// Fixed character field without a length byte (zero- or blank-padded by the caller's choice).
void putChars(uint8_t* p, size_t size, std::string_view s, char pad = '\0');
std::string getChars(const uint8_t* p, size_t size);

}  // namespace rt::bytes
