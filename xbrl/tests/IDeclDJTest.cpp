// The declarant's tuple set: the failure rule of its fill, the message type, the consultant, the residence
// and partner answers, the box-1 groups and the specification row writers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "calculation/Dienstnamen.h"
#include "calculation/KopRecords.h"
#include "calculation/LeningRegel.h"
#include "calculation/StudieRegel.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "calculation/tests/MigratieAangiften.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"
#include "xbrl/IDeclDJ.h"
#include "xbrl/XBuilder2021.h"
#include "xbrl/XbrlBase.h"
#include "xbrl/XbrlDefs_Burg.h"
#include "xbrl/tests/XbrlFixtures.h"
#include "xbrl/tests/XbrlProefParams.h"

namespace {

namespace X = XbrlEl;

// The facts of a tree in write order: "Name=value", "Name[VJ]=value" for the previous year, "<Tuple" and
// ">" around a tuple's members.
void feitenIDeclTest(const TXTree& n, std::vector<std::string>& uit) {
    // The walk goes depth first in the order of Kinderen, so the list keeps the order in which the
    // facts were written. The node passed in gets no line of its own; only what hangs under it is
    // listed. A call on the root of a tree therefore starts with the first child.
    for (const auto& k : n.Kinderen) {
        // The prefix decides the kind of node: rfind from position 0 can only match at the start,
        // so "bd-t:" there marks a tuple and anything else counts as a fact. After that the prefix
        // is cut up to and including the first colon, so "bd-i:TelephoneNumber" becomes
        // "TelephoneNumber".
        std::string naam = XbrlNaam(k->Element);
        const bool tuple = naam.rfind("bd-t:", 0) == 0;
        naam = naam.substr(naam.find(':') + 1);
        // A tuple without members still gives two lines, "<Name" and ">". That is how the tests
        // tell a tuple that was opened and left empty from one that was not written at all. The
        // closing line has no name, so which tuple it ends follows from the nesting.
        if (tuple) {
            uit.push_back("<" + naam);
            feitenIDeclTest(*k, uit);
            uit.push_back(">");
        } else {
            // The marks go between the name and the value, the year first and the currency after
            // it. An amount of 2000 in Swiss francs reads "Name{CHF}=2000", one of the previous
            // year "Name[VJ]=200", and a plain fact has neither mark.
            uit.push_back(naam + (k->VorigJaar ? "[VJ]" : "") + (k->Valuta.empty() ? "" : "{" + k->Valuta + "}") + "=" +
                          k->Value);
        }
    }
}

// A test sets up a return in the program's global tables, calls Maak for one person, fills the set
// or writes single rows with it, and compares the facts read back from the tree. Because the
// return lives in globals, the fixture has to bring the office data and the situation answers to a
// known state around each test. The builder, the line list and the set are kept as members, so
// that helpers can look at the latest message without being handed it.
class IDeclDJTest : public xbrlfixtures::XbrlFixture {
protected:
    // The base fixture runs first, so that what is set here holds when the test body begins. The
    // office record is copied before it is blanked, since it is a global whose contents have to
    // come back afterwards.
    void SetUp() override {
        XbrlFixture::SetUp();
        bewaardKantoor = Kantoorgegevens;
        Kantoorgegevens = TKantoorgegevens{};
        WisSituatie();
    }
    // The steps of SetUp are undone here, with the base fixture last. The office record gets back
    // the value it had before the test. The situation answers are not restored but emptied again,
    // so a later test finds them blank and not as some earlier one left them.
    void TearDown() override {
        Kantoorgegevens = bewaardKantoor;
        WisSituatie();
        XbrlFixture::TearDown();
    }
    // The answers of the situation questions and the flags they set, as a new return has them; the form's
    // parts too, which a test of another suite may leave set.
    static void WisSituatie() {
        // The levels of this table are the calculation variant, the person and the part of the
        // form. The variants have to be emptied together: a test that puts BerekeningsVariant at 1
        // or 2 sets its parts under that first index, and clearing variant 0 alone would leave
        // those standing.
        for (auto& v : BiljetOnderdelen)
            for (auto& e : v) e.fill(false);
        SituatieNummer = 0;
        PeriodeAntwoord.clear();
        SamenwoonAntwoord.clear();
        Kwalificeert = {false, false};
        BeideCode12077 = false;
        ZelfdeNLDPeriode = false;
        Emigratie = false;
    }

    // A builder of person p's message holding only the declarant set.
    TIDeclDJ& Maak(int p) {
        // Each call replaces the parameters, the builder and the set. References from an earlier
        // call and the messages gathered by the earlier builder are no use after it, so a test
        // reads the results of one message before it makes the next.
        params = XbrlProefParams();
        bouwer = std::make_unique<TZelXBuilder>(static_cast<std::uint8_t>(p), TXbrlInstellingen{});
        // The builder receives the list for the document here and Build takes no argument later
        // on, yet the finished lines end up in regels. The list therefore has to stay alive for as
        // long as the builder is used.
        bouwer->Start(regels, params);
        auto s = std::make_unique<TIDeclDJ>();
        // The raw pointer has to be taken before the move, because the unique_ptr is empty once
        // AddTuple has been given it. From then on the builder side holds the set and this member
        // only looks at it.
        set = s.get();
        bouwer->AddTuple(std::move(s), "", -1);
        return *set;
    }
    // The tree is read anew at each call. A test that goes on writing with the same set, for
    // instance a single row after a whole Fill, sees the added facts in the next call.
    std::vector<std::string> Feiten() const {
        std::vector<std::string> r;
        feitenIDeclTest(*set->TaxData()->Root, r);
        return r;
    }
    // The facts whose names are among Namen, in write order.
    std::vector<std::string> Alleen(const std::vector<std::string>& Namen) const {
        // Matching on the name with "=" or "[VJ]=" behind it keeps a name from catching a longer
        // one: "GiftsBalanceDeductibleTotal" does not pick up
        // "GiftsBalanceDeductibleTotalPartyFilingTaxReturn". Tuple lines, which begin with "<",
        // and facts with a currency mark are not found this way. The result follows the order of
        // the message and not that of Namen, so the expected lists in the tests also check the
        // write order.
        std::vector<std::string> r;
        for (const std::string& f : Feiten())
            for (const std::string& n : Namen)
                if (f.rfind(n + "=", 0) == 0 || f.rfind(n + "[VJ]=", 0) == 0) r.push_back(f);
        return r;
    }
    // The facts among Namen that the filer's and the partner's message carry for the return Bouw builds.
    void BeideBerichten(const char* Naam, void (*Bouw)(), const std::vector<std::string>& Namen,
                        const std::vector<std::string>& Aangever, const std::vector<std::string>& Partner) {
        // The return is built once and both messages are taken from it, so they are judged on the
        // same computed figures. An ASSERT that fails here leaves only this helper; a loop in the
        // calling test goes on with its next case, which is why each check prints Naam.
        Bouw();
        ASSERT_TRUE(Maak(0).Fill()) << Naam;
        EXPECT_EQ(Alleen(Namen), Aangever) << Naam;
        ASSERT_TRUE(Maak(1).Fill()) << Naam;
        EXPECT_EQ(Alleen(Namen), Partner) << Naam;
    }
    // Only the messages of the latest builder are counted, and only those of exactly this level
    // whose text contains Deel. Passing a part of the text lets a test leave out the element label
    // that stands before it.
    int Meldingen(int Level, const std::string& Deel) const {
        int n = 0;
        for (const auto& m : bouwer->Meldingen)
            if (m.Level == Level && m.Tekst.find(Deel) != std::string::npos) ++n;
        return n;
    }
    // Fills row 1 of the specification table and nothing else. Rows and columns count from 1, and
    // each pair gives a column and its amount: {3, 250} puts 250 in Bedrag[3]. Since the row is
    // reset first, the columns that are not named keep their default, so a test states just the
    // columns that matter to it.
    static void Rij(const char* T1, std::initializer_list<std::pair<int, Int32>> Bedragen) {
        WisSpecificaties();
        SpecAantal = 1;
        TSpecificatie& r = Specificatietabel[1];
        r = TSpecificatie{};
        r.Tekst[1] = T1;
        for (const auto& [k, b] : Bedragen) r.Bedrag[static_cast<std::size_t>(k)] = b;
    }

    TKantoorgegevens bewaardKantoor;
    // The 2 is only there to construct the member. Maak assigns the test parameters over it before
    // a builder gets to see them.
    TXParams params{2};
    // Declared before the builder, so that it is destroyed after it: members go in reverse order
    // of declaration, and the builder was handed this list in Start.
    rt::StringList regels;
    std::unique_ptr<TZelXBuilder> bouwer;
    // Stays null until the first Maak, so Feiten, Alleen and BeideBerichten's checks have
    // something to read only after a call of it.
    TIDeclDJ* set = nullptr;
};

// ---- The failure rule

TEST_F(IDeclDJTest, EersteMislukteSchrijfactieBeeindigtDeVulling) {
    // A person who files a C form, so that the answers for foreign taxpayers are asked for, with
    // one answer that cannot be written. The tests below follow that single failure through the
    // return value, the state flags, the facts and the messages.
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    IsBuitenlands[0] = IsCBiljet[0] = true;
    PersoonsCode(0, 12081) = "x";  // no j/n answer: its writer fails
    // A C form's threshold income, his Dutch one as his world one (whether he qualifies or not): would be the
    // first box-1 fact.
    T(0, 0, 422) = T(0, 0, 420) = 5000;
    TIDeclDJ& s = Maak(0);
    EXPECT_FALSE(s.Fill());
    EXPECT_TRUE(s.Staat.Mislukt);
    EXPECT_FALSE(s.Staat.Afgesloten);
    const std::vector<std::string> f = Feiten();
    // back() on an empty vector is undefined behaviour, so the test stops here if nothing at all
    // was written.
    ASSERT_FALSE(f.empty());
    // What was written before the failing answer stays in the tree. The last fact is the one just
    // before the answer to code 12081, and nothing of the later groups follows.
    EXPECT_EQ(f.back(), "ForeignerPartTaxYearSocialInsuranceContributionsPayableExists=true");
    EXPECT_EQ(Alleen({"IncomeThresholdTaxpayer"}), std::vector<std::string>{});
    // The message gives the refused value between brackets, here [x], and has level 1. A count of
    // exactly one also shows that the writes skipped after the failure do not report again.
    EXPECT_EQ(Meldingen(1, "WriteJN met waarde = [x]"), 1);
    // A new set meets the same answer and fails in the same way. Because || stops at the first
    // true operand, Build is called only after Fill has returned false, and the check then asks
    // that Build refuses too.
    EXPECT_FALSE(Maak(0).Fill() || bouwer->Build());  // the message is not built

    // The same return with a proper answer runs to the closing Pull.
    PersoonsCode(0, 12081) = "n";
    // Only the answer has changed; the amounts are those of the first run. That the threshold
    // income now appears shows that it was absent above because of the failure and not because of
    // the figures.
    TIDeclDJ& t = Maak(0);
    EXPECT_TRUE(t.Fill());
    EXPECT_TRUE(t.Staat.Afgesloten);
    EXPECT_EQ(Alleen({"IncomeThresholdTaxpayer"}), std::vector<std::string>{"IncomeThresholdTaxpayer=5000"});
}

// The writer is given the set and a bool of its caller. The first write that fails sets that bool,
// and from then on each call returns false without touching the tree. Push is held back as well,
// so no tuple is opened after a failure that nobody would fill or close. The final comparison
// covers the whole tree and finds only the fact written before the failure.
TEST_F(IDeclDJTest, NaEenFoutSchrijftDeWachtNietsMeer) {
    TIDeclDJ& s = Maak(0);
    bool mislukt = false;
    TAangeverSchrijver w(s, mislukt);
    EXPECT_TRUE(w.Tekst(X::TaxReturnMessageType, "62"));
    EXPECT_FALSE(w.JN(X::MarriedEntireTaxYear, "J"));  // a code is "j" only in lower case
    EXPECT_TRUE(mislukt);
    EXPECT_FALSE(w.Tekst(X::Surname, "Jansen"));
    EXPECT_FALSE(w.Bedrag(X::OverallIncome, 100));
    EXPECT_FALSE(w.Push(X::PresentWorkSpecification));
    EXPECT_EQ(Feiten(), std::vector<std::string>{"TaxReturnMessageType=62"});
}

// ---- Message type

TEST_F(IDeclDJTest, BerichtSoortNaarBiljetEnWinst) {
    // In each case biljet goes into item 674 and winst into part 13 of the form; soort is the
    // message type that the pair must give.
    struct Geval {
        Int32 biljet;
        bool winst;
        const char* soort;
    };
    // The profit flag changes the type for the forms 5, 6 and 7 only: 62 becomes 64, 52 becomes 53
    // and 63 becomes 66. For the forms 3 and 4 both rows carry the same type, which shows that the
    // flag is ignored there.
    const Geval gevallen[] = {{3, false, "62"}, {3, true, "62"}, {4, false, "64"}, {4, true, "64"},
                              {5, false, "62"}, {5, true, "64"}, {6, false, "52"}, {6, true, "53"},
                              {7, false, "63"}, {7, true, "66"}};
    // BerichtSoort reads the item and the flag each time it is called, so one set serves the whole
    // table and no Fill is needed.
    TIDeclDJ& s = Maak(0);
    for (const Geval& g : gevallen) {
        T(0, 0, 674) = g.biljet;
        BiljetOnderdelen[0][0][13] = g.winst;
        EXPECT_EQ(s.BerichtSoort(), g.soort) << g.biljet << " " << g.winst;
        // The check before sending knows every type the builder writes.
        EXPECT_NE(std::find(XbrlBerichtSoorten.begin(), XbrlBerichtSoorten.end(), s.BerichtSoort()), XbrlBerichtSoorten.end());
    }
}

// ---- Consultant

TEST_F(IDeclDJTest, AdviseurNaamTelefoonEnBecon) {
    // The names stand in the order in which the message carries them. A fact that a case does not
    // expect is checked as well, because Alleen would return it and the lists would differ.
    const std::vector<std::string> namen = {"TaxConsultantInitials", "TaxConsultantPrefix", "TaxConsultantSurname",
                                            "TaxConsultantTelephoneNumber", "TaxConsultantNumber",
                                            "IntermediaryTaxConsultantNumber"};
    struct Geval {
        const char* voorletters;
        const char* achternaam;
        const char* kantoor;
        const char* contact;
        std::vector<std::string> verwacht;
    };
    // The name goes out only with both initials and a surname: the first case lacks the surname,
    // the third has "Bakker" but no initials, and neither writes initials, prefix or surname. The
    // initials are cut to ten characters, so "P.Q.R.S.T.U.V" becomes "P.Q.R.S.T.". The office
    // number is stripped to its digits before it is compared: "12-34-56" equals the contact's
    // 123456, and so no intermediary is written.
    const Geval gevallen[] = {
        // No surname: no name, but telephone and BECON.
        {"P.", "", "123456", "", {"TaxConsultantTelephoneNumber=0201234567", "TaxConsultantNumber=123456"}},
        // The office's number fails its check: the contact's.
        {"P.Q.R.S.T.U.V", "Bakker", "123457", "234564",
         {"TaxConsultantInitials=P.Q.R.S.T.", "TaxConsultantPrefix=van der", "TaxConsultantSurname=Bakker",
          "TaxConsultantTelephoneNumber=0201234567", "TaxConsultantNumber=234564"}},
        // Equal valid numbers: no intermediary.
        {"", "Bakker", "12-34-56", "123456", {"TaxConsultantTelephoneNumber=0201234567", "TaxConsultantNumber=123456"}},
        // Two valid numbers: the contact's is the intermediary.
        {"P.", "Bakker", "123456", "234564",
         {"TaxConsultantInitials=P.", "TaxConsultantPrefix=van der", "TaxConsultantSurname=Bakker",
          "TaxConsultantTelephoneNumber=0201234567", "TaxConsultantNumber=123456",
          "IntermediaryTaxConsultantNumber=234564"}},
    };
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    for (const Geval& g : gevallen) {
        Kantoorgegevens.VerzendVoorletters = g.voorletters;
        // The prefix and the telephone number are the same in each case. The prefix still appears
        // only where the name does, while the telephone number always goes out, without its dash.
        Kantoorgegevens.VerzendTussenvoegsels = "van der";
        Kantoorgegevens.VerzendAchternaam = g.achternaam;
        Kantoorgegevens.VerzendTelefoon = "020-1234567";
        Kantoorgegevens.KantoorBecon = g.kantoor;
        Kantoorgegevens.VerzendBecon = g.contact;
        ASSERT_TRUE(Maak(0).Fill());
        EXPECT_EQ(Alleen(namen), g.verwacht) << g.kantoor;
    }
}

// ---- The opening in write order

TEST_F(IDeclDJTest, OpeningInSchrijfvolgorde) {
    // The fields are typed untidily on purpose, so that the expected list shows how each is
    // cleaned: initials of fourteen characters are cut to ten ("J.K.L.M.N."), the prefix loses the
    // blanks around it, and the telephone number loses its dash and blanks. Dates are typed as
    // day, month and year and written the other way round: "01021970" becomes 1970-02-01.
    xbrlfixtures::XbrlPersoon(0, "J.K.L.M.N.O.P.", "Jansen", "01021970", "123456782");
    PersoonsTekst(0, 10115) = "  van  ";
    PersoonsCode(0, 12008) = "m";
    PersoonsTekst(0, 10117) = "06-12 34 56 78";
    PersoonsTekst(0, 10038) = "05052015";
    // Situation 4 makes the partner group write a single fact, LivingTogetherSpousesExists=false,
    // which keeps the expected list short.
    SituatieNummer = 4;
    T(0, 0, 674) = 3;
    TIDeclDJ& s = Maak(0);
    ASSERT_TRUE(s.Fill());
    // The whole tree is compared and not a selection of names, so one fact more or less, or two
    // facts in another order, fails the test. Code 12008 and the number 123456782 are filled but
    // give no fact in this set.
    const std::vector<std::string> verwacht = {
        "TaxReturnMessageType=62",    "SoftwareSupplierCode=ONBEKEND", "SoftwareVendorAccountNumber=00000000",
        "<ProfessionalAssociationForTaxServiceProvidersSpecification", ">",
        "DateOfBirth=1970-02-01",     "Initials=J.K.L.M.N.",           "Prefix=van",
        "Surname=Jansen",             "TelephoneNumber=0612345678",    "LivingTogetherSpousesExists=false",
        "YoungestChildDateOfBirth=2015-05-05"};
    EXPECT_EQ(Feiten(), verwacht);
    // The markers are no facts: the association tuple stays empty and is left out of the document.
    ASSERT_TRUE(bouwer->Build());
    // The lines are joined without line ends so that one search covers the whole document. The
    // first two searches look for names that must not occur, the last for a complete element with
    // its context, which also checks the form in which a fact is written out.
    std::string doc;
    for (int i = 0; i < regels.count(); ++i) doc += regels[i];
    EXPECT_EQ(doc.find("ProfessionalAssociation"), std::string::npos);
    EXPECT_EQ(doc.find("PrefilledTaxReturnIncomeUseWatermark"), std::string::npos);
    EXPECT_NE(doc.find("<bd-i:TelephoneNumber contextRef=\"IDecl\">0612345678</bd-i:TelephoneNumber>"),
              std::string::npos);
}

// ---- Residence abroad

TEST_F(IDeclDJTest, OnmogelijkeWoonlanddatumGeeftMeldingEnGeenFeit) {
    // A period is typed as two days of the tax year, "ddmm-ddmm", and the country of a row stands
    // eight text numbers before its period: 10151 goes with 10159 and 10153 with 10161. In
    // "0102-3102" the first half is a real day and the second is not.
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    IsBuitenlands[0] = IsCBiljet[0] = true;
    PersoonsTekst(0, 10151) = "DEU";
    PersoonsTekst(0, 10159) = "0102-3102";
    PersoonsTekst(0, 10153) = "BEL";  // the third row; the second is empty and gives no tuple
    PersoonsTekst(0, 10161) = "0103-3112";
    TIDeclDJ& s = Maak(0);
    ASSERT_TRUE(s.Fill());
    std::vector<std::string> f = Feiten();
    const auto begin = std::find(f.begin(), f.end(), "<ResidenceForeignCountrySpecification");
    ASSERT_NE(begin, f.end());
    // The two halves of a period are judged separately: the first tuple keeps its start date and
    // lacks only the end date. When both are written the end date goes before the start date, and
    // the country comes last.
    const std::vector<std::string> verwacht = {
        "<ResidenceForeignCountrySpecification", "CountryResidenceStartDate=2020-02-01",
        "ResidenceForeignCountryCountryCodeISO=DEU", ">",
        "<ResidenceForeignCountrySpecification", "CountryResidenceEndDate=2020-12-31",
        "CountryResidenceStartDate=2020-03-01", "ResidenceForeignCountryCountryCodeISO=BEL", ">"};
    EXPECT_EQ(std::vector<std::string>(begin, begin + static_cast<long>(verwacht.size())), verwacht);
    // Exactly one message for the whole return: neither the complete third row nor the empty
    // second one adds to it.
    ASSERT_EQ(bouwer->Meldingen.size(), 1u);
    EXPECT_EQ(bouwer->Meldingen[0].Level, 0);
    // The message shows the date as a person would type it, 31-02-2020, while the facts have the
    // year first.
    EXPECT_NE(bouwer->Meldingen[0].Tekst.find(" bevat ongeldige datum 31-02-2020"), std::string::npos);
    // The whole message is still built.
    EXPECT_TRUE(Maak(0).Fill() && bouwer->Build());
}

// A residence-country period that ends before it begins, as a return file may hold it (typing refuses it with
// "De tweede datum valt voor de eerste datum"), is never sent reversed: the row keeps its country without the
// dates, and the message names the period, the country and what is wrong, at the level that refuses sending.
// A period of one day is no reversed one.
TEST_F(IDeclDJTest, OmgekeerdeWoonlandperiodeGeeftMeldingEnGeenDatums) {
    // Both days of "0112-0102" exist, 1 December and 1 February, so the check on impossible days
    // lets them through. Only comparing the two dates with each other can show that the period is
    // reversed. The second row, "0503-0503", sits on the boundary: equal dates are in order and
    // are both written.
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    IsBuitenlands[0] = IsCBiljet[0] = true;
    PersoonsTekst(0, 10151) = "DEU";
    PersoonsTekst(0, 10159) = "0112-0102";
    PersoonsTekst(0, 10152) = "BEL";
    PersoonsTekst(0, 10160) = "0503-0503";
    TIDeclDJ& s = Maak(0);
    ASSERT_TRUE(s.Fill());
    std::vector<std::string> f = Feiten();
    const auto begin = std::find(f.begin(), f.end(), "<ResidenceForeignCountrySpecification");
    ASSERT_NE(begin, f.end());
    const std::vector<std::string> verwacht = {
        "<ResidenceForeignCountrySpecification", "ResidenceForeignCountryCountryCodeISO=DEU", ">",
        "<ResidenceForeignCountrySpecification", "CountryResidenceEndDate=2020-03-05",
        "CountryResidenceStartDate=2020-03-05", "ResidenceForeignCountryCountryCodeISO=BEL", ">"};
    EXPECT_EQ(std::vector<std::string>(begin, begin + static_cast<long>(verwacht.size())), verwacht);
    ASSERT_EQ(bouwer->Meldingen.size(), 1u);
    EXPECT_EQ(bouwer->Meldingen[0].Level, 0);
    // The text is compared in full, because it has to name the element, the period as typed and,
    // between brackets, the country of the row. With several rows the country is what tells the
    // user which of them is meant.
    EXPECT_EQ(bouwer->Meldingen[0].Tekst, "ResidenceForeignCountrySpecification bevat periode 01-12-2020 t/m "
                                          "01-02-2020 (DEU): de tweede datum valt voor de eerste datum");
    // The whole message is still built.
    EXPECT_TRUE(Maak(0).Fill() && bouwer->Build());
}

// The reversed period's message shows the country as every finding shows a typed text: without its control
// bytes (an escape kept from a file).
TEST_F(IDeclDJTest, OmgekeerdeWoonlandperiodeNoemtHetLandZonderStuurtekens) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    IsBuitenlands[0] = IsCBiljet[0] = true;
    // A hexadecimal escape runs on for as long as hexadecimal digits follow. The U is none, so the
    // text holds D, E, the byte 27 and U, and after cleaning the message reads (DEU).
    PersoonsTekst(0, 10151) = "DE\x1bU";
    PersoonsTekst(0, 10159) = "0112-0102";
    ASSERT_TRUE(Maak(0).Fill());
    ASSERT_EQ(bouwer->Meldingen.size(), 1u);
    EXPECT_EQ(bouwer->Meldingen[0].Tekst, "ResidenceForeignCountrySpecification bevat periode 01-12-2020 t/m "
                                          "01-02-2020 (DEU): de tweede datum valt voor de eerste datum");
}

