// A stand-in for the sending program's library, built on its interface header in four forms: complete,
// without "UpdateQTR", without "CloseQTR", and one whose CreateQTR fails. Each call is appended as a line to
// the file named by QTR_TEST_LOG, CreateQTR with the current folder it was called in.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sending/QtrBibliotheek.h"

namespace {

void testBibLog(const std::string& Regel) {
    const char* Pad = std::getenv("QTR_TEST_LOG");
    if (!Pad) return;
    if (std::FILE* F = std::fopen(Pad, "ab")) {
        std::fputs((Regel + "\n").c_str(), F);
        std::fclose(F);
    }
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t CreateQTR(int32_t Hoofdvenster) {
    char Map[4096] = {};
    const char* Huidig = ::getcwd(Map, sizeof Map);
    testBibLog("CreateQTR " + std::to_string(Hoofdvenster) + " " + (Huidig ? Huidig : "?"));
#ifdef QTR_TEST_CREATE_NUL
    return 0;
#else
    return 7;
#endif
}

__attribute__((visibility("default"))) void ShowQTR(int32_t Instantie) {
    testBibLog("ShowQTR " + std::to_string(Instantie));
}

#ifndef QTR_TEST_ZONDER_UPDATE
__attribute__((visibility("default"))) void UpdateQTR(void) { testBibLog("UpdateQTR"); }
#endif

#ifndef QTR_TEST_ZONDER_CLOSE
__attribute__((visibility("default"))) void CloseQTR(int32_t Instantie) {
    testBibLog("CloseQTR " + std::to_string(Instantie));
}
#endif

__attribute__((visibility("default"))) void SetVerwerkProcQTR(TQtrVerwerkProc VerwerkProc) {
    testBibLog(std::string("SetVerwerkProcQTR ") + (VerwerkProc ? "proc" : "null"));
}

__attribute__((visibility("default"))) void HideQTR(void) { testBibLog("HideQTR"); }

}  // extern "C"
