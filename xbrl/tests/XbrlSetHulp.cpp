/*
 * Builds a person's message for 2020 with a TZelXBuilder, joins the written lines into one
 * document for the instance checker, and reduces the lines of the added sets to short strings. The
 * constructor starts the builder, so a test adds its sets between construction and Bouw.
 * XbrlSetFeiten asks each holder for its lines again and classifies them with XbrlLeesRegel, so it
 * does not depend on doc. Two functions set up and clear the global return state around a test.
 */
#include "xbrl/tests/XbrlSetHulp.h"

#include "calculation/Herberekening.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Ondernemingen.h"
#include "xbrl/tests/XbrlAangifteBouw.h"
#include "xbrl/tests/XbrlInstantieControle.h"

namespace xbrlfixtures {

XbrlSetBouw::XbrlSetBouw(bool metPartner) : XbrlSetBouw(0, "123456782", metPartner ? "111222333" : "") {}

XbrlSetBouw::XbrlSetBouw(std::uint8_t p, const rt::AnsiString& declarant, const rt::AnsiString& partner)
    : b(p, TXbrlInstellingen{}) {
    params.DeclarantNummer = declarant;
    if (!partner.empty()) params.PartnerNummer = partner;
    params.Start = params.VorigStart = "2020-01-01";
    params.Eind = params.VorigEind = "2020-12-31";
    params.DitJaar = "2020";
    params.VolgJaar = "2021";
    // Start comes last because it receives params, which must be filled by then.
    b.Start(regels, params);
}

bool XbrlSetBouw::Bouw(bool ookBijFout) {
    const bool goed = b.Build();
    doc.clear();
    // CRLF stands between lines only, so doc has no line end after the last one.
    for (int i = 0; i < regels.count(); ++i) doc += (i ? "\r\n" : "") + regels[i];
    if (goed || ookBijFout) {
        const InstantieInstellingen inst = xbrltest::InstantieInstellingenVoor("http://www.nltaxonomie.nl");
        // A rejected instance fails the test through EXPECT_TRUE but does not stop it, and the
        // result of Bouw stays the builder's own.
        const auto uitslag = ControleerInstantie(doc, inst);
        EXPECT_TRUE(uitslag.goed()) << uitslag.tekst();
    }
    return goed;
}

std::vector<std::string> XbrlSetBouw::Meldingen() const {
    std::vector<std::string> r;
    for (const auto& m : b.Meldingen) r.push_back(m.Tekst);
    return r;
}

std::string XbrlRegel::Attribuut(const std::string& a) const {
    const auto p = tekst.find(a + "=\"");
    if (p == std::string::npos) return "-";
    // Skips the name, the equals sign and the opening quote: for decimals="0" that is 8 + 2
    // characters past p.
    const auto begin = p + a.size() + 2;
    return tekst.substr(begin, tekst.find('"', begin) - begin);
}

XbrlRegel XbrlLeesRegel(const std::string& regel) {
    XbrlRegel r;
    const auto inspring = regel.find_first_not_of(' ');
    if (inspring == std::string::npos) return r;
    r.tekst = regel.substr(inspring);
    const std::string& l = r.tekst;
    if (l.rfind("</", 0) == 0) {
        r.soort = XbrlRegel::Soort::Sluit;
        return r;
    }
    const auto eind = l.find_first_of(" >");
    r.naam = l.substr(1, eind - 1);
    // A tuple opens only when its tag ends right after the name and the line holds no end tag; a
    // tag with attributes therefore counts as a fact.
    if (l[eind] == '>' && l.find("</", eind) == std::string::npos) {
        r.soort = XbrlRegel::Soort::Open;
        return r;
    }
    r.soort = XbrlRegel::Soort::Feit;
    const auto w = l.find('>') + 1;
    // For <a b="c">5</a> this takes the text between the first > and the last </, which is 5.
    r.waarde = l.substr(w, l.rfind("</") - w);
    return r;
}

std::vector<std::string> XbrlSetFeiten(const TZelXBuilder& b, XbrlLijstVorm vorm) {
    std::vector<std::string> r;
    for (const auto& h : b.Holders) {
        rt::StringList feiten;
        h->TaxData()->WriteXML(feiten);
        const std::string pre = vorm.prefix ? h->TaxData()->GetContextPrefix() + " " : "";
        for (int i = 0; i < feiten.count(); ++i) {
            const XbrlRegel l = XbrlLeesRegel(feiten[i]);
            switch (l.soort) {
                case XbrlRegel::Soort::Leeg: break;
                case XbrlRegel::Soort::Sluit:
                    if (vorm.sluiten) r.push_back(">");
                    break;
                case XbrlRegel::Soort::Open: r.push_back(pre + "<" + l.naam); break;
                case XbrlRegel::Soort::Feit: r.push_back(pre + l.naam + " " + l.waarde); break;
            }
        }
        if (vorm.alleenEerste) break;
    }
    return r;
}

void XbrlLegeAangifte() {
    FiscDatInitialisatie();
    XbrlNieuweKaartenbak();
    BouwCodeTabel();
    Ondernemingen.WisAlles();
}

void XbrlRuimAangifteOp() {
    // Both hooks are cleared before the card table is emptied and the new return begins.
    RegistreerRekenHooks(nullptr);
    HerberekenAangifteHook = nullptr;
    LeegKaartenbak();
    KaartVulteller = 1;
    NieuweAangifte();
    BouwCodeTabel();
}

std::vector<std::string> XbrlMet(const std::vector<std::string>& f, const std::string& deel) {
    std::vector<std::string> r;
    for (const auto& l : f)
        if (l.find(deel) != std::string::npos) r.push_back(l);
    return r;
}

}  // namespace xbrlfixtures
