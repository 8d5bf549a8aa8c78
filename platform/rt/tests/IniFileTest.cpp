#include "platform/rt/IniFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
#include "platform/rt/tests/TestFolder.h"

using namespace rt;
using rt::testing::slurp;
using Strings = std::vector<AnsiString>;

namespace {

const char* const kSample =
    "; settings of the office\r\n"
    "[Algemeen]\r\n"
    "Naam = Jan  \r\n"
    "Quoted=\"  met spaties  \"\r\n"
    "Single='x'\r\n"
    "Mixed=\"abc'\r\n"
    "OnlyOpen=\"abc\r\n"
    "Empty=\r\n"
    "Dup=first\r\n"
    "dup=second\r\n"
    "Hex=0x1F\r\n"
    "HexUpper=0X10\r\n"
    "Dollar=$FF\r\n"
    "Neg=-12\r\n"
    "Bad=12abc\r\n"
    "Big=99999999999\r\n"
    "ZeroX=0x\r\n"
    "Bool=2\r\n"
    "no equals sign here\r\n"
    ";Comment=not a key\r\n"
    "[algemeen]\r\n"
    "Naam=a later section of the same name\r\n"
    "Later=x\r\n"
    "[Leeg]\r\n"
    "[Laatste]\r\n"
    "Euro=\x80 5\r\n";

class IniFileTest : public ::testing::Test {
protected:
    void TearDown() override { IniFile::setWindowsFolderProvider({}); }
    std::string file(const std::string& name) const { return dir / name; }
    static AnsiString ansi(const std::string& native) { return cp1252::fromUtf8(native); }
    rt::testing::TempFolder dir;
};

}  // namespace

