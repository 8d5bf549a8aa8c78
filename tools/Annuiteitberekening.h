#pragma once
// The annuity and mortgage calculator's arithmetic: the monthly annuity of a 30-year mortgage and, for a
// calculation year, the repayment required in that year, the total required up to its end and the highest
// debt allowed then. The state lives for the whole run; each opening shows the last values.
#include <array>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

struct TAflossingsmaand {
    long double Begin = 0;
    long double Rente = 0;
    long double Aflossing = 0;
    long double Eind = 0;
};

struct TAnnuiteitToestand {
    AnsiString Startdatum;  // "ddmmyyyy"; only month and year count
    Int32 Hypotheekschuld = 0;
    long double Rentepercentage = 0;
    Int32 Berekeningsjaar = 0;
    long double Annuiteit = 0;
    long double AflossingInJaar = 0;
    long double AflossingTmJaar = 0;
    long double MaxHypotheekschuld = 0;
    std::array<TAflossingsmaand, 360> Aflossingsschema{};
};

TAnnuiteitToestand& Annuiteittoestand();
void BerekenAnnuiteit(TAnnuiteitToestand& T);

// The three result captions for the calculation year.
struct TAnnuiteitOpschriften {
    AnsiString AflossingInJaar, AflossingTmJaar, MaxHypotheekschuld;
};
TAnnuiteitOpschriften AnnuiteitOpschriften(Int32 Berekeningsjaar);