// The same person is sent twice, first as an emigrant who does not qualify, then as an immigrant
// who does. The typed period for the tax credits stays the same in both runs, so the differences
// in the second list come from the fields that are changed in between.
TEST_F(IDeclDJTest, BuitenlandseBelastingplichtEnKwalificatie) {
    const std::vector<std::string> namen = {"EmigrationDate",
                                            "ImmigrationDate",
                                            "NationalityCode",
                                            "ForeignerPartTaxYearSocialInsuranceContributionsPayableExists",
                                            "ForeignerPartTaxYearTaxpayerExists",
                                            "QualifyingForeignTaxpayerResidentCountry",
                                            "QualifyingForeignTaxpayer",
                                            "ResidentCountryQualificationNonDiscrimination",
                                            "TaxCreditsTaxpayerPeriodEndDate",
                                            "TaxCreditsTaxpayerPeriodStartDate"};
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    IsBuitenlands[0] = IsMBiljet[0] = true;
    // Emigratie decides which element the one typed date 10155 goes to: EmigrationDate while it is
    // true, ImmigrationDate in the second run, where it is false.
    Emigratie = true;
    PersoonsTekst(0, 10155) = "31042020";  // no such day: a message, no date
    PersoonsTekst(0, 10156) = "NLD";
    PersoonsTekst(0, 10014) = "0101-3004";
    PersoonsCode(0, 12081) = "j";
    PersoonsCode(0, 12004) = "j";
    PersoonsCode(0, 12077) = "j";
    // The answer on the contributions is the reverse of this item: 1 gives
    // ForeignerPartTaxYearSocialInsuranceContributionsPayableExists=false, and 0 in the second run
    // gives true.
    T(0, 0, 682) = 1;
    ASSERT_TRUE(Maak(0).Fill());
    // No EmigrationDate is expected here, as 31 April does not exist, yet the rest of the group is
    // complete. The answer on non-discrimination is present because QualifyingForeignTaxpayer is
    // false; in the second run it disappears. The credits period "0101-3004" becomes two facts,
    // the end before the start.
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{
                                 "NationalityCode=NLD",
                                 "ForeignerPartTaxYearSocialInsuranceContributionsPayableExists=false",
                                 "ForeignerPartTaxYearTaxpayerExists=true",
                                 "QualifyingForeignTaxpayerResidentCountry=true", "QualifyingForeignTaxpayer=false",
                                 "ResidentCountryQualificationNonDiscrimination=true",
                                 "TaxCreditsTaxpayerPeriodEndDate=2020-04-30",
                                 "TaxCreditsTaxpayerPeriodStartDate=2020-01-01"}));
    EXPECT_EQ(Meldingen(0, " bevat ongeldige datum 31-04-2020"), 1);
    // Qualifying: no non-discrimination answer; an immigrant gets the immigration date.
    Kwalificeert[0] = true;
    Emigratie = false;
    PersoonsTekst(0, 10155) = "15032020";
    T(0, 0, 682) = 0;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen),
              (std::vector<std::string>{"ImmigrationDate=2020-03-15", "NationalityCode=NLD",
                                        "ForeignerPartTaxYearSocialInsuranceContributionsPayableExists=true",
                                        "ForeignerPartTaxYearTaxpayerExists=true",
                                        "QualifyingForeignTaxpayerResidentCountry=true", "QualifyingForeignTaxpayer=true",
                                        "TaxCreditsTaxpayerPeriodEndDate=2020-04-30",
                                        "TaxCreditsTaxpayerPeriodStartDate=2020-01-01"}));
}

// A typed date that is none, with an escape sequence in it (a file of the previous version), is named in the
// message without its control bytes: the emigration date of the person, and a parcel's withdrawal date of a
// specification row. No message holds a byte below 32.
TEST_F(IDeclDJTest, AnInvalidTypedDateIsNamedWithoutItsControlBytes) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    IsBuitenlands[0] = IsMBiljet[0] = true;
    Emigratie = true;
    // The eight characters are cut as a date is, two for the day, two for the month and four for
    // the year, which gives 15-03- followed by the escape byte and "[2J". Dropping the control
    // byte leaves 15-03-[2J, the text expected in the message.
    PersoonsTekst(0, 10155) = "1503\x1b[2J";  // eight characters: 15-03- and the sequence
    PersoonsTekst(0, 10156) = "NLD";
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Meldingen(0, XbrlLabel(X::EmigrationDate) + " bevat ongeldige datum 15-03-[2J"), 1);
    // The lambda holds the fixture and not a builder, so it looks at the messages of whichever
    // builder is current when it is called. It has to run before Maak puts a new builder in place.
    // The cast is needed because char can be signed: a letter above 127 would otherwise count as
    // negative and fail the comparison with 32.
    const auto ZonderStuurbytes = [this] {
        for (const auto& m : bouwer->Meldingen)
            for (char c : m.Tekst) EXPECT_GE(static_cast<unsigned char>(c), 32) << m.Tekst;
    };
    ZonderStuurbytes();
    TIDeclDJ& s = Maak(0);
    // The row is put in the table by hand and written directly with SchrijfRij, without a Fill.
    // The set is then empty apart from what this call adds.
    Rij("Heerhugowaard", {{1, 5000}, {2, 3000}});
    Specificatietabel[1].Tekst[4] = "0103\x1b[1m";  // eight characters as well
    ASSERT_TRUE(s.SchrijfRij(1, X::AgriculturalLandPrivateWithdrawalSpecification));
    EXPECT_EQ(Meldingen(0, XbrlLabel(X::AgriculturalLandPrivateWithdrawalSpecification_WithdrawalDate) +
                               " bevat ongeldige datum 01-03-[1m"),
              1);
    // The literal is split in two because the escape would otherwise take the 5 as a further
    // hexadecimal digit. The text has three characters, the byte 7 between 1 and 5, and is too
    // short to be cut into day, month and year. The message therefore shows it as typed, without
    // the control byte: 15.
    Specificatietabel[1].Tekst[4] = "1\x07" "5";  // no date of eight characters at all
    ASSERT_TRUE(s.SchrijfRij(1, X::AgriculturalLandPrivateWithdrawalSpecification));
    EXPECT_EQ(Meldingen(0, XbrlLabel(X::AgriculturalLandPrivateWithdrawalSpecification_WithdrawalDate) +
                               " bevat ongeldige datum 15"),
              1);
    ZonderStuurbytes();
}

// ---- Partner situation

