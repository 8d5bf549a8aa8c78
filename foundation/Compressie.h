#pragma once
// Writes a list of files and folders into one zip file, optionally encrypted (WinZip AES, 256-bit
// key) with a password, showing progress. The program's only writer of zip files.
#include <vector>

#include "platform/rt/Cp1252.h"

class TCompressie {
public:
    rt::AnsiString Wachtwoord;  // empty: no encryption
    bool StopGevraagd = false;  // set by the stop button of the progress window
    bool ToonStop = false;      // whether the progress window offers its stop button

    // Writes every file or folder of Bestanden into Map/ZipNaam: a file under its own name, a folder
    // under its name with the relative paths below it. A non-empty Wachtwoord becomes the password.
    // True on success; otherwise Fout holds the reason and no zip file is written.
    bool AppendFiles(const rt::AnsiString& ZipNaam, const rt::AnsiString& Map, rt::AnsiString& Fout,
                     const rt::AnsiString& Wachtwoord, const std::vector<rt::AnsiString>& Bestanden);
};
