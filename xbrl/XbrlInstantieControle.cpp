#include "xbrl/XbrlInstantieControle.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "foundation/Verzendwijze.h"
#include "platform/rt/Cp1252.h"
#include "xbrl/XbrlDefs_Burg.h"
#include "xbrl/XmlKnopen.h"

namespace {

using xmlknopen::alleElementen;
using xmlknopen::attr;
using xmlknopen::kinderen;
using xmlknopen::tekstVan;

constexpr const char* kXbrliNs = "http://www.xbrl.org/2003/instance";
constexpr const char* kLinkNs = "http://www.xbrl.org/2003/linkbase";
constexpr const char* kXbrldiNs = "http://xbrl.org/2006/xbrldi";
constexpr const char* kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXmlNs = "http://www.w3.org/XML/1998/namespace";
constexpr const char* kXlinkNs = "http://www.w3.org/1999/xlink";
constexpr const char* kIso4217Ns = "http://www.xbrl.org/2003/iso4217";

// A long finding without its middle, cut between characters of the UTF-8 the parser hands over.
std::string ingekort(std::string tekst) {
    if (tekst.size() <= XbrlBevindingMaxBytes) return tekst;
    const auto isVervolg = [&tekst](size_t i) { return (static_cast<unsigned char>(tekst[i]) & 0xC0) == 0x80; };
    // Room for the gap's " ... ".
    size_t kop = XbrlBevindingMaxBytes / 2, staart = tekst.size() - (XbrlBevindingMaxBytes / 2 - 5);
    while (kop > 0 && isVervolg(kop)) --kop;
    while (staart < tekst.size() && isVervolg(staart)) ++staart;
    return tekst.substr(0, kop) + " ... " + tekst.substr(staart);
}

struct Controle {
    const InstantieInstellingen& inst;
    InstantieUitslag uitslag;