TEST_F(IDeclDJTest, PartnersituatieTabel) {
    // The names cover the whole partner group, also those that a case must not write. An answer
    // that appears where it does not belong therefore fails the case just as an absent one does.
    const std::vector<std::string> namen = {"LivingTogetherSpousesExists",
                                            "BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination",
                                            "MarriedEntireTaxYear",
                                            "MarriedPartOfTaxYear",
                                            "MarriedPartOfTaxYearEntireYearIdenticalAddress",
                                            "MarriedForeignerPeriodPartOfYearStart",
                                            "MarriedForeignerPeriodPartOfYearEnd",
                                            "UnmarriedConstraintSatisfactionPartnerTaxPurposes",
                                            "UnmarriedConstraintEntireYearIdenticalAddress",
                                            "UnmarriedConstraintPartOfYearIdenticalAddress",
                                            "MigrationYearMarriedPeriod",
                                            "MigrationYearConstraintSatisfactionPartnerTaxPurposesPeriod",
                                            "MigrationYearSameAddressPeriod",
                                            "DomesticTaxationObligationSameEqualPeriod",
                                            "CohabitationPeriodTaxYearStart",
                                            "CohabitationPeriodTaxYearEnd",
                                            "RequestEntireYearPartnerTaxPurposes",
                                            "ApplicationDivorceDate"};
    // The kind of return of each person, kept apart from the flags of the program. In the loop
    // CBiljet and MBiljet each set their own flag and also IsBuitenlands; Binnenland sets none of
    // the three.
    enum Biljet { Binnenland, CBiljet, MBiljet };
    // One situation with the facts it must give. The field p is the filer and o the partner;
    // woonadres and voorwaarden are the letters answered on the situation page and go into
    // PeriodeAntwoord and SamenwoonAntwoord.
    struct Geval {
        const char* naam;
        Int32 situatie;
        Biljet p, o;
        bool code12077P;  // makes the situation code of P count and, with a partner, the foreign-period flag
        Int32 periode;    // Partnerperiode
        const char* woonadres;
        const char* voorwaarden;
        Int32 status;  // the fiscal partnership 0..3
        std::vector<std::string> verwacht;
    };
    // The answers form a chain in which a later one is written only if the earlier ones leave it
    // open. For two people living together unmarried, address "a" ends the chain with the entire
    // year true, "c" adds part of the year true, and "d" gives false for both. Outside the
    // migration year, status 1 and 3 add the period and the request, which is true for 3 only;
    // status 0 and 2 add neither. A filer with a C form and no counted situation code writes
    // nothing at all.
    const Geval gevallen[] = {
        {"alleen", 4, Binnenland, Binnenland, false, 0, "", "", 0, {"LivingTogetherSpousesExists=false"}},
        {"heel jaar gehuwd", 1, Binnenland, Binnenland, false, 2, "", "", 2,
         {"LivingTogetherSpousesExists=true", "MarriedEntireTaxYear=true"}},
        {"deel jaar gehuwd, a", 2, Binnenland, Binnenland, false, 2, "a", "", 2,
         {"LivingTogetherSpousesExists=true", "MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=true",
          "MarriedPartOfTaxYearEntireYearIdenticalAddress=true"}},
        {"deel jaar gehuwd, b", 2, Binnenland, Binnenland, false, 2, "b", "", 2,
         {"LivingTogetherSpousesExists=true", "MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=true",
          "MarriedPartOfTaxYearEntireYearIdenticalAddress=false"}},
        {"samen, geen voorwaarden", 3, Binnenland, Binnenland, false, 0, "a", "n", 0,
         {"LivingTogetherSpousesExists=true", "MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=false",
          "UnmarriedConstraintSatisfactionPartnerTaxPurposes=false"}},
        {"samen, heel jaar adres", 3, Binnenland, Binnenland, false, 2, "a", "j", 2,
         {"LivingTogetherSpousesExists=true", "MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=false",
          "UnmarriedConstraintSatisfactionPartnerTaxPurposes=true",
          "UnmarriedConstraintEntireYearIdenticalAddress=true"}},
        {"samen, deel jaar adres", 3, Binnenland, Binnenland, false, 2, "c", "j", 2,
         {"LivingTogetherSpousesExists=true", "MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=false",
          "UnmarriedConstraintSatisfactionPartnerTaxPurposes=true",
          "UnmarriedConstraintEntireYearIdenticalAddress=false",
          "UnmarriedConstraintPartOfYearIdenticalAddress=true"}},
        {"samen, adres d", 3, Binnenland, Binnenland, false, 2, "d", "j", 2,
         {"LivingTogetherSpousesExists=true", "MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=false",
          "UnmarriedConstraintSatisfactionPartnerTaxPurposes=true",
          "UnmarriedConstraintEntireYearIdenticalAddress=false",
          "UnmarriedConstraintPartOfYearIdenticalAddress=false"}},
        {"partner C zonder situatiecode", 1, Binnenland, CBiljet, false, 2, "", "", 2,
         {"LivingTogetherSpousesExists=false"}},
        {"zelf C zonder situatiecode", 1, CBiljet, Binnenland, false, 2, "", "", 2, {}},
        {"zelf C, geen partnerperiode", 1, CBiljet, Binnenland, true, 0, "", "", 0,
         {"LivingTogetherSpousesExists=true", "BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination=false"}},
        {"zelf C, buitenlandse periode", 1, CBiljet, Binnenland, true, 2, "", "", 2,
         {"LivingTogetherSpousesExists=true", "BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination=true",
          "MarriedEntireTaxYear=true"}},
        {"zelf C, buitenlandse periode, deel jaar gehuwd", 2, CBiljet, Binnenland, true, 1, "a", "", 1,
         {"LivingTogetherSpousesExists=true", "BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination=true",
          "MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=true",
          "MarriedPartOfTaxYearEntireYearIdenticalAddress=true", "MarriedForeignerPeriodPartOfYearStart=2020-07-01",
          "MarriedForeignerPeriodPartOfYearEnd=2020-12-31", "CohabitationPeriodTaxYearStart=2020-07-01",
          "CohabitationPeriodTaxYearEnd=2020-12-31", "RequestEntireYearPartnerTaxPurposes=false"}},
        {"M, migratiejaar", 3, MBiljet, Binnenland, false, 1, "", "j", 1,
         {"LivingTogetherSpousesExists=true", "BothQualifiedForeignTaxpayerOrQualificationNonDiscrimination=false",
          "MigrationYearMarriedPeriod=false", "MigrationYearConstraintSatisfactionPartnerTaxPurposesPeriod=true",
          "MigrationYearSameAddressPeriod=true", "DomesticTaxationObligationSameEqualPeriod=true"}},
        {"deel jaar, op verzoek heel jaar", 2, Binnenland, Binnenland, false, 1, "b", "", 3,
         {"LivingTogetherSpousesExists=true", "MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=true",
          "MarriedPartOfTaxYearEntireYearIdenticalAddress=false", "CohabitationPeriodTaxYearStart=2020-07-01",
          "CohabitationPeriodTaxYearEnd=2020-12-31", "RequestEntireYearPartnerTaxPurposes=true"}},
        {"deel jaar, geen verzoek", 2, Binnenland, Binnenland, false, 1, "b", "", 1,
         {"LivingTogetherSpousesExists=true", "MarriedEntireTaxYear=false", "MarriedPartOfTaxYear=true",
          "MarriedPartOfTaxYearEntireYearIdenticalAddress=false", "CohabitationPeriodTaxYearStart=2020-07-01",
          "CohabitationPeriodTaxYearEnd=2020-12-31", "RequestEntireYearPartnerTaxPurposes=false"}},
    };
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    xbrlfixtures::XbrlPersoon(1, "A.", xbrlfixtures::Celik, "01011972", "111222333");
    // The only period typed in this test. It is therefore the source of both pairs of dates in the
    // table, those of the marriage in the foreign case and those of the cohabitation: 2020-07-01
    // up to 2020-12-31.
    PersoonsTekst(0, 10016) = "0107-3112";
    // These three answers and the flag for one Dutch period stay the same throughout, but only the
    // migration case writes them. There the "n" comes out as MigrationYearMarriedPeriod=false and
    // the other two as true. In the remaining cases they show that an answer which is filled but
    // not asked for stays out of the message.
    PersoonsCode(0, 12001) = "n";
    PersoonsCode(0, 12002) = "j";
    PersoonsCode(0, 12003) = "j";
    ZelfdeNLDPeriode = true;
    for (const Geval& g : gevallen) {
        // The outcome of the recalculation, the partner period and the partnership status, is set
        // by hand here, so each case checks the writing alone. All fields that differ between
        // cases are assigned in each round; otherwise a case would depend on the one before it.
        SituatieNummer = g.situatie;
        PeriodeAntwoord = g.woonadres;
        SamenwoonAntwoord = g.voorwaarden;
        PartnerAanwezig = g.periode;
        PartnerStatus = g.status;
        // These lists have three places. The first two are the filer and the partner, and the
        // third is kept false in all three lists.
        IsBuitenlands = {g.p != Binnenland, g.o != Binnenland, false};
        IsCBiljet = {g.p == CBiljet, g.o == CBiljet, false};
        IsMBiljet = {g.p == MBiljet, g.o == MBiljet, false};
        PersoonsCode(0, 12077) = g.code12077P ? "j" : "n";
        ASSERT_TRUE(Maak(0).Fill()) << g.naam;
        EXPECT_EQ(Alleen(namen), g.verwacht) << g.naam;
    }
}

// The message of migrants computed over the Dutch period, entered as the program enters them: the deductions
// and box-1 income are those the screen shows (worked by hand in calculation/tests/MigratieAftrekTest.cpp),
// and a couple who confirmed one Dutch period say so. The emigrant: gift 1.000, threshold 1 % of 30.000,
// deduction 700, box 1 29.300. The emigrant who also earned 12.000 in the foreign period: the deduction stays
// 700 (threshold on the Dutch period's 30.000), box 1 over the year 30.000 + 12.000 - 700 = 41.300.
TEST_F(IDeclDJTest, MigrantsOverTheDutchPeriod) {
    // The last name is in the list to show that it does not appear: neither expected list holds
    // it, as a single migrant has no partner with whom to share a Dutch period.
    const std::vector<std::string> namen = {"PersonAttachedDeduction",
                                            "SettledAmountPersonAttachedDeductionBox1",
                                            "IncomeAfterPersonAttachedDeductionBox1",
                                            "GiftsBalanceDeductibleTotalPartyFilingTaxReturn",
                                            "GiftsBalanceDeductibleTotal",
                                            "DomesticTaxationObligationSameEqualPeriod"};
    // Builds the five expected facts from two figures. The deduction comes back four times, as the
    // total, as the part settled in box 1 and twice as gifts, because the gift is the only
    // deduction in these returns.
    const auto feiten = [](Int32 inkomen, Int32 aftrek) {
        return std::vector<std::string>{"PersonAttachedDeduction=" + std::to_string(aftrek),
                                        "SettledAmountPersonAttachedDeductionBox1=" + std::to_string(aftrek),
                                        "IncomeAfterPersonAttachedDeductionBox1=" + std::to_string(inkomen),
                                        "GiftsBalanceDeductibleTotalPartyFilingTaxReturn=" + std::to_string(aftrek),
                                        "GiftsBalanceDeductibleTotal=" + std::to_string(aftrek)};
    };
    migratieaangiften::BouwEmigrantMetGift();
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), feiten(29300, 700));

    migratieaangiften::BouwEmigrantMetGiftEnBuitenlandsLoon();
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), feiten(41300, 700));
}

// The messages of a couple who both left on one day and confirmed one Dutch period, computed together over it
// as fiscal partners (worked by hand in calculation/tests/MigratieAftrekTest.cpp), wages 45.000 and 25.000:
// each says so, and carries the pair's gifts and care costs as the return divides them, each against the
// pair's threshold income of 70.000 and all the filer's as no part is moved to the partner; the partner's
// message, without a deduction of her own, carries only her box-1 income of 25.000.
//  - gifts 1.000 and 400: threshold 700, deductible 700, box 1 45.000 - 700 = 44.300 (each alone: 550 and 150);
//  - a gift of 1.000 by the filer only: threshold 700, deductible 300, box 1 44.700 (alone: 550);
//  - a doctor's bill of 3.000 of the filer only: threshold 689 + 1.623 = 2.312, deductible 688, box 1 44.312
//    (alone: 2.125).
TEST_F(IDeclDJTest, ACoupleOverOneDutchPeriodSendsThePairsDeductions) {
    // The names include the health costs and the gifts together, though a case has only one of the
    // two. In this way a case with gifts also checks that no health facts are sent, and the other
    // way round.
    const std::vector<std::string> namen = {"DomesticTaxationObligationSameEqualPeriod",
                                            "PersonAttachedDeduction",
                                            "IncomeAfterPersonAttachedDeductionBox1",
                                            "ExtraordinaryExpenditureHealthDeductibleTotalAmount",
                                            "ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart",
                                            "GiftsBalanceDeductibleTotalPartyFilingTaxReturn",
                                            "GiftsBalanceDeductibleTotal"};
    // One list for the partner serves the three cases. There is no PersonAttachedDeduction=0 in
    // it: a deduction of nothing is left out of the message and not sent as zero.
    const std::vector<std::string> partner = {"DomesticTaxationObligationSameEqualPeriod=true",
                                              "IncomeAfterPersonAttachedDeductionBox1=25000"};
    // Bouw is a plain function pointer, so that each case can name the function that enters and
    // computes its return. BeideBerichten calls it once per case, just before the two messages are
    // made.
    const struct {
        const char* Naam;
        void (*Bouw)();
        std::vector<std::string> Aangever;
    } gevallen[] = {
        {"gifts of both",
         migratieaangiften::BouwEchtpaarBeideGeemigreerd,
         {"DomesticTaxationObligationSameEqualPeriod=true", "PersonAttachedDeduction=700",
          "IncomeAfterPersonAttachedDeductionBox1=44300", "GiftsBalanceDeductibleTotalPartyFilingTaxReturn=700",
          "GiftsBalanceDeductibleTotal=700"}},
        {"a gift of the filer",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdGiftAangever,
         {"DomesticTaxationObligationSameEqualPeriod=true", "PersonAttachedDeduction=300",
          "IncomeAfterPersonAttachedDeductionBox1=44700", "GiftsBalanceDeductibleTotalPartyFilingTaxReturn=300",
          "GiftsBalanceDeductibleTotal=300"}},
        {"care costs of the filer",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdZorgAangever,
         {"DomesticTaxationObligationSameEqualPeriod=true", "PersonAttachedDeduction=688",
          "IncomeAfterPersonAttachedDeductionBox1=44312", "ExtraordinaryExpenditureHealthDeductibleTotalAmount=688",
          "ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart=688"}},
    };
    for (const auto& g : gevallen) BeideBerichten(g.Naam, g.Bouw, namen, g.Aangever, partner);
}

// The messages of a couple who both left on one day and confirmed one Dutch period, computed together over it
// (worked by hand in calculation/tests/MigratieAftrekTest.cpp), wages 45.000 and 25.000: each person's message
// carries his own part of a personal deduction, as the split page divides the pair's, beside the pair's total,
// as a resident couple's do.
//  - weekend stays of a disabled child driven by both, the filer 2.500 km x 0,19 = 475 and the partner 1.000 km x
//    0,19 = 190, and study costs of the partner 3.000 - 250 = 2.750: the pair's weekend costs are 665 and its
//    study costs 2.750; nothing moved to the partner, all the filer's: box 1 45.000 - 3.415 = 41.585 and 25.000;
//  - the same with the partner's own moved to her on the split page (190 and 2.750): box 1 45.000 - 475 = 44.525
//    and 25.000 - 190 - 2.750 = 22.060;
//  - a periodic gift of 1.200 by the filer, an ordinary gift of 400 (under the pair's threshold of 700) and alimony
//    of 3.000 by the partner, the alimony moved to her on the split page: the gifts 1.200, all the filer's; the
//    alimony hers; box 1 43.800 and 22.000.
TEST_F(IDeclDJTest, ACoupleOverOneDutchPeriodSendsThePairsTotalBesideEachPart) {
    // For each deduction the list has the person's own part and the total of the pair, since the
    // two differ as soon as the split page divides them.
    const std::vector<std::string> namen = {"PersonAttachedDeduction",
                                            "IncomeAfterPersonAttachedDeductionBox1",
                                            "MaintenanceObligationsPeriodicPaymentsPartyFilingTaxReturnPart",
                                            "MaintenanceObligationsPeriodicPaymentsTotal",
                                            "WeekendExpensesDisabledPersonsDeductibleTotalAmount",
                                            "WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount",
                                            "TrainingExpensesDeductionPartyFilingTaxReturnPart",
                                            "TrainingExpensesTaxReturnDeductionTotal",
                                            "GiftsBalanceDeductibleTotalPartyFilingTaxReturn",
                                            "GiftsBalanceDeductibleTotal"};
    // A total goes only with a part of one's own. After the division both messages have the
    // weekend total of 665, beside 475 and 190. The study costs were moved to the partner
    // altogether, so the filer's message has neither a part nor the total of 2750. The parts add
    // up to the person's deduction: 190 + 2750 = 2940 for the partner.
    const struct {
        const char* Naam;
        void (*Bouw)();
        std::vector<std::string> Aangever, Partner;
    } gevallen[] = {
        {"weekend and study costs",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdMetWeekendkosten,
         {"PersonAttachedDeduction=3415", "IncomeAfterPersonAttachedDeductionBox1=41585",
          "WeekendExpensesDisabledPersonsDeductibleTotalAmount=665",
          "WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount=665",
          "TrainingExpensesDeductionPartyFilingTaxReturnPart=2750", "TrainingExpensesTaxReturnDeductionTotal=2750"},
         {"IncomeAfterPersonAttachedDeductionBox1=25000"}},
        {"weekend and study costs divided",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdMetWeekendkostenVerdeeld,
         {"PersonAttachedDeduction=475", "IncomeAfterPersonAttachedDeductionBox1=44525",
          "WeekendExpensesDisabledPersonsDeductibleTotalAmount=665",
          "WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount=475"},
         {"PersonAttachedDeduction=2940", "IncomeAfterPersonAttachedDeductionBox1=22060",
          "WeekendExpensesDisabledPersonsDeductibleTotalAmount=665",
          "WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount=190",
          "TrainingExpensesDeductionPartyFilingTaxReturnPart=2750", "TrainingExpensesTaxReturnDeductionTotal=2750"}},
        {"gifts and alimony divided",
         migratieaangiften::BouwEchtpaarBeideGeemigreerdMetGiftenEnAlimentatieVerdeeld,
         {"PersonAttachedDeduction=1200", "IncomeAfterPersonAttachedDeductionBox1=43800",
          "GiftsBalanceDeductibleTotalPartyFilingTaxReturn=1200", "GiftsBalanceDeductibleTotal=1200"},
         {"PersonAttachedDeduction=3000", "IncomeAfterPersonAttachedDeductionBox1=22000",
          "MaintenanceObligationsPeriodicPaymentsPartyFilingTaxReturnPart=3000",
          "MaintenanceObligationsPeriodicPaymentsTotal=3000"}},
    };
    for (const auto& g : gevallen) BeideBerichten(g.Naam, g.Bouw, namen, g.Aangever, g.Partner);
}

// The qualifying couple who both left, all of whose income lies in the Netherlands (the foreign periods'
// wages come from the same Dutch employers): the Dutch share of each and of the pair is 100 percent
// (item 136: PercentageVan(x, x) = 100), and each ratio goes as it is, written by the decimal writer as 100.00.
TEST_F(IDeclDJTest, AllOfTheIncomeInTheNetherlandsGoesAsAHundredPercent) {
    migratieaangiften::BouwKwalificerendEchtpaarBeideGeemigreerd();
    for (int p = 0; p <= 1; ++p) {
        // The computed share is checked first and stops the test when it is off, so that a wrong
        // fact further on points at the writing and not at the calculation. The partner's message
        // is made from the same return, which is built once, before the loop.
        ASSERT_EQ(Periodegegevens(p, 136), 100) << p;
        ASSERT_TRUE(Maak(p).Fill()) << p;
        EXPECT_EQ(Alleen({"IncomeRatioNetherlandsWorld", "IncomeRatioJoinedNetherlandsWorld"}),
                  (std::vector<std::string>{"IncomeRatioNetherlandsWorld=100.00", "IncomeRatioJoinedNetherlandsWorld=100.00"}))
            << p;
    }
}

