// The letter templates' parser on its own, with a lookup of a few codes: fields, text that only looks
// like a field, formatting inside fields, the switches, bytes of any value; the same merge through files
// in blocks; and the result codes of files that cannot be read or written.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "print/Briefsjabloon.h"
#include "platform/rt/tests/TestMapNaam.h"

namespace {

namespace fs = std::filesystem;

// Codes compared as written; an unknown code comes back between brackets, as the letter merge does.
struct Opzoeker {
    // The values !uit! and !aan! switch copying off and on and never reach the letter themselves.
    // The empty code has an empty value, so that [] vanishes instead of coming back as <>.
    std::map<std::string, AnsiString> waarden = {{"naam", "Jansen"}, {"uit", "!uit!"}, {"aan", "!aan!"}, {"", ""}};
    // The codes in the order in which the parser asked for them, repeats included.
    std::vector<std::string> gevraagd;
    AnsiString operator()(std::string_view code) {
        gevraagd.emplace_back(code);
        const auto w = waarden.find(std::string(code));
        return w != waarden.end() ? w->second : "<" + AnsiString(code) + ">";
    }
};

struct Geval {
    const char* naam;
    std::string sjabloon;
    std::string brief;
};

// Formatting inside a field is written ahead of the value: [{\b naam}] gives {\b } and then
// Jansen, so the braces stay balanced. For the same reason formatting is kept while copying is
// off, where text and values are dropped.
TEST(Briefsjabloon, TemplateBytesAgainstLetterBytes) {
    // The two lengths lie on either side of the limit: nineteen bytes still make a code, and the
    // twentieth turns the bracket and the bytes after it into plain text.
    const std::string twintig = "abcdefghijklmnopqrst";
    const std::string negentien = "abcdefghijklmnopqrs";
    // The case with a NUL passes its length, 11, because a string built from the bare literal
    // would end at the NUL.
    const Geval gevallen[] = {
        {"no fields", "{\\rtf1 Hallo\\par}", "{\\rtf1 Hallo\\par}"},
        {"a field", "Beste [naam],", "Beste Jansen,"},
        {"an unknown field", "x[wie]y", "x<wie>y"},
        {"an empty field", "x[]y", "xy"},
        {"twenty code bytes are text", "[" + twintig + "]", "[" + twintig + "]"},
        {"twenty code bytes without a bracket", "[" + twintig + "uvw", "[" + twintig + "uvw"},
        {"nineteen code bytes are a field", "[" + negentien + "]", "<" + negentien + ">"},
        {"a bracket restarts the field", "[[naam]", "[Jansen"},
        {"three brackets", "[a[[naam]", "[a[Jansen"},
        {"the template ends in a field", "x[naa", "x[naa"},
        {"the template ends after a bracket", "x[", "x["},
        {"a control word with its blank", "[{\\b naam}]", "{\\b }Jansen"},
        {"control words in a row", "[\\b\\i naam]", "\\b\\i Jansen"},
        {"a control word ended by a brace", "[na{\\b}am]", "{\\b}Jansen"},
        {"a control word ended by a line break", "[na}{\\loch\\b\\loch\nam}{\\loch\r\n]", "}{\\loch\\b\\loch\n}{\\loch\r\nJansen"},
        {"a control word takes the text up to its blank", "[\\bnaam ]", "\\bnaam "},
        {"formatting before an unknown code", "[{\\b we}e]", "{\\b }<wee>"},
        {"formatting of a field that is text", "[{\\i " + twintig + "}", "{\\i [" + twintig + "}"},
        {"a closing bracket outside a field", "a]b", "a]b"},
        {"copying off and on", "a[uit]b[naam]c[aan]d", "ad"},
        {"formatting stays while copying is off", "a[uit]b[{\\b naam}]c[aan]d", "a{\\b }d"},
        {"switches do not nest", "[uit]a[uit]b[aan]c[aan]d", "cd"},
        {"a text field while copying is off", "[uit][abc[aan]x", "x"},
        {"NUL and high bytes are copied", std::string("a\0b\xff[naam]\x80", 11), std::string("a\0b\xffJansen\x80", 11)},
    };
    for (const Geval& g : gevallen) {
        Opzoeker z;
        EXPECT_EQ(VerwerkSjabloon(g.sjabloon, std::ref(z)), g.brief) << g.naam;
    }
}

TEST(Briefsjabloon, OnlyFieldsAreLookedUp) {
    Opzoeker z;
    // Codes are not trimmed: a single blank and a code with a tab in it reach the lookup as they
    // stand. std::ref makes the parser call this `z`, so its list can be read afterwards.
    VerwerkSjabloon("[abcdefghijklmnopqrst] [x[naam] [ ] [a\tb]", std::ref(z));
    // The text field of twenty bytes and "x" ended by a bracket are not looked up.
    EXPECT_EQ(z.gevraagd, (std::vector<std::string>{"naam", " ", "a\tb"}));
}

TEST(Briefsjabloon, RunsOfBracketsAndUnterminatedControlWordsStayInside) {
    Opzoeker z;
    // Each bracket restarts the field and sends the previous one out as text, so 5000 of them come
    // back unchanged without one lookup. In the case below, the bracket comes last because the
    // formatting goes out ahead of the text that was held back.
    const std::string haken(5000, '[');
    EXPECT_EQ(VerwerkSjabloon(haken, std::ref(z)), haken);
    EXPECT_TRUE(z.gevraagd.empty());
    // A control word that never ends takes the rest of the template with it, as formatting.
    EXPECT_EQ(VerwerkSjabloon("a[\\" + std::string(3000, 'x'), std::ref(z)), "a\\" + std::string(3000, 'x') + "[");
}

// ---- files

class BriefsjabloonBestand : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep tests that run side by side apart; the remove_all clears
        // what an earlier run with the same id may have left.
        map = fs::temp_directory_path() / ("vitbrief-" + std::to_string(::getpid()) + "-" +
                                           TestMapNaam());
        fs::remove_all(map);
        fs::create_directories(map);
    }
    void TearDown() override {
        // Files can only be removed from a folder that its owner may write and search, so those
        // rights are put back first.
        fs::permissions(map, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(map);
    }
    // The merge takes its file names as AnsiString in code page 1252, so the path is converted
    // from UTF-8.
    AnsiString Pad(const std::string& naam) const { return rt::cp1252::fromUtf8((map / naam).string()); }
    void Schrijf(const std::string& naam, const std::string& inhoud) const {
        // Binary mode keeps every byte as given, and the temporary stream closes at the end of the
        // statement, so the file is complete before the merge opens it.
        std::ofstream(map / naam, std::ios::binary) << inhoud;
    }
    std::string Lees(const std::string& naam) const {
        std::ifstream in(map / naam, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    int Voeg(const std::string& sjabloon, const std::string& uit, TBriefAanmaak a = TBriefAanmaak::Overschrijven) {
        return VerwerkSjabloonBestand(Pad(sjabloon), Pad(uit), std::ref(z), a);
    }

    fs::path map;
    Opzoeker z;
};

TEST_F(BriefsjabloonBestand, FieldsAcrossTheBlocksGiveTheSameLetterAsInMemory) {
    // Fields, switches and formatting at every offset around the 1024-byte blocks.
    std::string sjabloon;
    // The filler of 0 to 6 bytes keeps shifting the fields against the block edges. The first
    // condition that holds wins: i = 11 switches copying off, the field of i = 12 is dropped, and
    // i = 13 switches it on again.
    for (int i = 0; sjabloon.size() < 5000; ++i) {
        sjabloon += std::string(static_cast<size_t>(i % 7), 'x');
        sjabloon += (i % 5 == 0) ? "[{\\b na}am]" : (i % 11 == 0) ? "[uit]" : (i % 13 == 0) ? "[aan]" : "[naam]";
    }
    Schrijf("s.rtf", sjabloon);
    ASSERT_EQ(Voeg("s.rtf", "b.rtf"), 0);
    // The in-memory parser supplies the expected letter, with a lookup of its own.
    Opzoeker geheugen;
    EXPECT_EQ(Lees("b.rtf"), VerwerkSjabloon(sjabloon, std::ref(geheugen)));
}

// Codes of 1000 and up concern the letter, the lower ones the template.
TEST_F(BriefsjabloonBestand, ResultCodesOfFilesThatFail) {
    Schrijf("s.rtf", "[naam]");
    fs::create_directory(map / "map.rtf");
    Schrijf("alleenlezen.rtf", "oud");
    fs::permissions(map / "alleenlezen.rtf", fs::perms::owner_read | fs::perms::group_read);
    struct Geval {
        const char* naam;
        std::string sjabloon, uit;
        int code;
    } gevallen[] = {
        {"missing template", "weg.rtf", "b.rtf", 2},
        {"template in a missing folder", "weg/s.rtf", "b.rtf", 2},
        {"template is a folder", "map.rtf", "b.rtf", 5},
        {"letter in a missing folder", "s.rtf", "weg/b.rtf", 1003},
        {"letter is a folder", "s.rtf", "map.rtf", 1005},
        // The read-only letter is refused also where the permission bits would not stop the writer.
        {"read-only letter", "s.rtf", "alleenlezen.rtf", 1005},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(Voeg(g.sjabloon, g.uit), g.code) << g.naam;
        EXPECT_FALSE(fs::exists(map / "b.rtf")) << g.naam;
    }
    // The refusal has to come before the old letter is emptied.
    EXPECT_EQ(Lees("alleenlezen.rtf"), "oud");
}

TEST_F(BriefsjabloonBestand, AFullDiskLeavesNoHalfLetter) {
    // Every write to /dev/full fails with "no space"; the name in the folder only leads there.
    std::string sjabloon(3000, 'x');
    Schrijf("s.rtf", sjabloon + "[naam]");
    fs::create_symlink("/dev/full", map / "vol.rtf");
    // The device opens normally and only the write fails, with ENOSPC: 101, plus 1000 for the
    // letter.
    EXPECT_EQ(Voeg("s.rtf", "vol.rtf"), 1101);
    // The device itself is never removed.
    EXPECT_TRUE(fs::exists("/dev/full"));
}

TEST_F(BriefsjabloonBestand, AWriteErrorHalfWayRemovesTheLetter) {
    // A file size limit of 2 KB makes the third block's write fail (as a full disk does).
    Schrijf("s.rtf", std::string(5000, 'x') + "[naam]");
    rlimit vorige{};
    ::getrlimit(RLIMIT_FSIZE, &vorige);
    // Passing the size limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write returns EFBIG, which becomes 1101.
    const auto vorigSignaal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grens = vorige;
    // Only the soft limit is lowered; the hard limit stays, so the old value can be put back
    // without extra rights.
    grens.rlim_cur = 2048;
    ::setrlimit(RLIMIT_FSIZE, &grens);
    // The limit holds for the whole process, so the result is kept and checked only after limit
    // and signal are restored.
    const int code = Voeg("s.rtf", "b.rtf");
    ::setrlimit(RLIMIT_FSIZE, &vorige);
    std::signal(SIGXFSZ, vorigSignaal);
    EXPECT_EQ(code, 1101);
    EXPECT_FALSE(fs::exists(map / "b.rtf"));
}

TEST_F(BriefsjabloonBestand, AFolderWithoutWritePermissionRefusesTheLetter) {
    if (::geteuid() == 0) GTEST_SKIP() << "the permission bits do not stop root";
    Schrijf("s.rtf", "[naam]");
    fs::create_directory(map / "dicht");
    // The folder can be entered, but no file can be made in it. It stays empty, so TearDown can
    // remove it with the rights on its parent alone.
    fs::permissions(map / "dicht", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(Voeg("s.rtf", "dicht/b.rtf"), 1005);
}

TEST_F(BriefsjabloonBestand, ANewLetterNeverGoesThroughANameThatIsThere) {
    Schrijf("s.rtf", "[naam]");
    Schrijf("doel.rtf", "van een ander");
    Schrijf("bestaat.rtf", "van een ander");
    fs::create_symlink(map / "doel.rtf", map / "link.rtf");
    EXPECT_EQ(Voeg("s.rtf", "bestaat.rtf", TBriefAanmaak::Nieuw), 1080);
    // The link itself counts as an existing name; following it would overwrite doel.rtf.
    EXPECT_EQ(Voeg("s.rtf", "link.rtf", TBriefAanmaak::Nieuw), 1080);
    EXPECT_EQ(Lees("bestaat.rtf"), "van een ander");
    EXPECT_EQ(Lees("doel.rtf"), "van een ander");
    EXPECT_TRUE(fs::is_symlink(map / "link.rtf"));
    // The same mode succeeds on a free name, so the two refusals above come from the names.
    EXPECT_EQ(Voeg("s.rtf", "nieuw.rtf", TBriefAanmaak::Nieuw), 0);
    EXPECT_EQ(Lees("nieuw.rtf"), "Jansen");
}

TEST_F(BriefsjabloonBestand, AnExistingLetterIsReplaced) {
    Schrijf("s.rtf", "[naam]");
    // The old letter is far longer than the six bytes of the new one, so a tail that was not cut
    // off would show.
    Schrijf("b.rtf", std::string(5000, 'o'));
    EXPECT_EQ(Voeg("s.rtf", "b.rtf"), 0);
    EXPECT_EQ(Lees("b.rtf"), "Jansen");
}

TEST(BriefFoutcode, SystemErrorsOnBothSides) {
    struct Geval {
        int fout;
        // The letter's code is the template's plus 1000, except for ENOENT: a missing template is
        // 2, but a letter still to be made can only miss its folder, so it shares 1003 with
        // ENOTDIR.
        int sjabloon, brief;
    } gevallen[] = {
        {ENOENT, 2, 1003}, {ENOTDIR, 3, 1003}, {EACCES, 5, 1005}, {EPERM, 5, 1005}, {EROFS, 5, 1005},
        {EISDIR, 5, 1005}, {EIO, 100, 1100}, {ENOSPC, 101, 1101}, {EDQUOT, 101, 1101}, {EFBIG, 101, 1101}, {EEXIST, 80, 1080},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(BriefFoutcode(g.fout, false), g.sjabloon) << g.fout;
        EXPECT_EQ(BriefFoutcode(g.fout, true), g.brief) << g.fout;
    }
}

}  // namespace
