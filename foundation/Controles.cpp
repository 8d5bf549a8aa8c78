/*
 * Checks and formats postcodes, addresses, e-mail addresses, bank numbers, citizen service numbers
 * and vehicle registrations, working on text without keeping state. Most routines strip or trim
 * the input first and then go by length and character position. The checks test form only, so true
 * does not say that the number or address exists.
 */
#include "foundation/Controles.h"

#include <algorithm>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/Cp1252.h"

namespace {

bool isUpper(char c) { return c >= 'A' && c <= 'Z'; }

const TTekenSet cijfersEnHoofdletters = TTekenSet::Bereik('0', '9') + TTekenSet::Bereik('A', 'Z');
// Built from the set above, so it must stay below it: constants in one file are initialised in
// order of declaration.
const TTekenSet cijfersEnLetters = cijfersEnHoofdletters + TTekenSet::Bereik('a', 'z');

const char* const meldPostcodeLeeg = "Postcode niet ingevuld";
const char* const meldPostcodeFout = "Postcode niet correct";
const char* const meldHuisnummerLeeg = "Huis- of postbusnummer niet (in het juiste veld) ingevuld";
const char* const meldHuisnummerCijfers = "In het veld huisnummer mogen alleen cijfers worden ingevuld";

}  // namespace

// Lower-case letters are stripped along with spaces: 1234 AB passes, 1234 ab leaves four
// characters and fails.
bool IsGeldigePostcode(const rt::AnsiString& Postcode) {
    const rt::AnsiString p = AlleenTekens(Postcode, cijfersEnHoofdletters);
    return p.size() == 6 && p[0] >= '1' && p[0] <= '9' && rt::isDigit(p[1]) && rt::isDigit(p[2]) && rt::isDigit(p[3]) &&
           isUpper(p[4]) && isUpper(p[5]);
}

rt::AnsiString PostcodeOpmaak(const rt::AnsiString& Postcode) {
    rt::AnsiString p = AlleenTekens(rt::upperCase(Postcode), cijfersEnHoofdletters);
    // Upper-casing came first, so 1234ab becomes 1234 AB; a text that is no postcode is returned
    // stripped, without the space.
    if (IsGeldigePostcode(p)) p.insert(4, " ");
    return p.substr(0, 15);
}

bool ControleerAdres(const rt::AnsiString& Straat, const rt::AnsiString& Huisnummer,
                     const rt::AnsiString& Toevoeging, const rt::AnsiString& Postcode,
                     const rt::AnsiString& Woonplaats, const rt::AnsiString& Landcode, rt::AnsiString& Meldingen) {
    Meldingen.clear();
    if (Straat.empty() && Huisnummer.empty() && Toevoeging.empty() && Postcode.empty() && Woonplaats.empty())
        return true;
    auto meld = [&](const char* m) { Meldingen += rt::AnsiString(m) + "\n\r"; };
    // No country code counts as the Netherlands. For another country the postcode and a missing
    // house number pass, but a house number must still be numeric.
    if (Landcode.empty() || ZelfdeGenormaliseerd(Landcode, "NLD")) {
        if (Postcode.empty()) meld(meldPostcodeLeeg);
        else if (!IsGeldigePostcode(Postcode)) meld(meldPostcodeFout);
        if (Huisnummer.empty() && Toevoeging.empty()) meld(meldHuisnummerLeeg);
    }
    std::int32_t n = 0;
    if (!Huisnummer.empty() && !StrNaarInt(Huisnummer, n)) meld(meldHuisnummerCijfers);
    return Meldingen.empty();
}

bool IsGeldigEmailadres(const rt::AnsiString& Adres) {
    if (Adres.size() < 6 || Adres.find(' ') != rt::AnsiString::npos) return false;
    if (std::count(Adres.begin(), Adres.end(), '@') != 1) return false;
    const size_t at = Adres.find('@');
    if (at == 0) return false;
    const rt::AnsiString domein = Adres.substr(at + 1);
    const size_t punt = domein.rfind('.');
    if (punt == rt::AnsiString::npos || punt == 0) return false;
    return domein.size() - punt - 1 >= 2;
}

