/*
 * Checks a byte stream held in memory: writing, reading, seeking, resizing, and saving to and
 * loading from a file. One position is shared by reads and writes, and it may lie beyond the end
 * without changing the size. The tests therefore check position and size separately, and also that
 * a refused seek or a failed load leaves the stream as it was.
 */
#include "platform/rt/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/rt/tests/TestFolder.h"

using namespace rt;
using Origin = MemoryStream::Origin;

namespace {
std::string contents(const MemoryStream& s) {
    // Built from pointer and size, since the stream may contain zero bytes.
    return std::string(reinterpret_cast<const char*>(s.data()), static_cast<size_t>(s.size()));
}
}  // namespace

TEST(MemoryStream, WritesGrowAndOverwrite) {
    MemoryStream s;
    EXPECT_EQ(s.write("hello", 5), 5);
    EXPECT_EQ(s.position(), 5);
    s.seek(1, Origin::Begin);
    // Overwrites offsets 1 and 2 only; the size stays 5.
    s.write("EL", 2);
    EXPECT_EQ(contents(s), "hELlo");
    s.seek(0, Origin::End);
    s.write(" world", 6);
    EXPECT_EQ(s.size(), 11);
    // A write beyond the end leaves a gap of zeros.
    s.seek(2, Origin::End);
    // The end is 11 and the position 13, so offsets 11 and 12 become zeros and the size becomes
    // 14.
    s.write("!", 1);
    EXPECT_EQ(contents(s), std::string("hELlo world\0\0!", 14));
    EXPECT_EQ(s.write("x", 0), 0);
    EXPECT_EQ(s.write("x", -3), 0);
    EXPECT_EQ(s.size(), 14);
}

TEST(MemoryStream, ReadsStopAtTheEnd) {
    MemoryStream s;
    s.write("abcdef", 6);
    struct Case {
        int64_t position, count, got;
        // At position 4 of 6 bytes, a request for 10 gets 2. At 100, past the end, it gets 0 and
        // the position stays 100.
        std::string bytes;
    } cases[] = {
        {0, 3, 3, "abc"}, {4, 10, 2, "ef"}, {6, 4, 0, ""}, {100, 4, 0, ""}, {2, -1, 0, ""}, {0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        char buf[16];
        std::memset(buf, '#', sizeof buf);
        s.setPosition(c.position);
        EXPECT_EQ(s.read(buf, c.count), c.got) << c.position;
        EXPECT_EQ(std::string(buf, static_cast<size_t>(c.got)), c.bytes);
        EXPECT_EQ(buf[c.got], '#');  // nothing written past what was read
        EXPECT_EQ(s.position(), c.position + c.got);
    }
}

TEST(MemoryStream, SeekFromEachOriginAndBeforeTheStart) {
    MemoryStream s;
    s.write("0123456789", 10);
    EXPECT_EQ(s.seek(3, Origin::Begin), 3);
    EXPECT_EQ(s.seek(4, Origin::Current), 7);
    EXPECT_EQ(s.seek(-2, Origin::Current), 5);
    EXPECT_EQ(s.seek(-1, Origin::End), 9);
    EXPECT_EQ(s.seek(5, Origin::End), 15);
    EXPECT_EQ(s.size(), 10);  // seeking alone does not grow
    s.setPosition(4);
    // 4 - 5 and, on the next line, 10 - 11 both come to -1, before the start. The position must
    // still be 4 afterwards.
    EXPECT_THROW(s.seek(-5, Origin::Current), EStreamError);
    EXPECT_THROW(s.seek(-11, Origin::End), EStreamError);
    EXPECT_THROW(s.setPosition(-1), EStreamError);
    EXPECT_EQ(s.position(), 4);
}

TEST(MemoryStream, SetSizeAndClear) {
    MemoryStream s;
    s.write("abcdef", 6);
    // The position was 6 after the write; cutting the stream to 3 bytes pulls it back to the new
    // end.
    s.setSize(3);
    EXPECT_EQ(s.position(), 3);
    EXPECT_EQ(contents(s), "abc");
    s.setPosition(1);
    // Growing adds zeros and leaves the position at 1.
    s.setSize(5);
    EXPECT_EQ(contents(s), std::string("abc\0\0", 5));
    EXPECT_EQ(s.position(), 1);
    EXPECT_THROW(s.setSize(-1), EStreamError);
    s.clear();
    EXPECT_EQ(s.size(), 0);
    EXPECT_EQ(s.position(), 0);
    char c;
    EXPECT_EQ(s.read(&c, 1), 0);
}

TEST(MemoryStream, FileRoundTrip) {
    rt::testing::TempFolder dir;
    MemoryStream s;
    std::string all;
    // Each byte value occurs once, so any text translation of line ends or zeros would show.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    s.write(all.data(), 256);
    const AnsiString name = cp1252::fromUtf8((dir / "blob.bin"));
    s.saveToFile(name);
    EXPECT_EQ(rt::testing::slurp(dir / "blob.bin"), all);

    MemoryStream back;
    // Old content leaves the position at 3; the load must replace the bytes and go back to 0.
    back.write("old", 3);
    back.loadFromFile(name);
    EXPECT_EQ(back.position(), 0);
    EXPECT_EQ(contents(back), all);

    // Caught by hand because the error code is checked too: 2 is file not found.
    try {
        back.loadFromFile(cp1252::fromUtf8((dir / "missing.bin")));
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.code(), 2);
    }
    EXPECT_EQ(back.size(), 256);  // unchanged by the failed load
    EXPECT_THROW(back.loadFromFile(cp1252::fromUtf8(dir.path())), EInOutError);  // a folder
}
