// The send road across processes: records placed in the waiting list the way the hand-over places them,
// the installed stand-in started once as its own program, and the processed records carried into the
// sibling program's deferment register.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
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
#include "sendprogram/QtrSimVerwerking.h"
#include "sendprogram/tests/QtrSimPaden.h"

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
        ASSERT_TRUE(QtrSimInstalleer(Prog.path(), Data.path(), qtrsimtest::Programma(), Melding)) << Melding;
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
            Rec.ZetTekst(TStatusIndeling::VerwerkDatum, "");
            Rec.ZetTekst(TStatusIndeling::FiNummer, wegut::GeldigeBsn(P));
            Rec.ZetTekst(TStatusIndeling::BerichtID, wegut::GeldigeBsn(P) + "I03-20");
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
    EXPECT_EQ(static_cast<uint8_t>(Lijst[TStatusIndeling::Status.Plaats]), 8);
    EXPECT_EQ(static_cast<uint8_t>(Lijst[StatusRecGrootte + TStatusIndeling::Status.Plaats]), 8);
    TUitstelbestand Reg;
    EXPECT_TRUE(WerkUitstelbestandBij(Reg));
    std::string Datum;
    int32_t Dagnummer = 0;
    wegVandaag(Datum, Dagnummer);
    for (int P = 0; P < 2; ++P) {
        const auto Rec = wegut::LeesRecord(Uitstel(), P + 1);
        EXPECT_EQ(wegut::TekstOp(Rec, static_cast<int>(TUitstelIndeling::DatumAfmeldenUitstel.Plaats)), Datum) << P;
        EXPECT_EQ(wegut::Int32Op(Rec, static_cast<int>(TUitstelIndeling::DagnummerAfmelden.Plaats)), Dagnummer) << P;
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
    EXPECT_EQ(Blijft.Tekst(TStatusIndeling::FiNummer), wegut::GeldigeBsn(0));
    std::string Datum;
    int32_t Dagnummer = 0;
    wegVandaag(Datum, Dagnummer);
    EXPECT_EQ(wegut::TekstOp(wegut::LeesRecord(Uitstel(), 2), static_cast<int>(TUitstelIndeling::DatumAfmeldenUitstel.Plaats)), Datum);
    Peer.Los();
    EXPECT_EQ(Peer.Wacht(), 0);
}

