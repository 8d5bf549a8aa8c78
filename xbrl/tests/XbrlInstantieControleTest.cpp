// The instance checker on its own cases: a valid hand-written instance passes; an instance that breaks one
// rule only fails on that rule; the inputs a lenient parser takes all fail well-formedness; and the XML
// text writer's documents stay well formed whatever value of whatever type goes in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xbrl/XMLbasis.h"
#include "xbrl/tests/XbrlInstantieControle.h"

namespace {



const std::string kUitgeverInstTest = "http://uitgever.test";

InstantieInstellingen instellingenInstTest() {
    InstantieInstellingen i;
    i.namespaces = xbrltest::InstantieNamespaces(kUitgeverInstTest);
    return i;
}

std::string contextInstTest(const std::string& id, bool instant, const std::string& identifier = "123456782") {
    std::string s = "<xbrli:context id=\"" + id + "\">\r\n  <xbrli:entity>\r\n"
                    "    <xbrli:identifier scheme=\"http://belasting.test/identificatie\">" + identifier +
                    "</xbrli:identifier>\r\n  </xbrli:entity>\r\n  <xbrli:period>\r\n";
    s += instant ? "    <xbrli:instant>2020-12-31</xbrli:instant>\r\n"
                 : "    <xbrli:startDate>2020-01-01</xbrli:startDate>\r\n    <xbrli:endDate>2020-12-31</xbrli:endDate>\r\n";
    s += "  </xbrli:period>\r\n  <xbrli:scenario>\r\n"
         "    <xbrldi:explicitMember dimension=\"bd-dim-dim:PartyDimension\">bd-dim-mem:Declarant</xbrldi:explicitMember>\r\n";
    if (instant)
        s += "    <xbrldi:explicitMember dimension=\"bd-dim-dim:TimeDimension\">bd-dim-mem:End</xbrldi:explicitMember>\r\n";
    return s + "  </xbrli:scenario>\r\n</xbrli:context>\r\n";
}

std::string rootInstTest() {
    const auto ns = xbrltest::InstantieNamespaces(kUitgeverInstTest);
    return "<xbrli:xbrl xml:lang=\"nl\" xmlns:xsi=\"" + ns.at("xsi") +
           "\" xsi:schemaLocation=\"http://xbrl.org/2006/xbrldi http://standaard.test/xbrldi-2006.xsd\" xmlns:link=\"" +
           ns.at("link") + "\"  xmlns:nl-cd=\"" + ns.at("nl-cd") + "\" xmlns:bd-i=\"" + ns.at("bd-i") +
           "\" xmlns:bd-t=\"" + ns.at("bd-t") + "\" xmlns:bd-dim-mem=\"" + ns.at("bd-dim-mem") +
           "\" xmlns:bd-dim-dom=\"" + ns.at("bd-dim-dom") + "\" xmlns:bd-dim-dim=\"" + ns.at("bd-dim-dim") +
           "\" xmlns:xbrldi=\"" + ns.at("xbrldi") + "\" xmlns:xbrli=\"" + ns.at("xbrli") + "\" xmlns:iso4217=\"" +
           ns.at("iso4217") + "\" xmlns:xlink=\"" + ns.at("xlink") + "\">\r\n";
}

// A small valid instance: two report-level amounts (one instant), a yes/no fact, two different commuting
// tuples, a property tuple with its address sub-tuple.
std::string geldigeInstantieInstTest() {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + rootInstTest() +
           "<link:schemaRef xlink:type=\"simple\" xlink:href=\"" + kUitgeverInstTest +
           "/nt15/bd/20201209/entrypoints/bd-rpt-ihz-aangifte-2020.xsd\"/>\r\n" + contextInstTest("IDeclDJ", false) +
           contextInstTest("IDeclDJI", true) +
           "<xbrli:unit id=\"EUR\">\r\n<xbrli:measure>iso4217:EUR</xbrli:measure>\r\n</xbrli:unit>\r\n"
           "<xbrli:unit id=\"pure\">\r\n<xbrli:measure>xbrli:pure</xbrli:measure>\r\n</xbrli:unit>\r\n"
           "<bd-i:AccommodationCostsFiscal contextRef=\"IDeclDJ\" unitRef=\"EUR\" decimals=\"INF\">1200</bd-i:AccommodationCostsFiscal>\r\n"
           "<bd-i:AssetsTotalAmountFiscal contextRef=\"IDeclDJI\" unitRef=\"EUR\" decimals=\"INF\">5000</bd-i:AssetsTotalAmountFiscal>\r\n"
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
           "    <nl-cd:HouseNumberNL contextRef=\"IDeclDJ\">12</nl-cd:HouseNumberNL>\r\n"
           "    <nl-cd:PostalCodeNL contextRef=\"IDeclDJ\">1234AB</nl-cd:PostalCodeNL>\r\n"
           "  </bd-t:AddressPresentation>\r\n"
           "  <bd-i:ImmovablePropertyValueNetherlands contextRef=\"IDeclDJ\" unitRef=\"EUR\" decimals=\"INF\">250000</bd-i:ImmovablePropertyValueNetherlands>\r\n"
           "</bd-t:ImmovablePropertyNetherlandsSpecification>\r\n"
           "\r\n</xbrli:xbrl>\r\n";
}

std::string vervangInstTest(std::string s, const std::string& oud, const std::string& nieuw) {
    const size_t p = s.find(oud);
    EXPECT_NE(p, std::string::npos) << oud;
    if (p != std::string::npos) s.replace(p, oud.size(), nieuw);
    return s;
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
    };
    const Geval gevallen[] = {
        // 1 well formed
        {"unclosed element", vervangInstTest(g, "</bd-t:ImmovablePropertyNetherlandsSpecification>", ""),
         InstantieRegel::Welgevormd},
        // 2 root and references
        {"no xml:lang", vervangInstTest(g, " xml:lang=\"nl\"", ""), InstantieRegel::RootEnVerwijzingen},
        {"namespace URI differs", vervangInstTest(g, "/dictionary/bd-data\"", "/dictionary/bd-data/\""),
         InstantieRegel::RootEnVerwijzingen},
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
         InstantieRegel::ContextenEnUnits},  // also no iso4217: measure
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
         vervangInstTest(g, "<nl-cd:PostalCodeNL contextRef=\"IDeclDJ\">", "<nl-cd:PostalCodeNL contextRef=\"IDeclDJ\" unitRef=\"EUR\">"),
         InstantieRegel::Feiten},
        {"precision", vervangInstTest(g, "decimals=\"INF\">1200", "decimals=\"INF\" precision=\"INF\">1200"),
         InstantieRegel::Feiten},
        {"xsi:nil", vervangInstTest(g, "decimals=\"INF\">1200", "decimals=\"INF\" xsi:nil=\"false\">1200"),
         InstantieRegel::Feiten},
        {"instant element in a duration context",
         vervangInstTest(g, "AssetsTotalAmountFiscal contextRef=\"IDeclDJI\"", "AssetsTotalAmountFiscal contextRef=\"IDeclDJ\""),
         InstantieRegel::Feiten},  // the instant context is then unused too: see below
        {"element under the wrong parent",
         vervangInstTest(g, "<nl-cd:PostalCodeNL contextRef=\"IDeclDJ\">1234AB</nl-cd:PostalCodeNL>\r\n  </bd-t:AddressPresentation>",
                         "</bd-t:AddressPresentation>\r\n  <nl-cd:PostalCodeNL contextRef=\"IDeclDJ\">1234AB</nl-cd:PostalCodeNL>"),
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
        const bool ookOngebruikt = geval.regel == InstantieRegel::Feiten &&
                                   std::string(geval.wat) == "instant element in a duration context";
        const bool ookPrefix = geval.regel == InstantieRegel::ContextenEnUnits &&
                               std::string(geval.wat) == "undeclared prefix in a measure";
        if (ookOngebruikt) EXPECT_TRUE(u.breekt(InstantieRegel::ContextenEnUnits)) << u.tekst();
        else if (ookPrefix) EXPECT_TRUE(u.breekt(InstantieRegel::RootEnVerwijzingen)) << u.tekst();
        else EXPECT_TRUE(u.breektAlleen(geval.regel)) << u.tekst();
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
         InstantieRegel::ContextenEnUnits, "context IDeclDJI: periode is geen instant en geen begin en einde"},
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
    TXbrlInstellingen s;
    s.NlCd = kUitgeverInstTest + "/nt15/sbr/20200301/dictionary/nl-common-data";
    s.BdI = kUitgeverInstTest + "/nt15/bd/20201209/dictionary/bd-data";
    s.BdT = kUitgeverInstTest + "/nt15/bd/20201209/dictionary/bd-tuples";
    s.BdDimMem = kUitgeverInstTest + "/nt15/bd/20201209/dictionary/bd-domain-members";
    s.BdDimDom = kUitgeverInstTest + "/nt15/bd/20201209/validation/bd-domains";
    s.BdDimDim = kUitgeverInstTest + "/nt15/bd/20201209/validation/bd-axes";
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
        {vervangInstTest(g, "contextRef=\"IDeclDJI\"", "contextRef=\"IDeclDJI\" contextRef=\"IDeclDJI\""),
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
    const auto u = ControleerInstantie(doc, instellingenInstTest());
    EXPECT_FALSE(u.breekt(InstantieRegel::Welgevormd)) << u.tekst();
    // "]]>" in a value is escaped to "]]&gt;": the document never holds it.
    EXPECT_EQ(doc.find("]]>"), std::string::npos);
}
