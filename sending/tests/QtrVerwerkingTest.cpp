#include "sending/QtrVerwerking.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/tests/TestFolder.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/RecordLocks.h"
#include "sending/Statuslijst.h"
#include "sending/UitstelClient.h"
#include "sending/UitstelKoppeling.h"
#include "sending/Uitstelbestand.h"
#include "sending/tests/QtrGolden.h"
#include "sending/tests/UitstelPeerProces.h"
#include "sending/tests/UitstelTestHulp.h"

namespace {

namespace ut = uitsteltest;
namespace qg = qtrgolden;

std::string verwerkBytes(const std::string& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

// The golden processed record with another kind, status, BSN (peer record r) or date.
std::string verwerkRecord(rt::Int32 Id, uint8_t Status, int PeerRecord = 0) {
    TStatusRec R;
    const std::string G = qg::VerwerktIB2020();
    std::copy(G.begin(), G.end(), R.Bytes.begin());
    R.ZetGetal(TStatusIndeling::ProgramID, Id);
    R.ZetStatus(Status);
    R.ZetTekst(TStatusIndeling::FiNummer, PeerRecord < 0 ? "999999990" : ut::GeldigeBsn(PeerRecord));
    return std::string(R.Bytes.begin(), R.Bytes.end());
}

// The sibling program's register with four records (peer records 0 to 3) and a processed list in the
// sending program's data area.
class QtrVerwerkingTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::setenv(V, Thuis.path().c_str(), 1);
        Dir_Uitstel = Register.path();
        Bapi_DIR = Data.path();
        Uit_dir.clear();
        std::filesystem::create_directories(Data / "Status");
        ZetLockWachtVoorTest([](Int32) {});
        ZetWachtFunctie([](Int32) {});
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            Meldingen.push_back(T);
            return mrOk;
        });
        ASSERT_EQ(ut::TPeerProces::Draai({Uitstel(), "create", "4"}), 0);
    }
    void TearDown() override {
        ZetLockWachtVoorTest(nullptr);
        ZetWachtFunctie(nullptr);
        ZetMeldingPresenter(nullptr);
        ZetKlaarstaandeAangiftenVenster(nullptr);
        Dir_Uitstel.clear();
        Bapi_DIR.clear();
    }
    std::string Uitstel() const { return Register / "UitSchat.20"; }
    std::string Verwerkt() const { return Data / "Status/Processing.bpi"; }
    std::string PeerDatum(int R, int Offset) const { return ut::TekstOp(ut::LeesRecord(Uitstel(), R + 1), Offset); }

    rt::testing::TempFolder Thuis, Register, Data;
    std::vector<AnsiString> Meldingen;
};

TEST_F(QtrVerwerkingTest, ProcessedRecordsGoIntoTheRegister) {
    struct Geval {
        const char* Naam;
        rt::Int32 Id;
        uint8_t Status;
        int Peer;            // -1: a BSN the register does not hold
        bool Blijft;         // the record stays in the list
        bool Veranderd;      // the register changed
    } const Gevallen[] = {
        {"IB 2020 sent", 192, 8, 0, false, true},
        {"VA 2021 refused", 201, 9, 1, false, true},
        {"Loon 2021 has no register entry", 198, 3, 2, false, false},
        {"IB 2019 is another filing year", 180, 8, 3, true, false},
        {"status 12 is not handled", 192, 12, 3, true, false},
        {"status 0 is not handled", 192, 0, 3, true, false},
        {"BSN not in the register", 192, 8, -1, false, false},
        {"a kind without a message name", 10, 8, 3, true, false},
    };
    for (const Geval& G : Gevallen) {
        std::filesystem::remove(Verwerkt());
        std::ofstream(Verwerkt(), std::ios::binary) << verwerkRecord(G.Id, G.Status, G.Peer);
        TUitstelbestand Reg;
        EXPECT_EQ(WerkUitstelbestandBij(Reg), G.Veranderd) << G.Naam;
        EXPECT_EQ(rt::files::fileExists(Verwerkt()), G.Blijft) << G.Naam;
        if (G.Blijft) { EXPECT_EQ(verwerkBytes(Verwerkt()), verwerkRecord(G.Id, G.Status, G.Peer)) << G.Naam; }
        EXPECT_TRUE(Meldingen.empty()) << G.Naam;
    }
    // IB: the date the return was reported sent; VA: its date and the outcome, state 3.
    EXPECT_EQ(PeerDatum(0, static_cast<int>(TUitstelIndeling::DatumAfmeldenUitstel.Plaats)), "16032021");
    EXPECT_EQ(PeerDatum(1, static_cast<int>(TUitstelIndeling::DatumVA.Plaats)), "16032021");
    EXPECT_EQ(ut::Int32Op(ut::LeesRecord(Uitstel(), 2), static_cast<int>(TUitstelIndeling::VAUitkomst.Plaats)), 3);
    // Record 2 (payroll) and 3 are untouched: their patterned bytes stand.
    EXPECT_EQ(ut::LeesRecord(Uitstel(), 3), ut::PeerRecord(2));
    EXPECT_EQ(ut::LeesRecord(Uitstel(), 4), ut::PeerRecord(3));
}

