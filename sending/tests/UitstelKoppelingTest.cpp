#include "sending/UitstelKoppeling.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "calculation/AangeverPartner.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "platform/rt/tests/TestFolder.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/RecordLocks.h"
#include "sending/tests/UitstelPeerProces.h"
#include "sending/tests/UitstelStorm.h"
#include "sending/tests/UitstelTestHulp.h"

namespace {

namespace ut = uitsteltest;

std::string koppelBytes(const std::string& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

class UitstelKoppelingTest : public ::testing::Test {
public:
    void SetUp() override {
        Dir_Uitstel = Map.path();
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons Knoppen, Int32) {
            Meldingen.push_back(T);
            return (Knoppen & mbYes) ? Antwoord : mrOk;
        });
        ZetLockWachtVoorTest([](Int32) {});
        WisPersoonsgegevens();
        WisAangifteTabellen();
        PartnerAanwezig = 0;
        Gewijzigd = false;
        K.ZetRegisterAanwezig(true);
        K.ZetAangiftebestandBron([this] { return Aangifte; });
        ASSERT_EQ(ut::TPeerProces::Draai({Register(), "create", "4"}), 0);
    }
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        ZetLockWachtVoorTest(nullptr);
        Dir_Uitstel.clear();
        Uitstelvlag1 = Uitstelvlag2 = 0;
        Gewijzigd = false;
    }
    std::string Register() const { return Map / "UitSchat.20"; }
    // The lock list as numbers.
    std::vector<int32_t> Lijst() const {
        const std::string B = koppelBytes(Map / "UitSchat.20#");
        std::vector<int32_t> L;
        for (size_t I = 0; I + 4 <= B.size(); I += 4) {
            std::vector<uint8_t> E(B.begin() + static_cast<long>(I), B.begin() + static_cast<long>(I) + 4);
            L.push_back(ut::Int32Op(E, 0));
        }
        return L;
    }
    bool LijstLeeg() const {
        for (int32_t E : Lijst())
            if (E != 0) return false;
        return true;
    }
    // Person P linked to peer record R (0-based), as a return that was saved linked.
    void Koppel(int P, int R) {
        PersoonsTekst(P, 10028) = ut::GeldigeBsn(R);
        PersoonsCode(P, 12042) = "j";
    }
    uint8_t& Staat(int P) { return P == 0 ? Uitstelvlag1 : Uitstelvlag2; }

    rt::testing::TempFolder Map;
    std::vector<AnsiString> Meldingen;
    Int32 Antwoord = mrYes;
    AnsiString Aangifte = "/kantoor/IB2020/Jansen";
    TUitstelKoppeling K;
};