bool BankElfProef(const rt::AnsiString& Nummer) {
    if (Nummer.size() < 9) return false;
    int som = 0;
    // Weights run from 9 down to 1: 123456789 gives 9+16+21+24+25+24+21+16+9 = 165, which is 15
    // times 11, so it passes. Characters after the ninth are not looked at.
    for (int k = 1; k <= 9; ++k) {
        const char c = Nummer[static_cast<size_t>(k - 1)];
        if (!rt::isDigit(c)) return false;
        som += (c - '0') * (10 - k);
    }
    return som % 11 == 0;
}

bool IsGeldigRekeningnummer(const rt::AnsiString& Nummer) {
    rt::AnsiString d = AlleenCijfers(Nummer);
    d.erase(0, d.find_first_not_of('0') == rt::AnsiString::npos ? d.size() : d.find_first_not_of('0'));
    if (d.size() >= 3 && d.size() <= 7) return true;  // a giro number
    if (d.size() == 10) return true;
    if (d.size() == 9) return BankElfProef(d);
    return false;
}

rt::AnsiString BsnNegenCijfers(const rt::AnsiString& Bsn) {
    const rt::AnsiString d = AlleenCijfers(Bsn);
    // Empty stays empty instead of becoming nine zeros; 12345678 becomes 012345678.
    if (d.empty()) return {};
    return VulLinksAan(d, '0', 9).substr(0, 15);
}

rt::AnsiString BsnOpmaak(const rt::AnsiString& Bsn) {
    const rt::AnsiString t = rt::trim(Bsn);
    // Eleven blanks are as wide as a formatted number, such as 1234 56 789.
    if (t.empty()) return rt::AnsiString(11, ' ');
    const rt::AnsiString p = VulLinksAan(t, '0', 9);
    return p.substr(0, 4) + " " + p.substr(4, 2) + " " + p.substr(6, 3);
}

rt::AnsiString BsnAfgeschermd(const rt::AnsiString& Bsn) {
    const rt::AnsiString d = BsnNegenCijfers(Bsn);
    // Empty or longer than nine digits: nothing of the number is shown.
    if (d.size() != 9) return ".........";
    return "......" + d.substr(6);
}

rt::AnsiString BsnVolgnummerKenmerk(const rt::AnsiString& Bsn, std::int32_t Volgnummer, const rt::AnsiString& Tekst) {
    return BsnNegenCijfers(Bsn) + "-" + VulLinksAan(std::to_string(Volgnummer), '0', 2) + "-" + Tekst;
}

void KentekenOpmaak(rt::AnsiString& Kenteken) {
    if (Kenteken.empty()) return;
    const rt::AnsiString t = rt::upperCase(AlleenTekens(Kenteken, cijfersEnLetters));
    if (t.size() != 6) return;
    // A run of exactly three digits or three letters sets the dashes at the group boundaries.
    bool drietal = false;
    // Walks the runs of digits and letters: AB12CD has runs of 2, 2 and 2 and is cut in pairs,
    // 12ABC3 has 2, 3 and 1 and becomes 12-ABC-3.
    for (size_t b = 0; b < 6;) {
        size_t e = b;
        while (e < 6 && rt::isDigit(t[e]) == rt::isDigit(t[b])) ++e;
        if (e - b == 3) drietal = true;
        b = e;
    }
    if (!drietal) {
        Kenteken = t.substr(0, 2) + "-" + t.substr(2, 2) + "-" + t.substr(4, 2);
        return;
    }
    // Two dashes at most: 1ABC2D has boundaries at 1, 4 and 5 and becomes 1-ABC-2D. A run of three
    // in six characters leaves at least one boundary; 123ABC has just one and becomes 123-ABC.
    size_t grens[2] = {0, 0};
    int n = 0;
    for (size_t i = 0; i < 5 && n < 2; ++i)
        if (rt::isDigit(t[i]) != rt::isDigit(t[i + 1])) grens[n++] = i + 1;
    Kenteken = n == 1 ? t.substr(0, grens[0]) + "-" + t.substr(grens[0])
                      : t.substr(0, grens[0]) + "-" + t.substr(grens[0], grens[1] - grens[0]) + "-" +
                            t.substr(grens[1]);
}
