#include "print/Briefsjabloon.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/WinError.h"

namespace {

// A field ends as a field, as text, or as text with a new field starting at once.
enum class TVeldEinde { Veld, Tekst, NieuwVeld };

inline bool EindigtStuurwoord(int b) {
    return b == ' ' || b == '\r' || b == '\n' || b == '[' || b == ']' || b == '{' || b == '}';
}

// The steps of the parser on any byte source (Volgende: 0..255, or -1 at the end and after an error)
// and byte sink (Schrijf; Ok false once a write failed, which stops the merge).
template <class Lezer, class Schrijver>
void Verwerk(Lezer& In, Schrijver& Uit, const TBriefOpzoeker& Opzoeker) {
    constexpr size_t MaxCode = 20;
    bool kopieren = true;
    AnsiString code, stuur;
    for (int c = In.Volgende(); c >= 0 && Uit.Ok(); c = In.Volgende()) {
        if (c != '[') {
            if (kopieren) Uit.Schrijf(static_cast<char>(c));
            continue;
        }
        TVeldEinde einde;
        do {
            code.clear();
            stuur.clear();
            int b = In.Volgende();
            for (;;) {
                if (b < 0) {
                    einde = TVeldEinde::Tekst;
                    break;
                }
                if (b == '\\') {
                    // A control word up to its terminator; a terminating blank belongs to it, and so does a
                    // line break, which ends a control word as well (word processors break their lines
                    // there) and would otherwise take the rest of the code into the control word.
                    stuur += '\\';
                    for (b = In.Volgende(); b >= 0 && !EindigtStuurwoord(b); b = In.Volgende()) stuur += static_cast<char>(b);
                    if (b == ' ') {
                        stuur += ' ';
                        b = In.Volgende();
                    }
                    for (; b == '\r' || b == '\n'; b = In.Volgende()) stuur += static_cast<char>(b);
                    continue;
                }
                if (b == '{' || b == '}') {
                    stuur += static_cast<char>(b);
                    b = In.Volgende();
                    continue;
                }
                if (b == ']') {
                    einde = TVeldEinde::Veld;
                    break;
                }
                if (b == '[') {
                    einde = TVeldEinde::NieuwVeld;
                    break;
                }
                code += static_cast<char>(b);
                if (code.size() >= MaxCode) {
                    einde = TVeldEinde::Tekst;
                    break;
                }
                b = In.Volgende();
            }
            // The formatting inside a field stays, whether copying is on or not.
            Uit.Schrijf(stuur);
            if (einde == TVeldEinde::Veld) {
                const AnsiString waarde = Opzoeker(code);
                if (waarde == BriefUit) kopieren = false;
                else if (waarde == BriefAan) kopieren = true;
                else if (kopieren) Uit.Schrijf(waarde);
            } else if (kopieren) {
                Uit.Schrijf("[");
                Uit.Schrijf(code);
            }
        } while (einde == TVeldEinde::NieuwVeld && Uit.Ok());
    }
}

struct TGeheugenLezer {
    std::string_view Bron;
    size_t Positie = 0;
    int Volgende() { return Positie < Bron.size() ? static_cast<unsigned char>(Bron[Positie++]) : -1; }
};

struct TGeheugenSchrijver {
    AnsiString Doel;
    bool Ok() const { return true; }
    void Schrijf(char c) { Doel += c; }
    void Schrijf(std::string_view s) { Doel += s; }
};

constexpr size_t Blok = 1024;

// The template, read in blocks; a read error ends it as the end of the file does and is kept.
class TBestandLezer {
public:
    explicit TBestandLezer(int Fd) : fd_(Fd) {}
    int Fout() const { return fout_; }
    int Volgende() {
        if (positie_ == gevuld_ && !Vul()) return -1;
        return static_cast<unsigned char>(blok_[positie_++]);
    }

private:
    bool Vul() {
        if (klaar_) return false;
        ssize_t n;
        do n = ::read(fd_, blok_.data(), blok_.size());
        while (n < 0 && errno == EINTR);
        if (n <= 0) {
            if (n < 0) fout_ = errno;
            klaar_ = true;
            return false;
        }
        positie_ = 0;
        gevuld_ = static_cast<size_t>(n);
        return true;
    }

