/*
 * Lets the user choose what a series print makes for the selected returns and leaves those choices
 * in public fields and getters for the caller. Showing the dialog runs Activeer, which empties the
 * parts and fills in date and place; SelecteerTeksten fills the letter list and then runs Activeer
 * again. StartPrinten turns the ticked boxes into part numbers just before closing with Ok, so
 * Afdrukonderdelen has meaning only after that result.
 */
#include "sending/qt/SeriePrint.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/KorvalinIni.h"
#include "foundation/ui/VitControlBoom.h"
#include "framework/VitForms.h"
#include "framework/VitLabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/TextFields.h"
#include "print/WinPrinterCalc.h"
#include "sending/qt/VerzendBesturing.h"

namespace {

// The print parts of the four boxes.
constexpr int SerieDeelConcept = 4, SerieDeelSpecificaties = 5, SerieDeelRapport = 8, SerieDeelAanslagen = 9;
constexpr int SerieHelpTeksten = 2011;

}  // namespace

TdlgSerieAfdruk::TdlgSerieAfdruk(QWidget* Parent) : vq::Form(Parent) {
    setObjectName("dlgSerieAfdruk");
    setWindowTitle(vq::qs("Afdrukken van"));
    // A window of its own over its owner, not a control inside it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const auto vink = [this](const char* Naam, const char* Tekst, int Y) {
        auto* C = vq::create<QCheckBox>(this, this);
        C->setObjectName(Naam);
        C->setText(vq::qs(Tekst));
        C->adjustSize();
        C->move(16, Y);
        return C;
    };
    const auto label = [this](const char* Naam, const char* Tekst, TLabelOpmaak Opmaak, int X, int Y) {
        return VerzendLabel(this, this, Naam, Tekst, X, Y, Opmaak);
    };
    const auto knop = [this](const char* Naam, const char* Tekst, int X, int Y) {
        auto* K = vq::create<QPushButton>(this, this);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        // The width is at least 100 and grows with the caption, so a long text is not cut off; the
        // x positions of the row below are fixed and do not move along.
        K->setGeometry(X, Y, std::max(100, K->sizeHint().width()), 26);
        return K;
    };
    cbConceptAangifte = vink("cbConceptAangifte", "Concept aangifte", 16);
    cbSpecificaties = vink("cbSpecificaties", "Specificaties", 40);
    cbRapport = vink("cbRapport", "Rapport", 64);
    cbAanslagen = vink("cbAanslagen", "Aanslagen", 88);
    // The signing block beside the boxes.
    LOndertekening = label("LOndertekening", "Ondertekening aangiftebiljet", loSubKop, 220, 16);
    LDatum = label("LDatum", "Datum", loNormaal, 220, 46);
    eDatum = vq::create<vq::LineEdit>(this, this);
    eDatum->setObjectName("eDatum");
    eDatum->setGeometry(280, 42, 200, 24);
    LPlaats = label("LPlaats", "Plaats", loNormaal, 220, 76);
    ePlaats = vq::create<vq::LineEdit>(this, this);
    ePlaats->setObjectName("ePlaats");
    ePlaats->setGeometry(280, 72, 200, 24);
    LTeksten = label("LTeksten", "Af te drukken teksten:", loNormaal, 16, 124);
    lbTeksten = vq::create<QListWidget>(this, this);
    lbTeksten->setObjectName("lbTeksten");
    lbTeksten->setGeometry(16, 146, 464, 120);
    bbSelecteerTeksten = knop("bbSelecteerTeksten", "Selecteer teksten", 16, 278);
    bbStartPrinten = knop("bbStartPrinten", "Start &printen", 160, 278);
    bbAnnuleren = knop("bbAnnuleren", "Annuleren", 270, 278);
    bbHelp = knop("bbHelp", "Help", 380, 278);
    resize(496, 318);
    setDefaultButton(bbStartPrinten);
    setCancelButton(bbAnnuleren);
    // The boxes start unticked and toggled fires only on a change, so the signing block has to be
    // put in its disabled state once by hand.
    ConceptGewijzigd();

    QObject::connect(cbConceptAangifte, &QCheckBox::toggled, this, [this] { ConceptGewijzigd(); });
    QObject::connect(bbSelecteerTeksten, &QPushButton::clicked, this,
                     [this] { vq::guarded([this] { SelecteerTeksten(); }); });
    QObject::connect(bbStartPrinten, &QPushButton::clicked, this, [this] { vq::guarded([this] { StartPrinten(); }); });
    QObject::connect(bbAnnuleren, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    QObject::connect(bbHelp, &QPushButton::clicked, this, [] { vq::helpJump("Serie_Afdrukken"); });
}

