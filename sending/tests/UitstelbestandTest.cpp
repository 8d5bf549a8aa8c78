#include "sending/Uitstelbestand.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/Meldingen.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/WinError.h"
#include "platform/rt/tests/TestFolder.h"
#include "sending/RecordLocks.h"
#include "sending/UitstelClient.h"
#include "sending/tests/UitstelTestHulp.h"

namespace {

namespace ut = uitsteltest;

// The log of shown errors goes to a home of the test's own.
class UitstelThuis : public ::testing::Environment {
public:
    void SetUp() override {
        for (const char* V : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) ::setenv(V, Thuis.path().c_str(), 1);
    }
    rt::testing::TempFolder Thuis;
};
[[maybe_unused]] ::testing::Environment* const uitstelThuis = ::testing::AddGlobalTestEnvironment(new UitstelThuis);

std::string bestandBytes(const std::string& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
}

// While it lives, no write reaches beyond the given size (the failing disk of a write-back); the write fails
// with an error instead of the signal.
class TSchrijfgrens {
public:
    explicit TSchrijfgrens(rlim_t Grootte) {
        ::getrlimit(RLIMIT_FSIZE, &Oud_);
        rlimit Nieuw = Oud_;
        Nieuw.rlim_cur = Grootte;
        ::setrlimit(RLIMIT_FSIZE, &Nieuw);
        OudSignaal_ = ::signal(SIGXFSZ, SIG_IGN);
    }
    ~TSchrijfgrens() {
        ::setrlimit(RLIMIT_FSIZE, &Oud_);
        ::signal(SIGXFSZ, OudSignaal_);
    }

private:
    rlimit Oud_{};
    sighandler_t OudSignaal_;
};

class UitstelbestandTest : public ::testing::Test {
public:
    void SetUp() override {
        Dir_Uitstel = Map.path();
        ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
            Meldingen.push_back(T);
            return mrOk;
        });
        ZetLockWachtVoorTest([](Int32) {});
    }
    void TearDown() override {
        ZetMeldingPresenter(nullptr);
        ZetLockWachtVoorTest(nullptr);
        Dir_Uitstel.clear();
    }
    std::string Register() const { return Map / "UitSchat.20"; }
    std::string Lijst() const { return bestandBytes(Map / "UitSchat.20#"); }
    // n patterned records of the peer's kind.
    void MaakRegister(int N) {
        std::vector<std::vector<uint8_t>> Records;
        for (int R = 0; R < N; ++R) Records.push_back(ut::PeerRecord(R));
        ASSERT_TRUE(ut::SchrijfRegister(Register(), Records));
    }

    rt::testing::TempFolder Map;
    std::vector<AnsiString> Meldingen;
    TUitstelbestand U;
};