TEST_F(QtrVerwerkingTest, HandledRecordsLeaveTheRestAndAnEmptiedListGoes) {
    const std::string Blijvend = verwerkRecord(180, 8, 3);
    std::ofstream(Verwerkt(), std::ios::binary) << verwerkRecord(192, 8, 0) + Blijvend + verwerkRecord(198, 3, 2);
    TUitstelbestand Reg;
    EXPECT_TRUE(WerkUitstelbestandBij(Reg));
    EXPECT_EQ(verwerkBytes(Verwerkt()), Blijvend);
    EXPECT_EQ(verwerkBytes(Data / "Status/Processing.inf"), qg::UitHex("00 01 00 00 00"));
    std::ofstream(Verwerkt(), std::ios::binary | std::ios::trunc) << verwerkRecord(192, 8, 0);
    EXPECT_TRUE(WerkUitstelbestandBij(Reg));
    EXPECT_FALSE(rt::files::fileExists(Verwerkt()));
    EXPECT_FALSE(rt::files::fileExists(Data / "Status/Processing.inf"));
}

// The emptied processed list goes while its lock still says "in use": the sending program appends to the list
// under that lock, so it can never write between a release and the delete and lose its records. The folder's
// events show the order: the lock written once (taken), then the list deleted, then the lock deleted, with no
// write of the lock (a release) before the list is gone.
TEST_F(QtrVerwerkingTest, AnEmptiedListGoesWhileItsLockIsHeld) {
    std::ofstream(Verwerkt(), std::ios::binary) << verwerkRecord(192, 8, 0);
    const int Fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(Fd, 0);
    ASSERT_GE(::inotify_add_watch(Fd, (Data / "Status").c_str(), IN_CLOSE_WRITE | IN_DELETE | IN_MOVED_TO), 0);
    TUitstelbestand Reg;
    EXPECT_TRUE(WerkUitstelbestandBij(Reg));
    std::vector<std::string> Gebeurtenissen;
    alignas(inotify_event) char Buf[8192];
    for (ssize_t N; (N = ::read(Fd, Buf, sizeof Buf)) > 0;)
        for (char* P = Buf; P < Buf + N;) {
            const auto* E = reinterpret_cast<const inotify_event*>(P);
            const std::string Naam = E->len ? E->name : "";
            if (Naam == "Processing.bpi" || Naam == "Processing.inf")
                Gebeurtenissen.push_back(std::string(E->mask & IN_DELETE ? "weg " : "schrijf ") + Naam);
            P += sizeof(inotify_event) + E->len;
        }
    ::close(Fd);
    EXPECT_EQ(Gebeurtenissen, (std::vector<std::string>{"schrijf Processing.inf", "weg Processing.bpi",
                                                         "weg Processing.inf"}));
    EXPECT_FALSE(rt::files::entryExists(Verwerkt()));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(QtrVerwerkingTest, ARecordHeldByTheSiblingStays) {
    std::ofstream(Verwerkt(), std::ios::binary) << verwerkRecord(192, 8, 0);
    ut::TPeerProces Peer({Uitstel(), "claim", "1", "30"});
    ASSERT_EQ(Peer.Regel(), "locked 1");
    TUitstelbestand Reg;
    EXPECT_FALSE(WerkUitstelbestandBij(Reg));
    EXPECT_EQ(verwerkBytes(Verwerkt()), verwerkRecord(192, 8, 0));
    Peer.Los();
    EXPECT_EQ(Peer.Wacht(), 0);
}

// The register's guard held by the sibling past the time limit: the run stops at the first record it handles
// (not one time limit per record), says once that the register is in use, and leaves every record in the list for
// the next run.
TEST_F(QtrVerwerkingTest, ARegisterInUseElsewhereStopsTheRunAtOnceAndSaysSo) {
    const std::string Lijst = verwerkRecord(192, 8, 0) + verwerkRecord(201, 9, 1) + verwerkRecord(192, 8, 2);
    std::ofstream(Verwerkt(), std::ios::binary) << Lijst;
    ut::TPeerProces Peer({Uitstel(), "hold-guard", "30"});
    ASSERT_EQ(Peer.Regel(), "held");
    std::vector<Int32> Wachten;
    ZetLockWachtVoorTest([&](Int32 Ms) { Wachten.push_back(Ms); });
    TUitstelbestand Reg;
    EXPECT_FALSE(WerkUitstelbestandBij(Reg));
    EXPECT_EQ(Meldingen, std::vector<AnsiString>{"Fout bij verwerken statuslijst:\n\rUitstel-/schattingsbestand -->> "
                                                 "In gebruik\r\nHet bestand " + Uitstel() +
                                                 " wordt gebruikt door iemand anders.\r\nProbeer het later opnieuw."});
    EXPECT_LE(Wachten.size(), 9u);  // one operation's tries
    EXPECT_EQ(verwerkBytes(Verwerkt()), Lijst);
    for (int R = 0; R < 4; ++R) EXPECT_EQ(ut::LeesRecord(Uitstel(), R + 1), ut::PeerRecord(R)) << R;
    EXPECT_FALSE(Reg.IsOpen());
    Peer.Los();
    EXPECT_EQ(Peer.Wacht(), 0);
}

TEST_F(QtrVerwerkingTest, WithoutARegisterNothingIsReadOrWritten) {
    Dir_Uitstel.clear();
    std::ofstream(Verwerkt(), std::ios::binary) << verwerkRecord(192, 8, 0);
    TUitstelbestand Reg;
    EXPECT_FALSE(WerkUitstelbestandBij(Reg));
    EXPECT_EQ(verwerkBytes(Verwerkt()), verwerkRecord(192, 8, 0));
    EXPECT_FALSE(rt::files::fileExists(Data / "Status/Processing.inf"));
}

TEST_F(QtrVerwerkingTest, ALockedListSkipsTheRun) {
    std::ofstream(Verwerkt(), std::ios::binary) << verwerkRecord(192, 8, 0);
    std::ofstream(Data / "Status/Processing.inf", std::ios::binary) << qg::LockBezet42();
    TUitstelbestand Reg;
    EXPECT_FALSE(WerkUitstelbestandBij(Reg));
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(PeerDatum(0, static_cast<int>(TUitstelIndeling::DatumAfmeldenUitstel.Plaats)), ut::TekstOp(ut::PeerRecord(0), 2327));
}

TEST_F(QtrVerwerkingTest, TheClientServesTheScreens) {
    TUitstelKoppeling Client;
    EXPECT_EQ(Client.GeefStatuslijstNaam(), "");
    std::ofstream(Verwerkt(), std::ios::binary) << verwerkRecord(192, 8, 0);
    EXPECT_EQ(Client.GeefStatuslijstNaam(), Verwerkt());
    EXPECT_TRUE(Client.WerkUitstelbestandBij());
    EXPECT_EQ(Client.GeefStatuslijstNaam(), "");
}

TEST_F(QtrVerwerkingTest, TheWaitingListReport) {
    TStatusRec Fout;
    const std::string G = verwerkRecord(192, 1, 0);
    std::copy(G.begin(), G.end(), Fout.Bytes.begin());
    Fout.ZetGetal(TStatusIndeling::Foutcode, 5);
    Fout.ZetTekst(TStatusIndeling::Foutmelding, "x");
    std::ofstream(Data / "Status/Waiting.bpi", std::ios::binary)
        << verwerkRecord(192, 1, 0) + std::string(Fout.Bytes.begin(), Fout.Bytes.end());
    rt::StringList Regels;
    AnsiString Titel;
    ZetKlaarstaandeAangiftenVenster([&](const rt::StringList& R, const AnsiString& T) {
        Regels = R;
        Titel = T;
    });
    ToonKlaarstaandeAangiften();
    EXPECT_EQ(Titel, "Voor verzending gereedstaande aangiften");
    ASSERT_EQ(Regels.count(), 4);
    // Columns of 11, 25, 10, 4 and 11 less one, joined by one blank.
    EXPECT_EQ(Regels[0], "Soort      Naam                     Fisc.Nr   Run Datum     ");
    EXPECT_EQ(Regels[1], std::string(65, '-'));
    EXPECT_EQ(Regels[2], "IB 2020    K. Klant0                100000009 3   16-03-2021 Ok");
    EXPECT_EQ(Regels[3], "IB 2020    K. Klant0                100000009 3   16-03-2021x");
    // The waiting list was read without its lock.
    EXPECT_FALSE(rt::files::fileExists(Data / "Status/Waiting.inf"));
    // A missing list shows the header alone, and no folder is made for it.
    std::filesystem::remove_all(Data / "Status");
    ToonKlaarstaandeAangiften();
    EXPECT_EQ(Regels.count(), 2);
    EXPECT_FALSE(std::filesystem::exists(Data / "Status"));
}

}  // namespace
