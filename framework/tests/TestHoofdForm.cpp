/*
 * Runs a whole main form in a test without a user. The form takes its screens and hooks from the
 * settings passed to Start; the fixture replaces the message presenter and the clock, and a timer
 * looks for modal windows, records them and answers from queues. Those queues must be filled
 * before the call that opens a window, as it waits for the window to close. Much of the state
 * belongs to the process, such as colours, palette and parameters, so SetUp sets or saves it and
 * TearDown restores or clears it.
 */
#include "framework/tests/TestHoofdForm.h"

#include "framework/Kleurtabel.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QItemSelectionModel>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "foundation/UsrData.h"
#include "foundation/ui/VitScherm.h"
#include "foundation/ui/bbMaakKeuze.h"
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
    // Runs last, so the hook finds Frame and both containers in place and can put its own controls
    // on them.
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
    // Klassen goes before Schermen: when it has entries, the names in Schermen are not registered
    // at all.
    if (!Instellingen.Klassen.empty()) {
        for (const auto& [Naam, Klasse] : Instellingen.Klassen) RegistreerSubForm(Naam, Klasse);
        return;
    }
    for (const std::string& Naam : Instellingen.Schermen)
        RegistreerSubForm(Naam, [](TVitHoofdForm& Eigenaar) -> TVitSubForm* {
            auto Scherm = CreeerForm<TTestScherm>(&Eigenaar);
            return Scherm.release();  // the window holds it from here on
        });
}

// ---- the fixture

namespace {
// The order ties each colour to its place in kleuren_: SetUp saves and TearDown restores by the
// same index, so kleuren_ may not hold more than these 15.
std::array<TColor*, 15> Kleurtabel() {
    return {&KleurAchtergrond, &KleurInvoer,     &KleurVlak,  &KleurVast,     &KleurRand,
            &KleurHoog,        &KleurLaag,       &KleurTekst, &KleurGrijsTekst, &KleurKop,
            &KleurLink,        &KleurAttentie,   &KleurAccent, &KleurSelectie, &KleurSelectieTekst};
}
}  // namespace

