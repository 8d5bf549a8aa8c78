/*
 * Checks the path of a news feed from downloaded text to what the user is shown. The text is first
 * stripped of a stray leading character, then parsed into items with Dutch dates, a keyword
 * verdict and possibly an announced program version. ProcessFeed turns that into a mode: 0 for
 * nothing to show, 2 for a requested fetch and 3 for news found automatically. The product name,
 * keywords, last title and automatic flag steer this and must be set before the feed is handed
 * over. The last title and the newest version live on in the feed object from one fetch to the
 * next.
 */
#include "tools/RSSFeed.h"

#include <gtest/gtest.h>

#include "tools/tests/RSSProeffeed.h"

namespace {

// Day and month names become Dutch, and an unknown day name such as Xyz is kept. The clock time is
// copied without conversion: 14:05 +0100 stays 14:05, only the seconds and the zone are dropped.
TEST(RSSFeed, DatesInBothForms) {
    struct Geval {
        const char* In;
        const char* Uit;
    };
    const Geval Gevallen[] = {
        {"25-12-2020", "25 dec 2020"},
        {"01-13-2021", "01 jan 2021"},  // month 13 is January again
        {"01-xx-2021", "01  2021"},     // not a number: month 0, no name
        {"Fri, 25 Dec 2020 08:00:00 +0000", "Vr 25 Dec 2020 08:00"},
        {"Sat, 02 May 2020 09:30:00 GMT", "Za 02 Mei 2020 09:30"},
        {"Tue, 03 Mar 2020 14:05:00 +0100", "Di 03 Maa 2020 14:05"},
        {"Sun, 04 Oct 2020 07:00:00 +0200", "Zo 04 Okt 2020 07:00"},
        {"Xyz, 04 Jan 2020 07:00:00 +0200", "Xyz 04 Jan 2020 07:00"},
    };
    for (const Geval& G : Gevallen) EXPECT_EQ(ConvertRSSDate(G.In), G.Uit) << G.In;
    // Month 13 still yields a name, but 14 raises, so a caller has to be ready for an exception.
    EXPECT_ANY_THROW(ConvertRSSDate("01-14-2021"));
}

TEST(RSSFeed, FeedItemsDatesAndAnnouncement) {
    TRSSFeed F;
    // Given in lower case, while the feed's title writes ZelWin2021 Classic: the match on the
    // title ignores case.
    F.ProductName = "zelwin2021 classic";
    ASSERT_TRUE(F.ParseFeed(ProefFeed()));
    ASSERT_EQ(F.Items.size(), 4u);
    EXPECT_EQ(F.Items[0].Title, "Nieuw in box 3");
    EXPECT_EQ(F.Items[0].Link, "https://nieuws.example/box3");
    EXPECT_EQ(F.Items[0].DateText, "Vr 25 Dec 2020 08:00");
    EXPECT_EQ(F.Items[1].Title, "Hypotheekrente en de eigen woning");
    EXPECT_EQ(F.Items[1].DateText, "25 dec 2020");
    EXPECT_EQ(F.Items[2].Title, "Caf\xE9 en omzetbelasting");  // UTF-8 in the feed, Windows-1252 here
    EXPECT_EQ(F.Items[2].DateText, "");                           // no pubDate
    EXPECT_EQ(F.Items[3].Title, "Update 2021.4.0 ZelWin2021 Classic");
    EXPECT_EQ(F.NewestVersion, "2021.4.0");
    // No keywords are set, and an empty list lets every item through, the update included.
    for (const TRSSData& I : F.Items) EXPECT_TRUE(I.Passed);
}

// Keywords are separated by semicolons and one match is enough. Case, spaces and accents do not
// count: BOX3 finds "box 3" and cafe finds the accented word. The update item gets no exemption
// from the filter.
TEST(RSSFeed, KeywordFilter) {
    struct Geval {
        const char* Trefwoorden;
        std::vector<bool> Door;
    };
    // Item 1 carries "box 3" in its title, item 2 "hypotheek" in its title, item 3 the accented keyword
    // "Café" only in its trefwoordcode, item 4 is the update.
    const Geval Gevallen[] = {
        {"", {true, true, true, true}},
        {"Alles", {true, true, true, true}},
        {"box 3;hypotheek", {true, true, false, false}},
        {"cafe", {false, false, true, false}},
        {"BOX3", {true, false, false, false}},
        {"niets", {false, false, false, false}},
    };
    for (const Geval& G : Gevallen) {
        TRSSFeed F;
        F.Keywords = G.Trefwoorden;
        ASSERT_TRUE(F.ParseFeed(ProefFeed()));
        std::vector<bool> Door;
        for (const TRSSData& I : F.Items) Door.push_back(I.Passed);
        EXPECT_EQ(Door, G.Door) << G.Trefwoorden;
    }
}

// The stored title afterwards is that of the first item that passed the filter, not of the first
// in the feed: with "hypotheek" it is the second item's. When nothing passes, the old title stays.
TEST(RSSFeed, ModesOfAFetch) {
    struct Geval {
        bool Automatisch;
        const char* LaatsteTitel;
        const char* Trefwoorden;
        int Modus;
        const char* TitelNa;
    };
    const Geval Gevallen[] = {
        {false, "Nieuw in box 3", "", 2, "Nieuw in box 3"},       // a request shows regardless of the title
        {true, "Nieuw in box 3", "", 0, "Nieuw in box 3"},        // seen before
        {true, "Iets ouds", "", 3, "Nieuw in box 3"},             // new news
        {true, "Iets ouds", "hypotheek", 3, "Hypotheekrente en de eigen woning"},
        {true, "Iets ouds", "niets", 3, "Iets ouds"},             // no passing item: mode 3, no rows
        {false, "Iets ouds", "niets", 2, "Iets ouds"},
    };
    for (const Geval& G : Gevallen) {
        TRSSFeed F;
        F.Automatic = G.Automatisch;
        F.LastTitle = G.LaatsteTitel;
        F.Keywords = G.Trefwoorden;
        EXPECT_EQ(F.ProcessFeed(ProefFeed()), G.Modus) << G.LaatsteTitel << " " << G.Trefwoorden;
        EXPECT_EQ(F.LastTitle, G.TitelNa);
    }
}

TEST(RSSFeed, BadOutputGivesModeZero) {
    const char* Gevallen[] = {
        "",
        "garbage \x01\x02",
        "<html><body>geen feed</body></html>",
        "<rss><kanaal/></rss>",
        "<rss version='2.0'><channel></channel></rss>",
    };
    for (const char* G : Gevallen) {
        TRSSFeed F;
        // The automatic flag keeps its default, with which a usable feed gives 2 further down, so
        // the 0 here comes from the text alone.
        EXPECT_EQ(F.ProcessFeed(G), 0) << G;
        EXPECT_TRUE(F.Items.empty());
    }
    // Names match without regard to case; an item without link ends the parse, the items before stay.
    TRSSFeed F;
    // The second item has no link, so the third is never reached although it is complete.
    EXPECT_FALSE(F.ParseFeed("<RSS><Channel><ITEM><Title>a</Title><LINK>l</LINK></ITEM>"
                             "<item><title>b</title></item><item><title>c</title><link>m</link></item>"
                             "</Channel></RSS>"));
    ASSERT_EQ(F.Items.size(), 1u);
    EXPECT_EQ(F.Items[0].Title, "a");
    // The same object is used again: the two items counted below, not three, show that a new parse
    // starts with an empty list. Month 14 raises in the second item's date, yet the first item is
    // enough for mode 2.
    EXPECT_EQ(F.ProcessFeed("<rss><channel><item><title>a</title><link>l</link></item>"
                            "<item><title>b</title><link>m</link><pubDate>01-14-2020</pubDate></item>"
                            "</channel></rss>"),
              2);
    // The item with the bad date stays, without having passed.
    ASSERT_EQ(F.Items.size(), 2u);
    EXPECT_FALSE(F.Items[1].Passed);
}

// A single leading character is dropped only if it is not a less-than sign, so clean output and
// empty output pass unchanged.
TEST(RSSFeed, DownloadOutputLosesAFirstCharacterOtherThanALessThan) {
    EXPECT_EQ(RSSUitvoerAlsFeed("x<rss/>"), "<rss/>");
    EXPECT_EQ(RSSUitvoerAlsFeed("<rss/>"), "<rss/>");
    EXPECT_EQ(RSSUitvoerAlsFeed(""), "");
    TRSSFeed F;
    EXPECT_EQ(F.ProcessFeed(RSSUitvoerAlsFeed("x" + ProefFeed())), 2);
}

TEST(RSSFeed, NewestVersionComparesPartsAsNumbers) {
    TRSSFeed F;
    EXPECT_TRUE(F.IsNewestVersion("2021.3.9"));  // nothing announced yet
    F.NewestVersion = "2021.4.0";
    struct Geval {
        const char* Versie;
        bool Nieuwste;
    };
    // The first differing part decides: 2020.12.0 is older despite its 12. A missing part counts
    // as 0, so 2021.4 equals 2021.4.0, and a version above the announced one is also the newest.
    const Geval Gevallen[] = {{"2021.3.9", false}, {"2021.4.0", true}, {"2021.4.1", true},
                              {"2021.4", true},    {"2021.10.0", true}, {"2020.12.0", false}};
    for (const Geval& G : Gevallen) EXPECT_EQ(F.IsNewestVersion(G.Versie), G.Nieuwste) << G.Versie;
    F.NewestVersion = "2021.10.0";
    EXPECT_FALSE(F.IsNewestVersion("2021.4.0"));  // a character comparison would call this the newest
    // An announcement is kept across fetches and only replaced by another.
    F.ProductName = "zelwin2021 classic";
    F.ProcessFeed("<rss><channel><item><title>nieuws</title><link>l</link></item></channel></rss>");
    EXPECT_EQ(F.NewestVersion, "2021.10.0");
    // The announced version is lower than the stored 2021.10.0 and still replaces it: the latest
    // announcement wins, not the highest number.
    F.ProcessFeed(ProefFeed());
    EXPECT_EQ(F.NewestVersion, "2021.4.0");
}

// Outer spaces, case and a V before the number are ignored. In "update 1 zelwin2021 classic" the
// name begins at position 10, too early; with 2021.4.0 it begins at 17.
TEST(RSSFeed, AnnouncementNeedsTheProductNameLateEnough) {
    struct Geval {
        const char* Titel;
        const char* Versie;
    };
    const Geval Gevallen[] = {
        {"update 2021.4.0 zelwin2021 classic", "2021.4.0"},
        {"  Update V2021.5.1 ZelWin2021 Classic ", "2021.5.1"},
        {"update 1 zelwin2021 classic", ""},   // the name begins before position 12
        {"updates 2021.4.0 zelwin2021 classic", ""},
        {"update 2021.4.0 ander programma", ""},
    };
    for (const Geval& G : Gevallen) {
        TRSSFeed F;
        F.ProductName = "zelwin2021 classic";
        F.ParseFeed("<rss><channel><item><title>" + std::string(G.Titel) + "</title><link>l</link></item></channel></rss>");
        EXPECT_EQ(F.NewestVersion, G.Versie) << G.Titel;
    }
}

}  // namespace

namespace {

TEST(RSSFeed, TenMegabyteFeedIsReadWhole) {
    std::size_t Aantal = 0;
    // 10u << 20 asks for 10,485,760 bytes. The item count comes from the generator, so a parse
    // that stopped early would fail the size check.
    const std::string Feed = GroteFeed(10u << 20, &Aantal);
    TRSSFeed F;
    F.Keywords = "hypotheek";
    EXPECT_EQ(F.ProcessFeed(Feed), 2);
    ASSERT_EQ(F.Items.size(), Aantal);
    EXPECT_TRUE(F.Items.back().Passed);
    EXPECT_EQ(F.Items.back().DateText, "Vr 25 Dec 2020 08:00");
}

}  // namespace
