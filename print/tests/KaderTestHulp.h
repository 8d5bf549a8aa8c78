#pragma once
// The print framework's tests: a fresh engine as in AfdrukTestHulp.h, and the framework's program-wide
// state (print settings, header words, registered parts, the return's persons, codes, office data and
// enterprises) back to its start before and after every test. Also an RTF reader of our own that checks
// what the writer wrote: balanced groups and only the control words the writer knows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "foundation/Getallen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Cp1252.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Paginakop.h"
#include "print/Uitvoernamen.h"
#include "print/VitPdfWriter.h"
#include "print/WinPrinterCalc.h"
#include "print/WinRtf.h"
#include "print/state/AfdrukStatus.h"
#include "print/tests/AfdrukTestHulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace kadertest {

using namespace afdruktest;

// The return's file name, as the main window would give it.
class AangifteHooks : public TJaarstukHooks {
public:
    AnsiString Bestand;
    AnsiString AangifteBestand() override { return Bestand; }
};

inline void WisKaderToestand() {
    Afdrukinstellingen = TAfdrukinstellingen{};
    AfdrukGroepen = TAfdrukGroepen{};
    PrsMap.clear();
    PrsBestand = "printer.prs";
    RegistreerWinPrinterHooks({});
    RegistreerAfdrukOnderdeelHooks({});
    WisAfdrukOnderdelen();
    RegistreerRtfWeergever(nullptr);
    Rapportkeuze.Clear();
    AfdrukKeuze = {};
    EerstePart = false;
    AfdrukSoort = 0;
    AfdrukPersoon = 0;
    Rapportsoort = 0;
    TaalEngels = false;
    ZetAfdrukNotatie(true);
    PaginaLabel = "\x04\x0e" "Blad: ###" "\x0f";
    PaginaLabelLengte = 9;
    BsnLabel = "Burgerservicenummer";
    MargesGebruiken = false;
    KantNaamErboven = 'j';
    RKopIB.clear();
    RKopVB.clear();
    Dir_Teksten.clear();
    Dir_Brieven.clear();
    WisPersoonsgegevens();
    for (auto& p : Persoonscodes) p.fill({});
    AlgemeneCodes.fill({});
    PartnerAanwezig = 0;
    for (auto& p : Persoonsblok) p.fill(0);
    WisKantoorgegevens();
    Ondernemingen.WisAlles();
    ZetDebugMeldingSink(nullptr);
}

class KaderTest : public AfdrukTest {
protected:
    void SetUp() override {
        AfdrukTest::SetUp();
        WisKaderToestand();
        hooks.Bestand = Pad("Jansen.A21a");
        RegistreerJaarstukHooks(&hooks);
    }
    void TearDown() override {
        RegistreerJaarstukHooks(nullptr);
        WisKaderToestand();
        AfdrukTest::TearDown();
    }
    // The visible text of every page the preview collected, one string per page: its lines trimmed,
    // empty ones left out, joined by "|".
    std::vector<AnsiString> BladTeksten() const {
        std::vector<AnsiString> uit;
        for (size_t p = 1; p < e->SchermPaginas.size(); ++p) {
            const size_t van = static_cast<size_t>(e->SchermPaginas[p].Props->EersteRegel);
            const size_t tot = p + 1 < e->SchermPaginas.size()
                                   ? static_cast<size_t>(e->SchermPaginas[p + 1].Props->EersteRegel)
                                   : e->SchermRegels.size();
            AnsiString t;
            for (size_t r = van; r < tot; ++r) {
                const AnsiString s = TrimSpaties(AlleenTekst(e->SchermRegels[r]));
                if (s.empty()) continue;
                if (!t.empty()) t += "|";
                t += s;
            }
            uit.push_back(t);
        }
        return uit;
    }

    AangifteHooks hooks;
};

// Our own reading of the RTF the writer produces: groups balance (never below the outer one, back to
// zero at the end) and every control word is one the writer writes.
struct RtfControle {
    bool Gebalanceerd = true;
    std::set<std::string> OnbekendeWoorden;
    std::string Fout;
};

inline RtfControle ControleerRtf(const std::string& Rtf) {
    static const std::set<std::string> bekend = {
        "rtf",      "ansi",    "deff",    "deftab",   "fonttbl",  "f",       "fswiss",  "fmodern",  "fcharset",
        "fprq",     "froman",  "colortbl", "red",    "green",    "blue",     "paperw",  "paperh",  "landscape", "margl",
        "margr",    "margt",   "margb",   "deflang",  "pard",     "plain",   "fs",      "b",        "i",
        "ul",       "ulnone",  "tx",      "tqr",      "tqc",      "tab",     "par",     "strike",   "striked",
        "highlight", "cb",     "endash",  "brdrb",    "brdrs",    "brdrth",  "brdrw",   "brsp",     "page",
        "titlepg",  "header",  "field",   "fldinst",  "fldrslt",  "cgrid",   "lang"};
    RtfControle c;
    int diepte = 0;
    bool begonnen = false;
    for (size_t i = 0; i < Rtf.size(); ++i) {
        const char ch = Rtf[i];
        if (ch == '{') {
            ++diepte;
            begonnen = true;
        } else if (ch == '}') {
            if (--diepte < 0 || (diepte == 0 && i + 1 < Rtf.size() && Rtf.find_first_not_of("\r\n", i + 1) != std::string::npos)) {
                c.Gebalanceerd = false;
                c.Fout = "groep sluit te vroeg bij " + std::to_string(i);
                return c;
            }
        } else if (ch == '\\') {
            if (i + 1 >= Rtf.size()) {
                c.Gebalanceerd = false;
                c.Fout = "backslash aan het eind";
                return c;
            }
            const char n = Rtf[i + 1];
            if (rt::isLetter(n)) {
                size_t j = i + 1;
                while (j < Rtf.size() && rt::isLetter(Rtf[j])) ++j;
                const std::string woord = Rtf.substr(i + 1, j - i - 1);
                if (!bekend.count(woord)) c.OnbekendeWoorden.insert(woord);
                if (j < Rtf.size() && Rtf[j] == '-') ++j;
                while (j < Rtf.size() && rt::isDigit(Rtf[j])) ++j;
                i = j - 1;
            } else if (n == '\'') {
                const bool hex = i + 3 < Rtf.size() && rt::isHexDigit(Rtf[i + 2]) &&
                                 rt::isHexDigit(Rtf[i + 3]);
                if (!hex) c.OnbekendeWoorden.insert("'");
                i += 3;
            } else if (n == '\\' || n == '{' || n == '}' || n == '*' || n == ' ') {
                ++i;
            } else {
                c.OnbekendeWoorden.insert(std::string(1, n));
                ++i;
            }
        } else if (static_cast<unsigned char>(ch) >= 128) {
            // Bytes above 127 are written as \'hh.
            c.OnbekendeWoorden.insert("byte " + std::to_string(static_cast<unsigned char>(ch)));
        }
    }
    if (!begonnen || diepte != 0) {
        c.Gebalanceerd = false;
        c.Fout = "diepte aan het eind " + std::to_string(diepte);
    }
    return c;
}

}  // namespace kadertest
