#include "returns/Saas_Zel.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calculation/AbRegel.h"
#include "calculation/Herberekening.h"
#include "calculation/Jaartabellen.h"
#include "calculation/LeningRegel.h"
#include "calculation/Rekenstaat.h"
#include "calculation/StudieRegel.h"
#include "calculation/Toeslagen.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/TestPaths.h"
#include "platform/rt/tests/TestFolder.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Middeling.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// Every line gets a line feed at its end, including the last, so an expected text reads as one
// literal per written line and an empty list gives an empty string.
std::string migRegels(const rt::StringList& l) {
    std::string s;
    for (int i = 0; i < l.count(); ++i) s += l[i] + "\n";
    return s;
}

// Whether the lines, under the declaration, parse as XML (libxml2 judges).
bool migGoedGevormd(const rt::StringList& l) {
    // The lines hold one byte per character. Without an encoding in the declaration libxml2 would
    // take them for UTF-8 and refuse a byte such as E9.
    std::string doc = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
    for (int i = 0; i < l.count(); ++i) doc += l[i] + "\r\n";
    // Without a recover option libxml2 returns no document for input that is not well formed, so
    // the pointer itself is the verdict. The options keep it off the network and keep its
    // complaints off the error output.
    xmlDocPtr d = xmlReadMemory(doc.data(), static_cast<int>(doc.size()), "migratie.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (d) xmlFreeDoc(d);
    return d != nullptr;
}

// The texts of the elements of that name under the node, in document order, as a reader reads them
// (UTF-8).
std::vector<std::string> migElementTeksten(xmlNodePtr Node, const char* Naam) {
    std::vector<std::string> uit;
    // Walks the siblings from Node on and goes down into the children of each element, also below
    // one that matched. An empty child list arrives as null and ends the recursion.
    for (xmlNodePtr n = Node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(Naam)) == 0) {
            // libxml2 hands out a copy with the entities resolved, and the caller has to free it;
            // uit takes its own copy first.
            xmlChar* t = xmlNodeGetContent(n);
            uit.emplace_back(reinterpret_cast<const char*>(t));
            xmlFree(t);
        }
        for (std::string& t : migElementTeksten(n->children, Naam)) uit.push_back(std::move(t));
    }
    return uit;
}

// A clean return: no person data, codes, answers, figures or rent entries.
class MigratieTest : public ::testing::Test {
protected:
    // The tables are global and keep what the previous test in the same process put there. A new
    // test that fills another table has to see to it that this one or a derived SetUp clears it,
    // or its figures turn up in the expected text of some later test.
    void SetUp() override {
        WisAangifteTabellen();
        Persoonsblok = {};
        WisPersoonsgegevens();
        for (auto& p : Persoonscodes)
            for (auto& c : p) c.clear();
        for (auto& c : AlgemeneCodes) c.clear();
        HuurtoeslagRecord = {};
        WisKinderopvangTabel();
        AndereTariefpercentages = {};
        WisMiddelingsjaren();
        for (int p = 0; p < 2; ++p)
            for (int r = 0; r < StudiePeriodenPerPersoon; ++r) ZetStudiePeriode(p, r, TStudieRij{});
        // With Inspringen on, a line is indented by two blanks per level, starting with two at the
        // top. Tests that make a writer of their own get lines without indentation unless they set
        // this too.
        w.Inspringen = true;
        w.BooleanWoorden = true;
    }
    // The writer has no message list until something is recorded, so a missing list stands for "no
    // messages" here.
    std::string Meldingen() const { return w.Meldingen ? migRegels(*w.Meldingen) : std::string(); }
    TMigratieMapping w;
};