TEST_F(IniFileTest, ReadsAsTheWindowsCallsDo) {
    dir.write("a.ini", kSample);
    IniFile ini(ansi(file("a.ini")));
    struct Case {
        const char *section, *key, *def, *want;
    } cases[] = {
        {"algemeen", "NAAM", "d", "Jan"},                     // case, trimmed
        {" Algemeen ", " Naam ", "d", "Jan"},                 // names asked for are trimmed too
        {"Algemeen", "Quoted", "d", "  met spaties  "},       // one pair of quotes off, inside kept
        {"Algemeen", "Single", "d", "x"},
        {"Algemeen", "Mixed", "d", "\"abc'"},                 // quotes must match
        {"Algemeen", "OnlyOpen", "d", "\"abc"},
        {"Algemeen", "Empty", "d", ""},                       // present but empty: not the default
        {"Algemeen", "Dup", "d", "first"},                    // the first of duplicate keys wins
        {"Algemeen", "Later", "d", "d"},                      // only the first section of a name counts
        {"Algemeen", "no equals sign here", "d", "d"},
        {"Algemeen", ";Comment", "d", "d"},
        {"Algemeen", "Missing", "d  ", "d"},                  // trailing blanks leave the default
        {"Missing", "Naam", "", ""},
        {"Leeg", "x", "def", "def"},
        {"Laatste", "euro", "", "\x80 5"},                    // Windows-1252 bytes as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, c.def), c.want) << c.section << "/" << c.key;
}

TEST_F(IniFileTest, IntegersAndBooleans) {
    dir.write("a.ini", kSample);
    IniFile ini(ansi(file("a.ini")));
    struct Case {
        const char* key;
        int32_t want;
    } cases[] = {
        {"Hex", 31}, {"HexUpper", 16}, {"Dollar", 255}, {"Neg", -12}, {"Bad", 7}, {"Big", 7},
        {"ZeroX", 7}, {"Empty", 7}, {"Naam", 7}, {"Missing", 7}, {"Bool", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ini.readInteger("Algemeen", c.key, 7), c.want) << c.key;
    EXPECT_TRUE(ini.readBool("Algemeen", "Bool", false));
    EXPECT_TRUE(ini.readBool("Algemeen", "Neg", false));
    EXPECT_TRUE(ini.readBool("Algemeen", "Naam", true));    // not a number: the default
    EXPECT_FALSE(ini.readBool("Algemeen", "Naam", false));
    EXPECT_FALSE(ini.readBool("Algemeen", "Missing", false));

    EXPECT_TRUE(ini.writeInteger("Getallen", "Min", -2147483647 - 1));
    EXPECT_TRUE(ini.writeBool("Getallen", "Aan", true));
    EXPECT_TRUE(ini.writeBool("Getallen", "Uit", false));
    EXPECT_EQ(ini.readString("Getallen", "Min", ""), "-2147483648");
    EXPECT_EQ(ini.readString("Getallen", "Aan", ""), "1");
    EXPECT_EQ(ini.readString("Getallen", "Uit", ""), "0");
    EXPECT_EQ(ini.readInteger("Getallen", "Min", 0), -2147483647 - 1);
}

TEST_F(IniFileTest, ListsInFileOrder) {
    dir.write("a.ini", kSample);
    IniFile ini(ansi(file("a.ini")));
    StringList list;
    list.add("stale");
    ini.readSections(list);
    EXPECT_EQ(list.toVector(), (Strings{"Algemeen", "Leeg", "Laatste"}));
    ini.readSection("ALGEMEEN", list);
    EXPECT_EQ(list.toVector(), (Strings{"Naam", "Quoted", "Single", "Mixed", "OnlyOpen", "Empty", "Dup", "Hex",
                                        "HexUpper", "Dollar", "Neg", "Bad", "Big", "ZeroX", "Bool"}));
    ini.readSectionValues("laatste", list);
    EXPECT_EQ(list.toVector(), (Strings{"Euro=\x80 5"}));
    ini.readSection("Missing", list);
    EXPECT_TRUE(list.empty());

    EXPECT_TRUE(ini.sectionExists("algemeen"));
    EXPECT_FALSE(ini.sectionExists("Leeg"));  // a section without keys does not count
    EXPECT_FALSE(ini.sectionExists("Missing"));
    EXPECT_TRUE(ini.valueExists("Algemeen", "EMPTY"));
    EXPECT_FALSE(ini.valueExists("Algemeen", "Later"));
}

TEST_F(IniFileTest, ValuesAreCutToTheBufferOfTheWindowsCall) {
    const std::string longValue(3000, 'v');
    dir.write("a.ini", "[S]\nlong=" + longValue + "\nquoted=\"" + std::string(2100, 'q') + "\"\n");
    IniFile ini(ansi(file("a.ini")));
    EXPECT_EQ(ini.readString("S", "long", "").size(), 2047u);
    EXPECT_EQ(ini.readString("S", "quoted", ""), std::string(2047, 'q'));
    EXPECT_EQ(ini.readString("S", "missing", std::string(3000, 'd')).size(), 2047u);
    EXPECT_EQ(IniFile::kMaxValueLength, 2047);
}

TEST_F(IniFileTest, WritesPlaceKeysInTheirSectionAndKeepEverythingElse) {
    dir.write("a.ini",
               "; head\r\n"
               "[A]\r\n"
               "k1=1\r\n"
               "junk without equals\r\n"
               "; about B\r\n"
               "\r\n"
               "[B]\r\n"
               "X=1\r\n"
               "[E]\r\n"
               "; nothing yet\r\n");
    IniFile ini(ansi(file("a.ini")));
    EXPECT_TRUE(ini.writeString("a", "k2", "2"));            // after the last key of its section
    EXPECT_TRUE(ini.writeString("b", "x", " new "));         // replaced, the file's spelling of the name kept
    EXPECT_TRUE(ini.writeString("E", "first", "f"));         // straight after the header of a keyless section
    EXPECT_TRUE(ini.writeString("New Section", "y", "3"));   // a new section at the end
    EXPECT_EQ(slurp(file("a.ini")),
              "; head\r\n"
              "[A]\r\n"
              "k1=1\r\n"
              "k2=2\r\n"
              "junk without equals\r\n"
              "; about B\r\n"
              "\r\n"
              "[B]\r\n"
              "X= new \r\n"
              "[E]\r\n"
              "first=f\r\n"
              "; nothing yet\r\n"
              "[New Section]\r\n"
              "y=3\r\n");
    EXPECT_EQ(ini.readString("B", "X", ""), "new");
}

// Each line keeps its own line end; a line the program adds takes the file's first one, and a last line
// without a line break gets one only when a line now follows it.
TEST_F(IniFileTest, LinesKeepTheirOwnLineEnds) {
    dir.write("a.ini", "[S]\nk=v\n;c\nlast=no break at end");
    IniFile ini(ansi(file("a.ini")));
    EXPECT_EQ(ini.readString("S", "k", ""), "v");
    EXPECT_EQ(ini.readString("S", "last", ""), "no break at end");
    EXPECT_TRUE(ini.writeString("S", "k", "w"));
    EXPECT_EQ(slurp(file("a.ini")), "[S]\nk=w\n;c\nlast=no break at end");
    EXPECT_TRUE(ini.writeString("S", "new", "1"));
    EXPECT_EQ(slurp(file("a.ini")), "[S]\nk=w\n;c\nlast=no break at end\nnew=1\n");

    dir.write("b.ini", "; a Mac\r[S]\rk=v\r\n[T]\r\nx=1\r\n");
    IniFile mixed(ansi(file("b.ini")));
    EXPECT_EQ(mixed.readString("S", "k", ""), "v");
    EXPECT_TRUE(mixed.writeString("T", "y", "2"));
    EXPECT_TRUE(mixed.writeString("U", "z", "3"));
    EXPECT_EQ(slurp(file("b.ini")), "; a Mac\r[S]\rk=v\r\n[T]\r\nx=1\r\ny=2\r[U]\rz=3\r");
}

// A file a Linux editor saved: UTF-8, with a byte-order mark or without, reads as the Windows-1252 text the
// program keeps ("M\xFCller" is U+00FC, "\x80" the euro sign U+20AC); the mark does not hide the first section.
// A file of Windows-1252 bytes that are no UTF-8 reads as before. A write leaves each file in its own form: the
// UTF-8 files keep their bytes and their mark, and the line added is UTF-8 like them.
TEST_F(IniFileTest, Utf8FilesWithOrWithoutAMarkReadAsTheSameTextAndStayUtf8) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string added;  // the line a write adds, in the file's form
    } cases[] = {
        {"utf-8 with mark", "\xEF\xBB\xBF[ZelWin2021Classic]\r\nDir_DitJaar=/srv/M\xC3\xBCller\r\nValuta=\xE2\x82\xAC\r\n",
         "Plaats=Li\xC3\xA8ge\r\n"},
        {"utf-8 without mark", "[ZelWin2021Classic]\r\nDir_DitJaar=/srv/M\xC3\xBCller\r\nValuta=\xE2\x82\xAC\r\n",
         "Plaats=Li\xC3\xA8ge\r\n"},
        {"windows-1252", "[ZelWin2021Classic]\r\nDir_DitJaar=/srv/M\xFCller\r\nValuta=\x80\r\n", "Plaats=Li\xE8ge\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("a.ini", c.bytes);
        IniFile ini(ansi(file("a.ini")));
        EXPECT_EQ(ini.readString("ZelWin2021Classic", "Dir_DitJaar", "leeg"), "/srv/M\xFCller");
        EXPECT_EQ(ini.readString("ZelWin2021Classic", "Valuta", ""), "\x80");
        StringList sections;
        ini.readSections(sections);
        ASSERT_EQ(sections.count(), 1);
        EXPECT_EQ(sections[0], "ZelWin2021Classic");
        EXPECT_TRUE(ini.writeString("ZelWin2021Classic", "Plaats", "Li\xE8ge"));
        EXPECT_EQ(slurp(file("a.ini")), c.bytes + c.added);
        EXPECT_EQ(ini.readString("ZelWin2021Classic", "Plaats", ""), "Li\xE8ge");
    }
    // A mark before a plain ASCII file: UTF-8, so an accent the program writes is UTF-8 too.
    dir.write("b.ini", "\xEF\xBB\xBF[A]\r\nk=v\r\n");
    IniFile b(ansi(file("b.ini")));
    EXPECT_EQ(b.readString("A", "k", ""), "v");
    EXPECT_TRUE(b.writeString("A", "k", "caf\xE9"));
    EXPECT_EQ(slurp(file("b.ini")), "\xEF\xBB\xBF[A]\r\nk=caf\xC3\xA9\r\n");
    // Without a mark a plain ASCII file is Windows-1252, the form the program gives its own files.
    dir.write("c.ini", "[A]\r\nk=v\r\n");
    IniFile c(ansi(file("c.ini")));
    EXPECT_TRUE(c.writeString("A", "k", "caf\xE9"));
    EXPECT_EQ(slurp(file("c.ini")), "[A]\r\nk=caf\xE9\r\n");
    // Bytes that only look like a start of UTF-8 (a lead byte without its follower) are Windows-1252.
    dir.write("d.ini", "[A]\r\nNaam=Andr\xC3 x\r\n");
    EXPECT_EQ(IniFile(ansi(file("d.ini"))).readString("A", "Naam", ""), "Andr\xC3 x");
}

// What the program cannot hold it leaves as it is. "\xC5\x81\xC3\xB3" "d\xC5\xBA" is "Łódź" in UTF-8: U+0141 and
// U+017A have no Windows-1252 form and read as '?', U+00F3 is "\xF3". U+1F600 (four bytes) reads as one '?'.
// Writing the value back as it reads, and every write elsewhere, keeps those bytes, the comment's and the mark; a
// new value replaces only what follows the '=' of its line.
TEST_F(IniFileTest, AWriteKeepsTheCharactersTheProgramCannotHold) {
    const std::string lodz = "\xC5\x81\xC3\xB3" "d\xC5\xBA";
    const std::string lach = "\xF0\x9F\x98\x80";
    for (const std::string mark : {"\xEF\xBB\xBF", ""}) {
        SCOPED_TRACE(mark.empty() ? "without mark" : "with mark");
        const std::string head = mark + "; Kantoor " + lodz + " " + lach + "\r\n[Klant]\r\n";
        const std::string tail = "Groet = \"" + lach + " dag\"\r\n";
        dir.write("a.ini", head + "Plaats=" + lodz + "\r\n" + tail);
        IniFile ini(ansi(file("a.ini")));
        EXPECT_EQ(ini.readString("Klant", "Plaats", ""), "?\xF3" "d?");
        EXPECT_EQ(ini.readString("Klant", "Groet", ""), "? dag");
        const std::string before = slurp(file("a.ini"));
        EXPECT_TRUE(ini.writeString("Klant", "Plaats", ini.readString("Klant", "Plaats", "")));
        EXPECT_TRUE(ini.writeString("Klant", "Groet", "? dag"));
        EXPECT_EQ(slurp(file("a.ini")), before);
        EXPECT_TRUE(ini.writeString("Klant", "Versie", "2"));
        EXPECT_EQ(slurp(file("a.ini")), head + "Plaats=" + lodz + "\r\n" + tail + "Versie=2\r\n");
        EXPECT_TRUE(ini.writeString("Klant", "Groet", "Tot ziens, M\xFCller"));
        EXPECT_EQ(slurp(file("a.ini")),
                  head + "Plaats=" + lodz + "\r\nGroet = Tot ziens, M\xC3\xBCller\r\nVersie=2\r\n");
    }
}

// A UTF-8 mark before bytes that are no UTF-8 (a Windows-1252 file that an editor gave a mark): the text is
// Windows-1252 and stays so, behind the mark as it was.
TEST_F(IniFileTest, AMarkBeforeWindows1252TextReadsAsWindows1252) {
    const std::string bytes = "\xEF\xBB\xBF[ZelWin2021Classic]\r\nMap=C:\\Cli\xEBnten\\M\xFCller\r\n";
    dir.write("a.ini", bytes);
    IniFile ini(ansi(file("a.ini")));
    EXPECT_EQ(ini.readString("ZelWin2021Classic", "Map", ""), "C:\\Cli\xEBnten\\M\xFCller");
    EXPECT_TRUE(ini.writeString("ZelWin2021Classic", "StartQTR", "0"));
    EXPECT_EQ(slurp(file("a.ini")), bytes + "StartQTR=0\r\n");
    EXPECT_TRUE(ini.writeString("ZelWin2021Classic", "Map", "C:\\Caf\xE9"));
    EXPECT_EQ(slurp(file("a.ini")), "\xEF\xBB\xBF[ZelWin2021Classic]\r\nMap=C:\\Caf\xE9\r\nStartQTR=0\r\n");
    EXPECT_EQ(ini.readString("ZelWin2021Classic", "Map", ""), "C:\\Caf\xE9");
}

namespace {

// UTF-16 bytes of a text given as code points (a character beyond the first plane as its two surrogates),
// each unit in the byte order asked.
std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string out;
    for (const char16_t u : text) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

}  // namespace

// A Windows "Unicode" save: UTF-16 behind its mark, in either byte order. It reads as the same text, a
// character without a Windows-1252 form as '?' (a pair of surrogates as one, a lone surrogate as one); a write
// adds and changes its lines in UTF-16, the rest as it was. A file of an odd number of bytes reads as far as it
// goes and is never written.
TEST_F(IniFileTest, Utf16FilesAreReadAndWrittenInUtf16) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const std::string mark = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        const auto u16 = [&](std::u16string_view t) { return utf16(t, bigEndian); };
        const std::string bytes = mark + u16(u"; \u0141\u00F3d\u017A \U0001F600\r\n[Algemeen]\r\n"
                                             u"Map=C:\\Cli\u00EBnten\\M\u00FCller\r\nValuta=\u20AC\r\n"
                                             u"Los=a\xD800" u"b\r\n");
        dir.write("u.ini", bytes);
        IniFile ini(ansi(file("u.ini")));
        EXPECT_EQ(ini.readString("Algemeen", "Map", ""), "C:\\Cli\xEBnten\\M\xFCller");
        EXPECT_EQ(ini.readString("Algemeen", "Valuta", ""), "\x80");
        EXPECT_EQ(ini.readString("Algemeen", "Los", ""), "a?b");
        StringList sections;
        ini.readSections(sections);
        EXPECT_EQ(sections.toVector(), (Strings{"Algemeen"}));
        EXPECT_TRUE(ini.writeString("Algemeen", "Los", "a?b"));
        EXPECT_EQ(slurp(file("u.ini")), bytes);
        EXPECT_TRUE(ini.writeString("Algemeen", "Plaats", "Li\xE8ge \x80"));
        EXPECT_EQ(slurp(file("u.ini")), bytes + u16(u"Plaats=Li\u00E8ge \u20AC\r\n"));
        EXPECT_TRUE(ini.writeString("Algemeen", "Map", "D:\\Klanten"));
        EXPECT_TRUE(ini.writeString("Nieuw", "k", "v"));
        EXPECT_EQ(slurp(file("u.ini")), mark + u16(u"; \u0141\u00F3d\u017A \U0001F600\r\n[Algemeen]\r\n"
                                                   u"Map=D:\\Klanten\r\nValuta=\u20AC\r\nLos=a\xD800" u"b\r\n"
                                                   u"Plaats=Li\u00E8ge \u20AC\r\n[Nieuw]\r\nk=v\r\n"));
        EXPECT_EQ(IniFile(ansi(file("u.ini"))).readString("nieuw", "K", ""), "v");

        const std::string odd = mark + u16(u"[A]\r\nk=v\r\n") + "x";
        dir.write("odd.ini", odd);
        IniFile half(ansi(file("odd.ini")));
        EXPECT_EQ(half.readString("A", "k", ""), "v");
        EXPECT_FALSE(half.writeString("A", "k", "w"));
        EXPECT_EQ(lastError(), winerr::kInvalidData);
        EXPECT_FALSE(half.deleteKey("A", "k"));
        EXPECT_EQ(slurp(file("odd.ini")), odd);
    }
}