TEST_F(UitstelKoppelingTest, ALinkedCoupleIsClaimedEditedAndWrittenBack) {
    Koppel(0, 1);
    Koppel(1, 2);
    PartnerAanwezig = 1;
    AlgemeneCode(11049) = "j";  // the partner lives at the filer's address
    const std::vector<uint8_t> Voor2 = ut::LeesRecord(Register(), 2), Voor3 = ut::LeesRecord(Register(), 3);
    K.ClaimUitstelRecords();
    EXPECT_EQ(Staat(0), 1);
    EXPECT_EQ(Staat(1), 1);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Klant1");
    EXPECT_EQ(PersoonsTekst(1, 10021), "Klant2");
    EXPECT_EQ(PersoonsItem(0, 6041), 2);
    EXPECT_EQ(PersoonsItem(1, 6041), 3);
    EXPECT_EQ(PersoonsItem(0, 6042), 1);
    EXPECT_EQ(Lijst(), (std::vector<int32_t>{2, 3}));
    EXPECT_TRUE(Meldingen.empty());

    // Edited in the return: the filer's surname and street, the partner's own street (not used: same address).
    PersoonsTekst(0, 10021) = "Jansen";
    PersoonsTekst(0, 10022) = "Dorpsstraat";
    PersoonsTekst(1, 10022) = "Eigen straat";
    PersoonsTekst(0, 10053) = "Belastingdienst Utrecht";
    PersoonsCode(1, 12033).clear();
    PersoonsCode(1, 12010) = "w";
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
    EXPECT_EQ(Staat(0), 0);
    EXPECT_EQ(Staat(1), 0);
    EXPECT_TRUE(LijstLeeg());

    const auto Na2 = ut::LeesRecord(Register(), 2), Na3 = ut::LeesRecord(Register(), 3);
    EXPECT_EQ(ut::TekstOp(Na2, 129), "Jansen");
    EXPECT_EQ(ut::TekstOp(Na2, 786), "Dorpsstraat");
    EXPECT_EQ(ut::TekstOp(Na3, 786), "Dorpsstraat");  // the filer's address
    EXPECT_EQ(ut::TekstOp(Na2, 3542), "Belastingdienst Utrecht");
    EXPECT_EQ(ut::TekstOp(Na2, 1935), ut::GeldigeBsn(1));
    EXPECT_EQ(ut::TekstOp(Na2, 1947), ut::GeldigeBsn(2));  // the other person
    EXPECT_EQ(ut::TekstOp(Na3, 1947), ut::GeldigeBsn(1));
    EXPECT_EQ(ut::TekstOp(Na3, 1959), "o");  // type from the form kind "w"
    EXPECT_EQ(ut::TekstOp(Na2, 1981), "/kantoor/IB2020/Jansen");
    EXPECT_EQ(Na2[3635], 0);
    EXPECT_EQ(Na3[3635], 1);
    EXPECT_EQ(Na2[5910], 1);
    EXPECT_EQ(ut::Int32Op(Na2, 3619), 1);  // its own position
    // The sibling's bytes come back as they were read: every reserved range.
    const std::pair<int, int> Gereserveerd[] = {{237, 786},    {1104, 1360},  {1550, 1586},  {1957, 1959},
                                                {1961, 1979},  {2237, 2264},  {2318, 2327},  {2336, 3542},
                                                {3623, 3631},  {3636, 5910},  {5911, 20946}, {20950, 27542},
                                                {27551, 43025}};
    for (const auto& [Van, Tot] : Gereserveerd) {
        EXPECT_TRUE(std::equal(Na2.begin() + Van, Na2.begin() + Tot, Voor2.begin() + Van)) << Van;
        EXPECT_TRUE(std::equal(Na3.begin() + Van, Na3.begin() + Tot, Voor3.begin() + Van)) << Van;
    }
}

TEST_F(UitstelKoppelingTest, APeerClaimGivesStateTwoUntilThePeerLetsGo) {
    Koppel(0, 1);
    ut::TPeerProces Peer({Register(), "claim", ut::GeldigeBsn(1), "60"});
    ASSERT_EQ(Peer.Regel(), "locked 2");
    K.ClaimUitstelRecords();
    EXPECT_EQ(Staat(0), 2);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Klant1");  // read all the same
    EXPECT_EQ(Meldingen, std::vector<AnsiString>{"K. Klant1 wordt in PumWin2021 verwerkt door iemand anders."});
    // The page tries again: still in use, no second warning.
    K.HaalUitstelRecord(0, true);
    EXPECT_EQ(Staat(0), 2);
    EXPECT_EQ(Meldingen.size(), 1u);
    Peer.Los();
    EXPECT_EQ(Peer.Regel(), "released");
    EXPECT_EQ(Peer.Wacht(), 0);
    K.HaalUitstelRecord(0, true);
    EXPECT_EQ(Staat(0), 1);
    EXPECT_EQ(Lijst(), std::vector<int32_t>{2});
    // A release of a person in use elsewhere writes nothing; of ours it writes and frees.
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
    EXPECT_TRUE(LijstLeeg());
}

TEST_F(UitstelKoppelingTest, AGuardHeldByThePeerBacksOffUntilItLetsGo) {
    Koppel(0, 0);
    ut::TPeerProces Peer({Register(), "hold-guard", "60"});
    ASSERT_EQ(Peer.Regel(), "held");
    std::vector<Int32> Wachten;
    ZetLockWachtVoorTest([&](Int32 Ms) {
        Wachten.push_back(Ms);
        if (Wachten.size() == 3) {  // the third refusal: the peer lets go before the fourth attempt
            Peer.Los();
            Peer.Wacht();
        }
    });
    K.ClaimUitstelRecords();
    ASSERT_EQ(Wachten.size(), 3u);
    EXPECT_EQ(Wachten[0], 0);
    EXPECT_LE(Wachten[1], 499);
    EXPECT_LE(Wachten[2], 998);
    EXPECT_EQ(Staat(0), 1);
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
}

