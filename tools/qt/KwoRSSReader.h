#pragma once
// The news reader of this program: the feed is fetched by the download program "KwoRssReader.exe" in the
// program's folder, run on the reader's worker, and read there into the worker's own list, which moves to
// the window's thread just before the report.
#include <chrono>
#include <mutex>
#include <optional>

#include "framework/RSSReader.h"
#include "tools/RSSFeed.h"

// The mode reported for a fetch the user asked for that brought no feed: the main window says it could not
// connect and opens the feed's page.
inline constexpr int RSSGeenVerbinding = 4;

class TKwoRSSReader : public TRSSReader {
public:
    TKwoRSSReader(StopVlag Stop, Terugmelding Melding, QObject* Eigenaar);
    ~TKwoRSSReader() override;

    void Start() override { Vraag({}, {}); }
    void StartMetFilter(const AnsiString& Trefwoorden) override { Vraag(Trefwoorden, {}); }
    void StartProduct(const AnsiString& Product, const AnsiString& Filter) override { Vraag(Filter, Product); }
    bool IsNewestVersion(const AnsiString& Versie) const override;

    // The items of the last fetch, with their dates and filter results (window's thread).
    const std::vector<TRSSData>& Gegevens() const { return gegevens_; }
    // The download program's full path.
    static AnsiString DownloadProgramma();
    // How long the download program may run before it is killed and its output counts as empty.
    static std::chrono::milliseconds& Tijdslimiet();
    // The most the download program may write: a news feed is a few hundred KB; beyond this the program is
    // killed and its output not read.
    static constexpr std::size_t MaxUitvoer = 8 * 1024 * 1024;

private:
    struct Verzoek {
        AnsiString Trefwoorden, Product, LaatsteTitel;
        bool Automatisch = false;
    };
    void Vraag(const AnsiString& Trefwoorden, const AnsiString& Product);
    void StartVerzoek(const Verzoek& V);

    bool loopt_ = false;              // window's thread: a fetch was started and has not reported yet
    std::optional<Verzoek> wachtend_;  // a request made meanwhile; a later one replaces it
    std::vector<TRSSData> gegevens_;
    mutable std::mutex versieSlot_;
    AnsiString nieuwsteVersie_;  // kept across fetches
};

// Registers this reader and its window with the main form's news.
void RegistreerNieuws();