void TdlgSerieAfdruk::doShow() {
    vq::Form::doShow();
    Activeer();
}

// Run when the dialog is first shown and when it comes back from the file dialog of "Selecteer teksten".
// Qt also activates the window after every switch from another application; those switches run nothing
// here, so a date typed before one stays.
void TdlgSerieAfdruk::Activeer() {
    if (VitHoofdform) VitHoofdform->SetOpslagPrinter();
    WinPrinterLees();
    WinPrinterCalc();
    // The parts are rebuilt from the boxes in StartPrinten; emptying them here means a cancelled
    // dialog leaves no parts of an earlier run behind.
    Afdrukonderdelen.clear();
    eDatum->setText(vq::qs(DatumVoluit(Vandaag())));
    KorvalinIniRef Ini = GeefKorvalinINI();
    // Without an ini the place becomes empty, and the user can still type one.
    const rt::AnsiString Plaats = Ini ? Ini->readString("ZelWin2021", "PlaatsOndertekening", "") : rt::AnsiString();
    VrijgevenKorvalinINI(Ini);
    ePlaats->setText(vq::qs(Plaats));
}

rt::AnsiString TdlgSerieAfdruk::Datum() const { return vq::ansi(eDatum->text()); }

rt::AnsiString TdlgSerieAfdruk::Plaats() const { return vq::ansi(ePlaats->text()); }

// Only the concept return is signed, so date and place can be edited only while its box is ticked.
// Disabling does not empty the edits: Datum and Plaats still return their text.
void TdlgSerieAfdruk::ConceptGewijzigd() {
    ZetControlsActief(cbConceptAangifte->isChecked() ? 1 : 0, {LOndertekening, LDatum, LPlaats, eDatum, ePlaats});
}

void TdlgSerieAfdruk::SelecteerTeksten() {
    // Both lists are emptied before the file dialog opens, so each selection replaces the last one
    // and cancelling leaves no letters chosen.
    Teksten.clear();
    lbTeksten->clear();
    vq::FileDialogOptions Opties;
    Opties.title = "Afdrukken teksten met gegevens uit de aangifte";
    Opties.filter = "Rich Text Files|*.rtf";
    Opties.defaultExt = "rtf";
    if (VitHoofdform) {
        const rt::AnsiString Brieven = VitHoofdform->LeesDirectory(VitHoofdform->Sectie(), "Dir_Brieven", "");
        // An empty setting is passed on as it is, without MetBackslash, so the file dialog gets no
        // start folder from here.
        Opties.initialDir = Brieven.empty() ? std::string() : std::string(MetBackslash(Brieven));
    }
    Opties.helpContext = SerieHelpTeksten;
    Opties.multiSelect = true;
    Opties.pathMustExist = true;
    Opties.fileMustExist = true;
    std::vector<std::string> Gekozen;
    if (vq::openFileDialog(Opties, Gekozen)) {
        for (const std::string& Bestand : Gekozen) {
            // The full path goes to the caller and the bare file name to the screen. Both are
            // added in the same turn, so row n of the list box belongs to Teksten[n].
            Teksten.emplace_back(Bestand);
            lbTeksten->addItem(vq::qs(NaamVanPad(Bestand)));
        }
    }
    // Runs after a cancelled file dialog too. It puts the date back to today and the place back to
    // the stored one, over anything typed before; the ticked boxes stay as they are.
    Activeer();
}

void TdlgSerieAfdruk::StartPrinten() {
    // Start from an empty set, so that the result mirrors the boxes at this moment. Concept and
    // Rapport ticked give {4, 8}; no box ticked gives an empty set and still closes with Ok, which
    // suits a print of letters alone.
    Afdrukonderdelen.clear();
    if (cbConceptAangifte->isChecked()) Afdrukonderdelen.insert(SerieDeelConcept);
    if (cbSpecificaties->isChecked()) Afdrukonderdelen.insert(SerieDeelSpecificaties);
    if (cbRapport->isChecked()) Afdrukonderdelen.insert(SerieDeelRapport);
    if (cbAanslagen->isChecked()) Afdrukonderdelen.insert(SerieDeelAanslagen);
    setModalResult(vq::mr::Ok);
}
