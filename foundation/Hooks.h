#pragma once
// What the Qt-free units need of the main window. The main window registers itself at start-up; until
// then (tests, batch work) every routine takes its "no main window" road.
#include <functional>
#include <string>

#include "platform/rt/Cp1252.h"

class TKorvalinINI;

struct HoofdvensterHooks {
    // The main window's settings object (it keeps ownership).
    std::function<TKorvalinINI*()> Inibestand;
    // The version text of the main window's settings object.
    std::function<rt::AnsiString()> ProgrammaVersie;
    // The main window's folder lookup: the network settings first, then the settings object.
    std::function<rt::AnsiString(const rt::AnsiString& Sectie, const rt::AnsiString& Sleutel,
                                 const rt::AnsiString& Standaard)>
        LeesDirectory;
    // The main window's settings: the network settings first, then the settings object.
    std::function<rt::AnsiString(const rt::AnsiString& Sectie, const rt::AnsiString& Sleutel,
                                 const rt::AnsiString& Standaard)>
        LeesInstelling;
    std::function<bool(const rt::AnsiString& Sectie, const rt::AnsiString& Sleutel, const rt::AnsiString& Waarde)>
        SchrijfInstelling;
    std::function<bool(const rt::AnsiString& Sectie, const rt::AnsiString& Sleutel)> InstellingBestaat;
    // A line of the start-up trace.
    std::function<void(const rt::AnsiString& Stap)> LogOpstartStap;
};

void RegistreerHoofdvenster(HoofdvensterHooks Hooks);
void VerwijderHoofdvenster();
bool HeeftHoofdvenster();
const HoofdvensterHooks& Hoofdvenster();

// The main window's version text, or the program file's version when there is no main window.
rt::AnsiString GeefProgrammaVersie();
