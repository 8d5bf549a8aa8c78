#pragma once
// The fixture of the main form's background duties: the test main form with a screen that counts the
// application's activations, a fake clock (the main-form test's), a fake news reader that reports from a
// worker thread of its own, a fake news window, a scripted message box and a captured desktop opener.
#include <sys/stat.h>

#include <QThread>
#include <QTimer>
#include <atomic>
#include <cstdlib>
#include <thread>

#include "framework/tests/SchermHulp.h"
#include "platform/qt/Messages.h"
#include "platform/rt/DateTime.h"

// A screen that counts the application's activations and deactivations it is told of.
class TActiefScherm : public TLosScherm {
public:
    using TLosScherm::TLosScherm;
    int Geactiveerd = 0, Gedeactiveerd = 0;
    void DoApplicationActivate() override { ++Geactiveerd; }
    void ApplicationDeactivate() override { ++Gedeactiveerd; }
};

inline void Activeer() {
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    vq::processMessages();
}

// ---- a fake news reader: every download reports from its own worker, through the reader's queue

struct Download {
    std::string Soort;  // "alles", "filter", "product"
    AnsiString Product, Filter, LaatsteTitel;
};

struct NieuwsStand {
    std::vector<Download> Downloads;
    std::vector<std::pair<AnsiString, int>> Meldingen;  // what every download reports
    bool Direct = false;  // reports straight from the worker, past the queue
    bool Nieuwste = true;
    std::atomic<int> Klaar{0};
    std::thread::id Werker;
    // The news windows shown: caption, shown.
    std::vector<AnsiString> Vensters;
};
inline NieuwsStand* Stand = nullptr;

class TNepLezer : public TRSSReader {
public:
    TNepLezer(StopVlag S, Terugmelding M) : TRSSReader(std::move(S), M, nullptr), melding_(std::move(M)) {}
    void Start() override { Haal({"alles", "", "", LaatsteTitel()}); }
    void StartMetFilter(const AnsiString& F) override { Haal({"filter", "", F, LaatsteTitel()}); }
    void StartProduct(const AnsiString& P, const AnsiString& F) override { Haal({"product", P, F, LaatsteTitel()}); }
    bool IsNewestVersion(const AnsiString&) const override { return Stand->Nieuwste; }

private:
    void Haal(Download D) {
        Stand->Downloads.push_back(D);
        NieuwsStand* S = Stand;
        StartWerker([this, S](const std::atomic<bool>&) {
            S->Werker = std::this_thread::get_id();
            for (const auto& [Titel, Modus] : S->Meldingen) {
                if (S->Direct) melding_(Titel, Modus);
                else Meld(Titel, Modus);
            }
            ++S->Klaar;
        });
    }
    Terugmelding melding_;
};

class TNepVenster : public IRSSVenster {
public:
    void ZetCaption(const AnsiString& C) override { caption_ = C; }
    void Toon() override { Stand->Vensters.push_back(caption_); }

private:
    AnsiString caption_ = "Vuzorudarezidez & Ireduzodeda nieuws";
};

struct Achtergrond : SchermTest {
    NieuwsStand Nieuws;
    std::string OudPad;

    void SetUp() override {
        SchermTest::SetUp();
        Stand = &Nieuws;
        ZetRSSReaderFabriek([](TRSSReader::StopVlag S, TRSSReader::Terugmelding M, QObject*) {
            return std::make_unique<TNepLezer>(std::move(S), std::move(M));
        });
        ZetRSSVensterFabriek([](QWidget*, TRSSReader&) { return std::make_unique<TNepVenster>(); });
        // The desktop's opener: a stand-in that writes what it was given.
        const char* Pad = std::getenv("PATH");
        OudPad = Pad ? Pad : "";
        schrijf(root / "bin" / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > '" + (root / "geopend").string() + "'\n");
        ::chmod((root / "bin" / "xdg-open").c_str(), 0755);
        ::setenv("PATH", ((root / "bin").string() + ":" + OudPad).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", OudPad.c_str(), 1);
        SchermTest::TearDown();
        ZetRSSVensterFabriek({});
        Stand = nullptr;
    }
    TTestHoofdForm& StartAchtergrond() {
        TTestHoofdForm& H = StartSchermen({}, ActieveSchermen());
        H.NotitiesInAangifte = true;
        return H;
    }
    std::vector<std::pair<std::string, TSubFormKlasse>> ActieveSchermen() {
        return {{"Mijn_Scherm", SchermKlasse<TBoekScherm>()}, {"Los", SchermKlasse<TActiefScherm>()}};
    }
    TActiefScherm& Actief() { return *dynamic_cast<TActiefScherm*>(Hoofdform->GeefSubForm(1)); }
    void Wacht(double Seconden) { Nu += Seconden / 86400.0; }
    std::string Geopend() { return lees(root / "geopend"); }
    // Waits until the worker of every download has reported, and the reports have been handled.
    void WachtOpNieuws(int Aantal) {
        for (int I = 0; I < 2000 && Nieuws.Klaar.load() < Aantal; ++I) QTest::qWait(1);
        while (RSSDownloadBezig()) QTest::qWait(1);
        QTest::qWait(5);
        vq::processMessages();
    }
    void SchrijfVerzoek(const AnsiString& Bestand, double LeeftijdSeconden, const char* Scherm = "",
                        const char* Pagina = "", const char* Tijd = nullptr) {
        // Written as another program writes it: straight into the settings file, past the main form.
        rt::IniFile Ini(pad(lokaal()));
        const AnsiString S = Hoofdform->Sectie();
        Ini.writeString(S, "OpenAangifteBestand", Bestand);
        Ini.writeString(S, "OpenAangifteTijd",
                        Tijd ? AnsiString(Tijd)
                             : AnsiString(rt::formatDateTime("dd-mm-yyyy hh:nn:ss", Nu - LeeftijdSeconden / 86400.0)));
        Ini.writeString(S, "SubformNaam", Scherm);
        Ini.writeString(S, "PaginaNaam", Pagina);
        Ini.writeInteger(S, "Kenmerk", 3);
    }
    bool VerzoekWeg() {
        for (const char* K : {"OpenAangifteBestand", "OpenAangifteTijd", "SubformNaam", "PaginaNaam", "Kenmerk"})
            if (!Lees(K).empty()) return false;
        return true;
    }
};