    void meld(InstantieRegel r, std::string tekst) {
        if (uitslag.bevindingen.size() < XbrlBerichtMaxBevindingen) {
            uitslag.bevindingen.push_back({r, ingekort(std::move(tekst))});
        } else {
            ++uitslag.weggelaten;
            uitslag.weggelatenRegels |= 1u << static_cast<unsigned>(r);
        }
    }
};

std::string inhoud(const xmlNode* n) {
    xmlChar* c = xmlNodeGetContent(n);
    std::string r = tekstVan(c);
    xmlFree(c);
    return r;
}

std::string trimInst(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool heeftAttr(const xmlNode* n, const char* naam, const char* ns = nullptr) {
    return xmlHasNsProp(const_cast<xmlNode*>(n), reinterpret_cast<const xmlChar*>(naam),
                        reinterpret_cast<const xmlChar*>(ns)) != nullptr;
}

bool isElement(const xmlNode* n, const char* ns, const char* naam) {
    return n && n->type == XML_ELEMENT_NODE && n->ns && tekstVan(n->ns->href) == ns && tekstVan(n->name) == naam;
}

// The name as written, for the findings.
std::string qnaam(const xmlNode* n) {
    return (n->ns && n->ns->prefix ? tekstVan(n->ns->prefix) + ":" : std::string()) + tekstVan(n->name);
}

std::string namespaceVan(const xmlNode* n) { return n->ns ? tekstVan(n->ns->href) : ""; }

// The prefix -> namespace declarations of the message of these settings.
std::map<std::string, std::string> namespacesVan(const TXbrlInstellingen& s) {
    return {
        {"xsi", kXsiNs},         {"link", kLinkNs},         {"nl-cd", s.NlCd},         {"bd-i", s.BdI},
        {"bd-t", s.BdT},         {"bd-dim-mem", s.BdDimMem}, {"bd-dim-dom", s.BdDimDom}, {"bd-dim-dim", s.BdDimDim},
        {"xbrldi", kXbrldiNs},   {"xbrli", kXbrliNs},       {"iso4217", kIso4217Ns},   {"xlink", kXlinkNs},
    };
}

// The name an element has in the element table: the table's prefix of its namespace and its local name;
// empty for an element of any other namespace, whatever prefix it was written with.
std::string tabelNaam(const TXbrlInstellingen& s, const xmlNode* n) {
    const std::string ns = namespaceVan(n);
    const char* prefix = ns == s.BdI ? "bd-i" : ns == s.BdT ? "bd-t" : ns == s.NlCd ? "nl-cd" : nullptr;
    return prefix ? std::string(prefix) + ":" + tekstVan(n->name) : std::string();
}

// The content of an element without its id, for comparing contexts and tuples.
std::string vorm(const xmlNode* n) {
    std::string r = "<" + (n->ns ? tekstVan(n->ns->href) + "|" : std::string()) + tekstVan(n->name);
    std::vector<std::string> attrs;
    for (const xmlAttr* a = n->properties; a; a = a->next) {
        if (tekstVan(a->name) == "id" && !a->ns) continue;
        attrs.push_back((a->ns ? tekstVan(a->ns->href) + "|" : std::string()) + tekstVan(a->name) + "=" +
                        attr(n, reinterpret_cast<const char*>(a->name),
                             a->ns ? reinterpret_cast<const char*>(a->ns->href) : nullptr));
    }
    std::sort(attrs.begin(), attrs.end());
    for (const auto& a : attrs) r += " " + a;
    r += ">";
    const auto kids = kinderen(n);
    if (kids.empty()) r += trimInst(inhoud(n));
    for (const xmlNode* c : kids) r += vorm(c);
    return r + "</>";
}

// A QName value (a measure, a dimension, a member) resolved where it stands: the namespace its prefix is
// declared for there, or the default namespace when it has none. Unresolved when the prefix is undeclared.
struct QNaamWaarde {
    bool opgelost = false;
    std::string ns, lokaal;
    bool is(const std::string& n, const char* l) const { return opgelost && ns == n && lokaal == l; }
};

QNaamWaarde losOp(const xmlNode* n, const std::string& waarde) {
    QNaamWaarde q;
    const size_t dp = waarde.find(':');
    const std::string prefix = dp == std::string::npos ? "" : waarde.substr(0, dp);
    q.lokaal = dp == std::string::npos ? waarde : waarde.substr(dp + 1);
    const xmlNs* ns = xmlSearchNs(n->doc, const_cast<xmlNode*>(n),
                                  prefix.empty() ? nullptr : reinterpret_cast<const xmlChar*>(prefix.c_str()));
    if (!prefix.empty() && !ns) return q;
    q.opgelost = xmlValidateNCName(reinterpret_cast<const xmlChar*>(q.lokaal.c_str()), 0) == 0;
    q.ns = ns ? tekstVan(ns->href) : "";
    return q;
}

// A prefix used in a QName value must be declared where the value stands.
void controleerQName(Controle& c, const xmlNode* n, const std::string& waarde, const std::string& waar) {
    const size_t dp = waarde.find(':');
    const std::string prefix = dp == std::string::npos ? "" : waarde.substr(0, dp);
    if (prefix.empty() || !xmlSearchNs(n->doc, const_cast<xmlNode*>(n), reinterpret_cast<const xmlChar*>(prefix.c_str())))
        c.meld(InstantieRegel::RootEnVerwijzingen, "prefix van \"" + waarde + "\" in " + waar + " is niet gedeclareerd");
}

std::string weggelatenTekst(std::size_t n) { return "en nog " + std::to_string(n) + " bevindingen"; }

std::string grootteTekst(std::uint64_t bytes) {
    return "bericht van " + std::to_string(bytes) + " bytes, meer dan " + std::to_string(XbrlBerichtMaxBytes) + " bytes";
}

void regelBytes(Controle& c, std::string_view b) {
    if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") c.meld(InstantieRegel::Bytes, "byte order mark aan het begin");
    if (b.find("<!DOCTYPE") != std::string_view::npos) c.meld(InstantieRegel::Bytes, "DOCTYPE");
    if (b.find("]]>") != std::string_view::npos) c.meld(InstantieRegel::Bytes, "\"]]>\"");
    for (size_t i = 0; i < b.size(); ++i) {
        const auto ch = static_cast<unsigned char>(b[i]);
        if (ch == '\r') {
            if (i + 1 >= b.size() || b[i + 1] != '\n') {
                c.meld(InstantieRegel::Bytes, "CR zonder LF op byte " + std::to_string(i));
                return;
            }
            ++i;
        } else if (ch == '\n') {
            c.meld(InstantieRegel::Bytes, "LF zonder CR op byte " + std::to_string(i));
            return;
        } else if (ch >= 0x80) {
            c.meld(InstantieRegel::Bytes, "byte " + std::to_string(ch) + " op " + std::to_string(i));
            return;
        } else if (ch < 32 || ch > 126) {
            c.meld(InstantieRegel::Bytes, "teken " + std::to_string(ch) + " op " + std::to_string(i));
            return;
        }
    }
}

// What a text holds in markup, found without parsing it, in one pass over its bytes: the namespace
// declarations and attributes of its start tags, the elements, attributes, comments and processing
// instructions the parser would build, and the first markup declaration, a "<!" that opens neither a comment
// nor a CDATA section (a DTD, an entity, an attribute list: a message has none). Comments, CDATA sections and
// processing instructions are passed over as the parser passes over them, and so are quoted attribute values
// (the parser refuses a "<" in one). A text that is not well formed gets its counts all the same: the parser
// judges it once they are within their bounds.
struct Opmaak {
    size_t namespaces = 0;
    size_t stukken = 0;  // start tags, attributes, comments, CDATA sections, processing instructions
    size_t meesteAttributen = 0;
    size_t declaratie = std::string_view::npos;  // the byte where the first markup declaration begins
    std::string declaratieNaam;                  // its "<!" and the name after it
};

Opmaak verkenOpmaak(std::string_view b) {
    const auto overslaanTot = [&b](size_t van, std::string_view eind) {
        const size_t p = b.find(eind, van);
        return p == std::string_view::npos ? b.size() : p + eind.size();
    };
    const auto isWit = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    const auto isNaamEinde = [&isWit](char ch) {
        return isWit(ch) || ch == '=' || ch == '>' || ch == '/' || ch == '<' || ch == '"' || ch == '\'';
    };
    const auto isLetter = [](char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); };
    Opmaak o;
    size_t i = 0;
    while ((i = b.find('<', i)) != std::string_view::npos) {
        const std::string_view rest = b.substr(i);
        if (rest.starts_with("<!--")) {
            ++o.stukken;
            i = overslaanTot(i + 4, "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            ++o.stukken;
            i = overslaanTot(i + 9, "]]>");
        } else if (rest.starts_with("<?")) {
            ++o.stukken;
            i = overslaanTot(i + 2, "?>");
        } else if (rest.starts_with("<!")) {
            // Its name as far as it is letters, with the brackets of a conditional section.
            size_t eind = 2;
            if (eind < rest.size() && rest[eind] == '[') ++eind;
            while (eind < rest.size() && eind < 20 && isLetter(rest[eind])) ++eind;
            if (eind < rest.size() && rest[eind] == '[' && rest[2] == '[') ++eind;
            o.declaratie = i;
            o.declaratieNaam = std::string(rest.substr(0, eind));
            return o;
        } else if (rest.starts_with("</")) {
            i = overslaanTot(i + 2, ">");
        } else {
            // A start tag: its name, then attributes up to its end.
            ++o.stukken;
            size_t attributen = 0;
            ++i;
            while (i < b.size() && !isNaamEinde(b[i])) ++i;
            while (i < b.size() && b[i] != '>' && b[i] != '<') {
                const char ch = b[i];
                if (isWit(ch) || ch == '/' || ch == '=') {
                    ++i;
                } else if (ch == '"' || ch == '\'') {
                    i = overslaanTot(i + 1, std::string_view(&b[i], 1));
                } else {
                    const size_t begin = i;
                    while (i < b.size() && !isNaamEinde(b[i])) ++i;
                    const std::string_view naam = b.substr(begin, i - begin);
                    if (naam == "xmlns" || naam.starts_with("xmlns:")) ++o.namespaces;
                    ++attributen;
                }
            }
            o.stukken += attributen;
            o.meesteAttributen = std::max(o.meesteAttributen, attributen);
        }
    }
    return o;
}

void structuredFout(void* data, xmlErrorPtr e) {
    auto* c = static_cast<Controle*>(data);
    std::string m = e && e->message ? e->message : "?";
    while (!m.empty() && m.back() == '\n') m.pop_back();
    c->meld(InstantieRegel::Welgevormd, "tekstregel " + std::to_string(e ? e->line : 0) + ": " + m);
}

// A message is written in UTF-8 and says so ("utf-8" in its XML declaration); its bytes are ASCII. A
// receiver reads a text in the encoding its first bytes or its declaration name: a text that names another
// (UTF-16, UTF-7, an EBCDIC code page, even ISO-8859-1, which the builder never writes) it reads as other
// characters than the scan of its markup sees, or refuses. Such a text is refused before the parser reads a
// byte, with the encoding it names; empty for a text in UTF-8. The first bytes are those by which XML tells
// its encoding without a declaration, byte order marks first.
std::string leesCodering(std::string_view b) {
    struct Begin {
        std::string_view bytes;
        const char* naam;
    };
    static constexpr Begin begins[] = {
        {{"\x00\x00\xFE\xFF", 4}, "UTF-32 (big endian)"}, {{"\xFF\xFE\x00\x00", 4}, "UTF-32 (little endian)"},
        {{"\xFE\xFF", 2}, "UTF-16 (big endian)"},         {{"\xFF\xFE", 2}, "UTF-16 (little endian)"},
        {"+/v8", "UTF-7"},                                {"+/v9", "UTF-7"},
        {"+/v+", "UTF-7"},                                {"+/v/", "UTF-7"},
        {{"\xDD\x73\x66\x73", 4}, "UTF-EBCDIC"},          {{"\x00\x00\x00\x3C", 4}, "UTF-32"},
        {{"\x3C\x00\x00\x00", 4}, "UTF-32"},              {{"\x00\x00\x3C\x00", 4}, "UTF-32"},
        {{"\x00\x3C\x00\x00", 4}, "UTF-32"},              {{"\x00\x3C\x00\x3F", 4}, "UTF-16 (big endian)"},
        {{"\x3C\x00\x3F\x00", 4}, "UTF-16 (little endian)"}, {{"\x4C\x6F\xA7\x94", 4}, "EBCDIC"},
    };
    for (const Begin& begin : begins) {
        if (!b.starts_with(begin.bytes)) continue;
        static constexpr char cijfers[] = "0123456789ABCDEF";
        std::string hex;
        for (const char ch : begin.bytes) {
            const auto u = static_cast<unsigned char>(ch);
            if (!hex.empty()) hex += ' ';
            hex += cijfers[u >> 4];
            hex += cijfers[u & 15];
        }
        return "bericht in de codering " + std::string(begin.naam) + " volgens de eerste bytes (" + hex + "), niet UTF-8";
    }
    // The declaration, read as leniently as any receiver may read it: its name and its pseudo-attributes in
    // any case, blanks around "=", either quote. Every "encoding" it holds counts.
    if (b.starts_with("\xEF\xBB\xBF")) b.remove_prefix(3);
    const auto isWit = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    const auto gelijk = [](std::string_view x, std::string_view y) { return rt::sameText(x, y); };
    if (b.size() < 6 || !gelijk(b.substr(0, 5), "<?xml") || !isWit(b[5])) return {};
    b = b.substr(5, b.find("?>") - 5);
    for (size_t i = 0; i < b.size();) {
        while (i < b.size() && isWit(b[i])) ++i;
        if (i >= b.size()) break;
        const size_t naamBegin = i;
        while (i < b.size() && !isWit(b[i]) && b[i] != '=') ++i;
        const std::string_view naam = b.substr(naamBegin, i - naamBegin);
        while (i < b.size() && isWit(b[i])) ++i;
        // Not a declaration the receiver reads: the parser refuses it.
        if (naam.empty() || i >= b.size() || b[i] != '=') break;
        ++i;
        while (i < b.size() && isWit(b[i])) ++i;
        if (i >= b.size() || (b[i] != '"' && b[i] != '\'')) break;
        const size_t eind = std::min(b.find(b[i], i + 1), b.size());
        const std::string_view waarde = b.substr(i + 1, eind - i - 1);
        if (gelijk(naam, "encoding") && !gelijk(waarde, "UTF-8"))
            return "bericht met de codering \"" + std::string(waarde) + "\" in de XML-declaratie, niet UTF-8";
        i = eind + 1;
    }
    return {};
}

// The markup declarations are refused before the parser reads a byte; should one reach it all the same, the
// parser stops at the document type, before its first declaration.
void stopBijDocumentType(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    static_cast<Controle*>(ctxt->_private)->meld(InstantieRegel::Welgevormd, "DOCTYPE niet gelezen");
    xmlStopParser(ctxt);
    ctxt->wellFormed = 0;
}

// The words of a list attribute, one blank apart.
std::string woorden(const std::string& s) {
    std::istringstream in(s);
    std::string r;
    for (std::string w; in >> w;) r += (r.empty() ? "" : " ") + w;
    return r;
}

void regelRoot(Controle& c, const xmlNode* root) {
    const TXbrlInstellingen& s = c.inst.xbrl;
    if (!isElement(root, kXbrliNs, "xbrl"))
        c.meld(InstantieRegel::RootEnVerwijzingen, "root is " + qnaam(root) + ", niet xbrli:xbrl");
    if (!heeftAttr(root, "lang", kXmlNs)) c.meld(InstantieRegel::RootEnVerwijzingen, "root zonder xml:lang");
    std::map<std::string, std::string> gedeclareerd;
    for (const xmlNs* ns = root->nsDef; ns; ns = ns->next) gedeclareerd[tekstVan(ns->prefix)] = tekstVan(ns->href);
    for (const auto& [prefix, uri] : namespacesVan(s)) {
        auto it = gedeclareerd.find(prefix);
        if (it == gedeclareerd.end()) c.meld(InstantieRegel::RootEnVerwijzingen, "namespace " + prefix + " niet gedeclareerd op de root");
        else if (it->second != uri)
            c.meld(InstantieRegel::RootEnVerwijzingen, "namespace " + prefix + " is \"" + it->second + "\", niet \"" + uri + "\"");
    }
    // The receiver finds the dimensions schema here.
    const std::string locatie = "http://xbrl.org/2006/xbrldi " + s.XbrldiSchema;
    if (const std::string l = woorden(attr(root, "schemaLocation", kXsiNs)); l != locatie)
        c.meld(InstantieRegel::RootEnVerwijzingen, "xsi:schemaLocation is \"" + l + "\", niet \"" + locatie + "\"");
    int schemaRefs = 0;
    for (const xmlNode* k : kinderen(root))
        if (isElement(k, kLinkNs, "schemaRef")) {
            ++schemaRefs;
            // Without the reference the receiver cannot know the taxonomy the facts belong to; another entry
            // point is another report.
            const std::string href = trimInst(attr(k, "href", kXlinkNs));
            if (href.empty())
                c.meld(InstantieRegel::RootEnVerwijzingen, "link:schemaRef zonder xlink:href");
            else if (href != s.SchemaRef)
                c.meld(InstantieRegel::RootEnVerwijzingen,
                       "link:schemaRef verwijst naar \"" + href + "\", niet naar het entrypoint \"" + s.SchemaRef + "\"");
            if (attr(k, "type", kXlinkNs) != "simple")
                c.meld(InstantieRegel::RootEnVerwijzingen, "link:schemaRef zonder xlink:type=\"simple\"");
        }
    if (schemaRefs != 1)
        c.meld(InstantieRegel::RootEnVerwijzingen, std::to_string(schemaRefs) + " link:schemaRef-elementen in plaats van een");
}

bool alleenCijfers(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// An xs:date without a time zone, as the message writes it: yyyy-mm-dd and a day of the calendar.
bool isGeldigeDatum(const std::string& d) {
    if (d.size() != 10 || d[4] != '-' || d[7] != '-') return false;
    const std::string j = d.substr(0, 4), m = d.substr(5, 2), dg = d.substr(8, 2);
    if (!alleenCijfers(j) || !alleenCijfers(m) || !alleenCijfers(dg)) return false;
    const int jaar = std::stoi(j), maand = std::stoi(m), dag = std::stoi(dg);
    if (jaar < 1 || maand < 1 || maand > 12 || dag < 1) return false;
    static const int dagen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schrikkel = (jaar % 4 == 0 && jaar % 100 != 0) || jaar % 400 == 0;
    return dag <= dagen[maand - 1] + (maand == 2 && schrikkel ? 1 : 0);
}

// A decimal as XML Schema writes it: an optional minus, digits, optionally a point and digits. The parts
// before and after the point are returned.
bool leesDecimaal(const std::string& w, bool& negatief, std::string& geheel, std::string& fractie) {
    std::string_view v = w;
    negatief = !v.empty() && v[0] == '-';
    if (negatief || (!v.empty() && v[0] == '+')) v.remove_prefix(1);
    const size_t punt = v.find('.');
    geheel = std::string(v.substr(0, punt));
    fractie = punt == std::string_view::npos ? "" : std::string(v.substr(punt + 1));
    if (geheel.empty() && fractie.empty()) return false;
    if (!geheel.empty() && !alleenCijfers(geheel)) return false;
    if (punt != std::string_view::npos && !fractie.empty() && !alleenCijfers(fractie)) return false;
    return punt == std::string_view::npos || !fractie.empty() || !geheel.empty();
}

bool bevat(const char* tekst, const char* deel) { return tekst && std::string_view(tekst).find(deel) != std::string_view::npos; }

// The length of a value as the length facets count it: in characters. The parser hands values over in
// UTF-8, where an accented letter (a character reference in the message) takes two bytes; only the first
// byte of each character is counted.
size_t tekenLengte(std::string_view utf8) {
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// The pattern facet of a data type, compiled once; none when the type has none or the table holds a
// stand-in text in its place.
const std::regex* patroonVan(int dataType) {
    static std::map<int, std::unique_ptr<std::regex>> cache;
    auto it = cache.find(dataType);
    if (it == cache.end()) {
        std::unique_ptr<std::regex> r;
        const TDataTypeRec t = XbrlDataType(dataType);
        if (t.Patroon && *t.Patroon && !bevat(t.Patroon, "Te lang")) {
            try {
                r = std::make_unique<std::regex>(t.Patroon, std::regex::ECMAScript);
            } catch (const std::regex_error&) {
                r.reset();  // a pattern this engine cannot read is left to the schema step
            }
        }
        it = cache.emplace(dataType, std::move(r)).first;
    }
    return it->second.get();
}

// The value facet as a number: the largest value, counted in units of the type's last fraction digit (100 for
// a whole percentage, 10000 for one with two decimals, which is 100.00). Empty without the facet.
std::string waardeGrens(const TDataTypeRec& t) {
    if (!t.WaardeFacet) return {};
    std::string g = std::to_string(t.WaardeFacet);
    if (!t.FractieCijfers) return g;
    while (g.size() <= t.FractieCijfers) g.insert(g.begin(), '0');
    return g.substr(0, g.size() - t.FractieCijfers) + "." + g.substr(g.size() - t.FractieCijfers);
}

// Whether the decimal geheel.fractie (digits, no sign) is larger than the decimal grens.
bool groterDan(std::string geheel, std::string fractie, const std::string& grens) {
    const size_t punt = grens.find('.');
    std::string grensGeheel = grens.substr(0, punt), grensFractie = punt == std::string::npos ? "" : grens.substr(punt + 1);
    const auto zonderNullen = [](std::string& g) { g.erase(0, std::min(g.find_first_not_of('0'), g.size())); };
    zonderNullen(geheel);
    zonderNullen(grensGeheel);
    if (geheel.size() != grensGeheel.size()) return geheel.size() > grensGeheel.size();
    if (geheel != grensGeheel) return geheel > grensGeheel;
    const size_t n = std::max(fractie.size(), grensFractie.size());
    fractie.resize(n, '0');
    grensFractie.resize(n, '0');
    return fractie > grensFractie;
}

// The value of a fact against its element's data type: the lexical form of its class, the sign of the
// non-negative types, the integral amounts, the digits and value facets, the length and pattern facets. Empty
// when it passes.
std::string waardeFout(const TXbrlRecord& rec, const std::string& w) {
    const TDataTypeRec t = XbrlDataType(rec.DataType);
    const bool nietNegatief = bevat(t.Naam, "nonNegative") || bevat(t.BasisType, "nonNegative");
    switch (rec.Soort) {
        case 2: case 3: case 5: case 7: {
            bool negatief = false;
            std::string geheel, fractie;
            if (!leesDecimaal(w, negatief, geheel, fractie)) return "is geen getal";
            const bool geheelGetal = rec.Soort == 3 || bevat(t.Naam, "NoDecimals") || bevat(t.BasisType, "nonNegativeInteger");
            if (geheelGetal && w.find('.') != std::string::npos) return "is geen geheel getal";
            if (negatief && nietNegatief) return "mag niet negatief zijn";
            if (t.FractieCijfers && fractie.size() > t.FractieCijfers)
                return "heeft meer dan " + std::to_string(t.FractieCijfers) + " decimalen";
            const size_t eerste = geheel.find_first_not_of('0');
            const size_t cijfers = (eerste == std::string::npos ? 0 : geheel.size() - eerste) + fractie.size();
            if (t.TotaalCijfers && cijfers > t.TotaalCijfers)
                return "heeft meer dan " + std::to_string(t.TotaalCijfers) + " cijfers";
            if (const std::string grens = waardeGrens(t); !grens.empty() && !negatief && groterDan(geheel, fractie, grens))
                return "is groter dan " + grens;
            break;
        }
        case 4:
            if (w != "true" && w != "false") return "is niet \"true\" of \"false\"";
            break;
        case 6:
            if (!isGeldigeDatum(w)) return "is geen geldige datum jjjj-mm-dd";
            break;
        default: {
            const size_t lengte = tekenLengte(w);
            if (t.VasteLengte && lengte != t.VasteLengte) return "is niet " + std::to_string(t.VasteLengte) + " tekens lang";
            if (t.MinLengte && lengte < t.MinLengte) return "is korter dan " + std::to_string(t.MinLengte) + " tekens";
            if (t.MaxLengte && lengte > t.MaxLengte) return "is langer dan " + std::to_string(t.MaxLengte) + " tekens";
            break;
        }
    }
    if (const std::regex* p = patroonVan(rec.DataType); p && !std::regex_match(w, *p))
        return std::string("past niet in het patroon ") + t.Patroon + " van " + t.Naam;
    return {};
}

// The message type tells the receiver which return the message is; the element table types it as a plain
// text, so its value is judged by the codes the builder writes.
constexpr const char* kBerichtSoortElement = "bd-i:TaxReturnMessageType";

std::string berichtSoortFout(const std::string& w) {
    if (std::find(XbrlBerichtSoorten.begin(), XbrlBerichtSoorten.end(), w) != XbrlBerichtSoorten.end()) return {};
    std::string codes;
    for (size_t i = 0; i < XbrlBerichtSoorten.size(); ++i)
        codes += (i == 0 ? "" : i + 1 == XbrlBerichtSoorten.size() ? " of " : ", ") + std::string(XbrlBerichtSoorten[i]);
    return "is geen berichtsoort van de aangifte (" + codes + ")";
}

const std::map<std::pair<std::string, int>, int>& recordIndex() {
    static const std::map<std::pair<std::string, int>, int> index = [] {
        std::map<std::pair<std::string, int>, int> m;
        for (int e = XbrlEersteElement; e <= XbrlLaatsteElement; ++e)
            m[{XbrlRecord(e).Naam, XbrlRecord(e).Ouder}] = e;
        return m;
    }();
    return index;
}

// The sort key of the fact tree: the local name padded on the left, two blanks at a time, to eight. Keys are
// ordered as the builder orders them (rt::compareText).
std::string sorteerSleutel(const std::string& lokaal) {
    std::string k = lokaal;
    while (k.size() < 8) k = "  " + k;
    return k;
}

// What a context's scenario says about the fact it carries: the party, and the residence, earnings set-up,
// taxpayer kind and moment where the context has them (0 when it has not).
struct ContextVorm {
    int partij = 0;    // 1 Declarant, 2 Partner, 3 Company, 4 HoldingCompany, 5 SubsidiaryCompany
    int verblijf = 0;  // 1 Netherlands, 2 Abroad
    int inkomen = 0;   // 1 National, 2 World
    int plicht = 0;    // 1 Foreign, 2 Domestic
    int tijd = 0;      // 1 Begin, 2 End, 3 Previous, 4 Current
    bool volgnummer = false;  // the enterprise's serial number
    bool onbekend = false;    // a dimension or member that is already a finding: nothing more is concluded
};

struct Dimensie {
    const char* naam;
    std::vector<const char*> leden;  // the member at index k is stored as k + 1
    int ContextVorm::*veld;
};

const std::vector<Dimensie>& dimensies() {
    static const std::vector<Dimensie> d = {
        {"PartyDimension", {"Declarant", "Partner", "Company", "HoldingCompany", "SubsidiaryCompany"}, &ContextVorm::partij},
        {"ResidenceDimension", {"Netherlands", "Abroad"}, &ContextVorm::verblijf},
        {"EarningsSetupDimension", {"National", "World"}, &ContextVorm::inkomen},
        {"TaxpayerDimension", {"Foreign", "Domestic"}, &ContextVorm::plicht},
        {"TimeDimension", {"Begin", "End", "Previous", "Current"}, &ContextVorm::tijd},
    };
    return d;
}

// The dimensions of a context's scenario, resolved to their namespaces: known dimensions with their own
// members, each once, the party always, the serial number exactly with the Company, the moment Begin or
// End exactly with an instant.
ContextVorm controleerScenario(Controle& c, const xmlNode* scenario, const std::string& id, bool instant) {
    const TXbrlInstellingen& s = c.inst.xbrl;
    ContextVorm v;
    const auto meld = [&](const std::string& t) { c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": " + t); };
    for (const xmlNode* m : scenario ? kinderen(scenario) : std::vector<const xmlNode*>{}) {
        const std::string dimensieTekst = trimInst(attr(m, "dimension"));
        const QNaamWaarde dim = losOp(m, dimensieTekst);
        if (isElement(m, kXbrldiNs, "explicitMember")) {
            const std::string lidTekst = trimInst(inhoud(m));
            const QNaamWaarde lid = losOp(m, lidTekst);
            // An undeclared prefix is rule 2's.
            if (!dim.opgelost || !lid.opgelost) {
                v.onbekend = true;
                continue;
            }
            const auto d = std::find_if(dimensies().begin(), dimensies().end(),
                                        [&](const Dimensie& x) { return dim.is(s.BdDimDim, x.naam); });
            if (d == dimensies().end()) {
                meld("dimensie \"" + dimensieTekst + "\" is onbekend");
                v.onbekend = true;
                continue;
            }
            const auto l = std::find_if(d->leden.begin(), d->leden.end(), [&](const char* x) { return lid.is(s.BdDimMem, x); });
            if (l == d->leden.end()) {
                meld("\"" + lidTekst + "\" is geen lid van " + d->naam);
                v.onbekend = true;
            } else if (v.*(d->veld)) {
                meld(std::string(d->naam) + " meer dan een keer");
            } else {
                v.*(d->veld) = static_cast<int>(l - d->leden.begin()) + 1;
            }
        } else if (isElement(m, kXbrldiNs, "typedMember")) {
            if (!dim.opgelost || !dim.is(s.BdDimDim, "CompanySerialNumberDimension")) {
                if (dim.opgelost) meld("dimensie \"" + dimensieTekst + "\" is onbekend");
                v.onbekend = true;
                continue;
            }
            const auto k = kinderen(m);
            const std::string nummer = k.size() == 1 ? trimInst(inhoud(k[0])) : "";
            if (k.size() != 1 || namespaceVan(k[0]) != s.BdDimDom || tekstVan(k[0]->name) != "CompanySerialNumberDomain" ||
                !alleenCijfers(nummer) || nummer.find_first_not_of('0') == std::string::npos)
                meld("CompanySerialNumberDimension zonder een volgnummer in CompanySerialNumberDomain");
            else if (v.volgnummer) meld("CompanySerialNumberDimension meer dan een keer");
            v.volgnummer = true;
        } else {
            meld("onverwacht " + qnaam(m) + " in het scenario");
            v.onbekend = true;
        }
    }
    if (v.onbekend) return v;
    if (!v.partij) meld("geen PartyDimension");
    if (v.volgnummer != (v.partij == 3))
        meld(v.volgnummer ? "CompanySerialNumberDimension buiten de Company" : "Company zonder CompanySerialNumberDimension");
    if (instant != (v.tijd == 1 || v.tijd == 2))
        meld(instant ? "instant zonder TimeDimension Begin of End" : "TimeDimension Begin of End bij een duur");
    return v;
}

// A context's entity, period and scenario as XBRL 2.1 has them, with the identifier the tax authority reads:
// its scheme and a BSN that passes the eleven test.
ContextVorm controleerContext(Controle& c, const xmlNode* k, const std::string& id) {
    const std::string scheme = c.inst.xbrl.Belastingdienst + "/identificatie";
    int entiteiten = 0, perioden = 0, scenarios = 0;
    bool instant = false;
    const xmlNode* scenario = nullptr;
    for (const xmlNode* e : kinderen(k)) {
        if (isElement(e, kXbrliNs, "entity")) {
            ++entiteiten;
            int identifiers = 0;
            for (const xmlNode* i : kinderen(e)) {
                // The receiver's filing rules allow an entity nothing but its identifier: the dimensions of a
                // context stand in its scenario.
                if (isElement(i, kXbrliNs, "segment")) {
                    c.meld(InstantieRegel::ContextenEnUnits,
                           "context " + id + ": " + qnaam(i) + " in de entity (dimensies horen in het scenario)");
                    continue;
                }
                if (!isElement(i, kXbrliNs, "identifier")) {
                    c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": onverwacht " + qnaam(i) + " in de entity");
                    continue;
                }
                ++identifiers;
                const std::string nummer = trimInst(inhoud(i));
                if (nummer.empty()) c.meld(InstantieRegel::ContextenEnUnits, "context " + id + " zonder identifier");
                else if (nummer.size() != 9 || !alleenCijfers(nummer))
                    c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": identifier \"" + nummer + "\" is geen nummer van negen cijfers");
                else if (!IsGeldigBSN(nummer))
                    c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": identifier \"" + nummer + "\" is geen geldig BSN");
                const std::string s = trimInst(attr(i, "scheme"));
                if (s.empty())
                    c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": identifier zonder scheme");
                else if (s != scheme)
                    c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": scheme \"" + s + "\" is niet \"" + scheme + "\"");
            }
            if (identifiers != 1) c.meld(InstantieRegel::ContextenEnUnits, "context " + id + " heeft " + std::to_string(identifiers) + " identifiers");
        } else if (isElement(e, kXbrliNs, "period")) {
            ++perioden;
            std::map<std::string, std::string> datums;
            for (const xmlNode* d : kinderen(e)) {
                const std::string soort = tekstVan(d->name);
                if (!d->ns || tekstVan(d->ns->href) != kXbrliNs ||
                    (soort != "instant" && soort != "startDate" && soort != "endDate") || datums.count(soort)) {
                    c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": onverwacht " + qnaam(d) + " in de periode");
                    continue;
                }
                datums[soort] = trimInst(inhoud(d));
                if (!isGeldigeDatum(datums[soort]))
                    c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": " + qnaam(d) + " \"" + datums[soort] + "\" is geen geldige datum");
            }
            const bool start = datums.count("startDate"), eind = datums.count("endDate");
            instant = datums.count("instant");
            if (!(instant && !start && !eind) && !(!instant && start && eind))
                c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": periode is geen instant en geen begin en einde");
            else if (start && isGeldigeDatum(datums["startDate"]) && isGeldigeDatum(datums["endDate"]) &&
                     datums["startDate"] > datums["endDate"])
                c.meld(InstantieRegel::ContextenEnUnits, "context " + id + ": begindatum " + datums["startDate"] + " ligt na einddatum " + datums["endDate"]);
        } else if (isElement(e, kXbrliNs, "scenario")) {
            ++scenarios;
            scenario = e;
        }
    }
    if (entiteiten != 1 || perioden != 1)
        c.meld(InstantieRegel::ContextenEnUnits, "context " + id + " zonder een entity en een period");
    if (scenarios > 1) c.meld(InstantieRegel::ContextenEnUnits, "context " + id + " heeft " + std::to_string(scenarios) + " scenario's");
    return controleerScenario(c, scenario, id, instant);
}