TEST_F(UitstelbestandTest, ARecordTypedFromTheOffsetTableDecodes) {
    TUitstelRecord R;
    auto zet = [&](int Offset, std::initializer_list<uint8_t> Bytes) {
        for (uint8_t B : Bytes) R.Bytes[static_cast<size_t>(Offset++)] = B;
    };
    zet(0, {0xff, 'D', 'r', '.'});                    // Titel: length byte 255, clamped to the field's 20
    zet(129, {0x06, 'J', 'a', 'n', 's', 'e', 'n'});   // Achternaam
    zet(786, {0x04, 'D', 'o', 'r', 'p'});             // Straat
    zet(1935, {0x09, '1', '2', '3', '4', '5', '6', '7', '8', '2'});  // BSN
    zet(1945, {0x01, 'v'});                           // Geslacht
    zet(2264, {0x08, '0', '1', '0', '2', '2', '0', '2', '1'});  // OvergenomenDatum
    zet(3619, {0x0c, 0x00, 0x00, 0x00});              // RecordPositie 12
    zet(3631, {0x67, 0x58, 0x02, 0x00});              // DagnummerAfmelden 0x025867 = 153703
    zet(3635, {0x01});                                // Persoon: the partner
    zet(5910, {0x01});                                // MetPartner
    zet(20946, {0xfe, 0xff, 0xff, 0xff});             // VAUitkomst -2
    zet(27542, {0x08, '3', '1', '1', '2', '2', '0', '2', '0'});  // DatumVA

    EXPECT_EQ(R.Tekst(TUitstelIndeling::Titel), AnsiString("Dr.") + std::string(17, '\0'));
    EXPECT_EQ(R.Tekst(TUitstelIndeling::Achternaam), "Jansen");
    EXPECT_EQ(R.Tekst(TUitstelIndeling::Straat), "Dorp");
    EXPECT_EQ(R.Tekst(TUitstelIndeling::BSN), "123456782");
    EXPECT_EQ(R.Tekst(TUitstelIndeling::Geslacht), "v");
    EXPECT_EQ(R.Tekst(TUitstelIndeling::OvergenomenDatum), "01022021");
    EXPECT_EQ(R.Getal(TUitstelIndeling::RecordPositie), 12);
    EXPECT_EQ(R.Getal(TUitstelIndeling::DagnummerAfmelden), 153703);
    EXPECT_EQ(R.Byte(TUitstelIndeling::Persoon), 1);
    EXPECT_EQ(R.Byte(TUitstelIndeling::MetPartner), 1);
    EXPECT_EQ(R.Getal(TUitstelIndeling::VAUitkomst), -2);
    EXPECT_EQ(R.Tekst(TUitstelIndeling::DatumVA), "31122020");
    // Writing a field cuts the text to its size and touches nothing beyond the field.
    R.Bytes[22 + 86] = 0xaa;  // first byte after Voorletters
    R.ZetTekst(TUitstelIndeling::Voorletters, std::string(100, 'x'));
    EXPECT_EQ(R.Bytes[21], 86);
    EXPECT_EQ(R.Bytes[22 + 85], 'x');
    EXPECT_EQ(R.Bytes[22 + 86], 0xaa);
}

TEST_F(UitstelbestandTest, OpeningMakesOnlyAMissingRegister) {
    // No register: the search's probe comes first and makes nothing; an open makes it empty.
    Int32 Nr = -9, Status = -9;
    EXPECT_FALSE(U.ZoekEnLockOpBSN("123456782", Nr, Status));
    EXPECT_EQ(Status, UitstelStatus::BestandOntbreekt);
    EXPECT_FALSE(std::filesystem::exists(Register()));
    EXPECT_EQ(U.OpenUitstelbestand(1), 0);
    EXPECT_EQ(U.AantalRecords(), 0);
    EXPECT_EQ(U.SluitUitstelbestand(1), 0);
    EXPECT_EQ(std::filesystem::file_size(Register()), 0u);
    EXPECT_EQ(U.OpenUitstelbestand(3), -1);
    EXPECT_TRUE(Meldingen.empty());
}

