// Any bytes as a return file, read with its enterprises and then recalculated whole (the cards totalled
// by their calculation kinds, then every step of the return's calculation): a return that reads is
// recalculated or refused with the arithmetic overflow or range error, and is then written whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzReken.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzhulp::InitialiseerHerberekening("herberekening");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzzhulp::LeesEnRekenDoor("herberekening", data, size)) return 0;
    TZelStream terug;
    if (!terug.SchrijfStream()) std::abort();
    fuzzhulp::ControleerEnHerstel();
    return 0;
}
