// Any bytes as RTF through the reader, then the writer and the reader again: nothing may crash or read
// outside the data, and what the writer writes is 7-bit with balanced groups.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/rtf/RtfDocument.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts need the application object; no window system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rtf::RtfDocument document;
    document.load(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = document.save();
    int depth = 0;
    for (size_t i = 0; i < written.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(written[i]);
        if (c >= 0x80) std::abort();
        if (c == '\\') ++i;
        else if (c == '{') ++depth;
        else if (c == '}' && --depth < 0) std::abort();
    }
    if (depth != 0) std::abort();
    rtf::RtfDocument again;
    again.load(written);
    return 0;
}