// A plain text has its quotes escaped, but in the form name="..." the outer pair is the
// attribute's own and stays: name="De "Hoek" BV" keeps the first and last quote and turns the two
// around Hoek into &quot;. Control characters disappear in both forms.
TEST(MigratieEscapeTest, NamesAndAttributes) {
    struct Geval {
        const char* in;
        const char* uit;
    };
    // Several literals are cut in two after a hex escape, because a following B or C is itself a
    // hex digit and would be read as part of the escape.
    const Geval gevallen[] = {
        {"A&B", "A&amp;B"},
        // Every "&": a "&amp;" typed in a name is text, and reads back as typed.
        {"A&amp;B & C", "A&amp;amp;B &amp; C"},
        {"A\x01" "B\tC\x1f", "ABC"},
        // Nor the bytes that Windows-1252 leaves without a character.
        {"A\x81" "B\x8d\x8f\x90\x9d" "C\x80", "ABC\x80"},
        {"name=\"Smit &amp; Zn & Co\x02\"", "name=\"Smit &amp;amp; Zn &amp; Co\""},
        {"a<b>c", "a&lt;b&gt;c"},
        {"l'eau", "l&apos;eau"},
        {"x\"y\"", "x&quot;y&quot;"},
        {"name=\"De \"Hoek\" BV\"", "name=\"De &quot;Hoek&quot; BV\""},
        {"name=\"Smit & Zn  ADM\"", "name=\"Smit &amp; Zn  ADM\""},
        {"", ""},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(TMigratieMapping::Escape(g.in), g.uit) << g.in;
}

TEST_F(MigratieTest, ValuesByKindAndEmptyContainers) {
    // A value that says nothing leaves no element: the blank text k, the zeros f and l, and the
    // decimal h, which is too small to count. Element text keeps its quotes, unlike an attribute,
    // and loses blanks and control characters at its ends.
    w.BeginTag("blok");
    w.SchrijfTekst("a", "A&B");
    w.SchrijfTekst("b", "A&amp;B");
    w.SchrijfTekst("c", "1<2");
    w.SchrijfTekst("d", "zei \"ja\"");
    w.SchrijfTekst("e", "  \x01R&AMP;D\x1f  ");
    w.SchrijfInteger("f", 0);
    w.SchrijfInteger("g", -5);
    w.SchrijfDecimaal("h", 0.000001L);
    w.SchrijfDecimaal("i", 12.5L);
    w.SchrijfDecimaal("j", 21);
    // Nothing is written between this begin tag and its end tag, so the pair vanishes from the
    // output altogether. The section writers depend on this: they can open a block before they
    // know whether it will hold anything.
    w.BeginTag("leeg");
    w.SchrijfTekst("k", "   ");
    w.SchrijfInteger("l", 0);
    w.EindeTag("leeg");
    // A tag that carries an attribute stays although it is empty, because the attribute is content
    // in itself.
    w.BeginTag("Onderneming", "name=\"X\"");
    w.EindeTag("Onderneming");
    w.EindeTag("blok");
    EXPECT_EQ(migRegels(w),
              "  <blok>\n"
              "    <a>A&amp;B</a>\n"
              "    <b>A&amp;amp;B</b>\n"
              "    <c>1&lt;2</c>\n"
              "    <d>zei \"ja\"</d>\n"
              "    <e>R&amp;AMP;D</e>\n"
              "    <g>-5</g>\n"
              "    <i>12.5</i>\n"
              "    <j>21</j>\n"
              "    <Onderneming name=\"X\">\n"
              "    </Onderneming>\n"
              "  </blok>\n");
    EXPECT_TRUE(w.Foutenlijst.empty());
}

// The message names the open tags from the root down, and the value without its blanks, so the
// place in the export can be found. The second attempt reports the same path, which shows that the
// refused element left the open tags as they were.
TEST_F(MigratieTest, EmptyNamesRaiseWithThePath) {
    w.BeginTag("export");
    w.BeginTag("teksten");
    try {
        w.SchrijfTekst("", " x ");
        // Reached when nothing was thrown; without it a writer that accepts the empty name would
        // pass the test unnoticed.
        FAIL();
    } catch (const EVitFouten& e) {
        EXPECT_EQ(e.message(), "Lege tag op //export/teksten, waarde = x");
    }
    try {
        w.BeginTag("");
        FAIL();
    } catch (const EVitFouten& e) {
        EXPECT_EQ(e.message(), "Start:  empty tag at //export/teksten");
    }
}

// The limit is 65535 characters. A longer text does not stop the writer: the element is skipped,
// the next one is written normally, and the error list gets the open tags, the refused element and
// the reason, closed by an empty line.
TEST_F(MigratieTest, ALongTextIsLeftOutAndListedWithItsPath) {
    const std::string lang(70000, 'a');
    w.BeginTag("export");
    w.BeginTag("teksten");
    w.SchrijfTekst("Aantekening", lang);
    w.SchrijfTekst("Na", "x");
    EXPECT_EQ(migRegels(w), "  <export>\n    <teksten>\n      <Na>x</Na>\n");
    EXPECT_EQ(migRegels(w.Foutenlijst), "<export>\n  <teksten>\n    <Aantekening>" + lang + "</Aantekening>\nFOUT - " +
                                            lang + ": Lengte mag maximaal 65535 posities zijn\n\n");
}

TEST_F(MigratieTest, DatesAndCountryCodes) {
    struct Geval {
        const char* waarde;
        const char* regel;     // written line, or empty
        const char* melding;   // recorded message, or empty
    };
    // A date is reduced to its digits and must then have six or eight of them and exist in the
    // calendar. "0102196" has seven, and 31042020 fails because April has 30 days. "--" has no
    // digits at all and counts as not filled in, so it gives neither an element nor a message.
    const Geval gevallen[] = {
        {"01-02-1960", "<D>01021960</D>", ""},
        {"290220", "<D>290220</D>", ""},
        {"0102196", "", ";foutieve datum in D : 0102196"},
        {"31042020", "", ";foutieve datum in D : 31042020"},
        {"--", "", ""},
    };
    for (const Geval& g : gevallen) {
        // A new writer per case, so that its first line and its first message belong to this case
        // alone.
        TMigratieMapping m;
        m.SchrijfDatum("D", g.waarde);
        EXPECT_EQ(m.count() ? m[0] : AnsiString(), g.regel) << g.waarde;
        EXPECT_EQ(m.Meldingen ? (*m.Meldingen)[0] : AnsiString(), g.melding) << g.waarde;
    }
    TMigratieMapping m;
    // A known code is written in capitals however it was typed; an unknown one is left out and
    // recorded as a message.
    m.SchrijfLandcode("L", "bel");
    m.SchrijfLandcode("L", "nld");
    m.SchrijfLandcode("L", "XXX");
    EXPECT_EQ(migRegels(m), "<L>BEL</L>\n<L>NLD</L>\n");
    EXPECT_EQ(migRegels(*m.Meldingen), "L;Foutieve landcode: XXX\n");
}

// The letters of the stored answers become words. J and N have fixed words, D gives the third word
// that the caller passes in, and an empty or unknown letter gives an empty text, which later
// leaves no element. IsJaNee looks past blanks around the letter.
TEST(MigratieConverterTest, Words) {
    EXPECT_EQ(JaNeeAnders("", "Deels"), "");
    EXPECT_EQ(JaNeeAnders("J", "Deels"), "Ja");
    EXPECT_EQ(JaNeeAnders("N", "Deels"), "Nee");
    EXPECT_EQ(JaNeeAnders("D", "Deels"), "Deels");
    EXPECT_EQ(MigTelefoonSoort("M"), "Mobiel");
    EXPECT_EQ(MigTelefoonSoort("Q"), "");
    EXPECT_EQ(MigGeslacht("V"), "Vrouw");
    EXPECT_TRUE(IsJaNee(" J "));
    EXPECT_FALSE(IsJaNee("x"));
}

TEST(MigratieBestandskenmerkTest, ReadOnlyAndDollarFile) {
    // A folder of this run's own: another run of the tests on this machine uses another.
    const rt::testing::TempFolder map;
    const std::string a = map / "Jansen.A21a";
    // The stream is a temporary that closes at the end of the statement, so the file exists before
    // its mark is determined.
    std::ofstream(a) << "x";
    // Two facts make four marks: 1 is a writable file, 2 a read-only one, 3 a writable one with a
    // file of the same name plus "$" beside it, and 4 a read-only one with such a file. The test
    // goes through them in the order 1, 2, 4, 3.
    EXPECT_EQ(TMigratieMapping::BepaalBestandskenmerk(a), "1");
    rt::files::setReadOnly(a, true);
    EXPECT_EQ(TMigratieMapping::BepaalBestandskenmerk(a), "2");
    std::ofstream(a + "$") << "";
    EXPECT_EQ(TMigratieMapping::BepaalBestandskenmerk(a), "4");
    rt::files::setReadOnly(a, false);
    EXPECT_EQ(TMigratieMapping::BepaalBestandskenmerk(a), "3");
}

// ---- teksten

class MigratieTekstenTest : public MigratieTest {
protected:
    // Fills a return with good values and with some that must be refused, spread over both person
    // records. The constants below hold what becomes of them, so a value changed here has to
    // change there too.
    void VulAangifte() {
        AlgemeneCode(11001) = "j";
        AlgemeneCode(11019) = "j";
        AlgemeneCode(11022) = "x";  // not a letter of the answer: no element
        AlgemeneCode(11036) = "2";
        AlgemeneCode(11037) = "b";
        // The remark is kept in three pieces, the middle one in the second person's record, and is
        // joined with blanks into one Aantekening: "Let op R&AMP;D eind", with its "&" escaped.
        PersoonsTekst(0, 10084) = "Let op";
        PersoonsTekst(1, 10085) = "R&AMP;D";
        PersoonsTekst(0, 10181) = "eind";
        // A period without a year gets the year of the return: 0101-3112 is written as 01012020 to
        // 31122020. The next one, 0101-3102, is refused because February has no 31st, and ends up
        // among the messages.
        PersoonsTekst(0, 10013) = "0101-3112";
        PersoonsTekst(0, 10014) = "0101-3102";
        PersoonsTekst(0, 10020) = "0102196";
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(0, 10027) = "01-02-1960";
        // This text is written as typed, in small letters. The "xxx" after it is checked as a
        // country code and is recorded as faulty instead.
        PersoonsTekst(0, 10111) = "nld";
        PersoonsTekst(0, 10137) = "xxx";
        // The same number means different things per record here: the first record holds the
        // child's date of birth, the second its initials. Both come out in the KGB block. Number
        // 10032 works in the same way for Huurtoeslag, with a date in the first record and an
        // answer in the second.
        PersoonsTekst(0, 10004) = "15032015";
        PersoonsTekst(1, 10004) = "P.";
        PersoonsTekst(0, 10032) = "01012010";
        PersoonsTekst(1, 10032) = "j";
        PersoonsCode(0, 12007) = "m";
        PersoonsCode(0, 12008) = "w";
        PersoonsCode(0, 12026) = "2";
        PersoonsCode(0, 12048) = "a";
        PersoonsCode(0, 12080) = "x";
        PersoonsCode(0, 12110) = "j";
        PersoonsItem(0, 6093) = 100;
        PersoonsItem(0, 6618) = 15000;
        PersoonsCode(1, 12005) = "j";
        PersoonsCode(1, 12089) = "n";
        HuurtoeslagRecord[1] = 600.5L;
    }
    // The part before the second person's block, which is the same with and without a partner; the
    // two tests that use it differ in the Echt block alone.
    static constexpr const char* kAntwoorden =
        "  <teksten>\n"
        "    <antw_Database>J</antw_Database>\n"
        "    <JaneeKoppelToeslagen>J</JaneeKoppelToeslagen>\n"
        "    <JN_FiscPartner>N</JN_FiscPartner>\n"
        "    <BA_KeusHuwSamenAnders>EenDeelVanHetJaarGetrouwd</BA_KeusHuwSamenAnders>\n"
        "    <BA_KeusZelfdeAdresPeriode>ZesMaandenOfMeer</BA_KeusZelfdeAdresPeriode>\n"
        "    <Aantekening>Let op R&amp;AMP;D eind</Aantekening>\n"
        "    <Aang>\n"
        "      <P_RekenPeriodeKwalificeren>\n"
        "        <Van>01012020</Van>\n"
        "        <Tot>31122020</Tot>\n"
        "      </P_RekenPeriodeKwalificeren>\n"
        "      <P_Achternaam>Jansen</P_Achternaam>\n"
        "      <P_Dat_Geb>01021960</P_Dat_Geb>\n"
        "      <P_Land>nld</P_Land>\n"
        "      <P_Geslacht>Man</P_Geslacht>\n"
        "      <P_telefoonkeus>Werk</P_telefoonkeus>\n"
        "      <jn_degroot3>Twee</jn_degroot3>\n"
        "      <JN_TOchToepassenZA>J</JN_TOchToepassenZA>\n"
        "      <jn_afdrukkenZorgwijktaf>Altijd</jn_afdrukkenZorgwijktaf>\n"
        "      <JN_urenKrit>N</JN_urenKrit>\n"
        "      <Migratiekeus>None</Migratiekeus>\n"
        "      <ja_neeDrukKgbAf>JaBijVerschil</ja_neeDrukKgbAf>\n"
        "    </Aang>\n";
    // The allowance blocks that follow the second person's block. Parts of them come from the
    // second record, and they are written whether or not there is a partner.
    static constexpr const char* kToeslagen =
        "    <Huurtoeslag>\n"
        "      <JaneeKoppelToeslagen>j</JaneeKoppelToeslagen>\n"
        "      <b_toetsinkomenHuur>15000</b_toetsinkomenHuur>\n"
        "      <Huurt_gebdt1>01012010</Huurt_gebdt1>\n"
        "      <Jnkind1>j</Jnkind1>\n"
        "      <exkalehuur>600.5</exkalehuur>\n"
        "    </Huurtoeslag>\n"
        "    <KGB>\n"
        "      <VoorlettersKindKGB1>P.</VoorlettersKindKGB1>\n"
        "      <GebDatumKindKGB1>15032015</GebDatumKindKGB1>\n"
        "    </KGB>\n"
        "  </teksten>\n";
    // A message consists of the place it comes from, a semicolon and the text. The date check
    // gives no place, so its line starts with the semicolon.
    static constexpr const char* kMeldingen =
        "SchrijfOmsch;foutieve periode in P_VerzendPeriodeKwalificeren : 0101-3102\n"
        ";foutieve datum in P_Dat_OVerl : 0102196\n"
        "P_Landcode;Foutieve landcode: XXX\n";
};

TEST_F(MigratieTekstenTest, WithoutAPartner) {
    VulAangifte();
    ASSERT_TRUE(w.SchrijfTeksten());
    // Without a partner the Echt block still appears, because the second record holds two marks
    // that do not depend on one. They are written as the bare letters j and n.
    EXPECT_EQ(migRegels(w), std::string(kAntwoorden) +
                                "    <Echt>\n"
                                "      <JaNeeWErktU>j</JaNeeWErktU>\n"
                                "      <jnV_verzekerdzorg>n</jnV_verzekerdzorg>\n"
                                "    </Echt>\n" +
                                kToeslagen);
    EXPECT_EQ(Meldingen(), kMeldingen);
    // The forced answers stay in the open return.
    EXPECT_EQ(AlgemeneCode(11035), "n");
    EXPECT_EQ(PersoonsCode(0, 12050), "n");
    EXPECT_EQ(PersoonsCode(0, 12039), "j");
    EXPECT_TRUE(w.Foutenlijst.empty());
}

TEST_F(MigratieTekstenTest, WithAPartner) {
    VulAangifte();
    // With a partner the same two marks change form: the answer "n" to 12005 becomes NeeWelKot and
    // the "n" of 12089 becomes Nee. The partner's own fields, such as the name, now appear as
    // well.
    PartnerAanwezig = 2;
    PersoonsTekst(1, 10021) = "de Vries";
    PersoonsCode(1, 12005) = "n";
    PersoonsCode(1, 12048) = "p";
    ASSERT_TRUE(w.SchrijfTeksten());
    EXPECT_EQ(migRegels(w), std::string(kAntwoorden) +
                                "    <Echt>\n"
                                "      <P_Achternaam>de Vries</P_Achternaam>\n"
                                "      <JaNeeWErktU>NeeWelKot</JaNeeWErktU>\n"
                                "      <ja_neeBijWieDrukZorgaf>Partner</ja_neeBijWieDrukZorgaf>\n"
                                "      <jnV_verzekerdzorg>Nee</jnV_verzekerdzorg>\n"
                                "    </Echt>\n" +
                                kToeslagen);
}

// The counterpart of the first test: with nothing in the second record, the block for the second
// person opens and closes without content and so disappears. JN_FiscPartner is written even though
// nobody answered it.
TEST_F(MigratieTekstenTest, NoPartnerAndNoMarksLeavesNoEcht) {
    PersoonsTekst(0, 10021) = "Jansen";
    // The fingerprint of a kept send file stays behind.
    PersoonsTekst(0, 10190) = "3:00112233445566778899aabbccddeeff";
    ASSERT_TRUE(w.SchrijfTeksten());
    EXPECT_EQ(migRegels(w),
              "  <teksten>\n"
              "    <JN_FiscPartner>N</JN_FiscPartner>\n"
              "    <Aang>\n"
              "      <P_Achternaam>Jansen</P_Achternaam>\n"
              "    </Aang>\n"
              "  </teksten>\n");
}

// ---- getallen

TEST_F(MigratieTest, NumbersWithoutAPartner) {
    // Each table below gets values that must be written and, in several of them, values next to
    // those that must not. The expected text therefore checks the selection as well as the names.
    PersoonsItem(0, 6001) = 100;
    PersoonsItem(0, 6800) = -7;
    PersoonsItem(1, 6001) = 99;  // the second record's own items are not the filer's
    // These two items of the second record are the exception to the line above: they are written
    // under Echt although there is no partner.
    PersoonsItem(1, 6615) = 300;
    PersoonsItem(1, 6618) = 400;
    AndereTariefpercentages[0][0] = 0.5L;
    // The middle index picks the loss and is counted from 1 in the name: index 0 gives
    // V_inkomenVerlies1 and index 2 gives V_inkomenVerlies3. The last index has to be 1.
    InkomensverliesTabel[0][0][1] = 11;  // the first income loss
    InkomensverliesTabel[0][2][1] = 33;  // the third
    InkomensverliesTabel[0][1][0] = 99;  // not an income loss
    // The table starts at 2012, so 2015 is row 3. A year gets a block when one of the values that
    // are written is filled; value 5 is not among them, so 2015 does not appear, while 2016
    // appears with its two figures.
    Inhaalruimtetabel[0][2015 - 2012][4] = 10;  // value 5 only: no year
    Inhaalruimtetabel[0][2016 - 2012][12] = 5;  // value 13
    Inhaalruimtetabel[0][2016 - 2012][17] = 7;  // value 18
    // Years have two digits here and start at 11, so 19 is row 8. Figure 0 is written along with
    // the others but does not open a year by itself, and so year 12 with just that figure is
    // absent.
    NietGerZATabel[0][19 - 11][0] = 2;
    NietGerZATabel[0][19 - 11][5] = 3;
    NietGerZATabel[0][12 - 11][0] = 4;          // figure 0 only: no year
    Tariefpercentages[1][0] = 0.25L;
    // Entries count from 0 and the element names from 1, so entry 1 comes out as KOT_2. Entry 0 is
    // empty and leaves no KOT_1.
    KinderopvangTabel[1].IsEersteKind = true;
    TStudieRij studie;
    studie.Code = "H";
    studie.Studiejaar = 2018;
    studie.Begindatum = "01092018";
    studie.Einddatum = "31082019";
    studie.Bedrag = 1200;
    ZetStudiePeriode(0, 0, studie);
    K(0, 2, 101) = 500;
    K(0, 2, 139) = 9;
    K(0, 1, 102) = 77;  // not the world column
    {
        // A view on the row in the list: what is set through it lands in Leningenlijst itself, so
        // nothing has to be stored back before it goes out of scope.
        TLeningRegel l{Leningenlijst[0][0]};
        // The mark decides whether a row is exported. The second row below has a name but no mark,
        // and it is missing from the expected text.
        l.r.ZetGevuld(true);
        l.ZetTekst(TLeningRegel::Naam, "Bank");
        l.ZetTekst(TLeningRegel::Vorm, "r");
        l.ZetBedrag(TLeningRegel::StandEinde, 1000);
        l.ZetRente(2.5L);
        l.ZetTekst(TLeningRegel::TweedeTotalen, "j");
        TLeningRegel vrij{Leningenlijst[0][1]};
        vrij.ZetTekst(TLeningRegel::Naam, "Niet in gebruik");
    }
    // The first row belongs to year 11 and the last index returns in the element name, which gives
    // VerliesRecAB_1 under ZAjaar_11.
    VerliesRecABTabel[0][0][1] = 8;
    {
        TAbRegel a{ABlijst[0][0]};
        a.r.ZetGevuld(true);
        a.ZetTekst(TAbRegel::Naam, "Abc BV");
        a.ZetBedrag(1, 1000);
    }
    ASSERT_TRUE(w.SchrijfGetallen());
    // The sections come in a fixed order with the persons inside them, and a section or person
    // without figures is absent rather than empty.
    EXPECT_EQ(migRegels(w),
              "  <getallen>\n"
              "    <Bedrag>\n"
              "      <Aang>\n"
              "        <b_econWaarde1>100</b_econWaarde1>\n"
              "        <TOT_bedrag>-7</TOT_bedrag>\n"
              "        <AndertariefPerc0>0.5</AndertariefPerc0>\n"
              "        <V_inkomenVerlies1>11</V_inkomenVerlies1>\n"
              "        <V_inkomenVerlies3>33</V_inkomenVerlies3>\n"
              "      </Aang>\n"
              "      <Echt>\n"
              "        <b_Toetsinkomenzorg>300</b_Toetsinkomenzorg>\n"
              "        <b_toetsinkomenHuur>400</b_toetsinkomenHuur>\n"
              "      </Echt>\n"
              "    </Bedrag>\n"
              "    <JaarInhaalRuimte>\n"
              "      <Aang>\n"
              "        <jaar_2016>\n"
              "          <Lijfr_premies_Eerder_benut_K>5</Lijfr_premies_Eerder_benut_K>\n"
              "          <PremiesNettoPensioenBedrag>7</PremiesNettoPensioenBedrag>\n"
              "        </jaar_2016>\n"
              "      </Aang>\n"
              "    </JaarInhaalRuimte>\n"
              "    <NietGerZA>\n"
              "      <Aang>\n"
              "        <ZAjaar_19>\n"
              "          <NietgerZa_0>2</NietgerZa_0>\n"
              "          <NietgerZa_5>3</NietgerZa_5>\n"
              "        </ZAjaar_19>\n"
              "      </Aang>\n"
              "    </NietGerZA>\n"
              "    <WoonlandFactor>\n"
              "      <Echt>\n"
              "        <wlf_0>0.25</wlf_0>\n"
              "      </Echt>\n"
              "    </WoonlandFactor>\n"
              "    <Kinderopvang>\n"
              "      <KOT_2>\n"
              "        <K_IsEersteKind>true</K_IsEersteKind>\n"
              "      </KOT_2>\n"
              "    </Kinderopvang>\n"
              "    <StudiekostenPrestatieBeurs>\n"
              "      <Aang>\n"
              "        <StudiePrestatie>\n"
              "          <SoortOnderwijs>H</SoortOnderwijs>\n"
              "          <Studiejaar1>2018</Studiejaar1>\n"
              "          <Vanaf>01092018</Vanaf>\n"
              "          <Totaan>31082019</Totaan>\n"
              "          <PrestatieBeursForfait>1200</PrestatieBeursForfait>\n"
              "        </StudiePrestatie>\n"
              "      </Aang>\n"
              "    </StudiekostenPrestatieBeurs>\n"
              "    <Wereldinkomen>\n"
              "      <Aang>\n"
              "        <ZelWereldWinst>500</ZelWereldWinst>\n"
              "        <ZelWereldPersGebAftrek>9</ZelWereldPersGebAftrek>\n"
              "      </Aang>\n"
              "    </Wereldinkomen>\n"
              "    <LeningDerden>\n"
              "      <Aang>\n"
              "        <LeningDerden>\n"
              "          <LD_verstrekker>Bank</LD_verstrekker>\n"
              "          <LD_Vorm>O</LD_Vorm>\n"
              "          <LD_Rentepercentage>2.5</LD_Rentepercentage>\n"
              "          <LD_StandEindJaar>1000</LD_StandEindJaar>\n"
              "          <LD_BijEigenBV>j</LD_BijEigenBV>\n"
              "        </LeningDerden>\n"
              "      </Aang>\n"
              "    </LeningDerden>\n"
              "    <VerliesRecAB>\n"
              "      <Aang>\n"
              "        <ZAjaar_11>\n"
              "          <VerliesRecAB_1>8</VerliesRecAB_1>\n"
              "        </ZAjaar_11>\n"
              "      </Aang>\n"
              "    </VerliesRecAB>\n"
              "    <AbAandelen>\n"
              "      <Aang>\n"
              "        <AbAandelen>\n"
              "          <AB_Naam>Abc BV</AB_Naam>\n"
              "          <AB_Waarde1_1>1000</AB_Waarde1_1>\n"
              "        </AbAandelen>\n"
              "      </Aang>\n"
              "    </AbAandelen>\n"
              "  </getallen>\n");
    EXPECT_TRUE(w.Foutenlijst.empty());
}

// With a partner all items of the second record count, so the same 6001 appears once per person.
// The factor 1 is written as "1" and 0.8 without trailing zeros.
TEST_F(MigratieTest, NumbersWithAPartnerHaveTwoPersonBlocks) {
    PartnerAanwezig = 1;
    PersoonsItem(0, 6001) = 1;
    PersoonsItem(1, 6001) = 2;
    Tariefpercentages[0][1] = 1;
    Tariefpercentages[1][0] = 0.8L;
    K(1, 2, 101) = 3;
    ASSERT_TRUE(w.SchrijfGetallen());
    EXPECT_EQ(migRegels(w),
              "  <getallen>\n"
              "    <Bedrag>\n"
              "      <Aang>\n"
              "        <b_econWaarde1>1</b_econWaarde1>\n"
              "      </Aang>\n"
              "      <Echt>\n"
              "        <b_econWaarde1>2</b_econWaarde1>\n"
              "      </Echt>\n"
              "    </Bedrag>\n"
              "    <WoonlandFactor>\n"
              "      <Aang>\n"
              "        <wlf_1>1</wlf_1>\n"
              "      </Aang>\n"
              "      <Echt>\n"
              "        <wlf_0>0.8</wlf_0>\n"
              "      </Echt>\n"
              "    </WoonlandFactor>\n"
              "    <Wereldinkomen>\n"
              "      <Echt>\n"
              "        <ZelWereldWinst>3</ZelWereldWinst>\n"
              "      </Echt>\n"
              "    </Wereldinkomen>\n"
              "  </getallen>\n");
}

// ---- rubric cards, personal investments and land

// A return with its card table, the return's rubric table and the person investment cards.
class MigratieDoosTest : public MigratieTest {
protected:
    // The base goes first because it clears the tables of the return. The rubric table has to
    // exist before a test adds a rubric or a card, as the rows are written by the rules of their
    // rubric. The three flags are global and decide which cards are written and under which
    // letter.
    void SetUp() override {
        MigratieTest::SetUp();
        ZorgVoorCodeTabel();
        MaakKaartenbak();
        InitPriveInvesteringen();
        IsBuitenlands = {};
        IsCBiljet = {};
        IsMBiljet = {};
        PartnerAanwezig = 0;
    }
    void TearDown() override {
        // A rubric added by a test goes again.
        BouwCodeTabel();
        VrijKaartenbak();
        GeefPriveKaartenVrij();
        IsBuitenlands = {};
        IsCBiljet = {};
        IsMBiljet = {};
    }
    // Takes the next position, counted from 1, and marks it as in use; a card without that status
    // is not exported. The reference points into the card table itself, so the caller can go on
    // filling the card.
    TKaart& Kaart(const char* Code, const char* Letter) {
        TKaartPositie& pos = KaartOp(volgende++);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = Code;
        pos.Kaart.Persoonsletter = Letter;
        return pos.Kaart;
    }
    Int32 volgende = 1;
};

TEST_F(MigratieDoosTest, CardRowsByTheirRubricsRules) {
    IsCBiljet[0] = true;     // the filer's C flag: "A" becomes "D" where the rubric has variant letters
    IsBuitenlands[0] = true;  // the filer's x flag: "A" cards of an "x" rubric are left out
    // A rubric of our own for the column names: after the last point, renamed, taken twice, a digit first.
    TCode& eigen = NieuweCode();
    eigen.Code = "9999.00";
    eigen.OmschrijvingLengte = 0;
    eigen.VeldASoort = 2;
    eigen.VeldCSoort = 2;
    eigen.VeldCLengte = 9;
    // Entry 0 is a filler, as columns count from 1. The part after the last point counts:
    // "Bedrag.3112" ends in 3112 and becomes einde, "Saldo.waarde3112" becomes WaardeEind and
    // "Stand.Bedrag" becomes Bedrag. "Ander.Bedrag" would give Bedrag a second time and "1e
    // termijn" starts with a digit, which an XML name may not, so these become column_4 and
    // column_5.
    const char* koppen[] = {"", "Bedrag.3112", "Saldo.waarde3112", "Stand.Bedrag", "Ander.Bedrag", "1e termijn",
                            "Berekend", "Stand.WAARDE11"};
    for (int k = 1; k <= 7; ++k) {
        eigen.Kolomwijdtes[static_cast<size_t>(k)] = 9;
        eigen.Koppen[static_cast<size_t>(k)].zet(koppen[k]);
    }
    eigen.AlleenLezen[6] = 1;  // computed by the card calculation: not written

    TKaart& pand = Kaart("0330.00", "A");  // columns 2 and 3 follow the period "01/01" and "31/12"
    pand.Bedrag[2] = 1000;
    pand.Bedrag[3] = 1200;
    pand.Codeteken = "J";
    pand.Omschrijving = "Pand";
    Kaart("0330.00", "E").Bedrag[2] = 5;  // the partner's card without a partner
    // The period "0101-3006" is split into a begin and an end date in 2020, and the mark "x" is
    // written as "j". The 77 sits in a computed column and is not written.
    TKaart& schip = Kaart("0941.00", "A");
    schip.Bedrag[1] = 500;
    schip.Bedrag[2] = 1000;
    schip.Bedrag[3] = 77;  // computed column
    schip.Codeteken = "x";
    schip.VeldA = "0101-3006";
    Kaart("0801.00", "A").Omschrijving = "Standpunt X";  // box kind 2
    // The same letter A as on the first card, but this rubric has variant letters, so under the C
    // flag it comes out as D. The text "0363-0001" loses its dash on the way.
    TKaart& woning = Kaart("1110.00", "A");
    woning.Bedrag[1] = 300000;
    woning.Bedrag[2] = 100;
    woning.Bedrag[4] = 290000;
    woning.Omschrijving = "Woning";
    woning.TekstB = "0363-0001";
    woning.VeldA = "0101-3112";
    woning.VeldC = "T";
    woning.Straat = "Dorpsstraat";
    woning.Huisnummer = "12";
    woning.Toevoeging = "a";
    woning.Postcode = "1234AB";
    woning.Plaats = "Ede";
    woning.Land = "NLD";
    Kaart("1110.00", "B").Bedrag[1] = 1;  // foreign period under the C flag: written
    Kaart("1110.00", "C").Bedrag[1] = 2;  // Dutch period without the M flag: left out
    Kaart("0111.50", "A").Bedrag[3] = 3;  // "x" rubric while the filer's x flag is set
    TKaart& eigenKaart = Kaart("9999.00", "A");
    // Column k gets the amount k, so the expected text shows at once which column ended under
    // which name; 6 is missing because that column is computed.
    for (int k = 1; k <= 7; ++k) eigenKaart.Bedrag[static_cast<size_t>(k)] = k;
    // Two period fields on one card: the dates of the second get a 2 behind their names,
    // BeginDatum2 and EindDatum2, as the names within a row must differ.
    eigenKaart.VeldA = "0101-3006";
    eigenKaart.VeldC = "0107-3112";
    TKaart& geenPeriode = Kaart("9999.00", "A");
    geenPeriode.Bedrag[1] = 9;
    // "abc" is no period, so the row has no dates. Unlike a faulty date elsewhere this gives no
    // message, which the check on Meldingen at the end confirms.
    geenPeriode.VeldA = "abc";
    KaartOp(volgende++).Kaart.KaartCode = "0330.00";  // a free card: never written

    ASSERT_TRUE(w.SchrijfDoos());
    // Cards are grouped per rubric in the order of the rubrics, not in the order they were added:
    // 0801.00 comes before 0941.00 although its card came later. Rows within a rubric keep their
    // order, and rubric 0111.50, whose one card is left out, has no grid at all.
    EXPECT_EQ(migRegels(w),
              "  <Doos>\n"
              "    <grid_0330.00>\n"
              "      <rij>\n"
              "        <Kenmerk>A</Kenmerk>\n"
              "        <begin>1000</begin>\n"
              "        <einde>1200</einde>\n"
              "        <Indic>J</Indic>\n"
              "        <Omschrijving>Pand</Omschrijving>\n"
              "      </rij>\n"
              "    </grid_0330.00>\n"
              "    <grid_0801.00>\n"
              "      <rij>\n"
              "        <Kenmerk>A</Kenmerk>\n"
              "        <Omschrijving>Standpunt X</Omschrijving>\n"
              "      </rij>\n"
              "    </grid_0801.00>\n"
              "    <grid_0941.00>\n"
              "      <rij>\n"
              "        <Kenmerk>A</Kenmerk>\n"
              "        <Deel>500</Deel>\n"
              "        <Nettotonnage>1000</Nettotonnage>\n"
              "        <Indic>j</Indic>\n"
              "        <BeginDatum>01012020</BeginDatum>\n"
              "        <EindDatum>30062020</EindDatum>\n"
              "      </rij>\n"
              "    </grid_0941.00>\n"
              "    <grid_1110.00>\n"
              "      <rij>\n"
              "        <Kenmerk>D</Kenmerk>\n"
              "        <WOZwaarde>300000</WOZwaarde>\n"
              "        <Gb>100</Gb>\n"
              "        <WOZvrvorigjaar>290000</WOZvrvorigjaar>\n"
              "        <Omschrijving>Woning</Omschrijving>\n"
              "        <Omsch2>03630001</Omsch2>\n"
              "        <BeginDatum>01012020</BeginDatum>\n"
              "        <EindDatum>31122020</EindDatum>\n"
              "        <TijdelijkLeeg>T</TijdelijkLeeg>\n"
              "        <Straat>Dorpsstraat</Straat>\n"
              "        <Huisnr>12</Huisnr>\n"
              "        <Toevoeg>a</Toevoeg>\n"
              "        <Postcode>1234AB</Postcode>\n"
              "        <Plaats>Ede</Plaats>\n"
              "        <Land>NLD</Land>\n"
              "      </rij>\n"
              "      <rij>\n"
              "        <Kenmerk>B</Kenmerk>\n"
              "        <WOZwaarde>1</WOZwaarde>\n"
              "      </rij>\n"
              "    </grid_1110.00>\n"
              "    <grid_9999.00>\n"
              "      <rij>\n"
              "        <Kenmerk>A</Kenmerk>\n"
              "        <einde>1</einde>\n"
              "        <WaardeEind>2</WaardeEind>\n"
              "        <Bedrag>3</Bedrag>\n"
              "        <column_4>4</column_4>\n"
              "        <column_5>5</column_5>\n"
              "        <WaardeBegin>7</WaardeBegin>\n"
              "        <BeginDatum>01012020</BeginDatum>\n"
              "        <EindDatum>30062020</EindDatum>\n"
              "        <BeginDatum2>01072020</BeginDatum2>\n"
              "        <EindDatum2>31122020</EindDatum2>\n"
              "      </rij>\n"
              "      <rij>\n"
              "        <Kenmerk>A</Kenmerk>\n"
              "        <einde>9</einde>\n"
              "      </rij>\n"
              "    </grid_9999.00>\n"
              "  </Doos>\n");
    EXPECT_EQ(Meldingen(), "");
    EXPECT_TRUE(migGoedGevormd(w));
}

TEST_F(MigratieDoosTest, PartnerCardsWithAPartnerAndNoCardsNoDoos) {
    ASSERT_TRUE(w.SchrijfDoos());
    EXPECT_EQ(migRegels(w), "");  // without card rows no Doos at all
    PartnerAanwezig = 1;
    IsCBiljet[1] = true;
    Kaart("0330.00", "E").Bedrag[2] = 5;
    // The C flag is kept per person: the partner's turns E into H in a rubric with variant
    // letters, while the card of 0330.00 above keeps its E.
    Kaart("1110.00", "E").Bedrag[1] = 6;  // "E" as "H" under the partner's C flag
    TMigratieMapping m;
    m.Inspringen = true;
    ASSERT_TRUE(m.SchrijfDoos());
    EXPECT_EQ(migRegels(m),
              "  <Doos>\n"
              "    <grid_0330.00>\n"
              "      <rij>\n"
              "        <Kenmerk>E</Kenmerk>\n"
              "        <begin>5</begin>\n"
              "      </rij>\n"
              "    </grid_0330.00>\n"
              "    <grid_1110.00>\n"
              "      <rij>\n"
              "        <Kenmerk>H</Kenmerk>\n"
              "        <WOZwaarde>6</WOZwaarde>\n"
              "      </rij>\n"
              "    </grid_1110.00>\n"
              "  </Doos>\n");
}

TEST_F(MigratieDoosTest, PersonalInvestmentsDisinvestmentsAndLand) {
    using PK = TPriveKaart;
    // The position of a card tells what it is: 251 is written as an investment of an earlier year
    // and 201 as a disinvestment.
    TPriveKaart& vj = PriveKaart(0, 251);
    vj.ZetOmschrijving("Machine");
    // The two dates are put straight into the bytes of the card. A short string takes one byte
    // more than its length, so the 8 characters from 25 end just before 34.
    rt::bytes::putShortString(vj.Bytes.data() + 34, 8, "01032020");  // date of use
    rt::bytes::putShortString(vj.Bytes.data() + 25, 8, "15012019");  // investment date
    vj.ZetGetal(PK::Bedrag, 5000);
    vj.ZetReeel(PK::MiaPercentage, 0, 36);
    // Letters and digits are translated on the way out: the kind "a" gives Anders the value 1, and
    // category "4" becomes the word Energie.
    vj.ZetTekst(PK::Soortcode, "a");
    vj.ZetTekst(PK::Categorie, "4");
    PriveKaart(0, 300).ZetTekst(PK::Categorie, "9");  // a category alone does not make a card
    TPriveKaart& des = PriveKaart(0, 201);
    des.ZetOmschrijving("Auto");
    rt::bytes::putShortString(des.Bytes.data() + 25, 8, "onbekend");  // not a date: kept as typed
    des.ZetGetal(PK::Bedrag, 100);
    PriveKaart(1, 202).ZetOmschrijving("Partner zonder partner");
    {
        TNaamBedragRegel r;
        // The order of the texts is fixed: municipality, section and number, an unused one here,
        // and the date. Amount 3 is the selling price and amount 1 the book value.
        r.Tekst = {"Ede", "A 123", "", "01052020"};
        r.Bedrag[3] = 20000;
        r.Bedrag[1] = 15000;
        r.Code = "j";
        r.InGebruik = true;
        SchrijfNaamBedragRegel(r, Percelenlijst[0][2]);
        // This answer is set in the bytes of the row after the record has been written to it, at a
        // place the record's fields do not cover.
        rt::bytes::putShortString(Percelenlijst[0][2].Bytes.data() + 144, 1, "j");  // the lessee's answer
        // The record is used again with its amounts and code still in it. Its row belongs to the
        // second person and there is no partner, so nothing of it may appear.
        r.Tekst = {"Partner", "", "", ""};
        SchrijfNaamBedragRegel(r, Percelenlijst[1][0]);
    }
    // The three writers add to the same list of lines, so one expected text covers them in the
    // order of these calls.
    ASSERT_TRUE(w.SchrijfInvestafVJPersoonlijk());
    ASSERT_TRUE(w.SchrijfDesInvest());
    ASSERT_TRUE(w.SchrijfAangifteGrond());
    EXPECT_EQ(migRegels(w),
              "  <InvesteringenVJpers>\n"
              "    <Aang>\n"
              "      <Investering>\n"
              "        <Omschr>Machine</Omschr>\n"
              "        <DatIngebruik>01032020</DatIngebruik>\n"
              "        <DatInvest>15012019</DatInvest>\n"
              "        <InvestBedrag>5000</InvestBedrag>\n"
              "        <PercMilieuAftrek>36</PercMilieuAftrek>\n"
              "        <Anders>1</Anders>\n"
              "        <EMilieucategorieN>Energie</EMilieucategorieN>\n"
              "      </Investering>\n"
              "    </Aang>\n"
              "  </InvesteringenVJpers>\n"
              "  <Desinvesteringen>\n"
              "    <Aang>\n"
              "      <Investering>\n"
              "        <Omschr>Auto</Omschr>\n"
              "        <DatInvest>onbekend</DatInvest>\n"
              "        <InvestBedrag>100</InvestBedrag>\n"
              "      </Investering>\n"
              "    </Aang>\n"
              "  </Desinvesteringen>\n"
              "  <Grond>\n"
              "    <perceel>\n"
              "      <Aang>\n"
              "        <AgrarischeGrond>\n"
              "          <GGemeente>Ede</GGemeente>\n"
              "          <GSectieEnNummer>A 123</GSectieEnNummer>\n"
              "          <GDatumAanOfverkoop>01052020</GDatumAanOfverkoop>\n"
              "          <GPrijSverkoop>20000</GPrijSverkoop>\n"
              "          <GBoekWaarde>15000</GBoekWaarde>\n"
              "          <GStakingJanee>j</GStakingJanee>\n"
              "          <Pachter>j</Pachter>\n"
              "        </AgrarischeGrond>\n"
              "      </Aang>\n"
              "    </perceel>\n"
              "  </Grond>\n");
    EXPECT_EQ(Meldingen(), "");
}

// ---- enterprises and annual accounts

// The annual accounts' rubrics as the annual-accounts screen builds them (its table lives with that
// screen): a balance line, an asset, a line of the line layout, a note and a rubric with extra fields.
std::vector<TCode> MigJaarstukRubrieken() {
    std::vector<TCode> r(5);
    // Sets up column k: its width, its heading, and whether it is computed, in which case its
    // amount is not exported.
    auto kolom = [](TCode& c, int k, const char* kop, uint8_t breedte, bool berekend) {
        c.Kolomwijdtes[static_cast<size_t>(k)] = breedte;
        c.Koppen[static_cast<size_t>(k)].zet(kop);
        c.AlleenLezen[static_cast<size_t>(k)] = berekend ? 1 : 0;
    };
    // The common settings come first, after InitCode has given the rubric its start values; the
    // lines below change them per rubric.
    for (TCode& c : r) {
        InitCode(c);
        c.DoosSoort = 1;
        c.OmschrijvingLengte = 39;
    }
    r[0].Code = "1201.00";
    kolom(r[0], 1, "Eind", 9, false);
    kolom(r[0], 3, "Begin", 9, false);
    r[1].Code = "1100.10";  // the asset layout: fifteen columns, the fiscal ones computed
    r[1].DoosSoort = 3;
    r[1].Rekensoort = 'C';
    // Columns 3, 6, 12 and 15 are computed; 9 is the exception among the multiples of three. All
    // the headings are the same on purpose of the test: names such as Kostprijs for column 7 can
    // then come from nothing but the layout.
    for (int k = 1; k <= 15; ++k) kolom(r[1], k, "+/- fisc.", 9, k % 3 == 0 && k != 9);
    r[2].Code = "2300.00";  // the line layout: the two fiscal columns have no column of their own
    r[2].Rekensoort = '<';
    // Columns 5 and 6 get width 0 and so do not count as columns: the 99 that a card has in column
    // 5 does not appear.
    for (int k = 1; k <= 6; ++k) kolom(r[2], k, "+/- fisc.", k <= 4 ? 9 : 0, false);
    r[3].Code = "2400.00";
    r[3].DoosSoort = 2;
    r[3].CodeTekens = "JN";
    r[3].TekstBLengte = 10;
    r[4].Code = "2500.00";
    // As with the cards of the return, the part of the heading after the point gives the name,
    // here Bedrag.
    kolom(r[4], 1, "Saldo.Bedrag", 9, false);
    r[4].TekstBLengte = 10;
    r[4].VeldASoort = 1;
    r[4].VeldAKop = "Datum.Aankoop";
    r[4].VeldCSoort = 4;
    r[4].VeldCKop = "Kenmerk";
    return r;
}

class MigratieOndernemingTest : public MigratieTest {
protected:
    void SetUp() override {
        MigratieTest::SetUp();
        Ondernemingen.WisAlles();
        WisJaarstukken();
        MaakJaarstukKaarten();
        LeegWbKaartenbak();
        InitOndernemingsInvesteringen();
        // The vector must have its final content before the next line takes the addresses of its
        // elements. Adding a rubric to it later could move them and leave the writer with pointers
        // to nothing.
        rubrieken = MigJaarstukRubrieken();
        for (const TCode& c : rubrieken) w.JaarstukRubrieken.push_back(&c);
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        WisJaarstukken();
        GeefOndernemingsKaartenVrij();
    }
    // Adds an enterprise with a stored path and gives it the status the test asks for. The status
    // is set after the record was added, because it belongs to the stream in the list and not to
    // the record.
    TWbStream& Onderneming(const char* Naam, const char* Bestand, uint8_t Status) {
        TOndernemingsrecord r;
        r.ZetNaam(Naam);
        r.ZetBestandsnaam(Bestand);
        r.ZetPadOpgeslagen(1);
        r.ZetPad("/data/jaarstukken");
        TWbStream& o = Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r));
        o.Bestandsstatus = Status;
        return o;
    }
    // Fills the next position with a card; the pairs are column and amount. The position moves on
    // afterwards, so a test reaches the card it has just made at volgende - 1.
    void Kaart(const char* Code, std::initializer_list<std::pair<int, Int32>> Bedragen, const char* Omschrijving) {
        TKaartPositie& pos = JaarstukKaartOp(volgende++);
        pos.Status = KaartInGebruik;
        pos.Kaart.KaartCode = Code;
        for (const auto& [k, b] : Bedragen) pos.Kaart.Bedrag[static_cast<size_t>(k)] = b;
        pos.Kaart.Omschrijving = Omschrijving;
    }
    std::vector<TCode> rubrieken;
    Int32 volgende = 1;
};

