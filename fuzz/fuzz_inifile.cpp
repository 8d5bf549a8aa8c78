// Any bytes as a settings file: reads give values or defaults, writes keep the file readable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzHulp.h"
#include "platform/rt/IniFile.h"

// Each input replaces the same file, is walked through section by section with the lengths of the
// values checked, and then goes through one write, read-back, key delete and section erase.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Written and read again for every input: in memory.
    static const std::string path = fuzzhulp::GeheugenMap("ini") + "/instellingen.ini";
    {
        // The inner scope closes the stream, so the bytes are flushed before the reader opens the
        // path.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    rt::IniFile ini(rt::cp1252::fromUtf8(path));
    rt::StringList sections, keys;
    ini.readSections(sections);
    // Both loops stop at 8, so one input costs at most 64 string reads.
    for (int i = 0; i < sections.count() && i < 8; ++i) {
        ini.readSectionValues(sections[i], keys);
        for (int k = 0; k < keys.count() && k < 8; ++k) {
            const std::string v = ini.readString(sections[i], keys.name(k), "");
            if (v.size() > static_cast<size_t>(rt::IniFile::kMaxValueLength)) std::abort();
            (void)ini.readInteger(sections[i], keys.name(k), 0);
        }
    }
    const std::string section = sections.empty() ? "S" : sections[0];
    // A refused write is accepted; only a reported success must read back exactly.
    if (ini.writeString(section, "FuzzKey", "value") && ini.readString(section, "FuzzKey", "") != "value")
        std::abort();
    ini.deleteKey(section, "FuzzKey");
    ini.eraseSection(section);
    return 0;
}
