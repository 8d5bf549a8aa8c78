// The send road across processes: records placed in the waiting list the way the hand-over places them,
// the installed stand-in started once as its own program, and the processed records carried into the
// sibling program's deferment register.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/tests/TestFolder.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/QtrVerwerking.h"
#include "sending/RecordLocks.h"
#include "sending/Statuslijst.h"
#include "sending/UitstelClient.h"
#include "sending/Uitstelbestand.h"
#include "sending/tests/QtrGolden.h"
#include "sending/tests/UitstelPeerProces.h"
#include "sending/tests/UitstelTestHulp.h"
#include "sendprogram/QtrSimProgramma.h"

namespace {

namespace wegut = uitsteltest;

std::string wegBytes(const std::string& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

// Today as "ddmmyyyy" and as the register's day number: days since 1 January 1600.
void wegVandaag(std::string& Datum, int32_t& Dagnummer) {
    const std::time_t Nu = std::time(nullptr);
    std::tm T{};
    ::localtime_r(&Nu, &T);
    char Buf[16];
    std::strftime(Buf, sizeof Buf, "%d%m%Y", &T);
    Datum = Buf;
    using namespace std::chrono;
    const sys_days Dag{year{T.tm_year + 1900} / (T.tm_mon + 1) / T.tm_mday};
    Dagnummer = static_cast<int32_t>((Dag - sys_days{year{1600} / 1 / 1}).count());
}

class QtrSimWegTest : public ::testing::Test {
public:
    void SetUp() override {
        for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::setenv(V, Thuis.path().c_str(), 1);
        AnsiString Melding;
        ASSERT_TRUE(QtrSimInstalleer(Prog.path(), Data.path(), QTRSIM_PROGRAMMA, Melding)) << Melding;
        Dir_Uitstel = Register.path();
        Bapi_DIR = Data.path();
        Uit_dir.clear();
        ZetLockWachtVoorTest([](rt::Int32) {});
        ZetWachtFunctie([](rt::Int32) {});
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, rt::Int32) {
            Meldingen.push_back(T);
            return mrOk;
        });
        ASSERT_EQ(wegut::TPeerProces::Draai({Uitstel(), "create", "4"}), 0);
        // Two persons handed over: their send files, then their records.
        for (int P = 0; P < 2; ++P) {
            TStatusRec Rec;
            const std::string G = qtrgolden::VerwerktIB2020();
            std::copy(G.begin(), G.end(), Rec.Bytes.begin());
            Rec.ZetStatus(1);
            Rec.ZetTekst(StatusVeld::VerwerkDatum, "");
            Rec.ZetTekst(StatusVeld::FiNummer, wegut::GeldigeBsn(P));
            Rec.ZetTekst(StatusVeld::BerichtID, wegut::GeldigeBsn(P) + "I03-20");
            std::ofstream(Data / ("Verzenden/EDIfact/" + wegut::GeldigeBsn(P) + "I03-20.xbrl"), std::ios::binary)
                << "<xbrl xmlns=\"http://www.xbrl.org/2003/instance\"></xbrl>";
            ASSERT_TRUE(StatusRecInStatusLijstZetten(Rec));
        }
        const std::string Ronde = "\"" + Prog / "QtrClassic.exe" + "\" --once > /dev/null";
        const int Status = std::system(Ronde.c_str());
        ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    }
    void TearDown() override {
        ZetLockWachtVoorTest(nullptr);
        ZetWachtFunctie(nullptr);
        ZetMeldingPresenter(nullptr);
        Dir_Uitstel.clear();
        Bapi_DIR.clear();
    }
    std::string Uitstel() const { return Register / "UitSchat.20"; }
    std::string Verwerkt() const { return Data / "Status/Processing.bpi"; }

    rt::testing::TempFolder Thuis, Prog, Data, Register;
    std::vector<AnsiString> Meldingen;
};

TEST_F(QtrSimWegTest, BothReturnsReachTheRegister) {
    const std::string Lijst = wegBytes(Verwerkt());
    ASSERT_EQ(Lijst.size(), 2u * StatusRecGrootte);
    EXPECT_EQ(static_cast<uint8_t>(Lijst[StatusVeld::Status]), 8);
    EXPECT_EQ(static_cast<uint8_t>(Lijst[StatusRecGrootte + StatusVeld::Status]), 8);
    TUitstelbestand Reg;
    EXPECT_TRUE(WerkUitstelbestandBij(Reg));
    std::string Datum;
    int32_t Dagnummer = 0;
    wegVandaag(Datum, Dagnummer);
    for (int P = 0; P < 2; ++P) {
        const auto Rec = wegut::LeesRecord(Uitstel(), P + 1);
        EXPECT_EQ(wegut::TekstOp(Rec, UitstelVeld::DatumAfmeldenUitstel.Offset), Datum) << P;
        EXPECT_EQ(wegut::Int32Op(Rec, UitstelVeld::DagnummerAfmelden), Dagnummer) << P;
    }
    EXPECT_FALSE(rt::files::fileExists(Verwerkt()));
    EXPECT_FALSE(rt::files::fileExists(Data / "Status/Processing.inf"));
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(QtrSimWegTest, ARecordTheSiblingHoldsStaysForLater) {
    wegut::TPeerProces Peer({Uitstel(), "claim", "1", "30"});
    ASSERT_EQ(Peer.Regel(), "locked 1");
    TUitstelbestand Reg;
    WerkUitstelbestandBij(Reg);
    const std::string Lijst = wegBytes(Verwerkt());
    ASSERT_EQ(Lijst.size(), static_cast<size_t>(StatusRecGrootte));
    TStatusRec Blijft;
    std::copy(Lijst.begin(), Lijst.end(), Blijft.Bytes.begin());
    EXPECT_EQ(Blijft.Tekst(StatusVeld::FiNummer), wegut::GeldigeBsn(0));
    std::string Datum;
    int32_t Dagnummer = 0;
    wegVandaag(Datum, Dagnummer);
    EXPECT_EQ(wegut::TekstOp(wegut::LeesRecord(Uitstel(), 2), UitstelVeld::DatumAfmeldenUitstel.Offset), Datum);
    Peer.Los();
    EXPECT_EQ(Peer.Wacht(), 0);
}

}  // namespace
