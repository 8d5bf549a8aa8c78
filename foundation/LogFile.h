#pragma once
// The program's log: one text file per user, named after the program file, in the settings folder of the
// data folder, only ever appended to. ErrorMessage logs a message and then shows it.
#include <cstdio>
#include <string>
#include <string_view>

#include "foundation/Meldingen.h"

// An append-mode text log. Every input/output failure sets the failed state, after which nothing is
// written; nothing here raises.
class TLogFile {
public:
    TLogFile(std::string_view FileName, bool Overschrijven);
    ~TLogFile();
    TLogFile(const TLogFile&) = delete;
    TLogFile& operator=(const TLogFile&) = delete;

    void Open(bool Overschrijven);
    // Writes the text as lines: only characters 32 to 126 kept, split at line feeds, each line trimmed
    // of blanks, empty lines left out; an empty text writes one empty line.
    void Schrijf(std::string_view Tekst);
    void Sluit();

    bool IsOpen() const { return file_ != nullptr; }
    bool Mislukt() const { return failed_; }
    const AnsiString& FileName() const { return fileName_; }

private:
    AnsiString fileName_;
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// The program file's name without folder and extension.
AnsiString ProgrammaNaam();
AnsiString LogBestandsNaam();

// Logs Melding (header line, message lines, empty line) and, unless AlleenLoggen, shows it with
// ToonMelding; the result is the button chosen, 1 (OK) when nothing was shown. Never raises.
Int32 ErrorMessage(std::string_view Melding, TMsgDlgType DlgType, TMsgDlgButtons Knoppen, Int32 HelpContext,
                   bool AlleenLoggen);
Int32 ToonFout(std::string_view Melding, bool AlleenLoggen = false);
// Trace hook of the folder chooser; does nothing.
inline void TraceMelding(std::string_view) {}
