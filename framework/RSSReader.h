#pragma once
// The news reader as the main form uses it: a download of the news feed on a worker thread that reports
// back (title, mode 1 to 4) on the window's thread and stops when the shared stop flag is set.
//
// The stop flag is shared with the worker (not a field of the main form that the worker reads after the
// form is gone), and the reader waits for its worker when it is destroyed: no worker outlives the reader,
// and no report reaches a destroyed reader or form.
//
// This reader starts nothing; the news unit registers its own reader, which runs its download through
// StartWerker.
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/rt/Cp1252.h"

using rt::AnsiString;

struct TRSSItem {
    AnsiString Titel;
    AnsiString Omschrijving;
    AnsiString Link;
};

// A download is running (the news unit's flag).
bool RSSDownloadBezig();

class TRSSReader {
public:
    using StopVlag = std::shared_ptr<std::atomic<bool>>;
    using Terugmelding = std::function<void(const AnsiString& Titel, int Modus)>;

    TRSSReader(StopVlag Stop, Terugmelding Melding, QObject* Eigenaar);
    virtual ~TRSSReader();
    TRSSReader(const TRSSReader&) = delete;
    TRSSReader& operator=(const TRSSReader&) = delete;

    // A download without filter, with a keyword filter, and for a product with an optional filter.
    virtual void Start() {}
    virtual void StartMetFilter(const AnsiString& /*Trefwoorden*/) {}
    virtual void StartProduct(const AnsiString& /*Product*/, const AnsiString& /*Filter*/) {}
    // False when the feed announced a newer version of the program than Versie.
    virtual bool IsNewestVersion(const AnsiString& /*Versie*/) const { return true; }
    const std::vector<TRSSItem>& Items() const { return items_; }

    const StopVlag& Stop() const { return stop_; }
    bool WerkerLoopt() const { return werker_.joinable(); }

protected:
    // Runs Taak on the worker thread (after the previous worker ended). Taak checks the flag it is given.
    void StartWerker(std::function<void(const std::atomic<bool>& Stop)> Taak);
    // From any thread: hands the report to the window's thread; dropped when the reader is gone or stopped.
    void Meld(const AnsiString& Titel, int Modus);
    std::vector<TRSSItem> items_;

private:
    void WachtOpWerker();

    StopVlag stop_;
    Terugmelding melding_;
    std::unique_ptr<QObject> context_;  // queued reports die with it
    std::thread werker_;
};

using RSSReaderFabriek =
    std::function<std::unique_ptr<TRSSReader>(TRSSReader::StopVlag, TRSSReader::Terugmelding, QObject*)>;
// The news unit registers how its reader is made; an empty function restores the reader that starts nothing.
void ZetRSSReaderFabriek(RSSReaderFabriek Fabriek);
std::unique_ptr<TRSSReader> MaakRSSReader(TRSSReader::StopVlag Stop, TRSSReader::Terugmelding Melding,
                                          QObject* Eigenaar);
