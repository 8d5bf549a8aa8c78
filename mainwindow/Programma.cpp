#include "mainwindow/Programma.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QWindow>
#include <sys/resource.h>

#include <clocale>
#include <cstdio>
#include <ctime>

#include "calculation/Herberekening.h"
#include "documents/Documentafdrukken.h"
#include "documents/Toeslagvergelijking.h"
#include "documents/WBprint.h"
#include "framework/Rekmach.h"
#include "framework/VitComps.h"
#include "print/Aandachtspunten.h"
#include "print/AfdrukEngine.h"
#include "print/Brieven.h"
#include "print/Indicatieafdruk.h"
#include "print/Investeringsafdruk.h"
#include "print/InvoerAangifte.h"
#include "print/Middelingsafdruk.h"
#include "print/qt/PrIns.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/QtRtfWeergever.h"
#include "calculation/Rekenstaat.h"
#include "foundation/LogFile.h"
#include "foundation/ui/QtDiensten.h"
#include "mainwindow/About.h"
#include "mainwindow/SubFrmWinst.h"
#include "mainwindow/VitTreeView.h"
#include "mainwindow/VitUpdateOnline.h"
#include "mainwindow/ZelHoofdForm.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "platform/qt/Application.h"
#include "platform/qt/SingleInstance.h"
#include "platform/qt/TextFields.h"
#include "returndata/AangifteHooks.h"
#include "returndata/Ondernemingen.h"
#include "sending/UitstelKoppeling.h"
#include "foundation/ui/DirDialg.h"
#include "foundation/ui/bbResults.h"
#include "mainwindow/VitHoofdFrame.h"
#include "sending/QtrFormDLL.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/QtrVerwerking.h"
#include "tools/qt/AlmanakVenstersQt.h"

void RegistreerDiensten() {
    // The deferment link with the sibling program's register, asked for the open return's name. Registered
    // at every call, so that a start after a fake client had its place gets the program's own again.
    static TUitstelKoppeling Uitstelkoppeling;
    Uitstelkoppeling.ZetAangiftebestandBron([] { return HuidigBestand; });
    RegistreerUitstelClient(&Uitstelkoppeling);
    // The interim window's print of the annual accounts, at every call as well: a window's test may have
    // left its own in the hook.
    DrukTweejaarsoverzichtUitHook() = DrukTweejaarsoverzichtUit;
    static bool Gedaan = false;
    if (Gedaan) return;
    Gedaan = true;
    RegistreerQtDiensten();
    // A text field of a dialog names what a paste could not keep in the program's own message.
    vq::setUnkeptReport(MeldNietGeplakteTekens);
    RegistreerTreeView();
    RegistreerRekenstaat();
    RegistreerHerberekening();
    RegistreerOndernemingenHooks(&OndernemingenRecords());
    RegistreerZelRapportageHooks();
    RegistreerZelAfdrukHooks();
    RegistreerRekenmachine();
    // The print engine on the Qt devices, the printed parts and the letters with their merge.
    RegistreerAfdrukStatus();
    RegistreerQtAfdrukApparaten();
    RegistreerQtRtfWeergever();
    RegistreerInvoerAfdrukken();
    RegistreerToelichtingAfdrukken();
    RegistreerInvesteringsafdrukken();
    RegistreerIndicatieafdruk();
    RegistreerMiddelingsafdruk();
    RegistreerDocumentAfdrukken();
    RegistreerBrieven();
    RegistreerBriefToetsen();
    RegistreerAfdrukinstellingenDialoog();
    RegistreerHoofdActies();
    // Before the frame makes the almanac component, which keeps the windows it is given.
    RegistreerQtAlmanakVensters();
    RegistreerUpdateEnNieuws();
    // The link with the sending program: its storage areas, its library, the processing after sending (one
    // routine for the frame and the Persoon screen) and the windows its Qt-free part shows.
    VerzendKoppelingDiensten().HaalQTRdirsUitINI = [] {
        AnsiString Fout;
        return HaalQTRdirsUitINI(Fout);
    };
    VerzendKoppelingDiensten().WerkUitstelbestandBij = [] { UitstelClient().WerkUitstelbestandBij(); };
    VerzendKoppelingDiensten().MaakQtrFormDLL = [] { return std::make_unique<TQtrFormBibliotheek>(); };
    ZetKlaarstaandeAangiftenVenster([](const rt::StringList& Regels, const AnsiString& Titel) {
        ToonResultaat(Regels, Titel);
    });
    ZetQtrMapKiezer([](const AnsiString& Titel, AnsiString& Map, const AnsiString& Standaard) {
        return VraagDir(Titel, Map, Standaard);
    });
}

