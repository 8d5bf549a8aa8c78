// Any bytes as the download program's output: the feed reader takes them or gives mode 0, never throws,
// and a requested fetch reports mode 2 only when it kept items.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "tools/RSSFeed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TRSSFeed feed;
    feed.Keywords = "box 3;hypotheek";
    feed.ProductName = "zelwin2021 classic";
    const int modus = feed.ProcessFeed(RSSUitvoerAlsFeed(std::string_view(reinterpret_cast<const char*>(data), size)));
    if (modus != 0 && modus != 2) std::abort();
    if ((modus == 2) != !feed.Items.empty()) std::abort();
    for (char c : feed.NewestVersion)
        if (!(c == '.' || (c >= '0' && c <= '9'))) std::abort();
    (void)feed.IsNewestVersion("2021.4.0");
    return 0;
}