// The register's guard held by the peer past the time limit: every road that needs a record lock says, once, that
// the register is in use by someone else (not that the client is, nor a bare "no access"), within one round of
// tries, and leaves the register closed. Claiming a linked couple reads both persons all the same and leaves both
// in state 2, to be claimed when the page is shown again; linking leaves the person unlinked; the sent date is
// kept in the return. Once the peer lets go, the page's retry claims.
TEST_F(UitstelKoppelingTest, ARegisterInUseElsewhereIsSaidOnceOnEveryRoad) {
    const AnsiString InGebruik = "Uitstel-/schattingsbestand -->> In gebruik\r\nHet bestand " + Register() +
                                 " wordt gebruikt door iemand anders.\r\nProbeer het later opnieuw.";
    ut::TPeerProces Peer({Register(), "hold-guard", "60"});
    ASSERT_EQ(Peer.Regel(), "held");
    std::vector<Int32> Wachten;
    ZetLockWachtVoorTest([&](Int32 Ms) { Wachten.push_back(Ms); });
    struct Weg {
        const char* naam;
        std::function<void(UitstelKoppelingTest&)> doe;
        std::function<void(UitstelKoppelingTest&)> na;
    } const Wegen[] = {
        {"claiming a linked couple",
         [](UitstelKoppelingTest& T) {
             T.Koppel(0, 1);
             T.Koppel(1, 2);
             PartnerAanwezig = 1;
             T.K.ClaimUitstelRecords();
         },
         [](UitstelKoppelingTest& T) {
             EXPECT_EQ(T.Staat(0), 2);
             EXPECT_EQ(T.Staat(1), 2);
             EXPECT_EQ(PersoonsTekst(0, 10021), "Klant1");
             EXPECT_EQ(PersoonsTekst(1, 10021), "Klant2");
         }},
        {"the page shown again", [](UitstelKoppelingTest& T) { T.K.HaalUitstelRecord(0, true); },
         [](UitstelKoppelingTest& T) { EXPECT_EQ(T.Staat(0), 2); }},
        {"linking",
         [](UitstelKoppelingTest& T) {
             T.Staat(0) = 0;
             PersoonsCode(0, 12042).clear();
             T.K.KoppelUitstelbestand(0);
         },
         [](UitstelKoppelingTest& T) {
             EXPECT_EQ(T.Staat(0), 0);
             EXPECT_EQ(PersoonsItem(0, 6042), 0);
             EXPECT_EQ(PersoonsCode(0, 12042), "");
         }},
        {"the sent date", [](UitstelKoppelingTest& T) { T.K.ZetDatumVerzonden(0); },
         [](UitstelKoppelingTest&) { EXPECT_EQ(PersoonsTekst(0, 10080).size(), 8u); }},
        {"the computed assessment", [](UitstelKoppelingTest& T) { EXPECT_FALSE(T.K.MeldUitstelAf(0, "01052021")); },
         [](UitstelKoppelingTest&) {}},
        {"the release after a crash", [](UitstelKoppelingTest& T) { T.K.OntgrendelUitstelRecord(ut::GeldigeBsn(1)); },
         [](UitstelKoppelingTest&) {}},
    };
    for (const Weg& W : Wegen) {
        SCOPED_TRACE(W.naam);
        Meldingen.clear();
        Wachten.clear();
        W.doe(*this);
        EXPECT_EQ(Meldingen, std::vector<AnsiString>{InGebruik});
        EXPECT_LE(Wachten.size(), 9u);  // one operation's tries, whatever the number of persons
        EXPECT_FALSE(K.Register.IsOpen());
        W.na(*this);
    }
    EXPECT_TRUE(LijstLeeg());
    Peer.Los();
    EXPECT_EQ(Peer.Wacht(), 0);
    Meldingen.clear();
    Koppel(0, 1);
    K.HaalUitstelRecord(0, true);
    EXPECT_EQ(Staat(0), 1);
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
}

