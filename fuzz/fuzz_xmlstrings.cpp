// Any bytes as values of the XML text writer, every type code: whatever is written, the document under an
// ISO-8859-1 declaration and wrapped in a root is well formed for libxml2. The input is cut at zero bytes
// into values; each value's first byte picks the type, its second the switches.
#include <libxml/parser.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "xbrl/XMLbasis.h"

namespace {

constexpr std::uint32_t kFuzzXmlTypes[] = {XmlString,   XmlBoolean, XmlDecimal,   XmlDatumTijd, XmlTijd,
                                           XmlDatum,    XmlDatumOpen, XmlJaarMaand, XmlJaar,     XmlMaandDag,
                                           XmlDag,      XmlMaand,   XmlInteger,   XmlNietNegatiefInteger,
                                           0x80000001u};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TXMLstrings x;
    x.BeginTag("lijst");
    size_t i = 0;
    while (i < size) {
        size_t eind = i;
        while (eind < size && data[eind] != 0) ++eind;
        if (eind - i >= 2) {
            const std::uint32_t type = kFuzzXmlTypes[data[i] % (sizeof kFuzzXmlTypes / sizeof kFuzzXmlTypes[0])];
            const std::uint8_t vlag = data[i + 1];
            x.AccentenVerwijderen = (vlag & 4) != 0;
            x.Inspringen = (vlag & 8) != 0;
            const std::string waarde(reinterpret_cast<const char*>(data + i + 2), eind - i - 2);
            x.SchrijfElement("e", waarde, type, (vlag & 1) != 0, (vlag & 2) != 0);
        }
        i = eind + 1;
    }
    x.EindeTag("lijst");
    const std::string doc = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<root>\r\n" + x.text() + "</root>\r\n";
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDocPtr d = xmlCtxtReadMemory(ctxt, doc.data(), static_cast<int>(doc.size()), "fuzz.xml", nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
    const bool goed = d != nullptr && ctxt->wellFormed && ctxt->nsWellFormed;
    xmlFreeDoc(d);
    xmlFreeParserCtxt(ctxt);
    if (!goed) std::abort();
    return 0;
}
