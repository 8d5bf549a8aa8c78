#pragma once
// The stand-in sending program's command line: "--install <program folder> <data folder>" lays out both
// areas; otherwise passes run over the waiting list, once with "--once", else every few seconds. Its
// settings file "QTR.INI" is read beside the executable or from "--ini"; "--uit-dir" names the outgoing
// folder that holds the lists "Waiting2.bpi" and "Processing.bpi".
#include <functional>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

// The line the help text and the window show: nothing leaves this machine.
inline constexpr const char* QtrSimSimulatieRegel =
    "Gesimuleerde verzending: er wordt niets naar de Belastingdienst verzonden";
inline constexpr rt::Int32 QtrSimPauzeSeconden = 3;

// Lays out the program-files area (the executable EigenPad as "QtrClassic.exe", the library beside it as
// "QTR2002.dll" when it was built, "QTR.INI") and the data area; false with the reason in Melding.
bool QtrSimInstalleer(const rt::AnsiString& ProgrammaMap, const rt::AnsiString& DataMap, const rt::AnsiString& EigenPad,
                      rt::AnsiString& Melding);

// Reads the data area from the settings file into the storage-area state; false with a message when
// "Bapi_DIR" is missing.
bool QtrSimLeesIni(const rt::AnsiString& IniNaam, rt::AnsiString& Melding);

// Runs the command line (without the program name); the exit code, with what to print in Uitvoer.
// Doorgaan is asked before every pass after the first when "--once" is not given (none: run on).
rt::Int32 QtrSimHoofdprogramma(const std::vector<rt::AnsiString>& Argumenten, const rt::AnsiString& EigenPad,
                               rt::AnsiString& Uitvoer, std::function<bool()> Doorgaan = nullptr);