// UTF-16 saved without its mark (an editor or a script that leaves it out) is told by the zero byte beside each
// ASCII character: it reads as the same text and a write goes in UTF-16 of its order, still without a mark, never as
// Windows-1252 lines appended to it. A Windows-1252 or UTF-8 file never holds a zero byte; one that does here and
// there is no UTF-16. whyNotWritable names what keeps a write out, without writing.
TEST_F(IniFileTest, Utf16WithoutAMarkIsToldByItsZeroBytes) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        const auto u16 = [&](std::u16string_view t) { return utf16(t, bigEndian); };
        const std::string bytes = u16(u"[Algemeen]\r\nPlaats=\u0141\u00F3d\u017A\r\nMap=C:\\Cli\u00EBnten\r\n");
        dir.write("kaal.ini", bytes);
        IniFile ini(ansi(file("kaal.ini")));
        EXPECT_EQ(ini.readString("Algemeen", "Map", ""), "C:\\Cli\xEBnten");
        EXPECT_EQ(ini.readString("Algemeen", "Plaats", ""), "?\xF3" "d?");
        EXPECT_EQ(ini.whyNotWritable(), "");
        EXPECT_TRUE(ini.writeString("Algemeen", "Valuta", "\x80"));
        EXPECT_EQ(slurp(file("kaal.ini")), bytes + u16(u"Valuta=\u20AC\r\n"));

        const std::string odd = u16(u"[A]\r\nk=v\r\n") + "x";
        dir.write("odd.ini", odd);
        IniFile half(ansi(file("odd.ini")));
        EXPECT_EQ(half.readString("A", "k", ""), "v");
        EXPECT_EQ(half.whyNotWritable(), "Het is een UTF-16-bestand dat midden in een teken ophoudt (een oneven aantal bytes).");
        EXPECT_FALSE(half.writeString("A", "k", "w"));
        EXPECT_EQ(slurp(file("odd.ini")), odd);
    }
    // A zero byte now and then in a Windows-1252 file leaves it one.
    dir.write("nul.ini", std::string("[A]\r\nk=v\0w\r\nl=x\r\n", 17));
    IniFile nul(ansi(file("nul.ini")));
    EXPECT_EQ(nul.readString("A", "l", ""), "x");
    EXPECT_TRUE(nul.writeString("A", "m", "\xE9"));
    EXPECT_EQ(slurp(file("nul.ini")), std::string("[A]\r\nk=v\0w\r\nl=x\r\nm=\xE9\r\n", 22));
    // A read-only file, and one in a folder that is not there.
    dir.write("ro.ini", "[A]\r\n");
    ASSERT_TRUE(files::setReadOnly(ansi(file("ro.ini")), true));
    EXPECT_EQ(IniFile(ansi(file("ro.ini"))).whyNotWritable(), winErrorText(winerr::kAccessDenied));
    EXPECT_NE(IniFile(ansi(file("geen/x.ini"))).whyNotWritable(), "");
}