// The office's share with several users: two staff members (two uids with a common group, the umask of 022)
// place 100 returns each into one data area, while the stand-in (a third uid) processes the waiting list and
// the register update (the first user's other program) carries the processed records into the register. The
// share is a setgid folder of the common group, as the README asks of an office. Every return gets its date
// in the register, and a folder beside the share, which a link in the data area names, does not change.
class QtrSimKantoorTest : public ::testing::Test {
public:
    static constexpr gid_t Groep = 4242;
    static constexpr int PerGebruiker = 100;

    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "two users need root to take their uids";
        OudMasker_ = ::umask(022);
        ASSERT_EQ(::chmod(Boom.path().c_str(), 0755), 0);
        std::filesystem::create_directories(Boom / "kantoor");
        ASSERT_EQ(::chown((Boom / "kantoor").c_str(), 0, Groep), 0);
        ASSERT_EQ(::chmod((Boom / "kantoor").c_str(), 02775), 0);
        // The folders the office makes on the share are the group's as well.
        ASSERT_TRUE(rt::files::forceDirectories(Boom / "kantoor/uitstel"));
        std::vector<std::vector<uint8_t>> Records;
        for (int K = 0; K < 2 * PerGebruiker; ++K) Records.push_back(wegut::PeerRecord(K));
        ASSERT_TRUE(wegut::SchrijfRegister(Uitstel(), Records));
        // The register was put on the share by the office: the group's.
        ASSERT_EQ(::chmod(Uitstel().c_str(), 0664), 0);
        // Beside the share, named by a link inside the data area.
        std::filesystem::create_directories(Boom / "buiten");
        Boom.write("buiten/Doc.xbrl", "van een ander");
        ASSERT_EQ(::chmod((Boom / "buiten/Doc.xbrl").c_str(), 0444), 0);
        ASSERT_TRUE(rt::files::forceDirectories(Boom / "kantoor/qtr/Verzenden/EDIfact"));
        std::filesystem::create_symlink(Boom / "buiten/Doc.xbrl", Boom / "kantoor/qtr/Verzenden/EDIfact/Gelinkt.xbrl");
        Bapi_DIR = Boom / "kantoor/qtr";
        Uit_dir.clear();
        Web_dir.clear();
        Dir_Uitstel = Boom / "kantoor/uitstel";
    }
    void TearDown() override {
        if (::geteuid() != 0) return;
        ::umask(OudMasker_);
        Bapi_DIR.clear();
        Dir_Uitstel.clear();
    }
    std::string Uitstel() const { return Boom / "kantoor/uitstel/UitSchat.20"; }
    std::string Stop() const { return Boom / "stop"; }

    // Every entry under the folder: kind, bits and bytes (a link's target).
    static std::map<std::string, std::string> Foto(const std::string& Map) {
        std::map<std::string, std::string> R;
        for (const auto& E : std::filesystem::recursive_directory_iterator(Map)) {
            struct stat St {};
            ::lstat(E.path().c_str(), &St);
            std::string V = std::to_string(St.st_mode) + ":" + std::to_string(St.st_uid) + ":";
            V += S_ISLNK(St.st_mode) ? std::filesystem::read_symlink(E.path()).string() : wegBytes(E.path());
            R[E.path().string()] = V;
        }
        return R;
    }

    // A process of the given user: own home, the common group beside its own, the work, its exit code. A
    // question is answered "again" a limited number of times, and the alarm ends a process that hangs. What
    // the work reports (Meld) is kept in a file in its home, which Verslag reads once the process has ended.
    pid_t Start(uid_t Gebruiker, const std::function<int()>& Werk) {
        const std::string Thuis = Boom / ("thuis" + std::to_string(Gebruiker));
        std::filesystem::create_directories(Thuis);
        if (::chown(Thuis.c_str(), Gebruiker, Gebruiker) != 0) return -1;
        const pid_t Pid = ::fork();
        if (Pid != 0) {
            Verslagen_[Pid] = Thuis + "/verslag-" + std::to_string(Pid) + ".txt";
            return Pid;
        }
        VerslagNaam() = Thuis + "/verslag-" + std::to_string(::getpid()) + ".txt";
        ::alarm(60);
        const gid_t Groepen[] = {Groep};
        if (::setgroups(1, Groepen) != 0 || ::setresgid(Gebruiker, Gebruiker, Gebruiker) != 0 ||
            ::setresuid(Gebruiker, Gebruiker, Gebruiker) != 0)
            ::_exit(90);
        for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::setenv(V, Thuis.c_str(), 1);
        rt::files::setRandomSeed(static_cast<uint64_t>(::getpid()) * 7919u);
        ZetLockWachtVoorTest([](rt::Int32) { ::usleep(1000); });
        ZetWachtFunctie([](rt::Int32) { ::usleep(1000); });
        static int Vragen = 0;
        ZetMeldingPresenter([](const AnsiString& Tekst, TMsgDlgType, TMsgDlgButtons, rt::Int32) {
            Getoond().push_back(Tekst);
            return ++Vragen < 30000 ? mrRetry : mrAbort;
        });
        ::_exit(Werk());
    }

    // In a process of Start: the messages shown since the last clear, and a line for the parent.
    static std::vector<AnsiString>& Getoond() {
        static std::vector<AnsiString> Teksten;
        return Teksten;
    }
    static void Meld(const std::string& Regel) { std::ofstream(VerslagNaam(), std::ios::app) << Regel << "\n"; }
    // What a process of Start reported, once it has ended.
    std::string Verslag(pid_t Pid) const {
        const auto Gevonden = Verslagen_.find(Pid);
        return Gevonden == Verslagen_.end() ? std::string() : wegBytes(Gevonden->second);
    }

    rt::testing::TempFolder Boom;

private:
    static std::string& VerslagNaam() {
        static std::string Naam;
        return Naam;
    }

    mode_t OudMasker_ = 022;
    std::map<pid_t, std::string> Verslagen_;
};