TEST_F(MigratieOndernemingTest, AnEnterpriseWithItsAnnualAccounts) {
    // Of the three enterprises this one alone is exported. The one without a file and the one with
    // status BestandAlleenLezen are left out. The reference is used further on, after the others
    // were added, so it relies on the list keeping its entries in place.
    TWbStream& o = Onderneming("Smit & Zn", "Smit.a21w", BestandGeladen);
    Onderneming("Niet geladen", "Leeg.a21w", GeenBestand);
    Onderneming("Alleen lezen", "Lezen.a21w", BestandAlleenLezen);
    // The annual accounts' tables filled below hold the accounts of one enterprise at a time. With
    // this index they belong to the first.
    Ondernemingen.Huidig = 0;
    TOndernemingsrecord& r = o.Ondernemingsrecord;
    // The figures below go into the record at fixed places, four bytes each, where the export
    // looks for them; codes like this one are written as a word, here Samenwerkingsverband.
    r.ZetRechtsvormcode("SV");
    r.ZetKeuze1("s");
    r.ZetEigenaarLetter("a");
    r.ZetSoortcode("1");
    // The figures the annual accounts' recalculation keeps in the record.
    rt::bytes::putI32(r.Bytes.data() + 240, 1000);  // capital at the start
    rt::bytes::putI32(r.Bytes.data() + 244, 1100);  // and at the end
    rt::bytes::putI32(r.Bytes.data() + 248, 60);    // other fiscal reserves at the end
    rt::bytes::putI32(r.Bytes.data() + 272, 5000);  // the fiscal total of the assets at the start of the year
    rt::bytes::putI32(r.Bytes.data() + 288, 70);    // the old-age reserve at the start
    rt::bytes::putI32(r.Bytes.data() + 300, 250);   // the profit balance at the end
    rt::bytes::putI32(r.Bytes.data() + 304, 3);     // the kind of annual accounts
    r.ZetResultaat(0, 1);   // cessation
    r.ZetBeginvermogen(0, 300);
    r.ZetEindvermogen(0, 400);
    r.ZetPartnertabel(0, 0, 7);  // the old-age reserve
    Post(21035, 6) = 999;  // the post itself is not read: the record holds what the recalculation took
    // The dashes are dropped from the date, and 6 with "k" becomes the word Kwartaal. Texts 12 and
    // 28 are used twice, as wbBtw and wbBtw2 and again as the descriptions of the two turnover
    // lines in controleBtw.
    JaarstukTekst(1) = "01-01-2020";
    JaarstukTekst(6) = "k";
    JaarstukTekst(12) = "Omzet hoog";
    JaarstukTekst(13) = "2";
    JaarstukTekst(28) = "Laag";
    JaarstukTekst(33) = "310299";  // not a date
    ZetBtwControle(505, 1, 1000);
    ZetBtwControle(512, 1, 77);  // a turnover line's first number is not written
    // Numbers 2 and 3 of a turnover line are the turnover and the tax on it: 21 percent of 10000
    // is 2100. The rate comes from a table of its own, set just below.
    ZetBtwControle(512, 2, 10000);
    ZetBtwControle(512, 3, 2100);
    ZetBtwTarief(1, 21);
    ZetBtwControle(532, 1, 2100);
    ZetBtwControle(532, 2, 300);
    // The amount and the system letter of one line come out together in Wb_NomAr_9.
    ZetWbRegelBedrag(9, 1, 100);
    ZetWbRegelSysteem(9, "L");
    // The share is stored in hundredths of a percent and exported in two ways: as stored, 5050 in
    // Wb_NomAr_90, and divided by a hundred, 50.5, as InvesteringsaftrekAandeel.
    ZetWbRegelBedrag(AandeelRegel, 1, 5050);  // 50.50 percent
    ZetWbRegelBedrag(EersteAandeelRegel, 1, 600);      // capital per contract at the end
    ZetWbRegelBedrag(EersteAandeelRegel + 1, 1, 500);  // and at the start
    ZetWbRegelBedrag(EersteAandeelRegel + 4, 1, 40);   // the first profit-share line
    Kaart("1201.00", {{1, 800}, {3, 700}}, "Kas");
    // Column 3 is computed in this rubric, so the 9000 does not appear, while 9 is an ordinary
    // column and its 500 does.
    Kaart("1100.10", {{1, 10000}, {3, 9000}, {7, 20000}, {9, 500}}, "Pand");
    Kaart("2300.00", {{1, 5}, {2, 6}, {4, 7}, {5, 99}}, "Huur");
    Kaart("2400.00", {}, "Toelichting");
    JaarstukKaartOp(volgende - 1).Kaart.Codeteken = "J";
    JaarstukKaartOp(volgende - 1).Kaart.TekstB = "x";  // a note has its description only
    Kaart("2500.00", {{1, 1}}, "");
    JaarstukKaartOp(volgende - 1).Kaart.TekstB = "extra";
    JaarstukKaartOp(volgende - 1).Kaart.VeldA = "01022020";
    JaarstukKaartOp(volgende - 1).Kaart.VeldC = "K1";
    Kaart("1201.00", {{1, 1}}, "Vrij");
    // Freed after it was filled: the card still has its amount and description, but the status
    // alone keeps it out of the export.
    JaarstukKaartOp(volgende - 1).Status = KaartVrij;
    {
        // The texts of 40 characters take 41 bytes each with their length, which gives the places
        // 0, 41, 82 and 123.
        uint8_t* b = JaarstuklijstA[0].Bytes.data();
        rt::bytes::putShortString(b, 40, "Ede");
        rt::bytes::putShortString(b + 41, 40, "B 7");
        rt::bytes::putShortString(b + 82, 40, "1.2 ha");
        rt::bytes::putShortString(b + 123, 8, "01062020");
        rt::bytes::putShortString(b + 148, 1, "n");
        rt::bytes::putShortString(b + 150, 1, "j");
        rt::bytes::putI32(b + 172, 10000);
        rt::bytes::putI32(b + 180, 30000);
        // Without this mark a row counts as empty. The next line gives a second row a text but no
        // mark, and that row is not written.
        JaarstuklijstA[0].ZetGevuld(true);
        rt::bytes::putShortString(JaarstuklijstA[1].Bytes.data(), 40, "Niet in gebruik");
    }
    {
        // List B holds the property withdrawn from the business and list C, filled below, the
        // property brought in. Both share one layout. The result of 50000 is stored as such, next
        // to the value of 250000 and the book value of 200000 it follows from.
        uint8_t* b = JaarstuklijstB[0].Bytes.data();
        rt::bytes::putShortString(b, 40, "Kerkstraat");
        rt::bytes::putShortString(b + 41, 40, "Jansen");
        rt::bytes::putShortString(b + 82, 40, "Ede");
        rt::bytes::putShortString(b + 123, 4, "3");
        rt::bytes::putShortString(b + 133, 9, "1234AB");
        rt::bytes::putShortString(b + 164, 3, "NLD");
        rt::bytes::putShortString(b + 203, 1, "j");
        rt::bytes::putShortString(b + 205, 1, "n");
        rt::bytes::putI32(b + 243, 250000);
        rt::bytes::putI32(b + 247, 200000);
        rt::bytes::putI32(b + 251, 50000);
        JaarstuklijstB[0].ZetGevuld(true);
        uint8_t* c = JaarstuklijstC[0].Bytes.data();
        rt::bytes::putShortString(c, 40, "Dorpsweg");
        rt::bytes::putI32(c + 243, 90000);
        rt::bytes::putI32(c + 247, 5);  // a book value belongs to withdrawals only
        JaarstuklijstC[0].ZetGevuld(true);
    }
    {
        using OK = TOndernemingsKaart;
        // Position 1 is an investment of this year and 301 one of an earlier year; they end up in
        // Investeringen and InvesteringenVoorgaandJaar.
        TOndernemingsKaart& bus = OndernemingsKaart(1);
        bus.ZetOmschrijving("Bus");
        rt::bytes::putShortString(bus.Bytes.data() + 25, 8, "01022020");
        bus.ZetGetal(OK::Bedrag, 2, 30000);
        bus.ZetGetal(OK::Betaald, 2, 30000);
        bus.ZetGetal(OK::AftrekDitJaar, 2, 8000);
        bus.ZetTekst(OK::Categorie, "2");
        OndernemingsKaart(0).ZetOmschrijving("Kaart nul");  // not an investment card
        TOndernemingsKaart& kraan = OndernemingsKaart(301);
        kraan.ZetOmschrijving("Oude kraan");
        kraan.ZetGetal(OK::Bedrag, 2, 4000);
        // These investments are kept with the enterprise itself, per person, on the same kind of
        // card as the personal ones. They form the block InvesteringenBVO with a person block
        // inside.
        o.Bijzondere[0][0].ZetOmschrijving("Zonnepanelen");
        o.Bijzondere[0][0].ZetGetal(TPriveKaart::Bedrag, 12000);
    }

    ASSERT_TRUE(w.SchrijfJaarstukken());
    // The name is made up of the enterprise's name, two blanks and the file name without its
    // extension. The grids follow the order of JaarstukRubrieken, which is why 1201.00 comes
    // before 1100.10 here.
    EXPECT_EQ(migRegels(w),
              "  <Ondernemingen>\n"
              "    <Onderneming name=\"Smit &amp; Zn  Smit\">\n"
              "      <Algemene_Gegevens>\n"
              "        <VoorWie>0</VoorWie>\n"
              "        <BestandJS>Smit.a21w</BestandJS>\n"
              "        <NaamOnderneming>Smit &amp; Zn  Smit</NaamOnderneming>\n"
              "        <SoortOnderneming>Samenwerkingsverband</SoortOnderneming>\n"
              "        <Samenwerkingsverband>BuitenvenBijSv</Samenwerkingsverband>\n"
              "        <OndernemingsVerm0101>1000</OndernemingsVerm0101>\n"
              "        <OndernemingsVerm3112>1100</OndernemingsVerm3112>\n"
              "        <OverigeReserves3112>60</OverigeReserves3112>\n"
              "        <Ond_VoorwieS1>a</Ond_VoorwieS1>\n"
              "        <Ond_SoortINVAF>1</Ond_SoortINVAF>\n"
              "        <TotaalActiva0101>5000</TotaalActiva0101>\n"
              "        <StandFor0101>70</StandFor0101>\n"
              "        <SaldoWinst3112>250</SaldoWinst3112>\n"
              "        <iSoortOndernemingN>3</iSoortOndernemingN>\n"
              "        <iEindeOnderneming>1</iEindeOnderneming>\n"
              "        <Aang>\n"
              "          <CvIinSVPlusSchuld>s</CvIinSVPlusSchuld>\n"
              "          <ondVermDlZelf0101>300</ondVermDlZelf0101>\n"
              "          <OndVermDlZelf3112>400</OndVermDlZelf3112>\n"
              "          <AandeelPercentage>100</AandeelPercentage>\n"
              "        </Aang>\n"
              "      </Algemene_Gegevens>\n"
              "      <WinstRec>\n"
              "        <Aang>\n"
              "          <KapitaalOndernemerVolgensContractBeginJaar>500</KapitaalOndernemerVolgensContractBeginJaar>\n"
              "          <KapitaalOndernemerVolgensContractEindJaar>600</KapitaalOndernemerVolgensContractEindJaar>\n"
              "          <DeelHiervanOudedagsReserve>7</DeelHiervanOudedagsReserve>\n"
              "          <VergoedingArbeidOndernemer>40</VergoedingArbeidOndernemer>\n"
              "          <InvesteringsaftrekAandeel>50.5</InvesteringsaftrekAandeel>\n"
              "          <MedegerechtigdIvm>Schuldvordering</MedegerechtigdIvm>\n"
              "        </Aang>\n"
              "      </WinstRec>\n"
              "      <Teksten>\n"
              "        <wbSituatieN>1</wbSituatieN>\n"  // the defaults of fresh annual accounts
              "        <wbBeginboekjaar>01012020</wbBeginboekjaar>\n"
              "        <wbEindeboekjaar>31122020</wbEindeboekjaar>\n"
              "        <wbKwartaal>Kwartaal</wbKwartaal>\n"
              "        <wbBtw>Omzet hoog</wbBtw>\n"
              "        <WbJaarstukvorm>2</WbJaarstukvorm>\n"
              "        <wbBtw2>Laag</wbBtw2>\n"
              "      </Teksten>\n"
              "      <controleBtw>\n"
              "        <ObEerderJaar>1000</ObEerderJaar>\n"
              "        <BTWAdmin1>\n"
              "          <Omschrijving>Omzet hoog</Omschrijving>\n"
              "          <Percentage>21</Percentage>\n"
              "          <Omzet>10000</Omzet>\n"
              "          <Btw>2100</Btw>\n"
              "        </BTWAdmin1>\n"
              "        <BTWAdmin2>\n"
              "          <Omschrijving>Laag</Omschrijving>\n"
              "        </BTWAdmin2>\n"
              "        <BtwAangifte1>\n"
              "          <Verschuldigd>2100</Verschuldigd>\n"
              "          <Voorbelasting>300</Voorbelasting>\n"
              "        </BtwAangifte1>\n"
              "      </controleBtw>\n"
              "      <Doos>\n"
              "        <js_grid_1201.00>\n"
              "          <rij>\n"
              "            <EindeJaar>800</EindeJaar>\n"
              "            <BeginJaar>700</BeginJaar>\n"
              "            <Omsch>Kas</Omsch>\n"
              "          </rij>\n"
              "        </js_grid_1201.00>\n"
              "        <js_grid_1100.10>\n"
              "          <rij>\n"
              "            <CommercieelEind>10000</CommercieelEind>\n"
              "            <Kostprijs>20000</Kostprijs>\n"
              "            <Bodemwaarde>500</Bodemwaarde>\n"
              "            <Omsch>Pand</Omsch>\n"
              "          </rij>\n"
              "        </js_grid_1100.10>\n"
              "        <js_grid_2300.00>\n"
              "          <rij>\n"
              "            <FiscaalOpAfEind>5</FiscaalOpAfEind>\n"
              "            <CommercieelBegin>6</CommercieelBegin>\n"
              "            <CommercieelEind>7</CommercieelEind>\n"
              "            <Omsch>Huur</Omsch>\n"
              "          </rij>\n"
              "        </js_grid_2300.00>\n"
              "        <js_grid_2400.00>\n"
              "          <rij>\n"
              "            <Indic>J</Indic>\n"
              "            <Omsch>Toelichting</Omsch>\n"
              "          </rij>\n"
              "        </js_grid_2400.00>\n"
              "        <js_grid_2500.00>\n"
              "          <rij>\n"
              "            <Bedrag>1</Bedrag>\n"
              "            <Omsch2>extra</Omsch2>\n"
              "            <Kenmerk>K1</Kenmerk>\n"
              "            <datum>01022020</datum>\n"
              "          </rij>\n"
              "        </js_grid_2500.00>\n"
              "      </Doos>\n"
              "      <Wb_NomAr>\n"
              "        <Wb_NomAr_9>\n"
              "          <Nom>100</Nom>\n"
              "          <Systeem>L</Systeem>\n"
              "        </Wb_NomAr_9>\n"
              "        <Wb_NomAr_90>\n"
              "          <Nom>5050</Nom>\n"
              "        </Wb_NomAr_90>\n"
              "        <Wb_NomAr_91>\n"
              "          <Nom>600</Nom>\n"
              "        </Wb_NomAr_91>\n"
              "        <Wb_NomAr_92>\n"
              "          <Nom>500</Nom>\n"
              "        </Wb_NomAr_92>\n"
              "        <Wb_NomAr_95>\n"
              "          <Nom>40</Nom>\n"
              "        </Wb_NomAr_95>\n"
              "      </Wb_NomAr>\n"
              "      <AgrarischeGrond>\n"
              "        <GGemeente>Ede</GGemeente>\n"
              "        <GSectieEnNummer>B 7</GSectieEnNummer>\n"
              "        <GKadastraleMaatN>1.2 ha</GKadastraleMaatN>\n"
              "        <GDatumAanOfverkoop>01062020</GDatumAanOfverkoop>\n"
              "        <GPrijSverkoop>30000</GPrijSverkoop>\n"
              "        <GBoekWaarde>10000</GBoekWaarde>\n"
              "        <AanAgrarier>n</AanAgrarier>\n"
              "        <Gesloopt>j</Gesloopt>\n"
              "      </AgrarischeGrond>\n"
              "      <OnttrekkingOnroerendeZaak>\n"
              "        <OStraatnaam>Kerkstraat</OStraatnaam>\n"
              "        <OHuisnummer>3</OHuisnummer>\n"
              "        <Opostcode>1234AB</Opostcode>\n"
              "        <OPlaatsnaam>Ede</OPlaatsnaam>\n"
              "        <OLand>NLD</OLand>\n"
              "        <OWaardeEconomischverkeer>250000</OWaardeEconomischverkeer>\n"
              "        <OBoekwaarde>200000</OBoekwaarde>\n"
              "        <OBoekresultaat>50000</OBoekresultaat>\n"
              "        <OverdrachtAanDerde>n</OverdrachtAanDerde>\n"
              "        <OverdrachtStaking>j</OverdrachtStaking>\n"
              "        <OTaxateurnaam>Jansen</OTaxateurnaam>\n"
              "      </OnttrekkingOnroerendeZaak>\n"
              "      <InbrengOnroerendeZaak>\n"
              "        <OStraatnaam>Dorpsweg</OStraatnaam>\n"
              "        <OWaardeEconomischverkeer>90000</OWaardeEconomischverkeer>\n"
              "      </InbrengOnroerendeZaak>\n"
              "      <Investeringen>\n"
              "        <Investering>\n"
              "          <Omschr>Bus</Omschr>\n"
              "          <DatInvest>01022020</DatInvest>\n"
              "          <InvestBedrag>30000</InvestBedrag>\n"
              "          <Betaald>30000</Betaald>\n"
              "          <EMilieucategorieN>Cat2</EMilieucategorieN>\n"
              "          <DitInvestAftrek>8000</DitInvestAftrek>\n"
              "        </Investering>\n"
              "      </Investeringen>\n"
              "      <InvesteringenVoorgaandJaar>\n"
              "        <Investering>\n"
              "          <Omschr>Oude kraan</Omschr>\n"
              "          <InvestBedrag>4000</InvestBedrag>\n"
              "        </Investering>\n"
              "      </InvesteringenVoorgaandJaar>\n"
              "      <InvesteringenBVO>\n"
              "        <Aang>\n"
              "          <Investering>\n"
              "            <Omschr>Zonnepanelen</Omschr>\n"
              "            <InvestBedrag>12000</InvestBedrag>\n"
              "          </Investering>\n"
              "        </Aang>\n"
              "      </InvesteringenBVO>\n"
              "    </Onderneming>\n"
              "  </Ondernemingen>\n");
    // The faulty date of text 33 is the one message: it is left out of the document without
    // stopping it.
    EXPECT_EQ(Meldingen(), ";foutieve datum in Wbdatumstaken : 310299\n");
    EXPECT_TRUE(migGoedGevormd(w));
}