// A write that would take a file past the size or line limit is refused with 223, the file as it was: past
// them the whole file would read as empty. Up to the limits it is written.
TEST_F(IniFileTest, AWritePastTheLimitsIsRefusedAndTheFileKept) {
    const std::string head = "[S]\r\nk=v\r\n";  // 10 bytes, 2 lines
    // 10 + 1 + filler + 2 bytes: 5 below the limit, so "k=v" may grow by 5 characters and no more.
    const std::string big = head + ";" + std::string(static_cast<size_t>(kMaxTextFileSize) - 18, 'c') + "\r\n";
    ASSERT_EQ(big.size(), static_cast<size_t>(kMaxTextFileSize) - 5);
    dir.write("big.ini", big);
    IniFile ini(ansi(file("big.ini")));
    EXPECT_FALSE(ini.writeString("S", "k", "v123456"));
    EXPECT_EQ(lastError(), winerr::kFileTooLarge);
    EXPECT_FALSE(ini.writeString("S", "x", "12"));  // "x=12" and a line end: 6 bytes more
    EXPECT_FALSE(ini.ensureSection("Nieuw"));
    EXPECT_EQ(slurp(file("big.ini")), big);
    EXPECT_EQ(ini.readString("S", "k", ""), "v");
    EXPECT_TRUE(ini.writeString("S", "k", "v12345"));
    EXPECT_EQ(std::filesystem::file_size(file("big.ini")), static_cast<uintmax_t>(kMaxTextFileSize));
    EXPECT_EQ(ini.readString("S", "k", ""), "v12345");
    EXPECT_EQ(ini.takeReadError(), "");

    const std::string full = head + std::string(kMaxTextFileLines - 2, '\n');
    dir.write("lines.ini", full);
    IniFile lines(ansi(file("lines.ini")));
    EXPECT_FALSE(lines.writeString("S", "x", "1"));
    EXPECT_EQ(lastError(), winerr::kFileTooLarge);
    EXPECT_EQ(slurp(file("lines.ini")), full);
    EXPECT_TRUE(lines.writeString("S", "k", "w"));  // no line more
    EXPECT_EQ(lines.readString("S", "k", ""), "w");
}

