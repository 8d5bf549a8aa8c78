#include "returns/MigNaamTabellen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/VitUtils.h"

namespace {

// SHA-256 of a text, as hex: the check sums of the name lists are given that way.
std::string migSha256(const std::string& tekst) {
    static const std::uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                          0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string m = tekst;
    const std::uint64_t bits = static_cast<std::uint64_t>(tekst.size()) * 8;
    m += static_cast<char>(0x80);
    while (m.size() % 64 != 56) m += '\0';
    for (int i = 7; i >= 0; --i) m += static_cast<char>((bits >> (8 * i)) & 0xff);
    auto rot = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (size_t blok = 0; blok < m.size(); blok += 64) {
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i)
            w[i] = static_cast<std::uint32_t>(static_cast<unsigned char>(m[blok + 4 * i])) << 24 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(m[blok + 4 * i + 1])) << 16 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(m[blok + 4 * i + 2])) << 8 |
                   static_cast<std::uint32_t>(static_cast<unsigned char>(m[blok + 4 * i + 3]));
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rot(w[i - 15], 7) ^ rot(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rot(w[i - 2], 17) ^ rot(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t t1 = hh + (rot(e, 6) ^ rot(e, 11) ^ rot(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const std::uint32_t t2 = (rot(a, 2) ^ rot(a, 13) ^ rot(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g; g = f; f = e; e = d + t1; d = c; c = b; b = a; a = t1 + t2;
        }
        h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
    }
    std::string hex;
    for (std::uint32_t x : h) {
        char buf[9];
        std::snprintf(buf, sizeof buf, "%08x", x);
        hex += buf;
    }
    return hex;
}

std::string migTabelTekst(const TMigNaamTabel& t) {
    std::string s;
    for (int i = t.Eerste(); i <= t.Laatste(); ++i) s += std::to_string(i) + "\t" + t[i] + "\n";
    return s;
}

class MigNaamTabellenTest : public ::testing::Test {
protected:
    void SetUp() override { MigNaamTabellenVullen(); }
};

TEST_F(MigNaamTabellenTest, TheHashHelperIsStandardSha256) {
    EXPECT_EQ(migSha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(migSha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(MigNaamTabellenTest, EveryTableHoldsItsListedAndDefaultNames) {
    struct Geval {
        const TMigNaamTabel* tabel;
        int eerste, laatste;
        const char* hashBegin;
    };
    const Geval gevallen[] = {
        {&MigPersoonsblokNamen, 6001, 6800, "057babae3a3e040e"}, {&MigTekstNamen, 10001, 10200, "b7b29372e445189c"},
        {&MigAntwoordNamen, 11001, 11050, "c4ead8f6854602cd"},   {&MigCodeNamen, 12001, 12125, "caff81a429ed1183"},
        {&MigWbTekstNamen, 16001, 16060, "ed0461269468520c"},    {&MigBtwNamen, 501, 560, "6f188b770128a0b9"},
        {&MigWereldInkomenNamen, 101, 170, "1f3b21358d6fe0a7"},
    };
    std::string alles;
    int regels = 0;
    for (const Geval& g : gevallen) {
        EXPECT_EQ(g.tabel->Eerste(), g.eerste);
        EXPECT_EQ(g.tabel->Laatste(), g.laatste);
        const std::string t = migTabelTekst(*g.tabel);
        EXPECT_EQ(migSha256(t).substr(0, 16), g.hashBegin) << g.eerste;
        alles += t;
        regels += g.laatste - g.eerste + 1;
    }
    EXPECT_EQ(regels, 1365);
    EXPECT_EQ(migSha256(alles), "5c5001c5036c42fc9a9d0e134e7ee6943d5ac32742f12e07d7794f6fb3a7fd96");
}

TEST_F(MigNaamTabellenTest, NamedAndDefaultItems) {
    EXPECT_EQ(MigPersoonsblokNamen[6005], "xbedrag06005");
    EXPECT_EQ(MigPersoonsblokNamen[6001], "b_econWaarde1");
    EXPECT_EQ(MigPersoonsblokNamen[6800], "TOT_bedrag");
    EXPECT_EQ(MigTekstNamen[10032], "Huurt_Jnkind1");
    EXPECT_EQ(MigAntwoordNamen[11050], "J_GereedVoorVerzending");
    EXPECT_EQ(MigWbTekstNamen[16015], "wbBtw3");
    EXPECT_EQ(MigBtwNamen[501], "xwbBtw00501");
    EXPECT_EQ(MigWereldInkomenNamen[170], "xWereldInk00170");
    EXPECT_THROW(MigBtwNamen[500], EVitFouten);
    EXPECT_EQ(AnsiString(MigPersoonBlokken[0]), "Aang");
    EXPECT_EQ(AnsiString(MigPersoonBlokken[1]), "Echt");
}

TEST_F(MigNaamTabellenTest, AssetNamesAndTheFilledEmptyEntry) {
    // The 34 listed entries, index order, before any entry is filled.
    std::string s;
    int n = 0;
    for (int i = 0; i < MigWbActivaAantal; ++i)
        if (!MigWbActivaNamen()[static_cast<size_t>(i)].empty() && MigWbActivaNamen()[static_cast<size_t>(i)].substr(0, 9) != "Wb_NomAr_") {
            s += std::to_string(i) + "\t" + MigWbActivaNamen()[static_cast<size_t>(i)] + "\n";
            ++n;
        }
    EXPECT_EQ(n, 34);
    EXPECT_EQ(migSha256(s), "aa17449a9b97bc10ad2ee73ed9c517c0cf2e8c6975e56410016c50961e79298b");
    EXPECT_EQ(MigWbActivaNaam(9), "Wb_NomAr_9");
    EXPECT_EQ(MigWbActivaNamen()[9], "Wb_NomAr_9");  // stays filled
    EXPECT_EQ(MigWbActivaNaam(81), "StTotaal");
    EXPECT_THROW(MigWbActivaNaam(101), EVitFouten);
}

}  // namespace
