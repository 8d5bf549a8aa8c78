#pragma once
// The settings files read as one (local, all-users, Windows folder), the data folder that holds the
// local file, the help folder and the log, and the pointer to the office's network settings file.
// Folders are given with a trailing "/".
#include <string>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

// The program file's full path.
AnsiString ProgrammaPad();

AnsiString GetKorvalinDataDir();
AnsiString GetInstellingenDir();
AnsiString GetHelpDir();
