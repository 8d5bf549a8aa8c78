// The instance checker on its own cases: a valid hand-written instance passes; an instance that breaks one
// rule only fails on that rule; the inputs a lenient parser takes all fail well-formedness; and the XML
// text writer's documents stay well formed whatever value of whatever type goes in.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "xbrl/XMLbasis.h"
#include "xbrl/tests/XbrlInstantieControle.h"

namespace {



const std::string kUitgeverInstTest = "http://uitgever.test";

TXbrlInstellingen xbrlInstellingenInstTest() {
    TXbrlInstellingen s = xbrltest::XbrlInstellingenVoor(kUitgeverInstTest);
    s.Belastingdienst = "http://belasting.test";
    s.XbrldiSchema = "http://standaard.test/xbrldi-2006.xsd";
    return s;
}

InstantieInstellingen instellingenInstTest() { return InstantieInstellingen{xbrlInstellingenInstTest()}; }

std::string lidInstTest(const std::string& dimensie, const std::string& lid) {
    return "    <xbrldi:explicitMember dimension=\"bd-dim-dim:" + dimensie + "\">bd-dim-mem:" + lid + "</xbrldi:explicitMember>\r\n";
}

const std::string kDeclarantInstTest = lidInstTest("PartyDimension", "Declarant");
const std::string kOndernemingInstTest =
    lidInstTest("PartyDimension", "Company") +
    "    <xbrldi:typedMember dimension=\"bd-dim-dim:CompanySerialNumberDimension\">\r\n"
    "    <bd-dim-dom:CompanySerialNumberDomain>1</bd-dim-dom:CompanySerialNumberDomain>\r\n"
    "    </xbrldi:typedMember>\r\n";
const std::string kWoontInNederlandInstTest = kDeclarantInstTest + lidInstTest("ResidenceDimension", "Netherlands");

// A context as the message writes it: the scenario's members (the declarant's unless given), and for an
// instant the moment.
std::string contextInstTest(const std::string& id, bool instant, const std::string& identifier = "123456782",
                            const std::string& leden = kDeclarantInstTest) {
    std::string s = "<xbrli:context id=\"" + id + "\">\r\n  <xbrli:entity>\r\n"
                    "    <xbrli:identifier scheme=\"http://belasting.test/identificatie\">" + identifier +
                    "</xbrli:identifier>\r\n  </xbrli:entity>\r\n  <xbrli:period>\r\n";
    s += instant ? "    <xbrli:instant>2020-12-31</xbrli:instant>\r\n"
                 : "    <xbrli:startDate>2020-01-01</xbrli:startDate>\r\n    <xbrli:endDate>2020-12-31</xbrli:endDate>\r\n";
    s += "  </xbrli:period>\r\n  <xbrli:scenario>\r\n" + leden;
    if (instant) s += lidInstTest("TimeDimension", "End");
    return s + "  </xbrli:scenario>\r\n</xbrli:context>\r\n";
}

std::string rootInstTest() {
    const TXbrlInstellingen s = xbrlInstellingenInstTest();
    return "<xbrli:xbrl xml:lang=\"nl\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
           " xsi:schemaLocation=\"http://xbrl.org/2006/xbrldi http://standaard.test/xbrldi-2006.xsd\""
           " xmlns:link=\"http://www.xbrl.org/2003/linkbase\"  xmlns:nl-cd=\"" + s.NlCd + "\" xmlns:bd-i=\"" + s.BdI +
           "\" xmlns:bd-t=\"" + s.BdT + "\" xmlns:bd-dim-mem=\"" + s.BdDimMem + "\" xmlns:bd-dim-dom=\"" + s.BdDimDom +
           "\" xmlns:bd-dim-dim=\"" + s.BdDimDim + "\" xmlns:xbrldi=\"http://xbrl.org/2006/xbrldi\""
           " xmlns:xbrli=\"http://www.xbrl.org/2003/instance\" xmlns:iso4217=\"http://www.xbrl.org/2003/iso4217\""
           " xmlns:xlink=\"http://www.w3.org/1999/xlink\">\r\n";
}

// A small valid instance: two report-level amounts of an enterprise (one instant), a yes/no fact, two
// different commuting tuples of the declarant, a property tuple of the resident declarant with its address
// sub-tuple.
std::string geldigeInstantieInstTest() {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + rootInstTest() +
           "<link:schemaRef xlink:type=\"simple\" xlink:href=\"" + kUitgeverInstTest +
           "/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd\"/>\r\n" + contextInstTest("IDeclDJ", false) +
           contextInstTest("IComp01DJ", false, "123456782", kOndernemingInstTest) +
           contextInstTest("IComp01DJI", true, "123456782", kOndernemingInstTest) +
           contextInstTest("IDeclNed", false, "123456782", kWoontInNederlandInstTest) +
           "<xbrli:unit id=\"EUR\">\r\n<xbrli:measure>iso4217:EUR</xbrli:measure>\r\n</xbrli:unit>\r\n"
           "<xbrli:unit id=\"pure\">\r\n<xbrli:measure>xbrli:pure</xbrli:measure>\r\n</xbrli:unit>\r\n"
           "<bd-i:AccommodationCostsFiscal contextRef=\"IComp01DJ\" unitRef=\"EUR\" decimals=\"INF\">1200</bd-i:AccommodationCostsFiscal>\r\n"
           "<bd-i:AssetsTotalAmountFiscal contextRef=\"IComp01DJI\" unitRef=\"EUR\" decimals=\"INF\">5000</bd-i:AssetsTotalAmountFiscal>\r\n"
           "<bd-i:AnnuityBalanceStatementObligationSpecialRateRequest contextRef=\"IDeclDJ\">true</bd-i:AnnuityBalanceStatementObligationSpecialRateRequest>\r\n"
           "<bd-t:CommutingExpensesTaxDeductionSpecification>\r\n"
           "  <bd-i:CommutingExpensesDistance contextRef=\"IDeclDJ\" unitRef=\"pure\" decimals=\"INF\">35</bd-i:CommutingExpensesDistance>\r\n"
           "  <bd-i:CommutingExpensesLocationOfActivities contextRef=\"IDeclDJ\">R&amp;D Utrecht</bd-i:CommutingExpensesLocationOfActivities>\r\n"
           "  <bd-i:CommutingExpensesTaxDeductionPeriodStart contextRef=\"IDeclDJ\">2020-01-01</bd-i:CommutingExpensesTaxDeductionPeriodStart>\r\n"
           "</bd-t:CommutingExpensesTaxDeductionSpecification>\r\n"
           "<bd-t:CommutingExpensesTaxDeductionSpecification>\r\n"
           "  <bd-i:CommutingExpensesDistance contextRef=\"IDeclDJ\" unitRef=\"pure\" decimals=\"INF\">12</bd-i:CommutingExpensesDistance>\r\n"
           "</bd-t:CommutingExpensesTaxDeductionSpecification>\r\n"
           "<bd-t:ImmovablePropertyNetherlandsSpecification>\r\n"
           "  <bd-t:AddressPresentation>\r\n"
           "    <nl-cd:HouseNumberNL contextRef=\"IDeclNed\">12</nl-cd:HouseNumberNL>\r\n"
           "    <nl-cd:PostalCodeNL contextRef=\"IDeclNed\">1234AB</nl-cd:PostalCodeNL>\r\n"
           "  </bd-t:AddressPresentation>\r\n"
           "  <bd-i:ImmovablePropertyValueNetherlands contextRef=\"IDeclNed\" unitRef=\"EUR\" decimals=\"INF\">250000</bd-i:ImmovablePropertyValueNetherlands>\r\n"
           "</bd-t:ImmovablePropertyNetherlandsSpecification>\r\n"
           "\r\n</xbrli:xbrl>\r\n";
}

std::string vervangInstTest(std::string s, const std::string& oud, const std::string& nieuw) {
    const size_t p = s.find(oud);
    EXPECT_NE(p, std::string::npos) << oud;
    if (p != std::string::npos) s.replace(p, oud.size(), nieuw);
    return s;
}

std::string vervangAllesInstTest(std::string s, const std::string& oud, const std::string& nieuw) {
    EXPECT_NE(s.find(oud), std::string::npos) << oud;
    for (size_t p = s.find(oud); p != std::string::npos; p = s.find(oud, p + nieuw.size())) s.replace(p, oud.size(), nieuw);
    return s;
}

// A broken instance, the one rule it breaks, and words of the finding that names what is wrong.
struct AfwijzingInstTest {
    const char* wat;
    std::string instantie;
    InstantieRegel regel;
    std::string bevinding;
};

void controleerAfwijzingenInstTest(const std::vector<AfwijzingInstTest>& gevallen) {
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const auto u = ControleerInstantie(geval.instantie, instellingenInstTest());
        EXPECT_TRUE(u.breektAlleen(geval.regel)) << u.tekst();
        EXPECT_NE(u.tekst().find(geval.bevinding), std::string::npos) << u.tekst();
    }
}

}  // namespace

TEST(XbrlInstantieControle, ValidHandWrittenInstancePasses) {
    const auto u = ControleerInstantie(geldigeInstantieInstTest(), instellingenInstTest());
    EXPECT_TRUE(u.goed()) << u.tekst();
}