TEST_F(UitstelKoppelingTest, APeerEditBetweenOurReadAndOurLockSurvivesOurRelease) {
    Koppel(0, 2);
    // The peer holds the guard while we search, and edits the record once it has let go, before our lock.
    auto Peer = std::make_unique<ut::TPeerProces>(std::vector<std::string>{Register(), "hold-guard", "60"});
    ASSERT_EQ(Peer->Regel(), "held");
    ZetLockWachtVoorTest([&](Int32) {
        if (!Peer) return;
        Peer->Los();
        Peer->Wacht();
        Peer.reset();
        EXPECT_EQ(ut::TPeerProces::Draai({Register(), "edit", "3", "Achternaam", "Bewerkt"}), 0);
        EXPECT_EQ(ut::TPeerProces::Draai({Register(), "edit", "3", "30000", "PUM"}), 0);
    });
    K.ClaimUitstelRecords();
    EXPECT_EQ(Staat(0), 1);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Bewerkt");
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
    const auto Na = ut::LeesRecord(Register(), 3);
    EXPECT_EQ(ut::TekstOp(Na, 129), "Bewerkt");
    EXPECT_EQ(std::string(Na.begin() + 30000, Na.begin() + 30003), "PUM");
}

TEST_F(UitstelKoppelingTest, FourPeersAndThisProgramNeverShareARecord) {
    const std::string Bestand = Register();
    std::vector<std::unique_ptr<ut::TPeerProces>> Peers;
    for (int I = 0; I < 4; ++I)
        Peers.push_back(std::make_unique<ut::TPeerProces>(std::vector<std::string>{Bestand, "storm", "20", "2000"}));
    const int Eigen = ut::Storm(Bestand, 20, 2000, 251, 7);
    EXPECT_GT(Eigen, 0);
    for (auto& P : Peers) {
        const std::string R = P->Regel();
        EXPECT_EQ(R.rfind("rounds ", 0), 0u) << R;
        EXPECT_GT(std::atoi(R.c_str() + 7), 0) << R;
        EXPECT_EQ(P->Wacht(), 0);
    }
    EXPECT_LE(Lijst().size(), 5u);  // at most one slot per program at a time
    EXPECT_TRUE(LijstLeeg());
}

TEST_F(UitstelKoppelingTest, LeavingStateOneWithoutWritingBackGivesTheLockUp) {
    struct Geval {
        const char* naam;
        std::function<void(UitstelKoppelingTest&)> verlaat;
    } const Gevallen[] = {
        {"reset when read read-only", [](UitstelKoppelingTest& T) { T.K.LeesUitstelRecords(); }},
        {"unlinked", [](UitstelKoppelingTest& T) { T.K.OntkoppelUitstelbestand(0); }},
        {"Ignore at the release", [](UitstelKoppelingTest& T) { T.K.LaatUitstelRecordsLos(); }},
    };
    for (const Geval& G : Gevallen) {
        Koppel(0, 1);
        K.ClaimUitstelRecords();
        ASSERT_EQ(Staat(0), 1) << G.naam;
        const std::vector<uint8_t> Voor = ut::LeesRecord(Register(), 2);
        PersoonsTekst(0, 10021) = "Niet terugschrijven";
        G.verlaat(*this);
        EXPECT_EQ(Staat(0), 0) << G.naam;
        EXPECT_TRUE(LijstLeeg()) << G.naam;
        EXPECT_TRUE(ut::LeesRecord(Register(), 2) == Voor) << G.naam;
    }
}

TEST_F(UitstelKoppelingTest, AFailedReleaseKeepsTheClaimForARetry) {
    Koppel(0, 3);
    K.ClaimUitstelRecords();
    ASSERT_EQ(Staat(0), 1);
    PersoonsTekst(0, 10021) = "Jansen";
    {
        // No write reaches beyond 100,000 bytes: record 4 cannot be written back.
        rlimit Oud{};
        ::getrlimit(RLIMIT_FSIZE, &Oud);
        rlimit Grens = Oud;
        Grens.rlim_cur = 100000;
        ::setrlimit(RLIMIT_FSIZE, &Grens);
        const sighandler_t OudSignaal = ::signal(SIGXFSZ, SIG_IGN);
        EXPECT_FALSE(K.GeefUitstelRecordsVrij());
        ::setrlimit(RLIMIT_FSIZE, &Oud);
        ::signal(SIGXFSZ, OudSignaal);
    }
    EXPECT_EQ(Staat(0), 1);
    EXPECT_EQ(Lijst(), std::vector<int32_t>{4});
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[0], "IO-fout bij schrijven record in uitstelbestand");
    EXPECT_EQ(Meldingen[1], "Fout bij vrijgeven K. Jansen\r\nControleer het uitstelbestand.");
    // Retry: written and freed.
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
    EXPECT_TRUE(LijstLeeg());
    EXPECT_EQ(ut::TekstOp(ut::LeesRecord(Register(), 4), 129), "Jansen");
}