// Neither status counts as loaded, and the Ondernemingen element that would have held them is
// absent too.
TEST_F(MigratieOndernemingTest, NoLoadedAnnualAccountsNoEnterprises) {
    Onderneming("Zonder bestand", "", GeenBestand);
    Onderneming("Weg", "Weg.a21w", BestandNietGevonden);
    ASSERT_TRUE(w.SchrijfJaarstukken());
    EXPECT_EQ(migRegels(w), "");
}

// ---- notities and averaging

class MigNotitieNep : public TNotitieHooks {
public:
    // One note page as a test describes it. The texts are plain pointers, so the strings behind
    // them have to exist for as long as the pages are visited.
    struct Pagina {
        const char* scherm;
        const char* pagina;
        std::vector<const char*> regels;
        bool gevonden;
        const char* waarschuwing;
        int niveau;
    };
    std::vector<Pagina> paginas;
    // Stands in for the note screens: builds a note from each page and passes it on in the order
    // of the list. The note is a local of the loop, so a visitor has to take what it needs during
    // the call.
    void VoorAlleMigratieNotities(const TMigratieNotitieBezoeker& bezoeker) override {
        for (const Pagina& p : paginas) {
            TMigratieNotitie n;
            n.Scherm = p.scherm;
            n.Pagina = p.pagina;
            for (const char* r : p.regels) n.Regels.add(r);
            n.Gevonden = p.gevonden;
            n.Waarschuwing = p.waarschuwing;
            n.Niveau = p.niveau;
            bezoeker(n);
        }
    }
};

