/*
 * Checks the questions put to a computed return: signs, limits, dates, filled cards, the totals
 * summary and the inputs for allowances. The tests write straight into global tables, T(variant,
 * entity, item) and the numbered person, total and code items, then call a query and compare its
 * answer and its text. BerekeningsVariant picks per person the variant that is read, so a figure
 * put in another variant goes unseen.
 */
#include "calculation/Statusvragen.h"

#include "calculation/Toeslagen.h"
#include "calculation/Totalen.h"
#include "calculation/tests/RekenTestHulp.h"
#include "returndata/KaartRecords.h"
#include "returndata/Persoonsgegevens.h"

namespace {

class StatusvragenTest : public RekenTest {
protected:
    // The tables are globals that a new fixture object does not reset; without this clearing,
    // figures of a previous test could answer the next test's questions.
    void SetUp() override {
        RekenTest::SetUp();
        WisInvoer();
        Adresblokken = {};
        AdresblokkenAangifte = {};
        AlgemeneCodes = {};
    }
    static Int32& P(int p, int n) { return PersoonsItem(p, n); }
};

// The year is matched in a date of full length: 1506202 leaves just 202 where the year belongs.
TEST_F(StatusvragenTest, DateInYear) {
    EXPECT_TRUE(DatumInJaar("15062020", "2020"));
    EXPECT_FALSE(DatumInJaar("1506202", "2020"));
    EXPECT_FALSE(DatumInJaar("15062019", "2020"));
}

TEST_F(StatusvragenTest, NegativeReadsTheJointEntityInVariant1) {
    T(1, 2, 229) = -1;
    EXPECT_FALSE(IsNegatief(0, 229));
    // Person 0 now reads variant 1, where the -1 stands with entity 2. Under the variant in force
    // before, the same figure went unseen.
    BerekeningsVariant = {1, 0};
    EXPECT_TRUE(IsNegatief(0, 229));
    AnsiString tekst;
    EXPECT_TRUE(NegatieveBox3Categorieen(0, tekst));
    EXPECT_EQ(tekst, "Bankrekeningen Nederland-");
    T(1, 2, 239) = -5;
    // The text is built anew on a call: appending to the previous result would name Bankrekeningen
    // Nederland twice. A dash closes each name.
    NegatieveBox3Categorieen(0, tekst);
    EXPECT_EQ(tekst, "Bankrekeningen Nederland-Overig bezit-");
    // The period status wants its check in every variant for both persons: the finding always stands.
    for (const auto& variant : PeriodeControleGewenst)
        for (bool gewenst : variant) EXPECT_TRUE(gewenst);
}

TEST_F(StatusvragenTest, AnnuityAboveRoom) {
    // The first two rows differ only in what was paid. With 300 paid and 100 deducted, the 200
    // left over is reported, even though the deduction also exceeds the room of 50. With 100 paid
    // nothing is left over, and the excess over the room is what gets named.
    struct Geval {
        Int32 afgetrokken, ruimte, betaald;
        bool goed;
        const char* melding;
    };
    const Geval gevallen[] = {
        {100, 50, 300, false, "Deel van betaalde premies lijfrente (200) worden niet in aftrek gebracht"},
        {100, 50, 100, false, "Afgetrokken premies lijfrente (100) hoger dan ruimte (50)"},
        {0, 0, 40, false, "Betaalde premies lijfrente (40) worden niet in aftrek gebracht"},
        {100, 100, 100, true, ""},
    };
    for (const auto& g : gevallen) {
        P(0, 6130) = g.afgetrokken;
        P(0, 6387) = g.ruimte;
        P(0, 6382) = g.betaald;
        // The old content shows that the last row, where nothing is wrong, empties the text.
        AnsiString melding = "x";
        EXPECT_EQ(LijfrenteBovenRuimte(0, melding), g.goed);
        EXPECT_EQ(melding, g.melding);
    }
}

TEST_F(StatusvragenTest, InvestmentSurplus) {
    AnsiString tekst;
    // With 1000 in item 1436, 170 in item 1435 still passes and 171 is reported, so the limit lies
    // above the bare 15%, which would be 150.
    TotaalItem(0, 1436) = 1000;
    TotaalItem(0, 1435) = 170;
    EXPECT_FALSE(BelegOverschot(0, "Groenbeleg", tekst));
    EXPECT_EQ(tekst, "");
    TotaalItem(0, 1435) = 171;
    EXPECT_TRUE(BelegOverschot(0, "Groenbeleg", tekst));
    EXPECT_EQ(tekst, "(171 is meer dan 15% over 1000)");
    // The figures that give a finding for Groenbeleg give none for these two kinds.
    EXPECT_FALSE(BelegOverschot(0, "Effect", tekst));
    EXPECT_FALSE(BelegOverschot(0, "Anders", tekst));
}

TEST_F(StatusvragenTest, AddressHistoryAndPeriodStatus) {
    EXPECT_FALSE(HeeftAdresHistorie());
    PersoonsTekst(1, 10185) = "Dorpsstraat 1";
    EXPECT_TRUE(HeeftAdresHistorie());

    // The person's own ex-partner blocks count, not the records for print (which may be the other person's).
    AdresblokkenAangifte[0][0].Geldig = true;
    // Starting from -1 makes an output that was not written stand out from error code 0.
    Int32 a = -1, b = -1;
    EXPECT_FALSE(PeriodeStatus(0, a, b));
    EXPECT_EQ(a, 0);  // the first block is not valid, its error code 0
    Adresblokken[0][0].Geldig = true;
    EXPECT_FALSE(PeriodeStatus(0, a, b));
    EXPECT_EQ(a, 16);  // neither block filled
    // Both blocks are filled from here on, so code 16 no longer applies and the second block's own
    // error code comes through in b.
    Adresblokken[0][0].Gevuld = true;
    Adresblokken[0][1].Gevuld = true;
    Adresblokken[0][1].Foutcode = 2;
    EXPECT_FALSE(PeriodeStatus(0, a, b));
    EXPECT_EQ(b, 2);
    // Foutcode is still 2 here: once a block is valid, its error code no longer counts.
    Adresblokken[0][1].Geldig = true;
    EXPECT_TRUE(PeriodeStatus(0, a, b));
}

TEST_F(StatusvragenTest, SmallQueries) {
    PartnerAanwezig = 1;
    PersoonsCode(1, 12050) = "j";
    TotaalItem(1, 1037) = 5;
    // Four settings are made before the one call, so the checks show which flags rise together,
    // not which setting raises which flag.
    T(0, 1, 5) = 5;
    Int32 a, b, c, d, e, f;
    AangifteSoortVlaggen(a, b, c, d, e, f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(f, 1);
    EXPECT_EQ(c + e, 0);

    // The same 100 under entity 4 turns the answer round, although the amount under entity 0
    // stays.
    IsMBiljet[0] = true;
    T(0, 0, 11) = 100;
    EXPECT_TRUE(NLDPeriodeZonderBuitenland(0));
    T(0, 4, 11) = 100;
    EXPECT_FALSE(NLDPeriodeZonderBuitenland(0));

    P(0, 6061) = 1;
    EXPECT_FALSE(VoldoendeUren(0));
    T(0, 0, 466) = 2;
    EXPECT_TRUE(VoldoendeUren(0));

    PersoonsCode(0, 12077) = "j";
    PersoonsTekst(0, 10154) = "DEU";
    EXPECT_TRUE(GeenVerdragsland(0));
    // DEU stays in item 10154; BEL in item 10152 is enough to change the answer.
    PersoonsTekst(0, 10152) = "BEL";
    EXPECT_FALSE(GeenVerdragsland(0));

    AowLeeftijd[0] = 64;
    // The amounts stay the same for both calls, so the change from 64 to 66 alone decides.
    P(0, 6082) = P(0, 6593) = 1;
    EXPECT_FALSE(OuderMetBedragen(0));
    AowLeeftijd[0] = 66;
    EXPECT_TRUE(OuderMetBedragen(0));
}

// The opening old-age reserve from the accounts (sole traders' 6583 and partnerships' 6588) and a correction
// (6593) as well. Without a conversion of last year's closing reserve both filled are named; after one, only
// when together they come to more than that reserve: a correction that makes up what the accounts leave out
// counts nothing twice. State 1 is the correction that follows the accounts, 2 the adviser's own.
TEST_F(StatusvragenTest, AnOpeningReserveCountedTwiceIsNamedWithTheFiguresToCompare) {
    const std::string Vraag =
        "Stand FOR 1-1 volgt uit jaarstuk(ken) en is ook gecorrigeerd, telt de correctie de stand dubbel? ";
    // The question always opens with the same words; the comparison after it varies. Without a
    // reserve of last year it ends at the return's name, and with one the amount follows, as in
    // 14.000 against 12.000. Amounts are written with a dot for the thousands.
    struct Geval {
        Int32 eenmanszaken, samenwerkingsverbanden, correctie, vorigJaar, staat;
        const char* vergelijk;  // nullptr: not named
    } gevallen[] = {
        {0, 700, 700, 0, 0, "Vergelijk jaarstuk(ken) 700 + correctie 700 = 1.400 met stand 31-12-2019 volgens aangifte 2019"},
        {500, 0, 0, 0, 0, nullptr},           // no correction
        {0, 0, 700, 0, 0, nullptr},           // the correction alone
        {500, 0, -200, 0, 0, nullptr},        // a correction downward
        {0, 10000, 2000, 12000, 1, nullptr},  // the conversion's correction: 12,000 in all, last year's reserve
        {0, 10000, 2000, 12000, 2, nullptr},  // the same figure as the adviser's own
        {12000, 0, 2000, 12000, 2,
         "Vergelijk jaarstuk(ken) 12.000 + correctie 2.000 = 14.000 met stand 31-12-2019 volgens aangifte 2019: 12.000"},
        {4000, 10000, 500, 12000, 1,
         "Vergelijk jaarstuk(ken) 14.000 + correctie 500 = 14.500 met stand 31-12-2019 volgens aangifte 2019: 12.000"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.eenmanszaken) + " " + std::to_string(g.samenwerkingsverbanden) + " " +
                     std::to_string(g.correctie) + " " + std::to_string(g.staat));
        // All five items are written again for every row, so no figure of an earlier row takes
        // part in the sum.
        P(1, 6583) = g.eenmanszaken;
        P(1, 6588) = g.samenwerkingsverbanden;
        P(1, 6593) = g.correctie;
        P(1, 6594) = g.vorigJaar;
        P(1, 6595) = g.staat;
        AnsiString tekst = "oud";
        EXPECT_EQ(ForBeginOokGecorrigeerd(1, tekst), g.vergelijk != nullptr);
        // A row that is not named must also clear the text: "oud" may not survive.
        EXPECT_EQ(tekst, g.vergelijk ? Vraag + g.vergelijk : "");
    }
}

TEST_F(StatusvragenTest, CardsWithDescriptionAndAmount) {
    MaakKaartenbak();
    KaartVulteller = 1;
    // Cards go into consecutive slots from 1, and KaartVulteller ends one past the last card. The
    // column is a parameter because the amount sits in a different one per code: 3 for 0110.00 and
    // 0116.00, 2 for 0111.00.
    auto kaart = [](const char* code, const char* omschrijving, int kolom, Int32 bedrag) {
        TKaartPositie& k = KaartOp(KaartVulteller++);
        k.Status = KaartInGebruik;
        k.Kaart.KaartCode = code;
        k.Kaart.Persoonsletter = "A";
        k.Kaart.Omschrijving = omschrijving;
        k.Kaart.Bedrag[static_cast<std::size_t>(kolom)] = bedrag;
    };
    kaart("0110.00", "Werkgever", 3, 100);
    kaart("0111.00", "Pensioenfonds", 2, 50);
    EXPECT_TRUE(KaartenCompleet0110(0, "0110.00"));
    EXPECT_TRUE(KaartenCompleet0110(0, "0111.00"));
    kaart("0111.00", "", 2, 70);  // an amount without a description
    EXPECT_TRUE(KaartenCompleet0110(0, "0110.00"));
    EXPECT_FALSE(KaartenCompleet0110(0, "0111.00"));
    kaart("0116.00", "", 3, 5);
    EXPECT_FALSE(KaartenCompleet0116(0));
    EXPECT_TRUE(KaartenCompleet0116(1));  // the partner has no cards
    // No description, but no amount either: such a card does not make the set incomplete.
    kaart("0111.10", "", 1, 0);
    EXPECT_TRUE(KaartenCompleet011110(0));
}

TEST_F(StatusvragenTest, TotalsSummary) {
    T(0, 0, 444) = 35000;
    T(0, 0, 658) = -1234;
    auto regels = TotalenRegels();
    // The headings end flush with the amounts below them: 26 + 8 = 34 = 24 + 10 for the filer, and
    // 26 + 13 + 7 = 46 = 24 + 10 + 2 + 10 for the partner.
    EXPECT_EQ(regels[0], AnsiString(26, ' ') + "Aangever     ");
    EXPECT_EQ(regels[1].substr(0, 24), "Verzamelinkomen         ");
    EXPECT_EQ(regels[1].size(), 24u + 10u + 2u);
    EXPECT_EQ(regels[1].substr(regels[1].size() - 2), "  ");
    EXPECT_NE(regels[2].find('-'), AnsiString::npos);
    PartnerAanwezig = 2;
    // Both persons move to variant 1, which is where the partner's 800 is put.
    BerekeningsVariant = {1, 1};
    T(1, 1, 746) = 800;
    regels = TotalenRegels();
    EXPECT_EQ(regels[0], AnsiString(26, ' ') + "Aangever     Partner");
    EXPECT_EQ(regels[3].size(), 24u + 10u + 2u + 10u);
}

TEST_F(StatusvragenTest, AllowanceInputs) {
    struct Geval {
        Int32 s;
        const char* datum10027;
        Int32 item2, maandOverlijden;
        const char* datum10020;
        Int32 maanden;
        bool geenPartner, overleden;
    };
    // After a death in April the remaining months count: dated the 1st, April itself is included
    // and 9 remain; dated the 15th, May to December gives 8. With 17 the months run up to the date
    // instead: 6 for 15 June, 5 for 1 June.
    const Geval gevallen[] = {
        {5, "", 0, 0, "", 12, true, false},
        {17, "15062020", 0, 0, "", 6, false, false},
        {17, "01062020", 0, 0, "", 5, false, false},  // the first of a month counts one month less
        {0, "", 1, 4, "01042020", 9, false, true},
        {0, "", 1, 4, "15042020", 8, false, true},
        {0, "", 0, 0, "", 0, false, false},
    };
    for (const auto& g : gevallen) {
        const TZorgMaanden m = BerekenZorgMaanden(g.s, g.datum10027, g.item2, g.maandOverlijden, g.datum10020);
        EXPECT_EQ(m.Maanden, g.maanden) << g.s << " " << g.datum10027;
        EXPECT_EQ(m.GeenPartner, g.geenPartner);
        EXPECT_EQ(m.Overleden, g.overleden);
    }
    EXPECT_EQ(InkomenOverigeMaanden(12, true, 30000), 0);
    EXPECT_EQ(InkomenOverigeMaanden(3, true, 30000), 10000);
    EXPECT_EQ(InkomenOverigeMaanden(3, false, 30000), 0);

    // 700 lies above the upper bound, so the result is the whole band, 619.01 - 432.51 = 186.50.
    // The expected value repeats the long double subtraction because the comparison is exact.
    EXPECT_EQ(DeelTussen(700, 432.51L, 619.01L), 700 - 432.51L > 619.01L - 432.51L ? 619.01L - 432.51L : 700 - 432.51L);
    EXPECT_EQ(DeelTussen(400, 432.51L, 619.01L), 0);
    EXPECT_EQ(Centen(0.65L * 100.005L), 65.0L);
    // The second age, 40, does not matter until code 11006 is "j"; from then on both ages must be
    // young. The last argument rules the household out whatever the ages.
    EXPECT_TRUE(IsJongHuishouden(22, 40, false));
    AlgemeneCode(11006) = "j";
    EXPECT_FALSE(IsJongHuishouden(22, 40, false));
    EXPECT_TRUE(IsJongHuishouden(22, 22, false));
    EXPECT_FALSE(IsJongHuishouden(22, 22, true));

    IsMBiljet = {true, false, true};
    EXPECT_EQ(BepaalToeslagPersoon(0), 4);
    PartnerAanwezig = 2;
    EXPECT_EQ(BepaalToeslagPersoon(0), 0);
    EXPECT_EQ(BepaalToeslagPersoon(1), 0);
    // A person's assets are read in the variant the person is computed in, whoever files.
    BerekeningsVariant[0] = BerekeningsVariant[1] = 1;
    T(1, 5, 273) = 100;
    // The entity read is the second argument plus the person, here 4 + 1 = 5. The sum 100 - 300 =
    // -200 is held at 0; with 50 instead it becomes 150.
    T(1, 5, 242) = -300;
    EXPECT_EQ(BerekenToeslagVermogen(1, 4), 0);
    T(1, 5, 242) = 50;
    EXPECT_EQ(BerekenToeslagVermogen(1, 4), 150);
    T(0, 5, 273) = 900;
    EXPECT_EQ(BerekenToeslagVermogen(1, 4), 150);
    T(1, 4, 273) = 700;
    EXPECT_EQ(BerekenToeslagVermogen(0, 4), 700);
    // Back in variant 0, person 1 gets the 900 that was ignored above.
    BerekeningsVariant[1] = 0;
    EXPECT_EQ(BerekenToeslagVermogen(1, 4), 900);
}

}  // namespace