TEST_F(UitstelbestandTest, AProbeThatFailsOtherwiseNeverEmptiesTheRegister) {
    struct Geval {
        const char* naam;
        std::function<std::string(UitstelbestandTest&)> maak;  // gives Dir_Uitstel
        Int32 resultaat;
        const char* melding;
    } const Gevallen[] = {
        {"read-only register", [](UitstelbestandTest& T) {
             T.MaakRegister(2);
             ::chmod(T.Register().c_str(), 0444);
             return T.Map.path();
         }, -5, "Uitstel-/schattingsbestand -->> Fout 5: Toegang geweigerd\r\nIs bestand soms Alleen-lezen "
                "(Read-only)?\r\nControleer de eigenschappen van "},
        {"register is a folder", [](UitstelbestandTest& T) {
             std::filesystem::create_directory(T.Register());
             return T.Map.path();
         }, -5, "Uitstel-/schattingsbestand -->> Fout 5: Toegang geweigerd"},
        {"Dir_Uitstel names a file", [](UitstelbestandTest& T) { return T.Map.write("eenbestand", "x"); }, -3,
         "Uitstel-/schattingsbestand -->> Fout 3\r\nControleer "},
        {"vanished mount", [](UitstelbestandTest& T) { return T.Map / "weg/share"; }, -3,
         "Uitstel-/schattingsbestand -->> Fout 3\r\nControleer "},
    };
    for (const Geval& G : Gevallen) {
        std::filesystem::remove_all(Register());
        Meldingen.clear();
        Dir_Uitstel = G.maak(*this);
        const std::string Voor = std::filesystem::is_regular_file(Register()) ? bestandBytes(Register()) : "";
        EXPECT_EQ(U.OpenUitstelbestand(1), G.resultaat) << G.naam;
        EXPECT_FALSE(U.IsOpen()) << G.naam;
        ASSERT_EQ(Meldingen.size(), 1u) << G.naam;
        EXPECT_EQ(Meldingen[0].rfind(G.melding, 0), 0u) << G.naam << ": " << Meldingen[0];
        EXPECT_EQ(Meldingen[0].substr(Meldingen[0].size() - 11), "UitSchat.20") << G.naam;
        if (std::filesystem::is_regular_file(Register())) {
            EXPECT_TRUE(bestandBytes(Register()) == Voor) << G.naam;
        }
    }
}

TEST_F(UitstelbestandTest, AFailedOpenLeavesTheSiblingsWholeFileLockAlone) {
    std::filesystem::create_directory(Register());  // fails at the open
    Map.write("UitSchat.20#", std::string("\xff\xff\xff\xff", 4));
    EXPECT_EQ(U.OpenUitstelbestand(1), -5);
    EXPECT_EQ(Lijst(), std::string("\xff\xff\xff\xff", 4));
    EXPECT_EQ(U.OpenUitstelbestand(2), 5);  // its whole-file lock is refused too
    // Modus 2 takes the whole-file lock for its open and gives it up on a failed open and on the close.
    std::filesystem::remove(Map / "UitSchat.20#");
    EXPECT_EQ(U.OpenUitstelbestand(2), -5);
    EXPECT_EQ(Lijst(), "");
    std::filesystem::remove(Register());
    MaakRegister(1);
    EXPECT_EQ(U.OpenUitstelbestand(2), 0);
    EXPECT_EQ(Lijst(), std::string("\xff\xff\xff\xff", 4));
    EXPECT_FALSE(U.LockUitstelRecord(1));
    EXPECT_EQ(U.SluitUitstelbestand(2), 0);
    EXPECT_EQ(Lijst(), "");
}

TEST_F(UitstelbestandTest, AFailedOpenAfterCreatingLeavesTheSiblingsWholeFileLockAlone) {
    Map.write("UitSchat.20#", std::string("\xff\xff\xff\xff", 4));
    // Made without any permission bits, the new register cannot be opened for writing.
    const mode_t Oud = ::umask(0777);
    const Int32 R = U.OpenUitstelbestand(1);
    ::umask(Oud);
    EXPECT_EQ(R, -5);
    EXPECT_TRUE(std::filesystem::exists(Register()));
    EXPECT_EQ(Lijst(), std::string("\xff\xff\xff\xff", 4));
}

TEST_F(UitstelbestandTest, AFailedWriteBackStillGivesTheLockUp) {
    MaakRegister(2);
    const std::string Voor = bestandBytes(Register());
    {
        TSchrijfgrens Grens(50000);  // record 2 lies beyond it
        EXPECT_EQ(U.MeldAangifteVerzonden(ut::GeldigeBsn(1), "05032021"), UitstelStatus::SchrijfFout);
    }
    EXPECT_FALSE(U.IsOpen());
    EXPECT_EQ(Lijst(), std::string(4, '\0'));
    // Record 1 as it was (what reached record 2 before the failure is the disk's affair).
    EXPECT_TRUE(bestandBytes(Register()).substr(0, UitstelRecordGrootte) == Voor.substr(0, UitstelRecordGrootte));
    EXPECT_EQ(Meldingen, std::vector<AnsiString>{"IO-fout bij schrijven record in uitstelbestand"});
}

