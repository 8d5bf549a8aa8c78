// The tax data of the return bound to the element table: fact writers, the fact tree, contexts and units.
// Expected lines are written out from the element names and the context table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xbrl/Burg_Custom.h"
#include "xbrl/tests/XbrlProefParams.h"

namespace {

// Element numbers into the element table. ElementenVanDeProef pins the kind, moment and
// requiredness of each one except BurgAgrarisch, so a changed table row shows up there before it
// puzzles the other tests.
constexpr auto BurgBedragDuur = XbrlEl::AccommodationCostsFiscal;  // amount, duration, report level
// An amount at a moment: WriteInt puts it in the context ending in DJI (2020-12-31), WriteIntVJ in
// the one ending in VJI (2020-01-01).
constexpr auto BurgBedragInstant = XbrlEl::AssetsTotalAmountFiscal;
constexpr auto BurgDatum = XbrlEl::DeceasedDate;
// A tuple, kind 0: it has no value of its own, is opened with Push and closed with Pull, and is
// refused when written as a fact.
constexpr auto BurgWoonWerk = XbrlEl::CommutingExpensesTaxDeductionSpecification;
constexpr auto BurgDagen = XbrlEl::CommutingExpensesTaxDeductionSpecification_CommutingExpensesDaysPerWeekCount;
constexpr auto BurgPlaats = XbrlEl::CommutingExpensesTaxDeductionSpecification_CommutingExpensesLocationOfActivities;
constexpr auto BurgBegin = XbrlEl::CommutingExpensesTaxDeductionSpecification_CommutingExpensesTaxDeductionPeriodStart;
constexpr auto BurgAgrarisch = XbrlEl::AgriculturalActivitiesSpecification;
constexpr auto BurgBloembollen = XbrlEl::AgriculturalActivitiesSpecification_FlowerBulbsFiscal;
constexpr auto BurgTaxateur = XbrlEl::ImmovablePropertyContributionSpecification_ImmovablePropertyContributionEstimationValuer;
constexpr auto BurgDecimaal = XbrlEl::ImmovablePropertyNetherlandsSpecification_ImmovablePropertyInterestDomesticTaxpayer;
constexpr auto BurgPercentage =  // required
    XbrlEl::TaxationElsewhereLimitedRateForeignTaxpayerSpecification_TaxationElsewhereLimitedRatePercentage;
constexpr auto BurgVereniging =  // required
    XbrlEl::ProfessionalAssociationForTaxServiceProvidersSpecification_ProfessionalAssociationForTaxServiceProvidersName;

std::string naamBurgTest(int e) { return XbrlNaam(e); }

// Puts "\n" after each line, the last included, so an expected text must end in "\n" too. An item
// may itself hold several lines parted by "\r\n", as contexts and units do. An empty list gives an
// empty text.
std::string alleRegelsBurgTest(const rt::StringList& l) {
    std::string s;
    for (int i = 0; i < l.count(); ++i) s += l[i] + "\n";
    return s;
}

// Starts each test with one registered set, decl, of kind 'A' and without facts. A test writes
// facts, registers further sets if it needs them, calls schrijf once and then compares the three
// lists.
class BurgCustomTest : public ::testing::Test {
protected:
    // The builder gets the address of params and loops over plain pointers to the sets, so
    // whatever is registered has to live until schrijf has run.
    BurgCustomTest() : params(XbrlProefParams(true)) {
        bouwer.Params = &params;
        decl.Bind(nullptr, 'A');
        decl.SetContextPrefix("IDecl");
        // With -1 the context names carry no serial number (IDeclDJI); a set registered with 1
        // gets it in two digits (IComp01DJI).
        bouwer.RegisterTaxData(decl, "", -1);
    }

    // Facts first (units count while facts are written), then contexts and units over the cleaned trees.
    void schrijf() {
        // Call this once, after the last fact and the last registration: facts of successive sets
        // are added to the same list, so a second call would write them again.
        bouwer.PrepareContexts();
        for (TTaxData* t : bouwer.TaxDatas) {
            // Has to come before the facts are written: a fact left empty, and a tuple left
            // without members, must be gone by then, or it would bring its context into the
            // output.
            t->Root->Opruimen();
            t->Root->PrepareKey(0);
            t->Root->SortTree(0);
            // A failed ASSERT leaves only this method, not the test that called it; the test goes
            // on and compares incomplete lists, so read this failure first.
            ASSERT_TRUE(t->WriteXML(feiten));
        }
        bouwer.WriteContexts(contexten);
        bouwer.WriteUnits(units);
    }