TEST_F(MigratieTest, NotesWithTheirWarnings) {
    MigNotitieNep nep;
    // Blank lines in a note are dropped. A page with its own text keeps that text even if its
    // warning says something else, but the level of the warning is still written as
    // waarschuwingType. Without a warning there is no such element.
    nep.paginas = {
        {"Persoon", "Algemeen", {"Bel klant", "", "R&D <10>"}, false, "", 0},
        {"Aangifte", "0100.00", {}, true, "Geboortedatum ontbreekt", 2},  // empty note: the warning is its line
        {"Aangifte", "0200.00", {}, false, "", 0},                         // nothing at all
        {"Aangifte", "0300.00", {"  "}, true, "", 0},                      // blank note, no warning
        {"Aangifte", "0400.00", {"Eigen tekst"}, true, "Andere tekst", 7},
    };
    RegistreerNotitieHooks(&nep);
    const bool ok = w.SchrijfNotities();
    // The hooks are taken away before the result is asserted: a failed ASSERT leaves the test at
    // once, and the registration would then still point to the local nep.
    RegistreerNotitieHooks(nullptr);
    ASSERT_TRUE(ok);
    EXPECT_EQ(migRegels(w),
              "  <notities>\n"
              "    <notitie>\n"
              "      <tabnaam>Persoon</tabnaam>\n"
              "      <paginanaam>Algemeen</paginanaam>\n"
              "      <regels>\n"
              "        <regel>Bel klant</regel>\n"
              "        <regel>R&amp;D &lt;10&gt;</regel>\n"
              "      </regels>\n"
              "    </notitie>\n"
              "    <notitie>\n"
              "      <tabnaam>Aangifte</tabnaam>\n"
              "      <paginanaam>0100.00</paginanaam>\n"
              "      <regels>\n"
              "        <regel>Geboortedatum ontbreekt</regel>\n"
              "      </regels>\n"
              "      <waarschuwingType>2</waarschuwingType>\n"
              "    </notitie>\n"
              "    <notitie>\n"
              "      <tabnaam>Aangifte</tabnaam>\n"
              "      <paginanaam>0400.00</paginanaam>\n"
              "      <regels>\n"
              "        <regel>Eigen tekst</regel>\n"
              "      </regels>\n"
              "      <waarschuwingType>7</waarschuwingType>\n"
              "    </notitie>\n"
              "  </notities>\n");
}

