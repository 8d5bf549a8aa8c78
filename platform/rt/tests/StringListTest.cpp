/*
 * Pins down the behaviour of StringList: sorted and unsorted order, duplicates, text split into
 * lines and joined again, name=value lines, attached objects and files. The comparison in force
 * decides order, lookup and what counts as a duplicate, so changing it on a sorted list rearranges
 * the items. Text passes through setText and text, where line breaks of several kinds come in and
 * CR LF goes out, and files follow the same rules with their bytes unchanged. Misuse raises
 * EListError, file trouble EInOutError with a number.
 */
#include "platform/rt/StringList.h"

#include <gtest/gtest.h>

#include "platform/rt/Exceptions.h"
#include "platform/rt/tests/TestFolder.h"

using namespace rt;
using Strings = std::vector<AnsiString>;

TEST(StringList, SortedAddKeepsOrderAndFindUsesTheComparison) {
    StringList list;
    list.setSorted(true);
    for (const char* s : {"peer", "Appel", "\xE9" "clair", "banaan", "Zebra", "appel2"}) list.add(s);
    // Case-insensitive, accented letters beside their base letter.
    EXPECT_EQ(list.toVector(), (Strings{"Appel", "appel2", "banaan", "\xE9" "clair", "peer", "Zebra"}));
    int index = -1;
    EXPECT_TRUE(list.find("BANAAN", index));
    EXPECT_EQ(index, 2);
    EXPECT_FALSE(list.find("kers", index));
    // "kers" belongs behind "\xE9clair" at 3 and before "peer" at 4, so a failed find still hands
    // back a usable position.
    EXPECT_EQ(index, 4);  // where it would go
    EXPECT_EQ(list.indexOf("zebra"), 5);
    EXPECT_EQ(list.indexOf("kers"), -1);
    // A caller's choice of position, or a new text in place, could break the order that find
    // relies on, so a sorted list refuses both; add picks the place itself.
    EXPECT_THROW(list.insert(0, "x"), EListError);
    EXPECT_THROW(list.setString(0, "x"), EListError);
}

TEST(StringList, DuplicatesOnASortedList) {
    struct Case {
        StringList::Duplicates mode;
        Strings want;
        bool raises;
    } cases[] = {
        {StringList::Duplicates::Ignore, {"a", "B", "c"}, false},
        {StringList::Duplicates::Accept, {"a", "B", "b", "b", "c"}, false},  // equals keep their arrival order
        {StringList::Duplicates::Error, {"a", "B", "c"}, true},
    };
    for (const auto& c : cases) {
        StringList list;
        list.setSorted(true);
        list.setDuplicates(c.mode);
        bool raised = false;
        // Both "b"s equal the "B" already there, as case is ignored. Ignore drops them silently,
        // Accept puts them behind "B", and Error raises while leaving the list as it was; catching
        // inside the loop lets the remaining strings be added.
        for (const char* s : {"c", "B", "a", "b", "b"}) {
            try {
                list.add(s);
            } catch (const EListError&) {
                raised = true;
            }
        }
        EXPECT_EQ(list.toVector(), c.want) << static_cast<int>(c.mode);
        EXPECT_EQ(raised, c.raises);
    }
    // No mode is set on this list, so it shows that dropping duplicates is the default.
    StringList list;
    list.setSorted(true);
    list.add("x");
    EXPECT_EQ(list.add("X"), 0);  // ignored: the existing index comes back
    EXPECT_EQ(list.count(), 1);
}

TEST(StringList, CaseSensitiveAndOwnComparison) {
    StringList list;
    list.setCaseSensitive(true);
    list.setSorted(true);
    for (const char* s : {"B", "a", "b", "A"}) list.add(s);
    // Case merely breaks ties between equal letters, small before capital. Plain byte order would
    // put "A" and "B" before both small letters.
    EXPECT_EQ(list.toVector(), (Strings{"a", "A", "b", "B"}));
    EXPECT_EQ(list.indexOf("A"), 1);
    EXPECT_EQ(ansiCompareStr("abc", "abc"), 0);

    // Setting a comparison sorts the list anew at once. By byte value b is 62, a 61, B 42 and A 41
    // in hexadecimal, and the swapped operands put the highest first.
    list.setCompare([](std::string_view a, std::string_view b) { return b.compare(a); });  // reversed bytes
    EXPECT_EQ(list.toVector(), (Strings{"b", "a", "B", "A"}));
    // An empty function brings the built-in comparison back.
    list.setCompare({});
    list.setCaseSensitive(false);
    EXPECT_EQ(list.indexOf("b"), 2);  // the first of the two equal ones
}

