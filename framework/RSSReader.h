#pragma once
// The news reader as the main form uses it: a download of the news feed on a worker thread that reports
// back (title, mode 1 to 4) on the window's thread and stops when the shared stop flag is set.
//
// The report is never made on the worker: Meld queues it to the thread that made the reader (the
// window's), because the main form's handler writes the settings and starts a timer, which belong to
// that thread. A reader of the news unit reports only through Meld.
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

class QWidget;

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
    // The title of the last news the user saw; the next download reports only what came after it.
    void ZetLaatsteTitel(const AnsiString& Titel) { laatsteTitel_ = Titel; }
    const AnsiString& LaatsteTitel() const { return laatsteTitel_; }
    // The automatic fetch at start-up, not one the user asked for.
    void ZetAutomatisch(bool Automatisch) { automatisch_ = Automatisch; }
    bool Automatisch() const { return automatisch_; }

    const StopVlag& Stop() const { return stop_; }
    bool WerkerLoopt() const { return werker_.joinable(); }

protected:
    // Runs Taak on the worker thread (after the previous worker ended). Taak checks the flag it is given.
    void StartWerker(std::function<void(const std::atomic<bool>& Stop)> Taak);
    // From any thread: hands the report to the window's thread; dropped when the reader is gone or stopped.
    void Meld(const AnsiString& Titel, int Modus);
    // The same, with Vooraf run on the window's thread just before the report and Daarna just after it.
    void Meld(const AnsiString& Titel, int Modus, std::function<void()> Vooraf, std::function<void()> Daarna);
    // A derived reader whose worker uses its own members waits for it in its own destructor.
    void WachtOpWerker();
    std::vector<TRSSItem> items_;
    AnsiString laatsteTitel_;
    bool automatisch_ = false;

private:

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

// The news window as the main form uses it: made over the reader's items with the main form as owner.
class IRSSVenster {
public:
    virtual ~IRSSVenster() = default;
    virtual void ZetCaption(const AnsiString& Caption) = 0;
    // Shows the items modally when at least one passed the filter.
    virtual void Toon() = 0;
};

using RSSVensterFabriek = std::function<std::unique_ptr<IRSSVenster>(QWidget* Eigenaar, TRSSReader& Lezer)>;
// The news unit registers its window; without one no news window is shown.
void ZetRSSVensterFabriek(RSSVensterFabriek Fabriek);
std::unique_ptr<IRSSVenster> MaakRSSVenster(QWidget* Eigenaar, TRSSReader& Lezer);
