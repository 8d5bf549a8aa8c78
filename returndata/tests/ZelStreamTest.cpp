/*
 * Checks the file form of a return: that what is written comes back, that the records stand in a
 * fixed order, and that damaged, oversized or unsuitable files are refused with a message. A
 * typical test fills the global tables, writes them to a stream, empties the tables, reads the
 * bytes back and compares snapshots. For damaged input the good bytes are cut or patched at a
 * record found by walking the list. Tables, hooks and message presenter are shared by the whole
 * program, so tests start from BeginLeeg and take away what they registered.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "TestAangifte.h"
#include "foundation/Bestanden.h"
#include "foundation/Hooks.h"
#include "foundation/Meldingen.h"
#include "platform/rt/Files.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/tests/TestFolder.h"
#include "returndata/RecordHulp.h"
#include "returndata/ZelStream.h"

using namespace testaangifte;

namespace {

std::vector<uint8_t> SchrijfVolledig(Momentopname* na = nullptr) {
    TZelStream s;
    EXPECT_TRUE(s.SchrijfStream()) << s.Foutmelding();
    // Taken after the write, because writing itself packs the reals into the person blocks in
    // memory.
    if (na) *na = Neem();
    return s.bytes();
}

bool Lees(std::vector<uint8_t> data, TZelStream& s) {
    // assign replaces the whole content, so one stream can serve for several files in a row.
    s.assign(std::move(data));
    return s.LeesStream();
}

class ZelStreamTest : public ::testing::Test {
protected:
    // Both ends clear: the tables are globals, and a test that stops at an ASSERT skips its own
    // last lines.
    void SetUp() override { BeginLeeg(); }
    void TearDown() override { BeginLeeg(); }
};

TEST_F(ZelStreamTest, RoundTripOfAFullReturnKeepsEveryTable) {
    VulAangifte();
    Momentopname voor;
    const auto data = SchrijfVolledig(&voor);
    const Momentopname geschreven = Neem();

    BeginLeeg();
    // Proves that the memory was emptied; without it the comparison below would also pass for a
    // read that does nothing.
    ASSERT_NE(Neem(), geschreven);
    TZelStream s;
    ASSERT_TRUE(Lees(data, s)) << s.Foutmelding();
    EXPECT_EQ(Neem(), voor);
    // Both persons' lists come back to the last slot.
    EXPECT_TRUE(Percelenlijst[1][49].Gevuld());
    EXPECT_TRUE(Leningenlijst[1][19].Gevuld());
    EXPECT_TRUE(ABlijst[0][19].Gevuld());
    // 1599 cards were filled, so the counter points at 1600, the one position left free.
    EXPECT_EQ(KaartVulteller, 1600);
    EXPECT_EQ(KaartOp(1599).Status, KaartInGebruik);
    EXPECT_EQ(KaartOp(1600).Status, KaartVrij);
    EXPECT_EQ(PersoonsTekst(0, 10001).substr(0, 6), "\xC9\xE9n \x80 ");

    // Writing again gives the same bytes.
    EXPECT_EQ(SchrijfVolledig(), data);
}

TEST_F(ZelStreamTest, PackedRealsSurviveASaveAndReloadAlsoWhenNegative) {
    // Percentages are kept as whole hundredths in an item of the person block: -1.5 becomes -150.
    PercentageReeks[0][0] = -1.5L;
    // One decimal too many: 1234.5 hundredths are stored as 1234, so 12.34 comes back.
    PercentageReeks[1][3] = 12.345L;
    // A computed 0.3 that need not equal the literal; packed as ten-thousandths it must still give
    // exactly 3000.
    Tariefpercentages[0][1] = 0.1L * 3;
    Vijfregels[2].Waarde = -0.07L;
    const auto data = SchrijfVolledig();
    BeginLeeg();
    TZelStream s;
    ASSERT_TRUE(Lees(data, s));
    EXPECT_EQ(PersoonsItem(0, 6636), -150);
    EXPECT_EQ(PercentageReeks[0][0], -1.5L);
    EXPECT_EQ(PercentageReeks[1][3], 12.34L);
    EXPECT_EQ(PersoonsItem(0, 6025), 3000);
    EXPECT_EQ(Vijfregels[2].Waarde, -0.07L);
}

// The record list of the return file, built from the table of records rather than from the writer.
std::vector<Record> VerwachteLijst(int kaarten, int percelen, int leningen, int ab) {
    std::vector<Record> r;
    auto tekst = [&](std::size_t lengte) { r.push_back({1, static_cast<int32_t>(lengte + 1)}); };
    (void)tekst;
    // Texts have a variable size: only their tag is checked (size -2 = any).
    for (int i = 0; i < 6 + 50 + 2 * (200 + 125); ++i) r.push_back({1, -2});
    // 36000 values of 4 bytes; the next table is 8 * 801 * 4 = 25632.
    r.push_back({1034, 144000});
    r.push_back({1032, 25632});
    for (int i = 0; i < 9; ++i) r.push_back({3, 4});
    for (auto [tag, grootte] : std::initializer_list<std::pair<int, int>>{
             {1029, 6400}, {1031, 1344}, {1035, 480}, {1049, 480}, {1051, 480}, {1052, 480},
             {1041, 1380}, {1042, 520}, {1048, 2520}})
        r.push_back({tag, grootte});
    // OndernemingStub writes these two here, and 1024, 1016 and 1018 after the cards.
    r.push_back({1025, 832});
    r.push_back({1027, 205});
    for (int i = 0; i < kaarten; ++i) r.push_back({1043, 311});
    r.push_back({1024, 205});
    r.push_back({1016, 180});
    r.push_back({1018, 144});
    for (int i = 0; i < percelen; ++i) r.push_back({1026, 192});
    for (int i = 0; i < leningen; ++i) r.push_back({1046, 612});
    for (int i = 0; i < ab; ++i) r.push_back({1050, 459});
    r.push_back({1, -2});
    r.push_back({1, -2});
    return r;
}

// Enterprise records as the enterprise unit would write them, to see them at their places.
struct OndernemingStub : TOndernemingenHooks {
    void SchrijfOndernemingen(TVitIOStream& s) override {
        // The callback writes nothing: only tag and size matter to the layout test.
        recordhulp::SchrijfBlok(s, 1025, 832, [](uint8_t*) {});
        recordhulp::SchrijfBlok(s, 1027, 205, [](uint8_t*) {});
    }
    void SchrijfPriveInvesteringen(TVitIOStream& s) override {
        recordhulp::SchrijfBlok(s, 1024, 205, [](uint8_t*) {});
        recordhulp::SchrijfBlok(s, 1016, 180, [](uint8_t*) {});
    }
    void SchrijfOndernemingstotalen(TVitIOStream& s) override {
        recordhulp::SchrijfBlok(s, 1018, 144, [](uint8_t*) {});
    }
};

TEST_F(ZelStreamTest, LayoutFollowsTheRecordListOfTheReturnFile) {
    VulAangifte(25);
    OndernemingStub ondernemingen;
    RegistreerOndernemingenHooks(&ondernemingen);
    const auto data = SchrijfVolledig();
    const auto gelopen = Loop(data);
    const auto verwacht = VerwachteLijst(25, 100, 40, 40);
    ASSERT_EQ(gelopen.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(gelopen[i].tag, verwacht[i].tag) << "record " << i + 1;
        if (verwacht[i].grootte != -2) { EXPECT_EQ(gelopen[i].grootte, verwacht[i].grootte) << "record " << i + 1; }
    }
    // Header string 4 is the partner count; texts are zero-terminated.
    std::size_t pos = 0;
    // Steps over three header strings, each 8 bytes of header and the stored size.
    for (int i = 0; i < 3; ++i) pos += 8 + rt::bytes::getI32(&data[pos + 4]);
    ASSERT_EQ(rt::bytes::getI32(&data[pos + 4]), 2);
    EXPECT_EQ(data[pos + 8], '2');
    EXPECT_EQ(data[pos + 9], 0);
    // The default enterprise reader passes over the enterprise records.
    RegistreerOndernemingenHooks(nullptr);
    TZelStream s;
    EXPECT_TRUE(Lees(data, s)) << s.Foutmelding();
}

TEST_F(ZelStreamTest, SlotListsKeepThePartnersLastParcelWhenTheFilersListIsFull) {
    VulAangifte(3);
    const auto data = SchrijfVolledig();
    // Every slot is written: 2 x 50 parcels, 2 x 20 loans and shares.
    int percelen = 0;
    for (const Record& r : Loop(data)) percelen += r.tag == 1026;
    EXPECT_EQ(percelen, 100);
    const TPerceel laatste = Percelenlijst[1][49];
    BeginLeeg();
    TZelStream s;
    ASSERT_TRUE(Lees(data, s));
    EXPECT_EQ(Percelenlijst[1][49], laatste);
}

TEST_F(ZelStreamTest, ExtraSlotRecordsOfAFullPersonAreIgnoredWithoutTouchingTheOther) {
    TZelStream s;
    // The filer's list is full; one more filer parcel comes before the partner's only parcel.
    VulAangifte(0);
    // Leaves the partner one parcel, so a filer's parcel that spilled over would land on it or
    // beside it.
    for (auto& slot : Percelenlijst[1]) slot.ZetGevuld(false);
    Percelenlijst[1][0].ZetGevuld(true);
    ASSERT_TRUE(s.SchrijfStream());
    std::vector<uint8_t> data = s.bytes();
    // Insert a 51st filer parcel right after the first parcel record.
    const auto lijst = Loop(data);
    std::size_t pos = 0, i = 0;
    while (lijst[i].tag != 1026) pos += 8 + lijst[i++].grootte;
    // 8 bytes of header and 192 of payload, copied whole, so the extra record names the filer as
    // well.
    std::vector<uint8_t> extra(data.begin() + pos, data.begin() + pos + 8 + 192);
    extra[8 + 0] = 0xEE;
    // Goes in front of the others, so the marked parcel takes slot 0, the rest move up by one and
    // the filer's fiftieth original finds no place.
    data.insert(data.begin() + pos, extra.begin(), extra.end());
    BeginLeeg();
    ASSERT_TRUE(Lees(data, s)) << s.Foutmelding();
    EXPECT_EQ(Percelenlijst[0][0].Bytes[0], 0xEE);
    EXPECT_TRUE(Percelenlijst[1][0].Gevuld());
    EXPECT_EQ(Percelenlijst[1][0].Persoon(), 1);
}

TEST_F(ZelStreamTest, AFileWithMoreCardsThanTheTableHoldsIsReportedNotCut) {
    VulAangifte(1599);
    TZelStream s;
    ASSERT_TRUE(s.SchrijfStream());
    std::vector<uint8_t> data = s.bytes();
    const auto lijst = Loop(data);
    std::size_t pos = 0, i = 0;
    while (lijst[i].tag != 1043) pos += 8 + lijst[i++].grootte;
    std::vector<uint8_t> kaart(data.begin() + pos, data.begin() + pos + 8 + 311);
    // Makes 1600 cards where 1599 fit, since the fill counter needs a free position.
    data.insert(data.begin() + pos, kaart.begin(), kaart.end());
    BeginLeeg();
    EXPECT_FALSE(Lees(data, s));
    // rfind with position 0 tests whether the message starts with this text.
    EXPECT_EQ(s.Foutmelding().rfind("Fout bij lezen van stream\r\n", 0), 0u);
    // The cards that did fit are not kept: a refused file leaves an empty table.
    EXPECT_EQ(KaartVulteller, 1);
    EXPECT_EQ(KaartOp(1).Status, KaartVrij);
}

TEST_F(ZelStreamTest, BadFilesGiveTheMessageAndLeaveTheTablesCleared) {
    VulAangifte(40);
    const auto goed = SchrijfVolledig();
    BeginLeeg();
    const Momentopname leeg = Neem();
    const auto lijst = Loop(goed);
    // Sums 8 + size over the records before the wanted one; the sizes come from the unharmed file,
    // so an offset holds for a copy whose length has not changed before that point.
    auto offsetVan = [&](std::size_t record) {
        std::size_t pos = 0;
        for (std::size_t i = 0; i < record; ++i) pos += 8 + lijst[i].grootte;
        return pos;
    };
    struct Geval {
        const char* naam;
        std::vector<uint8_t> data;
        const char* melding;
    };
    std::vector<Geval> gevallen;
    gevallen.push_back({"empty", {}, "Stream bevat geen gegevens"});
    gevallen.push_back({"ends inside the value table", std::vector<uint8_t>(goed.begin(), goed.begin() + offsetVan(706) + 5000),
                        recordhulp::EindeInRecord});
    // With 40 cards record 745 is one of them; the cut leaves its header and 92 bytes of its
    // payload.
    gevallen.push_back({"ends inside a card", std::vector<uint8_t>(goed.begin(), goed.begin() + offsetVan(745) + 100),
                        recordhulp::EindeInRecord});
    // Leaves 4 of the 8 header bytes of the last record. Where no message is given, only the
    // opening line is checked.
    gevallen.push_back({"ends inside a header", std::vector<uint8_t>(goed.begin(), goed.end() - (lijst.back().grootte + 4)), nullptr});
    {
        auto d = goed;
        // A complete, well-formed record of 4 bytes with tag 0x0499, lowest byte first.
        const auto extra = std::vector<uint8_t>{0x99, 0x04, 0, 0, 4, 0, 0, 0, 1, 2, 3, 4};
        d.insert(d.end(), extra.begin(), extra.end());
        gevallen.push_back({"records after the last", d, recordhulp::NaLaatsteRecord});
    }
    {
        auto d = goed;
        rt::bytes::putI32(&d[offsetVan(707) + 4], 25628);  // totals of another size
        gevallen.push_back({"wrong size", d, "Grootte opgeslagen record wijkt af van grootte in te lezen record"});
    }
    {
        auto d = goed;
        rt::bytes::putI32(&d[offsetVan(708)], 1);  // a text where an integer must stand
        gevallen.push_back({"wrong form", d, "Datatype in ReadInteger is geen integer"});
    }
    {
        auto d = goed;
        // So near the largest 32-bit value that adding it to a position in 32 bits would overflow.
        rt::bytes::putI32(&d[offsetVan(3) + 4], 0x7FFFFFF0);  // a text longer than the file
        gevallen.push_back({"huge text", d, nullptr});
    }
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        BeginLeeg();
        VulAangifte(5);  // what a failed read must not leave behind
        TZelStream s;
        EXPECT_FALSE(Lees(g.data, s));
        EXPECT_EQ(s.Foutmelding().rfind("Fout bij lezen van stream\r\n", 0), 0u) << s.Foutmelding();
        if (g.melding) { EXPECT_NE(s.Foutmelding().find(g.melding), std::string::npos) << s.Foutmelding(); }
        // Compares with a snapshot of cleared tables, so a partly read file that leaves a single
        // value behind fails here.
        EXPECT_EQ(Neem(), leeg);
    }
}

// A record of this form: its header and payload.
std::vector<uint8_t> Rec(int32_t tag, int32_t grootte, std::vector<uint8_t> inhoud) {
    // The size goes in as given and is not taken from the content, so a test can make the two
    // disagree.
    std::vector<uint8_t> r(8);
    rt::bytes::putI32(r.data(), tag);
    rt::bytes::putI32(r.data() + 4, grootte);
    r.insert(r.end(), inhoud.begin(), inhoud.end());
    return r;
}

// The written file with record `nummer` (counted from 0) replaced by these bytes.
std::vector<uint8_t> Vervang(const std::vector<uint8_t>& goed, std::size_t nummer, const std::vector<uint8_t>& record) {
    // Needs a file whose records are intact, as their sizes give the position. The result may have
    // another length, so offsets must be worked out afresh after each call.
    const auto lijst = Loop(goed);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < nummer; ++i) pos += 8 + lijst[i].grootte;
    std::vector<uint8_t> d(goed.begin(), goed.begin() + pos);
    d.insert(d.end(), record.begin(), record.end());
    // Skips the old record by its own size, not by that of the new one.
    d.insert(d.end(), goed.begin() + pos + 8 + lijst[nummer].grootte, goed.end());
    return d;
}

TEST_F(ZelStreamTest, DamagedRecordsAreRefusedNeverReadAsSomethingElse) {
    VulAangifte(40);
    const auto goed = SchrijfVolledig();
    BeginLeeg();
    const Momentopname leeg = Neem();
    const auto lijst = Loop(goed);
    const std::size_t laatste = lijst.size() - 1;  // the partner's sending-report path
    std::size_t eersteKaart = 0;
    while (lijst[eersteKaart].tag != 1043) ++eersteKaart;
    std::size_t kaartOffset = 0;
    for (std::size_t i = 0; i < eersteKaart; ++i) kaartOffset += 8 + lijst[i].grootte;
    const char* grootte = "Grootte opgeslagen record wijkt af van grootte in te lezen record";

    struct Geval {
        const char* naam;
        std::vector<uint8_t> data;
        const char* melding;
    };
    std::vector<Geval> gevallen;
    // Records 0-705 are texts, 706 and 707 the value and totals tables, 708-716 the integers.
    gevallen.push_back({"integer of size 0", Vervang(goed, 708, Rec(3, 0, {})), grootte});
    // The first four bytes alone would be a valid 77, so the size must be checked before the value
    // is taken.
    gevallen.push_back({"integer of size 8", Vervang(goed, 708, Rec(3, 8, {77, 0, 0, 0, 0, 0, 0, 0})), grootte});
    gevallen.push_back({"integer of size 2", Vervang(goed, 710, Rec(3, 2, {1, 0})), grootte});
    {
        // Header string 4, the partner count "2": its size made -5, its bytes left where they were.
        auto d = goed;
        std::size_t pos = 0;
        for (std::size_t i = 0; i < 3; ++i) pos += 8 + lijst[i].grootte;
        // Guards the offset: if the header changes, the test stops here and does not damage some
        // other record.
        ASSERT_EQ(d[pos + 8], '2');
        rt::bytes::putI32(&d[pos + 4], -5);
        gevallen.push_back({"text of size -5", d, grootte});
    }
    // An empty text still has its closing zero and so size 1; size 0 is not a text.
    gevallen.push_back({"text of size 0", Vervang(goed, 10, Rec(1, 0, {})), grootte});
    {
        // 261 characters and a zero, one more than the longest path that is taken.
        std::vector<uint8_t> pad(262, 'p');
        pad.back() = 0;
        gevallen.push_back({"text longer than any path", Vervang(goed, laatste, Rec(1, 262, pad)), grootte});
    }
    {
        auto d = goed;
        // One byte short of a header, and all zero, so a reader that looks only for a tag might
        // stop quietly.
        d.insert(d.end(), 7, 0);
        gevallen.push_back({"seven zero bytes after the last record", d, recordhulp::EindeInRecord});
    }
    {
        auto d = goed;
        d.insert(d.end(), {1, 0, 0});
        gevallen.push_back({"three bytes after the last record", d, recordhulp::EindeInRecord});
    }
    gevallen.push_back({"cut inside the header of a card",
                        std::vector<uint8_t>(goed.begin(), goed.begin() + kaartOffset + 4), recordhulp::EindeInRecord});
    gevallen.push_back({"cut inside the header of the last text",
                        std::vector<uint8_t>(goed.begin(), goed.end() - (lijst.back().grootte + 4)), recordhulp::EindeInRecord});
    {
        auto d = goed;
        // The zeros behind the last record would be refused too, but with another message, so this
        // shows that the size is checked first.
        d.resize(recordhulp::MaxBestandsgrootte + 1, 0);
        gevallen.push_back({"larger than 16 MB", d, recordhulp::TeGroot});
    }
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        BeginLeeg();
        VulAangifte(5);  // what a failed read must not leave behind
        TZelStream s;
        EXPECT_FALSE(Lees(g.data, s));
        // The message must match in full, unlike in the previous test, so each case is refused for
        // its own reason.
        EXPECT_EQ(s.Foutmelding(), AnsiString("Fout bij lezen van stream\r\n") + g.melding);
        EXPECT_EQ(PartnerAanwezig, 0);
        EXPECT_EQ(Neem(), leeg);
    }

    // At their limits they are taken: a text field of 50 characters (cut to 40) and a path of 260.
    std::vector<uint8_t> pad(261, 'p');
    pad.back() = 0;
    std::vector<uint8_t> veld(51, 'v');
    veld.back() = 0;
    // Record 56 is the filer's first text, after 6 header texts and 50 general codes, which is
    // item 10001. The inner call replaces the last record and the outer one walks that result
    // again, so its positions are right.
    const auto rand = Vervang(Vervang(goed, laatste, Rec(1, 261, pad)), 56, Rec(1, 51, veld));
    TZelStream s;
    ASSERT_TRUE(Lees(rand, s)) << s.Foutmelding();
    EXPECT_EQ(Verzendverslag[1], AnsiString(260, 'p'));
    EXPECT_EQ(PersoonsTekst(0, 10001), AnsiString(40, 'v'));
    EXPECT_EQ(PartnerAanwezig, 2);
}

TEST_F(ZelStreamTest, AReturnFileLargerThan16MBIsRefusedBeforeItIsRead) {
    const auto map = std::filesystem::temp_directory_path() / ("zelgroot-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const std::string bestand = (map / "Klant.A21a").string();
    VulAangifte(3);
    auto data = SchrijfVolledig();
    data.resize(recordhulp::MaxBestandsgrootte + 1, 0);
    ASSERT_TRUE(rt::files::atomicSave(bestand, std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
    // Fills the memory again, so that the counts below show that a refusal clears it.
    VulAangifte(5);
    TZelStream s;
    EXPECT_FALSE(LeesBestand(s, bestand));
    EXPECT_EQ(s.Foutmelding(), AnsiString("Fout bij lezen van stream\r\n") + recordhulp::TeGroot);
    EXPECT_EQ(s.size(), 0);  // nothing of it was loaded
    EXPECT_EQ(PartnerAanwezig, 0);
    EXPECT_EQ(KaartVulteller, 1);
    // One byte less is read (and then refused for what it holds, not for its size).
    data.resize(recordhulp::MaxBestandsgrootte);
    ASSERT_TRUE(rt::files::atomicSave(bestand, std::string_view(reinterpret_cast<const char*>(data.data()), data.size())));
    EXPECT_FALSE(LeesBestand(s, bestand));
    EXPECT_EQ(s.Foutmelding(), AnsiString("Fout bij lezen van stream\r\n") + recordhulp::NaLaatsteRecord);
    std::filesystem::remove_all(map);
}

TEST_F(ZelStreamTest, OptionalBlocksMayBeMissingAndOldBlocksAreStillTaken) {
    VulAangifte(2);
    const auto goed = SchrijfVolledig();
    const auto lijst = Loop(goed);
    // Rebuild the file record by record: drop 1031, add 1036 after 1035 and 1044 after 1042.
    std::vector<uint8_t> d;
    std::size_t pos = 0;
    for (const Record& r : lijst) {
        const std::size_t lengte = 8 + r.grootte;
        if (r.tag != 1031) d.insert(d.end(), goed.begin() + pos, goed.begin() + pos + lengte);
        auto voegToe = [&](int32_t tag, int32_t grootte, uint8_t vul) {
            // Fills header and payload with one byte value; tag and size then go over the first 8
            // bytes.
            std::vector<uint8_t> rec(8 + grootte, vul);
            rt::bytes::putI32(rec.data(), tag);
            rt::bytes::putI32(rec.data() + 4, grootte);
            d.insert(d.end(), rec.begin(), rec.end());
        };
        if (r.tag == 1035) voegToe(1036, 480, 0x01);
        if (r.tag == 1042) voegToe(1044, 1800, 0x5A);
        pos += lengte;
    }
    BeginLeeg();
    Inhaalruimtetabel[1][2][3] = 42;  // a missing block leaves its table as it was
    TZelStream s;
    ASSERT_TRUE(Lees(d, s)) << s.Foutmelding();
    EXPECT_EQ(Inhaalruimtetabel[1][2][3], 42);
    // Four bytes of 0x01 make one integer; the last cell shows that the block was read to its end.
    EXPECT_EQ(OudeJaartabel[1][9][5], 0x01010101);
    EXPECT_EQ(VervallenTabel[1799], 0x5A);
    EXPECT_EQ(KaartVulteller, 3);
}

TEST_F(ZelStreamTest, HeaderTextsCodesAndSendingReports) {
    struct Geval { const char* partner; Int32 verwacht; };
    // A count that is not a number reads as 0, and so does an empty one; neither makes the file
    // invalid.
    for (const Geval g : {Geval{"2", 2}, Geval{"x", 0}, Geval{"", 0}}) {
        BeginLeeg();
        TZelStream s;
        ASSERT_TRUE(s.SchrijfStream());
        auto data = s.bytes();
        // Replace header string 4.
        std::size_t pos = 0;
        for (int i = 0; i < 3; ++i) pos += 8 + rt::bytes::getI32(&data[pos + 4]);
        const int32_t oud = rt::bytes::getI32(&data[pos + 4]);
        std::vector<uint8_t> rec(8 + std::strlen(g.partner) + 1, 0);
        rt::bytes::putI32(rec.data(), 1);
        rt::bytes::putI32(rec.data() + 4, static_cast<int32_t>(std::strlen(g.partner) + 1));
        std::memcpy(rec.data() + 8, g.partner, std::strlen(g.partner));
        // Erase and insert at the same position: the lengths can differ, so the record cannot
        // simply be overwritten in place.
        data.erase(data.begin() + pos, data.begin() + pos + 8 + oud);
        data.insert(data.begin() + pos, rec.begin(), rec.end());
        ASSERT_TRUE(Lees(data, s)) << s.Foutmelding();
        EXPECT_EQ(PartnerAanwezig, g.verwacht) << g.partner;
    }

    // A text over 40 characters is cut to 40; a code J becomes j.
    BeginLeeg();
    TZelStream s;
    // Writes by hand a bare file that is still taken: the 706 texts and nine integers, without
    // tables, cards or slot lists.
    s.Clear();
    for (int i = 0; i < 6; ++i) s.WriteString("");
    // Cut to one character but not put in lower case, unlike the persons' codes.
    for (int i = 0; i < 50; ++i) s.WriteString(i == 0 ? "JA" : "");
    for (int p = 0; p < 2; ++p) {
        // Index 30 is item 10031, the name the sending-report path is built from; index 0 is a
        // text of 50, over the field's 40.
        for (int i = 0; i < 200; ++i) s.WriteString(i == 30 ? "Verslag" : std::string(i == 0 ? 50 : 0, 'x'));
        for (int i = 0; i < 125; ++i) s.WriteString(i == 0 ? "J" : "");
    }
    for (int i = 0; i < 9; ++i) s.WriteInteger(i);
    ASSERT_TRUE(s.LeesStream()) << s.Foutmelding();
    EXPECT_EQ(PersoonsTekst(0, 10001), std::string(40, 'x'));
    EXPECT_EQ(PersoonsCode(1, 12001), "j");
    EXPECT_EQ(AlgemeneCode(11001), "J");
    // Without the two sending-report texts the paths come from the folder and item 10031.
    EXPECT_EQ(Verzendverslag[0], "Verslag.RTF");
    struct Map : TNotitieHooks {
        rt::AnsiString VerzendverslagMap() override { return "/kantoor/verslagen"; }
    } map;
    RegistreerNotitieHooks(&map);
    // The same stream is read a second time: LeesStream starts at the beginning again.
    ASSERT_TRUE(s.LeesStream());
    EXPECT_EQ(Verzendverslag[0], "/kantoor/verslagen/Verslag.RTF");
    PersoonsTekst(1, 10031).clear();
    // map is a local object; the hooks must let go of it before the test ends.
    RegistreerNotitieHooks(nullptr);
}

TEST_F(ZelStreamTest, PreviousEditionGoesToLastYearsTableAndCopiesTheAddress) {
    VulAangifte(4);
    // Turns on the copying of the filer's address to the partner, which the filled return has off.
    AlgemeneCode(11049) = "j";
    const auto data = SchrijfVolledig();
    // Copies, because BeginLeeg clears the table these come from.
    const std::vector<Int32> waarden(Waardetabel->w.begin(), Waardetabel->w.end());
    const AnsiString straat = PersoonsTekst(0, 10022);

    BeginLeeg();
    TZelStream s;
    // Must be set before the read: it sends the value table to VorigeWaardetabel and leaves this
    // year's table at zero.
    s.VorigeEditie = true;
    ASSERT_TRUE(Lees(data, s)) << s.Foutmelding();
    ASSERT_TRUE(VorigeWaardetabel);
    EXPECT_EQ(std::vector<Int32>(VorigeWaardetabel->w.begin(), VorigeWaardetabel->w.end()), waarden);
    EXPECT_EQ(std::count(Waardetabel->w.begin(), Waardetabel->w.end(), 0), WaardetabelLengte);
    for (int item : {10022, 10023, 10026, 10111, 10119, 10120, 10137})
        EXPECT_EQ(PersoonsTekst(1, item), PersoonsTekst(0, item)) << item;
    // Item 10021 is not among the copied ones and keeps the partner's own text.
    EXPECT_NE(PersoonsTekst(1, 10021), PersoonsTekst(0, 10021));
    EXPECT_EQ(PersoonsTekst(1, 10022), straat);

    // Last year's figures never pass into the next return, nor into another previous-edition read.
    NieuweAangifte();
    EXPECT_EQ(std::count(VorigeWaardetabel->w.begin(), VorigeWaardetabel->w.end(), 0), WaardetabelLengte);
    VorigeWaardetabel->w[5] = 99;
    BeginLeeg();
    // Plants a leftover that only the read itself can clear, as BeginLeeg has already run.
    VorigeWaardetabel->w[5] = 99;
    VulAangifte(0);
    TZelStream zonder;
    ASSERT_TRUE(zonder.SchrijfStream());
    auto bytes = zonder.bytes();
    // Drop the value-table record: the previous edition then has no last-year figures at all.
    const auto lijst = Loop(bytes);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < 706; ++i) pos += 8 + lijst[i].grootte;
    // Removes 8 header bytes and 144000 of payload, so the following records close up.
    bytes.erase(bytes.begin() + pos, bytes.begin() + pos + 8 + 144000);
    TZelStream vorig;
    vorig.VorigeEditie = true;
    ASSERT_TRUE(Lees(bytes, vorig)) << vorig.Foutmelding();
    EXPECT_EQ(VorigeWaardetabel->w[5], 0);
}

TEST_F(ZelStreamTest, AFailingRecordFailsTheWriteAndTheSaveKeepsTheOldFile) {
    const auto map = std::filesystem::temp_directory_path() / ("zelstream-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const std::string bestand = (map / "Klant.A21a").string();
    VulAangifte(3);
    ASSERT_TRUE(SlaAangifteOp(bestand));
    // Stands for the old file: a save with 10 cards would have another size.
    const auto grootte = std::filesystem::file_size(bestand);

    struct Weigert : TOndernemingenHooks {
        // Fails in the middle of the write, after records have already gone into the stream.
        void SchrijfOndernemingen(TVitIOStream&) override { throw rt::EStreamError("schijf vol"); }
    } weigert;
    RegistreerOndernemingenHooks(&weigert);
    TZelStream s;
    EXPECT_FALSE(s.SchrijfStream());
    EXPECT_EQ(s.Foutmelding(), "Fout bij opslag naar Stream\r\nschijf vol");
    VulAangifte(10);
    EXPECT_FALSE(SlaAangifteOp(bestand));
    EXPECT_EQ(std::filesystem::file_size(bestand), grootte);
    RegistreerOndernemingenHooks(nullptr);

    EXPECT_TRUE(LeesAangifte(bestand));
    // The three cards of the first save, not the ten that were in memory.
    EXPECT_EQ(KaartVulteller, 4);

    // This year's return is read by its exact name only: "Klant.a21A" is another file than "Klant.A21a".
    std::filesystem::rename(bestand, map / "Klant.a21A");
    BeginLeeg();
    const Int32 Leeg = KaartVulteller;
    EXPECT_FALSE(LeesAangifte(bestand));
    EXPECT_EQ(KaartVulteller, Leeg);
    // Last year's return, written by other programs, is found under any case of its extension.
    std::filesystem::rename(map / "Klant.a21A", map / "Vorig.a20a");
    BeginLeeg();
    EXPECT_TRUE(LeesAangifte((map / "Vorig.A20A").string(), true));
    ASSERT_TRUE(VorigeWaardetabel);
    std::filesystem::remove_all(map);
}

}  // namespace


namespace {

TEST(ZelStreamVersie, TheProgramVersionGoesIntoThePersonBlocks) {
    BeginLeeg();
    struct Geval { const char* versie; Int32 verwacht; };
    // The four results fit one rule: the digits alone, the first three of them, filled up with
    // zeros on the right, and 0 when there are none. So 21.1.0 gives 2110 and then 211, v2 gives
    // 200, and 2021.3 gives 202.
    for (const Geval g : {Geval{"21.1.0", 211}, Geval{"v2", 200}, Geval{"", 0}, Geval{"2021.3", 202}}) {
        HoofdvensterHooks h;
        h.ProgrammaVersie = [&] { return rt::AnsiString(g.versie); };
        RegistreerHoofdvenster(h);
        // Item 6215 takes the version only where it holds -1; the partner's 17 must survive.
        PersoonsItem(0, 6215) = -1;
        PersoonsItem(1, 6215) = 17;
        ZetProgrammaversie();
        EXPECT_EQ(PersoonsItem(0, 6129), g.verwacht) << g.versie;
        EXPECT_EQ(PersoonsItem(1, 6129), g.verwacht);
        EXPECT_EQ(PersoonsItem(0, 6215), g.verwacht);
        EXPECT_EQ(PersoonsItem(1, 6215), 17);
    }
    // The registered function refers to a loop variable that is gone by now, so it must not stay
    // registered.
    VerwijderHoofdvenster();
    BeginLeeg();
}

TEST(ZelStreamBestand, ASaveThatIsNotDurableIsReportedAsFailed) {
    BeginLeeg();
    const auto map = std::filesystem::temp_directory_path() / ("zelsync-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const std::string bestand = (map / "Klant.A21a").string();
    std::vector<AnsiString> meldingen;
    ZetMeldingPresenter([&](const AnsiString& tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        meldingen.push_back(tekst);
        return mrOk;
    });
    VulAangifte(2);
    // From here the sync of the folder fails with an I/O error, until the fault is put back to 0.
    rt::files::setFolderSyncFaultForTesting(EIO);
    EXPECT_FALSE(SlaAangifteOp(bestand));
    rt::files::setFolderSyncFaultForTesting(0);
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0], "Fout bij het opslaan van " + bestand);
    EXPECT_TRUE(SlaAangifteOp(bestand));
    // The presenter refers to the local list and must not outlive it.
    ZetMeldingPresenter(nullptr);
    std::filesystem::remove_all(map);
    BeginLeeg();
}

// Texts longer than their fields, as an import or a paste can leave them in memory (a country of 300
// characters, a surname of 300 that the partner's full name in the header carries too, a code and a general code
// of more than one character), are written cut as typing cuts them, to the field's first characters: the saved
// return opens again, with the first 40 characters of a text and the first character of a code.
TEST(ZelStreamBestand, TextsLongerThanTheirFieldsAreSavedCutAndTheReturnOpensAgain) {
    BeginLeeg();
    const auto map = std::filesystem::temp_directory_path() / ("zellang-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const std::string bestand = (map / "Klant.A21a").string();
    std::vector<AnsiString> meldingen;
    ZetMeldingPresenter([&](const AnsiString& tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        meldingen.push_back(tekst);
        return mrOk;
    });
    VulAangifte(2);
    // Three different letters show which part is kept: the first 40 characters are only B's.
    const std::string land = std::string(100, 'B') + std::string(100, 'E') + std::string(100, 'L');
    PersoonsTekst(0, 10111) = land;
    PersoonsTekst(1, 10021) = std::string(300, 'x');
    PersoonsCode(0, 12010) = "wpf";
    AlgemeneCode(11036) = "12";
    ASSERT_TRUE(SlaAangifteOp(bestand));
    // Taken after the save, so it holds the long texts: cutting touches what goes into the file,
    // not the memory.
    const Momentopname geschreven = Neem();
    BeginLeeg();
    EXPECT_TRUE(LeesAangifte(bestand));
    EXPECT_EQ(meldingen, std::vector<AnsiString>{});
    EXPECT_EQ(PersoonsTekst(0, 10111), std::string(40, 'B'));
    EXPECT_EQ(PersoonsTekst(1, 10021), std::string(40, 'x'));
    EXPECT_EQ(PersoonsCode(0, 12010), "w");
    EXPECT_EQ(AlgemeneCode(11036), "1");
    // Everything else of the return as it was written.
    PersoonsTekst(0, 10111) = land;
    // Puts the long values back, so that the comparison can cover the whole snapshot.
    PersoonsTekst(1, 10021) = std::string(300, 'x');
    PersoonsCode(0, 12010) = "wpf";
    AlgemeneCode(11036) = "12";
    EXPECT_EQ(Neem(), geschreven);
    ZetMeldingPresenter(nullptr);
    std::filesystem::remove_all(map);
    BeginLeeg();
}

TEST(ZelStreamBestand, AReadOnlyReturnIsNotOverwritten) {
    BeginLeeg();
    const auto map = std::filesystem::temp_directory_path() / ("zelro-" + std::to_string(::getpid()));
    std::filesystem::create_directories(map);
    const std::string bestand = (map / "Klant.A21a").string();
    VulAangifte(2);
    ASSERT_TRUE(SlaAangifteOp(bestand));
    const auto inhoud = rt::files::readFile(bestand);
    ASSERT_TRUE(rt::files::setReadOnly(bestand, true));
    // Nine cards against two, so an overwrite would change the content.
    VulAangifte(9);
    EXPECT_FALSE(SlaAangifteOp(bestand));
    EXPECT_EQ(rt::files::readFile(bestand), inhoud);
    rt::files::setReadOnly(bestand, false);
    std::filesystem::remove_all(map);
    BeginLeeg();
}

}  // namespace

// A return read for opening, converting or series printing is the file that stands under its name: a link (to
// another client's return elsewhere, to a device) is refused with the reason, a pipe too, and nothing is read.
TEST(ZelStreamBestand, AReturnThatIsALinkOrAPipeIsNotRead) {
    BeginLeeg();
    const rt::testing::TempFolder map;
    std::vector<AnsiString> meldingen;
    ZetMeldingPresenter([&](const AnsiString& tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        meldingen.push_back(tekst);
        return mrOk;
    });
    VulAangifte(2);
    ASSERT_TRUE(SlaAangifteOp(map / "Elders.A21a"));
    // The target is a good return, so only the link itself can be the reason for the refusal.
    std::filesystem::create_symlink(map / "Elders.A21a", map / "Koppeling.A21a");
    // A read of this one would never reach an end.
    std::filesystem::create_symlink("/dev/zero", map / "Nullen.A21a");
    // Opening a pipe for reading normally waits for a writer, and none comes here: a reader that
    // opens first would hang the test.
    ASSERT_EQ(::mkfifo((map / "Pijp.A21a").c_str(), 0600), 0);
    struct Geval {
        const char* naam;
        const char* reden;
    } const gevallen[] = {
        {"Koppeling.A21a", BestandIsKoppeling},
        {"Nullen.A21a", BestandIsKoppeling},
        {"Pijp.A21a", BestandIsGeenBestand},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        BeginLeeg();
        meldingen.clear();
        TZelStream s;
        EXPECT_FALSE(LeesBestand(s, map / g.naam));
        EXPECT_EQ(s.Foutmelding(), "Fout bij openen van " + (map / g.naam) + "\r\n" + g.reden);
        EXPECT_EQ(meldingen, std::vector<AnsiString>{s.Foutmelding()});
        EXPECT_EQ(PartnerAanwezig, 0);
    }
    ZetMeldingPresenter(nullptr);
    BeginLeeg();
}
