// The client approval dialog on the framework's test main form: what it writes per person and for the
// return on each answer, the answers that keep it open, and the consequence lines it shows.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "foundation/Datums.h"
#include "foundation/UsrData.h"
#include "framework/VitEtiket.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "print/qt/tests/ModaalHulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/qt/TerugkoppelingKlant.h"
#include "sending/qt/tests/VerzendDialoogTest.h"

namespace {

AnsiString& TkAntwoord(int Wie) { return PersoonsCode(Wie, 12034); }
AnsiString& TkDatum(int Wie) { return PersoonsTekst(Wie, 10136); }
AnsiString& TkAkkoordKlant() { return AlgemeneCode(11033); }
AnsiString& TkMedium(int Wie) { return PersoonsCode(Wie, 12031); }

void TkWisAangifte() {
    for (int Wie : {0, 1}) {
        TkAntwoord(Wie).clear();
        TkDatum(Wie).clear();
        TkMedium(Wie).clear();
    }
    TkAkkoordKlant().clear();
    PartnerAanwezig = 0;
    QTRDatabaseModus = false;
    Gewijzigd = false;
}

struct TerugkoppelingKlantTest : VerzendDialoogTest<TdlgTerugkoppelingKlant> {
    void SetUp() override {
        VerzendDialoogTest::SetUp();
        TkWisAangifte();
    }
    void TearDown() override {
        ++modaaltest::Ronde;
        VerzendDialoogTest::TearDown();
        TkWisAangifte();
    }
    static std::vector<AnsiString> Regels(const TdlgTerugkoppelingKlant& D) {
        std::vector<AnsiString> R;
        for (int I = 0; I < D.eeAkkoord->Lines().count(); ++I) R.push_back(D.eeAkkoord->Lines()[I]);
        return R;
    }
};

// A joint return whose filer was sent before: only the partner gets the answer and the date; the return's
// approval is set and the dialog closes with 6.
TEST_F(TerugkoppelingKlantTest, OnAgreementOnlyAPersonNotSentBeforeGetsTheAnswerAndDate) {
    StartHoofdform();
    PartnerAanwezig = 1;
    TkMedium(0) = "a";
    TkMedium(1) = "d";
    TkAntwoord(0) = "n";
    const int Resultaat = Toon([](TdlgTerugkoppelingKlant& D) {
        EXPECT_EQ(D.windowTitle(), "Terugkoppeling klant");
        EXPECT_EQ(D.AkkoordDatum, Vandaag());
        EXPECT_EQ(D.Ldatum->Caption(), DatumVoluit(Vandaag()));
        EXPECT_TRUE(Regels(D).empty());
        for (QWidget* W : {static_cast<QWidget*>(D.bbWijzigDatum), static_cast<QWidget*>(D.LDatumBuiten),
                           static_cast<QWidget*>(D.LGebruikerKop), static_cast<QWidget*>(D.mOpmerking)})
            EXPECT_FALSE(W->isVisible()) << W->objectName().toStdString();
        Kies(*D.rgNieuweStatus, 0);
        Klik(D.bbZetStatus);
    });
    EXPECT_EQ(Resultaat, vq::mr::Yes);
    EXPECT_EQ(TkAntwoord(0), "n");
    EXPECT_EQ(TkDatum(0), "");
    EXPECT_EQ(TkAntwoord(1), "j");
    EXPECT_EQ(TkDatum(1), Vandaag());
    EXPECT_EQ(TkAkkoordKlant(), "j");
    EXPECT_TRUE(Gewijzigd);
    EXPECT_TRUE(Meldingen.empty());
}

// Not agreeing asks first: Abort stores nothing and keeps the dialog open, OK stores "n" for each person,
// empties the return's approval and closes with 7.
TEST_F(TerugkoppelingKlantTest, NotAgreeingIsConfirmedAndAbortStoresNothing) {
    StartHoofdform();
    PartnerAanwezig = 1;
    TkMedium(0) = "d";
    TkMedium(1) = "d";
    TkAkkoordKlant() = "j";
    const AnsiString Vraag = "De klant gaat NIET akkoord  \r\nmet de in te sturen aangifte: \r\n";
    const int Resultaat = Toon([&](TdlgTerugkoppelingKlant& D) {
        Kies(*D.rgNieuweStatus, 1);
        Antwoorden = {vq::mr::Abort};
        Klik(D.bbZetStatus);
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, Vraag);
        EXPECT_EQ(Meldingen[0].Knoppen, mbOK | mbAbort);
        EXPECT_EQ(D.modalResult(), 0);
        EXPECT_EQ(TkAntwoord(0), "");
        EXPECT_EQ(TkAkkoordKlant(), "j");
        EXPECT_FALSE(Gewijzigd);
        Antwoorden = {vq::mr::Ok};
        Klik(D.bbZetStatus);
    });
    EXPECT_EQ(Resultaat, vq::mr::No);
    EXPECT_EQ(Meldingen.size(), 2u);
    for (int Wie : {0, 1}) {
        EXPECT_EQ(TkAntwoord(Wie), "n") << Wie;
        EXPECT_EQ(TkDatum(Wie), Vandaag()) << Wie;
    }
    EXPECT_EQ(TkAkkoordKlant(), "");
    EXPECT_TRUE(Gewijzigd);
}

