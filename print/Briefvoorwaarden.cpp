/*
 * Answers yes/no questions about calculated items and a person's report choice, and reduces code
 * text to a form in which different spellings compare equal; nothing is kept between calls.
 */
#include "print/Briefvoorwaarden.h"

#include "calculation/Rekenstaat.h"
#include "returndata/AangifteTabellen.h"

bool IndienZvw(int Variant, int Positie) { return T(Variant, Positie, 746) != 0; }

bool IndienTeveelZvw(int Variant, int Positie) {
    const AnsiString& keuze = PersoonsCode(Positie, 12044);
    if (T(Variant, Positie, 731) != 0 && keuze == "j") return true;
    return keuze == "a";
}

bool IndienOnroerend(int Variant, int Positie) {
    if (T(Variant, Positie, 279) == 0) return false;
    const int q = Variant == 1 ? 2 : Positie;
    // The sum in 64 bits: two amounts that cancel are "together 0", two large ones never overflow.
    return static_cast<rt::Int64>(T(Variant, q, 235)) + T(Variant, q, 236) != 0;
}

rt::AnsiString Briefcode(std::string_view Tekst) {
    rt::AnsiString code;
    // The cut comes before the filter, so dropped blanks and points use up the 20 as well: ten
    // letters each followed by a point fill it.
    for (char c : Tekst.substr(0, 20)) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) code += c;
    }
    return code;
}
