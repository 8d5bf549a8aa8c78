/*
 * Tests a stream of records, each a header of tag and size followed by its payload, by writing
 * documents and reading them back and by feeding it damaged bytes. BeginRead makes the first
 * header current; each read takes the current payload and moves to the next header. Document shows
 * the normal use of the stream, Raw builds bytes whose headers need not match their payloads, and
 * the Stream fixture counts the messages reported. Damage mostly shows as a false result, while a
 * record of the wrong kind or size raises EStreamError.
 */
#include "foundation/VitIOStream.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "foundation/Meldingen.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"

namespace {

// A document of a text, an integer, an optional block of 6 bytes (tag 1000) and repeated blocks of 2
// bytes (tag 1001), as the data files are built.
struct Document : TVitIOStream {
    AnsiString naam;
    Int32 getal = 0;
    bool heeftBlok = false;
    std::array<uint8_t, 6> blok{};
    std::vector<std::array<uint8_t, 2>> kaarten;

    // Clear has to come first, since writing appends to what is there. The order of the records is
    // the format: LeesStream asks for them in the same order.
    bool SchrijfStream() override {
        Clear();
        WriteString(naam);
        WriteInteger(getal);
        if (heeftBlok) WriteRecord(blok, 1000);
        for (const auto& k : kaarten) WriteRecord(k, 1001);
        return true;
    }
    bool LeesStream() override {
        BeginRead();
        ReadString(naam);
        ReadInteger(getal);
        // IsRecord leaves the current record alone when the tag differs, so an absent block costs
        // nothing and the same record is then tested as a card.
        heeftBlok = IsRecord(6, 1000) && ReadRecord(blok);
        kaarten.clear();
        // The number of cards is not stored; the loop stops at the first record with another tag
        // or at the end of the data.
        while (IsRecord(2, 1001)) {
            std::array<uint8_t, 2> k{};
            ReadRecord(k);
            kaarten.push_back(k);
        }
        return true;
    }
};

// Raw bytes built record by record, to feed the reader damaged data.
struct Raw {
    std::vector<uint8_t> b;
    // The size is written as given, with no check against the bytes added later. That is how a
    // test claims too much, too little or a negative size.
    Raw& header(Int32 tag, Int32 size) {
        uint8_t h[8];
        rt::bytes::putI32(h, tag);
        rt::bytes::putI32(h + 4, size);
        b.insert(b.end(), h, h + 8);
        return *this;
    }
    Raw& bytes(std::initializer_list<uint8_t> p) {
        b.insert(b.end(), p);
        return *this;
    }
};

// Messages that the stream reports go to the presenter; count them.
struct Stream : ::testing::Test {
    int meldingen = 0;
    Document doc;
    void SetUp() override {
        ZetMeldingPresenter([this](const AnsiString&, TMsgDlgType, TMsgDlgButtons, Int32) {
            ++meldingen;
            return mrOk;
        });
    }
    // The presenter captures the fixture and must be gone before the fixture is.
    void TearDown() override { ZetMeldingPresenter(nullptr); }
};

TEST_F(Stream, RoundTrip) {
    doc.naam = "Jansen \xe9";
    doc.getal = -123456;
    doc.heeftBlok = true;
    doc.blok = {1, 2, 3, 4, 5, 6};
    doc.kaarten = {{7, 8}, {9, 10}, {11, 12}};
    ASSERT_TRUE(doc.SchrijfStream());
    // Each record costs 8 bytes of header. The text has 8 characters and a closing zero, so the
    // total is 17 + 12 + 14 + 30 = 73.
    EXPECT_EQ(doc.size(), 8 + 9 + 8 + 4 + 8 + 6 + 3 * (8 + 2));

    Document back;
    back.assign(doc.bytes());
    back.LeesStream();
    EXPECT_EQ(back.naam, doc.naam);
    EXPECT_EQ(back.getal, doc.getal);
    EXPECT_TRUE(back.heeftBlok);
    EXPECT_EQ(back.blok, doc.blok);
    EXPECT_EQ(back.kaarten, doc.kaarten);
    EXPECT_TRUE(back.Einde());
    EXPECT_EQ(back.HuidigeTag(), 0);
    EXPECT_EQ(meldingen, 0);
}

TEST_F(Stream, AbsentOptionalItemsCostNothing) {
    doc.naam = "a";
    doc.SchrijfStream();
    Document back;
    back.assign(doc.bytes());
    // Set to true beforehand, so that the false below must come from reading.
    back.heeftBlok = true;
    back.LeesStream();
    EXPECT_FALSE(back.heeftBlok);
    EXPECT_TRUE(back.kaarten.empty());
}

TEST_F(Stream, EmptyTextIsOneZeroByte) {
    doc.Clear();
    doc.WriteString("");
    EXPECT_EQ(doc.bytes(), (Raw().header(1, 1).bytes({0}).b));
    doc.BeginRead();
    AnsiString s = "x";
    EXPECT_TRUE(doc.ReadString(s));
    EXPECT_EQ(s, "");
}

// A text record without even its zero byte gives false, but the text is emptied and the stream
// moves on, so the integer behind it is still readable.
TEST_F(Stream, TextRecordOfSizeZeroGivesFalseAndMovesOn) {
    doc.assign(Raw().header(1, 0).header(3, 4).bytes({5, 0, 0, 0}).b);
    doc.BeginRead();
    AnsiString s = "x";
    EXPECT_FALSE(doc.ReadString(s));
    EXPECT_EQ(s, "");
    Int32 i = 0;
    EXPECT_TRUE(doc.ReadInteger(i));
    EXPECT_EQ(i, 5);
}

// Asking for an unknown record gives false, while reading it as a text or integer raises. The
// stream does not skip tag 77 to reach the text behind it, so a caller has to deal with unknown
// records itself.
TEST_F(Stream, UnknownRecordStaysCurrent) {
    doc.assign(Raw().header(77, 1).bytes({0}).header(1, 2).bytes({'a', 0}).b);
    doc.BeginRead();
    EXPECT_FALSE(doc.IsRecord(2, 1));
    EXPECT_FALSE(doc.IsRecord(6, 1000));
    AnsiString s;
    Int32 i = 0;
    EXPECT_THROW(doc.ReadString(s), rt::EStreamError);
    EXPECT_THROW(doc.ReadInteger(i), rt::EStreamError);
}

// Another tag means the item is absent, but the right tag with another size means the data do not
// fit the record, and that raises instead of giving false.
TEST_F(Stream, WrongSizeRaisesEvenWhenALaterRecordWouldMatch) {
    doc.assign(Raw().header(1000, 5).bytes({1, 2, 3, 4, 5}).header(1000, 6).bytes({1, 2, 3, 4, 5, 6}).b);
    doc.BeginRead();
    try {
        doc.IsRecord(6, 1000);
        FAIL();
    } catch (const rt::EStreamError& e) {
        EXPECT_EQ(e.message(), "Grootte opgeslagen record wijkt af van grootte in te lezen record");
    }
    EXPECT_EQ(doc.HuidigeGrootte(), 5);  // nothing of it was read
}

TEST_F(Stream, ShortTexts) {
    doc.Clear();
    doc.WriteString(AnsiString(50, 'x'));
    doc.WriteString("q");
    doc.WriteString("pq");
    doc.BeginRead();
    AnsiString s;
    EXPECT_TRUE(doc.ReadString40(s));
    // What does not fit is dropped and the whole record is still consumed: the next read finds
    // "q", not the ten characters left over.
    EXPECT_EQ(s, AnsiString(40, 'x'));
    EXPECT_TRUE(doc.ReadString1(s));
    EXPECT_EQ(s, "q");
    EXPECT_TRUE(doc.ReadString1(s));
    EXPECT_EQ(s, "p");
}

TEST_F(Stream, DataEndingInsideAHeader) {
    // Four bytes of a header: the tag stays current with size 0.
    doc.assign(Raw().header(3, 4).bytes({1, 0, 0, 0}).bytes({0xE8, 0x03, 0, 0}).b);
    doc.BeginRead();
    Int32 i = 0;
    EXPECT_TRUE(doc.ReadInteger(i));
    EXPECT_TRUE(doc.Einde());
    EXPECT_EQ(doc.HuidigeTag(), 1000);
    EXPECT_EQ(doc.HuidigeGrootte(), 0);
    // Raises because tag 1000 is current with size 0 instead of 6. Reaching the end does not clear
    // the tag, so Einde and HuidigeTag have to be read together.
    EXPECT_THROW(doc.IsRecord(6, 1000), rt::EStreamError);
    EXPECT_FALSE(doc.IsRecord(4, 3));

    // Two bytes of a tag.
    doc.assign(Raw().bytes({0xE8, 0x03}).b);
    doc.BeginRead();
    EXPECT_TRUE(doc.Einde());
    // The missing upper bytes of the tag count as zero: 0xE8 + 3 * 256 = 1000.
    EXPECT_EQ(doc.HuidigeTag(), 1000);

    // Empty data.
    doc.assign({});
    doc.BeginRead();
    EXPECT_TRUE(doc.Einde());
    EXPECT_EQ(doc.HuidigeTag(), 0);
    EXPECT_EQ(doc.HuidigeGrootte(), 0);
    AnsiString s;
    EXPECT_THROW(doc.ReadString(s), rt::EStreamError);
    EXPECT_EQ(meldingen, 0);
}

// Einde is true in all four cases, and seven zero bytes even leave the same tag 0 as a clean end.
// KopAfgebroken is what tells truncated data from complete data.
TEST_F(Stream, AHeaderCutShortIsRememberedApartFromACleanEnd) {
    struct Geval {
        const char* naam;
        std::vector<uint8_t> staart;
        bool afgebroken;
    };
    const std::vector<Geval> gevallen = {
        {"clean end", {}, false},
        {"seven zero bytes", {0, 0, 0, 0, 0, 0, 0}, true},
        {"one byte", {9}, true},
        {"a tag without its size", {0xE8, 0x03, 0, 0}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Raw r;
        r.header(3, 4).bytes({1, 0, 0, 0});
        r.b.insert(r.b.end(), g.staart.begin(), g.staart.end());
        doc.assign(r.b);
        doc.BeginRead();
        // The same doc serves all cases, so this also checks that nothing lingers from the one
        // before.
        EXPECT_FALSE(doc.KopAfgebroken());
        Int32 i = 0;
        EXPECT_TRUE(doc.ReadInteger(i));
        EXPECT_TRUE(doc.Einde());
        EXPECT_EQ(doc.KopAfgebroken(), g.afgebroken);
        // Read again from the start, or cleared: forgotten.
        doc.BeginRead();
        EXPECT_FALSE(doc.KopAfgebroken());
    }
    doc.assign(Raw().bytes({1, 2, 3}).b);
    doc.BeginRead();
    EXPECT_TRUE(doc.KopAfgebroken());
    doc.Clear();
    EXPECT_FALSE(doc.KopAfgebroken());
}

TEST_F(Stream, BytesAreMovedInNotCopied) {
    std::vector<uint8_t> bytes = Raw().header(3, 4).bytes({7, 0, 0, 0}).b;
    const uint8_t* plek = bytes.data();
    doc.assign(std::move(bytes));
    // The same address proves that the buffer was taken over. The local vector is moved from and
    // must not be relied on afterwards.
    EXPECT_EQ(doc.data(), plek);
    doc.BeginRead();
    Int32 i = 0;
    EXPECT_TRUE(doc.ReadInteger(i));
    EXPECT_EQ(i, 7);
}

TEST_F(Stream, RecordsWrittenAndReadWhereTheyLie) {
    doc.Clear();
    uint8_t* p = doc.WriteRecordSpace(6, 1000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::vector<uint8_t>(p, p + 6), std::vector<uint8_t>(6, 0));
    // Filled in before the next write, because appending may move the buffer and leave the pointer
    // dangling. The space starts as zeros, so bytes not set stay 0.
    p[0] = 1;
    p[5] = 6;
    doc.WriteInteger(7);
    EXPECT_EQ(doc.bytes(), (Raw().header(1000, 6).bytes({1, 0, 0, 0, 0, 6}).header(3, 4).bytes({7, 0, 0, 0}).b));
    EXPECT_EQ(doc.WriteRecordSpace(-1, 1000), nullptr);

    doc.BeginRead();
    ASSERT_TRUE(doc.IsRecord(6, 1000));
    // Peeking leaves the record current; SkipRecord is needed to reach the integer behind it.
    const uint8_t* q = doc.PeekPayload();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q[5], 6);
    EXPECT_TRUE(doc.SkipRecord());
    Int32 i = 0;
    EXPECT_TRUE(doc.ReadInteger(i));
    EXPECT_EQ(i, 7);

    // A payload cut short is not offered; skipping it ends the data.
    doc.assign(Raw().header(1000, 6).bytes({1, 2}).b);
    doc.BeginRead();
    EXPECT_EQ(doc.PeekPayload(), nullptr);
    EXPECT_FALSE(doc.SkipRecord());
    EXPECT_TRUE(doc.Einde());
    EXPECT_EQ(meldingen, 0);
}

TEST_F(Stream, HeaderClaimingMoreThanRemains) {
    // A text that claims 2 GB: nothing is allocated beyond the three bytes there are.
    doc.assign(Raw().header(1, 0x7FFFFFFF).bytes({'a', 'b', 'c'}).b);
    doc.BeginRead();
    AnsiString s = "x";
    EXPECT_FALSE(doc.ReadString(s));
    EXPECT_EQ(s, "");
    EXPECT_TRUE(doc.Einde());
    EXPECT_EQ(doc.HuidigeTag(), 0);
    EXPECT_FALSE(doc.IsRecord(2, 1));

    // A block that claims more than remains.
    doc.assign(Raw().header(1000, 6).bytes({1, 2}).b);
    doc.BeginRead();
    std::array<uint8_t, 6> blok{};
    ASSERT_TRUE(doc.IsRecord(6, 1000));
    // The two bytes present are copied even though the result is false, so after a failure the
    // block can be partly filled.
    EXPECT_FALSE(doc.ReadRecord(blok));
    EXPECT_EQ(blok[0], 1);
    EXPECT_EQ(blok[2], 0);
    EXPECT_TRUE(doc.Einde());

    // A negative size reads nothing and moves on to the next header.
    doc.assign(Raw().header(1000, -8).header(3, 4).bytes({9, 0, 0, 0}).b);
    doc.BeginRead();
    // Moving on by the size itself would go from offset 8 back to 0, to the same header again
    // without end. The reader continues right after the header instead.
    EXPECT_FALSE(doc.ReadRecord(blok));
    Int32 i = 0;
    EXPECT_TRUE(doc.ReadInteger(i));
    EXPECT_EQ(i, 9);
    EXPECT_EQ(meldingen, 0);
}

TEST_F(Stream, BufferTooSmallIsReportedNotOverrun) {
    doc.assign(Raw().header(1000, 6).bytes({1, 2, 3, 4, 5, 6}).b);
    doc.BeginRead();
    std::array<uint8_t, 2> klein{};
    // Six bytes do not fit in two: nothing is copied, and the failure is reported as a message,
    // unlike the truncated data above.
    EXPECT_FALSE(doc.ReadRecord(klein));
    EXPECT_EQ(klein[0], 0);
    EXPECT_EQ(meldingen, 1);
}

TEST_F(Stream, TextWithoutZeroAndIntegerOfOtherSize) {
    doc.assign(Raw().header(1, 3).bytes({'a', 'b', 'c'}).header(3, 6).bytes({7, 0, 0, 0, 0xFF, 0xFF}).header(3, 2).bytes({1, 1}).b);
    doc.BeginRead();
    AnsiString s;
    EXPECT_TRUE(doc.ReadString(s));
    EXPECT_EQ(s, "abc");
    Int32 i = 0;
    // Of six bytes the first four make the integer and the other two are skipped with the record.
    EXPECT_TRUE(doc.ReadInteger(i));
    EXPECT_EQ(i, 7);
    EXPECT_TRUE(doc.ReadInteger(i));
    // Two bytes give 1 + 1 * 256 = 257. The upper half comes out as zero and holds nothing of the
    // 7 read before.
    EXPECT_EQ(i, 257);
}

TEST_F(Stream, WritingWithoutClearAppends) {
    doc.naam = "een";
    doc.SchrijfStream();
    const auto eerste = doc.bytes();
    // A record of size 0 is a header alone, hence the growth by 8 bytes; the null pointer is
    // allowed because there is nothing to copy.
    doc.WriteRecord(nullptr, 0, 55);
    EXPECT_EQ(doc.size(), static_cast<int64_t>(eerste.size()) + 8);
    EXPECT_EQ(doc.HuidigeTag(), 55);
    doc.WriteString("twee");
    doc.BeginRead();
    AnsiString s;
    Int32 i = -1;
    doc.ReadString(s);
    doc.ReadInteger(i);
    EXPECT_EQ(s, "een");
    EXPECT_TRUE(doc.IsRecord(0, 55));
    EXPECT_FALSE(doc.ReadRecord(nullptr, 0));  // size 0: nothing read, next header
    EXPECT_TRUE(doc.ReadString(s));
    EXPECT_EQ(s, "twee");
    // Written again with Clear inside SchrijfStream: only the one document.
    doc.SchrijfStream();
    EXPECT_EQ(doc.bytes(), eerste);
}

TEST_F(Stream, IntegerKeepsItsValueWhenNothingIsRead) {
    doc.assign(Raw().header(3, 4).bytes({1, 2}).b);
    doc.BeginRead();
    Int32 i = 42;
    // Two of the four bytes are missing. No half-read number is delivered, so a default set by the
    // caller survives.
    EXPECT_FALSE(doc.ReadInteger(i));
    EXPECT_EQ(i, 42);
}

}  // namespace
