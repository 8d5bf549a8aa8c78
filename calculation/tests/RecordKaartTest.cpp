// The field maps of the loan, holding and study-grant records: what the screens write lands where the
// calculation reads it, and the calculation's own fields are not overwritten by the screens.
#include <gtest/gtest.h>

#include "calculation/AbRegel.h"
#include "calculation/Box2.h"
#include "calculation/LeningRegel.h"
#include "calculation/Leningen.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/StudieRegel.h"
#include "calculation/tests/PersoonTestHulp.h"
#include "foundation/UsrData.h"

using namespace persoonshulp;

class RecordKaartTest : public PersoonTest {
protected:
    void SetUp() override {
        PersoonTest::SetUp();
        Leningenlijst = {};
        ABlijst = {};
        Studiekostentabel = {};
        Studiekostenblok2 = {};
    }
};

TEST_F(RecordKaartTest, LoanFieldsWrittenByThePageAreReadByTheCalculation) {
    TLeningVelden V;
    V.Omschrijving = "Lening ouders";
    V.Naam = "J. Jansen";
    V.Adres = "Dorpsstraat 1";
    V.Plaats = "Utrecht";
    V.Begindatum = "01012015";
    V.Einddatum = "01012045";
    V.Munt = "eur";
    V.Vorm = "a";
    V.TweedeTotalen = "j";
    V.Bedragen = {0, 0, 90000, 100000, 0, 85000, 2550};
    V.Rente = 3.0L;
    V.Hint = "door het scherm";  // the calculation's own field: not written by the page
    V.Schrijf(Leningenlijst[1][4]);

    TLeningRegel R{Leningenlijst[1][4]};
    EXPECT_EQ(R.Tekst(TLeningRegel::Naam), "J. Jansen");
    EXPECT_EQ(R.Tekst(TLeningRegel::Hint), "");
    EXPECT_EQ(R.Bedrag(TLeningRegel::Eigenwoningschuld), 85000);
    EXPECT_EQ(R.Rente(), 3.0L);

    VerwerkLeningRegels(1);
    // The totals of amounts 6, 7, 4 and 3, also in the second totals ("j").
    EXPECT_EQ(P(1, 6194), 85000);
    EXPECT_EQ(P(1, 6196), 2550);
    EXPECT_EQ(P(1, 6165), 100000);
    EXPECT_EQ(P(1, 6168), 90000);
    EXPECT_EQ(P(1, 6762), 2550 + 100000 + 90000);

    TLeningVelden Terug;
    Terug.Lees(Leningenlijst[1][4]);
    EXPECT_EQ(Terug.Munt, "EUR");  // normalised by the calculation
    EXPECT_EQ(Terug.Vorm, "a");
    EXPECT_EQ(Terug.Bedragen, V.Bedragen);
    EXPECT_EQ(Terug.Rente, 3.0L);
    // Amounts without BSN and postcode of a Dutch lender: the calculation's hint and status come back.
    EXPECT_EQ(Terug.Hint, "Postcode fout");  // the last failing check wins
    EXPECT_EQ(Terug.Status, -1);
}

TEST_F(RecordKaartTest, ALoanDateThatCannotExistGetsTheDateHint) {
    struct Geval {
        const char* Begin;
        const char* Einde;
        const char* Hint;
    };
    for (const Geval G : {Geval{"01012015", "01012045", ""}, Geval{"31022015", "01012045", "Datums??"},
                          Geval{"01012015", "32012045", "Datums??"}, Geval{"29022016", "28022045", ""}}) {
        TLeningVelden V;
        V.Begindatum = G.Begin;
        V.Einddatum = G.Einde;
        V.Schrijf(Leningenlijst[0][0]);
        VerwerkLeningRegels(0);
        TLeningVelden Terug;
        Terug.Lees(Leningenlijst[0][0]);
        EXPECT_EQ(Terug.Periodehint, G.Hint) << G.Begin << " " << G.Einde;
    }
}

TEST_F(RecordKaartTest, HoldingFieldsWrittenByThePageAreReadByTheCalculation) {
    TAbVelden V;
    V.Naam = "Holding BV";
    V.SoortAandeel = "a";
    V.AndereAandelen = "s";
    V.SoortBezit = "b";
    V.Aantal = "250";
    V.TotaalAandelen = 1000;
    V.Bedragen = {18000, 40000, 45000, -5, 7};
    V.Omschrijving = "door het scherm";
    V.Schrijf(ABlijst[0][19]);

    VerwerkAbRegels(0);
    EXPECT_EQ(P(0, 6748), 40000);
    EXPECT_EQ(P(0, 6749), 45000);
    EXPECT_EQ(P(0, 6750), 0);  // debts are made non-negative
    TAbVelden Terug;
    Terug.Lees(ABlijst[0][19]);
    EXPECT_EQ(Terug.SoortTekst, "Stemrechtloos");
    EXPECT_EQ(Terug.BezitTekst, "bezit");
    EXPECT_EQ(Terug.Percentage, "25,00%");
    EXPECT_EQ(Terug.Verhouding, 0.25L);
    EXPECT_EQ(Terug.Omschrijving, "Holding BV  Stemrechtloos  bezit");
}

TEST_F(RecordKaartTest, GrantPeriodsAreReadFromTheStoredBytesAndTheYearsWrittenThere) {
    TStudieRij R;
    R.Code = "W";
    R.Studiejaar = 2013;
    R.Begindatum = "01092013";
    R.Einddatum = "31082014";
    R.IngevuldBedrag = 20000;
    ZetStudiePeriode(1, 9, R);
    // The last period of the partner: the last 69 bytes of the table.
    const uint8_t* B = Studiekostentabel.data() + (10 + 9) * 69;
    EXPECT_EQ(B[0], 1);
    EXPECT_EQ(B[1], 'W');
    EXPECT_EQ(rt::bytes::getI32(B + 11), 2013);
    EXPECT_EQ(rt::bytes::getI32(B + 61), 20000);

    TelJaarRecordsOp();
    // Twelve months of a "W" period: 12 x 2443 / 12 = 2443.
    const TStudieRij Berekend = LeesStudiePeriode(1, 9);
    EXPECT_EQ(Berekend.Maanden, 12);
    EXPECT_EQ(Berekend.Bedrag, 2443);
    EXPECT_EQ(Berekend.JaarSuffix, "/2014");
    const TStudiejaarTotaal J = LeesStudieJaar(1, 0);
    EXPECT_EQ(J.JaarTekst, "2013/2014");
    EXPECT_EQ(J.Kleinste, 2443);
    // The partner's first study year: byte 10 x 26 of the second block.
    EXPECT_EQ(rt::bytes::getI32(Studiekostenblok2.data() + 10 * 26 + 10), 2013);
    EXPECT_EQ(P(1, 6732), 2443);
    EXPECT_EQ(P(1, 6733), 20000);
    EXPECT_EQ(P(0, 6732), 0);
}

TEST_F(RecordKaartTest, TheThresholdLinesAreTheReturnsHintTexts) {
    T(0, 0, 388) = 1234;
    T(0, 0, 420) = 12345;
    Valutasymbool = "e";
    MaakDrempelTeksten();
    EXPECT_EQ(DrempelTekst[0], "Drempel e   1.234 / Drempelinkomen e  12.345");
    EXPECT_EQ(&DrempelTekst1, &DrempelTekst[0]);
    EXPECT_EQ(&DrempelTekst2, &DrempelTekst[1]);
}
