#include "foundation/KorvalinIni.h"

#include <unistd.h>

#include <cstdlib>

namespace {

// Until the run-time layer's special folders arrive: the local application data folder.
AnsiString localAppData() {
    if (const char* v = std::getenv("VIT_DIR_LOCAL_APPDATA")) return rt::cp1252::fromUtf8(v);
    if (const char* v = std::getenv("XDG_DATA_HOME"); v && *v) return rt::cp1252::fromUtf8(v);
    const char* home = std::getenv("HOME");
    return rt::cp1252::fromUtf8(std::string(home ? home : "") + "/.local/share");
}

}  // namespace

AnsiString ProgrammaPad() {
    if (const char* v = std::getenv("VIT_PROGRAM_PATH")) return rt::cp1252::fromUtf8(v);
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? rt::cp1252::fromUtf8(std::string(buf, static_cast<size_t>(n))) : AnsiString();
}

AnsiString GetKorvalinDataDir() { return localAppData() + "/Korvalin/"; }
AnsiString GetInstellingenDir() { return GetKorvalinDataDir() + "Instellingen/"; }
AnsiString GetHelpDir() { return GetKorvalinDataDir() + "Help/"; }
