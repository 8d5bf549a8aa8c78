#pragma once
// The report parameters the message's tests, benchmarks and fuzz targets build with: the 2020 income-tax
// report of the filer 123456782, and with Partner also of the partner 111222333.
#include "xbrl/XbrlBase.h"

inline TXParams XbrlProefParams(bool Partner = false) {
    TXParams p(2);
    p.DeclarantNummer = "123456782";
    if (Partner) p.PartnerNummer = "111222333";
    p.Start = p.VorigStart = "2020-01-01";
    p.Eind = p.VorigEind = "2020-12-31";
    p.DitJaar = "2020";
    p.VolgJaar = "2021";
    return p;
}