// A unit's measure resolved: the euro, another currency (a code of three capitals), pure, or none of these.
enum class Maat { Euro, AndereValuta, Puur, Anders };

// The amounts the taxonomy reports in the currency they were contracted in (a loan abroad); every other
// amount of the message is in euro, for its parameters name no second currency.
bool inOrigineleValuta(const TXbrlRecord& rec) {
    constexpr std::string_view staart = "OriginalCurrency";
    const std::string_view naam = rec.Naam;
    return naam.size() > staart.size() && naam.substr(naam.size() - staart.size()) == staart;
}

// The period a context has: an instant, a duration (a start and an end), or neither.
struct Periode {
    bool instant = false, duur = false;
};

Periode periodeVan(const xmlNode* context) {
    Periode r;
    for (const xmlNode* p : kinderen(context))
        if (isElement(p, kXbrliNs, "period")) {
            bool start = false, eind = false;
            for (const xmlNode* d : kinderen(p)) {
                r.instant |= isElement(d, kXbrliNs, "instant");
                start |= isElement(d, kXbrliNs, "startDate");
                eind |= isElement(d, kXbrliNs, "endDate");
            }
            r.duur = start && eind;
        }
    return r;
}

struct FeitContext {
    std::map<std::string, const xmlNode*> contexten;
    std::map<std::string, ContextVorm> vormen;
    // Once per context: its facts are many, and so may be the elements of a context.
    std::map<std::string, Periode> perioden;
    std::map<std::string, const xmlNode*> units;
    std::map<std::string, Maat> maatVanUnit;
    std::set<std::string> gebruikteContexten, gebruikteUnits;
};

