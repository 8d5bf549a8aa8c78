// Any bytes as a return file, recalculated, then the return message of both persons: a return that reads
// and recalculates gives messages that are well formed for libxml2 and hold only the bytes the message
// allows (32..126, CR and LF), or a refused message; never a crash.
#include <libxml/parser.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "platform/rt/Exceptions.h"
#include "returndata/FiscDat.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

void controleerBerichtFuzz(const std::string& doc) {
    for (char c : doc) {
        const auto u = static_cast<unsigned char>(c);
        if (!(u == 13 || u == 10 || (u >= 32 && u <= 126))) std::abort();
    }
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDocPtr d = xmlCtxtReadMemory(ctxt, doc.data(), static_cast<int>(doc.size()), "fuzz.xbrl", nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
    const bool goed = d != nullptr && ctxt->wellFormed && ctxt->nsWellFormed;
    xmlFreeDoc(d);
    xmlFreeParserCtxt(ctxt);
    if (!goed) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string map = fuzzhulp::GeheugenMap("xbrl_aangifte");
    FiscDatInitialisatie();
    RegistreerRekenstaat();
    RegistreerHerberekening();
    fuzzhulp::MaakJaarstukkenbestanden(map);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzhulp::HoudLogKlein(fuzzhulp::GeheugenMap("xbrl_aangifte"));
    static bool gevuld = true;
    if (gevuld) fuzzhulp::NieuweLegeAangifte();
    gevuld = true;
    TZelStream s;
    s.assign(fuzzhulp::Bytes(data, size));
    if (!s.LeesStream()) {
        gevuld = false;
        return 0;
    }
    try {
        RekenAllesDoor();
    } catch (const rt::EIntError&) {
        return 0;
    }
    for (std::uint8_t p = 0; p <= 1; ++p) {
        TXbrl_Zel bericht;
        std::vector<TXbrlMelding> meldingen;
        try {
            if (!MaakXbrlAangifte(bericht, p, &meldingen)) continue;
        } catch (const std::exception&) {
            // A return the message refuses (an unfilled situation, a range error): refused, not built.
            continue;
        }
        controleerBerichtFuzz(bericht.Tekst);
    }
    fuzzhulp::ControleerEnHerstel();
    return 0;
}