std::unique_ptr<TZelHoofdForm> StartHoofdvenster(const std::function<std::unique_ptr<TZelHoofdForm>()>& Maak) {
    // 3: the splash, painted at once so that it shows while the main window is built
    auto Splash = std::make_unique<TfrmAbout>();
    Splash->show();
    Splash->repaint();
    vq::processMessages();
    // A question asked while the main window is built (the sending program's storage area, crash
    // recovery) must not stand behind the centred splash: the splash steps aside for the first modal window.
    struct TWijkVoorVraag : QObject {
        QPointer<QWidget> Splash;  // null once the splash is freed
        explicit TWijkVoorVraag(QWidget* S) : Splash(S) {}
        bool eventFilter(QObject* O, QEvent* E) override {
            if (Splash && E->type() == QEvent::Show && O != Splash && O->isWidgetType()) {
                auto* W = static_cast<QWidget*>(O);
                if (W->isWindow() && W->isModal() && Splash->isVisible()) Splash->hide();
            }
            return false;
        }
    } Wijk(Splash.get());
    qApp->installEventFilter(&Wijk);
    struct TFilterWeg {
        QObject* F;
        ~TFilterWeg() { qApp->removeEventFilter(F); }
    } FilterWeg{&Wijk};
    // 4, 5: the splash goes on every way out
    try {
        auto Hoofdform = Maak ? Maak() : std::unique_ptr<TZelHoofdForm>(CreeerForm<TZelHoofdForm>().release());
        Splash.reset();
        return Hoofdform;
    } catch (...) {
        Splash.reset();
        ErrorMessage(FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
        return nullptr;
    }
}

namespace {

// For scripts/startmeting: when VIT_STARTMETING names a file, the first moment the main window is on the
// screen and the event queue is empty goes there, as the wall clock in nanoseconds and the process's CPU
// milliseconds, and on a second line the C library's number format then in force, so that a script can time the
// start of the real program from outside and see its notation of numbers. For scripts/startproef
// (CI's proof that the program starts): VIT_STARTPROEF names such a file too, and the main window is then
// closed as a user closes it, so that the program ends by its normal road.
void MeldEersteRust(QWidget* Hoofdvenster) {
    const QByteArray Meting = qgetenv("VIT_STARTMETING");
    const QByteArray Proef = qgetenv("VIT_STARTPROEF");
    if (Meting.isEmpty() && Proef.isEmpty()) return;
    auto* Verdeler = QAbstractEventDispatcher::instance();
    auto Verbinding = std::make_shared<QMetaObject::Connection>();
    *Verbinding = QObject::connect(Verdeler, &QAbstractEventDispatcher::aboutToBlock, Hoofdvenster,
                                   [Hoofdvenster, Meting, Proef, Verbinding] {
        if (!Hoofdvenster->windowHandle() || !Hoofdvenster->windowHandle()->isExposed()) return;
        QObject::disconnect(*Verbinding);
        timespec Nu{};
        clock_gettime(CLOCK_REALTIME, &Nu);
        rusage Gebruik{};
        getrusage(RUSAGE_SELF, &Gebruik);
        const long long Cpu = (Gebruik.ru_utime.tv_sec + Gebruik.ru_stime.tv_sec) * 1000LL +
                              (Gebruik.ru_utime.tv_usec + Gebruik.ru_stime.tv_usec) / 1000;
        for (const QByteArray& Bestand : {Meting, Proef}) {
            if (Bestand.isEmpty()) continue;
            if (std::FILE* F = std::fopen(Bestand.constData(), "w")) {
                std::fprintf(F, "%lld %lld\n", Nu.tv_sec * 1000000000LL + Nu.tv_nsec, Cpu);
                const char* Getallen = std::setlocale(LC_NUMERIC, nullptr);
                std::fprintf(F, "LC_NUMERIC=%s\n", Getallen ? Getallen : "");
                std::fclose(F);
            }
        }
        if (!Proef.isEmpty()) QTimer::singleShot(0, Hoofdvenster, [Hoofdvenster] { Hoofdvenster->close(); });
    });
}

}  // namespace

int VoerProgrammaUit(int argc, char** argv) {
    // Without a display the window system cannot start: one line instead of the toolkit's abort.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fputs("ZelWin2021: geen beeldscherm gevonden (DISPLAY en WAYLAND_DISPLAY zijn niet gezet).\n", stderr);
        return 1;
    }
    vq::ensureRuntimeFolder();
    // 1, 2
    vq::Application App(argc, argv);
    QGuiApplication::setApplicationDisplayName("ZelWin2021 Classic");
    QCoreApplication::setApplicationName("ZelWin2021 Classic");
    if (QGuiApplication::platformName().isEmpty()) return 1;
    vq::installDutchTranslation();
    RegistreerDiensten();
    // A second start ends here, before the splash: it shows no window at all while the first one comes
    // forward. (The main form's own guard then answers at once.)
    if (!vq::checkSingleInstance(ZelProgramma)) return 0;
    auto Hoofdform = StartHoofdvenster();
    if (!Hoofdform) return 1;
    if (vq::isTerminated()) return 0;
    Hoofdform->show();
    MeldEersteRust(Hoofdform.get());
    vq::quitWhenClosed(Hoofdform.get());
    // 6
    const int Resultaat = App.run();
    Hoofdform.reset();
    return Resultaat;
}