// The cube letters of the element table, grouped by the contexts they stand for (those of the tuple sets
// of that letter): a person without further dimensions, an enterprise (with its serial number), a
// holding or a subsidiary company, a residence, an earnings set-up, a taxpayer kind (with or without a
// residence). The declarant and the partner are one kind: the table's person letters ("a", "c") do not
// tell them apart for the particulars both persons' sets write.
char cubeSoort(char letter) {
    static constexpr std::string_view persoon = "ABCDGHMNOPQSacgm", onderneming = "EFe", houdster = "IJi",
                                      dochter = "KLk", verblijf = "XY", inkomen = "1234", plicht = "RrTtUuVvWw";
    if (persoon.find(letter) != std::string_view::npos) return 'P';
    if (onderneming.find(letter) != std::string_view::npos) return 'E';
    if (houdster.find(letter) != std::string_view::npos) return 'I';
    if (dochter.find(letter) != std::string_view::npos) return 'K';
    if (verblijf.find(letter) != std::string_view::npos) return 'R';
    if (inkomen.find(letter) != std::string_view::npos) return 'N';
    if (plicht.find(letter) != std::string_view::npos) return 'T';
    return '?';
}

char cubeSoort(const ContextVorm& v) {
    if (v.partij == 3) return 'E';
    if (v.partij == 4) return 'I';
    if (v.partij == 5) return 'K';
    if (v.plicht) return 'T';
    if (v.inkomen) return 'N';
    if (v.verblijf) return 'R';
    return 'P';
}

