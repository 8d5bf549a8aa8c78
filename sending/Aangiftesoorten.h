#pragma once
// The kinds of message (ProgramID) that stand in the sending program's status lists: their names, the year
// each is filed in and the groups that the status lists, the hand-over and the processing after sending
// test. The lists are shared with the maker's other programs, so they hold kinds this program never makes;
// it makes only 192 ("IB 2020").
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

inline constexpr rt::Int32 ProgramIDIB2020 = 192;

// "Onbekend" for a kind without a name.
rt::AnsiString AangifteSoortNaam(rt::Int32 ProgramID);
// 0 for the kinds without a year.
rt::Int32 IndieningsJaar(rt::Int32 ProgramID);
// The last digit of the filing year; "0" for a kind without one.
rt::AnsiString JaarCijfer(rt::Int32 ProgramID);

bool IsIBSoort(rt::Int32 ProgramID);
bool IsVpbSoort(rt::Int32 ProgramID);
bool IsIBOfVpbSoort(rt::Int32 ProgramID);
bool IsOBSoort(rt::Int32 ProgramID);
bool IsICPSoort(rt::Int32 ProgramID);
bool IsOBSUPSoort(rt::Int32 ProgramID);
bool IsLoonSoort(rt::Int32 ProgramID);
bool IsVASoort(rt::Int32 ProgramID);
bool IsVANieuwSoort(rt::Int32 ProgramID);
bool IsSchattingSoort(rt::Int32 ProgramID);
// Kinds whose send files are named after their message identifier.
bool HeeftBerichtIDNaam(rt::Int32 ProgramID);
