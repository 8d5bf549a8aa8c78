#pragma once
// The news feed without a window system: the items of one fetch, the keyword filter, the dates as shown,
// the newest announced version and the mode reported to the main window. The reader runs this on its
// worker thread; the window only reads the items after they were handed over.
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

// One news item.
struct TRSSData {
    AnsiString DateText;  // empty when the item has no pubDate
    AnsiString Title;
    AnsiString Link;
    bool Passed = false;  // passed the keyword filter; only such items are shown
};

// The download program's output as the feed text: output that does not begin with "<" loses its first
// character (the way the download program's first byte has always been dropped).
std::string RSSUitvoerAlsFeed(std::string_view Uitvoer);

// "25-12-2020" gives "25 dec 2020"; "Fri, 25 Dec 2020 08:00:00 +0000" gives "Vr 25 Dec 2020 08:00".
// A month number outside 0-13 in the short form throws rt::Exception.
AnsiString ConvertRSSDate(std::string_view D);

// One fetch's state. NewestVersion is kept across fetches by the one object that lives with the reader.
class TRSSFeed {
public:
    AnsiString LastTitle;
    AnsiString Keywords;     // words separated by ";", "Alles", or empty
    AnsiString ProductName;  // lower-cased and trimmed
    AnsiString NewestVersion;
    bool Automatic = false;
    std::vector<TRSSData> Items;

    // Reads the feed into Items; false when it was not read whole (the items read before stay).
    bool ParseFeed(std::string_view Tekst);
    // Parses and works out the mode: 0 nothing to show, 2 a requested fetch with items, 3 an automatic
    // fetch with new news. LastTitle becomes the newest passing title.
    int ProcessFeed(std::string_view Tekst);
    // False when the feed announced a version greater than Versie; the parts compare as numbers, so
    // 2021.10.0 is newer than 2021.4.0.
    bool IsNewestVersion(std::string_view Versie) const;

private:
    bool Doorgelaten(const AnsiString& Titel, const AnsiString* Trefwoordcode) const;
    void LeesAankondiging(const AnsiString& Titel);
};