// The cube letters that decide a fact's context: the element's own at the report level, those of the
// report-level tuple around it below (a nested tuple's members are listed once for all their parents).
std::string_view cubesVoor(int element) {
    int e = element;
    while (XbrlRecord(e).Ouder) e = XbrlRecord(e).Ouder;
    const char* eigen = XbrlRecord(element).Cubes;
    const char* boven = XbrlRecord(e).Cubes;
    return boven && *boven ? boven : eigen ? eigen : "";
}

void controleerFeiten(Controle& c, const xmlNode* ouder, int ouderRecord, FeitContext& fc) {
    std::map<int, int> aantal;
    std::set<std::string> feiten;
    std::map<std::string, int> tuples;
    std::string vorigeSleutel;
    for (const xmlNode* n : kinderen(ouder)) {
        if (ouderRecord == 0 && (namespaceVan(n) == kXbrliNs || namespaceVan(n) == kLinkNs)) continue;
        const std::string tabel = tabelNaam(c.inst.xbrl, n);
        auto it = recordIndex().find({tabel, ouderRecord});
        if (tabel.empty() || it == recordIndex().end()) {
            const std::string ns = tabel.empty() ? " (namespace \"" + namespaceVan(n) + "\")" : "";
            c.meld(InstantieRegel::Feiten, qnaam(n) + ns + " is geen element onder " +
                                               (ouderRecord ? std::string(XbrlRecord(ouderRecord).Naam) : "de root"));
            // The contexts and units it and its members name are used all the same: the one finding is
            // about the element.
            std::vector<const xmlNode*> binnen{n};
            alleElementen(n, binnen);
            for (const xmlNode* b : binnen) {
                fc.gebruikteContexten.insert(attr(b, "contextRef"));
                fc.gebruikteUnits.insert(attr(b, "unitRef"));
            }
            continue;
        }
        const std::string& naam = tabel;
        const TXbrlRecord& rec = XbrlRecord(it->second);
        if (++aantal[it->second] == rec.MaxOccurs + 1)
            c.meld(InstantieRegel::Feiten, naam + " meer dan " + std::to_string(rec.MaxOccurs) + " keer onder zijn ouder");
        if (ouderRecord != 0) {
            const std::string sleutel = sorteerSleutel(tekstVan(n->name));
            if (rt::compareText(sleutel, vorigeSleutel) < 0) c.meld(InstantieRegel::Feiten, naam + " niet op volgorde in zijn tuple");
            vorigeSleutel = sleutel;
        }
        if (heeftAttr(n, "precision")) c.meld(InstantieRegel::Feiten, naam + " heeft precision");
        if (heeftAttr(n, "nil", kXsiNs)) c.meld(InstantieRegel::Feiten, naam + " heeft xsi:nil");
        if (rec.DataType == 0) {
            if (kinderen(n).empty()) c.meld(InstantieRegel::Feiten, "lege tuple " + naam);
            if (heeftAttr(n, "contextRef")) c.meld(InstantieRegel::Feiten, "tuple " + naam + " heeft een contextRef");
            if (++tuples[vorm(n)] == 2 && !c.inst.identiekeTuplesToegestaan)
                c.meld(InstantieRegel::Feiten, "gelijke tuples naast elkaar: " + naam);
            controleerFeiten(c, n, it->second, fc);
            continue;
        }
        if (!kinderen(n).empty()) c.meld(InstantieRegel::Feiten, "item " + naam + " heeft kindelementen");
        if (trimInst(inhoud(n)).empty()) c.meld(InstantieRegel::Feiten, "leeg feit " + naam);
        const std::string ctx = attr(n, "contextRef"), unit = attr(n, "unitRef");
        auto ci = fc.contexten.find(ctx);
        if (ci == fc.contexten.end()) {
            c.meld(InstantieRegel::Feiten, naam + " contextRef \"" + ctx + "\" noemt geen context");
        } else {
            fc.gebruikteContexten.insert(ctx);
            const auto [instant, duur] = fc.perioden[ctx];
            if (rec.Instant == 1 && !instant) c.meld(InstantieRegel::Feiten, "instant-element " + naam + " in een duur-context");
            if (rec.Instant != 1 && !duur) c.meld(InstantieRegel::Feiten, "duur-element " + naam + " in een instant-context");
            // The receiver takes a fact only in a context of one of its element's cubes.
            const std::string_view cubes = cubesVoor(it->second);
            const ContextVorm& vorm = fc.vormen[ctx];
            const char soort = cubeSoort(vorm);
            if (!vorm.onbekend && !cubes.empty() && std::none_of(cubes.begin(), cubes.end(), [soort](char l) { return cubeSoort(l) == soort; }))
                c.meld(InstantieRegel::Feiten, naam + " past niet in context " + ctx + " (cubes \"" + std::string(cubes) + "\")");
        }
        const bool numeriek = rec.Soort == 2 || rec.Soort == 3 || rec.Soort == 5 || rec.Soort == 7;
        if (heeftAttr(n, "unitRef")) {
            if (!fc.units.count(unit)) c.meld(InstantieRegel::Feiten, naam + " unitRef \"" + unit + "\" noemt geen unit");
            else fc.gebruikteUnits.insert(unit);
        }
        if (numeriek && (!heeftAttr(n, "unitRef") || attr(n, "decimals") != "INF"))
            c.meld(InstantieRegel::Feiten, "numeriek " + naam + " zonder unitRef en decimals=\"INF\"");
        if (!numeriek && (heeftAttr(n, "unitRef") || heeftAttr(n, "decimals")))
            c.meld(InstantieRegel::Feiten, "niet-numeriek " + naam + " met unitRef of decimals");
        if (numeriek && fc.units.count(unit) && fc.maatVanUnit[unit] != Maat::Anders) {
            // An amount is in a currency; a count, a percentage or a ratio is pure. A unit of another currency
            // or of an unknown measure is the unit's own finding.
            const Maat maat = fc.maatVanUnit[unit];
            const bool valuta = maat == Maat::Euro || maat == Maat::AndereValuta;
            if (rec.Soort == 2 && !valuta)
                c.meld(InstantieRegel::Feiten, "bedrag " + naam + " met unit \"" + unit + "\" zonder valuta");
            else if (rec.Soort == 2 && maat == Maat::AndereValuta && !inOrigineleValuta(rec))
                c.meld(InstantieRegel::Feiten, "bedrag " + naam + " met unit \"" + unit + "\" in plaats van euro");
            if (rec.Soort != 2 && maat != Maat::Puur)
                c.meld(InstantieRegel::Feiten, naam + " met unit \"" + unit + "\" in plaats van xbrli:pure");
        }
        if (const std::string w = inhoud(n); !trimInst(w).empty()) {
            // Numbers, yes/no and dates are collapsed by the receiver; texts count as written.
            const std::string f = ouderRecord == 0 && naam == kBerichtSoortElement ? berichtSoortFout(w)
                                                                                    : waardeFout(rec, rec.Soort == 1 ? w : trimInst(w));
            if (!f.empty())
                c.meld(InstantieRegel::Feiten, naam + " (" + XbrlDataType(rec.DataType).Naam + "): waarde \"" + w + "\" " + f);
        }
        if (!feiten.insert(naam + "|" + ctx + "|" + unit).second)
            c.meld(InstantieRegel::Feiten, "dubbel feit " + naam + " in " + ctx);
    }
}

