#include "framework/tests/TestHoofdForm.h"

#include <QPalette>

#include "foundation/UsrData.h"
#include "foundation/ui/VitScherm.h"
#include "foundation/ui/bbResults.h"
#include "framework/EbiWait.h"
#include "platform/qt/Component.h"
#include "platform/qt/Help.h"
#include "platform/rt/Files.h"
#include "platform/rt/Process.h"

TTestHoofdForm::TTestHoofdForm(TTestInstellingen I) : Instellingen(std::move(I)) {
    setObjectName("Hoofdform");
    resize(900, 640);
    Frame = vq::create<QWidget>(this, this);
    Frame->setObjectName("Frame");
    Frame->setGeometry(0, 0, 900, 640);
    Boom = vq::create<QWidget>(this, Frame);
    Boom->setObjectName("TreeContainer");
    Boom->setGeometry(0, 0, 180, 640);
    Scherm = vq::create<QWidget>(this, Frame);
    Scherm->setObjectName("FormulierContainer");
    Scherm->setGeometry(184, 0, 716, 640);
    Scherm->setMinimumWidth(400);
    FormulierContainer = Scherm;
    TreeContainer = Boom;
    if (Instellingen.BijOpbouw) Instellingen.BijOpbouw(*this);
}

void TTestHoofdForm::InitIniConst() {
    TVitDbHoofdForm::InitIniConst();
    Toepassing = "ZelWin2021";
    Inibestand().ProgrammaSectie = "ZelWin2021Classic";
    Inibestand().Extensie = "A21a";
    Inibestand().ExtensieOmschrijving = "ZelWin 2021 Classic bestanden";
    Inibestand().ProductTitel = "Korvalin ZelWin ####Classic";
    Inibestand().pc_Versienummer = "21.1.0";
}

void TTestHoofdForm::VerwerkIniBestand() {
    TVitDbHoofdForm::VerwerkIniBestand();
    if (Instellingen.BijVerwerkIniBestand) Instellingen.BijVerwerkIniBestand(*this);
}

void TTestHoofdForm::RegistreerSubForms() {
    for (const std::string& Naam : Instellingen.Schermen)
        RegistreerSubForm(Naam, [](TVitHoofdForm& Eigenaar) -> TVitSubForm* {
            auto Scherm = CreeerForm<TTestScherm>(&Eigenaar);
            return Scherm.release();  // the window holds it from here on
        });
}

// ---- the fixture

void HoofdFormTest::SetUp() {
    omgeving::Omgeving::SetUp();
    symbool_ = Valutasymbool;
    palet_ = QApplication::palette();
    ZetMeldingPresenter([this](const AnsiString& T, TMsgDlgType S, TMsgDlgButtons K, Int32) {
        Meldingen.push_back({T, S, K});
        getoond.push_back(T);
        if (!Antwoorden.empty()) {
            const Int32 A = Antwoorden.front();
            Antwoorden.pop_front();
            return A;
        }
        return (K & mbNo) ? mrNo : mrOk;
    });
    ZetHoofdFormKlok([this] {
        Nu += StapMs / 86400000.0;
        return Nu;
    });
    Parameters({});
    ParameterOpenen = true;
    HuidigBestand.clear();
    Opslaggebied.clear();
    vq::resetTerminated();
    vq::setScreenSize(QSize(1920, 1080));
    vq::setPixelsPerInch(96);
    vq::setColourDepth(0);
    RegistreerProgrammaCursors();  // once per process: a test that takes one away is not undone by a start
    HerstelProgrammaCursors();
    WisFontCaches();
    // The help folder beside the program, with its map of context numbers.
    schrijf(root / "bin" / "ZelWin2021Help" / "inkomen.htm", "<html></html>");
    schrijf(root / "bin" / "ZelWin2021Help" / HelpContextBestand, "12=inkomen.htm#box1\r\n");
    // The results windows of the start-up close themselves and are recorded.
    sluiter_ = new QTimer();
    sluiter_->setInterval(10);
    QObject::connect(sluiter_, &QTimer::timeout, [this] {
        if (TfrmResults* R = frmResults()) {
            std::vector<AnsiString> Regels;
            for (int I = 0; I < R->Regels.count(); ++I) Regels.push_back(R->Regels[I]);
            Resultaten.emplace_back(vq::ansi(R->windowTitle()), Regels);
            R->setModalResult(vq::mr::Ok);
        }
    });
    sluiter_->start();
}

void HoofdFormTest::TearDown() {
    Hoofdform.reset();
    delete sluiter_;
    sluiter_ = nullptr;
    ZetHoofdFormKlok({});
    ZetMigrationSlaveFabriek({});
    ZetRSSReaderFabriek({});
    RegistreerAfdrukInstellingenHooks({});
    ZetSchermStijl({});
    Valutasymbool = symbool_;
    QApplication::setPalette(palet_);
    vq::setColourDepth(0);
    vq::setScreenSize({});
    vq::setHelpFile("");
    vq::setHelpViewer({});
    vq::loadHelpContextMap("");
    vq::resetCursorShape(vq::Cursor::Wait);
    vq::setCursor(vq::Cursor::Default);
    vq::resetTerminated();
    Parameters({});
    ParameterOpenen = true;
    HuidigBestand.clear();
    Opslaggebied.clear();
    omgeving::Omgeving::TearDown();
}

void HoofdFormTest::Parameters(std::vector<AnsiString> P) { rt::process::setProgramParameters(std::move(P)); }

TTestHoofdForm& HoofdFormTest::Start(TTestInstellingen Instellingen) {
    Hoofdform = CreeerForm<TTestHoofdForm>(std::move(Instellingen));
    return *Hoofdform;
}

AnsiString HoofdFormTest::Lees(const char* Sleutel, const char* Standaard) {
    const rt::IniFile Ini(pad(lokaal()));
    return Ini.readString(Sectie(), Sleutel, Standaard);
}

void HoofdFormTest::SchrijfLokaal(const std::string& Inhoud) { schrijf(lokaal(), Inhoud); }

AnsiString HoofdFormTest::MaakAangifte(const std::string& Map, const std::string& Naam, const char* Ext) {
    schrijf(root / Map / (Naam + "." + Ext), "aangifte");
    return pad(root / Map / Naam);
}

bool HoofdFormTest::Getoond(const AnsiString& Deel) const { return Aantal(Deel) > 0; }

int HoofdFormTest::Aantal(const AnsiString& Deel) const {
    int N = 0;
    for (const auto& M : Meldingen) N += M.Tekst.find(Deel) != AnsiString::npos;
    return N;
}
