#pragma once
// The tests of the tuple sets build a person's message over 2020 as the assembly builds it, check the
// instance and read the sets' facts back as short lines they can compare.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "xbrl/Xbrl_Zel.h"

namespace xbrlfixtures {

// The start of every instance of this build: the XML declaration, the root with its namespaces and the
// schema reference of the return.
inline const std::string XbrlDocumentKop =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
    "<xbrli:xbrl xml:lang=\"nl\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xsi:schemaLocation=\"http://xbrl.org/2006/xbrldi http://www.xbrl.org/2006/xbrldi-2006.xsd\" "
    "xmlns:link=\"http://www.xbrl.org/2003/linkbase\" "
    "xmlns:nl-cd=\"http://www.nltaxonomie.nl/nt15/sbr/20200301/dictionary/nl-common-data\"  "
    "xmlns:bd-i=\"http://www.nltaxonomie.nl/nt15/bd/20201209/dictionary/bd-data\"  "
    "xmlns:bd-t=\"http://www.nltaxonomie.nl/nt15/bd/20201209/dictionary/bd-tuples\"  "
    "xmlns:bd-dim-mem=\"http://www.nltaxonomie.nl/nt15/bd/20201209/dictionary/bd-domain-members\"  "
    "xmlns:bd-dim-dom=\"http://www.nltaxonomie.nl/nt15/bd/20201209/validation/bd-domains\"  "
    "xmlns:bd-dim-dim=\"http://www.nltaxonomie.nl/nt15/bd/20201209/validation/bd-axes\" "
    "xmlns:xbrldi=\"http://xbrl.org/2006/xbrldi\" xmlns:xbrli=\"http://www.xbrl.org/2003/instance\" "
    "xmlns:iso4217=\"http://www.xbrl.org/2003/iso4217\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\r\n"
    "<link:schemaRef xlink:type=\"simple\" "
    "xlink:href=\"http://www.nltaxonomie.nl/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd\"/>\r\n";

// The builder of one person's message over 2020, started; the test adds its sets before Bouw.
class XbrlSetBouw {
public:
    // Person 0, the declarant 123456782 and, with a partner, the partner 111222333.
    explicit XbrlSetBouw(bool metPartner);
    // Person p with the given numbers; an empty partner number gives no partner.
    XbrlSetBouw(std::uint8_t p, const rt::AnsiString& declarant, const rt::AnsiString& partner);
    XbrlSetBouw(const XbrlSetBouw&) = delete;
    XbrlSetBouw& operator=(const XbrlSetBouw&) = delete;

    // Builds the message into doc; the instance must pass the checker, also after a failed build unless
    // ookBijFout is off. The builder's answer.
    bool Bouw(bool ookBijFout = true);
    // The texts of the builder's messages.
    std::vector<std::string> Meldingen() const;

    TXParams params{2};
    rt::StringList regels;
    TZelXBuilder b;
    std::string doc;
};

// One line of a set's document, read without its indentation.
struct XbrlRegel {
    enum class Soort { Leeg, Sluit, Open, Feit };
    Soort soort = Soort::Leeg;
    std::string tekst;
    std::string naam;    // of a tuple that opens and of a fact
    std::string waarde;  // of a fact
    // The value of attribute a, "-" without it.
    std::string Attribuut(const std::string& a) const;
};
XbrlRegel XbrlLeesRegel(const std::string& regel);

// How the sets' lines are listed: a fact as "name value", a tuple as "<name" and ">".
struct XbrlLijstVorm {
    bool prefix = false;        // a tuple's start and a fact after its set's context prefix and a space
    bool sluiten = true;        // a tuple's end as ">"; otherwise left out
    bool alleenEerste = false;  // only the first set added
};
std::vector<std::string> XbrlSetFeiten(const TZelXBuilder& b, XbrlLijstVorm vorm = {});

// The fiscal data initialised, a new return with the recalculation registered, an empty card table with
// its code table and no enterprises.
void XbrlLegeAangifte();
// The recalculation's hooks unregistered and a new return with an empty card table and its code table.
void XbrlRuimAangifteOp();

// The lines of f that contain deel.
std::vector<std::string> XbrlMet(const std::vector<std::string>& f, const std::string& deel);

}  // namespace xbrlfixtures