void HoofdFormTest::SetUp() {
    omgeving::Omgeving::SetUp();
    symbool_ = Valutasymbool;
    afdrukInstellingen_ = AfdrukInstellingenHooks();
    palet_ = QApplication::palette();
    for (size_t i = 0; i < kleuren_.size(); ++i) kleuren_[i] = *Kleurtabel()[i];
    // Each message is logged in both lists before it is answered. Queued answers are used up in
    // order; with none left, a question with a No button gets mrNo and anything else mrOk, so a
    // Yes/No/Cancel question is declined.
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
        // Nu counts in days and moves on at every reading, not with real time: with StapMs at
        // 43200000 each call adds 0.5, half a day.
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
    // The tick runs inside the event loop of the modal window, while the call that opened it is
    // still waiting. Each tick deals with at most one window, in the order tested below.
    sluiter_->setInterval(10);
    QObject::connect(sluiter_, &QTimer::timeout, [this] {
        if (TfrmResults* R = frmResults()) {
            std::vector<AnsiString> Regels;
            for (int I = 0; I < R->Regels.count(); ++I) Regels.push_back(R->Regels[I]);
            Resultaten.emplace_back(vq::ansi(R->windowTitle()), Regels);
            R->setModalResult(vq::mr::Ok);
            return;
        }
        if (TfrmMaakKeuze* K = frmMaakKeuze(); K && K->isVisible()) {
            Keuze Venster;
            Venster.Toelichting = vq::ansi(K->VitEtiket1->text());
            Venster.Titel = vq::ansi(K->RadioGroup1->title());
            for (QAbstractButton* B : K->Knoppen->buttons()) Venster.Items.push_back(vq::ansi(B->text()));
            Venster.Annuleren = K->bbAnnuleren->isVisible();
            Keuzevensters.push_back(Venster);
            // With no choice queued the window is closed without OK. Otherwise the number is a
            // button id in the group; an id that is not there clicks nothing, and OK then confirms
            // the selection as it stood.
            if (Keuzes.empty()) {
                K->close();
                return;
            }
            if (QAbstractButton* B = K->Knoppen->button(Keuzes.front())) B->click();
            Keuzes.pop_front();
            K->bbOk->click();
            return;
        }
        QWidget* Modaal = QApplication::activeModalWidget();
        // With BestandsdialogenInvullen off, a file dialog matches none of the branches and stays
        // open for the test to handle.
        if (auto* D = qobject_cast<QFileDialog*>(Modaal); D && BestandsdialogenInvullen) {
            Bestandsdialoog B;
            B.Opslaan = D->acceptMode() == QFileDialog::AcceptSave;
            B.Filters = D->nameFilters();
            B.Map = vq::ansi(D->directory().absolutePath());
            if (!D->selectedFiles().isEmpty()) B.Naam = vq::ansi(QFileInfo(D->selectedFiles().front()).fileName());
            B.Extensie = vq::ansi(D->defaultSuffix());
            for (QPushButton* K : D->findChildren<QPushButton*>()) B.Help = B.Help || K->text() == "&Help";
            B.Overschrijfvraag = !D->testOption(QFileDialog::DontConfirmOverwrite);
            Bestandsdialogen.push_back(B);
            // An empty queue and an empty name both cancel, but the empty name is used up: with ""
            // and "b" queued, the first dialog is cancelled and the second gets b.
            const QString Naam = Bestandskeuzes.empty() ? QString() : Bestandskeuzes.front();
            if (!Bestandskeuzes.empty()) Bestandskeuzes.pop_front();
            if (Naam.isEmpty()) {
                D->reject();
                return;
            }
            // As the user does: the name typed in the name box, then Enter, outside this timer's tick, so
            // that a question the dialog asks finds the tick free.
            auto* Vak = D->findChild<QLineEdit*>("fileNameEdit");
            if (!Vak) {
                D->reject();
                return;
            }
            {
                // Typed all at once, with no file of the list selected: the name typed is the name taken.
                for (auto* Lijst : D->findChildren<QAbstractItemView*>())
                    if (Lijst->selectionModel()) Lijst->selectionModel()->clear();
                const QSignalBlocker Stil(Vak);
                Vak->setText(Naam);
            }
            // Vak is the context, so the keystroke is dropped if the box is destroyed first. A
            // dialog still open at a later tick is recorded again and gets the next name, or is
            // cancelled when none is left.
            QTimer::singleShot(0, Vak, [Vak] { QTest::keyClick(Vak, Qt::Key_Return); });
            return;
        }
        if (auto* M = qobject_cast<QMessageBox*>(Modaal)) {
            // Qt's own question before a file is overwritten.
            Platformmeldingen.push_back(vq::ansi(M->text()));
            if (QAbstractButton* Ja = M->button(QMessageBox::Yes)) Ja->click();
            else M->accept();
            return;
        }
        // Only a form in a modal run with a label named Message is closed here; other modal forms
        // stay open for the test.
        if (auto* F = dynamic_cast<vq::Form*>(Modaal); F && F->inModalRun() && PlatformmeldingenSluiten)
            if (auto* Tekst = F->findChild<QLabel*>("Message")) {
                Platformmeldingen.push_back(vq::ansi(Tekst->text()));
                F->setModalResult(vq::mr::Ok);
            }
    });
    sluiter_->start();
}

void HoofdFormTest::TearDown() {
    // Goes first, so that the form's destruction still runs with the test's clock, colours and
    // timer in place.
    Hoofdform.reset();
    delete sluiter_;
    sluiter_ = nullptr;
    // The clock function uses this fixture's members, so it must be gone before the fixture is.
    ZetHoofdFormKlok({});
    ZetRSSReaderFabriek({});
    // Given back as found: the program block registers the print dialogs once per process.
    RegistreerAfdrukInstellingenHooks(afdrukInstellingen_);
    ZetSchermStijl({});
    Valutasymbool = symbool_;
    QApplication::setPalette(palet_);
    for (size_t i = 0; i < kleuren_.size(); ++i) *Kleurtabel()[i] = kleuren_[i];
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
    // The new form is built before the one held is let go; a reference from an earlier Start is
    // dead after this.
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
    // The path comes back without the extension: Map "a", Naam "b" and Ext "A21a" write a/b.A21a
    // and return the path of a/b.
    return pad(root / Map / Naam);
}

bool HoofdFormTest::Getoond(const AnsiString& Deel) const { return Aantal(Deel) > 0; }

int HoofdFormTest::Aantal(const AnsiString& Deel) const {
    int N = 0;
    // Counts messages, not occurrences: a text holding Deel twice adds 1, and an empty Deel
    // matches every message.
    for (const auto& M : Meldingen) N += M.Tekst.find(Deel) != AnsiString::npos;
    return N;
}
