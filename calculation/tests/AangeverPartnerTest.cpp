#include "calculation/AangeverPartner.h"

#include "calculation/Rekentabbladen.h"
#include "calculation/tests/RekenTestHulp.h"
#include "foundation/VitUtils.h"
#include "returndata/Investeringen.h"
#include "returndata/Middeling.h"
#include "returndata/Persoonsgegevens.h"

namespace {

class AangeverPartnerTest : public RekenTest {
protected:
    void SetUp() override {
        RekenTest::SetUp();
        WisInvoer();
        AlgemeneCodes = {};
        MaakKaartenbak();
        KaartVulteller = 1;
        MaakPriveKaarten();
        Ondernemingen.WisAlles();
        PartnerAanwezig = 2;
    }
    void TearDown() override { Ondernemingen.WisAlles(); }

    static void Kaart(const char* letter, Int32 bedrag) {
        TKaartPositie& k = KaartOp(KaartVulteller++);
        k.Status = KaartInGebruik;
        k.Kaart.KaartCode = "0110.00";
        k.Kaart.Persoonsletter = letter;
        k.Kaart.Bedrag[1] = bedrag;
    }

    static void VulBeidePersonen() {
        for (int p = 0; p <= 1; ++p) {
            T(0, p, 11) = 1000 + p;
            T(1, p, 444) = 2000 + p;
            PersoonsItem(p, 6100) = 10 + p;
            TotaalItem(p, 1200) = 20 + p;
            Inhaalruimtetabel[p][3][4] = 30 + p;
            NietGerZATabel[p][2][1] = 40 + p;
            PersoonsTekst(p, 10001) = p == 0 ? "Jan" : "Els";
            PersoonsCode(p, 12050) = p == 0 ? "j" : "n";
            IndPersoon[p][5] = 50 + p;
            Middelingsjaren[2][p][7] = 60 + p;
            Rekenwaarden[p] = 70 + p;
            KorteWaardetabel[p][1][3] = 80 + p;
        }
        PersoonsTekst(0, 10005) = "kind";
        Kaart("A", 1);
        Kaart("E", 2);
        Kaart("CG", 3);
    }
};

TEST_F(AangeverPartnerTest, ColumnLetters) {
    struct Geval {
        const char *in, *uit;
    };
    const Geval gevallen[] = {{"A", "E"}, {"E", "A"}, {"B", "F"}, {"F", "B"}, {"C", "G"},
                              {"G", "C"}, {"", "A"},  {"D", "A"}, {"AE", "A"}};
    for (const auto& g : gevallen) EXPECT_EQ(KaartKolomOmgewisseld(g.in), g.uit) << g.in;
}

TEST_F(AangeverPartnerTest, SwappingTwiceRestoresTheTables) {
    VulBeidePersonen();
    const auto waarden = Tabel().w;
    const auto blok = Persoonsblok;
    const auto totalen = Totaaltabel;
    const auto teksten = Persoonsgegevens;
    const auto codes = Persoonscodes;
    const auto kort = KorteWaardetabel;
    WisselAangeverPartner(false);
    EXPECT_EQ(T(0, 0, 11), 1001);
    EXPECT_EQ(PersoonsItem(0, 6100), 11);
    EXPECT_EQ(PersoonsTekst(0, 10001), "Els");
    EXPECT_EQ(PersoonsTekst(0, 10005), "kind");  // household texts stay
    EXPECT_EQ(KaartOp(1).Kaart.Persoonsletter, "E");
    EXPECT_EQ(KaartOp(2).Kaart.Persoonsletter, "A");
    EXPECT_EQ(Middelingsjaren[2][0][7], 61);
    EXPECT_EQ(PersoonsItem(0, 6342), T(1, 1, 139));
    WisselAangeverPartner(false);
    EXPECT_EQ(Tabel().w, waarden);
    EXPECT_EQ(Persoonsblok, blok);
    EXPECT_EQ(Totaaltabel, totalen);
    EXPECT_EQ(Persoonsgegevens, teksten);
    EXPECT_EQ(Persoonscodes, codes);
    EXPECT_EQ(KorteWaardetabel, kort);
    EXPECT_EQ(KaartOp(1).Kaart.Persoonsletter, "A");
    EXPECT_EQ(KaartOp(3).Kaart.Persoonsletter, "E");  // an unknown letter became "A" on the first swap
}

// Each person's results and share-screen figures in an enterprise record go with the person.
TEST_F(AangeverPartnerTest, EnterpriseFiguresFollowThePerson) {
    TOndernemingsrecord r;
    r.ZetEigenaar(0);
    r.ZetEigenaarLetter("a");
    for (int f = 1; f <= 20; ++f) r.ZetResultaatcijfer(0, f, 100 + f);
    r.ZetDerdeRij(0, 7);
    r.ZetEindvermogen(0, 40000);
    r.ZetBeginvermogen(0, 30000);
    r.ZetWinstaandeel(0, 25000);
    r.ZetPartnertabel(0, 0, 700);
    r.ZetPartnertabel(0, 1, 300);
    Ondernemingen.VoegToe(r);
    WisselAangeverPartner(false);
    const TOndernemingsrecord& na = Ondernemingen.GetOnderneming(0).Ondernemingsrecord;
    EXPECT_EQ(na.Eigenaar(), 1);
    for (int f = 1; f <= 20; ++f) {
        EXPECT_EQ(na.Resultaatcijfer(1, f), 100 + f) << f;
        EXPECT_EQ(na.Resultaatcijfer(0, f), 0) << f;
    }
    EXPECT_EQ(na.DerdeRij(1), 7);
    EXPECT_EQ(na.DerdeRij(0), 0);
    EXPECT_EQ(na.Eindvermogen(1), 40000);
    EXPECT_EQ(na.Beginvermogen(1), 30000);
    EXPECT_EQ(na.Winstaandeel(1), 25000);
    EXPECT_EQ(na.Partnertabel(1, 0), 700);
    EXPECT_EQ(na.Partnertabel(1, 1), 300);
    EXPECT_EQ(na.Eindvermogen(0), 0);
    EXPECT_EQ(na.Partnertabel(0, 0), 0);
    WisselAangeverPartner(false);
    EXPECT_TRUE(Ondernemingen.GetOnderneming(0).Ondernemingsrecord == r);
}

TEST_F(AangeverPartnerTest, ChildCodeStaysWithTheFilerUnlessThePartnerFilesAnotherForm) {
    struct Geval {
        const char *filer, *partner;    // the forms (code 12010)
        const char *code0, *code1;      // code 12065 after the swap
    } gevallen[] = {
        {"", "", "j", ""},     // the same form: the household's youngest child stays with the filer
        {"m", "p", "n", "j"},  // another form: each person's code goes with the person
    };
    for (const auto& g : gevallen) {
        PersoonsCode(0, 12010) = g.filer;
        PersoonsCode(1, 12010) = g.partner;
        BepaalBiljetEnJongsteKind();  // the recalculation's form step
        PersoonsCode(0, 12065) = "j";
        PersoonsCode(1, 12065) = "n";
        WisselAangeverPartner(false);
        EXPECT_EQ(PersoonsCode(0, 12065), g.code0) << g.filer << "/" << g.partner;
        EXPECT_EQ(PersoonsCode(1, 12065), g.code1) << g.filer << "/" << g.partner;
    }
}

// What the screens ask once for the couple lies in one person's record and is read from there whoever files: the
// swap leaves it at its place. The filer's answers (the migration kind, the period of marriage, the divorce date,
// the report's print choices, the rent allowance's co-residents, the child budget received) stay the filer's; the
// partner's "Bij wie afdrukken?" of the allowances and the co-residents' child markers stay the partner's. The
// representative of a deceased filer goes with the filer's texts to both; and a partner who shares the filer's
// address lives there after the swap as before.
TEST_F(AangeverPartnerTest, TheCouplesAnswersStayAtTheirPlaceAndTheSharedAddressWithTheNewFiler) {
    VulBeidePersonen();
    struct Code {
        int item;
        const char *filer, *partner;
    };
    const Code codes[] = {{12080, "e", ""},  {12024, "n", "j"}, {12027, "j", ""},  {12048, "a", "p"},
                          {12088, "j", "n"}, {12090, "j", ""},  {12091, "j", ""},  {12092, "j", ""},
                          {12093, "j", ""},  {12110, "j", "a"}, {12114, "v", ""},  {12118, "j", "n"},
                          {12124, "j", ""}};
    for (const Code& c : codes) {
        PersoonsCode(0, c.item) = c.filer;
        PersoonsCode(1, c.item) = c.partner;
    }
    PersoonsCode(0, 12108) = "m";
    PersoonsTekst(0, 10139) = "BEL";
    PersoonsTekst(0, 10016) = "0101-1506";
    PersoonsTekst(0, 10138) = "01062020";
    PersoonsTekst(0, 10032) = "01011990";
    PersoonsTekst(1, 10032) = "j";
    PersoonsItem(0, 6628) = 12000;
    PersoonsItem(0, 6699) = 1500;
    PersoonsCode(0, 12007) = "m";
    PersoonsCode(1, 12007) = "v";
    const std::pair<int, const char*> adres[] = {{10022, "Dorpsstraat"}, {10119, "7"},       {10120, "a"},
                                                 {10026, "1234 AB"},     {10023, "Utrecht"}, {10111, "Nederland"},
                                                 {10137, "NLD"}};
    for (const auto& [item, tekst] : adres) {
        PersoonsTekst(0, item) = tekst;
        PersoonsTekst(1, item) = "oud";
    }
    AlgemeneCode(11049) = "j";
    WisselAangeverPartner(false);
    for (const Code& c : codes) {
        EXPECT_EQ(PersoonsCode(0, c.item), c.filer) << c.item;
        EXPECT_EQ(PersoonsCode(1, c.item), c.partner) << c.item;
    }
    EXPECT_EQ(PersoonsCode(0, 12007), "v");  // the person's own answers change places
    EXPECT_EQ(PersoonsCode(1, 12007), "m");
    for (int p = 0; p <= 1; ++p) {
        EXPECT_EQ(PersoonsCode(p, 12108), "m");
        EXPECT_EQ(PersoonsTekst(p, 10139), "BEL");
        for (const auto& [item, tekst] : adres) EXPECT_EQ(PersoonsTekst(p, item), tekst) << p << " " << item;
    }
    EXPECT_EQ(PersoonsTekst(0, 10016), "0101-1506");
    EXPECT_EQ(PersoonsTekst(1, 10016), "");
    EXPECT_EQ(PersoonsTekst(0, 10138), "01062020");
    EXPECT_EQ(PersoonsTekst(0, 10032), "01011990");
    EXPECT_EQ(PersoonsTekst(1, 10032), "j");
    EXPECT_EQ(PersoonsItem(0, 6628), 12000);
    EXPECT_EQ(PersoonsItem(0, 6699), 1500);
    EXPECT_EQ(PersoonsItem(1, 6699), 0);
    EXPECT_EQ(PersoonsItem(0, 6100), 11);  // the person's own figures change places
    // Without the shared address each keeps his own.
    AlgemeneCode(11049) = "n";
    PersoonsTekst(1, 10022) = "Kerkweg";
    WisselAangeverPartner(false);
    EXPECT_EQ(PersoonsTekst(0, 10022), "Kerkweg");
    EXPECT_EQ(PersoonsTekst(1, 10022), "Dorpsstraat");
}

TEST_F(AangeverPartnerTest, RemovingTheDeceasedPartner) {
    VulBeidePersonen();
    PersoonsTekst(1, 10020) = "31122019";
    VerwijderOverledenen();
    EXPECT_EQ(PartnerAanwezig, 0);
    EXPECT_EQ(T(0, 1, 11), 0);
    EXPECT_EQ(PersoonsItem(1, 6100), 0);
    EXPECT_EQ(PersoonsTekst(1, 10001), "");
    EXPECT_EQ(KaartOp(2).Status, KaartVrij);
    EXPECT_EQ(KaartOp(1).Status, KaartInGebruik);
    EXPECT_EQ(T(0, 0, 11), 1000);
    EXPECT_FALSE(IsOverledenVoorJaar(0));
    PersoonsTekst(0, 10020) = "01012020";
    EXPECT_FALSE(IsOverledenVoorJaar(0));
    PersoonsTekst(0, 10020) = "3112201";
    EXPECT_FALSE(IsOverledenVoorJaar(0));
}

// The rest column of the world income is what the user typed for each person on the Wereld/PH pages: the
// partner's goes when the partner's data are removed, the filer's stays.
TEST_F(AangeverPartnerTest, RemovingThePartnerRemovesTheWorldIncomeTypedForThePartner) {
    VulBeidePersonen();
    WisPartnerGegevens(false);
    EXPECT_EQ(KorteWaardetabel[1][1][3], 0);
    EXPECT_EQ(KorteWaardetabel[0][1][3], 80);
}

TEST_F(AangeverPartnerTest, DeceasedFilerWithoutPartner) {
    PartnerAanwezig = 0;
    PersoonsTekst(0, 10001) = "Jan";
    PersoonsTekst(0, 10020) = "31122019";
    VerwijderOverledenen();
    EXPECT_EQ(PartnerAanwezig, 0);
    EXPECT_EQ(PersoonsTekst(0, 10001), "");
    EXPECT_EQ(PersoonsTekst(1, 10001), "");
}

TEST_F(AangeverPartnerTest, JoinAppendsTheCards) {
    VulBeidePersonen();
    TJoinAangifte beeld;
    beeld.Bewaar();
    EXPECT_EQ(beeld.KaartenGenomen(), 4);  // up to and including the fill counter
    // Another return is opened.
    Persoonsblok = {};
    Tabel().w.fill(0);
    MaakKaartenbak();
    KaartVulteller = 1;
    Kaart("A", 9);
    beeld.Herstel();
    EXPECT_EQ(T(0, 0, 11), 1000);
    EXPECT_EQ(PersoonsItem(0, 6100), 10);
    EXPECT_EQ(KaartOp(1).Kaart.Bedrag[1], 9);
    EXPECT_EQ(KaartOp(2).Kaart.Bedrag[1], 1);
    EXPECT_EQ(KaartVulteller, 6);
}

// The filer who joins another return keeps the world income typed for him: the other return's tables are
// read over it before the snapshot comes back.
TEST_F(AangeverPartnerTest, JoinKeepsTheWorldIncomeTypedForTheFiler) {
    VulBeidePersonen();
    TJoinAangifte beeld;
    beeld.Bewaar();
    KorteWaardetabel = {};
    KorteWaardetabel[1][1][3] = 7;
    beeld.Herstel();
    EXPECT_EQ(KorteWaardetabel[0][1][3], 80);
    EXPECT_EQ(KorteWaardetabel[1][1][3], 7);
}

TEST_F(AangeverPartnerTest, JoinThatDoesNotFitIsRefusedBeforeAnythingChanges) {
    VulBeidePersonen();
    TJoinAangifte beeld;
    beeld.Bewaar();
    PersoonsItem(0, 6100) = 99;
    KaartVulteller = KaartAantal - 2;  // room for two cards only
    EXPECT_EQ(beeld.KaartenTeveel(), 2);
    try {
        beeld.Herstel();
        FAIL() << "the join must be refused";
    } catch (const EVitFouten& e) {
        EXPECT_STREQ(e.what(), "Samenvoegen niet mogelijk: 2 van de 4 kaarten passen niet meer in de aangifte");
    }
    EXPECT_EQ(PersoonsItem(0, 6100), 99);
    EXPECT_EQ(KaartVulteller, KaartAantal - 2);
}

}  // namespace
