// Any bytes as a data file: the tagged record stream reads every record it can, never beyond its buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzHulp.h"
#include "foundation/VitIOStream.h"
#include "platform/rt/Exceptions.h"

namespace {

struct Document : TVitIOStream {
    bool SchrijfStream() override { return true; }
    bool LeesStream() override {
        BeginRead();
        for (int n = 0; n < 4096 && !Einde(); ++n) {
            const Int32 tag = HuidigeTag(), size = HuidigeGrootte();
            if (tag == TagString) {
                AnsiString s;
                ReadString40(s);
            } else if (tag == TagInteger) {
                Int32 i = 0;
                ReadInteger(i);
            } else if (size >= 0 && size <= 65536 && IsRecord(size, tag)) {
                std::vector<uint8_t> buffer(static_cast<size_t>(size));
                ReadRecord(buffer);
            } else {
                std::vector<uint8_t> small(8);
                ReadRecord(small);  // too small for the record: reported, nothing written past it
                break;
            }
        }
        return true;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Faults are logged; keep the log out of the user's data folder.
    fuzzhulp::HoudLogKlein(fuzzhulp::GeheugenMap("stream"));
    Document doc;
    doc.assign(std::vector<uint8_t>(data, data + size));
    try {
        doc.LeesStream();
    } catch (const rt::EStreamError&) {
    }
    return 0;
}
