#pragma once
// Golden bytes of the sending program's files, typed by hand from the record layout (offset: field), so that
// they check the program's reader and writer from outside. The processed "IB 2020" record is the one the
// tests of the sending program's stand-in reuse.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qtrgolden {

inline constexpr int RecordGrootte = 753;

// Hex digits (blanks ignored) to bytes.
inline std::string UitHex(const std::string& Hex) {
    std::string B, Paar;
    for (char C : Hex) {
        if (C == ' ') continue;
        Paar += C;
        if (Paar.size() == 2) {
            B += static_cast<char>(std::stoi(Paar, nullptr, 16));
            Paar.clear();
        }
    }
    return B;
}

// A record of zeros with the pieces at their offsets.
inline std::string MaakRecord(const std::vector<std::pair<int, std::string>>& Stukken) {
    std::string R(RecordGrootte, '\0');
    for (const auto& [Offset, Hex] : Stukken) {
        const std::string B = UitHex(Hex);
        R.replace(static_cast<size_t>(Offset), B.size(), B);
    }
    return R;
}

// The filer's BSN of the tests' peer register (its first record).
inline const char* const GoldenBsn = "100000009";

// "IB 2020" processed by the sending program: Status 8, VerwerkDatum "16032021 1102".
inline std::string VerwerktIB2020() {
    return MaakRecord({
        {0, "09 4B 2E 20 4B 6C 61 6E 74 30"},           // Naam "K. Klant0"
        {41, "06 4B 6C 61 6E 74 30"},                    // Achternaam "Klant0"
        {82, "09 31 30 30 30 30 30 30 30 39"},           // FiNummer "100000009"
        {92, "0A 4B 6C 61 6E 74 30 2E 7A 32 30"},        // Bestandsnaam "Klant0.z20"
        {262, "08 31 36 30 33 32 30 32 31"},             // StatusDatum "16032021"
        {271, "04 31 31 30 32"},                         // StatusTijd "1102"
        {276, "08"},                                     // Status 8
        {277, "03 00 00 00"},                            // Runnummer 3
        {541, "C0 00 00 00"},                            // ProgramID 192
        {545, "09 31 30 30 30 30 30 30 30 39"},          // BelastingNummer "100000009"
        {568, "04 30 39 33 30"},                         // AanmaakTijd "0930"
        {575, "E4 07 00 00"},                            // Jaar 2020
        {579, "28 00 00 00"},                            // Periode 40
        {583, "01 00 00 00"},                            // NummerVorm 1
        {603, "08 30 31 30 33 32 30 32 31"},             // AanmaakDatum "01032021"
        {659, "0F 31 30 30 30 30 30 30 30 39 49 30 33 2D 32 30"},  // BerichtID "100000009I03-20"
        {687, "01 64"},                                  // VerzendMedium "d"
        {697, "0D 31 36 30 33 32 30 32 31 20 31 31 30 32"},  // VerwerkDatum "16032021 1102"
    });
}

// Free lock after 42 writes, and the same lock held.
inline std::string LockVrij42() { return UitHex("00 2A 00 00 00"); }
inline std::string LockBezet42() { return UitHex("01 2A 00 00 00"); }

}  // namespace qtrgolden