TEST_F(UitstelbestandTest, SizeLimitsOfTenThousandRecords) {
    // Sparse registers: only the size counts.
    const int64_t Grootte = int64_t{MaxUitstelRecords} * UitstelRecordGrootte;
    {
        std::ofstream(Register(), std::ios::binary).close();
        std::filesystem::resize_file(Register(), Grootte);
    }
    ASSERT_EQ(U.OpenUitstelbestand(1), 0);
    EXPECT_EQ(U.AantalRecords(), 10000);
    EXPECT_EQ(U.VoegUitstelRecordToe(), 10001);  // position 10,000 is still taken
    EXPECT_EQ(U.UitstelBuffer.Getal(TUitstelIndeling::RecordPositie), 10000);
    EXPECT_EQ(Lijst(), std::string("\x11\x27\0\0", 4));  // 10001 = 0x2711, locked for the caller
    // Now 10,001 records: every write is refused as too large, and the append's lock is not kept.
    EXPECT_EQ(U.VoegUitstelRecordToe(), 0);
    EXPECT_FALSE(U.SchrijfUitstelRecord(0, U.UitstelBuffer));
    EXPECT_EQ(U.SluitUitstelbestand(1), 0);
    EXPECT_EQ(std::filesystem::file_size(Register()), static_cast<uintmax_t>(Grootte + UitstelRecordGrootte));
    ASSERT_EQ(Meldingen.size(), 2u);
    for (const AnsiString& M : Meldingen)
        EXPECT_EQ(M, "Het Uitstelbestand is te groot. Gegevens kunnen verloren zijn gegaan\r\nindien het probleem "
                     "zich blijft voordoen, neem contact op met onze helpdesk");
    EXPECT_EQ(Lijst(), std::string("\x11\x27\0\0\0\0\0\0", 8));
}

// A register on the share is input: a pipe under its name is refused at once (it would block the open for
// ever), and a sparse one of 100 GB (some 2.5 million records by its size) is counted up to one past the
// cap, so that a search reads at most 10,001 BSN fields and nothing is written.
TEST_F(UitstelbestandTest, APipeOrAHugeRegisterIsRefusedOnReading) {
    ASSERT_EQ(::mkfifo(Register().c_str(), 0666), 0);
    auto Open = std::async(std::launch::async, [this] {
        TUitstelbestand Pijp;
        return Pijp.OpenUitstelbestand(1);
    });
    if (Open.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the blocked open go, so that the test ends.
        const int Fd = ::open(Register().c_str(), O_WRONLY | O_NONBLOCK);
        Open.wait();
        if (Fd >= 0) ::close(Fd);
        FAIL() << "opening a register that is a pipe blocked";
    }
    EXPECT_EQ(Open.get(), -rt::winerr::kAccessDenied);
    Int32 Nr = 0, Status = 0;
    EXPECT_FALSE(U.ZoekEnLockOpBSN(ut::GeldigeBsn(1), Nr, Status));
    EXPECT_TRUE(std::filesystem::is_fifo(Register()));
    std::filesystem::remove(Register());
    Meldingen.clear();

    ASSERT_TRUE(ut::SchrijfRegister(Register(), {ut::PeerRecord(0)}));
    std::filesystem::resize_file(Register(), int64_t{100} << 30);
    ASSERT_EQ(U.OpenUitstelbestand(1), 0);
    EXPECT_EQ(U.AantalRecords(), MaxUitstelRecords + 1);
    EXPECT_EQ(U.ZoekRecordOpBSN(ut::GeldigeBsn(0)), 1);
    EXPECT_EQ(U.ZoekRecordOpBSN(ut::GeldigeBsn(3)), 0);
    EXPECT_EQ(U.VoegUitstelRecordToe(), 0);
    U.SluitUitstelbestand(1);
    EXPECT_EQ(std::filesystem::file_size(Register()), uintmax_t{100} << 30);
}