TEST_F(MigratieTest, ANoteOfTenThousandLinesIsWrittenWhole) {
    MigNotitieNep nep;
    std::vector<std::string> regels;
    // Lines with an even number get characters that need escaping, so that both kinds pass through
    // the writer in large numbers.
    for (int i = 0; i < 10000; ++i) regels.push_back("Regel " + std::to_string(i + 1) + (i % 2 ? " <a & b>" : ""));
    nep.paginas = {{"Persoon", "Algemeen", {}, false, "", 0}};
    // The pointers are taken after the vector is complete; growing it would move the strings and
    // leave the earlier pointers behind.
    for (const std::string& r : regels) nep.paginas[0].regels.push_back(r.c_str());
    RegistreerNotitieHooks(&nep);
    const bool ok = w.SchrijfNotities();
    RegistreerNotitieHooks(nullptr);
    ASSERT_TRUE(ok);
    // notities, notitie, tabnaam, paginanaam, regels, the lines, and the four end tags.
    ASSERT_EQ(w.count(), 5 + 10000 + 3);
    // Five lines come first, from notities to regels, so line n of the note is at index 4 + n.
    EXPECT_EQ(w[5], "        <regel>Regel 1</regel>");
    EXPECT_EQ(w[6], "        <regel>Regel 2 &lt;a &amp; b&gt;</regel>");
    EXPECT_EQ(w[5 + 9999], "        <regel>Regel 10000 &lt;a &amp; b&gt;</regel>");
    EXPECT_TRUE(w.Foutenlijst.empty());
}

TEST_F(MigratieTest, AveragingGroupsPerYearInOnePersonBlock) {
    // The last index gives the element: index 1 is 7002 and index 5 is 7006, while 7001 is the
    // year itself. A year gets a group when one of the figures 2 to 4 is filled, so 2018 with its
    // 9 in figure 5 is absent. Figure 6 does appear in 2017, because that group exists already.
    MiddelingsElement(2017, 0, 1) = 1000;  // figure 2
    MiddelingsElement(2017, 0, 5) = 7;
    MiddelingsElement(2018, 0, 4) = 9;     // figures 2-4 zero: no group
    MiddelingsElement(2019, 0, 3) = 50;    // figure 4
    MiddelingsElement(2016, 1, 1) = 5;     // the second record without a partner: not written
    ASSERT_TRUE(w.SchrijfMiddeling());
    EXPECT_EQ(migRegels(w),
              "  <Aang>\n"
              "    <middeling_7001>2017</middeling_7001>\n"
              "    <middeling_7002>1000</middeling_7002>\n"
              "    <middeling_7006>7</middeling_7006>\n"
              "    <middeling_7001>2019</middeling_7001>\n"
              "    <middeling_7004>50</middeling_7004>\n"
              "  </Aang>\n");
    PartnerAanwezig = 1;
    TMigratieMapping m;
    m.Inspringen = true;
    ASSERT_TRUE(m.SchrijfMiddeling());
    // The block of the first person was compared above, so the comparison starts at Echt. If that
    // block were missing, substr would throw and fail the test.
    EXPECT_EQ(migRegels(m).substr(migRegels(m).find("  <Echt>")),
              "  <Echt>\n"
              "    <middeling_7001>2016</middeling_7001>\n"
              "    <middeling_7002>5</middeling_7002>\n"
              "  </Echt>\n");
}

// ---- one return of a run

