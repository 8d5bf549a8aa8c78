#include "calculation/KopRecords.h"

#include "calculation/Dienstnamen.h"

#include "calculation/tests/SituatieTestHulp.h"

class KopRecordsTest : public SituatieTest {
protected:
    void SetUp() override {
        SituatieTest::SetUp();
        // Filer and spouse for all of the year, living in Belgium.
        PartnerAanwezig = 2;
        PartnerStatus = 2;
        SituatieNummer = 1;
        BerekeningsVariant = {1, 1};
        Tekst(0, 10114) = "J.";
        Tekst(0, 10115) = "van";
        Tekst(0, 10021) = "Jansen";
        Tekst(0, 10028) = "111222333";
        Tekst(0, 10027) = "01011970";
        Code(0, 12032) = "j";
        Tekst(0, 10022) = "Rue de la Loi";
        Tekst(0, 10119) = "16";
        Tekst(0, 10026) = "1234ab";
        Tekst(0, 10023) = "Brussel";
        Tekst(1, 10114) = "M.";
        Tekst(1, 10021) = "Pieters";
        Tekst(1, 10028) = "999888777";
        Tekst(1, 10027) = "05051972";
        Tekst(0, 10121) = "Rue";
        Tekst(0, 10123) = "Loi";
        Tekst(0, 10139) = "bel";
        Tekst(0, 10132) = "Rue de la";
        Tekst(0, 10133) = "Loi 16";
        Tekst(0, 10134) = "Brussel";
        Tekst(0, 10127) = "werk";
        Code(0, 12108) = "x";
        Code(0, 12107) = "b";
        Code(0, 12055) = "x";
        Code(0, 12026) = "2";
        TotaalItem(1, 1117) = 5;
        // The filer's first address record.
        Tekst(0, 10105) = "J.";
        Tekst(0, 10106) = "van";
        Tekst(0, 10100) = "Jansen";
        Tekst(0, 10101) = "Rue de la Loi 16";
        Tekst(0, 10093) = "1000";
        Tekst(0, 10102) = "b-1000";
        Tekst(0, 10103) = "Brussel";
        Tekst(0, 10099) = "01011970";
        Tekst(0, 10104) = "bel";
        Tekst(1, 10092) = "12345678";
        Tekst(1, 10067) = "nl";
    }
};

TEST_F(KopRecordsTest, FilerWithPartnerAndForeignAddress) {
    VulKopRecords();
    AnsiString adres;
    AdresRegel(0, adres);
    // Header of the filer.
    EXPECT_EQ(KopTekst(0, 1), "J. van Jansen");
    EXPECT_EQ(KopTekst(0, 2), "111222333");
    EXPECT_EQ(KopTekst(0, 3), "00001970");
    EXPECT_EQ(KopTekst(0, 12), adres);
    EXPECT_EQ(KopTekst(0, 13), "1234 AB");
    EXPECT_EQ(Tekst(0, 10026), "1234 AB");
    EXPECT_EQ(KopTekst(0, 14), "Brussel");
    // The partner's fields.
    EXPECT_EQ(KopTekst(0, 8), "j");
    EXPECT_EQ(KopTekst(0, 4), "Pieters");
    EXPECT_EQ(KopTekst(0, 5), "999888777");
    EXPECT_EQ(KopTekst(0, 6), "05051972");
    EXPECT_EQ(KopTekst(0, 35), "M.");
    EXPECT_EQ(KopTekst(0, 18), "M. Pieters");
    EXPECT_EQ(KopTekst(0, 19), "05051972");
    EXPECT_EQ(KopTekst(0, 20), "999888777");
    EXPECT_EQ(KopTekst(1, 4), "Jansen");
    EXPECT_EQ(KopTekst(1, 6), "00001970");
    // The general address abroad keeps its letters.
    EXPECT_EQ(Tekst(0, 10139), "BEL");
    EXPECT_EQ(KopTekst(0, 22), "Rue Loi");
    EXPECT_EQ(KopTekst(0, 23), "Rue de la");
    EXPECT_EQ(KopTekst(0, 34), "");
    EXPECT_EQ(KopTekst(0, 24), "Brussel");
    EXPECT_EQ(KopTekst(0, 27), "BEL");
    EXPECT_EQ(Code(0, 12108), "");
    EXPECT_EQ(KopTekst(0, 28), "werk");
    // Flags.
    EXPECT_EQ(KopVlag(0, 1), "j");
    EXPECT_EQ(KopVlag(0, 3), "j");
    EXPECT_EQ(KopVlag(0, 15), "x");
    EXPECT_EQ(KopVlag(0, 17), "j");
    EXPECT_EQ(KopVlag(0, 16), "");
    EXPECT_EQ(KopVlag(0, 4), "j");  // the partner's card total counts for a whole-year pair
    EXPECT_EQ(KopVlag(1, 1), "n");

    // Address records.
    const TAdresblok& a = Adresblokken[0][0];
    EXPECT_EQ(a.Naam, "J. van Jansen");
    EXPECT_EQ(a.Postcode, "B-1000");
    EXPECT_EQ(a.Landcode, "BEL");
    EXPECT_EQ(a.Geboortedatum, "01011970");
    EXPECT_TRUE(a.Gevuld);
    EXPECT_TRUE(a.Geldig) << a.Foutcode;
    EXPECT_EQ(TotaalItem(0, 1270), 1);
    EXPECT_FALSE(Adresblokken[1][0].Gevuld);
    EXPECT_EQ(TotaalItem(1, 1270), 0);
    EXPECT_EQ(Tekst(1, 10092), "012345678");
    EXPECT_EQ(Tekst(1, 10067), "NLD");
    EXPECT_EQ(Adresblokken[1][1].Landcode, "NLD");
    // The partner without own address data prints the filer's records.
    EXPECT_EQ(AfdrukAdresRecords[1][0].Naam, "J. van Jansen");
    EXPECT_EQ(AfdrukAdresRecords[0][0].Naam, "J. van Jansen");
}

