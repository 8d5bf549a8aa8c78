/*
 * Runs news downloads on a worker thread and brings their reports back to the thread that owns
 * context_. StartWerker starts a task and Meld queues a report, which calls the callback only if
 * the shared stop flag is still down. The two factories at the end let other code supply the
 * reader and the window.
 */
#include "framework/RSSReader.h"

#include <QMetaObject>

namespace {

std::atomic<int> lopendeDownloads{0};

// A static inside a function is made at its first use, so registering works even during the
// start-up of other static objects.
RSSReaderFabriek& fabriek() {
    static RSSReaderFabriek f;
    return f;
}

RSSVensterFabriek& vensterFabriek() {
    static RSSVensterFabriek f;
    return f;
}

}  // namespace

bool RSSDownloadBezig() { return lopendeDownloads.load() > 0; }

TRSSReader::TRSSReader(StopVlag Stop, Terugmelding Melding, QObject* /*Eigenaar*/)
    : stop_(Stop ? std::move(Stop) : std::make_shared<std::atomic<bool>>(false)),
      melding_(std::move(Melding)),
      context_(std::make_unique<QObject>()) {}

TRSSReader::~TRSSReader() {
    // The flag goes up before the join, so that a task that checks it can end early instead of
    // being waited out.
    stop_->store(true);
    WachtOpWerker();
    context_.reset();  // reports still queued are dropped with it
}

void TRSSReader::WachtOpWerker() {
    if (werker_.joinable()) werker_.join();
}

void TRSSReader::StartWerker(std::function<void(const std::atomic<bool>& Stop)> Taak) {
    // Blocks until the previous worker has ended; assigning to a std::thread that is still
    // joinable would end the program.
    WachtOpWerker();
    if (stop_->load() || !Taak) return;
    // Counted before the thread exists, so RSSDownloadBezig is true as soon as this returns,
    // unless the task has already finished.
    ++lopendeDownloads;
    // The worker holds its own reference to the flag; the reader joins it before it goes.
    werker_ = std::thread([Stop = stop_, Taak = std::move(Taak)] {
        // An exception that left the thread function would end the program, and the count would
        // not go down.
        try {
            Taak(*Stop);
        } catch (...) {
        }
        --lopendeDownloads;
    });
}

void TRSSReader::Meld(const AnsiString& Titel, int Modus) { Meld(Titel, Modus, nullptr, nullptr); }

void TRSSReader::Meld(const AnsiString& Titel, int Modus, std::function<void()> Vooraf, std::function<void()> Daarna) {
    if (stop_->load() || !context_) return;
    QMetaObject::invokeMethod(
        context_.get(),
        [this, Titel, Modus, Vooraf = std::move(Vooraf), Daarna = std::move(Daarna)] {
            // Checked again, since the stop may have come while the report was queued.
            if (stop_->load()) return;
            if (Vooraf) Vooraf();
            if (melding_) melding_(Titel, Modus);
            // The report itself can raise the stop flag, and then Daarna is skipped.
            if (Daarna && !stop_->load()) Daarna();
        },
        Qt::QueuedConnection);
}

void ZetRSSReaderFabriek(RSSReaderFabriek Fabriek) { fabriek() = std::move(Fabriek); }

std::unique_ptr<TRSSReader> MaakRSSReader(TRSSReader::StopVlag Stop, TRSSReader::Terugmelding Melding,
                                          QObject* Eigenaar) {
    if (fabriek()) return fabriek()(std::move(Stop), std::move(Melding), Eigenaar);
    return std::make_unique<TRSSReader>(std::move(Stop), std::move(Melding), Eigenaar);
}

void ZetRSSVensterFabriek(RSSVensterFabriek Fabriek) { vensterFabriek() = std::move(Fabriek); }

std::unique_ptr<IRSSVenster> MaakRSSVenster(QWidget* Eigenaar, TRSSReader& Lezer) {
    return vensterFabriek() ? vensterFabriek()(Eigenaar, Lezer) : nullptr;
}
