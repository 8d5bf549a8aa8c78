#pragma once
// What the files of the declarant's tuple set (xbrl/IDeclDJ*.cpp) share: the year of the periods, the
// address tuples' writer and the rows of the specification table.
#include <cstdint>
#include <string_view>

#include "xbrl/IDeclDJ.h"

struct TSpecificatie;

constexpr std::string_view AangeverJaar = "2020";

// The address record (VulXbrlAdres) into the address tuple that matches it.
bool schrijfAdresAangever(TAangeverSchrijver& w, const TXbrlAdresLeden& a);

inline bool isJAangever(std::string_view Code) { return Code == "j"; }

// Row Rij (1-based) of the specification table.
TSpecificatie& rijAangever(int Rij);