class MigHoofdformNep : public TMigratieHoofdform {
public:
    // The return that is open, as a path; empty when there is none. Migreer compares it with the
    // return it is asked for and reads the file when the two differ.
    AnsiString open;
    // The calls that matter in the order they came, with the name of the return behind them. Tests
    // compare the whole list, so a step too many, too few or out of order fails.
    std::vector<std::string> stappen;
    bool geenMeldingen = false;
    bool compleet = true;
    bool leesLukt = true;
    std::function<void()> naLezen;                // runs once the return is read
    const rt::files::Folder* gehouden = nullptr;  // the folder held since the open
    AnsiString HuidigBestand() override { return open; }
    const rt::files::Folder* GehoudenMap() override { return gehouden; }
    AnsiString Extensie() override { return "A21a"; }
    AnsiString LockExtensie() override { return "A21$"; }
    // A failure shows its reason in a message, as the real form would, and the migration has to
    // pick it up from there. On success messages must already have been switched off, which is
    // checked here because it cannot be seen afterwards.
    bool Leesgegevens(const AnsiString& Bestand) override {
        stappen.push_back("lees " + NaamVanPad(Bestand));
        if (!leesLukt) {
            ToonMelding("Bestand is beschadigd", mtError, mbOK);
            return false;
        }
        open = Bestand;
        EXPECT_TRUE(GeenMeldingen());
        if (naLezen) naLezen();
        return true;
    }
    void BestandVrijgeven(const AnsiString& Bestand) override { stappen.push_back("vrij " + NaamVanPad(Bestand)); }
    void ResetAlles() override {
        stappen.push_back("reset");
        open.clear();
    }
    bool GeenMeldingen() override { return geenMeldingen; }
    void ZetGeenMeldingen(bool Aan) override { geenMeldingen = Aan; }
    void Wachtcursor(bool Aan) override { stappen.push_back(Aan ? "wacht" : "klaar"); }
    // Sets the completeness the test asked for at the moment the real recalculation would, since
    // the migration looks at it after this call. The question is answered with No by itself and
    // its text is kept: it returns as ";Doorgaan?" in the tests below.
    void RekenAllesDoor() override {
        stappen.push_back("reken");
        PersoonsgegevensCompleet = compleet;
        // A question during the recalculation is answered without anybody.
        EXPECT_EQ(ToonMelding("Doorgaan?", mtConfirmation, mbYesNo), mrNo);
    }
    AnsiString Programma() override { return "ZelWin"; }
    AnsiString Versienummer() override { return "1.2.3"; }
    rt::TDateTime Nu() override { return 0; }
};

class MigreerTest : public MigratieTest {
protected:
    void SetUp() override {
        MigratieTest::SetUp();
        namespace fs = std::filesystem;
        // A folder of its own per test and per run: ctest runs the tests of this fixture side by side, and another
        // run of the tests on this machine runs them again.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        map = fs::path(rt::testpaths::BuildDir()) / "returns" /
              ("migreer-" + std::to_string(::getpid()) + "-" + std::string(info->name()));
        // Removes what a broken-off run with the same process number may have left, so that old
        // output cannot pass for new.
        fs::remove_all(map);
        fs::create_directories(map / "IB2020");
        fs::create_directories(map / "zip");
        std::ofstream(map / "IB2020" / "Jansen.A21a") << "x";
        // A migration runs with nobody at the screen, so a message that gets as far as this
        // presenter is an error. It still returns an answer, which lets the test run on to its
        // end.
        ZetMeldingPresenter([](const AnsiString& t, TMsgDlgType, TMsgDlgButtons, Int32) -> Int32 {
            ADD_FAILURE() << "a message box showed: " << t;
            return mrOk;
        });
    }
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        rt::files::setReadOnly((map / "IB2020" / "Jansen.A21a").string(), false);
        std::filesystem::remove_all(map);
    }
    std::string lees(const std::filesystem::path& p) {
        // Opened in binary mode, so that the line ends are compared as they stand in the file.
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::filesystem::path map;
    MigHoofdformNep h;
};

TEST_F(MigreerTest, AnIncompletePersonalSituationIsNeverMigratedAndTheReturnIsClosedAgain) {
    h.compleet = false;
    h.geenMeldingen = false;
    AnsiString fout, uit;
    // The return is read and recalculated before it is refused, as the completeness is known after
    // the recalculation. What was opened for the migration is then released and the form emptied,
    // and the wait cursor goes off as the last step.
    EXPECT_FALSE(w.Migreer(h, (map / "IB2020").string(), (map / "zip").string(), "Jansen.A21a", fout, uit));
    EXPECT_EQ(uit, "");
    // The reason comes first and the messages held back during the run follow it. The log file
    // beside the zip holds the same text with a line end added.
    EXPECT_EQ(fout,
              "Migratie niet mogelijk;Geboortedatum(s) en/of partnersituatie niet (goed) ingevuld\r\n"
              ";Doorgaan?");
    EXPECT_EQ(lees(map / "zip" / "Jansen.A21a.SaaS.log"),
              "Migratie niet mogelijk;Geboortedatum(s) en/of partnersituatie niet (goed) ingevuld\r\n"
              ";Doorgaan?\r\n");
    EXPECT_EQ(h.stappen, (std::vector<std::string>{"wacht", "lees Jansen", "reken", "vrij Jansen", "reset", "klaar"}));
    EXPECT_FALSE(h.geenMeldingen);  // restored
    EXPECT_FALSE(rt::files::isReadOnly((map / "IB2020" / "Jansen.A21a").string()));
}

TEST_F(MigreerTest, AReturnInUseOrUnreadableIsNotMigrated) {
    // A file with the lock extension beside the return means that it is being edited. It is looked
    // for before anything is read, so the steps show no "lees". The name may be given without its
    // extension.
    std::ofstream(map / "IB2020" / "Jansen.A21$") << "";
    AnsiString fout, uit;
    EXPECT_FALSE(w.Migreer(h, (map / "IB2020").string(), (map / "zip").string(), "Jansen", fout, uit));
    EXPECT_EQ(fout, "Kon te migreren bestand niet openen;Dit bestand wordt momenteel bewerkt door een andere gebruiker");
    EXPECT_EQ(h.stappen, (std::vector<std::string>{"wacht", "klaar"}));
    EXPECT_TRUE(std::filesystem::exists(map / "IB2020" / "Jansen.A21$"));  // not ours: untouched
    std::filesystem::remove(map / "IB2020" / "Jansen.A21$");
    h.stappen.clear();
    h.leesLukt = false;
    TMigratieMapping m;
    EXPECT_FALSE(m.Migreer(h, (map / "IB2020").string(), (map / "zip").string(), "Jansen", fout, uit));
    EXPECT_EQ(fout, "Kon te migreren bestand niet openen;Bestand is beschadigd");
    // When reading fails nothing was opened, so there is no release and no reset; the cursor is
    // restored all the same.
    EXPECT_EQ(h.stappen, (std::vector<std::string>{"wacht", "lees Jansen", "klaar"}));
}

TEST_F(MigreerTest, TheOpenReturnIsUsedWithoutReadingAndStaysOpen) {
    // The open return is named without its extension and the one asked for with it, and still they
    // count as the same. It is then neither read nor released, so the user keeps the return that
    // was open, even though this migration is refused.
    h.open = (map / "IB2020" / "Jansen").string();
    h.compleet = false;
    AnsiString fout, uit;
    EXPECT_FALSE(w.Migreer(h, (map / "IB2020").string(), (map / "zip").string(), "Jansen.A21a", fout, uit));
    EXPECT_EQ(h.stappen, (std::vector<std::string>{"wacht", "reken", "klaar"}));
    EXPECT_EQ(h.open, (map / "IB2020" / "Jansen").string());
}

TEST_F(MigreerTest, AWrittenDocumentIsWellFormedAndItsFileIsWritten) {
    AnsiString fout, uit;
    EXPECT_TRUE(w.Migreer(h, (map / "IB2020").string(), (map / "zip").string(), "Jansen.A21a", fout, uit));
    EXPECT_EQ(uit, (map / "zip").string() + "/Jansen.A21a.SaaS.xml");
    // It declares the encoding its texts are in.
    EXPECT_EQ(lees(map / "zip" / "Jansen.A21a.SaaS.xml").substr(0, 47), "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n");
    AnsiString reden;
    rt::StringList regels;
    for (const char* r : {"<a>", "<b/>", "</a>"}) regels.add(r);
    EXPECT_TRUE(MigGoedGevormd(regels, reden)) << reden;
    // An element that is never closed makes the same lines unusable, and the reason names the line
    // at fault.
    regels.add("<c>");
    EXPECT_FALSE(MigGoedGevormd(regels, reden));
    EXPECT_NE(reden.find("(regel "), AnsiString::npos) << reden;
}

// A migrated return is marked read-only in the folder held since it was opened (its lock's): a copy of the folder put
// in its place meanwhile keeps its file as it was, writable.
TEST_F(MigreerTest, TheReturnIsMarkedReadOnlyInTheFolderHeldSinceItWasOpened) {
    namespace fs = std::filesystem;
    rt::files::Folder eigen;
    ASSERT_TRUE(eigen.open((map / "IB2020").string()));
    // The form passes on a pointer to this folder, so eigen has to exist until Migreer has
    // returned.
    h.gehouden = &eigen;
    // Runs inside the reading step, thus after the folder was opened and before the mark is set.
    // From then on the path leads to the copy, while the held folder is the one now called
    // IB2020.oud; marking by path would hit the wrong file.
    h.naLezen = [this] {
        fs::rename(map / "IB2020", map / "IB2020.oud");
        fs::copy(map / "IB2020.oud", map / "IB2020", fs::copy_options::recursive);
    };
    AnsiString fout, uit;
    EXPECT_TRUE(w.Migreer(h, (map / "IB2020").string(), (map / "zip").string(), "Jansen.A21a", fout, uit));
    EXPECT_EQ(fout, ";Doorgaan?");  // the stand-in recalculation's question, no more
    EXPECT_TRUE(rt::files::isReadOnly((map / "IB2020.oud" / "Jansen.A21a").string()));
    EXPECT_FALSE(rt::files::isReadOnly((map / "IB2020" / "Jansen.A21a").string()));
}

// A return whose read-only mark is refused (a share that keeps its files' bits; here the file made immutable) is
// migrated all the same, and its messages, which the run writes beside the zip, say that it stays writable.
TEST_F(MigreerTest, AReturnWhoseMarkIsRefusedIsMigratedAndItsMessagesSaySo) {
    const std::string aangifte = (map / "IB2020" / "Jansen.A21a").string();
    // Takes the mark off again however the test ends. It is a local, so this happens before
    // TearDown, which could not remove the folder while the file in it may not be changed.
    struct Onveranderlijk {
        std::string pad;
        ~Onveranderlijk() { rt::files::setUnchangeableForTesting(pad, false); }
    } vast{aangifte};
    rt::files::setUnchangeableForTesting(aangifte);
    AnsiString fout, uit;
    EXPECT_TRUE(w.Migreer(h, (map / "IB2020").string(), (map / "zip").string(), "Jansen.A21a", fout, uit));
    EXPECT_EQ(uit, (map / "zip").string() + "/Jansen.A21a.SaaS.xml");
    EXPECT_TRUE(std::filesystem::exists(map / "zip" / "Jansen.A21a.SaaS.xml"));
    // EPERM is error 5; the stand-in recalculation's question follows.
    EXPECT_EQ(fout, "Kon " + aangifte + " niet alleen-lezen maken;Toegang geweigerd.\r\n;Doorgaan?");
    // The messages of a migration that succeeded are written to the log as well, with a line end
    // added.
    EXPECT_EQ(lees(map / "zip" / "Jansen.A21a.SaaS.log"), fout + "\r\n");
    EXPECT_FALSE(rt::files::isReadOnly(aangifte));
}

// A writer whose document is no XML (an attribute with a bare "&"): nothing is written nor counted.
TEST_F(MigreerTest, ADocumentThatIsNoXmlIsNeitherWrittenNorCounted) {
    // Calls the tag writer of the base class for the element export and so goes round the
    // escaping, which leaves the bare "&" in the document. Other tags take the normal way, so the
    // document is otherwise complete and fails on this one point.
    class KapotteMapping : public TMigratieMapping {
    public:
        void BeginTag(std::string_view Naam, std::string_view Attributen) override {
            if (Naam == "export") TXMLstrings::BeginTag(Naam, "a=\"Smit & Zn\"");
            else TMigratieMapping::BeginTag(Naam, Attributen);
        }
    } m;
    m.Inspringen = true;
    AnsiString fout, uit;
    EXPECT_FALSE(m.Migreer(h, (map / "IB2020").string(), (map / "zip").string(), "Jansen.A21a", fout, uit));
    EXPECT_EQ(uit, "");
    EXPECT_FALSE(std::filesystem::exists(map / "zip" / "Jansen.A21a.SaaS.xml"));
    // The first 45 characters are the migration's own words; the explanation behind them comes
    // from the XML check and is not compared.
    EXPECT_EQ(fout.substr(0, 45), "Fout bij maken XMLbestand: ;geen geldige XML:");
    // The read-only mark says that a return was migrated, so it must not be set when no document
    // was written.
    EXPECT_FALSE(rt::files::isReadOnly((map / "IB2020" / "Jansen.A21a").string()));
}