// The request for the special rate on a lump-sum annuity settlement that the partner's message sends is the one
// his box-1 tax took: the filer's answer "j", though the partner's own column of the page holds "n".
TEST_F(IDeclDJTest, TheSpecialRateRequestIsTheFilersForBoth) {
    proefaangiften::BouwSaldolijfrentePartnerBijzonderTarief();
    ASSERT_TRUE(Maak(1).Fill());
    EXPECT_EQ(Alleen({"AnnuityBalanceStatementObligation", "AnnuityBalanceStatementObligationSpecialRateRequest"}),
              (std::vector<std::string>{"AnnuityBalanceStatementObligation=20000",
                                        "AnnuityBalanceStatementObligationSpecialRateRequest=true"}));
}

// The message of a person insured for part of the year sends the insured period over which his Zvw contribution
// was scaled (calculation/tests/BelastingTest.cpp, AanslagTest.ZvwOverHetVerzekerdeDeelVanHetJaar).
TEST_F(IDeclDJTest, ThePartYearInsuredPeriodOfTheZvwContribution) {
    // The names are long, so the expected facts are put together from this list and not spelled
    // out again. The start comes before the end in the message.
    const std::vector<std::string> namen = {
        "SocialInsuranceObligationLongTermCareLawHealthInsuranceLawDeviatingPeriodStartDate",
        "SocialInsuranceObligationLongTermCareLawHealthInsuranceLawDeviatingPeriodEndDate"};
    // One end of the period is the year's own and the other is the day of moving: the emigrant is
    // insured from 1 January up to 31 July, the immigrant from 1 April up to 31 December. Testing
    // both shows that neither end is simply the boundary of the year.
    migratieaangiften::BouwEmigrantMetOverigWerk();
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{namen[0] + "=2020-01-01", namen[1] + "=2020-07-31"}));
    migratieaangiften::BouwImmigrantMetOverigWerk();
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{namen[0] + "=2020-04-01", namen[1] + "=2020-12-31"}));
}

// Married from 1 July, partners all year at their request (general code 11035 "j"), as the recalculation
// decides it.
TEST_F(IDeclDJTest, DeelJaarPartnersOpVerzoekHeelJaar) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    xbrlfixtures::XbrlPersoon(1, "A.", xbrlfixtures::Celik, "01011972", "111222333");
    AlgemeneCode(11036) = "2";
    // The married period from 1 July to 31 December. It is what makes the recalculation below
    // arrive at partner period 1, and it gives the two cohabitation dates, which do not change
    // with the request.
    PersoonsTekst(0, 10016) = "0107-3112";
    xbrlfixtures::XbrlKaart("0110.00", "A", {{3, 30000}}, "Werkgever");
    const std::vector<std::string> namen = {"CohabitationPeriodTaxYearStart", "CohabitationPeriodTaxYearEnd",
                                            "RequestEntireYearPartnerTaxPurposes"};
    for (const char* verzoek : {"j", "n"}) {
        AlgemeneCode(11035) = verzoek;
        // Unlike in the table of partner situations, period and status are computed here and not
        // set by hand. The recalculation has to follow each change of the request, because the
        // message reads the status it leaves: "j" gives 3 and
        // RequestEntireYearPartnerTaxPurposes=true, "n" gives 1 and false.
        RekenAllesDoor();
        ASSERT_EQ(Partnerperiode, 1);
        EXPECT_EQ(FiscaalPartnerschapStatus(), std::string(verzoek) == "j" ? 3 : 1);
        ASSERT_TRUE(Maak(0).Fill());
        EXPECT_EQ(Alleen(namen), (std::vector<std::string>{"CohabitationPeriodTaxYearStart=2020-07-01",
                                                           "CohabitationPeriodTaxYearEnd=2020-12-31",
                                                           std::string("RequestEntireYearPartnerTaxPurposes=") +
                                                               (std::string(verzoek) == "j" ? "true" : "false")}))
            << verzoek;
    }
}

// The date and the answer are kept separately. With the answer "n" the date is still filled in the
// return, but it is not sent; the answer alone decides whether the typed date counts.
TEST_F(IDeclDJTest, VerzoekEchtscheiding) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    SituatieNummer = 1;
    PartnerAanwezig = 2;
    AlgemeneCode(11030) = "j";
    PersoonsTekst(0, 10138) = "15062020";
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"ApplicationDivorceDate"}), std::vector<std::string>{"ApplicationDivorceDate=2020-06-15"});
    AlgemeneCode(11030) = "n";
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"ApplicationDivorceDate"}), std::vector<std::string>{});
}

// ---- Box 1

TEST_F(IDeclDJTest, KolomKeuze) {
    // Each amount is held against 2500 on its own, and 2500 itself is enough. The result names the
    // columns that qualify: 2 for the first amount, 3 for the second, 23 for both and 0 for
    // neither. The four calls are the four combinations around that boundary.
    EXPECT_EQ(TIDeclDJ::KolomKeuze(2499, 2500), 3);
    EXPECT_EQ(TIDeclDJ::KolomKeuze(2500, 2499), 2);
    EXPECT_EQ(TIDeclDJ::KolomKeuze(2500, 2500), 23);
    EXPECT_EQ(TIDeclDJ::KolomKeuze(2499, 2499), 0);
}

// The two rubrics fill two pairs of facts, 0111.50 those of present work and 0111.60 those of
// previous work, with the amount from column 3 and the name from the card's description. In the
// second half the cards are still there and only the form has changed, so the empty result comes
// from the C form.
TEST_F(IDeclDJTest, InternationaleOrganisatieNietVoorCBiljet) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    xbrlfixtures::XbrlKaart("0111.50", "A", {{3, 7000}}, "VN");
    xbrlfixtures::XbrlKaart("0111.60", "A", {{3, 3000}}, "NAVO");
    const std::vector<std::string> namen = {"ExemptedWagesInternationalOrganisationPresentWorkAmount",
                                            "ExemptedWagesInternationalOrganisationPresentWorkName",
                                            "ExemptedWagesInternationalOrganisationPreviousWorkAmount",
                                            "ExemptedWagesInternationalOrganisationPreviousWorkName"};
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{"ExemptedWagesInternationalOrganisationPresentWorkAmount=7000",
                                                       "ExemptedWagesInternationalOrganisationPresentWorkName=VN",
                                                       "ExemptedWagesInternationalOrganisationPreviousWorkAmount=3000",
                                                       "ExemptedWagesInternationalOrganisationPreviousWorkName=NAVO"}));
    IsBuitenlands[0] = IsCBiljet[0] = true;
    PersoonsCode(0, 12081) = "n";
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), std::vector<std::string>{});
}

// One negative card is enough to hold back the rows of the whole group, the positive one of 500
// included. The totals do not depend on the rows: they come from the items 59 and 58, which are
// filled by hand, and are sent all the same. The message about it has level 1 and does not make
// the fill fail.
TEST_F(IDeclDJTest, NegatieveReiskostenvergoedingGeenRijenWelTotalen) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    BiljetOnderdelen[0][0][19] = true;
    T(0, 0, 59) = 400;
    T(0, 0, 58) = 300;
    xbrlfixtures::XbrlKaart("0240.00", "A", {{2, 500}}, "Werkgever");
    xbrlfixtures::XbrlKaart("0240.00", "A", {{2, -100}}, "Correctie");
    ASSERT_TRUE(Maak(0).Fill());
    const std::vector<std::string> f = Feiten();
    EXPECT_EQ(Alleen({"TravelAllowanceReceivedTotalAmount", "CommutingExpensesAccordingToTableTotalAmount"}),
              (std::vector<std::string>{"TravelAllowanceReceivedTotalAmount=400",
                                        "CommutingExpensesAccordingToTableTotalAmount=300"}));
    EXPECT_EQ(std::count(f.begin(), f.end(), "<TravelAllowanceReceivedSpecification"), 0);
    EXPECT_EQ(Meldingen(1, " bevat negatief bedrag (en wordt niet verstuurd)"), 1);
    // Without the negative card the rows are written.
    LeegKaartenbak();
    // With the cards emptied, the counter for the next free position has to go back to the start
    // as well, so that the following card lands in position 1.
    KaartVulteller = 1;
    xbrlfixtures::XbrlKaart("0240.00", "A", {{2, 500}}, "Werkgever");
    ASSERT_TRUE(Maak(0).Fill());
    const std::vector<std::string> g = Feiten();
    const auto t = std::find(g.begin(), g.end(), "<TravelAllowanceReceivedSpecification");
    ASSERT_NE(t, g.end());
    // The row takes four lines: the opening, the description, the amount and the closing line.
    // Comparing exactly these shows that nothing else is written inside the tuple.
    EXPECT_EQ(std::vector<std::string>(t, t + 4),
              (std::vector<std::string>{"<TravelAllowanceReceivedSpecification",
                                        "TravelAllowanceReceivedDescription=Werkgever",
                                        "TravelAllowanceReceivedAmount=500", ">"}));
}

// Without the code 12036 the total is the sum of the two kinds of premium, 100 + 50 = 150, and the
// premium base is sent. With the code set, the total is item 128, here 175, which deliberately
// differs from 150. The premium base then stays out, although its item still holds 30000.
TEST_F(IDeclDJTest, LijfrentepremiesEnOngebruikteJaarruimte) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    BiljetOnderdelen[0][0][29] = true;
    T(0, 0, 118) = 100;
    T(0, 0, 119) = 50;
    PersoonsItem(0, 6373) = 30000;
    const std::vector<std::string> namen = {"PremiumsAnnuitiesPaidTotal", "PremiumsAnnuitiesUponUseOfAnnualMarginTotal",
                                            "PremiumsAnnuitiesUponUseOfReserveMarginTotal", "PremiumBase"};
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{"PremiumsAnnuitiesPaidTotal=150",
                                                       "PremiumsAnnuitiesUponUseOfAnnualMarginTotal=100",
                                                       "PremiumsAnnuitiesUponUseOfReserveMarginTotal=50",
                                                       "PremiumBase=30000"}));
    PersoonsCode(0, 12036) = "x";
    T(0, 0, 128) = 175;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{"PremiumsAnnuitiesPaidTotal=175",
                                                       "PremiumsAnnuitiesUponUseOfAnnualMarginTotal=100",
                                                       "PremiumsAnnuitiesUponUseOfReserveMarginTotal=50"}));
    // The item is put back by hand at the end, so that the amount does not remain in the return
    // data.
    PersoonsItem(0, 6373) = 0;
}

// The pair 2499 and 2500 makes KolomKeuze answer 3, so only the amount of item 75 is written.
// Alleen would also show a fact for the previous year, so the single expected line proves that the
// 2499 is not sent. With 2499 in both, neither amount reaches the limit and the group writes
// nothing.
TEST_F(IDeclDJTest, BezittingenOverigWerkNaarKolomKeuze) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    BiljetOnderdelen[0][0][22] = true;
    T(0, 0, 72) = 2499;
    T(0, 0, 75) = 2500;
    const std::vector<std::string> namen = {"AssetsOtherInConnectionWithResultFromActivitiesTotal"};
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen),
              std::vector<std::string>{"AssetsOtherInConnectionWithResultFromActivitiesTotal=2500"});
    T(0, 0, 75) = 2499;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), std::vector<std::string>{});
}

// ---- Row writers