TEST_F(UitstelKoppelingTest, AGuardThatCannotBeMadeIsShownAtTheOperationsBoundary) {
    // The guard's name leads into a folder that is not there: it cannot be created.
    std::filesystem::create_symlink(Map / "weg/guard", Map / "UitSchat.20!");
    K.OntgrendelUitstelRecord(ut::GeldigeBsn(1));
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].rfind("Fout in OntgrendelUitstelRecord: \r\n", 0), 0u) << Meldingen[0];
    EXPECT_FALSE(K.Register.IsOpen());
    // Claiming shows the lock's failure with its record number and leaves the person unclaimed.
    Meldingen.clear();
    Koppel(0, 1);
    K.HaalUitstelRecord(0, true);
    EXPECT_EQ(Staat(0), 2);
    ASSERT_FALSE(Meldingen.empty());
    EXPECT_EQ(Meldingen[0].rfind("LockEnLeesUitfileRecord (2): ", 0), 0u) << Meldingen[0];
    EXPECT_FALSE(K.Register.IsOpen());
}

TEST_F(UitstelKoppelingTest, AfterIgnoreTheNextReturnLeavesTheFirstClientAlone) {
    Koppel(0, 1);
    K.ClaimUitstelRecords();
    ASSERT_EQ(Staat(0), 1);
    const std::vector<uint8_t> Eerste = ut::LeesRecord(Register(), 2);
    K.LaatUitstelRecordsLos();
    // Another return, another client.
    WisPersoonsgegevens();
    Koppel(0, 3);
    K.ClaimUitstelRecords();
    EXPECT_EQ(Staat(0), 1);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Klant3");
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
    EXPECT_TRUE(ut::LeesRecord(Register(), 2) == Eerste);
    EXPECT_EQ(ut::TekstOp(ut::LeesRecord(Register(), 4), 129), "Klant3");
}

TEST_F(UitstelKoppelingTest, TheSentDateOfAClaimedPersonGoesWithTheRelease) {
    Koppel(0, 0);
    K.ClaimUitstelRecords();
    ASSERT_EQ(Staat(0), 1);
    K.ZetDatumVerzonden(0);
    const AnsiString Vandaag = PersoonsTekst(0, 10080);
    EXPECT_EQ(Vandaag.size(), 8u);
    EXPECT_TRUE(Gewijzigd);
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
    const auto Na = ut::LeesRecord(Register(), 1);
    EXPECT_EQ(ut::TekstOp(Na, 2327), Vandaag);
    EXPECT_NE(ut::Int32Op(Na, 3631), 0);
}

// "Verwissel aangever - partner" while both persons hold their records: each person's claim and the copy of his
// record go with him, as his link state does, so that the release writes each person's figures into his own
// record: the new filer (Klant2, record 3) renamed "Jansen", the new partner (Klant1, record 2) untouched.
TEST_F(UitstelKoppelingTest, AfterASwapEachPersonsRecordIsWrittenBackWithHisOwnFigures) {
    Koppel(0, 1);
    Koppel(1, 2);
    PartnerAanwezig = 1;
    K.ClaimUitstelRecords();
    ASSERT_EQ(Lijst(), (std::vector<int32_t>{2, 3}));
    RegistreerUitstelClient(&K);
    WisselAangeverPartner(false);
    RegistreerUitstelClient(nullptr);
    ASSERT_EQ(PersoonsTekst(0, 10021), "Klant2");
    EXPECT_EQ(Staat(0), 1);
    EXPECT_EQ(Staat(1), 1);
    PersoonsTekst(0, 10021) = "Jansen";
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
    EXPECT_TRUE(LijstLeeg());
    const auto Na2 = ut::LeesRecord(Register(), 2), Na3 = ut::LeesRecord(Register(), 3);
    EXPECT_EQ(ut::TekstOp(Na2, 1935), ut::GeldigeBsn(1));
    EXPECT_EQ(ut::TekstOp(Na2, 129), "Klant1");
    EXPECT_EQ(Na2[3635], 1);  // now the partner
    EXPECT_EQ(ut::TekstOp(Na3, 1935), ut::GeldigeBsn(2));
    EXPECT_EQ(ut::TekstOp(Na3, 129), "Jansen");
    EXPECT_EQ(Na3[3635], 0);
}

