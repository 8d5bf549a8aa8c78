// The stand-in sending program's executable; installed as "QtrClassic.exe" in the program-files area.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "sendprogram/QtrSimProgramma.h"

namespace {

void sendprogrammaSchrijf(rt::AnsiString& Tekst) {
    std::fputs(rt::cp1252::toUtf8(Tekst).c_str(), stdout);
    std::fflush(stdout);
    Tekst.clear();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<rt::AnsiString> Argumenten;
    for (int i = 1; i < argc; ++i) Argumenten.push_back(rt::cp1252::fromUtf8(argv[i]));
    std::error_code Fout;
    const std::filesystem::path Zelf = std::filesystem::read_symlink("/proc/self/exe", Fout);
    const rt::AnsiString EigenPad = rt::cp1252::fromUtf8(Fout ? std::string(argv[0]) : Zelf.string());
    rt::AnsiString Uitvoer;
    // Every pass's line goes out as it comes, so that a running stand-in shows its work.
    const rt::Int32 Code = QtrSimHoofdprogramma(Argumenten, EigenPad, Uitvoer, [&Uitvoer] {
        sendprogrammaSchrijf(Uitvoer);
        return true;
    });
    sendprogrammaSchrijf(Uitvoer);
    return Code;
}
