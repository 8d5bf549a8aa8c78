#pragma once
// What the tax computation printed, for its tests: every non-empty line with its amounts marked by the
// column they stand in ("Lohn 42.000@4": right-aligned in the amount field of Kolom4), rules the same way
// ("+ ---------@3" a plus rule at Kolom3, "~~~~~~~~~~~@4" a rule), blanks of the label run together; the
// currency sign is left out. A label longer than its column pushes the amount out of it: such an amount
// stays without a column mark.
// Blank lines after the first printed line are kept as "" when asked, for the tests of blank lines.
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "print/AfdrukEngine.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/tests/AfdrukGolden.h"

namespace aanslagtest {

inline std::string AanslagRegelKort(std::string t, const TAfdrukEngine& e) {
    const size_t marge = e.MargeTekst.size();
    if (t.compare(0, marge, std::string(e.MargeTekst)) == 0) t.erase(0, marge);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    const int kolommen[] = {e.Kolom1, e.Kolom2, e.Kolom3, e.Kolom4, e.Kolom5};
    std::vector<std::string> velden;
    for (bool verder = true; verder && !t.empty();) {
        verder = false;
        for (int k = 5; k >= 1; --k) {
            const size_t begin = static_cast<size_t>(kolommen[k - 1] - 1);
            if (t.size() != begin + static_cast<size_t>(e.BedragLengte)) continue;
            if (begin > 0 && t[begin - 1] != ' ') continue;
            std::string veld = t.substr(begin);
            veld.erase(0, veld.find_first_not_of(' '));
            // The currency sign stands at the left of the field.
            if (!veld.empty() && veld[0] == '\x80') veld.erase(0, veld.find_first_not_of(' ', 1));
            if (veld.find("  ") != std::string::npos) continue;
            // Words of a label that happens to end at a column are no field.
            bool woorden = false;
            for (size_t i = 0; i + 1 < veld.size(); ++i)
                if (veld[i] == ' ' && rt::isLetter(veld[i + 1])) woorden = true;
            if (woorden) continue;
            velden.insert(velden.begin(), veld + "@" + std::to_string(k));
            t.erase(begin);
            while (!t.empty() && t.back() == ' ') t.pop_back();
            verder = true;
            break;
        }
    }
    std::string uit;
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] != ' ' || (!uit.empty() && uit.back() != ' ')) uit += t[i];
    while (!uit.empty() && uit.back() == ' ') uit.pop_back();
    for (const std::string& v : velden) uit += (uit.empty() ? "" : " ") + v;
    return uit;
}

inline std::vector<std::string> AanslagOpname(const TAfdrukOpname& op, bool MetLeeg) {
    std::vector<rt::AnsiString> alle;
    for (const auto& pagina : op.Paginas) alle.insert(alle.end(), pagina.Regels.begin(), pagina.Regels.end());
    alle.insert(alle.end(), op.Achtergebleven.begin(), op.Achtergebleven.end());
    std::vector<std::string> uit;
    for (const rt::AnsiString& r : alle) {
        const std::string t = AanslagRegelKort(afdrukgolden::ZonderCodes(r), AfdrukEngine());
        if (!t.empty() || (MetLeeg && !uit.empty())) uit.push_back(t);
    }
    return uit;
}

// The lines of the pages and those left in the block buffer, of a content run as one job.
inline std::vector<std::string> AanslagRegels(const std::function<void()>& Routine, bool MetLeeg = false,
                                              const TOpvangOpties& Opties = {}) {
    return AanslagOpname(VangInhoud(Routine, Opties), MetLeeg);
}
// The same of a routine that runs its own job (a part through the dispatch).
inline std::vector<std::string> AanslagTaakRegels(const std::function<void()>& Taak, bool MetLeeg = false,
                                                  const TOpvangOpties& Opties = {}) {
    return AanslagOpname(VangTaak(Taak, Opties), MetLeeg);
}

}  // namespace aanslagtest
