#pragma once
// Reading libxml2's tree: the texts, attributes and elements the message check and the schema step's
// validating program look at. Header-only: the validating program links libxml2 and nothing of this library.
#include <libxml/tree.h>

#include <string>
#include <vector>

namespace xmlknopen {

inline std::string tekstVan(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

// The attribute's value, empty when it is not there; without ns, one in no namespace.
inline std::string attr(const xmlNode* n, const char* naam, const char* ns = nullptr) {
    xmlChar* v = xmlGetNsProp(const_cast<xmlNode*>(n), reinterpret_cast<const xmlChar*>(naam),
                              reinterpret_cast<const xmlChar*>(ns));
    std::string r = tekstVan(v);
    xmlFree(v);
    return r;
}

inline std::vector<const xmlNode*> kinderen(const xmlNode* n) {
    std::vector<const xmlNode*> r;
    for (const xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) r.push_back(c);
    return r;
}

// Every element below n, depth first.
inline void alleElementen(const xmlNode* n, std::vector<const xmlNode*>& uit) {
    for (const xmlNode* k : kinderen(n)) {
        uit.push_back(k);
        alleElementen(k, uit);
    }
}

}  // namespace xmlknopen
