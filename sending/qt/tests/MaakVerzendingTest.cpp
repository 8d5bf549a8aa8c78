// The send dialog on the framework's test main form, with the office's settings in the user's settings file
// and the check before sending played by the services: the defaults it fills, when the check runs, the
// order of the findings and their links, the "Wijzigen" buttons and the answers it refuses.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "calculation/Rekenstaat.h"
#include "foundation/UsrData.h"
#include "foundation/Verzendwijze.h"
#include "foundation/ui/bbMaakKeuze.h"
#include "framework/VitCheckList.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "print/qt/tests/ModaalHulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/qt/MaakVerzending.h"
#include "sending/qt/tests/VerzendDialoogTest.h"

namespace {

// The return's send choices the dialog reads and writes.
AnsiString& MvVerslag() { return AlgemeneCode(11034); }
AnsiString& MvWacht() { return AlgemeneCode(11048); }
AnsiString& MvHoe() { return AlgemeneCode(11028); }
AnsiString& MvVergrendel() { return AlgemeneCode(11021); }
AnsiString& MvMedium(int Wie) { return PersoonsCode(Wie, 12031); }

// A finding the played check gives.
struct MvBevinding {
    Int32 Soort;
    const char* Tekst;
    Int32 Pagina = -1;
    const char* Rubriek = "";
};

void MvWisAangifte() {
    for (AnsiString& C : AlgemeneCodes) C.clear();
    for (auto& P : Persoonscodes)
        for (AnsiString& C : P) C.clear();
    PartnerAanwezig = 0;
    BerekeningsVariant = {0, 0};
    // The whole value table and the form's parts, not only the form items: whether a person has profit reads
    // more of them, which a return of a test before may have left.
    WisAangifteWaarden();
    BiljetOnderdelen = {};
    Gewijzigd = false;
}

// The person files a profit return: a W form in force.
void MvWinst(int Wie) { T(0, Wie, 674) = 4; }

struct MaakVerzendingTest : VerzendDialoogTest<TdlgMaakVerzending> {
    int Controles = 0;
    int Standaardkeuzes = 0;
    std::vector<MvBevinding> Bevindingen;
    std::vector<AnsiString> Dialogen;
    int DialoogResultaat = vq::mr::Cancel;