TEST_F(IniFileTest, DeleteKeyAndEraseSection) {
    dir.write("a.ini", "[A]\r\nk=1\r\nK=2\r\nj=3\r\n[B]\r\nx=1\r\n[a]\r\nk=4\r\n");
    IniFile ini(ansi(file("a.ini")));
    EXPECT_TRUE(ini.deleteKey("a", "k"));  // every line of the key goes, so no older value shows up
    EXPECT_FALSE(ini.valueExists("A", "k"));
    EXPECT_EQ(slurp(file("a.ini")), "[A]\r\nj=3\r\n[B]\r\nx=1\r\n[a]\r\nk=4\r\n");
    EXPECT_TRUE(ini.deleteKey("A", "nothing"));
    EXPECT_TRUE(ini.eraseSection("A"));  // both occurrences
    EXPECT_EQ(slurp(file("a.ini")), "[B]\r\nx=1\r\n");
    EXPECT_TRUE(ini.eraseSection("Missing"));

    IniFile absent(ansi(file("absent.ini")));
    EXPECT_TRUE(absent.deleteKey("A", "k"));
    EXPECT_TRUE(absent.eraseSection("A"));
    EXPECT_FALSE(std::filesystem::exists(file("absent.ini")));  // nothing to do: no file made
    ini.updateFile();
}

