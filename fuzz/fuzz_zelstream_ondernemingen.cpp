// Any bytes as a return file with the enterprises' records read by the enterprise list, which links and
// loads the annual-accounts files they name: the reader either takes the whole return, which then writes
// and reads back, unchanged from the second write on, or fails and leaves no enterprise but one empty one.
// Every write saves the annual-accounts files as the program does; nothing outside the return's folder
// may change, whatever the records name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzHulp.h"

namespace {

// Written as a save writes: the enterprises save their annual-accounts files in the return's folder.
std::vector<uint8_t> Schrijf() {
    TZelStream s;
    if (!s.SchrijfStream()) std::abort();
    return s.bytes();
}

bool Lees(std::vector<uint8_t> data) {
    TZelStream s;
    s.assign(std::move(data));
    return s.LeesStream();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzhulp::MaakJaarstukkenbestanden(fuzzhulp::GeheugenMap("ondernemingen"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhulp::HoudLogKlein(fuzzhulp::GeheugenMap("ondernemingen"));
    // A rejected input leaves the tables cleared: only after an accepted one are they cleared here.
    static bool gevuld = true;
    if (gevuld) fuzzhulp::NieuweLegeAangifte();
    gevuld = true;
    if (!Lees(fuzzhulp::Bytes(data, size))) {
        gevuld = false;
        if (KaartVulteller != 1 || PartnerAanwezig != 0 || Ondernemingen.Count() != 1 || Ondernemingen.Huidig != 0 ||
            Ondernemingen.HeeftJaarstukken() || !JaarstukTekst(3).empty())
            std::abort();
        return 0;
    }
    if (!Ondernemingen.HeeftHuidige()) std::abort();
    // The first write may still change: an enterprise without annual accounts is not written, and one
    // that could not become current at the first read (the first enterprise of the file takes that turn
    // even when it has no file) is recalculated when it becomes current at the second. From then on a
    // write and a read change nothing.
    const std::vector<uint8_t> eerste = Schrijf();
    fuzzhulp::NieuweLegeAangifte();
    if (!Lees(eerste)) std::abort();
    const std::vector<uint8_t> tweede = Schrijf();
    fuzzhulp::NieuweLegeAangifte();
    if (!Lees(tweede)) std::abort();
    if (Schrijf() != tweede) std::abort();
    fuzzhulp::ControleerEnHerstel();
    return 0;
}
