/*
 * Builds what the instance tests need around a message: settings under one publisher address, a
 * message inflated with a DTD, and a small taxonomy on disk with the process state that points the
 * check at it. The settings' entry point has to be the same string as the address given to
 * TestTaxonomie, because its catalog maps that exact name to a local file. TestTaxonomie owns a
 * temporary folder and TaxonomieInOmgeving only publishes a path, so the folder must outlive it.
 * Both undo their work in their destructors. The environment variable and the schema step's
 * default are shared by the whole process.
 */
#include "xbrl/tests/XbrlInstantieControle.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/rt/TestPaths.h"

namespace xbrltest {

TXbrlInstellingen XbrlInstellingenVoor(const std::string& uitgever) {
    TXbrlInstellingen s;
    s.NlCd = uitgever + "/nt15/sbr/20200301/dictionary/nl-common-data";
    s.BdI = uitgever + "/nt15/bd/20201209/dictionary/bd-data";
    s.BdT = uitgever + "/nt15/bd/20201209/dictionary/bd-tuples";
    s.BdDimMem = uitgever + "/nt15/bd/20201209/dictionary/bd-domain-members";
    s.BdDimDom = uitgever + "/nt15/bd/20201209/validation/bd-domains";
    s.BdDimDim = uitgever + "/nt15/bd/20201209/validation/bd-axes";
    s.SchemaRef = uitgever + "/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd";
    return s;
}

InstantieInstellingen InstantieInstellingenVoor(const std::string& uitgever) {
    return InstantieInstellingen{XbrlInstellingenVoor(uitgever)};
}

std::string MetEigenDtd(const std::string& bericht, std::size_t grootte) {
    // The element name written most often: the name after each "<" that opens a start tag.
    std::map<std::string, std::size_t> aantal;
    for (std::size_t i = bericht.find('<'); i != std::string::npos; i = bericht.find('<', i + 1)) {
        const std::size_t eind = bericht.find_first_of(" \t\r\n/>", i + 1);
        // The npos test comes first, so a "<" at the very end never leads to reading past the
        // text. An end tag is skipped because its "/" is itself a delimiter, which makes eind
        // equal to i + 1.
        if (eind == std::string::npos || eind == i + 1 || std::string("!?/").find(bericht[i + 1]) != std::string::npos)
            continue;
        ++aantal[bericht.substr(i + 1, eind - i - 1)];
    }
    // On a tie the name that sorts first wins, since the map is ordered and max_element keeps the
    // first maximum.
    const auto meest = std::max_element(aantal.begin(), aantal.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::string naam = meest == aantal.end() ? "xbrli:xbrl" : meest->first;
    // Clamped to 0, as the unsigned subtraction would wrap for a message already past grootte. For
    // a message of 4,000 bytes and grootte 134,000 the room is 130,000, so the DTD stops at 65,000
    // bytes at most.
    const std::size_t ruimte = grootte > bericht.size() ? grootte - bericht.size() : 0;
    // Half of the room for the declarations.
    const std::string slot = ">\r\n]>\r\n";
    std::string dtd = "<!DOCTYPE xbrli:xbrl [\r\n<!ATTLIST " + naam;
    for (std::size_t n = 0;; ++n) {
        const std::string d = " xmlns:q" + std::to_string(n) + " CDATA #FIXED \"http://q.test/" + std::to_string(n) + "\"";
        // The n > 0 test lets the first declaration in even without room, so a small grootte can
        // be exceeded. Counting slot here keeps the finished DTD within its half.
        if (n > 0 && dtd.size() + d.size() + slot.size() > ruimte / 2) break;
        dtd += d;
    }
    dtd += slot;
    // The other half for elements of that name, before the root's end.
    const std::string element = "<" + naam + "/>\r\n";
    // Filled up to grootte, so bytes the declarations left over go to elements too; the result
    // falls short by less than one element.
    std::string elementen;
    while (bericht.size() + dtd.size() + elementen.size() + element.size() <= grootte) elementen += element;
    std::string r = bericht;
    // The last "</" is taken as the root's end tag. The elements go in before the DTD does,
    // because inserting the DTD first would shift this position.
    const std::size_t einde = r.rfind("</");
    r.insert(einde == std::string::npos ? r.size() : einde, elementen);
    // After the XML declaration, where a DTD stands.
    const std::size_t na = r.find("?>\r\n");
    // The 4 skips "?>" and its line end: in a 40-byte declaration line "?>" stands at byte 36, so
    // the DTD starts at byte 40. Without such a line it goes at the start.
    r.insert(na == std::string::npos ? 0 : na + 4, dtd);
    return r;
}

namespace {

void schrijfTaxonomieBestand(const std::filesystem::path& pad, const std::string& inhoud) {
    std::filesystem::create_directories(pad.parent_path());
    // The temporary stream closes at the end of the statement, so the content is written out
    // before the caller goes on. An existing file is replaced.
    std::ofstream(pad, std::ios::binary) << inhoud;
}

// An empty complexType allows neither children nor attributes, so a message's root fails it. In
// the other form "lax" validates only what has a declaration, so facts this small taxonomy doesn't
// declare still pass.
std::string instantieSchemaTekst(bool streng) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://www.xbrl.org/2003/instance\"\n"
           "           elementFormDefault=\"qualified\">\n" +
           std::string(streng ? "  <xs:element name=\"xbrl\"><xs:complexType/></xs:element>\n"
                              : "  <xs:element name=\"xbrl\"><xs:complexType>\n"
                                "    <xs:sequence><xs:any namespace=\"##any\" processContents=\"lax\" minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence>\n"
                                "    <xs:anyAttribute namespace=\"##any\" processContents=\"lax\"/>\n"
                                "  </xs:complexType></xs:element>\n") +
           "</xs:schema>\n";
}

}  // namespace

TestTaxonomie::TestTaxonomie(const std::string& entrypoint, bool streng) {
    std::string sjabloon = (std::filesystem::temp_directory_path() / "vit-taxonomie-XXXXXX").string();
    // mkdtemp fills in the X's in place, so sjabloon holds the real folder name afterwards.
    if (!::mkdtemp(sjabloon.data())) throw std::runtime_error("geen map voor de taxonomie");
    map_ = std::filesystem::path(sjabloon).lexically_normal();
    // The group's base and the "./" prefix combine: the standard's address for
    // xbrl-instance-2003-12-31.xsd becomes xbrl/xbrl-instance-2003-12-31.xsd, which is the path
    // instantieSchema() returns.
    schrijfTaxonomieBestand(catalogus(),
                            "<?xml version=\"1.0\"?>\n"
                            "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
                            "  <uri name=\"" + entrypoint + "\" uri=\"ep/entry.xsd\"/>\n"
                            "  <group xml:base=\"xbrl/\">\n"
                            "    <rewriteURI uriStartString=\"http://www.xbrl.org/2003/\" rewritePrefix=\"./\"/>\n"
                            "  </group>\n"
                            "</catalog>\n");
    schrijfTaxonomieBestand(map_ / "ep" / "entry.xsd",
                            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://uitgever.test/ep\">\n"
                            "  <xs:import namespace=\"http://www.xbrl.org/2003/instance\"\n"
                            "             schemaLocation=\"http://www.xbrl.org/2003/xbrl-instance-2003-12-31.xsd\"/>\n"
                            "  <xs:import namespace=\"http://uitgever.test/leeg\" schemaLocation=\"../dictionary/leeg.xsd\"/>\n"
                            "</xs:schema>\n");
    schrijfTaxonomieBestand(map_ / "dictionary" / "leeg.xsd",
                            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                            "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://uitgever.test/leeg\"/>\n");
    schrijfTaxonomieBestand(instantieSchema(), instantieSchemaTekst(streng));
}

TestTaxonomie::~TestTaxonomie() {
    std::error_code fout;
    // The error_code overload reports failure without a filesystem exception, which must not leave
    // a destructor. Links that a test put in the folder are removed themselves, not their targets.
    std::filesystem::remove_all(map_, fout);
}

std::string TestTaxonomie::StrengInstantieSchema() { return instantieSchemaTekst(true); }

// Replaces leeg.xsd, so the last fill wins over earlier ones, including VulLeegSchemaMetKeuze. The
// target namespace must stay the one entry.xsd imports.
void TestTaxonomie::VulLeegSchema(std::size_t elementen) const {
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://uitgever.test/leeg\"\n"
                    "           elementFormDefault=\"qualified\">\n";
    for (std::size_t i = 0; i < elementen; ++i)
        s += "  <xs:element name=\"e" + std::to_string(i) +
             "\"><xs:complexType><xs:sequence><xs:element name=\"x\" type=\"xs:string\" minOccurs=\"0\"/>"
             "<xs:element name=\"y\" type=\"xs:decimal\" minOccurs=\"0\"/></xs:sequence>"
             "<xs:attribute name=\"id\" type=\"xs:ID\"/></xs:complexType></xs:element>\n";
    schrijfTaxonomieBestand(leegSchema(), s + "</xs:schema>\n");
}

void TestTaxonomie::VulLeegSchemaMetKeuze(std::size_t keuzes) const {
    std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\"http://uitgever.test/leeg\"\n"
                    "           elementFormDefault=\"qualified\">\n"
                    "  <xs:element name=\"keuze\"><xs:complexType><xs:choice minOccurs=\"0\" maxOccurs=\"unbounded\">\n";
    // The names must differ: two equal names in one choice would make the content model ambiguous,
    // which XML Schema forbids.
    for (std::size_t i = 0; i < keuzes; ++i) s += "    <xs:element name=\"k" + std::to_string(i) + "\" type=\"xs:string\"/>\n";
    schrijfTaxonomieBestand(leegSchema(), s + "  </xs:choice></xs:complexType></xs:element>\n</xs:schema>\n");
}

std::string SchemaProgramma() { return std::string(rt::testpaths::BuildDir()) + "/app/XbrlSchemaControle"; }

TaxonomieInOmgeving::TaxonomieInOmgeving(const std::filesystem::path& map, const TSchemaGrenzen& grenzen) {
    if (const char* was = std::getenv("VIT_NT15_DIR")) {
        had_ = true;
        // Copied before setenv, which may invalidate the pointer getenv returned. had_ keeps a
        // variable that was set but empty apart from one that was not set.
        was_ = was;
    }
    ::setenv("VIT_NT15_DIR", map.c_str(), 1);
    ZetXbrlSchemaStapStandaard(TSchemaStapStandaard{SchemaProgramma(), grenzen});
}

TaxonomieInOmgeving::~TaxonomieInOmgeving() {
    if (had_) ::setenv("VIT_NT15_DIR", was_.c_str(), 1);
    else ::unsetenv("VIT_NT15_DIR");
    // Clears whatever default is in force, also one a test set itself while this object lived.
    ZetXbrlSchemaStapStandaard(std::nullopt);
}

}  // namespace xbrltest
