/*
 * Computes the SHA-256 digest of a byte text held whole in memory, as 32 raw bytes or as
 * lower-case hex. sha256() feeds each full 64-byte block to blok(), which folds it into the
 * eight-word state h, then pads the remainder into one or two final blocks. Blocks must go in
 * order, because each starts from the state the one before left. No state outlives a call.
 */
#include "platform/rt/Sha256.h"

#include <cstring>

namespace rt {

namespace {

constexpr uint32_t kRonde[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must lie in 1 to 31, since a shift by 32 is undefined for a 32-bit value.
constexpr uint32_t rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Reads exactly 64 bytes at p and updates h in place. The sums rely on unsigned arithmetic
// wrapping at 32 bits.
void blok(uint32_t (&h)[8], const uint8_t* p) {
    uint32_t w[64];
    // Building the words by shifts makes them big-endian on any host and needs no alignment of p.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t{p[4 * i]} << 24 | uint32_t{p[4 * i + 1]} << 16 | uint32_t{p[4 * i + 2]} << 8 | p[4 * i + 3];
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], k = h[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t t1 = k + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRonde[i] + w[i];
        const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
        // The words move down one place from the last to the first, so each is copied before it is
        // overwritten; t1 and t2 were taken from the old values.
        k = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
    h[4] += e;
    h[5] += f;
    h[6] += g;
    h[7] += k;
}

}  // namespace

std::array<uint8_t, 32> sha256(std::string_view bytes) {
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const size_t n = bytes.size();
    size_t i = 0;
    for (; i + 64 <= n; i += 64) blok(h, p + i);
    // The tail, the 0x80 marker and the length in bits, big-endian, in one or two last blocks.
    uint8_t staart[128] = {};
    const size_t rest = n - i;
    // An empty text may have a null data pointer, which memcpy must not be given even for zero
    // bytes.
    if (rest) std::memcpy(staart, p + i, rest);
    staart[rest] = 0x80;
    // The marker takes 1 byte and the length 8: a rest of 55 just fills 64 bytes, while 56 needs a
    // second block.
    const size_t lengte = rest < 56 ? 64 : 128;
    const uint64_t bits = static_cast<uint64_t>(n) * 8;
    // The lowest byte goes last: for a 3-byte text bits is 24, so staart[63] becomes 24 and the
    // seven bytes before it 0.
    for (int j = 0; j < 8; ++j) staart[lengte - 1 - j] = static_cast<uint8_t>(bits >> (8 * j));
    blok(h, staart);
    if (lengte == 128) blok(h, staart + 64);
    std::array<uint8_t, 32> uit{};
    for (int j = 0; j < 8; ++j)
        for (int b = 0; b < 4; ++b) uit[static_cast<size_t>(4 * j + b)] = static_cast<uint8_t>(h[j] >> (24 - 8 * b));
    return uit;
}

std::string sha256Hex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    s.reserve(64);
    for (const uint8_t b : sha256(bytes)) {
        // High half first, with leading zeros kept, so byte 0x0f gives "0f" and the result always
        // has 64 characters.
        s += kHex[b >> 4];
        s += kHex[b & 15];
    }
    return s;
}

}  // namespace rt