TEST_F(UitstelbestandTest, PositionsPastTheEndAreRefused) {
    MaakRegister(2);
    ASSERT_EQ(U.OpenUitstelbestand(1), 0);
    EXPECT_FALSE(U.SchrijfUitstelRecord(3, U.UitstelBuffer));
    EXPECT_FALSE(U.LockUitstelRecord(3));
    EXPECT_FALSE(U.LockUitstelRecord(0));
    U.SluitUitstelbestand(1);
    EXPECT_EQ(Meldingen, std::vector<AnsiString>{"Fout : recordnummer is te groot!"});
}

TEST_F(UitstelbestandTest, TheBsnKeyIsNineDigits) {
    // Records: 1 with an empty BSN field (as just appended), 2 "012345678", 3 one of the peer's.
    std::vector<std::vector<uint8_t>> Records{ut::PeerRecord(0), ut::PeerRecord(1), ut::PeerRecord(2)};
    ut::ZetTekstveld(Records[0], ut::BsnOffset, "");
    ut::ZetTekstveld(Records[1], ut::BsnOffset, "012345678");
    ASSERT_TRUE(ut::SchrijfRegister(Register(), Records));
    const std::string Voor = bestandBytes(Register());
    struct Geval {
        const char* bsn;
        Int32 record;
        Int32 status;
    } const Gevallen[] = {
        {"abc", 0, UitstelStatus::GeenBsn},
        {"", 0, UitstelStatus::GeenBsn},
        {"12345678", 2, UitstelStatus::Klaar},
        {"0123.45.678", 2, UitstelStatus::Klaar},
        {"999999999", 0, UitstelStatus::BsnNietGevonden},
    };
    for (const Geval& G : Gevallen) {
        ASSERT_EQ(U.OpenUitstelbestand(0), 0);
        EXPECT_EQ(U.ZoekRecordOpBSN(G.bsn), G.record) << G.bsn;
        U.SluitUitstelbestand(0);
        EXPECT_EQ(U.MeldVerzendingInUitstelbestand(G.bsn, "01012021", 1, 0), G.status) << G.bsn;
    }
    // Kind 1 writes the record back as it was read, with its own position (1) in place of the pattern.
    std::string Verwacht = Voor;
    Verwacht.replace(UitstelRecordGrootte + 3619, 4, std::string("\x01\0\0\0", 4));
    EXPECT_TRUE(bestandBytes(Register()) == Verwacht);
    EXPECT_EQ(Lijst(), std::string(4, '\0'));  // the freed slot was taken again by the next
}

TEST_F(UitstelbestandTest, ReportingSentTakesTheDayNumberOfTheSameEightCharacters) {
    MaakRegister(3);
    const std::string Bsn = ut::GeldigeBsn(1);
    EXPECT_EQ(U.MeldAangifteVerzonden(Bsn, "05032021 1412"), UitstelStatus::Klaar);
    const std::vector<uint8_t> Na = ut::LeesRecord(Register(), 2);
    std::vector<uint8_t> Verwacht = ut::PeerRecord(1);
    ut::ZetTekstveld(Verwacht, 2327, "05032021");
    // 5 March 2021 counted from 1 January 1600: 400 years (146,097 days), 2000-2020 (21 x 365 + 6 leap days =
    // 7,671) and 31 + 28 + 4 days of 2021: 153,831 = 0x258E7.
    for (int i : {3631, 3632, 3633, 3634}) Verwacht[static_cast<size_t>(i)] = "\xe7\x58\x02\x00"[i - 3631];
    // The lock-and-read sets the record's own position: record 2 is position 1.
    for (int i : {3619, 3620, 3621, 3622}) Verwacht[static_cast<size_t>(i)] = i == 3619 ? 1 : 0;
    EXPECT_TRUE(Na == Verwacht);
    EXPECT_TRUE(ut::LeesRecord(Register(), 1) == ut::PeerRecord(0));
    EXPECT_EQ(Lijst(), std::string(4, '\0'));
}

