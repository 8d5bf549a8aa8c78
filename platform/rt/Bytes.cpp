/*
 * Stores reals and text fields as raw record bytes and reads them back. Reals are first turned
 * into integer bit patterns, which the put and get helpers for 16 and 64 bits lay out in a fixed
 * byte order. No function here checks the buffer, so the caller must provide room for the whole
 * field.
 */
#include "platform/rt/Bytes.h"

#include <cmath>

namespace rt::bytes {

void putDouble(uint8_t* p, double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    put64(p, bits);
}

double getDouble(const uint8_t* p) {
    const uint64_t bits = get64(p);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

void putExtended(uint8_t* p, long double v) {
    uint16_t signExp = 0;
    uint64_t mant = 0;
    // signbit, unlike a test for v < 0, also keeps the sign of -0.0.
    if (std::signbit(v)) signExp = 0x8000;
    const long double a = std::fabs(v);
    if (std::isnan(a)) {
        signExp |= 0x7FFF;
        mant = 0xC000000000000000ULL;
    } else if (std::isinf(a)) {
        signExp |= 0x7FFF;
        mant = 0x8000000000000000ULL;
    } else if (a != 0) {
        int e = 0;
        long double f = std::frexp(a, &e);  // a = f * 2^e, 0.5 <= f < 1
        // frexp's fraction is half the format's 1.x mantissa, hence e - 1: 1.0 gives f = 0.5, e =
        // 1, biased 16383 and mantissa 2^63.
        int biased = e - 1 + 16383;
        if (biased <= 0) {  // denormal: shift the mantissa right
            f = std::ldexp(f, biased - 1);
            biased = 0;
        }
        mant = static_cast<uint64_t>(std::ldexp(f, 64));
        signExp |= static_cast<uint16_t>(biased);
    }
    put64(p, mant);
    put16(p + 8, signExp);
}

long double getExtended(const uint8_t* p) {
    const uint64_t mant = get64(p);
    const uint16_t signExp = get16(p + 8);
    const bool neg = (signExp & 0x8000) != 0;
    const int exp = signExp & 0x7FFF;
    long double v;
    if (exp == 0x7FFF) {
        // The shift drops the explicit integer bit; only the fraction tells infinity from NaN.
        v = (mant << 1) == 0 ? INFINITY : NAN;
    } else if (exp == 0 && mant == 0) {
        v = 0;
    } else {
        // A denormal is scaled as exponent 1. The 63 undoes the integer reading of the mantissa:
        // 2^63 with exponent 16383 gives 1.0.
        const int e = (exp == 0 ? 1 : exp) - 16383 - 63;
        v = std::ldexp(static_cast<long double>(mant), e);
    }
    return neg ? -v : v;
}

std::string getShortString(const uint8_t* p, size_t capacity) {
    size_t n = p[0];
    if (n > capacity) n = capacity;
    return std::string(reinterpret_cast<const char*>(p + 1), n);
}

void putChars(uint8_t* p, size_t size, std::string_view s, char pad) {
    const size_t n = s.size() < size ? s.size() : size;
    std::memcpy(p, s.data(), n);
    std::memset(p + n, static_cast<unsigned char>(pad), size - n);
}

std::string getChars(const uint8_t* p, size_t size) {
    return std::string(reinterpret_cast<const char*>(p), size);
}

}  // namespace rt::bytes