void regelContextenEnFeiten(Controle& c, const xmlNode* root) {
    FeitContext fc;
    std::map<std::string, std::string> vormen;
    std::map<std::string, std::string> measures;
    for (const xmlNode* k : kinderen(root)) {
        const bool isContext = isElement(k, kXbrliNs, "context"), isUnit = isElement(k, kXbrliNs, "unit");
        if (!isContext && !isUnit) continue;
        const std::string id = attr(k, "id");
        if (xmlValidateNCName(reinterpret_cast<const xmlChar*>(id.c_str()), 0) != 0)
            c.meld(InstantieRegel::ContextenEnUnits, "id \"" + id + "\" is geen NCName");
        if (fc.contexten.count(id) || fc.units.count(id))
            c.meld(InstantieRegel::ContextenEnUnits, "id \"" + id + "\" dubbel");
        if (isContext) {
            fc.contexten[id] = k;
            fc.perioden[id] = periodeVan(k);
            const std::string v = vorm(k);
            if (vormen.count(v)) c.meld(InstantieRegel::ContextenEnUnits, "contexten " + vormen[v] + " en " + id + " zijn gelijk");
            vormen[v] = id;
            fc.vormen[id] = controleerContext(c, k, id);
        } else {
            fc.units[id] = k;
            std::string measure;
            QNaamWaarde maat;
            for (const xmlNode* m : kinderen(k))
                if (isElement(m, kXbrliNs, "measure")) {
                    measure = trimInst(inhoud(m));
                    maat = losOp(m, measure);
                }
            const bool valuta = maat.opgelost && maat.ns == kIso4217Ns && maat.lokaal.size() == 3 &&
                                std::all_of(maat.lokaal.begin(), maat.lokaal.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
            const bool puur = maat.is(kXbrliNs, "pure");
            fc.maatVanUnit[id] = valuta ? (maat.lokaal == "EUR" ? Maat::Euro : Maat::AndereValuta) : puur ? Maat::Puur : Maat::Anders;
            if (!valuta && !puur) c.meld(InstantieRegel::ContextenEnUnits, "unit " + id + " heeft measure \"" + measure + "\"");
            const std::string sleutel = maat.opgelost ? maat.ns + "|" + maat.lokaal : measure;
            if (measures.count(sleutel)) c.meld(InstantieRegel::ContextenEnUnits, "units " + measures[sleutel] + " en " + id + " hebben dezelfde measure");
            measures[sleutel] = id;
        }
    }
    controleerFeiten(c, root, 0, fc);
    for (const auto& [id, n] : fc.contexten)
        if (!fc.gebruikteContexten.count(id)) c.meld(InstantieRegel::ContextenEnUnits, "context " + id + " niet gebruikt");
    for (const auto& [id, n] : fc.units)
        if (!fc.gebruikteUnits.count(id)) c.meld(InstantieRegel::ContextenEnUnits, "unit " + id + " niet gebruikt");
}

void regelQNames(Controle& c, const xmlNode* root) {
    std::vector<const xmlNode*> alle;
    alleElementen(root, alle);
    for (const xmlNode* n : alle) {
        if (isElement(n, kLinkNs, "linkbaseRef")) c.meld(InstantieRegel::RootEnVerwijzingen, "link:linkbaseRef");
        if (isElement(n, kXbrliNs, "measure")) controleerQName(c, n, trimInst(inhoud(n)), "een measure");
        if (isElement(n, kXbrldiNs, "explicitMember")) {
            controleerQName(c, n, attr(n, "dimension"), "de dimensie van een explicitMember");
            controleerQName(c, n, trimInst(inhoud(n)), "een explicitMember");
        }
        if (isElement(n, kXbrldiNs, "typedMember")) controleerQName(c, n, attr(n, "dimension"), "de dimensie van een typedMember");
    }
}

// The schema step, with a local copy of the taxonomy: its findings, or the one that says why it did not judge.
void regelSchema(Controle& c, std::string_view bytes) {
    if (c.inst.taxonomieMap.empty()) return;
    const TSchemaStapUitslag u = VoerSchemaStapUit(
        bytes, {c.inst.taxonomieMap, c.inst.xbrl.SchemaRef, c.inst.schemaProgramma, c.inst.schemaGrenzen, c.inst.schemaTussendoor});
    c.uitslag.schemaStapEinde = u.einde;
    for (const std::string& b : u.bevindingen) c.meld(InstantieRegel::Schema, b);
}

}  // namespace

