#pragma once
// Enterprises for the tests: a temporary folder with a return in it, hooks that answer as the main window
// and the screens would, a message box that records its texts, and annual accounts filled with values
// that tell their places apart.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TestAangifte.h"
#include "foundation/Meldingen.h"
#include "returndata/Investeringen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace testjaarstukken {

struct JaarstukStub : TJaarstukHooks {
    AnsiString aangifte;
    int dialoogResultaat = 0;
    int dialogen = 0;
    std::map<AnsiString, TCode> codes;
    std::map<int, long double> percentages;  // by person; empty: the default
    AnsiString resultaatTitel;
    std::vector<AnsiString> resultaatRegels;
    int aangifteOpgeslagen = 0;

    AnsiString AangifteBestand() override { return aangifte; }
    int NieuweJaarstukkenDialoog(TWbStream&) override {
        ++dialogen;
        return dialoogResultaat;
    }
    bool HaalJaarstukCode(const AnsiString& code, TCode& uit) override;
    long double EigendomsPercentage(const TWbStream& o, int persoon) override;
    void ToonResultaat(const AnsiString& titel, const std::vector<AnsiString>& regels) override {
        resultaatTitel = titel;
        resultaatRegels = regels;
    }
    void SlaAangifteOp() override { ++aangifteOpgeslagen; }
};

// A temporary folder with the return "Klant.A21a", the stubs registered and the tables cleared.
class Omgeving {
public:
    Omgeving();
    ~Omgeving();
    std::string map() const { return map_.string(); }
    std::string pad(const std::string& naam) const { return (map_ / naam).string(); }
    AnsiString aangifte() const { return stub.aangifte; }

    JaarstukStub stub;
    std::vector<AnsiString> meldingen;
    Int32 antwoord = mrNo;

private:
    std::filesystem::path map_;
};

// Clears the enterprises and every table they fill.
void WisAlles();
// Fills the current enterprise's annual accounts; seed tells enterprises apart.
void VulJaarstukken(int seed);
// Fills the persons' investment cards.
void VulPriveKaarten();

// Everything of the current enterprise that its file holds, and its record and cards.
struct JaarstukFoto {
    std::array<AnsiString, AantalJaarstukteksten> teksten;
    std::array<std::array<Int32, 6>, 200> posten;
    std::array<uint8_t, 1414> a;
    std::array<uint8_t, 960> b;
    std::array<uint8_t, 300> c;
    std::array<TJaarstukSlotA, SlotsPerJaarstuklijst> lijstA;
    std::array<TJaarstukSlotBC, SlotsPerJaarstuklijst> lijstB, lijstC;
    Int32 vulteller;
    std::vector<TKaartPositie> kaarten;
    std::vector<TOndernemingsKaart> investeringen;
    std::array<uint8_t, 180> investeringsblok;
    TOndernemingsrecord record;
    TBijzondereKaarten bijzonder;
    std::array<Int32, 36> totalen;
    bool operator==(const JaarstukFoto&) const = default;
};
JaarstukFoto NeemJaarstukken();

}  // namespace testjaarstukken
