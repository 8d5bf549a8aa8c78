// Splitting any command line must not crash, and quoting the parts must give them back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/Process.h"

// The same bytes serve in turn as a command line, a mount table, a path and a name with its mask;
// only the command line's result is compared.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const rt::process::CommandLine first = rt::process::splitCommandLine(text);
    // The "p" fills the program's place, which the split keeps out of arguments; without it the
    // first argument would be taken for the program and the comparison would fail.
    std::string again = "p";
    for (const auto& a : first.arguments) again += " " + rt::process::quoteArgument(a);
    if (rt::process::splitCommandLine(again).arguments != first.arguments) std::abort();

    rt::paths::parseMountInfo(text);
    rt::paths::normalize(text);
    // An odd size gives the mask the extra byte: 5 bytes split into a name of 2 and a mask of 3.
    const size_t half = text.size() / 2;
    rt::files::matchesMask(text.substr(0, half), text.substr(half));
    return 0;
}