TEST(StringList, UnsortedListKeepsInsertionOrderAndSortIsStable) {
    StringList list;
    for (const char* s : {"b", "A", "a", "B", "b"}) list.add(s);
    list.insert(1, "c");
    // An unsorted list ignores case as well: the "b" at 0 is met before the "B" further on.
    EXPECT_EQ(list.indexOf("B"), 0);
    list.remove(0);
    EXPECT_EQ(list.toVector(), (Strings{"c", "A", "a", "B", "b"}));
    list.sort();
    // Equal strings keep the order they stood in, "A" before "a" and "B" before "b".
    EXPECT_EQ(list.toVector(), (Strings{"A", "a", "B", "b", "c"}));
    // Five items have the indexes 0 to 4, so 5 is already outside.
    EXPECT_THROW(list[5], EListError);
    EXPECT_THROW(list.remove(-1), EListError);
    EXPECT_THROW(list.insert(7, "x"), EListError);
}

TEST(StringList, TextSplitsAtEveryLineBreakAndJoinsWithCrLf) {
    struct Case {
        std::string text;
        Strings lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},  // LF then CR is two breaks
        {"\r\n", {""}},
        {"x\r\r\ny", {"x", "", "y"}},
    };
    // CR LF is one break, while a lone CR or LF is one by itself. In "x\r\r\ny" the first CR ends
    // "x", the pair ends an empty line, and "y" remains. A break at the very end starts no further
    // line.
    for (const auto& c : cases) {
        StringList list;
        list.setText(c.text);
        EXPECT_EQ(list.toVector(), c.lines) << c.text;
        // countLines must agree with the number of lines setText makes; the test of the file
        // limits below counts with it too.
        EXPECT_EQ(countLines(c.text), c.lines.size()) << c.text;
    }
    StringList list;
    list.setText("a\nb");
    // The last line gets a break as well, though the text set had none there.
    EXPECT_EQ(list.text(), "a\r\nb\r\n");
    list.clear();
    EXPECT_EQ(list.text(), "");
}

namespace {
// Counts its living instances in an int owned by the test, which has to outlive them.
struct Tracked {
    explicit Tracked(int& alive) : alive_(alive) { ++alive_; }
    ~Tracked() { --alive_; }
    int& alive_;
};
}  // namespace

TEST(StringList, OwnedObjectsDieWithTheirItemsBorrowedOnesDoNot) {
    int alive = 0;
    Tracked borrowed(alive);
    {
        StringList list;
        list.addObject("one", std::make_unique<Tracked>(alive));
        list.addObject("two", std::make_unique<Tracked>(alive));
        list.addObject("three", &borrowed);
        list.insertObject(0, "zero", std::make_unique<Tracked>(alive));
        // Three objects owned by the list and the borrowed one.
        EXPECT_EQ(alive, 4);
        EXPECT_EQ(list.objectAs<Tracked>(3), &borrowed);
        list.remove(1);  // "one"
        EXPECT_EQ(alive, 3);
        // The new object raises the count to 4 and the release of the old one brings it back to 3.
        list.setObject(0, std::make_unique<Tracked>(alive));  // replaces "zero"'s object
        EXPECT_EQ(alive, 3);
        {
            StringList copy = list;  // copies share the objects
            list.clear();
            EXPECT_EQ(alive, 3);
            EXPECT_NE(copy.object(0), nullptr);
        }
        // The copy was the last holder of the objects of "zero" and "two", so they went with it;
        // the list itself had let go of them at clear.
        EXPECT_EQ(alive, 1);
        list.addObject("again", std::make_unique<Tracked>(alive));
    }
    EXPECT_EQ(alive, 1);  // only the borrowed one is left
}