    int fd_;
    std::array<char, Blok> blok_{};
    size_t positie_ = 0, gevuld_ = 0;
    bool klaar_ = false;
    int fout_ = 0;
};

// The letter, written in blocks; the first write error is kept and ends the writing.
class TBestandSchrijver {
public:
    explicit TBestandSchrijver(int Fd) : fd_(Fd) {}
    int Fout() const { return fout_; }
    bool Ok() const { return fout_ == 0; }
    void Schrijf(char c) {
        if (gevuld_ == blok_.size()) Leeg();
        blok_[gevuld_++] = c;
    }
    void Schrijf(std::string_view s) {
        for (char c : s) Schrijf(c);
    }
    void Leeg() {
        size_t gedaan = 0;
        while (fout_ == 0 && gedaan < gevuld_) {
            const ssize_t n = ::write(fd_, blok_.data() + gedaan, gevuld_ - gedaan);
            if (n < 0) {
                if (errno != EINTR) fout_ = errno;
            } else {
                gedaan += static_cast<size_t>(n);
            }
        }
        gevuld_ = 0;
    }

private:
    int fd_;
    std::array<char, Blok> blok_{};
    size_t gevuld_ = 0;
    int fout_ = 0;
};

}  // namespace

AnsiString VerwerkSjabloon(std::string_view Sjabloon, const TBriefOpzoeker& Opzoeker) {
    TGeheugenLezer in{Sjabloon};
    TGeheugenSchrijver uit;
    uit.Doel.reserve(Sjabloon.size() + Sjabloon.size() / 8);
    Verwerk(in, uit, Opzoeker);
    return std::move(uit.Doel);
}

int BriefFoutcode(int Errno, bool Uitvoer) {
    int code;
    switch (Errno) {
    case ENOENT: code = Uitvoer ? 3 : 2; break;
    case ENOTDIR: code = 3; break;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: code = 5; break;
    case EIO: code = 100; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: code = 101; break;
    default: code = rt::winErrorFromErrno(Errno); break;
    }
    return Uitvoer ? 1000 + code : code;
}

int VerwerkSjabloonBestand(const AnsiString& Sjabloon, const AnsiString& Uitvoer, const TBriefOpzoeker& Opzoeker,
                           TBriefAanmaak Aanmaak) {
    // There is no process-wide sharing mode to set here: the template is opened for reading only, and
    // never blocks on something that is not a plain file (a pipe, a device).
    const std::string sjabloon = rt::paths::toSystem(Sjabloon);
    const int in = ::open(sjabloon.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return BriefFoutcode(errno, false);
    struct stat st {};
    int fout = 0;
    if (::fstat(in, &st) != 0) fout = errno;
    else if (!S_ISREG(st.st_mode)) fout = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    if (fout != 0) {
        ::close(in);
        return BriefFoutcode(fout, false);
    }

    const std::string uitvoer = rt::paths::toSystem(Uitvoer);
    int vlaggen = O_WRONLY | O_CREAT | O_CLOEXEC;
    if (Aanmaak == TBriefAanmaak::Nieuw) {
        vlaggen |= O_EXCL;
    } else {
        // A read-only letter stays as it is, also for a user whom the permission bits do not stop.
        if (rt::files::fileExists(Uitvoer) && rt::files::isReadOnly(Uitvoer)) {
            ::close(in);
            return BriefFoutcode(EACCES, true);
        }
        vlaggen |= O_TRUNC;
    }
    const int uit = ::open(uitvoer.c_str(), vlaggen, 0666);
    if (uit < 0) {
        fout = errno;
        ::close(in);
        return BriefFoutcode(fout, true);
    }

    // Only a plain file is ever removed again, never a device or pipe the name leads to.
    struct stat uitSt {};
    const bool gewoonBestand = ::fstat(uit, &uitSt) == 0 && S_ISREG(uitSt.st_mode);

    TBestandLezer lezer(in);
    TBestandSchrijver schrijver(uit);
    Verwerk(lezer, schrijver, Opzoeker);
    schrijver.Leeg();
    int resultaat = 0;
    if (lezer.Fout() != 0) resultaat = BriefFoutcode(lezer.Fout(), false);
    else if (schrijver.Fout() != 0) resultaat = BriefFoutcode(schrijver.Fout(), true);
    ::close(in);
    // A failing close (the last data not reaching a network share) counts when nothing failed before.
    if (::close(uit) != 0 && resultaat == 0) resultaat = BriefFoutcode(errno, true);
    if (resultaat != 0 && gewoonBestand) ::unlink(uitvoer.c_str());
    return resultaat;
}