// "Ok" without a choice informs and keeps the dialog open; "Annuleren" closes with 2 and stores nothing.
TEST_F(TerugkoppelingKlantTest, OkWithoutAChoiceInformsAndCancelChangesNothing) {
    StartHoofdform();
    TkMedium(0) = "d";
    const int Resultaat = Toon([&](TdlgTerugkoppelingKlant& D) {
        Klik(D.bbZetStatus);
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Geen keuze tussen akkoord/niet akkoord gemaakt");
        EXPECT_EQ(Meldingen[0].Soort, mtInformation);
        EXPECT_EQ(D.modalResult(), 0);
        EXPECT_TRUE(D.inModalRun());
        Kies(*D.rgNieuweStatus, 0);
        Klik(D.bbAnnuleren);
    });
    EXPECT_EQ(Resultaat, vq::mr::Cancel);
    EXPECT_EQ(TkAntwoord(0), "");
    EXPECT_EQ(TkDatum(0), "");
    EXPECT_EQ(TkAkkoordKlant(), "");
    EXPECT_FALSE(Gewijzigd);
}

// The consequence lines of each answer by the media: the sending program only when a medium goes through it,
// the print screen only for paper.
TEST_F(TerugkoppelingKlantTest, TheConsequenceLinesFollowTheMedia) {
    const AnsiString Akkoord = "De klant gaat akkoord met het inzenden van de aangiften ";
    const AnsiString InQTR = "Na een klik op Ok worden de verzendbestand(en) in QTR geplaatst ";
    const AnsiString TeVerzenden = "Na een klik op Ok worden de verzendbestand(en) naar Te verzenden verplaatst ";
    const AnsiString Papier = "Druk de aangifte(n) af via het afdrukscherm ";
    struct Geval {
        const char* Aangever;
        const char* Partner;  // empty: no partner
        bool Database;
        std::vector<AnsiString> Regels;
    };
    const std::vector<Geval> Gevallen = {
        {"p", "", false, {Akkoord, Papier}},
        {"p", "q", false, {Akkoord, Papier}},
        {"d", "", false, {Akkoord, InQTR}},
        {"d", "", true, {Akkoord, TeVerzenden}},
        {"w", "p", false, {Akkoord, InQTR, Papier}},
        // Neither through the sending program nor on paper.
        {"z", "", false, {Akkoord}},
        {"v", "", false, {Akkoord}},
        // The partner's paper counts only with a partner.
        {"a", "", false, {Akkoord}},
    };
    StartHoofdform();
    size_t Getoond = 0;
    for (const Geval& G : Gevallen) {
        const std::string Naam = std::string(G.Aangever) + "/" + G.Partner + (G.Database ? " database" : "");
        TkWisAangifte();
        TkMedium(0) = G.Aangever;
        TkMedium(1) = G.Partner[0] ? G.Partner : "p";
        PartnerAanwezig = G.Partner[0] ? 1 : 0;
        QTRDatabaseModus = G.Database;
        Toon([&](TdlgTerugkoppelingKlant& D) {
            Kies(*D.rgNieuweStatus, 0);
            EXPECT_EQ(Regels(D), G.Regels) << Naam;
            Kies(*D.rgNieuweStatus, 1);
            const std::vector<AnsiString> NietAkkoord = {
                "De klant gaat NIET akkoord met het inzenden van de aangiften ",
                "Na een klik op Ok worden de verzendbestanden verwijderd ", "en de aangifte ontgrendeld.  "};
            EXPECT_EQ(Regels(D), NietAkkoord) << Naam;
            EXPECT_GT(D.eeAkkoord->height(), 0);
            ++Getoond;
            Klik(D.bbAnnuleren);
        });
    }
    EXPECT_EQ(Getoond, Gevallen.size());
}

}  // namespace