TEST_F(IDeclDJTest, RijvormenAEnBEnS) {
    // kolom is the amount column on which the shape of the row depends. Each tuple is written
    // twice, once with that column filled and once with it at zero, and the two lists say what
    // must remain.
    struct Geval {
        std::uint16_t tuple;
        int kolom;
        std::vector<std::string> vol;  // a row with every column filled
        std::vector<std::string> nul;  // the same row with its column zero
    };
    // Three ways of treating a zero amount come by. The first two tuples drop the amount and keep
    // the description, the next two are opened and left empty, and the last is not written at all.
    // The order of description and amount differs per tuple too, so it cannot be taken from one
    // row writer for another.
    const Geval gevallen[] = {
        {X::AlimonyReceivedSpecification, 3,
         {"<AlimonyReceivedSpecification", "AlimonyReceivedDescription=Omschrijving", "AlimonyReceivedAmount=3", ">"},
         {"<AlimonyReceivedSpecification", "AlimonyReceivedDescription=Omschrijving", ">"}},
        {X::ActivitiesWorkResultsSpecification, 3,
         {"<ActivitiesWorkResultsSpecification", "ActivitiesWorkResultsAmount=3",
          "ActivitiesWorkResultsDescription=Omschrijving", ">"},
         {"<ActivitiesWorkResultsSpecification", "ActivitiesWorkResultsDescription=Omschrijving", ">"}},
        {X::ActivitiesWorkCostsSpecification, 2,
         {"<ActivitiesWorkCostsSpecification", "ActivitiesWorkCostsDescription=Omschrijving",
          "ActivitiesWorkCostsAmount=2", ">"},
         {"<ActivitiesWorkCostsSpecification", ">"}},
        {X::GiftsOtherRemainingSpecification, 5,
         {"<GiftsOtherRemainingSpecification", "GiftsOtherRemainingDescription=Omschrijving", "GiftsOtherRemaining=5",
          ">"},
         {"<GiftsOtherRemainingSpecification", ">"}},
        {X::SubstantialInterestRegularBenefitsDeductibleCostsSpecification, 2,
         {"<SubstantialInterestRegularBenefitsDeductibleCostsSpecification",
          "SubstantialInterestRegularBenefitsDeductibleCostsDescription=Omschrijving",
          "SubstantialInterestRegularBenefitsDeductibleCostsAmount=2", ">"},
         {}},
    };
    for (const Geval& g : gevallen) {
        for (bool vol : {true, false}) {
            TIDeclDJ& s = Maak(0);
            // Each column holds its own number, so the value in a fact tells which column it was
            // read from: AlimonyReceivedAmount=3 can only come from column 3.
            Rij("Omschrijving", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
            // Only the deciding column goes to zero and the others stay filled. The difference
            // between the two lists is therefore due to this one column.
            if (!vol) Specificatietabel[1].Bedrag[static_cast<std::size_t>(g.kolom)] = 0;
            ASSERT_TRUE(s.SchrijfRij(1, g.tuple));
            EXPECT_EQ(Feiten(), vol ? g.vol : g.nul) << XbrlNaam(g.tuple) << vol;
        }
    }
}

TEST_F(IDeclDJTest, RijenMetTweeBedragenEnEigenLeden) {
    struct Geval {
        std::uint16_t tuple;
        const char* t1;
        std::vector<std::string> verwacht;
        const char* t1Na;  // the description the row holds afterwards
    };
    // The amounts are a hundred times their column number, so 300 points to column 3 and 200 to
    // column 2. The previous year's amount of debts and assets comes from column 2 and the current
    // one from column 3, but the place of the previous year's fact differs between the two tuples.
    // An empty description is replaced in two cases, by "Niet ingevuld" for previous work and by
    // "xx" for the agricultural deviation.
    const Geval gevallen[] = {
        {X::PresentWorkSpecification, "Bouwbedrijf",
         {"<PresentWorkSpecification", "PresentWorkEmployerOrBenefitsAgencyName=Bouwbedrijf", "PresentWorkWages=300",
          "PresentWorkWithheldWageLevy=200", ">"},
         "Bouwbedrijf"},
        {X::DebtsInConnectionWithResultFromActivitiesSpecification, "Lening",
         {"<DebtsInConnectionWithResultFromActivitiesSpecification",
          "DebtsInConnectionWithResultFromActivitiesAmount=300",
          "DebtsInConnectionWithResultFromActivitiesAmount[VJ]=200",
          "DebtsInConnectionWithResultFromActivitiesDescription=Lening", ">"},
         "Lening"},
        {X::AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification, "Auto",
         {"<AssetsOtherInConnectionWithResultFromOtherActivitiesSpecification",
          "AssetsOtherInConnectionWithResultFromActivitiesValue[VJ]=200",
          "AssetsOtherInConnectionWithResultFromActivitiesDescription=Auto",
          "AssetsOtherInConnectionWithResultFromActivitiesValue=300", ">"},
         "Auto"},
        {X::RedemptionAnnuitiesCoveredByWagetaxSpecification, "Verzekeraar",
         {"<RedemptionAnnuitiesCoveredByWagetaxSpecification",
          "RedemptionAnnuitiesCoveredByWagetaxAnnuityRedemption=200",
          "RedemptionAnnuitiesCoveredByWagetaxPayingAgencyName=Verzekeraar",
          "RedemptionAnnuitiesCoveredByWagetaxWageLevy=100", ">"},
         "Verzekeraar"},
        {X::PreviousWorkSpecification, "",
         {"<PreviousWorkSpecification", "PreviousWorkBenefitsAgencyName=Niet ingevuld",
          "PreviousWorkIncomeAmount=200", "PreviousWorkWithheldWageLevy=100", ">"},
         "Niet ingevuld"},
        {X::NationalAgriculturalStandardsDeviationSpecification, "",
         {"<NationalAgriculturalStandardsDeviationSpecification", "NationalAgriculturalStandardsDeviationAmount=300",
          "NationalAgriculturalStandardsDeviationDescription=xx", ">"},
         "xx"},
        {X::PremiumsPrivateInsurancePoliciesSpecification, "Verzekeraar",
         {"<PremiumsPrivateInsurancePoliciesSpecification",
          "PremiumsPrivateInsurancePoliciesNameInsurerFinancialAgency=Verzekeraar",
          "PremiumsPrivateInsurancePoliciesAmount=300", "PremiumsPrivateInsurancePolicyNumberAccountNumber=P-7", ">"},
         "Verzekeraar"},
        {X::CommutingExpensesTaxDeductionSpecification, "Utrecht",
         {"<CommutingExpensesTaxDeductionSpecification", "CommutingExpensesTaxDeductionPeriodStart=2020-02-01",
          "CommutingExpensesTaxDeductionPeriodEnd=2020-06-30", "CommutingExpensesLocationOfActivities=Utrecht",
          "CommutingExpensesDistance=200", "CommutingExpensesDaysPerWeekCount=100",
          "CountDaysCommutedMoreThanNinetyKilometresSingleTrip=500", "CommutingExpensesTaxDeductionByPeriodAmount=300",
          ">"},
         "Utrecht"},
    };
    for (const Geval& g : gevallen) {
        TIDeclDJ& s = Maak(0);
        Rij(g.t1, {{1, 100}, {2, 200}, {3, 300}, {5, 500}});
        // The second text means something different per tuple: for the commuting row it is a
        // period, split into a start and an end date, and for the private insurance row it is the
        // policy number.
        Specificatietabel[1].Tekst[2] = g.tuple == X::CommutingExpensesTaxDeductionSpecification ? "0102-3006" : "P-7";
        ASSERT_TRUE(s.SchrijfRij(1, g.tuple));
        EXPECT_EQ(Feiten(), g.verwacht) << XbrlNaam(g.tuple);
        // SchrijfRij can change the row it writes: the text put in for an empty description also
        // ends up in the table. Code that reads the row after it was sent sees "Niet ingevuld" or
        // "xx" and no longer an empty text.
        EXPECT_EQ(Specificatietabel[1].Tekst[1], g.t1Na) << XbrlNaam(g.tuple);
    }
    // Without amounts: an empty commuting tuple, no private insurance tuple, a previous-work row keeps its
    // empty name and is still written, forced.
    TIDeclDJ& s = Maak(0);
    // Three rows go into one set, so the expected list shows them one after another. The insurance
    // row is accepted but leaves no trace between the other two. For previous work the substitute
    // name is not used when there are no amounts: the name is written empty and both amounts as 0.
    Rij("", {});
    ASSERT_TRUE(s.SchrijfRij(1, X::CommutingExpensesTaxDeductionSpecification));
    ASSERT_TRUE(s.SchrijfRij(1, X::PremiumsPrivateInsurancePoliciesSpecification));
    ASSERT_TRUE(s.SchrijfRij(1, X::PreviousWorkSpecification));
    EXPECT_EQ(Feiten(), (std::vector<std::string>{"<CommutingExpensesTaxDeductionSpecification", ">",
                                                  "<PreviousWorkSpecification", "PreviousWorkBenefitsAgencyName=",
                                                  "PreviousWorkIncomeAmount=0", "PreviousWorkWithheldWageLevy=0", ">"}));
    // An element that has no row writer is a mistake of the caller and gives an exception, not the
    // false that a failed write returns.
    EXPECT_THROW(s.SchrijfRij(1, X::OverallIncome), rt::Exception);
}

// The check multiplies the first eight digits by 9 down to 2, subtracts the ninth and wants a
// multiple of eleven. For 123456782 that is 156 - 2 = 154, or 14 times 11, and it passes. For
// 123456789 it is 147, which leaves 4, and it fails.
TEST_F(IDeclDJTest, GiftMetFouteElfproefVerliestAlleenHetNummer) {
    for (const char* nummer : {"123456782", "123456789"}) {
        TIDeclDJ& s = Maak(0);
        Rij("Kerk", {{3, 250}});
        Specificatietabel[1].Tekst[2] = "17";
        Specificatietabel[1].Tekst[3] = nummer;
        Specificatietabel[1].Tekst[4] = "NL001";
        ASSERT_TRUE(s.SchrijfRij(1, X::GiftsOtherPeriodicSpecification));
        std::vector<std::string> verwacht = {"<GiftsOtherPeriodicSpecification", "GiftsOtherPeriodicDescription=Kerk",
                                             "GiftsOtherPeriodic=250"};
        // Only this line depends on the number. The description, the amount, the foreign number
        // and the transaction number are expected in both rounds, so a wrong number costs the gift
        // nothing but that one fact.
        if (std::string(nummer) == "123456782") verwacht.push_back("GiftsOtherPeriodicIdentificationNumber=123456782");
        for (const char* f : {"GiftsOtherPeriodicTaxIdentificationNumber=NL001", "GiftsOtherPeriodicTransactionNumber=17", ">"})
            verwacht.push_back(f);
        EXPECT_EQ(Feiten(), verwacht) << nummer;
    }
}

// A row with every text "T<k>" (the description "Omschrijving") and every amount column k holding 100 k.
void volleRijIDeclTest() {
    // The earlier contents go first, so the row is the same whatever the previous case did to it.
    // A test that needs an empty or different column changes it after the call.
    WisSpecificaties();
    SpecAantal = 1;
    TSpecificatie& r = Specificatietabel[1];
    r = TSpecificatie{};
    r.Tekst[1] = "Omschrijving";
    for (int k = 2; k <= 10; ++k) r.Tekst[static_cast<std::size_t>(k)] = "T" + std::to_string(k);
    for (int k = 1; k <= 18; ++k) r.Bedrag[static_cast<std::size_t>(k)] = 100 * k;
    // The same 12.5 is written in two ways, depending on the element: as 012.50 for the shares in
    // assets and ships, and as 12.50 for the percentage of an investment.
    r.Percentage1 = 12.5L;
    r.Percentage2 = 50;
}

// With the whole row filled, a fact shows which column its writer picked, and columns that it
// ignores stay invisible. The form matters in two tuples. Other assets get the elements for
// foreign taxpayers with a C form, with the partner's percentage added, and preserved income then
// comes from column 1 (100) and not from column 3 (300). The ship's rate per day is written with a
// comma, its percentage with a point.
TEST_F(IDeclDJTest, RijenMetEigenLedenOpEenVolleRij) {
    struct Geval {
        std::uint16_t tuple;
        bool cBiljet;
        std::vector<std::string> verwacht;
    };
    const Geval gevallen[] = {
        {X::AssetsOtherSpecification, false,
         {"<AssetsOtherSpecification", "AssetsOtherDescription=Omschrijving", "AssetsOtherValue=100",
          "AssetsOtherInterestDomesticTaxpayer=012.50", "AssetsOtherValueDomesticTaxpayer=200", ">"}},
        {X::AssetsOtherSpecification, true,
         {"<AssetsOtherSpecification", "AssetsOtherDescription=Omschrijving", "AssetsOtherValue=100",
          "AssetsOtherInterestPartnerForeignTaxpayer=050.00", "AssetsOtherInterestForeignTaxpayer=012.50",
          "AssetsOtherValueForeignTaxpayer=200", ">"}},
        {X::SharesSubstantialInterestSpecification, false,
         {"<SharesSubstantialInterestSpecification", "SharesSubstantialInterestAndSuchDescription=Omschrijving T3",
          "SharesSubstantialInterestCount=2", ">"}},
        {X::PreservedIncomeSpecification, false,
         {"<PreservedIncomeSpecification", "PreservedIncomeDescription=Omschrijving", "PreservedIncomeAmount=300", ">"}},
        {X::PreservedIncomeSpecification, true,
         {"<PreservedIncomeSpecification", "PreservedIncomeDescription=Omschrijving", "PreservedIncomeAmount=100", ">"}},
        {X::TaxationElsewhereBox3SetoffSpecification, false,
         {"<TaxationElsewhereBox3SetoffSpecification", "TaxationElsewhereBox3SetoffAmount=200",
          "TaxationElsewhereBox3SetoffCountryCode=T2", "TaxationElsewhereBox3SetoffDescription=Omschrijving",
          "TaxationElsewhereBox3SetoffTaxAmount=300", ">"}},
        {X::TrustCapitalSpecification, false,
         {"<TrustCapitalSpecification", "TrustCapitalName=Omschrijving", "TrustCapitalLegalForm=T4",
          "TrustCapitalCountry=T2", "TrustCapitalBusinessActivitiesDescription=T5", "TrustCapitalOwnBusiness=false",
          ">"}},
        {X::StockSpecification, false,
         {"<StockSpecification", "StockDescription=Omschrijving", "StockAccountNumberCountryCode=T2", "StockValue=200",
          ">"}},
        {X::SeafaringProfitSpecification, false,
         {"<SeafaringProfitSpecification", "NetTonnageShip=200", "ProfitRatePerShipPerDay=50,00",
          "SeafaringProfitShipTonnage=300", "ShipExploitationDaysCount=400", "ShipName=Omschrijving",
          "ShipParticipatingInterestPercentage=012.50", "TravelFlagCountry=T2", ">"}},
        // Column 11 is filled: the car row is an empty tuple.
        {X::CarPrivateUseSpecification, false, {"<CarPrivateUseSpecification", ">"}},
        {X::PreservedIncomeProvisionsClaimSpecification, false, {"<PreservedIncomeProvisionsClaimSpecification", ">"}},
    };
    for (const Geval& g : gevallen) {
        // Both flags are assigned in each round, so that a resident row that follows a C form row
        // is not written with the elements for foreign taxpayers.
        IsCBiljet[0] = IsBuitenlands[0] = g.cBiljet;
        TIDeclDJ& s = Maak(0);
        volleRijIDeclTest();
        ASSERT_TRUE(s.SchrijfRij(1, g.tuple)) << XbrlNaam(g.tuple);
        EXPECT_EQ(Feiten(), g.verwacht) << XbrlNaam(g.tuple) << " " << g.cBiljet;
    }
}

// Three rows with rules of their own, each in a new set. The table is filled afresh before each of
// them, since the test changes columns for one row that the next one should find full.
TEST_F(IDeclDJTest, AutoEnInvesteringEnPriveWoning) {
    TIDeclDJ& s = Maak(0);
    volleRijIDeclTest();
    TSpecificatie& r = Specificatietabel[1];
    // With anything in column 11 the car tuple stays empty, as the test of the full row shows. It
    // has to be zero here for the members to be written at all.
    r.Bedrag[11] = 0;
    r.Tekst[2] = "01012020";
    r.Tekst[3] = "31022020";  // no such day: a message and no end date
    // The registration loses its dashes and keeps its letters as typed: 12-ab-34 is sent as
    // 12ab34.
    r.Tekst[4] = "12-ab-34";
    r.Tekst[5] = "j";
    ASSERT_TRUE(s.SchrijfRij(1, X::CarPrivateUseSpecification));
    EXPECT_EQ(Feiten(), (std::vector<std::string>{"<CarPrivateUseSpecification", "CarPrivateUseCalculated=900",
                                                  "CarPrivateUseCataloguePrice=100",
                                                  "CarPrivateUseExpensesChargesTaxpayersOwnExpense=300",
                                                  "CarPrivateUseKilometreRecordsExists=true",
                                                  "CarPrivateUsePeriodStartDate=2020-01-01",
                                                  "CarPrivateUseRegistration=12ab34", ">"}));
    EXPECT_EQ(Meldingen(0, " bevat ongeldige datum 31-02-2020"), 1);

    // A notification number of eight digits: the message, and the number all the same.
    TIDeclDJ& t = Maak(0);
    volleRijIDeclTest();
    Specificatietabel[1].Tekst[2] = "01032020";
    // One letter with eight digits, where nine are asked for. The number is treated differently
    // from an impossible date: a date is withheld, while this number is reported and still
    // written.
    Specificatietabel[1].Tekst[3] = "E12345678";
    ASSERT_TRUE(t.SchrijfRij(1, X::BusinessAssetEnvironmentalEnergyInvestmentSpecification));
    EXPECT_EQ(Feiten(),
              (std::vector<std::string>{"<BusinessAssetEnvironmentalEnergyInvestmentSpecification",
                                        "BusinessAssetEnvironmentalEnergyInvestmentDescription=Omschrijving",
                                        "BusinessAssetEnvironmentalEnergyInvestmentFinancialYearAmount=100",
                                        "BusinessAssetEnvironmentalEnergyInvestmentPaidThisFinancialYear=200",
                                        "BusinessAssetEnvironmentalEnergyInvestmentNotificationNumber=E12345678",
                                        "BusinessAssetEnvironmentalEnergyInvestmentPercentage=12.50",
                                        "BusinessAssetEnvironmentalEnergyInvestmentAllowancePerInvestmentAmount=300",
                                        "BusinessAssetEnvironmentalEnergyInvestmentAllowanceThisFinancialYear=400",
                                        "BusinessAssetEnvironmentalEnergyInvestmentInitialStartingDate=2020-03-01", ">"}));
    EXPECT_EQ(Meldingen(0, "(Foutief meldingsnummer bij investering: Omschrijving). Moet zijn E of M met 9 cijfers, "
                           "is nu: E12345678"),
              1);

    // A house in the Netherlands, in use part of the year.
    TIDeclDJ& u = Maak(0);
    volleRijIDeclTest();
    TSpecificatie& h = Specificatietabel[1];
    // The street, number, addition, postal code and place are spread over the texts 1 and 6 to 9
    // and come together in one AddressPresentation tuple. The blank in the postal code is dropped,
    // so "3511 AB" becomes 3511AB.
    h.Tekst[1] = "Dorpsstraat";
    h.Tekst[2] = "0101-3006";
    h.Tekst[3] = "2020";
    h.Tekst[6] = "12";
    h.Tekst[7] = "a";
    h.Tekst[8] = "3511 AB";
    h.Tekst[9] = "Utrecht";
    // The full row had "T10" in this text. It has to be empty for the house to count as one in the
    // Netherlands and to get the Dutch address elements.
    h.Tekst[10] = "";
    ASSERT_TRUE(u.SchrijfRij(1, X::PrivateUseHouseAdditionSpecification));
    EXPECT_EQ(Feiten(), (std::vector<std::string>{"<PrivateUseHouseAdditionSpecification", "<AddressPresentation",
                                                  "HouseNumberAddition=a", "HouseNumberNL=12",
                                                  "PlaceOfResidenceNL=Utrecht", "PostalCodeNL=3511AB",
                                                  "StreetNameNL=Dorpsstraat", ">",
                                                  "PrivateUseHouseAdditionPeriodStart=2020-01-01",
                                                  "PrivateUseHouseAdditionPeriodEnd=2020-06-30",
                                                  "PrivateUseHouseAdditionImmovablePropertyLawValue=500",
                                                  "PrivateUseHouseAdditionRightsPercentage=200.00",
                                                  "PrivateUseHouseAdditionWithdrawal=300",
                                                  "PrivateUseHouseAdditionOwnHouseValue=400", ">"}));
}

TEST_F(IDeclDJTest, PriveLeningInVreemdeMuntEnDaarnaInEuro) {
    // The row object works directly on the first loan of the filer in the global list: what its
    // setters change here is what SchrijfLening reads afterwards. The same object is used for the
    // two later variants of the loan.
    TLeningRegel r{Leningenlijst[0][0]};
    using R = TLeningRegel;
    r.ZetTekst(R::Omschrijving, "Lening ouders");
    r.ZetTekst(R::Nummer, "L-1");
    r.ZetTekst(R::Naam, "Jansen & Zn");
    r.ZetTekst(R::Voorletters, "K.");
    r.ZetTekst(R::Adres, "Bahnhofstrasse 1");
    r.ZetTekst(R::Plaats, "Zurich");
    r.ZetTekst(R::Postcode, "8001");
    r.ZetTekst(R::Land, "CHE");
    r.ZetTekst(R::Tin, "CHE-1");
    r.ZetTekst(R::Begindatum, "01012020");
    // The currency is typed in small letters and marks the facts as {CHF}, so the code is turned
    // into capitals before it is used.
    r.ZetTekst(R::Munt, "chf");
    // The repayment form is sent as an element of its own per letter: "r" gives
    // LoanRedemptionOther=true here, and "l" in the second variant gives
    // LoanRedemptionLinear=true.
    r.ZetTekst(R::Vorm, "r");
    r.ZetRente(2.5L);
    // Each amount is a thousand times its number. The facts show amounts 1 and 2 in the original
    // currency and 3, 4, 6 and 7 in euros; the 5000 of amount 5 occurs in none of them.
    for (int k = 1; k <= 7; ++k) r.ZetBedrag(k, 1000 * k);
    TIDeclDJ& s = Maak(0);
    ASSERT_TRUE(s.SchrijfLening(1, 0));
    // The currency used for the two original amounts must not stay with the builder. A plain
    // amount written next shows this: it would otherwise come out with {CHF} behind its name.
    ASSERT_TRUE(s.WriteInt(true, X::OverallIncome, 5, false));  // after the loan: in euros again
    const std::vector<std::string> verwacht = {
        "<OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationSpecification",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanDescription=Lening ouders",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanInterestRate=2.50",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanNumber=L-1",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanPeriodStartDate=2020-01-01",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanProviderTINAbroad=CHE-1",
        "<AddressAbroadPresentation", "StreetNameAbroad=Bahnhofstrasse 1", "PostalCodeAbroad=8001",
        "PlaceOfResidenceAbroad=Zurich", "CountryCodeISO=CHE", ">",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanProviderInitials=K.",
        // Text cleaning drops the ampersand and the double blank it leaves.
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanProviderSurname=Jansen Zn",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanRedemptionOther=true",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanSum=4000",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanSumBalance=3000",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationOwnHouseDebt=6000",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationOwnHouseDebtDeductibleInterest=7000",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanSumBalanceOriginalCurrency{CHF}=2000",
        "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanSumOriginalCurrency{CHF}=1000",
        ">",
        "OverallIncome=5"};
    EXPECT_EQ(Feiten(), verwacht);

    // In euros, in the Netherlands: the lender's citizen service number, no original-currency amounts.
    r.ZetTekst(R::Munt, "EUR");
    // The empty country is what makes the lender a Dutch one. The other fields of the lender keep
    // what the first variant put in them, so the change in the facts comes from the country, the
    // currency, the service number and the repayment form.
    r.ZetTekst(R::Land, "");
    r.ZetTekst(R::Bsn, "123456782");
    r.ZetTekst(R::Vorm, "l");
    TIDeclDJ& t = Maak(0);
    ASSERT_TRUE(t.SchrijfLening(1, 0));
    const std::vector<std::string> f = Feiten();
    EXPECT_EQ(std::count(f.begin(), f.end(),
                         "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanProviderIdentificationNumber=123456782"),
              1);
    EXPECT_EQ(std::count(f.begin(), f.end(), "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanRedemptionLinear=true"),
              1);
    for (const std::string& e : f) EXPECT_EQ(e.find("OriginalCurrency"), std::string::npos) << e;

    // An unknown currency: the message, and its amounts left out.
    r.ZetTekst(R::Munt, "XQZ");
    TIDeclDJ& u = Maak(0);
    // An unknown currency does not make the loan fail. SchrijfLening still returns true and the
    // loan is sent; only the two amounts that would need the currency are left out, with a message
    // of level 0.
    ASSERT_TRUE(u.SchrijfLening(1, 0));
    EXPECT_EQ(Meldingen(0, "Onbekende valutacode [XQZ]"), 1);
    for (const std::string& e : Feiten()) EXPECT_EQ(e.find("OriginalCurrency"), std::string::npos) << e;
    // The loan stands in a global list, so it is emptied again for the tests that come after.
    Leningenlijst[0][0] = TLening{};
}

TEST_F(IDeclDJTest, StudiejaarMetZijnPerioden) {
    // The totals of a study year are set by hand and nothing computes them here. Kleinste holds
    // the smaller of the two sums, min(3000, 2500) = 2500, and is what the message sends as the
    // deductible amount.
    TStudiejaarTotaal j;
    j.JaarTekst = "2019/2020";
    j.Jaar = 2019;
    j.SomBedragen = 3000;
    j.SomIngevuld = 2500;
    j.Kleinste = 2500;
    ZetStudieJaar(0, 0, j);
    TStudieRij a;
    a.Code = "m";
    a.Studiejaar = 2019;
    a.Begindatum = "01092019";
    a.Einddatum = "31122019";
    a.Bedrag = 1000;
    ZetStudiePeriode(0, 0, a);
    // A copy of the first period with only the year changed. It is complete and has an amount, so
    // the reason that it does not show up under 2019/2020 can only be its year.
    TStudieRij b = a;
    b.Studiejaar = 2018;  // another study year: not under this one
    ZetStudiePeriode(0, 1, b);
    TStudieRij c = a;
    c.Code = "h";
    c.Begindatum = "01012020";
    c.Einddatum = "31082020";
    c.Bedrag = 0;  // no forfait: an empty period tuple
    ZetStudiePeriode(0, 2, c);
    TIDeclDJ& s = Maak(0);
    // Years are counted from 1 here and from 0 when they are stored, so 1 is the year put in place
    // 0. The three periods give three outcomes: the first is written in full with "m" as MBO, the
    // second is passed over, and the third leaves an empty tuple.
    ASSERT_TRUE(s.SchrijfStudiejaar(1));
    EXPECT_EQ(Feiten(), (std::vector<std::string>{"<LoanFinalStudyYearDataSpecification",
                                                  "LoanFinalStudyYearDataDeductableAmount=2500",
                                                  "LoanFinalStudyYearDataForfaitAmountTotal=3000",
                                                  "LoanFinalStudyYearDataLoanFinalAmount=2500",
                                                  "LoanFinalStudyYearDataStudyYear=2019/2020",
                                                  "<LoanFinalStudyYearPeriodSpecification",
                                                  "LoanFinalStudyYearPeriodEndDate=2019-12-31",
                                                  "LoanFinalStudyYearPeriodForfaitAmount=1000",
                                                  "LoanFinalStudyYearPeriodStartDate=2019-09-01",
                                                  "LoanFinalStudyYearPeriodTrainingType=MBO",
                                                  ">",
                                                  "<LoanFinalStudyYearPeriodSpecification",
                                                  ">",
                                                  ">"}));
    // A year without a deductible amount: an empty tuple.
    j.Kleinste = 0;
    // The sums and the periods are still filled; only the smaller amount is zero. That alone
    // decides that the tuple stays empty, periods included.
    ZetStudieJaar(0, 0, j);
    TIDeclDJ& t = Maak(0);
    ASSERT_TRUE(t.SchrijfStudiejaar(1));
    EXPECT_EQ(Feiten(), (std::vector<std::string>{"<LoanFinalStudyYearDataSpecification", ">"}));
    // The study data are globals too, and both the periods and the year are blanked before the
    // next test.
    for (int i = 0; i < 3; ++i) ZetStudiePeriode(0, i, TStudieRij{});
    ZetStudieJaar(0, 0, TStudiejaarTotaal{});
}

// The fields go through the same cleaning as those of the filer: initials cut to ten characters
// ("K.L.M.N.O."), a telephone number without brackets and blanks, and a postal code in capitals
// without its blank. The address is a tuple within the representative's tuple, so the list ends
// with two closing lines.
TEST_F(IDeclDJTest, VertegenwoordigerVanDeErfgenamen) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011940", "123456782");
    SituatieNummer = 4;
    PersoonsTekst(0, 10121) = "K.L.M.N.O.P.";
    PersoonsTekst(0, 10122) = "de";
    PersoonsTekst(0, 10123) = "Vries";
    PersoonsCode(0, 12108) = "w";
    PersoonsTekst(0, 10127) = "(020) 555 12 34";
    PersoonsTekst(0, 10131) = "Kerkstraat";
    PersoonsTekst(0, 10132) = "7";
    PersoonsTekst(0, 10133) = "bis";
    PersoonsTekst(0, 10134) = "1234 ab";
    PersoonsTekst(0, 10135) = "Amsterdam";
    const std::vector<std::string> verwacht = {
        "<TaxpayerHeirsRepresentativePresentation", "TaxpayerHeirsRepresentativeInitials=K.L.M.N.O.",
        "TaxpayerHeirsRepresentativePrefix=de", "TaxpayerHeirsRepresentativeSurname=Vries",
        "TaxpayerHeirsRepresentativeTelephoneNumber=0205551234", "<AddressPresentation", "HouseNumberAddition=bis",
        "HouseNumberNL=7", "PlaceOfResidenceNL=Amsterdam", "PostalCodeNL=1234AB", "StreetNameNL=Kerkstraat", ">", ">"};
    // Only for a deceased's return (F form, item 674 = 5) or with item 2.
    for (Int32 biljet : {3, 5}) {
        T(0, 0, 674) = biljet;
        ASSERT_TRUE(Maak(0).Fill());
        const std::vector<std::string> f = Feiten();
        const auto t = std::find(f.begin(), f.end(), "<TaxpayerHeirsRepresentativePresentation");
        if (biljet == 3) {
            EXPECT_EQ(t, f.end());
            // For form 3 the data of the representative are completely filled, and still no tuple
            // may appear. The comparison below would be meaningless without one, so the round ends
            // here.
            continue;
        }
        ASSERT_NE(t, f.end());
        EXPECT_EQ(std::vector<std::string>(t, t + static_cast<long>(verwacht.size())), verwacht);
    }
}

