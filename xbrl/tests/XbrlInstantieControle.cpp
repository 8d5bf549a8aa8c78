#include "xbrl/tests/XbrlInstantieControle.h"

#include <libxml/catalog.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "xbrl/XbrlDefs_Burg.h"

namespace xbrltest {

namespace {

constexpr const char* kXbrliNs = "http://www.xbrl.org/2003/instance";
constexpr const char* kLinkNs = "http://www.xbrl.org/2003/linkbase";
constexpr const char* kXbrldiNs = "http://xbrl.org/2006/xbrldi";
constexpr const char* kXsiNs = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* kXmlNs = "http://www.w3.org/XML/1998/namespace";

struct Controle {
    const InstantieInstellingen& inst;
    InstantieUitslag uitslag;

    void meld(InstantieRegel r, std::string tekst) { uitslag.bevindingen.push_back({r, std::move(tekst)}); }
};

std::string tekstVan(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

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

std::string attr(const xmlNode* n, const char* naam, const char* ns = nullptr) {
    xmlChar* v = xmlGetNsProp(const_cast<xmlNode*>(n), reinterpret_cast<const xmlChar*>(naam),
                              reinterpret_cast<const xmlChar*>(ns));
    std::string r = tekstVan(v);
    xmlFree(v);
    return r;
}

bool isElement(const xmlNode* n, const char* ns, const char* naam) {
    return n && n->type == XML_ELEMENT_NODE && n->ns && tekstVan(n->ns->href) == ns && tekstVan(n->name) == naam;
}

std::vector<const xmlNode*> kinderen(const xmlNode* n) {
    std::vector<const xmlNode*> r;
    for (const xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) r.push_back(c);
    return r;
}

std::string qnaam(const xmlNode* n) {
    return (n->ns && n->ns->prefix ? tekstVan(n->ns->prefix) + ":" : std::string()) + tekstVan(n->name);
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

// A prefix used in a QName value must be declared where the value stands.
void controleerQName(Controle& c, const xmlNode* n, const std::string& waarde, const std::string& waar) {
    const size_t dp = waarde.find(':');
    const std::string prefix = dp == std::string::npos ? "" : waarde.substr(0, dp);
    if (prefix.empty() || !xmlSearchNs(n->doc, const_cast<xmlNode*>(n), reinterpret_cast<const xmlChar*>(prefix.c_str())))
        c.meld(InstantieRegel::RootEnVerwijzingen, "prefix of \"" + waarde + "\" in " + waar + " is not declared");
}

void regelBytes(Controle& c, std::string_view b) {
    if (b.size() >= 3 && b.substr(0, 3) == "\xEF\xBB\xBF") c.meld(InstantieRegel::Bytes, "byte order mark");
    if (b.find("<!DOCTYPE") != std::string_view::npos) c.meld(InstantieRegel::Bytes, "DOCTYPE");
    if (b.find("]]>") != std::string_view::npos) c.meld(InstantieRegel::Bytes, "\"]]>\"");
    for (size_t i = 0; i < b.size(); ++i) {
        const auto ch = static_cast<unsigned char>(b[i]);
        if (ch == '\r') {
            if (i + 1 >= b.size() || b[i + 1] != '\n') {
                c.meld(InstantieRegel::Bytes, "CR without LF at byte " + std::to_string(i));
                return;
            }
            ++i;
        } else if (ch == '\n') {
            c.meld(InstantieRegel::Bytes, "LF without CR at byte " + std::to_string(i));
            return;
        } else if (ch >= 0x80) {
            c.meld(InstantieRegel::Bytes, "byte " + std::to_string(ch) + " at " + std::to_string(i));
            return;
        } else if (ch < 32 || ch > 126) {
            c.meld(InstantieRegel::Bytes, "character " + std::to_string(ch) + " at " + std::to_string(i));
            return;
        }
    }
}

void structuredFout(void* data, xmlErrorPtr e) {
    auto* c = static_cast<Controle*>(data);
    std::string m = e && e->message ? e->message : "?";
    while (!m.empty() && m.back() == '\n') m.pop_back();
    c->meld(InstantieRegel::Welgevormd, "line " + std::to_string(e ? e->line : 0) + ": " + m);
}

void regelRoot(Controle& c, const xmlNode* root) {
    if (!isElement(root, kXbrliNs, "xbrl") || qnaam(root) != "xbrli:xbrl")
        c.meld(InstantieRegel::RootEnVerwijzingen, "root is " + qnaam(root) + ", not xbrli:xbrl");
    if (!heeftAttr(root, "lang", kXmlNs)) c.meld(InstantieRegel::RootEnVerwijzingen, "root without xml:lang");
    std::map<std::string, std::string> gedeclareerd;
    for (const xmlNs* ns = root->nsDef; ns; ns = ns->next) gedeclareerd[tekstVan(ns->prefix)] = tekstVan(ns->href);
    for (const auto& [prefix, uri] : c.inst.namespaces) {
        auto it = gedeclareerd.find(prefix);
        if (it == gedeclareerd.end()) c.meld(InstantieRegel::RootEnVerwijzingen, "namespace " + prefix + " not declared on the root");
        else if (it->second != uri)
            c.meld(InstantieRegel::RootEnVerwijzingen, "namespace " + prefix + " is \"" + it->second + "\", not \"" + uri + "\"");
    }
    int schemaRefs = 0;
    for (const xmlNode* k : kinderen(root))
        if (isElement(k, kLinkNs, "schemaRef")) ++schemaRefs;
    if (schemaRefs != 1)
        c.meld(InstantieRegel::RootEnVerwijzingen, std::to_string(schemaRefs) + " link:schemaRef elements, not one");
}

// Every element below the root, depth first.
void alleElementen(const xmlNode* n, std::vector<const xmlNode*>& uit) {
    for (const xmlNode* k : kinderen(n)) {
        uit.push_back(k);
        alleElementen(k, uit);
    }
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

// The sort key of the fact tree: the local name padded on the left, two blanks at a time, to eight.
std::string sorteerSleutel(const std::string& lokaal) {
    std::string k = lokaal;
    while (k.size() < 8) k = "  " + k;
    for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return k;
}

struct FeitContext {
    std::map<std::string, const xmlNode*> contexten;
    std::map<std::string, const xmlNode*> units;
    std::set<std::string> gebruikteContexten, gebruikteUnits;
};

void controleerFeiten(Controle& c, const xmlNode* ouder, int ouderRecord, FeitContext& fc) {
    std::map<int, int> aantal;
    std::set<std::string> feiten;
    std::map<std::string, int> tuples;
    std::string vorigeSleutel;
    for (const xmlNode* n : kinderen(ouder)) {
        if (ouderRecord == 0 && n->ns &&
            (tekstVan(n->ns->href) == kXbrliNs || tekstVan(n->ns->href) == kLinkNs))
            continue;
        const std::string naam = qnaam(n);
        auto it = recordIndex().find({naam, ouderRecord});
        if (it == recordIndex().end()) {
            c.meld(InstantieRegel::Feiten, naam + " is not an element under " +
                                               (ouderRecord ? std::string(XbrlRecord(ouderRecord).Naam) : "the root"));
            continue;
        }
        const TXbrlRecord& rec = XbrlRecord(it->second);
        if (++aantal[it->second] == rec.MaxOccurs + 1)
            c.meld(InstantieRegel::Feiten, naam + " more than " + std::to_string(rec.MaxOccurs) + " times under its parent");
        if (ouderRecord != 0) {
            const std::string sleutel = sorteerSleutel(tekstVan(n->name));
            if (sleutel < vorigeSleutel) c.meld(InstantieRegel::Feiten, naam + " out of order in its tuple");
            vorigeSleutel = sleutel;
        }
        if (heeftAttr(n, "precision")) c.meld(InstantieRegel::Feiten, naam + " has precision");
        if (heeftAttr(n, "nil", kXsiNs)) c.meld(InstantieRegel::Feiten, naam + " has xsi:nil");
        if (rec.DataType == 0) {
            if (kinderen(n).empty()) c.meld(InstantieRegel::Feiten, "empty tuple " + naam);
            if (heeftAttr(n, "contextRef")) c.meld(InstantieRegel::Feiten, "tuple " + naam + " has a contextRef");
            if (++tuples[vorm(n)] == 2 && !c.inst.identiekeTuplesToegestaan)
                c.meld(InstantieRegel::Feiten, "identical sibling tuples " + naam);
            controleerFeiten(c, n, it->second, fc);
            continue;
        }
        if (!kinderen(n).empty()) c.meld(InstantieRegel::Feiten, "item " + naam + " has child elements");
        if (trimInst(inhoud(n)).empty()) c.meld(InstantieRegel::Feiten, "empty fact " + naam);
        const std::string ctx = attr(n, "contextRef"), unit = attr(n, "unitRef");
        auto ci = fc.contexten.find(ctx);
        if (ci == fc.contexten.end()) {
            c.meld(InstantieRegel::Feiten, naam + " contextRef \"" + ctx + "\" names no context");
        } else {
            fc.gebruikteContexten.insert(ctx);
            bool instant = false, duur = false;
            for (const xmlNode* p : kinderen(ci->second))
                if (isElement(p, kXbrliNs, "period")) {
                    bool start = false, eind = false;
                    for (const xmlNode* d : kinderen(p)) {
                        instant |= isElement(d, kXbrliNs, "instant");
                        start |= isElement(d, kXbrliNs, "startDate");
                        eind |= isElement(d, kXbrliNs, "endDate");
                    }
                    duur = start && eind;
                }
            if (rec.Instant == 1 && !instant) c.meld(InstantieRegel::Feiten, "instant " + naam + " in a duration context");
            if (rec.Instant != 1 && !duur) c.meld(InstantieRegel::Feiten, "duration " + naam + " in an instant context");
        }
        const bool numeriek = rec.Soort == 2 || rec.Soort == 3 || rec.Soort == 5 || rec.Soort == 7;
        if (heeftAttr(n, "unitRef")) {
            if (!fc.units.count(unit)) c.meld(InstantieRegel::Feiten, naam + " unitRef \"" + unit + "\" names no unit");
            else fc.gebruikteUnits.insert(unit);
        }
        if (numeriek && (!heeftAttr(n, "unitRef") || attr(n, "decimals") != "INF"))
            c.meld(InstantieRegel::Feiten, "numeric " + naam + " without unitRef and decimals=\"INF\"");
        if (!numeriek && (heeftAttr(n, "unitRef") || heeftAttr(n, "decimals")))
            c.meld(InstantieRegel::Feiten, "non-numeric " + naam + " with unitRef or decimals");
        if (!feiten.insert(naam + "|" + ctx + "|" + unit).second)
            c.meld(InstantieRegel::Feiten, "duplicate fact " + naam + " in " + ctx);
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
            c.meld(InstantieRegel::ContextenEnUnits, "id \"" + id + "\" is no NCName");
        if (fc.contexten.count(id) || fc.units.count(id))
            c.meld(InstantieRegel::ContextenEnUnits, "id \"" + id + "\" twice");
        if (isContext) {
            fc.contexten[id] = k;
            const std::string v = vorm(k);
            if (vormen.count(v)) c.meld(InstantieRegel::ContextenEnUnits, "contexts " + vormen[v] + " and " + id + " are equal");
            vormen[v] = id;
            std::string identifier;
            for (const xmlNode* e : kinderen(k))
                if (isElement(e, kXbrliNs, "entity"))
                    for (const xmlNode* i : kinderen(e))
                        if (isElement(i, kXbrliNs, "identifier")) identifier = trimInst(inhoud(i));
            if (identifier.empty()) c.meld(InstantieRegel::ContextenEnUnits, "context " + id + " without identifier");
        } else {
            fc.units[id] = k;
            std::string measure;
            for (const xmlNode* m : kinderen(k))
                if (isElement(m, kXbrliNs, "measure")) measure = trimInst(inhoud(m));
            const bool valuta = measure.size() == 11 && measure.rfind("iso4217:", 0) == 0 &&
                                std::all_of(measure.begin() + 8, measure.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
            if (!valuta && measure != "xbrli:pure")
                c.meld(InstantieRegel::ContextenEnUnits, "unit " + id + " has measure \"" + measure + "\"");
            if (measures.count(measure)) c.meld(InstantieRegel::ContextenEnUnits, "units " + measures[measure] + " and " + id + " share a measure");
            measures[measure] = id;
        }
    }
    controleerFeiten(c, root, 0, fc);
    for (const auto& [id, n] : fc.contexten)
        if (!fc.gebruikteContexten.count(id)) c.meld(InstantieRegel::ContextenEnUnits, "context " + id + " not used");
    for (const auto& [id, n] : fc.units)
        if (!fc.gebruikteUnits.count(id)) c.meld(InstantieRegel::ContextenEnUnits, "unit " + id + " not used");
}

void regelQNames(Controle& c, const xmlNode* root) {
    std::vector<const xmlNode*> alle;
    alleElementen(root, alle);
    for (const xmlNode* n : alle) {
        if (isElement(n, kLinkNs, "linkbaseRef")) c.meld(InstantieRegel::RootEnVerwijzingen, "link:linkbaseRef");
        if (isElement(n, kXbrliNs, "measure")) controleerQName(c, n, trimInst(inhoud(n)), "a unit measure");
        if (isElement(n, kXbrldiNs, "explicitMember")) {
            controleerQName(c, n, attr(n, "dimension"), "an explicit member's dimension");
            controleerQName(c, n, trimInst(inhoud(n)), "an explicit member");
        }
        if (isElement(n, kXbrldiNs, "typedMember")) controleerQName(c, n, attr(n, "dimension"), "a typed member's dimension");
    }
}

// With a local copy of the taxonomy, the instance is validated against its entry point as xmllint --schema.
void regelSchema(Controle& c, xmlDocPtr doc, const xmlNode* root) {
    const char* map = std::getenv("VIT_NT15_DIR");
    if (!map || !*map) return;
    const std::string catalogus = std::string(map) + "/catalog.xml";
    if (std::filesystem::exists(catalogus)) xmlLoadCatalog(catalogus.c_str());
    std::string href;
    for (const xmlNode* k : kinderen(root))
        if (isElement(k, kLinkNs, "schemaRef")) href = attr(k, "href", "http://www.w3.org/1999/xlink");
    xmlChar* opgelost = xmlCatalogResolveURI(reinterpret_cast<const xmlChar*>(href.c_str()));
    const std::string schema = opgelost ? tekstVan(opgelost) : href;
    xmlFree(opgelost);
    xmlSchemaParserCtxtPtr pc = xmlSchemaNewParserCtxt(schema.c_str());
    xmlSchemaPtr s = pc ? xmlSchemaParse(pc) : nullptr;
    if (!s) {
        c.meld(InstantieRegel::Schema, "entry point " + schema + " not readable");
    } else {
        xmlSchemaValidCtxtPtr vc = xmlSchemaNewValidCtxt(s);
        xmlSchemaSetValidStructuredErrors(vc, [](void* d, xmlErrorPtr e) {
            static_cast<Controle*>(d)->meld(InstantieRegel::Schema, e && e->message ? e->message : "?");
        }, &c);
        if (xmlSchemaValidateDoc(vc, doc) != 0 && !c.uitslag.breekt(InstantieRegel::Schema))
            c.meld(InstantieRegel::Schema, "not valid against " + schema);
        xmlSchemaFreeValidCtxt(vc);
        xmlSchemaFree(s);
    }
    if (pc) xmlSchemaFreeParserCtxt(pc);
}

}  // namespace

std::map<std::string, std::string> InstantieNamespaces(const std::string& uitgever) {
    return {
        {"xsi", kXsiNs},
        {"link", kLinkNs},
        {"nl-cd", uitgever + "/nt15/sbr/20200301/dictionary/nl-common-data"},
        {"bd-i", uitgever + "/nt15/bd/20201209/dictionary/bd-data"},
        {"bd-t", uitgever + "/nt15/bd/20201209/dictionary/bd-tuples"},
        {"bd-dim-mem", uitgever + "/nt15/bd/20201209/dictionary/bd-domain-members"},
        {"bd-dim-dom", uitgever + "/nt15/bd/20201209/validation/bd-domains"},
        {"bd-dim-dim", uitgever + "/nt15/bd/20201209/validation/bd-axes"},
        {"xbrldi", kXbrldiNs},
        {"xbrli", kXbrliNs},
        {"iso4217", "http://www.xbrl.org/2003/iso4217"},
        {"xlink", "http://www.w3.org/1999/xlink"},
    };
}

bool InstantieUitslag::breekt(InstantieRegel r) const {
    return std::any_of(bevindingen.begin(), bevindingen.end(), [r](const auto& b) { return b.regel == r; });
}

bool InstantieUitslag::breektAlleen(InstantieRegel r) const {
    return breekt(r) && std::all_of(bevindingen.begin(), bevindingen.end(), [r](const auto& b) { return b.regel == r; });
}

std::string InstantieUitslag::tekst() const {
    std::ostringstream s;
    for (const auto& b : bevindingen) s << "rule " << static_cast<int>(b.regel) << ": " << b.tekst << "\n";
    return s.str();
}

InstantieUitslag ControleerInstantie(std::string_view bytes, const InstantieInstellingen& instellingen) {
    Controle c{instellingen, {}};
    regelBytes(c, bytes);

    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlSetStructuredErrorFunc(&c, structuredFout);
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.data(), static_cast<int>(bytes.size()), "instance.xbrl", nullptr,
                                      XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    const bool welgevormd = doc && ctxt->wellFormed && ctxt->nsWellFormed;
    if (!welgevormd && !c.uitslag.breekt(InstantieRegel::Welgevormd))
        c.meld(InstantieRegel::Welgevormd, "not well formed with namespaces");
    if (welgevormd) {
        const xmlNode* root = xmlDocGetRootElement(doc);
        regelRoot(c, root);
        regelQNames(c, root);
        regelContextenEnFeiten(c, root);
        regelSchema(c, doc, root);
    }
    xmlFreeDoc(doc);
    xmlFreeParserCtxt(ctxt);
    return c.uitslag;
}

}  // namespace xbrltest
