// The annual-accounts parts 19-23: each prints under its title the current enterprise's interim totals.
#include "print/Jaarstukafdruk.h"

#include <gtest/gtest.h>

#include <sstream>

#include "print/AfdrukOnderdelen.h"
#include "print/tests/AfdrukGolden.h"
#include "print/tests/KaderTestHulp.h"
#include "returndata/Jaarstukken.h"

namespace {

using namespace kadertest;

std::vector<AnsiString> Tekstregels(const TAfdrukOpname& Op) {
    std::vector<AnsiString> r;
    for (const auto& p : Op.Paginas)
        for (const AnsiString& l : p.Regels) r.push_back(TrimSpaties(afdrukgolden::ZonderCodes(l)));
    return r;
}

// The words after the label on the first line that starts with it (the euro signs left out).
std::vector<std::string> Na(const std::vector<AnsiString>& Regels, const std::string& Label) {
    for (const AnsiString& r : Regels) {
        if (r.rfind(Label, 0) != 0) continue;
        std::istringstream in(r.substr(Label.size()));
        std::vector<std::string> w;
        for (std::string s; in >> s;)
            if (s != "\x80") w.push_back(s);
        return w;
    }
    return {"<no line " + Label + ">"};
}

class Jaarstukafdruk : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        RegistreerJaarstukafdrukken();
        Post(21001, 1) = 1200;  // goodwill, commercial and fiscal at the year end and the year start
        Post(21001, 3) = 1200;
        Post(21001, 4) = 1500;
        Post(21001, 6) = 1400;
        Post(21020, 1) = 1200;  // total assets
        Post(21020, 3) = 1200;
        Post(21020, 4) = 1500;
        Post(21020, 6) = 1400;
    }
    void TearDown() override {
        for (int Kolom : {1, 3, 4, 6}) Post(21001, Kolom) = Post(21020, Kolom) = 0;
        WisAfdrukOnderdelen();
        KaderTest::TearDown();
    }
};

TEST_F(Jaarstukafdruk, EachPartPrintsItsTitleAndTheInterimTotalsOfTheEnterprise) {
    struct Geval {
        uint8_t Soort;
        const char* Titel;
    };
    for (const Geval& G : {Geval{19, "Jaarstukken: Aangifte (verzendgegevens)"},
                           Geval{20, "Jaarstukken: Invoer en controle"}, Geval{21, "BTW-berekening"},
                           Geval{22, "Jaarstukken: Comm+Fiscaal"}, Geval{23, "Jaarstukken: Commercieel rapport"}}) {
        const auto r = Tekstregels(VangTaak([&G] { DrukAfdrukOnderdeel(0, G.Soort); }));
        EXPECT_NE(std::find(r.begin(), r.end(), AnsiString(G.Titel)), r.end()) << +G.Soort;
        EXPECT_EQ(Na(r, "Immateri\xEBle vaste activa"), (std::vector<std::string>{"1.200", "1.200", "1.500", "1.400"}))
            << +G.Soort;
        EXPECT_EQ(Na(r, "Totaal activa"), (std::vector<std::string>{"1.200", "1.200", "1.500", "1.400"})) << +G.Soort;
        // A post without amounts is left out; the totals print also when they are nil.
        EXPECT_EQ(Na(r, "Voorraden"), (std::vector<std::string>{"<no line Voorraden>"})) << +G.Soort;
        EXPECT_EQ(Na(r, "Totaal passiva"), (std::vector<std::string>{"0", "0", "0", "0"})) << +G.Soort;
    }
}

}  // namespace
