/*
 * Appends messages to the program's log and shows them to the user. ErrorMessage opens the log for
 * each message, writes a header, the text and an empty line, closes it, and then calls
 * ToonMelding; ToonFout is its short form for errors.
 */
#include "foundation/LogFile.h"

#include <sys/stat.h>

#include <cerrno>

#include "foundation/ExtFunc.h"
#include "foundation/Hooks.h"
#include "foundation/KorvalinIni.h"
#include "platform/rt/DateTime.h"
#include "platform/rt/Paths.h"

TLogFile::TLogFile(std::string_view FileName, bool Overschrijven) : fileName_(FileName) { Open(Overschrijven); }

TLogFile::~TLogFile() { Sluit(); }

void TLogFile::Open(bool Overschrijven) {
    // After a failure no new attempt is made on this object.
    if (file_ || failed_) return;
    const std::string native = rt::paths::toSystem(fileName_);
    file_ = std::fopen(native.c_str(), Overschrijven ? "wb" : "ab");
    if (!file_) failed_ = true;
}

void TLogFile::Schrijf(std::string_view Tekst) {
    if (failed_) return;
    // Reopens after Sluit, in append mode so that the earlier lines stay.
    if (!file_) Open(false);
    if (!file_) return;
    std::string out;
    if (Tekst.empty()) {
        out = "\r\n";
    } else {
        std::string line;
        const auto flush = [&] {
            const AnsiString t = TrimSpaties(line);
            if (!t.empty()) out += t + "\r\n";
            line.clear();
        };
        // A carriage return falls outside the kept range, so "a\r\nb" is written as two lines with
        // a single "\r\n" each.
        for (char c : Tekst) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (c == '\n') flush();
            else if (u >= 32 && u <= 126) line += c;
        }
        flush();
    }
    // A text with nothing printable leaves out empty and is not a failure. Flushing each time
    // brings the lines to the file without waiting for Sluit.
    if (!out.empty() && (std::fwrite(out.data(), 1, out.size(), file_) != out.size() || std::fflush(file_) != 0))
        failed_ = true;
}

void TLogFile::Sluit() {
    if (file_) {
        if (std::fclose(file_) != 0) failed_ = true;
        file_ = nullptr;
    }
}

AnsiString ProgrammaNaam() { return ZonderExtensie(NaamVanPad(ProgrammaPad())); }

AnsiString LogBestandsNaam() { return GetInstellingenDir() + ProgrammaNaam() + ".log"; }

Int32 ErrorMessage(std::string_view Melding, TMsgDlgType DlgType, TMsgDlgButtons Knoppen, Int32 HelpContext,
                   bool AlleenLoggen) {
    Int32 result = mrOk;
    try {
        {
            // The inner block closes the log before the message box, which may stay open for long.
            TLogFile log(LogBestandsNaam(), false);
            log.Schrijf(rt::formatDateTime("dd-mm-yyyy hh:nn:ss", rt::now()) + " " + ProgrammaNaam() + " " +
                        GeefProgrammaVersie());
            log.Schrijf(Melding);
            log.Schrijf("");
        }
        if (!AlleenLoggen) result = ToonMelding(Melding, DlgType, Knoppen, HelpContext);
    } catch (const std::exception& e) {
        // ToonMelding, not ToonFout, which would try the log again.
        ToonMelding("voVoz32 - ErrorMessage()\r\n" + AnsiString(Melding) + "\r\nFout bij schrijven Logbestand\r\n" +
                        e.what(),
                    mtError, mbOK, HelpContext);
    }
    return result;
}

Int32 ToonFout(std::string_view Melding, bool AlleenLoggen) { return ErrorMessage(Melding, mtError, mbOK, 0, AlleenLoggen); }