    // Both periode and leden must bring their own indentation and end each line in "\r\n". The
    // result has no line end after its last tag; callers add the "\n" that alleRegelsBurgTest puts
    // there. The default number is the one expected for the declarant and for a company; the
    // partner's is passed explicitly.
    std::string context(const std::string& id, const std::string& periode, const std::string& leden,
                        const std::string& nummer = "123456782") {
        return "<xbrli:context id=\"" + id + "\">\r\n  <xbrli:entity>\r\n"
               "    <xbrli:identifier scheme=\"www.belastingdienst.nl/identificatie\">" + nummer +
               "</xbrli:identifier>\r\n  </xbrli:entity>\r\n  <xbrli:period>\r\n" + periode +
               "  </xbrli:period>\r\n  <xbrli:scenario>\r\n" + leden + "  </xbrli:scenario>\r\n</xbrli:context>";
    }
    // One member line, ready to be joined to others. Their order counts, because whole contexts
    // are compared as text: the party first, then the time.
    static std::string lid(const std::string& dim, const std::string& mem) {
        return "    <xbrldi:explicitMember dimension=\"bd-dim-dim:" + dim + "\">bd-dim-mem:" + mem +
               "</xbrldi:explicitMember>\r\n";
    }

    // Declared before bouwer, and therefore destroyed after it, since bouwer keeps its address.
    TXParams params;
    TXBuilderCust bouwer;
    TBurg_Custom decl;
    rt::StringList feiten, contexten, units;
};

TEST_F(BurgCustomTest, ElementenVanDeProef) {
    // The values of soort as the writers use them: 0 tuple, 1 text, 2 amount in a currency, 3
    // whole number without currency, 4 yes or no, 5 percentage, 6 date, 7 decimal number.
    struct Rij {
        int e, soort;
        bool instant, verplicht;
    };
    // BurgBloembollen is an instant element, which is why its fact inside a tuple refers to
    // IDeclDJI, while the members of BurgWoonWerk refer to IDecl.
    const Rij rijen[] = {{BurgBedragDuur, 2, false, false}, {BurgBedragInstant, 2, true, false},
                         {BurgDatum, 6, false, false},      {BurgWoonWerk, 0, false, false},
                         {BurgDagen, 3, false, false},      {BurgPlaats, 1, false, false},
                         {BurgBegin, 6, false, false},      {BurgBloembollen, 2, true, false},
                         {BurgTaxateur, 4, false, false},   {BurgPercentage, 5, false, true},
                         {BurgDecimaal, 7, false, false},   {BurgVereniging, 1, false, true}};
    for (const auto& r : rijen) {
        EXPECT_EQ(XbrlSoort(r.e), r.soort) << r.e;
        EXPECT_EQ(XbrlInstant(r.e), r.instant) << r.e;
        EXPECT_EQ(XbrlVerplicht(r.e), r.verplicht) << r.e;
    }
}

// Builds the expected line of one fact. The text in attr must start with its own space, and each
// level of inspringing gives two spaces, so a member of a tuple is written with 1. Facts end in a
// bare "\n", unlike the lines inside contexts and units.
std::string feitBurgTest(int e, const std::string& attr, const std::string& waarde, int inspringing = 0) {
    return std::string(inspringing * 2, ' ') + "<" + naamBurgTest(e) + attr + ">" + waarde + "</" + naamBurgTest(e) +
           ">\n";
}
const std::string BurgEur = " unitRef=\"EUR\" decimals=\"INF\"";
// Percentages, decimal numbers and plain counts all share this unit; only amounts name a currency.
const std::string BurgPure = " unitRef=\"pure\" decimals=\"INF\"";
const std::string BurgEurUnit = "<xbrli:unit id=\"EUR\">\r\n<xbrli:measure>iso4217:EUR</xbrli:measure>\r\n</xbrli:unit>\n";
const std::string BurgPureUnit = "<xbrli:unit id=\"pure\">\r\n<xbrli:measure>xbrli:pure</xbrli:measure>\r\n</xbrli:unit>\n";
const std::string BurgJaar = "    <xbrli:startDate>2020-01-01</xbrli:startDate>\r\n    <xbrli:endDate>2020-12-31</xbrli:endDate>\r\n";

// Level and text must both match exactly; the same text at another level does not count.
bool heeftMeldingBurgTest(const TXBuilderCust& b, int level, const std::string& tekst) {
    for (const auto& m : b.Meldingen)
        if (m.Level == level && m.Tekst == tekst) return true;
    return false;
}

// Facts come out in the order written, but the contexts do not: the duration context is listed
// first although the instant facts were written before it.
TEST_F(BurgCustomTest, EenFeitVanElkeSoortMetZijnContextEnUnit) {
    EXPECT_TRUE(decl.WriteInt(true, BurgBedragInstant, 1000, false));
    EXPECT_TRUE(decl.WriteIntVJ(true, BurgBedragInstant, 500, false));
    // The byte E9 is an e with an acute accent in Windows-1252. It comes out as a plain e, and the
    // ampersand with its spaces shrinks to one space, giving "Cafe Co".
    EXPECT_TRUE(decl.WriteText("Caf\xE9 & Co", true, BurgVereniging, false));
    EXPECT_TRUE(decl.WriteJN("j", true, BurgTaxateur, false));
    EXPECT_TRUE(decl.WriteDate("2020-12-31", true, BurgDatum));
    // Percentages are padded to three digits before the point and two after it: 5.5 becomes
    // "005.50".
    EXPECT_TRUE(decl.WritePerc(true, BurgPercentage, 5.5L, false));
    // Decimal numbers get two decimals and no padding in front: 3.14159 becomes "3.14". This value
    // does not tell rounding from cutting off.
    EXPECT_TRUE(decl.WriteDecimal(true, BurgDecimaal, 3.14159L, false));
    EXPECT_TRUE(decl.WriteInt(true, BurgDagen, 4, false));
    schrijf();
    // Duration facts of an upper-case set: their context equals the first of the table (no suffix), which is
    // the one written and named.
    EXPECT_EQ(alleRegelsBurgTest(feiten),
              feitBurgTest(BurgBedragInstant, " contextRef=\"IDeclDJI\"" + BurgEur, "1000") +
                  feitBurgTest(BurgBedragInstant, " contextRef=\"IDeclVJI\"" + BurgEur, "500") +
                  feitBurgTest(BurgVereniging, " contextRef=\"IDecl\"", "Cafe Co") +
                  feitBurgTest(BurgTaxateur, " contextRef=\"IDecl\"", "true") +
                  feitBurgTest(BurgDatum, " contextRef=\"IDecl\"", "2020-12-31") +
                  feitBurgTest(BurgPercentage, " contextRef=\"IDecl\"" + BurgPure, "005.50") +
                  feitBurgTest(BurgDecimaal, " contextRef=\"IDecl\"" + BurgPure, "3.14") +
                  feitBurgTest(BurgDagen, " contextRef=\"IDecl\"" + BurgPure, "4"));
    const std::string partij = lid("PartyDimension", "Declarant");
    EXPECT_EQ(alleRegelsBurgTest(contexten),
              context("IDecl", BurgJaar, partij) + "\n" +
                  context("IDeclDJI", "    <xbrli:instant>2020-12-31</xbrli:instant>\r\n",
                          partij + lid("TimeDimension", "End")) + "\n" +
                  context("IDeclVJI", "    <xbrli:instant>2020-01-01</xbrli:instant>\r\n",
                          partij + lid("TimeDimension", "Begin")) + "\n");
    // One unit per id, however many facts use it: two amounts share EUR, and three numbers share
    // pure.
    EXPECT_EQ(alleRegelsBurgTest(units), BurgEurUnit + BurgPureUnit);
    // The context keeps its own name with the suffix; only the references in the facts go to the
    // equal context IDecl.
    EXPECT_EQ(decl.Contexts[1]->GetNameStr(), "IDeclDJ");
}

// The serial number 1 appears in two forms: padded as "01" in the context name and bare as "1" in
// the typed member. The decl set of the fixture is registered as well, but without facts it adds
// no context.
TEST_F(BurgCustomTest, OndernemingHeeftVolgnummerInNaamEnGetypeerdLid) {
    TBurg_Custom comp;
    comp.Bind(nullptr, 'E');
    comp.SetContextPrefix("IComp");
    bouwer.RegisterTaxData(comp, "", 1);
    EXPECT_TRUE(comp.WriteInt(true, BurgBedragInstant, 250, false));
    schrijf();
    EXPECT_EQ(comp.Contexts[1]->GetNameStr(), "IComp01DJ");
    EXPECT_EQ(comp.Contexts[2]->GetNameStr(), "IComp01DJI");
    EXPECT_EQ(alleRegelsBurgTest(feiten), feitBurgTest(BurgBedragInstant, " contextRef=\"IComp01DJI\"" + BurgEur, "250"));
    EXPECT_EQ(alleRegelsBurgTest(contexten),
              context("IComp01DJI", "    <xbrli:instant>2020-12-31</xbrli:instant>\r\n",
                      lid("PartyDimension", "Company") + lid("TimeDimension", "End") +
                          "    <xbrldi:typedMember dimension=\"bd-dim-dim:CompanySerialNumberDimension\">\r\n"
                          "    <bd-dim-dom:CompanySerialNumberDomain>1</bd-dim-dom:CompanySerialNumberDomain>\r\n"
                          "    </xbrldi:typedMember>\r\n") + "\n");
}

// Kinds 'A' and 'B' both stand for the declarant, with the same number and moment, so their
// contexts are equal and the name of the set registered first is used for both. Kind 'C' differs
// in party and number and keeps its own context.
TEST_F(BurgCustomTest, GelijkeContextenWordenEen) {
    TBurg_Custom ander;
    ander.Bind(nullptr, 'B');
    ander.SetContextPrefix("IDeclB");
    bouwer.RegisterTaxData(ander, "", -1);
    EXPECT_TRUE(decl.WriteInt(true, BurgBedragInstant, 1, false));
    EXPECT_TRUE(ander.WriteInt(true, BurgBedragInstant, 2, false));
    TBurg_Custom partner;
    partner.Bind(nullptr, 'C');
    partner.SetContextPrefix("IPart");
    bouwer.RegisterTaxData(partner, "", -1);
    EXPECT_TRUE(partner.WriteInt(true, BurgBedragInstant, 3, false));
    schrijf();
    // The second fact was written through the set with prefix IDeclB, yet refers to IDeclDJI; a
    // reference to IDeclB would point at a context that is not written.
    EXPECT_EQ(alleRegelsBurgTest(feiten), feitBurgTest(BurgBedragInstant, " contextRef=\"IDeclDJI\"" + BurgEur, "1") +
                                              feitBurgTest(BurgBedragInstant, " contextRef=\"IDeclDJI\"" + BurgEur, "2") +
                                              feitBurgTest(BurgBedragInstant, " contextRef=\"IPartDJI\"" + BurgEur, "3"));
    const std::string eind = "    <xbrli:instant>2020-12-31</xbrli:instant>\r\n";
    EXPECT_EQ(alleRegelsBurgTest(contexten),
              context("IDeclDJI", eind, lid("PartyDimension", "Declarant") + lid("TimeDimension", "End")) + "\n" +
                  context("IPartDJI", eind, lid("PartyDimension", "Partner") + lid("TimeDimension", "End"),
                          "111222333") + "\n");
}

TEST_F(BurgCustomTest, ContextVanAlleenVerwijderdeFeitenWordtNietGeschreven) {
    EXPECT_TRUE(decl.Push(BurgWoonWerk, ""));
    EXPECT_TRUE(decl.WriteText("  ", true, BurgPlaats, true));  // forced, but empty after cleaning
    EXPECT_TRUE(decl.Pull(BurgWoonWerk));
    EXPECT_TRUE(decl.WriteText("", true, BurgVereniging, false));  // required, so added empty
    // Counts the direct children of the root only, before any cleaning: the tuple, with its blank
    // text inside, and the required text that was added empty.
    EXPECT_EQ(decl.Root->Kinderen.size(), 2u);
    EXPECT_TRUE(decl.WriteIntVJ(true, BurgBedragInstant, 7, false));
    schrijf();
    // Both children counted above are gone, the tuple too because its only member was blank. No
    // duration fact is left, so the context IDecl is absent below.
    EXPECT_EQ(alleRegelsBurgTest(feiten), feitBurgTest(BurgBedragInstant, " contextRef=\"IDeclVJI\"" + BurgEur, "7"));
    EXPECT_EQ(alleRegelsBurgTest(contexten),
              context("IDeclVJI", "    <xbrli:instant>2020-01-01</xbrli:instant>\r\n",
                      lid("PartyDimension", "Declarant") + lid("TimeDimension", "Begin")) + "\n");
    EXPECT_EQ(alleRegelsBurgTest(units), BurgEurUnit);
}

// The currency is taken when a fact is written, not when the output is made: clearing it between
// the writes leaves the first two facts in CHF and puts the third in EUR. The input "chf " also
// shows that the code is trimmed and put in capitals.
TEST_F(BurgCustomTest, OorspronkelijkeValutaKrijgtEigenUnit) {
    bouwer.OrigineleValuta = "chf ";
    EXPECT_TRUE(decl.WriteInt(true, BurgBedragInstant, 100, false));
    EXPECT_TRUE(decl.WriteInt(true, BurgBedragInstant, 200, false));
    bouwer.OrigineleValuta.clear();
    EXPECT_TRUE(decl.WriteInt(true, BurgBedragInstant, 300, false));
    schrijf();
    EXPECT_EQ(alleRegelsBurgTest(feiten),
              feitBurgTest(BurgBedragInstant, " contextRef=\"IDeclDJI\" unitRef=\"CHF\" decimals=\"INF\"", "100") +
                  feitBurgTest(BurgBedragInstant, " contextRef=\"IDeclDJI\" unitRef=\"CHF\" decimals=\"INF\"", "200") +
                  feitBurgTest(BurgBedragInstant, " contextRef=\"IDeclDJI\"" + BurgEur, "300"));
    // EUR is listed before CHF although the CHF facts were written first, and CHF appears once for
    // its two facts.
    EXPECT_EQ(alleRegelsBurgTest(units),
              BurgEurUnit + "<xbrli:unit id=\"CHF\">\r\n<xbrli:measure>iso4217:CHF</xbrli:measure>\r\n</xbrli:unit>\n");
}

// The EUR unit is written only when a fact refers to it, not as a fixed first entry.
TEST_F(BurgCustomTest, VreemdeValutaAlleenGeeftGeenEuroUnit) {
    bouwer.OrigineleValuta = "CHF";
    EXPECT_TRUE(decl.WriteInt(true, BurgBedragInstant, 100, false));
    schrijf();
    EXPECT_EQ(alleRegelsBurgTest(units),
              "<xbrli:unit id=\"CHF\">\r\n<xbrli:measure>iso4217:CHF</xbrli:measure>\r\n</xbrli:unit>\n");
}

TEST_F(BurgCustomTest, AlleenTekstEnDatumGeeftGeenUnit) {
    EXPECT_TRUE(decl.WriteText("Vereniging", true, BurgVereniging, false));
    EXPECT_TRUE(decl.WriteDate("2020-01-01", true, BurgDatum));
    schrijf();
    // Shows that both facts were really written, so that the empty unit list does not come from
    // empty output.
    EXPECT_EQ(feiten.count(), 2);
    EXPECT_EQ(units.count(), 0);
}

// The members are written as start date, place, days and come out as days, place, start date, by
// element name: DaysPerWeekCount, LocationOfActivities, TaxDeductionPeriodStart. Members must stay
// between the start and end line of their own tuple.
TEST_F(BurgCustomTest, TuplesHoudenVolgordeLedenAlfabetisch) {
    EXPECT_TRUE(decl.Push(BurgAgrarisch, ""));
    EXPECT_TRUE(decl.WriteInt(true, BurgBloembollen, 10, false));
    EXPECT_TRUE(decl.Pull(BurgAgrarisch));
    EXPECT_TRUE(decl.Push(BurgWoonWerk, ""));
    EXPECT_TRUE(decl.WriteDate("2020-01-01", true, BurgBegin));
    EXPECT_TRUE(decl.WriteText("Utrecht", true, BurgPlaats, false));
    EXPECT_TRUE(decl.WriteInt(true, BurgDagen, 5, false));
    EXPECT_TRUE(decl.Pull(BurgWoonWerk));
    schrijf();
    EXPECT_EQ(alleRegelsBurgTest(feiten),
              "<" + naamBurgTest(BurgAgrarisch) + ">\n" +
                  feitBurgTest(BurgBloembollen, " contextRef=\"IDeclDJI\"" + BurgEur, "10", 1) + "</" +
                  naamBurgTest(BurgAgrarisch) + ">\n<" + naamBurgTest(BurgWoonWerk) + ">\n" +
                  feitBurgTest(BurgDagen, " contextRef=\"IDecl\"" + BurgPure, "5", 1) +
                  feitBurgTest(BurgPlaats, " contextRef=\"IDecl\"", "Utrecht", 1) +
                  feitBurgTest(BurgBegin, " contextRef=\"IDecl\"", "2020-01-01", 1) + "</" +
                  naamBurgTest(BurgWoonWerk) + ">\n");
    // The expected lines above take their names from the same table as the output, so a wrong name
    // would pass there; this literal pins one, prefix included.
    EXPECT_EQ(naamBurgTest(BurgAgrarisch), "bd-t:AgriculturalActivitiesSpecification");
}

TEST_F(BurgCustomTest, SchrijversGrensgevallen) {
    // The result and the number of facts are separate: true with 0 facts means there was rightly
    // nothing to write, false means the value or element was refused. The lambdas capture nothing,
    // as a plain function pointer requires, and so work only on the set passed in.
    struct Geval {
        const char* wat;
        bool resultaat;
        size_t feiten;
        bool (*doe)(TTaxData&);
    };
    // Force turns a zero or an empty yes/no into a fact, but does not overrule a false condition,
    // a marker value or a tuple element.
    const Geval gevallen[] = {
        {"0 zonder Force", true, 0, [](TTaxData& t) { return t.WriteInt(true, BurgBedragInstant, 0, false); }},
        {"0 met Force", true, 1, [](TTaxData& t) { return t.WriteInt(true, BurgBedragInstant, 0, true); }},
        {"Cond onwaar", true, 0, [](TTaxData& t) { return t.WriteInt(false, BurgBedragInstant, 5, true); }},
        {"JN hoofdletter", false, 0, [](TTaxData& t) { return t.WriteJN("J", true, BurgTaxateur, false); }},
        {"JN leeg", true, 0, [](TTaxData& t) { return t.WriteJN("", true, BurgTaxateur, false); }},
        {"JN leeg met Force", true, 1, [](TTaxData& t) { return t.WriteJN("", true, BurgTaxateur, true); }},
        {"JN n", true, 1, [](TTaxData& t) { return t.WriteJN("n", true, BurgTaxateur, false); }},
        {"tekstmarker met Force", true, 0,
         [](TTaxData& t) { return t.WriteText(XbrlTekstMarker, true, BurgPlaats, true); }},
        {"janeemarker", true, 0, [](TTaxData& t) { return t.WriteJN(XbrlJaNeeMarker, true, BurgTaxateur, true); }},
        {"datummarker", true, 0, [](TTaxData& t) { return t.WriteDate("1700-01-01", true, BurgDatum); }},
        {"getalmarker", true, 0,
         [](TTaxData& t) { return t.WriteInt(true, BurgBedragInstant, XbrlGetalMarker, true); }},
        {"percentagemarker", true, 0,
         [](TTaxData& t) { return t.WritePerc(true, BurgDecimaal, XbrlGetalMarker, true); }},
        {"lege datum", true, 0, [](TTaxData& t) { return t.WriteDate("", true, BurgDatum); }},
        {"tuple als feit", false, 0, [](TTaxData& t) { return t.WriteText("x", true, BurgWoonWerk, true); }},
    };
    // A new set and builder for each case, so that no fact of one case counts in the next.
    for (const auto& g : gevallen) {
        TBurg_Custom t;
        t.Bind(nullptr, 'A');
        TXBuilderCust b;
        b.RegisterTaxData(t, "", -1);
        EXPECT_EQ(g.doe(t), g.resultaat) << g.wat;
        // Counted without cleaning, so a forced fact with an empty value still counts as one.
        EXPECT_EQ(t.Root->Kinderen.size(), g.feiten) << g.wat;
    }
}

// A marker value writes no fact but records the element's name in Markers, with or without Force,
// and the writer returns true. The refused yes/no value leaves a message and no marker, so the
// list holds just two names, in the order written.
TEST_F(BurgCustomTest, MeldingenEnMarkers) {
    EXPECT_FALSE(decl.WriteJN("J", true, BurgTaxateur, false));
    EXPECT_TRUE(heeftMeldingBurgTest(bouwer, 1, "TXbrlBase.WriteJN met waarde = [J]"));
    EXPECT_TRUE(decl.WriteText(XbrlTekstMarker, true, BurgPlaats, true));
    EXPECT_TRUE(decl.WriteInt(true, BurgBedragInstant, XbrlGetalMarker, false));
    EXPECT_EQ(bouwer.Markers, (std::vector<AnsiString>{naamBurgTest(BurgPlaats), naamBurgTest(BurgBedragInstant)}));
}

TEST_F(BurgCustomTest, PullFouten) {
    EXPECT_FALSE(decl.Pull(BurgWoonWerk));
    EXPECT_TRUE(heeftMeldingBurgTest(bouwer, 1, "Pull met lege ActiveTreeNode."));
    // Element 0 is accepted even though no tuple is open, where a real element was refused just
    // above.
    EXPECT_TRUE(decl.Pull(0));
    EXPECT_TRUE(decl.Push(BurgWoonWerk, ""));
    // Needs the Push before it: with nothing open the other message would come. The message names
    // the open tuple first and then the one that was asked for.
    EXPECT_FALSE(decl.Pull(BurgAgrarisch));
    EXPECT_TRUE(heeftMeldingBurgTest(bouwer, 1,
                                     "Pull van Name=bd-t:CommutingExpensesTaxDeductionSpecification door "
                                     "Name=bd-t:AgriculturalActivitiesSpecification"));
}

// A lower level is more severe. A text is added again only when it is more severe than what is
// already there, and the earlier message stays: level 1 twice gives one, level 0 then makes two,
// and another level 1 changes nothing.
TEST_F(BurgCustomTest, MeldingNietTweemaal) {
    const auto aantal = [this](const char* tekst) {
        int n = 0;
        for (const auto& m : bouwer.Meldingen) n += m.Tekst == tekst;
        return n;
    };
    decl.AddMessage(1, "x");
    decl.AddMessage(1, "x");
    EXPECT_EQ(aantal("x"), 1);
    decl.AddMessage(0, "x");  // more severe than the one there
    EXPECT_EQ(aantal("x"), 2);
    decl.AddMessage(1, "x");
    EXPECT_EQ(aantal("x"), 2);
}

// A company, 'E', is a party of its own (3) but carries the declarant's number, as the company
// context in OndernemingHeeftVolgnummerInNaamEnGetypeerdLid shows. Kind 'K' does have a party, 5,
// but asking for its number throws.
TEST(BurgCustomParams, PartijEnNummerPerCube) {
    TXParams p(2);
    p.DeclarantNummer = "1";
    p.PartnerNummer = "2";
    EXPECT_EQ(p.GiveFinum('A'), "1");
    EXPECT_EQ(p.GiveFinum('E'), "1");
    EXPECT_EQ(p.GiveFinum('w'), "1");
    EXPECT_EQ(p.GiveFinum('C'), "2");
    EXPECT_EQ(p.GiveFinum('v'), "2");
    EXPECT_EQ(p.GiveParty('A'), 1);
    EXPECT_EQ(p.GiveParty('C'), 2);
    EXPECT_EQ(p.GiveParty('E'), 3);
    EXPECT_EQ(p.GiveParty('I'), 4);
    EXPECT_EQ(p.GiveParty('K'), 5);
    // FAIL ends the test when nothing is thrown. Catching the exception by hand allows the exact
    // message to be compared, not just its type.
    try {
        p.GiveFinum('K');
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_STREQ(e.what(), "TXParams.GiveFinum: Niet voor Dochters");
    }
    try {
        p.GiveParty('Z');
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_STREQ(e.what(), "TXParams.GiveParty: Soort onbekend = Z");
    }
}

}  // namespace