TEST(XbrlInstantieControle, EachRuleFailsAloneAndIsNamed) {
    const std::string g = geldigeInstantieInstTest();
    const std::string afstand35 =
        "<bd-i:CommutingExpensesDistance contextRef=\"IDeclDJ\" unitRef=\"pure\" decimals=\"INF\">35</bd-i:CommutingExpensesDistance>";
    const std::string afstand12 =
        "<bd-i:CommutingExpensesDistance contextRef=\"IDeclDJ\" unitRef=\"pure\" decimals=\"INF\">12</bd-i:CommutingExpensesDistance>";
    struct Geval {
        const char* wat;
        std::string instantie;
        InstantieRegel regel;
        // A second rule the case breaks through the first (a context left unused, a prefix left undeclared).
        std::optional<InstantieRegel> ook = std::nullopt;
    };
    const Geval gevallen[] = {
        // 1 well formed
        {"unclosed element", vervangInstTest(g, "</bd-t:ImmovablePropertyNetherlandsSpecification>", ""),
         InstantieRegel::Welgevormd},
        // 2 root and references
        {"no xml:lang", vervangInstTest(g, " xml:lang=\"nl\"", ""), InstantieRegel::RootEnVerwijzingen},
        {"namespace URI differs", vervangInstTest(g, "/dictionary/bd-data\"", "/dictionary/bd-data/\""),
         InstantieRegel::RootEnVerwijzingen, InstantieRegel::Feiten},  // the bd-i facts are then in another namespace
        {"two schema references",
         vervangInstTest(g, "<xbrli:context id=\"IDeclDJ\">",
                         "<link:schemaRef xlink:type=\"simple\" xlink:href=\"x.xsd\"/>\r\n<xbrli:context id=\"IDeclDJ\">"),
         InstantieRegel::RootEnVerwijzingen},
        {"linkbase reference",
         vervangInstTest(g, "<xbrli:context id=\"IDeclDJ\">",
                         "<link:linkbaseRef xlink:type=\"simple\" xlink:href=\"x.xml\"/>\r\n<xbrli:context id=\"IDeclDJ\">"),
         InstantieRegel::RootEnVerwijzingen},
        {"undeclared prefix in a member", vervangInstTest(g, ">bd-dim-mem:End<", ">bd-mem:End<"),
         InstantieRegel::RootEnVerwijzingen},
        {"undeclared prefix in a measure", vervangInstTest(g, "iso4217:EUR", "iso4217x:EUR"),
         InstantieRegel::ContextenEnUnits, InstantieRegel::RootEnVerwijzingen},  // also no iso4217: measure
        // 3 contexts and units
        {"context not used",
         vervangInstTest(g, "<xbrli:unit id=\"EUR\">", contextInstTest("IDeclVJ", false, "999") + "<xbrli:unit id=\"EUR\">"),
         InstantieRegel::ContextenEnUnits},
        {"two equal contexts",
         vervangInstTest(vervangInstTest(g, "<xbrli:unit id=\"EUR\">", contextInstTest("IDecl2DJ", false) + "<xbrli:unit id=\"EUR\">"),
                         afstand12, vervangInstTest(afstand12, "IDeclDJ", "IDecl2DJ")),
         InstantieRegel::ContextenEnUnits},
        {"empty identifier", vervangInstTest(vervangInstTest(g, "123456782", " "), "123456782", " "),
         InstantieRegel::ContextenEnUnits},
        {"unit not used",
         vervangInstTest(g, "<bd-i:AccommodationCostsFiscal",
                         "<xbrli:unit id=\"CHF\">\r\n<xbrli:measure>iso4217:CHF</xbrli:measure>\r\n</xbrli:unit>\r\n<bd-i:AccommodationCostsFiscal"),
         InstantieRegel::ContextenEnUnits},
        {"lower-case currency", vervangInstTest(g, "iso4217:EUR", "iso4217:eur"), InstantieRegel::ContextenEnUnits},
        // 4 facts
        {"unknown context", vervangInstTest(g, afstand12, vervangInstTest(afstand12, "IDeclDJ", "Nergens")),
         InstantieRegel::Feiten},
        {"amount without decimals", vervangInstTest(g, "unitRef=\"EUR\" decimals=\"INF\">1200", "unitRef=\"EUR\">1200"),
         InstantieRegel::Feiten},
        {"text with a unit",
         vervangInstTest(g, "<nl-cd:PostalCodeNL contextRef=\"IDeclNed\">", "<nl-cd:PostalCodeNL contextRef=\"IDeclNed\" unitRef=\"EUR\">"),
         InstantieRegel::Feiten},
        {"precision", vervangInstTest(g, "decimals=\"INF\">1200", "decimals=\"INF\" precision=\"INF\">1200"),
         InstantieRegel::Feiten},
        {"xsi:nil", vervangInstTest(g, "decimals=\"INF\">1200", "decimals=\"INF\" xsi:nil=\"false\">1200"),
         InstantieRegel::Feiten},
        {"instant element in a duration context",
         vervangInstTest(g, "AssetsTotalAmountFiscal contextRef=\"IComp01DJI\"", "AssetsTotalAmountFiscal contextRef=\"IComp01DJ\""),
         InstantieRegel::Feiten, InstantieRegel::ContextenEnUnits},  // the instant context is then unused too
        {"element under the wrong parent",
         vervangInstTest(g, "<nl-cd:PostalCodeNL contextRef=\"IDeclNed\">1234AB</nl-cd:PostalCodeNL>\r\n  </bd-t:AddressPresentation>",
                         "</bd-t:AddressPresentation>\r\n  <nl-cd:PostalCodeNL contextRef=\"IDeclNed\">1234AB</nl-cd:PostalCodeNL>"),
         InstantieRegel::Feiten},
        {"members out of order",
         vervangInstTest(vervangInstTest(g, "  " + afstand35 + "\r\n", ""),
                         "</bd-i:CommutingExpensesTaxDeductionPeriodStart>\r\n",
                         "</bd-i:CommutingExpensesTaxDeductionPeriodStart>\r\n  " + afstand35 + "\r\n"),
         InstantieRegel::Feiten},
        {"too many occurrences", vervangInstTest(g, afstand35, afstand35 + "\r\n  " + vervangInstTest(afstand35, "35", "36")),
         InstantieRegel::Feiten},
        {"empty fact", vervangInstTest(g, ">1234AB<", "> <"), InstantieRegel::Feiten},
        {"empty tuple",
         vervangInstTest(g, "<bd-t:CommutingExpensesTaxDeductionSpecification>\r\n  " + afstand12 + "\r\n",
                         "<bd-t:CommutingExpensesTaxDeductionSpecification>\r\n"),
         InstantieRegel::Feiten},
        {"identical sibling tuples",
         vervangInstTest(g, "<bd-t:ImmovablePropertyNetherlandsSpecification>",
                         "<bd-t:CommutingExpensesTaxDeductionSpecification>\r\n  " + afstand12 +
                             "\r\n</bd-t:CommutingExpensesTaxDeductionSpecification>\r\n"
                             "<bd-t:ImmovablePropertyNetherlandsSpecification>"),
         InstantieRegel::Feiten},
        // 5 bytes
        {"LF without CR", vervangInstTest(g, "</xbrli:xbrl>\r\n", "</xbrli:xbrl>\n"), InstantieRegel::Bytes},
        {"byte above 127", vervangInstTest(g, "Utrecht", "Utr\xC3\xA9" "cht"), InstantieRegel::Bytes},
        {"tab in a value", vervangInstTest(g, "R&amp;D Utrecht", "R&amp;D\tUtrecht"), InstantieRegel::Bytes},
        {"byte order mark", "\xEF\xBB\xBF" + g, InstantieRegel::Bytes},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const auto u = ControleerInstantie(geval.instantie, instellingenInstTest());
        EXPECT_TRUE(u.breekt(geval.regel)) << u.tekst();
        if (geval.ook) {
            EXPECT_TRUE(u.breekt(*geval.ook)) << u.tekst();
            for (const auto& b : u.bevindingen) EXPECT_TRUE(b.regel == geval.regel || b.regel == *geval.ook) << u.tekst();
        } else {
            EXPECT_TRUE(u.breektAlleen(geval.regel)) << u.tekst();
        }
    }
}

