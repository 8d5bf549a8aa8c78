#pragma once
// The annual accounts for the tests: a temporary folder with a return in it, the calculation registered
// as the main window will extend it, the messages recorded, and cards entered the way the card box
// stores them.
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jaarstukken/JaarstukBerekening.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace jaarstuktest {

// The calculation with the open return's name answered here, as a derived main window will.
struct Hooks : TJaarstukBerekening {
    rt::AnsiString aangifte;
    rt::AnsiString AangifteBestand() override { return aangifte; }
};

// A temporary folder with the return "Klant.A21a" (not written), the hooks registered, every table
// cleared and one empty enterprise current.
class Omgeving {
public:
    Omgeving();
    ~Omgeving();
    std::string pad(const std::string& naam) const { return (map_ / naam).string(); }

    Hooks hooks;
    std::vector<rt::AnsiString> meldingen;

private:
    std::filesystem::path map_;
};

// Clears the enterprises and every annual-accounts table.
void WisAlles();

// Stores a card of the rubric in the next free place of the annual-accounts card table: amounts by
// column, the description, the year column and the one-character column.
struct Kaartinvoer {
    std::string_view code;
    std::initializer_list<std::pair<int, rt::Int32>> bedragen;
    std::string_view omschrijving = "";
    std::string_view jaar = "";
    std::string_view teken = "";
};
TKaartPositie& VoegKaartToe(const Kaartinvoer& invoer);

// The six amounts of a post, or of the line with this base item.
std::array<rt::Int32, 6> PostBedragen(int post);
std::array<rt::Int32, 6> RegelItems(int basis);

// Everything of the current enterprise that its file holds, and the items of the last calculation.
struct Jaarstukfoto {
    std::array<rt::Int32, 1001> items;
    std::array<std::array<rt::Int32, 6>, 200> posten;
    std::array<rt::AnsiString, AantalJaarstukteksten> teksten;
    std::array<uint8_t, 1414> a;
    std::array<uint8_t, 960> b;
    std::array<uint8_t, 300> c;
    rt::Int32 vulteller;
    std::vector<TKaartPositie> kaarten;
    bool operator==(const Jaarstukfoto&) const = default;
};
Jaarstukfoto NeemFoto();

}  // namespace jaarstuktest
