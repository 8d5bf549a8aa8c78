#pragma once
// The check of the XBRL fuzz targets: a message holds only the bytes it allows (32..126, CR and LF) and is
// well formed for libxml2, namespaces included; anything else ends the run.
#include <libxml/parser.h>

#include <cstdlib>
#include <string>

namespace fuzzhulp {

inline void ControleerXbrlBericht(const std::string& doc) {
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

}  // namespace fuzzhulp
