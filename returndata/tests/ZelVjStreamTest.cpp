/*
 * Checks that next-year data and notes survive being written to a stream of records and read back,
 * and that damaged streams are refused. The usual path is to fill the global data with
 * VulVolgendJaar, serialise it with Schrijf, clear it with Leeg, read the bytes with Lees and
 * compare snapshots from Neem. The data and the note hooks are global state, so the fixture resets
 * them around each test. Several tests alter single bytes or cut the stream at computed offsets,
 * and so depend on the exact record order and sizes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TestAangifte.h"
#include "platform/rt/Bytes.h"
#include "returndata/RecordHulp.h"
#include "returndata/ZelVjStream.h"

using namespace testaangifte;

namespace {

class ZelVjStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        BeginLeeg();
        NotitiesOvernemen = false;
        notities.teksten = {"Aangifte", "0110.00", "Regel \x80 \xE9\xE9n", "\f", "vrije notitie"};
        for (int n = 0; n < 3; ++n) {
            std::array<uint8_t, 776> blok{};
            // The cast keeps the low eight bits: in block 0, i = 86 gives 258, stored as 2. Adding
            // n makes the three blocks differ, so swapped or shifted notes show up in a
            // comparison.
            for (std::size_t i = 0; i < blok.size(); ++i) blok[i] = static_cast<uint8_t>(i * 3 + n);
            notities.paginanotities.push_back(blok);
        }
        RegistreerNotitieHooks(&notities);
    }
    void TearDown() override {
        // The hooks hold a pointer to a member of this fixture, so they must be released before
        // the fixture is destroyed.
        RegistreerNotitieHooks(nullptr);
        NotitiesOvernemen = false;
        BeginLeeg();
    }
    std::vector<uint8_t> Schrijf() {
        TZelVjStream s;
        // EXPECT is needed here because a gtest ASSERT can't be used in a function that returns a
        // value. After a failed write the test goes on with the bytes there are.
        EXPECT_TRUE(s.SchrijfStream()) << s.Foutmelding();
        return s.bytes();
    }
    void Leeg() {
        BeginLeeg();
        RegistreerNotitieHooks(&notities);
    }
    // The stream belongs to the caller, who can set VorigeEditie before the read and ask for
    // Foutmelding after it.
    bool Lees(std::vector<uint8_t> data, TZelVjStream& s) {
        s.assign(std::move(data));
        return s.LeesStream();
    }
    NotitieStub notities;
};

TEST_F(ZelVjStreamTest, RoundTripKeepsAveragingNextYearDataAndNotes) {
    VulVolgendJaar();
    const auto data = Schrijf();
    const Momentopname voor = Neem();
    Leeg();
    // Without a real difference after clearing, the comparison below would pass even if reading
    // did nothing.
    ASSERT_NE(Neem(), voor);
    TZelVjStream s;
    ASSERT_TRUE(Lees(data, s)) << s.Foutmelding();
    EXPECT_EQ(Neem(), voor);
    EXPECT_EQ(notities.gelezenTeksten, notities.teksten);
    EXPECT_EQ(notities.gelezenNotities, notities.paginanotities);
    EXPECT_EQ(MiddelingsJaarkeuze[1][1], "j");
    EXPECT_EQ(notities.gewist, 0);
}

TEST_F(ZelVjStreamTest, LayoutFollowsTheRecordListOfTheNextYearFile) {
    VulVolgendJaar();
    const auto lijst = Loop(Schrijf());
    std::vector<Record> verwacht = {{1047, 1600}, {1012, 256}, {1013, 96}, {1014, 28}, {1015, 246}};
    // A text record is one byte longer than its text, so "Aangifte" with 8 characters gives size
    // 9.
    for (const auto& t : notities.teksten) verwacht.push_back({1, static_cast<int32_t>(t.size() + 1)});
    for (int j = 0; j < 7; ++j) verwacht.push_back({1017, 240});
    for (int n = 0; n < 3; ++n) verwacht.push_back({112, 776});
    EXPECT_EQ(lijst, verwacht);
    // Each year record carries its year in element 0 of both persons.
    const auto data = Schrijf();
    std::size_t pos = 0;
    // Skips the five data blocks and the note texts, counting 8 header bytes per record: 2266 + 85
    // puts the first year record at 2351.
    for (std::size_t i = 0; i < 5 + notities.teksten.size(); ++i) pos += 8 + lijst[i].grootte;
    for (int j = 2015; j <= 2021; ++j, pos += 248) {
        EXPECT_EQ(rt::bytes::getI32(&data[pos + 8]), j);
        // A person takes 30 four-byte elements, so the second one starts 120 bytes into the
        // 240-byte record.
        EXPECT_EQ(rt::bytes::getI32(&data[pos + 8 + 120]), j);
    }
}

TEST_F(ZelVjStreamTest, OtherYearsAreIgnoredAndTheSingleMarriedCodeIsEmptied) {
    VulVolgendJaar();
    IndDatums[3] = "s";
    auto data = Schrijf();
    const auto lijst = Loop(data);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 5 + notities.teksten.size(); ++i) pos += 8 + lijst[i].grootte;
    // The 2015 record becomes a 2014 record.
    rt::bytes::putI32(&data[pos + 8], 2014);
    const auto jaar2015 = Middelingsjaren[0];
    Leeg();
    // Set after clearing, this value survives only if the read skips the 2014 record and also
    // leaves existing year data alone.
    MiddelingsElement(2015, 0, 5) = 4242;
    TZelVjStream s;
    ASSERT_TRUE(Lees(data, s)) << s.Foutmelding();
    EXPECT_EQ(IndDatums[3], "");
    EXPECT_EQ(MiddelingsElement(2015, 0, 5), 4242);
    EXPECT_NE(Middelingsjaren[0], jaar2015);
    // The last element of the second person in the next record shows that reading carries on after
    // the ignored one.
    EXPECT_EQ(MiddelingsElement(2016, 1, 29), 1);
}

TEST_F(ZelVjStreamTest, LastYearsFileTakesOrDropsTheNotes) {
    VulVolgendJaar();
    const auto data = Schrijf();
    TZelVjStream s;
    s.VorigeEditie = true;
    ASSERT_TRUE(Lees(data, s));
    EXPECT_EQ(notities.gewist, 1);
    EXPECT_EQ(notities.waarschuwingenGeleegd, 1);
    EXPECT_EQ(notities.geconverteerd, 0);

    NotitiesOvernemen = true;
    ASSERT_TRUE(Lees(data, s));
    EXPECT_EQ(notities.geconverteerd, 1);
    // The counters run on over both reads, so a count still at 1 means the second read wiped
    // nothing.
    EXPECT_EQ(notities.gewist, 1);
    EXPECT_FALSE(notities.bezig);
}

TEST_F(ZelVjStreamTest, BadFilesGiveTheMessageAndLeaveTheDataCleared) {
    VulVolgendJaar();
    const auto goed = Schrijf();
    Leeg();
    const Momentopname leeg = Neem();
    struct Geval { const char* naam; std::vector<uint8_t> data; };
    std::vector<Geval> gevallen = {
        {"empty", {}},
        {"ends in a year record", std::vector<uint8_t>(goed.begin(), goed.begin() + 2400)},
        {"ends in a note", std::vector<uint8_t>(goed.end() - 10, goed.end())},
    };
    {
        auto d = goed;
        // Bytes 4 to 7 hold the size of the first record, which is 1600 when intact.
        rt::bytes::putI32(&d[4], 1596);
        gevallen.push_back({"wrong size", d});
    }
    {
        auto d = goed;
        // A well-formed empty text, type 1 and size 1, so only its place after the page notes is
        // wrong.
        d.insert(d.end(), {1, 0, 0, 0, 1, 0, 0, 0, 0});
        gevallen.push_back({"text after the notes", d});
    }
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Filled again for every case, so that the empty snapshot must come from the failed read
        // itself.
        VulVolgendJaar();
        TZelVjStream s;
        EXPECT_FALSE(Lees(g.data, s));
        EXPECT_EQ(s.Foutmelding().rfind("Fout bij lezen van stream\r\n", 0), 0u);
        EXPECT_EQ(Neem(), leeg);
    }
}

TEST_F(ZelVjStreamTest, DamagedRecordsAreRefusedWithTheirOwnMessage) {
    VulVolgendJaar();
    const auto goed = Schrijf();
    // The first note text follows the five blocks of the next-year data.
    std::size_t notitie = 0;
    // Hops from header to header using the size stored at offset 4, ending at 2266.
    for (int i = 0; i < 5; ++i) notitie += 8 + static_cast<std::size_t>(rt::bytes::getI32(&goed[notitie + 4]));
    ASSERT_EQ(rt::bytes::getI32(&goed[notitie]), 1);
    Leeg();
    const Momentopname leeg = Neem();
    struct Geval {
        const char* naam;
        std::vector<uint8_t> data;
        const char* melding;
    };
    std::vector<Geval> gevallen;
    {
        auto d = goed;
        d.insert(d.end(), {0x11, 0x04});
        gevallen.push_back({"two bytes after the last record", d, recordhulp::EindeInRecord});
    }
    {
        // A note text of size 0 before the others: passed over today as if it were an empty text.
        auto d = goed;
        // Only a header, with type 1 and size 0. An empty text would have size 1.
        const std::vector<uint8_t> leegRecord = {1, 0, 0, 0, 0, 0, 0, 0};
        d.insert(d.begin() + static_cast<long>(notitie), leegRecord.begin(), leegRecord.end());
        gevallen.push_back({"a note text of size 0", d, "Grootte opgeslagen record wijkt af van grootte in te lezen record"});
    }
    for (bool standaard : {false, true}) {
        // Through the main window's notes and through the default readers that pass over them.
        RegistreerNotitieHooks(standaard ? nullptr : &notities);
        for (const Geval& g : gevallen) {
            SCOPED_TRACE(std::string(g.naam) + (standaard ? " (default readers)" : ""));
            VulVolgendJaar();
            TZelVjStream s;
            EXPECT_FALSE(Lees(g.data, s));
            EXPECT_EQ(s.Foutmelding(), AnsiString("Fout bij lezen van stream\r\n") + g.melding);
            EXPECT_EQ(Neem(), leeg);
        }
    }
}

TEST_F(ZelVjStreamTest, TheFileIsSavedWholeAndFoundUnderAnyCase) {
    // The process id keeps test runs at the same time out of each other's directory.
    const auto map = std::filesystem::temp_directory_path() / ("zelvj-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    VulVolgendJaar();
    const Momentopname voor = Neem();
    ASSERT_TRUE(SchrijfMiddelingsbestand((map / "Klant.A20V").string()));
    Leeg();
    // Saved as .A20V but opened as .a20v, so on a case-sensitive file system the lookup itself has
    // to ignore case.
    ASSERT_TRUE(LeesMiddelingsbestand((map / "Klant.a20v").string()));
    EXPECT_EQ(Neem(), voor);
    std::filesystem::remove_all(map);
}

}  // namespace