// An enterprise name with "&", a literal "&amp;" and a control character gives a well-formed attribute
// that reads back as typed.
TEST_F(MigratieTest, AnEnterpriseNameGivesAWellFormedAttribute) {
    w.BeginTag("Ondernemingen");
    // The outer quotes belong to the attribute and stay, those around De Hoek are escaped, and the
    // control character goes. The typed "&amp;" becomes "&amp;amp;", which a reader turns back
    // into "&amp;".
    w.BeginTag("Onderneming", "name=\"Smit &amp; Zn & \"De Hoek\"\x01  Smit\"");
    w.SchrijfTekst("x", "1");
    w.EindeTag("Onderneming");
    w.EindeTag("Ondernemingen");
    EXPECT_TRUE(migGoedGevormd(w)) << migRegels(w);
    EXPECT_EQ(w[1], "    <Onderneming name=\"Smit &amp;amp; Zn &amp; &quot;De Hoek&quot;  Smit\">");
}

// ---- the frame

// The whole document: a return with an entry in each section, in the order of the sections.
class MigratieDocumentTest : public MigratieDoosTest {
protected:
    // Adds the annual accounts to what the card fixture sets up, because the whole document needs
    // both. The values of the header are set by hand here; in these tests SchrijfAangifte is
    // called directly, without a form to supply them.
    void SetUp() override {
        MigratieDoosTest::SetUp();
        Ondernemingen.WisAlles();
        WisJaarstukken();
        MaakJaarstukKaarten();
        LeegWbKaartenbak();
        InitOndernemingsInvesteringen();
        PersoonsTekst(0, 10080) = "01052021";
        w.Programma = "ZelWin2021 Classic";
        w.Versienummer = "1.0.0";
        w.Aanmaakmoment = 0.5;  // noon of the day the day numbers count from
        w.Bestandskenmerk = "3";
    }
    // Clears its own part first and leaves the rest to the base, the reverse of SetUp.
    void TearDown() override {
        Ondernemingen.WisAlles();
        WisJaarstukken();
        GeefOndernemingsKaartenVrij();
        MigratieDoosTest::TearDown();
    }
    // The file name is made from the name, so the exported name is that name twice: "Bakker
    // Bakker".
    TWbStream& Onderneming(const char* Naam, uint8_t Status) {
        TOndernemingsrecord r;
        r.ZetNaam(Naam);
        r.ZetBestandsnaam(std::string(Naam) + ".a21w");
        r.ZetPadOpgeslagen(1);
        r.ZetPad("/data");
        TWbStream& o = Ondernemingen.GetOnderneming(Ondernemingen.VoegToe(r));
        o.Bestandsstatus = Status;
        return o;
    }
    // The start of the document that both tests below expect. The one date set in SetUp appears in
    // two places, in the header and as p_DatumAfmeldenUitstel among the texts.
    static constexpr const char* kKop =
        "  <export>\n"
        "    <programma>ZelWin2021 Classic</programma>\n"
        "    <versienummer>1.0.0</versienummer>\n"
        "    <aanmaakdatum>30-12-1899 12:00:00</aanmaakdatum>\n"
        "    <bestandskenmerk>3</bestandskenmerk>\n"
        "    <AangifteVerzondenAangever>01052021</AangifteVerzondenAangever>\n"
        "    <code>000</code>\n"
        "    <teksten>\n"
        "      <JN_FiscPartner>N</JN_FiscPartner>\n"
        "      <Aang>\n"
        "        <p_DatumAfmeldenUitstel>01052021</p_DatumAfmeldenUitstel>\n"
        "      </Aang>\n"
        "    </teksten>\n";
};

TEST_F(MigratieDocumentTest, TheFrameWritesItsHeaderAndTheSectionsInOrder) {
    PersoonsItem(0, 6001) = 5;
    Kaart("0801.00", "A").Omschrijving = "Standpunt";
    PriveKaart(0, 251).ZetOmschrijving("Machine");
    PriveKaart(0, 201).ZetOmschrijving("Auto");
    {
        TNaamBedragRegel r;
        r.Tekst = {"Ede", "", "", ""};
        r.InGebruik = true;
        SchrijfNaamBedragRegel(r, Percelenlijst[0][0]);
    }
    Onderneming("Bakker", BestandGeladen);
    Ondernemingen.Huidig = 0;
    // Fresh annual accounts have default texts for the situation and the financial year. They are
    // emptied so that Teksten holds the one name set here.
    JaarstukTekst(0).clear();
    JaarstukTekst(1).clear();
    JaarstukTekst(2).clear();
    JaarstukTekst(3) = "Bakkerij";
    MiddelingsElement(2017, 0, 1) = 1000;
    ASSERT_TRUE(w.SchrijfAangifte());
    // The sections follow each other within export: texts, numbers, cards, investments of earlier
    // years, disinvestments, land, enterprises and averaging. The averaging figures have no
    // element of their own around them; their person block stands directly under export.
    EXPECT_EQ(migRegels(w), std::string(kKop) +
                                "    <getallen>\n"
                                "      <Bedrag>\n"
                                "        <Aang>\n"
                                "          <b_econWaarde1>5</b_econWaarde1>\n"
                                "        </Aang>\n"
                                "      </Bedrag>\n"
                                "    </getallen>\n"
                                "    <Doos>\n"
                                "      <grid_0801.00>\n"
                                "        <rij>\n"
                                "          <Kenmerk>A</Kenmerk>\n"
                                "          <Omschrijving>Standpunt</Omschrijving>\n"
                                "        </rij>\n"
                                "      </grid_0801.00>\n"
                                "    </Doos>\n"
                                "    <InvesteringenVJpers>\n"
                                "      <Aang>\n"
                                "        <Investering>\n"
                                "          <Omschr>Machine</Omschr>\n"
                                "        </Investering>\n"
                                "      </Aang>\n"
                                "    </InvesteringenVJpers>\n"
                                "    <Desinvesteringen>\n"
                                "      <Aang>\n"
                                "        <Investering>\n"
                                "          <Omschr>Auto</Omschr>\n"
                                "        </Investering>\n"
                                "      </Aang>\n"
                                "    </Desinvesteringen>\n"
                                "    <Grond>\n"
                                "      <perceel>\n"
                                "        <Aang>\n"
                                "          <AgrarischeGrond>\n"
                                "            <GGemeente>Ede</GGemeente>\n"
                                "          </AgrarischeGrond>\n"
                                "        </Aang>\n"
                                "      </perceel>\n"
                                "    </Grond>\n"
                                "    <Ondernemingen>\n"
                                "      <Onderneming name=\"Bakker  Bakker\">\n"
                                "        <Algemene_Gegevens>\n"
                                "          <VoorWie>0</VoorWie>\n"
                                "          <BestandJS>Bakker.a21w</BestandJS>\n"
                                "          <NaamOnderneming>Bakker  Bakker</NaamOnderneming>\n"
                                "          <SoortOnderneming>EenmansZaak</SoortOnderneming>\n"
                                "          <Aang>\n"
                                "            <AandeelPercentage>100</AandeelPercentage>\n"
                                "          </Aang>\n"
                                "        </Algemene_Gegevens>\n"
                                "        <Teksten>\n"
                                "          <wbNaamOnderneming>Bakkerij</wbNaamOnderneming>\n"
                                "        </Teksten>\n"
                                "      </Onderneming>\n"
                                "    </Ondernemingen>\n"
                                "    <Aang>\n"
                                "      <middeling_7001>2017</middeling_7001>\n"
                                "      <middeling_7002>1000</middeling_7002>\n"
                                "    </Aang>\n"
                                "  </export>\n");
    EXPECT_EQ(Meldingen(), "");
    EXPECT_TRUE(migGoedGevormd(w));
}

TEST_F(MigratieDocumentTest, ASectionThatFailsStopsTheDocumentWithoutABox) {
    Onderneming("Bakker", BestandGeladen);
    Onderneming("Weg", BestandGeladen);  // its annual accounts cannot be read any more
    Ondernemingen.Huidig = 0;
    // Keeps the messages for as long as it exists instead of showing them, so it has to be there
    // before the writing starts.
    TMeldingenVasthouden vast;
    EXPECT_FALSE(w.SchrijfAangifte());
    const std::string regels = migRegels(w);
    EXPECT_EQ(regels.substr(0, std::string(kKop).size()), kKop);
    // The document breaks off where the section failed: what was written before it stays in the
    // list, but the root is not closed, so these lines must not be used as a document. The return
    // value says so.
    EXPECT_EQ(regels.find("</export>"), std::string::npos);
    // The section records its own reason first, and the document then adds which section it was.
    EXPECT_EQ(Meldingen(),
              "SchrijfJaarstukken;Jaarstukkenbestand niet gevonden\n"
              "SchrijfAangifte;Fout bij migratie naar SaaS: SchrijfJaarstukken\n");
    // The switch's own error waited for nobody; the document's failure is logged only.
    EXPECT_NE(migRegels(vast.Teksten).find("Fout bij wisselen onderneming"), std::string::npos);
    EXPECT_EQ(migRegels(vast.Teksten).find("Fout bij migratie naar SaaS"), std::string::npos);
}

TEST_F(MigratieTest, FaultyValuesAreRecordedForTheDocument) {
    w.BeginTag("export");
    // One character more than the limit of 65535.
    w.SchrijfTekst("a", std::string(65536, 'x'));
    w.EindeTag("export");
    // The open tag, the refused element, the reason and an empty line. The document is complete
    // apart from the element, so this list is what tells that something is missing.
    ASSERT_EQ(w.Foutenlijst.count(), 4);
    EXPECT_EQ(w.Foutenlijst[0], "<export>");
    EXPECT_EQ(w.Foutenlijst[2].substr(0, 7), "FOUT - ");
}

// The written sections, under the declaration, parse as XML (libxml2 judges).
TEST_F(MigratieTest, TheSectionsAreWellFormed) {
    // With a partner the items of the second record are written too, and both persons have a name
    // to compare.
    PartnerAanwezig = 1;
    PersoonsTekst(0, 10021) = "R&AMP;D <BV> \"x\" 'y' \x85\x9f\xe9";
    PersoonsTekst(0, 10022) = "&lt;straat&gt; & co";
    // Joined at run time because the "b" would otherwise be read as a third digit of the escape
    // \x1f. Of the four characters "ab" must remain.
    PersoonsTekst(1, 10021) = std::string("a\x01\x1f") + "b";
    PersoonsItem(1, 6001) = -12;
    AndereTariefpercentages[1][1] = 12.5L;
    MiddelingsElement(2015, 1, 1) = 3;
    // An XML document has a single root, so the sections written below need one element around
    // them.
    w.BeginTag("export");
    ASSERT_TRUE(w.SchrijfTeksten());
    ASSERT_TRUE(w.SchrijfGetallen());
    // No note hooks are registered here, and the section then succeeds without writing anything.
    ASSERT_TRUE(w.SchrijfNotities());
    ASSERT_TRUE(w.SchrijfMiddeling());
    w.EindeTag("export");
    std::string doc = std::string(MigXmlDeclaratie) + "\r\n";
    for (int i = 0; i < w.count(); ++i) doc += w[i] + "\r\n";
    EXPECT_NE(doc.find("<P_Achternaam>R&amp;AMP;D &lt;BV&gt; \"x\" 'y' \x85\x9f\xe9</P_Achternaam>"), std::string::npos);
    EXPECT_NE(doc.find("<P_StraatPostbus>&amp;lt;straat&amp;gt; &amp; co</P_StraatPostbus>"), std::string::npos);
    EXPECT_NE(doc.find("<P_Achternaam>ab</P_Achternaam>"), std::string::npos);
    xmlDocPtr d = xmlReadMemory(doc.data(), static_cast<int>(doc.size()), "migratie.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    ASSERT_NE(d, nullptr);
    // A reader gets the texts as typed: the euro sign, the ellipsis and the Y with diaeresis of
    // Windows-1252 (which ISO-8859-1 read as control characters), and "&lt;" as typed.
    const std::vector<std::string> teksten = migElementTeksten(xmlDocGetRootElement(d), "P_Achternaam");
    ASSERT_EQ(teksten.size(), 2u);
    // libxml2 gives its texts in UTF-8 whatever the document declares, so the expected
    // Windows-1252 text is converted before it is compared.
    EXPECT_EQ(teksten[0], rt::cp1252::toUtf8("R&AMP;D <BV> \"x\" 'y' \x85\x9f\xe9"));
    EXPECT_EQ(migElementTeksten(xmlDocGetRootElement(d), "P_StraatPostbus"),
              std::vector<std::string>{"&lt;straat&gt; & co"});
    xmlFreeDoc(d);
}

}  // namespace