// Too many cards are not a failed write that makes Fill return false but an exception that leaves
// it. The caller has to catch it, and the text names the rubric, so that the user knows which
// cards are meant. The limit lies between 99, which is allowed, and 100.
TEST_F(IDeclDJTest, HonderdsteKaartBreektDeVullingAf) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    for (int i = 0; i < 100; ++i) xbrlfixtures::XbrlKaart("0110.00", "A", {{3, 100}}, "Werkgever");
    try {
        Maak(0).Fill();
        // Needed because a fill that ends normally would reach the end of the try block and let
        // the test pass without having checked anything.
        ADD_FAILURE() << "no exception";
    } catch (const rt::Exception& e) {
        EXPECT_EQ(std::string(e.what()), "0110.00: Niet meer dan 99 specificaties toegestaan");
    }
}

// The surname and a description are written at full length, 40 and 79 characters, without being
// cut. The row is added to the set after its Fill, which the open tree allows, and is therefore
// looked up by counting and not by comparing the whole message.
TEST_F(IDeclDJTest, TekstenVanVeertigEnNegenenzeventigTekens) {
    const std::string veertig(40, 'a'), negenenzeventig(79, 'b');
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    PersoonsTekst(0, 10021) = veertig;
    TIDeclDJ& s = Maak(0);
    ASSERT_TRUE(s.Fill());
    EXPECT_EQ(Alleen({"Surname"}), std::vector<std::string>{"Surname=" + veertig});
    Rij(negenenzeventig.c_str(), {{3, 10}});
    ASSERT_TRUE(s.SchrijfRij(1, X::AlimonyReceivedSpecification));
    const std::vector<std::string> f = Feiten();
    EXPECT_EQ(std::count(f.begin(), f.end(), "AlimonyReceivedDescription=" + negenenzeventig), 1);
}

// ---- Whole returns

TEST_F(IDeclDJTest, AlleenstaandeLoonInDeAangeverscontexten) {
    BouwAlleenstaande();
    TIDeclDJ& s = Maak(0);
    ASSERT_TRUE(s.Fill());
    const std::vector<std::string> f = Feiten();
    const auto t = std::find(f.begin(), f.end(), "<PresentWorkSpecification");
    ASSERT_NE(t, f.end());
    EXPECT_EQ(std::vector<std::string>(t, t + 5),
              (std::vector<std::string>{"<PresentWorkSpecification",
                                        "PresentWorkEmployerOrBenefitsAgencyName=Bouwbedrijf De Vries",
                                        "PresentWorkWages=40000", "PresentWorkWithheldWageLevy=9000", ">"}));
    EXPECT_EQ(f.front(), "TaxReturnMessageType=62");
    EXPECT_TRUE(bouwer->Build());
}

}  // namespace

// ---- Own home, box 2 and box 3

namespace {

// Loan k (1..20) of person p with a description, sent when Status is 1.
void leningWoningTest(int p, int k, const char* Omschrijving, Int32 Status) {
    // The row object refers to the loan in the global list, so what is set here remains after the
    // function ends. The caller counts loans from 1 and the list from 0, hence the k - 1.
    TLeningRegel r{Leningenlijst[static_cast<std::size_t>(p)][static_cast<std::size_t>(k - 1)]};
    r.ZetTekst(TLeningRegel::Omschrijving, Omschrijving);
    r.ZetVerzendstatus(Status);
}

}  // namespace

// The loan with status 0 never reaches the message, and those of the two persons follow each
// other, the filer's first. In the joint variant both lists are read; in variant 0 the partner's
// loan is still there but no longer belongs in the filer's message.
TEST_F(IDeclDJTest, GezamenlijkeWoningEnLeningenVanBeiden) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    xbrlfixtures::XbrlPersoon(1, "A.", "Bakker", "01011972", "111222333");
    // The variant is chosen per person, and both the parts of the form and the figures are looked
    // up under it. A flag or an amount set under another first index has no effect, which is why
    // the second half sets part 24 once more for variant 0.
    BerekeningsVariant = {1, 1};
    BiljetOnderdelen[1][0][24] = true;
    // The middle index is 0 for the filer, 1 for the partner and 2 for the two together. The
    // rental value and the loan interest come from the joint column, while the filer's share in
    // the income, -300, is taken from his own and may be negative.
    T(1, 2, 131) = 2000;  // joint
    T(1, 0, 131) = 700;   // the filer's own: not sent
    T(1, 2, 833) = 2300;
    T(1, 0, 139) = -300;
    leningWoningTest(0, 1, "Niet verzonden", 0);
    leningWoningTest(0, 2, "Lening ouders", 1);
    leningWoningTest(1, 1, "Lening broer", 1);
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"OwnHousePrincipalResidenceRentalValueTotal", "OwnHouseInterestLoan",
                      "OwnHouseIncomeSharePartyFilingTaxReturn", "OwnHouseBenefitsPartyFilingTaxReturnPart",
                      "OwnHouseDeductibleCostsPartyFilingTaxReturnPart"}),
              (std::vector<std::string>{"OwnHousePrincipalResidenceRentalValueTotal=2000", "OwnHouseInterestLoan=2300",
                                        "OwnHouseIncomeSharePartyFilingTaxReturn=-300",
                                        "OwnHouseBenefitsPartyFilingTaxReturnPart=0",
                                        "OwnHouseDeductibleCostsPartyFilingTaxReturnPart=0"}));
    EXPECT_EQ(Alleen({"OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanDescription"}),
              (std::vector<std::string>{
                  "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanDescription=Lening ouders",
                  "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanDescription=Lening broer"}));
    // In variant 0 the filer's own figures, and only the filer's loans.
    BerekeningsVariant = {0, 0};
    BiljetOnderdelen[0][0][24] = true;
    T(0, 0, 131) = 700;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"OwnHousePrincipalResidenceRentalValueTotal"}),
              std::vector<std::string>{"OwnHousePrincipalResidenceRentalValueTotal=700"});
    EXPECT_EQ(Alleen({"OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanDescription"}),
              std::vector<std::string>{
                  "OwnHouseDebtDeductibleInterestOtherThanTaxAdministrationLoanDescription=Lening ouders"});
}

// The three cases separate two rules. A transfer price of its own, 800, is always worth sending; a
// transfer price of 0 is sent only beside an acquisition price, so that a sale at nothing is still
// visible. The share in the benefits is written in each case, also as 0.
TEST_F(IDeclDJTest, VervreemdingsprijsAlleenGedwongenBijVerkrijgingsprijs) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    BiljetOnderdelen[0][0][31] = true;
    const std::vector<std::string> namen = {"SubstantialInterestAcquisitionPrice", "SubstantialInterestTransferPriceTotal",
                                            "SubstantialInterestBenefitsSharePartyFilingTaxReturn"};
    struct Geval {
        Int32 Item191, Item190;
        std::vector<std::string> Verwacht;
    };
    const Geval gevallen[] = {
        {0, 0, {"SubstantialInterestBenefitsSharePartyFilingTaxReturn=0"}},
        {5000, 0,
         {"SubstantialInterestAcquisitionPrice=5000", "SubstantialInterestTransferPriceTotal=0",
          "SubstantialInterestBenefitsSharePartyFilingTaxReturn=0"}},
        {0, 800, {"SubstantialInterestTransferPriceTotal=800", "SubstantialInterestBenefitsSharePartyFilingTaxReturn=0"}},
    };
    for (const Geval& g : gevallen) {
        T(0, 0, 191) = g.Item191;
        T(0, 0, 190) = g.Item190;
        ASSERT_TRUE(Maak(0).Fill());
        EXPECT_EQ(Alleen(namen), g.Verwacht) << g.Item191 << " " << g.Item190;
    }
}

// No year of sale counts as a sale in the tax year: 0 and 2020 both give the four amounts. For a
// house sold in 2019 the debt and the selling price drop out, while the purchase price and the
// renovation costs are still sent.
TEST_F(IDeclDJTest, VerkochteWoningNaarJaarVanVerkoop) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    BiljetOnderdelen[0][0][23] = true;
    T(0, 0, 158) = 100;
    T(0, 0, 153) = 200;
    T(0, 0, 154) = 300;
    T(0, 0, 163) = 400;
    const std::vector<std::string> namen = {"OwnHouseDebtSoldOwnHouse", "OwnHouseSellingPriceWithoutCosts",
                                            "OwnHousePurchasePriceIncludingCosts", "OwnHouseRenovationMaintenanceCosts"};
    const std::vector<std::string> alles = {"OwnHouseDebtSoldOwnHouse=100", "OwnHouseSellingPriceWithoutCosts=200",
                                            "OwnHousePurchasePriceIncludingCosts=300",
                                            "OwnHouseRenovationMaintenanceCosts=400"};
    for (const Int32 jaar : {0, 2020}) {
        T(0, 0, 174) = jaar;
        ASSERT_TRUE(Maak(0).Fill());
        EXPECT_EQ(Alleen(namen), alles) << jaar;
    }
    T(0, 0, 174) = 2019;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{"OwnHousePurchasePriceIncludingCosts=300",
                                                       "OwnHouseRenovationMaintenanceCosts=400"}));
}

