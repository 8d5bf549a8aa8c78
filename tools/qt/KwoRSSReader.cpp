#include "tools/qt/KwoRSSReader.h"

#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "framework/VitForms.h"
#include "platform/rt/Files.h"
#include "platform/rt/Process.h"
#include "platform/rt/SpecialFolders.h"
#include "tools/qt/RSSReaderDlg.h"

TKwoRSSReader::TKwoRSSReader(StopVlag Stop, Terugmelding Melding, QObject* Eigenaar)
    : TRSSReader(std::move(Stop), std::move(Melding), Eigenaar) {}

TKwoRSSReader::~TKwoRSSReader() {
    // The worker uses this object's members: stop it (which also kills the download program) and wait here.
    Stop()->store(true);
    WachtOpWerker();
}

AnsiString TKwoRSSReader::DownloadProgramma() {
    AnsiString Map = rt::folders::programPath();
    const size_t Slash = Map.find_last_of('/');
    Map = Slash == AnsiString::npos ? AnsiString() : Map.substr(0, Slash + 1);
    return Map + "KwoRssReader.exe";
}

std::chrono::milliseconds& TKwoRSSReader::Tijdslimiet() {
    static std::chrono::milliseconds Limiet{60000};
    return Limiet;
}

bool TKwoRSSReader::IsNewestVersion(const AnsiString& Versie) const {
    TRSSFeed F;
    {
        std::lock_guard<std::mutex> Slot(versieSlot_);
        F.NewestVersion = nieuwsteVersie_;
    }
    return F.IsNewestVersion(Versie);
}

void TKwoRSSReader::Vraag(const AnsiString& Trefwoorden, const AnsiString& Product) {
    Verzoek V{Trefwoorden, rt::lowerCase(rt::trim(Product)), LaatsteTitel(), Automatisch()};
    // One worker at a time: a request during a fetch waits for its end, so a menu click during the
    // start-up fetch is not lost.
    if (loopt_) {
        wachtend_ = std::move(V);
        return;
    }
    const AnsiString Programma = DownloadProgramma();
    if (!rt::files::fileExists(Programma)) {
        if (!V.Automatisch)
            ToonMelding("KwoRssReader (" + Programma + ") niet gevonden \r\ntbv de RSS van " + NieuwsFeedAdres,
                        mtInformation, mbOK);
        return;
    }
    StartVerzoek(V);
}

void TKwoRSSReader::StartVerzoek(const Verzoek& V) {
    loopt_ = true;
    const AnsiString Programma = DownloadProgramma(), Adres = NieuwsFeedAdres;
    // The main window names the feed's address when it says the feed could not be fetched.
    NieuwsServer = Adres;
    const std::chrono::milliseconds Limiet = Tijdslimiet();
    StartWerker([this, V, Programma, Adres, Limiet](const std::atomic<bool>& Gestopt) {
        TRSSFeed Feed;
        Feed.Automatic = V.Automatisch;
        Feed.LastTitle = V.LaatsteTitel;
        Feed.Keywords = V.Trefwoorden;
        Feed.ProductName = V.Product;
        {
            std::lock_guard<std::mutex> Slot(versieSlot_);
            Feed.NewestVersion = nieuwsteVersie_;
        }
        if (Gestopt.load()) return;
        int Modus = 0;
        // A worker shows no window: what it must tell the user is shown on the window's thread, with the report.
        AnsiString Bericht, Fout;
        try {
            std::string Uitvoer;
            if (rt::files::fileExists(Programma)) {
                // Without a shell, from the root folder; a hung program is killed at the limit or when closing.
                const rt::process::CaptureResult R = rt::process::runAndCapture(
                    rt::process::CommandLine{Programma, {Adres}}, "/", Limiet, &Gestopt, MaxUitvoer);
                if (R.tooLarge) {
                    if (!V.Automatisch)
                        Bericht = "De nieuwsfeed van " + Adres + " is groter dan " +
                                  std::to_string(MaxUitvoer / (1024 * 1024)) + " MB en is niet gelezen.";
                } else if (!R.timedOut && !R.cancelled) {
                    Uitvoer = R.output;
                }
            } else {
                Bericht = "DownloadRSS() \r\nKwoRssReader (" + Programma + ") niet gevonden \r\ntbv de RSS van " + Adres;
            }
            if (Gestopt.load()) return;
            const std::string Tekst = RSSUitvoerAlsFeed(Uitvoer);
            Modus = Feed.ProcessFeed(Tekst);
            // A fetch the user asked for that brought no feed (no connection, or no feed at the address) is
            // said by the main window, which also offers the feed's page; an empty but whole feed is no failure.
            if (!V.Automatisch && Modus == 0 && Bericht.empty()) {
                TRSSFeed Proef;
                if (Uitvoer.empty() || !Proef.ParseFeed(Tekst)) Modus = RSSGeenVerbinding;
            }
        } catch (const std::exception& E) {
            // The report still comes (mode 0), so that the next request can run.
            Fout = AnsiString("Fout bij ophalen RSS: ") + E.what();
            Feed.Items.clear();
            Modus = 0;
        }
        {
            std::lock_guard<std::mutex> Slot(versieSlot_);
            nieuwsteVersie_ = Feed.NewestVersion;
        }
        auto Lijst = std::make_shared<std::vector<TRSSData>>(std::move(Feed.Items));
        Meld(
            Feed.LastTitle, Modus,
            [this, Lijst, Titel = Feed.LastTitle, Bericht, Fout] {
                gegevens_ = std::move(*Lijst);
                items_.clear();
                for (const TRSSData& D : gegevens_)
                    if (D.Passed) items_.push_back(TRSSItem{D.Title, D.DateText, D.Link});
                laatsteTitel_ = Titel;
                loopt_ = false;
                if (!Bericht.empty()) ToonMelding(Bericht, mtInformation, mbOK);
                if (!Fout.empty()) ToonFout(Fout);
            },
            [this] {
                if (!wachtend_) return;
                Verzoek Volgende = std::move(*wachtend_);
                wachtend_.reset();
                StartVerzoek(Volgende);
            });
    });
}

void RegistreerNieuws() {
    ZetRSSReaderFabriek([](TRSSReader::StopVlag Stop, TRSSReader::Terugmelding Melding, QObject* Eigenaar) {
        return std::unique_ptr<TRSSReader>(std::make_unique<TKwoRSSReader>(std::move(Stop), std::move(Melding), Eigenaar));
    });
    ZetRSSVensterFabriek([](QWidget* Eigenaar, TRSSReader& Lezer) -> std::unique_ptr<IRSSVenster> {
        return std::make_unique<TRSSReaderDlg>(Eigenaar, Lezer);
    });
}