TEST_F(IniFileTest, AMissingFileReadsEmptyAndIsMadeByTheFirstWrite) {
    IniFile ini(ansi(file("new.ini")));
    EXPECT_EQ(ini.readString("S", "k", "def"), "def");
    StringList list;
    ini.readSections(list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(ini.writeString("S", "k", "v"));
    EXPECT_EQ(slurp(file("new.ini")), "[S]\r\nk=v\r\n");

    IniFile noFolder(ansi(file("missing/folder/x.ini")));
    EXPECT_FALSE(noFolder.writeString("S", "k", "v"));
    EXPECT_FALSE(std::filesystem::exists(file("missing")));
}

TEST_F(IniFileTest, EveryReadSeesWhatAnotherProgramWrote) {
    const std::string path = file("shared.ini");
    dir.write("shared.ini", "[S]\r\nk=1\r\n");
    IniFile ini(ansi(path));
    // Same size, written at once: time stamps alone may not tell these apart.
    for (int round = 2; round <= 9; ++round) {
        EXPECT_EQ(ini.readString("S", "k", ""), std::to_string(round - 1));
        dir.write("shared.ini", "[S]\r\nk=" + std::to_string(round) + "\r\n");
        EXPECT_EQ(ini.readString("S", "k", ""), std::to_string(round));
    }
    // A file left alone for an hour, then changed.
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(path, hourAgo);
    EXPECT_EQ(ini.readString("S", "k", ""), "9");
    EXPECT_EQ(ini.readString("S", "k", ""), "9");
    dir.write("shared.ini", "[S]\r\nk=7\r\n");
    EXPECT_EQ(ini.readString("S", "k", ""), "7");
    // Our own write lands in the file, and another program's write after it is seen.
    EXPECT_TRUE(ini.writeString("S", "other", "x"));
    dir.write("shared.ini", "[S]\r\nk=8\r\n");
    EXPECT_EQ(ini.readString("S", "other", "gone"), "gone");
    // A write starts from the file as it is, not from what was read before.
    IniFile second(ansi(path));
    EXPECT_TRUE(second.writeString("S", "third", "3"));
    EXPECT_TRUE(ini.writeString("S", "k", "9"));
    EXPECT_EQ(slurp(path), "[S]\r\nk=9\r\nthird=3\r\n");
    std::filesystem::remove(path);
    EXPECT_EQ(ini.readString("S", "k", "removed"), "removed");
}

TEST_F(IniFileTest, ABareNameLivesInTheWindowsFolderOrNowhere) {
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());  // a file here would be the wrong place

    IniFile::setWindowsFolderProvider([] { return AnsiString(); });
    IniFile bare("Bare.ini");
    EXPECT_EQ(bare.path(), "");
    EXPECT_EQ(bare.readString("S", "k", "def"), "def");
    EXPECT_FALSE(bare.writeString("S", "k", "v"));
    EXPECT_FALSE(bare.ensureSection("S"));

    IniFile::setWindowsFolderProvider([this] { return ansi(file("no-such-folder")); });
    EXPECT_EQ(bare.path(), "");
    EXPECT_FALSE(bare.writeString("S", "k", "v"));
    EXPECT_FALSE(std::filesystem::exists((dir / "Bare.ini")));

    std::filesystem::create_directory(file("windows"));
    IniFile::setWindowsFolderProvider([this] { return ansi(file("windows/")); });
    EXPECT_EQ(bare.path(), file("windows/Bare.ini"));
    EXPECT_TRUE(bare.writeString("S", "k", "v"));
    EXPECT_EQ(slurp(file("windows/Bare.ini")), "[S]\r\nk=v\r\n");
    EXPECT_EQ(bare.fileName(), "Bare.ini");

    // The default provider: the environment.
    IniFile::setWindowsFolderProvider({});
    {
        rt::testing::EnvOverride windowsDir("VIT_WINDOWS_DIR", file("windows"));
        EXPECT_EQ(bare.readString("S", "k", ""), "v");
    }
    {
        rt::testing::EnvOverride windowsDir("VIT_WINDOWS_DIR", std::nullopt);
        EXPECT_EQ(bare.readString("S", "k", "none"), "none");
    }
    EXPECT_EQ(IniFile("").readString("S", "k", "none"), "none");

    std::filesystem::current_path(cwd);
    EXPECT_FALSE(std::filesystem::exists((dir / "Bare.ini")));
}