bool InstantieUitslag::breekt(InstantieRegel r) const {
    return (weggelatenRegels & (1u << static_cast<unsigned>(r))) != 0 ||
           std::any_of(bevindingen.begin(), bevindingen.end(), [r](const auto& b) { return b.regel == r; });
}

bool InstantieUitslag::breektAlleen(InstantieRegel r) const {
    return breekt(r) && (weggelatenRegels & ~(1u << static_cast<unsigned>(r))) == 0 &&
           std::all_of(bevindingen.begin(), bevindingen.end(), [r](const auto& b) { return b.regel == r; });
}

std::string InstantieUitslag::tekst() const {
    std::ostringstream s;
    for (const auto& b : bevindingen) s << "regel " << static_cast<int>(b.regel) << ": " << b.tekst << "\n";
    if (weggelaten) s << weggelatenTekst(weggelaten) << "\n";
    return s.str();
}

InstantieUitslag ControleerInstantie(std::string_view bytes, const InstantieInstellingen& instellingen) {
    Controle c{instellingen, {}};
    // Far larger than any message: refused before the parser spends time and memory on it.
    if (bytes.size() > XbrlBerichtMaxBytes) {
        c.meld(InstantieRegel::Bytes, grootteTekst(bytes.size()));
        return c.uitslag;
    }
    // In another encoding than its own the text holds other characters than the scan of its markup reads.
    if (std::string codering = leesCodering(bytes); !codering.empty()) {
        c.meld(InstantieRegel::Bytes, std::move(codering));
        return c.uitslag;
    }
    // A message has no DTD: what one declares the parser applies to the whole text (a default attribute to
    // every element of a name), at a cost no bound on the text's size holds. Refused unread.
    const Opmaak opmaak = verkenOpmaak(bytes);
    if (opmaak.declaratie != std::string_view::npos) {
        c.meld(InstantieRegel::Bytes, "bericht met de declaratie \"" + opmaak.declaratieNaam + "\" op byte " +
                                          std::to_string(opmaak.declaratie));
        return c.uitslag;
    }
    regelBytes(c, bytes);
    // The first bound the text goes beyond refuses it.
    if (opmaak.namespaces > XbrlBerichtMaxNamespaces) {
        c.meld(InstantieRegel::RootEnVerwijzingen, "bericht met " + std::to_string(opmaak.namespaces) +
                                                       " namespace-declaraties, meer dan " +
                                                       std::to_string(XbrlBerichtMaxNamespaces));
        return c.uitslag;
    }
    if (opmaak.meesteAttributen > XbrlBerichtMaxAttributen) {
        c.meld(InstantieRegel::Bytes, "bericht met een element met " + std::to_string(opmaak.meesteAttributen) +
                                          " attributen, meer dan " + std::to_string(XbrlBerichtMaxAttributen));
        return c.uitslag;
    }
    if (opmaak.stukken > XbrlBerichtMaxOpmaak) {
        c.meld(InstantieRegel::Bytes, "bericht met " + std::to_string(opmaak.stukken) +
                                          " elementen, attributen en andere opmaak, meer dan " +
                                          std::to_string(XbrlBerichtMaxOpmaak));
        return c.uitslag;
    }

    // Within the bound above the size fits the parser's int. The bytes are read in UTF-8, as the scan read
    // them (a text that names another encoding was refused above), whatever the declaration says. No DTD is
    // loaded, no entity substituted, nothing fetched.
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    ctxt->_private = &c;
    ctxt->sax->internalSubset = stopBijDocumentType;
    xmlSetStructuredErrorFunc(&c, structuredFout);
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), "instance.xbrl", "UTF-8",
                                      XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    const bool welgevormd = doc && ctxt->wellFormed && ctxt->nsWellFormed && xmlDocGetRootElement(doc);
    if (!welgevormd && !c.uitslag.breekt(InstantieRegel::Welgevormd))
        c.meld(InstantieRegel::Welgevormd, "niet welgevormd met namespaces");
    if (welgevormd) {
        const xmlNode* root = xmlDocGetRootElement(doc);
        regelRoot(c, root);
        regelQNames(c, root);
        regelContextenEnFeiten(c, root);
        regelSchema(c, bytes);
    }
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
    return c.uitslag;
}