    void SetUp() override {
        VerzendDialoogTest::SetUp();
        MvWisAangifte();
        // The program's pick dialog for "Wijzigen", answered by the fixture.
        RegistreerKiesUitLijst();
        TMaakVerzendingDiensten Diensten;
        Diensten.ControleerVoorVerzending = [this](TWarningList& Lijst) {
            ++Controles;
            for (const MvBevinding& B : Bevindingen)
                Lijst.Toevoegen(B.Soort, B.Tekst, "", false, 0, B.Rubriek, B.Pagina);
        };
        Diensten.ZetStandaardVerzendKeuzes = [this](const TVerzendInstellingen& I) {
            ++Standaardkeuzes;
            if (MvVerslag().empty()) MvVerslag() = I.MetVerzendVerslag == 1 ? "j" : "n";
        };
        Diensten.ToonDialoog = [this](const AnsiString& Naam) {
            Dialogen.push_back(Naam);
            return DialoogResultaat;
        };
        RegistreerMaakVerzendingDiensten(std::move(Diensten));
    }
    void TearDown() override {
        ++modaaltest::Ronde;
        RegistreerMaakVerzendingDiensten({});
        ZetKiesUitLijstDialoog(nullptr);
        VerzendDialoogTest::TearDown();
        MvWisAangifte();
    }
    // Every question answered so that only the media decide.
    static void Beantwoord() {
        MvVerslag() = "j";
        MvWacht() = "n";
        MvVergrendel() = "n";
    }
};

// Without a partner the partner's medium is neither shown nor asked; the filer gets the office's road, the
// empty answers their defaults, and the check runs once for the opening.
TEST_F(MaakVerzendingTest, WithoutAPartnerOnlyTheFilersMediumIsShownAndTheDefaultsAreFilled) {
    StartHoofdform();
    const int Resultaat = Toon([this](TdlgMaakVerzending& D) {
        EXPECT_EQ(D.windowTitle(), "Aanmaken verzendbestanden");
        EXPECT_EQ(MvMedium(0), "d");
        EXPECT_EQ(MvMedium(1), "");
        EXPECT_TRUE(D.LHoeVerzendAang->isVisible());
        EXPECT_EQ(D.LHoeVerzendAang->Caption(), "Elektronisch (DigiPoort)");
        for (QWidget* W : {static_cast<QWidget*>(D.LPartner), static_cast<QWidget*>(D.LHoeVerzendEcht),
                           static_cast<QWidget*>(D.bbHoeVerzendEcht)})
            EXPECT_FALSE(W->isVisible()) << W->objectName().toStdString();
        // "Volgens planning": no waiting; the lock on; the report from the main window's defaults.
        EXPECT_EQ(MvWacht(), "n");
        EXPECT_EQ(MvVergrendel(), "j");
        EXPECT_EQ(MvVerslag(), "j");
        EXPECT_EQ(D.ergWachten->SelectedCh(), "n");
        EXPECT_EQ(D.ergVergrendelen->SelectedCh(), "j");
        EXPECT_EQ(D.ergVerzendverslag->SelectedCh(), "j");
        EXPECT_TRUE(D.bbVerzendverslag->isEnabled());
        // The way of approval is not asked in this program.
        EXPECT_FALSE(D.ergHoeAkkoordKlant->isVisible());
        EXPECT_FALSE(D.LVraagteken->isVisible());
        EXPECT_FALSE(D.LUitroepteken->isVisible());
        EXPECT_TRUE(D.bbMaakVerzending->isEnabled());
        EXPECT_EQ(Standaardkeuzes, 1);
        EXPECT_EQ(Controles, 1);
        Klik(D.bbMaakVerzending);
    });
    EXPECT_EQ(Resultaat, vq::mr::Yes);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_TRUE(Meldingen.empty());
}

// The default medium of each person from the office's way of filing; DigiD is never a default.
TEST_F(MaakVerzendingTest, TheDefaultMediumFollowsTheSettingsAndAFormThatCallsForProfit) {
    struct Geval {
        const char* Instellingen;
        bool WAangever;  // the filer's data call for a W form
        const char* Aangever;
        const char* Partner;
    };
    const Geval Gevallen[] = {
        {"HoeInzenden=e\r\nHoeElektronisch=r\r\n", false, "d", "d"},
        {"HoeInzenden=e\r\nHoeElektronisch=w\r\n", false, "w", "w"},
        // The four-item design's DigiD: Digipoort.
        {"HoeInzenden=e\r\nHoeElektronisch=i\r\n", false, "d", "d"},
        {"HoeInzenden=k\r\nHoeElektronisch=w\r\n", true, "w", "z"},
        {"HoeInzenden=o\r\nHoeElektronisch=r\r\n", false, "q", "q"},
    };
    for (const Geval& G : Gevallen) {
        SchrijfLokaal(std::string("[VerzendInstellingen]\r\n") + G.Instellingen);
        StartHoofdform();
        MvWisAangifte();
        PartnerAanwezig = 1;
        if (G.WAangever) T(0, 0, 672) = 4;
        const int Resultaat = Toon([&](TdlgMaakVerzending& D) {
            EXPECT_EQ(MvMedium(0), G.Aangever) << G.Instellingen;
            EXPECT_EQ(MvMedium(1), G.Partner) << G.Instellingen;
            EXPECT_TRUE(D.LHoeVerzendEcht->isVisible());
            Klik(D.bbSluiten);
        });
        EXPECT_EQ(Resultaat, vq::mr::No);
        Stop();
    }
}

// A chosen medium stays; an empty one of the partner is refilled; the office's "Altijd" makes the return wait.
TEST_F(MaakVerzendingTest, AChosenMediumStaysAndAlwaysWaitingFillsTheApprovalWay) {
    SchrijfLokaal("[VerzendInstellingen]\r\nWachtOpAkkoord=a\r\nHoeAkkoordKlant=e\r\nVergrendelen=0\r\n");
    StartHoofdform();
    PartnerAanwezig = 1;
    MvMedium(0) = "p";
    // An old way of approval "d" is read as the signature service.
    MvHoe() = "d";
    Toon([&](TdlgMaakVerzending& D) {
        EXPECT_EQ(MvMedium(0), "p");
        EXPECT_EQ(MvMedium(1), "d");
        EXPECT_EQ(MvWacht(), "j");
        EXPECT_EQ(MvHoe(), "h");
        EXPECT_EQ(MvVergrendel(), "n");
        EXPECT_EQ(D.VorigeWacht, "j");
        // No waiting, then waiting again: an unknown way takes the office's.
        Kies(*D.ergWachten, 1);
        EXPECT_EQ(MvWacht(), "n");
        EXPECT_TRUE(D.LUitroepteken->isVisible());
        MvHoe() = "x";
        Kies(*D.ergWachten, 0);
        EXPECT_EQ(MvHoe(), "e");
        EXPECT_FALSE(D.LUitroepteken->isVisible());
        Klik(D.bbSluiten);
    });
}

// The media the dialog accepts and refuses when "Verzendbestanden aanmaken" is pressed.
TEST_F(MaakVerzendingTest, TheMediaOfFilerAndPartnerMustFitTogether) {
    const char* EerderVerstuurd = "Aangiftemedium \"Eerder verstuurd\" wordt gebruikt in het geval dat\r\nvoor "
                                  "\xE9\xE9n van de partners de aangifte opnieuw moet worden opgestuurd. \r\nKies "
                                  "in dat geval voor de andere partner als aangiftemedium \"Eerder verstuurd\"";
    const char* Verschillend = "Elektronische aangiftemedia zijn verschillend voor aangever en partner";
    struct Geval {
        bool MetPartner;
        const char* Aangever;
        const char* Partner;
        int WinstVan;  // -1 none, 0 filer, 1 partner
        const char* Melding;  // empty: accepted
    };
    const Geval Gevallen[] = {
        {false, "d", "", -1, ""},
        {false, "a", "", -1, EerderVerstuurd},
        {true, "a", "d", -1, ""},
        {true, "a", "a", -1, EerderVerstuurd},
        {true, "d", "w", -1, Verschillend},
        {true, "d", "d", -1, ""},
        {true, "d", "p", -1, ""},
        // DigiD beside a partner's profit return, either way round.
        {true, "i", "d", 1, ""},
        {true, "d", "i", 0, ""},
        {true, "i", "d", -1, Verschillend},
        {true, "i", "d", 0, Verschillend},
        // Emptied while the dialog is open.
        {true, "", "d", -1, "Geen aangiftemedium gekozen!"},
        {true, "d", "", -1, "Geen aangiftemedium voor partner gekozen!"},
    };
    StartHoofdform();
    for (const Geval& G : Gevallen) {
        const std::string Naam = std::string(G.Aangever) + "/" + G.Partner + (G.MetPartner ? " partner" : "");
        MvWisAangifte();
        Meldingen.clear();
        Beantwoord();
        PartnerAanwezig = G.MetPartner ? 1 : 0;
        MvMedium(0) = G.Aangever[0] ? G.Aangever : "x";
        MvMedium(1) = G.Partner[0] ? G.Partner : "x";
        if (G.WinstVan >= 0) MvWinst(G.WinstVan);
        int Open = -1;
        const int Resultaat = Toon([&](TdlgMaakVerzending& D) {
            MvMedium(0) = G.Aangever;
            MvMedium(1) = G.Partner;
            Klik(D.bbMaakVerzending);
            Open = D.modalResult() == 0 ? 1 : 0;
            if (Open) Klik(D.bbSluiten);
        });
        if (G.Melding[0]) {
            EXPECT_EQ(Open, 1) << Naam;
            EXPECT_EQ(Resultaat, vq::mr::No) << Naam;
            ASSERT_EQ(Meldingen.size(), 1u) << Naam;
            EXPECT_EQ(Meldingen[0].Tekst, G.Melding) << Naam;
        } else {
            EXPECT_EQ(Resultaat, vq::mr::Yes) << Naam;
            EXPECT_TRUE(Meldingen.empty()) << Naam;
        }
    }
}

// The questions: unanswered ones, waiting by e-mail without a report, and the two confirmations.
TEST_F(MaakVerzendingTest, TheAnswersMustBeCompleteAndFitTheOfficesSettings) {
    const char* Verslagnodig = "Voor het accorderen van de aangifte door de klant via email of via \r\neen "
                               "handtekening service provider is het verzendverslag noodzakelijk.";
    const char* NietAccorderen = "Weet u zeker dat u deze aangifte NIET \r\nwil laten accorderen door de klant?";
    const char* GeenVerslag = "Weet u zeker dat u voor deze aangifte \r\nGEEN verzendverslag wil aanmaken?";
    struct Geval {
        const char* Instellingen;
        const char* Verslag;
        const char* Wacht;
        const char* Hoe;
        const char* Vergrendel;
        std::vector<Int32> Antwoorden;
        std::vector<AnsiString> Teksten;
        bool Sluit;
        bool Vraagteken, Uitroepteken;
    };
    const std::vector<Geval> Gevallen = {
        {"", "j", "n", "", "n", {}, {}, true, false, false},
        {"", "j", "n", "", "", {}, {"\r\nDe vraag \"Aangifte vergrendelen\" is niet beantwoord"}, false, false, false},
        {"", "", "n", "", "",
         {},
         {"\r\nDe vraag \"Vezendverslag maken\" is niet beantwoord\r\nDe vraag \"Aangifte vergrendelen\" is niet "
          "beantwoord"},
         false, false, false},
        // Waiting for approval by e-mail or a signature needs the report.
        {"MetVerzendVerslag=0\r\n", "n", "j", "e", "n", {}, {Verslagnodig}, false, true, false},
        {"MetVerzendVerslag=0\r\n", "n", "j", "h", "n", {}, {Verslagnodig}, false, true, false},
        {"MetVerzendVerslag=0\r\n", "n", "j", "a", "n", {}, {}, true, true, false},
        // "Altijd" in the office and "Nee" here: asked, and marked as a deviation.
        {"WachtOpAkkoord=a\r\nHoeAkkoordKlant=a\r\n", "j", "n", "", "n", {vq::mr::No}, {NietAccorderen}, false, false,
         true},
        {"WachtOpAkkoord=a\r\nHoeAkkoordKlant=a\r\n", "j", "n", "", "n", {vq::mr::Yes}, {NietAccorderen}, true, false,
         true},
        {"WachtOpAkkoord=n\r\n", "j", "j", "a", "n", {}, {}, true, false, true},
        // Waiting without the report the office makes.
        {"", "n", "j", "a", "n", {vq::mr::No}, {GeenVerslag}, false, true, false},
        {"", "n", "j", "a", "n", {vq::mr::Yes}, {GeenVerslag}, true, true, false},
    };
    for (const Geval& G : Gevallen) {
        const std::string Naam = std::string(G.Instellingen) + G.Verslag + G.Wacht + G.Hoe + G.Vergrendel;
        SchrijfLokaal(std::string("[VerzendInstellingen]\r\n") + G.Instellingen);
        StartHoofdform();
        MvWisAangifte();
        MvMedium(0) = "d";
        MvVerslag() = G.Verslag[0] ? G.Verslag : "x";
        MvWacht() = G.Wacht;
        MvHoe() = G.Hoe;
        MvVergrendel() = G.Vergrendel[0] ? G.Vergrendel : "x";
        Meldingen.clear();
        int Open = -1;
        const int Resultaat = Toon([&](TdlgMaakVerzending& D) {
            // Emptied after the defaults were filled.
            if (!G.Verslag[0]) MvVerslag().clear();
            if (!G.Vergrendel[0]) MvVergrendel().clear();
            D.Herbouw();
            EXPECT_EQ(D.LVraagteken->isVisible(), G.Vraagteken) << Naam;
            EXPECT_EQ(D.LUitroepteken->isVisible(), G.Uitroepteken) << Naam;
            Antwoorden.assign(G.Antwoorden.begin(), G.Antwoorden.end());
            Klik(D.bbMaakVerzending);
            Open = D.modalResult() == 0 ? 1 : 0;
            if (Open) Klik(D.bbSluiten);
        });
        EXPECT_EQ(Resultaat, G.Sluit ? vq::mr::Yes : vq::mr::No) << Naam;
        EXPECT_EQ(Open, G.Sluit ? 0 : 1) << Naam;
        ASSERT_EQ(Meldingen.size(), G.Teksten.size()) << Naam;
        for (size_t I = 0; I < G.Teksten.size(); ++I) EXPECT_EQ(Meldingen[I].Tekst, G.Teksten[I]) << Naam;
        Stop();
    }
}

// The check runs once for the opening and once for each changed medium or changed report or waiting answer;
// an update cycle alone, or the same answer again, does not run it.
TEST_F(MaakVerzendingTest, TheCheckRunsAfterOpeningAndAfterEachChangeNotInEveryCycle) {
    StartHoofdform();
    PartnerAanwezig = 1;
    MvMedium(0) = "d";
    MvMedium(1) = "d";
    Beantwoord();
    Toon([&](TdlgMaakVerzending& D) {
        EXPECT_EQ(Controles, 1);
        D.Herbouw();
        D.Herbouw();
        EXPECT_EQ(Controles, 1);
        Kies(*D.ergWachten, 0);
        EXPECT_EQ(MvWacht(), "j");
        EXPECT_EQ(Controles, 2);
        D.Herbouw();
        Kies(*D.ergWachten, 0);
        EXPECT_EQ(Controles, 2);
        Kies(*D.ergVerzendverslag, 1);
        EXPECT_EQ(MvVerslag(), "n");
        EXPECT_EQ(Controles, 3);
        // The lock is no reason to check again.
        Kies(*D.ergVergrendelen, 0);
        EXPECT_EQ(Controles, 3);
        // Web service for the filer: both electronic, so the partner follows.
        Keuzes = {3};
        Klik(D.bbHoeVerzendAang);
        ASSERT_EQ(Keuzevensters.size(), 1u);
        EXPECT_EQ(Keuzevensters[0].Items,
                  (std::vector<AnsiString>{"Niet verzenden (Geen aangifte doen)", "Niet verzenden (Eerder ingezonden)",
                                           "Elektronisch (DigiPoort)", "Elektronisch (Webservice)",
                                           "Overschrijven op uitgereikte biljet", "Niet verzenden (Klant stuurt in)"}));
        EXPECT_EQ(MvMedium(0), "w");
        EXPECT_EQ(MvMedium(1), "w");
        EXPECT_EQ(D.LHoeVerzendEcht->Caption(), "Elektronisch (Webservice)");
        EXPECT_EQ(Controles, 4);
        // The partner on paper: the filer keeps the web service.
        Keuzes = {4};
        Klik(D.bbHoeVerzendEcht);
        EXPECT_EQ(MvMedium(0), "w");
        EXPECT_EQ(MvMedium(1), "q");
        EXPECT_EQ(Controles, 5);
        Klik(D.bbSluiten);
    });
    EXPECT_EQ(Controles, 5);
}

// DigiD cannot carry a profit return: the choice is refused and nothing changes.
TEST_F(MaakVerzendingTest, DigidIsRefusedForAProfitReturn) {
    StartHoofdform();
    MvMedium(0) = "i";
    MvWinst(0);
    Beantwoord();
    Toon([&](TdlgMaakVerzending& D) {
        // Nothing chosen: the old letter comes back.
        Klik(D.bbHoeVerzendAang);
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Het inzenden van winstaangiften via DigiD is niet mogelijk.  ");
        EXPECT_EQ(MvMedium(0), "i");
        EXPECT_EQ(Controles, 1);
        Klik(D.bbSluiten);
    });
}

// The findings in five passes by kind; kinds above 10 stay out; a blocking one keeps the button off.
TEST_F(MaakVerzendingTest, TheFindingsComeInOrderOfKindAndABlockingOneKeepsTheButtonOff) {
    Bevindingen = {{7, "zeven"}, {2, "twee"}, {9, "negen"}, {12, "twaalf"}, {8, "acht"},
                   {10, "tien"}, {6, "zes"},  {0, "nul"},   {9, "nog een negen"}, {15, "vijftien"}};
    StartHoofdform();
    Beantwoord();
    MvMedium(0) = "d";
    Toon([&](TdlgMaakVerzending& D) {
        std::vector<AnsiString> Teksten;
        for (Int32 I = 0; I < D.VitCheckList1->Count(); ++I) Teksten.push_back(D.VitCheckList1->Item(I).Tekst);
        EXPECT_EQ(Teksten, (std::vector<AnsiString>{"negen", "nog een negen", "acht", "zes", "zeven", "twee", "tien",
                                                    "nul"}));
        EXPECT_FALSE(D.bbMaakVerzending->isEnabled());
        // Without the blocking ones the next check lets the files be made.
        Bevindingen = {{7, "zeven"}};
        Kies(*D.ergWachten, 0);
        EXPECT_EQ(D.VitCheckList1->Count(), 1);
        EXPECT_TRUE(D.bbMaakVerzending->isEnabled());
        Klik(D.bbSluiten);
    });
}

// The main window's page notes join the findings; a link shows its page or rubric and closes with 2.
TEST_F(MaakVerzendingTest, APageNoteAppearsAndALinkClosesTheDialog) {
    for (bool Rubriek : {false, true}) {
        StartHoofdform();
        Bevindingen = {{6, "Rubriek ontbreekt", -1, "0100.00"}, {7, "Zonder plaats"}};
        Hoofdform->Notities.Leegmaken();
        Hoofdform->Notities.Toevoegen(2, "Notitie bij de pagina", "", true, 0, "", 0);
        MvMedium(0) = "d";
        Beantwoord();
        const int Resultaat = Toon([&](TdlgMaakVerzending& D) {
            ASSERT_EQ(D.VitCheckList1->Count(), 3);
            EXPECT_EQ(D.VitCheckList1->Item(0).Tekst, "Rubriek ontbreekt");
            EXPECT_EQ(D.VitCheckList1->Item(0).Hyperlink, "0100.00");
            EXPECT_EQ(D.VitCheckList1->Item(1).Tekst, "Zonder plaats");
            const TCheckItem& Notitie = D.VitCheckList1->Item(2);
            EXPECT_EQ(Notitie.Tekst, "Notitie bij de pagina");
            EXPECT_EQ(Notitie.Index, Hoofdform->HuidigeToc == 0 ? -1 : 0);
            // An item without page or rubric leads nowhere.
            QTest::mouseClick(D.VitCheckList1->Item(1).Label, Qt::LeftButton, {}, {2, 2});
            EXPECT_EQ(D.modalResult(), 0);
            QTest::mouseClick(D.VitCheckList1->Item(Rubriek ? 0 : 2).Label, Qt::LeftButton, {}, {2, 2});
        });
        EXPECT_EQ(Resultaat, vq::mr::Cancel) << Rubriek;
        Stop();
    }
}

// The settings buttons: the settings dialog through the registry, then the office's values taken over.
TEST_F(MaakVerzendingTest, TheSettingsAreChangedThroughTheRegistryAndTakenOverOnYes) {
    SchrijfLokaal("[VerzendInstellingen]\r\nWachtOpAkkoord=n\r\nVergrendelen=1\r\n");
    StartHoofdform();
    MvMedium(0) = "q";
    MvVerslag() = "n";
    MvWacht() = "j";
    MvVergrendel() = "n";
    AlgemeneCode(11026) = "e";
    Toon([&](TdlgMaakVerzending& D) {
        EXPECT_FALSE(D.bbVerzendverslag->isEnabled());
        EXPECT_TRUE(D.LUitroepteken->isVisible());
        // Cancelled: nothing asked, nothing changed.
        DialoogResultaat = vq::mr::Cancel;
        Klik(D.bbInstellingenWijzigen);
        EXPECT_EQ(Dialogen, (std::vector<AnsiString>{"TdlgVerzendInstellingen"}));
        EXPECT_TRUE(Meldingen.empty());
        // OK, and No to taking them over: the return keeps its answers.
        DialoogResultaat = vq::mr::Ok;
        Antwoorden = {vq::mr::No};
        Klik(D.bbInstellingenWijzigen);
        ASSERT_EQ(Meldingen.size(), 1u);
        EXPECT_EQ(Meldingen[0].Tekst, "Wilt u de waarden uit het instellingenscherm \r\novernemen voor deze aangifte?");
        EXPECT_EQ(MvMedium(0), "q");
        EXPECT_EQ(MvWacht(), "j");
        // Taken over: every send choice refilled from the office's settings.
        Antwoorden = {vq::mr::Yes};
        Klik(D.bbInstellingenToepassen);
        EXPECT_EQ(MvMedium(0), "d");
        EXPECT_EQ(MvWacht(), "n");
        EXPECT_EQ(MvVergrendel(), "j");
        EXPECT_EQ(MvVerslag(), "j");
        EXPECT_EQ(AlgemeneCode(11026), "");
        EXPECT_EQ(D.LHoeVerzendAang->Caption(), "Elektronisch (DigiPoort)");
        EXPECT_FALSE(D.LUitroepteken->isVisible());
        // The report settings, now that a report is made.
        EXPECT_TRUE(D.bbVerzendverslag->isEnabled());
        Klik(D.bbVerzendverslag);
        EXPECT_EQ(Dialogen.back(), "Tdlgverzendverslag");
        Klik(D.bbSluiten);
    });
}

// Without the main window's registry the two dialog buttons say so and change nothing.
TEST_F(MaakVerzendingTest, WithoutTheRegistryTheDialogButtonsAreNotAvailableYet) {
    TMaakVerzendingDiensten Diensten = MaakVerzendingDiensten();
    Diensten.ToonDialoog = nullptr;
    RegistreerMaakVerzendingDiensten(Diensten);
    StartHoofdform();
    MvMedium(0) = "d";
    Beantwoord();
    const int Resultaat = Toon([&](TdlgMaakVerzending& D) {
        Klik(D.bbInstellingenWijzigen);
        Klik(D.bbVerzendverslag);
        ASSERT_EQ(Meldingen.size(), 2u);
        EXPECT_EQ(Meldingen[0].Tekst, "Standaardinstellingen wijzigen is nog niet beschikbaar.");
        EXPECT_EQ(Meldingen[1].Tekst, "Verzendverslag samenstellen is nog niet beschikbaar.");
        EXPECT_EQ(MvMedium(0), "d");
        // Escape closes as "&Sluiten" does.
        D.Terug();
    });
    EXPECT_EQ(Resultaat, vq::mr::No);
}

// The dialog grows with its findings up to the screen's work area and never below its minimum; the window is
// centred on the work area's height.
TEST_F(MaakVerzendingTest, TheHeightFollowsTheFindingsWithinTheWorkArea) {
    StartHoofdform();
    MvMedium(0) = "d";
    Beantwoord();
    Toon([&](TdlgMaakVerzending& D) {
        const QRect Werk = vq::monitorWorkArea(&D);
        const int Rand = 2 * D.VitCheckList1->frameWidth();
        // None: the minimum.
        EXPECT_EQ(D.VitCheckList1->Count(), 0);
        EXPECT_EQ(D.height(), D.minimumHeight());
        // A few: the list shows all of them, no more.
        Bevindingen = {{7, "een"}, {7, "twee"}, {7, "drie"}, {7, "vier"}, {7, "vijf"}, {7, "zes"}};
        Kies(*D.ergWachten, 0);
        ASSERT_EQ(D.VitCheckList1->Count(), 6);
        EXPECT_GT(D.height(), D.minimumHeight());
        EXPECT_LT(D.height(), Werk.height());
        EXPECT_EQ(D.VitCheckList1->height(), D.VitCheckList1->TotaleHoogte() + Rand);
        EXPECT_EQ(D.y(), Werk.top() + (Werk.height() - D.height()) / 2);
        // Many: the work area's height, the list scrolls.
        Bevindingen.assign(120, MvBevinding{7, "nog een bevinding"});
        Kies(*D.ergWachten, 1);
        EXPECT_EQ(D.height(), Werk.height());
        EXPECT_LT(D.VitCheckList1->height(), D.VitCheckList1->TotaleHoogte());
        EXPECT_EQ(D.y(), Werk.top());
        // The questions stay at the foot, inside the window.
        EXPECT_EQ(D.pVragen->y() + D.pVragen->height(), D.height());
        Klik(D.bbSluiten);
    });
}

}  // namespace
