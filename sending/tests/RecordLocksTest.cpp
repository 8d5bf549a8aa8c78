#include "sending/RecordLocks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/rt/SharedFile.h"
#include "platform/rt/WinError.h"
#include "platform/rt/tests/TestFolder.h"

namespace {

using rt::files::SharedFile;

// The list as hex, four bytes an entry, little-endian: 7 is "07000000".
std::string lijstHex(const std::string& Pad) {
    std::ifstream In(Pad, std::ios::binary);
    const std::string Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    static const char* Cijfers = "0123456789abcdef";
    std::string Hex;
    for (size_t i = 0; i < Bytes.size(); ++i) {
        if (i > 0 && i % 4 == 0) Hex += ' ';
        Hex += Cijfers[static_cast<uint8_t>(Bytes[i]) >> 4];
        Hex += Cijfers[static_cast<uint8_t>(Bytes[i]) & 15];
    }
    return Hex;
}

std::string lijstBytes(std::initializer_list<Int32> Regels) {
    std::string Bytes;
    for (Int32 R : Regels)
        for (int i = 0; i < 4; ++i) Bytes += static_cast<char>(static_cast<uint32_t>(R) >> (8 * i));
    return Bytes;
}

class RecordLocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZetLockWachtVoorTest([this](Int32 Ms) { Wachten.push_back(Ms); });
    }
    void TearDown() override { ZetLockWachtVoorTest(nullptr); }
    // The register itself need not exist: only its companions are touched.
    std::string Register() const { return Map / "UitSchat.20"; }
    void ZetLijst(const std::string& Bytes) { Map.write("UitSchat.20#", Bytes); }
    std::string Lijst() const { return lijstHex(Map / "UitSchat.20#"); }

    rt::testing::TempFolder Map;
    std::vector<Int32> Wachten;
};

enum class LockOp { LockRecord, UnlockRecord, LockBestand, UnlockBestand };

struct LockGeval {
    const char* naam;
    bool metLijst;  // false: no list file at all
    std::string voor;
    LockOp op;
    Int32 record;
    uint16_t resultaat;
    const char* na;  // hex
};

TEST_F(RecordLocksTest, ScansOfTheListAsTheTableSays) {
    const LockGeval Gevallen[] = {
        {"missing list is made", false, "", LockOp::LockRecord, 7, 0, "07000000"},
        {"first free slot reused", true, lijstBytes({0, 7, 0}), LockOp::LockRecord, 9, 0, "09000000 07000000 00000000"},
        {"taken number refused", true, lijstBytes({0, 7, 0}), LockOp::LockRecord, 7, 5, "00000000 07000000 00000000"},
        {"appended without a free slot", true, lijstBytes({3}), LockOp::LockRecord, 4, 0, "03000000 04000000"},
        {"every occurrence freed", true, lijstBytes({7, 7}), LockOp::UnlockRecord, 7, 0, "00000000 00000000"},
        {"unlock of an absent number", true, lijstBytes({3}), LockOp::UnlockRecord, 9, 0, "03000000"},
        {"whole file over free slots", true, lijstBytes({0, 0}), LockOp::LockBestand, 0, 0, "ffffffff"},
        {"whole file refused beside a record", true, lijstBytes({0, 3}), LockOp::LockBestand, 0, 5, "00000000 03000000"},
        {"whole file keeps out records", true, lijstBytes({-1}), LockOp::LockRecord, 12, 5, "ffffffff"},
        {"whole-file unlock empties", true, lijstBytes({0, -1}), LockOp::UnlockBestand, 0, 0, ""},
        {"whole-file unlock leaves records", true, lijstBytes({3}), LockOp::UnlockBestand, 0, 0, "03000000"},
        // Bad lists: a stray fifth byte is no entry and the append covers it; odd values conflict with nothing.
        {"stray byte", true, lijstBytes({7}) + "\x55", LockOp::LockRecord, 9, 0, "07000000 09000000"},
        {"negative and huge entries", true, lijstBytes({-7, 1000000000}), LockOp::LockRecord, 3, 0,
         "f9ffffff 00ca9a3b 03000000"},
        {"odd entries still block the whole file", true, lijstBytes({-7}), LockOp::LockBestand, 0, 5, "f9ffffff"},
    };
    for (const LockGeval& G : Gevallen) {
        std::filesystem::remove(Map / "UitSchat.20#");
        if (G.metLijst) ZetLijst(G.voor);
        uint16_t R = 0;
        switch (G.op) {
            case LockOp::LockRecord: R = LockRecord(Register(), G.record); break;
            case LockOp::UnlockRecord: R = UnlockRecord(Register(), G.record); break;
            case LockOp::LockBestand: R = LockBestand(Register()); break;
            case LockOp::UnlockBestand: R = UnlockBestand(Register()); break;
        }
        EXPECT_EQ(R, G.resultaat) << G.naam;
        EXPECT_EQ(Lijst(), G.na) << G.naam;
    }
    // The guard was made once and is left empty.
    EXPECT_TRUE(std::filesystem::exists(Map / "UitSchat.20!"));
    EXPECT_EQ(std::filesystem::file_size(Map / "UitSchat.20!"), 0u);
    EXPECT_TRUE(Wachten.empty());
}