namespace {

AnsiString afkeuringTekst(const InstantieUitslag& u) {
    if (u.goed()) return {};
    // The one finding is the schema step's, which did not judge the message (a bound or a fault of the taxonomy
    // copy, a failure of the validating program, or the user cancelled it): the message is not what is wrong.
    if (u.schemaStapEinde != SchemaStapEinde::Gevalideerd && u.breektAlleen(InstantieRegel::Schema) &&
        u.bevindingen.size() == 1) {
        const AnsiString Reden = rt::cp1252::fromUtf8(u.bevindingen.front().tekst);
        // "de validatie ... is geannuleerd" as a sentence of its own.
        if (u.schemaStapEinde == SchemaStapEinde::Geannuleerd)
            return rt::upperChar(Reden.front()) + Reden.substr(1) + ".";
        const AnsiString Kop = "Het XBRL-bericht kon niet tegen de taxonomie worden gecontroleerd; dat ligt niet aan het bericht";
        if (u.schemaStapEinde == SchemaStapEinde::Grens || u.schemaStapEinde == SchemaStapEinde::Taxonomie)
            return Kop + ", maar aan de kopie van de taxonomie:\r\n" + Reden;
        return Kop + ":\r\n" + Reden;
    }
    AnsiString t = "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:";
    // The findings quote the message's values as the parser read them, in UTF-8; the program's texts are
    // single-byte.
    for (const auto& b : u.bevindingen)
        t += "\r\nregel " + std::to_string(static_cast<int>(b.regel)) + ": " + rt::cp1252::fromUtf8(b.tekst);
    if (u.weggelaten) t += "\r\n" + weggelatenTekst(u.weggelaten);
    return t;
}

}  // namespace

AnsiString XbrlBerichtAfkeuring(std::string_view Bericht, const TXbrlInstellingen& Instellingen,
                                std::function<bool()> Tussendoor) {
    InstantieInstellingen i{Instellingen};
    i.schemaTussendoor = std::move(Tussendoor);
    return afkeuringTekst(ControleerInstantie(Bericht, i));
}

AnsiString XbrlBerichtGrootteAfkeuring(std::uint64_t Bytes) {
    InstantieUitslag u;
    if (Bytes > XbrlBerichtMaxBytes) u.bevindingen.push_back({InstantieRegel::Bytes, grootteTekst(Bytes)});
    return afkeuringTekst(u);
}