TEST_F(IniFileTest, BadFilesGiveClearResults) {
    std::string binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + i / 256) & 0xFF);
    binary += std::string("\0[S]\0k=\0v\0", 10);
    dir.write("binary.ini", binary);
    IniFile bin(ansi(file("binary.ini")));
    EXPECT_EQ(bin.readString("Algemeen", "Naam", "def"), "def");
    StringList sections, keys;
    bin.readSections(sections);
    for (int i = 0; i < sections.count(); ++i) bin.readSection(sections[i], keys);
    EXPECT_EQ(bin.readInteger("x", "y", 5), 5);
    EXPECT_TRUE(bin.writeString("Algemeen", "Naam", "Jan"));
    EXPECT_EQ(bin.readString("Algemeen", "Naam", "def"), "Jan");

    // A folder where the file should be: nothing to read, nothing written.
    std::filesystem::create_directory(file("folder.ini"));
    IniFile folder(ansi(file("folder.ini")));
    EXPECT_EQ(folder.readString("S", "k", "def"), "def");
    EXPECT_FALSE(folder.writeString("S", "k", "v"));

    // Read-only: refused, the file unchanged (the bits are checked, so this holds for root too).
    dir.write("ro.ini", "[S]\r\nk=1\r\n");
    std::filesystem::permissions(file("ro.ini"), std::filesystem::perms::owner_read);
    IniFile ro(ansi(file("ro.ini")));
    EXPECT_FALSE(ro.writeString("S", "k", "2"));
    EXPECT_FALSE(ro.deleteKey("S", "k"));
    EXPECT_EQ(ro.readString("S", "k", ""), "1");

    // Names and values that would not read back as written are refused.
    IniFile ini(ansi(file("a.ini")));
    struct Case {
        const char *section, *key, *value;
    } refused[] = {
        {"S", "k", "two\r\nlines"}, {"S", "a=b", "v"}, {"S", "", "v"}, {"S", "  ", "v"}, {"a]b", "k", "v"},
        {"S\nT", "k", "v"},         {"S", "[k", "v"},  {"S", ";k", "v"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(ini.writeString(c.section, c.key, c.value)) << c.key;
        EXPECT_EQ(lastError(), winerr::kInvalidParameter) << c.key;
    }
    EXPECT_FALSE(std::filesystem::exists(file("a.ini")));
}