// The row for the exempt green investments has no card of its own and is added behind the share
// cards as a deduction of 1500. Without a share card there is nothing to deduct it from, so the
// first message has no stock rows, although the items are filled. One card then gives two tuples,
// 10000 and -1500.
TEST_F(IDeclDJTest, GroeneRijAlleenBijEenAandelenkaart) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    BiljetOnderdelen[0][0][32] = true;
    T(0, 0, 274) = 30846;
    // The exempt green investments, in the item the collector's green row reads and in item 242.
    T(0, 0, 241) = T(0, 0, 242) = 1500;
    ASSERT_TRUE(Maak(0).Fill());
    std::vector<std::string> f = Feiten();
    EXPECT_EQ(std::count(f.begin(), f.end(), "<StockSpecification"), 0);
    EXPECT_EQ(Alleen({"AssetsAndLiabilitiesPrivateTaxFreeAllowance"}),
              std::vector<std::string>{"AssetsAndLiabilitiesPrivateTaxFreeAllowance=30846"});
    xbrlfixtures::XbrlKaart("3022.00", "A", {{2, 10000}}, "Aandelen X");
    ASSERT_TRUE(Maak(0).Fill());
    f = Feiten();
    EXPECT_EQ(std::count(f.begin(), f.end(), "<StockSpecification"), 2);
    EXPECT_EQ(Alleen({"StockDescription"}),
              (std::vector<std::string>{"StockDescription=Aandelen X",
                                        "StockDescription=Vrijgestelde groene beleggingen"}));
    EXPECT_EQ(Alleen({"StockValue"}), (std::vector<std::string>{"StockValue=10000", "StockValue=-1500"}));
}

// The return holds cards of both the Dutch-property rubrics and the ordinary ones, and the form
// decides which are read. With a C form the holiday home and its mortgage are sent; for the
// resident the boat is sent instead of the home. The shares, the stock total and the cash total
// are filled from the start but appear only for the resident.
TEST_F(IDeclDJTest, CBiljetBox3AlleenVrijstellingOverigeBezittingenEnSchulden) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    IsBuitenlands[0] = IsCBiljet[0] = true;
    PersoonsCode(0, 12081) = "n";
    BiljetOnderdelen[0][0][32] = BiljetOnderdelen[0][0][33] = true;
    T(0, 0, 274) = 30846;
    T(0, 0, 285) = 10000;
    T(0, 0, 233) = 500;
    // A foreign taxpayer's other assets and debts are those of the Dutch-property rubrics.
    xbrlfixtures::XbrlKaart("3080.50", "A", {{3, 90000}, {8, 90000}}, "Vakantiewoning");
    xbrlfixtures::XbrlKaart("3150.00", "A", {{3, 20000}, {8, 20000}}, "Hypotheek vakantiewoning");
    xbrlfixtures::XbrlKaart("3080.00", "A", {{5, 90000}, {8, 90000}}, "Zeilboot");
    xbrlfixtures::XbrlKaart("3022.00", "A", {{2, 10000}}, "Aandelen X");
    ASSERT_TRUE(Maak(0).Fill());
    const std::vector<std::string> f = Feiten();
    EXPECT_EQ(Alleen({"AssetsAndLiabilitiesPrivateTaxFreeAllowance", "StockTotal", "CashValueTotal"}),
              std::vector<std::string>{"AssetsAndLiabilitiesPrivateTaxFreeAllowance=30846"});
    EXPECT_EQ(Alleen({"AssetsOtherDescription"}), std::vector<std::string>{"AssetsOtherDescription=Vakantiewoning"});
    EXPECT_EQ(std::count(f.begin(), f.end(), "<StockSpecification"), 0);
    EXPECT_EQ(std::count(f.begin(), f.end(), "<DebtsOtherPropertySpecification"), 1);
    // A resident writes the stock and cash totals; without the debts flag no debt rows.
    IsBuitenlands[0] = IsCBiljet[0] = false;
    // The debts have a part of their own on the form, apart from the part of the assets. Switching
    // it off removes the debt rows and leaves the rest of box 3 as it was.
    BiljetOnderdelen[0][0][33] = false;
    ASSERT_TRUE(Maak(0).Fill());
    const std::vector<std::string> g = Feiten();
    EXPECT_EQ(Alleen({"AssetsAndLiabilitiesPrivateTaxFreeAllowance", "StockTotal", "CashValueTotal"}),
              (std::vector<std::string>{"AssetsAndLiabilitiesPrivateTaxFreeAllowance=30846", "StockTotal=10000",
                                        "CashValueTotal=500"}));
    EXPECT_EQ(std::count(g.begin(), g.end(), "<StockSpecification"), 1);
    EXPECT_EQ(Alleen({"AssetsOtherDescription"}), std::vector<std::string>{"AssetsOtherDescription=Zeilboot"});
    EXPECT_EQ(std::count(g.begin(), g.end(), "<DebtsOtherPropertySpecification"), 0);
}

// ---- Deductions, credits and premium bases

TEST_F(IDeclDJTest, MBiljetInNederlandseVariantAlleenGedwongenTotalen) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    // The parts and the figures are the same under variant 2 and variant 0. The difference between
    // the two messages therefore comes from the kind of return and not from what was filled in.
    for (const int k : {37, 38, 39, 42}) BiljetOnderdelen[2][0][k] = BiljetOnderdelen[0][0][k] = true;
    for (const int v : {0, 2}) {
        T(v, 0, 363) = 900;   // health costs deductible
        T(v, 0, 345) = 300;   // diet
        T(v, 0, 338) = 400;   // weekend expenses deductible
        T(v, 0, 336) = 500;
        T(v, 0, 384) = 1000;  // training expenses deductible
        T(v, 0, 382) = 1250;
        T(v, 0, 392) = 600;   // gifts deductible
        T(v, 0, 365) = 700;
    }
    const std::vector<std::string> namen = {
        "ExtraordinaryExpenditureHealthDeductibleTotalAmount",
        "ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart",
        "DietExpenses",
        "WeekendExpensesDisabledPersonsDeductibleTotalAmount",
        "WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount",
        "WeekendExpensesDisabledPersonsTotal",
        "TrainingExpensesDeductionPartyFilingTaxReturnPart",
        "TrainingExpensesTaxReturnDeductionTotal",
        "TrainingExpensesDeductibleAmount",
        "TrainingExpensesThreshold",
        "TrainingExpensesTotal",
        "LoanFinalStudyYearDeductableAmountTotal",
        "GiftsBalanceDeductibleTotalPartyFilingTaxReturn",
        "GiftsBalanceDeductibleTotal",
        "GiftsCulturalCentrePeriodicTotal"};
    // Four deductions, each with its total and the filer's part. The diet costs, the weekend
    // total, the training detail and the cultural gifts are left out here, though the return has
    // them; the second list shows them for a resident.
    const std::vector<std::string> gedwongen = {
        "ExtraordinaryExpenditureHealthDeductibleTotalAmount=900",
        "ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart=900",
        "WeekendExpensesDisabledPersonsDeductibleTotalAmount=400",
        "WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount=400",
        "TrainingExpensesDeductionPartyFilingTaxReturnPart=1000",
        "TrainingExpensesTaxReturnDeductionTotal=1000",
        "GiftsBalanceDeductibleTotalPartyFilingTaxReturn=600",
        "GiftsBalanceDeductibleTotal=600"};
    IsBuitenlands[0] = IsMBiljet[0] = true;
    BerekeningsVariant = {2, 0};
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), gedwongen);
    // A resident writes the detail too; the training threshold is at least 250.
    IsBuitenlands[0] = IsMBiljet[0] = false;
    BerekeningsVariant = {0, 0};
    ASSERT_TRUE(Maak(0).Fill());
    // The training threshold was not filled in and comes out as the minimum. The figures agree
    // with it: 1250 in costs less 250 leaves the deductible 1000.
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{
                                 "ExtraordinaryExpenditureHealthDeductibleTotalAmount=900",
                                 "ExtraordinaryExpenditureHealthDeductibleAmountPartyFilingTaxReturnPart=900",
                                 "DietExpenses=300",
                                 "WeekendExpensesDisabledPersonsDeductibleTotalAmount=400",
                                 "WeekendExpensesDisabledPersonsPartyFilingTaxReturnAmount=400",
                                 "WeekendExpensesDisabledPersonsTotal=500",
                                 "TrainingExpensesDeductionPartyFilingTaxReturnPart=1000",
                                 "TrainingExpensesTaxReturnDeductionTotal=1000",
                                 "TrainingExpensesDeductibleAmount=1000",
                                 "TrainingExpensesThreshold=250",
                                 "TrainingExpensesTotal=1250",
                                 "GiftsBalanceDeductibleTotalPartyFilingTaxReturn=600",
                                 "GiftsBalanceDeductibleTotal=600",
                                 "GiftsCulturalCentrePeriodicTotal=700"}));
}

// The threshold sent is the larger of 250 and item 385: 0 and 249 both give 250, and 400 stays
// 400.
TEST_F(IDeclDJTest, ScholingsdrempelEnTienStudiejaren) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    BiljetOnderdelen[0][0][39] = true;
    T(0, 0, 384) = 1000;
    T(0, 0, 809) = 2500;
    T(0, 0, 811) = 3000;
    struct Geval {
        Int32 Item385;
        const char* Drempel;
    };
    for (const Geval& g : {Geval{0, "TrainingExpensesThreshold=250"}, Geval{249, "TrainingExpensesThreshold=250"},
                           Geval{400, "TrainingExpensesThreshold=400"}}) {
        T(0, 0, 385) = g.Item385;
        ASSERT_TRUE(Maak(0).Fill());
        EXPECT_EQ(Alleen({"TrainingExpensesThreshold"}), std::vector<std::string>{g.Drempel});
    }
    // Ten study-year tuples, whatever is filled, then the forfait total.
    const std::vector<std::string> f = Feiten();
    // The message of the last case is examined further here. The number of study-year tuples is
    // fixed once the group is written at all, and the receiver gets empty tuples for years that
    // are not used.
    EXPECT_EQ(std::count(f.begin(), f.end(), "<LoanFinalStudyYearDataSpecification"), 10);
    EXPECT_EQ(Alleen({"LoanFinalStudyYearDeductableAmountTotal", "LoanFinalStudyYearForfaitAmountTotal"}),
              (std::vector<std::string>{"LoanFinalStudyYearDeductableAmountTotal=2500",
                                        "LoanFinalStudyYearForfaitAmountTotal=3000"}));
    // Item 809 opens the whole study-year group. With it at zero the ten tuples go and so does the
    // forfait total, although its own item still holds 3000.
    T(0, 0, 809) = 0;
    ASSERT_TRUE(Maak(0).Fill());
    const std::vector<std::string> g = Feiten();
    EXPECT_EQ(std::count(g.begin(), g.end(), "<LoanFinalStudyYearDataSpecification"), 0);
    EXPECT_EQ(Alleen({"LoanFinalStudyYearForfaitAmountTotal"}), std::vector<std::string>{});
}

// The two cards are gone through three times, once for each kind of tuple. The result is grouped
// by kind and not by card: two of the first, two of the second, two of the third. The maximum in
// item 375 is the condition for the group, so without it the cards give no rows.
TEST_F(IDeclDJTest, GiftenInDrieTuplesOverDezelfdeRijen) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    BiljetOnderdelen[0][0][42] = true;
    T(0, 0, 375) = 5000;
    xbrlfixtures::XbrlKaart("1471.00", "A", {{3, 100}, {4, 200}, {5, 300}}, "Museum");
    xbrlfixtures::XbrlKaart("1471.00", "A", {{3, 10}, {4, 20}, {5, 30}}, "Kerk");
    ASSERT_TRUE(Maak(0).Fill());
    std::vector<std::string> tuples;
    for (const std::string& f : Feiten())
        if (f == "<GiftsOtherCulturalCentreSpecification" || f == "<GiftAidSBBISpecification" ||
            f == "<GiftsOtherRemainingSpecification")
            tuples.push_back(f);
    EXPECT_EQ(tuples, (std::vector<std::string>{"<GiftsOtherCulturalCentreSpecification",
                                                "<GiftsOtherCulturalCentreSpecification", "<GiftAidSBBISpecification",
                                                "<GiftAidSBBISpecification", "<GiftsOtherRemainingSpecification",
                                                "<GiftsOtherRemainingSpecification"}));
    EXPECT_EQ(Alleen({"GiftsOtherMaximumDeductibleAmount"}),
              std::vector<std::string>{"GiftsOtherMaximumDeductibleAmount=5000"});
    // Without a maximum no other-gift rows.
    T(0, 0, 375) = 0;
    ASSERT_TRUE(Maak(0).Fill());
    const std::vector<std::string> g = Feiten();
    EXPECT_EQ(std::count(g.begin(), g.end(), "<GiftAidSBBISpecification"), 0);
}

// A right is only ever sent as true. Where it does not exist the fact is left out, as the first
// message without any items shows; a false is not written. The amount of 300 in item 664 counts as
// a right in the same way as the ones.
TEST_F(IDeclDJTest, KortingsrechtenAlleenAlsJ) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    const std::vector<std::string> namen = {"GeneralTaxCreditPaymentRight", "IncomeDependentCombinationTaxCreditExists",
                                            "SupplementaryElderlyPersonsTaxCreditRight",
                                            "YoungDisabledPersonsTaxCreditRightExists", "SpecialIncreaseTaxCreditRight"};
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), std::vector<std::string>{});
    T(0, 0, 664) = 300;
    T(0, 0, 484) = 1;
    T(0, 0, 489) = 1;
    T(0, 0, 490) = -1;  // not above 0
    T(0, 0, 689) = 2;   // only 1 counts
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{"GeneralTaxCreditPaymentRight=true",
                                                       "IncomeDependentCombinationTaxCreditExists=true",
                                                       "SupplementaryElderlyPersonsTaxCreditRight=true"}));
    T(0, 0, 490) = 1;
    T(0, 0, 689) = 1;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen).size(), 5u);
}

// The revision interest goes along with the annuity cards. Without a card the element is absent,
// and with one it is sent even when the amount is 0, so that the receiver sees that it was
// considered.
TEST_F(IDeclDJTest, HerzieningsrenteGedwongenNaLijfrenteRijen) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"RevisionInterestCalculatedAmount"}), std::vector<std::string>{});
    xbrlfixtures::XbrlKaart("0111.10", "A", {{1, 1000}, {2, 100}}, "Afkoop lijfrente");
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"RevisionInterestCalculatedAmount"}),
              std::vector<std::string>{"RevisionInterestCalculatedAmount=0"});
}

// The descriptions of the cards do not each get a fact but are joined into one, with a single
// blank between them. A double blank within a description is reduced as well: "Tweede  deel" ends
// up as "Tweede deel".
TEST_F(IDeclDJTest, VierOmschrijvingenVanDePremiegrondslag) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    T(0, 0, 683) = 2;
    T(0, 0, 680) = 1500;
    xbrlfixtures::XbrlKaart("4020.00", "A", {{2, 100}}, "Eerste");
    xbrlfixtures::XbrlKaart("4020.00", "A", {{2, 100}}, "Tweede  deel");
    xbrlfixtures::XbrlKaart("4020.00", "A", {{2, 100}}, "Derde");
    xbrlfixtures::XbrlKaart("4020.00", "A", {{2, 100}}, "Vierde");
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"ReductionContributionBaseTotalAmount", "SocialInsuranceObligationAndTaxationObligationDescription"}),
              (std::vector<std::string>{"ReductionContributionBaseTotalAmount=1500",
                                        "SocialInsuranceObligationAndTaxationObligationDescription=Eerste Tweede deel "
                                        "Derde Vierde"}));
    // Insured all year under both: no reduction.
    T(0, 0, 683) = T(0, 0, 684) = 1;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"ReductionContributionBaseTotalAmount"}), std::vector<std::string>{});
}