TEST_F(UitstelbestandTest, ALockedRecordIsNotUpdated) {
    MaakRegister(2);
    ASSERT_EQ(LockRecord(Register(), 2), 0);
    const std::string Voor = bestandBytes(Register());
    EXPECT_EQ(U.MeldVerzendingInUitstelbestand(ut::GeldigeBsn(1), "01042021", 2, 3), UitstelStatus::GeenToegang);
    EXPECT_TRUE(bestandBytes(Register()) == Voor);
    EXPECT_EQ(Lijst(), std::string("\x02\0\0\0", 4));
    EXPECT_FALSE(U.IsOpen());
    // Freed, kind 2 writes the request's date and outcome.
    ASSERT_EQ(UnlockRecord(Register(), 2), 0);
    EXPECT_EQ(U.MeldVerzendingInUitstelbestand(ut::GeldigeBsn(1), "01042021", 2, 3), UitstelStatus::Klaar);
    const auto Na = ut::LeesRecord(Register(), 2);
    EXPECT_EQ(ut::TekstOp(Na, 27542), "01042021");
    EXPECT_EQ(ut::Int32Op(Na, 20946), 3);
    EXPECT_EQ(U.MeldVerzendingInUitstelbestand(ut::GeldigeBsn(1), "02042021", 3, 0), UitstelStatus::Klaar);
    EXPECT_EQ(ut::TekstOp(ut::LeesRecord(Register(), 2), 2309), "02042021");
}

TEST_F(UitstelbestandTest, TheAssessmentGoesIntoTheFirstFreeEntries) {
    std::vector<uint8_t> Rec = ut::PeerRecord(0);
    // Tables A, B and C cleared; entry 0 of A and of C in use.
    std::fill(Rec.begin() + 3938, Rec.begin() + 5387, 0);
    Rec[3938] = 3;
    Rec[4964 + 30] = 1;
    ASSERT_TRUE(ut::SchrijfRegister(Register(), {Rec}));
    TAanslagGegevens G{"Berekende aanslag", "CALC", "e", {1, 2, 3, 4, 5, 6, 7, 8, -9}, "05032021"};
    TAanslagRegel Regel{"Berekende aanslag", "CALC", "e", 100, 200, "05032021"};
    EXPECT_EQ(U.MeldAanslagInUitstelbestand(ut::GeldigeBsn(0), "05032021", G, Regel), UitstelStatus::Klaar);
    const auto Na = ut::LeesRecord(Register(), 1);
    for (int K = 0; K < 7; ++K) EXPECT_EQ(ut::Int32Op(Na, 3938 + 67 + 30 + 4 * K), K + 1);
    EXPECT_EQ(ut::Int32Op(Na, 4541 + 47 + 30), 8);
    EXPECT_EQ(ut::Int32Op(Na, 4541 + 47 + 34), -9);
    EXPECT_EQ(ut::TekstOp(Na, 4964 + 47), "Berekende aanslag");
    EXPECT_EQ(ut::TekstOp(Na, 4964 + 47 + 23), "CALC");
    EXPECT_EQ(ut::TekstOp(Na, 4964 + 47 + 28), "e");
    EXPECT_EQ(ut::Int32Op(Na, 4964 + 47 + 30), 100);
    EXPECT_EQ(ut::Int32Op(Na, 4964 + 47 + 34), 200);
    EXPECT_EQ(ut::TekstOp(Na, 4964 + 47 + 38), "05032021");
    EXPECT_EQ(ut::TekstOp(Na, 2327), "05032021");
    // Entry 0 of each table as it was.
    EXPECT_EQ(Na[3938], 3);
    EXPECT_EQ(ut::Int32Op(Na, 4964 + 30), 1);
}