// A settings file beyond the limits reads as empty, is never written, and says why once per version.
TEST_F(IniFileTest, AFileBeyondTheLimitsReadsEmptyStaysUntouchedAndSaysWhyOnce) {
    const std::string head = "[S]\r\nk=v\r\n";  // 2 lines
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
    } cases[] = {
        {"lines-at-limit.ini", head + std::string(kMaxTextFileLines - 2, '\n'), true},
        {"one-line-more.ini", head + std::string(kMaxTextFileLines - 1, '\n'), false},
        {"size-at-limit.ini", head + ";" + std::string(static_cast<size_t>(kMaxTextFileSize) - head.size() - 1, 'c'), true},
        {"size-beyond.ini", head + ";" + std::string(static_cast<size_t>(kMaxTextFileSize) - head.size(), 'c'), false},
        {"million-lines.ini", [&] { std::string t = head; for (int i = 0; i < 1000000; ++i) t += "x=1\r\n"; return t; }(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write(c.name, c.bytes);
        IniFile ini(ansi(file(c.name)));
        EXPECT_EQ(ini.readString("S", "k", "def"), c.read ? "v" : "def");
        EXPECT_EQ(ini.takeReadError(), c.read ? AnsiString() : "Het bestand is te groot. (" + ansi(file(c.name)) + ")");
        // Said once: the next reads of the same file are quiet.
        StringList sections;
        ini.readSections(sections);
        EXPECT_EQ(sections.count(), c.read ? 1 : 0);
        EXPECT_EQ(ini.readString("S", "k", "def"), c.read ? "v" : "def");
        EXPECT_EQ(ini.takeReadError(), "");
        if (c.read) continue;
        EXPECT_FALSE(ini.writeString("S", "k", "w"));
        EXPECT_EQ(lastError(), 223);
        EXPECT_FALSE(ini.deleteKey("S", "k"));
        EXPECT_FALSE(ini.eraseSection("S"));
        EXPECT_EQ(slurp(file(c.name)), c.bytes);
        // Back within the limits, it is read again.
        dir.write(c.name, head);
        EXPECT_EQ(ini.readString("S", "k", "def"), "v");
        EXPECT_EQ(ini.takeReadError(), "");
    }
}

TEST_F(IniFileTest, RoundTripThroughASecondObject) {
    IniFile writer(ansi(file("rt.ini")));
    EXPECT_TRUE(writer.writeString("Pad", "Map", "C:\\Data\\caf\xE9"));
    EXPECT_TRUE(writer.writeString("Pad", "Quoted", "\"q\""));
    EXPECT_TRUE(writer.writeInteger("Getal", "N", 42));
    EXPECT_TRUE(writer.ensureSection("Leeg"));
    EXPECT_TRUE(writer.ensureSection("leeg"));
    IniFile reader(ansi(file("rt.ini")));
    EXPECT_EQ(reader.readString("pad", "map", ""), "C:\\Data\\caf\xE9");
    EXPECT_EQ(reader.readString("pad", "quoted", ""), "q");
    EXPECT_EQ(reader.readInteger("getal", "n", 0), 42);
    StringList sections;
    reader.readSections(sections);
    EXPECT_EQ(sections.toVector(), (Strings{"Pad", "Getal", "Leeg"}));
}
