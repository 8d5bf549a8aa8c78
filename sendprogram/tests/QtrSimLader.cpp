// Loads a sending program's library in a process without an application object and prints what
// CreateQTR answers.
#include <cstdio>

#include "platform/rt/Library.h"
#include "sending/QtrBibliotheek.h"

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    rt::Library Bibliotheek;
    if (!Bibliotheek.load(argv[1])) return 3;
    auto Create = Bibliotheek.function<TCreateQTRFunctie>("CreateQTR");
    if (!Create) return 4;
    std::printf("%d\n", static_cast<int>(Create(QtrHoofdvensterToken)));
    return 0;
}
