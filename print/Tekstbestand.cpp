/*
 * Writes lines through a C stream opened in binary mode, so the CR LF goes out exactly as given,
 * and passes errno values to faal, which raises them as rt::EInOutError.
 */
#include "print/Tekstbestand.h"

#include <cerrno>
#include <cstring>

#include "platform/rt/Exceptions.h"
#include "platform/rt/Paths.h"
#include "platform/rt/WinError.h"

namespace {

[[noreturn]] void faal(int fout) {
    const int code = rt::winErrorFromErrno(fout);
    throw rt::EInOutError(rt::winErrorText(code), code);
}

}  // namespace

TTekstbestand::TTekstbestand(const rt::AnsiString& Naam) : naam_(Naam) {
    bestand_ = std::fopen(rt::paths::toSystem(Naam).c_str(), "wb");
    if (!bestand_) faal(errno);
}

TTekstbestand::~TTekstbestand() {
    if (bestand_) std::fclose(bestand_);
}

void TTekstbestand::SchrijfRegel(std::string_view Regel) {
    if (!bestand_) faal(EBADF);
    if (std::fwrite(Regel.data(), 1, Regel.size(), bestand_) != Regel.size() ||
        std::fwrite("\r\n", 1, 2, bestand_) != 2)
        faal(errno ? errno : EIO);
}

void TTekstbestand::Sluit() {
    if (!bestand_) return;
    std::FILE* f = bestand_;
    // Cleared before the flush, so an error raised below leaves nothing for the destructor to
    // close a second time.
    bestand_ = nullptr;
    const bool fout = std::fflush(f) != 0 || std::ferror(f);
    const int nr = errno;
    if (std::fclose(f) != 0 || fout) faal(nr ? nr : EIO);
}
