// Reading and filtering a 10 MB news feed: it runs on the news reader's worker, so the only aim is that
// the time grows linearly with the feed.
#include <benchmark/benchmark.h>

#include "tools/RSSFeed.h"
#include "tools/tests/RSSProeffeed.h"

namespace {

void BM_RSSFeedLezen(benchmark::State& state) {
    std::size_t Aantal = 0;
    const std::string Feed = GroteFeed(static_cast<std::size_t>(state.range(0)) << 20, &Aantal);
    for (auto _ : state) {
        TRSSFeed F;
        F.Keywords = "box 3;hypotheek";
        F.ProductName = "zelwin2021 classic";
        if (F.ProcessFeed(Feed) != 2 || F.Items.size() != Aantal) state.SkipWithError("feed not read");
        benchmark::DoNotOptimize(F.Items.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Feed.size()));
}
BENCHMARK(BM_RSSFeedLezen)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