// What a receiver rejects and a well-formed document still holds: each case breaks only its rule, and the
// finding names the element or context and what is wrong with it.
TEST(XbrlInstantieControle, ReceiverRejectionsAreRefusedWithTheirRule) {
    const std::string g = geldigeInstantieInstTest();
    const std::string bedrag = "unitRef=\"EUR\" decimals=\"INF\">1200<";
    const std::string afstand = "unitRef=\"pure\" decimals=\"INF\">35<";
    const std::string start = ">2020-01-01</bd-i:CommutingExpensesTaxDeductionPeriodStart>";
    const std::string ja = ">true</bd-i:AnnuityBalanceStatementObligationSpecialRateRequest>";
    const std::string href = " xlink:href=\"" + kUitgeverInstTest + "/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd\"";
    const std::string scheme = " scheme=\"http://belasting.test/identificatie\"";
    struct Geval {
        const char* wat;
        std::string instantie;
        InstantieRegel regel;
        const char* bevinding;
    };
    auto met = [&g](const std::string& oud, const std::string& nieuw) { return vervangInstTest(g, oud, nieuw); };
    const Geval gevallen[] = {
        {"amount in the pure unit", met(bedrag, "unitRef=\"pure\" decimals=\"INF\">1200<"), InstantieRegel::Feiten,
         "bedrag bd-i:AccommodationCostsFiscal met unit \"pure\" zonder valuta"},
        {"amount with cents", met(bedrag, "unitRef=\"EUR\" decimals=\"INF\">52340.75<"), InstantieRegel::Feiten,
         "bd-i:AccommodationCostsFiscal (monetaryNoDecimals20ItemType): waarde \"52340.75\" is geen geheel getal"},
        {"amount of letters", met(bedrag, "unitRef=\"EUR\" decimals=\"INF\">abc<"), InstantieRegel::Feiten,
         "waarde \"abc\" is geen getal"},
        {"amount with a comma", met(bedrag, "unitRef=\"EUR\" decimals=\"INF\">52,340<"), InstantieRegel::Feiten,
         "waarde \"52,340\" is geen getal"},
        {"amount of a minus only", met(bedrag, "unitRef=\"EUR\" decimals=\"INF\">-<"), InstantieRegel::Feiten,
         "waarde \"-\" is geen getal"},
        {"yes/no as yes", met(ja, ">yes</bd-i:AnnuityBalanceStatementObligationSpecialRateRequest>"), InstantieRegel::Feiten,
         "bd-i:AnnuityBalanceStatementObligationSpecialRateRequest (booleanItemType): waarde \"yes\" is niet \"true\" of \"false\""},
        {"date that does not exist", met(start, ">2020-02-31</bd-i:CommutingExpensesTaxDeductionPeriodStart>"),
         InstantieRegel::Feiten, "waarde \"2020-02-31\" is geen geldige datum jjjj-mm-dd"},
        {"date as ddmmyyyy", met(start, ">14071984</bd-i:CommutingExpensesTaxDeductionPeriodStart>"), InstantieRegel::Feiten,
         "bd-i:CommutingExpensesTaxDeductionPeriodStart (dateItemType): waarde \"14071984\" is geen geldige datum"},
        {"date with a time", met(start, ">2020-01-01T00:00:00</bd-i:CommutingExpensesTaxDeductionPeriodStart>"),
         InstantieRegel::Feiten, "is geen geldige datum"},
        {"negative in a non-negative type", met(afstand, "unitRef=\"pure\" decimals=\"INF\">-35<"), InstantieRegel::Feiten,
         "bd-i:CommutingExpensesDistance (nonNegativeInteger3VItemType): waarde \"-35\" mag niet negatief zijn"},
        {"integer with a fraction", met(afstand, "unitRef=\"pure\" decimals=\"INF\">3.5<"), InstantieRegel::Feiten,
         "waarde \"3.5\" is geen geheel getal"},
        {"integer beyond its total digits", met(afstand, "unitRef=\"pure\" decimals=\"INF\">1234<"), InstantieRegel::Feiten,
         "waarde \"1234\" heeft meer dan 3 cijfers"},
        {"count in a currency", met(afstand, "unitRef=\"EUR\" decimals=\"INF\">35<"), InstantieRegel::Feiten,
         "bd-i:CommutingExpensesDistance met unit \"EUR\" in plaats van xbrli:pure"},
        {"context that starts after it ends", met("<xbrli:startDate>2020-01-01", "<xbrli:startDate>2021-01-01"),
         InstantieRegel::ContextenEnUnits, "context IDeclDJ: begindatum 2021-01-01 ligt na einddatum 2020-12-31"},
        {"context date that does not exist", met("<xbrli:endDate>2020-12-31", "<xbrli:endDate>2020-13-45"),
         InstantieRegel::ContextenEnUnits, "context IDeclDJ: xbrli:endDate \"2020-13-45\" is geen geldige datum"},
        {"context with an empty start", met("<xbrli:startDate>2020-01-01", "<xbrli:startDate>"),
         InstantieRegel::ContextenEnUnits, "context IDeclDJ: xbrli:startDate \"\" is geen geldige datum"},
        {"context with an instant and an end",
         met("<xbrli:instant>2020-12-31</xbrli:instant>",
             "<xbrli:instant>2020-12-31</xbrli:instant><xbrli:endDate>2020-12-31</xbrli:endDate>"),
         InstantieRegel::ContextenEnUnits, "context IComp01DJI: periode is geen instant en geen begin en einde"},
        {"schema reference without href", met(href, ""), InstantieRegel::RootEnVerwijzingen, "link:schemaRef zonder xlink:href"},
        {"identifier without scheme", met(scheme, ""), InstantieRegel::ContextenEnUnits,
         "context IDeclDJ: identifier zonder scheme"},
        {"identifier of eight digits", met(">123456782<", ">12345678<"), InstantieRegel::ContextenEnUnits,
         "context IDeclDJ: identifier \"12345678\" is geen nummer van negen cijfers"},
        {"identifier with letters", met(">123456782<", ">12345678A<"), InstantieRegel::ContextenEnUnits,
         "identifier \"12345678A\" is geen nummer van negen cijfers"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const auto u = ControleerInstantie(geval.instantie, instellingenInstTest());
        EXPECT_TRUE(u.breektAlleen(geval.regel)) << u.tekst();
        EXPECT_NE(u.tekst().find(geval.bevinding), std::string::npos) << u.tekst();
    }
}

// The refusal the office sees names the receiver, the rule and the finding, a line each.
TEST(XbrlInstantieControle, RefusalTextForTheSender) {
    const TXbrlInstellingen s = xbrlInstellingenInstTest();
    const std::string g = geldigeInstantieInstTest();
    EXPECT_EQ(XbrlBerichtAfkeuring(g, s), "");
    EXPECT_EQ(XbrlBerichtAfkeuring(vervangInstTest(g, ">1200<", ">12.5<"), s),
              "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"
              "regel 4: bd-i:AccommodationCostsFiscal (monetaryNoDecimals20ItemType): waarde \"12.5\" is geen geheel getal");
}

TEST(XbrlInstantieControle, IdenticalSiblingTuplesMayBeAllowed) {
    const std::string tuple =
        "<bd-t:CommutingExpensesTaxDeductionSpecification>\r\n"
        "  <bd-i:CommutingExpensesDistance contextRef=\"IDeclDJ\" unitRef=\"pure\" decimals=\"INF\">12</bd-i:CommutingExpensesDistance>\r\n"
        "</bd-t:CommutingExpensesTaxDeductionSpecification>\r\n";
    const std::string twee = vervangInstTest(geldigeInstantieInstTest(), "<bd-t:ImmovablePropertyNetherlandsSpecification>",
                                             tuple + "<bd-t:ImmovablePropertyNetherlandsSpecification>");
    EXPECT_TRUE(ControleerInstantie(twee, instellingenInstTest()).breektAlleen(InstantieRegel::Feiten));
    auto inst = instellingenInstTest();
    inst.identiekeTuplesToegestaan = true;
    const auto u = ControleerInstantie(twee, inst);
    EXPECT_TRUE(u.goed()) << u.tekst();
}

TEST(XbrlInstantieControle, InputsALenientParserTakesFailWellFormedness) {
    const std::string g = geldigeInstantieInstTest();
    struct Geval {
        std::string instantie;
        const char* melding;  // libxml2's own words, passed on
    };
    const Geval gevallen[] = {
        {vervangInstTest(g, ">5000</bd-i:AssetsTotalAmountFiscal>", "><bd-x:A>1</bd-x:A></bd-i:AssetsTotalAmountFiscal>"),
         "Namespace prefix bd-x on A is not defined"},
        {vervangInstTest(g, "R&amp;D Utrecht", "R&AMP;D Utrecht"), "Entity 'AMP' not defined"},
        {vervangInstTest(g, "contextRef=\"IComp01DJI\"", "contextRef=\"IComp01DJI\" contextRef=\"IComp01DJI\""),
         "Attribute contextRef redefined"},
        {g + "<xbrli:xbrl/>\r\n", "Extra content at the end of the document"},
        {vervangInstTest(g, "R&amp;D Utrecht", "R]]>D Utrecht"), "Sequence ']]>' not allowed in content"},
        {vervangInstTest(g, "R&amp;D Utrecht", std::string("R\x01" "D Utrecht")), "PCDATA invalid Char value 1"},
        {vervangInstTest(g, "R&amp;D Utrecht", "R\xE9" "D Utrecht"), "Input is not proper UTF-8"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.melding);
        const auto u = ControleerInstantie(geval.instantie, instellingenInstTest());
        EXPECT_TRUE(u.breekt(InstantieRegel::Welgevormd)) << u.tekst();
        EXPECT_NE(u.tekst().find(std::string("regel 1: tekstregel ")), std::string::npos) << u.tekst();
        EXPECT_NE(u.tekst().find(geval.melding), std::string::npos) << u.tekst();
    }
}

TEST(XbrlInstantieControle, WriterDocumentsStayWellFormedForEveryType) {
    // The writer's document under an ISO-8859-1 declaration in a root: every value of every type, including
    // markup, entities in any case, control bytes and bytes 128..255 in strings.
    const std::uint32_t types[] = {XmlString, XmlBoolean, XmlDecimal, XmlDatumTijd, XmlTijd, XmlDatum, XmlDatumOpen,
                                   XmlJaarMaand, XmlJaar, XmlMaandDag, XmlDag, XmlMaand, XmlInteger,
                                   XmlNietNegatiefInteger, 0x80000001u};
    const std::string waarden[] = {"R&AMP;D", "A &amp; B", "<x>", "]]>", std::string("a\x01\x02" "b", 4), "\xe9\xff\x80",
                                   "01012020", "-12", "true", "&#38;", "&lt", "'\""};
    TXMLstrings x;
    x.BeginTag("lijst");
    for (auto t : types)
        for (const auto& w : waarden) x.SchrijfTekst("e", w, t, false);
    x.EindeTag("lijst");
    const std::string doc = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<root>\r\n" + x.text() + "</root>\r\n";
    // Not a message (which is UTF-8): libxml2 judges it as its declaration says, without the network.
    std::vector<std::string> fouten;
    xmlSetStructuredErrorFunc(&fouten, [](void* d, xmlErrorPtr e) {
        static_cast<std::vector<std::string>*>(d)->push_back(e && e->message ? e->message : "?");
    });
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    xmlDocPtr gelezen = xmlCtxtReadMemory(ctxt, doc.data(), static_cast<int>(doc.size()), "schrijver.xml", nullptr, XML_PARSE_NONET);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    EXPECT_TRUE(gelezen && ctxt->wellFormed && ctxt->nsWellFormed);
    EXPECT_TRUE(fouten.empty()) << (fouten.empty() ? std::string() : fouten.front());
    xmlFreeDoc(gelezen);
    xmlFreeParserCtxt(ctxt);
    // "]]>" in a value is escaped to "]]&gt;": the document never holds it.
    EXPECT_EQ(doc.find("]]>"), std::string::npos);
}

// The settings the message was built with fix its entry point, the location of the dimensions schema and
// the identifier scheme; its amounts are in euro but for the ones reported in their original currency.
TEST(XbrlInstantieControle, WhatTheBuildSettingsFixIsCompared) {
    const std::string g = geldigeInstantieInstTest();
    const std::string entrypoint = kUitgeverInstTest + "/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd";
    controleerAfwijzingenInstTest({
        {"another entry point", vervangInstTest(g, "bd-rpt-ihz-aangifte-2020.xsd", "bd-rpt-vpb-aangifte-2020.xsd"),
         InstantieRegel::RootEnVerwijzingen,
         "regel 2: link:schemaRef verwijst naar \"" + kUitgeverInstTest +
             "/nt15/bd/20201209/entrypoints/bd-rpt-vpb-aangifte-2020.xsd\", niet naar het entrypoint \"" + entrypoint + "\"\n"},
        {"another dimensions schema", vervangInstTest(g, "http://standaard.test/xbrldi-2006.xsd", "http://elders.test/xbrldi.xsd"),
         InstantieRegel::RootEnVerwijzingen,
         "regel 2: xsi:schemaLocation is \"http://xbrl.org/2006/xbrldi http://elders.test/xbrldi.xsd\", niet "
         "\"http://xbrl.org/2006/xbrldi http://standaard.test/xbrldi-2006.xsd\"\n"},
        {"the scheme of the turnover-tax number",
         vervangAllesInstTest(g, "http://belasting.test/identificatie", "http://belasting.test/omzetbelastingnummer"),
         InstantieRegel::ContextenEnUnits,
         "regel 3: context IDeclDJ: scheme \"http://belasting.test/omzetbelastingnummer\" is niet "
         "\"http://belasting.test/identificatie\"\n"},
        {"the scheme of another host", vervangAllesInstTest(g, "http://belasting.test/identificatie", "http://elders.test/identificatie"),
         InstantieRegel::ContextenEnUnits, "context IComp01DJI: scheme \"http://elders.test/identificatie\" is niet"},
        {"every amount in dollars",
         vervangAllesInstTest(vervangInstTest(g, "<xbrli:unit id=\"EUR\">\r\n<xbrli:measure>iso4217:EUR",
                                              "<xbrli:unit id=\"USD\">\r\n<xbrli:measure>iso4217:USD"),
                              "unitRef=\"EUR\"", "unitRef=\"USD\""),
         InstantieRegel::Feiten,
         "regel 4: bedrag bd-i:AccommodationCostsFiscal met unit \"USD\" in plaats van euro\n"
         "regel 4: bedrag bd-i:AssetsTotalAmountFiscal met unit \"USD\" in plaats van euro\n"},
    });
}

// Elements, units, dimensions and members are known by their namespaces, whatever prefix stands for it.
TEST(XbrlInstantieControle, NamesAreResolvedToTheirNamespaces) {
    const std::string g = geldigeInstantieInstTest();
    const std::string vreemd = "http://vreemd.test/ns";
    const std::string partij = "<xbrldi:explicitMember dimension=\"bd-dim-dim:PartyDimension\">bd-dim-mem:Declarant";
    controleerAfwijzingenInstTest({
        {"a fact's prefix declared again for another namespace",
         vervangInstTest(g, "<bd-i:AccommodationCostsFiscal ", "<bd-i:AccommodationCostsFiscal xmlns:bd-i=\"" + vreemd + "\" "),
         InstantieRegel::Feiten,
         "regel 4: bd-i:AccommodationCostsFiscal (namespace \"" + vreemd + "\") is geen element onder de root\n"},
        {"a member's prefix declared again for another namespace",
         vervangInstTest(g, partij, "<xbrldi:explicitMember xmlns:bd-dim-mem=\"" + vreemd +
                                        "\" dimension=\"bd-dim-dim:PartyDimension\">bd-dim-mem:Declarant"),
         InstantieRegel::ContextenEnUnits, "regel 3: context IDeclDJ: \"bd-dim-mem:Declarant\" is geen lid van PartyDimension\n"},
        {"a dimension's prefix declared again for another namespace",
         vervangInstTest(g, partij, "<xbrldi:explicitMember xmlns:bd-dim-dim=\"" + vreemd +
                                        "\" dimension=\"bd-dim-dim:PartyDimension\">bd-dim-mem:Declarant"),
         InstantieRegel::ContextenEnUnits, "regel 3: context IDeclDJ: dimensie \"bd-dim-dim:PartyDimension\" is onbekend\n"},
        {"a measure's prefix declared again for another namespace",
         vervangInstTest(g, "<xbrli:measure>iso4217:EUR", "<xbrli:measure xmlns:iso4217=\"" + vreemd + "\">iso4217:EUR"),
         InstantieRegel::ContextenEnUnits, "regel 3: unit EUR heeft measure \"iso4217:EUR\"\n"},
    });
    // Other prefixes for the right namespaces: the same message.
    const std::string ja = "AnnuityBalanceStatementObligationSpecialRateRequest";
    const std::string geldig[] = {
        vervangAllesInstTest(vervangInstTest(g, " xmlns:xlink=", " xmlns:aangifte=\"" + xbrlInstellingenInstTest().BdI + "\" xmlns:xlink="),
                             "bd-i:" + ja, "aangifte:" + ja),
        vervangInstTest(vervangInstTest(g, "<xbrli:xbrl ", "<inst:xbrl xmlns:inst=\"http://www.xbrl.org/2003/instance\" "),
                        "</xbrli:xbrl>", "</inst:xbrl>"),
        vervangInstTest(g, "<xbrli:measure>iso4217:EUR", "<xbrli:measure xmlns:munt=\"http://www.xbrl.org/2003/iso4217\">munt:EUR"),
        vervangInstTest(g, partij, "<xbrldi:explicitMember xmlns:lid=\"" + xbrlInstellingenInstTest().BdDimMem +
                                       "\" dimension=\"bd-dim-dim:PartyDimension\">lid:Declarant"),
    };
    for (const auto& i : geldig) {
        const auto u = ControleerInstantie(i, instellingenInstTest());
        EXPECT_TRUE(u.goed()) << u.tekst();
    }
}

// The identifier is a BSN: nine digits that pass the eleven test (9·d1 + 8·d2 + ... + 2·d8 − d9 is a multiple
// of 11; 123456782: 9 + 16 + 21 + 24 + 25 + 24 + 21 + 16 = 156 = 14·11 + 2).
TEST(XbrlInstantieControle, TheIdentifierIsABsn) {
    const std::string g = geldigeInstantieInstTest();
    controleerAfwijzingenInstTest({
        {"one digit off", vervangAllesInstTest(g, ">123456782<", ">123456789<"), InstantieRegel::ContextenEnUnits,
         "regel 3: context IDeclDJ: identifier \"123456789\" is geen geldig BSN\n"},
        {"nine zeros", vervangAllesInstTest(g, ">123456782<", ">000000000<"), InstantieRegel::ContextenEnUnits,
         "regel 3: context IDeclNed: identifier \"000000000\" is geen geldig BSN\n"},
        {"two digits swapped", vervangInstTest(g, ">123456782<", ">213456782<"), InstantieRegel::ContextenEnUnits,
         "regel 3: context IDeclDJ: identifier \"213456782\" is geen geldig BSN\n"},
    });
    // The partner's 111222333: 9 + 8 + 7 + 12 + 10 + 8 + 9 + 6 = 69 = 6·11 + 3.
    const auto u = ControleerInstantie(vervangAllesInstTest(g, ">123456782<", ">111222333<"), instellingenInstTest());
    EXPECT_TRUE(u.goed()) << u.tekst();
}

// The element table's value and length facets, and the context a fact belongs in: its element's cube
// letters (those of the report-level tuple around a member) name the tuple sets whose contexts it may take,
// and the scenario holds the dimensions those contexts have.
TEST(XbrlInstantieControle, ValuesAndContextsByTheElementTable) {
    const std::string g = geldigeInstantieInstTest();
    const std::string eersteTuple = "<bd-t:CommutingExpensesTaxDeductionSpecification>";
    const auto ervoor = [&](const std::string& feiten) { return vervangInstTest(g, eersteTuple, feiten + eersteTuple); };
    const auto woning = [&](const std::string& waarde) {
        return ervoor("<bd-t:OwnHousePrincipalResidenceObjectSpecification>\r\n  <bd-i:OwnHousePrincipalResidencePercentageEntitlement"
                      " contextRef=\"IDeclDJ\" unitRef=\"pure\" decimals=\"INF\">" + waarde +
                      "</bd-i:OwnHousePrincipalResidencePercentageEntitlement>\r\n</bd-t:OwnHousePrincipalResidenceObjectSpecification>\r\n");
    };
    const auto aandeel = [&](const std::string& waarde) {
        return vervangInstTest(g, "  <bd-i:ImmovablePropertyValueNetherlands",
                               "  <bd-i:ImmovablePropertyInterestDomesticTaxpayer contextRef=\"IDeclNed\" unitRef=\"pure\" decimals=\"INF\">" +
                                   waarde + "</bd-i:ImmovablePropertyInterestDomesticTaxpayer>\r\n  <bd-i:ImmovablePropertyValueNetherlands");
    };
    const std::string voorletters = std::string(300, 'A');
    controleerAfwijzingenInstTest({
        // value facets: 100 for a whole percentage, 10000 hundredths for one with two decimals
        {"a whole percentage above 100", woning("150"), InstantieRegel::Feiten,
         "regel 4: bd-i:OwnHousePrincipalResidencePercentageEntitlement (perc3ItemType): waarde \"150\" is groter dan 100\n"},
        {"a percentage with decimals above 100.00", aandeel("100.01"), InstantieRegel::Feiten,
         "bd-i:ImmovablePropertyInterestDomesticTaxpayer (perc3_2ItemType): waarde \"100.01\" is groter dan 100.00\n"},
        // lengths
        {"initials longer than their type", ervoor("<bd-i:Initials contextRef=\"IDeclDJ\">" + voorletters + "</bd-i:Initials>\r\n"),
         InstantieRegel::Feiten,
         "regel 4: bd-i:Initials (anstring10VItemType): waarde \"" + voorletters + "\" is langer dan 10 tekens\n"},
        {"a prefix longer than its type", ervoor("<bd-i:Prefix contextRef=\"IDeclDJ\">van der den</bd-i:Prefix>\r\n"),
         InstantieRegel::Feiten, "regel 4: bd-i:Prefix (anstring10VItemType): waarde \"van der den\" is langer dan 10 tekens\n"},
        // the context by the cube letters
        {"an enterprise's amount in the declarant's context",
         ervoor("<bd-i:AccommodationCostsFiscal contextRef=\"IDeclDJ\" unitRef=\"EUR\" decimals=\"INF\">5</bd-i:AccommodationCostsFiscal>\r\n"),
         InstantieRegel::Feiten, "regel 4: bd-i:AccommodationCostsFiscal past niet in context IDeclDJ (cubes \"e\")\n"},
        {"the declarant's answer in the enterprise's context",
         vervangInstTest(g, "SpecialRateRequest contextRef=\"IDeclDJ\"", "SpecialRateRequest contextRef=\"IComp01DJ\""),
         InstantieRegel::Feiten,
         "regel 4: bd-i:AnnuityBalanceStatementObligationSpecialRateRequest past niet in context IComp01DJ (cubes \"a\")\n"},
        {"a resident's property without the residence",
         vervangInstTest(g, "ValueNetherlands contextRef=\"IDeclNed\"", "ValueNetherlands contextRef=\"IDeclDJ\""),
         InstantieRegel::Feiten, "regel 4: bd-i:ImmovablePropertyValueNetherlands past niet in context IDeclDJ (cubes \"X\")\n"},
        // the dimensions of a context
        {"a member of another dimension",
         vervangInstTest(g, "PartyDimension\">bd-dim-mem:Declarant", "PartyDimension\">bd-dim-mem:Netherlands"),
         InstantieRegel::ContextenEnUnits, "regel 3: context IDeclDJ: \"bd-dim-mem:Netherlands\" is geen lid van PartyDimension\n"},
        {"an unknown dimension", vervangInstTest(g, "bd-dim-dim:ResidenceDimension", "bd-dim-dim:ResidentDimension"),
         InstantieRegel::ContextenEnUnits, "regel 3: context IDeclNed: dimensie \"bd-dim-dim:ResidentDimension\" is onbekend\n"},
        {"a context without its party",
         vervangInstTest(g, "<xbrli:scenario>\r\n" + kWoontInNederlandInstTest,
                         "<xbrli:scenario>\r\n" + lidInstTest("ResidenceDimension", "Netherlands")),
         InstantieRegel::ContextenEnUnits, "regel 3: context IDeclNed: geen PartyDimension\n"},
        {"the enterprise without its serial number",
         vervangInstTest(g, "2020-12-31</xbrli:endDate>\r\n  </xbrli:period>\r\n  <xbrli:scenario>\r\n" + kOndernemingInstTest,
                         "2020-12-31</xbrli:endDate>\r\n  </xbrli:period>\r\n  <xbrli:scenario>\r\n" +
                             lidInstTest("PartyDimension", "Company")),
         InstantieRegel::ContextenEnUnits, "regel 3: context IComp01DJ: Company zonder CompanySerialNumberDimension\n"},
        {"a party twice", vervangInstTest(g, kWoontInNederlandInstTest, kWoontInNederlandInstTest + kDeclarantInstTest),
         InstantieRegel::ContextenEnUnits, "regel 3: context IDeclNed: PartyDimension meer dan een keer\n"},
        {"an instant without its moment",
         vervangInstTest(g, "2020-12-31</xbrli:instant>\r\n  </xbrli:period>\r\n  <xbrli:scenario>\r\n" + kOndernemingInstTest +
                                lidInstTest("TimeDimension", "End"),
                         "2020-12-31</xbrli:instant>\r\n  </xbrli:period>\r\n  <xbrli:scenario>\r\n" + kOndernemingInstTest),
         InstantieRegel::ContextenEnUnits, "regel 3: context IComp01DJI: instant zonder TimeDimension Begin of End\n"},
    });
    // At the bounds: 100 and 100.00, ten initials.
    for (const std::string& i : {woning("100"), aandeel("100.00"), ervoor("<bd-i:Initials contextRef=\"IDeclDJ\">ABCDEFGHIJ</bd-i:Initials>\r\n")}) {
        const auto u = ControleerInstantie(i, instellingenInstTest());
        EXPECT_TRUE(u.goed()) << u.tekst();
    }
}

// A text far larger than any message is refused before the parser reads it, with its size; one of exactly
// the bound is read and judged as any other. The size is not cut to the parser's int on the way.
TEST(XbrlInstantieControle, AMessageFarLargerThanAnyIsRefusedUnread) {
    const std::string g = geldigeInstantieInstTest();
    std::string opDeGrens = g;
    const std::string regel = std::string(98, ' ') + "\r\n";
    std::string vulling;
    while (opDeGrens.size() + vulling.size() + regel.size() <= XbrlBerichtMaxBytes) vulling += regel;
    vulling += std::string(XbrlBerichtMaxBytes - opDeGrens.size() - vulling.size(), ' ');
    opDeGrens = vervangInstTest(opDeGrens, "\r\n</xbrli:xbrl>", "\r\n" + vulling + "</xbrli:xbrl>");
    ASSERT_EQ(opDeGrens.size(), XbrlBerichtMaxBytes);
    const auto opGrens = ControleerInstantie(opDeGrens, instellingenInstTest());
    EXPECT_TRUE(opGrens.goed()) << opGrens.tekst().substr(0, 500);

    // 8 MiB = 8388608 bytes.
    const auto teGroot = ControleerInstantie(opDeGrens + " ", instellingenInstTest());
    EXPECT_EQ(teGroot.tekst(), "regel 5: bericht van 8388609 bytes, meer dan 8388608 bytes\n");
    EXPECT_EQ(XbrlBerichtGrootteAfkeuring(XbrlBerichtMaxBytes), "");
    // 3 GB, above what an int holds.
    EXPECT_EQ(XbrlBerichtGrootteAfkeuring(3000000000u),
              "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"
              "regel 5: bericht van 3000000000 bytes, meer dan 8388608 bytes");
}

namespace {

// The valid instance with facts before its first tuple.
std::string metFeitenInstTest(const std::string& feiten) {
    const std::string eersteTuple = "<bd-t:CommutingExpensesTaxDeductionSpecification>";
    return vervangInstTest(geldigeInstantieInstTest(), eersteTuple, feiten + eersteTuple);
}

std::string tekstFeitInstTest(const std::string& element, const std::string& waarde) {
    return "<bd-i:" + element + " contextRef=\"IDeclDJ\">" + waarde + "</bd-i:" + element + ">\r\n";
}

std::string verenigingInstTest(const std::string& naam) {
    return "<bd-t:ProfessionalAssociationForTaxServiceProvidersSpecification>\r\n  " +
           tekstFeitInstTest("ProfessionalAssociationForTaxServiceProvidersName", naam) +
           "</bd-t:ProfessionalAssociationForTaxServiceProvidersSpecification>\r\n";
}

std::string herhaalInstTest(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

// The length facets count characters, as the receiver's schema does. The message writes an accented letter
// as a character reference; the parser hands it over in UTF-8, two bytes for a letter of Latin-1 and three
// for the euro sign, which must not count as two or three characters.
TEST(XbrlInstantieControle, LengthsAreCountedInCharacters) {
    const std::string euro = "&#8364;", euroUtf8 = "\xE2\x82\xAC";
    // Within the bound: Ö.Ü.M.A.K. is 10 characters (Ö . Ü . M . A . K .) in 14 bytes of UTF-8; dés là Vég is
    // 10 (d é s, a blank, l à, a blank, V é g) in 13; twenty euro signs are 20 characters in 60 bytes.
    const std::string opDeGrens[] = {
        metFeitenInstTest(tekstFeitInstTest("Initials", "&#214;.&#220;.M.A.K.")),
        metFeitenInstTest(tekstFeitInstTest("Prefix", "d&#233;s l&#224; V&#233;g")),
        metFeitenInstTest(verenigingInstTest(herhaalInstTest(euro, 20))),
    };
    for (const auto& i : opDeGrens) {
        const auto u = ControleerInstantie(i, instellingenInstTest());
        EXPECT_TRUE(u.goed()) << u.tekst();
    }
    // One character more: eleven and 21 characters.
    controleerAfwijzingenInstTest({
        {"accented initials of eleven characters",
         metFeitenInstTest(tekstFeitInstTest("Initials", "&#214;.&#220;.M.A.K.&#201;")), InstantieRegel::Feiten,
         "regel 4: bd-i:Initials (anstring10VItemType): waarde \"\xC3\x96.\xC3\x9C.M.A.K.\xC3\x89\" is langer dan 10 tekens\n"},
        {"an accented prefix of eleven characters",
         metFeitenInstTest(tekstFeitInstTest("Prefix", "d&#233;s l&#224;s V&#233;g")), InstantieRegel::Feiten,
         "regel 4: bd-i:Prefix (anstring10VItemType): waarde \"d\xC3\xA9s l\xC3\xA0s V\xC3\xA9g\" is langer dan 10 tekens\n"},
        {"an association's name of 21 euro signs", metFeitenInstTest(verenigingInstTest(herhaalInstTest(euro, 21))),
         InstantieRegel::Feiten,
         "regel 4: bd-i:ProfessionalAssociationForTaxServiceProvidersName (anstring20VItemType): waarde \"" +
             herhaalInstTest(euroUtf8, 21) + "\" is langer dan 20 tekens\n"},
    });
    // The office reads the refusal in the program's own characters: Ö, Ü and É are the single bytes D6, DC, C9.
    EXPECT_EQ(XbrlBerichtAfkeuring(metFeitenInstTest(tekstFeitInstTest("Initials", "&#214;.&#220;.M.A.K.&#201;")),
                                   xbrlInstellingenInstTest()),
              "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"
              "regel 4: bd-i:Initials (anstring10VItemType): waarde \"\xD6.\xDC.M.A.K.\xC9\" is langer dan 10 tekens");
}

// The namespace declarations are counted before the parser reads the text: a flood of them (each one in
// scope costs the parser a comparison at every name) is refused unread, wherever it stands. Those in a
// comment or a value are no declarations.
TEST(XbrlInstantieControle, ANamespaceFloodIsRefusedUnread) {
    const std::string g = geldigeInstantieInstTest();
    const std::string rootEinde = " xmlns:xlink=\"http://www.w3.org/1999/xlink\">";
    const auto declaraties = [](int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += " xmlns:v" + std::to_string(i) + "=\"http://vulling.test/" + std::to_string(i) + "\"";
        return r;
    };
    // The root declares 12 namespaces (xsi, link, nl-cd, bd-i, bd-t, bd-dim-mem, bd-dim-dom, bd-dim-dim, xbrldi,
    // xbrli, iso4217, xlink): 88 more make the 100 of the bound.
    const auto opRoot = [&](int n) { return vervangInstTest(g, rootEinde, declaraties(n) + rootEinde); };
    const std::string binnen[] = {
        opRoot(88),
        vervangInstTest(opRoot(88), "<link:schemaRef", "<!--" + declaraties(5) + " -->\r\n<link:schemaRef"),
        vervangInstTest(opRoot(88), "R&amp;D Utrecht", "R&amp;D Utrecht xmlns:a=\"b\""),
    };
    for (const auto& i : binnen) {
        const auto u = ControleerInstantie(i, instellingenInstTest());
        EXPECT_TRUE(u.goed()) << u.tekst();
    }
    controleerAfwijzingenInstTest({
        {"one more on the root", opRoot(89), InstantieRegel::RootEnVerwijzingen,
         "regel 2: bericht met 101 namespace-declaraties, meer dan 100\n"},
        {"one more on a tuple",
         vervangInstTest(opRoot(88), "<bd-t:ImmovablePropertyNetherlandsSpecification>",
                         "<bd-t:ImmovablePropertyNetherlandsSpecification" + declaraties(1) + ">"),
         InstantieRegel::RootEnVerwijzingen, "regel 2: bericht met 101 namespace-declaraties, meer dan 100\n"},
    });

    // Just under 8 MiB (8388608 bytes) with 20,000 declarations on the root, each padded to the same length.
    const std::size_t aantal = 20000, lengte = (XbrlBerichtMaxBytes - g.size()) / aantal;
    std::string vloed;
    for (std::size_t i = 0; i < aantal; ++i) {
        std::string d = " xmlns:v" + std::to_string(i) + "=\"http://vulling.test/";
        d += std::string(lengte - d.size() - 1, 'a') + "\"";
        vloed += d;
    }
    const std::string groot = vervangInstTest(g, rootEinde, vloed + rootEinde);
    ASSERT_LE(groot.size(), XbrlBerichtMaxBytes);
    ASSERT_GT(groot.size(), XbrlBerichtMaxBytes - aantal);
    // 20,000 and the root's own 12.
    EXPECT_EQ(ControleerInstantie(groot, instellingenInstTest()).tekst(),
              "regel 2: bericht met 20012 namespace-declaraties, meer dan 100\n");
}

// A message has no DTD of its own: what one declares the parser applies to the whole text (an attribute list
// gives every element of a name namespace declarations by default, each compared with the ones before), so
// every markup declaration, a "<!" that opens neither a comment nor a CDATA section, is refused before the
// parser reads a byte. The refusal is the only finding: nothing after it is read.
TEST(XbrlInstantieControle, AMessageWithADtdOfItsOwnIsRefusedUnread) {
    const std::string g = geldigeInstantieInstTest();
    // The XML declaration is 38 bytes and a line end: the text after it begins at byte 40.
    const std::string declaratie = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
    ASSERT_EQ(g.rfind(declaratie, 0), 0u);
    ASSERT_EQ(declaratie.size(), 40u);
    const auto naDeclaratie = [&](const std::string& dtd) { return vervangInstTest(g, declaratie, declaratie + dtd); };
    // A default that moves every bd-i fact into another namespace: read, it would break rule 4 at each fact.
    const std::string ander = "<!DOCTYPE xbrli:xbrl [\r\n<!ATTLIST bd-i:AccommodationCostsFiscal xmlns:bd-i CDATA #FIXED "
                              "\"http://elders.test/bd-i\">\r\n]>\r\n";
    // Before the root's end: the valid text up to it, its length where the declaration begins.
    const std::string voorEinde = g.substr(0, g.rfind("</xbrli:xbrl>"));
    const auto voorHetEinde = [&](const std::string& d) { return vervangInstTest(g, "\r\n</xbrli:xbrl>", d + "\r\n</xbrli:xbrl>"); };
    const std::string opEinde = std::to_string(voorEinde.size() - 2);
    struct Geval {
        const char* wat;
        std::string instantie;
        std::string tekst;
    };
    const Geval gevallen[] = {
        {"a DOCTYPE whose attribute list moves the facts", naDeclaratie(ander),
         "regel 5: bericht met de declaratie \"<!DOCTYPE\" op byte 40\n"},
        {"a DOCTYPE without declarations", naDeclaratie("<!DOCTYPE xbrli:xbrl>\r\n"),
         "regel 5: bericht met de declaratie \"<!DOCTYPE\" op byte 40\n"},
        {"a DOCTYPE in lower case", naDeclaratie("<!doctype xbrli:xbrl>\r\n"),
         "regel 5: bericht met de declaratie \"<!doctype\" op byte 40\n"},
        {"an entity without a DOCTYPE", naDeclaratie("<!ENTITY b \"bom\">\r\n"),
         "regel 5: bericht met de declaratie \"<!ENTITY\" op byte 40\n"},
        {"an attribute list in the root", voorHetEinde("<!ATTLIST a b CDATA #IMPLIED>"),
         "regel 5: bericht met de declaratie \"<!ATTLIST\" op byte " + opEinde + "\n"},
        {"an element declaration in the root", voorHetEinde("<!ELEMENT a ANY>"),
         "regel 5: bericht met de declaratie \"<!ELEMENT\" op byte " + opEinde + "\n"},
        {"a notation in the root", voorHetEinde("<!NOTATION n SYSTEM \"n\">"),
         "regel 5: bericht met de declaratie \"<!NOTATION\" op byte " + opEinde + "\n"},
        {"a conditional section", voorHetEinde("<![INCLUDE[<!ENTITY b \"bom\">]]>"),
         "regel 5: bericht met de declaratie \"<![INCLUDE[\" op byte " + opEinde + "\n"},
        {"a bare \"<!\"", voorHetEinde("<!"), "regel 5: bericht met de declaratie \"<!\" op byte " + opEinde + "\n"},
        // After a comment and an empty CDATA section, which are passed over: 40 + 13 + 14 = 67.
        {"after a comment", naDeclaratie("<!-- <!a> -->" + std::string("<![CDATA[]]>\r\n") + ander),
         "regel 5: bericht met de declaratie \"<!DOCTYPE\" op byte 67\n"},
        // The crafted message of 134 KB, made of the valid one: refused at once, unparsed.
        {"the crafted message of 134 KB", xbrltest::MetEigenDtd(g, 134000),
         "regel 5: bericht met de declaratie \"<!DOCTYPE\" op byte 40\n"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        EXPECT_EQ(ControleerInstantie(geval.instantie, instellingenInstTest()).tekst(), geval.tekst);
    }
    // The sender reads it in the words of the other refusals.
    EXPECT_EQ(XbrlBerichtAfkeuring(naDeclaratie(ander), xbrlInstellingenInstTest()),
              "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"
              "regel 5: bericht met de declaratie \"<!DOCTYPE\" op byte 40");

    // Declarations in a comment or a CDATA section are text: the message is read. The comment passes; the
    // CDATA section breaks only the rule of the bytes ("]]>" is a sequence the message never holds).
    const auto inCommentaar = ControleerInstantie(naDeclaratie("<!-- " + ander + " -->\r\n"), instellingenInstTest());
    EXPECT_TRUE(inCommentaar.breektAlleen(InstantieRegel::Bytes)) << inCommentaar.tekst();
    EXPECT_EQ(inCommentaar.tekst(), "regel 5: DOCTYPE\n");
    const auto inCdata = ControleerInstantie(vervangInstTest(g, "R&amp;D Utrecht", "<![CDATA[<!a>]]>"),
                                             instellingenInstTest());
    EXPECT_EQ(inCdata.tekst(), "regel 5: \"]]>\"\n");
}

// A receiver reads a text in the encoding its first bytes or its XML declaration name. A message is UTF-8 and
// says so; one that names another encoding is refused before the parser reads a byte, with the encoding it
// names, whatever its bytes are: UTF-16 or UTF-7 hide markup from the scan of the bytes, and a declaration of
// UTF-16, UTF-7 or an EBCDIC code page over ASCII bytes is one the receiver cannot read as its markup.
TEST(XbrlInstantieControle, AMessageInAnotherEncodingIsRefusedUnread) {
    const std::string g = geldigeInstantieInstTest();
    const std::string declaratie = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
    ASSERT_EQ(g.rfind(declaratie, 0), 0u);
    const std::string zonderDeclaratie = g.substr(declaratie.size());
    const std::string dtd = "<!DOCTYPE xbrli:xbrl [\r\n<!ATTLIST xbrli:xbrl xmlns:q CDATA #FIXED \"http://q.test/\">\r\n]>\r\n";
    // UTF-16: every character two bytes, the other 0; with its byte order mark or without.
    const auto utf16 = [](const std::string& t, bool groteEindeEerst, bool metBom) {
        std::string r = metBom ? (groteEindeEerst ? "\xFE\xFF" : "\xFF\xFE") : "";
        for (char ch : t) r += groteEindeEerst ? std::string{'\0', ch} : std::string{ch, '\0'};
        return r;
    };
    // UTF-7 writes "<" as "+ADw-"; the declaration that names it stays as it is.
    const auto utf7 = [&](const std::string& t) {
        return "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\r\n" + vervangAllesInstTest(t, "<", "+ADw-");
    };
    // The valid message with another declaration.
    const auto met = [&](const std::string& d) { return d + "\r\n" + zonderDeclaratie; };
    const auto benoemd = [](const std::string& naam) {
        return "regel 5: bericht met de codering \"" + naam + "\" in de XML-declaratie, niet UTF-8\n";
    };
    const auto volgensBytes = [](const std::string& naam, const std::string& bytes) {
        return "regel 5: bericht in de codering " + naam + " volgens de eerste bytes (" + bytes + "), niet UTF-8\n";
    };
    struct Geval {
        std::string wat, instantie, tekst;
    };
    std::vector<Geval> gevallen = {
        {"UTF-16 with its mark, little end first", utf16(g, false, true), volgensBytes("UTF-16 (little endian)", "FF FE")},
        {"UTF-16 with its mark, big end first", utf16(g, true, true), volgensBytes("UTF-16 (big endian)", "FE FF")},
        {"UTF-16 without a declaration", utf16(zonderDeclaratie, false, true), volgensBytes("UTF-16 (little endian)", "FF FE")},
        {"UTF-16 with a DTD", utf16(dtd + zonderDeclaratie, false, true), volgensBytes("UTF-16 (little endian)", "FF FE")},
        {"UTF-16 without its mark", utf16(g, false, false), volgensBytes("UTF-16 (little endian)", "3C 00 3F 00")},
        {"UTF-16 without its mark, big end first", utf16(g, true, false), volgensBytes("UTF-16 (big endian)", "00 3C 00 3F")},
        {"UTF-32 with its mark", std::string("\xFF\xFE\0\0", 4) + "<", volgensBytes("UTF-32 (little endian)", "FF FE 00 00")},
        {"UTF-7 with its mark", "+/v8" + g, volgensBytes("UTF-7", "2B 2F 76 38")},
        // "<?xm" in EBCDIC.
        {"EBCDIC without a declaration the scan can read", "\x4C\x6F\xA7\x94" + zonderDeclaratie, volgensBytes("EBCDIC", "4C 6F A7 94")},
        {"UTF-7", utf7(zonderDeclaratie), benoemd("UTF-7")},
        {"UTF-7 with a DTD", utf7(dtd + zonderDeclaratie), benoemd("UTF-7")},
        // The byte order mark of UTF-8 before a declaration of another encoding, and the mark of UTF-16
        // before the ASCII bytes of a declaration of UTF-8: each contradicts the other; refused by the
        // encoding named first.
        {"UTF-16 declared after the mark of UTF-8", "\xEF\xBB\xBF" + met("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"),
         benoemd("UTF-16")},
        {"UTF-8 declared after the mark of UTF-16", "\xFF\xFE" + g, volgensBytes("UTF-16 (little endian)", "FF FE")},
        // Spellings of the declaration a receiver reads all the same.
        {"single quotes and blanks", met("<?xml version='1.0' encoding = 'UTF-16' ?>"), benoemd("UTF-16")},
        {"tabs and line ends around the equals sign", met("<?xml version=\"1.0\"\tencoding\r\n=\t\"utf-16\"?>"), benoemd("utf-16")},
        {"in capitals", met("<?XML VERSION=\"1.0\" ENCODING=\"UTF-16\"?>"), benoemd("UTF-16")},
        {"before the version", met("<?xml encoding=\"IBM037\" version=\"1.0\"?>"), benoemd("IBM037")},
        {"after standalone", met("<?xml version=\"1.0\" standalone=\"yes\" encoding=\"CP500\"?>"), benoemd("CP500")},
        {"no blank before encoding", met("<?xml version=\"1.0\"encoding=\"UTF-16\"?>"), benoemd("UTF-16")},
        {"a second encoding", met("<?xml version=\"1.0\" encoding=\"utf-8\" encoding=\"UTF-16\"?>"), benoemd("UTF-16")},
        {"the quote of the other kind inside", met("<?xml version=\"1.0\" encoding=\"UTF-16'\"?>"), benoemd("UTF-16'")},
        {"blanks inside the quotes", met("<?xml version=\"1.0\" encoding=\" UTF-8\"?>"), benoemd(" UTF-8")},
        {"without the end of the declaration", "<?xml version=\"1.0\" encoding=\"UTF-16\"", benoemd("UTF-16")},
        {"without the closing quote", "<?xml version=\"1.0\" encoding=\"UTF-16", benoemd("UTF-16")},
        {"empty", met("<?xml version=\"1.0\" encoding=\"\"?>"), benoemd("")},
    };
    // Over the ASCII bytes of the valid message: the names of UTF-16, UTF-7 and EBCDIC code pages, and every
    // other name than UTF-8, ISO-8859-1 among them (the builder writes "utf-8" only).
    for (const char* naam : {"UTF-16", "utf-16", "UTF-16LE", "UTF-16BE", "UCS-2", "ISO-10646-UCS-2", "UTF-32", "UTF-7",
                             "unicode-1-1-utf-7", "IBM037", "CP037", "ibm500", "CP500", "EBCDIC-CP-US", "ebcdic-cp-be",
                             "CP1047", "ISO-8859-1", "iso-8859-1", "US-ASCII", "UTF8"})
        gevallen.push_back({naam, vervangInstTest(g, "\"utf-8\"", std::string("\"") + naam + "\""), benoemd(naam)});
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        EXPECT_EQ(ControleerInstantie(geval.instantie, instellingenInstTest()).tekst(), geval.tekst);
    }
    // The sender reads it in the words of the other refusals.
    EXPECT_EQ(XbrlBerichtAfkeuring(vervangInstTest(g, "\"utf-8\"", "\"UTF-16\""), xbrlInstellingenInstTest()),
              "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"
              "regel 5: bericht met de codering \"UTF-16\" in de XML-declaratie, niet UTF-8");

    // What is no declaration a receiver reads as one is not well formed: an unquoted name, a declaration
    // after a blank.
    for (const std::string& i : {met("<?xml version=\"1.0\" encoding=UTF-16?>"), " " + met("<?xml version=\"1.0\" encoding=\"UTF-16\"?>")}) {
        SCOPED_TRACE(i.substr(0, 50));
        const auto u = ControleerInstantie(i, instellingenInstTest());
        EXPECT_TRUE(u.breekt(InstantieRegel::Welgevormd)) << u.tekst();
    }
    // UTF-8 in any case and spelling of the declaration, or no encoding named at all: read, and good.
    for (const char* d : {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<?xml version=\"1.0\" encoding='Utf-8'?>",
                                 "<?xml version=\"1.0\" encoding = \"utf-8\" ?>", "<?xml version=\"1.0\"?>"}) {
        SCOPED_TRACE(d);
        const auto u = ControleerInstantie(met(d), instellingenInstTest());
        EXPECT_TRUE(u.goed()) << u.tekst();
    }
    const auto zonder = ControleerInstantie(zonderDeclaratie, instellingenInstTest());
    EXPECT_TRUE(zonder.goed()) << zonder.tekst();
}

// The parser compares each attribute of a start tag with the ones before it, and builds a node for every
// element, attribute, comment and processing instruction: a start tag with more attributes than the bound,
// or a text with more markup than its bound, is refused before the parser reads it. Within the bounds the
// text is read.
TEST(XbrlInstantieControle, MarkupBeyondItsBoundsIsRefusedUnread) {
    const std::string g = geldigeInstantieInstTest();
    const auto attributen = [](int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += " a" + std::to_string(i) + "=\"\"";
        return r;
    };
    const std::string tuple = "<bd-t:ImmovablePropertyNetherlandsSpecification";
    const auto opTuple = [&](int n) { return vervangInstTest(g, tuple + ">", tuple + attributen(n) + ">"); };
    // 200 attributes on a tuple: read (the check knows no such attribute, nor refuses one).
    const auto binnen = ControleerInstantie(opTuple(200), instellingenInstTest());
    EXPECT_TRUE(binnen.goed()) << binnen.tekst();
    EXPECT_EQ(ControleerInstantie(opTuple(201), instellingenInstTest()).tekst(),
              "regel 5: bericht met een element met 201 attributen, meer dan 200\n");
    EXPECT_EQ(ControleerInstantie(opTuple(40000), instellingenInstTest()).tekst(),
              "regel 5: bericht met een element met 40000 attributen, meer dan 200\n");

    // 400,000 pieces of markup: the root with its attribute (2), 100,000 elements, 100,000 comments,
    // 99,998 processing instructions and 100,000 CDATA sections. Read: the root is no xbrli:xbrl, and the
    // CDATA sections hold "]]>".
    std::string veel = "<a b=\"1\">";
    for (int i = 0; i < 100000; ++i) veel += "<c/><!--c--><![CDATA[c]]>";
    for (int i = 0; i < 99998; ++i) veel += "<?p?>";
    const auto opGrens = ControleerInstantie(veel + "</a>", instellingenInstTest());
    EXPECT_TRUE(opGrens.breekt(InstantieRegel::RootEnVerwijzingen)) << opGrens.tekst();
    EXPECT_EQ(opGrens.tekst().find("opmaak"), std::string::npos) << opGrens.tekst();
    // One more: an attribute of the root.
    EXPECT_EQ(ControleerInstantie(vervangInstTest(veel, "<a b=\"1\">", "<a b=\"1\" d=\"2\">") + "</a>", instellingenInstTest()).tekst(),
              "regel 5: \"]]>\"\n"
              "regel 5: bericht met 400001 elementen, attributen en andere opmaak, meer dan 400000\n");
}

// A refusal is read in a message box: it keeps the first 100 findings and counts the others, and a finding
// that quotes a long value keeps its first 200 bytes and its last 195, with " ... " between.
TEST(XbrlInstantieControle, ARefusalKeepsItsFirstFindingsAndShortensLongOnes) {
    // 150 prefixes, each in a context of its own that the message does not have: a finding each, and one for
    // the third prefix under the root (it may stand there twice); 151 in all.
    std::string feiten;
    for (int i = 0; i < 150; ++i)
        feiten += "<bd-i:Prefix contextRef=\"X" + std::to_string(i) + "\">van</bd-i:Prefix>\r\n";
    const auto u = ControleerInstantie(metFeitenInstTest(feiten), instellingenInstTest());
    ASSERT_EQ(u.bevindingen.size(), 100u) << u.tekst();
    EXPECT_EQ(u.weggelaten, 51u);
    EXPECT_TRUE(u.breektAlleen(InstantieRegel::Feiten));
    EXPECT_EQ(u.bevindingen[0].tekst, "bd-i:Prefix contextRef \"X0\" noemt geen context");
    EXPECT_EQ(u.bevindingen[2].tekst, "bd-i:Prefix meer dan 2 keer onder zijn ouder");
    EXPECT_EQ(u.bevindingen[99].tekst, "bd-i:Prefix contextRef \"X98\" noemt geen context");
    EXPECT_TRUE(u.tekst().ends_with("regel 4: bd-i:Prefix contextRef \"X98\" noemt geen context\nen nog 51 bevindingen\n"))
        << u.tekst();
    const AnsiString afkeuring = XbrlBerichtAfkeuring(metFeitenInstTest(feiten), xbrlInstellingenInstTest());
    EXPECT_EQ(afkeuring.substr(afkeuring.size() - 30), "context\r\nen nog 51 bevindingen");

    // Initials of 1,000 letters: "bd-i:Initials (anstring10VItemType): waarde \"" (45 bytes), the letters,
    // "\" is langer dan 10 tekens" (25): 1,070 bytes, of which the first 200 and the last 195 stay.
    const std::string lang(1000, 'x');
    const std::string volledig = "bd-i:Initials (anstring10VItemType): waarde \"" + lang + "\" is langer dan 10 tekens";
    ASSERT_EQ(volledig.size(), 1070u);
    const auto kort = ControleerInstantie(metFeitenInstTest(tekstFeitInstTest("Initials", lang)), instellingenInstTest());
    ASSERT_EQ(kort.bevindingen.size(), 1u) << kort.tekst();
    EXPECT_EQ(kort.bevindingen[0].tekst, volledig.substr(0, 200) + " ... " + volledig.substr(1070 - 195));
    // In 400 euro signs (three bytes each; 1,270 bytes in all) the cuts fall between characters: the first 200
    // bytes keep 45 and 51 whole signs (153 bytes); of the last 195 (from byte 1,075, inside the 344th sign)
    // the 25 bytes of the words and 56 whole signs (168 bytes) stay.
    std::string euros, euroTekens;
    for (int i = 0; i < 400; ++i) {
        euros += "&#8364;";
        euroTekens += "\xE2\x82\xAC";
    }
    const auto metEuros = ControleerInstantie(metFeitenInstTest(tekstFeitInstTest("Initials", euros)), instellingenInstTest());
    ASSERT_EQ(metEuros.bevindingen.size(), 1u);
    EXPECT_EQ(metEuros.bevindingen[0].tekst, "bd-i:Initials (anstring10VItemType): waarde \"" + euroTekens.substr(0, 153) + " ... " +
                                                 euroTekens.substr(0, 168) + "\" is langer dan 10 tekens");
}

// What the receiver's filing rules and the taxonomy forbid: an entity with more than its identifier (the
// dimensions stand in the scenario), a message type the builder never writes, a negative amount of a type
// the taxonomy keeps non-negative.
TEST(XbrlInstantieControle, WhatTheFilingRulesForbidIsRefused) {
    const std::string g = geldigeInstantieInstTest();
    const std::string entiteitEinde = "</xbrli:identifier>\r\n  </xbrli:entity>";  // first in context IDeclDJ
    const auto huurwaarde = [](const std::string& w) {
        return metFeitenInstTest("<bd-i:OwnHousePrincipalResidenceRentalValueTotal contextRef=\"IDeclDJ\" unitRef=\"EUR\""
                                 " decimals=\"INF\">" + w + "</bd-i:OwnHousePrincipalResidenceRentalValueTotal>\r\n");
    };
    controleerAfwijzingenInstTest({
        {"a segment in the entity",
         vervangInstTest(g, entiteitEinde,
                         "</xbrli:identifier>\r\n    <xbrli:segment>\r\n" + kDeclarantInstTest + "    </xbrli:segment>\r\n  </xbrli:entity>"),
         InstantieRegel::ContextenEnUnits,
         "regel 3: context IDeclDJ: xbrli:segment in de entity (dimensies horen in het scenario)\n"},
        {"another element in the entity",
         vervangInstTest(g, entiteitEinde, "</xbrli:identifier>\r\n    " + tekstFeitInstTest("Initials", "J.") + "  </xbrli:entity>"),
         InstantieRegel::ContextenEnUnits, "regel 3: context IDeclDJ: onverwacht bd-i:Initials in de entity\n"},
        {"an unknown message type", metFeitenInstTest(tekstFeitInstTest("TaxReturnMessageType", "61")), InstantieRegel::Feiten,
         "regel 4: bd-i:TaxReturnMessageType (stringItemType): waarde \"61\" is geen berichtsoort van de aangifte "
         "(52, 53, 62, 63, 64 of 66)\n"},
        {"a message type with a blank", metFeitenInstTest(tekstFeitInstTest("TaxReturnMessageType", "62 ")),
         InstantieRegel::Feiten, "regel 4: bd-i:TaxReturnMessageType (stringItemType): waarde \"62 \" is geen berichtsoort"},
        {"a negative rental value of the own home", huurwaarde("-2000"), InstantieRegel::Feiten,
         "regel 4: bd-i:OwnHousePrincipalResidenceRentalValueTotal (nonNegativeMonetaryNoDecimals20ItemType): waarde "
         "\"-2000\" mag niet negatief zijn\n"},
    });
    std::vector<std::string> geldig = {huurwaarde("0"), huurwaarde("2000")};
    for (const std::string_view soort : XbrlBerichtSoorten)
        geldig.push_back(metFeitenInstTest(tekstFeitInstTest("TaxReturnMessageType", std::string(soort))));
    for (const auto& i : geldig) {
        const auto u = ControleerInstantie(i, instellingenInstTest());
        EXPECT_TRUE(u.goed()) << u.tekst();
    }
}

namespace {

namespace fs = std::filesystem;

// The check with the test publisher's settings and a local copy of its taxonomy.
InstantieInstellingen metTaxonomieInstTest(const xbrltest::TestTaxonomie& t) {
    InstantieInstellingen i = instellingenInstTest();
    i.taxonomieMap = t.map().string();
    i.schemaProgramma = xbrltest::SchemaProgramma();
    i.schemaGrenzen = {};
    return i;
}

const std::string kEntrypointInstTest = kUitgeverInstTest + "/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd";

// A folder outside the taxonomy, removed with it.
struct BuitenInstTest {
    fs::path map;
    BuitenInstTest() {
        std::string sjabloon = (fs::temp_directory_path() / "vit-buiten-XXXXXX").string();
        EXPECT_NE(::mkdtemp(sjabloon.data()), nullptr);
        map = sjabloon;
    }
    ~BuitenInstTest() {
        std::error_code fout;
        fs::remove_all(map, fout);
    }
    fs::path schrijf(const std::string& naam, const std::string& inhoud) const {
        std::ofstream(map / naam, std::ios::binary) << inhoud;
        return map / naam;
    }
    fs::path fifo(const std::string& naam) const {
        EXPECT_EQ(::mkfifo((map / naam).c_str(), 0600), 0);
        return map / naam;
    }
};

}  // namespace

// With a local copy of the taxonomy the instance is validated against the entry point of the settings, found
// through the copy's catalog, with what it imports by address and by relative path: a message passes the
// schema that takes any content in its root and fails the one that takes none.
TEST(XbrlInstantieControle, TheInstanceIsValidatedAgainstTheConfiguredEntryPoint) {
    const std::string g = geldigeInstantieInstTest();
    const xbrltest::TestTaxonomie ruim(kEntrypointInstTest);
    const auto goed = ControleerInstantie(g, metTaxonomieInstTest(ruim));
    EXPECT_TRUE(goed.goed()) << goed.tekst();
    const xbrltest::TestTaxonomie streng(kEntrypointInstTest, true);
    const auto fout = ControleerInstantie(g, metTaxonomieInstTest(streng));
    EXPECT_TRUE(fout.breektAlleen(InstantieRegel::Schema)) << fout.tekst();
    EXPECT_NE(fout.tekst().find("{http://www.xbrl.org/2003/instance}xbrl"), std::string::npos) << fout.tekst();
}

// The message's own schema reference is never opened, whatever it names: another local schema (which would
// refuse the message), a pipe (which would hold the check up for good), a file URI of either. The rule of the
// root names the reference; the schema step validates against the entry point of the settings and passes.
TEST(XbrlInstantieControle, TheMessagesOwnSchemaReferenceIsNeverOpened) {
    const std::string g = geldigeInstantieInstTest();
    const xbrltest::TestTaxonomie t(kEntrypointInstTest);
    const BuitenInstTest buiten;
    const fs::path ander = buiten.schrijf("ander.xsd", xbrltest::TestTaxonomie::StrengInstantieSchema());
    const fs::path pijp = buiten.fifo("pijp.xsd");
    for (const std::string& href : {ander.string(), "file://" + ander.string(), pijp.string(), "file://" + pijp.string()}) {
        SCOPED_TRACE(href);
        const auto u = ControleerInstantie(vervangInstTest(g, kEntrypointInstTest + "\"", href + "\""), metTaxonomieInstTest(t));
        EXPECT_EQ(u.tekst(), "regel 2: link:schemaRef verwijst naar \"" + href + "\", niet naar het entrypoint \"" +
                                 kEntrypointInstTest + "\"\n");
    }
}

// The step opens nothing but regular files below the taxonomy's folder, reached through no link: a pipe, a
// link to a file or folder elsewhere, a catalog entry that leads out of the folder, an address the catalog does
// not name, a missing or unreadable catalog are each refused with a finding that names the file, unread. Such a
// copy judges no message: the refusal names the copy, not the message.
TEST(XbrlInstantieControle, TheSchemaStepOpensOnlyRegularFilesInsideTheTaxonomy) {
    const std::string g = geldigeInstantieInstTest();
    const BuitenInstTest buiten;
    const fs::path strengBuiten = buiten.schrijf("xbrl-instance.xsd", xbrltest::TestTaxonomie::StrengInstantieSchema());
    fs::create_directories(buiten.map / "xbrl");
    std::ofstream(buiten.map / "xbrl" / "xbrl-instance-2003-12-31.xsd", std::ios::binary)
        << xbrltest::TestTaxonomie::StrengInstantieSchema();
    struct Geval {
        const char* wat;
        std::function<std::string(const xbrltest::TestTaxonomie&)> maak;  // the finding expected, in words
    } const gevallen[] = {
        {"the instance schema a pipe",
         [](const xbrltest::TestTaxonomie& t) {
             fs::remove(t.instantieSchema());
             EXPECT_EQ(::mkfifo(t.instantieSchema().c_str(), 0600), 0);
             return "bestand " + t.instantieSchema().string() + " is geen gewoon bestand: niet geopend";
         }},
        {"the instance schema a link out of the folder",
         [&](const xbrltest::TestTaxonomie& t) {
             fs::remove(t.instantieSchema());
             fs::create_symlink(strengBuiten, t.instantieSchema());
             return "bestand " + t.instantieSchema().string() + " is een koppeling: niet geopend";
         }},
        {"the instance schema a link inside the folder",
         [](const xbrltest::TestTaxonomie& t) {
             fs::rename(t.instantieSchema(), t.map() / "xbrl" / "echt.xsd");
             fs::create_symlink("echt.xsd", t.instantieSchema());
             return "bestand " + t.instantieSchema().string() + " is een koppeling: niet geopend";
         }},
        {"the folder of the instance schema a link out",
         [&](const xbrltest::TestTaxonomie& t) {
             fs::remove_all(t.map() / "xbrl");
             fs::create_directory_symlink(buiten.map / "xbrl", t.map() / "xbrl");
             return "bestand " + t.instantieSchema().string() + ": de map " + (t.map() / "xbrl").string() +
                    " is een koppeling: niet geopend";
         }},
        {"a catalog entry out of the folder",
         [&](const xbrltest::TestTaxonomie& t) {
             std::ofstream(t.catalogus(), std::ios::binary | std::ios::trunc)
                 << "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
                    "  <uri name=\"" + kEntrypointInstTest + "\" uri=\"ep/entry.xsd\"/>\n"
                    "  <rewriteURI uriStartString=\"http://www.xbrl.org/2003/\" rewritePrefix=\"../" +
                        buiten.map.filename().string() + "/xbrl/\"/>\n</catalog>\n";
             return "bestand " + (buiten.map / "xbrl" / "xbrl-instance-2003-12-31.xsd").string() + " ligt buiten de taxonomie " +
                    t.map().string() + ": niet geopend";
         }},
        {"an address the catalog does not name",
         [](const xbrltest::TestTaxonomie& t) {
             std::ofstream(t.catalogus(), std::ios::binary | std::ios::trunc)
                 << "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
                    "  <uri name=\"" + kEntrypointInstTest + "\" uri=\"ep/entry.xsd\"/>\n</catalog>\n";
             return std::string("bestand http://www.xbrl.org/2003/xbrl-instance-2003-12-31.xsd staat niet in de catalogus "
                                "van de taxonomie: niet geopend");
         }},
        {"the catalog a pipe",
         [](const xbrltest::TestTaxonomie& t) {
             fs::remove(t.catalogus());
             EXPECT_EQ(::mkfifo(t.catalogus().c_str(), 0600), 0);
             return "bestand " + t.catalogus().string() + " is geen gewoon bestand: niet geopend";
         }},
        {"no catalog",
         [](const xbrltest::TestTaxonomie& t) {
             fs::remove(t.catalogus());
             return "bestand " + t.catalogus().string() + " niet gevonden";
         }},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        const xbrltest::TestTaxonomie t(kEntrypointInstTest);
        const std::string bevinding = "de taxonomie in " + t.map().string() + ": " + geval.maak(t);
        const auto u = ControleerInstantie(g, metTaxonomieInstTest(t));
        EXPECT_TRUE(u.breektAlleen(InstantieRegel::Schema)) << u.tekst();
        EXPECT_EQ(u.schemaStapEinde, SchemaStapEinde::Taxonomie);
        ASSERT_EQ(u.bevindingen.size(), 1u) << u.tekst();
        EXPECT_EQ(u.bevindingen.front().tekst, bevinding) << u.tekst();
        const xbrltest::TaxonomieInOmgeving omgeving(t.map());
        EXPECT_EQ(XbrlBerichtAfkeuring(g, xbrlInstellingenInstTest()),
                  "Het XBRL-bericht kon niet tegen de taxonomie worden gecontroleerd; dat ligt niet aan het bericht, maar "
                  "aan de kopie van de taxonomie:\r\n" + bevinding);
    }
}

// A schema of the copy that does not parse is the copy's fault too: no message is judged by it.
TEST(XbrlInstantieControle, ATaxonomyWhoseSchemaDoesNotParseIsNamedNotTheMessage) {
    const std::string g = geldigeInstantieInstTest();
    const xbrltest::TestTaxonomie t(kEntrypointInstTest);
    std::ofstream(t.instantieSchema(), std::ios::binary | std::ios::trunc)
        << "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"xbrl\" type=\"xs:onbekend\"/>"
           "</xs:schema>";
    const auto u = ControleerInstantie(g, metTaxonomieInstTest(t));
    EXPECT_EQ(u.schemaStapEinde, SchemaStapEinde::Taxonomie) << u.tekst();
    ASSERT_EQ(u.bevindingen.size(), 1u) << u.tekst();
    EXPECT_TRUE(u.bevindingen.front().tekst.starts_with("de taxonomie in " + t.map().string() + ": ")) << u.tekst();
    const xbrltest::TaxonomieInOmgeving omgeving(t.map());
    EXPECT_TRUE(XbrlBerichtAfkeuring(g, xbrlInstellingenInstTest())
                    .starts_with("Het XBRL-bericht kon niet tegen de taxonomie worden gecontroleerd; dat ligt niet aan "
                                 "het bericht, maar aan de kopie van de taxonomie:\r\n"));
}

// A schema step that did not judge the message does not blame the message: one ended at a bound names the
// taxonomy copy as the cause, one whose validating program is missing says that it failed, and one the user
// cancelled while it waited says so. A message that breaks another rule is refused for that as ever,
// with the step's finding among the others.
TEST(XbrlInstantieControle, AStepThatDidNotJudgeTheMessageIsNoRefusalOfTheMessage) {
    const std::string g = geldigeInstantieInstTest();
    const xbrltest::TestTaxonomie t(kEntrypointInstTest);
    // A choice of 40,000 elements: the parser takes far longer than the test waits.
    const xbrltest::TestTaxonomie traag(kEntrypointInstTest);
    traag.VulLeegSchemaMetKeuze(40000);
    const std::string grens = "de taxonomie in " + t.map().string() + ": meer dan 3 schemabestanden; niet gevalideerd";
    TSchemaGrenzen drieBestanden;
    drieBestanden.bestanden = 3;
    {
        const xbrltest::TaxonomieInOmgeving omgeving(t.map(), drieBestanden);
        EXPECT_EQ(XbrlBerichtAfkeuring(g, xbrlInstellingenInstTest()),
                  "Het XBRL-bericht kon niet tegen de taxonomie worden gecontroleerd; dat ligt niet aan het bericht, maar "
                  "aan de kopie van de taxonomie:\r\n" + grens);
        EXPECT_EQ(XbrlBerichtAfkeuring(vervangInstTest(g, "<xbrli:startDate>2020-01-01", "<xbrli:startDate>2021-01-01"),
                                       xbrlInstellingenInstTest()),
                  "Het XBRL-bericht zou door de Belastingdienst worden geweigerd:\r\n"
                  "regel 3: context IDeclDJ: begindatum 2021-01-01 ligt na einddatum 2020-12-31\r\n"
                  "regel 6: " + grens);
    }
    {
        // A validating program that is not there.
        const xbrltest::TaxonomieInOmgeving omgeving(t.map());
        const std::string programma = (t.map() / "XbrlSchemaControle").string();
        ZetXbrlSchemaStapStandaard(TSchemaStapStandaard{programma, {}});
        EXPECT_EQ(XbrlBerichtAfkeuring(g, xbrlInstellingenInstTest()),
                  "Het XBRL-bericht kon niet tegen de taxonomie worden gecontroleerd; dat ligt niet aan het bericht:\r\n"
                  "de validatie tegen de taxonomie in " + t.map().string() + " is mislukt: het programma " + programma +
                      " is niet te starten");
    }
    const xbrltest::TaxonomieInOmgeving omgeving(traag.map());
    EXPECT_EQ(XbrlBerichtAfkeuring(g, xbrlInstellingenInstTest(), [] { return false; }),
              "De validatie tegen de taxonomie in " + traag.map().string() + " is geannuleerd.");
}
