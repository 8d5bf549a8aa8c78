/*
 * Connects the almanac component to its two Qt windows, the topic dialog and the reader. Each is
 * made at first use and then reused through a QPointer, which turns null when the window is
 * destroyed, so the next call makes a new one. RegistreerQtAlmanakVensters must run before the
 * component can reach them through this class.
 */
#include "tools/qt/AlmanakVenstersQt.h"

#include "tools/VitPdfReader.h"
#include "tools/qt/AlmElaDlg.h"
#include "tools/qt/PdfReaderDlg.h"

bool TQtAlmanakVensters::KanTonen(const rt::AnsiString& DataNaam) { return KanAlmanakTonen(DataNaam); }

bool TQtAlmanakVensters::ToonOnderwerp(const rt::AnsiString& DataNaam, const rt::AnsiString& LinkNaam) {
    if (!lezer_) {
        lezer_ = new TPDFReaderDlg(VitHoofdform);
        lezer_->setWindowFlag(Qt::Window);
        // Without a main form there is no parent to delete the reader, so this object takes
        // ownership.
        if (!VitHoofdform) eigenLezer_.reset(lezer_.data());
    }
    return lezer_->ToonOnderwerp(DataNaam, LinkNaam);
}

// Defined here because destroying eigenLezer_ needs the complete TPDFReaderDlg, which the header
// only declares.
TQtAlmanakVensters::TQtAlmanakVensters() = default;
TQtAlmanakVensters::~TQtAlmanakVensters() = default;
TPDFReaderDlg* TQtAlmanakVensters::Lezer() const { return lezer_.data(); }

void TQtAlmanakVensters::ToonOnderwerpen(TVitAlmanak& Almanak, const rt::AnsiString& Onderwerp) {
    // 1
    TVitHoofdForm* Hoofd = VitHoofdform;
    if (!Hoofd) return;
    // 2: the dialog is made here, so that it knows the component and topic before its show
    if (!dialoog_) dialoog_ = dynamic_cast<TAlmanakSelectDlg*>(DlgKlasse<TAlmanakSelectDlg>()(Hoofd));
    // A dialog already on screen keeps its present topic.
    if (!dialoog_ || dialoog_->isVisible()) return;
    // 3
    dialoog_->Almanak = &Almanak;
    dialoog_->Onderwerp = Onderwerp;
    TVitDlgForm* Variabele = dialoog_.data();
    if (TVitDlgForm* Open = Hoofd->HuidigeDialoog) Open->Activeerdialoog(Variabele, DlgKlasse<TAlmanakSelectDlg>(), false);
    else Hoofd->StartDialoog(Variabele, DlgKlasse<TAlmanakSelectDlg>(), false);
}

void RegistreerQtAlmanakVensters() { RegistreerAlmanakVensters(std::make_shared<TQtAlmanakVensters>()); }

TAlmanakSelectDlg* TQtAlmanakVensters::Dialoog() const { return dialoog_.data(); }