TEST_F(UitstelKoppelingTest, LinkingAnUnknownBsnAppendsARecordAtItsOwnPosition) {
    PersoonsTekst(0, 10028) = ut::GeldigeBsn(10);
    PersoonsTekst(0, 10021) = "Nieuw";
    // A 300-character path with letters outside Latin: cut to the field's 255 bytes.
    Aangifte = std::string(300, '\xe9');
    K.KoppelUitstelbestand(0);
    EXPECT_EQ(Meldingen, std::vector<AnsiString>{"BSN niet gevonden in uitstelbestand. Toevoegen?"});
    EXPECT_EQ(Staat(0), 1);
    EXPECT_EQ(PersoonsItem(0, 6041), 5);
    EXPECT_EQ(PersoonsItem(0, 6042), 1);
    EXPECT_EQ(PersoonsCode(0, 12042), "j");
    EXPECT_EQ(Lijst(), std::vector<int32_t>{5});
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
    const auto Na = ut::LeesRecord(Register(), 5);
    EXPECT_EQ(ut::Int32Op(Na, 3619), 4);
    EXPECT_EQ(ut::TekstOp(Na, 129), "Nieuw");
    EXPECT_EQ(ut::TekstOp(Na, 1981), std::string(255, '\xe9'));
    EXPECT_TRUE(LijstLeeg());
}

TEST_F(UitstelKoppelingTest, LinkingRefusals) {
    struct Geval {
        const char* naam;
        std::function<void(UitstelKoppelingTest&)> zet;
        AnsiString melding;
    } const Gevallen[] = {
        {"eleven test", [](UitstelKoppelingTest&) { PersoonsTekst(0, 10028) = "123456789"; },
         "BSN niet correct ingevuld"},
        {"in use", [](UitstelKoppelingTest& T) {
             PersoonsTekst(0, 10028) = ut::GeldigeBsn(1);
             ASSERT_EQ(LockRecord(T.Register(), 2), 0);
         }, "Klant wordt verwerkt door iemand anders, gegevens NIET gekoppeld!"},
        {"read-only register", [](UitstelKoppelingTest& T) {
             PersoonsTekst(0, 10028) = ut::GeldigeBsn(1);
             ::chmod(T.Register().c_str(), 0444);
         }, "Kon uitstelbestand niet openen (fout nr -5)"},
    };
    for (const Geval& G : Gevallen) {
        WisPersoonsgegevens();
        Meldingen.clear();
        G.zet(*this);
        K.KoppelUitstelbestand(0);
        EXPECT_EQ(Staat(0), 0) << G.naam;
        EXPECT_EQ(PersoonsItem(0, 6042), 0) << G.naam;
        EXPECT_EQ(PersoonsCode(0, 12042), "") << G.naam;
        ASSERT_FALSE(Meldingen.empty()) << G.naam;
        EXPECT_EQ(Meldingen.back(), G.melding) << G.naam;
    }
}

TEST_F(UitstelKoppelingTest, ALinkedBsnGoneFromTheRegisterUnlinksThePerson) {
    PersoonsTekst(0, 10028) = "999999990";
    PersoonsCode(0, 12042) = "j";
    K.ClaimUitstelRecords();
    EXPECT_EQ(Meldingen, std::vector<AnsiString>{"Kan BSN 999999990 niet vinden in uitstelbestand."});
    EXPECT_EQ(Staat(0), 0);
    EXPECT_EQ(PersoonsCode(0, 12042), "");
    EXPECT_TRUE(Gewijzigd);
    EXPECT_TRUE(LijstLeeg());
}

TEST_F(UitstelKoppelingTest, AReleasedLockOfAnEarlierRunIsClaimedAgain) {
    Koppel(0, 1);
    // The previous run ended without releasing: its lock is still in the list.
    ASSERT_EQ(ut::TPeerProces::Draai({Register(), "claim", ut::GeldigeBsn(1), "0"}), 0);
    K.ClaimUitstelRecords();
    EXPECT_EQ(Staat(0), 2);
    K.OntgrendelUitstelRecord(ut::GeldigeBsn(1));
    EXPECT_TRUE(LijstLeeg());
    K.HaalUitstelRecord(0, true);
    EXPECT_EQ(Staat(0), 1);
    EXPECT_TRUE(K.GeefUitstelRecordsVrij());
}

}  // namespace
