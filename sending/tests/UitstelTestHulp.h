#pragma once
// Registers for the tests of the deferment register and its link, made byte by byte with their own writer
// (not the program's), and the BSNs that pass the eleven test. The peer program uses the same.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace uitsteltest {

inline constexpr int RecordGrootte = 43025;
inline constexpr int BsnOffset = 1935;
inline constexpr int AchternaamOffset = 129;
inline constexpr int StraatOffset = 786;
inline constexpr int GeboortedatumOffset = 1926;
inline constexpr int GeslachtOffset = 1945;

// The k-th (0-based) nine-digit number from 100000000 on that passes the eleven test: the weights 9..2 on
// the first eight digits minus the last digit is a multiple of 11.
inline std::string GeldigeBsn(int k) {
    for (long long n = 10000000;; ++n) {
        const std::string Acht = std::to_string(n);
        int Som = 0;
        for (int i = 0; i < 8; ++i) Som += (9 - i) * (Acht[static_cast<size_t>(i)] - '0');
        const int Laatste = Som % 11;
        if (Laatste == 10) continue;
        if (k-- == 0) return Acht + static_cast<char>('0' + Laatste);
    }
}

// Byte i of record r: a pattern that differs per record and per position, so that a byte moved or lost shows.
inline uint8_t Patroon(int r, int i) { return static_cast<uint8_t>((i * 7 + r * 13 + 1) & 0xff); }

inline void ZetTekstveld(std::vector<uint8_t>& Rec, int Offset, const std::string& Tekst) {
    Rec[static_cast<size_t>(Offset)] = static_cast<uint8_t>(Tekst.size());
    for (size_t i = 0; i < Tekst.size(); ++i) Rec[static_cast<size_t>(Offset) + 1 + i] = static_cast<uint8_t>(Tekst[i]);
}

// Record r (0-based): patterned bytes, BSN GeldigeBsn(r), name "K. Klant<r>".
inline std::vector<uint8_t> PeerRecord(int r) {
    std::vector<uint8_t> Rec(RecordGrootte);
    for (int i = 0; i < RecordGrootte; ++i) Rec[static_cast<size_t>(i)] = Patroon(r, i);
    ZetTekstveld(Rec, BsnOffset, GeldigeBsn(r));
    ZetTekstveld(Rec, AchternaamOffset, "Klant" + std::to_string(r));
    ZetTekstveld(Rec, 21, "K.");  // Voorletters
    ZetTekstveld(Rec, 108, "");   // Tussenvoegsels
    return Rec;
}

// A client's record as the sibling program keeps it: the fields named, every other byte zero (its texts
// empty).
inline std::vector<uint8_t> KlantRecord(const std::string& Bsn, const std::string& Achternaam,
                                        const std::string& Straat, const std::string& Geboren,
                                        const std::string& Geslacht) {
    std::vector<uint8_t> Rec(RecordGrootte);
    ZetTekstveld(Rec, BsnOffset, Bsn);
    ZetTekstveld(Rec, AchternaamOffset, Achternaam);
    ZetTekstveld(Rec, StraatOffset, Straat);
    ZetTekstveld(Rec, GeboortedatumOffset, Geboren);
    ZetTekstveld(Rec, GeslachtOffset, Geslacht);
    return Rec;
}

inline bool SchrijfRegister(const std::string& Pad, const std::vector<std::vector<uint8_t>>& Records) {
    std::FILE* F = std::fopen(Pad.c_str(), "wb");
    if (!F) return false;
    bool Goed = true;
    for (const auto& R : Records) Goed = Goed && std::fwrite(R.data(), 1, R.size(), F) == R.size();
    return std::fclose(F) == 0 && Goed;
}

inline std::vector<uint8_t> LeesRecord(const std::string& Pad, int RecordNr) {
    std::vector<uint8_t> Rec(RecordGrootte);
    std::FILE* F = std::fopen(Pad.c_str(), "rb");
    if (!F) return {};
    std::fseek(F, static_cast<long>(RecordNr - 1) * RecordGrootte, SEEK_SET);
    const size_t N = std::fread(Rec.data(), 1, Rec.size(), F);
    std::fclose(F);
    if (N != Rec.size()) return {};
    return Rec;
}

inline int32_t Int32Op(const std::vector<uint8_t>& Rec, int Offset) {
    uint32_t V = 0;
    for (int i = 3; i >= 0; --i) V = (V << 8) | Rec[static_cast<size_t>(Offset + i)];
    return static_cast<int32_t>(V);
}

inline std::string TekstOp(const std::vector<uint8_t>& Rec, int Offset) {
    const int N = Rec[static_cast<size_t>(Offset)];
    return std::string(Rec.begin() + Offset + 1, Rec.begin() + Offset + 1 + N);
}

}  // namespace uitsteltest