TEST_F(RecordLocksTest, AGuardHeldElsewhereBacksOffTenTimesThenRefuses) {
    const std::string Guard = Map.write("UitSchat.20!", "");
    ZetLijst("");
    SharedFile Ander;  // another program's open of the guard, exclusively locked
    ASSERT_TRUE(Ander.open(Guard, SharedFile::Access::Read));
    ASSERT_TRUE(Ander.tryLock(SharedFile::LockKind::Exclusive));

    EXPECT_EQ(LockRecord(Register(), 4), 5);
    // Ten refusals, each followed by a wait of the attempt number times 0..499 ms: the first costs nothing.
    ASSERT_EQ(Wachten.size(), 10u);
    for (size_t i = 0; i < Wachten.size(); ++i) {
        EXPECT_GE(Wachten[i], 0);
        EXPECT_LE(Wachten[i], static_cast<Int32>(i) * 499) << i;
    }
    EXPECT_EQ(Wachten[0], 0);
    EXPECT_EQ(Lijst(), "");  // nothing written

    // Given up, the guard lets the next lock through at once.
    Wachten.clear();
    ASSERT_TRUE(Ander.close());
    EXPECT_EQ(LockRecord(Register(), 4), 0);
    EXPECT_TRUE(Wachten.empty());
    EXPECT_EQ(Lijst(), "04000000");
}

TEST_F(RecordLocksTest, AMissingFolderEndsTheGuardLoopAtOnce) {
    const std::string Weg = Map / "verdwenen/UitSchat.20";
    EXPECT_EQ(LockRecord(Weg, 1), rt::winerr::kPathNotFound);
    EXPECT_EQ(UnlockBestand(Weg), rt::winerr::kPathNotFound);
    EXPECT_TRUE(Wachten.empty());
}

TEST_F(RecordLocksTest, AGuardThatIsAFolderIsABusyGuard) {
    std::filesystem::create_directory(Map / "UitSchat.20!");
    EXPECT_EQ(LockRecord(Register(), 1), rt::winerr::kAccessDenied);
    EXPECT_EQ(Wachten.size(), 10u);
    EXPECT_FALSE(std::filesystem::exists(Map / "UitSchat.20#"));
}

TEST_F(RecordLocksTest, AListThatIsAFolderGivesItsOpenError) {
    std::filesystem::create_directory(Map / "UitSchat.20#");
    EXPECT_EQ(LockRecord(Register(), 1), rt::winerr::kAccessDenied);
    EXPECT_EQ(LockBestand(Register()), rt::winerr::kAccessDenied);
    EXPECT_TRUE(Wachten.empty());  // the guard was free
}

}  // namespace
