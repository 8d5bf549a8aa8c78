/*
 * Pins down the small text helpers: padding and trimming, searching, accents and control bytes,
 * escaping, splitting names, and paths. Most checks are a call beside its exact result, with
 * tables where many inputs share one rule. Texts are single-byte, so an accented letter such as
 * \xe9 counts as one character. The name tests also reach the message presenter, a global hook
 * that must be put back after use.
 */
#include "foundation/ExtFunc.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/Meldingen.h"

namespace {

// The helpers differ in what they do with a text that is too long: VasteVeldlengte cuts it to the
// width, VulRechtsMetSpaties leaves it whole. VasteVeldlengteMinEen works to one less than the
// given width, so 5 gives four characters and 0 gives none.
TEST(ExtFunc, PaddingAndCutting) {
    EXPECT_EQ(VasteVeldlengte("abc", 5), "abc  ");
    EXPECT_EQ(VasteVeldlengte("abc", 2), "ab");
    EXPECT_EQ(VasteVeldlengteMinEen("abc", 5), "abc ");
    EXPECT_EQ(VasteVeldlengteMinEen("abc", 0), "");
    EXPECT_EQ(VulLinksAan("7", '0', 3), "007");
    EXPECT_EQ(VulRechtsMetSpaties("abcd", 2), "abcd");
    // Trimming comes first: cutting "  abcdef " to three beforehand would leave only "a".
    EXPECT_EQ(TrimEnKap("  abcdef ", 3), "abc");
    EXPECT_EQ(HerhaalTeken('-', 3), "---");
    EXPECT_EQ(Spaties(-1), "");
    EXPECT_EQ(InvulStreep(3), "  _");
    EXPECT_EQ(InvulStreep(0), "");
    // Only spaces are trimmed; the tabs at both ends shield the spaces inside them.
    EXPECT_EQ(TrimSpaties("\t a \t"), "\t a \t");
    EXPECT_EQ(TrimSpaties("  a b  "), "a b");
    EXPECT_EQ(ZonderNullenAchteraan("1.500"), "1.5");
    EXPECT_EQ(SpatieNaarUnderscore("a b"), "a_b");
    // Capitals are made of a to z only; the accented byte stays as it is.
    EXPECT_EQ(Hoofdletters("ab\xe9"), "AB\xe9");
    EXPECT_EQ(EersteLetterHoofdletter("jan"), "Jan");
}

TEST(ExtFunc, SearchingAndComparing) {
    const TTekenSet komma{',', ';'};
    // Words count from 1 and a run of separators counts as one, so the second word is "b" and not
    // the gap between the commas. A number outside the words gives an empty text.
    EXPECT_EQ(GeefWoord(2, "a,,b;c", komma), "b");
    EXPECT_EQ(GeefWoord(4, "a,,b;c", komma), "");
    EXPECT_EQ(GeefWoord(0, "a,,b;c", komma), "");
    // Positions count from 1, which leaves 0 for no match and for an empty search text.
    EXPECT_EQ(LaatstePositie("ab", "abcab"), 4);
    EXPECT_EQ(LaatstePositie("", "abcab"), 0);
    EXPECT_FALSE(BevatTekst("", "Den Haag"));
    // The search text is trimmed first: with its last space it would not occur in "Den Haag".
    EXPECT_TRUE(BevatTekst(" Haag ", "Den Haag"));
    EXPECT_EQ(VerwijderTekst("HAAG", "Den Haag!"), "Den !");
    // The normalised comparisons look past case, accents, and the difference between a space and a
    // hyphen.
    EXPECT_TRUE(ZelfdeGenormaliseerd("Den Haag", "den-haag"));
    EXPECT_TRUE(BevatGenormaliseerd("mull", "M\xfcller"));
    EXPECT_TRUE(IsJa("Ja"));
    EXPECT_FALSE(IsJa(""));
}

TEST(ExtFunc, CharacterSetsAndAccents) {
    struct Case {
        unsigned char in;
        char out;
    } cases[] = {{0xE9, 'e'}, {0xDF, 's'}, {0xDE, 'd'}, {0xC6, '?'}, {0x41, 'A'}, {0x9F, 'Y'}, {0xD7, '?'}, {0x80, '?'}};
    // The table holds unsigned bytes because values above 127 do not fit a signed char; the cast
    // is made here, and int() prints the byte as a number. A sign without a plain letter gives
    // '?'.
    for (const auto& c : cases) EXPECT_EQ(CharZonderAccent(static_cast<char>(c.in)), c.out) << int(c.in);
    EXPECT_EQ(VerwijderAccenten("Caf\xe9 \xc5"), "Cafe A");
    EXPECT_EQ(AlleenCijfers("12-34 ab"), "1234");
    EXPECT_TRUE(BestaatUitTekens("123", TTekenSet::Bereik('0', '9')));
    // An empty text does not count as made up of the set, although no character in it breaks the
    // rule.
    EXPECT_FALSE(BestaatUitTekens("", TTekenSet::Bereik('0', '9')));
    EXPECT_FALSE(BestaatUitTekens("12a", TTekenSet::Bereik('0', '9')));
}

// A stored text as a finding shows it: every byte below 32 and 127 dropped (an escape sequence keeps its
// printable rest), every other byte kept as typed, the signs a document would escape and the accents among them.
TEST(ExtFunc, ZonderStuurtekensDropsOnlyTheControlBytes) {
    EXPECT_EQ(ZonderStuurtekens("15-03-\x1b[2J"), "15-03-[2J");
    // The length is given because the text would otherwise end at its zero byte.
    EXPECT_EQ(ZonderStuurtekens(std::string("D\0U\t\r\n\x7f", 7)), "DU");
    EXPECT_EQ(ZonderStuurtekens("  C&F <Caf\xe9> \xa0"), "  C&F <Caf\xe9> \xa0");
    EXPECT_EQ(ZonderStuurtekens(""), "");
    // Tries all 256 byte values between two letters, so that a dropped byte leaves exactly "ab".
    for (int c = 0; c < 256; ++c) {
        const std::string in{'a', static_cast<char>(c), 'b'};
        const bool stuur = c < 32 || c == 127;
        EXPECT_EQ(ZonderStuurtekens(in), stuur ? std::string("ab") : in) << c;
    }
}

TEST(ExtFunc, Escaping) {
    EXPECT_EQ(XmlTekst("a<b & 'c'"), "a&lt;b &amp; &apos;c&apos;");
    EXPECT_EQ(XmlTekst("\"x>"), "&quot;x&gt;");
    EXPECT_EQ(UrlCodeer("a-b"), "a%2Db");
    // The space and the line end are encoded, but the accented byte and the tab vanish from the
    // result.
    EXPECT_EQ(UrlCodeer("a b\r\n\xe9\tc"), "a%20b%0D%0Ac");
}

// A comma puts the surname first. Otherwise the first run of known prefixes divides the name: what
// stands before it is the initials, and all that follows is the surname, later prefixes included.
// Without a prefix the leading words with a dot are the initials, or else just the first word. The
// last word stays surname even if it is a prefix ("Van", "de van"), and max cuts the initials:
// "J.P." with 2 gives "J.".
TEST(ExtFunc, SplitsNaam) {
    struct Case {
        const char* naam;
        Int32 max;
        const char* voorletters;
        const char* tussenvoegsel;
        const char* achternaam;
    } cases[] = {
        {"Jansen, J.P.", 10, "J.P.", "", "Jansen"},
        {"van Dijk", 10, "", "van", "Dijk"},
        {"J. van der Berg", 10, "J.", "van der", "Berg"},
        {"Jan Piet van Dam", 20, "Jan Piet", "van", "Dam"},
        {"J. van Berg van Dam", 10, "J.", "van", "Berg van Dam"},
        {"J. P. de Vries", 10, "J. P.", "de", "Vries"},
        {"J. P. Vries", 10, "J. P.", "", "Vries"},
        {"Jan Piet Vries", 10, "Jan", "", "Piet Vries"},
        {"J. Piet K. Vries", 10, "J.", "", "Piet K. Vries"},
        {"Jansen", 10, "", "", "Jansen"},
        {"J.P. Jansen", 2, "J.", "", "Jansen"},
        {"  Jan   Jansen  ", 10, "Jan", "", "Jansen"},
        {"J. VAN DER Berg", 10, "J.", "VAN DER", "Berg"},
        {"Van", 10, "", "", "Van"},
        {"de van", 10, "", "de", "van"},
        {"", 10, "", "", ""},
        {"   ", 10, "", "", ""},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so that an output the function forgets to clear shows up as "x".
        AnsiString v = "x", t = "x", a = "x";
        SplitsNaam(c.naam, v, t, c.max, a);
        EXPECT_EQ(v, c.voorletters) << c.naam;
        EXPECT_EQ(t, c.tussenvoegsel) << c.naam;
        EXPECT_EQ(a, c.achternaam) << c.naam;
    }
    EXPECT_EQ(SamengesteldeNaam("J.", "van der", "Berg"), "J. van der Berg");
    EXPECT_EQ(SamengesteldeNaam("J.", "", "Berg"), "J. Berg");
    EXPECT_EQ(SamengesteldeNaam("", "", "Berg"), "Berg");
}

TEST(ExtFunc, SplitsNaamWithTooManyWordsReportsAndKeepsTheName) {
    AnsiString naam;
    for (int i = 0; i < 300; ++i) naam += "a ";
    AnsiString v, t, a, shown;
    // Catches the message instead of showing it, and answers as if OK was pressed.
    ZetMeldingPresenter([&](const AnsiString& tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        shown = tekst;
        return mrOk;
    });
    SplitsNaam(naam, v, t, 10, a);
    // The presenter refers to the local shown, so it is taken away before the test ends.
    ZetMeldingPresenter(nullptr);
    EXPECT_EQ(a, rt::trim(naam));
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(shown.rfind("SplitsNaam (", 0), 0u);
    AnsiString lang(80, 'x');
    // SplitsNaamKort limits the surname as well: 80 characters come back as 50.
    SplitsNaamKort(lang, v, t, 10, a);
    EXPECT_EQ(a.size(), 50u);
}

TEST(ExtFunc, PathsUseTheSlash) {
    // A dot in a folder name is no extension; only the part after the last slash counts.
    EXPECT_EQ(ZonderExtensie("/a.b/file"), "/a.b/file");
    EXPECT_EQ(ZonderExtensie("report.txt"), "report");
    // An extension that is already there is recognised whatever its case and is not added again.
    EXPECT_EQ(MetExtensie("x.RTF", "rtf"), "x.RTF");
    EXPECT_EQ(MetExtensie("x", "rtf"), "x.rtf");
    EXPECT_EQ(MetExtensie("x", ".rtf"), "x.rtf");
    EXPECT_EQ(MetExtensie("x", ""), "x");
    EXPECT_EQ(ExtensieZonderPunt("name."), "");
    EXPECT_EQ(ExtensieZonderPunt("/a/name.a21"), "a21");
    EXPECT_EQ(ExtensieZonderPunt("/a.b/name"), "");
    EXPECT_EQ(MapVanPad("/home/a/x.txt"), "/home/a/");
    EXPECT_EQ(MapVanPad("x.txt"), "");
    EXPECT_EQ(NaamVanPad("/home/a/x.txt"), "x.txt");
    EXPECT_EQ(NaamVanPad("x.txt"), "x.txt");
    EXPECT_EQ(MetBackslash("/data"), "/data/");
    // A slash is added in front as well as behind when both are missing, but an empty path stays
    // empty, unlike with StationMetBackslash below.
    EXPECT_EQ(MetBackslash("Data"), "/Data/");
    EXPECT_EQ(MetBackslash("/"), "/");
    EXPECT_EQ(MetBackslash(""), "");
    EXPECT_EQ(ZonderBackslash("/data/"), "/data");
    EXPECT_EQ(StationMetBackslash(""), "/");
    EXPECT_EQ(StationMetBackslash("/data"), "/data");
    EXPECT_EQ(DriveScheiding("C"), "");

    // A double slash is allowed only at the very start, as for a server share. Backslashes,
    // wildcards, quotes and control bytes are refused; a colon and accented letters are not.
    struct Case {
        const char* pad;
        bool geldig;
    } cases[] = {
        {"/a/b", true},   {"//server/share/x", true}, {"/a//b", false}, {"a:b", true}, {"/a?b", false},
        {"", false},      {"C:\\a", false},           {"/a\"b", false}, {"/a*", false}, {"/a\x7f", false},
        {"/a\tb", false}, {"/a/b c.txt", true},       {"/caf\xe9", true},
    };
    for (const auto& c : cases) EXPECT_EQ(IsGeldigPad(c.pad), c.geldig) << c.pad;

    // A backslash anywhere makes it a Windows path, and so does a drive letter with a colon if
    // nothing or a slash follows. That is why "K:" counts and "a:b" does not.
    struct Windows {
        const char* pad;
        bool windows;
    } windows[] = {
        {"K:\\Klanten\\IB2020", true}, {"k:/klanten", true}, {"K:", true},          {"\\\\server\\share\\IB2020", true},
        {"/srv/a\\b", true},            {"/srv/klanten", false}, {"a:b", false},      {"//server/share", false},
        {"", false},                    {"1:\\x", true},
    };
    for (const auto& c : windows) EXPECT_EQ(IsWindowsPad(c.pad), c.windows) << c.pad;
}

}  // namespace
