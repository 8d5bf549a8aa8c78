#pragma once
// What a routine printed, shortened for the form tests: the lines of every page and then those left in
// the block buffer, codes taken out, blanks run together, empty lines left out. Rules may be written as
// [+] and [-] (and two '+' rules on one line as [++]) so that a test reads as the form looks.
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "print/capture/AfdrukOpvang.h"
#include "print/tests/AfdrukGolden.h"

using rt::AnsiString;

enum class TRegelweergave { AlsTekst, AlsTeken, MetDubbel };

inline std::vector<std::string> KorteRegels(const std::function<void()>& Routine, const TOpvangOpties& Opties,
                                            TRegelweergave Lijnen = TRegelweergave::AlsTekst) {
    const TAfdrukOpname op = VangInhoud(Routine, Opties);
    std::vector<AnsiString> alle;
    for (const auto& pagina : op.Paginas) alle.insert(alle.end(), pagina.Regels.begin(), pagina.Regels.end());
    alle.insert(alle.end(), op.Achtergebleven.begin(), op.Achtergebleven.end());
    std::vector<std::string> uit;
    for (const AnsiString& r : alle) {
        std::istringstream in(afdrukgolden::ZonderCodes(r));
        std::string t;
        for (std::string w; in >> w;) t += (t.empty() ? "" : " ") + w;
        if (t.empty()) continue;
        if (Lijnen != TRegelweergave::AlsTekst) {
            if (Lijnen == TRegelweergave::MetDubbel && t.rfind("+ -", 0) == 0 && t.find("+ -", 3) != std::string::npos)
                t = "[++]";
            else if (t.rfind("+ -", 0) == 0) t = "[+]";
            else if (t.rfind("- -", 0) == 0) t = "[-]";
        }
        uit.push_back(t);
    }
    return uit;
}

inline std::vector<std::string> KorteRegels(const std::function<void()>& Routine,
                                            TRegelweergave Lijnen = TRegelweergave::AlsTekst) {
    return KorteRegels(Routine, TOpvangOpties{}, Lijnen);
}

// What a routine printed with every blank in place, so that a field in the wrong column fails: codes and
// the margin taken out, trailing blanks cut, empty lines kept.
inline std::vector<std::string> KolomRegels(const std::function<void()>& Routine, std::string_view Marge) {
    const TAfdrukOpname op = VangInhoud(Routine);
    std::vector<AnsiString> alle;
    for (const auto& pagina : op.Paginas) alle.insert(alle.end(), pagina.Regels.begin(), pagina.Regels.end());
    alle.insert(alle.end(), op.Achtergebleven.begin(), op.Achtergebleven.end());
    std::vector<std::string> uit;
    for (const AnsiString& r : alle) {
        std::string t = afdrukgolden::ZonderCodes(r);
        if (t.rfind(Marge, 0) == 0) t.erase(0, Marge.size());
        while (!t.empty() && t.back() == ' ') t.pop_back();
        uit.push_back(t);
    }
    return uit;
}
