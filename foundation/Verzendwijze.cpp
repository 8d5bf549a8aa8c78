/*
 * Finds the text of a one-letter send method, lets the user choose another, and checks nine-digit
 * numbers with a weighted sum modulo 11. Lookup and choice share one table and start at index 1,
 * past its empty entry. The choice goes through a dialog function held in a static, which has to
 * be set before a user can pick anything.
 */
#include "foundation/Verzendwijze.h"

#include <cstdint>

#include "foundation/ExtFunc.h"

const std::array<TVerzendwijze, 12> Verzendwijzetabel = {{
    {"", ""},
    {"g", "Niet verzenden (Geen aangifte doen)"},
    {"a", "Niet verzenden (Eerder ingezonden)"},
    {"e", "Elektronisch (BAPI certificaten)"},
    {"n", "Elektronisch (BAPI pincode)"},
    {"d", "Elektronisch (DigiPoort)"},
    {"v", "Elektronisch (Dorn Business verzendservice)"},
    {"i", "Elektronisch (DigiD)"},
    {"w", "Elektronisch (Webservice)"},
    {"p", "Papier (Q-biljet op Pdf)"},
    {"q", "Overschrijven op uitgereikte biljet"},
    {"z", "Niet verzenden (Klant stuurt in)"},
}};

namespace {
TKiesUitLijstDialoog& kiesDialoog() {
    static TKiesUitLijstDialoog d;
    return d;
}
}  // namespace

void ZetKiesUitLijstDialoog(TKiesUitLijstDialoog Dialoog) { kiesDialoog() = std::move(Dialoog); }

rt::AnsiString VerzendwijzeTekst(const rt::AnsiString& Code) {
    if (Code.empty()) return {};
    for (size_t i = 1; i < Verzendwijzetabel.size(); ++i)
        if (Code == Verzendwijzetabel[i].Code) return Verzendwijzetabel[i].Omschrijving;
    return {};
}

void KiesVerzendwijze(const rt::AnsiString& Huidig, const rt::AnsiString& Uitgesloten, rt::AnsiString& Nieuw) {
    // Set before anything can return, so a cancelled dialog or an index out of range leaves the
    // first character of the current code.
    Nieuw = Huidig.substr(0, 1);
    std::vector<rt::AnsiString> lijst;
    int voorkeuze = -1;
    for (size_t i = 1; i < Verzendwijzetabel.size(); ++i) {
        const auto& e = Verzendwijzetabel[i];
        if (Uitgesloten.find(e.Code[0]) != rt::AnsiString::npos) continue;
        // The preselection counts offered rows, not table rows: with "g" and "a" excluded, "e" is
        // row 0 of the list but entry 3 of the table.
        if (Huidig == e.Code) voorkeuze = static_cast<int>(lijst.size());
        lijst.emplace_back(e.Omschrijving);
    }
    if (!kiesDialoog()) return;
    const int gekozen = kiesDialoog()("", "Wijze van verzenden", lijst, false, voorkeuze);
    if (gekozen < 0 || gekozen >= static_cast<int>(lijst.size())) return;
    // Exclusions shift the rows, so the chosen row is traced back to its code by description; two
    // entries with the same description would both give the first one's code.
    for (size_t i = 1; i < Verzendwijzetabel.size(); ++i)
        if (rt::sameText(lijst[static_cast<size_t>(gekozen)], Verzendwijzetabel[i].Omschrijving)) {
            Nieuw = Verzendwijzetabel[i].Code;
            return;
        }
}

// Weights 9 down to 2 apply to the first eight digits, and the sum modulo 11 must equal the ninth.
// For 111222333 the sum is 69, the remainder 3, and the number passes. A remainder of 10 matches
// no digit and fails.
bool ElfProef(const rt::AnsiString& Nummer, int Soort) {
    rt::AnsiString d = AlleenCijfers(Nummer.substr(0, 40)).substr(0, 40);
    if (d.empty()) return false;
    if (d.size() == 8) d = "0" + d;
    else if (d.size() == 7) d = "00" + d;
    if (d.size() != 9) return false;
    std::int64_t waarde = 0;
    for (char c : d) waarde = waarde * 10 + (c - '0');
    if (waarde < 1000000) return false;
    if (Soort == 1 && (waarde < 10000000 || waarde > 799999999)) return false;
    if (Soort == 4 && !(waarde >= 800000000 || waarde <= 9999999)) return false;
    int som = 0;
    for (int i = 0; i < 8; ++i) som += (d[static_cast<size_t>(i)] - '0') * (9 - i);
    return som % 11 == d[8] - '0';
}
