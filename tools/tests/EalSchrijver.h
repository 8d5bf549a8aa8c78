#pragma once
// Link files written by hand for the tests, the benchmark and the fuzz seeds: the program itself never
// writes one.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/rt/Bytes.h"

// A link file by hand: every value is a type tag and its data, little-endian.
class TEalSchrijver {
public:
    std::string Bytes;

    TEalSchrijver& Tag(uint8_t T) {
        Bytes += static_cast<char>(T);
        return *this;
    }
    TEalSchrijver& I32(int32_t V) {
        uint8_t B[4];
        rt::bytes::putI32(B, V);
        Bytes.append(reinterpret_cast<const char*>(B), 4);
        return *this;
    }
    // A text with the tag asked: 6 short, 12 long, 18 UTF-16, 20 UTF-8 (the texts here are ASCII or given as UTF-8).
    TEalSchrijver& Tekst(const std::string& T, uint8_t Soort = 6) {
        Tag(Soort);
        switch (Soort) {
            case 6: Bytes += static_cast<char>(T.size()); Bytes += T; break;
            case 12: I32(static_cast<int32_t>(T.size())); Bytes += T; break;
            case 18:
                I32(static_cast<int32_t>(T.size()));
                for (char C : T) {
                    Bytes += C;
                    Bytes += '\0';
                }
                break;
            default: I32(static_cast<int32_t>(T.size())); Bytes += T; break;
        }
        return *this;
    }
    TEalSchrijver& Getal(int32_t V, uint8_t Soort = 4) {
        Tag(Soort);
        if (Soort == 2) Bytes += static_cast<char>(static_cast<int8_t>(V));
        if (Soort == 3) {
            Bytes += static_cast<char>(V & 0xFF);
            Bytes += static_cast<char>((V >> 8) & 0xFF);
        }
        if (Soort == 4) I32(V);
        return *this;
    }

    // The head of a link file up to the program keys.
    TEalSchrijver& Kop(const std::string& DataNaam, const std::string& Prefix, const std::string& Editie = "2021",
                       int32_t Kleur = 255) {
        Tekst("EAL2").Tekst(Editie);
        Tag(17);
        Bytes.append(8, '\0');
        Tekst(DataNaam).Tekst("Almanak " + DataNaam).Tekst("").Tekst(Prefix).Tekst("").Tekst("").Tekst("");
        return Getal(Kleur).Getal(0).Getal(0);
    }
    TEalSchrijver& Link(const std::string& Sleutel, const std::string& NaamDeel, const std::vector<std::string>& Onderwerpen,
                        const std::string& Zoektekst = "zoek", const std::string& Kvn = "kvn") {
        Tag(9).Tekst(Sleutel).Tekst("toelichting").Tekst(NaamDeel).Tekst(Zoektekst).Tekst(Kvn);
        Getal(static_cast<int32_t>(Onderwerpen.size()));
        for (const std::string& O : Onderwerpen) Tekst(O);
        return *this;
    }
};

// A good link file: one program key, the given links.
inline std::string LinkBestand(const std::string& DataNaam, const std::string& Prefix,
                        const std::vector<std::pair<std::string, std::string>>& Links) {
    TEalSchrijver S;
    S.Kop(DataNaam, Prefix).Getal(1).Tekst("zelwin").Getal(static_cast<int32_t>(Links.size()));
    for (const auto& [Sleutel, Naam] : Links) S.Link(Sleutel, Naam, {"Persoon"});
    return S.Bytes;
}