TEST_F(UitstelbestandTest, FullTablesKeepOnlyTheDates) {
    MaakRegister(1);  // patterned tables: no entry is free
    TAanslagGegevens G{"x", "CALC", "e", {1, 2, 3, 4, 5, 6, 7, 8, 9}, ""};
    EXPECT_EQ(U.MeldAanslagInUitstelbestand(ut::GeldigeBsn(0), "05032021", G, TAanslagRegel{}), UitstelStatus::Klaar);
    std::vector<uint8_t> Verwacht = ut::PeerRecord(0);
    ut::ZetTekstveld(Verwacht, 2327, "05032021");
    for (int i = 0; i < 4; ++i) Verwacht[static_cast<size_t>(3631 + i)] = "\xe7\x58\x02\x00"[i];
    for (int i = 0; i < 4; ++i) Verwacht[static_cast<size_t>(3619 + i)] = 0;
    EXPECT_TRUE(ut::LeesRecord(Register(), 1) == Verwacht);
}

TEST_F(UitstelbestandTest, ARangeErrorReleasesTheRecordAndClosesTheRegister) {
    std::vector<uint8_t> Rec = ut::PeerRecord(0);
    std::fill(Rec.begin() + 3938, Rec.begin() + 5387, 0);
    ASSERT_TRUE(ut::SchrijfRegister(Register(), {Rec}));
    TAanslagGegevens G{"x", "CALC", "e", {1, 2, 3, 4, 5, 6, 7, 8, int64_t{1} << 31}, ""};
    EXPECT_THROW(U.MeldAanslagInUitstelbestand(ut::GeldigeBsn(0), "05032021", G, TAanslagRegel{}), rt::ERangeError);
    EXPECT_FALSE(U.IsOpen());
    EXPECT_EQ(Lijst(), std::string(4, '\0'));
    EXPECT_TRUE(ut::LeesRecord(Register(), 1) == Rec);
}

TEST_F(UitstelbestandTest, BadRegistersGiveAClearStatus) {
    // A partial last record is no record; BSN fields of letters and length bytes of 255 match nothing.
    std::vector<uint8_t> Letters = ut::PeerRecord(0), Lang = ut::PeerRecord(1);
    ut::ZetTekstveld(Letters, ut::BsnOffset, "abcdefghi");
    Lang[ut::BsnOffset] = 255;
    std::vector<uint8_t> Half = ut::PeerRecord(2);
    Half.resize(20000);
    ASSERT_TRUE(ut::SchrijfRegister(Register(), {Letters, Lang, Half}));
    ASSERT_EQ(U.OpenUitstelbestand(0), 0);
    EXPECT_EQ(U.AantalRecords(), 2);
    EXPECT_EQ(U.ZoekRecordOpBSN(ut::GeldigeBsn(2)), 0);
    // The clamped field of record 2 still holds its nine digits.
    EXPECT_EQ(U.ZoekRecordOpBSN(ut::GeldigeBsn(1)), 2);
    U.SluitUitstelbestand(0);
    EXPECT_EQ(U.MeldAangifteVerzonden(ut::GeldigeBsn(2), "05032021"), UitstelStatus::BsnNietGevonden);
    // An append covers the partial record.
    ASSERT_EQ(U.OpenUitstelbestand(1), 0);
    EXPECT_EQ(U.VoegUitstelRecordToe(), 3);
    U.SluitUitstelbestand(1);
    EXPECT_EQ(std::filesystem::file_size(Register()), 3u * UitstelRecordGrootte);
}

}  // namespace
