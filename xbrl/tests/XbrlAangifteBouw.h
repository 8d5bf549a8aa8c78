#pragma once
// The building of the returns the return message is measured and tested on, without a test framework:
// the card box's cards, the person screen's particulars and the entrepreneurs' return with its three
// enterprises, whose annual-accounts files are written beside the return and loaded again.
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <vector>

#include "calculation/tests/Proefregister.h"
#include "platform/rt/Cp1252.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/KaartRecords.h"

namespace xbrlfixtures {

// "Çelik" in the program's single-byte texts.
inline const rt::AnsiString Celik = "\xC7" "elik";
inline const rt::AnsiString JansenEnZn = "Jansen & Zn";

// The three enterprises of the entrepreneurs' return, in the order they are entered.
inline constexpr int OndernemingAangever = 0;
inline constexpr int OndernemingPartner = 1;
inline constexpr int OndernemingSamen = 2;

// The return's file beside which the annual-accounts files lie.
struct XbrlJaarstukStub : TJaarstukHooks {
    rt::AnsiString aangifte;
    rt::AnsiString AangifteBestand() override { return aangifte; }
};

// A card at the next place of the card table, as the card box enters it.
TKaart& XbrlKaart(const char* code, const char* letter, std::initializer_list<std::pair<int, rt::Int32>> bedragen,
                  const char* omschrijving = "");
// The person screen's particulars: initials, surname, date of birth, citizen service number, address.
void XbrlPersoon(int p, const char* voorletters, const rt::AnsiString& naam, const char* geboren, const char* bsn);

// The recalculation registered and a new return with an empty card table.
void XbrlNieuweKaartenbak();
// A new, empty return whose file would lie in map (made afresh): the annual-accounts hook answers that
// file, message boxes are recorded in meldingen and answered No, the fiscal data and value tables are
// initialised, and no card, enterprise or annual accounts is left.
void XbrlBeginAangifte(const std::filesystem::path& map, XbrlJaarstukStub& stub, std::vector<rt::AnsiString>& meldingen);

// The other returns of the message's tests, each entered into a new, empty return and recalculated once:
// a single filer on a P form with wages and savings; partners all year on P forms with an own home and
// savings of each; an M form, emigrated on 15 March 2020, with wages of the Dutch period.
PROEFAANGIFTE_IN_MAP(XbrlBouwAlleenstaande);
PROEFAANGIFTE_IN_MAP(XbrlBouwPartners);
PROEFAANGIFTE_IN_MAP(XbrlBouwMigrant);
// The entrepreneurs' return entered into a new, empty return whose file lies in map: a couple on W forms
// with the filer's "Jansen & Zn" (an agrarian enterprise), the partner's enterprise and a partnership of
// both (owner 2), their annual accounts written to their files in map and loaded from them, the filer's
// enterprise current and the return recalculated once.
PROEFAANGIFTE_MET_MAP(XbrlBouwOndernemers);
// Clears what building a return left behind (cards, enterprises, annual accounts, the calculation's
// state, the hooks and the message presenter) and removes the folder of its annual-accounts files.
void XbrlRuimAangifteEnMapOp(const std::filesystem::path& map);

}  // namespace xbrlfixtures
