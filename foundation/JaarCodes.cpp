/*
 * Replaces four-character codes in a text, such as "in ####" becoming "in 2020", with years from a
 * registered source or through the caller's own function.
 */
#include "foundation/JaarCodes.h"

namespace {
JaarTekstenBron& bron() {
    static JaarTekstenBron b;
    return b;
}
}  // namespace

void ZetJaarTekstenBron(JaarTekstenBron Bron) { bron() = std::move(Bron); }

AnsiString VervangJaarCodes(std::string_view Tekst, const HekjesCodeFunctie& Overige) {
    AnsiString S(Tekst);
    const TJaarTeksten Jaren = bron() ? bron()() : TJaarTeksten{};
    const bool MetJaren = static_cast<bool>(bron());
    std::size_t P = 0;
    // The size test comes first because size() - 4 is unsigned and would wrap on a shorter text; a
    // replacement can change the length, so both are read again each round.
    while (S.size() >= 4 && P <= S.size() - 4) {
        if (S.compare(P, 3, "###") == 0) {
            const char Teken = S[P + 3];
            AnsiString Vervanging = S.substr(P, 4);
            switch (Teken) {
                case '#': if (MetJaren) Vervanging = Jaren.Belastingjaar; break;
                case '+': if (MetJaren) Vervanging = Jaren.VolgendJaar; break;
                case '-': if (MetJaren) Vervanging = Jaren.VorigJaar; break;
                case '2': if (MetJaren) Vervanging = Jaren.JaarPlus2; break;
                default: if (Overige) Vervanging = Overige(Teken); break;
            }
            S.replace(P, 4, Vervanging);
        }
        ++P;
    }
    return S;
}