TEST(StringList, NamesAndValues) {
    StringList list;
    list.setText("Pad=C:\\x\nleeg\nnaam=a=b\nPAD=second");
    EXPECT_EQ(list.name(2), "naam");
    EXPECT_EQ(list.name(1), "leeg");
    // The first "=" divides name from value; later ones belong to the value.
    EXPECT_EQ(list.valueFromIndex(2), "a=b");
    EXPECT_EQ(list.value("pad"), "C:\\x");  // the first of that name
    EXPECT_EQ(list.value("leeg"), "");     // no '=': no value
    // The name is matched without regard to case, and the whole line is replaced, so the new
    // spelling of the name stays.
    list.setValue("NAAM", "c");
    EXPECT_EQ(list[2], "NAAM=c");
    list.setValue("nieuw", "1");
    EXPECT_EQ(list[4], "nieuw=1");
    // An empty value removes the line. Just the first match goes, which is why the later
    // "PAD=second" answers next.
    list.setValue("pad", "");
    EXPECT_EQ(list.value("pad"), "second");

    StringList sorted;
    sorted.setSorted(true);
    sorted.setText("b=1\na=2");
    // setValue works on a sorted list although setString would raise there, and the lines still
    // end up in order.
    sorted.setValue("a", "9");
    sorted.setValue("c", "3");
    EXPECT_EQ(sorted.toVector(), (Strings{"a=9", "b=1", "c=3"}));
}

TEST(StringList, FilesKeepTheirBytes) {
    rt::testing::TempFolder dir;
    const std::string name = (dir / "lijst \xC3\xA9.txt");  // native name with e-acute
    // StringList takes file names in Windows-1252, the standard library here the native UTF-8
    // bytes, so both forms of one name are needed.
    const AnsiString ansiName = cp1252::fromUtf8(name);
    StringList list;
    list.setText("caf\xE9\r\n\x80 5");
    list.saveToFile(ansiName);
    EXPECT_EQ(rt::testing::slurp(name), "caf\xE9\r\n\x80 5\r\n");
    StringList back;
    back.loadFromFile(ansiName);
    EXPECT_EQ(back.toVector(), list.toVector());

    try {
        back.loadFromFile(cp1252::fromUtf8((dir / "missing.txt")));
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.code(), 2);
    }
    EXPECT_THROW(list.saveToFile(cp1252::fromUtf8((dir / "no/such/folder.txt"))), EInOutError);
}

TEST(StringList, AFileBeyondTheLimitsIsRefusedAndTheListStaysAsItWas) {
    rt::testing::TempFolder dir;
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
    } cases[] = {
        {"lines-at-limit", std::string(kMaxTextFileLines, '\n'), true},
        {"one-line-more", std::string(kMaxTextFileLines, '\n') + "x", false},
        // 100,000 CR LF pairs are 100,000 lines; 100,001 CRs alone are one more.
        {"crlf-at-limit", [] { std::string t; for (size_t i = 0; i < kMaxTextFileLines; ++i) t += "\r\n"; return t; }(), true},
        {"cr-beyond", std::string(kMaxTextFileLines + 1, '\r'), false},
        {"size-at-limit", std::string(static_cast<size_t>(kMaxTextFileSize), 'a'), true},
        {"size-beyond", std::string(static_cast<size_t>(kMaxTextFileSize) + 1, 'a'), false},
        {"all-breaks", std::string(static_cast<size_t>(kMaxTextFileSize), '\n'), false},
    };
    // The limits themselves are still allowed. In "one-line-more" the "x" after the last permitted
    // break is the line too many; "all-breaks" has a permitted size but too many lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnsiString name = cp1252::fromUtf8(dir.write(c.name, c.bytes));
        StringList list;
        list.add("was er al");
        if (c.read) {
            list.loadFromFile(name, kMaxTextFileSize, kMaxTextFileLines);
            EXPECT_EQ(static_cast<size_t>(list.count()), countLines(c.bytes));
            continue;
        }
        try {
            list.loadFromFile(name, kMaxTextFileSize, kMaxTextFileLines);
            // Not FAIL, which would leave the function and skip the remaining cases.
            ADD_FAILURE();
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.code(), 223);
            EXPECT_EQ(std::string(e.what()), "Het bestand is te groot. (" + name + ")");
        }
        // The refusal must come before the old lines are dropped.
        EXPECT_EQ(list.toVector(), Strings{"was er al"});
        EXPECT_EQ(rt::testing::slurp(dir / c.name), c.bytes);
    }
}