TEST_F(KopRecordsTest, DutchGeneralAddressAndNoPartnerFields) {
    PartnerStatus = 0;
    PartnerAanwezig = 0;
    SituatieNummer = 4;
    BerekeningsVariant = {0, 0};
    Tekst(0, 10139) = "NLD";
    Tekst(0, 10132) = "12ab";
    Tekst(0, 10133) = "1234AB";
    Code(0, 12108) = "t";
    Tekst(0, 10126) = "thuis";
    VulKopRecords();
    EXPECT_EQ(KopTekst(0, 23), "12");
    EXPECT_EQ(KopTekst(0, 34), "1234");
    EXPECT_EQ(KopTekst(0, 28), "thuis");
    EXPECT_EQ(KopTekst(0, 8), "");
    EXPECT_EQ(KopTekst(0, 4), "");
    EXPECT_EQ(KopTekst(0, 18), "");
    EXPECT_EQ(KopVlag(0, 4), "");
    // Each person prints its own records.
    EXPECT_FALSE(AfdrukAdresRecords[1][0].Gevuld);
}

TEST_F(KopRecordsTest, CardTotals1193And1194) {
    Code(0, 12014) = "j";
    Code(0, 12015) = "j";
    ZetKaart1193(0);
    EXPECT_EQ(TotaalItem(0, 1193), 0);
    EXPECT_EQ(Code(0, 12082), "");
    IsMBiljet[0] = true;
    Code(0, 12014) = Code(0, 12015) = "n";
    ZetKaart1193(0);
    EXPECT_EQ(TotaalItem(0, 1193), 1);
    EXPECT_EQ(Code(0, 12082), "n");

    PersoonsItem(0, 6545) = 10;
    ZetKaarten1194();
    EXPECT_EQ(TotaalItem(0, 1194), 1);
    EXPECT_EQ(TotaalItem(1, 1194), 1);  // the partner's card total 1117
    IsMBiljet[0] = false;
    TotaalItem(1, 1117) = 0;
    ZetKaarten1194();
    EXPECT_EQ(TotaalItem(0, 1194), 0);
    EXPECT_EQ(TotaalItem(1, 1194), 0);
}

// The compensation rules the printed explanations test, read from the answers the return form prints:
// code 12107 "a" the general Belgian rule, "b" also the special one (header flags 1 and 3), code 12062
// "j" the German rule.
TEST_F(KopRecordsTest, CompensationTestsFollowTheFormsAnswers) {
    struct Geval {
        const char* Code12107;
        const char* Code12062;
        bool Algemeen, Duits, Bijzonder;
    } gevallen[] = {{"a", "", true, false, false}, {"b", "n", true, false, true}, {"", "j", false, true, false},
                    {"", "", false, false, false}, {"c", "", false, false, false}, {"b", "j", true, true, true}};
    for (const Geval& g : gevallen) {
        Code(0, 12107) = g.Code12107;
        Code(0, 12062) = g.Code12062;
        VulKopRecords();
        const TCompensatietoetsen t = Compensatietoetsen(0);
        EXPECT_EQ(t.BelgieAlgemeen, g.Algemeen) << g.Code12107 << " " << g.Code12062;
        EXPECT_EQ(t.Duitsland, g.Duits) << g.Code12107 << " " << g.Code12062;
        EXPECT_EQ(t.BelgieBijzonder, g.Bijzonder) << g.Code12107 << " " << g.Code12062;
    }
    EXPECT_THROW(Compensatietoetsen(2), rt::ERangeError);
}

// The answers on the double-tax relief of "4100.00" (code 12026 "1" and "2") set header flags 16 and 17 and
// nothing more: whether the world income is specified is the qualifying test's to say, for the printed form and
// the message alike. Each run sets the header flags anew and leaves that flag as it found it.
TEST_F(KopRecordsTest, TheDoubleTaxReliefAnswersSetHeaderFlagsButNotTheWorldIncomeSpecification) {
    struct Geval {
        const char* Code;
        const char* Vlag16;
        const char* Vlag17;
        bool Wereld;  // the qualifying test's flag before the run
    };
    for (const Geval& G : {Geval{"1", "j", "", false}, Geval{"2", "", "j", true}, Geval{"", "", "", true},
                           Geval{"1", "j", "", true}}) {
        SCOPED_TRACE(G.Code);
        Code(0, 12026) = G.Code;
        WereldinkomenVlag = {G.Wereld, !G.Wereld};
        VulKopRecords();
        EXPECT_EQ(KopVlag(0, 16), G.Vlag16);
        EXPECT_EQ(KopVlag(0, 17), G.Vlag17);
        EXPECT_EQ(WereldinkomenVlag[0], G.Wereld);
        EXPECT_EQ(WereldinkomenVlag[1], !G.Wereld);
    }
    WereldinkomenVlag = {false, false};
}