TEST_F(QtrSimKantoorTest, TwoUsersPlaceSendFilesSideBySide) {
    const auto Buiten = Foto(Boom / "buiten");
    auto Plaatser = [this](int Eerste) {
        return [this, Eerste] {
            int Fout = 0;
            for (int K = Eerste; K < Eerste + PerGebruiker; ++K) {
                TStatusRec Rec;
                const std::string G = qtrgolden::VerwerktIB2020();
                std::copy(G.begin(), G.end(), Rec.Bytes.begin());
                Rec.ZetStatus(1);
                Rec.ZetTekst(TStatusIndeling::VerwerkDatum, "");
                Rec.ZetTekst(TStatusIndeling::FiNummer, wegut::GeldigeBsn(K));
                Rec.ZetTekst(TStatusIndeling::BerichtID, wegut::GeldigeBsn(K) + "I03-20");
                // As the hand-over does: the send file, then its record. A failure is reported with the
                // last messages shown for it (the questions answered "again" come before them).
                Getoond().clear();
                const char* Stap = nullptr;
                if (!rt::files::forceDirectories(GeefVerzendMap())) Stap = "making the send folder";
                else if (!rt::files::atomicSave(GeefVerzendMap() + wegut::GeldigeBsn(K) + "I03-20.xbrl",
                                                "<xbrl xmlns=\"http://www.xbrl.org/2003/instance\"></xbrl>"))
                    Stap = "saving the send file";
                else if (!StatusRecInStatusLijstZetten(Rec)) Stap = "placing the record";
                if (!Stap) continue;
                ++Fout;
                std::string Regel = "K " + std::to_string(K) + ": " + Stap + " failed (last error " +
                                    std::to_string(rt::lastError()) + ")";
                const auto& T = Getoond();
                for (size_t I = T.size() > 3 ? T.size() - 3 : 0; I < T.size(); ++I) Regel += "; \"" + T[I] + "\"";
                std::replace(Regel.begin(), Regel.end(), '\r', ' ');
                std::replace(Regel.begin(), Regel.end(), '\n', ' ');
                Meld(Regel);
            }
            return Fout == 0 ? 0 : 1;
        };
    };
    // The stand-in and the register update run until the placers are done and their lists are empty.
    auto Klaar = [this] {
        if (!rt::files::fileExists(Stop())) return false;
        TStatuslijst L;
        L.SetFileNaam(GeefWachtlijstNaam());
        return L.ReadLijst(2, true) && L.Aantal() == 0;
    };
    const pid_t A = Start(1001, Plaatser(0));
    const pid_t B = Start(1002, Plaatser(PerGebruiker));
    const pid_t Standin = Start(1003, [&] {
        while (!Klaar()) {
            QtrSimVerwerkingsronde(std::time(nullptr));
            ::usleep(2000);
        }
        return 0;
    });
    const pid_t Register = Start(1001, [&] {
        for (;;) {
            const bool Laatste = Klaar();  // read before the pass: nothing can come after it
            TUitstelbestand Reg;
            WerkUitstelbestandBij(Reg);
            if (Laatste && !rt::files::fileExists(GeefStatuslijstNaam())) return 0;
            ::usleep(2000);
        }
    });
    for (const auto& [P, Gebruiker] : {std::pair{A, 1001}, std::pair{B, 1002}}) {
        int Status = 0;
        ASSERT_EQ(::waitpid(P, &Status, 0), P);
        EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0)
            << "placer of uid " << Gebruiker << " ended with status " << Status << ":\n" << Verslag(P);
    }
    std::ofstream(Stop()) << "";
    for (pid_t P : {Standin, Register}) {
        int Status = 0;
        ASSERT_EQ(::waitpid(P, &Status, 0), P);
        EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << "stand-in/register " << P << " status " << Status;
    }
    std::string Datum;
    int32_t Dagnummer = 0;
    wegVandaag(Datum, Dagnummer);
    std::string Zonder;
    for (int K = 0; K < 2 * PerGebruiker; ++K)
        if (wegut::TekstOp(wegut::LeesRecord(Uitstel(), K + 1), static_cast<int>(TUitstelIndeling::DatumAfmeldenUitstel.Plaats)) != Datum)
            Zonder += " " + std::to_string(K);
    EXPECT_EQ(Zonder, "") << "register records without today's date (K)";
    EXPECT_EQ(Foto(Boom / "buiten"), Buiten);
    EXPECT_TRUE(std::filesystem::is_symlink(Boom / "kantoor/qtr/Verzenden/EDIfact/Gelinkt.xbrl"));
    // Every file the users share is the group's to write.
    struct stat St {};
    ASSERT_EQ(::stat((Boom / "kantoor/qtr/Status/Waiting.inf").c_str(), &St), 0);
    EXPECT_EQ(St.st_gid, Groep);
    EXPECT_EQ(St.st_mode & 0660, 0660u);
}

}  // namespace
