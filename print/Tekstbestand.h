#pragma once
// The print engine's text file: the file of text output and of RTF written to a file. Lines are
// Windows-1252 bytes, each ended by CR LF.
#include <cstdio>
#include <string_view>

#include "platform/rt/Cp1252.h"

class TTekstbestand {
public:
    // Creates (or empties) the file; raises rt::EInOutError with the system's reason when it cannot.
    explicit TTekstbestand(const rt::AnsiString& Naam);
    ~TTekstbestand();
    TTekstbestand(const TTekstbestand&) = delete;
    TTekstbestand& operator=(const TTekstbestand&) = delete;

    // Writes the line and CR LF; raises rt::EInOutError when the write fails.
    void SchrijfRegel(std::string_view Regel);
    // Flushes and closes; raises rt::EInOutError when the data could not be written. Closing twice
    // does nothing.
    void Sluit();

private:
    std::FILE* bestand_ = nullptr;
    rt::AnsiString naam_;
};
