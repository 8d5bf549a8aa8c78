#pragma once
// The office's sending settings: the defaults a return's sending and print choices take while they are
// still empty or invalid. Read from the sending program's settings by the deferment client.
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

struct TVerzendInstellingen {
    rt::Int32 MetVerzendVerslag = 0;   // 1: a send report with every return
    rt::Int32 MetAanslagDE = 0;        // 1: the assessment explanation in German
    rt::Int32 MetAanslagGB = 0;        // 1: the assessment explanation in English
    rt::Int32 MetAanslag = 0;          // 1: no assessment explanation
    rt::AnsiString HoeBiljetPrint;     // general code 14: "e", "g" or "n"
    rt::AnsiString HoeSpecPrint;       // general code 15: "g", "r" or "s"
    rt::AnsiString HoeJaarstukkenprint;  // general code 27: "c", "f", "g" or "j"
    rt::AnsiString VVbestandsformaat;  // general code 20: "p" or "r"
};