TEST_F(IDeclDJTest, AfwijkendePremieperiodeEnOnderhoudsontvanger) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    BiljetOnderdelen[0][0][61] = true;
    T(0, 0, 683) = 2;
    T(0, 0, 684) = 1;
    // The period typed as two days of the tax year becomes the start and end of the deviating
    // period: 2020-01-01 up to 2020-06-30.
    PersoonsTekst(0, 10109) = "0101-3006";
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"SocialInsuranceAowAnwDeviatingPeriodStartDate", "SocialInsuranceAowAnwDeviatingPeriodEndDate",
                      "SocialInsuranceLongTermCareLawHealthInsuranceLawWholeYearNotInsured"}),
              (std::vector<std::string>{"SocialInsuranceAowAnwDeviatingPeriodStartDate=2020-01-01",
                                        "SocialInsuranceAowAnwDeviatingPeriodEndDate=2020-06-30",
                                        "SocialInsuranceLongTermCareLawHealthInsuranceLawWholeYearNotInsured=true"}));
    // The maintenance recipients: the first filled, the second empty.
    BiljetOnderdelen[0][0][36] = true;
    // The recipients are stored per person and then per place. Filling the first and emptying the
    // second checks both outcomes at once: the second place still gives a tuple, but one without
    // members.
    TAdresblok& a = OnderhoudsOntvangers[0][0];
    a.Voorletters = "K.";
    a.Achternaam = "Jansen";
    a.Geboortedatum = "01011990";
    a.Adresregel1 = "Kerkstraat";
    a.Adresregel2 = "5";
    a.Postcode = "1234AB";
    a.Plaats = "Zeist";
    a.Gevuld = true;
    OnderhoudsOntvangers[0][1] = TAdresblok{};
    ASSERT_TRUE(Maak(0).Fill());
    const std::vector<std::string> f = Feiten();
    const auto t = std::find(f.begin(), f.end(), "<MaintenanceObligationPaidPersonSpecification");
    ASSERT_NE(t, f.end());
    // The recipient's tuple keeps the write order: the person, then the address.
    EXPECT_EQ(std::vector<std::string>(t, t + 13),
              (std::vector<std::string>{"<MaintenanceObligationPaidPersonSpecification",
                                        "MaintenanceObligationPaidPersonDateOfBirth=1990-01-01",
                                        "MaintenanceObligationPaidPersonInitials=K.",
                                        "MaintenanceObligationPaidPersonSurname=Jansen", "<AddressPresentation",
                                        "HouseNumberNL=5", "PlaceOfResidenceNL=Zeist", "PostalCodeNL=1234AB",
                                        "StreetNameNL=Kerkstraat", ">", ">",
                                        "<MaintenanceObligationPaidPersonSpecification", ">"}));
    EXPECT_EQ(Alleen({"MaintenanceObligationsPeriodicPaymentsPartyFilingTaxReturnPart",
                      "MaintenanceObligationsPeriodicPaymentsTotal"}),
              (std::vector<std::string>{"MaintenanceObligationsPeriodicPaymentsPartyFilingTaxReturnPart=0",
                                        "MaintenanceObligationsPeriodicPaymentsTotal=0"}));
    // The totals have to come before the recipients. Comparing positions covers a missing total
    // too, since find then returns the end, which is not before t.
    EXPECT_LT(std::find(f.begin(), f.end(), "MaintenanceObligationsPeriodicPaymentsTotal=0"), t);
    OnderhoudsOntvangers[0][0] = TAdresblok{};
}

// ---- Foreign income and profit data

TEST_F(IDeclDJTest, ZonderWinstEindigtNaDeZvwGegevens) {
    // Without profit the fill stops early, after the health insurance data, and that counts as a
    // normal end: Fill returns true and the set is closed. The last two facts of the message are
    // therefore those of this group.
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    BiljetOnderdelen[0][0][67] = true;
    T(0, 0, 736) = 1200;
    TIDeclDJ& s = Maak(0);
    ASSERT_TRUE(s.Fill());
    EXPECT_TRUE(s.Staat.Afgesloten);
    const std::vector<std::string> f = Feiten();
    // Guards the step back of two places from the end just below, which needs at least two facts.
    ASSERT_GE(f.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(f.end() - 2, f.end()),
              (std::vector<std::string>{"WagesHealthInsuranceLawMaximumContribution=false",
                                        "ForeignWagesCalculationHealthInsuranceLaw=1200"}));
    // The maximum contribution withheld: the answer only.
    T(0, 0, 721) = 1;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Feiten().back(), "WagesHealthInsuranceLawMaximumContribution=true");
}

// The two days are checked separately here as well. The end date 31 December is sent although the
// start date, 31 February, is withheld with a message. The document can still be built, and with
// two real days both facts appear.
TEST_F(IDeclDJTest, OnmogelijkeMilitaireDatumGeeftMeldingEnGeenFeit) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    BiljetOnderdelen[0][0][67] = true;
    PersoonsTekst(0, 10112) = "3102-3112";
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"ActiveMilitaryPeriodStartDate", "ActiveMilitaryPeriodEndDate"}),
              std::vector<std::string>{"ActiveMilitaryPeriodEndDate=2020-12-31"});
    EXPECT_EQ(Meldingen(0, " bevat ongeldige datum 31-02-2020"), 1);
    EXPECT_TRUE(bouwer->Build());
    PersoonsTekst(0, 10112) = "0101-3006";
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen({"ActiveMilitaryPeriodStartDate", "ActiveMilitaryPeriodEndDate"}),
              (std::vector<std::string>{"ActiveMilitaryPeriodStartDate=2020-01-01",
                                        "ActiveMilitaryPeriodEndDate=2020-06-30"}));
}

// The card holds the figures of the pair, 1000 with 100 tax, and each message takes its own share
// by a factor. For the filer that is 250 / 1000 = 0.25, which gives 250 and 25. The partner gets
// what is left, (1000 - 250) / 1000 = 0.75, which gives 750 and 75. The flag
// GezamenlijkeBronbelasting says that the levy is shared in this way.
TEST_F(IDeclDJTest, VerrekeningBox3NaarAandeelEnFactorTerugOpEen) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    xbrlfixtures::XbrlPersoon(1, "A.", "Bakker", "01011972", "111222333");
    BerekeningsVariant = {1, 1};
    BiljetOnderdelen[1][0][56] = BiljetOnderdelen[1][1][56] = true;
    GezamenlijkeBronbelasting = true;
    T(1, 0, 279) = 250;
    T(1, 2, 279) = 1000;
    TKaart& k = xbrlfixtures::XbrlKaart("4130.00", "A", {{2, 1000}, {3, 100}}, "Bronheffing");
    // The country of the levy is no argument of the helper and is set on the card it returns.
    k.TekstB = "BEL";
    struct Geval {
        int P;
        std::vector<std::string> Verwacht;
    };
    const Geval gevallen[] = {
        {0, {"TaxationElsewhereBox3SetoffAmount=250", "TaxationElsewhereBox3SetoffTaxAmount=25"}},
        {1, {"TaxationElsewhereBox3SetoffAmount=750", "TaxationElsewhereBox3SetoffTaxAmount=75"}},
    };
    for (const Geval& g : gevallen) {
        TIDeclDJ& s = Maak(g.P);
        ASSERT_TRUE(s.Fill());
        EXPECT_EQ(Alleen({"TaxationElsewhereBox3SetoffAmount", "TaxationElsewhereBox3SetoffTaxAmount"}), g.Verwacht)
            << g.P;
        // The factor is shared by the row writers. It has to be back at 1 after this group, both
        // the global one and the one in the state of the set, or the amounts of rows written later
        // would be scaled along with it.
        EXPECT_EQ(SpecFactor, 1.0L);
        EXPECT_EQ(s.Staat.Specificatiefactor, 1.0L);
    }
    // A zero joint base gives the factor 0, never a division fault.
    T(1, 2, 279) = 0;
    ASSERT_TRUE(Maak(0).Fill());
    // The factor 0 turns the amount of the card into 0, and a zero amount is not written. The
    // group therefore leaves no amount behind and the fill goes on.
    EXPECT_EQ(Alleen({"TaxationElsewhereBox3SetoffAmount"}), std::vector<std::string>{});
    EXPECT_EQ(SpecFactor, 1.0L);
    // WisSituatie does not touch this flag, so the test sets it back itself.
    GezamenlijkeBronbelasting = false;
}

// The answers and the Belgian amount are filled from the start, and the first message has none of
// them. Part 57 of the form is what allows the group, so answers that remain in a return after
// that part was switched off are not sent.
TEST_F(IDeclDJTest, CompensatieregelingenMetDeVraagvlag) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011980", "123456782");
    PersoonsCode(0, 12073) = "j";
    PersoonsCode(0, 12074) = "j";
    KopVlag(0, 15) = "j";
    T(0, 0, 589) = 400;
    const std::vector<std::string> namen = {"GeneralCompensatorySchemeApplicable", "BelgianIndividualIncomeTaxAdvanceLevyAmount",
                                            "SpecialCompensatorySchemeApplicable", "EmployerChange"};
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), std::vector<std::string>{});
    BiljetOnderdelen[0][0][57] = true;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{"GeneralCompensatorySchemeApplicable=true",
                                                       "BelgianIndividualIncomeTaxAdvanceLevyAmount=400",
                                                       "SpecialCompensatorySchemeApplicable=true", "EmployerChange=true"}));
    KopVlag(0, 15).clear();
}

// The fill goes through the enterprises and makes one after another current to read its annual
// accounts. Whatever it finds, the enterprise that was current before has to be current again
// afterwards, because the rest of the program works on that one. The checks on Huidig after
// several fills hold it to that.
TEST_F(IDeclDJTest, LandbouwAlleenVanEigenOndernemingen) {
    BouwOndernemers();
    const auto landbouw = [this] {
        const std::vector<std::string> f = Feiten();
        return std::count(f.begin(), f.end(), "<AgriculturalActivitiesSpecification");
    };
    // The partner's own enterprise is the second; the first stays current.
    ASSERT_TRUE(Maak(1).Fill());
    EXPECT_EQ(landbouw(), 0);
    EXPECT_EQ(Ondernemingen.Huidig, xbrlfixtures::OndernemingAangever);
    // The joint enterprise is made current before the filer's message is made. The filer's own
    // farm has to be found even though another enterprise is open, and the joint one has to be
    // open again at the end.
    Ondernemingen.WisselOnderneming(xbrlfixtures::OndernemingSamen);
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(landbouw(), 1);
    EXPECT_EQ(Ondernemingen.Huidig, xbrlfixtures::OndernemingSamen);
    // A farm of both: in neither message.
    Ondernemingen.GetOnderneming(xbrlfixtures::OndernemingAangever).Ondernemingsrecord.ZetEigenaar(2);
    // Owner 2 stands for both persons. An enterprise with that owner belongs to neither person
    // alone, so both messages are tried.
    for (const int p : {0, 1}) {
        ASSERT_TRUE(Maak(p).Fill());
        EXPECT_EQ(landbouw(), 0) << p;
    }
    // An enterprise whose annual-accounts file was not found is skipped.
    Ondernemingen.GetOnderneming(xbrlfixtures::OndernemingAangever).Ondernemingsrecord.ZetEigenaar(0);
    Ondernemingen.GetOnderneming(xbrlfixtures::OndernemingAangever).Bestandsstatus = GeenBestand;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(landbouw(), 0);
    EXPECT_EQ(Ondernemingen.Huidig, xbrlfixtures::OndernemingSamen);
}

// The figures of the debt and its cards follow different choices. Item 2 moves the figures from
// the joint column to the filer's own in variant 0, 90000 against 70000, while the cards of both
// persons are listed either way. The parts of the form are set for variant 1 only, and the group
// is written in both runs.
TEST_F(IDeclDJTest, SchuldenVanBeidenMetItem2EnVerkrijgingsschuld) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    xbrlfixtures::XbrlPersoon(1, "A.", "Bakker", "01011972", "111222333");
    BerekeningsVariant = {1, 1};
    BiljetOnderdelen[1][0][24] = true;
    T(1, 2, 836) = 90000;  // joint
    T(0, 0, 836) = 70000;  // the filer's own in variant 0
    // With a negative amount the rest debt is left out, which is why its name is in the list but
    // in neither expected result.
    T(0, 0, 144) = -5;     // never negative
    xbrlfixtures::XbrlKaart("1150.00", "A", {{3, 900}}, "Bank filer");
    // The letter on the card tells whose it is, A for the filer and E for the partner. Column 2 is
    // filled on this card only, and its 50 is what the second message sends as the deductible
    // costs.
    xbrlfixtures::XbrlKaart("1150.00", "E", {{2, 50}, {3, 500}}, "Bank partner");
    const std::vector<std::string> namen = {"OwnHouseAcquisitionDebtTotal", "OwnHouseDisposedRestDebt",
                                            "OwnHouseDebtDescription"};
    // Without item 2 the joint figures and the joint entity's cards.
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{"OwnHouseAcquisitionDebtTotal=90000",
                                                       "OwnHouseDebtDescription=Bank filer",
                                                       "OwnHouseDebtDescription=Bank partner"}));
    // With item 2 of the filer in variant 0: the filer's own figures, and both persons' cards.
    T(0, 0, 2) = 1;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(Alleen(namen), (std::vector<std::string>{"OwnHouseAcquisitionDebtTotal=70000",
                                                       "OwnHouseDebtDescription=Bank filer",
                                                       "OwnHouseDebtDescription=Bank partner"}));
    EXPECT_EQ(Alleen({"OwnHouseDebtCostMoneyLoansDeductible"}),
              std::vector<std::string>{"OwnHouseDebtCostMoneyLoansDeductible=50"});
}

// The share works as with the levy in box 3: 300 / 1200 = 0.25 for the filer. Here only the
// presence of the row is checked, and that the factor is 1 again afterwards. The zero joint amount
// has to give the same end state, without a division by it.
TEST_F(IDeclDJTest, Box2EldersBelastNaarAandeelEnNulBijNulGezamenlijk) {
    xbrlfixtures::XbrlPersoon(0, "J.", "Jansen", "01011970", "123456782");
    xbrlfixtures::XbrlPersoon(1, "A.", "Bakker", "01011972", "111222333");
    BerekeningsVariant = {1, 1};
    BiljetOnderdelen[1][0][56] = true;
    GezamenlijkeBox2Belasting = true;
    T(1, 0, 193) = 300;
    T(1, 2, 193) = 1200;
    xbrlfixtures::XbrlKaart("4120.00", "A", {{1, 400}, {2, 4000}}, "Dividend");
    ASSERT_TRUE(Maak(0).Fill());
    const std::vector<std::string> f = Feiten();
    EXPECT_EQ(std::count(f.begin(), f.end(), "<TaxationElsewhereBox2IncomeSpecification"), 1);
    EXPECT_EQ(SpecFactor, 1.0L);
    // Item 193 zero: the factor 0, no division fault.
    T(1, 2, 193) = 0;
    ASSERT_TRUE(Maak(0).Fill());
    EXPECT_EQ(SpecFactor, 1.0L);
    GezamenlijkeBox2Belasting = false;
}

TEST_F(IDeclDJTest, LandbouwtupleMetVerkochteGrond) {
    BouwOndernemers();
    // This item opens the questions about the land sold, and the three answers below are sent
    // because of it. The replacement and the sale to a farmer come out as true and the demolition
    // as false.
    JaarstukItem(17627) = 1;  // land sold
    JaarstukTekst(wbtekst::GrondVervanging) = "j";
    JaarstukTekst(wbtekst::GrondAanAgrarier) = "j";
    JaarstukTekst(wbtekst::GrondGesloopt) = "n";
    JaarstukTekst(wbtekst::BoerBelgieDuitsland) = "j";
    // The two sector texts are joined with a blank and sent as one AgriculturalEnterpriseType,
    // "Akkerbouw Veeteelt".
    JaarstukTekst(wbtekst::Sectortekst1) = "Akkerbouw";
    JaarstukTekst(wbtekst::Sectortekst2) = "Veeteelt";
    // The writer is called directly and works on the enterprise that is current, so the set holds
    // nothing but this one tuple and can be compared in full.
    ASSERT_TRUE(Maak(0).SchrijfLandbouw());
    // In write order: the answers, then those of the land sold.
    EXPECT_EQ(Feiten(), (std::vector<std::string>{
                            "<AgriculturalActivitiesSpecification",
                            "AgriculturalActivitiesBusinessName=Jansen Zn",
                            "AgriculturalEnterpriseType=Akkerbouw Veeteelt",
                            "NationalAgriculturalStandardsDeviationExists=false",
                            "SoilBelgiumOrGemanyExists=true",
                            "DisposalLandInConnectionWithAgriculturalActivitiesExists=true",
                            "DisposalPropertiesExists=false",
                            "DisposalPropertiesFiscalReserveWriteOffExists=true",
                            "DisposalLandToFarmerExists=true",
                            "DemolitionInConnectionWithPurchaseOrDisposalLandToFarmerExists=false",
                            ">"}));
}

TEST_F(IDeclDJTest, HonderdsteNormafwijkingBreektAfMetDeOndernemingHuidig) {
    BouwOndernemers();
    ASSERT_EQ(Ondernemingen.Huidig, xbrlfixtures::OndernemingAangever);
    // The cards of the annual accounts are made only when there are none yet; JaarstukKaartOp
    // needs them to exist before a position can be filled.
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    JaarstukItem(17626) = 1;  // the agricultural-standards deviation answered
    // The cards are put straight into the positions 1 up to 100, one more than the limit of 99. A
    // position counts as a card by its status, so that is set along with the contents.
    for (Int32 n = 1; n <= 100; ++n) {
        TKaartPositie& k = JaarstukKaartOp(n);
        k.Status = KaartInGebruik;
        k.Kaart = {};
        k.Kaart.KaartCode = "101.00";
        k.Kaart.Persoonsletter = "A";
        k.Kaart.Omschrijving = "Afwijking " + std::to_string(n);
        k.Kaart.Bedrag[3] = 10;
    }
    // The counter points at the next free position, which is 101 after a hundred cards.
    JaarstukKaartVulteller = 101;
    // The exception arises halfway the walk along the enterprises. The current enterprise has to
    // be put back on this way out too, not only after a normal end, and the next check asks for
    // exactly that.
    EXPECT_THROW(Maak(0).Fill(), rt::Exception);
    EXPECT_EQ(Ondernemingen.Huidig, xbrlfixtures::OndernemingAangever);
    // With 99 deviations the rows are written.
    JaarstukKaartOp(100).Status = 0;
    // Position 100 has been released through its status while the counter still says 101. The
    // remaining 99 cards are accepted, so the limit is held against the cards in use and not
    // against the counter.
    ASSERT_TRUE(Maak(0).Fill());
    const std::vector<std::string> f = Feiten();
    EXPECT_EQ(std::count(f.begin(), f.end(), "<NationalAgriculturalStandardsDeviationSpecification"), 99);
}
