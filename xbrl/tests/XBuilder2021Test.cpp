// The instance builder: whole documents written out by hand from the message layout, and the checker.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "xbrl/Burg_Custom.h"
#include "xbrl/XBRL_Custom.h"
#include "xbrl/XBuilder2021.h"
#include "xbrl/tests/XbrlInstantieControle.h"
#include "xbrl/tests/XbrlSetHulp.h"
#include "xbrl/tests/XbrlProefParams.h"

namespace {

// Builds complete instance documents and compares them character by character with a text written
// out by hand. A test calls Start with the output list and the parameters, hands tuples to
// AddTuple and then calls Build, which runs each tuple's Fill and writes contexts, units and
// facts. The holder here passes Fill on to a function given by the test, so each test decides
// which facts are written and whether filling succeeds. Documents are also put through the
// instance checker, which catches mistakes that a hand-written expectation could share.
class ProefHolderXBuilder : public TXBRL_Custom {
public:
    // MaakAf is called here and not by the base constructor, since a virtual call made there would
    // not reach the DefineTaxData of this class. TaxData() can be used only after it. In the
    // initialiser the inner Vul is the parameter and the outer one the member.
    ProefHolderXBuilder(char Cube, std::function<bool(ProefHolderXBuilder&)> Vul) : TXBRL_Custom(Cube), Vul(std::move(Vul)) {
        MaakAf();
        TaxData()->SetContextPrefix("IDecl");
    }
    // The result steers the build: false stops it and leaves later tuples unfilled.
    bool Fill() override { return Vul(*this); }

protected:
    void DefineTaxData() override { TaxData_ = std::make_unique<TBurg_Custom>(); }

private:
    // The function receives the holder itself, so a test can call its writers without keeping a
    // pointer to it.
    std::function<bool(ProefHolderXBuilder&)> Vul;
};

TXParams paramsXBuilderTest() { return XbrlProefParams(); }

std::string documentXBuilderTest(const rt::StringList& l) {
    std::string s;
    // Breaks come between the lines and not after the last, so an expected text ends right at the
    // closing tag.
    for (int i = 0; i < l.count(); ++i) s += (i ? "\r\n" : "") + l[i];
    return s;
}

const std::string& XBuilderKop = xbrlfixtures::XbrlDocumentKop;

InstantieUitslag controleerXBuilderTest(const std::string& doc) {
    const InstantieInstellingen inst = xbrltest::InstantieInstellingenVoor("http://www.nltaxonomie.nl");
    return ControleerInstantie(doc, inst);
}

TEST(XBuilder2021, ZonderFeiten) {
    const TXParams p = paramsXBuilderTest();
    TZelXBuilder b(0, TXbrlInstellingen{});
    rt::StringList regels;
    ASSERT_TRUE(b.Start(regels, p));
    // A tuple that succeeds without writing a fact: the build is still valid and yields no context
    // and no unit, only the head and the closing tag.
    b.AddTuple(std::make_unique<ProefHolderXBuilder>('A', [](ProefHolderXBuilder&) { return true; }), "", -1);
    ASSERT_TRUE(b.Build());
    EXPECT_FALSE(b.Building);
    const std::string doc = documentXBuilderTest(regels);
    EXPECT_EQ(doc, XBuilderKop + "\r\n</xbrli:xbrl>");
    const auto uitslag = controleerXBuilderTest(doc);
    EXPECT_TRUE(uitslag.goed()) << uitslag.tekst();
}

TEST(XBuilder2021, FeitenContextenEnUnits) {
    const TXParams p = paramsXBuilderTest();
    TZelXBuilder b(0, TXbrlInstellingen{});
    rt::StringList regels;
    ASSERT_TRUE(b.Start(regels, p));
    b.AddTuple(std::make_unique<ProefHolderXBuilder>('A',
                                                     [](ProefHolderXBuilder& h) {
                                                         // The calls are chained with &&, so a refused fact
                                                         // would end the filling and fail the build. The
                                                         // amount 1234.5 is rounded half to even and becomes
                                                         // 1234. The empty text returns true but leaves no
                                                         // fact, so it is missing from the expected document.
                                                         return h.WriteInt(true, XbrlEl::AssetsOtherInConnectionWithResultFromActivitiesTotal, 1234.5L, false) &&
                                                                h.WriteDate("31122020", true, XbrlEl::DeceasedDate) &&
                                                                h.WriteText("", true, XbrlEl::AccommodationCostsFiscal, false);
                                                     }),
               "", -1);
    ASSERT_TRUE(b.Build());
    const std::string doc = documentXBuilderTest(regels);
    const std::string partij =
        "    <xbrldi:explicitMember dimension=\"bd-dim-dim:PartyDimension\">bd-dim-mem:Declarant</xbrldi:explicitMember>\r\n";
    const std::string begin = "<xbrli:context id=\"";
    const std::string entiteit =
        "\">\r\n  <xbrli:entity>\r\n    <xbrli:identifier scheme=\"www.belastingdienst.nl/identificatie\">123456782"
        "</xbrli:identifier>\r\n  </xbrli:entity>\r\n  <xbrli:period>\r\n";
    // The amount is an instant and gets its own context, with the end date and a time dimension;
    // the date fact uses the plain context over the whole year. The plain context comes first
    // although the amount was written first. The facts end with a line break of their own, which
    // gives the empty line before the closing tag; a document without facts has none.
    EXPECT_EQ(doc, XBuilderKop + begin + "IDecl" + entiteit +
                       "    <xbrli:startDate>2020-01-01</xbrli:startDate>\r\n    <xbrli:endDate>2020-12-31</xbrli:endDate>\r\n"
                       "  </xbrli:period>\r\n  <xbrli:scenario>\r\n" + partij +
                       "  </xbrli:scenario>\r\n</xbrli:context>\r\n" + begin + "IDeclDJI" + entiteit +
                       "    <xbrli:instant>2020-12-31</xbrli:instant>\r\n  </xbrli:period>\r\n  <xbrli:scenario>\r\n" +
                       partij +
                       "    <xbrldi:explicitMember dimension=\"bd-dim-dim:TimeDimension\">bd-dim-mem:End</xbrldi:explicitMember>\r\n"
                       "  </xbrli:scenario>\r\n</xbrli:context>\r\n"
                       "<xbrli:unit id=\"EUR\">\r\n<xbrli:measure>iso4217:EUR</xbrli:measure>\r\n</xbrli:unit>\r\n"
                       "<bd-i:AssetsOtherInConnectionWithResultFromActivitiesTotal contextRef=\"IDeclDJI\" unitRef=\"EUR\""
                       " decimals=\"INF\">1234</bd-i:AssetsOtherInConnectionWithResultFromActivitiesTotal>\r\n"
                       "<bd-i:DeceasedDate contextRef=\"IDecl\">2020-12-31</bd-i:DeceasedDate>\r\n"
                       "\r\n</xbrli:xbrl>");
    const auto uitslag = controleerXBuilderTest(doc);
    EXPECT_TRUE(uitslag.goed()) << uitslag.tekst();
}

TEST(XBuilder2021, AlleenTekstGeenUnit) {
    const TXParams p = paramsXBuilderTest();
    TZelXBuilder b(0, TXbrlInstellingen{});
    rt::StringList regels;
    ASSERT_TRUE(b.Start(regels, p));
    b.AddTuple(std::make_unique<ProefHolderXBuilder>('A', [](ProefHolderXBuilder& h) {
                   return h.WriteDate("01012020", true, XbrlEl::DeceasedDate);
               }),
               "", -1);
    ASSERT_TRUE(b.Build());
    const std::string doc = documentXBuilderTest(regels);
    // A unit is written only when a fact refers to it; a date does not.
    EXPECT_EQ(doc.find("xbrli:unit"), std::string::npos);
    const auto uitslag = controleerXBuilderTest(doc);
    EXPECT_TRUE(uitslag.goed()) << uitslag.tekst();
}

TEST(XBuilder2021, MislukteVullingStoptDeBouw) {
    const TXParams p = paramsXBuilderTest();
    TZelXBuilder b(1, TXbrlInstellingen{});
    rt::StringList regels;
    ASSERT_TRUE(b.Start(regels, p));
    // Captured by reference in the second tuple, so it shows whether the builder ever reached that
    // one.
    bool tweedeGevuld = false;
    b.AddTuple(std::make_unique<ProefHolderXBuilder>('A', [](ProefHolderXBuilder& h) {
                   // WriteJN refuses the capital J: it records a message and returns false, which
                   // the holder passes on as the result of Fill.
                   return h.WriteJN("J", true, XbrlEl::ImmovablePropertyContributionSpecification_ImmovablePropertyContributionEstimationValuer, false);
               }),
               "", -1);
    b.AddTuple(std::make_unique<ProefHolderXBuilder>('A', [&tweedeGevuld](ProefHolderXBuilder&) { return tweedeGevuld = true; }), "", -1);
    EXPECT_FALSE(b.Build());
    EXPECT_FALSE(tweedeGevuld);
    // After a failure Building stays true and the output list stays empty: no partial document
    // appears. A caller must go by the result of Build and can find the reason in Meldingen.
    EXPECT_TRUE(b.Building);
    EXPECT_EQ(regels.count(), 0);
    ASSERT_EQ(b.Meldingen.size(), 1u);
    EXPECT_EQ(b.Meldingen[0].Tekst, "TXbrlBase.WriteJN met waarde = [J]");
    EXPECT_EQ(b.Person, 1);
}

TEST(XBuilder2021, StartWeigert) {
    struct Geval {
        int soort;
        const char* dit;
        const char* volg;
        const char* fout;
    };
    // For kind 2 both years are checked: 20 is too short and an empty next year is refused. Kinds
    // 3 and 12 fail on the kind itself, with valid years.
    const Geval gevallen[] = {
        {2, "20", "2021", "TXBuilderCust.Start: Foutieve DitJaar 20"},
        {2, "2020", "", "TXBuilderCust.Start: Foutieve VolgJaar "},
        {3, "2020", "2021", "TXBuilderCust.Start. Report Loon is nog niet gedefinieerd"},
        {12, "2020", "2021", "TXBuilderCust.Start(): Aangiftesoort onbekend"},
    };
    for (const auto& g : gevallen) {
        // Fresh parameters for each case, so one wrong value cannot carry over into the next.
        TXParams p = paramsXBuilderTest();
        p.Soort = static_cast<std::uint8_t>(g.soort);
        p.DitJaar = g.dit;
        p.VolgJaar = g.volg;
        TZelXBuilder b(0, TXbrlInstellingen{});
        rt::StringList regels;
        try {
            b.Start(regels, p);
            // Records the failure and goes on, where FAIL would leave the remaining cases untried.
            ADD_FAILURE() << g.fout;
        } catch (const rt::Exception& e) {
            EXPECT_STREQ(e.what(), g.fout);
        }
    }
    // The unchanged parameters are accepted, and the year 2020 ends up in the name of the schema
    // file.
    TXParams p = paramsXBuilderTest();
    TZelXBuilder b(0, TXbrlInstellingen{});
    rt::StringList regels;
    ASSERT_TRUE(b.Start(regels, p));
    EXPECT_EQ(b.SchemaFile, "bd-rpt-ihz-aangifte-2020.xsd");
}

}  // namespace

namespace {

// An unconfigured build keeps NT15's locations and the placeholders of the software identity.
TEST(XBuilder2021, InstellingenVanDezeBouw) {
    const TXbrlInstellingen bouw = XbrlBouwInstellingen();
    // Default settings serve as the yardstick, so the locations need not be repeated here. The
    // software identity is compared with literal texts, because two equal but wrong defaults would
    // otherwise pass.
    const TXbrlInstellingen nt15;
    EXPECT_EQ(bouw.NlCd, nt15.NlCd);
    EXPECT_EQ(bouw.BdI, nt15.BdI);
    EXPECT_EQ(bouw.BdDimDim, nt15.BdDimDim);
    EXPECT_EQ(bouw.SchemaRef, nt15.SchemaRef);
    EXPECT_EQ(bouw.Belastingdienst, "www.belastingdienst.nl");
    EXPECT_EQ(bouw.Leverancierscode, "ONBEKEND");
    EXPECT_EQ(bouw.Leveranciersnummer, "00000000");
}

}  // namespace
